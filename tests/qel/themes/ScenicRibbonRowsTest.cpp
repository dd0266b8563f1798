// The Scenic skin's ribbon rows with FIX_SCENIC_ROWS: the ribbon
// background and its text, the panel caption's text, the gallery border,
// the application menu's panel border and separator, the edit button's
// background colours and the menu check frame; the panel caption outside
// the style; the ribbon caption's window icon.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPRibbonBar.h"
#include "DibCanvas.h"
#include "QelNoColor.h"
#include "ScenicFixture.h"
#include "TestRibbonBar.h"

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

namespace {

// A 16 x 16 icon of one colour.
HICON MakeSolidIcon(COLORREF clr) {
    const int cx = ::GetSystemMetrics(SM_CXSMICON), cy = ::GetSystemMetrics(SM_CYSMICON);
    HDC hdcScreen = ::GetDC(NULL);
    HBITMAP hbmColor = ::CreateCompatibleBitmap(hdcScreen, cx, cy);
    HDC hdc = ::CreateCompatibleDC(hdcScreen);
    HGDIOBJ hOld = ::SelectObject(hdc, hbmColor);
    HBRUSH hBrush = ::CreateSolidBrush(clr);
    const RECT rc = {0, 0, cx, cy};
    ::FillRect(hdc, &rc, hBrush);
    ::DeleteObject(hBrush);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    ::ReleaseDC(NULL, hdcScreen);
    std::vector<BYTE> maskBits(((cx + 15) / 16) * 2 * cy, 0);
    HBITMAP hbmMask = ::CreateBitmap(cx, cy, 1, 1, maskBits.data());
    ICONINFO ii = {TRUE, 0, 0, hbmMask, hbmColor};
    HICON hIcon = ::CreateIconIndirect(&ii);
    ::DeleteObject(hbmMask);
    ::DeleteObject(hbmColor);
    return hIcon;
}

}  // namespace

// The ribbon caption's window icon: drawn past half the caption's icon area
// (2 + 20 / 2 from the left), and also in a caption that is not scenic when
// the bar shows the frame's icon; not drawn in a plain caption without it.
TEST_F(ScenicRibbonRows, CaptionIconPastHalfTheIconArea) {
    RibbonFrame ribbon;
    ASSERT_TRUE(ribbon.IsMade());
    const COLORREF kIcon = RGB(255, 0, 255);
    HICON hIcon = MakeSolidIcon(kIcon);
    ASSERT_NE(nullptr, hIcon);
    ribbon.frame()->SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)hIcon);
    TestRibbonBar& bar = ribbon.bar();
    const int cxIcon = ::GetSystemMetrics(SM_CXSMICON);
    const CRect rectCaption(0, 0, 300, 30), rectText(150, 0, 290, 30);

    bar.SetCaptionIconAreaWidth(20);
    DibCanvas canvas(300, 30, kScnRibbonSentinel);
    m_pLook->OnDrawRibbonCaption(&canvas.cdc(), &bar, rectCaption, rectText);
    EXPECT_EQ(0, canvas.Count(kIcon, CRect(0, 0, 12, 30)));
    EXPECT_GT(canvas.Count(kIcon, CRect(12, 0, 12 + cxIcon, 30)), 0);

    bar.SetCaptionIconAreaWidth(0);
    bar.SetScenicLook(FALSE, FALSE);
    ASSERT_FALSE(bar.IsScenicCaption());
    DibCanvas plain(300, 30, kScnRibbonSentinel);
    m_pLook->OnDrawRibbonCaption(&plain.cdc(), &bar, rectCaption, rectText);
    EXPECT_EQ(0, plain.Count(kIcon)) << "a plain caption without the icon";
    bar.SetHideFlags(CQelPRibbonBar::HideAll);
    DibCanvas shown(300, 30, kScnRibbonSentinel);
    m_pLook->OnDrawRibbonCaption(&shown.cdc(), &bar, rectCaption, rectText);
    EXPECT_GT(shown.Count(kIcon, CRect(2, 0, 2 + cxIcon, 30)), 0) << "the bar shows the frame's icon";

    ribbon.frame()->SendMessage(WM_SETICON, ICON_SMALL, 0);
    ::DestroyIcon(hIcon);
}
