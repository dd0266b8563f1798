// The Carbon skin's placement of a frame's caption buttons outside the
// bitmap look (8 bits per pixel, either high-contrast scheme, no style
// read): the skin leaves the buttons to the frame's own placement. And the
// placement of the status bar strip's extended piece below a frame's
// caption.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPFrameCaptionButton.h"
#include "CQelPStatusBar.h"
#include "CarbonLookTest.h"
#include "DibCanvas.h"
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
        CCarbonUnderTest* pLook = InstallCarbonOutsideBitmapLook(nCase);
        ASSERT_NE(nullptr, pLook);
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

namespace carbon_caption_placement {

// FIX_CARBON's status bar extension: one 4 x 4 frame with corners of 1.
const int kStatusExtImage = 133;

// A status bar whose extended area a test sets.
class ExtAreaStatusBar : public CQelPStatusBar {
public:
    BOOL GetExtendedArea(CRect& rect) const override {
        rect = m_rectExt;
        return !m_rectExt.IsRectEmpty();
    }
    CRect m_rectExt;
};

// Opens the skin's drawing below a frame's caption to the test.
class BelowCaption : public CCarbonUnderTest {
public:
    using CQelPVisualManagerCarbon::DrawNcBelowCaption;
};

// The status bar strip's extended piece: the area keeps its width and is
// moved to end at the right border's inner edge, then reaches over the
// border to the window's edge, one corner margin wider on the left; where
// the area lies inside the status bar does not move it.
class CarbonStatusStrip : public CarbonLoadedTest {};

TEST_F(CarbonStatusStrip, ExtendedPieceEndsAtTheRightBorderWhereverTheAreaLies) {
    TestWindow host(0, true);
    ExtAreaStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 20), host.Wnd(), 0xE801));
    CRect rectStatusClient;
    statusBar.GetClientRect(&rectStatusClient);
    ASSERT_EQ(150, rectStatusClient.Width());
    ASSERT_EQ(20, rectStatusClient.Height());

    const CRect rectFrame(0, 0, 200, 100);
    const CSize sizeBorder(4, 4);
    const int yBottomRow = rectFrame.bottom - 1;
    // The piece: 40 wide, ending at 200 - 4, from one corner (1) further left.
    const int xPiece = 200 - 4 - 40 - 1;
    const struct {
        const char* pszName;
        CRect rectExt;
    } cases[] = {
        {"at the bar's right end", CRect(110, 0, 150, 20)},
        {"20 short of it", CRect(90, 0, 130, 20)},
    };
    auto draw = &BelowCaption::DrawNcBelowCaption;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        statusBar.m_rectExt = c.rectExt;
        DibCanvas canvas(rectFrame.Width(), rectFrame.Height(), RGB(1, 2, 3));
        (m_pLook->*draw)(&canvas.cdc(), host.Wnd(), rectFrame, 20, sizeBorder, FALSE, FALSE, FALSE);
        EXPECT_EQ(-1, FixtureRowOf(kStatusExtImage, canvas.Pixel(xPiece - 1, yBottomRow)));
        EXPECT_EQ(0, FixtureRowOf(kStatusExtImage, canvas.Pixel(xPiece, yBottomRow)));
        EXPECT_EQ(0, FixtureRowOf(kStatusExtImage, canvas.Pixel(xPiece + 20, yBottomRow)));
        EXPECT_EQ(0, FixtureRowOf(kStatusExtImage, canvas.Pixel(199, yBottomRow)));
    }
    statusBar.DestroyWindow();
}

}  // namespace carbon_caption_placement
