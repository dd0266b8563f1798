// CPropertySheet.cpp: the system's property sheet (COMCTL32) with page
// objects. The sheet is always made modeless by the system; DoModal runs the
// window layer's own loop over it and ends when the system reports that the
// sheet is done (no current page any more).
#include "afxwinstate.h"

#include <afxdlgs.h>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

// ---- CPropertyPage -----------------------------------------------------------------

CPropertyPage::CPropertyPage() noexcept : CDialog(), m_psp(), m_bFirstSetActive(TRUE) {
    m_psp.dwSize = sizeof(PROPSHEETPAGEW);
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption, DWORD dwSize) : CPropertyPage() {
    // The record never claims more than the system's record holds.
    m_psp.dwSize = (dwSize == 0 || dwSize > sizeof(PROPSHEETPAGEW)) ? sizeof(PROPSHEETPAGEW) : dwSize;
    Construct(nIDTemplate, nIDCaption);
}

CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption, DWORD dwSize) : CPropertyPage() {
    m_psp.dwSize = (dwSize == 0 || dwSize > sizeof(PROPSHEETPAGEW)) ? sizeof(PROPSHEETPAGEW) : dwSize;
    Construct(lpszTemplateName, nIDCaption);
}

CPropertyPage::~CPropertyPage() {}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption) {
    Construct(MAKEINTRESOURCE(nIDTemplate), nIDCaption);
}

void CPropertyPage::Construct(LPCTSTR lpszTemplateName, UINT nIDCaption) {
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName)) m_nIDHelp = LOWORD((ULONG_PTR)lpszTemplateName);
    m_psp.dwFlags &= ~PSP_DLGINDIRECT;
    m_psp.pszTemplate = lpszTemplateName;
    if (nIDCaption != 0) m_strCaption.LoadString(nIDCaption);
}

void CPropertyPage::ConstructIndirect(LPCDLGTEMPLATE lpTemplate, LPCTSTR lpszCaption) {
    m_lpszTemplateName = NULL;
    m_lpDialogTemplate = lpTemplate;
    m_psp.dwFlags |= PSP_DLGINDIRECT;
    m_psp.pResource = lpTemplate;
    if (lpszCaption != NULL) m_strCaption = lpszCaption;
}

CPropertySheet* CPropertyPage::GetParentSheet() const {
    if (m_hWnd == NULL) return NULL;
    return DYNAMIC_DOWNCAST(CPropertySheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

void CPropertyPage::SetModified(BOOL bChanged) {
    HWND hSheet = m_hWnd != NULL ? ::GetParent(m_hWnd) : NULL;
    if (hSheet != NULL) ::SendMessageW(hSheet, bChanged ? PSM_CHANGED : PSM_UNCHANGED, (WPARAM)m_hWnd, 0);
}

void CPropertyPage::CancelToClose() {
    HWND hSheet = m_hWnd != NULL ? ::GetParent(m_hWnd) : NULL;
    if (hSheet != NULL) ::SendMessageW(hSheet, PSM_CANCELTOCLOSE, 0, 0);
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam) {
    HWND hSheet = m_hWnd != NULL ? ::GetParent(m_hWnd) : NULL;
    return hSheet != NULL ? ::SendMessageW(hSheet, PSM_QUERYSIBLINGS, wParam, lParam) : 0;
}

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

// A page never ends a dialog of its own: the sheet does.
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnSetActive() {
    // The first activation follows OnInitDialog, which has filled the
    // controls already.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

LRESULT CPropertyPage::OnWizardBack() { return 0; }
LRESULT CPropertyPage::OnWizardNext() { return 0; }
BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
    // The sheet's notifications come from the parent; anything else is a
    // control's and takes the ordinary route.
    if (pHdr->hwndFrom != ::GetParent(m_hWnd) || pHdr->code > PSN_FIRST || pHdr->code < PSN_LAST)
        return CDialog::OnNotify(wParam, lParam, pResult);
    LRESULT lResult = 0;
    switch (pHdr->code) {
    case PSN_SETACTIVE: lResult = OnSetActive() ? 0 : -1; break;
    case PSN_KILLACTIVE: lResult = OnKillActive() ? FALSE : TRUE; break;
    case PSN_APPLY: lResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE; break;
    case PSN_RESET: OnReset(); break;
    case PSN_QUERYCANCEL: lResult = OnQueryCancel() ? FALSE : TRUE; break;
    case PSN_WIZBACK: lResult = OnWizardBack(); break;
    case PSN_WIZNEXT: lResult = OnWizardNext(); break;
    case PSN_WIZFINISH: lResult = OnWizardFinish() ? FALSE : TRUE; break;
    default: return CDialog::OnNotify(wParam, lParam, pResult);
    }
    *pResult = lResult;
    ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, lResult);
    return TRUE;
}

UINT CALLBACK CPropertyPage::PageCallback(HWND, UINT uMsg, LPPROPSHEETPAGEW ppsp) {
    if (uMsg == PSPCB_CREATE && ppsp != NULL && ppsp->lParam != 0) {
        CPropertyPage* pPage = reinterpret_cast<CPropertyPage*>(ppsp->lParam);
        if (pPage->m_hWnd == NULL) AfxHookWindowCreate(pPage);
    }
    return 1;
}

INT_PTR CALLBACK CPropertyPage::PageDlgProc(HWND hWnd, UINT uMsg, WPARAM, LPARAM lParam) {
    // Reached only when the creation hook did not attach the page (the page
    // object's procedure handles WM_INITDIALOG itself otherwise): attach it
    // now and initialise it late.
    if (uMsg != WM_INITDIALOG || lParam == 0) return FALSE;
    CPropertyPage* pPage = reinterpret_cast<CPropertyPage*>(reinterpret_cast<LPPROPSHEETPAGEW>(lParam)->lParam);
    if (pPage == NULL || pPage->m_hWnd != NULL || CWnd::FromHandlePermanent(hWnd) != NULL) return FALSE;
    if (!pPage->SubclassWindow(hWnd)) return FALSE;
    return pPage->HandleInitDialog(0, 0);
}

// ---- CPropertySheet --------------------------------------------------------------

namespace {
// The sheet whose window is being made on this thread, for the pre-create
// callback (which gets no context of its own).
thread_local CPropertySheet* t_pSheetInCreation = NULL;
}  // namespace

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CPropertySheet::HandleInitDialog)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet() noexcept
    : m_psh(),
      m_pParentWnd(NULL),
      m_bStacked(TRUE),
      m_bModeless(FALSE),
      m_dwCreateStyle((DWORD)-1),
      m_dwCreateExStyle(0),
      m_pPageRecords(NULL) {
    m_psh.dwSize = sizeof(PROPSHEETHEADERW);
    m_psh.dwFlags = PSH_PROPSHEETPAGE;
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet() {
    Construct(nIDCaption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet() {
    Construct(pszCaption, pParentWnd, iSelectPage);
}

CPropertySheet::~CPropertySheet() {
    if (m_hWnd != NULL && CWnd::FromHandlePermanent(m_hWnd) == this) DestroyWindow();
    delete[] m_pPageRecords;
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
    CString strCaption;
    if (nIDCaption != 0) strCaption.LoadString(nIDCaption);
    Construct(strCaption, pParentWnd, iSelectPage);
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
    m_strCaption = pszCaption != NULL ? pszCaption : _T("");
    m_pParentWnd = pParentWnd;
    m_psh.nStartPage = iSelectPage;
}

// The page's own record with the page's callback, dialog procedure and
// caption.
PROPSHEETPAGEW CPropertySheet::PageRecord(CPropertyPage* pPage) {
    PROPSHEETPAGEW rec = pPage->m_psp;
    // The system steps through an array of records by the size of a full one.
    rec.dwSize = sizeof(PROPSHEETPAGEW);
    rec.dwFlags |= PSP_USECALLBACK;
    rec.pfnCallback = &CPropertyPage::PageCallback;
    rec.pfnDlgProc = &CPropertyPage::PageDlgProc;
    rec.lParam = reinterpret_cast<LPARAM>(pPage);
    if (rec.hInstance == NULL) rec.hInstance = AfxGetResourceHandle();
    if (!pPage->m_strCaption.IsEmpty()) {
        rec.dwFlags |= PSP_USETITLE;
        rec.pszTitle = pPage->m_strCaption;
    }
    return rec;
}

void CPropertySheet::BuildPropPageArray() {
    delete[] m_pPageRecords;
    m_pPageRecords = NULL;
    int nCount = (int)m_pages.GetSize();
    if (nCount > 0) m_pPageRecords = new PROPSHEETPAGEW[nCount];
    for (int i = 0; i < nCount; ++i) {
        CPropertyPage* pPage = static_cast<CPropertyPage*>(m_pages[i]);
        m_pPageRecords[i] = PageRecord(pPage);
    }
    m_psh.dwFlags |= PSH_PROPSHEETPAGE;
    m_psh.nPages = (UINT)nCount;
    m_psh.ppsp = m_pPageRecords;
    if (m_psh.nStartPage >= (UINT)nCount) m_psh.nStartPage = 0;
}

int CALLBACK CPropertySheet::SheetCallback(HWND, UINT uMsg, LPARAM lParam) {
    CPropertySheet* pSheet = t_pSheetInCreation;
    if (uMsg != PSCB_PRECREATE || pSheet == NULL || lParam == 0 || pSheet->m_dwCreateStyle == (DWORD)-1) return 0;
    // The template the system is about to use (a writable copy): give it the
    // style the caller asked for. A child sheet loses the frame of a pop-up.
    DWORD* pStyle;
    DWORD* pExStyle;
    WORD* pWords = reinterpret_cast<WORD*>(lParam);
    if (pWords[1] == 0xFFFF) {  // extended template: dlgVer, signature, helpID, exStyle, style
        pExStyle = reinterpret_cast<DWORD*>(pWords + 4);
        pStyle = reinterpret_cast<DWORD*>(pWords + 6);
    } else {
        pStyle = reinterpret_cast<DWORD*>(pWords);
        pExStyle = reinterpret_cast<DWORD*>(pWords + 2);
    }
    DWORD dwKeep = *pStyle & (DS_SETFONT | DS_3DLOOK | DS_CONTROL | DS_SHELLFONT);
    *pStyle = pSheet->m_dwCreateStyle | dwKeep;
    if (pSheet->m_dwCreateStyle & WS_CHILD) *pStyle = (*pStyle & ~(WS_POPUP | DS_MODALFRAME)) | DS_CONTROL;
    *pExStyle |= pSheet->m_dwCreateExStyle;
    return 0;
}

BOOL CPropertySheet::CreateSheet(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle, BOOL bModeless) {
    if (m_hWnd != NULL) return FALSE;
    BuildPropPageArray();
    m_dwCreateStyle = dwStyle;
    m_dwCreateExStyle = dwExStyle;
    m_bModeless = bModeless;
    m_psh.dwFlags |= PSH_MODELESS | PSH_USECALLBACK;
    m_psh.pfnCallback = &CPropertySheet::SheetCallback;
    m_psh.hwndParent = pParentWnd->GetSafeHwnd();
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.pszCaption = m_strCaption;
    if (pParentWnd != NULL) m_pParentWnd = pParentWnd;

    CPropertySheet* pOuter = t_pSheetInCreation;
    t_pSheetInCreation = this;
    AfxHookWindowCreate(this);
    HWND hWnd = (HWND)::PropertySheetW(&m_psh);
    AfxUnhookWindowCreate();
    t_pSheetInCreation = pOuter;
    if (hWnd == NULL || hWnd == (HWND)-1) {
        // A sheet a hook refused only lets go of its dead handle.
        if (!AfxReleaseRefusedWindow(this) && m_hWnd != NULL) DestroyWindow();
        return FALSE;
    }
    return m_hWnd == hWnd;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
    if (dwStyle != (DWORD)-1 && (dwStyle & WS_CHILD) && pParentWnd == NULL) return FALSE;
    return CreateSheet(pParentWnd, dwStyle, dwExStyle, TRUE);
}

INT_PTR CPropertySheet::DoModal() {
    if (m_hWnd != NULL) return -1;
    // The owner as for any modal dialog: the parent, else the main window,
    // up to its top-level window.
    HWND hOwner = m_pParentWnd->GetSafeHwnd();
    if (hOwner == NULL) {
        CWnd* pMain = AfxGetMainWnd();
        if (pMain != this) hOwner = pMain->GetSafeHwnd();
    }
    while (hOwner != NULL && (::GetWindowLongW(hOwner, GWL_STYLE) & WS_CHILD)) hOwner = ::GetParent(hOwner);
    BOOL bEnableOwner = FALSE;
    if (hOwner != NULL && ::IsWindowEnabled(hOwner)) {
        ::EnableWindow(hOwner, FALSE);
        bEnableOwner = TRUE;
    }
    m_nModalResult = -1;
    CWnd* pOwner = hOwner != NULL ? CWnd::FromHandle(hOwner) : NULL;
    if (CreateSheet(pOwner, (DWORD)-1, 0, FALSE)) {
        m_nModalResult = IDCANCEL;  // closing the window otherwise counts as cancelling
        m_nFlags |= WF_CONTINUEMODAL;
        if (ContinueModal()) RunModalLoop(MLF_SHOWONIDLE);
        m_nFlags &= ~WF_CONTINUEMODAL;
        if (m_hWnd != NULL)
            ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    if (bEnableOwner) ::EnableWindow(hOwner, TRUE);
    if (hOwner != NULL && m_hWnd != NULL && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hOwner);
    if (m_hWnd != NULL) DestroyWindow();
    return m_nModalResult;
}

BOOL CPropertySheet::ContinueModal() {
    if (!CWnd::ContinueModal()) return FALSE;
    // The system ends a sheet by dropping its current page.
    return m_hWnd != NULL && ::SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0) != 0;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    UINT nID = LOWORD(wParam);
    Default();
    // The button that ended the sheet is the modal result.
    if (m_hWnd != NULL && (nID == IDOK || nID == IDCANCEL || nID == ID_WIZFINISH) &&
        ::SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0) == 0) {
        m_nModalResult = (int)nID;
        if (m_nFlags & WF_CONTINUEMODAL) EndModalLoop((int)nID);
    }
    return TRUE;
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CPropertySheet::OnInitDialog() {
    // The system builds its tab control and first page here.
    BOOL bResult = (BOOL)Default();
    if (!m_bStacked) {
        CTabCtrl* pTab = GetTabControl();
        if (pTab != NULL && pTab->m_hWnd != NULL) pTab->ModifyStyle(TCS_MULTILINE, TCS_SINGLELINE);
    }
    return bResult;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    // The system's own keyboard handling of a sheet (tab order, Ctrl+Tab).
    if (m_hWnd != NULL && (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)) &&
        ::SendMessageW(m_hWnd, PSM_ISDIALOGMESSAGE, 0, (LPARAM)pMsg))
        return TRUE;
    return FALSE;
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    if (pPage == NULL) AfxThrowInvalidArgException();
    m_pages.Add(pPage);
    if (m_hWnd == NULL) return;
    PROPSHEETPAGEW rec = PageRecord(pPage);
    HPROPSHEETPAGE hPage = ::CreatePropertySheetPageW(&rec);
    if (hPage == NULL || !::SendMessageW(m_hWnd, PSM_ADDPAGE, 0, (LPARAM)hPage)) {
        if (hPage != NULL) ::DestroyPropertySheetPage(hPage);
        m_pages.RemoveAt(m_pages.GetSize() - 1);
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
    int nPage = GetPageIndex(pPage);
    if (nPage < 0) AfxThrowInvalidArgException();
    RemovePage(nPage);
}

void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= (int)m_pages.GetSize()) AfxThrowInvalidArgException();
    if (m_hWnd != NULL) ::SendMessageW(m_hWnd, PSM_REMOVEPAGE, (WPARAM)nPage, 0);
    m_pages.RemoveAt(nPage);
}

int CPropertySheet::GetPageCount() const {
    if (m_hWnd != NULL) {
        HWND hTab = (HWND)::SendMessageW(m_hWnd, PSM_GETTABCONTROL, 0, 0);
        if (hTab != NULL) return (int)::SendMessageW(hTab, TCM_GETITEMCOUNT, 0, 0);
    }
    return (int)m_pages.GetSize();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    if (nPage < 0 || nPage >= (int)m_pages.GetSize()) AfxThrowInvalidArgException();
    return static_cast<CPropertyPage*>(m_pages[nPage]);
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) {
    for (int i = 0; i < (int)m_pages.GetSize(); ++i)
        if (m_pages[i] == pPage) return i;
    return -1;
}

int CPropertySheet::GetActiveIndex() const {
    if (m_hWnd == NULL) return (int)m_psh.nStartPage;
    HWND hTab = (HWND)::SendMessageW(m_hWnd, PSM_GETTABCONTROL, 0, 0);
    return hTab != NULL ? (int)::SendMessageW(hTab, TCM_GETCURSEL, 0, 0) : -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    int nPage = GetActiveIndex();
    if (nPage < 0 || nPage >= (int)m_pages.GetSize()) return NULL;
    return static_cast<CPropertyPage*>(m_pages[nPage]);
}

BOOL CPropertySheet::SetActivePage(int nPage) {
    if (nPage < 0 || nPage >= (int)m_pages.GetSize()) return FALSE;
    if (m_hWnd == NULL) {
        m_psh.nStartPage = (UINT)nPage;
        return TRUE;
    }
    return (BOOL)::SendMessageW(m_hWnd, PSM_SETCURSEL, (WPARAM)nPage, 0);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

CTabCtrl* CPropertySheet::GetTabControl() const {
    if (m_hWnd == NULL) return NULL;
    HWND hTab = (HWND)::SendMessageW(m_hWnd, PSM_GETTABCONTROL, 0, 0);
    return hTab != NULL ? static_cast<CTabCtrl*>(CWnd::FromHandle(hTab)) : NULL;
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle) {
    m_strCaption = lpszText != NULL ? lpszText : _T("");
    if (nStyle & PSH_PROPTITLE)
        m_psh.dwFlags |= PSH_PROPTITLE;
    else
        m_psh.dwFlags &= ~PSH_PROPTITLE;
    if (m_hWnd != NULL) ::SendMessageW(m_hWnd, PSM_SETTITLEW, nStyle, (LPARAM)(LPCWSTR)m_strCaption);
}

void CPropertySheet::EnableStackedTabs(BOOL bStacked) { m_bStacked = bStacked; }

void CPropertySheet::SetWizardButtons(DWORD dwFlags) {
    if (m_hWnd != NULL) ::PostMessageW(m_hWnd, PSM_SETWIZBUTTONS, 0, (LPARAM)dwFlags);
}

void CPropertySheet::SetFinishText(LPCTSTR lpszText) {
    if (m_hWnd != NULL) ::SendMessageW(m_hWnd, PSM_SETFINISHTEXTW, 0, (LPARAM)lpszText);
}

BOOL CPropertySheet::PressButton(int nButton) {
    return m_hWnd != NULL && ::PostMessageW(m_hWnd, PSM_PRESSBUTTON, (WPARAM)nButton, 0);
}

void CPropertySheet::EndDialog(int nEndID) {
    m_nModalResult = nEndID;
    if (m_nFlags & WF_CONTINUEMODAL)
        EndModalLoop(nEndID);
    else if (m_bModeless && m_hWnd != NULL)
        DestroyWindow();
}
