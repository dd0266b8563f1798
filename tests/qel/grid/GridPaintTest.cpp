// The grid's painting, rendered by WM_PRINTCLIENT into a 32-bit DIB: the
// rows area of an empty grid, the text drawer, the cells' data bars, colour
// scales, state icons and button, the header menu buttons, the group-by box,
// the selection frame, the left offset, the check boxes and the virtual
// rows' geometry. The colours are the colour set's, and the look is a
// recording one that draws nothing, so every pixel checked comes from the
// grid's own drawing. WM_PRINT of a bordered grid, border and scroll-bar
// strip included, is printed in the default look.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "CQelPGlobalUtils.h"
#include "CQelPGridColorItem.h"
#include "CQelPGridColumnsInfo.h"
#include "CQelPGridDataStateIconSet.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "GridTestOwner.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"

// A recording look that also keeps the rectangles of the grid operations the
// tests measure (group-by box prompt and items, selection frame, check boxes).
class GridPaintLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(GridPaintLook)
public:
    static std::vector<std::pair<int, CRect>>& Rects() {
        static std::vector<std::pair<int, CRect>> rects;
        return rects;
    }
    static std::vector<CRect> RectsOf(int slot) {
        std::vector<CRect> found;
        for (const auto& r : Rects())
            if (r.first == slot) found.push_back(r.second);
        return found;
    }
    COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) override {
        Rects().push_back({QelVMSlot_OnFillGridGroupByBoxTitleBackground, rect});
        return RecordingVisualManager::OnFillGridGroupByBoxTitleBackground(pDC, rect);
    }
    BOOL OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override {
        Rects().push_back({QelVMSlot_OnDrawGridGroupByBoxItemBorder, rect});
        return RecordingVisualManager::OnDrawGridGroupByBoxItemBorder(pGrid, pDC, rect);
    }
    BOOL OnDrawGridSelectionBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bActive) override {
        Rects().push_back({QelVMSlot_OnDrawGridSelectionBorder, rect});
        return RecordingVisualManager::OnDrawGridSelectionBorder(pGrid, pDC, rect, bActive);
    }
    BOOL DrawThemedCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nCheck, BOOL bEnabled,
                            BOOL bPressed) override {
        Rects().push_back({QelVMSlot_DrawThemedCheckBox, rect});
        CheckBoxScales().push_back({GetDrawScale(), IsScaledCheckBoxes()});
        return TRUE;
    }
    // The drawing scale and the scaled flag each check box was drawn with.
    static std::vector<std::pair<double, BOOL>>& CheckBoxScales() {
        static std::vector<std::pair<double, BOOL>> scales;
        return scales;
    }
};
IMPLEMENT_DYNCREATE(GridPaintLook, RecordingVisualManager)

namespace {

const COLORREF PaintBack = RGB(250, 250, 240);
const COLORREF PaintInk = RGB(0, 0, 128);
const COLORREF PaintHLine = RGB(200, 0, 0);
const COLORREF PaintVLine = RGB(0, 160, 0);
const COLORREF PaintHeader = RGB(220, 220, 255);

int PaintPx(int n) { return g_QelGlobalUtils.ScaleByDPI(n); }

// A colour set that paints every area the tests look at in its own colour.
QelP_GRID_COLOR_DATA PaintColorSet() {
    QelP_GRID_COLOR_DATA set;
    set.m_clrBackground = PaintBack;
    set.m_clrText = PaintInk;
    set.m_clrHorzLine = PaintHLine;
    set.m_clrVertLine = PaintVLine;
    set.m_HeaderColors.m_clrBackground = PaintHeader;
    return set;
}

// An item whose painting fields the tests set.
class PaintItem : public CQelPGridItem {
public:
    explicit PaintItem(const COleVariant& value = COleVariant()) : CQelPGridItem(value) {}
    using CQelPGridItem::m_nColorScaleValue;
    using CQelPGridItem::m_nDataBarPercent;
    using CQelPGridItem::m_nStateIconPercent;
};

// The grid of the tests: a visible child of its owner in the recording look,
// with the paint colour set.
class GridPaint : public ::testing::Test {
protected:
    void SetUp() override {
        GridPaintLook::Rects().clear();
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.SetColorTheme(PaintColorSet());
    }
    // The client area as WM_PRINTCLIENT paints it.
    void Paint(DibCanvas& canvas) {
        canvas.Fill(RGB(1, 2, 3));
        ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    }
    // One row of one column holding a PaintItem of the value.
    PaintItem* OneCell(const COleVariant& value = COleVariant(), int nWidth = 200) {
        grid.AddColumns(1, nWidth);
        grid.AddRows(1);
        CQelPGridRow* pRow = grid.m_lstItems.GetHead();
        PaintItem* pItem = new PaintItem(value);
        pRow->ReplaceItem(0, pItem);
        grid.AdjustLayout();
        return pItem;
    }

    RecordingLookScope look{RUNTIME_CLASS(GridPaintLook)};
    GridOwner owner;
    TestGrid grid;
};

// ---- WM_PRINT of the whole window ---------------------------------------------------------------------

// A bordered grid printed by WM_PRINT (border, background and client area,
// as a window is printed into a picture of its parent): the border in the
// set's colour on the window's edge, the client area at the border's offset
// (its last column too), and the strip of the horizontal scroll bar in the
// scroll-bar colour even though the system bar itself prints nothing here.
// Nothing keeps the fill colour.
TEST(GridWindowPrint, BorderClientAreaAndScrollBarStripAreAllPrinted) {
    const COLORREF Fill = RGB(1, 2, 3);
    const COLORREF PaintBorder = RGB(90, 0, 90);
    GridOwner owner;
    ::ShowWindow(owner.Hwnd(), SW_SHOWNA);
    TestGrid grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 120, 250, 260), owner.Wnd(), 103));
    grid.InsertColumn(0, _T("Name"), 110);
    grid.InsertColumn(1, _T("Value"), 110);
    grid.AddRows(4);
    grid.AdjustLayout();
    QelP_GRID_COLOR_DATA set = PaintColorSet();
    set.m_clrBorder = PaintBorder;
    grid.SetColorTheme(set);

    CRect rectWindow;
    grid.GetWindowRect(rectWindow);
    CRect rectBar;
    grid.GetScrollBarCtrl(SB_HORZ)->GetWindowRect(rectBar);
    ASSERT_FALSE(rectBar.IsRectEmpty());
    rectBar.OffsetRect(-rectWindow.left, -rectWindow.top);

    DibCanvas canvas(rectWindow.Width(), rectWindow.Height(), Fill);
    ::SendMessage(grid.GetSafeHwnd(), WM_PRINT, (WPARAM)canvas.dc(), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
    ::GdiFlush();

    const int w = canvas.width(), h = canvas.height();
    int nKept = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) nKept += canvas.Pixel(x, y) == Fill;
    EXPECT_EQ(0, nKept);
    for (int x = 0; x < w; x++) {
        EXPECT_EQ(PaintBorder, canvas.Pixel(x, 0)) << "top, x " << x;
        EXPECT_EQ(PaintBorder, canvas.Pixel(x, h - 1)) << "bottom, x " << x;
    }
    for (int y = 0; y < h; y++) {
        EXPECT_EQ(PaintBorder, canvas.Pixel(0, y)) << "left, y " << y;
        EXPECT_EQ(PaintBorder, canvas.Pixel(w - 1, y)) << "right, y " << y;
    }
    // The client's last column, below the rows: the grid's background.
    EXPECT_EQ(PaintBack, canvas.Pixel(w - 2, rectBar.top - 3));
    EXPECT_EQ(g_QelGlobalData.clrThemeLight, canvas.Pixel(rectBar.CenterPoint().x, rectBar.CenterPoint().y));
}

// ---- The rows area of a grid without rows -----------------------------------------------------------

// A header item drawn from a description: the header background over the
// rectangle (the group-by box item's border in group-by box mode), the text in
// the header text colour placed by the description's alignment, and the
// answer whether the text was cut; no text drawn answers FALSE.
TEST_F(GridPaint, AHeaderItemDrawnFromItsDescription) {
    const COLORREF HeaderInk = RGB(128, 0, 0);
    QelP_GRID_COLOR_DATA set = PaintColorSet();
    set.m_HeaderColors.m_clrText = HeaderInk;
    grid.SetColorTheme(set);
    grid.AddColumns(2, 100);
    grid.AdjustLayout();
    DibCanvas canvas(300, 40);
    auto count = [&](const CRect& rect, COLORREF clr) {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++) n += canvas.Pixel(x, y) == clr;
        return n;
    };
    const CRect rect(0, 0, 300, 30);

    CQelPGridHeaderItemContent content;
    content.m_strText = _T("WWW");
    content.m_nColumn = 1;
    content.m_nTextMargin = 3;
    content.m_bTextCut = TRUE;
    canvas.Fill(RGB(1, 2, 3));
    EXPECT_FALSE(grid.OnDrawHeaderItemContent(&canvas.cdc(), rect, &content));
    EXPECT_FALSE(content.m_bTextCut);
    EXPECT_EQ(PaintHeader, canvas.Pixel(150, 3)) << "the header background";
    EXPECT_LT(10, count(CRect(0, 0, 150, 30), HeaderInk)) << "left aligned";
    EXPECT_EQ(0, count(CRect(150, 0, 300, 30), HeaderInk));

    content.m_dwAlign = QelGridAlignRight;
    canvas.Fill(RGB(1, 2, 3));
    grid.OnDrawHeaderItemContent(&canvas.cdc(), rect, &content);
    EXPECT_EQ(0, count(CRect(0, 0, 150, 30), HeaderInk));
    EXPECT_LT(10, count(CRect(150, 0, 300, 30), HeaderInk)) << "right aligned";

    content.m_strText = _T("WWWWWWWWWWWWWWWWWWWW");
    EXPECT_TRUE(grid.OnDrawHeaderItemContent(&canvas.cdc(), CRect(0, 0, 40, 30), &content));
    EXPECT_TRUE(content.m_bTextCut);

    content.m_strText.Empty();
    content.m_bGroupByBox = TRUE;
    canvas.Fill(RGB(1, 2, 3));
    GridPaintLook::Rects().clear();
    EXPECT_FALSE(grid.OnDrawHeaderItemContent(&canvas.cdc(), rect, &content));
    EXPECT_EQ(0, count(rect, HeaderInk));
    ASSERT_EQ(1u, GridPaintLook::RectsOf(QelVMSlot_OnDrawGridGroupByBoxItemBorder).size());
    EXPECT_EQ(rect, GridPaintLook::RectsOf(QelVMSlot_OnDrawGridGroupByBoxItemBorder)[0]);
}

// The text colour query of an item drawn from a description is handed the
// description, so a derived grid can colour by it.
TEST_F(GridPaint, AHeaderItemsDescriptionReachesTheTextColourQuery) {
    class DescribedGrid : public TestGrid {
    public:
        COLORREF GetHeaderTextColor(BOOL bSelected, BOOL bSkip, int nColumn,
                                    const CQelPGridHeaderItemContent* pContent) override {
            if (pContent != NULL && pContent->m_strText == _T("Alarm")) return RGB(0, 0, 200);
            return TestGrid::GetHeaderTextColor(bSelected, bSkip, nColumn, pContent);
        }
    };
    DescribedGrid described;
    ASSERT_TRUE(described.CreateIn(owner.Wnd(), 400, 300, 8));
    described.AddColumns(2, 100);
    described.AdjustLayout();
    DibCanvas canvas(300, 40);
    canvas.Fill(RGB(1, 2, 3));
    CQelPGridHeaderItemContent content;
    content.m_strText = _T("Alarm");
    content.m_nColumn = 0;
    described.OnDrawHeaderItemContent(&canvas.cdc(), CRect(0, 0, 300, 30), &content);
    int n = 0;
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 300; x++) n += canvas.Pixel(x, y) == RGB(0, 0, 200);
    EXPECT_LT(10, n);
}

TEST_F(GridPaint, EmptyGridDrawsItsVerticalLinesOnly) {
    grid.AddColumns(3);
    grid.m_bGridItemBorders = FALSE;
    grid.AdjustLayout();
    DibCanvas canvas(400, 300);
    Paint(canvas);

    const CRect list = grid.GetListArea();
    // Each column adds its width, the first (the tree column) also the
    // extra left offset: the base height when there is no row header.
    const int nOffset = grid.m_nBaseHeight;
    const int xLines[] = {list.left + 100 + nOffset - 1, list.left + 200 + nOffset - 1, list.left + 300 + nOffset - 1};
    int nLinePixels = 0;
    for (int x : xLines) {
        if (x >= list.right) continue;
        EXPECT_EQ(PaintVLine, canvas.Pixel(x, list.top + 5)) << x;
        EXPECT_EQ(PaintVLine, canvas.Pixel(x, list.bottom - 1)) << x;
        nLinePixels += list.Height();
    }
    EXPECT_EQ(nLinePixels, canvas.CountOther(PaintBack, list));
}

struct EmptyTextCase {
    const char* name;
    BOOL noMatch;       // a filter hides every row
    COLORREF expected;  // colour of the text's pixels
};

TEST_F(GridPaint, EmptyGridAndNoMatchTextsAreDrawnInsideTheirInsetOnly) {
    const EmptyTextCase cases[] = {
        {"empty grid", FALSE, PaintInk},
        {"no match", TRUE, g_QelGlobalData.clrThemeDkShadow},
    };
    grid.AddColumns(2);
    grid.m_bGridItemBorders = FALSE;
    grid.SetEmptyGridText(_T("No rows to show here at all"));
    grid.SetFilteredOutText(_T("No row matches the filter"));
    for (const EmptyTextCase& c : cases) {
        if (c.noMatch) grid.AddRows(2);
        grid.AdjustLayout();
        grid.m_bFilteringActive = c.noMatch;
        DibCanvas canvas(400, 300);
        Paint(canvas);

        const CRect list = grid.GetListArea();
        CRect inset = list;
        inset.DeflateRect(3 * PaintPx(3), 3 * PaintPx(2));
        const int nInside = canvas.CountOther(PaintBack, inset);
        EXPECT_GT(nInside, 0) << c.name;
        EXPECT_EQ(nInside, canvas.CountOther(PaintBack, list)) << c.name << ": nothing outside the inset, no lines";
        EXPECT_GT(canvas.Count(c.expected, inset), 0) << c.name;
        // Centred: the text's pixels lie on both sides of the middle.
        const CRect leftHalf(inset.left, inset.top, inset.CenterPoint().x, inset.bottom);
        const CRect rightHalf(inset.CenterPoint().x, inset.top, inset.right, inset.bottom);
        EXPECT_GT(canvas.CountOther(PaintBack, leftHalf), 0) << c.name;
        EXPECT_GT(canvas.CountOther(PaintBack, rightHalf), 0) << c.name;
    }
}

// ---- The text drawer -------------------------------------------------------------------------------

// The canvas with the stock GUI font selected and transparent text.
void PrepareTextCanvas(DibCanvas& canvas) {
    ::SelectObject(canvas.dc(), ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(canvas.dc(), TRANSPARENT);
    ::SetTextColor(canvas.dc(), RGB(0, 0, 0));
}

int CanvasLineHeight(DibCanvas& canvas) {
    TEXTMETRIC tm = {};
    ::GetTextMetrics(canvas.dc(), &tm);
    return tm.tmHeight;
}

TEST(GridDrawItemText, ThreeLinesInTwoAndAHalfShowTwoAndAnEllipsis) {
    TestGrid grid;
    DibCanvas canvas(200, 100);
    DibCanvas expected(200, 100);
    PrepareTextCanvas(canvas);
    PrepareTextCanvas(expected);
    const int h = CanvasLineHeight(canvas);
    const CRect rect(5, 5, 150, 5 + h * 5 / 2);

    const UINT format = DT_NOPREFIX | DT_END_ELLIPSIS;  // top-aligned, several lines
    EXPECT_TRUE(grid.DrawItemText(&canvas.cdc(), _T("alpha\nbeta\ngamma"), rect, format));

    // Two whole lines fit: the text loses its third line and the part of a
    // line left at the bottom, and takes "..." after the second line.
    CRect rectTwoLines = rect;
    rectTwoLines.bottom -= rect.Height() % h;
    ::DrawTextW(expected.dc(), L"alpha\nbeta...", -1, rectTwoLines,
                format | DT_WORDBREAK | DT_EXTERNALLEADING | DT_EDITCONTROL);
    EXPECT_TRUE(canvas.SameColors(expected));
    EXPECT_EQ(0, canvas.CountOther(RGB(255, 255, 255), CRect(0, 5 + 2 * h, 200, 100)));
}

TEST(GridDrawItemText, ATooWideCentredLineStartsAtTheLeft) {
    const UINT aligns[] = {DT_CENTER, DT_RIGHT};
    for (UINT align : aligns) {
        TestGrid grid;
        DibCanvas canvas(120, 40);
        DibCanvas expected(120, 40);
        PrepareTextCanvas(canvas);
        PrepareTextCanvas(expected);
        const CRect rect(10, 5, 60, 30);
        const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | align;
        EXPECT_TRUE(grid.DrawItemText(&canvas.cdc(), _T("MMMMMMMMMMMM"), rect, format)) << align;
        CRect rectLeft = rect;
        ::DrawTextW(expected.dc(), L"MMMMMMMMMMMM", -1, rectLeft, format & ~align);
        EXPECT_TRUE(canvas.SameColors(expected)) << align;
    }
}

TEST(GridDrawItemText, AFittingLineKeepsItsAlignmentAndIsNotCut) {
    TestGrid grid;
    DibCanvas canvas(200, 40);
    DibCanvas expected(200, 40);
    PrepareTextCanvas(canvas);
    PrepareTextCanvas(expected);
    const CRect rect(10, 5, 190, 30);
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_RIGHT;
    EXPECT_FALSE(grid.DrawItemText(&canvas.cdc(), _T("abc"), rect, format));
    CRect rectExpected = rect;
    ::DrawTextW(expected.dc(), L"abc", -1, rectExpected, format);
    EXPECT_TRUE(canvas.SameColors(expected));
}

// ---- Cells -------------------------------------------------------------------------------------------

// The x of the rightmost pixel of the colour in the rows [top, bottom), -1 when none.
int RightmostOf(const DibCanvas& canvas, COLORREF color, int top, int bottom) {
    for (int x = canvas.width() - 1; x >= 0; x--)
        for (int y = top; y < bottom; y++)
            if (canvas.Pixel(x, y) == color) return x;
    return -1;
}

TEST_F(GridPaint, RightAlignedTextEndsBeforeTheButton) {
    grid.AddColumns(1, 200);
    grid.GetColumnsInfo().GetColumn(0)->m_nItemAlign = QelGridAlignRight;
    grid.AddRows(1);
    CQelPGridRow* pRow = grid.m_lstItems.GetHead();
    CQelPGridItem* pItem = new CQelPGridItem(COleVariant(_T("wide")));
    pItem->SetFlags(pItem->GetFlags() | QelGridItemHasList);
    pRow->ReplaceItem(0, pItem);
    grid.AdjustLayout();
    grid.MakeActive(pRow, 0);
    pItem->Select(TRUE);
    ASSERT_FALSE(pItem->GetButtonRect().IsRectEmpty());
    DibCanvas canvas(400, 300);
    Paint(canvas);

    const CRect cell = pItem->GetRect();
    const int xTextEnd = cell.right - PaintPx(3) - pItem->GetButtonRect().Width();
    const int xInk = RightmostOf(canvas, PaintInk, cell.top, cell.bottom);
    ASSERT_GE(xInk, 0);
    EXPECT_LT(xInk, xTextEnd);
    EXPECT_GE(xInk, xTextEnd - 4) << "the text is right-aligned to the button";
}

// With alternate rows, cells of even row ids take the even-rows record and
// the others the odd-rows record, fill and text alike; without the option
// both keep the set's background.
TEST_F(GridPaint, AlternateRowsTakeTheEvenAndOddRecords) {
    const COLORREF EvenBack = RGB(230, 240, 200), EvenInk = RGB(120, 0, 0);
    const COLORREF OddBack = RGB(200, 220, 250), OddInk = RGB(0, 90, 0);
    QelP_GRID_COLOR_DATA set = PaintColorSet();
    set.m_EvenColors.m_clrBackground = EvenBack;
    set.m_EvenColors.m_clrText = EvenInk;
    set.m_OddColors.m_clrBackground = OddBack;
    set.m_OddColors.m_clrText = OddInk;
    grid.SetColorTheme(set);
    grid.AddColumns(1, 200);
    grid.AddRows(2);
    for (POSITION pos = grid.m_lstItems.GetHeadPosition(); pos != NULL;)
        grid.m_lstItems.GetNext(pos)->GetItem(0)->SetValue(COleVariant(_T("WWWW")), FALSE);
    grid.AdjustLayout();
    const CRect even = grid.GetRow(0)->GetItem(0)->GetRect();
    const CRect odd = grid.GetRow(1)->GetItem(0)->GetRect();
    for (BOOL bAlternate : {TRUE, FALSE}) {
        grid.m_bAlternateRows = bAlternate;
        DibCanvas canvas(400, 300);
        Paint(canvas);
        EXPECT_EQ(bAlternate ? EvenBack : PaintBack, canvas.Pixel(even.right - 3, even.top + 3)) << bAlternate;
        EXPECT_EQ(bAlternate ? OddBack : PaintBack, canvas.Pixel(odd.right - 3, odd.top + 3)) << bAlternate;
        EXPECT_EQ(bAlternate, canvas.Count(EvenInk, even) > 0) << bAlternate;
        EXPECT_EQ(bAlternate, canvas.Count(OddInk, odd) > 0) << bAlternate;
    }
    grid.m_bAlternateRows = FALSE;
}

// The active item's button lies on the theme face: a browse button shows
// "..." in the theme text colour, a drop-down button is the look's combo
// arrow (the recording look draws nothing of it) with no text.
TEST_F(GridPaint, ABrowseButtonShowsDotsADropDownButtonTheLooksArrow) {
    grid.AddColumns(2, 150);
    grid.AddRows(1);
    CQelPGridRow* pRow = grid.m_lstItems.GetHead();
    CQelPGridItem* pBrowse = pRow->GetItem(0);
    CQelPGridItem* pList = pRow->GetItem(1);
    pBrowse->SetFlags(pBrowse->GetFlags() | QelGridItemHasBrowse);
    pList->SetFlags(pList->GetFlags() | QelGridItemHasList);
    grid.AdjustLayout();
    const QelGlobalData& gd = g_QelGlobalData;
    ASSERT_NE(gd.clrThemeText, gd.clrThemeFace);

    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(0, 0), GRID_SEL_NEW | GRID_SEL_BY_CLICK, FALSE));
    CRect rectButton = pBrowse->GetButtonRect();
    ASSERT_FALSE(rectButton.IsRectEmpty());
    look.ClearLog();
    DibCanvas canvas(400, 300);
    Paint(canvas);
    EXPECT_GT(canvas.Count(gd.clrThemeFace, rectButton), 0);
    EXPECT_GT(canvas.Count(gd.clrThemeText, rectButton), 0) << "the dots";
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawComboDropButton));

    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(0, 1), GRID_SEL_NEW | GRID_SEL_BY_CLICK, FALSE));
    rectButton = pList->GetButtonRect();
    ASSERT_FALSE(rectButton.IsRectEmpty());
    EXPECT_TRUE(pBrowse->GetButtonRect().IsRectEmpty()) << "only the active item has a button";
    look.ClearLog();
    DibCanvas second(400, 300);
    Paint(second);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawComboDropButton));
    EXPECT_EQ(rectButton.Width() * rectButton.Height(), second.Count(gd.clrThemeFace, rectButton));
}

TEST_F(GridPaint, DataBarIsOnePixelAtZeroAndTheCellLessOneEachSideAtFull) {
    const COLORREF Bar = RGB(30, 120, 220);
    QelP_GRID_COLOR_DATA set = PaintColorSet();
    set.m_DataBarColors.m_clrBackground = Bar;
    grid.SetColorTheme(set);
    PaintItem* pItem = OneCell();
    const CRect cell = pItem->GetRect();
    const int nBarHeight = cell.Height() - 1 - 2;
    const struct {
        int percent;
        int width;
    } cases[] = {{0, 1}, {50, (cell.Width() - 2) / 2}, {100, cell.Width() - 2}, {101, 0}, {-1, 0}};
    for (const auto& c : cases) {
        pItem->m_nDataBarPercent = c.percent;
        DibCanvas canvas(400, 300);
        Paint(canvas);
        EXPECT_EQ(c.width * nBarHeight, canvas.Count(Bar, cell)) << c.percent;
        if (c.width > 0) EXPECT_EQ(Bar, canvas.Pixel(cell.left + 1, cell.top + 2)) << c.percent;
    }
}

TEST_F(GridPaint, ColorScaleTakesTheMiddleAtFiftyAndTheHighestAboveAHundred) {
    const COLORREF Low = RGB(200, 0, 0);
    const COLORREF Middle = RGB(0, 200, 0);
    const COLORREF High = RGB(0, 0, 200);
    QelP_GRID_COLOR_DATA set = PaintColorSet();
    set.m_clrScaleLow = Low;
    set.m_clrScaleMiddle = Middle;
    set.m_clrScaleHigh = High;
    grid.SetColorTheme(set);
    PaintItem* pItem = OneCell();
    const struct {
        int value;
        COLORREF color;
    } cases[] = {{0, Low}, {50, Middle}, {100, High}, {150, High}};
    for (const auto& c : cases) {
        pItem->m_nColorScaleValue = c.value;
        DibCanvas canvas(400, 300);
        Paint(canvas);
        const CPoint centre = pItem->GetRect().CenterPoint();
        EXPECT_EQ(c.color, canvas.Pixel(centre.x, centre.y)) << c.value;
    }
}

TEST_F(GridPaint, StateIconOfFourImagesTakesTheLastAtFullAndTheThirdAtNinetyNine) {
    const COLORREF Icons[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 0, 255)};
    CQelPGridDataStateIconSet icons;
    icons.m_Images.SetImageSize(CSize(8, 8));
    HBITMAP hbm = OpaqueBitmap(32, 8, [&](int x, int) { return Icons[x / 8]; });
    ASSERT_GE(icons.m_Images.AddImage(hbm), 0);
    ::DeleteObject(hbm);
    ASSERT_EQ(4, icons.m_Images.GetCount());
    grid.SetColumnIconSet(0, &icons);
    PaintItem* pItem = OneCell();
    const struct {
        int percent;
        int image;
    } cases[] = {{0, 0}, {100, 3}, {99, 2}, {50, 1}};
    for (const auto& c : cases) {
        pItem->m_nStateIconPercent = c.percent;
        DibCanvas canvas(400, 300);
        Paint(canvas);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(i == c.image ? 64 : 0, canvas.Count(Icons[i], pItem->GetRect())) << c.percent << " image " << i;
    }
    grid.SetColumnIconSet(0, NULL);
}

TEST_F(GridPaint, CheckBoxesStaySquareAtAnyZoom) {
    const struct {
        double zoom;
        CSize size;  // the look's box size
        int side;    // the side drawn
    } cases[] = {{1.0, CSize(13, 13), 13}, {1.5, CSize(13, 13), 20}, {2.0, CSize(14, 10), 20}, {1.0, CSize(9, 15), 9}};
    grid.SetZoomScaleRange(1.0, 2.0);
    for (const auto& c : cases) {
        look.Set(QelVMSlot_GetCheckBoxSize, c.size);
        grid.SetZoomScale(c.zoom, FALSE);
        DibCanvas canvas(100, 100);
        CRect rect(10, 10, 90, 90);
        grid.DrawCheckBox(&canvas.cdc(), rect, 1, FALSE, FALSE, TRUE, 2, 0x20);
        EXPECT_EQ(c.side, rect.Width()) << c.zoom;
        EXPECT_EQ(c.side, rect.Height()) << c.zoom;
        EXPECT_EQ(CPoint(10 + (80 - c.side) / 2, 10 + (80 - c.side) / 2), rect.TopLeft()) << c.zoom;
        const std::vector<CRect> drawn = GridPaintLook::RectsOf(QelVMSlot_DrawThemedCheckBox);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(rect, drawn.back()) << c.zoom;
        // The look draws at the zoom, scaled above 1, and is back at 1 after.
        ASSERT_FALSE(GridPaintLook::CheckBoxScales().empty());
        EXPECT_DOUBLE_EQ(c.zoom, GridPaintLook::CheckBoxScales().back().first) << c.zoom;
        EXPECT_EQ(c.zoom > 1.0, GridPaintLook::CheckBoxScales().back().second != FALSE) << c.zoom;
        EXPECT_DOUBLE_EQ(1.0, CQelPVisualManager::GetInstance()->GetDrawScale()) << c.zoom;
        EXPECT_FALSE(CQelPVisualManager::GetInstance()->IsScaledCheckBoxes()) << c.zoom;
    }
}

// ---- Header ------------------------------------------------------------------------------------------

// A grid whose columns all show the header menu button.
class MenuButtonGrid : public TestGrid {
public:
    BOOL IsFilterCallbackOn(int) const override { return TRUE; }
};

TEST(GridHeaderImages, MenuButtonsShowTheImageOfTheSortState) {
    RecordingLookScope look{RUNTIME_CLASS(GridPaintLook)};
    GridOwner owner;
    MenuButtonGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.SetColorTheme(PaintColorSet());
    grid.AddColumns(3);
    grid.GetColumnsInfo().EnableMultipleSort(TRUE);
    grid.GetColumnsInfo().SetSortColumn(0, TRUE, TRUE);
    grid.GetColumnsInfo().SetSortColumn(1, FALSE, TRUE);
    grid.AdjustLayout();

    const COLORREF Images[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(6, 6));
    HBITMAP hbm = OpaqueBitmap(18, 6, [&](int x, int) { return Images[x / 6]; });
    ASSERT_GE(strip.AddImage(hbm), 0);
    ::DeleteObject(hbm);
    grid.SetHeaderImages(&strip);

    DibCanvas canvas(400, 300);
    ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    const int expected[] = {1, 2, 0};  // ascending, descending, not sorted
    for (int nColumn = 0; nColumn < 3; nColumn++) {
        CRect rectColumn;
        grid.GetColumnsInfo().GetColumnRect(nColumn, rectColumn);
        const CRect button = grid.GetHeaderButtonRect(rectColumn, nColumn);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(i == expected[nColumn] ? 36 : 0, canvas.Count(Images[i], button))
                << "column " << nColumn << " image " << i;
    }
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawGridHeaderSortArrow));

    // Without images the sorted columns show a sort arrow in their button.
    CQelPToolBarImages empty;
    grid.SetHeaderImages(&empty);
    look.ClearLog();
    ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(2, look.Count(QelVMSlot_OnDrawGridHeaderSortArrow));
    grid.SetHeaderImages(NULL);
}

// While the item-borders option is on each cell draws its own grid lines:
// the horizontal pen along its bottom and, the bottom side being set and the
// top not, along its top; the vertical pen down its right edge. Without the
// grid-lines option the cell draws none. The first of two by two cells is
// looked at (the area past the last row and column is the list's).
TEST_F(GridPaint, ACellDrawsItsOwnLinesInTheGridsPens) {
    grid.AddColumns(2, 100);
    grid.AddRows(2);
    grid.AdjustLayout();
    ASSERT_TRUE(grid.m_bGridItemBorders);
    grid.SetCurSel(CQelPGridCellId(), 0);
    const CRect cell = grid.GetRow(0)->GetItem(0)->GetRect();
    ASSERT_FALSE(cell.IsRectEmpty());
    const int x = cell.left + cell.Width() / 2;
    const int y = cell.CenterPoint().y;
    DibCanvas canvas(400, 300);
    Paint(canvas);
    EXPECT_EQ(PaintHLine, canvas.Pixel(x, cell.bottom));
    EXPECT_EQ(PaintHLine, canvas.Pixel(x, cell.top));
    EXPECT_EQ(PaintVLine, canvas.Pixel(cell.right, y));
    EXPECT_EQ(PaintBack, canvas.Pixel(x, y));
    grid.m_bGridLines = FALSE;
    Paint(canvas);
    EXPECT_NE(PaintHLine, canvas.Pixel(x, cell.bottom));
    EXPECT_NE(PaintHLine, canvas.Pixel(x, cell.top));
    EXPECT_NE(PaintVLine, canvas.Pixel(cell.right, y));
}

// The current cell, not highlighted, is framed one pixel wide in the dark
// shadow colour (below the cell's top line) while the focus-frame option is
// on and no selection frame is shown, or while a shown selection frame has
// more than one range; the background fills the rest.
TEST_F(GridPaint, TheCurrentCellsDarkFrame) {
    PaintItem* pItem = OneCell(COleVariant(_T("")), 200);
    grid.AddRows(1);
    grid.AdjustLayout();
    const struct {
        const char* name;
        BOOL bFocusFrame;
        BOOL bSelectionFrame;
        bool bSecondRange;
        bool bFramed;
    } cases[] = {
        {"focus frame, no selection frame", TRUE, FALSE, false, true},
        {"no focus frame", FALSE, FALSE, false, false},
        {"a selection frame instead", TRUE, TRUE, false, false},
        {"a selection frame over two ranges", FALSE, TRUE, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.m_bDrawFocusFrame = c.bFocusFrame;
        grid.m_bShowSelectionBorder = c.bSelectionFrame;
        if (c.bSecondRange) {
            grid.SetCurSel(CQelPGridCellId(1, 0), 0x0A0, FALSE);
            grid.SetCurSel(CQelPGridCellId(0, 0), 0x220, FALSE);
        } else {
            grid.SetCurSel(CQelPGridCellId(0, 0), 0x0A0, FALSE);
        }
        ASSERT_EQ(CQelPGridCellId(0, 0), grid.GetCurSelItemID());
        ASSERT_EQ(c.bSecondRange ? 2 : 1, grid.GetSelectionCount());
        const CRect cell = pItem->GetRect();
        DibCanvas canvas(400, 300);
        Paint(canvas);
        const int x = cell.left + cell.Width() / 2;
        const COLORREF clrEdge = c.bFramed ? g_QelGlobalData.clrBtnDkShadow : PaintBack;
        EXPECT_EQ(clrEdge, canvas.Pixel(x, cell.top + 1)) << "top";
        EXPECT_EQ(clrEdge, canvas.Pixel(cell.left, cell.CenterPoint().y)) << "left";
        EXPECT_EQ(PaintBack, canvas.Pixel(x, cell.top + 3)) << "inside";
    }
}

// Every cell of the active item's merged block is the focused cell: with
// the active identifier on a covered cell, the block's main item (which
// draws the block) draws the current cell's dark frame, not a highlight.
TEST_F(GridPaint, TheActiveCellsMergedBlockIsTheCurrentCell) {
    PaintItem* pItem = OneCell(COleVariant(_T("")), 200);
    grid.AddRows(1);
    grid.AdjustLayout();
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(0, 0, 0, 1)));
    grid.m_bDrawFocusFrame = TRUE;
    grid.m_bShowSelectionBorder = FALSE;
    grid.SetCurSel(CQelPGridCellId(1, 0), 0x0A0, FALSE);
    ASSERT_EQ(CQelPGridCellId(1, 0), grid.GetCurSelItemID());
    DibCanvas canvas(400, 300);
    Paint(canvas);
    const CRect block = pItem->GetMergedRect();
    ASSERT_FALSE(block.IsRectEmpty());
    const int x = block.left + block.Width() / 2;
    EXPECT_EQ(g_QelGlobalData.clrBtnDkShadow, canvas.Pixel(x, block.top + 1)) << "top";
    EXPECT_EQ(g_QelGlobalData.clrBtnDkShadow, canvas.Pixel(block.left, block.CenterPoint().y)) << "left";
    EXPECT_EQ(PaintBack, canvas.Pixel(x, block.top + 3)) << "inside";
}

// A grid of one visible column without whole-row selection, selection frame
// or full-cell highlight is a list: a highlighted cell shows the selection
// fill under its text only (the text's room, two pixels round it); with the
// full-cell highlight the whole cell is filled.
TEST_F(GridPaint, AListHighlightsOnlyTheTextOfASelectedCell) {
    const COLORREF PaintSel = RGB(255, 200, 0);
    QelP_GRID_COLOR_DATA set = PaintColorSet();
    set.m_SelColors.m_clrBackground = PaintSel;
    set.m_SelInactiveColors.m_clrBackground = PaintSel;
    grid.SetColorTheme(set);
    grid.AddColumns(1, 300);
    grid.AddRows(2);
    grid.GetRow(1)->GetItem(0)->SetValue(COleVariant(_T("WWW")), FALSE);
    grid.AdjustLayout();
    grid.m_bShowSelectionBorder = FALSE;
    grid.SetCurSel(CQelPGridCellId(0, 0), 0x0A0, FALSE);
    grid.SetCurSel(CQelPGridCellId(1, 0), 0x140, FALSE);
    ASSERT_TRUE(grid.GetRow(1)->GetItem(0)->IsSelected());
    const CRect cell = grid.GetRow(1)->GetItem(0)->GetRect();
    const int y = cell.CenterPoint().y;
    for (BOOL bFullCell : {FALSE, TRUE}) {
        SCOPED_TRACE(bFullCell ? "full-cell highlight" : "list");
        grid.m_bFullCellHighlight = bFullCell;
        DibCanvas canvas(400, 300);
        Paint(canvas);
        EXPECT_EQ(PaintSel, canvas.Pixel(cell.left + PaintPx(2), y)) << "before the text";
        EXPECT_EQ(bFullCell ? PaintSel : PaintBack, canvas.Pixel(cell.right - 10, y)) << "far right of the text";
    }
}

// A grid that keeps the boxes it is asked to draw sort arrows in.
class SortArrowGrid : public TestGrid {
public:
    void OnDrawSortArrow(CDC* pDC, CRect rect, BOOL bAscending) override {
        arrows.push_back({rect, bAscending});
        TestGrid::OnDrawSortArrow(pDC, rect, bAscending);
    }
    std::vector<std::pair<CRect, BOOL>> arrows;
};

// The sort arrow of a header item, in the default look: the box at the item's
// right end, inset by five pixels, one header button wide less both insets
// and flattened by 0.134 of that side at the top and at the bottom; the
// look's dark arrow in it points up for an ascending sort and down for a
// descending one, clear of the name; an unsorted column shows none.
TEST(GridHeaderSortArrow, TheArrowSitsAtTheItemsRightEndPointingTheSortsWay) {
    GridOwner owner;
    SortArrowGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(3, 100);
    grid.GetColumnsInfo().EnableMultipleSort(TRUE);
    grid.GetColumnsInfo().SetSortColumn(0, TRUE, TRUE);
    grid.GetColumnsInfo().SetSortColumn(1, FALSE, TRUE);
    grid.AdjustLayout();
    DibCanvas canvas(400, 300);
    ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    auto dark = [&canvas](const CRect& rect) {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++) {
                const COLORREF clr = canvas.Pixel(x, y);
                n += GetRValue(clr) < 0x60 && GetGValue(clr) < 0x60 && GetBValue(clr) < 0x60;
            }
        return n;
    };
    ASSERT_EQ(2u, grid.arrows.size()) << "the two sorted columns";
    const int nInset = PaintPx(5);
    const int nSide = grid.GetButtonWidth() - 2 * nInset;
    ASSERT_GT(nSide, 4);
    const int direction[3] = {1, -1, 0};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        CRect rectBox;
        grid.GetColumnsInfo().GetColumnRect(i, rectBox);
        rectBox.DeflateRect(nInset, nInset);
        rectBox.left = rectBox.right - nSide;
        rectBox.DeflateRect(0, (int)(nSide * 0.134));
        if (direction[i] == 0) {
            EXPECT_EQ(0, dark(rectBox));
            continue;
        }
        EXPECT_EQ(rectBox, grid.arrows[i].first);
        EXPECT_EQ(direction[i] > 0, grid.arrows[i].second != FALSE);
        EXPECT_LT(0, dark(rectBox));
        // The arrow's tip is the end of the glyph that lies on its middle
        // column: the top row's dark pixels for an arrow pointing up, the
        // bottom row's for one pointing down.
        int xMin = INT_MAX, xMax = INT_MIN, yTop = INT_MAX, yBottom = INT_MIN;
        for (int y = rectBox.top; y < rectBox.bottom; y++)
            for (int x = rectBox.left; x < rectBox.right; x++)
                if (dark(CRect(x, y, x + 1, y + 1)) != 0) {
                    xMin = std::min(xMin, x);
                    xMax = std::max(xMax, x);
                    yTop = std::min(yTop, y);
                    yBottom = std::max(yBottom, y);
                }
        auto offMiddle = [&](int y) {  // twice the distance of the row's nearest dark pixel from the middle
            int nBest = INT_MAX;
            for (int x = xMin; x <= xMax; x++)
                if (dark(CRect(x, y, x + 1, y + 1)) != 0) nBest = std::min(nBest, std::abs(2 * x - xMin - xMax));
            return nBest;
        };
        ASSERT_LT(yTop, yBottom);
        if (direction[i] > 0)
            EXPECT_LT(offMiddle(yTop), offMiddle(yBottom)) << "pointing up";
        else
            EXPECT_GT(offMiddle(yTop), offMiddle(yBottom)) << "pointing down";
        EXPECT_EQ(0, dark(CRect(rectBox.left - 25, rectBox.top, rectBox.left - 5, rectBox.bottom)))
            << "clear of the name";
    }
}

// A menu button's sort arrow (no image strip to show): the button inset by
// five pixels; a box at least as wide as high becomes the square at its right
// end, flattened by 0.134 of its height at the top and at the bottom, while a
// tall narrow box is taken whole, so the arrow is not squashed flat.
TEST(GridHeaderSortArrow, AMenuButtonFlattensOnlyAWideArrowBox) {
    GridOwner owner;
    SortArrowGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(1, 100);
    grid.GetColumnsInfo().SetSortColumn(0, FALSE, FALSE);
    CQelPToolBarImages empty;
    grid.SetHeaderImages(&empty);
    DibCanvas canvas(200, 200);
    struct Case {
        CRect button;
        CRect box;
    };
    const Case cases[] = {
        {CRect(0, 0, 20, 60), CRect(5, 5, 15, 55)},                                           // tall and narrow: whole
        {CRect(0, 0, 60, 20), CRect(45, 5 + (int)(10 * 0.134), 55, 15 - (int)(10 * 0.134))},  // wide: a square
        {CRect(10, 10, 40, 40), CRect(15, 15 + (int)(20 * 0.134), 35, 35 - (int)(20 * 0.134))},  // square
    };
    for (const Case& c : cases) {
        grid.arrows.clear();
        grid.OnDrawHeaderImage(&canvas.cdc(), c.button, 0, TRUE);
        ASSERT_EQ(1u, grid.arrows.size());
        EXPECT_EQ(c.box, grid.arrows[0].first) << c.button.Width() << "x" << c.button.Height();
        EXPECT_FALSE(grid.arrows[0].second) << "descending";
    }
    grid.SetHeaderImages(NULL);
}

TEST_F(GridPaint, HeaderTextThatDoesNotFitIsOfferedAsTheColumnTooltip) {
    grid.InsertColumn(0, _T("A name far too long for its narrow column"), 40);
    grid.InsertColumn(1, _T("Fits"), 200);
    grid.AdjustLayout();
    DibCanvas canvas(400, 300);
    Paint(canvas);
    CString strTip;
    EXPECT_TRUE(grid.GetColumnsInfo().GetColumnToolTip(0, 0, 0, strTip));
    EXPECT_EQ(CString(_T("A name far too long for its narrow column")), strTip);
    EXPECT_FALSE(grid.GetColumnsInfo().GetColumnToolTip(1, 0, 0, strTip));
    EXPECT_TRUE(strTip.IsEmpty());
    EXPECT_FALSE(grid.GetColumnsInfo().GetColumnToolTip(7, 0, 0, strTip));
}

// ---- Group-by box ------------------------------------------------------------------------------------

TEST_F(GridPaint, EmptyGroupByBoxShowsThePromptInItsTitleBox) {
    // The look leaves the text colour to the grid: the set's text colour.
    look.Set<COLORREF>(QelVMSlot_OnFillGridGroupByBoxBackground, QelNoColor);
    look.Set<COLORREF>(QelVMSlot_OnFillGridGroupByBoxTitleBackground, QelNoColor);
    grid.AddColumns(3);
    grid.EnableGroupByBox(TRUE);
    grid.AdjustLayout();
    DibCanvas canvas(400, 300);
    Paint(canvas);

    CString strPrompt;
    ASSERT_TRUE(strPrompt.LoadString(17064));
    EXPECT_FALSE(strPrompt.IsEmpty());
    CClientDC dc(&grid);
    CFont* pOld = grid.SelectGridFont(&dc);
    const int nTextWidth = dc.GetTextExtent(strPrompt).cx;
    dc.SelectObject(pOld);

    const std::vector<CRect> titles = GridPaintLook::RectsOf(QelVMSlot_OnFillGridGroupByBoxTitleBackground);
    ASSERT_EQ(1u, titles.size());
    const CRect expected(5, 5, 5 + nTextWidth + 2 * PaintPx(3), grid.GetGroupByBoxHeight() - 5);
    EXPECT_EQ(expected, titles[0]);
    EXPECT_GT(canvas.Count(PaintInk, titles[0]), 0) << "the prompt is drawn";
    CRect outside = titles[0];
    outside.left = outside.right;
    outside.right = 400;
    EXPECT_EQ(0, canvas.Count(PaintInk, outside));
    EXPECT_TRUE(GridPaintLook::RectsOf(QelVMSlot_OnDrawGridGroupByBoxItemBorder).empty());
}

TEST_F(GridPaint, GroupColumnsStepDownAndRightInTheGroupByBox) {
    grid.InsertColumn(0, _T("Name"), 100);
    grid.InsertColumn(1, _T("Country"), 100);
    grid.InsertColumn(2, _T("Port"), 100);
    grid.EnableGroupByBox(TRUE);
    grid.GetColumnsInfo().InsertGroupColumn(0, 2);
    grid.GetColumnsInfo().InsertGroupColumn(1, 0);
    grid.GetColumnsInfo().InsertGroupColumn(2, 1);
    grid.AdjustLayout();
    DibCanvas canvas(400, 300);
    Paint(canvas);

    CClientDC dc(&grid);
    CFont* pOld = grid.SelectGridFont(&dc);
    const LPCTSTR names[] = {_T("Port"), _T("Name"), _T("Country")};
    std::vector<CRect> expected;
    int x = PaintPx(9);
    int y = PaintPx(7);
    for (LPCTSTR name : names) {
        const int nWidth = dc.GetTextExtent(name).cx + PaintPx(49) + PaintPx(3);
        expected.push_back(CRect(x, y, x + nWidth, y + grid.m_nBaseHeight + PaintPx(3)));
        x += nWidth + PaintPx(4);
        y += PaintPx(10);
    }
    dc.SelectObject(pOld);
    EXPECT_EQ(expected, GridPaintLook::RectsOf(QelVMSlot_OnDrawGridGroupByBoxItemBorder));
    EXPECT_EQ(PaintPx(3) + 2 * PaintPx(7) + 2 * PaintPx(10) + grid.m_nBaseHeight, grid.GetGroupByBoxHeight());
}

// ---- Row numbers, selection frame, left offset --------------------------------------------------------

TEST_F(GridPaint, RowNumbersAreTheRowIdsPlusOneDownTheRows) {
    const COLORREF HeaderInk = RGB(128, 0, 64);
    QelP_GRID_COLOR_DATA set = PaintColorSet();
    set.m_HeaderColors.m_clrText = HeaderInk;
    grid.SetColorTheme(set);
    grid.AddColumns(2);
    grid.EnableRowHeader(TRUE);
    grid.m_bLineNumbers = TRUE;
    grid.AddRows(3);
    // Values 30, 10, 20 in the first column, then sorted by it: the numbers
    // follow the rows as shown, not as added.
    const long values[] = {30, 10, 20};
    int nAdded = 0;
    for (POSITION pos = grid.m_lstItems.GetHeadPosition(); pos != NULL;)
        grid.m_lstItems.GetNext(pos)->GetItem(0)->SetValue(COleVariant(values[nAdded++]), FALSE);
    grid.SetSortColumn(0, TRUE);
    std::vector<CString> numbers;
    for (POSITION pos = grid.m_lstItems.GetHeadPosition(); pos != NULL;)
        numbers.push_back(grid.GetRowNumberText(grid.m_lstItems.GetNext(pos)));
    EXPECT_EQ((std::vector<CString>{_T("3"), _T("1"), _T("2")}), numbers);
    std::vector<CString> shown;
    for (POSITION pos = grid.m_lstTerminalItems.GetHeadPosition(); pos != NULL;)
        shown.push_back(grid.GetRowNumberText(grid.m_lstTerminalItems.GetNext(pos)));
    EXPECT_EQ((std::vector<CString>{_T("1"), _T("2"), _T("3")}), shown);
    CQelPGridRow unplaced;
    EXPECT_EQ(CString(), grid.GetRowNumberText(&unplaced));

    DibCanvas canvas(400, 300);
    Paint(canvas);
    // Each row header cell carries ink: its number; the shown rows run down.
    int nTop = -1;
    for (POSITION pos = grid.m_lstTerminalItems.GetHeadPosition(); pos != NULL;) {
        const CRect row = grid.m_lstTerminalItems.GetNext(pos)->GetRect();
        EXPECT_GT(row.top, nTop);
        nTop = row.top;
        const CRect cell(grid.m_rectRowHeader.left, row.top, grid.m_rectRowHeader.right, row.bottom);
        EXPECT_GT(canvas.Count(HeaderInk, cell), 0);
    }
}

// Group rows take numbers too, and a row hidden under a collapsed group
// keeps its number: the numbers are the places in the display list.
TEST_F(GridPaint, GroupRowsAndCollapsedRowsUseUpTheirNumbers) {
    grid.AddColumns(1);
    grid.EnableRowHeader(TRUE);
    grid.m_bLineNumbers = TRUE;
    grid.AddRows(3);
    const LPCTSTR names[] = {_T("B"), _T("A"), _T("B")};
    int nAdded = 0;
    for (POSITION pos = grid.m_lstItems.GetHeadPosition(); pos != NULL;)
        grid.m_lstItems.GetNext(pos)->GetItem(0)->SetValue(COleVariant(names[nAdded++]), FALSE);
    grid.InsertGroupColumn(0, 0);
    grid.m_lstTerminalItems.GetHead()->Expand(FALSE);
    grid.AdjustLayout();
    std::vector<CString> numbers;
    for (POSITION pos = grid.m_lstTerminalItems.GetHeadPosition(); pos != NULL;)
        numbers.push_back(grid.GetRowNumberText(grid.m_lstTerminalItems.GetNext(pos)));
    EXPECT_EQ((std::vector<CString>{_T("1"), _T("2"), _T("3"), _T("4"), _T("5")}), numbers);
    EXPECT_FALSE(grid.m_lstTerminalItems.GetHead()->IsExpanded());
}

// The drop marker: two horizontal lines through the middle of its rectangle
// and two end bars at each side, the inner ones a pixel shorter at both ends,
// in the drop-marker pen.
TEST_F(GridPaint, TheDropMarkerIsADoubleLineBetweenDoubleEndBars) {
    grid.AddColumns(1);
    grid.AdjustLayout();
    DibCanvas canvas(100, 40);
    canvas.Fill(RGB(1, 2, 3));
    grid.m_rectDropLine = CRect(10, 10, 60, 20);
    grid.OnDrawDropMarker(&canvas.cdc());
    grid.m_rectDropLine.SetRectEmpty();
    const COLORREF ink = g_QelGlobalData.clrBtnText;
    const struct {
        int x, y;
        bool inked;
    } points[] = {
        {30, 14, true},  {30, 15, true}, {30, 13, false}, {30, 16, false}, {59, 14, true},
        {60, 14, false}, {10, 10, true}, {10, 19, true},  {10, 20, false}, {11, 10, false},
        {11, 11, true},  {11, 18, true}, {11, 19, false}, {59, 10, true},  {58, 10, false},
        {58, 11, true},  {58, 18, true}, {12, 12, false}, {9, 14, false},
    };
    for (const auto& p : points) EXPECT_EQ(p.inked, canvas.Pixel(p.x, p.y) == ink) << p.x << "," << p.y;
}

// Header cells show their columns selected, except with whole-row selection,
// where they do only while everything is selected and the row header shows.
TEST_F(GridPaint, WholeRowSelectionShowsHeaderCellsSelectedOnlyWithAllAndTheRowHeader) {
    class SelectionWatchingGrid : public TestGrid {
    public:
        COLORREF GetHeaderTextColor(BOOL bSelected, BOOL bSkip, int nColumn,
                                    const CQelPGridHeaderItemContent* pContent) override {
            if (nColumn >= 0 && nColumn < 2 && !bSkip) selected[nColumn] = bSelected != FALSE;
            return TestGrid::GetHeaderTextColor(bSelected, bSkip, nColumn, pContent);
        }
        bool selected[2] = {};
    };
    const struct {
        const char* name;
        BOOL wholeRow, rowHeader, all;
        bool first, second;
    } cases[] = {
        {"cells, column 1", FALSE, FALSE, FALSE, false, true},
        {"whole rows, column 1", TRUE, FALSE, FALSE, false, false},
        {"whole rows, all, no row header", TRUE, FALSE, TRUE, false, false},
        {"whole rows, all, row header", TRUE, TRUE, TRUE, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionWatchingGrid watching;
        ASSERT_TRUE(watching.CreateIn(owner.Wnd(), 400, 300, 8));
        watching.AddColumns(2, 100);
        watching.AddRows(3);
        watching.m_bWholeRowSel = c.wholeRow;
        watching.EnableRowHeader(c.rowHeader);
        watching.AdjustLayout();
        if (c.all)
            watching.SelectAll(FALSE);
        else
            watching.SelectColumn(1, FALSE);
        DibCanvas canvas(400, 300);
        ::SendMessage(watching.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        EXPECT_EQ(c.first, watching.selected[0]);
        EXPECT_EQ(c.second, watching.selected[1]);
    }
}

struct FrameCase {
    const char* name;
    BOOL wholeRow;
    BOOL sorted;   // sorted by a column: grouping is active
    BOOL grouped;  // grouped by a column as well
    int ranges;
    bool drawn;
};

TEST_F(GridPaint, SelectionFrameOnlyAroundOneRangeOfCells) {
    const FrameCase cases[] = {
        {"one range", FALSE, FALSE, FALSE, 1, true},         {"whole rows", TRUE, FALSE, FALSE, 1, false},
        {"two ranges", FALSE, FALSE, FALSE, 2, false},       {"sorted", FALSE, TRUE, FALSE, 1, false},
        {"sorted and grouped", FALSE, TRUE, TRUE, 1, false},
    };
    grid.AddColumns(3);
    grid.AddRows(4);
    grid.AdjustLayout();
    for (const FrameCase& c : cases) {
        GridPaintLook::Rects().clear();
        grid.m_bWholeRowSel = c.wholeRow;
        grid.RemoveGroupColumn(2);
        grid.RemoveSortColumn(1);
        if (c.grouped) grid.InsertGroupColumn(0, 2);
        if (c.sorted) grid.SetSortColumn(1);
        grid.AdjustLayout();
        ASSERT_EQ(c.grouped ? 5 : 4, (int)grid.m_arrRowsById.GetSize()) << c.name;
        while (!grid.m_lstSel.IsEmpty()) delete grid.m_lstSel.RemoveHead();
        grid.m_lstSel.AddTail(new CQelPGridRange(0, 1, 1, 2));
        if (c.ranges == 2) grid.m_lstSel.AddTail(new CQelPGridRange(2, 3, 2, 3));
        grid.m_idActive = CQelPGridCellId(1, 0);
        grid.m_idLastSel = CQelPGridCellId(2, 1);
        grid.m_rectSelFrame = grid.GetSelectionBorderRect();
        EXPECT_EQ(!c.wholeRow, !!grid.CanShowSelectionFrame()) << c.name;
        DibCanvas canvas(400, 300);
        Paint(canvas);

        const std::vector<CRect> frames = GridPaintLook::RectsOf(QelVMSlot_OnDrawGridSelectionBorder);
        EXPECT_EQ(c.drawn ? 1u : 0u, frames.size()) << c.name;
        if (!c.drawn || frames.empty()) continue;
        CRect expected;
        expected.UnionRect(grid.GetRow(1)->GetItem(0)->GetRect(), grid.GetRow(2)->GetItem(1)->GetRect());
        expected.InflateRect(2, 1, 2, 2);
        EXPECT_EQ(expected, frames[0]) << c.name;
    }
    while (!grid.m_lstSel.IsEmpty()) delete grid.m_lstSel.RemoveHead();
}

TEST_F(GridPaint, LeftOffsetIsFilledExceptInHighContrast) {
    const COLORREF Offset = RGB(90, 60, 30);
    QelP_GRID_COLOR_DATA set = PaintColorSet();
    set.m_LeftOffsetColors.m_clrBackground = Offset;
    grid.SetColorTheme(set);
    grid.AddColumns(2);
    grid.AddRows(3);
    grid.AdjustLayout();
    const struct {
        const char* name;
        BOOL black;
        BOOL white;
        bool filled;
    } cases[] = {{"normal", FALSE, FALSE, true},
                 {"high contrast black", TRUE, FALSE, false},
                 {"high contrast white", FALSE, TRUE, false}};
    for (const auto& c : cases) {
        DisplayRecordScope display;
        g_QelGlobalData.bIsHighContrastBlack = c.black;
        g_QelGlobalData.bIsHighContrastWhite = c.white;
        DibCanvas canvas(400, 300);
        Paint(canvas);
        const CRect row = grid.m_lstItems.GetHead()->GetRect();
        const CRect offset(row.left, row.top + 1, row.left + grid.GetRowIndent(), row.bottom);
        EXPECT_EQ(c.filled ? offset.Width() * offset.Height() : 0, canvas.Count(Offset, offset)) << c.name;
    }
}

// ---- Virtual rows ------------------------------------------------------------------------------------

TEST_F(GridPaint, VirtualHitTestFindsRowsColumnsAndTheLeftOffset) {
    grid.AddColumns(2);
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(100);
    grid.AdjustLayout();
    const CRect list = grid.GetListArea();
    const int nOffset = grid.GetRowIndent();
    ASSERT_GT(nOffset, 0);
    const struct {
        const char* name;
        CPoint point;
        CQelPGridCellId id;
        int area;
    } cases[] = {
        {"one pixel below the list top", CPoint(list.left + nOffset + 5, list.top + 1), CQelPGridCellId(0, 0), 2},
        {"second column of row 2", CPoint(list.left + nOffset + 150, list.top + 2 * grid.GetRowHeight() + 3),
         CQelPGridCellId(2, 1), 2},
        {"left offset", CPoint(list.left + 2, list.top + 3), CQelPGridCellId(0, -1), 1},
        {"right of the last column", CPoint(list.left + nOffset + 205, list.top + 3), CQelPGridCellId(-1, -1), 1},
        {"above the list", CPoint(list.left + 50, list.top - 5), CQelPGridCellId(-1, -1), 1},
    };
    for (const auto& c : cases) {
        int nArea = -7;
        const CQelPGridCellId id = grid.HitTestVirtual(c.point, &nArea);
        EXPECT_EQ(c.id.m_nRow, id.m_nRow) << c.name;
        EXPECT_EQ(c.id.m_nColumn, id.m_nColumn) << c.name;
        EXPECT_EQ(c.area, nArea) << c.name;
    }
    EXPECT_TRUE(grid.GetVirtualRowRect(-1).IsRectEmpty());
    EXPECT_TRUE(grid.GetVirtualRowRect(100).IsRectEmpty());
    EXPECT_EQ(CRect(list.left, list.top - 1, list.left + grid.GetColumnsInfo().GetTotalWidth(),
                    list.top - 1 + grid.GetRowHeight()),
              grid.GetVirtualRowRect(0));
}

}  // namespace

namespace {

TEST_F(GridPaint, ColorItemShowsItsSwatchAndTheAutomaticColourForNone) {
    const COLORREF Chosen = RGB(1, 2, 255);
    const COLORREF Automatic = RGB(40, 140, 40);
    grid.AddColumns(1, 200);
    grid.AddRows(1);
    CQelPGridRow* pRow = grid.m_lstItems.GetHead();
    CQelPGridColorItem* pItem = new CQelPGridColorItem;
    pItem->SetAutomaticColor(Automatic, _T("Automatic"));
    pRow->ReplaceItem(0, pItem);
    grid.AdjustLayout();
    const CRect cell = pItem->GetRect();
    // The swatch: a cell-high square at the left, one pixel in (two at the
    // top and left), framed in black.
    const CRect swatch(cell.left + 2, cell.top + 2, cell.left + cell.Height() - 1, cell.bottom - 1);
    const struct {
        const char* name;
        COLORREF color;
        COLORREF fill;
    } cases[] = {{"chosen", Chosen, Chosen}, {"automatic", QelNoColor, Automatic}};
    for (const auto& c : cases) {
        pItem->SetColor(c.color);
        DibCanvas canvas(400, 300);
        Paint(canvas);
        EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(swatch.left, swatch.top)) << c.name;
        EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(swatch.right - 1, swatch.bottom - 1)) << c.name;
        CRect inside = swatch;
        inside.DeflateRect(1, 1);
        EXPECT_EQ(inside.Width() * inside.Height(), canvas.Count(c.fill, inside)) << c.name;
        // The text (the hexadecimal value, or the automatic label) right of the swatch.
        const CRect text(cell.left + cell.Height(), cell.top + 1, cell.right, cell.bottom);
        EXPECT_GT(canvas.Count(PaintInk, text), 0) << c.name;
    }
    EXPECT_EQ(CString(), pItem->FormatItem()) << "the automatic label is shown only while drawing";
}

}  // namespace
