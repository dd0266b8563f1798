// Draw records of an appointment: per-day pieces and their merging, the
// one-piece form, visibility, hit codes and the draw and print entry points.
#include <afxdisp.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPPlannerPrint.h"
#include "CQelPPlannerView.h"
#include "DibCanvas.h"
#include "PlannerTestDates.h"
#include "PlannerTestView.h"

namespace {

// Monday 4 March 2024 10:00 to Wednesday 6 March 00:00, placed by a week view
// on Monday, Tuesday and Wednesday; Tuesday's top is given.
void PlaceOverThreeDays(CQelPAppointment& app, int tuesdayTop) {
    app.SetRectDraw(CRect(0, 10, 100, 30), At(2024, 3, 4));
    app.SetRectDraw(CRect(100, tuesdayTop, 200, tuesdayTop + 20), At(2024, 3, 5));
    app.SetRectDraw(CRect(200, tuesdayTop, 300, tuesdayTop + 20), At(2024, 3, 6));
}

TEST(AppointmentDraw, EqualTopsMakeOnePieceHoldingStartAndFinish) {
    CQelPAppointment app(At(2024, 3, 4, 10), At(2024, 3, 6), L"");
    PlaceOverThreeDays(app, 10);
    const CQelPAppointmentDSExMap& pieces = app.GetDrawPieces();
    ASSERT_EQ(1, pieces.GetCount());
    EXPECT_EQ(3u, pieces.GetAt(0).pDS->GetFlags());
    EXPECT_EQ(At(2024, 3, 4), pieces.GetAt(0).start);
    EXPECT_EQ(At(2024, 3, 6), pieces.GetAt(0).finish);
    // Wednesday stretches the piece to its day without a rectangle of its own.
    EXPECT_EQ(CRect(0, 10, 200, 30), pieces.GetAt(0).pDS->GetRect());
}

TEST(AppointmentDraw, AnotherTuesdayTopMakesTwoPieces) {
    CQelPAppointment app(At(2024, 3, 4, 10), At(2024, 3, 6), L"");
    PlaceOverThreeDays(app, 40);
    const CQelPAppointmentDSExMap& pieces = app.GetDrawPieces();
    ASSERT_EQ(2, pieces.GetCount());
    EXPECT_EQ(1u, pieces.GetAt(0).pDS->GetFlags());
    EXPECT_EQ(2u, pieces.GetAt(1).pDS->GetFlags());
    EXPECT_EQ(At(2024, 3, 5), pieces.GetAt(1).start);
    EXPECT_EQ(At(2024, 3, 6), pieces.GetAt(1).finish);
    EXPECT_EQ(CRect(100, 40, 200, 60), app.GetRectDraw(At(2024, 3, 6)));
    // A day no piece holds gives the one-piece rectangle.
    EXPECT_EQ(CRect(), app.GetRectDraw(At(2024, 3, 8)));
}

TEST(AppointmentDraw, WithoutMergeEveryDayIsAPiece) {
    CQelPAppointment app(At(2024, 3, 4, 10), At(2024, 3, 6, 12), L"");
    app.GetDrawPieces().SetMerge(FALSE);
    for (int day = 4; day <= 6; day++) app.SetRectDraw(CRect(0, 10, 100, 30), At(2024, 3, day));
    const CQelPAppointmentDSExMap& pieces = app.GetDrawPieces();
    ASSERT_EQ(3, pieces.GetCount());
    EXPECT_EQ(1u, pieces.GetAt(0).pDS->GetFlags());
    EXPECT_EQ(0u, pieces.GetAt(1).pDS->GetFlags());
    EXPECT_EQ(2u, pieces.GetAt(2).pDS->GetFlags());
}

TEST(AppointmentDraw, OneDayAppointmentKeepsOnePieceFields) {
    CQelPAppointment app(At(2024, 3, 4, 10), At(2024, 3, 4, 11), L"");
    app.SetRectDraw(CRect(5, 5, 50, 50), At(2024, 3, 4));
    EXPECT_TRUE(app.GetDrawPieces().IsEmpty());
    EXPECT_EQ(CRect(5, 5, 50, 50), app.GetRectDraw());
    app.SetVisibleDraw(FALSE, At(2024, 3, 4));
    EXPECT_FALSE(app.IsVisibleDraw());
    app.ResetDraw();
    EXPECT_EQ(CRect(), app.GetRectDraw());
    EXPECT_FALSE(app.IsVisibleDraw());
}

// A short appointment 20 rows high without pieces: top edge on its top 5
// rows, bottom edge on its bottom 4 (the bottom coordinate is outside).
TEST(AppointmentDraw, HitCodesOfAShortAppointment) {
    CQelPAppointment app(At(2024, 3, 4, 10), At(2024, 3, 4, 11), L"");
    app.SetRectDraw(CRect(10, 100, 110, 120));
    app.SetRectEditHitTest(CRect(20, 100, 110, 120));
    app.SetVisibleDraw(TRUE);
    std::vector<int> codes;
    for (int y = 98; y <= 121; y++) codes.push_back(app.HitTest(CPoint(50, y)));
    const std::vector<int> expected = {0, 0, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 4, 4, 0, 0};
    EXPECT_EQ(expected, codes);
    EXPECT_EQ(2, app.HitTest(CPoint(15, 110)));  // the move strip
    EXPECT_EQ(1, app.HitTest(CPoint(20, 110)));
}

TEST(AppointmentDraw, HitCodesOfALongAppointmentsPieces) {
    CQelPAppointment app(At(2024, 3, 4, 10), At(2024, 3, 6, 12), L"");
    app.SetRectDraw(CRect(0, 10, 100, 30), At(2024, 3, 4));
    app.SetRectDraw(CRect(100, 40, 200, 60), At(2024, 3, 5));
    app.SetRectDraw(CRect(200, 40, 300, 60), At(2024, 3, 6));
    for (INT_PTR i = 0; i < app.GetDrawPieces().GetCount(); i++) {
        auto* pPiece = static_cast<CQelPAppointmentDrawStructEx*>(app.GetDrawPieces().GetAt(i).pDS);
        pPiece->SetVisible(TRUE);
        CRect edit = pPiece->GetRect();
        pPiece->SetRectEdit(edit);
        edit.left += 10;
        pPiece->SetRectEditHitTest(edit);
    }
    EXPECT_EQ(5, app.HitTest(CPoint(2, 20)));   // start piece, left edge
    EXPECT_EQ(2, app.HitTest(CPoint(6, 20)));   // move strip
    EXPECT_EQ(1, app.HitTest(CPoint(50, 20)));  // body; the start piece holds no finish
    EXPECT_EQ(1, app.HitTest(CPoint(99, 20)));
    EXPECT_EQ(6, app.HitTest(CPoint(298, 50)));  // finish piece, right edge
    EXPECT_EQ(2, app.HitTest(CPoint(105, 50)));  // no left edge on a piece without the start
    EXPECT_EQ(0, app.HitTest(CPoint(50, 50)));
}

// A view and a print object that record the pieces handed to them.
class PieceRecordingView : public PlannerTestView {
public:
    void DrawAppointment(CDC*, CQelPAppointment*, CQelPAppointmentDrawStruct* pDS) override {
        rects.push_back(pDS->GetRect());
        flags.push_back(pDS->GetFlags());
        if (auto* pEx = dynamic_cast<CQelPAppointmentDrawStructEx*>(pDS)) {
            pEx->SetToolTipNeeded(TRUE);
            pEx->SetRectEdit(CRect(1, 2, 3, 4));
        }
    }
    std::vector<CRect> rects;
    std::vector<DWORD> flags;
};

class PieceRecordingPrint : public CQelPPlannerPrint {
public:
    void OnDrawAppointment(CDC*, CQelPAppointment*, CQelPAppointmentDrawStruct* pDS) override {
        rects.push_back(pDS->GetRect());
    }
    std::vector<CRect> rects;
};

TEST(AppointmentDraw, DrawingHandsTheVisiblePiecesToTheView) {
    DibCanvas canvas(50, 50);
    PieceRecordingView view;
    CQelPAppointment whole(At(2024, 3, 4, 10), At(2024, 3, 4, 11), L"");
    whole.SetRectDraw(CRect(5, 5, 40, 40));
    whole.OnDraw(&canvas.cdc(), &view);
    ASSERT_EQ(1u, view.rects.size());
    EXPECT_EQ(3u, view.flags[0]);
    EXPECT_TRUE(whole.IsToolTipNeeded());
    EXPECT_EQ(CRect(1, 2, 3, 4), whole.GetRectEdit());

    CQelPAppointment split(At(2024, 3, 4, 10), At(2024, 3, 6, 12), L"");
    PlaceOverThreeDays(split, 40);
    split.SetVisibleDraw(TRUE, At(2024, 3, 5));
    view.rects.clear();
    split.OnDraw(&canvas.cdc(), &view);
    ASSERT_EQ(1u, view.rects.size());  // Monday's piece is not visible
    EXPECT_EQ(CRect(100, 40, 300, 60), view.rects[0]);
    view.rects.clear();
    split.OnDraw(&canvas.cdc(), &view, At(2024, 3, 4));
    EXPECT_TRUE(view.rects.empty());
    split.OnDraw(NULL, &view);
    EXPECT_TRUE(view.rects.empty());
}

TEST(AppointmentDraw, PrintingHandsThePiecesToThePrintObject) {
    DibCanvas canvas(50, 50);
    PieceRecordingPrint print;
    CQelPAppointment app(At(2024, 3, 4, 10), At(2024, 3, 4, 11), L"");
    app.SetRectPrint(CRect(5, 5, 40, 40));
    app.OnPrint(&canvas.cdc(), 0, 0, CSize(1, 1), FALSE);
    EXPECT_TRUE(print.rects.empty());  // no print object yet
    app.SetPrint(&print);
    app.OnPrint(&canvas.cdc(), 0, 0, CSize(1, 1), FALSE);
    ASSERT_EQ(1u, print.rects.size());
    EXPECT_EQ(CRect(5, 5, 40, 40), print.rects[0]);
    app.ResetPrint();
    EXPECT_FALSE(app.IsVisiblePrint());
    EXPECT_EQ(CRect(), app.GetRectPrint());
}

}  // namespace
