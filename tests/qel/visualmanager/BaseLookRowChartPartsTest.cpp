// Base look: the row chart's colour record fields not covered by the record
// test (the dark field, the shadow field, the default base colour), its
// background and cell fills, where its header text goes and in which font,
// and where the item strip's overflow glyph sits.
#include <algorithm>
#include <climits>

#include "BaseLookFixture.h"
#include "CQelPDrawManager.h"
#include "CQelPRowChartHeaderCell.h"
#include "QelVisualManagerRecords.h"
#include "TestWindow.h"

using namespace baselook;

namespace base_look_row_chart_parts {

namespace {

const COLORREF Ink = RGB(0, 0, 0);

// The bounding box of the pixels that are not the back colour.
CRect DrawnBounds(const DibCanvas& canvas) {
    CRect r(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < canvas.height(); y++)
        for (int x = 0; x < canvas.width(); x++)
            if (canvas.Pixel(x, y) != Back) {
                r.left = std::min<int>(r.left, x);
                r.top = std::min<int>(r.top, y);
                r.right = std::max<int>(r.right, x + 1);
                r.bottom = std::max<int>(r.bottom, y + 1);
            }
    return r;
}

}  // namespace

class BaseLookRowChartParts : public BaseLookTest {};

// The tooltip colour derivation: the base colour's lightness raised to at
// least 0.85 gives T (index 1); indexes 2, 3 and 5 are T 0.05, 0.5 and 0.2
// darker by lightness; 6, 7, 8 and 9 are T taken 0.75 towards light grey,
// 0.75 towards dark grey, 0.85 towards black and 0.8 towards RGB(32,32,32);
// indexes 0, 4, 10 and 11 keep what they held. A dark blue (lightness
// below 0.85) and a light one (above) are derived alike.
TEST_F(BaseLookRowChartParts, TooltipColourDerivation) {
    typedef CQelPDrawManager DM;
    for (COLORREF clrBase : {RGB(0, 0, 160), RGB(220, 230, 255)}) {
        SCOPED_TRACE(flatlook::Rgb(clrBase));
        QelRowChartColors colors;
        for (int i = 0; i < 12; i++) colors.clrField[i] = RGB(i, 100, 200);
        MakeTooltipColors(clrBase, colors);
        double H = 0, S = 0, L = 0;
        DM::RgbToHls(clrBase, &H, &S, &L);
        const double dblLight = L < 0.85 ? 0.85 : L;
        const COLORREF T = DM::HlsToRgb(H, dblLight, S);
        const COLORREF* f = colors.clrField;
        EXPECT_EQ(T, f[1]);
        EXPECT_EQ(DM::HlsToRgb(H, dblLight - 0.05, S), f[2]);
        EXPECT_EQ(DM::HlsToRgb(H, dblLight - 0.5, S), f[3]);
        EXPECT_EQ(DM::HlsToRgb(H, dblLight - 0.2, S), f[5]);
        EXPECT_EQ(DM::InterpolateColor(T, RGB(192, 192, 192), 0.75), f[6]);
        EXPECT_EQ(DM::InterpolateColor(T, RGB(64, 64, 64), 0.75), f[7]);
        EXPECT_EQ(DM::InterpolateColor(T, RGB(0, 0, 0), 0.8500000238), f[8]);
        EXPECT_EQ(DM::InterpolateColor(T, RGB(32, 32, 32), 0.8000000119), f[9]);
        for (int i : {0, 4, 10, 11}) EXPECT_EQ(RGB(i, 100, 200), f[i]) << "index " << i;
        EXPECT_NE(f[1], f[3]) << "the derived colours differ";
    }
}

// Field 9 is the lightened base colour taken 0.85 of the way to black;
// field 10 the menu shadow colour (-1 in the base look); the default marker
// stands for the window colour.
TEST_F(BaseLookRowChartParts, DarkFieldShadowFieldAndDefaultBase) {
    QelRowChartColors colors;
    for (COLORREF& clr : colors.clrField) clr = RGB(9, 9, 9);
    m_pLook->GetRowChartColors(NULL, colors, RGB(0, 0, 200));
    // Blue lightened to 0.85: (178, 178, 255); 15 % of it: (27, 27, 38).
    EXPECT_TRUE(NearColor(RGB(27, 27, 38), colors.clrField[8], 2)) << flatlook::Rgb(colors.clrField[8]);
    EXPECT_RGB(QelNoColor, colors.clrField[9]);

    QelRowChartColors fromMarker, fromWindow;
    m_pLook->GetRowChartColors(NULL, fromMarker, 0xFF000000);
    m_pLook->GetRowChartColors(NULL, fromWindow, Window);
    EXPECT_RGB(fromWindow.clrField[2], fromMarker.clrField[2]);
    EXPECT_RGB(fromWindow.clrField[8], fromMarker.clrField[8]);
    EXPECT_NE(flatlook::Rgb(colors.clrField[2]), flatlook::Rgb(fromMarker.clrField[2]));
}

TEST_F(BaseLookRowChartParts, BackgroundAndCellsAreSolidFills) {
    const CRect rect(5, 3, 25, 13);
    const COLORREF clr = RGB(30, 160, 90);
    for (int nSlot : {314, 319}) {
        SCOPED_TRACE(nSlot);
        DibCanvas canvas(30, 16, Back);
        if (nSlot == 314)
            m_pLook->OnFillRowChartBackground(NULL, Dc(canvas), rect, clr);
        else
            m_pLook->OnFillRowChartCell(NULL, Dc(canvas), rect, clr, 0, 0);
        EXPECT_EQ(rect.Width() * rect.Height(), canvas.Count(clr, rect));
        EXPECT_EQ(rect.Width() * rect.Height(), canvas.CountOther(Back));
    }
}

// The header text sits in the cell less 1 at the left and 2 at the right,
// cut to the cell's clip; it is written in the chart window's font, and the
// DC gets its own font back.
TEST_F(BaseLookRowChartParts, HeaderTextPlaceAndFont) {
    CQelPRowChartHeaderCell cell;
    cell.m_rect = CRect(10, 2, 90, 30);
    cell.m_rectClip = CRect(0, 0, 100, 32);
    struct Case {
        const char* name;
        UINT nFormat;
        int nClipRight;
        int nLeftMin, nLeftMax;    // where the first text column may be
        int nRightMin, nRightMax;  // where the last text column (exclusive) may be
    };
    const Case cases[] = {
        {"left aligned: from left + 1", DT_LEFT, 100, 11, 12, 0, 100},
        {"right aligned: up to right - 2", DT_RIGHT, 100, 0, 100, 86, 88},
        {"right aligned in a clip that ends at 50", DT_RIGHT, 50, 0, 100, 47, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell.m_nFormat = c.nFormat;
        cell.m_rectClip.right = c.nClipRight;
        DibCanvas canvas(100, 32, Back);
        m_pLook->OnDrawRowChartHeaderText(NULL, Dc(canvas), &cell, L"WW", FALSE);
        const CRect bounds = DrawnBounds(canvas);
        EXPECT_GE(bounds.left, c.nLeftMin);
        EXPECT_LE(bounds.left, c.nLeftMax);
        EXPECT_GE(bounds.right, c.nRightMin);
        EXPECT_LE(bounds.right, c.nRightMax);
    }

    // The chart's font: a tall one makes tall text.
    cell.m_nFormat = DT_LEFT;
    cell.m_rectClip.right = 100;
    DibCanvas plain(100, 32, Back);
    m_pLook->OnDrawRowChartHeaderText(NULL, Dc(plain), &cell, L"WW", FALSE);
    CFont fontTall;
    fontTall.CreateFont(-24, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, _T("Tahoma"));
    TestWindow host(0, true);
    CWnd chart;
    ASSERT_TRUE(chart.Create(_T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 32), host.Wnd(), 1));
    chart.SetFont(&fontTall, FALSE);
    DibCanvas tall(100, 32, Back);
    CFont* pDcFont = CFont::FromHandle((HFONT)::GetCurrentObject(tall.dc(), OBJ_FONT));
    m_pLook->OnDrawRowChartHeaderText(&chart, Dc(tall), &cell, L"WW", FALSE);
    EXPECT_GT(DrawnBounds(tall).Height(), DrawnBounds(plain).Height() + 4);
    EXPECT_EQ(pDcFont->GetSafeHandle(), ::GetCurrentObject(tall.dc(), OBJ_FONT));
}

// The overflow glyph: four small ticks at x - 2, x - 1, x + 2 and x + 3 of
// the centre, each the polyline (x, y - 2), (x - 2, y), (x + 1, y + 3); the
// whole glyph one pixel right and down while the item is selected.
TEST_F(BaseLookRowChartParts, OverflowGlyphPlace) {
    const CRect rect(10, 4, 50, 24);
    const int cx = 30, cy = 14;
    DibCanvas idle(60, 30, Back), selected(60, 30, Back);
    m_pLook->OnDrawItemStripOverflow(Dc(idle), NULL, rect, 0, Ink);
    m_pLook->OnDrawItemStripOverflow(Dc(selected), NULL, rect, QelItemStripSelected, Ink);
    // Ticks from cx - 4 (the left point of the first) to cx + 3 (the last
    // one's stroke stops before its end point), rows cy - 2 to cy + 2.
    EXPECT_EQ(CRect(cx - 4, cy - 2, cx + 4, cy + 3), DrawnBounds(idle));
    EXPECT_EQ(CRect(cx - 3, cy - 1, cx + 5, cy + 4), DrawnBounds(selected));
    for (int y = 0; y + 1 < 30; y++)
        for (int x = 0; x + 1 < 60; x++) ASSERT_EQ(idle.Pixel(x, y), selected.Pixel(x + 1, y + 1)) << x << ", " << y;
}

}  // namespace base_look_row_chart_parts
