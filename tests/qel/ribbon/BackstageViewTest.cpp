// The backstage view over a frame: its window, the frame children it hides
// and gives back (status bars marked meanwhile), Escape and the wheel, the
// size it is posted when a page is first made, a look change reaching the
// open page; its panel: the first page, page
// switches (plain and animated), page captions and the scroll bars.
#include <gtest/gtest.h>
#include <vector>

#include "BackstagePrintImage.h"
#include "CQelPDialog.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPropertySheet.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonBackstageViewItemForm.h"
#include "CQelPRibbonBackstageViewItemPropertySheet.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
#include "CQelPVisualManager.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

// A look that recolours decoration images red.
class RedRecolorLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(RedRecolorLook)
public:
    RedRecolorLook() { m_clrImageRecolor = RGB(255, 0, 0); }
};
IMPLEMENT_DYNCREATE(RedRecolorLook, CQelPVisualManager)

namespace {

// The tests' page templates (RibbonDialogs.rc), in dialog units.
const UINT kViewSmallPage = 2201;    // 120 x 60
const UINT kViewTallPage = 2202;     // 120 x 260
const UINT kViewEditPage = 2203;     // 120 x 60, an edit 1002
const UINT kViewWidePage = 2204;     // 520 x 260
const UINT kViewWideLowPage = 2205;  // 520 x 60
const UINT kViewEditId = 1002;
// The WM_SIZE messages waiting for the window, taken from its queue: their lParams.
std::vector<LPARAM> TakePostedSizes(CWnd* pWnd) {
    std::vector<LPARAM> sizes;
    MSG msg;
    while (::PeekMessageW(&msg, pWnd->GetSafeHwnd(), WM_SIZE, WM_SIZE, PM_REMOVE)) sizes.push_back(msg.lParam);
    return sizes;
}

// A ribbon status bar made as a plain child window.
class ViewRibbonStatusBar : public CQelPRibbonStatusBar {};

// A category whose one panel is a backstage view panel.
class ViewBackstageCategory : public CQelPRibbonCategory {
public:
    explicit ViewBackstageCategory(CQelPRibbonBar* pBar) : CQelPRibbonCategory(pBar, L"File") {
        pPanel = new CQelPRibbonBackstageViewPanel;
        pPanel->SetParentCategory(this);
        m_arPanels.Add(pPanel);
    }
    CQelPRibbonBackstageViewPanel* pPanel;
};

// A category whose one panel is an application menu.
class ViewMenuCategory : public CQelPRibbonCategory {
public:
    explicit ViewMenuCategory(CQelPRibbonBar* pBar) : CQelPRibbonCategory(pBar, L"Menu") {
        CQelPRibbonMainPanel* pPanel = new CQelPRibbonMainPanel;
        pPanel->SetParentCategory(this);
        m_arPanels.Add(pPanel);
        pPanel->Add(new CQelPRibbonButton(0x6401, L"Info"));
    }
};

// The pixel size of a template's dialog units, measured on a dialog made from it.
CSize PageTemplateSize(CWnd* pParent, UINT nID, int cxDlu, int cyDlu) {
    CDialog dlg;
    EXPECT_TRUE(dlg.Create(nID, pParent));
    CRect rect(0, 0, cxDlu, cyDlu);
    ::MapDialogRect(dlg.GetSafeHwnd(), rect);
    dlg.DestroyWindow();
    return rect.Size();
}

int ViewCaptionTextHeight() {
    CWindowDC dc(NULL);
    CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontHuge);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOld);
    return tm.tmHeight;
}

class BackstageView : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        ASSERT_TRUE(host_.IsMade());
        bar().SetSecondApplicationCategory(&category_);
    }
    void TearDown() override {
        if (CWnd* pView = bar().GetBackstageView()) pView->DestroyWindow();
        bar().SetSecondApplicationCategory(NULL);
        g_QelGlobalData.bIsHighContrastWhite = FALSE;
    }
    TestRibbonBar& bar() { return host_.bar(); }
    CQelPFrameWnd* frame() { return host_.frame(); }
    CQelPRibbonBackstageViewPanel* source() { return category_.pPanel; }
    // A page button of a form of the template.
    CQelPRibbonButton* AddPage(UINT nID, LPCTSTR lpszText, UINT nTemplate = kViewSmallPage) {
        return source()->AddView(nID, lpszText, new CQelPRibbonBackstageViewItemForm(nTemplate, L""));
    }
    CQelPRibbonBackstageView* Open() {
        EXPECT_TRUE(bar().ShowBackstageView());
        return DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, bar().GetBackstageView());
    }
    // The view's copy of a page button, found by its text.
    static CQelPBaseRibbonElement* Button(CQelPRibbonBackstageView* pView, LPCTSTR lpszText) {
        CQelPRibbonBackstageViewPanel* pPanel = pView->GetBackstagePanel();
        for (int i = 0; pPanel != NULL && i < pPanel->GetCount(); ++i)
            if (pPanel->GetElement(i)->GetText() == lpszText) return pPanel->GetElement(i);
        return NULL;
    }
    static CWnd* PageWnd(CQelPBaseRibbonElement* pButton) {
        CQelPRibbonBackstageViewItemForm* pForm =
            DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm, CQelPRibbonBackstageViewPanel::PageOf(pButton));
        return pForm != NULL ? pForm->GetFormWnd() : NULL;
    }
    static void Click(CWnd* pView, CQelPBaseRibbonElement* pButton) {
        const CPoint pt = pButton->GetRect().CenterPoint();
        pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        if (::IsWindow(pView->GetSafeHwnd())) pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }

    RibbonFrame host_;
    ViewBackstageCategory category_{&host_.bar()};
};

// --- the window -----------------------------------------------------------------------

TEST_F(BackstageView, ItsWindowCoversTheClientAreaBelowTheCaption) {
    AddPage(0x6501, L"Info");
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    const HWND hwnd = pView->GetSafeHwnd();
    EXPECT_EQ(0x0800u, (UINT)::GetClassLongPtrW(hwnd, GCL_STYLE) & 0x0800u) << "CS_SAVEBITS";
    EXPECT_EQ((LONG_PTR)::LoadCursor(NULL, IDC_ARROW), (LONG_PTR)::GetClassLongPtrW(hwnd, GCLP_HCURSOR));
    EXPECT_EQ(16, (int)::GetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND)) << "COLOR_BTNFACE + 1";
    EXPECT_EQ(-1, (int)::GetWindowLongPtrW(hwnd, GWLP_ID));
    const DWORD dwStyle = (DWORD)::GetWindowLongW(hwnd, GWL_STYLE);
    const DWORD dwWanted = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    EXPECT_EQ(dwWanted, dwStyle & dwWanted);
    EXPECT_EQ(frame()->GetSafeHwnd(), ::GetParent(hwnd));

    CRect rectClient;
    frame()->GetClientRect(rectClient);
    CRect rectBar;
    bar().GetWindowRect(rectBar);
    frame()->ScreenToClient(rectBar);
    CRect rectView;
    pView->GetWindowRect(rectView);
    frame()->ScreenToClient(rectView);
    EXPECT_EQ(CRect(rectClient.left, rectBar.top + bar().GetCaptionHeight(), rectClient.right, rectClient.bottom),
              rectView);
    EXPECT_TRUE(bar().IsBackstageViewShown());
    EXPECT_TRUE(bar().IsBackstageViewOpen());
    EXPECT_EQ(pView, frame()->m_Impl.m_pBackstageView);

    // A second open while one is up makes nothing.
    EXPECT_FALSE(bar().ShowBackstageView());
    EXPECT_EQ(pView, bar().GetBackstageView());
}

// The view covers the ribbon's rows below the caption: it stands above the
// bar, and neither draws where the other is on top (the view's commands
// column lies over the bar's tabs and panels).
TEST_F(BackstageView, ItStandsOverTheRibbonsRowsAndTheRibbonDrawsNotOverIt) {
    AddPage(0x6501, L"Info");
    source()->AddCommand(new CQelPRibbonButton(0x6502, L"Close"));
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    FlushEvents();
    BOOL bBarBelow = FALSE;
    for (HWND hwnd = ::GetWindow(pView->GetSafeHwnd(), GW_HWNDNEXT); hwnd != NULL;
         hwnd = ::GetWindow(hwnd, GW_HWNDNEXT))
        if (hwnd == bar().GetSafeHwnd()) bBarBelow = TRUE;
    EXPECT_TRUE(bBarBelow) << "the view lies under the ribbon bar";

    CRect rectView, rectBar;
    pView->GetWindowRect(rectView);
    bar().GetWindowRect(rectBar);
    ASSERT_GT(rectBar.bottom, rectView.top + 10) << "the bar reaches under the view";
    // A point of the commands column over the bar's rows, in screen coordinates.
    const CPoint pt(rectView.left + 10, rectView.top + 10);
    auto Visible = [&pt](CWnd* pWnd) {
        HDC hdc = ::GetDC(pWnd->GetSafeHwnd());
        HRGN hrgn = ::CreateRectRgn(0, 0, 0, 0);
        const BOOL bVisible = ::GetRandomRgn(hdc, hrgn, SYSRGN) == 1 && ::PtInRegion(hrgn, pt.x, pt.y);
        ::DeleteObject(hrgn);
        ::ReleaseDC(pWnd->GetSafeHwnd(), hdc);
        return bVisible;
    };
    EXPECT_TRUE(Visible(pView)) << "the view's commands column is hidden under the bar";
    EXPECT_FALSE(Visible(&bar())) << "the bar draws over the view";
}

TEST_F(BackstageView, OpeningHidesTheFrameChildrenAndClosingGivesBackOnlyThoseItHid) {
    AddPage(0x6501, L"Info");
    CWnd pane, status, hidden, floating;
    ASSERT_TRUE(pane.Create(L"STATIC", L"pane", WS_CHILD | WS_VISIBLE, CRect(0, 150, 100, 250), frame(), 0x7001));
    ASSERT_TRUE(status.Create(L"STATIC", L"status", WS_CHILD | WS_VISIBLE, CRect(0, 300, 300, 320), frame(), 0x7002));
    ASSERT_TRUE(hidden.Create(L"STATIC", L"hidden", WS_CHILD, CRect(200, 150, 300, 250), frame(), 0x7003));
    ASSERT_TRUE(floating.CreateEx(WS_EX_TOOLWINDOW, L"STATIC", L"floating", WS_POPUP | WS_VISIBLE | WS_CAPTION,
                                  CRect(50, 50, 200, 150), frame(), 0));
    frame()->GetDockManager()->MiniFrames.AddTail(&floating);
    frame()->SetActiveWindow();
    MessageRecorder frameLog(frame()->GetSafeHwnd());

    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    EXPECT_FALSE(pane.IsWindowVisible());
    EXPECT_FALSE(status.IsWindowVisible());
    EXPECT_FALSE(hidden.IsWindowVisible());
    EXPECT_FALSE(floating.IsWindowVisible()) << "a floating window steps aside";
    EXPECT_TRUE(bar().IsWindowVisible()) << "the bar stays";
    const CList<HWND, HWND>& hid = pView->GetHiddenWindows();
    EXPECT_NE(nullptr, hid.Find(pane.GetSafeHwnd()));
    EXPECT_NE(nullptr, hid.Find(status.GetSafeHwnd()));
    EXPECT_EQ(nullptr, hid.Find(hidden.GetSafeHwnd()));
    EXPECT_EQ(nullptr, hid.Find(bar().GetSafeHwnd()));
    // The frame's non-client area is recomputed (SWP_FRAMECHANGED).
    EXPECT_GE(frameLog.Count(WM_NCCALCSIZE), 1);

    frame()->SetActiveWindow();
    pView->SendMessage(WM_CLOSE);
    EXPECT_EQ(nullptr, bar().GetBackstageView());
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_TRUE(status.IsWindowVisible());
    EXPECT_FALSE(hidden.IsWindowVisible()) << "one hidden before stays hidden";
    EXPECT_TRUE(floating.IsWindowVisible());
    EXPECT_EQ(frame()->GetSafeHwnd(), ::GetActiveWindow()) << "given back without activation";
    EXPECT_FALSE(bar().IsBackstageViewShown());
    EXPECT_FALSE(bar().IsBackstageViewOpen());
    EXPECT_EQ(nullptr, frame()->m_Impl.m_pBackstageView);

    frame()->GetDockManager()->MiniFrames.RemoveAll();
    floating.DestroyWindow();
}

TEST_F(BackstageView, WithoutABackstagePanelOrWhenVetoedNothingOpens) {
    bar().SetSecondApplicationCategory(NULL);
    EXPECT_FALSE(bar().ShowBackstageView()) << "no category";
    ViewMenuCategory menu(&bar());
    bar().SetSecondApplicationCategory(&menu);
    EXPECT_FALSE(bar().ShowBackstageView()) << "an application menu is no backstage panel";
    EXPECT_EQ(nullptr, bar().GetBackstageView());
    EXPECT_FALSE(bar().IsBackstageViewOpen());
    bar().SetSecondApplicationCategory(NULL);

    class VetoBar : public TestRibbonBar {
    public:
        BOOL OnBeforeShowBackstageView() override {
            ++asked;
            return FALSE;
        }
        int asked = 0;
    };
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"veto", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 500, 400)));
    {
        VetoBar vetoBar;
        ASSERT_TRUE(vetoBar.CreateIn(pFrame));
        ViewBackstageCategory category(&vetoBar);
        category.pPanel->AddView(0x6501, L"Info", new CQelPRibbonBackstageViewItemForm(kViewSmallPage, L""));
        vetoBar.SetSecondApplicationCategory(&category);
        CWnd child;
        ASSERT_TRUE(child.Create(L"STATIC", L"pane", WS_CHILD | WS_VISIBLE, CRect(0, 150, 100, 250), pFrame, 0x7001));
        EXPECT_FALSE(vetoBar.ShowBackstageView());
        EXPECT_EQ(1, vetoBar.asked);
        EXPECT_EQ(nullptr, vetoBar.GetBackstageView());
        EXPECT_FALSE(vetoBar.IsBackstageViewOpen());
        EXPECT_TRUE(child.IsWindowVisible()) << "a veto changes nothing";
        vetoBar.SetSecondApplicationCategory(NULL);
        vetoBar.DestroyWindow();
    }
    pFrame->DestroyWindow();
}

TEST_F(BackstageView, TheApplicationButtonOpensItAndIsNoLongerDroppedDownWhenItCloses) {
    AddPage(0x6501, L"Info");
    CQelPRibbonMainButton button;
    bar().SetApplicationButton(&button);
    button.SetRect(CRect(0, 0, 40, 40));
    ASSERT_TRUE(button.ShowMainPanel());
    CWnd* pView = bar().GetBackstageView();
    ASSERT_NE(nullptr, pView);
    EXPECT_TRUE(button.IsDroppedDown());
    EXPECT_EQ(nullptr, button.GetPopupMenu()) << "no application menu";
    EXPECT_FALSE(button.ShowMainPanel()) << "not while the view is shown";
    pView->SendMessage(WM_CLOSE);
    EXPECT_FALSE(button.IsDroppedDown());
    bar().SetApplicationButton(NULL);
}

// The application button lays its panel out before the view copies it; the
// panel it keeps makes no page window of its own: the only page is the
// view's, and nothing is left over the ribbon once the view has closed. The
// view's commands start below the button the panel draws over its corner.
TEST_F(BackstageView, OpenedByTheApplicationButtonOnlyTheViewHoldsAPage) {
    CQelPRibbonButton* pInfo = AddPage(0x6501, L"Info");
    CQelPRibbonMainButton button;
    bar().SetApplicationButton(&button);
    button.SetRect(CRect(0, 0, 40, 40));
    ASSERT_TRUE(button.ShowMainPanel());
    CQelPRibbonBackstageView* pView = DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, bar().GetBackstageView());
    ASSERT_NE(nullptr, pView);
    FlushEvents();
    CWnd* pPage = PageWnd(Button(pView, L"Info"));
    ASSERT_NE(nullptr, pPage);
    EXPECT_EQ(pView->GetSafeHwnd(), ::GetParent(pPage->GetSafeHwnd()));
    EXPECT_EQ(nullptr, ::GetWindow(bar().GetSafeHwnd(), GW_CHILD)) << "a page window stands on the ribbon bar";
    EXPECT_EQ(nullptr, PageWnd(pInfo)) << "the application button's panel made a page window";
    // The panel draws the button over its top-left corner; the commands start below it.
    CRect rectButton = button.GetRect();
    bar().MapWindowPoints(pView, rectButton);
    const CRect rectFirst = pView->GetBackstagePanel()->GetElement(0)->GetRect();
    EXPECT_GE(rectFirst.top, rectButton.bottom) << "the application button stands over the first command";

    pView->SendMessage(WM_CLOSE);
    FlushEvents();
    for (HWND hwnd = ::GetWindow(bar().GetSafeHwnd(), GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT))
        EXPECT_FALSE(::IsWindowVisible(hwnd)) << "a page is left over the ribbon";
    bar().SetApplicationButton(NULL);
}

TEST_F(BackstageView, EscapeClosesItEvenFromAFocusedControlOfAPage) {
    CQelPRibbonButton* pButton = AddPage(0x6501, L"Info", kViewEditPage);
    ASSERT_NE(nullptr, pButton);
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    CWnd* pPage = PageWnd(Button(pView, L"Info"));
    ASSERT_NE(nullptr, pPage);
    EXPECT_EQ(pView->GetSafeHwnd(), ::GetParent(pPage->GetSafeHwnd())) << "the page is the view's child";
    CWnd* pEdit = pPage->GetDlgItem(kViewEditId);
    ASSERT_NE(nullptr, pEdit);
    pEdit->SetFocus();
    const HWND hwndView = pView->GetSafeHwnd();

    MSG msg = {pEdit->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(frame()->GetSafeHwnd(), &msg)) << "the key is taken";
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndView));
    EXPECT_EQ(nullptr, bar().GetBackstageView());

    // From the view itself too.
    pView = Open();
    ASSERT_NE(nullptr, pView);
    MSG msgView = {pView->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    const HWND hwndSecond = pView->GetSafeHwnd();
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(frame()->GetSafeHwnd(), &msgView));
    EXPECT_FALSE(::IsWindow(hwndSecond));
}

// --- status bars, the first showing of a page, a look change ---------------------------------

TEST_F(BackstageView, StatusBarsAreMarkedWhileHiddenAndOneTheFrameHidMeanwhileStaysHidden) {
    AddPage(0x6501, L"Info");
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    CQelPStatusBar status;
    ASSERT_TRUE(
        status.CWnd::Create(lpszClass, L"status", WS_CHILD | WS_VISIBLE, CRect(0, 300, 300, 320), frame(), 0xE801));
    ViewRibbonStatusBar ribbonStatus;
    ASSERT_TRUE(ribbonStatus.CWnd::Create(lpszClass, L"ribbon status", WS_CHILD | WS_VISIBLE, CRect(300, 300, 600, 320),
                                          frame(), 0xE802));
    ASSERT_FALSE(status.IsTemporarilyHidden());

    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    EXPECT_FALSE(status.IsWindowVisible());
    EXPECT_FALSE(ribbonStatus.IsWindowVisible());
    EXPECT_TRUE(status.IsTemporarilyHidden());
    EXPECT_TRUE(ribbonStatus.IsTemporarilyHidden());
    EXPECT_TRUE(status.IsVisible()) << "the bar still counts as shown";
    EXPECT_TRUE(ribbonStatus.IsVisible());

    // Requests to show or hide a hidden bar are kept: the last one counts
    // when the view gives the bar back.
    status.ShowControlBar(FALSE, FALSE, FALSE);
    EXPECT_FALSE(status.IsVisible());
    status.ShowControlBar(TRUE, FALSE, FALSE);
    EXPECT_FALSE(status.IsWindowVisible()) << "it would stand over the view";
    EXPECT_TRUE(status.IsVisible());
    ribbonStatus.ShowControlBar(FALSE, FALSE, FALSE);
    EXPECT_FALSE(ribbonStatus.IsWindowVisible());
    EXPECT_FALSE(ribbonStatus.IsVisible());
    EXPECT_TRUE(ribbonStatus.IsTemporarilyHidden()) << "still the view's until it closes";

    pView->SendMessage(WM_CLOSE);
    EXPECT_TRUE(status.IsWindowVisible());
    EXPECT_FALSE(status.IsTemporarilyHidden());
    EXPECT_FALSE(ribbonStatus.IsWindowVisible()) << "hidden by its frame meanwhile";
    EXPECT_FALSE(ribbonStatus.IsTemporarilyHidden());
    ribbonStatus.DestroyWindow();
    status.DestroyWindow();
}

TEST_F(BackstageView, APagesFirstShowingPostsTheViewItsClientSize) {
    AddPage(0x6501, L"Info");
    AddPage(0x6502, L"Save");
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    CRect rectClient;
    pView->GetClientRect(rectClient);
    const LPARAM lSize = MAKELPARAM(rectClient.Width(), rectClient.Height());
    EXPECT_EQ(std::vector<LPARAM>{lSize}, TakePostedSizes(pView)) << "the first page was made";

    CQelPRibbonBackstageViewPanel* pPanel = pView->GetBackstagePanel();
    pPanel->OnSelectBackstageElement(Button(pView, L"Save"));
    ASSERT_EQ(Button(pView, L"Save"), pPanel->GetSelected());
    EXPECT_EQ(std::vector<LPARAM>{lSize}, TakePostedSizes(pView)) << "the second page was made";
    pPanel->OnSelectBackstageElement(Button(pView, L"Info"));
    ASSERT_EQ(Button(pView, L"Info"), pPanel->GetSelected());
    EXPECT_TRUE(TakePostedSizes(pView).empty()) << "a page shown again is not made again";
}

TEST_F(BackstageView, ALookChangeRecoloursTheOpenPageAtOnce) {
    CQelPRibbonBackstageViewItemForm* pSource = new CQelPRibbonBackstageViewItemForm(kViewSmallPage, L"");
    ASSERT_TRUE(pSource->SetImage(kPrintImage, kPrintImageAccent));
    source()->AddView(0x6501, L"Info", pSource);
    CRuntimeClass* pBefore = CQelPVisualManager::GetInstance()->GetRuntimeClass();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    ASSERT_EQ(QelNoColor, CQelPVisualManager::GetInstance()->m_clrImageRecolor);

    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, PageWnd(Button(pView, L"Info")));
    ASSERT_NE(nullptr, pDlg);
    ASSERT_NE(nullptr, pDlg->OverlayImage);
    EXPECT_TRUE(NearColor(kPrintImageAccent, StripImagePixel(*pDlg->OverlayImage, 6, 15), kPrintImageTolerance))
        << "the image as loaded";

    // The theme switch reaches the page through the frame while the view is open.
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(RedRecolorLook));
    ASSERT_NE(nullptr, pDlg->OverlayImage);
    EXPECT_TRUE(NearColor(RGB(255, 0, 0), StripImagePixel(*pDlg->OverlayImage, 6, 15), kPrintImageTolerance))
        << "recoloured for the new look";
    EXPECT_TRUE(NearColor(kPrintImageBody, StripImagePixel(*pDlg->OverlayImage, 12, 15), kPrintImageTolerance))
        << "other colours stay";

    // Back to a look without a recolour colour: the image as loaded again.
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    ASSERT_NE(nullptr, pDlg->OverlayImage);
    EXPECT_TRUE(NearColor(kPrintImageAccent, StripImagePixel(*pDlg->OverlayImage, 6, 15), kPrintImageTolerance));
    pView->SendMessage(WM_CLOSE);
    CQelPVisualManager::SetDefaultManager(pBefore);
}

// --- the wheel and the scroll bars ------------------------------------------------------------

TEST_F(BackstageView, ATallPageRangesTheVerticalBarAndAPanelTallEnoughHidesIt) {
    AddPage(0x6501, L"Tall", kViewTallPage);
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    const CSize sizeTemplate = PageTemplateSize(pView, kViewTallPage, 120, 260);
    const int cyPage = sizeTemplate.cy + ViewCaptionTextHeight() + 10;
    CRect rectClient;
    pView->GetClientRect(rectClient);
    ASSERT_LT(rectClient.Height(), cyPage) << "the page must not fit";

    CScrollBar& vert = pView->GetVertScrollBar();
    ASSERT_TRUE(vert.IsWindowVisible());
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    vert.GetScrollInfo(&si);
    EXPECT_EQ(0, si.nMin);
    EXPECT_EQ(cyPage, si.nMax);
    EXPECT_EQ((UINT)rectClient.Height(), si.nPage);
    EXPECT_EQ(0, si.nPos);
    EXPECT_FALSE(pView->GetHorzScrollBar().IsWindowVisible()) << "a narrow page needs none";
    EXPECT_TRUE(pView->GetBackstagePanel()->GetCornerRect().IsRectEmpty());

    // One line per 120 units of the wheel: down two, up one. A line is one
    // text line of the display.
    const int nTextHeight = g_QelGlobalData.nTextHeightHorz;
    g_QelGlobalData.nTextHeightHorz = 13;
    MessageRecorder log(pView->GetSafeHwnd());
    pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -240), 0);
    pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 100), 0);
    g_QelGlobalData.nTextHeightHorz = nTextHeight;
    const std::vector<WPARAM> codes = log.WParamsOf(WM_VSCROLL);
    EXPECT_EQ((std::vector<WPARAM>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEUP}), codes);
    EXPECT_EQ(13, pView->GetBackstagePanel()->GetScrollVert());

    // The page moved up with the position.
    CRect rectPage;
    PageWnd(Button(pView, L"Tall"))->GetWindowRect(rectPage);
    pView->ScreenToClient(rectPage);
    EXPECT_EQ(rectClient.top - pView->GetBackstagePanel()->GetScrollVert(), rectPage.top)
        << "no caption: the page starts at the top";
    CRect rectBar;
    vert.GetWindowRect(rectBar);
    pView->ScreenToClient(rectBar);
    EXPECT_EQ(rectBar.left, rectPage.right) << "the page ends where the bar begins";

    // A frame tall enough: the bar goes and the position is 0 again.
    frame()->SetWindowPos(NULL, 0, 0, 660, cyPage + 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pView->GetClientRect(rectClient);
    ASSERT_GT(rectClient.Height(), cyPage);
    EXPECT_FALSE(vert.IsWindowVisible());
    EXPECT_EQ(0, pView->GetBackstagePanel()->GetScrollVert());
    log.Clear();
    pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -240), 0);
    EXPECT_EQ(0, log.Count(WM_VSCROLL)) << "no bar, no scrolling";
}

TEST_F(BackstageView, TheWheelDoesNotScrollWhileADropDownMenuIsOpen) {
    AddPage(0x6501, L"Tall", kViewTallPage);
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    ASSERT_TRUE(pView->GetVertScrollBar().IsWindowVisible());
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
    CQelPPopupMenu* pMenu = new CQelPPopupMenu;
    ASSERT_TRUE(pMenu->Create(frame(), 100, 100, hMenu, FALSE, TRUE));
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    ASSERT_NE(nullptr, CQelPPopupMenu::GetActiveMenu()) << "the menu must be the active one";

    MessageRecorder log(pView->GetSafeHwnd());
    EXPECT_TRUE(pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -240), 0)) << "taken";
    EXPECT_EQ(0, log.Count(WM_VSCROLL));
    EXPECT_EQ(0, pView->GetBackstagePanel()->GetScrollVert());
    if (::IsWindow(hwndMenu)) ::DestroyWindow(hwndMenu);
    ::DestroyMenu(hMenu);
}

TEST_F(BackstageView, APageWiderAndTallerShowsBothBarsAndFillsTheCornerBox) {
    AddPage(0x6501, L"Wide", kViewWidePage);
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    ASSERT_TRUE(pView->GetVertScrollBar().IsWindowVisible());
    ASSERT_TRUE(pView->GetHorzScrollBar().IsWindowVisible());
    CRect rectClient;
    pView->GetClientRect(rectClient);
    const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
    const int cy = ::GetSystemMetrics(SM_CYHSCROLL);
    EXPECT_EQ(CRect(rectClient.right - cx - 1, rectClient.bottom - cy - 1, rectClient.right, rectClient.bottom),
              pView->GetBackstagePanel()->GetCornerRect());
    EXPECT_TRUE(bar().IsBackstageHorzScrollBar());

    // The horizontal bar's range: the commands column and the page.
    const CSize sizeTemplate = PageTemplateSize(pView, kViewWidePage, 520, 260);
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    pView->GetHorzScrollBar().GetScrollInfo(&si);
    EXPECT_EQ(sizeTemplate.cx + pView->GetBackstagePanel()->GetCommandsFrame().Width(), si.nMax);
    EXPECT_EQ((UINT)rectClient.Width(), si.nPage);

    // The corner box is drawn in the theme's light colour.
    DibCanvas canvas(rectClient.Width(), rectClient.Height());
    pView->GetBackstagePanel()->OnDraw(&canvas.cdc());
    const CRect corner = pView->GetBackstagePanel()->GetCornerRect();
    EXPECT_EQ(g_QelGlobalData.clrThemeLight, canvas.Pixel(corner.right - 2, corner.bottom - 2));
}

// The page stops at the horizontal bar however often it is shown, and a
// page without bars takes the whole height again.
TEST_F(BackstageView, APageStaysAboveTheHorizontalBarAcrossSwitches) {
    AddPage(0x6501, L"Wide", kViewWideLowPage);
    AddPage(0x6502, L"Small");
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    CScrollBar& horz = pView->GetHorzScrollBar();
    ASSERT_TRUE(horz.IsWindowVisible());
    ASSERT_FALSE(pView->GetVertScrollBar().IsWindowVisible()) << "a low page needs no vertical bar";
    CRect rectBar;
    horz.GetWindowRect(rectBar);
    pView->ScreenToClient(rectBar);
    CQelPBaseRibbonElement* pWide = Button(pView, L"Wide");
    CQelPBaseRibbonElement* pSmall = Button(pView, L"Small");
    auto pageBottom = [&](CQelPBaseRibbonElement* pButton) {
        CRect rect;
        PageWnd(pButton)->GetWindowRect(rect);
        pView->ScreenToClient(rect);
        return rect.bottom;
    };
    const int nFirst = pageBottom(pWide);
    EXPECT_LE(nFirst, rectBar.top + 1) << "not under the bar";
    CRect rectClient;
    pView->GetClientRect(rectClient);
    for (int i = 0; i < 2; ++i) {
        Click(pView, pSmall);
        ASSERT_EQ(pSmall, pView->GetBackstagePanel()->GetSelected());
        EXPECT_FALSE(horz.IsWindowVisible());
        EXPECT_GE(pageBottom(pSmall), rectClient.bottom) << "no bar: the whole height";
        Click(pView, pWide);
        ASSERT_EQ(pWide, pView->GetBackstagePanel()->GetSelected());
        EXPECT_EQ(nFirst, pageBottom(pWide)) << "showing " << i + 2;
    }
}

// --- the panel: the first page and switching pages ------------------------------------------------

// A frame whose command update disables one command.
class DisablingFrame : public CQelPFrameWnd {
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        if (nID == disabled && nCode == CN_UPDATE_COMMAND_UI && pExtra != NULL) {
            static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
            return TRUE;
        }
        return CQelPFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    UINT disabled = 0;
};

TEST(BackstageViewPanel, AnInitialPageOnADisabledButtonShowsTheFirstEnabledPage) {
    g_QelGlobalData.bDpiScaling = FALSE;
    DisablingFrame* pFrame = new DisablingFrame;  // deletes itself with its window
    pFrame->disabled = 0x6501;
    ASSERT_TRUE(pFrame->Create(NULL, L"pages", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 700, 400)));
    {
        TestRibbonBar bar;
        ASSERT_TRUE(bar.CreateIn(pFrame));
        ViewBackstageCategory category(&bar);
        const LPCTSTR texts[] = {L"Info", L"Recent", L"Print"};
        for (int i = 0; i < 3; ++i)
            category.pPanel->AddView(0x6501 + i, texts[i], new CQelPRibbonBackstageViewItemForm(kViewSmallPage, L""));
        bar.SetSecondApplicationCategory(&category);

        auto button = [](CQelPRibbonBackstageView* pView, int i) { return pView->GetBackstagePanel()->GetElement(i); };
        auto page = [](CQelPBaseRibbonElement* pButton) {
            CQelPRibbonBackstageViewItemForm* pForm =
                DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm, CQelPRibbonBackstageViewPanel::PageOf(pButton));
            return pForm != NULL ? pForm->GetFormWnd() : NULL;
        };
        bar.SetBackstageInitialPage(0);
        ASSERT_TRUE(bar.ShowBackstageView());
        CQelPRibbonBackstageView* pView = DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, bar.GetBackstageView());
        ASSERT_NE(nullptr, pView);
        EXPECT_TRUE(button(pView, 0)->IsDisabled()) << "the frame's command update disabled it";
        EXPECT_EQ(button(pView, 1), pView->GetBackstagePanel()->GetSelected());
        EXPECT_TRUE(button(pView, 1)->IsChecked());
        EXPECT_EQ(nullptr, page(button(pView, 0))) << "a disabled page is not made";
        ASSERT_NE(nullptr, page(button(pView, 1)));
        EXPECT_TRUE(page(button(pView, 1))->IsWindowVisible());

        // A click on the disabled button changes nothing.
        const CPoint pt = button(pView, 0)->GetRect().CenterPoint();
        pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(button(pView, 1), pView->GetBackstagePanel()->GetSelected());
        pView->DestroyWindow();

        // An enabled initial page is taken as it is.
        bar.SetBackstageInitialPage(2);
        ASSERT_TRUE(bar.ShowBackstageView());
        pView = DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, bar.GetBackstageView());
        ASSERT_NE(nullptr, pView);
        EXPECT_EQ(button(pView, 2), pView->GetBackstagePanel()->GetSelected());
        pView->DestroyWindow();
        bar.SetSecondApplicationCategory(NULL);
        bar.DestroyWindow();
    }
    pFrame->DestroyWindow();
}

TEST_F(BackstageView, ClickingTheSelectedPageDoesNothingAndAnotherSwitchesPlainly) {
    AddPage(0x6501, L"Info");
    AddPage(0x6502, L"Recent");
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    CQelPBaseRibbonElement* pInfo = Button(pView, L"Info");
    CQelPBaseRibbonElement* pRecent = Button(pView, L"Recent");
    ASSERT_EQ(pInfo, pView->GetBackstagePanel()->GetSelected());
    CWnd* pInfoPage = PageWnd(pInfo);
    ASSERT_NE(nullptr, pInfoPage);

    MessageRecorder pageLog(pInfoPage->GetSafeHwnd());
    Click(pView, pInfo);
    EXPECT_EQ(pInfo, pView->GetBackstagePanel()->GetSelected());
    EXPECT_EQ(0, pageLog.Count(WM_WINDOWPOSCHANGING)) << "the page is not even placed again";
    EXPECT_TRUE(pInfoPage->IsWindowVisible());
    EXPECT_TRUE(::IsWindow(pView->GetSafeHwnd())) << "a page button does not close the view";

    // No effect: the other page comes at once.
    Click(pView, pRecent);
    EXPECT_EQ(pRecent, pView->GetBackstagePanel()->GetSelected());
    EXPECT_FALSE(pView->GetBackstagePanel()->IsInTransition());
    EXPECT_FALSE(pInfo->IsChecked());
    EXPECT_TRUE(pRecent->IsChecked());
    EXPECT_FALSE(pInfoPage->IsWindowVisible());
    ASSERT_NE(nullptr, PageWnd(pRecent));
    EXPECT_TRUE(PageWnd(pRecent)->IsWindowVisible());
}

TEST_F(BackstageView, ACommandOfTheViewClosesItAndGoesToTheFrame) {
    AddPage(0x6501, L"Info");
    source()->AddCommand(new CQelPRibbonButton(0x6510, L"Exit"));
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    const HWND hwndView = pView->GetSafeHwnd();
    MessageRecorder frameLog(frame()->GetSafeHwnd());
    CQelPBaseRibbonElement* pExit = Button(pView, L"Exit");
    ASSERT_NE(nullptr, pExit);
    ASSERT_FALSE(pExit->GetRect().IsRectEmpty());
    Click(pView, pExit);
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndView));
    EXPECT_EQ(1, CommandsOf(frameLog, 0x6510));
}

// With the panel's transition effect set, the page-captions option (not the
// page's text) decides whether a page has its caption box.
TEST_F(BackstageView, WithATransitionEffectTheCaptionsOptionGivesAPageItsCaptionBox) {
    AddPage(0x6501, L"Info");
    AddPage(0x6502, L"&");  // its caption text comes out empty
    bar().SetBackstagePageTransitionEffect(CQelPPageTransitionManager::EffectFade, 300);
    bar().EnableBackstagePageCaptions(TRUE);
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    CQelPRibbonBackstageViewPanel* pPanel = pView->GetBackstagePanel();
    CQelPBaseRibbonElement* pEmpty = Button(pView, L"&");
    ASSERT_NE(nullptr, pEmpty);
    pPanel->OnSelectBackstageElement(pEmpty);
    ASSERT_EQ(pEmpty, pPanel->GetSelected());
    ASSERT_TRUE(pPanel->HasPageTransitionEffect());
    CQelPRibbonBackstageViewItemForm* pForm =
        DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm, CQelPRibbonBackstageViewPanel::PageOf(pEmpty));
    ASSERT_NE(nullptr, pForm);
    EXPECT_EQ(CString(), pForm->GetText());
    EXPECT_FALSE(pForm->GetCaptionRect().IsRectEmpty());
    pView->SendMessage(WM_CLOSE);
}

namespace {

// A property page of 160 x 80 dialog units.
class ViewSheetPage : public CQelPPropertyPage {
public:
    ViewSheetPage() : tmpl_(L"General", 160, 80, WS_CHILD | DS_CONTROL) { ConstructIndirect(tmpl_.get(), L"General"); }

private:
    DialogTemplate tmpl_;
};

}  // namespace

// A resizable property sheet page keeps room for its navigation list's
// height: the panel's page size (and the scroll range) includes it.
TEST_F(BackstageView, AResizableSheetPageAddsItsListsHeightReserveToThePageSize) {
    ViewSheetPage page;
    CQelPRibbonBackstageViewItemPropertySheet* pItem = new CQelPRibbonBackstageViewItemPropertySheet;
    pItem->SetResizable(TRUE);
    pItem->SetNavigationSize(150, 900);
    pItem->AddPage(&page);
    source()->AddView(0x6520, L"Options", pItem);
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    CQelPBaseRibbonElement* pButton = Button(pView, L"Options");
    ASSERT_NE(nullptr, pButton);
    CQelPRibbonBackstageViewItemPropertySheet* pShown =
        DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemPropertySheet, CQelPRibbonBackstageViewPanel::PageOf(pButton));
    ASSERT_NE(nullptr, pShown);
    ASSERT_NE(nullptr, pShown->GetFormWnd());
    const int nExtra = pShown->GetExtraHeight();
    EXPECT_GT(nExtra, 0);
    EXPECT_EQ(pShown->GetRegularSize(NULL).cy + nExtra, pView->GetBackstagePanel()->GetPageSize().cy);
    pView->SendMessage(WM_CLOSE);
}

TEST_F(BackstageView, AnElementThatSendsNoCommandLeavesTheViewOpen) {
    AddPage(0x6501, L"Info");
    source()->AddCommand(new CQelPRibbonButton(0, L"Nothing"));
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    const HWND hwndView = pView->GetSafeHwnd();
    CQelPBaseRibbonElement* pNothing = Button(pView, L"Nothing");
    ASSERT_NE(nullptr, pNothing);
    ASSERT_FALSE(pNothing->GetRect().IsRectEmpty());
    Click(pView, pNothing);
    FlushEvents();
    EXPECT_TRUE(::IsWindow(hwndView));
    pView->SendMessage(WM_CLOSE);
}

// The transition takes snapshots of the whole page: were they cut by the
// panel's width (wider than the page), they would have no width and the
// switch would never animate.
TEST_F(BackstageView, APressSwitchesWithTheTransitionAndAnotherPressEndsItAtOnce) {
    AddPage(0x6501, L"Info");
    AddPage(0x6502, L"Recent");
    bar().SetBackstagePageTransitionEffect(CQelPPageTransitionManager::EffectSlide, 300);
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    CQelPRibbonBackstageViewPanel* pPanel = pView->GetBackstagePanel();
    CQelPBaseRibbonElement* pInfo = Button(pView, L"Info");
    CQelPBaseRibbonElement* pRecent = Button(pView, L"Recent");

    const CPoint pt = pRecent->GetRect().CenterPoint();
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ASSERT_TRUE(pPanel->IsInTransition());
    EXPECT_EQ(pInfo, pPanel->GetSelected()) << "the switch completes when the transition ends";
    EXPECT_EQ(pRecent, pPanel->GetNextSelected());
    EXPECT_FALSE(pPanel->IsAnimateNext()) << "used by this switch";

    // Keys are swallowed meanwhile.
    EXPECT_TRUE(pPanel->OnKey(VK_UP));
    EXPECT_EQ(pInfo, pPanel->GetSelected());

    // A press ends it at once.
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_FALSE(pPanel->IsInTransition());
    EXPECT_EQ(pRecent, pPanel->GetSelected());
    EXPECT_EQ(nullptr, pPanel->GetNextSelected());
    EXPECT_TRUE(pRecent->IsChecked());
    EXPECT_FALSE(pInfo->IsChecked());
    ASSERT_NE(nullptr, PageWnd(pRecent));
    EXPECT_TRUE(PageWnd(pRecent)->IsWindowVisible());
    EXPECT_FALSE(PageWnd(pInfo)->IsWindowVisible());
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

TEST_F(BackstageView, AHighContrastSchemeOrAKeySwitchesWithoutTheTransition) {
    AddPage(0x6501, L"Info");
    AddPage(0x6502, L"Recent");
    bar().SetBackstagePageTransitionEffect(CQelPPageTransitionManager::EffectFade, 300);
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    CQelPRibbonBackstageViewPanel* pPanel = pView->GetBackstagePanel();

    g_QelGlobalData.bIsHighContrastWhite = TRUE;
    Click(pView, Button(pView, L"Recent"));
    EXPECT_FALSE(pPanel->IsInTransition());
    EXPECT_EQ(Button(pView, L"Recent"), pPanel->GetSelected());
    g_QelGlobalData.bIsHighContrastWhite = FALSE;

    // A page chosen without a press does not animate either.
    pPanel->OnSelectBackstageElement(Button(pView, L"Info"));
    EXPECT_FALSE(pPanel->IsInTransition());
    EXPECT_EQ(Button(pView, L"Info"), pPanel->GetSelected());
}

TEST_F(BackstageView, APageButtonsKeyTipShowsItsPage) {
    AddPage(0x6501, L"Info");
    AddPage(0x6502, L"Recent");
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    CQelPRibbonBackstageViewPanel* pPanel = pView->GetBackstagePanel();
    ASSERT_EQ(Button(pView, L"Info"), pPanel->GetSelected());
    EXPECT_TRUE(Button(pView, L"Recent")->OnKey(FALSE));
    ASSERT_EQ(Button(pView, L"Recent"), pPanel->GetSelected());
    EXPECT_TRUE(PageWnd(Button(pView, L"Recent"))->IsWindowVisible());
    EXPECT_TRUE(::IsWindow(pView->GetSafeHwnd())) << "the view stays open";
}

// --- page captions ------------------------------------------------------------------------------

TEST_F(BackstageView, PageCaptionsTakeTheButtonTextWithoutItsMnemonic) {
    struct Case {
        LPCTSTR button;
        LPCTSTR caption;
    } const cases[] = {
        {L"A&&B", L"A&B"},
        {L"&Open", L"Open"},
        {L"Save &As", L"Save As"},
        {L"Plain", L"Plain"},
    };
    for (const Case& c : cases) AddPage(0x6501, c.button);
    bar().EnableBackstagePageCaptions(TRUE);
    CQelPRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    const int cyCaption = ViewCaptionTextHeight() + 10;
    for (const Case& c : cases) {
        CQelPBaseRibbonElement* pButton = Button(pView, c.button);
        ASSERT_NE(nullptr, pButton) << c.button;
        pView->GetBackstagePanel()->OnSelectBackstageElement(pButton);
        CQelPRibbonBackstageViewItemForm* pForm =
            DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm, CQelPRibbonBackstageViewPanel::PageOf(pButton));
        ASSERT_NE(nullptr, pForm);
        EXPECT_EQ(CString(c.caption), pForm->GetText()) << c.button;
        EXPECT_EQ(cyCaption, pForm->GetCaptionRect().Height()) << c.button;
    }
    pView->DestroyWindow();

    // Without captions the page has none.
    bar().EnableBackstagePageCaptions(FALSE);
    pView = Open();
    ASSERT_NE(nullptr, pView);
    CQelPBaseRibbonElement* pFirst = pView->GetBackstagePanel()->GetSelected();
    ASSERT_NE(nullptr, pFirst);
    CQelPRibbonBackstageViewItemForm* pForm =
        DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm, CQelPRibbonBackstageViewPanel::PageOf(pFirst));
    ASSERT_NE(nullptr, pForm);
    EXPECT_TRUE(pForm->GetText().IsEmpty());
    EXPECT_TRUE(pForm->GetCaptionRect().IsRectEmpty());
}

}  // namespace
