// A workspace of an application that was given no registry key: its section
// path is empty, also with a sub-section, and the workspace then reads and
// writes nothing. Otherwise its state would go directly below
// HKEY_CURRENT_USER ("QelControlBarVersion", "WindowPlacement", the value
// "InputMode" in the root of the user's hive), where any program's keys of
// those names would be read and overwritten.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPWorkspace.h"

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

    EXPECT_TRUE(ws.SaveState()) << "nothing to save counts as saved";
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
