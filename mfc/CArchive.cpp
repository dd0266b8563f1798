// CArchive.cpp: the archive stream (format described in afxarchive.h).
//
// Object and class indexes: while storing, a hash map from object or class
// address to its index; while loading, an array of the entries read so far,
// each marked as class or object so that a reference of the wrong kind is
// rejected instead of being used as the other.
#include "afx.h"
#include "afxmem.h"

#include <stdlib.h>
#include <vector>

namespace {
const WORD wNullTag = 0;                 // NULL object pointer
const WORD wNewClassTag = 0xFFFF;        // a class name follows
const WORD wClassTag = 0x8000;           // flag of a class index
const DWORD dwBigClassTag = 0x80000000;  // flag of a class index in the long form
const WORD wBigObjectTag = 0x7FFF;       // a DWORD index follows
const DWORD nMaxMapCount = 0x3FFFFFFE;   // indexes available in one archive

// Writes a reference to an index written before: below wBigObjectTag as one
// WORD carrying wShortFlag, else wBigObjectTag and then a DWORD carrying
// dwLongFlag (a class index has the class flag in both forms, an object index
// none).
void WriteIndex(CArchive& ar, DWORD nIndex, WORD wShortFlag, DWORD dwLongFlag) {
    if (nIndex < wBigObjectTag) {
        ar << static_cast<WORD>(wShortFlag | nIndex);
    } else {
        ar << wBigObjectTag;
        ar << static_cast<DWORD>(dwLongFlag | nIndex);
    }
}
}  // namespace

struct CArchive::Maps {
    // Storing: index of each object or class written (NULL has index 0).
    CAfxHashMap<const void*, DWORD> store;
    // Loading: entry i is what index i names.
    enum Kind { object, klass, dropped };
    struct Entry {
        void* p;
        Kind kind;
    };
    std::vector<Entry, CAfxAllocator<Entry>> load;
    // Loading: schema read for a versionable class whose stored schema
    // differs from the current one.
    CAfxHashMap<const CRuntimeClass*, UINT> schemas;
    DWORD nMapCount = 1;
};

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(NULL),
      m_nMode(nMode),
      m_pFile(pFile),
      m_nObjectSchema(static_cast<UINT>(-1)),
      m_lpBufStart(NULL),
      m_lpBufCur(NULL),
      m_lpBufMax(NULL),
      m_nBufSize(0),
      m_bUserBuf(FALSE),
      m_pMaps(NULL) {
    if (pFile == NULL) AfxThrowInvalidArgException();
    m_strFileName = pFile->GetFilePath();
    if (nBufSize < 128) nBufSize = 128;  // room for the largest scalar and more
    m_nBufSize = static_cast<UINT>(nBufSize);
    if (lpBuf) {
        m_lpBufStart = static_cast<BYTE*>(lpBuf);
        m_bUserBuf = TRUE;
    } else {
        m_lpBufStart = static_cast<BYTE*>(malloc(m_nBufSize));
        if (!m_lpBufStart) AfxThrowMemoryException();
    }
    m_lpBufCur = m_lpBufStart;
    // Storing: the whole buffer is free. Loading: nothing read yet.
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

CArchive::~CArchive() {
    if (m_pFile != NULL && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
    Abort();
    if (!m_bUserBuf) free(m_lpBufStart);
    m_lpBufStart = m_lpBufCur = m_lpBufMax = NULL;
}

void CArchive::FreeMaps() {
    delete m_pMaps;
    m_pMaps = NULL;
}

void CArchive::Abort() {
    FreeMaps();
    m_pFile = NULL;
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

void CArchive::Close() {
    if (m_pFile == NULL) return;
    Flush();
    m_pFile = NULL;
    FreeMaps();
}

void CArchive::Flush() {
    if (m_pFile == NULL) return;
    if (IsLoading()) {
        // Give back what was read ahead, so the file stands after the archive.
        if (m_lpBufMax != m_lpBufCur) m_pFile->Seek(-static_cast<LONGLONG>(m_lpBufMax - m_lpBufCur), CFile::current);
        m_lpBufCur = m_lpBufMax = m_lpBufStart;
    } else {
        if (m_lpBufCur != m_lpBufStart) {
            UINT n = static_cast<UINT>(m_lpBufCur - m_lpBufStart);
            m_lpBufCur = m_lpBufStart;  // emptied even when the write fails
            m_pFile->Write(m_lpBufStart, n);
        }
    }
}

void CArchive::FillBuffer(UINT nBytesNeeded) {
    if (m_pFile == NULL) AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    UINT nUnused = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
    if (nUnused && m_lpBufCur != m_lpBufStart) memmove(m_lpBufStart, m_lpBufCur, nUnused);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + nUnused;
    while (nUnused < nBytesNeeded) {
        UINT nRead = m_pFile->Read(m_lpBufMax, m_nBufSize - nUnused);
        if (nRead == 0) break;
        nUnused += nRead;
        m_lpBufMax += nRead;
    }
    if (nUnused < nBytesNeeded) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
    if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    if (nMax == 0) return 0;
    if (lpBuf == NULL) AfxThrowInvalidArgException();
    BYTE* out = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    // First what is buffered, then large remainders straight from the file,
    // small ones through the buffer.
    UINT nBuffered = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
    UINT n = nBuffered < nMax ? nBuffered : nMax;
    memcpy(out, m_lpBufCur, n);
    m_lpBufCur += n;
    nDone += n;
    while (nDone < nMax && m_pFile != NULL) {
        UINT nLeft = nMax - nDone;
        if (nLeft >= m_nBufSize) {
            UINT nRead = m_pFile->Read(out + nDone, nLeft - nLeft % m_nBufSize);
            if (nRead == 0) break;
            nDone += nRead;
        } else {
            m_lpBufCur = m_lpBufMax = m_lpBufStart;
            UINT nRead = m_pFile->Read(m_lpBufStart, m_nBufSize);
            if (nRead == 0) break;
            m_lpBufMax = m_lpBufStart + nRead;
            UINT take = nRead < nLeft ? nRead : nLeft;
            memcpy(out + nDone, m_lpBufCur, take);
            m_lpBufCur += take;
            nDone += take;
        }
    }
    return nDone;
}

void CArchive::EnsureRead(void* lpBuf, UINT nCount) {
    if (Read(lpBuf, nCount) != nCount) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
    if (!IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (nMax == 0) return;
    if (lpBuf == NULL) AfxThrowInvalidArgException();
    if (m_pFile == NULL) AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    const BYTE* in = static_cast<const BYTE*>(lpBuf);
    UINT nFree = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
    if (nMax <= nFree) {
        memcpy(m_lpBufCur, in, nMax);
        m_lpBufCur += nMax;
        return;
    }
    Flush();
    if (nMax >= m_nBufSize) {
        m_pFile->Write(in, nMax);
    } else {
        memcpy(m_lpBufCur, in, nMax);
        m_lpBufCur += nMax;
    }
}

UINT CArchive::GetObjectSchema() {
    UINT nResult = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return nResult;
}

void CArchive::WriteString(LPCTSTR lpsz) {
    if (lpsz) Write(lpsz, static_cast<UINT>(wcslen(lpsz) * sizeof(TCHAR)));
}

LPTSTR CArchive::ReadString(LPTSTR lpsz, UINT nMax) {
    if (lpsz == NULL || nMax == 0) AfxThrowInvalidArgException();
    // Up to nMax - 1 characters; a line keeps its "\n", carriage returns are dropped.
    UINT n = 0;
    TCHAR ch = 0;
    bool any = false;
    while (n + 1 < nMax && Read(&ch, sizeof(ch)) == sizeof(ch)) {
        any = true;
        if (ch == L'\r') continue;
        lpsz[n++] = ch;
        if (ch == L'\n') break;
    }
    lpsz[n] = 0;
    return any ? lpsz : NULL;
}

BOOL CArchive::ReadString(CString& rString) {
    rString.Empty();
    TCHAR ch = 0;
    bool any = false;
    while (Read(&ch, sizeof(ch)) == sizeof(ch)) {
        any = true;
        if (ch == L'\n') break;
        if (ch != L'\r') rString += ch;
    }
    return any;
}

void CArchive::WriteCount(DWORD_PTR dwCount) {
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    if (static_cast<ULONGLONG>(dwCount) < 0xFFFFFFFFull) {
        *this << static_cast<DWORD>(dwCount);
        return;
    }
    *this << static_cast<DWORD>(0xFFFFFFFF);
    *this << static_cast<ULONGLONG>(dwCount);
}

DWORD_PTR CArchive::ReadCount() {
    WORD wCount;
    *this >> wCount;
    if (wCount != 0xFFFF) return wCount;
    DWORD dwCount;
    *this >> dwCount;
    if (dwCount != 0xFFFFFFFF) return dwCount;
    ULONGLONG qwCount;
    *this >> qwCount;
    if (qwCount > static_cast<ULONGLONG>(static_cast<DWORD_PTR>(-1)))
        AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    return static_cast<DWORD_PTR>(qwCount);
}

void CArchive::SetStoreParams(UINT nHashSize, UINT nBlockSize) {
    (void)nBlockSize;
    if (IsStoring()) {
        MapObject(NULL);
        m_pMaps->store.reserve(nHashSize);
    }
}

void CArchive::SetLoadParams(UINT nGrowBy) {
    if (IsLoading()) {
        MapObject(NULL);
        m_pMaps->load.reserve(nGrowBy);
    }
}

void CArchive::CheckCount() {
    if (m_pMaps->nMapCount >= nMaxMapCount) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
}

void CArchive::MapObject(const CObject* pOb) {
    if (m_pMaps == NULL) {
        m_pMaps = AfxNewObject<Maps>();
        if (IsStoring())
            m_pMaps->store[NULL] = wNullTag;
        else
            m_pMaps->load.push_back(Maps::Entry{NULL, Maps::object});
        m_pMaps->nMapCount = 1;
    }
    if (pOb == NULL) return;
    CheckCount();
    if (IsStoring())
        m_pMaps->store[pOb] = m_pMaps->nMapCount++;
    else {
        m_pMaps->load.push_back(Maps::Entry{const_cast<CObject*>(pOb), Maps::object});
        m_pMaps->nMapCount++;
    }
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
    if (pClassRef == NULL) AfxThrowInvalidArgException();
    if (!IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (pClassRef->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();  // not a serial class
    MapObject(NULL);
    auto it = m_pMaps->store.find(pClassRef);
    if (it != m_pMaps->store.end()) {
        WriteIndex(*this, it->second, wClassTag, dwBigClassTag);
        return;
    }
    *this << wNewClassTag;
    pClassRef->Store(*this);
    CheckCount();
    m_pMaps->store[pClassRef] = m_pMaps->nMapCount++;
}

void CArchive::WriteObject(const CObject* pOb) {
    if (!IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    MapObject(NULL);
    if (pOb == NULL) {
        *this << wNullTag;
        return;
    }
    auto it = m_pMaps->store.find(pOb);
    if (it != m_pMaps->store.end()) {
        WriteIndex(*this, it->second, 0, 0);
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    // Indexed before its data, so that references back to it inside its own
    // data resolve.
    CheckCount();
    m_pMaps->store[pOb] = m_pMaps->nMapCount++;
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag) {
    if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    if (pClassRefRequested != NULL && pClassRefRequested->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();
    MapObject(NULL);

    DWORD obTag;
    WORD wTag;
    *this >> wTag;
    if (wTag == wBigObjectTag)
        *this >> obTag;
    else
        obTag = (static_cast<DWORD>(wTag & wClassTag) << 16) | (wTag & ~wClassTag);

    if (!(obTag & dwBigClassTag)) {
        // An object reference, not a class.
        if (pObTag == NULL) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        *pObTag = obTag;
        return NULL;
    }

    CRuntimeClass* pClassRef;
    UINT nSchema;
    if (wTag == wNewClassTag) {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (pClassRef == NULL) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema) {
            if (!(pClassRef->m_wSchema & VERSIONABLE_SCHEMA))
                AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
            m_pMaps->schemas[pClassRef] = nSchema;
        }
        CheckCount();
        m_pMaps->load.push_back(Maps::Entry{pClassRef, Maps::klass});
        m_pMaps->nMapCount++;
    } else {
        DWORD nClassIndex = obTag & ~dwBigClassTag;
        if (nClassIndex == 0 || nClassIndex >= m_pMaps->load.size() || m_pMaps->load[nClassIndex].kind != Maps::klass)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        pClassRef = static_cast<CRuntimeClass*>(m_pMaps->load[nClassIndex].p);
        auto it = m_pMaps->schemas.find(pClassRef);
        nSchema = it != m_pMaps->schemas.end() ? it->second : (pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA);
    }

    if (pClassRefRequested != NULL && !pClassRef->IsDerivedFrom(pClassRefRequested))
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);

    if (pSchema != NULL)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    if (pObTag != NULL) *pObTag = obTag;
    return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef) {
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
    UINT nSchema;
    DWORD obTag;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);

    if (pClassRef == NULL) {
        // A reference to an object read before (or NULL for index 0).
        if (obTag >= m_pMaps->load.size() || m_pMaps->load[obTag].kind != Maps::object)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        CObject* pOb = static_cast<CObject*>(m_pMaps->load[obTag].p);
        if (pOb != NULL && pClassRefRequested != NULL && !pOb->IsKindOf(pClassRefRequested))
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        return pOb;
    }

    CObject* pOb = pClassRef->CreateObject();
    if (pOb == NULL) AfxThrowMemoryException();
    size_t slot = m_pMaps->load.size();
    try {
        CheckCount();
        m_pMaps->load.push_back(Maps::Entry{pOb, Maps::object});
        m_pMaps->nMapCount++;
        UINT nSchemaSave = m_nObjectSchema;
        m_nObjectSchema = nSchema;
        pOb->Serialize(*this);
        m_nObjectSchema = nSchemaSave;
    } catch (...) {
        // The caller never sees this object: free it, and make any later
        // reference to it an error rather than a dangling pointer.
        if (m_pMaps && slot < m_pMaps->load.size()) m_pMaps->load[slot].kind = Maps::dropped;
        delete pOb;
        throw;
    }
    return pOb;
}

// ---------------------------------------------------------------------------

CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb) {
    ar.WriteObject(pOb);
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb) {
    pOb = ar.ReadObject(NULL);
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb) {
    pOb = ar.ReadObject(NULL);
    return ar;
}

void AFXAPI AfxWriteStringLength(CArchive& ar, UINT_PTR nLength, BOOL bUnicode) {
    if (bUnicode) {
        ar << static_cast<BYTE>(0xFF);
        ar << static_cast<WORD>(0xFFFE);
    }
    if (nLength < 255) {
        ar << static_cast<BYTE>(nLength);
        return;
    }
    ar << static_cast<BYTE>(0xFF);
    if (nLength < 0xFFFE) {
        ar << static_cast<WORD>(nLength);
        return;
    }
    ar << static_cast<WORD>(0xFFFF);
    if (static_cast<ULONGLONG>(nLength) < 0xFFFFFFFFull) {
        ar << static_cast<DWORD>(nLength);
        return;
    }
    ar << static_cast<DWORD>(0xFFFFFFFF);
    ar << static_cast<ULONGLONG>(nLength);
}

UINT_PTR AFXAPI AfxReadStringLength(CArchive& ar, int& nCharSize) {
    nCharSize = 1;
    BYTE bLength;
    ar >> bLength;
    if (bLength < 0xFF) return bLength;
    WORD wLength;
    ar >> wLength;
    if (wLength == 0xFFFE) {
        nCharSize = 2;
        ar >> bLength;
        if (bLength < 0xFF) return bLength;
        ar >> wLength;
    }
    if (wLength < 0xFFFF) return wLength;
    DWORD dwLength;
    ar >> dwLength;
    if (dwLength < 0xFFFFFFFF) return dwLength;
    ULONGLONG qwLength;
    ar >> qwLength;
    if (qwLength >= 0x3FFFFFF0ull) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    return static_cast<UINT_PTR>(qwLength);
}

namespace {
// Reads nLength characters of nCharSize bytes each into a string of C.
template <typename C>
void ReadStringChars(CArchive& ar, CStringT<C>& str, UINT_PTR nLength, int nCharSize) {
    str.Empty();
    if (nLength == 0) return;
    if (nLength >= 0x3FFFFFF0u) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    int n = static_cast<int>(nLength);
    if (static_cast<size_t>(nCharSize) == sizeof(C)) {
        // Read in slices so that a corrupt length cannot demand a huge
        // allocation before the end of the data is noticed.
        int done = 0;
        while (done < n) {
            int slice = n - done < 65536 ? n - done : 65536;
            C* p = str.GetBuffer(done + slice);
            UINT want = static_cast<UINT>(slice * sizeof(C));
            UINT got = ar.Read(p + done, want);
            if (got != want) {
                str.ReleaseBuffer(0);
                AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
            }
            done += slice;
            str.ReleaseBufferSetLength(done);
        }
    } else if (nCharSize == 1) {
        CStringA narrow;
        ReadStringChars(ar, narrow, nLength, 1);
        str = narrow;
    } else {
        CStringW wide;
        ReadStringChars(ar, wide, nLength, 2);
        str = wide;
    }
}
}  // namespace

CArchive& AFXAPI operator<<(CArchive& ar, const CStringW& str) {
    AfxWriteStringLength(ar, static_cast<UINT_PTR>(str.GetLength()), TRUE);
    ar.Write(str.GetString(), static_cast<UINT>(str.GetLength()) * sizeof(wchar_t));
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CStringW& str) {
    int nCharSize;
    UINT_PTR nLength = AfxReadStringLength(ar, nCharSize);
    ReadStringChars(ar, str, nLength, nCharSize);
    return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, const CStringA& str) {
    AfxWriteStringLength(ar, static_cast<UINT_PTR>(str.GetLength()), FALSE);
    ar.Write(str.GetString(), static_cast<UINT>(str.GetLength()));
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CStringA& str) {
    int nCharSize;
    UINT_PTR nLength = AfxReadStringLength(ar, nCharSize);
    ReadStringChars(ar, str, nLength, nCharSize);
    return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, SIZE size) {
    ar.Write(&size, sizeof(SIZE));
    return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, POINT point) {
    ar.Write(&point, sizeof(POINT));
    return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, const RECT& rect) {
    ar.Write(&rect, sizeof(RECT));
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, SIZE& size) {
    ar.EnsureRead(&size, sizeof(SIZE));
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, POINT& point) {
    ar.EnsureRead(&point, sizeof(POINT));
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, RECT& rect) {
    ar.EnsureRead(&rect, sizeof(RECT));
    return ar;
}
