// Toolbar separators of the VS2012 look (themes 16-18): a line between a
// toolbar's groups that can be seen against the bar it is drawn on, the dark
// style's included; popup menus keep their own separator colour.
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelLookStyles.h"

using namespace flatlook;

namespace {

class VS2012Separators : public FlatLookTest {
protected:
    CQelPVisualManagerVS2012* Select(int nStyle) {
        CQelPVisualManagerVS2012::m_Style = nStyle;
        return static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    }
};

const COLORREF kSeparatorCanvasBack = RGB(1, 2, 3);

// The colours of the vertical separator line of a horizontal toolbar drawn
// into a canvas of the bar's face colour, left to right across its middle row.
COLORREF SeparatorLineColor(CQelPVisualManagerVS2012* pLook, CQelPBaseControlBar* pBar, COLORREF clrFace) {
    DibCanvas canvas(10, 20, clrFace);
    pLook->OnDrawSeparator(&canvas.cdc(), pBar, CRect(0, 0, 10, 20), TRUE);
    for (int x = 0; x < 10; x++)
        if (canvas.Pixel(x, 10) != clrFace) return canvas.Pixel(x, 10);
    return clrFace;
}

}  // namespace

// Each style's toolbar separator differs from the face its toolbar is filled
// with: the dark style (face RGB(45,45,48)) separates in the shadow colour
// RGB(120,120,120), the light and blue styles in theirs.
TEST_F(VS2012Separators, AToolbarSeparatorStandsOutFromTheBarInEveryStyle) {
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8);
    struct Case {
        int nStyle;
        COLORREF clrFace;
        COLORREF clrLine;
    } cases[] = {
        {QelVS2012Light, RGB(239, 239, 242), RGB(204, 206, 219)},
        {QelVS2012Dark, RGB(45, 45, 48), RGB(120, 120, 120)},
        {QelVS2012Blue, RGB(214, 219, 233), RGB(190, 195, 203)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nStyle);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012* pLook = Select(c.nStyle);
        ASSERT_NE(nullptr, pLook);
        EXPECT_RGB(c.clrFace, g_QelGlobalData.clrThemeFace);
        CQelPToolBar toolbar;
        EXPECT_RGB(c.clrLine, SeparatorLineColor(pLook, &toolbar, c.clrFace));
    }
}

// A popup menu of the dark style keeps its separator colour (the face), as
// its items are drawn on the menu's own lighter background.
TEST_F(VS2012Separators, ADarkMenuKeepsItsSeparatorColour) {
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8);
    CQelPVisualManagerVS2012* pLook = Select(QelVS2012Dark);
    CQelPPopupMenuBar menuBar;
    DibCanvas canvas(40, 8, kSeparatorCanvasBack);
    pLook->OnDrawSeparator(&canvas.cdc(), &menuBar, CRect(0, 0, 40, 8), FALSE);
    EXPECT_GT(canvas.Count(RGB(45, 45, 48), CRect(0, 4, 40, 5)), 0);
    EXPECT_EQ(0, canvas.Count(RGB(120, 120, 120)));
}
