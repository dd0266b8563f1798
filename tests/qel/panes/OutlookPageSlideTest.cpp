// The outlook window's page slide: with the page animation on, a click on a
// page button moves the buttons between the two pages 30 px a step, 10 ms
// apart, while the old page's window shrinks from the edge they cross; the
// outlook bar then hears of the new page. The pause between the steps is
// the window's replaceable pause, here a fake clock that records the
// picture at every step instead of waiting.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookWnd.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"

namespace {

// One step of the slide as the fake clock saw it.
struct SlideStep {
    DWORD ms;
    CRect oldPage;        // the old page's window, outlook window coordinates
    int movingButtonTop;  // top of the first page button that moves
    bool scrollButtonShown;
};

struct SlideClock {
    static std::vector<SlideStep> steps;
    static CQelPOutlookWnd* wnd;
    static CWnd* oldPage;
    static int movingButton;
    static void WINAPI Pause(DWORD ms) {
        SlideStep step = {ms, CRect(0, 0, 0, 0), 0, wnd->GetScrollUpButton().IsWindowVisible() != FALSE};
        oldPage->GetWindowRect(step.oldPage);
        wnd->ScreenToClient(step.oldPage);
        CRect rectButton;
        wnd->GetTabRect(movingButton, rectButton);
        step.movingButtonTop = rectButton.top;
        steps.push_back(step);
    }
};
std::vector<SlideStep> SlideClock::steps;
CQelPOutlookWnd* SlideClock::wnd = nullptr;
CWnd* SlideClock::oldPage = nullptr;
int SlideClock::movingButton = 0;

struct TabsHeightSetter : CQelPOutlookWnd {
    static void Set(CQelPOutlookWnd* pWnd, int nHeight) {
        int CQelPBaseTabWnd::*pHeight = &TabsHeightSetter::m_nTabsHeight;
        pWnd->*pHeight = nHeight;
    }
};

const int kSlideButtonHeight = 24;
// An unsigned id picks the outlook bar's creation (an int would go to the
// docking pane's gripper flag).
const UINT kSlideBarId = 0x79;

}  // namespace

// A bar that may refuse the slide and records the pages it is told of.
class SlidingOutlookBar : public CQelPOutlookBar {
public:
    BOOL allowSlide = TRUE;
    std::vector<int> activated;
    BOOL CanAnimatePage(int) override { return allowSlide; }
    void OnActivatePage(int iPage) override { activated.push_back(iPage); }
};

// A frame with a fixed outlook bar of three pages; its outlook window is
// 150 x 300 (layout rectangle (1, 1, 149, 299)).
class OutlookPageSlideFixture : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new CQelPFrameWnd;
        ASSERT_TRUE(frame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 520)));
        ASSERT_TRUE(
            bar.Create(L"Slide", frame, CRect(0, 0, 150, 300), kSlideBarId, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0));
        for (int i = 0; i < 3; i++) {
            pages.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(pages.back()->CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), Wnd(), 300 + i));
            CString strLabel;
            strLabel.Format(L"Page %d", i + 1);
            Wnd()->AddTab(pages.back().get(), strLabel, (UINT)-1, FALSE);
        }
        TabsHeightSetter::Set(Wnd(), kSlideButtonHeight);
        Wnd()->SetWindowPos(NULL, 0, 0, 150, 300, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        Wnd()->RecalcLayout();
        SlideClock::steps.clear();
        SlideClock::wnd = Wnd();
        oldPause = CQelPOutlookWnd::m_pfnPagePause;
        CQelPOutlookWnd::m_pfnPagePause = &SlideClock::Pause;
        CQelPOutlookWnd::EnablePageAnimation(TRUE);
    }
    void TearDown() override {
        CQelPOutlookWnd::EnablePageAnimation(FALSE);
        CQelPOutlookWnd::m_pfnPagePause = oldPause;
        g_QelGlobalData.bIsRemoteSession = remote;
        if (bar.GetSafeHwnd() != NULL) bar.DestroyWindow();
        for (auto& page : pages)
            if (page->GetSafeHwnd() != NULL) page->DestroyWindow();
        if (frame->GetSafeHwnd() != NULL) frame->DestroyWindow();
    }
    CQelPOutlookWnd* Wnd() { return bar.GetOutlookWnd(); }
    CRect PageButton(int i) {
        CRect rect;
        Wnd()->GetTabRect(i, rect);
        return rect;
    }
    CRect PageWindow(int i) {
        CRect rect;
        pages[i]->GetWindowRect(rect);
        Wnd()->ScreenToClient(rect);
        return rect;
    }
    // Over page i's button: the move that makes it hot, the press, the release.
    void ClickPageButton(int i) {
        const CPoint pt = PageButton(i).CenterPoint();
        Wnd()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        Wnd()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        Wnd()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }

    RecordingLookScope look;
    CQelPFrameWnd* frame = nullptr;
    SlidingOutlookBar bar;
    std::vector<std::unique_ptr<CWnd>> pages;
    CQelPOutlookWnd::PagePauseProc oldPause = nullptr;
    BOOL remote = g_QelGlobalData.bIsRemoteSession;
};

TEST_F(OutlookPageSlideFixture, TheButtonsBetweenThePagesSlideThirtyPixelsAStep) {
    struct Case {
        int from, to;
        int step;        // pixels a step, down positive
        CRect oldPage;   // the old page's window before the slide
        bool topMoves;   // the old page's top edge moves (else its bottom)
        int moving;      // the first page button that moves
        int movingTop;   // its top before the slide
        CRect pageArea;  // the page area afterwards
    } cases[] = {
        // Page 1 to page 3: buttons 2 and 3 rise from the bottom stack over
        // page 1's window (1, 25, 149, 251), 226 px high: 7 steps.
        {0, 2, -30, CRect(1, 25, 149, 251), false, 1, 252, CRect(1, 73, 149, 299)},
        // Page 3 to page 1: buttons 2 and 3 sink from the top stack over
        // page 3's window (1, 73, 149, 299).
        {2, 0, 30, CRect(1, 73, 149, 299), true, 1, 25, CRect(1, 25, 149, 251)},
    };
    for (const Case& c : cases) {
        CQelPOutlookWnd::EnablePageAnimation(FALSE);
        ASSERT_TRUE(Wnd()->SetActiveTab(c.from));
        CQelPOutlookWnd::EnablePageAnimation(TRUE);
        ASSERT_EQ(c.oldPage, PageWindow(c.from)) << c.from;
        ASSERT_EQ(c.movingTop, PageButton(c.moving).top) << c.from;
        SlideClock::steps.clear();
        SlideClock::oldPage = pages[c.from].get();
        SlideClock::movingButton = c.moving;
        bar.activated.clear();

        ClickPageButton(c.to);

        const int nSteps = c.oldPage.Height() / 30;
        ASSERT_EQ(7, nSteps);
        ASSERT_EQ((size_t)nSteps, SlideClock::steps.size()) << c.from << " to " << c.to;
        for (int k = 1; k <= nSteps; k++) {
            const SlideStep& step = SlideClock::steps[k - 1];
            EXPECT_EQ(10u, step.ms);
            CRect expected = c.oldPage;
            if (c.topMoves)
                expected.top += c.step * k;
            else
                expected.bottom += c.step * k;
            EXPECT_EQ(expected, step.oldPage) << c.from << " step " << k;
            EXPECT_EQ(c.movingTop + c.step * k, step.movingButtonTop) << c.from << " step " << k;
        }
        // Afterwards the page is laid out as without the slide, and the bar knows.
        EXPECT_EQ(c.to, Wnd()->GetActiveTab());
        EXPECT_EQ(std::vector<int>{c.to}, bar.activated);
        EXPECT_EQ(c.pageArea.top, Wnd()->GetPageArea().top);
        EXPECT_EQ(c.pageArea.bottom, Wnd()->GetPageArea().bottom);
        EXPECT_EQ(Wnd()->GetPageArea(), PageWindow(c.to));
        EXPECT_TRUE(pages[c.to]->IsWindowVisible());
        EXPECT_FALSE(pages[c.from]->IsWindowVisible());
        EXPECT_TRUE(Wnd()->GetStyle() & WS_CLIPCHILDREN);
    }
}

TEST_F(OutlookPageSlideFixture, APageChangeWithoutAClickOrAllowedSlideShowsThePageAtOnce) {
    struct Case {
        const char* what;
        bool animation, click, allowed, remoteSession;
    } cases[] = {
        {"animation off", false, true, true, false},
        {"not from a click", true, false, true, false},
        {"the bar refuses", true, true, false, false},
        {"remote desktop", true, true, true, true},
    };
    for (const Case& c : cases) {
        CQelPOutlookWnd::EnablePageAnimation(FALSE);
        ASSERT_TRUE(Wnd()->SetActiveTab(0));
        CQelPOutlookWnd::EnablePageAnimation(c.animation);
        bar.allowSlide = c.allowed;
        g_QelGlobalData.bIsRemoteSession = c.remoteSession;
        SlideClock::steps.clear();
        SlideClock::oldPage = pages[0].get();
        bar.activated.clear();
        if (c.click)
            ClickPageButton(2);
        else
            ASSERT_TRUE(Wnd()->SetActiveTab(2));
        EXPECT_EQ(2, Wnd()->GetActiveTab()) << c.what;
        EXPECT_TRUE(SlideClock::steps.empty()) << c.what;
        EXPECT_TRUE(bar.activated.empty()) << c.what;
        EXPECT_EQ(Wnd()->GetPageArea(), PageWindow(2)) << c.what;
    }
}

TEST_F(OutlookPageSlideFixture, TheScrollButtonsStepAsideWhileThePagesSlide) {
    CQelPOutlookWnd::EnablePageAnimation(FALSE);
    ASSERT_TRUE(Wnd()->SetActiveTab(0));
    Wnd()->EnableScrollButtons(TRUE, FALSE, TRUE);
    CQelPOutlookWnd::EnablePageAnimation(TRUE);
    SlideClock::oldPage = pages[0].get();
    SlideClock::movingButton = 1;
    SlideClock::steps.clear();
    ClickPageButton(2);
    ASSERT_FALSE(SlideClock::steps.empty());
    for (const SlideStep& step : SlideClock::steps) EXPECT_FALSE(step.scrollButtonShown);
    EXPECT_EQ(2, Wnd()->GetActiveTab());
    // Shown again with the states they had.
    EXPECT_TRUE(Wnd()->GetScrollUpButton().IsWindowVisible());
    EXPECT_TRUE(Wnd()->GetScrollDownButton().IsWindowVisible());
    EXPECT_FALSE(Wnd()->GetScrollUpButton().IsWindowEnabled());
    EXPECT_TRUE(Wnd()->GetScrollDownButton().IsWindowEnabled());
    // The up button sits on the new active page's button.
    CRect rectUp;
    Wnd()->GetScrollUpButton().GetWindowRect(rectUp);
    Wnd()->ScreenToClient(rectUp);
    EXPECT_EQ(PageButton(2).top, rectUp.top);
    EXPECT_EQ(PageButton(2).right, rectUp.left);
}
