// The VS2013 look's tabs on a dialog-like strip (a property sheet's strip
// outside visual-manager mode): drawn as the look's flat tool-window tabs,
// with the hot tab in the highlight and the idle labels in the theme text in
// the blue style, where tool-window strips use the darkened mini-frame
// border and the theme light colour.
#include "CQelPDrawManager.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManagerVS2013.h"
#include "FlatLookFixture.h"
#include "TabWndHost.h"

using namespace flatlook;

namespace vs2013dialogtabs {

class DialogTabWnd : public CQelPTabWnd {
public:
    void SetHotTab(int iTab) { m_iHighlighted = iTab; }
    void SetPropSheetTabs(BOOL bSet) { m_bPropSheetTabs = bSet; }
};

// Keeps the label colour the look gives a tab.
class LabelSpy : public CQelPVisualManagerVS2013 {
public:
    COLORREF m_clrLabel = CLR_INVALID;
    void OnDrawTabContent(CDC*, CRect, int, BOOL, CQelPBaseTabWnd*, COLORREF clrText) override { m_clrLabel = clrText; }
};

const CRect kTab(20, 30, 120, 60);

class FlatLookVS2013DialogTabs : public FlatLookTest {};

// The active tab, one pixel taller towards the content (below a strip above
// it), in the control
// background; the hot tab one pixel shorter above and below in the highlight
// (the blue tool-window strip's darkened border otherwise).
TEST_F(FlatLookVS2013DialogTabs, ActiveAndHotTabFills) {
    for (int nStyle : {QelVS2012Light, QelVS2012Blue}) {
        for (BOOL bDialogLike : {FALSE, TRUE}) {
            SCOPED_TRACE(std::string(nStyle == QelVS2012Blue ? "blue" : "light") +
                         (bDialogLike ? ", dialog-like" : ", tool windows"));
            CQelPVisualManager::DestroyInstance();
            CQelPVisualManagerVS2012::m_Style = nStyle;
            auto* pLook = static_cast<CQelPVisualManagerVS2013*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2013)));
            ASSERT_TRUE(pLook != NULL);
            TabWndHost<DialogTabWnd> host(CQelPTabWnd::STYLE_3D);
            ASSERT_TRUE(host.bCreated);
            host.tab.SetPropSheetTabs(bDialogLike);
            ASSERT_EQ(bDialogLike, host.tab.IsDialogControl());
            host.tab.SetHotTab(1);
            const CRect& r = kTab;
            DibCanvas active(300, 100, kUntouched);
            pLook->OnDrawTab(&active.cdc(), r, 0, TRUE, &host.tab);
            EXPECT_RGB(pLook->m_clrControlBack, active.Pixel(r.right - 4, r.top + 3)) << "active";
            EXPECT_RGB(pLook->m_clrControlBack, active.Pixel(r.right - 4, r.bottom)) << "joined to the content";
            EXPECT_RGB(kUntouched, active.Pixel(r.right - 4, r.bottom + 1));
            DibCanvas hot(300, 100, kUntouched);
            pLook->OnDrawTab(&hot.cdc(), r, 1, FALSE, &host.tab);
            const COLORREF clrHot = nStyle == QelVS2012Blue && !bDialogLike
                                        ? CQelPDrawManager::DarkenColor(pLook->m_clrMiniFrameBorder, 0.1)
                                        : BrushColor(pLook->brHighlight);
            EXPECT_RGB(kUntouched, hot.Pixel(r.right - 4, r.top));
            EXPECT_RGB(clrHot, hot.Pixel(r.right - 4, r.top + 1));
            EXPECT_RGB(clrHot, hot.Pixel(r.left, r.bottom - 2));
            EXPECT_RGB(kUntouched, hot.Pixel(r.right - 4, r.bottom - 1));
        }
    }
}

// Labels: in the blue style the accent text for the active tab, the theme
// text for the other tabs of a dialog-like strip and the theme light for
// those of a tool-window strip; in the light style the accent text for the
// active and the hot tab, else the theme text.
TEST_F(FlatLookVS2013DialogTabs, LabelColours) {
    const struct {
        const char* name;
        int nStyle;
        BOOL bDialogLike;
        COLORREF clrHot, clrIdle;  // the active tab is always in the accent text
    } cases[] = {
        {"blue, dialog-like", QelVS2012Blue, TRUE, RGB(27, 41, 62), RGB(27, 41, 62)},
        {"blue, tool windows", QelVS2012Blue, FALSE, RGB(220, 224, 236), RGB(220, 224, 236)},
        {"light, dialog-like", QelVS2012Light, TRUE, CLR_INVALID, RGB(30, 30, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012::m_Style = c.nStyle;
        LabelSpy look;
        look.OnUpdateSystemColors();
        TabWndHost<DialogTabWnd> host(CQelPTabWnd::STYLE_3D);
        ASSERT_TRUE(host.bCreated);
        host.tab.SetPropSheetTabs(c.bDialogLike);
        host.tab.SetHotTab(1);
        const COLORREF clrHot = c.clrHot == CLR_INVALID ? look.m_clrAccentText : c.clrHot;
        DibCanvas canvas(300, 100, kUntouched);
        look.OnDrawTab(&canvas.cdc(), kTab, 0, TRUE, &host.tab);
        EXPECT_RGB(look.m_clrAccentText, look.m_clrLabel) << "active";
        look.OnDrawTab(&canvas.cdc(), kTab, 1, FALSE, &host.tab);
        EXPECT_RGB(clrHot, look.m_clrLabel) << "hot";
        look.OnDrawTab(&canvas.cdc(), kTab, 2, FALSE, &host.tab);
        EXPECT_RGB(c.clrIdle, look.m_clrLabel) << "idle";
    }
}

}  // namespace vs2013dialogtabs
