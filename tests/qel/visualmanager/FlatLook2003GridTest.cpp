// The 2003 look's grid rows on a real grid with every Windows visual style
// closed (the HEADER style opened through a made-up handle where a test
// needs it): the even-sized expand box, header items and the colour set by
// the HEADER style, row-header lines, the select-all marker, the group
// underline, the data border, caption brush and tree lines; the VS2005 look's
// colour set; and property-list items.
#include <memory>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2005.h"
#include "FlatLookFixture.h"
#include "QelP_GRID_COLOR_DATA.h"
#include "QelVisualManagerRecords.h"

using namespace flatlook;

namespace {

// The grid with the focus and look-colour state a test sets.
class Look2003Grid : public CQelPGridCtrl {
public:
    void FollowLook(BOOL bFollow) { m_bVisualManagerStyle = bFollow; }
};

// The theme parts the made-up HEADER handle was asked to draw.
struct Header2003Call {
    int nPart;
    int nState;
    CRect rect;
};
std::vector<Header2003Call> g_header2003Calls;

HRESULT WINAPI SpyHeader2003Part(HTHEME, HDC, int nPart, int nState, const RECT* pRect, const RECT*) {
    g_header2003Calls.push_back({nPart, nState, CRect(pRect)});
    return S_OK;
}

// A look with every visual style closed; OpenHeader gives the HEADER style a
// made-up handle that the spy draws (it records the part and paints nothing).
template <class Look>
class HeaderSpyLook : public Look {
public:
    HeaderSpyLook() {
        this->CloseThemes();
        this->m_pfDrawThemeBackground = SpyHeader2003Part;
        g_header2003Calls.clear();
    }
    ~HeaderSpyLook() override { this->m_hThemeHeader = NULL; }
    void OpenHeader(BOOL bOpen = TRUE) { this->m_hThemeHeader = bOpen ? (HTHEME)(UINT_PTR)0x7401 : NULL; }
};

// The colour of a one-pixel solid pen.
COLORREF PenColor2003(CPen& pen) {
    LOGPEN lp = {};
    ::GetObject(pen.GetSafeHandle(), sizeof(lp), &lp);
    return lp.lopnColor;
}

// The record's value at a 32-bit position counted from 0 in declaration order.
DWORD GridRecordEntry(const QelP_GRID_COLOR_DATA& colors, int nEntry) {
    return reinterpret_cast<const DWORD*>(&colors)[nEntry];
}

const CRect Grid2003Rect(4, 4, 44, 24);

}  // namespace

class FlatLook2003Grid : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        m_pLook.reset(new HeaderSpyLook<CQelPVisualManager2003>);
    }
    void TearDown() override {
        m_pLook.reset();
        FlatLookTest::TearDown();
    }
    std::unique_ptr<HeaderSpyLook<CQelPVisualManager2003>> m_pLook;
};

// An odd-sized box is drawn as the even-sized one a pixel larger: the
// gradient from white, the light edge at the top and left, the dark edge at
// the right and bottom, and the minus centred, with its vertical stroke only
// while closed.
TEST_F(FlatLook2003Grid, ExpandBoxIsMadeEven) {
    const COLORREF clrLight = PenColor2003(m_pLook->penGridExpandBoxLight);
    const COLORREF clrDark = PenColor2003(m_pLook->penGridExpandBoxDark);
    for (BOOL bOpened : {FALSE, TRUE}) {
        SCOPED_TRACE(bOpened ? "opened" : "closed");
        DibCanvas odd(24, 24, kUntouched), even(24, 24, kUntouched);
        m_pLook->OnDrawGridExpandingBox(&odd.cdc(), CRect(4, 4, 13, 13), bOpened, RGB(0, 0, 0));
        m_pLook->OnDrawGridExpandingBox(&even.cdc(), CRect(4, 4, 14, 14), bOpened, RGB(0, 0, 0));
        EXPECT_TRUE(odd.SameColors(even));
        EXPECT_RGB(clrLight, odd.Pixel(8, 4));
        EXPECT_RGB(clrLight, odd.Pixel(4, 8));
        EXPECT_RGB(clrDark, odd.Pixel(8, 14));
        EXPECT_RGB(clrDark, odd.Pixel(14, 8));
        // Centre (9, 9), half width 10 / 2 - 3 = 2.
        for (int x = 7; x <= 11; x++) EXPECT_RGB(clrDark, odd.Pixel(x, 9)) << x;
        EXPECT_NE(clrDark, odd.Pixel(6, 9));
        EXPECT_EQ(!bOpened, odd.Pixel(9, 7) == clrDark);
        EXPECT_EQ(!bOpened, odd.Pixel(9, 11) == clrDark);
        // Inside the edges: the diagonal gradient from white to the toolbar's dark colour.
        DibCanvas gradient(24, 24, kUntouched);
        {
            CQelPDrawManager dm(gradient.cdc());
            dm.FillGradientByAngle(CRect(5, 5, 14, 14), RGB(255, 255, 255), m_pLook->clrToolBarGradientDark, 45);
        }
        for (const CPoint& pt : {CPoint(5, 5), CPoint(6, 12), CPoint(12, 6), CPoint(13, 13)})
            EXPECT_RGB(gradient.Pixel(pt.x, pt.y), odd.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
    }
}

// A look whose TREEVIEW style is open through a made-up handle that the
// header spy draws (it records the part and paints nothing).
class TreeSpyLook2003 : public HeaderSpyLook<CQelPVisualManager2003> {
public:
    ~TreeSpyLook2003() override { m_hThemeTree = NULL; }
    void OpenTree() { m_hThemeTree = (HTHEME)(UINT_PTR)0x7402; }
};

// At 8 bits per pixel the box is the base look's plain expanding box, even
// while the TREEVIEW style is open (the look's own expanding box would draw
// the style's glyph).
TEST_F(FlatLook2003Grid, ExpandBoxInTheFallback) {
    ScopedDisplay display(8, FALSE);
    TreeSpyLook2003 look;
    look.OnUpdateSystemColors();
    look.OpenTree();
    g_header2003Calls.clear();
    DibCanvas grid(24, 24, kUntouched), plain(24, 24, kUntouched);
    look.OnDrawGridExpandingBox(&grid.cdc(), CRect(4, 4, 13, 13), FALSE, RGB(0, 0, 0));
    look.CQelPVisualManager::OnDrawExpandingBox(&plain.cdc(), CRect(4, 4, 13, 13), FALSE, RGB(0, 0, 0));
    EXPECT_TRUE(g_header2003Calls.empty()) << "no themed glyph";
    EXPECT_GT(plain.CountOther(kUntouched), 0);
    EXPECT_TRUE(grid.SameColors(plain));
}

// Headers and the select-all area lie on the button face; an item is the
// HEADER style's item (part 1, state 1) while that is open, else the base
// look's raised frame, and the select-all border is the same item.
TEST_F(FlatLook2003Grid, HeadersByTheHeaderStyle) {
    Look2003Grid grid;
    DibCanvas back(48, 28, kUntouched), all(48, 28, kUntouched);
    m_pLook->OnFillGridHeaderBackground(&grid, &back.cdc(), Grid2003Rect);
    EXPECT_EQ(40 * 20, back.Count(g_QelGlobalData.clrBtnFace, Grid2003Rect));
    EXPECT_TRUE(m_pLook->OnFillGridSelectAllAreaBackground(&grid, &all.cdc(), Grid2003Rect, TRUE));
    EXPECT_TRUE(all.SameColors(back));

    CQelPVisualManager base(TRUE);
    DibCanvas frame(48, 28, kUntouched), baseFrame(48, 28, kUntouched), corner(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawGridHeaderItemBorder(&grid, &frame.cdc(), Grid2003Rect, FALSE));
    base.OnDrawGridHeaderItemBorder(&grid, &baseFrame.cdc(), Grid2003Rect, FALSE);
    EXPECT_TRUE(frame.SameColors(baseFrame));
    EXPECT_TRUE(m_pLook->OnDrawGridSelectAllAreaBorder(&grid, &corner.cdc(), Grid2003Rect, TRUE));
    EXPECT_TRUE(corner.SameColors(baseFrame));
    EXPECT_TRUE(g_header2003Calls.empty());

    m_pLook->OpenHeader();
    DibCanvas themed(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawGridHeaderItemBorder(&grid, &themed.cdc(), Grid2003Rect, TRUE));
    EXPECT_TRUE(m_pLook->OnDrawGridSelectAllAreaBorder(&grid, &themed.cdc(), Grid2003Rect, FALSE));
    ASSERT_EQ(2u, g_header2003Calls.size());
    for (const Header2003Call& call : g_header2003Calls) {
        EXPECT_EQ(1, call.nPart);
        EXPECT_EQ(1, call.nState);
        EXPECT_EQ(Grid2003Rect, call.rect);
    }
    EXPECT_EQ(0, themed.CountOther(kUntouched));
}

// In the XP fallback an open HEADER style is not used for header items.
TEST_F(FlatLook2003Grid, HeaderItemsInHighContrast) {
    Look2003Grid grid;
    ScopedDisplay display(32, TRUE);
    m_pLook->OnUpdateSystemColors();
    m_pLook->CloseThemes();
    m_pLook->OpenHeader();
    CQelPVisualManager base(TRUE);
    DibCanvas frame(48, 28, kUntouched), baseFrame(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawGridHeaderItemBorder(&grid, &frame.cdc(), Grid2003Rect, FALSE));
    base.OnDrawGridHeaderItemBorder(&grid, &baseFrame.cdc(), Grid2003Rect, FALSE);
    EXPECT_TRUE(frame.SameColors(baseFrame));
    EXPECT_TRUE(g_header2003Calls.empty());
}

// Row headers: lines in the theme shadow at the left, at right - 1 and
// along the top; the bottom edge and the inside untouched.
TEST_F(FlatLook2003Grid, RowHeaderLines) {
    Look2003Grid grid;
    DibCanvas canvas(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawGridRowHeaderItemBorder(&grid, &canvas.cdc(), Grid2003Rect, FALSE));
    const COLORREF clr = g_QelGlobalData.clrThemeShadow;
    EXPECT_EQ(20, canvas.Count(clr, CRect(4, 4, 5, 24)));
    EXPECT_EQ(20, canvas.Count(clr, CRect(43, 4, 44, 24)));
    EXPECT_EQ(40, canvas.Count(clr, CRect(4, 4, 44, 5)));
    EXPECT_EQ(38 * 19, canvas.Count(kUntouched, CRect(5, 5, 43, 24)));
}

// The select-all marker: the lower right half in the sort-arrow colour while
// its flag is set, in the separator colour otherwise; the caller's clip
// region comes back.
TEST_F(FlatLook2003Grid, SelectAllMarker) {
    Look2003Grid grid;
    const CRect rect(10, 4, 30, 24);
    for (BOOL bFlag : {FALSE, TRUE}) {
        SCOPED_TRACE(bFlag ? "flag" : "no flag");
        DibCanvas canvas(48, 28, kUntouched);
        CRgn rgnCaller;
        rgnCaller.CreateRectRgn(0, 0, 40, 28);
        canvas.cdc().SelectClipRgn(&rgnCaller);
        m_pLook->OnDrawGridSortArrow(&grid, &canvas.cdc(), rect, TRUE, bFlag);
        const COLORREF clr = bFlag ? m_pLook->clrGridSortArrow : m_pLook->clrSeparator;
        EXPECT_RGB(clr, canvas.Pixel(28, 22));
        EXPECT_RGB(clr, canvas.Pixel(28, 8));
        EXPECT_RGB(kUntouched, canvas.Pixel(12, 20));
        CRgn rgnAfter;
        rgnAfter.CreateRectRgn(0, 0, 0, 0);
        ASSERT_EQ(1, ::GetClipRgn(canvas.dc(), (HRGN)rgnAfter.GetSafeHandle()));
        EXPECT_TRUE(rgnAfter.EqualRgn(&rgnCaller));
    }
}

// The group underline of a grid in the look's colours is the toolbar's
// bottom line; any other grid's is the base look's. The data border is two
// frames in the dark hot gradient; the caption row lies on the toolbar's
// light brush; tree lines are the menu-bar highlight.
TEST_F(FlatLook2003Grid, UnderlineBorderCaptionAndTreeLines) {
    Look2003Grid grid;
    const CRect line(4, 10, 44, 12);
    DibCanvas plain(48, 28, kUntouched), basePlain(48, 28, kUntouched);
    m_pLook->OnDrawGridGroupUnderline(&grid, &plain.cdc(), line);
    CQelPVisualManager base(TRUE);
    base.OnDrawGridGroupUnderline(&grid, &basePlain.cdc(), line);
    EXPECT_TRUE(plain.SameColors(basePlain));
    grid.FollowLook(TRUE);
    DibCanvas look(48, 28, kUntouched);
    look.cdc().SetBkColor(RGB(9, 8, 7));
    m_pLook->OnDrawGridGroupUnderline(&grid, &look.cdc(), line);
    EXPECT_EQ(80, look.Count(m_pLook->clrToolBarBottomLine, line));
    EXPECT_RGB(RGB(9, 8, 7), look.cdc().GetBkColor());

    DibCanvas border(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawGridDataBorder(&grid, &border.cdc(), Grid2003Rect));
    const COLORREF clr = m_pLook->clrHighlightGradientDark;
    EXPECT_RGB(clr, border.Pixel(4, 10));
    EXPECT_RGB(clr, border.Pixel(5, 10));
    EXPECT_RGB(clr, border.Pixel(42, 22));
    EXPECT_RGB(kUntouched, border.Pixel(6, 10));

    EXPECT_EQ(&m_pLook->brToolBarGradientLight, m_pLook->GetGridCaptionBrush(&grid));
    EXPECT_RGB(m_pLook->clrMenuBarHighlight, m_pLook->GetGridTreeLineColor());
}

// The colour set while the HEADER style is open, entry by entry as the
// record's 32-bit values count; every other entry keeps its default.
TEST_F(FlatLook2003Grid, ColourSetWithTheHeaderStyle) {
    Look2003Grid grid;
    m_pLook->OpenHeader();
    QelP_GRID_COLOR_DATA colors;
    ASSERT_TRUE(m_pLook->GetGridColorTheme(&grid, colors));
    const CQelPVisualManager2003& v = *m_pLook;
    const COLORREF clrText = g_QelGlobalData.clrThemeText;
    const COLORREF h = v.clrMenuBarHighlight;
    const COLORREF clrSelText =
        (GetRValue(h) <= 100 || GetGValue(h) <= 100 || GetBValue(h) <= 100) ? RGB(255, 255, 255) : RGB(0, 0, 0);
    const struct {
        int nEntry;
        COLORREF clr;
    } entries[] = {
        {3, v.clrToolBarGradientLight},
        {4, clrText},
        {8, CQelPDrawManager::MixColorsWeighted(v.clrToolBarGradientDark, v.clrToolBarGradientLight, 1.0, 1, 1)},
        {9, clrText},
        {13, v.clrToolBarGradientDark},
        {14, clrText},
        {15, v.clrToolBarGradientLight},
        {18, v.clrHighlightGradientDark},
        {19, clrText},
        {20, v.clrHighlightGradientLight},
        {23, h},
        {24, clrSelText},
        {38, m_pLook->GetGridGroupBackColor(&grid)},
        {42, v.clrToolBarGradientDark},
        {43, v.clrToolBarGradientDark},
        {44, v.clrToolBarGradientDark},
    };
    const QelP_GRID_COLOR_DATA defaults;
    std::vector<bool> written(105, false);
    for (const auto& e : entries) {
        EXPECT_EQ((DWORD)e.clr, GridRecordEntry(colors, e.nEntry)) << "entry " << e.nEntry;
        written[e.nEntry] = true;
    }
    for (int i = 0; i < 105; i++) {
        if (!written[i]) EXPECT_EQ(GridRecordEntry(defaults, i), GridRecordEntry(colors, i)) << "entry " << i;
    }
}

// While the HEADER style is closed, even at 32 bits per pixel, and in the
// fallback with it open, the set is the XP look's.
TEST_F(FlatLook2003Grid, ColourSetFallsToTheXPRule) {
    Look2003Grid grid;
    ASSERT_EQ(32, g_QelGlobalData.nBitsPerPixel);
    QelP_GRID_COLOR_DATA closed, xp;
    ASSERT_TRUE(m_pLook->GetGridColorTheme(&grid, closed));
    ASSERT_TRUE(m_pLook->CQelPVisualManagerXP::GetGridColorTheme(&grid, xp));
    EXPECT_EQ(0, memcmp(&closed, &xp, sizeof(xp)));
    EXPECT_RGB(m_pLook->clrBarBackground, closed.m_EvenColors.m_clrBackground);

    ScopedDisplay display(8, FALSE);
    m_pLook->OnUpdateSystemColors();
    m_pLook->CloseThemes();
    m_pLook->OpenHeader();
    QelP_GRID_COLOR_DATA low, lowXP;
    ASSERT_TRUE(m_pLook->GetGridColorTheme(&grid, low));
    ASSERT_TRUE(m_pLook->CQelPVisualManagerXP::GetGridColorTheme(&grid, lowXP));
    EXPECT_EQ(0, memcmp(&low, &lowXP, sizeof(low)));
}

// The VS2005 look's set is the XP look's whether or not the HEADER style is open.
TEST_F(FlatLook2003Grid, VS2005ColourSetIsTheXPRule) {
    HeaderSpyLook<CQelPVisualManagerVS2005> look;
    Look2003Grid grid;
    for (BOOL bOpen : {FALSE, TRUE}) {
        look.OpenHeader(bOpen);
        QelP_GRID_COLOR_DATA colors, xp;
        ASSERT_TRUE(look.GetGridColorTheme(&grid, colors));
        ASSERT_TRUE(look.CQelPVisualManagerXP::GetGridColorTheme(&grid, xp));
        EXPECT_EQ(0, memcmp(&colors, &xp, sizeof(xp))) << (bOpen ? "open" : "closed");
        EXPECT_RGB(look.clrBarBackground, colors.m_EvenColors.m_clrBackground);
    }
}

// Property-list items of a list drawn in the look's colours: selected on the
// hot fill with the highlighted menu text, else on the theme face in the
// theme text; a disabled item's text greyed. A list without its look flags,
// and every list in the fallback, gets the base look's item.
TEST_F(FlatLook2003Grid, PropertyListItems) {
    const QelGlobalData& gd = g_QelGlobalData;
    QelPropertyList list;
    list.bVisualManagerStyle = TRUE;
    QelProperty enabled, disabled;
    disabled.bEnabled = FALSE;
    const CRect rect(2, 2, 30, 16);
    DibCanvas hot(32, 18, kUntouched);
    m_pLook->OnFillHighlightedArea(&hot.cdc(), rect, &m_pLook->brHighlight, NULL);
    ASSERT_EQ(0, hot.Count(kUntouched, rect));
    struct Case {
        QelProperty* pProp;
        BOOL bSelected;
        COLORREF clrText;
    } cases[] = {
        {&enabled, TRUE, m_pLook->GetHighlightedMenuItemTextColor(NULL)},
        {&disabled, TRUE, gd.clrGrayedText},
        {&enabled, FALSE, gd.clrThemeText},
        {&disabled, FALSE, gd.clrGrayedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bSelected ? "selected" : "idle");
        DibCanvas canvas(32, 18, kUntouched);
        EXPECT_RGB(c.clrText, m_pLook->OnFillPropListItem(&canvas.cdc(), c.pProp, &list, &rect, c.bSelected));
        if (c.bSelected) {
            EXPECT_TRUE(canvas.SameColors(hot));
        } else {
            EXPECT_EQ(rect.Width() * rect.Height(), canvas.Count(gd.clrThemeFace, rect));
        }
    }

    QelPropertyList plainList;
    CQelPVisualManager base(TRUE);
    DibCanvas item(32, 18, kUntouched), baseItem(32, 18, kUntouched);
    EXPECT_EQ(base.OnFillPropListItem(&baseItem.cdc(), &enabled, &plainList, &rect, TRUE),
              m_pLook->OnFillPropListItem(&item.cdc(), &enabled, &plainList, &rect, TRUE));
    EXPECT_TRUE(item.SameColors(baseItem));

    ScopedDisplay display(8, FALSE);
    m_pLook->OnUpdateSystemColors();
    base.OnUpdateSystemColors();
    DibCanvas low(32, 18, kUntouched), baseLow(32, 18, kUntouched);
    EXPECT_EQ(base.OnFillPropListItem(&baseLow.cdc(), &enabled, &list, &rect, FALSE),
              m_pLook->OnFillPropListItem(&low.cdc(), &enabled, &list, &rect, FALSE));
    EXPECT_TRUE(low.SameColors(baseLow));
}
