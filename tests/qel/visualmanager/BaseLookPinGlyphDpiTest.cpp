// Base look: the pin button's glyph on a screen scaled above 96 DPI takes
// the list image size (the menu glyph size scaled) and is stretched to it;
// unscaled, or with scaling off, it keeps the glyph's own size.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>

#include "BaseLookFixture.h"
#include "CQelPMenuImages.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"

namespace baselook {
namespace {

constexpr COLORREF kPinDpiGround = RGB(90, 10, 90);
constexpr int kPinDpiCanvas = 40;

// The box of the pixels that are not the ground.
CRect PinDpiGlyphBox(const DibCanvas& canvas) {
    CRect box(0, 0, 0, 0);
    for (int y = 0; y < canvas.height(); y++)
        for (int x = 0; x < canvas.width(); x++) {
            if (canvas.Pixel(x, y) == kPinDpiGround) continue;
            const CRect one(x, y, x + 1, y + 1);
            if (box.IsRectEmpty())
                box = one;
            else
                box.UnionRect(box, one);
        }
    return box;
}

class BaseLookPinGlyphDpi : public BaseLookTest {
protected:
    std::unique_ptr<DibCanvas> DrawPin(BOOL bPinned) {
        auto canvas = std::make_unique<DibCanvas>(kPinDpiCanvas, kPinDpiCanvas, kPinDpiGround);
        const RECT rect = {0, 0, kPinDpiCanvas, kPinDpiCanvas};
        m_pLook->OnDrawPinButton(&canvas->cdc(), &rect, bPinned, TRUE, 0, 0, FALSE);
        return canvas;
    }
    static std::unique_ptr<DibCanvas> Reference(int nGlyph, CSize size) {
        auto canvas = std::make_unique<DibCanvas>(kPinDpiCanvas, kPinDpiCanvas, kPinDpiGround);
        CQelPMenuImages::DrawCentered(&canvas->cdc(), nGlyph, CRect(0, 0, kPinDpiCanvas, kPinDpiCanvas),
                                      CQelPMenuImages::ImageBlack, size);
        return canvas;
    }
};

TEST_F(BaseLookPinGlyphDpi, ScaledScreenStretchesTheGlyphToTheListImageSize) {
    PinDisplayWithBlackButtonText();
    DisplayRecordScope scope;
    const CSize own = CQelPMenuImages::Size();
    ASSERT_GT(own.cx, 0);
    const CRect ownPinned = PinDpiGlyphBox(*DrawPin(TRUE));
    ASSERT_FALSE(ownPinned.IsRectEmpty());

    struct Case {
        double dblScale;
        BOOL bPinned;
    };
    const Case cases[] = {{1.5, TRUE}, {1.5, FALSE}, {2.0, TRUE}, {2.0, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.dblScale << " pinned " << c.bPinned);
        scope.SetDpiScale(c.dblScale);
        // The menu glyph size at this scale: (int)(v * scale + 0.5).
        const CSize scaled((int)(own.cx * c.dblScale + 0.5), (int)(own.cy * c.dblScale + 0.5));
        ASSERT_EQ(scaled, m_pLook->GetListImageSize(c.bPinned));
        const int nGlyph = c.bPinned ? CQelPMenuImages::IdPinVert : CQelPMenuImages::IdPinHorz;
        auto drawn = DrawPin(c.bPinned);
        EXPECT_TRUE(drawn->SameColors(*Reference(nGlyph, scaled)));
        EXPECT_FALSE(drawn->SameColors(*Reference(nGlyph, own)));
        if (c.bPinned) {
            // The glyph grows with the scale (give or take a pixel of rounding).
            const CRect box = PinDpiGlyphBox(*drawn);
            EXPECT_NEAR(ownPinned.Width() * c.dblScale, box.Width(), 1.0);
            EXPECT_NEAR(ownPinned.Height() * c.dblScale, box.Height(), 1.0);
        }
    }

    // Scaling off: the glyph's own size whatever the scale.
    g_QelGlobalData.bDpiScaling = FALSE;
    EXPECT_TRUE(DrawPin(TRUE)->SameColors(*Reference(CQelPMenuImages::IdPinVert, own)));
    EXPECT_EQ(ownPinned, PinDpiGlyphBox(*DrawPin(TRUE)));
}

}  // namespace
}  // namespace baselook
