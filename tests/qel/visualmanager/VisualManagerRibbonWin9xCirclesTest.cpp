// Base look: on Windows 9x the application button and the drop-down circle
// of the ribbon are drawn with a plain GDI brush and pen, as at 8 bits per
// pixel: the drop-down circle is then the solid green (0, 127, 0) without an
// outline instead of the light green disc with its darker outline, and
// the application button matches its 8-bit drawing pixel for pixel.
#include "BaseLookFixture.h"
#include "CQelPRibbonButton.h"

using namespace baselook;

namespace base_look_ribbon_win9x_circles {

// Sets the display record's Windows 9x flag for one scope.
class ScopedWin9x {
public:
    explicit ScopedWin9x(BOOL bSet) : m_bSaved(g_QelGlobalData.bIsWin9x) { g_QelGlobalData.bIsWin9x = bSet; }
    ~ScopedWin9x() { g_QelGlobalData.bIsWin9x = m_bSaved; }

private:
    BOOL m_bSaved;
};

class AppButton : public CQelPRibbonButton {
public:
    AppButton() : CQelPRibbonButton(1, _T("")) { SetRect(CRect(0, 0, 40, 40)); }
    using CQelPBaseRibbonElement::m_bIsHighlighted;
};

class BaseLookRibbonWin9xCircles : public BaseLookTest {};

TEST_F(BaseLookRibbonWin9xCircles, DropDownCircleIsAPlainBrush) {
    const COLORREF clrPlain = RGB(0, 127, 0), clrDisc = RGB(160, 208, 128);
    struct Case {
        const char* name;
        BOOL bWin9x;
        bool bPlain;
    };
    for (const Case& c : {Case{"Windows 9x", TRUE, true}, Case{"NT", FALSE, false}}) {
        ScopedWin9x win9x(c.bWin9x);
        DibCanvas canvas(30, 30, Back);
        m_pLook->OnDrawDropDownArrow(Dc(canvas), CRect(0, 0, 30, 30), FALSE);
        EXPECT_RGB(c.bPlain ? clrPlain : clrDisc, canvas.Pixel(15, 15)) << c.name;
        // The plain circle has no outline: every pixel drawn is the one green.
        if (c.bPlain) EXPECT_EQ(canvas.CountOther(Back), canvas.Count(clrPlain)) << c.name;
        EXPECT_RGB(Back, canvas.Pixel(1, 1)) << c.name;
    }
}

TEST_F(BaseLookRibbonWin9xCircles, ApplicationButtonAsAtEightBits) {
    AppButton button;
    button.m_bIsHighlighted = TRUE;
    PinDisplay(8, FALSE);
    DibCanvas eightBits(40, 40, Back);
    m_pLook->OnDrawRibbonMainPanelFrame(Dc(eightBits), &button);
    PinDisplay(32, FALSE);
    DibCanvas nt(40, 40, Back);
    m_pLook->OnDrawRibbonMainPanelFrame(Dc(nt), &button);
    ASSERT_FALSE(nt.SameColors(eightBits)) << "the two ways of drawing must be told apart";
    ScopedWin9x win9x(TRUE);
    DibCanvas win9xCanvas(40, 40, Back);
    m_pLook->OnDrawRibbonMainPanelFrame(Dc(win9xCanvas), &button);
    EXPECT_TRUE(win9xCanvas.SameColors(eightBits));
}

}  // namespace base_look_ribbon_win9x_circles
