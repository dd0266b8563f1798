// Reload of resampled strips: a strip resampled more than once, and a copy of a
// resampled strip, get back the cell size and the transparent colour they had
// before the first resampling.
#include <gtest/gtest.h>

#include "CQelPToolBarImages.h"
#include "QelNoColor.h"

namespace scaled_reload_test {

const UINT kTwoImages16x15 = 30003;  // 24-bit: red | blue halves; green cross on magenta
const COLORREF kMagenta = RGB(255, 0, 255);

TEST(ToolBarImagesScaledReload, ReloadRestoresTheColourOfTheFirstResampling) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    strip.SetTransparentColor(kMagenta);
    ASSERT_TRUE(strip.ResampleImages(1.5));  // 16 x 15 -> 24 x 23
    ASSERT_TRUE(strip.ResampleImages(2.0));  // -> 48 x 46
    EXPECT_EQ(strip.GetImageSize(), CSize(48, 46));
    EXPECT_EQ(strip.GetImageSizeUnscaled(), CSize(16, 15));
    EXPECT_DOUBLE_EQ(strip.GetScale(), 3.0);
    EXPECT_EQ(strip.GetTransparentColor(), QelNoColor);
    EXPECT_EQ(strip.m_clrTransparentSaved, kMagenta);

    strip.Reload();
    EXPECT_FALSE(strip.IsScaled());
    EXPECT_EQ(strip.GetImageSize(), CSize(16, 15));
    EXPECT_EQ(strip.GetCount(), 2);
    EXPECT_EQ(strip.GetBitsPerPixel(), 24);
    EXPECT_EQ(strip.GetTransparentColor(), kMagenta);
}

TEST(ToolBarImagesScaledReload, ACopyOfAResampledStripReloadsWithTheColour) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    strip.SetTransparentColor(kMagenta);
    ASSERT_TRUE(strip.ResampleImages(1.5));

    CQelPToolBarImages copy;
    ASSERT_TRUE(strip.CopyTo(copy));
    EXPECT_EQ(copy.GetImageSize(), CSize(24, 23));
    EXPECT_EQ(copy.GetTransparentColor(), QelNoColor);
    EXPECT_EQ(copy.m_clrTransparentSaved, kMagenta);

    copy.Reload();
    EXPECT_FALSE(copy.IsScaled());
    EXPECT_EQ(copy.GetImageSize(), CSize(16, 15));
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetTransparentColor(), kMagenta);
}

}  // namespace scaled_reload_test
