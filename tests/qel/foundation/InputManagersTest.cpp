// The mouse, context-menu, keyboard and shell managers: registry formats,
// accelerator tables, the tracking loop of context menus and the folder
// browser's callback.
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPContextMenuManager.h"
#include "CQelPDialog.h"
#include "CQelPKeyboardManager.h"
#include "CQelPMenuHash.h"
#include "CQelPMouseManager.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRegistry.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPShellManager.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPWorkspace.h"
#include "FakeKeyNames.h"
#include "MessagePump.h"

namespace {

std::vector<BYTE> ReadRaw(const std::wstring& key, const wchar_t* value) {
    HKEY h = nullptr;
    std::vector<BYTE> bytes;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return bytes;
    DWORD size = 0, type = 0;
    if (RegQueryValueExW(h, value, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        bytes.resize(size);
        RegQueryValueExW(h, value, nullptr, &type, bytes.data(), &size);
    }
    RegCloseKey(h);
    return bytes;
}

void WriteRaw(const std::wstring& key, const wchar_t* value, const std::vector<BYTE>& bytes) {
    HKEY h = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr);
    RegSetValueExW(h, value, 0, REG_BINARY, bytes.data(), (DWORD)bytes.size());
    RegCloseKey(h);
}

// A plain top-level window to own menus and accelerator tables.
struct TestFrame {
    CWnd wnd;
    TestFrame() {
        wnd.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, 40, 40, 300, 200, NULL, NULL);
    }
    ~TestFrame() {
        HACCEL h = CQelPKeyboardManager::GetFrameAccelerators(&wnd);
        CQelPKeyboardManager::SetFrameAccelerators(&wnd, NULL);
        if (h) DestroyAcceleratorTable(h);
        wnd.DestroyWindow();
    }
};

HACCEL MakeTable(std::vector<ACCEL> entries) { return CreateAcceleratorTableW(entries.data(), (int)entries.size()); }

}  // namespace

// ---- Mouse manager --------------------------------------------------------

TEST(MouseManager, DoubleClickMapRoundTripsThroughTheRegistryValue) {
    AppRegistryScope scope(L"mouse");
    CQelPMouseManager mgr;
    EXPECT_EQ(&mgr, g_pMouseManager);
    ASSERT_TRUE(mgr.AddView(5, L"Editor", 300));
    EXPECT_FALSE(mgr.AddView(6, L"Editor")) << "a name names one view";
    mgr.SetCommandForDblClick(5, 1001);
    EXPECT_EQ(5, mgr.GetViewIdByName(L"Editor"));
    EXPECT_EQ(-1, mgr.GetViewIdByName(L"Nothing"));
    EXPECT_EQ(300u, mgr.GetViewIconId(5));
    ASSERT_TRUE(mgr.SaveState(NULL));

    // An archive of a 32-bit count and (view id, command) pairs.
    std::vector<BYTE> raw = ReadRaw(scope.Below(L"QelMouseManager"), L"Mouse");
    const BYTE expected[] = {1, 0, 0, 0, 5, 0, 0, 0, 0xE9, 3, 0, 0};
    ASSERT_EQ(sizeof(expected), raw.size());
    EXPECT_EQ(0, memcmp(expected, raw.data(), raw.size()));

    mgr.SetCommandForDblClick(5, 0);
    EXPECT_EQ(0u, mgr.GetViewDblClickCommand(5)) << "command 0 removes the view";
    ASSERT_TRUE(mgr.LoadState(NULL));
    EXPECT_EQ(1001u, mgr.GetViewDblClickCommand(5));
}

TEST(MouseManager, LoadingACountOfZeroEmptiesTheMapAndMissingValuesFail) {
    AppRegistryScope scope(L"mouse0");
    CQelPMouseManager mgr;
    mgr.SetCommandForDblClick(3, 77);
    EXPECT_FALSE(mgr.LoadState(NULL)) << "no key yet";
    EXPECT_EQ(77u, mgr.GetViewDblClickCommand(3));
    WriteRaw(scope.Below(L"QelMouseManager"), L"Mouse", {0, 0, 0, 0});
    EXPECT_TRUE(mgr.LoadState(NULL));
    EXPECT_EQ(0u, mgr.GetViewDblClickCommand(3));
    WriteRaw(scope.Below(L"QelMouseManager"), L"Mouse", {9, 0, 0, 0, 1, 0});  // truncated
    EXPECT_FALSE(mgr.LoadState(NULL));
}

// ---- Keyboard manager -----------------------------------------------------

TEST(KeyboardManager, StoredTableOfEighteenBytesGivesThreeEntriesAndFiltersCommands) {
    AppRegistryScope scope(L"keys");
    CString path = BuildRegistryPath(L"Keys");
    // Ctrl+S -> 100, F2 -> 200 (not permitted on toolbars), Ctrl+P -> 300 (hidden on the ribbon).
    WriteRaw(scope.Below(L"Keys\\QelKeyboard-0"), L"Accelerators",
             {FVIRTKEY | FCONTROL, 0, 'S', 0, 100, 0, FVIRTKEY, 0, VK_F2, 0, 200, 0, FVIRTKEY | FCONTROL, 0, 'P', 0,
              0x2C, 1});
    CList<UINT, UINT> forbidden;
    forbidden.AddTail(200);
    CQelPToolBar::SetNonPermittedCommands(forbidden);
    CQelPRibbonBar ribbon;
    CQelPRibbonButton* pPrint = new CQelPRibbonButton;  // the element base is abstract
    pPrint->SetID(300);
    pPrint->SetVisibilityMask(0x2);
    ribbon.AddCategory(L"Home")->AddPanel(L"Print")->Add(pPrint);
    ribbon.SetVisibilityMask(0x1);

    HACCEL h = NULL;
    ASSERT_TRUE(CQelPKeyboardManager::LoadAcceleratorState(path, 0, h, &ribbon));
    ACCEL got[4] = {};
    ASSERT_EQ(3, CopyAcceleratorTableW(h, got, 4));
    EXPECT_EQ(100, got[0].cmd);
    EXPECT_EQ(0, got[1].cmd) << "kept with command 0";
    EXPECT_EQ(VK_F2, got[1].key);
    EXPECT_EQ(0, got[2].cmd);
    DestroyAcceleratorTable(h);
    CList<UINT, UINT> none;
    CQelPToolBar::SetNonPermittedCommands(none);

    HACCEL missing = NULL;
    EXPECT_FALSE(CQelPKeyboardManager::LoadAcceleratorState(BuildRegistryPath(L"Other"), 0, missing));
    EXPECT_EQ(nullptr, missing);
}

// A store that notes the access of every key it opens.
class CAccessNotingStore : public CQelPRegistry {
    DECLARE_DYNCREATE(CAccessNotingStore)

public:
    BOOL Open(LPCTSTR lpszPath) override {
        s_readOnly.push_back(IsReadOnly());
        return CQelPRegistry::Open(lpszPath);
    }
    static std::vector<BOOL> s_readOnly;
};
std::vector<BOOL> CAccessNotingStore::s_readOnly;
IMPLEMENT_DYNCREATE(CAccessNotingStore, CQelPRegistry)

TEST(KeyboardManager, StoredTablesAreOpenedReadWrite) {
    AppRegistryScope scope(L"keysaccess");
    CString path = BuildRegistryPath(L"Keys");
    WriteRaw(scope.Below(L"Keys\\QelKeyboard-0"), L"Accelerators", {FVIRTKEY | FCONTROL, 0, 'S', 0, 100, 0});
    CRuntimeClass* pSaved = CQelPRegistryHolder::GetRuntimeClass();
    CQelPRegistryHolder::SetRuntimeClass(RUNTIME_CLASS(CAccessNotingStore));
    CAccessNotingStore::s_readOnly.clear();
    HACCEL h = NULL;
    const BOOL bLoaded = CQelPKeyboardManager::LoadAcceleratorState(path, 0, h);
    CQelPRegistryHolder::SetRuntimeClass(pSaved);
    ASSERT_TRUE(bLoaded);
    DestroyAcceleratorTable(h);
    EXPECT_EQ(std::vector<BOOL>{FALSE}, CAccessNotingStore::s_readOnly);
}

TEST(KeyboardManager, SavesSixByteEntriesAndRefusesAnEmptyTable) {
    AppRegistryScope scope(L"keysave");
    CString path = BuildRegistryPath(L"Keys");
    HACCEL h = MakeTable({{FVIRTKEY | FCONTROL, 'S', 100}, {FVIRTKEY, VK_F2, 200}});
    ASSERT_TRUE(CQelPKeyboardManager::SaveAcceleratorState(path, 7, h));
    std::vector<BYTE> raw = ReadRaw(scope.Below(L"Keys\\QelKeyboard-7"), L"Accelerators");
    const BYTE expected[] = {FVIRTKEY | FCONTROL, 0, 'S', 0, 100, 0, FVIRTKEY | 0x80, 0, VK_F2, 0, 200, 0};
    ASSERT_EQ(sizeof(expected), raw.size());
    // The system marks the last entry of a table in its flags byte (0x80).
    EXPECT_EQ(expected[0], raw[0]);
    EXPECT_EQ(0, memcmp(expected + 2, raw.data() + 2, 4));
    EXPECT_EQ(FVIRTKEY, raw[6] & 0x7F);
    EXPECT_EQ(0, memcmp(expected + 8, raw.data() + 8, 4));
    DestroyAcceleratorTable(h);
    EXPECT_FALSE(CQelPKeyboardManager::SaveAcceleratorState(path, 8, NULL));
    EXPECT_TRUE(ReadRaw(scope.Below(L"Keys\\QelKeyboard-8"), L"Accelerators").empty());
}

TEST(KeyboardManager, InstallingIntoAFrameWithoutATableLeavesALiveTable) {
    TestFrame frame;
    ASSERT_EQ(nullptr, CQelPKeyboardManager::GetFrameAccelerators(&frame.wnd));
    ACCEL entries[] = {{FVIRTKEY | FCONTROL, 'S', 100}};
    ASSERT_TRUE(CQelPKeyboardManager::InstallAcceleratorTable(entries, 1, &frame.wnd));
    HACCEL h = CQelPKeyboardManager::GetFrameAccelerators(&frame.wnd);
    ASSERT_NE(nullptr, h);
    ACCEL got = {};
    EXPECT_EQ(1, CopyAcceleratorTableW(h, &got, 1)) << "the installed table is alive";
    EXPECT_EQ(100, got.cmd);

    // A second table replaces the first, which is destroyed.
    ACCEL second[] = {{FVIRTKEY, VK_F5, 500}};
    ASSERT_TRUE(CQelPKeyboardManager::InstallAcceleratorTable(second, 1, &frame.wnd));
    EXPECT_EQ(0, CopyAcceleratorTableW(h, NULL, 0)) << "the old table is gone";
}

TEST(KeyboardManager, LooksUpTheKeysOfACommand) {
    FakeKeyNames keyNames;  // the names a Windows layout gives
    TestFrame frame;
    CQelPKeyboardManager::SetFrameAccelerators(
        &frame.wnd, MakeTable({{FVIRTKEY | FCONTROL, 'S', 100}, {FVIRTKEY, VK_F2, 100}, {FVIRTKEY, VK_F3, 101}}));
    CQelPKeyboardManager::FreeCachedAccelerators();
    CString text;
    ACCEL accel = {};
    ASSERT_TRUE(CQelPKeyboardManager::LookupCommandAccelerators(100, text, &frame.wnd, TRUE, &accel));
    EXPECT_STREQ(L"Ctrl+S", text);
    EXPECT_EQ('S', accel.key);
    CQelPKeyboardManager::m_bAllKeys = TRUE;
    ASSERT_TRUE(CQelPKeyboardManager::LookupCommandAccelerators(100, text, &frame.wnd, TRUE, &accel));
    CQelPKeyboardManager::m_bAllKeys = FALSE;
    EXPECT_STREQ(L"Ctrl+S; F2", text);
    EXPECT_EQ(VK_F2, accel.key) << "the last match stays in the output";
    EXPECT_FALSE(CQelPKeyboardManager::LookupCommandAccelerators(999, text, &frame.wnd, TRUE));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(CQelPKeyboardManager::IsKeyDefined('S', FVIRTKEY | FCONTROL, &frame.wnd, TRUE));
    EXPECT_FALSE(CQelPKeyboardManager::IsKeyDefined('S', FVIRTKEY, &frame.wnd, TRUE)) << "flags must match";
    EXPECT_FALSE(CQelPKeyboardManager::IsKeyDefined(VK_F4, FVIRTKEY, &frame.wnd, TRUE));
    EXPECT_FALSE(CQelPKeyboardManager::IsKeyDefined(VK_F3, FVIRTKEY, NULL, TRUE));
    CQelPKeyboardManager::FreeCachedAccelerators();
}

TEST(KeyboardManager, StateRoundTripsThroughTheFrameTable) {
    AppRegistryScope scope(L"keystate");
    TestFrame frame;
    CQelPKeyboardManager mgr;
    EXPECT_EQ(&mgr, g_pKeyboardManager);
    CString path = BuildRegistryPath(L"QelWorkspace");
    CQelPKeyboardManager::SetFrameAccelerators(&frame.wnd, MakeTable({{FVIRTKEY, VK_F9, 900}}));
    EXPECT_TRUE(mgr.SaveState(path, &frame.wnd));
    EXPECT_FALSE(ReadRaw(scope.Below(L"QelWorkspace\\QelKeyboard-0"), L"Accelerators").empty());
    CQelPKeyboardManager::SetFrameAccelerators(&frame.wnd, MakeTable({{FVIRTKEY, VK_F1, 1}}));
    EXPECT_TRUE(mgr.LoadState(path, &frame.wnd));
    ACCEL got = {};
    ASSERT_EQ(1, CopyAcceleratorTableW(CQelPKeyboardManager::GetFrameAccelerators(&frame.wnd), &got, 1));
    EXPECT_EQ(900, got.cmd);
}

// The tables of the application's document templates are stored each under
// its own resource id, next to the frame's table under 0.
TEST(KeyboardManager, StateRoundTripsThroughTheDocumentTemplateTables) {
    AppRegistryScope scope(L"keytemplates");
    CWinApp* app = AfxGetApp();
    CDocManager* savedDocs = app->m_pDocManager;
    app->m_pDocManager = new CDocManager;
    const struct {
        UINT id;
        WORD key;
        WORD cmd;
    } cases[] = {{31700, VK_F6, 1700}, {31701, VK_F7, 1701}};
    std::vector<CMultiDocTemplate*> templates;
    for (const auto& c : cases) {
        auto* t =
            new CMultiDocTemplate(c.id, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CView));
        app->m_pDocManager->AddDocTemplate(t);  // loads the template's resources
        t->m_hAccelTable = MakeTable({{FVIRTKEY, c.key, c.cmd}});
        templates.push_back(t);
    }
    TestFrame frame;
    CQelPKeyboardManager mgr;
    CString path = BuildRegistryPath(L"QelWorkspace");
    CQelPKeyboardManager::SetFrameAccelerators(&frame.wnd, MakeTable({{FVIRTKEY, VK_F9, 900}}));
    EXPECT_TRUE(mgr.SaveState(path, &frame.wnd));
    for (const auto& c : cases) {
        CString key;
        key.Format(L"QelWorkspace\\QelKeyboard-%u", c.id);
        EXPECT_EQ(6u, ReadRaw(scope.Below(std::wstring(key)), L"Accelerators").size()) << c.id;
    }
    // Other tables in place, then the stored ones come back.
    for (CMultiDocTemplate* t : templates) {
        DestroyAcceleratorTable(t->m_hAccelTable);
        t->m_hAccelTable = MakeTable({{FVIRTKEY, VK_F1, 1}});
    }
    EXPECT_TRUE(mgr.LoadState(path, &frame.wnd));
    for (size_t i = 0; i < templates.size(); ++i) {
        ACCEL got = {};
        ASSERT_EQ(1, CopyAcceleratorTableW(templates[i]->m_hAccelTable, &got, 1));
        EXPECT_EQ(cases[i].key, got.key);
        EXPECT_EQ(cases[i].cmd, got.cmd);
    }
    for (CMultiDocTemplate* t : templates) {
        DestroyAcceleratorTable(t->m_hAccelTable);
        t->m_hAccelTable = NULL;
    }
    delete app->m_pDocManager;
    app->m_pDocManager = savedDocs;
}

TEST(KeyboardManager, UpperCaseKeys) {
    EXPECT_EQ((UINT)'Q', CQelPKeyboardManager::GetUpperCaseKey('Q'));
    // With Alt held the key comes back as it is.
    BYTE state[256] = {};
    GetKeyboardState(state);
    BYTE saved = state[VK_MENU];
    state[VK_MENU] = 0x80;
    SetKeyboardState(state);
    EXPECT_EQ((UINT)'a', CQelPKeyboardManager::GetUpperCaseKey('a'));
    state[VK_MENU] = saved;
    SetKeyboardState(state);
}

// ---- Shell manager --------------------------------------------------------

namespace {
LPCWSTR g_seenInitial = nullptr;
LPITEMIDLIST WINAPI FakeBrowseCancel(LPBROWSEINFOW bi) {
    g_seenInitial = g_pShellManager ? g_pShellManager->GetInitialFolder() : nullptr;
    return nullptr;
}
}  // namespace

TEST(ShellManager, CancelledBrowseKeepsThePathAndTheCallbackSelectsTheInitialFolder) {
    CQelPShellManager mgr;
    EXPECT_EQ(&mgr, g_pShellManager);
    CQelPShellManager::BrowseFn saved = CQelPShellManager::m_pfnBrowse;
    CQelPShellManager::m_pfnBrowse = FakeBrowseCancel;
    CString path = L"C:\\keep";
    EXPECT_FALSE(mgr.BrowseForFolder(path, NULL, L"C:\\windows"));
    CQelPShellManager::m_pfnBrowse = saved;
    EXPECT_STREQ(L"C:\\keep", path);
    EXPECT_STREQ(L"C:\\windows", g_seenInitial) << "remembered while the dialog runs";
    EXPECT_EQ(nullptr, mgr.GetInitialFolder()) << "cleared afterwards";

    // The callback answers the dialog's start with BFFM_SETSELECTION (0x467).
    CWnd wnd;
    wnd.CreateEx(0, AfxRegisterWndClass(0), L"browse", WS_POPUP, 0, 0, 10, 10, NULL, NULL);
    MessageRecorder rec(wnd.GetSafeHwnd());
    CQelPShellManager::BrowseCallbackProc(wnd.GetSafeHwnd(), BFFM_INITIALIZED, 0, (LPARAM)&mgr);
    EXPECT_EQ(0, rec.Count(0x467)) << "no initial folder outside a browse";
    wnd.DestroyWindow();
}

// ---- Context-menu manager -------------------------------------------------

namespace {

HMENU MakeContextMenu() {
    HMENU bar = CreateMenu();
    HMENU popup = CreatePopupMenu();
    AppendMenuW(popup, MF_STRING, 4001, L"Open");
    AppendMenuW(popup, MF_STRING, 4002, L"Close");
    AppendMenuW(bar, MF_POPUP, (UINT_PTR)popup, L"Context");
    return bar;
}

// A library dialog as the context-menu manager sees it (by the class name of
// a base): the real dialog class, as a plain window without a template. A
// stand-in class of the same name would clash with the real one in the class
// registry.
class TestLibraryDialog : public CQelPDialog {};

// A library dialog that records what it is told of the active popup menu.
class MenuRecordingDialog : public CQelPDialog {
public:
    void SetActiveMenu(CQelPPopupMenu* pMenu) override {
        told.push_back(pMenu);
        CQelPDialog::SetActiveMenu(pMenu);
    }
    std::vector<CQelPPopupMenu*> told;
};

// A hidden state bar as the manager makes one, with the given original items
// (command 0 is a separator).
struct StateBar {
    CQelPPopupMenuBar bar;
    explicit StateBar(std::vector<UINT> originals = {}) {
        bar.Create(CWnd::GetDesktopWindow(), WS_CHILD, 0xE800);
        CObList lst;
        for (UINT id : originals) {
            CQelPToolbarButton* pButton = new CQelPToolbarButton(id, -1);
            if (id == 0) pButton->m_nStyle = TBBS_SEPARATOR;
            lst.AddTail(pButton);
        }
        bar.SetOriginalItems(lst);
    }
    ~StateBar() { bar.DestroyWindow(); }
    std::vector<UINT> Originals() const {
        std::vector<UINT> ids;
        for (POSITION pos = bar.GetOriginalButtons().GetHeadPosition(); pos != NULL;)
            ids.push_back(((CQelPToolbarButton*)bar.GetOriginalButtons().GetNext(pos))->m_nID);
        return ids;
    }
};

// The command ids of the object list stored under a registry value.
std::vector<UINT> StoredItems(const std::wstring& key, const wchar_t* value) {
    std::vector<UINT> ids;
    CQelPRegistry reg(FALSE, TRUE);
    if (!reg.Open(key.c_str())) return ids;
    CObList lst;
    if (!reg.ReadObList(value, lst)) return ids;
    while (!lst.IsEmpty()) {
        CObject* p = lst.RemoveHead();
        if (CQelPToolbarButton* pButton = DYNAMIC_DOWNCAST(CQelPToolbarButton, p)) ids.push_back(pButton->m_nID);
        delete p;
    }
    return ids;
}

// Customises a menu the way the menus page does: its layout (the first item
// removed) goes into the menu hash.
void CustomiseInHash(HMENU hSub) {
    CQelPPopupMenuBar bar;
    bar.Create(CWnd::GetDesktopWindow(), WS_CHILD, 0xE800);
    bar.LoadFromMenu(hSub);
    bar.RemoveButton(0);
    QelMenuHash.SaveMenuBar(hSub, &bar);
    bar.DestroyWindow();
}

}  // namespace

TEST(ContextMenuManager, RegistersMenusByIdAndName) {
    CQelPContextMenuManager mgr;
    EXPECT_EQ(&mgr, g_pContextMenuManager);
    HMENU menu = MakeContextMenu();
    ASSERT_TRUE(mgr.AddMenu(L"Edit", 77, menu));
    HMENU other = MakeContextMenu();
    EXPECT_FALSE(mgr.AddMenu(L"Edit", 78, other)) << "a name names one menu";
    DestroyMenu(other);
    UINT id = 0;
    EXPECT_EQ(menu, mgr.GetMenuByName(L"Edit", &id));
    EXPECT_EQ(77u, id);
    EXPECT_EQ(nullptr, mgr.GetMenuByName(L"None"));
    CStringList names;
    mgr.GetMenuNames(names);
    ASSERT_EQ(1, names.GetCount());
    EXPECT_STREQ(L"Edit", names.GetHead());
    EXPECT_FALSE(mgr.ShowPopupMenuById(12345, 0, 0, NULL));
}

// A customised context menu (its layout in the menu hash) is written below
// "QelContextMenuManager" under the state bar's key of index 0 and the menu id
// in hex (77 = 0x4d: "QelToolBar-04d"), comes back from the registry into a
// cleared hash, and ResetState drops it again.
TEST(ContextMenuManager, ACustomisedMenuRoundTripsThroughTheRegistryAndResetDropsIt) {
    AppRegistryScope scope(L"ctxmenus");
    CQelPContextMenuManager mgr;
    EXPECT_TRUE(mgr.SaveState(NULL));
    EXPECT_TRUE(mgr.LoadState(NULL));
    ASSERT_TRUE(mgr.AddMenu(L"Edit", 77, MakeContextMenu()));
    HMENU hSub = ::GetSubMenu(mgr.GetMenuById(77), 0);
    ASSERT_NE(nullptr, hSub);
    // Not customised: nothing is written.
    EXPECT_TRUE(mgr.SaveState(NULL));
    HKEY h = NULL;
    const std::wstring key = scope.Below(L"QelContextMenuManager\\QelToolBar-04d");
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h));

    auto countInHash = [&]() {
        CQelPPopupMenuBar bar;
        if (!bar.Create(CWnd::GetDesktopWindow(), WS_CHILD, 0xE800)) return -2;
        const int n = QelMenuHash.LoadMenuBar(hSub, &bar) ? bar.GetCount() : -1;
        bar.DestroyWindow();
        return n;
    };
    {
        CQelPPopupMenuBar bar;
        ASSERT_TRUE(bar.Create(CWnd::GetDesktopWindow(), WS_CHILD, 0xE800));
        bar.LoadFromMenu(hSub);
        ASSERT_EQ(2, bar.GetCount());
        bar.RemoveButton(0);
        ASSERT_TRUE(QelMenuHash.SaveMenuBar(hSub, &bar));
        bar.DestroyWindow();
    }
    EXPECT_TRUE(mgr.SaveState(NULL));
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h)) << key.c_str();
    RegCloseKey(h);

    QelMenuHash.RemoveMenu(hSub);
    EXPECT_EQ(-1, countInHash());
    EXPECT_TRUE(mgr.LoadState(NULL));
    EXPECT_EQ(1, countInHash()) << "the customised menu comes back";

    EXPECT_TRUE(mgr.ResetState());
    EXPECT_EQ(-1, countInHash());
    EXPECT_NE(nullptr, mgr.GetMenuById(77)) << "the registered menus stay";
}

// The open popup menu window of this thread (a menu shown for a window that
// is no library frame or dialog is not the active menu: only a tracked one is).
CQelPPopupMenu* OpenPopupMenuOfThread() {
    CQelPPopupMenu* pFound = NULL;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM lParam) -> BOOL {
            CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, CWnd::FromHandlePermanent(hwnd));
            if (pMenu == NULL || !::IsWindowVisible(hwnd)) return TRUE;
            *(CQelPPopupMenu**)lParam = pMenu;
            return FALSE;
        },
        (LPARAM)&pFound);
    return pFound;
}

TEST(ContextMenuManager, ShowByIdAtMinusOneOpensBesideTheOwnersClientOrigin) {
    CQelPContextMenuManager mgr;
    mgr.AddMenu(L"Edit", 77, MakeContextMenu());
    TestFrame owner;
    ASSERT_TRUE(mgr.ShowPopupMenuById(77, -1, -1, &owner.wnd));
    CQelPPopupMenu* popup = OpenPopupMenuOfThread();
    ASSERT_NE(nullptr, popup);
    const HWND hwndPopup = popup->GetSafeHwnd();
    CPoint origin(0, 0);
    owner.wnd.ClientToScreen(&origin);
    CRect rect;
    popup->GetWindowRect(&rect);
    EXPECT_EQ(origin.x + 5, rect.left);
    EXPECT_EQ(origin.y + 5, rect.top);
    // Picking a command sends it to the owner and closes the menu.
    MessageRecorder rec(owner.wnd.GetSafeHwnd());
    popup->SendMessage(WM_COMMAND, 4002);
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndPopup));
    bool got = false;
    for (const auto& e : rec.entries())
        if (e.msg == WM_COMMAND && LOWORD(e.wParam) == 4002) got = true;
    EXPECT_TRUE(got);
    EXPECT_NE(nullptr, mgr.GetMenuById(77)) << "the registered menu survives its popup";
}

TEST(ContextMenuManager, LibraryDialogOwnersNeedOwnMessages) {
    CQelPContextMenuManager mgr;
    HMENU menu = MakeContextMenu();
    mgr.AddMenu(L"Edit", 77, menu);
    TestLibraryDialog dlg;
    dlg.CreateEx(0, AfxRegisterWndClass(0), L"dlg", WS_POPUP, 0, 0, 50, 50, NULL, NULL);
    EXPECT_EQ(nullptr, mgr.ShowPopupMenu(GetSubMenu(menu, 0), 10, 10, &dlg, FALSE));
    CQelPPopupMenu* popup = mgr.ShowPopupMenu(GetSubMenu(menu, 0), 10, 10, &dlg, TRUE);
    ASSERT_NE(nullptr, popup);
    popup->DestroyWindow();
    dlg.DestroyWindow();
}

TEST(ContextMenuManager, TrackingReturnsTheChosenCommand) {
    CQelPContextMenuManager mgr;
    HMENU menu = MakeContextMenu();
    mgr.AddMenu(L"Edit", 77, menu);
    TestFrame owner;
    // The pick arrives as a posted message once the loop runs.
    struct Picker {
        static void CALLBACK Pick(HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(NULL, id);
            if (CQelPPopupMenu* p = CQelPPopupMenu::GetActiveMenu()) p->PostMessage(WM_COMMAND, 4001);
        }
    };
    SetTimer(NULL, 0, 20, Picker::Pick);
    UINT cmd = mgr.TrackPopupMenu(GetSubMenu(menu, 0), 20, 20, &owner.wnd);
    EXPECT_EQ(4001u, cmd);
    EXPECT_FALSE(mgr.IsTracking());
    EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu());
}

TEST(ContextMenuManager, TrackingPassesOnQuitAndEndsTracking) {
    CQelPContextMenuManager mgr;
    HMENU menu = MakeContextMenu();
    mgr.AddMenu(L"Edit", 77, menu);
    TestFrame owner;
    PostQuitMessage(3);
    EXPECT_EQ(0u, mgr.TrackPopupMenu(GetSubMenu(menu, 0), 20, 20, &owner.wnd));
    EXPECT_FALSE(mgr.IsTracking());
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "WM_QUIT is posted again";
    EXPECT_EQ(3u, msg.wParam);
    if (CQelPPopupMenu* p = CQelPPopupMenu::GetActiveMenu()) p->DestroyWindow();
}

// The manager keeps per menu copies of the state bar's original items (new
// objects of each item's own class) and gives a bar copies of them back; a
// bar without original items drops the kept list, and so does ResetState.
// The kept items are what the bar saves as its "OriginalItems", the list the
// next load compares the menu resource with. Keeping the bar's own
// (customised) buttons there instead would make every command the user added
// look removed from the resource and every one removed look added: the next
// start would undo the user's customisation and drop the stored menu.
TEST(ContextMenuManager, KeepsCopiesOfAMenusOriginalItemsAndGivesThemBack) {
    CQelPContextMenuManager mgr;
    {
        StateBar from({4001, 0, 4003});
        mgr.CopyMenuButtons(77, from.bar);
    }
    StateBar to;
    mgr.RestoreMenuButtons(77, to.bar);
    EXPECT_EQ((std::vector<UINT>{4001, 0, 4003}), to.Originals()) << "kept beyond the bar they came from";
    const CQelPToolbarButton* pFirst = (const CQelPToolbarButton*)to.bar.GetOriginalButtons().GetHead();
    EXPECT_TRUE(pFirst->IsKindOf(RUNTIME_CLASS(CQelPToolbarButton)));
    StateBar again;
    mgr.RestoreMenuButtons(77, again.bar);
    EXPECT_NE(pFirst, again.bar.GetOriginalButtons().GetHead()) << "each bar gets copies of its own";

    StateBar other({5001});
    mgr.RestoreMenuButtons(78, other.bar);
    EXPECT_EQ((std::vector<UINT>{5001}), other.Originals()) << "a menu with no kept list leaves the bar alone";

    {
        StateBar empty;
        mgr.CopyMenuButtons(77, empty.bar);
    }
    StateBar afterDrop({5001});
    mgr.RestoreMenuButtons(77, afterDrop.bar);
    EXPECT_EQ((std::vector<UINT>{5001}), afterDrop.Originals()) << "a bar without original items dropped the list";

    {
        StateBar from({4001});
        mgr.CopyMenuButtons(77, from.bar);
    }
    EXPECT_TRUE(mgr.ResetState());
    StateBar afterReset({5001});
    mgr.RestoreMenuButtons(77, afterReset.bar);
    EXPECT_EQ((std::vector<UINT>{5001}), afterReset.Originals()) << "reset deletes the kept lists";
}

// Loading keeps the original items the menu's state bar had (those of the menu
// resource), and saving a customised menu writes the kept items as its
// "OriginalItems", which a later version merges its resource changes against.
TEST(ContextMenuManager, LoadKeepsTheOriginalItemsThatSaveWritesBack) {
    AppRegistryScope scope(L"ctxoriginals");
    CQelPWorkspace workspace(TRUE);
    CQelPContextMenuManager mgr;
    ASSERT_TRUE(mgr.AddMenu(L"Context", 31760));
    HMENU hSub = ::GetSubMenu(mgr.GetMenuById(31760), 0);
    ASSERT_NE(nullptr, hSub);
    EXPECT_TRUE(mgr.LoadState(NULL));
    StateBar loaded;
    mgr.RestoreMenuButtons(31760, loaded.bar);
    EXPECT_EQ((std::vector<UINT>{4001, 4002}), loaded.Originals()) << "the resource's items, kept by the load";

    // A menu registered without a resource: only the kept items can be written.
    ASSERT_TRUE(mgr.AddMenu(L"Edit", 77, MakeContextMenu()));
    HMENU hEdit = ::GetSubMenu(mgr.GetMenuById(77), 0);
    {
        StateBar kept({4001, 4002, 4009});
        mgr.CopyMenuButtons(77, kept.bar);
    }
    CustomiseInHash(hEdit);
    EXPECT_TRUE(mgr.SaveState(NULL));
    EXPECT_EQ((std::vector<UINT>{4001, 4002, 4009}),
              StoredItems(scope.Below(L"QelContextMenuManager\\QelToolBar-04d"), L"OriginalItems"));
    QelMenuHash.RemoveMenu(hEdit);
    QelMenuHash.RemoveMenu(hSub);
}

// A customised menu of a resource that did not change stays customised from
// one start to the next, and the next again: what was kept at the load and
// written back at the save are the resource's items, so the next load finds
// no resource change.
TEST(ContextMenuManager, ACustomisationSurvivesStartAfterStart) {
    AppRegistryScope scope(L"ctxsessions");
    CQelPWorkspace workspace(TRUE);
    CQelPContextMenuManager mgr;
    ASSERT_TRUE(mgr.AddMenu(L"Context", 31760));
    HMENU hSub = ::GetSubMenu(mgr.GetMenuById(31760), 0);
    ASSERT_NE(nullptr, hSub);
    auto itemsInHash = [&]() {
        std::vector<UINT> ids;
        CQelPPopupMenuBar bar;
        if (!bar.Create(CWnd::GetDesktopWindow(), WS_CHILD, 0xE800)) return ids;
        if (QelMenuHash.LoadMenuBar(hSub, &bar))
            for (int i = 0; i < bar.GetCount(); i++) ids.push_back(bar.GetButton(i)->m_nID);
        bar.DestroyWindow();
        return ids;
    };
    EXPECT_TRUE(mgr.LoadState(NULL));  // the first start: nothing stored yet
    CustomiseInHash(hSub);             // 4001 taken out
    ASSERT_EQ((std::vector<UINT>{4002}), itemsInHash());
    EXPECT_TRUE(mgr.SaveState(NULL));
    for (int nStart = 2; nStart <= 3; nStart++) {
        SCOPED_TRACE(nStart);
        QelMenuHash.RemoveMenu(hSub);
        EXPECT_TRUE(mgr.LoadState(NULL));
        EXPECT_EQ((std::vector<UINT>{4002}), itemsInHash()) << "the customised menu";
        EXPECT_TRUE(mgr.SaveState(NULL));
    }
    QelMenuHash.RemoveMenu(hSub);
}

// A control's menu tracked inside a library dialog: the dialog is told the
// menu is active while it is open (the popup itself tells only the control),
// and lets go of it when it is gone.
TEST(ContextMenuManager, TrackingTellsTheOwnersLibraryDialogOfTheMenu) {
    CQelPContextMenuManager mgr;
    HMENU menu = MakeContextMenu();
    mgr.AddMenu(L"Edit", 77, menu);
    MenuRecordingDialog dlg;
    ASSERT_TRUE(dlg.CreateEx(0, AfxRegisterWndClass(0), L"dlg", WS_POPUP | WS_VISIBLE, 0, 0, 200, 150, NULL, NULL));
    CWnd control;
    ASSERT_TRUE(
        control.CreateEx(0, AfxRegisterWndClass(0), L"ctl", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 50), &dlg, 0));
    static std::vector<CQelPPopupMenu*>* s_told;
    static CQelPPopupMenu* s_open;
    s_told = &dlg.told;
    s_open = nullptr;
    struct Picker {
        static void CALLBACK Pick(HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(NULL, id);
            s_open = OpenPopupMenuOfThread();
            if (s_open != nullptr) s_open->PostMessage(WM_COMMAND, 4002);
        }
    };
    SetTimer(NULL, 0, 20, Picker::Pick);
    EXPECT_EQ(4002u, mgr.TrackPopupMenu(GetSubMenu(menu, 0), 30, 30, &control));
    ASSERT_NE(nullptr, s_open);
    ASSERT_EQ(2u, dlg.told.size());
    EXPECT_EQ(s_open, dlg.told[0]) << "told while the menu is open";
    EXPECT_EQ(nullptr, dlg.told[1]) << "and when it is gone";
    control.DestroyWindow();
    dlg.DestroyWindow();
}

namespace {
// The thread object the tracking loop finds: records the counts of its idle
// calls and wants more idle time below 20.
class IdleRecordingThread : public CWinThread {
public:
    BOOL OnIdle(LONG lCount) override {
        counts.push_back(lCount);
        return lCount < 20;
    }
    std::vector<LONG> counts;
};
}  // namespace

// While the queue is empty the loop runs the thread's idle processing with a
// rising count until the thread wants no more (one wake-up per call could not
// reach 20 before the timer); a message that ends idleness starts it again
// from 0.
TEST(ContextMenuManager, TrackingRunsIdleProcessingWithARisingCount) {
    CQelPContextMenuManager mgr;
    HMENU menu = MakeContextMenu();
    mgr.AddMenu(L"Edit", 77, menu);
    TestFrame owner;
    IdleRecordingThread thread;
    AfxWinThreadState* state = AfxGetWinThreadState();
    CWinThread* saved = state->pThread;
    state->pThread = &thread;
    static IdleRecordingThread* s_thread;
    static std::vector<LONG> s_beforeWake;
    static int s_wakes;
    s_thread = &thread;
    s_beforeWake.clear();
    s_wakes = 0;
    struct Waker {
        static void CALLBACK Wake(HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(NULL, id);
            if (s_beforeWake.empty()) {
                // On a loaded machine the menu may still be showing at the
                // first wake-up: the timer is armed again whenever the last
                // idle stretch stopped short of 20 (each re-arm starts a new
                // stretch).
                const std::vector<LONG>& counts = s_thread->counts;
                if ((counts.empty() || counts.back() != 20) && ++s_wakes < 100) {
                    SetTimer(NULL, 0, 50, Wake);
                    return;
                }
                // This wake-up ends idleness; the menu closes at the next.
                s_beforeWake = counts;
                SetTimer(NULL, 0, 50, Wake);
                return;
            }
            if (CQelPPopupMenu* p = CQelPPopupMenu::GetActiveMenu()) p->PostMessage(WM_COMMAND, 4001);
        }
    };
    SetTimer(NULL, 0, 50, Waker::Wake);
    const UINT cmd = mgr.TrackPopupMenu(GetSubMenu(menu, 0), 20, 20, &owner.wnd);
    state->pThread = saved;
    EXPECT_EQ(4001u, cmd);
    ASSERT_GE(s_beforeWake.size(), 21u);
    std::vector<LONG> run(s_beforeWake.end() - 21, s_beforeWake.end());
    std::vector<LONG> expected;
    for (LONG i = 0; i <= 20; i++) expected.push_back(i);
    EXPECT_EQ(expected, run) << "idle calls 0 to 20 while the queue stayed empty";
    ASSERT_GT(thread.counts.size(), s_beforeWake.size());
    EXPECT_EQ(0, thread.counts[s_beforeWake.size()]) << "the timer's message ended idleness";
}
