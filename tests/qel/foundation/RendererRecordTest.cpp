// The renderer record's image resource and the parts of a drop shadow that a
// shadow renderer paints beyond its frame.
#include <afx.h>

#include <gtest/gtest.h>

#include "CQelPControlRenderer.h"
#include "CQelPControlRendererInfo.h"
#include "CQelPShadowRenderer.h"
#include "DibCanvas.h"

namespace {

// A small id is an integer resource, any other pointer a name; NULL empties
// the name, and the record answers NULL while it has neither.
TEST(RendererRecord, ResourceIsAnIdOrAName) {
    CQelPControlRendererInfo info;
    EXPECT_EQ(nullptr, info.GetResourceID());

    info.SetResourceID(MAKEINTRESOURCE(0x1234));
    EXPECT_EQ(MAKEINTRESOURCE(0x1234), info.GetResourceID());

    info.SetResourceID(_T("IDB_FACE"));
    ASSERT_FALSE(IS_INTRESOURCE(info.GetResourceID()));
    EXPECT_STREQ(L"IDB_FACE", info.GetResourceID());

    // The name is gone; the integer id set before is what is left.
    info.SetResourceID(NULL);
    EXPECT_EQ(MAKEINTRESOURCE(0x1234), info.GetResourceID());

    // A later integer id replaces a name.
    info.SetResourceID(_T("IDB_FACE"));
    info.SetResourceID(MAKEINTRESOURCE(7));
    EXPECT_EQ(MAKEINTRESOURCE(7), info.GetResourceID());
}

// Drawn at an opacity of 128 or more, a shadow first fills the square where
// it meets the shadowed rectangle (s.right x s.bottom, s.right in from the
// right and s.bottom above the bottom) from its interior; below 128 only the
// frame parts are drawn.
TEST(ShadowRendererDraw, CornerSquareIsFilledFromOpacity128) {
    CQelPShadowRenderer shadow;
    ASSERT_TRUE(shadow.CreateShadow(4, RGB(0, 0, 0), 0, 100));
    const struct {
        BYTE opacity;
        bool filled;
    } cases[] = {{255, true}, {128, true}, {127, false}, {60, false}};
    for (const auto& c : cases) {
        DibCanvas canvas(40, 40);
        shadow.Draw(&canvas.cdc(), CRect(0, 0, 40, 40), 0, c.opacity);
        // The square is x 32..35, y 32..35.
        for (POINT pt : {POINT{32, 32}, POINT{35, 35}, POINT{34, 33}})
            EXPECT_EQ(c.filled, canvas.Pixel(pt.x, pt.y) != RGB(255, 255, 255))
                << (int)c.opacity << " at " << pt.x << "," << pt.y;
        // Outside it and the frame parts nothing is painted.
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(31, 31)) << (int)c.opacity;
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(20, 20)) << (int)c.opacity;
        // The right strip is painted at every opacity.
        EXPECT_NE(RGB(255, 255, 255), canvas.Pixel(38, 20)) << (int)c.opacity;
    }
}

// Copying a shadow renderer into a plain control renderer takes the images
// but reports FALSE: the target cannot hold the shadow's depth and colours.
TEST(ShadowRendererDraw, CopyIntoAPlainRendererFails) {
    CQelPShadowRenderer shadow;
    ASSERT_TRUE(shadow.CreateShadow(4, RGB(0, 0, 0), 0, 100));
    CQelPControlRenderer plain;
    EXPECT_FALSE(shadow.CopyFrom(plain));
    CQelPShadowRenderer other;
    EXPECT_TRUE(shadow.CopyFrom(other));
    EXPECT_EQ(4, other.GetDepth());
}

}  // namespace
