// The outlook bar pane's background image, loaded from the test program's
// own resources (PaneImages.rc): a PNG or a bitmap tiled from the client's
// top left corner, the bitmap's grey shades mapped to the system's 3-D
// colours and mapped again after a system colour change, the labels' colours
// over an image and the hot button marked by darkening its image frame.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPOutlookBarPane.h"
#include "CQelPOutlookButton.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

// The resources of PaneImages.rc.
const UINT kBitmapTile = 30201;  // 10 x 6, 4 bits per pixel
const UINT kPngTile = 30202;     // 7 x 5
const UINT kBothTile = 30203;    // a PNG and a bitmap under one id
const UINT kMissingTile = 30299;

const COLORREF kTileBlue = RGB(0, 0, 255), kTileGreen = RGB(0, 255, 0), kTileRed = RGB(255, 0, 0);
const COLORREF kTileSilver = RGB(192, 192, 192), kTileYellow = RGB(255, 255, 0), kTileCyan = RGB(0, 255, 255);

// The bitmap tile (tools/glyphs/make_panetiles.py): blue at (0, 0), green at
// (9, 5), silver in columns 0 to 4 (loaded as the face colour), red elsewhere.
COLORREF BitmapTileAt(int x, int y, COLORREF clrFace) {
    if (x == 0 && y == 0) return kTileBlue;
    if (x == 9 && y == 5) return kTileGreen;
    return x < 5 ? clrFace : kTileRed;
}

// The PNG tile: blue at (0, 0), yellow in columns 0 to 2, silver in column 6,
// cyan elsewhere.
COLORREF PngTileAt(int x, int y) {
    if (x == 0 && y == 0) return kTileBlue;
    if (x < 3) return kTileYellow;
    return x == 6 ? kTileSilver : kTileCyan;
}

// The 3-D face colour of the system set to another colour for the scope.
struct OtherFaceColour {
    const COLORREF saved = ::GetSysColor(COLOR_3DFACE);
    explicit OtherFaceColour(COLORREF clr) { Set(clr); }
    ~OtherFaceColour() { Set(saved); }
    static void Set(COLORREF clr) {
        const int element = COLOR_3DFACE;
        ::SetSysColors(1, &element, &clr);
        g_QelGlobalData.RefreshSystemColors();
    }
};

const int kTiledPaneWidth = 64, kTiledPaneHeight = 47;  // divisible by neither tile
const int kTiledImage = 32;                             // image size of the buttons

}  // namespace

// A pane whose hot button a test chooses.
class TiledPane : public CQelPOutlookBarPane {
public:
    void SetHot(int iButton) { m_iHighlighted = iButton; }
};

class OutlookPaneBackgroundFixture : public ::testing::Test {
protected:
    OutlookPaneBackgroundFixture() : host(0, true) {}
    void SetUp() override {
        ASSERT_TRUE(pane.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 4331));
        pane.EnableLocalImages(TRUE);
        pane.SetWindowPos(NULL, 0, 0, kTiledPaneWidth, kTiledPaneHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void TearDown() override {
        if (pane.GetSafeHwnd() != NULL) pane.DestroyWindow();
    }
    // The pane as its paint code draws it.
    void Paint(DibCanvas& canvas) { pane.DoPaint(&canvas.cdc()); }
    // The pixels of the canvas that differ from the tile repeated from the top left.
    template <class TileAt>
    int TilingMisses(const DibCanvas& canvas, int cx, int cy, TileAt tileAt) {
        int nMisses = 0;
        for (int y = 0; y < canvas.height(); y++)
            for (int x = 0; x < canvas.width(); x++)
                if (canvas.Pixel(x, y) != tileAt(x % cx, y % cy)) nMisses++;
        return nMisses;
    }
    // One labelled button with a black 32 x 32 image.
    void AddLabelledButton(LPCTSTR lpszLabel) {
        CClientDC dc(NULL);
        HBITMAP hbm = ::CreateCompatibleBitmap(dc.GetSafeHdc(), kTiledImage, kTiledImage);
        {
            CDC dcImage;
            dcImage.CreateCompatibleDC(&dc);
            HGDIOBJ hOld = ::SelectObject(dcImage.GetSafeHdc(), hbm);
            dcImage.FillSolidRect(0, 0, kTiledImage, kTiledImage, RGB(0, 0, 0));
            ::SelectObject(dcImage.GetSafeHdc(), hOld);
        }
        const int iImage = pane.AddBitmapImage(hbm);
        ::DeleteObject(hbm);
        ASSERT_GE(iImage, 0);
        pane.EnableTextLabels(TRUE);
        ASSERT_TRUE(pane.InternalAddButton(iImage, lpszLabel, 600));
        pane.AdjustLocations();
    }

    RecordingLookScope look;
    TestWindow host;
    TiledPane pane;
};

// Every pixel of the client area comes from the tile repeated from the top
// left corner in steps of its size, the last copies cut off at the right and
// bottom edges. A PNG and a bitmap resource both load; under an id that has
// both, the PNG is taken.
TEST_F(OutlookPaneBackgroundFixture, ALoadedImageIsTiledFromTheTopLeft) {
    const COLORREF clrFace = ::GetSysColor(COLOR_3DFACE);
    struct Case {
        UINT id;
        int cx, cy;
        bool png;
    } const cases[] = {{kBitmapTile, 10, 6, false}, {kPngTile, 7, 5, true}, {kBothTile, 7, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        pane.SetBackImage(c.id);
        ASSERT_TRUE(pane.HasBackImage());
        DibCanvas canvas(kTiledPaneWidth, kTiledPaneHeight, RGB(1, 2, 3));
        Paint(canvas);
        const int nMisses =
            c.png ? TilingMisses(canvas, c.cx, c.cy, PngTileAt)
                  : TilingMisses(canvas, c.cx, c.cy, [&](int x, int y) { return BitmapTileAt(x, y, clrFace); });
        EXPECT_EQ(0, nMisses);
        // The corner marker of the last, cut-off copy.
        EXPECT_EQ(kTileBlue, canvas.Pixel(kTiledPaneWidth / c.cx * c.cx, kTiledPaneHeight / c.cy * c.cy));
    }
    // No resource of the id: no image, the look fills the background.
    pane.SetBackImage(kMissingTile);
    EXPECT_FALSE(pane.HasBackImage());
    look.ClearLog();
    DibCanvas canvas(kTiledPaneWidth, kTiledPaneHeight);
    Paint(canvas);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnFillBarBackground));
}

// The bitmap is loaded with the system's 3-D colours in place of its grey
// shades; a system colour change loads it again with the new ones. The PNG
// keeps its silver.
TEST_F(OutlookPaneBackgroundFixture, AColourChangeLoadsTheBitmapAgainWithTheNewFace) {
    const COLORREF clrNewFace = RGB(200, 220, 240);
    ASSERT_NE(clrNewFace, ::GetSysColor(COLOR_3DFACE));
    for (const UINT id : {kBitmapTile, kPngTile}) {
        SCOPED_TRACE(id);
        pane.SetBackImage(0);
        pane.SetBackImage(id);
        const CPoint ptSilver = id == kBitmapTile ? CPoint(2, 2) : CPoint(6, 2);
        DibCanvas before(kTiledPaneWidth, kTiledPaneHeight);
        Paint(before);
        EXPECT_EQ(id == kBitmapTile ? ::GetSysColor(COLOR_3DFACE) : kTileSilver, before.Pixel(ptSilver.x, ptSilver.y));
        {
            OtherFaceColour face(clrNewFace);
            pane.SendMessage(WM_SYSCOLORCHANGE);
            ASSERT_TRUE(pane.HasBackImage());
            DibCanvas after(kTiledPaneWidth, kTiledPaneHeight);
            Paint(after);
            EXPECT_EQ(id == kBitmapTile ? clrNewFace : kTileSilver, after.Pixel(ptSilver.x, ptSilver.y));
            EXPECT_EQ(kTileBlue, after.Pixel(0, 0)) << "the other colours stay";
        }
        pane.SendMessage(WM_SYSCOLORCHANGE);
    }
}

// Setting the id already shown loads nothing again; 0 removes the image and
// with it the marking of hot buttons on the image frame.
TEST_F(OutlookPaneBackgroundFixture, TheSameIdKeepsTheImageAndZeroRemovesIt) {
    pane.SetBackImage(kBitmapTile);
    ASSERT_TRUE(pane.HasBackImage());
    EXPECT_EQ(g_QelGlobalData.nBitsPerPixel > 8, pane.UsesBackgroundHighlight() != FALSE);
    {
        // A changed face shows only when the bitmap is loaded again.
        OtherFaceColour face(RGB(200, 220, 240));
        pane.SetBackImage(kBitmapTile);
        DibCanvas canvas(kTiledPaneWidth, kTiledPaneHeight);
        Paint(canvas);
        EXPECT_NE(RGB(200, 220, 240), canvas.Pixel(2, 2)) << "loaded again";
    }
    pane.SetBackImage(0);
    EXPECT_FALSE(pane.HasBackImage());
    EXPECT_FALSE(pane.UsesBackgroundHighlight());
}

// Labels without a colour of their own: over a background image the window
// text colour (the grey text colour when disabled), else the look's toolbar
// text colour.
TEST_F(OutlookPaneBackgroundFixture, LabelsOverAnImageTakeTheWindowTextColour) {
    const COLORREF kLookText = RGB(255, 0, 255);
    look.Set(QelVMSlot_GetToolbarButtonTextColor, kLookText);
    pane.SetWindowPos(NULL, 0, 0, kTiledPaneWidth, 2 * kTiledPaneHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    AddLabelledButton(L"Mail");
    struct Case {
        bool image, disabled;
        COLORREF text;
    } const cases[] = {{false, false, kLookText},
                       {false, true, kLookText},
                       {true, false, g_QelGlobalData.clrWindowText},
                       {true, true, g_QelGlobalData.clrGrayedText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "image " << c.image << " disabled " << c.disabled);
        pane.SetBackImage(c.image ? kPngTile : 0);
        if (!c.image) pane.SetBackColor(RGB(255, 255, 255));
        CQelPToolbarButton* pButton = pane.GetButton(0);
        pButton->m_nStyle = c.disabled ? TBBS_DISABLED : 0;
        DibCanvas canvas(kTiledPaneWidth, 2 * kTiledPaneHeight);
        Paint(canvas);
        CRect rectLabel = pButton->Rect();
        rectLabel.top += 5 + kTiledImage + 2;
        EXPECT_GT(canvas.Count(c.text, rectLabel), 5);
        const COLORREF others[] = {kLookText, g_QelGlobalData.clrWindowText, g_QelGlobalData.clrGrayedText};
        for (COLORREF clrOther : others)
            if (clrOther != c.text) EXPECT_EQ(0, canvas.Count(clrOther, rectLabel)) << std::hex << clrOther;
    }
}

// Over a background image a hot button darkens the 2-pixel frame around its
// image to 85 percent instead of asking the look to fill it.
TEST_F(OutlookPaneBackgroundFixture, AHotButtonDarkensItsImageFrameOverTheImage) {
    if (g_QelGlobalData.nBitsPerPixel <= 8) GTEST_SKIP() << "a palette display marks no image frame";
    AddLabelledButton(L"");
    pane.SetBackImage(kPngTile);
    ASSERT_TRUE(pane.UsesBackgroundHighlight());
    const CRect rectButton = pane.GetButton(0)->Rect();
    CRect rectImage(CPoint(rectButton.left + (rectButton.Width() - kTiledImage) / 2, rectButton.top + 5),
                    CSize(kTiledImage, kTiledImage));
    CRect rectFrame = rectImage;
    rectFrame.InflateRect(2, 2);

    DibCanvas plain(kTiledPaneWidth, kTiledPaneHeight);
    Paint(plain);
    pane.SetHot(0);
    look.ClearLog();
    DibCanvas hot(kTiledPaneWidth, kTiledPaneHeight);
    Paint(hot);
    // The look frames the hot button once; it is not asked to fill the frame.
    EXPECT_EQ(1, look.Count(QelVMSlot_OnFillButtonInterior));

    int nChecked = 0;
    for (int y = 0; y < kTiledPaneHeight; y++)
        for (int x = 0; x < kTiledPaneWidth; x++) {
            const CPoint pt(x, y);
            if (rectImage.PtInRect(pt)) continue;
            const COLORREF clr = plain.Pixel(x, y);
            if (rectFrame.PtInRect(pt)) {
                const COLORREF expected =
                    RGB(GetRValue(clr) * 85 / 100, GetGValue(clr) * 85 / 100, GetBValue(clr) * 85 / 100);
                EXPECT_TRUE(NearColor(expected, hot.Pixel(x, y))) << x << "," << y;
                nChecked++;
            } else {
                EXPECT_EQ(clr, hot.Pixel(x, y)) << x << "," << y;
            }
        }
    EXPECT_EQ(rectFrame.Width() * rectFrame.Height() - kTiledImage * kTiledImage, nChecked);
}
