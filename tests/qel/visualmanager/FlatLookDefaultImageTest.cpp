// The placeholder image of an element without image: the looks of the VS2012
// line (the VS2012 and VS2013 looks, the 2013 and 2016 looks) draw two rings
// of radius 6 and 5; at 8 bits per pixel, in a high-contrast scheme and in
// the looks before that line it stays the base look's filled circle.
#include <cmath>
#include <string>

#include "CQelPGlobalUtils.h"
#include "CQelPVisualManager2013.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerVS2012.h"
#include "CQelPVisualManagerVS2013.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace {

const int kSize = 24;  // the canvas; the image is centred at (12, 12)
const CRect kImageRect(0, 0, kSize, kSize);

struct Look {
    CRuntimeClass* pClass;
    const char* pszName;
};

const Look kRingLooks[] = {{RUNTIME_CLASS(CQelPVisualManagerVS2012), "VS2012"},
                           {RUNTIME_CLASS(CQelPVisualManagerVS2013), "VS2013"},
                           {RUNTIME_CLASS(CQelPVisualManager2013), "2013"},
                           {RUNTIME_CLASS(CQelPVisualManager2016), "2016"}};

class FlatLookDefaultImage : public FlatLookTest {};

// The base look's filled circle on a fresh canvas.
void DrawBaseCircle(DibCanvas& canvas) {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    pLook->CQelPVisualManager::OnDrawDefaultImage(&canvas.cdc(), kImageRect);
}

TEST_F(FlatLookDefaultImage, TheVS2012LineDrawsTwoRingsOfRadiusSixAndFiveAroundAnEmptyCentre) {
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8);
    ASSERT_FALSE(g_QelGlobalData.IsHighContrastScheme());
    const int r6 = g_QelGlobalUtils.ScaleByDPI(6), r5 = g_QelGlobalUtils.ScaleByDPI(5);
    const int c = kSize / 2;
    for (const Look& look : kRingLooks) {
        SCOPED_TRACE(look.pszName);
        CQelPVisualManager* pLook = Install(look.pClass);
        ASSERT_TRUE(pLook != NULL);
        const COLORREF clrRing = g_QelGlobalData.clrThemeText;
        ASSERT_NE(kUntouched, clrRing);
        DibCanvas canvas(kSize, kSize, kUntouched);
        pLook->OnDrawDefaultImage(&canvas.cdc(), kImageRect);

        // Across the centre, row and column alike: the outer ring, the inner
        // ring, the empty inside, the inner ring, the outer ring.
        for (int nAxis = 0; nAxis < 2; nAxis++) {
            auto at = [&](int n) { return nAxis == 0 ? canvas.Pixel(n, c) : canvas.Pixel(c, n); };
            const std::string strAxis = nAxis == 0 ? "row" : "column";
            EXPECT_RGB(clrRing, at(c - r6)) << strAxis;
            EXPECT_RGB(clrRing, at(c - r5)) << strAxis;
            EXPECT_RGB(clrRing, at(c + r5 - 1)) << strAxis;
            EXPECT_RGB(clrRing, at(c + r6 - 1)) << strAxis;
            EXPECT_RGB(kUntouched, at(c - r6 - 1)) << strAxis;
            EXPECT_RGB(kUntouched, at(c + r6)) << strAxis;
            for (int n = c - r5 + 1; n < c + r5 - 1; n++) EXPECT_RGB(kUntouched, at(n)) << strAxis << " " << n;
        }
        // Only the ring colour is drawn, and nothing beyond the outer ring.
        EXPECT_EQ(canvas.CountOther(kUntouched), canvas.Count(clrRing));
        int nOutside = 0;
        for (int y = 0; y < kSize; y++)
            for (int x = 0; x < kSize; x++)
                if (canvas.Pixel(x, y) != kUntouched && std::hypot(x + 0.5 - c, y + 0.5 - c) > r6 + 0.75) nOutside++;
        EXPECT_EQ(0, nOutside);
        CQelPVisualManager::DestroyInstance();
    }
}

TEST_F(FlatLookDefaultImage, At8BitsPerPixelAndInHighContrastTheVS2012LineDrawsTheFilledCircle) {
    struct Display {
        int nBits;
        BOOL bHighContrast;
        const char* pszName;
    };
    for (const Display& d : {Display{8, FALSE, "8 bpp"}, Display{32, TRUE, "high contrast"}}) {
        ScopedDisplay display(d.nBits, d.bHighContrast);
        for (const Look& look : kRingLooks) {
            SCOPED_TRACE(std::string(d.pszName) + ", " + look.pszName);
            CQelPVisualManager* pLook = Install(look.pClass);
            ASSERT_TRUE(pLook != NULL);
            DibCanvas canvas(kSize, kSize, kUntouched), base(kSize, kSize, kUntouched);
            pLook->OnDrawDefaultImage(&canvas.cdc(), kImageRect);
            DrawBaseCircle(base);
            EXPECT_TRUE(canvas.SameColors(base));
            EXPECT_RGB(g_QelGlobalData.clrBtnText, canvas.Pixel(kSize / 2, kSize / 2)) << "filled";
            CQelPVisualManager::DestroyInstance();
        }
    }
}

TEST_F(FlatLookDefaultImage, TheLooksBeforeTheVS2012LineKeepTheFilledCircle) {
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CQelPVisualManager), RUNTIME_CLASS(CQelPVisualManagerVS2010)}) {
        SCOPED_TRACE(pClass->m_lpszClassName);
        CQelPVisualManager* pLook = Install(pClass);
        ASSERT_TRUE(pLook != NULL);
        DibCanvas canvas(kSize, kSize, kUntouched), base(kSize, kSize, kUntouched);
        pLook->OnDrawDefaultImage(&canvas.cdc(), kImageRect);
        DrawBaseCircle(base);
        EXPECT_TRUE(canvas.SameColors(base));
        EXPECT_NE(kUntouched, canvas.Pixel(kSize / 2, kSize / 2));
        CQelPVisualManager::DestroyInstance();
    }
}

}  // namespace
