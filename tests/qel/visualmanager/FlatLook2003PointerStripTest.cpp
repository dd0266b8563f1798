// The 2003 look erases a pointer-style (8) tab strip outside visual-manager
// mode with the button face; only a strip with its second colour takes the
// theme face. Property-sheet strips take the button face.
#include "CQelPVisualManager2003.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "TabWndHost.h"

using namespace flatlook;

namespace flatlook2003pointerstrip {

class FlatLook2003PointerStrip : public FlatLookTest {};

COLORREF BrushColor(CBrush& brush) {
    LOGBRUSH lb = {};
    brush.GetLogBrush(&lb);
    return lb.lbColor;
}

TEST_F(FlatLook2003PointerStrip, TheStripTakesTheThemeFaceOnlyWithItsSecondColour) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManager2003));
    ASSERT_TRUE(pLook != NULL);
    // A theme face of its own, so that the two faces tell apart; the
    // fixture's reset makes the display record's brushes again.
    g_QelGlobalData.brThemeFace.DeleteObject();
    g_QelGlobalData.brThemeFace.CreateSolidBrush(RGB(90, 140, 200));
    const COLORREF clrBtnFace = BrushColor(g_QelGlobalData.brBtnFace);
    const COLORREF clrThemeFace = BrushColor(g_QelGlobalData.brThemeFace);
    ASSERT_NE(Rgb(clrBtnFace), Rgb(clrThemeFace)) << "the two faces must differ for this test";
    const CRect rect(0, 0, 60, 20);
    const struct {
        const char* pszName;
        int nStyle;
        BOOL bPropSheet;
        BOOL bSecondColor;
        COLORREF clrExpected;
    } cases[] = {
        {"pointer", CQelPTabWnd::STYLE_POINTER, FALSE, FALSE, clrBtnFace},
        {"pointer, second colour", CQelPTabWnd::STYLE_POINTER, FALSE, TRUE, clrThemeFace},
        {"property sheet", CQelPTabWnd::STYLE_3D, TRUE, FALSE, clrBtnFace},
        {"property sheet, second colour", CQelPTabWnd::STYLE_3D, TRUE, TRUE, clrBtnFace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        TabWndHost<> host(c.nStyle);
        ASSERT_TRUE(host.bCreated);
        ASSERT_FALSE(host.tab.IsVisualManagerStyle());
        host.tab.m_bPropSheetTabs = c.bPropSheet;
        host.tab.m_bSecondColor = c.bSecondColor;
        DibCanvas canvas(60, 20, kUntouched);
        pLook->OnEraseTabsArea(&canvas.cdc(), rect, &host.tab);
        EXPECT_EQ(60 * 20, canvas.Count(c.clrExpected));
    }
}

}  // namespace flatlook2003pointerstrip
