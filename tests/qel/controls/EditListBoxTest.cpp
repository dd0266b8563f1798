// The editable list box: standard caption buttons, new items named in place,
// moves, removal with its question, keys that start editing and the layout.
#include <windows.h>

#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPButton.h"
#include "CQelPEditListBox.h"
#include "CQelPListCtrl.h"
#include "HeldKeys.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

struct EditListHost : PopupHost {
    EditListHost() : PopupHost(20, 20, 300, 260) {}
};

// Records the hooks it is called with.
class RecordingEditList : public CQelPEditListBox {
public:
    std::vector<int> added, renamed, movedUp, movedDown, askedRemove;
    BOOL bAllowRemove = TRUE;
    void OnAfterAddItem(int i) override { added.push_back(i); }
    void OnAfterRenameItem(int i) override { renamed.push_back(i); }
    void OnAfterMoveItemUp(int i) override { movedUp.push_back(i); }
    void OnAfterMoveItemDown(int i) override { movedDown.push_back(i); }
    BOOL OnBeforeRemoveItem(int i) override {
        askedRemove.push_back(i);
        return bAllowRemove;
    }
};

class EditListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(box.Create(L"Tools", WS_CHILD | WS_VISIBLE, CRect(10, 10, 260, 220), &host, 300));
        ASSERT_TRUE(box.SetStandardButtons());
    }
    // A key pressed in the list (the list tells the box with LVN_KEYDOWN).
    void ListKey(UINT vk) { box.GetList()->SendMessage(WM_KEYDOWN, vk, 0); }
    // A key as the message loop delivers it to the list; Alt makes it a system key.
    void LoopKey(UINT vk, bool alt) {
        MSG msg = {box.GetListHwnd(), alt ? (UINT)WM_SYSKEYDOWN : (UINT)WM_KEYDOWN, vk, 0};
        if (!box.PreTranslateMessage(&msg)) ::SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    }
    HWND LabelEdit() { return (HWND)box.GetList()->SendMessage(LVM_GETEDITCONTROL); }
    std::vector<CString> Items() {
        std::vector<CString> items;
        for (int i = 0; i < box.GetCount(); i++) items.push_back(box.GetItemText(i));
        return items;
    }
    CString Tooltip(int iButton) {
        CToolTipCtrl* pTip = box.GetButton(iButton)->GetToolTipCtrl();
        if (pTip == NULL) return CString();
        TCHAR sz[128] = {};
        TOOLINFO ti = {};
        ti.cbSize = sizeof(ti);
        ti.lpszText = sz;
        if (!pTip->SendMessage(TTM_ENUMTOOLS, 0, (LPARAM)&ti)) return CString();
        return sz;
    }

    EditListHost host;
    RecordingEditList box;
};

}  // namespace

// The four standard buttons: control ids from 2, the list id 1, tooltips with
// their keys, right-aligned in the caption.
TEST_F(EditListTest, StandardButtons) {
    ASSERT_EQ(4, box.GetButtonCount());
    EXPECT_EQ(1, ::GetDlgCtrlID(box.GetListHwnd()));
    for (int i = 0; i < 4; i++) EXPECT_EQ(i + 2, box.GetButton(i)->GetDlgCtrlID());
    CString strNew = Tooltip(0);
    EXPECT_EQ(0, strNew.Find(L"新建 (")) << CStringA(strNew).GetString();
    EXPECT_EQ(strNew.GetLength() - 1, strNew.ReverseFind(L')'));
    EXPECT_GT(strNew.GetLength(), 5);
    EXPECT_EQ(0, Tooltip(1).Find(L"删除 ("));
    EXPECT_EQ(0, Tooltip(2).Find(L"上移项 ("));
    EXPECT_EQ(0, Tooltip(3).Find(L"下移项 ("));
    // The buttons keep their names as window texts and draw only their images.
    const wchar_t* names[] = {L"New", L"Delete", L"Up", L"Down"};
    for (int i = 0; i < 4; i++) {
        CQelPButton* pButton = DYNAMIC_DOWNCAST(CQelPButton, box.GetButton(i));
        ASSERT_NE(nullptr, pButton);
        CString strText;
        pButton->GetWindowText(strText);
        EXPECT_EQ(CString(names[i]), strText);
        EXPECT_FALSE(pButton->m_bShowText) << i;
    }

    CRect rectClient, rectLast, rectFirst;
    box.GetClientRect(rectClient);
    box.GetButton(3)->GetWindowRect(rectLast);
    box.GetButton(0)->GetWindowRect(rectFirst);
    box.ScreenToClient(rectLast);
    box.ScreenToClient(rectFirst);
    EXPECT_EQ(rectClient.right - 1, rectLast.right);
    EXPECT_EQ(rectLast.left - 3 * rectLast.Width(), rectFirst.left);
    CRect rectList;
    ::GetWindowRect(box.GetListHwnd(), rectList);
    box.ScreenToClient(rectList);
    EXPECT_EQ(box.GetCaptionRect().bottom, rectList.top);
}

// Insert creates an empty item and opens its edit, with every caption button
// disabled; Enter on the empty edit removes the item again without
// OnAfterAddItem. Named, it stays and OnAfterAddItem gets its index.
TEST_F(EditListTest, InsertNamesANewItem) {
    box.SetFocus();
    ListKey(VK_INSERT);
    ASSERT_EQ(1, box.GetCount());
    HWND hEdit = LabelEdit();
    ASSERT_NE(nullptr, hEdit);
    for (int i = 0; i < 4; i++) EXPECT_FALSE(box.GetButton(i)->IsWindowEnabled());
    ::SendMessage(hEdit, WM_KEYDOWN, VK_RETURN, 0);
    FlushEvents();
    EXPECT_EQ(0, box.GetCount());
    EXPECT_TRUE(box.added.empty());
    EXPECT_TRUE(box.GetButton(0)->IsWindowEnabled());

    ListKey(VK_INSERT);
    hEdit = LabelEdit();
    ASSERT_NE(nullptr, hEdit);
    ::SetWindowText(hEdit, L"notepad");
    ::SendMessage(hEdit, WM_KEYDOWN, VK_RETURN, 0);
    FlushEvents();
    ASSERT_EQ(1, box.GetCount());
    EXPECT_EQ(CString(L"notepad"), box.GetItemText(0));
    ASSERT_EQ(1u, box.added.size());
    EXPECT_EQ(0, box.added[0]);
}

// Alt+Up on the first item and Alt+Down on the last do nothing; otherwise the
// item moves with its data, stays selected and the hook gets its new index.
TEST_F(EditListTest, AltArrowsMoveTheSelectedItem) {
    box.AddItem(L"a", 1);
    box.AddItem(L"b", 2);
    box.AddItem(L"c", 3);
    box.SelectItem(0);
    {
        HeldKeys alt({VK_MENU});
        LoopKey(VK_UP, true);
        EXPECT_EQ((std::vector<CString>{L"a", L"b", L"c"}), Items());
        LoopKey(VK_DOWN, true);
    }
    EXPECT_EQ((std::vector<CString>{L"b", L"a", L"c"}), Items());
    EXPECT_EQ(1, box.GetSelItem());
    EXPECT_EQ((DWORD_PTR)1, box.GetItemData(1));
    EXPECT_EQ(std::vector<int>{1}, box.movedDown);
    box.SelectItem(2);
    {
        HeldKeys alt({VK_MENU});
        LoopKey(VK_DOWN, true);
        LoopKey(VK_UP, true);
    }
    EXPECT_EQ((std::vector<CString>{L"b", L"c", L"a"}), Items());
    EXPECT_EQ(std::vector<int>{1}, box.movedUp);
    EXPECT_EQ(1u, box.movedDown.size());
}

// An item moved up or down keeps its whole text, however long (a fixed
// buffer would cut it for good when the item is inserted again).
TEST_F(EditListTest, AMovedItemKeepsItsWholeText) {
    CString strLong;
    for (int i = 0; i < 300; i++) strLong.AppendFormat(L"%09d;", i);
    ASSERT_EQ(3000, strLong.GetLength());
    box.AddItem(L"a");
    box.AddItem(strLong);
    box.SelectItem(1);
    {
        HeldKeys alt({VK_MENU});
        LoopKey(VK_UP, true);
    }
    ASSERT_EQ(0, box.GetSelItem());
    EXPECT_EQ(strLong, box.GetList()->GetItemText(0, 0));
    EXPECT_EQ(strLong, box.GetItemText(0));
    {
        HeldKeys alt({VK_MENU});
        LoopKey(VK_DOWN, true);
    }
    EXPECT_EQ(strLong, box.GetList()->GetItemText(1, 0));
    EXPECT_EQ(CString(L"a"), box.GetList()->GetItemText(0, 0));
}

// Delete asks OnBeforeRemoveItem first; refused, the item stays; allowed, it
// goes and the next item is selected.
TEST_F(EditListTest, DeleteAsksFirst) {
    box.AddItem(L"a");
    box.AddItem(L"b");
    box.SelectItem(0);
    box.bAllowRemove = FALSE;
    ListKey(VK_DELETE);
    EXPECT_EQ(2, box.GetCount());
    EXPECT_EQ(std::vector<int>{0}, box.askedRemove);
    box.bAllowRemove = TRUE;
    ListKey(VK_DELETE);
    EXPECT_EQ((std::vector<CString>{L"b"}), Items());
    EXPECT_EQ(0, box.GetSelItem());
}

// F2 and the space bar edit the selected item; with Ctrl they do not. A
// rename calls OnAfterRenameItem; an empty name leaves the text.
TEST_F(EditListTest, KeysStartEditing) {
    box.AddItem(L"a");
    box.SelectItem(0);
    {
        HeldKeys ctrl({VK_CONTROL});
        ListKey(VK_F2);
    }
    EXPECT_EQ(nullptr, LabelEdit());
    ListKey(VK_F2);
    HWND hEdit = LabelEdit();
    ASSERT_NE(nullptr, hEdit);
    ::SetWindowText(hEdit, L"");
    ::SendMessage(hEdit, WM_KEYDOWN, VK_RETURN, 0);
    FlushEvents();
    EXPECT_EQ(CString(L"a"), box.GetItemText(0));
    EXPECT_TRUE(box.renamed.empty());
    ListKey(VK_SPACE);
    hEdit = LabelEdit();
    ASSERT_NE(nullptr, hEdit);
    ::SetWindowText(hEdit, L"z");
    ::SendMessage(hEdit, WM_KEYDOWN, VK_RETURN, 0);
    FlushEvents();
    EXPECT_EQ(CString(L"z"), box.GetItemText(0));
    EXPECT_EQ(std::vector<int>{0}, box.renamed);
}

// A click on the label of the item already selected starts its editing; a
// press and a release farther apart than the drag distance do not.
TEST_F(EditListTest, AClickOnTheSelectedLabelEditsItButADragDoesNot) {
    box.AddItem(L"first");
    box.AddItem(L"second");
    box.SelectItem(0);
    box.GetList()->SetFocus();
    CRect label(LVIR_LABEL, 0, 0, 0);
    box.GetList()->SendMessage(LVM_GETITEMRECT, 0, (LPARAM)&label);
    const CPoint ptDown = label.CenterPoint();
    for (bool drag : {true, false}) {
        SCOPED_TRACE(drag);
        box.GetList()->SetFocus();
        MSG down = {box.GetListHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptDown.x, ptDown.y)};
        EXPECT_TRUE(box.PreTranslateMessage(&down)) << "the press waits for the release";
        EXPECT_EQ(box.GetSafeHwnd(), ::GetCapture());
        CPoint ptUp = ptDown;
        if (drag) ptUp.x += ::GetSystemMetrics(SM_CXDRAG) + 3;
        box.GetList()->MapWindowPoints(&box, &ptUp, 1);
        MSG up = {box.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(ptUp.x, ptUp.y)};
        EXPECT_TRUE(box.PreTranslateMessage(&up));
        EXPECT_NE(box.GetSafeHwnd(), ::GetCapture());
        HWND hEdit = LabelEdit();
        if (drag) {
            EXPECT_EQ(nullptr, hEdit);
        } else {
            ASSERT_NE(nullptr, hEdit);
            for (int i = 0; i < box.GetButtonCount(); i++) EXPECT_FALSE(box.GetButton(i)->IsWindowEnabled()) << i;
            ::SendMessage(hEdit, WM_KEYDOWN, VK_ESCAPE, 0);
            FlushEvents();
        }
    }
    EXPECT_EQ(CString(L"first"), box.GetItemText(0));
}

// A double click with nothing selected creates an item only when the New
// button exists.
TEST(EditListBox, DoubleClickCreatesOnlyWithNewButton) {
    EditListHost host;
    RecordingEditList box;
    ASSERT_TRUE(box.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &host, 300));
    box.SetStandardButtons(QelEditListButton_Delete);
    NMITEMACTIVATE nm = {};
    nm.hdr.hwndFrom = box.GetListHwnd();
    nm.hdr.idFrom = 1;
    nm.hdr.code = NM_DBLCLK;
    nm.iItem = -1;
    box.SendMessage(WM_NOTIFY, 1, (LPARAM)&nm);
    EXPECT_EQ(0, box.GetCount());
    box.SetStandardButtons(QelEditListButton_New);
    box.SendMessage(WM_NOTIFY, 1, (LPARAM)&nm);
    EXPECT_EQ(1, box.GetCount());
    EXPECT_NE(nullptr, (HWND)::SendMessage(box.GetListHwnd(), LVM_GETEDITCONTROL, 0, 0));
}

// The box hands its drawing mode to its list the way a dialog does: the list's
// background colour follows the look's list brush, and goes back to the
// window colour with the mode off.
TEST(EditListBox, TheListTakesTheBoxsDrawingModeWithItsBackground) {
    RecordingLookScope look;
    HBRUSH brush = ::CreateSolidBrush(RGB(1, 2, 3));
    look.Set<HBRUSH>(QelVMSlot_GetListControlBrush, brush);
    EditListHost host;
    CQelPEditListBox box;
    ASSERT_TRUE(box.Create(L"Tools", WS_CHILD | WS_VISIBLE, CRect(10, 10, 260, 220), &host, 300));
    box.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE, 0);
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)::SendMessageW(box.GetListHwnd(), LVM_GETBKCOLOR, 0, 0));
    box.SendMessage(QelM_ONSETCONTROLVMMODE, FALSE, 0);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), (COLORREF)::SendMessageW(box.GetListHwnd(), LVM_GETBKCOLOR, 0, 0));
    box.DestroyWindow();
    ::DeleteObject(brush);
}

// The high-colour images need the display record's high-colour effects as
// well as 16 bits per pixel: without the effects the classic set is taken.
TEST(EditListBox, WithoutHighColourEffectsTheClassicImagesServe) {
    const BOOL bSaved = g_QelGlobalData.bHighColorEffects;
    int bpp[2] = {0, 0};
    for (int effects = 0; effects < 2; effects++) {
        g_QelGlobalData.bHighColorEffects = effects;
        EditListHost host;
        CQelPEditListBox box;
        ASSERT_TRUE(box.Create(L"Tools", WS_CHILD | WS_VISIBLE, CRect(10, 10, 260, 220), &host, 300));
        ASSERT_TRUE(box.SetStandardButtons());
        CQelPButton* pButton = DYNAMIC_DOWNCAST(CQelPButton, box.GetButton(0));
        ASSERT_NE(nullptr, pButton);
        bpp[effects] = pButton->GetStrip(CQelPButton::ImgNormal).GetBitsPerPixel();
    }
    g_QelGlobalData.bHighColorEffects = bSaved;
    ASSERT_GE(g_QelGlobalData.nBitsPerPixel, 16);
    EXPECT_EQ(24, bpp[1]) << "the high-colour set";
    EXPECT_NE(24, bpp[0]) << "the classic set";
}
