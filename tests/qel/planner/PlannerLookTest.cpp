// The base look's planner drawing and answers, into a 32-bit DIB with the
// display record's colours: captions, caption texts, cells and the queries.
#include <afxdisp.h>

#include <gtest/gtest.h>

#include "CQelPVisualManager.h"
#include "CQelPVisualManager2013.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "PlannerTestView.h"
#include "QelGlobalData.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// Attaches a view of the window's control as it is while it is the current
// view (the looks ask the view's control which view it is).
CQelPPlannerView* Attached(PlannerTestWindow& w, int type) {
    CQelPPlannerView* pView = w.ctrl.GetView(type);
    pView->OnActivate(&w.ctrl, NULL);
    return pView;
}

// A base look with the system colours read.
struct BaseLook {
    BaseLook() : look(TRUE) { look.OnUpdateSystemColors(); }
    CQelPVisualManager look;
};

TEST(PlannerLook, BaseAnswers) {
    BaseLook base;
    EXPECT_FALSE(base.look.IsPlannerFlatCaption());
    EXPECT_EQ(1, base.look.GetPlannerWeekBarType());
    EXPECT_EQ(0u, base.look.GetPlannerDrawFlags());
    EXPECT_EQ(0, base.look.GetPlannerRowExtraHeight());
    EXPECT_EQ(RGB(255, 255, 0), base.look.GetPlannerBackgroundColor());
    EXPECT_EQ(0xFF000000u, base.look.GetPlannerAppointmentTimeColor(NULL, TRUE, TRUE, 0));
    EXPECT_EQ(g_QelGlobalData.clrWindowFrame, base.look.GetPlannerSeparatorColor(NULL));
    EXPECT_EQ(g_QelGlobalData.clrHilite, base.look.GetPlannerSelectionColor(NULL));
    CQelPAppointment app(COleDateTime(2024, 3, 4, 9, 0, 0), COleDateTime(2024, 3, 4, 10, 0, 0), L"");
    EXPECT_EQ(g_QelGlobalData.clrWindow, base.look.GetAppointmentColor(NULL, &app));
    app.SetDurationColor(RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), base.look.GetAppointmentColor(NULL, &app));

    CQelPVisualManager2013 look2013;
    EXPECT_EQ(2, look2013.GetPlannerWeekBarType());
}

TEST(PlannerLook, AMonthCaptionNeitherTodayNorSelectedIsNotDrawn) {
    BaseLook base;
    PlannerTestWindow w;
    DibCanvas canvas(100, 30);
    const CRect rect(0, 0, 100, 30);
    EXPECT_EQ(g_QelGlobalData.clrBtnText,
              base.look.OnFillPlannerCaption(&canvas.cdc(), Attached(w, QelPlannerViewMonth), rect, FALSE, FALSE, FALSE,
                                             TRUE));
    EXPECT_EQ(0, canvas.CountOther(kWhite));

    // A week view's plain caption is filled with the face colour inside a
    // one-pixel margin, a shadow line along its bottom.
    EXPECT_EQ(g_QelGlobalData.clrBtnText, base.look.OnFillPlannerCaption(&canvas.cdc(), Attached(w, QelPlannerViewWeek),
                                                                         rect, FALSE, FALSE, FALSE, TRUE));
    EXPECT_EQ(kWhite, canvas.Pixel(0, 0));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, canvas.Pixel(50, 10));
    EXPECT_EQ(g_QelGlobalData.clrBtnShadow, canvas.Pixel(50, 28));
    // Selected: the highlight, whose text colour comes back.
    EXPECT_EQ(g_QelGlobalData.clrTextHilite,
              base.look.OnFillPlannerCaption(&canvas.cdc(), w.ctrl.GetView(QelPlannerViewMonth), rect, FALSE, TRUE,
                                             FALSE, TRUE));
    EXPECT_EQ(g_QelGlobalData.clrHilite, canvas.Pixel(50, 10));
}

TEST(PlannerLook, AHighlightedTextWiderThanItsRectangleFillsIt) {
    BaseLook base;
    DibCanvas canvas(60, 20);
    base.look.OnDrawPlannerCaptionText(&canvas.cdc(), NULL, CRect(0, 0, 60, 20),
                                       L"a caption much wider than sixty pixels", kWhite, 0, TRUE);
    const COLORREF hilite = g_QelGlobalData.clrHilite;
    EXPECT_EQ(hilite, canvas.Pixel(1, 1));
    EXPECT_EQ(hilite, canvas.Pixel(58, 1));
    EXPECT_EQ(hilite, canvas.Pixel(58, 18));
    EXPECT_EQ(kWhite, canvas.Pixel(59, 10));  // the one-pixel margin

    // A short text right-aligned: the box is the text + 4 at the right.
    DibCanvas right(200, 20);
    right.cdc().SelectObject(CFont::FromHandle((HFONT)::GetStockObject(SYSTEM_FONT)));
    base.look.OnDrawPlannerCaptionText(&right.cdc(), NULL, CRect(0, 0, 200, 20), L"ab", kWhite, 2, TRUE);
    const int box = right.cdc().GetTextExtent(L"ab").cx + 4;
    EXPECT_EQ(hilite, right.Pixel(198, 1));
    EXPECT_EQ(hilite, right.Pixel(199 - box, 1));
    EXPECT_EQ(kWhite, right.Pixel(198 - box, 1));
}

TEST(PlannerLook, CellsTakeTheCheckerboard) {
    BaseLook base;
    PlannerTestWindow w;
    DibCanvas canvas(16, 16);
    base.look.OnFillPlannerCell(&canvas.cdc(), w.ctrl.GetView(QelPlannerViewDay), CRect(0, 0, 16, 16), TRUE);
    // The today colour and white alternate as 0xAA / 0x55 rows do.
    const COLORREF yellow = RGB(255, 255, 0);
    EXPECT_EQ(128, canvas.Count(yellow));
    EXPECT_EQ(128, canvas.Count(kWhite));
    EXPECT_NE(canvas.Pixel(0, 0), canvas.Pixel(1, 0));
    EXPECT_EQ(canvas.Pixel(0, 0), canvas.Pixel(1, 1));
    EXPECT_NE(canvas.Pixel(0, 0), canvas.Pixel(0, 1));
    // A non-working cell mixes with grey.
    base.look.OnFillPlannerCell(&canvas.cdc(), w.ctrl.GetView(QelPlannerViewDay), CRect(0, 0, 16, 16), FALSE);
    EXPECT_EQ(128, canvas.Count(RGB(128, 128, 128)));
}

TEST(PlannerLook, HighContrastIgnoresThePlannersColour) {
    BaseLook base;
    DisplayRecordScope display;
    PlannerTestWindow w;
    w.ctrl.SetBackgroundColor(RGB(200, 0, 0));
    CQelPPlannerView* pMonth = Attached(w, QelPlannerViewMonth);
    DibCanvas canvas(16, 16);
    base.look.OnFillPlannerCell(&canvas.cdc(), pMonth, CRect(0, 0, 16, 16), TRUE);
    EXPECT_EQ(256, canvas.Count(RGB(200, 0, 0)));

    g_QelGlobalData.bIsHighContrastBlack = TRUE;
    base.look.OnFillPlannerCell(&canvas.cdc(), pMonth, CRect(0, 0, 16, 16), TRUE);
    EXPECT_EQ(256, canvas.Count(g_QelGlobalData.clrWindow));
}

TEST(PlannerLook, AppointmentColoursOfTheBase) {
    BaseLook base;
    PlannerTestWindow w;
    const COLORREF def = 0xFF000000;
    COLORREF fill = def, fill2 = def, frame = 0, frame2 = 0, text = def;
    // A selected appointment in a day view takes the highlight.
    base.look.GetPlannerAppointmentColors(w.ctrl.GetView(QelPlannerViewDay), TRUE, TRUE, 0, fill, fill2, frame, frame2,
                                          text);
    EXPECT_EQ(g_QelGlobalData.clrHilite, fill);
    EXPECT_EQ(g_QelGlobalData.clrHilite, fill2);
    EXPECT_EQ(g_QelGlobalData.clrTextHilite, text);
    EXPECT_EQ(g_QelGlobalData.clrWindowFrame, frame);
    // Its own colour wins for an unselected one.
    fill = fill2 = RGB(10, 20, 30);
    text = def;
    base.look.GetPlannerAppointmentColors(Attached(w, QelPlannerViewWeek), FALSE, TRUE, 0, fill, fill2, frame, frame2,
                                          text);
    EXPECT_EQ(RGB(10, 20, 30), fill);
    EXPECT_EQ(g_QelGlobalData.clrWindowText, text);
}

TEST(PlannerLook, CellStateAndCaptionBottom) {
    BaseLook base;
    base.look.m_nPlannerDrawState1 = 5;
    base.look.m_nPlannerDrawState2 = 6;
    base.look.SetPlannerCellState(TRUE, TRUE);
    EXPECT_EQ(0, base.look.m_nPlannerDrawState1);
    EXPECT_EQ(0, base.look.m_nPlannerDrawState2);
    base.look.SetPlannerCaptionBottom(TRUE);
    EXPECT_EQ(TRUE, base.look.m_nPlannerView);
    base.look.SetPlannerCaptionBottom(FALSE);
    EXPECT_EQ(FALSE, base.look.m_nPlannerView);
}

}  // namespace
