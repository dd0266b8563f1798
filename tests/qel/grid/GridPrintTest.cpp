// The grid's print state and pagination on a 192-dpi A4 page (1588 x 2245
// pixels) played by a memory DC through the class library's printer seam
// (no printer exists under Wine): the margins, the print colours and fonts,
// the job's record, the bands of rows and the slices of wide columns.
#include <afxdlgs.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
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
    TestGrid grid;
    DibCanvas canvas{64, 64};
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

}  // namespace
