// The VS2010 look's dialog-control edge cases that the 2016 look inherits:
// the collapsed expanding box's exact triangle in both reading directions,
// the separator line of a backstage page on white, and a default push button
// at rest (the face brush inside the highlight border).
#include "CQelPButton.h"
#include "CQelPStatic.h"
#include "CQelPVisualManagerVS2010.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "TestWindow.h"

using namespace flatlook;

namespace vs2010edgecases {

const COLORREF kInk = RGB(200, 0, 0);

// The canvas has ink at (x, y): anything but the untouched colour.
bool Inked(const DibCanvas& canvas, int x, int y) { return canvas.Pixel(x, y) != kUntouched; }

class FlatLookVS2010EdgeCases : public FlatLookTest {};

}  // namespace vs2010edgecases

using namespace vs2010edgecases;

// A 10 x 10 rectangle: the box is (1, 1, 9, 9), 8 high, so it becomes 7 high
// (bottom 8), 7 x 5 / 7 = 5 wide and moves 7 / 7 = 1 to the right: (2, 1, 7,
// 8). Left to right the triangle's closing edge is the column x = 2 and its
// point (7, 4); right to left the mirror image, closing at x = 7.
TEST_F(FlatLookVS2010EdgeCases, ACollapsedBoxOf8PixelsIs7High5WideAndClosesAgainstTheReadingDirection) {
    CQelPVisualManagerVS2010 look;
    QelGlobalData& gd = g_QelGlobalData;
    const BOOL bSavedRTL = gd.bIsRTL;
    struct Case {
        BOOL bRTL;
        int xClosing, xPoint;
        const char* lpszCase;
    };
    const Case cases[] = {{FALSE, 2, 7, "left to right"}, {TRUE, 7, 2, "right to left"}};
    for (const Case& c : cases) {
        gd.bIsRTL = c.bRTL;
        DibCanvas canvas(10, 10, kUntouched);
        look.OnDrawExpandingBox(&canvas.cdc(), CRect(0, 0, 10, 10), FALSE, kInk);
        for (int y = 1; y <= 8; y++) EXPECT_TRUE(Inked(canvas, c.xClosing, y)) << c.lpszCase << ", row " << y;
        EXPECT_TRUE(Inked(canvas, c.xPoint, 4)) << c.lpszCase << ": the point";
        EXPECT_FALSE(Inked(canvas, c.xPoint, 1)) << c.lpszCase << ": no edge on the point's side";
        EXPECT_FALSE(Inked(canvas, c.xPoint, 8)) << c.lpszCase << ": no edge on the point's side";
        for (int y = 0; y < 10; y++) {
            EXPECT_FALSE(Inked(canvas, 0, y)) << c.lpszCase << ": the box moved right, row " << y;
            EXPECT_FALSE(Inked(canvas, 9, y)) << c.lpszCase << ": row " << y;
        }
        for (int x = 0; x < 10; x++) EXPECT_FALSE(Inked(canvas, x, 9)) << c.lpszCase << ": 7 high, column " << x;
    }
    gd.bIsRTL = bSavedRTL;
}

// The VS2010 look uses a white dialog background for backstage pages: the
// separator line of a backstage static sits on white, another on the dialog
// background brush.
TEST_F(FlatLookVS2010EdgeCases, ABackstageSeparatorSitsOnWhite) {
    CQelPVisualManagerVS2010 look;
    ASSERT_TRUE(look.UsesWhiteDialogBackground());
    struct Case {
        BOOL bBackstage;
        COLORREF clrBack;
        const char* lpszCase;
    };
    const Case cases[] = {{TRUE, RGB(255, 255, 255), "backstage"}, {FALSE, BrushColor(look.brDialogBack), "dialog"}};
    for (const Case& c : cases) {
        CQelPStatic separator;
        separator.m_bBackstageMode = c.bBackstage;
        DibCanvas canvas(40, 9, kUntouched);
        look.OnDrawSeparatorLine(&canvas.cdc(), &separator, CRect(0, 0, 40, 9), TRUE);
        EXPECT_RGB(c.clrBack, canvas.Pixel(20, 0)) << c.lpszCase;
        EXPECT_RGB(c.clrBack, canvas.Pixel(20, 8)) << c.lpszCase;
        EXPECT_RGB(look.clrSeparator, canvas.Pixel(20, 4)) << c.lpszCase;
    }
}

// A default push button that is neither hot, pressed nor focused keeps the
// face brush but is outlined in the highlight border; a plain one in the
// theme shadow.
TEST_F(FlatLookVS2010EdgeCases, ADefaultButtonAtRestHasTheFaceInTheHighlightBorder) {
    TestWindow parent;
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    ASSERT_TRUE(pLook != NULL);
    const QelGlobalData& gd = g_QelGlobalData;
    struct Case {
        DWORD dwStyle;
        COLORREF clrBorder;
        const char* lpszCase;
    };
    const Case cases[] = {{BS_DEFPUSHBUTTON, pLook->clrMenuItemBorder, "default"},
                          {BS_PUSHBUTTON, gd.clrThemeShadow, "plain"}};
    for (const Case& c : cases) {
        CQelPButton button;
        ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | c.dwStyle, CRect(0, 0, 40, 20), parent.Wnd(), 100));
        ASSERT_NE(button.GetSafeHwnd(), ::GetFocus());
        DibCanvas canvas(40, 20, RGB(0, 0, 0));
        COLORREF clrText = QelNoColor;
        EXPECT_TRUE(pLook->OnDrawPushButton(&canvas.cdc(), CRect(0, 0, 40, 20), &button, clrText)) << c.lpszCase;
        EXPECT_RGB(gd.clrThemeFace, canvas.Pixel(20, 10)) << c.lpszCase;
        EXPECT_RGB(c.clrBorder, canvas.Pixel(20, 0)) << c.lpszCase;
        EXPECT_RGB(c.clrBorder, canvas.Pixel(0, 10)) << c.lpszCase;
        button.DestroyWindow();
    }
}
