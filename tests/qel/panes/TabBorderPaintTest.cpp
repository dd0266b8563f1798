// The tab window's border as painted: the classic two-step 3-D border with
// its face bands and inner frame when the look does not draw the border,
// the flat fill with border painting off (the look still framing in the
// face colour), and the top line that an MDI strip leaves to the look.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPVisualManagerVS2008.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

// The colours of the tab frame the current look gives the window.
struct FrameColours {
    COLORREF shadow = 0, text = 0, highlight = 0, face = 0, darkShadow = 0, light = 0;
    explicit FrameColours(CQelPTabWnd& tab) {
        CBrush* pFace = NULL;
        CBrush* pDark = NULL;
        CQelPVisualManager::GetInstance()->GetTabFrameColors(&tab, shadow, text, highlight, face, darkShadow, light,
                                                             pFace, pDark);
    }
};

// A look that frames the border rectangle it is given in one colour.
const COLORREF kLookBorder = RGB(0, 200, 30);
class FramingLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(FramingLook)
public:
    void OnDrawTabBorder(CDC* pDC, CQelPBaseTabWnd*, CRect rectBorder, COLORREF, CPen*) override {
        pDC->Draw3dRect(rectBorder, kLookBorder, kLookBorder);
    }
};
IMPLEMENT_DYNCREATE(FramingLook, CQelPVisualManager)

void PaintInto(CQelPTabWnd& tab, DibCanvas& canvas) {
    tab.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
}

}  // namespace

// Border 4 with the classic border: highlight / dark shadow outside, light /
// shadow inside, the face bands, and an inner frame in dark shadow /
// highlight 4 pixels in; all of it above the strip (location bottom).
TEST(TabBorderPaint, TheClassicBorderIsTwoFramesFaceBandsAndAnInnerFrame) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager));
    TabFixture f;
    ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D));
    f.AddTabs(2);
    f.tab.m_bVisualManagerBorder = FALSE;
    f.tab.SetTabBorderSize(4);
    const FrameColours c(f.tab);
    DibCanvas canvas(400, 200, RGB(1, 2, 3));
    PaintInto(f.tab, canvas);
    const int y = 40;  // a row beside the window area
    ASSERT_LT(y, f.tab.GetTabsArea().top);
    EXPECT_EQ(c.highlight, canvas.Pixel(0, 0)) << "outer top left";
    EXPECT_EQ(c.highlight, canvas.Pixel(0, y)) << "outer left";
    EXPECT_EQ(c.darkShadow, canvas.Pixel(399, y)) << "outer right";
    EXPECT_EQ(c.light, canvas.Pixel(1, y)) << "inner left";
    EXPECT_EQ(c.shadow, canvas.Pixel(398, y)) << "inner right";
    EXPECT_EQ(c.face, canvas.Pixel(2, y)) << "face band";
    EXPECT_EQ(c.face, canvas.Pixel(3, y)) << "face band";
    // The inner frame 4 pixels in: dark shadow on the left and top,
    // highlight on the right, just outside the window area.
    CRect rectWnd;
    f.tab.GetWndArea(rectWnd);
    ASSERT_GT(rectWnd.left, 4);
    ASSERT_GT(rectWnd.top, 4);
    ASSERT_LE(rectWnd.right, 395);
    EXPECT_EQ(c.darkShadow, canvas.Pixel(4, y)) << "inner frame left";
    EXPECT_EQ(c.darkShadow, canvas.Pixel(200, 4)) << "inner frame top";
    EXPECT_EQ(c.highlight, canvas.Pixel(395, y)) << "inner frame right";
    // The bottom of the border runs along the strip's top edge.
    const int yStripTop = f.tab.GetTabsArea().top;
    EXPECT_EQ(c.darkShadow, canvas.Pixel(200, yStripTop - 1)) << "outer bottom";
}

// Border painting off: the client area is filled flat with the face colour,
// and a look that draws the border is still asked to, in the face colour.
TEST(TabBorderPaint, WithBorderPaintingOffTheFrameIsFaceColoured) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager));
    struct Case {
        BOOL drawFrame;
        bool faceEdge;
    } cases[] = {{TRUE, false}, {FALSE, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.drawFrame);
        TabFixture f;
        ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D));
        f.AddTabs(2);
        f.tab.SetTabBorderSize(4);
        f.tab.SetDrawFrame(k.drawFrame);
        const FrameColours c(f.tab);
        ASSERT_NE(c.face, c.shadow);
        DibCanvas canvas(400, 200, RGB(1, 2, 3));
        PaintInto(f.tab, canvas);
        const int y = 40;
        EXPECT_EQ(k.faceEdge, canvas.Pixel(0, y) == c.face) << "left edge";
        EXPECT_EQ(k.faceEdge, canvas.Pixel(399, y) == c.face) << "right edge";
        // The bands inside the frame are face either way.
        EXPECT_EQ(c.face, canvas.Pixel(2, y));
    }
}

// A strip on top with the top-line option draws its line, except for MDI
// tabs under a look that leaves the MDI tabs without one.
TEST(TabBorderPaint, MDITabsDrawTheTopLineOnlyWhereTheLookAsksForIt) {
    struct Case {
        const char* name;
        CRuntimeClass* look;
        BOOL mdiTabs;
        bool line;
    } cases[] = {
        {"plain tabs, look without an MDI top line", RUNTIME_CLASS(CQelPVisualManagerVS2008), FALSE, true},
        {"MDI tabs, look without an MDI top line", RUNTIME_CLASS(CQelPVisualManagerVS2008), TRUE, false},
        {"MDI tabs, look with an MDI top line", RUNTIME_CLASS(CQelPVisualManager), TRUE, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RecordingLookScope look(k.look);
        TabFixture f;
        ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP));
        f.AddTabs(2);
        f.tab.m_bTopEdge = TRUE;
        f.tab.m_bIsMDITabs = k.mdiTabs;
        const FrameColours c(f.tab);
        DibCanvas canvas(400, 200, RGB(1, 2, 3));
        PaintInto(f.tab, canvas);
        const CRect area = f.tab.GetTabsArea();
        const int yStrip = area.top + area.Height() / 2;
        const int nOnLine = (canvas.Pixel(0, yStrip) == c.shadow) + (canvas.Pixel(399, yStrip) == c.shadow) +
                            (canvas.Pixel(200, 0) == c.shadow);
        EXPECT_EQ(k.line ? 3 : 0, nOnLine);
    }
}

// A flat strip whose border the look draws: the face bands and the text-pen
// line along the strip's edge come first, the look's border over them. At
// the bottom the border reaches one pixel into the strip, onto that line; at
// the top it stops one pixel short of it.
TEST(TabBorderPaint, TheLooksBorderLiesOverTheFlatStripsEdgeLine) {
    RecordingLookScope look(RUNTIME_CLASS(FramingLook));
    struct Case {
        int location;
        bool borderOverLine;
    } cases[] = {{CQelPBaseTabWnd::LOCATION_BOTTOM, true}, {CQelPBaseTabWnd::LOCATION_TOP, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location == CQelPBaseTabWnd::LOCATION_BOTTOM ? "bottom" : "top");
        TabFixture f;
        ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_FLAT, c.location));
        f.AddTabs(1);
        f.tab.m_bVisualManagerBorder = TRUE;
        f.tab.SetTabBorderSize(3);
        f.tab.SetDrawFrame(TRUE);
        const FrameColours colours(f.tab);
        ASSERT_NE(kLookBorder, colours.text);
        DibCanvas canvas(400, 200, RGB(1, 2, 3));
        PaintInto(f.tab, canvas);
        const CRect rectArea = f.tab.GetTabsArea();
        const int y0 = c.location == CQelPBaseTabWnd::LOCATION_BOTTOM ? rectArea.top : rectArea.bottom;
        const int x = 400 - 3 - 10;  // right of every tab, inside the line
        ASSERT_GT(x, f.TabRect(0).right);
        EXPECT_EQ(c.borderOverLine ? kLookBorder : colours.text, canvas.Pixel(x, y0));
    }
}
