// CWnd.cpp: the heart of the window layer: per-thread handle maps, the
// creation hook, subclassing, AfxWndProc and message dispatch through the
// message maps, command and notification routing, and reflection of
// control notifications to the control's own object.
#include "afxwinstate.h"
#include <exception>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

// ---- Thread state and handle maps -------------------------------------------

namespace {
SRWLOCK g_handleMapLock = SRWLOCK_INIT;

// A thread's state lives until the thread ends through AfxEndThread with
// no window object attached; otherwise it is kept, as a window object may
// still name the state of a thread that has ended.
thread_local AfxWinThreadState* t_state = nullptr;
LONG g_nLiveStates = 0;  // states in existence (AfxWinThreadStateCount)

struct MapLock {
    MapLock() { AfxLockHandleMaps(); }
    ~MapLock() { AfxUnlockHandleMaps(); }
};
}  // namespace

AfxWinThreadState* AfxGetWinThreadState() {
    if (t_state == nullptr) {
        t_state = AfxNewObject<AfxWinThreadState>();
        ::InterlockedIncrement(&g_nLiveStates);
    }
    return t_state;
}

void AfxTermWinThreadState() {
    AfxWinThreadState* st = t_state;
    if (st == nullptr) return;
    {
        MapLock lock;
        if (!st->permanentWnd.empty() || !st->tempWnd.empty() || !st->tempDC.empty() || !st->tempGdi.empty() ||
            !st->tempMenu.empty() || st->hHookCbt != NULL)
            return;
        t_state = nullptr;
    }
    delete st;
    ::InterlockedDecrement(&g_nLiveStates);
}

LONG AfxWinThreadStateCount() { return ::InterlockedCompareExchange(&g_nLiveStates, 0, 0); }

void AfxLockHandleMaps() { AcquireSRWLockExclusive(&g_handleMapLock); }
void AfxUnlockHandleMaps() { ReleaseSRWLockExclusive(&g_handleMapLock); }

CWnd::CWnd() noexcept
    : m_hWnd(NULL),
      m_bEnableActiveAccessibility(FALSE),
      m_pStdObject(NULL),
      m_pProxy(NULL),
      m_pfnSuper(NULL),
      m_nFlags(0),
      m_hWndOwner(NULL),
      m_nModalResult(0),
      m_pHandleMapState(NULL) {}

CWnd::CWnd(HWND hWnd) noexcept : CWnd() { m_hWnd = hWnd; }

namespace {
// The thread's main and active windows must not name a window that is gone:
// the application and its message loop read them.
void ForgetAsThreadWindow(CWnd* pWnd, BOOL bQuitIfMain) {
    CWinThread* pThread = AfxGetThread();
    if (pThread == NULL) return;
    if (pThread->m_pMainWnd == pWnd) {
        if (bQuitIfMain) AfxPostQuitMessage(0);  // the program ends with its main window
        pThread->m_pMainWnd = NULL;
    }
    if (pThread->m_pActiveWnd == pWnd) pThread->m_pActiveWnd = NULL;
}
}  // namespace

void AfxReleaseAccessibility(CWnd* pWnd);

CWnd::~CWnd() {
    ForgetAsThreadWindow(this, FALSE);
    AfxReleaseAccessibility(this);
    if (m_hWnd == NULL) return;
    if (FromHandlePermanent(m_hWnd) == this && ::IsWindow(m_hWnd) &&
        ::GetWindowThreadProcessId(m_hWnd, NULL) == ::GetCurrentThreadId()) {
        // The window outlives its object otherwise; its messages would
        // reach a dead object.
        ::DestroyWindow(m_hWnd);
        if (m_hWnd == NULL) return;
    }
    // A window of another thread, or one not attached: give the window its
    // own procedure back and forget it.
    if (m_pfnSuper != NULL && ::IsWindow(m_hWnd) && (WNDPROC)::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == AfxWndProc)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    Detach();
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
    if (hWnd == NULL) return NULL;
    AfxWinThreadState* st = AfxGetWinThreadState();
    MapLock lock;
    auto it = st->permanentWnd.find(hWnd);
    return it == st->permanentWnd.end() ? NULL : it->second;
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
    if (hWnd == NULL) return NULL;
    if (CWnd* p = FromHandlePermanent(hWnd)) return p;
    AfxWinThreadState* st = AfxGetWinThreadState();
    auto it = st->tempWnd.find(hWnd);
    if (it != st->tempWnd.end()) return it->second;
    CWnd* p = new CWnd;
    p->m_hWnd = hWnd;
    st->tempWnd[hWnd] = p;
    return p;
}

void PASCAL CWnd::DeleteTempMap() {
    AfxWinThreadState* st = AfxGetWinThreadState();
    CAfxHashMap<HWND, CWnd*> temps;
    temps.swap(st->tempWnd);
    for (auto& e : temps) {
        e.second->m_hWnd = NULL;  // the window is not ours to destroy
        delete e.second;
    }
}

BOOL CWnd::Attach(HWND hWndNew) {
    if (hWndNew == NULL || m_hWnd != NULL) return FALSE;
    AfxWinThreadState* st = AfxGetWinThreadState();
    MapLock lock;
    if (st->permanentWnd.count(hWndNew)) return FALSE;  // another object holds it
    st->permanentWnd[hWndNew] = this;
    m_hWnd = hWndNew;
    m_pHandleMapState = st;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    if (hWnd != NULL) {
        MapLock lock;
        AfxWinThreadState* st = static_cast<AfxWinThreadState*>(m_pHandleMapState);
        if (st != NULL) {
            auto it = st->permanentWnd.find(hWnd);
            if (it != st->permanentWnd.end() && it->second == this) st->permanentWnd.erase(it);
        }
    }
    m_hWnd = NULL;
    m_pfnSuper = NULL;
    m_pHandleMapState = NULL;
    return hWnd;
}

// ---- Creation hook -----------------------------------------------------------

namespace {
// Windows the system creates on the side during a creation (input method
// windows) are not the window being created.
bool IsSideWindow(HWND hWnd) {
    wchar_t cls[64] = {};
    ::GetClassNameW(hWnd, cls, 64);
    return lstrcmpiW(cls, L"IME") == 0 || lstrcmpiW(cls, L"MSCTFIME UI") == 0;
}

LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    AfxWinThreadState* st = AfxGetWinThreadState();
    if (code == HCBT_CREATEWND && st->pWndInit != NULL) {
        HWND hWnd = (HWND)wParam;
        if (!IsSideWindow(hWnd)) {
            CWnd* pWndInit = st->pWndInit;
            st->pWndInit = NULL;
            if (pWndInit->Attach(hWnd)) {
                // PreSubclassWindow can tell that the window is being created
                // (WM_CREATE follows) from a window subclassed after the fact.
                CWnd* pWndOuter = st->pWndCreating;
                st->pWndCreating = pWndInit;
                pWndInit->PreSubclassWindow();
                st->pWndCreating = pWndOuter;
                WNDPROC oldProc = (WNDPROC)::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
                if (oldProc != AfxWndProc) *pWndInit->GetSuperWndProcAddr() = oldProc;
            }
        }
    }
    return ::CallNextHookEx(st->hHookCbt, code, wParam, lParam);
}
}  // namespace

void AFXAPI AfxHookWindowCreate(CWnd* pWnd) {
    AfxWinThreadState* st = AfxGetWinThreadState();
    if (st->hHookCbt == NULL) st->hHookCbt = ::SetWindowsHookExW(WH_CBT, CbtFilterHook, NULL, ::GetCurrentThreadId());
    st->pWndInit = pWnd;
}

BOOL AFXAPI AfxUnhookWindowCreate() {
    AfxWinThreadState* st = AfxGetWinThreadState();
    if (st->hHookCbt != NULL) {
        ::UnhookWindowsHookEx(st->hHookCbt);
        st->hHookCbt = NULL;
    }
    if (st->pWndInit != NULL) {
        st->pWndInit = NULL;
        return FALSE;  // no window was created
    }
    return TRUE;
}

BOOL AFXAPI AfxReleaseRefusedWindow(CWnd* pWnd) {
    // The object is looked up by address only: a window that failed in
    // WM_CREATE was detached by its WM_NCDESTROY, and its object may be gone.
    AfxWinThreadState* st = AfxGetWinThreadState();
    HWND hDead = NULL;
    {
        MapLock lock;
        for (auto& e : st->permanentWnd) {
            if (e.second == pWnd && !::IsWindow(e.first)) {
                hDead = e.first;
                break;
            }
        }
    }
    if (hDead == NULL) return FALSE;
    ForgetAsThreadWindow(pWnd, FALSE);
    AfxReleaseAccessibility(pWnd);
    pWnd->Detach();
    return TRUE;
}

// ---- Window procedure --------------------------------------------------------

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (nMsg == WM_QUERYAFXWNDPROC) return 1;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL || pWnd->m_hWnd != hWnd) return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

namespace {
// A class-library exception that escapes a handler ends that message only;
// the user sees what went wrong.
void ReportHandlerException(CException* e) {
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException))) {  // user exceptions were reported already
        wchar_t text[512] = {};
        if (!e->GetErrorMessage(text, 512)) lstrcpynW(text, L"\x5185\x90E8\x9519\x8BEF\x3002", 512);  // "内部错误。"
        AfxShowMessageBox(::GetActiveWindow(), text, AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION);
    }
    e->Delete();
}
}  // namespace

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    AfxWinThreadState* st = AfxGetWinThreadState();
    MSG oldMsg = st->lastMsg;
    st->lastMsg.hwnd = hWnd;
    st->lastMsg.message = nMsg;
    st->lastMsg.wParam = wParam;
    st->lastMsg.lParam = lParam;
    ++st->nDispatchDepth;
    LRESULT lResult = 0;
    try {
        if (nMsg == AfxUpdateDataMessage())
            lResult = pWnd->UpdateData((BOOL)wParam);  // asked by another thread
        else
            lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    } catch (CException* e) {
        ReportHandlerException(e);
        lResult = (nMsg == WM_CREATE) ? -1 : 0;
    } catch (const std::exception&) {
        lResult = (nMsg == WM_CREATE) ? -1 : 0;
    }
    --st->nDispatchDepth;
    st->lastMsg = oldMsg;

    if (nMsg == WM_NCDESTROY) {
        // A derived OnNcDestroy that did not call the base leaves the object
        // attached: detach it here so that no map names a dead window.
        if (CWnd::FromHandlePermanent(hWnd) == pWnd) {
            ForgetAsThreadWindow(pWnd, TRUE);
            AfxReleaseAccessibility(pWnd);
            pWnd->Detach();
            pWnd->PostNcDestroy();
        }
    }
    return lResult;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        lResult = 1;
    } else if (message == WM_NOTIFY) {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        if (pNMHDR == NULL || pNMHDR->hwndFrom == NULL || !OnNotify(wParam, lParam, &lResult)) return FALSE;
    } else {
        // All WM_CTLCOLOR... kinds share the one ON_WM_CTLCOLOR entry.
        UINT nMapMsg = message;
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) nMapMsg = WM_CTLCOLOR;
        AFX_MSGCALL call = {message, wParam, lParam, 0, 0, NULL, 0};
        if (!DispatchToMap(nMapMsg, 0, 0, call)) return FALSE;
        lResult = call.lResult;
    }
    if (pResult != NULL) *pResult = lResult;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper != NULL) return ::CallWindowProcW(m_pfnSuper, m_hWnd, nMsg, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, nMsg, wParam, lParam);
}

LRESULT CWnd::Default() {
    const MSG& msg = AfxGetWinThreadState()->lastMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

const MSG* CWnd::GetCurrentMessage() { return &AfxGetWinThreadState()->lastMsg; }
const MSG* PASCAL CWnd::GetCurrentMessageStatic() { return &AfxGetWinThreadState()->lastMsg; }

void CWnd::OnNcDestroy() {
    WNDPROC pfnWndProc = (WNDPROC)::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC);
    Default();
    // Give the window its own procedure back unless someone subclassed it
    // after us.
    if ((WNDPROC)::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == pfnWndProc && m_pfnSuper != NULL)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    ForgetAsThreadWindow(this, TRUE);
    AfxReleaseAccessibility(this);
    Detach();
    PostNcDestroy();  // may delete this
}

// ---- Creation and subclassing ------------------------------------------------

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == NULL) cs.lpszClass = AfxRegisterWndClass(0);
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    if (m_hWnd != NULL) return FALSE;  // one window per object
    CREATESTRUCT cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    if (!AfxUnhookWindowCreate()) {
        PostNcDestroy();  // failed before any window existed
    } else if (hWnd == NULL && AfxReleaseRefusedWindow(this)) {
        // A hook refused the window after ours had attached this object.
        PostNcDestroy();
    }
    // A window that failed later (WM_CREATE answered -1) was detached by its
    // WM_NCDESTROY; this may be gone by now.
    return hWnd != NULL;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), (HMENU)(UINT_PTR)nID, lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, (LPVOID)pContext);
}

BOOL CWnd::DestroyWindow() {
    HWND hWnd = m_hWnd;
    if (hWnd == NULL) return FALSE;
    BOOL bAttached = FromHandlePermanent(hWnd) == this;
    BOOL bResult = ::DestroyWindow(hWnd);
    // An attached object was detached by WM_NCDESTROY (and may be deleted).
    if (!bAttached && bResult) m_hWnd = NULL;
    return bResult;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (hWnd == NULL || !::IsWindow(hWnd)) return FALSE;
    // Messages of a window arrive on its own thread, whose map must hold it.
    if (::GetWindowThreadProcessId(hWnd, NULL) != ::GetCurrentThreadId()) return FALSE;
    if (!Attach(hWnd)) return FALSE;
    PreSubclassWindow();
    WNDPROC oldProc = (WNDPROC)::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
    if (oldProc != AfxWndProc) *GetSuperWndProcAddr() = oldProc;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nID);
    return hWndControl != NULL && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow() {
    if (m_hWnd == NULL) return NULL;
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    if (*lplpfn != NULL) ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)*lplpfn);
    *lplpfn = NULL;
    return Detach();
}
