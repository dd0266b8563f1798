// The column chooser and the header drag windows: the chooser's first place,
// style, system menu and size for its rows; closing only hides it and tells
// the owner; it keeps inside the work area; a header item dragged into it
// hides its column and an entry dragged back shows it; Escape in its list
// ends a drag; the drag window's size by where the drag started; the drop
// marker's size, arrows and red fill.
#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPGridColumnChooser.h"
#include "CQelPGridColumnListBox.h"
#include "CQelPGridRow.h"
#include "CQelPHeaderItemDragWnd.h"
#include "CQelPHeaderItemDropWnd.h"
#include "DibCanvas.h"
#include "GridHeaderFixture.h"
#include "GridTestOwner.h"
#include "HeldKeys.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

// A look with a grayed-text colour of its own.
class GrayedTextLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(GrayedTextLook)
public:
    COLORREF GetGrayedTextColor() override { return RGB(200, 0, 100); }
};
IMPLEMENT_DYNCREATE(GrayedTextLook, RecordingVisualManager)

namespace {

// The height of a chooser row: the grid font's text height plus 6.
int ChooserRowHeight() {
    CClientDC dc(NULL);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC tm = {};
    ::GetTextMetrics(dc.GetSafeHdc(), &tm);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    return tm.tmHeight + 6;
}

int TextWidth(const CString& str) {
    CClientDC dc(NULL);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE size = {};
    ::GetTextExtentPoint32(dc.GetSafeHdc(), str, str.GetLength(), &size);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    return size.cx;
}

CRect WindowRectOf(CWnd* pWnd) {
    CRect rect;
    pWnd->GetWindowRect(rect);
    return rect;
}

class GridColumnChooser : public GridHeaderFixture {
protected:
    // A client point of the grid that lies at a screen point.
    CPoint ClientAt(CPoint ptScreen) {
        grid.ScreenToClient(&ptScreen);
        return ptScreen;
    }
    CPoint ChooserCenterInGrid() { return ClientAt(WindowRectOf(grid.GetColumnChooser()).CenterPoint()); }
    // The columns the chooser lists, in list order.
    std::vector<int> Listed() {
        std::vector<int> columns;
        CQelPGridColumnListBox& list = grid.GetColumnChooser()->GetListBox();
        for (int i = 0; i < list.GetCount(); i++) columns.push_back((int)list.GetItemData(i));
        return columns;
    }
};

TEST_F(GridColumnChooser, TheFirstChooserOpensAtTheGridsTopRightWithItsStyleAndMenu) {
    const CRect rectGrid = WindowRectOf(&grid);
    grid.ShowColumnChooser(TRUE);
    CQelPGridColumnChooser* pChooser = grid.GetColumnChooser();
    ASSERT_NE(nullptr, pChooser);
    ASSERT_NE(nullptr, pChooser->GetSafeHwnd());
    EXPECT_TRUE(grid.IsColumnChooserVisible());
    EXPECT_TRUE(pChooser->IsWindowVisible());
    const CRect rect = WindowRectOf(pChooser);
    EXPECT_EQ(rectGrid.right - 100, rect.left);
    EXPECT_EQ(rectGrid.top + 50, rect.top);
    EXPECT_EQ(0x80C81900u, pChooser->GetStyle() & ~(WS_VISIBLE | WS_CLIPSIBLINGS));
    CString strTitle;
    pChooser->GetWindowText(strTitle);
    EXPECT_EQ(CString(_T("列选择器")), strTitle);

    CMenu* pMenu = pChooser->GetSystemMenu(FALSE);
    ASSERT_NE(nullptr, pMenu);
    for (UINT nCmd : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
        EXPECT_EQ((UINT)-1, pMenu->GetMenuState(nCmd, MF_BYCOMMAND)) << nCmd;
    const int nLast = pMenu->GetMenuItemCount() - 1;
    EXPECT_EQ((UINT)SC_CLOSE, pMenu->GetMenuItemID(nLast));
    CString strClose;
    pMenu->GetMenuString(nLast, strClose, MF_BYPOSITION);
    EXPECT_EQ(CString(_T("隐藏(&H)")), strClose);
    EXPECT_EQ(rect, grid.GetColumnChooserRect());
}

TEST_F(GridColumnChooser, TheListIsSizedForFiveUpToTenRowsWhateverIsHidden) {
    const struct {
        int columns;
        int rows;
    } cases[] = {{0, 5}, {3, 5}, {5, 5}, {6, 6}, {8, 8}, {10, 10}, {11, 10}, {25, 10}};
    for (const auto& c : cases) EXPECT_EQ(c.rows, CQelPGridColumnListBox::VisibleRowsFor(c.columns)) << c.columns;

    // Eight columns, one of them hidden: eight rows; the frame is the list
    // plus 20 each way, as wide as the widest of title + 20 and the names.
    grid.AddColumns(5, 100);
    grid.GetColumnsInfo().SetColumnVisible(4, FALSE);
    grid.ShowColumnChooser(TRUE);
    const CRect rect = WindowRectOf(grid.GetColumnChooser());
    EXPECT_EQ(ChooserRowHeight() * 8 + 20, rect.Height());
    const int nWidth = std::max(TextWidth(_T("列选择器")) + 20, TextWidth(_T("C7")));
    EXPECT_EQ(::GetSystemMetrics(SM_CXHSCROLL) + nWidth + 20, rect.Width());
    EXPECT_EQ(std::vector<int>{4}, Listed());
    EXPECT_FALSE(grid.GetColumnChooser()->IsEmpty());
    EXPECT_TRUE(grid.GetColumnChooser()->GetListBox().IsWindowVisible());
}

TEST_F(GridColumnChooser, ClosingHidesItTellsTheOwnerAndShowingAgainReusesIt) {
    grid.ShowColumnChooser(TRUE);
    CQelPGridColumnChooser* pChooser = grid.GetColumnChooser();
    const HWND hWnd = pChooser->GetSafeHwnd();
    // Nothing hidden: the list is hidden and the frame shows its text.
    EXPECT_TRUE(pChooser->IsEmpty());
    EXPECT_FALSE(pChooser->GetListBox().IsWindowVisible());

    pChooser->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindowVisible(hWnd));
    EXPECT_TRUE(::IsWindow(hWnd));
    EXPECT_FALSE(grid.IsColumnChooserVisible());
    const auto hides = owner.NoticesOf(QelM_GRID_ON_HIDE_COLUMNCHOOSER);
    ASSERT_EQ(1u, hides.size());
    EXPECT_EQ(0u, hides[0].wParam);
    EXPECT_EQ(0, hides[0].lParam);

    grid.ShowColumnChooser(TRUE);
    EXPECT_EQ(pChooser, grid.GetColumnChooser());
    EXPECT_EQ(hWnd, grid.GetColumnChooser()->GetSafeHwnd());
    EXPECT_TRUE(grid.IsColumnChooserVisible());

    // The grid's window takes the chooser with it.
    grid.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(nullptr, grid.GetColumnChooser());
}

// Shows the grid's chooser above every window, so that what it paints can be
// read back from the screen.
CQelPGridColumnChooser* ShowChooserOnTop(CQelPGridCtrl& grid) {
    grid.ShowColumnChooser(TRUE);
    CQelPGridColumnChooser* pChooser = grid.GetColumnChooser();
    ::SetWindowPos(pChooser->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return pChooser;
}

// Copies the chooser's client area as the screen shows it into the canvas.
void CaptureChooser(CQelPGridColumnChooser* pChooser, DibCanvas& canvas) {
    FlushEvents();
    CRect rectClient;
    pChooser->GetClientRect(rectClient);
    CClientDC dc(pChooser);
    ::BitBlt(canvas.dc(), 0, 0, rectClient.Width(), rectClient.Height(), dc.GetSafeHdc(), 0, 0, SRCCOPY);
    ::GdiFlush();
}

// With nothing hidden the chooser paints its empty-list text in the grayed
// text colour on the button face, starting half a text height above the
// middle; a themed chooser is filled by the look. (Read back from the
// window on the screen.)
TEST_F(GridColumnChooser, AnEmptyChooserPaintsItsTextGrayedOnTheButtonFace) {
    CQelPGridColumnChooser* pChooser = ShowChooserOnTop(grid);
    ASSERT_TRUE(pChooser->IsEmpty());
    CRect rectClient;
    pChooser->GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height());
    auto capture = [&] { CaptureChooser(pChooser, canvas); };
    pChooser->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    capture();
    const COLORREF clrFace = g_QelGlobalData.clrBtnFace;
    const COLORREF clrText = g_QelGlobalData.clrGrayedText;
    ASSERT_NE(clrFace, clrText);
    EXPECT_EQ(clrFace, canvas.Pixel(2, 2));
    EXPECT_EQ(clrFace, canvas.Pixel(rectClient.Width() - 3, rectClient.Height() - 3));
    const int yText = rectClient.Height() / 2 - g_QelGlobalData.nTextHeightHorz / 2;
    EXPECT_EQ(0, canvas.CountOther(clrFace, CRect(0, 0, rectClient.Width(), std::max(0, yText))))
        << "nothing above the text";
    EXPECT_LT(0, canvas.Count(clrText)) << "the text";

    // Themed, at once redrawn: the look fills the background (the default
    // look's group-by box background, the shadow colour).
    grid.ShowColumnChooser(TRUE, TRUE);
    capture();
    EXPECT_EQ(g_QelGlobalData.clrBtnShadow, canvas.Pixel(2, 2));
    EXPECT_EQ(0, canvas.Count(clrFace));
}

// A themed chooser writes its empty-list text in the look's grayed-text
// colour, an unthemed one in the system's.
TEST_F(GridColumnChooser, AThemedEmptyChooserTakesTheLooksGrayedTextColour) {
    RecordingLookScope look{RUNTIME_CLASS(GrayedTextLook)};
    CQelPGridColumnChooser* pChooser = ShowChooserOnTop(grid);
    ASSERT_TRUE(pChooser->IsEmpty());
    CRect rectClient;
    pChooser->GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height());
    auto capture = [&] {
        pChooser->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        CaptureChooser(pChooser, canvas);
    };
    capture();
    EXPECT_EQ(0, canvas.Count(RGB(200, 0, 100))) << "unthemed: the system's colour";
    EXPECT_LT(0, canvas.Count(g_QelGlobalData.clrGrayedText));

    grid.ShowColumnChooser(TRUE, TRUE);
    capture();
    EXPECT_LT(0, canvas.Count(RGB(200, 0, 100))) << "themed: the look's colour";
}

TEST_F(GridColumnChooser, AStoredRectangleOffTheWorkAreaIsMovedInside) {
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    grid.SetColumnChooserRect(CRect(rectWork.right - 30, rectWork.top - 40, rectWork.right + 70, rectWork.top + 60));
    grid.ShowColumnChooser(TRUE);
    const CRect rect = WindowRectOf(grid.GetColumnChooser());
    EXPECT_EQ(rectWork.right, rect.right);
    EXPECT_EQ(rectWork.top, rect.top);
}

TEST_F(GridColumnChooser, AHeaderItemDroppedInItIsHiddenAndAnEntryDraggedBackShowsIt) {
    grid.ShowColumnChooser(TRUE);
    Drag({HeaderCenter(1), HeaderCenter(1) + CPoint(0, 20), ChooserCenterInGrid()});
    EXPECT_FALSE(grid.GetColumnsInfo().IsColumnVisible(1));
    EXPECT_EQ((std::vector<int>{0, 2}), Order());
    EXPECT_EQ(std::vector<int>{1}, Listed());
    EXPECT_FALSE(grid.GetColumnChooser()->IsEmpty());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_COLUMN_CLICK).empty());
    EXPECT_EQ(nullptr, grid.GetHeaderDragWnd());
    EXPECT_EQ(nullptr, grid.GetHeaderDropWnd());

    // The entry pressed in the list starts a drag from the chooser; dropped
    // right of the last column's centre it comes back after it.
    CQelPGridColumnListBox& list = grid.GetColumnChooser()->GetListBox();
    CRect rectEntry;
    list.GetItemRect(0, rectEntry);
    {
        HeldKeys button({VK_LBUTTON});
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rectEntry.CenterPoint().x, rectEntry.CenterPoint().y));
        EXPECT_EQ(1, grid.GetTrackedHeaderColumn());
        EXPECT_TRUE(grid.IsPressFromOutsideHeader());
        const CPoint drop = HeaderCenter(2) + CPoint(20, 0);
        grid.MouseMove(drop);
        grid.LButtonUp(drop);
    }
    EXPECT_TRUE(grid.GetColumnsInfo().IsColumnVisible(1));
    EXPECT_EQ((std::vector<int>{0, 2, 1}), Order());
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(grid.GetColumnChooser()->IsEmpty());
}

TEST_F(GridColumnChooser, EscapeInTheListEndsTheDragAndAPressBesideTheEntriesStartsNone) {
    grid.GetColumnsInfo().SetColumnVisible(2, FALSE);
    grid.AdjustLayout();
    grid.ShowColumnChooser(TRUE);
    CQelPGridColumnListBox& list = grid.GetColumnChooser()->GetListBox();
    ASSERT_EQ(1, list.GetCount());
    CRect rectEntry;
    list.GetItemRect(0, rectEntry);
    HeldKeys button({VK_LBUTTON});
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rectEntry.left + 2, rectEntry.bottom + 5));
    EXPECT_EQ(-1, grid.GetTrackedHeaderColumn());

    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rectEntry.left + 2, rectEntry.top + 2));
    ASSERT_EQ(2, grid.GetTrackedHeaderColumn());
    list.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(-1, grid.GetTrackedHeaderColumn());
    EXPECT_NE(grid.GetSafeHwnd(), ::GetCapture());
    EXPECT_FALSE(grid.GetColumnsInfo().IsColumnVisible(2));
}

TEST_F(GridColumnChooser, TheDragWindowTakesTheItemOrTheNameWithItsMargins) {
    HeldKeys button({VK_LBUTTON});
    // A header item: its header cell.
    CRect rectItem;
    grid.GetColumnsInfo().GetColumnRect(1, rectItem);
    grid.LButtonDown(HeaderCenter(1));
    grid.MouseMove(HeaderCenter(1) + CPoint(30, 0));
    CQelPHeaderItemDragWnd* pDrag = grid.GetHeaderDragWnd();
    ASSERT_NE(nullptr, pDrag);
    EXPECT_EQ(rectItem.Size(), WindowRectOf(pDrag).Size());
    EXPECT_TRUE(pDrag->IsWindowVisible());
    EXPECT_EQ(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, pDrag->GetExStyle() & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
    // Centred on the mouse, its bottom 6 pixels below it.
    CPoint ptScreen = HeaderCenter(1) + CPoint(30, 0);
    grid.ClientToScreen(&ptScreen);
    EXPECT_EQ(ptScreen.y + 6, WindowRectOf(pDrag).bottom);
    EXPECT_EQ(ptScreen.x - rectItem.Width() / 2, WindowRectOf(pDrag).left);
    grid.LButtonUp(HeaderCenter(1));
    EXPECT_EQ(nullptr, grid.GetHeaderDragWnd());

    // A group-by box item: S(49) + S(3) wider than its name, S(10) taller.
    grid.EnableGroupByBox(TRUE);
    grid.InsertGroupColumn(0, 0);
    grid.AdjustLayout();
    const CRect rectBoxItem = grid.GroupByBoxItemRect(0);
    grid.LButtonDown(rectBoxItem.CenterPoint());
    grid.MouseMove(rectBoxItem.CenterPoint() + CPoint(0, 40));
    pDrag = grid.GetHeaderDragWnd();
    ASSERT_NE(nullptr, pDrag);
    CClientDC dc(&grid);
    CFont* pOld = grid.SelectGridFont(&dc);
    const CSize name = dc.GetTextExtent(_T("C0"));
    dc.SelectObject(pOld);
    EXPECT_EQ(CSize(49 + 3 + name.cx, 10 + name.cy), WindowRectOf(pDrag).Size());
    grid.SendMessage(WM_CANCELMODE);
    EXPECT_EQ(nullptr, grid.GetHeaderDragWnd());
}

// A look that answers its own dragged-header text colour and keeps the
// rectangles it is asked to give group-by box items.
class DragImageLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(DragImageLook)
public:
    COLORREF GetGridDragHeaderTextColor(CQelPGridCtrl*) override { return RGB(0, 0, 255); }
    BOOL OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override {
        boxItems.push_back(rect);
        return RecordingVisualManager::OnDrawGridGroupByBoxItemBorder(pGrid, pDC, rect);
    }
    static std::vector<CRect> boxItems;
};
IMPLEMENT_DYNCREATE(DragImageLook, RecordingVisualManager)
std::vector<CRect> DragImageLook::boxItems;

// The image of a dragged header item is the column drawn as a group-by box
// item in the group-by box look: the look's group-by box item over the whole
// window, the column's header image and its centred name in the look's
// dragged-header colour, no sort arrow and no pressed (inverted) face, though
// the column is sorted and is the one pressed. The look is the drag image's
// alone: the group-by box drawn afterwards shows its item without the image.
TEST_F(GridColumnChooser, TheDragImageIsTheColumnInTheGroupByBoxLook) {
    RecordingLookScope look{RUNTIME_CLASS(DragImageLook)};
    const COLORREF ImageColor = RGB(0, 200, 0);
    CImageList images;
    ASSERT_TRUE(images.Create(8, 8, ILC_COLOR32, 1, 0));
    HBITMAP hbm = OpaqueBitmap(8, 8, [&](int, int) { return ImageColor; });
    ASSERT_GE(images.Add(CBitmap::FromHandle(hbm), (CBitmap*)NULL), 0);
    ::DeleteObject(hbm);
    grid.SetHeaderImageList(&images);
    grid.GetColumnsInfo().GetColumn(1)->m_iImage = 0;
    grid.GetColumnsInfo().GetColumn(1)->m_nHeaderAlign = QelGridAlignCenter;
    grid.GetColumnsInfo().SetSortColumn(1, TRUE, FALSE);
    grid.AdjustLayout();

    HeldKeys button({VK_LBUTTON});
    grid.LButtonDown(HeaderCenter(1));
    grid.MouseMove(HeaderCenter(1) + CPoint(30, 40));
    CQelPHeaderItemDragWnd* pDrag = grid.GetHeaderDragWnd();
    ASSERT_NE(nullptr, pDrag);
    ASSERT_EQ(1, grid.GetTrackedHeaderColumn());
    look.ClearLog();
    DragImageLook::boxItems.clear();
    pDrag->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    CRect rectClient;
    pDrag->GetClientRect(rectClient);
    ASSERT_EQ(1u, DragImageLook::boxItems.size());
    EXPECT_EQ(rectClient, DragImageLook::boxItems[0]);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawGridHeaderSortArrow));

    DibCanvas canvas(rectClient.Width(), rectClient.Height());
    CopyWindowArea(pDrag->GetSafeHwnd(), canvas);
    EXPECT_EQ(64, canvas.Count(ImageColor, rectClient)) << "the column's image";
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, canvas.Pixel(1, 1)) << "not inverted";
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, canvas.Pixel(rectClient.right - 2, rectClient.bottom - 2));
    // The name, centred after the image, in the dragged-header colour.
    int xMin = INT_MAX, xMax = INT_MIN;
    for (int y = 0; y < rectClient.bottom; y++)
        for (int x = 0; x < rectClient.right; x++)
            if (canvas.Pixel(x, y) == RGB(0, 0, 255)) {
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
            }
    ASSERT_LE(xMin, xMax) << "the name in the dragged-header colour";
    const int nImageRight = 2 + 8;  // the image at the left, after a gap of 2
    EXPECT_GT(xMin, nImageRight + 20) << "centred, not at the left";
    EXPECT_LT(xMax, rectClient.right - 20) << "centred, not at the right";
    grid.SendMessage(WM_CANCELMODE);

    // The group-by box drawn afterwards: its item without the image.
    grid.EnableGroupByBox(TRUE);
    grid.InsertGroupColumn(0, 1);
    grid.AdjustLayout();
    DibCanvas gridCanvas(400, 300);
    ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)gridCanvas.dc(), PRF_CLIENT);
    EXPECT_EQ(0, gridCanvas.Count(ImageColor, grid.GroupByBoxItemRect(0)));
    grid.SetHeaderImageList(NULL);
}

TEST_F(GridColumnChooser, ADragFromTheChooserIsAsWideAsItsEntries) {
    grid.GetColumnsInfo().SetColumnVisible(2, FALSE);
    grid.AdjustLayout();
    grid.ShowColumnChooser(TRUE);
    CQelPGridColumnChooser* pChooser = grid.GetColumnChooser();
    const int nListWidth = WindowRectOf(pChooser).Width() - ::GetSystemMetrics(SM_CXHSCROLL);
    EXPECT_EQ(nListWidth, pChooser->GetListItemWidth());
    CQelPGridColumnListBox& list = pChooser->GetListBox();
    CRect rectEntry;
    list.GetItemRect(0, rectEntry);
    HeldKeys button({VK_LBUTTON});
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rectEntry.left + 2, rectEntry.top + 2));
    grid.MouseMove(HeaderCenter(0));
    CQelPHeaderItemDragWnd* pDrag = grid.GetHeaderDragWnd();
    ASSERT_NE(nullptr, pDrag);
    CClientDC dc(&grid);
    CFont* pOld = grid.SelectGridFont(&dc);
    const CSize name = dc.GetTextExtent(_T("C2"));
    dc.SelectObject(pOld);
    EXPECT_EQ(std::max<int>(nListWidth, 20 + name.cx), WindowRectOf(pDrag).Width());
    grid.SendMessage(WM_CANCELMODE);
}

TEST_F(GridColumnChooser, TheDropMarkerIsTwoRedArrowsAroundTheHeader) {
    HeldKeys button({VK_LBUTTON});
    grid.LButtonDown(HeaderCenter(0));
    grid.MouseMove(HeaderCenter(0) + CPoint(30, 0));
    // Over its own place: no marker.
    EXPECT_TRUE(grid.GetHeaderDropWnd() == nullptr || !grid.GetHeaderDropWnd()->IsWindowVisible());
    // Right of column 2's centre: the marker at its right edge, centred on
    // the header's middle.
    const CPoint over = HeaderCenter(2) + CPoint(20, 0);
    grid.MouseMove(over);
    CQelPHeaderItemDropWnd* pDrop = grid.GetHeaderDropWnd();
    ASSERT_NE(nullptr, pDrop);
    EXPECT_TRUE(pDrop->IsWindowVisible());
    const int nHeader = grid.GetHeaderArea().Height();
    const CRect rectDrop = WindowRectOf(pDrop);
    EXPECT_EQ(CSize(9, nHeader + 18), rectDrop.Size());
    CRect rectColumn;
    grid.GetColumnsInfo().GetColumnRect(2, rectColumn);
    CPoint ptMarker(rectColumn.right, grid.GetHeaderArea().CenterPoint().y);
    grid.ClientToScreen(&ptMarker);
    EXPECT_EQ(ptMarker.x - 9 / 2, rectDrop.left);
    EXPECT_EQ(ptMarker.y - (nHeader + 18) / 2, rectDrop.top);

    // Only the arrows are in its region: the down arrow's stem and head at
    // the top, the up arrow's at the bottom, nothing between them.
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, ::GetWindowRgn(pDrop->GetSafeHwnd(), hRgn));
    const int b = 9 + nHeader;
    const struct {
        int x, y;
        bool in;
    } points[] = {{4, 1, true},     {5, 6, true},     {0, 0, false},     {8, 1, false},    {4, nHeader / 2 + 9, false},
                  {4, b + 7, true}, {5, b + 2, true}, {0, b + 8, false}, {8, b + 8, false}};
    for (const auto& p : points) EXPECT_EQ(p.in, ::PtInRegion(hRgn, p.x, p.y) != FALSE) << p.x << "," << p.y;
    ::DeleteObject(hRgn);

    // Its background is pure red.
    DibCanvas canvas(9, nHeader + 18);
    pDrop->SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc());
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(4, 1));
    grid.LButtonUp(over);
    EXPECT_EQ(nullptr, grid.GetHeaderDropWnd());
    EXPECT_EQ((std::vector<int>{1, 2, 0}), Order());
}

// The marker stands where the drop puts the column, whichever half of the
// column under the point the mouse is over: a column dragged rightwards
// lands after that column, one dragged leftwards before it.
TEST_F(GridColumnChooser, TheDropMarkerStandsWhereTheDropPutsTheColumn) {
    const struct {
        int dragged, under, dx;
        bool rightEdge;
        std::vector<int> order;
    } cases[] = {
        {0, 2, -20, true, {1, 2, 0}},
        {0, 2, 20, true, {1, 2, 0}},
        {2, 0, 20, false, {2, 0, 1}},
        {2, 0, -20, false, {2, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dragged << " over " << c.under << " dx " << c.dx);
        for (int i = 0; i < 3; i++) grid.GetColumnsInfo().MoveColumn(i, i);
        grid.AdjustLayout();
        HeldKeys button({VK_LBUTTON});
        grid.LButtonDown(HeaderCenter(c.dragged));
        grid.MouseMove(HeaderCenter(c.dragged) + CPoint(30, 0));
        const CPoint over = HeaderCenter(c.under) + CPoint(c.dx, 0);
        grid.MouseMove(over);
        CQelPHeaderItemDropWnd* pDrop = grid.GetHeaderDropWnd();
        ASSERT_NE(nullptr, pDrop);
        EXPECT_TRUE(pDrop->IsWindowVisible());
        CRect rectColumn;
        grid.GetColumnsInfo().GetColumnRect(c.under, rectColumn);
        CPoint ptMarker(c.rightEdge ? rectColumn.right : rectColumn.left, 0);
        grid.ClientToScreen(&ptMarker);
        EXPECT_EQ(ptMarker.x - 9 / 2, WindowRectOf(pDrop).left);
        grid.LButtonUp(over);
        EXPECT_EQ(c.order, Order());
    }
}

}  // namespace
