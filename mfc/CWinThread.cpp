// CWinThread.cpp: threads of the class library: the message pump with idle
// processing and the PreTranslateMessage chain, worker and user-interface
// threads (AfxBeginThread), and the thread/application accessors.
#include "afxwinstate.h"
#include <process.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {
CWinApp* g_pApp = NULL;  // the one application object
}

void AfxSetAppObject(CWinApp* pApp) { g_pApp = pApp; }

CWinThread::CWinThread() noexcept
    : m_pMainWnd(NULL),
      m_pActiveWnd(NULL),
      m_bAutoDelete(TRUE),
      m_hThread(NULL),
      m_nThreadID(0),
      m_msgCur(),
      m_pfnThreadProc(NULL),
      m_pThreadParams(NULL),
      m_ptCursorLast(),
      m_nMsgLast(0) {}

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam) noexcept : CWinThread() {
    m_pfnThreadProc = pfnThreadProc;
    m_pThreadParams = pParam;
}

CWinThread::~CWinThread() {
    if (m_hThread != NULL && (CWinThread*)g_pApp != this) ::CloseHandle(m_hThread);
    AfxWinThreadState* st = AfxGetWinThreadState();
    if (st->pThread == this) st->pThread = NULL;
}

void CWinThread::Delete() {
    if (m_bAutoDelete) delete this;
}

namespace {
struct ThreadStartup {
    CWinThread* pThread;
    HANDLE hEvent;  // set once the thread object is known to the new thread
};
}  // namespace

unsigned __stdcall CWinThread::ThreadEntry(void* pParam) {
    ThreadStartup* startup = static_cast<ThreadStartup*>(pParam);
    CWinThread* pThread = startup->pThread;
    ::WaitForSingleObject(startup->hEvent, INFINITE);  // m_hThread is set by now
    ::CloseHandle(startup->hEvent);
    delete startup;
    AfxGetWinThreadState()->pThread = pThread;
    UINT nResult;
    if (pThread->m_pfnThreadProc != NULL) {
        nResult = pThread->m_pfnThreadProc(pThread->m_pThreadParams);
    } else if (!pThread->InitInstance()) {
        nResult = (UINT)pThread->ExitInstance();
    } else {
        nResult = (UINT)pThread->Run();
    }
    AfxEndThread(nResult, TRUE);
    return nResult;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
    ThreadStartup* startup = AfxNewObject<ThreadStartup>(ThreadStartup{this, NULL});
    startup->hEvent = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    unsigned threadId = 0;
    uintptr_t h = _beginthreadex(lpSecurityAttrs, nStackSize, &CWinThread::ThreadEntry, startup,
                                 dwCreateFlags | CREATE_SUSPENDED, &threadId);
    if (h == 0) {
        ::CloseHandle(startup->hEvent);
        delete startup;
        return FALSE;
    }
    m_hThread = (HANDLE)h;
    m_nThreadID = threadId;
    ::SetEvent(startup->hEvent);
    if (!(dwCreateFlags & CREATE_SUSPENDED)) ::ResumeThread(m_hThread);
    return TRUE;
}

int CWinThread::ExitInstance() { return (int)m_msgCur.wParam; }

BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
    // Mouse moves that did not move and the caret's blink do not end idleness.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        if (m_ptCursorLast.x == pMsg->pt.x && m_ptCursorLast.y == pMsg->pt.y && pMsg->message == m_nMsgLast)
            return FALSE;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    // Thread messages (no window) go to the thread object's message map
    // (ON_THREAD_MESSAGE, ON_REGISTERED_THREAD_MESSAGE).
    if (pMsg->hwnd == NULL) {
        AFX_MSGCALL call = {pMsg->message, pMsg->wParam, pMsg->lParam, 0, 0, NULL, 0};
        if (DispatchToMap(pMsg->message, 0, 0, call)) return TRUE;
    }
    CWnd* pMainWnd = GetMainWnd();
    if (CWnd::WalkPreTranslateTree(pMainWnd->GetSafeHwnd(), pMsg)) return TRUE;
    // The main window also sees the messages of windows outside it.
    if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && pMsg->hwnd != NULL) {
        HWND hTop = pMsg->hwnd;
        while ((::GetWindowLongW(hTop, GWL_STYLE) & WS_CHILD) && ::GetParent(hTop) != NULL) hTop = ::GetParent(hTop);
        if (hTop != pMainWnd->m_hWnd) return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

BOOL CWinThread::PumpMessage() {
    if (!::GetMessageW(&m_msgCur, NULL, 0, 0)) return FALSE;
    if (m_msgCur.message != WM_KICKIDLE && !AfxPreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageW(&m_msgCur);
    }
    return TRUE;
}

namespace {
BOOL CALLBACK CollectTopLevel(HWND hWnd, LPARAM lParam) {
    reinterpret_cast<CArray<HWND, HWND>*>(lParam)->Add(hWnd);
    return TRUE;
}

// The idle update of a window and everything in it.
void IdleUpdate(CWnd* pWnd) {
    AfxCallWndProc(pWnd, pWnd->m_hWnd, WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0);
    pWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0, TRUE, TRUE);
}
}  // namespace

BOOL CWinThread::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        // Update handlers of the main window's controls and bars.
        CWnd* pMainWnd = GetMainWnd();
        HWND hWndMain = pMainWnd != NULL ? pMainWnd->m_hWnd : NULL;
        if (hWndMain != NULL && ::IsWindowVisible(hWndMain)) IdleUpdate(pMainWnd);
        // The thread's other visible frames (floating frames, further
        // top-level frames) and their bars.
        CArray<HWND, HWND> topLevel;
        ::EnumThreadWindows(::GetCurrentThreadId(), CollectTopLevel, reinterpret_cast<LPARAM>(&topLevel));
        for (INT_PTR i = 0; i < topLevel.GetSize(); i++) {
            HWND hWnd = topLevel[i];
            if (hWnd == hWndMain || !::IsWindowVisible(hWnd)) continue;
            CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);  // NULL when an update destroyed it meanwhile
            if (pWnd != NULL && pWnd->IsFrameWnd()) IdleUpdate(pWnd);
        }
        return TRUE;
    }
    AfxDeleteTempMapsIfIdle();
    return FALSE;
}

int CWinThread::Run() {
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        while (bIdle && !::PeekMessageW(&m_msgCur, NULL, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++)) bIdle = FALSE;
        }
        do {
            if (!PumpMessage()) return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageW(&m_msgCur, NULL, 0, 0, PM_NOREMOVE));
    }
}

CWnd* CWinThread::GetMainWnd() {
    if (m_pActiveWnd != NULL) return m_pActiveWnd;
    return m_pMainWnd;
}

// ---- Global accessors ------------------------------------------------------------

CWinApp* AFXAPI AfxGetApp() { return g_pApp; }

CWinThread* AFXAPI AfxGetThread() {
    CWinThread* pThread = AfxGetWinThreadState()->pThread;
    if (pThread == NULL && g_pApp != NULL && g_pApp->m_nThreadID == ::GetCurrentThreadId()) pThread = g_pApp;
    return pThread;
}

CWnd* AFXAPI AfxGetMainWnd() {
    CWinThread* pThread = AfxGetThread();
    return pThread != NULL ? pThread->GetMainWnd() : NULL;
}

void AFXAPI AfxPostQuitMessage(int nExitCode) { ::PostQuitMessage(nExitCode); }

BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg) {
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL) return pThread->PreTranslateMessage(pMsg);
    // A thread without a thread object still walks its windows' chain.
    return CWnd::WalkPreTranslateTree(NULL, pMsg);
}

BOOL AFXAPI AfxPumpMessage() {
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL) return pThread->PumpMessage();
    MSG msg;
    if (!::GetMessageW(&msg, NULL, 0, 0)) return FALSE;
    if (msg.message != WM_KICKIDLE && !AfxPreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return TRUE;
}

BOOL AFXAPI AfxIsIdleMessage(MSG* pMsg) {
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL) return pThread->IsIdleMessage(pMsg);
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118 && pMsg->message != WM_MOUSEMOVE &&
           pMsg->message != WM_NCMOUSEMOVE;
}

namespace {
// Starts the thread suspended, gives it its priority and lets it run unless
// the caller asked for it suspended; a thread that cannot start is deleted.
CWinThread* StartThread(CWinThread* pThread, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                        LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
    if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
        pThread->Delete();
        return NULL;
    }
    pThread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED)) pThread->ResumeThread();
    return pThread;
}
}  // namespace

CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                                  DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
    CWinThread* pThread = new CWinThread(pfnThreadProc, pParam);
    return StartThread(pThread, nPriority, nStackSize, dwCreateFlags, lpSecurityAttrs);
}

CWinThread* AFXAPI AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                                  LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
    if (pThreadClass == NULL || !pThreadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread))) return NULL;
    CWinThread* pThread = static_cast<CWinThread*>(pThreadClass->CreateObject());
    if (pThread == NULL) return NULL;
    return StartThread(pThread, nPriority, nStackSize, dwCreateFlags, lpSecurityAttrs);
}

void AFXAPI AfxEndThread(UINT nExitCode, BOOL bDelete) {
    AfxWinThreadState* st = AfxGetWinThreadState();
    CWinThread* pThread = st->pThread;
    st->pThread = NULL;
    AfxDeleteTempMaps();
    if (pThread != NULL && bDelete) pThread->Delete();
    AfxTermWinThreadState();
    _endthreadex(nExitCode);
}
