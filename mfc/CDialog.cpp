// CDialog.cpp: dialogs from templates, modal and modeless. The modal loop
// is the window layer's own (RunModalLoop), so every message passes the
// PreTranslateMessage chain of the dialog and its controls.
#include "afxwinstate.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
END_MESSAGE_MAP()

INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM) {
    // WM_INITDIALOG is handled by the object (HandleInitDialog) before it
    // reaches DefDlgProc; nothing is left for this procedure.
    return FALSE;
}

CDialog::CDialog() noexcept
    : m_lpszTemplateName(NULL),
      m_hDialogTemplate(NULL),
      m_lpDialogTemplate(NULL),
      m_lpDialogInit(NULL),
      m_pParentWnd(NULL),
      m_hWndTop(NULL),
      m_nIDHelp(0),
      m_bClosedByEndDialog(FALSE) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) noexcept : CDialog() {
    m_lpszTemplateName = lpszTemplateName;  // a resource id or a name that outlives the object
    m_pParentWnd = pParentWnd;
    if (IS_INTRESOURCE(lpszTemplateName)) m_nIDHelp = LOWORD((ULONG_PTR)lpszTemplateName);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) noexcept : CDialog() {
    m_lpszTemplateName = MAKEINTRESOURCE(nIDTemplate);
    m_pParentWnd = pParentWnd;
    m_nIDHelp = nIDTemplate;
}

CDialog::~CDialog() {
    if (m_hWnd != NULL && CWnd::FromHandlePermanent(m_hWnd) == this &&
        ::GetWindowThreadProcessId(m_hWnd, NULL) == ::GetCurrentThreadId())
        DestroyWindow();
}

LPCDLGTEMPLATE CDialog::LoadTemplate(HGLOBAL* phResource) const {
    *phResource = NULL;
    if (m_lpszTemplateName == NULL) return NULL;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = ::FindResourceW(hInst, m_lpszTemplateName, RT_DIALOG);
    if (hRes == NULL && hInst != AfxGetInstanceHandle()) {
        hInst = AfxGetInstanceHandle();
        hRes = ::FindResourceW(hInst, m_lpszTemplateName, RT_DIALOG);
    }
    if (hRes == NULL) return NULL;
    *phResource = ::LoadResource(hInst, hRes);
    return *phResource ? (LPCDLGTEMPLATE)::LockResource(*phResource) : NULL;
}

namespace {
// The module that holds the template, for the dialog's own resources.
HINSTANCE TemplateModule(LPCTSTR lpszTemplateName) {
    HINSTANCE hInst = AfxGetResourceHandle();
    if (lpszTemplateName != NULL && ::FindResourceW(hInst, lpszTemplateName, RT_DIALOG) == NULL)
        hInst = AfxGetInstanceHandle();
    return hInst;
}
}  // namespace

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0) m_nIDHelp = LOWORD((ULONG_PTR)lpszTemplateName);
    HGLOBAL hRes = NULL;
    LPCDLGTEMPLATE lpTemplate = LoadTemplate(&hRes);
    if (lpTemplate == NULL) return FALSE;
    if (pParentWnd != NULL) m_pParentWnd = pParentWnd;
    return CreateDlgIndirect(lpTemplate, pParentWnd, TemplateModule(lpszTemplateName));
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) { return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd); }

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit) {
    m_lpDialogInit = lpDialogInit;
    if (pParentWnd != NULL) m_pParentWnd = pParentWnd;
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd, AfxGetResourceHandle());
}

BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd) {
    LPCDLGTEMPLATE lpTemplate = (LPCDLGTEMPLATE)::GlobalLock(hDialogTemplate);
    BOOL bResult = CreateIndirect(lpTemplate, pParentWnd, NULL);
    ::GlobalUnlock(hDialogTemplate);
    return bResult;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit) {
    m_lpDialogTemplate = lpDialogTemplate;
    m_lpDialogInit = lpDialogInit;
    if (pParentWnd != NULL) m_pParentWnd = pParentWnd;
    return lpDialogTemplate != NULL;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd) {
    m_hDialogTemplate = hDialogTemplate;
    if (pParentWnd != NULL) m_pParentWnd = pParentWnd;
    return hDialogTemplate != NULL;
}

HWND CDialog::PreModal() {
    // The owner: the given parent, else the application's main window,
    // taken up to its top-level window and its last active pop-up.
    HWND hWnd = m_pParentWnd->GetSafeHwnd();
    if (hWnd == NULL) {
        CWnd* pMain = AfxGetMainWnd();
        if (pMain != this) hWnd = pMain->GetSafeHwnd();
    }
    while (hWnd != NULL && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)) hWnd = ::GetParent(hWnd);
    m_hWndTop = hWnd;
    if (hWnd != NULL) {
        HWND hPopup = ::GetLastActivePopup(hWnd);
        if (hPopup != NULL && ::IsWindowEnabled(hPopup)) hWnd = hPopup;
    }
    return hWnd;
}

void CDialog::PostModal() { m_hWndTop = NULL; }

INT_PTR CDialog::DoModal() {
    if (m_hWnd != NULL) return -1;  // already shown
    HGLOBAL hRes = NULL;
    LPCDLGTEMPLATE lpTemplate = m_lpDialogTemplate;
    HINSTANCE hInst = AfxGetResourceHandle();
    if (m_lpszTemplateName != NULL) {
        lpTemplate = LoadTemplate(&hRes);
        hInst = TemplateModule(m_lpszTemplateName);
    } else if (m_hDialogTemplate != NULL) {
        lpTemplate = (LPCDLGTEMPLATE)::GlobalLock(m_hDialogTemplate);
    }
    if (lpTemplate == NULL) return -1;

    HWND hWndParent = PreModal();
    BOOL bEnableParent = FALSE;
    if (hWndParent != NULL && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent)) {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }

    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndParent), hInst)) {
        if (m_nFlags & WF_CONTINUEMODAL) {  // OnInitDialog may have ended it already
            DWORD dwFlags = MLF_SHOWONIDLE;
            if (GetStyle() & DS_NOIDLEMSG) dwFlags |= MLF_NOIDLEMSG;
            RunModalLoop(dwFlags);
        }
        if (m_hWnd != NULL)
            ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    m_nFlags &= ~WF_CONTINUEMODAL;

    if (bEnableParent) ::EnableWindow(hWndParent, TRUE);
    if (hWndParent != NULL && m_hWnd != NULL && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hWndParent);
    if (m_hWnd != NULL) DestroyWindow();
    PostModal();
    if (m_hDialogTemplate != NULL && m_lpszTemplateName == NULL) ::GlobalUnlock(m_hDialogTemplate);
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nResult);
    m_nModalResult = nResult;
    m_bClosedByEndDialog = TRUE;
    ::EndDialog(m_hWnd, nResult);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    PreInitDialog();
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    // The template's initialisation data (list and combo box strings) first,
    // so that the data exchange can select among them.
    BOOL bDlgInit = m_lpDialogInit != NULL ? ExecuteDlgInit(m_lpDialogInit) : ExecuteDlgInit(m_lpszTemplateName);
    if (!bDlgInit) {
        EndDialog(-1);
        return FALSE;
    }
    // Member values into the controls; DDX_Control binds control objects.
    // A dialog whose exchange fails here (a control its template lacks) would
    // run with unbound control objects: it ends at once instead.
    if (!UpdateData(FALSE)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;  // the dialog manager sets the focus to the first control
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;  // a bad value keeps the dialog open
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    // Escape in a multi-line edit does not reach the dialog manager as a
    // cancel: give it to the dialog as one.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL) &&
        (::GetWindowLongW(pMsg->hwnd, GWL_STYLE) & ES_MULTILINE) && ::IsChild(m_hWnd, pMsg->hwnd)) {
        wchar_t cls[16] = {};
        ::GetClassNameW(pMsg->hwnd, cls, 16);
        if (lstrcmpiW(cls, L"Edit") == 0) {
            HWND hItem = ::GetDlgItem(m_hWnd, IDCANCEL);
            if (hItem == NULL || ::IsWindowEnabled(hItem)) {
                SendMessage(WM_COMMAND, IDCANCEL, 0);
                return TRUE;
            }
        }
    }
    return PreTranslateInput(pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // Commands (not notifications) the dialog does not handle go to the
    // thread's object last.
    if ((nCode != CN_COMMAND && (UINT)nCode != CN_UPDATE_COMMAND_UI) || nID == 0 || nID >= 0xF000) return FALSE;
    CWinThread* pThread = AfxGetThread();
    return pThread != NULL && pThread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
