// Docking panes: the caption with its buttons, tooltips and scroll buttons,
// the archive part, docking to the frame and beside panes, drop areas, pane
// navigation of the frame, the edge strips of the global utilities and the
// looks' menu-button option, the menu button's glyph and printing.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2005.h"
#include "DibCanvas.h"
#include "MDITestFrames.h"
#include "MessagePump.h"
#include "PaneFixture.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

// A frame that answers the close-button question with m_lAnswer.
class AnsweringFrame : public CQelPFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelM_ON_PRESS_CLOSE_BUTTON) {
            m_nAsked++;
            return m_lAnswer;
        }
        return CQelPFrameWnd::WindowProc(message, wParam, lParam);
    }
    LRESULT m_lAnswer = 0;
    int m_nAsked = 0;
    // As WM_CLOSE outside print preview marks the frame.
    void SetClosing(BOOL bClosing) { m_bClosing = bClosing; }
};

class PaneTest : public ::testing::Test {
protected:
    PaneTest() : pFrame(new AnsweringFrame), frame(TRUE, pFrame) {}
    void SetUp() override {
        frame.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
    }
    TestPane* NewPane(const CRect& rect, BOOL bCaption = TRUE) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(frame.Frame(), 400 + (UINT)panes.size(), rect, bCaption);
        return p;
    }
    // A pane docked at the left edge alone.
    TestPane* DockedPane(int cx = 200, int cy = 300) {
        TestPane* p = NewPane(CRect(0, 0, cx, cy));
        p->DockToFrameWindow(CBRS_ALIGN_LEFT);
        return p;
    }
    static void Relayout(CWnd* pWnd) {
        pWnd->SetWindowPos(NULL, 0, 0, 0, 0,
                           SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    // A caption button's centre in screen coordinates.
    static CPoint ButtonCentre(TestPane* p, UINT nHit) {
        CRect rectWindow;
        p->GetWindowRect(&rectWindow);
        CRect r = p->FindCaptionButton(nHit)->GetRect();
        r.OffsetRect(rectWindow.TopLeft());
        return r.CenterPoint();
    }

    AnsweringFrame* pFrame;
    DockingFrame frame;
    std::vector<std::unique_ptr<TestPane>> panes;
};

// ---- Caption --------------------------------------------------------------------------------------------

TEST_F(PaneTest, CaptionHeightIsTheLargerOfTheButtonAndTheTextLine) {
    RecordingLookScope look;
    TestPane* p = DockedPane();
    const int nButton = CQelPCaptionButton(19).GetSize().cy;
    const int nText = 2 * 2 + g_QelGlobalData.nTextHeightHorz - g_QelGlobalData.nTextMarginsHorz + 3;
    EXPECT_EQ(std::max(nButton, nText), p->GetCaptionHeight());
    CRect rectWindow, rectClient;
    p->GetWindowRect(&rectWindow);
    p->GetClientRect(&rectClient);
    p->ClientToScreen(&rectClient);
    EXPECT_EQ(rectWindow.top + p->GetCaptionHeight(), rectClient.top);
}

TEST_F(PaneTest, APaneWithoutCaptionHasNoButtons) {
    TestPane* p = NewPane(CRect(0, 0, 200, 300), FALSE);
    p->DockToFrameWindow(CBRS_ALIGN_LEFT);
    p->EnableGripper(FALSE);
    EXPECT_EQ(0, p->GetCaptionHeight());
    for (int i = 0; i < 3; i++) EXPECT_TRUE(p->GetCaptionButton(i)->m_bHidden) << i;
}

TEST_F(PaneTest, TheBaseLookHidesTheMenuButton) {
    RecordingLookScope look;
    frame.Manager().EnableAutoHidePanes(CBRS_ALIGN_ANY);
    TestPane* p = DockedPane();
    Relayout(p);
    const int w = CQelPCaptionButton(19).GetSize().cx;
    const int cx = InParent(p).Width();
    EXPECT_FALSE(p->FindCaptionButton(19)->m_bHidden);
    EXPECT_FALSE(p->FindCaptionButton(9)->m_bHidden);
    EXPECT_TRUE(p->FindCaptionButton(8)->m_bHidden);
    EXPECT_EQ(cx - 2 - w, p->FindCaptionButton(19)->GetRect().left);
    EXPECT_EQ(cx - 2 - w - (w + 2), p->FindCaptionButton(9)->GetRect().left);
}

TEST_F(PaneTest, The2016LookStandsClosePinAndMenuFromTheRight) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
    frame.Manager().EnableAutoHidePanes(CBRS_ALIGN_ANY);
    TestPane* p = DockedPane();
    Relayout(p);
    const int w = CQelPCaptionButton(19).GetSize().cx;
    const int cx = InParent(p).Width();
    EXPECT_EQ(cx - 2 - w, p->FindCaptionButton(19)->GetRect().left);
    EXPECT_EQ(cx - 2 - 2 * w - 2, p->FindCaptionButton(9)->GetRect().left);
    EXPECT_EQ(cx - 2 - 3 * w - 4, p->FindCaptionButton(8)->GetRect().left);
    EXPECT_FALSE(p->FindCaptionButton(8)->m_bHidden);
}

TEST_F(PaneTest, ThePinIsHiddenWhereThePaneCannotAutoHide) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
    TestPane* p = DockedPane();  // no edge allows auto-hide
    Relayout(p);
    EXPECT_TRUE(p->FindCaptionButton(9)->m_bHidden);
    EXPECT_FALSE(p->FindCaptionButton(19)->m_bHidden);
}

TEST_F(PaneTest, LooksSetTheMenuButtonOption) {
    {
        RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManagerVS2005));
        look.Look();
        EXPECT_TRUE(CQelPDockingControlBar::m_bShowPaneMenuButton);
    }
    {
        RecordingLookScope look;
        look.Look();
        EXPECT_FALSE(CQelPDockingControlBar::m_bShowPaneMenuButton);
    }
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
    look.Look();
    EXPECT_TRUE(CQelPDockingControlBar::m_bShowPaneMenuButton);
}

TEST_F(PaneTest, CaptionButtonTooltips) {
    TestPane* p = DockedPane();
    ASSERT_NE(nullptr, p->GetToolTip());
    EXPECT_EQ(3, p->GetToolTip()->GetToolCount());
    const wchar_t* kTexts[] = {L"关闭", L"自动隐藏", L"窗口位置"};
    for (int i = 0; i < 3; i++) {
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = p->GetToolTip()->GetSafeHwnd();
        info.hdr.idFrom = (UINT_PTR)(i + 1);
        info.hdr.code = TTN_GETDISPINFOW;
        p->SendMessage(WM_NOTIFY, 0, (LPARAM)&info);
        ASSERT_NE(nullptr, info.lpszText) << i;
        EXPECT_STREQ(kTexts[i], info.lpszText) << i;
    }
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    const BYTE byControl = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = p->GetToolTip()->GetSafeHwnd();
    info.hdr.idFrom = 2;
    info.hdr.code = TTN_GETDISPINFOW;
    p->SendMessage(WM_NOTIFY, 0, (LPARAM)&info);
    keys[VK_CONTROL] = byControl;
    ::SetKeyboardState(keys);
    ASSERT_NE(nullptr, info.lpszText);
    EXPECT_STREQ(L"全部自动隐藏", info.lpszText);
}

// A caption button with its own tooltip text.
class OwnWordsPaneButton : public CQelPCaptionButton {
public:
    explicit OwnWordsPaneButton(UINT nHit) : CQelPCaptionButton(nHit) {}
    BOOL GetCustomToolTip(CString& strTip) const override {
        strTip = L"Own words";
        return TRUE;
    }
};

// A pane whose caption buttons a test may replace.
class ButtonsPane : public TestPane {
public:
    using TestPane::m_arrButtons;
};

TEST_F(PaneTest, AButtonsOwnTooltipStandsBeforeTheCaptionsText) {
    ButtonsPane pane;
    ASSERT_TRUE(pane.Make(frame.Frame(), 480, CRect(0, 0, 200, 300)));
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    ASSERT_EQ(3, pane.m_arrButtons.GetSize());
    delete pane.m_arrButtons[1];
    pane.m_arrButtons[1] = new OwnWordsPaneButton(QelHTPIN);
    const wchar_t* kTexts[] = {L"关闭", L"Own words", L"窗口位置"};
    for (int i = 0; i < 3; i++) {
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = pane.GetToolTip()->GetSafeHwnd();
        info.hdr.idFrom = (UINT_PTR)(i + 1);
        info.hdr.code = TTN_GETDISPINFOW;
        pane.SendMessage(WM_NOTIFY, 0, (LPARAM)&info);
        ASSERT_NE(nullptr, info.lpszText) << i;
        EXPECT_STREQ(kTexts[i], info.lpszText) << i;
    }
}

TEST_F(PaneTest, AFrameAnsweringTheCloseQuestionKeepsThePane) {
    TestPane* p = DockedPane();
    pFrame->m_lAnswer = 1;
    p->OnPressCloseButton();
    EXPECT_EQ(1, pFrame->m_nAsked);
    EXPECT_TRUE(p->GetStyle() & WS_VISIBLE);
    pFrame->m_lAnswer = 0;
    p->OnPressCloseButton();
    EXPECT_FALSE(p->GetStyle() & WS_VISIBLE);
}

TEST_F(PaneTest, OnlyAReleaseOverThePressedButtonRunsItsCommand) {
    TestPane* p = DockedPane();
    Relayout(p);
    for (BOOL bOver : {FALSE, TRUE}) {
        const CPoint pt = ButtonCentre(p, 19);
        p->SendMessage(WM_NCMOUSEMOVE, HTCLOSE, MAKELPARAM(pt.x, pt.y));
        ASSERT_EQ(19u, p->m_nHot);
        p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
        EXPECT_EQ(19u, p->m_nHit);
        if (!bOver) p->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 60));  // away
        p->SendMessage(WM_LBUTTONUP, 0, 0);
        EXPECT_EQ(0u, p->m_nHit);
        EXPECT_EQ(!bOver, (p->GetStyle() & WS_VISIBLE) != 0) << bOver;
    }
}

namespace {
// Library frames of every kind that refuse to let a pane close.
template <class TFrame>
class RefusingFrame : public TFrame {
public:
    BOOL OnCloseDockingBar(CQelPDockingControlBar* pBar) override {
        m_asked.push_back(pBar);
        return FALSE;
    }
    std::vector<CQelPDockingControlBar*> m_asked;
};

// Presses and releases a caption button of a pane with the mouse's messages.
void ClickCaptionButton(TestPane* p, UINT nHit) {
    CRect rectWindow;
    p->GetWindowRect(&rectWindow);
    CRect r = p->FindCaptionButton(nHit)->GetRect();
    r.OffsetRect(rectWindow.TopLeft());
    const CPoint pt = r.CenterPoint();
    p->SendMessage(WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(pt.x, pt.y));
    p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    p->SendMessage(WM_LBUTTONUP, 0, 0);
}
}  // namespace

// The close button asks the top-level frame first, whichever library frame
// it is; the plain class library frame asks nobody.
TEST_F(PaneTest, TheCloseButtonAsksAnMDIFrameToo) {
    MDIFrameHolder<RefusingFrame<CQelPMDIFrameWnd>> mdi(CRect(0, 0, 700, 500), FALSE);
    ASSERT_TRUE(mdi.IsMade());
    mdi->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    TestPane pane;
    ASSERT_TRUE(pane.Make(mdi.get(), 470, CRect(0, 0, 200, 300)));
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    mdi->RecalcLayout();
    Relayout(&pane);
    ASSERT_FALSE(pane.FindCaptionButton(QelHTCLOSE)->m_bHidden);
    ClickCaptionButton(&pane, QelHTCLOSE);
    ASSERT_EQ(1u, mdi->m_asked.size());
    EXPECT_EQ(&pane, mdi->m_asked[0]);
    EXPECT_TRUE(pane.GetStyle() & WS_VISIBLE);
    pane.DestroyWindow();
}

TEST(PaneCloseQuestion, EveryLibraryFrameKindIsAsked) {
    RefusingFrame<CQelPFrameWnd> sdi;
    RefusingFrame<CQelPMDIFrameWnd> mdi;
    RefusingFrame<CQelPOleIPFrameWnd> ip;
    RefusingFrame<CQelPOleDocIPFrameWnd> docIp;
    CFrameWnd plain;
    EXPECT_FALSE(CQelPDockingControlBar::AskFrameCloseDockingBar(&sdi, NULL));
    EXPECT_FALSE(CQelPDockingControlBar::AskFrameCloseDockingBar(&mdi, NULL));
    EXPECT_FALSE(CQelPDockingControlBar::AskFrameCloseDockingBar(&ip, NULL));
    EXPECT_FALSE(CQelPDockingControlBar::AskFrameCloseDockingBar(&docIp, NULL));
    for (size_t n : {sdi.m_asked.size(), mdi.m_asked.size(), ip.m_asked.size(), docIp.m_asked.size()}) EXPECT_EQ(1u, n);
    EXPECT_TRUE(CQelPDockingControlBar::AskFrameCloseDockingBar(&plain, NULL));
    EXPECT_TRUE(CQelPDockingControlBar::AskFrameCloseDockingBar(NULL, NULL));
}

namespace {
// Whether another thread can take the image strips' lock.
bool ImagesLockIsFree() {
    HANDLE hThread = CreateThread(
        NULL, 0,
        [](LPVOID) -> DWORD {
            if (!TryEnterCriticalSection(&g_csImages)) return 0;
            LeaveCriticalSection(&g_csImages);
            return 1;
        },
        NULL, 0, NULL);
    WaitForSingleObject(hThread, 5000);
    DWORD code = 0;
    GetExitCodeThread(hThread, &code);
    CloseHandle(hThread);
    return code == 1;
}

// A pane that notes whether the image strips' lock was held while it drew
// its non-client area.
class LockNotingPane : public TestPane {
public:
    void EraseNonClient(CDC* pDC, CRect rect) override {
        m_locked.push_back(!ImagesLockIsFree());
        TestPane::EraseNonClient(pDC, rect);
    }
    std::vector<bool> m_locked;
};
}  // namespace

TEST_F(PaneTest, TheNonClientAreaIsPaintedInsideTheImageStripsLockWhenItIsOn) {
    LockNotingPane pane;
    ASSERT_TRUE(pane.Make(frame.Frame(), 471, CRect(0, 0, 200, 300)));
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    const BOOL saved = g_bImagesThreadSafe;
    for (BOOL bOn : {FALSE, TRUE}) {
        g_bImagesThreadSafe = bOn;
        pane.m_locked.clear();
        pane.SendMessage(WM_NCPAINT, 1);
        ASSERT_EQ(1u, pane.m_locked.size()) << bOn;
        EXPECT_EQ(bOn != FALSE, pane.m_locked[0]) << bOn;
        EXPECT_TRUE(ImagesLockIsFree()) << bOn;
    }
    g_bImagesThreadSafe = saved;
    pane.DestroyWindow();
}

// While the application's main frame is being closed, switching a pane's
// caption does not lay its frame out again.
TEST_F(PaneTest, AClosingMainFrameIsNotLaidOutForACaption) {
    TestPane* p = DockedPane();
    AnsweringFrame* pMain = pFrame;
    MainWindowScope main(pMain);
    for (BOOL bClosing : {FALSE, TRUE}) {
        pMain->SetClosing(bClosing);
        MessageRecorder pane(p->GetSafeHwnd());
        p->EnableGripper(TRUE);
        EXPECT_EQ(bClosing ? 0 : 1, pane.Count(WM_NCCALCSIZE)) << bClosing;
    }
    pMain->SetClosing(FALSE);
}

// Continuing a drag is a control bar's: a docking pane starts none by itself.
TEST_F(PaneTest, APaneDoesNotContinueADragByItself) {
    TestPane* p = DockedPane();
    ASSERT_EQ(nullptr, ::GetCapture());
    p->ContinueDrag();
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_FALSE(p->GetDragMode());
}

// A pane that a floating frame holds leaves it when it is undocked.
TEST_F(PaneTest, UndockingAFloatingPaneTakesItOutOfItsFrame) {
    TestPane* p = DockedPane();
    ASSERT_TRUE(p->FloatControlBar(CRect(300, 200, 500, 500), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = p->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pMiniFrame);
    ASSERT_EQ(1, pMiniFrame->HasBar());
    p->UndockControlBar(TRUE);
    EXPECT_EQ(0, pMiniFrame->HasBar());
}

// ---- Scroll buttons ----------------------------------------------------------------------------------------

TEST_F(PaneTest, ScrollButtonsNeedThreeButtonSizes) {
    const int s = DockedPane()->GetScrollButtonSize();
    // The window counts, not the client area below a caption.
    struct Case {
        int cx, cy;
        BOOL bCaption, bShown;
    } cases[] = {{200, 300, FALSE, TRUE},
                 {3 * s - 1, 300, FALSE, FALSE},
                 {200, 3 * s - 1, FALSE, FALSE},
                 {200, 3 * s, TRUE, TRUE},
                 {200, 3 * s - 1, TRUE, FALSE}};
    for (const Case& c : cases) {
        TestPane* p = NewPane(CRect(0, 0, c.cx, c.cy + 40), c.bCaption);
        p->m_bScrollDown = TRUE;
        p->MoveWindow(0, 0, c.cx, c.cy);
        Relayout(p);
        if (c.bCaption) ASSERT_GT(p->GetCaptionHeight(), 0);
        EXPECT_EQ(!c.bShown, p->GetScrollButton(30)->m_bHidden) << c.cx << "x" << c.cy << " caption " << c.bCaption;
    }
}

// With all four scroll buttons: the up strip spans the top, starting right of
// the left button; the down strip spans the whole bottom; the left and right
// buttons stand between them.
TEST_F(PaneTest, TheScrollButtonsFrameTheClientArea) {
    TestPane* p = NewPane(CRect(0, 0, 300, 300), FALSE);
    p->m_bScrollUp = p->m_bScrollDown = p->m_bScrollLeft = p->m_bScrollRight = TRUE;
    Relayout(p);
    const int s = p->GetScrollButtonSize();
    const CRect up = p->GetScrollButton(29)->GetRect(), down = p->GetScrollButton(30)->GetRect();
    const CRect left = p->GetScrollButton(31)->GetRect(), right = p->GetScrollButton(32)->GetRect();
    EXPECT_EQ(s, up.Height());
    EXPECT_EQ(s, down.Height());
    EXPECT_EQ(s, left.Width());
    EXPECT_EQ(s, right.Width());
    EXPECT_EQ(left.left + s, up.left) << "the up strip starts right of the left button";
    EXPECT_EQ(right.right, up.right) << "the up strip reaches the right edge";
    EXPECT_EQ(left.left, down.left) << "the down strip spans the bottom";
    EXPECT_EQ(right.right, down.right);
    EXPECT_EQ(up.bottom, left.top);
    EXPECT_EQ(down.top, left.bottom);
    EXPECT_EQ(up.bottom, right.top);
    EXPECT_EQ(down.top, right.bottom);
}

TEST_F(PaneTest, ScrollButtonTimerAndDoubleClickCodes) {
    TestPane* p = NewPane(CRect(0, 0, 300, 300), FALSE);
    p->m_bScrollUp = p->m_bScrollDown = p->m_bScrollLeft = p->m_bScrollRight = TRUE;
    Relayout(p);
    struct Case {
        UINT nHit, nRepeat, nDouble;
    } cases[] = {{29, 0x00FF, 0x06FF}, {30, 0x01FF, 0x07FF}, {31, 0xFF00, 0xFF06}, {32, 0xFF01, 0xFF07}};
    for (const Case& c : cases) {
        ASSERT_FALSE(p->GetScrollButton(c.nHit)->m_bHidden) << c.nHit;
        p->m_codes.clear();
        p->m_nHot = p->m_nHit = c.nHit;
        p->SendMessage(WM_TIMER, CQelPDockingControlBar::ScrollTimerId);
        p->m_nHit = 0;
        p->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
        ASSERT_EQ(2u, p->m_codes.size()) << c.nHit;
        EXPECT_EQ(c.nRepeat, p->m_codes[0]) << c.nHit;
        EXPECT_EQ(c.nDouble, p->m_codes[1]) << c.nHit;
    }
    p->m_nHot = 0;
}

// ---- Archive ------------------------------------------------------------------------------------------------

TEST_F(PaneTest, TheArchiveAddsTwoRectanglesAndTheFloatingFlag) {
    TestPane* p = DockedPane();
    p->m_recentDockInfo.m_rectRecentFloatingRect = CRect(10, 20, 210, 220);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        p->Serialize(ar);
    }
    ASSERT_EQ((ULONGLONG)(8 + 16 + 16 + 4), file.GetLength());
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        TestPane back;
        back.Serialize(ar);
        EXPECT_EQ(CRect(10, 20, 210, 220), back.m_recentDockInfo.m_rectRecentFloatingRect);
        EXPECT_EQ(p->m_recentDockInfo.m_rectRecentDockedRect, back.m_recentDockInfo.m_rectRecentDockedRect);
    }
    EXPECT_EQ(0x80000002u, (UINT)RUNTIME_CLASS(CQelPDockingControlBar)->m_wSchema);

    CMemFile shortFile;
    shortFile.Write(file.Detach(), 8 + 16 + 12);
    shortFile.SeekToBegin();
    CArchive ar(&shortFile, CArchive::load);
    TestPane back;
    try {
        back.Serialize(ar);
        ADD_FAILURE() << "no exception";
    } catch (CArchiveException* e) {
        EXPECT_EQ(3, e->m_cause);
        e->Delete();
    }
}

// ---- Docking -------------------------------------------------------------------------------------------------

TEST_F(PaneTest, AttachingAtTheLeftDockBarDocksAtTheLeftEdge) {
    TestPane* p = NewPane(CRect(0, 0, 200, 300));
    frame.Manager().AttachBarToDockSite(p, AFX_IDW_DOCKBAR_LEFT, NULL);
    EXPECT_EQ(0x1400u, p->m_dwDockedAlignment);
    ASSERT_NE(nullptr, p->GetDefaultSlider());
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, p->GetCurrentAlignment());

    TestPane* q = NewPane(CRect(0, 0, 200, 300));
    q->SetEnabledAlignment(CBRS_ALIGN_TOP);
    frame.Manager().AttachBarToDockSite(q, AFX_IDW_DOCKBAR_LEFT, NULL);
    EXPECT_EQ(0u, q->m_dwDockedAlignment);
    EXPECT_EQ(nullptr, q->GetDefaultSlider());
}

TEST_F(PaneTest, DockingAtTheFrameMakesASliderAndCutsAWidePaneToHalfTheView) {
    const int nInner = frame.Manager().InnerDockRect.Width();
    TestPane* p = NewPane(CRect(0, 0, nInner - 20, 300));
    ASSERT_TRUE(p->DockToFrameWindow(CBRS_ALIGN_LEFT));
    CQelPSlider* s = p->GetDefaultSlider();
    ASSERT_NE(nullptr, s);
    EXPECT_TRUE(s->IsDefault);
    EXPECT_EQ(nInner / 2, InParent(p).Width());
    // The slider stands right of the pane; the view keeps the rest.
    EXPECT_EQ(InParent(p).right, InParent(s).left);
    EXPECT_EQ(6, InParent(s).Width());
    EXPECT_EQ(InParent(s).right, frame.Manager().InnerDockRect.left);
}

TEST_F(PaneTest, DockingBesideAPaneSplitsItsPlace) {
    TestPane* a = DockedPane(200, 300);
    TestPane* b = NewPane(CRect(0, 0, 200, 100));
    ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_BOTTOM));
    EXPECT_EQ(a->GetDefaultSlider(), b->GetDefaultSlider());
    EXPECT_EQ(InParent(a).left, InParent(b).left);
    EXPECT_LT(InParent(a).bottom, InParent(b).top);
    TestPane* c = NewPane(CRect(0, 0, 200, 100));
    EXPECT_FALSE(c->DockToWindow(NewPane(CRect(0, 0, 10, 10)), CBRS_ALIGN_BOTTOM));  // target not docked
}

TEST_F(PaneTest, DockToTargetPaths) {
    TestPane* p = NewPane(CRect(0, 0, 200, 300));
    EXPECT_FALSE(p->DockToTarget(NULL, NULL, 4));  // method 4 needs a rectangle

    // Back to the recent place without a recent slider: the recent alignment and rectangle.
    p->m_recentDockInfo.m_dwRecentAlignment = CBRS_ALIGN_TOP;
    p->m_recentDockInfo.m_rectRecentDockedRect = CRect(0, 0, 300, 120);
    ASSERT_TRUE(p->DockToTarget(NULL, NULL, 2));
    EXPECT_EQ((DWORD)CBRS_ALIGN_TOP, p->GetCurrentAlignment());
    ASSERT_NE(nullptr, p->GetDefaultSlider());
    EXPECT_EQ(120, InParent(p).Height());
}

TEST_F(PaneTest, FitToContainerLeavesAWindowInside) {
    TestPane* a = DockedPane(200, 300);
    TestPane* b = NewPane(CRect(0, 0, 200, 100));
    ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_BOTTOM));
    const CRect rectA = InParent(a);
    a->FitToContainer(a->GetDefaultSlider());
    EXPECT_EQ(rectA, InParent(a));

    b->ShowWindow(SW_HIDE);  // the container is a's place now
    b->MoveWindow(500, 400, 50, 50);
    b->FitToContainer(b->GetDefaultSlider());
    EXPECT_EQ(rectA, InParent(b));
}

TEST_F(PaneTest, DropAreas) {
    TestPane* p = DockedPane(200, 300);
    CRect rect;
    p->GetWindowRect(&rect);
    const int nCaption = p->GetCaptionHeight();
    struct Case {
        CPoint pt;
        int nSensitivity;
        int nArea;
    } cases[] = {
        {CPoint(rect.left + 20, rect.top + 3), 15, 3},              // caption
        {CPoint(rect.left + 20, rect.top + 3), 0, 3},               // caption whatever the sensitivity
        {CPoint(rect.left + 5, rect.CenterPoint().y), 15, 2},       // within 15 of the left edge
        {CPoint(rect.left + 20, rect.top + nCaption + 10), 15, 2},  // within 15 below the caption
        {CPoint(rect.CenterPoint().x, rect.bottom - 3), 15, 2},     // near the bottom
        {rect.CenterPoint(), 15, 0},                                // deeper
        {rect.CenterPoint(), -1, 2},                                // anywhere inside
        {CPoint(rect.left - 5, rect.CenterPoint().y), 15, 2},       // outside the shrunk rectangle
        {CPoint(rect.left - 5, rect.CenterPoint().y), -1, 0},       // outside the window
    };
    for (const Case& c : cases) EXPECT_EQ(c.nArea, p->GetDropArea(c.pt, c.nSensitivity)) << c.pt.x << "," << c.pt.y;
}

TEST_F(PaneTest, TheGroupHitTestDuringDrags) {
    TestPane* p = DockedPane(200, 300);
    CQelPBarContainerManager* pManager = p->GetDefaultSlider()->GetContainerManager();
    CRect rect;
    p->GetWindowRect(&rect);
    BOOL bTabArea = TRUE, bCaption = FALSE;
    EXPECT_EQ(p, pManager->ControlBarFromPoint(CPoint(rect.left + 20, rect.top + 3), 15, TRUE, bTabArea, bCaption));
    EXPECT_FALSE(bTabArea);
    EXPECT_TRUE(bCaption);
    bCaption = FALSE;
    EXPECT_EQ(p, pManager->ControlBarFromPoint(rect.CenterPoint(), 0, TRUE, bTabArea, bCaption));
    EXPECT_EQ(nullptr, pManager->ControlBarFromPoint(rect.CenterPoint(), 15, TRUE, bTabArea, bCaption));
    EXPECT_EQ(p, pManager->ControlBarFromPoint(rect.CenterPoint(), 15, FALSE, bTabArea, bCaption));  // second pass
    EXPECT_EQ(p,
              pManager->ControlBarFromPoint(CPoint(rect.left + 5, rect.CenterPoint().y), 15, TRUE, bTabArea, bCaption));
    EXPECT_FALSE(bCaption);
}

TEST_F(PaneTest, MergingAGroupBesideAPane) {
    TestPane* a = DockedPane(200, 300);
    TestPane* b = NewPane(CRect(0, 0, 80, 300));
    CQelPBarContainerManager source;
    source.Create(frame.Frame(), NULL);
    source.AddControlBar(b);
    ASSERT_TRUE(a->MergeContainer(source));
    CQelPBarContainerManager* pManager = a->GetDefaultSlider()->GetContainerManager();
    EXPECT_TRUE(pManager->ListsBar(b));
    EXPECT_EQ(a->GetDefaultSlider(), b->GetDefaultSlider());
    EXPECT_TRUE(source.ControlBars.IsEmpty());
    EXPECT_LT(InParent(b).right, InParent(a).left + 1);  // the group stands left of the pane
    EXPECT_EQ(1, pManager->Sliders.GetCount());
}

// ---- Frame pane navigation ------------------------------------------------------------------------------------

TEST_F(PaneTest, NextAndPreviousPaneCommandsCycleTheFocus) {
    CWnd view;
    ASSERT_TRUE(
        view.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(300, 100, 400, 200), frame.Frame(), AFX_IDW_PANE_FIRST));
    TestPane* a = DockedPane(150, 300);
    TestPane* b = NewPane(CRect(0, 0, 150, 300));
    ASSERT_TRUE(b->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    frame.Frame()->ShowWindow(SW_SHOW);
    frame.Frame()->SetForegroundWindow();
    view.SetFocus();
    ASSERT_EQ(view.GetSafeHwnd(), ::GetFocus());
    auto command = [&](UINT nID) { frame.Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 1), 0); };
    command(ID_NEXT_PANE);
    EXPECT_EQ(a->GetSafeHwnd(), ::GetFocus());
    command(ID_NEXT_PANE);
    EXPECT_EQ(b->GetSafeHwnd(), ::GetFocus());
    command(ID_NEXT_PANE);
    EXPECT_EQ(a->GetSafeHwnd(), ::GetFocus()) << "from a pane the walk goes round the panes, not to the view";
    command(ID_PREV_PANE);
    EXPECT_EQ(b->GetSafeHwnd(), ::GetFocus());
    // From the view again, the previous pane is the last one.
    view.SetFocus();
    command(ID_PREV_PANE);
    EXPECT_EQ(b->GetSafeHwnd(), ::GetFocus());
    // An open backstage view keeps the focus where it is.
    CWnd backstage;
    ASSERT_TRUE(backstage.Create(L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), frame.Frame(), 0x1234));
    frame.Frame()->m_Impl.m_pBackstageView = &backstage;
    command(ID_NEXT_PANE);
    frame.Frame()->m_Impl.m_pBackstageView = NULL;
    backstage.DestroyWindow();
    EXPECT_EQ(b->GetSafeHwnd(), ::GetFocus()) << "a backstage view is open";
    frame.Frame()->m_bNavigatePanes = FALSE;
    command(ID_PREV_PANE);
    EXPECT_EQ(b->GetSafeHwnd(), ::GetFocus());
    view.DestroyWindow();
}

// ---- Edge strips -------------------------------------------------------------------------------------------------

TEST(DockAlignmentAtPoint, OuterAndInnerStripsInTheirOrder) {
    const CRect rect(100, 100, 300, 300);
    struct Case {
        CPoint pt;
        BOOL bOuter;
        DWORD dwEnabled;
        DWORD dwAlignment;  // 0: none
    } cases[] = {
        {CPoint(150, 90), TRUE, CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},
        {CPoint(90, 150), TRUE, CBRS_ALIGN_ANY, CBRS_ALIGN_LEFT},
        {CPoint(150, 305), TRUE, CBRS_ALIGN_ANY, CBRS_ALIGN_BOTTOM},
        {CPoint(305, 150), TRUE, CBRS_ALIGN_ANY, CBRS_ALIGN_RIGHT},
        {CPoint(150, 110), TRUE, CBRS_ALIGN_ANY, 0},  // inside is no outer strip
        {CPoint(150, 110), FALSE, CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},
        {CPoint(110, 110), FALSE, CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},  // top before left
        {CPoint(110, 110), FALSE, CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT},
        {CPoint(150, 110), FALSE, CBRS_ALIGN_LEFT, 0},
        {CPoint(290, 150), FALSE, CBRS_ALIGN_ANY, CBRS_ALIGN_RIGHT},
        {CPoint(150, 312), FALSE, CBRS_ALIGN_ANY, CBRS_ALIGN_BOTTOM},
        {CPoint(200, 200), FALSE, CBRS_ALIGN_ANY, 0},
    };
    for (const Case& c : cases) {
        DWORD dwAlignment = 0;
        const BOOL bFound =
            g_QelGlobalUtils.GetDockAlignmentAtPoint(c.pt, NULL, 15, NULL, c.bOuter, dwAlignment, c.dwEnabled, &rect);
        EXPECT_EQ(c.dwAlignment != 0, bFound) << c.pt.x << "," << c.pt.y << " outer " << c.bOuter;
        if (bFound) EXPECT_EQ(c.dwAlignment, dwAlignment) << c.pt.x << "," << c.pt.y;
    }
    DWORD dwAlignment = 0;
    EXPECT_FALSE(g_QelGlobalUtils.GetDockAlignmentAtPoint(CPoint(0, 0), NULL, 15, NULL, FALSE, dwAlignment));
}

// ---- Outline drag -----------------------------------------------------------------------------------------

// The outline frames the drag object draws on the desktop.
struct PaneOutline {
    CRect rect;
    int nThickness;
};
std::vector<PaneOutline> g_paneOutlines;
void RecordPaneOutline(LPCRECT lpRect, int nThickness, LPCRECT, int) {
    g_paneOutlines.push_back({*lpRect, nThickness});
}

// A pane that counts its floats.
class CountingPane : public TestPane {
public:
    BOOL OnBeforeFloat(CRect& rect, int nDockMethod) override {
        m_methods.push_back(nDockMethod);
        return TestPane::OnBeforeFloat(rect, nDockMethod);
    }
    std::vector<int> m_methods;
};

// A docked pane dragged by its caption in outline mode: the outline follows
// the cursor, and at the drop the pane floats where the last outline stood
// (one float, the drop's dock method 5), or docks at the frame edge under
// the cursor.
TEST_F(PaneTest, AnOutlineDropFloatsThePaneAtTheOutlineOrDocksItAtAnEdge) {
    const struct {
        const char* what;
        bool bAtRightEdge;
    } cases[] = {{"in the middle of the view", false}, {"at the right edge", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CountingPane pane;
        ASSERT_TRUE(pane.Make(frame.Frame(), 490, CRect(0, 0, 200, 300)));
        ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
        pane.SetDockingMode(QelDockOutline);
        pane.m_recentDockInfo.m_rectRecentFloatingRect = CRect(0, 0, 180, 220);
        CQelPDragFrameImpl::DrawRectSink = RecordPaneOutline;
        g_paneOutlines.clear();

        CRect rectPane;
        pane.GetWindowRect(&rectPane);
        SetCursorPos(rectPane.left + 40, rectPane.top + 5);
        pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 5));
        ASSERT_EQ(pane.GetSafeHwnd(), ::GetCapture());
        CRect rectClient = frame.Client();
        frame.Frame()->ClientToScreen(&rectClient);
        const CPoint ptDrop =
            c.bAtRightEdge ? CPoint(rectClient.right - 3, rectClient.CenterPoint().y) : rectClient.CenterPoint();
        SetCursorPos(ptDrop.x, ptDrop.y);
        pane.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
        ASSERT_EQ(1u, g_paneOutlines.size()) << "the outline follows the cursor";
        EXPECT_EQ(c.bAtRightEdge ? 3 : 4, g_paneOutlines[0].nThickness) << "docked outlines are thinner";
        EXPECT_NE(nullptr, pane.GetDefaultSlider()) << "still docked while the outline moves";

        pane.SendMessage(WM_LBUTTONUP, 0, 0);
        CQelPDragFrameImpl::DrawRectSink = NULL;
        EXPECT_EQ(nullptr, ::GetCapture());
        ASSERT_EQ(2u, g_paneOutlines.size());
        EXPECT_EQ(g_paneOutlines[0].rect, g_paneOutlines[1].rect) << "drawn again: taken away";
        if (c.bAtRightEdge) {
            EXPECT_TRUE(pane.m_methods.empty());
            EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, pane.m_dwDockedAlignment);
            EXPECT_EQ(nullptr, pane.GetParentMiniFrame(TRUE));
            EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, pane.GetCurrentAlignment());
        } else {
            EXPECT_EQ(std::vector<int>{5}, pane.m_methods);
            CQelPMiniFrameWnd* pMiniFrame = pane.GetParentMiniFrame(TRUE);
            ASSERT_NE(nullptr, pMiniFrame);
            EXPECT_EQ(1, frame.Manager().MiniFrames.GetCount());
            CRect rectFrame;
            pMiniFrame->GetWindowRect(&rectFrame);
            EXPECT_EQ(g_paneOutlines[0].rect.TopLeft(), rectFrame.TopLeft());
            EXPECT_EQ(CSize(180, 220), g_paneOutlines[0].rect.Size()) << "the recent floating size";
        }
        pane.DestroyWindow();
        FlushEvents();
    }
}

}  // namespace

namespace {

// The glyph each caption button of a pane is drawn with, by hit code, as the
// 2016 look (which shows the menu button) is asked to draw it.
std::map<UINT, int>& PaneCaptionGlyphs() {
    static std::map<UINT, int> glyphs;
    return glyphs;
}

class CaptionGlyphLook : public CQelPVisualManager2016 {
    DECLARE_DYNCREATE(CaptionGlyphLook)
public:
    void OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal, BOOL bMaximized,
                             BOOL bDisabled, int nImageId) override {
        PaneCaptionGlyphs()[pButton->m_nHit] = nImageId != -1 ? nImageId : pButton->GetIconID(bHorizontal, bMaximized);
        CQelPVisualManager2016::OnDrawCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled,
                                                    nImageId);
    }
};
IMPLEMENT_DYNCREATE(CaptionGlyphLook, CQelPVisualManager2016)

}  // namespace

// The pane's menu (window position) button is drawn in its pressed look:
// the glyph its hit code (the system's minimize code) gives with the second
// flag set, the large down arrow (13), not the up arrow (7) of the plain look.
TEST_F(PaneTest, TheMenuButtonOfAPaneCaptionIsDrawnInItsPressedLook) {
    RecordingLookScope look(RUNTIME_CLASS(CaptionGlyphLook));
    frame.Manager().EnableAutoHidePanes(CBRS_ALIGN_ANY);
    TestPane* p = DockedPane();
    Relayout(p);
    ASSERT_FALSE(p->FindCaptionButton(8)->m_bHidden);
    PaneCaptionGlyphs().clear();
    p->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_EQ(1u, PaneCaptionGlyphs().count(8)) << "the menu button was not drawn";
    EXPECT_EQ(13, PaneCaptionGlyphs()[8]);
}

// ---- Printing -------------------------------------------------------------------------------------------

namespace {

const COLORREF kActiveCaption = RGB(0, 160, 80);
const COLORREF kIdleCaption = RGB(160, 0, 80);

// Fills a pane's caption with one colour for the active state and another
// for the idle one.
class PrintCaptionLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(PrintCaptionLook)
public:
    COLORREF OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar*, BOOL bActive, CRect rectCaption,
                                     CRect) override {
        if (pDC != NULL) pDC->FillSolidRect(rectCaption, bActive ? kActiveCaption : kIdleCaption);
        return RGB(255, 255, 255);
    }
};
IMPLEMENT_DYNCREATE(PrintCaptionLook, CQelPVisualManager)

}  // namespace

// WM_PRINT with PRF_NONCLIENT draws the caption the look paints (its active
// state included) at the window's top, the client area below it, and leaves
// the caller's clip region as it was.
TEST_F(PaneTest, APrintShowsTheCaptionInItsStateAndKeepsTheCallersClip) {
    RecordingLookScope look(RUNTIME_CLASS(PrintCaptionLook));
    TestPane* p = DockedPane();
    Relayout(p);
    CRect rectWindow;
    p->GetWindowRect(&rectWindow);
    const int nCaption = p->GetCaptionHeight();
    ASSERT_GT(nCaption, 4);
    const COLORREF kSentinel = RGB(1, 2, 3);

    for (BOOL bActive : {FALSE, TRUE}) {
        SCOPED_TRACE(bActive ? "active" : "idle");
        if (bActive)
            p->SetFocus();
        else
            frame.Frame()->SetFocus();
        p->OnUpdateCmdUI(frame.Frame(), FALSE);
        ASSERT_EQ(bActive, p->IsPaneActive());

        DibCanvas canvas(rectWindow.Width(), rectWindow.Height(), kSentinel);
        CRgn rgnClip;
        rgnClip.CreateRectRgn(0, 0, rectWindow.Width(), rectWindow.Height() - 10);
        ::SelectClipRgn(canvas.dc(), rgnClip);
        p->SendMessage(WM_PRINT, (WPARAM)canvas.dc(), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
        ::GdiFlush();

        // The caption band: one pixel down from the top, to one above the client area.
        EXPECT_EQ(bActive ? kActiveCaption : kIdleCaption, canvas.Pixel(0, nCaption / 2));
        EXPECT_EQ(0, canvas.Count(kSentinel, CRect(0, 0, rectWindow.Width(), rectWindow.Height() - 10)))
            << "a pixel of the window was left unprinted";
        // The caller's clip region stands: the rows below it keep the fill.
        EXPECT_EQ(rectWindow.Width() * 10,
                  canvas.Count(kSentinel, CRect(0, rectWindow.Height() - 10, rectWindow.Width(), rectWindow.Height())));
        CRgn rgnAfter;
        rgnAfter.CreateRectRgn(0, 0, 0, 0);
        ASSERT_EQ(1, ::GetClipRgn(canvas.dc(), rgnAfter));
        CRect rectAfter;
        rgnAfter.GetRgnBox(rectAfter);
        EXPECT_EQ(CRect(0, 0, rectWindow.Width(), rectWindow.Height() - 10), rectAfter);
    }
}
