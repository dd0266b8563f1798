// The VS2013 look's tabs on a property sheet's strip that its sheet asked to
// be drawn as visual-manager tabs: the VS2012 tabs, not the VS2013 look's
// dialog-like tool-window tabs.
#include "CQelPTabWnd.h"
#include "CQelPVisualManagerVS2013.h"
#include "FlatLookFixture.h"
#include "TabWndHost.h"

using namespace flatlook;

namespace vs2013themedsheettabs {

class SheetTabWnd : public CQelPTabWnd {
public:
    void SetHotTab(int iTab) { m_iHighlighted = iTab; }
    void SetPropSheetTabs(BOOL bSet) { m_bPropSheetTabs = bSet; }
};

// The VS2013 look with the VS2012 tab drawing in reach, in the same colours.
class Look : public CQelPVisualManagerVS2013 {
public:
    void DrawVS2012Tab(CDC* pDC, CRect rect, int iTab, BOOL bActive, CQelPBaseTabWnd* pTabWnd) {
        CQelPVisualManagerVS2012::OnDrawTab(pDC, rect, iTab, bActive, pTabWnd);
    }
};

const CRect kTab(20, 30, 120, 60);

// Every tab of the strip (active, hot, idle) in the light and the blue style:
// with the third flag set the drawing is the VS2012 one pixel for pixel;
// with it clear the VS2013 tabs differ from it somewhere.
TEST_F(FlatLookTest, AThemedSheetStripKeepsTheVS2012TabsInTheVS2013Look) {
    for (int nStyle : {QelVS2012Light, QelVS2012Blue}) {
        for (BOOL bThemed : {TRUE, FALSE}) {
            SCOPED_TRACE(testing::Message() << "style " << nStyle << (bThemed ? ", themed sheet" : ", dialog look"));
            CQelPVisualManager::DestroyInstance();
            CQelPVisualManagerVS2012::m_Style = nStyle;
            Look look;
            look.OnUpdateSystemColors();
            TabWndHost<SheetTabWnd> host(CQelPTabWnd::STYLE_3D);
            ASSERT_TRUE(host.bCreated);
            host.tab.SetPropSheetTabs(TRUE);
            host.tab.m_bThemedSheetTabs = bThemed;
            host.tab.SetHotTab(1);
            BOOL bAllSame = TRUE;
            for (int iTab = 0; iTab < 3; ++iTab) {
                const BOOL bActive = iTab == 0;
                DibCanvas drawn(300, 100, kUntouched), expected(300, 100, kUntouched);
                look.OnDrawTab(&drawn.cdc(), kTab, iTab, bActive, &host.tab);
                look.DrawVS2012Tab(&expected.cdc(), kTab, iTab, bActive, &host.tab);
                const BOOL bSame = drawn.SameColors(expected);
                if (bThemed) EXPECT_TRUE(bSame) << "tab " << iTab;
                bAllSame = bAllSame && bSame;
            }
            if (!bThemed) EXPECT_FALSE(bAllSame);
        }
    }
}

}  // namespace vs2013themedsheettabs
