// The folder browser every shell manager uses (AfxBrowseForFolder): what it
// hands the shell's dialog, what it gives back, how it releases the chosen
// item list, and its callback selecting the initial folder. The dialog itself
// is interactive, so a stand-in answers for it.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "MessagePump.h"

namespace {

// What the stand-in dialog saw and answers.
struct FakeDialog {
    BROWSEINFOW seen = {};
    std::wstring seenTitle;
    LPCWSTR seenInitial = nullptr;  // *ppInitialPath while the dialog ran
    LPCWSTR* pInitialSlot = nullptr;
    HWND hwndToInitialise = NULL;  // the callback runs against this window
    LPCWSTR answerPath = nullptr;  // NULL: the user cancels
    int answerImage = 0;
    int freed = 0;
    LPARAM freedWith = 0;
};
FakeDialog* g_dialog = nullptr;

LPITEMIDLIST WINAPI FakeBrowse(LPBROWSEINFOW bi) {
    g_dialog->seen = *bi;
    g_dialog->seenTitle = bi->lpszTitle ? bi->lpszTitle : L"(null)";
    g_dialog->seenInitial = *g_dialog->pInitialSlot;
    if (g_dialog->hwndToInitialise && bi->lpfn) bi->lpfn(g_dialog->hwndToInitialise, BFFM_INITIALIZED, 0, bi->lParam);
    if (!g_dialog->answerPath) return NULL;
    bi->iImage = g_dialog->answerImage;
    LPITEMIDLIST pidl = NULL;
    if (FAILED(::SHParseDisplayName(g_dialog->answerPath, NULL, &pidl, 0, NULL))) return NULL;
    return pidl;
}

void FakeFree(LPITEMIDLIST pidl, LPARAM lParam) {
    g_dialog->freed++;
    g_dialog->freedWith = lParam;
    ::CoTaskMemFree(pidl);
}

// A manager-like owner of the initial folder, as the shell managers are.
struct Manager {
    LPCTSTR initial = nullptr;
    static int CALLBACK Callback(HWND hwnd, UINT uMsg, LPARAM, LPARAM lpData) {
        return AfxBrowseSelectInitialFolder(hwnd, uMsg, reinterpret_cast<Manager*>(lpData)->initial);
    }
};

class FolderBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.pInitialSlot = &manager.initial;
        g_dialog = &dialog;
    }
    void TearDown() override { g_dialog = nullptr; }
    AFX_FOLDER_BROWSE Browse(LPCTSTR title) {
        return AFX_FOLDER_BROWSE{NULL,       title,   BIF_RETURNONLYFSDIRS, Manager::Callback, (LPARAM)&manager,
                                 FakeBrowse, FakeFree};
    }
    FakeDialog dialog;
    Manager manager;
};

TEST_F(FolderBrowser, AChosenFolderComesBackWithItsImageAndTheListIsReleasedOnce) {
    dialog.answerPath = L"C:\\windows";
    dialog.answerImage = 7;
    CString path = L"before";
    int image = -5;
    EXPECT_TRUE(AfxBrowseForFolder(Browse(L"Pick"), &manager.initial, L"C:\\users", path, &image));
    EXPECT_EQ(0, path.CompareNoCase(L"C:\\windows")) << path.GetString();
    EXPECT_EQ(7, image);
    EXPECT_EQ(1, dialog.freed);
    EXPECT_EQ((LPARAM)&manager, dialog.freedWith);
    // What the dialog was given.
    EXPECT_EQ(L"Pick", dialog.seenTitle);
    EXPECT_EQ((UINT)BIF_RETURNONLYFSDIRS, dialog.seen.ulFlags);
    EXPECT_EQ(-1, dialog.seen.iImage);
    EXPECT_EQ((LPARAM)&manager, dialog.seen.lParam);
    EXPECT_NE(nullptr, dialog.seen.pszDisplayName);
    EXPECT_STREQ(L"C:\\users", dialog.seenInitial) << "remembered while the dialog runs";
    EXPECT_EQ(nullptr, manager.initial) << "cleared afterwards";
}

TEST_F(FolderBrowser, CancellingLeavesPathAndImageAndReleasesNothing) {
    CString path = L"C:\\keep";
    int image = 3;
    EXPECT_FALSE(AfxBrowseForFolder(Browse(NULL), &manager.initial, L"C:\\windows", path, &image));
    EXPECT_STREQ(L"C:\\keep", path.GetString());
    EXPECT_EQ(3, image);
    EXPECT_EQ(0, dialog.freed);
    EXPECT_EQ(L"", dialog.seenTitle) << "a NULL title is shown empty";
    EXPECT_EQ(nullptr, manager.initial);
}

TEST_F(FolderBrowser, WithoutABrowserNothingIsShown) {
    AFX_FOLDER_BROWSE browse = Browse(NULL);
    browse.pfnBrowse = NULL;
    CString path = L"C:\\keep";
    EXPECT_FALSE(AfxBrowseForFolder(browse, &manager.initial, L"C:\\windows", path, NULL));
    EXPECT_STREQ(L"C:\\keep", path.GetString());
    EXPECT_EQ(nullptr, manager.initial);
}

// The callback selects the initial folder when the dialog starts
// (BFFM_SETSELECTIONW is 0x467), and only when there is one.
TEST_F(FolderBrowser, TheCallbackSelectsTheInitialFolderWhenTheDialogStarts) {
    HWND hwnd = ::CreateWindowExW(0, L"STATIC", L"browse", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE((HWND)NULL, hwnd);
    dialog.hwndToInitialise = hwnd;
    {
        MessageRecorder rec(hwnd);
        CString path;
        AfxBrowseForFolder(Browse(NULL), &manager.initial, L"C:\\windows", path, NULL);
        ASSERT_EQ(1, rec.Count(0x467));
        for (const MessageRecorder::Entry& e : rec.entries())
            if (e.msg == 0x467) {
                EXPECT_EQ((WPARAM)TRUE, e.wParam);
                EXPECT_STREQ(L"C:\\windows", reinterpret_cast<LPCWSTR>(e.lParam));
            }
        rec.Clear();
        AfxBrowseForFolder(Browse(NULL), &manager.initial, NULL, path, NULL);
        EXPECT_EQ(0, rec.Count(0x467)) << "no initial folder, no selection";
    }
    ::DestroyWindow(hwnd);
}

}  // namespace
