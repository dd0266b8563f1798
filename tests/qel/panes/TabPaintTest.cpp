// The tab window's painting: the order in which tabs reach the look, the
// centered style's one pass with the hot tab, what a too small strip still
// paints, the border of border size 0, the scroll mark of the flat styles,
// the bold active tab of MDI groups, background erasing and the pointer,
// the caller's clip region left as it was after a print, the line
// joining the flat active tab to the window area, the splitter of the
// style with the shared scroll bar, and the top line of a strip on top.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

// One tab as the look was asked to draw it.
struct DrawnTab {
    int iTab;
    BOOL bActive;
    BOOL bHot;
    HFONT hFont;  // the font selected when it was drawn
};

// A recording look that keeps the tabs it was asked to draw.
class TabRecordingLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(TabRecordingLook)
public:
    static std::vector<DrawnTab>& Drawn() {
        static std::vector<DrawnTab> drawn;
        return drawn;
    }
    void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) override {
        Drawn().push_back(DrawnTab{iTab, bIsActive, FALSE, (HFONT)pDC->GetCurrentFont()->GetSafeHandle()});
        RecordingVisualManager::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    }
    int OnDrawTabDot(CDC* pDC, CQelPBaseTabWnd* pTabWnd, int nShape, const RECT* pRect, int iTab, BOOL bIsActive,
                     BOOL bHighlighted) override {
        Drawn().push_back(DrawnTab{iTab, bIsActive, bHighlighted, NULL});
        return RecordingVisualManager::OnDrawTabDot(pDC, pTabWnd, nShape, pRect, iTab, bIsActive, bHighlighted);
    }
};
IMPLEMENT_DYNCREATE(TabRecordingLook, RecordingVisualManager)

// Paints the tab window's client area into a canvas with WM_PRINTCLIENT.
void PrintClient(CQelPTabWnd& tab, DibCanvas& canvas) {
    tab.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
}

}  // namespace

TEST(TabPaint, TabsAreDrawnBackToFrontWithTheActiveOneLast) {
    RecordingLookScope look(RUNTIME_CLASS(TabRecordingLook));
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(4);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    TabRecordingLook::Drawn().clear();
    look.ClearLog();
    DibCanvas canvas(400, 200);
    PrintClient(f.tab, canvas);
    const std::vector<DrawnTab>& drawn = TabRecordingLook::Drawn();
    ASSERT_EQ(4u, drawn.size());
    EXPECT_EQ(3, drawn[0].iTab);
    EXPECT_EQ(2, drawn[1].iTab);
    EXPECT_EQ(0, drawn[2].iTab);
    EXPECT_EQ(1, drawn[3].iTab);
    EXPECT_FALSE(drawn[0].bActive);
    EXPECT_TRUE(drawn[3].bActive);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnEraseTabsArea));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnEraseTabsFrame));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawTabBorder));
}

TEST(TabPaint, CenteredDotsAreOnePassWithTheHotTab) {
    RecordingLookScope look(RUNTIME_CLASS(TabRecordingLook));
    TabFixture f;
    ASSERT_TRUE(f.Create(9));
    f.AddTabs(3);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    f.Move(f.InTab(2), 0);  // the centered style tracks the hot tab
    TabRecordingLook::Drawn().clear();
    DibCanvas canvas(400, 200);
    PrintClient(f.tab, canvas);
    const std::vector<DrawnTab>& drawn = TabRecordingLook::Drawn();
    ASSERT_EQ(3u, drawn.size());
    EXPECT_EQ(2, drawn[0].iTab);
    EXPECT_TRUE(drawn[0].bHot);
    EXPECT_EQ(1, drawn[1].iTab);
    EXPECT_TRUE(drawn[1].bActive);
    EXPECT_EQ(0, drawn[2].iTab);
    EXPECT_FALSE(drawn[2].bActive || drawn[2].bHot);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawTab));
    // The centered style draws neither border nor top line.
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawTabBorder));
    f.tab.SendMessage(WM_CANCELMODE);
}

TEST(TabPaint, ATinyStripDrawsNoTabsButTheRest) {
    RecordingLookScope look(RUNTIME_CLASS(TabRecordingLook));
    TabFixture f;
    ASSERT_TRUE(f.Create(0, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 5, 200)));
    f.AddTabs(2);
    f.tab.SetResizeMode(CQelPTabWnd::RESIZE_HORIZ);
    TabRecordingLook::Drawn().clear();
    look.ClearLog();
    DibCanvas canvas(5, 200);
    PrintClient(f.tab, canvas);
    EXPECT_TRUE(TabRecordingLook::Drawn().empty());
    EXPECT_EQ(1, look.Count(QelVMSlot_OnEraseTabsArea));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawTabSeparator));  // the resize bar
}

TEST(TabPaint, TheActiveTabOfAnInactiveMDIGroupIsNotBold) {
    RecordingLookScope look(RUNTIME_CLASS(TabRecordingLook));
    MDIGroupFixture f;
    ASSERT_TRUE(f.Create(3));
    f.AddTabs(2);
    f.tab.EnableBoldActiveTab(TRUE);
    const HFONT hBold = (HFONT)g_QelGlobalData.fontBold.GetSafeHandle();
    for (BOOL bActiveGroup : {TRUE, FALSE}) {
        f.tab.m_bIsActiveInMDITabGroup = bActiveGroup;
        TabRecordingLook::Drawn().clear();
        DibCanvas canvas(400, 200);
        PrintClient(f.tab, canvas);
        ASSERT_FALSE(TabRecordingLook::Drawn().empty());
        const DrawnTab& active = TabRecordingLook::Drawn().back();
        EXPECT_TRUE(active.bActive);
        EXPECT_EQ(bActiveGroup == TRUE, active.hFont == hBold) << bActiveGroup;
    }
}

TEST(TabPaint, BorderSizeZeroFramesTheWindow) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager));
    for (int nStyle : {1, 0}) {
        TabFixture f;
        ASSERT_TRUE(f.Create(nStyle));
        f.AddTabs(2);
        f.tab.SetTabBorderSize(0);
        DibCanvas canvas(400, 200, RGB(1, 2, 3));
        PrintClient(f.tab, canvas);
        // Only the frame's row in the strip shows, right of the tabs: dark
        // shadow in the flat styles, the face colour in the others.
        const COLORREF clrFrame = nStyle == 1 ? g_QelGlobalData.clrBtnDkShadow : g_QelGlobalData.clrThemeFace;
        const int y = f.tab.GetTabsArea().top;
        EXPECT_EQ(clrFrame, canvas.Pixel(395, y)) << nStyle;
        // The window area is not painted: the rest of the frame is hidden by it.
        EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(395, y - 10)) << nStyle;
    }
}

TEST(TabPaint, AScrolledFlatStripMarksItsLeftEdge) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager));
    TabFixture f;
    ASSERT_TRUE(f.Create(1, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 200, 200)));
    for (int i = 0; i < 8; i++) f.tab.AddTab(f.MakePage(101 + i), L"Document", (UINT)-1, FALSE);
    const CRect area = f.tab.GetTabsArea();
    const int x = area.left - 1, y = area.top + 3;
    DibCanvas before(200, 200, RGB(1, 2, 3));
    PrintClient(f.tab, before);
    f.tab.SendMessage(WM_COMMAND, BN_CLICKED << 16, (LPARAM)f.tab.GetLastButton().GetSafeHwnd());
    ASSERT_GT(f.tab.GetScrollOffset(), 0);
    DibCanvas after(200, 200, RGB(1, 2, 3));
    PrintClient(f.tab, after);
    EXPECT_NE(g_QelGlobalData.clrThemeShadow, before.Pixel(x, y));
    EXPECT_EQ(g_QelGlobalData.clrThemeShadow, after.Pixel(x, y));
}

TEST(TabPaint, TheWindowAreaIsNeverPainted) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager));
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(2);
    CRect rectWnd;
    f.tab.GetWndArea(rectWnd);
    DibCanvas canvas(400, 200, RGB(1, 2, 3));
    PrintClient(f.tab, canvas);
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(rectWnd.CenterPoint().x, rectWnd.CenterPoint().y));
    EXPECT_NE(RGB(1, 2, 3), canvas.Pixel(1, 1));
}

// The window area is kept out of the print only: the DC's clip region is
// the caller's again afterwards, so a canvas printed into once more (a theme
// sweep repainting after a switch) takes paint over the window area.
TEST(TabPaint, PrintingLeavesTheCallersClipRegionAsItWas) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager));
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(2);
    CRect rectWnd;
    f.tab.GetWndArea(rectWnd);
    ASSERT_FALSE(rectWnd.IsRectEmpty());
    DibCanvas canvas(400, 200, RGB(1, 2, 3));
    PrintClient(f.tab, canvas);
    const CPoint pt = rectWnd.CenterPoint();
    ASSERT_EQ(RGB(1, 2, 3), canvas.Pixel(pt.x, pt.y));
    RECT rectClip = {};
    EXPECT_EQ(SIMPLEREGION, ::GetClipBox(canvas.dc(), &rectClip)) << "no region cut out of the DC";
    CBrush brush(RGB(200, 10, 10));
    ::FillRect(canvas.dc(), CRect(0, 0, 400, 200), brush);
    EXPECT_EQ(RGB(200, 10, 10), canvas.Pixel(pt.x, pt.y));
}

TEST(TabPaint, BackgroundErasingLeavesTheActiveWindowAlone) {
    RecordingLookScope look;
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    DibCanvas canvas(400, 200, RGB(1, 2, 3));
    // Without tabs the dialog background brush fills the client area.
    look.ClearLog();
    EXPECT_TRUE(f.tab.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc()));
    EXPECT_EQ(1, look.Count(QelVMSlot_GetDlgBackBrush));
    EXPECT_NE(RGB(1, 2, 3), canvas.Pixel(5, 5));
    // With an active window nothing is painted.
    f.AddTabs(1);
    look.ClearLog();
    DibCanvas untouched(400, 200, RGB(1, 2, 3));
    EXPECT_TRUE(f.tab.SendMessage(WM_ERASEBKGND, (WPARAM)untouched.dc()));
    EXPECT_EQ(0, look.Count(QelVMSlot_GetDlgBackBrush));
    EXPECT_EQ(RGB(1, 2, 3), untouched.Pixel(5, 5));
}

TEST(TabPaint, NavigationButtonGlyphVariants) {
    RecordingLookScope look;
    look.Set<int>(QelVMSlot_GetMDITabsBorderSize, -1);  // the look leaves the choice to the window
    TabFixture f3d;
    ASSERT_TRUE(f3d.Create(3));
    EXPECT_EQ(4, f3d.tab.GetButtonGlyphVariant(&f3d.tab.GetLeftButton()));
    TabFixture slanted;
    ASSERT_TRUE(slanted.Create(4));
    EXPECT_EQ(0, slanted.tab.GetButtonGlyphVariant(&slanted.tab.GetLeftButton()));
    // A look's own answer wins.
    look.Set<int>(QelVMSlot_GetMDITabsBorderSize, 3);
    EXPECT_EQ(3, f3d.tab.GetButtonGlyphVariant(&f3d.tab.GetLeftButton()));
}

// In the flat styles a line in the active tab's background joins the active
// tab to the window area, along its top edge with the strip at the bottom:
// the active tab colour, else the tab's own colour, else the look's active
// tab colour, else the window colour.
TEST(TabPaint, TheFlatActiveTabIsJoinedToTheWindowInItsBackground) {
    RecordingLookScope look;
    const COLORREF kActive = RGB(10, 200, 30), kOwn = RGB(200, 40, 90), kLook = RGB(30, 60, 220);
    struct Case {
        COLORREF active, own, lookAnswer, expected;
    } const cases[] = {{kActive, kOwn, kLook, kActive},
                       {QelNoColor, kOwn, kLook, kOwn},
                       {QelNoColor, QelNoColor, kLook, kLook},
                       {QelNoColor, QelNoColor, QelNoColor, g_QelGlobalData.clrWindow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.expected);
        TabFixture f;
        ASSERT_TRUE(f.Create(1));
        f.AddTabs(3);
        ASSERT_TRUE(f.tab.SetActiveTab(1));
        f.tab.SetActiveTabColor(c.active);
        f.tab.SetTabBkColor(1, c.own);
        look.Set(QelVMSlot_GetActiveTabBackColor, c.lookAnswer);
        DibCanvas canvas(400, 200, RGB(1, 2, 3));
        PrintClient(f.tab, canvas);
        const CRect rectTab = f.TabRect(1);
        const int x0 = std::max(rectTab.left, f.tab.GetTabsArea().left) + 1;
        ASSERT_GT(rectTab.right - x0, 10);
        EXPECT_EQ(rectTab.right - x0, canvas.Count(c.expected, CRect(x0, rectTab.top, rectTab.right, rectTab.top + 1)));
        EXPECT_NE(c.expected, canvas.Pixel(x0 - 1, rectTab.top)) << "from one pixel inside the tab";
    }
}

// The splitter of the style with the shared scroll bar is filled with the
// face and framed twice: dark shadow and shadow outside, highlight and
// shadow inside, in the colours the look gives the tab frame.
TEST(TabPaint, TheSplitterIsAFaceGripInTwoFrames) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager));
    TabFixture f;
    ASSERT_TRUE(f.Create(2));
    f.AddTabs(2);
    const CRect s = f.tab.GetSplitterRect();
    ASSERT_GE(s.Width(), 5);
    ASSERT_GE(s.Height(), 5);
    COLORREF dark = 0, black = 0, hilite = 0, face = 0, darkShadow = 0, light = 0;
    CBrush* pFace = NULL;
    CBrush* pBlack = NULL;
    CQelPVisualManager::GetInstance()->GetTabFrameColors(&f.tab, dark, black, hilite, face, darkShadow, light, pFace,
                                                         pBlack);
    ASSERT_NE(darkShadow, dark);
    ASSERT_NE(hilite, dark);
    LOGBRUSH lb = {};
    ASSERT_NE(nullptr, pFace);
    pFace->GetLogBrush(&lb);
    DibCanvas canvas(400, 200, RGB(1, 2, 3));
    PrintClient(f.tab, canvas);
    const int xMid = s.CenterPoint().x, yMid = s.CenterPoint().y;
    EXPECT_EQ(darkShadow, canvas.Pixel(s.left, yMid)) << "outer left";
    EXPECT_EQ(dark, canvas.Pixel(s.right - 1, yMid)) << "outer right";
    EXPECT_EQ(hilite, canvas.Pixel(s.left + 1, yMid)) << "inner left";
    EXPECT_EQ(dark, canvas.Pixel(s.right - 2, yMid)) << "inner right";
    EXPECT_EQ(lb.lbColor, canvas.Pixel(xMid, yMid)) << "the face inside";
}

// With the top-line option a strip on top gets a line in the tab frame's
// shadow colour up the left edge, across the top and down the right edge of
// the client area, to the bottom of the strip; without the option those
// pixels are not in that colour. (A strip at the bottom gets no top line,
// but there the window border already runs in the same colour.)
TEST(TabPaint, TheTopLineFramesAStripOnTop) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager));
    struct Case {
        int location;
        BOOL topEdge;
        bool line;
    } const cases[] = {{CQelPBaseTabWnd::LOCATION_TOP, TRUE, true}, {CQelPBaseTabWnd::LOCATION_TOP, FALSE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "location " << c.location << " top edge " << c.topEdge);
        TabFixture f;
        ASSERT_TRUE(f.Create(0, c.location));
        f.AddTabs(2);
        f.tab.m_bTopEdge = c.topEdge;
        COLORREF dark = 0, black = 0, hilite = 0, face = 0, darkShadow = 0, light = 0;
        CBrush* pFace = NULL;
        CBrush* pBlack = NULL;
        CQelPVisualManager::GetInstance()->GetTabFrameColors(&f.tab, dark, black, hilite, face, darkShadow, light,
                                                             pFace, pBlack);
        DibCanvas canvas(400, 200, RGB(1, 2, 3));
        PrintClient(f.tab, canvas);
        const CRect area = f.tab.GetTabsArea();
        const int yStrip = area.top + area.Height() / 2;
        const int nOnLine =
            (canvas.Pixel(0, yStrip) == dark) + (canvas.Pixel(399, yStrip) == dark) + (canvas.Pixel(200, 0) == dark);
        EXPECT_EQ(c.line ? 3 : 0, nOnLine);
    }
}
