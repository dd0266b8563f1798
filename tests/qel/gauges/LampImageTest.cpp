// The colour indicator (lamp geometry, flash colours, opacity, accessible
// value) and the image gauge (placement of the image in its rectangle).
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>
#include <string>
#include <vector>

#include "CQelPColorIndicatorImpl.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPImageGaugeImpl.h"
#include "DibCanvas.h"
#include "RecordingGraphicsManager.h"

TEST(ColorIndicator, LampIsSquareUnlessStretched) {
    CQelPColorIndicatorImpl g;
    g.SetRect(CQelPRect(0, 0, 40, 20));
    RecordingGraphicsManager gm;
    g.OnDraw(&gm, g.GetRect(), 1);
    const RecordingGraphicsManager::Call* e = gm.Find("DrawEllipse");
    ASSERT_NE(nullptr, e);
    EXPECT_EQ((std::vector<double>{20, 10, 10, 10, 1}), e->args);  // 20 x 20 at x 10
    g.SetStretched(TRUE);
    RecordingGraphicsManager gm2;
    g.OnDraw(&gm2, g.GetRect(), 1);
    EXPECT_EQ((std::vector<double>{20, 10, 20, 10, 1}), gm2.Find("DrawEllipse")->args);
    g.SetStyle(CQelPColorIndicatorImpl::Rectangle);
    g.SetStretched(FALSE);
    RecordingGraphicsManager gm3;
    g.OnDraw(&gm3, g.GetRect(), 1);
    EXPECT_EQ((std::vector<double>{10, 0, 30, 20}), gm3.Find("FillRectangle", 1)->args);
    RecordingGraphicsManager gm4;
    g.OnDraw(&gm4, g.GetRect(), 2);  // not its pass
    EXPECT_TRUE(gm4.calls.empty());
}

TEST(ColorIndicator, FlashColoursAndOpacity) {
    CQelPColorIndicatorImpl g;
    CQelPBrush lighter(g.GetColors().brFill);
    lighter.MakeLighter(0.3);
    EXPECT_TRUE(lighter.IsEqual(g.GetFlashColors().brFill));
    CQelPColorIndicatorColors red;
    red.brFill = CQelPBrush(CQelPColor(RGB(200, 0, 0)));
    g.SetColors(red);
    CQelPBrush redLighter(red.brFill);
    redLighter.MakeLighter(0.3);
    EXPECT_TRUE(redLighter.IsEqual(g.GetFlashColors().brFill));
    g.SetOpacity(0.5, TRUE);
    EXPECT_EQ(0.5, g.GetColors().brFill.GetOpacity());
    EXPECT_EQ(0.5, g.GetFlashColors().brOutline.GetOpacity());
}

TEST(ColorIndicator, AccessibleValueAndRole) {
    CQelPColorIndicatorImpl g;
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR value = NULL;
    ASSERT_EQ(S_OK, g.get_accValue(self, &value));
    EXPECT_EQ(CQelPColor(RGB(50, 205, 50)).ToString(), CString(value));
    EXPECT_EQ(CString(L"r:32, g:cd, b:32"), CString(value));
    ::SysFreeString(value);
    VARIANT role;
    ASSERT_EQ(S_OK, g.get_accRole(self, &role));
    EXPECT_EQ(ROLE_SYSTEM_INDICATOR, role.lVal);
}

TEST(ColorIndicator, RectangleLampOnGdi) {
    CQelPColorIndicatorImpl g;
    CQelPColorIndicatorColors c;
    c.brFill = CQelPBrush(CQelPColor(RGB(0, 0, 200)));
    g.SetColors(c);
    g.SetStyle(CQelPColorIndicatorImpl::Rectangle);
    g.SetRect(CQelPRect(0, 0, 40, 20));
    DibCanvas canvas(40, 20);
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    g.OnDraw(&gm, g.GetRect(), 1);
    gm.EndDraw();
    EXPECT_EQ(RGB(0, 0, 200), canvas.Pixel(20, 10));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(3, 10));  // outside the square lamp
}

TEST(ImageGauge, PlacementTable) {
    struct Case {
        CQelPSize image;
        int horz, vert;
        BOOL lock;
        CQelPRect dest, src;
    } cases[] = {
        {CQelPSize(100, 50), 3, 1, TRUE, CQelPRect(0, 50, 200, 150), CQelPRect(0, 0, 100, 50)},
        {CQelPSize(100, 50), 0, 0, TRUE, CQelPRect(0, 0, 100, 50), CQelPRect(0, 0, 100, 50)},
        {CQelPSize(100, 50), 1, 2, TRUE, CQelPRect(50, 150, 150, 200), CQelPRect(0, 0, 100, 50)},
        {CQelPSize(300, 50), 2, 0, TRUE, CQelPRect(0, 0, 200, 50), CQelPRect(100, 0, 300, 50)},  // left part cut
        {CQelPSize(100, 50), 3, 3, TRUE, CQelPRect(0, 0, 200, 200), CQelPRect(0, 0, 100, 50)},
    };
    CQelPImageGaugeImpl g;
    for (const Case& c : cases) {
        g.SetImageAlign(c.horz, c.vert, c.lock);
        CQelPRect d, s;
        ASSERT_TRUE(g.GetImagePlacement(c.image, CQelPRect(0, 0, 200, 200), d, s));
        EXPECT_EQ(c.dest, d) << c.horz << "," << c.vert;
        EXPECT_EQ(c.src, s) << c.horz << "," << c.vert;
    }
    CQelPRect d, s;
    EXPECT_FALSE(g.GetImagePlacement(CQelPSize(0, 10), CQelPRect(0, 0, 200, 200), d, s));
}

namespace {

// A lamp and an image gauge whose flash phase a test sets.
class FlashingLamp : public CQelPColorIndicatorImpl {
public:
    void SetFlashPhaseForTest(BOOL b) { flashPhase = b; }
};

class FlashingImage : public CQelPImageGaugeImpl {
public:
    FlashingImage() : CQelPImageGaugeImpl(101) {}
    void SetFlashPhaseForTest(BOOL b) { flashPhase = b; }
};

}  // namespace

// A new lamp is a radial gradient (origin up and left) from lime green to
// white, its outline the green made darker by 0.1.
TEST(ColorIndicator, DefaultColours) {
    CQelPColorIndicatorImpl g;
    const CQelPColorIndicatorColors& c = g.GetColors();
    EXPECT_EQ(12, c.brFill.GetGradientType());
    EXPECT_EQ(RGB(50, 205, 50), (COLORREF)c.brFill.GetColor());
    EXPECT_EQ(RGB(255, 255, 255), (COLORREF)c.brFill.GetGradientColor());
    EXPECT_EQ(1.0, c.brFill.GetOpacity());
    CQelPColor darker(RGB(50, 205, 50));
    darker.MakeDarker(0.1);
    ASSERT_NE(RGB(50, 205, 50), (COLORREF)darker);
    EXPECT_EQ((COLORREF)darker, (COLORREF)c.brOutline.GetColor());
}

// While its flash phase is on the lamp fills and outlines with its colours
// lightened by 0.3; off again, with its own.
TEST(ColorIndicator, TheFlashPhaseDrawsTheLighterColours) {
    FlashingLamp g;
    g.SetRect(CQelPRect(0, 0, 20, 20));
    g.SetStyle(CQelPColorIndicatorImpl::Rectangle);
    CQelPColor lighterFill(RGB(50, 205, 50)), lighterLine((COLORREF)g.GetColors().brOutline.GetColor());
    lighterFill.MakeLighter(0.3);
    lighterLine.MakeLighter(0.3);
    g.SetFlashPhaseForTest(TRUE);
    RecordingGraphicsManager on;
    g.OnDraw(&on, g.GetRect(), 1);
    EXPECT_EQ((COLORREF)lighterFill, on.Find("FillRectangle", 1)->colors[0]);
    EXPECT_EQ((COLORREF)lighterLine, on.Find("DrawRectangle", 0)->colors[0]);
    g.SetFlashPhaseForTest(FALSE);
    RecordingGraphicsManager off;
    g.OnDraw(&off, g.GetRect(), 1);
    EXPECT_EQ(RGB(50, 205, 50), off.Find("FillRectangle", 1)->colors[0]);
}

// In its flash phase an image gauge shows its background and outline only.
TEST(ImageGauge, TheFlashPhaseHidesTheImage) {
    FlashingImage g;
    g.SetRect(CQelPRect(0, 0, 50, 50));
    RecordingGraphicsManager steady;
    g.OnDraw(&steady, g.GetRect(), 2);
    EXPECT_EQ(1, steady.Count("DrawImage"));
    g.SetFlashPhaseForTest(TRUE);
    RecordingGraphicsManager flashing;
    g.OnDraw(&flashing, g.GetRect(), 2);
    EXPECT_EQ((std::vector<std::string>{"FillRectangle", "DrawRectangle"}), flashing.Names());
}

// Scaled by 2, an image is placed at twice its size while its source
// rectangle stays in image pixels: a 300 x 50 image right-aligned in a 200
// wide element shows its last 100 pixels.
TEST(ImageGauge, AScaledImageKeepsItsSourceInImagePixels) {
    CQelPImageGaugeImpl g;
    g.SetScaleRatio(CQelPSize(2.0, 2.0));
    struct Case {
        CQelPSize image;
        int horz;
        CQelPRect dest, src;
    } cases[] = {
        {CQelPSize(100, 50), 0, CQelPRect(0, 0, 200, 100), CQelPRect(0, 0, 100, 50)},
        {CQelPSize(300, 50), 2, CQelPRect(0, 0, 200, 100), CQelPRect(200, 0, 300, 50)},
    };
    for (const Case& c : cases) {
        g.SetImageAlign(c.horz, 0, TRUE);
        CQelPRect d, s;
        ASSERT_TRUE(g.GetImagePlacement(c.image, CQelPRect(0, 0, 200, 200), d, s));
        EXPECT_EQ(c.dest, d) << c.horz;
        EXPECT_EQ(c.src, s) << c.horz;
    }
}

// The image is drawn at the top-left of its place, at that place's size, with
// its source rectangle and the element's opacity.
TEST(ImageGauge, DrawsItsSourceIntoItsPlace) {
    struct Case {
        CQelPSize image, element;
        int horz, vert;
        std::vector<double> args;  // point, size, opacity, source
    } cases[] = {
        {CQelPSize(100, 50), CQelPSize(200, 200), 3, 1, {0, 50, 200, 100, 0.5, 0, 0, 100, 50}},
        {CQelPSize(300, 50), CQelPSize(200, 200), 2, 0, {0, 0, 200, 50, 0.5, 100, 0, 300, 50}},
        {CQelPSize(100, 50), CQelPSize(200, 200), 0, 2, {0, 150, 100, 50, 0.5, 0, 0, 100, 50}},
    };
    for (const Case& c : cases) {
        FlashingImage g;
        g.SetRect(CQelPRect(0, 0, c.element.width, c.element.height));
        g.SetImageAlign(c.horz, c.vert, TRUE);
        g.SetOpacity(0.5);
        RecordingGraphicsManager gm;
        gm.imageSize = c.image;
        g.OnDraw(&gm, g.GetRect(), 2);
        const RecordingGraphicsManager::Call* p = gm.Find("DrawImage");
        ASSERT_NE(nullptr, p) << c.horz << " " << c.vert;
        EXPECT_EQ(c.args, p->args) << c.horz << " " << c.vert;
    }
}
