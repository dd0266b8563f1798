// The tear-off manager: the id range, usage counts and the encoding of ids in
// menu item texts.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPTearOffManager.h"

namespace {

CString ItemText(HMENU hMenu, int pos) {
    wchar_t buf[128] = {};
    GetMenuStringW(hMenu, pos, buf, 128, MF_BYPOSITION);
    return buf;
}

}  // namespace

TEST(TearOffManager, HandsOutFreeIdsUntilTheRangeIsUsedUp) {
    CQelPTearOffManager mgr;
    EXPECT_EQ(&mgr, g_pTearOffMenuManager);
    EXPECT_EQ(0u, mgr.GetFreeTearOffId()) << "no range yet";
    ASSERT_TRUE(mgr.Initialize(100, 102));
    mgr.AdjustUsage(100, TRUE);
    mgr.AdjustUsage(101, TRUE);
    EXPECT_EQ(102u, mgr.GetFreeTearOffId());
    EXPECT_EQ(0u, mgr.GetFreeTearOffId());
    mgr.AdjustUsage(101, FALSE);
    mgr.AdjustUsage(101, FALSE);
    EXPECT_EQ(0, mgr.GetUseCount(101));
    mgr.AdjustUsage(99, TRUE);  // outside: ignored
    EXPECT_EQ(-1, mgr.GetUseCount(99));
    mgr.ResetUsage();
    EXPECT_EQ(100u, mgr.GetFreeTearOffId());
}

TEST(TearOffManager, EncodesAndDecodesItemTexts) {
    const struct {
        const wchar_t* text;
        UINT id;
        const wchar_t* visible;
    } cases[] = {
        {L"\x01"
         L"105\x01"
         L"Colors",
         105, L"Colors"},
        {L"Colors", 0, L"Colors"},
        {L"", 0, L""},
        {L"\x01"
         L"7",
         7, L"7"},  // only the leading mark: the text after it
    };
    for (const auto& c : cases) {
        CString text = c.text;
        EXPECT_EQ(c.id, CQelPTearOffManager::DecodeMenuItemCommand(text)) << c.text;
        EXPECT_STREQ(c.visible, text);
    }
    CString text = L"Tools";
    CQelPTearOffManager::EncodeMenuItemCommand(42, text);
    EXPECT_STREQ(
        L"\x01"
        L"42\x01"
        L"Tools",
        text);
}

TEST(TearOffManager, SetupMarksTearOffPopupsAndKeepsTheirSubmenus) {
    CQelPTearOffManager mgr;
    mgr.Initialize(200, 201);
    HMENU root = CreatePopupMenu();
    HMENU marked = CreatePopupMenu();
    AppendMenuW(marked, MF_STRING, 1, L"Red");
    HMENU plain = CreatePopupMenu();
    AppendMenuW(plain, MF_STRING, 2, L"Blue");
    HMENU encoded = CreatePopupMenu();
    AppendMenuW(root, MF_POPUP | MF_MENUBARBREAK, (UINT_PTR)marked, L"Colors");
    AppendMenuW(root, MF_POPUP, (UINT_PTR)plain, L"Plain");
    AppendMenuW(root, MF_POPUP | MF_MENUBARBREAK, (UINT_PTR)encoded,
                L"\x01"
                L"201\x01"
                L"Done");
    mgr.AdjustUsage(201, TRUE);

    mgr.SetupTearOffMenus(root);

    EXPECT_STREQ(
        L"\x01"
        L"200\x01"
        L"Colors",
        ItemText(root, 0));
    EXPECT_EQ(marked, GetSubMenu(root, 0)) << "the submenu survives the renaming";
    EXPECT_TRUE(IsMenu(marked));
    EXPECT_TRUE(GetMenuState(root, 0, MF_BYPOSITION) & MF_MENUBARBREAK);
    EXPECT_STREQ(L"Plain", ItemText(root, 1));
    EXPECT_STREQ(
        L"\x01"
        L"201\x01"
        L"Done",
        ItemText(root, 2))
        << "already encoded: untouched";

    mgr.ResetUsage(root);
    EXPECT_EQ(0, mgr.GetUseCount(200));
    EXPECT_EQ(0, mgr.GetUseCount(201));
    DestroyMenu(root);
}
