// The command manager: the image maps and the no-image list as a table of
// steps, and the registry state (value bytes, key path, a load into a manager
// that lists other ids).
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPCommandManager.h"
#include "ToolbarTestState.h"

namespace {

// The bytes of a REG_BINARY value, empty when it is absent.
std::vector<BYTE> ValueBytes(const std::wstring& key, const wchar_t* value) {
    DWORD type = 0, cb = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_REG_BINARY, &type, NULL, &cb) != ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(cb);
    RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_REG_BINARY, &type, bytes.data(), &cb);
    bytes.resize(cb);
    return bytes;
}

TEST(CommandManager, ImageMapsAndNoImageListFollowTheirRules) {
    ToolbarTestState state;
    CQelPCommandManager* m = GetCommandManager();
    ASSERT_NE(nullptr, m);
    struct Step {
        const char* what;
        void (*act)(CQelPCommandManager*);
        UINT id;
        int standard, user;  // expected lookups after the step
        BOOL withoutImage;
    } steps[] = {
        {"id 0 changes nothing", [](CQelPCommandManager* p) { p->SetCommandImage(0, 3); }, 0, -1, -1, FALSE},
        {"id -1 changes nothing", [](CQelPCommandManager* p) { p->SetCommandImage((UINT)-1, 4, TRUE); }, (UINT)-1, -1,
         -1, FALSE},
        {"user 7 recorded", [](CQelPCommandManager* p) { p->SetCommandImage(100, 7, TRUE); }, 100, -1, 7, FALSE},
        {"standard 5 after user 7 adds nothing", [](CQelPCommandManager* p) { p->SetCommandImage(100, 5); }, 100, -1, 7,
         FALSE},
        {"standard recorded", [](CQelPCommandManager* p) { p->SetCommandImage(200, 1); }, 200, 1, -1, FALSE},
        {"the second index wins", [](CQelPCommandManager* p) { p->SetCommandImage(200, 2); }, 200, 2, -1, FALSE},
        {"disabling drops the image and lists the id",
         [](CQelPCommandManager* p) { p->EnableCommandImage(200, FALSE); }, 200, -1, -1, TRUE},
        {"disabling twice", [](CQelPCommandManager* p) { p->EnableCommandImage(200, FALSE); }, 200, -1, -1, TRUE},
        {"enabling with an index", [](CQelPCommandManager* p) { p->EnableCommandImage(200, TRUE, 9); }, 200, 9, -1,
         FALSE},
        {"disabled again", [](CQelPCommandManager* p) { p->EnableCommandImage(200, FALSE); }, 200, -1, -1, TRUE},
        {"enabling with -1 drops list entry and image",
         [](CQelPCommandManager* p) {
             p->SetCommandImage(200, 6);
             p->EnableCommandImage(200, TRUE, -1);
         },
         200, -1, -1, FALSE},
        {"clearing the user image", [](CQelPCommandManager* p) { p->ClearUserImage(100); }, 100, -1, -1, FALSE},
        {"unknown id", [](CQelPCommandManager*) {}, 12345, -1, -1, FALSE},
    };
    for (const Step& s : steps) {
        s.act(m);
        EXPECT_EQ(s.standard, m->GetCommandImage(s.id, FALSE)) << s.what;
        EXPECT_EQ(s.user, m->GetCommandImage(s.id, TRUE)) << s.what;
        EXPECT_EQ(s.withoutImage, m->IsCommandWithoutImage(s.id)) << s.what;
    }
    // Disabling twice listed the id once (and the re-enabling removed it).
    m->EnableCommandImage(300, FALSE);
    m->EnableCommandImage(300, FALSE);
    EXPECT_EQ(1, (int)m->GetCommandsWithoutImages().GetCount());
    // Clearing empties the four stores: images, user images, the list and
    // the menu user images.
    m->SetCommandImage(400, 7);
    m->SetCommandImage(401, 8, TRUE);
    m->GetMenuUserImages().SetAt(402, 9);
    ASSERT_EQ(7, m->GetCommandImage(400, FALSE));
    ASSERT_EQ(8, m->GetCommandImage(401, TRUE));
    m->ClearAll();
    EXPECT_EQ(0, (int)m->GetCommandsWithoutImages().GetCount());
    EXPECT_EQ(-1, m->GetCommandImage(400, FALSE));
    EXPECT_EQ(-1, m->GetCommandImage(401, TRUE));
    EXPECT_EQ(0, (int)m->GetMenuUserImages().GetCount());
}

TEST(CommandManager, StateIsTheNoImageListAndMenuUserImagesInTheToolbarSection) {
    ToolbarTestState state;
    AppRegistryScope registry(L"cmdmgr");
    CQelPCommandManager* m = GetCommandManager();
    for (UINT id : {0x101u, 0x102u, 0x10003u}) m->EnableCommandImage(id, FALSE);
    m->GetMenuUserImages().SetAt(0x55, 4);
    m->SetCommandImage(0x200, 3);  // the image maps are not stored
    ASSERT_TRUE(m->SaveState());

    const std::wstring key = registry.Below(L"QelToolBars\\QelCommandManager");
    std::vector<BYTE> list = ValueBytes(key, L"CommandsWithoutImages");
    const std::vector<BYTE> expected = {0x03, 0x00, 0x01, 0x01, 0, 0, 0x02, 0x01, 0, 0, 0x03, 0x00, 0x01, 0x00};
    EXPECT_EQ(expected, list);
    EXPECT_EQ(std::vector<BYTE>({0x01, 0x00, 0x55, 0, 0, 0, 0x04, 0, 0, 0}), ValueBytes(key, L"MenuUserImages"));

    // The two values are all the key holds: no image map is written.
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &hKey));
    DWORD nValues = 0, nSubKeys = 0;
    RegQueryInfoKeyW(hKey, NULL, NULL, NULL, &nSubKeys, NULL, NULL, &nValues, NULL, NULL, NULL, NULL);
    RegCloseKey(hKey);
    EXPECT_EQ(2u, nValues);
    EXPECT_EQ(0u, nSubKeys);

    // Loading into a manager that lists other ids leaves exactly the stored ones.
    m->ClearAll();
    m->SetCommandImage(0x300, 5);
    m->EnableCommandImage(0x999, FALSE);
    m->EnableCommandImage(0x101, FALSE);
    ASSERT_TRUE(m->LoadState());
    const CList<UINT, UINT>& ids = m->GetCommandsWithoutImages();
    ASSERT_EQ(3, (int)ids.GetCount());
    EXPECT_EQ(0x101u, ids.GetHead());
    EXPECT_EQ(0x10003u, ids.GetTail());
    EXPECT_FALSE(m->IsCommandWithoutImage(0x999));
    int image = 0;
    EXPECT_TRUE(m->GetMenuUserImages().Lookup(0x55, image));
    EXPECT_EQ(4, image);
    // Loading reads no image map: the map in memory stays as it was.
    EXPECT_EQ(5, m->GetCommandImage(0x300));
    EXPECT_EQ(-1, m->GetCommandImage(0x200));
}

TEST(CommandManager, AGivenProfilePathIsUsedVerbatimAndAMissingKeyChangesNothing) {
    ToolbarTestState state;
    AppRegistryScope registry(L"cmdmgrpath");
    CQelPCommandManager* m = GetCommandManager();
    m->EnableCommandImage(0x42, FALSE);
    const std::wstring path = registry.sandbox().path() + L"\\Own\\";
    ASSERT_TRUE(m->SaveState(path.c_str()));
    EXPECT_EQ(6u, ValueBytes(registry.sandbox().path() + L"\\Own\\QelCommandManager", L"CommandsWithoutImages").size());

    m->ClearAll();
    m->EnableCommandImage(0x43, FALSE);
    EXPECT_FALSE(m->LoadState());  // nothing under the application's own section
    EXPECT_TRUE(m->IsCommandWithoutImage(0x43));
    ASSERT_TRUE(m->LoadState(path.c_str()));
    EXPECT_TRUE(m->IsCommandWithoutImage(0x42));
    EXPECT_FALSE(m->IsCommandWithoutImage(0x43));
}

}  // namespace
