// The Scenic skin's ribbon rows with FIX_SCENIC_ROWS: the ribbon
// background and its text, the panel caption's text, the gallery border,
// the application menu's panel border and separator, the edit button's
// background colours and the menu check frame; and the panel caption
// outside the style.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "DibCanvas.h"
#include "QelNoColor.h"
#include "ScenicFixture.h"

namespace {

const COLORREF kScnRibbonSentinel = RGB(1, 200, 3);
// FIX_SCENIC_ROWS's colours and images.
const COLORREF kScnRibbonSeparator = RGB(61, 62, 63);
const COLORREF kScnRibbonEditNormal = RGB(111, 112, 113);
const COLORREF kScnRibbonEditHighlighted = RGB(211, 212, 213);
const COLORREF kScnRibbonEditBorder = RGB(121, 122, 123);
const int kScnRibbonItemBack = 11;  // MENU/ItemBack, two frames

class ScenicRibbonRows : public ScenicLookTest {
protected:
    ScenicRibbonRows() : ScenicLookTest(L"ROWS") {}
};

}  // namespace

// The ribbon's background: the bars' gradient from dark to light and a
// one-pixel line in the separator pen at its right edge; the answer is the
// ribbon text, the panel's normal text.
TEST_F(ScenicRibbonRows, BackgroundGradientWithTheRightLine) {
    const CRect rect(0, 0, 40, 30);
    DibCanvas canvas(40, 30, kScnRibbonSentinel), expected(40, 30, kScnRibbonSentinel);
    EXPECT_EQ(m_pLook->m_PanelText.clrNormal, m_pLook->OnFillRibbonBackground(&canvas.cdc(), NULL, rect));
    EXPECT_EQ(m_pLook->m_PanelText.clrNormal, m_pLook->GetRibbonTextColor());
    CQelPDrawManager(expected.cdc())
        .FillGradient(rect, m_pLook->m_clrBarGradientDark, m_pLook->m_clrBarGradientLight, TRUE);
    expected.cdc().FillSolidRect(CRect(39, 0, 40, 30), kScnRibbonSeparator);
    EXPECT_TRUE(canvas.SameColors(expected));
    EXPECT_EQ(kScnRibbonSeparator, canvas.Pixel(39, 15));
}

// The panel caption fills nothing and answers the caption's normal text;
// outside the style 0x929292.
TEST_F(ScenicRibbonRows, PanelCaptionFillsNothing) {
    DibCanvas canvas(40, 10, kScnRibbonSentinel);
    EXPECT_EQ(m_pLook->m_PanelCaptionText.clrNormal,
              m_pLook->OnFillRibbonPanelCaption(&canvas.cdc(), NULL, CRect(0, 0, 40, 10)));
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_EQ(RGB(0x92, 0x92, 0x92), m_pLook->OnFillRibbonPanelCaption(&canvas.cdc(), NULL, CRect(0, 0, 40, 10)));
    EXPECT_EQ(40 * 10, canvas.Count(kScnRibbonSentinel));
}

// A gallery's border: 5 pixels short at the right, filled with the edit's
// normal colour and framed in its normal border.
TEST_F(ScenicRibbonRows, GalleryBorderInTheEditColours) {
    DibCanvas canvas(40, 20, kScnRibbonSentinel);
    m_pLook->OnDrawRibbonPaletteBorder(&canvas.cdc(), NULL, CRect(0, 0, 40, 20));
    EXPECT_EQ(kScnRibbonEditBorder, canvas.Pixel(0, 0));
    EXPECT_EQ(kScnRibbonEditBorder, canvas.Pixel(34, 19));
    EXPECT_EQ(kScnRibbonEditNormal, canvas.Pixel(17, 10));
    EXPECT_EQ(kScnRibbonSentinel, canvas.Pixel(35, 10));
}

// The application menu's panel: its border a frame in the separator pen's
// colour; its separator the bars' background two pixels wider at the right
// with the upright separator line at its left.
TEST_F(ScenicRibbonRows, MainPanelBorderAndSeparator) {
    DibCanvas border(30, 20, kScnRibbonSentinel);
    m_pLook->OnDrawRibbonMainPanelBorder(&border.cdc(), NULL, CRect(0, 0, 30, 20));
    EXPECT_EQ(kScnRibbonSeparator, border.Pixel(0, 10));
    EXPECT_EQ(kScnRibbonSeparator, border.Pixel(29, 10));
    EXPECT_EQ(kScnRibbonSentinel, border.Pixel(15, 10));

    DibCanvas separator(20, 20, kScnRibbonSentinel);
    m_pLook->OnDrawRibbonMainPanelSeparator(&separator.cdc(), NULL, CRect(2, 0, 10, 20));
    // x = left + 2 / 2 - 1: the first pen at the left edge.
    EXPECT_EQ(kScnRibbonSeparator, separator.Pixel(2, 10));
    EXPECT_EQ(m_pLook->clrBarBackground, separator.Pixel(8, 10));
    EXPECT_EQ(m_pLook->clrBarBackground, separator.Pixel(11, 10)) << "two pixels wider at the right";
    EXPECT_EQ(kScnRibbonSentinel, separator.Pixel(12, 10));
    EXPECT_EQ(kScnRibbonSentinel, separator.Pixel(1, 10));
}

// The edit button's background: the edit's disabled, highlighted or normal
// colour; the menu check frame the item back's first image.
TEST_F(ScenicRibbonRows, EditButtonBackAndMenuCheckFrame) {
    EXPECT_EQ(m_pLook->m_clrEdit[CQelPVisualManagerScenic::EditDisabled],
              m_pLook->GetRibbonButtonBackColor(NULL, TRUE, TRUE, TRUE));
    EXPECT_EQ(kScnRibbonEditHighlighted, m_pLook->GetRibbonButtonBackColor(NULL, FALSE, TRUE, FALSE));
    EXPECT_EQ(kScnRibbonEditNormal, m_pLook->GetRibbonButtonBackColor(NULL, TRUE, FALSE, FALSE));

    DibCanvas canvas(20, 20, kScnRibbonSentinel);
    m_pLook->OnDrawRibbonMenuCheckFrame(&canvas.cdc(), NULL, CRect(0, 0, 20, 20));
    EXPECT_EQ(0, ScenicRowOf(kScnRibbonItemBack, canvas.Pixel(10, 10)));
}
