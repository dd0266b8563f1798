// A calendar menu button used as a person uses it: a click anywhere on it
// (on a bar or in a menu) opens its calendar and a second click closes it;
// its face keeps the arrow and the pressed parts as its look asks.
#include <afxdisp.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPCalendarBar.h"
#include "CQelPCalendarMenuButton.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestInput.h"
#include "ToolbarTestState.h"

namespace calendar_use {

const UINT kUseDateCmd = 0x9A40;

struct Border {
    CRect rect;
    int state;
};

// Keeps the borders the face asks for, in order.
class CalendarBorderLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(CalendarBorderLook)
public:
    void OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override {
        RecordingVisualManager::OnDrawButtonBorder(pDC, pButton, rect, state);
        Borders().push_back({rect, (int)state});
    }
    static std::vector<Border>& Borders() {
        static std::vector<Border> borders;
        return borders;
    }
};
IMPLEMENT_DYNCREATE(CalendarBorderLook, RecordingVisualManager)

struct CursorScope {
    POINT saved;
    CursorScope() { GetCursorPos(&saved); }
    ~CursorScope() { SetCursorPos(saved.x, saved.y); }
};

struct BarHost {
    TestWindow wnd{0, true};
    CQelPToolBar bar;
    CQelPCalendarMenuButton* button = NULL;
    BarHost() {
        EXPECT_TRUE(bar.Create(wnd.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
        bar.InsertButton(new CQelPCalendarMenuButton(kUseDateCmd, L"日期"));
        button = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, bar.GetButton(0));
        button->m_bText = TRUE;
        bar.SetWindowPos(NULL, 0, 0, 300, 40, SWP_NOZORDER | SWP_NOACTIVATE);
        bar.AdjustLocations();
        bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    ~BarHost() {
        if (button != NULL && button->m_pPopupMenu != NULL) button->OnClick(&bar, FALSE);
    }
};

}  // namespace calendar_use

using namespace calendar_use;

// On a bar a click on the main part (far from the arrow) opens the calendar,
// which shows the button's date; a second click on the button closes it.
TEST(CalendarMenuButtonUse, AClickAnywhereOnTheBarButtonOpensTheCalendarAndASecondClosesIt) {
    ToolbarTestState state;
    RecordingLookScope look;
    CursorScope cursor;
    BarHost host;
    CQelPCalendarMenuButton* button = host.button;
    ASSERT_NE(nullptr, button);
    button->SetDate(COleDateTime(2025, 3, 14, 0, 0, 0), FALSE);
    const CRect rect = button->Rect();
    ASSERT_GT(rect.Width(), 8);
    const CPoint mainPart(rect.left + 3, rect.CenterPoint().y);

    FlushEvents();
    ClickWithCursorAt(host.bar, mainPart);
    CCalendarPopup* popup = DYNAMIC_DOWNCAST(CCalendarPopup, button->m_pPopupMenu);
    ASSERT_NE(nullptr, popup) << "the calendar opens";
    const HWND hwndPopup = popup->GetSafeHwnd();
    EXPECT_TRUE(IsWindow(hwndPopup));
    EXPECT_EQ(14, popup->m_wndCalendarBar.m_wndCalendar.GetDate().GetDay());
    EXPECT_EQ(3, popup->m_wndCalendarBar.m_wndCalendar.GetDate().GetMonth());

    FlushEvents();
    ClickWithCursorAt(host.bar, mainPart);
    FlushEvents();
    EXPECT_EQ(nullptr, button->m_pPopupMenu);
    EXPECT_FALSE(IsWindow(hwndPopup)) << "the second click closes it";
}

// In a menu the calendar item is measured as a plain item of the same text
// and a click on it opens the calendar.
TEST(CalendarMenuButtonUse, InAMenuAClickOnTheItemOpensTheCalendar) {
    ToolbarTestState state;
    RecordingLookScope look;
    CursorScope cursor;
    TestWindow owner;
    HMENU h = CreatePopupMenu();
    AppendMenuW(h, MF_STRING, kUseDateCmd + 1, L"日期");
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(owner.Wnd(), 100, 100, h, FALSE, TRUE));
    const HWND hwndMenu = menu->GetSafeHwnd();
    menu->m_bAutoMenuEnable = FALSE;
    CQelPCalendarMenuButton model(kUseDateCmd, L"日期");
    ASSERT_EQ(0, menu->InsertItem(model, 0));
    menu->RecalcLayout(TRUE);
    CQelPPopupMenuBar* bar = menu->GetMenuBar();
    auto* item = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, bar->GetButton(0));
    auto* plain = bar->GetButton(1);
    ASSERT_NE(nullptr, item);
    ASSERT_NE(nullptr, plain);
    EXPECT_TRUE(item->m_bMenuMode);
    EXPECT_EQ(plain->Rect().Height(), item->Rect().Height()) << "an item's height";
    EXPECT_EQ(plain->Rect().Width(), item->Rect().Width()) << "the menu's width";

    FlushEvents();
    ClickWithCursorAt(*bar, item->Rect().CenterPoint());
    // A menu may open the calendar after its show delay: let its timers run.
    PumpUntil([&] { return item->m_pPopupMenu != NULL || !IsWindow(hwndMenu); });
    ASSERT_TRUE(IsWindow(hwndMenu));
    CCalendarPopup* popup = DYNAMIC_DOWNCAST(CCalendarPopup, item->m_pPopupMenu);
    ASSERT_NE(nullptr, popup) << "the calendar opens";
    EXPECT_TRUE(IsWindow(popup->GetSafeHwnd()));
    DestroyWindow(hwndMenu);
    FlushEvents();
}

// The face on a bar: pressed as a whole while the calendar is open; when
// the last click was on the arrow part of a button with a command, the
// main part is lit and only the arrow part is pressed; the flat menu look
// presses the whole button either way.
TEST(CalendarMenuButtonUse, TheFaceIsPressedWholeOrOnlyOnItsArrowPart) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(CalendarBorderLook));
    BarHost host;
    CQelPCalendarMenuButton* button = host.button;
    ASSERT_NE(nullptr, button);
    ASSERT_TRUE(button->OnClick(&host.bar, FALSE));
    ASSERT_NE(nullptr, button->m_pPopupMenu);
    const CRect rect(0, 0, 40, 22);
    const int cxArrow = CQelPMenuImages::Size().cx;
    // The content ends arrow width + 2 before the right edge; the arrow part
    // starts 1 left of that and moves by (1, 1) while the popup is open.
    const CRect content(0, 0, 40 - cxArrow - 2, 22);
    const CRect arrowBorder(content.right, 1, 40, 22);
    struct Case {
        const char* name;
        BOOL clickedOnArrow;
        BOOL flat;
        std::vector<Border> borders;
    } cases[] = {
        {"opened by a click on the button", FALSE, FALSE, {{rect, CQelPVisualManager::ButtonsIsPressed}}},
        {"opened from the arrow part",
         TRUE,
         FALSE,
         {{content, CQelPVisualManager::ButtonsIsHighlighted}, {arrowBorder, CQelPVisualManager::ButtonsIsPressed}}},
        {"flat look", TRUE, TRUE, {{rect, CQelPVisualManager::ButtonsIsPressed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        look.Look()->m_bMenuFlatLook = c.flat;
        button->m_bClickedOnMenu = c.clickedOnArrow;
        CalendarBorderLook::Borders().clear();
        DibCanvas canvas(40, 22, RGB(255, 255, 255));
        button->OnDraw(&canvas.cdc(), rect, NULL, TRUE, FALSE, FALSE);
        const std::vector<Border>& got = CalendarBorderLook::Borders();
        ASSERT_EQ(c.borders.size(), got.size());
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(c.borders[i].rect, got[i].rect) << i;
            EXPECT_EQ(c.borders[i].state, got[i].state) << i;
        }
    }
    look.Look()->m_bMenuFlatLook = FALSE;
    button->m_bClickedOnMenu = FALSE;
}

// A button that has not stood on a bar yet draws no drop-down arrow; once
// on a bar it does.
TEST(CalendarMenuButtonUse, TheArrowIsDrawnOnceTheButtonStandsOnABar) {
    ToolbarTestState state;
    RecordingLookScope look;
    BarHost host;
    CQelPCalendarMenuButton loose(kUseDateCmd, L"");
    ASSERT_FALSE(loose.m_bDrawDownArrow);
    const CRect rect(0, 0, 40, 22);
    const CRect arrowZone(40 - CQelPMenuImages::Size().cx - 4, 0, 40, 22);
    DibCanvas before(40, 22, RGB(255, 255, 255));
    loose.OnDraw(&before.cdc(), rect, NULL, TRUE, FALSE, FALSE);
    EXPECT_EQ(0, before.CountOther(RGB(255, 255, 255), arrowZone)) << "no arrow yet";
    loose.OnParentChanged(&host.bar);
    EXPECT_TRUE(loose.m_bDrawDownArrow);
    DibCanvas after(40, 22, RGB(255, 255, 255));
    loose.OnDraw(&after.cdc(), rect, NULL, TRUE, FALSE, FALSE);
    EXPECT_GT(after.CountOther(RGB(255, 255, 255), arrowZone), 0) << "the arrow";
    loose.OnParentChanged(NULL);
}

// In a menu's item bar, as on any bar, the item whose calendar a click
// opened becomes the bar's hot item, and none is after the click that
// closes it.
TEST(CalendarMenuButtonUse, InAMenuTheOpenItemIsTheHotOne) {
    ToolbarTestState state;
    RecordingLookScope look;
    TestWindow host{0, true};
    CQelPPopupMenuBar menuBar;
    ASSERT_TRUE(menuBar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 9));
    menuBar.InsertButton(new CQelPCalendarMenuButton(kUseDateCmd, L"日期"));
    menuBar.InsertButton(new CQelPCalendarMenuButton(kUseDateCmd + 1, L"时间"));
    auto* second = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, menuBar.GetButton(1));
    ASSERT_NE(nullptr, second);
    ASSERT_EQ(-1, menuBar.GetHotIndex());
    ASSERT_TRUE(second->OnClick(&menuBar, FALSE));
    ASSERT_NE(nullptr, second->m_pPopupMenu);
    EXPECT_EQ(1, menuBar.GetHotIndex());
    ASSERT_TRUE(second->OnClick(&menuBar, FALSE));
    EXPECT_EQ(nullptr, second->m_pPopupMenu);
    EXPECT_EQ(-1, menuBar.GetHotIndex());
    menuBar.DestroyWindow();
}
