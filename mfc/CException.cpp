// CException.cpp: the exception classes, the AfxThrow helpers and the
// bookkeeping of the TRY/CATCH macros.
#include "afx.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(COleException, CException)

namespace {

// Innermost TRY block of the thread.
thread_local AFX_EXCEPTION_LINK* t_pLinkTop = NULL;

BOOL CopyMessage(LPTSTR lpszError, UINT nMaxError, LPCTSTR text) {
    if (!lpszError || nMaxError == 0) return FALSE;
    lstrcpynW(lpszError, text, static_cast<int>(nMaxError));
    return TRUE;
}

}  // namespace

// ---------------------------------------------------------------------------

void CException::Delete() {
    AfxTryForget(this);
    if (m_bAutoDelete > 0) delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    if (lpszError && nMaxError) *lpszError = 0;
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) {
    TCHAR szErrorMessage[512];
    CString text;
    if (GetErrorMessage(szErrorMessage, _countof(szErrorMessage)))
        text = szErrorMessage;
    else if (nMessageID == 0 || !text.LoadString(nMessageID))
        text = L"An unsupported operation was attempted.";
    return ::MessageBoxW(::GetActiveWindow(), text, NULL, nType);
}

BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    return CopyMessage(lpszError, nMaxError, GetDefaultMessage());
}

LPCTSTR CSimpleException::GetDefaultMessage() const { return L"An unknown error occurred."; }
LPCTSTR CMemoryException::GetDefaultMessage() const { return L"Out of memory."; }
LPCTSTR CNotSupportedException::GetDefaultMessage() const { return L"An unsupported operation was attempted."; }
LPCTSTR CInvalidArgException::GetDefaultMessage() const { return L"Encountered an improper argument."; }
LPCTSTR CResourceException::GetDefaultMessage() const { return L"A required resource was unavailable."; }
LPCTSTR CUserException::GetDefaultMessage() const { return L""; }

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName) {}

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    static const LPCTSTR kTexts[] = {
        L"No error occurred.",
        L"An unknown error occurred while accessing %1.",
        L"An attempt was made to write to the reading %1.",
        L"An attempt was made to access %1 past its end.",
        L"An attempt was made to read from the writing %1.",
        L"%1 has a bad format.",
        L"%1 contained an unexpected object.",
        L"%1 contains an incorrect schema.",
        L"The archive buffer is full.",
    };
    if (pnHelpContext) *pnHelpContext = 0;
    int cause = (m_cause >= 0 && m_cause < static_cast<int>(_countof(kTexts))) ? m_cause : genericException;
    CString text(kTexts[cause]);
    text.Replace(L"%1", m_strFileName.IsEmpty() ? L"an unnamed file" : m_strFileName.GetString());
    return CopyMessage(lpszError, nMaxError, text);
}

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName) {}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    CString text;
    if (m_lOsError != -1 && m_lOsError != 0) {
        LPWSTR sys = NULL;
        if (FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS,
                           NULL, static_cast<DWORD>(m_lOsError), 0, reinterpret_cast<LPWSTR>(&sys), 0, NULL) &&
            sys) {
            text = sys;
            LocalFree(sys);
            text.TrimRight();
        }
    }
    if (text.IsEmpty()) text.Format(L"A file error (cause %d) occurred", m_cause);
    if (!m_strFileName.IsEmpty()) text += L" (" + m_strFileName + L")";
    return CopyMessage(lpszError, nMaxError, text);
}

int PASCAL CFileException::OsErrorToException(LONG lOsErr) {
    switch (lOsErr) {
    case NO_ERROR: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_CANNOT_MAKE: return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK_ON_DEVICE: return badSeek;
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE: return hardIO;
    case ERROR_SHARING_VIOLATION:
    case ERROR_SHARING_BUFFER_EXCEEDED: return sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
    case ERROR_LOCK_FAILED: return lockViolation;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    default: return genericException;
    }
}

int PASCAL CFileException::ErrnoToException(int nErrno) {
    switch (nErrno) {
    case EPERM:
    case EACCES: return accessDenied;
    case EBADF: return invalidFile;
    case EDEADLOCK: return sharingViolation;
    case EMFILE: return tooManyOpenFiles;
    case ENOENT:
    case ENFILE: return fileNotFound;
    case ENOSPC: return diskFull;
    case EINVAL:
    case EIO: return hardIO;
    default: return genericException;
    }
}

void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName) {
    AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void PASCAL CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName) {
    AfxThrowFileException(ErrnoToException(nErrno), -1, lpszFileName);
}

BOOL COleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    CString text;
    LPWSTR sys = NULL;
    if (FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS,
                       NULL, static_cast<DWORD>(m_sc), 0, reinterpret_cast<LPWSTR>(&sys), 0, NULL) &&
        sys) {
        text = sys;
        LocalFree(sys);
        text.TrimRight();
    } else {
        text.Format(L"OLE error 0x%08lX", static_cast<unsigned long>(m_sc));
    }
    return CopyMessage(lpszError, nMaxError, text);
}

SCODE PASCAL COleException::Process(const CException* pAnyException) {
    if (!pAnyException) return E_UNEXPECTED;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(COleException)))
        return static_cast<const COleException*>(pAnyException)->m_sc;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CMemoryException))) return E_OUTOFMEMORY;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CNotSupportedException))) return E_NOTIMPL;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CInvalidArgException))) return E_INVALIDARG;
    return E_UNEXPECTED;
}

// ---------------------------------------------------------------------------

void AFXAPI AfxThrowMemoryException() {
    // Thrown without allocating: there may be no memory left for a new object.
    static CMemoryException s_memoryException(FALSE);
    throw &s_memoryException;
}

void AFXAPI AfxThrowNotSupportedException() { throw new CNotSupportedException; }

void AFXAPI AfxThrowInvalidArgException() { throw new CInvalidArgException; }

void AFXAPI AfxThrowResourceException() { throw new CResourceException; }

void AFXAPI AfxThrowUserException() { throw new CUserException; }

void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) {
    throw new CArchiveException(cause, lpszArchiveName);
}

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
    throw new CFileException(cause, lOsError, lpszFileName);
}

void AFXAPI AfxThrowOleException(SCODE sc) { throw new COleException(sc); }

// ---------------------------------------------------------------------------

AFX_EXCEPTION_LINK::AFX_EXCEPTION_LINK() noexcept : m_pLinkPrev(t_pLinkTop), m_pException(NULL) { t_pLinkTop = this; }

AFX_EXCEPTION_LINK::~AFX_EXCEPTION_LINK() {
    t_pLinkTop = m_pLinkPrev;
    if (m_pException != NULL) {
        CException* e = m_pException;
        m_pException = NULL;
        e->Delete();
    }
}

void AFXAPI AfxTryRethrowing() {
    if (t_pLinkTop) t_pLinkTop->m_pException = NULL;
}

void AFXAPI AfxTryForget(CException* pException) {
    for (AFX_EXCEPTION_LINK* p = t_pLinkTop; p; p = p->m_pLinkPrev)
        if (p->m_pException == pException) p->m_pException = NULL;
}
