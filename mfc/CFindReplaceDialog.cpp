// CFindReplaceDialog: the system's modeless Find (and Find and Replace)
// dialog as a class-library dialog. The dialog sends the registered message
// "commdlg_FindReplace" to its owner with the address of m_fr; the object is
// joined to the dialog's window once it exists and deletes itself when the
// window is destroyed.
#include <afxdlgs.h>

#include <commdlg.h>

IMPLEMENT_DYNAMIC(CFindReplaceDialog, CCommonDialog)

CFindReplaceDialog::CFindReplaceDialog() : CCommonDialog(NULL), m_fr(), m_szFindWhat(), m_szReplaceWith() {
    m_fr.lStructSize = sizeof(m_fr);
    m_fr.lCustData = (LPARAM)this;
}

CFindReplaceDialog::~CFindReplaceDialog() {}

BOOL CFindReplaceDialog::Create(BOOL bFindDialogOnly, LPCTSTR lpszFindWhat, LPCTSTR lpszReplaceWith, DWORD dwFlags,
                                CWnd* pParentWnd) {
    if (m_hWnd != NULL) return FALSE;
    CWnd* pOwner = pParentWnd != NULL ? pParentWnd : AfxGetMainWnd();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return FALSE;
    m_pParentWnd = pOwner;
    lstrcpynW(m_szFindWhat, lpszFindWhat != NULL ? lpszFindWhat : L"", _countof(m_szFindWhat));
    lstrcpynW(m_szReplaceWith, lpszReplaceWith != NULL ? lpszReplaceWith : L"", _countof(m_szReplaceWith));
    m_fr.lStructSize = sizeof(m_fr);
    m_fr.hwndOwner = pOwner->GetSafeHwnd();
    m_fr.hInstance = NULL;
    m_fr.Flags = dwFlags & ~(FR_ENABLEHOOK | FR_ENABLETEMPLATE | FR_ENABLETEMPLATEHANDLE);
    m_fr.lpstrFindWhat = m_szFindWhat;
    m_fr.wFindWhatLen = (WORD)_countof(m_szFindWhat);
    m_fr.lpstrReplaceWith = m_szReplaceWith;
    m_fr.wReplaceWithLen = (WORD)_countof(m_szReplaceWith);
    m_fr.lCustData = (LPARAM)this;
    HWND hWnd = bFindDialogOnly ? ::FindTextW(&m_fr) : ::ReplaceTextW(&m_fr);
    if (hWnd == NULL) return FALSE;
    if (!SubclassWindow(hWnd)) {
        ::DestroyWindow(hWnd);
        return FALSE;
    }
    return TRUE;
}

CFindReplaceDialog* PASCAL CFindReplaceDialog::GetNotifier(LPARAM lParam) {
    const FINDREPLACEW* pfr = reinterpret_cast<const FINDREPLACEW*>(lParam);
    return pfr != NULL ? reinterpret_cast<CFindReplaceDialog*>(pfr->lCustData) : NULL;
}

CString CFindReplaceDialog::GetFindString() const { return m_fr.lpstrFindWhat != NULL ? m_fr.lpstrFindWhat : L""; }

CString CFindReplaceDialog::GetReplaceString() const {
    return m_fr.lpstrReplaceWith != NULL ? m_fr.lpstrReplaceWith : L"";
}

// The system dialog answers its own buttons (Cancel destroys it and tells
// the owner FR_DIALOGTERM); the dialog class's ending of a modal run does not
// apply.
void CFindReplaceDialog::OnOK() { Default(); }

void CFindReplaceDialog::OnCancel() { Default(); }

void CFindReplaceDialog::PostNcDestroy() { delete this; }
