// Theme 25's message bar, painted by the window itself (WM_PRINT): the panel
// in the hilite framed in (188,188,188), the text in the theme text, the
// close button centred vertically, hot and pressed in the look's greys.
#include <cstdlib>

#include "CQelPCaptionBar.h"
#include "FlatLookFixture.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

class FlatLookCaptionBar : public Theme25Test {};

// Paints the bar with its non-client part into a canvas of its size.
void PrintBar(CQelPCaptionBar& bar, DibCanvas& canvas) {
    bar.SendMessage(WM_PRINT, (WPARAM)canvas.dc(), PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
}

}  // namespace

TEST_F(FlatLookCaptionBar, Theme25MessageBarPanelTextAndCloseButton) {
    TestWindow owner(0, true);
    CQelPCaptionBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, owner.Wnd(), 4711, -1, TRUE));
    bar.SetText(L"WWWW message", CQelPCaptionBar::ALIGN_LEFT);
    bar.RecalcLayout();
    bar.SetWindowPos(NULL, 0, 0, 400, bar.GetBarHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
    bar.RecalcLayout();
    CRect rectClient;
    bar.GetClientRect(rectClient);
    const CRect rectClose = bar.GetCloseButtonRect();
    ASSERT_FALSE(rectClose.IsRectEmpty());
    // Centred vertically (within the rounding of an odd difference).
    EXPECT_LE(std::abs((rectClose.top - rectClient.top) - (rectClient.bottom - rectClose.bottom)), 1);

    {
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), kUntouched);
        PrintBar(bar, canvas);
        EXPECT_GT(canvas.Count(RGB(253, 253, 253)), 0);
        EXPECT_GT(canvas.Count(RGB(188, 188, 188)), 0);
        EXPECT_GT(canvas.Count(RGB(70, 70, 70), bar.GetDrawnTextRect()), 0);
    }
    const CPoint ptClose = rectClose.CenterPoint();
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptClose.x, ptClose.y));
    {
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), kUntouched);
        PrintBar(bar, canvas);
        EXPECT_GT(canvas.Count(RGB(224, 224, 224), rectClose), 0);
    }
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptClose.x, ptClose.y));
    {
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), kUntouched);
        PrintBar(bar, canvas);
        EXPECT_GT(canvas.Count(RGB(197, 197, 197), rectClose), 0);
    }
    ::ReleaseCapture();
    bar.DestroyWindow();
}
