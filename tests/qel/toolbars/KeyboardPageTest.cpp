// The keyboard customization page: key texts, the capture field, the page's
// assigned-to check, assigning, removing and resetting keys, and the keyboard
// manager's reset of every table to its resources.
#include <gtest/gtest.h>
#include <vector>

#include "CKeyAssign.h"
#include "CQelPKeyHelper.h"
#include "CQelPKeyboardManager.h"
#include "CQelPKeyboardPage.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "CustomizeCommands.h"
#include "FakeKeyNames.h"
#include "MessageBoxAnswerer.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

using KeyNameScope = FakeKeyNames;

CString Text(BYTE fVirt, WORD key) {
    ACCEL a = {fVirt, key, 0};
    CString s = L"junk";
    CQelPKeyHelper(&a).Format(s);
    return s;
}

TEST(KeyHelper, FormatsModifiersInOrderAndNormalisesNames) {
    KeyNameScope names;
    struct Case {
        BYTE fVirt;
        WORD key;
        const wchar_t* text;
    } cases[] = {
        {FCONTROL | FSHIFT | FVIRTKEY, VK_F5, L"Ctrl+Shift+F5"},
        {FALT | FSHIFT | FCONTROL | FVIRTKEY, 'A', L"Ctrl+Shift+Alt+A"},
        {FVIRTKEY, VK_PAUSE, L"Pause"},
        {FVIRTKEY, VK_NUMPAD1, L"Num 1"},
        {0, 'x', L"x"},
        {FCONTROL, 'x', L"Ctrl+x"},
        {0, VK_ESCAPE, L""},
        {FCONTROL, 0, L"Ctrl+"},
    };
    for (const Case& c : cases) EXPECT_EQ(CString(c.text), Text(c.fVirt, c.key)) << c.text;

    CString s = L"junk";
    CQelPKeyHelper(NULL).Format(s);
    EXPECT_EQ(CString(), s) << "no entry: an emptied string";
}

TEST(KeyHelper, AsksTheLayoutWithTheScanCodeAndTheExtendedBitForTheGreyKeys) {
    KeyNameScope names;
    EXPECT_EQ(CString(L"Delete"), Text(FVIRTKEY, VK_DELETE));
    ASSERT_EQ(1u, KeyNameScope::Asked().size());
    const LONG lDelete = KeyNameScope::Asked()[0];
    EXPECT_NE(0, lDelete & (1L << 24)) << "VK_DELETE is an extended key";
    EXPECT_EQ(1, lDelete & 0xFFFF);
    KeyNameScope::Asked().clear();
    Text(FVIRTKEY, VK_F5);
    ASSERT_EQ(1u, KeyNameScope::Asked().size());
    EXPECT_EQ(0, KeyNameScope::Asked()[0] & (1L << 24));
    EXPECT_EQ((LONG)(::MapVirtualKeyExW(VK_F5, MAPVK_VK_TO_VSC, ::GetKeyboardLayout(0)) << 16 | 1),
              KeyNameScope::Asked()[0]);
}

// A capture field in a visible host.
struct Field {
    KeyNameScope names;
    PopupHost host;
    CKeyAssign field;
    int updates = 0;
    Field() { EXPECT_TRUE(field.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 200, 30), &host, 77)); }
    BOOL Key(UINT msg, UINT vk, bool repeat = false) {
        MSG m = {field.GetSafeHwnd(), msg, vk, repeat ? 0x40000001 : 1};
        if (msg == WM_KEYUP || msg == WM_SYSKEYUP) m.lParam |= 0xC0000000;
        return field.PreTranslateMessage(&m);
    }
    CString Shown() {
        CString s;
        field.GetWindowText(s);
        return s;
    }
    void Arm() {
        MSG m = {field.GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0};
        EXPECT_TRUE(field.PreTranslateMessage(&m));
        EXPECT_TRUE(field.IsReady());
    }
};

TEST(KeyAssign, ModifiersFollowTheKeysHeldUntilAKeyCompletesTheCombination) {
    Field f;
    f.Arm();
    EXPECT_TRUE(f.Key(WM_KEYDOWN, VK_CONTROL));
    EXPECT_EQ(CString(L"Ctrl+"), f.Shown());
    EXPECT_FALSE(f.field.IsKeyDefined());
    EXPECT_TRUE(f.Key(WM_KEYUP, VK_CONTROL));
    EXPECT_EQ(CString(), f.Shown());

    f.Key(WM_KEYDOWN, VK_CONTROL);
    f.Key(WM_KEYDOWN, 'A');
    EXPECT_EQ(CString(L"Ctrl+A"), f.Shown());
    EXPECT_TRUE(f.field.IsKeyDefined());
    f.Key(WM_KEYDOWN, 'A', true);
    f.Key(WM_KEYUP, 'A');
    EXPECT_EQ(CString(L"Ctrl+A"), f.Shown()) << "auto-repeat and key-up keep a complete combination";
    // A fresh key-down with Ctrl still held starts over, modifiers included.
    f.Key(WM_KEYDOWN, 'B');
    EXPECT_EQ(CString(L"B"), f.Shown());
    EXPECT_EQ(FVIRTKEY, f.field.GetAccel()->fVirt);
    EXPECT_EQ('B', f.field.GetAccel()->key);
}

TEST(KeyAssign, TheFirstKeyAfterFocusOnlyArmsTheField) {
    Field f;
    EXPECT_FALSE(f.field.IsReady());
    EXPECT_TRUE(f.Key(WM_KEYUP, VK_TAB)) << "the key-up of the Tab that brought the focus is swallowed";
    EXPECT_EQ(CString(), f.Shown());
    EXPECT_FALSE(f.field.IsKeyDefined());
    EXPECT_TRUE(f.field.IsReady());
    f.Key(WM_KEYDOWN, VK_F5);
    EXPECT_EQ(CString(L"F5"), f.Shown());
    // Losing the focus disarms it again.
    f.host.SetFocus();
    f.field.SetFocus();
    f.host.SetFocus();
    EXPECT_FALSE(f.field.IsReady());
}

TEST(KeyAssign, TabAndEscWithoutModifiersAreNeverCaptured) {
    Field f;
    f.Arm();
    f.Key(WM_KEYDOWN, 'Q');
    ASSERT_EQ(CString(L"Q"), f.Shown());
    // Tab goes on to the dialog (which moves the focus): not consumed.
    EXPECT_FALSE(f.Key(WM_KEYDOWN, VK_TAB));
    EXPECT_EQ(CString(), f.Shown());
    EXPECT_FALSE(f.field.IsKeyDefined());
    EXPECT_TRUE(f.Key(WM_KEYDOWN, VK_ESCAPE));
    EXPECT_EQ(CString(), f.Shown());
    EXPECT_FALSE(f.field.IsKeyDefined());
    // With a modifier they are keys like any other.
    f.Key(WM_KEYDOWN, VK_CONTROL);
    f.Key(WM_KEYDOWN, VK_TAB);
    EXPECT_TRUE(f.field.IsKeyDefined());
    EXPECT_EQ(FCONTROL | FVIRTKEY, f.field.GetAccel()->fVirt);
}

TEST(KeyAssign, TabStillMovesTheFocusInADialog) {
    Field f;
    CEdit next;
    ASSERT_TRUE(next.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 40, 200, 60), &f.host, 78));
    f.field.ModifyStyle(0, WS_TABSTOP);
    f.host.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    f.field.SetFocus();
    f.Arm();
    MSG m = {f.field.GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 1};
    ASSERT_FALSE(f.field.PreTranslateMessage(&m));
    ::IsDialogMessageW(f.host.GetSafeHwnd(), &m);
    EXPECT_EQ(next.GetSafeHwnd(), ::GetFocus());
}

const UINT kRun = 31601;

// A frame of the test's own (frames delete themselves otherwise) that records
// the keyboard reset message.
class KeyFrame : public CFrameWnd {
public:
    int resets = 0;

protected:
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == QelTOOLBAR_RESETKEYBAORD && msg != 0) ++resets;
        return CFrameWnd::WindowProc(msg, wParam, lParam);
    }
};

CQelPToolbarButton Command(UINT id, LPCTSTR text) { return CQelPToolbarButton(id, -1, text); }

HACCEL Table(std::initializer_list<ACCEL> entries) {
    std::vector<ACCEL> v(entries);
    return CreateAcceleratorTableW(v.data(), (int)v.size());
}

std::vector<ACCEL> Entries(HACCEL h) {
    std::vector<ACCEL> v(h ? CopyAcceleratorTableW(h, NULL, 0) : 0);
    if (!v.empty()) CopyAcceleratorTableW(h, v.data(), (int)v.size());
    return v;
}

int CountCommand(HACCEL h, UINT cmd) {
    int n = 0;
    for (const ACCEL& a : Entries(h)) n += a.cmd == cmd;
    return n;
}

// The main frame with its table, the keyboard manager, a sheet with three
// commands in two categories and the page, modeless and hidden.
struct PageFixture {
    ToolbarTestState state;
    KeyNameScope names;
    KeyFrame frame;
    CQelPKeyboardManager manager;
    CQelPToolbarCustomize* sheet = nullptr;
    CQelPKeyboardPage* page = nullptr;
    MainWindowScope* main = nullptr;

    explicit PageFixture(std::initializer_list<ACCEL> table, BOOL bAutoSet = FALSE) {
        EXPECT_TRUE(
            frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), NULL, 0));
        frame.m_hAccelTable = Table(table);
        frame.m_nIDHelp = 31500;
        main = new MainWindowScope(&frame);
        // The sheet makes its keyboard page (the frame has a table and the
        // manager exists) and deletes itself with it when its window goes.
        sheet = new CQelPToolbarCustomize(&frame, bAutoSet);
        sheet->AddButton(L"文件", Command(kOpen, L"打开"));
        sheet->AddButton(L"文件", Command(kSave, L"保存"));
        sheet->AddButton(L"编辑", Command(kCopy, L"复制"));
        page = sheet->GetKeyboardPage();
        sheet->SetActivePage(page);
        EXPECT_TRUE(sheet->Create());
        EXPECT_NE(nullptr, page->GetSafeHwnd());
    }
    ~PageFixture() {
        sheet->DestroyWindow();
        delete main;
        if (frame.m_hAccelTable) DestroyAcceleratorTable(frame.m_hAccelTable);
        frame.m_hAccelTable = NULL;
        frame.DestroyWindow();
    }
    void SelectCategory(LPCTSTR name) {
        const int i = page->m_wndCategoryList.FindStringExact(-1, name);
        ASSERT_GE(i, 0) << name;
        page->m_wndCategoryList.SetCurSel(i);
        page->OnSelchangeCategory();
    }
    void SelectCommand(UINT id) {
        for (int i = 0; i < page->m_wndCommandsList.GetCount(); ++i) {
            auto* b = (CQelPToolbarButton*)page->m_wndCommandsList.GetItemDataPtr(i);
            if (b->m_nID != id) continue;
            page->m_wndCommandsList.SetCurSel(i);
            page->OnSelchangeCommandsList();
            return;
        }
        ADD_FAILURE() << "command " << id << " not listed";
    }
    // Types a combination into the capture field.
    void Type(std::initializer_list<UINT> modifiers, UINT key) {
        CKeyAssign& f = page->m_wndNewKey;
        MSG click = {f.GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0};
        f.PreTranslateMessage(&click);
        for (UINT m : modifiers) {
            MSG down = {f.GetSafeHwnd(), WM_KEYDOWN, m, 1};
            f.PreTranslateMessage(&down);
        }
        MSG down = {f.GetSafeHwnd(), WM_KEYDOWN, key, 1};
        f.PreTranslateMessage(&down);
    }
    std::vector<CString> CurrentKeys() {
        std::vector<CString> v;
        for (int i = 0; i < page->m_wndCurrentKeysList.GetCount(); ++i) {
            CString s;
            page->m_wndCurrentKeysList.GetText(i, s);
            v.push_back(s);
        }
        return v;
    }
    bool AssignEnabled() { return page->m_wndAssignButton.IsWindowEnabled() != FALSE; }
    CString AssignedTo() {
        CString s;
        page->GetDlgItemText(16527, s);
        return s;
    }
};

TEST(KeyboardPage, ListsTheCategoriesTheDefaultTableAndTheKeysOfTheFirstCommand) {
    PageFixture f({{FCONTROL | FVIRTKEY | FNOINVERT, 'O', kOpen}, {FCONTROL | FVIRTKEY, 'S', kSave}});
    EXPECT_EQ(3, f.page->m_wndCategoryList.GetCount()) << "文件, 编辑 and the all-commands category";
    ASSERT_EQ(1, f.page->m_wndViewTypeList.GetCount());
    CString table;
    f.page->m_wndViewTypeList.GetLBText(0, table);
    EXPECT_EQ(CString(L"默认"), table);
    f.SelectCategory(L"文件");
    f.SelectCommand(kOpen);
    EXPECT_EQ(std::vector<CString>{L"Ctrl+O"}, f.CurrentKeys());
    EXPECT_FALSE(f.page->m_wndRemoveButton.IsWindowEnabled()) << "no current key selected";
    f.page->m_wndCurrentKeysList.SetCurSel(0);
    f.page->OnSelchangeCurrentKeysList();
    EXPECT_TRUE(f.page->m_wndRemoveButton.IsWindowEnabled());
}

// A frame whose status prompt for every command is its own text.
class PromptFrame : public KeyFrame {
public:
    CString prompt;
    void GetMessageString(UINT, CString& rMessage) const override { rMessage = prompt; }
};

// The selected command's description is the prompt of the frame the page
// stands in (its parent frame), whichever frame the page was made for.
TEST(KeyboardPage, TheDescriptionComesFromTheFrameThePageStandsIn) {
    PageFixture f({{FCONTROL | FVIRTKEY, 'O', kOpen}});
    PromptFrame other;
    ASSERT_TRUE(
        other.CreateEx(0, AfxRegisterWndClass(0), L"other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), NULL, 0));
    other.prompt = L"所在框架的提示";
    // The sheet (and with it the page) now stands in the other frame.
    const LONG_PTR hwndOwner = ::GetWindowLongPtrW(f.sheet->GetSafeHwnd(), GWLP_HWNDPARENT);
    ::SetWindowLongPtrW(f.sheet->GetSafeHwnd(), GWLP_HWNDPARENT, (LONG_PTR)other.GetSafeHwnd());
    ASSERT_EQ(&other, f.page->GetParentFrame());
    f.SelectCategory(L"文件");
    f.SelectCommand(kOpen);
    EXPECT_EQ(CString(L"所在框架的提示"), f.page->m_strDescription);
    ::SetWindowLongPtrW(f.sheet->GetSafeHwnd(), GWLP_HWNDPARENT, hwndOwner);
    other.DestroyWindow();
}

TEST(KeyboardPage, TheAssignedToCheckIgnoresNoInvertAndNamesTheOwner) {
    PageFixture f(
        {{FCONTROL | FVIRTKEY | FNOINVERT, 'O', kOpen}, {FCONTROL | FVIRTKEY, 'S', kSave}, {FVIRTKEY, VK_F5, 999}});
    f.SelectCategory(L"文件");
    f.SelectCommand(kOpen);
    struct Case {
        std::initializer_list<UINT> mods;
        UINT key;
        const wchar_t* assignedTo;
        bool assign;
    } cases[] = {
        {{VK_CONTROL}, 'O', L"打开", false},  // the command's own key (stored with FNOINVERT)
        {{VK_CONTROL}, 'S', L"保存", true},   // another command's key
        {{VK_CONTROL}, 'Q', L"[未分配]", true},
        {{}, VK_F5, L"????", true},  // a command the sheet does not know
    };
    for (const Case& c : cases) {
        f.Type(c.mods, c.key);
        EXPECT_EQ(CString(c.assignedTo), f.AssignedTo()) << c.assignedTo;
        EXPECT_EQ(c.assign, f.AssignEnabled()) << c.assignedTo;
        EXPECT_TRUE((f.page->m_wndAssignedToTitle.GetStyle() & WS_VISIBLE) != 0) << c.assignedTo;
    }
}

TEST(KeyboardPage, WithoutAKeyboardManagerATakenKeyCannotBeAssigned) {
    PageFixture f({{FCONTROL | FVIRTKEY, 'S', kSave}});
    g_pKeyboardManager = NULL;
    f.SelectCategory(L"文件");
    f.SelectCommand(kOpen);
    f.Type({VK_CONTROL}, 'S');
    EXPECT_EQ(CString(L"保存"), f.AssignedTo());
    EXPECT_FALSE(f.AssignEnabled());
    g_pKeyboardManager = &f.manager;
}

TEST(KeyboardPage, WithoutAKeyboardManagerAFreeKeyIsNotShownAsAssigned) {
    PageFixture f({{FCONTROL | FVIRTKEY, 'S', kSave}});
    g_pKeyboardManager = NULL;
    f.SelectCategory(L"文件");
    f.SelectCommand(kOpen);
    f.Type({VK_CONTROL}, 'Q');
    ASSERT_TRUE(f.AssignEnabled());
    f.page->OnAssign();
    g_pKeyboardManager = &f.manager;
    // Nothing can install the table: the page shows the frame's table again.
    EXPECT_EQ(1u, Entries(f.frame.m_hAccelTable).size());
    EXPECT_EQ(1, f.page->GetEntryCount());
    EXPECT_TRUE(f.CurrentKeys().empty());
}

TEST(KeyboardPage, AssignAppendsANewKeyAndInstallsItOnTheMainFrame) {
    PageFixture f({{FCONTROL | FVIRTKEY, 'O', kOpen}, {FCONTROL | FVIRTKEY, 'S', kSave}});
    f.SelectCategory(L"文件");
    f.SelectCommand(kOpen);
    f.Type({VK_CONTROL, VK_SHIFT}, VK_F5);
    ASSERT_TRUE(f.AssignEnabled());
    f.page->OnAssign();
    const std::vector<ACCEL> installed = Entries(f.frame.m_hAccelTable);
    ASSERT_EQ(3u, installed.size());
    EXPECT_EQ(FCONTROL | FSHIFT | FVIRTKEY, installed[2].fVirt);
    EXPECT_EQ(VK_F5, installed[2].key);
    EXPECT_EQ(kOpen, installed[2].cmd);
    auto keys = f.CurrentKeys();
    EXPECT_EQ(2u, keys.size());
    EXPECT_NE(keys.end(), std::find(keys.begin(), keys.end(), CString(L"Ctrl+Shift+F5")));
    EXPECT_FALSE(f.page->m_wndNewKey.IsKeyDefined()) << "the field starts over";
    EXPECT_EQ(3, f.page->GetEntryCount());
}

TEST(KeyboardPage, AssigningAnotherCommandsKeyMovesIt) {
    PageFixture f({{FCONTROL | FVIRTKEY, 'O', kOpen}, {FCONTROL | FVIRTKEY | FNOINVERT, 'S', kSave}});
    f.SelectCategory(L"文件");
    f.SelectCommand(kOpen);
    f.Type({VK_CONTROL}, 'S');
    f.page->OnAssign();
    const std::vector<ACCEL> installed = Entries(f.frame.m_hAccelTable);
    ASSERT_EQ(2u, installed.size()) << "the table keeps one entry for the key";
    EXPECT_EQ(0, CountCommand(f.frame.m_hAccelTable, kSave));
    EXPECT_EQ(2, CountCommand(f.frame.m_hAccelTable, kOpen));
    EXPECT_EQ(2u, f.CurrentKeys().size());
}

TEST(KeyboardPage, RemoveInstallsTheShorterTable) {
    PageFixture f({{FCONTROL | FVIRTKEY, 'O', kOpen}, {FCONTROL | FVIRTKEY, 'S', kSave}});
    f.SelectCategory(L"文件");
    f.SelectCommand(kSave);
    f.page->m_wndCurrentKeysList.SetCurSel(0);
    f.page->OnSelchangeCurrentKeysList();
    f.page->OnRemove();
    EXPECT_EQ(0, CountCommand(f.frame.m_hAccelTable, kSave));
    EXPECT_EQ(1u, Entries(f.frame.m_hAccelTable).size());
    EXPECT_TRUE(f.CurrentKeys().empty());
    EXPECT_FALSE(f.page->m_wndRemoveButton.IsWindowEnabled());
}

TEST(KeyboardPage, RemovingTheOnlyKeyLeavesTheTableAndThePageShowsItStill) {
    PageFixture f({{FCONTROL | FVIRTKEY, 'S', kSave}});
    HACCEL before = f.frame.m_hAccelTable;
    f.SelectCategory(L"文件");
    f.SelectCommand(kSave);
    f.page->m_wndCurrentKeysList.SetCurSel(0);
    f.page->OnSelchangeCurrentKeysList();
    f.page->OnRemove();
    // No table can be made of no entries: the frame keeps its key, and so
    // does the page.
    EXPECT_EQ(before, f.frame.m_hAccelTable);
    EXPECT_EQ(1, CountCommand(f.frame.m_hAccelTable, kSave));
    EXPECT_EQ(std::vector<CString>{L"Ctrl+S"}, f.CurrentKeys());
    EXPECT_EQ(1, f.page->GetEntryCount());
}

// A document template with the resources 31600 for the scope, twice (two
// templates with one resource id).
struct Templates {
    CDocManager* saved;
    CMultiDocTemplate* first;
    CMultiDocTemplate* second;
    Templates() {
        CWinApp* app = AfxGetApp();
        saved = app->m_pDocManager;
        app->m_pDocManager = new CDocManager;
        first =
            new CMultiDocTemplate(31600, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CView));
        second =
            new CMultiDocTemplate(31600, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CView));
        first->m_strDocStrings = L"\n\n日志\n";
        second->m_strDocStrings = L"\n\n日志二\n";
        first->m_hAccelTable = Table({{FVIRTKEY, VK_F6, kRun}});
        second->m_hAccelTable = Table({{FVIRTKEY, VK_F6, kRun}});
        app->m_pDocManager->AddDocTemplate(first);
        app->m_pDocManager->AddDocTemplate(second);
    }
    ~Templates() {
        CWinApp* app = AfxGetApp();
        for (CMultiDocTemplate* t : {first, second}) {
            if (t->m_hAccelTable) DestroyAcceleratorTable(t->m_hAccelTable);
            t->m_hAccelTable = NULL;
        }
        delete app->m_pDocManager;
        app->m_pDocManager = saved;
    }
};

TEST(KeyboardPage, TemplatesWithOneResourceIdAreListedOnceAndTakeTheirOwnTable) {
    Templates templates;
    PageFixture f({{FCONTROL | FVIRTKEY, 'O', kOpen}}, TRUE);
    ASSERT_EQ(2, f.page->m_wndViewTypeList.GetCount());
    CString name;
    f.page->m_wndViewTypeList.GetLBText(0, name);
    EXPECT_EQ(CString(L"日志"), name);
    EXPECT_EQ(templates.first, f.page->m_wndViewTypeList.GetItemDataPtr(0));
    EXPECT_EQ(nullptr, f.page->m_wndViewTypeList.GetItemDataPtr(1));
    EXPECT_EQ(1, f.page->m_wndViewTypeList.GetCurSel()) << "默认 is selected";

    f.page->m_wndViewTypeList.SetCurSel(0);
    f.page->OnSelchangeViewType();
    f.SelectCategory(L"文件");
    f.SelectCommand(kOpen);
    EXPECT_TRUE(f.CurrentKeys().empty());
    f.Type({VK_CONTROL}, 'Q');
    f.page->OnAssign();
    EXPECT_EQ(1, CountCommand(templates.first->m_hAccelTable, kOpen)) << "installed on the template";
    EXPECT_EQ(1, CountCommand(f.frame.m_hAccelTable, kOpen)) << "the frame's table is untouched";
    EXPECT_EQ(1u, Entries(f.frame.m_hAccelTable).size());
}

TEST(KeyboardManager, ResetAllBringsTheMainFrameAndTheTemplatesBackToTheirResources) {
    Templates templates;
    KeyFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 40, 20), NULL, 0));
    MainWindowScope main(&frame);
    frame.m_hAccelTable = Table({{FVIRTKEY, VK_F2, 7}});
    frame.m_nIDHelp = 31500;
    CQelPKeyboardManager manager;
    manager.ResetAll();
    std::vector<ACCEL> main31500 = Entries(frame.m_hAccelTable);
    ASSERT_EQ(2u, main31500.size());
    EXPECT_EQ(kOpen, main31500[0].cmd);
    EXPECT_EQ(kSave, main31500[1].cmd);
    for (CMultiDocTemplate* t : {templates.first, templates.second}) {
        std::vector<ACCEL> e = Entries(t->m_hAccelTable);
        ASSERT_EQ(1u, e.size());
        EXPECT_EQ(VK_F5, e[0].key);
        EXPECT_EQ(kRun, e[0].cmd);
    }
    DestroyAcceleratorTable(frame.m_hAccelTable);
    frame.m_hAccelTable = NULL;
    frame.DestroyWindow();
}

TEST(KeyboardPage, ResetAllAsksThenReloadsTheTablesAndTellsTheFrame) {
    PageFixture f({{FCONTROL | FVIRTKEY, 'O', kOpen}});
    f.SelectCategory(L"文件");
    f.SelectCommand(kSave);
    ASSERT_TRUE(f.CurrentKeys().empty());
    {
        MessageBoxAnswerer answers;
        answers.Answer(L"是否确实要重置键盘分配", IDNO);
        f.page->OnResetAll();
        EXPECT_EQ(1u, answers.AnsweredWith(L"所有更改都将丢失!").size());
    }
    EXPECT_EQ(0, f.frame.resets);
    EXPECT_EQ(1u, Entries(f.frame.m_hAccelTable).size());
    {
        MessageBoxAnswerer answers;
        answers.Answer(L"是否确实要重置键盘分配", IDYES);
        f.page->OnResetAll();
    }
    EXPECT_EQ(1, f.frame.resets);
    EXPECT_EQ(2u, Entries(f.frame.m_hAccelTable).size());
    EXPECT_EQ(2, f.page->GetEntryCount()) << "the copy is read again";
    f.SelectCommand(kSave);
    EXPECT_EQ(std::vector<CString>{L"Ctrl+S"}, f.CurrentKeys());
}

}  // namespace
