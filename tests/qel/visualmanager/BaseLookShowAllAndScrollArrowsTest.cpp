// Base look: the button of short menus that shows all items (its interior is
// lightened only while highlighted, checked or not, whatever the framing
// option), the direction of the menu scroll buttons' arrows, and the close
// glyph of the caption bar in the variant its background asks for.
#include "BaseLookFixture.h"
#include "CQelPCaptionBar.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPToolbarMenuButton.h"

using namespace baselook;

namespace {

// The pixels of a rectangle that differ between two canvases.
int ArrowPixelsDiffering(const DibCanvas& a, const DibCanvas& b, const CRect& rect) {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++) n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

}  // namespace

class BaseLookShowAllAndScrollArrows : public BaseLookTest {};

TEST_F(BaseLookShowAllAndScrollArrows, ShowAllButtonIsLightenedOnlyWhileHighlighted) {
    const CRect rect(2, 2, 22, 14);
    // The reference: the face lightened as the draw manager lightens a highlighted area.
    DibCanvas reference(24, 16, Face);
    {
        CQelPDrawManager dm(reference.cdc());
        dm.HighlightRect(rect, -1, QelNoColor, 0, QelNoColor);
    }
    ASSERT_GT(reference.CountOther(Face), 0);

    struct Case {
        const char* name;
        UINT nStyle;
        BOOL bFrameAllChecked;
    };
    const Case cases[] = {{"plain", 0, TRUE},
                          {"checked", TBBS_CHECKED, TRUE},
                          {"indeterminate", TBBS_INDETERMINATE, TRUE},
                          {"checked, framing only popup menu items", TBBS_CHECKED, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pLook->m_bFrameAllCheckedButtons = c.bFrameAllChecked;
        CQelPShowAllButton button;
        button.SetStyle(c.nStyle);

        DibCanvas lit(24, 16, Face);
        m_pLook->OnFillButtonInterior(Dc(lit), &button, rect, CQelPVisualManager::ButtonsIsHighlighted);
        EXPECT_TRUE(lit.SameColors(reference));

        for (auto state : {CQelPVisualManager::ButtonsIsRegular, CQelPVisualManager::ButtonsIsPressed}) {
            DibCanvas idle(24, 16, Face);
            m_pLook->OnFillButtonInterior(Dc(idle), &button, rect, state);
            EXPECT_EQ(0, idle.CountOther(Face)) << "state " << state;
        }
    }
}

TEST_F(BaseLookShowAllAndScrollArrows, MenuScrollButtonArrowPointsTheScrollWay) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    const CRect rect(0, 4, 20, 16);
    for (BOOL bDown : {FALSE, TRUE}) {
        SCOPED_TRACE(bDown ? "down" : "up");
        DibCanvas canvas(20, 20, Back);
        m_pLook->OnDrawMenuScrollButton(Dc(canvas), rect, bDown, FALSE, FALSE, FALSE);
        DibCanvas reference(20, 20, Face);
        CQelPMenuImages::DrawCentered(&reference.cdc(),
                                      bDown ? CQelPMenuImages::IdArrowDown : CQelPMenuImages::IdArrowUp, rect,
                                      CQelPMenuImages::ImageBlack);
        EXPECT_EQ(0, ArrowPixelsDiffering(canvas, reference, rect));
        EXPECT_GT(canvas.CountOther(Face, rect), 0);
    }
}

TEST_F(BaseLookShowAllAndScrollArrows, CaptionBarCloseGlyphTakesTheVariantOfItsBackground) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    CQelPCaptionBar bar;
    const CRect rect(0, 0, 20, 16);
    // Without dark glyphs: white glyphs (variant 3) on a ground lighter than 0.7, else black (0).
    struct Case {
        const char* name;
        COLORREF clrGround;
        int nVariant, nOtherVariant;
    };
    const Case cases[] = {{"white", RGB(255, 255, 255), CQelPMenuImages::ImageWhite, CQelPMenuImages::ImageBlack},
                          {"light grey", RGB(200, 200, 200), CQelPMenuImages::ImageWhite, CQelPMenuImages::ImageBlack},
                          {"black", RGB(0, 0, 0), CQelPMenuImages::ImageBlack, CQelPMenuImages::ImageWhite},
                          {"dark blue", RGB(0, 0, 170), CQelPMenuImages::ImageBlack, CQelPMenuImages::ImageWhite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(20, 16, c.clrGround);
        m_pLook->OnDrawCaptionBarCloseButton(Dc(canvas), &bar, rect, FALSE, FALSE, FALSE, c.clrGround);
        DibCanvas reference(20, 16, c.clrGround);
        CQelPMenuImages::DrawCentered(&reference.cdc(), CQelPMenuImages::IdClose, rect, c.nVariant);
        DibCanvas other(20, 16, c.clrGround);
        CQelPMenuImages::DrawCentered(&other.cdc(), CQelPMenuImages::IdClose, rect, c.nOtherVariant);
        ASSERT_FALSE(reference.SameColors(other));
        EXPECT_TRUE(canvas.SameColors(reference));
    }
}
