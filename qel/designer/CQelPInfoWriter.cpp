#include <windows.h>

#include <stdlib.h>

#include "CQelPInfoWriter.h"
#include "CQelPTagManager.h"

namespace {

BOOL IsReadOnlyFile(const CString& strPath) {
    const DWORD dw = ::GetFileAttributesW(strPath);
    return dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_READONLY) != 0;
}

const TCHAR s_szDeclaration[] = _T("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");

}  // namespace

BOOL CQelPBaseInfoWriter::CheckFiles(const CStringArray& arPaths) const {
    for (INT_PTR i = 0; i < arPaths.GetSize(); i++) {
        if (IsReadOnlyFile(arPaths[i])) {
            OnReadOnlyFile(arPaths[i]);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CQelPBaseInfoWriter::SaveText(const CString& strPath, const CStringArray& arLines) const {
    CFileWriterText writer(arLines);
    return writer.Save(strPath);
}

BOOL CQelPBaseInfoWriter::SaveBinary(const CString& strPath, const LPBYTE pBytes, DWORD dwCount) const {
    CFileWriterBinary writer(pBytes, dwCount);
    return writer.Save(strPath);
}

BOOL CQelPBaseInfoWriter::SaveInfo(const CString& strPath) const {
    if (strPath.IsEmpty() || m_pInfo == NULL) return FALSE;
    CString strText(s_szDeclaration);
    m_pInfo->ToTag(strText);
    LPSTR pBytes = NULL;
    const int nCount = CQelPTagManager::ToUtf8(strText, &pBytes, -1);
    if (pBytes == NULL || nCount <= 0) {
        delete[] pBytes;
        return FALSE;
    }
    const BOOL bResult = SaveBinary(strPath, (LPBYTE)pBytes, (DWORD)nCount);
    delete[] pBytes;
    return bResult;
}

BOOL CQelPVisualInfoWriter::Save(const CString& strPath) {
    if (strPath.IsEmpty()) return FALSE;
    CStringArray arPaths;
    arPaths.Add(strPath);
    if (!CheckFiles(arPaths)) return FALSE;
    return SaveInfo(strPath);
}

BOOL CFileWriter::Save(const CString& strPath) const {
    if (IsReadOnlyFile(strPath)) return FALSE;
    CStdioFile file;
    if (!file.Open(strPath, GetOpenFlags())) return FALSE;
    HCURSOR hOldCursor = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    BOOL bResult = FALSE;
    try {
        bResult = WriteContent(file);
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        bResult = FALSE;
    }
    ::SetCursor(hOldCursor);
    return bResult;
}

BOOL CFileWriterText::WriteContent(CStdioFile& file) const {
    for (INT_PTR i = 0; i < m_arLines.GetSize(); i++) {
        if (i > 0) file.WriteString(_T("\n"));
        file.WriteString(m_arLines[i]);
    }
    return TRUE;
}

BOOL CFileWriterBinary::WriteContent(CStdioFile& file) const {
    if (m_pBytes != NULL && m_dwCount != 0) file.Write(m_pBytes, m_dwCount);
    return TRUE;
}

void SplitFileName(const CString& strPath, CString& strName, CString& strExt) {
    strName.Empty();
    strExt.Empty();
    TCHAR szName[256] = {0};
    TCHAR szExt[256] = {0};
    if (_wsplitpath_s(strPath, NULL, 0, NULL, 0, szName, 256, szExt, 256) != 0) return;
    strName = szName;
    strExt = szExt;
}
