// The 2007 look's band of a context caption: the caption image of the
// caption's colour set over the caption, the context separator's frame from
// the caption's left edge to the end of its run of tabs over the tab row
// below, and the set's caption text colour as the answer; without a colour
// set (colour 0) the 2003 look's band.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPRibbonCategory.h"
#include "CQelPRibbonContextCaption.h"
#include "DibCanvas.h"
#include "FixtureLook2007.h"
#include "TestRibbonBar.h"

namespace {

const int kContextCaptionImage = 124;    // one 4 x 2 frame
const int kContextSeparatorImage = 125;  // one 4 x 4 frame, corners of 1
const COLORREF kSentinelCb = RGB(1, 2, 3);

}  // namespace

class ContextBand2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    ContextBand2007() : FixtureStyle2007Test(L"FIX_CTXBAND") {}
};

TEST_F(ContextBand2007, TheCaptionImageOverTheCaptionAndTheSeparatorFrameOverTheTabRow) {
    ContextRibbonFrame ribbon;
    ASSERT_TRUE(ribbon.IsMade());
    TestRibbonBar& bar = ribbon.bar();
    CQelPRibbonContextCaption* pCaption = ribbon.caption();
    const CRect rect = pCaption->GetRect();
    ASSERT_FALSE(rect.IsRectEmpty());
    const int xSep = pCaption->GetRightTabSeparatorPos();
    const int cyTabRow = bar.GetTabRowHeight();
    ASSERT_GT(xSep - rect.left, 10);
    ASSERT_GT(cyTabRow, 4);

    DibCanvas canvas(800, 200, kSentinelCb);
    EXPECT_EQ(RGB(21, 22, 23), m_look.OnDrawRibbonContextCategoryTab(&canvas.cdc(), pCaption->GetFirstTab(), rect, 1));
    // The caption image over the whole caption.
    EXPECT_EQ(FixtureRow(kContextCaptionImage, 0), canvas.Pixel(rect.left, rect.top));
    EXPECT_EQ(FixtureRow(kContextCaptionImage, 0), canvas.Pixel(rect.right - 1, rect.bottom - 1));
    // The separator's frame: its left and right edges at the caption's left
    // and the separator, nothing inside it, nothing right of it or below
    // the tab row.
    const int yMid = rect.bottom + cyTabRow / 2;
    EXPECT_EQ(FixtureRow(kContextSeparatorImage, 0), canvas.Pixel(rect.left, yMid));
    EXPECT_EQ(FixtureRow(kContextSeparatorImage, 0), canvas.Pixel(xSep - 1, yMid));
    EXPECT_EQ(FixtureRow(kContextSeparatorImage, 0), canvas.Pixel(rect.left + 5, rect.bottom + cyTabRow - 1));
    EXPECT_EQ(kSentinelCb, canvas.Pixel((rect.left + xSep) / 2, yMid));
    EXPECT_EQ(kSentinelCb, canvas.Pixel(xSep, yMid));
    EXPECT_EQ(kSentinelCb, canvas.Pixel(rect.left + 5, rect.bottom + cyTabRow));

    // Without a separator position: the caption image alone.
    pCaption->SetRightTabSeparatorPos(0);
    DibCanvas alone(800, 200, kSentinelCb);
    m_look.OnDrawRibbonContextCategoryTab(&alone.cdc(), pCaption->GetFirstTab(), rect, 1);
    EXPECT_EQ(FixtureRow(kContextCaptionImage, 0), alone.Pixel(rect.left, rect.top));
    EXPECT_EQ(kSentinelCb, alone.Pixel(rect.left, yMid));

    // Colour 0 has no set: the 2003 look's band and answer.
    DibCanvas own(800, 200, kSentinelCb), inherited(800, 200, kSentinelCb);
    EXPECT_EQ(m_look.CQelPVisualManager2003::OnDrawRibbonContextCategoryTab(&inherited.cdc(), pCaption->GetFirstTab(),
                                                                            rect, 0),
              m_look.OnDrawRibbonContextCategoryTab(&own.cdc(), pCaption->GetFirstTab(), rect, 0));
    EXPECT_TRUE(own.SameColors(inherited));
}

// A colour set without a caption image (only the red set has one here)
// leaves the caption blank, not the 2003 look's band, still marks the run
// of tabs and answers the set's caption text colour.
TEST_F(ContextBand2007, ACaptionWithoutItsImageStaysBlank) {
    ContextRibbonFrame ribbon;
    ASSERT_TRUE(ribbon.IsMade());
    CQelPRibbonContextCaption* pCaption = ribbon.caption();
    const CRect rect = pCaption->GetRect();
    const int xSep = pCaption->GetRightTabSeparatorPos();
    const int yMid = rect.bottom + ribbon.bar().GetTabRowHeight() / 2;
    ASSERT_GT(xSep - rect.left, 10);

    DibCanvas canvas(800, 200, kSentinelCb);
    EXPECT_EQ(RGB(21, 22, 23), m_look.OnDrawRibbonContextCategoryTab(&canvas.cdc(), pCaption->GetFirstTab(), rect, 2));
    CRect rectCaption = rect;
    rectCaption.IntersectRect(rectCaption, CRect(0, 0, 800, 200));
    for (int y = rectCaption.top; y < rectCaption.bottom; y++)
        for (int x = rectCaption.left; x < rectCaption.right; x++)
            ASSERT_EQ(kSentinelCb, canvas.Pixel(x, y)) << x << ", " << y;
    EXPECT_EQ(FixtureRow(kContextSeparatorImage, 0), canvas.Pixel(rect.left, yMid));
}
