// The library list control and header: binding to a dialog's list, the
// colours through the look, sort marks on column clicks (rows kept without an
// own comparison), custom-draw answers and cell fonts, and the header's
// drawing through the look.
#include <afxcmn.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPHeaderCtrl.h"
#include "CQelPListCtrl.h"
#include "DibCanvas.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

class ProbeList : public CQelPListCtrl {
public:
    int headerInits = 0;
    HFONT cellFont = NULL;
    BOOL InitHeader() override {
        headerInits++;
        return CQelPListCtrl::InitHeader();
    }
    HFONT OnGetCellFont(int, int, DWORD_PTR) override { return cellFont; }
};

struct ListFixture {
    PopupHost host;
    ProbeList list;
    HWND hwnd = NULL;
    explicit ListFixture(DWORD style = LVS_REPORT) {
        hwnd = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 300, 200,
                                 host.GetSafeHwnd(), (HMENU)500, NULL, NULL);
        // As DDX_Control binds a member.
        list.SubclassWindow(hwnd);
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
        list.InsertColumn(0, L"名称", LVCFMT_LEFT, 100);
        list.InsertColumn(1, L"地址", LVCFMT_LEFT, 100);
        const wchar_t* rows[] = {L"b", L"a", L"c"};
        for (int i = 0; i < 3; i++) {
            list.InsertItem(i, rows[i]);
            list.SetItemData(i, 10 + i);
        }
    }
    void ClickColumn(int column) {
        NMLISTVIEW nm = {};
        nm.hdr.hwndFrom = hwnd;
        nm.hdr.idFrom = 500;
        nm.hdr.code = LVN_COLUMNCLICK;
        nm.iItem = -1;
        nm.iSubItem = column;
        host.SendMessage(WM_NOTIFY, 500, (LPARAM)&nm);
    }
    LRESULT CustomDraw(DWORD stage, HDC hdc = NULL, int subItem = 0) {
        NMLVCUSTOMDRAW cd = {};
        cd.nmcd.hdr.hwndFrom = hwnd;
        cd.nmcd.hdr.idFrom = 500;
        cd.nmcd.hdr.code = NM_CUSTOMDRAW;
        cd.nmcd.dwDrawStage = stage;
        cd.nmcd.hdc = hdc;
        cd.iSubItem = subItem;
        return host.SendMessage(WM_NOTIFY, 500, (LPARAM)&cd);
    }
};

TEST(ListCtrl, BindingSubclassesTheHeaderAndInitialisesOnce) {
    RecordingLookScope look;
    ListFixture f;
    EXPECT_EQ(1, f.list.headerInits);
    EXPECT_EQ(::SendMessageW(f.hwnd, LVM_GETHEADER, 0, 0), (LRESULT)f.list.m_wndHeader.GetSafeHwnd());
    EXPECT_TRUE(f.list.m_wndHeader.GetSafeHwnd() != NULL);
    ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    EXPECT_TRUE(f.list.m_bVisualManagerStyle);
    EXPECT_TRUE(f.list.m_wndHeader.m_bVisualManagerStyle);
}

TEST(ListCtrl, ACreatedListInitialisesOnceFromCreate) {
    PopupHost host;
    ProbeList list;
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 100, 100), &host, 501));
    EXPECT_EQ(1, list.headerInits);
    // Wine makes the header of a hidden report list with its first column.
    list.InsertColumn(0, L"列", LVCFMT_LEFT, 50);
    EXPECT_TRUE(list.m_wndHeader.GetSafeHwnd() != NULL);
    EXPECT_EQ(::SendMessageW(list.GetSafeHwnd(), LVM_GETHEADER, 0, 0), (LRESULT)list.m_wndHeader.GetSafeHwnd());
}

TEST(ListCtrl, BackgroundComesFromTheLooksBrushAndGoesBackToTheWindowColour) {
    RecordingLookScope look;
    HBRUSH brush = ::CreateSolidBrush(RGB(1, 2, 3));
    look.Set<HBRUSH>(QelVMSlot_GetListControlBrush, brush);
    ListFixture f;
    ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)::SendMessageW(f.hwnd, LVM_GETBKCOLOR, 0, 0));
    ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, FALSE, 0);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), (COLORREF)::SendMessageW(f.hwnd, LVM_GETBKCOLOR, 0, 0));
    ::DeleteObject(brush);
}

TEST(ListCtrl, ColumnClicksMarkTheColumnAndKeepTheRows) {
    RecordingLookScope look;
    ListFixture f;
    const struct {
        int column;
        int mark0, mark1;
    } clicks[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 1}, {1, 0, -1}, {0, 1, 0}};
    for (const auto& c : clicks) {
        f.ClickColumn(c.column);
        EXPECT_EQ(c.mark0, f.list.m_wndHeader.GetColumnState(0));
        EXPECT_EQ(c.mark1, f.list.m_wndHeader.GetColumnState(1));
        EXPECT_EQ(c.column, f.list.GetSortColumn());
        EXPECT_EQ(c.mark0 + c.mark1 > 0, f.list.IsSortAscending());
        EXPECT_EQ(L"b", f.list.GetItemText(0, 0));
        EXPECT_EQ(L"a", f.list.GetItemText(1, 0));
        EXPECT_EQ(L"c", f.list.GetItemText(2, 0));
        EXPECT_EQ(10u, f.list.GetItemData(0));
    }
}

TEST(ListCtrl, MultipleSortKeepsOtherMarksOnlyWhenAsked) {
    CQelPHeaderCtrl header;
    header.SetSortColumn(0, TRUE, TRUE);
    header.SetSortColumn(1, FALSE, TRUE);
    EXPECT_EQ(0, header.GetColumnState(0)) << "add without MultipleSort";
    header.EnableMultipleSort();
    header.SetSortColumn(0, TRUE, TRUE);
    EXPECT_EQ(-1, header.GetColumnState(1));
    EXPECT_EQ(1, header.GetColumnState(0));
    header.SetSortColumn(-1);
    EXPECT_EQ(0, header.GetColumnState(0));
    EXPECT_EQ(0, header.GetColumnState(1));
}

TEST(ListCtrl, CustomDrawAnswersAndTheCellFontIsRestored) {
    RecordingLookScope look;
    ListFixture f;
    DibCanvas canvas(10, 10);
    HFONT before = (HFONT)::GetCurrentObject(canvas.dc(), OBJ_FONT);
    EXPECT_EQ(0x20, f.CustomDraw(CDDS_PREPAINT, canvas.dc()));
    EXPECT_EQ(0x20, f.CustomDraw(CDDS_ITEMPREPAINT, canvas.dc()));
    EXPECT_EQ(0, f.CustomDraw(CDDS_ITEMPREPAINT | CDDS_SUBITEM, canvas.dc(), 1)) << "no own font";
    HFONT cell = ::CreateFontW(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial");
    f.list.cellFont = cell;
    EXPECT_EQ(0x12, f.CustomDraw(CDDS_ITEMPREPAINT | CDDS_SUBITEM, canvas.dc(), 1));
    EXPECT_EQ(cell, (HFONT)::GetCurrentObject(canvas.dc(), OBJ_FONT));
    EXPECT_EQ(0, f.CustomDraw(CDDS_ITEMPOSTPAINT | CDDS_SUBITEM, canvas.dc(), 1));
    EXPECT_EQ(before, (HFONT)::GetCurrentObject(canvas.dc(), OBJ_FONT));
    EXPECT_EQ(NULL, f.list.m_hOldFont);
    ::DeleteObject(cell);
}

TEST(ListCtrl, IconViewGetsCellColoursPerItem) {
    RecordingLookScope look;
    ListFixture f(LVS_ICON);
    look.ClearLog();
    EXPECT_EQ(0, f.CustomDraw(CDDS_ITEMPREPAINT));
    EXPECT_EQ(0, look.Count(QelVMSlot_GetListControlTextColor)) << "mode off: the list's own colour";
    ::SendMessageW(f.hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    look.ClearLog();
    EXPECT_EQ(0, f.CustomDraw(CDDS_ITEMPREPAINT));
    EXPECT_EQ(1, look.Count(QelVMSlot_GetListControlTextColor));
}

class ArrowHeader : public CQelPHeaderCtrl {
public:
    std::vector<CRect> arrows;
    void OnDrawSortArrow(CDC* pDC, CRect rect) override {
        arrows.push_back(rect);
        CQelPHeaderCtrl::OnDrawSortArrow(pDC, rect);
    }
};

TEST(HeaderCtrl, OneBorderPerItemPlusTheRest) {
    RecordingLookScope look;
    ListFixture f;
    for (int items : {2, 0}) {
        while (f.list.m_wndHeader.GetItemCount() > items) f.list.DeleteColumn(0);
        DibCanvas canvas(300, 24);
        look.ClearLog();
        f.list.m_wndHeader.DoPaint(&canvas.cdc());
        EXPECT_EQ(items + 1, look.Count(QelVMSlot_OnDrawHeaderCtrlBorder)) << items << " items";
        EXPECT_EQ(1, look.Count(QelVMSlot_OnFillHeaderCtrlBackground));
    }
}

TEST(HeaderCtrl, SortArrowRectangles) {
    RecordingLookScope look;
    PopupHost host;
    ArrowHeader header;
    ASSERT_TRUE(header.Create(WS_CHILD | HDS_HORZ, CRect(0, 0, 200, 24), &host, 600));
    HDITEMW item = {};
    item.mask = HDI_TEXT | HDI_FORMAT | HDI_WIDTH;
    item.cxy = 100;
    item.fmt = HDF_STRING;
    item.pszText = const_cast<LPWSTR>(L"列");
    header.InsertItem(0, &item);
    DibCanvas canvas(200, 24);
    header.OnDrawItem(&canvas.cdc(), 0, CRect(0, 0, 100, 24), FALSE, FALSE);
    EXPECT_TRUE(header.arrows.empty()) << "no mark, no arrow";
    header.SetSortColumn(0, TRUE);
    header.OnDrawItem(&canvas.cdc(), 0, CRect(0, 0, 100, 24), FALSE, FALSE);
    header.OnDrawItem(&canvas.cdc(), 0, CRect(0, 0, 100, 24), TRUE, FALSE);
    ASSERT_EQ(2u, header.arrows.size());
    EXPECT_EQ(CRect(81, 6, 95, 18), header.arrows[0]);
    EXPECT_EQ(CRect(81, 7, 96, 18), header.arrows[1]);
    EXPECT_TRUE(header.m_bAscending);
    header.SetSortColumn(0, FALSE);
    header.OnDrawItem(&canvas.cdc(), 0, CRect(0, 0, 100, 24), FALSE, FALSE);
    EXPECT_FALSE(header.m_bAscending);
}

TEST(HeaderCtrl, LabelFormatsByAlignment) {
    EXPECT_EQ(0x8824u, CQelPHeaderCtrl::TextFormatOf(HDF_LEFT | HDF_STRING));
    EXPECT_EQ(0x8825u, CQelPHeaderCtrl::TextFormatOf(HDF_CENTER | HDF_STRING));
    EXPECT_EQ(0x8826u, CQelPHeaderCtrl::TextFormatOf(HDF_RIGHT | HDF_STRING));
}

TEST(HeaderCtrl, TheItemUnderTheMouseIsHotUntilTheMouseLeavesOrTheModeIsCancelled) {
    RecordingLookScope look;
    ListFixture f;
    CQelPHeaderCtrl& header = f.list.m_wndHeader;
    CRect rectItem;
    ASSERT_TRUE(header.GetItemRect(1, rectItem));
    const CPoint onSecond = rectItem.CenterPoint();
    header.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onSecond.x, onSecond.y));
    EXPECT_EQ(1, header.m_nHighlightedItem);
    header.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rectItem.right + 40, onSecond.y));
    EXPECT_EQ(-1, header.m_nHighlightedItem) << "beyond the last item";
    header.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(onSecond.x, onSecond.y));
    EXPECT_EQ(-1, header.m_nHighlightedItem) << "a drag leaves the hot item alone";
    header.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onSecond.x, onSecond.y));
    header.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(-1, header.m_nHighlightedItem);
    header.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onSecond.x, onSecond.y));
    ASSERT_EQ(1, header.m_nHighlightedItem);
    header.SendMessage(WM_CANCELMODE, 0, 0);
    EXPECT_EQ(-1, header.m_nHighlightedItem);
}

TEST(ListCtrl, TheSortedColumnIsErasedInTheMarkedColourWhenAsked) {
    ListFixture f;
    const COLORREF back = RGB(250, 250, 250);
    f.list.SetBkColor(back);
    f.list.UpdateMarkedColor();
    f.ClickColumn(1);
    CRect col1;
    ASSERT_TRUE(f.list.m_wndHeader.GetItemRect(1, col1));
    CRect client;
    f.list.GetClientRect(&client);
    DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
    f.list.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc(), 0);
    EXPECT_NE(f.list.GetMarkedColor(), canvas.Pixel(col1.CenterPoint().x, client.bottom - 2)) << "off by default";
    f.list.m_bMarkSortedColumn = TRUE;
    f.list.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc(), 0);
    const COLORREF marked = RGB(243, 243, 243);  // 250 x 0.97, rounded
    EXPECT_EQ(marked, f.list.GetMarkedColor());
    EXPECT_EQ(marked, canvas.Pixel(col1.CenterPoint().x, client.bottom - 2)) << "the band runs the full height";
    EXPECT_EQ(marked, canvas.Pixel(col1.left, 1));
    EXPECT_NE(marked, canvas.Pixel(col1.left - 5, client.bottom - 2)) << "other columns keep the background";
}

}  // namespace
