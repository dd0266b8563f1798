// Exceptions: thrown as heap pointers, released with Delete, and the
// TRY/CATCH macros that release them by themselves.
#include <afx.h>

#include <gtest/gtest.h>

namespace {

// Counts live instances to show what is freed.
int g_live = 0;
class CCountedException : public CUserException {
public:
    CCountedException() { ++g_live; }
    ~CCountedException() override { --g_live; }
};

TEST(CException, DeleteFreesHeapExceptionsOnly) {
    g_live = 0;
    try {
        throw new CCountedException;
    } catch (CException* e) {
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CUserException)));
        e->Delete();
    }
    EXPECT_EQ(0, g_live);
    // The memory exception is static: Delete leaves it usable.
    for (int i = 0; i < 2; ++i) {
        try {
            AfxThrowMemoryException();
        } catch (CMemoryException* e) {
            EXPECT_FALSE(e->m_bAutoDelete);
            e->Delete();
        }
    }
}

TEST(CException, CausesOfArchiveAndFileExceptions) {
    try {
        AfxThrowArchiveException(CArchiveException::badSchema, L"x.dat");
    } catch (CArchiveException* e) {
        EXPECT_EQ(CArchiveException::badSchema, e->m_cause);
        EXPECT_EQ(L"x.dat", e->m_strFileName);
        TCHAR text[200];
        EXPECT_TRUE(e->GetErrorMessage(text, 200));
        EXPECT_NE(nullptr, wcsstr(text, L"x.dat"));
        e->Delete();
    }
    EXPECT_EQ(CFileException::fileNotFound, CFileException::OsErrorToException(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(CFileException::sharingViolation, CFileException::OsErrorToException(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(CFileException::accessDenied, CFileException::OsErrorToException(ERROR_ACCESS_DENIED));
    COleException ole(E_NOTIMPL);
    EXPECT_EQ(E_NOTIMPL, COleException::Process(&ole));
    CNotSupportedException ns;
    EXPECT_EQ(E_NOTIMPL, COleException::Process(&ns));
}

TEST(CException, MacrosDeleteTheCaughtException) {
    g_live = 0;
    int branch = 0;
    TRY { throw new CCountedException; }
    CATCH(CArchiveException, e) { branch = 1; }
    AND_CATCH(CUserException, e) {
        branch = 2;
        EXPECT_EQ(1, g_live);
    }
    END_CATCH
    EXPECT_EQ(2, branch);
    EXPECT_EQ(0, g_live);

    // Deleting by hand inside a macro block does not free it twice.
    TRY { throw new CCountedException; }
    CATCH_ALL(e) { e->Delete(); }
    END_CATCH_ALL
    EXPECT_EQ(0, g_live);
}

TEST(CException, ThrowLastPassesTheExceptionOn) {
    g_live = 0;
    bool outer = false;
    try {
        TRY { throw new CCountedException; }
        CATCH_ALL(e) { THROW_LAST(); }
        END_CATCH_ALL
    } catch (CException* e) {
        outer = true;
        EXPECT_EQ(1, g_live);  // still alive: the inner block let it go
        e->Delete();
    }
    EXPECT_TRUE(outer);
    EXPECT_EQ(0, g_live);
}

}  // namespace
