// The VS2012 look's overlapped (OneNote) tab strips keep the VS2010 drawing;
// while it draws the hot tab, the first hot gradient colour is white (in the
// dark style the face colour, and only for an active hot tab), and the look's
// own value is back once the tab is drawn.
#include "CQelPTabWnd.h"
#include "CQelPVisualManagerVS2012.h"
#include "FlatLookFixture.h"
#include "TabWndHost.h"

using namespace flatlook;

namespace vs2012overlappedtabs {

class HotTabWnd : public CQelPTabWnd {
public:
    void SetHotTab(int iTab) { m_iHighlighted = iTab; }
};

// Keeps the first hot gradient colour as it stands while a tab's content is
// drawn (inside the VS2010 drawing of the tab).
class HotColourSpy : public CQelPVisualManagerVS2012 {
public:
    COLORREF m_clrSeen = CLR_INVALID;
    void OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd,
                          COLORREF clrText) override {
        m_clrSeen = m_clrHotGradient1;
        CQelPVisualManagerVS2012::OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
    }
};

class FlatLookVS2012OverlappedTabs : public FlatLookTest {};

TEST_F(FlatLookVS2012OverlappedTabs, HotTabIsDrawnWithTheLightHotColour) {
    const COLORREF kWhite = RGB(255, 255, 255);
    const struct {
        const char* name;
        int nStyle;
        BOOL bActive, bHot;
        COLORREF clrExpected;  // CLR_INVALID: the look's own value
    } cases[] = {
        {"light, hot", QelVS2012Light, FALSE, TRUE, kWhite},
        {"light, hot and active", QelVS2012Light, TRUE, TRUE, kWhite},
        {"light, idle", QelVS2012Light, FALSE, FALSE, CLR_INVALID},
        {"dark, hot", QelVS2012Dark, FALSE, TRUE, CLR_INVALID},
        {"dark, hot and active", QelVS2012Dark, TRUE, TRUE, RGB(45, 45, 48)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPVisualManagerVS2012::m_Style = c.nStyle;
        HotColourSpy look;
        look.OnUpdateSystemColors();
        const COLORREF clrOwn = look.m_clrHotGradient1;
        TabWndHost<HotTabWnd> host(CQelPTabWnd::STYLE_3D_ONENOTE);
        ASSERT_TRUE(host.bCreated);
        host.tab.RecalcLayout();
        const int iTab = c.bActive ? 0 : 1;
        host.tab.SetHotTab(c.bHot ? iTab : -1);
        CRect rectTab;
        ASSERT_TRUE(host.tab.GetTabRect(iTab, rectTab));
        DibCanvas canvas(300, 100, kUntouched);
        look.OnDrawTab(&canvas.cdc(), rectTab, iTab, c.bActive, &host.tab);
        EXPECT_RGB(c.clrExpected == CLR_INVALID ? clrOwn : c.clrExpected, look.m_clrSeen);
        EXPECT_RGB(clrOwn, look.m_clrHotGradient1) << "given back";
    }
}

}  // namespace vs2012overlappedtabs
