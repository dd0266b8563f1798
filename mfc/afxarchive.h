// afxarchive.h: CArchive, the binary serialization stream of the class
// library. Archives are stored in files, registry values, the clipboard and
// drag-and-drop data, and are read back by other builds (32- and 64-bit), so
// the format below is fixed byte for byte; it is the MFC archive format.
//
// - Scalars are little-endian: BYTE/char/bool 1 byte, WORD/short/wchar_t 2,
//   LONG/DWORD/int/UINT/float 4, double/LONGLONG/ULONGLONG 8. RECT, POINT and
//   SIZE are their raw 16 or 8 bytes.
// - Counts (WriteCount/ReadCount): a WORD below 0xFFFF; else 0xFFFF and a DWORD
//   (and past 0xFFFFFFFE, 0xFFFFFFFF and a ULONGLONG).
// - Strings: a CString (wide) is written as BYTE 0xFF, WORD 0xFFFE, then its
//   character count (BYTE below 0xFF; else 0xFF and a WORD below 0xFFFE; else
//   0xFFFF and a DWORD; ...) and the UTF-16 characters. A CStringA is the count
//   alone followed by its bytes. Either reads both forms (narrow text converts
//   through the ANSI code page).
// - Objects (WriteObject/ReadObject): a NULL pointer is WORD 0. The first time
//   a class is written: WORD 0xFFFF (new class), WORD schema, WORD name length,
//   the name's bytes, then the object's Serialize data. Every class and every
//   object gets the next index of the archive (starting at 1) when first
//   written; a later object of a known class starts with WORD 0x8000|class
//   index, a later reference to a known object is WORD object index. Indexes
//   from 0x7FFF on are written as WORD 0x7FFF and a DWORD (with 0x80000000 set
//   for a class index).
// - Loading checks everything it reads: an unknown class name or one of
//   another class than requested raises CArchiveException::badClass; a schema a
//   non-versionable class does not know, badSchema; an index that names
//   nothing (or a class where an object is expected), badIndex; reading past
//   the end, endOfFile. An object being read when an exception passes is
//   deleted, so a failed load leaks nothing the caller did not receive.
//
// The archive buffers 4096 bytes by default; Flush or Close writes them to the
// file. Closing or flushing a loading archive moves the file back to just after
// the bytes actually consumed. A storing archive that is destroyed without
// Close is closed then (errors are swallowed, as nothing could report them).
#pragma once
#ifndef VARNHOLD_AFXARCHIVE_H
#define VARNHOLD_AFXARCHIVE_H

#include "afxobject.h"
#include "afxexcept.h"
#include "afxfile.h"
#include "afxstr.h"

class CDocument;

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    // TRUE when a loading archive has no buffered bytes left.
    BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }
    CFile* GetFile() const { return m_pFile; }

    // Schema of the object being loaded (for versionable classes); reading
    // it resets it to (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // Raw bytes. Read answers the bytes it got (fewer at the end of the data);
    // EnsureRead raises endOfFile instead.
    UINT Read(void* lpBuf, UINT nMax);
    void EnsureRead(void* lpBuf, UINT nCount);
    void Write(const void* lpBuf, UINT nMax);
    void Flush();
    void Close();
    // Ends the archive without writing buffered bytes and without exceptions.
    void Abort();

    // Text lines of TCHARs ("\r\n" ends a line when written by the caller).
    void WriteString(LPCTSTR lpsz);
    LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    BOOL ReadString(CString& rString);

    // Objects and classes in the format described above.
    CObject* ReadObject(const CRuntimeClass* pClass);
    void WriteObject(const CObject* pOb);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = NULL, UINT* pSchema = NULL,
                             DWORD* pObTag = NULL);
    void WriteClass(const CRuntimeClass* pClassRef);
    void SerializeClass(const CRuntimeClass* pClassRef);
    // Gives an object an index without writing it (objects written or read
    // outside the archive that later references name).
    void MapObject(const CObject* pOb);
    void SetStoreParams(UINT nHashSize = 2053, UINT nBlockSize = 128);
    void SetLoadParams(UINT nGrowBy = 1024);

    void WriteCount(DWORD_PTR dwCount);
    DWORD_PTR ReadCount();

    CArchive& operator<<(BYTE by) { return WriteScalar(by); }
    CArchive& operator<<(WORD w) { return WriteScalar(w); }
    CArchive& operator<<(LONG l) { return WriteScalar(l); }
    CArchive& operator<<(DWORD dw) { return WriteScalar(dw); }
    CArchive& operator<<(float f) { return WriteScalar(f); }
    CArchive& operator<<(double d) { return WriteScalar(d); }
    CArchive& operator<<(LONGLONG dwdw) { return WriteScalar(dwdw); }
    CArchive& operator<<(ULONGLONG dwdw) { return WriteScalar(dwdw); }
    CArchive& operator<<(int i) { return WriteScalar(static_cast<LONG>(i)); }
    CArchive& operator<<(short w) { return WriteScalar(static_cast<WORD>(w)); }
    CArchive& operator<<(char ch) { return WriteScalar(static_cast<BYTE>(ch)); }
    CArchive& operator<<(wchar_t ch) { return WriteScalar(static_cast<WORD>(ch)); }
    CArchive& operator<<(unsigned u) { return WriteScalar(static_cast<DWORD>(u)); }
    CArchive& operator<<(bool b) { return WriteScalar(static_cast<BYTE>(b ? 1 : 0)); }
    // Plain pointers (texts, handles) have no archive form; without this they
    // would be written as a bool.
    CArchive& operator<<(const void*) = delete;

    CArchive& operator>>(BYTE& by) { return ReadScalar(by); }
    CArchive& operator>>(WORD& w) { return ReadScalar(w); }
    CArchive& operator>>(DWORD& dw) { return ReadScalar(dw); }
    CArchive& operator>>(LONG& l) { return ReadScalar(l); }
    CArchive& operator>>(float& f) { return ReadScalar(f); }
    CArchive& operator>>(double& d) { return ReadScalar(d); }
    CArchive& operator>>(LONGLONG& dwdw) { return ReadScalar(dwdw); }
    CArchive& operator>>(ULONGLONG& dwdw) { return ReadScalar(dwdw); }
    CArchive& operator>>(int& i) {
        LONG l;
        ReadScalar(l);
        i = static_cast<int>(l);
        return *this;
    }
    CArchive& operator>>(short& w) {
        WORD v;
        ReadScalar(v);
        w = static_cast<short>(v);
        return *this;
    }
    CArchive& operator>>(char& ch) {
        BYTE v;
        ReadScalar(v);
        ch = static_cast<char>(v);
        return *this;
    }
    CArchive& operator>>(wchar_t& ch) {
        WORD v;
        ReadScalar(v);
        ch = static_cast<wchar_t>(v);
        return *this;
    }
    CArchive& operator>>(unsigned& u) {
        DWORD v;
        ReadScalar(v);
        u = static_cast<unsigned>(v);
        return *this;
    }
    CArchive& operator>>(bool& b) {
        BYTE v;
        ReadScalar(v);
        b = v != 0;
        return *this;
    }

    CString m_strFileName;   // name used in exceptions
    CDocument* m_pDocument;  // document being stored or loaded, if any

private:
    struct Maps;

    template <typename T>
    CArchive& WriteScalar(T value) {
        if (!IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
        if (m_lpBufCur + sizeof(T) > m_lpBufMax) Flush();
        memcpy(m_lpBufCur, &value, sizeof(T));
        m_lpBufCur += sizeof(T);
        return *this;
    }
    template <typename T>
    CArchive& ReadScalar(T& value) {
        if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
        if (m_lpBufCur + sizeof(T) > m_lpBufMax) FillBuffer(static_cast<UINT>(sizeof(T)));
        memcpy(&value, m_lpBufCur, sizeof(T));
        m_lpBufCur += sizeof(T);
        return *this;
    }
    // Makes at least nBytesNeeded bytes available in the buffer, or raises endOfFile.
    void FillBuffer(UINT nBytesNeeded);
    void CheckCount();
    void FreeMaps();

    UINT m_nMode;          // Mode bits
    CFile* m_pFile;        // NULL once closed
    UINT m_nObjectSchema;  // schema of the object being read, (UINT)-1 when none
    BYTE* m_lpBufStart;    // the buffer
    BYTE* m_lpBufCur;      // next byte to read or write
    BYTE* m_lpBufMax;      // end of valid data (loading) or of the buffer (storing)
    UINT m_nBufSize;       // buffer size in bytes
    BOOL m_bUserBuf;       // the buffer is the caller's
    Maps* m_pMaps;         // object and class indexes, created on first use
};

// The archive form is the same in 32- and 64-bit builds.
static_assert(sizeof(BYTE) == 1 && sizeof(WORD) == 2 && sizeof(LONG) == 4 && sizeof(DWORD) == 4 && sizeof(int) == 4 &&
                  sizeof(unsigned) == 4 && sizeof(float) == 4 && sizeof(double) == 8 && sizeof(LONGLONG) == 8 &&
                  sizeof(wchar_t) == 2 && sizeof(RECT) == 16 && sizeof(POINT) == 8 && sizeof(SIZE) == 8,
              "fixed archive sizes");

// Objects through their run-time class (see WriteObject / ReadObject).
CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb);
CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb);
CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb);

// Strings in the archived string form.
CArchive& AFXAPI operator<<(CArchive& ar, const CStringW& str);
CArchive& AFXAPI operator>>(CArchive& ar, CStringW& str);
CArchive& AFXAPI operator<<(CArchive& ar, const CStringA& str);
CArchive& AFXAPI operator>>(CArchive& ar, CStringA& str);

// Length prefix of an archived string; AfxReadStringLength answers the count
// and sets nCharSize to 1 (narrow) or 2 (UTF-16).
void AFXAPI AfxWriteStringLength(CArchive& ar, UINT_PTR nLength, BOOL bUnicode);
UINT_PTR AFXAPI AfxReadStringLength(CArchive& ar, int& nCharSize);

// Raw structures.
CArchive& AFXAPI operator<<(CArchive& ar, SIZE size);
CArchive& AFXAPI operator<<(CArchive& ar, POINT point);
CArchive& AFXAPI operator<<(CArchive& ar, const RECT& rect);
CArchive& AFXAPI operator>>(CArchive& ar, SIZE& size);
CArchive& AFXAPI operator>>(CArchive& ar, POINT& point);
CArchive& AFXAPI operator>>(CArchive& ar, RECT& rect);

#endif
