// The Carbon skin's controls, grid and ribbon with the fixture FIX_CARBON:
// marked list items, property sheets, control borders, item, link and link
// button colours, the grid's caption brush, selection, colour scale, colour
// set and row headers, and the ribbon's background, panels and application
// menu buttons.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPURLLinkButton.h"
#include "CarbonLookTest.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestWindow.h"

namespace {

const COLORREF kSentinelControls = RGB(1, 200, 3);

class CarbonControls : public CarbonLoadedTest {};

// A panel that says what kind it is.
class CarbonKindPanel : public CQelPRibbonPanel {
public:
    BOOL bBackstage = FALSE;
    BOOL bMain = FALSE;
    BOOL IsMainPanel() const override { return bMain; }
    BOOL IsBackstageViewMode() const override { return bBackstage; }
};

// A grid whose focus flag a test sets.
class CarbonFocusGrid : public CQelPGridCtrl {
public:
    void SetFocusFlag(BOOL bFocused) { m_bFocused = bFocused; }
};

}  // namespace

// The flat answers of the controls: marked list items and property group
// rows in the toolbar's light separator colour, items by their flag in the
// toolbar texts, links in the theme text, no embossed disabled text, the
// focus rectangle of manager-drawn buttons.
TEST_F(CarbonControls, FlatColourAnswers) {
    const COLORREF clrSeparatorLight = m_pLook->m_clrToolBarSeparatorLight;
    ASSERT_NE(QelNoColor, clrSeparatorLight);
    EXPECT_EQ(clrSeparatorLight, m_pLook->GetListControlMarkedColor(NULL));
    EXPECT_EQ(kCarbonToolBarTextHighlighted, m_pLook->GetItemTextColor(1));
    EXPECT_EQ(m_pLook->m_clrToolBarBtnText, m_pLook->GetItemTextColor(0));
    EXPECT_NE(kCarbonToolBarTextHighlighted, m_pLook->m_clrToolBarBtnText);
    EXPECT_EQ(g_QelGlobalData.clrThemeText, m_pLook->GetLinkTextColor(TRUE));
    EXPECT_EQ(g_QelGlobalData.clrThemeText, m_pLook->GetLinkTextColor(FALSE));
    EXPECT_FALSE(m_pLook->UsesEmbossedDisabledText());
    CQelPButton button;
    EXPECT_TRUE(m_pLook->DrawsButtonFocus(&button)) << "manager-drawn buttons show their focus rectangle";
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_TRUE(m_pLook->DrawsButtonFocus(&button)) << "whatever the display";
    EXPECT_EQ(m_pLook->CQelPVisualManager::GetListControlMarkedColor(NULL), m_pLook->GetListControlMarkedColor(NULL));
    EXPECT_EQ(m_pLook->CQelPVisualManager::GetItemTextColor(1), m_pLook->GetItemTextColor(1));
    EXPECT_EQ(m_pLook->CQelPVisualManager::GetLinkTextColor(TRUE), m_pLook->GetLinkTextColor(TRUE));
}

// A property sheet: the split gradient from the theme light to the face and
// back, across; the separator kind 0.
TEST_F(CarbonControls, PropertySheetSplitGradient) {
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect rect(0, 0, 40, 60);
    DibCanvas canvas(40, 60, kSentinelControls), expected(40, 60, kSentinelControls);
    int nKind = 7;
    m_pLook->OnErasePropertySheetBackground(&canvas.cdc(), NULL, rect, nKind);
    EXPECT_EQ(0, nKind);
    CQelPDrawManager(expected.cdc())
        .FillSplitGradient(rect, gd.clrThemeLight, gd.clrThemeFace, gd.clrThemeFace, gd.clrThemeLight, TRUE, 50);
    EXPECT_TRUE(canvas.SameColors(expected));
    EXPECT_EQ(0, canvas.Count(kSentinelControls));
}

// A control's border: a frame in the toolbar's light separator colour and
// one in the window colour inside it; on glass a rectangle outline only.
TEST_F(CarbonControls, ControlBorderTwoFramesOrOneOnGlass) {
    const COLORREF clrSeparatorLight = m_pLook->m_clrToolBarSeparatorLight;
    DibCanvas canvas(20, 20, kSentinelControls);
    m_pLook->OnDrawControlBorder(&canvas.cdc(), CRect(0, 0, 20, 20), NULL, FALSE);
    EXPECT_EQ(clrSeparatorLight, canvas.Pixel(0, 0));
    EXPECT_EQ(clrSeparatorLight, canvas.Pixel(19, 19));
    EXPECT_EQ(g_QelGlobalData.clrWindow, canvas.Pixel(1, 1));
    EXPECT_EQ(g_QelGlobalData.clrWindow, canvas.Pixel(18, 10));
    EXPECT_EQ(kSentinelControls, canvas.Pixel(2, 2));

    DibCanvas glass(20, 20, kSentinelControls);
    m_pLook->OnDrawControlBorder(&glass.cdc(), CRect(0, 0, 20, 20), NULL, TRUE);
    EXPECT_EQ(clrSeparatorLight, glass.Pixel(0, 10));
    EXPECT_EQ(kSentinelControls, glass.Pixel(1, 1)) << "no inner frame on glass";
}

// Link buttons in visual-manager style: disabled the toolbar's disabled
// text, else the skin's link colours (the hot link colour for an unset one);
// on glass, or not in visual-manager style, the base colours.
TEST_F(CarbonControls, LinkButtonColours) {
    TestWindow host;
    CQelPURLLinkButton link;
    ASSERT_TRUE(link.Create(_T("link"), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 60, 20), host.Wnd(), 1003));
    link.m_bVisualManagerStyle = TRUE;
    EXPECT_EQ(kCarbonLinkHotText, m_pLook->GetURLLinkColor(&link, TRUE));
    EXPECT_EQ(g_QelGlobalData.clrHotLinkText, m_pLook->GetURLLinkColor(&link, FALSE)) << "no LinkText";
    link.m_bOnGlass = TRUE;
    EXPECT_EQ(m_pLook->CQelPVisualManager::GetURLLinkColor(&link, TRUE), m_pLook->GetURLLinkColor(&link, TRUE));
    link.m_bOnGlass = FALSE;
    link.m_bVisualManagerStyle = FALSE;
    EXPECT_EQ(m_pLook->CQelPVisualManager::GetURLLinkColor(&link, TRUE), m_pLook->GetURLLinkColor(&link, TRUE));
    link.m_bVisualManagerStyle = TRUE;
    link.EnableWindow(FALSE);
    EXPECT_EQ(m_pLook->m_clrToolBarBtnTextDisabled, m_pLook->GetURLLinkColor(&link, TRUE));
    link.DestroyWindow();
}

// The grid: the caption rows in the bars' background brush on any display;
// the selection from RGB(44, 116, 69) to RGB(60, 160, 95) framed in the
// first; the colour scale, the further text colour and the empty grid's
// text colour fixed.
TEST_F(CarbonControls, GridCaptionSelectionAndScale) {
    CQelPGridCtrl grid;
    EXPECT_EQ(&m_pLook->brBarBackground, m_pLook->GetGridCaptionBrush(&grid));

    const CRect rect(0, 0, 30, 12);
    DibCanvas canvas(30, 12, kSentinelControls), expected(30, 12, kSentinelControls);
    m_pLook->OnFillGridItemSelection(&grid, &canvas.cdc(), rect);
    CQelPDrawManager(expected.cdc()).FillGradient(rect, RGB(44, 116, 69), RGB(60, 160, 95), FALSE);
    expected.cdc().Draw3dRect(rect, RGB(44, 116, 69), RGB(44, 116, 69));
    EXPECT_TRUE(canvas.SameColors(expected));
    EXPECT_EQ(RGB(44, 116, 69), canvas.Pixel(0, 0));

    COLORREF clrLow = 0, clrMiddle = 0, clrHigh = 0;
    m_pLook->GetGridColorScaleColors(&grid, clrLow, clrMiddle, clrHigh);
    EXPECT_EQ(RGB(50, 0, 0), clrLow);
    EXPECT_EQ(RGB(174, 112, 0), clrMiddle);
    EXPECT_EQ(RGB(0, 100, 0), clrHigh);
    EXPECT_EQ(RGB(0, 0, 0), m_pLook->GetGridAuxTextColor(NULL));
    EXPECT_EQ(RGB(197, 197, 197), m_pLook->GetGridNoItemsTextColor(&grid)) << "a grid without rows";

    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_EQ(g_QelGlobalData.clrThemeDkShadow, m_pLook->GetGridNoItemsTextColor(&grid));
    EXPECT_EQ(&m_pLook->brBarBackground, m_pLook->GetGridCaptionBrush(&grid)) << "on any display";
    m_pLook->GetGridColorScaleColors(&grid, clrLow, clrMiddle, clrHigh);
    COLORREF clrBaseLow = 0, clrBaseMiddle = 0, clrBaseHigh = 0;
    m_pLook->CQelPVisualManager::GetGridColorScaleColors(&grid, clrBaseLow, clrBaseMiddle, clrBaseHigh);
    EXPECT_EQ(clrBaseLow, clrLow);
    EXPECT_EQ(clrBaseHigh, clrHigh);
}

// Grid items and row headers: a focused grid's selection in the selection
// colours, an unfocused one in the button face (row headers then answer the
// base look's highlight colour); the window colour for the second flag; the
// own column colour; nothing else.
TEST_F(CarbonControls, GridItemsAndRowHeaders) {
    const QelGlobalData& gd = g_QelGlobalData;
    CarbonFocusGrid grid;
    grid.SetFocusFlag(TRUE);
    DibCanvas canvas(20, 10, kSentinelControls);
    EXPECT_EQ(gd.clrTextHilite, m_pLook->OnFillGridItem(&grid, &canvas.cdc(), CRect(0, 0, 20, 10), TRUE, FALSE, FALSE));
    EXPECT_EQ(gd.clrHilite, canvas.Pixel(5, 5));
    DibCanvas window(20, 10, kSentinelControls);
    EXPECT_EQ(QelNoColor, m_pLook->OnFillGridItem(&grid, &window.cdc(), CRect(0, 0, 20, 10), TRUE, TRUE, FALSE));
    EXPECT_EQ(gd.clrWindow, window.Pixel(5, 5));
    DibCanvas none(20, 10, kSentinelControls);
    EXPECT_EQ(QelNoColor, m_pLook->OnFillGridItem(&grid, &none.cdc(), CRect(0, 0, 20, 10), FALSE, FALSE, FALSE));
    EXPECT_EQ(20 * 10, none.Count(kSentinelControls));

    DibCanvas header(20, 10, kSentinelControls);
    EXPECT_EQ(gd.clrTextHilite,
              m_pLook->OnFillGridRowHeaderItem(&grid, &header.cdc(), CRect(0, 0, 20, 10), TRUE, FALSE));
    EXPECT_EQ(gd.clrHilite, header.Pixel(5, 5));
    grid.SetFocusFlag(FALSE);
    DibCanvas unfocused(20, 10, kSentinelControls);
    EXPECT_EQ(m_pLook->m_clrGridHighlight,
              m_pLook->OnFillGridRowHeaderItem(&grid, &unfocused.cdc(), CRect(0, 0, 20, 10), TRUE, FALSE));
    EXPECT_EQ(gd.clrBtnFace, unfocused.Pixel(5, 5));
    DibCanvas plain(20, 10, kSentinelControls);
    EXPECT_EQ(m_pLook->m_clrGridHighlight,
              m_pLook->OnFillGridRowHeaderItem(&grid, &plain.cdc(), CRect(0, 0, 20, 10), FALSE, TRUE));
    EXPECT_EQ(QelNoColor, m_pLook->OnFillGridRowHeaderItem(&grid, &plain.cdc(), CRect(0, 0, 20, 10), FALSE, FALSE));
    EXPECT_EQ(20 * 10, plain.Count(kSentinelControls)) << "nothing filled when not selected";

    DibCanvas groupBy(20, 10, kSentinelControls);
    EXPECT_EQ(gd.clrWindowText, m_pLook->OnFillGridGroupByBoxBackground(&groupBy.cdc(), CRect(0, 0, 20, 10)));
}

// The grid's colour set: the skin's colours over the 2007 set, group by group.
TEST_F(CarbonControls, GridColourSet) {
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPGridCtrl grid;
    QelP_GRID_COLOR_DATA colors, colors2007;
    colors.m_EvenColors.m_clrBorder = RGB(9, 9, 9);
    colors2007.m_EvenColors.m_clrBorder = RGB(9, 9, 9);
    ASSERT_TRUE(m_pLook->GetGridColorTheme(&grid, colors));
    m_pLook->CQelPVisualManager2007::GetGridColorTheme(&grid, colors2007);
    const COLORREF dark = m_pLook->clrToolBarGradientDark, light = m_pLook->clrToolBarGradientLight;
    const COLORREF text = m_pLook->m_clrToolBarBtnText;
    const auto& combo = m_pLook->m_ComboBtn;
    const struct {
        const char* pszName;
        COLORREF clrActual, clrExpected;
    } rows[] = {
        {"background", colors.m_clrBackground, gd.clrThemeFace},
        {"text", colors.m_clrText, gd.clrThemeText},
        {"header kept", colors.m_clrHeader, colors2007.m_clrHeader},
        {"even fill", colors.m_EvenColors.m_clrBackground, dark},
        {"even text", colors.m_EvenColors.m_clrText, text},
        {"even gradient", colors.m_EvenColors.m_clrGradient, QelNoColor},
        {"even border kept", colors.m_EvenColors.m_clrBorder, colors2007.m_EvenColors.m_clrBorder},
        {"odd fill", colors.m_OddColors.m_clrBackground, gd.clrThemeFace},
        {"odd text", colors.m_OddColors.m_clrText, gd.clrThemeText},
        {"group fill", colors.m_GroupColors.m_clrBackground, dark},
        {"group gradient", colors.m_GroupColors.m_clrGradient, light},
        {"selected group fill", colors.m_GroupSelColors.m_clrBackground, combo.clrFinishNormal},
        {"selected group text", colors.m_GroupSelColors.m_clrText, combo.clrBorderNormal},
        {"selected group gradient", colors.m_GroupSelColors.m_clrGradient, combo.clrStartNormal},
        {"selected group border", colors.m_GroupSelColors.m_clrBorder, combo.clrStartPressed},
        {"selection fill", colors.m_SelColors.m_clrBackground, combo.clrFinishNormal},
        {"selection border", colors.m_SelColors.m_clrBorder, combo.clrStartPressed},
        {"header fill", colors.m_HeaderColors.m_clrBackground, dark},
        {"header text", colors.m_HeaderColors.m_clrText, gd.clrThemeText},
        {"header gradient", colors.m_HeaderColors.m_clrGradient, QelNoColor},
        {"header border", colors.m_HeaderColors.m_clrBorder, light},
        {"selected header border", colors.m_HeaderSelColors.m_clrBorder, combo.clrBorderNormal},
        {"offset fill", colors.m_LeftOffsetColors.m_clrBackground, dark},
        {"offset border", colors.m_LeftOffsetColors.m_clrBorder, gd.clrThemeShadow},
        {"offset text kept", colors.m_LeftOffsetColors.m_clrText, colors2007.m_LeftOffsetColors.m_clrText},
        {"horizontal lines", colors.m_clrHorzLine, gd.clrThemeShadow},
        {"vertical lines", colors.m_clrVertLine, gd.clrThemeShadow},
        {"preview kept", colors.m_clrPreviewText, colors2007.m_clrPreviewText},
    };
    for (const auto& row : rows) EXPECT_EQ(row.clrExpected, row.clrActual) << row.pszName;
}

// The ribbon: its background the gutter gradient from dark to light across,
// the flat part 35 percent, answering the panel buttons' text; a backstage
// panel is not drawn (no colour); the application menu's panel answers the
// toolbar text; its bottom buttons at rest the button text.
TEST_F(CarbonControls, RibbonBackgroundPanelsAndMenuButtons) {
    const CRect rect(0, 0, 40, 30);
    DibCanvas canvas(40, 30, kSentinelControls), expected(40, 30, kSentinelControls);
    EXPECT_EQ(m_pLook->m_RibbonBtnText.clrNormal, m_pLook->OnFillRibbonBackground(&canvas.cdc(), NULL, rect));
    CQelPDrawManager(expected.cdc())
        .FillGradient(rect, m_pLook->m_clrMenuGutterDark, m_pLook->m_clrMenuGutterLight, TRUE, 35, 0);
    EXPECT_TRUE(canvas.SameColors(expected));

    CarbonKindPanel backstage;
    backstage.bBackstage = TRUE;
    DibCanvas panelCanvas(40, 30, kSentinelControls);
    EXPECT_EQ(QelNoColor, m_pLook->OnDrawRibbonPanel(&panelCanvas.cdc(), &backstage, rect, CRect(0, 20, 40, 30)));
    EXPECT_EQ(40 * 30, panelCanvas.Count(kSentinelControls));

    CarbonKindPanel mainPanel;
    mainPanel.bMain = TRUE;
    EXPECT_EQ(m_pLook->m_clrToolBarBtnText,
              m_pLook->OnDrawRibbonPanel(&panelCanvas.cdc(), &mainPanel, rect, CRect(0, 20, 40, 30)));

    CQelPRibbonButton button;
    DibCanvas buttonCanvas(40, 30, kSentinelControls);
    EXPECT_EQ(g_QelGlobalData.clrBtnText, m_pLook->OnFillRibbonMainPanelButton(&buttonCanvas.cdc(), &button));
}
