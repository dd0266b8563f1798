// CCommonDialogs.cpp: the file and colour dialogs of COMDLG32 run modally
// with the owner disabled, as any class-library modal dialog.
#include "afxwinstate.h"
#include <afxdlgs.h>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

namespace {
const DWORD kFileBufferChars = 64 * 1024;  // room for a multiple selection
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : CCommonDialog(pParentWnd),
      m_ofn(),
      m_bOpenFileDialog(bOpenFileDialog),
      m_szFileName(NULL),
      m_nFileNameChars(kFileBufferChars),
      m_szFileTitle() {
    m_szFileName = AfxNewArray<wchar_t>(m_nFileNameChars);
    m_szFileName[0] = 0;
    if (lpszFileName != NULL) lstrcpynW(m_szFileName, lpszFileName, (int)m_nFileNameChars);
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = m_nFileNameChars;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = MAX_PATH;
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
    if (lpszDefExt != NULL) {
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFilter != NULL) {
        // "a|b|c|d||" becomes "a\0b\0c\0d\0\0".
        m_strFilter = lpszFilter;
        if (m_strFilter.Right(1) != L"|") m_strFilter += L"|";
        m_strFilter += L"|";
        LPTSTR p = m_strFilter.GetBuffer();
        for (int i = 0; p[i] != 0; i++)
            if (p[i] == L'|') p[i] = 0;
        m_strFilter.ReleaseBuffer(m_strFilter.GetLength());
        m_ofn.lpstrFilter = m_strFilter;
    }
}

CFileDialog::~CFileDialog() { delete[] m_szFileName; }

INT_PTR CFileDialog::DoModal() {
    HWND hOwner = OwnerForModal();
    m_ofn.hwndOwner = hOwner;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    BOOL bEnable = hOwner != NULL && ::IsWindowEnabled(hOwner);
    BOOL ok = m_bOpenFileDialog ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
    if (bEnable) ::EnableWindow(hOwner, TRUE);
    PostModal();
    return ok ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const {
    if (m_ofn.Flags & OFN_ALLOWMULTISELECT) {
        // A multiple selection holds the folder first; one file is path + name.
        POSITION pos = GetStartPosition();
        return pos ? GetNextPathName(pos) : CString();
    }
    return m_ofn.lpstrFile;
}

CString CFileDialog::GetFileName() const {
    CString path = GetPathName();
    int i = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    return path.Mid(i + 1);
}

CString CFileDialog::GetFileExt() const {
    CString name = GetFileName();
    int i = name.ReverseFind(L'.');
    return i < 0 ? CString() : name.Mid(i + 1);
}

CString CFileDialog::GetFileTitle() const {
    CString name = GetFileName();
    int i = name.ReverseFind(L'.');
    return i < 0 ? name : name.Left(i);
}

CString CFileDialog::GetFolderPath() const {
    CString path = GetPathName();
    int i = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    return i < 0 ? CString() : path.Left(i);
}

POSITION CFileDialog::GetStartPosition() const {
    return m_ofn.lpstrFile && m_ofn.lpstrFile[0] ? (POSITION)m_ofn.lpstrFile : NULL;
}

CString CFileDialog::GetNextPathName(POSITION& pos) const {
    LPCWSTR p = (LPCWSTR)pos;
    if (p == NULL) return CString();
    LPCWSTR base = m_ofn.lpstrFile;
    size_t baseLen = wcslen(base);
    if (base[baseLen + 1] == 0 || !(m_ofn.Flags & OFN_ALLOWMULTISELECT)) {
        pos = NULL;  // one file: the whole path
        return base;
    }
    if (p == base) p = base + baseLen + 1;  // skip the folder
    CString path(base);
    if (path.Right(1) != L"\\") path += L"\\";
    path += p;
    LPCWSTR next = p + wcslen(p) + 1;
    pos = *next ? (POSITION)next : NULL;
    return path;
}

// ---- CColorDialog -------------------------------------------------------------------

COLORREF* PASCAL CColorDialog::GetSavedCustomColors() {
    static COLORREF s_custom[16] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                                    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                                    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                                    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    return s_custom;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd), m_cc() {
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags;
    if ((m_cc.rgbResult = clrInit) != 0) m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
    HWND hOwner = OwnerForModal();
    m_cc.hwndOwner = hOwner;
    BOOL bEnable = hOwner != NULL && ::IsWindowEnabled(hOwner);
    BOOL ok = ::ChooseColorW(&m_cc);
    if (bEnable) ::EnableWindow(hOwner, TRUE);
    PostModal();
    return ok ? IDOK : IDCANCEL;
}

// ---- CPrintDialog -------------------------------------------------------------------

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd), m_pd() {
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.Flags = dwFlags | PD_RETURNDC;
    if (bPrintSetupOnly) m_pd.Flags |= PD_PRINTSETUP;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() {
    if (m_pd.hDC != NULL) ::DeleteDC(m_pd.hDC);
    if (m_pd.hDevMode != NULL) ::GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames != NULL) ::GlobalFree(m_pd.hDevNames);
}

INT_PTR CPrintDialog::DoModal() {
    HWND hOwner = OwnerForModal();
    m_pd.hwndOwner = hOwner;
    BOOL bEnable = hOwner != NULL && ::IsWindowEnabled(hOwner);
    // A DC of an earlier run would be lost when the dialog makes a new one.
    if (m_pd.hDC != NULL) {
        ::DeleteDC(m_pd.hDC);
        m_pd.hDC = NULL;
    }
    BOOL ok = ::PrintDlgW(&m_pd);
    if (bEnable) ::EnableWindow(hOwner, TRUE);
    PostModal();
    return ok ? IDOK : IDCANCEL;
}

CString CPrintDialog::GetDeviceName() const {
    CString str;
    if (m_pd.hDevNames == NULL) return str;
    const DEVNAMES* p = (const DEVNAMES*)::GlobalLock(m_pd.hDevNames);
    if (p != NULL) {
        str = (LPCWSTR)p + p->wDeviceOffset;
        ::GlobalUnlock(m_pd.hDevNames);
    }
    return str;
}
