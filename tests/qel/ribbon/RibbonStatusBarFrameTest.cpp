// The ribbon status bar in its frame: it registers itself as the frame's
// status bar (not as its ribbon), and where the look lets it into the border
// of a frame the look draws, the frame's client area grows over the bottom
// border and the bar's bottom-frame flag is set.
#include <gtest/gtest.h>

#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPRibbonStatusBar.h"
#include "RecordingVisualManager.h"
#include "TestRibbonBar.h"

// A look that draws frames and may or may not let the ribbon status bar
// into the frame's border.
class StatusBarBorderLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(StatusBarBorderLook)
public:
    BOOL IsRibbonStatusBarExtended() const override { return extended; }
    static BOOL extended;
};
IMPLEMENT_DYNCREATE(StatusBarBorderLook, RecordingVisualManager)
BOOL StatusBarBorderLook::extended = FALSE;

namespace {

// The border of a frame the look draws without DWM composition.
const int kOwnerDrawnBorder = 3;

class TestRibbonStatusBar : public CQelPRibbonStatusBar {
public:
    BOOL CreateIn(CWnd* pParent) {
        LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        return CWnd::Create(lpszClass, L"status", WS_CHILD | WS_VISIBLE, CRect(0, 200, 400, 224), pParent, 0xE801);
    }
};

class StatusBarBorder : public ::testing::Test {
protected:
    void SetUp() override {
        StatusBarBorderLook::extended = FALSE;
        look_.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
        look_.Set(QelVMSlot_IsOwnerDrawnCaption, TRUE);
        look_.Set(QelVMSlot_IsDwmCompositionEnabled, FALSE);
        frame_ = new CQelPFrameWnd;
        ASSERT_TRUE(frame_->Create(NULL, L"status frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 400)));
        hwnd_ = frame_->GetSafeHwnd();
        ASSERT_TRUE(frame_->m_Impl.IsOwnerDrawCaption()) << "the look draws the frame";
        ASSERT_TRUE(ribbon_.CreateIn(frame_));
        ASSERT_TRUE(status_.CreateIn(frame_));
    }
    void TearDown() override {
        StatusBarBorderLook::extended = FALSE;
        if (status_.GetSafeHwnd() != NULL) status_.DestroyWindow();
        if (ribbon_.GetSafeHwnd() != NULL) ribbon_.DestroyWindow();
        if (::IsWindow(hwnd_)) frame_->DestroyWindow();
    }
    // The frame's non-client area computed again; the pixels between the
    // client area's bottom and the window's bottom.
    int BottomBorder() {
        frame_->SetWindowPos(NULL, 0, 0, 0, 0,
                             SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        CRect rectWindow;
        frame_->GetWindowRect(rectWindow);
        CRect rectClient;
        frame_->GetClientRect(rectClient);
        frame_->ClientToScreen(rectClient);
        return rectWindow.bottom - rectClient.bottom;
    }

    RecordingLookScope look_{RUNTIME_CLASS(StatusBarBorderLook)};
    CQelPFrameWnd* frame_ = NULL;  // deletes itself with its window
    HWND hwnd_ = NULL;
    TestRibbonBar ribbon_;
    TestRibbonStatusBar status_;
};

TEST_F(StatusBarBorder, TheBarRegistersAsTheFramesStatusBarNotAsItsRibbon) {
    EXPECT_EQ(&status_, frame_->m_Impl.m_pRibbonStatusBar);
    EXPECT_EQ(&ribbon_, frame_->m_Impl.m_pRibbonBar);
    status_.DestroyWindow();
    EXPECT_EQ(nullptr, frame_->m_Impl.m_pRibbonStatusBar);
    EXPECT_EQ(&ribbon_, frame_->m_Impl.m_pRibbonBar) << "the ribbon stays the frame's";
}

TEST_F(StatusBarBorder, WhereTheLookLetsItTheBarTakesThePlaceOfTheBottomBorder) {
    EXPECT_EQ(kOwnerDrawnBorder, BottomBorder()) << "a look that keeps the bar out of the border";
    EXPECT_FALSE(status_.IsBottomFrame());

    StatusBarBorderLook::extended = TRUE;
    const int nLayouts = status_.GetLayoutCountForTest();
    EXPECT_EQ(0, BottomBorder()) << "the client area reaches the window's bottom";
    EXPECT_TRUE(status_.IsBottomFrame());
    EXPECT_GT(status_.GetLayoutCountForTest(), nLayouts) << "the bar lays out again when the flag changes";

    // Hidden, the bar leaves the border to the frame.
    status_.ShowWindow(SW_HIDE);
    EXPECT_EQ(kOwnerDrawnBorder, BottomBorder());
    EXPECT_FALSE(status_.IsBottomFrame());
    status_.ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_EQ(0, BottomBorder());
    EXPECT_TRUE(status_.IsBottomFrame());
}

TEST_F(StatusBarBorder, AMaximizedFrameKeepsNoBottomFrame) {
    StatusBarBorderLook::extended = TRUE;
    EXPECT_EQ(0, BottomBorder());
    ASSERT_TRUE(status_.IsBottomFrame());
    frame_->ShowWindow(SW_MAXIMIZE);
    ASSERT_TRUE(frame_->IsZoomed());
    BottomBorder();
    EXPECT_FALSE(status_.IsBottomFrame());
    frame_->ShowWindow(SW_RESTORE);
    EXPECT_EQ(0, BottomBorder());
    EXPECT_TRUE(status_.IsBottomFrame());
}

}  // namespace
