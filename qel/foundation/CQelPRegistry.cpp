// The registry store: one open key, typed values, archives in binary values
// (see CQelPRegistry.h for the value formats).
//
// Key handles: a successful Open or CreateKey makes the new key current and
// closes the key it replaces (the root keys are never closed). A failed Open
// or CreateKey leaves the store without a current key, so that later reads and
// writes fail instead of landing in the previous key.
#include <afxwin.h>

#include <vector>

#include "CQelPRegistry.h"

IMPLEMENT_DYNCREATE(CQelPRegistry, CObject)

namespace {

const DWORD kReadOnlyAccess = KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;  // 0x19
const DWORD kMaxNameChars = 1024;  // longest value or sub-key name enumerated
const UINT kArchiveBuffer = 4096;

// The path with one trailing backslash dropped.
CString TrimPath(LPCTSTR lpszPath) {
    CString path(lpszPath ? lpszPath : _T(""));
    int n = path.GetLength();
    if (n > 0 && path[n - 1] == _T('\\')) path = path.Left(n - 1);
    return path;
}

bool IsRootKey(HKEY hKey) { return hKey == HKEY_CURRENT_USER || hKey == HKEY_LOCAL_MACHINE; }

}  // namespace

CQelPRegistry::CQelPRegistry()
    : m_lastResult(ERROR_SUCCESS),
      m_lastType(0),
      m_lastSize(0),
      m_hKey(HKEY_CURRENT_USER),
      m_bAdmin(FALSE),
      m_bReadOnly(FALSE),
      m_dwUserData(0) {}

CQelPRegistry::CQelPRegistry(BOOL bAdmin, BOOL bReadOnly) : CQelPRegistry() { Reset(bAdmin, bReadOnly); }

CQelPRegistry::~CQelPRegistry() { Close(); }

void CQelPRegistry::Reset(BOOL bAdmin, BOOL bReadOnly) {
    Close();
    m_bAdmin = bAdmin;
    m_bReadOnly = bReadOnly;
    m_hKey = RootKey();
}

void CQelPRegistry::ReplaceKey(HKEY hNew) {
    if (m_hKey && m_hKey != hNew && !IsRootKey(m_hKey)) RegCloseKey(m_hKey);
    m_hKey = hNew;
}

void CQelPRegistry::Close() { ReplaceKey(NULL); }

BOOL CQelPRegistry::ReadValueNames(CStringArray& names) {
    std::vector<TCHAR> name(kMaxNameChars + 1);
    for (DWORD i = 0;; ++i) {
        DWORD cch = kMaxNameChars + 1;
        LONG rc = RegEnumValue(m_hKey, i, name.data(), &cch, NULL, NULL, NULL, NULL);
        if (rc != ERROR_SUCCESS) return i > 0;
        names.Add(CString(name.data(), static_cast<int>(cch)));
    }
}

BOOL CQelPRegistry::KeyExists(LPCTSTR lpszPath) {
    HKEY hKey = NULL;
    LONG rc = RegOpenKeyEx(m_hKey, TrimPath(lpszPath), 0, m_bReadOnly ? kReadOnlyAccess : KEY_ALL_ACCESS, &hKey);
    Record(rc, 0, 0);
    if (rc != ERROR_SUCCESS) return FALSE;
    RegCloseKey(hKey);
    return TRUE;
}

BOOL CQelPRegistry::ValueExists(LPCTSTR lpszValueName) {
    LONG rc = RegQueryValueEx(m_hKey, lpszValueName, NULL, NULL, NULL, NULL);
    Record(rc, 0, 0);
    return rc == ERROR_SUCCESS;
}

BOOL CQelPRegistry::CreateKey(LPCTSTR lpszPath) {
    if (m_bReadOnly) return FALSE;
    HKEY hKey = NULL;
    LONG rc =
        RegCreateKeyEx(m_hKey, TrimPath(lpszPath), 0, NULL, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, NULL, &hKey, NULL);
    Record(rc, 0, 0);
    ReplaceKey(rc == ERROR_SUCCESS ? hKey : NULL);
    return rc == ERROR_SUCCESS;
}

BOOL CQelPRegistry::Open(LPCTSTR lpszPath) {
    m_strPath = lpszPath ? lpszPath : _T("");
    HKEY hKey = NULL;
    LONG rc = RegOpenKeyEx(m_hKey, TrimPath(lpszPath), 0, m_bReadOnly ? kReadOnlyAccess : KEY_ALL_ACCESS, &hKey);
    Record(rc, 0, 0);
    ReplaceKey(rc == ERROR_SUCCESS ? hKey : NULL);
    return rc == ERROR_SUCCESS;
}

BOOL CQelPRegistry::DeleteValue(LPCTSTR lpszValue) {
    if (m_bReadOnly) return FALSE;
    LONG rc = RegDeleteValue(m_hKey, lpszValue);
    Record(rc, 0, 0);
    return rc == ERROR_SUCCESS;
}

BOOL CQelPRegistry::DeleteKey(LPCTSTR lpszPath, BOOL bAdmin) {
    if (m_bReadOnly) return FALSE;
    CString path = TrimPath(lpszPath);
    // An empty path (as built for an application without a registry key) would
    // open the root itself and delete every key below it.
    if (path.IsEmpty() || path[0] == _T('\\')) return FALSE;
    return DeleteKeyTree(bAdmin ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, path);
}

BOOL CQelPRegistry::DeleteKeyTree(HKEY hRoot, const CString& strPath) {
    HKEY hKey = NULL;
    if (RegOpenKeyEx(hRoot, strPath, 0, KEY_ALL_ACCESS, &hKey) != ERROR_SUCCESS) return FALSE;
    for (;;) {
        DWORD nSubKeys = 0, cchMaxSubKey = 0;
        if (RegQueryInfoKey(hKey, NULL, NULL, NULL, &nSubKeys, &cchMaxSubKey, NULL, NULL, NULL, NULL, NULL, NULL) !=
            ERROR_SUCCESS) {
            RegCloseKey(hKey);
            return FALSE;
        }
        if (nSubKeys == 0) break;
        std::vector<TCHAR> name(cchMaxSubKey + 1);
        DWORD cch = cchMaxSubKey + 1;
        if (RegEnumKeyEx(hKey, 0, name.data(), &cch, NULL, NULL, NULL, NULL) != ERROR_SUCCESS ||
            !DeleteKeyTree(hRoot, strPath + _T("\\") + CString(name.data(), static_cast<int>(cch)))) {
            RegCloseKey(hKey);
            return FALSE;
        }
    }
    RegCloseKey(hKey);
    LONG rc = RegDeleteKey(hRoot, strPath);
    Record(rc, 0, 0);
    return rc == ERROR_SUCCESS;
}

// ---------------------------------------------------------------------------
// Archives in binary values

template <class StoreFn>
BOOL CQelPRegistry::WriteArchive(LPCTSTR lpszKey, UINT nGrowBytes, StoreFn store) {
    if (m_bReadOnly) return FALSE;
    BOOL bResult = FALSE;
    try {
        CMemFile file(nGrowBytes);
        {
            CArchive ar(&file, CArchive::store, kArchiveBuffer);
            store(ar);
            ar.Close();
        }
        UINT nBytes = static_cast<UINT>(file.GetLength());
        BYTE* pData = file.Detach();
        bResult = WriteBinary(lpszKey, pData, nBytes);
        free(pData);
    } catch (CException* e) {
        // Out of memory or an object that failed to store itself.
        e->Delete();
        bResult = FALSE;
    }
    return bResult;
}

template <class LoadFn>
BOOL CQelPRegistry::ReadArchive(LPCTSTR lpszKey, LoadFn load) {
    BYTE* pData = NULL;
    UINT nBytes = 0;
    if (!ReadBinary(lpszKey, &pData, &nBytes)) return FALSE;
    BOOL bResult = FALSE;
    try {
        CMemFile file(pData, nBytes);
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        bResult = load(ar);
        ar.Close();
    } catch (CException* e) {
        // Memory and archive exceptions: a value this build cannot read.
        e->Delete();
        bResult = FALSE;
    }
    delete[] pData;
    return bResult;
}

BOOL CQelPRegistry::WriteObject(LPCTSTR lpszKey, CObject* pObj) {
    return WriteArchive(lpszKey, 1024, [&](CArchive& ar) { ar.WriteObject(pObj); });
}

BOOL CQelPRegistry::WriteSerializable(LPCTSTR lpszKey, CObject& obj) {
    return WriteArchive(lpszKey, 1024, [&](CArchive& ar) { obj.Serialize(ar); });
}

BOOL CQelPRegistry::WriteCollection(LPCTSTR lpszKey, CByteArray& array) { return WriteSerializable(lpszKey, array); }
BOOL CQelPRegistry::WriteCollection(LPCTSTR lpszKey, CObArray& array) { return WriteSerializable(lpszKey, array); }
BOOL CQelPRegistry::WriteCollection(LPCTSTR lpszKey, CStringArray& array) { return WriteSerializable(lpszKey, array); }
BOOL CQelPRegistry::WriteCollection(LPCTSTR lpszKey, CStringList& list) { return WriteSerializable(lpszKey, list); }
BOOL CQelPRegistry::WriteCollection(LPCTSTR lpszKey, CObList& list) { return WriteSerializable(lpszKey, list); }

BOOL CQelPRegistry::WriteBinary(LPCTSTR lpszKey, LPBYTE pValue, UINT nBytes) {
    if (m_bReadOnly) return FALSE;
    LONG rc = RegSetValueEx(m_hKey, lpszKey, 0, REG_BINARY, pValue, nBytes);
    Record(rc, REG_BINARY, nBytes);
    return rc == ERROR_SUCCESS;
}

BOOL CQelPRegistry::WritePoint(LPCTSTR lpszKey, CPoint& point) {
    CDWordArray pair;
    pair.SetSize(2);
    pair[0] = static_cast<DWORD>(point.x);
    pair[1] = static_cast<DWORD>(point.y);
    BOOL bResult = WriteArchive(lpszKey, 32, [&](CArchive& ar) { pair.Serialize(ar); });
    if (bResult) m_lastType = 2;
    return bResult;
}

BOOL CQelPRegistry::WriteSize(LPCTSTR lpszKey, CSize& size) {
    CPoint point(size.cx, size.cy);
    return WritePoint(lpszKey, point);
}

BOOL CQelPRegistry::WriteRect(LPCTSTR lpszKey, CRect& rect) {
    RECT raw = rect;
    return WriteArchive(lpszKey, 1024, [&](CArchive& ar) { ar.Write(&raw, sizeof(raw)); });
}

BOOL CQelPRegistry::WriteWordArray(LPCTSTR lpszKey, CWordArray& array) {
    return WriteArchive(lpszKey, 1024, [&](CArchive& ar) {
        ar << static_cast<DWORD>(array.GetSize());
        for (INT_PTR i = 0; i < array.GetSize(); ++i) ar << array[i];
    });
}

BOOL CQelPRegistry::WriteString(LPCTSTR lpszKey, LPCTSTR lpszValue) {
    if (m_bReadOnly) return FALSE;
    if (!lpszValue) lpszValue = _T("");
    DWORD nChars = static_cast<DWORD>(_tcslen(lpszValue)) + 1;
    LONG rc =
        RegSetValueEx(m_hKey, lpszKey, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue), nChars * sizeof(TCHAR));
    Record(rc, REG_SZ, nChars);
    return rc == ERROR_SUCCESS;
}

BOOL CQelPRegistry::WriteDouble(LPCTSTR lpszKey, double dblVal) {
    if (m_bReadOnly) return FALSE;
    return RegSetValueEx(m_hKey, lpszKey, 0, REG_BINARY, reinterpret_cast<const BYTE*>(&dblVal), sizeof(dblVal)) ==
           ERROR_SUCCESS;
}

BOOL CQelPRegistry::WriteDWord(LPCTSTR lpszKey, DWORD dwVal) {
    if (m_bReadOnly) return FALSE;
    return RegSetValueEx(m_hKey, lpszKey, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwVal), sizeof(dwVal)) ==
           ERROR_SUCCESS;
}

BOOL CQelPRegistry::WriteInt(LPCTSTR lpszKey, int iVal) {
    if (m_bReadOnly) return FALSE;
    DWORD dw = static_cast<DWORD>(iVal);
    LONG rc = RegSetValueEx(m_hKey, lpszKey, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dw), sizeof(dw));
    Record(rc, REG_DWORD, sizeof(dw));
    return rc == ERROR_SUCCESS;
}

// ---------------------------------------------------------------------------
// Reading

BOOL CQelPRegistry::ReadObject(LPCTSTR lpszKey, CObject*& pObj) {
    return ReadArchive(lpszKey, [&](CArchive& ar) {
        pObj = ar.ReadObject(NULL);
        return TRUE;
    });
}

BOOL CQelPRegistry::ReadSerializable(LPCTSTR lpszKey, CObject& obj) {
    return ReadArchive(lpszKey, [&](CArchive& ar) {
        obj.Serialize(ar);
        return TRUE;
    });
}

BOOL CQelPRegistry::ReadObList(LPCTSTR lpszKey, CObList& list) {
    while (!list.IsEmpty()) delete list.RemoveHead();
    return ReadSerializable(lpszKey, list);
}

BOOL CQelPRegistry::ReadBinary(LPCTSTR lpszKey, LPBYTE* ppData, UINT* pBytes) {
    *ppData = NULL;
    *pBytes = 0;
    DWORD type = 0, size = 0;
    LONG rc = RegQueryValueEx(m_hKey, lpszKey, NULL, &type, NULL, &size);
    if (rc != ERROR_SUCCESS) {
        Record(rc, REG_BINARY, 0);
        return FALSE;
    }
    // An empty value reads as an empty buffer (the caller still frees it).
    LPBYTE pData = new (std::nothrow) BYTE[size];
    if (!pData) {
        Record(ERROR_NOT_ENOUGH_MEMORY, REG_BINARY, 0);
        return FALSE;
    }
    DWORD got = size;
    rc = RegQueryValueEx(m_hKey, lpszKey, NULL, &type, pData, &got);
    Record(rc, REG_BINARY, got);
    if (rc != ERROR_SUCCESS) {
        delete[] pData;
        return FALSE;
    }
    *ppData = pData;
    *pBytes = got;
    return TRUE;
}

BOOL CQelPRegistry::ReadRect(LPCTSTR lpszKey, CRect& rect) {
    RECT raw;
    BOOL bResult = ReadArchive(lpszKey, [&](CArchive& ar) {
        ar.EnsureRead(&raw, sizeof(raw));
        return TRUE;
    });
    if (bResult) rect = raw;
    return bResult;
}

BOOL CQelPRegistry::ReadPoint(LPCTSTR lpszKey, CPoint& point) {
    CDWordArray pair;
    BOOL bResult = ReadArchive(lpszKey, [&](CArchive& ar) {
        pair.Serialize(ar);
        return pair.GetSize() == 2;
    });
    if (!bResult) return FALSE;
    point.x = static_cast<LONG>(pair[0]);
    point.y = static_cast<LONG>(pair[1]);
    m_lastType = 2;
    m_lastSize = 8;
    return TRUE;
}

BOOL CQelPRegistry::ReadSize(LPCTSTR lpszKey, CSize& size) {
    CPoint point;
    if (!ReadPoint(lpszKey, point)) return FALSE;
    size.cx = point.x;
    size.cy = point.y;
    return TRUE;
}

BOOL CQelPRegistry::ReadByteArray(LPCTSTR lpszKey, CByteArray& array) {
    array.RemoveAll();
    return ReadSerializable(lpszKey, array);
}

BOOL CQelPRegistry::ReadWordArray(LPCTSTR lpszKey, CWordArray& array) {
    array.RemoveAll();
    return ReadArchive(lpszKey, [&](CArchive& ar) {
        DWORD count = 0;
        ar >> count;
        // Every word must be there: a count beyond the value's bytes is damage.
        CWordArray words;
        for (DWORD i = 0; i < count; ++i) {
            WORD w;
            ar >> w;
            words.Add(w);
        }
        array.Copy(words);
        return TRUE;
    });
}

BOOL CQelPRegistry::ReadObArray(LPCTSTR lpszKey, CObArray& array) {
    array.RemoveAll();
    return ReadSerializable(lpszKey, array);
}

BOOL CQelPRegistry::ReadStringArray(LPCTSTR lpszKey, CStringArray& array) {
    array.RemoveAll();
    return ReadSerializable(lpszKey, array);
}

BOOL CQelPRegistry::ReadStringList(LPCTSTR lpszKey, CStringList& list) {
    list.RemoveAll();
    return ReadSerializable(lpszKey, list);
}

BOOL CQelPRegistry::ReadString(LPCTSTR lpszKey, CString& strValue) {
    strValue.Empty();
    DWORD type = 0, size = 0;
    LONG rc = RegQueryValueEx(m_hKey, lpszKey, NULL, &type, NULL, &size);
    Record(rc, type, size);
    if (rc != ERROR_SUCCESS || size == 0) return FALSE;
    // Room for the value and a terminating NUL, also for an odd byte count.
    std::vector<TCHAR> text(size / sizeof(TCHAR) + 2, 0);
    DWORD got = size;
    rc = RegQueryValueEx(m_hKey, lpszKey, NULL, &type, reinterpret_cast<BYTE*>(text.data()), &got);
    Record(rc, type, got);
    if (rc != ERROR_SUCCESS) return FALSE;
    strValue = text.data();
    return TRUE;
}

BOOL CQelPRegistry::ReadDouble(LPCTSTR lpszKey, double& dblVal) {
    double value = 0;
    DWORD type = 0, size = sizeof(value);
    LONG rc = RegQueryValueEx(m_hKey, lpszKey, NULL, &type, reinterpret_cast<BYTE*>(&value), &size);
    Record(rc, type, size);
    // A value of another length is not a double.
    if (rc != ERROR_SUCCESS || size != sizeof(value)) return FALSE;
    dblVal = value;
    return TRUE;
}

BOOL CQelPRegistry::ReadInt(LPCTSTR lpszKey, int& iVal) {
    DWORD dw = 0;
    if (!ReadInt(lpszKey, dw)) return FALSE;
    iVal = static_cast<int>(dw);
    return TRUE;
}

BOOL CQelPRegistry::ReadInt(LPCTSTR lpszKey, DWORD& dwVal) {
    DWORD value = 0;
    DWORD type = 0, size = sizeof(value);
    LONG rc = RegQueryValueEx(m_hKey, lpszKey, NULL, &type, reinterpret_cast<BYTE*>(&value), &size);
    Record(rc, type, size);
    if (rc != ERROR_SUCCESS || size != sizeof(value)) return FALSE;
    dwVal = value;
    return TRUE;
}

BOOL CQelPRegistry::ReadSubKeys(CStringArray& subKeys) {
    std::vector<TCHAR> name(kMaxNameChars + 1);
    for (DWORD i = 0;; ++i) {
        DWORD cch = kMaxNameChars + 1;
        LONG rc = RegEnumKeyEx(m_hKey, i, name.data(), &cch, NULL, NULL, NULL, NULL);
        // Any failure of the first enumeration (no sub-keys, no key) is FALSE.
        if (rc != ERROR_SUCCESS) return i > 0;
        subKeys.Add(CString(name.data(), static_cast<int>(cch)));
    }
}

// ---------------------------------------------------------------------------
// Holder

CRuntimeClass* CQelPRegistryHolder::s_pRTIRegistry = NULL;

CQelPRegistryHolder::~CQelPRegistryHolder() { delete m_pRegistry; }

void CQelPRegistryHolder::SetRuntimeClass(CRuntimeClass* pRTI) {
    s_pRTIRegistry = (pRTI && pRTI->IsDerivedFrom(RUNTIME_CLASS(CQelPRegistry))) ? pRTI : NULL;
}

CQelPRegistry* CQelPRegistryHolder::Create(BOOL bAdmin, BOOL bReadOnly) {
    if (!m_pRegistry) {
        if (s_pRTIRegistry) {
            CObject* pObj = s_pRTIRegistry->CreateObject();
            if (pObj && pObj->IsKindOf(RUNTIME_CLASS(CQelPRegistry)))
                m_pRegistry = static_cast<CQelPRegistry*>(pObj);
            else
                delete pObj;
        }
        if (!m_pRegistry) m_pRegistry = new CQelPRegistry;
        m_pRegistry->Reset(bAdmin, bReadOnly);
        m_pRegistry->SetUserData(m_dwUserData);
    }
    return m_pRegistry;
}

// ---------------------------------------------------------------------------
// Path builder

CString BuildRegistryPath(LPCTSTR lpszSection, LPCTSTR lpszPath) {
    if (lpszPath && *lpszPath) return lpszPath;
    CWinApp* pApp = AfxGetApp();
    if (!pApp || !pApp->m_pszRegistryKey || !pApp->m_pszProfileName || !*pApp->m_pszProfileName) return CString();
    CString path(_T("SOFTWARE\\"));
    // An empty registry key is a key all the same: the profile then lies
    // directly below "SOFTWARE", where the class library's own profile
    // functions put it too.
    if (*pApp->m_pszRegistryKey) {
        path += pApp->m_pszRegistryKey;
        path += _T("\\");
    }
    path += pApp->m_pszProfileName;
    path += _T("\\");
    path += lpszSection ? lpszSection : _T("");
    path += _T("\\");
    return path;
}
