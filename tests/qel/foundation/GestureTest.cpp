// Gestures: configurations and the decoding of WM_GESTURE through injected
// entry points (there is no touch input under Xvfb).
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPGestureBase.h"
#include "CQelPGestureConfig.h"
#include "CQelPGestureManager.h"
#include "CQelPGridCtrl.h"

TEST(GestureConfig, DefaultsAndPanOptions) {
    CQelPGestureConfig cfg;
    const struct { DWORD id, want, block; } defaults[] = {{3, 1, 0}, {4, 0x1A, 0x4}, {5, 0, 1}, {6, 1, 0}, {7, 1, 0}};
    for (const auto& d : defaults) {
        const GESTURECONFIG* e = cfg.GetEntry(d.id);
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(d.want, e->dwWant) << d.id;
        EXPECT_EQ(d.block, e->dwBlock) << d.id;
    }
    const struct {
        BOOL enable;
        DWORD options, want, block;
    } pans[] = {{TRUE, 1, 0x1E, 0}, {FALSE, 0x1E, 0, 0x1E}, {FALSE, 0, 0, 0x1E}, {TRUE, 0x2, 0x2, 0x1C}};
    for (const auto& p : pans) {
        CQelPGestureConfig c;
        if (!p.enable)
            c.AllowPan(TRUE, 1);  // start from everything wanted
        else
            c.AllowPan(FALSE, 0);
        c.AllowPan(p.enable, p.options);
        EXPECT_EQ(p.want, c.GetEntry(GID_PAN)->dwWant) << p.enable << "/" << p.options;
        EXPECT_EQ(p.block, c.GetEntry(GID_PAN)->dwBlock) << p.enable << "/" << p.options;
    }
    EXPECT_FALSE(cfg.SetGestureFlags(8, 1, 0));
    cfg.AllowRotate(TRUE);
    EXPECT_EQ(1u, cfg.GetEntry(GID_ROTATE)->dwWant);
    EXPECT_EQ(0u, cfg.GetEntry(GID_ROTATE)->dwBlock);
}

namespace {

// The gesture the fake GetGestureInfo reports next.
GESTUREINFO g_next;
std::vector<std::string> g_calls;
BOOL g_setConfigResult = TRUE;

BOOL WINAPI FakeGetGestureInfo(HGESTUREINFO, PGESTUREINFO p) {
    *p = g_next;
    p->cbSize = sizeof(GESTUREINFO);
    return TRUE;
}
BOOL WINAPI FakeClose(HGESTUREINFO) {
    g_calls.push_back("close");
    return TRUE;
}
BOOL WINAPI FakeBeginPan(HWND) {
    g_calls.push_back("begin-feedback");
    return TRUE;
}
BOOL WINAPI FakeEndPan(HWND, BOOL) {
    g_calls.push_back("end-feedback");
    return TRUE;
}
BOOL WINAPI FakeUpdatePan(HWND, LONG, LONG, BOOL) {
    g_calls.push_back("update-feedback");
    return TRUE;
}
BOOL WINAPI FakeSetConfig(HWND, DWORD, UINT, PGESTURECONFIG, UINT) { return g_setConfigResult; }

class RecordingGestures : public CQelPGestureBase {
public:
    BOOL OnGestureZoom(CPoint, double f) override {
        g_calls.push_back("zoom");
        factor = f;
        return TRUE;
    }
    BOOL OnGesturePan(CPoint, CPoint, CSize& over) override {
        g_calls.push_back("pan");
        over = overPan;
        return TRUE;
    }
    BOOL OnGestureRotate(CPoint, double a) override {
        angle = a;
        return TRUE;
    }
    BOOL OnGestureTwoFingerTap(CPoint) override { return FALSE; }
    double factor = 0, angle = 0;
    CSize overPan{0, 0};
};

struct InjectedGestures : ::testing::Test {
    CQelPGestureManager saved = g_gestureManager;
    CWnd wnd;
    void SetUp() override {
        g_gestureManager.m_pfnGetGestureInfo = FakeGetGestureInfo;
        g_gestureManager.m_pfnCloseGestureInfoHandle = FakeClose;
        g_gestureManager.m_pfnBeginPanningFeedback = FakeBeginPan;
        g_gestureManager.m_pfnEndPanningFeedback = FakeEndPan;
        g_gestureManager.m_pfnUpdatePanningFeedback = FakeUpdatePan;
        g_gestureManager.m_pfnSetGestureConfig = FakeSetConfig;
        g_calls.clear();
        wnd.CreateEx(0, AfxRegisterWndClass(0), L"touch", WS_POPUP, 0, 0, 100, 100, NULL, NULL);
    }
    void TearDown() override {
        wnd.DestroyWindow();
        g_gestureManager = saved;
    }
    BOOL Send(RecordingGestures& g, DWORD id, DWORD flags, ULONGLONG args) {
        g_next = GESTUREINFO{};
        g_next.dwID = id;
        g_next.dwFlags = flags;
        g_next.ullArguments = args;
        g_next.ptsLocation.x = 10;
        g_next.ptsLocation.y = 10;
        return g.ProcessGestureEvent(&wnd, 0, (LPARAM)1);
    }
};

}  // namespace

TEST_F(InjectedGestures, PanFeedbackOnlyAtBegin) {
    RecordingGestures g;
    EXPECT_FALSE(Send(g, GID_PAN, GF_BEGIN, 0)) << "handled: consumed";
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_EQ("begin-feedback", g_calls[0]);
    EXPECT_EQ("pan", g_calls[1]);
    g_calls.clear();
    g.overPan = CSize(0, 0);
    Send(g, GID_PAN, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"pan", "close"}), g_calls);
    g_calls.clear();
    g.overPan = CSize(0, 5);
    Send(g, GID_PAN, GF_END, 0);
    EXPECT_EQ((std::vector<std::string>{"end-feedback", "pan", "update-feedback", "close"}), g_calls);
}

TEST_F(InjectedGestures, ZoomNeedsBeginArgumentsAndRotationFollowsTheFormula) {
    RecordingGestures g;
    EXPECT_TRUE(Send(g, GID_BEGIN, GF_BEGIN, 0));
    EXPECT_TRUE(Send(g, GID_ZOOM, 0, 200)) << "begin arguments 0: not handled";
    EXPECT_FALSE(Send(g, GID_ZOOM, 0, 300));
    EXPECT_DOUBLE_EQ(1.5, g.factor);
    EXPECT_TRUE(Send(g, GID_END, GF_END, 0));
    EXPECT_TRUE(Send(g, GID_ROTATE, GF_BEGIN, 1000)) << "rotation begin: not handled";
    EXPECT_FALSE(Send(g, GID_ROTATE, 0, 1000));
    // Unchanged arguments give a full negative turn (the formula as it stands).
    EXPECT_NEAR(-6.2831853, g.angle, 1e-7);
    EXPECT_TRUE(Send(g, GID_TWOFINGERTAP, 0, 0)) << "the handler declined";
}

TEST_F(InjectedGestures, LegacyWindowsLeaveGesturesToTheSystem) {
    RecordingGestures g;
    CQelPGestureConfig cfg;
    g_setConfigResult = FALSE;
    EXPECT_FALSE(g_gestureManager.SetGestureConfig(wnd.GetSafeHwnd(), cfg, (HANDLE)1));
    EXPECT_EQ(nullptr, g_gestureManager.GetLegacyData(wnd.GetSafeHwnd())) << "set only on success";
    g_setConfigResult = TRUE;
    EXPECT_TRUE(g_gestureManager.SetGestureConfig(wnd.GetSafeHwnd(), cfg, (HANDLE)1));
    EXPECT_TRUE(Send(g, GID_ZOOM, 0, 100));
    EXPECT_TRUE(g_calls.empty()) << "no handler ran";
    RemovePropW(wnd.GetSafeHwnd(), L"QelPGestureLegacy");
}

// A grid window is configured with data 1: it leaves every gesture to the
// system's default processing and its handlers never run.
TEST_F(InjectedGestures, GridWindowsLeaveEveryGestureToTheSystem) {
    g_setConfigResult = TRUE;
    CQelPGridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 60), &wnd, 5));
    EXPECT_EQ((HANDLE)1, g_gestureManager.GetLegacyData(grid.GetSafeHwnd()));
    g_next = GESTUREINFO{};
    g_next.dwID = GID_PAN;
    g_next.dwFlags = GF_BEGIN;
    g_calls.clear();
    EXPECT_TRUE(grid.ProcessGestureEvent(&grid, 0, (LPARAM)1)) << "left to default processing";
    EXPECT_TRUE(g_calls.empty()) << "no panning feedback, no handler";
    grid.DestroyWindow();
}

TEST(GestureManager, MissingEntryPointsAnswerFalse) {
    CQelPGestureManager saved = g_gestureManager;
    g_gestureManager.m_pfnGetGestureInfo = NULL;
    g_gestureManager.m_pfnSetGestureConfig = NULL;
    CQelPGestureConfig cfg;
    EXPECT_FALSE(g_gestureManager.SetGestureConfig(GetDesktopWindow(), cfg));
    GESTUREINFO gi = {};
    EXPECT_FALSE(g_gestureManager.GetGestureInfo((HGESTUREINFO)1, &gi));
    g_gestureManager = saved;
}
