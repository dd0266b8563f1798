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
#include <string>
#include <vector>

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

// Ends seconds apart halfway down a 30-minute row: the row is the span, and
// the bar keeps only the exact times, here none at all; no moment triangle.
TEST(PlannerDayViewAppointmentBar, EndsSecondsApartInsideARowShrinkTheBarLikeAnyOtherPiece) {
    PiecePlanner p(1);  // 30 minutes
    auto app = MakeAppointment(At(2024, 3, 4, 10, 15), At(2024, 3, 4, 10, 15, 30));
    DibCanvas canvas(400, 400);
    const CRect piece(100, 200, 300, 220);  // the 10:00 row
    p.Draw(&canvas.cdc(), *app, piece);
    EXPECT_EQ(0, canvas.Count(kPieceBar, piece));
    // No bar strip either: the fill reaches the frame.
    EXPECT_EQ(kPieceFill, canvas.Pixel(piece.left + 2, piece.bottom - 3));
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

// With the bar beside the frame, the first day's piece of 23:15 to 01:00
// leaves its bottom open; the frame runs straight along it, under the bar
// column too, one pixel below the piece.
TEST(PlannerDayViewAppointmentBar, ASeparateBarsPieceIsSquaredAcrossItsWholeWidth) {
    PiecePlanner p(1);  // 30 minutes
    p.ctrl.SetDrawFlags(QelPlannerDrawStripFrameColors | QelPlannerDrawNoShadow);
    auto app = MakeAppointment(At(2024, 3, 4, 23, 15), At(2024, 3, 5, 1));
    DibCanvas canvas(400, 400);
    const COLORREF canvasColour = canvas.Pixel(10, 10);
    const CRect piece(100, 200, 300, 240);  // the 23:00 and 23:30 rows
    p.Draw(&canvas.cdc(), *app, piece, QelDrawStructStart);
    const COLORREF frame = g_QelGlobalData.clrWindowFrame;
    ASSERT_NE(frame, canvasColour);
    EXPECT_EQ(kPieceBar, canvas.Pixel(piece.left + 2, piece.bottom - 2)) << "the bar reaches the bottom";
    for (int x : {piece.left + 2, piece.left + 20, piece.right - 20})
        EXPECT_EQ(frame, canvas.Pixel(x, piece.bottom)) << x;
    // The bar starts halfway down the 23:00 row: above it the column is open.
    EXPECT_EQ(canvasColour, canvas.Pixel(piece.left + 2, piece.top + 5));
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

// A timed appointment over several days, drawn as long pieces with text
// times: its start in the piece that holds the start, its finish in the one
// that holds the finish, nothing in between; a piece too narrow for three
// times with spaces shows none and needs a tooltip; a start at midnight is
// left out when the time parts ask for it.
TEST(PlannerDayViewAppointmentBar, ALongTimedAppointmentShowsItsTimesInItsEndPieces) {
    PiecePlanner p(0);
    p.ctrl.SetDrawFlags(QelPlannerDrawLongTimesAsText);
    p.View().SetTimeParts(QelPlannerTimesShort | QelPlannerTimesLong | QelPlannerTimesHideMidnight);
    auto app = MakeAppointment(At(2024, 3, 3, 10), At(2024, 3, 6, 15, 30));
    const CRect wide(100, 60, 300, 80);
    const struct {
        DWORD flags;
        std::vector<std::wstring> texts;
    } cases[] = {
        {QelDrawStructStart, {L"10:00"}},
        {0, {}},
        {QelDrawStructFinish, {L"15:30"}},
        {QelDrawStructWhole, {L"10:00", L"15:30"}},
    };
    for (const auto& c : cases) {
        CQelPAppointmentDrawStructEx drawn;
        const auto texts = TextsWrittenBy([&](CDC* pDC) { drawn = p.Draw(pDC, *app, wide, c.flags); });
        std::vector<std::wstring> written;
        for (const WrittenText& t : texts) written.push_back(t.text);
        EXPECT_EQ(c.texts, written) << c.flags;
        EXPECT_FALSE(drawn.IsToolTipNeeded()) << c.flags;
    }

    // Narrower than three times with their spaces: no time, a tooltip (drawn
    // into a DIB, whose DC measures text as the screen's does).
    const COLORREF textColour = RGB(20, 120, 20);
    app->SetForegroundColor(textColour);
    DibCanvas measure(10, 10);
    const int tw = measure.cdc().GetTextExtent(L"23:59").cx, g = measure.cdc().GetTextExtent(L" ").cx;
    ASSERT_GT(tw, 0);
    const CRect narrow(100, 60, 100 + 4 + 4 + 3 * (tw + g) - 1, 80);  // the insets of a long piece, less a pixel
    DibCanvas cut(400, 100);
    CQelPAppointmentDrawStructEx drawn = p.Draw(&cut.cdc(), *app, narrow, QelDrawStructWhole);
    EXPECT_EQ(0, cut.Count(textColour, narrow));
    EXPECT_TRUE(drawn.IsToolTipNeeded());
    const CRect exact(narrow.left, narrow.top, narrow.right + 1, narrow.bottom);
    DibCanvas fits(400, 100);
    drawn = p.Draw(&fits.cdc(), *app, exact, QelDrawStructWhole);
    EXPECT_GT(fits.Count(textColour, exact), 0) << "exactly three times with their spaces";
    EXPECT_FALSE(drawn.IsToolTipNeeded());

    // A start at midnight is left out; without the midnight bit it shows.
    auto fromMidnight = MakeAppointment(At(2024, 3, 4), At(2024, 3, 6, 15, 30));
    auto texts = TextsWrittenBy([&](CDC* pDC) { p.Draw(pDC, *fromMidnight, wide, QelDrawStructStart); });
    EXPECT_TRUE(texts.empty());
    p.View().SetTimeParts(QelPlannerTimesShort | QelPlannerTimesLong);
    texts = TextsWrittenBy([&](CDC* pDC) { p.Draw(pDC, *fromMidnight, wide, QelDrawStructStart); });
    EXPECT_TRUE(HasText(texts, L"00:00"));
}

// A description that does not fit beside the time of a short piece goes
// below it, from the bar's edge, when the piece has room for more than two
// lines; in a lower piece it stays beside the time, cut, with a tooltip.
TEST(PlannerDayViewAppointmentBar, ADescriptionTooWideBesideTheTimeGoesBelowIt) {
    PiecePlanner p(0);
    const COLORREF timeColour = RGB(200, 0, 200), textColour = RGB(20, 120, 20);
    p.look.Set<COLORREF>(QelVMSlot_GetPlannerAppointmentTimeColor, timeColour);
    const wchar_t* description = L"Quarterly planning review with every team lead";
    auto app = MakeAppointment(At(2024, 3, 4, 10, 10), At(2024, 3, 4, 11), description);
    app->SetForegroundColor(textColour);
    DibCanvas measure(10, 10);
    const int dh = measure.cdc().GetTextExtent(description).cy;
    ASSERT_GT(dh, 0);
    const auto band = [](const CRect& piece, int top, int bottom) {
        return CRect(piece.left, top, piece.right, bottom);
    };

    const CRect tall(100, 100, 300, 100 + 3 * dh);
    DibCanvas below(400, 400);
    CQelPAppointmentDrawStructEx drawn = p.Draw(&below.cdc(), *app, tall);
    const int firstLineEnd = tall.top + 1 + dh;
    EXPECT_GT(below.Count(timeColour, band(tall, tall.top, firstLineEnd)), 0);
    EXPECT_EQ(0, below.Count(textColour, band(tall, tall.top, firstLineEnd))) << "nothing beside the time";
    EXPECT_GT(below.Count(textColour, band(tall, firstLineEnd, tall.bottom)), 0);
    // It starts past the bar and its gap: 6 + 1, then 4 in.
    EXPECT_EQ(0, below.Count(textColour, CRect(tall.left, firstLineEnd, tall.left + 6 + 1 + 4, tall.bottom)));

    const CRect low(100, 100, 300, 100 + 2 * dh);
    DibCanvas beside(400, 400);
    drawn = p.Draw(&beside.cdc(), *app, low);
    EXPECT_GT(beside.Count(textColour, band(low, low.top, low.top + 1 + dh)), 0);
    EXPECT_TRUE(drawn.IsToolTipNeeded());
}
