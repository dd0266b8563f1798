// The customization sheet's commands, toolbars, menus and options pages and
// the toolbar name dialog, each in an open sheet over a frame.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "CCmdUsageCount.h"
#include "CQelFullScreenToolbar.h"
#include "CQelPCommandManager.h"
#include "CQelPContextMenuManager.h"
#include "CQelPCustomizePage.h"
#include "CQelPFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPMenuPage.h"
#include "CQelPOptionsPage.h"
#include "CQelPOutlookBarToolBar.h"
#include "CQelPPopupMenu.h"
#include "CQelPPrintPreviewToolBar.h"
#include "CQelPTasksPaneToolBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPToolbarsPage.h"
#include "CToolbarNameDlg.h"
#include "CustomizeCommands.h"
#include "MessageBoxAnswerer.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "ToolbarTestState.h"

namespace {

// A frame that records what the pages ask of it and creates and deletes
// user toolbars when told to.
class PageFrame : public CFrameWnd {
public:
    std::vector<CString> created;
    std::vector<LPARAM> deleted;
    BOOL createAnswer = TRUE, deleteAnswer = TRUE;
    std::vector<CQelPToolBar*> made;
    void PostNcDestroy() override {}
    ~PageFrame() override {
        for (CQelPToolBar* p : made) delete p;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelTOOLBAR_CREATE) {
            created.push_back((LPCTSTR)lParam);
            if (!createAnswer) return 0;
            CQelPToolBar* p = new CQelPToolBar;
            p->Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE900 + (UINT)made.size());
            p->SetWindowText((LPCTSTR)lParam);
            made.push_back(p);
            return (LRESULT)p;
        }
        if (message == QelTOOLBAR_DELETE) {
            deleted.push_back(lParam);
            return deleteAnswer;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// A frame, its bars, and a sheet (deleted with its window) opened on a page.
struct SheetOn {
    ToolbarTestState state;
    PageFrame frame;
    CQelPToolbarCustomize* sheet = nullptr;
    SheetOn() {
        EXPECT_TRUE(
            frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300), NULL, 0));
        sheet = new CQelPToolbarCustomize(&frame);
    }
    void Open(CPropertyPage* page) {
        sheet->SetActivePage(page);
        EXPECT_TRUE(sheet->Create());
        EXPECT_NE(nullptr, page->GetSafeHwnd());
    }
    ~SheetOn() {
        if (QelCustomizeSheet == sheet && sheet->GetSafeHwnd()) sheet->DestroyWindow();
        frame.DestroyWindow();
    }
};

std::vector<CString> ListTexts(CListBox& list) {
    std::vector<CString> v;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString s;
        list.GetText(i, s);
        v.push_back(s);
    }
    return v;
}

// ---- Commands page -------------------------------------------------------------------

struct CommandsPage : SheetOn {
    CQelPCustomizePage* page;
    CommandsPage() {
        auto add = [this](LPCTSTR category, UINT id, LPCTSTR text, LPCTSTR path) {
            CQelPToolbarButton b(id, -1, text);
            b.m_strTextCustom = path;
            sheet->AddButton(category, b);
        };
        add(L"文件", kOpen, L"beta", L"FileBeta");
        add(L"文件", kSave, L"Alpha", L"FileAlpha");
        add(L"编辑", kCopy, L"复制", L"EditCopy");
        add(L"编辑", kSelectAll, L"复制", L"EditCopyAll");
        add(L"编辑", kMacro, L"alpha", L"");
        page = sheet->GetCommandsPage();
        Open(page);
    }
    void Select(LPCTSTR category) {
        const int i = page->m_wndCategory.FindStringExact(-1, category);
        ASSERT_GE(i, 0) << category;
        page->m_wndCategory.SetCurSel(i);
        page->OnSelChangeCategory();
    }
};

TEST(CommandsPage, ListsTheCategoriesWithAllCommandsLastAndTheFirstCategorysCommands) {
    CommandsPage p;
    EXPECT_EQ((std::vector<CString>{L"新建菜单", L"文件", L"编辑", L"所有命令"}), ListTexts(p.page->m_wndCategory));
    EXPECT_EQ(0, p.page->m_wndCategory.GetCurSel());
    EXPECT_EQ((std::vector<CString>{L"新建菜单"}), ListTexts(p.page->m_wndCommands));
    EXPECT_EQ(0, p.page->m_wndCommands.GetCurSel());
    p.Select(L"文件");
    EXPECT_EQ((std::vector<CString>{L"beta", L"Alpha"}), ListTexts(p.page->m_wndCommands)) << "names unique here";
}

TEST(CommandsPage, MenuPathsNameTwinsAndEveryEntryOfAllCommandsInCodeUnitOrder) {
    CommandsPage p;
    p.Select(L"编辑");
    EXPECT_EQ((std::vector<CString>{L"EditCopy", L"EditCopyAll", L"alpha"}), ListTexts(p.page->m_wndCommands));
    p.Select(L"所有命令");
    EXPECT_EQ((std::vector<CString>{L"EditCopy", L"EditCopyAll", L"FileAlpha", L"FileBeta", L"alpha", L"新建菜单"}),
              ListTexts(p.page->m_wndCommands))
        << "upper case before lower case";
}

TEST(CommandsPage, TheDescriptionIsTheFramesPromptAndTheUserImageFlagFollowsTheCommandManager) {
    CommandsPage p;
    GetCommandManager()->SetCommandImage(kSave, 3);
    p.Select(L"编辑");
    for (int i = 0; i < p.page->m_wndCommands.GetCount(); ++i) {
        auto* b = (CQelPToolbarButton*)p.page->m_wndCommands.GetItemDataPtr(i);
        if (b->m_nID != kMacro) continue;
        p.page->m_wndCommands.SetCurSel(i);
        p.page->OnSelChangeCommand();
    }
    EXPECT_EQ(CString(L"运行宏的说明"), p.page->m_strButtonDescription);
    CString shown;
    p.page->GetDlgItemText(16603, shown);
    EXPECT_EQ(CString(L"运行宏的说明"), shown);
    p.Select(L"文件");
    CObList* files = p.sheet->GetCategoryButtons(L"文件");
    EXPECT_TRUE(((CQelPToolbarButton*)files->GetHead())->m_bUserButton) << "Open has no standard image";
    EXPECT_FALSE(((CQelPToolbarButton*)files->GetTail())->m_bUserButton) << "Save has one";
    p.page->ShowCommandDescription(NULL);
    EXPECT_TRUE(p.page->m_strButtonDescription.IsEmpty());
}

TEST(CommandsPage, TheListDrawsEveryRowAtLeastAsHighAsAMenuImage) {
    CommandsPage p;
    CSize image;
    CQelPToolBar::GetMenuImageSize(image);
    EXPECT_GE(p.page->m_wndCommands.GetItemHeight(0), (int)image.cy + 6);
    EXPECT_EQ(p.page->m_wndCommands.GetRowHeight(), p.page->m_wndCommands.GetItemHeight(0));
}

// ---- Toolbars page -----------------------------------------------------------------------

struct ToolbarsPage : SheetOn {
    CQelPToolBar standard, untitled;
    CQelPMenuBar menuBar;
    // Bars the page leaves out: the frame's internal bars and another frame's toolbar.
    CQelFullScreenToolbar fullScreen;
    CQelPPrintPreviewToolBar preview;
    CQelPTasksPaneToolBar tasks;
    CQelPOutlookBarToolBar outlook;
    PageFrame other;
    CQelPToolBar otherBar;
    CQelPToolbarsPage* page = nullptr;
    explicit ToolbarsPage(BOOL bUserToolbars = FALSE) {
        EXPECT_TRUE(standard.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
        standard.SetWindowText(L"标准");
        EXPECT_TRUE(untitled.Create(&frame, WS_CHILD | CBRS_TOP, 0xE801));
        EXPECT_TRUE(menuBar.Create(&frame));
        EXPECT_TRUE(fullScreen.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE802));
        EXPECT_TRUE(preview.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE803));
        EXPECT_TRUE(tasks.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE804));
        EXPECT_TRUE(outlook.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE805));
        EXPECT_TRUE(
            other.CreateEx(0, AfxRegisterWndClass(0), L"other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), NULL, 0));
        EXPECT_TRUE(otherBar.Create(&other, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
        if (bUserToolbars) sheet->EnableUserDefinedToolbars(TRUE);
        page = sheet->GetToolbarsPage();
        Open(page);
    }
    ~ToolbarsPage() {
        if (QelCustomizeSheet == sheet && sheet->GetSafeHwnd()) sheet->DestroyWindow();
        standard.DestroyWindow();
        untitled.DestroyWindow();
        menuBar.DestroyWindow();
        fullScreen.DestroyWindow();
        preview.DestroyWindow();
        tasks.DestroyWindow();
        outlook.DestroyWindow();
        otherBar.DestroyWindow();
        other.DestroyWindow();
    }
    int IndexOf(CQelPToolBar* bar) {
        for (int i = 0; i < page->m_wndToolbarList.GetCount(); ++i)
            if (page->m_wndToolbarList.GetItemDataPtr(i) == bar) return i;
        return -1;
    }
    void Select(CQelPToolBar* bar) {
        page->m_wndToolbarList.SetCurSel(IndexOf(bar));
        page->OnSelChangeToolbar();
    }
    // The user clicks the entry's check box.
    void Toggle(CQelPToolBar* bar) {
        Select(bar);
        const int i = IndexOf(bar);
        page->m_wndToolbarList.SetCheck(i, !page->m_wndToolbarList.GetCheck(i));
        page->SendMessage(WM_COMMAND, MAKEWPARAM(16611, CLBN_CHKCHANGE), (LPARAM)page->m_wndToolbarList.m_hWnd);
    }
    int Check(CQelPToolBar* bar) { return page->m_wndToolbarList.GetCheck(IndexOf(bar)); }
};

TEST(ToolbarsPage, ListsTheFramesToolbarsWithTheirVisibility) {
    ToolbarsPage t;
    ASSERT_EQ(3, t.page->m_wndToolbarList.GetCount())
        << "the internal bars, the popup menus' bars and other frames' bars are left out";
    for (CQelPToolBar* bar : {(CQelPToolBar*)&t.fullScreen, (CQelPToolBar*)&t.preview, (CQelPToolBar*)&t.tasks,
                              (CQelPToolBar*)&t.outlook, &t.otherBar})
        EXPECT_EQ(-1, t.IndexOf(bar));
    CString s;
    t.page->m_wndToolbarList.GetText(t.IndexOf(&t.untitled), s);
    EXPECT_EQ(CString(L"<无标题>"), s);
    EXPECT_EQ(1, t.Check(&t.standard));
    EXPECT_EQ(0, t.Check(&t.untitled));
    EXPECT_FALSE(t.page->m_wndToolbarList.IsCheckEnabled(t.IndexOf(&t.menuBar))) << "the menu bar cannot be closed";
    EXPECT_TRUE(t.page->m_wndToolbarList.IsCheckEnabled(t.IndexOf(&t.standard)));
}

TEST(ToolbarsPage, TheCheckBoxShowsAndHidesABarAndABarThatCannotCloseKeepsItsCheck) {
    ToolbarsPage t;
    t.Toggle(&t.standard);
    EXPECT_FALSE(t.standard.GetStyle() & WS_VISIBLE);
    t.Toggle(&t.standard);
    EXPECT_TRUE(t.standard.GetStyle() & WS_VISIBLE);
    t.Toggle(&t.menuBar);
    EXPECT_EQ(1, t.Check(&t.menuBar)) << "checked again";
    EXPECT_TRUE(t.menuBar.GetStyle() & WS_VISIBLE);
}

TEST(ToolbarsPage, ADoubleClickTogglesLikeTheCheckBox) {
    ToolbarsPage t;
    t.Select(&t.standard);
    t.page->OnDblClkToolbar();
    EXPECT_EQ(0, t.Check(&t.standard));
    EXPECT_FALSE(t.standard.GetStyle() & WS_VISIBLE);
    t.Select(&t.menuBar);
    t.page->OnDblClkToolbar();
    EXPECT_EQ(1, t.Check(&t.menuBar));
    EXPECT_EQ(&t.menuBar, t.page->GetSelectedToolbar());
}

TEST(ToolbarsPage, ABarShownOrHiddenWhileTheSheetIsOpenMovesItsCheck) {
    ToolbarsPage t;
    t.standard.ShowWindow(SW_HIDE);
    EXPECT_EQ(0, t.Check(&t.standard));
    t.untitled.ShowWindow(SW_SHOW);
    EXPECT_EQ(1, t.Check(&t.untitled));
}

TEST(ToolbarsPage, HidingTheBarWithTheSelectionClearsTheSelection) {
    ToolbarsPage t;
    t.standard.InsertButton(new CQelPToolbarButton(0x9701, 0, NULL, FALSE, TRUE));
    t.standard.SetWindowPos(NULL, 0, 0, 200, 30, SWP_NOZORDER | SWP_NOMOVE);
    t.standard.AdjustLocations();
    const CPoint pt = t.standard.GetButton(0)->Rect().CenterPoint();
    // The press happens with the mouse over the button.
    CPoint ptScreen = pt;
    t.standard.ClientToScreen(&ptScreen);
    SetCursorPos(ptScreen.x, ptScreen.y);
    t.standard.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ASSERT_EQ(0, t.standard.GetSelectedIndex());
    t.standard.ShowWindow(SW_HIDE);
    EXPECT_EQ(-1, t.standard.GetSelectedIndex());
    EXPECT_EQ(0, t.Check(&t.standard));
}

TEST(ToolbarsPage, WithoutUserToolbarsNewRenameAndDeleteAreHidden) {
    ToolbarsPage t;
    EXPECT_FALSE(t.page->m_btnNewToolbar.IsWindowVisible());
    EXPECT_FALSE(t.page->m_btnNewToolbar.IsWindowEnabled());
    EXPECT_FALSE(t.page->m_btnDelete.IsWindowVisible());
    EXPECT_FALSE(t.page->m_bntRenameToolbar.IsWindowVisible());
    EXPECT_TRUE(t.page->m_wndTextLabels.GetStyle() & WS_VISIBLE) << "bit 0x2 of the default flags";
}

TEST(ToolbarsPage, NewAsksANameAndListsTheFramesNewBar) {
    ToolbarsPage t(TRUE);
    EXPECT_TRUE(t.page->m_btnNewToolbar.IsWindowVisible());
    t.Select(&t.standard);
    EXPECT_FALSE(t.page->m_btnDelete.IsWindowEnabled()) << "only user-defined bars";
    {
        MessageBoxAnswerer answers;
        answers.AnswerWithText(L"工具栏名称", 16516, L"我的工具栏", IDOK);
        t.page->OnNew();
    }
    ASSERT_EQ(1u, t.frame.created.size());
    EXPECT_EQ(CString(L"我的工具栏"), t.frame.created[0]);
    ASSERT_EQ(4, t.page->m_wndToolbarList.GetCount());
    EXPECT_EQ(t.frame.made[0], t.page->GetSelectedToolbar());
    EXPECT_EQ(1, t.Check(t.frame.made[0]));

    t.frame.createAnswer = FALSE;
    {
        MessageBoxAnswerer answers;
        answers.AnswerWithText(L"工具栏名称", 16516, L"不要", IDOK);
        t.page->OnNew();
    }
    EXPECT_EQ(4, t.page->m_wndToolbarList.GetCount()) << "a refused bar leaves the list";
}

TEST(ToolbarsPage, DeleteAsksAndRemovesTheEntryOnlyWhenTheFrameAgrees) {
    ToolbarsPage t(TRUE);
    t.Select(&t.standard);
    t.frame.deleteAnswer = FALSE;
    {
        MessageBoxAnswerer answers;
        answers.Answer(L"是否确实要删除工具栏“标准”?", IDYES);
        t.page->OnDelete();
        EXPECT_EQ(1u, answers.AnsweredWith(L"删除工具栏").size());
    }
    ASSERT_EQ(1u, t.frame.deleted.size());
    EXPECT_EQ((LPARAM)&t.standard, t.frame.deleted[0]);
    EXPECT_EQ(3, t.page->m_wndToolbarList.GetCount());
    t.frame.deleteAnswer = TRUE;
    {
        MessageBoxAnswerer answers;
        answers.Answer(L"是否确实要删除工具栏", IDYES);
        t.page->OnDelete();
    }
    EXPECT_EQ(2, t.page->m_wndToolbarList.GetCount());
    EXPECT_EQ(-1, t.IndexOf(&t.standard));
}

TEST(ToolbarsPage, ResetAsksAYesNoQuestionWithTheBarsName) {
    ToolbarsPage t;
    t.Select(&t.standard);
    MessageBoxAnswerer answers;
    answers.Answer(L"是否确实要重置工具栏“标准”?", IDNO);
    t.page->OnReset();
    answers.Answer(L"是否确实要重置所有工具栏和菜单?", IDNO);
    t.page->OnResetAll();
    ASSERT_EQ(2u, answers.Answered().size());
    for (const auto& box : answers.Answered()) {
        EXPECT_EQ((std::vector<int>{IDYES, IDNO}), box.buttons);
        EXPECT_TRUE(box.hasIcon);
    }
}

// ---- Toolbar name dialog -------------------------------------------------------------------

TEST(ToolbarNameDialog, OkNeedsANameAndBlanksAreOne) {
    ToolbarTestState state;
    PageFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), NULL, 0));
    CToolbarNameDlg dlg(&frame);
    ASSERT_TRUE(dlg.Create(16130, &frame));
    EXPECT_FALSE(dlg.m_btnOk.IsWindowEnabled());
    CRect rect;
    dlg.GetClientRect(rect);
    dlg.SetDlgItemText(16516, L"  ");
    EXPECT_TRUE(dlg.m_btnOk.IsWindowEnabled());
    dlg.SetDlgItemText(16516, L"");
    EXPECT_FALSE(dlg.m_btnOk.IsWindowEnabled());
    dlg.DestroyWindow();
    frame.DestroyWindow();
}

// ---- Options page --------------------------------------------------------------------------

struct OptionsPage : SheetOn {
    CQelPOptionsPage* page = nullptr;
    // `before` sets the options the page starts from.
    explicit OptionsPage(UINT flags = QEL_CUSTOMIZE_MENU_SHADOWS, void (*before)() = nullptr) {
        if (before) before();
        delete sheet;
        sheet = new CQelPToolbarCustomize(&frame, FALSE, flags);
        page = sheet->GetOptionsPage();
        Open(page);
    }
    void Click(UINT id, BOOL check) {
        page->CheckDlgButton(id, check ? BST_CHECKED : BST_UNCHECKED);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)page->GetDlgItem(id)->GetSafeHwnd());
    }
};

TEST(OptionsPage, ShortcutKeysInTipsAreOnlyOfferedWithScreenTips) {
    OptionsPage o(QEL_CUSTOMIZE_MENU_SHADOWS, [] { CQelPToolBar::ShowTooltips = FALSE; });
    EXPECT_TRUE(o.page->m_wndShowShortcutKeys.IsWindowVisible());
    EXPECT_FALSE(o.page->m_wndShowShortcutKeys.IsWindowEnabled());
    o.Click(16651, TRUE);
    EXPECT_TRUE(CQelPToolBar::ShowTooltips);
    EXPECT_TRUE(o.page->m_wndShowShortcutKeys.IsWindowEnabled());
    o.Click(16652, FALSE);
    EXPECT_FALSE(CQelPToolBar::ShowShortcutKeys);
}

TEST(OptionsPage, WithoutAlwaysShownCommandsThePersonalizedMenusGroupIsHidden) {
    OptionsPage o;
    for (UINT id : {16655, 16656, 16657, 16538, 16539}) {
        EXPECT_FALSE(o.page->GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_FALSE(o.page->GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    EXPECT_FALSE(o.page->GetDlgItem(17001)->IsWindowVisible());
    EXPECT_FALSE(o.page->GetDlgItem(16654)->IsWindowVisible()) << "no look-2000 bit";
}

TEST(OptionsPage, Bit0x200HidesAndUnchecksLargeIcons) {
    OptionsPage o(QEL_CUSTOMIZE_NO_LARGE_ICONS, [] { CQelPToolBar::LargeIcons = TRUE; });
    EXPECT_FALSE(o.page->m_wndLargeIcons.IsWindowVisible());
    EXPECT_FALSE(o.page->IsDlgButtonChecked(16653));
    EXPECT_TRUE(CQelPToolBar::LargeIcons) << "the option itself stays";
    CQelPToolBar::LargeIcons = FALSE;
}

TEST(OptionsPage, ResetUsageClearsTheCountsOnlyOnYes) {
    OptionsPage o(QEL_CUSTOMIZE_MENU_SHADOWS, [] {
        QelCommandUsage.Reset();
        QelCommandUsage.AddCmd(kOpen);
        QelCommandUsage.AddCmd(kOpen);
    });
    {
        MessageBoxAnswerer answers;
        answers.Answer(L"这将删除此应用程序中已用命令的记录", IDNO);
        o.page->OnResetUsageData();
        ASSERT_EQ(1u, answers.Answered().size());
        EXPECT_EQ((std::vector<int>{IDYES, IDNO}), answers.Answered()[0].buttons);
        EXPECT_FALSE(answers.Answered()[0].hasIcon);
    }
    EXPECT_EQ(2u, QelCommandUsage.GetCount(kOpen));
    {
        MessageBoxAnswerer answers;
        answers.Answer(L"这将删除此应用程序中已用命令的记录", IDYES);
        o.page->OnResetUsageData();
    }
    EXPECT_EQ(0u, QelCommandUsage.GetCount(kOpen));
}

// ---- Menus page ------------------------------------------------------------------------------

// A library frame that records the menu resets it hears of.
class MenuFrame : public CQelPFrameWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> resetMenu, resetContext;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelTOOLBAR_RESETMENU) resetMenu.push_back({wParam, lParam});
        if (message == QelTOOLBAR_RESETCONTEXTMENU) resetContext.push_back({wParam, lParam});
        return CQelPFrameWnd::WindowProc(message, wParam, lParam);
    }
};

struct MenusPage {
    ToolbarTestState state;
    CQelPContextMenuManager contextMenus;
    MenuFrame* frame = new MenuFrame;  // deletes itself with its window
    CQelPMenuBar* bar = nullptr;
    HMENU defaultMenu = NULL;
    CQelPToolbarCustomize* sheet = nullptr;
    CQelPMenuPage* page = nullptr;
    int savedAnimation = CQelPPopupMenu::m_nAnimationType;
    BOOL savedShadows = QelMenuShadows;
    explicit MenusPage(BOOL bMenuBar = TRUE, BOOL bAutoMenus = FALSE) {
        CQelPMenuPage::m_nContextMenuX = CQelPMenuPage::m_nContextMenuY = 100;
        EXPECT_TRUE(contextMenus.AddMenu(L"编辑菜单", 31701));
        EXPECT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
        if (bMenuBar) {
            defaultMenu = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(31700));
            frame->m_hMenuDefault = defaultMenu;
            bar = new CQelPMenuBar;
            EXPECT_TRUE(bar->Create(frame));
            bar->SetDefaultMenuResId(31700);
        }
        sheet =
            new CQelPToolbarCustomize(frame, bAutoMenus, QEL_CUSTOMIZE_MENU_SHADOWS | QEL_CUSTOMIZE_MENU_ANIMATIONS);
        page = sheet->GetMenuPage();
        sheet->SetActivePage(page);
        EXPECT_TRUE(sheet->Create());
    }
    ~MenusPage() {
        if (QelCustomizeSheet == sheet && sheet->GetSafeHwnd()) sheet->DestroyWindow();
        if (bar != nullptr) {
            QelMenuHash.RemoveMenu(bar->GetMenu());
            bar->DestroyWindow();
            delete bar;
        }
        frame->DestroyWindow();
        CQelPPopupMenu::m_nAnimationType = savedAnimation;
        QelMenuShadows = savedShadows;
    }
    void Close() { sheet->SendMessage(WM_COMMAND, IDCANCEL); }
    void SelectContext(int i) {
        page->m_wndContextMenus.SetCurSel(i);
        page->OnSelChangeContextMenu();
    }
};

TEST(MenusPage, TheAnimationsListAndTheDefaultEntryStandFor999) {
    CQelPPopupMenu::m_nAnimationType = 999;
    MenusPage m;
    std::vector<CString> entries;
    for (int i = 0; i < m.page->m_wndMenuAnimations.GetCount(); ++i) {
        CString s;
        m.page->m_wndMenuAnimations.GetLBText(i, s);
        entries.push_back(s);
    }
    EXPECT_EQ((std::vector<CString>{L"无", L"展开", L"滑动", L"淡出", L"[默认]"}), entries);
    EXPECT_EQ(4, m.page->m_wndMenuAnimations.GetCurSel());
    m.page->m_wndMenuShadows.SetCheck(BST_UNCHECKED);
    m.Close();
    EXPECT_EQ(999, CQelPPopupMenu::m_nAnimationType);
    EXPECT_FALSE(QelMenuShadows);
}

TEST(MenusPage, AChosenAnimationIsStoredWhenThePageCloses) {
    MenusPage m;
    m.page->m_wndMenuAnimations.SetCurSel(2);
    m.Close();
    EXPECT_EQ(2, CQelPPopupMenu::m_nAnimationType);
}

TEST(MenusPage, WithoutTheAutoFlagOnlyTheDefaultMenuIsListedAndTheBarKnowsThePage) {
    MenusPage m;
    ASSERT_EQ(1, m.page->m_wndMenuesList.GetCount());
    CString s;
    m.page->m_wndMenuesList.GetLBText(0, s);
    EXPECT_EQ(CString(L"默认菜单"), s);
    EXPECT_EQ(CString(L"默认应用程序菜单。在未打开任何文档时显示。"), m.page->m_strMenuDescr);
    EXPECT_EQ(m.page, m.bar->GetMenuPage());
    const HMENU before = m.bar->GetMenu();
    m.Close();
    EXPECT_EQ(nullptr, m.bar->GetMenuPage());
    EXPECT_EQ(before, m.bar->GetMenu()) << "the bar shows the menu it showed before";
}

TEST(MenusPage, TemplatesWithOneResourceIdAreListedOnceBeforeTheDefaultMenu) {
    CWinApp* app = AfxGetApp();
    CDocManager* savedManager = app->m_pDocManager;
    app->m_pDocManager = new CDocManager;
    CMultiDocTemplate* templates[2];
    for (int i = 0; i < 2; i++) {
        templates[i] =
            new CMultiDocTemplate(31700, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CView));
        templates[i]->m_strDocStrings = i == 0 ? L"\n\n日志\n" : L"\n\n日志二\n";
        app->m_pDocManager->AddDocTemplate(templates[i]);
        if (templates[i]->m_hMenuShared == NULL) templates[i]->m_hMenuShared = ::CreateMenu();
    }
    {
        MenusPage m(TRUE, TRUE);
        ASSERT_EQ(2, m.page->m_wndMenuesList.GetCount());
        CString s;
        m.page->m_wndMenuesList.GetLBText(0, s);
        EXPECT_EQ(CString(L"日志"), s);
        EXPECT_EQ(templates[0], m.page->m_wndMenuesList.GetItemDataPtr(0));
        m.page->m_wndMenuesList.GetLBText(1, s);
        EXPECT_EQ(CString(L"默认菜单"), s);
        EXPECT_EQ(nullptr, m.page->m_wndMenuesList.GetItemDataPtr(1));
        EXPECT_EQ(1, m.page->m_wndMenuesList.GetCurSel()) << "the bar showed the default menu";
        m.Close();
    }
    for (CMultiDocTemplate* t : templates) QelMenuHash.RemoveMenu(t->m_hMenuShared);
    delete app->m_pDocManager;
    app->m_pDocManager = savedManager;
}

TEST(MenusPage, WithoutAMenuBarTheFrameMenusCannotBeCustomized) {
    MenusPage m(FALSE);
    EXPECT_FALSE(m.page->m_wndMenuesList.IsWindowEnabled());
    EXPECT_FALSE(m.page->GetDlgItem(16624)->IsWindowEnabled());
    CString s;
    m.page->GetDlgItemText(16506, s);
    EXPECT_EQ(CString(L"无法自定义菜单!"), s);
}

TEST(MenusPage, ResettingTheDefaultMenuReplacesAndFreesTheFramesMenu) {
    MenusPage m;
    const HMENU old = m.frame->m_hMenuDefault;
    ASSERT_EQ(old, m.bar->GetDefaultMenu());
    {
        MessageBoxAnswerer answers;
        answers.Answer(L"是否确实要重置菜单“默认菜单”?", IDYES);
        m.page->OnResetFrameMenu();
        EXPECT_EQ(1u, answers.AnsweredWith(L"所有更改都将丢失!").size());
    }
    EXPECT_NE(old, m.frame->m_hMenuDefault);
    EXPECT_EQ(m.frame->m_hMenuDefault, m.bar->GetDefaultMenu());
    EXPECT_FALSE(::IsMenu(old)) << "the old menu is destroyed";
    ASSERT_EQ(1u, m.frame->resetMenu.size());
    EXPECT_EQ(31700u, m.frame->resetMenu[0].first);
    m.Close();
    EXPECT_EQ(m.frame->m_hMenuDefault, m.bar->GetMenu());
}

TEST(MenusPage, AContextMenuOpensForEditingAndReopensWhereItWasLeft) {
    MenusPage m;
    ASSERT_EQ(2, m.page->m_wndContextMenus.GetCount());
    EXPECT_TRUE(m.page->m_wndContextMenus.IsWindowEnabled());
    EXPECT_FALSE(m.page->m_wndResetMenuButton.IsWindowEnabled());
    m.SelectContext(1);
    CQelPPopupMenu* popup = m.page->GetContextPopup();
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(m.page->m_wndResetMenuButton.IsWindowEnabled());
    CRect rect;
    popup->GetWindowRect(rect);
    EXPECT_EQ(CPoint(100, 100), rect.TopLeft());
    popup->SetWindowPos(NULL, 150, 160, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    m.SelectContext(0);
    EXPECT_EQ(nullptr, m.page->GetContextPopup()) << "the line closes the editor";
    EXPECT_FALSE(m.page->m_wndResetMenuButton.IsWindowEnabled());
    EXPECT_TRUE(::IsMenu(m.contextMenus.GetMenuById(31701))) << "the manager's menu lives on";

    m.SelectContext(1);
    popup = m.page->GetContextPopup();
    ASSERT_NE(nullptr, popup);
    popup->GetWindowRect(rect);
    EXPECT_EQ(CPoint(150, 160), rect.TopLeft());
    {
        MessageBoxAnswerer answers;
        answers.Answer(L"是否确实要重置菜单“编辑菜单”?", IDYES);
        m.page->OnResetContextMenu();
    }
    ASSERT_EQ(1u, m.frame->resetContext.size());
    EXPECT_EQ(31701u, m.frame->resetContext[0].first);
    EXPECT_NE(nullptr, m.page->GetContextPopup()) << "reopened after the reset";
    m.Close();
    EXPECT_TRUE(::IsMenu(m.contextMenus.GetMenuById(31701)));
}

}  // namespace
