// The colour indicator (lamp geometry, flash colours, opacity, accessible
// value) and the image gauge (placement of the image in its rectangle).
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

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
