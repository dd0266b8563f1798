// The 2003 look's caption bars (their background in the bar pass and their
// border) and its calculator keys, checked against reference drawings made
// with the draw manager from the look's colours.
#include "CQelPCaptionBar.h"
#include "CQelPControlBar.h"
#include "CQelPDrawManager.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager2003.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace look2003captionbarandkeys {

typedef CQelPDrawManager DM;

const CRect kBarRect(0, 0, 60, 24);

// A caption bar object (no window) whose message-bar mode, own colour and
// dialog look a test sets.
class TestCaptionBar : public CQelPCaptionBar {
public:
    void SetDialogLook(BOOL b) { m_bInDialog = b; }
};

// A control bar object in a dialog that the look does not draw.
class DialogBar : public CQelPControlBar {
public:
    DialogBar() { m_bInDialog = TRUE; }
};

class FlatLook2003CaptionBarAndKeys : public FlatLookTest {};

}  // namespace look2003captionbarandkeys

using namespace look2003captionbarandkeys;

// The bar pass: a message bar in the bar gradient running vertically, a bar
// with the default colour in the dark gradient, a coloured bar from its
// colour to that colour at 150 %.
TEST_F(FlatLook2003CaptionBarAndKeys, CaptionBarBackgroundsFollowTheirModeAndColour) {
    CQelPVisualManager2003 look;
    const COLORREF clrOwn = RGB(40, 90, 140);
    struct Case {
        BOOL bMessageBar;
        COLORREF clrBar;
        COLORREF clrStart, clrFinish;
        BOOL bHorz;
        const char* lpszCase;
    };
    const Case cases[] = {
        {TRUE, QelNoColor, look.clrBarGradientDark, look.clrBarGradientLight, FALSE, "message bar"},
        {FALSE, QelNoColor, look.clrDarkGradientDark, look.clrDarkGradientLight, TRUE, "default colour"},
        {FALSE, clrOwn, clrOwn, DM::ScaleColorPercent(clrOwn, 150), TRUE, "own colour"},
    };
    for (const Case& c : cases) {
        TestCaptionBar bar;
        bar.m_bIsMessageBarMode = c.bMessageBar;
        bar.m_clrBarBackground = c.clrBar;
        DibCanvas canvas(kBarRect.Width(), kBarRect.Height(), kUntouched),
            reference(kBarRect.Width(), kBarRect.Height(), kUntouched);
        look.OnFillBarBackground(&canvas.cdc(), &bar, kBarRect, CRect(0, 0, 0, 0), FALSE);
        DM(reference.cdc()).FillGradient(kBarRect, c.clrStart, c.clrFinish, c.bHorz);
        EXPECT_TRUE(canvas.SameColors(reference)) << c.lpszCase;
        EXPECT_EQ(0, canvas.Count(kUntouched)) << c.lpszCase;
    }
}

// The border: the given colour, else the theme face (the button face in a
// dialog the look does not draw), framed light at the top left and in the
// toolbar's bottom line at the bottom right unless the frame is skipped.
TEST_F(FlatLook2003CaptionBarAndKeys, CaptionBarBorderFillAndFrame) {
    CQelPVisualManager2003 look;
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrGiven = RGB(200, 30, 60);
    struct Case {
        COLORREF clrBorder;
        BOOL bDialog, bFlat;
        COLORREF clrFill;
        const char* lpszCase;
    };
    const Case cases[] = {{clrGiven, FALSE, FALSE, clrGiven, "given colour"},
                          {QelNoColor, FALSE, FALSE, gd.clrThemeFace, "default colour"},
                          {QelNoColor, TRUE, FALSE, gd.clrBtnFace, "in a dialog"},
                          {QelNoColor, FALSE, TRUE, gd.clrThemeFace, "frame skipped"}};
    for (const Case& c : cases) {
        TestCaptionBar bar;
        bar.SetDialogLook(c.bDialog);
        DibCanvas canvas(kBarRect.Width(), kBarRect.Height(), kUntouched);
        look.OnDrawCaptionBarBorder(&canvas.cdc(), &bar, kBarRect, c.clrBorder, c.bFlat);
        EXPECT_RGB(c.clrFill, canvas.Pixel(30, 12)) << c.lpszCase;
        EXPECT_RGB(c.bFlat ? c.clrFill : look.clrBarGradientLight, canvas.Pixel(0, 5)) << c.lpszCase;
        EXPECT_RGB(c.bFlat ? c.clrFill : look.clrBarGradientLight, canvas.Pixel(30, 0)) << c.lpszCase;
        EXPECT_RGB(c.bFlat ? c.clrFill : look.clrToolBarBottomLine, canvas.Pixel(59, 12)) << c.lpszCase;
        EXPECT_RGB(c.bFlat ? c.clrFill : look.clrToolBarBottomLine, canvas.Pixel(30, 23)) << c.lpszCase;
    }
}

// Calculator keys: pressed and hot in the look's highlight, idle in the
// toolbar gradient, both framed in the toolbar's dark colour; a key on a bar
// in a dialog the look does not draw in the button face to white, framed in
// the button shadow.
TEST_F(FlatLook2003CaptionBarAndKeys, CalculatorKeysByStateAndPlace) {
    CQelPVisualManager2003 look;
    const QelGlobalData& gd = g_QelGlobalData;
    DialogBar dialogBar;
    CQelPToolbarButton dialogKey(100, 0, NULL, FALSE, TRUE);
    dialogKey.OnParentChanged(&dialogBar);
    ASSERT_TRUE(dialogBar.IsDialogControl());

    const CRect rect(0, 0, 24, 20);
    struct Case {
        CObject* pKey;
        int nState;
        const char* lpszCase;
    };
    const Case cases[] = {{NULL, 1, "pressed"}, {NULL, 2, "hot"}, {NULL, 0, "idle"}, {&dialogKey, 0, "in a dialog"}};
    for (const Case& c : cases) {
        DibCanvas canvas(rect.Width(), rect.Height(), kUntouched), reference(rect.Width(), rect.Height(), kUntouched);
        EXPECT_TRUE(look.OnFillCalculatorButton(&canvas.cdc(), rect, c.pKey, c.nState)) << c.lpszCase;
        CDC& dc = reference.cdc();
        if (c.nState != 0) {
            look.OnFillHighlightedArea(&dc, rect, c.nState == 1 ? &look.brHighlightDn : &look.brHighlight, NULL);
            dc.Draw3dRect(rect, look.clrToolBarGradientDark, look.clrToolBarGradientDark);
        } else if (c.pKey == NULL) {
            DM(dc).FillGradient(rect, look.clrToolBarGradientDark, look.clrToolBarGradientLight, TRUE);
            dc.Draw3dRect(rect, look.clrToolBarGradientDark, look.clrToolBarGradientDark);
        } else {
            DM(dc).FillGradient(rect, gd.clrBtnFace, gd.clrBtnHilite, TRUE);
            dc.Draw3dRect(rect, gd.clrBtnShadow, gd.clrBtnShadow);
        }
        EXPECT_TRUE(canvas.SameColors(reference)) << c.lpszCase;
    }
}
