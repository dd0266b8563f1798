// The grid's printing on a 192-dpi A4 page (1588 x 2245 pixels) played by a
// 32-bit DIB through the class library's printer seam (no printer exists
// under Wine): the margins, the print colours and fonts, the job's record,
// the bands of rows and the slices of wide columns, and the pixels of the
// printed pages.
#include <afxdlgs.h>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "CQelPGridCheckItem.h"
#include "CQelPGridColorItem.h"
#include "CQelPGridItem.h"
#include "CQelPGridRange.h"
#include "CQelPGridRow.h"
#include "CQelPGridView.h"
#include "DibCanvas.h"
#include "GridTestOwner.h"

namespace {

// The seam answers for one DC as a 192-dpi A4 printer.
class A4Printer {
public:
    explicit A4Printer(HDC hDC) : saved_(afxPrinterSeam) {
        s_hDC = hDC;
        afxPrinterSeam.pfnDeviceCaps = &A4Printer::DeviceCaps;
    }
    ~A4Printer() {
        afxPrinterSeam = saved_;
        s_hDC = NULL;
    }
    A4Printer(const A4Printer&) = delete;
    A4Printer& operator=(const A4Printer&) = delete;

private:
    static BOOL DeviceCaps(HDC hDC, int nIndex, int* pnValue) {
        if (hDC != s_hDC) return FALSE;
        switch (nIndex) {
        case LOGPIXELSX:
        case LOGPIXELSY: *pnValue = 192; return TRUE;
        case HORZRES: *pnValue = 1588; return TRUE;
        case VERTRES: *pnValue = 2245; return TRUE;
        default: return FALSE;
        }
    }
    static HDC s_hDC;
    AFX_PRINTER_SEAM saved_;
};
HDC A4Printer::s_hDC = NULL;

// A page's slice of the columns: offset, width, first and last position.
struct Slice {
    int nOffset, nWidth, nFirst, nLast;
    bool operator==(const Slice& o) const {
        return nOffset == o.nOffset && nWidth == o.nWidth && nFirst == o.nFirst && nLast == o.nLast;
    }
};

void PrintTo(const Slice& s, std::ostream* os) {
    *os << "{offset " << s.nOffset << ", width " << s.nWidth << ", columns " << s.nFirst << ".." << s.nLast << "}";
}

// The grid as a derived grid changes its printing: a hook on the header
// item overridable (a true answer prints the item itself), a data area
// moved right on paper, and a count of the row height measured while
// printing.
class PrintGrid : public TestGrid {
public:
    std::function<bool(const QelP_GRID_PRINT_HEADER_ITEM&)> onHeaderItem;
    void OnPrintHeaderItem(const QelP_GRID_PRINT_HEADER_ITEM& print) override {
        if (onHeaderItem && onHeaderItem(print)) return;
        TestGrid::OnPrintHeaderItem(print);
    }
    CRect GetListRect(CDC* pPrintDC, const CRect& rectClient) override {
        CRect rect = TestGrid::GetListRect(pPrintDC, rectClient);
        if (pPrintDC != NULL) rect.left += nPrintListShift;
        return rect;
    }
    void RecalcRowHeight() override {
        if (IsPrinting()) nPrintHeightsMeasured++;
        TestGrid::RecalcRowHeight();
    }
    int nPrintListShift = 0;
    int nPrintHeightsMeasured = 0;
};

class GridPrint : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(96, ScreenDpi()) << "the expected lengths assume a 96-dpi screen";
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        canvas.cdc().m_bPrinting = TRUE;
    }
    static int ScreenDpi() {
        HDC hDC = ::GetDC(NULL);
        const int nDpi = ::GetDeviceCaps(hDC, LOGPIXELSX);
        ::ReleaseDC(NULL, hDC);
        return nDpi;
    }
    // The driver's steps up to the page count: the range, the job, the
    // fonts, the drawing rectangle less the margins, the layout.
    int Prepare(int nFirstRow, int nLastRow) {
        grid.OnBeginPrinting(&info, nFirstRow, nLastRow);
        grid.BeginPrintJob(&canvas.cdc());
        grid.CreatePrintFonts(&canvas.cdc(), &info);
        CRect rectMargins;
        grid.GetPageMargins(rectMargins, &canvas.cdc(), &info);
        info.m_rectDraw.SetRect(rectMargins.left, rectMargins.top, 1588 - rectMargins.right, 2245 - rectMargins.bottom);
        return grid.OnPreparePrintLayout(&canvas.cdc(), &info);
    }
    void AddRows(int nRows) {
        for (int i = 0; i < nRows; i++) grid.AddRow(grid.CreateRow(grid.GetColumnCount()), FALSE);
        grid.AdjustLayout();
    }
    std::vector<Slice> Slices() {
        std::vector<Slice> slices;
        for (int i = 0; i < grid.GetPrintPageCount(); i++) {
            const CQelPGridPage& page = grid.GetPrintPage(i);
            slices.push_back({page.m_nOffset, page.m_nWidth, page.m_nFirstColumn, page.m_nLastColumn});
        }
        return slices;
    }

    GridOwner owner;
    PrintGrid grid;
    DibCanvas canvas{1588, 2245};
    A4Printer printer{canvas.dc()};
    CPrintInfo info;
};

TEST_F(GridPrint, HalfAnInchOfMarginsOnEverySide) {
    CRect rectMargins;
    grid.GetPageMargins(rectMargins, &canvas.cdc(), &info);
    EXPECT_EQ(CRect(96, 96, 96, 96), rectMargins);
}

TEST_F(GridPrint, TheColoursAndFontsOfAJob) {
    for (int i = 0; i < 9; i++) EXPECT_EQ(QelNoColor, grid.GetPrintColor(i)) << i;
    grid.InsertColumn(0, _T("A"), 100);
    grid.BeginPrintJob(&canvas.cdc());
    grid.CreatePrintFonts(&canvas.cdc(), &info);
    const COLORREF expected[9] = {0x000000, 0x808080, 0xFFFFFF, 0x808080, 0xFFFFFF,
                                  0xC0C0C0, 0xFFFFFF, 0xC0C0C0, 0x000000};
    for (int i = 0; i < 9; i++) EXPECT_EQ(expected[i], grid.GetPrintColor(i)) << i;
    // The grid's font at twice its height, and a bold one.
    ASSERT_NE(nullptr, grid.GetPrintFont(FALSE));
    ASSERT_NE(nullptr, grid.GetPrintFont(TRUE));
    LOGFONT lfScreen = {}, lfPrint = {}, lfBold = {};
    ::GetObject(CQelPGridCtrl::GetDefaultFont(), sizeof(lfScreen), &lfScreen);
    ::GetObject(grid.GetPrintFont(FALSE), sizeof(lfPrint), &lfPrint);
    ::GetObject(grid.GetPrintFont(TRUE), sizeof(lfBold), &lfBold);
    EXPECT_EQ(lfScreen.lfHeight * 2, lfPrint.lfHeight);
    EXPECT_EQ(700, lfBold.lfWeight);
    grid.EndPrintJob();
    EXPECT_EQ(nullptr, grid.GetPrintFont(FALSE));
    EXPECT_EQ(nullptr, grid.GetPrintFont(TRUE));
}

// The system font is left to the printer, but the print colours are set
// all the same: left at -1 (before a first job) the page would be printed
// with fills and pens of no colour, whatever the DC held before.
TEST_F(GridPrint, TheSystemFontMakesNoPrintFontButTheColoursAreSet) {
    grid.SendMessage(WM_SETFONT, (WPARAM)::GetStockObject(SYSTEM_FONT), FALSE);
    grid.BeginPrintJob(&canvas.cdc());
    grid.CreatePrintFonts(&canvas.cdc(), &info);
    EXPECT_EQ(nullptr, grid.GetPrintFont(FALSE));
    EXPECT_EQ((COLORREF)0x808080, grid.GetPrintColor(1));
    EXPECT_EQ((COLORREF)0x000000, grid.GetPrintColor(8));
    grid.EndPrintJob();
}

TEST_F(GridPrint, TheJobsRecordIsReachedThroughTheUserData) {
    grid.InsertColumn(0, _T("A"), 100);
    grid.InsertColumn(1, _T("B"), 100);
    grid.InsertColumn(2, _T("C"), 100);
    grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
    grid.OnBeginPrinting(&info, 7, 2);
    ASSERT_EQ((LPVOID)&grid.GetPrintInfo(), info.m_lpUserData);
    const QelP_GRID_PRINT_INFO* pRecord = (const QelP_GRID_PRINT_INFO*)info.m_lpUserData;
    EXPECT_EQ(2, pRecord->nFirstRow);
    EXPECT_EQ(7, pRecord->nLastRow);
    EXPECT_EQ(0, pRecord->nFirstColumn);
    EXPECT_EQ(1, pRecord->nLastColumn);
    EXPECT_EQ(1, pRecord->nPage);
    EXPECT_EQ(1, pRecord->nHorzScale);
    EXPECT_EQ(1, pRecord->nVertScale);
    EXPECT_EQ(0, pRecord->nReserved);
}

TEST_F(GridPrint, RowsPrintInTwiceTheirHeightAndTheScalesAreTwo) {
    grid.InsertColumn(0, _T("A"), 100);
    AddRows(3);
    Prepare(0, 2);
    TEXTMETRIC tm = {};
    HGDIOBJ hOld = ::SelectObject(canvas.dc(), grid.GetPrintFont(FALSE));
    ::GetTextMetrics(canvas.dc(), &tm);
    ::SelectObject(canvas.dc(), hOld);
    EXPECT_EQ(tm.tmHeight + 8, grid.GetPrintRowHeight());
    EXPECT_EQ(2, grid.GetPrintInfo().nHorzScale);
    EXPECT_EQ(2, grid.GetPrintInfo().nVertScale);
    EXPECT_EQ(96, grid.GetPrintListArea().left);
    EXPECT_EQ(1492, grid.GetPrintListArea().right);
    EXPECT_EQ(2149, grid.GetPrintListArea().bottom);
    grid.EndPrintJob();
}

TEST_F(GridPrint, NoRowsNoPageButVirtualModeKeepsOne) {
    grid.InsertColumn(0, _T("A"), 100);
    EXPECT_EQ(0, Prepare(0, 0));
    grid.EndPrintJob();
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(0);
    ASSERT_EQ(1, Prepare(0, 0));
    EXPECT_EQ(0, grid.GetPrintPage(0).m_nFirstRow);
    EXPECT_EQ(1, grid.GetPrintPage(0).m_nTotal);
    grid.EndPrintJob();
}

TEST_F(GridPrint, BandsEndBeforeTheFirstRowReachingTheirBottom) {
    grid.InsertColumn(0, _T("A"), 100);
    AddRows(100);
    const int nPages = Prepare(0, 99);
    // Row i (from 0) ends at data top - 1 + (i + 1) x height: a band holds
    // the rows whose bottom stays above the data area's bottom edge.
    const int nPerPage = grid.GetPrintListArea().Height() / grid.GetPrintRowHeight();
    ASSERT_GT(nPerPage, 0);
    const int nExpected = (100 + nPerPage - 1) / nPerPage;
    ASSERT_EQ(nExpected, nPages);
    for (int i = 0; i < nPages; i++) {
        const CQelPGridPage& page = grid.GetPrintPage(i);
        EXPECT_EQ(i * nPerPage, page.m_nFirstRow) << i;
        EXPECT_EQ(std::min(nPerPage, 100 - i * nPerPage), page.m_nTotal) << i;
        EXPECT_EQ(page.m_nTotal, page.m_nRows) << i;
    }
    grid.EndPrintJob();
}

TEST_F(GridPrint, VirtualRowsArePagedTheSameWay) {
    grid.InsertColumn(0, _T("A"), 100);
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(1000);
    const int nPages = Prepare(0, 999);
    const int nPerPage = grid.GetPrintListArea().Height() / grid.GetPrintRowHeight();
    ASSERT_EQ((1000 + nPerPage - 1) / nPerPage, nPages);
    EXPECT_EQ(nPerPage, grid.GetPrintPage(1).m_nFirstRow);
    EXPECT_EQ(1000 - (nPages - 1) * nPerPage, grid.GetPrintPage(nPages - 1).m_nTotal);
    grid.EndPrintJob();
}

// Pagination places every row as the page will: each row's own placement
// from the data area's top - 1 in printer lengths, the print ids counted
// from 0 (the rows' rectangles are the printed ones before a page prints).
TEST_F(GridPrint, PaginationPlacesTheRowsInPrinterLengths) {
    grid.InsertColumn(0, _T("A"), 100);
    AddRows(5);
    const CRect rectScreen = grid.GetRow(3)->GetRect();
    ASSERT_EQ(1, Prepare(0, 4));
    const int nHeight = grid.GetPrintRowHeight();
    ASSERT_GT(nHeight, rectScreen.Height());
    const int nTop = grid.GetPrintListArea().top - 1;
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        CQelPGridRow* pRow = grid.m_lstItems.GetAt(grid.m_lstItems.FindIndex(i));
        EXPECT_EQ(i, pRow->GetRowId());
        EXPECT_EQ(nTop + i * nHeight, pRow->GetRect().top);
        EXPECT_EQ(nTop + (i + 1) * nHeight, pRow->GetRect().bottom);
    }
    grid.EndPrintJob();
}

// A virtual job that starts below row 0 counts the rows above its first
// row as rows before the page, as an ordinary job does: the first page's
// record and its vertical offset say where it lies.
TEST_F(GridPrint, AVirtualJobCountsTheRowsAboveItsFirstRow) {
    grid.InsertColumn(0, _T("A"), 100);
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(1000);
    ASSERT_LT(0, Prepare(100, 300));
    grid.OnPreparePrintPage(&canvas.cdc(), &info);
    EXPECT_EQ(100, grid.GetPrintInfo().nRowsBefore);
    EXPECT_EQ(0, grid.GetPrintInfo().nLargeRowsBefore);
    EXPECT_EQ(100 * grid.GetPrintRowHeight(), grid.GetPrintOffsetY());
    grid.EndPrintJob();
}

TEST_F(GridPrint, CollapsedChildrenTakeNoRoomButCount) {
    grid.InsertColumn(0, _T("A"), 100);
    CQelPGridRow* pParent = grid.CreateRow(1);
    pParent->AllowSubItems();
    for (int i = 0; i < 3; i++) pParent->AddSubItem(grid.CreateRow(1));
    grid.AddRow(pParent, FALSE);
    AddRows(2);
    pParent->Expand(FALSE);
    grid.AdjustLayout();
    ASSERT_EQ(1, Prepare(0, 5));
    const CQelPGridPage& page = grid.GetPrintPage(0);
    EXPECT_EQ(6, page.m_nTotal);
    EXPECT_EQ(3, page.m_nRows + page.m_nLargeRows);
    grid.EndPrintJob();
}

TEST_F(GridPrint, WideColumnsAreCutIntoSlices) {
    grid.EnableRowHeader(TRUE);  // no row indent: columns print at twice their width
    for (int i = 0; i < 4; i++) grid.InsertColumn(i, _T("C"), 300);
    AddRows(1);
    // The data area: 1588 - 2 x 96 - the row header (2 x 30) = 1336 wide.
    Prepare(0, 0);
    ASSERT_EQ(1336, grid.GetPrintListArea().Width());
    // Cut at the page edge inside column 2: the slice is 1336 + 1 wide, the
    // next starts 1336 further with column 2 again.
    EXPECT_EQ((std::vector<Slice>{{0, 1337, 0, 2}, {1336, 1336, 2, 3}}), Slices());
    grid.EndPrintJob();

    // Without cutting columns, column 2 starts the next slice.
    grid.SetPrintColumnSplit(FALSE);
    Prepare(0, 0);
    EXPECT_EQ((std::vector<Slice>{{0, 1201, 0, 1}, {1200, 1336, 2, 3}}), Slices());
    grid.EndPrintJob();
}

TEST_F(GridPrint, AColumnWiderThanThePageIsCutEvenWithoutSplitting) {
    grid.EnableRowHeader(TRUE);
    grid.InsertColumn(0, _T("Wide"), 1500);  // 3000 printed
    grid.InsertColumn(1, _T("B"), 100);      // 200
    AddRows(1);
    grid.SetPrintColumnSplit(FALSE);
    Prepare(0, 0);
    // 3000 = 1337 + 1337 + 326: each cut slice is W + 1 wide and the offsets
    // add up by W.
    EXPECT_EQ((std::vector<Slice>{{0, 1337, 0, 0}, {1336, 1337, 0, 0}, {2672, 1336, 0, 1}}), Slices());
    grid.EndPrintJob();
}

TEST_F(GridPrint, AfterTheJobTheScreenLayoutIsBack) {
    grid.InsertColumn(0, _T("A"), 100);
    AddRows(3);
    const CRect rectList = grid.GetListArea();
    const int nLayouts = grid.layouts;
    Prepare(0, 2);
    EXPECT_TRUE(grid.IsPrinting());
    grid.EndPrintJob();
    EXPECT_FALSE(grid.IsPrinting());
    EXPECT_EQ(nLayouts + 1, grid.layouts);
    EXPECT_EQ(rectList, grid.GetListArea());
}

// ---- Printed pages ----------------------------------------------------------------------------

// The page's colours.
const COLORREF HeaderLine = 0x808080;
const COLORREF GridLine = 0xC0C0C0;
const COLORREF Text = 0x000000;
const COLORREF Paper = 0xFFFFFF;

class GridPrintedPage : public GridPrint {
protected:
    // Three columns of 100 (200 printed), three rows of "WWW", row header.
    void MakeGrid() {
        grid.EnableRowHeader(TRUE);
        for (int i = 0; i < 3; i++) grid.InsertColumn(i, _T("Head"), 100);
        AddRows(3);
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++) grid.GetRow(r)->GetItem(c)->SetValue(COleVariant(_T("WWW")), FALSE);
    }
    void PrintPage(int nPage) {
        info.m_nCurPage = nPage;
        info.m_rectDraw.SetRect(96, 96, 1588 - 96, 2245 - 96);
        grid.PrintPage(&canvas.cdc(), &info);
    }
    int Count(const CRect& rect, COLORREF clr) {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++) n += canvas.Pixel(x, y) == clr;
        return n;
    }
    // A line of the pen (2 printer pixels wide) drawn at y, across x.
    bool HorzLineAt(int x, int y, COLORREF clr) { return canvas.Pixel(x, y) == clr || canvas.Pixel(x, y - 1) == clr; }
    bool VertLineAt(int x, int y, COLORREF clr) { return canvas.Pixel(x, y) == clr || canvas.Pixel(x - 1, y) == clr; }
};

TEST_F(GridPrintedPage, HeaderFrameGridLinesAndTextInThePrintColours) {
    MakeGrid();
    ASSERT_EQ(1, Prepare(0, 2));
    PrintPage(1);
    const CRect rectHeader = grid.GetPrintHeaderArea();
    const CRect rectList = grid.GetPrintListArea();
    ASSERT_FALSE(rectHeader.IsRectEmpty());
    // Columns print 200 wide from the data area's left.
    const int x0 = rectList.left;
    EXPECT_TRUE(HorzLineAt(x0 + 50, rectHeader.top, HeaderLine));
    EXPECT_TRUE(VertLineAt(x0 + 200, rectHeader.top + 4, HeaderLine));
    EXPECT_TRUE(VertLineAt(x0 + 400, rectHeader.top + 4, HeaderLine));
    EXPECT_TRUE(VertLineAt(x0 + 600, rectHeader.top + 4, HeaderLine)) << "the header's right end";
    EXPECT_LT(0, Count(CRect(x0, rectHeader.top, x0 + 200, rectHeader.bottom), Text)) << "the column name";
    // The select-all corner and the row header cells are framed the same way.
    const CRect rectCorner = grid.GetPrintSelectAllArea();
    ASSERT_FALSE(rectCorner.IsRectEmpty());
    EXPECT_TRUE(VertLineAt(rectCorner.left + 1, rectCorner.top + 4, HeaderLine));
    const CRect rectRow0 = grid.GetRow(0)->GetRect();
    EXPECT_TRUE(HorzLineAt(grid.GetPrintRowHeaderArea().left + 20, rectRow0.bottom, HeaderLine));

    // Cells: the grid lines of the second column, and the text in black.
    const CRect rectItem = grid.GetRow(1)->GetItem(1)->GetRect();
    ASSERT_EQ(x0 + 200, rectItem.left);
    EXPECT_TRUE(HorzLineAt(rectItem.left + 100, rectItem.bottom, GridLine));
    EXPECT_TRUE(VertLineAt(rectItem.right, rectItem.top + 10, GridLine));
    EXPECT_LT(20, Count(rectItem, Text));
    // Nothing right of the columns nor below the rows.
    const CRect rectLast = grid.GetRow(2)->GetRect();
    EXPECT_EQ(0, Count(CRect(x0 + 610, rectList.top, rectList.right, rectList.top + 300), Text));
    EXPECT_EQ(Paper, canvas.Pixel(x0 + 300, rectLast.bottom + 20));
    EXPECT_EQ(Paper, canvas.Pixel(50, 50)) << "the margin";
    grid.EndPrintJob();
}

// A sorted column prints its sort glyph in black at the right end of its
// header item: a square as high as the first print row's part of the item,
// inset by five screen pixels (ten printed), flattened by 0.134 of its side
// at the top and at the bottom. Ascending points up (wider at the bottom),
// descending down; an unsorted column prints no glyph.
TEST_F(GridPrintedPage, ASortedColumnPrintsItsArrowAtTheRightEndOfItsHeaderItem) {
    MakeGrid();
    grid.GetColumnsInfo().EnableMultipleSort(TRUE);
    grid.SetSortColumn(0, TRUE, TRUE);
    grid.SetSortColumn(1, FALSE, TRUE);
    grid.AdjustLayout();
    ASSERT_EQ(1, Prepare(0, 2));
    PrintPage(1);
    const CRect rectHeader = grid.GetPrintHeaderArea();
    const int x0 = grid.GetPrintListArea().left;
    ASSERT_GT(grid.GetPrintRowHeight(), 20);
    const int direction[3] = {1, -1, 0};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        CRect rectBox(x0 + 200 * i, rectHeader.top, x0 + 200 * (i + 1), rectHeader.bottom);
        rectBox.bottom = std::min<int>(rectBox.bottom, rectBox.top + grid.GetPrintRowHeight());
        rectBox.DeflateRect(10, 10);
        rectBox.left = std::max<int>(rectBox.left, rectBox.right - rectBox.Height());
        rectBox.DeflateRect(0, (int)(rectBox.Width() * 0.134));
        ASSERT_GT(rectBox.Height(), 1);
        const int nInk = canvas.CountOther(Paper, rectBox);
        if (direction[i] == 0) {
            EXPECT_EQ(0, nInk) << "no glyph";
            continue;
        }
        EXPECT_LT(0, Count(rectBox, Text)) << "black glyph";
        const int yMid = rectBox.top + rectBox.Height() / 2;
        const int nTop = canvas.CountOther(Paper, CRect(rectBox.left, rectBox.top, rectBox.right, yMid));
        const int nBottom = canvas.CountOther(Paper, CRect(rectBox.left, yMid, rectBox.right, rectBox.bottom));
        if (direction[i] > 0)
            EXPECT_LT(nTop, nBottom) << "pointing up";
        else
            EXPECT_GT(nTop, nBottom) << "pointing down";
        // Between the name and the glyph the item stays clear.
        EXPECT_EQ(0, canvas.CountOther(Paper, CRect(rectBox.left - 40, rectBox.top, rectBox.left, rectBox.bottom)));
    }
    grid.EndPrintJob();
}

// A caption row prints its caption in the print text colour, inset from
// the row's left by three screen pixels (six on this printer).
TEST_F(GridPrintedPage, ACaptionRowPrintsItsCaptionInsetFromTheRowsLeft) {
    MakeGrid();
    CQelPGridRow* pCaption = grid.CreateCaptionRow(_T("WWWW"));
    grid.AddRow(pCaption, FALSE);
    ASSERT_EQ(1, Prepare(0, 3));
    PrintPage(1);
    const CRect rectRow = pCaption->GetRect();
    ASSERT_FALSE(rectRow.IsRectEmpty());
    const CRect rectInset(rectRow.left + 2, rectRow.top + 2, rectRow.left + 6, rectRow.bottom - 2);
    EXPECT_EQ(0, Count(rectInset, Text)) << "the inset stays clear";
    const CRect rectText(rectRow.left + 6, rectRow.top, rectRow.left + 200, rectRow.bottom);
    EXPECT_LT(20, Count(rectText, Text)) << "the caption";
    grid.EndPrintJob();
}

// The header has the column table print its items, in display order, each
// 200 printer pixels wide (100 on the screen) from the data area's left;
// OnPrintHeaderItem is a derived grid's to call, the page never calls it.
TEST_F(GridPrintedPage, HeaderItemsPrintInDisplayOrderWithoutTheOverridable) {
    grid.EnableRowHeader(TRUE);
    grid.InsertColumn(0, _T("W"), 100);
    grid.InsertColumn(1, _T("WWWWWW"), 100);
    grid.InsertColumn(2, _T("WWW"), 100);
    AddRows(3);
    grid.GetColumnsInfo().MoveColumn(0, 2);  // display order 2, 0, 1
    int nCalls = 0;
    grid.onHeaderItem = [&](const QelP_GRID_PRINT_HEADER_ITEM&) {
        nCalls++;
        return true;
    };
    ASSERT_EQ(1, Prepare(0, 2));
    PrintPage(1);
    EXPECT_EQ(0, nCalls);
    const CRect rectHeader = grid.GetPrintHeaderArea();
    const int x0 = grid.GetPrintListArea().left;
    int counts[3] = {};
    for (int i = 0; i < 3; i++)
        counts[i] =
            Count(CRect(x0 + 200 * i + 4, rectHeader.top + 4, x0 + 200 * (i + 1) - 4, rectHeader.bottom - 4), Text);
    EXPECT_LT(0, counts[1]) << "column 0's name, second";
    EXPECT_LT(counts[1], counts[0]) << "column 2's name (three letters), first";
    EXPECT_LT(counts[0], counts[2]) << "column 1's name (six letters), last";
    grid.EndPrintJob();
}

// A header item a derived grid prints from its record: the text in the
// print text colour, the sort glyph of its column in a square at the right
// (inset by five screen pixels, ten printed), and every edge of the item
// that lies wholly in the part shown, in the DC's pen; nothing outside that
// part.
TEST_F(GridPrintedPage, AHeaderItemPrintsFromItsRecord) {
    MakeGrid();
    grid.SetSortColumn(1, FALSE);
    ASSERT_EQ(1, Prepare(0, 2));
    CQelPGridHeaderItemContent item;
    item.m_strText = _T("WWWW");
    item.m_dwAlign = QelGridAlignCenter;
    item.m_nColumn = 1;
    const COLORREF Pen = RGB(0, 0, 200);
    CPen pen(PS_SOLID, 1, Pen);
    CPen* pOldPen = canvas.cdc().SelectObject(&pen);
    const CRect rectItem(200, 1000, 800, 1060);
    grid.OnPrintHeaderItem({&canvas.cdc(), rectItem, rectItem, &item});
    // The four edges.
    EXPECT_EQ(Pen, canvas.Pixel(rectItem.left, rectItem.top + 30));
    EXPECT_EQ(Pen, canvas.Pixel(rectItem.right, rectItem.top + 30));
    EXPECT_EQ(Pen, canvas.Pixel(rectItem.left + 30, rectItem.top));
    EXPECT_EQ(Pen, canvas.Pixel(rectItem.left + 30, rectItem.bottom));
    // The text, centred: none near either end.
    EXPECT_LT(20, Count(CRect(400, 1002, 600, 1058), Text));
    EXPECT_EQ(0, Count(CRect(202, 1002, 300, 1058), Text));
    // The glyph of the descending sort in its square at the right.
    CRect rectGlyph = rectItem;
    rectGlyph.DeflateRect(10, 10);
    rectGlyph.left = rectGlyph.right - rectGlyph.Height();
    rectGlyph.DeflateRect(0, (int)(rectGlyph.Width() * 0.134));
    EXPECT_LT(0, Count(rectGlyph, Text)) << "the sort glyph";
    EXPECT_EQ(0, Count(CRect(620, 1002, rectGlyph.left - 2, 1058), Text));

    // Only its left half shown: the right edge, the glyph and the text past
    // the half are not printed.
    canvas.cdc().FillSolidRect(CRect(0, 1100, 1588, 1300), Paper);
    const CRect rectLower(200, 1200, 800, 1260);
    const CRect rectHalf(150, 1150, 500, 1280);
    grid.OnPrintHeaderItem({&canvas.cdc(), rectLower, rectHalf, &item});
    EXPECT_EQ(Pen, canvas.Pixel(rectLower.left, rectLower.top + 30));
    EXPECT_NE(Pen, canvas.Pixel(rectLower.right, rectLower.top + 30));
    EXPECT_NE(Pen, canvas.Pixel(700, rectLower.top)) << "the top edge does not lie in the part shown";
    EXPECT_EQ(0, Count(CRect(501, 1201, 800, 1259), Text));
    canvas.cdc().SelectObject(pOldPen);
    grid.EndPrintJob();
}

// The group-by box prints in printer pixels and the print colours: its
// height, the item 9 right and 7 down from its corner, the item's height
// and frame, all in printer lengths, the name in the print text colour on
// the print background.
TEST_F(GridPrintedPage, TheGroupByBoxPrintsInPrintLengthsAndColours) {
    MakeGrid();
    grid.EnableGroupByBox(TRUE);
    grid.InsertGroupColumn(0, 1);
    ASSERT_EQ(1, Prepare(0, 3));
    PrintPage(1);
    const int nItem = grid.GetPrintRowHeight();  // the print item height
    ASSERT_GT(nItem, 20);
    EXPECT_EQ(96 + 2 * 3 + 2 * 2 * 7 + nItem, grid.GetPrintHeaderArea().top);
    const int left = 96 + 2 * 9;
    const int top = 96 + 2 * 7;
    const int bottom = top + nItem + 2 * 3;
    EXPECT_EQ(HeaderLine, canvas.Pixel(left + 10, top));
    EXPECT_EQ(HeaderLine, canvas.Pixel(left, top + 10));
    EXPECT_EQ(HeaderLine, canvas.Pixel(left + 10, bottom));
    EXPECT_NE(HeaderLine, canvas.Pixel(left + 10, bottom - 2));
    EXPECT_LT(0, Count(CRect(left + 2, top + 2, left + 150, bottom - 1), Text)) << "the column name";
    EXPECT_EQ(Paper, canvas.Pixel(97, 97)) << "the box's print background";
    EXPECT_EQ(Paper, canvas.Pixel(left + 4, bottom - 2)) << "the item's print background";
    grid.EndPrintJob();
}

// While printing, the grid font on the printer DC is the print font; on
// another DC it stays the screen's.
TEST_F(GridPrintedPage, TheGridFontOnThePrinterIsThePrintFont) {
    MakeGrid();
    ASSERT_EQ(1, Prepare(0, 2));
    ASSERT_NE(nullptr, grid.GetPrintFont(FALSE));
    CFont* pOld = grid.SelectGridFont(&canvas.cdc());
    EXPECT_EQ((HGDIOBJ)grid.GetPrintFont(FALSE), ::GetCurrentObject(canvas.dc(), OBJ_FONT));
    canvas.cdc().SelectObject(pOld);
    DibCanvas screen(10, 10);
    pOld = grid.SelectGridFont(&screen.cdc());
    EXPECT_NE((HGDIOBJ)grid.GetPrintFont(FALSE), ::GetCurrentObject(screen.dc(), OBJ_FONT));
    screen.cdc().SelectObject(pOld);
    grid.EndPrintJob();
}

// The areas of the page and the print lengths come through the operations
// a derived grid overrides.
TEST_F(GridPrintedPage, ADerivedGridsAreasAndRowHeightsReachThePage) {
    MakeGrid();
    grid.nPrintListShift = 40;
    ASSERT_EQ(1, Prepare(0, 2));
    EXPECT_EQ(1, grid.nPrintHeightsMeasured);
    const int nRowHeader = 2 * 30;
    EXPECT_EQ(96 + nRowHeader + 40, grid.GetPrintListArea().left);
    PrintPage(1);
    EXPECT_EQ(96 + nRowHeader + 40, grid.GetRow(0)->GetItem(0)->GetRect().left) << "the rows print there";
    grid.EndPrintJob();
}

// A merged block prints once, its main item over the whole block: no grid
// line inside it, none of the covered items' texts, its frame where the
// block ends; the rows outside it print their own cells.
TEST_F(GridPrintedPage, AMergedBlockPrintsOnceOverTheBlock) {
    MakeGrid();
    grid.GetRow(0)->GetItem(0)->SetValue(COleVariant(_T("W")), FALSE);
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(0, 0, 1, 1)));
    ASSERT_EQ(1, Prepare(0, 2));
    PrintPage(1);
    const int x0 = grid.GetPrintListArea().left;
    const CRect rectRow0 = grid.GetRow(0)->GetRect();
    const CRect rectRow1 = grid.GetRow(1)->GetRect();
    const CRect rectRow2 = grid.GetRow(2)->GetRect();
    ASSERT_FALSE(rectRow0.IsRectEmpty());
    EXPECT_FALSE(VertLineAt(x0 + 200, rectRow0.top + 10, GridLine)) << "no line between the block's columns";
    EXPECT_FALSE(HorzLineAt(x0 + 100, rectRow0.bottom, GridLine)) << "no line between the block's rows";
    EXPECT_TRUE(VertLineAt(x0 + 400, rectRow1.top + 10, GridLine)) << "the block's right edge";
    EXPECT_TRUE(HorzLineAt(x0 + 100, rectRow1.bottom, GridLine)) << "the block's bottom edge";
    EXPECT_TRUE(VertLineAt(x0 + 200, rectRow2.top + 10, GridLine)) << "the row below keeps its own cells";
    EXPECT_LT(0, Count(CRect(x0, rectRow0.top, x0 + 400, rectRow1.bottom), Text)) << "the main item's text";
    EXPECT_EQ(0, Count(CRect(x0 + 210, rectRow0.top, x0 + 390, rectRow1.bottom), Text))
        << "the covered items print nothing";
    EXPECT_LT(0, Count(CRect(x0 + 410, rectRow0.top, x0 + 590, rectRow0.bottom), Text)) << "the third column";
    grid.EndPrintJob();
}

// A check item prints its state in a box one print row wide at the cell's
// left: a check mark when set, a frame around a checker pattern of every
// other pixel when indeterminate, nothing when clear.
TEST_F(GridPrintedPage, CheckItemsPrintTheMarkOrTheIndeterminatePattern) {
    MakeGrid();
    const int states[3] = {1, 2, 0};
    for (int r = 0; r < 3; r++) {
        CQelPGridCheckItem* pCheck = new CQelPGridCheckItem;
        pCheck->SetThreeState(TRUE);
        ASSERT_TRUE(grid.GetRow(r)->ReplaceItem(0, pCheck));
        pCheck->SetState(states[r], FALSE);
    }
    ASSERT_EQ(1, Prepare(0, 2));
    PrintPage(1);
    const int nBox = grid.GetPrintExpandBoxSize();
    ASSERT_LT(20, nBox);
    auto boxOf = [&](int r) {
        const CRect rc = grid.GetRow(r)->GetItem(0)->GetRect();
        return CRect(rc.left + 4, rc.top + 4, rc.left + nBox - 2, rc.bottom - 2);
    };
    EXPECT_LT(20, Count(boxOf(0), Text)) << "the check mark";
    const CRect rectMixed = boxOf(1);
    const CPoint pt = rectMixed.CenterPoint();
    for (int dy = 0; dy < 4; dy++)
        for (int dx = 0; dx < 4; dx++) {
            const COLORREF clr = canvas.Pixel(pt.x + dx, pt.y + dy);
            EXPECT_EQ(clr, canvas.Pixel(pt.x + dx + 1, pt.y + dy + 1)) << dx << "," << dy;
            EXPECT_NE(clr, canvas.Pixel(pt.x + dx + 1, pt.y + dy)) << dx << "," << dy;
        }
    EXPECT_TRUE(VertLineAt(rectMixed.left + 4, pt.y, GridLine)) << "the pattern's frame in the current pen";
    EXPECT_EQ(0, Count(boxOf(2), Text)) << "a clear box prints nothing";
    grid.EndPrintJob();
}

// A colour item prints a swatch as wide as the cell is high at its left,
// filled with its colour (the automatic colour for automatic), and its text
// right of it (the automatic label for automatic).
TEST_F(GridPrintedPage, ColourItemsPrintTheirSwatchAndText) {
    MakeGrid();
    CQelPGridColorItem* pRed = new CQelPGridColorItem;
    ASSERT_TRUE(grid.GetRow(0)->ReplaceItem(1, pRed));
    pRed->SetColor(RGB(255, 0, 0));
    CQelPGridColorItem* pAuto = new CQelPGridColorItem;
    ASSERT_TRUE(grid.GetRow(1)->ReplaceItem(1, pAuto));
    pAuto->SetAutomaticColor(RGB(0, 128, 0), _T("Auto"));
    ASSERT_EQ(1, Prepare(0, 2));
    PrintPage(1);
    auto swatchOf = [&](CQelPGridItem* pItem) {
        const CRect rc = pItem->GetRect();
        return CRect(rc.left, rc.top, rc.left + rc.Height(), rc.bottom);
    };
    auto textOf = [&](CQelPGridItem* pItem) {
        const CRect rc = pItem->GetRect();
        return CRect(rc.left + rc.Height(), rc.top, rc.right, rc.bottom);
    };
    const CRect rectRed = swatchOf(pRed);
    EXPECT_LT(rectRed.Width() * rectRed.Height() / 2, Count(rectRed, RGB(255, 0, 0)));
    EXPECT_EQ(0, Count(textOf(pRed), RGB(255, 0, 0)));
    EXPECT_LT(20, Count(textOf(pRed), Text)) << "ff0000";
    const CRect rectAuto = swatchOf(pAuto);
    EXPECT_LT(rectAuto.Width() * rectAuto.Height() / 2, Count(rectAuto, RGB(0, 128, 0)));
    EXPECT_LT(20, Count(textOf(pAuto), Text)) << "the automatic label";
    grid.EndPrintJob();
}

TEST_F(GridPrintedPage, ASliceShowsItsOwnColumnsFromTheDataAreasLeft) {
    grid.EnableRowHeader(TRUE);
    for (int i = 0; i < 4; i++) grid.InsertColumn(i, _T("C"), 300);
    AddRows(1);
    grid.GetRow(0)->GetItem(3)->SetValue(COleVariant(_T("WWWW")), FALSE);
    ASSERT_EQ(2, Prepare(0, 0));
    const CRect rectList = grid.GetPrintListArea();
    // The first slice (columns 0..2, cut at the page edge) shows nothing of
    // column 3; the second starts 1336 further: column 3 at 1800 - 1336.
    PrintPage(1);
    EXPECT_EQ(0, Count(CRect(rectList.left, rectList.top, rectList.right, rectList.top + 100), Text));
    canvas.Fill(Paper);
    PrintPage(2);
    const CRect rectItem = grid.GetRow(0)->GetItem(3)->GetRect();
    EXPECT_EQ(rectList.left + 1800 - 1336, rectItem.left);
    EXPECT_LT(20, Count(rectItem, Text));
    EXPECT_EQ(2, grid.GetPrintInfo().nPage);
    EXPECT_EQ(2, grid.GetPrintInfo().nPageFirstColumn);
    EXPECT_EQ(3, grid.GetPrintInfo().nPageLastColumn);
    grid.EndPrintJob();
}

TEST_F(GridPrintedPage, ARowTallerThanThePageIsClippedAndTheNextRowsStillPrint) {
    grid.EnableRowHeader(TRUE);
    grid.InsertColumn(0, _T("A"), 100);
    grid.AddRow(grid.CreateMultiLineRow(200), FALSE);
    AddRows(2);
    grid.GetRow(2)->GetItem(0)->SetValue(COleVariant(_T("WWW")), FALSE);
    ASSERT_EQ(2, Prepare(0, 2));
    EXPECT_EQ(1, grid.GetPrintPage(0).m_nTotal);
    EXPECT_EQ(1, grid.GetPrintPage(1).m_nFirstRow);
    const CRect rectList = grid.GetPrintListArea();
    PrintPage(1);
    // The tall row's lines stop at the data area's bottom.
    EXPECT_EQ(0, Count(CRect(0, rectList.bottom + 2, 1588, 2245), GridLine));
    canvas.Fill(Paper);
    PrintPage(2);
    const CRect rectItem = grid.GetRow(2)->GetItem(0)->GetRect();
    EXPECT_LT(rectItem.top, rectList.top + 3 * grid.GetPrintRowHeight());
    EXPECT_LT(20, Count(rectItem, Text));
    grid.EndPrintJob();
}

BOOL CALLBACK PrintedVirtualRow(QelP_GRID_VIRTUAL_DATA* pData, LPARAM lParam) {
    ++*reinterpret_cast<int*>(lParam);
    if (pData->nColumn >= 0) {
        pData->varValue.vt = VT_BSTR;
        pData->varValue.bstrVal = ::SysAllocString(L"WWW");
    }
    return TRUE;
}

TEST_F(GridPrintedPage, AVirtualPageMakesOnlyItsOwnRows) {
    int nAsked = 0;
    grid.EnableRowHeader(TRUE);
    grid.InsertColumn(0, _T("A"), 100);
    grid.EnableVirtualMode(TRUE, &PrintedVirtualRow, (LPARAM)&nAsked);
    grid.SetVirtualRowCount(1000000);
    const int nPages = Prepare(0, 999999);
    const int nPerPage = grid.GetPrintListArea().Height() / grid.GetPrintRowHeight();
    ASSERT_EQ((1000000 + nPerPage - 1) / nPerPage, nPages);
    nAsked = 0;
    PrintPage(nPages);  // the last page: the rows from 999999 down
    const int nLastRows = 1000000 - (nPages - 1) * nPerPage;
    EXPECT_EQ(2 * nLastRows, nAsked) << "a row and its one item per row of the page";
    const CRect rectList = grid.GetPrintListArea();
    const int nTop = rectList.top - 1 + (nLastRows - 1) * grid.GetPrintRowHeight();
    EXPECT_LT(20, Count(CRect(rectList.left, nTop, rectList.left + 200, nTop + grid.GetPrintRowHeight()), Text));
    EXPECT_EQ(0,
              Count(CRect(rectList.left, nTop + grid.GetPrintRowHeight() + 4, rectList.right, rectList.bottom), Text));
    // The same page again comes from the print cache.
    nAsked = 0;
    canvas.Fill(Paper);
    PrintPage(nPages);
    EXPECT_EQ(0, nAsked);
    grid.EndPrintJob();
}

TEST_F(GridPrintedPage, ThroughTheGridViewAJobPrintsItsPagesAndGivesTheScreenBack) {
    CQelPGridView* view = new CQelPGridView;
    ASSERT_TRUE(view->Create(NULL, _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), owner.Wnd(), 5));
    CQelPGridCtrl* pGrid = view->GetGridCtrl();
    pGrid->EnableRowHeader(TRUE);
    pGrid->InsertColumn(0, _T("A"), 100);
    for (int i = 0; i < 3; i++) pGrid->AddRow(pGrid->CreateRow(1), FALSE);
    pGrid->GetRow(0)->GetItem(0)->SetValue(COleVariant(_T("WWW")), FALSE);
    pGrid->AdjustLayout();
    const CRect rectScreen = pGrid->GetRow(0)->GetRect();

    CPrintInfo job;
    view->OnBeginPrinting(&canvas.cdc(), &job);
    EXPECT_TRUE(CRect(96, 96, 1588 - 96, 2245 - 96) == job.m_rectDraw) << "the printer's page less half an inch";
    EXPECT_EQ(1u, job.GetMaxPage());
    EXPECT_EQ((LPVOID)&pGrid->GetPrintInfo(), job.m_lpUserData);
    job.m_nCurPage = 1;
    job.m_rectDraw.SetRect(0, 0, 1588, 2245);
    view->OnPrint(&canvas.cdc(), &job);
    const CRect rectItem = pGrid->GetRow(0)->GetItem(0)->GetRect();
    EXPECT_EQ(96 + 60, rectItem.left) << "half an inch and the row header";
    EXPECT_LT(20, Count(rectItem, Text));
    EXPECT_TRUE(HorzLineAt(rectItem.left + 100, pGrid->GetPrintHeaderArea().top, HeaderLine));
    view->OnEndPrinting(&canvas.cdc(), &job);
    EXPECT_FALSE(pGrid->IsPrinting());
    EXPECT_EQ(nullptr, pGrid->GetPrintFont(FALSE));
    EXPECT_EQ(rectScreen, pGrid->GetRow(0)->GetRect());
    view->DestroyWindow();
}

}  // namespace
