// Device contexts and GDI wrappers: the rectangle helpers drawn into a DIB,
// object selection handing back the previous object, and temporary wrappers.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "DibCanvas.h"

namespace {

TEST(CDC, FillSolidRectFillsExactlyTheRectangleAndKeepsTheBackground) {
    DibCanvas canvas(20, 20, RGB(255, 255, 255));
    CDC* pDC = CDC::FromHandle(canvas.dc());
    COLORREF bk = pDC->SetBkColor(RGB(1, 2, 3));
    pDC->FillSolidRect(CRect(2, 3, 8, 9), RGB(200, 10, 20));
    EXPECT_EQ(canvas.Pixel(2, 3), RGB(200, 10, 20));
    EXPECT_EQ(canvas.Pixel(7, 8), RGB(200, 10, 20));
    EXPECT_EQ(canvas.Pixel(8, 8), RGB(255, 255, 255));
    EXPECT_EQ(canvas.Pixel(7, 9), RGB(255, 255, 255));
    EXPECT_EQ(pDC->GetBkColor(), RGB(1, 2, 3)) << "the background colour is put back";
    pDC->SetBkColor(bk);
    AfxDeleteTempMaps();
}

TEST(CDC, Draw3dRectDrawsTwoColouredEdges) {
    DibCanvas canvas(20, 20, RGB(255, 255, 255));
    CDC* pDC = CDC::FromHandle(canvas.dc());
    const COLORREF tl = RGB(255, 0, 0), br = RGB(0, 0, 255);
    pDC->Draw3dRect(CRect(2, 2, 12, 10), tl, br);
    const struct {
        int x, y;
        COLORREF c;
    } cases[] = {
        {2, 2, tl},
        {10, 2, tl},
        {2, 8, tl},  // top and left edges
        {11, 2, br},
        {11, 9, br},
        {2, 9, br},                  // right and bottom edges
        {5, 5, RGB(255, 255, 255)},  // inside untouched
        {12, 5, RGB(255, 255, 255)},
        {5, 10, RGB(255, 255, 255)},  // outside untouched
    };
    for (const auto& c : cases) EXPECT_EQ(canvas.Pixel(c.x, c.y), c.c) << c.x << "," << c.y;
    AfxDeleteTempMaps();
}

TEST(CDC, DrawDragRectTwiceRestoresThePixels) {
    DibCanvas canvas(40, 40, RGB(40, 80, 120));
    CDC* pDC = CDC::FromHandle(canvas.dc());
    CRect r(5, 5, 30, 30);
    pDC->DrawDragRect(r, CSize(3, 3), NULL, CSize(3, 3));
    bool changed = false;
    for (int x = 5; x < 8; x++) changed |= canvas.Pixel(x, 15) != RGB(40, 80, 120);
    EXPECT_TRUE(changed) << "the frame is drawn";
    EXPECT_EQ(canvas.Pixel(15, 15), RGB(40, 80, 120)) << "the inside is left alone";
    // Moving the frame erases the old one.
    CRect moved(8, 8, 33, 33);
    pDC->DrawDragRect(moved, CSize(3, 3), r, CSize(3, 3));
    pDC->DrawDragRect(moved, CSize(3, 3), NULL, CSize(3, 3));
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 40; x++) ASSERT_EQ(canvas.Pixel(x, y), RGB(40, 80, 120)) << x << "," << y;
    AfxDeleteTempMaps();
}

TEST(CDC, SelectObjectGivesBackThePreviousObject) {
    DibCanvas canvas(10, 10);
    CDC dc;
    ASSERT_TRUE(dc.Attach(canvas.dc()));
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ original = ::GetCurrentObject(canvas.dc(), OBJ_PEN);
    CPen* pOld = dc.SelectObject(&red);
    ASSERT_NE(pOld, (CPen*)NULL);
    EXPECT_EQ(pOld->GetSafeHandle(), original);
    dc.MoveTo(0, 5);
    dc.LineTo(10, 5);
    EXPECT_EQ(canvas.Pixel(4, 5), RGB(255, 0, 0));
    dc.SelectObject(pOld);
    EXPECT_EQ(::GetCurrentObject(canvas.dc(), OBJ_PEN), original);
    dc.Detach();  // the canvas owns its DC
    AfxDeleteTempMaps();
}

TEST(CGdiObject, WrappersOwnWhatTheyCreate) {
    HGDIOBJ h;
    {
        CBrush brush(RGB(1, 2, 3));
        h = brush.GetSafeHandle();
        ASSERT_NE(h, (HGDIOBJ)NULL);
        LOGBRUSH lb = {};
        EXPECT_EQ(brush.GetLogBrush(&lb), (int)sizeof(lb));
        EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
    }
    EXPECT_EQ(::GetObjectType(h), 0u) << "deleted with its wrapper";
    CBrush* pNull = NULL;
    EXPECT_EQ(pNull->GetSafeHandle(), (HGDIOBJ)NULL);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, L"MS Shell Dlg"));
    LOGFONT lf = {};
    font.GetLogFont(&lf);
    EXPECT_LT(lf.lfHeight, 0);
}

}  // namespace
