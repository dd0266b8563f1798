// The Carbon skin's placement of a frame's caption buttons outside the
// bitmap look (8 bits per pixel, either high-contrast scheme, no style
// read): the skin leaves the buttons to the frame's own placement.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPFrameCaptionButton.h"
#include "CarbonLookTest.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "TestWindow.h"

namespace carbon_caption_placement {

TEST(CarbonCaptionPlacement, OutsideTheBitmapLookTheFramePlacesItsButtons) {
    for (int nCase = 0; nCase < OutsideBitmapLookCases; nCase++) {
        SCOPED_TRACE(OutsideBitmapLookName(nCase));
        CarbonScope scope;
        DisplayRecordScope display;
        CCarbonUnderTest* pLook = InstallCarbon();
        ASSERT_NE(nullptr, pLook);
        ASSERT_TRUE(pLook->IsBitmapLookActive());
        if (nCase == 0) g_QelGlobalData.nBitsPerPixel = 8;
        if (nCase == 1) g_QelGlobalData.bIsHighContrastBlack = TRUE;
        if (nCase == 2) g_QelGlobalData.bIsHighContrastWhite = TRUE;
        if (nCase == 3) pLook->ResetStyle();
        ASSERT_FALSE(pLook->IsBitmapLookActive());

        TestWindow window;
        CQelPFrameCaptionButton close(QelCaptionHitClose), minimize(QelCaptionHitMinimize);
        const CRect rectClose(1, 2, 3, 4), rectMinimize(5, 6, 7, 8);
        close.SetRect(rectClose);
        minimize.SetRect(rectMinimize);
        CObList buttons;
        buttons.AddTail(&close);
        buttons.AddTail(&minimize);

        // As the base look: nothing placed, FALSE.
        EXPECT_FALSE(pLook->OnUpdateNcButtons(window.Wnd(), buttons, CRect(10, 20, 200, 40)));
        EXPECT_EQ(rectClose, close.GetRect());
        EXPECT_EQ(rectMinimize, minimize.GetRect());
    }
}

}  // namespace carbon_caption_placement
