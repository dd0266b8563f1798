// A strip resampled more than once: Reload still brings back the cell size and
// the transparent colour it had before the first resampling.
#include <gtest/gtest.h>

#include "CQelPToolBarImages.h"
#include "QelNoColor.h"

namespace resample_again_test {

const UINT kTwoImages16x15 = 30003;  // 24-bit: red | blue halves; green cross on magenta
const COLORREF kMagenta = RGB(255, 0, 255);

TEST(ToolBarImagesResampleAgain, ReloadRestoresTheColourOfTheFirstResampling) {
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

}  // namespace resample_again_test
