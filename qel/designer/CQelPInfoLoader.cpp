#include <windows.h>

#include <new>

#include "CQelPInfoLoader.h"
#include "CQelPTagManager.h"

namespace {

// The UTF-8 bytes as text; FALSE when they convert to nothing.
BOOL TextFromUtf8(const char* pBytes, int nCount, CString& strText) {
    if (pBytes == NULL || nCount <= 0) return FALSE;
    LPWSTR pText = NULL;
    const int nLength = CQelPTagManager::FromUtf8(pBytes, &pText, nCount);
    if (pText == NULL) return FALSE;
    BOOL bResult = FALSE;
    if (nLength > 0) {
        strText = CString(pText, nLength);
        bResult = TRUE;
    }
    delete[] pText;
    return bResult;
}

}  // namespace

CQelPBaseInfoLoader::CQelPBaseInfoLoader(CQelPBaseInfo& info, LPCTSTR lpszResourceType, DWORD dwFlags)
    : m_pInfo(&info), m_lpszResourceType(lpszResourceType), m_hInstance(NULL) {
    info.SetFlags(dwFlags);
}

BOOL CQelPBaseInfoLoader::LoadFromResource(LPCTSTR lpszResourceName, LPCTSTR lpszResourceType, HINSTANCE hInstance) {
    if (lpszResourceName == NULL) return FALSE;
    if (lpszResourceType == NULL) lpszResourceType = m_lpszResourceType;
    if (lpszResourceType == NULL) return FALSE;
    if (hInstance == NULL) hInstance = AfxGetResourceHandle();
    if (hInstance == NULL) return FALSE;
    m_hInstance = hInstance;

    HRSRC hRes = ::FindResourceW(hInstance, lpszResourceName, lpszResourceType);
    if (hRes == NULL) return FALSE;
    const DWORD dwSize = ::SizeofResource(hInstance, hRes);
    if (dwSize == 0) return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInstance, hRes);
    if (hGlobal == NULL) return FALSE;
    const char* pBytes = (const char*)::LockResource(hGlobal);
    CString strText;
    const BOOL bText = TextFromUtf8(pBytes, (int)dwSize, strText);
    ::FreeResource(hGlobal);
    if (!bText) return FALSE;
    return LoadFromBuffer(strText);
}

BOOL CQelPBaseInfoLoader::LoadFromResource(UINT uiResID, LPCTSTR lpszResourceType, HINSTANCE hInstance) {
    return LoadFromResource(MAKEINTRESOURCE(uiResID), lpszResourceType, hInstance);
}

BOOL CQelPBaseInfoLoader::LoadFromFile(LPCTSTR lpszFileName) {
    if (lpszFileName == NULL) return FALSE;
    CFile file;
    if (!file.Open(lpszFileName, CFile::modeRead | CFile::typeBinary)) return FALSE;
    CString strText;
    BOOL bText = FALSE;
    try {
        const ULONGLONG nLength = file.GetLength();
        if (nLength > 0 && nLength < 0x7FFFFFFF) {
            CStringA bytes;
            char* p = bytes.GetBuffer((int)nLength);
            const UINT nRead = file.Read(p, (UINT)nLength);
            bytes.ReleaseBuffer((int)nRead);
            bText = TextFromUtf8(bytes.GetString(), bytes.GetLength(), strText);
        }
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return FALSE;
    }
    if (!bText) return FALSE;
    return LoadFromBuffer(strText);
}

// Memory that runs out while the text is read raises CMemoryException, the
// exception callers of the class library catch, never std::bad_alloc.
BOOL CQelPBaseInfoLoader::LoadFromBuffer(LPCTSTR lpszBuffer) {
    if (lpszBuffer == NULL || m_pInfo == NULL) return FALSE;
    const CString strText(lpszBuffer);
    try {
        return m_pInfo->FromTag(strText);
    } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
    }
    return FALSE;
}

CQelPVisualInfoLoader::CQelPVisualInfoLoader(CQelPVisualInfo& info)
    : CQelPBaseInfoLoader(info, _T("QelP_VISUAL_XML"), 0) {}
