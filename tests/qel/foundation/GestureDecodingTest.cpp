// Decoding of gesture messages into the handlers' client points and values,
// and the configuration handed to the system, through injected entry points
// (there is no touch input under Xvfb).
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPGestureBase.h"
#include "CQelPGestureConfig.h"
#include "CQelPGestureManager.h"

namespace {

GESTUREINFO g_decodeNext;
BOOL g_decodeInfoResult = TRUE;
struct ConfigCall {
    UINT count;
    UINT size;
    std::vector<GESTURECONFIG> entries;
};
std::vector<ConfigCall> g_decodeConfigs;

BOOL WINAPI DecodeGetInfo(HGESTUREINFO, PGESTUREINFO p) {
    if (!g_decodeInfoResult) return FALSE;
    *p = g_decodeNext;
    p->cbSize = sizeof(GESTUREINFO);
    return TRUE;
}
BOOL WINAPI DecodeClose(HGESTUREINFO) { return TRUE; }
BOOL WINAPI DecodeFeedback(HWND) { return TRUE; }
BOOL WINAPI DecodeEndFeedback(HWND, BOOL) { return TRUE; }
BOOL WINAPI DecodeUpdateFeedback(HWND, LONG, LONG, BOOL) { return TRUE; }
BOOL WINAPI DecodeSetConfig(HWND, DWORD, UINT count, PGESTURECONFIG entries, UINT size) {
    g_decodeConfigs.push_back({count, size, std::vector<GESTURECONFIG>(entries, entries + count)});
    return TRUE;
}

struct Seen {
    const char* what;
    CPoint from, to;
    double value;
};

class PointRecorder : public CQelPGestureBase {
public:
    BOOL OnGesturePan(CPoint from, CPoint to, CSize&) override {
        seen.push_back({"pan", from, to, 0});
        return TRUE;
    }
    BOOL OnGestureRotate(CPoint pt, double angle) override {
        seen.push_back({"rotate", pt, pt, angle});
        return TRUE;
    }
    BOOL OnGesturePressAndTap(CPoint pt, long delta) override {
        seen.push_back({"pressandtap", pt, pt, (double)delta});
        return TRUE;
    }
    BOOL OnGestureZoom(CPoint pt, double factor) override {
        seen.push_back({"zoom", pt, pt, factor});
        return TRUE;
    }
    std::vector<Seen> seen;
};

// A border-less popup at 30, 40: screen point (x, y) is client (x - 30, y - 40).
struct GestureDecoding : ::testing::Test {
    CQelPGestureManager saved = g_gestureManager;
    CWnd wnd;
    void SetUp() override {
        g_gestureManager.m_pfnGetGestureInfo = DecodeGetInfo;
        g_gestureManager.m_pfnCloseGestureInfoHandle = DecodeClose;
        g_gestureManager.m_pfnBeginPanningFeedback = DecodeFeedback;
        g_gestureManager.m_pfnEndPanningFeedback = DecodeEndFeedback;
        g_gestureManager.m_pfnUpdatePanningFeedback = DecodeUpdateFeedback;
        g_gestureManager.m_pfnSetGestureConfig = DecodeSetConfig;
        g_decodeInfoResult = TRUE;
        g_decodeConfigs.clear();
        wnd.CreateEx(0, AfxRegisterWndClass(0), L"touch", WS_POPUP, 30, 40, 200, 200, NULL, NULL);
    }
    void TearDown() override {
        wnd.DestroyWindow();
        g_gestureManager = saved;
    }
    BOOL Send(PointRecorder& g, DWORD id, DWORD flags, ULONGLONG args, short x, short y) {
        g_decodeNext = GESTUREINFO{};
        g_decodeNext.dwID = id;
        g_decodeNext.dwFlags = flags;
        g_decodeNext.ullArguments = args;
        g_decodeNext.ptsLocation.x = x;
        g_decodeNext.ptsLocation.y = y;
        return g.ProcessGestureEvent(&wnd, 0, (LPARAM)1);
    }
};

TEST_F(GestureDecoding, PanGetsThePreviousAndTheCurrentClientPoint) {
    PointRecorder g;
    Send(g, GID_BEGIN, GF_BEGIN, 0, 40, 50);
    Send(g, GID_PAN, GF_BEGIN, 0, 50, 70);
    Send(g, GID_PAN, 0, 0, 60, 80);
    Send(g, GID_END, GF_END, 0, 60, 80);
    // After the end the previous point is (-1, -1) again.
    Send(g, GID_PAN, GF_BEGIN, 0, 70, 90);
    ASSERT_EQ(3u, g.seen.size());
    EXPECT_EQ(CPoint(10, 10), g.seen[0].from);
    EXPECT_EQ(CPoint(20, 30), g.seen[0].to);
    EXPECT_EQ(CPoint(20, 30), g.seen[1].from);
    EXPECT_EQ(CPoint(30, 40), g.seen[1].to);
    EXPECT_EQ(CPoint(-1, -1), g.seen[2].from);
    EXPECT_EQ(CPoint(40, 50), g.seen[2].to);
}

TEST_F(GestureDecoding, PressAndTapGetsTheLowHalfOfTheArguments) {
    PointRecorder g;
    EXPECT_FALSE(Send(g, GID_PRESSANDTAP, 0, 0x1234567800000009ull, 45, 55));
    ASSERT_EQ(1u, g.seen.size());
    EXPECT_STREQ("pressandtap", g.seen[0].what);
    EXPECT_EQ(CPoint(15, 15), g.seen[0].from);
    EXPECT_EQ(9.0, g.seen[0].value);
}

// The angle is the unsigned 16-bit difference of last minus current
// arguments, / 65535 x 4 x 3.14159265 - 6.2831853.
TEST_F(GestureDecoding, RotationAngleUsesTheUnsignedSixteenBitDifference) {
    const struct {
        ULONGLONG last, current;
        double angle;
    } cases[] = {
        {1000, 50152, 16384 / 65535.0 * 4.0 * 3.14159265 - 6.2831853},
        {0, 1, 65535 / 65535.0 * 4.0 * 3.14159265 - 6.2831853},
        {40000, 7232, 32768 / 65535.0 * 4.0 * 3.14159265 - 6.2831853},
    };
    for (const auto& c : cases) {
        PointRecorder g;
        EXPECT_TRUE(Send(g, GID_ROTATE, GF_BEGIN, c.last, 40, 50));
        EXPECT_FALSE(Send(g, GID_ROTATE, 0, c.current & 0xFFFF, 40, 50));
        ASSERT_EQ(1u, g.seen.size());
        EXPECT_NEAR(c.angle, g.seen[0].value, 1e-9) << c.last << " " << c.current;
        Send(g, GID_END, GF_END, 0, 40, 50);
    }
}

TEST_F(GestureDecoding, FailedInfoAndUnknownGesturesGoToTheDefaultProcessing) {
    PointRecorder g;
    Send(g, GID_BEGIN, GF_BEGIN, 100, 40, 50);
    g_decodeInfoResult = FALSE;
    EXPECT_TRUE(Send(g, GID_ZOOM, 0, 200, 40, 50));
    g_decodeInfoResult = TRUE;
    EXPECT_TRUE(Send(g, 9, 0, 200, 40, 50));
    EXPECT_TRUE(g.seen.empty());
    // The unknown gesture's arguments became the last ones: 300 / 200.
    EXPECT_FALSE(Send(g, GID_ZOOM, 0, 300, 40, 50));
    ASSERT_EQ(1u, g.seen.size());
    EXPECT_DOUBLE_EQ(1.5, g.seen[0].value);
}

// The system receives the five entries of 12 bytes each, in table order.
TEST_F(GestureDecoding, ConfigurationIsHandedOverAsFiveTwelveByteEntries) {
    CQelPGestureConfig cfg;
    cfg.AllowZoom(FALSE);
    ASSERT_TRUE(g_gestureManager.SetGestureConfig(wnd.GetSafeHwnd(), cfg));
    ASSERT_EQ(1u, g_decodeConfigs.size());
    const ConfigCall& call = g_decodeConfigs[0];
    EXPECT_EQ(5u, call.count);
    EXPECT_EQ(12u, call.size);
    const DWORD expected[5][3] = {{3, 0, 1}, {4, 0x1A, 0x4}, {5, 0, 1}, {6, 1, 0}, {7, 1, 0}};
    ASSERT_EQ(5u, call.entries.size());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(expected[i][0], call.entries[i].dwID) << i;
        EXPECT_EQ(expected[i][1], call.entries[i].dwWant) << i;
        EXPECT_EQ(expected[i][2], call.entries[i].dwBlock) << i;
    }
    // Without data the window is not marked as leaving gestures to the system.
    EXPECT_EQ(nullptr, g_gestureManager.GetLegacyData(wnd.GetSafeHwnd()));
}

}  // namespace
