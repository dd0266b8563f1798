// The library progress bar: no border, the marquee timer and its steps, the
// sweeping band of marquee look 2, and the ribbon element handed to the look.
#include <afxcmn.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <stdlib.h>
#include <vector>

#include "CQelPAnimationManager.h"
#include "CQelPDlgImpl.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPProgressCtrl.h"
#include "CQelPRibbonProgressBar.h"
#include "DibCanvas.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

struct ProgressFixture {
    TestWindow parent{0, true};
    CQelPProgressCtrl bar;
    HWND hwnd = NULL;
    explicit ProgressFixture(DWORD style = 0) {
        hwnd = ::CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | style, 5, 5, 100, 10,
                                 parent.Hwnd(), (HMENU)700, NULL, NULL);
        bar.SubclassWindow(hwnd);
        bar.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
};

TEST(ProgressCtrl, HasNoBorderAndTheDialogMakesOne) {
    ProgressFixture f;
    CRect client, window;
    f.bar.GetClientRect(client);
    f.bar.GetWindowRect(window);
    EXPECT_EQ(window.Size(), client.Size());
    CWnd* pWnd = CQelPDlgImpl::CreateControlObject(CQelPDlgImpl::QelPProgressCtrl);
    EXPECT_TRUE(pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CQelPProgressCtrl)));
    delete pWnd;
}

TEST(ProgressCtrl, MarqueeRunsTimer1001AndStepsOverOneHundredAndOneValues) {
    ProgressFixture f(PBS_MARQUEE);
    ::SendMessageW(f.hwnd, PBM_SETMARQUEE, 1, 0);
    EXPECT_TRUE(f.bar.m_bMarqueeStarted);
    // The timer exists (Wine has no query of its interval): killing it succeeds once.
    EXPECT_TRUE(::KillTimer(f.hwnd, 1001));
    ::SendMessageW(f.hwnd, PBM_SETMARQUEE, 1, 0);
    for (int i = 1; i <= 100; i++) {
        ::SendMessageW(f.hwnd, WM_TIMER, 1001, 0);
        ASSERT_EQ(i, f.bar.m_nMarqueeStep);
    }
    ::SendMessageW(f.hwnd, WM_TIMER, 1001, 0);
    EXPECT_EQ(0, f.bar.m_nMarqueeStep);
    ::SendMessageW(f.hwnd, WM_TIMER, 7, 0);
    EXPECT_EQ(0, f.bar.m_nMarqueeStep) << "other timers leave the step";
    ::SendMessageW(f.hwnd, PBM_SETMARQUEE, 0, 0);
    EXPECT_FALSE(f.bar.m_bMarqueeStarted);
    EXPECT_FALSE(::KillTimer(f.hwnd, 1001));
}

TEST(ProgressCtrl, BandLookSweepsAcrossTheBar) {
    RecordingLookScope look;
    ProgressFixture f(PBS_MARQUEE);
    f.bar.m_nMarqueeStyle = 2;
    {
        DibCanvas canvas(100, 10, RGB(1, 1, 1));
        f.bar.OnDraw(&canvas.cdc());
        EXPECT_NE(RGB(0, 128, 0), canvas.Pixel(90, 5)) << "not running: no bar";
    }
    ::SendMessageW(f.hwnd, PBM_SETMARQUEE, 1, 0);
    const COLORREF green = RGB(0, 128, 0);
    const COLORREF light = CQelPDrawManager::SetColorLightness(green, 0.97);
    f.bar.m_nMarqueeStep = 25;  // band from -50 to 50, lightest at 0
    {
        DibCanvas canvas(100, 10, RGB(1, 1, 1));
        f.bar.OnDraw(&canvas.cdc());
        EXPECT_EQ(green, canvas.Pixel(90, 5));
        EXPECT_TRUE(NearColor(light, canvas.Pixel(1, 5), 12)) << std::hex << canvas.Pixel(1, 5);
        EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawRibbonProgressBar));
    }
    f.bar.m_clrBar = RGB(255, 255, 255);
    f.bar.m_nMarqueeStep = 75;  // band from 50 to 150, darkest at 100
    {
        DibCanvas canvas(100, 10, RGB(1, 1, 1));
        f.bar.OnDraw(&canvas.cdc());
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(10, 5));
        EXPECT_TRUE(NearColor(CQelPDrawManager::DarkenColor(RGB(255, 255, 255), 0.5), canvas.Pixel(98, 5), 12))
            << std::hex << canvas.Pixel(98, 5);
    }
    ::SendMessageW(f.hwnd, PBM_SETMARQUEE, 0, 0);
}

TEST(ProgressCtrl, OtherwiseTheLookDrawsTheRibbonBar) {
    RecordingLookScope look;
    ProgressFixture f;
    f.bar.SetRange(0, 200);
    f.bar.SetPos(50);
    ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    EXPECT_TRUE(f.bar.m_bVisualManagerStyle);
    DibCanvas canvas(100, 10);
    look.ClearLog();
    f.bar.OnDraw(&canvas.cdc());
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawRibbonProgressBar));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnFillReBarChildBackground));
}

TEST(RibbonProgressBar, ChunkRectangles) {
    const struct {
        int min, max, pos;
        BOOL vertical, infinite;
        CRect chunk;
    } cases[] = {
        {0, 100, 50, FALSE, FALSE, CRect(0, 0, 50, 10)}, {0, 200, 50, FALSE, FALSE, CRect(0, 0, 25, 10)},
        {0, 100, 0, FALSE, FALSE, CRect(0, 0, 0, 0)},    {0, 100, 150, FALSE, FALSE, CRect(0, 0, 100, 10)},
        {5, 5, 5, FALSE, FALSE, CRect(0, 0, 0, 0)},      {0, 100, 50, TRUE, FALSE, CRect(0, 5, 100, 10)},
        {0, 100, 0, FALSE, TRUE, CRect(0, 0, 0, 0)},     {0, 100, 100, FALSE, TRUE, CRect(0, 0, 0, 0)},
        {0, 100, 40, FALSE, TRUE, CRect(25, 0, 50, 10)},
    };
    for (const auto& c : cases) {
        CQelPRibbonProgressBar bar(0, 0, 0, c.vertical);
        bar.SetRange(c.min, c.max);
        bar.SetPos(c.pos, FALSE);
        bar.SetInfiniteMode(c.infinite);
        CRect rectBar = c.vertical ? CRect(0, 0, 100, 10) : CRect(0, 0, 100, 10);
        CRect chunk;
        bar.CalculateChunkRect(rectBar, &chunk);
        EXPECT_EQ(c.chunk, chunk) << c.min << ".." << c.max << " at " << c.pos;
    }
}

// A look that keeps the dot indices it is asked to fill.
class DotIndexLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(DotIndexLook)
public:
    static std::vector<int> dots;
    void OnFillProgressCtrlBar(CDC* pDC, CQelPProgressCtrl* pProgressCtrl, CRect rect, int nDotIndex) override {
        dots.push_back(nDotIndex);
        RecordingVisualManager::OnFillProgressCtrlBar(pDC, pProgressCtrl, rect, nDotIndex);
    }
};
std::vector<int> DotIndexLook::dots;
IMPLEMENT_DYNCREATE(DotIndexLook, RecordingVisualManager)

// The dots run on the animation manager's clock; the tests drive them by its
// notifications (the animator's value and end callbacks), never by waiting.
// Each dot reaches the look with its index.
TEST(ProgressCtrl, DotsGatherFromTheNearEdgeAndStopAtOnce) {
    RecordingLookScope look(RUNTIME_CLASS(DotIndexLook));
    ProgressFixture f(PBS_MARQUEE);
    f.bar.m_nMarqueeStyle = 1;
    ::SendMessageW(f.hwnd, PBM_SETMARQUEE, 1, 0);
    EXPECT_FALSE(::KillTimer(f.hwnd, 1001)) << "the dots need no step timer";
    const int s = g_QelGlobalUtils.ScaleByDPI(5);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(&f.bar, f.bar.m_Dots[i].m_pOwner);
        EXPECT_EQ(i, f.bar.m_Dots[i].m_nIndex);
        EXPECT_EQ(100, f.bar.m_Dots[i].m_nEndPos);
        EXPECT_TRUE(f.bar.m_Dots[i].m_bSecondPhase);
    }
    // Every dot reaches its place: 50 - offset, offsets -4s .. 4s.
    for (int i = 0; i < 5; i++) f.bar.m_Dots[i].OnAnimationValueChanged(0, 50 - (-4 * s + 2 * s * i));
    DibCanvas canvas(100, 10, RGB(1, 1, 1));
    look.ClearLog();
    DotIndexLook::dots.clear();
    f.bar.OnDraw(&canvas.cdc());
    EXPECT_EQ(5, look.Count(QelVMSlot_OnFillProgressCtrlBar));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), DotIndexLook::dots);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawRibbonProgressBar)) << "nothing but the dots";

    // A dot at 0 or less is not drawn.
    f.bar.m_Dots[0].OnAnimationValueChanged(0, 0);
    look.ClearLog();
    DotIndexLook::dots.clear();
    f.bar.OnDraw(&canvas.cdc());
    EXPECT_EQ(4, look.Count(QelVMSlot_OnFillProgressCtrlBar));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), DotIndexLook::dots);

    ::SendMessageW(f.hwnd, PBM_SETMARQUEE, 0, 0);
    for (int i = 0; i < 5; i++) EXPECT_EQ(-1, f.bar.m_Dots[i].m_nPos);
    look.ClearLog();
    f.bar.OnDraw(&canvas.cdc());
    EXPECT_EQ(0, look.Count(QelVMSlot_OnFillProgressCtrlBar));
}

TEST(ProgressCtrl, TheLastDotRestartsTheCycleUnlessTheOwnerStoppedFirst) {
    RecordingLookScope look;
    ProgressFixture f(PBS_MARQUEE);
    f.bar.m_nMarqueeStyle = 1;
    ::SendMessageW(f.hwnd, PBM_SETMARQUEE, 1, 0);
    CQelPProgressMarqueeObject& last = f.bar.m_Dots[4];
    last.StopAnimation(FALSE);
    last.OnAnimationValueChanged(0, 40);
    last.OnAnimationFinished();  // end of the first phase: the second starts
    EXPECT_FALSE(last.m_bSecondPhase);
    last.StopAnimation(FALSE);
    MSG msg;
    EXPECT_FALSE(::PeekMessage(&msg, f.hwnd, PBM_SETMARQUEE, PBM_SETMARQUEE, PM_NOREMOVE));
    last.OnAnimationFinished();  // end of the second phase: a new cycle is posted
    EXPECT_TRUE(::PeekMessage(&msg, f.hwnd, PBM_SETMARQUEE, PBM_SETMARQUEE, PM_NOREMOVE));

    // The owner stops before the posted restart arrives: it is dropped.
    ::SendMessageW(f.hwnd, PBM_SETMARQUEE, 0, 0);
    EXPECT_FALSE(::PeekMessage(&msg, f.hwnd, PBM_SETMARQUEE, PBM_SETMARQUEE, PM_NOREMOVE));
    EXPECT_FALSE(f.bar.m_bMarqueeStarted);
    for (auto& dot : f.bar.m_Dots) EXPECT_FALSE(dot.IsRunning());
}

// A creation of UI Animation objects that is counted and fails.
int g_animationCreations = 0;
HRESULT STDAPICALLTYPE CountedFailingCreate(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID* ppv) {
    ++g_animationCreations;
    *ppv = NULL;
    return REGDB_E_CLASSNOTREG;
}

// A destroyed bar's dots give their animation objects back: when the bar is
// made again, the first dot to start asks for new ones.
TEST(ProgressCtrl, DestroyingTheBarReleasesTheDotsAnimationObjects) {
    const int savedState = CQelPAnimationManager::SetAnimationSupport(-1);
    const CQelPAnimationManager::CreateInstanceProc savedCreate =
        CQelPAnimationManager::SetCreateInstanceProc(CountedFailingCreate);
    g_animationCreations = 0;
    {
        ProgressFixture f(PBS_MARQUEE);
        f.bar.m_nMarqueeStyle = 1;
        // A failure holds for the process: each start lets one more dot try
        // (and fail) once, so five starts leave every dot having tried.
        for (int i = 1; i <= 5; i++) {
            CQelPAnimationManager::SetAnimationSupport(-1);
            ::SendMessageW(f.hwnd, PBM_SETMARQUEE, 1, 0);
            ::SendMessageW(f.hwnd, PBM_SETMARQUEE, 0, 0);
            EXPECT_EQ(i, g_animationCreations);
        }
        ::SendMessageW(f.hwnd, PBM_SETMARQUEE, 1, 0);
        f.bar.DestroyWindow();
        for (auto& dot : f.bar.m_Dots) EXPECT_FALSE(dot.IsRunning());

        CQelPAnimationManager::SetAnimationSupport(-1);
        HWND hwnd = ::CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE | PBS_MARQUEE, 5, 5, 100, 10,
                                      f.parent.Hwnd(), (HMENU)701, NULL, NULL);
        ASSERT_TRUE(f.bar.SubclassWindow(hwnd));
        ::SendMessageW(hwnd, PBM_SETMARQUEE, 1, 0);
        EXPECT_EQ(6, g_animationCreations) << "the first dot asked again after its objects were released";
        f.bar.DestroyWindow();
    }
    CQelPAnimationManager::SetCreateInstanceProc(savedCreate);
    CQelPAnimationManager::SetAnimationSupport(savedState);
}

}  // namespace
