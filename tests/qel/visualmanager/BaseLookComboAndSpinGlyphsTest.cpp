// Base look: the combo drop button's raised frame (hot or in high contrast),
// its glass drawing and the DC text colour it gives back; the spin buttons'
// glyphs by direction, their disabled bit, which half the state presses,
// and their glass outlines; a disabled combo field on glass.
#include "BaseLookFixture.h"
#include "CQelPMenuImages.h"

using namespace baselook;

namespace {

// The pixels of a rectangle that differ between two canvases.
int SpinPixelsDiffering(const DibCanvas& a, const DibCanvas& b, const CRect& rect) {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++) n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

}  // namespace

class BaseLookComboAndSpinGlyphs : public BaseLookTest {};

TEST_F(BaseLookComboAndSpinGlyphs, DropButtonFrameRaisedWhenHotOrInHighContrast) {
    struct Case {
        const char* name;
        BOOL bHighlighted, bHighContrast;
        bool bRaised;
    };
    const Case cases[] = {
        {"idle", FALSE, FALSE, false}, {"hot", TRUE, FALSE, true}, {"idle in high contrast", FALSE, TRUE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinDisplay(32, c.bHighContrast);
        const QelGlobalData& gd = g_QelGlobalData;
        DibCanvas canvas(18, 18, Back);
        canvas.cdc().SetTextColor(RGB(1, 2, 250));
        m_pLook->OnDrawComboDropButton(Dc(canvas), CRect(0, 0, 17, 17), FALSE, FALSE, c.bHighlighted, NULL);
        EXPECT_RGB(gd.clrThemeHilite, canvas.Pixel(0, 8));
        EXPECT_RGB(gd.clrThemeHilite, canvas.Pixel(8, 0));
        EXPECT_RGB(c.bRaised ? gd.clrThemeShadow : gd.clrThemeHilite, canvas.Pixel(16, 8));
        EXPECT_RGB(c.bRaised ? gd.clrThemeShadow : gd.clrThemeHilite, canvas.Pixel(8, 16));
        EXPECT_RGB(RGB(1, 2, 250), canvas.cdc().GetTextColor()) << "the DC's text colour comes back";
    }
}

TEST_F(BaseLookComboAndSpinGlyphs, DropButtonOnGlass) {
    g_bDrawOnGlass = TRUE;
    struct Case {
        const char* name;
        BOOL bDropped, bHighlighted;
        COLORREF clrLeft;   // the outline's left column at x = 0
        COLORREF clrInner;  // x = 1: the moved outline of a dropped button
    };
    const Case cases[] = {{"idle", FALSE, FALSE, Hilite, Face},
                          {"hot", FALSE, TRUE, Shadow, Face},
                          {"dropped", TRUE, FALSE, Hilite, Shadow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas glass(20, 20, DibCanvas::Argb(0));
        m_pLook->OnDrawComboDropButton(Dc(glass), CRect(0, 0, 17, 17), FALSE, c.bDropped, c.bHighlighted, NULL);
        EXPECT_RGB(c.clrLeft, glass.Pixel(0, 8));
        EXPECT_EQ(0xFFu, glass.Raw(0, 8) >> 24);
        EXPECT_RGB(c.clrInner, glass.Pixel(1, 8));
        EXPECT_EQ(0xFFu, glass.Raw(1, 8) >> 24);
        EXPECT_EQ(c.bDropped ? 0xFFu : 0u, glass.Raw(17, 8) >> 24) << "the dropped outline reaches one pixel further";
    }

    // A disabled field: the button face framed in the highlight, opaque.
    DibCanvas field(20, 20, DibCanvas::Argb(0));
    m_pLook->OnFillComboBox(Dc(field), CRect(0, 0, 20, 20), TRUE, FALSE, FALSE, NULL);
    g_bDrawOnGlass = FALSE;
    EXPECT_RGB(Hilite, field.Pixel(0, 10));
    EXPECT_RGB(Hilite, field.Pixel(19, 10));
    EXPECT_RGB(Face, field.Pixel(10, 10));
    EXPECT_EQ(0xFFu, field.Raw(10, 10) >> 24);
}

TEST_F(BaseLookComboAndSpinGlyphs, SpinGlyphsByDirectionAndDisabledBit) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    struct Case {
        const char* name;
        BOOL bHorizontal;
        int nState;
        CRect first, second;  // the two buttons after the deflation by 1
        int nFirstGlyph, nSecondGlyph, nVariant;
    };
    // 21 x 15 deflated to (1, 1, 20, 14), split at 20 - 19 / 2 = 11; 15 x 21 to (1, 1, 14, 20), split at 11.
    const Case cases[] = {
        {"horizontal", TRUE, 0, CRect(11, 1, 20, 14), CRect(1, 1, 11, 14), 1, 9, CQelPMenuImages::ImageBlack},
        {"vertical", FALSE, 0, CRect(1, 1, 14, 11), CRect(1, 12, 14, 20), 7, 0, CQelPMenuImages::ImageBlack},
        {"vertical, disabled", FALSE, 0x10, CRect(1, 1, 14, 11), CRect(1, 12, 14, 20), 7, 0,
         CQelPMenuImages::ImageGray},
        {"horizontal, disabled", TRUE, 0x10, CRect(11, 1, 20, 14), CRect(1, 1, 11, 14), 1, 9,
         CQelPMenuImages::ImageGray},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CSize size = c.bHorizontal ? CSize(21, 15) : CSize(15, 21);
        DibCanvas canvas(size.cx, size.cy, Back);
        m_pLook->OnDrawSpinButtons(Dc(canvas), CRect(CPoint(0, 0), size), c.nState, c.bHorizontal, NULL);
        DibCanvas reference(size.cx, size.cy, Face);
        CQelPMenuImages::DrawCentered(&reference.cdc(), c.nFirstGlyph, c.first, c.nVariant);
        CQelPMenuImages::DrawCentered(&reference.cdc(), c.nSecondGlyph, c.second, c.nVariant);
        for (const CRect& button : {c.first, c.second}) {
            const CRect inner(button.left + 1, button.top + 1, button.right - 1, button.bottom - 1);
            EXPECT_EQ(0, SpinPixelsDiffering(canvas, reference, inner));
            EXPECT_GT(canvas.CountOther(Face, inner), 0);
        }
    }
}

TEST_F(BaseLookComboAndSpinGlyphs, StatePressesTheFirstOrSecondHalfOrNeither) {
    // Vertical 15 x 21: the first button (1, 1)-(14, 11), the second (1, 12)-(14, 20).
    struct Case {
        int nState;
        bool bFirstSunken, bSecondSunken;
    };
    const Case cases[] = {{0, false, false}, {1, true, false},    {2, false, true},
                          {3, false, false}, {0x11, true, false}, {0x16, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.nState);
        DibCanvas canvas(15, 21, Back);
        m_pLook->OnDrawSpinButtons(Dc(canvas), CRect(0, 0, 15, 21), c.nState, FALSE, NULL);
        EXPECT_RGB(c.bFirstSunken ? Shadow : Hilite, canvas.Pixel(3, 1));
        EXPECT_RGB(c.bFirstSunken ? Hilite : Shadow, canvas.Pixel(3, 10));
        EXPECT_RGB(c.bSecondSunken ? Shadow : Hilite, canvas.Pixel(3, 12));
        EXPECT_RGB(c.bSecondSunken ? Hilite : Shadow, canvas.Pixel(3, 19));
    }

    // On glass: outlines only, the shadow for the pressed half.
    g_bDrawOnGlass = TRUE;
    DibCanvas glass(15, 21, DibCanvas::Argb(0));
    m_pLook->OnDrawSpinButtons(Dc(glass), CRect(0, 0, 15, 21), 2, FALSE, NULL);
    g_bDrawOnGlass = FALSE;
    EXPECT_RGB(Hilite, glass.Pixel(3, 1));
    EXPECT_RGB(Hilite, glass.Pixel(3, 10));
    EXPECT_RGB(Shadow, glass.Pixel(3, 12));
    EXPECT_RGB(Shadow, glass.Pixel(3, 19));
    EXPECT_RGB(Face, glass.Pixel(3, 11)) << "the row between the halves";
    EXPECT_EQ(0xFFu, glass.Raw(3, 11) >> 24);
}
