// Reload of a strip resampled up and back down: the scale is 1 again, yet the
// strip was resampled (32-bit, its transparent colour kept aside), so Reload
// gives back the loaded depth and the transparent colour.
#include <gtest/gtest.h>

#include "CQelPToolBarImages.h"
#include "QelNoColor.h"

namespace roundtrip_reload_test {

const UINT kTwoImages16x15 = 30003;  // 24-bit: red | blue halves; green cross on magenta
const COLORREF kMagenta = RGB(255, 0, 255);

TEST(ToolBarImagesRoundTripReload, AStripResampledUpAndDownReloadsWithItsColour) {
    const struct {
        const char* name;
        double dblUp, dblDown;
    } cases[] = {
        {"by 2, then by 0.5", 2.0, 0.5},
        {"by 4, then by 0.25", 4.0, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPToolBarImages strip;
        strip.SetImageSize(CSize(16, 15));
        ASSERT_TRUE(strip.Load(kTwoImages16x15));
        strip.SetTransparentColor(kMagenta);
        ASSERT_TRUE(strip.ResampleImages(c.dblUp));
        ASSERT_TRUE(strip.ResampleImages(c.dblDown));
        ASSERT_DOUBLE_EQ(strip.GetScale(), 1.0);
        EXPECT_EQ(strip.GetImageSize(), CSize(16, 15));
        EXPECT_EQ(strip.GetBitsPerPixel(), 32);
        EXPECT_EQ(strip.GetTransparentColor(), QelNoColor);

        strip.Reload();
        EXPECT_FALSE(strip.IsScaled());
        EXPECT_EQ(strip.GetImageSize(), CSize(16, 15));
        EXPECT_EQ(strip.GetImageSizeUnscaled(), CSize(0, 0));
        EXPECT_EQ(strip.GetCount(), 2);
        EXPECT_EQ(strip.GetBitsPerPixel(), 24);
        EXPECT_EQ(strip.GetTransparentColor(), kMagenta);
    }
}

}  // namespace roundtrip_reload_test
