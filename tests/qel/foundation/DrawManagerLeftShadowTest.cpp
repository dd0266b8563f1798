// Drop shadows on the left side (right-to-left menus): the shadow lies left of
// and below the rectangle, the mirror image of the shadow on the right side,
// and never over the rectangle itself.
#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "CQelPToolBarImages.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace left_shadow_test {

const COLORREF kGround = RGB(255, 255, 255);
const COLORREF kFace = RGB(40, 90, 200);  // the shadowed rectangle's own pixels
const CRect kRect(20, 10, 50, 40);
const int kDepth = 5;

// Puts the display record's system flags and the strips' right-to-left mode
// back when a case ends.
class DrawingModes {
public:
    DrawingModes(BOOL bWin98Plus, BOOL bRTL)
        : win98Plus_(g_QelGlobalData.bIsWin98Plus),
          win9x_(g_QelGlobalData.bIsWin9x),
          rtl_(CQelPToolBarImages::IsRTL()) {
        g_QelGlobalData.bIsWin98Plus = bWin98Plus;
        g_QelGlobalData.bIsWin9x = FALSE;
        CQelPToolBarImages::EnableRTL(bRTL);
    }
    ~DrawingModes() {
        g_QelGlobalData.bIsWin98Plus = win98Plus_;
        g_QelGlobalData.bIsWin9x = win9x_;
        CQelPToolBarImages::EnableRTL(rtl_);
    }

private:
    BOOL win98Plus_, win9x_, rtl_;
};

// A white canvas with the rectangle filled and its shadow drawn on one side.
void DrawShadowed(DibCanvas& c, BOOL bRightShadow) {
    c.Fill(kGround);
    CBrush face(kFace);
    c.cdc().FillRect(kRect, &face);
    ASSERT_TRUE(CQelPDrawManager(c.cdc()).DrawShadow(kRect, kDepth, 100, 50, NULL, NULL, QelNoColor, bRightShadow));
}

TEST(DrawManagerLeftShadow, IsTheMirrorImageOfTheRightShadowAndLeavesTheRectangleAlone) {
    struct Case {
        const char* name;
        BOOL bWin98Plus;  // the shadow renderer draws (else the pixel loop)
        BOOL bRTL;
    };
    const Case cases[] = {
        {"shadow renderer", TRUE, FALSE},
        {"shadow renderer, right-to-left strips", TRUE, TRUE},
        {"pixel by pixel", FALSE, FALSE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawingModes modes(k.bWin98Plus, k.bRTL);
        DibCanvas right(80, 60), left(80, 60);
        DrawShadowed(right, TRUE);
        DrawShadowed(left, FALSE);

        // The rectangle keeps its pixels; nothing lands on its right.
        EXPECT_EQ(left.Count(kFace, kRect), kRect.Width() * kRect.Height());
        EXPECT_EQ(left.CountOther(kGround, CRect(kRect.right, 0, 80, 60)), 0);
        // The side band left of the rectangle and the bottom band are dark.
        EXPECT_NE(left.Pixel(kRect.left - 1, 30), kGround);
        EXPECT_NE(left.Pixel(30, kRect.bottom), kGround);

        // Column kRect.left - kDepth + i of the left shadow is column
        // kRect.right + kDepth - 1 - i of the right one.
        const int W = kRect.Width() + kDepth;
        for (int y = 0; y < 60; ++y)
            for (int i = 0; i < W; ++i)
                ASSERT_EQ(left.Pixel(kRect.left - kDepth + i, y), right.Pixel(kRect.right + kDepth - 1 - i, y))
                    << "column " << i << ", line " << y;
    }
}

}  // namespace left_shadow_test
