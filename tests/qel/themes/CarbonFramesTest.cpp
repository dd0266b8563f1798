// The Carbon skin's frame pieces with the fixture FIX_CARBON: the caption
// back (its image by the caption's height, the top line of the top/bottom
// border), the docking caption buttons (the mini-frame button images by
// state, the glyph's colour), the mini frame's and floating toolbar's
// borders, the window regions, and the bottom of a dialog without a dialog
// border image.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPCaptionButton.h"
#include "CQelPControlRendererInfo.h"
#include "CQelPDialog.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CaptionedFrame.h"
#include "CarbonLookTest.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

const COLORREF kSentinelFrames = RGB(1, 2, 3);

// The fixture's other frame images (CarbonLookTest.h names the rest).
enum { kCarbonMDIChildImage = 110, kCarbonMiniBorderImage = 119 };

// The skin with its caption back reachable.
class CCarbonFramesLook : public CCarbonUnderTest {
    DECLARE_DYNCREATE(CCarbonFramesLook)

public:
    using CQelPVisualManagerCarbon::DrawNcCaptionBack;
    CQelPControlRenderer& CaptionBorder() { return m_ctrlMainBorderCaption; }
};
IMPLEMENT_DYNCREATE(CCarbonFramesLook, CCarbonUnderTest)

class CarbonFrames : public ::testing::Test {
protected:
    void SetUp() override {
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CCarbonFramesLook));
        m_pLook = DYNAMIC_DOWNCAST(CCarbonFramesLook, CQelPVisualManager::GetInstance());
        ASSERT_NE(nullptr, m_pLook);
        ASSERT_TRUE(m_pLook->IsBitmapLookActive());
    }
    CarbonScope m_scope;
    DisplayRecordScope m_display;
    CCarbonFramesLook* m_pLook = nullptr;
};

}  // namespace

// The caption back: image 0, or 1 for a low caption (the fixture's caption
// border has two); the active state changes nothing. A caption that is not
// low, of a window not iconic, gets the top/bottom border's first image
// along its top, 2 - cx wider on each side (2 when maximized).
TEST_F(CarbonFrames, CaptionBackByHeightWithTheTopLine) {
    const CSize sizeBorder(4, 4);
    const struct {
        const char* pszName;
        DWORD dwStyle;
        BOOL bLow;
        int nBackFrame;  // the caption image's frame in the middle
        int nTopRow;     // the top/bottom image's frame at (50, 0); -1: the caption's there
        int nCornerTop;  // the top/bottom image's frame at (0, 0); -1: none
    } cases[] = {
        {"normal", 0, FALSE, 0, 0, -1},
        {"low", 0, TRUE, 1, -1, -1},
        {"maximized", WS_MAXIMIZE, FALSE, 0, 0, 0},
        {"iconic", WS_MINIMIZE, FALSE, 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        for (BOOL bActive : {TRUE, FALSE}) {
            SCOPED_TRACE(bActive ? "active" : "inactive");
            DibCanvas canvas(100, 24, kSentinelFrames);
            EXPECT_FALSE(m_pLook->DrawNcCaptionBack(&canvas.cdc(), CRect(0, 0, 100, 24), c.dwStyle, sizeBorder, c.bLow,
                                                    bActive));
            EXPECT_EQ(c.nBackFrame, FixtureRowOf(kCarbonCaptionImage, canvas.Pixel(50, 12)));
            if (c.nTopRow >= 0)
                EXPECT_EQ(c.nTopRow, FixtureRowOf(kCarbonTopBottomImage, canvas.Pixel(50, 0)));
            else
                EXPECT_EQ(c.nBackFrame, FixtureRowOf(kCarbonCaptionImage, canvas.Pixel(50, 0)));
            if (c.nCornerTop >= 0)
                EXPECT_EQ(c.nCornerTop, FixtureRowOf(kCarbonTopBottomImage, canvas.Pixel(0, 0)));
            else
                EXPECT_EQ(-1, FixtureRowOf(kCarbonTopBottomImage, canvas.Pixel(0, 0)));
            // Not maximized, the line starts at 2 - cx from the left: x = 2.
            if (c.nTopRow >= 0 && c.nCornerTop < 0) {
                EXPECT_EQ(-1, FixtureRowOf(kCarbonTopBottomImage, canvas.Pixel(1, 0)));
                EXPECT_EQ(0, FixtureRowOf(kCarbonTopBottomImage, canvas.Pixel(2, 0)));
                EXPECT_EQ(0, FixtureRowOf(kCarbonTopBottomImage, canvas.Pixel(97, 1)));
                EXPECT_EQ(-1, FixtureRowOf(kCarbonTopBottomImage, canvas.Pixel(98, 0)));
            }
        }
    }
}

// The caption back of a maximized window shows the caption image without
// its bottom border, its whole height the image's inside; a normal window's
// ends in the border. The caption image is made here of one 4 x 4 frame:
// its upper two rows (the fixture's first band) the inside, the lower two
// (the second band) the bottom border.
TEST_F(CarbonFrames, MaximizedCaptionBackWithoutItsBottomBorder) {
    CQelPControlRenderer& renderer = m_pLook->CaptionBorder();
    CQelPControlRendererInfo& params = const_cast<CQelPControlRendererInfo&>(renderer.GetParams());
    params.m_rectImage.SetRect(0, 0, 4, 4);
    params.m_rectInter.SetRect(0, 0, 4, 2);
    renderer.SetMargins(CRect(0, 0, 0, 2), CRect(0, 0, 0, 2));
    for (BOOL bMaximized : {FALSE, TRUE}) {
        SCOPED_TRACE(bMaximized ? "maximized" : "normal");
        DibCanvas canvas(100, 24, kSentinelFrames);
        m_pLook->DrawNcCaptionBack(&canvas.cdc(), CRect(0, 0, 100, 24), bMaximized ? WS_MAXIMIZE : 0, CSize(4, 4),
                                   FALSE, TRUE);
        EXPECT_EQ(0, FixtureRowOf(kCarbonCaptionImage, canvas.Pixel(50, 12)));
        EXPECT_EQ(0, FixtureRowOf(kCarbonCaptionImage, canvas.Pixel(50, 21)));
        EXPECT_EQ(bMaximized ? 0 : 1, FixtureRowOf(kCarbonCaptionImage, canvas.Pixel(50, 22)));
        EXPECT_EQ(bMaximized ? 0 : 1, FixtureRowOf(kCarbonCaptionImage, canvas.Pixel(50, 23)));
    }
}

// A docking caption button: the mini-frame button image by state (normal 0,
// hot 1, pushed and hot 2; the close glyph's three follow), one pixel in at
// top and bottom; the glyph in the white variant, in the gray one when the
// caption is inactive and the button at rest.
TEST_F(CarbonFrames, DockingCaptionButtonImagesByStateAndGlyphColour) {
    // The two glyph colours tinted apart, so that the pictures tell them apart.
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageWhite, RGB(250, 250, 250));
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageGray, RGB(128, 0, 128));
    {
        DibCanvas white(20, 20, kSentinelFrames), gray(20, 20, kSentinelFrames);
        CQelPMenuImages::DrawCentered(&white.cdc(), 5, CRect(0, 0, 20, 20), CQelPMenuImages::ImageWhite);
        CQelPMenuImages::DrawCentered(&gray.cdc(), 5, CRect(0, 0, 20, 20), CQelPMenuImages::ImageGray);
        ASSERT_FALSE(white.SameColors(gray));
    }
    const struct {
        const char* pszName;
        int nGlyph;
        BOOL bPushed, bHot, bActive;
        int nFrame;
        int nVariant;
    } cases[] = {
        {"minimize at rest", 1, FALSE, FALSE, TRUE, 0, CQelPMenuImages::ImageWhite},
        {"minimize hot", 1, FALSE, TRUE, TRUE, 1, CQelPMenuImages::ImageWhite},
        {"minimize pushed and hot", 1, TRUE, TRUE, TRUE, 2, CQelPMenuImages::ImageWhite},
        {"minimize pushed, mouse away", 1, TRUE, FALSE, TRUE, 0, CQelPMenuImages::ImageWhite},
        {"close at rest", 5, FALSE, FALSE, TRUE, 3, CQelPMenuImages::ImageWhite},
        {"close hot", 5, FALSE, TRUE, TRUE, 4, CQelPMenuImages::ImageWhite},
        {"close pushed and hot", 5, TRUE, TRUE, TRUE, 5, CQelPMenuImages::ImageWhite},
        {"close at rest, inactive", 5, FALSE, FALSE, FALSE, 3, CQelPMenuImages::ImageGray},
        {"close hot, inactive", 5, FALSE, TRUE, FALSE, 4, CQelPMenuImages::ImageWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQelPCaptionButton button(HTCLOSE);
        button.m_bPushed = c.bPushed;
        button.m_bFocused = c.bHot;
        const CRect rect = button.GetRect();
        ASSERT_GT(rect.Height(), 2);
        DibCanvas canvas(rect.right, rect.bottom, kSentinelFrames);
        m_pLook->OnDrawCaptionButton(&canvas.cdc(), &button, c.bActive, TRUE, FALSE, FALSE, c.nGlyph);
        EXPECT_EQ(kSentinelFrames, canvas.Pixel(rect.left, rect.top)) << "one pixel in at the top";
        EXPECT_EQ(kSentinelFrames, canvas.Pixel(rect.left, rect.bottom - 1)) << "and at the bottom";
        EXPECT_EQ(c.nFrame, FixtureRowOf(kCarbonMiniSysBtnImage, canvas.Pixel(rect.left, rect.top + 1)));

        // The same pieces drawn by hand: the frame, then the glyph centred.
        CRect rectIn = rect;
        rectIn.DeflateRect(0, 1);
        DibCanvas expected(rect.right, rect.bottom, kSentinelFrames);
        m_pLook->m_ctrlMiniSysBtn.Draw(&expected.cdc(), rectIn, c.nFrame);
        CQelPMenuImages::DrawCentered(&expected.cdc(), c.nGlyph, rectIn, c.nVariant);
        EXPECT_TRUE(canvas.SameColors(expected));
    }
    // Without an image id the button's own glyph: the close button's is 5.
    CQelPCaptionButton button(HTCLOSE);
    const CRect rect = button.GetRect();
    DibCanvas own(rect.right, rect.bottom, kSentinelFrames), given(rect.right, rect.bottom, kSentinelFrames);
    m_pLook->OnDrawCaptionButton(&own.cdc(), &button, TRUE, TRUE, FALSE, FALSE, -1);
    m_pLook->OnDrawCaptionButton(&given.cdc(), &button, TRUE, TRUE, FALSE, FALSE, 5);
    EXPECT_TRUE(own.SameColors(given));
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageWhite, QelNoColor);
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageGray, QelNoColor);
}

// The mini frame's border: the main frame's left and right borders from
// below the small caption, the mini border along the bottom and the second
// image of the mini top/bottom border over its top, 2 past the side borders.
// A floating toolbar's border is the same.
TEST_F(CarbonFrames, MiniFrameBorderAndFloatingToolbarBorder) {
    const CRect r(0, 0, 60, 80), s(3, 4, 3, 6);
    const int y0 = r.top + s.top + ::GetSystemMetrics(SM_CYSMCAPTION);
    ASSERT_LT(y0 + 2, r.bottom - s.bottom);
    DibCanvas mini(60, 80, kSentinelFrames), floating(60, 80, kSentinelFrames);
    m_pLook->OnDrawMiniFrameBorder(&mini.cdc(), NULL, r, s);
    m_pLook->OnDrawFloatingToolbarBorder(&floating.cdc(), NULL, r, s);
    EXPECT_TRUE(mini.SameColors(floating));

    EXPECT_EQ(kSentinelFrames, mini.Pixel(0, y0 - 1)) << "the caption's height is left";
    EXPECT_EQ(0, FixtureRowOf(kCarbonLeftImage, mini.Pixel(0, y0)));
    EXPECT_EQ(0, FixtureRowOf(kCarbonLeftImage, mini.Pixel(2, r.bottom - s.bottom - 1)));
    EXPECT_EQ(kSentinelFrames, mini.Pixel(3, y0)) << "the left border is s.left wide";
    EXPECT_EQ(0, FixtureRowOf(kCarbonRightImage, mini.Pixel(57, y0)));
    EXPECT_EQ(kSentinelFrames, mini.Pixel(56, y0));
    // The bottom: the mini border, its top two rows under the top/bottom
    // border's second image from x = s.left - 2 to r.right - s.right + 2.
    EXPECT_EQ(0, FixtureRowOf(kCarbonMiniBorderImage, mini.Pixel(30, 79)));
    EXPECT_EQ(0, FixtureRowOf(kCarbonMiniBorderImage, mini.Pixel(0, 74)));
    EXPECT_EQ(1, FixtureRowOf(kCarbonMiniTopBottomImage, mini.Pixel(1, 74)));
    EXPECT_EQ(1, FixtureRowOf(kCarbonMiniTopBottomImage, mini.Pixel(58, 75)));
    EXPECT_EQ(0, FixtureRowOf(kCarbonMiniBorderImage, mini.Pixel(59, 74)));
    EXPECT_EQ(0, FixtureRowOf(kCarbonMiniBorderImage, mini.Pixel(30, 76)));
}

// Window regions: every window the round region of 9 over cx + 1 by cy + 1;
// a dialog with a caption adds the rectangle from 9 down (square bottom
// corners), one without a caption is the rectangle; a zoomed window loses
// its region; no window: FALSE.
TEST_F(CarbonFrames, WindowRegionsByKind) {
    {
        CaptionedFrame<CQelPFrameWnd> frame;
        HWND hWnd = frame.GetSafeHwnd();
        CRect rect;
        ::GetWindowRect(hWnd, &rect);
        const int cx = rect.Width(), cy = rect.Height();
        ASSERT_TRUE(m_pLook->OnSetWindowRegion(&frame, cx, cy));
        HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(ERROR, ::GetWindowRgn(hWnd, hRgn));
        for (const POINT& pt : {POINT{0, 0}, POINT{cx - 1, 0}, POINT{0, cy - 1}, POINT{cx - 1, cy - 1}})
            EXPECT_FALSE(::PtInRegion(hRgn, pt.x, pt.y)) << pt.x << ", " << pt.y;
        EXPECT_TRUE(::PtInRegion(hRgn, cx / 2, 0));
        EXPECT_TRUE(::PtInRegion(hRgn, 0, cy / 2));
        ::SetWindowLong(hWnd, GWL_STYLE, ::GetWindowLong(hWnd, GWL_STYLE) | WS_MAXIMIZE);
        EXPECT_TRUE(m_pLook->OnSetWindowRegion(&frame, cx, cy));
        EXPECT_EQ(ERROR, ::GetWindowRgn(hWnd, hRgn)) << "zoomed: no region";
        ::SetWindowLong(hWnd, GWL_STYLE, ::GetWindowLong(hWnd, GWL_STYLE) & ~WS_MAXIMIZE);
        ::DeleteObject(hRgn);
    }
    for (BOOL bCaption : {TRUE, FALSE}) {
        SCOPED_TRACE(bCaption ? "dialog with a caption" : "dialog without a caption");
        DialogTemplate tmpl(L"Dialog", 120, 80, bCaption ? WS_POPUP | WS_CAPTION | WS_SYSMENU : WS_POPUP | WS_BORDER);
        CQelPDialog dlg;
        ASSERT_TRUE(dlg.CreateIndirect(tmpl.get(), NULL));
        CRect rect;
        dlg.GetWindowRect(&rect);
        const int cx = rect.Width(), cy = rect.Height();
        ASSERT_TRUE(m_pLook->OnSetWindowRegion(&dlg, cx - 1, cy - 1));
        HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(ERROR, ::GetWindowRgn(dlg.GetSafeHwnd(), hRgn));
        EXPECT_EQ(!bCaption, ::PtInRegion(hRgn, 0, 0) != FALSE) << "top left corner";
        EXPECT_TRUE(::PtInRegion(hRgn, 0, cy - 2)) << "bottom corners square";
        EXPECT_TRUE(::PtInRegion(hRgn, cx - 3, cy - 2));
        ::DeleteObject(hRgn);
        dlg.DestroyWindow();
    }
    EXPECT_FALSE(m_pLook->OnSetWindowRegion(NULL, 100, 100));
}

// A dialog's bottom band without a dialog border image: the window inside a
// one-pixel edge (left, right, bottom) is filled with the dialog background,
// the MDI child border shows on that edge, and no top/bottom line is drawn.
TEST_F(CarbonFrames, DialogWithoutBorderImageFillsItsBottomWithTheDialogBackground) {
    DialogTemplate tmpl(L"Dialog", 120, 80, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE);
    CQelPDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(tmpl.get(), NULL));
    m_pLook->m_ctrlDialogBorder.CleanUp();
    HWND hWnd = dlg.GetSafeHwnd();
    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    const int cx = rectWindow.Width(), cy = rectWindow.Height();
    const CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(&dlg);
    ASSERT_GE(sizeBorder.cy, 3);
    CObList none;
    ASSERT_TRUE(m_pLook->OnNcPaint(&dlg, none, CRect(0, 0, 0, 0)));
    DibCanvas canvas(cx, cy);
    CopyWindowArea(hWnd, canvas);
    LOGBRUSH lb = {};
    CBrush* pBrush = m_pLook->GetDlgBackBrush(&dlg);
    ASSERT_NE(nullptr, pBrush);
    ASSERT_NE(0, pBrush->GetLogBrush(&lb));
    EXPECT_EQ(lb.lbColor, canvas.Pixel(cx / 2, cy - 2)) << "the band inside the edge";
    EXPECT_EQ(lb.lbColor, canvas.Pixel(cx / 2, cy - sizeBorder.cy)) << "no top/bottom line over the band";
    EXPECT_EQ(0, FixtureRowOf(kCarbonMDIChildImage, canvas.Pixel(cx / 2, cy - 1))) << "the edge";
    dlg.DestroyWindow();
}
