// The customization sheet: its pages by the managers and option bits, the
// command catalogue gathered from menus, opening and closing the modeless
// window with the frame's customize mode, and the Close and Help handling.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "CQelPContextMenuManager.h"
#include "CQelPCustomizePage.h"
#include "CQelPFrameWnd.h"
#include "CQelPKeyboardManager.h"
#include "CQelPKeyboardPage.h"
#include "CQelPMenuPage.h"
#include "CQelPMouseManager.h"
#include "CQelPMousePage.h"
#include "CQelPOptionsPage.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPToolbarsPage.h"
#include "CQelPToolsPage.h"
#include "CQelPUserTool.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManager2016.h"
#include "CustomizeCommands.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "ToolbarTestState.h"

namespace {

const UINT kForbidden = 31505, kInner = 31510, kOther = 31511;

// A frame that records the customization notices it gets.
class SheetNoticeFrame : public CFrameWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> customize, help;
    int setFocus = 0;
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelTOOLBAR_CUSTOMIZE) customize.push_back({wParam, lParam});
        if (message == QelTOOLBAR_CUSTOMIZEHELP) help.push_back({wParam, lParam});
        if (message == WM_SETFOCUS) ++setFocus;
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

struct FrameFixture {
    ToolbarTestState state;
    SheetNoticeFrame frame;
    FrameFixture() {
        EXPECT_TRUE(
            frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), NULL, 0));
    }
    ~FrameFixture() {
        if (frame.m_hAccelTable) ::DestroyAcceleratorTable(frame.m_hAccelTable);
        frame.m_hAccelTable = NULL;
        frame.DestroyWindow();
    }
    void GiveAccelerators() {
        ACCEL a = {FCONTROL | FVIRTKEY, 'O', (WORD)kOpen};
        frame.m_hAccelTable = ::CreateAcceleratorTableW(&a, 1);
    }
};

// An extra page the application adds.
class ExtraPage : public CPropertyPage {
    DECLARE_DYNCREATE(ExtraPage)
};
IMPLEMENT_DYNCREATE(ExtraPage, CPropertyPage)

std::vector<CPropertyPage*> Pages(CQelPToolbarCustomize& sheet) {
    std::vector<CPropertyPage*> v;
    for (int i = 0; i < sheet.GetPageCount(); ++i) v.push_back(sheet.GetPage(i));
    return v;
}

// ---- Pages ------------------------------------------------------------------------

TEST(CustomizeSheet, WithoutManagersItHasTheCommandsToolbarsAndOptionsPages) {
    FrameFixture f;
    CQelPToolbarCustomize sheet(&f.frame);
    EXPECT_EQ((std::vector<CPropertyPage*>{sheet.GetCommandsPage(), sheet.GetToolbarsPage(), sheet.GetOptionsPage()}),
              Pages(sheet));
    ASSERT_NE(nullptr, sheet.GetToolsPage()) << "made but not added";
    EXPECT_EQ(CString(L"所有命令"), sheet.GetAllCommandsCategory());
}

TEST(CustomizeSheet, EveryManagerAddsItsPageInTheFixedOrderWithTheOptionsLast) {
    FrameFixture f;
    f.GiveAccelerators();
    CQelPUserToolsManager tools(32000, 32009);
    CQelPKeyboardManager keyboard;
    CQelPMouseManager mouse;
    CQelPContextMenuManager menus;
    CList<CRuntimeClass*, CRuntimeClass*> extra;
    extra.AddTail(RUNTIME_CLASS(ExtraPage));
    CQelPToolbarCustomize sheet(&f.frame, FALSE, 0, &extra);
    ASSERT_EQ(1, sheet.GetCustomPages().GetCount());
    CPropertyPage* pExtra = (CPropertyPage*)sheet.GetCustomPages().GetHead();
    EXPECT_EQ((std::vector<CPropertyPage*>{sheet.GetCommandsPage(), sheet.GetToolbarsPage(), sheet.GetToolsPage(),
                                           sheet.GetKeyboardPage(), sheet.GetMenuPage(), sheet.GetMousePage(), pExtra,
                                           sheet.GetOptionsPage()}),
              Pages(sheet));
}

TEST(CustomizeSheet, PagesThatHaveNothingToEditStayOut) {
    FrameFixture f;  // no accelerator table, no menu bar
    CQelPUserToolsManager tools(32000, 32009);
    CQelPKeyboardManager keyboard;
    CQelPToolbarCustomize sheet(&f.frame, FALSE, QEL_CUSTOMIZE_NOTOOLS);
    EXPECT_EQ(nullptr, sheet.GetToolsPage()) << "bit 0x80 drops the tools page";
    EXPECT_EQ((std::vector<CPropertyPage*>{sheet.GetCommandsPage(), sheet.GetToolbarsPage(), sheet.GetOptionsPage()}),
              Pages(sheet))
        << "no keyboard page without a table, no menus page without a menu bar or context menus";
}

// The sheet keeps the look-2000 bit (0x4) only while the look's
// customize-menu option (slot 475) answers TRUE: the base look and looks
// derived from it, not the themes nor a look that turns the option off.
TEST(CustomizeSheet, TheLook2000BitNeedsTheBaseLookAndBit0x40IsAlwaysCleared) {
    FrameFixture f;
    {
        RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager));
        CQelPToolbarCustomize sheet(&f.frame, FALSE, 0x4 | 0x40 | 0x1);
        EXPECT_EQ(0x5u, sheet.GetFlags());
    }
    {
        RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
        CQelPToolbarCustomize sheet(&f.frame, FALSE, 0x4 | 0x40 | 0x1);
        EXPECT_EQ(0x1u, sheet.GetFlags());
    }
    {
        // An application's look derived from the base look offers it when
        // its option answers TRUE.
        RecordingLookScope look(RUNTIME_CLASS(RecordingVisualManager));
        look.Set(QelVMSlot_AllowsCustomizeMenuOption, TRUE);
        CQelPToolbarCustomize sheet(&f.frame, FALSE, 0x4 | 0x40 | 0x1);
        EXPECT_EQ(0x5u, sheet.GetFlags());
    }
    {
        // The same look with the option answering FALSE.
        RecordingLookScope look(RUNTIME_CLASS(RecordingVisualManager));
        look.Set(QelVMSlot_AllowsCustomizeMenuOption, FALSE);
        CQelPToolbarCustomize sheet(&f.frame, FALSE, 0x4 | 0x40 | 0x1);
        EXPECT_EQ(0x1u, sheet.GetFlags());
    }
}

// ---- Catalogue --------------------------------------------------------------------

// &File: Open, Copy, two popups "&Sub" (Inner, Other), a forbidden command, a
// window-list command; &Edit: Select All with its shortcut and Copy.
HMENU MakeCatalogueMenu() {
    HMENU hSub1 = ::CreatePopupMenu();
    ::AppendMenuW(hSub1, MF_STRING, kInner, L"Inner");
    HMENU hSub2 = ::CreatePopupMenu();
    ::AppendMenuW(hSub2, MF_STRING, kOther, L"Other");
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenuW(hFile, MF_STRING, kOpen, L"&Open\tCtrl+O");
    ::AppendMenuW(hFile, MF_STRING, kCopy, L"&Copy");
    ::AppendMenuW(hFile, MF_SEPARATOR, 0, NULL);
    ::AppendMenuW(hFile, MF_POPUP, (UINT_PTR)hSub1, L"&Sub");
    ::AppendMenuW(hFile, MF_POPUP, (UINT_PTR)hSub2, L"&Sub");
    ::AppendMenuW(hFile, MF_STRING, kForbidden, L"Forbidden");
    ::AppendMenuW(hFile, MF_STRING, 0xE110, L"Recent");
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenuW(hEdit, MF_STRING, kSelectAll, L"Select &All\tCtrl+A");
    ::AppendMenuW(hEdit, MF_STRING, kCopy, L"&Copy");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenuW(hMenu, MF_POPUP, (UINT_PTR)hFile, L"&File");
    ::AppendMenuW(hMenu, MF_POPUP, (UINT_PTR)hEdit, L"&Edit");
    return hMenu;
}

struct Catalogue : FrameFixture {
    CQelPToolbarCustomize* sheet;
    HMENU menu = MakeCatalogueMenu();
    explicit Catalogue(BOOL bAuto = TRUE) {
        CList<UINT, UINT> forbidden;
        forbidden.AddTail(kForbidden);
        CQelPToolBar::SetNonPermittedCommands(forbidden);
        sheet = new CQelPToolbarCustomize(&frame, bAuto);
        sheet->AddMenuCommands(CMenu::FromHandle(menu), TRUE);
    }
    ~Catalogue() {
        delete sheet;
        ::DestroyMenu(menu);
    }
    std::vector<UINT> Ids(LPCTSTR category) {
        std::vector<UINT> v;
        CObList* list = sheet->GetCategoryButtons(category);
        for (POSITION pos = list ? list->GetHeadPosition() : NULL; pos != NULL;)
            v.push_back(((CQelPToolbarButton*)list->GetNext(pos))->m_nID);
        return v;
    }
    CQelPToolbarButton* Find(LPCTSTR category, UINT id) {
        CObList* list = sheet->GetCategoryButtons(category);
        for (POSITION pos = list ? list->GetHeadPosition() : NULL; pos != NULL;) {
            auto* p = (CQelPToolbarButton*)list->GetNext(pos);
            if (p->m_nID == id) return p;
        }
        return nullptr;
    }
};

TEST(CustomizeCatalogue, EachTopLevelPopupIsACategoryAndEveryCommandIsOnceInAllCommands) {
    Catalogue c;
    const UINT popup = (UINT)-1;
    EXPECT_EQ((std::vector<UINT>{popup, kOpen, kCopy, popup, kInner, kOther}), c.Ids(L"File"))
        << "one of the two popups named Sub; no separator, forbidden or window-list command";
    EXPECT_EQ((std::vector<UINT>{popup, kSelectAll, kCopy}), c.Ids(L"Edit"));
    const std::vector<UINT> all = c.Ids(L"所有命令");
    EXPECT_EQ(1, std::count(all.begin(), all.end(), kCopy)) << "a command of two menus is listed once";
    EXPECT_EQ(0, std::count(all.begin(), all.end(), kForbidden));
    EXPECT_EQ(0, std::count(all.begin(), all.end(), 0xE110u));
    // The names lose "&" and the shortcut; menu paths capitalise the words.
    CQelPToolbarButton* selectAll = c.Find(L"Edit", kSelectAll);
    ASSERT_NE(nullptr, selectAll);
    EXPECT_EQ(CString(L"Select All"), selectAll->m_strText);
    EXPECT_EQ(CString(L"EditSelectAll"), selectAll->m_strTextCustom);
    EXPECT_EQ(CString(L"FileSubInner"), c.Find(L"File", kInner)->m_strTextCustom);
    // A command without text is named by the tooltip part of its string.
    c.sheet->AddButton(L"Edit", CQelPToolbarButton(kMacro, -1, L""));
    ASSERT_NE(nullptr, c.Find(L"Edit", kMacro));
    EXPECT_EQ(CString(L"运行宏"), c.Find(L"Edit", kMacro)->m_strText);
    c.sheet->AddButton(L"Edit", CQelPToolbarButton(31599, -1, L""));
    EXPECT_EQ(nullptr, c.Find(L"Edit", 31599)) << "no text and no string: nothing";
    EXPECT_STREQ(L"Copy", c.sheet->GetCommandName(kCopy));
    EXPECT_EQ(nullptr, c.sheet->GetCommandName(4242));
    // The new-menu category holds one empty menu button.
    CObList* newMenu = c.sheet->GetCategoryButtons(L"新建菜单");
    ASSERT_NE(nullptr, newMenu);
    ASSERT_EQ(1, newMenu->GetCount());
    auto* menuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, newMenu->GetHead());
    ASSERT_NE(nullptr, menuButton);
    EXPECT_EQ((UINT)-1, menuButton->m_nID);
    EXPECT_EQ(CString(L"新建菜单"), menuButton->m_strText);
}

TEST(CustomizeCatalogue, WithoutTheAutoFlagEveryCommandGoesToAllCommandsOnly) {
    Catalogue c(FALSE);
    ASSERT_EQ(1, c.sheet->GetCategoryNames().GetCount());
    EXPECT_EQ(CString(L"新建菜单"), c.sheet->GetCategoryNames().GetHead());
    EXPECT_EQ((std::vector<UINT>{(UINT)-1, kOpen, kCopy, kInner, kOther, kSelectAll}), c.Ids(L"所有命令"))
        << "the new menu's button first";
    EXPECT_TRUE(c.Find(L"所有命令", kSelectAll)->m_strTextCustom.IsEmpty()) << "no menu path without the flag";
}

TEST(CustomizeCatalogue, ALibraryFramesToolbarsMenuCommandStaysOut) {
    ToolbarTestState state;
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(AfxRegisterWndClass(0), L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200)));
    // The frame shows the list of its toolbars in place of this command.
    pFrame->m_Impl.m_uiControlbarsMenuEntryID = kOpen;
    CQelPToolbarCustomize* sheet = new CQelPToolbarCustomize(pFrame, TRUE);
    HMENU menu = MakeCatalogueMenu();
    sheet->AddMenuCommands(CMenu::FromHandle(menu), TRUE);
    std::vector<UINT> ids;
    CObList* list = sheet->GetCategoryButtons(L"File");
    for (POSITION pos = list ? list->GetHeadPosition() : NULL; pos != NULL;)
        ids.push_back(((CQelPToolbarButton*)list->GetNext(pos))->m_nID);
    EXPECT_EQ(0, std::count(ids.begin(), ids.end(), kOpen));
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), kCopy));
    delete sheet;
    ::DestroyMenu(menu);
    pFrame->DestroyWindow();
}

TEST(CustomizeCatalogue, CategoryListsEndWithAllCommandsAndCanSkipCategoriesWithoutCommands) {
    Catalogue c;
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &c.frame, 1));
    c.sheet->FillCategoriesListBox(list, TRUE);
    std::vector<CString> names;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString s;
        list.GetText(i, s);
        names.push_back(s);
    }
    EXPECT_EQ((std::vector<CString>{L"新建菜单", L"File", L"Edit", L"所有命令"}), names);
    EXPECT_EQ(c.sheet->GetCategoryButtons(L"所有命令"), list.GetItemDataPtr(3));

    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_HASSTRINGS, CRect(0, 0, 100, 100), &c.frame, 2));
    c.sheet->FillCategoriesComboBox(combo, FALSE);
    ASSERT_EQ(3, combo.GetCount()) << "新建菜单 holds no command";
    CString last;
    combo.GetLBText(2, last);
    EXPECT_EQ(CString(L"所有命令"), last);

    CListBox all;
    ASSERT_TRUE(all.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &c.frame, 3));
    c.sheet->FillAllCommandsList(all);
    ASSERT_EQ(5, all.GetCount()) << "the commands of all commands, no menu buttons";
    const int iOpen = all.FindStringExact(-1, L"FileOpen");
    ASSERT_GE(iOpen, 0) << "the menu path when there is one";
    EXPECT_EQ((DWORD_PTR)kOpen, all.GetItemData(iOpen));
    EXPECT_EQ(LB_ERR, all.FindStringExact(-1, L"新建菜单"));
    list.DestroyWindow();
    combo.DestroyWindow();
    all.DestroyWindow();
}

TEST(CustomizeCatalogue, UserToolCommandsNeedATool) {
    FrameFixture f;
    CQelPUserToolsManager tools(32000, 32009);
    CQelPUserTool* tool = tools.CreateNewTool();
    tool->m_strLabel = L"记事本";
    CQelPToolbarCustomize sheet(&f.frame);
    sheet.AddButton(L"工具", CQelPToolbarButton(tool->GetCommandId(), -1, L"ignored"));
    sheet.AddButton(L"工具", CQelPToolbarButton(32005, -1, L"no tool"));
    CObList* list = sheet.GetCategoryButtons(L"工具");
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(1, list->GetCount());
    auto* button = (CQelPToolbarButton*)list->GetHead();
    EXPECT_EQ(CString(L"记事本"), button->m_strText) << "named after the tool";
    EXPECT_EQ(0, button->m_iImage);
}

TEST(CustomizeCatalogue, AButtonCanBeInsertedBeforeAnEntry) {
    FrameFixture f;
    CQelPToolbarCustomize sheet(&f.frame);
    sheet.AddButton(L"文件", CQelPToolbarButton(kOpen, -1, L"打开"));
    sheet.AddButton(L"文件", CQelPToolbarButton(kSave, -1, L"保存"));
    sheet.AddButton(L"文件", CQelPToolbarButton(kCopy, -1, L"  复制 "), 1);
    CObList* list = sheet.GetCategoryButtons(L"文件");
    ASSERT_EQ(3, list->GetCount());
    auto* second = (CQelPToolbarButton*)list->GetAt(list->FindIndex(1));
    EXPECT_EQ(kCopy, second->m_nID);
    EXPECT_EQ(CString(L"复制"), second->m_strText) << "trimmed";
    EXPECT_EQ(1, CQelPToolbarCustomize::CountMatchingNames(L"复制", *list));
    EXPECT_EQ(0, CQelPToolbarCustomize::CountMatchingNames(L"复", *list)) << "whole names only";
}

// ---- Opening and closing ------------------------------------------------------------

// A sheet whose help calls are recorded and whose tool check answers as told.
class RecordingSheet : public CQelPToolbarCustomize {
public:
    using CQelPToolbarCustomize::CQelPToolbarCustomize;
    std::vector<std::pair<DWORD_PTR, UINT>>* winHelp = nullptr;
    BOOL valid = TRUE;
    BOOL ValidateTools(const CObList&) override { return valid; }

protected:
    void ShowWinHelp(DWORD_PTR dwData, UINT nCmd) override {
        if (winHelp) winHelp->push_back({dwData, nCmd});
    }
};

struct OpenSheet : FrameFixture {
    CWnd child;
    CQelPToolBar toolbar;
    RecordingSheet* sheet = nullptr;
    std::vector<std::pair<DWORD_PTR, UINT>> winHelp;
    explicit OpenSheet(UINT flags = QEL_CUSTOMIZE_MENU_SHADOWS) {
        EXPECT_TRUE(child.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 40, 50, 60), &frame, 7));
        EXPECT_TRUE(toolbar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
        sheet = new RecordingSheet(&frame, FALSE, flags);
        sheet->winHelp = &winHelp;
        EXPECT_TRUE(sheet->Create());
    }
    ~OpenSheet() {
        if (QelCustomizeSheet != nullptr) sheet->DestroyWindow();
        toolbar.DestroyWindow();
        child.DestroyWindow();
    }
};

TEST(CustomizeSheet, OpeningDisablesTheFramesWindowsButItsBarsAndEntersCustomizeMode) {
    OpenSheet s;
    EXPECT_EQ(s.sheet, QelCustomizeSheet);
    EXPECT_TRUE(QelCustomizeMode);
    EXPECT_FALSE(s.child.IsWindowEnabled());
    EXPECT_TRUE(s.toolbar.IsWindowEnabled());
    ASSERT_EQ(1u, s.frame.customize.size());
    EXPECT_EQ((std::pair<WPARAM, LPARAM>{TRUE, 0}), s.frame.customize[0]);
    CString caption;
    s.sheet->GetWindowText(caption);
    EXPECT_EQ(CString(L"自定义"), caption);
}

TEST(CustomizeSheet, TheCloseButtonSitsAtTheRightAndReadsClose) {
    OpenSheet s;
    CWnd* close = s.sheet->GetDlgItem(IDCANCEL);
    ASSERT_NE(nullptr, close);
    CString text;
    close->GetWindowText(text);
    EXPECT_EQ(CString(L"关闭"), text);
    EXPECT_TRUE(close->IsWindowVisible());
    EXPECT_TRUE(close->GetStyle() & BS_DEFPUSHBUTTON);
    CRect client, rect;
    s.sheet->GetClientRect(client);
    close->GetWindowRect(rect);
    s.sheet->ScreenToClient(rect);
    EXPECT_EQ(client.right - rect.Width() - 8, rect.left);
}

TEST(CustomizeSheet, ClosingLeavesCustomizeModeReenablesTheFrameAndDeletesTheSheet) {
    OpenSheet s;
    s.sheet->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(nullptr, QelCustomizeSheet);
    EXPECT_FALSE(QelCustomizeMode);
    EXPECT_TRUE(s.child.IsWindowEnabled());
    ASSERT_EQ(2u, s.frame.customize.size());
    EXPECT_EQ((std::pair<WPARAM, LPARAM>{FALSE, 0}), s.frame.customize[1]);
    const int focusBefore = s.frame.setFocus;
    FlushEvents();
    EXPECT_GT(s.frame.setFocus, focusBefore) << "the focus goes back to the frame";
}

TEST(CustomizeSheet, ARefusedToolCheckKeepsTheSheetOpenOnTheToolsPage) {
    ToolbarTestState state;
    CQelPUserToolsManager tools(32000, 32009);
    OpenSheet s;
    s.sheet->valid = FALSE;
    s.sheet->SendMessage(WM_COMMAND, IDCANCEL);
    ASSERT_EQ(s.sheet, QelCustomizeSheet);
    EXPECT_EQ(s.sheet->GetToolsPage(), s.sheet->GetActivePage());
    s.sheet->valid = TRUE;
    s.sheet->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(nullptr, QelCustomizeSheet);
}

TEST(CustomizeSheet, HelpGoesToWinHelpPerControlWithContextHelpElseToTheFrame) {
    {
        OpenSheet s(QEL_CUSTOMIZE_CONTEXT_HELP);
        EXPECT_TRUE(s.sheet->GetExStyle() & WS_EX_CONTEXTHELP);
        HELPINFO info = {sizeof(info), HELPINFO_WINDOW, 16602, NULL, 0, {0, 0}};
        EXPECT_TRUE(s.sheet->SendMessage(WM_HELP, 0, (LPARAM)&info));
        ASSERT_EQ(1u, s.winHelp.size());
        EXPECT_EQ((std::pair<DWORD_PTR, UINT>{0x41000 + 16602, HELP_CONTEXTPOPUP}), s.winHelp[0]);
        EXPECT_TRUE(s.frame.help.empty());
    }
    {
        OpenSheet s(0);
        EXPECT_FALSE(s.sheet->GetExStyle() & WS_EX_CONTEXTHELP);
        s.sheet->SetActivePage(1);
        HELPINFO info = {sizeof(info), HELPINFO_WINDOW, 16602, NULL, 0, {0, 0}};
        s.sheet->SendMessage(WM_HELP, 0, (LPARAM)&info);
        EXPECT_TRUE(s.winHelp.empty());
        ASSERT_EQ(1u, s.frame.help.size());
        EXPECT_EQ((std::pair<WPARAM, LPARAM>{1, (LPARAM)s.sheet}), s.frame.help[0]);
        s.sheet->SendMessage(WM_COMMAND, IDHELP);
        EXPECT_EQ(2u, s.frame.help.size());
    }
}

TEST(CustomizeSheet, TheContextHelpTablePairsEveryControlWithItsHelpId) {
    const DWORD* p = CQelPToolbarCustomize::GetContextHelpIds();
    int n = 0;
    for (; p[0] != 0; p += 2, ++n) EXPECT_EQ(0x41000 + p[0], p[1]);
    EXPECT_EQ(35, n);
    EXPECT_EQ(0u, p[1]);
}

TEST(CustomizeSheet, TheSheetSwitchesPagesWhileOpen) {
    OpenSheet s;
    for (int i = 0; i < s.sheet->GetPageCount(); ++i) {
        EXPECT_TRUE(s.sheet->SetActivePage(i));
        EXPECT_NE(nullptr, s.sheet->GetPage(i)->GetSafeHwnd()) << i;
    }
}

}  // namespace
