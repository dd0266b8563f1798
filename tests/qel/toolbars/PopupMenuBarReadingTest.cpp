// The item bar of a palette button's menu: the button takes the command
// chosen in it, and nothing when the menu closes without a choice.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace popup_menu_bar_reading {

HMENU PaletteItems() {
    HMENU h = CreatePopupMenu();
    for (UINT id = 0x8601; id <= 0x8604; id++) {
        wchar_t text[16];
        wsprintfW(text, L"Item %u", id - 0x8600);
        AppendMenuW(h, MF_STRING, id, text);
    }
    return h;
}

// A toolbar with one palette button whose menu opens on a click.
struct PaletteBar {
    TestWindow wnd{0, true};
    CQelPToolBar bar;
    CQelPToolbarMenuButton* button = NULL;
    PaletteBar() {
        EXPECT_TRUE(bar.Create(wnd.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
        HMENU h = PaletteItems();
        button = new CQelPToolbarMenuButton((UINT)-1, h, -1, L"Palette");
        DestroyMenu(h);
        button->m_bMenuPaletteMode = TRUE;
        button->m_nPaletteRows = 2;
        bar.InsertButton(button);
        bar.AdjustLayout();
    }
    CQelPPopupMenu* Open() {
        EXPECT_TRUE(button->OnClick(&bar, FALSE));
        return button->m_pPopupMenu;
    }
};

// A chosen item gives the palette button its command; a menu closed without
// a choice (command 0) leaves the button's command alone. Taking command 0
// would leave the button standing for no command at all.
TEST(PopupMenuBarReading, APaletteButtonTakesTheChosenCommandAndKeepsItWithoutAChoice) {
    ToolbarTestState state;
    RecordingLookScope look;
    PaletteBar p;
    CQelPPopupMenu* menu = p.Open();
    ASSERT_NE(nullptr, menu);
    CQelPPopupMenuBar* items = menu->GetMenuBar();
    ASSERT_TRUE(items->m_bPaletteMode);
    ASSERT_EQ(4, items->GetCount());
    items->ExecuteMenuCommand(0x8603, items->GetButton(2));
    EXPECT_EQ(nullptr, p.button->m_pPopupMenu) << "the menu closed";
    EXPECT_EQ(0x8603u, p.button->m_nID);

    PaletteBar q;
    menu = q.Open();
    ASSERT_NE(nullptr, menu);
    const HWND hwndMenu = menu->GetSafeHwnd();
    menu->GetMenuBar()->ExecuteMenuCommand(0, NULL);
    EXPECT_FALSE(::IsWindow(hwndMenu)) << "the menu closed";
    EXPECT_EQ((UINT)-1, q.button->m_nID) << "still the button of the palette";
}

}  // namespace popup_menu_bar_reading
