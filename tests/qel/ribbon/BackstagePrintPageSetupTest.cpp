// How the backstage print page sets itself up: which view it previews (a
// detached MDI frame the main frame serves comes first) and the zoom text
// that draws itself under desktop composition.
#include <gtest/gtest.h>

#include "CQelPMDIFrameWnd.h"
#include "CQelPPrinterSpooler.h"
#include "CQelPRibbonBackstagePagePrint.h"
#include "MDITestFrames.h"
#include "RecordingVisualManager.h"

namespace {

class SetupPage : public CQelPRibbonBackstagePagePrint {
public:
    using CQelPRibbonBackstagePagePrint::FindPrintView;
};

// A page that previews nothing, so only its own controls are made.
class ViewlessPage : public CQelPRibbonBackstagePagePrint {
public:
    CView* FindPrintView() override { return NULL; }
};

// Opens a document in the frame with a view of its own, made active.
CView* OpenWithView(DocumentFrame<>* pFrame, LPCTSTR lpszName) {
    CQelPMDIChildWnd* pChild = pFrame->Make(lpszName);
    if (pChild == NULL) return NULL;
    BlankView* pView = new BlankView;  // deletes itself with its window
    if (!pView->Create(NULL, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), pChild, AFX_IDW_PANE_FIRST)) return NULL;
    pChild->SetActiveView(pView, FALSE);
    pFrame->MDIActivate(pChild);
    return pView;
}

TEST(BackstagePrintSetup, TheDetachedFrameTheMainFrameServesIsPreviewedFirst) {
    MDIFrameHolder<DocumentFrame<>> mainFrame(CRect(0, 0, 500, 400), FALSE, L"main");
    MDIFrameHolder<DocumentFrame<>> detached(CRect(60, 60, 560, 460), FALSE, L"detached");
    ASSERT_TRUE(mainFrame.IsMade() && detached.IsMade());
    detached->m_bIsDetached = TRUE;
    CView* pMainView = OpenWithView(mainFrame.get(), L"main.txt");
    CView* pDetachedView = OpenWithView(detached.get(), L"torn.txt");
    ASSERT_TRUE(pMainView != NULL && pDetachedView != NULL);
    CWinApp app(L"print view");
    app.m_pMainWnd = mainFrame.get();
    SetupPage page;

    EXPECT_EQ(pMainView, page.FindPrintView()) << "no detached frame is served";
    CQelPMDIFrameWnd::s_hwndActiveDetached = detached->GetSafeHwnd();
    EXPECT_EQ(pDetachedView, page.FindPrintView()) << "the detached frame activated last";
    CQelPMDIFrameWnd::s_hwndActiveDetached = NULL;
    CQelPMDIFrameWnd::s_hwndRememberedDetached = detached->GetSafeHwnd();
    EXPECT_EQ(pDetachedView, page.FindPrintView()) << "the remembered detached frame";

    // A remembered frame that is gone leaves the main frame's view.
    detached.Destroy();
    EXPECT_EQ(pMainView, page.FindPrintView());
    CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;
    app.m_pMainWnd = NULL;
}

TEST(BackstagePrintSetup, UnderDesktopCompositionTheZoomTextDrawsItself) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 600), NULL, 0));
    for (BOOL bComposition : {FALSE, TRUE}) {
        RecordingLookScope look;
        look.Set(QelVMSlot_IsDwmCompositionEnabled, bComposition);
        ViewlessPage page;
        ASSERT_TRUE(page.Create(17174, &host));
        EXPECT_EQ(bComposition, page.m_wndZoomNumber.m_bVisualManagerStyle) << bComposition;
        EXPECT_FALSE(page.m_wndPageNumber.m_bVisualManagerStyle) << "only the zoom text";
        page.DestroyWindow();
    }
    host.DestroyWindow();
}

}  // namespace
