// Where the combo box button and the edit box button put their windows and
// painted areas on a horizontal bar, what a click on a combo does, and the
// order of sorted items.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPComboBox.h"
#include "CQelPMenuImages.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarEditBoxButton.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace hosted_controls_layout {

// A visible bar of id 12, 500 x 40, in a visible host.
struct LayoutBar {
    TestWindow host{0, true};
    CQelPToolBar bar;
    LayoutBar() {
        EXPECT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 12));
        bar.MoveWindow(0, 0, 500, 40);
    }
    template <class T>
    T* Add(T* p) {
        bar.InsertButton(p);
        bar.AdjustLayout();
        return p;
    }
};

// A window's rectangle in the bar's client coordinates.
CRect InBar(CWnd* pWnd, CWnd& bar) {
    CRect rect;
    pWnd->GetWindowRect(&rect);
    bar.ScreenToClient(&rect);
    return rect;
}

}  // namespace hosted_controls_layout

using namespace hosted_controls_layout;

// The combo area is the button less a pixel each side; with an edit it is as
// high as the text plus 4, or the bar's buttons when they are higher; the
// drop button is its right end, two menu glyphs wide, 2 pixels in; the edit
// sits 3 pixels in, as wide as the combo area left of the drop button
// less 8 pixels.
TEST(HostedControlsLayout, AnEditableCombosAreasAndEditFollowTheButtonsRectangle) {
    ToolbarTestState state;
    RecordingLookScope look;
    LayoutBar b;
    CQelPToolbarComboBoxButton* p = b.Add(new CQelPToolbarComboBoxButton(420, -1, CBS_DROPDOWN, 160));
    ASSERT_NE(nullptr, p);
    ASSERT_NE(nullptr, p->GetEditCtrl());
    const CRect rect = p->Rect();
    const CRect combo = p->GetComboRect();
    EXPECT_EQ(rect.left + 1, combo.left);
    EXPECT_EQ(rect.right - 1, combo.right);
    EXPECT_EQ(rect.top, combo.top);
    SIZE sizeButton;
    b.bar.GetButtonSize(sizeButton, FALSE);
    EXPECT_EQ(std::max<int>(g_QelGlobalData.nTextHeightHorz + 4, sizeButton.cy), combo.Height());

    const int cxGlyph = CQelPMenuImages::Size().cx * 2;
    EXPECT_EQ(CRect(combo.right - cxGlyph + 2, combo.top + 2, combo.right - 2, combo.bottom - 2),
              p->GetDropButtonRect());

    const CRect edit = InBar(p->GetEditCtrl(), b.bar);
    EXPECT_EQ(combo.left + 3, edit.left);
    EXPECT_EQ(rect.top + 3, edit.top);
    EXPECT_EQ(p->GetDropButtonRect().left - combo.left - 8, edit.Width());
    EXPECT_EQ(combo.Height() - 6, edit.Height());
}

// A click on the combo area puts the focus into the edit and drops the
// hidden combo's list down.
TEST(HostedControlsLayout, AClickOnAnEditableComboFocusesTheEditAndDropsTheList) {
    ToolbarTestState state;
    RecordingLookScope look;
    LayoutBar b;
    CQelPToolbarComboBoxButton* p = b.Add(new CQelPToolbarComboBoxButton(421, -1, CBS_DROPDOWN));
    ASSERT_NE(nullptr, p);
    p->AddItem(L"one");
    p->AddItem(L"two");
    EXPECT_TRUE(p->OnClick(&b.bar, FALSE));
    EXPECT_EQ(p->GetEditCtrl()->GetSafeHwnd(), ::GetFocus());
    EXPECT_TRUE(p->GetComboBox()->GetDroppedState());
    p->OnCancelMode();
    EXPECT_FALSE(p->GetComboBox()->GetDroppedState());
}

// Sorted items go before the first item that is greater in code-unit order
// (upper case before lower case); the answer is the position, and the combo
// window holds the same order.
TEST(HostedControlsLayout, SortedItemsTakeTheirCodeUnitPlaceInTheListsAndTheWindow) {
    ToolbarTestState state;
    RecordingLookScope look;
    LayoutBar b;
    CQelPToolbarComboBoxButton* p = b.Add(new CQelPToolbarComboBoxButton(422, -1, CBS_DROPDOWNLIST));
    ASSERT_NE(nullptr, p);
    struct Step {
        LPCWSTR text;
        int answer;
    } steps[] = {{L"delta", 0}, {L"alpha", 0}, {L"Zulu", 0}, {L"echo", 3}, {L"bravo", 2}, {L"ALPHA", 4}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        EXPECT_EQ(s.answer, p->AddSortedItem(s.text));
    }
    const LPCWSTR expected[] = {L"Zulu", L"alpha", L"bravo", L"delta", L"echo"};
    ASSERT_EQ(5, p->GetCount());
    ASSERT_EQ(5, p->GetComboBox()->GetCount());
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(expected[i], p->GetItem(i));
        CString strWnd;
        p->GetComboBox()->GetLBText(i, strWnd);
        EXPECT_STREQ(expected[i], strWnd);
    }
    // An index at or past the end selects nothing and changes nothing.
    EXPECT_TRUE(p->SelectItem(1, FALSE));
    EXPECT_FALSE(p->SelectItem(5, FALSE));
    EXPECT_EQ(1, p->GetCurSel());
    EXPECT_STREQ(L"alpha", p->GetText());
}

// The edit of an edit box button sits 3 pixels in on each side, one text
// line high, centred in the button.
TEST(HostedControlsLayout, AnEditBoxButtonsEditIsOneLineCentredThreePixelsIn) {
    ToolbarTestState state;
    RecordingLookScope look;
    LayoutBar b;
    CQelPToolbarEditBoxButton* p = b.Add(new CQelPToolbarEditBoxButton(430, -1, ES_AUTOHSCROLL, 120));
    ASSERT_NE(nullptr, p);
    ASSERT_NE(nullptr, p->GetEditBox());
    const CRect rect = p->Rect();
    const int h = g_QelGlobalData.nTextHeightHorz;
    const int offset = std::max(0, (rect.Height() - h) / 2);
    EXPECT_EQ(CRect(rect.left + 3, rect.top + offset, rect.right - 3, rect.top + offset + h),
              InBar(p->GetEditBox(), b.bar));
    EXPECT_EQ(120, rect.Width());
}
