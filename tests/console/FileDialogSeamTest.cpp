// The file-dialog seam: a test's answer receives the dialog's arguments as the
// console passed them and decides the result.
#include <windows.h>

#include <afxwin.h>

#include <gtest/gtest.h>

#include "FileDialogSeam.h"

namespace {

// Puts an answer in place for one test and the previous one back afterwards.
class AnswerScope {
public:
    explicit AnswerScope(FileDialogAnswer answer) : old_(ReplaceFileDialogAnswer(std::move(answer))) {}
    ~AnswerScope() { ReplaceFileDialogAnswer(std::move(old_)); }

private:
    FileDialogAnswer old_;
};

TEST(FileDialogSeamTest, TheAnswerSeesTheArgumentsAndChoosesThePath) {
    FileDialogRequest seen{};
    int asked = 0;
    AnswerScope scope([&](const FileDialogRequest& request, CString* path) -> INT_PTR {
        seen = request;
        ++asked;
        *path = L"C:\\lists\\white.txt";
        return IDOK;
    });
    FileDialogRequest request{FALSE,  L"*.txt", L"SavegreenIP.txt", OFN_HIDEREADONLY, L"导出文件资源(*.txt)|*.txt||",
                              nullptr};
    CString path;
    EXPECT_EQ(IDOK, RunFileDialog(request, &path, nullptr));
    EXPECT_EQ(1, asked);
    EXPECT_EQ(L"C:\\lists\\white.txt", path);
    EXPECT_FALSE(seen.openFile);
    EXPECT_EQ(L"*.txt", seen.defExt);
    EXPECT_EQ(L"SavegreenIP.txt", seen.fileName);
    EXPECT_EQ(static_cast<DWORD>(OFN_HIDEREADONLY), seen.flags);
    EXPECT_EQ(L"导出文件资源(*.txt)|*.txt||", seen.filter);
}

TEST(FileDialogSeamTest, ACancelLeavesThePathAlone) {
    AnswerScope scope([](const FileDialogRequest&, CString*) -> INT_PTR { return IDCANCEL; });
    FileDialogRequest request{TRUE, L"*.txt", L"", OFN_HIDEREADONLY, L"导入文件资源(*.txt)|*.txt||", nullptr};
    CString path = L"unchanged";
    EXPECT_EQ(IDCANCEL, RunFileDialog(request, &path, nullptr));
    EXPECT_EQ(L"unchanged", path);
}

TEST(FileDialogSeamTest, TheOwnerIsTheParentWhenTheRequestNamesNone) {
    HWND owner = nullptr;
    AnswerScope scope([&](const FileDialogRequest& request, CString*) -> INT_PTR {
        owner = request.owner;
        return IDCANCEL;
    });
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    FileDialogRequest request{TRUE, L"", L"", 0, L"", nullptr};
    CString path;
    RunFileDialog(request, &path, &parent);
    EXPECT_EQ(parent.GetSafeHwnd(), owner);
    parent.DestroyWindow();
}

TEST(FileDialogSeamTest, ReplacingAnswersThePreviousAnswer) {
    FileDialogAnswer first = [](const FileDialogRequest&, CString*) -> INT_PTR { return IDOK; };
    FileDialogAnswer before = ReplaceFileDialogAnswer(first);
    EXPECT_FALSE(before);
    FileDialogAnswer replaced = ReplaceFileDialogAnswer(before);
    EXPECT_TRUE(replaced);
}

}  // namespace
