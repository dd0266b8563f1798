// The VS2012 look's grid and property-list rows on a real grid, in the light
// and dark styles: headers on the theme face with separator and dark-shadow
// lines, the group-by box, group colours, the selection frame, the data
// border, the filter row, the colour scale, grid lines, the colour set, the
// themed flag and the group line; the rows kept at the base look's rules;
// property lists drawn through the look and those that are not; and the
// VS2010 rows at 8 bits per pixel and in high contrast.
#include <memory>

#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManagerVS2012.h"
#include "FlatLookFixture.h"
#include "QelP_GRID_COLOR_DATA.h"
#include "QelVisualManagerRecords.h"

using namespace flatlook;

namespace {

// The grid with the focus and look-colour state a test sets.
class VS2012LookGrid : public CQelPGridCtrl {
public:
    using CQelPGridCtrl::m_bFocused;
    void FollowLook(BOOL bFollow) { m_bVisualManagerStyle = bFollow; }
};

const CRect VS2012CellRect(4, 4, 44, 24);

// White on an accent with any byte of 128 or less, else black.
COLORREF VS2012TextOn(COLORREF clr) {
    return (GetRValue(clr) <= 128 || GetGValue(clr) <= 128 || GetBValue(clr) <= 128) ? RGB(255, 255, 255)
                                                                                     : RGB(0, 0, 0);
}

}  // namespace

class FlatLookVS2012Grid : public FlatLookTest {
protected:
    CQelPVisualManagerVS2012* InstallStyle(int nStyle) {
        CQelPVisualManagerVS2012::SetStyle(nStyle);
        return static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    }
};

// Headers, row headers and the select-all area of a grid in the look's
// colours lie on the theme face; those of any other grid on the base look's
// button face.
TEST_F(FlatLookVS2012Grid, HeaderBackgrounds) {
    CQelPVisualManagerVS2012* pLook = InstallStyle(0);
    ASSERT_TRUE(pLook != NULL);
    const QelGlobalData& gd = g_QelGlobalData;
    VS2012LookGrid grid;
    for (BOOL bFollow : {TRUE, FALSE}) {
        SCOPED_TRACE(bFollow ? "look colours" : "own colours");
        grid.FollowLook(bFollow);
        const COLORREF clr = bFollow ? gd.clrThemeFace : gd.clrBtnFace;
        DibCanvas header(48, 28, kUntouched), row(48, 28, kUntouched), all(48, 28, kUntouched);
        pLook->OnFillGridHeaderBackground(&grid, &header.cdc(), VS2012CellRect);
        pLook->OnFillGridRowHeaderBackground(&grid, &row.cdc(), VS2012CellRect);
        EXPECT_TRUE(pLook->OnFillGridSelectAllAreaBackground(&grid, &all.cdc(), VS2012CellRect, TRUE));
        for (DibCanvas* p : {&header, &row, &all}) EXPECT_EQ(40 * 20, p->Count(clr, VS2012CellRect));
    }
}

// A header item: pressed, the pressed fill but for its right column; the
// separator at right - 1, a fifth of the height short at either end;
// dark-shadow lines along the top and bottom. A row header: separator lines
// at top and bottom, dark-shadow lines at the left and right - 1. The
// select-all border: a dark-shadow frame. All three answer FALSE.
TEST_F(FlatLookVS2012Grid, HeaderLines) {
    CQelPVisualManagerVS2012* pLook = InstallStyle(0);
    const COLORREF clrDark = g_QelGlobalData.clrThemeDkShadow;
    VS2012LookGrid grid;
    for (BOOL bPressed : {FALSE, TRUE}) {
        SCOPED_TRACE(bPressed ? "pressed" : "idle");
        DibCanvas item(48, 28, kUntouched);
        EXPECT_FALSE(pLook->OnDrawGridHeaderItemBorder(&grid, &item.cdc(), VS2012CellRect, bPressed));
        EXPECT_EQ(40, item.Count(clrDark, CRect(4, 4, 44, 5)));
        EXPECT_EQ(40, item.Count(clrDark, CRect(4, 23, 44, 24)));
        // Height 20: the separator from 4 + 4 to 24 - 4.
        EXPECT_EQ(12, item.Count(pLook->clrSeparator, CRect(43, 5, 44, 23)));
        EXPECT_RGB(kUntouched, item.Pixel(43, 6));
        EXPECT_EQ(bPressed ? 39 * 18 : 0, item.Count(pLook->clrHighlightPressed, CRect(4, 5, 43, 23)));
        EXPECT_EQ(bPressed ? 0 : 39 * 18, item.Count(kUntouched, CRect(4, 5, 43, 23)));
    }
    DibCanvas row(48, 28, kUntouched);
    EXPECT_FALSE(pLook->OnDrawGridRowHeaderItemBorder(&grid, &row.cdc(), VS2012CellRect, FALSE));
    EXPECT_EQ(20, row.Count(clrDark, CRect(4, 4, 5, 24)));
    EXPECT_EQ(20, row.Count(clrDark, CRect(43, 4, 44, 24)));
    EXPECT_EQ(38, row.Count(pLook->clrSeparator, CRect(5, 4, 43, 5)));
    EXPECT_EQ(38, row.Count(pLook->clrSeparator, CRect(5, 23, 43, 24)));
    EXPECT_EQ(38 * 18, row.Count(kUntouched, CRect(5, 5, 43, 23)));
    DibCanvas corner(48, 28, kUntouched);
    EXPECT_FALSE(pLook->OnDrawGridSelectAllAreaBorder(&grid, &corner.cdc(), VS2012CellRect, TRUE));
    EXPECT_EQ(2 * 40 + 2 * 18, corner.Count(clrDark));
    EXPECT_EQ(38 * 18, corner.Count(kUntouched, CRect(5, 5, 43, 23)));
}

// The group-by box on the theme face with the theme text, its line the
// separator, its items on the menu colour framed in the separator; group
// rows of a grid in the look's colours on the highlight (the dark shadow in
// the dark style), of any other grid on the base look's button face at 94 %
// in either style.
TEST_F(FlatLookVS2012Grid, GroupByBoxAndGroupColours) {
    const QelGlobalData& gd = g_QelGlobalData;
    for (int nStyle : {0, 1}) {
        SCOPED_TRACE(nStyle);
        CQelPVisualManagerVS2012* pLook = InstallStyle(nStyle);
        VS2012LookGrid grid;
        DibCanvas box(48, 28, kUntouched), item(48, 28, kUntouched);
        EXPECT_RGB(gd.clrThemeText, pLook->OnFillGridGroupByBoxBackground(&box.cdc(), VS2012CellRect));
        EXPECT_EQ(40 * 20, box.Count(gd.clrThemeFace, VS2012CellRect));
        EXPECT_RGB(pLook->clrSeparator, pLook->GetGridGroupByBoxLineColor());
        EXPECT_TRUE(pLook->OnDrawGridGroupByBoxItemBorder(&grid, &item.cdc(), VS2012CellRect));
        EXPECT_EQ(2 * 40 + 2 * 18, item.Count(pLook->clrSeparator, VS2012CellRect));
        EXPECT_EQ(38 * 18, item.Count(pLook->clrMenuLight, CRect(5, 5, 43, 23)));
        EXPECT_RGB(CQelPDrawManager::ScaleColorPercent(gd.clrBtnFace, 94), pLook->GetGridGroupBackColor(&grid));
        grid.FollowLook(TRUE);
        EXPECT_RGB(nStyle == 1 ? gd.clrThemeDkShadow : pLook->clrHighlight, pLook->GetGridGroupBackColor(&grid));
        CQelPVisualManager::DestroyInstance();
    }
}

// The grid's selection frame is either active or not: active, one pixel in,
// the hot fill framed in the highlight border; inactive, nothing. The data
// border is two dark-shadow frames; the line colour the theme shadow.
TEST_F(FlatLookVS2012Grid, SelectionFrameDataBorderAndLines) {
    CQelPVisualManagerVS2012* pLook = InstallStyle(0);
    VS2012LookGrid grid;
    DibCanvas active(48, 28, kUntouched), idle(48, 28, kUntouched), hot(48, 28, kUntouched);
    EXPECT_TRUE(pLook->OnDrawGridSelectionBorder(&grid, &active.cdc(), VS2012CellRect, TRUE));
    EXPECT_TRUE(pLook->OnDrawGridSelectionBorder(&grid, &idle.cdc(), VS2012CellRect, FALSE));
    EXPECT_EQ(0, idle.CountOther(kUntouched));
    const CRect inner(5, 5, 43, 23);
    pLook->OnFillHighlightedArea(&hot.cdc(), inner, &pLook->brHighlight, NULL);
    EXPECT_RGB(kUntouched, active.Pixel(4, 10));
    EXPECT_RGB(pLook->clrHighlightBorder, active.Pixel(5, 10));
    EXPECT_RGB(pLook->clrHighlightBorder, active.Pixel(42, 22));
    EXPECT_RGB(hot.Pixel(20, 12), active.Pixel(20, 12));
    EXPECT_NE(kUntouched, active.Pixel(20, 12));

    DibCanvas border(48, 28, kUntouched);
    EXPECT_TRUE(pLook->OnDrawGridDataBorder(&grid, &border.cdc(), VS2012CellRect));
    const COLORREF clrDark = g_QelGlobalData.clrThemeDkShadow;
    EXPECT_EQ(2 * 40 + 2 * 18 + 2 * 38 + 2 * 16, border.Count(clrDark));
    EXPECT_RGB(kUntouched, border.Pixel(6, 10));
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, pLook->GetGridLineColor(&grid));
}

// The filter row is blue-grey in the light style and dark blue in the dark
// one; the colour scale is the base scale lightened by a fifth in the light
// style and three dark colours in the dark one.
TEST_F(FlatLookVS2012Grid, FilterRowAndColourScale) {
    VS2012LookGrid grid;
    CQelPVisualManager base(TRUE);
    COLORREF clrBaseLow, clrBaseMiddle, clrBaseHigh;
    base.GetGridColorScaleColors(&grid, clrBaseLow, clrBaseMiddle, clrBaseHigh);
    const struct {
        int nStyle;
        COLORREF clrFilter;
        COLORREF clrLow, clrMiddle, clrHigh;
    } cases[] = {
        {0, RGB(183, 203, 228), CQelPDrawManager::LightenColor(clrBaseLow, 0.2),
         CQelPDrawManager::LightenColor(clrBaseMiddle, 0.2), CQelPDrawManager::LightenColor(clrBaseHigh, 0.2)},
        {1, RGB(62, 109, 171), RGB(50, 0, 0), RGB(174, 112, 0), RGB(0, 100, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nStyle);
        CQelPVisualManagerVS2012* pLook = InstallStyle(c.nStyle);
        DibCanvas canvas(48, 28, kUntouched);
        pLook->OnFillGridItemSelection(&grid, &canvas.cdc(), VS2012CellRect);
        EXPECT_EQ(40 * 20, canvas.Count(c.clrFilter, VS2012CellRect));
        COLORREF clrLow = 0, clrMiddle = 0, clrHigh = 0;
        pLook->GetGridColorScaleColors(&grid, clrLow, clrMiddle, clrHigh);
        EXPECT_RGB(c.clrLow, clrLow);
        EXPECT_RGB(c.clrMiddle, clrMiddle);
        EXPECT_RGB(c.clrHigh, clrHigh);
        EXPECT_EQ(c.nStyle == 1, pLook->GetGridThemeFlag());
        CQelPVisualManager::DestroyInstance();
    }
}

// The colour set of the light style: background the theme light, rows in
// the mixed face and one percent darker, the selection, selected header and
// selected group on the light accent, groups on the face, the offset area
// on the theme light; every gradient cleared; frames and lines in the
// shadow. The dark style's odd rows are the theme light.
TEST_F(FlatLookVS2012Grid, ColourSet) {
    const QelGlobalData& gd = g_QelGlobalData;
    VS2012LookGrid grid;
    CQelPVisualManagerVS2012* pLook = InstallStyle(0);
    QelP_GRID_COLOR_DATA colors;
    ASSERT_TRUE(pLook->GetGridColorTheme(&grid, colors));
    const COLORREF clrEven = CQelPDrawManager::MixColorsWeighted(gd.clrThemeFace, gd.clrThemeHilite, 1.0, 1, 1);
    const COLORREF clrSelText = VS2012TextOn(pLook->m_clrAccentLight);
    EXPECT_RGB(gd.clrThemeLight, colors.m_clrBackground);
    EXPECT_RGB(gd.clrThemeText, colors.m_clrText);
    EXPECT_RGB(gd.clrThemeShadow, colors.m_clrHorzLine);
    EXPECT_RGB(gd.clrThemeShadow, colors.m_clrVertLine);
    const struct {
        const char* name;
        const QelP_GRID_COLOR_DATA::ColorData& data;
        COLORREF clrBack, clrText;
    } sets[] = {
        {"even", colors.m_EvenColors, clrEven, gd.clrThemeText},
        {"odd", colors.m_OddColors, CQelPDrawManager::DarkenColor(clrEven, 0.01), gd.clrThemeText},
        {"group", colors.m_GroupColors, gd.clrThemeFace, gd.clrThemeText},
        {"selected group", colors.m_GroupSelColors, pLook->m_clrAccentLight, clrSelText},
        {"selected", colors.m_SelColors, pLook->m_clrAccentLight, clrSelText},
        {"selected header", colors.m_HeaderSelColors, pLook->m_clrAccentLight, clrSelText},
        {"offset", colors.m_LeftOffsetColors, gd.clrThemeLight, gd.clrThemeText},
    };
    for (const auto& set : sets) {
        SCOPED_TRACE(set.name);
        EXPECT_RGB(set.clrBack, set.data.m_clrBackground);
        EXPECT_RGB(set.clrText, set.data.m_clrText);
        EXPECT_EQ(QelNoColor, set.data.m_clrGradient);
    }
    EXPECT_EQ(QelNoColor, colors.m_HeaderColors.m_clrBackground);
    EXPECT_RGB(gd.clrThemeShadow, colors.m_HeaderColors.m_clrBorder);
    EXPECT_RGB(gd.clrThemeText, colors.m_HeaderColors.m_clrText);
    for (const QelP_GRID_COLOR_DATA::ColorData* p :
         {&colors.m_GroupColors, &colors.m_GroupSelColors, &colors.m_HeaderSelColors, &colors.m_LeftOffsetColors})
        EXPECT_RGB(gd.clrThemeShadow, p->m_clrBorder);
    CQelPVisualManager::DestroyInstance();

    pLook = InstallStyle(1);
    QelP_GRID_COLOR_DATA dark;
    ASSERT_TRUE(pLook->GetGridColorTheme(&grid, dark));
    EXPECT_RGB(gd.clrThemeLight, dark.m_OddColors.m_clrBackground);
}

// The rows kept at the base look's rules: the sorted-column colour and the
// tree lines; the group line draws nothing and answers the ribbon text.
TEST_F(FlatLookVS2012Grid, BaseRulesAndGroupLine) {
    CQelPVisualManagerVS2012* pLook = InstallStyle(0);
    CQelPVisualManager base(TRUE);
    VS2012LookGrid grid;
    EXPECT_RGB(base.GetGridSortedColumnColor(&grid), pLook->GetGridSortedColumnColor(&grid));
    EXPECT_RGB(base.GetGridTreeLineColor(), pLook->GetGridTreeLineColor());
    DibCanvas canvas(48, 28, kUntouched);
    EXPECT_RGB(pLook->m_clrRibbonText, pLook->OnDrawGridGroupLine(&canvas.cdc(), 2, 40, 10));
    EXPECT_EQ(0, canvas.CountOther(kUntouched));
}

// At 8 bits per pixel and in high contrast every row is the VS2010 look's.
TEST_F(FlatLookVS2012Grid, FallbackIsTheVS2010Look) {
    for (BOOL bHighContrast : {FALSE, TRUE}) {
        SCOPED_TRACE(bHighContrast ? "high contrast" : "8 bits per pixel");
        ScopedDisplay display(bHighContrast ? 32 : 8, bHighContrast);
        CQelPVisualManagerVS2012* pLook = InstallStyle(0);
        CQelPVisualManagerVS2010& below = *pLook;
        VS2012LookGrid grid;
        grid.FollowLook(TRUE);
        DibCanvas look(120, 40, kUntouched), plain(120, 40, kUntouched);
        const auto draw = [&](DibCanvas& canvas, BOOL bBelow) {
            CDC* pDC = &canvas.cdc();
            const CRect r1(0, 0, 20, 12), r2(20, 0, 40, 12), r3(40, 0, 60, 12), r4(60, 0, 80, 12), r5(80, 0, 100, 12),
                r6(0, 20, 20, 32), r7(20, 20, 40, 32), r8(40, 20, 60, 32), r9(60, 20, 80, 32);
            if (bBelow) {
                below.CQelPVisualManagerVS2010::OnFillGridHeaderBackground(&grid, pDC, r1);
                below.CQelPVisualManagerVS2010::OnDrawGridHeaderItemBorder(&grid, pDC, r2, TRUE);
                below.CQelPVisualManagerVS2010::OnDrawGridRowHeaderItemBorder(&grid, pDC, r3, FALSE);
                below.CQelPVisualManagerVS2010::OnFillGridGroupByBoxBackground(pDC, r4);
                below.CQelPVisualManagerVS2010::OnDrawGridGroupByBoxItemBorder(&grid, pDC, r5);
                below.CQelPVisualManagerVS2010::OnDrawGridSelectionBorder(&grid, pDC, r6, TRUE);
                below.CQelPVisualManagerVS2010::OnDrawGridDataBorder(&grid, pDC, r7);
                below.CQelPVisualManagerVS2010::OnFillGridItemSelection(&grid, pDC, r8);
                below.CQelPVisualManagerVS2010::OnDrawGridSelectAllAreaBorder(&grid, pDC, r9, TRUE);
            } else {
                pLook->OnFillGridHeaderBackground(&grid, pDC, r1);
                pLook->OnDrawGridHeaderItemBorder(&grid, pDC, r2, TRUE);
                pLook->OnDrawGridRowHeaderItemBorder(&grid, pDC, r3, FALSE);
                pLook->OnFillGridGroupByBoxBackground(pDC, r4);
                pLook->OnDrawGridGroupByBoxItemBorder(&grid, pDC, r5);
                pLook->OnDrawGridSelectionBorder(&grid, pDC, r6, TRUE);
                pLook->OnDrawGridDataBorder(&grid, pDC, r7);
                pLook->OnFillGridItemSelection(&grid, pDC, r8);
                pLook->OnDrawGridSelectAllAreaBorder(&grid, pDC, r9, TRUE);
            }
        };
        draw(look, FALSE);
        draw(plain, TRUE);
        EXPECT_TRUE(look.SameColors(plain));
        EXPECT_EQ(below.CQelPVisualManagerVS2010::GetGridGroupBackColor(&grid), pLook->GetGridGroupBackColor(&grid));
        EXPECT_EQ(below.CQelPVisualManagerVS2010::GetGridLineColor(&grid), pLook->GetGridLineColor(&grid));
        EXPECT_EQ(below.CQelPVisualManagerVS2010::GetGridThemeFlag(), pLook->GetGridThemeFlag());
        EXPECT_EQ(below.CQelPVisualManagerVS2010::GetGridGroupByBoxLineColor(), pLook->GetGridGroupByBoxLineColor());
        QelP_GRID_COLOR_DATA colors, colorsBelow;
        pLook->GetGridColorTheme(&grid, colors);
        below.CQelPVisualManagerVS2010::GetGridColorTheme(&grid, colorsBelow);
        EXPECT_EQ(0, memcmp(&colors, &colorsBelow, sizeof(colors)));
        QelPropertyList list;
        list.bVisualManagerStyle = TRUE;
        EXPECT_EQ(below.CQelPVisualManagerVS2010::GetPropListGroupColor(&list), pLook->GetPropListGroupColor(&list));
        EXPECT_EQ(below.CQelPVisualManagerVS2010::GetPropListLinkColor(&list), pLook->GetPropListLinkColor(&list));
        CQelPVisualManager::DestroyInstance();
    }
}

// Property lists drawn through the look: the control background, groups on
// the theme face and in the dialog colour, items on the shadow (light in the
// dark style) or the light accent, captions and the commands area in the
// dialog colour with the menu border as the answer, the accent text for
// links and the dark shadow for disabled text. A list without its look
// flags is drawn as the VS2010 look draws it.
TEST_F(FlatLookVS2012Grid, PropertyLists) {
    const QelGlobalData& gd = g_QelGlobalData;
    for (int nStyle : {0, 1}) {
        SCOPED_TRACE(nStyle);
        CQelPVisualManagerVS2012* pLook = InstallStyle(nStyle);
        QelPropertyList list;
        list.bControlBarColors = TRUE;
        const CRect rect(2, 2, 30, 16);
        const int nArea = rect.Width() * rect.Height();
        DibCanvas back(32, 18, kUntouched);
        COLORREF clrTextBack = 0;
        EXPECT_RGB(gd.clrThemeText, pLook->OnFillPropListBackground(&back.cdc(), &list, rect, &clrTextBack));
        EXPECT_RGB(pLook->m_clrControlBack, clrTextBack);
        EXPECT_EQ(nArea, back.Count(pLook->m_clrControlBack, rect));
        DibCanvas group(32, 18, kUntouched);
        pLook->OnFillPropListGroup(&group.cdc(), &list, rect);
        EXPECT_EQ(nArea, group.Count(gd.clrThemeFace, rect));
        EXPECT_RGB(pLook->m_clrDlgBack, pLook->GetPropListGroupColor(&list));
        EXPECT_RGB(nStyle == 1 ? gd.clrThemeText : RGB(30, 30, 30), pLook->GetPropListGroupTextColor(&list));
        EXPECT_RGB(gd.clrThemeDkShadow, pLook->GetPropListDisabledTextColor(&list));
        EXPECT_RGB(pLook->m_clrAccentText, pLook->GetPropListLinkColor(&list));
        for (BOOL bCommands : {FALSE, TRUE}) {
            DibCanvas bar(32, 18, kUntouched);
            const COLORREF clr = bCommands ? pLook->OnFillPropListCommandsArea(&bar.cdc(), &list, rect)
                                           : pLook->OnFillPropListCaption(&bar.cdc(), &list, rect);
            EXPECT_RGB(pLook->clrMenuBorder, clr);
            EXPECT_EQ(nArea, bar.Count(BrushColor(pLook->m_brDlgBack), rect));
        }

        QelProperty enabled, disabled;
        disabled.bEnabled = FALSE;
        const BOOL bDarkAccent = VS2012TextOn(pLook->m_clrAccentLight) == RGB(255, 255, 255);
        const COLORREF clrIdle = nStyle == 1 ? gd.clrThemeLight : gd.clrThemeShadow;
        const struct {
            QelProperty* pProp;
            BOOL bSelected;
            COLORREF clrFill, clrText;
        } cases[] = {
            {&enabled, TRUE, pLook->m_clrAccentLight, bDarkAccent ? RGB(241, 241, 241) : RGB(30, 30, 30)},
            {&disabled, TRUE, pLook->m_clrAccentLight, bDarkAccent ? RGB(192, 192, 192) : RGB(82, 82, 82)},
            {&enabled, FALSE, clrIdle, gd.clrThemeText},
            {&disabled, FALSE, clrIdle, gd.clrThemeDkShadow},
        };
        for (const auto& c : cases) {
            DibCanvas item(32, 18, kUntouched);
            EXPECT_RGB(c.clrText, pLook->OnFillPropListItem(&item.cdc(), c.pProp, &list, &rect, c.bSelected));
            EXPECT_EQ(nArea, item.Count(c.clrFill, rect));
        }

        QelPropertyList plain;
        CQelPVisualManagerVS2010& below = *pLook;
        DibCanvas item(32, 18, kUntouched), itemBelow(32, 18, kUntouched);
        EXPECT_EQ(below.CQelPVisualManagerVS2010::OnFillPropListItem(&itemBelow.cdc(), &enabled, &plain, &rect, TRUE),
                  pLook->OnFillPropListItem(&item.cdc(), &enabled, &plain, &rect, TRUE));
        EXPECT_TRUE(item.SameColors(itemBelow));
        EXPECT_EQ(below.CQelPVisualManagerVS2010::GetPropListGroupColor(&plain), pLook->GetPropListGroupColor(&plain));
        CQelPVisualManager::DestroyInstance();
    }
}
