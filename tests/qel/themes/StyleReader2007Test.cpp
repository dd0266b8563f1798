// The Office 2007 look's reading of small style descriptions (the fixtures
// of tools/glyphs/make_styles.py --fixtures): the root and its version, the
// image-id prefix, and the "GLOBALS" colours written into the display record.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>

#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager2007.h"
#include "DibCanvas.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

class StyleReader2007 : public Style2007Test {};

struct VersionCase {
    const wchar_t* fixture;
    BOOL bLoaded;
    int nType;  // checked when loaded
};

class StyleReader2007Version : public StyleReader2007, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(StyleReader2007Version, LoadedFlagAndType) {
    const VersionCase& c = GetParam();
    CFixtureLook2007 look;
    EXPECT_EQ(c.bLoaded, look.ReadFixture(c.fixture));
    EXPECT_EQ(c.bLoaded, look.IsStyleLoaded());
    if (c.bLoaded) EXPECT_EQ(c.nType, look.GetStyleType());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StyleReader2007Version,
                         ::testing::Values(VersionCase{L"FIX_TYPE1", TRUE, 10}, VersionCase{L"FIX_TYPE15", TRUE, 15},
                                           VersionCase{L"FIX_NOTYPE", TRUE, 20},
                                           VersionCase{L"FIX_NOVERSION", TRUE, 20}, VersionCase{L"FIX_N2006", FALSE, 0},
                                           // No such description at all.
                                           VersionCase{L"FIX_MISSING", FALSE, 0}));

TEST_F(StyleReader2007, RefusedVersionReadsNothingElse) {
    const COLORREF clrFace = g_QelGlobalData.clrThemeFace;
    ASSERT_NE(RGB(1, 2, 3), clrFace);
    CFixtureLook2007 look;
    EXPECT_FALSE(look.ReadFixture(L"FIX_N2006"));
    EXPECT_EQ(clrFace, g_QelGlobalData.clrThemeFace);
    EXPECT_FALSE(look.IsBitmapLookActive());
}

TEST_F(StyleReader2007, DescriptionWithoutVersionIsRead) {
    CFixtureLook2007 look;
    EXPECT_TRUE(look.ReadFixture(L"FIX_NOVERSION"));
    EXPECT_EQ(RGB(10, 20, 30), g_QelGlobalData.clrThemeFace);
    EXPECT_TRUE(look.IsBitmapLookActive());
}

TEST_F(StyleReader2007, PrefixIsTrimmedAndNamesTheImages) {
    CFixtureLook2007 look;
    EXPECT_TRUE(look.ReadFixture(L"FIX_PREFIX"));
    EXPECT_EQ(CString(L"X_"), CQelPVisualManager2007::GetStylePrefix());
    EXPECT_EQ(CString(L"X_GRIPPER"), CQelPVisualManager2007::MakeResourceID(L"GRIPPER"));
}

TEST_F(StyleReader2007, HighlightAloneChangesNoSelectionColour) {
    const COLORREF clrHilite = g_QelGlobalData.clrHilite;
    const COLORREF clrTextHilite = g_QelGlobalData.clrTextHilite;
    CFixtureLook2007 look;
    EXPECT_TRUE(look.ReadFixture(L"FIX_HILITEONLY"));
    EXPECT_EQ(clrHilite, g_QelGlobalData.clrHilite);
    EXPECT_EQ(clrTextHilite, g_QelGlobalData.clrTextHilite);
    // Only "ActiveCaption": inactive captions take the active colour.
    EXPECT_EQ(RGB(0, 90, 0), g_QelGlobalData.clrActiveCaption);
    EXPECT_EQ(RGB(0, 90, 0), g_QelGlobalData.clrInactiveCaption);
}

TEST_F(StyleReader2007, GlobalsWriteTheDisplayRecordAndTheLook) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_GLOBALS"));
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_EQ(RGB(1, 0, 0), gd.clrThemeText);
    EXPECT_EQ(RGB(2, 0, 0), gd.clrThemeFace);
    EXPECT_EQ(RGB(3, 0, 0), gd.clrActiveCaption);
    EXPECT_EQ(RGB(4, 0, 0), gd.clrCaptionText);
    EXPECT_EQ(RGB(5, 0, 0), gd.clrInactiveCaption);
    EXPECT_EQ(RGB(6, 0, 0), gd.clrInactiveCaptionText);
    EXPECT_EQ(RGB(7, 0, 0), gd.clrThemeShadow);
    EXPECT_EQ(RGB(8, 0, 0), gd.clrThemeDkShadow);
    EXPECT_EQ(RGB(9, 0, 0), gd.clrThemeLight);
    EXPECT_EQ(RGB(10, 0, 0), gd.clrThemeHilite);
    EXPECT_EQ(RGB(15, 0, 0), gd.clrHilite);
    EXPECT_EQ(RGB(16, 0, 0), gd.clrTextHilite);

    LOGBRUSH lb = {};
    ASSERT_TRUE(::GetObject((HBRUSH)look.brFloatingBorder.GetSafeHandle(), sizeof(lb), &lb));
    EXPECT_EQ(RGB(11, 0, 0), lb.lbColor);
    ASSERT_TRUE(::GetObject((HBRUSH)g_QelGlobalData.brThemeFace.GetSafeHandle(), sizeof(lb), &lb));
    EXPECT_EQ(RGB(2, 0, 0), lb.lbColor);

    // The gradients: each missing end takes the end of the one before.
    EXPECT_EQ(RGB(12, 0, 0), look.clrHighlightGradientDark);
    EXPECT_EQ(RGB(13, 0, 0), look.clrHighlightGradientLight);
    EXPECT_EQ(RGB(13, 0, 0), look.clrHighlightDnGradientDark);
    EXPECT_EQ(RGB(12, 0, 0), look.clrHighlightDnGradientLight);
    EXPECT_EQ(RGB(12, 0, 0), look.clrHighlightCheckedGradientDark);
    EXPECT_EQ(RGB(13, 0, 0), look.clrHighlightCheckedGradientLight);
    EXPECT_EQ(RGB(14, 0, 0), look.clrPressedButtonBorder);

    // The menu shadow follows the bar face; the dialog colours the light and
    // shadow colours, as none is given.
    EXPECT_EQ(RGB(2, 0, 0), look.GetMenuShadowColor());
    EXPECT_EQ(RGB(9, 0, 0), look.m_clrDlgBackground);
    EXPECT_EQ(RGB(7, 0, 0), look.m_clrDlgButtonsArea);

    EXPECT_TRUE(look.m_bToolTipParams);
    EXPECT_EQ(RGB(255, 0, 0), look.m_ToolTipParams.clrText);
}

TEST_F(StyleReader2007, TheSameDescriptionReadTwiceGivesTheSameState) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_GLOBALS"));
    const COLORREF first[] = {look.m_clrDlgBackground,         look.m_clrDlgButtonsArea,
                              look.clrHighlightDnGradientDark, look.m_ToolTipParams.clrText,
                              g_QelGlobalData.clrThemeFace,    g_QelGlobalData.clrInactiveCaption};
    const int nType = look.GetStyleType();
    ASSERT_TRUE(look.ReadFixture(L"FIX_GLOBALS"));
    const COLORREF second[] = {look.m_clrDlgBackground,         look.m_clrDlgButtonsArea,
                               look.clrHighlightDnGradientDark, look.m_ToolTipParams.clrText,
                               g_QelGlobalData.clrThemeFace,    g_QelGlobalData.clrInactiveCaption};
    for (size_t i = 0; i < sizeof(first) / sizeof(first[0]); i++) EXPECT_EQ(first[i], second[i]) << i;
    EXPECT_EQ(nType, look.GetStyleType());
    EXPECT_TRUE(look.m_bToolTipParams);
}

TEST_F(StyleReader2007, ResetForgetsTheStyle) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_GLOBALS"));
    look.ResetStyle();
    EXPECT_FALSE(look.IsStyleLoaded());
    EXPECT_EQ(QelNoColor, look.m_clrDlgBackground);
    EXPECT_EQ(QelNoColor, look.m_clrDlgButtonsArea);
    EXPECT_FALSE(look.m_bToolTipParams);
    EXPECT_EQ(QelNoColor, look.m_ToolTipParams.clrText);
    EXPECT_EQ(nullptr, look.m_brDlgBackground.GetSafeHandle());
}

// ---------------------------------------------------------------------------
// "MAINWND" and "MENU"

TEST_F(StyleReader2007, MainWindowCaptionBordersAndButtonSets) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_MAINWND"));
    EXPECT_EQ(RGB(1, 1, 1), look.m_clrAppCaptionActiveStart);
    EXPECT_EQ(RGB(2, 2, 2), look.m_clrAppCaptionActiveFinish);
    EXPECT_EQ(RGB(3, 3, 3), look.m_clrAppCaptionActiveTitleText);
    EXPECT_EQ(QelNoColor, look.m_clrAppCaptionInactiveStart);
    EXPECT_TRUE(look.m_bNcTextCenter);
    EXPECT_NE(nullptr, look.m_AppCaptionFont.GetSafeHandle());
    EXPECT_EQ(RGB(4, 4, 4), look.m_clrMainClientArea);
    EXPECT_NE(nullptr, look.m_brMainClientArea.GetSafeHandle());

    // The caption border: image 1 (FX_MAINBRD_CAPTION), two frames of 8 x 6.
    ASSERT_TRUE(look.m_ctrlMainBorderCaption.IsValid());
    EXPECT_EQ(2, look.m_ctrlMainBorderCaption.GetFrameCount());
    // No APP_BORDER: a copy of the caption border.
    ASSERT_TRUE(look.m_ctrlMainBorderCaptionApp.IsValid());
    EXPECT_EQ(CRect(0, 0, 8, 6), look.m_ctrlMainBorderCaptionApp.GetParams().m_rectImage);
    DibCanvas caption(8, 6, RGB(0, 0, 0)), app(8, 6, RGB(0, 0, 0));
    look.m_ctrlMainBorderCaption.Draw(&caption.cdc(), CRect(0, 0, 8, 6), 1);
    look.m_ctrlMainBorderCaptionApp.Draw(&app.cdc(), CRect(0, 0, 8, 6), 1);
    EXPECT_TRUE(caption.SameColors(app));
    // Frame 1 starts at row 6 of the image.
    EXPECT_EQ(FixtureRow(1, 6), caption.Pixel(0, 0));

    // The normal set: its own size, glyphs in rows of the icon size, both backgrounds.
    EXPECT_EQ(CSize(30, 22), look.m_SysBtnSize[CQelPVisualManager2007::SysButtonsNormal]);
    ASSERT_TRUE(look.m_SysBtnClose[0].IsValid());
    EXPECT_EQ(CSize(4, 2), look.m_SysBtnClose[0].GetImageSize());
    EXPECT_FALSE(look.m_SysBtnRestore[0].IsValid());  // the fixture has no such image
    ASSERT_TRUE(look.m_SysBtnBack[0].IsValid());
    ASSERT_TRUE(look.m_SysBtnBackClose[0].IsValid());
    DibCanvas back(8, 6, RGB(0, 0, 0));
    look.m_SysBtnBackClose[0].Draw(&back.cdc(), CRect(0, 0, 8, 6), 0);
    EXPECT_EQ(FixtureRow(5, 0), back.Pixel(0, 0));

    // The small set has no IconSize: no glyphs, but its backgrounds.
    EXPECT_EQ(CSize(20, 16), look.m_SysBtnSize[CQelPVisualManager2007::SysButtonsSmall]);
    EXPECT_FALSE(look.m_SysBtnClose[1].IsValid());
    EXPECT_TRUE(look.m_SysBtnBack[1].IsValid());
    EXPECT_TRUE(look.m_SysBtnBackClose[1].IsValid());
}

TEST_F(StyleReader2007, NoCaptionKeepsTheButtonSizes) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_NOCAPTION"));
    EXPECT_EQ(CSize(0, 0), look.m_SysBtnSize[0]);
    EXPECT_EQ(CSize(0, 0), look.m_SysBtnSize[1]);
    EXPECT_EQ(nullptr, look.m_AppCaptionFont.GetSafeHandle());
    EXPECT_EQ(RGB(5, 5, 5), look.m_clrMainClientArea);

    ASSERT_TRUE(look.ReadFixture(L"FIX_MAINWND"));
    ASSERT_TRUE(look.ReadFixture(L"FIX_NOCAPTION"));
    EXPECT_EQ(CSize(30, 22), look.m_SysBtnSize[0]);
    EXPECT_FALSE(look.m_ctrlMainBorderCaption.IsValid());
}

// The pixels the shared menu glyph 0 (down arrow) of a colour variant draws.
class MenuGlyphPicture {
public:
    explicit MenuGlyphPicture(int nVariant) : canvas_(24, 24, RGB(0, 255, 0)) {
        CQelPMenuImages::DrawCentered(&canvas_.cdc(), 0, CRect(0, 0, 24, 24), nVariant);
    }
    const DibCanvas& canvas() const { return canvas_; }

private:
    DibCanvas canvas_;
};

TEST_F(StyleReader2007, MenuColoursGiveVariantFiveTheBlackOfVariantZero) {
    for (int v = 0; v < 6; v++) CQelPMenuImages::ResetColor(v);
    const MenuGlyphPicture grayBefore(1);
    {
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadFixture(L"FIX_MENUBLACK"));
        const MenuGlyphPicture black(0), black2(5), gray(1);
        EXPECT_GT(black.canvas().Count(RGB(200, 0, 0)), 0);
        EXPECT_TRUE(black.canvas().SameColors(black2.canvas()));
        EXPECT_TRUE(gray.canvas().SameColors(grayBefore.canvas()));

        EXPECT_EQ(RGB(7, 7, 7), look.m_clrMenuGroupText);
        EXPECT_EQ(3, look.GetPopupMenuBorderSize());
        EXPECT_EQ(RGB(1, 2, 3), look.m_clrMenuText);
        // No "Rarely": the bars' background.
        EXPECT_EQ(look.clrBarBackground, look.m_clrMenuRarely);
        EXPECT_NE(nullptr, look.m_brMenuRarely.GetSafeHandle());
        // The check marks by name: FX_MENU_ITEM_MARKER_C, rows of 4 x 4.
        ASSERT_TRUE(look.m_MenuItemMarkerC.IsValid());
        EXPECT_EQ(CSize(4, 4), look.m_MenuItemMarkerC.GetImageSize());
    }
    // The look's tints go with it.
    const MenuGlyphPicture blackAfter(0), black2After(5);
    EXPECT_EQ(0, blackAfter.canvas().Count(RGB(200, 0, 0)));
    EXPECT_EQ(0, black2After.canvas().Count(RGB(200, 0, 0)));
}

TEST_F(StyleReader2007, PrefixNamesTheMenuImages) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_PREFIXMENU"));
    ASSERT_TRUE(look.m_MenuItemMarkerC.IsValid());
    DibCanvas canvas(4, 4, RGB(0, 0, 0));
    look.m_MenuItemMarkerC.DrawEx(&canvas.cdc(), CRect(0, 0, 4, 4), 0, 0, 0, CRect(0, 0, 4, 4));
    // Image 7 of the fixtures, X_MENU_ITEM_MARKER_C.
    EXPECT_EQ(FixtureRow(7, 0), canvas.Pixel(0, 0));
}

// ---------------------------------------------------------------------------
// "BARS"

// The colour of a pen.
static COLORREF PenColor(CPen& pen) {
    LOGPEN lp = {};
    return ::GetObject((HPEN)pen.GetSafeHandle(), sizeof(lp), &lp) != 0 ? lp.lopnColor : QelNoColor;
}

TEST_F(StyleReader2007, BarsDefaultsToolbarAndScrollBars) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_BARS"));
    // No "DEFAULT"/"GradientDark": the light end.
    EXPECT_EQ(RGB(1, 1, 1), look.clrBarGradientLight);
    EXPECT_EQ(RGB(1, 1, 1), look.clrBarGradientDark);
    // No vertical toolbar gradient: the horizontal one.
    EXPECT_EQ(RGB(2, 2, 2), look.clrToolBarGradientLight);
    EXPECT_EQ(RGB(3, 3, 3), look.clrToolBarGradientDark);
    EXPECT_EQ(RGB(2, 2, 2), look.clrToolBarGradientVertLight);
    EXPECT_EQ(RGB(3, 3, 3), look.clrToolBarGradientVertDark);
    // Button texts: the theme text colour.
    EXPECT_EQ(g_QelGlobalData.clrThemeText, look.m_clrToolBarBtnText);
    EXPECT_EQ(g_QelGlobalData.clrThemeText, look.m_clrToolBarBtnTextHighlighted);
    // No bottom line colour: the separators still follow the bottom line.
    EXPECT_EQ(CQelPDrawManager::MixColors(look.clrToolBarBottomLine, RGB(255, 255, 255), 95),
              PenColor(look.m_penSeparatorDark));
    EXPECT_EQ(RGB(255, 255, 255), PenColor(look.m_penSeparatorLight));
    // No "MENUBAR": its colours are not the toolbar's.
    EXPECT_EQ(QelNoColor, look.m_clrMenuBarGradientLight);
    EXPECT_EQ(QelNoColor, look.m_clrMenuBarBtnText);

    // The gripper under the prefix: X_GRIPPER, image 8 of the fixtures.
    ASSERT_TRUE(look.m_ToolBarGripper.IsValid());
    DibCanvas canvas(4, 4, RGB(0, 0, 0));
    look.m_ToolBarGripper.DrawEx(&canvas.cdc(), CRect(0, 0, 4, 4), 0, 0, 0, CRect(0, 0, 4, 4));
    EXPECT_EQ(FixtureRow(8, 0), canvas.Pixel(0, 0));
    EXPECT_EQ(FixtureRow(8, 3), canvas.Pixel(0, 3));

    // Only "VERT": the horizontal renderers stay empty.
    EXPECT_TRUE(look.m_ctrlScrollBar_Back[CQelPVisualManager2007::ScrollBarVert][0].IsValid());
    EXPECT_FALSE(look.m_ctrlScrollBar_Back[CQelPVisualManager2007::ScrollBarHorz][0].IsValid());
    EXPECT_FALSE(look.m_ctrlScrollBar_Back[CQelPVisualManager2007::ScrollBarVert][1].IsValid());
}

TEST_F(StyleReader2007, ResetEmptiesTheBarsAndSetsTheCaptionBarTexts) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_BARS"));
    look.ResetStyle();
    EXPECT_FALSE(look.m_ToolBarGripper.IsValid());
    EXPECT_FALSE(look.m_ctrlScrollBar_Back[CQelPVisualManager2007::ScrollBarVert][0].IsValid());
    EXPECT_EQ(nullptr, look.m_penSeparatorDark.GetSafeHandle());
    EXPECT_EQ(g_QelGlobalData.clrWindow, look.m_clrCaptionBarText);
    EXPECT_EQ(g_QelGlobalData.clrWindow, look.m_clrCaptionBarTextMsg);
}
