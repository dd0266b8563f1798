// One piece of an appointment as the day view draws it, into a 32-bit DIB
// with the recording look (which leaves the appointment's colours as they
// are and answers the duration colour a test sets): the bar of the exact
// times, the triangle of a moment, the squared corners where a piece
// continues past midnight, times hidden on row boundaries, images that do not
// fit, the bands of a selected piece and the shadow.
#include <afxdisp.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

#include "CQelPAppointment.h"
#include "CQelPAppointmentDrawStructEx.h"
#include "DibCanvas.h"
#include "PlannerTestDayPaint.h"
#include "PlannerTestIcons.h"
#include "QelGlobalData.h"

namespace {

const COLORREF kPieceFill = RGB(255, 255, 200);
const COLORREF kPieceBar = RGB(0, 0, 255);

// A one-day planner on Monday 4 March 2024 at a time scale, whose look gives
// duration colours in kPieceBar.
struct PiecePlanner : DayPaintPlanner {
    explicit PiecePlanner(int scale = 0, LCID lcid = 0x0809) : DayPaintPlanner(At(2024, 3, 4), At(2024, 3, 4), lcid) {
        look.Set<COLORREF>(QelVMSlot_GetAppointmentColor, kPieceBar);
        look.Set<COLORREF>(QelVMSlot_GetPlannerAppointmentTimeColor, 0xFF000000);
        ctrl.SetTimeScale(scale);
        Relayout();
    }
    // Draws one piece of the appointment in the rectangle; answers the piece.
    CQelPAppointmentDrawStructEx Draw(CDC* pDC, CQelPAppointment& app, const CRect& rect,
                                      DWORD pieceFlags = QelDrawStructWhole) {
        CQelPAppointmentDrawStructEx piece;
        piece.SetRect(rect);
        piece.SetFlags(pieceFlags);
        piece.SetVisible(TRUE);
        View().DrawAppointment(pDC, &app, &piece);
        return piece;
    }
};

std::unique_ptr<CQelPAppointment> MakeAppointment(const COleDateTime& start, const COleDateTime& finish,
                                                  const wchar_t* text = L"") {
    std::unique_ptr<CQelPAppointment> app(new CQelPAppointment(start, finish, text));
    app->SetBackgroundColor(kPieceFill);
    return app;
}

// Whether any text written contains `part`.
bool AnyTextContains(const std::vector<WrittenText>& texts, const wchar_t* part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const WrittenText& t) { return t.text.find(part) != std::wstring::npos; });
}

}  // namespace

TEST(PlannerDayViewAppointmentBar, TheBarOfAQuarterPastToAQuarterToRunsFromHalfTheFirstRowToHalfTheSecond) {
    PiecePlanner p(1);  // 30 minutes
    auto app = MakeAppointment(At(2024, 3, 4, 10, 15), At(2024, 3, 4, 10, 45));
    DibCanvas canvas(400, 400);
    const CRect piece(100, 200, 300, 240);  // the 10:00 and 10:30 rows, 20 pixels each
    p.Draw(&canvas.cdc(), *app, piece);
    const int x = piece.left + 3;
    EXPECT_NE(kPieceBar, canvas.Pixel(x, 207));
    EXPECT_EQ(kPieceBar, canvas.Pixel(x, 212));
    EXPECT_EQ(kPieceBar, canvas.Pixel(x, 227));
    EXPECT_NE(kPieceBar, canvas.Pixel(x, 232));
}

TEST(PlannerDayViewAppointmentBar, AMomentShowsATriangleAndNoBarHeightAlsoWhenItsEndsDifferBySeconds) {
    PiecePlanner p(0);
    const COleDateTime finishes[] = {At(2024, 3, 4, 10), At(2024, 3, 4, 10, 0, 30)};
    for (const COleDateTime& finish : finishes) {
        auto app = MakeAppointment(At(2024, 3, 4, 10), finish);
        DibCanvas canvas(400, 400);
        const CRect piece(100, 200, 300, 220);
        p.Draw(&canvas.cdc(), *app, piece);
        EXPECT_EQ(kPieceBar, canvas.Pixel(piece.left + 4, piece.top + 1)) << finish.GetSecond();
        EXPECT_NE(kPieceBar, canvas.Pixel(piece.left + 1, piece.top + 4)) << finish.GetSecond();
        EXPECT_NE(kPieceBar, canvas.Pixel(piece.left + 3, piece.bottom - 3)) << finish.GetSecond();
    }
}

TEST(PlannerDayViewAppointmentBar, APieceOverMidnightIsSquaredWhereItContinues) {
    PiecePlanner p(0);
    p.ctrl.SetDrawFlags(QelPlannerDrawRounded);
    auto app = MakeAppointment(At(2024, 3, 4, 23), At(2024, 3, 5, 1));
    const CRect piece(100, 200, 300, 220);
    const COLORREF frame = g_QelGlobalData.clrWindowFrame;
    {
        // The first day's piece: the bar to its bottom, the bottom corners square.
        DibCanvas canvas(400, 400);
        p.Draw(&canvas.cdc(), *app, piece, QelDrawStructStart);
        EXPECT_EQ(kPieceBar, canvas.Pixel(piece.left + 3, piece.bottom - 3));
        EXPECT_EQ(frame, canvas.Pixel(piece.right - 1, piece.bottom));
        EXPECT_NE(frame, canvas.Pixel(piece.right - 1, piece.top)) << "the start keeps its rounded corner";
    }
    {
        // The next day's piece: the bar from its top, the top corners square.
        DibCanvas canvas(400, 400);
        p.Draw(&canvas.cdc(), *app, piece, QelDrawStructFinish);
        EXPECT_EQ(kPieceBar, canvas.Pixel(piece.left + 3, piece.top + 3));
        EXPECT_EQ(frame, canvas.Pixel(piece.right - 1, piece.top));
        EXPECT_NE(frame, canvas.Pixel(piece.right - 1, piece.bottom)) << "the finish keeps its rounded corner";
    }
}

TEST(PlannerDayViewAppointmentBar, TimesOnRowBoundariesAreLeftOutWhenAsked) {
    PiecePlanner p(1);  // 30 minutes
    p.View().SetTimeParts(QelPlannerTimesShort | QelPlannerTimesHideMidnight);
    const CRect piece(100, 200, 300, 260);
    auto onRows = MakeAppointment(At(2024, 3, 4, 10), At(2024, 3, 4, 11));
    auto texts = TextsWrittenBy([&](CDC* pDC) { p.Draw(pDC, *onRows, piece); });
    EXPECT_FALSE(AnyTextContains(texts, L"10:00"));
    auto offRows = MakeAppointment(At(2024, 3, 4, 10, 10), At(2024, 3, 4, 11));
    texts = TextsWrittenBy([&](CDC* pDC) { p.Draw(pDC, *offRows, piece); });
    EXPECT_TRUE(HasText(texts, L"10:10-11:00"));
    // Without the boundary bit the time shows on rows too.
    p.View().SetTimeParts(QelPlannerTimesShort);
    texts = TextsWrittenBy([&](CDC* pDC) { p.Draw(pDC, *onRows, piece); });
    EXPECT_TRUE(HasText(texts, L"10:00-11:00"));
}

TEST(PlannerDayViewAppointmentBar, ImagesThatDoNotFitAreCutAndLeaveNoRoomForTimeOrText) {
    AppointmentIconsScope icons;
    PiecePlanner p(0);
    auto app = MakeAppointment(At(2024, 3, 4, 10, 10), At(2024, 3, 4, 11), L"Meeting");
    CList<int, int> images;
    for (int index : {0, 1, 2, 0, 1}) images.AddTail(index);
    app->SetImages(images);
    const CRect piece(100, 200, 160, 260);
    DibCanvas canvas(400, 400);
    const CQelPAppointmentDrawStructEx drawn = p.Draw(&canvas.cdc(), *app, piece);
    EXPECT_TRUE(drawn.IsToolTipNeeded());
    // Three of the five fit beside the bar: each colour once, 16 x 16.
    EXPECT_EQ(256, canvas.Count(kImageColors[0], piece));
    EXPECT_EQ(256, canvas.Count(kImageColors[1], piece));
    EXPECT_EQ(256, canvas.Count(kImageColors[2], piece));
    const auto texts = TextsWrittenBy([&](CDC* pDC) { p.Draw(pDC, *app, piece); });
    EXPECT_TRUE(texts.empty());
}

TEST(PlannerDayViewAppointmentBar, ASelectedPieceWithoutInsetSelectionHasBandsAboveAndBelow) {
    PiecePlanner p(0);
    auto app = MakeAppointment(At(2024, 3, 4, 10), At(2024, 3, 4, 12));
    const CRect piece(100, 200, 300, 240);
    DibCanvas plain(400, 400);
    p.Draw(&plain.cdc(), *app, piece);
    EXPECT_NE(kPieceBar, plain.Pixel(200, piece.top - 2));
    app->SetSelected(TRUE);
    DibCanvas canvas(400, 400);
    p.Draw(&canvas.cdc(), *app, piece);
    EXPECT_EQ(kPieceBar, canvas.Pixel(200, piece.top - 2));
    EXPECT_EQ(kPieceBar, canvas.Pixel(200, piece.bottom + 1));
}

TEST(PlannerDayViewAppointmentBar, ShortPiecesCastAShadowUnlessTurnedOffLongPiecesNever) {
    PiecePlanner p(0);
    const CRect piece(100, 200, 300, 240);
    const auto darkest = [&](const DibCanvas& canvas) {
        int least = 255;
        for (int x = piece.right; x < piece.right + 10; x++)
            for (int y = piece.top; y < piece.bottom; y++) least = std::min(least, (int)GetRValue(canvas.Pixel(x, y)));
        return least;
    };
    auto timed = MakeAppointment(At(2024, 3, 4, 10), At(2024, 3, 4, 12));
    DibCanvas square(400, 400);
    p.Draw(&square.cdc(), *timed, piece);
    const int squareDarkest = darkest(square);
    EXPECT_LT(squareDarkest, 255);

    p.ctrl.SetDrawFlags(QelPlannerDrawRounded);
    DibCanvas rounded(400, 400);
    p.Draw(&rounded.cdc(), *timed, piece);
    EXPECT_LT(darkest(rounded), squareDarkest) << "rounded pieces: a deeper shadow to 50 rather than 70";

    p.ctrl.SetDrawFlags(QelPlannerDrawNoShadow);
    DibCanvas none(400, 400);
    p.Draw(&none.cdc(), *timed, piece);
    EXPECT_EQ(255, darkest(none));

    p.ctrl.SetDrawFlags(0);
    auto allDay = MakeAppointment(At(2024, 3, 4), At(2024, 3, 4));
    allDay->SetAllDay(TRUE);
    DibCanvas longPiece(400, 400);
    p.Draw(&longPiece.cdc(), *allDay, piece);
    EXPECT_EQ(255, darkest(longPiece));
}
