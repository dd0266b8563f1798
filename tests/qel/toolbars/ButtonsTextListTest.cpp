// The commands list of the customization sheet: its rows are as high as a
// menu image with its margins or a line of text, each row is drawn by its
// catalogue button under the name the list gives it, and a press on the
// selected row drags a copy of that button out (a press elsewhere does not).
#include <afxole.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CButtonsTextList.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

// A catalogue button that records the text and selection it is drawn with.
class CommandListRowButton : public CQelPToolbarButton {
public:
    CommandListRowButton(UINT uiID, LPCTSTR lpszText) : CQelPToolbarButton(uiID, -1, lpszText, FALSE, FALSE) {}
    std::vector<std::pair<CString, BOOL>> drawn;
    BOOL bWrittenFromCollection = FALSE;
    int DrawInCommandList(CDC*, const CRect&, BOOL bSelected) override {
        drawn.push_back({m_strText, bSelected});
        return 0;
    }
    BOOL WriteToDataSource(COleDataSource* pDataSource) override {
        bWrittenFromCollection = m_bDragFromCollection;
        return CQelPToolbarButton::WriteToDataSource(pDataSource);
    }
};

// The list with its drag recorded instead of run.
class RecordingTextList : public CButtonsTextList {
public:
    std::vector<CRect> drags;
    using CButtonsTextList::DrawItem;
    using CButtonsTextList::MeasureItem;

protected:
    DROPEFFECT RunDrag(COleDataSource&, const CRect& rectItem) override {
        drags.push_back(rectItem);
        return DROPEFFECT_NONE;
    }
};

// A shown owner-drawn list box of two commands, subclassed by the list.
struct CommandList {
    ToolbarTestState state;
    PopupHost host;
    RecordingTextList list;
    CommandListRowButton open{0x9D01, L"Open"};
    CommandListRowButton save{0x9D02, L"Save"};
    CommandList() {
        HWND hwnd = ::CreateWindowExW(0, L"LISTBOX", L"",
                                      WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY, 10, 10,
                                      200, 150, host.GetSafeHwnd(), (HMENU)1001, NULL, NULL);
        EXPECT_TRUE(list.SubclassWindow(hwnd));
        const int i0 = list.AddString(L"打开");
        list.SetItemData(i0, (DWORD_PTR)&open);
        const int i1 = list.AddString(L"保存");
        list.SetItemData(i1, (DWORD_PTR)&save);
    }
    ~CommandList() { list.DestroyWindow(); }
};

}  // namespace

TEST(ButtonsTextList, ARowIsAsHighAsAMenuImageWithMarginsOrALineOfText) {
    CommandList c;
    CSize sizeImage;
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int nExpected = std::max((int)sizeImage.cy + 6, g_QelGlobalData.nTextHeightHorz);
    EXPECT_EQ(nExpected, c.list.GetRowHeight());
    EXPECT_EQ(nExpected, c.list.GetItemHeight(0));
    MEASUREITEMSTRUCT mis = {};
    mis.itemHeight = 3;
    c.list.MeasureItem(&mis);
    EXPECT_EQ((UINT)nExpected, mis.itemHeight) << "a lower row grows";
    mis.itemHeight = nExpected + 10;
    c.list.MeasureItem(&mis);
    EXPECT_EQ((UINT)nExpected + 10, mis.itemHeight) << "a higher row stays";
}

TEST(ButtonsTextList, ARowIsDrawnByItsButtonUnderTheListsName) {
    RecordingLookScope look;
    CommandList c;
    DibCanvas canvas(200, 40);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_LISTBOX;
    dis.itemID = 1;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = ODS_SELECTED | ODS_FOCUS;
    dis.hwndItem = c.list.GetSafeHwnd();
    dis.hDC = canvas.dc();
    dis.rcItem = CRect(0, 0, 200, 20);
    dis.itemData = (ULONG_PTR)&c.save;
    c.list.DrawItem(&dis);
    ASSERT_EQ(1u, c.save.drawn.size());
    EXPECT_EQ(CString(L"保存"), c.save.drawn[0].first);
    EXPECT_TRUE(c.save.drawn[0].second) << "selected with the focus";
    EXPECT_EQ(CString(L"Save"), c.save.m_strText) << "the button keeps its own text";
    // Selected without the focus is drawn as not selected.
    dis.itemState = ODS_SELECTED;
    c.list.DrawItem(&dis);
    ASSERT_EQ(2u, c.save.drawn.size());
    EXPECT_FALSE(c.save.drawn[1].second);
}

TEST(ButtonsTextList, APressOnTheSelectedRowDragsACopyOfItsButton) {
    CommandList c;
    c.list.SetCurSel(1);
    CRect rectRow;
    ASSERT_NE(LB_ERR, c.list.GetItemRect(1, rectRow));
    const CPoint pt = rectRow.CenterPoint();
    c.list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ASSERT_EQ(1u, c.list.drags.size());
    EXPECT_EQ(rectRow, c.list.drags[0]);
    EXPECT_TRUE(c.save.bWrittenFromCollection) << "written as a button of the collection";
    EXPECT_FALSE(c.save.m_bDragFromCollection) << "the mark is taken off again";

    // Below the rows nothing is dragged.
    CRect rectClient;
    c.list.GetClientRect(&rectClient);
    c.list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, rectClient.bottom - 3));
    EXPECT_EQ(1u, c.list.drags.size());
}
