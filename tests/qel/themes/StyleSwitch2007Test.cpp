// The Office 2007 look reading one style after another (the user picks
// another style, or the system's colours change): what a style leaves out
// is the reading's default, not what the previous style gave.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPToolbarComboBoxButton.h"
#include "DibCanvas.h"
#include "FixtureLook2007.h"
#include "QelNoColor.h"

namespace style_switch_2007 {

const COLORREF kSentinel = RGB(1, 2, 3);

// A style whose ribbon edit gives its drop button a disabled fill and a
// disabled border of its own (the root's "EDIT" stands first, as in every
// style: the reader takes the first "EDIT" it meets).
const wchar_t kRibbonBorderStyle[] =
    L"<STYLE><EDIT><BorderNormal>1,1,1</BorderNormal></EDIT><RIBBON><PANEL><EDIT><BUTTON>"
    L"<GradientStartDisabled>40,0,0</GradientStartDisabled>"
    L"<GradientFinishDisabled>40,0,0</GradientFinishDisabled>"
    L"<BtnBorderDisabled>41,0,0</BtnBorderDisabled>"
    L"</BUTTON></EDIT></PANEL></RIBBON></STYLE>";

// A style that gives the combo's disabled fill (which the ribbon edit's
// button takes) and no disabled border for the ribbon edit's button.
const wchar_t kNoRibbonBorderStyle[] =
    L"<STYLE><COMBO><BUTTON>"
    L"<GradientStartDisabled>50,0,0</GradientStartDisabled>"
    L"<GradientFinishDisabled>50,0,0</GradientFinishDisabled>"
    L"</BUTTON></COMBO></STYLE>";

class StyleSwitch2007 : public Style2007Test {};

// One look reads the styles in this order. A disabled combo hosted in a
// ribbon draws its drop button (10, 10, 30, 30) in the ribbon edit's
// disabled colours: the border on the rectangle's edge when the style gives
// one, else the edge row is left as it was; the fill below it.
TEST_F(StyleSwitch2007, TheRibbonEditsDisabledBorderComesOnlyFromTheStyleRead) {
    struct Step {
        const wchar_t* pszStyle;
        COLORREF clrBorder;  // the member after the reading
        COLORREF clrEdge;    // pixel (20, 10): the border's top row
        COLORREF clrFill;    // pixel (20, 12): the fill
    };
    const Step steps[] = {
        {kRibbonBorderStyle, RGB(41, 0, 0), RGB(41, 0, 0), RGB(40, 0, 0)},
        {kNoRibbonBorderStyle, QelNoColor, kSentinel, RGB(50, 0, 0)},
        {kRibbonBorderStyle, RGB(41, 0, 0), RGB(41, 0, 0), RGB(40, 0, 0)},
        {kNoRibbonBorderStyle, QelNoColor, kSentinel, RGB(50, 0, 0)},
    };
    CFixtureLook2007 look;
    CQelPToolbarComboBoxButton ribbonCombo;
    ribbonCombo.m_bInRibbon = TRUE;
    int nStep = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(nStep++);
        ASSERT_TRUE(look.ReadText(step.pszStyle));
        ASSERT_TRUE(look.IsBitmapLookActive());
        EXPECT_EQ(step.clrBorder, look.m_RibbonEditBtn.clrBorderDisabled);

        DibCanvas canvas(40, 40, kSentinel);
        look.OnDrawComboDropButton(&canvas.cdc(), CRect(10, 10, 30, 30), TRUE, FALSE, FALSE, &ribbonCombo);
        EXPECT_EQ(step.clrEdge, canvas.Pixel(20, 10));
        EXPECT_EQ(step.clrFill, canvas.Pixel(20, 12));
    }
}

}  // namespace style_switch_2007
