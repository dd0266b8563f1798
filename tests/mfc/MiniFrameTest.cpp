// Floating windows in step with their frame: a mini frame with
// MFS_SYNCACTIVE takes its owner's look when it is made, keeps the owner's
// caption active while the mini frame itself is active (WF_STAYACTIVE), and
// follows the owner's activation, enabling and disabling (WM_FLOATSTATUS).
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "TestWindow.h"

namespace {

// What reaches the system's WM_NCACTIVATE handling (the look drawn), and the
// float notices received.
class RecordingMini : public CMiniFrameWnd {
public:
    std::vector<WPARAM> floatStatus;
    std::vector<WPARAM> ncDrawn;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_FLOATSTATUS) floatStatus.push_back(wParam);
        return CMiniFrameWnd::WindowProc(msg, wParam, lParam);
    }
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_NCACTIVATE) ncDrawn.push_back(wParam);
        return CMiniFrameWnd::DefWindowProc(msg, wParam, lParam);
    }
    void PostNcDestroy() override {}  // a test's own object
};

class RecordingFrame : public CFrameWnd {
public:
    std::vector<WPARAM> ncDrawn;
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_NCACTIVATE) ncDrawn.push_back(wParam);
        return CFrameWnd::DefWindowProc(msg, wParam, lParam);
    }
    void PostNcDestroy() override {}
};

const DWORD kPalette = WS_POPUP | WS_CAPTION | MFS_SYNCACTIVE;

TEST(CMiniFrameWnd, SyncActiveMiniFrameAndItsFrameLookActiveTogether) {
    RecordingFrame frame;
    ASSERT_TRUE(frame.Create(NULL, L"owner", WS_OVERLAPPEDWINDOW));  // hidden: not the foreground window
    RecordingMini mini;
    ASSERT_TRUE(mini.Create(NULL, L"palette", kPalette, CRect(0, 0, 120, 60), &frame));
    EXPECT_TRUE(mini.GetExStyle() & WS_EX_TOOLWINDOW) << "the small caption";
    EXPECT_FALSE(mini.GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(::GetWindow(mini.m_hWnd, GW_OWNER), frame.m_hWnd);
    EXPECT_EQ(mini.GetTopLevelFrame(), &frame);
    // Made while its owner is not active: inactive.
    ASSERT_FALSE(mini.floatStatus.empty());
    EXPECT_EQ(mini.floatStatus[0], (WPARAM)FS_DEACTIVATE);
    ASSERT_FALSE(mini.ncDrawn.empty());
    EXPECT_EQ(mini.ncDrawn[0], (WPARAM)FALSE);
    EXPECT_EQ(mini.SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE), 1);

    struct Step {
        const char* name;
        CWnd* pTarget;  // receives WM_ACTIVATE
        UINT nState;
        HWND hWndOther;
        BOOL bFrameActive;  // the frame's look afterwards
    };
    TestWindow unrelated;
    const Step steps[] = {
        {"the frame is activated", &frame, WA_ACTIVE, NULL, TRUE},
        {"the palette takes the activation from the frame", &frame, WA_INACTIVE, mini.m_hWnd, TRUE},
        {"the palette itself is activated", &mini, WA_ACTIVE, NULL, TRUE},
        {"an unrelated window is activated", &frame, WA_INACTIVE, unrelated.Hwnd(), FALSE},
        {"the palette gives the activation to the frame", &mini, WA_INACTIVE, frame.m_hWnd, TRUE},
        {"the palette gives it to another window", &mini, WA_INACTIVE, unrelated.Hwnd(), FALSE},
    };
    // Activating a hidden window for real (which the default handling of
    // WM_ACTIVATE does) brings notices of its own: the state after each step
    // is what counts.
    for (const Step& s : steps) {
        mini.floatStatus.clear();
        mini.ncDrawn.clear();
        frame.ncDrawn.clear();
        s.pTarget->SendMessage(WM_ACTIVATE, s.nState, (LPARAM)s.hWndOther);
        EXPECT_EQ((frame.m_nFlags & WF_STAYACTIVE) != 0, s.bFrameActive) << s.name;
        ASSERT_FALSE(frame.ncDrawn.empty()) << s.name;
        EXPECT_EQ(frame.ncDrawn.back(), (WPARAM)s.bFrameActive) << s.name;
        ASSERT_FALSE(mini.floatStatus.empty()) << s.name;
        EXPECT_EQ(mini.floatStatus.back(), (WPARAM)(s.bFrameActive ? FS_ACTIVATE : FS_DEACTIVATE)) << s.name;
        ASSERT_FALSE(mini.ncDrawn.empty()) << s.name;
        EXPECT_EQ(mini.ncDrawn.back(), (WPARAM)s.bFrameActive) << s.name << ": the palette looks like its frame";
        // The system's own deactivation notice leaves the frame's look.
        frame.ncDrawn.clear();
        frame.SendMessage(WM_NCACTIVATE, FALSE);
        ASSERT_EQ(frame.ncDrawn.size(), 1u);
        EXPECT_EQ(frame.ncDrawn[0], (WPARAM)s.bFrameActive) << s.name;
    }

    // The palette's own notices draw nothing; while it is kept active it is
    // not deactivated.
    mini.ncDrawn.clear();
    EXPECT_TRUE(mini.SendMessage(WM_NCACTIVATE, FALSE));
    EXPECT_TRUE(mini.ncDrawn.empty());
    mini.m_nFlags |= WF_KEEPMINIACTIVE;
    EXPECT_FALSE(mini.SendMessage(WM_NCACTIVATE, FALSE));
    mini.m_nFlags &= ~WF_KEEPMINIACTIVE;

    // Disabling the frame disables its palette, and a disabled frame never
    // looks active.
    frame.m_nFlags |= WF_STAYACTIVE;
    frame.EnableWindow(FALSE);
    EXPECT_FALSE(mini.IsWindowEnabled());
    frame.ncDrawn.clear();
    frame.SendMessage(WM_NCACTIVATE, TRUE);
    ASSERT_FALSE(frame.ncDrawn.empty());
    EXPECT_EQ(frame.ncDrawn.back(), (WPARAM)FALSE);
    frame.EnableWindow(TRUE);
    EXPECT_TRUE(mini.IsWindowEnabled());
    mini.DestroyWindow();
    frame.DestroyWindow();
}

TEST(CMiniFrameWnd, WithoutSyncActiveItFollowsItsOwnActivation) {
    RecordingFrame frame;
    ASSERT_TRUE(frame.Create(NULL, L"owner", WS_OVERLAPPEDWINDOW));
    RecordingMini mini;
    ASSERT_TRUE(mini.Create(NULL, L"tool", WS_POPUP | WS_CAPTION, CRect(0, 0, 120, 60), &frame));
    EXPECT_TRUE(mini.floatStatus.empty()) << "no look taken at creation";
    EXPECT_EQ(mini.SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE), 0);
    mini.ncDrawn.clear();
    mini.SendMessage(WM_NCACTIVATE, TRUE);
    EXPECT_TRUE(mini.m_bActive);
    mini.SendMessage(WM_NCACTIVATE, FALSE);
    EXPECT_FALSE(mini.m_bActive);
    EXPECT_EQ(mini.ncDrawn, (std::vector<WPARAM>{TRUE, FALSE}));
    // The owner's notices change its look not, its enabling yes.
    mini.ncDrawn.clear();
    frame.SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_TRUE(mini.ncDrawn.empty());
    mini.SendMessage(WM_FLOATSTATUS, FS_DISABLE);
    EXPECT_FALSE(mini.IsWindowEnabled());
    mini.SendMessage(WM_FLOATSTATUS, FS_ENABLE);
    EXPECT_TRUE(mini.IsWindowEnabled());
    mini.DestroyWindow();
    frame.DestroyWindow();
}

TEST(CMiniFrameWnd, MadeWhileItsOwnerIsInFrontItStartsActive) {
    TestWindow owner(0, true);  // a child of the visible host, which is the top-level owner
    HWND hHost = ::GetAncestor(owner.Hwnd(), GA_ROOT);
    ::SetForegroundWindow(hHost);
    if (::GetForegroundWindow() != hHost) GTEST_SKIP() << "the host could not be brought to the front";
    RecordingMini mini;
    ASSERT_TRUE(mini.Create(NULL, L"palette", kPalette, CRect(0, 0, 120, 60), CWnd::FromHandle(owner.Hwnd())));
    ASSERT_FALSE(mini.floatStatus.empty());
    EXPECT_EQ(mini.floatStatus[0], (WPARAM)FS_ACTIVATE);
    ASSERT_FALSE(mini.ncDrawn.empty());
    EXPECT_EQ(mini.ncDrawn[0], (WPARAM)TRUE);
    // A second palette made while the first (in step) is in front starts
    // active too; the foreground is the host here, which stands for both.
    mini.DestroyWindow();
}

}  // namespace
