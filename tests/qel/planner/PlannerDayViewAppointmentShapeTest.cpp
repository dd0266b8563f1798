// The shape, fill, bar and frame of one appointment piece in the day view,
// pixel by pixel in a 32-bit DIB, for each style the draw flags choose
// (square, rounded, inset selection, plain frame, separate bar, open bar,
// gradient), selected or not, short or long, whole or continuing; and when a
// piece casts its shadow. The look answers a colour of its own for each part
// (fill, second fill, frame, selection frame, duration), so every probe names
// the step that painted the pixel.
#include <afxdisp.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPAppointmentDrawStructEx.h"
#include "DibCanvas.h"
#include "PlannerTestDayPaint.h"
#include "QelGlobalData.h"

namespace {

const COLORREF kFill = RGB(250, 230, 170);
const COLORREF kFill2 = RGB(150, 200, 250);
const COLORREF kFrame = RGB(200, 0, 0);
const COLORREF kFrame2 = RGB(0, 140, 0);
const COLORREF kLookBar = RGB(0, 0, 255);   // the look's duration colour
const COLORREF kOwnBar = RGB(255, 0, 255);  // the appointment's own duration colour
const COLORREF kCanvas = RGB(200, 200, 200);

// The paint look answering the colours above for every appointment.
class PieceColourLook : public DayPaintLook {
    DECLARE_DYNCREATE(PieceColourLook)
public:
    void GetPlannerAppointmentColors(CQelPPlannerView* pView, BOOL bSelected, BOOL bShort, DWORD dwDrawFlags,
                                     COLORREF& clrFill, COLORREF& clrFill2, COLORREF& clrFrame, COLORREF& clrFrame2,
                                     COLORREF& clrText) override {
        DayPaintLook::GetPlannerAppointmentColors(pView, bSelected, bShort, dwDrawFlags, clrFill, clrFill2, clrFrame,
                                                  clrFrame2, clrText);
        clrFill = kFill;
        clrFill2 = kFill2;
        clrFrame = kFrame;
        clrFrame2 = kFrame2;
    }
};

// What painted a probed pixel.
enum class Paint { Canvas, Window, Fill, Frame, Frame2, LookBar, OwnBar };

COLORREF ColourOf(Paint paint) {
    switch (paint) {
    case Paint::Canvas: return kCanvas;
    case Paint::Window: return g_QelGlobalData.clrWindow;
    case Paint::Fill: return kFill;
    case Paint::Frame: return kFrame;
    case Paint::Frame2: return kFrame2;
    case Paint::LookBar: return kLookBar;
    case Paint::OwnBar: return kOwnBar;
    }
    return kCanvas;
}

const char* NameOf(Paint paint) {
    const char* names[] = {"canvas", "window", "fill", "frame", "selection frame", "look's bar", "own bar"};
    return names[(int)paint];
}

struct Probe {
    int x, y;
    Paint paint;
};

// A one-day planner on Monday 4 March 2024, hourly rows, no times drawn,
// under the colour look.
struct ShapePlanner : DayPaintPlanner {
    ShapePlanner() : DayPaintPlanner(At(2024, 3, 4), At(2024, 3, 4), 0x0809, 600, 700, RUNTIME_CLASS(PieceColourLook)) {
        look.Set<COLORREF>(QelVMSlot_GetAppointmentColor, kLookBar);
        look.Set<COLORREF>(QelVMSlot_GetPlannerAppointmentTimeColor, 0xFF000000);
        ctrl.SetTimeScale(0);
        View().SetTimeParts(0);
        Relayout();
    }
    CQelPAppointmentDrawStructEx Draw(DibCanvas& canvas, CQelPAppointment& app, const CRect& rect, DWORD pieceFlags) {
        CQelPAppointmentDrawStructEx piece;
        piece.SetRect(rect);
        piece.SetFlags(pieceFlags);
        piece.SetVisible(TRUE);
        View().DrawAppointment(&canvas.cdc(), &app, &piece);
        return piece;
    }
};

std::unique_ptr<CQelPAppointment> MakePiece(const COleDateTime& start, const COleDateTime& finish, bool allDay,
                                            bool selected) {
    std::unique_ptr<CQelPAppointment> app(new CQelPAppointment(start, finish, L""));
    app->SetBackgroundColor(RGB(1, 2, 3));  // the look's fill replaces it
    app->SetDurationColor(kOwnBar);
    app->SetAllDay(allDay);
    app->SetSelected(selected);
    return app;
}

// The darkest red channel right of a piece, where its shadow falls.
int DarkestBeside(const DibCanvas& canvas, const CRect& piece) {
    int least = 255;
    for (int x = piece.right; x < piece.right + 10; x++)
        for (int y = piece.top; y < piece.bottom + 10; y++) least = std::min(least, (int)GetRValue(canvas.Pixel(x, y)));
    return least;
}

}  // namespace

IMPLEMENT_DYNCREATE(PieceColourLook, DayPaintLook)

// Two hourly rows, 10:00 to 12:00, drawn at (100, 200)-(300, 240); one row of
// the all-day area, or a timed piece of one row, at (100, 200)-(300, 220).
// The bar is 6 pixels wide; after it the piece's working rectangle starts at
// x = 107. Long pieces start 4 pixels in and end 4 pixels short. A rounded
// shape is a GDI rounded-rectangle region one pixel wider and taller than the
// piece, which covers the piece's own pixels (such a region leaves out its
// right and bottom edges).
TEST(PlannerDayViewPiece, ShapesFillsBarsAndFramesFollowTheDrawFlags) {
    const COleDateTime ten = At(2024, 3, 4, 10), noon = At(2024, 3, 4, 12);
    const COleDateTime quarterPast = At(2024, 3, 4, 10, 15), quarterTo = At(2024, 3, 4, 10, 45);
    const COleDateTime day = At(2024, 3, 4);
    const CRect two(100, 200, 300, 240), one(100, 200, 300, 220);
    struct Case {
        const char* name;
        DWORD flags;  // the draw flags
        bool selected, allDay;
        COleDateTime start, finish;
        CRect piece;
        DWORD pieceFlags;  // 1 holds the start, 2 the finish
        std::vector<Probe> probes;
    };
    using P = Paint;
    const Case cases[] = {
        {"square",
         0x0,
         false,
         false,
         ten,
         noon,
         two,
         3,
         {{103, 220, P::LookBar},
          {100, 220, P::Frame},
          {106, 220, P::Frame},
          {107, 220, P::Frame},
          {108, 220, P::Fill},
          {200, 220, P::Fill},
          {200, 200, P::Frame},
          {200, 239, P::Frame},
          {299, 220, P::Frame},
          {99, 220, P::Canvas},
          {200, 199, P::Canvas}}},
        {"square, selected: bands beyond the ends and a selection frame around them",
         0x0,
         true,
         false,
         ten,
         noon,
         two,
         3,
         {{103, 220, P::LookBar},
          {106, 220, P::Frame},
          {200, 200, P::Frame},
          {200, 220, P::Fill},
          {200, 196, P::LookBar},
          {200, 199, P::LookBar},
          {200, 240, P::LookBar},
          {200, 243, P::LookBar},
          {108, 197, P::LookBar},
          {298, 197, P::LookBar},
          {200, 195, P::Frame2},
          {200, 244, P::Frame2},
          {107, 197, P::Frame2},
          {107, 220, P::Frame2},
          {299, 220, P::Frame2},
          {200, 194, P::Canvas},
          {200, 245, P::Canvas}}},
        {"inset selection",
         0x4,
         false,
         false,
         ten,
         noon,
         two,
         3,
         {{200, 200, P::Frame},
          {200, 201, P::Fill},
          {299, 220, P::Frame},
          {298, 220, P::Fill},
          {107, 220, P::Frame},
          {200, 198, P::Canvas}}},
        {"inset selection, selected: two selection frames inside the piece, no bands",
         0x4,
         true,
         false,
         ten,
         noon,
         two,
         3,
         {{200, 200, P::Frame2},
          {200, 201, P::Frame2},
          {200, 202, P::Fill},
          {299, 220, P::Frame2},
          {298, 220, P::Frame2},
          {297, 220, P::Fill},
          {107, 220, P::Frame2},
          {108, 220, P::Frame2},
          {109, 220, P::Fill},
          {103, 220, P::LookBar},
          {200, 198, P::Canvas},
          {200, 239, P::Frame2}}},
        {"plain frame: no outline while not selected",
         0x4 | 0x10000,
         false,
         false,
         ten,
         noon,
         two,
         3,
         {{200, 200, P::Fill},
          {200, 239, P::Fill},
          {299, 220, P::Fill},
          {107, 220, P::Fill},
          {100, 220, P::Frame},
          {106, 220, P::Frame},
          {103, 220, P::LookBar},
          {200, 199, P::Canvas}}},
        {"plain frame, selected: the shape framed two pixels wide",
         0x4 | 0x10000,
         true,
         false,
         ten,
         noon,
         two,
         3,
         {{100, 220, P::Frame2},
          {101, 220, P::Frame2},
          {102, 220, P::LookBar},
          {200, 200, P::Frame2},
          {200, 201, P::Frame2},
          {200, 202, P::Fill},
          {298, 220, P::Frame2},
          {299, 220, P::Frame2},
          {297, 220, P::Fill},
          {200, 238, P::Frame2},
          {200, 239, P::Frame2},
          {107, 220, P::Frame2},
          {108, 220, P::Fill}}},
        {"rounded",
         0x2,
         false,
         false,
         ten,
         noon,
         two,
         3,
         {{200, 200, P::Frame2},
          {200, 239, P::Frame2},
          {299, 220, P::Frame2},
          {298, 220, P::Fill},
          {100, 220, P::Frame2},
          {101, 220, P::LookBar},
          {107, 220, P::Frame},
          {200, 220, P::Fill},
          {100, 200, P::Canvas},
          {200, 199, P::Canvas}}},
        {"rounded, selected: the shape takes in the bands",
         0x2,
         true,
         false,
         ten,
         noon,
         two,
         3,
         {{200, 195, P::Frame2},
          {200, 244, P::Frame2},
          {200, 196, P::LookBar},
          {200, 243, P::LookBar},
          {200, 200, P::Frame},
          {200, 220, P::Fill},
          {299, 220, P::Frame2},
          {298, 220, P::Fill},
          {100, 220, P::Frame2},
          {200, 194, P::Canvas}}},
        {"separate bar",
         0x10,
         false,
         false,
         ten,
         noon,
         two,
         3,
         {{103, 220, P::LookBar},
          {106, 220, P::LookBar},
          {100, 220, P::Frame2},
          {107, 220, P::Frame},
          {108, 220, P::Fill},
          {200, 200, P::Frame2},
          {200, 239, P::Frame2},
          {299, 220, P::Frame2},
          {200, 220, P::Fill}}},
        {"separate bar, rounded: the appointment's own duration colour",
         0x10 | 0x2,
         false,
         false,
         ten,
         noon,
         two,
         3,
         {{103, 220, P::OwnBar}, {106, 220, P::OwnBar}, {100, 220, P::Frame2}, {299, 220, P::Frame2}}},
        {"separate bar, selected",
         0x10,
         true,
         false,
         ten,
         noon,
         two,
         3,
         {{100, 220, P::Frame2},
          {101, 220, P::Frame2},
          {102, 220, P::LookBar},
          {200, 200, P::Frame2},
          {200, 201, P::Frame2},
          {200, 202, P::Fill},
          {298, 220, P::Frame2},
          {297, 220, P::Fill},
          {107, 220, P::Frame2},
          {108, 220, P::Fill},
          {200, 198, P::Canvas}}},
        {"separate bar of part of a row: the shape steps out to the bar only",
         0x10,
         false,
         false,
         quarterPast,
         quarterTo,
         one,
         3,
         {{103, 202, P::Canvas},
          {103, 217, P::Canvas},
          {100, 210, P::Frame2},
          {103, 205, P::Frame2},
          {103, 214, P::Frame2},
          {103, 210, P::LookBar},
          {106, 202, P::Frame2},
          {106, 210, P::LookBar},
          {107, 210, P::Frame},
          {200, 200, P::Frame2},
          {200, 210, P::Fill},
          {299, 210, P::Frame2}}},
        {"bar of part of a row: the rest of the strip in the window colour",
         0x0,
         false,
         false,
         quarterPast,
         quarterTo,
         one,
         3,
         {{103, 202, P::Window},
          {103, 217, P::Window},
          {103, 205, P::Frame},
          {103, 214, P::Frame},
          {103, 210, P::LookBar},
          {106, 202, P::Frame},
          {107, 210, P::Frame},
          {200, 210, P::Fill}}},
        {"separate bar of a moment: a triangle at the top",
         0x10,
         false,
         false,
         ten,
         ten,
         one,
         3,
         {{105, 202, P::LookBar},
          {101, 212, P::Canvas},
          {103, 216, P::Canvas},
          {200, 210, P::Fill},
          {200, 200, P::Frame2}}},
        {"long",
         0x0,
         false,
         true,
         day,
         day,
         one,
         3,
         {{103, 210, P::Canvas},
          {104, 210, P::Frame2},
          {105, 210, P::Fill},
          {295, 210, P::Frame2},
          {294, 210, P::Fill},
          {296, 210, P::Canvas},
          {200, 200, P::Frame2},
          {200, 219, P::Frame2},
          {200, 199, P::Canvas},
          {200, 220, P::Canvas}}},
        {"long, selected: a line more above and below",
         0x0,
         true,
         true,
         day,
         day,
         one,
         3,
         {{200, 199, P::Frame2},
          {200, 200, P::Frame2},
          {200, 201, P::Fill},
          {200, 219, P::Frame2},
          {200, 220, P::Frame2},
          {200, 221, P::Canvas},
          {104, 199, P::Frame2},
          {296, 199, P::Canvas}}},
        {"long, continuing after this piece: no right edge",
         0x0,
         false,
         true,
         day,
         At(2024, 3, 6),
         one,
         1,
         {{104, 210, P::Frame2},
          {105, 210, P::Fill},
          {295, 210, P::Fill},
          {200, 200, P::Frame2},
          {200, 219, P::Frame2}}},
        {"long, selected, continuing from before: no left edge, the lines reach one pixel further",
         0x0,
         true,
         true,
         At(2024, 3, 2),
         day,
         one,
         2,
         {{104, 210, P::Fill},
          {295, 210, P::Frame2},
          {103, 199, P::Frame2},
          {103, 220, P::Frame2},
          {102, 199, P::Canvas}}},
        {"long with the open bar",
         0x40000,
         false,
         true,
         day,
         day,
         one,
         3,
         {{100, 210, P::Canvas},
          {101, 210, P::Frame},
          {104, 210, P::LookBar},
          {107, 210, P::Frame},
          {108, 210, P::Frame2},
          {109, 210, P::Fill},
          {200, 200, P::Frame2},
          {295, 210, P::Frame2},
          {296, 210, P::Canvas}}},
        {"long, rounded",
         0x2,
         false,
         true,
         day,
         day,
         one,
         3,
         {{104, 210, P::Frame2},
          {105, 210, P::Fill},
          {295, 210, P::Frame2},
          {294, 210, P::Fill},
          {200, 200, P::Frame2},
          {200, 219, P::Frame2},
          {200, 218, P::Fill},
          {104, 200, P::Canvas},
          {103, 210, P::Canvas},
          {296, 210, P::Canvas}}},
        {"long, rounded, selected: one pixel taller, framed two pixels wide",
         0x2,
         true,
         true,
         day,
         day,
         one,
         3,
         {{104, 210, P::Frame2},
          {105, 210, P::Frame2},
          {106, 210, P::Fill},
          {200, 199, P::Frame2},
          {200, 200, P::Frame2},
          {200, 201, P::Fill},
          {200, 219, P::Frame2},
          {200, 220, P::Frame2},
          {200, 218, P::Fill},
          {295, 210, P::Frame2},
          {294, 210, P::Frame2},
          {293, 210, P::Fill}}},
        {"long, rounded, continuing after this piece: square at the right",
         0x2,
         false,
         true,
         day,
         At(2024, 3, 6),
         one,
         1,
         {{299, 200, P::Frame2}, {104, 200, P::Canvas}, {298, 210, P::Fill}}},
    };
    for (const Case& c : cases) {
        ShapePlanner p;
        // The open bar moves a piece that starts off the grid's left edge.
        ASSERT_NE(100, p.View().GetRect().left);
        p.ctrl.SetDrawFlags(c.flags);
        auto app = MakePiece(c.start, c.finish, c.allDay, c.selected);
        DibCanvas canvas(400, 400, kCanvas);
        p.Draw(canvas, *app, c.piece, c.pieceFlags);
        for (const Probe& probe : c.probes)
            EXPECT_EQ(ColourOf(probe.paint), canvas.Pixel(probe.x, probe.y))
                << c.name << ": (" << probe.x << ", " << probe.y << ") should be " << NameOf(probe.paint);
    }
}

// The gradient runs from the fill to the second fill inside a one-pixel
// margin; with the plain frame it reaches the right and bottom edges.
// A selected long piece without inset selection is filled flat.
TEST(PlannerDayViewPiece, TheGradientFillsInsideTheFrameFromFillToSecondFill) {
    const CRect two(100, 200, 300, 240), one(100, 200, 300, 220);
    const auto isEnd = [](COLORREF c) { return NearColor(c, kFill, 8) || NearColor(c, kFill2, 8); };
    {
        ShapePlanner p;
        p.ctrl.SetDrawFlags(0x1);
        auto app = MakePiece(At(2024, 3, 4, 10), At(2024, 3, 4, 12), false, false);
        DibCanvas canvas(400, 400, kCanvas);
        p.Draw(canvas, *app, two, 3);
        const COLORREF top = canvas.Pixel(200, 201), bottom = canvas.Pixel(200, 238);
        EXPECT_TRUE(isEnd(top) && isEnd(bottom) && !NearColor(top, bottom, 8)) << std::hex << top << " " << bottom;
        EXPECT_EQ(kFrame, canvas.Pixel(200, 200));
        EXPECT_EQ(kFrame, canvas.Pixel(299, 220));
    }
    {
        ShapePlanner p;
        p.ctrl.SetDrawFlags(0x1 | 0x4 | 0x10000);
        auto app = MakePiece(At(2024, 3, 4, 10), At(2024, 3, 4, 12), false, false);
        DibCanvas canvas(400, 400, kCanvas);
        p.Draw(canvas, *app, two, 3);
        EXPECT_EQ(kCanvas, canvas.Pixel(200, 200)) << "the top margin stays unfilled";
        EXPECT_TRUE(isEnd(canvas.Pixel(200, 239))) << std::hex << canvas.Pixel(200, 239);
        EXPECT_NE(kCanvas, canvas.Pixel(299, 220));
        EXPECT_NE(kFrame, canvas.Pixel(299, 220));
    }
    {
        ShapePlanner p;
        p.ctrl.SetDrawFlags(0x1);
        auto unselected = MakePiece(At(2024, 3, 4), At(2024, 3, 4), true, false);
        DibCanvas canvas(400, 400, kCanvas);
        p.Draw(canvas, *unselected, one, 3);
        EXPECT_FALSE(NearColor(canvas.Pixel(200, 202), canvas.Pixel(200, 217), 8));
        auto selected = MakePiece(At(2024, 3, 4), At(2024, 3, 4), true, true);
        DibCanvas flat(400, 400, kCanvas);
        p.Draw(flat, *selected, one, 3);
        EXPECT_EQ(kFill, flat.Pixel(200, 202));
        EXPECT_EQ(kFill, flat.Pixel(200, 217));
    }
}

// A short piece casts a shadow to its right and below unless it is selected
// without inset selection; rounded pieces and pieces with the separate bar
// cast a deeper one.
TEST(PlannerDayViewPiece, AShortPieceCastsAShadowUnlessSelectedWithoutInsetSelection) {
    const CRect two(100, 200, 300, 240);
    const auto darkest = [&](DWORD flags, bool selected) {
        ShapePlanner p;
        p.ctrl.SetDrawFlags(flags);
        auto app = MakePiece(At(2024, 3, 4, 10), At(2024, 3, 4, 12), false, selected);
        DibCanvas canvas(400, 400, RGB(255, 255, 255));
        p.Draw(canvas, *app, two, 3);
        return DarkestBeside(canvas, two);
    };
    const int square = darkest(0x0, false);
    EXPECT_LT(square, 255);
    EXPECT_EQ(255, darkest(0x0, true)) << "selected without inset selection";
    EXPECT_LT(darkest(0x4, true), 255) << "selected with inset selection";
    EXPECT_LT(darkest(0x10, false), square) << "the separate bar";
    EXPECT_LT(darkest(0x10, true), square) << "the separate bar brings inset selection";
}

// Where the in-place editor goes (and, for a long piece, the text area one
// pixel inside it): past the bar, inside the frame, one pixel in on every side
// except at the grid's top, where it keeps its top; a short piece's editor is
// clipped to the grid first.
TEST(PlannerDayViewPiece, TheEditorGoesInsideTheFrameAndTheGrid) {
    ShapePlanner probe;
    const CRect grid = probe.View().GetRect();
    const int t = grid.top;
    ASSERT_TRUE(grid.left < 100 && grid.right > 300 && t < 180 && grid.bottom > 260);
    const COleDateTime ten = At(2024, 3, 4, 10), noon = At(2024, 3, 4, 12), day = At(2024, 3, 4);
    const struct {
        const char* name;
        DWORD flags;
        bool allDay;
        CRect piece;
        DWORD pieceFlags;
        CRect edit, text;
    } cases[] = {
        {"short, bar", 0x0, false, {100, 200, 300, 240}, 3, {109, 201, 299, 239}, {109, 201, 299, 239}},
        {"short, inset selection", 0x4, false, {100, 200, 300, 240}, 3, {108, 202, 298, 238}, {108, 202, 298, 238}},
        {"short, no bar", 0x20, false, {100, 200, 300, 240}, 3, {103, 201, 299, 239}, {103, 201, 299, 239}},
        {"short, rounded", 0x2, false, {100, 200, 300, 240}, 3, {109, 202, 298, 238}, {109, 202, 298, 238}},
        {"short, above the grid's top",
         0x0,
         false,
         {100, t - 20, 300, t + 20},
         3,
         {109, t, 299, t + 19},
         {109, t, 299, t + 19}},
        {"long", 0x0, true, {100, 200, 300, 220}, 3, {105, 200, 295, 220}, {105, 201, 295, 219}},
        {"long, continuing after", 0x0, true, {100, 200, 300, 220}, 1, {105, 200, 296, 220}, {105, 201, 296, 219}},
        {"long, continuing from before",
         0x0,
         true,
         {100, 200, 300, 220},
         2,
         {104, 200, 295, 220},
         {104, 201, 295, 219}},
        {"long, at the grid's top",
         0x0,
         true,
         {100, t + 1, 300, t + 21},
         3,
         {105, t, 295, t + 21},
         {105, t + 1, 295, t + 20}},
        {"long, rounded", 0x2, true, {100, 200, 300, 220}, 3, {106, 201, 294, 219}, {106, 202, 294, 218}},
        {"long, rounded, continuing after",
         0x2,
         true,
         {100, 200, 300, 220},
         1,
         {106, 201, 298, 219},
         {106, 202, 298, 218}},
        {"long, rounded, open bar", 0x40002, true, {100, 200, 300, 220}, 3, {109, 201, 294, 219}, {109, 202, 294, 218}},
        {"long, rounded, open bar, inset selection",
         0x40006,
         true,
         {100, 200, 300, 220},
         3,
         {108, 201, 294, 219},
         {108, 202, 294, 218}},
    };
    for (const auto& c : cases) {
        ShapePlanner p;
        p.ctrl.SetDrawFlags(c.flags);
        auto app = MakePiece(c.allDay ? day : ten, c.allDay ? day : noon, c.allDay, false);
        DibCanvas canvas(400, 400, kCanvas);
        const CQelPAppointmentDrawStructEx drawn = p.Draw(canvas, *app, c.piece, c.pieceFlags);
        EXPECT_EQ(c.edit, drawn.GetRectEdit()) << c.name;
        EXPECT_EQ(c.text, drawn.GetRectEditHitTest()) << c.name;
    }
}
