// Base look: the classic button (slot 216) for an owner that asks for drawing
// through the draw manager (a library window or button standing on glass):
// one box inside the rectangle, filled with the shadow colour while pressed
// and the face colour otherwise, outlined in the button text colour. Any
// other owner keeps the 3-D button with its frame past the rectangle.
#include "BaseLookFixture.h"
#include "CQelPButton.h"
#include "CQelPWnd.h"

using namespace baselook;

namespace classicbuttonowner {

// A library window whose on-glass flag a test sets directly.
class GlassWnd : public CQelPWnd {
public:
    explicit GlassWnd(BOOL bOnGlass) { m_bOnGlass = bOnGlass; }
};

class BaseLookClassicButtonOwner : public BaseLookTest {};

TEST_F(BaseLookClassicButtonOwner, AnOwnerOnGlassGetsOneOutlinedBox) {
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPButton buttonOnGlass;
    buttonOnGlass.m_bOnGlass = TRUE;
    GlassWnd wndOnGlass(TRUE);
    struct Case {
        const char* name;
        CWnd* pOwner;
        int nState;
        COLORREF clrFill;
    };
    const Case cases[] = {
        {"button on glass, pressed", &buttonOnGlass, 1, gd.clrBtnShadow},
        {"button on glass, idle", &buttonOnGlass, 0, gd.clrBtnFace},
        {"button on glass, hot", &buttonOnGlass, 2, gd.clrBtnFace},
        {"window on glass, pressed", &wndOnGlass, 1, gd.clrBtnShadow},
        {"window on glass, idle", &wndOnGlass, 0, gd.clrBtnFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(50, 40, Back);
        EXPECT_TRUE(
            m_pLook->OnDrawClassicButton(CDC::FromHandle(canvas.dc()), CRect(10, 10, 40, 30), c.pOwner, c.nState, 0));
        // The outline on the rectangle's own edges: (10, 10) to (39, 29).
        EXPECT_EQ(gd.clrBtnText, canvas.Pixel(10, 20));
        EXPECT_EQ(gd.clrBtnText, canvas.Pixel(25, 10));
        EXPECT_EQ(gd.clrBtnText, canvas.Pixel(39, 20));
        EXPECT_EQ(gd.clrBtnText, canvas.Pixel(25, 29));
        // The fill just inside it and in the middle, no 3-D edge.
        EXPECT_EQ(c.clrFill, canvas.Pixel(11, 20));
        EXPECT_EQ(c.clrFill, canvas.Pixel(38, 28));
        EXPECT_EQ(c.clrFill, canvas.Pixel(25, 20));
        // Nothing outside the rectangle (the 3-D button frames one pixel past it).
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 0, 50, 10)));
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 30, 50, 40)));
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(40, 0, 50, 40)));
    }
}

TEST_F(BaseLookClassicButtonOwner, OtherOwnersKeepTheThreeDButton) {
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPButton buttonPlain;
    GlassWnd wndPlain(FALSE);
    CWnd wndOther;
    struct Case {
        const char* name;
        CWnd* pOwner;
    };
    const Case cases[] = {
        {"no owner", NULL},
        {"button off glass", &buttonPlain},
        {"library window off glass", &wndPlain},
        {"a window of the class library", &wndOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(50, 40, Back);
        EXPECT_TRUE(m_pLook->OnDrawClassicButton(CDC::FromHandle(canvas.dc()), CRect(10, 10, 40, 30), c.pOwner, 1, 0));
        EXPECT_EQ(gd.clrBtnDkShadow, canvas.Pixel(25, 9)) << "the dark frame one pixel above";
        EXPECT_EQ(gd.clrBtnDkShadow, canvas.Pixel(40, 20)) << "and one pixel right";
        EXPECT_EQ(gd.clrBtnFace, canvas.Pixel(25, 20));
    }
}

}  // namespace classicbuttonowner
