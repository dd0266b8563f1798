// The application's customize command: the customization sheet opens for a
// frame main window only. (Here, where the tests make application objects of
// their own.)
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>

#include "CQelPToolbarCustomize.h"
#include "CQelPVisualManager.h"
#include "CQelPWinApp.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// ---- The application's customize command ----------------------------------------------

struct AppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    CRuntimeClass* look = g_pVisualManagerClass;
    ~AppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
        CQelPVisualManager::DestroyInstance(FALSE);
        g_pVisualManagerClass = look;
    }
};

class StackFrame : public CFrameWnd {
    void PostNcDestroy() override {}
};

class CustomizingApp : public CQelPWinApp {
public:
    CustomizingApp() : CQelPWinApp(FALSE) {}
    CObject* prepared = nullptr;
    void OnInitCustomizeDialog(CObject* pDlg) override { prepared = pDlg; }
};

TEST(ApplicationCustomize, TheApplicationOpensTheSheetForAFrameMainWindowOnly) {
    AppScope restore;
    CustomizingApp app;
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), L"plain", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    app.m_pMainWnd = &plain;
    EXPECT_FALSE(app.ShowToolbarsCustomizeDialog());
    EXPECT_EQ(nullptr, QelCustomizeSheet);
    plain.DestroyWindow();

    StackFrame frame;
    ASSERT_TRUE(
        frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), NULL, 0));
    app.m_pMainWnd = &frame;
    app.m_toolbarOptions.nUserToolbarFirst = 0xE900;
    app.m_toolbarOptions.nUserToolbarLast = 0xE90F;
    EXPECT_TRUE(app.ShowToolbarsCustomizeDialog());
    ASSERT_NE(nullptr, QelCustomizeSheet);
    EXPECT_EQ(QelCustomizeSheet, app.prepared);
    EXPECT_EQ(app.m_toolbarOptions.nCustomizeFlags & ~0x44u, QelCustomizeSheet->GetFlags());
    QelCustomizeSheet->DestroyWindow();
    EXPECT_EQ(nullptr, QelCustomizeSheet);
    app.m_pMainWnd = NULL;
    frame.DestroyWindow();
}

}  // namespace
