// The 2003 look's bars and menus: toolbar separators, the tear-off caption,
// the buttons-list item, the customize button's outline, docking captions,
// the calculator display and the small bar queries; and the popup menu
// background of the XP, 2003, VS2008 and VS2010 looks, whose image column
// gutter is left out for a menu without an image column.
#include <functional>
#include <string>
#include <vector>

#include "CCustomizeButton.h"
#include "CQelPDrawManager.h"
#include "CQelPDropDownToolbarButton.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPPopupWindow.h"
#include "CQelPPopupWndButton.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2005.h"
#include "CQelPVisualManagerVS2008.h"
#include "CQelPVisualManagerVS2010.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

using namespace flatlook;

namespace {

typedef CQelPDrawManager DM;

// A Windows colour scheme with fixed colours (Wine has none): the style's
// system colours are the XP ones, its part colours made up per request.
class FixedScheme : public QelThemeColorSource {
public:
    explicit FixedScheme(int nScheme) : m_nScheme(nScheme) {}
    int GetColorScheme() override { return m_nScheme; }
    BOOL IsThemeOpen(ThemeClass) override { return TRUE; }
    BOOL GetThemeColor(ThemeClass nClass, int nPart, int nState, int nProp, COLORREF& clr) override {
        clr = RGB((nClass * 40 + nPart * 7) & 0xFF, (nState * 30 + 50) & 0xFF, (nProp - 3800) * 9 & 0xFF);
        return TRUE;
    }
    COLORREF GetThemeSysColor(ThemeClass, int nIndex) override {
        switch (nIndex) {
        case COLOR_WINDOW: return RGB(255, 255, 255);
        case COLOR_BTNFACE: return RGB(236, 233, 216);
        case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
        case COLOR_3DLIGHT: return RGB(241, 239, 226);
        case COLOR_MENUHILIGHT: return RGB(49, 106, 197);
        }
        return RGB(200, 200, 200);
    }

private:
    int m_nScheme;
};

// Scoped Windows version flag of the display record.
class ScopedVistaFlag {
public:
    explicit ScopedVistaFlag(BOOL bVista) : m_bSaved(g_QelGlobalData.bIsVistaPlus) {
        g_QelGlobalData.bIsVistaPlus = bVista;
    }
    ~ScopedVistaFlag() { g_QelGlobalData.bIsVistaPlus = m_bSaved; }

private:
    BOOL m_bSaved;
};

}  // namespace

class FlatLook2003Bars : public FlatLookTest {};

// ---------------------------------------------------------------------------
// The popup menu's image column gutter

// A popup menu bar paints the menu background and, beside the items' images,
// the look's gutter; a menu whose items have no image column (palette menus,
// drop-down lists) shows the plain background across its whole width.
TEST_F(FlatLook2003Bars, AMenuWithoutAnImageColumnHasNoGutterInAnyLookOfTheLine) {
    ScopedVistaFlag vista(FALSE);
    FixedScheme blue(1);  // the VS2008 look draws its own menu only under the blue scheme before Vista
    CQelPVisualManager2003::m_pThemeColorSource = &blue;

    CQelPVisualManagerXP xp;
    CQelPVisualManager2003 look2003;
    CQelPVisualManagerVS2008 vs2008;
    CQelPVisualManagerVS2010 vs2010;
    struct Case {
        const char* pszLook;
        CQelPVisualManager* pLook;
        std::function<void(CDC*, const CRect&)> background;  // the menu background alone
    };
    const std::vector<Case> cases = {
        {"XP", &xp, [&](CDC* pDC, const CRect& r) { pDC->FillRect(r, &xp.brMenuLight); }},
        {"2003", &look2003, [&](CDC* pDC, const CRect& r) { pDC->FillRect(r, &look2003.brMenuLight); }},
        {"VS2008", &vs2008, [&](CDC* pDC, const CRect& r) { pDC->FillRect(r, &vs2008.brMenuLight); }},
        {"VS2010", &vs2010,
         [&](CDC* pDC, const CRect& r) {
             DM(*pDC).FillGradient(r, vs2010.clrMenuLight, vs2010.clrMenuGradientEnd, TRUE);
         }},
    };
    const CRect rect(0, 0, 80, 30);
    for (const Case& c : cases) {
        CQelPPopupMenuBar menuBar;
        DibCanvas background(80, 30, kUntouched);
        c.background(&background.cdc(), rect);

        DibCanvas withColumn(80, 30, kUntouched);
        c.pLook->OnFillBarBackground(&withColumn.cdc(), &menuBar, rect, rect, FALSE);
        EXPECT_FALSE(withColumn.SameColors(background)) << c.pszLook << ": the gutter beside the images";
        EXPECT_EQ(background.Pixel(70, 15), withColumn.Pixel(70, 15)) << c.pszLook;

        menuBar.m_bNoImageColumn = TRUE;
        DibCanvas withoutColumn(80, 30, kUntouched);
        c.pLook->OnFillBarBackground(&withoutColumn.cdc(), &menuBar, rect, rect, FALSE);
        EXPECT_TRUE(withoutColumn.SameColors(background)) << c.pszLook << ": no gutter without an image column";
    }
}

// The gutter of the XP, 2003, VS2008 (its own grey gutter of the blue
// scheme) and VS2010 looks is a pixel short at each end, unless the menu's
// image column runs its full height (a menu with a border of its own).
TEST_F(FlatLook2003Bars, TheGutterRunsTheFullHeightOnlyForAFullHeightColumn) {
    FixedScheme blue(1);
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    ScopedVistaFlag noVista(FALSE);
    CQelPVisualManagerXP xp;
    CQelPVisualManager2003 look2003;
    CQelPVisualManagerVS2008 vs2008;
    CQelPVisualManagerVS2010 vs2010;
    ASSERT_FALSE(vs2008.bVistaLook);
    const struct {
        const char* pszLook;
        CQelPVisualManager* pLook;
    } cases[] = {{"XP", &xp}, {"2003", &look2003}, {"VS2008", &vs2008}, {"VS2010", &vs2010}};
    const CRect rect(0, 0, 80, 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLook);
        CQelPPopupMenuBar menuBar;
        DibCanvas plain(80, 30, kUntouched), shortColumn(80, 30, kUntouched), fullColumn(80, 30, kUntouched);
        menuBar.m_bNoImageColumn = TRUE;
        c.pLook->OnFillBarBackground(&plain.cdc(), &menuBar, rect, rect, FALSE);
        menuBar.m_bNoImageColumn = FALSE;
        c.pLook->OnFillBarBackground(&shortColumn.cdc(), &menuBar, rect, rect, FALSE);
        menuBar.SetFullHeightImageColumn(TRUE);
        c.pLook->OnFillBarBackground(&fullColumn.cdc(), &menuBar, rect, rect, FALSE);
        // The gutter's first and last rows: the menu background when short,
        // the gutter when the column runs the full height.
        for (int y : {0, 29}) {
            EXPECT_EQ(plain.Pixel(3, y), shortColumn.Pixel(3, y)) << "short, row " << y;
            EXPECT_NE(plain.Pixel(3, y), fullColumn.Pixel(3, y)) << "full height, row " << y;
        }
        EXPECT_NE(plain.Pixel(3, 15), shortColumn.Pixel(3, 15)) << "the gutter in between";
        if (c.pLook == &vs2008) EXPECT_EQ(RGB(241, 241, 241), shortColumn.Pixel(3, 15)) << "the look's own gutter";
    }
    CQelPVisualManager2003::m_pThemeColorSource = NULL;
}

// The gutter is as wide as the menu's image column: in a list of a
// toolbar's buttons (menu kind 0) the column holds a check column before the
// images and is twice as wide, in the XP, 2003, VS2008 (blue scheme) and
// VS2010 looks alike.
TEST_F(FlatLook2003Bars, TheGutterIsAsWideAsTheMenusImageColumn) {
    FixedScheme blue(1);
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    CQelPVisualManagerXP xp;
    CQelPVisualManager2003 look2003;
    CQelPVisualManagerVS2008 vs2008;
    CQelPVisualManagerVS2010 vs2010;
    const struct {
        const char* pszLook;
        CQelPVisualManager* pLook;
    } cases[] = {{"XP", &xp}, {"2003", &look2003}, {"VS2008", &vs2008}, {"VS2010", &vs2010}};
    PopupHost host(0, 0, 400, 300);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 0xE100, L"New");
    CQelPPopupMenu* pMenu = new CQelPPopupMenu;
    ASSERT_TRUE(pMenu->Create(&host, 50, 50, hMenu, FALSE, TRUE));
    CQelPPopupMenuBar* pMenuBar = pMenu->GetMenuBar();
    ASSERT_TRUE(pMenuBar != NULL);
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const CRect rect(0, 0, 160, 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLook);
        const int nSingle = sizeImage.cx + 2 * c.pLook->GetMenuImageMargin() + 2;
        ASSERT_LT(2 * nSingle, 150);
        DibCanvas plain(160, 30, kUntouched), single(160, 30, kUntouched), list(160, 30, kUntouched);
        pMenuBar->m_bNoImageColumn = TRUE;
        c.pLook->OnFillBarBackground(&plain.cdc(), pMenuBar, rect, rect, FALSE);
        pMenuBar->m_bNoImageColumn = FALSE;
        pMenu->m_nMenuKind = 2;
        c.pLook->OnFillBarBackground(&single.cdc(), pMenuBar, rect, rect, FALSE);
        pMenu->m_nMenuKind = 0;
        c.pLook->OnFillBarBackground(&list.cdc(), pMenuBar, rect, rect, FALSE);
        pMenu->m_nMenuKind = 2;
        // Inside the single column both have the gutter; beyond it only the
        // list's doubled column.
        EXPECT_NE(plain.Pixel(nSingle - 3, 15), single.Pixel(nSingle - 3, 15));
        EXPECT_EQ(plain.Pixel(nSingle + 3, 15), single.Pixel(nSingle + 3, 15));
        EXPECT_NE(plain.Pixel(nSingle + 3, 15), list.Pixel(nSingle + 3, 15));
        EXPECT_NE(plain.Pixel(2 * nSingle - 3, 15), list.Pixel(2 * nSingle - 3, 15));
        EXPECT_EQ(plain.Pixel(2 * nSingle + 3, 15), list.Pixel(2 * nSingle + 3, 15));
    }
    pMenu->SendMessage(WM_CLOSE);
    ::DestroyMenu(hMenu);
    CQelPVisualManager2003::m_pThemeColorSource = NULL;
}

// ---------------------------------------------------------------------------
// Separators, tear-off caption, buttons list

// A toolbar separator is two lines a fifth of the bar's thickness shorter at
// both ends: the separator pen one pixel left of the middle, the theme
// highlight one pixel lower on the middle; across a vertical bar the same
// lines turned.
TEST_F(FlatLook2003Bars, ToolbarSeparatorIsADarkAndALightLineShortenedByAFifth) {
    CQelPVisualManager2003 look;
    CQelPToolBar toolbar;
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF S = gd.clrThemeShadow;  // the separator colour of the default scheme
    const COLORREF H = gd.clrThemeHilite;
    ASSERT_NE(S, H);

    DibCanvas horz(8, 20, kUntouched);  // a horizontal bar: the separator stands upright
    look.OnDrawSeparator(&horz.cdc(), &toolbar, CRect(0, 0, 8, 20), TRUE);
    for (int y = 0; y < 20; y++) {
        EXPECT_EQ(Rgb(y >= 4 && y <= 14 ? S : kUntouched), Rgb(horz.Pixel(3, y))) << "dark line, y " << y;
        EXPECT_EQ(Rgb(y >= 5 && y <= 15 ? H : kUntouched), Rgb(horz.Pixel(4, y))) << "light line, y " << y;
    }
    EXPECT_EQ(11 + 11, horz.CountOther(kUntouched));

    DibCanvas vert(20, 8, kUntouched);
    look.OnDrawSeparator(&vert.cdc(), &toolbar, CRect(0, 0, 20, 8), FALSE);
    for (int x = 0; x < 20; x++) {
        EXPECT_EQ(Rgb(x >= 4 && x <= 14 ? S : kUntouched), Rgb(vert.Pixel(x, 3))) << "dark line, x " << x;
        EXPECT_EQ(Rgb(x >= 5 && x <= 15 ? H : kUntouched), Rgb(vert.Pixel(x, 4))) << "light line, x " << x;
    }
}

// The tear-off caption: a menu-coloured edge around the bar face, and across
// the middle the dotted gripper (dots every 4 pixels, each with its light
// dot); a hot caption is the highlight framed in the menu border colour.
TEST_F(FlatLook2003Bars, TearOffCaptionIsTheBarFaceWithAGripperOrTheFramedHighlight) {
    CQelPVisualManager2003 look;
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect rect(0, 0, 60, 12);

    DibCanvas idle(60, 12, kUntouched);
    look.OnDrawTearOffCaption(&idle.cdc(), rect, FALSE);
    EXPECT_RGB(look.clrMenuLight, idle.Pixel(0, 0));
    EXPECT_RGB(look.clrMenuLight, idle.Pixel(59, 11));
    EXPECT_RGB(gd.clrThemeFace, idle.Pixel(30, 2));
    // The grip: 4 pixels high from the middle less one; 60 pixels hold 14 dots from x = 2.
    EXPECT_RGB(look.clrGripper, idle.Pixel(2, 5));
    EXPECT_RGB(look.clrGripper, idle.Pixel(54, 6));
    EXPECT_RGB(gd.clrBtnHilite, idle.Pixel(4, 7));
    EXPECT_RGB(gd.clrThemeFace, idle.Pixel(58, 5));

    DibCanvas hot(60, 12, kUntouched);
    look.OnDrawTearOffCaption(&hot.cdc(), rect, TRUE);
    EXPECT_RGB(look.clrMenuBorder, hot.Pixel(0, 0));
    EXPECT_RGB(look.clrMenuBorder, hot.Pixel(59, 6));
    EXPECT_RGB(look.clrHighlight, hot.Pixel(30, 2));
    EXPECT_RGB(look.clrGripper, hot.Pixel(2, 5));
}

// A selected item of a buttons list is filled from x = 0, whatever its left
// edge, in the menu-bar highlight (the XP highlight when there is none) and
// framed; its text is white when a channel of the fill is 100 or less. Other
// items are the menu colour with the toolbar gradient in the image gutter.
TEST_F(FlatLook2003Bars, ButtonsListItemFillsFromTheLeftEdgeOfTheList) {
    struct Case {
        const char* pszName;
        int nScheme;  // 0: no source (the default mixing)
    };
    for (const Case& c : {Case{"default mixing", 0}, Case{"blue scheme", 1}}) {
        FixedScheme scheme(c.nScheme);
        CQelPVisualManager2003::m_pThemeColorSource = c.nScheme != 0 ? &scheme : NULL;
        ScopedVistaFlag vista(TRUE);
        CQelPVisualManager2003 look;
        const COLORREF clrFill = look.clrMenuBarHighlight != QelNoColor ? look.clrMenuBarHighlight : look.clrHighlight;
        if (c.nScheme == 0) EXPECT_EQ(QelNoColor, look.clrMenuBarHighlight);

        DibCanvas selected(60, 20, kUntouched);
        const COLORREF clrText = look.OnDrawButtonsListItem(&selected.cdc(), CRect(10, 0, 60, 20), TRUE);
        EXPECT_RGB(look.clrHighlightBorder, selected.Pixel(0, 10)) << c.pszName;
        EXPECT_RGB(clrFill, selected.Pixel(5, 10)) << c.pszName;
        EXPECT_RGB(clrFill, selected.Pixel(40, 10)) << c.pszName;
        const BOOL bDark = GetRValue(clrFill) <= 100 || GetGValue(clrFill) <= 100 || GetBValue(clrFill) <= 100;
        EXPECT_RGB(bDark ? RGB(255, 255, 255) : RGB(0, 0, 0), clrText) << c.pszName;

        CSize sizeImage(0, 0);
        CQelPToolBar::GetMenuImageSize(sizeImage);
        const int nGutter = sizeImage.cx + look.GetMenuImageMargin() + 2;
        DibCanvas idle(60, 20, kUntouched), expected(60, 20, kUntouched);
        EXPECT_RGB(g_QelGlobalData.clrThemeText, look.OnDrawButtonsListItem(&idle.cdc(), CRect(10, 0, 60, 20), FALSE));
        expected.cdc().FillRect(CRect(10, 0, 60, 20), &look.brMenuLight);
        DM(expected.cdc())
            .FillGradient(CRect(10, 0, 10 + nGutter, 20), look.clrToolBarGradientLight, look.clrToolBarGradientDark,
                          FALSE);
        EXPECT_TRUE(idle.SameColors(expected)) << c.pszName;
        EXPECT_EQ(kUntouched, idle.Pixel(5, 10)) << c.pszName;
        CQelPVisualManager2003::m_pThemeColorSource = NULL;
    }
}

// ---------------------------------------------------------------------------
// Customize button, docking caption, calculator display

// The customize button's gradient is clipped to an outline whose left edge
// slants in by 2 to 3 pixels between the top and the bottom corner (a
// horizontal toolbar), or whose top edge does so (a vertical one).
TEST_F(FlatLook2003Bars, CustomizeButtonIsClippedToItsSlantedOutline) {
    CQelPVisualManager2003 look;
    const CRect rect(0, 0, 14, 24);
    for (BOOL bHighlighted : {FALSE, TRUE}) {
        const COLORREF clrStart = bHighlighted ? look.clrHighlightGradientDark : look.clrCustomizeButtonGradientDark;
        const COLORREF clrFinish = bHighlighted ? look.clrHighlightGradientLight : look.clrCustomizeButtonGradientLight;
        DibCanvas horz(14, 24, kUntouched), gradient(14, 24, kUntouched);
        look.OnDrawCustomizeButton(&horz.cdc(), rect, TRUE, bHighlighted, FALSE, FALSE);
        DM(gradient.cdc()).FillGradient(rect, clrStart, clrFinish, TRUE);
        EXPECT_EQ(kUntouched, horz.Pixel(0, 12)) << "left of the slant";
        EXPECT_EQ(kUntouched, horz.Pixel(1, 12));
        EXPECT_EQ(gradient.Pixel(4, 12), horz.Pixel(4, 12));
        EXPECT_EQ(gradient.Pixel(13, 1), horz.Pixel(13, 1));
        EXPECT_EQ(gradient.Pixel(8, 22), horz.Pixel(8, 22));

        DibCanvas vert(24, 14, kUntouched), gradientVert(24, 14, kUntouched);
        look.OnDrawCustomizeButton(&vert.cdc(), CRect(0, 0, 24, 14), FALSE, bHighlighted, FALSE, FALSE);
        DM(gradientVert.cdc()).FillGradient(CRect(0, 0, 24, 14), clrStart, clrFinish, FALSE);
        EXPECT_EQ(kUntouched, vert.Pixel(12, 0)) << "above the slant";
        EXPECT_EQ(kUntouched, vert.Pixel(12, 1));
        EXPECT_EQ(gradientVert.Pixel(12, 5), vert.Pixel(12, 5));
    }
}

// On a vertical toolbar the customize button's glyphs stand in boxes from
// one pixel below the inner top to the inner bottom, so that they are
// centred in the button's height.
TEST_F(FlatLook2003Bars, VerticalCustomizeGlyphsAreCentredInTheButtonsHeight) {
    CQelPVisualManager2003 look;
    const CRect rect(0, 0, 40, 40);
    DibCanvas plain(40, 40, kUntouched);
    look.OnDrawCustomizeButton(&plain.cdc(), rect, FALSE, FALSE, FALSE, FALSE);
    const CSize G = CQelPMenuImages::Size();
    ASSERT_GT(G.cy, 0);
    for (int nWhich = 0; nWhich < 2; nWhich++) {
        SCOPED_TRACE(nWhich == 0 ? "customize glyph" : "more-buttons glyph");
        DibCanvas canvas(40, 40, kUntouched);
        look.OnDrawCustomizeButton(&canvas.cdc(), rect, FALSE, FALSE, nWhich == 0, nWhich == 1);
        int nTop = -1, nBottom = -1;
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++)
                if (canvas.Pixel(x, y) != plain.Pixel(x, y)) {
                    if (nTop < 0) nTop = y;
                    nBottom = y;
                }
        ASSERT_GE(nTop, 0) << "a glyph is drawn";
        // Inner area: top 2, bottom 40; the box from 3 to 40, the glyph
        // (G high, its white copy one pixel lower) centred in it.
        const int nGlyphTop = 3 + (37 - G.cy) / 2;
        EXPECT_GE(nTop, nGlyphTop);
        EXPECT_LE(nBottom, nGlyphTop + G.cy);
    }
}

// A docking caption is the highlight gradient when active and the toolbar
// gradient otherwise, its text in the theme text colour.
TEST_F(FlatLook2003Bars, DockingCaptionGradients) {
    FixedScheme blue(1);
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    CQelPVisualManager2003 look;
    const CRect rect(0, 0, 40, 18);
    for (BOOL bActive : {TRUE, FALSE}) {
        DibCanvas caption(40, 18, kUntouched), expected(40, 18, kUntouched);
        EXPECT_RGB(g_QelGlobalData.clrThemeText,
                   look.OnFillDockingBarCaption(&caption.cdc(), NULL, bActive, rect, CRect(0, 0, 0, 0)));
        DM(expected.cdc())
            .FillGradient(rect, bActive ? look.clrHighlightGradientDark : look.clrToolBarGradientDark,
                          bActive ? look.clrHighlightGradientLight : look.clrToolBarGradientLight, TRUE);
        EXPECT_TRUE(caption.SameColors(expected)) << (bActive ? "active" : "inactive");
        EXPECT_NE(caption.Pixel(0, 0), caption.Pixel(39, 17)) << "a gradient, not one colour";
    }
}

// The calculator's display: the window colour framed in the dark toolbar colour.
TEST_F(FlatLook2003Bars, CalculatorDisplayIsTheWindowFramedInTheDarkToolbarColour) {
    FixedScheme olive(2);
    CQelPVisualManager2003::m_pThemeColorSource = &olive;
    CQelPVisualManager2003 look;
    DibCanvas display(30, 16, kUntouched);
    EXPECT_TRUE(look.OnDrawCalculatorDisplay(&display.cdc(), CRect(0, 0, 30, 16), NULL));
    EXPECT_RGB(look.clrToolBarGradientDark, display.Pixel(0, 0));
    EXPECT_RGB(look.clrToolBarGradientDark, display.Pixel(29, 15));
    EXPECT_RGB(g_QelGlobalData.clrWindow, display.Pixel(15, 8));
}

// ---------------------------------------------------------------------------
// Small queries

TEST_F(FlatLook2003Bars, SmallBarAndMenuQueries) {
    FixedScheme silver(3);
    CQelPVisualManager2003::m_pThemeColorSource = &silver;
    CQelPVisualManager2003 look;
    CQelPToolBar toolbar;

    EXPECT_EQ(look.clrToolBarGradientMedium, look.GetDisabledImageColor());
    EXPECT_TRUE(look.HasRoundToolbarCorners(&toolbar));
    EXPECT_FALSE(look.ShiftsPressedButtonContent());
    EXPECT_FALSE(look.QueryTabbedPaneOption()) << "tabbed panes draw no frame";
    EXPECT_TRUE(look.QueryHoverTracking()) << "hot sloped tabs are tracked";
    const CSize sizeDefault(20, 16);
    EXPECT_EQ(look.CQelPVisualManager::GetShowAllMenuItemsHeight(NULL, sizeDefault) + 4,
              look.GetShowAllMenuItemsHeight(NULL, sizeDefault));

    // The caption gradient colour: pressed for the flag, hot without it.
    EXPECT_EQ(look.clrHighlightDnGradientDark, look.GetActiveCaptionGradientColor(1));
    EXPECT_EQ(look.clrHighlightGradientDark, look.GetActiveCaptionGradientColor(0));
    EXPECT_EQ(look.clrMenuBarHighlight, look.GetMenuBarHighlightColor());
    // The window colour of the style's window theme; the theme is used.
    EXPECT_EQ(RGB(255, 255, 255), look.GetWindowBackColor());
    EXPECT_TRUE(look.IsWindowsThemeUsed());
    // Flat highlights: the hot and the pressed gradient each of one colour.
    EXPECT_FALSE(look.IsFlatHighlight()) << "the silver scheme's hot gradient";
    look.clrHighlightGradientLight = look.clrHighlightGradientDark = RGB(1, 1, 1);
    look.clrHighlightDnGradientLight = look.clrHighlightDnGradientDark = RGB(2, 2, 2);
    EXPECT_TRUE(look.IsFlatHighlight());
    look.clrHighlightDnGradientLight = RGB(3, 3, 3);
    EXPECT_FALSE(look.IsFlatHighlight());
}

// ---------------------------------------------------------------------------
// The desktop alert

// The alert window is a vertical bar gradient; its border, the rounded caption
// outline and the frame of a hot caption button are in the menu item border.
// A full caption is the toolbar gradient reaching under a left or top tail,
// a thin one with a gripper the dark gradient, a plain thin one the light bar
// colour. A caption button is the pressed colour when hot and pushed, the
// menu-bar highlight when only one of the two.
TEST_F(FlatLook2003Bars, DesktopAlertBackgroundCaptionsAndButtons) {
    FixedScheme blue(1);
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    ScopedVistaFlag vista(TRUE);
    CQelPVisualManager2003 look;
    const QelGlobalData& gd = g_QelGlobalData;

    const CRect rectWnd(0, 0, 30, 40);
    DibCanvas back(30, 40, kUntouched), expected(30, 40, kUntouched);
    look.OnFillPopupWindowBackground(&back.cdc(), rectWnd);
    DM(expected.cdc()).FillGradient(rectWnd, look.clrBarGradientDark, look.clrBarGradientLight, TRUE);
    EXPECT_TRUE(back.SameColors(expected));

    DibCanvas border(30, 40, kUntouched);
    look.OnDrawPopupWindowBorder(&border.cdc(), rectWnd);
    EXPECT_RGB(look.clrHighlightBorder, border.Pixel(0, 0));
    EXPECT_RGB(look.clrHighlightBorder, border.Pixel(29, 39));
    EXPECT_EQ(kUntouched, border.Pixel(15, 20));
    EXPECT_EQ(look.clrHighlightBorder, look.GetPopupWindowBorderColor());

    DibCanvas outline(30, 40, kUntouched);
    look.OnDrawPopupWindowCaption(&outline.cdc(), rectWnd, NULL, 4);
    EXPECT_RGB(look.clrHighlightBorder, outline.Pixel(15, 0));
    EXPECT_EQ(kUntouched, outline.Pixel(0, 0)) << "the corner is rounded";
    EXPECT_EQ(kUntouched, outline.Pixel(15, 20)) << "no brush";

    CQelPPopupWindow* pPopup = new CQelPPopupWindow;
    pPopup->m_nTailSize = 5;
    pPopup->SmallCaption = FALSE;
    struct Tail {
        int nTail;
        CRect rectFilled;
    };
    const Tail tails[] = {{QelPopupTail_None, CRect(10, 10, 40, 20)},
                          {QelPopupTail_Left, CRect(5, 10, 40, 20)},
                          {QelPopupTail_TopCenter, CRect(10, 5, 40, 20)},
                          {QelPopupTail_BottomCenter, CRect(10, 10, 40, 20)}};
    for (const Tail& t : tails) {
        pPopup->m_nTail = t.nTail;
        DibCanvas caption(50, 30, kUntouched), gradient(50, 30, kUntouched);
        EXPECT_RGB(gd.clrThemeText, look.OnFillPopupWindowCaption(&caption.cdc(), CRect(10, 10, 40, 20), pPopup));
        DM(gradient.cdc()).FillGradient(t.rectFilled, look.clrToolBarGradientDark, look.clrToolBarGradientLight, TRUE);
        EXPECT_TRUE(caption.SameColors(gradient)) << "tail " << t.nTail;
    }
    pPopup->m_nTail = QelPopupTail_None;
    pPopup->SmallCaption = TRUE;
    pPopup->CaptionGripper = FALSE;
    DibCanvas thin(50, 30, kUntouched);
    look.OnFillPopupWindowCaption(&thin.cdc(), CRect(0, 0, 50, 8), pPopup);
    EXPECT_EQ(50 * 8, thin.Count(look.clrBarGradientLight, CRect(0, 0, 50, 8)));
    pPopup->CaptionGripper = TRUE;
    DibCanvas gripper(50, 30, kUntouched), dark(50, 30, kUntouched);
    look.OnFillPopupWindowCaption(&gripper.cdc(), CRect(0, 0, 50, 8), pPopup);
    DM(dark.cdc()).FillGradient(CRect(0, 0, 50, 8), look.clrDarkGradientDark, look.clrDarkGradientLight, TRUE);
    EXPECT_EQ(dark.Pixel(1, 1), gripper.Pixel(1, 1)) << "the dark gradient outside the gripper";
    EXPECT_GT(gripper.Count(look.clrGripper, CRect(0, 0, 50, 8)), 0) << "the gripper's dots";
    delete pPopup;

    struct ButtonCase {
        BOOL bPushed, bHot;
        COLORREF clrFill;
    };
    const ButtonCase buttons[] = {{TRUE, TRUE, look.clrHighlightDnGradientLight},
                                  {FALSE, TRUE, look.clrMenuBarHighlight},
                                  {TRUE, FALSE, look.clrMenuBarHighlight}};
    for (const ButtonCase& b : buttons) {
        CQelPPopupWndButton button;
        button.m_bPushed = b.bPushed;
        button.m_bHighlighted = b.bHot;
        DibCanvas face(16, 16, kUntouched);
        EXPECT_TRUE(look.OnErasePopupWindowButton(&face.cdc(), CRect(0, 0, 16, 16), &button));
        EXPECT_EQ(16 * 16, face.Count(b.clrFill)) << b.bPushed << b.bHot;
        DibCanvas frame(16, 16, kUntouched);
        look.OnDrawPopupWindowButtonBorder(&frame.cdc(), CRect(0, 0, 16, 16), &button);
        EXPECT_RGB(look.clrHighlightBorder, frame.Pixel(0, 8));
        EXPECT_EQ(kUntouched, frame.Pixel(8, 8));
    }
    CQelPPopupWndButton idle;
    DibCanvas frame(16, 16, kUntouched);
    look.OnDrawPopupWindowButtonBorder(&frame.cdc(), CRect(0, 0, 16, 16), &idle);
    EXPECT_EQ(16 * 16, frame.Count(kUntouched)) << "an idle button has no frame";
}

// ---------------------------------------------------------------------------
// A docked toolbar's frame

// A docked toolbar paints its non-client frame in the toolbar gradient but
// for its two top corner pixels, which round the bar, and draws the shadow
// line along its bottom edge from left + 2 (along the right edge from top + 2
// on a vertical bar). Its client area is the gradient whole.
TEST_F(FlatLook2003Bars, DockedToolbarFrameHasRoundTopCornersAndAShadowLine) {
    FixedScheme blue(1);
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    CQelPVisualManager2003 look;
    CQelPToolBar toolbar;
    ASSERT_FALSE(toolbar.IsFloating());
    const COLORREF L = look.clrToolBarBottomLine;
    for (BOOL bHorz : {TRUE, FALSE}) {
        SCOPED_TRACE(bHorz ? "horizontal" : "vertical");
        toolbar.SetBarStyle(bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
        const int w = bHorz ? 60 : 24, h = bHorz ? 24 : 60;
        const CRect rect(0, 0, w, h);
        DibCanvas frame(w, h, kUntouched), client(w, h, kUntouched);
        look.OnFillBarBackground(&frame.cdc(), &toolbar, rect, CRect(0, 0, 0, 0), TRUE);
        look.OnFillBarBackground(&client.cdc(), &toolbar, rect, CRect(0, 0, 0, 0), FALSE);
        EXPECT_EQ(0, client.Count(kUntouched));
        EXPECT_EQ(0, client.Count(L)) << "no line in the client area";

        EXPECT_EQ(kUntouched, frame.Pixel(0, 0));
        EXPECT_EQ(kUntouched, frame.Pixel(w - 1, 0));
        EXPECT_EQ(client.Pixel(0, 1), frame.Pixel(0, 1));
        EXPECT_EQ(client.Pixel(1, 0), frame.Pixel(1, 0));
        EXPECT_EQ(client.Pixel(w / 2, h / 2), frame.Pixel(w / 2, h / 2));
        if (bHorz) {
            EXPECT_EQ(w - 2, frame.Count(L, CRect(2, h - 1, w, h)));
            EXPECT_EQ(client.Pixel(1, h - 1), frame.Pixel(1, h - 1));
            EXPECT_EQ(client.Pixel(w - 1, 1), frame.Pixel(w - 1, 1));
        } else {
            EXPECT_EQ(h - 2, frame.Count(L, CRect(w - 1, 2, w, h)));
            EXPECT_EQ(client.Pixel(w - 1, 1), frame.Pixel(w - 1, 1));
        }
        EXPECT_EQ(2, frame.Count(kUntouched)) << "only the two top corners";
    }
}

// A docked toolbar's chevron at rest lies on its segment of the customize
// gradient with the look's glyphs, painted with the bar's background: the
// chevron's rectangle reaching to the bar's far edge and across the bar's
// border (its extra size then holds that border). The chevron itself then
// draws nothing over it. (Only a hot or pressed chevron used to get the
// segment; at rest it showed plain glyphs on the toolbar gradient.)
TEST_F(FlatLook2003Bars, ADockedToolbarsChevronAtRestLiesOnItsCustomizeSegment) {
    ToolbarTestState state;
    FixedScheme blue(1);
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    TestWindow host(0, true);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    for (int i = 0; i < 3; i++) bar.InsertButton(new CQelPToolbarButton(0x9A01 + i, i, NULL, FALSE, TRUE));
    bar.EnableCustomizeButton(TRUE, 0x9AFF, _T("自定义..."), FALSE);
    bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER);
    bar.AdjustLocations();
    CCustomizeButton* pChevron = bar.GetCustomizeButton();
    ASSERT_TRUE(pChevron != NULL);
    const CRect rectChevron = pChevron->Rect();
    ASSERT_FALSE(rectChevron.IsRectEmpty());
    CRect rectClient, rectWindow;
    bar.GetClientRect(rectClient);
    bar.GetWindowRect(rectWindow);
    CPoint ptClient(0, 0);
    bar.ClientToScreen(&ptClient);
    const CSize sizeBorder(ptClient.x - rectWindow.left, ptClient.y - rectWindow.top);
    // The segment in client coordinates: from the chevron to the window's
    // right edge, the window's whole height.
    const CRect rectSegment(rectChevron.left, -sizeBorder.cy, rectWindow.Width() - sizeBorder.cx,
                            rectWindow.Height() - sizeBorder.cy);
    const int w = rectClient.Width(), h = rectClient.Height();

    // The bar's gradient alone (a chevron standing on a rebar is not the
    // look's), then the segment over it, clipped to the client area.
    DibCanvas gradient(w, h, kUntouched), expected(w, h, kUntouched), actual(w, h, kUntouched);
    pChevron->m_bIsPipeStyle = TRUE;
    pLook->OnFillBarBackground(&gradient.cdc(), &bar, rectClient, rectClient, FALSE);
    pLook->OnFillBarBackground(&expected.cdc(), &bar, rectClient, rectClient, FALSE);
    pChevron->m_bIsPipeStyle = FALSE;
    {
        const int nSaved = expected.cdc().SaveDC();
        expected.cdc().IntersectClipRect(rectClient);
        pLook->OnDrawCustomizeButton(&expected.cdc(), rectSegment, TRUE, FALSE, TRUE, FALSE);
        expected.cdc().RestoreDC(nSaved);
    }
    pChevron->m_sizeExtra = CSize(0, 0);
    pLook->OnFillBarBackground(&actual.cdc(), &bar, rectClient, rectClient, FALSE);
    EXPECT_TRUE(actual.SameColors(expected));
    EXPECT_FALSE(actual.SameColors(gradient)) << "the segment is painted";
    EXPECT_EQ(sizeBorder, pChevron->m_sizeExtra);

    // The chevron at rest then draws nothing over its segment.
    DibCanvas before(w, h, kUntouched);
    before.cdc().BitBlt(0, 0, w, h, &actual.cdc(), 0, 0, SRCCOPY);
    pChevron->OnDraw(&actual.cdc(), rectChevron, NULL, TRUE, FALSE, FALSE, TRUE, TRUE);
    EXPECT_TRUE(actual.SameColors(before)) << "no glyphs of the chevron's own";

    bar.DestroyWindow();
    CQelPVisualManager2003::m_pThemeColorSource = NULL;
}

// A drop-down toolbar ignores the non-client flag: its frame is painted as
// its client area, corners and all, without the shadow line.
TEST_F(FlatLook2003Bars, ADropDownToolbarPaintsItsFrameAsItsClientArea) {
    FixedScheme blue(1);
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    CQelPVisualManager2003 look;
    CQelPDropDownToolBar toolbar;
    toolbar.SetBarStyle(CBRS_ALIGN_TOP);
    ASSERT_FALSE(toolbar.IsFloating());
    const CRect rect(0, 0, 60, 24);
    DibCanvas frame(60, 24, kUntouched), client(60, 24, kUntouched);
    look.OnFillBarBackground(&frame.cdc(), &toolbar, rect, CRect(0, 0, 0, 0), TRUE);
    look.OnFillBarBackground(&client.cdc(), &toolbar, rect, CRect(0, 0, 0, 0), FALSE);
    EXPECT_EQ(0, frame.Count(kUntouched)) << "the corners are painted";
    EXPECT_TRUE(frame.SameColors(client));
}

// A docked toolbar standing in a popup menu gets the menu's background first,
// in the menu's place behind the toolbar: of its two top corner pixels,
// which the toolbar's gradient leaves out, the left one lies over the menu's
// image gutter and shows the gutter's flat light start, the right one lies
// beyond the gutter and shows the menu's light fill.
TEST_F(FlatLook2003Bars, ToolbarInAPopupMenuGetsTheMenuBackgroundFirst) {
    FixedScheme blue(1);
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    ASSERT_NE(Rgb(pLook->clrMenuLight), Rgb(pLook->clrToolBarGradientLight));
    PopupHost host(0, 0, 400, 300);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 0xE100, L"New");
    ::AppendMenuW(hMenu, MF_STRING, 0xE101, L"Open a long item");
    CQelPPopupMenu* pMenu = new CQelPPopupMenu;
    ASSERT_TRUE(pMenu->Create(&host, 50, 50, hMenu, FALSE, TRUE));
    CQelPToolBar toolbar;
    ASSERT_TRUE(toolbar.Create(pMenu, WS_CHILD | CBRS_ALIGN_TOP, 0x1234));
    toolbar.SetWindowPos(NULL, 0, 4, 60, 20, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_FALSE(toolbar.IsFloating());
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int nGutter = sizeImage.cx + 2 * pLook->GetMenuImageMargin() + 2;
    ASSERT_LT(nGutter, 59) << "the right corner lies beyond the gutter";

    DibCanvas frame(60, 20, kUntouched);
    pLook->OnFillBarBackground(&frame.cdc(), &toolbar, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0), TRUE);
    EXPECT_RGB(pLook->clrToolBarGradientLight, frame.Pixel(0, 0));
    EXPECT_RGB(pLook->clrMenuLight, frame.Pixel(59, 0));

    toolbar.DestroyWindow();
    pMenu->SendMessage(WM_CLOSE);
    ::DestroyMenu(hMenu);
    CQelPVisualManager2003::m_pThemeColorSource = NULL;
}

// ---------------------------------------------------------------------------
// The VS2005 and VS2008 looks' own bars and captions

// The VS2005 look shortens a toolbar's separator by a fifth of its length at
// both ends and then draws it as the XP look does; a popup menu's separator
// keeps its length.
TEST_F(FlatLook2003Bars, VS2005ToolbarSeparatorLosesAFifthAtBothEnds) {
    FixedScheme blue(1);
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    CQelPVisualManagerVS2005 look;
    CQelPToolBar toolbar;
    CQelPPopupMenuBar menuBar;
    const struct {
        const char* name;
        CQelPBaseControlBar* pBar;
        BOOL bHorz;
        CRect rect, rectDrawn;
    } cases[] = {
        {"toolbar, upright separator", &toolbar, TRUE, CRect(0, 0, 10, 40), CRect(0, 8, 10, 32)},
        {"toolbar, flat separator", &toolbar, FALSE, CRect(0, 0, 40, 10), CRect(8, 0, 32, 10)},
        {"popup menu", &menuBar, FALSE, CRect(0, 0, 40, 10), CRect(0, 0, 40, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas drawn(40, 40, kUntouched), expected(40, 40, kUntouched), whole(40, 40, kUntouched);
        look.OnDrawSeparator(&drawn.cdc(), c.pBar, c.rect, c.bHorz);
        look.CQelPVisualManagerXP::OnDrawSeparator(&expected.cdc(), c.pBar, c.rectDrawn, c.bHorz);
        look.CQelPVisualManagerXP::OnDrawSeparator(&whole.cdc(), c.pBar, c.rect, c.bHorz);
        EXPECT_GT(drawn.CountOther(kUntouched), 0);
        EXPECT_TRUE(drawn.SameColors(expected));
        EXPECT_EQ(c.rect == c.rectDrawn, whole.SameColors(drawn));
    }
    CQelPVisualManager2003::m_pThemeColorSource = NULL;
}

namespace {
// A mini frame window, destroyed with the object.
class VS2005MiniFrame : public CQelPMiniFrameWnd {
public:
    VS2005MiniFrame() {
        EXPECT_TRUE(CreateEx(0, AfxRegisterWndClass(0), _T("mini"), WS_POPUP, CRect(0, 0, 120, 60), NULL, 0));
    }
    ~VS2005MiniFrame() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }
};
}  // namespace

// A floating toolbar's caption in the VS2005 look is the floating toolbar
// border's colour with the theme's light text, active or not; a mini frame
// holding no toolbar keeps the XP caption.
TEST_F(FlatLook2003Bars, VS2005FloatingToolbarCaption) {
    FixedScheme blue(1);
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    CQelPVisualManagerVS2005 look;
    const COLORREF clrBorder = BrushColor(look.brFloatToolbarBorder);
    VS2005MiniFrame holder;
    CQelPToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(&holder, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    holder.AddControlBar(&toolBar);
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        DibCanvas canvas(40, 16, kUntouched);
        EXPECT_RGB(g_QelGlobalData.clrThemeHilite,
                   look.OnFillMiniFrameCaption(&canvas.cdc(), CRect(0, 0, 40, 16), &holder, bActive));
        EXPECT_EQ(0, canvas.CountOther(clrBorder));
    }
    VS2005MiniFrame empty;
    DibCanvas plain(40, 16, kUntouched), xp(40, 16, kUntouched);
    EXPECT_RGB(look.CQelPVisualManagerXP::OnFillMiniFrameCaption(&xp.cdc(), CRect(0, 0, 40, 16), &empty, TRUE),
               look.OnFillMiniFrameCaption(&plain.cdc(), CRect(0, 0, 40, 16), &empty, TRUE));
    EXPECT_TRUE(plain.SameColors(xp));
    toolBar.DestroyWindow();
    CQelPVisualManager2003::m_pThemeColorSource = NULL;
}

// The VS2008 look's desktop-alert caption: a full caption is the pressed
// highlight gradient across, stretched over a left or top tail; a small
// caption is drawn as the 2003 look draws it (a flat light bar).
TEST_F(FlatLook2003Bars, VS2008DesktopAlertCaption) {
    FixedScheme blue(1);
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    CQelPVisualManagerVS2008 look;
    ASSERT_NE(look.clrHighlightDnGradientDark, look.clrHighlightDnGradientLight);
    CQelPPopupWindow* pPopup = new CQelPPopupWindow;
    pPopup->m_nTailSize = 5;
    pPopup->SmallCaption = FALSE;
    const struct {
        int nTail;
        CRect rectFilled;
    } tails[] = {{QelPopupTail_None, CRect(10, 10, 40, 20)},
                 {QelPopupTail_Left, CRect(5, 10, 40, 20)},
                 {QelPopupTail_TopCenter, CRect(10, 5, 40, 20)},
                 {QelPopupTail_BottomCenter, CRect(10, 10, 40, 20)}};
    for (const auto& t : tails) {
        SCOPED_TRACE(::testing::Message() << "tail " << t.nTail);
        pPopup->m_nTail = t.nTail;
        DibCanvas caption(50, 30, kUntouched), gradient(50, 30, kUntouched);
        EXPECT_RGB(g_QelGlobalData.clrThemeText,
                   look.OnFillPopupWindowCaption(&caption.cdc(), CRect(10, 10, 40, 20), pPopup));
        DM(gradient.cdc())
            .FillGradient(t.rectFilled, look.clrHighlightDnGradientDark, look.clrHighlightDnGradientLight, TRUE);
        EXPECT_TRUE(caption.SameColors(gradient));
    }
    pPopup->m_nTail = QelPopupTail_None;
    pPopup->SmallCaption = TRUE;
    pPopup->CaptionGripper = FALSE;
    DibCanvas thin(50, 30, kUntouched);
    look.OnFillPopupWindowCaption(&thin.cdc(), CRect(0, 0, 50, 8), pPopup);
    EXPECT_EQ(50 * 8, thin.Count(look.clrBarGradientLight, CRect(0, 0, 50, 8)));
    delete pPopup;
    CQelPVisualManager2003::m_pThemeColorSource = NULL;
}
