// The library's print preview view in a library frame: its toolbar in the
// preview's dialog bar, the page-count button's image, a visible ribbon bar
// in place of the toolbar, the frame's layout after a resize, the page
// numbers, the background and the scroll-bar kind. The printer is the
// stand-in of tests/support; the previewed view prints numbered pages.
#include <afxpriv.h>

#include <gtest/gtest.h>

#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPrintPreviewView.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPStatusBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "StandInPrinter.h"

namespace {

class PreviewedPagesView : public CView {
    DECLARE_DYNCREATE(PreviewedPagesView)
public:
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        pInfo->SetMaxPage(4);
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        pDC->FillSolidRect(0, 0, 600, 600, RGB(20 * pInfo->m_nCurPage, 100, 200));
    }
};
IMPLEMENT_DYNCREATE(PreviewedPagesView, CView)

// The view with its protected operations reachable from the tests.
class TestPreviewView : public CQelPPrintPreviewView {
    DECLARE_DYNCREATE(TestPreviewView)
public:
    using CQelPPrintPreviewView::OnDisplayPageNumber;
    // The page-count button's command update, as the toolbar's idle update runs it.
    void UpdatePageCount() {
        CCmdUI state;
        state.m_nID = AFX_ID_PREVIEW_NUMPAGE;
        state.DoUpdate(this, FALSE);
    }
};
IMPLEMENT_DYNCREATE(TestPreviewView, CQelPPrintPreviewView)

// A ribbon bar that records its print-preview mode switches.
class RibbonStub : public CQelPRibbonBar {
public:
    std::vector<BOOL> m_modes;
    void SetPrintPreviewMode(BOOL bSet) override {
        m_modes.push_back(bSet);
        CQelPRibbonBar::SetPrintPreviewMode(bSet);
    }
};

// A library frame of 640 x 420 that counts its layouts and records the
// message texts it is sent; its own resizes lay nothing out (so that a test
// sees the view's layouts alone).
class PreviewFrame : public CQelPFrameWnd {
public:
    int m_nLayouts = 0;
    BOOL m_bOwnLayoutOnSize = TRUE;
    std::vector<CString> m_messages;
    void RecalcLayout(BOOL bNotify) override {
        m_nLayouts++;
        CQelPFrameWnd::RecalcLayout(bNotify);
    }

protected:
    afx_msg LRESULT OnSetMessageString(WPARAM, LPARAM lParam) {
        m_messages.push_back(lParam != 0 ? CString((LPCTSTR)lParam) : CString());
        return 0;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy) {
        if (m_bOwnLayoutOnSize)
            CQelPFrameWnd::OnSize(nType, cx, cy);
        else
            Default();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PreviewFrame, CQelPFrameWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, &PreviewFrame::OnSetMessageString)
    ON_WM_SIZE()
END_MESSAGE_MAP()

LPCTSTR BarClass() { return AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1)); }

class PrintPreviewViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = new PreviewFrame;
        ASSERT_TRUE(frame_->Create(NULL, L"preview frame", WS_OVERLAPPEDWINDOW, CRect(20, 20, 660, 440)));
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(PreviewedPagesView);
        view_ = static_cast<PreviewedPagesView*>(frame_->CreateView(&context));
        ASSERT_NE(nullptr, view_);
        frame_->SetActiveView(view_);
        frame_->ShowWindow(SW_SHOWNOACTIVATE);
        frame_->RecalcLayout(TRUE);
    }
    void TearDown() override {
        if (::IsWindow(frame_->GetSafeHwnd())) frame_->DestroyWindow();
        FlushEvents();
    }
    BOOL Start() { return view_->DoPrintPreview(0, view_, RUNTIME_CLASS(TestPreviewView), new CPrintPreviewState); }
    TestPreviewView* Preview() const {
        return DYNAMIC_DOWNCAST(TestPreviewView,
                                CWnd::FromHandlePermanent(::GetDlgItem(frame_->m_hWnd, AFX_IDW_PANE_FIRST)));
    }
    void Close() {
        if (TestPreviewView* pView = Preview()) pView->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    }
    StandInPrinter printer_;
    PreviewFrame* frame_ = NULL;
    PreviewedPagesView* view_ = NULL;
};

TEST_F(PrintPreviewViewFixture, TheToolbarSitsInTheDialogBarWithSevenButtons) {
    ASSERT_TRUE(Start());
    TestPreviewView* pView = Preview();
    ASSERT_NE(nullptr, pView);
    CQelPPrintPreviewToolBar& bar = pView->GetToolBar();
    ASSERT_NE(nullptr, bar.GetSafeHwnd());
    EXPECT_EQ(0xE800, bar.GetDlgCtrlID());
    EXPECT_EQ(pView->m_pToolBar->m_hWnd, ::GetParent(bar.m_hWnd)) << "inside the preview's dialog bar";
    EXPECT_EQ((DWORD)(WS_CHILD | WS_VISIBLE), bar.GetStyle() & (WS_CHILD | WS_VISIBLE | WS_POPUP));
    const DWORD dwBarStyle = CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE;
    EXPECT_EQ(dwBarStyle, bar.GetBarStyle() & dwBarStyle);
    EXPECT_EQ(pView, bar.GetOwner());
    EXPECT_FALSE(bar.AllowsListing()) << "never in the frame's bars menu";

    const UINT expected[] = {0xE304, 0xE302, 0xE303, 0xE301, 0xE305, 0xE306, 0xE300};
    ASSERT_EQ(7, bar.GetCount()) << "the placeholder 16959 is gone";
    for (int i = 0; i < 7; i++) EXPECT_EQ(expected[i], bar.GetItemID(i)) << i;
    EXPECT_EQ(-1, bar.FindCommandIndex(16959));

    CQelPToolbarButton* pPrint = bar.GetButton(0);
    EXPECT_TRUE(pPrint->m_bText);
    EXPECT_TRUE(pPrint->m_bImage);
    EXPECT_EQ(L"打印", pPrint->m_strText);
    CQelPToolbarButton* pClose = bar.GetButton(6);
    EXPECT_TRUE(pClose->m_bText);
    EXPECT_FALSE(pClose->m_bImage) << "Close shows its text only";
    EXPECT_EQ(L"关闭", pClose->m_strText);
    EXPECT_FALSE(bar.GetButton(1)->m_bText);

    // The dialog bar is as high as the toolbar and as wide as the frame.
    CRect rectFrame, rectBar, rectToolBar;
    frame_->GetClientRect(&rectFrame);
    pView->m_pToolBar->GetWindowRect(&rectBar);
    bar.GetWindowRect(&rectToolBar);
    EXPECT_EQ(rectFrame.Width(), rectBar.Width());
    EXPECT_EQ(rectToolBar.Height(), rectBar.Height());
    EXPECT_GT(rectBar.Height(), 0);
}

TEST_F(PrintPreviewViewFixture, ThePageCountButtonShowsWhatAPressWouldShow) {
    ASSERT_TRUE(Start());
    TestPreviewView* pView = Preview();
    ASSERT_NE(nullptr, pView);
    CQelPPrintPreviewToolBar& bar = pView->GetToolBar();
    CQelPToolbarButton* pButton = bar.GetButton(bar.FindCommandIndex(AFX_ID_PREVIEW_NUMPAGE));
    ASSERT_NE(nullptr, pButton);
    // Images of the resource: 3 the one-page sheet, 7 the two sheets of the placeholder.
    pView->UpdatePageCount();
    EXPECT_EQ(7, pButton->GetImage()) << "one page shown: the two-pages image";
    pView->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
    pView->UpdatePageCount();
    EXPECT_EQ(3, pButton->GetImage()) << "two pages shown: the one-page image";
    // Zoomed in, one page shows, but the zoomed-out count decides.
    pView->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_ZOOMIN);
    ASSERT_EQ(CPreviewView::ZOOM_MIDDLE, pView->GetZoomState());
    pView->UpdatePageCount();
    EXPECT_EQ(3, pButton->GetImage());
}

TEST_F(PrintPreviewViewFixture, AVisibleRibbonTakesThePreviewInsteadOfAToolbar) {
    RibbonStub ribbon;
    ASSERT_TRUE(
        ribbon.CWnd::Create(BarClass(), L"ribbon", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 100), frame_, 0xE806));
    CQelPRibbonCategory category(&ribbon, L"Print Preview");
    CQelPRibbonPanel* pPanel = category.AddPanel(L"Preview");
    CQelPRibbonButton* pButton = new CQelPRibbonButton(AFX_ID_PREVIEW_NUMPAGE, L"Pages", -1, 9);
    pPanel->Add(pButton);
    pButton->SetRect(CRect(10, 10, 60, 80));  // shown
    // The bar's preview mode makes its print preview category the active one.
    ribbon.SetPrintPreviewCategory(&category);

    ASSERT_TRUE(Start());
    TestPreviewView* pView = Preview();
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(nullptr, pView->GetToolBar().GetSafeHwnd()) << "no toolbar with a ribbon";
    EXPECT_EQ(std::vector<BOOL>{TRUE}, ribbon.m_modes);
    EXPECT_EQ(&category, ribbon.GetActiveCategory());

    pView->UpdatePageCount();
    EXPECT_EQ(5, pButton->GetImageIndex(TRUE));
    EXPECT_EQ(L"2", pButton->GetKeys());
    pView->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
    pView->UpdatePageCount();
    EXPECT_EQ(4, pButton->GetImageIndex(TRUE));
    EXPECT_EQ(L"1", pButton->GetKeys());
    // Without a change of the image the button is left alone.
    pButton->SetKeys(L"Q");
    pView->UpdatePageCount();
    EXPECT_EQ(L"Q", pButton->GetKeys());

    Close();
    EXPECT_EQ((std::vector<BOOL>{TRUE, FALSE}), ribbon.m_modes);
    ribbon.DestroyWindow();
}

TEST_F(PrintPreviewViewFixture, AHiddenRibbonCountsAsNone) {
    RibbonStub ribbon;
    ASSERT_TRUE(ribbon.CWnd::Create(BarClass(), L"ribbon", WS_CHILD, CRect(0, 0, 600, 100), frame_, 0xE806));
    ASSERT_TRUE(Start());
    TestPreviewView* pView = Preview();
    ASSERT_NE(nullptr, pView);
    EXPECT_NE(nullptr, pView->GetToolBar().GetSafeHwnd());
    EXPECT_TRUE(ribbon.m_modes.empty());
    Close();
    EXPECT_TRUE(ribbon.m_modes.empty());
    ribbon.DestroyWindow();
}

TEST_F(PrintPreviewViewFixture, TheFrameLaysOutAgainOnlyWhenTheToolbarSizeChanged) {
    ASSERT_TRUE(Start());
    TestPreviewView* pView = Preview();
    ASSERT_NE(nullptr, pView);
    CRect rectView;
    pView->GetClientRect(&rectView);
    frame_->m_nLayouts = 0;
    pView->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rectView.Width(), rectView.Height() - 10));
    EXPECT_EQ(0, frame_->m_nLayouts) << "the same toolbar size";

    frame_->m_bOwnLayoutOnSize = FALSE;
    CRect rectWindow;
    frame_->GetWindowRect(&rectWindow);
    frame_->SetWindowPos(NULL, 0, 0, rectWindow.Width() + 50, rectWindow.Height(), SWP_NOMOVE | SWP_NOZORDER);
    frame_->m_nLayouts = 0;
    pView->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rectView.Width(), rectView.Height()));
    EXPECT_EQ(1, frame_->m_nLayouts) << "the toolbar is 50 pixels wider with the frame";
    pView->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rectView.Width(), rectView.Height()));
    EXPECT_EQ(1, frame_->m_nLayouts);
}

TEST_F(PrintPreviewViewFixture, PageNumbersGoToTheStatusBarOrTheFrame) {
    ASSERT_TRUE(Start());
    TestPreviewView* pView = Preview();
    ASSERT_NE(nullptr, pView);
    pView->m_pPreviewInfo->m_strPageDesc = L"Page %u\nPages %u-%u";
    frame_->m_messages.clear();
    pView->OnDisplayPageNumber(2, 1);
    pView->OnDisplayPageNumber(2, 2);
    pView->m_pPreviewInfo->m_strPageDesc = L"Page %u";
    pView->OnDisplayPageNumber(3, 2);
    EXPECT_EQ((std::vector<CString>{L"Page 2", L"Pages 2-3"}), frame_->m_messages) << "no line 1: nothing shown";
    Close();

    // With a library status bar the texts go to its pane 255.
    CQelPStatusBar status;
    ASSERT_TRUE(status.CWnd::Create(BarClass(), L"status", WS_CHILD | WS_VISIBLE, CRect(0, 390, 600, 410), frame_,
                                    AFX_IDW_STATUS_BAR));
    status.SetPaneText(255, L"left over", FALSE);
    ASSERT_TRUE(Start());
    pView = Preview();
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(L"第 1 页", status.GetPaneText(255)) << "the text left over gave way to the page shown";
    pView->m_pPreviewInfo->m_strPageDesc = L"Page %u\nPages %u-%u";
    frame_->m_messages.clear();
    pView->OnDisplayPageNumber(4, 1);
    EXPECT_EQ(L"Page 4", status.GetPaneText(255));
    EXPECT_TRUE(frame_->m_messages.empty());
    Close();
    EXPECT_EQ(L"", status.GetPaneText(255)) << "cleared when the view goes";
    status.DestroyWindow();
}

namespace {

// A recording look with a print preview colour of its own (and another
// colour for the MDI client).
class PreviewColourLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(PreviewColourLook)
public:
    COLORREF GetPrintPreviewBackColor(CWnd* /*pView*/) override { return RGB(73, 100, 143); }
    COLORREF GetMDIClientBackColor(CWnd* /*pWndClient*/) override { return RGB(200, 10, 10); }
};
IMPLEMENT_DYNCREATE(PreviewColourLook, RecordingVisualManager)

}  // namespace

// The view fills its background with the look's print preview colour, not
// the MDI client's.
TEST_F(PrintPreviewViewFixture, TheBackgroundIsTheLooksPreviewColour) {
    RecordingLookScope look(RUNTIME_CLASS(PreviewColourLook));
    ASSERT_TRUE(Start());
    TestPreviewView* pView = Preview();
    ASSERT_NE(nullptr, pView);
    CRect rectClient;
    pView->GetClientRect(&rectClient);
    ASSERT_FALSE(rectClient.IsRectEmpty());
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(0, 0, 0));
    EXPECT_TRUE(pView->SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc()));
    EXPECT_EQ(canvas.width() * canvas.height(), canvas.Count(RGB(73, 100, 143)));
}

// The looks' print preview colours: the theme face in the base, the
// workspace blue RGB(0x49, 0x64, 0x8F) from the VS2010 look on (the VS2012
// look keeps it though its MDI client is the theme face), the theme face
// again on a palette display.
TEST(PrintPreviewBackColour, TheBaseGivesTheThemeFaceTheVS2010LineTheWorkspaceBlue) {
    DisplayRecordScope display;
    g_QelGlobalData.nBitsPerPixel = 32;
    g_QelGlobalData.bIsHighContrastBlack = g_QelGlobalData.bIsHighContrastWhite = FALSE;
    CQelPVisualManager base;
    CQelPVisualManagerVS2010 vs2010;
    CQelPVisualManagerVS2012 vs2012;
    EXPECT_EQ(g_QelGlobalData.clrThemeFace, base.GetPrintPreviewBackColor(NULL));
    EXPECT_EQ(RGB(0x49, 0x64, 0x8F), vs2010.GetPrintPreviewBackColor(NULL));
    EXPECT_EQ(RGB(0x49, 0x64, 0x8F), vs2012.GetPrintPreviewBackColor(NULL));
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_EQ(g_QelGlobalData.clrThemeFace, vs2010.GetPrintPreviewBackColor(NULL));
}

TEST_F(PrintPreviewViewFixture, TheLibraryDrawsTheScrollBarsOnlyWithThePreviewBit) {
    const DWORD dwSaved = g_QelGlobalData.dwThemedScrollBars;
    ASSERT_TRUE(Start());
    TestPreviewView* pView = Preview();
    ASSERT_NE(nullptr, pView);
    g_QelGlobalData.dwThemedScrollBars = 0xFFFF & ~0x20;
    EXPECT_FALSE(pView->IsInternalScrollBarEnabled());
    g_QelGlobalData.dwThemedScrollBars = 0x20;
    EXPECT_TRUE(pView->IsInternalScrollBarEnabled());
    g_QelGlobalData.dwThemedScrollBars = dwSaved;
    EXPECT_STREQ("CPreviewView", RUNTIME_CLASS(CQelPPrintPreviewView)->m_pBaseClass->m_lpszClassName);
}

TEST_F(PrintPreviewViewFixture, TheToolbarJoinsTheFramesDockManagerWhileTheViewLives) {
    CQelPDockManager* pDockManager = g_QelGlobalUtils.GetDockManager(frame_);
    ASSERT_NE(nullptr, pDockManager);
    ASSERT_EQ(nullptr, pDockManager->FindBarById(AFX_IDW_TOOLBAR, FALSE));
    ASSERT_TRUE(Start());
    TestPreviewView* pView = Preview();
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(&pView->GetToolBar(), pDockManager->FindBarById(AFX_IDW_TOOLBAR, FALSE));
    Close();
    EXPECT_EQ(nullptr, pDockManager->FindBarById(AFX_IDW_TOOLBAR, FALSE)) << "gone from the list with its window";
}

}  // namespace
