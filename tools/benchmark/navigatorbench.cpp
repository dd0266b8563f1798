// Window navigator benchmark: a library MDI frame with 200 document children.
// Measured: opening the navigator (the lists collected, the columns added and
// laid out, the host popup built) and closing it, and a walk with End and
// Home that scrolls the documents from one end to the other. A program, not
// a test: run it with tools/benchmark/run.sh navigatorbench.
//   navigatorbench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "CQelPFrameImpl.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupWindow.h"
#include "CQelPWindowsNavigator.h"

namespace {

const int kDocuments = 200;

class CBenchApp : public CWinApp {
public:
    CBenchApp() : CWinApp(L"navigatorbench") {}
};
CBenchApp g_app;

// Ctrl stays held for the navigator's modifier watch.
SHORT WINAPI BenchCtrlHeld(int nKey) { return nKey == VK_CONTROL ? (SHORT)0x8000 : 0; }

CQelPWindowsNavigator* OpenNavigator(CQelPMDIFrameWnd* pFrame) {
    if (!pFrame->m_Impl.ShowNavigator(FALSE)) return NULL;
    CQelPPopupWindow* pHost =
        DYNAMIC_DOWNCAST(CQelPPopupWindow, CWnd::FromHandlePermanent(pFrame->m_Impl.m_hwndNavigator));
    return pHost != NULL ? DYNAMIC_DOWNCAST(CQelPWindowsNavigator, pHost->GetContentDialog()) : NULL;
}

void CloseNavigator(CQelPMDIFrameWnd* pFrame) {
    if (pFrame->m_Impl.m_hwndNavigator != NULL) ::DestroyWindow(pFrame->m_Impl.m_hwndNavigator);
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CQelPWindowsNavigator::s_pfnGetAsyncKeyState = BenchCtrlHeld;
    CQelPFrameImpl::s_pfnGetAsyncKeyState = BenchCtrlHeld;

    CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
    if (!pFrame->Create(NULL, L"navigatorbench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1200, 800))) {
        printf("navigatorbench: the frame cannot be created\n");
        return 1;
    }
    pFrame->EnableWindowsNavigator();
    for (int i = 0; i < kDocuments; i++) {
        CString strName;
        strName.Format(L"document%03d.txt", i);
        CQelPMDIChildWnd* pChild = new CQelPMDIChildWnd;
        if (!pChild->Create(NULL, strName, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200),
                            pFrame)) {
            printf("navigatorbench: child %d cannot be created\n", i);
            return 1;
        }
    }
    Pump();

    // Warm-up, and the shape of the lists.
    CQelPWindowsNavigator* pNavigator = OpenNavigator(pFrame);
    if (pNavigator == NULL) {
        printf("navigatorbench: the navigator does not open\n");
        return 1;
    }
    int nShown = 0;
    for (int i = 0; i < pNavigator->GetDocumentCount(); i++)
        if (!pNavigator->GetDocument(i)->m_rect.IsRectEmpty()) nShown++;
    const int nColumns = pNavigator->GetDocumentColumns();
    CloseNavigator(pFrame);

    double t0 = Now();
    for (int i = 0; i < passes; i++) {
        OpenNavigator(pFrame);
        CloseNavigator(pFrame);
    }
    const double open = (Now() - t0) * 1000.0 / passes;

    pNavigator = OpenNavigator(pFrame);
    t0 = Now();
    for (int i = 0; i < passes; i++) {
        pFrame->m_Impl.ProcessKeyboard(VK_END);
        pFrame->m_Impl.ProcessKeyboard(VK_HOME);
    }
    const double walk = (Now() - t0) * 1000.0 / (2 * passes);
    CloseNavigator(pFrame);

    printf("window navigator over %d documents (%d columns, %d entries shown), %d passes\n", kDocuments, nColumns,
           nShown, passes);
    printf("open and close                  %10.3f ms\n", open);
    printf("End or Home (scrolls the list)  %10.3f ms\n", walk);

    pFrame->DestroyWindow();
    return 0;
}
