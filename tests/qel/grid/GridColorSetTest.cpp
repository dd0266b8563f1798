// The grid's colour set: a colour group's drawing, the brushes and pens the
// grid makes of a set, the scroll bars' colours, the look's colours, data
// bars, the colour scale, and the window border.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "GridTestOwner.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

using ColorData = QelP_GRID_COLOR_DATA::ColorData;

const COLORREF White = RGB(255, 255, 255);

ColorData Group(COLORREF clrFill, COLORREF clrText = QelNoColor, COLORREF clrBorder = QelNoColor) {
    ColorData group;
    group.m_clrBackground = clrFill;
    group.m_clrText = clrText;
    group.m_clrBorder = clrBorder;
    return group;
}

COLORREF PenColor(CPen& pen) {
    LOGPEN lp = {};
    pen.GetLogPen(&lp);
    return lp.lopnColor;
}

COLORREF BrushColor(CBrush& brush) {
    LOGBRUSH lb = {};
    brush.GetLogBrush(&lb);
    return lb.lbColor;
}

// How many QelM_CHANGEVISUALMANAGER wait in the grid's queue (taken out).
int TakeChangeLookMessages(HWND hwnd) {
    int n = 0;
    MSG msg;
    while (::PeekMessageW(&msg, hwnd, QelM_CHANGEVISUALMANAGER, QelM_CHANGEVISUALMANAGER, PM_REMOVE)) n++;
    return n;
}

// ---- One colour group -----------------------------------------------------------------------

struct DrawCase {
    const char* name;
    COLORREF fill;
    COLORREF border;
    BOOL noBorder;
    BOOL drawn;       // Draw's answer
    COLORREF edge;    // pixel on the rectangle's edge
    COLORREF inside;  // pixel well inside
};

TEST(GridColorData, DrawFillsAndFramesOnlyWhatTheGroupSets) {
    const COLORREF Fill = RGB(10, 200, 30);
    const COLORREF Border = RGB(200, 0, 100);
    const DrawCase cases[] = {
        {"no fill", QelNoColor, QelNoColor, FALSE, FALSE, White, White},
        {"no fill, border set", QelNoColor, Border, FALSE, FALSE, White, White},
        {"no fill, border set, no border asked", QelNoColor, Border, TRUE, FALSE, White, White},
        {"fill only", Fill, QelNoColor, FALSE, TRUE, Fill, Fill},
        {"fill and border", Fill, Border, FALSE, TRUE, Border, Fill},
        {"fill and border, no border asked", Fill, Border, TRUE, TRUE, Fill, Fill},
    };
    for (const DrawCase& c : cases) {
        DibCanvas canvas(30, 20);
        ColorData group = Group(c.fill, QelNoColor, c.border);
        const CRect rect(5, 5, 25, 15);
        EXPECT_EQ(c.drawn, group.Draw(&canvas.cdc(), rect, c.noBorder)) << c.name;
        EXPECT_EQ(c.edge, canvas.Pixel(5, 10)) << c.name;
        EXPECT_EQ(c.edge, canvas.Pixel(24, 14)) << c.name;
        EXPECT_EQ(c.inside, canvas.Pixel(15, 10)) << c.name;
        EXPECT_EQ(30 * 20 - rect.Width() * rect.Height() * (c.drawn ? 1 : 0), canvas.Count(White)) << c.name;
    }
}

TEST(GridColorData, ASecondColourFillsAGradient) {
    DibCanvas canvas(40, 40);
    ColorData group = Group(RGB(0, 0, 0));
    group.m_clrGradient = RGB(255, 0, 0);
    EXPECT_TRUE(group.Draw(&canvas.cdc(), CRect(0, 0, 40, 40)));
    EXPECT_EQ(0, canvas.Count(White));
    EXPECT_LT(0, canvas.CountOther(RGB(0, 0, 0)));
    EXPECT_LT(0, canvas.CountOther(RGB(255, 0, 0)));
}

TEST(GridColorData, ResetGivesTheDefaults) {
    QelP_GRID_COLOR_DATA set;
    set.m_clrBackground = RGB(1, 2, 3);
    set.m_EvenColors = Group(RGB(4, 5, 6), RGB(7, 8, 9), RGB(1, 1, 1));
    set.m_EvenColors.m_nGradientAngle = 45;
    set.m_arSpareColors[4].m_clrBorder = RGB(9, 9, 9);
    set.m_bTheme = FALSE;
    set.m_clrTreeLines = RGB(3, 3, 3);
    set.m_ScrollBarColors.m_bGradient = TRUE;
    set.m_ScrollBarColors.m_clrButtonPressedGradient = RGB(2, 2, 2);
    set.Reset();

    const DWORD* pValues = reinterpret_cast<const DWORD*>(&set);
    const int nSpareEnd = 3 + 8 * 5 + 3 + 3 * 5 + 5 * 5;  // the values before the theme flag
    for (int i = 0; i < nSpareEnd; i++) {
        const bool bAngle = i >= 3 && (i - 3) % 5 == 3 && i < 3 + 8 * 5;
        const bool bLaterAngle = i >= 3 + 8 * 5 + 3 && (i - (3 + 8 * 5 + 3)) % 5 == 3;
        EXPECT_EQ(bAngle || bLaterAngle ? 90u : 0xFFFFFFFFu, pValues[i]) << "value " << i;
    }
    EXPECT_EQ((DWORD)TRUE, pValues[nSpareEnd]) << "theme flag";
    for (int i = nSpareEnd + 1; i < nSpareEnd + 1 + 5 + 7; i++) EXPECT_EQ(0xFFFFFFFFu, pValues[i]) << "value " << i;
    EXPECT_EQ(0u, pValues[nSpareEnd + 13]) << "hot-button flag";
    EXPECT_EQ(0u, pValues[nSpareEnd + 14]) << "gradient flag";
    for (int i = nSpareEnd + 15; i < 105; i++) EXPECT_EQ(0xFFFFFFFFu, pValues[i]) << "value " << i;

    ColorData group = Group(RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3));
    group.m_nGradientAngle = 0;
    group.Reset();
    EXPECT_EQ(QelNoColor, group.m_clrBackground);
    EXPECT_EQ(QelNoColor, group.m_clrText);
    EXPECT_EQ(QelNoColor, group.m_clrGradient);
    EXPECT_EQ(90, group.m_nGradientAngle);
    EXPECT_EQ(QelNoColor, group.m_clrBorder);
}

// ---- Brushes and pens -----------------------------------------------------------------------

TEST(GridColors, ADefaultSetMakesNoBrushAndButtonFaceLines) {
    for (BOOL bHighContrast : {FALSE, TRUE}) {
        DisplayRecordScope display;
        g_QelGlobalData.bIsHighContrastBlack = bHighContrast;
        GridOwner owner;
        TestGrid grid;
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.SetColorTheme(QelP_GRID_COLOR_DATA());

        EXPECT_EQ(NULL, grid.m_brBackground.GetSafeHandle()) << bHighContrast;
        EXPECT_EQ(NULL, grid.m_brGroupBackground.GetSafeHandle()) << bHighContrast;
        EXPECT_EQ(NULL, grid.m_brSelBackground.GetSafeHandle()) << bHighContrast;
        const COLORREF clrLine = bHighContrast ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrBtnFace;
        EXPECT_EQ(clrLine, PenColor(grid.m_penHLine)) << bHighContrast;
        EXPECT_EQ(clrLine, PenColor(grid.m_penVLine)) << bHighContrast;
        EXPECT_EQ(g_QelGlobalData.clrBtnText, PenColor(grid.m_penDrag)) << bHighContrast;
    }
}

TEST(GridColors, TheSetsColoursMakeTheBrushesAndPens) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    QelP_GRID_COLOR_DATA set;
    set.m_clrBackground = RGB(1, 2, 3);
    set.m_GroupColors = Group(RGB(4, 5, 6));
    set.m_SelColors = Group(RGB(7, 8, 9));
    set.m_clrHorzLine = RGB(10, 11, 12);
    set.m_clrVertLine = RGB(13, 14, 15);
    set.m_clrTreeLines = RGB(16, 17, 18);
    grid.SetColorTheme(set, FALSE, TRUE);

    EXPECT_EQ(RGB(1, 2, 3), BrushColor(grid.m_brBackground));
    EXPECT_EQ(RGB(4, 5, 6), BrushColor(grid.m_brGroupBackground));
    EXPECT_EQ(RGB(7, 8, 9), BrushColor(grid.m_brSelBackground));
    EXPECT_EQ(RGB(10, 11, 12), PenColor(grid.m_penHLine));
    EXPECT_EQ(RGB(13, 14, 15), PenColor(grid.m_penVLine));
    EXPECT_EQ(RGB(16, 17, 18), PenColor(grid.m_penTreeLine));
    EXPECT_EQ(0, memcmp(&set, &grid.GetColorTheme(), offsetof(QelP_GRID_COLOR_DATA, m_bTheme)));
    EXPECT_FALSE(grid.GetColorTheme().m_bTheme) << "colours that do not follow the look";

    grid.CleanUpColors();
    EXPECT_EQ(NULL, grid.m_brBackground.GetSafeHandle());
    EXPECT_EQ(NULL, grid.m_penHLine.GetSafeHandle());
    EXPECT_EQ(NULL, grid.m_penDrag.GetSafeHandle());
}

// ---- Scroll bars ---------------------------------------------------------------------------

TEST(GridColors, ScrollBarsTakeTheSetsColoursOrTheGridsStyle) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.SetScrollBarsStyle(CQelPScrollBar::ScrollBarStyleVisualManager);

    grid.SetColorTheme(QelP_GRID_COLOR_DATA());
    for (CQelPScrollBar* pBar : {&grid.m_wndScrollVert, &grid.m_wndScrollHorz}) EXPECT_EQ(1, pBar->m_ScrollBarStyle);

    QelP_GRID_COLOR_DATA set;
    set.m_ScrollBarColors.m_clrFace = RGB(20, 30, 40);
    set.m_ScrollBarColors.m_clrButtonBorder = RGB(50, 60, 70);
    set.m_ScrollBarColors.m_bGradient = TRUE;
    grid.SetColorTheme(set);
    for (CQelPScrollBar* pBar : {&grid.m_wndScrollVert, &grid.m_wndScrollHorz}) {
        EXPECT_EQ(4, pBar->m_ScrollBarStyle);
        EXPECT_EQ(RGB(20, 30, 40), pBar->m_ColorTheme.m_clrFace);
        EXPECT_EQ(RGB(50, 60, 70), pBar->m_ColorTheme.m_clrButtonBorder);
        EXPECT_TRUE(pBar->m_ColorTheme.m_bGradient);
        EXPECT_NE(QelNoColor, pBar->m_ColorTheme.m_clrButton) << "derived by the bar";
        EXPECT_NE(QelNoColor, pBar->m_ColorTheme.m_clrButtonGradient) << "derived by the bar";
    }
    EXPECT_EQ(1, grid.GetScrollBarsStyle()) << "the grid's own style stays";
}

// ---- Colours of the look --------------------------------------------------------------------

// A look that fills the text colour of the set it is asked for.
class GridThemeLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(GridThemeLook)
public:
    BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override {
        colors.m_clrText = RGB(90, 80, 70);
        return RecordingVisualManager::GetGridColorTheme(pGrid, colors);
    }
    BOOL GetGridThemeFlag() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(GridThemeLook, RecordingVisualManager)

TEST(GridColors, LookModeTakesTheLooksSetAndTheLooksScrollBars) {
    RecordingLookScope look(RUNTIME_CLASS(GridThemeLook));
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.SetVisualManagerColorTheme(TRUE, TRUE, FALSE, TRUE);

    EXPECT_TRUE(grid.IsVisualManagerStyle());
    EXPECT_EQ(1, grid.GetScrollBarsStyle());
    EXPECT_EQ(1, grid.m_wndScrollVert.m_ScrollBarStyle);
    EXPECT_EQ(1, grid.m_wndScrollHorz.m_ScrollBarStyle);
    EXPECT_EQ(RGB(90, 80, 70), grid.GetColorTheme().m_clrText);
    EXPECT_TRUE(grid.GetColorTheme().m_bTheme) << "the look's theme flag";

    grid.SetVisualManagerColorTheme(FALSE, TRUE, FALSE, TRUE);
    EXPECT_FALSE(grid.IsVisualManagerStyle());
    EXPECT_EQ(0, grid.GetScrollBarsStyle());
    EXPECT_EQ(QelNoColor, grid.GetColorTheme().m_clrText) << "a default set";
}

TEST(GridColors, SystemColourChangePostsOneLookChangeInLookMode) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    FlushEvents();

    grid.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(0, TakeChangeLookMessages(grid.GetSafeHwnd())) << "own colours are made again at once";

    grid.SetVisualManagerColorTheme(TRUE, FALSE, TRUE, TRUE);
    grid.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(1, TakeChangeLookMessages(grid.GetSafeHwnd()));
}

// The visual-manager mode message sets and clears the grid's following of
// the look, and nothing else.
TEST(GridColors, TheModeMessageSetsTheLookFollowing) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    ASSERT_FALSE(grid.IsVisualManagerStyle());
    EXPECT_EQ(0, grid.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE));
    EXPECT_TRUE(grid.IsVisualManagerStyle());
    EXPECT_EQ(QelNoColor, grid.GetColorTheme().m_clrBackground) << "the set is not taken from the look";
    grid.SendMessage(QelM_ONSETCONTROLVMMODE, FALSE);
    EXPECT_FALSE(grid.IsVisualManagerStyle());
}

TEST(GridColors, ALookChangeTakesTheLooksSetAgainOnlyWhenAsked) {
    RecordingLookScope look(RUNTIME_CLASS(GridThemeLook));
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));

    grid.SetVisualManagerColorTheme(TRUE, FALSE, FALSE, TRUE);
    look.ClearLog();
    grid.SendMessage(QelM_CHANGEVISUALMANAGER);
    EXPECT_EQ(0, look.Count(QelVMSlot_GetGridColorTheme));

    grid.SetVisualManagerColorTheme(TRUE, FALSE, TRUE, TRUE);
    look.ClearLog();
    grid.SendMessage(QelM_CHANGEVISUALMANAGER);
    EXPECT_EQ(1, look.Count(QelVMSlot_GetGridColorTheme));
}

// ---- Per-column colours and icon sets --------------------------------------------------------

TEST(GridColors, AColumnWithoutItsOwnGroupTakesTheGroupOfEveryColumn) {
    TestGrid grid;
    ColorData every = Group(RGB(1, 1, 1));
    ColorData second = Group(RGB(2, 2, 2));
    EXPECT_EQ(nullptr, grid.GetColumnColors(0));

    grid.SetColumnColors(-1, &every);
    grid.SetColumnColors(2, &second);
    EXPECT_EQ(&every, grid.GetColumnColors(0));
    EXPECT_EQ(&second, grid.GetColumnColors(2));

    grid.SetColumnColors(2, NULL);
    EXPECT_EQ(&every, grid.GetColumnColors(2));

    CQelPGridDataStateIconSet icons;
    EXPECT_EQ(nullptr, grid.GetColumnIconSet(1));
    grid.SetColumnIconSet(-1, &icons);
    EXPECT_EQ(&icons, grid.GetColumnIconSet(1));
}

// ---- Group text colour ---------------------------------------------------------------------

struct GroupTextCase {
    const char* name;
    BOOL flat;
    BOOL focused;
    BOOL selected;
    BOOL inactiveFill;  // the inactive group selection has a fill
    COLORREF expected;
};

TEST(GridColors, GroupTextColourByFocusAndSelection) {
    const COLORREF Plain = RGB(1, 0, 0), Selected = RGB(2, 0, 0), Inactive = RGB(3, 0, 0);
    const GroupTextCase cases[] = {
        {"not selected", FALSE, TRUE, FALSE, TRUE, Plain},
        {"flat groups", TRUE, TRUE, TRUE, TRUE, Plain},
        {"selected, focused", FALSE, TRUE, TRUE, TRUE, Selected},
        {"selected, no focus, no inactive fill", FALSE, FALSE, TRUE, FALSE, Selected},
        {"selected, no focus", FALSE, FALSE, TRUE, TRUE, Inactive},
    };
    for (const GroupTextCase& c : cases) {
        TestGrid grid;
        QelP_GRID_COLOR_DATA set;
        set.m_GroupColors.m_clrText = Plain;
        set.m_GroupSelColors.m_clrText = Selected;
        set.m_GroupSelInactiveColors = Group(c.inactiveFill ? RGB(9, 9, 9) : QelNoColor, Inactive);
        grid.SetColorTheme(set, FALSE);
        grid.m_bFlatGroups = c.flat;
        grid.m_bFocused = c.focused;
        EXPECT_EQ(c.expected, grid.GetGroupTextColor(c.selected)) << c.name;
    }
    TestGrid grid;
    EXPECT_EQ(QelNoColor, grid.GetGroupTextColor(TRUE)) << "the base look leaves the DC's colour";
}

// ---- Selected items -----------------------------------------------------------------------------

TEST(GridColors, ASelectedItemTakesTheInactiveGroupOnlyWithoutFocus) {
    const COLORREF Active = RGB(0, 0, 200), Inactive = RGB(0, 200, 0);
    for (BOOL bFocused : {TRUE, FALSE}) {
        TestGrid grid;
        QelP_GRID_COLOR_DATA set;
        set.m_SelColors = Group(Active, RGB(1, 1, 1));
        set.m_SelInactiveColors = Group(Inactive, RGB(2, 2, 2));
        grid.SetColorTheme(set, FALSE);
        grid.m_bFocused = bFocused;
        DibCanvas canvas(10, 10);
        const COLORREF clrText = grid.OnFillSelectedItem(&canvas.cdc(), CRect(0, 0, 10, 10));
        EXPECT_EQ(bFocused ? RGB(1, 1, 1) : RGB(2, 2, 2), clrText);
        EXPECT_EQ(100, canvas.Count(bFocused ? Active : Inactive));
    }
}

// ---- Data bars ----------------------------------------------------------------------------------

TEST(GridColors, DataBarColoursColumnFirstThenTheSetThenTheDefaults) {
    const CRect rect(2, 2, 18, 8);
    {
        TestGrid grid;
        DibCanvas canvas(20, 10);
        grid.DrawDataBar(&canvas.cdc(), rect, 0);
        EXPECT_EQ(RGB(0xCD, 0xDD, 0xF9), canvas.Pixel(10, 5)) << "fill 0xF9DDCD";
        EXPECT_EQ(RGB(0x9C, 0xBB, 0xF3), canvas.Pixel(2, 5)) << "frame 0xF3BB9C";
        EXPECT_EQ(RGB(0x9C, 0xBB, 0xF3), canvas.Pixel(17, 7));
    }
    {
        TestGrid grid;
        QelP_GRID_COLOR_DATA set;
        set.m_DataBarColors = Group(RGB(0, 100, 0));
        grid.SetColorTheme(set, FALSE);
        DibCanvas canvas(20, 10);
        grid.DrawDataBar(&canvas.cdc(), rect, 0);
        EXPECT_EQ(rect.Width() * rect.Height(), canvas.Count(RGB(0, 100, 0)));

        ColorData column = Group(RGB(100, 0, 0));
        grid.SetColumnColors(1, &column);
        grid.DrawDataBar(&canvas.cdc(), rect, 1);
        EXPECT_EQ(rect.Width() * rect.Height(), canvas.Count(RGB(100, 0, 0)));
    }
    {
        RecordingLookScope look;
        TestGrid grid;
        grid.SetVisualManagerColorTheme(TRUE, FALSE);
        DibCanvas canvas(20, 10);
        grid.DrawDataBar(&canvas.cdc(), rect, 0);
        EXPECT_EQ(1, look.Count(QelVMSlot_OnFillGridItemSelection));
        EXPECT_EQ(200, canvas.Count(White)) << "the look draws it";
    }
}

// ---- Colour scale -------------------------------------------------------------------------------

TEST(GridColors, ColourScaleEndsMiddleAndClamping) {
    const COLORREF Low = RGB(0xFA, 0x95, 0x96), Middle = RGB(0xFF, 0xEB, 0x84), High = RGB(0x63, 0xBE, 0x7B);
    TestGrid grid;
    EXPECT_TRUE(NearColor(Middle, grid.GetColorScaleColor(50, FALSE), 2));
    EXPECT_EQ(CQelPDrawManager::MixColorsWeighted(High, Middle, 1.0, 50, 0), grid.GetColorScaleColor(100, FALSE));
    EXPECT_EQ(CQelPDrawManager::MixColorsWeighted(Low, Middle, 1.0, 50, 0), grid.GetColorScaleColor(0, FALSE));
    EXPECT_EQ(CQelPDrawManager::MixColorsWeighted(High, Middle, 1.0, 25, 25), grid.GetColorScaleColor(75, FALSE));
    EXPECT_EQ(grid.GetColorScaleColor(100, FALSE), grid.GetColorScaleColor(150, FALSE)) << "150 counts as 100";
    EXPECT_EQ(grid.GetColorScaleColor(0, FALSE), grid.GetColorScaleColor(-20, FALSE)) << "below 0 counts as 0";
    EXPECT_NE(grid.GetColorScaleColor(0, FALSE), grid.GetColorScaleColor(100, FALSE));
    EXPECT_EQ(CQelPDrawManager::DarkenColor(grid.GetColorScaleColor(30, FALSE), 0.1),
              grid.GetColorScaleColor(30, TRUE));
}

TEST(GridColors, ColourScaleOwnColoursWithAnInterpolatedMiddle) {
    TestGrid grid;
    QelP_GRID_COLOR_DATA set;
    set.m_clrScaleLow = RGB(0, 0, 0);
    set.m_clrScaleHigh = RGB(200, 100, 0);
    grid.SetColorTheme(set, FALSE);
    EXPECT_TRUE(NearColor(RGB(100, 50, 0), grid.GetColorScaleColor(50, FALSE), 2));
}

TEST(GridColors, ColourScaleDarkenedInTheBlackHighContrastSchemeOutsideLookMode) {
    DisplayRecordScope display;
    TestGrid grid;
    g_QelGlobalData.bIsHighContrastBlack = FALSE;
    const COLORREF clrPlain = grid.GetColorScaleColor(80, FALSE);
    g_QelGlobalData.bIsHighContrastBlack = TRUE;
    EXPECT_EQ(CQelPDrawManager::DarkenColor(clrPlain, 0.5), grid.GetColorScaleColor(80, FALSE));
    EXPECT_EQ(CQelPDrawManager::DarkenColor(CQelPDrawManager::DarkenColor(clrPlain, 0.5), 0.1),
              grid.GetColorScaleColor(80, TRUE));
}

// ---- Window border ------------------------------------------------------------------------------

TEST(GridColors, ABorderColourDrawsTwoNestedFrames) {
    const COLORREF Border = RGB(0, 120, 215);
    TestGrid grid;
    QelP_GRID_COLOR_DATA set;
    set.m_clrBorder = Border;
    grid.SetColorTheme(set, FALSE);
    DibCanvas canvas(20, 16);
    grid.DrawOwnBorder(&canvas.cdc(), CRect(0, 0, 20, 16));
    const int nFrames = 2 * (20 + 16) - 4 + 2 * (18 + 14) - 4;
    EXPECT_EQ(nFrames, canvas.Count(Border));
    for (int i : {0, 1}) {
        EXPECT_EQ(Border, canvas.Pixel(i, 8));
        EXPECT_EQ(Border, canvas.Pixel(19 - i, 8));
        EXPECT_EQ(Border, canvas.Pixel(10, i));
        EXPECT_EQ(Border, canvas.Pixel(10, 15 - i));
    }
    EXPECT_EQ(White, canvas.Pixel(2, 8));
}

// On glass the draw manager draws the two frames, opaque (alpha 255) where
// GDI's frame would leave the alpha byte clear; the frames are the same.
TEST(GridColors, OnGlassTheFramesAreDrawnOpaque) {
    const COLORREF Border = RGB(0, 120, 215);
    TestGrid grid;
    QelP_GRID_COLOR_DATA set;
    set.m_clrBorder = Border;
    grid.SetColorTheme(set, FALSE);
    const BOOL bGlass = g_bDrawOnGlass;
    for (BOOL bOnGlass : {FALSE, TRUE}) {
        g_bDrawOnGlass = bOnGlass;
        DibCanvas canvas(20, 16);
        canvas.FillRaw(0x00FFFFFF);
        grid.DrawOwnBorder(&canvas.cdc(), CRect(0, 0, 20, 16));
        EXPECT_EQ(2 * (20 + 16) - 4 + 2 * (18 + 14) - 4, canvas.Count(Border)) << bOnGlass;
        for (const CPoint& p : {CPoint(0, 8), CPoint(1, 8), CPoint(10, 15), CPoint(18, 8)})
            EXPECT_EQ(bOnGlass ? 0xFFu : 0u, canvas.Raw(p.x, p.y) >> 24) << bOnGlass << " " << p.x << "," << p.y;
        EXPECT_EQ(0x00FFFFFFu, canvas.Raw(10, 8)) << "the inside stays";
    }
    g_bDrawOnGlass = bGlass;
}

TEST(GridColors, TheBorderIsTheLooksWithoutABorderColour) {
    RecordingLookScope look;
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 200, 100), owner.Wnd(), 7));
    look.ClearLog();
    grid.SendMessage(WM_NCPAINT, 1);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawWindowBorder));

    QelP_GRID_COLOR_DATA set;
    set.m_clrBorder = RGB(1, 2, 3);
    grid.SetColorTheme(set, FALSE);
    look.ClearLog();
    grid.SendMessage(WM_NCPAINT, 1);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawWindowBorder));
}

}  // namespace

namespace {

// An item that counts the times it is told the grid's colours changed.
class RefreshCountingItem : public CQelPGridItem {
public:
    void OnRefresh() override { refreshes++; }
    int refreshes = 0;
};

TEST(GridRefresh, NewColoursReachEveryItemOfEveryRow) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(2);
    grid.AddRows(3);
    std::vector<RefreshCountingItem*> items;
    for (POSITION pos = grid.m_lstItems.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pRow = grid.m_lstItems.GetNext(pos);
        for (int nColumn = 0; nColumn < 2; nColumn++) {
            RefreshCountingItem* pItem = new RefreshCountingItem;
            ASSERT_TRUE(pRow->ReplaceItem(nColumn, pItem));
            items.push_back(pItem);
        }
    }
    EXPECT_EQ(3, grid.RefreshAllItems());
    for (RefreshCountingItem* pItem : items) EXPECT_EQ(1, pItem->refreshes);
    QelP_GRID_COLOR_DATA set;
    set.m_clrText = RGB(1, 2, 3);
    grid.SetColorTheme(set, FALSE);
    for (RefreshCountingItem* pItem : items) EXPECT_EQ(2, pItem->refreshes) << "a new colour set refreshes the items";
}

TEST(GridRefresh, TheQueriesOfADerivedGridAnswerTheirDefaults) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    EXPECT_FALSE(grid.GetItemDrawOption()) << "no sorted-column highlight after construction";
    EXPECT_TRUE(grid.GetExtraAreaRect().IsRectEmpty());
    EXPECT_TRUE(grid.CanExport());
}

}  // namespace
