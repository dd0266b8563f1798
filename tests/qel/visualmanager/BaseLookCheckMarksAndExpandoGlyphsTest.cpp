// Base look: the check box square in a taller rectangle, its ground by the
// enabled state and its check glyph, the custom check mark, and the expando
// button's arrow glyph by state in the variant that its fill asks for.
#include "BaseLookFixture.h"
#include "CQelPMenuImages.h"

using namespace baselook;

namespace {

int MarkPixelsDiffering(const DibCanvas& a, const DibCanvas& b, const CRect& rect) {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++) n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

}  // namespace

class BaseLookCheckMarksAndExpandoGlyphs : public BaseLookTest {};

TEST_F(BaseLookCheckMarksAndExpandoGlyphs, CheckBoxInATallerRectangleIsTheCentredSquare) {
    // 13 x 20: the square starts at (0 + 20) / 2 - 13 / 2 = 4 and is 13 high.
    DibCanvas canvas(13, 24, Back);
    m_pLook->OnDrawCheckBoxEx(Dc(canvas), CRect(0, 0, 13, 20), 0, FALSE, FALSE, TRUE);
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 0, 13, 4))) << "above the square";
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 17, 13, 24))) << "below the square";
    EXPECT_RGB(DkShadow, canvas.Pixel(6, 5)) << "the outer frame's top";
    EXPECT_RGB(Hilite, canvas.Pixel(6, 15)) << "the outer frame's bottom";
    EXPECT_RGB(Shadow, canvas.Pixel(6, 6));
    EXPECT_RGB(Light, canvas.Pixel(6, 14));
    EXPECT_RGB(Window, canvas.Pixel(6, 10));
}

TEST_F(BaseLookCheckMarksAndExpandoGlyphs, CheckBoxGroundAndCheckGlyph) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    const CRect square(0, 0, 16, 16);
    struct Case {
        const char* name;
        BOOL bGlass;
        BOOL bEnabled;
        COLORREF clrGround;
    };
    const Case cases[] = {{"plain, enabled", FALSE, TRUE, Window},
                          {"plain, disabled", FALSE, FALSE, Face},
                          {"on glass, enabled", TRUE, TRUE, Window},
                          {"on glass, disabled", TRUE, FALSE, Face}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_bDrawOnGlass = c.bGlass;
        DibCanvas empty(16, 16, Back);
        m_pLook->OnDrawCheckBoxEx(Dc(empty), square, 0, FALSE, FALSE, c.bEnabled);
        EXPECT_RGB(c.clrGround, empty.Pixel(8, 8));
        EXPECT_EQ(0, empty.CountOther(c.clrGround, CRect(3, 3, 13, 13)));

        // Checked: the check glyph in its base variant centred within the frames
        // (inside the one border on glass).
        DibCanvas checked(16, 16, Back);
        m_pLook->OnDrawCheckBoxEx(Dc(checked), square, 1, FALSE, FALSE, c.bEnabled);
        DibCanvas reference(16, 16, c.clrGround);
        CQelPMenuImages::DrawCentered(&reference.cdc(), CQelPMenuImages::IdCheck,
                                      c.bGlass ? CRect(1, 1, 15, 15) : CRect(2, 2, 14, 14),
                                      CQelPMenuImages::ImageBlack);
        const CRect compared = c.bGlass ? CRect(2, 2, 14, 14) : CRect(3, 3, 13, 13);
        EXPECT_EQ(0, MarkPixelsDiffering(checked, reference, compared));
        EXPECT_GT(checked.CountOther(c.clrGround, compared), 0);
        g_bDrawOnGlass = FALSE;
    }
}

TEST_F(BaseLookCheckMarksAndExpandoGlyphs, CustomCheckMarkIsDrawnInTheDarkShadow) {
    m_pLook->SetCustomCheckMark(TRUE);
    DibCanvas canvas(16, 16, Back);
    m_pLook->OnDrawCheckBoxEx(Dc(canvas), CRect(0, 0, 16, 16), 1, FALSE, FALSE, TRUE);
    m_pLook->SetCustomCheckMark(FALSE);
    // The box (1, 1)-(15, 15); the mark inside it deflated by a quarter: (4, 4)-(12, 12).
    EXPECT_GT(canvas.CountOther(Window, CRect(4, 4, 12, 12)), 0);
    EXPECT_EQ(0, canvas.CountOther(Window, CRect(2, 2, 14, 3))) << "nothing of the mark near the border";
    // Not the menu check glyph.
    DibCanvas glyph(16, 16, Back);
    g_bDrawOnGlass = TRUE;
    m_pLook->OnDrawCheckBoxEx(Dc(glyph), CRect(0, 0, 16, 16), 1, FALSE, FALSE, TRUE);
    g_bDrawOnGlass = FALSE;
    EXPECT_FALSE(canvas.SameColors(glyph));
}

TEST_F(BaseLookCheckMarksAndExpandoGlyphs, ExpandoGlyphByStateInTheVariantOfItsFill) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    const CRect rect(0, 0, 25, 25);
    const CRect middle(8, 8, 17, 17);  // well inside the circle
    struct Case {
        const char* name;
        BOOL bExpanded, bHighlighted, bEnabled;
        COLORREF clrFill;
    };
    const Case cases[] = {{"collapsed", FALSE, FALSE, TRUE, Hilite},
                          {"expanded", TRUE, FALSE, TRUE, Hilite},
                          {"expanded, hot", TRUE, TRUE, TRUE, Light},
                          {"collapsed, disabled", FALSE, FALSE, FALSE, Face}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(25, 25, Back);
        m_pLook->OnDrawExpandoButton(Dc(canvas), rect, c.bExpanded, c.bHighlighted, FALSE, c.bEnabled);
        DibCanvas reference(25, 25, c.clrFill);
        CQelPMenuImages::DrawCentered(&reference.cdc(), c.bExpanded ? 24 : 13, rect,
                                      CQelPMenuImages::GetStateByColor(c.clrFill, TRUE));
        EXPECT_EQ(0, MarkPixelsDiffering(canvas, reference, middle));
        EXPECT_GT(canvas.CountOther(c.clrFill, middle), 0);
    }
    // The two directions differ.
    DibCanvas up(25, 25, Back), down(25, 25, Back);
    m_pLook->OnDrawExpandoButton(Dc(up), rect, TRUE, FALSE, FALSE, TRUE);
    m_pLook->OnDrawExpandoButton(Dc(down), rect, FALSE, FALSE, FALSE, TRUE);
    EXPECT_GT(MarkPixelsDiffering(up, down, middle), 0);
}
