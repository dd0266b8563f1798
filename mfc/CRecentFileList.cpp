// CRecentFileList.cpp: the most recently used files, their display names
// and menu items, kept in the application's profile (see afxadv.h).
#include "afxwinstate.h"
#include <afxadv.h>
#include <commdlg.h>

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen)
    : m_arrNames(NULL),
      m_nSize(std::max(0, std::min(nSize, AFX_MRU_MAX_COUNT))),
      m_nStart(nStart),
      m_nMaxDisplayLength(nMaxDispLen),
      m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat) {
    m_arrNames = new CString[m_nSize > 0 ? m_nSize : 1];
}

CRecentFileList::~CRecentFileList() { delete[] m_arrNames; }

CString& CRecentFileList::operator[](int nIndex) {
    if (nIndex < 0 || nIndex >= m_nSize) AfxThrowInvalidArgException();
    return m_arrNames[nIndex];
}

void CRecentFileList::Add(LPCTSTR lpszPathName) {
    if (lpszPathName == NULL || *lpszPathName == 0 || m_nSize <= 0) return;
    wchar_t szFull[MAX_PATH];
    AfxFullPath(szFull, lpszPathName);
    // The entry of the same file (else the last one) leaves its place; the
    // ones above move down and the file comes first.
    int iMRU = 0;
    while (iMRU < m_nSize - 1 && !AfxComparePath(m_arrNames[iMRU], szFull)) iMRU++;
    for (; iMRU > 0; iMRU--) m_arrNames[iMRU] = m_arrNames[iMRU - 1];
    m_arrNames[0] = szFull;
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex < 0 || nIndex >= m_nSize) AfxThrowInvalidArgException();
    for (int i = nIndex; i < m_nSize - 1; i++) m_arrNames[i] = m_arrNames[i + 1];
    m_arrNames[m_nSize - 1].Empty();
}

namespace {
// Where the file name of a path starts.
int FileNameStart(const CString& strPath) {
    return std::max(strPath.ReverseFind(L'\\'), strPath.ReverseFind(L'/')) + 1;
}

// The file's title as the system shows it (the extension may be hidden).
CString FileTitle(const CString& strName) {
    wchar_t szTitle[MAX_PATH] = {};
    if (::GetFileTitleW(strName, szTitle, MAX_PATH) == 0 && szTitle[0] != 0) return szTitle;
    return strName;
}
}  // namespace

void AFXAPI AfxAbbreviateName(CString& strPath, int nMaxLength, BOOL bAtLeastName) {
    if (nMaxLength < 0 || strPath.GetLength() <= nMaxLength) return;
    int nName = FileNameStart(strPath);
    CString strName = strPath.Mid(nName);
    // The root: "C:\" or "\\server\share\".
    int nRoot = 0;
    if (strPath.GetLength() >= 3 && strPath[1] == L':' && (strPath[2] == L'\\' || strPath[2] == L'/')) {
        nRoot = 3;
    } else if (strPath.Left(2) == L"\\\\") {
        int nServer = strPath.Find(L'\\', 2);
        int nShare = nServer >= 0 ? strPath.Find(L'\\', nServer + 1) : -1;
        nRoot = nShare >= 0 ? nShare + 1 : 0;
    }
    if (nRoot > nName) nRoot = 0;
    CString strRoot = strPath.Left(nRoot);
    CString strResult = strRoot + L"...\\" + strName;
    if (nRoot == 0 || strResult.GetLength() > nMaxLength) {
        // Not even the root and the name fit.
        strPath = (bAtLeastName || strName.GetLength() <= nMaxLength) ? strName : CString();
        return;
    }
    // As many of the last folders as fit go back in.
    CString strFolders = strPath.Mid(nRoot, nName - nRoot);  // "a\b\c\"
    int nEnd = strFolders.GetLength() - 1;                   // the separator after the last folder
    while (nEnd > 0) {
        int nStart = nEnd - 1;
        while (nStart >= 0 && strFolders[nStart] != L'\\' && strFolders[nStart] != L'/') nStart--;
        CString strTail = strFolders.Mid(nStart + 1);
        CString strTry = strRoot + L"...\\" + strTail + strName;
        if (nStart < 0) strTry = strRoot + strTail + strName;  // every folder fits: the whole path
        if (strTry.GetLength() > nMaxLength) break;
        strResult = strTry;
        nEnd = nStart;
    }
    strPath = strResult;
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                     BOOL bAtLeastName) const {
    if (nIndex < 0 || nIndex >= m_nSize) AfxThrowInvalidArgException();
    const CString& strPath = m_arrNames[nIndex];
    strName.Empty();
    if (strPath.IsEmpty()) return FALSE;
    int nName = FileNameStart(strPath);
    BOOL bSameDir = lpszCurDir != NULL && nCurDir == nName && nCurDir > 0 &&
                    AfxComparePath(strPath.Left(nName), CString(lpszCurDir, nCurDir));
    if (bSameDir) {
        strName = FileTitle(strPath.Mid(nName));
    } else if (m_nMaxDisplayLength != -1) {
        strName = strPath.Left(nName) + FileTitle(strPath.Mid(nName));
        AfxAbbreviateName(strName, m_nMaxDisplayLength, bAtLeastName);
    } else {
        strName = strPath;
    }
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
    if (pCmdUI == NULL) return;
    if (m_strOriginal.IsEmpty() && pCmdUI->m_pMenu != NULL)
        pCmdUI->m_pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
    if (m_nSize == 0 || m_arrNames[0].IsEmpty()) {
        // No files: the first item is the placeholder again, with its own
        // text, disabled; the items of files that were listed go.
        if (pCmdUI->m_pMenu != NULL) {
            for (int i = 1; i < m_nSize; i++) pCmdUI->m_pMenu->DeleteMenu(pCmdUI->m_nID + i, MF_BYCOMMAND);
            pCmdUI->m_nIndexMax = pCmdUI->m_pMenu->GetMenuItemCount();
        }
        if (!m_strOriginal.IsEmpty()) pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    if (pCmdUI->m_pMenu == NULL) return;
    CMenu* pMenu = pCmdUI->m_pMenu;
    // The items of the list (or the placeholder) go; the files come in
    // their place.
    UINT nFirst = pCmdUI->m_nID;
    for (int i = 0; i < m_nSize; i++) pMenu->DeleteMenu(nFirst + i, MF_BYCOMMAND);
    wchar_t szCurDir[MAX_PATH + 1] = {};
    int nCurDir = (int)::GetCurrentDirectoryW(MAX_PATH - 1, szCurDir);
    if (nCurDir > 0 && szCurDir[nCurDir - 1] != L'\\') {
        szCurDir[nCurDir++] = L'\\';
        szCurDir[nCurDir] = 0;
    }
    UINT nIndex = pCmdUI->m_nIndex;
    int nAdded = 0;
    CString strName;
    for (int i = 0; i < m_nSize; i++) {
        if (!GetDisplayName(strName, i, szCurDir, nCurDir)) break;
        strName.Replace(L"&", L"&&");  // no mnemonics in file names
        int nNumber = (int)((i + m_nStart) % AFX_MRU_MAX_COUNT) + 1;
        CString strItem;
        if (nNumber < 10)
            strItem.Format(L"&%d %s", nNumber, strName.GetString());
        else if (nNumber == 10)
            strItem.Format(L"1&0 %s", strName.GetString());
        else
            strItem.Format(L"%d %s", nNumber, strName.GetString());
        pMenu->InsertMenu(nIndex + nAdded, MF_STRING | MF_BYPOSITION, nFirst + i, strItem);
        nAdded++;
    }
    // The walk over the menu goes on after the last file.
    pCmdUI->m_nIndex = nIndex + nAdded - 1;
    pCmdUI->m_nIndexMax = pMenu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;  // the new items are enabled
}

void CRecentFileList::ReadList() {
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL) return;
    CString strEntry;
    for (int i = 0; i < m_nSize; i++) {
        strEntry.Format(m_strEntryFormat, i + 1);
        m_arrNames[i] = pApp->GetProfileString(m_strSectionName, strEntry, L"");
    }
}

void CRecentFileList::WriteList() {
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL) return;
    // The section is written anew: entries past the list do not stay.
    pApp->WriteProfileString(m_strSectionName, NULL, NULL);
    CString strEntry;
    for (int i = 0; i < m_nSize; i++) {
        if (m_arrNames[i].IsEmpty()) continue;
        strEntry.Format(m_strEntryFormat, i + 1);
        pApp->WriteProfileString(m_strSectionName, strEntry, m_arrNames[i]);
    }
}
