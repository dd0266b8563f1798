// Files: CFile over names and borrowed handles, CMemFile growth and lent
// buffers, CSharedFile's global memory, CStdioFile lines, CTime.
#include <afx.h>

#include <gtest/gtest.h>
#include <string>

#include "ArchiveBytes.h"

namespace {

// A file name in the temporary folder, removed at the end of the test.
class TempFile {
public:
    explicit TempFile(const wchar_t* name) {
        wchar_t dir[MAX_PATH];
        GetTempPathW(MAX_PATH, dir);
        m_path = CString(dir) + name;
        DeleteFileW(m_path);
    }
    ~TempFile() { DeleteFileW(m_path); }
    LPCTSTR Path() const { return m_path; }

private:
    CString m_path;
};

TEST(CFile, WriteReadSeekAndLength) {
    TempFile tmp(L"varnhold_cfile.bin");
    {
        CFile f(tmp.Path(), CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone);
        f.Write("hello world", 11);
        EXPECT_EQ(11u, f.GetLength());
        EXPECT_EQ(L"varnhold_cfile.bin", f.GetFileName());
    }
    CFile f;
    ASSERT_TRUE(f.Open(tmp.Path(), CFile::modeRead));
    char buf[16] = {};
    f.Seek(6, CFile::begin);
    EXPECT_EQ(5u, f.Read(buf, 10));
    EXPECT_STREQ("world", buf);
    EXPECT_EQ(0u, f.Read(buf, 10));
    EXPECT_EQ(11u, f.GetPosition());
    f.Close();
    EXPECT_EQ(CFile::hFileNull, f.m_hFile);
}

TEST(CFile, OpenFailureFillsTheException) {
    CFile f;
    CFileException e;
    EXPECT_FALSE(f.Open(L"Z:\\no\\such\\dir\\file.bin", CFile::modeRead, &e));
    EXPECT_TRUE(e.m_cause == CFileException::badPath || e.m_cause == CFileException::fileNotFound);
    EXPECT_NE(-1, e.m_lOsError);
    bool thrown = false;
    try {
        CFile g(L"Z:\\no\\such\\dir\\file.bin", CFile::modeRead);
    } catch (CFileException* ex) {
        thrown = true;
        ex->Delete();
    }
    EXPECT_TRUE(thrown);
}

TEST(CFile, WrappedHandleStaysOpen) {
    TempFile tmp(L"varnhold_wrapped.bin");
    HANDLE h = CreateFileW(tmp.Path(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    {
        CFile wrapper(h);
        CArchive ar(&wrapper, CArchive::store);
        ar << DWORD(0xABCD);
        ar.Close();
        wrapper.Close();
    }
    // Still usable: the wrapper did not close it.
    EXPECT_EQ(4u, GetFileSize(h, nullptr));
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(h, "x", 1, &written, nullptr));
    CloseHandle(h);
}

TEST(CMemFile, GrowsInStepsAndDetaches) {
    CMemFile f(32);
    BYTE data[40];
    memset(data, 7, sizeof data);
    f.Write(data, 10);
    f.Write(data, 30);
    EXPECT_EQ(40u, f.GetLength());
    f.Seek(50, CFile::begin);
    f.Write(data, 1);  // the gap reads as zeros
    EXPECT_EQ(51u, f.GetLength());
    BYTE back[51];
    f.SeekToBegin();
    EXPECT_EQ(51u, f.Read(back, 100));
    EXPECT_EQ(0, back[45]);
    EXPECT_EQ(7, back[50]);
    BYTE* p = f.Detach();
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(7, p[0]);
    free(p);
    EXPECT_EQ(0u, f.GetLength());
}

TEST(CMemFile, AttachedBufferIsLentNotOwned) {
    BYTE buffer[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    {
        CMemFile f(buffer, sizeof buffer);
        EXPECT_EQ(8u, f.GetLength());
        BYTE b[3];
        EXPECT_EQ(3u, f.Read(b, 3));
        EXPECT_EQ(3, b[2]);
        f.SeekToBegin();
        f.Write("\x09", 1);
        bool thrown = false;
        try {
            f.Seek(0, CFile::end);
            f.Write("x", 1);  // cannot grow a lent buffer
        } catch (CMemoryException* e) {
            thrown = true;
            e->Delete();
        }
        EXPECT_TRUE(thrown);
    }
    EXPECT_EQ(9, buffer[0]);  // written in place, and not freed at the end
}

TEST(CSharedFile, DetachGivesAMovableBlockOfTheDataSize) {
    CSharedFile f;
    {
        CArchive ar(&f, CArchive::store);
        ar << CString(L"剪贴板");
    }
    HGLOBAL h = f.Detach();
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(10u, GlobalSize(h));  // FF FE FF 03 + 6 bytes
    CSharedFile reader;
    reader.SetHandle(h, FALSE);
    CArchive ar(&reader, CArchive::load);
    CString s;
    ar >> s;
    EXPECT_EQ(L"剪贴板", s);
}

TEST(CStdioFile, LinesInTheAnsiCodePage) {
    TempFile tmp(L"varnhold_lines.txt");
    {
        CStdioFile f(tmp.Path(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        f.WriteString(L"1.2.3.4\n");
        f.WriteString(L"中文\n");
        f.WriteString(L"last");
    }
    {
        CFile raw(tmp.Path(), CFile::modeRead);
        char buf[64] = {};
        UINT n = raw.Read(buf, sizeof buf);
        EXPECT_EQ(std::string("1.2.3.4\r\n\xD6\xD0\xCE\xC4\r\nlast"), std::string(buf, n));
    }
    CStdioFile f(tmp.Path(), CFile::modeRead | CFile::typeText);
    CString line;
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ(L"1.2.3.4", line);
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ(L"中文", line);
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ(L"last", line);
    EXPECT_FALSE(f.ReadString(line));
}

TEST(CTime, FieldsFormatAndArchive) {
    CTime t(2026, 12, 12, 3, 4, 5);
    EXPECT_EQ(2026, t.GetYear());
    EXPECT_EQ(12, t.GetMonth());
    EXPECT_EQ(7, t.GetDayOfWeek());  // a Saturday
    EXPECT_EQ(L"2026-12-12 03:04:05", t.Format(L"%Y-%m-%d %H:%M:%S"));
    CTimeSpan span = CTime(2026, 12, 13, 4, 5, 6) - t;
    EXPECT_EQ(1, span.GetDays());
    EXPECT_EQ(1, span.GetHours());
    EXPECT_EQ(L"1 01:01:01", span.Format(L"%D %H:%M:%S"));
    auto bytes = StoreBytes([&](CArchive& ar) { ar << t << span; });
    EXPECT_EQ(16u, bytes.size());
    CTime t2;
    CTimeSpan s2;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> t2 >> s2; });
    EXPECT_TRUE(t2 == t);
    EXPECT_TRUE(s2 == span);
    bool thrown = false;
    try {
        CTime bad(2026, 13, 1, 0, 0, 0);
    } catch (CInvalidArgException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_LT(llabs(CTime::GetCurrentTime().GetTime() - _time64(nullptr)), 5);
}

}  // namespace
