// The customization sheet's grid of image buttons: cells, rows and the cut
// row of a wide entry, keys, wheel and scroll bar, the selection notice to the
// parent, and the scroll bar coming back after the list is refilled.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CButtonsList.h"
#include "CQelPGlobalUtils.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "ToolbarTestState.h"

namespace {

const UINT kListId = 16508;

// A parent that records the list's notices.
class NoticeHost : public CWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND) commands.push_back({wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A list of 100 x 60 pixels over a strip of 16 x 15 images, with n image
// buttons (user images 0, 1, 2, 0, 1, ...).
struct ListFixture {
    ToolbarTestState state;
    NoticeHost host;
    CButtonsList list;
    CQelPToolBarImages strip;
    std::vector<std::unique_ptr<CQelPToolbarButton>> buttons;
    explicit ListFixture(int n = 10, int cx = 100, int cy = 60) {
        EXPECT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP, CRect(0, 0, 300, 300), NULL, 0));
        EXPECT_TRUE(
            list.Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 10 + cx, 10 + cy), &host, kListId));
        EXPECT_TRUE(strip.Load(30100));
        strip.SetImageSize(CSize(16, 15));
        list.SetImages(&strip);
        Fill(n);
        host.commands.clear();
    }
    ~ListFixture() {
        list.RemoveButtons();
        list.DestroyWindow();
        host.DestroyWindow();
    }
    void Fill(int n) {
        for (int i = 0; i < n; ++i) {
            auto* b = new CQelPToolbarButton;
            b->m_bUserButton = TRUE;
            b->m_iUserImage = i % 3;
            buttons.emplace_back(b);
            list.AddButton(b);
        }
    }
    CQelPToolbarButton* Button(int i) { return buttons[i].get(); }
    void Key(UINT vk) { list.SendMessage(WM_KEYDOWN, vk, 1); }
    int Selected() {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].get() == list.GetSelectedButton()) return (int)i;
        return -1;
    }
};

TEST(ButtonsList, CellsAreTheImagePlusEightScaledPixelsInRowsThatScroll) {
    ListFixture f;
    const int d = g_QelGlobalUtils.ScaleByDPI(8);
    EXPECT_EQ(CSize(16 + d, 15 + d), f.list.GetButtonSize());
    const CSize cell = f.list.GetButtonSize();
    const int cxArea = 100 - (::GetSystemMetrics(SM_CXVSCROLL) + 1) - 2;
    const int columns = cxArea / cell.cx;
    EXPECT_EQ(columns, f.list.GetColumns());
    EXPECT_EQ(CRect(1, 1, 1 + cell.cx, 1 + cell.cy), f.list.ButtonRect(0));
    EXPECT_EQ(CRect(1, 1 + cell.cy, 1 + cell.cx, 1 + 2 * cell.cy), f.list.ButtonRect(columns));
    const int rows = (10 + columns - 1) / columns;
    const int visible = 58 / cell.cy;
    ASSERT_GT(rows, visible);
    EXPECT_EQ(cell.cy * (rows - visible), f.list.GetMaxScrollOffset());
    CScrollBar* bar = f.list.GetScrollBarCtrl(SB_VERT);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(1, bar->GetDlgCtrlID());
    int lo = -1, hi = -1;
    bar->GetScrollRange(&lo, &hi);
    EXPECT_EQ(0, lo);
    EXPECT_EQ(f.list.GetMaxScrollOffset(), hi);
}

TEST(ButtonsList, AnEntryWiderThanTheListIsCutAndStandsInARowOfItsOwn) {
    ListFixture f(1);
    auto* wide = new CQelPToolbarButton(100, -1, L"一个比整个列表都要宽得多的按钮文本");
    wide->m_bText = TRUE;
    wide->m_bImage = FALSE;
    f.buttons.emplace_back(wide);
    f.list.AddButton(wide);
    f.Fill(1);
    const int cxArea = 100 - (::GetSystemMetrics(SM_CXVSCROLL) + 1) - 2;
    const CRect r = f.list.ButtonRect(1);
    EXPECT_EQ(1, r.left) << "a new row";
    EXPECT_EQ(cxArea, r.Width()) << "cut to the list";
    EXPECT_GT(r.top, f.list.ButtonRect(0).top);
    const CRect next = f.list.ButtonRect(2);
    EXPECT_EQ(1, next.left);
    EXPECT_GT(next.top, r.top) << "the next entry starts the row after";
}

TEST(ButtonsList, KeysMoveTheSelectionButNeverOutOfTheList) {
    ListFixture f;
    const int columns = f.list.GetColumns();
    f.Key(VK_RIGHT);
    EXPECT_EQ(0, f.Selected()) << "an arrow without a selection selects the first";
    f.Key(VK_END);
    EXPECT_EQ(9, f.Selected());
    f.Key(VK_RIGHT);
    EXPECT_EQ(9, f.Selected()) << "right on the last entry";
    f.Key(VK_DOWN);
    EXPECT_EQ(9, f.Selected()) << "down in the last row";
    f.Key(VK_UP);
    EXPECT_EQ(9 - columns, f.Selected());
    f.Key(VK_LEFT);
    EXPECT_EQ(8 - columns, f.Selected());
    f.Key(VK_HOME);
    EXPECT_EQ(0, f.Selected());
    f.Key(VK_LEFT);
    EXPECT_EQ(0, f.Selected());
}

TEST(ButtonsList, EverySelectionChangeIsNoticedOnceByTheParent) {
    ListFixture f;
    const CPoint p = f.list.ButtonRect(1).CenterPoint();
    f.list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    EXPECT_EQ(1, f.Selected());
    ASSERT_EQ(1u, f.host.commands.size());
    EXPECT_EQ(MAKEWPARAM(kListId, BN_CLICKED), f.host.commands[0].first);
    EXPECT_EQ((LPARAM)f.list.GetSafeHwnd(), f.host.commands[0].second);
    f.list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    EXPECT_EQ(1u, f.host.commands.size()) << "the selected entry again: no notice";
    EXPECT_TRUE(f.list.SelectButton(2));
    EXPECT_EQ(2, f.Selected());
    EXPECT_FALSE(f.list.SelectButton(7)) << "no entry shows image 7";
    EXPECT_EQ(2, f.Selected());
    EXPECT_TRUE(f.list.SelectButton(-1));
    EXPECT_EQ(-1, f.Selected());
    EXPECT_EQ(3u, f.host.commands.size());
}

TEST(ButtonsList, TheWheelScrollsALinePerNotchButNotWithCtrl) {
    ListFixture f(20);
    const int cy = f.list.GetButtonSize().cy;
    ASSERT_GE(f.list.GetMaxScrollOffset(), 2 * cy);
    CRect rect;
    f.list.GetWindowRect(rect);
    const LPARAM at = MAKELPARAM(rect.left + 5, rect.top + 5);
    f.list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, (WORD)(short)-240), at);
    EXPECT_EQ(0, f.list.GetScrollOffset());
    f.list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-240), at);
    EXPECT_EQ(2 * cy, f.list.GetScrollOffset());
    f.list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)120), at);
    EXPECT_EQ(cy, f.list.GetScrollOffset());
}

TEST(ButtonsList, TheThumbScrollsOnReleaseToAWholeRow) {
    ListFixture f(20);
    const int cy = f.list.GetButtonSize().cy;
    HWND bar = f.list.GetScrollBarCtrl(SB_VERT)->GetSafeHwnd();
    f.list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, cy + cy / 2 + 1), (LPARAM)bar);
    EXPECT_EQ(0, f.list.GetScrollOffset()) << "dragging alone does not scroll";
    f.list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, cy + cy / 2 + 1), (LPARAM)bar);
    EXPECT_EQ(2 * cy, f.list.GetScrollOffset());
    f.list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, cy + 2), (LPARAM)bar);
    EXPECT_EQ(cy, f.list.GetScrollOffset());
    f.list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), (LPARAM)bar);
    EXPECT_EQ(f.list.GetMaxScrollOffset(), f.list.GetScrollOffset());
    f.list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), (LPARAM)bar);
    EXPECT_EQ(f.list.GetMaxScrollOffset(), f.list.GetScrollOffset()) << "clamped";
}

TEST(ButtonsList, SelectingAHiddenEntryScrollsItIntoView) {
    ListFixture f(20);
    f.list.SelectButton(f.Button(19));
    CRect client;
    f.list.GetClientRect(client);
    const CRect r = f.list.ButtonRect(19);
    EXPECT_GE(r.top, client.top);
    EXPECT_LE(r.bottom, client.bottom);
    EXPECT_GT(f.list.GetScrollOffset(), 0);
}

TEST(ButtonsList, AfterTheButtonsWereRemovedAnOverflowingFillScrollsAgain) {
    ListFixture f;
    CScrollBar* bar = f.list.GetScrollBarCtrl(SB_VERT);
    ASSERT_NE(nullptr, bar);
    f.list.SelectButton(f.Button(3));
    f.host.commands.clear();
    f.list.RemoveButtons();
    EXPECT_EQ(nullptr, f.list.GetSelectedButton());
    EXPECT_EQ(1u, f.host.commands.size()) << "the parent hears of the lost selection";
    EXPECT_FALSE(bar->IsWindowEnabled());
    EXPECT_EQ(0, f.list.GetMaxScrollOffset());
    f.buttons.clear();
    f.Fill(3);
    EXPECT_EQ(0, f.list.GetMaxScrollOffset()) << "three fit";
    f.Fill(12);
    EXPECT_GT(f.list.GetMaxScrollOffset(), 0);
    EXPECT_TRUE(bar->IsWindowEnabled()) << "the bar works again";
}

}  // namespace
