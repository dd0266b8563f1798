// The XP look's own tabs (the default style: separators between idle tabs,
// the active tab filled and outlined, open towards its page) and the caption
// buttons of an outlook window in the XP, 2003 and VS2010 looks.
#include "CQelPTabWnd.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerXP.h"
#include "FlatLookFixture.h"
#include "TabWndHost.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

// A tab window of a style with three tabs, tab 0 active.
using XPTabHost = TabWndHost<>;

const CRect XPTabRect(20, 30, 120, 52);

}  // namespace

class FlatLookXPTabs : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        m_pLook = static_cast<CQelPVisualManagerXP*>(Install(RUNTIME_CLASS(CQelPVisualManagerXP)));
        ASSERT_TRUE(m_pLook != NULL);
    }
    CQelPVisualManagerXP* m_pLook = NULL;
};

// The active tab above its page: the face inside, the light colour along its
// left side and far edge, the text colour down its right side, nothing on the
// edge towards the page; its label in the theme text colour.
TEST_F(FlatLookXPTabs, ActiveTabIsFilledAndOutlined) {
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect& r = XPTabRect;
    XPTabHost host(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP);
    DibCanvas canvas(300, 100, kUntouched);
    m_pLook->OnDrawTab(&canvas.cdc(), r, 0, TRUE, &host.tab);
    EXPECT_RGB(gd.clrThemeHilite, canvas.Pixel(r.left, r.top + 10));
    EXPECT_RGB(gd.clrThemeHilite, canvas.Pixel(r.left + 40, r.top));
    EXPECT_RGB(gd.clrThemeText, canvas.Pixel(r.right - 1, r.top + 10));
    EXPECT_RGB(gd.clrThemeFace, canvas.Pixel(r.left + 2, r.top + 3));
    EXPECT_RGB(gd.clrThemeFace, canvas.Pixel(r.left + 2, r.bottom - 1));
    EXPECT_RGB(kUntouched, canvas.Pixel(r.left + 2, r.bottom));
    EXPECT_GT(canvas.Count(gd.clrThemeText, CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom)), 0);
}

// Below its page the far edge is the bottom one, in the text colour; the top
// row stays open.
TEST_F(FlatLookXPTabs, ActiveTabBelowItsPage) {
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect& r = XPTabRect;
    XPTabHost host(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_BOTTOM);
    DibCanvas canvas(300, 100, kUntouched);
    m_pLook->OnDrawTab(&canvas.cdc(), r, 0, TRUE, &host.tab);
    EXPECT_RGB(gd.clrThemeText, canvas.Pixel(r.left + 40, r.bottom - 1));
    EXPECT_RGB(gd.clrThemeHilite, canvas.Pixel(r.left, r.top + 10));
    EXPECT_RGB(gd.clrThemeText, canvas.Pixel(r.right - 1, r.top + 10));
    EXPECT_RGB(gd.clrThemeFace, canvas.Pixel(r.left + 2, r.top));
}

// A window that asks for the line along the top of its strip gets the
// active tab's far edge in the menu colour.
TEST_F(FlatLookXPTabs, TopEdgeInTheMenuColour) {
    const CRect& r = XPTabRect;
    ASSERT_NE(m_pLook->clrMenuLight, g_QelGlobalData.clrThemeHilite);
    XPTabHost host(CQelPTabWnd::STYLE_3D_SCROLLED, CQelPBaseTabWnd::LOCATION_TOP);
    host.tab.m_bTopEdge = TRUE;
    DibCanvas canvas(300, 100, kUntouched);
    m_pLook->OnDrawTab(&canvas.cdc(), r, 0, TRUE, &host.tab);
    EXPECT_RGB(m_pLook->clrMenuLight, canvas.Pixel(r.left + 40, r.top));
}

// Idle tabs: not filled, a separator in the shadow colour at the right (the
// last tab's only with the tab highlight border), the label in the dark face
// colour; an idle tab of its own colour is filled with it.
TEST_F(FlatLookXPTabs, IdleTabsAreSetOffBySeparators) {
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect& r = XPTabRect;
    struct Case {
        int iTab;
        BOOL bHighlightBorder;
        BOOL bSeparator;
    };
    const Case cases[] = {{1, FALSE, TRUE}, {2, TRUE, TRUE}, {2, FALSE, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.iTab << " highlight border " << c.bHighlightBorder);
        XPTabHost host(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP);
        m_pLook->bTabHighlightBorder = c.bHighlightBorder;
        DibCanvas canvas(300, 100, kUntouched);
        m_pLook->OnDrawTab(&canvas.cdc(), r, c.iTab, FALSE, &host.tab);
        EXPECT_RGB(c.bSeparator ? gd.clrThemeShadow : kUntouched, canvas.Pixel(r.right - 1, r.top + 10));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.right - 1, r.top));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.left + 2, r.top + 3));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.left, r.top + 10));
        EXPECT_GT(canvas.Count(m_pLook->clrFaceDark, CRect(r.left, r.top, r.right - 1, r.bottom)), 0);
    }
    m_pLook->bTabHighlightBorder = TRUE;

    XPTabHost host(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP);
    host.tab.SetTabBkColor(1, RGB(200, 30, 40));
    DibCanvas canvas(300, 100, kUntouched);
    m_pLook->OnDrawTab(&canvas.cdc(), r, 1, FALSE, &host.tab);
    EXPECT_RGB(RGB(200, 30, 40), canvas.Pixel(r.left + 2, r.top + 3));
}

// Every other style draws the base look's tabs.
TEST_F(FlatLookXPTabs, OtherStylesDrawTheBaseTabs) {
    CQelPVisualManager base(TRUE);
    for (int nStyle : {CQelPTabWnd::STYLE_FLAT, CQelPTabWnd::STYLE_3D_ONENOTE, CQelPTabWnd::STYLE_3D_ROUNDED,
                       CQelPTabWnd::STYLE_POINTER}) {
        SCOPED_TRACE(testing::Message() << "style " << nStyle);
        XPTabHost host(nStyle, CQelPBaseTabWnd::LOCATION_TOP);
        DibCanvas xp(300, 100, kUntouched), plain(300, 100, kUntouched);
        m_pLook->OnDrawTab(&xp.cdc(), XPTabRect, 0, TRUE, &host.tab);
        base.OnDrawTab(&plain.cdc(), XPTabRect, 0, TRUE, &host.tab);
        EXPECT_TRUE(xp.SameColors(plain));
    }
}

// The caption buttons of an outlook window: an enabled hot or pressed button
// takes the hot or pressed fill, nothing else is filled; the text colour is
// a toolbar button's in the same state. At 8 bits per pixel the base button.
TEST_F(FlatLookXPTabs, OutlookCaptionButtons) {
    const CRect rect(2, 2, 22, 18);
    const int nArea = rect.Width() * rect.Height();
    struct Case {
        BOOL bHot, bPressed, bEnabled;
        COLORREF clrFill;
        CQelPVisualManager::QelButtonState state;
    };
    const Case cases[] = {
        {TRUE, FALSE, TRUE, m_pLook->clrHighlight, CQelPVisualManager::ButtonsIsHighlighted},
        {FALSE, TRUE, TRUE, m_pLook->clrHighlightPressed, CQelPVisualManager::ButtonsIsPressed},
        {TRUE, TRUE, TRUE, m_pLook->clrHighlightPressed, CQelPVisualManager::ButtonsIsPressed},
        {TRUE, FALSE, FALSE, kUntouched, CQelPVisualManager::ButtonsIsRegular},
        {FALSE, FALSE, TRUE, kUntouched, CQelPVisualManager::ButtonsIsRegular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hot " << c.bHot << " pressed " << c.bPressed << " enabled " << c.bEnabled);
        DibCanvas canvas(24, 20, kUntouched);
        const COLORREF clrText =
            m_pLook->OnDrawOutlookCaptionButton(&canvas.cdc(), rect, c.bHot, c.bPressed, c.bEnabled);
        EXPECT_EQ(nArea, canvas.Count(c.clrFill, rect));
        CQelPToolbarButton button;
        EXPECT_RGB(m_pLook->GetToolbarButtonTextColor(&button, c.state), clrText);
    }

    ScopedDisplay display(8, FALSE);
    m_pLook->OnUpdateSystemColors();
    CQelPVisualManager base(TRUE);
    for (BOOL bPressed : {FALSE, TRUE}) {
        DibCanvas xp(24, 20, kUntouched), plain(24, 20, kUntouched);
        EXPECT_RGB(base.OnDrawOutlookCaptionButton(&plain.cdc(), rect, TRUE, bPressed, TRUE),
                   m_pLook->OnDrawOutlookCaptionButton(&xp.cdc(), rect, TRUE, bPressed, TRUE));
        EXPECT_TRUE(xp.SameColors(plain));
    }
}

// The 2003 look: an idle enabled caption button's text is the light theme
// colour (it lies on the dark caption); every other button keeps the XP
// answer, as does every button in the XP fallback.
TEST_F(FlatLookXPTabs, OutlookCaptionButtonTextOf2003) {
    CQelPVisualManager2003* p2003 =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(p2003 != NULL);
    const CRect rect(0, 0, 20, 16);
    for (int nCase = 0; nCase < 8; nCase++) {
        const BOOL bHot = (nCase & 1) != 0, bPressed = (nCase & 2) != 0, bEnabled = (nCase & 4) != 0;
        SCOPED_TRACE(testing::Message() << "hot " << bHot << " pressed " << bPressed << " enabled " << bEnabled);
        DibCanvas canvas(20, 16, kUntouched);
        const COLORREF clrText = p2003->OnDrawOutlookCaptionButton(&canvas.cdc(), rect, bHot, bPressed, bEnabled);
        if (bEnabled && !bHot && !bPressed) {
            EXPECT_RGB(g_QelGlobalData.clrThemeHilite, clrText);
        } else {
            EXPECT_RGB(p2003->CQelPVisualManagerXP::OnDrawOutlookCaptionButton(NULL, rect, bHot, bPressed, bEnabled),
                       clrText);
        }
    }
    ScopedDisplay display(32, TRUE);
    p2003->OnUpdateSystemColors();
    EXPECT_RGB(p2003->CQelPVisualManagerXP::OnDrawOutlookCaptionButton(NULL, rect, FALSE, FALSE, TRUE),
               p2003->OnDrawOutlookCaptionButton(NULL, rect, FALSE, FALSE, TRUE));
}

// The VS2010 look: white text on an idle enabled caption button, the theme
// text on a hot, pressed or disabled one.
TEST_F(FlatLookXPTabs, OutlookCaptionButtonTextOfVS2010) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManagerVS2010));
    ASSERT_TRUE(pLook != NULL);
    const CRect rect(0, 0, 20, 16);
    for (int nCase = 0; nCase < 8; nCase++) {
        const BOOL bHot = (nCase & 1) != 0, bPressed = (nCase & 2) != 0, bEnabled = (nCase & 4) != 0;
        SCOPED_TRACE(testing::Message() << "hot " << bHot << " pressed " << bPressed << " enabled " << bEnabled);
        DibCanvas canvas(20, 16, kUntouched);
        const COLORREF expected = (bEnabled && !bHot && !bPressed) ? RGB(255, 255, 255) : g_QelGlobalData.clrThemeText;
        EXPECT_RGB(expected, pLook->OnDrawOutlookCaptionButton(&canvas.cdc(), rect, bHot, bPressed, bEnabled));
    }
}
