// The visual scroll bar as it is drawn and dragged: the five drawing styles
// rendered by the GDI manager into a 32-bit DIB (flat, rounded, gradient, and
// style 4 through the current look, or as style 0 where the look draws no
// scroll bars), the colour themes derived from a base colour, the theme copy,
// and a drag of the thumb reported to the owner.
#include <windows.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPBaseVisualObject.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualScrollBar.h"
#include "DibCanvas.h"
#include "RecordingVisualManager.h"

namespace {

const COLORREF kFill = RGB(245, 245, 245);     // the default theme's track
const COLORREF kNormal = RGB(220, 220, 220);   // buttons and thumb
const COLORREF kPressed = RGB(192, 192, 192);  // a pressed button, a dragged thumb

// A vertical bar of 17 x 200 with total 400: buttons 16 high, a track of 167
// from y 16.5, a thumb of about 69.7 at the track's top.
void LayOutVertical(CQelPVisualScrollBar& bar, int nStyle) {
    bar.SetHorizontal(FALSE);
    bar.SetTotal(400);
    bar.SetRect(CQelPRect(0, 0, 17, 200));
    bar.SetStyle(nStyle);
}

// Draws the bar with the GDI manager onto a white canvas of the bar's size.
struct DrawnBar {
    explicit DrawnBar(CQelPVisualScrollBar& bar) : canvas(17, 200) {
        CQelPGraphicsManagerGDI gm(&canvas.cdc(), FALSE);
        bar.Draw(&gm);
        gm.EndDraw();
        ::GdiFlush();
    }
    COLORREF At(int x, int y) const { return canvas.Pixel(x, y); }
    DibCanvas canvas;
};

// A look that draws visual scroll bars: each part in a colour of its own, its
// calls logged in order.
struct ScrollBarCall {
    char part;  // 'B' background, '1' / '2' buttons, 'T' thumb
    CRect rect;
    BOOL bHorz, bPressed;
};
std::vector<ScrollBarCall>& Calls() {
    static std::vector<ScrollBarCall> calls;
    return calls;
}

class ScrollBarLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(ScrollBarLook)
public:
    BOOL IsOwnerDrawScrollBar() override { return TRUE; }
    void OnScrollBarFillBackground(CDC* pDC, CQelPScrollBar*, CRect rect, BOOL bHorz, BOOL, BOOL bPressed, BOOL,
                                   BOOL) override {
        Calls().push_back({'B', rect, bHorz, bPressed});
        pDC->FillSolidRect(rect, RGB(0, 128, 0));
    }
    void OnScrollBarDrawButton(CDC* pDC, CQelPScrollBar*, CRect rect, BOOL bHorz, BOOL, BOOL bPressed, BOOL bFirst,
                               BOOL) override {
        Calls().push_back({bFirst ? '1' : '2', rect, bHorz, bPressed});
        pDC->FillSolidRect(rect, bPressed ? RGB(255, 0, 0) : RGB(128, 0, 0));
    }
    void OnScrollBarDrawThumb(CDC* pDC, CQelPScrollBar*, CRect rect, BOOL bHorz, BOOL, BOOL bPressed, BOOL) override {
        Calls().push_back({'T', rect, bHorz, bPressed});
        pDC->FillSolidRect(rect, bPressed ? RGB(0, 0, 255) : RGB(0, 0, 128));
    }
};
IMPLEMENT_DYNCREATE(ScrollBarLook, CQelPVisualManager)

// An owner that adds up the deltas it is told.
class ScrollOwner : public CQelPBaseVisualObject {
public:
    void OnDraw(CQelPGraphicsManager*, const CQelPRect&, DWORD) override {}
    void OnScroll(CQelPVisualScrollBar*, double dblDelta) override {
        total += dblDelta;
        calls++;
    }
    void RedrawRect(const CQelPRect&) override { redraws++; }
    double total = 0.0;
    int calls = 0;
    int redraws = 0;
};

CQelPColor Darker(CQelPColor c, double d) {
    c.MakeDarker(d);
    return c;
}
CQelPColor Lighter(CQelPColor c, double d) {
    c.MakeLighter(d);
    return c;
}

}  // namespace

TEST(VisualScrollBarDrawing, FlatStyleFillsTrackThumbAndButtonsInTheThemeColours) {
    CQelPVisualScrollBar bar;
    LayOutVertical(bar, 0);
    DrawnBar d(bar);
    EXPECT_EQ(kFill, d.At(8, 150));    // track below the thumb
    EXPECT_EQ(kNormal, d.At(8, 50));   // thumb
    EXPECT_EQ(kNormal, d.At(1, 50));   // the thumb spans the track's width
    EXPECT_EQ(kNormal, d.At(2, 3));    // first button, beside its arrow
    EXPECT_EQ(kNormal, d.At(2, 196));  // second button
    // The first button's arrow, in the outline colour, passes (8, 6).
    EXPECT_TRUE(NearColor(RGB(128, 128, 128), d.At(8, 6), 40)) << std::hex << d.At(8, 6);
}

TEST(VisualScrollBarDrawing, PressedButtonAndDraggedThumbTakeThePressedBrush) {
    CQelPVisualScrollBar bar;
    LayOutVertical(bar, 0);
    ASSERT_TRUE(bar.OnMouseDown(CQelPPoint(8, 190)));  // second button
    ASSERT_TRUE(bar.IsSecondButtonPressed());
    {
        DrawnBar d(bar);
        EXPECT_EQ(kPressed, d.At(2, 196));
        EXPECT_EQ(kNormal, d.At(2, 3));
        // A pressed button's arrow is drawn in the fill colour.
        EXPECT_TRUE(NearColor(kFill, d.At(8, 194), 20)) << std::hex << d.At(8, 194);
    }
    bar.OnCancelMode();
    const CQelPRect thumb = bar.GetThumbRect();
    ASSERT_TRUE(bar.OnMouseDown(CQelPPoint(8, (thumb.top + thumb.bottom) / 2)));
    ASSERT_TRUE(bar.IsThumbTracking());
    DrawnBar d(bar);
    EXPECT_EQ(kPressed, d.At(8, (int)((thumb.top + thumb.bottom) / 2)));
    EXPECT_EQ(kNormal, d.At(2, 196));
}

// Rounded styles inset the thumb by a third of the bar's width over two, so
// the track shows beside it; gradient styles shade the track across the bar.
TEST(VisualScrollBarDrawing, RoundedAndGradientStylesByTheirBits) {
    struct Case {
        int style;
        bool rounded, gradient;
    };
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (const Case& c : cases) {
        CQelPVisualScrollBar bar;
        LayOutVertical(bar, c.style);
        DrawnBar d(bar);
        // Beside the thumb's middle, one pixel in from the bar's edge.
        const COLORREF beside = d.At(2, 50);
        const COLORREF trackLeft = d.At(2, 150), trackRight = d.At(14, 150);
        if (c.rounded)
            EXPECT_EQ(trackLeft, beside) << c.style;
        else
            EXPECT_NE(trackLeft, beside) << c.style;
        if (c.gradient) {
            EXPECT_NE(trackLeft, trackRight) << c.style;
            EXPECT_NE(kFill, d.At(8, 150)) << c.style;
        } else {
            EXPECT_EQ(kFill, trackLeft) << c.style;
            EXPECT_EQ(kFill, trackRight) << c.style;
        }
    }
}

// The gradient brushes are derived from the theme on the first gradient paint:
// a vertical bar's fill runs left to right from the fill colour to it darkened
// by 0.1 (a light fill), the buttons' band from normal darkened by 0.1.
TEST(VisualScrollBarDrawing, GradientBrushesAreDerivedFromTheTheme) {
    CQelPVisualScrollBar bar;
    LayOutVertical(bar, 2);
    DrawnBar d(bar);
    const CQelPVisualScrollBarColorTheme& t = bar.GetColorTheme();
    EXPECT_EQ(CQelPBrush::GradientLeftRight, t.m_brGradientFill.GetGradientType());
    EXPECT_EQ((COLORREF)CQelPColor(kFill), (COLORREF)t.m_brGradientFill.GetColor());
    EXPECT_EQ((COLORREF)Darker(CQelPColor(kFill), 0.1), (COLORREF)t.m_brGradientFill.GetGradientColor());
    EXPECT_EQ(CQelPBrush::GradientBandLeftRight, t.m_brGradientNormal.GetGradientType());
    EXPECT_EQ((COLORREF)Darker(CQelPColor(kNormal), 0.1), (COLORREF)t.m_brGradientNormal.GetColor());

    CQelPVisualScrollBar horz;
    horz.SetTotal(400);
    horz.SetRect(CQelPRect(0, 0, 200, 17));
    horz.SetStyle(3);
    CQelPGraphicsManagerGDI gm(&d.canvas.cdc(), FALSE);
    horz.Draw(&gm);
    gm.EndDraw();
    EXPECT_EQ(CQelPBrush::GradientTopBottom, horz.GetColorTheme().m_brGradientFill.GetGradientType());
    EXPECT_EQ((COLORREF)Darker(CQelPColor(kFill), 0.1), (COLORREF)horz.GetColorTheme().m_brGradientFill.GetColor());
    EXPECT_EQ(CQelPBrush::GradientBandTopBottom, horz.GetColorTheme().m_brGradientNormal.GetGradientType());
}

TEST(VisualScrollBarDrawing, StyleFourIsDrawnByALookThatDrawsScrollBars) {
    RecordingLookScope look(RUNTIME_CLASS(ScrollBarLook));
    Calls().clear();
    CQelPVisualScrollBar bar;
    LayOutVertical(bar, 4);
    DrawnBar d(bar);
    ASSERT_EQ(4u, Calls().size());
    EXPECT_EQ('B', Calls()[0].part);
    EXPECT_EQ(CRect(0, 0, 16, 199), Calls()[0].rect);  // integers relative to the bar's corner
    EXPECT_EQ('1', Calls()[1].part);
    EXPECT_EQ(CRect(0, 0, 16, 16), Calls()[1].rect);
    EXPECT_EQ('2', Calls()[2].part);
    EXPECT_EQ('T', Calls()[3].part);
    for (const ScrollBarCall& call : Calls()) EXPECT_FALSE(call.bHorz) << call.part;
    EXPECT_EQ(RGB(0, 128, 0), d.At(8, 150));
    EXPECT_EQ(RGB(0, 0, 128), d.At(8, 50));
    EXPECT_EQ(RGB(128, 0, 0), d.At(8, 8));

    // A dragged thumb is drawn pressed; the kept bitmap is drawn into again.
    ASSERT_TRUE(bar.OnMouseDown(CQelPPoint(8, 50)));
    Calls().clear();
    DrawnBar dragged(bar);
    ASSERT_EQ(4u, Calls().size());
    EXPECT_TRUE(Calls()[3].bPressed);
    EXPECT_EQ(RGB(0, 0, 255), dragged.At(8, 50));
}

TEST(VisualScrollBarDrawing, StyleFourLooksLikeStyleZeroWhereTheLookDrawsNoScrollBars) {
    RecordingLookScope look;  // answers FALSE to IsOwnerDrawScrollBar
    CQelPVisualScrollBar flat, byLook;
    LayOutVertical(flat, 0);
    LayOutVertical(byLook, 4);
    DrawnBar a(flat), b(byLook);
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 17; x += 3) ASSERT_EQ(a.At(x, y), b.At(x, y)) << x << "," << y;
}

TEST(VisualScrollBarTheme, FourColoursFollowTheBaseColour) {
    // Empty base: the fixed greys.
    CQelPVisualScrollBarColorTheme grey{CQelPColor()};
    EXPECT_EQ(kFill, (COLORREF)grey.m_brFill.GetColor());
    EXPECT_EQ(RGB(128, 128, 128), (COLORREF)grey.m_brOutline.GetColor());
    EXPECT_EQ(kNormal, (COLORREF)grey.m_brNormal.GetColor());
    EXPECT_EQ(kPressed, (COLORREF)grey.m_brPressed.GetColor());
    EXPECT_TRUE(grey.m_brGradientFill.IsEmpty());

    const CQelPColor veryLight(RGB(250, 250, 240)), dark(RGB(30, 30, 60)), middle(RGB(70, 130, 180));
    ASSERT_TRUE(veryLight.IsVeryLight());
    ASSERT_TRUE(dark.IsDark());
    ASSERT_FALSE(middle.IsVeryLight() || middle.IsDark());

    CQelPVisualScrollBarColorTheme light(veryLight);
    EXPECT_EQ((COLORREF)veryLight, (COLORREF)light.m_brFill.GetColor());
    EXPECT_EQ((COLORREF)Darker(veryLight, 0.3), (COLORREF)light.m_brOutline.GetColor());
    EXPECT_EQ((COLORREF)Darker(veryLight, 0.05), (COLORREF)light.m_brNormal.GetColor());
    EXPECT_EQ((COLORREF)light.m_brOutline.GetColor(), (COLORREF)light.m_brPressed.GetColor());

    CQelPVisualScrollBarColorTheme onDark(dark);
    EXPECT_EQ((COLORREF)dark, (COLORREF)onDark.m_brFill.GetColor());
    EXPECT_EQ((COLORREF)Lighter(dark, 0.1), (COLORREF)onDark.m_brOutline.GetColor());
    EXPECT_EQ((COLORREF)Lighter(dark, 0.2), (COLORREF)onDark.m_brNormal.GetColor());
    EXPECT_EQ((COLORREF)onDark.m_brOutline.GetColor(), (COLORREF)onDark.m_brPressed.GetColor());

    CQelPVisualScrollBarColorTheme mid(middle);
    EXPECT_EQ((COLORREF)Lighter(middle, 0.4), (COLORREF)mid.m_brFill.GetColor());
    EXPECT_EQ((COLORREF)Darker(middle, 0.2), (COLORREF)mid.m_brOutline.GetColor());
    EXPECT_EQ((COLORREF)Lighter(middle, 0.03), (COLORREF)mid.m_brNormal.GetColor());
    EXPECT_EQ((COLORREF)Darker(middle, 0.1), (COLORREF)mid.m_brPressed.GetColor());
}

TEST(VisualScrollBarTheme, CopyDerivesAMissingPressedBrushAndDropsTheGradients) {
    CQelPVisualScrollBar bar;
    LayOutVertical(bar, 2);
    DrawnBar d(bar);  // derives the gradient brushes
    ASSERT_FALSE(bar.GetColorTheme().m_brGradientFill.IsEmpty());

    CQelPVisualScrollBarColorTheme source{CQelPColor(RGB(70, 130, 180))};
    source.m_brPressed.Empty();
    bar.GetColorTheme().CopyFrom(source);
    const CQelPVisualScrollBarColorTheme& t = bar.GetColorTheme();
    EXPECT_EQ((COLORREF)source.m_brFill.GetColor(), (COLORREF)t.m_brFill.GetColor());
    EXPECT_EQ((COLORREF)source.m_brOutline.GetColor(), (COLORREF)t.m_brOutline.GetColor());
    const CQelPColor normal = source.m_brNormal.GetColor();
    EXPECT_EQ((COLORREF)(normal.IsDark() ? Lighter(normal, 0.1) : Darker(normal, 0.1)),
              (COLORREF)t.m_brPressed.GetColor());
    EXPECT_TRUE(t.m_brGradientFill.IsEmpty());
    EXPECT_TRUE(t.m_brGradientNormal.IsEmpty());
    EXPECT_TRUE(t.m_brGradientPressed.IsEmpty());

    // A pressed brush of its own is kept.
    CQelPVisualScrollBarColorTheme withPressed{CQelPColor(RGB(70, 130, 180))};
    withPressed.m_brPressed.SetColor(CQelPColor(RGB(1, 2, 3)));
    bar.GetColorTheme().CopyFrom(withPressed);
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)bar.GetColorTheme().m_brPressed.GetColor());
}

TEST(VisualScrollBarInput, DraggingTheThumbMovesByTheContentUnitsOfTheDistance) {
    ScrollOwner owner;
    CQelPVisualScrollBar bar;
    bar.SetOwner(&owner);
    LayOutVertical(bar, 0);
    const double k = 167.0 / 400.0;  // pixels per content unit
    // Moves without a press do nothing.
    EXPECT_FALSE(bar.OnMouseMove(CQelPPoint(8, 80)));
    owner.redraws = 0;
    ASSERT_TRUE(bar.OnMouseDown(CQelPPoint(8, 40)));
    EXPECT_TRUE(bar.IsThumbTracking());
    EXPECT_EQ(1, owner.redraws);
    EXPECT_TRUE(bar.OnMouseMove(CQelPPoint(8, 60)));
    EXPECT_NEAR(20.0 / k, bar.GetPos(), 1e-9);
    EXPECT_NEAR(16.5 + 20.0, bar.GetThumbRect().top, 1e-9);
    // Far past the end: limited to total - track length.
    EXPECT_TRUE(bar.OnMouseMove(CQelPPoint(8, 900)));
    EXPECT_DOUBLE_EQ(400.0 - 167.0, bar.GetPos());
    EXPECT_DOUBLE_EQ(183.5, bar.GetThumbRect().bottom);
    EXPECT_DOUBLE_EQ(400.0 - 167.0, owner.total);  // the deltas add up to the position
    EXPECT_EQ(2, owner.calls);
    // Back up past the start: limited to 0.
    EXPECT_TRUE(bar.OnMouseMove(CQelPPoint(8, -900)));
    EXPECT_DOUBLE_EQ(0.0, bar.GetPos());
    EXPECT_DOUBLE_EQ(0.0, owner.total);
    bar.OnCancelMode();
    EXPECT_FALSE(bar.IsThumbTracking());
    EXPECT_FALSE(bar.OnMouseMove(CQelPPoint(8, 80)));
}
