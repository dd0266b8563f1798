// CFile open modes: which second opening a first opening's share flags allow
// (and the cause a refused one reports), truncation by modeCreate unless
// modeNoTruncate, and the direction a mode grants.
#include <afx.h>

#include <gtest/gtest.h>

namespace {

CString TempFilePath(const wchar_t* name) {
    wchar_t dir[MAX_PATH];
    ::GetTempPathW(MAX_PATH, dir);
    return CString(dir) + name;
}

// A file of four bytes, removed at the end of the test.
struct FourByteFile {
    CString path = TempFilePath(L"mfc-modes.bin");
    FourByteFile() {
        CFile f(path, CFile::modeCreate | CFile::modeWrite);
        f.Write("abcd", 4);
    }
    ~FourByteFile() { ::DeleteFileW(path); }
};

TEST(CFileModes, ShareFlagsDecideTheSecondOpening) {
    const UINT r = CFile::modeRead, w = CFile::modeWrite;
    const struct {
        UINT first, second;
        bool allowed;
    } cases[] = {
        {r | CFile::shareExclusive, r | CFile::shareDenyNone, false},
        {r | CFile::shareDenyWrite, r | CFile::shareDenyNone, true},
        {r | CFile::shareDenyWrite, w | CFile::shareDenyNone, false},
        {r | CFile::shareDenyRead, r | CFile::shareDenyNone, false},
        {r | CFile::shareDenyRead, w | CFile::shareDenyNone, true},
        {r | CFile::shareDenyNone, CFile::modeReadWrite | CFile::shareDenyNone, true},
        // The second opening's own flags must leave room for the first.
        {w | CFile::shareDenyNone, r | CFile::shareDenyWrite, false},
    };
    FourByteFile file;
    for (const auto& c : cases) {
        CFile first;
        ASSERT_TRUE(first.Open(file.path, c.first));
        CFile second;
        CFileException e;
        BOOL ok = second.Open(file.path, c.second, &e);
        EXPECT_EQ(ok != FALSE, c.allowed) << std::hex << c.first << " then " << c.second;
        if (!ok) {
            EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
            EXPECT_EQ(e.m_lOsError, (LONG)ERROR_SHARING_VIOLATION);
            EXPECT_STREQ(e.m_strFileName, file.path);
        }
    }
}

TEST(CFileModes, CreateTruncatesUnlessNoTruncate) {
    FourByteFile file;
    {
        CFile f(file.path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(f.GetLength(), 4u);
        EXPECT_EQ(f.GetPosition(), 0u) << "opened at the start";
    }
    {
        CFile f(file.path, CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(f.GetLength(), 0u);
    }
    // A missing file is made by either form, and refused without modeCreate.
    ::DeleteFileW(file.path);
    CFile missing;
    CFileException e;
    EXPECT_FALSE(missing.Open(file.path, CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    CFile made;
    EXPECT_TRUE(made.Open(file.path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
}

TEST(CFileModes, ReadOnlyFileCannotBeWritten) {
    FourByteFile file;
    CFile f(file.path, CFile::modeRead);
    char buf[8] = {};
    EXPECT_EQ(f.Read(buf, sizeof buf), 4u);
    int cause = -1;
    try {
        f.Write("x", 1);
    } catch (CFileException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CFileException::accessDenied);
}

}  // namespace
