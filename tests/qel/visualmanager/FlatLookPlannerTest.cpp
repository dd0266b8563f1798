// The planner rows of the flat looks, drawn through the looks' own
// operations into a 32-bit DIB with the views of a real planner control:
// the console's theme 25 (the 2016 look, style 0, planner colour
// RGB(205,230,247), washed RGB(235,245,251), deepened RGB(160,201,229)), a
// planner control with its own colour, the 2013 white style, the 2003 and
// XP looks, and the low-colour and high-contrast fallbacks of every row.
#include <functional>
#include <string>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerXP.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

const COLORREF kPlannerHilite = RGB(253, 253, 253);
const COLORREF kPlannerText = RGB(70, 70, 70);
const COLORREF kPlannerAccent = RGB(43, 87, 154);
const COLORREF kAccentLight = RGB(215, 226, 243);
const COLORREF kGrey = RGB(213, 213, 213);
const COLORREF kPlanner = RGB(205, 230, 247);
const COLORREF kWash = RGB(235, 245, 251);    // 60 % white over the planner colour
const COLORREF kDeepen = RGB(160, 201, 229);  // saturation + 0.13, value - 0.07
const CRect kPlannerCaption(0, 0, 60, 20);

// A planner control in a visible host; a view of a type is attached to it
// as it is while it is the control's current view.
struct PlannerHost {
    PlannerHost() : host(0, 0, 520, 420) { ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &host, 1); }
    CQelPPlannerView* View(int nType) {
        CQelPPlannerView* pView = ctrl.GetView(nType);
        if (pView != NULL && pView->GetPlanner() == NULL) pView->OnActivate(&ctrl, NULL);
        // A view stores its caption kind in the look before each caption it
        // draws; the control's own painting leaves its last one there, so
        // the captions asked for here start from the plain kind.
        CQelPVisualManager::GetInstance()->SetPlannerCaptionBottom(FALSE);
        return pView;
    }
    // A rectangle of the given size whose left edge is one pixel right of
    // the view's left edge, or on it.
    static CRect Beside(CQelPPlannerView* pView, BOOL bOnLeftEdge, int cx = 60, int cy = 20) {
        const int x = pView->GetRect().left + (bOnLeftEdge ? 0 : 1);
        return CRect(x, 0, x + cx, cy);
    }
    PopupHost host;
    CQelPPlannerManagerCtrl ctrl;
};

class Theme25Planner : public Theme25Test {
protected:
    void SetUp() override {
        Theme25Test::SetUp();
        m_pLook->SetPlannerCaptionBottom(FALSE);
        m_pLook->SetPlannerCellState(FALSE, FALSE);
    }
    PlannerHost planner;
};

TEST_F(Theme25Planner, DayCaptionsFillWithTheHiliteAndTheSelectionAccent) {
    CQelPPlannerView* pDay = planner.View(QelPlannerViewDay);
    // A caption that is not at the view's left edge loses its first column.
    const CRect rect = PlannerHost::Beside(pDay, FALSE);
    DibCanvas canvas(rect.right + 2, 20, kUntouched);
    EXPECT_RGB(kPlannerText, m_pLook->OnFillPlannerCaption(&canvas.cdc(), pDay, rect, FALSE, FALSE, FALSE, FALSE));
    EXPECT_RGB(kUntouched, canvas.Pixel(rect.left, 10));
    EXPECT_RGB(kPlannerHilite, canvas.Pixel(rect.left + 1, 10));
    EXPECT_RGB(kPlannerHilite, canvas.Pixel(rect.right - 1, 19));

    canvas.Fill(kUntouched);
    EXPECT_RGB(kDeepen, m_pLook->OnFillPlannerCaption(&canvas.cdc(), pDay, rect, TRUE, FALSE, FALSE, FALSE));
    EXPECT_RGB(kPlannerHilite, canvas.Pixel(rect.left + 5, 10));

    canvas.Fill(kUntouched);
    EXPECT_RGB(kPlannerHilite, m_pLook->OnFillPlannerCaption(&canvas.cdc(), pDay, rect, TRUE, TRUE, FALSE, FALSE));
    EXPECT_RGB(kPlannerAccent, canvas.Pixel(rect.left + 5, 10));

    // At the view's left edge the caption keeps its first column.
    const CRect rectLeft = PlannerHost::Beside(pDay, TRUE);
    canvas.Fill(kUntouched);
    m_pLook->OnFillPlannerCaption(&canvas.cdc(), pDay, rectLeft, FALSE, FALSE, FALSE, FALSE);
    EXPECT_RGB(kPlannerHilite, canvas.Pixel(rectLeft.left, 10));
}

TEST_F(Theme25Planner, MonthAndWeekTodayGetsABandAtTheTop) {
    for (int nType : {QelPlannerViewMonth, QelPlannerViewWeek}) {
        SCOPED_TRACE(nType == QelPlannerViewMonth ? "month" : "week");
        CQelPPlannerView* pView = planner.View(nType);
        DibCanvas canvas(60, 20, kUntouched);
        EXPECT_RGB(kDeepen,
                   m_pLook->OnFillPlannerCaption(&canvas.cdc(), pView, kPlannerCaption, TRUE, FALSE, FALSE, FALSE));
        EXPECT_EQ(60 * 3, canvas.Count(kDeepen, CRect(0, 0, 60, 3)));
        EXPECT_EQ(60 * 17, canvas.Count(kUntouched, CRect(0, 3, 60, 20)));

        // Selected as well: the rest of the caption takes the selection.
        canvas.Fill(kUntouched);
        EXPECT_RGB(kPlannerHilite,
                   m_pLook->OnFillPlannerCaption(&canvas.cdc(), pView, kPlannerCaption, TRUE, TRUE, FALSE, FALSE));
        EXPECT_RGB(kDeepen, canvas.Pixel(30, 2));
        EXPECT_EQ(60 * 17, canvas.Count(kPlannerAccent, CRect(0, 3, 60, 20)));

        // Another day, not selected: nothing drawn; selected: one pixel short.
        canvas.Fill(kUntouched);
        EXPECT_RGB(kPlannerText,
                   m_pLook->OnFillPlannerCaption(&canvas.cdc(), pView, kPlannerCaption, FALSE, FALSE, FALSE, FALSE));
        EXPECT_EQ(0, canvas.CountOther(kUntouched));
        m_pLook->OnFillPlannerCaption(&canvas.cdc(), pView, kPlannerCaption, FALSE, TRUE, FALSE, FALSE);
        EXPECT_EQ(60 * 19, canvas.Count(kPlannerAccent, CRect(0, 0, 60, 19)));
        EXPECT_EQ(60, canvas.Count(kUntouched, CRect(0, 19, 60, 20)));
    }
}

TEST_F(Theme25Planner, CaptionBarsFillTodayDeepenedAndOtherDaysWashed) {
    CQelPPlannerView* pMonth = planner.View(QelPlannerViewMonth);
    m_pLook->SetPlannerCaptionBottom(TRUE);
    DibCanvas canvas(60, 20, kUntouched);
    EXPECT_RGB(kPlannerHilite,
               m_pLook->OnFillPlannerCaption(&canvas.cdc(), pMonth, kPlannerCaption, TRUE, FALSE, FALSE, FALSE));
    EXPECT_EQ(60 * 20, canvas.Count(kDeepen));
    canvas.Fill(kUntouched);
    EXPECT_RGB(kPlannerText,
               m_pLook->OnFillPlannerCaption(&canvas.cdc(), pMonth, kPlannerCaption, FALSE, FALSE, FALSE, FALSE));
    EXPECT_EQ(60 * 19, canvas.Count(kWash, CRect(0, 0, 60, 19)));
    EXPECT_RGB(kUntouched, canvas.Pixel(30, 19));
}

// The cell state the view sets before each cell is kept by the look, so the
// selected state reaches the cell fill.
TEST_F(Theme25Planner, CellsTakeTheSelectionTheWorkingAndTheNonWorkingColours) {
    CQelPPlannerView* pDay = planner.View(QelPlannerViewDay);
    const CRect rect(0, 0, 16, 8);
    DibCanvas canvas(16, 8, kUntouched);
    m_pLook->SetPlannerCellState(FALSE, TRUE);
    m_pLook->OnFillPlannerCell(&canvas.cdc(), pDay, rect, TRUE);
    EXPECT_EQ(16 * 8, canvas.Count(kPlannerAccent));
    m_pLook->SetPlannerCellState(FALSE, FALSE);
    m_pLook->OnFillPlannerCell(&canvas.cdc(), pDay, rect, TRUE);
    EXPECT_EQ(16 * 8, canvas.Count(kPlannerHilite));
    m_pLook->OnFillPlannerCell(&canvas.cdc(), pDay, rect, FALSE);
    EXPECT_EQ(16 * 8, canvas.Count(RGB(240, 240, 240)));
    EXPECT_RGB(kPlannerHilite, m_pLook->GetPlannerWorkingColor(pDay));
    EXPECT_RGB(RGB(240, 240, 240), m_pLook->GetPlannerNonWorkingColor(pDay));
}

TEST_F(Theme25Planner, TimeBarTimeLineAndWeekBar) {
    CQelPPlannerView* pDay = planner.View(QelPlannerViewDay);
    DibCanvas canvas(40, 12, kUntouched);
    COLORREF clrLine = QelNoColor;
    EXPECT_RGB(kPlannerText, m_pLook->OnFillPlannerTimeBar(&canvas.cdc(), pDay, CRect(0, 0, 40, 12), clrLine));
    EXPECT_RGB(kGrey, clrLine);
    EXPECT_EQ(40 * 12, canvas.Count(kPlannerHilite));

    // The current-time line: a band of the bottom three rows in the light
    // accent, its middle row the accent.
    canvas.Fill(kUntouched);
    m_pLook->OnDrawPlannerTimeLine(&canvas.cdc(), pDay, CRect(0, 0, 40, 12));
    EXPECT_EQ(40 * 9, canvas.Count(kUntouched, CRect(0, 0, 40, 9)));
    EXPECT_EQ(40, canvas.Count(kAccentLight, CRect(0, 9, 40, 10)));
    EXPECT_EQ(40, canvas.Count(kPlannerAccent, CRect(0, 10, 40, 11)));
    EXPECT_EQ(40, canvas.Count(kAccentLight, CRect(0, 11, 40, 12)));

    canvas.Fill(kUntouched);
    m_pLook->OnFillPlannerWeekBar(&canvas.cdc(), planner.View(QelPlannerViewWeek), CRect(0, 0, 40, 12));
    EXPECT_EQ(40 * 12, canvas.Count(kPlannerHilite));
}

TEST_F(Theme25Planner, Answers) {
    EXPECT_EQ(0xFEFFEB5Cu, m_pLook->GetPlannerDrawFlags());
    EXPECT_EQ(3, m_pLook->GetPlannerRowExtraHeight());
    EXPECT_EQ(2, m_pLook->GetPlannerWeekBarType());
    EXPECT_RGB(kPlanner, m_pLook->GetPlannerBackgroundColor());
    CQelPPlannerView* pDay = planner.View(QelPlannerViewDay);
    EXPECT_RGB(kPlannerAccent, m_pLook->GetPlannerSelectionColor(pDay));
    EXPECT_RGB(kGrey, m_pLook->GetPlannerSeparatorColor(pDay));

    CQelPAppointment app(COleDateTime(2024, 3, 4, 9, 0, 0), COleDateTime(2024, 3, 4, 10, 0, 0), L"");
    EXPECT_RGB(kDeepen, m_pLook->GetAppointmentColor(pDay, &app));
    app.SetDurationColor(RGB(10, 20, 30));
    EXPECT_RGB(RGB(10, 20, 30), m_pLook->GetAppointmentColor(pDay, &app));
}

TEST_F(Theme25Planner, AppointmentColours) {
    CQelPPlannerView* pWeek = planner.View(QelPlannerViewWeek);
    COLORREF clrFill = QelPlannerNoColor, clrFill2 = QelPlannerNoColor, clrFrame = QelPlannerNoColor;
    COLORREF clrFrame2 = QelPlannerNoColor, clrText = QelPlannerNoColor;
    m_pLook->GetPlannerAppointmentColors(pWeek, FALSE, FALSE, m_pLook->GetPlannerDrawFlags(), clrFill, clrFill2,
                                         clrFrame, clrFrame2, clrText);
    EXPECT_RGB(kDeepen, clrFrame);
    EXPECT_RGB(kPlannerText, clrText);

    // Selected and drawn selected: the frame stays deepened, the text is the
    // selection's.
    clrFill = clrFill2 = clrFrame = clrFrame2 = clrText = QelPlannerNoColor;
    m_pLook->GetPlannerAppointmentColors(pWeek, TRUE, FALSE, 0, clrFill, clrFill2, clrFrame, clrFrame2, clrText);
    EXPECT_RGB(kDeepen, clrFrame);
    EXPECT_NE(kPlannerText, clrText);
}

TEST_F(Theme25Planner, Headers) {
    CQelPPlannerView* pDay = planner.View(QelPlannerViewDay);
    CQelPPlannerView* pMonth = planner.View(QelPlannerViewMonth);
    const CRect rectInner = PlannerHost::Beside(pDay, FALSE, 30, 10);
    DibCanvas canvas(rectInner.right + 2, 10, kUntouched);
    m_pLook->OnDrawPlannerHeader(&canvas.cdc(), pDay, rectInner);
    EXPECT_EQ(30 * 10, canvas.Count(kGrey, rectInner));

    // At the view's left edge its first column is the light accent.
    const CRect rectLeft = PlannerHost::Beside(pDay, TRUE, 30, 10);
    canvas.Fill(kUntouched);
    m_pLook->OnDrawPlannerHeader(&canvas.cdc(), pDay, rectLeft);
    EXPECT_EQ(10, canvas.Count(kAccentLight, CRect(rectLeft.left, 0, rectLeft.left + 1, 10)));
    EXPECT_EQ(29 * 10, canvas.Count(kGrey, CRect(rectLeft.left + 1, 0, rectLeft.right, 10)));

    canvas.Fill(kUntouched);
    m_pLook->OnDrawPlannerHeader(&canvas.cdc(), pMonth, CRect(0, 0, 30, 10));
    EXPECT_EQ(30 * 10, canvas.Count(kWash, CRect(0, 0, 30, 10)));

    // The header pane draws nothing; the all-day band is the hilite down to
    // one pixel above its bottom, the grey line along that new bottom edge:
    // the whole band is painted.
    canvas.Fill(kUntouched);
    m_pLook->OnDrawPlannerHeaderPane(&canvas.cdc(), pMonth, CRect(2, 2, 20, 8));
    EXPECT_EQ(0, canvas.CountOther(kUntouched));
    m_pLook->OnFillPlannerHeaderAllDay(&canvas.cdc(), pDay, CRect(0, 0, 20, 10));
    EXPECT_EQ(20 * 9, canvas.Count(kPlannerHilite, CRect(0, 0, 20, 9)));
    EXPECT_EQ(20, canvas.Count(kGrey, CRect(0, 9, 20, 10)));

    // All-day items: only a selected one is filled.
    canvas.Fill(kUntouched);
    m_pLook->OnDrawPlannerHeaderAllDayItem(&canvas.cdc(), pMonth, CRect(0, 0, 20, 10), TRUE, FALSE);
    EXPECT_EQ(0, canvas.CountOther(kUntouched));
    m_pLook->OnDrawPlannerHeaderAllDayItem(&canvas.cdc(), pMonth, CRect(0, 0, 20, 10), FALSE, TRUE);
    EXPECT_EQ(20 * 10, canvas.Count(kPlannerAccent, CRect(0, 0, 20, 10)));
}

// A planner control with a colour of its own: captions, the month header
// and appointments follow it instead of the look's planner colour.
TEST_F(Theme25Planner, AControlsOwnColourIsWashedAndDeepened) {
    planner.ctrl.SetBackgroundColor(RGB(200, 100, 50));
    const COLORREF clrWash = RGB(233, 193, 173);  // 60 % white over (200,100,50)
    const COLORREF clrDeep = RGB(182, 75, 22);    // HSV (20, 0.75 + 0.13, 0.784 - 0.07)
    CQelPPlannerView* pMonth = planner.View(QelPlannerViewMonth);
    DibCanvas canvas(60, 20, kUntouched);
    m_pLook->OnDrawPlannerHeader(&canvas.cdc(), pMonth, kPlannerCaption);
    EXPECT_TRUE(NearColor(clrWash, canvas.Pixel(30, 10))) << Rgb(canvas.Pixel(30, 10));
    canvas.Fill(kUntouched);
    const COLORREF clrText =
        m_pLook->OnFillPlannerCaption(&canvas.cdc(), pMonth, kPlannerCaption, TRUE, FALSE, FALSE, FALSE);
    EXPECT_TRUE(NearColor(clrDeep, clrText)) << Rgb(clrText);
    EXPECT_TRUE(NearColor(clrDeep, canvas.Pixel(30, 1))) << Rgb(canvas.Pixel(30, 1));
    CQelPAppointment app(COleDateTime(2024, 3, 4, 9, 0, 0), COleDateTime(2024, 3, 4, 10, 0, 0), L"");
    EXPECT_TRUE(NearColor(clrDeep, m_pLook->GetAppointmentColor(pMonth, &app)));
}

// The 2013 look's white style (theme 19) keeps its non-working cells light
// grey.
TEST_F(FlatLookTest, The2013WhiteStyleNonWorkingColour) {
    CQelPVisualManager2013::m_Style2013 = Qel2013White;
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManager2013));
    ASSERT_TRUE(pLook != NULL);
    PlannerHost planner;
    CQelPVisualManager2013* p2013 = static_cast<CQelPVisualManager2013*>(pLook);
    EXPECT_RGB(RGB(240, 240, 240), p2013->GetPlannerNonWorkingColor(planner.View(QelPlannerViewDay)));
}

// The VS2012 look (theme 16): the accent fills the selected cell, today's
// caption takes the planner today colours with white text, the month view's
// header pane gets a grey line at its right.
TEST_F(FlatLookTest, TheVS2012PlannerRows) {
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    PlannerHost planner;
    CQelPPlannerView* pWeek = planner.View(QelPlannerViewWeek);
    DibCanvas canvas(60, 20, kUntouched);
    EXPECT_RGB(RGB(255, 255, 255),
               pLook->OnFillPlannerCaption(&canvas.cdc(), pWeek, kPlannerCaption, TRUE, FALSE, FALSE, FALSE));
    EXPECT_RGB(pLook->m_clrPlannerTodayLine, canvas.Pixel(0, 0));
    EXPECT_RGB(pLook->m_clrPlannerTodayBack, canvas.Pixel(30, 10));
    EXPECT_EQ(0xCE76EB5Cu, pLook->GetPlannerDrawFlags());
    EXPECT_RGB(CQelPVisualManagerVS2012::m_clrAccent, pLook->GetPlannerSelectionColor(pWeek));

    pLook->SetPlannerCellState(TRUE, TRUE);
    canvas.Fill(kUntouched);
    pLook->OnFillPlannerCell(&canvas.cdc(), pWeek, kPlannerCaption, TRUE);
    EXPECT_RGB(CQelPVisualManagerVS2012::m_clrAccent, canvas.Pixel(30, 10));
    EXPECT_RGB(pLook->m_clrPlannerTodayLine, canvas.Pixel(0, 0));  // today's frame outside day views

    canvas.Fill(kUntouched);
    pLook->OnDrawPlannerHeaderPane(&canvas.cdc(), planner.View(QelPlannerViewMonth), CRect(0, 4, 20, 16));
    EXPECT_EQ(16, canvas.Count(pLook->m_clrPlannerGrey, CRect(19, 2, 20, 18)));
    EXPECT_EQ(16, canvas.CountOther(kUntouched));
}

// The XP look (theme 2): today's caption in the hot fill with a line in the
// highlight border along its bottom, inside a one-pixel margin; other
// captions as the base look; the time line hot with a separator line.
TEST_F(FlatLookTest, TheXPPlannerRows) {
    CQelPVisualManagerXP* pLook = static_cast<CQelPVisualManagerXP*>(Install(RUNTIME_CLASS(CQelPVisualManagerXP)));
    ASSERT_TRUE(pLook != NULL);
    PlannerHost planner;
    CQelPPlannerView* pWeek = planner.View(QelPlannerViewWeek);
    DibCanvas canvas(60, 20, kUntouched);
    EXPECT_RGB(g_QelGlobalData.clrBtnText,
               pLook->OnFillPlannerCaption(&canvas.cdc(), pWeek, kPlannerCaption, TRUE, FALSE, FALSE, FALSE));
    EXPECT_EQ(58 * 17, canvas.Count(pLook->clrHighlight, CRect(1, 1, 59, 18)));
    EXPECT_EQ(58, canvas.Count(pLook->clrHighlightBorder, CRect(1, 18, 59, 19)));
    EXPECT_EQ(60 + 60 + 18 + 18, canvas.Count(kUntouched));

    DibCanvas other(60, 20, kUntouched), base(60, 20, kUntouched);
    EXPECT_EQ(
        pLook->CQelPVisualManager::OnFillPlannerCaption(&base.cdc(), pWeek, kPlannerCaption, FALSE, TRUE, FALSE, FALSE),
        pLook->OnFillPlannerCaption(&other.cdc(), pWeek, kPlannerCaption, FALSE, TRUE, FALSE, FALSE));
    EXPECT_TRUE(other.SameColors(base));

    canvas.Fill(kUntouched);
    pLook->OnDrawPlannerTimeLine(&canvas.cdc(), pWeek, kPlannerCaption);
    EXPECT_EQ(60 * 19, canvas.Count(pLook->clrHighlight, CRect(0, 0, 60, 19)));
    EXPECT_EQ(60, canvas.Count(pLook->clrSeparator, CRect(0, 19, 60, 20)));
}

// The 2003 look (theme 3): today's caption and the time line in a gradient
// from the planner caption fill to the face colour over a border line; cells
// in the planner's working colour (the control's own, else RGB(255,255,213))
// or its shade; hour lines a percent shade of the other kind of cell.
TEST_F(FlatLookTest, The2003PlannerRows) {
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    PlannerHost planner;
    CQelPPlannerView* pDay = planner.View(QelPlannerViewDay);
    const COLORREF clrFace = g_QelGlobalData.clrBtnFace;
    for (BOOL bHorz : {FALSE, TRUE}) {
        DibCanvas canvas(60, 20, kUntouched);
        EXPECT_RGB(g_QelGlobalData.clrBtnText,
                   pLook->OnFillPlannerCaption(&canvas.cdc(), pDay, kPlannerCaption, TRUE, FALSE, FALSE, bHorz));
        EXPECT_EQ(58, canvas.Count(pLook->clrPlannerCaptionBorder, CRect(1, 18, 59, 19)));
        // The gradient runs between the two colours from one end to the other.
        const COLORREF a = bHorz ? canvas.Pixel(30, 1) : canvas.Pixel(1, 10);
        const COLORREF b = bHorz ? canvas.Pixel(30, 17) : canvas.Pixel(58, 10);
        const bool bEnds = (NearColor(a, pLook->clrPlannerCaptionFill, 8) && NearColor(b, clrFace, 8)) ||
                           (NearColor(b, pLook->clrPlannerCaptionFill, 8) && NearColor(a, clrFace, 8));
        EXPECT_TRUE(bEnds) << Rgb(a) << " " << Rgb(b);
        EXPECT_RGB(kUntouched, canvas.Pixel(0, 0));
    }

    // Cells: the default planner background, its shade for non-working time,
    // then the control's own colour.
    DibCanvas cell(8, 8, kUntouched);
    pLook->OnFillPlannerCell(&cell.cdc(), pDay, CRect(0, 0, 8, 8), TRUE);
    EXPECT_EQ(64, cell.Count(RGB(255, 255, 213)));
    pLook->OnFillPlannerCell(&cell.cdc(), pDay, CRect(0, 0, 8, 8), FALSE);
    // HLS of (255,255,213): S = 1, so hue x 0.84 and lightness x 0.95.
    EXPECT_TRUE(NearColor(RGB(255, 245, 190), cell.Pixel(4, 4), 2)) << Rgb(cell.Pixel(4, 4));
    planner.ctrl.SetBackgroundColor(RGB(200, 100, 40));
    pLook->OnFillPlannerCell(&cell.cdc(), pDay, CRect(0, 0, 8, 8), TRUE);
    EXPECT_EQ(64, cell.Count(RGB(200, 100, 40)));
    // A non-working hour's line: 85 % of the working colour for the hour,
    // 95 % for the half hour.
    EXPECT_RGB(RGB(170, 85, 34), pLook->GetPlannerHourLineColor(pDay, FALSE, TRUE));
    EXPECT_RGB(RGB(190, 95, 38), pLook->GetPlannerHourLineColor(pDay, FALSE, FALSE));

    DibCanvas line(60, 20, kUntouched);
    pLook->OnDrawPlannerTimeLine(&line.cdc(), pDay, kPlannerCaption);
    EXPECT_EQ(60, line.Count(pLook->clrPlannerCaptionBorder, CRect(0, 19, 60, 20)));
    EXPECT_EQ(0, line.Count(kUntouched));
}

// One planner row drawn by the look and by the row it names as its fallback.
struct PlannerFallback {
    std::string name;
    std::function<void(CQelPVisualManager2016*, CDC*, PlannerHost&)> draw;
    std::function<void(CQelPVisualManager2016*, CDC*, PlannerHost&)> expected;
};

class FlatLookPlannerFallback : public FlatLookTest {
protected:
    void ExpectFallbacks(int nBitsPerPixel, BOOL bHighContrast) {
        ScopedDisplay display(nBitsPerPixel, bHighContrast);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        ASSERT_TRUE(pLook != NULL);
        ASSERT_FALSE(CQelPVisualManagerXP::IsFlatColorDisplay());
        PlannerHost planner;
        typedef CQelPVisualManagerVS2010 Below;
        const CRect r(0, 0, 40, 16);
        const auto caption = [r](BOOL bToday, BOOL bSelected, int nType, bool bBelow) {
            return [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) {
                CQelPPlannerView* pView = h.View(nType);
                const COLORREF clr = bBelow
                                         ? p->Below::OnFillPlannerCaption(pDC, pView, r, bToday, bSelected, FALSE, TRUE)
                                         : p->OnFillPlannerCaption(pDC, pView, r, bToday, bSelected, FALSE, TRUE);
                pDC->SetPixel(0, 0, clr);
            };
        };
        std::vector<PlannerFallback> cases;
        for (int nType : {QelPlannerViewDay, QelPlannerViewWeek, QelPlannerViewMonth, QelPlannerViewMulti})
            for (BOOL bToday : {FALSE, TRUE})
                for (BOOL bSelected : {FALSE, TRUE})
                    cases.push_back(
                        {"caption " + std::to_string(nType) + std::to_string(bToday) + std::to_string(bSelected),
                         caption(bToday, bSelected, nType, false), caption(bToday, bSelected, nType, true)});
        for (BOOL bWorking : {FALSE, TRUE})
            cases.push_back({"cell " + std::to_string(bWorking),
                             [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) {
                                 p->SetPlannerCellState(TRUE, TRUE);
                                 p->OnFillPlannerCell(pDC, h.View(QelPlannerViewWeek), r, bWorking);
                             },
                             [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) {
                                 p->Below::OnFillPlannerCell(pDC, h.View(QelPlannerViewWeek), r, bWorking);
                             }});
        cases.push_back({"time bar",
                         [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) {
                             COLORREF clrLine = 0;
                             pDC->SetPixel(0, 0, p->OnFillPlannerTimeBar(pDC, h.View(0), r, clrLine));
                             pDC->SetPixel(1, 0, clrLine);
                         },
                         [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) {
                             COLORREF clrLine = 0;
                             pDC->SetPixel(0, 0, p->Below::OnFillPlannerTimeBar(pDC, h.View(0), r, clrLine));
                             pDC->SetPixel(1, 0, clrLine);
                         }});
        cases.push_back(
            {"time line",
             [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) { p->OnDrawPlannerTimeLine(pDC, h.View(0), r); },
             [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) {
                 p->Below::OnDrawPlannerTimeLine(pDC, h.View(0), r);
             }});
        cases.push_back(
            {"week bar",
             [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) { p->OnFillPlannerWeekBar(pDC, h.View(2), r); },
             [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) {
                 p->Below::OnFillPlannerWeekBar(pDC, h.View(2), r);
             }});
        for (int nType : {QelPlannerViewDay, QelPlannerViewMonth}) {
            cases.push_back({"header " + std::to_string(nType),
                             [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) {
                                 p->OnDrawPlannerHeader(pDC, h.View(nType), r);
                                 p->OnDrawPlannerHeaderPane(pDC, h.View(nType), CRect(2, 2, 30, 12));
                             },
                             [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) {
                                 p->Below::OnDrawPlannerHeader(pDC, h.View(nType), r);
                                 p->Below::OnDrawPlannerHeaderPane(pDC, h.View(nType), CRect(2, 2, 30, 12));
                             }});
        }
        cases.push_back({"all day",
                         [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) {
                             p->OnFillPlannerHeaderAllDay(pDC, h.View(0), r);
                             p->OnDrawPlannerHeaderAllDayItem(pDC, h.View(0), CRect(4, 4, 20, 12), TRUE, TRUE);
                         },
                         [=](CQelPVisualManager2016* p, CDC* pDC, PlannerHost& h) {
                             p->Below::OnFillPlannerHeaderAllDay(pDC, h.View(0), r);
                             p->Below::OnDrawPlannerHeaderAllDayItem(pDC, h.View(0), CRect(4, 4, 20, 12), TRUE, TRUE);
                         }});
        for (const PlannerFallback& c : cases) {
            DibCanvas drawn(40, 16, kUntouched), expected(40, 16, kUntouched);
            c.draw(pLook, &drawn.cdc(), planner);
            c.expected(pLook, &expected.cdc(), planner);
            EXPECT_TRUE(drawn.SameColors(expected)) << c.name;
        }
        CQelPPlannerView* pDay = planner.View(QelPlannerViewDay);
        EXPECT_EQ(0u, pLook->GetPlannerDrawFlags());
        EXPECT_EQ(0, pLook->GetPlannerRowExtraHeight());
        EXPECT_EQ(pLook->Below::GetPlannerSelectionColor(pDay), pLook->GetPlannerSelectionColor(pDay));
        EXPECT_EQ(pLook->Below::GetPlannerSeparatorColor(pDay), pLook->GetPlannerSeparatorColor(pDay));
        EXPECT_EQ(pLook->Below::GetPlannerWorkingColor(pDay), pLook->GetPlannerWorkingColor(pDay));
        EXPECT_EQ(pLook->Below::GetPlannerNonWorkingColor(pDay), pLook->GetPlannerNonWorkingColor(pDay));
        EXPECT_EQ(pLook->Below::GetPlannerHourLineColor(pDay, TRUE, FALSE),
                  pLook->GetPlannerHourLineColor(pDay, TRUE, FALSE));
        CQelPAppointment app(COleDateTime(2024, 3, 4, 9, 0, 0), COleDateTime(2024, 3, 4, 10, 0, 0), L"");
        EXPECT_EQ(pLook->Below::GetAppointmentColor(pDay, &app), pLook->GetAppointmentColor(pDay, &app));
        COLORREF a[5], b[5];
        for (int i = 0; i < 5; i++) a[i] = b[i] = QelPlannerNoColor;
        pLook->GetPlannerAppointmentColors(pDay, FALSE, FALSE, 0x20001, a[0], a[1], a[2], a[3], a[4]);
        pLook->Below::GetPlannerAppointmentColors(pDay, FALSE, FALSE, 0x20001, b[0], b[1], b[2], b[3], b[4]);
        for (int i = 0; i < 5; i++) EXPECT_EQ(b[i], a[i]) << "appointment colour " << i;
    }
};

TEST_F(FlatLookPlannerFallback, AtEightBitsEveryRowDrawsAsTheVS2010Look) { ExpectFallbacks(8, FALSE); }

TEST_F(FlatLookPlannerFallback, InHighContrastEveryRowDrawsAsTheVS2010Look) { ExpectFallbacks(32, TRUE); }

}  // namespace

// The VS2012 look's captions that are not today's: a day view's moves one
// pixel right, a multi-resource view's one pixel right and down, a week or
// month view's loses its bottom row; each is filled with the face and answers
// the theme text. Today's caption without a border keeps its fill unframed;
// a month or week caption drawn at the bottom of the cells draws nothing.
TEST_F(FlatLookTest, TheVS2012PlannerCaptionsByView) {
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    const COLORREF kFace = g_QelGlobalData.clrThemeFace;
    const struct {
        const char* name;
        int nView;
        int dx, dy, nBottomLoss;
    } cases[] = {
        {"day", QelPlannerViewDay, 1, 0, 0},
        {"multi-resource", QelPlannerViewMulti, 1, 1, 0},
        {"week", QelPlannerViewWeek, 0, 0, 1},
        {"month", QelPlannerViewMonth, 0, 0, 1},
    };
    const CRect rect(4, 4, 44, 24);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlannerHost planner;
        CQelPPlannerView* pView = planner.View(c.nView);
        ASSERT_TRUE(pView != NULL);
        DibCanvas canvas(60, 40, kUntouched);
        EXPECT_RGB(g_QelGlobalData.clrThemeText,
                   pLook->OnFillPlannerCaption(&canvas.cdc(), pView, rect, FALSE, FALSE, FALSE, FALSE));
        CRect filled = rect;
        filled.OffsetRect(c.dx, c.dy);
        filled.bottom -= c.nBottomLoss;
        EXPECT_EQ(filled.Width() * filled.Height(), canvas.Count(kFace, filled));
        EXPECT_EQ(filled.Width() * filled.Height(), canvas.CountOther(kUntouched));
    }
    {
        PlannerHost planner;
        CQelPPlannerView* pWeek = planner.View(QelPlannerViewWeek);
        DibCanvas canvas(60, 40, kUntouched);
        EXPECT_RGB(RGB(255, 255, 255),
                   pLook->OnFillPlannerCaption(&canvas.cdc(), pWeek, rect, TRUE, FALSE, TRUE, FALSE));
        EXPECT_EQ(rect.Width() * rect.Height(), canvas.Count(pLook->m_clrPlannerTodayBack, rect)) << "no frame";
    }
    for (int nView : {QelPlannerViewWeek, QelPlannerViewMonth}) {
        PlannerHost planner;
        CQelPPlannerView* pView = planner.View(nView);
        pLook->SetPlannerCaptionBottom(TRUE);
        DibCanvas canvas(60, 40, kUntouched);
        EXPECT_RGB(g_QelGlobalData.clrThemeText,
                   pLook->OnFillPlannerCaption(&canvas.cdc(), pView, rect, TRUE, FALSE, FALSE, FALSE));
        EXPECT_EQ(0, canvas.CountOther(kUntouched)) << "view " << nView;
        pLook->SetPlannerCaptionBottom(FALSE);
    }
}
