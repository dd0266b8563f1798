// CStdioFile.cpp: text lines over a file handle. Lines are stored in the
// ANSI code page; in text mode "\n" is written as "\r\n" and "\r\n" read as
// a line end.
#include "afx.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile() : m_bText(TRUE), m_nBufPos(0), m_nBufLen(0) {}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_bText(TRUE), m_nBufPos(0), m_nBufLen(0) {
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e)) AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile() {}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    m_bText = (nOpenFlags & typeBinary) == 0;
    m_nBufPos = m_nBufLen = 0;
    return CFile::Open(lpszFileName, nOpenFlags & ~static_cast<UINT>(typeText | typeBinary), pError);
}

void CStdioFile::WriteString(LPCTSTR lpsz) {
    if (lpsz == NULL) AfxThrowInvalidArgException();
    CStringA text(lpsz);
    if (m_bText) text.Replace("\n", "\r\n");
    Write(text.GetString(), static_cast<UINT>(text.GetLength()));
}

BOOL CStdioFile::ReadString(CString& rString) {
    CStringA line;
    bool any = false;
    for (;;) {
        if (m_nBufPos >= m_nBufLen) {
            m_nBufPos = 0;
            m_nBufLen = CFile::Read(m_buf, sizeof(m_buf));
            if (m_nBufLen == 0) break;
        }
        any = true;
        char ch = static_cast<char>(m_buf[m_nBufPos++]);
        if (ch == '\n') break;
        line += ch;
    }
    if (m_bText && !line.IsEmpty() && line[line.GetLength() - 1] == '\r') line.Truncate(line.GetLength() - 1);
    rString = line;
    return any;
}

ULONGLONG CStdioFile::GetPosition() const { return CFile::GetPosition() - (m_nBufLen - m_nBufPos); }

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom) {
    if (nFrom == current) lOff -= static_cast<LONGLONG>(m_nBufLen - m_nBufPos);
    m_nBufPos = m_nBufLen = 0;
    return CFile::Seek(lOff, nFrom);
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
    if (nCount == 0) return 0;
    if (lpBuf == NULL) AfxThrowInvalidArgException();
    UINT n = std::min(nCount, m_nBufLen - m_nBufPos);
    memcpy(lpBuf, m_buf + m_nBufPos, n);
    m_nBufPos += n;
    if (n < nCount) n += CFile::Read(static_cast<BYTE*>(lpBuf) + n, nCount - n);
    return n;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
    if (m_nBufPos < m_nBufLen) Seek(0, current);  // drop the read-ahead first
    CFile::Write(lpBuf, nCount);
}

void CStdioFile::Close() {
    m_nBufPos = m_nBufLen = 0;
    CFile::Close();
}

void CStdioFile::Abort() {
    m_nBufPos = m_nBufLen = 0;
    CFile::Abort();
}

void CStdioFile::Flush() { CFile::Flush(); }
