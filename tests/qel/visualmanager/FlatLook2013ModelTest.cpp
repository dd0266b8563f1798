// The 2013 look's own colour model beyond its palettes: its accent table,
// the options its constructor sets, and the dark-gray style's status bar and
// active-frame glow.
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

class FlatLook2013Model : public FlatLookTest {
protected:
    static CQelPVisualManager2013* Install2013(int nStyle) {
        CQelPVisualManager2013::m_Style2013 = nStyle;
        return static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
    }
};

}  // namespace

// Every index of the table gives its accent after the colour update; an index
// outside 0-9 leaves the accent as it was.
TEST_F(FlatLook2013Model, AccentTable) {
    const COLORREF table[10] = {RGB(43, 87, 154), RGB(164, 55, 58), RGB(33, 115, 70), RGB(137, 164, 48),
                                RGB(216, 0, 115), RGB(210, 71, 38), RGB(172, 0, 112), RGB(128, 57, 123),
                                RGB(229, 20, 0),  RGB(7, 117, 104)};
    for (int i = 0; i < 10; i++) {
        Reset();
        CQelPVisualManagerVS2012::m_AccentIndex = i;
        CQelPVisualManager2013* pLook = Install2013(0);
        ASSERT_TRUE(pLook != NULL);
        EXPECT_RGB(table[i], CQelPVisualManagerVS2012::m_clrAccent) << "index " << i;
        EXPECT_RGB(table[i], CQelPVisualManager2013::AccentColor2013(i)) << "index " << i;
        EXPECT_RGB(table[i], pLook->m_clrPaletteBorderHot) << "index " << i;
        // Only the default accent takes the fixed accent text colour.
        if (i == 0) EXPECT_RGB(RGB(13, 100, 200), pLook->m_clrAccentText);
        if (i != 0) EXPECT_NE(Rgb(RGB(13, 100, 200)), Rgb(pLook->m_clrAccentText)) << "index " << i;
    }
    // -1 keeps the accent through both looks; 10 keeps what the VS2012
    // constructor took from its own table for it, the blue default.
    const struct {
        int nIndex;
        COLORREF clrAccent;
    } outside[] = {{-1, RGB(10, 100, 50)}, {10, RGB(0, 122, 204)}};
    for (const auto& c : outside) {
        Reset();
        CQelPVisualManagerVS2012::m_AccentIndex = c.nIndex;
        CQelPVisualManagerVS2012::m_clrAccent = RGB(10, 100, 50);
        ASSERT_TRUE(Install2013(0) != NULL);
        EXPECT_RGB(c.clrAccent, CQelPVisualManagerVS2012::m_clrAccent) << "index " << c.nIndex;
        EXPECT_EQ(QelNoColor, CQelPVisualManager2013::AccentColor2013(c.nIndex));
    }
}

// The constructor: no raised gripper dots, no flat ribbon borders, the accent
// taken from the table, and the VS2012 style back to light.
TEST_F(FlatLook2013Model, ConstructorOptions) {
    CQelPVisualManagerVS2012::m_Style = 2;
    CQelPVisualManager2013 look;
    EXPECT_FALSE(look.m_bGripperDots3D);
    EXPECT_FALSE(look.m_bFlatRibbonBorders);
    EXPECT_FALSE(look.m_bKeepAccent);
    EXPECT_EQ(0, CQelPVisualManagerVS2012::m_Style);
}

// The dark-gray style without a status colour of its own: a RGB(51,51,51)
// status bar and the theme shadow around active frames; with a status colour
// (or in another style) the status bar takes it and the glow stays the accent.
TEST_F(FlatLook2013Model, DarkGrayStatusBarAndFrameGlow) {
    CQelPVisualManager2013* pLook = Install2013(2);
    ASSERT_TRUE(pLook != NULL);
    EXPECT_RGB(RGB(51, 51, 51), BrushColor(pLook->m_brStatusBar));
    EXPECT_RGB(RGB(197, 197, 197), pLook->m_clrFrameShadowActive);

    CQelPVisualManagerVS2012::m_clrStatusBar = RGB(10, 20, 30);
    pLook->OnUpdateSystemColors();
    EXPECT_RGB(RGB(10, 20, 30), BrushColor(pLook->m_brStatusBar));
    EXPECT_RGB(RGB(43, 87, 154), pLook->m_clrFrameShadowActive);

    CQelPVisualManagerVS2012::m_clrStatusBar = QelNoColor;
    CQelPVisualManager2013::SetStyle(1);
    EXPECT_RGB(RGB(43, 87, 154), BrushColor(pLook->m_brStatusBar));
    EXPECT_RGB(RGB(43, 87, 154), pLook->m_clrFrameShadowActive);
}
