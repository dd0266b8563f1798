// afxfile.h: files. CFile over a Win32 file handle, CMemFile over a block of
// memory, CSharedFile over a movable global memory block (clipboard, drag and
// drop), CStdioFile for text lines.
//
// Failures raise CFileException with the cause and the Win32 error code;
// Open is the exception: it answers FALSE and fills the optional exception
// object. A CFile built over an existing handle (CFile(HANDLE)) never closes
// it; one opened by name closes its handle when closed or destroyed.
#pragma once
#ifndef VARNHOLD_AFXFILE_H
#define VARNHOLD_AFXFILE_H

#include "afxobject.h"
#include "afxexcept.h"
#include "afxstr.h"

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        osNoBuffer = 0x10000,
        osWriteThrough = 0x20000,
        osRandomAccess = 0x40000,
        osSequentialScan = 0x80000,
    };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
    static const HANDLE hFileNull;

    CFile();
    // Wraps an open handle; the handle stays the caller's and is never closed here.
    explicit CFile(HANDLE hFile);
    // Opens by name; raises CFileException on failure.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CFile() override;

    operator HANDLE() const { return m_hFile; }

    // FALSE on failure; pError (optional) receives the cause and the OS error.
    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);

    virtual ULONGLONG GetPosition() const;
    virtual CString GetFileName() const;
    virtual CString GetFilePath() const { return m_strFileName; }
    virtual void SetFilePath(LPCTSTR lpszNewName) { m_strFileName = lpszNewName; }

    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    ULONGLONG SeekToEnd() { return Seek(0, CFile::end); }
    void SeekToBegin() { Seek(0, CFile::begin); }
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual ULONGLONG GetLength() const;

    // Bytes read (less than nCount at the end of the file).
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual void LockRange(ULONGLONG dwPos, ULONGLONG dwCount);
    virtual void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount);
    virtual void Abort();  // closes, ignoring errors
    virtual void Flush();
    virtual void Close();

    // Whether this file class buffers its own data (CMemFile); CArchive then
    // works directly in that memory.
    enum BufferCommand { bufferRead, bufferWrite, bufferCommit, bufferCheck };
    enum BufferFlags { bufferDirect = 0x01, bufferBlocking = 0x02 };
    virtual UINT GetBufferPtr(UINT nCommand, UINT nCount = 0, void** ppBufStart = NULL, void** ppBufMax = NULL);

    static void PASCAL Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    static void PASCAL Remove(LPCTSTR lpszFileName);

    HANDLE m_hFile;  // the Win32 handle, hFileNull when closed
protected:
    BOOL m_bCloseOnDelete;  // TRUE when this object opened the handle
    CString m_strFileName;
};

// A file in memory. The block grows by nGrowBytes at a time (rounded up to a
// multiple of it). Attach lends a caller's buffer: with nGrowBytes 0 the file
// cannot grow beyond it, and the buffer is never freed here.
class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    // Hands the block to the caller (who frees it with free()) and empties the file.
    BYTE* Detach();

    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG dwNewLen) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Abort() override;
    void Flush() override;
    void Close() override;
    void LockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;
    void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;
    UINT GetBufferPtr(UINT nCommand, UINT nCount = 0, void** ppBufStart = NULL, void** ppBufMax = NULL) override;

    // Bytes of the block, for the bytes just written (the block itself).
    BYTE* GetBuffer() const { return m_lpBuffer; }

protected:
    // Memory of the block; CSharedFile replaces these with global memory.
    virtual BYTE* Alloc(SIZE_T nBytes);
    virtual BYTE* Realloc(BYTE* lpMem, SIZE_T nBytes);
    virtual BYTE* Memcpy(BYTE* lpMemTarget, const BYTE* lpMemSource, SIZE_T nBytes);
    virtual void Free(BYTE* lpMem);
    virtual void GrowFile(SIZE_T dwNewLen);

    UINT m_nGrowBytes;     // growth step; 0: a fixed caller buffer
    SIZE_T m_nPosition;    // current position
    SIZE_T m_nBufferSize;  // bytes allocated
    SIZE_T m_nFileSize;    // bytes in the file
    BYTE* m_lpBuffer;      // the block (NULL while empty)
    BOOL m_bAutoDelete;    // TRUE: the block is ours to free
};

// A memory file in GMEM_MOVEABLE global memory, for the clipboard and OLE data
// transfer. Detach hands the HGLOBAL (sized to the data) to the caller.
class CSharedFile : public CMemFile {
    DECLARE_DYNAMIC(CSharedFile)
public:
    explicit CSharedFile(UINT nAllocFlags = GMEM_DDESHARE | GMEM_MOVEABLE, UINT nGrowBytes = 4096);
    ~CSharedFile() override;

    HGLOBAL Detach();
    // Reads (and with bAllowGrow writes) an existing global block; the file
    // takes it over and frees it unless it is detached again.
    void SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow = TRUE);

protected:
    BYTE* Alloc(SIZE_T nBytes) override;
    BYTE* Realloc(BYTE* lpMem, SIZE_T nBytes) override;
    void Free(BYTE* lpMem) override;

    UINT m_nAllocFlags;
    HGLOBAL m_hGlobalMemory;
    BOOL m_bAllowGrow;
};

// A buffered text file. The build is UNICODE, but text files are narrow
// (ANSI code page): ReadString converts each line to a CString and strips
// its line end; WriteString converts and writes "\n" as "\r\n" in text mode.
class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CStdioFile() override;

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL) override;
    virtual void WriteString(LPCTSTR lpsz);
    // The next line without its line end into rString; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);

    ULONGLONG GetPosition() const override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Close() override;
    void Abort() override;
    void Flush() override;

private:
    BOOL m_bText;      // typeText: line ends translated
    BYTE m_buf[4096];  // read-ahead buffer
    UINT m_nBufPos;    // next unread byte in m_buf
    UINT m_nBufLen;    // bytes in m_buf
};

#endif
