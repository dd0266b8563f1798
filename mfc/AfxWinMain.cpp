// AfxWinMain.cpp: the entry point of programs built on the class library.
// Programs link with -municode, so the C runtime calls wWinMain, which runs
// the program's one CWinApp object: InitInstance, then Run when it answers
// TRUE. This unit is pulled from the library only by programs that have no
// entry point of their own.
#include "afxwinstate.h"

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow) {
    afxCurrentInstanceHandle = hInstance;
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL) pApp->AfxWinInitApp(hInstance, lpCmdLine, nCmdShow);
    return TRUE;
}

void AFXAPI AfxWinTerm() {
    AfxDeleteTempMaps();
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow) {
    CWinThread* pThread = AfxGetThread();
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL || pThread == NULL) {
        AfxShowMessageBox(NULL, L"\x7A0B\x5E8F\x6CA1\x6709\x5E94\x7528\x7A0B\x5E8F\x5BF9\x8C61\x3002", NULL,
                          MB_OK | MB_ICONSTOP);  // 程序没有应用程序对象。
        return -1;
    }
    int nReturnCode = -1;
    if (AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) && pApp->InitApplication()) {
        try {
            if (!pThread->InitInstance()) {
                if (pThread->m_pMainWnd != NULL && pThread->m_pMainWnd->m_hWnd != NULL)
                    pThread->m_pMainWnd->DestroyWindow();
                nReturnCode = pThread->ExitInstance();
            } else {
                nReturnCode = pThread->Run();
            }
        } catch (CException* e) {
            wchar_t text[512] = {};
            if (e->GetErrorMessage(text, 512)) AfxShowMessageBox(NULL, text, AfxGetAppName(), MB_OK | MB_ICONSTOP);
            e->Delete();
            nReturnCode = -1;
        }
    }
    AfxWinTerm();
    return nReturnCode;
}

extern "C" int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
