// The XP look's item strip texts and arrows: a marked item without a colour
// of its own takes black above 8 bits per pixel, in a high-contrast scheme as
// well (its split-button fill stays light there); at 8 bits per pixel the
// system's highlight text colour.
#include "CQelPItemStripItem.h"
#include "CQelPVisualManagerXP.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"
#include "QelVisualManagerRecords.h"

using namespace flatlook;

namespace flat_look_xp_item_strip_high_contrast {

class FlatLookXPItemStripHighContrast : public FlatLookTest {};

TEST_F(FlatLookXPItemStripHighContrast, MarkedTextAndArrowAreBlackAboveEightBits) {
    struct Case {
        const char* name;
        int nBitsPerPixel;
        BOOL bHighContrast;
        bool bBlack;
    };
    const Case cases[] = {
        {"32 bits, high contrast", 32, TRUE, true},
        {"32 bits", 32, FALSE, true},
        {"8 bits", 8, FALSE, false},
    };
    const COLORREF clrSystem = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    ASSERT_NE(RGB(0, 0, 0), clrSystem);
    const CRect rect(10, 4, 60, 24);
    CQelPItemStripItem item(L"WWW");
    for (const Case& c : cases) {
        ScopedDisplay display(c.nBitsPerPixel, c.bHighContrast);
        CQelPVisualManagerXP look;
        const COLORREF clrExpected = c.bBlack ? RGB(0, 0, 0) : clrSystem;
        for (UINT nState : {(UINT)QelItemStripSelected, (UINT)QelItemStripHot, (UINT)QelItemStripOtherSideHot}) {
            DibCanvas text(80, 30, kUntouched), arrow(80, 30, kUntouched);
            look.OnDrawItemStripItemText(&text.cdc(), NULL, &item, rect, nState, QelNoColor);
            look.OnDrawItemStripArrow(&arrow.cdc(), NULL, &item, rect, nState, QelNoColor);
            EXPECT_GT(text.Count(clrExpected), 0) << c.name << ", state " << nState;
            EXPECT_GT(arrow.Count(clrExpected), 0) << c.name << ", state " << nState;
            EXPECT_EQ(arrow.CountOther(kUntouched), arrow.Count(clrExpected)) << c.name << ", state " << nState;
        }
    }
}

}  // namespace flat_look_xp_item_strip_high_contrast
