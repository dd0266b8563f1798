// Tag texts that describe control renderers and image strips: the style
// descriptions of the bitmap looks name the image resource outside the text
// and give rectangles, sizes and colours inside it.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPControlRenderer.h"
#include "CQelPControlRendererInfo.h"
#include "CQelPTagManager.h"
#include "CQelPToolBarImages.h"
#include "QelNoColor.h"
#include "qel/QelGlyphResources.h"

namespace {

// Restores the tag manager's hue pair after a test.
struct HueGuard {
    COLORREF clrSource = CQelPTagManager::m_clrHueSource;
    COLORREF clrTarget = CQelPTagManager::m_clrHueTarget;
    ~HueGuard() {
        CQelPTagManager::m_clrHueSource = clrSource;
        CQelPTagManager::m_clrHueTarget = clrTarget;
    }
};

TEST(TagRendererInfo, ReadsEveryFieldAndKeepsTheCallersImage) {
    HueGuard guard;
    CQelPTagManager::m_clrHueSource = RGB(10, 20, 30);
    CQelPTagManager::m_clrHueTarget = RGB(40, 50, 60);
    CQelPControlRendererInfo info(IDB_QELP_MENU_IMAGES, CRect(0, 0, 0, 0), CRect(0, 0, 0, 0));
    CQelPTagManager tm(
        _T("<BUTTON><RECT>0, 0, 10, 20</RECT><CORNERS>1, 2, 3, 4</CORNERS>")
        _T("<SIDES>5, 6, 7, 8</SIDES><INTERIOR>2, 2, 8, 18</INTERIOR>")
        _T("<TRANSPARENT>255, 0, 255, 0</TRANSPARENT><PREMLTCHECK>FALSE</PREMLTCHECK>")
        _T("<MAPTO3D>TRUE</MAPTO3D></BUTTON>"));
    ASSERT_TRUE(tm.ReadControlRendererInfo(_T("BUTTON"), info));
    EXPECT_EQ(MAKEINTRESOURCE(IDB_QELP_MENU_IMAGES), info.GetResourceID());
    EXPECT_EQ(CRect(0, 0, 10, 20), info.m_rectImage);
    EXPECT_EQ(CRect(1, 2, 3, 4), info.m_rectCorners);
    EXPECT_EQ(CRect(5, 6, 7, 8), info.m_rectSides);
    EXPECT_EQ(CRect(2, 2, 8, 18), info.m_rectInter);
    EXPECT_EQ(RGB(255, 0, 255), info.m_clrTransparent);  // four items: no hue translation
    EXPECT_FALSE(info.m_bPreMultiplyCheck);
    EXPECT_TRUE(info.m_bMap3dColors);
    EXPECT_EQ(RGB(10, 20, 30), info.m_clrHueSource);
    EXPECT_EQ(RGB(40, 50, 60), info.m_clrHueTarget);
}

TEST(TagRendererInfo, SizeStandsInForAMissingRectangle) {
    CQelPControlRendererInfo info(_T("IDB_NAMED"), CRect(0, 0, 0, 0), CRect(0, 0, 0, 0));
    ASSERT_TRUE(CQelPTagManager::ParseControlRendererInfo(_T("<SIZE>7, 8</SIZE>"), info));
    EXPECT_EQ(CRect(0, 0, 7, 8), info.m_rectImage);
    EXPECT_EQ(CString(_T("IDB_NAMED")), CString(info.GetResourceID()));
}

TEST(TagRendererInfo, NoImageRectangleLeavesTheRecordAsItWas) {
    CQelPControlRendererInfo info(IDB_QELP_MENU_IMAGES, CRect(1, 1, 5, 5), CRect(1, 1, 1, 1));
    const wchar_t* texts[] = {_T("<CORNERS>2, 2, 2, 2</CORNERS>"), _T("<RECT>3, 3, 3, 9</RECT><CORNERS>2</CORNERS>"),
                              _T("<SIZE>0, 4</SIZE>"), _T("<RECT>1, 2</RECT>")};
    for (const wchar_t* text : texts) {
        EXPECT_FALSE(CQelPTagManager::ParseControlRendererInfo(text, info)) << text;
        EXPECT_EQ(CRect(1, 1, 5, 5), info.m_rectImage) << text;
        EXPECT_EQ(CRect(1, 1, 1, 1), info.m_rectCorners) << text;
    }
}

TEST(TagControlRenderer, CreatesFromTheDescribedPartOfTheResource) {
    CQelPControlRenderer renderer;
    CQelPTagManager tm(_T("<CHECK><RECT>0, 0, 9, 9</RECT><CORNERS>1, 1, 1, 1</CORNERS></CHECK>"));
    ASSERT_TRUE(tm.ReadControlRenderer(_T("CHECK"), renderer, MAKEINTRESOURCE(IDB_QELP_MENU_IMAGES)));
    EXPECT_EQ(CRect(0, 0, 9, 9), renderer.GetParams().m_rectImage);
    EXPECT_EQ(CRect(1, 1, 1, 1), renderer.GetParams().m_rectCorners);

    // A description without an image rectangle creates nothing.
    EXPECT_FALSE(CQelPTagManager::ParseControlRenderer(_T("<CORNERS>1, 1, 1, 1</CORNERS>"), renderer,
                                                       MAKEINTRESOURCE(IDB_QELP_MENU_IMAGES)));
}

TEST(TagToolBarImages, SizeSplitsTheBitmapIntoImages) {
    CQelPToolBarImages strip;
    CQelPTagManager tm(_T("<IMAGES><SIZE>9, 9</SIZE><TRANSPARENT>255, 0, 255</TRANSPARENT></IMAGES>"));
    ASSERT_TRUE(tm.ReadToolBarImages(_T("IMAGES"), strip, IDB_QELP_MENU_IMAGES));
    EXPECT_EQ(CSize(9, 9), strip.GetImageSize());
    EXPECT_EQ(36, strip.GetCount());
    EXPECT_EQ(RGB(255, 0, 255), strip.GetTransparentColor());
}

TEST(TagToolBarImages, NoSizeMakesTheWholeBitmapOneImageAndDropsAnOldTransparentColour) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(0, 0));
    strip.SetTransparentColor(RGB(192, 192, 192));
    ASSERT_TRUE(CQelPTagManager::ParseToolBarImages(_T("<MAPTO3D>FALSE</MAPTO3D>"), strip, IDB_QELP_MENU_IMAGES));
    EXPECT_EQ(1, strip.GetCount());
    EXPECT_EQ(CSize(9 * 36, 9), strip.GetImageSize());
    EXPECT_EQ(QelNoColor, strip.GetTransparentColor());
}

}  // namespace
