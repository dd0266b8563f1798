// The VS2012 look's ribbon rows drawn by the VS2012 class itself: the
// ribbon slider's channel, the colour palette's box border and the panel's
// launch button; and the palette icon of the console's theme 25.
#include "CQelPButton.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonSlider.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace {

class FlatLookVS2012Ribbon : public FlatLookTest {};

}  // namespace

// The channel is one line through the middle in the dark shadow: upright for
// a vertical slider, enabled or disabled; across for a horizontal one and for
// a vertical slider's copy on the quick access toolbar, which lies flat. (A
// disabled vertical slider keeps its upright channel: taking style bit 2
// only from an enabled slider would draw its channel across the slider, a
// plainly wrong picture.)
TEST_F(FlatLookVS2012Ribbon, SliderChannelFollowsTheSlidersDirection) {
    CQelPVisualManagerVS2012::m_Style = 0;
    auto* pLook = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    const COLORREF clrLine = g_QelGlobalData.clrThemeDkShadow;
    const struct {
        const char* name;
        DWORD dwStyle;
        BOOL bDisabled, bQuickAccess, bUpright;
    } cases[] = {
        {"horizontal", 0, FALSE, FALSE, FALSE},
        {"horizontal, disabled", 0, TRUE, FALSE, FALSE},
        {"vertical", 2, FALSE, FALSE, TRUE},
        {"vertical, disabled", 2, TRUE, FALSE, TRUE},
        {"vertical on the toolbar", 2, FALSE, TRUE, FALSE},
    };
    for (const auto& c : cases) {
        CQelPRibbonSlider slider(100, 100, c.dwStyle);
        slider.SetDisabled(c.bDisabled);
        slider.SetQuickAccessMode(c.bQuickAccess);
        DibCanvas canvas(21, 21, kUntouched);
        pLook->OnDrawRibbonSliderChannel(&canvas.cdc(), &slider, CRect(0, 0, 21, 21));
        EXPECT_RGB(clrLine, canvas.Pixel(10, 10)) << c.name;
        // Upright: the column through the middle; across: the row.
        EXPECT_RGB(c.bUpright ? clrLine : kUntouched, canvas.Pixel(10, 2)) << c.name;
        EXPECT_RGB(c.bUpright ? kUntouched : clrLine, canvas.Pixel(2, 10)) << c.name;
        EXPECT_EQ(21, canvas.Count(clrLine)) << c.name;
    }
}

// A palette box is framed only while highlighted (orange) or checked (red),
// with a light yellow frame one pixel inside; otherwise nothing is drawn.
TEST_F(FlatLookVS2012Ribbon, ColourPaletteBoxBorder) {
    CQelPVisualManagerVS2012::m_Style = 0;
    auto* pLook = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    const struct {
        const char* name;
        BOOL bHighlighted, bChecked;
        COLORREF clrOuter, clrInner;
    } cases[] = {
        {"plain", FALSE, FALSE, kUntouched, kUntouched},
        {"highlighted", TRUE, FALSE, RGB(242, 148, 54), RGB(255, 226, 148)},
        {"checked", FALSE, TRUE, RGB(239, 72, 16), RGB(255, 226, 148)},
        {"highlighted and checked", TRUE, TRUE, RGB(242, 148, 54), RGB(255, 226, 148)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(20, 20, kUntouched);
        pLook->OnDrawRibbonColorPaletteBoxBorder(&canvas.cdc(), NULL, CRect(2, 2, 18, 18), c.bHighlighted, c.bChecked);
        EXPECT_RGB(c.clrOuter, canvas.Pixel(2, 10));
        EXPECT_RGB(c.clrOuter, canvas.Pixel(17, 17));
        EXPECT_RGB(c.clrInner, canvas.Pixel(3, 10));
        EXPECT_RGB(c.clrInner, canvas.Pixel(16, 16));
        EXPECT_RGB(kUntouched, canvas.Pixel(10, 10));
        EXPECT_RGB(kUntouched, canvas.Pixel(1, 10));
    }
}

// The launch button of a resting button is its glyph (35, the launch arrow)
// alone, centred: black when enabled, light grey when disabled, dark grey
// when disabled in the dark style.
TEST_F(FlatLookVS2012Ribbon, LaunchButtonGlyphVariants) {
    const struct {
        const char* name;
        int nStyle;
        BOOL bDisabled;
        int nVariant;
    } cases[] = {
        {"light, enabled", 0, FALSE, 0},
        {"light, disabled", 0, TRUE, 2},
        {"dark, disabled", 1, TRUE, 4},
    };
    const CRect rect(0, 0, 24, 24);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPVisualManagerVS2012::m_Style = c.nStyle;
        auto* pLook = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
        ASSERT_TRUE(pLook != NULL);
        // The first glyph after the strips were loaded again leaves no pixel
        // under Wine; one drawn first keeps the comparison honest.
        DibCanvas warmUp(16, 16);
        CQelPMenuImages::DrawCentered(&warmUp.cdc(), CQelPMenuImages::IdCheck, CRect(0, 0, 16, 16));
        CQelPRibbonButton button(1, L"");
        button.SetRect(rect);
        button.SetDisabled(c.bDisabled);
        DibCanvas drawn(24, 24, kUntouched);
        pLook->OnDrawRibbonLaunchButton(&drawn.cdc(), &button, NULL);
        DibCanvas expected(24, 24, kUntouched);
        CQelPMenuImages::DrawCentered(&expected.cdc(), (CQelPMenuImages::IMAGES_IDS)35, rect,
                                      (CQelPMenuImages::IMAGE_STATE)c.nVariant);
        EXPECT_GT(expected.CountOther(kUntouched), 0);
        EXPECT_TRUE(drawn.SameColors(expected));
    }
    CQelPVisualManagerVS2012::m_Style = 0;
}

// Theme 25 draws a palette's icon as the given glyph alone, centred: black
// for an enabled icon, light grey for a disabled one (no raised white copy
// below it, as the base look draws).
TEST_F(Theme25Test, PaletteIconIsTheGlyphInBlackOrLightGrey) {
    const struct {
        const char* name;
        BOOL bDisabled;
        int nVariant;
    } cases[] = {{"enabled", FALSE, 0}, {"disabled", TRUE, 2}};
    const CRect rect(0, 0, 20, 20);
    const int nGlyph = 0;  // the down arrow
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas warmUp(16, 16);
        CQelPMenuImages::DrawCentered(&warmUp.cdc(), CQelPMenuImages::IdCheck, CRect(0, 0, 16, 16));
        CQelPRibbonButton icon(1, L"");
        icon.SetDisabled(c.bDisabled);
        DibCanvas drawn(20, 20, kUntouched);
        m_pLook->OnDrawRibbonPaletteIconImage(&drawn.cdc(), &icon, nGlyph, rect);
        DibCanvas expected(20, 20, kUntouched);
        CQelPMenuImages::DrawCentered(&expected.cdc(), nGlyph, rect, c.nVariant);
        EXPECT_GT(expected.CountOther(kUntouched), 0);
        EXPECT_TRUE(drawn.SameColors(expected));
    }
}

// A panel's separator runs down its right edge, or along its bottom edge in a
// vertical category; a ribbon separator on glass is a draw-manager line in
// the separator colour that reaches the rectangle's last row.
TEST_F(FlatLookVS2012Ribbon, PanelSeparatorsFollowTheCategoryAndSeparatorsOnGlass) {
    auto* pLook = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory = bar.AddCategory(_T("Home"));
    CQelPRibbonPanel* pPanel = pCategory->AddPanel(_T("Panel"));
    const CRect rect(0, 0, 40, 30);
    LOGPEN lp = {};
    ASSERT_NE(0, ::GetObject(pLook->penSeparator.GetSafeHandle(), sizeof(lp), &lp));
    const COLORREF clrLine = lp.lopnColor;
    for (BOOL bVertical : {FALSE, TRUE}) {
        SCOPED_TRACE(bVertical ? "vertical category" : "horizontal category");
        pCategory->SetVertical(bVertical);
        DibCanvas canvas(40, 30, kUntouched);
        pLook->OnDrawRibbonPanel(&canvas.cdc(), pPanel, rect, CRect(0, 20, 40, 30));
        if (bVertical) {
            EXPECT_EQ(40, canvas.Count(clrLine, CRect(0, 29, 40, 30)));
            EXPECT_EQ(kUntouched, canvas.Pixel(39, 10));
        } else {
            EXPECT_EQ(30, canvas.Count(clrLine, CRect(39, 0, 40, 30)));
            EXPECT_EQ(kUntouched, canvas.Pixel(20, 29));
        }
    }
    pCategory->SetVertical(FALSE);

    const CRect rectSeparator(0, 0, 9, 20);
    DibCanvas plain(9, 20, kUntouched), glass(9, 20, kUntouched);
    pLook->OnDrawRibbonSeparator(&plain.cdc(), NULL, rectSeparator, FALSE);
    EXPECT_EQ(kUntouched, plain.Pixel(4, 19)) << "the pen stops before the last row";
    {
        CQelPDrawOnGlass onGlass(TRUE);
        pLook->OnDrawRibbonSeparator(&glass.cdc(), NULL, rectSeparator, FALSE);
    }
    EXPECT_RGB(pLook->clrSeparator, glass.Pixel(4, 0));
    EXPECT_RGB(pLook->clrSeparator, glass.Pixel(4, 19));
}
