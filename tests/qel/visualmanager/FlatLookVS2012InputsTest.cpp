// The VS2012 look's scroll bars, sliders, spin buttons, date-time and expando
// buttons, clear buttons, checked items and small answers, in its light and
// dark styles, and the same slots at 8 bits per pixel.
#include <string>

#include "CQelPButton.h"
#include "CQelPMenuImages.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPURLLinkButton.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {}  // namespace

class FlatLookVS2012Inputs : public FlatLookTest {
protected:
    CQelPVisualManagerVS2012* InstallVS2012(int nStyle) {
        CQelPVisualManagerVS2012::m_Style = nStyle;
        CQelPVisualManagerVS2012* pLook =
            static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
        // The first menu glyph after the strips were loaded again leaves no
        // pixel under Wine; one drawn here keeps the glyph checks honest.
        DibCanvas canvas(16, 16);
        CQelPMenuImages::DrawCentered(&canvas.cdc(), CQelPMenuImages::IdCheck, CRect(0, 0, 16, 16));
        return pLook;
    }
};

TEST_F(FlatLookVS2012Inputs, ScrollBarThumbByState) {
    for (int nStyle : {QelVS2012Light, QelVS2012Dark}) {
        CQelPVisualManagerVS2012* pLook = InstallVS2012(nStyle);
        ASSERT_TRUE(pLook != NULL);
        const QelGlobalData& gd = g_QelGlobalData;
        const COLORREF clrFill = nStyle == QelVS2012Dark ? pLook->clrHighlight : gd.clrThemeFace;
        struct Case {
            BOOL bHighlighted, bPressed, bDisabled;
            COLORREF clrInner;
            const char* pszName;
        };
        const Case cases[] = {
            {FALSE, FALSE, FALSE, gd.clrThemeShadow, "idle"},
            {TRUE, FALSE, FALSE, gd.clrThemeDkShadow, "hot"},
            {TRUE, TRUE, FALSE, pLook->m_clrTextDimmed, "pressed"},
            {FALSE, FALSE, TRUE, clrFill, "disabled"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.pszName) + (nStyle == QelVS2012Dark ? ", dark" : ", light"));
            // A vertical thumb: the inner bar is 4 pixels in from each side.
            DibCanvas canvas(17, 40, kUntouched);
            pLook->OnScrollBarDrawThumb(&canvas.cdc(), NULL, CRect(0, 0, 17, 40), FALSE, c.bHighlighted, c.bPressed,
                                        c.bDisabled);
            EXPECT_RGB(clrFill, canvas.Pixel(0, 20));
            EXPECT_RGB(clrFill, canvas.Pixel(3, 20));
            EXPECT_RGB(c.clrInner, canvas.Pixel(4, 20));
            EXPECT_RGB(c.clrInner, canvas.Pixel(12, 20));
            EXPECT_RGB(clrFill, canvas.Pixel(13, 20));
        }

        DibCanvas back(17, 40, kUntouched);
        pLook->OnScrollBarFillBackground(&back.cdc(), NULL, CRect(0, 0, 17, 40), FALSE, FALSE, FALSE, FALSE, FALSE);
        EXPECT_RGB(clrFill, back.Pixel(8, 20));
        CQelPVisualManager::DestroyInstance();
    }
}

// Each button shows its arrow in the variant of its state; the arrows of a
// horizontal bar point away from the thumb.
TEST_F(FlatLookVS2012Inputs, ScrollBarButtonGlyphs) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(QelVS2012Light);
    const COLORREF clrFace = g_QelGlobalData.clrThemeFace;
    struct Case {
        BOOL bHorz, bFirst, bHighlighted, bPressed, bDisabled;
        int nGlyph, nVariant;
    };
    const Case cases[] = {
        {FALSE, TRUE, FALSE, FALSE, FALSE, CQelPMenuImages::IdArrowUpLarge, CQelPMenuImages::ImageGray},
        {FALSE, FALSE, TRUE, FALSE, FALSE, CQelPMenuImages::IdArrowDownLarge, CQelPMenuImages::ImageBlack2},
        {TRUE, TRUE, TRUE, TRUE, FALSE, CQelPMenuImages::IdArrowLeftTab3d, CQelPMenuImages::ImageBlack},
        {TRUE, FALSE, FALSE, FALSE, TRUE, CQelPMenuImages::IdArrowRightTab3d, CQelPMenuImages::ImageLtGray},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("glyph " + std::to_string(c.nGlyph));
        DibCanvas canvas(17, 17, kUntouched), expected(17, 17, clrFace);
        pLook->OnScrollBarDrawButton(&canvas.cdc(), NULL, CRect(0, 0, 17, 17), c.bHorz, c.bHighlighted, c.bPressed,
                                     c.bFirst, c.bDisabled);
        CQelPMenuImages::DrawCentered(&expected.cdc(), c.nGlyph, CRect(0, 0, 17, 17), c.nVariant);
        EXPECT_TRUE(canvas.SameColors(expected));
        EXPECT_FALSE(expected.SameColors(DibCanvas(17, 17, clrFace))) << "the glyph shows";
    }
}

TEST_F(FlatLookVS2012Inputs, SpinHalvesPressedHotAndIdle) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(QelVS2012Light);
    const COLORREF clrIdle = pLook->m_clrControlBack;
    const COLORREF clrIdleFrame = g_QelGlobalData.clrThemeHilite;
    struct Case {
        int nState;
        COLORREF clrTop, clrBottom;          // fills at the halves' left edges
        COLORREF clrTopEdge, clrBottomEdge;  // the halves' top-left corners
        const char* pszName;
    };
    const Case cases[] = {
        {0, clrIdle, clrIdle, clrIdleFrame, clrIdleFrame, "idle"},
        {1, pLook->clrHighlightPressed, clrIdle, pLook->clrHighlightPressed, clrIdleFrame, "upper pressed"},
        {8, clrIdle, pLook->clrHighlight, clrIdleFrame, pLook->clrHighlightBorder, "lower hot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        DibCanvas canvas(16, 20, kUntouched);
        pLook->OnDrawSpinButtons(&canvas.cdc(), CRect(0, 0, 16, 20), c.nState, FALSE, NULL);
        EXPECT_RGB(c.clrTop, canvas.Pixel(1, 5));
        EXPECT_RGB(c.clrBottom, canvas.Pixel(1, 15));
        EXPECT_RGB(c.clrTopEdge, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clrBottomEdge, canvas.Pixel(0, 10));
    }
}

// The spin of a date-time control: pressed half in the pressed fill, hot half in the accent's
// light colour (the hot fill in the blue style), both framed in the focus
// colour (a hot half then in the hot border); idle halves the control colour
// without a frame, also when the spin is disabled.
TEST_F(FlatLookVS2012Inputs, FlatSpinHalves) {
    CQelPSpinButtonCtrl spin;
    spin.m_bIsDateTimeControl = TRUE;
    for (int style : {(int)QelVS2012Light, (int)QelVS2012Blue}) {
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012* pLook = InstallVS2012(style);
        const COLORREF clrIdle = pLook->m_clrControlBack;
        const COLORREF clrHot = style == QelVS2012Blue ? pLook->clrHighlight : pLook->m_clrAccentLight;
        struct Case {
            int nState;
            COLORREF clrTop, clrBottom, clrTopEdge, clrBottomEdge;
        };
        const Case cases[] = {
            {0, clrIdle, clrIdle, clrIdle, clrIdle},
            {1, pLook->clrHighlightPressed, clrIdle, pLook->m_clrFocusBorder, clrIdle},
            {8, clrIdle, clrHot, clrIdle, pLook->clrHighlightBorder},
            {0x10, clrIdle, clrIdle, clrIdle, clrIdle},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(style) + "/" + std::to_string(c.nState));
            DibCanvas canvas(16, 20, kUntouched);
            pLook->OnDrawSpinButtons(&canvas.cdc(), CRect(0, 0, 16, 20), c.nState, FALSE, &spin);
            EXPECT_RGB(c.clrTop, canvas.Pixel(1, 5));
            EXPECT_RGB(c.clrBottom, canvas.Pixel(1, 15));
            EXPECT_RGB(c.clrTopEdge, canvas.Pixel(0, 0));
            EXPECT_RGB(c.clrBottomEdge, canvas.Pixel(0, 10));
        }
        EXPECT_NE(Rgb(clrIdle), Rgb(g_QelGlobalData.clrThemeFace)) << "disabled halves must tell the brushes apart";
        DibCanvas half(10, 10, kUntouched), plain(10, 10, kUntouched);
        pLook->OnFillSpinButton(&half.cdc(), &spin, CRect(0, 0, 10, 10), TRUE);
        EXPECT_RGB(clrIdle, half.Pixel(5, 5)) << "a disabled flat half keeps the control colour";
        pLook->OnFillSpinButton(&plain.cdc(), NULL, CRect(0, 0, 10, 10), TRUE);
        EXPECT_RGB(g_QelGlobalData.clrThemeFace, plain.Pixel(5, 5));
    }
}

TEST_F(FlatLookVS2012Inputs, SliderChannelAndThumb) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(QelVS2012Light);
    const QelGlobalData& gd = g_QelGlobalData;

    // Without a selection range: one line through the middle of the channel.
    DibCanvas channel(40, 9, kUntouched);
    pLook->OnDrawSliderChannel(&channel.cdc(), NULL, FALSE, CRect(0, 0, 40, 9), FALSE);
    EXPECT_RGB(gd.clrThemeDkShadow, channel.Pixel(20, 4));
    EXPECT_RGB(kUntouched, channel.Pixel(20, 3));
    EXPECT_RGB(kUntouched, channel.Pixel(20, 5));

    // A horizontal thumb (0, 0, 10, 20) becomes the bar (3, 3, 8, 17).
    struct Case {
        BOOL bHighlighted, bDisabled;
        COLORREF clrFill, clrLine;
    };
    const Case cases[] = {{FALSE, FALSE, gd.clrThemeFace, gd.clrThemeDkShadow},
                          {TRUE, FALSE, pLook->m_clrAccentLight, pLook->clrHighlightPressed},
                          {FALSE, TRUE, gd.clrThemeDkShadow, gd.clrThemeShadow}};
    for (const Case& c : cases) {
        DibCanvas thumb(10, 20, kUntouched);
        pLook->OnDrawSliderThumb(&thumb.cdc(), NULL, CRect(0, 0, 10, 20), c.bHighlighted, FALSE, c.bDisabled, FALSE,
                                 FALSE, FALSE, FALSE);
        EXPECT_RGB(c.clrLine, thumb.Pixel(3, 3));
        EXPECT_RGB(c.clrLine, thumb.Pixel(7, 16));
        EXPECT_RGB(c.clrFill, thumb.Pixel(5, 10));
        EXPECT_RGB(kUntouched, thumb.Pixel(2, 10));
        EXPECT_RGB(kUntouched, thumb.Pixel(8, 10));
        EXPECT_RGB(kUntouched, thumb.Pixel(5, 2));
        EXPECT_RGB(kUntouched, thumb.Pixel(5, 17));
    }
}

TEST_F(FlatLookVS2012Inputs, DateTimeExpandoAndClearButtons) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(QelVS2012Light);
    const QelGlobalData& gd = g_QelGlobalData;
    struct DateCase {
        BOOL bDisabled, bPressed, bHighlighted;
        COLORREF clrFill;
    };
    const DateCase dates[] = {{TRUE, FALSE, FALSE, pLook->m_clrControlBack},
                              {FALSE, TRUE, FALSE, pLook->clrHighlightPressed},
                              {FALSE, FALSE, TRUE, pLook->m_clrAccentLight},
                              {FALSE, FALSE, FALSE, pLook->m_clrControlBack}};
    for (const DateCase& c : dates) {
        DibCanvas canvas(18, 18, kUntouched);
        pLook->OnDrawDateTimeDropButton(&canvas.cdc(), CRect(0, 0, 18, 18), c.bDisabled, c.bPressed, c.bHighlighted);
        EXPECT_RGB(c.clrFill, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clrFill, canvas.Pixel(17, 17));
    }

    const CSize sizeGlyph = CQelPMenuImages::Size();
    EXPECT_EQ(CSize(sizeGlyph.cx * 2, sizeGlyph.cy * 2), pLook->GetExpandoButtonSize());
    struct ExpandoCase {
        BOOL bHighlighted, bPressed;
        COLORREF clrFill;
    };
    const ExpandoCase expandos[] = {{FALSE, FALSE, RGB(255, 255, 255)},
                                    {TRUE, FALSE, pLook->clrHighlight},
                                    {FALSE, TRUE, pLook->clrHighlightPressed}};
    for (const ExpandoCase& c : expandos) {
        DibCanvas canvas(30, 30, kUntouched);
        pLook->OnDrawExpandoButton(&canvas.cdc(), CRect(0, 0, 30, 30), TRUE, c.bHighlighted, c.bPressed, TRUE);
        EXPECT_RGB(c.clrFill, canvas.Pixel(15, 3));
        EXPECT_RGB(kUntouched, canvas.Pixel(0, 0)) << "an ellipse leaves the corners";
    }

    CQelPButton button;
    DibCanvas idle(20, 20, kUntouched);
    pLook->OnDrawClearButtonBorder(&idle.cdc(), &button, CRect(0, 0, 20, 20));
    EXPECT_RGB(gd.clrThemeFace, idle.Pixel(0, 0));
    button.m_bHighlighted = TRUE;
    DibCanvas hot(20, 20, kUntouched);
    pLook->OnDrawClearButtonBorder(&hot.cdc(), &button, CRect(0, 0, 20, 20));
    EXPECT_RGB(pLook->clrHighlightBorder, hot.Pixel(0, 0));
    EXPECT_RGB(pLook->clrHighlight, hot.Pixel(10, 10));
}

TEST_F(FlatLookVS2012Inputs, CheckedItemsAndSmallAnswers) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(QelVS2012Light);
    const QelGlobalData& gd = g_QelGlobalData;
    QelHotPressedItem checked;
    checked.bChecked = TRUE;
    QelHotPressedItem hot;
    hot.bHot = TRUE;
    DibCanvas canvas(10, 10, kUntouched);
    EXPECT_TRUE(pLook->OnFillCheckedItem(&canvas.cdc(), CRect(0, 0, 10, 10), &checked));
    EXPECT_RGB(pLook->m_clrAccentLight, canvas.Pixel(0, 0));
    EXPECT_TRUE(pLook->OnFillCheckedItem(&canvas.cdc(), CRect(0, 0, 10, 10), &hot));
    EXPECT_RGB(pLook->clrHighlight, canvas.Pixel(0, 0));
    DibCanvas border(10, 10, kUntouched);
    EXPECT_TRUE(pLook->OnDrawPressedHotBorder(&border.cdc(), CRect(0, 0, 10, 10), &checked, 0));
    EXPECT_RGB(kUntouched, border.Pixel(0, 0)) << "only the blue style frames checked items";

    EXPECT_RGB(gd.clrThemeHilite, pLook->GetItemTextColor(TRUE));
    EXPECT_RGB(gd.clrThemeText, pLook->GetItemTextColor(FALSE));
    EXPECT_EQ(2, pLook->GetControlFrameWidth(NULL, TRUE));
    EXPECT_EQ(0, pLook->GetControlFrameWidth(NULL, FALSE));
    EXPECT_EQ(17286u, pLook->GetPropSheetImagesResId(TRUE));
    EXPECT_EQ(17284u, pLook->GetPropSheetImagesResId(FALSE));
    EXPECT_EQ(17287u, pLook->GetPropSheetHotImagesResId(TRUE));
    EXPECT_EQ(17285u, pLook->GetPropSheetHotImagesResId(FALSE));

    CQelPVisualManager::DestroyInstance();
    pLook = InstallVS2012(QelVS2012Dark);
    EXPECT_EQ(4, pLook->GetControlFrameWidth(NULL, TRUE));
    EXPECT_RGB(gd.clrThemeText, pLook->GetItemTextColor(TRUE));
}

// At 8 bits per pixel the scroll-bar slots draw nothing and the sliders and
// spins are the bodies below the flat line.
TEST_F(FlatLookVS2012Inputs, LowColourFallsBack) {
    ScopedDisplay display(8, FALSE);
    CQelPVisualManagerVS2012* pLook = InstallVS2012(QelVS2012Light);
    ASSERT_FALSE(CQelPVisualManagerXP::IsFlatColorDisplay());
    DibCanvas canvas(17, 17, kUntouched), untouched(17, 17, kUntouched);
    pLook->OnScrollBarDrawThumb(&canvas.cdc(), NULL, CRect(0, 0, 17, 17), FALSE, TRUE, FALSE, FALSE);
    pLook->OnScrollBarDrawButton(&canvas.cdc(), NULL, CRect(0, 0, 17, 17), FALSE, TRUE, FALSE, TRUE, FALSE);
    pLook->OnScrollBarFillBackground(&canvas.cdc(), NULL, CRect(0, 0, 17, 17), FALSE, FALSE, FALSE, FALSE, FALSE);
    EXPECT_TRUE(canvas.SameColors(untouched));

    DibCanvas flat(10, 20, kUntouched), base(10, 20, kUntouched);
    pLook->OnDrawSliderThumb(&flat.cdc(), NULL, CRect(0, 0, 10, 20), TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE);
    pLook->CQelPVisualManagerVS2010::OnDrawSliderThumb(&base.cdc(), NULL, CRect(0, 0, 10, 20), TRUE, FALSE, FALSE,
                                                       FALSE, FALSE, FALSE, FALSE);
    EXPECT_TRUE(flat.SameColors(base));
    EXPECT_EQ(pLook->CQelPVisualManagerVS2010::GetExpandoButtonSize(), pLook->GetExpandoButtonSize());
    for (BOOL bHighlighted : {FALSE, TRUE})
        EXPECT_EQ(pLook->CQelPVisualManagerVS2010::GetControlFrameWidth(NULL, bHighlighted),
                  pLook->GetControlFrameWidth(NULL, bHighlighted))
            << bHighlighted;
}

// A horizontal spin counts its right half first, as the spin control does:
// the first half's pressed and hot states and its right arrow show on the
// right, the second half's on the left.
TEST_F(FlatLookVS2012Inputs, HorizontalSpinCountsItsRightHalfFirst) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(QelVS2012Light);
    const COLORREF clrIdle = pLook->m_clrControlBack;
    struct Case {
        int nState;
        COLORREF clrLeft, clrRight;  // fills inside the halves, away from the glyphs
        const char* pszName;
    };
    const Case cases[] = {
        {1, clrIdle, pLook->clrHighlightPressed, "first pressed"},
        {2, pLook->clrHighlightPressed, clrIdle, "second pressed"},
        {4, clrIdle, pLook->clrHighlight, "first hot"},
        {8, pLook->clrHighlight, clrIdle, "second hot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        DibCanvas canvas(32, 16, kUntouched);
        pLook->OnDrawSpinButtons(&canvas.cdc(), CRect(0, 0, 32, 16), c.nState, TRUE, NULL);
        EXPECT_RGB(c.clrLeft, canvas.Pixel(2, 2));
        EXPECT_RGB(c.clrRight, canvas.Pixel(18, 2));
    }
    // The right half shows the right arrow, the left half the left arrow.
    DibCanvas spin(32, 16, kUntouched), expected(32, 16, kUntouched);
    pLook->OnDrawSpinButtons(&spin.cdc(), CRect(0, 0, 32, 16), 0, TRUE, NULL);
    const CRect rectLeft(0, 0, 16, 16), rectRight(16, 0, 32, 16);
    pLook->OnFillSpinButton(&expected.cdc(), NULL, rectRight, FALSE);
    pLook->OnFillSpinButton(&expected.cdc(), NULL, rectLeft, FALSE);
    const int nVariant = CQelPMenuImages::GetStateByColor(clrIdle, TRUE);
    CQelPMenuImages::DrawCentered(&expected.cdc(), CQelPMenuImages::IdArrowRight, rectRight, nVariant);
    CQelPMenuImages::DrawCentered(&expected.cdc(), CQelPMenuImages::IdArrowLeft, rectLeft, nVariant);
    EXPECT_TRUE(spin.SameColors(expected));
}

// Links: a link the library draws through the look takes the accent, the
// accent text while hovered and the disabled text when its window is
// disabled; a link that draws itself keeps the base look's colours; the blue
// style keeps them for every link.
TEST_F(FlatLookVS2012Inputs, LinksDrawnThroughTheLookTakeTheAccent) {
    TestWindow host(0, true);
    CQelPURLLinkButton link;
    ASSERT_TRUE(link.Create(_T("x"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), host.Wnd(), 1));
    const QelGlobalData& gd = g_QelGlobalData;
    ASSERT_NE(Rgb(gd.clrHotText), Rgb(CQelPVisualManagerVS2012::m_clrAccent)) << "the two answers must differ";
    for (int nStyle : {(int)QelVS2012Light, (int)QelVS2012Dark, (int)QelVS2012Blue}) {
        SCOPED_TRACE(nStyle);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012* pLook = InstallVS2012(nStyle);
        const BOOL bBlue = nStyle == QelVS2012Blue;
        link.EnableWindow(TRUE);
        link.m_bVisualManagerStyle = TRUE;
        EXPECT_RGB(bBlue ? gd.clrHotText : CQelPVisualManagerVS2012::m_clrAccent, pLook->GetURLLinkColor(&link, FALSE));
        EXPECT_RGB(bBlue ? gd.clrHotLinkText : pLook->m_clrAccentText, pLook->GetURLLinkColor(&link, TRUE));
        if (!bBlue) {
            link.EnableWindow(FALSE);
            EXPECT_RGB(pLook->m_clrTextDisabled, pLook->GetURLLinkColor(&link, TRUE));
            link.EnableWindow(TRUE);
        }
        link.m_bVisualManagerStyle = FALSE;
        EXPECT_RGB(gd.clrHotText, pLook->GetURLLinkColor(&link, FALSE));
        EXPECT_RGB(gd.clrHotLinkText, pLook->GetURLLinkColor(&link, TRUE));
    }
}
