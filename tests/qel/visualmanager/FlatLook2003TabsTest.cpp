// The 2003 look's outlook splitter, tab fills and strip buttons and tasks
// pane captions, which give the caller's clip region back; the VS2008
// look's tabs of the TAB visual style (seen through a spy).
#include "BaseLookFixture.h"
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPTabWnd.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2008.h"
#include "QelRegisteredMessages.h"
#include "TabWndHost.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

// A tab window of a style with three tabs, tab 0 active.
using Look2003TabHost = TabWndHost<>;

// The VS2008 look with its TAB visual style played by the spies.
class SpyTabLook2008 : public CQelPVisualManagerVS2008 {
public:
    HTHEME OpenSpyTab() {
        m_hThemeTab = (HTHEME)(UINT_PTR)0x7200;
        m_pfDrawThemeBackground = baselook::ThemeSpy::Draw;
        m_pfGetThemeColor = baselook::ThemeSpy::Color;
        return m_hThemeTab;
    }
    ~SpyTabLook2008() override { m_hThemeTab = NULL; }
};

class FlatLook2003Tabs : public FlatLookTest {};

// Clips a canvas to its top 25 rows and checks afterwards that it still is.
class CallerClip {
public:
    explicit CallerClip(DibCanvas& canvas) : m_canvas(canvas) {
        CRgn rgn;
        rgn.CreateRectRgn(0, 0, m_canvas.width(), 25);
        m_canvas.cdc().SelectClipRgn(&rgn);
    }
    void ExpectKept() {
        CRect rectBox;
        EXPECT_EQ(SIMPLEREGION, m_canvas.cdc().GetClipBox(&rectBox));
        EXPECT_EQ(CRect(0, 0, m_canvas.width(), 25), rectBox);
    }

private:
    DibCanvas& m_canvas;
};

}  // namespace

// Ten dots, whatever the splitter's width, starting five steps (the height
// less 3) left of the centre: each a dark square with a light one a pixel
// down and right.
TEST_F(FlatLook2003Tabs, OutlookSplitterHasTenDotsFromFiveStepsLeftOfCentre) {
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    const COLORREF clrDot = pLook->clrGripper;
    const COLORREF clrLight = g_QelGlobalData.clrBtnHilite;
    ASSERT_NE(Rgb(clrDot), Rgb(clrLight));
    for (int nWidth : {200, 120}) {
        SCOPED_TRACE(testing::Message() << "width " << nWidth);
        DibCanvas canvas(nWidth, 11, kUntouched);
        pLook->OnDrawOutlookBarSplitter(&canvas.cdc(), CRect(0, 0, nWidth, 11));
        const int s = 11 - 3, x0 = nWidth / 2 - 5 * s;
        for (int i = 0; i < 10; i++) {
            const int x = x0 + i * s;
            EXPECT_RGB(clrDot, canvas.Pixel(x, 2));
            EXPECT_RGB(clrDot, canvas.Pixel(x + 3, 5));
            EXPECT_RGB(clrLight, canvas.Pixel(x + 4, 6));
        }
        // Nothing of a dot before the first or after the tenth.
        EXPECT_EQ(10 * 16, canvas.Count(clrDot, CRect(0, 2, nWidth, 6)));
    }
}

// In the plain 3-D styles an idle tab without a colour of its own is not
// filled; the active one is.
TEST_F(FlatLook2003Tabs, IdleTabOfScrolledStyleIsNotFilled) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManager2003));
    Look2003TabHost host(CQelPTabWnd::STYLE_3D_SCROLLED);
    CBrush brush(RGB(0, 200, 0));
    const CRect rect(10, 10, 60, 30);
    DibCanvas idle(80, 40, kUntouched), active(80, 40, kUntouched);
    pLook->OnFillTabArea(&idle.cdc(), rect, &brush, 1, FALSE, &host.tab);
    pLook->OnFillTabArea(&active.cdc(), rect, &brush, 0, TRUE, &host.tab);
    EXPECT_EQ(80 * 40, idle.Count(kUntouched));
    EXPECT_EQ(0, active.Count(kUntouched, rect));
}

// A look that fills every 3-D tab (the VS2005 line sets the base option)
// gives an active tab without a colour of its own the window colour and
// shades an idle one from the dark bar colour at 105 %, whatever the style.
TEST_F(FlatLook2003Tabs, LooksThatFillEveryTabFillIdleAndActiveTabs) {
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    pLook->m_bAlwaysFillTabs = TRUE;
    Look2003TabHost host(CQelPTabWnd::STYLE_3D_SCROLLED);
    CBrush brush(RGB(0, 200, 0));
    const CRect rect(10, 10, 60, 30);
    DibCanvas idle(80, 40, kUntouched), active(80, 40, kUntouched);
    pLook->OnFillTabArea(&idle.cdc(), rect, &brush, 1, FALSE, &host.tab);
    pLook->OnFillTabArea(&active.cdc(), rect, &brush, 0, TRUE, &host.tab);
    EXPECT_EQ(50 * 20, active.Count(g_QelGlobalData.clrWindow, rect));
    EXPECT_EQ(0, idle.Count(kUntouched, rect)) << "the idle tab is shaded";
    const COLORREF c = CQelPDrawManager::ScaleColorPercent(pLook->clrBarGradientDark, 105);
    const COLORREF d = CQelPDrawManager::ScaleColorPercent(c, 120);
    EXPECT_TRUE(idle.Pixel(30, 10) == c || idle.Pixel(30, 10) == d || idle.Pixel(30, 29) == c ||
                idle.Pixel(30, 29) == d)
        << flatlook::Rgb(idle.Pixel(30, 10)) << " " << flatlook::Rgb(idle.Pixel(30, 29));

    // The VS2005 look sets the option itself.
    CQelPVisualManager::DestroyInstance();
    CQelPVisualManager* pVS2005 = Install(RUNTIME_CLASS(CQelPVisualManagerVS2005));
    DibCanvas idle2005(80, 40, kUntouched);
    pVS2005->OnFillTabArea(&idle2005.cdc(), rect, &brush, 1, FALSE, &host.tab);
    EXPECT_EQ(0, idle2005.Count(kUntouched, rect));
}

// The strip button painted with the strip behind it and the group caption
// clipped to its rounded corner both give the caller's clip region back
// and draw nothing outside it.
TEST_F(FlatLook2003Tabs, StripButtonAndGroupCaptionGiveTheClipRegionBack) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManager2003));
    {
        Look2003TabHost host(CQelPTabWnd::STYLE_3D);
        CQelPButton button;
        DibCanvas canvas(80, 40, kUntouched);
        CallerClip clip(canvas);
        pLook->OnEraseTabsButton(&canvas.cdc(), CRect(10, 10, 60, 35), &button, &host.tab);
        clip.ExpectKept();
        EXPECT_EQ(0, canvas.Count(kUntouched, CRect(10, 10, 60, 25)));
        EXPECT_EQ(50 * 10, canvas.Count(kUntouched, CRect(10, 25, 60, 35)));
    }
    {
        CQelPTasksPaneGroup group(L"Group", NULL);
        group.m_rect = CRect(10, 10, 70, 35);
        DibCanvas canvas(80, 40, kUntouched);
        CallerClip clip(canvas);
        pLook->OnDrawTasksGroupCaption(&canvas.cdc(), &group, FALSE, FALSE, FALSE);
        clip.ExpectKept();
        EXPECT_RGB(kUntouched, canvas.Pixel(10, 10));  // the rounded corner
        EXPECT_NE(Rgb(kUntouched), Rgb(canvas.Pixel(40, 20)));
        EXPECT_EQ(80 * 15, canvas.Count(kUntouched, CRect(0, 25, 80, 40)));
    }
}

// A tab of the TAB visual style: a tab 25 pixels wide (23 plus the 2 the
// style adds) gets no themed body, one of 26 the tab item in the active state.
TEST_F(FlatLook2003Tabs, VS2008ThemedTabNeedsTwentySixPixels) {
    baselook::ThemeSpy::Reset();
    SpyTabLook2008 look;
    const HTHEME hTab = look.OpenSpyTab();
    Look2003TabHost host(CQelPTabWnd::STYLE_3D);
    for (int nWidth : {23, 24}) {
        SCOPED_TRACE(testing::Message() << "tab width " << nWidth + 2);
        baselook::ThemeSpy::calls.clear();
        DibCanvas canvas(300, 100, kUntouched);
        look.OnDrawTab(&canvas.cdc(), CRect(20, 30, 20 + nWidth, 52), 0, TRUE, &host.tab);
        if (nWidth + 2 < 26) {
            EXPECT_TRUE(baselook::ThemeSpy::calls.empty());
        } else {
            ASSERT_EQ(1u, baselook::ThemeSpy::calls.size());
            EXPECT_EQ(hTab, baselook::ThemeSpy::calls[0].hTheme);
            EXPECT_EQ(1, baselook::ThemeSpy::calls[0].nPart);
            EXPECT_EQ(3, baselook::ThemeSpy::calls[0].nState);
            EXPECT_EQ(CRect(20, 30, 20 + nWidth + 2, 53), CRect(baselook::ThemeSpy::calls[0].rect));
        }
    }
    baselook::ThemeSpy::Reset();
}

// A hot or pressed strip button of property-sheet tabs drawn in the look's
// mode takes the highlight gradient in tab styles 4 and 5 like any other
// strip; the same tabs as a dialog control take the XP look's erase.
TEST_F(FlatLook2003Tabs, SheetTabsInTheLooksModeHighlightTheirStripButtons) {
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    Look2003TabHost host(CQelPTabWnd::STYLE_3D_ONENOTE);
    host.tab.m_bPropSheetTabs = TRUE;
    host.tab.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    ASSERT_TRUE(host.tab.IsVisualManagerStyle());
    CQelPButton button;
    button.m_bHighlighted = TRUE;
    const CRect rect(10, 10, 60, 35);
    DibCanvas canvas(80, 40, kUntouched), expected(80, 40, kUntouched);
    pLook->OnEraseTabsButton(&canvas.cdc(), rect, &button, &host.tab);
    CQelPDrawManager(expected.cdc())
        .FillGradient(rect, pLook->clrHighlightGradientDark, pLook->clrHighlightGradientLight, TRUE);
    EXPECT_TRUE(canvas.SameColors(expected));

    host.tab.SendMessage(QelM_ONSETCONTROLVMMODE, FALSE);
    DibCanvas dialog(80, 40, kUntouched), xp(80, 40, kUntouched);
    pLook->OnEraseTabsButton(&dialog.cdc(), rect, &button, &host.tab);
    pLook->CQelPVisualManagerXP::OnEraseTabsButton(&xp.cdc(), rect, &button, &host.tab);
    EXPECT_TRUE(dialog.SameColors(xp));
    host.tab.m_bPropSheetTabs = FALSE;
}
