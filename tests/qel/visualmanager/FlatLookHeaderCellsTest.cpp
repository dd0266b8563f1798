// Row-chart header cells in the 2003 look (the HEADER visual style's item
// while it is open) and the VS2010 look (the light face gradient with
// separator lines at the right and bottom), and the VS2010 highlight of
// custom-drawn items of a control drawn in the look's colours.
#include "CQelPDrawManager.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2010.h"
#include "FlatLookFixture.h"
#include "TestItemStrip.h"

using namespace flatlook;

namespace {

// The HEADER theme open or closed, every other class closed.
class HeaderThemeSource : public QelThemeColorSource {
public:
    BOOL bHeaderOpen = FALSE;
    int GetColorScheme() override { return -1; }
    BOOL IsThemeOpen(ThemeClass nClass) override { return nClass == Header && bHeaderOpen; }
    BOOL GetThemeColor(ThemeClass, int, int, int, COLORREF&) override { return FALSE; }
    COLORREF GetThemeSysColor(ThemeClass, int nIndex) override { return ::GetSysColor(nIndex); }
};

// The header parts drawn through the spy: part, state and rectangle.
struct HeaderCellCall {
    int nPart, nState;
    CRect rect;
};
std::vector<HeaderCellCall> g_headerCellCalls;

HRESULT WINAPI SpyHeaderCellPart(HTHEME, HDC, int nPart, int nState, const RECT* pRect, const RECT*) {
    g_headerCellCalls.push_back({nPart, nState, CRect(pRect)});
    return S_OK;
}

// The 2003 look whose HEADER theme is a made-up handle drawn by the spy.
class SpyHeaderLook : public CQelPVisualManager2003 {
public:
    SpyHeaderLook() {
        CloseThemes();
        m_hThemeHeader = (HTHEME)(UINT_PTR)0x7401;
        m_pfDrawThemeBackground = SpyHeaderCellPart;
        g_headerCellCalls.clear();
    }
    ~SpyHeaderLook() override { m_hThemeHeader = NULL; }
};

const CRect HeaderCellRect(4, 3, 64, 23);

HeaderThemeSource g_headerSource;

}  // namespace

class FlatLookHeaderCells : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        g_headerSource.bHeaderOpen = FALSE;
        CQelPVisualManager2003::m_pThemeColorSource = &g_headerSource;
    }
    void TearDown() override {
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager2003::m_pThemeColorSource = NULL;
        FlatLookTest::TearDown();
    }
};

// With the HEADER style open the 2003 look draws its item (part 1) in state 1
// over the cell and nothing more; closed, the base cell is drawn.
TEST_F(FlatLookHeaderCells, HeaderStyleItemIn2003) {
    SpyHeaderLook look;
    CQelPVisualManager base(TRUE);
    for (BOOL bOpen : {TRUE, FALSE}) {
        SCOPED_TRACE(bOpen ? "open" : "closed");
        g_headerSource.bHeaderOpen = bOpen;
        g_headerCellCalls.clear();
        DibCanvas canvas(70, 30, kUntouched), plain(70, 30, kUntouched);
        look.OnDrawRowChartHeaderCell(NULL, &canvas.cdc(), HeaderCellRect, FALSE);
        if (bOpen) {
            ASSERT_EQ(1u, g_headerCellCalls.size());
            EXPECT_EQ(1, g_headerCellCalls[0].nPart);
            EXPECT_EQ(1, g_headerCellCalls[0].nState);
            EXPECT_EQ(HeaderCellRect, g_headerCellCalls[0].rect);
            EXPECT_EQ(0, canvas.CountOther(kUntouched));
        } else {
            EXPECT_TRUE(g_headerCellCalls.empty());
            base.OnDrawRowChartHeaderCell(NULL, &plain.cdc(), HeaderCellRect, FALSE);
            EXPECT_TRUE(canvas.SameColors(plain));
        }
    }
}

// The VS2010 cell: the gradient from the menu colour to the light face, then
// the separator lines along the right and bottom edges; in the XP fallback
// the 2003 rule (here with the HEADER style closed: the base cell).
TEST_F(FlatLookHeaderCells, VS2010CellIsTheLightGradient) {
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    ASSERT_TRUE(pLook != NULL);
    DibCanvas canvas(70, 30, kUntouched), expected(70, 30, kUntouched);
    pLook->OnDrawRowChartHeaderCell(NULL, &canvas.cdc(), HeaderCellRect, FALSE);
    {
        CQelPDrawManager dm(expected.cdc());
        dm.FillGradient(HeaderCellRect, pLook->clrMenuLight, pLook->clrLightFace, TRUE);
    }
    const CRect& r = HeaderCellRect;
    EXPECT_EQ(r.Height(), canvas.Count(pLook->clrSeparator, CRect(r.right - 1, r.top, r.right, r.bottom)));
    EXPECT_EQ(r.Width(), canvas.Count(pLook->clrSeparator, CRect(r.left, r.bottom - 1, r.right, r.bottom)));
    int nDiffering = 0;
    for (int y = r.top; y < r.bottom - 1; y++) {
        for (int x = r.left; x < r.right - 1; x++) nDiffering += expected.Pixel(x, y) != canvas.Pixel(x, y);
    }
    EXPECT_EQ(0, nDiffering) << "pixels inside the lines that are not the gradient's";
    EXPECT_NE(canvas.Pixel(r.left, r.top), canvas.Pixel(r.left, r.bottom - 2)) << "a gradient, not a fill";
    EXPECT_EQ(r.Width() * r.Height(), canvas.CountOther(kUntouched));

    g_headerSource.bHeaderOpen = FALSE;
    ScopedDisplay display(8, FALSE);
    pLook->OnUpdateSystemColors();
    CQelPVisualManager base(TRUE);
    DibCanvas fallback(70, 30, kUntouched), plain(70, 30, kUntouched);
    pLook->OnDrawRowChartHeaderCell(NULL, &fallback.cdc(), HeaderCellRect, FALSE);
    base.OnDrawRowChartHeaderCell(NULL, &plain.cdc(), HeaderCellRect, FALSE);
    EXPECT_TRUE(fallback.SameColors(plain));
}

// A custom-drawn item of a control in the look's colours: selected (1) on the
// pressed fill, hot (64) or other side hot (2048) on the hot fill, both one
// pixel inside the rectangle and framed in the menu-item border; another
// state draws nothing and answers whether it is one at all; a disabled
// control shows nothing and answers FALSE. A control in the system colours
// keeps the XP split button.
TEST_F(FlatLookHeaderCells, VS2010CustomDrawItems) {
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    ASSERT_TRUE(pLook != NULL);
    TestItemStrip strip;
    strip.m_bVisualManagerStyle = TRUE;
    const CRect rect(2, 2, 42, 22);
    const CRect inner(3, 3, 41, 21);
    struct Case {
        UINT nState;
        COLORREF clrFill;
    };
    const Case cases[] = {{CDIS_SELECTED, pLook->clrHighlightDn},
                          {CDIS_HOT, pLook->clrHighlight},
                          {CDIS_OTHERSIDEHOT, pLook->clrHighlight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.nState);
        DibCanvas canvas(44, 24, kUntouched);
        EXPECT_TRUE(pLook->OnDrawItemStripSplitButton(&canvas.cdc(), &strip, rect, c.nState));
        EXPECT_RGB(pLook->clrMenuItemBorder, canvas.Pixel(inner.left, inner.top));
        EXPECT_RGB(pLook->clrMenuItemBorder, canvas.Pixel(inner.right - 1, inner.bottom - 1));
        EXPECT_RGB(c.clrFill, canvas.Pixel(inner.left + 1, inner.top + 1));
        EXPECT_EQ(inner.Width() * inner.Height(), canvas.CountOther(kUntouched));
    }
    DibCanvas other(44, 24, kUntouched);
    EXPECT_FALSE(pLook->OnDrawItemStripSplitButton(&other.cdc(), &strip, rect, 0));
    EXPECT_TRUE(pLook->OnDrawItemStripSplitButton(&other.cdc(), &strip, rect, CDIS_FOCUS));
    EXPECT_EQ(0, other.CountOther(kUntouched));

    strip.EnableWindow(FALSE);
    EXPECT_FALSE(pLook->OnDrawItemStripSplitButton(&other.cdc(), &strip, rect, CDIS_SELECTED));
    EXPECT_EQ(0, other.CountOther(kUntouched));
    strip.EnableWindow(TRUE);

    strip.m_bVisualManagerStyle = FALSE;
    DibCanvas own(44, 24, kUntouched), xp(44, 24, kUntouched);
    EXPECT_EQ(pLook->CQelPVisualManagerXP::OnDrawItemStripSplitButton(&xp.cdc(), &strip, rect, CDIS_HOT),
              pLook->OnDrawItemStripSplitButton(&own.cdc(), &strip, rect, CDIS_HOT));
    EXPECT_TRUE(own.SameColors(xp));
}
