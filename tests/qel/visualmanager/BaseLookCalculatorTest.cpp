// Base look: the pop-up calculator's keys and display (slots 212-215) and the
// classic 3-D button (slot 216).
#include "BaseLookFixture.h"

using namespace baselook;

namespace {

// The colour a fill with `brush` leaves on a 32-bit canvas (the light brush
// is a mix or a pattern, so its pixel is read, not computed).
COLORREF FillPixel(CBrush& brush) {
    DibCanvas canvas(4, 4, Back);
    ::FillRect(canvas.dc(), CRect(0, 0, 4, 4), (HBRUSH)brush.GetSafeHandle());
    return canvas.Pixel(1, 1);
}

}  // namespace

class BaseLookCalculator : public BaseLookTest {};

TEST_F(BaseLookCalculator, KeyFillAndFrameByState) {
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrLight = FillPixel(g_QelGlobalData.brLight);
    struct Case {
        const char* name;
        int nState;
        COLORREF clrTopLeft, clrBottomRight, clrInside;
    };
    const Case cases[] = {
        {"idle: raised frame, nothing filled", 0, gd.clrThemeHilite, gd.clrThemeShadow, Back},
        {"pressed: light fill, sunken frame", 1, gd.clrThemeShadow, gd.clrThemeHilite, clrLight},
        {"highlighted: light fill, raised frame", 2, gd.clrThemeHilite, gd.clrThemeShadow, clrLight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(30, 20, Back);
        EXPECT_TRUE(m_pLook->OnFillCalculatorButton(CDC::FromHandle(canvas.dc()), CRect(0, 0, 30, 20), NULL, c.nState));
        EXPECT_EQ(c.clrTopLeft, canvas.Pixel(0, 10));
        EXPECT_EQ(c.clrTopLeft, canvas.Pixel(15, 0));
        EXPECT_EQ(c.clrBottomRight, canvas.Pixel(29, 10));
        EXPECT_EQ(c.clrBottomRight, canvas.Pixel(15, 19));
        EXPECT_EQ(c.clrInside, canvas.Pixel(15, 10));
    }
}

TEST_F(BaseLookCalculator, DisplayIsSunkenWindow) {
    const QelGlobalData& gd = g_QelGlobalData;
    DibCanvas canvas(60, 20, Back);
    EXPECT_TRUE(m_pLook->OnDrawCalculatorDisplay(CDC::FromHandle(canvas.dc()), CRect(0, 0, 60, 20), NULL));
    EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(0, 10));
    EXPECT_EQ(gd.clrThemeHilite, canvas.Pixel(59, 10));
    EXPECT_EQ(Window, canvas.Pixel(30, 10));
    EXPECT_EQ(QelNoColor, m_pLook->GetCalculatorDisplayTextColor());
}

TEST_F(BaseLookCalculator, KeyTextColours) {
    struct Case {
        BOOL bUser;
        int nCommand;
        COLORREF clr;
    };
    const Case cases[] = {
        {FALSE, 0, RGB(0, 0, 255)},   // digit
        {FALSE, 11, RGB(0, 0, 255)},  // decimal point
        {FALSE, 6, RGB(255, 0, 0)},   // +
        {FALSE, 14, RGB(255, 0, 0)},  // =
        {TRUE, 0, RGB(255, 0, 255)},  // a user key, whatever its number
        {TRUE, 200, RGB(255, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCommand);
        EXPECT_EQ(c.clr, m_pLook->GetCalculatorButtonTextColor(c.bUser, c.nCommand));
    }
    PinDisplay(32, TRUE);
    for (const Case& c : cases)
        EXPECT_EQ(g_QelGlobalData.clrThemeText, m_pLook->GetCalculatorButtonTextColor(c.bUser, c.nCommand));
}

// The classic button: a face fill, a dark-shadow frame one pixel past the
// top, right and bottom, and inside it the inner edge, sunken for state 1
// and raised otherwise (the platform's inner-edge colours: dark shadow over
// light when sunken, highlight over shadow when raised).
TEST_F(BaseLookCalculator, ClassicButtonFramesAFaceWithItsInnerEdge) {
    const QelGlobalData& gd = g_QelGlobalData;
    struct Case {
        const char* name;
        int nState;
        COLORREF clrTopLeft, clrBottomRight;
    };
    const Case cases[] = {
        {"pressed: sunken", 1, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_3DLIGHT)},
        {"idle: raised", 0, ::GetSysColor(COLOR_3DHIGHLIGHT), ::GetSysColor(COLOR_3DSHADOW)},
        {"hot: raised", 2, ::GetSysColor(COLOR_3DHIGHLIGHT), ::GetSysColor(COLOR_3DSHADOW)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(50, 40, Back);
        EXPECT_TRUE(
            m_pLook->OnDrawClassicButton(CDC::FromHandle(canvas.dc()), CRect(10, 10, 40, 30), NULL, c.nState, 0));
        // The dark frame: (10, 9) to (40, 30) inclusive.
        EXPECT_EQ(gd.clrBtnDkShadow, canvas.Pixel(10, 20));
        EXPECT_EQ(gd.clrBtnDkShadow, canvas.Pixel(25, 9));
        EXPECT_EQ(gd.clrBtnDkShadow, canvas.Pixel(40, 20));
        EXPECT_EQ(gd.clrBtnDkShadow, canvas.Pixel(25, 30));
        EXPECT_EQ(Back, canvas.Pixel(9, 20)) << "nothing left of the rectangle";
        // The inner edge just inside the frame.
        EXPECT_EQ(c.clrTopLeft, canvas.Pixel(11, 20));
        EXPECT_EQ(c.clrTopLeft, canvas.Pixel(25, 10));
        EXPECT_EQ(c.clrBottomRight, canvas.Pixel(39, 20));
        EXPECT_EQ(c.clrBottomRight, canvas.Pixel(25, 29));
        EXPECT_EQ(gd.clrBtnFace, canvas.Pixel(25, 20));
    }
    EXPECT_FALSE(m_pLook->OnDrawClassicButton(NULL, CRect(0, 0, 10, 10), NULL, 0, 0));
}
