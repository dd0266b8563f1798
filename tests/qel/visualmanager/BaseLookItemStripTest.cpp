// Base look: the row chart and item strip parts (slots 313-327) drawn into a
// DIB with the display pinned, the strip played by a small window that
// answers its background colour.
#include "BaseLookFixture.h"
#include "CQelPItemStripItem.h"
#include "CQelPRowChartHeaderCell.h"
#include "QelVisualManagerRecords.h"
#include "TestItemStrip.h"

using namespace baselook;

namespace {

const CRect StripRect(10, 4, 60, 24);
const UINT StripStates[] = {0, QelItemStripSelected, QelItemStripHot, QelItemStripOtherSideHot};

// The pixels a strip slot changed on a fresh canvas.
template <class Draw>
int ChangedStripPixels(Draw draw) {
    DibCanvas canvas(80, 30, Back);
    draw(&canvas.cdc());
    return canvas.CountOther(Back);
}

}  // namespace

class BaseLookItemStrip : public BaseLookTest {};

// The background: the strip's own colour, or the window colour when it
// answers -1; the text colour by the window's enabled state.
TEST_F(BaseLookItemStrip, BackgroundByTheStripsAnswer) {
    {
        TestItemStrip strip(QelNoColor);
        DibCanvas canvas(80, 30, Back);
        EXPECT_RGB(WindowText, m_pLook->OnFillItemStripBackground(&canvas.cdc(), &strip, StripRect));
        EXPECT_EQ(StripRect.Width() * StripRect.Height(), canvas.Count(Window, StripRect));
    }
    {
        TestItemStrip strip(RGB(40, 80, 120));
        strip.EnableWindow(FALSE);
        DibCanvas canvas(80, 30, Back);
        EXPECT_RGB(GrayText, m_pLook->OnFillItemStripBackground(&canvas.cdc(), &strip, StripRect));
        EXPECT_EQ(StripRect.Width() * StripRect.Height(), canvas.Count(RGB(40, 80, 120), StripRect));
    }
}

// Only a live window is asked: no strip, or a strip whose window is gone,
// is drawn as an enabled strip without a colour of its own.
TEST_F(BaseLookItemStrip, NoStripOrADestroyedOneCountsAsDefaultAndEnabled) {
    TestItemStrip strip(RGB(40, 80, 120));
    strip.EnableWindow(FALSE);
    HWND hwnd = strip.GetSafeHwnd();
    ::DestroyWindow(hwnd);
    ASSERT_FALSE(::IsWindow(hwnd));
    for (CWnd* pStrip : {(CWnd*)NULL, (CWnd*)&strip}) {
        DibCanvas canvas(80, 30, Back);
        EXPECT_RGB(WindowText, m_pLook->OnFillItemStripBackground(&canvas.cdc(), pStrip, StripRect));
        EXPECT_EQ(StripRect.Width() * StripRect.Height(), canvas.Count(Window, StripRect));
    }
}

// Item and arrow-button fills draw nothing in state 0; the menu button
// nothing in state 0 or 2048 (the other side hot).
TEST_F(BaseLookItemStrip, FillsDrawNothingInTheirUnmarkedStates) {
    TestItemStrip strip;
    CQelPItemStripItem item(L"Item");
    for (UINT nState : StripStates) {
        SCOPED_TRACE(testing::Message() << "state " << nState);
        const int nItem = ChangedStripPixels(
            [&](CDC* pDC) { m_pLook->OnFillItemStripItem(pDC, &strip, &item, StripRect, nState, QelNoColor); });
        const int nArrow = ChangedStripPixels(
            [&](CDC* pDC) { m_pLook->OnFillItemStripArrowButton(pDC, &strip, &item, StripRect, nState, QelNoColor); });
        const int nMenu = ChangedStripPixels(
            [&](CDC* pDC) { m_pLook->OnFillItemStripMenuButton(pDC, &strip, &item, StripRect, nState, QelNoColor); });
        const int nArea = StripRect.Width() * StripRect.Height();
        // Item fills leave their last column, arrow fills their first.
        EXPECT_EQ(nState == 0 ? 0 : nArea - StripRect.Height(), nItem);
        EXPECT_EQ(nState == 0 ? 0 : nArea - StripRect.Height(), nArrow);
        const BOOL bMenu = nState == QelItemStripSelected || nState == QelItemStripHot;
        EXPECT_EQ(bMenu ? nArea : 0, nMenu);
    }
    DibCanvas canvas(80, 30, Back);
    m_pLook->OnFillItemStripItem(&canvas.cdc(), &strip, &item, StripRect, QelItemStripHot, QelNoColor);
    EXPECT_RGB(::GetSysColor(COLOR_HIGHLIGHT), canvas.Pixel(StripRect.left, StripRect.top));
    EXPECT_RGB(Back, canvas.Pixel(StripRect.right - 1, StripRect.top));
}

// In high contrast a marked item is framed, not filled.
TEST_F(BaseLookItemStrip, HighContrastFramesMarkedItems) {
    PinDisplay(32, TRUE);
    TestItemStrip strip;
    CQelPItemStripItem item(L"Item");
    DibCanvas canvas(80, 30, Back);
    m_pLook->OnFillItemStripItem(&canvas.cdc(), &strip, &item, StripRect, QelItemStripHot, RGB(0, 200, 0));
    EXPECT_RGB(RGB(0, 200, 0), canvas.Pixel(StripRect.left, StripRect.top + 5));
    EXPECT_RGB(RGB(0, 200, 0), canvas.Pixel(StripRect.right - 2, StripRect.top + 5));
    EXPECT_RGB(Back, canvas.Pixel(StripRect.left + 5, StripRect.top + 5));
}

// Texts, arrows and the overflow glyph: the system's highlight text colour
// on a marked item, its window text otherwise, the grey text on a disabled
// strip.
TEST_F(BaseLookItemStrip, TextArrowAndOverflowColours) {
    TestItemStrip strip;
    CQelPItemStripItem item(L"WWW");
    for (UINT nState : StripStates) {
        SCOPED_TRACE(testing::Message() << "state " << nState);
        const COLORREF clr = ::GetSysColor(nState != 0 ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
        DibCanvas text(80, 30, Back), arrow(80, 30, Back), overflow(80, 30, Back);
        ASSERT_NE(flatlook::Rgb(Back), flatlook::Rgb(clr));
        m_pLook->OnDrawItemStripItemText(&text.cdc(), &strip, &item, StripRect, nState, QelNoColor);
        m_pLook->OnDrawItemStripArrow(&arrow.cdc(), &strip, &item, StripRect, nState, QelNoColor);
        m_pLook->OnDrawItemStripOverflow(&overflow.cdc(), &strip, StripRect, nState, QelNoColor);
        EXPECT_GT(text.Count(clr), 0);
        EXPECT_GT(arrow.Count(clr), 0);
        EXPECT_EQ(arrow.CountOther(Back), arrow.Count(clr));
        EXPECT_GT(overflow.Count(clr), 0);
        EXPECT_EQ(overflow.CountOther(Back), overflow.Count(clr));
    }
    strip.EnableWindow(FALSE);
    DibCanvas text(80, 30, Back);
    m_pLook->OnDrawItemStripItemText(&text.cdc(), &strip, &item, StripRect, QelItemStripHot, RGB(0, 200, 0));
    EXPECT_GT(text.Count(GrayText), 0);
    EXPECT_EQ(0, text.Count(RGB(0, 200, 0)));
}

// The arrow: a right-pointing triangle, a downward one while the item's menu
// is open (state 1); d = 3 at 96 DPI, centre x = (L + R) / 2 + 1.
TEST_F(BaseLookItemStrip, ArrowPointsDownOnlyWhileSelected) {
    TestItemStrip strip;
    CQelPItemStripItem item(L"Item");
    const int x = (StripRect.left + StripRect.right) / 2 + 1, y = (StripRect.top + StripRect.bottom) / 2;
    DibCanvas down(80, 30, Back), right(80, 30, Back);
    m_pLook->OnDrawItemStripArrow(&down.cdc(), &strip, &item, StripRect, QelItemStripSelected, RGB(0, 0, 0));
    m_pLook->OnDrawItemStripArrow(&right.cdc(), &strip, &item, StripRect, QelItemStripHot, RGB(0, 0, 0));
    EXPECT_RGB(RGB(0, 0, 0), down.Pixel(x, y + 2));
    EXPECT_RGB(Back, down.Pixel(x, y - 2));
    EXPECT_RGB(RGB(0, 0, 0), right.Pixel(x - 2, y - 2));
    EXPECT_RGB(Back, right.Pixel(x, y + 3));
}

// The progress: the highlight without a theme; with the progress theme its
// chunk part, clipped, in state 1 on Vista and later, state 0 (one pixel
// shorter at top and bottom) before.
TEST_F(BaseLookItemStrip, ProgressPlainAndThemed) {
    TestItemStrip strip;
    const CRect rectProgress(10, 4, 40, 24);
    {
        DibCanvas canvas(80, 30, Back);
        m_pLook->OnDrawItemStripProgress(&canvas.cdc(), &strip, StripRect, rectProgress, QelNoColor);
        EXPECT_EQ(rectProgress.Width() * rectProgress.Height(), canvas.Count(Highlight, rectProgress));
    }
    HTHEME hTheme = m_pLook->OpenSpyTheme(PlainLook::Progress);
    const BOOL bSavedVista = g_QelGlobalData.bIsVistaPlus;
    for (BOOL bVista : {TRUE, FALSE}) {
        SCOPED_TRACE(bVista ? "Vista" : "before Vista");
        g_QelGlobalData.bIsVistaPlus = bVista;
        ThemeSpy::calls.clear();
        DibCanvas canvas(80, 30, Back);
        m_pLook->OnDrawItemStripProgress(&canvas.cdc(), &strip, StripRect, rectProgress, QelNoColor);
        ASSERT_EQ(1u, ThemeSpy::calls.size());
        EXPECT_EQ(hTheme, ThemeSpy::calls[0].hTheme);
        EXPECT_EQ(3, ThemeSpy::calls[0].nPart);
        EXPECT_EQ(bVista ? 1 : 0, ThemeSpy::calls[0].nState);
        CRect expected = rectProgress;
        if (!bVista) expected.DeflateRect(0, 1);
        EXPECT_EQ(expected, CRect(ThemeSpy::calls[0].rect));
        EXPECT_EQ(80 * 30, canvas.Count(Back));
    }
    g_QelGlobalData.bIsVistaPlus = bSavedVista;
}

// The colour record: the window colour for the first two fields, the fixed
// blue and green, the theme shadow and light, the highlight for the last two,
// the alternate-row colour the base colour lightened to 0.85 then lowered by
// 0.05, and the fifth field left as the chart set it.
TEST_F(BaseLookItemStrip, RowChartColourRecord) {
    QelRowChartColors colors;
    for (COLORREF& clr : colors.clrField) clr = RGB(9, 9, 9);
    m_pLook->GetRowChartColors(NULL, colors, RGB(0, 0, 200));
    // Blue at lightness 0.85 lowered to 0.80: (153, 153, 255), within rounding.
    const COLORREF* f = colors.clrField;
    EXPECT_RGB(Window, f[0]);
    EXPECT_RGB(Window, f[1]);
    EXPECT_TRUE(NearColor(RGB(153, 153, 255), f[2])) << flatlook::Rgb(f[2]);
    EXPECT_RGB(RGB(0, 0, 255), f[3]);
    EXPECT_RGB(RGB(9, 9, 9), f[4]);
    EXPECT_RGB(RGB(0, 255, 0), f[5]);
    EXPECT_RGB(Shadow, f[6]);
    EXPECT_RGB(Light, f[7]);
    EXPECT_RGB(Highlight, f[10]);
    EXPECT_RGB(Highlight, f[11]);
    // Rows: the second field, the third when alternate.
    DibCanvas canvas(40, 20, Back);
    m_pLook->OnFillRowChartRow(NULL, &canvas.cdc(), NULL, CRect(0, 0, 40, 10), colors, FALSE);
    m_pLook->OnFillRowChartRow(NULL, &canvas.cdc(), NULL, CRect(0, 10, 40, 20), colors, TRUE);
    EXPECT_EQ(400, canvas.Count(Window, CRect(0, 0, 40, 10)));
    EXPECT_EQ(400, canvas.Count(f[2], CRect(0, 10, 40, 20)));
}

// The header cell: the face in a raised frame; its text nothing when the
// text rectangle lies outside the cell's clip, else in the link colours.
TEST_F(BaseLookItemStrip, RowChartHeaderCellAndText) {
    const CRect rect(10, 4, 70, 26);
    {
        DibCanvas canvas(80, 30, Back);
        m_pLook->OnDrawRowChartHeaderCell(NULL, &canvas.cdc(), rect, FALSE);
        EXPECT_RGB(Face, canvas.Pixel(30, 15));
        EXPECT_RGB(Hilite, canvas.Pixel(10, 15));
        EXPECT_RGB(DkShadow, canvas.Pixel(69, 15));
    }
    CQelPRowChartHeaderCell cell;
    cell.m_rect = rect;
    cell.m_rectClip = CRect(100, 0, 200, 30);
    {
        DibCanvas canvas(80, 30, Back);
        m_pLook->OnDrawRowChartHeaderText(NULL, &canvas.cdc(), &cell, L"WWWW", FALSE);
        EXPECT_EQ(80 * 30, canvas.Count(Back));
    }
    cell.m_rectClip = CRect(0, 0, 80, 30);
    for (BOOL bHot : {FALSE, TRUE}) {
        DibCanvas canvas(80, 30, Back);
        m_pLook->OnDrawRowChartHeaderText(NULL, &canvas.cdc(), &cell, L"WWWW", bHot);
        EXPECT_GT(canvas.Count(bHot ? g_QelGlobalData.clrHotText : Text), 0);
    }
}
