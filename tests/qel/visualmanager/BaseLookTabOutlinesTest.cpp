// Base look, tab strips: the 3-D tab's outline by location, state, outline
// option, own colour, colour depth and dark look; the band that joins the
// active tab to the content (3-D, overlapped and sloped); the colour band of
// a shapeless strip's tab; the active tab's text colour; a flat tab's label.
#include <algorithm>
#include <memory>
#include <vector>

#include "BaseLookFixture.h"
#include "CQelPDrawManager.h"
#include "CQelPTabWnd.h"
#include "TabWndHost.h"

using namespace baselook;

namespace {

constexpr COLORREF OutlineTabColor = RGB(40, 120, 200);
constexpr COLORREF ActiveLabelColor = RGB(200, 0, 120);

// A look that calls itself dark.
class DarkTabLook : public CQelPVisualManager {
public:
    DarkTabLook() : CQelPVisualManager(TRUE) {}
    BOOL IsDarkTheme() override { return TRUE; }
};

// The box of the pixels of a colour in a canvas (empty: none).
CRect BoxOf(const DibCanvas& canvas, COLORREF clr) {
    CRect box(0, 0, 0, 0);
    bool bAny = false;
    for (int y = 0; y < canvas.height(); y++)
        for (int x = 0; x < canvas.width(); x++)
            if (canvas.Pixel(x, y) == clr) {
                box = bAny ? CRect(std::min((int)box.left, x), std::min((int)box.top, y),
                                   std::max((int)box.right, x + 1), std::max((int)box.bottom, y + 1))
                           : CRect(x, y, x + 1, y + 1);
                bAny = true;
            }
    return box;
}

class BaseLookTabOutlines : public BaseLookTest {
protected:
    // One tab (20, 20)-(100, 40) of a tab window of the style, drawn on the back colour.
    std::unique_ptr<DibCanvas> Draw(CQelPVisualManager* pLook, int nStyle, int location, BOOL bActive,
                                    COLORREF clrTab = QelNoColor) {
        TabWndHost<> host(nStyle, location);
        host.tab.RecalcLayout();
        CRect strip;
        host.tab.GetTabsRect(strip);
        EXPECT_GT(strip.right, 110);
        if (clrTab != QelNoColor) host.tab.SetTabBkColor(1, clrTab);
        auto canvas = std::make_unique<DibCanvas>(140, 60, Back);
        canvas->cdc().SetBkMode(TRANSPARENT);
        pLook->OnDrawTab(&canvas->cdc(), CRect(20, 20, 100, 40), 1, bActive, &host.tab);
        return canvas;
    }
};

}  // namespace

TEST_F(BaseLookTabOutlines, ThreeDOutlineByLocationStateAndOption) {
    const int Top = CQelPBaseTabWnd::LOCATION_TOP, Bottom = CQelPBaseTabWnd::LOCATION_BOTTOM;
    struct Probe {
        int x, y;
        COLORREF clr;
    };
    struct Case {
        const char* name;
        int location;
        BOOL bActive, bOutline;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // Above: the dark right side, the highlighted top and left, an inner shadow line, the face band below.
        {"above, active",
         Top,
         TRUE,
         TRUE,
         {{100, 30, DkShadow},
          {100, 40, DkShadow},
          {99, 21, DkShadow},
          {99, 30, Shadow},
          {60, 20, Hilite},
          {21, 21, Hilite},
          {20, 30, Hilite},
          {60, 40, Face},
          {60, 41, Face},
          {60, 42, Back}}},
        {"above, inactive: one row shorter, no band",
         Top,
         FALSE,
         TRUE,
         {{100, 39, DkShadow}, {100, 40, Back}, {99, 39, Shadow}, {99, 40, Back}, {60, 41, Back}, {20, 39, Hilite}}},
        {"above, without the outline option: the shadow only",
         Top,
         TRUE,
         FALSE,
         {{100, 30, Shadow}, {60, 20, Shadow}, {20, 30, Shadow}, {99, 30, Back}}},
        // Below: the highlighted left side, the dark bottom and right, an inner shadow line, the band above.
        {"below, active",
         Bottom,
         TRUE,
         TRUE,
         {{20, 30, Hilite},
          {20, 37, Hilite},
          {20, 38, DkShadow},
          {60, 40, DkShadow},
          {100, 30, DkShadow},
          {100, 20, DkShadow},
          {60, 39, Shadow},
          {99, 30, Shadow},
          {60, 19, Face},
          {60, 18, Face},
          {60, 17, Back}}},
        {"below, without the outline option",
         Bottom,
         FALSE,
         FALSE,
         {{20, 30, Shadow}, {60, 40, Shadow}, {100, 30, Shadow}, {60, 39, Back}, {60, 19, Back}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pLook->m_b3DTabOutline = c.bOutline;
        auto canvas = Draw(m_pLook.get(), 0, c.location, c.bActive);
        for (const Probe& p : c.probes) EXPECT_RGB(p.clr, canvas->Pixel(p.x, p.y)) << p.x << "," << p.y;
    }
}

TEST_F(BaseLookTabOutlines, OwnColourPensOfAnInactiveTabAndTheDarkLook) {
    const int Top = CQelPBaseTabWnd::LOCATION_TOP;
    const COLORREF Lighter = CQelPDrawManager::ScaleColorPercent(OutlineTabColor, 120);
    const COLORREF Darker = CQelPDrawManager::ScaleColorPercent(OutlineTabColor, 95);
    ASSERT_NE(Lighter, OutlineTabColor);
    ASSERT_NE(Darker, OutlineTabColor);
    {
        SCOPED_TRACE("inactive with its own colour");
        auto canvas = Draw(m_pLook.get(), 0, Top, FALSE, OutlineTabColor);
        EXPECT_RGB(Darker, canvas->Pixel(100, 30));
        EXPECT_RGB(Lighter, canvas->Pixel(20, 30));
        EXPECT_RGB(Lighter, canvas->Pixel(60, 20));
        EXPECT_RGB(OutlineTabColor, canvas->Pixel(99, 30));
        EXPECT_RGB(OutlineTabColor, canvas->Pixel(22, 30)) << "filled with its colour";
    }
    {
        SCOPED_TRACE("active with its own colour: the look's pens, the band in its colour");
        auto canvas = Draw(m_pLook.get(), 0, Top, TRUE, OutlineTabColor);
        EXPECT_RGB(DkShadow, canvas->Pixel(100, 30));
        EXPECT_RGB(Hilite, canvas->Pixel(20, 30));
        EXPECT_RGB(OutlineTabColor, canvas->Pixel(60, 41));
    }
    {
        SCOPED_TRACE("inactive with its own colour at 8 bits per pixel: the look's pens");
        PinDisplay(8, FALSE);
        auto canvas = Draw(m_pLook.get(), 0, Top, FALSE, OutlineTabColor);
        EXPECT_RGB(g_QelGlobalData.clrThemeDkShadow, canvas->Pixel(100, 30));
        EXPECT_RGB(g_QelGlobalData.clrThemeHilite, canvas->Pixel(20, 30));
        PinDisplay(32, FALSE);
    }
    {
        SCOPED_TRACE("a dark look swaps the highlight and dark pens and takes the light for the shadow");
        DarkTabLook dark;
        auto canvas = Draw(&dark, 0, Top, TRUE);
        EXPECT_RGB(Hilite, canvas->Pixel(100, 30));
        EXPECT_RGB(DkShadow, canvas->Pixel(20, 30));
        EXPECT_RGB(DkShadow, canvas->Pixel(60, 20));
        EXPECT_RGB(Light, canvas->Pixel(99, 30));
    }
}

TEST_F(BaseLookTabOutlines, ActiveBandOfShapedTabs) {
    const int Top = CQelPBaseTabWnd::LOCATION_TOP;
    struct Case {
        const char* name;
        int nStyle;
        bool bDark;
        int xFirst, xLast;  // the band's columns on row 41
        COLORREF clrBand;
    };
    const Case cases[] = {{"overlapped: moved right by 1, its left by 1 more", 4, false, 22, 100, Window},
                          {"sloped: its left 3 further right", 5, false, 23, 99, Window},
                          {"overlapped on a dark look: the face", 4, true, 22, 100, Face}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DarkTabLook dark;
        auto canvas = Draw(c.bDark ? (CQelPVisualManager*)&dark : m_pLook.get(), c.nStyle, Top, TRUE);
        EXPECT_RGB(c.clrBand, canvas->Pixel(c.xFirst, 41));
        EXPECT_RGB(c.clrBand, canvas->Pixel(c.xLast, 41));
        EXPECT_RGB(c.clrBand, canvas->Pixel(60, 40));
        EXPECT_RGB(Back, canvas->Pixel(c.xFirst - 1, 41));
        EXPECT_RGB(Back, canvas->Pixel(c.xLast + 1, 41));
        EXPECT_RGB(Back, canvas->Pixel(60, 42));
    }
}

TEST_F(BaseLookTabOutlines, ShapelessTabColourBandNextToTheContent) {
    struct Case {
        const char* name;
        int location;
        int nHeight;
        CRect band;
    };
    // Tabs below the content have it on top; the band is max(3, height / 6) high, 2 pixels in at both ends.
    const Case cases[] = {{"below, 24 high", CQelPBaseTabWnd::LOCATION_BOTTOM, 24, CRect(22, 20, 98, 24)},
                          {"above, 24 high", CQelPBaseTabWnd::LOCATION_TOP, 24, CRect(22, 40, 98, 44)},
                          {"below, 12 high", CQelPBaseTabWnd::LOCATION_BOTTOM, 12, CRect(22, 20, 98, 23)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabWndHost<> host(8, c.location);
        host.tab.SetTabBkColor(1, OutlineTabColor);
        DibCanvas canvas(140, 70, Back);
        canvas.cdc().SetBkMode(TRANSPARENT);
        m_pLook->OnDrawTabContent(&canvas.cdc(), CRect(20, 20, 100, 20 + c.nHeight), 1, FALSE, &host.tab, QelNoColor);
        EXPECT_EQ(c.band, BoxOf(canvas, OutlineTabColor));
        EXPECT_EQ(c.band.Width() * c.band.Height(), canvas.Count(OutlineTabColor));
    }
}

TEST_F(BaseLookTabOutlines, ActiveTabTextColourAndFlatLabelCentred) {
    // The active tab takes the window's active text colour unless it is the window text.
    struct Case {
        const char* name;
        BOOL bActive;
        COLORREF clrActiveText;
        COLORREF clrExpected;
    };
    const COLORREF Given = RGB(0, 120, 0);
    const Case cases[] = {{"active, own active colour", TRUE, ActiveLabelColor, ActiveLabelColor},
                          {"inactive", FALSE, ActiveLabelColor, Given},
                          {"active, the window text", TRUE, WindowText, Given}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabWndHost<> host(1, CQelPBaseTabWnd::LOCATION_BOTTOM, L"WWWW");
        host.tab.SetActiveTabTextColor(c.clrActiveText);
        DibCanvas canvas(140, 60, Back);
        canvas.cdc().SetBkMode(TRANSPARENT);
        m_pLook->OnDrawTabContent(&canvas.cdc(), CRect(20, 10, 120, 50), 0, c.bActive, &host.tab, Given);
        const CRect box = BoxOf(canvas, c.clrExpected);
        ASSERT_FALSE(box.IsRectEmpty());
        // A flat tab's label is centred both ways.
        EXPECT_NEAR(70, (box.left + box.right) / 2, 2);
        EXPECT_NEAR(30, (box.top + box.bottom) / 2, 3);
    }
}
