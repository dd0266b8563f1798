// A colour menu button used with the mouse: its palette opens from a click,
// a click on a colour in it gives every button of the command that colour
// and closes the palette, and in a menu the band of the colour stands under
// the item's image.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>

#include "CColorPopup.h"
#include "CQelPColorBar.h"
#include "CQelPColorMenuButton.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestInput.h"
#include "ToolbarTestState.h"

namespace {

const UINT kUseColorCmd = 0x9A30;
const COLORREF kUseRed = RGB(255, 0, 0);
const COLORREF kUseGreen = RGB(0, 255, 0);
const COLORREF kUseBlue = RGB(0, 0, 255);

CQelPColorMenuButton* NewUseColorButton() {
    CQelPColorMenuButton* p = new CQelPColorMenuButton(kUseColorCmd, L"颜色");
    for (COLORREF c : {kUseRed, kUseGreen, kUseBlue}) p->m_Colors.Add(c);
    p->m_nColumns = 3;
    return p;
}

// The swatch of the colour in a colour bar, NULL when it has none.
CQelPToolbarButton* SwatchOf(CQelPColorBar& bar, COLORREF color) {
    for (int i = 0; i < bar.GetCount(); i++) {
        CQelPToolBarColorButton* p = DYNAMIC_DOWNCAST(CQelPToolBarColorButton, bar.GetButton(i));
        if (p != NULL && p->IsSwatch() && p->m_Color == color) return p;
    }
    return NULL;
}

struct UseCursorScope {
    POINT saved;
    UseCursorScope() { GetCursorPos(&saved); }
    ~UseCursorScope() { SetCursorPos(saved.x, saved.y); }
};

}  // namespace

// On two toolbars with a button of the same command: a click on the arrow
// of one opens its palette, a click on a colour there closes the palette,
// sends the command and gives both buttons the colour.
TEST(ColorMenuButtonUse, AColourClickedInThePaletteReachesEveryButtonOfTheCommand) {
    ToolbarTestState state;
    RecordingLookScope look;
    UseCursorScope cursor;
    TestWindow wnd{0, true};
    CQelPToolBar bar, bar2;
    ASSERT_TRUE(bar.Create(wnd.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
    ASSERT_TRUE(bar2.Create(wnd.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 6));
    bar.InsertButton(NewUseColorButton());
    bar2.InsertButton(NewUseColorButton());
    auto* button = DYNAMIC_DOWNCAST(CQelPColorMenuButton, bar.GetButton(0));
    auto* other = DYNAMIC_DOWNCAST(CQelPColorMenuButton, bar2.GetButton(0));
    ASSERT_NE(nullptr, button);
    ASSERT_NE(nullptr, other);
    button->m_bText = TRUE;
    bar.SetWindowPos(NULL, 0, 0, 300, 40, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.AdjustLocations();
    bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_FALSE(button->m_rectArrow.IsRectEmpty());
    // The palette is a window of its own: its owner is the top-level window
    // of the bar, which hears of the command.
    MessageRecorder rec(GetAncestor(wnd.Hwnd(), GA_ROOT));

    ClickWithCursorAt(bar, button->m_rectArrow.CenterPoint());
    CColorPopup* popup = DYNAMIC_DOWNCAST(CColorPopup, button->m_pPopupMenu);
    ASSERT_NE(nullptr, popup) << "the palette opens";
    const HWND hwndPopup = popup->GetSafeHwnd();
    CQelPColorBar& colours = popup->m_wndColorBar;
    CQelPToolbarButton* green = SwatchOf(colours, kUseGreen);
    ASSERT_NE(nullptr, green);
    FlushEvents();
    const int nUsesBefore = CQelPToolBar::GetCommandUseCount(kUseColorCmd);
    ClickWithCursorAt(colours, green->Rect().CenterPoint());
    EXPECT_EQ(0, rec.Count(WM_COMMAND)) << "the popup's menu command path posts the command";
    FlushEvents();
    // The choice ran as the popup menu's command: counted like every menu command.
    EXPECT_EQ(nUsesBefore + 1, CQelPToolBar::GetCommandUseCount(kUseColorCmd));

    EXPECT_EQ(kUseGreen, button->GetColor());
    EXPECT_EQ(kUseGreen, other->GetColor());
    EXPECT_EQ(kUseGreen, QelColorsByCommand[kUseColorCmd]) << "the command's colour when its handler runs";
    EXPECT_FALSE(IsWindow(hwndPopup)) << "the palette closes";
    EXPECT_EQ(nullptr, button->m_pPopupMenu);
    int nCommands = 0;
    for (const auto& e : rec.entries())
        if (e.msg == WM_COMMAND && LOWORD(e.wParam) == kUseColorCmd) nCommands++;
    EXPECT_EQ(1, nCommands);
}

// In a menu the item keeps its image in the image column with the band of
// its colour under it, five pixels high even with large icons.
TEST(ColorMenuButtonUse, InAMenuTheBandOfTheColourStandsUnderTheItemsImage) {
    ToolbarTestState state;
    RecordingLookScope look;
    DisplayRecordScope display;
    CQelPToolBarImages strip;
    ASSERT_TRUE(strip.Load(30100));
    strip.SetImageSize(CSize(16, 15));
    g_QelGlobalData.nBitsPerPixel = 32;
    TestWindow wnd{0, true};
    HMENU h = CreatePopupMenu();
    AppendMenuW(h, MF_STRING, 0x9A31, L"Plain");
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(wnd.Wnd(), 100, 100, h, FALSE, TRUE));
    const HWND hwnd = menu->GetSafeHwnd();
    std::unique_ptr<CQelPColorMenuButton> model(NewUseColorButton());
    model->m_iImage = 0;
    model->m_bImage = TRUE;
    ASSERT_EQ(0, menu->InsertItem(*model, 0));
    menu->RecalcLayout(TRUE);
    auto* item = DYNAMIC_DOWNCAST(CQelPColorMenuButton, menu->GetMenuBar()->GetButton(0));
    ASSERT_NE(nullptr, item);
    ASSERT_TRUE(item->m_bMenuMode);
    item->SetColor(kUseBlue, FALSE);
    for (BOOL large : {FALSE, TRUE}) {
        SCOPED_TRACE(large);
        CQelPToolBar::LargeIcons = large;
        const CRect rect = item->Rect();
        DibCanvas canvas(rect.right + 2, rect.bottom + 2, RGB(255, 255, 255));
        QelImagePassState ps;
        ASSERT_TRUE(strip.PrepareDrawImage(ps));
        item->OnDraw(&canvas.cdc(), rect, &strip, TRUE, FALSE, FALSE);
        const CRect image = strip.GetLastImageRect();
        strip.EndDrawImage(ps);
        ASSERT_FALSE(image.IsRectEmpty()) << "the item draws its image";
        EXPECT_LT(image.right, rect.left + 40) << "in the image column";
        const int x = image.CenterPoint().x;
        EXPECT_EQ(kUseBlue, canvas.Pixel(x, image.bottom - 1));
        EXPECT_EQ(kUseBlue, canvas.Pixel(x, image.bottom - 3));
        EXPECT_NE(kUseBlue, canvas.Pixel(x, image.bottom - 5)) << "five pixels high";
    }
    CQelPToolBar::LargeIcons = FALSE;
    DestroyWindow(hwnd);
}

// In a menu: a click on the item opens the palette, a click on a colour
// there gives the item the colour, closes the palette and the menu and
// tells the menu's owner of the command.
TEST(ColorMenuButtonUse, AColourClickedInThePaletteOfAMenuItemRunsItsCommandAndClosesTheMenu) {
    ToolbarTestState state;
    RecordingLookScope look;
    UseCursorScope cursor;
    TestWindow owner;
    HMENU h = CreatePopupMenu();
    AppendMenuW(h, MF_STRING, 0x9A32, L"Plain");
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(owner.Wnd(), 100, 100, h, FALSE, TRUE));
    const HWND hwndMenu = menu->GetSafeHwnd();
    // The owner has no command handlers: the items stay enabled.
    menu->m_bAutoMenuEnable = FALSE;
    std::unique_ptr<CQelPColorMenuButton> model(NewUseColorButton());
    ASSERT_EQ(0, menu->InsertItem(*model, 0));
    menu->RecalcLayout(TRUE);
    CQelPPopupMenuBar* bar = menu->GetMenuBar();
    auto* item = DYNAMIC_DOWNCAST(CQelPColorMenuButton, bar->GetButton(0));
    ASSERT_NE(nullptr, item);
    MessageRecorder rec(owner.Hwnd());

    FlushEvents();
    ClickWithCursorAt(*bar, item->Rect().CenterPoint());
    CColorPopup* popup = DYNAMIC_DOWNCAST(CColorPopup, item->m_pPopupMenu);
    ASSERT_NE(nullptr, popup) << "the palette opens";
    const HWND hwndPopup = popup->GetSafeHwnd();
    CQelPToolbarButton* red = SwatchOf(popup->m_wndColorBar, kUseRed);
    ASSERT_NE(nullptr, red);
    FlushEvents();
    ClickWithCursorAt(popup->m_wndColorBar, red->Rect().CenterPoint());
    FlushEvents();

    EXPECT_FALSE(IsWindow(hwndPopup)) << "the palette closes";
    EXPECT_FALSE(IsWindow(hwndMenu)) << "the menu closes";
    int nCommands = 0;
    for (const auto& e : rec.entries())
        if (e.msg == WM_COMMAND && LOWORD(e.wParam) == kUseColorCmd) nCommands++;
    EXPECT_EQ(1, nCommands);
    EXPECT_EQ(kUseRed, QelColorsByCommand[kUseColorCmd]);
    if (IsWindow(hwndMenu)) DestroyWindow(hwndMenu);
}
