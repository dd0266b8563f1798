// The borders an auto-hide button draws: none on the side that touches the
// frame's edge, and in the overlapped look a copy behind a button that does
// not start its group.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPAutoHideButton.h"
#include "CQelPAutoHideToolBar.h"
#include "DibCanvas.h"
#include "RecordingVisualManager.h"

namespace {

const int kSlotAutoHideLookOverlapped = 206;

// A button without pane that records what it fills and frames.
class BorderButton : public CQelPAutoHideButton {
public:
    explicit BorderButton(DWORD dwAlignment, CQelPAutoHideToolBar* pToolBar = NULL) {
        m_dwAlignment = dwAlignment;
        m_pParentToolBar = pToolBar;
    }
    void OnFillBackground(CDC*, CRect rect) override { filled.push_back(rect); }
    void OnDrawBorder(CDC*, CRect rectBounds, CRect rectBorderSize) override {
        framed.push_back(rectBounds);
        borders.push_back(rectBorderSize);
    }
    std::vector<CRect> filled, framed, borders;
};

TEST(AutoHideButtonBorder, TheSideTouchingTheFrameEdgeHasNoBorder) {
    RecordingLookScope look;
    look.Look();
    const BOOL bSaved = CQelPAutoHideButton::m_bOverlappedStyle;
    CQelPAutoHideButton::m_bOverlappedStyle = FALSE;
    struct Case {
        DWORD dwAlignment;
        CRect borders;  // left, top, right, bottom
    } cases[] = {
        {CBRS_ALIGN_TOP, CRect(1, 0, 1, 1)},
        {CBRS_ALIGN_LEFT, CRect(0, 1, 1, 1)},
        {CBRS_ALIGN_RIGHT, CRect(1, 1, 0, 1)},
        {CBRS_ALIGN_BOTTOM, CRect(1, 1, 1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dwAlignment);
        BorderButton button(c.dwAlignment);
        DibCanvas canvas(16, 16, RGB(255, 255, 255));
        button.OnDraw(&canvas.cdc());
        // Without a pane the button is the border and margin only: 4 x 4.
        ASSERT_EQ(1u, button.borders.size());
        EXPECT_EQ(c.borders, button.borders[0]);
        EXPECT_EQ(CRect(0, 0, 4, 4), button.framed[0]);
        EXPECT_EQ(CRect(0, 0, 4, 4), button.filled[0]);
    }
    CQelPAutoHideButton::m_bOverlappedStyle = bSaved;
}

// In the overlapped look a button that does not start its group first fills
// and frames a copy of itself moved back along the strip, so that it ends
// half the button's thickness past the button's start.
TEST(AutoHideButtonBorder, AGroupedButtonSeemsToLieOverTheOneBeforeIt) {
    RecordingLookScope look;
    look.Look();
    look.Set(kSlotAutoHideLookOverlapped, TRUE);
    struct Case {
        DWORD dwAlignment;
        BOOL bFirstInGroup;
        std::vector<CRect> framed;
    } cases[] = {
        {CBRS_ALIGN_TOP, FALSE, {CRect(-2, 0, 2, 4), CRect(0, 0, 4, 4)}},
        {CBRS_ALIGN_LEFT, FALSE, {CRect(0, -2, 4, 2), CRect(0, 0, 4, 4)}},
        {CBRS_ALIGN_TOP, TRUE, {CRect(0, 0, 4, 4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bFirstInGroup);
        CQelPAutoHideToolBar toolBar;
        toolBar.m_bFirstInGroup = c.bFirstInGroup;
        BorderButton button(c.dwAlignment, &toolBar);
        DibCanvas canvas(16, 16, RGB(255, 255, 255));
        button.OnDraw(&canvas.cdc());
        EXPECT_EQ(c.framed, button.framed);
        EXPECT_EQ(c.framed, button.filled);
    }
}

}  // namespace
