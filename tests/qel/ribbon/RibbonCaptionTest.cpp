// The ribbon bar drawing its frame's caption: the frame's caption buttons
// as its styles allow, caption elements searched and given key tips, context
// captions above their tabs, dragging the frame by the caption, the double
// click maximizing or closing it, the system menu of the system-icon area,
// the frame's activation, leaving the application, a maximized MDI
// child's buttons, and the tab row's frame, which the look draws first.
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCaptionButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonContextCaption.h"
#include "CQelPRibbonKeyTip.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager2016.h"
#include "DibCanvas.h"
#include "MDITestFrames.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "RibbonBarKit.h"

namespace {

// A bar that records the caption drags instead of starting the frame's move loop.
class CaptionBar : public TestRibbonBar {
public:
    void OnDragFrameCaption(CPoint ptScreen) override { drags.push_back(ptScreen); }
    std::vector<CPoint> drags;
};

// The system menus shown.
struct CaptionSysMenu {
    int nCalls = 0;
    CPoint pt;
} captionSysMenu;

BOOL WINAPI RecordCaptionSysMenu(HMENU, UINT, int x, int y, int, HWND, const RECT*) {
    ++captionSysMenu.nCalls;
    captionSysMenu.pt = CPoint(x, y);
    return 0;
}

// A visible frame whose ribbon draws the caption.
class CaptionFrame : public ::testing::Test {
protected:
    void SetUp() override {
        pFrame = new CQelPFrameWnd;
        ASSERT_TRUE(pFrame->Create(NULL, L"caption", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 760, 460)));
        ASSERT_TRUE(bar.CreateIn(pFrame, CRect(0, 0, 700, 160)));
        bar.SetReplaceFrameCaption(TRUE);
        bar.RecalcLayout();
        FlushEvents();
    }
    void TearDown() override {
        if (bar.GetSafeHwnd() != NULL) bar.DestroyWindow();
        if (pFrame != NULL && ::IsWindow(hwndFrame())) pFrame->DestroyWindow();
        FlushEvents();
    }
    HWND hwndFrame() const { return pFrame->GetSafeHwnd(); }
    std::vector<UINT> FrameButtonCommands() const {
        std::vector<UINT> ids;
        for (INT_PTR i = 0; i < bar.GetFrameCaptionButtons().GetSize(); ++i)
            ids.push_back(bar.GetFrameCaptionButtons()[i]->GetID());
        return ids;
    }
    WPARAM TakeSysCommand() {
        MSG msg;
        if (!::PeekMessage(&msg, hwndFrame(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE)) return 0;
        return msg.wParam;
    }
    // The mouse comes over the point, then presses and releases there.
    void Click(CPoint pt) {
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }
    CQelPFrameWnd* pFrame = NULL;  // deletes itself with its window
    CaptionBar bar;
};

TEST_F(CaptionFrame, TheCaptionRowIsTheSystemCaptionHighAndTheTabsStartBelowIt) {
    const int cyCaption = ::GetSystemMetrics(SM_CYCAPTION);
    CQelPRibbonCategory* pHome = bar.AddCategory(L"Home");
    bar.RecalcLayout();
    EXPECT_EQ(CRect(0, 0, 700, cyCaption), bar.GetCaptionRect());
    EXPECT_EQ(cyCaption, pHome->GetTab().GetRect().top);
    // The system icon's square on the left.
    EXPECT_EQ(CRect(0, 0, cyCaption, cyCaption), bar.GetSysIconRect());

    bar.SetReplaceFrameCaption(FALSE);
    bar.RecalcLayout();
    EXPECT_TRUE(bar.GetCaptionRect().IsRectEmpty());
    EXPECT_EQ(0, pHome->GetTab().GetRect().top);
    EXPECT_TRUE(bar.GetSysIconRect().IsRectEmpty());
}

// The frame's client area starts below its top border only: the bar's
// caption row stands in place of the system's caption. Without the bar
// doing so the system caption comes back above the client area.
// Leaving the application takes the ribbon out of its key tips; coming back
// leaves them as they are.
TEST_F(CaptionFrame, LeavingTheApplicationEndsTheRibbonsKeyTips) {
    ASSERT_TRUE(bar.EnterKeyTipLevel(NULL, FALSE));
    ASSERT_EQ(0, bar.GetKeyTipLevel());
    pFrame->SendMessage(WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_EQ(0, bar.GetKeyTipLevel());
    pFrame->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_EQ(-1, bar.GetKeyTipLevel());
}

TEST_F(CaptionFrame, TheFrameKeepsOnlyItsBordersAboveTheBarsCaptionRow) {
    ASSERT_FALSE(CQelPVisualManager::GetInstance()->IsOwnerDrawnFrame()) << "the default look keeps system frames";
    const DWORD dwStyle = pFrame->GetStyle();
    ASSERT_EQ((DWORD)WS_CAPTION, dwStyle & WS_CAPTION);
    CRect rectBorders(0, 0, 100, 100);
    ::AdjustWindowRectEx(&rectBorders, dwStyle & ~WS_BORDER, FALSE, pFrame->GetExStyle());
    const int cyBorder = -rectBorders.top;
    auto ClientTop = [this]() {
        CRect rectWindow;
        pFrame->GetWindowRect(&rectWindow);
        CPoint pt(0, 0);
        pFrame->ClientToScreen(&pt);
        return pt.y - rectWindow.top;
    };
    auto ClientLeft = [this]() {
        CRect rectWindow;
        pFrame->GetWindowRect(&rectWindow);
        CPoint pt(0, 0);
        pFrame->ClientToScreen(&pt);
        return pt.x - rectWindow.left;
    };
    EXPECT_EQ(cyBorder, ClientTop());
    EXPECT_EQ(-rectBorders.left, ClientLeft());

    bar.SetReplaceFrameCaption(FALSE);
    EXPECT_EQ(cyBorder + ::GetSystemMetrics(SM_CYCAPTION), ClientTop()) << "the system caption is back";
    bar.SetReplaceFrameCaption(TRUE);
    EXPECT_EQ(cyBorder, ClientTop());
    EXPECT_EQ(dwStyle, pFrame->GetStyle()) << "the frame keeps its styles (and with them its system menu)";
}

TEST_F(CaptionFrame, TheFramesButtonsFollowItsStylesAndItsZoomedState) {
    struct Case {
        DWORD dwRemove;
        std::vector<UINT> expected;
    } cases[] = {
        {0, {SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}},
        {WS_MINIMIZEBOX, {SC_MAXIMIZE, SC_CLOSE}},
        {WS_MAXIMIZEBOX, {SC_MINIMIZE, SC_CLOSE}},
        {WS_MINIMIZEBOX | WS_MAXIMIZEBOX, {SC_CLOSE}},
    };
    for (const Case& c : cases) {
        pFrame->ModifyStyle(c.dwRemove, 0);
        bar.RecalcLayout();
        EXPECT_EQ(c.expected, FrameButtonCommands()) << "styles removed 0x" << std::hex << c.dwRemove;
        pFrame->ModifyStyle(0, c.dwRemove);
    }
    // Right-aligned in the caption row, each the system's menu-bar button size.
    const CSize size(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE));
    bar.RecalcLayout();
    const auto& buttons = bar.GetFrameCaptionButtons();
    ASSERT_EQ(3, buttons.GetSize());
    EXPECT_EQ(700, buttons[2]->GetRect().right);
    for (INT_PTR i = 0; i < buttons.GetSize(); ++i) EXPECT_EQ(size, buttons[i]->GetRect().Size());
    EXPECT_EQ(buttons[1]->GetRect().right, buttons[2]->GetRect().left);

    pFrame->ShowWindow(SW_MAXIMIZE);
    bar.RecalcLayout();
    EXPECT_EQ((std::vector<UINT>{SC_MINIMIZE, SC_RESTORE, SC_CLOSE}), FrameButtonCommands());
    pFrame->ShowWindow(SW_RESTORE);
}

TEST_F(CaptionFrame, AFrameButtonClickedOnTheBarPostsItsSystemCommandToTheFrame) {
    bar.RecalcLayout();
    const auto& buttons = bar.GetFrameCaptionButtons();
    ASSERT_EQ(3, buttons.GetSize());
    while (TakeSysCommand() != 0) {}
    Click(buttons[2]->GetRect().CenterPoint());
    EXPECT_EQ((WPARAM)SC_CLOSE, TakeSysCommand());
    EXPECT_TRUE(bar.drags.empty());
}

TEST_F(CaptionFrame, ACaptionClickDragsTheFrameButNotInTheButtonsPart) {
    bar.AddCategory(L"Home");
    bar.RecalcLayout();
    const CRect rectText = bar.GetCaptionTextRect();
    ASSERT_FALSE(rectText.IsRectEmpty());
    const CPoint pt(rectText.left + 10, rectText.CenterPoint().y);
    Click(pt);
    ASSERT_EQ(1u, bar.drags.size());
    CPoint ptScreen = pt;
    bar.ClientToScreen(&ptScreen);
    EXPECT_EQ(ptScreen, bar.drags[0]);

    // Between the buttons' part and the title: the reserved part takes the click.
    const CRect rectReserved = bar.GetReservedCaptionRect();
    ASSERT_FALSE(rectReserved.IsRectEmpty());
    EXPECT_EQ(bar.GetFrameCaptionButtons()[0]->GetRect().left, rectReserved.left);
    // Below the caption the click goes to the tabs' row, not to the frame.
    Click(CPoint(650, bar.GetCaptionRect().bottom + 5));
    EXPECT_EQ(1u, bar.drags.size());
}

namespace {

// A look that takes the tab row into the caption's hit area.
class TabRowCaptionLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(TabRowCaptionLook)

public:
    BOOL IsRibbonTabRowInCaption() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(TabRowCaptionLook, RecordingVisualManager)

// A look that keeps the bar and the rectangle it is asked to draw the tab
// row's frame for; the call goes into the log as -1.
class TabsFrameLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(TabsFrameLook)

public:
    static CRect& Rect() {
        static CRect rect;
        return rect;
    }
    static CQelPRibbonBar*& Bar() {
        static CQelPRibbonBar* pBar = NULL;
        return pBar;
    }
    void OnDrawRibbonTabsFrame(CDC* /*pDC*/, CQelPRibbonBar* pBar, CRect rect) override {
        Log().push_back(-1);
        Bar() = pBar;
        Rect() = rect;
    }
};
IMPLEMENT_DYNCREATE(TabsFrameLook, RecordingVisualManager)

// A ribbon status bar made as a plain child window.
class PaintedStatusBar : public CQelPRibbonStatusBar {
public:
    BOOL CreateIn(CWnd* pParent) {
        LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        return CWnd::Create(lpszClass, L"status", WS_CHILD | WS_VISIBLE, CRect(0, 200, 400, 240), pParent, 0xE801);
    }
};

}  // namespace

// Painting the bar has the look draw the tab row's frame once, over the
// whole tab row below the caption row, before the caption and the tabs.
TEST_F(CaptionFrame, PaintingHasTheLookDrawTheTabRowsFrameFirst) {
    RecordingLookScope look(RUNTIME_CLASS(TabsFrameLook));
    bar.AddCategory(L"Home");
    bar.RecalcLayout();
    const CRect rectTab = bar.GetCategory(0)->GetTab().GetRect();
    ASSERT_FALSE(rectTab.IsRectEmpty());
    ASSERT_EQ(bar.GetCaptionRect().bottom, rectTab.top);
    ASSERT_GT(rectTab.top, 0);
    CRect rectClient;
    bar.GetClientRect(rectClient);
    look.ClearLog();
    TabsFrameLook::Bar() = NULL;
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    const std::vector<int> log = look.Log();
    ASSERT_EQ(1, std::count(log.begin(), log.end(), -1));
    EXPECT_EQ(&bar, TabsFrameLook::Bar());
    EXPECT_EQ(CRect(rectClient.left, rectTab.top, rectClient.right, rectTab.bottom), TabsFrameLook::Rect());
    const auto itFrame = std::find(log.begin(), log.end(), -1);
    const auto itCaption = std::find(log.begin(), log.end(), (int)QelVMSlot_OnDrawRibbonCaption);
    const auto itTab = std::find(log.begin(), log.end(), (int)QelVMSlot_OnDrawRibbonCategoryTab);
    ASSERT_NE(log.end(), itCaption);
    ASSERT_NE(log.end(), itTab);
    EXPECT_LT(itFrame, itCaption);
    EXPECT_LT(itFrame, itTab);

    // A ribbon status bar shows no tabs and gets no tab row's frame.
    PaintedStatusBar status;
    ASSERT_TRUE(status.CreateIn(pFrame));
    status.RecalcLayout();
    ASSERT_GT(status.GetTabRowHeight(), 0);
    look.ClearLog();
    DibCanvas statusCanvas(400, 40, RGB(1, 2, 3));
    status.SendMessage(WM_PRINTCLIENT, (WPARAM)statusCanvas.dc(), PRF_CLIENT);
    const std::vector<int> statusLog = look.Log();
    EXPECT_FALSE(statusLog.empty()) << "the status bar was painted";
    EXPECT_EQ(0, std::count(statusLog.begin(), statusLog.end(), -1));
    status.DestroyWindow();
}

// An empty spot of the tab row drags the frame only where the look takes the
// row into the caption, or while an open backstage view covers the categories.
TEST_F(CaptionFrame, AnEmptySpotOfTheTabRowDragsTheFrameWhereTheCaptionTakesItIn) {
    bar.AddCategory(L"Home");
    bar.RecalcLayout();
    const CRect rectCaption = bar.GetCaptionRect();
    const CRect rectTab = bar.GetCategory(0)->GetTab().GetRect();
    ASSERT_EQ(rectCaption.bottom, rectTab.top);
    // Right of the only tab, clear of the caption's buttons: no element there.
    const CPoint ptRow(rectTab.right + 60, rectTab.CenterPoint().y);
    ASSERT_EQ(nullptr, bar.HitTest(ptRow));
    const CPoint ptBelowRow(ptRow.x, rectTab.bottom + 2);

    Click(ptRow);
    EXPECT_TRUE(bar.drags.empty()) << "the plain look keeps the tab row out of the caption";
    {
        RecordingLookScope look(RUNTIME_CLASS(TabRowCaptionLook));
        Click(ptRow);
        ASSERT_EQ(1u, bar.drags.size());
        CPoint ptScreen = ptRow;
        bar.ClientToScreen(&ptScreen);
        EXPECT_EQ(ptScreen, bar.drags[0]);
        Click(ptBelowRow);
        EXPECT_EQ(1u, bar.drags.size()) << "below the tab row is the category";
    }
    bar.OnBackstageViewShow(TRUE);
    bar.SetBackstageViewOpen(TRUE);
    Click(ptRow);
    EXPECT_EQ(2u, bar.drags.size()) << "an open backstage view";
    bar.SetBackstageViewOpen(FALSE);
    bar.OnBackstageViewShow(FALSE);
}

TEST_F(CaptionFrame, TheSystemIconOpensTheSystemMenuOnlyInTheScenicLookOrWhenAllIsHidden) {
    captionSysMenu = CaptionSysMenu();
    CQelPRibbonBar::s_pfnTrackPopupMenu = &RecordCaptionSysMenu;
    const CPoint ptIcon = bar.GetSysIconRect().CenterPoint();
    bar.SetScenicLook(FALSE);
    Click(ptIcon);
    EXPECT_EQ(0, captionSysMenu.nCalls);
    EXPECT_EQ(1u, bar.drags.size()) << "a plain caption is dragged there";

    bar.SetScenicLook(TRUE);
    Click(ptIcon);
    EXPECT_EQ(1, captionSysMenu.nCalls);
    CPoint ptExpected(bar.GetCaptionRect().left, bar.GetCaptionRect().bottom);
    bar.ClientToScreen(&ptExpected);
    EXPECT_EQ(ptExpected, captionSysMenu.pt);

    bar.SetScenicLook(FALSE);
    bar.SetHideFlags(CQelPRibbonBar::HideAll);
    Click(ptIcon);
    EXPECT_EQ(2, captionSysMenu.nCalls);
    bar.SetHideFlags(0);
    // The shown backstage view keeps it.
    bar.SetScenicLook(TRUE);
    bar.OnBackstageViewShow(TRUE);
    Click(ptIcon);
    EXPECT_EQ(2, captionSysMenu.nCalls);
    bar.OnBackstageViewShow(FALSE);
    CQelPRibbonBar::s_pfnTrackPopupMenu = NULL;
}

// A look that keeps the ribbon's caption while the backstage view is shown.
class CaptionKeepingLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(CaptionKeepingLook)
public:
    BOOL IsRibbonCaptionKeptInBackstage() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CaptionKeepingLook, RecordingVisualManager)

TEST_F(CaptionFrame, ALookThatKeepsTheCaptionKeepsTheSystemIconWhileTheBackstageViewIsOnlyShown) {
    RecordingLookScope look(RUNTIME_CLASS(CaptionKeepingLook));
    captionSysMenu = CaptionSysMenu();
    CQelPRibbonBar::s_pfnTrackPopupMenu = &RecordCaptionSysMenu;
    bar.SetScenicLook(TRUE);
    bar.RecalcLayout();
    const CPoint ptIcon = bar.GetSysIconRect().CenterPoint();
    bar.OnBackstageViewShow(TRUE);
    Click(ptIcon);
    EXPECT_EQ(1, captionSysMenu.nCalls);
    // Open, the view covers it.
    bar.SetBackstageViewOpen(TRUE);
    Click(ptIcon);
    EXPECT_EQ(1, captionSysMenu.nCalls);
    bar.SetBackstageViewOpen(FALSE);
    bar.OnBackstageViewShow(FALSE);
    bar.SetScenicLook(FALSE);
    CQelPRibbonBar::s_pfnTrackPopupMenu = NULL;
}

TEST_F(CaptionFrame, ADoubleClickMaximizesOrRestoresTheFrameAndOnTheIconClosesIt) {
    while (TakeSysCommand() != 0) {}
    const CPoint ptTitle = bar.GetCaptionTextRect().CenterPoint();
    bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(ptTitle.x, ptTitle.y));
    EXPECT_EQ((WPARAM)SC_MAXIMIZE, TakeSysCommand());

    pFrame->ShowWindow(SW_MAXIMIZE);
    bar.RecalcLayout();
    const CPoint ptTitle2 = bar.GetCaptionTextRect().CenterPoint();
    bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(ptTitle2.x, ptTitle2.y));
    EXPECT_EQ((WPARAM)SC_RESTORE, TakeSysCommand());

    const CPoint ptIcon = bar.GetSysIconRect().CenterPoint();
    bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(ptIcon.x, ptIcon.y));
    EXPECT_EQ((WPARAM)SC_CLOSE, TakeSysCommand());

    // A frame that cannot be maximized is not.
    pFrame->ShowWindow(SW_RESTORE);
    pFrame->ModifyStyle(WS_MAXIMIZEBOX, 0);
    bar.RecalcLayout();
    const CPoint ptTitle3 = bar.GetCaptionTextRect().CenterPoint();
    bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(ptTitle3.x, ptTitle3.y));
    EXPECT_EQ(0u, TakeSysCommand());
}

TEST_F(CaptionFrame, CaptionElementsAreSearchedAndGetKeyTipsWhileTheyAreShown) {
    CQelPRibbonButton help(0x7701, L"Help");
    help.SetKeys(L"Q");
    bar.AddCategory(L"Home")->SetKeys(L"H");
    bar.AddCaptionElement(&help);
    bar.RecalcLayout();
    ASSERT_FALSE(help.GetRect().IsRectEmpty());
    EXPECT_EQ(bar.GetFrameCaptionButtons()[0]->GetRect().left, help.GetRect().right);
    EXPECT_EQ(&help, bar.FindByID(0x7701));
    EXPECT_EQ(&help, bar.HitTest(help.GetRect().CenterPoint()));

    pFrame->SetFocus();
    ASSERT_TRUE(bar.EnterKeyTipLevel(NULL, FALSE));
    BOOL bTipped = FALSE;
    for (INT_PTR i = 0; i < bar.GetKeyTips().GetSize(); ++i)
        bTipped = bTipped || bar.GetKeyTips()[i]->GetElement() == &help;
    EXPECT_TRUE(bTipped);
    bar.DeactivateKeyboardFocus(FALSE);

    // Without the caption it is not shown: no tip, and a visible-only search skips it.
    bar.SetReplaceFrameCaption(FALSE);
    bar.RecalcLayout();
    EXPECT_TRUE(help.GetRect().IsRectEmpty());
    EXPECT_EQ(nullptr, bar.FindByID(0x7701));
    EXPECT_EQ(&help, bar.FindByID(0x7701, FALSE));
    ASSERT_TRUE(bar.EnterKeyTipLevel(NULL, FALSE));
    for (INT_PTR i = 0; i < bar.GetKeyTips().GetSize(); ++i) EXPECT_NE(&help, bar.GetKeyTips()[i]->GetElement());
    bar.DeactivateKeyboardFocus(FALSE);
    bar.SetReplaceFrameCaption(TRUE);
}

TEST_F(CaptionFrame, ContextCaptionsStandOverTheRunsOfTheirCategories) {
    CQelPRibbonContextCaption* pTable = bar.AddContextCaption(L"Table Tools", 5, 3);
    CQelPRibbonContextCaption* pChart = bar.AddContextCaption(L"Chart Tools", 7, 4);
    EXPECT_EQ(pTable, bar.FindContextCaption(5));
    EXPECT_EQ(nullptr, bar.FindContextCaption(9));
    EXPECT_EQ(nullptr, bar.AddContextCaption(L"none", 0));
    bar.AddCategory(L"Home");
    CQelPRibbonCategory* pDesign = bar.AddCategory(L"Design");
    CQelPRibbonCategory* pLayout = bar.AddCategory(L"Layout");
    CQelPRibbonCategory* pChartCat = bar.AddCategory(L"Chart");
    CQelPRibbonCategory* pTableAgain = bar.AddCategory(L"Borders");
    pDesign->SetContextID(5);
    pLayout->SetContextID(5);
    pChartCat->SetContextID(7);
    pTableAgain->SetContextID(5);

    CArray<CQelPRibbonContextCaption*, CQelPRibbonContextCaption*> arr;
    bar.GetVisibleContextCaptions(arr);
    ASSERT_EQ(3, arr.GetSize());
    EXPECT_EQ(pTable, arr[0]);
    EXPECT_EQ(pChart, arr[1]);
    EXPECT_EQ(pTable, arr[2]);
    // A hidden category between two of one context joins their runs.
    pChartCat->SetVisible(FALSE);
    bar.GetVisibleContextCaptions(arr);
    ASSERT_EQ(1, arr.GetSize());
    EXPECT_EQ(pTable, arr[0]);
    pChartCat->SetVisible(TRUE);

    bar.RecalcLayout();
    const CRect rect = pChart->GetRect();
    EXPECT_EQ(pChartCat->GetTab().GetRect().left, rect.left);
    EXPECT_EQ(pChartCat->GetTab().GetRect().right, rect.right);
    EXPECT_EQ(bar.GetCaptionRect().top, rect.top);
    EXPECT_EQ(bar.GetCaptionRect().bottom, rect.bottom);
    EXPECT_EQ(pDesign->GetTab().GetRect().left, pTable->GetRect().left);
    // The title keeps clear of them.
    const CRect rectText = bar.GetCaptionTextRect();
    EXPECT_TRUE(rectText.right <= pTable->GetRect().left || rectText.left >= pTable->GetRect().right);

    // A click on a context caption shows its first category.
    EXPECT_EQ(pChart, bar.HitTest(pChart->GetRect().CenterPoint()));
    Click(pChart->GetRect().CenterPoint());
    EXPECT_EQ(pChartCat, bar.GetActiveCategory());
    EXPECT_TRUE(bar.drags.empty());
}

// The frame's caption buttons draw in the active state the look remembers
// for the frame; the 2016 look remembers it from the frame's activation.
TEST_F(CaptionFrame, TheFramesActivationReachesTheCaptionAndItsButtons) {
    CQelPVisualManager::DestroyInstance();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2016));
    ASSERT_TRUE(CQelPVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CQelPVisualManager2016)));
    struct LookBack {
        ~LookBack() {
            CQelPVisualManager::DestroyInstance();
            g_pVisualManagerClass = NULL;
            g_QelGlobalData.RefreshSystemColors();
        }
    } lookBack;
    EXPECT_TRUE(bar.IsFrameActive());
    // Deactivated: the frame no longer stays active (it still would while it,
    // or a floating window of its own, is the active window).
    pFrame->m_nFlags &= ~WF_STAYACTIVE;
    pFrame->SendMessage(WM_NCACTIVATE, FALSE, 0);
    EXPECT_FALSE(bar.IsFrameActive());
    bar.RecalcLayout();
    CClientDC dc(&bar);
    CQelPRibbonCaptionButton* pClose = bar.GetFrameCaptionButtons()[2];
    pClose->OnDraw(&dc);
    EXPECT_FALSE(pClose->IsFrameActive());
    pFrame->SendMessage(WM_NCACTIVATE, TRUE, 0);
    EXPECT_TRUE(bar.IsFrameActive());
    pClose->OnDraw(&dc);
    EXPECT_TRUE(pClose->IsFrameActive());
}

TEST_F(CaptionFrame, AMaximizedChildsButtonsSitAtTheTabRowsRightEndAndTargetTheActiveChild) {
    CWnd child, other;
    LPCTSTR lpszClass = AfxRegisterWndClass(0);
    ASSERT_TRUE(child.CreateEx(0, lpszClass, L"child", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), NULL, 0));
    ASSERT_TRUE(other.CreateEx(0, lpszClass, L"other", WS_POPUP | WS_SYSMENU, CRect(0, 0, 50, 50), NULL, 0));
    CQelPRibbonCategory* pHome = bar.AddCategory(L"Home");
    bar.SetMaximizeMode(TRUE, &child);
    const auto& buttons = bar.GetMDIChildButtons();
    ASSERT_EQ(3, buttons.GetSize());
    EXPECT_EQ((UINT)SC_MINIMIZE, buttons[0]->GetID());
    EXPECT_EQ((UINT)SC_RESTORE, buttons[1]->GetID());
    EXPECT_EQ((UINT)SC_CLOSE, buttons[2]->GetID());
    const CRect rectTabs(0, pHome->GetTab().GetRect().top, 700, pHome->GetTab().GetRect().bottom);
    EXPECT_EQ(700, buttons[2]->GetRect().right);
    for (INT_PTR i = 0; i < buttons.GetSize(); ++i) {
        EXPECT_EQ(child.GetSafeHwnd(), buttons[i]->GetTargetWnd());
        EXPECT_TRUE(rectTabs.PtInRect(buttons[i]->GetRect().CenterPoint()));
    }
    bar.SetActiveMDIChild(&other);
    for (INT_PTR i = 0; i < buttons.GetSize(); ++i) EXPECT_EQ(other.GetSafeHwnd(), buttons[i]->GetTargetWnd());

    bar.SetMaximizeMode(FALSE);
    EXPECT_EQ(0, bar.GetMDIChildButtons().GetSize());
    child.DestroyWindow();
    other.DestroyWindow();
}

TEST(RibbonCaptionMDI, TheMDIFrameHandsItsMaximizedActiveChildsButtonsToTheRibbon) {
    MDIFrameHolder<DocumentFrame<>> mdi;
    ASSERT_TRUE(mdi.IsMade());
    TestRibbonBar bar;
    ASSERT_TRUE(bar.CreateIn(mdi.get()));
    bar.SetReplaceFrameCaption(TRUE);
    CQelPMDIChildWnd* pFirst = mdi->Make(L"first");
    CQelPMDIChildWnd* pSecond = mdi->Make(L"second");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(0, bar.GetMDIChildButtons().GetSize());

    pSecond->MDIMaximize();
    FlushEvents();
    ASSERT_EQ(3, bar.GetMDIChildButtons().GetSize());
    for (INT_PTR i = 0; i < 3; ++i) EXPECT_EQ(pSecond->GetSafeHwnd(), bar.GetMDIChildButtons()[i]->GetTargetWnd());
    // The other child, activated and maximized: the buttons follow it.
    pFirst->MDIActivate();
    pFirst->MDIMaximize();
    FlushEvents();
    ASSERT_EQ(3, bar.GetMDIChildButtons().GetSize());
    for (INT_PTR i = 0; i < 3; ++i) EXPECT_EQ(pFirst->GetSafeHwnd(), bar.GetMDIChildButtons()[i]->GetTargetWnd());
    // The restore button restores it; the buttons go.
    CQelPRibbonCaptionButton* pRestore = bar.GetMDIChildButtons()[1];
    ASSERT_EQ((UINT)SC_RESTORE, pRestore->GetID());
    const CPoint pt = pRestore->GetRect().CenterPoint();
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    FlushEvents();
    EXPECT_FALSE(pFirst->IsZoomed());
    EXPECT_EQ(0, bar.GetMDIChildButtons().GetSize());
    bar.DestroyWindow();
}

// The bar's background is the look's bar background: in the colourful 2016
// look the caption and tab row are one accent band, and while the backstage
// view is shown that band is the ribbon's light dialog background, under the
// caption's dark title (not the accent of the ribbon-background fill that
// belongs to the backstage commands column).
TEST(RibbonBarPaint, TheColourful2016LooksBandIsLightWhileTheBackstageViewIsShown) {
    CQelPVisualManager::DestroyInstance();
    CQelPVisualManager2016::SetStyle(0);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2016));
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    ASSERT_TRUE(pLook->IsKindOf(RUNTIME_CLASS(CQelPVisualManager2016)));
    {
        RibbonFrame host;
        ASSERT_TRUE(host.IsMade());
        TestRibbonBar& bar = host.bar();
        bar.AddCategory(L"Home");
        bar.RecalcLayout();
        CRect rectClient;
        bar.GetClientRect(rectClient);
        const int yBand = bar.GetCaptionHeight() + bar.GetTabRowHeight() / 2;
        const int xBand = rectClient.right - 20;  // right of the tabs, clear of every element
        auto bandColour = [&] {
            DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
            bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
            return canvas.Pixel(xBand, yBand);
        };
        EXPECT_EQ(RGB(43, 87, 154), bandColour()) << "the accent band";
        bar.OnBackstageViewShow(TRUE);
        EXPECT_EQ(RGB(241, 241, 241), bandColour()) << "the ribbon's dialog background";
        EXPECT_EQ(g_QelGlobalData.clrThemeText, pLook->GetRibbonCaptionTextColor(&bar, TRUE))
            << "the title's colour on it";
        bar.OnBackstageViewShow(FALSE);
    }
    CQelPVisualManager::DestroyInstance();
    g_pVisualManagerClass = NULL;
    g_QelGlobalData.RefreshSystemColors();
}

}  // namespace
