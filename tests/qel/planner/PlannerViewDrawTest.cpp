// The planner view base's appointment drawing, with the recording look (which
// leaves the colours as the view presets them) into a 32-bit DIB: the shape of
// a continuing long piece, images, times and the tooltip flag, and the hidden
// mask of DrawAppointments.
#include <afxdisp.h>

#include <gtest/gtest.h>

#include "CQelPAppointment.h"
#include "CQelPAppointmentDrawStructEx.h"
#include "CQelPPlannerClockIcons.h"
#include "DibCanvas.h"
#include "PlannerLocaleScope.h"
#include "PlannerTestDates.h"
#include "PlannerTestDayPaint.h"
#include "PlannerTestIcons.h"
#include "PlannerTestSeries.h"
#include "PlannerTestView.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"

// Clock images 16 pixels square, none drawn.
class SmallClockIcons : public CQelPPlannerClockIcons {
    DECLARE_DYNCREATE(SmallClockIcons)
public:
    CSize GetIconSize() override { return CSize(16, 16); }
    using CQelPPlannerClockIcons::DrawIcon;
    void DrawIcon(CDC*, const CPoint&, const COleDateTime&) override {}
};
IMPLEMENT_DYNCREATE(SmallClockIcons, CQelPPlannerClockIcons)

// Clock images 16 pixels square, each painted as a solid square of one colour.
class PaintedClockIcons : public SmallClockIcons {
    DECLARE_DYNCREATE(PaintedClockIcons)
public:
    static const COLORREF kColor = RGB(10, 200, 10);
    using CQelPPlannerClockIcons::DrawIcon;
    void DrawIcon(CDC* pDC, const CPoint& pt, const COleDateTime&) override {
        pDC->FillSolidRect(CRect(pt, GetIconSize()), kColor);
    }
};
IMPLEMENT_DYNCREATE(PaintedClockIcons, SmallClockIcons)

namespace {

const COLORREF kFill = RGB(200, 40, 40);
const COLORREF kText = RGB(0, 0, 255);

// One piece of an appointment drawn by the view into the canvas.
void DrawPiece(PlannerTestWindow& w, DibCanvas& canvas, CQelPAppointment& app, const CRect& rect, DWORD flags) {
    CQelPAppointmentDrawStructEx piece;
    piece.SetRect(rect);
    piece.SetFlags(flags);
    piece.SetVisible(TRUE);
    w.View().DrawAppointment(&canvas.cdc(), &app, &piece);
    app.SetToolTipNeeded(piece.IsToolTipNeeded());
}

TEST(PlannerViewDraw, AContinuingLongPieceHasNoRightInsetEdgeOrCorner) {
    RecordingLookScope look;
    PlannerTestWindow w;
    w.ctrl.SetDrawFlags(0x2);  // rounded pieces
    CQelPAppointment app(At(2024, 3, 4, 9), At(2024, 3, 6, 10), L"");
    app.SetBackgroundColor(kFill);
    DibCanvas canvas(200, 40);
    DrawPiece(w, canvas, app, CRect(10, 10, 190, 30), QelDrawStructStart);
    const COLORREF frame = g_QelGlobalData.clrWindowFrame;

    // The continuing right side: filled to the piece's edge, no edge line, square corners.
    EXPECT_EQ(kFill, canvas.Pixel(189, 20));
    EXPECT_EQ(kFill, canvas.Pixel(189, 11));
    EXPECT_EQ(kFill, canvas.Pixel(189, 28));
    EXPECT_EQ(frame, canvas.Pixel(150, 10));  // top line
    EXPECT_EQ(frame, canvas.Pixel(150, 29));  // bottom line
    // The start side: inset by 3, an edge line, a rounded corner.
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(11, 20));
    EXPECT_EQ(frame, canvas.Pixel(13, 20));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(13, 10));
}

TEST(PlannerViewDraw, DrawFlagsTurnImagesOff) {
    RecordingLookScope look;
    AppointmentIconsScope icons;
    PlannerTestWindow w;
    CQelPAppointment* pMaster = NewDailyMaster(At(2024, 3, 4), 9, 10);
    CQelPAppointment* pOccurrence = CQelPAppointment::CreateRecurrenceClone(pMaster, At(2024, 3, 4));
    ASSERT_NE(nullptr, pOccurrence);
    CList<int, int> images;
    images.AddTail(2);
    pOccurrence->SetImages(images);
    pOccurrence->SetBackgroundColor(RGB(255, 255, 255));

    struct Case {
        DWORD flags;
        bool recurrence;  // image 0 drawn
        bool own;         // image 2 drawn
    };
    const Case cases[] = {{0, true, true}, {0x40, true, false}, {0x80, false, true}, {0xC0, false, false}};
    for (const Case& c : cases) {
        w.ctrl.SetDrawFlags(c.flags);
        DibCanvas canvas(300, 40);
        DrawPiece(w, canvas, *pOccurrence, CRect(0, 5, 300, 35), QelDrawStructWhole);
        EXPECT_EQ(c.recurrence, canvas.Count(kImageColors[0]) > 0) << std::hex << c.flags;
        EXPECT_EQ(c.own, canvas.Count(kImageColors[2]) > 0) << std::hex << c.flags;
    }
    // The series' master itself is no occurrence: only its own images.
    pMaster->SetImages(images);
    pMaster->SetBackgroundColor(RGB(255, 255, 255));
    w.ctrl.SetDrawFlags(0);
    DibCanvas canvas(300, 40);
    DrawPiece(w, canvas, *pMaster, CRect(0, 5, 300, 35), QelDrawStructWhole);
    EXPECT_EQ(0, canvas.Count(kImageColors[0]));
    EXPECT_GT(canvas.Count(kImageColors[2]), 0);
    delete pOccurrence;
    delete pMaster;
}

TEST(PlannerViewDraw, APieceTooNarrowForTwoTimesDrawsNoneAndNeedsATooltip) {
    RecordingLookScope look;
    look.Set<COLORREF>(QelVMSlot_GetPlannerAppointmentTimeColor, 0xFF000000);  // keep the text colour
    PlannerLocaleScope locale(0x0409);
    PlannerTestWindow w;
    CQelPAppointment app(At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"");
    app.SetBackgroundColor(RGB(255, 255, 255));
    app.SetForegroundColor(kText);

    // The time width: 23:59 on 1 January 2005 as hour, separator, minutes
    // and (12-hour locale) the AM/PM mark, lower case.
    DibCanvas measure(10, 10);
    CString sample = COleDateTime(2005, 1, 1, 23, 59, 0).Format(L"%H:%M%p");
    sample.MakeLower();
    const int timeWidth = measure.cdc().GetTextExtent(sample).cx;
    const int space = measure.cdc().GetTextExtent(L" ").cx;

    // Two time widths and spaces, less one pixel (plus the 5-pixel insets of
    // an unselected short piece): no times.
    const int narrow = 2 * (timeWidth + space) - 1 + 10;
    DibCanvas canvas(400, 40);
    DrawPiece(w, canvas, app, CRect(0, 5, narrow, 35), QelDrawStructWhole);
    EXPECT_EQ(0, canvas.Count(kText));
    EXPECT_TRUE(app.IsToolTipNeeded());
    // Exactly two: the start time is drawn.
    DibCanvas exact(400, 40);
    DrawPiece(w, exact, app, CRect(0, 5, narrow + 1, 35), QelDrawStructWhole);
    EXPECT_GT(exact.Count(kText), 0);

    // Wide enough: both times, no tooltip.
    DibCanvas wide(400, 40);
    DrawPiece(w, wide, app, CRect(0, 5, 400, 35), QelDrawStructWhole);
    EXPECT_GT(wide.Count(kText), 0);
    EXPECT_FALSE(app.IsToolTipNeeded());
}

// A short appointment over midnight shows midnight as the finish of its first
// day's piece and as the start of its second day's piece.
TEST(PlannerViewDraw, APieceOverMidnightShowsMidnightAtItsOpenEnd) {
    RecordingLookScope look;
    look.Set<COLORREF>(QelVMSlot_GetPlannerAppointmentTimeColor, 0xFF000000);
    PlannerLocaleScope locale(0x0409);
    PlannerTestWindow w;
    CQelPAppointment app(At(2024, 3, 4, 22), At(2024, 3, 5, 2), L"");
    const struct {
        DWORD flags;
        const wchar_t *start, *finish;
    } cases[] = {
        {QelDrawStructStart, L"10:00pm", L"12:00am"},
        {QelDrawStructFinish, L"12:00am", L"2:00am"},
    };
    for (const auto& c : cases) {
        const auto texts = TextsWrittenBy([&](CDC* pDC) {
            CQelPAppointmentDrawStructEx piece;
            piece.SetRect(CRect(0, 5, 400, 35));
            piece.SetFlags(c.flags);
            piece.SetVisible(TRUE);
            w.View().DrawAppointment(pDC, &app, &piece);
        });
        ASSERT_EQ(2u, texts.size()) << c.flags;
        EXPECT_EQ(std::wstring(c.start), texts[0].text) << c.flags;
        EXPECT_EQ(std::wstring(c.finish), texts[1].text) << c.flags;
    }
    EXPECT_EQ(L"2:00am", app.GetFinishText()) << "the appointment's own texts stay";
}

TEST(PlannerViewDraw, ClockIconsAlwaysNeedATooltipForShortPieces) {
    RecordingLookScope look;
    PlannerTestWindow w;
    w.ctrl.SetClockIconsRTC(RUNTIME_CLASS(SmallClockIcons));
    w.View().timeAsIcons = TRUE;
    CQelPAppointment app(At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"x");
    DibCanvas canvas(400, 40);
    DrawPiece(w, canvas, app, CRect(0, 5, 400, 35), QelDrawStructWhole);
    EXPECT_TRUE(app.IsToolTipNeeded());
    // Without icons the same piece has room for everything.
    w.View().timeAsIcons = FALSE;
    DrawPiece(w, canvas, app, CRect(0, 5, 400, 35), QelDrawStructWhole);
    EXPECT_FALSE(app.IsToolTipNeeded());
}

// A short piece shows its start clock when three icon widths are free, and
// its finish clock when four icon widths remain after the start clock (drawn
// one pixel in) and the 3-pixel gap; a zero-length appointment is no
// exception.
TEST(PlannerViewDraw, AShortPieceShowsItsFinishClockWhenFourWidthsRemainAfterTheStart) {
    RecordingLookScope look;
    PlannerTestWindow w;
    w.ctrl.SetDrawFlags(0);
    w.ctrl.SetClockIconsRTC(RUNTIME_CLASS(PaintedClockIcons));
    w.View().timeAsIcons = TRUE;
    const int icon = 16;
    const int inset = 2 * 5;  // an unselected short piece without frames loses 5 pixels a side
    const int startRoom = inset + 3 * icon;
    const int finishRoom = inset + 1 + icon + 3 + 4 * icon;
    const struct {
        int width;
        bool zeroLength;
        int clocks;
    } cases[] = {
        {startRoom - 1, false, 0}, {startRoom, false, 1},     {finishRoom - 1, false, 1},
        {finishRoom, false, 2},    {finishRoom - 1, true, 1}, {finishRoom, true, 2},
    };
    for (const auto& c : cases) {
        CQelPAppointment app(At(2024, 3, 4, 9), At(2024, 3, 4, c.zeroLength ? 9 : 10), L"");
        app.SetBackgroundColor(RGB(255, 255, 255));
        DibCanvas canvas(200, 40);
        DrawPiece(w, canvas, app, CRect(0, 5, c.width, 35), QelDrawStructWhole);
        EXPECT_EQ(c.clocks * icon * icon, canvas.Count(PaintedClockIcons::kColor))
            << "width " << c.width << (c.zeroLength ? ", zero length" : "");
        EXPECT_TRUE(app.IsToolTipNeeded()) << "width " << c.width;
    }
}

TEST(PlannerViewDraw, DrawAppointmentsReportsHiddenAboveAndBelow) {
    RecordingLookScope look;
    PlannerTestWindow w;
    CQelPAppointment* pAbove = w.Add(At(2024, 3, 4, 9), At(2024, 3, 4, 10));
    CQelPAppointment* pBelow = w.Add(At(2024, 3, 4, 15), At(2024, 3, 4, 16));
    CQelPAppointment* pShown = w.Add(At(2024, 3, 4, 12), At(2024, 3, 4, 13));
    pAbove->SetRectDraw(CRect(0, 10, 50, 30));
    pBelow->SetRectDraw(CRect(0, 300, 50, 320));
    pShown->SetRectDraw(CRect(0, 100, 50, 120));
    pShown->SetVisibleDraw(TRUE);
    DibCanvas canvas(100, 400);
    const CRect area(0, 50, 100, 250);

    pAbove->SetVisibleDraw(FALSE);
    pBelow->SetVisibleDraw(FALSE);
    EXPECT_EQ(3, w.View().DrawAppointments(&canvas.cdc(), area, At(2024, 3, 4)));
    pBelow->SetVisibleDraw(TRUE);
    EXPECT_EQ(1, w.View().DrawAppointments(&canvas.cdc(), area, At(2024, 3, 4)));
    pAbove->SetVisibleDraw(TRUE);
    pBelow->SetVisibleDraw(FALSE);
    EXPECT_EQ(2, w.View().DrawAppointments(&canvas.cdc(), area, At(2024, 3, 4)));
    // Another day: none of them counts.
    EXPECT_EQ(0, w.View().DrawAppointments(&canvas.cdc(), area, At(2024, 3, 5)));
    // No rectangle: hidden counts as above.
    EXPECT_EQ(1, w.View().DrawAppointments(&canvas.cdc(), CRect(), At(2024, 3, 4)));
}

}  // namespace
