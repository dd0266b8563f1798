// A workspace of an application that was given no registry key: its section
// path is empty, also with a sub-section, and the workspace then reads and
// writes nothing. Otherwise its state would go directly below
// HKEY_CURRENT_USER ("QelControlBarVersion", "WindowPlacement", the value
// "InputMode" in the root of the user's hive), where any program's keys of
// those names would be read and overwritten. What does not live in the
// registry still happens: the frame's menu bar is made and the toolbars'
// user images are written to their file. An application whose key is the
// empty string has a key, and its state goes below "SOFTWARE\<profile>".
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>

#include "AppRegistryScope.h"
#include "CQelPFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPWorkspace.h"
#include "RegistrySandbox.h"
#include "ScratchFolder.h"
#include "ToolbarTestState.h"

namespace ws_without_key {

bool RootKeyExists(const wchar_t* lpszName) {
    HKEY h = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, lpszName, 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    ::RegCloseKey(h);
    return true;
}

bool RootValueExists(const wchar_t* lpszName) {
    return ::RegQueryValueExW(HKEY_CURRENT_USER, lpszName, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

// The application without a registry key for one scope.
struct NoRegistryKey {
    LPCTSTR lpszSaved;
    NoRegistryKey() : lpszSaved(AfxGetApp()->m_pszRegistryKey) { AfxGetApp()->m_pszRegistryKey = NULL; }
    ~NoRegistryKey() { AfxGetApp()->m_pszRegistryKey = lpszSaved; }
};

}  // namespace ws_without_key

using namespace ws_without_key;

TEST(WorkspaceWithoutRegistryKey, NothingIsWrittenAtTheRootOfTheUsersHive) {
    ASSERT_FALSE(RootKeyExists(L"QelControlBarVersion"));
    ASSERT_FALSE(RootKeyExists(L"WindowPlacement"));
    NoRegistryKey noKey;
    CQelPWorkspace ws;
    EXPECT_TRUE(ws.GetRegSectionPath().IsEmpty());
    ws.PinItem(TRUE, L"C:\\logs\\attack.log", TRUE);

    // Answering TRUE here would report state as saved that was written nowhere.
    EXPECT_FALSE(ws.SaveState()) << "no state was written";
    EXPECT_FALSE(ws.WriteInt(L"InputMode", 1));
    EXPECT_FALSE(ws.StoreWindowPlacement(CRect(10, 20, 410, 320), 0, SW_SHOWNORMAL));
    EXPECT_FALSE(ws.WriteSectionInt(L"QelTestSub", L"Value", 1));
    EXPECT_TRUE(ws.GetRegSectionPath(L"WindowPlacement").IsEmpty());

    EXPECT_FALSE(RootKeyExists(L"QelControlBarVersion"));
    EXPECT_FALSE(RootKeyExists(L"Pinned"));
    EXPECT_FALSE(RootKeyExists(L"WindowPlacement"));
    EXPECT_FALSE(RootKeyExists(L"QelTestSub"));
    EXPECT_FALSE(RootValueExists(L"InputMode"));
    CRect rect;
    int nFlags = 0, nShowCmd = 0;
    EXPECT_FALSE(ws.ReadWindowPlacement(rect, nFlags, nShowCmd));
    EXPECT_TRUE(ws.LoadState());
    EXPECT_EQ(1, ws.GetPinnedItems(TRUE).GetSize()) << "the pinned list is left as it was";
}

TEST(WorkspaceWithoutRegistryKey, TheFrameStillGetsItsMenuBar) {
    NoRegistryKey noKey;
    CQelPWorkspace ws;
    ws.m_bCreateMenuBar = TRUE;
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"menu", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    HMENU hMenu = ::CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenuW(hFile, MF_STRING, 0xE101, L"Open");
    ::AppendMenuW(hMenu, MF_POPUP, (UINT_PTR)hFile, L"File");
    ::SetMenu(pFrame->GetSafeHwnd(), hMenu);
    ASSERT_EQ(nullptr, DYNAMIC_DOWNCAST(CQelPMenuBar, pFrame->GetDlgItem(AFX_IDW_MENUBAR)));

    pFrame->m_Impl.m_nInputMode = 3;
    EXPECT_TRUE(ws.LoadState(NULL, &pFrame->m_Impl));
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPMenuBar, pFrame->GetDlgItem(AFX_IDW_MENUBAR)))
        << "the library menu bar made from the frame's menu";
    EXPECT_EQ(0, pFrame->m_Impl.m_nInputMode) << "the input mode read from nothing: the default";
    pFrame->DestroyWindow();  // deletes itself
}

TEST(WorkspaceWithoutRegistryKey, TheUserImagesAreStillWrittenToTheirFile) {
    ToolbarTestState state;
    ScratchFolder folder(L"wsnokeyimages");
    const std::wstring path = folder.File(L"user.bmp");
    HDC hdc = ::GetDC(NULL);
    HBITMAP hbmp = ::CreateCompatibleBitmap(hdc, 16, 15);
    ::ReleaseDC(NULL, hdc);
    {
        CQelPToolBarImages first;
        first.SetImageSize(CSize(16, 15));
        ASSERT_EQ(0, first.AddImage(hbmp));
        ASSERT_TRUE(first.SaveToFile(path.c_str()));
    }
    {
        CQelPToolBarImages user;
        user.SetImageSize(CSize(16, 15));
        ASSERT_TRUE(user.LoadFromFile(path.c_str()));
        ASSERT_EQ(1, user.GetCount());
        ASSERT_TRUE(CQelPToolBar::SetUserImages(&user));
        EXPECT_EQ(1, user.AddImage(hbmp)) << "an image drawn in the editor";
        NoRegistryKey noKey;
        CQelPWorkspace ws;
        EXPECT_FALSE(ws.SaveState());
        CQelPToolBar::m_pUserImages = NULL;
    }
    ::DeleteObject(hbmp);
    CQelPToolBarImages reloaded;
    reloaded.SetImageSize(CSize(16, 15));
    ASSERT_TRUE(reloaded.LoadFromFile(path.c_str()));
    EXPECT_EQ(2, reloaded.GetCount()) << "the image drawn is in the file";
}

// SetRegistryKey("") keeps an empty key: the state lies below
// "SOFTWARE\<profile>\<section>\" (here a profile inside the test sandbox).
TEST(WorkspaceWithAnEmptyRegistryKey, TheStateGoesBelowTheProfile) {
    RegistrySandbox sandbox(L"wsemptykey");
    CWinApp* app = AfxGetApp();
    LPCTSTR savedKey = app->m_pszRegistryKey, savedProfile = app->m_pszProfileName;
    app->m_pszRegistryKey = L"";
    app->m_pszProfileName = L"VarnholdTests\\wsemptykey";
    {
        CQelPWorkspace ws;
        EXPECT_EQ(CString(L"SOFTWARE\\VarnholdTests\\wsemptykey\\QelWorkspace\\"), ws.GetRegSectionPath());
        EXPECT_TRUE(ws.SaveState());
        EXPECT_TRUE(ws.WriteInt(L"InputMode", 2));
    }
    app->m_pszRegistryKey = savedKey;
    app->m_pszProfileName = savedProfile;

    HKEY hKey = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, ::RegOpenKeyExW(sandbox.key(), L"QelWorkspace\\QelControlBarVersion", 0, KEY_READ, &hKey));
    DWORD major = 0, size = sizeof(major);
    EXPECT_EQ(ERROR_SUCCESS, ::RegQueryValueExW(hKey, L"Major", nullptr, nullptr, (LPBYTE)&major, &size));
    EXPECT_EQ(25u, major);
    ::RegCloseKey(hKey);
    ASSERT_EQ(ERROR_SUCCESS, ::RegOpenKeyExW(sandbox.key(), L"QelWorkspace", 0, KEY_READ, &hKey));
    DWORD mode = 0;
    size = sizeof(mode);
    EXPECT_EQ(ERROR_SUCCESS, ::RegQueryValueExW(hKey, L"InputMode", nullptr, nullptr, (LPBYTE)&mode, &size));
    EXPECT_EQ(2u, mode);
    ::RegCloseKey(hKey);
}
