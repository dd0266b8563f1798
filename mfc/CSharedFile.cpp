// CSharedFile.cpp: a memory file in movable global memory. The block stays
// locked while the file uses it and is unlocked when detached or freed.
#include "afx.h"

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT nAllocFlags, UINT nGrowBytes)
    : CMemFile(nGrowBytes), m_nAllocFlags(nAllocFlags), m_hGlobalMemory(NULL), m_bAllowGrow(TRUE) {}

CSharedFile::~CSharedFile() {
    if (m_lpBuffer) Close();
}

BYTE* CSharedFile::Alloc(SIZE_T nBytes) {
    HGLOBAL h = ::GlobalAlloc(m_nAllocFlags, nBytes);
    if (!h) return NULL;
    BYTE* p = static_cast<BYTE*>(::GlobalLock(h));
    if (!p) {
        ::GlobalFree(h);
        return NULL;
    }
    m_hGlobalMemory = h;
    return p;
}

BYTE* CSharedFile::Realloc(BYTE* lpMem, SIZE_T nBytes) {
    if (!m_bAllowGrow) return NULL;
    (void)lpMem;
    ::GlobalUnlock(m_hGlobalMemory);
    HGLOBAL hNew = ::GlobalReAlloc(m_hGlobalMemory, nBytes, m_nAllocFlags);
    if (!hNew) {
        // The old block is still valid: lock it again for the caller.
        m_lpBuffer = static_cast<BYTE*>(::GlobalLock(m_hGlobalMemory));
        return NULL;
    }
    m_hGlobalMemory = hNew;
    return static_cast<BYTE*>(::GlobalLock(hNew));
}

void CSharedFile::Free(BYTE* lpMem) {
    (void)lpMem;
    if (m_hGlobalMemory) {
        ::GlobalUnlock(m_hGlobalMemory);
        ::GlobalFree(m_hGlobalMemory);
        m_hGlobalMemory = NULL;
    }
}

HGLOBAL CSharedFile::Detach() {
    HGLOBAL hMem = m_hGlobalMemory;
    if (hMem) {
        ::GlobalUnlock(hMem);
        // Trim the block to the data, so that receivers see its real size.
        if (m_nFileSize > 0 && m_nFileSize != m_nBufferSize) {
            HGLOBAL hTrim = ::GlobalReAlloc(hMem, m_nFileSize, m_nAllocFlags);
            if (hTrim) hMem = hTrim;
        }
    }
    m_hGlobalMemory = NULL;
    m_lpBuffer = NULL;
    m_nFileSize = m_nBufferSize = m_nPosition = 0;
    m_bAutoDelete = TRUE;
    return hMem;
}

void CSharedFile::SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow) {
    if (hGlobalMemory == NULL) AfxThrowInvalidArgException();
    if (m_lpBuffer) Close();
    BYTE* p = static_cast<BYTE*>(::GlobalLock(hGlobalMemory));
    if (!p) AfxThrowMemoryException();
    m_hGlobalMemory = hGlobalMemory;
    m_lpBuffer = p;
    m_nBufferSize = m_nFileSize = ::GlobalSize(hGlobalMemory);
    m_nPosition = 0;
    m_bAllowGrow = bAllowGrow;
    m_bAutoDelete = TRUE;
    if (m_nGrowBytes == 0) m_nGrowBytes = 4096;
}
