// Base look, overlapped and sloped ("shaped") tabs: the outline in the DC's
// pen with the highlight and shadow lines along it, above and below the
// content, a tab cut at the strip's right edge, and where the label sits
// once the slope and the image margin are taken off the content.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "BaseLookFixture.h"
#include "CQelPTabWnd.h"
#include "TabWndHost.h"

using namespace baselook;

namespace {

constexpr COLORREF Pen = RGB(0, 0, 0);  // the DC's own pen
constexpr COLORREF ShapedLabel = RGB(160, 0, 160);

// The columns of a canvas that hold a colour: first and last (-1: none).
std::pair<int, int> ColumnsOf(const DibCanvas& canvas, COLORREF clr) {
    int first = -1, last = -1;
    for (int x = 0; x < canvas.width(); x++)
        if (canvas.Count(clr, CRect(x, 0, x + 1, canvas.height())) > 0) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

class BaseLookShapedTabs : public BaseLookTest {
protected:
    std::unique_ptr<DibCanvas> Draw(int nStyle, int location, int iTab, BOOL bActive, const CRect& rectTab) {
        TabWndHost<> host(nStyle, location, L"WWW");
        host.tab.RecalcLayout();
        CRect strip;
        host.tab.GetTabsRect(strip);
        EXPECT_LE(strip.left, rectTab.left);
        host.tab.SetTabTextColor(iTab, ShapedLabel);
        auto canvas = std::make_unique<DibCanvas>(320, 100, Back);
        canvas->cdc().SetBkMode(TRANSPARENT);
        m_pLook->OnDrawTab(&canvas->cdc(), rectTab, iTab, bActive, &host.tab);
        m_rectStrip = strip;
        return canvas;
    }
    CRect m_rectStrip;
};

}  // namespace

TEST_F(BaseLookShapedTabs, OverlappedTabAboveTheContent) {
    // (20, 20)-(100, 40), h = 20: the outline (22, 40) (40, 22) (44, 20) (98, 20)
    // (100, 22) (100, 40) in the DC's pen; a highlight one pixel right of the
    // slope and one row under the top; the last line one pixel left of the right side.
    const CRect rect(20, 20, 100, 40);
    struct Probe {
        int x, y;
        COLORREF clr;
    };
    struct Case {
        const char* name;
        BOOL bActive, bOutline;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"active",
         TRUE,
         TRUE,
         {{31, 31, Pen},
          {32, 31, Hilite},
          {60, 20, Pen},
          {60, 21, Hilite},
          {98, 21, Hilite},
          {100, 30, Pen},
          {99, 30, Hilite},
          {92, 25, Window},
          {60, 41, Window}}},
        {"inactive: the shadow corner and right line",
         FALSE,
         TRUE,
         {{32, 31, Hilite}, {97, 21, Hilite}, {98, 21, Shadow}, {99, 30, Shadow}, {92, 25, Face}, {60, 41, Back}}},
        {"inactive without the outline option: the highlight to the end",
         FALSE,
         FALSE,
         {{97, 21, Hilite}, {98, 21, Hilite}, {99, 30, Hilite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pLook->m_b3DTabOutline = c.bOutline;
        auto canvas = Draw(4, CQelPBaseTabWnd::LOCATION_TOP, 0, c.bActive, rect);
        for (const Probe& p : c.probes) EXPECT_RGB(p.clr, canvas->Pixel(p.x, p.y)) << p.x << "," << p.y;
    }
}

TEST_F(BaseLookShapedTabs, BelowTheContentOnlyAnUncutTabGetsItsRightHighlight) {
    {
        SCOPED_TRACE("uncut: the highlight one pixel left of the right side");
        auto canvas = Draw(4, CQelPBaseTabWnd::LOCATION_BOTTOM, 0, FALSE, CRect(20, 20, 100, 40));
        // Below: the right side runs from (100, 37) up to (100, 19).
        EXPECT_RGB(Pen, canvas->Pixel(100, 30));
        EXPECT_RGB(Hilite, canvas->Pixel(99, 30));
        EXPECT_RGB(Hilite, canvas->Pixel(99, 20));
        EXPECT_RGB(Hilite, canvas->Pixel(99, 37));
    }
    {
        SCOPED_TRACE("cut at the strip's right edge: a line there, no highlight");
        TabWndHost<> host(4, CQelPBaseTabWnd::LOCATION_BOTTOM, L"WWW");
        host.tab.RecalcLayout();
        CRect strip;
        host.tab.GetTabsRect(strip);
        auto canvas =
            Draw(4, CQelPBaseTabWnd::LOCATION_BOTTOM, 0, FALSE, CRect(strip.right - 60, 20, strip.right + 15, 40));
        EXPECT_EQ(0, canvas->Count(Hilite));
        EXPECT_RGB(Pen, canvas->Pixel(strip.right, 30));
        EXPECT_EQ(0, canvas->CountOther(Back, CRect(strip.right + 1, 0, 320, 100))) << "nothing right of the strip";
    }
}

TEST_F(BaseLookShapedTabs, LabelCentredBetweenTheSlopeAndTheImageMargin) {
    // (20, 20)-(120, 60), h = 40, image margin 4: the content loses h on the
    // left and the margin on the right (three quarters of each for the active
    // tab of a sloped strip); the label is centred in what is left.
    struct Case {
        const char* name;
        int nStyle;
        BOOL bActive;
        int xCentre;
    };
    const Case cases[] = {{"overlapped, inactive", 4, FALSE, (20 + 40 + 120 - 4) / 2},
                          {"overlapped, active", 4, TRUE, (20 + 40 + 120 - 4) / 2},
                          {"sloped, inactive", 5, FALSE, (20 + 40 + 120 - 4) / 2},
                          {"sloped, active", 5, TRUE, (20 + 30 + 120 - 3) / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto canvas = Draw(c.nStyle, CQelPBaseTabWnd::LOCATION_TOP, 0, c.bActive, CRect(20, 20, 120, 60));
        const auto columns = ColumnsOf(*canvas, ShapedLabel);
        ASSERT_GE(columns.first, 0);
        EXPECT_NEAR(c.xCentre, (columns.first + columns.second + 1) / 2, 2);
    }
}
