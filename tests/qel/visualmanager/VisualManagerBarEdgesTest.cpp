// Base look, the less common cases of the bar slots: the face band of a mini
// frame border whose sizes differ by side, the Look2000 caption button in each
// state that frames it, and the separator of a vertical bar on glass.
#include <afxext.h>

#include "BaseLookFixture.h"
#include "CQelPCaptionButton.h"
#include "CQelPControlBar.h"
#include "CQelPMiniFrameWnd.h"

using namespace baselook;

namespace {

// A control bar drawn on glass.
class GlassBar : public CQelPControlBar {
public:
    GlassBar() { m_bOnGlass = TRUE; }
};

class BaseLookBarEdges : public BaseLookTest {};

// The face band is placed by the right and top border sizes: the outer two
// frames stay, then the rectangle inside them grows by 2 - right across and
// 2 - top down before the two face frames.
TEST_F(BaseLookBarEdges, MiniFrameBorderBandFollowsTheRightAndTopSizes) {
    CQelPMiniFrameWnd frame;
    DibCanvas canvas(30, 30, Back);
    // Sizes left 1, top 5, right 3, bottom 1: the inner frame (1, 1, 29, 29)
    // becomes (2, 4, 28, 26), then (1, 3, 29, 27).
    m_pLook->OnDrawMiniFrameBorder(Dc(canvas), &frame, CRect(0, 0, 30, 30), CRect(1, 5, 3, 1));
    // The outer frame.
    EXPECT_RGB(Face, canvas.Pixel(0, 15));
    EXPECT_RGB(DkShadow, canvas.Pixel(29, 15));
    EXPECT_RGB(DkShadow, canvas.Pixel(15, 29));
    // Down the sides, the face frames cover the inner frame (x 1 and 28) and the column inside it.
    for (int x : {1, 2, 27, 28}) EXPECT_RGB(Face, canvas.Pixel(x, 15)) << x;
    EXPECT_RGB(Back, canvas.Pixel(3, 15));
    // Along the top, the inner frame shows at y 1 and 2, the face frames at y 3 and 4.
    EXPECT_RGB(Hilite, canvas.Pixel(15, 1));
    EXPECT_RGB(Back, canvas.Pixel(15, 2));
    EXPECT_RGB(Face, canvas.Pixel(15, 3));
    EXPECT_RGB(Face, canvas.Pixel(15, 4));
    EXPECT_RGB(Back, canvas.Pixel(15, 5));
    // Along the bottom, the face frames at y 26 and 25 stop above the inner frame at y 28.
    EXPECT_RGB(Face, canvas.Pixel(15, 26));
    EXPECT_RGB(Face, canvas.Pixel(15, 25));
    EXPECT_RGB(Back, canvas.Pixel(15, 27));
    EXPECT_RGB(Shadow, canvas.Pixel(15, 28));
}

// In the Look2000 look a caption button is framed once, raised, whenever it
// is focused, pushed or dropped, and not at all otherwise.
TEST_F(BaseLookBarEdges, Look2000CaptionButtonFramedWhenFocusedPushedOrDropped) {
    m_pLook->SetLook2000(TRUE);
    struct Case {
        const char* name;
        BOOL bFocused, bPushed, bDropped;
        bool bFramed;
        COLORREF clrTopLeft, clrBottomRight;
    } cases[] = {
        {"idle", FALSE, FALSE, FALSE, false, Back, Back},
        {"focused", TRUE, FALSE, FALSE, true, Hilite, Shadow},
        {"pushed", FALSE, TRUE, FALSE, true, Hilite, Shadow},
        {"dropped", FALSE, FALSE, TRUE, true, Hilite, Shadow},
        {"pushed and dropped: sunken", FALSE, TRUE, TRUE, true, DkShadow, Light},
    };
    for (const Case& c : cases) {
        CQelPCaptionButton button(HTCLOSE);
        button.m_bFocused = c.bFocused;
        button.m_bPushed = c.bPushed;
        button.m_bDroppedDown = c.bDropped;
        const CRect rect = button.GetRect();
        DibCanvas canvas(rect.Width(), rect.Height(), Back);
        m_pLook->OnDrawCaptionButton(Dc(canvas), &button, TRUE, TRUE, FALSE, FALSE, -1);
        EXPECT_RGB(c.clrTopLeft, canvas.Pixel(0, rect.Height() / 2)) << c.name;
        EXPECT_RGB(c.clrBottomRight, canvas.Pixel(rect.right - 1, rect.Height() / 2)) << c.name;
        EXPECT_RGB(c.bFramed ? c.clrBottomRight : Back, canvas.Pixel(rect.Width() / 2, rect.bottom - 1)) << c.name;
    }
}

// A vertical bar's separator on glass: one shadow line across the middle row,
// from the left edge to the right one.
TEST_F(BaseLookBarEdges, GlassSeparatorOfAVerticalBar) {
    GlassBar bar;
    DibCanvas canvas(24, 16, Back);
    m_pLook->OnDrawSeparator(Dc(canvas), &bar, CRect(2, 4, 20, 13), FALSE);
    // Row (4 + 13) / 2 = 8, x 2 to 20.
    EXPECT_EQ(19, canvas.Count(Shadow, CRect(0, 8, 24, 9)));
    EXPECT_RGB(Shadow, canvas.Pixel(2, 8));
    EXPECT_RGB(Shadow, canvas.Pixel(20, 8));
    EXPECT_EQ(19, canvas.CountOther(Back));
}

}  // namespace
