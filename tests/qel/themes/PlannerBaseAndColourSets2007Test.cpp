// The Office 2007 look around its planner and its colour sets: a planner
// control's own background is the base colour of its views and of their
// tint, a customize button whose menu is open is filled as a pressed
// highlight, and while the look has no style images to draw from every
// colour set it hands out is the one the 2003 look gives.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CCustomizeButton.h"
#include "CQelPAppointment.h"
#include "CQelPCalendar.h"
#include "CQelPDrawManager.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPPopupMenu.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelCalendarColors.h"
#include "QelGaugeColorScheme.h"
#include "QelGlobalData.h"
#include "QelPWinUITilesColors.h"
#include "QelVisualObjectColors.h"
#include "TestWindow.h"

namespace planner_base_sets_2007 {

const COLORREF kBlank = RGB(1, 2, 3);

// The colours FIX_FILLS gives: the planner work colour and the pressed
// highlight gradient.
const COLORREF kWorkColor = RGB(0, 0, 255);
const COLORREF kPressedStart = RGB(30, 0, 0);
const COLORREF kPressedFinish = RGB(40, 0, 0);

class PlannerAndHighlight2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    PlannerAndHighlight2007() : FixtureStyle2007Test(L"FIX_FILLS") {}
};

// A planner control with its own background colour: its views' base colour
// is that colour, and a week view's tint is that colour in HSV with its
// value times 1.03 and its saturation times 0.77. Without it the style's
// work colour is the base again.
TEST_F(PlannerAndHighlight2007, PlannerOwnBackgroundIsTheBaseOfItsViews) {
    PopupHost host(0, 0, 520, 420);
    CQelPPlannerManagerCtrl planner;
    ASSERT_TRUE(planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &host, 1));
    CQelPPlannerView* pWeek = planner.GetView(QelPlannerViewWeek);
    ASSERT_NE(nullptr, pWeek);
    if (pWeek->GetPlanner() == NULL) pWeek->OnActivate(&planner, NULL);
    ASSERT_EQ(&planner, pWeek->GetPlanner());

    const COLORREF clrOwn = RGB(0, 128, 0);
    planner.SetBackgroundColor(clrOwn);
    EXPECT_EQ(clrOwn, m_look.GetPlannerBackColor(pWeek));
    double H = 0, S = 0, V = 0;
    CQelPDrawManager::RgbToHsv(m_look.GetPlannerNonWorkingColor(pWeek), &H, &S, &V);
    EXPECT_NEAR(120.0, H, 1.0);
    EXPECT_NEAR(0.77, S, 0.01);
    EXPECT_NEAR(128.0 / 255.0 * 1.03, V, 0.01);

    planner.SetBackgroundColor(QelPlannerNoColor);
    EXPECT_EQ(kWorkColor, m_look.GetPlannerBackColor(pWeek));
}

// A brush that is none of the three highlight brushes, asked for by a
// customize button whose menu is open, takes the pressed highlight gradient
// in the button's orientation; with its menu closed the 2003 look fills it.
TEST_F(PlannerAndHighlight2007, OpenCustomizeButtonTakesThePressedGradient) {
    const CRect rect(0, 0, 24, 24);
    CBrush brOther(RGB(7, 8, 9));
    CCustomizeButton button;
    CQelPPopupMenu menu;
    for (BOOL bHorz : {TRUE, FALSE}) {
        SCOPED_TRACE(bHorz ? "horizontal" : "vertical");
        button.m_bHorz = bHorz;
        button.m_pPopupMenu = &menu;
        ASSERT_TRUE(button.IsMenuOpen());
        DibCanvas open(24, 24, kBlank), expected(24, 24, kBlank);
        m_look.OnFillHighlightedArea(&open.cdc(), rect, &brOther, &button);
        CQelPDrawManager(expected.cdc()).FillGradient(rect, kPressedStart, kPressedFinish, bHorz);
        EXPECT_TRUE(open.SameColors(expected));
        EXPECT_EQ(0, open.Count(kBlank));

        button.m_pPopupMenu = NULL;
        CQelPVisualManager2003 look2003;
        DibCanvas closed(24, 24, kBlank), inherited(24, 24, kBlank);
        m_look.OnFillHighlightedArea(&closed.cdc(), rect, &brOther, &button);
        look2003.OnFillHighlightedArea(&inherited.cdc(), rect, &brOther, &button);
        EXPECT_TRUE(closed.SameColors(inherited));
    }
}

// Today's caption in a day view: the caption keeps its whole rectangle and
// is framed in today's border colour over its own edges, not a pixel wider
// as in the other views; told to draw no line, it has no frame.
TEST(PlannerCaption2007, TodayInADayViewFramedOverItsOwnEdges) {
    const COLORREF kTodayBorder = RGB(137, 0, 0);  // FIX_GRIDPLANNER's TODAY BorderColor
    CQelPVisualManager::GetInstance();
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_GRIDPLANNER"));
    ASSERT_TRUE(look.IsBitmapLookActive());
    CQelPPlannerViewDay day;
    const CRect rect(5, 0, 35, 20);
    for (BOOL bNoLine : {FALSE, TRUE}) {
        SCOPED_TRACE(bNoLine ? "no line" : "framed");
        DibCanvas canvas(40, 20, kBlank);
        look.OnFillPlannerCaption(&canvas.cdc(), &day, rect, TRUE, FALSE, bNoLine, FALSE);
        EXPECT_EQ(kBlank, canvas.Pixel(4, 10)) << "not wider than the caption";
        EXPECT_EQ(kBlank, canvas.Pixel(35, 10));
        EXPECT_EQ(30 * 20, canvas.CountOther(kBlank)) << "the whole caption";
        for (const CPoint& pt : {CPoint(5, 10), CPoint(34, 10), CPoint(20, 0), CPoint(20, 19)}) {
            if (bNoLine)
                EXPECT_NE(kTodayBorder, canvas.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
            else
                EXPECT_EQ(kTodayBorder, canvas.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
        }
    }
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

// Two brushes alike in their colours, gradient and opacity.
void ExpectSameBrush(const CQelPBrush& own, const CQelPBrush& inherited, const char* pszName) {
    SCOPED_TRACE(pszName);
    EXPECT_EQ((COLORREF)inherited.GetColor(), (COLORREF)own.GetColor());
    EXPECT_EQ((COLORREF)inherited.GetGradientColor(), (COLORREF)own.GetGradientColor());
    EXPECT_EQ(inherited.GetGradientType(), own.GetGradientType());
    EXPECT_EQ(inherited.GetOpacity(), own.GetOpacity());
}

void ExpectSameCalendarColors(const QelCalendarColors& own, const QelCalendarColors& inherited) {
    EXPECT_EQ(inherited.clrCaption, own.clrCaption);
    EXPECT_EQ(inherited.clrCaptionText, own.clrCaptionText);
    EXPECT_EQ(inherited.clrSelected, own.clrSelected);
    EXPECT_EQ(inherited.clrSelectedText, own.clrSelectedText);
    EXPECT_EQ(inherited.clrTodayBorder, own.clrTodayBorder);
    EXPECT_EQ(inherited.clrBackground, own.clrBackground);
    EXPECT_EQ(inherited.clrText, own.clrText);
    EXPECT_EQ(inherited.clrInactiveText, own.clrInactiveText);
    EXPECT_EQ(inherited.clrLine, own.clrLine);
}

// Outside the bitmap look (8 bits per pixel, high contrast, no style) the
// calendar, visual-object, gauge and tiles colour sets are exactly the 2003
// look's, also for a disabled calendar drawn in the look's style.
TEST(ColourSetsOutsideBitmapLook2007, EverySetIsTheInheritedOne) {
    PopupHost host(0, 0, 300, 300);
    CQelPCalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 250, 200), &host, 100));
    calendar.m_bVisualManagerStyle = TRUE;
    calendar.EnableWindow(FALSE);
    ForEachOutsideBitmapLook<CFixtureLook2007>(L"FIX_CONTROLS", [&](CFixtureLook2007& look) {
        for (CQelPCalendar* pCalendar : {static_cast<CQelPCalendar*>(NULL), &calendar}) {
            SCOPED_TRACE(pCalendar == NULL ? "no calendar" : "disabled calendar");
            QelCalendarColors own, inherited;
            look.GetCalendarColors(pCalendar, own);
            look.CQelPVisualManager2003::GetCalendarColors(pCalendar, inherited);
            ExpectSameCalendarColors(own, inherited);
        }

        QelVisualObjectColors objectsOwn, objectsInherited;
        look.GetVisualObjectColors(objectsOwn);
        look.CQelPVisualManager2003::GetVisualObjectColors(objectsInherited);
        EXPECT_EQ((COLORREF)objectsInherited.clrBackground, (COLORREF)objectsOwn.clrBackground);
        EXPECT_EQ((COLORREF)objectsInherited.clrText, (COLORREF)objectsOwn.clrText);

        QelGaugeColorScheme circularOwn, circularInherited;
        look.GetGaugeColorScheme(circularOwn);
        look.CQelPVisualManager2003::GetGaugeColorScheme(circularInherited);
        ExpectSameBrush(circularOwn.brPointer, circularInherited.brPointer, "circular pointer");
        ExpectSameBrush(circularOwn.brPointerOutline, circularInherited.brPointerOutline, "circular pointer outline");
        ExpectSameBrush(circularOwn.brText, circularInherited.brText, "circular text");

        QelLinearGaugeColorScheme linearOwn, linearInherited;
        look.GetLinearGaugeColorScheme(linearOwn);
        look.CQelPVisualManager2003::GetLinearGaugeColorScheme(linearInherited);
        ExpectSameBrush(linearOwn.brPointer, linearInherited.brPointer, "linear pointer");
        ExpectSameBrush(linearOwn.brPointerOutline, linearInherited.brPointerOutline, "linear pointer outline");
        ExpectSameBrush(linearOwn.brText, linearInherited.brText, "linear text");

        QelPWinUITilesColors tilesOwn, tilesInherited;
        look.GetWinUITilesColors(tilesOwn);
        look.CQelPVisualManager2003::GetWinUITilesColors(tilesInherited);
        ExpectSameBrush(tilesOwn.brBackground, tilesInherited.brBackground, "tiles background");
        ExpectSameBrush(tilesOwn.brTileFill, tilesInherited.brTileFill, "tile fill");
        ExpectSameBrush(tilesOwn.brTileHotFill, tilesInherited.brTileHotFill, "hot tile fill");
        EXPECT_EQ((COLORREF)tilesInherited.clrTileBorder, (COLORREF)tilesOwn.clrTileBorder);
        EXPECT_EQ((COLORREF)tilesInherited.clrTileBorderHot, (COLORREF)tilesOwn.clrTileBorderHot);
        EXPECT_EQ((COLORREF)tilesInherited.clrTileBorderFocused, (COLORREF)tilesOwn.clrTileBorderFocused);
        EXPECT_EQ((COLORREF)tilesInherited.clrTileText, (COLORREF)tilesOwn.clrTileText);
        EXPECT_EQ((COLORREF)tilesInherited.clrCaptionText, (COLORREF)tilesOwn.clrCaptionText);
    });
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

}  // namespace planner_base_sets_2007
