// The mouse and user tools pages of the customization sheet, each in a
// modeless sheet with a small command catalogue.
#include <gtest/gtest.h>
#include <vector>

#include "AfxBoxRecorder.h"
#include "CQelPMouseManager.h"
#include "CQelPMousePage.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPToolsPage.h"
#include "CQelPUserToolsManager.h"
#include "CustomizeCommands.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"
#include "qel/QelIconResources.h"

namespace {

class StackFrame : public CFrameWnd {
    void PostNcDestroy() override {}
};

// The sheet's own page of each kind.
CQelPMousePage* PageOf(CQelPToolbarCustomize* sheet, CQelPMousePage*) { return sheet->GetMousePage(); }
CQelPToolsPage* PageOf(CQelPToolbarCustomize* sheet, CQelPToolsPage*) { return sheet->GetToolsPage(); }

// A hidden frame; once the managers of the fixture exist, a sheet over it with
// three commands, opened on the page. The sheet (and with it the page) is
// deleted when its window goes.
template <class Page, class Sheet = CQelPToolbarCustomize>
struct SheetWith {
    ToolbarTestState state;
    StackFrame frame;
    Sheet* sheet = nullptr;
    Page* page = nullptr;
    SheetWith() {
        EXPECT_TRUE(
            frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), NULL, 0));
    }
    void Create() {
        sheet = new Sheet(&frame);
        sheet->AddButton(L"文件", CQelPToolbarButton(kOpen, -1, L"打开"));
        sheet->AddButton(L"文件", CQelPToolbarButton(kSave, -1, L"保存"));
        sheet->AddButton(L"编辑", CQelPToolbarButton(kCopy, -1, L"复制"));
        page = PageOf(sheet, (Page*)nullptr);
        ASSERT_NE(nullptr, page);
        sheet->SetActivePage(page);
        EXPECT_TRUE(sheet->Create());
        EXPECT_NE(nullptr, page->GetSafeHwnd());
    }
    ~SheetWith() {
        if (sheet != nullptr && sheet->GetSafeHwnd()) sheet->DestroyWindow();
        frame.DestroyWindow();
    }
};

// ---- Mouse page ----------------------------------------------------------------

struct MousePage : SheetWith<CQelPMousePage> {
    CQelPMouseManager manager;
    // Views reported out of order; "beta" has an icon, "Zeta" a command the
    // lists do not hold.
    MousePage() {
        manager.AddView(1, L"beta", IDI_QELP_USERTOOL_DEFAULT);
        manager.AddView(2, L"Zeta");
        manager.AddView(3, L"alpha", IDI_QELP_USERTOOL_LINK);
        manager.AddView(4, L"Alpha");
        manager.SetCommandForDblClick(1, kSave);
        manager.SetCommandForDblClick(2, 4242);
        Create();
    }
    std::vector<CString> Names() {
        std::vector<CString> v;
        for (int i = 0; i < page->m_wndListOfViews.GetItemCount(); ++i)
            v.push_back(page->m_wndListOfViews.GetItemText(i, 0));
        return v;
    }
    void SelectView(int id) {
        for (int i = 0; i < page->m_wndListOfViews.GetItemCount(); ++i)
            if ((int)page->m_wndListOfViews.GetItemData(i) == id) {
                page->m_wndListOfViews.SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
                return;
            }
        ADD_FAILURE() << "view " << id;
    }
    UINT SelectedCommand() {
        const int i = page->m_wndListOfCommands.GetCurSel();
        return i < 0 ? 0 : (UINT)page->m_wndListOfCommands.GetItemData(i);
    }
    bool Checked(UINT id) { return page->IsDlgButtonChecked(id) == BST_CHECKED; }
};

TEST(MousePage, ListsTheViewsInCodeUnitOrderWithTheirIcons) {
    MousePage m;
    EXPECT_EQ((std::vector<CString>{L"Alpha", L"Zeta", L"alpha", L"beta"}), m.Names());
    EXPECT_EQ(2, m.page->m_ViewsImages.GetImageCount());
    IMAGEINFO info = {};
    ASSERT_TRUE(m.page->m_ViewsImages.GetImageInfo(0, &info));
    EXPECT_EQ(g_QelGlobalData.cxSmIcon, info.rcImage.right - info.rcImage.left);
    EXPECT_NE(nullptr, info.hbmMask) << "a masked list";
    LVITEMW item = {LVIF_IMAGE, 3};
    ASSERT_TRUE(m.page->m_wndListOfViews.GetItem(&item));
    EXPECT_GE(item.iImage, 0) << "beta has its icon";
    item = {LVIF_IMAGE, 1};
    m.page->m_wndListOfViews.GetItem(&item);
    EXPECT_LT(item.iImage, 0) << "Zeta has none";
    // The column: the first icon, the widest name and 10.
    CClientDC dc(&m.page->m_wndListOfViews);
    CFont* old = dc.SelectObject(m.page->m_wndListOfViews.GetFont());
    int widest = 0;
    for (const CString& s : m.Names()) widest = std::max(widest, (int)dc.GetTextExtent(s).cx);
    dc.SelectObject(old);
    EXPECT_EQ(g_QelGlobalData.cxSmIcon + widest + 10, m.page->m_wndListOfViews.GetColumnWidth(0));
    EXPECT_EQ(3, m.page->m_wndListOfCommands.GetCount());
}

TEST(MousePage, SelectingAViewShowsItsCommandOrNone) {
    MousePage m;
    // The first view (Alpha) is selected at the start: no command.
    EXPECT_EQ(4, m.page->m_iCurrViewId);
    EXPECT_TRUE(m.Checked(16632));
    EXPECT_FALSE(m.page->m_wndListOfCommands.IsWindowEnabled());
    m.SelectView(1);
    EXPECT_EQ(1, m.page->m_iCurrViewId);
    EXPECT_TRUE(m.Checked(16633));
    EXPECT_FALSE(m.Checked(16632));
    EXPECT_TRUE(m.page->m_wndListOfCommands.IsWindowEnabled());
    EXPECT_EQ(kSave, m.SelectedCommand());
    EXPECT_EQ(m.page->m_wndListOfCommands.GetCurSel(), m.page->m_wndListOfCommands.GetTopIndex());
    // A command the list does not hold: the radio says so, nothing selected.
    m.SelectView(2);
    EXPECT_TRUE(m.Checked(16633));
    EXPECT_EQ(-1, m.page->m_wndListOfCommands.GetCurSel());
}

TEST(MousePage, TheRadiosAndThePickWriteTheManagerAtOnce) {
    MousePage m;
    m.SelectView(1);
    m.page->OnNoDoubleClick();
    EXPECT_EQ(0u, m.manager.GetViewDblClickCommand(1));
    EXPECT_FALSE(m.page->m_wndListOfCommands.IsWindowEnabled());
    m.manager.SetCommandForDblClick(1, kSave);
    m.page->OnUseDoubleClick();
    EXPECT_EQ(0u, m.manager.GetViewDblClickCommand(1)) << "a command only once one is picked";
    EXPECT_TRUE(m.page->m_wndListOfCommands.IsWindowEnabled());
    for (int i = 0; i < m.page->m_wndListOfCommands.GetCount(); ++i)
        if (m.page->m_wndListOfCommands.GetItemData(i) == kCopy) m.page->m_wndListOfCommands.SetCurSel(i);
    m.page->OnSelChangeCommand();
    EXPECT_EQ(kCopy, m.manager.GetViewDblClickCommand(1));
}

TEST(MousePage, PickingBeforeAnyViewChangesNothing) {
    MousePage m;
    m.page->m_iCurrViewId = -1;
    m.page->m_wndListOfCommands.EnableWindow(TRUE);
    m.page->m_wndListOfCommands.SetCurSel(0);
    m.page->OnSelChangeCommand();
    m.page->OnUseDoubleClick();
    EXPECT_EQ(0u, m.manager.GetViewDblClickCommand(3));
    EXPECT_EQ(0u, m.manager.GetViewDblClickCommand(4));
    EXPECT_EQ(kSave, m.manager.GetViewDblClickCommand(1));
    EXPECT_EQ(4242u, m.manager.GetViewDblClickCommand(2));
}

// ---- Tools page ----------------------------------------------------------------

// A sheet whose tool validation answers as told and whose tool hooks count.
class ToolSheet : public CQelPToolbarCustomize {
public:
    using CQelPToolbarCustomize::CQelPToolbarCustomize;
    BOOL valid = TRUE;
    int inits = 0;
    std::vector<CQelPUserTool*> before, after;
    BOOL ValidateTools(const CObList&) override { return valid; }
    void OnToolsPageInit() override { ++inits; }
    void OnBeforeToolChange(CQelPUserTool* p) override { before.push_back(p); }
    void OnAfterToolChange(CQelPUserTool* p) override { after.push_back(p); }
};

struct ToolsPage : SheetWith<CQelPToolsPage, ToolSheet> {
    CQelPUserToolsManager manager{32000, 32009};
    explicit ToolsPage(int tools = 2) {
        for (int i = 0; i < tools; ++i) {
            CQelPUserTool* t = manager.CreateNewTool();
            t->m_strLabel.Format(L"工具%d", i + 1);
            t->ChangeCommand(L"notepad.exe");
            t->m_strArguments = L"$(File)";
        }
        Create();
    }
    CQelPUserTool* Tool(int i) {
        POSITION pos = manager.GetUserTools().FindIndex(i);
        return pos ? (CQelPUserTool*)manager.GetUserTools().GetAt(pos) : nullptr;
    }
    void Select(int i) {
        page->m_wndToolsList.SelectItem(i);
        page->m_wndToolsList.OnSelectionChanged();
    }
    // A click on one of the list's caption buttons: 0 New, 1 Delete, 2 Up, 3 Down.
    void Click(int button) { page->m_wndToolsList.OnClickButton(button); }
    // A new item named by the user.
    void AddNamed(LPCTSTR name) {
        Click(0);
        HWND hEdit = (HWND)page->m_wndToolsList.GetList()->SendMessage(LVM_GETEDITCONTROL);
        ASSERT_NE(nullptr, hEdit);
        ::SetWindowTextW(hEdit, name);
        ::SendMessage(hEdit, WM_KEYDOWN, VK_RETURN, 0);
    }
    bool EditsEnabled() {
        return page->m_wndCommandEdit.IsWindowEnabled() && page->m_wndArgumentsEdit.IsWindowEnabled() &&
               page->m_wndInitialDirEdit.IsWindowEnabled() && page->m_wndBrowseBtn.IsWindowEnabled();
    }
};

TEST(ToolsPage, ListsTheToolsAndShowsTheSelectedOne) {
    ToolsPage t;
    EXPECT_EQ(1, t.sheet->inits);
    ASSERT_EQ(2, t.page->m_wndToolsList.GetCount());
    EXPECT_EQ(CString(L"工具1"), t.page->m_wndToolsList.GetItemText(0));
    // The list starts with its first item selected, and the page shows it.
    EXPECT_EQ(0, t.page->m_wndToolsList.GetSelItem());
    EXPECT_EQ(t.Tool(0), t.page->GetSelectedTool());
    EXPECT_TRUE(t.EditsEnabled());
    t.Select(1);
    EXPECT_EQ(t.Tool(1), t.page->GetSelectedTool());
    EXPECT_TRUE(t.EditsEnabled());
    CString s;
    t.page->m_wndArgumentsEdit.GetWindowText(s);
    EXPECT_EQ(CString(L"$(File)"), s);
    ASSERT_FALSE(t.sheet->after.empty());
    EXPECT_EQ(t.Tool(1), t.sheet->after.back());
    EXPECT_FALSE(t.page->m_wndArgumentsBtn.IsWindowVisible()) << "the manager has no arguments menu";
}

TEST(ToolsPage, EditsReachTheToolAtOnce) {
    ToolsPage t;
    t.Select(0);
    t.page->m_wndCommandEdit.SetWindowText(L"calc.exe");
    t.page->m_wndInitialDirEdit.SetWindowText(L"C:\\work");
    EXPECT_EQ(CString(L"calc.exe"), t.Tool(0)->GetCommand());
    EXPECT_EQ(CString(L"C:\\work"), t.Tool(0)->m_strInitialDirectory);
    EXPECT_EQ(CString(L"notepad.exe"), t.Tool(1)->GetCommand());
}

TEST(ToolsPage, ANewItemBecomesANewToolNamedByTheUser) {
    ToolsPage t(9);
    t.AddNamed(L"第十");
    EXPECT_EQ(10, (int)t.manager.GetUserTools().GetCount());
    EXPECT_EQ(CString(L"第十"), t.Tool(9)->m_strLabel);
    EXPECT_EQ(t.Tool(9), t.page->GetSelectedTool());
}

// The controls follow the selection alone: a new item still being named is
// selected, and its controls are enabled.
TEST(ToolsPage, ANewItemBeingNamedHasItsControlsEnabled) {
    ToolsPage t(2);
    t.Click(0);
    HWND hEdit = (HWND)t.page->m_wndToolsList.GetList()->SendMessage(LVM_GETEDITCONTROL);
    ASSERT_NE(nullptr, hEdit);
    const int iNew = t.page->m_wndToolsList.GetSelItem();
    ASSERT_GE(iNew, 0);
    EXPECT_EQ(0u, (UINT)t.page->m_wndToolsList.GetItemData(iNew)) << "no tool yet";
    t.page->EnableControls();
    EXPECT_TRUE(t.EditsEnabled());
    ::SetWindowTextW(hEdit, L"第三");
    ::SendMessage(hEdit, WM_KEYDOWN, VK_RETURN, 0);
}

TEST(ToolsPage, TheEleventhNewToolIsRefusedWithTheRangeSize) {
    ToolsPage t(10);
    AfxBoxRecorder boxes;
    EXPECT_EQ(nullptr, t.page->CreateNewTool());
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ(CString(L"最多可以定义 10 个工具。"), boxes.last());
    // A new item of the list gets no tool and leaves again.
    t.AddNamed(L"第十一");
    EXPECT_EQ(2, boxes.count());
    EXPECT_EQ(10, t.page->m_wndToolsList.GetCount());
    EXPECT_EQ(10, (int)t.manager.GetUserTools().GetCount());
}

TEST(ToolsPage, DeletingTheSelectedToolEmptiesAndDisablesTheEdits) {
    ToolsPage t(1);
    t.Select(0);
    ASSERT_TRUE(t.EditsEnabled());
    t.Click(1);
    EXPECT_EQ(0, (int)t.manager.GetUserTools().GetCount());
    EXPECT_EQ(0, t.page->m_wndToolsList.GetCount());
    EXPECT_EQ(nullptr, t.page->GetSelectedTool());
    CString s;
    t.page->m_wndCommandEdit.GetWindowText(s);
    EXPECT_EQ(CString(), s);
    t.page->m_wndArgumentsEdit.GetWindowText(s);
    EXPECT_EQ(CString(), s);
    EXPECT_FALSE(t.EditsEnabled());
}

TEST(ToolsPage, DeletingOneOfSeveralToolsShowsTheNextOneNeverTheDeletedOne) {
    ToolsPage t(2);
    t.Select(0);
    CQelPUserTool* second = t.Tool(1);
    second->m_strArguments = L"/second";
    t.Click(1);
    ASSERT_EQ(1, (int)t.manager.GetUserTools().GetCount());
    EXPECT_EQ(second, t.Tool(0));
    EXPECT_EQ(second, t.page->GetSelectedTool());
    CString s;
    t.page->m_wndArgumentsEdit.GetWindowText(s);
    EXPECT_EQ(CString(L"/second"), s);
}

TEST(ToolsPage, MovingReordersTheManagersToolsOnlyWithinTheList) {
    ToolsPage t(3);
    CQelPUserTool* first = t.Tool(0);
    t.Select(0);
    t.Click(2);  // up: already first
    EXPECT_EQ(first, t.Tool(0));
    t.Click(3);  // down
    EXPECT_EQ(first, t.Tool(1));
    EXPECT_EQ(first, (CQelPUserTool*)t.page->m_wndToolsList.GetItemData(1));
    t.Select(2);
    CQelPUserTool* last = t.Tool(2);
    t.Click(3);  // down: already last
    EXPECT_EQ(last, t.Tool(2));
}

TEST(ToolsPage, AMenuArgumentIsTypedAtTheCaret) {
    ToolsPage t;
    t.Select(0);
    t.page->m_wndArgumentsEdit.SetWindowText(L"ab");
    t.page->m_wndArgumentsEdit.SetSel(1, 1);
    t.page->m_wndArgumentsBtn.m_nMenuResult = 31520;  // its string: "$(Dir)"
    t.page->OnArgumentsMenu();
    CString s;
    t.page->m_wndArgumentsEdit.GetWindowText(s);
    EXPECT_EQ(CString(L"a$(Dir)b"), s);
    EXPECT_EQ(CString(L"a$(Dir)b"), t.Tool(0)->m_strArguments);
    t.page->m_wndArgumentsBtn.m_nMenuResult = 31599;  // no string: nothing typed
    t.page->OnArgumentsMenu();
    t.page->m_wndArgumentsEdit.GetWindowText(s);
    EXPECT_EQ(CString(L"a$(Dir)b"), s);
}

TEST(ToolsPage, LeavingIsRefusedWhileTheSheetFindsTheToolsInvalid) {
    ToolsPage t;
    t.sheet->valid = FALSE;
    EXPECT_FALSE(t.page->OnKillActive());
    t.sheet->valid = TRUE;
    EXPECT_TRUE(t.page->OnKillActive());
}

}  // namespace
