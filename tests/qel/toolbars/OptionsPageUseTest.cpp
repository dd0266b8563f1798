// The options page of the customization sheet used with the mouse, on a
// library frame with a menu bar: every box changes its option at once.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPOptionsPage.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPVisualManager.h"
#include "CustomizeCommands.h"
#include "RecordingVisualManager.h"
#include "ToolbarTestState.h"

namespace options_use {

// A library frame with its menu bar, a bar of buttons, and the sheet opened
// on its options page.
struct OptionsOnFrame {
    ToolbarTestState state;
    CQelPFrameWnd* frame = new CQelPFrameWnd;  // deletes itself with its window
    CQelPMenuBar* menuBar = nullptr;
    CQelPToolBar bar;
    CQelPToolbarCustomize* sheet = nullptr;
    CQelPOptionsPage* page = nullptr;
    BOOL savedLook2000 = CQelPVisualManager::GetInstance()->IsLook2000();

    explicit OptionsOnFrame(BOOL bPersonalized) {
        if (bPersonalized) QelAlwaysShownCommands.AddTail(kOpen);
        EXPECT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
        frame->m_hMenuDefault = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(31700));
        menuBar = new CQelPMenuBar;
        EXPECT_TRUE(menuBar->Create(frame));
        menuBar->SetDefaultMenuResId(31700);
        EXPECT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE901));
        bar.InsertButton(CQelPToolbarButton(kOpen, -1, L"Open"));
        sheet = new CQelPToolbarCustomize(frame, FALSE, QEL_CUSTOMIZE_MENU_SHADOWS | QEL_CUSTOMIZE_LOOK_2000);
        page = sheet->GetOptionsPage();
        sheet->SetActivePage(page);
        EXPECT_TRUE(sheet->Create());
        EXPECT_NE(nullptr, page->GetSafeHwnd());
    }
    ~OptionsOnFrame() {
        if (QelCustomizeSheet == sheet && sheet->GetSafeHwnd()) sheet->DestroyWindow();
        bar.DestroyWindow();
        QelMenuHash.RemoveMenu(menuBar->GetMenu());
        menuBar->DestroyWindow();
        delete menuBar;
        frame->DestroyWindow();
        CQelPVisualManager::GetInstance()->SetLook2000(savedLook2000);
        CQelPToolBar::SetLargeIcons(FALSE);
    }
    // A press and a release of the left button in the middle of the box.
    void Click(UINT id) {
        CWnd* pBox = page->GetDlgItem(id);
        ASSERT_NE(nullptr, pBox);
        CRect rect;
        pBox->GetClientRect(&rect);
        const LPARAM pt = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
        pBox->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, pt);
        pBox->SendMessage(WM_LBUTTONUP, 0, pt);
    }
    BOOL Checked(UINT id) { return page->IsDlgButtonChecked(id) == BST_CHECKED; }
    BOOL Shown(UINT id) { return page->GetDlgItem(id)->IsWindowVisible(); }
    BOOL Enabled(UINT id) { return page->GetDlgItem(id)->IsWindowEnabled(); }
};

}  // namespace options_use

using namespace options_use;

// With a menu bar and commands that always show, the personalized-menus
// group is offered; the full-menus box follows the recent-first box, and
// both options change at the click.
TEST(OptionsPageUse, WithAMenuBarThePersonalizedMenuBoxesChangeTheirOptionsAtOnce) {
    RecordingLookScope look;
    OptionsOnFrame o(TRUE);
    for (UINT id : {16655u, 16656u, 16657u, 16538u, 16539u}) EXPECT_TRUE(o.Shown(id)) << id;
    EXPECT_TRUE(o.Checked(16655));
    EXPECT_TRUE(o.Enabled(16656));

    o.Click(16655);
    EXPECT_FALSE(CQelPMenuBar::IsRecentlyUsedMenus());
    EXPECT_FALSE(o.Enabled(16656)) << "full menus only with recent-first";
    o.Click(16655);
    EXPECT_TRUE(CQelPMenuBar::IsRecentlyUsedMenus());
    EXPECT_TRUE(o.Enabled(16656));

    ASSERT_TRUE(QelShowAllMenusAfterDelay);
    o.Click(16656);
    EXPECT_FALSE(QelShowAllMenusAfterDelay);
    o.Click(16656);
    EXPECT_TRUE(QelShowAllMenusAfterDelay);
}

// The same frame without always-shown commands hides the whole group.
TEST(OptionsPageUse, WithAMenuBarButNoAlwaysShownCommandsTheGroupIsHidden) {
    RecordingLookScope look;
    OptionsOnFrame o(FALSE);
    for (UINT id : {16655u, 16656u, 16657u, 16538u, 16539u}) {
        EXPECT_FALSE(o.Shown(id)) << id;
        EXPECT_FALSE(o.Enabled(id)) << id;
    }
}

// Large icons grow the buttons of the toolbars at the click; the Look-2000
// box, offered by the sheet (the look's customize-menu option answers TRUE),
// switches the look's option.
TEST(OptionsPageUse, LargeIconsAndLook2000TakeEffectAtTheClick) {
    RecordingLookScope look;
    look.Set(QelVMSlot_AllowsCustomizeMenuOption, TRUE);
    OptionsOnFrame o(FALSE);
    const CSize sizeSmall = o.bar.GetButtonSize();
    o.Click(16653);
    EXPECT_TRUE(CQelPToolBar::LargeIcons);
    EXPECT_GT(o.bar.GetButtonSize().cx, sizeSmall.cx) << "the buttons grow";
    o.Click(16653);
    EXPECT_FALSE(CQelPToolBar::LargeIcons);
    EXPECT_EQ(sizeSmall, o.bar.GetButtonSize());

    ASSERT_TRUE(o.Shown(16654));
    ASSERT_FALSE(look.Look()->IsLook2000());
    o.Click(16654);
    EXPECT_TRUE(look.Look()->IsLook2000());
    o.Click(16654);
    EXPECT_FALSE(look.Look()->IsLook2000());
}
