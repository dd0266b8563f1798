// The toolbar's state: the class-wide options, each bar's key with its
// buttons, name and reference lists, the archive, the merge of a changed
// toolbar resource into a stored bar, and the workspace that loads and saves
// them all.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AppRegistryScope.h"
#include "ArchiveBytes.h"
#include "CCustomizeButton.h"
#include "CQelPCommandManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPPopupMenu.h"
#include "CQelPRegistry.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "CQelPWorkspace.h"
#include "ChildProcess.h"
#include "MessagePump.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

std::vector<int> Ids(const CQelPToolBar& bar) {
    std::vector<int> ids;
    for (int i = 0; i < bar.GetCount(); i++) ids.push_back((int)bar.GetButton(i)->m_nID);
    return ids;
}

CQelPToolbarButton* TextButton(UINT id, LPCTSTR text, int iImage = -1) {
    CQelPToolbarButton* p = new CQelPToolbarButton(id, iImage, text, FALSE, TRUE);
    p->m_bText = TRUE;
    return p;
}

CQelPToolbarButton* Separator() {
    CQelPToolbarButton* p = new CQelPToolbarButton;
    p->m_nStyle = TBBS_SEPARATOR;
    return p;
}

CObList* ItemList(const std::vector<UINT>& ids, CObList& lst) {
    for (UINT id : ids) {
        CQelPToolbarButton* p = new CQelPToolbarButton;
        p->m_nID = id;
        if (id == 0) p->m_nStyle = TBBS_SEPARATOR;
        lst.AddTail(p);
    }
    return &lst;
}

// A bar with control id 7 in a visible host.
struct StateBar {
    TestWindow host{0, true};
    CQelPToolBar bar;
    explicit StateBar(UINT nID = 7) {
        EXPECT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, nID));
        bar.MoveWindow(0, 0, 400, 30);
    }
};

std::vector<std::wstring> ValueNames(const std::wstring& key) {
    std::vector<std::wstring> names;
    HKEY h = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return names;
    for (DWORD i = 0;; i++) {
        wchar_t name[256];
        DWORD cch = 256;
        if (RegEnumValueW(h, i, name, &cch, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.push_back(name);
    }
    RegCloseKey(h);
    return names;
}

// The value's registry type, 0 when the value is missing.
DWORD ValueType(const std::wstring& key, const wchar_t* value) {
    HKEY h = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return 0;
    DWORD type = 0;
    const LONG result = RegQueryValueExW(h, value, nullptr, &type, nullptr, nullptr);
    RegCloseKey(h);
    return result == ERROR_SUCCESS ? type : 0;
}

bool KeyExists(const std::wstring& path) {
    HKEY h = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    RegCloseKey(h);
    return true;
}

// The options that the class-wide state stores, put back afterwards.
struct OptionsScope {
    ToolbarTestState state;
    ~OptionsScope() {
        CQelPPopupMenu::m_nAnimationType = 999;
        QelRecentlyUsedMenus = QelShowAllMenusAfterDelay = QelMenuShadows = TRUE;
        CQelPVisualManager::GetInstance()->SetLook2000(FALSE);
    }
};

}  // namespace

TEST(ToolBarState, ABarRoundTripsItsStorableButtonsLabelsAndNameButNotTheChevron) {
    ToolbarTestState state;
    AppRegistryScope registry(L"tbstate");
    {
        StateBar a;
        a.bar.InsertButton(TextButton(101, _T("One"), 2));
        a.bar.InsertButton(Separator());
        CQelPToolbarButton* pChecked = TextButton(102, _T("Two"));
        pChecked->m_nStyle |= TBBS_CHECKED | TBBS_PRESSED;
        a.bar.InsertButton(pChecked);
        a.bar.InsertButton(TextButton(103, _T("Three\tCtrl+T"), 5));
        a.bar.EnableCustomizeButton(TRUE, 900, _T("Customize"));
        a.bar.EnableTextLabels(TRUE);
        a.bar.SetWindowText(_T("Standard"));
        ASSERT_TRUE(a.bar.SaveState());
    }
    const std::wstring key = registry.Below(L"QelToolBars\\QelToolBar-7");
    EXPECT_EQ(REG_SZ, ValueType(key, L"Name"));
    EXPECT_EQ(REG_BINARY, ValueType(key, L"Buttons"));
    // The reset items exist only after a reset; the original items only with
    // the workspace's resource tracking.
    EXPECT_EQ(0u, ValueType(key, L"OrigResetItems"));
    EXPECT_EQ(0u, ValueType(key, L"OriginalItems"));

    StateBar b;
    b.bar.InsertButton(TextButton(500, _T("Other")));
    b.bar.EnableCustomizeButton(TRUE, 901, _T("Mine"));
    ASSERT_TRUE(b.bar.LoadState());
    // The chevron is the loading bar's own, again at the end.
    ASSERT_EQ(5, b.bar.GetCount());
    std::vector<int> ids = Ids(b.bar);
    ids.pop_back();
    EXPECT_EQ(std::vector<int>({101, 0, 102, 103}), ids);
    ASSERT_NE(nullptr, b.bar.GetCustomizeButton());
    EXPECT_EQ(b.bar.GetButton(4), (CQelPToolbarButton*)b.bar.GetCustomizeButton());
    EXPECT_EQ(901, b.bar.GetCustomizeButton()->m_iCustomizeCmdId);
    EXPECT_EQ(CString(_T("Three\tCtrl+T")), b.bar.GetButtonText(3));
    EXPECT_EQ(2, b.bar.GetButton(0)->GetImage());
    EXPECT_EQ(5, b.bar.GetButton(3)->GetImage());
    EXPECT_EQ(0u, b.bar.GetButtonStyle(2) & (TBBS_CHECKED | TBBS_PRESSED));
    EXPECT_TRUE(b.bar.AreTextLabels());
    CString strName;
    b.bar.GetWindowText(strName);
    EXPECT_EQ(CString(_T("Standard")), strName);

    // The same bar id with a second id names another key.
    StateBar c;
    c.bar.InsertButton(TextButton(600, _T("Kept")));
    EXPECT_FALSE(c.bar.LoadState(NULL, -1, 5));
    EXPECT_EQ(std::vector<int>({600}), Ids(c.bar));
    // An explicit index names the bar's key as well.
    c.bar.LoadState(NULL, 7);
    EXPECT_EQ(std::vector<int>({101, 0, 102, 103}), Ids(c.bar));

    EXPECT_TRUE(c.bar.DeleteStateKey(NULL, 7));
    EXPECT_FALSE(KeyExists(key));
    c.bar.RemoveAllButtons();
    EXPECT_FALSE(c.bar.LoadState(NULL, 7));
    EXPECT_EQ(0, c.bar.GetCount());

    // Without a registry path for the application nothing is written.
    {
        CWinApp* app = AfxGetApp();
        LPCTSTR savedKey = app->m_pszRegistryKey;
        app->m_pszRegistryKey = NULL;
        EXPECT_FALSE(c.bar.SaveState());
        app->m_pszRegistryKey = savedKey;
    }
}

TEST(ToolBarState, ASecondIdIsWrittenInHexAfterTheBarId) {
    ToolbarTestState state;
    AppRegistryScope registry(L"tbstatehex");
    StateBar a(12);
    a.bar.InsertButton(TextButton(101, _T("One")));
    ASSERT_TRUE(a.bar.SaveState(NULL, -1, 0x2A));
    EXPECT_TRUE(KeyExists(registry.Below(L"QelToolBars\\QelToolBar-122a")));
    EXPECT_FALSE(KeyExists(registry.Below(L"QelToolBars\\QelToolBar-12")));
}

// The load answers FALSE although the control bar's own state loads: taking
// the control bar's answer alone would report the lost button arrangement as
// loaded.
TEST(ToolBarState, ADamagedButtonsValueKeepsTheButtonsReadBeforeTheDamageAndAnswersFalse) {
    ToolbarTestState state;
    AppRegistryScope registry(L"tbcorrupt");
    {
        StateBar a;
        for (UINT id : {101, 102, 103}) a.bar.InsertButton(TextButton(id, _T("x")));
        ASSERT_TRUE(a.bar.SaveState());
    }
    const std::wstring key = registry.Below(L"QelToolBars\\QelToolBar-7");
    std::vector<BYTE> bytes(4096);
    DWORD size = (DWORD)bytes.size();
    ASSERT_EQ(ERROR_SUCCESS, RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"Buttons", RRF_RT_REG_BINARY, nullptr,
                                          bytes.data(), &size));
    // Cut inside the second button, then a byte stream that names no class.
    for (DWORD cut : {size / 2, (DWORD)10}) {
        SCOPED_TRACE(cut);
        std::vector<BYTE> broken(bytes.begin(), bytes.begin() + cut);
        if (cut == 10) broken.insert(broken.end(), {0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'B', 'o', 'g', 'u', 's'});
        ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Buttons", REG_BINARY, broken.data(),
                                                 (DWORD)broken.size()));
        StateBar b;
        b.bar.InsertButton(TextButton(500, _T("Before")));
        b.bar.InsertButton(TextButton(501, _T("Load")));
        b.bar.EnableCustomizeButton(TRUE, 0x9AFF, _T("Chevron"), FALSE);
        EXPECT_FALSE(b.bar.LoadState());
        // The buttons read whole before the damage, and the chevron last.
        ASSERT_NE(nullptr, b.bar.GetCustomizeButton());
        EXPECT_EQ(b.bar.GetCustomizeButton(), b.bar.GetButton(b.bar.GetCount() - 1));
        std::vector<int> ids = Ids(b.bar);
        ids.pop_back();
        EXPECT_EQ(cut == 10 ? std::vector<int>({}) : std::vector<int>({101}), ids);
    }
}

TEST(ToolBarState, ALockedBarKeepsOnlyItsControlBarPartInTheArchive) {
    ToolbarTestState state;
    StateBar a;
    a.bar.InsertButton(TextButton(101, _T("One")));
    const std::vector<BYTE> full = StoreBytes([&](CArchive& ar) { a.bar.Serialize(ar); });
    a.bar.m_bLocked = TRUE;
    const std::vector<BYTE> locked = StoreBytes([&](CArchive& ar) { a.bar.Serialize(ar); });
    // The control bar's part: its alignment and visibility.
    EXPECT_EQ(8u, locked.size());
    EXPECT_TRUE(std::equal(locked.begin(), locked.end(), full.begin()));

    StateBar b;
    b.bar.m_bLocked = TRUE;
    b.bar.InsertButton(TextButton(600, _T("Own")));
    LoadBytes(full, [&](CArchive& ar) { b.bar.Serialize(ar); });
    EXPECT_EQ(std::vector<int>({600}), Ids(b.bar));
}

TEST(ToolBarState, AStoredNullButtonBringsBackTheBarOfItsResource) {
    ToolbarTestState state;
    StateBar a;
    ASSERT_TRUE(a.bar.LoadToolBar(30100));
    a.bar.RemoveButton(0);
    a.bar.InsertButton(TextButton(700, _T("Custom")));
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) {
        a.bar.CQelPBaseToolBar::Serialize(ar);
        CObList lst;
        lst.AddTail(new CQelPToolbarButton(30201, 0));
        lst.AddTail((CObject*)NULL);
        lst.Serialize(ar);
        delete lst.GetHead();
    });
    LoadBytes(bytes, [&](CArchive& ar) { a.bar.Serialize(ar); });
    EXPECT_EQ(std::vector<int>({30201, 30202, 0, 30203}), Ids(a.bar));
}

TEST(ToolBarState, TheMRUWidthIsReadOnlyFromDataVersion0x60200On) {
    ToolbarTestState state;
    CQelPWorkspace ws;
    struct Case {
        int major, minor;
        int expected;
    } const cases[] = {{6, 1, 40}, {6, 2, 260}, {25, 10, 260}};
    for (const Case& c : cases) {
        ws.m_nMajorVersion = c.major;
        ws.m_nMinorVersion = c.minor;
        StateBar a;
        a.bar.InsertButton(TextButton(101, _T("One")));
        a.bar.SetMRUWidth(260);
        const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.bar.Serialize(ar); });
        StateBar b;
        b.bar.SetMRUWidth(40);
        LoadBytes(bytes, [&](CArchive& ar) { b.bar.Serialize(ar); });
        EXPECT_EQ(std::vector<int>({101}), Ids(b.bar)) << c.major << "/" << c.minor;
        EXPECT_EQ(c.expected, b.bar.GetMRUWidth()) << c.major << "/" << c.minor;
    }
}

TEST(ToolBarState, NonPermittedCommandsDoNotComeBackFromTheArchive) {
    ToolbarTestState state;
    StateBar a;
    for (UINT id : {101, 102, 103}) a.bar.InsertButton(TextButton(id, _T("x")));
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.bar.Serialize(ar); });
    CList<UINT, UINT> forbidden;
    forbidden.AddTail(102);
    CQelPToolBar::SetNonPermittedCommands(forbidden);
    StateBar b;
    LoadBytes(bytes, [&](CArchive& ar) { b.bar.Serialize(ar); });
    EXPECT_EQ(std::vector<int>({101, 103}), Ids(b.bar));
}

TEST(ToolBarState, ResetItemsGoInAtAnIndexAndComeBackFromTheRegistry) {
    ToolbarTestState state;
    AppRegistryScope registry(L"tbreset");
    StateBar a;
    CQelPToolbarButton one(101, -1, _T("One")), two(102, -1, _T("Two")), three(103, -1, _T("Three"));
    const struct {
        const CQelPToolbarButton* button;
        int index, expected;
    } cases[] = {{&one, -1, 0}, {&two, 0, 0}, {&three, 2, 2}, {&three, 4, -1}, {&three, -2, -1}};
    for (const auto& c : cases) EXPECT_EQ(c.expected, a.bar.AddResetItem(c.button, c.index)) << c.index;
    auto resetIds = [](const CQelPToolBar& bar) {
        std::vector<int> ids;
        for (POSITION pos = bar.GetResetButtons().GetHeadPosition(); pos != NULL;)
            ids.push_back((int)((CQelPToolbarButton*)bar.GetResetButtons().GetNext(pos))->m_nID);
        return ids;
    };
    EXPECT_EQ(std::vector<int>({102, 101, 103}), resetIds(a.bar));
    EXPECT_TRUE(a.bar.RemoveResetItem(101));
    EXPECT_FALSE(a.bar.RemoveResetItem(101));
    a.bar.InsertButton(TextButton(101, _T("One")));
    ASSERT_TRUE(a.bar.SaveState());
    EXPECT_EQ(REG_BINARY, ValueType(registry.Below(L"QelToolBars\\QelToolBar-7"), L"OrigResetItems"));

    StateBar b;
    b.bar.AddResetItem(&one);
    ASSERT_TRUE(b.bar.LoadState());
    EXPECT_EQ(std::vector<int>({102, 103}), resetIds(b.bar));
}

TEST(ToolBarState, AChangedResourceIsMergedIntoTheStoredBar) {
    ToolbarTestState state;
    AppRegistryScope registry(L"tbmerge");
    CQelPWorkspace ws(TRUE);
    {
        // The program that stored the state had 30201, 30209, a separator and
        // 30203 in its resource; the user moved 30203 to the front.
        StateBar a;
        ASSERT_TRUE(a.bar.LoadToolBar(30100));
        a.bar.RemoveAllButtons();
        for (UINT id : {30203, 30201, 30209}) a.bar.InsertButton(TextButton(id, _T("x")));
        CObList old;
        a.bar.SetOriginalItems(*ItemList({30201, 30209, 0, 30203}, old));
        ASSERT_TRUE(a.bar.SaveState());
        EXPECT_EQ(REG_BINARY, ValueType(registry.Below(L"QelToolBars\\QelToolBar-7"), L"OriginalItems"));
    }
    // The new resource lost 30209 and gained 30202 in second place.
    StateBar b;
    ASSERT_TRUE(b.bar.LoadToolBar(30100));
    ASSERT_TRUE(b.bar.LoadState());
    EXPECT_EQ(std::vector<int>({30203, 30202, 30201}), Ids(b.bar));
    EXPECT_TRUE(b.bar.IsResourceChanged());
    EXPECT_EQ(CQelPToolBar::GetDefaultImage(30202), b.bar.GetButton(1)->GetImage());

    // Stored again with the current resource, nothing is merged.
    ASSERT_TRUE(b.bar.SaveState());
    StateBar c;
    ASSERT_TRUE(c.bar.LoadToolBar(30100));
    ASSERT_TRUE(c.bar.LoadState());
    EXPECT_EQ(std::vector<int>({30203, 30202, 30201}), Ids(c.bar));
    EXPECT_FALSE(c.bar.IsResourceChanged());
}

TEST(ToolBarState, TheMergeComparesCommandsAndSeparatorsMatchAnySeparator) {
    ToolbarTestState state;
    const struct {
        std::vector<UINT> saved, current, buttons;
        std::vector<int> expected;
        bool changed;
    } cases[] = {
        {{1, 0, 2}, {1, 0, 2}, {2, 1}, {2, 1}, false},
        {{1, 2}, {2, 1}, {1, 2}, {1, 2}, true},              // same commands, other order
        {{1, 0, 2}, {1, 2, 0}, {1, 0, 2}, {1, 0, 2}, true},  // the separator moved
        {{1, 2}, {1, 0, 2}, {1, 2}, {1, 0, 2}, true},        // a new separator
        {{1, 2, 3}, {1, 3}, {3, 2, 1}, {3, 1}, true},        // 2 left the resource
        {{1}, {1, 4, 5}, {1}, {1, 4, 5}, true},              // added beyond the bar's end
    };
    for (const auto& c : cases) {
        StateBar a;
        for (UINT id : c.buttons) a.bar.InsertButton(id == 0 ? Separator() : TextButton(id, _T("x")));
        CObList current, saved;
        a.bar.SetOriginalItems(*ItemList(c.current, current));
        ItemList(c.saved, saved);
        a.bar.MergeOriginalItems(saved);
        EXPECT_EQ(c.expected, Ids(a.bar));
        EXPECT_EQ(c.changed, a.bar.IsResourceChanged() != FALSE);
        while (!saved.IsEmpty()) delete saved.RemoveHead();
    }
}

TEST(ToolBarState, GlobalOptionsAreNineValuesInOrderAndComeBack) {
    OptionsScope options;
    AppRegistryScope registry(L"tbglobal");
    CQelPToolBar::ShowTooltips = FALSE;
    CQelPToolBar::ShowShortcutKeys = TRUE;
    CQelPToolBar::LargeIcons = TRUE;
    CQelPPopupMenu::m_nAnimationType = 3;
    QelRecentlyUsedMenus = FALSE;
    QelMenuShadows = FALSE;
    QelShowAllMenusAfterDelay = FALSE;
    CQelPVisualManager::GetInstance()->SetLook2000(TRUE);
    CQelPToolBar::CountCommandUse(100);
    CQelPToolBar::CountCommandUse(100);
    ASSERT_TRUE(CQelPToolBar::SaveGlobalOptions());
    const std::wstring key = registry.Below(L"QelToolBars\\QelToolbarParameters");
    std::vector<std::wstring> names = ValueNames(key);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(
        std::vector<std::wstring>({L"CommandsUsage", L"LargeIcons", L"Look2000", L"MenuAnimation", L"MenuShadows",
                                   L"RecentlyUsedMenus", L"ShortcutKeys", L"ShowAllMenusAfterDelay", L"Tooltips"}),
        names);
    EXPECT_EQ(REG_DWORD, ValueType(key, L"Look2000"));
    EXPECT_EQ(REG_BINARY, ValueType(key, L"CommandsUsage"));

    ToolbarTestState::Reset();
    CQelPPopupMenu::m_nAnimationType = 999;
    QelRecentlyUsedMenus = QelMenuShadows = QelShowAllMenusAfterDelay = TRUE;
    CQelPVisualManager::GetInstance()->SetLook2000(FALSE);
    ASSERT_TRUE(CQelPToolBar::LoadGlobalOptions());
    EXPECT_FALSE(CQelPToolBar::ShowTooltips);
    EXPECT_TRUE(CQelPToolBar::LargeIcons);
    EXPECT_EQ(3, CQelPPopupMenu::m_nAnimationType);
    EXPECT_FALSE(QelRecentlyUsedMenus);
    EXPECT_FALSE(QelMenuShadows);
    EXPECT_FALSE(QelShowAllMenusAfterDelay);
    EXPECT_TRUE(CQelPVisualManager::GetInstance()->IsLook2000());
    EXPECT_EQ(2, CQelPToolBar::GetCommandUseCount(100));

    // "LargeIcons" alone.
    CQelPToolBar::LargeIcons = FALSE;
    EXPECT_TRUE(CQelPToolBar::LoadLargeIconsOption());
    EXPECT_TRUE(CQelPToolBar::LargeIcons);
}

TEST(ToolBarState, AMissingOptionValueKeepsItAndEveryOptionAfterItButTheAnimationAndLook2000) {
    OptionsScope options;
    AppRegistryScope registry(L"tbpartial");
    const std::wstring key = registry.Below(L"QelToolBars\\QelToolbarParameters");
    ASSERT_TRUE(CQelPToolBar::SaveGlobalOptions());
    // Without "LargeIcons": Tooltips and ShortcutKeys are read, the rest
    // kept, but the animation type and the look-2000 flag become 0.
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"LargeIcons"));
    DWORD zero = 0, two = 2;
    RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"ShortcutKeys", REG_DWORD, &zero, sizeof(zero));
    RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"MenuAnimation", REG_DWORD, &two, sizeof(two));
    CQelPPopupMenu::m_nAnimationType = 3;
    CQelPVisualManager::GetInstance()->SetLook2000(TRUE);
    QelMenuShadows = FALSE;
    EXPECT_FALSE(CQelPToolBar::LoadGlobalOptions());
    EXPECT_FALSE(CQelPToolBar::ShowShortcutKeys);
    EXPECT_EQ(0, CQelPPopupMenu::m_nAnimationType) << "not read: the stored 2 stays out, the 3 goes";
    EXPECT_FALSE(CQelPVisualManager::GetInstance()->IsLook2000());
    EXPECT_FALSE(QelMenuShadows);
    EXPECT_FALSE(CQelPToolBar::LoadLargeIconsOption());

    // Without "Tooltips" every option variable stays; the animation type and
    // the look-2000 flag become 0 all the same.
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Tooltips"));
    CQelPToolBar::ShowTooltips = FALSE;
    CQelPToolBar::ShowShortcutKeys = TRUE;
    CQelPPopupMenu::m_nAnimationType = 3;
    CQelPVisualManager::GetInstance()->SetLook2000(TRUE);
    EXPECT_FALSE(CQelPToolBar::LoadGlobalOptions());
    EXPECT_FALSE(CQelPToolBar::ShowTooltips);
    EXPECT_TRUE(CQelPToolBar::ShowShortcutKeys);
    EXPECT_FALSE(QelMenuShadows);
    EXPECT_EQ(0, CQelPPopupMenu::m_nAnimationType);
    EXPECT_FALSE(CQelPVisualManager::GetInstance()->IsLook2000());

    // Without the key nothing changes at all.
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str()));
    CQelPPopupMenu::m_nAnimationType = 3;
    CQelPVisualManager::GetInstance()->SetLook2000(TRUE);
    EXPECT_FALSE(CQelPToolBar::LoadGlobalOptions());
    EXPECT_EQ(3, CQelPPopupMenu::m_nAnimationType);
    EXPECT_TRUE(CQelPVisualManager::GetInstance()->IsLook2000());
}

// The workspace: the options, the command manager and every live bar of the
// frame go out and come back.
TEST(ToolBarState, TheWorkspaceSavesAndLoadsOptionsCommandImagesAndBars) {
    OptionsScope options;
    AppRegistryScope registry(L"tbworkspace");
    TestWindow host(0, true);
    CQelPFrameImpl impl(host.Wnd());
    {
        CQelPWorkspace ws;
        StateBar a;
        for (UINT id : {101, 102}) a.bar.InsertButton(TextButton(id, _T("x")));
        CQelPToolBar::ShowShortcutKeys = FALSE;
        GetCommandManager()->EnableCommandImage(101, FALSE);
        ASSERT_TRUE(ws.SaveState(NULL, &impl));
    }
    const std::wstring section = registry.Below(L"QelWorkspace");
    EXPECT_TRUE(KeyExists(section + L"\\QelToolBar-7"));
    EXPECT_TRUE(KeyExists(section + L"\\QelToolbarParameters"));

    ToolbarTestState::Reset();
    CQelPWorkspace ws;
    StateBar b;
    ASSERT_TRUE(ws.LoadState(NULL, &impl));
    EXPECT_FALSE(CQelPToolBar::ShowShortcutKeys);
    EXPECT_TRUE(GetCommandManager()->IsCommandWithoutImage(101));
    EXPECT_EQ(std::vector<int>({101, 102}), Ids(b.bar));

    // Without a frame the bars keep what they have.
    StateBar c;
    c.bar.InsertButton(TextButton(300, _T("x")));
    ASSERT_TRUE(ws.LoadState());
    EXPECT_EQ(std::vector<int>({300}), Ids(c.bar));
}

TEST(ToolBarState, WithSmartUpdateAChangedResourceGivesTheBarsTheirDefaultImages) {
    ToolbarTestState state;
    AppRegistryScope registry(L"tbsmart");
    TestWindow host(0, true);
    CQelPFrameImpl impl(host.Wnd());
    CQelPWorkspace ws(TRUE);
    {
        StateBar a;
        ASSERT_TRUE(a.bar.LoadToolBar(30100));
        a.bar.GetButton(0)->SetImage(2);
        CObList old;
        a.bar.SetOriginalItems(*ItemList({30201, 30202, 0, 30203, 30209}, old));
        ASSERT_TRUE(ws.SaveState(NULL, &impl));
    }
    StateBar b;
    ASSERT_TRUE(b.bar.LoadToolBar(30100));
    ASSERT_TRUE(ws.LoadState(NULL, &impl));
    EXPECT_TRUE(b.bar.IsResourceChanged());
    EXPECT_EQ(CQelPToolBar::GetDefaultImage(30201), b.bar.GetButton(0)->GetImage());
    EXPECT_TRUE(CQelPToolbarButton::m_bUpdateImages);

    // Unchanged resources keep the stored images.
    b.bar.GetButton(0)->SetImage(2);
    ASSERT_TRUE(ws.SaveState(NULL, &impl));
    b.bar.GetButton(0)->SetImage(5);
    ASSERT_TRUE(ws.LoadState(NULL, &impl));
    EXPECT_FALSE(b.bar.IsResourceChanged());
    EXPECT_EQ(2, b.bar.GetButton(0)->GetImage());
}

TEST(ToolBarState, SavingTheWorkspaceWritesTheUserImagesToTheirFile) {
    ToolbarTestState state;
    AppRegistryScope registry(L"tbuserimages");
    wchar_t dir[MAX_PATH], path[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    GetTempFileNameW(dir, L"qus", 0, path);
    const std::wstring fixture = SourcePath(L"tests\\qel\\toolbars\\fixtures\\images30100.bmp");
    ASSERT_TRUE(CopyFileW(fixture.c_str(), path, FALSE));
    {
        CQelPToolBarImages user;
        user.SetImageSize(CSize(16, 15));
        ASSERT_TRUE(user.LoadFromFile(path));
        ASSERT_EQ(3, user.GetCount());
        ASSERT_TRUE(CQelPToolBar::SetUserImages(&user));
        HDC hdc = GetDC(NULL);
        HBITMAP hbmp = CreateCompatibleBitmap(hdc, 16, 15);
        ReleaseDC(NULL, hdc);
        EXPECT_EQ(3, user.AddImage(hbmp));
        DeleteObject(hbmp);
        CQelPWorkspace ws;
        ASSERT_TRUE(ws.SaveState());
        CQelPToolBar::m_pUserImages = NULL;
    }
    CQelPToolBarImages reloaded;
    reloaded.SetImageSize(CSize(16, 15));
    ASSERT_TRUE(reloaded.LoadFromFile(path));
    EXPECT_EQ(4, reloaded.GetCount());
    DeleteFileW(path);
}
