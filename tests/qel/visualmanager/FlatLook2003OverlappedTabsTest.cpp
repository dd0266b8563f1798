// The 2003 look's overlapped tabs (style 4): a slanted leading edge, the
// upper and lower colours with a band between them, the outline with its
// light inner line, the active tab's strip along its page, tabs left out
// where the strip does not reach them, and the caller's clip region given
// back. Other styles and the XP fallback keep the XP look's tabs.
#include "CQelPDrawManager.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager2003.h"
#include "FlatLookFixture.h"
#include "TabWndHost.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

// A tab window whose hot tab a test sets.
class OverlappedTabWnd : public CQelPTabWnd {
public:
    using CQelPTabWnd::m_iHighlighted;
};

// A tab window of a style with three tabs above their pages, tab 0 active.
class OverlappedTabHost : public TabWndHost<OverlappedTabWnd> {
public:
    explicit OverlappedTabHost(int nStyle = CQelPTabWnd::STYLE_3D_ONENOTE)
        : TabWndHost<OverlappedTabWnd>(nStyle, CQelPBaseTabWnd::LOCATION_TOP, L"Tab", 3, 400) {
        tab.GetTabsRect(rectStrip);
        rectTab = CRect(rectStrip.left + 40, rectStrip.top, rectStrip.left + 160, rectStrip.bottom);
    }
    CRect rectStrip;
    CRect rectTab;
};

const COLORREF OverlappedOwnColor = RGB(100, 120, 140);

}  // namespace

class FlatLook2003OverlappedTabs : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        m_pLook = static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
        ASSERT_TRUE(m_pLook != NULL);
    }
    CQelPVisualManager2003* m_pLook = NULL;
};

// An active tab of its own colour, with the tab gradient: the upper part in
// the colour scaled by 1.22, the lower part in the colour itself, the
// outline in the dark shadow with the light line inside it, and a strip in
// the tab's colour along the page edge.
TEST_F(FlatLook2003OverlappedTabs, ActiveTabOfItsOwnColour) {
    const QelGlobalData& gd = g_QelGlobalData;
    OverlappedTabHost host;
    ASSERT_GT(host.rectStrip.Height(), 10);
    host.tab.SetTabBkColor(0, OverlappedOwnColor);
    m_pLook->bTabGradient = TRUE;
    const CRect& r = host.rectTab;
    const int h = r.Height();
    DibCanvas canvas(400, 100, kUntouched);
    m_pLook->OnDrawTab(&canvas.cdc(), r, 0, TRUE, &host.tab);
    EXPECT_RGB(CQelPDrawManager::ScaleColorChannels(OverlappedOwnColor, 1.22, 1.22, 1.22),
               canvas.Pixel(r.left + h + 5, r.top + 2));
    EXPECT_RGB(OverlappedOwnColor, canvas.Pixel(r.right - 5, r.bottom - 1));
    EXPECT_RGB(gd.clrThemeDkShadow, canvas.Pixel(r.left + h + 5, r.top));
    EXPECT_RGB(gd.clrThemeDkShadow, canvas.Pixel(r.right, r.top + 5));
    EXPECT_RGB(gd.clrThemeHilite, canvas.Pixel(r.left + h + 5, r.top + 1));
    EXPECT_RGB(OverlappedOwnColor, canvas.Pixel(r.left + 5, r.bottom));
    EXPECT_RGB(gd.clrThemeDkShadow, canvas.Pixel(r.left, r.bottom));
    EXPECT_RGB(kUntouched, canvas.Pixel(r.left - 1, r.bottom));
    // Left of the slanted edge nothing is painted.
    EXPECT_RGB(kUntouched, canvas.Pixel(r.left + 2, r.top + 2));

    m_pLook->bTabGradient = FALSE;
    DibCanvas flat(400, 100, kUntouched);
    m_pLook->OnDrawTab(&flat.cdc(), r, 0, TRUE, &host.tab);
    const COLORREF clrBoth = CQelPDrawManager::ScaleColorChannels(OverlappedOwnColor, 1.1, 1.1, 1.1);
    EXPECT_RGB(clrBoth, flat.Pixel(r.left + h + 5, r.top + 2));
    EXPECT_RGB(clrBoth, flat.Pixel(r.right - 5, r.bottom - 1));
    EXPECT_RGB(gd.clrThemeDkShadow, flat.Pixel(r.left + h + 5, r.top));
    EXPECT_RGB(clrBoth, flat.Pixel(r.left + h + 5, r.top + 1));
}

// An idle tab without a colour lies in the toolbar gradient's colours; the
// hot one takes the menu-bar highlight.
TEST_F(FlatLook2003OverlappedTabs, IdleAndHotTabColours) {
    OverlappedTabHost host;
    m_pLook->bTabGradient = TRUE;
    const CRect& r = host.rectTab;
    const int h = r.Height();
    DibCanvas canvas(400, 100, kUntouched);
    m_pLook->OnDrawTab(&canvas.cdc(), r, 1, FALSE, &host.tab);
    EXPECT_RGB(m_pLook->clrToolBarGradientLight, canvas.Pixel(r.right - 8, r.top + 2));
    EXPECT_RGB(m_pLook->clrToolBarGradientDark, canvas.Pixel(r.right - 8, r.bottom - 1));

    m_pLook->clrMenuBarHighlight = RGB(250, 200, 90);
    host.tab.m_iHighlighted = 1;
    DibCanvas hot(400, 100, kUntouched);
    m_pLook->OnDrawTab(&hot.cdc(), r, 1, FALSE, &host.tab);
    EXPECT_RGB(CQelPDrawManager::ScaleColorChannels(m_pLook->clrMenuBarHighlight, 1.22, 1.22, 1.22),
               hot.Pixel(r.left + h + 5, r.top + 2));
    EXPECT_RGB(m_pLook->clrMenuBarHighlight, hot.Pixel(r.right - 8, r.bottom - 1));
}

// A tab that is neither active nor first is left out unless the strip
// reaches 10 pixels past its slanted edge; any tab whose right end lies
// within 10 pixels of the strip's left.
TEST_F(FlatLook2003OverlappedTabs, TabsOutsideTheStripAreLeftOut) {
    OverlappedTabHost host;
    const CRect& s = host.rectStrip;
    const int h = s.Height();
    const CRect rectPastEnd(s.right - h - 9, s.top, s.right + 60, s.bottom);
    DibCanvas canvas(400, 100, kUntouched);
    m_pLook->OnDrawTab(&canvas.cdc(), rectPastEnd, 1, FALSE, &host.tab);
    EXPECT_EQ(0, canvas.CountOther(kUntouched));
    m_pLook->OnDrawTab(&canvas.cdc(), CRect(s.left - 100, s.top, s.left + 10, s.bottom), 0, TRUE, &host.tab);
    EXPECT_EQ(0, canvas.CountOther(kUntouched));
    // The active tab is drawn while the strip reaches 10 pixels into it, cut
    // at the strip's end with a line there.
    m_pLook->OnDrawTab(&canvas.cdc(), rectPastEnd, 0, TRUE, &host.tab);
    EXPECT_GT(canvas.CountOther(kUntouched), 0);
    EXPECT_EQ(0, canvas.CountOther(kUntouched, CRect(s.right + 1, 0, 400, 100)));
    EXPECT_RGB(g_QelGlobalData.clrThemeDkShadow, canvas.Pixel(s.right, s.top + h / 2));
}

// The caller's clip region comes back unchanged.
TEST_F(FlatLook2003OverlappedTabs, CallersClipRegionIsGivenBack) {
    OverlappedTabHost host;
    DibCanvas canvas(400, 100, kUntouched);
    CRgn rgnCaller;
    rgnCaller.CreateRectRgn(5, 0, 390, 60);
    canvas.cdc().SelectClipRgn(&rgnCaller);
    m_pLook->OnDrawTab(&canvas.cdc(), host.rectTab, 1, FALSE, &host.tab);
    CRgn rgnAfter;
    rgnAfter.CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(1, ::GetClipRgn(canvas.dc(), (HRGN)rgnAfter.GetSafeHandle()));
    EXPECT_TRUE(rgnAfter.EqualRgn(&rgnCaller));
}

// Other styles, and style 4 in the XP fallback, draw the XP look's tabs.
TEST_F(FlatLook2003OverlappedTabs, OtherStylesAndTheFallbackDrawTheXPTabs) {
    for (int nStyle : {CQelPTabWnd::STYLE_3D, CQelPTabWnd::STYLE_3D_VS2005}) {
        SCOPED_TRACE(testing::Message() << "style " << nStyle);
        OverlappedTabHost host(nStyle);
        DibCanvas look(400, 100, kUntouched), xp(400, 100, kUntouched);
        m_pLook->OnDrawTab(&look.cdc(), host.rectTab, 0, TRUE, &host.tab);
        m_pLook->CQelPVisualManagerXP::OnDrawTab(&xp.cdc(), host.rectTab, 0, TRUE, &host.tab);
        EXPECT_TRUE(look.SameColors(xp));
    }
    ScopedDisplay display(8, FALSE);
    m_pLook->OnUpdateSystemColors();
    OverlappedTabHost host;
    DibCanvas look(400, 100, kUntouched), xp(400, 100, kUntouched);
    m_pLook->OnDrawTab(&look.cdc(), host.rectTab, 0, TRUE, &host.tab);
    m_pLook->CQelPVisualManagerXP::OnDrawTab(&xp.cdc(), host.rectTab, 0, TRUE, &host.tab);
    EXPECT_TRUE(look.SameColors(xp));
}
