// The XP look's menu rows: the tear-off caption's grip, the resize bar, the
// scroll buttons, the command list's arrow and line, the split line of a
// split menu button; and its small colour and metric answers.
#include "CQelPColorBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPShadowWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerXP.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

class FlatLookXPMenus : public FlatLookTest {};

// A menu button whose popup is open is framed in the menu border colour and
// casts the look's shadow right of and below it, unless the popup casts a
// shadow of its own (a layered shadow window).
TEST_F(FlatLookXPMenus, DroppedMenuButtonCastsAShadowUnlessItsPopupHasItsOwn) {
    CQelPVisualManagerXP look;
    ASSERT_TRUE(look.bMenuButtonShadow);
    ASSERT_GT(look.m_nMenuShadowDepth, 0);
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8);
    CQelPPopupMenu popup;
    CQelPShadowWnd ownShadow(&popup, 4);
    CQelPToolbarMenuButton button(100, NULL, -1, _T("File"));
    button.m_pPopupMenu = &popup;
    const CRect rect(2, 2, 30, 20);
    for (BOOL bOwnShadow : {FALSE, TRUE}) {
        SCOPED_TRACE(bOwnShadow ? "the popup's own shadow" : "no shadow of its own");
        popup.m_pWndShadow = bOwnShadow ? &ownShadow : NULL;
        DibCanvas canvas(40, 30, RGB(255, 255, 255));
        look.OnDrawButtonBorder(&canvas.cdc(), &button, rect, CQelPVisualManager::ButtonsIsPressed);
        EXPECT_RGB(look.clrMenuBorder, canvas.Pixel(rect.left, rect.top + 5));
        const int nShaded = canvas.CountOther(RGB(255, 255, 255), CRect(rect.right, rect.top, 40, 30)) +
                            canvas.CountOther(RGB(255, 255, 255), CRect(rect.left, rect.bottom, rect.right, 30));
        if (bOwnShadow)
            EXPECT_EQ(0, nShaded);
        else
            EXPECT_GT(nShaded, 0);
    }
    popup.m_pWndShadow = NULL;
    button.m_pPopupMenu = NULL;
}

// A colour bar outside a dialog lies on the menu colour, or on the bar
// colour while it shows its colours as a palette.
TEST_F(FlatLookXPMenus, ColourBarIsTheBarColourAsAPalette) {
    CQelPVisualManagerXP look;
    ASSERT_NE(Rgb(BrushColor(look.brMenuLight)), Rgb(BrushColor(look.brBarBackground)));
    CQelPColorBar bar;
    const CRect rect(0, 0, 40, 30);
    for (BOOL bPalette : {FALSE, TRUE}) {
        bar.m_bPaletteMode = bPalette;
        DibCanvas canvas(40, 30, kUntouched);
        look.OnFillBarBackground(&canvas.cdc(), &bar, rect, rect, FALSE);
        EXPECT_EQ(40 * 30, canvas.Count(BrushColor(bPalette ? look.brBarBackground : look.brMenuLight)))
            << (bPalette ? "palette" : "plain");
    }
}

// The tear-off caption is the menu colour around the bar colour (the hot fill
// when hot); across its middle a grip 3 pixels high and 20 pixels wide (twice
// the menu image width when that is more than 18) in the theme shadow (the
// dark shadow when hot).
TEST_F(FlatLookXPMenus, TearOffCaptionGripInTheMiddle) {
    CQelPVisualManagerXP look;
    const QelGlobalData& gd = g_QelGlobalData;
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int nWidth = 2 * sizeImage.cx > 18 ? 2 * sizeImage.cx : 20;
    const CRect rect(0, 0, 80, 12);
    const CRect rectInner(1, 1, 79, 11);
    const CRect rectGrip(rectInner.CenterPoint().x - nWidth / 2, rectInner.CenterPoint().y - 1,
                         rectInner.CenterPoint().x - nWidth / 2 + nWidth, rectInner.CenterPoint().y + 2);
    for (BOOL bHot : {FALSE, TRUE}) {
        SCOPED_TRACE(bHot ? "hot" : "idle");
        const COLORREF clrGrip = bHot ? gd.clrThemeDkShadow : gd.clrThemeShadow;
        const COLORREF clrFill = bHot ? look.clrHighlight : look.clrBarBackground;
        ASSERT_NE(clrGrip, clrFill);
        DibCanvas canvas(80, 12, kUntouched);
        look.OnDrawTearOffCaption(&canvas.cdc(), rect, bHot);
        EXPECT_RGB(look.clrMenuLight, canvas.Pixel(0, 0));
        EXPECT_RGB(look.clrMenuLight, canvas.Pixel(79, 11));
        EXPECT_RGB(clrFill, canvas.Pixel(3, 2));
        EXPECT_GT(canvas.Count(clrGrip, rectGrip), 0);
        EXPECT_EQ(rectGrip.Width() * rectGrip.Height(),
                  canvas.Count(clrGrip, rectGrip) + canvas.Count(clrFill, rectGrip));
        EXPECT_EQ(0, canvas.Count(clrGrip, CRect(1, 1, 79, rectGrip.top)));
        EXPECT_EQ(0, canvas.Count(clrGrip, CRect(1, 1, rectGrip.left, 11)));
    }
}

// The menu resize bar: the bar colour framed in the menu colour, its grip in
// the separator colour.
TEST_F(FlatLookXPMenus, ResizeBarIsTheBarColourFramedInTheMenuColour) {
    CQelPVisualManagerXP look;
    DibCanvas canvas(60, 10, kUntouched);
    look.OnDrawMenuResizeBar(&canvas.cdc(), CRect(0, 0, 60, 10), 0);
    EXPECT_RGB(look.clrMenuLight, canvas.Pixel(0, 0));
    EXPECT_RGB(look.clrMenuLight, canvas.Pixel(59, 9));
    EXPECT_RGB(look.clrBarBackground, canvas.Pixel(2, 2));
    EXPECT_EQ(0, canvas.Count(kUntouched));
}

// A menu scroll button is the theme face with its arrow; a hot one gets a
// rounded outline in the theme shadow.
TEST_F(FlatLookXPMenus, MenuScrollButtonsAreTheFaceWithAnOutlineWhenHot) {
    CQelPVisualManagerXP look;
    const QelGlobalData& gd = g_QelGlobalData;
    for (BOOL bHot : {FALSE, TRUE}) {
        DibCanvas canvas(30, 14, kUntouched);
        look.OnDrawMenuScrollButton(&canvas.cdc(), CRect(0, 0, 30, 14), TRUE, bHot, FALSE, FALSE);
        EXPECT_EQ(0, canvas.Count(kUntouched)) << bHot;
        EXPECT_RGB(bHot ? gd.clrThemeShadow : gd.clrThemeFace, canvas.Pixel(15, 0)) << bHot;
        EXPECT_RGB(bHot ? gd.clrThemeShadow : gd.clrThemeFace, canvas.Pixel(0, 7)) << bHot;
        EXPECT_GT(canvas.CountOther(gd.clrThemeFace, CRect(5, 3, 25, 11)), 0) << "the arrow";
    }
}

// The command list's sub-menu arrow sits at the right end, with a line one
// pixel left of it from top + 2 to bottom - 2: black on a light highlight,
// white on a dark one.
TEST_F(FlatLookXPMenus, CommandListArrowLineByTheHighlight) {
    CQelPVisualManagerXP look;
    const int x = 100 - CQelPMenuImages::Size().cx - 1;
    for (COLORREF clrHighlight : {RGB(200, 220, 240), RGB(40, 80, 160)}) {
        look.clrHighlight = clrHighlight;
        const COLORREF clrLine = clrHighlight == RGB(200, 220, 240) ? RGB(0, 0, 0) : RGB(255, 255, 255);
        DibCanvas canvas(100, 20, kUntouched);
        look.OnDrawCommandListMenuArrow(&canvas.cdc(), CRect(0, 0, 100, 20), FALSE);
        EXPECT_EQ(kUntouched, canvas.Pixel(x, 1));
        EXPECT_EQ(16, canvas.Count(clrLine, CRect(x, 2, x + 1, 18))) << Rgb(clrHighlight);
        EXPECT_EQ(kUntouched, canvas.Pixel(x, 18));
        EXPECT_EQ(0, canvas.CountOther(kUntouched, CRect(0, 0, x, 20))) << "nothing left of the line";
    }
}

// A split menu button's split line in the highlight border: upright on a
// horizontal bar, lying on a vertical one; nothing at rest.
TEST_F(FlatLookXPMenus, SplitLineOfAMenuButton) {
    CQelPVisualManagerXP look;
    CQelPToolbarButton button(100, 0, NULL, FALSE, TRUE);
    for (BOOL bHorz : {TRUE, FALSE}) {
        button.m_bHorz = bHorz;
        DibCanvas canvas(20, 20, kUntouched);
        look.OnDrawMenuButtonBorder(&canvas.cdc(), &button, CRect(5, 5, 15, 15),
                                    CQelPVisualManager::ButtonsIsHighlighted);
        const CRect rectLine = bHorz ? CRect(5, 5, 6, 15) : CRect(5, 5, 15, 6);
        EXPECT_EQ(10, canvas.Count(look.clrHighlightBorder, rectLine)) << bHorz;
        EXPECT_EQ(10, canvas.CountOther(kUntouched)) << bHorz;
        DibCanvas rest(20, 20, kUntouched);
        look.OnDrawMenuButtonBorder(&rest.cdc(), &button, CRect(5, 5, 15, 15), CQelPVisualManager::ButtonsIsRegular);
        EXPECT_EQ(0, rest.CountOther(kUntouched)) << bHorz;
    }
}

// The small answers of the XP look.
TEST_F(FlatLookXPMenus, SmallAnswers) {
    CQelPVisualManagerXP look;
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_TRUE(look.UsesMenuGutter());
    EXPECT_EQ(look.clrMenuLight, look.GetMenuBackgroundColor());
    EXPECT_EQ(look.clrHighlight, look.GetImageShadowColor());
    EXPECT_EQ(look.clrHighlightPressed, look.GetActiveCaptionGradientColor(1));
    EXPECT_EQ(look.clrHighlight, look.GetActiveCaptionGradientColor(0));
    EXPECT_EQ(look.clrSeparator, look.GetImageEditorGridColor());
    EXPECT_EQ(look.clrSeparator, look.GetTabPointerColor(NULL));
    EXPECT_EQ(gd.clrBtnDkShadow, look.GetAutoHideButtonTextColor(NULL));
    EXPECT_EQ(look.clrMenuBorder, look.GetPopupWindowBorderColor());
    EXPECT_TRUE(look.GetGridThemeFlag());
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(3), look.GetMenuImageMargin());
    EXPECT_EQ(0, look.GetMenuPopupOffset());
    EXPECT_FALSE(look.AllowsCustomizeMenuOption());

    COLORREF clrBack = QelNoColor, clrBorder = QelNoColor;
    look.GetSmartDockingColors(clrBack, clrBorder);
    EXPECT_EQ(look.clrBarBackground, clrBack);
    EXPECT_EQ(look.clrMenuBorder, clrBorder);

    COLORREF clrLine = QelNoColor;
    EXPECT_EQ(&look.m_brThemeShadow, look.GetDialogButtonsAreaBrush(NULL, &clrLine));
    EXPECT_EQ(look.clrSeparatorOverride, clrLine);

    // A frame only for a button at rest that is neither checked nor pressed.
    CQelPToolbarButton button(100, 0, NULL, FALSE, TRUE);
    EXPECT_TRUE(look.HasButtonFrameForState(&button, CQelPVisualManager::ButtonsIsRegular));
    EXPECT_FALSE(look.HasButtonFrameForState(&button, CQelPVisualManager::ButtonsIsPressed));
    EXPECT_FALSE(look.HasButtonFrameForState(&button, CQelPVisualManager::ButtonsIsHighlighted));
    for (UINT nStyle : {0x10000u, 0x100000u}) {
        button.m_nStyle = nStyle;
        EXPECT_FALSE(look.HasButtonFrameForState(&button, CQelPVisualManager::ButtonsIsRegular)) << nStyle;
    }

    ScopedDisplay display(8, FALSE);
    CQelPVisualManagerXP low;
    EXPECT_EQ(gd.clrThemeDkShadow, low.GetPopupWindowBorderColor()) << "the theme's dark shadow at low colour";
}
