// Floating frames: creation, borders, caption buttons and their places, the
// hit test, roll-up and pinning, maximize and restore, the archive part, the
// emptied frame, closing, floating bars and panes and docking them back, the
// hover waits of the dock manager, the drag outline and the caption menu
// button.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPCaptionButton.h"
#include "CQelPCaptionMenuButton.h"
#include "CQelPContextMenuManager.h"
#include "CQelPDockBar.h"
#include "CQelPDockManager.h"
#include "CQelPDragFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager2016.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "PaneFixture.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

// A pane that can roll up (control-bar style bit 0x10) or not be closed.
class FloatPane : public TestPane {
public:
    BOOL MakeFloating(CWnd* pParent, UINT nID, const CRect& rect, DWORD dwControlBarStyle) {
        if (!Create(L"Pane", pParent, rect, TRUE, nID, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0x20, dwControlBarStyle))
            return FALSE;
        SetEnabledAlignment(CBRS_ALIGN_ANY);
        return TRUE;
    }
    // As a saved state of a pane last in a maximized floating frame says.
    void MarkMaximized() { m_bMaximized = TRUE; }
    // While told, the status and target at the cursor are the told ones.
    int GetDockStatusAtCursor(int nSensitivity, CQelPBaseControlBar** ppTarget) override {
        if (!m_bTold) return TestPane::GetDockStatusAtCursor(nSensitivity, ppTarget);
        if (ppTarget != NULL) *ppTarget = m_pToldTarget;
        return m_nToldStatus;
    }
    // The mini frames that let the pane go, in order.
    void OnRemoveFromMiniFrame(CQelPMiniFrameWnd* pMiniFrame) override { m_removedFrom.push_back(pMiniFrame); }
    BOOL m_bTold = FALSE;
    int m_nToldStatus = 0;
    CQelPBaseControlBar* m_pToldTarget = NULL;
    std::vector<CQelPMiniFrameWnd*> m_removedFrom;
};

// A frame whose close is refused.
class StubbornMiniFrame : public CQelPMiniFrameWnd {
public:
    BOOL CanClose() override { return FALSE; }
};

// A library frame that keeps its floating frames open.
class KeepingFrame : public CQelPFrameWnd {
public:
    BOOL OnCloseMiniFrame(CQelPMiniFrameWnd* pMiniFrame) override {
        m_pAsked = pMiniFrame;
        return FALSE;
    }
    CQelPMiniFrameWnd* m_pAsked = NULL;
};

// Plays the user during a modal loop: moves the cursor, then posts the
// messages the loop should see (a posted WM_APP to this window starts it).
class LoopPlayer : public CWnd {
public:
    LoopPlayer() { CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 0, 0), NULL, 0); }
    ~LoopPlayer() override { DestroyWindow(); }
    void Play(CPoint ptCursor, HWND hwndTarget, std::vector<MSG> messages) {
        m_ptCursor = ptCursor;
        m_hwndTarget = hwndTarget;
        m_messages = std::move(messages);
        PostMessage(WM_APP);
    }
    CPoint m_ptCursor;
    HWND m_hwndTarget = NULL;
    std::vector<MSG> m_messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_APP) return CWnd::WindowProc(message, wParam, lParam);
        ::SetCursorPos(m_ptCursor.x, m_ptCursor.y);
        for (const MSG& msg : m_messages) {
            if (msg.message == WM_QUIT)
                ::PostQuitMessage(0);
            else
                ::PostMessageW(m_hwndTarget, msg.message, msg.wParam, msg.lParam);
        }
        return 0;
    }
};
MSG Msg(UINT message, WPARAM wParam = 0) {
    MSG msg = {};
    msg.message = message;
    msg.wParam = wParam;
    return msg;
}

// The options menu as TrackPopupMenu received it.
struct OptionsMenu {
    CPoint pt;
    CString strName;
    CString strItem;
    UINT nItemCmd;
    CString strSecond;   // the sub-menu's second item
    BOOL bSecondIsMenu;  // which opens a sub-menu of its own
};
std::vector<OptionsMenu> g_options;
BOOL WINAPI RecordOptions(HMENU hMenu, UINT, int x, int y, int, HWND, const RECT*) {
    OptionsMenu rec = {CPoint(x, y), CString(), CString(), 0, CString(), FALSE};
    WCHAR sz[128] = {};
    ::GetMenuStringW(hMenu, 0, sz, 127, MF_BYPOSITION);
    rec.strName = sz;
    if (HMENU hSub = ::GetSubMenu(hMenu, 0)) {
        sz[0] = 0;
        ::GetMenuStringW(hSub, 0, sz, 127, MF_BYPOSITION);
        rec.strItem = sz;
        rec.nItemCmd = ::GetMenuItemID(hSub, 0);
        sz[0] = 0;
        ::GetMenuStringW(hSub, 1, sz, 127, MF_BYPOSITION);
        rec.strSecond = sz;
        rec.bSecondIsMenu = ::GetSubMenu(hSub, 1) != NULL;
    }
    g_options.push_back(rec);
    return 0;
}

// The clock of the hover waits.
DWORD g_dwNow = 0;
DWORD FakeClock() { return g_dwNow; }

// Desktop outlines drawn while dragging.
struct DrawnRect {
    CRect rect;
    int nThickness;
    BOOL bHasLast;
    CRect rectLast;
};
std::vector<DrawnRect> g_drawn;
void RecordRect(LPCRECT lpRect, int nThickness, LPCRECT lpRectLast, int) {
    g_drawn.push_back({CRect(lpRect), nThickness, lpRectLast != NULL, lpRectLast ? CRect(lpRectLast) : CRect()});
}

// Menus tracked by the system's TrackPopupMenu.
struct MiniFrameTrackedMenu {
    CPoint pt;
    UINT uFlags;
    BOOL bPushedWhileTracking;
    CString strFirst;
};
std::vector<MiniFrameTrackedMenu> g_menus;
CQelPCaptionButton* g_pWatched = NULL;
UINT g_nAnswer = 0;
BOOL WINAPI RecordTrack(HMENU hMenu, UINT uFlags, int x, int y, int, HWND, const RECT*) {
    WCHAR sz[128] = {};
    ::GetMenuStringW(hMenu, 0, sz, 127, MF_BYPOSITION);
    g_menus.push_back({CPoint(x, y), uFlags, g_pWatched != NULL && g_pWatched->m_bPushed, CString(sz)});
    return (BOOL)g_nAnswer;
}

CRect g_rectMiniFrameWork(0, 0, 1024, 768);
CRect FixedMiniFrameWorkArea(const CRect&) { return g_rectMiniFrameWork; }

class MiniFrameTest : public ::testing::Test {
protected:
    MiniFrameTest() : frame(TRUE) {}
    void SetUp() override {
        frame.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
        CQelPDockManager::HoverClock = FakeClock;
        CQelPDragFrameImpl::DrawRectSink = RecordRect;
        CQelPCaptionMenuButton::s_pfnTrackPopupMenu = RecordTrack;
        g_drawn.clear();
        g_menus.clear();
        g_dwNow = 1000;
    }
    void TearDown() override {
        if (::GetCapture() != NULL) ::ReleaseCapture();
        CQelPMiniFrameWnd::WorkAreaProvider = saveWorkArea;
        CQelPCaptionMenuButton::s_pfnTrackPopupMenu = ::TrackPopupMenu;
        CQelPDragFrameImpl::DrawRectSink = NULL;
        g_pWatched = NULL;
    }
    // A new mini frame of the test frame (it deletes itself with its window).
    template <class T = CQelPMiniFrameWnd>
    T* NewFrame(const CRect& rect = CRect(100, 100, 300, 300)) {
        T* p = new T;
        EXPECT_TRUE(p->Create(L"", WS_POPUP, rect, frame.Frame()));
        return p;
    }
    FloatPane* NewPane(DWORD dwControlBarStyle = QelDefaultDockingPaneStyle,
                       const CRect& rect = CRect(0, 0, 200, 300)) {
        panes.push_back(std::make_unique<FloatPane>());
        FloatPane* p = panes.back().get();
        p->MakeFloating(frame.Frame(), 500 + (UINT)panes.size(), rect, dwControlBarStyle);
        return p;
    }
    // A pane floating in its own mini frame.
    CQelPMiniFrameWnd* FloatNewPane(FloatPane** ppPane, DWORD dwStyle = QelDefaultDockingPaneStyle) {
        FloatPane* p = NewPane(dwStyle);
        p->DockToFrameWindow(CBRS_ALIGN_LEFT);
        EXPECT_TRUE(p->FloatControlBar(CRect(200, 150, 400, 450), 0, true));
        if (ppPane != NULL) *ppPane = p;
        return p->GetParentMiniFrame(TRUE);
    }
    static CPoint ButtonCentre(CQelPMiniFrameWnd* p, UINT nHit) {
        CRect rectWindow;
        p->GetWindowRect(&rectWindow);
        CRect r = p->FindCaptionButton(nHit)->GetRect();
        r.OffsetRect(rectWindow.TopLeft());
        return r.CenterPoint();
    }
    static void Pump() {
        MSG msg;
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    }

    DockingFrame frame;
    std::vector<std::unique_ptr<FloatPane>> panes;
    CRect (*saveWorkArea)(const CRect&) = CQelPMiniFrameWnd::WorkAreaProvider;
};

// ---- Window ---------------------------------------------------------------------------------------------

TEST_F(MiniFrameTest, WindowClassStyleOwnerAndSelfDeletion) {
    CQelPMiniFrameWnd* p = NewFrame();
    WCHAR szClass[64] = {};
    ::GetClassNameW(p->GetSafeHwnd(), szClass, 63);
    EXPECT_EQ(0, wcsncmp(szClass, L"QelPMiniFrame", 13)) << szClass;
    EXPECT_EQ(WS_POPUP, p->GetStyle() & WS_POPUP);
    EXPECT_EQ(0x100u, p->GetStyle() & 0x100);
    EXPECT_EQ(frame.Frame(), p->GetOwnerFrame());
    EXPECT_NE(nullptr, frame.Manager().MiniFrames.Find(p));
    const int nBefore = CQelPMiniFrameWnd::GetMiniFrameCount();
    p->DestroyWindow();  // the object goes with it
    EXPECT_EQ(nBefore - 1, CQelPMiniFrameWnd::GetMiniFrameCount());
    EXPECT_TRUE(frame.Manager().MiniFrames.IsEmpty());
}

TEST_F(MiniFrameTest, RightToLeftComesFromTheParent) {
    frame.Frame()->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    CQelPMiniFrameWnd* p = NewFrame();
    EXPECT_TRUE(p->GetExStyle() & WS_EX_LAYOUTRTL);
    p->DestroyWindow();
    frame.Frame()->ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
}

TEST_F(MiniFrameTest, BordersAndMinimumTrackSize) {
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* pPaneFrame = FloatNewPane(&pPane);
    ASSERT_NE(nullptr, pPaneFrame);
    CRect rectBorder;
    pPaneFrame->CalcBorderSize(rectBorder);
    EXPECT_EQ(CRect(4, 4, 4, 4), rectBorder);
    CQelPMiniFrameWnd* pEmpty = NewFrame();  // a toolbar frame until a bar says otherwise
    pEmpty->CalcBorderSize(rectBorder);
    EXPECT_EQ(CRect(3, 3, 3, 3), rectBorder);
    MINMAXINFO mmi = {};
    CSize sizeNone(0, 0);
    pEmpty->RemoveAllButtons();
    pEmpty->CalcMinSize(sizeNone, &mmi);
    EXPECT_EQ(pEmpty->GetCaptionHeight() + 15, mmi.ptMinTrackSize.x);
    EXPECT_EQ(pEmpty->GetCaptionHeight() + 15, mmi.ptMinTrackSize.y);
    pEmpty->DestroyWindow();
}

// ---- Caption buttons ------------------------------------------------------------------------------------

TEST_F(MiniFrameTest, ButtonsStandOldestFirstFromTheRightFourPixelsApart) {
    frame.Manager().MaximizeFloatingFrames = TRUE;
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    ASSERT_NE(nullptr, p);
    p->SetCaptionButtons(QelMFB_CLOSE | QelMFB_MAXIMIZE | QelMFB_PIN);
    CQelPCaptionButton* pClose = p->FindCaptionButton(QelMFHT_CLOSE);
    CQelPCaptionButton* pMax = p->FindCaptionButton(QelMFHT_MAXIMIZE);
    CQelPCaptionButton* pPin = p->FindCaptionButton(QelMFHT_PIN);
    ASSERT_TRUE(pClose && pMax && pPin);
    CRect rectCaption;
    p->GetCaptionRect(rectCaption);
    const int w = pClose->GetSize().cx;
    EXPECT_EQ(rectCaption.right - w, pClose->m_ptOrg.x);
    EXPECT_EQ(pClose->m_ptOrg.x - 4 - w, pMax->m_ptOrg.x);
    EXPECT_EQ(pMax->m_ptOrg.x - 4 - w, pPin->m_ptOrg.x);
    frame.Manager().MaximizeFloatingFrames = FALSE;
}

// Every caption button of a mini frame is marked as a mini frame's.
TEST_F(MiniFrameTest, CaptionButtonsAreMarkedAsAMiniFramesButtons) {
    CQelPMiniFrameWnd* p = NewFrame();
    p->SetCaptionButtons(QelMFB_PIN | QelMFB_PIN2 | QelMFB_OPTIONS);
    for (UINT nHit : {(UINT)QelMFHT_PIN, (UINT)QelMFHT_PIN2, (UINT)QelMFHT_OPTIONS}) {
        CQelPCaptionButton* pButton = p->FindCaptionButton(nHit);
        ASSERT_NE(nullptr, pButton) << nHit;
        EXPECT_EQ(CQelPMiniFrameWnd::MiniFrameButtonMark, pButton->m_nExtra[0]) << nHit;
    }
    p->DestroyWindow();
}

// The caption's tooltip hears every non-client button of the mouse.
TEST_F(MiniFrameTest, TheCaptionTooltipHearsEveryNonClientButton) {
    CQelPMiniFrameWnd* p = NewFrame();
    p->SetCaptionButtons(QelMFB_PIN);
    ASSERT_NE(nullptr, p->GetToolTip());
    MessageRecorder tip(p->GetToolTip()->GetSafeHwnd());
    const UINT messages[] = {WM_NCLBUTTONDOWN, WM_NCLBUTTONUP,   WM_NCRBUTTONDOWN,
                             WM_NCRBUTTONUP,   WM_NCMBUTTONDOWN, WM_NCMBUTTONUP};
    for (UINT message : messages) {
        MSG msg = {p->GetSafeHwnd(), message, HTCAPTION, MAKELPARAM(150, 105)};
        static_cast<CWnd*>(p)->PreTranslateMessage(&msg);
    }
    EXPECT_EQ((int)(sizeof(messages) / sizeof(messages[0])), tip.Count(TTM_RELAYEVENT));
    p->DestroyWindow();
}

TEST_F(MiniFrameTest, MaximizeOnlyWithTheManagersOptionAndNeverForToolbars) {
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    p->SetCaptionButtons(QelMFB_CLOSE | QelMFB_MAXIMIZE);
    EXPECT_EQ(nullptr, p->FindCaptionButton(QelMFHT_MAXIMIZE));
    frame.Manager().MaximizeFloatingFrames = TRUE;
    p->SetCaptionButtons(QelMFB_CLOSE | QelMFB_MAXIMIZE);
    EXPECT_NE(nullptr, p->FindCaptionButton(QelMFHT_MAXIMIZE));
    CQelPMiniFrameWnd* pToolbarFrame = NewFrame();
    pToolbarFrame->SetCaptionButtons(QelMFB_PIN | QelMFB_MAXIMIZE);
    EXPECT_EQ(nullptr, pToolbarFrame->FindCaptionButton(QelMFHT_MAXIMIZE));
    EXPECT_NE(nullptr, pToolbarFrame->FindCaptionButton(QelMFHT_PIN));
    pToolbarFrame->DestroyWindow();
    frame.Manager().MaximizeFloatingFrames = FALSE;
}

TEST_F(MiniFrameTest, ButtonHitCodesByFlags) {
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    ASSERT_NE(nullptr, p);
    struct Case {
        DWORD dwFlag;
        UINT nHit;
    } cases[] = {{QelMFB_CLOSE, 20}, {QelMFB_PIN, 9}, {QelMFB_PIN2, 8}, {QelMFB_OPTIONS, 25}};
    for (const Case& c : cases) {
        p->SetCaptionButtons(c.dwFlag);
        EXPECT_NE(nullptr, p->FindCaptionButton(c.nHit)) << c.nHit;
        EXPECT_EQ(c.dwFlag, p->GetCaptionButtonFlags());
    }
    EXPECT_TRUE(p->FindCaptionButton(25)->IsKindOf(RUNTIME_CLASS(CQelPCaptionMenuButton)));
}

// The close button comes only with a hosted bar that can be closed; the
// flags are kept as given either way.
TEST_F(MiniFrameTest, TheCloseButtonComesOnlyWithAHostedBarThatCanBeClosed) {
    CQelPMiniFrameWnd* pEmpty = NewFrame();
    FloatPane* pClosable = NULL;
    CQelPMiniFrameWnd* pWithClosable = FloatNewPane(&pClosable);
    FloatPane* pFixed = NULL;
    CQelPMiniFrameWnd* pWithFixed = FloatNewPane(&pFixed, QelDefaultDockingPaneStyle & ~QelCBRS_CLOSE);
    ASSERT_TRUE(pWithClosable && pWithFixed);
    ASSERT_FALSE(pFixed->CanBeClosed());
    struct Case {
        const char* what;
        CQelPMiniFrameWnd* pFrame;
        bool bClose;
    } cases[] = {{"no hosted bar", pEmpty, false},
                 {"a bar that closes", pWithClosable, true},
                 {"a bar that does not close", pWithFixed, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.pFrame->SetCaptionButtons(QelMFB_CLOSE | QelMFB_PIN);
        EXPECT_EQ(c.bClose, c.pFrame->FindCaptionButton(QelMFHT_CLOSE) != nullptr);
        EXPECT_NE(nullptr, c.pFrame->FindCaptionButton(QelMFHT_PIN));
        EXPECT_EQ((DWORD)(QelMFB_CLOSE | QelMFB_PIN), c.pFrame->GetCaptionButtonFlags());
    }
    pEmpty->DestroyWindow();
}

TEST_F(MiniFrameTest, PaneFramesHitCornersToolbarFramesOnlyEdges) {
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    CRect r;
    p->GetWindowRect(&r);
    const int cx = ::GetSystemMetrics(SM_CXCURSOR) / 2, cy = ::GetSystemMetrics(SM_CYCURSOR) / 2;
    struct Case {
        CPoint pt;
        UINT nPane;
    } cases[] = {
        {CPoint(r.left + 1, r.top + 1), 13},     {CPoint(r.left + cx + 5, r.top + 1), 12},
        {CPoint(r.right - 2, r.top + 1), 14},    {CPoint(r.right - 2, r.top + cy + 20), 11},
        {CPoint(r.right - 2, r.bottom - 2), 17}, {CPoint(r.left + cx + 5, r.bottom - 2), 15},
        {CPoint(r.left + 1, r.bottom - 2), 16},  {CPoint(r.left + 1, r.top + cy + 20), 10},
        {CPoint(r.CenterPoint()), HTCLIENT},     {CPoint(r.right + 5, r.top), HTNOWHERE},
    };
    for (const Case& c : cases) EXPECT_EQ(c.nPane, p->HitTest(c.pt, FALSE)) << c.pt.x << "," << c.pt.y;
    EXPECT_EQ((UINT)HTCAPTION, p->HitTest(CPoint(r.left + 30, r.top + 4 + p->GetCaptionHeight() / 2), TRUE));

    CQelPMiniFrameWnd* pToolbarFrame = NewFrame(CRect(100, 100, 300, 200));
    pToolbarFrame->GetWindowRect(&r);
    EXPECT_EQ((UINT)HTTOP, pToolbarFrame->HitTest(CPoint(r.left + 1, r.top + 1), FALSE));
    EXPECT_EQ((UINT)HTBOTTOM, pToolbarFrame->HitTest(CPoint(r.left + 50, r.bottom - 1), FALSE));
    EXPECT_EQ((UINT)HTLEFT, pToolbarFrame->HitTest(CPoint(r.left + 1, r.top + 50), FALSE));
    EXPECT_EQ((UINT)HTRIGHT, pToolbarFrame->HitTest(CPoint(r.right - 1, r.top + 50), FALSE));
    pToolbarFrame->DestroyWindow();
}

TEST_F(MiniFrameTest, MirroredClickFindsTheButton) {
    frame.Frame()->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    CQelPMiniFrameWnd* p = NewFrame();
    p->SetCaptionButtons(QelMFB_PIN);
    CRect r;
    p->GetWindowRect(&r);
    const CPoint ptLogical = ButtonCentre(p, QelMFHT_PIN);
    const CPoint ptMirrored(r.right - (ptLogical.x - r.left), ptLogical.y);
    EXPECT_EQ(p->FindCaptionButton(QelMFHT_PIN), p->CaptionButtonFromPoint(ptMirrored));
    p->DestroyWindow();
    frame.Frame()->ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
}

TEST_F(MiniFrameTest, MaximizeTooltipTurnsIntoRestoreDown) {
    frame.Manager().MaximizeFloatingFrames = TRUE;
    CQelPMiniFrameWnd::WorkAreaProvider = FixedMiniFrameWorkArea;
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    p->SetCaptionButtons(QelMFB_MAXIMIZE);
    auto tip = [p]() {
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = p->GetToolTip()->GetSafeHwnd();
        info.hdr.idFrom = 1;
        info.hdr.code = TTN_GETDISPINFOW;
        p->SendMessage(WM_NOTIFY, 1, (LPARAM)&info);
        return CString(info.lpszText != NULL ? info.lpszText : L"");
    };
    EXPECT_EQ(CString(L"Maximize"), tip());
    CRect rectBefore;
    p->GetWindowRect(&rectBefore);
    p->Maximize();
    EXPECT_TRUE(p->IsMaximized());
    EXPECT_EQ(CString(L"Restore Down"), tip());
    CRect rect;
    p->GetWindowRect(&rect);
    EXPECT_EQ(g_rectMiniFrameWork, rect);
    p->Restore();
    p->GetWindowRect(&rect);
    EXPECT_EQ(rectBefore, rect);
    EXPECT_EQ(CString(L"Maximize"), tip());
    frame.Manager().MaximizeFloatingFrames = FALSE;
}

TEST_F(MiniFrameTest, CloseButtonTooltipIsTheLibraryString) {
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    ASSERT_NE(nullptr, p);
    p->SetCaptionButtons(QelMFB_CLOSE);
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = p->GetToolTip()->GetSafeHwnd();
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_GETDISPINFOW;
    p->SendMessage(WM_NOTIFY, 1, (LPARAM)&info);
    EXPECT_EQ(CString(L"关闭"), CString(info.lpszText));
}

// A caption button that brings its own tooltip text.
class OwnWordsButton : public CQelPCaptionButton {
public:
    explicit OwnWordsButton(UINT nHit) : CQelPCaptionButton(nHit) {}
    BOOL GetCustomToolTip(CString& strTip) const override {
        strTip = L"Own words";
        return TRUE;
    }
};

// A mini frame whose caption buttons a test may replace.
class ButtonsFrame : public CQelPMiniFrameWnd {
public:
    using CQelPMiniFrameWnd::m_lstCaptionButtons;
};

TEST_F(MiniFrameTest, AButtonsOwnTooltipStandsBeforeTheFramesText) {
    ButtonsFrame* p = NewFrame<ButtonsFrame>();
    p->SetCaptionButtons(QelMFB_PIN | QelMFB_OPTIONS);
    // Head first: the options button (newest) is tool 1, the pin tool 2.
    auto tip = [p](int nTool) {
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = p->GetToolTip()->GetSafeHwnd();
        info.hdr.idFrom = (UINT_PTR)nTool;
        info.hdr.code = TTN_GETDISPINFOW;
        p->SendMessage(WM_NOTIFY, nTool, (LPARAM)&info);
        return CString(info.lpszText != NULL ? info.lpszText : L"");
    };
    EXPECT_EQ(CString(L"工具栏选项"), tip(1));
    POSITION pos = p->m_lstCaptionButtons.GetHeadPosition();
    delete (CQelPCaptionButton*)p->m_lstCaptionButtons.GetAt(pos);
    p->m_lstCaptionButtons.SetAt(pos, new OwnWordsButton(QelMFHT_OPTIONS));
    EXPECT_EQ(CString(L"Own words"), tip(1));
    EXPECT_EQ(CString(L"自动隐藏"), tip(2));
    p->DestroyWindow();
}

// A pane accepts a floating frame as the frame says of it as a target: a
// docked pane takes the frame's pane, a pane floating alone takes nothing.
TEST_F(MiniFrameTest, APaneAcceptsAFloatingFrameAsTheFrameAnswersForIt) {
    FloatPane* pFloating = NULL;
    CQelPMiniFrameWnd* pFrame = FloatNewPane(&pFloating);
    ASSERT_NE(nullptr, pFrame);
    FloatPane* pDocked = NewPane();
    ASSERT_TRUE(pDocked->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    FloatPane* pAlone = NULL;
    CQelPMiniFrameWnd* pOther = FloatNewPane(&pAlone);
    ASSERT_NE(nullptr, pOther);
    EXPECT_TRUE(pDocked->CanAcceptMiniFrame(pFrame));
    EXPECT_EQ(pFrame->CanBeDockedToBar(pDocked), pDocked->CanAcceptMiniFrame(pFrame));
    EXPECT_FALSE(pAlone->CanAcceptMiniFrame(pFrame)) << "floating alone, it is not docked";
    EXPECT_FALSE(pDocked->CanAcceptMiniFrame(NULL));
}

// ---- Roll-up ---------------------------------------------------------------------------------------------

TEST_F(MiniFrameTest, RollUpKeepsTopLeftAndWidthAndPinnedNeverRolls) {
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane, QelDefaultDockingPaneStyle | 0x10);
    ASSERT_NE(nullptr, p);
    EXPECT_NE(nullptr, p->FindCaptionButton(QelMFHT_PIN));
    CRect rectBefore;
    p->GetWindowRect(&rectBefore);
    ::SetCursorPos(rectBefore.right + 50, rectBefore.bottom + 50);
    p->SetPinned(TRUE);
    p->SendMessage(WM_TIMER, CQelPMiniFrameWnd::RollUpTimerId);
    EXPECT_FALSE(p->IsRolledUp());
    p->SetPinned(FALSE);
    p->SendMessage(WM_TIMER, CQelPMiniFrameWnd::RollUpTimerId);
    ASSERT_TRUE(p->IsRolledUp());
    CRect rect;
    p->GetWindowRect(&rect);
    EXPECT_EQ(rectBefore.TopLeft(), rect.TopLeft());
    EXPECT_EQ(rectBefore.Width(), rect.Width());
    CRect rectClient;
    p->GetClientRect(&rectClient);
    EXPECT_EQ(0, rectClient.Height());

    // The archive holds the rolled-down height.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        p->Serialize(ar);
    }
    file.SeekToBegin();
    DWORD dwStyle = 0;
    int32_t l, t, r, b;
    {
        CArchive ar(&file, CArchive::load);
        ar >> dwStyle >> l >> t >> r >> b;
    }
    EXPECT_EQ(rectBefore, CRect(l, t, r, b));

    // Rolling down needs this frame under the cursor: it is put above every
    // other window of the test, so that nothing else can be there.
    ::SetWindowPos(p->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const CPoint ptCaption(rect.left + 10, rect.top + 5);
    ::SetCursorPos(ptCaption.x, ptCaption.y);
    ASSERT_EQ(p->GetSafeHwnd(), ::WindowFromPoint(ptCaption));
    p->SendMessage(WM_TIMER, CQelPMiniFrameWnd::RollUpTimerId);
    EXPECT_FALSE(p->IsRolledUp());
    p->GetWindowRect(&rect);
    EXPECT_EQ(rectBefore, rect);
}

// The cursor is over the frame when the frame itself is the window under it
// (its caption), not one of its children.
TEST_F(MiniFrameTest, TheCursorIsOverTheFrameOnlyOnTheFrameItself) {
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    ASSERT_NE(nullptr, p);
    // Above every other window of the session, whatever came before.
    ::SetWindowPos(p->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CRect rectWindow, rectBar;
    p->GetWindowRect(&rectWindow);
    pPane->GetWindowRect(&rectBar);
    ::SetCursorPos(rectBar.CenterPoint().x, rectBar.CenterPoint().y);
    const HWND hUnder = ::WindowFromPoint(rectBar.CenterPoint());
    WCHAR szClass[64] = {};
    ::GetClassNameW(hUnder, szClass, 63);
    ASSERT_TRUE(hUnder == pPane->GetSafeHwnd() || ::IsChild(pPane->GetSafeHwnd(), hUnder))
        << "under the cursor: " << CStringA(szClass).GetString();
    EXPECT_FALSE(p->IsCursorOverFrame());
    const CPoint ptCaption(rectBar.CenterPoint().x, (rectWindow.top + rectBar.top) / 2);
    ::SetCursorPos(ptCaption.x, ptCaption.y);
    ASSERT_EQ(p->GetSafeHwnd(), ::WindowFromPoint(ptCaption));
    EXPECT_TRUE(p->IsCursorOverFrame());
    ::SetCursorPos(rectWindow.right + 5, rectWindow.top);
    EXPECT_FALSE(p->IsCursorOverFrame());
    ::SetCursorPos(0, 0);
}

TEST_F(MiniFrameTest, PinButtonTogglesThePin) {
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane, QelCBRS_FLOAT | QelCBRS_RESIZE | 0x10);
    ASSERT_NE(nullptr, p);
    // A pane that cannot be closed but rolls up shows only the pin.
    EXPECT_EQ(nullptr, p->FindCaptionButton(QelMFHT_CLOSE));
    ASSERT_NE(nullptr, p->FindCaptionButton(QelMFHT_PIN));
    const CPoint pt = ButtonCentre(p, QelMFHT_PIN);
    ::SetCursorPos(pt.x, pt.y);
    p->TrackCaptionButtons(pt);
    CPoint ptClient = pt;
    p->ScreenToClient(&ptClient);
    p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptClient.x, ptClient.y));
    p->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptClient.x, ptClient.y));
    EXPECT_TRUE(p->IsPinned());
}

TEST_F(MiniFrameTest, MaximizedArchiveHoldsTheRectangleBeforeMaximizing) {
    frame.Manager().MaximizeFloatingFrames = TRUE;
    CQelPMiniFrameWnd::WorkAreaProvider = FixedMiniFrameWorkArea;
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    p->SetCaptionButtons(QelMFB_CLOSE | QelMFB_MAXIMIZE);
    CRect rectBefore;
    p->GetWindowRect(&rectBefore);
    p->Maximize();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        p->Serialize(ar);
    }
    file.SeekToBegin();
    DWORD dwStyle = 0, dwButtons = 0;
    int32_t l, t, r, b, nVisible, nBar, nPinned;
    {
        CArchive ar(&file, CArchive::load);
        ar >> dwStyle >> l >> t >> r >> b >> nVisible >> nBar >> dwButtons >> nPinned;
    }
    EXPECT_EQ(rectBefore, CRect(l, t, r, b));
    EXPECT_EQ((int32_t)pPane->GetDlgCtrlID(), nBar);
    EXPECT_EQ(QelMFB_CLOSE | QelMFB_MAXIMIZE, dwButtons);
    EXPECT_EQ(36u, (UINT)file.GetLength());
    frame.Manager().MaximizeFloatingFrames = FALSE;
}

TEST_F(MiniFrameTest, ALoadedFrameOffEveryWorkAreaEndsInsideTheNearest) {
    // The frame was saved on a monitor that is gone; the nearest work area
    // is far away from it.
    g_rectMiniFrameWork = CRect(0, 0, 800, 600);
    CQelPMiniFrameWnd::WorkAreaProvider = FixedMiniFrameWorkArea;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << (DWORD)(WS_POPUP | WS_VISIBLE) << (int32_t)3000 << (int32_t)2000 << (int32_t)3200 << (int32_t)2300
           << (int32_t)1 << (int32_t)0 << (DWORD)QelMFB_CLOSE << (int32_t)0;
    }
    file.SeekToBegin();
    CQelPMiniFrameWnd::m_pParentWndForLoading = frame.Frame();
    CQelPMiniFrameWnd* p = new CQelPMiniFrameWnd;
    {
        CArchive ar(&file, CArchive::load);
        p->Serialize(ar);
    }
    CQelPMiniFrameWnd::m_pParentWndForLoading = NULL;
    ASSERT_NE(nullptr, p->GetSafeHwnd());
    CRect rect, rectMeet;
    p->GetWindowRect(&rect);
    EXPECT_TRUE(rectMeet.IntersectRect(&rect, &g_rectMiniFrameWork)) << rect.left << "," << rect.top;
    EXPECT_EQ(CSize(200, 300), rect.Size());
    p->DestroyWindow();
    g_rectMiniFrameWork = CRect(0, 0, 1024, 768);
}

// ---- Emptied frames and closing -------------------------------------------------------------------------

TEST_F(MiniFrameTest, AnEmptiedFrameLivesUntilTheCheckThenGoesOrHides) {
    for (BOOL bNoDelayedDestroy : {FALSE, TRUE}) {
        FloatPane* pPane = NULL;
        CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
        ASSERT_NE(nullptr, p);
        HWND hwnd = p->GetSafeHwnd();
        pPane->SetParent(frame.Frame());
        p->RemoveControlBar(pPane, FALSE, bNoDelayedDestroy);
        EXPECT_TRUE(::IsWindow(hwnd));
        MSG msg;
        ASSERT_TRUE(::PeekMessageW(&msg, hwnd, QelPMSG_CHECKEMPTYMINIFRAME, QelPMSG_CHECKEMPTYMINIFRAME, PM_REMOVE));
        ::DispatchMessageW(&msg);
        if (bNoDelayedDestroy) {
            ASSERT_TRUE(::IsWindow(hwnd));
            EXPECT_FALSE(::IsWindowVisible(hwnd));
            ::DestroyWindow(hwnd);
        } else {
            EXPECT_FALSE(::IsWindow(hwnd));
        }
    }
}

TEST_F(MiniFrameTest, CloseHidesOnlyWhenTheFrameMayClose) {
    StubbornMiniFrame* p = NewFrame<StubbornMiniFrame>();
    p->ShowWindow(SW_SHOWNOACTIVATE);
    p->SendMessage(WM_CLOSE);
    EXPECT_TRUE(p->IsWindowVisible());
    CQelPMiniFrameWnd* q = NewFrame();
    q->ShowWindow(SW_SHOWNOACTIVATE);
    q->SendMessage(WM_CLOSE);
    EXPECT_FALSE(q->IsWindowVisible());
    p->DestroyWindow();
    q->DestroyWindow();
}

TEST_F(MiniFrameTest, TheOwnerFrameDecidesWhetherAFloatingFrameCloses) {
    KeepingFrame* pKeeping = new KeepingFrame;
    DockingFrame keeping(TRUE, pKeeping);
    CQelPMiniFrameWnd* p = new CQelPMiniFrameWnd;
    ASSERT_TRUE(p->Create(L"", WS_POPUP, CRect(100, 100, 300, 300), pKeeping));
    p->ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_FALSE(p->CanClose());
    EXPECT_EQ(p, pKeeping->m_pAsked);
    p->SendMessage(WM_CLOSE);
    EXPECT_TRUE(p->IsWindowVisible());
    // The test frame asks nothing: its floating frames close.
    CQelPMiniFrameWnd* q = NewFrame();
    EXPECT_TRUE(q->CanClose());
    p->DestroyWindow();
    q->DestroyWindow();
}

TEST_F(MiniFrameTest, AFrameWithoutAnOwnerNeverMovesAndAnOwnedOneDocksThroughItsMoves) {
    CQelPMiniFrameWnd* pLoose = new CQelPMiniFrameWnd;
    ASSERT_TRUE(pLoose->Create(L"", WS_POPUP, CRect(100, 100, 300, 300), NULL));
    EXPECT_FALSE(pLoose->CanMove());
    pLoose->DestroyWindow();

    // An immediate drag: the owner's answer moves the frame, and after the
    // pane wait over the frame's edge it docks the pane instead.
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    ASSERT_NE(nullptr, p);
    pPane->SetDockingMode(1);
    HWND hwnd = p->GetSafeHwnd();
    CRect rectFrame;
    p->GetWindowRect(&rectFrame);
    const CPoint ptPress(rectFrame.left + 30, rectFrame.top + 8);
    ::SetCursorPos(ptPress.x, ptPress.y);
    p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, -2));
    CRect rectClient = frame.Manager().InnerDockRect;
    frame.Frame()->ClientToScreen(&rectClient);
    const CPoint ptEdge(rectClient.left + 3, rectClient.CenterPoint().y);
    ::SetCursorPos(ptEdge.x, ptEdge.y);
    p->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    CRect rectMoved;
    p->GetWindowRect(&rectMoved);
    EXPECT_EQ(rectFrame.TopLeft() + (ptEdge - ptPress), rectMoved.TopLeft());
    EXPECT_EQ(pPane, p->GetControlBar());
    g_dwNow += 221;
    p->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    Pump();
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(nullptr, pPane->GetParentMiniFrame(TRUE));
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, pPane->GetCurrentAlignment());
}

TEST_F(MiniFrameTest, ShadowsOfPaneAndToolbarFrames) {
    const CQelPMiniFrameWnd::ShadowLook pane = CQelPMiniFrameWnd::GetShadowLook(FALSE);
    EXPECT_EQ(CSize(6, 6), pane.size);
    EXPECT_EQ(-1, pane.nMinTransparency);
    EXPECT_EQ(255, pane.nMaxTransparency);
    EXPECT_DOUBLE_EQ(0.65, pane.dblColorFactor);
    const CQelPMiniFrameWnd::ShadowLook toolbar = CQelPMiniFrameWnd::GetShadowLook(TRUE);
    EXPECT_EQ(CSize(4, 4), toolbar.size);
    EXPECT_EQ(75, toolbar.nMaxTransparency);
    EXPECT_DOUBLE_EQ(0.0, toolbar.dblColorFactor);
}

// ---- Floating and docking back ---------------------------------------------------------------------------

// A mini frame that lets a bar go tells the bar.
TEST_F(MiniFrameTest, ABarRemovedFromItsMiniFrameIsToldSo) {
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    ASSERT_NE(nullptr, p);
    ASSERT_TRUE(pPane->m_removedFrom.empty());
    p->RemoveControlBar(pPane, FALSE, FALSE);
    EXPECT_EQ(std::vector<CQelPMiniFrameWnd*>{p}, pPane->m_removedFrom);
    EXPECT_EQ(0, p->HasBar());
    pPane->SetParent(frame.Frame());
    Pump();
}

TEST_F(MiniFrameTest, FloatingAPaneMakesAFrameThatDocksBackOnDoubleClick) {
    FloatPane* pPane = NewPane();
    ASSERT_TRUE(pPane->DockToFrameWindow(CBRS_ALIGN_LEFT));
    EXPECT_TRUE(pPane->IsDocked());
    ASSERT_TRUE(pPane->FloatControlBar(CRect(200, 150, 400, 450), 0, true));
    CQelPMiniFrameWnd* p = pPane->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, p);
    EXPECT_FALSE(pPane->IsDocked());
    EXPECT_EQ(pPane, p->GetControlBar());
    EXPECT_EQ(pPane, CQelPMiniFrameWnd::FindFloatingBarById(pPane->GetDlgCtrlID()));
    EXPECT_EQ(CString(L"Pane"), p->GetCaptionText());
    HWND hwnd = p->GetSafeHwnd();
    p->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, -5));
    Pump();
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_TRUE(pPane->IsDocked());
    EXPECT_EQ(nullptr, pPane->GetParentMiniFrame(TRUE));
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, pPane->GetCurrentAlignment());
}

TEST_F(MiniFrameTest, DoubleClickFloatsADockedPaneAtItsRecentFloatingRectangle) {
    FloatPane* pPane = NewPane();
    ASSERT_TRUE(pPane->DockToFrameWindow(CBRS_ALIGN_LEFT));
    pPane->m_recentDockInfo.m_rectRecentFloatingRect = CRect(300, 200, 500, 420);
    pPane->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10));
    CQelPMiniFrameWnd* p = pPane->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, p);
    CRect rect;
    p->GetWindowRect(&rect);
    EXPECT_EQ(CRect(300, 200, 500, 420), rect);
}

TEST_F(MiniFrameTest, ACaptionPressWithinTheDragThresholdStaysDocked) {
    FloatPane* pPane = NewPane();
    pPane->SetDockingMode(1);
    ASSERT_TRUE(pPane->DockToFrameWindow(CBRS_ALIGN_LEFT));
    CRect rectWindow;
    pPane->GetWindowRect(&rectWindow);
    const CPoint ptPress(rectWindow.left + 30, rectWindow.top + 5);
    ::SetCursorPos(ptPress.x, ptPress.y);
    CPoint pt = ptPress;
    pPane->ScreenToClient(&pt);
    pPane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    const int cx = ::GetSystemMetrics(SM_CXDRAG);
    ::SetCursorPos(ptPress.x + cx, ptPress.y);
    pPane->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x + cx, pt.y));
    EXPECT_EQ(nullptr, pPane->GetParentMiniFrame(TRUE));
    // Further it floats at its window rectangle grown by the caption border + 1.
    ::SetCursorPos(ptPress.x + 40, ptPress.y + 40);
    pPane->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x + 40, pt.y + 40));
    CQelPMiniFrameWnd* p = pPane->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, p);
    CRect rectFrame;
    p->GetWindowRect(&rectFrame);
    EXPECT_EQ(CSize(rectWindow.Width() + 2, rectWindow.Height() + 2), rectFrame.Size());
    if (::GetCapture() != NULL) ::ReleaseCapture();
}

// ---- Hover waits of the dock manager ----------------------------------------------------------------------

// A target that is neither a dock bar nor a pane takes the frame without the
// hover wait; a pane target makes it wait.
TEST_F(MiniFrameTest, OnlyDockBarsAndPanesMakeAMovedFrameWait) {
    FloatPane* pOther = NewPane(QelDefaultDockingPaneStyle, CRect(0, 0, 200, 300));
    ASSERT_TRUE(pOther->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    CQelPSlider* pSlider = pOther->GetDefaultSlider();
    ASSERT_NE(nullptr, pSlider);
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    ASSERT_NE(nullptr, p);
    pPane->m_bTold = TRUE;
    pPane->m_nToldStatus = 0;
    pPane->m_pToldTarget = pOther;
    EXPECT_TRUE(frame.Manager().OnMoveMiniFrame(p));
    EXPECT_EQ(pOther, frame.Manager().LastDragTarget) << "a pane: the wait starts";
    pPane->m_pToldTarget = pSlider;
    frame.Manager().OnMoveMiniFrame(p);
    EXPECT_EQ(nullptr, frame.Manager().LastDragTarget) << "a slider: no wait";
    pPane->m_bTold = FALSE;
}

TEST_F(MiniFrameTest, AFrameDocksAfterThePaneWaitAndAnotherTargetRestartsIt) {
    FloatPane* pOther = NewPane(QelDefaultDockingPaneStyle, CRect(0, 0, 200, 300));
    ASSERT_TRUE(pOther->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    ASSERT_NE(nullptr, p);
    HWND hwnd = p->GetSafeHwnd();
    CRect rectClient = frame.Manager().InnerDockRect;
    frame.Frame()->ClientToScreen(&rectClient);
    // Near the left edge of the dock area: docking at a frame edge (status 2, no target).
    ::SetCursorPos(rectClient.left + 3, rectClient.CenterPoint().y);
    EXPECT_TRUE(frame.Manager().OnMoveMiniFrame(p));  // the wait starts
    g_dwNow += 219;
    EXPECT_TRUE(frame.Manager().OnMoveMiniFrame(p));
    // Over the inner edge of the other pane: another target restarts the wait.
    CRect rectOther;
    pOther->GetWindowRect(&rectOther);
    ::SetCursorPos(rectOther.left + 5, rectOther.CenterPoint().y);
    g_dwNow += 5;
    EXPECT_TRUE(frame.Manager().OnMoveMiniFrame(p));
    EXPECT_EQ(pOther, frame.Manager().LastDragTarget);
    g_dwNow += 219;
    EXPECT_TRUE(frame.Manager().OnMoveMiniFrame(p));
    ASSERT_TRUE(::IsWindow(hwnd));
    g_dwNow += 1;
    EXPECT_FALSE(frame.Manager().OnMoveMiniFrame(p));
    Pump();
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_TRUE(pPane->IsDocked());
    EXPECT_EQ(pOther->GetDefaultSlider(), pPane->GetDefaultSlider());
}

TEST_F(MiniFrameTest, AToolbarFrameOverADockBarDocksAfterTheDockBarWait) {
    FakeBar* pBar = frame.NewBar(120, 26);
    frame.Manager().AttachBarToDockSite(pBar, frame.DockBar(CBRS_ALIGN_TOP)->GetDockBarID(), NULL);
    ASSERT_TRUE(pBar->FloatControlBar(CRect(300, 300, 420, 360), 0, true));
    CQelPMiniFrameWnd* p = pBar->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, p);
    HWND hwnd = p->GetSafeHwnd();
    CRect rectDock;
    frame.DockBar(CBRS_ALIGN_TOP)->GetWindowRect(&rectDock);
    ::SetCursorPos(rectDock.left + 40, rectDock.top + 2);
    EXPECT_TRUE(frame.Manager().OnMoveMiniFrame(p));
    g_dwNow += 199;
    EXPECT_TRUE(frame.Manager().OnMoveMiniFrame(p));
    ASSERT_TRUE(::IsWindow(hwnd));
    g_dwNow += 1;
    EXPECT_FALSE(frame.Manager().OnMoveMiniFrame(p));
    Pump();
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(frame.DockBar(CBRS_ALIGN_TOP), pBar->GetParentDockBar());
}

// A toolbar frame dragged by the mouse onto a dock bar docks its bar there,
// and the bar goes on following the mouse along its row until the button
// comes up.
TEST_F(MiniFrameTest, AToolbarDockedByTheMouseKeepsFollowingItInItsRow) {
    FakeBar* pBar = frame.NewBar(120, 26);
    frame.Manager().AttachBarToDockSite(pBar, frame.DockBar(CBRS_ALIGN_TOP)->GetDockBarID(), NULL);
    ASSERT_TRUE(pBar->FloatControlBar(CRect(300, 300, 420, 360), 0, true));
    CQelPMiniFrameWnd* p = pBar->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, p);
    const HWND hwndFrame = p->GetSafeHwnd();
    // The press on the frame's caption starts its move.
    CRect rectFrame;
    p->GetWindowRect(&rectFrame);
    CPoint ptCursor(rectFrame.left + 10, rectFrame.top + 5);
    ::SetCursorPos(ptCursor.x, ptCursor.y);
    pBar->m_bWasFloatingBeforeMove = FALSE;
    p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ASSERT_EQ(hwndFrame, ::GetCapture());
    EXPECT_TRUE(pBar->m_bWasFloatingBeforeMove) << "the bar is marked as dragged in its frame";
    const auto move = [&](CPoint pt) {
        ptCursor = pt;
        ::SetCursorPos(pt.x, pt.y);
        const HWND hwnd = ::GetCapture();
        ASSERT_NE((HWND)NULL, hwnd);
        POINT ptClient = pt;
        ::ScreenToClient(hwnd, &ptClient);
        ::SendMessage(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptClient.x, ptClient.y));
    };
    CRect rectDock;
    frame.DockBar(CBRS_ALIGN_TOP)->GetWindowRect(&rectDock);
    move(CPoint(rectDock.left + 40, rectDock.top + 2));
    g_dwNow += 200;
    move(CPoint(rectDock.left + 41, rectDock.top + 2));
    ASSERT_EQ(frame.DockBar(CBRS_ALIGN_TOP), pBar->GetParentDockBar());
    EXPECT_EQ(pBar->GetSafeHwnd(), ::GetCapture()) << "the bar carries the drag on";
    EXPECT_TRUE(pBar->GetDragMode());
    const int nLeft = DockingFrame::InParent(pBar).left;
    move(ptCursor + CSize(30, 0));
    EXPECT_EQ(nLeft + 30, DockingFrame::InParent(pBar).left);
    POINT ptClient = ptCursor;
    pBar->ScreenToClient(&ptClient);
    pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptClient.x, ptClient.y));
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_FALSE(pBar->GetDragMode());
    Pump();
    EXPECT_FALSE(::IsWindow(hwndFrame));
    EXPECT_EQ(frame.DockBar(CBRS_ALIGN_TOP), pBar->GetParentDockBar());
}

// A frame whose size changes in place so that it leaves the work area is
// moved back onto it.
TEST_F(MiniFrameTest, AFrameSizedOffTheWorkAreaComesBack) {
    g_rectMiniFrameWork = CRect(100, 100, 700, 500);
    CQelPMiniFrameWnd::WorkAreaProvider = FixedMiniFrameWorkArea;
    CQelPMiniFrameWnd* p = NewFrame(CRect(300, 200, 500, 400));
    const int nKept = p->GetCaptionHeight() + 5;
    // A move keeps a caption's height on the work area: this one keeps more.
    p->SetWindowPos(NULL, 100 + nKept - 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rect;
    p->GetWindowRect(&rect);
    ASSERT_EQ(100 + nKept, rect.right);
    // Narrower in place by more than the part that was on the work area.
    p->SetWindowPos(NULL, 0, 0, 200 - nKept - 10, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    p->GetWindowRect(&rect);
    EXPECT_EQ(200 - nKept - 10, rect.Width());
    // Back onto the work area; the move itself keeps a caption's height there.
    EXPECT_EQ(100 + p->GetCaptionHeight(), rect.right);
    EXPECT_EQ(200, rect.top);
    p->DestroyWindow();
    g_rectMiniFrameWork = CRect(0, 0, 1024, 768);
}

// Ctrl held while a floating frame rests at a frame edge: it never docks,
// however long it waits, and no outline is offered; the same moves without
// Ctrl dock it. The key state comes through the Ctrl seam, since injected
// keys do not reach the key state of every desktop the tests run on.
namespace {
BOOL g_bMiniFrameCtrlDown = FALSE;
BOOL MiniFrameTestCtrlState() { return g_bMiniFrameCtrlDown; }
}  // namespace

// Holding Ctrl at the drop of a pane's drag docks nothing onto the pane under
// the cursor (the status stays as it was); without Ctrl the pane joins it.
TEST_F(MiniFrameTest, CtrlAtTheDropDocksNothingOntoAPane) {
    struct CtrlSeam {
        BOOL (*pfnWas)() = QelCtrlKeyState;
        CtrlSeam() { QelCtrlKeyState = MiniFrameTestCtrlState; }
        ~CtrlSeam() {
            QelCtrlKeyState = pfnWas;
            g_bMiniFrameCtrlDown = FALSE;
        }
    } seam;
    FloatPane* pTarget = NewPane();
    ASSERT_TRUE(pTarget->DockToFrameWindow(CBRS_ALIGN_LEFT));
    FloatPane* pPane = NewPane();
    ASSERT_TRUE(pPane->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    pPane->m_bTold = TRUE;
    pPane->m_nToldStatus = 3;  // join the target as a tab
    pPane->m_pToldTarget = pTarget;
    g_bMiniFrameCtrlDown = TRUE;
    int nStatus = 7;
    EXPECT_EQ(nullptr, pPane->FindDockTarget(&nStatus));
    EXPECT_EQ(7, nStatus);
    EXPECT_EQ(nullptr, pPane->GetParentTabbedBar());
    EXPECT_EQ(nullptr, pTarget->GetParentTabbedBar());
    g_bMiniFrameCtrlDown = FALSE;
    EXPECT_NE(nullptr, pPane->FindDockTarget(&nStatus));
    EXPECT_EQ(1, nStatus);
    ASSERT_NE(nullptr, pPane->GetParentTabbedBar());
    EXPECT_EQ(pTarget->GetParentTabbedBar(), pPane->GetParentTabbedBar());
}

// Esc during an outline drag started from a docked pane's caption cancels it
// (a posted WM_CANCELMODE): the capture goes and the pane stays docked.
TEST_F(MiniFrameTest, EscCancelsAnOutlineDragFromTheCaption) {
    FloatPane* pPane = NewPane();
    pPane->SetDockingMode(QelDockOutline);
    ASSERT_TRUE(pPane->DockToFrameWindow(CBRS_ALIGN_LEFT));
    CRect rectWindow;
    pPane->GetWindowRect(&rectWindow);
    const CPoint ptPress(rectWindow.left + 30, rectWindow.top + 5);
    ::SetCursorPos(ptPress.x, ptPress.y);
    CPoint pt = ptPress;
    pPane->ScreenToClient(&pt);
    pPane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ::SetCursorPos(ptPress.x + 40, ptPress.y + 40);
    pPane->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x + 40, pt.y + 40));
    ASSERT_EQ(pPane->GetSafeHwnd(), ::GetCapture());
    MSG msg = {pPane->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 1};
    EXPECT_TRUE(pPane->PreTranslateMessage(&msg));
    Pump();
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(nullptr, pPane->GetParentMiniFrame(TRUE));
    EXPECT_TRUE(pPane->IsDocked());
}

// A pane's drag rectangle is a one-pixel frame on the desktop that erases
// the last one.
TEST_F(MiniFrameTest, APanesDragFrameIsOnePixelErasingTheLast) {
    FloatPane* pPane = NewPane();
    const CRect rect(10, 20, 110, 220), rectLast(5, 15, 105, 215);
    pPane->DrawDragFrame(&rect, &rectLast);
    ASSERT_EQ(1u, g_drawn.size());
    EXPECT_EQ(rect, g_drawn[0].rect);
    EXPECT_EQ(1, g_drawn[0].nThickness);
    EXPECT_TRUE(g_drawn[0].bHasLast);
    EXPECT_EQ(rectLast, g_drawn[0].rectLast);
}

TEST_F(MiniFrameTest, CtrlKeepsAMovedFrameFloating) {
    struct CtrlSeam {
        BOOL (*pfnWas)() = QelCtrlKeyState;
        CtrlSeam() { QelCtrlKeyState = MiniFrameTestCtrlState; }
        ~CtrlSeam() {
            QelCtrlKeyState = pfnWas;
            g_bMiniFrameCtrlDown = FALSE;
        }
    } seam;
    const struct {
        const char* what;
        BOOL bCtrl;
        BOOL bDocks;
    } cases[] = {
        {"Ctrl held: stays floating", TRUE, FALSE},
        {"no Ctrl: docks at the edge", FALSE, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_bMiniFrameCtrlDown = c.bCtrl;
        FloatPane* pPane = NULL;
        CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
        ASSERT_NE(nullptr, p);
        HWND hwnd = p->GetSafeHwnd();
        CRect rectClient = frame.Manager().InnerDockRect;
        frame.Frame()->ClientToScreen(&rectClient);
        const CPoint ptEdge(rectClient.left + 3, rectClient.CenterPoint().y);
        ::SetCursorPos(ptEdge.x, ptEdge.y);
        CRect rect;
        BOOL bTab = FALSE;
        frame.Manager().FindDockTargetWhileDragging(p, ptEdge, rect, bTab, NULL);
        EXPECT_EQ(c.bCtrl, rect.IsRectEmpty()) << "the outline at the edge";
        BOOL bStillMoving = TRUE;
        for (int i = 0; i < 3 && bStillMoving; i++) {
            bStillMoving = frame.Manager().OnMoveMiniFrame(p);
            g_dwNow += 1000;
        }
        Pump();
        EXPECT_EQ(!c.bDocks, bStillMoving);
        EXPECT_EQ(!c.bDocks, ::IsWindow(hwnd));
        EXPECT_EQ(c.bDocks, pPane->IsDocked());
        EXPECT_EQ(!c.bDocks, pPane->GetParentMiniFrame(TRUE) != NULL);
    }
}

// ---- Drag outline ------------------------------------------------------------------------------------------

TEST_F(MiniFrameTest, OutlineWaitsForTheDragThresholdThenDrawsFloatingThickness) {
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    CQelPDragFrameImpl& drag = p->GetDragFrameImpl();
    drag.Init(p);
    CRect rectFrame;
    p->GetWindowRect(&rectFrame);
    const CPoint ptStart(rectFrame.left + 20, rectFrame.top + 8);
    drag.m_ptLast = ptStart;
    ::SetCursorPos(ptStart.x + 1, ptStart.y);
    drag.OnDragMove(FALSE);
    EXPECT_TRUE(g_drawn.empty());
    EXPECT_FALSE(drag.m_bDragStarted);
    drag.OnDragMove(TRUE);  // forced
    ASSERT_EQ(1u, g_drawn.size());
    EXPECT_TRUE(drag.m_bDragStarted);
    EXPECT_EQ(4, g_drawn[0].nThickness);
    EXPECT_FALSE(g_drawn[0].bHasLast);
    // Far from every edge: the next outline erases the last one.
    ::SetCursorPos(ptStart.x + 40, ptStart.y + 30);
    drag.OnDragMove(FALSE);
    ASSERT_EQ(2u, g_drawn.size());
    EXPECT_TRUE(g_drawn[1].bHasLast);
    EXPECT_EQ(g_drawn[0].rect, g_drawn[1].rectLast);
    drag.FinishDragFrame(TRUE);
    ASSERT_EQ(3u, g_drawn.size());
    EXPECT_EQ(g_drawn[1].rect, g_drawn[2].rect);  // drawn again: taken away
    drag.ResetState();
    EXPECT_EQ(CPoint(-1, -1), drag.m_ptLast);
    EXPECT_EQ(-1, drag.m_nInsertedTabID);
}

TEST_F(MiniFrameTest, TheFirstOutlineOfADockedBarHasItsRecentFloatingSize) {
    FloatPane* pPane = NewPane();
    ASSERT_TRUE(pPane->DockToFrameWindow(CBRS_ALIGN_LEFT));
    pPane->m_recentDockInfo.m_rectRecentFloatingRect = CRect(0, 0, 150, 90);
    CQelPDragFrameImpl drag;
    drag.Init(pPane);
    CRect rectPane;
    pPane->GetWindowRect(&rectPane);
    // The last point lies right of the pane, away from every edge strip.
    drag.m_ptLast = CPoint(rectPane.right + 100, rectPane.top + 100);
    ::SetCursorPos(drag.m_ptLast.x, drag.m_ptLast.y);
    drag.OnDragMove(TRUE);
    ASSERT_FALSE(g_drawn.empty());
    EXPECT_EQ(CSize(150, 90), g_drawn[0].rect.Size());
    drag.FinishDragFrame(TRUE);
}

// ---- Caption menu button -----------------------------------------------------------------------------------

TEST_F(MiniFrameTest, CaptionMenuOpensAtTheBottomRightAndIsPushedWhileTracking) {
    CQelPMiniFrameWnd* p = NewFrame();
    p->SetCaptionButtons(QelMFB_OPTIONS);
    CQelPCaptionMenuButton* pButton = DYNAMIC_DOWNCAST(CQelPCaptionMenuButton, p->FindCaptionButton(QelMFHT_OPTIONS));
    ASSERT_NE(nullptr, pButton);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 100, L"item");
    g_pWatched = pButton;
    g_nAnswer = 0;
    pButton->ShowMenu(menu.GetSafeHmenu(), p);
    ASSERT_EQ(1u, g_menus.size());
    CRect rectWindow;
    p->GetWindowRect(&rectWindow);
    EXPECT_EQ(rectWindow.TopLeft() + pButton->GetRect().BottomRight(), g_menus[0].pt);
    EXPECT_EQ((UINT)(TPM_RETURNCMD | TPM_NONOTIFY), g_menus[0].uFlags);
    EXPECT_TRUE(g_menus[0].bPushedWhileTracking);
    EXPECT_EQ(0u, pButton->m_nMenuResult);
    EXPECT_FALSE(pButton->m_bPushed);
    g_nAnswer = 100;
    pButton->ShowMenu(menu.GetSafeHmenu(), p);
    EXPECT_EQ(100u, pButton->m_nMenuResult);
    p->DestroyWindow();
}

// ---- Options menu and tear-off -------------------------------------------------------------------------------

class ToolbarFrameTest : public MiniFrameTest {
protected:
    void SetUp() override {
        MiniFrameTest::SetUp();
        CQelPCaptionMenuButton::s_pfnTrackPopupMenu = RecordOptions;
        g_options.clear();
    }
    // A toolbar floating in its own frame, torn off the test frame's menus.
    CQelPMiniFrameWnd* FloatingToolbar(CQelPToolBar** ppBar, LPCTSTR lpszName, BOOL bCustomize = TRUE) {
        CQelPToolBar* pBar = new CQelPToolBar;
        EXPECT_TRUE(pBar->Create(frame.Frame(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE900 + 40));
        pBar->SetWindowText(lpszName);
        pBar->InsertButton(CQelPToolbarButton(0x8001, -1, L"Cmd"));
        if (bCustomize) pBar->EnableCustomizeButton(TRUE, 0x8100, CString(L"Customize"));
        CQelPMiniFrameWnd* p = NewFrame(CRect(300, 300, 460, 360));
        pBar->SetParent(p);
        p->AddControlBar(pBar);
        p->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->m_Impl.AddTearOffToolbar(pBar);
        *ppBar = pBar;
        return p;
    }
    // An open popup menu of the test frame.
    CQelPPopupMenu* OpenMenu() {
        CQelPPopupMenu* pMenu = new CQelPPopupMenu;
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuW(hMenu, MF_STRING, 0x8002, L"Item");
        EXPECT_TRUE(pMenu->Create(frame.Frame(), 120, 120, hMenu, FALSE, TRUE));
        return pMenu;
    }
    static void DrainQuit() {
        MSG msg;
        while (::PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
    }
    LoopPlayer player;
};

// A floating toolbar's frame fills its border area with the theme face brush
// before the look draws the border.
TEST_F(ToolbarFrameTest, AFloatingToolbarsBorderIsFilledWithTheThemeFace) {
    CQelPToolBar* pBar = NULL;
    CQelPMiniFrameWnd* p = FloatingToolbar(&pBar, L"Standard");
    RecordingLookScope look;  // its border drawing draws nothing
    // The look is made (and the display record's brushes refreshed) first.
    ASSERT_NE(nullptr, CQelPVisualManager::GetInstance());
    LOGBRUSH saved = {};
    g_QelGlobalData.brThemeFace.GetLogBrush(&saved);
    const COLORREF clrFace = RGB(0, 90, 0);
    g_QelGlobalData.brThemeFace.DeleteObject();
    g_QelGlobalData.brThemeFace.CreateSolidBrush(clrFace);
    CRect rectWindow;
    p->GetWindowRect(&rectWindow);
    DibCanvas canvas(rectWindow.Width(), rectWindow.Height(), RGB(255, 0, 255));
    look.ClearLog();
    p->OnDrawBorder(&canvas.cdc());
    g_QelGlobalData.brThemeFace.DeleteObject();
    g_QelGlobalData.brThemeFace.CreateSolidBrush(saved.lbColor);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawFloatingToolbarBorder));
    EXPECT_EQ(0, canvas.CountOther(clrFace)) << "every pixel of the window in the theme face";
    frame.Frame()->m_Impl.RemoveTearOffToolbar(pBar);
    p->DestroyWindow();
    delete pBar;
}

// With the library's context menu manager the options menu is the library's
// popup menu, owned by the frame; its command goes to the toolbar's owner.
TEST_F(ToolbarFrameTest, TheOptionsMenuIsTheLibrarysPopupMenu) {
    class RecordingManager : public CQelPContextMenuManager {
    public:
        UINT TrackPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL) override {
            m_pt = CPoint(x, y);
            m_pOwner = pWndOwner;
            WCHAR sz[128] = {};
            ::GetMenuStringW(hMenu, 0, sz, 127, MF_BYPOSITION);
            m_strFirst = sz;
            m_bPushed = m_pWatched != NULL && m_pWatched->m_bPushed;
            m_nCalls++;
            return m_nAnswer;
        }
        CPoint m_pt;
        CWnd* m_pOwner = NULL;
        CString m_strFirst;
        BOOL m_bPushed = FALSE;
        CQelPCaptionButton* m_pWatched = NULL;
        int m_nCalls = 0;
        UINT m_nAnswer = 0x8100;
    };
    CQelPContextMenuManager* pSaved = g_pContextMenuManager;
    RecordingManager manager;
    g_pContextMenuManager = &manager;
    CQelPToolBar* pBar = NULL;
    CQelPMiniFrameWnd* p = FloatingToolbar(&pBar, L"Standard");
    p->SetCaptionButtons(QelMFB_CLOSE | QelMFB_OPTIONS);
    CQelPCaptionButton* pButton = p->FindCaptionButton(QelMFHT_OPTIONS);
    ASSERT_NE(nullptr, pButton);
    manager.m_pWatched = pButton;
    ASSERT_NE(nullptr, pBar->GetOwner());
    MessageRecorder owner(pBar->GetOwner()->GetSafeHwnd());
    EXPECT_EQ(0x8100u, p->OnPressButtons(QelMFHT_OPTIONS));
    g_pContextMenuManager = pSaved;
    EXPECT_EQ(1, manager.m_nCalls);
    EXPECT_TRUE(g_options.empty()) << "not the system's menu";
    EXPECT_EQ(p, manager.m_pOwner);
    EXPECT_EQ(CString(L"Standard"), manager.m_strFirst);
    CRect rectWindow;
    p->GetWindowRect(&rectWindow);
    const CRect rectButton = pButton->GetRect() + rectWindow.TopLeft();
    EXPECT_EQ(CPoint(rectButton.left - 2, rectButton.bottom - 9), manager.m_pt);
    EXPECT_TRUE(manager.m_bPushed) << "pushed while the menu is open";
    EXPECT_FALSE(pButton->m_bPushed);
    Pump();
    EXPECT_EQ(std::vector<WPARAM>{0x8100}, owner.WParamsOf(WM_COMMAND));
    frame.Frame()->m_Impl.RemoveTearOffToolbar(pBar);
    p->DestroyWindow();
    delete pBar;
}

TEST_F(ToolbarFrameTest, TheOptionsMenuNamesTheToolbarAndOffersAddOrRemoveButtons) {
    for (LPCTSTR lpszName : {L"  Standard ", L""}) {
        CQelPToolBar* pBar = NULL;
        CQelPMiniFrameWnd* p = FloatingToolbar(&pBar, lpszName);
        p->SetCaptionButtons(QelMFB_CLOSE | QelMFB_OPTIONS);
        CQelPCaptionButton* pButton = p->FindCaptionButton(QelMFHT_OPTIONS);
        ASSERT_NE(nullptr, pButton);
        g_options.clear();
        EXPECT_EQ(0u, p->OnPressButtons(QelMFHT_OPTIONS));
        ASSERT_EQ(1u, g_options.size());
        CRect rectWindow;
        p->GetWindowRect(&rectWindow);
        const CRect rectButton = pButton->GetRect() + rectWindow.TopLeft();
        EXPECT_EQ(CPoint(rectButton.left - 2, rectButton.bottom - 9), g_options[0].pt);
        EXPECT_EQ(CString(*lpszName != 0 ? L"Standard" : L"<无标题>"), g_options[0].strName);
        // The bar's customize command, then "添加或删除按钮" with the list of
        // the bar's buttons below it.
        EXPECT_EQ(CString(L"Customize"), g_options[0].strItem);
        EXPECT_EQ(0x8100u, g_options[0].nItemCmd);
        EXPECT_EQ(CString(L"添加或删除按钮(&A)"), g_options[0].strSecond);
        EXPECT_TRUE(g_options[0].bSecondIsMenu);
        EXPECT_FALSE(pButton->m_bPushed);
        // Other buttons open nothing.
        EXPECT_EQ(0u, p->OnPressButtons(QelMFHT_CLOSE));
        EXPECT_EQ(1u, g_options.size());
        frame.Frame()->m_Impl.RemoveTearOffToolbar(pBar);
        p->DestroyWindow();
        delete pBar;
    }
}

TEST_F(ToolbarFrameTest, SizingAToolbarFrameFollowsTheSizeTheToolbarTakesForTheLength) {
    CQelPToolBar* pBar = NULL;
    CQelPMiniFrameWnd* p = FloatingToolbar(&pBar, L"Sized", FALSE);
    for (UINT nCmd = 0x8002; nCmd < 0x8008; nCmd++) pBar->InsertButton(CQelPToolbarButton(nCmd, -1, L"Cmd"));
    p->SizeToContent();
    CRect rectWindow;
    p->GetWindowRect(&rectWindow);
    CRect rectBorder;
    p->CalcBorderSize(rectBorder);

    // The right edge dragged to half the width: the buttons wrap into more
    // rows, the left and top edges stay, and the width is what the toolbar
    // takes for that length, never more.
    CRect rect = rectWindow;
    rect.right = rectWindow.left + rectWindow.Width() / 2;
    p->SendMessage(WM_SIZING, WMSZ_RIGHT, (LPARAM)&rect);
    EXPECT_EQ(rectWindow.TopLeft(), rect.TopLeft());
    EXPECT_LE(rect.Width(), rectWindow.Width() / 2);
    EXPECT_GT(rect.Width(), rectBorder.left + rectBorder.right);
    EXPECT_GT(rect.Height(), rectWindow.Height());

    // The frame takes that rectangle (as the system's sizing loop does);
    // the left edge dragged back out to the old width unwraps the buttons:
    // the right edge stays and the old size comes back.
    p->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rectHalf;
    p->GetWindowRect(&rectHalf);
    rect = rectHalf;
    rect.left = rectHalf.right - rectWindow.Width();
    p->SendMessage(WM_SIZING, WMSZ_LEFT, (LPARAM)&rect);
    EXPECT_EQ(rectHalf.right, rect.right);
    EXPECT_EQ(rectHalf.top, rect.top);
    EXPECT_EQ(rectWindow.Size(), rect.Size());

    // A drag that keeps the dragged dimension changes nothing.
    p->GetWindowRect(&rectWindow);
    rect = rectWindow;
    rect.bottom += 40;
    p->SendMessage(WM_SIZING, WMSZ_RIGHT, (LPARAM)&rect);
    EXPECT_EQ(rectWindow.bottom + 40, rect.bottom);
    EXPECT_EQ(rectWindow.right, rect.right);

    frame.Frame()->m_Impl.RemoveTearOffToolbar(pBar);
    p->DestroyWindow();
    delete pBar;
}

TEST_F(ToolbarFrameTest, TheTearOffLoopFollowsTheCursorAndAcceptsOnButtonUp) {
    CQelPToolBar* pBar = NULL;
    CQelPMiniFrameWnd* p = FloatingToolbar(&pBar, L"Torn");
    CQelPPopupMenu* pMenu = OpenMenu();
    HWND hwndMenu = pMenu->GetSafeHwnd();
    CRect rectFrame;
    p->GetWindowRect(&rectFrame);
    // The loop puts the cursor mid-frame, 5 below the top; the user moves it
    // by (70, 40) and lets go.
    const CPoint ptStart(rectFrame.CenterPoint().x, rectFrame.top + 5);
    player.Play(ptStart + CSize(70, 40), pBar->GetSafeHwnd(), {Msg(WM_MOUSEMOVE), Msg(WM_LBUTTONUP)});
    EXPECT_TRUE(p->StartTearOff(pMenu));
    CRect rectAfter;
    p->GetWindowRect(&rectAfter);
    EXPECT_EQ(rectFrame.TopLeft() + CSize(70, 40), rectAfter.TopLeft());
    EXPECT_EQ(rectFrame.Size(), rectAfter.Size());
    EXPECT_NE(pBar->GetSafeHwnd(), ::GetCapture());
    EXPECT_FALSE(::IsWindow(hwndMenu));                     // the menu closed
    EXPECT_TRUE(::IsWindow(frame.Frame()->GetSafeHwnd()));  // its owner did not
    EXPECT_NE(nullptr, frame.Frame()->m_Impl.GetTearOffBars().Find(pBar));
    frame.Frame()->m_Impl.RemoveTearOffToolbar(pBar);
    p->DestroyWindow();
    delete pBar;
}

TEST_F(ToolbarFrameTest, TheTearOffLoopCancelsOnTheRightButtonEscOrAQuit) {
    const std::vector<std::vector<MSG>> cancels = {{Msg(WM_RBUTTONDOWN)}, {Msg(WM_KEYDOWN, VK_ESCAPE)}, {Msg(WM_QUIT)}};
    for (size_t i = 0; i < cancels.size(); i++) {
        CQelPToolBar* pBar = NULL;
        CQelPMiniFrameWnd* p = FloatingToolbar(&pBar, L"Torn");
        HWND hwndBar = pBar->GetSafeHwnd();
        CQelPPopupMenu* pMenu = OpenMenu();
        pMenu->ShowWindow(SW_SHOWNOACTIVATE);
        CRect rectFrame;
        p->GetWindowRect(&rectFrame);
        player.Play(CPoint(rectFrame.CenterPoint().x, rectFrame.top + 5), hwndBar, cancels[i]);
        EXPECT_FALSE(p->StartTearOff(pMenu)) << i;
        // The menu shows again; the bar left the frame's torn-off bars and went.
        EXPECT_TRUE(pMenu->IsWindowVisible()) << i;
        EXPECT_FALSE(::IsWindow(hwndBar)) << i;
        EXPECT_EQ(nullptr, frame.Frame()->m_Impl.GetTearOffBars().Find(pBar)) << i;
        MSG msg;
        // The quit goes on to the caller's loop.
        EXPECT_EQ(i == 2, ::PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE) << i;
        DrainQuit();
        pMenu->DestroyWindow();
        Pump();
        if (::IsWindow(p->GetSafeHwnd())) p->DestroyWindow();
    }
}

// ---- Bars at a point, loading, shadows, sizes ---------------------------------------------------------------

// A floating frame over a docked pane answers for the point first; with its
// bar excluded the docked pane under it is found.
TEST_F(MiniFrameTest, ABarAtAPointIsLookedForInTheFloatingFramesFirst) {
    FloatPane* pDocked = NewPane();
    ASSERT_TRUE(pDocked->DockToFrameWindow(CBRS_ALIGN_LEFT));
    FloatPane* pPane = NULL;
    CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
    ASSERT_NE(nullptr, p);
    frame.Frame()->RecalcLayout();
    CRect rectDocked;
    pDocked->GetWindowRect(&rectDocked);
    ::SetWindowPos(p->GetSafeHwnd(), HWND_TOP, rectDocked.left, rectDocked.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    CRect rectBar;
    pPane->GetWindowRect(&rectBar);
    const CPoint pt = rectBar.TopLeft() + CSize(5, 5);
    ASSERT_TRUE(rectDocked.PtInRect(pt));
    CQelPDockManager& manager = frame.Manager();
    EXPECT_EQ(pPane, manager.ControlBarAtPoint(pt, 0, TRUE));
    EXPECT_EQ(pPane, manager.ControlBarAtPoint(pt, 0, TRUE, RUNTIME_CLASS(CQelPDockingControlBar), TRUE));
    EXPECT_EQ(pDocked, manager.ControlBarAtPoint(pt, 0, TRUE, NULL, FALSE, pPane)) << "its own frame passed over";
    EXPECT_EQ(nullptr, manager.ControlBarAtPoint(pt, 0, TRUE, RUNTIME_CLASS(CQelPDockBar))) << "none of the class";
}

// The record of a floating frame as the docking layout keeps it.
std::vector<BYTE> MiniFrameRecord(const CRect& rect, int nBarId) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << (DWORD)(WS_POPUP | WS_VISIBLE) << (int32_t)rect.left << (int32_t)rect.top << (int32_t)rect.right
           << (int32_t)rect.bottom << (int32_t)1 << (int32_t)nBarId << (DWORD)QelMFB_CLOSE << (int32_t)0;
    }
    const ULONGLONG n = file.GetLength();
    std::vector<BYTE> bytes((size_t)n);
    BYTE* pData = file.Detach();
    memcpy(bytes.data(), pData, bytes.size());
    free(pData);
    return bytes;
}

// A floating frame loaded for a pane that now sits on a tab, or is pinned
// away, takes the pane out of its tabbed pane, or out of auto-hide, first.
TEST_F(MiniFrameTest, ALoadedFrameTakesItsBarOutOfATabOrAutoHide) {
    for (int nCase = 0; nCase < 2; nCase++) {
        SCOPED_TRACE(nCase == 0 ? "on a tab" : "auto-hidden");
        FloatPane* pFirst = NewPane();
        ASSERT_TRUE(pFirst->DockToFrameWindow(CBRS_ALIGN_LEFT));
        FloatPane* pPane = NewPane();
        CQelPDockingControlBar* pTabbed = NULL;
        if (nCase == 0) {
            pPane->AttachToTabWnd(pFirst, 0, TRUE, &pTabbed);
            ASSERT_NE(nullptr, pTabbed);
            ASSERT_EQ(pTabbed, pPane->GetParentTabbedBar());
        } else {
            frame.Manager().EnableAutoHidePanes(CBRS_ALIGN_ANY);
            ASSERT_TRUE(pPane->DockToFrameWindow(CBRS_ALIGN_RIGHT));
            ASSERT_NE(nullptr, pPane->SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, NULL, FALSE));
            ASSERT_TRUE(pPane->IsAutoHideMode());
        }
        // The pane's own saved state said it was shown.
        pPane->SetRecentVisibleState(TRUE);
        std::vector<BYTE> bytes = MiniFrameRecord(CRect(300, 200, 520, 480), pPane->GetDlgCtrlID());
        CMemFile file(bytes.data(), (UINT)bytes.size());
        CWnd* pSavedParent = CQelPMiniFrameWnd::m_pParentWndForLoading;
        CQelPMiniFrameWnd::m_pParentWndForLoading = frame.Frame();
        CQelPMiniFrameWnd* p = new CQelPMiniFrameWnd;
        {
            CArchive ar(&file, CArchive::load);
            p->Serialize(ar);
        }
        CQelPMiniFrameWnd::m_pParentWndForLoading = pSavedParent;
        p->ApplyLoadedState(&frame.Manager());
        Pump();
        ASSERT_TRUE(::IsWindow(p->GetSafeHwnd()));
        EXPECT_EQ(pPane, p->GetControlBar());
        EXPECT_EQ(p, pPane->GetParentMiniFrame(TRUE));
        EXPECT_EQ(nullptr, pPane->GetParentTabbedBar());
        EXPECT_FALSE(pPane->IsAutoHideMode());
        EXPECT_TRUE(pPane->IsWindowVisible());
        if (nCase == 0) EXPECT_EQ(pFirst->GetParentTabbedBar(), pTabbed) << "the other tab stays";
        p->DestroyWindow();
        Pump();
    }
}

// The tabs of a floating tabbed pane are known by their ids, and count
// among the floating bars when tabbed content is asked for.
TEST_F(MiniFrameTest, TheTabsOfAFloatingTabbedPaneAreKnownByTheirIds) {
    FloatPane* pFirst = NewPane();
    ASSERT_TRUE(pFirst->DockToFrameWindow(CBRS_ALIGN_LEFT));
    FloatPane* pSecond = NewPane();
    CQelPDockingControlBar* pTabbed = NULL;
    pSecond->AttachToTabWnd(pFirst, 0, TRUE, &pTabbed);
    ASSERT_NE(nullptr, pTabbed);
    ASSERT_TRUE(pTabbed->FloatControlBar(CRect(300, 200, 560, 480), 0, true));
    ASSERT_NE(nullptr, pTabbed->GetParentMiniFrame(TRUE));
    EXPECT_EQ(pFirst, CQelPMiniFrameWnd::FindFloatingBarById(pFirst->GetDlgCtrlID()));
    EXPECT_EQ(pSecond, CQelPMiniFrameWnd::FindFloatingBarById(pSecond->GetDlgCtrlID()));
    EXPECT_EQ(pSecond, frame.Manager().FindBarById(pSecond->GetDlgCtrlID(), TRUE));
    CObList lstBars;
    CQelPMiniFrameWnd::GetFloatingBars(lstBars, RUNTIME_CLASS(CQelPDockingControlBar), TRUE);
    EXPECT_NE(nullptr, lstBars.Find(pFirst));
    EXPECT_NE(nullptr, lstBars.Find(pSecond));
    // A tabbed pane without an id stays the frame's bar while it holds tabs.
    CQelPMiniFrameWnd* pMini = pTabbed->GetParentMiniFrame(TRUE);
    const int nId = pTabbed->GetDlgCtrlID();
    pTabbed->SetDlgCtrlID(-1);
    pMini->RemoveNonValidBars();
    EXPECT_EQ(pTabbed, pMini->GetControlBar());
    pTabbed->SetDlgCtrlID(nId);
    pTabbed->GetParentMiniFrame(TRUE)->DestroyWindow();
    Pump();
    EXPECT_EQ(nullptr, CQelPMiniFrameWnd::FindFloatingBarById(pSecond->GetDlgCtrlID()));
}

// Esc in a tab of a floating tabbed pane whose frame is moving (the frame
// holds the capture) cancels the move; without a move the key goes on.
TEST_F(MiniFrameTest, EscInATabCancelsTheMoveOfItsFloatingFrame) {
    FloatPane* pFirst = NewPane();
    ASSERT_TRUE(pFirst->DockToFrameWindow(CBRS_ALIGN_LEFT));
    FloatPane* pSecond = NewPane();
    CQelPDockingControlBar* pTabbed = NULL;
    pSecond->AttachToTabWnd(pFirst, 0, TRUE, &pTabbed);
    ASSERT_NE(nullptr, pTabbed);
    ASSERT_TRUE(pTabbed->FloatControlBar(CRect(300, 200, 560, 480), 0, true));
    CQelPMiniFrameWnd* pMini = pTabbed->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pMini);
    ASSERT_EQ((CWnd*)pTabbed, (CWnd*)pSecond->GetParentTabbedBar());
    Pump();
    MSG msg = {pSecond->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 1};
    EXPECT_FALSE(pSecond->PreTranslateMessage(&msg)) << "the frame is not moving";
    MSG posted;
    EXPECT_FALSE(::PeekMessageW(&posted, pMini->GetSafeHwnd(), WM_CANCELMODE, WM_CANCELMODE, PM_REMOVE));
    pMini->SetCapture();
    EXPECT_TRUE(pSecond->PreTranslateMessage(&msg));
    ::ReleaseCapture();
    EXPECT_TRUE(::PeekMessageW(&posted, pMini->GetSafeHwnd(), WM_CANCELMODE, WM_CANCELMODE, PM_REMOVE));
    pMini->DestroyWindow();
    Pump();
}

// A look decides whether floating frames get drop shadows.
class NoFrameShadowLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(NoFrameShadowLook)
public:
    BOOL UsesFrameShadows() override { return FALSE; }
};
IMPLEMENT_DYNCREATE(NoFrameShadowLook, RecordingVisualManager)
class FrameShadowLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(FrameShadowLook)
public:
    BOOL UsesFrameShadows() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(FrameShadowLook, RecordingVisualManager)

TEST_F(MiniFrameTest, AFloatingFrameHasAShadowOnlyWhenTheLookWantsOne) {
    const struct {
        CRuntimeClass* pLook;
        BOOL bShadow;
    } cases[] = {{RUNTIME_CLASS(FrameShadowLook), TRUE}, {RUNTIME_CLASS(NoFrameShadowLook), FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pLook->m_lpszClassName);
        RecordingLookScope look(c.pLook);
        CQelPMiniFrameWnd* p = NewFrame();
        p->ShowWindow(SW_SHOWNOACTIVATE);
        EXPECT_EQ(c.bShadow, p->GetShadow() != NULL);
        p->DestroyWindow();
    }
}

// A look that keeps what a floating frame's caption text was drawn with.
class CaptionTextLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(CaptionTextLook)
public:
    BOOL IsMiniFrameCaptionBold(CQelPMiniFrameWnd*) override { return s_bBold; }
    BOOL IsMiniFrameCaptionUpperCase() override { return s_bUpperCase; }
    int DrawMiniFrameCaptionText(CDC* pDC, CQelPMiniFrameWnd* pFrame, const CString& strText, CRect) override {
        s_pFrame = pFrame;
        s_strText = strText;
        s_hFont = (HFONT)::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT);
        return 0;
    }
    static BOOL s_bBold, s_bUpperCase;
    static CQelPMiniFrameWnd* s_pFrame;
    static CString s_strText;
    static HFONT s_hFont;
};
IMPLEMENT_DYNCREATE(CaptionTextLook, RecordingVisualManager)
BOOL CaptionTextLook::s_bBold = FALSE;
BOOL CaptionTextLook::s_bUpperCase = FALSE;
CQelPMiniFrameWnd* CaptionTextLook::s_pFrame = NULL;
CString CaptionTextLook::s_strText;
HFONT CaptionTextLook::s_hFont = NULL;

// The look draws the caption text: in the large font when it uses flat
// captions, else bold when it asks for bold, else regular; in upper case
// when it asks for that.
TEST_F(MiniFrameTest, TheLookDrawsTheCaptionTextInItsFontAndCase) {
    const struct {
        BOOL bFlat, bBold, bUpper;
        CFont* pFont;
        const wchar_t* text;
    } cases[] = {{FALSE, TRUE, FALSE, &g_QelGlobalData.fontBold, L"Pane"},
                 {FALSE, FALSE, TRUE, &g_QelGlobalData.fontRegular, L"PANE"},
                 {TRUE, TRUE, FALSE, &g_QelGlobalData.fontLarge, L"Pane"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bFlat << c.bBold << c.bUpper);
        RecordingLookScope look(RUNTIME_CLASS(CaptionTextLook));
        RecordingVisualManager::SetAnswer<BOOL>(QelVMSlot_UsesOwnCaptionHeight, c.bFlat);
        CaptionTextLook::s_bBold = c.bBold;
        CaptionTextLook::s_bUpperCase = c.bUpper;
        CaptionTextLook::s_pFrame = NULL;
        CaptionTextLook::s_hFont = NULL;
        CaptionTextLook::s_strText.Empty();
        FloatPane* pPane = NULL;
        CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
        ASSERT_NE(nullptr, p);
        p->SendMessage(WM_NCPAINT, 1);
        EXPECT_EQ(p, CaptionTextLook::s_pFrame);
        EXPECT_EQ(CString(c.text), CaptionTextLook::s_strText);
        EXPECT_EQ((HFONT)c.pFont->GetSafeHandle(), CaptionTextLook::s_hFont);
        p->DestroyWindow();
    }
    // The base look: bold, as written; the 2016 look: not bold.
    CQelPVisualManager base(TRUE);
    EXPECT_TRUE(base.IsMiniFrameCaptionBold(NULL));
    EXPECT_FALSE(base.IsMiniFrameCaptionUpperCase());
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
    EXPECT_FALSE(CQelPVisualManager::GetInstance()->IsMiniFrameCaptionBold(NULL));
    EXPECT_FALSE(CQelPVisualManager::GetInstance()->IsMiniFrameCaptionUpperCase());
}

// While the minimum-size option is on, a floating frame grows to its pane's
// minimum size; while it is off the pane takes the client area as it is.
TEST_F(MiniFrameTest, AFrameGrowsToItsPanesMinimumSizeOnlyWhileAskedTo) {
    for (BOOL bRespect : {FALSE, TRUE}) {
        SCOPED_TRACE(bRespect ? "respecting" : "not respecting");
        FloatPane* pPane = NULL;
        CQelPMiniFrameWnd* p = FloatNewPane(&pPane);
        ASSERT_NE(nullptr, p);
        CRect rectClient;
        p->GetClientRect(&rectClient);
        pPane->SetMinSize(CSize(rectClient.Width() + 60, rectClient.Height() + 40));
        const BOOL bWas = CQelPControlBar::RespectMinSize;
        CQelPControlBar::RespectMinSize = bRespect;
        p->AdjustLayout();
        CQelPControlBar::RespectMinSize = bWas;
        CRect rectAfter, rectPane;
        p->GetClientRect(&rectAfter);
        pPane->GetWindowRect(&rectPane);
        const CSize sizeExpected = bRespect ? rectClient.Size() + CSize(60, 40) : rectClient.Size();
        EXPECT_EQ(sizeExpected, rectAfter.Size());
        EXPECT_EQ(sizeExpected, rectPane.Size());
        p->DestroyWindow();
        Pump();
    }
}

// ---- Multi-pane frames ---------------------------------------------------------------------------------------

class MultiFrameTest : public MiniFrameTest {
protected:
    // A pane that may share a floating frame, floating alone in a multi-pane frame at rect.
    CQelPMultiMiniFrameWnd* FloatMulti(FloatPane** ppPane, const CRect& rect) {
        panes.push_back(std::make_unique<FloatPane>());
        FloatPane* p = panes.back().get();
        p->Create(L"Multi", frame.Frame(), CRect(0, 0, 200, 300), TRUE, 600 + (UINT)panes.size(),
                  WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_FLOAT_MULTI);
        p->SetEnabledAlignment(CBRS_ALIGN_ANY);
        p->DockToFrameWindow(CBRS_ALIGN_LEFT);
        p->FloatControlBar(rect, 0, true);
        *ppPane = p;
        return DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, p->GetParentMiniFrame(TRUE));
    }
    // Puts the cursor on the inner right edge strip of a pane.
    static void CursorAtRightEdge(CWnd* pPane) {
        CRect rect;
        pPane->GetWindowRect(&rect);
        ::SetCursorPos(rect.right - 4, rect.CenterPoint().y);
    }
};

TEST_F(MultiFrameTest, TwoVisiblePanesShowBothCaptionsAndTheAppNameOneShowsItsTitle) {
    FloatPane *a = NULL, *b = NULL;
    CQelPMultiMiniFrameWnd* p = FloatMulti(&a, CRect(300, 200, 600, 500));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, a->GetCaptionHeight());  // alone: the frame's caption is the pane's
    EXPECT_EQ(CString(L"Multi"), p->GetCaptionText());
    CQelPMultiMiniFrameWnd* q = FloatMulti(&b, CRect(100, 100, 250, 300));
    ASSERT_NE(nullptr, q);
    b->SetWindowText(L"Second");
    CursorAtRightEdge(a);
    EXPECT_FALSE(p->DockBarAtCursor(b));
    Pump();
    EXPECT_EQ(2, p->HasBar());
    EXPECT_EQ(p, b->GetParentMiniFrame(TRUE));
    EXPECT_GT(a->GetCaptionHeight(), 0);
    EXPECT_GT(b->GetCaptionHeight(), 0);
    CWinApp* pApp = AfxGetApp();
    EXPECT_EQ(CString(pApp != NULL ? pApp->m_pszAppName : L""), p->GetCaptionText());
    p->ShowControlBar(b, FALSE);
    b->ShowWindow(SW_HIDE);
    p->ShowControlBar(b, FALSE);
    EXPECT_EQ(CString(L"Multi"), p->GetCaptionText());
    EXPECT_EQ(0, a->GetCaptionHeight());
}

// The pane that takes the focus is the one its frame of several panes gives
// the focus back to.
// The command update reaches the panes of a frame of several panes with
// lParam 0, whatever the frame was sent.
TEST_F(MultiFrameTest, TheCommandUpdateReachesThePanesWithLParamZero) {
    // The descendants hear it through their objects, not their window
    // procedures: the pane records what its object is given.
    class UpdateRecordingPane : public FloatPane {
    public:
        std::vector<LPARAM> m_lParams;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_IDLEUPDATECMDUI) m_lParams.push_back(lParam);
            return FloatPane::WindowProc(message, wParam, lParam);
        }
    };
    UpdateRecordingPane pane;
    ASSERT_TRUE(pane.Create(L"Multi", frame.Frame(), CRect(0, 0, 200, 300), TRUE, 690,
                            WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_FLOAT_MULTI));
    pane.SetEnabledAlignment(CBRS_ALIGN_ANY);
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    ASSERT_TRUE(pane.FloatControlBar(CRect(300, 200, 600, 500), 0, true));
    CQelPMultiMiniFrameWnd* p = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pane.GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, p);
    pane.m_lParams.clear();
    p->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 77);
    ASSERT_EQ(1u, pane.m_lParams.size());
    EXPECT_EQ(0, pane.m_lParams[0]);
    pane.DestroyWindow();
}

// A frame whose panes are all hidden hides and ends its drag.
TEST_F(MultiFrameTest, AFrameOfHiddenPanesHidesAndEndsItsDrag) {
    FloatPane* a = NULL;
    CQelPMultiMiniFrameWnd* p = FloatMulti(&a, CRect(300, 200, 600, 500));
    ASSERT_NE(nullptr, p);
    CRect rectFrame;
    p->GetWindowRect(&rectFrame);
    ::SetCursorPos(rectFrame.left + 20, rectFrame.top + 5);
    p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ASSERT_TRUE(p->IsDragging());
    a->ShowWindow(SW_HIDE);
    p->SendMessage(QelPMSG_CHECKEMPTYMINIFRAME);
    EXPECT_TRUE(::IsWindow(p->GetSafeHwnd()));
    EXPECT_FALSE(p->IsWindowVisible());
    EXPECT_FALSE(p->IsDragging());
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(MultiFrameTest, TheFrameRemembersThePaneThatHadTheFocus) {
    FloatPane *a = NULL, *b = NULL;
    CQelPMultiMiniFrameWnd* p = FloatMulti(&a, CRect(300, 200, 600, 500));
    ASSERT_NE(nullptr, p);
    CQelPMultiMiniFrameWnd* q = FloatMulti(&b, CRect(100, 100, 250, 300));
    ASSERT_NE(nullptr, q);
    CursorAtRightEdge(a);
    EXPECT_FALSE(p->DockBarAtCursor(b));
    Pump();
    ASSERT_EQ(p, b->GetParentMiniFrame(TRUE));
    b->SendMessage(WM_SETFOCUS);
    EXPECT_EQ(b->GetSafeHwnd(), p->GetLastFocusedBar());
    a->SendMessage(WM_SETFOCUS);
    EXPECT_EQ(a->GetSafeHwnd(), p->GetLastFocusedBar());
}

TEST_F(MultiFrameTest, MergingOneFrameIntoAnotherDestroysTheFirst) {
    FloatPane *a = NULL, *b = NULL;
    CQelPMultiMiniFrameWnd* pB = FloatMulti(&b, CRect(300, 200, 600, 500));
    CQelPMultiMiniFrameWnd* pA = FloatMulti(&a, CRect(100, 100, 250, 300));
    ASSERT_TRUE(pA != NULL && pB != NULL);
    HWND hwndA = pA->GetSafeHwnd();
    CursorAtRightEdge(b);
    EXPECT_FALSE(pB->DockFrame(pA, 5));
    Pump();
    EXPECT_FALSE(::IsWindow(hwndA));
    EXPECT_EQ(2, pB->HasBar());
    EXPECT_EQ(pB, a->GetParentMiniFrame(TRUE));
}

TEST_F(MultiFrameTest, AFrameHoveringOverAnotherMergesOnlyAfterMoreThanThePaneWait) {
    FloatPane *a = NULL, *b = NULL;
    CQelPMultiMiniFrameWnd* pB = FloatMulti(&b, CRect(300, 200, 600, 500));
    CQelPMultiMiniFrameWnd* pA = FloatMulti(&a, CRect(100, 100, 250, 300));
    ASSERT_TRUE(pA != NULL && pB != NULL);
    HWND hwndA = pA->GetSafeHwnd();
    CursorAtRightEdge(b);
    EXPECT_TRUE(frame.Manager().OnMoveMiniFrame(pA));
    g_dwNow += 220;
    EXPECT_TRUE(frame.Manager().OnMoveMiniFrame(pA));
    EXPECT_TRUE(::IsWindow(hwndA));
    g_dwNow += 1;
    EXPECT_FALSE(frame.Manager().OnMoveMiniFrame(pA));
    Pump();
    EXPECT_FALSE(::IsWindow(hwndA));
    EXPECT_EQ(2, pB->HasBar());
}

TEST_F(MultiFrameTest, APaneThatMayNotShareIsNotTakenIn) {
    FloatPane* a = NULL;
    CQelPMultiMiniFrameWnd* p = FloatMulti(&a, CRect(300, 200, 600, 500));
    FloatPane* c = NewPane();
    ASSERT_TRUE(c->DockToFrameWindow(CBRS_ALIGN_BOTTOM));
    CursorAtRightEdge(a);
    int nStatus = -1;
    EXPECT_EQ(nullptr, c->FindDockTarget(&nStatus));
    EXPECT_EQ(1, p->HasBar());
    EXPECT_EQ(nullptr, c->GetParentMiniFrame(TRUE));
    // Told the status beside the floating pane, it is still not taken in,
    // stays docked and leaves the status as it was.
    c->m_bTold = TRUE;
    c->m_nToldStatus = 2;
    c->m_pToldTarget = a;
    nStatus = -1;
    EXPECT_EQ(nullptr, c->FindDockTarget(&nStatus));
    EXPECT_EQ(-1, nStatus);
    EXPECT_EQ(1, p->HasBar());
    EXPECT_EQ(nullptr, c->GetParentMiniFrame(TRUE));
    EXPECT_NE(nullptr, c->GetDefaultSlider());
}

TEST_F(MultiFrameTest, TheCaptionOfAOnePaneFrameGivesStatusThree) {
    FloatPane* a = NULL;
    CQelPMultiMiniFrameWnd* p = FloatMulti(&a, CRect(300, 200, 600, 500));
    FloatPane* c = NewPane();
    ASSERT_TRUE(c->DockToFrameWindow(CBRS_ALIGN_BOTTOM));
    CRect rect;
    p->GetWindowRect(&rect);
    CQelPBaseControlBar* pTarget = NULL;
    EXPECT_EQ(3, frame.Manager().DetermineDockTarget(CPoint(rect.left + 40, rect.top + 4 + p->GetCaptionHeight() / 2),
                                                     15, CBRS_ALIGN_ANY, &pTarget, c, c));
    EXPECT_EQ(a, pTarget);
    EXPECT_EQ(0, frame.Manager().DetermineDockTarget(CPoint(rect.right + 300, rect.bottom + 200), 15, CBRS_ALIGN_ANY,
                                                     &pTarget, c, c));
}

// A frame of one pane that may share a floating frame merges into a frame of
// panes it rests on, after the pane wait.
TEST_F(MultiFrameTest, AOnePaneFrameRestingOnAFrameOfPanesMergesIntoIt) {
    FloatPane* b = NULL;
    CQelPMultiMiniFrameWnd* pB = FloatMulti(&b, CRect(300, 200, 600, 500));
    ASSERT_NE(nullptr, pB);
    FloatPane* c = NewPane();
    c->SetBarStyle(c->GetBarStyle() | CBRS_FLOAT_MULTI);
    CQelPMiniFrameWnd* q = NewFrame(CRect(100, 100, 260, 360));
    c->SetParent(q);
    q->AddControlBar(c);
    q->AdjustLayout();
    q->ShowWindow(SW_SHOWNOACTIVATE);
    HWND hwndQ = q->GetSafeHwnd();
    CursorAtRightEdge(b);
    EXPECT_TRUE(frame.Manager().OnMoveMiniFrame(q));
    g_dwNow += 221;
    EXPECT_FALSE(frame.Manager().OnMoveMiniFrame(q));
    Pump();
    EXPECT_EQ(2, pB->HasBar());
    EXPECT_EQ(pB, c->GetParentMiniFrame(TRUE));
    EXPECT_FALSE(::IsWindow(hwndQ));
}

// A frame of two panes resting at a frame edge docks as a whole: both panes
// leave it, and it hides, kept for the panes that remember their place in it.
TEST_F(MultiFrameTest, AFrameOfPanesAtAnEdgeDocksAllItsPanes) {
    FloatPane *a = NULL, *b = NULL;
    CQelPMultiMiniFrameWnd* p = FloatMulti(&a, CRect(300, 200, 600, 500));
    CQelPMultiMiniFrameWnd* q = FloatMulti(&b, CRect(100, 100, 250, 300));
    ASSERT_TRUE(p != NULL && q != NULL);
    CursorAtRightEdge(a);
    ASSERT_FALSE(p->DockBarAtCursor(b));
    Pump();
    ASSERT_EQ(2, p->HasBar());
    HWND hwnd = p->GetSafeHwnd();
    CRect rectClient = frame.Manager().InnerDockRect;
    frame.Frame()->ClientToScreen(&rectClient);
    ::SetCursorPos(rectClient.left + 3, rectClient.CenterPoint().y);
    EXPECT_TRUE(frame.Manager().OnMoveMiniFrame(p));
    g_dwNow += 221;
    EXPECT_FALSE(frame.Manager().OnMoveMiniFrame(p));
    Pump();
    ASSERT_TRUE(::IsWindow(hwnd));
    EXPECT_FALSE(::IsWindowVisible(hwnd));
    EXPECT_EQ(0, p->HasBar());
    EXPECT_EQ(nullptr, a->GetParentMiniFrame(TRUE));
    EXPECT_EQ(nullptr, b->GetParentMiniFrame(TRUE));
    EXPECT_TRUE(a->IsDocked());
    EXPECT_TRUE(b->IsDocked());
    EXPECT_EQ(a->GetDefaultSlider(), b->GetDefaultSlider()) << "one group at the edge";
}

// The caption of a frame showing one pane stands for that pane; with two
// panes shown it stands for none.
TEST_F(MultiFrameTest, TheCaptionOfAOnePaneFrameNamesItsPane) {
    FloatPane *a = NULL, *b = NULL;
    CQelPMultiMiniFrameWnd* p = FloatMulti(&a, CRect(300, 200, 600, 500));
    ASSERT_NE(nullptr, p);
    CRect rect;
    p->GetWindowRect(&rect);
    const CPoint ptCaption(rect.left + 40, rect.top + 4 + p->GetCaptionHeight() / 2);
    CQelPDockingControlBar* pFound = NULL;
    EXPECT_TRUE(p->GetContainerManager().FindBarByMiniFrameCaption(ptCaption, pFound));
    EXPECT_EQ(a, pFound);
    EXPECT_FALSE(p->GetContainerManager().FindBarByMiniFrameCaption(rect.CenterPoint(), pFound));
    EXPECT_EQ(nullptr, pFound);
    CQelPMultiMiniFrameWnd* q = FloatMulti(&b, CRect(100, 100, 250, 300));
    ASSERT_NE(nullptr, q);
    CursorAtRightEdge(a);
    ASSERT_FALSE(p->DockBarAtCursor(b));
    Pump();
    EXPECT_FALSE(p->GetContainerManager().FindBarByMiniFrameCaption(ptCaption, pFound));
}

// Clearing the maximized marks reaches the panes on tabs too.
TEST_F(MultiFrameTest, ClearingMaximizedPanesReachesTheTabs) {
    FloatPane *a = NULL, *b = NULL;
    CQelPMultiMiniFrameWnd* p = FloatMulti(&a, CRect(300, 200, 600, 500));
    ASSERT_NE(nullptr, p);
    EXPECT_FALSE(p->ClearMaximizedPanes()) << "none was maximized";
    FloatPane* c = NewPane();
    c->SetBarStyle(c->GetBarStyle() | CBRS_FLOAT_MULTI);
    ASSERT_TRUE(c->DockToFrameWindow(CBRS_ALIGN_BOTTOM));
    c->UndockControlBar(FALSE);
    CQelPDockingControlBar* pTabbed = NULL;
    ASSERT_NE(nullptr, c->AttachToTabWnd(a, 0, TRUE, &pTabbed));
    ASSERT_NE(nullptr, pTabbed);
    // A pane's mark comes from its saved state ("IsMaximized").
    c->MarkMaximized();
    EXPECT_TRUE(p->ClearMaximizedPanes());
    EXPECT_FALSE(c->ClearMaximized());
    EXPECT_FALSE(p->ClearMaximizedPanes());
    (void)b;
}

}  // namespace
