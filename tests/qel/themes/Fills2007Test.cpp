// The Office 2007 look's fills of the XP and 2003 looks' own operations: the
// box of a check mark in the combo drop button's gradient, the item strip's
// split items from the toolbar button image, highlighted areas in the
// style's highlight gradients, the planner's base, plain and tint colours,
// and the 2003 look's drawing outside the bitmap look.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPPlannerViewWeek.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelVisualManagerRecords.h"
#include "TestItemStrip.h"

namespace {

const int kToolBarButton = 22;  // FT_TB_BTN: five frames of two rows
const COLORREF kSentinel = RGB(1, 2, 3);

// A canvas filled with the draw manager's gradient over rect, as the
// fills must give it.
void DrawExpectedGradient(DibCanvas& canvas, const CRect& rect, COLORREF clrStart, COLORREF clrFinish, BOOL bHorz) {
    CQelPDrawManager dm(canvas.cdc());
    dm.FillGradient(rect, clrStart, clrFinish, bHorz);
}

}  // namespace

class Fills2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    Fills2007() : FixtureStyle2007Test(L"FIX_FILLS") {}
};

// The box of a check mark: framed in "BtnBorderNormal" and filled inside with
// the normal gradient; disabled without "BtnBorderDisabled", the disabled
// gradient over the whole rectangle and no frame.
TEST_F(Fills2007, CheckBoxBoxFrameAndGradient) {
    const CRect rect(0, 0, 16, 16);
    DibCanvas normal(16, 16, kSentinel), expectedNormal(16, 16, kSentinel);
    m_look.OnFillSpinButton(&normal.cdc(), NULL, rect, FALSE);
    expectedNormal.cdc().Draw3dRect(rect, RGB(0, 0, 90), RGB(0, 0, 90));
    DrawExpectedGradient(expectedNormal, CRect(1, 1, 15, 15), RGB(0, 100, 0), RGB(0, 200, 0), TRUE);
    EXPECT_TRUE(normal.SameColors(expectedNormal));
    EXPECT_EQ(RGB(0, 0, 90), normal.Pixel(0, 8));

    DibCanvas disabled(16, 16, kSentinel), expectedDisabled(16, 16, kSentinel);
    m_look.OnFillSpinButton(&disabled.cdc(), NULL, rect, TRUE);
    DrawExpectedGradient(expectedDisabled, rect, RGB(100, 100, 0), RGB(200, 200, 0), TRUE);
    EXPECT_TRUE(disabled.SameColors(expectedDisabled));
    EXPECT_EQ(0, disabled.Count(kSentinel));
}

// The item strip's split items by custom-draw state: 1, 64 and 2048 draw
// toolbar button images 2, 3 and 1; another state draws nothing and is
// answered; a disabled strip gets nothing (0); a strip that does not ask for
// the look's colours keeps the inherited drawing.
TEST_F(Fills2007, ItemStripSplitButtonsFromTheToolbarButtonImage) {
    TestItemStrip strip;
    strip.m_bVisualManagerStyle = TRUE;
    struct Case {
        UINT nState;
        int nImage;  // -1: nothing drawn
    };
    const Case cases[] = {{QelItemStripSelected, 2}, {QelItemStripHot, 3}, {QelItemStripOtherSideHot, 1}, {0x0008, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << c.nState);
        DibCanvas canvas(20, 20, kSentinel);
        const BOOL bResult = m_look.OnDrawItemStripSplitButton(&canvas.cdc(), &strip, CRect(0, 0, 20, 20), c.nState);
        if (c.nImage < 0) {
            EXPECT_EQ((BOOL)c.nState, bResult);
            EXPECT_EQ(0, canvas.CountOther(kSentinel));
        } else {
            EXPECT_EQ(2 * c.nImage, FixtureRowOf(kToolBarButton, canvas.Pixel(10, 2)));
        }
    }

    strip.EnableWindow(FALSE);
    DibCanvas disabled(20, 20, kSentinel);
    EXPECT_EQ(0, m_look.OnDrawItemStripSplitButton(&disabled.cdc(), &strip, CRect(0, 0, 20, 20), QelItemStripHot));
    EXPECT_EQ(0, disabled.CountOther(kSentinel));
    strip.EnableWindow(TRUE);

    strip.m_bVisualManagerStyle = FALSE;
    CQelPVisualManager2003 look2003;
    DibCanvas plain(20, 20, kSentinel), expected(20, 20, kSentinel);
    m_look.OnDrawItemStripSplitButton(&plain.cdc(), &strip, CRect(0, 0, 20, 20), QelItemStripHot);
    look2003.OnDrawItemStripSplitButton(&expected.cdc(), &strip, CRect(0, 0, 20, 20), QelItemStripHot);
    EXPECT_TRUE(plain.SameColors(expected));
}

// Highlighted areas: each of the three highlight brushes takes its pair of
// "GLOBALS" gradients; another brush without a customize button is filled
// as the 2003 look fills it.
TEST_F(Fills2007, HighlightedAreasTakeTheStyleGradients) {
    struct Case {
        CBrush* pBrush;
        COLORREF clrStart, clrFinish;
    };
    const Case cases[] = {{&m_look.brHighlight, RGB(10, 0, 0), RGB(20, 0, 0)},
                          {&m_look.brHighlightPressed, RGB(30, 0, 0), RGB(40, 0, 0)},
                          {&m_look.brHighlightChecked, RGB(50, 0, 0), RGB(60, 0, 0)}};
    const CRect rect(0, 0, 24, 24);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << GetRValue(c.clrStart));
        DibCanvas canvas(24, 24, kSentinel), expected(24, 24, kSentinel);
        m_look.OnFillHighlightedArea(&canvas.cdc(), rect, c.pBrush, NULL);
        DrawExpectedGradient(expected, rect, c.clrStart, c.clrFinish, TRUE);
        EXPECT_TRUE(canvas.SameColors(expected));
    }

    CBrush brOther(RGB(7, 8, 9));
    CQelPVisualManager2003 look2003;
    DibCanvas other(24, 24, kSentinel), expected(24, 24, kSentinel);
    m_look.OnFillHighlightedArea(&other.cdc(), rect, &brOther, NULL);
    look2003.OnFillHighlightedArea(&expected.cdc(), rect, &brOther, NULL);
    EXPECT_TRUE(other.SameColors(expected));
}

// The highlight gradients count as flat only when the hot pair and the
// pressed pair each have equal ends (the style here gives different ones);
// the base look answers flat.
TEST_F(Fills2007, HighlightGradientFlatOnlyWithEqualEnds) {
    EXPECT_FALSE(m_look.IsHighlightGradientFlat());
    m_look.clrHighlightGradientLight = m_look.clrHighlightGradientDark;
    EXPECT_FALSE(m_look.IsHighlightGradientFlat()) << "the pressed pair still differs";
    m_look.clrHighlightDnGradientLight = m_look.clrHighlightDnGradientDark;
    EXPECT_TRUE(m_look.IsHighlightGradientFlat());
    CQelPVisualManager plain(TRUE);
    EXPECT_TRUE(plain.IsHighlightGradientFlat());
}

// Planner colours: the base is the control's own background or the style's
// work colour, the plain colour white, and the tint of pure blue value 1 and
// saturation 0.77 for a week view, saturation 0.2 for a day view.
TEST_F(Fills2007, PlannerBasePlainAndTintColours) {
    CQelPPlannerViewWeek week;
    CQelPPlannerViewDay day;
    EXPECT_EQ(RGB(0, 0, 255), m_look.GetPlannerBackColor(&week));
    EXPECT_EQ(RGB(255, 255, 255), m_look.GetPlannerWorkingColor(&week));

    struct Case {
        CQelPPlannerView* pView;
        double dblSaturation;
    };
    for (const Case& c : {Case{&week, 0.77}, Case{&day, 0.2}}) {
        double H = 0, S = 0, V = 0;
        CQelPDrawManager::RgbToHsv(m_look.GetPlannerNonWorkingColor(c.pView), &H, &S, &V);
        EXPECT_NEAR(1.0, V, 0.01);
        EXPECT_NEAR(c.dblSaturation, S, 0.01);
    }
}

// Outside the bitmap look (8 bits per pixel, high contrast, no style) each
// fill is the 2003 look's.
TEST_F(Fills2007, OutsideTheBitmapLookThe2003LookFills) {
    CQelPVisualManager2003 look2003;
    TestItemStrip strip;
    strip.m_bVisualManagerStyle = TRUE;
    CQelPPlannerViewWeek week;
    for (int nCase = 0; nCase < OutsideBitmapLookCases; nCase++) {
        SCOPED_TRACE(OutsideBitmapLookName(nCase));
        DisplayRecordScope display;
        CFixtureLook2007 look;
        ASSERT_TRUE(EnterOutsideBitmapLook(look, nCase, L"FIX_FILLS"));
        ASSERT_FALSE(look.IsBitmapLookActive());
        const CRect rect(0, 0, 16, 16);
        DibCanvas a(16, 16, kSentinel), b(16, 16, kSentinel);
        look.OnFillSpinButton(&a.cdc(), NULL, rect, FALSE);
        look2003.OnFillSpinButton(&b.cdc(), NULL, rect, FALSE);
        EXPECT_TRUE(a.SameColors(b)) << "check box box";
        DibCanvas c(16, 16, kSentinel), d(16, 16, kSentinel);
        look.OnDrawItemStripSplitButton(&c.cdc(), &strip, rect, QelItemStripHot);
        look2003.OnDrawItemStripSplitButton(&d.cdc(), &strip, rect, QelItemStripHot);
        EXPECT_TRUE(c.SameColors(d)) << "split item";
        // The style's work colour is the 2003 look's planner background of
        // this look, so the inherited answer is taken from the look itself.
        EXPECT_EQ(look.CQelPVisualManager2003::GetPlannerWorkingColor(&week), look.GetPlannerWorkingColor(&week));
        EXPECT_EQ(look.CQelPVisualManager2003::GetPlannerNonWorkingColor(&week), look.GetPlannerNonWorkingColor(&week));
        // The white high-contrast scheme may itself answer white.
        if (nCase != 2)
            EXPECT_NE(RGB(255, 255, 255), look.GetPlannerWorkingColor(&week)) << "not the bitmap look's white";
    }
}
