// The Office 2007 look's grid rows (row header cells, the select-all area's
// sign and frame, group rows, the colour set), planner rows (captions,
// caption text, appointment cells, the time colour, headers, header panes,
// the all-day band) and the menus' split lines, drawn from FIX_GRIDPLANNER,
// whose colours are each of their own and whose planner work colour is pure
// blue; and the inherited drawing outside the bitmap look.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>

#include "CQelPGridCtrl.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPPlannerViewMonth.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

const COLORREF kSentinelGp = RGB(1, 2, 3);
const int kButtonBorderGp = 83;  // the menu items' split line image, one frame

const COLORREF kItemBorderGp = RGB(130, 0, 0);
const COLORREF kNcAreaGp = RGB(131, 0, 0);
const COLORREF kNcTextGp = RGB(132, 0, 0);
const COLORREF kTodayBorderGp = RGB(137, 0, 0);
const COLORREF kNormalBorderGp = RGB(142, 0, 0);
const COLORREF kPressedBorderGp = RGB(145, 0, 0);
const COLORREF kSeparatorGp = RGB(146, 0, 0);
const COLORREF kBlueGp = RGB(0, 0, 255);

// Each channel within the tolerance.
bool NearGp(COLORREF a, COLORREF b, int nTolerance = 1) {
    return abs(GetRValue(a) - GetRValue(b)) <= nTolerance && abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// A pure red shade between two reds of the fixture.
bool RedBetweenGp(COLORREF clr, int nLow, int nHigh) {
    return GetGValue(clr) == 0 && GetBValue(clr) == 0 && GetRValue(clr) >= nLow && GetRValue(clr) <= nHigh;
}

// The button text colour set to one no caption answer otherwise gives (the
// system's is black, which NULL cannot be told from), put back at the end.
class ButtonTextColourScopeGp {
public:
    ButtonTextColourScopeGp() : m_clrSaved(g_QelGlobalData.clrBtnText) { g_QelGlobalData.clrBtnText = RGB(10, 20, 30); }
    ~ButtonTextColourScopeGp() { g_QelGlobalData.clrBtnText = m_clrSaved; }

private:
    COLORREF m_clrSaved;
};

// A grid whose focus and look-colour flags a test sets.
class FocusGrid : public CQelPGridCtrl {
public:
    void SetStates(BOOL bFocused, BOOL bLookColors) {
        m_bFocused = bFocused;
        m_bVisualManagerStyle = bLookColors;
    }
};

}  // namespace

class GridPlanner2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    GridPlanner2007() : FixtureStyle2007Test(L"FIX_GRIDPLANNER") {}
    void TearDown() override {
        m_look.SetPlannerCellState(FALSE, FALSE);
        m_look.SetPlannerCaptionBottom(FALSE);
        FixtureStyle2007Test::TearDown();
    }
    CQelPPlannerViewDay m_dayView;
    CQelPPlannerViewMonth m_monthView;
};

// ---- grid -----------------------------------------------------------------------

// A row header cell starts a pixel lower, fills between its state's colours,
// ends in a separator row and has its state's border at both sides.
TEST_F(GridPlanner2007, RowHeaderCellByState) {
    struct Case {
        BOOL bPressed;
        int nLow, nHigh;
        COLORREF clrBorder;
    } const cases[] = {{FALSE, 140, 141, kNormalBorderGp}, {TRUE, 143, 144, kPressedBorderGp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bPressed);
        DibCanvas canvas(20, 20, kSentinelGp);
        EXPECT_FALSE(m_look.OnDrawGridRowHeaderItemBorder(NULL, &canvas.cdc(), CRect(0, 0, 20, 20), c.bPressed));
        EXPECT_EQ(20, canvas.Count(kSentinelGp, CRect(0, 0, 20, 1))) << "the top row is left";
        EXPECT_TRUE(RedBetweenGp(canvas.Pixel(10, 10), c.nLow, c.nHigh)) << canvas.Pixel(10, 10);
        EXPECT_EQ(kSeparatorGp, canvas.Pixel(10, 19));
        EXPECT_EQ(c.clrBorder, canvas.Pixel(0, 10));
        EXPECT_EQ(c.clrBorder, canvas.Pixel(19, 10));
        EXPECT_EQ(c.clrBorder, canvas.Pixel(0, 19)) << "the sides run to the bottom";
    }
}

// The select-all frame: the header border outside, the area's highlighted
// and shadow colours inside; the sign fills the lower right triangle only,
// and the clip region is given back.
TEST_F(GridPlanner2007, SelectAllFrameAndSignByState) {
    struct Case {
        BOOL bPressed;
        COLORREF clrOuter, clrLight, clrShadow, clrSign;
    } const cases[] = {{FALSE, kNormalBorderGp, RGB(150, 0, 0), RGB(151, 0, 0), RGB(154, 0, 0)},
                       {TRUE, kPressedBorderGp, RGB(152, 0, 0), RGB(153, 0, 0), RGB(155, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bPressed);
        DibCanvas frame(20, 20, kSentinelGp);
        EXPECT_TRUE(m_look.OnDrawGridSelectAllAreaBorder(NULL, &frame.cdc(), CRect(0, 0, 20, 20), c.bPressed));
        EXPECT_EQ(c.clrOuter, frame.Pixel(10, 0));
        EXPECT_EQ(c.clrOuter, frame.Pixel(19, 10));
        EXPECT_EQ(c.clrLight, frame.Pixel(10, 1));
        EXPECT_EQ(c.clrLight, frame.Pixel(1, 10));
        EXPECT_EQ(c.clrShadow, frame.Pixel(18, 10));
        EXPECT_EQ(c.clrShadow, frame.Pixel(10, 18));
        EXPECT_EQ(kSentinelGp, frame.Pixel(10, 10));

        DibCanvas sign(20, 20, kSentinelGp);
        m_look.OnDrawGridSortArrow(NULL, &sign.cdc(), CRect(0, 0, 20, 20), TRUE, c.bPressed);
        EXPECT_EQ(c.clrSign, sign.Pixel(18, 18));
        EXPECT_EQ(kSentinelGp, sign.Pixel(1, 1));
        sign.cdc().FillSolidRect(0, 0, 20, 20, RGB(9, 9, 9));
        EXPECT_EQ(RGB(9, 9, 9), sign.Pixel(1, 1)) << "the clip region stays as it was";
    }
}

// A group row's text: the window text unless the grid has the focus, then
// the theme text in the look's colours and the button shadow without them.
TEST_F(GridPlanner2007, GroupRowTextColour) {
    DisplayRecordScope display;
    g_QelGlobalData.clrWindowText = RGB(11, 0, 0);
    g_QelGlobalData.clrThemeText = RGB(12, 0, 0);
    g_QelGlobalData.clrBtnShadow = RGB(13, 0, 0);
    struct Case {
        BOOL bFocused, bLookColors;
        COLORREF clrText;
    } const cases[] = {{FALSE, FALSE, RGB(11, 0, 0)},
                       {FALSE, TRUE, RGB(11, 0, 0)},
                       {TRUE, TRUE, RGB(12, 0, 0)},
                       {TRUE, FALSE, RGB(13, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bFocused << c.bLookColors);
        FocusGrid grid;
        grid.SetStates(c.bFocused, c.bLookColors);
        DibCanvas canvas(20, 20, kSentinelGp);
        EXPECT_EQ(c.clrText, m_look.OnFillGridGroupBackground(&grid, &canvas.cdc(), CRect(0, 0, 20, 20), FALSE));
        EXPECT_EQ(0, canvas.Count(kSentinelGp)) << "the row is filled";
    }
}

TEST_F(GridPlanner2007, ColourSetIsTheStyles) {
    QelP_GRID_COLOR_DATA colors;
    EXPECT_TRUE(m_look.GetGridColorTheme(NULL, colors));
    EXPECT_EQ(RGB(160, 0, 0), colors.m_EvenColors.m_clrBackground);
    EXPECT_EQ(RGB(161, 0, 0), colors.m_LeftOffsetColors.m_clrBorder);
    EXPECT_EQ(RGB(162, 0, 0), colors.m_clrHorzLine);
}

// A grid that looks like a tree control takes an unselected tree item's
// background (the theme light colour) and text (the theme text colour); the
// rest of the set stays the style's.
TEST_F(GridPlanner2007, TreeLookGridTakesTheTreeColours) {
    class TreeLookGrid : public CQelPGridCtrl {
    public:
        BOOL IsTreeLook() const override { return TRUE; }
    };
    CQelPGridCtrl plainGrid;
    TreeLookGrid treeGrid;
    QelP_GRID_COLOR_DATA plain, tree;
    EXPECT_TRUE(m_look.GetGridColorTheme(&plainGrid, plain));
    EXPECT_TRUE(m_look.GetGridColorTheme(&treeGrid, tree));
    EXPECT_EQ(g_QelGlobalData.clrThemeLight, tree.m_clrBackground);
    EXPECT_EQ(g_QelGlobalData.clrThemeText, tree.m_clrText);
    EXPECT_NE(plain.m_clrBackground, tree.m_clrBackground);
    EXPECT_EQ(plain.m_EvenColors.m_clrBackground, tree.m_EvenColors.m_clrBackground);
}

// ---- planner --------------------------------------------------------------------

// The four tints of a caption that is not today's: HSV (H, S x s, min(V x v,
// 1)) with (s, v) (0.2, 1.12), (0.4, 1.09), (0.48, 1.08), (0.37, 1.1), in the
// order (0.4, 0.2, 0.37, 0.48) for split captions.
TEST(Planner2007Colours, CaptionTints) {
    struct Case {
        COLORREF clrBase;
        BOOL bSplit;
        COLORREF clrs[4];
    } const cases[] = {
        {RGB(0, 0, 255), FALSE, {RGB(204, 204, 255), RGB(153, 153, 255), RGB(133, 133, 255), RGB(161, 161, 255)}},
        {RGB(0, 0, 255), TRUE, {RGB(153, 153, 255), RGB(204, 204, 255), RGB(161, 161, 255), RGB(133, 133, 255)}},
        {RGB(0, 0, 100), FALSE, {RGB(90, 90, 112), RGB(65, 65, 109), RGB(56, 56, 108), RGB(69, 69, 110)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clrBase << " " << c.bSplit);
        COLORREF clrs[4];
        CQelPVisualManager2007::GetPlannerCaptionColors(c.clrBase, c.bSplit, clrs);
        for (int i = 0; i < 4; i++) EXPECT_TRUE(NearGp(c.clrs[i], clrs[i])) << i << ": " << clrs[i];
    }
}

// Today's caption: the upper and lower halves (split) or the left and right
// halves in the two caption pairs, framed a pixel wider in the today border;
// the answer is NULL, no text colour of the look's own.
TEST_F(GridPlanner2007, TodaysCaptionHalvesAndBorder) {
    ButtonTextColourScopeGp buttonText;
    for (BOOL bSplit : {TRUE, FALSE}) {
        SCOPED_TRACE(bSplit);
        DibCanvas canvas(40, 20, kSentinelGp);
        EXPECT_EQ((COLORREF)NULL, m_look.OnFillPlannerCaption(&canvas.cdc(), &m_monthView, CRect(5, 0, 35, 20), TRUE,
                                                              FALSE, FALSE, bSplit));
        const CPoint first = bSplit ? CPoint(20, 4) : CPoint(10, 10);
        const CPoint second = bSplit ? CPoint(20, 15) : CPoint(30, 10);
        EXPECT_TRUE(RedBetweenGp(canvas.Pixel(first.x, first.y), 133, 134)) << canvas.Pixel(first.x, first.y);
        EXPECT_TRUE(RedBetweenGp(canvas.Pixel(second.x, second.y), 135, 136)) << canvas.Pixel(second.x, second.y);
        EXPECT_EQ(kTodayBorderGp, canvas.Pixel(4, 10));
        EXPECT_EQ(kTodayBorderGp, canvas.Pixel(35, 10));
        EXPECT_EQ(kTodayBorderGp, canvas.Pixel(20, 0));
        EXPECT_EQ(kSentinelGp, canvas.Pixel(3, 10));
    }
}

// Other captions: a day view's a pixel in on every side and unframed; a
// month view's a pixel shorter and framed a pixel wider in the planner
// colour, unless told to draw no line; nothing at all while the month view
// draws its captions at the bottom, which answer the header text colour.
// The others answer NULL, not the button text colour.
TEST_F(GridPlanner2007, OtherCaptionsByView) {
    ButtonTextColourScopeGp buttonText;
    {
        DibCanvas canvas(40, 20, kSentinelGp);
        EXPECT_EQ((COLORREF)NULL, m_look.OnFillPlannerCaption(&canvas.cdc(), &m_dayView, CRect(5, 0, 35, 20), FALSE,
                                                              FALSE, FALSE, FALSE));
        EXPECT_EQ(kSentinelGp, canvas.Pixel(5, 10));
        EXPECT_EQ(kSentinelGp, canvas.Pixel(20, 0));
        EXPECT_EQ(kSentinelGp, canvas.Pixel(20, 19));
        EXPECT_EQ(255, GetBValue(canvas.Pixel(6, 10)));
        EXPECT_EQ(28 * 18, canvas.CountOther(kSentinelGp));
    }
    for (BOOL bNoLine : {FALSE, TRUE}) {
        SCOPED_TRACE(bNoLine);
        DibCanvas canvas(40, 20, kSentinelGp);
        m_look.OnFillPlannerCaption(&canvas.cdc(), &m_monthView, CRect(5, 0, 35, 20), FALSE, FALSE, bNoLine, FALSE);
        EXPECT_EQ(kSentinelGp, canvas.Pixel(20, 19)) << "a pixel shorter";
        EXPECT_EQ(bNoLine ? kSentinelGp : kBlueGp, canvas.Pixel(4, 10));
        EXPECT_EQ(bNoLine ? kSentinelGp : kBlueGp, canvas.Pixel(35, 10));
        if (!bNoLine) EXPECT_EQ(kBlueGp, canvas.Pixel(20, 18));
    }
    m_look.SetPlannerCaptionBottom(TRUE);
    DibCanvas canvas(40, 20, kSentinelGp);
    EXPECT_EQ(kNcTextGp,
              m_look.OnFillPlannerCaption(&canvas.cdc(), &m_monthView, CRect(5, 0, 35, 20), TRUE, FALSE, FALSE, FALSE));
    EXPECT_EQ(0, canvas.CountOther(kSentinelGp));
}

// The caption text two pixels in from the left, in the given colour; the
// DC's text colour is given back.
TEST_F(GridPlanner2007, CaptionTextInsetAndColourRestored) {
    DibCanvas canvas(60, 20, kSentinelGp);
    canvas.cdc().SetTextColor(RGB(9, 9, 9));
    canvas.cdc().SetBkMode(TRANSPARENT);
    m_look.OnDrawPlannerCaptionText(&canvas.cdc(), &m_dayView, CRect(0, 0, 60, 20), _T("WWW"), RGB(200, 0, 0), DT_LEFT,
                                    FALSE);
    EXPECT_EQ(RGB(9, 9, 9), canvas.cdc().GetTextColor());
    EXPECT_EQ(0, canvas.CountOther(kSentinelGp, CRect(0, 0, 2, 20)));
    EXPECT_GT(canvas.CountOther(kSentinelGp, CRect(2, 0, 60, 20)), 0);
}

// Appointment cells: under the second drawing option filled with the tint
// (S x 0.2, V x 1.14) of the planner colour, under the first framed two
// pixels wide in the today border but in day views; with neither option
// the 2003 fill.
TEST_F(GridPlanner2007, AppointmentCellsByOption) {
    m_look.SetPlannerCellState(TRUE, TRUE);
    const CRect rect(5, 5, 35, 15);
    DibCanvas month(40, 20, kSentinelGp);
    m_look.OnFillPlannerCell(&month.cdc(), &m_monthView, rect, TRUE);
    EXPECT_TRUE(NearGp(RGB(204, 204, 255), month.Pixel(20, 10))) << month.Pixel(20, 10);
    for (CPoint pt : {CPoint(4, 10), CPoint(5, 10), CPoint(33, 10), CPoint(34, 10), CPoint(20, 14), CPoint(20, 15)})
        EXPECT_EQ(kTodayBorderGp, month.Pixel(pt.x, pt.y)) << pt.x << ", " << pt.y;
    EXPECT_EQ(kSentinelGp, month.Pixel(35, 10));

    DibCanvas day(40, 20, kSentinelGp);
    m_look.OnFillPlannerCell(&day.cdc(), &m_dayView, rect, TRUE);
    EXPECT_EQ(kSentinelGp, day.Pixel(4, 10));
    EXPECT_TRUE(NearGp(RGB(204, 204, 255), day.Pixel(5, 10)));

    m_look.SetPlannerCellState(FALSE, FALSE);
    DibCanvas own(40, 20, kSentinelGp), inherited(40, 20, kSentinelGp);
    m_look.OnFillPlannerCell(&own.cdc(), &m_monthView, rect, TRUE);
    m_look.CQelPVisualManager2003::OnFillPlannerCell(&inherited.cdc(), &m_monthView, rect, TRUE);
    EXPECT_TRUE(own.SameColors(inherited));
}

// The time of a selected appointment keeps its colour (0xFF000000) unless
// draw flag 4 is set; else the planner colour with S x 1.88 (at most 1) and
// V x 0.5.
TEST_F(GridPlanner2007, AppointmentTimeColour) {
    struct Case {
        BOOL bSelected;
        DWORD dwFlags;
        COLORREF clr;
    } const cases[] = {{TRUE, 0, 0xFF000000}, {TRUE, 4, RGB(0, 0, 128)}, {FALSE, 0, RGB(0, 0, 128)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bSelected << " " << c.dwFlags);
        const COLORREF clr = m_look.GetPlannerAppointmentTimeColor(&m_dayView, c.bSelected, FALSE, c.dwFlags);
        if (c.clr == 0xFF000000)
            EXPECT_EQ(c.clr, clr);
        else
            EXPECT_TRUE(NearGp(c.clr, clr)) << clr;
    }
}

// Headers: a month view's in the header area colour, others in the planner
// colour; header panes only in month views, one pixel wide at the right
// edge, two pixels over at the top and bottom, in the header text colour.
TEST_F(GridPlanner2007, HeadersAndPanesByView) {
    DibCanvas month(20, 20, kSentinelGp), day(20, 20, kSentinelGp);
    m_look.OnDrawPlannerHeader(&month.cdc(), &m_monthView, CRect(0, 0, 20, 20));
    m_look.OnDrawPlannerHeader(&day.cdc(), &m_dayView, CRect(0, 0, 20, 20));
    EXPECT_EQ(400, month.Count(kNcAreaGp));
    EXPECT_EQ(400, day.Count(kBlueGp));

    DibCanvas pane(20, 20, kSentinelGp), dayPane(20, 20, kSentinelGp);
    m_look.OnDrawPlannerHeaderPane(&pane.cdc(), &m_monthView, CRect(5, 5, 15, 15));
    m_look.OnDrawPlannerHeaderPane(&dayPane.cdc(), &m_dayView, CRect(5, 5, 15, 15));
    EXPECT_EQ(14, pane.Count(kNcTextGp, CRect(14, 3, 15, 17)));
    EXPECT_EQ(14, pane.CountOther(kSentinelGp));
    EXPECT_EQ(0, dayPane.CountOther(kSentinelGp));
}

// The week bar in the non-client area colour; a column button of the
// group-by box framed in the grid header's normal border over its gradient.
TEST_F(GridPlanner2007, WeekBarAndGroupByBoxItem) {
    DibCanvas week(20, 20, kSentinelGp);
    m_look.OnFillPlannerWeekBar(&week.cdc(), &m_monthView, CRect(0, 0, 20, 20));
    EXPECT_EQ(400, week.Count(kNcAreaGp));

    DibCanvas item(20, 20, kSentinelGp);
    EXPECT_TRUE(m_look.OnDrawGridGroupByBoxItemBorder(NULL, &item.cdc(), CRect(0, 0, 20, 20)));
    EXPECT_EQ(kNormalBorderGp, item.Pixel(0, 10));
    EXPECT_EQ(kNormalBorderGp, item.Pixel(19, 10));
    EXPECT_EQ(kNormalBorderGp, item.Pixel(10, 19));
    EXPECT_NE(kSentinelGp, item.Pixel(10, 10)) << "the gradient inside";
    EXPECT_NE(kNormalBorderGp, item.Pixel(10, 10));
}

// The all-day band in the tint (S x 0.77, V x 1.03); a selected day in the
// selection colour (S x 1.88, V x 0.56) from a pixel in; today's framed two
// pixels wide from a pixel higher.
TEST_F(GridPlanner2007, AllDayBandAndItems) {
    DibCanvas band(20, 20, kSentinelGp);
    m_look.OnFillPlannerHeaderAllDay(&band.cdc(), &m_dayView, CRect(0, 0, 20, 20));
    EXPECT_TRUE(NearGp(RGB(59, 59, 255), band.Pixel(10, 10))) << band.Pixel(10, 10);

    const COLORREF clrSelection = RGB(0, 0, 143);
    DibCanvas today(40, 20, kSentinelGp);
    m_look.OnDrawPlannerHeaderAllDayItem(&today.cdc(), &m_dayView, CRect(5, 5, 35, 15), TRUE, TRUE);
    for (CPoint pt : {CPoint(5, 10), CPoint(6, 10), CPoint(33, 10), CPoint(34, 10), CPoint(20, 4), CPoint(20, 15)})
        EXPECT_EQ(kTodayBorderGp, today.Pixel(pt.x, pt.y)) << pt.x << ", " << pt.y;
    EXPECT_TRUE(NearGp(clrSelection, today.Pixel(7, 10))) << today.Pixel(7, 10);
    EXPECT_EQ(kSentinelGp, today.Pixel(4, 10));

    DibCanvas selected(40, 20, kSentinelGp);
    m_look.OnDrawPlannerHeaderAllDayItem(&selected.cdc(), &m_dayView, CRect(5, 5, 35, 15), FALSE, TRUE);
    EXPECT_EQ(kSentinelGp, selected.Pixel(5, 10));
    EXPECT_TRUE(NearGp(clrSelection, selected.Pixel(6, 10)));
    EXPECT_EQ(29 * 10, selected.CountOther(kSentinelGp));
}

// A view's hour and row lines: the planner colour in HSV with (S, V) scaled
// by (0.77, 1.03) for an hour line, else (0.2, 1.14) in working rows and
// (0.34, 1.12) in the others, V at most 1; from pure blue.
TEST_F(GridPlanner2007, HourAndRowLinesArePaleTintsOfThePlannerColour) {
    struct Case {
        BOOL bWorking, bHour;
        COLORREF clr;
    } const cases[] = {{FALSE, TRUE, RGB(59, 59, 255)},
                       {TRUE, TRUE, RGB(59, 59, 255)},
                       {TRUE, FALSE, RGB(204, 204, 255)},
                       {FALSE, FALSE, RGB(168, 168, 255)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bWorking << " " << c.bHour);
        const COLORREF clr = m_look.GetPlannerHourLineColor(&m_dayView, c.bWorking, c.bHour);
        EXPECT_TRUE(NearGp(c.clr, clr)) << clr;
        EXPECT_EQ(clr, m_look.GetPlannerHourLineColor(&m_monthView, c.bWorking, c.bHour));
    }
}

// ---- menus' split lines -----------------------------------------------------------

// A menu item's split arrow: highlighted, the style's image over the two
// pixels around the left edge, a pixel short at top and bottom; else a
// one-pixel line in the shadow colour four pixels short at either end. A
// bar button's split line in the item border colour, upright on a
// horizontal bar, two pixels short at either end.
TEST_F(GridPlanner2007, MenuSplitLines) {
    DisplayRecordScope display;
    g_QelGlobalData.clrBtnShadow = RGB(7, 7, 7);
    CQelPToolbarMenuButton item;
    item.m_bMenuMode = TRUE;

    DibCanvas hot(20, 20, kSentinelGp);
    m_look.OnDrawMenuButtonSeparator(&hot.cdc(), &item, CRect(10, 0, 20, 20), TRUE, FALSE);
    EXPECT_EQ(0, FixtureFrameOf(kButtonBorderGp, 1, hot.Pixel(9, 10)));
    EXPECT_EQ(0, FixtureFrameOf(kButtonBorderGp, 1, hot.Pixel(10, 10)));
    EXPECT_EQ(36, hot.CountOther(kSentinelGp)) << "2 x 18";
    EXPECT_EQ(kSentinelGp, hot.Pixel(9, 0));

    DibCanvas plain(20, 20, kSentinelGp);
    m_look.OnDrawMenuButtonSeparator(&plain.cdc(), &item, CRect(10, 0, 20, 20), FALSE, FALSE);
    EXPECT_EQ(12, plain.Count(RGB(7, 7, 7), CRect(9, 4, 10, 16)));
    EXPECT_EQ(12, plain.CountOther(kSentinelGp));

    CQelPToolbarMenuButton button;
    button.m_bMenuMode = FALSE;
    DibCanvas upright(20, 20, kSentinelGp), across(20, 20, kSentinelGp);
    m_look.OnDrawMenuButtonSeparator(&upright.cdc(), &button, CRect(10, 0, 12, 20), TRUE, TRUE);
    m_look.OnDrawMenuButtonSeparator(&across.cdc(), &button, CRect(0, 10, 20, 12), FALSE, TRUE);
    EXPECT_EQ(16, upright.Count(kItemBorderGp, CRect(10, 2, 11, 18)));
    EXPECT_EQ(16, upright.CountOther(kSentinelGp));
    EXPECT_EQ(16, across.Count(kItemBorderGp, CRect(2, 10, 18, 11)));
    EXPECT_EQ(16, across.CountOther(kSentinelGp));
}

// The frame carries a toolbar button: its interior is never filled, in any
// state, nor a menu button's whose menu is closed.
TEST_F(GridPlanner2007, ButtonInteriorsStayUnfilled) {
    CQelPToolbarButton plain;
    plain.m_nStyle |= TBBS_CHECKED;
    CQelPToolbarMenuButton menuButton;
    for (CQelPToolbarButton* pButton : {&plain, static_cast<CQelPToolbarButton*>(&menuButton)}) {
        for (CQelPVisualManager::QelButtonState state :
             {CQelPVisualManager::ButtonsIsRegular, CQelPVisualManager::ButtonsIsPressed,
              CQelPVisualManager::ButtonsIsHighlighted}) {
            SCOPED_TRACE(testing::Message() << (pButton == &plain ? "plain " : "menu ") << state);
            DibCanvas canvas(20, 20, kSentinelGp);
            m_look.OnFillButtonInterior(&canvas.cdc(), pButton, CRect(0, 0, 20, 20), state);
            EXPECT_EQ(0, canvas.CountOther(kSentinelGp));
        }
    }
}

// ---- outside the bitmap look --------------------------------------------------------

TEST(GridPlanner2007Fallback, OutsideTheBitmapLookTheInheritedDrawing) {
    using Draw = std::function<int(CQelPVisualManager2003&, CDC*, BOOL)>;
    struct Row {
        const char* pszName;
        Draw draw;
    };
    const CRect rect(0, 0, 20, 20);
    CQelPPlannerViewMonth month;
    CQelPToolbarMenuButton item;
    item.m_bMenuMode = TRUE;
    CQelPToolbarMenuButton button;
    const Row rows[] = {
        {"row header cell",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnDrawGridRowHeaderItemBorder(NULL, pDC, rect, TRUE)
                         : look.CQelPVisualManager2003::OnDrawGridRowHeaderItemBorder(NULL, pDC, rect, TRUE);
         }},
        {"select-all sign",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawGridSortArrow(NULL, pDC, rect, TRUE, TRUE)
                  : look.CQelPVisualManager2003::OnDrawGridSortArrow(NULL, pDC, rect, TRUE, TRUE);
             return 0;
         }},
        {"select-all frame",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnDrawGridSelectAllAreaBorder(NULL, pDC, rect, FALSE)
                         : look.CQelPVisualManager2003::OnDrawGridSelectAllAreaBorder(NULL, pDC, rect, FALSE);
         }},
        {"group row",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return static_cast<int>(bOwn ? look.OnFillGridGroupBackground(NULL, pDC, rect, FALSE)
                                          : look.CQelPVisualManager::OnFillGridGroupBackground(NULL, pDC, rect, FALSE));
         }},
        {"grid colour set",
         [&](CQelPVisualManager2003& look, CDC*, BOOL bOwn) {
             QelP_GRID_COLOR_DATA colors;
             const BOOL bResult = bOwn ? look.GetGridColorTheme(NULL, colors)
                                       : look.CQelPVisualManager2003::GetGridColorTheme(NULL, colors);
             return static_cast<int>(colors.m_EvenColors.m_clrBackground) ^ bResult;
         }},
        {"today's caption",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return static_cast<int>(
                 bOwn ? look.OnFillPlannerCaption(pDC, &month, rect, TRUE, FALSE, FALSE, TRUE)
                      : look.CQelPVisualManager2003::OnFillPlannerCaption(pDC, &month, rect, TRUE, FALSE, FALSE, TRUE));
         }},
        {"caption text",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawPlannerCaptionText(pDC, &month, rect, _T("W"), RGB(200, 0, 0), 0, FALSE)
                  : look.CQelPVisualManager2003::OnDrawPlannerCaptionText(pDC, &month, rect, _T("W"), RGB(200, 0, 0), 0,
                                                                          FALSE);
             return static_cast<int>(pDC->GetTextColor());
         }},
        {"appointment cell",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             look.SetPlannerCellState(TRUE, TRUE);
             bOwn ? look.OnFillPlannerCell(pDC, &month, rect, TRUE)
                  : look.CQelPVisualManager2003::OnFillPlannerCell(pDC, &month, rect, TRUE);
             look.SetPlannerCellState(FALSE, FALSE);
             return 0;
         }},
        {"appointment time",
         [&](CQelPVisualManager2003& look, CDC*, BOOL bOwn) {
             return static_cast<int>(
                 bOwn ? look.GetPlannerAppointmentTimeColor(&month, FALSE, FALSE, 4)
                      : look.CQelPVisualManager2003::GetPlannerAppointmentTimeColor(&month, FALSE, FALSE, 4));
         }},
        {"header",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawPlannerHeader(pDC, &month, rect)
                  : look.CQelPVisualManager2003::OnDrawPlannerHeader(pDC, &month, rect);
             return 0;
         }},
        {"header pane",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawPlannerHeaderPane(pDC, &month, CRect(5, 5, 15, 15))
                  : look.CQelPVisualManager2003::OnDrawPlannerHeaderPane(pDC, &month, CRect(5, 5, 15, 15));
             return 0;
         }},
        {"all-day band",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnFillPlannerHeaderAllDay(pDC, &month, rect)
                  : look.CQelPVisualManager2003::OnFillPlannerHeaderAllDay(pDC, &month, rect);
             return 0;
         }},
        {"hour line colour",
         [&](CQelPVisualManager2003& look, CDC*, BOOL bOwn) {
             return static_cast<int>(bOwn ? look.GetPlannerHourLineColor(&month, TRUE, TRUE)
                                          : look.CQelPVisualManager2003::GetPlannerHourLineColor(&month, TRUE, TRUE));
         }},
        {"all-day item",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawPlannerHeaderAllDayItem(pDC, &month, CRect(2, 2, 18, 18), TRUE, TRUE)
                  : look.CQelPVisualManager2003::OnDrawPlannerHeaderAllDayItem(pDC, &month, CRect(2, 2, 18, 18), TRUE,
                                                                               TRUE);
             return 0;
         }},
        {"menu item split line",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawMenuButtonSeparator(pDC, &item, CRect(10, 0, 20, 20), TRUE, FALSE)
                  : look.CQelPVisualManager2003::OnDrawMenuButtonSeparator(pDC, &item, CRect(10, 0, 20, 20), TRUE,
                                                                           FALSE);
             return 0;
         }},
        {"button interior",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             CQelPToolbarButton plain;
             bOwn ? look.OnFillButtonInterior(pDC, &plain, rect, CQelPVisualManager::ButtonsIsHighlighted)
                  : look.CQelPVisualManager2003::OnFillButtonInterior(pDC, &plain, rect,
                                                                      CQelPVisualManager::ButtonsIsHighlighted);
             return 0;
         }},
        {"bar button split line",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawMenuButtonSeparator(pDC, &button, CRect(10, 0, 12, 20), TRUE, TRUE)
                  : look.CQelPVisualManager2003::OnDrawMenuButtonSeparator(pDC, &button, CRect(10, 0, 12, 20), TRUE,
                                                                           TRUE);
             return 0;
         }},
    };

    ExpectInheritedDrawingOutsideBitmapLook(rows, L"FIX_GRIDPLANNER", kSentinelGp);
}
