// The library list boxes: plain lists stay plain, item records, captions and
// separators that follow their items, caption skipping, check states by
// click and space bar, pin clicks, item heights and the painting (tab stops,
// description lines, check boxes, images, horizontal extent, the look's fills
// and the backstage navigator's separator).
#include <windows.h>

#include <afxwin.h>

#include <algorithm>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPCheckListBox.h"
#include "CQelPGlobalUtils.h"
#include "CQelPListBox.h"
#include "CQelPStatic.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

// The parent of the lists: reflects the owner-draw messages and records the
// check-change commands and pin clicks it receives.
class ListHost : public PopupHost {
public:
    ListHost() : PopupHost(0, 0, 300, 400) {}
    std::vector<int> checkChanges;  // control ids of CLBN_CHKCHANGE commands
    std::vector<LPARAM> pinClicks;  // item indexes of pin clicks
    std::vector<int> selChanges;    // the list's selection at each LBN_SELCHANGE

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == CLBN_CHKCHANGE) checkChanges.push_back(LOWORD(wParam));
        if (HIWORD(wParam) == LBN_SELCHANGE) selChanges.push_back((int)::SendMessage((HWND)lParam, LB_GETCURSEL, 0, 0));
        return CWnd::OnCommand(wParam, lParam);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelM_ON_CLICK_LISTBOX_PIN) {
            pinClicks.push_back(lParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

const DWORD kVariable = WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS;
const DWORD kFixed = WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;

template <class List>
void CreateList(List& list, ListHost& host, DWORD style, CRect rect = CRect(0, 0, 200, 300)) {
    ASSERT_TRUE(list.Create(style, rect, &host, 101));
}

// The captions of a list as a string: "c" for a caption, "." otherwise.
CString CaptionMarks(const CQelPListBox& list) {
    CString str;
    for (int i = 0; i < list.GetCount(); i++) str += list.IsCaptionItem(i) ? L"c" : L".";
    return str;
}

LPARAM ClientPoint(CPoint pt) { return MAKELPARAM(pt.x, pt.y); }

// The list with its protected state open to the tests.
class ExposedListBox : public CQelPListBox {
public:
    using CQelPListBox::m_bHotPin;
    using CQelPListBox::m_hFont;
    using CQelPListBox::m_lstCaptions;
    using CQelPListBox::m_nTextHeight;
    using CQelPListBox::m_pToolTip;
};

}  // namespace

// Without an owner-draw style the list is the system's: the caller's item data
// comes back as given, no captions or records exist, every item is enabled.
TEST(ListBox, PlainListStaysPlain) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_HASSTRINGS);
    list.AddString(L"a");
    list.AddString(L"b");
    EXPECT_NE(LB_ERR, list.SetItemData(1, 0x1234));
    EXPECT_EQ((DWORD_PTR)0x1234, list.GetItemData(1));
    EXPECT_EQ(nullptr, list.AddCaption(L"group"));
    EXPECT_EQ(2, list.GetCount());
    list.EnableItem(1, FALSE);
    EXPECT_TRUE(list.IsItemEnabled(1));
    EXPECT_EQ(nullptr, list.GetItemRecord(1));
}

// Owner-drawn lists keep a record per item; the caller's data lives inside it
// and an item without a record reports the defaults.
TEST(ListBox, RecordsHoldTheCallersData) {
    ListHost host;
    CQelPListBox noStrings;
    CreateList(noStrings, host, WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED);
    int n = noStrings.AddString((LPCTSTR)77);
    ASSERT_GE(n, 0);
    EXPECT_EQ((DWORD_PTR)77, noStrings.GetItemData(n));
    ASSERT_NE(nullptr, noStrings.GetItemRecord(n));
    EXPECT_EQ((DWORD_PTR)77, noStrings.GetItemRecord(n)->dwUserData);
    EXPECT_EQ(LB_ERR, (int)noStrings.GetItemData(5));

    CQelPListBox list;
    CreateList(list, host, kFixed);
    list.AddString(L"plain");
    EXPECT_EQ(nullptr, list.GetItemRecord(0));
    EXPECT_EQ(0u, list.GetItemData(0));
    EXPECT_TRUE(list.IsItemEnabled(0));
    EXPECT_FALSE(list.IsItemPinned(0));
    EXPECT_EQ(-1, list.GetItemImage(0));
    EXPECT_EQ(QelNoColor, list.GetItemColor(0));
    EXPECT_EQ(nullptr, list.GetItemToolTip(0));
    list.SetItemData(0, 0xBEEF);
    EXPECT_EQ((DWORD_PTR)0xBEEF, list.GetItemData(0));
    // A rejected index makes no record.
    list.SetItemImage(9, 3);
    EXPECT_EQ(-1, list.GetItemImage(9));
}

// A separator is exactly 10 pixels high, a caption with text 10 pixels taller
// than the other items of a variable-height list.
TEST(ListBox, SeparatorAndCaptionHeights) {
    ListHost host;
    ExposedListBox list;
    CreateList(list, host, kVariable);
    list.AddString(L"item");
    // Each answer is the node of the caption list that holds the new index.
    POSITION posCaption = list.AddCaption(L"group");
    POSITION posSeparator = list.AddSeparator();
    ASSERT_TRUE(posCaption != NULL && posSeparator != NULL);
    const int nCaption = list.m_lstCaptions.GetAt(posCaption);
    const int nSeparator = list.m_lstCaptions.GetAt(posSeparator);
    ASSERT_EQ(1, nCaption);
    ASSERT_EQ(2, nSeparator);

    const int nItem = list.GetItemHeight(0);
    EXPECT_EQ(nItem + 10, list.GetItemHeight(nCaption));
    EXPECT_EQ(10, list.GetItemHeight(nSeparator));
    EXPECT_TRUE(list.IsCaptionItem(1));
    EXPECT_TRUE(list.IsSeparatorItem(2));
    EXPECT_FALSE(list.IsRegularItem(1));
    EXPECT_TRUE(list.IsRegularItem(0));
    list.InsertString(0, L"first");
    EXPECT_EQ(2, list.m_lstCaptions.GetAt(posCaption)) << "the node follows its caption";
}

// Caption marks stay on their items through inserts, deletes, sorted adds and
// resets.
TEST(ListBox, CaptionMarksFollowTheirItems) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kVariable);
    list.AddString(L"a");
    list.AddCaption(L"group");
    list.AddString(L"b");
    ASSERT_EQ(CString(L".c."), CaptionMarks(list));

    list.InsertString(0, L"first");
    EXPECT_EQ(CString(L"..c."), CaptionMarks(list));
    CString strText;
    list.GetText(2, strText);
    EXPECT_EQ(CString(L"group"), strText);

    list.DeleteString(0);
    list.DeleteString(0);
    EXPECT_EQ(CString(L"c."), CaptionMarks(list));
    list.DeleteString(0);
    EXPECT_EQ(CString(L"."), CaptionMarks(list));

    list.ResetContent();
    list.AddString(L"x");
    EXPECT_EQ(CString(L"."), CaptionMarks(list));

    CQelPListBox sorted;
    CreateList(sorted, host, kVariable | LBS_SORT);
    sorted.AddString(L"m");
    sorted.AddCaption(L"n-group");
    sorted.AddString(L"a");  // sorts in front of both
    EXPECT_EQ(CString(L"..c"), CaptionMarks(sorted));
    sorted.GetText(2, strText);
    EXPECT_EQ(CString(L"n-group"), strText);
}

// Down onto a caption moves on to the next selectable item; when only
// captions follow, the selection stays. Up skips backward.
TEST(ListBox, KeysSkipCaptions) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kVariable);
    list.AddString(L"a");
    list.AddCaption(L"g1");
    list.AddString(L"b");
    list.AddCaption(L"g2");
    list.SetFocus();
    list.SetCurSel(0);
    list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(2, list.GetCurSel());
    list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(2, list.GetCurSel());
    list.SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(0, list.GetCurSel());
}

// The owner's last selection notice after a key names the item the
// selection ended on, not the caption the key first landed on.
TEST(ListBox, OwnerLearnsWhereTheSelectionEndsAfterACaption) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kFixed);
    list.AddString(L"a");
    list.AddCaption(L"g1");
    list.AddString(L"b");
    list.SetFocus();
    list.SetCurSel(0);
    list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    ASSERT_EQ(2, list.GetCurSel());
    ASSERT_FALSE(host.selChanges.empty());
    EXPECT_EQ(2, host.selChanges.back());
}

// A click on a caption of a list with captions changes nothing.
TEST(ListBox, ClickOnCaptionIsSwallowed) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kVariable);
    list.AddString(L"a");
    list.AddCaption(L"group");
    list.SetCurSel(0);
    CRect rect;
    list.GetItemRect(1, rect);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(rect.CenterPoint()));
    list.SendMessage(WM_LBUTTONUP, 0, ClientPoint(rect.CenterPoint()));
    EXPECT_EQ(0, list.GetCurSel());
    EXPECT_EQ(-1, list.HitTest(rect.CenterPoint()));
}

// Space cycles the caret item's check by the check style: two states for
// BS_AUTOCHECKBOX, three for BS_AUTO3STATE, none for the manual styles; every
// change made by the user is reported with CLBN_CHKCHANGE (40).
TEST(CheckListBox, SpaceCyclesByCheckStyle) {
    struct Case {
        int style;
        int after[3];
        size_t notifications;
    } cases[] = {
        {BS_AUTOCHECKBOX, {1, 0, 1}, 3},
        {BS_AUTO3STATE, {1, 2, 0}, 3},
        {BS_CHECKBOX, {0, 0, 0}, 0},
        {BS_3STATE, {0, 0, 0}, 0},
    };
    EXPECT_EQ(40, CLBN_CHKCHANGE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        ListHost host;
        CQelPCheckListBox list;
        list.m_nCheckStyle = c.style;
        CreateList(list, host, kFixed);
        list.AddString(L"one");
        list.SetCurSel(0);
        for (int step = 0; step < 3; step++) {
            list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
            EXPECT_EQ(c.after[step], list.GetCheck(0));
        }
        EXPECT_EQ(c.notifications, host.checkChanges.size());
    }
}

// In a multiple-selection list space on an unselected item only selects it;
// on a selected item it toggles the check and deselects it. A disabled item
// ignores the key.
TEST(CheckListBox, MultipleSelectionSpace) {
    ListHost host;
    CQelPCheckListBox list;
    CreateList(list, host, kFixed | LBS_MULTIPLESEL);
    list.AddString(L"a");
    list.AddString(L"b");
    list.SetCaretIndex(0);
    list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(0, list.GetCheck(0));
    EXPECT_GT(list.GetSel(0), 0);
    list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(1, list.GetCheck(0));
    EXPECT_EQ(0, list.GetSel(0));
    EXPECT_EQ(1u, host.checkChanges.size());

    list.EnableItem(1, FALSE);
    list.SetCaretIndex(1);
    list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(0, list.GetSel(1));
    EXPECT_EQ(0, list.GetCheck(1));
}

// A click on the check box of a selected item in an extended-selection list
// gives every selected enabled item the new state and keeps the selection;
// a click beside the box only selects.
TEST(CheckListBox, ExtendedSelectionClickChecksTheSelection) {
    ListHost host;
    CQelPCheckListBox list;
    CreateList(list, host, kFixed | LBS_EXTENDEDSEL);
    for (LPCTSTR s : {L"a", L"b", L"c", L"d"}) list.AddString(s);
    list.SetSel(0);
    list.SetSel(1);
    list.SetSel(2);
    list.EnableItem(2, FALSE);
    CRect rect;
    list.GetItemRect(1, rect);
    CPoint ptCheck = list.GetCheckBoxRect(rect).CenterPoint();
    BOOL bOnCheck = FALSE;
    ASSERT_EQ(1, list.HitTest(ptCheck, NULL, &bOnCheck));
    ASSERT_TRUE(bOnCheck);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(ptCheck));
    list.SendMessage(WM_LBUTTONUP, 0, ClientPoint(ptCheck));
    EXPECT_EQ(1, list.GetCheck(0));
    EXPECT_EQ(1, list.GetCheck(1));
    EXPECT_EQ(0, list.GetCheck(2));  // disabled
    EXPECT_EQ(0, list.GetCheck(3));  // not selected
    EXPECT_EQ(3, list.GetSelCount());
    EXPECT_EQ(1u, host.checkChanges.size());
    EXPECT_EQ(2, list.GetCheckCount());

    list.GetItemRect(3, rect);
    CPoint ptText(rect.right - 5, rect.CenterPoint().y);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(ptText));
    list.SendMessage(WM_LBUTTONUP, 0, ClientPoint(ptText));
    EXPECT_EQ(0, list.GetCheck(3));
    EXPECT_EQ(1u, host.checkChanges.size());
}

// A pin click is reported only when press and release hit the pin of the same
// enabled item.
TEST(ListBox, PinClickNeedsPressAndReleaseOnOneEnabledPin) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kFixed);
    list.AddString(L"a");
    list.AddString(L"b");
    list.AddString(L"c");
    list.EnablePins();
    list.EnableItem(2, FALSE);
    auto pinPoint = [&list](int n) {
        CRect rect;
        list.GetItemRect(n, rect);
        return CPoint(rect.right - 3, rect.CenterPoint().y);
    };
    auto click = [&list](CPoint down, CPoint up) {
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(down));
        list.SendMessage(WM_LBUTTONUP, 0, ClientPoint(up));
    };
    click(pinPoint(0), pinPoint(0));
    ASSERT_EQ(1u, host.pinClicks.size());
    EXPECT_EQ(0, host.pinClicks[0]);
    click(pinPoint(0), pinPoint(1));  // released over another item
    click(pinPoint(2), pinPoint(2));  // disabled item
    CRect rect;
    list.GetItemRect(1, rect);
    click(CPoint(rect.left + 5, rect.CenterPoint().y), CPoint(rect.left + 5, rect.CenterPoint().y));  // not the pin
    EXPECT_EQ(1u, host.pinClicks.size());
}

// Setting an icon and then NULL brings the icon count back; deleting an item
// that owns an icon lowers it too.
TEST(ListBox, IconCountFollowsIcons) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kFixed);
    list.AddString(L"a");
    list.AddString(L"b");
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    HICON hCopy = list.SetItemIcon(0, hIcon);
    EXPECT_NE(nullptr, hCopy);
    EXPECT_NE(hIcon, hCopy);
    EXPECT_EQ(1, list.GetIconCount());
    list.SetItemIcon(0, hIcon);  // replaces, does not add
    EXPECT_EQ(1, list.GetIconCount());
    EXPECT_EQ(nullptr, list.SetItemIcon(0, NULL));
    EXPECT_EQ(0, list.GetIconCount());
    list.SetItemIcon(1, hIcon);
    list.DeleteString(1);
    EXPECT_EQ(0, list.GetIconCount());
}

// A property sheet's page list makes its text part TextHeight x 9 / 5 high,
// whatever the description lines say.
TEST(ListBox, NavigatorItemHeight) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kFixed);
    const int nPlain = list.RecalcItemHeight();
    list.m_bPropSheetNavigator = TRUE;
    list.m_nDescriptionLines = 2;
    TEXTMETRIC tm = {};
    {
        CClientDC dc(&list);
        CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOld);
    }
    EXPECT_EQ(tm.tmHeight, nPlain);
    EXPECT_EQ(tm.tmHeight * 9 / 5, list.RecalcItemHeight());
}

namespace {

// Renders a list's client area through WM_PRINTCLIENT into a canvas.
void PrintList(CQelPListBox& list, DibCanvas& canvas) {
    list.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
}

// Rows of a column of the canvas whose colour differs from clr.
int CountOff(const DibCanvas& canvas, int x, int top, int bottom, COLORREF clr) {
    int n = 0;
    for (int y = top; y < bottom; y++)
        if (canvas.Pixel(x, y) != clr) n++;
    return n;
}

}  // namespace

// Classic look: the window background, the selected item in the highlight
// colour, and one focus rectangle of the list's own per paint.
TEST(ListBox, ClassicPaintFillsSelectionAndOneFocusRectangle) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kFixed | LBS_MULTIPLESEL, CRect(0, 0, 120, 200));
    for (LPCTSTR s : {L"a", L"b", L"c", L"d"}) list.AddString(s);
    list.SetFocus();
    list.SetCaretIndex(2);
    CRect rectClient;
    list.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    PrintList(list, canvas);
    const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
    int nFramed = 0;
    for (int i = 0; i < 4; i++) {
        CRect rect;
        list.GetItemRect(i, rect);
        // The focus rectangle's left side lies 2 pixels in from the item.
        if (CountOff(canvas, 2, rect.top, rect.bottom, clrWindow) > 0) nFramed++;
    }
    EXPECT_EQ(1, nFramed);
    EXPECT_EQ(clrWindow, canvas.Pixel(rectClient.right - 1, rectClient.bottom - 1));

    list.SetSel(1);
    DibCanvas selected(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    PrintList(list, selected);
    CRect rect;
    list.GetItemRect(1, rect);
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), selected.Pixel(rect.right - 4, rect.top + 1));
}

namespace {
// A list that fills its own background and names the text colour that goes
// with it.
class OwnBackgroundList : public CQelPListBox {
public:
    void OnFillBackground(CDC* pDC, CRect rectClient, COLORREF* pclrText) override {
        pDC->FillSolidRect(rectClient, RGB(0, 0, 0));
        *pclrText = RGB(255, 255, 255);
    }
};
}  // namespace

// The background fill gives the text colour of the items that have none of
// their own: white text on a black list.
TEST(ListBox, TheBackgroundFillNamesTheItemsTextColour) {
    ListHost host;
    OwnBackgroundList list;
    CreateList(list, host, kFixed, CRect(0, 0, 120, 100));
    list.AddString(L"WWWW");
    CRect rectClient;
    list.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    PrintList(list, canvas);
    CRect rect;
    list.GetItemRect(0, rect);
    int nWhite = 0;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++) nWhite += canvas.Pixel(x, y) == RGB(255, 255, 255);
    EXPECT_GT(nWhite, 10) << "the text is drawn white";
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(rectClient.right - 1, rectClient.bottom - 1));
}

// A separator shows only its line (in the button shadow colour when the look
// has no owner-drawn separators); nothing is filled for a selected caption.
TEST(ListBox, SeparatorPaintsItsLine) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kVariable, CRect(0, 0, 120, 200));
    list.AddString(L"a");
    list.AddSeparator();
    CRect rectClient;
    list.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    PrintList(list, canvas);
    CRect rect;
    list.GetItemRect(1, rect);
    const int y = rect.CenterPoint().y;
    EXPECT_EQ(g_QelGlobalData.clrBtnShadow, canvas.Pixel(rect.left + 10, y));
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), canvas.Pixel(rect.left + 10, rect.top));
}

// A description line count of -1 counts as none: the item keeps a line's
// height and paints its title (instead of dividing by zero).
TEST(ListBox, ANegativeDescriptionLineCountPaintsTheTitleLine) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kFixed, CRect(0, 0, 160, 200));
    const int nPlain = list.RecalcItemHeight();
    list.m_bHasDescriptions = TRUE;
    list.m_nDescriptionLines = -1;
    EXPECT_GE(list.RecalcItemHeight(), nPlain);
    list.AddString(L"Title");
    list.SetItemToolTip(0, L"tip", L"description");
    CRect rectClient;
    list.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    PrintList(list, canvas);
    CRect rect;
    list.GetItemRect(0, rect);
    ASSERT_GT(rect.Height(), 0);
    int nText = 0;
    for (int x = rect.left; x < rect.right; x++)
        nText += CountOff(canvas, x, rect.top, rect.bottom, ::GetSysColor(COLOR_WINDOW));
    EXPECT_GT(nText, 0) << "the title is drawn";
}

// The item under the mouse is hot (with its pin zone) until the mouse leaves.
TEST(ListBox, TheMouseMakesTheItemAndItsPinHotUntilItLeaves) {
    ListHost host;
    ExposedListBox list;
    CreateList(list, host, kFixed);
    list.AddString(L"a");
    list.AddString(L"b");
    list.EnablePins();
    CRect rect;
    list.GetItemRect(1, rect);
    list.SendMessage(WM_MOUSEMOVE, 0, ClientPoint(CPoint(rect.left + 5, rect.CenterPoint().y)));
    EXPECT_EQ(1, list.GetHotItem());
    EXPECT_FALSE(list.m_bHotPin);
    list.SendMessage(WM_MOUSEMOVE, 0, ClientPoint(CPoint(rect.right - 3, rect.CenterPoint().y)));
    EXPECT_EQ(1, list.GetHotItem());
    EXPECT_TRUE(list.m_bHotPin) << "over the pin";
    list.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(-1, list.GetHotItem());
    EXPECT_FALSE(list.m_bHotPin);
}

// In a multi-column list the items of every column are hit, and a check box
// click there checks the item of that column.
TEST(ListBox, AMultiColumnListIsHitInEveryColumn) {
    ListHost host;
    CQelPCheckListBox list;
    CreateList(list, host, kFixed | LBS_MULTICOLUMN, CRect(0, 0, 240, 100));
    list.SetColumnWidth(80);
    for (int i = 0; i < 12; i++) list.AddString(L"item");
    CRect rectFirst, rectLast;
    list.GetItemRect(0, rectFirst);
    const int nLast = list.GetCount() - 1;
    list.GetItemRect(nLast, rectLast);
    ASSERT_GT(rectLast.left, rectFirst.right) << "the last item stands in a later column";
    ASSERT_LT(rectLast.top, rectFirst.bottom * 12) << "and higher than a single column would hold it";
    BOOL bPin = FALSE, bCheck = FALSE;
    EXPECT_EQ(nLast, list.HitTest(rectLast.CenterPoint(), &bPin, &bCheck));
    EXPECT_EQ(0, list.HitTest(rectFirst.CenterPoint()));
    // The check box of the item in the later column.
    const CPoint ptCheck = list.GetCheckBoxRect(rectLast).CenterPoint();
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(ptCheck));
    list.SendMessage(WM_LBUTTONUP, 0, ClientPoint(ptCheck));
    EXPECT_EQ(1, list.GetCheck(nLast));
}

// Items with a tooltip label get one tool each (id = index + 1), without the
// pin zone; the text request answers the label.
TEST(ListBox, ItemTooltipsHaveOneToolPerLabelledItemAndAnswerTheLabel) {
    ListHost host;
    ExposedListBox list;
    CreateList(list, host, kFixed);
    list.AddString(L"a");
    list.AddString(L"b");
    list.AddString(L"c");
    list.EnablePins();
    list.SetItemToolTip(1, L"提示", L"说明");
    ASSERT_NE(nullptr, list.m_pToolTip);
    ASSERT_EQ(1, (int)list.m_pToolTip->SendMessage(TTM_GETTOOLCOUNT));
    TOOLINFOW ti = {sizeof(ti)};
    ASSERT_TRUE(list.m_pToolTip->SendMessage(TTM_ENUMTOOLSW, 0, (LPARAM)&ti));
    EXPECT_EQ(2u, ti.uId);
    CRect rect;
    list.GetItemRect(1, rect);
    EXPECT_EQ(rect.left, ti.rect.left);
    EXPECT_EQ(rect.top, ti.rect.top);
    EXPECT_LT(ti.rect.right, rect.right) << "the pin zone is left out";

    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = list.m_pToolTip->GetSafeHwnd();
    info.hdr.idFrom = 2;
    info.hdr.code = TTN_NEEDTEXTW;
    list.SendMessage(WM_NOTIFY, 2, (LPARAM)&info);
    ASSERT_NE(nullptr, info.lpszText);
    EXPECT_STREQ(L"提示", info.lpszText);
    NMTTDISPINFOW none = {};
    none.hdr.hwndFrom = list.m_pToolTip->GetSafeHwnd();
    none.hdr.idFrom = 1;
    none.hdr.code = TTN_NEEDTEXTW;
    list.SendMessage(WM_NOTIFY, 1, (LPARAM)&none);
    EXPECT_EQ(nullptr, none.lpszText) << "an item without a label gives no text";
}

// A font destroyed after WM_SETFONT is dropped at the next paint.
TEST(ListBox, ADestroyedFontIsDroppedAtTheNextPaint) {
    ListHost host;
    ExposedListBox list;
    CreateList(list, host, kFixed);
    list.AddString(L"a");
    HFONT font = ::CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
    list.SendMessage(WM_SETFONT, (WPARAM)font, FALSE);
    ASSERT_EQ(font, list.m_hFont);
    ASSERT_GT(list.m_nTextHeight, 0);
    ::DeleteObject(font);
    CRect client;
    list.GetClientRect(&client);
    DibCanvas canvas(client.Width(), client.Height());
    list.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(nullptr, list.m_hFont);
    EXPECT_EQ(-1, list.m_nTextHeight);
}

namespace {
// Keeps the glyph choice of every pin the list draws.
class PinLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(PinLook)
public:
    static std::vector<BOOL> onLight;  // the dark-glyph argument of each pin
    static std::vector<int> hot;
    void OnDrawPinButton(CDC* pDC, const RECT* pRect, BOOL bPinned, BOOL bOnLight, int nValue1, int nValue2,
                         BOOL bSpecial) override {
        onLight.push_back(bOnLight);
        hot.push_back(nValue1);
        RecordingVisualManager::OnDrawPinButton(pDC, pRect, bPinned, bOnLight, nValue1, nValue2, bSpecial);
    }
};
IMPLEMENT_DYNCREATE(PinLook, RecordingVisualManager)
std::vector<BOOL> PinLook::onLight;
std::vector<int> PinLook::hot;
}  // namespace

// A pin that is not hot takes the default (dark) text colour and so the dark
// glyph; the hot pin takes the colour of its fill, here the light highlight
// text, and so the white glyph.
TEST(ListBox, ThePinGlyphFollowsTheTextColourOfItsZone) {
    RecordingLookScope look(RUNTIME_CLASS(PinLook));
    ListHost host;
    ExposedListBox list;
    CreateList(list, host, kFixed);
    list.AddString(L"a");
    list.AddString(L"b");
    list.EnablePins();
    CRect rect;
    list.GetItemRect(1, rect);
    list.SendMessage(WM_MOUSEMOVE, 0, ClientPoint(CPoint(rect.right - 3, rect.CenterPoint().y)));
    ASSERT_TRUE(list.m_bHotPin);
    const COLORREF hiText = g_QelGlobalData.clrTextHilite, text = g_QelGlobalData.clrWindowText;
    ASSERT_TRUE(GetRValue(hiText) > 192 && GetGValue(hiText) > 192 && GetBValue(hiText) > 192)
        << "the highlight text of this system is light";
    ASSERT_FALSE(GetRValue(text) > 192 && GetGValue(text) > 192 && GetBValue(text) > 192);
    PinLook::onLight.clear();
    PinLook::hot.clear();
    CRect client;
    list.GetClientRect(&client);
    DibCanvas canvas(client.Width(), client.Height());
    list.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    ASSERT_EQ(2u, PinLook::onLight.size());
    EXPECT_FALSE(PinLook::hot[0]);
    EXPECT_TRUE(PinLook::onLight[0]) << "not hot: the dark glyph";
    EXPECT_TRUE(PinLook::hot[1]);
    EXPECT_FALSE(PinLook::onLight[1]) << "hot on the highlight: the white glyph";
}

namespace {

// The list with the fields that shape the item height open to the tests.
class SizedListBox : public CQelPListBox {
public:
    using CQelPListBox::m_bHasCheckBoxes;
    using CQelPListBox::m_bHasPins;
    using CQelPListBox::m_sizeImage;
};

// The height of the regular font, the text part of a plain item.
int RegularTextHeight(CWnd& wnd) {
    CClientDC dc(&wnd);
    CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOld);
    return tm.tmHeight;
}

struct HeightCase {
    const char* name;
    DWORD style;
    int descriptionLines;
    BOOL checkBoxes;
    int imageHeight;
    BOOL pins;
    BOOL lookMode;
    // Expected height from the text height t and the scaled 4-pixel pad.
    int (*expected)(int t, int pad);
};

// The look's answers: check box 30 high, pin glyphs 50 high, 3 extra pixels.
const int kCheckHeight = 30, kPinHeight = 50, kLookExtra = 3;

}  // namespace

// The item height is the tallest of the text part, the image (with its pad),
// the pins and the check box (with 4 pixels), plus the look's extra height in
// visual-manager mode.
TEST(ListBox, ItemHeightTakesTheTallestPartPlusTheLooksExtra) {
    const HeightCase cases[] = {
        {"fixed with strings", kFixed, 0, FALSE, 0, FALSE, FALSE, [](int t, int) { return t; }},
        {"variable", kVariable, 0, FALSE, 0, FALSE, FALSE, [](int t, int) { return t + 2; }},
        {"fixed without strings", (kFixed & ~LBS_HASSTRINGS), 0, FALSE, 0, FALSE, FALSE,
         [](int t, int) { return t + 2; }},
        {"two description lines", kFixed, 2, FALSE, 0, FALSE, FALSE, [](int t, int pad) { return (t + pad) * 3; }},
        {"check box", kFixed, 0, TRUE, 0, FALSE, FALSE, [](int, int) { return kCheckHeight + 4; }},
        {"image", kFixed, 0, FALSE, 60, FALSE, FALSE, [](int, int pad) { return 60 + pad; }},
        {"pins", kFixed, 0, FALSE, 0, TRUE, FALSE, [](int, int) { return kPinHeight; }},
        {"pins below the image", kFixed, 0, FALSE, 70, TRUE, FALSE, [](int, int pad) { return 70 + pad; }},
        {"look's extra", kFixed, 0, FALSE, 0, FALSE, TRUE, [](int t, int) { return t + kLookExtra; }},
        {"look's extra over the check box", kFixed, 0, TRUE, 0, FALSE, TRUE,
         [](int, int) { return kCheckHeight + 4 + kLookExtra; }},
    };
    RecordingLookScope look;
    look.Set(194, CSize(20, kCheckHeight));  // GetCheckBoxSize
    look.Set(204, CSize(12, kPinHeight));    // GetListImageSize
    look.Set(140, kLookExtra);               // GetListBoxItemExtraHeight
    const int pad = g_QelGlobalUtils.ScaleByDPI(4);
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListHost host;
        SizedListBox list;
        CreateList(list, host, c.style);
        const int t = RegularTextHeight(list);
        ASSERT_LT(t + 2, kCheckHeight) << "the font must stay below the other parts";
        list.m_nDescriptionLines = c.descriptionLines;
        list.m_bHasCheckBoxes = c.checkBoxes;
        list.m_sizeImage = CSize(c.imageHeight, c.imageHeight);
        list.m_bHasPins = c.pins;
        list.m_bVisualManagerStyle = c.lookMode;
        EXPECT_EQ(c.expected(t, pad), list.RecalcItemHeight());
    }
}

namespace {
// Frames drawn at the focus rectangle's left side (2 pixels in) over the items.
int CountFramedItems(CQelPListBox& list, int nItems) {
    CRect rectClient;
    list.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    PrintList(list, canvas);
    int nFramed = 0;
    for (int i = 0; i < nItems; i++) {
        CRect rect;
        list.GetItemRect(i, rect);
        if (CountOff(canvas, 2, rect.top, rect.bottom, ::GetSysColor(COLOR_WINDOW)) > 0) nFramed++;
    }
    return nFramed;
}
}  // namespace

// With nothing selected a focused list frames one item, whatever its
// selection style; a list without selection frames none.
TEST(ListBox, AFocusedListWithoutSelectionFramesOneItemUnlessItHasNoSelection) {
    const struct {
        const char* name;
        DWORD style;
        int framed;
    } cases[] = {
        {"single", kFixed, 1},
        {"extended", kFixed | LBS_EXTENDEDSEL, 1},
        {"multiple", kFixed | LBS_MULTIPLESEL, 1},
        {"no selection", kFixed | LBS_NOSEL, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListHost host;
        CQelPListBox list;
        CreateList(list, host, c.style, CRect(0, 0, 120, 200));
        for (LPCTSTR s : {L"a", L"b", L"c"}) list.AddString(s);
        list.SetFocus();
        ASSERT_EQ(list.GetSafeHwnd(), ::GetFocus());
        EXPECT_EQ(c.framed, CountFramedItems(list, 3));
    }
}

namespace {
// Pixels off the window colour on an item's top and bottom rows, where a
// focus rectangle dots them.
int EdgeRowsOff(const DibCanvas& canvas, const CRect& rect) {
    int nOff = 0;
    for (int x = rect.left + 2; x < rect.right - 2; x++)
        for (int y : {(int)rect.top, (int)rect.bottom - 1})
            if (canvas.Pixel(x, y) != ::GetSysColor(COLOR_WINDOW)) nOff++;
    return nOff;
}
}  // namespace

// A caption is never framed, even when it holds the caret; the item after it is.
TEST(ListBox, ACaptionIsNeverFramed) {
    RecordingLookScope look;
    look.Set(141, FALSE);  // no caption lines, which would run along the caption's bottom row
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kVariable, CRect(0, 0, 120, 200));
    list.AddCaption(L"Head");
    list.AddString(L"a");
    list.SetFocus();
    CRect rectClient;
    list.GetClientRect(rectClient);
    CRect rectCaption, rectItem;
    list.GetItemRect(0, rectCaption);
    list.GetItemRect(1, rectItem);
    for (int nCaret : {0, 1}) {
        SCOPED_TRACE(nCaret);
        list.SetCaretIndex(nCaret);
        ASSERT_EQ(nCaret, list.GetCaretIndex());
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
        PrintList(list, canvas);
        EXPECT_EQ(0, EdgeRowsOff(canvas, rectCaption));
        EXPECT_EQ(nCaret == 1, EdgeRowsOff(canvas, rectItem) > 0);
    }
}

// The colour marker is a strip 6 pixels wide at the item's left edge, 1 pixel
// in on every side; an item without a colour has none.
TEST(ListBox, ColourMarkerStripAtTheLeftEdge) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kFixed, CRect(0, 0, 120, 200));
    list.AddString(L"");
    list.AddString(L"");
    list.m_bHasColorMarkers = TRUE;
    const COLORREF clrMarker = RGB(10, 200, 30);
    list.EnableItem(0, TRUE, FALSE);  // gives the item its record
    ASSERT_NE(nullptr, list.GetItemRecord(0));
    list.GetItemRecord(0)->clrMarker = clrMarker;
    CRect rectClient;
    list.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    PrintList(list, canvas);
    const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
    const int one = g_QelGlobalUtils.ScaleByDPI(1), six = g_QelGlobalUtils.ScaleByDPI(6);
    CRect rect;
    list.GetItemRect(0, rect);
    const int left = rect.left + 2;  // the item rectangle is 2 pixels in
    const int mid = rect.CenterPoint().y;
    EXPECT_EQ(clrMarker, canvas.Pixel(left + one, rect.top + one));
    EXPECT_EQ(clrMarker, canvas.Pixel(left + six - one - 1, rect.bottom - one - 1));
    EXPECT_EQ(clrWindow, canvas.Pixel(left + one - 1, mid));
    EXPECT_EQ(clrWindow, canvas.Pixel(left + six - one, mid));
    EXPECT_EQ(clrWindow, canvas.Pixel(left + one, rect.top + one - 1));
    EXPECT_EQ(clrWindow, canvas.Pixel(left + one, rect.bottom - one));
    list.GetItemRect(1, rect);
    EXPECT_EQ(clrWindow, canvas.Pixel(left + one + 1, rect.CenterPoint().y)) << "no colour, no strip";
}

namespace {
// The leftmost column of a row band holding a pixel other than clr, -1 none.
int LeftmostOff(const DibCanvas& canvas, const CRect& rect, COLORREF clr) {
    for (int x = rect.left; x < rect.right; x++)
        if (CountOff(canvas, x, rect.top, rect.bottom, clr) > 0) return x;
    return -1;
}
// Whether a row band holds a pixel of exactly clr.
bool HasPixel(const DibCanvas& canvas, const CRect& rect, COLORREF clr) {
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (canvas.Pixel(x, y) == clr) return true;
    return false;
}
}  // namespace

// Without images the text starts one pad in; once some item owns an icon, an
// item without icon or image is still indented by the small-icon column
// (image width + max(image width / 3, 2 x pad)).
TEST(ListBox, AnItemWithoutIconIsIndentedByTheIconColumnOfItsList) {
    const int pad = g_QelGlobalUtils.ScaleByDPI(4);
    const int cx = ::GetSystemMetrics(SM_CXSMICON);
    const struct {
        const char* name;
        BOOL icon;
        int textLeft;  // where the text rectangle begins
    } cases[] = {
        {"no icons", FALSE, 2 + pad},
        {"another item's icon", TRUE, 2 + cx + std::max(cx / 3, 2 * pad)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListHost host;
        CQelPListBox list;
        CreateList(list, host, kVariable, CRect(0, 0, 160, 200));
        list.AddString(L"HH");
        list.AddString(L"");  // below the text item: its icon may run past its own bottom
        if (c.icon) list.SetItemIcon(1, ::LoadIcon(NULL, IDI_APPLICATION));
        CRect rectClient;
        list.GetClientRect(rectClient);
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
        PrintList(list, canvas);
        CRect rect;
        list.GetItemRect(0, rect);
        const int x = LeftmostOff(canvas, rect, ::GetSysColor(COLOR_WINDOW));
        EXPECT_GE(x, c.textLeft);
        EXPECT_LT(x, c.textLeft + 3) << "the glyph's side bearing only";
    }
}

// A disabled item (or any item of a disabled list) is written in the look's
// disabled text colour; enabled items keep the window text colour.
TEST(ListBox, DisabledItemsTakeTheLooksDisabledTextColour) {
    const COLORREF clrDisabled = RGB(0, 160, 0);
    const struct {
        const char* name;
        BOOL disableItem;
        BOOL disableWindow;
        bool secondDisabled;
    } cases[] = {
        {"disabled item", TRUE, FALSE, false},
        {"disabled list", FALSE, TRUE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingLookScope look;
        look.Set(74, clrDisabled);  // GetDisabledTextColor
        ListHost host;
        CQelPListBox list;
        CreateList(list, host, kFixed, CRect(0, 0, 160, 200));
        list.AddString(L"HHHH");
        list.AddString(L"HHHH");
        if (c.disableItem) list.EnableItem(0, FALSE, FALSE);
        if (c.disableWindow) list.EnableWindow(FALSE);
        CRect rectClient;
        list.GetClientRect(rectClient);
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
        PrintList(list, canvas);
        CRect rect0, rect1;
        list.GetItemRect(0, rect0);
        list.GetItemRect(1, rect1);
        EXPECT_TRUE(HasPixel(canvas, rect0, clrDisabled));
        EXPECT_EQ(c.secondDisabled, HasPixel(canvas, rect1, clrDisabled));
        EXPECT_EQ(!c.secondDisabled, HasPixel(canvas, rect1, g_QelGlobalData.clrWindowText));
    }
}

// A caption's text takes the look's item text colour; the caption line shows
// only when the look draws caption lines, and a separator then shows nothing.
TEST(ListBox, CaptionTextTakesTheLooksColourAndItsLineFollowsTheLook) {
    const COLORREF clrCaption = RGB(200, 0, 0);
    for (BOOL bLine : {TRUE, FALSE}) {
        SCOPED_TRACE(bLine ? "with caption lines" : "without caption lines");
        RecordingLookScope look;
        look.Set(142, clrCaption);  // GetListBoxItemTextColor
        look.Set(141, bLine);       // caption lines
        ListHost host;
        CQelPListBox list;
        CreateList(list, host, kVariable, CRect(0, 0, 160, 300));
        list.AddCaption(L"HHHH");
        list.AddString(L"HHHH");
        list.AddSeparator();
        CRect rectClient;
        list.GetClientRect(rectClient);
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
        PrintList(list, canvas);
        CRect rectCaption, rectItem, rectSeparator;
        list.GetItemRect(0, rectCaption);
        list.GetItemRect(1, rectItem);
        list.GetItemRect(2, rectSeparator);
        EXPECT_TRUE(HasPixel(canvas, rectCaption, clrCaption));
        EXPECT_FALSE(HasPixel(canvas, rectItem, clrCaption)) << "only captions take it";
        EXPECT_EQ(bLine != FALSE, HasPixel(canvas, rectSeparator, g_QelGlobalData.clrBtnShadow));
        if (!bLine) EXPECT_EQ(-1, LeftmostOff(canvas, rectSeparator, ::GetSysColor(COLOR_WINDOW)));
    }
}

namespace {

// A list that keeps the rectangles, formats and fonts of its item texts.
class TextProbeList : public CQelPListBox {
public:
    struct Call {
        CRect rect;
        UINT format;
        HGDIOBJ font;
        CString text;
    };
    std::vector<Call> titles, descriptions;
    int OnDrawItemText(CDC* pDC, CRect rect, int nIndex, const CString& strText, UINT nFormat) override {
        titles.push_back({rect, nFormat, ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT), strText});
        return CQelPListBox::OnDrawItemText(pDC, rect, nIndex, strText, nFormat);
    }
    int OnDrawItemDescription(CDC* pDC, CRect rect, int nIndex, const CString& strText, UINT nFormat) override {
        descriptions.push_back({rect, nFormat, ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT), strText});
        return CQelPListBox::OnDrawItemDescription(pDC, rect, nIndex, strText, nFormat);
    }
};

// A check list with its hot state open to the tests.
class HotCheckList : public CQelPCheckListBox {
public:
    using CQelPListBox::m_bHotCheck;
    using CQelPListBox::m_nHotItem;
};

// A look that keeps the arguments of the list's check boxes, fills and
// separator lines.
class ListPaintLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(ListPaintLook)
public:
    struct Check {
        CRect rect;
        int check;
        BOOL hot, pressed, enabled;
    };
    struct Fill {
        int index;
        BOOL hot, selected;
    };
    static std::vector<Check> checks;
    static std::vector<Fill> fills;
    static std::vector<std::pair<CRect, BOOL>> separators;  // rectangle, horizontal
    static BOOL separatorBackstage;
    static void Clear() {
        checks.clear();
        fills.clear();
        separators.clear();
        separatorBackstage = FALSE;
    }
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nCheck, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override {
        checks.push_back({rect, nCheck, bHighlighted, bPressed, bEnabled});
        RecordingVisualManager::OnDrawCheckBoxEx(pDC, rect, nCheck, bHighlighted, bPressed, bEnabled);
    }
    COLORREF OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect, BOOL bIsFocused,
                               BOOL bIsSelected) override {
        fills.push_back({nIndex, bIsFocused, bIsSelected});
        return RecordingVisualManager::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bIsFocused, bIsSelected);
    }
    void OnDrawSeparatorLine(CDC* pDC, CWnd* pWndStatic, CRect rect, BOOL bHorz) override {
        separators.push_back({rect, bHorz});
        CQelPStatic* pStatic = DYNAMIC_DOWNCAST(CQelPStatic, pWndStatic);
        separatorBackstage = pStatic != NULL && pStatic->m_bBackstageMode;
        RecordingVisualManager::OnDrawSeparatorLine(pDC, pWndStatic, rect, bHorz);
    }
};
IMPLEMENT_DYNCREATE(ListPaintLook, RecordingVisualManager)
std::vector<ListPaintLook::Check> ListPaintLook::checks;
std::vector<ListPaintLook::Fill> ListPaintLook::fills;
std::vector<std::pair<CRect, BOOL>> ListPaintLook::separators;
BOOL ListPaintLook::separatorBackstage = FALSE;

// The item rectangle as the paint uses it: 2 pixels in on either side.
CRect PaintedItemRect(CQelPListBox& list, int nIndex) {
    CRect rect;
    list.GetItemRect(nIndex, rect);
    rect.DeflateRect(2, 0);
    return rect;
}

}  // namespace

// With LBS_USETABSTOPS a tab moves the text to the stop, counted in pixels
// from the text's left edge; without the style the stops are not used.
TEST(ListBox, TabStopsPlaceTheTextAfterATab) {
    const int pad = g_QelGlobalUtils.ScaleByDPI(4);
    for (BOOL tabs : {TRUE, FALSE}) {
        SCOPED_TRACE(tabs ? "tab stops" : "no tab stops");
        ListHost host;
        CQelPListBox list;
        CreateList(list, host, kFixed | (tabs ? LBS_USETABSTOPS : 0), CRect(0, 0, 200, 200));
        int stop = 90;
        list.SendMessage(LB_SETTABSTOPS, 1, (LPARAM)&stop);
        list.AddString(L"i\tH");
        CRect rectClient;
        list.GetClientRect(rectClient);
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
        PrintList(list, canvas);
        CRect rect;
        list.GetItemRect(0, rect);
        const int textLeft = 2 + pad;
        // The first ink after the "i".
        CRect after(textLeft + 12, rect.top, rect.right, rect.bottom);
        const int x = LeftmostOff(canvas, after, ::GetSysColor(COLOR_WINDOW));
        if (tabs) {
            EXPECT_GE(x, textLeft + stop);
            EXPECT_LT(x, textLeft + stop + 3);
        } else {
            EXPECT_LT(x, textLeft + stop) << "no tab expansion to the stop";
        }
    }
}

// Description lines: the item loses a third of a line at top and bottom, the
// title takes the first of (lines + 1) bands in the bold font (or the list's
// own font) as a single line, the description the rest with word breaks.
TEST(ListBox, TheTitleTakesTheTopBandAndTheDescriptionTheRest) {
    const int pad = g_QelGlobalUtils.ScaleByDPI(4);
    ListHost host;
    TextProbeList list;
    CreateList(list, host, kVariable, CRect(0, 0, 200, 300));
    list.m_bHasDescriptions = TRUE;
    list.m_nDescriptionLines = 2;
    list.AddString(L"Title");
    list.AddString(L"Plain");
    list.EnableItem(0, TRUE, FALSE);
    ASSERT_NE(nullptr, list.GetItemRecord(0));
    list.GetItemRecord(0)->strDescription = L"the description";
    CRect rectClient;
    list.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    PrintList(list, canvas);

    CRect rect = PaintedItemRect(list, 0);
    rect.DeflateRect(pad, 0);                  // no image column
    const int line = RegularTextHeight(list);  // the list's text height
    rect.DeflateRect(0, line / 3);
    ASSERT_EQ(2u, list.titles.size());
    EXPECT_EQ(CString(L"Title"), list.titles[0].text);
    EXPECT_EQ(CRect(rect.left, rect.top, rect.right, rect.top + rect.Height() / 3), list.titles[0].rect);
    EXPECT_EQ(0x8824u, list.titles[0].format);
    EXPECT_EQ(g_QelGlobalData.fontBold.GetSafeHandle(), list.titles[0].font);
    ASSERT_EQ(1u, list.descriptions.size()) << "an item without description draws none";
    EXPECT_EQ(CString(L"the description"), list.descriptions[0].text);
    EXPECT_EQ(CRect(rect.left, rect.top + rect.Height() / 3, rect.right, rect.bottom), list.descriptions[0].rect);
    EXPECT_EQ(0x8810u, list.descriptions[0].format);
    EXPECT_EQ(g_QelGlobalData.fontRegular.GetSafeHandle(), list.descriptions[0].font);

    // The list's own font takes the title's place.
    CFont own;
    own.CreateFont(-15, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    list.SetFont(&own, FALSE);
    list.titles.clear();
    PrintList(list, canvas);
    ASSERT_FALSE(list.titles.empty());
    EXPECT_EQ(own.GetSafeHandle(), list.titles[0].font);
}

// The check box is drawn in its rectangle with the item's check, hot only
// under the mouse on the hot item, never pressed, enabled only when the
// list, the item and its check are; outside the look's mode the Windows
// theme is tried first and the look's own drawing is not asked.
TEST(ListBox, CheckBoxesAreDrawnWithTheirStateByTheLookOrTheTheme) {
    RecordingLookScope look(RUNTIME_CLASS(ListPaintLook));
    look.Set(194, CSize(14, 14));  // GetCheckBoxSize
    ListHost host;
    HotCheckList list;
    CreateList(list, host, kFixed, CRect(0, 0, 200, 300));
    for (LPCTSTR s : {L"a", L"b", L"c", L"d"}) list.AddString(s);
    list.m_bVisualManagerStyle = TRUE;
    list.SetCheck(0, 1, FALSE);
    list.EnableItem(1, FALSE, FALSE);
    list.EnableCheck(2, FALSE, FALSE);
    list.m_nHotItem = 3;
    list.m_bHotCheck = TRUE;
    CRect rectClient;
    list.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    ListPaintLook::Clear();
    PrintList(list, canvas);
    const struct {
        int check;
        BOOL hot, enabled;
    } expected[] = {{1, FALSE, TRUE}, {0, FALSE, FALSE}, {0, FALSE, FALSE}, {0, TRUE, TRUE}};
    ASSERT_EQ(4u, ListPaintLook::checks.size());
    for (int i = 0; i < 4; i++) {
        const auto& c = ListPaintLook::checks[i];
        EXPECT_EQ(list.GetCheckBoxRect(PaintedItemRect(list, i)), c.rect) << "item " << i;
        EXPECT_EQ(expected[i].check, c.check) << "item " << i;
        EXPECT_EQ(expected[i].hot, c.hot) << "item " << i;
        EXPECT_FALSE(c.pressed) << "item " << i;
        EXPECT_EQ(expected[i].enabled, c.enabled) << "item " << i;
    }
    list.m_bHotCheck = FALSE;
    ListPaintLook::Clear();
    PrintList(list, canvas);
    ASSERT_EQ(4u, ListPaintLook::checks.size());
    EXPECT_FALSE(ListPaintLook::checks[3].hot) << "the mouse is on the item, not its check box";

    list.m_bVisualManagerStyle = FALSE;
    ListPaintLook::Clear();
    look.ClearLog();
    PrintList(list, canvas);
    EXPECT_TRUE(ListPaintLook::checks.empty());
    EXPECT_EQ(4, look.Count(9)) << "the Windows theme is tried for each box";  // DrawThemedCheckBox
}

// An item's image comes from the image list at one pad in, centred in the
// item, and the text follows the image column.
TEST(ListBox, ItemImagesComeFromTheImageList) {
    const int pad = g_QelGlobalUtils.ScaleByDPI(4);
    const COLORREF red = RGB(230, 0, 0);
    HIMAGELIST hList = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    {
        void* pBits = NULL;
        HBITMAP hbm = TopDownDib(16, 16, 32, &pBits);
        for (int i = 0; i < 16 * 16; i++) ((DWORD*)pBits)[i] = 0xFFE60000;  // opaque red
        ImageList_Add(hList, hbm, NULL);
        ::DeleteObject(hbm);
    }
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kVariable, CRect(0, 0, 200, 300));
    ASSERT_TRUE(list.SetImageList(hList));
    list.AddString(L"HH");
    list.AddString(L"HH");
    list.SetItemImage(0, 0);
    CRect rectClient;
    list.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    PrintList(list, canvas);
    const CRect rect = PaintedItemRect(list, 0);
    const int x = rect.left + pad;
    const int y = rect.top + std::max(0, (rect.Height() - 16) / 2);
    EXPECT_EQ(red, canvas.Pixel(x, y + 8));
    EXPECT_EQ(red, canvas.Pixel(x + 15, y + 8));
    EXPECT_NE(red, canvas.Pixel(x - 1, y + 8));
    EXPECT_NE(red, canvas.Pixel(x + 16, y + 8));
    CRect row0;
    list.GetItemRect(0, row0);
    const int textLeft = rect.left + 16 + std::max(16 / 3, 2 * pad);
    CRect afterImage(x + 17, row0.top, row0.right, row0.bottom);
    const int ink = LeftmostOff(canvas, afterImage, ::GetSysColor(COLOR_WINDOW));
    EXPECT_GE(ink, textLeft);
    EXPECT_LT(ink, textLeft + 3);
    CRect row1;
    list.GetItemRect(1, row1);
    EXPECT_FALSE(HasPixel(canvas, row1, red)) << "an item without image draws none";
    list.SetImageList(NULL);
    ImageList_Destroy(hList);
}

// A horizontal extent wider than the list widens the items to it, and the
// items move left by the horizontal scroll position.
TEST(ListBox, TheHorizontalExtentWidensItemsThatScrollLeft) {
    const int pad = g_QelGlobalUtils.ScaleByDPI(4);
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kFixed | WS_HSCROLL, CRect(0, 0, 160, 200));
    list.AddString(L"HH");
    list.AddString(L"HH");
    list.SetHorizontalExtent(500);
    list.SetSel(0);
    list.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 60), 0);
    const int pos = list.GetScrollPos(SB_HORZ);
    ASSERT_GT(pos, 10);
    CRect rectClient;
    list.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    PrintList(list, canvas);
    CRect row0, row1;
    list.GetItemRect(0, row0);
    list.GetItemRect(1, row1);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(highlight, canvas.Pixel(rectClient.right - 1, row0.top + 1)) << "the fill runs to the extent";
    EXPECT_EQ(highlight, canvas.Pixel(0, row0.top + 1)) << "the fill starts left of the client area";
    // The unselected item's text starts one pad in, moved left by the position.
    const int ink = LeftmostOff(canvas, row1, ::GetSysColor(COLOR_WINDOW));
    if (2 + pad - pos < 0) {
        EXPECT_TRUE(ink == -1 || ink < 6) << "the text scrolled out to the left";
    } else {
        EXPECT_GE(ink, 2 + pad - pos);
        EXPECT_LT(ink, 2 + pad - pos + 3);
    }
}

// In the look's mode the background fill answers the text colour of every
// item, the item fill the colour of the selected and, with the hot look, the
// hot item; without the hot look a hot item is not filled.
TEST(ListBox, TheLooksFillsGiveTheTextColours) {
    const COLORREF green = RGB(0, 150, 0), red = RGB(200, 0, 0);
    for (BOOL hotLook : {TRUE, FALSE}) {
        SCOPED_TRACE(hotLook ? "hot look" : "no hot look");
        RecordingLookScope look(RUNTIME_CLASS(ListPaintLook));
        look.Set(143, green);  // OnFillListBox
        look.Set(144, red);    // OnFillListBoxItem
        ListHost host;
        HotCheckList list;
        CreateList(list, host, kFixed, CRect(0, 0, 160, 200));
        for (LPCTSTR s : {L"HHHH", L"HHHH", L"HHHH"}) list.AddString(s);
        list.m_bVisualManagerStyle = TRUE;
        list.m_bHighlightHot = hotLook;
        list.SetCurSel(0);
        list.m_nHotItem = 2;
        CRect rectClient;
        list.GetClientRect(rectClient);
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
        ListPaintLook::Clear();
        PrintList(list, canvas);
        CRect rows[3];
        for (int i = 0; i < 3; i++) list.GetItemRect(i, rows[i]);
        EXPECT_TRUE(HasPixel(canvas, rows[0], red)) << "selected";
        EXPECT_TRUE(HasPixel(canvas, rows[1], green)) << "plain";
        EXPECT_FALSE(HasPixel(canvas, rows[1], red)) << "plain";
        EXPECT_EQ(hotLook != FALSE, HasPixel(canvas, rows[2], red)) << "hot";
        ASSERT_EQ(hotLook ? 2u : 1u, ListPaintLook::fills.size());
        EXPECT_EQ(0, ListPaintLook::fills[0].index);
        EXPECT_TRUE(ListPaintLook::fills[0].selected);
        EXPECT_FALSE(ListPaintLook::fills[0].hot) << "the list has no focus";
        if (hotLook) {
            EXPECT_EQ(2, ListPaintLook::fills[1].index);
            EXPECT_TRUE(ListPaintLook::fills[1].hot);
            EXPECT_FALSE(ListPaintLook::fills[1].selected);
        }
    }
}

// A backstage page navigator draws a vertical separator through the look from
// 3 to 2 pixels before its right edge over its whole height.
TEST(ListBox, ABackstageNavigatorDrawsItsSeparatorAtTheRightEdge) {
    RecordingLookScope look(RUNTIME_CLASS(ListPaintLook));
    for (BOOL navigator : {TRUE, FALSE}) {
        ListHost host;
        CQelPListBox list;
        CreateList(list, host, kFixed, CRect(0, 0, 160, 200));
        list.AddString(L"page");
        list.m_bBackstageMode = TRUE;
        list.m_bPropSheetNavigator = navigator;
        CRect rectClient;
        list.GetClientRect(rectClient);
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
        ListPaintLook::Clear();
        PrintList(list, canvas);
        if (!navigator) {
            EXPECT_TRUE(ListPaintLook::separators.empty()) << "a plain backstage list";
            continue;
        }
        ASSERT_EQ(1u, ListPaintLook::separators.size());
        EXPECT_EQ(CRect(rectClient.right - 3, rectClient.top, rectClient.right - 2, rectClient.bottom),
                  ListPaintLook::separators[0].first);
        EXPECT_FALSE(ListPaintLook::separators[0].second) << "vertical";
        EXPECT_TRUE(ListPaintLook::separatorBackstage);
    }
}

namespace {
// The tool ids of a tooltip, in its order.
std::vector<UINT_PTR> ToolIds(CToolTipCtrl* pTip) {
    std::vector<UINT_PTR> ids;
    const int n = (int)pTip->SendMessage(TTM_GETTOOLCOUNT);
    for (int i = 0; i < n; i++) {
        TOOLINFOW ti = {sizeof(ti)};
        if (pTip->SendMessage(TTM_ENUMTOOLSW, i, (LPARAM)&ti)) ids.push_back(ti.uId);
    }
    return ids;
}
}  // namespace

// The item tooltips are rebuilt at the first paint after the list scrolled:
// the tools then belong to the items in view.
TEST(ListBox, ItemTooltipsFollowTheItemsInViewAfterAScroll) {
    ListHost host;
    ExposedListBox list;
    CreateList(list, host, kFixed | WS_VSCROLL, CRect(0, 0, 160, 80));
    for (int i = 0; i < 12; i++) {
        list.AddString(L"item");
        list.SetItemToolTip(i, L"tip");
    }
    CRect rectClient;
    list.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    PrintList(list, canvas);
    ASSERT_NE(nullptr, list.m_pToolTip);
    std::vector<UINT_PTR> ids = ToolIds(list.m_pToolTip);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(1u, ids.front()) << "the top item's tool";

    list.SetTopIndex(6);
    ASSERT_GT(list.GetScrollPos(SB_VERT), 0);
    PrintList(list, canvas);
    ASSERT_NE(nullptr, list.m_pToolTip);
    ids = ToolIds(list.m_pToolTip);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(7u, ids.front()) << "the tools start at the new top item";
    EXPECT_EQ(ids.end(), std::find(ids.begin(), ids.end(), (UINT_PTR)1)) << "the scrolled-out item has no tool";
    TOOLINFOW ti = {sizeof(ti)};
    ASSERT_TRUE(list.m_pToolTip->SendMessage(TTM_ENUMTOOLSW, 0, (LPARAM)&ti));
    CRect rect;
    list.GetItemRect(6, rect);
    EXPECT_EQ(rect.top, ti.rect.top);
}

namespace {
// The list with its image strip open to the tests.
class StripListBox : public CQelPListBox {
public:
    using CQelPListBox::m_Images;
    using CQelPListBox::m_sizeImage;
};
}  // namespace

// Without an image list the item's image comes from the image strip, placed
// as an image-list image is (one pad in, centred).
TEST(ListBox, ItemImagesComeFromTheImageStripWithoutAnImageList) {
    const int pad = g_QelGlobalUtils.ScaleByDPI(4);
    const COLORREF blue = RGB(0, 0, 230);
    ListHost host;
    StripListBox list;
    CreateList(list, host, kVariable, CRect(0, 0, 200, 300));
    {
        void* pBits = NULL;
        HBITMAP hbm = TopDownDib(32, 16, 32, &pBits);
        for (int i = 0; i < 32 * 16; i++) ((DWORD*)pBits)[i] = (i % 32) < 16 ? 0xFF00FF00 : 0xFF0000E6;
        list.m_Images.SetImageSize(CSize(16, 16));
        list.m_Images.AddImage(hbm, TRUE);
        ::DeleteObject(hbm);
    }
    ASSERT_EQ(2, list.m_Images.GetCount());
    list.m_sizeImage = CSize(16, 16);
    list.AddString(L"HH");
    list.AddString(L"HH");
    list.SetItemImage(0, 1);  // the blue one
    CRect rectClient;
    list.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    PrintList(list, canvas);
    const CRect rect = PaintedItemRect(list, 0);
    const int x = rect.left + pad;
    const int y = rect.top + std::max(0, (rect.Height() - 16) / 2);
    EXPECT_EQ(blue, canvas.Pixel(x, y + 8));
    EXPECT_EQ(blue, canvas.Pixel(x + 15, y + 8));
    EXPECT_NE(blue, canvas.Pixel(x - 1, y + 8));
    EXPECT_NE(blue, canvas.Pixel(x + 16, y + 8));
    CRect row1;
    list.GetItemRect(1, row1);
    EXPECT_FALSE(HasPixel(canvas, row1, blue)) << "an item without image draws none";
}

namespace {
// A check list that records every SetCheck it is asked for.
class RecordingCheckList : public CQelPCheckListBox {
public:
    std::vector<std::pair<int, int>> setChecks;  // (index, state) per call
    void SetCheck(int nIndex, int nCheck, BOOL bRedraw = TRUE) override {
        setChecks.push_back(std::make_pair(nIndex, nCheck));
        CQelPCheckListBox::SetCheck(nIndex, nCheck, bRedraw);
    }
};
}  // namespace

// Checking the selected items goes through SetCheck for every selected
// enabled item, so a list that refines SetCheck sees each of them, called
// directly and after a click on a selected item's box.
TEST(CheckListBox, TheSelectedItemsAreCheckedThroughSetCheck) {
    ListHost host;
    RecordingCheckList list;
    CreateList(list, host, kFixed | LBS_EXTENDEDSEL);
    for (LPCTSTR s : {L"a", L"b", L"c", L"d"}) list.AddString(s);
    list.SetSel(0);
    list.SetSel(1);
    list.SetSel(3);
    list.EnableItem(3, FALSE);
    list.SetSelectedItemsCheck(2);
    const std::vector<std::pair<int, int>> direct = {{0, 2}, {1, 2}};
    EXPECT_EQ(direct, list.setChecks);

    list.setChecks.clear();
    CRect rect;
    list.GetItemRect(1, rect);
    CPoint ptCheck = list.GetCheckBoxRect(rect).CenterPoint();
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(ptCheck));
    list.SendMessage(WM_LBUTTONUP, 0, ClientPoint(ptCheck));
    // The clicked item first, then every selected enabled item.
    const std::vector<std::pair<int, int>> clicked = {{1, 1}, {0, 1}, {1, 1}};
    EXPECT_EQ(clicked, list.setChecks);
    EXPECT_EQ(1, list.GetCheck(0));
    EXPECT_EQ(0, list.GetCheck(3));
}

// Space in an extended-selection check list gives the caret item the next state
// and every selected enabled item the same; in a single-selection list without
// a selection the caret item becomes the selection; an item whose check box is
// disabled ignores the space bar and a click on its box.
TEST(CheckListBox, SpaceByKindOfSelectionAndADisabledCheck) {
    {
        ListHost host;
        CQelPCheckListBox list;
        CreateList(list, host, kFixed | LBS_EXTENDEDSEL);
        for (LPCTSTR s : {L"a", L"b", L"c", L"d"}) list.AddString(s);
        list.SetSel(0);
        list.SetSel(2);
        list.SetCaretIndex(1);
        ASSERT_EQ(1, list.GetCaretIndex());
        list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
        EXPECT_EQ(1, list.GetCheck(0));
        EXPECT_EQ(1, list.GetCheck(1));
        EXPECT_EQ(1, list.GetCheck(2));
        EXPECT_EQ(0, list.GetCheck(3));
        EXPECT_EQ(2, list.GetSelCount()) << "the selection is left alone";
        EXPECT_EQ(1u, host.checkChanges.size());
    }
    {
        ListHost host;
        CQelPCheckListBox list;
        CreateList(list, host, kFixed);
        for (LPCTSTR s : {L"a", L"b", L"c"}) list.AddString(s);
        list.SetCaretIndex(2);
        ASSERT_EQ(2, list.GetCaretIndex());
        ASSERT_EQ(LB_ERR, list.GetCurSel());
        list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
        EXPECT_EQ(1, list.GetCheck(2));
        EXPECT_EQ(2, list.GetCurSel());

        list.EnableCheck(1, FALSE);
        list.SetCurSel(1);
        list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
        EXPECT_EQ(0, list.GetCheck(1));
        CRect rect;
        list.GetItemRect(1, rect);
        CPoint ptCheck = list.GetCheckBoxRect(rect).CenterPoint();
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(ptCheck));
        list.SendMessage(WM_LBUTTONUP, 0, ClientPoint(ptCheck));
        EXPECT_EQ(0, list.GetCheck(1));
        EXPECT_EQ(1u, host.checkChanges.size());
    }
}

// Home and Page Down move forward off a caption they land on, End and Page Up
// backward; with no selectable item that way the selection stays.
TEST(ListBox, HomeAndEndSkipCaptionsInTheirDirection) {
    ListHost host;
    CQelPListBox list;
    CreateList(list, host, kVariable);
    list.AddCaption(L"g0");
    list.AddString(L"a");
    list.AddString(L"b");
    list.AddCaption(L"g1");
    list.SetFocus();
    const struct {
        int from;
        UINT key;
        int to;
    } cases[] = {{2, VK_HOME, 1}, {1, VK_END, 2}, {2, VK_PRIOR, 2}, {1, VK_NEXT, 1}};
    for (const auto& c : cases) {
        list.SetCurSel(c.from);
        list.SendMessage(WM_KEYDOWN, c.key, 0);
        EXPECT_EQ(c.to, list.GetCurSel()) << "key " << c.key << " from " << c.from;
    }
}
