// CQelPBaseInfoWriter: writes a designer info as a file: the XML declaration,
// then the info's tag text, as UTF-8 without a byte-order mark or a
// terminating NUL, in one write. A read-only target is never touched: the
// writer reports it through OnReadOnlyFile and fails.
//
// CFileWriter, CFileWriterText, CFileWriterBinary: one save of lines (through
// the text mode of the file) or of bytes. SplitFileName: a path's file name
// without folder and extension, and its extension with the dot.
#pragma once
#include <afx.h>
#include <afxwin.h>

#include "CQelPVisualInfo.h"

class CQelPBaseInfoWriter {
public:
    explicit CQelPBaseInfoWriter(CQelPBaseInfo& info) : m_pInfo(&info) {}
    virtual BOOL CheckFiles(const CStringArray& arPaths) const;
    // Never called by the writer itself.
    virtual void OnFileNotify(const CString&) const {}
    virtual void OnReadOnlyFile(const CString&) const {}
    virtual BOOL SaveText(const CString& strPath, const CStringArray& arLines) const;
    virtual BOOL SaveBinary(const CString& strPath, const LPBYTE pBytes, DWORD dwCount) const;
    virtual BOOL SaveInfo(const CString& strPath) const;
    virtual ~CQelPBaseInfoWriter() {}

protected:
    CQelPBaseInfo* m_pInfo;
};

class CQelPVisualInfoWriter : public CQelPBaseInfoWriter {
public:
    explicit CQelPVisualInfoWriter(CQelPVisualInfo& info) : CQelPBaseInfoWriter(info) {}
    virtual BOOL Save(const CString& strPath);
};

class CFileWriter {
public:
    CFileWriter() {}
    virtual ~CFileWriter() {}
    virtual BOOL WriteContent(CStdioFile&) const { return FALSE; }
    virtual BOOL Save(const CString& strPath) const;
    virtual UINT GetOpenFlags() const { return CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive; }
};

class CFileWriterText : public CFileWriter {
public:
    explicit CFileWriterText(const CStringArray& arLines) : m_arLines(arLines) {}
    BOOL WriteContent(CStdioFile& file) const override;

protected:
    const CStringArray& m_arLines;
};

class CFileWriterBinary : public CFileWriter {
public:
    CFileWriterBinary(const LPBYTE pBytes, DWORD dwCount) : m_pBytes(pBytes), m_dwCount(dwCount) {}
    BOOL WriteContent(CStdioFile& file) const override;
    UINT GetOpenFlags() const override { return CFileWriter::GetOpenFlags() | CFile::typeBinary; }

protected:
    const LPBYTE m_pBytes;
    DWORD m_dwCount;
};

void SplitFileName(const CString& strPath, CString& strName, CString& strExt);
