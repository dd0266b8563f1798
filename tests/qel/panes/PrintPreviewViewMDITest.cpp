// The print preview view inside an MDI child: it looks for the ribbon bar in
// the main frame (a visible one takes the preview instead of a toolbar), and
// without one it registers its toolbar with the child's own dock manager,
// not the main frame's. The printer is the stand-in of tests/support.
#include <afxpriv.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPDockManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPrintPreviewView.h"
#include "CQelPRibbonBar.h"
#include "MDITestFrames.h"
#include "MessagePump.h"
#include "StandInPrinter.h"

namespace {

class MDIPreviewedView : public CView {
    DECLARE_DYNCREATE(MDIPreviewedView)
public:
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        pInfo->SetMaxPage(2);
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo*) override { pDC->FillSolidRect(0, 0, 600, 600, RGB(20, 100, 200)); }
};
IMPLEMENT_DYNCREATE(MDIPreviewedView, CView)

// A ribbon bar that records its print-preview mode switches.
class MDIRibbonStub : public CQelPRibbonBar {
public:
    std::vector<BOOL> m_modes;
    void SetPrintPreviewMode(BOOL bSet) override {
        m_modes.push_back(bSet);
        CQelPRibbonBar::SetPrintPreviewMode(bSet);
    }
};

LPCTSTR MDIBarClass() { return AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1)); }

}  // namespace

// An MDI frame with one child holding the previewed view.
class PrintPreviewMDIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frame_.IsMade());
        child_ = frame_->Make(L"document");
        ASSERT_NE(nullptr, child_);
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(MDIPreviewedView);
        view_ = static_cast<MDIPreviewedView*>(child_->CreateView(&context));
        ASSERT_NE(nullptr, view_);
        child_->SetActiveView(view_);
        child_->RecalcLayout(TRUE);
    }
    void TearDown() override {
        frame_.Destroy();
        FlushEvents();
    }
    // The preview view made in the child, as a preview inside the child
    // would be (the class library's own preview always takes the main frame).
    CQelPPrintPreviewView* Start() {
        auto* pPreview = new CQelPPrintPreviewView;
        pPreview->m_pPreviewState = new CPrintPreviewState;
        pPreview->m_pOrigView = view_;
        CDialogBar* pBar = new CDialogBar;
        pBar->m_bAutoDelete = TRUE;
        if (!pBar->Create(child_, (UINT)0, CBRS_TOP, AFX_IDW_PREVIEW_BAR)) {
            delete pBar;
            delete pPreview;
            return NULL;
        }
        pPreview->m_pToolBar = pBar;
        CCreateContext context;
        context.m_pCurrentFrame = child_;
        context.m_pLastView = view_;
        if (!pPreview->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 300, 200), child_, AFX_IDW_PANE_FIRST + 1,
                              &context)) {
            pBar->DestroyWindow();
            return NULL;  // a view whose creation failed is deleted with its window
        }
        return pPreview;
    }

    StandInPrinter printer_;
    MDIFrameHolder<DocumentFrame<>> frame_{CRect(0, 0, 800, 600), FALSE};
    DocumentChild* child_ = NULL;
    MDIPreviewedView* view_ = NULL;
};

TEST_F(PrintPreviewMDIFixture, AVisibleRibbonOfTheMainFrameTakesThePreview) {
    MDIRibbonStub ribbon;
    ASSERT_TRUE(ribbon.CWnd::Create(MDIBarClass(), L"ribbon", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 100),
                                    frame_.get(), 0xE806));
    CQelPPrintPreviewView* pView = Start();
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(nullptr, pView->GetToolBar().GetSafeHwnd()) << "no toolbar with the main frame's ribbon";
    EXPECT_EQ(std::vector<BOOL>{TRUE}, ribbon.m_modes);
    pView->DestroyWindow();
    EXPECT_EQ((std::vector<BOOL>{TRUE, FALSE}), ribbon.m_modes);
    ribbon.DestroyWindow();
}

TEST_F(PrintPreviewMDIFixture, TheToolbarJoinsTheChildsDockManager) {
    CQelPDockManager* pChildManager = g_QelGlobalUtils.GetDockManager(child_);
    CQelPDockManager* pMainManager = g_QelGlobalUtils.GetDockManager(frame_.get());
    ASSERT_NE(nullptr, pChildManager);
    ASSERT_NE(nullptr, pMainManager);
    ASSERT_NE(pChildManager, pMainManager);
    CQelPPrintPreviewView* pView = Start();
    ASSERT_NE(nullptr, pView);
    ASSERT_NE(nullptr, pView->GetToolBar().GetSafeHwnd());
    EXPECT_EQ(&pView->GetToolBar(), pChildManager->FindBarById(AFX_IDW_TOOLBAR, FALSE));
    EXPECT_EQ(nullptr, pMainManager->FindBarById(AFX_IDW_TOOLBAR, FALSE));
    pView->DestroyWindow();
    EXPECT_EQ(nullptr, pChildManager->FindBarById(AFX_IDW_TOOLBAR, FALSE));
}
