// The flat looks' tab windows: theme 25 (the 2016 look, style 0) draws flat
// tabs with an outlined active tab, its frame colours, frame erase, active
// back colour and strip-button variants; without the flat colours (8 bits
// per pixel, high contrast) every row draws as its fallback.
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2005.h"
#include "CQelPVisualManagerVS2008.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerVS2013.h"
#include "CQelPVisualManagerXP.h"
#include "FlatLookFixture.h"
#include "TabWndHost.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

// Theme 25's greys.
const COLORREF Hilite = RGB(253, 253, 253);
const COLORREF DkShadow = RGB(171, 171, 171);
const COLORREF Face = RGB(230, 230, 230);
const COLORREF Hot = RGB(224, 224, 224);
const COLORREF Pressed = RGB(197, 197, 197);
const COLORREF Text = RGB(70, 70, 70);
const COLORREF AccentText = RGB(13, 100, 200);
const COLORREF Accent = RGB(43, 87, 154);
const COLORREF OwnColor = RGB(210, 30, 40);

// A tab window whose hot tab a test can set.
class HotTabWnd : public CQelPTabWnd {
public:
    void SetHotTab(int iTab) { m_iHighlighted = iTab; }
    void SetActiveGroup(BOOL bActive) { m_bIsActiveInMDITabGroup = bActive; }
    void SetVisualManagerStyle(BOOL bSet) { m_bVisualManagerStyle = bSet; }
    void SetPropSheetTabs(BOOL bSet) { m_bPropSheetTabs = bSet; }
};

// A VS2013 look that keeps the label colour its tabs are given.
class VS2013TabLabelSpy : public CQelPVisualManagerVS2013 {
public:
    COLORREF m_clrLabel = CLR_INVALID;
    void OnDrawTabContent(CDC*, CRect, int, BOOL, CQelPBaseTabWnd*, COLORREF clrText) override { m_clrLabel = clrText; }
};

// A strip button whose hot and pushed states a test sets.
class StateButton : public CQelPButton {
public:
    StateButton(BOOL bHot, BOOL bPushed) {
        m_bHighlighted = bHot;
        m_bPushed = bPushed;
    }
};

// A plain (3-D) tab window with three tabs, tab 0 active.
class TabHost : public TabWndHost<HotTabWnd> {
public:
    explicit TabHost(int location, int nStyle = CQelPTabWnd::STYLE_3D) : TabWndHost<HotTabWnd>(nStyle, location) {
        tab.RecalcLayout();
    }
};

// A tab 30 pixels high (a colour band of 30 / 6 = 5 pixels).
const CRect TabRect(20, 30, 120, 60);

class FlatLookTabs : public Theme25Test {};

}  // namespace

// The active tab reaches one pixel into the content, filled in the hilite
// grey and outlined in the dark shadow on its three sides away from it.
TEST_F(FlatLookTabs, Theme25ActiveTabIsOnePixelTallerAndOutlinedOpenTowardsTheContent) {
    for (int location : {CQelPBaseTabWnd::LOCATION_TOP, CQelPBaseTabWnd::LOCATION_BOTTOM}) {
        const BOOL bAbove = location == CQelPBaseTabWnd::LOCATION_TOP;
        SCOPED_TRACE(bAbove ? "tabs above" : "tabs below");
        TabHost host(location);
        DibCanvas canvas(300, 100, kUntouched);
        m_pLook->OnDrawTab(&canvas.cdc(), TabRect, 0, TRUE, &host.tab);
        const CRect& r = TabRect;
        const int yJoin = bAbove ? r.bottom : r.top - 1;   // the row in the content
        const int yOuter = bAbove ? r.top : r.bottom - 1;  // the edge away from it
        const int yBeyond = bAbove ? r.bottom + 1 : r.top - 2;
        EXPECT_RGB(Hilite, canvas.Pixel(r.right - 4, (r.top + r.bottom) / 2 + (bAbove ? 8 : -8)));
        EXPECT_RGB(Hilite, canvas.Pixel(r.right - 4, yJoin));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.right - 4, yBeyond));
        EXPECT_RGB(DkShadow, canvas.Pixel(r.left, r.top + 10));
        EXPECT_RGB(DkShadow, canvas.Pixel(r.left, yJoin));
        EXPECT_RGB(DkShadow, canvas.Pixel(r.right - 1, r.top + 10));
        EXPECT_RGB(DkShadow, canvas.Pixel(r.right - 1, yJoin));
        EXPECT_RGB(DkShadow, canvas.Pixel(r.left + 50, yOuter));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.right, r.top + 10));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.left - 1, r.top + 10));
        // The label in the theme text grey.
        EXPECT_GT(canvas.Count(Text, r), 0);
    }
}

// The hot tab: one pixel shorter at top and bottom, the hot grey, no
// outline, and its label stays in the theme text grey, not the accent.
TEST_F(FlatLookTabs, Theme25HotTabIsOnePixelShorterWithAGreyLabel) {
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    host.tab.SetHotTab(1);
    DibCanvas canvas(300, 100, kUntouched);
    m_pLook->OnDrawTab(&canvas.cdc(), TabRect, 1, FALSE, &host.tab);
    const CRect& r = TabRect;
    EXPECT_RGB(kUntouched, canvas.Pixel(r.right - 4, r.top));
    EXPECT_RGB(Hot, canvas.Pixel(r.right - 4, r.top + 1));
    EXPECT_RGB(Hot, canvas.Pixel(r.right - 4, r.bottom - 2));
    EXPECT_RGB(kUntouched, canvas.Pixel(r.right - 4, r.bottom - 1));
    EXPECT_RGB(Hot, canvas.Pixel(r.left, r.top + 10));
    EXPECT_RGB(Hot, canvas.Pixel(r.left + 50, r.top + 1));
    EXPECT_GT(canvas.Count(Text, r), 0);
    EXPECT_EQ(0, canvas.Count(AccentText, r));
}

// An idle tab gets no fill, only its label.
TEST_F(FlatLookTabs, Theme25IdleTabIsOnlyItsLabel) {
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    DibCanvas canvas(300, 100, kUntouched);
    m_pLook->OnDrawTab(&canvas.cdc(), TabRect, 2, FALSE, &host.tab);
    EXPECT_GT(canvas.Count(Text, TabRect), 0);
    EXPECT_RGB(kUntouched, canvas.Pixel(TabRect.right - 4, TabRect.top + 2));
    EXPECT_RGB(kUntouched, canvas.Pixel(TabRect.right - 4, TabRect.bottom - 2));
}

// A tab's own colour: a band of height / 6 (at least 3) along the edge away
// from the content, 1 pixel in on each side for the active tab, 2 for others.
TEST_F(FlatLookTabs, Theme25OwnColourIsABandAwayFromTheContent) {
    struct Case {
        int location;
        BOOL bActive;
        int nHeight;
        int nBand;
        int nInset;
    };
    const Case cases[] = {
        {CQelPBaseTabWnd::LOCATION_TOP, TRUE, 30, 5, 1},
        {CQelPBaseTabWnd::LOCATION_TOP, FALSE, 30, 5, 2},
        {CQelPBaseTabWnd::LOCATION_BOTTOM, FALSE, 30, 5, 2},
        {CQelPBaseTabWnd::LOCATION_TOP, FALSE, 12, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "location " << c.location << " active " << c.bActive << " height "
                                        << c.nHeight);
        TabHost host(c.location);
        const int iTab = c.bActive ? 0 : 2;
        host.tab.SetTabBkColor(iTab, OwnColor);
        const CRect rect(20, 30, 120, 30 + c.nHeight);
        DibCanvas canvas(300, 100, kUntouched);
        m_pLook->OnDrawTab(&canvas.cdc(), rect, iTab, c.bActive, &host.tab);
        const BOOL bAbove = c.location == CQelPBaseTabWnd::LOCATION_TOP;
        // The active tab's band lies in its extended rectangle.
        CRect rectTab = rect;
        if (c.bActive) rectTab.bottom++;
        const int yBand = bAbove ? rectTab.top : rectTab.bottom - 1;
        const int yBandEnd = bAbove ? rectTab.top + c.nBand - 1 : rectTab.bottom - c.nBand;
        const int yPast = bAbove ? yBandEnd + 1 : yBandEnd - 1;
        const int x = rect.left + c.nInset;
        EXPECT_RGB(OwnColor, canvas.Pixel(x + 1, yBand + (bAbove ? 1 : -1)));
        EXPECT_RGB(OwnColor, canvas.Pixel(x, yBandEnd));
        EXPECT_RGB(OwnColor, canvas.Pixel(rect.right - c.nInset - 1, yBandEnd));
        EXPECT_NE(Rgb(OwnColor), Rgb(canvas.Pixel(x, yPast)));
        EXPECT_NE(Rgb(OwnColor), Rgb(canvas.Pixel(x - 1, yBandEnd)));
        EXPECT_NE(Rgb(OwnColor), Rgb(canvas.Pixel(rect.right - c.nInset, yBandEnd)));
    }
}

// The answers of theme 25 for a plain tab window.
TEST_F(FlatLookTabs, Theme25FrameColoursEraseAndActiveBackColour) {
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    COLORREF c[6] = {0, 0, 0, 0, 0, 0};
    CBrush* pbrFace = NULL;
    CBrush* pbrBlack = NULL;
    m_pLook->GetTabFrameColors(&host.tab, c[0], c[1], c[2], c[3], c[4], c[5], pbrFace, pbrBlack);
    for (int i : {0, 1, 2, 4, 5}) EXPECT_RGB(DkShadow, c[i]) << "output " << i + 1;

    DibCanvas canvas(300, 100, kUntouched);
    EXPECT_TRUE(m_pLook->OnEraseTabsFrame(&canvas.cdc(), CRect(0, 0, 300, 100), &host.tab));
    EXPECT_EQ(300 * 100, canvas.Count(Hilite));
    // With the active tab's own colour the frame takes it.
    host.tab.SetTabBkColor(0, OwnColor);
    EXPECT_TRUE(m_pLook->OnEraseTabsFrame(&canvas.cdc(), CRect(0, 0, 300, 100), &host.tab));
    EXPECT_EQ(300 * 100, canvas.Count(OwnColor));

    EXPECT_RGB(Face, m_pLook->GetActiveTabBackColor(&host.tab));
}

// The button on the active tab: hot grey, pressed grey, glyph in the second
// black variant; the rectangle is deflated by one.
TEST_F(FlatLookTabs, Theme25TabButtonOnTheActiveTab) {
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    const CRect rect(10, 10, 30, 30);
    for (BOOL bPressed : {FALSE, TRUE}) {
        SCOPED_TRACE(bPressed ? "pressed" : "hot");
        DibCanvas canvas(60, 60, kUntouched);
        m_pLook->m_nDrawnTab = 0;
        m_pLook->OnDrawTabButtonImage(&canvas.cdc(), rect, &host.tab, CQelPMenuImages::IdClose, TRUE, bPressed, FALSE);
        m_pLook->m_nDrawnTab = -1;
        EXPECT_RGB(kUntouched, canvas.Pixel(rect.left, rect.top));
        EXPECT_RGB(bPressed ? Pressed : Hot, canvas.Pixel(rect.left + 1, rect.top + 1));
        EXPECT_RGB(bPressed ? Pressed : Hot, canvas.Pixel(rect.right - 2, rect.bottom - 2));
        // The glyph drawn in the variant.
        DibCanvas glyph(60, 60, bPressed ? Pressed : Hot);
        CQelPMenuImages::DrawCentered(&glyph.cdc(), CQelPMenuImages::IdClose, CRect(11, 11, 29, 29),
                                      CQelPMenuImages::ImageBlack2);
        for (int y = 11; y < 29; y++)
            for (int x = 11; x < 29; x++) ASSERT_EQ(Rgb(glyph.Pixel(x, y)), Rgb(canvas.Pixel(x, y))) << x << "," << y;
    }
}

// The MDI tabs' border size: 0 outside a frame's framed MDI tabs, 5 inside
// them.
TEST_F(FlatLookTabs, Theme25MDITabsBorderIsFiveOnlyForAFramesFramedMDITabs) {
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    {
        HotTabWnd tab;
        ASSERT_TRUE(
            tab.Create(CQelPTabWnd::STYLE_3D, CRect(0, 0, 300, 100), pFrame, 1000, CQelPBaseTabWnd::LOCATION_TOP));
        CQelPButton button;
        EXPECT_EQ(0, m_pLook->GetMDITabsBorderSize(&tab, &button));
        tab.m_bIsMDITabs = TRUE;
        tab.SetDrawFrame(TRUE);
        EXPECT_EQ(5, m_pLook->GetMDITabsBorderSize(&tab, &button));
        tab.SetDrawFrame(FALSE);
        EXPECT_EQ(0, m_pLook->GetMDITabsBorderSize(&tab, &button));
        tab.DestroyWindow();
    }
    pFrame->DestroyWindow();
}

// Without the flat colours (8 bits per pixel, high contrast) the tab rows
// draw and answer as their fallback, the VS2010 look.
TEST_F(FlatLookTabs, WithoutFlatColoursTabsDrawAsTheirFallback) {
    for (int nCase = 0; nCase < 2; nCase++) {
        SCOPED_TRACE(nCase == 0 ? "8 bits per pixel" : "high contrast");
        ScopedDisplay display(nCase == 0 ? 8 : 32, nCase == 1);
        m_pLook->OnUpdateSystemColors();
        CQelPVisualManagerVS2010 base;
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
        for (int iTab = 0; iTab < 2; iTab++) {
            DibCanvas flat(300, 100, kUntouched), plain(300, 100, kUntouched);
            m_pLook->OnDrawTab(&flat.cdc(), TabRect, iTab, iTab == 0, &host.tab);
            base.OnDrawTab(&plain.cdc(), TabRect, iTab, iTab == 0, &host.tab);
            EXPECT_TRUE(flat.SameColors(plain)) << "tab " << iTab;
        }
        COLORREF f[6], b[6];
        CBrush *pf1, *pf2, *pb1, *pb2;
        m_pLook->GetTabFrameColors(&host.tab, f[0], f[1], f[2], f[3], f[4], f[5], pf1, pf2);
        base.GetTabFrameColors(&host.tab, b[0], b[1], b[2], b[3], b[4], b[5], pb1, pb2);
        for (int i = 0; i < 6; i++) EXPECT_RGB(b[i], f[i]) << "output " << i + 1;
        EXPECT_EQ(pb1, pf1);
        DibCanvas flat(100, 50, kUntouched), plain(100, 50, kUntouched);
        EXPECT_EQ(base.OnEraseTabsFrame(&plain.cdc(), CRect(0, 0, 100, 50), &host.tab),
                  m_pLook->OnEraseTabsFrame(&flat.cdc(), CRect(0, 0, 100, 50), &host.tab));
        EXPECT_TRUE(flat.SameColors(plain));
        EXPECT_EQ(base.GetActiveTabBackColor(&host.tab), m_pLook->GetActiveTabBackColor(&host.tab));
        EXPECT_EQ(base.HasTabCustomColor(&host.tab, 0), m_pLook->HasTabCustomColor(&host.tab, 0));
    }
    m_pLook->OnUpdateSystemColors();
}

// The border size a new MDI tab group takes from the look: 1 under the
// VS2005 look, 4 under the VS2008 look, and the tab window's own 2 under the
// base look (which answers -1).
TEST_F(FlatLookTabs, DefaultMDITabBorderSizeByLook) {
    EXPECT_EQ(1, Install(RUNTIME_CLASS(CQelPVisualManagerVS2005))->GetMDITabsStyle());
    EXPECT_EQ(4, Install(RUNTIME_CLASS(CQelPVisualManagerVS2008))->GetMDITabsStyle());
    EXPECT_EQ(-1, Install(RUNTIME_CLASS(CQelPVisualManager))->GetMDITabsStyle());
    EXPECT_FALSE(Install(RUNTIME_CLASS(CQelPVisualManager2003))->QueryTabbedPaneOption());
    EXPECT_TRUE(Install(RUNTIME_CLASS(CQelPVisualManager))->QueryTabbedPaneOption());
}

// The VS2012 look draws a 3-D tab window's tabs flat: the active tab filled
// with the hot colour one pixel short of the content; a tab with its own
// colour filled with it one pixel in on each side, with a band of it by the
// content, even in high contrast.
TEST_F(FlatLookTabs, VS2012DrawsPlainTabsFlatAndOwnColoursEvenInHighContrast) {
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    const CRect& r = TabRect;
    {
        DibCanvas canvas(300, 100, kUntouched);
        pLook->OnDrawTab(&canvas.cdc(), r, 0, TRUE, &host.tab);
        EXPECT_RGB(pLook->clrHighlight, canvas.Pixel(r.right - 3, r.top + 2));
        EXPECT_RGB(pLook->clrHighlight, canvas.Pixel(r.left, r.bottom - 2));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.left, r.bottom - 1));
    }
    host.tab.SetTabBkColor(2, OwnColor);
    for (BOOL bHighContrast : {FALSE, TRUE}) {
        SCOPED_TRACE(bHighContrast ? "high contrast" : "flat colours");
        ScopedDisplay display(32, bHighContrast);
        pLook->OnUpdateSystemColors();
        host.tab.SetHotTab(2);
        DibCanvas canvas(300, 100, kUntouched);
        pLook->OnDrawTab(&canvas.cdc(), r, 2, FALSE, &host.tab);
        host.tab.SetHotTab(-1);
        EXPECT_RGB(OwnColor, canvas.Pixel(r.left + 1, r.top + 2));
        EXPECT_RGB(OwnColor, canvas.Pixel(r.right - 2, r.top + 2));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.left, r.top + 2));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.right - 1, r.top + 2));
        // The band (30 / 6 = 5 rows) reaches the content edge and the sides.
        EXPECT_RGB(OwnColor, canvas.Pixel(r.left, r.bottom - 1));
        EXPECT_RGB(OwnColor, canvas.Pixel(r.left, r.bottom - 5));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.left, r.bottom - 6));
    }
    pLook->OnUpdateSystemColors();
}

// Theme 25 erases the strip of a tab window of the 3-D style, and its idle
// strip buttons, in the button face (the XP rule), that of the scrolled 3-D
// style (with its navigation buttons) in the face grey; a hot strip button
// takes the hot grey, a hot pushed one the pressed grey. A shapeless strip's
// pushed hot button takes the hot grey.
TEST_F(FlatLookTabs, Theme25StripAndStripButtons) {
    const COLORREF BtnFace = g_QelGlobalData.clrBtnFace;
    ASSERT_NE(Rgb(Face), Rgb(BtnFace));
    for (int nStyle : {CQelPTabWnd::STYLE_3D, CQelPTabWnd::STYLE_3D_SCROLLED}) {
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP, nStyle);
        const CRect rect(5, 5, 45, 25);
        DibCanvas canvas(50, 30, kUntouched);
        m_pLook->OnEraseTabsArea(&canvas.cdc(), rect, &host.tab);
        EXPECT_EQ(rect.Width() * rect.Height(), canvas.Count(nStyle == CQelPTabWnd::STYLE_3D ? BtnFace : Face, rect))
            << "style " << nStyle;
    }
    const CRect rect(5, 5, 45, 25);
    struct Case {
        int nStyle;
        BOOL bHot;
        BOOL bPushed;
        COLORREF clrExpected;
    };
    const Case cases[] = {
        {CQelPTabWnd::STYLE_3D, FALSE, FALSE, BtnFace},       {CQelPTabWnd::STYLE_3D, TRUE, FALSE, Hot},
        {CQelPTabWnd::STYLE_3D, TRUE, TRUE, Pressed},         {CQelPTabWnd::STYLE_3D, FALSE, TRUE, BtnFace},
        {CQelPTabWnd::STYLE_3D_SCROLLED, FALSE, FALSE, Face}, {CQelPTabWnd::STYLE_POINTER, TRUE, TRUE, Hot},
        {CQelPTabWnd::STYLE_POINTER, FALSE, FALSE, Face},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.nStyle << " hot " << c.bHot << " pushed " << c.bPushed);
        TabHost strip(CQelPBaseTabWnd::LOCATION_TOP, c.nStyle);
        StateButton button(c.bHot, c.bPushed);
        DibCanvas canvas(50, 30, kUntouched);
        m_pLook->OnEraseTabsButton(&canvas.cdc(), rect, &button, &strip.tab);
        EXPECT_EQ(rect.Width() * rect.Height(), canvas.Count(c.clrExpected, rect));
        EXPECT_EQ(50 * 30 - rect.Width() * rect.Height(), canvas.Count(kUntouched));
    }
}

// The resize bar between a tab window and its content is the face grey,
// whatever brush and pen the tab window passes.
TEST_F(FlatLookTabs, Theme25SeparatorIsTheFace) {
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    CBrush brBack(RGB(200, 0, 0));
    CPen pen(PS_SOLID, 1, RGB(0, 200, 0));
    const CRect rect(0, 10, 60, 14);
    DibCanvas canvas(60, 20, kUntouched);
    m_pLook->OnDrawTabSeparator(&canvas.cdc(), &host.tab, FALSE, rect, &brBack, &pen);
    EXPECT_EQ(60 * 4, canvas.Count(Face, rect));
    EXPECT_EQ(60 * 16, canvas.Count(kUntouched));
}

// The dots of a centred strip: the accent for the active or hot tab, the
// dark shadow otherwise, no outline of another colour; a tab's own colour
// fills a dot at least 8 pixels wide, 2 pixels smaller on each side when the
// tab is idle.
TEST_F(FlatLookTabs, Theme25TabDots) {
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP, CQelPTabWnd::STYLE_CENTERED);
    const CRect rect(10, 10, 20, 20);
    struct Case {
        int iTab;
        BOOL bActive;
        BOOL bHot;
        BOOL bOwnColor;
        COLORREF clrExpected;
        int nInset;
    };
    const Case cases[] = {
        {0, TRUE, FALSE, FALSE, Accent, 0},    {1, FALSE, TRUE, FALSE, Accent, 0},
        {1, FALSE, FALSE, FALSE, DkShadow, 0}, {2, FALSE, FALSE, TRUE, OwnColor, 2},
        {2, TRUE, FALSE, TRUE, OwnColor, 0},
    };
    host.tab.SetTabBkColor(2, OwnColor);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.iTab << " active " << c.bActive << " hot " << c.bHot);
        DibCanvas canvas(30, 30, kUntouched);
        EXPECT_EQ(1, m_pLook->OnDrawTabDot(&canvas.cdc(), &host.tab, 1, &rect, c.iTab, c.bActive, c.bHot));
        CRect inner = rect;
        inner.DeflateRect(c.nInset, c.nInset);
        EXPECT_EQ(inner.Width() * inner.Height(), canvas.Count(c.clrExpected));
        EXPECT_EQ(inner.Width() * inner.Height(), canvas.Count(c.clrExpected, inner));
    }
}

// Under document tabs the VS2012 look draws the border as two strips as high
// as the tab window's border plus one, inside its sides: with the tabs
// above, the face on top and the shadow (or the active tab's own colour) at
// the bottom. The 2013 line keeps the base border.
TEST_F(FlatLookTabs, VS2012DocumentTabBorderStrips) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManagerVS2012));
    const COLORREF Shadow = g_QelGlobalData.clrThemeShadow;
    const COLORREF ThemeFace = g_QelGlobalData.clrThemeFace;
    for (BOOL bOwnColor : {FALSE, TRUE}) {
        SCOPED_TRACE(bOwnColor ? "own colour" : "no own colour");
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
        host.tab.m_bIsMDITabs = TRUE;
        if (bOwnColor) host.tab.SetTabBkColor(0, OwnColor);
        const int b = host.tab.GetTabBorderSize() + 1;
        const COLORREF clrTab = bOwnColor ? OwnColor : Shadow;
        const CRect rect(0, 0, 100, 60);
        DibCanvas canvas(100, 60, kUntouched);
        CPen pen(PS_SOLID, 1, RGB(0, 200, 0));
        pLook->OnDrawTabBorder(&canvas.cdc(), &host.tab, rect, RGB(200, 0, 0), &pen);
        EXPECT_EQ((100 - 2 * b) * b, canvas.Count(ThemeFace, CRect(b, 0, 100 - b, b)));
        EXPECT_EQ((100 - 2 * b) * b, canvas.Count(clrTab, CRect(b, 60 - b, 100 - b, 60)));
        EXPECT_RGB(kUntouched, canvas.Pixel(b - 1, 0));
        EXPECT_RGB(kUntouched, canvas.Pixel(100 - b, 59));
        EXPECT_RGB(kUntouched, canvas.Pixel(50, b));
    }
    // Theme 25: the base border, a frame in the colour passed.
    CQelPVisualManager* p2016 = SelectTheme2016(0);
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    host.tab.m_bIsMDITabs = TRUE;
    DibCanvas canvas(100, 60, kUntouched);
    p2016->OnDrawTabBorder(&canvas.cdc(), &host.tab, CRect(0, 0, 100, 60), RGB(200, 0, 0), NULL);
    EXPECT_RGB(RGB(200, 0, 0), canvas.Pixel(0, 30));
    EXPECT_RGB(RGB(200, 0, 0), canvas.Pixel(99, 30));
    EXPECT_RGB(kUntouched, canvas.Pixel(50, 30));
}

// A property sheet's strip in the dialog look keeps the XP buttons; in the
// look's own drawing a property sheet's strip of a dark style shows an idle
// button's glyph in the light variant.
TEST_F(FlatLookTabs, Theme25TabButtonsOfPropertySheetStrips) {
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    host.tab.m_bPropSheetTabs = TRUE;
    ASSERT_TRUE(host.tab.IsDialogControl());
    const CRect rect(10, 10, 30, 30);
    DibCanvas byLook(40, 40, kUntouched), byXP(40, 40, kUntouched);
    m_pLook->OnDrawTabButtonImage(&byLook.cdc(), rect, &host.tab, CQelPMenuImages::IdClose, TRUE, FALSE, FALSE);
    m_pLook->CQelPVisualManagerXP::OnDrawTabButtonImage(&byXP.cdc(), rect, &host.tab, CQelPMenuImages::IdClose, TRUE,
                                                        FALSE, FALSE);
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 40; x++) ASSERT_EQ(Rgb(byXP.Pixel(x, y)), Rgb(byLook.Pixel(x, y))) << x << "," << y;

    for (int nStyle : {0, 1}) {  // colourful, dark grey
        SCOPED_TRACE(nStyle);
        CQelPVisualManager2016* pLook = SelectTheme2016(nStyle);
        host.tab.SetVisualManagerStyle(TRUE);  // the look's own drawing
        ASSERT_FALSE(host.tab.IsDialogControl());
        DibCanvas canvas(40, 40, kUntouched);
        pLook->OnDrawTabButtonImage(&canvas.cdc(), rect, &host.tab, CQelPMenuImages::IdClose, FALSE, FALSE, FALSE);
        DibCanvas glyph(40, 40, kUntouched);
        CQelPMenuImages::DrawCentered(
            &glyph.cdc(), CQelPMenuImages::IdClose, CRect(11, 11, 29, 29),
            pLook->IsDarkTheme() ? CQelPMenuImages::ImageBlack2 : CQelPMenuImages::ImageBlack);
        for (int y = 11; y < 29; y++)
            for (int x = 11; x < 29; x++) ASSERT_EQ(Rgb(glyph.Pixel(x, y)), Rgb(canvas.Pixel(x, y))) << x << "," << y;
        host.tab.SetVisualManagerStyle(FALSE);
    }
}

// The VS2012 look's buttons on tabs: a hot button on a tool-window tab is
// filled with the shadow and framed in the highlight border; a pressed one
// with the accent; an idle one is not filled.
TEST_F(FlatLookTabs, VS2012ToolWindowTabButtons) {
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    const CRect rect(10, 10, 30, 30);
    struct Case {
        BOOL bHot;
        BOOL bPressed;
        COLORREF clrFill;
    };
    const Case cases[] = {{TRUE, FALSE, g_QelGlobalData.clrThemeShadow},
                          {TRUE, TRUE, CQelPVisualManagerVS2012::m_clrAccent},
                          {FALSE, FALSE, kUntouched}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hot " << c.bHot << " pressed " << c.bPressed);
        DibCanvas canvas(40, 40, kUntouched);
        pLook->m_nDrawnTab = 1;
        pLook->OnDrawTabButtonImage(&canvas.cdc(), rect, &host.tab, CQelPMenuImages::IdClose, c.bHot, c.bPressed,
                                    FALSE);
        pLook->m_nDrawnTab = -1;
        // Narrowed by one pixel at each side.
        EXPECT_RGB(kUntouched, canvas.Pixel(rect.left, rect.top + 5));
        EXPECT_RGB(kUntouched, canvas.Pixel(rect.right - 1, rect.top + 5));
        if (c.bHot) {
            EXPECT_RGB(pLook->clrHighlightBorder, canvas.Pixel(rect.left + 1, rect.top + 5));
            EXPECT_RGB(pLook->clrHighlightBorder, canvas.Pixel(rect.right - 2, rect.top + 5));
        }
        EXPECT_RGB(c.clrFill, canvas.Pixel(rect.left + 2, rect.top + 2));
    }
}

// The VS2013 look's tool-window tabs: the active tab in the control
// background, one pixel taller towards the content, outlined in the shadow
// (204,206,219); a hot tab in the light hot colour (201,222,245) of the
// default accent; the blue style's strip a gradient between its two frame
// colours, both (77,96,130).
TEST_F(FlatLookTabs, VS2013ToolWindowTabs) {
    Install(RUNTIME_CLASS(CQelPVisualManagerVS2013));
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const COLORREF ThemeFace = RGB(239, 239, 242);
    const COLORREF ControlBack = CQelPDrawManager::LightenColor(ThemeFace, 0.028);
    const COLORREF Shadow13 = RGB(204, 206, 219);
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    const CRect& r = TabRect;
    {
        DibCanvas canvas(300, 100, kUntouched);
        pLook->OnDrawTab(&canvas.cdc(), r, 0, TRUE, &host.tab);
        EXPECT_RGB(ControlBack, canvas.Pixel(r.right - 4, r.top + 3));
        EXPECT_RGB(ControlBack, canvas.Pixel(r.right - 4, r.bottom));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.right - 4, r.bottom + 1));
        EXPECT_RGB(Shadow13, canvas.Pixel(r.left, r.top + 10));
        EXPECT_RGB(Shadow13, canvas.Pixel(r.left + 50, r.top));
        EXPECT_RGB(Shadow13, canvas.Pixel(r.right - 1, r.bottom));
    }
    {
        host.tab.SetHotTab(1);
        DibCanvas canvas(300, 100, kUntouched);
        pLook->OnDrawTab(&canvas.cdc(), r, 1, FALSE, &host.tab);
        EXPECT_RGB(kUntouched, canvas.Pixel(r.right - 4, r.top));
        EXPECT_RGB(RGB(201, 222, 245), canvas.Pixel(r.right - 4, r.top + 1));
        EXPECT_RGB(RGB(201, 222, 245), canvas.Pixel(r.right - 4, r.bottom - 2));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.right - 4, r.bottom - 1));
    }
    CQelPVisualManagerVS2012::SetStyle(QelVS2012Blue);
    {
        DibCanvas canvas(300, 100, kUntouched);
        pLook->OnEraseTabsArea(&canvas.cdc(), CRect(0, 0, 300, 30), &host.tab);
        EXPECT_EQ(300 * 30, canvas.Count(RGB(77, 96, 130)));
    }
}

// The VS2013 look's hot tool-window tab, one pixel shorter above and below:
// in the blue style the mini-frame border (77,96,130) darkened by a tenth, in
// the dark style the hot colour (the light (70,70,75) darkened by a tenth).
TEST_F(FlatLookTabs, VS2013HotToolWindowTabByStyle) {
    const struct {
        const char* name;
        int nStyle;
        COLORREF clrHot;
    } cases[] = {
        {"blue", QelVS2012Blue, CQelPDrawManager::DarkenColor(RGB(77, 96, 130), 0.1)},
        {"dark", QelVS2012Dark, CQelPDrawManager::DarkenColor(RGB(70, 70, 75), 0.1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012::m_Style = c.nStyle;
        CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManagerVS2013));
        ASSERT_TRUE(pLook != NULL);
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
        host.tab.SetHotTab(1);
        const CRect& r = TabRect;
        DibCanvas canvas(300, 100, kUntouched);
        pLook->OnDrawTab(&canvas.cdc(), r, 1, FALSE, &host.tab);
        EXPECT_RGB(kUntouched, canvas.Pixel(r.right - 4, r.top));
        EXPECT_RGB(c.clrHot, canvas.Pixel(r.right - 4, r.top + 1));
        EXPECT_RGB(c.clrHot, canvas.Pixel(r.left, r.bottom - 2));
        EXPECT_RGB(kUntouched, canvas.Pixel(r.right - 4, r.bottom - 1));
    }
}

// The VS2013 look's tool-window tab labels: the tab's own text colour; else
// in the blue style the accent text for the active tab and the theme light
// (220,224,236) for the others; in the other styles the accent text for the
// active and the hot tab and the theme text for the others.
TEST_F(FlatLookTabs, VS2013ToolWindowTabLabelColours) {
    const COLORREF kAccent = RGB(0, 122, 204);
    const struct {
        const char* name;
        int nStyle;
        COLORREF clrActive, clrHot, clrIdle;
    } cases[] = {
        {"light", QelVS2012Light, CQelPDrawManager::ScaleColorPercent(kAccent, 75),
         CQelPDrawManager::ScaleColorPercent(kAccent, 75), RGB(30, 30, 30)},
        {"dark", QelVS2012Dark, CQelPDrawManager::ScaleColorPercent(kAccent, 140),
         CQelPDrawManager::ScaleColorPercent(kAccent, 140), RGB(241, 241, 241)},
        {"blue", QelVS2012Blue, CQelPDrawManager::ScaleColorPercent(kAccent, 75), RGB(220, 224, 236),
         RGB(220, 224, 236)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012::m_Style = c.nStyle;
        VS2013TabLabelSpy look;
        look.OnUpdateSystemColors();
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
        host.tab.SetHotTab(1);
        DibCanvas canvas(300, 100, kUntouched);
        look.OnDrawTab(&canvas.cdc(), TabRect, 0, TRUE, &host.tab);
        EXPECT_RGB(c.clrActive, look.m_clrLabel) << "active";
        look.OnDrawTab(&canvas.cdc(), TabRect, 1, FALSE, &host.tab);
        EXPECT_RGB(c.clrHot, look.m_clrLabel) << "hot";
        look.OnDrawTab(&canvas.cdc(), TabRect, 2, FALSE, &host.tab);
        EXPECT_RGB(c.clrIdle, look.m_clrLabel) << "idle";
        host.tab.SetTabTextColor(2, RGB(10, 200, 10));
        look.OnDrawTab(&canvas.cdc(), TabRect, 2, FALSE, &host.tab);
        EXPECT_RGB(RGB(10, 200, 10), look.m_clrLabel) << "own colour";
    }
}

// The VS2013 look's document tabs in the blue style: the VS2012 drawing with
// the pressed highlight standing in for the highlight, which is given back
// afterwards. (The active and hot document tabs drawn here show no pixel of
// the highlight, so only the drawing and the restored member are seen.)
TEST_F(FlatLookTabs, VS2013BlueDocumentTabsDrawAsVS2012AndGiveTheHighlightBack) {
    CQelPVisualManagerVS2012::m_Style = QelVS2012Blue;
    CQelPVisualManagerVS2013* pLook =
        static_cast<CQelPVisualManagerVS2013*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2013)));
    ASSERT_TRUE(pLook != NULL);
    const COLORREF clrHighlight = pLook->clrHighlight;
    ASSERT_NE(Rgb(clrHighlight), Rgb(pLook->clrHighlightPressed));
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    host.tab.m_bIsMDITabs = TRUE;
    host.tab.SetHotTab(1);
    for (int iTab = 0; iTab < 2; iTab++) {
        SCOPED_TRACE(iTab);
        DibCanvas canvas(300, 100, kUntouched), swapped(300, 100, kUntouched);
        pLook->OnDrawTab(&canvas.cdc(), TabRect, iTab, iTab == 0, &host.tab);
        EXPECT_RGB(clrHighlight, pLook->clrHighlight);
        pLook->clrHighlight = pLook->clrHighlightPressed;
        pLook->CQelPVisualManagerVS2012::OnDrawTab(&swapped.cdc(), TabRect, iTab, iTab == 0, &host.tab);
        pLook->clrHighlight = clrHighlight;
        EXPECT_GT(canvas.CountOther(kUntouched), 0);
        EXPECT_TRUE(canvas.SameColors(swapped));
    }
}

// The VS2013 look's tool-window tab with its own colour: a band along the
// edge by the content, a sixth of the height (at least 3 pixels), 2 pixels in
// from each side (1 for the active tab, which reaches a pixel further down).
TEST_F(FlatLookTabs, VS2013OwnColourBandByTheContent) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManagerVS2013));
    ASSERT_TRUE(pLook != NULL);
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    host.tab.SetTabBkColor(0, OwnColor);
    host.tab.SetTabBkColor(2, OwnColor);
    const struct {
        const char* name;
        CRect rect;
        int iTab;
        int nBand, nInset, nBottom;  // nBottom: the band's last row below the tab's bottom (0 or 1)
    } cases[] = {
        {"idle, 30 high", TabRect, 2, 5, 2, 0},
        {"idle, 12 high", CRect(20, 30, 120, 42), 2, 3, 2, 0},
        {"active, 30 high", TabRect, 0, 5, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CRect& r = c.rect;
        DibCanvas canvas(300, 100, kUntouched);
        pLook->OnDrawTab(&canvas.cdc(), r, c.iTab, c.iTab == 0, &host.tab);
        const int yLast = r.bottom - 1 + c.nBottom, yFirst = yLast - c.nBand + 1;
        EXPECT_RGB(OwnColor, canvas.Pixel(r.left + c.nInset, yLast));
        EXPECT_RGB(OwnColor, canvas.Pixel(r.right - 1 - c.nInset, yFirst));
        EXPECT_NE(Rgb(OwnColor), Rgb(canvas.Pixel(r.left + c.nInset - 1, yLast)));
        EXPECT_NE(Rgb(OwnColor), Rgb(canvas.Pixel(r.right - c.nInset, yFirst)));
        EXPECT_NE(Rgb(OwnColor), Rgb(canvas.Pixel(r.left + 10, yFirst - 1)));
        EXPECT_NE(Rgb(OwnColor), Rgb(canvas.Pixel(r.left + 10, yLast + 1)));
    }
}

// The VS2013 look's tab strip behind tool-window tabs of the blue style: a
// horizontal gradient from the mini-frame caption colour to its border colour;
// document tabs, a dialog-like strip and the other styles keep the VS2012
// strip.
TEST_F(FlatLookTabs, VS2013BlueGradientStripOnlyBehindToolWindowTabs) {
    CQelPVisualManagerVS2012::m_Style = QelVS2012Blue;
    CQelPVisualManagerVS2013* pLook =
        static_cast<CQelPVisualManagerVS2013*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2013)));
    ASSERT_TRUE(pLook != NULL);
    const CRect rect(0, 0, 300, 30);
    {
        // Two different ends show the order of the colours and the direction.
        pLook->m_clrMiniFrameCaption = RGB(250, 20, 20);
        pLook->m_clrMiniFrameBorder = RGB(20, 20, 250);
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
        DibCanvas canvas(300, 30, kUntouched), expected(300, 30, kUntouched);
        pLook->OnEraseTabsArea(&canvas.cdc(), rect, &host.tab);
        CQelPDrawManager dm(expected.cdc());
        dm.FillGradient(rect, RGB(250, 20, 20), RGB(20, 20, 250), TRUE);
        EXPECT_TRUE(canvas.SameColors(expected));
        DibCanvas swapped(300, 30, kUntouched);
        CQelPDrawManager dmSwapped(swapped.cdc());
        dmSwapped.FillGradient(rect, RGB(20, 20, 250), RGB(250, 20, 20), TRUE);
        ASSERT_FALSE(swapped.SameColors(expected));
        pLook->OnUpdateSystemColors();
    }
    const struct {
        const char* name;
        int nStyle;
        BOOL bDocuments, bDialogLike;
    } cases[] = {
        {"blue, document tabs", QelVS2012Blue, TRUE, FALSE},
        {"blue, dialog-like strip", QelVS2012Blue, FALSE, TRUE},
        {"light, tool windows", QelVS2012Light, FALSE, FALSE},
        {"dark, tool windows", QelVS2012Dark, FALSE, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPVisualManagerVS2012::SetStyle(c.nStyle);
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
        host.tab.m_bIsMDITabs = c.bDocuments;
        host.tab.SetPropSheetTabs(c.bDialogLike);
        ASSERT_EQ(c.bDialogLike, host.tab.IsDialogControl());
        // Distinct gradient ends, so that the gradient would show.
        pLook->m_clrMiniFrameCaption = RGB(250, 20, 20);
        pLook->m_clrMiniFrameBorder = RGB(20, 20, 250);
        DibCanvas canvas(300, 30, kUntouched), vs2012(300, 30, kUntouched), gradient(300, 30, kUntouched);
        pLook->OnEraseTabsArea(&canvas.cdc(), rect, &host.tab);
        pLook->CQelPVisualManagerVS2012::OnEraseTabsArea(&vs2012.cdc(), rect, &host.tab);
        CQelPDrawManager dm(gradient.cdc());
        dm.FillGradient(rect, RGB(250, 20, 20), RGB(20, 20, 250), TRUE);
        EXPECT_TRUE(canvas.SameColors(vs2012));
        EXPECT_FALSE(canvas.SameColors(gradient));
        pLook->OnUpdateSystemColors();
    }
}

// Without the flat colours the strip, strip buttons, separators, dots and
// document border of theme 25 draw as the VS2010 look's.
TEST_F(FlatLookTabs, WithoutFlatColoursStripRowsDrawAsTheirFallback) {
    for (int nCase = 0; nCase < 2; nCase++) {
        SCOPED_TRACE(nCase == 0 ? "8 bits per pixel" : "high contrast");
        ScopedDisplay display(nCase == 0 ? 8 : 32, nCase == 1);
        m_pLook->OnUpdateSystemColors();
        CQelPVisualManagerVS2010 below;
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
        TabHost dots(CQelPBaseTabWnd::LOCATION_TOP, CQelPTabWnd::STYLE_CENTERED);
        StateButton hot(TRUE, FALSE), idle(FALSE, FALSE);
        CBrush brBack(RGB(200, 0, 0));
        CPen pen(PS_SOLID, 1, RGB(0, 200, 0));
        const CRect rect(0, 0, 40, 20), rectDot(50, 2, 60, 12);
        for (int nPass = 0; nPass < 2; nPass++) {
            SCOPED_TRACE(nPass == 0 ? "tool windows" : "documents");
            host.tab.m_bIsMDITabs = nPass == 1;
            DibCanvas flat(200, 60, kUntouched), plain(200, 60, kUntouched);
            CQelPVisualManager* looks[2] = {m_pLook, &below};
            DibCanvas* canvases[2] = {&flat, &plain};
            for (int i = 0; i < 2; i++) {
                CDC* pDC = &canvases[i]->cdc();
                looks[i]->OnEraseTabsArea(pDC, rect, &host.tab);
                looks[i]->OnEraseTabsButton(pDC, CRect(0, 20, 20, 40), &hot, &host.tab);
                looks[i]->OnEraseTabsButton(pDC, CRect(20, 20, 40, 40), &idle, &host.tab);
                looks[i]->OnDrawTabSeparator(pDC, &host.tab, FALSE, CRect(0, 40, 40, 44), &brBack, &pen);
                looks[i]->OnDrawTabDot(pDC, &dots.tab, 1, &rectDot, 0, TRUE, FALSE);
                looks[i]->OnDrawTabBorder(pDC, &host.tab, CRect(100, 0, 200, 60), RGB(0, 0, 200), &pen);
            }
            EXPECT_TRUE(flat.SameColors(plain));
            EXPECT_EQ(below.GetActiveTabExtraHeight(&host.tab), m_pLook->GetActiveTabExtraHeight(&host.tab));
        }
    }
    m_pLook->OnUpdateSystemColors();
}

// An idle button on the pointer strip of a dark style shows its glyph in
// light grey, unless the strip's tabs take automatic colours (then the
// plain black variant); a plain strip keeps the black variant.
TEST_F(FlatLookTabs, DarkPointerStripButtonsInLightGrey) {
    CQelPVisualManager2016* pLook = SelectTheme2016(1);  // dark grey
    ASSERT_TRUE(pLook->IsDarkTheme());
    const CRect rect(10, 10, 30, 30);
    struct Case {
        const char* pszName;
        int nStyle;
        BOOL bAutoColor;
        int nVariant;
    };
    const Case cases[] = {{"pointer", CQelPTabWnd::STYLE_POINTER, FALSE, CQelPMenuImages::ImageLtGray},
                          {"pointer, automatic colours", CQelPTabWnd::STYLE_POINTER, TRUE, CQelPMenuImages::ImageBlack},
                          {"plain", CQelPTabWnd::STYLE_3D, FALSE, CQelPMenuImages::ImageBlack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP, c.nStyle);
        host.tab.SetAutoColoring(c.bAutoColor);
        DibCanvas canvas(40, 40, kUntouched), glyph(40, 40, kUntouched);
        pLook->OnDrawTabButtonImage(&canvas.cdc(), rect, &host.tab, CQelPMenuImages::IdClose, FALSE, FALSE, FALSE);
        CQelPMenuImages::DrawCentered(&glyph.cdc(), CQelPMenuImages::IdClose, CRect(11, 11, 29, 29), c.nVariant);
        ASSERT_NE(0, glyph.CountOther(kUntouched));
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++) ASSERT_EQ(Rgb(glyph.Pixel(x, y)), Rgb(canvas.Pixel(x, y))) << x << "," << y;
    }
}

// The flat tabs are the plain strip's: a pointer or flat strip's tab is the
// VS2012 look's, and its frame erase too (a compact slanted strip's frame
// erase is the look's own). The active tab's back colour of a flat strip is
// the theme highlight, of a plain strip the theme face.
TEST_F(FlatLookTabs, OnlyPlainStripsTakeTheFlatTabs) {
    for (int nStyle : {CQelPTabWnd::STYLE_POINTER, CQelPTabWnd::STYLE_FLAT}) {
        SCOPED_TRACE(nStyle);
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP, nStyle);
        DibCanvas own(140, 80, kUntouched), vs2012(140, 80, kUntouched);
        m_pLook->OnDrawTab(&own.cdc(), TabRect, 0, TRUE, &host.tab);
        m_pLook->CQelPVisualManagerVS2012::OnDrawTab(&vs2012.cdc(), TabRect, 0, TRUE, &host.tab);
        EXPECT_TRUE(own.SameColors(vs2012)) << "tab";
        DibCanvas ownErase(40, 40, kUntouched), vs2012Erase(40, 40, kUntouched);
        EXPECT_EQ(
            m_pLook->CQelPVisualManagerVS2012::OnEraseTabsFrame(&vs2012Erase.cdc(), CRect(0, 0, 40, 40), &host.tab),
            m_pLook->OnEraseTabsFrame(&ownErase.cdc(), CRect(0, 0, 40, 40), &host.tab));
        EXPECT_TRUE(ownErase.SameColors(vs2012Erase)) << "frame erase";
    }
    TabHost compact(CQelPBaseTabWnd::LOCATION_TOP, CQelPTabWnd::STYLE_3D_VS2005);
    DibCanvas erase(40, 40, kUntouched);
    EXPECT_TRUE(m_pLook->OnEraseTabsFrame(&erase.cdc(), CRect(0, 0, 40, 40), &compact.tab));
    EXPECT_RGB(Hilite, erase.Pixel(20, 20));

    TabHost flat(CQelPBaseTabWnd::LOCATION_TOP, CQelPTabWnd::STYLE_FLAT);
    EXPECT_RGB(Hilite, m_pLook->GetActiveTabBackColor(&flat.tab));
    TabHost plain(CQelPBaseTabWnd::LOCATION_TOP);
    EXPECT_RGB(Face, m_pLook->GetActiveTabBackColor(&plain.tab));
}

// The pointer strip marks its hot tab's label in the accent text colour; a
// plain strip's hot tab keeps the theme text grey.
TEST_F(FlatLookTabs, PointerStripLabelsItsHotTabInTheAccent) {
    for (int nStyle : {CQelPTabWnd::STYLE_POINTER, CQelPTabWnd::STYLE_3D}) {
        SCOPED_TRACE(nStyle);
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP, nStyle);
        host.tab.SetHotTab(1);
        DibCanvas canvas(300, 100, kUntouched);
        canvas.cdc().SetBkMode(TRANSPARENT);
        m_pLook->OnDrawTabContent(&canvas.cdc(), TabRect, 1, FALSE, &host.tab, RGB(0, 0, 0));
        const BOOL bPointer = nStyle == CQelPTabWnd::STYLE_POINTER;
        EXPECT_EQ(bPointer, canvas.Count(AccentText, TabRect) > 0);
        EXPECT_EQ(!bPointer, canvas.Count(Text, TabRect) > 0);
    }
}

// In the dark gray style the active tab of a compact slanted strip is
// labelled in the accent text colour; the DC's text colour is put back.
TEST_F(FlatLookTabs, DarkCompactSlantedActiveTabInTheAccentText) {
    CQelPVisualManager2016* pLook = SelectTheme2016(1);
    const COLORREF clrAccentText = pLook->m_clrAccentText;
    ASSERT_NE(Rgb(clrAccentText), Rgb(g_QelGlobalData.clrThemeText));
    TabHost host(CQelPBaseTabWnd::LOCATION_TOP, CQelPTabWnd::STYLE_3D_VS2005);
    DibCanvas canvas(300, 100, kUntouched);
    canvas.cdc().SetBkMode(TRANSPARENT);
    canvas.cdc().SetTextColor(RGB(7, 8, 9));
    pLook->OnDrawTabContent(&canvas.cdc(), TabRect, 0, TRUE, &host.tab, RGB(0, 0, 0));
    EXPECT_GT(canvas.Count(clrAccentText, TabRect), 0);
    EXPECT_RGB(RGB(7, 8, 9), canvas.cdc().GetTextColor());
}

// ---------------------------------------------------------------------------
// VS2005

namespace {

class FlatLookVS2005Tabs : public FlatLookTest {};

}  // namespace

// An active tab of a plain strip is drawn as the XP look draws it with the
// window colour as its own colour and the window text colour; the tab's
// colour and the DC's text colour are put back. An inactive tab, a tab with
// its own colour and the active tab of a pointer strip are drawn unchanged.
TEST_F(FlatLookVS2005Tabs, ActivePlainTabTakesTheWindowColoursForTheCall) {
    auto* pLook = static_cast<CQelPVisualManagerVS2005*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2005)));
    ASSERT_TRUE(CQelPVisualManagerXP::IsFlatColorDisplay());
    // The look's fill of every 3-D tab gives an active tab without a colour
    // the window colour anyway; without it the substituted colour shows.
    pLook->m_bAlwaysFillTabs = FALSE;
    const QelGlobalData& gd = g_QelGlobalData;
    struct Case {
        const char* name;
        int nStyle;
        int iTab;
        BOOL bOwnColour;
        BOOL bSubstituted;
    };
    const Case cases[] = {{"active plain", CQelPTabWnd::STYLE_3D, 0, FALSE, TRUE},
                          {"inactive plain", CQelPTabWnd::STYLE_3D, 1, FALSE, FALSE},
                          {"active plain, own colour", CQelPTabWnd::STYLE_3D, 0, TRUE, FALSE},
                          {"active pointer", CQelPTabWnd::STYLE_POINTER, 0, FALSE, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP, c.nStyle);
        const BOOL bActive = c.iTab == 0;
        if (c.bOwnColour) host.tab.SetTabBkColor(c.iTab, OwnColor);
        const COLORREF clrKept = c.bOwnColour ? OwnColor : QelNoColor;

        DibCanvas own(140, 80, kUntouched);
        own.cdc().SetTextColor(RGB(9, 8, 7));
        pLook->OnDrawTab(&own.cdc(), TabRect, c.iTab, bActive, &host.tab);
        EXPECT_EQ(clrKept, host.tab.GetTabBkColor(c.iTab));
        EXPECT_EQ(RGB(9, 8, 7), own.cdc().GetTextColor());

        DibCanvas plain(140, 80, kUntouched);
        plain.cdc().SetTextColor(RGB(9, 8, 7));
        pLook->CQelPVisualManagerXP::OnDrawTab(&plain.cdc(), TabRect, c.iTab, bActive, &host.tab);

        DibCanvas windowColours(140, 80, kUntouched);
        windowColours.cdc().SetTextColor(gd.clrWindowText);
        host.tab.SetTabBkColor(c.iTab, gd.clrWindow);
        pLook->CQelPVisualManagerXP::OnDrawTab(&windowColours.cdc(), TabRect, c.iTab, bActive, &host.tab);
        host.tab.SetTabBkColor(c.iTab, clrKept);

        // Without an own colour the window colour shows in the drawing, so each
        // case tells the two drawings apart.
        if (!c.bOwnColour) EXPECT_FALSE(plain.SameColors(windowColours));
        if (c.bSubstituted) {
            EXPECT_TRUE(own.SameColors(windowColours));
        } else {
            EXPECT_TRUE(own.SameColors(plain));
        }
    }
}

// ---------------------------------------------------------------------------
// VS2008

namespace {

class FlatLookVS2008Tabs : public FlatLookTest {};

}  // namespace

// A sloped strip's active tab is drawn in the highlight colour and its hot
// tab in the pressed gradient's dark colour, set for the call only; an idle
// tab outside the Vista look keeps its colours. The frame under the tabs is
// the active tab's colour, or the highlight colour when it has none.
TEST_F(FlatLookVS2008Tabs, SlopedTabsTakeTheHighlightColoursForTheCall) {
    auto* pLook = static_cast<CQelPVisualManagerVS2008*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2008)));
    ASSERT_TRUE(CQelPVisualManagerXP::IsFlatColorDisplay());
    pLook->bVistaLook = FALSE;
    struct Case {
        const char* name;
        int iTab;
        COLORREF clrTab;
    };
    const Case cases[] = {
        {"active", 0, pLook->clrHighlight}, {"hot", 1, pLook->clrHighlightDnGradientDark}, {"idle", 2, QelNoColor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabHost host(CQelPBaseTabWnd::LOCATION_TOP, CQelPTabWnd::STYLE_3D_VS2005);
        host.tab.SetHotTab(1);
        const BOOL bActive = c.iTab == 0;

        DibCanvas own(140, 80, kUntouched);
        pLook->OnDrawTab(&own.cdc(), TabRect, c.iTab, bActive, &host.tab);
        EXPECT_EQ(QelNoColor, host.tab.GetTabBkColor(c.iTab));

        // An idle tab is the VS2005 drawing without the tab's last two rows.
        DibCanvas expected(140, 80, kUntouched);
        if (c.clrTab == QelNoColor)
            expected.cdc().IntersectClipRect(TabRect.left, TabRect.top, TabRect.right, TabRect.bottom - 2);
        host.tab.SetTabBkColor(c.iTab, c.clrTab);
        pLook->CQelPVisualManagerVS2005::OnDrawTab(&expected.cdc(), TabRect, c.iTab, bActive, &host.tab);
        host.tab.SetTabBkColor(c.iTab, QelNoColor);
        EXPECT_TRUE(own.SameColors(expected));
        if (bActive) EXPECT_GT(own.Count(c.clrTab), 0) << "the tab shows its colour";
        if (c.clrTab != QelNoColor) {
            DibCanvas plain(140, 80, kUntouched);
            pLook->CQelPVisualManagerVS2005::OnDrawTab(&plain.cdc(), TabRect, c.iTab, bActive, &host.tab);
            EXPECT_FALSE(own.SameColors(plain)) << "the colour set for the call shows";
        }
    }

    TabHost host(CQelPBaseTabWnd::LOCATION_TOP, CQelPTabWnd::STYLE_3D_VS2005);
    DibCanvas frame(40, 40, kUntouched);
    EXPECT_TRUE(pLook->OnEraseTabsFrame(&frame.cdc(), CRect(0, 0, 40, 40), &host.tab));
    EXPECT_RGB(pLook->clrHighlight, frame.Pixel(20, 20));
    host.tab.SetTabBkColor(host.tab.GetActiveTab(), OwnColor);
    EXPECT_TRUE(pLook->OnEraseTabsFrame(&frame.cdc(), CRect(0, 0, 40, 40), &host.tab));
    EXPECT_RGB(OwnColor, frame.Pixel(20, 20));

    // The frame colours of any non-flat strip start with the shadow.
    COLORREF clr[6] = {};
    CBrush *pbrFace = NULL, *pbrBlack = NULL;
    pLook->GetTabFrameColors(&host.tab, clr[0], clr[1], clr[2], clr[3], clr[4], clr[5], pbrFace, pbrBlack);
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, clr[0]);
}
