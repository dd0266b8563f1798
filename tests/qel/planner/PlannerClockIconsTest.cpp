// The planner's clock images: one image per five minutes of a day, composed
// from the library's 48 faces (two per hour) and 24 minute hands (AND over a
// morning face, OR over an afternoon one), white around the dial showing the
// background; scaled with the display; tried again while the bitmaps are
// missing.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>

#include "CQelPPlannerClockIcons.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"

namespace {

const UINT kClockFaces = 17060;  // the library's clock bitmaps: faces
const UINT kClockHands = 17061;  // and minute hands
const COLORREF kBackground = RGB(0, 160, 0);

// A library bitmap as a top-down 32-bit canvas, read straight from the resources.
struct ResourceBitmap {
    explicit ResourceBitmap(UINT nID) {
        HBITMAP hbm = (HBITMAP)::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nID), IMAGE_BITMAP, 0, 0,
                                            LR_CREATEDIBSECTION);
        BITMAP bm = {};
        if (hbm == NULL || ::GetObject(hbm, sizeof(bm), &bm) == 0) return;
        canvas.reset(new DibCanvas(bm.bmWidth, bm.bmHeight));
        HDC hdc = ::CreateCompatibleDC(NULL);
        HGDIOBJ old = ::SelectObject(hdc, hbm);
        ::BitBlt(canvas->dc(), 0, 0, bm.bmWidth, bm.bmHeight, hdc, 0, 0, SRCCOPY);
        ::SelectObject(hdc, old);
        ::DeleteDC(hdc);
        ::DeleteObject(hbm);
    }
    std::unique_ptr<DibCanvas> canvas;
};

// Puts the framework's resource module back when the scope ends.
struct ResourceModuleScope {
    HINSTANCE saved = AfxGetResourceHandle();
    ~ResourceModuleScope() { AfxSetResourceHandle(saved); }
};

}  // namespace

TEST(PlannerClockIcons, TheImageOfATimeIsHourTimesTwelvePlusItsFiveMinuteStep) {
    struct Case {
        int hour, minute, index;
    } cases[] = {{0, 0, 0},   {0, 4, 0},    {0, 5, 1},    {13, 47, 165}, {12, 0, 144}, {23, 59, 287},
                 {24, 0, -1}, {-1, 30, -1}, {13, -1, -1}, {9, 60, 120},  {23, 60, 288}};
    for (const Case& c : cases)
        EXPECT_EQ(c.index, CQelPPlannerClockIcons::GetIconIndex(c.hour, c.minute)) << c.hour << ":" << c.minute;
    EXPECT_EQ(165, CQelPPlannerClockIcons::GetIconIndex(COleDateTime(2024, 3, 1, 13, 47, 30)));
}

TEST(PlannerClockIcons, AnImageIsAFortyEighthOfTheFaceStripAndAsHighAsIt) {
    ResourceBitmap faces(kClockFaces);
    ResourceBitmap hands(kClockHands);
    ASSERT_TRUE(faces.canvas && hands.canvas);
    ASSERT_EQ(0, faces.canvas->width() % 48);
    const CSize face(faces.canvas->width() / 48, faces.canvas->height());
    EXPECT_EQ(face, CSize(hands.canvas->width() / 24, hands.canvas->height())) << "hands of the faces' size";

    DisplayRecordScope display;
    g_QelGlobalData.bDpiScaling = FALSE;
    CQelPPlannerClockIcons icons;
    EXPECT_EQ(face, icons.GetIconSize());
    EXPECT_TRUE(icons.Initialize());
}

// Each pixel of the drawn image against the pixel the two bitmaps give: the
// face of the hour's first or second part, the hand of the step combined by
// AND before noon and by OR from noon, white showing the background.
TEST(PlannerClockIcons, AMorningAndAnAfternoonImageCombineTheirFaceAndHand) {
    DisplayRecordScope display;
    g_QelGlobalData.bDpiScaling = FALSE;
    ResourceBitmap faces(kClockFaces);
    ResourceBitmap hands(kClockHands);
    ASSERT_TRUE(faces.canvas && hands.canvas);
    const int w = faces.canvas->width() / 48;
    const int h = faces.canvas->height();

    struct Case {
        int hour, minute, face, hand;
        bool afternoon;
    } cases[] = {
        {13, 47, 27, 21, true},  // 13:47: image 165, the hour's second face, hand 9 of the afternoon ones
        {9, 10, 18, 2, false},   // 09:10: the hour's first face, hand 2 of the morning ones
        {0, 24, 0, 4, false},    // the last step on the first face
        {23, 55, 47, 23, true},
    };
    CQelPPlannerClockIcons icons;
    for (const Case& c : cases) {
        DibCanvas canvas(w + 4, h + 4, kBackground);
        icons.DrawIcon(&canvas.cdc(), CPoint(2, 2), c.hour, c.minute);
        int differences = 0, background = 0;
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                const COLORREF f = faces.canvas->Pixel(c.face * w + x, y);
                const COLORREF k = hands.canvas->Pixel(c.hand * w + x, y);
                COLORREF expected = c.afternoon ? (f | k) : (f & k);
                if (expected == RGB(255, 255, 255)) {
                    expected = kBackground;
                    background++;
                }
                if (canvas.Pixel(x + 2, y + 2) != expected) differences++;
            }
        }
        EXPECT_EQ(0, differences) << c.hour << ":" << c.minute;
        EXPECT_GT(background, 0) << "the corners show the background";
        EXPECT_EQ(canvas.CountOther(kBackground), canvas.CountOther(kBackground, CRect(2, 2, w + 2, h + 2)))
            << "nothing outside the image";
    }
}

TEST(PlannerClockIcons, ATimeOutsideTheDayDrawsNothing) {
    CQelPPlannerClockIcons icons;
    DibCanvas canvas(40, 40, kBackground);
    icons.DrawIcon(&canvas.cdc(), CPoint(2, 2), 13, -1);
    icons.DrawIcon(&canvas.cdc(), CPoint(2, 2), 24, 0);
    icons.DrawIcon(&canvas.cdc(), CPoint(2, 2), 23, 60);  // past the strip's last image
    icons.DrawIcon(NULL, CPoint(2, 2), COleDateTime(2024, 3, 1, 10, 0, 0));
    EXPECT_EQ(40 * 40, canvas.Count(kBackground));
    icons.DrawIcon(&canvas.cdc(), CPoint(2, 2), 10, 0);
    EXPECT_LT(canvas.Count(kBackground), 40 * 40) << "a time of the day draws";
    // 9:60 is drawn as the 10:00 image.
    DibCanvas late(40, 40, kBackground);
    icons.DrawIcon(&late.cdc(), CPoint(2, 2), 9, 60);
    EXPECT_TRUE(late.SameColors(canvas));
}

TEST(PlannerClockIcons, AtADisplayScaleTheImagesAreScaled) {
    CSize plain;
    {
        DisplayRecordScope display;
        g_QelGlobalData.bDpiScaling = FALSE;
        CQelPPlannerClockIcons icons;
        plain = icons.GetIconSize();
    }
    ASSERT_GT(plain.cx, 0);
    DisplayRecordScope display;
    display.SetDpiScale(1.5);
    CQelPPlannerClockIcons icons;
    const CSize scaled = icons.GetIconSize();
    EXPECT_NEAR(plain.cx * 1.5, scaled.cx, 0.5);
    EXPECT_NEAR(plain.cy * 1.5, scaled.cy, 0.5);
    DibCanvas canvas(60, 60, kBackground);
    icons.DrawIcon(&canvas.cdc(), CPoint(0, 0), 13, 47);
    EXPECT_EQ(0, canvas.CountOther(kBackground, CRect(scaled.cx, 0, 60, 60))) << "drawn within the scaled size";
    EXPECT_GT(canvas.CountOther(kBackground, CRect(plain.cx, 0, scaled.cx, scaled.cy)), 0)
        << "and beyond the unscaled one";

    CQelPPlannerClockIcons unscaled;
    unscaled.SetScaleWithDisplay(FALSE);
    EXPECT_EQ(plain, unscaled.GetIconSize());
}

TEST(PlannerClockIcons, MissingBitmapsGiveNoSizeAndAreTriedAgain) {
    DisplayRecordScope display;
    g_QelGlobalData.bDpiScaling = FALSE;
    CQelPPlannerClockIcons icons;
    {
        ResourceModuleScope module;
        AfxSetResourceHandle(::GetModuleHandleW(L"kernel32.dll"));
        EXPECT_FALSE(icons.Initialize());
        EXPECT_EQ(CSize(0, 0), icons.GetIconSize());
        DibCanvas canvas(30, 30, kBackground);
        icons.DrawIcon(&canvas.cdc(), CPoint(0, 0), COleDateTime(2024, 3, 1, 13, 47, 0));
        EXPECT_EQ(30 * 30, canvas.Count(kBackground));
    }
    EXPECT_GT(icons.GetIconSize().cx, 0) << "with the resources back the images are built";
    EXPECT_TRUE(icons.Initialize());
}
