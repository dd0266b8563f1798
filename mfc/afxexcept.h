// afxexcept.h: the class library's exceptions.
//
// As in MFC, an exception is a heap object thrown by pointer
// (throw new CArchiveException(...), or the AfxThrow... helpers) and caught
// as a pointer to its class or to CException. Whoever catches it releases it
// with Delete(), which frees heap exceptions and leaves the static
// out-of-memory exception alone:
//
//     try { ar >> value; } catch (CException* e) { e->Delete(); }
//
// The TRY / CATCH / AND_CATCH / CATCH_ALL / END_CATCH macros do the same and
// delete the caught exception themselves when the block ends, unless it is
// re-thrown with THROW_LAST(); calling e->Delete() inside a macro block is
// harmless (the macro then deletes nothing).
#pragma once
#ifndef VARNHOLD_AFXEXCEPT_H
#define VARNHOLD_AFXEXCEPT_H

#include "afxobject.h"
#include "afxstr.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL bAutoDelete = TRUE) noexcept : m_bAutoDelete(bAutoDelete) {}
    virtual ~CException() = 0;

    // Frees the exception unless it is a static one (m_bAutoDelete FALSE).
    void Delete();

    // Copies a text describing the error (nul-terminated, truncated to nMaxError).
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
    // Shows that text in a message box owned by the active window.
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

    BOOL m_bAutoDelete;  // TRUE: allocated on the heap, Delete frees it
};

inline CException::~CException() {}

// Base of the exceptions that carry no data of their own.
class CSimpleException : public CException {
    DECLARE_DYNAMIC(CSimpleException)
public:
    explicit CSimpleException(BOOL bAutoDelete = TRUE) noexcept : CException(bAutoDelete) {}
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;

protected:
    virtual LPCTSTR GetDefaultMessage() const;
};

class CMemoryException : public CSimpleException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    explicit CMemoryException(BOOL bAutoDelete = TRUE) noexcept : CSimpleException(bAutoDelete) {}

protected:
    LPCTSTR GetDefaultMessage() const override;
};

class CNotSupportedException : public CSimpleException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    explicit CNotSupportedException(BOOL bAutoDelete = TRUE) noexcept : CSimpleException(bAutoDelete) {}

protected:
    LPCTSTR GetDefaultMessage() const override;
};

class CInvalidArgException : public CSimpleException {
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    explicit CInvalidArgException(BOOL bAutoDelete = TRUE) noexcept : CSimpleException(bAutoDelete) {}

protected:
    LPCTSTR GetDefaultMessage() const override;
};

class CResourceException : public CSimpleException {
    DECLARE_DYNAMIC(CResourceException)
public:
    explicit CResourceException(BOOL bAutoDelete = TRUE) noexcept : CSimpleException(bAutoDelete) {}

protected:
    LPCTSTR GetDefaultMessage() const override;
};

// Raised to abandon an operation after the user has been told (a failed
// validation, for example); it carries no message.
class CUserException : public CSimpleException {
    DECLARE_DYNAMIC(CUserException)
public:
    explicit CUserException(BOOL bAutoDelete = TRUE) noexcept : CSimpleException(bAutoDelete) {}

protected:
    LPCTSTR GetDefaultMessage() const override;
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none,
        genericException,
        readOnly,   // storing into a loading archive
        endOfFile,  // reading past the end of the data
        writeOnly,  // loading from a storing archive
        badIndex,   // an object or class reference that does not exist
        badClass,   // an unknown class, or a class not of the one expected
        badSchema,  // a schema the class cannot read
        bufferFull
    };
    explicit CArchiveException(int cause = CArchiveException::none, LPCTSTR lpszArchiveName = NULL);
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;

    int m_cause;
    CString m_strFileName;
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    explicit CFileException(int cause = CFileException::none, LONG lOsError = -1, LPCTSTR lpszArchiveName = NULL);
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;

    // The cause matching a Win32 error code (ERROR_...).
    static int PASCAL OsErrorToException(LONG lOsError);
    static int PASCAL ErrnoToException(int nErrno);
    [[noreturn]] static void PASCAL ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = NULL);
    [[noreturn]] static void PASCAL ThrowErrno(int nErrno, LPCTSTR lpszFileName = NULL);

    int m_cause;
    LONG m_lOsError;  // the Win32 error code, -1 when none
    CString m_strFileName;
};

class COleException : public CException {
    DECLARE_DYNAMIC(COleException)
public:
    explicit COleException(SCODE sc = S_OK) : m_sc(sc) {}
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;
    // The SCODE an exception stands for (E_OUTOFMEMORY, E_NOTIMPL, ...).
    static SCODE PASCAL Process(const CException* pAnyException);

    SCODE m_sc;
};

[[noreturn]] void AFXAPI AfxThrowMemoryException();
[[noreturn]] void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] void AFXAPI AfxThrowInvalidArgException();
[[noreturn]] void AFXAPI AfxThrowResourceException();
[[noreturn]] void AFXAPI AfxThrowUserException();
[[noreturn]] void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = NULL);
[[noreturn]] void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = NULL);
[[noreturn]] void AFXAPI AfxThrowOleException(SCODE sc);

// Bookkeeping of the exception macros: one link per active TRY on the thread.
struct AFX_EXCEPTION_LINK {
    AFX_EXCEPTION_LINK() noexcept;
    ~AFX_EXCEPTION_LINK();
    AFX_EXCEPTION_LINK(const AFX_EXCEPTION_LINK&) = delete;
    AFX_EXCEPTION_LINK& operator=(const AFX_EXCEPTION_LINK&) = delete;

    AFX_EXCEPTION_LINK* m_pLinkPrev;  // enclosing TRY of the thread
    CException* m_pException;         // the exception caught here, deleted at the end
};
// Forgets the exception caught by the innermost TRY (it is being re-thrown).
void AFXAPI AfxTryRethrowing();
// Called by CException::Delete: no TRY block may delete pException again.
void AFXAPI AfxTryForget(CException* pException);

#define TRY \
    { \
        AFX_EXCEPTION_LINK _afxExceptionLink; \
        try {
#define CATCH(class_name, e) \
    } \
    catch (class_name * e) { \
        _afxExceptionLink.m_pException = e;
#define AND_CATCH(class_name, e) \
    } \
    catch (class_name * e) { \
        _afxExceptionLink.m_pException = e;
#define END_CATCH \
    } \
    }
#define CATCH_ALL(e) \
    } \
    catch (CException * e) { \
        _afxExceptionLink.m_pException = e;
#define AND_CATCH_ALL(e) \
    } \
    catch (CException * e) { \
        _afxExceptionLink.m_pException = e;
#define END_CATCH_ALL \
    } \
    }
#define END_TRY \
    } \
    catch (CException * e) { \
        _afxExceptionLink.m_pException = e; \
    } \
    }
#define THROW(e) throw e
#define THROW_LAST() \
    do { \
        AfxTryRethrowing(); \
        throw; \
    } while (0)

#endif
