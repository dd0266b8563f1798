// Window New on a maximized document: the new window on the same document
// is maximized as well.
#include <afxres.h>
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "MDITestFrames.h"

namespace {

class NewWindowDoc : public CDocument {
    DECLARE_DYNCREATE(NewWindowDoc)
};
IMPLEMENT_DYNCREATE(NewWindowDoc, CDocument)

class NewWindowView : public CView {
    DECLARE_DYNCREATE(NewWindowView)

public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(NewWindowView, CView)

class NewWindowChild : public CQelPMDIChildWnd {
    DECLARE_DYNCREATE(NewWindowChild)
};
IMPLEMENT_DYNCREATE(NewWindowChild, CQelPMDIChildWnd)

}  // namespace

TEST(MDIWindowNew, ANewWindowOnAMaximizedDocumentIsMaximizedToo) {
    MDIFrameHolder<CQelPMDIFrameWnd> holder(CRect(0, 0, 700, 500), FALSE);
    ASSERT_TRUE(holder.IsMade());
    CWinApp* pApp = AfxGetApp();
    ASSERT_NE(nullptr, pApp);
    CWnd* pSavedMain = pApp->m_pMainWnd;
    pApp->m_pMainWnd = holder.get();  // the children's MDI frame
    CMultiDocTemplate* pTemplate = new CMultiDocTemplate(0x7E60, RUNTIME_CLASS(NewWindowDoc),
                                                         RUNTIME_CLASS(NewWindowChild), RUNTIME_CLASS(NewWindowView));
    CDocument* pDoc = pTemplate->OpenDocumentFile(NULL);
    ASSERT_NE(nullptr, pDoc);
    CMDIChildWnd* pFirst = holder->MDIGetActive();
    ASSERT_NE(nullptr, pFirst);

    const struct { BOOL bMaximized; } cases[] = {{TRUE}, {FALSE}};
    for (const auto& c : cases) {
        CMDIChildWnd* pActive = holder->MDIGetActive();
        if (c.bMaximized)
            holder->MDIMaximize(pActive);
        else
            holder->MDIRestore(pActive);
        BOOL bMaximized = FALSE;
        holder->MDIGetActive(&bMaximized);
        ASSERT_EQ(c.bMaximized, bMaximized);
        holder->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
        CMDIChildWnd* pNew = holder->MDIGetActive(&bMaximized);
        ASSERT_NE(pActive, pNew) << "a new window on the document";
        EXPECT_EQ(pDoc, pNew->GetActiveDocument());
        EXPECT_EQ(c.bMaximized, bMaximized) << "maximized before: " << c.bMaximized;
        EXPECT_EQ(c.bMaximized, pNew->IsZoomed());
    }
    pDoc->OnCloseDocument();
    delete pTemplate;
    pApp->m_pMainWnd = pSavedMain;
}
