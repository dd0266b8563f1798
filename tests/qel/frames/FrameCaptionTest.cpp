// Caption buttons and the owner-drawn caption of the library frames: glyphs,
// sizes and drawing of the buttons; a frame whose look paints it gets its own
// caption buttons, hit codes, borders, maximized size and system commands.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPCaptionButton.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPShadowManager.h"
#include "CQelPShadowSideWnd.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

// ---- Caption buttons ----

TEST(CaptionButton, GlyphIndexesFollowTheHitCode) {
    const struct {
        UINT nHit;
        int nGlyph[4];  // (first, second) = (T,T), (T,F), (F,T), (F,F)
    } cases[] = {
        {8, {9, 1, 13, 7}},     {9, {15, 16, 15, 16}},  {19, {5, 5, 5, 5}},     {20, {5, 5, 5, 5}},
        {23, {27, 27, 27, 27}}, {24, {28, 28, 28, 28}}, {25, {13, 13, 13, 13}}, {26, {6, 6, 6, 6}},
        {27, {4, 4, 4, 4}},     {2, {-1, -1, -1, -1}},  {29, {-1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        CQelPCaptionButton button(c.nHit);
        EXPECT_EQ(c.nGlyph[0], button.GetIconID(TRUE, TRUE)) << c.nHit;
        EXPECT_EQ(c.nGlyph[1], button.GetIconID(TRUE, FALSE)) << c.nHit;
        EXPECT_EQ(c.nGlyph[2], button.GetIconID(FALSE, TRUE)) << c.nHit;
        EXPECT_EQ(c.nGlyph[3], button.GetIconID(FALSE, FALSE)) << c.nHit;
    }
    const int scroll[][2] = {{29, 24}, {30, 13}, {31, 17}, {32, 14}, {19, -1}, {33, -1}};
    for (const auto& s : scroll) EXPECT_EQ(s[1], CQelPDockingBarScrollButton(s[0]).GetIconID(TRUE)) << s[0];
}

TEST(CaptionButton, SizeIsTwiceTheScaledMarginPlusGlyphAndExtra) {
    RecordingLookScope look;
    look.Set(QelVMSlot_GetCaptionButtonExtraBorder, CSize(3, 1));
    const CSize glyph = CQelPMenuImages::Size();
    {
        CQelPCaptionButton button(HTCLOSE);
        button.Move(CPoint(10, 20));
        EXPECT_EQ(CSize(8 + glyph.cx + 3, 8 + glyph.cy + 1), button.GetSize());
        EXPECT_EQ(CRect(CPoint(10, 20), button.GetSize()), button.GetRect());
        button.m_bHidden = TRUE;
        EXPECT_EQ(CRect(10, 20, 10, 20), button.GetRect()) << "hidden: empty at its place";
    }
    DisplayRecordScope display;
    display.SetDpiScale(1.5);
    CQelPCaptionButton button(HTCLOSE);
    EXPECT_EQ(CSize(12 + glyph.cx + 3, 12 + glyph.cy + 1), button.GetSize());
}

namespace {
// Records the flags the caption button drawing receives.
class CaptionDrawLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(CaptionDrawLook)
public:
    void OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal, BOOL bMaximized,
                             BOOL bDisabled, int nImageId) override {
        Calls().push_back({bActive, bHorizontal, bDisabled, nImageId});
        RecordingVisualManager::OnDrawCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled,
                                                    nImageId);
    }
    struct Call {
        BOOL bActive, bHorizontal, bDisabled;
        int nImageId;
    };
    static std::vector<Call>& Calls() {
        static std::vector<Call> calls;
        return calls;
    }
};
IMPLEMENT_DYNCREATE(CaptionDrawLook, RecordingVisualManager)
}  // namespace

TEST(CaptionButton, DrawingGoesToTheLookDisabledWhenTheButtonIsAndNotAtAllWhenHidden) {
    RecordingLookScope look(RUNTIME_CLASS(CaptionDrawLook));
    CaptionDrawLook::Calls().clear();
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CQelPCaptionButton button(HTCLOSE);
    button.OnDraw(&dc, TRUE, TRUE, FALSE, FALSE);
    button.m_bEnabled = FALSE;
    button.OnDraw(&dc, FALSE, TRUE, FALSE, FALSE);
    button.m_bHidden = TRUE;
    button.OnDraw(&dc, TRUE, TRUE, FALSE, FALSE);
    ASSERT_EQ(2u, CaptionDrawLook::Calls().size());
    EXPECT_TRUE(CaptionDrawLook::Calls()[0].bActive);
    EXPECT_FALSE(CaptionDrawLook::Calls()[0].bHorizontal);
    EXPECT_FALSE(CaptionDrawLook::Calls()[0].bDisabled);
    EXPECT_EQ(-1, CaptionDrawLook::Calls()[0].nImageId);
    EXPECT_TRUE(CaptionDrawLook::Calls()[1].bDisabled) << "a disabled button is drawn disabled";

    // A scroll button draws only with a rectangle.
    CQelPDockingBarScrollButton scroll(29);
    scroll.OnDraw(&dc, TRUE);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawDockingBarScrollButton));
    scroll.m_rect = CRect(0, 0, 10, 10);
    EXPECT_EQ(CRect(0, 0, 10, 10), scroll.GetRect());
    scroll.OnDraw(&dc, TRUE);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawDockingBarScrollButton));
}

TEST(CaptionButton, AFrameCaptionButtonHasItsOwnRectangleAndSharesTheStates) {
    CQelPFrameCaptionButton button(26);
    EXPECT_EQ(26u, button.GetHit());
    EXPECT_EQ(6, button.GetIconID(TRUE));
    button.SetRect(CRect(5, 6, 25, 24));
    EXPECT_EQ(CRect(5, 6, 25, 24), button.GetRect());
    button.m_bPressed = TRUE;
    button.m_bHighlighted = TRUE;
    EXPECT_TRUE(button.m_bPushed);
    EXPECT_TRUE(button.m_bFocused);
    EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CQelPCaptionButton)));
}

// ---- The owner-drawn frame ----

namespace {
// A look that paints frames, with 20 x 18 caption buttons.
class OwnerDrawnLookScope {
public:
    OwnerDrawnLookScope() {
        look_.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
        look_.Set(QelVMSlot_IsOwnerDrawnCaption, TRUE);
        look_.Set(QelVMSlot_GetNcButtonSize, CSize(20, 18));
    }
    RecordingLookScope& look() { return look_; }

private:
    RecordingLookScope look_;
};

// A hidden library frame made under the current look; it deletes itself.
class CaptionFrame {
public:
    explicit CaptionFrame(DWORD dwStyle = WS_OVERLAPPEDWINDOW, CQelPFrameWnd* pFrame = NULL)
        : frame_(pFrame != NULL ? pFrame : new CQelPFrameWnd) {
        frame_->Create(NULL, L"Caption", dwStyle, CRect(50, 50, 450, 350));
    }
    ~CaptionFrame() {
        if (::IsWindow(hwnd_())) frame_->DestroyWindow();
    }
    CQelPFrameWnd* operator->() const { return frame_; }
    CQelPFrameImpl& impl() const { return frame_->m_Impl; }
    std::vector<UINT> Hits() const {
        std::vector<UINT> hits;
        for (POSITION pos = impl().m_lstCaptionButtons.GetHeadPosition(); pos != NULL;)
            hits.push_back(((CQelPFrameCaptionButton*)impl().m_lstCaptionButtons.GetNext(pos))->GetHit());
        return hits;
    }
    // The screen point of a window-relative point.
    CPoint Screen(CPoint ptWindow) const {
        CRect rect;
        frame_->GetWindowRect(&rect);
        return rect.TopLeft() + ptWindow;
    }
    HWND hwnd_() const { return frame_->GetSafeHwnd(); }
    // Removes the posted WM_SYSCOMMAND messages of the frame; their commands.
    std::vector<UINT> TakeSysCommands() const {
        std::vector<UINT> commands;
        MSG msg;
        while (::PeekMessageW(&msg, hwnd_(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE))
            commands.push_back((UINT)msg.wParam);
        return commands;
    }

private:
    CQelPFrameWnd* frame_;
};

// A library frame that records the sizes it is given and swallows the
// system commands it gets, recording them.
class CaptionRecordingFrame : public CQelPFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_WINDOWPOSCHANGED) {
            const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
            if (!(pPos->flags & SWP_NOSIZE)) m_sizes.push_back(CSize(pPos->cx, pPos->cy));
        }
        if (message == WM_SYSCOMMAND && m_bSwallowSysCommands) {
            m_sysCommands.push_back((UINT)wParam);
            return 0;
        }
        return CQelPFrameWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<CSize> m_sizes;
    std::vector<UINT> m_sysCommands;
    BOOL m_bSwallowSysCommands = TRUE;
};

// The system menu's tracking seam: records the call and the state of the
// size commands, answers a chosen command.
struct TrackedMenu {
    int nCalls = 0;
    UINT uFlags = 0;
    CPoint pt;
    HWND hwnd = NULL;
    UINT uMaximizeState = 0;
    UINT uRestoreState = 0;
    UINT uAnswer = 0;
};
TrackedMenu& LastTrackedMenu() {
    static TrackedMenu tracked;
    return tracked;
}
BOOL WINAPI FakeTrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int, HWND hwnd, const RECT*) {
    TrackedMenu& t = LastTrackedMenu();
    t.nCalls++;
    t.uFlags = uFlags;
    t.pt = CPoint(x, y);
    t.hwnd = hwnd;
    t.uMaximizeState = ::GetMenuState(hMenu, SC_MAXIMIZE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED);
    t.uRestoreState = ::GetMenuState(hMenu, SC_RESTORE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED);
    return (BOOL)t.uAnswer;
}
class TrackPopupMenuScope {
public:
    explicit TrackPopupMenuScope(UINT uAnswer) : saved_(CQelPFrameImpl::s_pfnTrackPopupMenu) {
        LastTrackedMenu() = TrackedMenu();
        LastTrackedMenu().uAnswer = uAnswer;
        CQelPFrameImpl::s_pfnTrackPopupMenu = FakeTrackPopupMenu;
    }
    ~TrackPopupMenuScope() { CQelPFrameImpl::s_pfnTrackPopupMenu = saved_; }

private:
    BOOL(WINAPI* saved_)(HMENU, UINT, int, int, int, HWND, const RECT*);
};

// Records QelM_PRECLOSEFRAME.
class PreCloseChild : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelM_PRECLOSEFRAME) m_nPreClose++;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int m_nPreClose = 0;
};
}  // namespace

TEST(OwnerDrawnFrame, CaptionButtonsCloseMaximizeMinimizeLaidFromTheRight) {
    OwnerDrawnLookScope look;
    CaptionFrame frame;
    ASSERT_TRUE(frame.impl().IsOwnerDrawCaption());
    EXPECT_EQ((std::vector<UINT>{19, 26, 27}), frame.Hits());
    const CRect rectCaption = frame.impl().GetCaptionRect();
    EXPECT_EQ(CRect(3, 3, 400 - 3, 3 + ::GetSystemMetrics(SM_CYCAPTION)), rectCaption) << "borders of 3";
    // The height is kept 2 pixels below the caption's; the buttons are centred.
    const int h = std::min(18, rectCaption.Height() - 2);
    const int nTop = rectCaption.top + (rectCaption.Height() - h) / 2;
    EXPECT_EQ(CRect(rectCaption.right - 20, nTop, rectCaption.right, nTop + h),
              frame.impl().FindCaptionButton(19)->GetRect());
    EXPECT_EQ(CRect(rectCaption.right - 40, nTop, rectCaption.right - 20, nTop + h),
              frame.impl().FindCaptionButton(26)->GetRect());
    EXPECT_EQ(CRect(rectCaption.right - 60, nTop, rectCaption.right - 40, nTop + h),
              frame.impl().FindCaptionButton(27)->GetRect());

    // The client area lies inside 3-pixel borders and the caption.
    CRect rectWindow, rectClient;
    frame->GetWindowRect(&rectWindow);
    frame->GetClientRect(&rectClient);
    frame->ClientToScreen(&rectClient);
    EXPECT_EQ(3, rectClient.left - rectWindow.left);
    EXPECT_EQ(3, rectWindow.right - rectClient.right);
    EXPECT_EQ(3, rectWindow.bottom - rectClient.bottom);
    EXPECT_EQ(3 + ::GetSystemMetrics(SM_CYCAPTION), rectClient.top - rectWindow.top);
}

TEST(OwnerDrawnFrame, OnlyTheBoxesTheFrameHasGetButtons) {
    OwnerDrawnLookScope look;
    CaptionFrame onlyClose(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
    EXPECT_EQ((std::vector<UINT>{19}), onlyClose.Hits());
    CaptionFrame minimize(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    EXPECT_EQ((std::vector<UINT>{19, 27}), minimize.Hits());
    CaptionFrame noSysMenu(WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME);
    EXPECT_TRUE(noSysMenu.Hits().empty());
}

TEST(OwnerDrawnFrame, HitTestGivesButtonsTheSystemMenuIconAndTheCaption) {
    OwnerDrawnLookScope look;
    CaptionFrame frame;
    const CRect rectCaption = frame.impl().GetCaptionRect();
    const int yMid = rectCaption.CenterPoint().y;
    EXPECT_EQ((UINT)HTSYSMENU, frame.impl().OnNcHitTest(frame.Screen(CPoint(rectCaption.left + 2, yMid))));
    EXPECT_EQ((UINT)HTCAPTION, frame.impl().OnNcHitTest(frame.Screen(CPoint(150, yMid))));
    EXPECT_EQ(19u, frame.impl().OnNcHitTest(frame.Screen(CPoint(rectCaption.right - 5, yMid))));
    EXPECT_EQ(26u, frame.impl().OnNcHitTest(frame.Screen(CPoint(rectCaption.right - 25, yMid))));
    EXPECT_EQ(27u, frame.impl().OnNcHitTest(frame.Screen(CPoint(rectCaption.right - 45, yMid))));
    EXPECT_EQ(0u, frame.impl().OnNcHitTest(frame.Screen(CPoint(150, 200)))) << "below the caption";
    EXPECT_EQ((LRESULT)HTSYSMENU, frame->SendMessage(WM_NCHITTEST, 0,
                                                     MAKELPARAM(frame.Screen(CPoint(rectCaption.left + 2, yMid)).x,
                                                                frame.Screen(CPoint(rectCaption.left + 2, yMid)).y)));
}

// A frame that lost both caption bits has no caption any more, though it was
// created with one: no caption rectangle, and the hit test leaves the top
// of the frame to the default handling.
TEST(OwnerDrawnFrame, AFrameWithoutCaptionBitsHasNoCaption) {
    OwnerDrawnLookScope look;
    CaptionFrame frame;
    const CRect rectCaption = frame.impl().GetCaptionRect();
    ASSERT_FALSE(rectCaption.IsRectEmpty());
    const CPoint ptCaption = frame.Screen(CPoint(150, rectCaption.CenterPoint().y));
    ASSERT_EQ((UINT)HTCAPTION, frame.impl().OnNcHitTest(ptCaption));
    frame->ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    ASSERT_EQ(0u, frame->GetStyle() & WS_CAPTION);
    ASSERT_TRUE(frame.impl().IsOwnerDrawCaption());
    EXPECT_TRUE(frame.impl().GetCaptionRect().IsRectEmpty());
    EXPECT_EQ(0u, frame.impl().OnNcHitTest(ptCaption));
}

TEST(OwnerDrawnFrame, AReleaseOverThePressedButtonPostsItsCommandElsewhereNothing) {
    OwnerDrawnLookScope look;
    CaptionFrame frame;
    PreCloseChild child;
    ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 5, 5), frame.operator->(), 77));
    const CRect rectCaption = frame.impl().GetCaptionRect();
    const int yMid = rectCaption.CenterPoint().y;
    auto press = [&](int xWindow) {
        frame.impl().OnNcMouseMove(HTCAPTION, frame.Screen(CPoint(xWindow, yMid)));
        frame.impl().OnLButtonDown(CPoint(0, 0));
    };
    auto releaseAt = [&](int xWindow) {
        frame.impl().OnNcMouseMove(HTCAPTION, frame.Screen(CPoint(xWindow, yMid)));
        frame.impl().OnLButtonUp(CPoint(0, 0));
    };
    frame.TakeSysCommands();

    press(rectCaption.right - 25);  // maximize
    EXPECT_TRUE(frame.impl().FindCaptionButton(26)->m_bPressed);
    releaseAt(rectCaption.right - 25);
    EXPECT_EQ((std::vector<UINT>{SC_MAXIMIZE}), frame.TakeSysCommands());
    EXPECT_FALSE(frame.impl().FindCaptionButton(26)->m_bPressed);

    press(rectCaption.right - 45);  // minimize
    releaseAt(rectCaption.right - 45);
    EXPECT_EQ((std::vector<UINT>{SC_MINIMIZE}), frame.TakeSysCommands());

    press(rectCaption.right - 25);
    releaseAt(rectCaption.right - 45);  // over another button
    EXPECT_TRUE(frame.TakeSysCommands().empty());
    EXPECT_EQ(0, frame.impl().m_nPressedCaptionButton);

    press(rectCaption.right - 5);  // close
    releaseAt(rectCaption.right - 5);
    EXPECT_EQ(1, child.m_nPreClose);
    EXPECT_EQ((std::vector<UINT>{SC_CLOSE}), frame.TakeSysCommands());
    child.DestroyWindow();
}

TEST(OwnerDrawnFrame, TheMaximizedAreaGivesUpTwoPixelsPerAutoHiddenTaskbarEdge) {
    OwnerDrawnLookScope look;
    CaptionFrame frame;
    const DWORD dwSavedEdges = g_QelGlobalData.dwTaskbarAutoHideEdges;
    const BOOL bSavedKnown = g_QelGlobalData.bTaskbarAutoHideKnown;
    g_QelGlobalData.bTaskbarAutoHideKnown = TRUE;
    CRect rectNone;
    g_QelGlobalData.dwTaskbarAutoHideEdges = 0;
    ASSERT_TRUE(frame.impl().GetMaximizedArea(rectNone));
    const struct {
        DWORD dwEdges;
        CRect inset;  // left, top, right, bottom given up
    } cases[] = {{8, CRect(0, 0, 0, 2)},
                 {4, CRect(0, 2, 0, 0)},
                 {2, CRect(0, 0, 2, 0)},
                 {1, CRect(2, 0, 0, 0)},
                 {9, CRect(2, 0, 0, 2)}};
    for (const auto& c : cases) {
        g_QelGlobalData.dwTaskbarAutoHideEdges = c.dwEdges;
        CRect rect;
        ASSERT_TRUE(frame.impl().GetMaximizedArea(rect));
        EXPECT_EQ(CRect(rectNone.left + c.inset.left, rectNone.top + c.inset.top, rectNone.right - c.inset.right,
                        rectNone.bottom - c.inset.bottom),
                  rect)
            << c.dwEdges;
    }
    MINMAXINFO mmi = {};
    g_QelGlobalData.dwTaskbarAutoHideEdges = 8;
    frame.impl().OnGetMinMaxInfo(&mmi);
    EXPECT_EQ(rectNone.Height() - 2, mmi.ptMaxSize.y);
    g_QelGlobalData.dwTaskbarAutoHideEdges = dwSavedEdges;
    g_QelGlobalData.bTaskbarAutoHideKnown = bSavedKnown;
}

TEST(OwnerDrawnFrame, LeavingOwnerDrawingGivesBackTheSystemFrame) {
    CQelPFrameWnd* pFrame = NULL;
    CRect rectWindow;
    {
        OwnerDrawnLookScope look;
        CaptionFrame frame;
        pFrame = frame.operator->();
        frame->GetWindowRect(&rectWindow);
        EXPECT_FALSE(frame->GetStyle() & WS_BORDER) << "the look paints the border";
        {
            RecordingLookScope plain;  // no owner drawing
            frame->SendMessage(QelM_CHANGEVISUALMANAGER);
            EXPECT_TRUE(frame->GetStyle() & WS_BORDER);
            EXPECT_TRUE(frame.Hits().empty());
            CRect rectAfter, rectClient;
            frame->GetWindowRect(&rectAfter);
            EXPECT_EQ(rectWindow, rectAfter) << "resized by a pixel and back";
            frame->GetClientRect(&rectClient);
            frame->ClientToScreen(&rectClient);
            CRect rectExpected = rectClient;
            ::AdjustWindowRectEx(&rectExpected, frame->GetStyle(), FALSE, frame->GetExStyle());
            EXPECT_EQ(rectAfter, rectExpected) << "the system's frame again";
        }
    }
}

TEST(OwnerDrawnFrame, LeavingOwnerDrawingResizesANormalFrameByAPixelAndBack) {
    OwnerDrawnLookScope look;
    CaptionRecordingFrame* pFrame = new CaptionRecordingFrame;
    CaptionFrame frame(WS_OVERLAPPEDWINDOW, pFrame);
    CRect rectWindow;
    frame->GetWindowRect(&rectWindow);
    RecordingLookScope plain;
    pFrame->m_sizes.clear();
    frame->SendMessage(QelM_CHANGEVISUALMANAGER);
    const std::vector<CSize> expected = {CSize(rectWindow.Width() + 1, rectWindow.Height() + 1), rectWindow.Size()};
    EXPECT_EQ(expected, pFrame->m_sizes);
    CRect rectAfter;
    frame->GetWindowRect(&rectAfter);
    EXPECT_EQ(rectWindow, rectAfter);
    // A second look without owner drawing gives the frame a new non-client
    // calculation as well.
    pFrame->m_sizes.clear();
    frame->SendMessage(QelM_CHANGEVISUALMANAGER);
    EXPECT_EQ(expected, pFrame->m_sizes);
    frame->GetWindowRect(&rectAfter);
    EXPECT_EQ(rectWindow, rectAfter);
}

TEST(OwnerDrawnFrame, LeavingOwnerDrawingSizesAMaximizedFrameToItsClientPlusCaption) {
    OwnerDrawnLookScope look;
    CaptionFrame frame;
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(frame->IsZoomed());
    CRect rectClientBefore, rectWindowBefore;
    frame->GetClientRect(&rectClientBefore);
    frame->ClientToScreen(&rectClientBefore);
    frame->GetWindowRect(&rectWindowBefore);
    // Maximized, the look's frame has no border: only the caption.
    EXPECT_EQ(rectWindowBefore.left, rectClientBefore.left);
    EXPECT_EQ(rectWindowBefore.right, rectClientBefore.right);
    EXPECT_EQ(rectWindowBefore.bottom, rectClientBefore.bottom);
    EXPECT_EQ(rectWindowBefore.top + ::GetSystemMetrics(SM_CYCAPTION), rectClientBefore.top);
    {
        RecordingLookScope plain;
        frame->SendMessage(QelM_CHANGEVISUALMANAGER);
        EXPECT_TRUE(frame->IsZoomed());
        EXPECT_TRUE(frame->GetStyle() & WS_BORDER);
        // The system's borders and one caption lie around the client the
        // look showed (the borders may leave the screen, as with any
        // maximized window); the client and the caption stay on it.
        CRect rectClient, rectWindow;
        frame->GetClientRect(&rectClient);
        frame->ClientToScreen(&rectClient);
        frame->GetWindowRect(&rectWindow);
        auto text = [](const CRect& r) {
            return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                   std::to_string(r.bottom);
        };
        CRect rectUnion;
        rectUnion.UnionRect(rectWindow, rectClientBefore);
        EXPECT_EQ(text(rectWindow), text(rectUnion)) << "the window holds the former client";
        rectUnion.UnionRect(rectClient, rectClientBefore);
        EXPECT_EQ(text(rectClientBefore), text(rectUnion)) << "the client stays inside it, below the caption";
        EXPECT_EQ(::GetSystemMetrics(SM_CYCAPTION) + (rectClient.left - rectWindow.left),
                  rectClient.top - rectWindow.top)
            << "one caption above the client";
    }
    frame->ShowWindow(SW_HIDE);
}

TEST(OwnerDrawnFrame, ARightClickOnTheCaptionTracksTheSystemMenuThereAndRunsTheChoice) {
    OwnerDrawnLookScope look;
    CaptionRecordingFrame* pFrame = new CaptionRecordingFrame;
    CaptionFrame frame(WS_OVERLAPPEDWINDOW, pFrame);
    const CRect rectCaption = frame.impl().GetCaptionRect();
    const int yMid = rectCaption.CenterPoint().y;
    auto rightUp = [&](CPoint ptWindow) {
        const CPoint pt = frame.Screen(ptWindow);
        MSG msg = {frame->GetSafeHwnd(), WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(pt.x, pt.y)};
        return frame->PreTranslateMessage(&msg);
    };
    {
        // On the caption: the menu opens at the click, the frame runs the command.
        TrackPopupMenuScope seam(SC_MINIMIZE);
        EXPECT_TRUE(rightUp(CPoint(150, yMid)));
        const TrackedMenu& t = LastTrackedMenu();
        ASSERT_EQ(1, t.nCalls);
        EXPECT_EQ(frame.Screen(CPoint(150, yMid)), t.pt);
        EXPECT_EQ(frame->GetSafeHwnd(), t.hwnd);
        EXPECT_TRUE(t.uFlags & TPM_RETURNCMD);
        EXPECT_EQ(0u, t.uMaximizeState) << "a normal frame can be maximized";
        EXPECT_NE(0u, t.uRestoreState) << "and not restored";
        EXPECT_EQ((std::vector<UINT>{SC_MINIMIZE}), pFrame->m_sysCommands);
    }
    {
        // On the icon too; nothing chosen, nothing run.
        TrackPopupMenuScope seam(0);
        pFrame->m_sysCommands.clear();
        EXPECT_TRUE(rightUp(CPoint(rectCaption.left + 2, yMid)));
        EXPECT_EQ(1, LastTrackedMenu().nCalls);
        EXPECT_TRUE(pFrame->m_sysCommands.empty());
        // Below the caption, and on the frame's own caption buttons (their
        // codes are not the system's), no menu opens and the click goes on.
        EXPECT_FALSE(rightUp(CPoint(150, 200)));
        EXPECT_FALSE(rightUp(CPoint(rectCaption.right - 5, yMid)));
        EXPECT_EQ(1, LastTrackedMenu().nCalls);
    }
    {
        // A maximized frame offers Restore, not Maximize.
        pFrame->m_bSwallowSysCommands = FALSE;
        frame->ShowWindow(SW_SHOWMAXIMIZED);
        ASSERT_TRUE(frame->IsZoomed());
        pFrame->m_bSwallowSysCommands = TRUE;
        TrackPopupMenuScope seam(SC_RESTORE);
        pFrame->m_sysCommands.clear();
        const CRect rectMax = frame.impl().GetCaptionRect();
        EXPECT_TRUE(rightUp(CPoint(rectMax.CenterPoint().x, rectMax.CenterPoint().y)));
        EXPECT_NE(0u, LastTrackedMenu().uMaximizeState);
        EXPECT_EQ(0u, LastTrackedMenu().uRestoreState);
        EXPECT_EQ((std::vector<UINT>{SC_RESTORE}), pFrame->m_sysCommands);
        pFrame->m_bSwallowSysCommands = FALSE;
        frame->ShowWindow(SW_HIDE);
    }
}

TEST(OwnerDrawnFrame, MinimizeHidesTheShadowsSideWindowsMoveAndSizeDoNot) {
    OwnerDrawnLookScope look;
    const BOOL bSaved = g_QelGlobalData.bUseShadowManager;
    g_QelGlobalData.bUseShadowManager = TRUE;
    {
        CaptionFrame frame;
        ASSERT_NE(nullptr, frame.impl().m_pShadowManager);
        frame->ShowWindow(SW_SHOWNOACTIVATE);
        frame.impl().m_pShadowManager->Show(TRUE);
        CWnd* pSide = frame.impl().m_pShadowManager->GetSideWindow(0);
        ASSERT_NE(nullptr, pSide);
        ASSERT_NE(nullptr, pSide->GetSafeHwnd()) << "the shadow has its side windows";
        ASSERT_TRUE(pSide->IsWindowVisible());
        frame.impl().OnSysCommand(SC_MOVE, 0);
        frame.impl().OnSysCommand(SC_SIZE, 0);
        EXPECT_TRUE(pSide->IsWindowVisible());
        frame.impl().OnSysCommand(SC_MINIMIZE | 2, 0);
        EXPECT_FALSE(pSide->IsWindowVisible());
        frame->ShowWindow(SW_HIDE);
    }
    g_QelGlobalData.bUseShadowManager = bSaved;
}

TEST(OwnerDrawnFrame, TheShadowOfAnOwnerDrawnCaptionIsSizedAsWithACaption) {
    OwnerDrawnLookScope look;
    CaptionFrame frame;
    CQelPShadowManager shadow(frame.operator->());
    DWORD dwStyle = frame->GetStyle();
    ASSERT_FALSE((dwStyle & WS_CAPTION) == WS_CAPTION) << "the look took the border off";
    EXPECT_EQ(g_QelGlobalUtils.GetSystemBorders(dwStyle | WS_CAPTION), shadow.GetShadowSize());
}

// The frame computes the client area of a maximized frame it paints itself;
// any other frame's area is left to the system once the caption is taken
// off and the borders are set to the look's three pixels.
TEST(OwnerDrawnFrame, OnlyAMaximizedFrameKeepsTheComputedClientArea) {
    OwnerDrawnLookScope look;
    CaptionFrame frame;
    frame->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    CRect rectWindow, rectClient;
    frame->GetWindowRect(&rectWindow);
    frame->GetClientRect(&rectClient);
    frame->ClientToScreen(&rectClient);
    const int nBorder = QelOwnerDrawnFrameBorder;
    EXPECT_EQ(CRect(rectWindow.left + nBorder, rectWindow.top + nBorder + ::GetSystemMetrics(SM_CYCAPTION),
                    rectWindow.right - nBorder, rectWindow.bottom - nBorder),
              rectClient);
    NCCALCSIZE_PARAMS params = {};
    params.rgrc[0] = CRect(0, 0, 400, 300);
    EXPECT_FALSE(frame.impl().OnNcCalcSize(FALSE, &params)) << "the system takes its borders off";
    // The proposed rectangle keeps more than the look's border: the system
    // takes the rest.
    const CRect rectProposed(params.rgrc[0]);
    EXPECT_EQ(rectProposed.left - 0, 0 - (rectProposed.right - 400));
    EXPECT_LE(rectProposed.left, nBorder);
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    params.rgrc[0] = CRect(0, 0, 400, 300);
    EXPECT_TRUE(frame.impl().OnNcCalcSize(FALSE, &params));
    EXPECT_EQ(CRect(0, ::GetSystemMetrics(SM_CYCAPTION), 400, 300), CRect(params.rgrc[0]));
    frame->ShowWindow(SW_HIDE);
}

// While the display record refreshes its metrics the frame paints no
// non-client area.
TEST(OwnerDrawnFrame, NoNonClientPaintWhileTheMetricsRefresh) {
    OwnerDrawnLookScope look;
    CaptionFrame frame;
    const int nBefore = look.look().Count(QelVMSlot_OnNcPaint);
    frame.impl().OnNcPaint();
    EXPECT_EQ(nBefore + 1, look.look().Count(QelVMSlot_OnNcPaint));
    const BOOL bSaved = g_QelGlobalData.bUpdatingMetrics;
    g_QelGlobalData.bUpdatingMetrics = TRUE;
    EXPECT_FALSE(frame.impl().OnNcPaint());
    EXPECT_EQ(nBefore + 1, look.look().Count(QelVMSlot_OnNcPaint));
    g_QelGlobalData.bUpdatingMetrics = bSaved;
}

// A hidden frame that is activated or deactivated has the look set its
// caption state back; a frame that is still loading, or a shown one, does not.
TEST(OwnerDrawnFrame, AHiddenFrameHasTheLookResetItsCaptionState) {
    OwnerDrawnLookScope look;
    CaptionFrame frame;
    ASSERT_FALSE(frame->IsWindowVisible());
    const int nBefore = look.look().Count(QelVMSlot_ResetNcActiveState);
    frame->SendMessage(WM_NCACTIVATE, TRUE, 0);
    EXPECT_EQ(nBefore + 1, look.look().Count(QelVMSlot_ResetNcActiveState));
    frame->SendMessage(WM_NCACTIVATE, FALSE, 0);
    EXPECT_EQ(nBefore + 2, look.look().Count(QelVMSlot_ResetNcActiveState));

    frame.impl().m_bLoadingFrame = TRUE;
    frame->SendMessage(WM_NCACTIVATE, TRUE, 0);
    frame.impl().m_bLoadingFrame = FALSE;
    EXPECT_EQ(nBefore + 2, look.look().Count(QelVMSlot_ResetNcActiveState)) << "loading";

    frame->ShowWindow(SW_SHOWNOACTIVATE);
    frame->SendMessage(WM_NCACTIVATE, FALSE, 0);
    EXPECT_EQ(nBefore + 2, look.look().Count(QelVMSlot_ResetNcActiveState)) << "shown";
    EXPECT_GT(look.look().Count(QelVMSlot_OnNcActivate), 0);
    frame->ShowWindow(SW_HIDE);
}

TEST(OwnerDrawnFrame, LeavingTheApplicationHidesTheAltUnderlinesUnlessTheSystemAlwaysShowsThem) {
    const struct {
        BOOL bSysCues;
        BOOL bActive;
        BOOL bExpectedShown;
    } cases[] = {
        {FALSE, FALSE, FALSE},  // deactivation: the underlines go
        {TRUE, FALSE, TRUE},    // the system always shows them
        {FALSE, TRUE, TRUE},    // activation leaves them
    };
    const BOOL bSavedShow = g_QelGlobalData.bShowKeyboardCues;
    const BOOL bSavedSys = g_QelGlobalData.bSysKeyboardCues;
    CaptionFrame frame;
    for (const auto& c : cases) {
        g_QelGlobalData.bSysKeyboardCues = c.bSysCues;
        g_QelGlobalData.bShowKeyboardCues = TRUE;
        frame.impl().OnActivateApp(c.bActive);
        EXPECT_EQ(c.bExpectedShown, g_QelGlobalData.bShowKeyboardCues)
            << "system cues " << c.bSysCues << ", active " << c.bActive;
    }
    g_QelGlobalData.bShowKeyboardCues = bSavedShow;
    g_QelGlobalData.bSysKeyboardCues = bSavedSys;
}
