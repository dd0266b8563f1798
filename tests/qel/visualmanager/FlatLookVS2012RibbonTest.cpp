// The VS2012 look's ribbon rows drawn by the VS2012 class itself: the
// ribbon slider's channel.
#include "CQelPRibbonSlider.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace {

class FlatLookVS2012Ribbon : public FlatLookTest {};

}  // namespace

// The channel is one line through the middle in the dark shadow: upright for
// a vertical slider, enabled or disabled; across for a horizontal one and for
// a vertical slider's copy on the quick access toolbar, which lies flat.
TEST_F(FlatLookVS2012Ribbon, SliderChannelFollowsTheSlidersDirection) {
    CQelPVisualManagerVS2012::m_Style = 0;
    auto* pLook = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    const COLORREF clrLine = g_QelGlobalData.clrThemeDkShadow;
    const struct {
        const char* name;
        DWORD dwStyle;
        BOOL bDisabled, bQuickAccess, bUpright;
    } cases[] = {
        {"horizontal", 0, FALSE, FALSE, FALSE},
        {"horizontal, disabled", 0, TRUE, FALSE, FALSE},
        {"vertical", 2, FALSE, FALSE, TRUE},
        {"vertical, disabled", 2, TRUE, FALSE, TRUE},
        {"vertical on the toolbar", 2, FALSE, TRUE, FALSE},
    };
    for (const auto& c : cases) {
        CQelPRibbonSlider slider(100, 100, c.dwStyle);
        slider.SetDisabled(c.bDisabled);
        slider.SetQuickAccessMode(c.bQuickAccess);
        DibCanvas canvas(21, 21, kUntouched);
        pLook->OnDrawRibbonSliderChannel(&canvas.cdc(), &slider, CRect(0, 0, 21, 21));
        EXPECT_RGB(clrLine, canvas.Pixel(10, 10)) << c.name;
        // Upright: the column through the middle; across: the row.
        EXPECT_RGB(c.bUpright ? clrLine : kUntouched, canvas.Pixel(10, 2)) << c.name;
        EXPECT_RGB(c.bUpright ? kUntouched : clrLine, canvas.Pixel(2, 10)) << c.name;
        EXPECT_EQ(21, canvas.Count(clrLine)) << c.name;
    }
}
