// CWndMisc.cpp: the CWnd operations that are more than one call: relatives,
// text, styles, centring, scrolling, data exchange from any thread, the
// modal loop, dialog creation from templates, and window-class registration.
#include "afxwinstate.h"
#include <afxcmn.h>
#include <map>
#include <string>

// ---- Relatives -------------------------------------------------------------

CWnd* CWnd::GetOwner() const {
    if (m_hWndOwner != NULL) return CWnd::FromHandle(m_hWndOwner);
    return CWnd::FromHandle(::GetWindow(m_hWnd, GW_OWNER) ? ::GetWindow(m_hWnd, GW_OWNER) : ::GetParent(m_hWnd));
}

CWnd* CWnd::GetParentOwner() const {
    HWND hWnd = m_hWnd;
    HWND hParent;
    while ((::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) && (hParent = ::GetParent(hWnd)) != NULL) hWnd = hParent;
    return CWnd::FromHandle(hWnd);
}

CWnd* CWnd::GetTopLevelParent() const {
    if (m_hWnd == NULL) return NULL;
    HWND hWnd = m_hWnd;
    HWND hParent;
    while ((::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) && (hParent = ::GetParent(hWnd)) != NULL) hWnd = hParent;
    return CWnd::FromHandle(hWnd);
}

CWnd* CWnd::GetTopLevelOwner() const {
    if (m_hWnd == NULL) return NULL;
    HWND hWnd = m_hWnd;
    HWND hOwner;
    while ((hOwner = ::GetParent(hWnd)) != NULL) hWnd = hOwner;
    return CWnd::FromHandle(hWnd);
}

CFrameWnd* CWnd::GetParentFrame() const {
    if (m_hWnd == NULL) return NULL;
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->IsFrameWnd()) return static_cast<CFrameWnd*>(pWnd);
    }
    return NULL;
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
    if (m_hWnd == NULL) return NULL;
    CFrameWnd* pFrame = IsFrameWnd() ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : GetParentFrame();
    while (pFrame != NULL) {
        CFrameWnd* pParent = pFrame->GetParentFrame();
        if (pParent == NULL) break;
        pFrame = pParent;
    }
    return pFrame;
}

BOOL CWnd::IsTopParentActive() const {
    CWnd* pTop = GetTopLevelParent();
    return pTop != NULL && ::GetForegroundWindow() == ::GetLastActivePopup(pTop->m_hWnd);
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
    for (HWND hChild = ::GetTopWindow(m_hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(hChild) == nID) {
            if (!bOnlyPerm) return CWnd::FromHandle(hChild);
            if (CWnd* p = CWnd::FromHandlePermanent(hChild)) return p;
        }
    }
    for (HWND hChild = ::GetTopWindow(m_hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (::GetTopWindow(hChild) == NULL) continue;
        CWnd child;
        child.m_hWnd = hChild;
        CWnd* p = child.GetDescendantWindow(nID, bOnlyPerm);
        child.m_hWnd = NULL;
        if (p != NULL) return p;
    }
    return NULL;
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const {
    for (int nID = nIDFirstButton; nID <= nIDLastButton; nID++)
        if (::IsDlgButtonChecked(m_hWnd, nID)) return nID;
    return 0;
}

// ---- Text and style ------------------------------------------------------------

void CWnd::GetWindowText(CString& rString) const {
    int nLen = ::GetWindowTextLengthW(m_hWnd);
    LPTSTR p = rString.GetBufferSetLength(nLen);
    int nGot = nLen > 0 ? ::GetWindowTextW(m_hWnd, p, nLen + 1) : 0;
    rString.ReleaseBuffer(nGot < 0 ? 0 : nGot);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
    rString.Empty();
    HWND hItem = ::GetDlgItem(m_hWnd, nID);
    if (hItem == NULL) return 0;
    int nLen = ::GetWindowTextLengthW(hItem);
    LPTSTR p = rString.GetBufferSetLength(nLen);
    int nGot = nLen > 0 ? ::GetWindowTextW(hItem, p, nLen + 1) : 0;
    rString.ReleaseBuffer(nGot < 0 ? 0 : nGot);
    return rString.GetLength();
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    if (lpszCaption == NULL) lpszCaption = AfxGetAppName();
    return AfxShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

namespace {
BOOL ModifyStyleImpl(HWND hWnd, int nStyleOffset, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    DWORD dwStyle = (DWORD)::GetWindowLongW(hWnd, nStyleOffset);
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle) return FALSE;
    ::SetWindowLongW(hWnd, nStyleOffset, (LONG)dwNewStyle);
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}
}  // namespace

BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyStyleImpl(hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyStyleImpl(hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

// ---- Geometry and scrolling ------------------------------------------------------

void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::ClientToScreen(m_hWnd, (LPPOINT)lpRect);
    ::ClientToScreen(m_hWnd, ((LPPOINT)lpRect) + 1);
    if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(lpRect->left, lpRect->right);
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::ScreenToClient(m_hWnd, (LPPOINT)lpRect);
    ::ScreenToClient(m_hWnd, ((LPPOINT)lpRect) + 1);
    if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(lpRect->left, lpRect->right);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    DWORD dwStyle = GetStyle();
    HWND hWndCenter = pAlternateOwner->GetSafeHwnd();
    if (hWndCenter == NULL) hWndCenter = (dwStyle & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    RECT rcDlg;
    ::GetWindowRect(m_hWnd, &rcDlg);
    RECT rcArea, rcCenter;
    if (!(dwStyle & WS_CHILD)) {
        // Centre on the owner when it is visible, else on the work area of
        // the monitor that holds the window.
        if (hWndCenter != NULL && (!::IsWindowVisible(hWndCenter) || ::IsIconic(hWndCenter))) hWndCenter = NULL;
        MONITORINFO mi = {};
        mi.cbSize = sizeof(mi);
        HMONITOR hMon = ::MonitorFromWindow(hWndCenter ? hWndCenter : m_hWnd, MONITOR_DEFAULTTONEAREST);
        ::GetMonitorInfoW(hMon, &mi);
        rcArea = mi.rcWork;
        if (hWndCenter != NULL)
            ::GetWindowRect(hWndCenter, &rcCenter);
        else
            rcCenter = rcArea;
    } else {
        HWND hParent = ::GetParent(m_hWnd);
        ::GetClientRect(hParent, &rcArea);
        if (hWndCenter == NULL) hWndCenter = hParent;
        ::GetClientRect(hWndCenter, &rcCenter);
        ::MapWindowPoints(hWndCenter, hParent, (POINT*)&rcCenter, 2);
    }
    int w = rcDlg.right - rcDlg.left, h = rcDlg.bottom - rcDlg.top;
    int x = (rcCenter.left + rcCenter.right) / 2 - w / 2;
    int y = (rcCenter.top + rcCenter.bottom) / 2 - h / 2;
    x = std::max<int>(rcArea.left, std::min<int>(x, rcArea.right - w));
    y = std::max<int>(rcArea.top, std::min<int>(y, rcArea.bottom - h));
    ::SetWindowPos(m_hWnd, NULL, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType) {
    DWORD dwExStyle = GetExStyle();
    if (nAdjustType == 0) dwExStyle &= ~WS_EX_CLIENTEDGE;
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, dwExStyle);
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) {
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

int CWnd::GetScrollLimit(int nBar) {
    SCROLLINFO info = {};
    if (!GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE)) return 0;
    int nLimit = info.nMax;
    if (info.nPage > 1) nLimit -= (int)info.nPage - 1;
    return std::max(nLimit, info.nMin);
}

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    if (CWinApp* pApp = AfxGetApp()) pApp->WinHelp(dwData, nCmd);
}

void CWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd) {
    if (CWinApp* pApp = AfxGetApp()) pApp->HtmlHelp(dwData, nCmd);
}

// ---- Data exchange --------------------------------------------------------------

UINT AfxUpdateDataMessage() {
    static const UINT msg = ::RegisterWindowMessageW(L"VarnholdAfxUpdateData");
    return msg;
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    if (m_hWnd == NULL) return FALSE;
    if (::GetWindowThreadProcessId(m_hWnd, NULL) != ::GetCurrentThreadId()) {
        // The controls, their objects and the handle maps belong to the
        // window's thread: the exchange runs there, and this thread waits
        // for its result (the window's thread keeps handling its own input
        // meanwhile, so nothing else waits).
        return (BOOL)::SendMessageW(m_hWnd, AfxUpdateDataMessage(), (WPARAM)bSaveAndValidate, 0);
    }
    CDataExchange dx(this, bSaveAndValidate);
    AfxWinThreadState* st = AfxGetWinThreadState();
    HWND hWndOldLockout = st->hLockoutNotifyWindow;
    st->hLockoutNotifyWindow = m_hWnd;
    BOOL bOK = FALSE;
    try {
        DoDataExchange(&dx);
        bOK = TRUE;
    } catch (CUserException* e) {
        e->Delete();  // the prompt was shown; the focus is on the bad control
    } catch (CException* e) {
        wchar_t text[512] = {};
        if (e->GetErrorMessage(text, 512)) AfxShowMessageBox(m_hWnd, text, AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION);
        e->Delete();
    }
    st->hLockoutNotifyWindow = hWndOldLockout;
    return bOK;
}

// ---- Modal loop ---------------------------------------------------------------------

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

void CWnd::EndModalLoop(int nResult) {
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0);  // wake the loop
    }
}

int CWnd::RunModalLoop(DWORD dwFlags) {
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    HWND hWndParent = ::GetParent(m_hWnd);
    HWND hWndSelf = m_hWnd;
    m_nFlags |= (WF_MODALLOOP | WF_CONTINUEMODAL);
    MSG msg;
    for (;;) {
        // Idle work while the queue is empty.
        while (bIdle && !::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            if (bShowIdle) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent != NULL && lIdleCount == 0)
                ::SendMessageW(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, (LPARAM)m_hWnd);
            if (lIdleCount == 0) AfxDeleteTempMapsIfIdle();
            if ((dwFlags & MLF_NOKICKIDLE) || !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++)) bIdle = FALSE;
        }
        // Messages while there are any.
        do {
            if (!AfxPumpMessage()) {
                AfxPostQuitMessage(0);  // WM_QUIT belongs to the outer loop too
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return -1;
            }
            if (!::IsWindow(hWndSelf)) {
                // Destroyed under the loop (DestroyWindow instead of EndDialog).
                return m_nModalResult = (m_nModalResult ? m_nModalResult : -1);
            }
            if (bShowIdle && (msg.message == 0x118 || msg.message == WM_SYSKEYDOWN)) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            if (!ContinueModal()) goto ExitModal;
            if (AfxIsIdleMessage(&msg)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE));
    }
ExitModal:
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    return m_nModalResult;
}

// ---- Dialog creation ------------------------------------------------------------------

BOOL CWnd::CreateDlg(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = ::FindResourceW(hInst, lpszTemplateName, RT_DIALOG);
    if (hRes == NULL) return FALSE;
    HGLOBAL hTemplate = ::LoadResource(hInst, hRes);
    if (hTemplate == NULL) return FALSE;
    return CreateDlgIndirect((LPCDLGTEMPLATE)::LockResource(hTemplate), pParentWnd, hInst);
}

BOOL CWnd::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst) {
    if (lpDialogTemplate == NULL || m_hWnd != NULL) return FALSE;
    if (hInst == NULL) hInst = AfxGetInstanceHandle();
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamW(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    // A dialog whose WM_INITDIALOG or WM_CREATE failed was destroyed and
    // detached; one a hook refused lets go of its dead handle here.
    if (hWnd == NULL) AfxReleaseRefusedWindow(this);
    return hWnd != NULL;
}

// Dialog initialisation data (the RT_DLGINIT resource named like the
// dialog template): records of WORD control id, WORD message, DWORD data
// length and the data, ended by a zero control id. The messages are the
// 16-bit numbers of the list and combo box "add string" messages and the
// extended combo box insert; their data is ANSI text with its terminator.
namespace {
const WORD kDlgInitListAdd = 0x0401;     // LB_ADDSTRING
const WORD kDlgInitComboAdd = 0x0403;    // CB_ADDSTRING
const WORD kDlgInitComboExAdd = 0x1234;  // CBEM_INSERTITEM at the end

// The text of a record (ANSI code page, terminator optional).
CStringW DlgInitText(const BYTE* pData, DWORD cb) {
    DWORD n = 0;
    while (n < cb && pData[n] != 0) ++n;
    return CStringW(CStringA(reinterpret_cast<const char*>(pData), static_cast<int>(n)));
}

// Runs the records in [p, p + cbLimit); cbLimit is (size_t)-1 for data
// without a known size. FALSE when a control refuses a string or a record
// runs past the limit.
BOOL RunDlgInit(HWND hDlg, const BYTE* p, size_t cbLimit) {
    size_t off = 0;
    for (;;) {
        if (cbLimit - off < sizeof(WORD)) return cbLimit == off;  // the end marker may be left out at the very end
        WORD nIDC;
        memcpy(&nIDC, p + off, sizeof(WORD));
        if (nIDC == 0) return TRUE;
        if (cbLimit - off < 2 * sizeof(WORD) + sizeof(DWORD)) return FALSE;
        WORD nMsg;
        DWORD cb;
        memcpy(&nMsg, p + off + 2, sizeof(WORD));
        memcpy(&cb, p + off + 4, sizeof(DWORD));
        off += 2 * sizeof(WORD) + sizeof(DWORD);
        if (cbLimit - off < cb) return FALSE;
        const BYTE* pData = p + off;
        off += cb;
        LRESULT lResult = 0;
        if (nMsg == kDlgInitListAdd || nMsg == kDlgInitComboAdd) {
            CStringW text = DlgInitText(pData, cb);
            lResult = ::SendDlgItemMessageW(hDlg, nIDC, nMsg == kDlgInitListAdd ? LB_ADDSTRING : CB_ADDSTRING, 0,
                                            (LPARAM)text.GetString());
            // LB_ERR/CB_ERR (-1) and LB_ERRSPACE/CB_ERRSPACE (-2).
            if (lResult == -1 || lResult == -2) return FALSE;
        } else if (nMsg == kDlgInitComboExAdd) {
            CStringW text = DlgInitText(pData, cb);
            COMBOBOXEXITEMW item = {};
            item.mask = CBEIF_TEXT;
            item.iItem = -1;
            item.pszText = const_cast<LPWSTR>(text.GetString());
            lResult = ::SendDlgItemMessageW(hDlg, nIDC, CBEM_INSERTITEMW, 0, (LPARAM)&item);
            if (lResult == -1) return FALSE;
        }
        // Other records carry OLE control state; there is no control
        // container here, so they are passed over.
    }
}
}  // namespace

BOOL CWnd::ExecuteDlgInit(LPCTSTR lpszResourceName) {
    if (lpszResourceName == NULL) return TRUE;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = ::FindResourceW(hInst, lpszResourceName, RT_DLGINIT);
    if (hRes == NULL && hInst != AfxGetInstanceHandle()) {
        hInst = AfxGetInstanceHandle();
        hRes = ::FindResourceW(hInst, lpszResourceName, RT_DLGINIT);
    }
    if (hRes == NULL) return TRUE;  // nothing to initialise
    HGLOBAL hData = ::LoadResource(hInst, hRes);
    const BYTE* p = hData ? static_cast<const BYTE*>(::LockResource(hData)) : NULL;
    if (p == NULL) return FALSE;
    return RunDlgInit(m_hWnd, p, ::SizeofResource(hInst, hRes));
}

BOOL CWnd::ExecuteDlgInit(LPVOID lpResource) {
    if (lpResource == NULL) return TRUE;
    return RunDlgInit(m_hWnd, static_cast<const BYTE*>(lpResource), static_cast<size_t>(-1));
}

// ---- Window classes ---------------------------------------------------------------------

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass) {
    WNDCLASSW existing;
    if (::GetClassInfoW(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing)) return TRUE;
    return ::RegisterClassW(lpWndClass) != 0;
}

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    // Names live as long as the process; one registration per distinct set.
    typedef std::map<CAfxWString, CAfxWString, std::less<CAfxWString>,
                     CAfxAllocator<std::pair<const CAfxWString, CAfxWString>>>
        NameMap;
    static NameMap* s_names = AfxNewObject<NameMap>();
    static SRWLOCK s_lock = SRWLOCK_INIT;
    wchar_t key[160];
    HINSTANCE hInst = AfxGetInstanceHandle();
    if (nClassStyle == 0 && hCursor == NULL && hbrBackground == NULL && hIcon == NULL) {
        lstrcpynW(key, L"AfxWnd140su", 160);
        nClassStyle = CS_DBLCLKS;
        hCursor = ::LoadCursorW(NULL, IDC_ARROW);
    } else {
        wsprintfW(key, L"Afx:%p:%x:%p:%p:%p", (void*)hInst, nClassStyle, (void*)hCursor, (void*)hbrBackground,
                  (void*)hIcon);
    }
    AcquireSRWLockExclusive(&s_lock);
    auto it = s_names->find(key);
    if (it == s_names->end()) {
        WNDCLASSW wc = {};
        wc.style = nClassStyle;
        wc.lpfnWndProc = ::DefWindowProcW;  // windows of these classes are subclassed with AfxWndProc at creation
        wc.hInstance = hInst;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.hIcon = hIcon;
        wc.lpszClassName = key;
        AfxRegisterClass(&wc);
        it = s_names->emplace(key, key).first;
    }
    LPCTSTR name = it->second.c_str();
    ReleaseSRWLockExclusive(&s_lock);
    return name;
}

// ---- Temporary objects -----------------------------------------------------------------

void AFXAPI AfxDeleteTempMaps() {
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CMenu::DeleteTempMap();
    CImageList::DeleteTempMap();
}

void AfxDeleteTempMapsIfIdle() {
    const AfxWinThreadState* st = AfxGetWinThreadState();
    if (st->nDispatchDepth == 0 && st->nTempMapLock == 0) AfxDeleteTempMaps();
}

void AFXAPI AfxLockTempMaps() { ++AfxGetWinThreadState()->nTempMapLock; }

BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps) {
    AfxWinThreadState* st = AfxGetWinThreadState();
    if (st->nTempMapLock == 0) return FALSE;  // no lock to drop
    if (--st->nTempMapLock != 0) return FALSE;
    if (bDeleteTemps) AfxDeleteTempMapsIfIdle();
    return TRUE;
}
