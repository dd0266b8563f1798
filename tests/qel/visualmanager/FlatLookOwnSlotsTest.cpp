// The flat line's own operations and queries drawn or answered without a
// control of a later subsystem: the XP look's own slots (framed bar, caption
// glyphs, idle spin halves, item-strip split buttons, gripper brushes), the
// VS2005 line's docking mode, and the VS2010 look's tree, grid and ribbon
// queries and its tint of the white menu glyphs.
#include <memory>
#include <vector>

#include "CQelPDockManager.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelLookStyles.h"
#include "QelNoColor.h"
#include "QelP_GRID_COLOR_DATA.h"

using namespace flatlook;

namespace {

// One DrawThemeBackground call of the toolbar theme.
struct OwnSlotsPartCall {
    int nPart;
    int nState;
};
std::vector<OwnSlotsPartCall> g_parts;

HRESULT WINAPI SpyDrawPart(HTHEME, HDC, int nPart, int nState, const RECT*, const RECT*) {
    g_parts.push_back({nPart, nState});
    return S_OK;
}

// The XP look with its toolbar theme closed, or replaced by a spy.
class XPLook : public CQelPVisualManagerXP {
public:
    XPLook() { CloseThemes(); }
    void SpyToolBarTheme() {
        m_hThemeToolBar = (HTHEME)(UINT_PTR)0x7001;
        m_pfDrawThemeBackground = SpyDrawPart;
    }
    ~XPLook() override { m_hThemeToolBar = NULL; }
};

}  // namespace

class FlatLookOwnSlots : public FlatLookTest {};

// ---------------------------------------------------------------------------
// XP own slots

TEST_F(FlatLookOwnSlots, XPFramedBarAndIdleSpinHalves) {
    XPLook look;
    const QelGlobalData& gd = g_QelGlobalData;
    DibCanvas canvas(20, 20, RGB(1, 2, 3));
    CDC* pDC = CDC::FromHandle(canvas.dc());

    // Slot 483: the bar face framed in the menu border colour.
    EXPECT_TRUE(look.OnDrawFramedBarBackground(pDC, NULL, CRect(2, 2, 18, 18)));
    EXPECT_EQ(look.clrMenuBorder, canvas.Pixel(2, 2));
    EXPECT_EQ(look.clrMenuBorder, canvas.Pixel(17, 10));
    EXPECT_EQ(look.clrMenuBorder, canvas.Pixel(10, 17));
    EXPECT_EQ(look.clrBarBackground, canvas.Pixel(3, 3));
    EXPECT_EQ(look.clrBarBackground, canvas.Pixel(16, 16));
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(1, 1));
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(18, 18));

    // Slot 485: theme face (button face when disabled) framed in the theme hilite.
    struct Case {
        BOOL bDisabled;
        COLORREF clrFill;
    };
    const Case cases[] = {{FALSE, gd.clrThemeFace}, {TRUE, gd.clrBtnFace}};
    for (const Case& c : cases) {
        canvas.Fill(RGB(1, 2, 3));
        look.OnFillSpinButton(pDC, NULL, CRect(4, 4, 16, 12), c.bDisabled);
        EXPECT_EQ(gd.clrThemeHilite, canvas.Pixel(4, 4));
        EXPECT_EQ(gd.clrThemeHilite, canvas.Pixel(15, 11));
        EXPECT_EQ(c.clrFill, canvas.Pixel(10, 8)) << "disabled " << c.bDisabled;
        EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(10, 12));
    }

    // Slot 489: the menu and bar tints are mixed from the window colour.
    EXPECT_EQ(gd.clrWindow, look.GetWindowBackColor());
}

TEST_F(FlatLookOwnSlots, XPCaptionButtonGlyphVariants) {
    XPLook look;
    struct Case {
        BOOL bActive, bDisabled;
        int nVariant;
    };
    const Case cases[] = {{TRUE, TRUE, CQelPMenuImages::ImageGray},
                          {FALSE, TRUE, CQelPMenuImages::ImageGray},
                          {TRUE, FALSE, CQelPMenuImages::ImageWhite},
                          {FALSE, FALSE, CQelPMenuImages::ImageBlack}};
    for (const Case& c : cases) {
        DibCanvas drawn(24, 24, RGB(90, 40, 160)), expected(24, 24, RGB(90, 40, 160));
        look.OnDrawCaptionButtonIcon(CDC::FromHandle(drawn.dc()), NULL, CQelPMenuImages::IdClose, c.bActive,
                                     c.bDisabled, CPoint(4, 4));
        ASSERT_TRUE(
            CQelPMenuImages::Draw(CDC::FromHandle(expected.dc()), CQelPMenuImages::IdClose, CPoint(4, 4), c.nVariant));
        EXPECT_LT(drawn.Count(RGB(90, 40, 160)), 24 * 24) << "a glyph was drawn";
        EXPECT_TRUE(drawn.SameColors(expected)) << "active " << c.bActive << " disabled " << c.bDisabled;
    }
}

TEST_F(FlatLookOwnSlots, XPVerticalGripperBrushIsColumns) {
    XPLook look;
    look.CreateGripperBrushes();
    DibCanvas canvas(8, 8, RGB(0, 0, 0));
    CDC* pDC = CDC::FromHandle(canvas.dc());
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetBkColor(RGB(255, 255, 255));
    pDC->FillRect(CRect(0, 0, 8, 8), &look.brGripperVert);
    // Every row alike; neighbouring columns differ.
    for (int x = 0; x < 8; x++) {
        for (int y = 1; y < 8; y++) EXPECT_EQ(canvas.Pixel(x, 0), canvas.Pixel(x, y));
        if (x > 0) {
            EXPECT_NE(canvas.Pixel(x - 1, 0), canvas.Pixel(x, 0));
        }
    }
}

// Slot 486 without the toolbar theme: an outline around the item and, per
// state, two-part gradients in fixed colours; other states draw nothing.
TEST_F(FlatLookOwnSlots, XPItemStripSplitButtonFixedColours) {
    XPLook look;
    DibCanvas canvas(50, 40, RGB(255, 0, 255));
    CDC* pDC = CDC::FromHandle(canvas.dc());
    const CRect rect(10, 10, 40, 30);

    struct Probe {
        int x, y;
        COLORREF clr;
    };
    struct Case {
        UINT nState;
        COLORREF clrOutline;
        Probe probes[4];
    };
    const Case cases[] = {
        // Selected: two gradient frames (with a corner pixel) around a gradient fill.
        {1,
         RGB(44, 98, 139),
         {{11, 10, RGB(90, 120, 138)},
          {20, 10, RGB(104, 135, 153)},
          {20, 11, RGB(145, 178, 169)},
          {20, 12, RGB(194, 228, 246)}}},
        // Hot: a gradient fill with a light gradient frame over it.
        {64,
         RGB(60, 127, 177),
         {{20, 10, RGB(250, 253, 254)},
          {20, 29, RGB(232, 245, 252)},
          {20, 20, RGB(189, 230, 253)},
          {11, 10, RGB(250, 253, 254)}}},
        // The other side hot: the same in greys.
        {2048,
         RGB(142, 143, 143),
         {{20, 10, RGB(252, 252, 252)},
          {20, 29, RGB(243, 243, 243)},
          {20, 20, RGB(220, 220, 220)},
          {11, 10, RGB(252, 252, 252)}}},
    };
    for (const Case& c : cases) {
        canvas.Fill(RGB(255, 0, 255));
        EXPECT_TRUE(look.OnDrawItemStripSplitButton(pDC, NULL, rect, c.nState));
        // The outline runs down the left edge, along the row below, up the
        // column right of the item and back along the row above it.
        EXPECT_EQ(c.clrOutline, canvas.Pixel(10, 20)) << "state " << c.nState;
        EXPECT_EQ(c.clrOutline, canvas.Pixel(25, 30)) << "state " << c.nState;
        EXPECT_EQ(c.clrOutline, canvas.Pixel(40, 20)) << "state " << c.nState;
        EXPECT_EQ(c.clrOutline, canvas.Pixel(25, 9)) << "state " << c.nState;
        for (const Probe& p : c.probes)
            EXPECT_EQ(p.clr, canvas.Pixel(p.x, p.y)) << "state " << c.nState << " at " << p.x << "," << p.y;
        EXPECT_EQ(RGB(255, 0, 255), canvas.Pixel(5, 5));
    }

    canvas.Fill(RGB(255, 0, 255));
    EXPECT_FALSE(look.OnDrawItemStripSplitButton(pDC, NULL, rect, 0));
    EXPECT_FALSE(look.OnDrawItemStripSplitButton(pDC, NULL, rect, 8));
    EXPECT_EQ(50 * 40, canvas.Count(RGB(255, 0, 255)));
}

// Slot 486 with the toolbar theme: the split-button part in the state's
// theme state, disabled for a disabled control.
TEST_F(FlatLookOwnSlots, XPItemStripSplitButtonThemeStates) {
    XPLook look;
    look.SpyToolBarTheme();
    DibCanvas canvas(40, 30);
    CDC* pDC = CDC::FromHandle(canvas.dc());

    struct Case {
        UINT nState;
        int nThemeState;
    };
    const Case cases[] = {{1, 3}, {2048, 8}, {64, 2}};
    for (const Case& c : cases) {
        g_parts.clear();
        EXPECT_TRUE(look.OnDrawItemStripSplitButton(pDC, NULL, CRect(0, 0, 30, 20), c.nState));
        ASSERT_EQ(1u, g_parts.size());
        EXPECT_EQ(3, g_parts[0].nPart);
        EXPECT_EQ(c.nThemeState, g_parts[0].nState) << "state " << c.nState;
    }

    CWnd ctrl;
    HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_DISABLED, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE((HWND)NULL, hWnd);
    ctrl.Attach(hWnd);
    g_parts.clear();
    EXPECT_TRUE(look.OnDrawItemStripSplitButton(pDC, &ctrl, CRect(0, 0, 30, 20), 64));
    ASSERT_EQ(1u, g_parts.size());
    EXPECT_EQ(4, g_parts[0].nState);
    ctrl.Detach();
    ::DestroyWindow(hWnd);

    g_parts.clear();
    look.OnDrawItemStripSplitButton(pDC, NULL, CRect(0, 0, 30, 20), 0);
    EXPECT_TRUE(g_parts.empty());
}

// ---------------------------------------------------------------------------
// VS2005 line: smart docking

TEST_F(FlatLookOwnSlots, TheVS2005LineSelectsSmartDocking) {
    // Mode 128 is kept as 129 by the docking manager.
    struct Case {
        CRuntimeClass* pClass;
        int nMode;
    };
    const Case cases[] = {
        {RUNTIME_CLASS(CQelPVisualManagerXP), 2},       {RUNTIME_CLASS(CQelPVisualManager2003), 2},
        {RUNTIME_CLASS(CQelPVisualManagerVS2005), 129}, {RUNTIME_CLASS(CQelPVisualManagerVS2008), 129},
        {RUNTIME_CLASS(CQelPVisualManagerVS2010), 129}, {RUNTIME_CLASS(CQelPVisualManager2016), 129},
    };
    for (const Case& c : cases) {
        CQelPDockManager::SetDockingMode(128, 1);
        CQelPVisualManager::SetDefaultManager(c.pClass);
        EXPECT_EQ(2, CQelPDockManager::GetDockingMode()) << "the switch puts outlines back first";
        CQelPVisualManager::GetInstance();
        EXPECT_EQ(c.nMode, CQelPDockManager::GetDockingMode()) << c.pClass->m_lpszClassName;
        if (c.nMode == 129) {
            EXPECT_EQ(0, CQelPDockManager::GetSmartDockingStyle()) << c.pClass->m_lpszClassName;
        }
    }
    CQelPDockManager::SetDockingMode(2, 0);
}

// ---------------------------------------------------------------------------
// VS2010 queries

TEST_F(FlatLookOwnSlots, VS2010TreeGridAndRibbonQueries) {
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    const QelGlobalData& gd = g_QelGlobalData;

    struct TreeCase {
        BOOL bSelected, bFocused;
        COLORREF clrFill, clrText;
    };
    const TreeCase trees[] = {
        {TRUE, TRUE, RGB(255, 236, 181), gd.clrThemeText},
        {TRUE, FALSE, RGB(160, 160, 160), gd.clrThemeText},
        {FALSE, TRUE, QelNoColor, QelNoColor},
        {FALSE, FALSE, QelNoColor, QelNoColor},
    };
    for (const TreeCase& t : trees) {
        EXPECT_EQ(t.clrFill, pLook->GetTreeControlFillColor(NULL, t.bSelected, t.bFocused, FALSE))
            << "selected " << t.bSelected << " focused " << t.bFocused;
        EXPECT_EQ(t.clrText, pLook->GetTreeControlTextColor(NULL, t.bSelected, t.bFocused, FALSE))
            << "selected " << t.bSelected << " focused " << t.bFocused;
    }

    EXPECT_EQ(RGB(233, 236, 238), pLook->GetGridGroupBackColor(NULL));
    DibCanvas canvas(20, 10, RGB(1, 2, 3));
    EXPECT_EQ(QelNoColor, pLook->OnDrawGridGroupLine(CDC::FromHandle(canvas.dc()), 0, 20, 5));
    EXPECT_EQ(20 * 10, canvas.Count(RGB(1, 2, 3)));
    EXPECT_EQ(RGB(255, 255, 255), pLook->GetRibbonLabelTextColor(NULL));

    struct CheckCase {
        BOOL bHighlighted, bPressed, bDisabled;
        COLORREF clrFrame, clrFill;
    };
    const COLORREF kUntouched = RGB(7, 7, 7);
    const CheckCase checks[] = {
        {TRUE, TRUE, FALSE, RGB(120, 120, 120), RGB(255, 232, 166)},
        {TRUE, FALSE, FALSE, RGB(120, 120, 120), RGB(255, 239, 187)},
        {FALSE, TRUE, FALSE, RGB(120, 120, 120), RGB(240, 240, 240)},
        {FALSE, FALSE, FALSE, RGB(120, 120, 120), RGB(240, 240, 240)},
        {TRUE, TRUE, TRUE, RGB(160, 160, 160), kUntouched},
    };
    for (const CheckCase& c : checks) {
        COLORREF clrFrame = kUntouched, clrFill = kUntouched;
        pLook->GetRibbonCheckColors(NULL, c.bHighlighted, c.bPressed, c.bDisabled, clrFrame, clrFill);
        EXPECT_EQ(c.clrFrame, clrFrame) << c.bHighlighted << c.bPressed << c.bDisabled;
        EXPECT_EQ(c.clrFill, clrFill) << c.bHighlighted << c.bPressed << c.bDisabled;
    }
}

TEST_F(FlatLookOwnSlots, VS2010QueriesAtEightBitsLeaveTheSystemColours) {
    ScopedDisplay display(8, FALSE);
    CQelPVisualManagerVS2010 look;
    EXPECT_EQ(QelNoColor, look.GetTreeControlFillColor(NULL, TRUE, TRUE, FALSE));
    EXPECT_EQ(QelNoColor, look.GetTreeControlTextColor(NULL, TRUE, TRUE, FALSE));
    EXPECT_NE(RGB(255, 255, 255), look.GetRibbonLabelTextColor(NULL));
    // The check colours go down the fallbacks to the XP rule: the hot fill
    // and the highlight border darkened by 0.4.
    COLORREF clrFrame = RGB(7, 7, 7), clrFill = RGB(7, 7, 7);
    look.GetRibbonCheckColors(NULL, TRUE, FALSE, FALSE, clrFrame, clrFill);
    EXPECT_EQ(look.clrHighlight, clrFill);
    EXPECT_EQ(CQelPDrawManager::DarkenColor(look.clrHighlightBorder, 0.4), clrFrame);
}

// The VS2010 look tints the white menu glyphs blue-grey while it lives; when
// it is gone they are white again (not the untinted black of the strip).
TEST_F(FlatLookOwnSlots, VS2010TintsTheWhiteGlyphsUntilItIsGone) {
    // Another look stays active, so that drawing a glyph never creates one.
    CQelPVisualManager* pActive = CQelPVisualManager::GetInstance();
    const COLORREF kBack = RGB(0, 0, 0);
    DibCanvas canvas(24, 24, kBack);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    {
        CQelPVisualManagerVS2010 look;
        ASSERT_EQ(pActive, g_pActiveVisualManager);
        ASSERT_TRUE(CQelPMenuImages::Draw(pDC, CQelPMenuImages::IdClose, CPoint(4, 4), CQelPMenuImages::ImageWhite));
        EXPECT_GT(canvas.Count(RGB(206, 212, 221)), 0);
        EXPECT_EQ(0, canvas.Count(RGB(255, 255, 255)));
    }
    canvas.Fill(kBack);
    ASSERT_TRUE(CQelPMenuImages::Draw(pDC, CQelPMenuImages::IdClose, CPoint(4, 4), CQelPMenuImages::ImageWhite));
    EXPECT_EQ(0, canvas.Count(RGB(206, 212, 221)));
    EXPECT_GT(canvas.Count(RGB(255, 255, 255)), 0);
}

// Every look of the line that tints the shared glyphs leaves them as the
// glyph strips build them when it is gone: black, grey, white and the second
// black variant drawn exactly as freshly built ones.
TEST_F(FlatLookOwnSlots, GoneLooksLeaveTheGlyphVariantsAsBuilt) {
    CQelPVisualManager::GetInstance();  // stays active: drawing never creates a look
    const int variants[] = {CQelPMenuImages::ImageBlack, CQelPMenuImages::ImageGray, CQelPMenuImages::ImageWhite,
                            CQelPMenuImages::ImageBlack2};
    const COLORREF kBack = RGB(0, 128, 255);

    CRuntimeClass* classes[] = {RUNTIME_CLASS(CQelPVisualManagerVS2010), RUNTIME_CLASS(CQelPVisualManagerVS2012),
                                RUNTIME_CLASS(CQelPVisualManager2013), RUNTIME_CLASS(CQelPVisualManager2016)};
    for (CRuntimeClass* pClass : classes) {
        delete pClass->CreateObject();
        std::vector<std::unique_ptr<DibCanvas>> afterLook;
        for (int nVariant : variants) {
            afterLook.emplace_back(new DibCanvas(24, 24, kBack));
            ASSERT_TRUE(CQelPMenuImages::Draw(CDC::FromHandle(afterLook.back()->dc()), CQelPMenuImages::IdClose,
                                              CPoint(4, 4), nVariant));
        }
        CQelPMenuImages::CleanUp(FALSE);
        for (size_t i = 0; i < afterLook.size(); i++) {
            const int nVariant = variants[i];
            DibCanvas fresh(24, 24, kBack);
            ASSERT_TRUE(
                CQelPMenuImages::Draw(CDC::FromHandle(fresh.dc()), CQelPMenuImages::IdClose, CPoint(4, 4), nVariant));
            EXPECT_TRUE((*afterLook[i]).SameColors(fresh)) << pClass->m_lpszClassName << " variant " << nVariant;
        }
    }
}

// The XP colour model outside the flat condition takes system colours only:
// at 8 bits per pixel the hot fills are the button face; in the black
// high-contrast scheme they are the system highlight and the hot border is
// the dark shadow.
TEST_F(FlatLookOwnSlots, XPLowColourAndHighContrastModels) {
    struct Case {
        int nBitsPerPixel;
        BOOL bHighContrastBlack;
    };
    const Case cases[] = {{8, FALSE}, {32, TRUE}};
    for (const Case& c : cases) {
        ScopedDisplay display(c.nBitsPerPixel, c.bHighContrastBlack);
        const QelGlobalData& gd = g_QelGlobalData;
        ASSERT_EQ(c.bHighContrastBlack, gd.bIsHighContrastBlack);
        CQelPVisualManagerXP look;
        const COLORREF clrHot = c.bHighContrastBlack ? gd.clrHilite : gd.clrBtnFace;
        const struct {
            const char* name;
            COLORREF actual, expected;
        } colors[] = {
            {"menu light", look.clrMenuLight, gd.clrWindow},
            {"bar", look.clrBarBackground, gd.clrBtnFace},
            {"bar brush", BrushColor(look.brBarBackground), gd.clrBtnFace},
            {"face dark", look.clrFaceDark, gd.clrBtnDkShadow},
            {"face light", BrushColor(look.brFaceLight), gd.clrBtnFace},
            {"hot", look.clrHighlight, clrHot},
            {"pressed", look.clrHighlightPressed, clrHot},
            {"checked", look.clrHighlightChecked, c.bHighContrastBlack ? gd.clrHilite : gd.clrWindow},
            {"rarely used", look.clrMenuRarelyUsed, c.bHighContrastBlack ? gd.clrBtnFace : gd.clrThemeLight},
            {"separator", look.clrSeparator, gd.clrBtnShadow},
            {"gripper", look.clrGripper, gd.clrBtnShadow},
            {"pane border", look.clrPaneBorder, gd.clrBtnShadow},
            {"menu border", look.clrMenuBorder, gd.clrBtnDkShadow},
            {"hot border", look.clrHighlightBorder, c.bHighContrastBlack ? gd.clrBtnDkShadow : gd.clrHilite},
            {"floating border", BrushColor(look.brFloatingBorder), gd.clrBtnShadow},
            {"scroll face", look.clrScrollButtonFace, gd.clrThemeFace},
            {"scroll border", look.clrScrollButtonBorder, gd.clrThemeShadow},
            {"pressed button border", look.clrPressedButtonBorder, QelNoColor},
        };
        for (const auto& clr : colors)
            EXPECT_EQ(clr.expected, clr.actual) << clr.name << " at " << c.nBitsPerPixel << " bits";
    }
}

// The grid colour set of the VS2008 and VS2010 looks; at 8 bits per pixel
// neither touches the record.
TEST_F(FlatLookOwnSlots, VS2008AndVS2010GridColours) {
    const QelGlobalData& gd = g_QelGlobalData;
    {
        CQelPVisualManagerVS2008 look;
        QelP_GRID_COLOR_DATA colors;
        ASSERT_TRUE(look.GetGridColorTheme(NULL, colors));
        EXPECT_EQ(gd.clrWindow, colors.m_EvenColors.m_clrBackground);
        EXPECT_EQ(gd.clrWindowText, colors.m_EvenColors.m_clrText);
        EXPECT_EQ(look.clrMenuLight, colors.m_OddColors.m_clrBackground);
        EXPECT_EQ(look.clrHighlight, colors.m_SelColors.m_clrBackground);
        EXPECT_EQ(look.clrHighlightBorder, colors.m_SelColors.m_clrBorder);
        EXPECT_EQ(QelNoColor, colors.m_HeaderSelColors.m_clrBackground);
    }

    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    QelP_GRID_COLOR_DATA colors;
    ASSERT_TRUE(pLook->GetGridColorTheme(NULL, colors));
    const struct {
        const char* name;
        COLORREF actual, expected;
    } entries[] = {
        {"even back", colors.m_EvenColors.m_clrBackground, gd.clrWindow},
        {"even text", colors.m_EvenColors.m_clrText, gd.clrWindowText},
        {"odd back", colors.m_OddColors.m_clrBackground, RGB(245, 245, 245)},
        {"odd text", colors.m_OddColors.m_clrText, gd.clrThemeText},
        {"group back", colors.m_GroupColors.m_clrBackground, RGB(233, 236, 238)},
        {"group text", colors.m_GroupColors.m_clrText, gd.clrThemeText},
        {"horizontal lines", colors.m_clrHorzLine, RGB(233, 236, 238)},
        {"vertical lines", colors.m_clrVertLine, RGB(233, 236, 238)},
        {"selected group text", colors.m_GroupSelColors.m_clrText, gd.clrThemeText},
        {"selection", colors.m_SelColors.m_clrBackground, RGB(255, 239, 187)},
        {"selection border", colors.m_SelColors.m_clrBorder, RGB(229, 195, 101)},
        // Every channel of the pale yellow is above 100: black text.
        {"selection text", colors.m_SelColors.m_clrText, RGB(0, 0, 0)},
        {"selected header", colors.m_HeaderSelColors.m_clrBackground, RGB(255, 239, 187)},
        {"selected header border", colors.m_HeaderSelColors.m_clrBorder, RGB(229, 195, 101)},
        {"selected header text", colors.m_HeaderSelColors.m_clrText, RGB(0, 0, 0)},
        // Entries neither rule names keep what the record had.
        {"selected header gradient", colors.m_HeaderSelColors.m_clrGradient, QelNoColor},
        {"header", colors.m_HeaderColors.m_clrBackground, QelNoColor},
        {"grid back", colors.m_clrBackground, QelNoColor},
    };
    for (const auto& e : entries) EXPECT_EQ(e.expected, e.actual) << e.name;

    ScopedDisplay display(8, FALSE);
    pLook->OnUpdateSystemColors();
    // The looks below, down to the base, answer TRUE and leave the set as it was.
    QelP_GRID_COLOR_DATA untouched;
    EXPECT_TRUE(pLook->GetGridColorTheme(NULL, untouched));
    EXPECT_EQ(QelNoColor, untouched.m_EvenColors.m_clrBackground);
    EXPECT_EQ(QelNoColor, untouched.m_SelColors.m_clrBackground);
}

// Smart-docking marker styles: VS2008 2 on Vista with layered windows and
// flat colours, else 1; VS2010 3 with layered windows and flat colours, else
// the VS2008 answer; VS2012 4 (3 in the blue style) with layered windows and
// flat colours, else the VS2008 answer (at 8 bits too).
TEST_F(FlatLookOwnSlots, SmartDockingStyles) {
    const BOOL bVista = g_QelGlobalData.bIsVistaPlus;
    const auto pfnLayered = g_QelGlobalData.pfnSetLayeredWindowAttributes;
    const auto pfnAnyLayered = pfnLayered != NULL ? pfnLayered : &::SetLayeredWindowAttributes;
    CQelPVisualManagerVS2008 vs2008;
    CQelPVisualManagerVS2010 vs2010;
    CQelPVisualManagerVS2012 vs2012;
    struct Case {
        BOOL bVista, bLayered;
        int nBits;
        int nVS2008, nVS2010, nVS2012, nVS2012Blue;
    };
    const Case cases[] = {
        {TRUE, TRUE, 32, 2, 3, 4, 3},   {FALSE, TRUE, 32, 1, 3, 4, 3}, {TRUE, FALSE, 32, 1, 1, 1, 1},
        {FALSE, FALSE, 32, 1, 1, 1, 1}, {TRUE, TRUE, 8, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        ScopedDisplay display(c.nBits, FALSE);
        g_QelGlobalData.bIsVistaPlus = c.bVista;
        g_QelGlobalData.pfnSetLayeredWindowAttributes = c.bLayered ? pfnAnyLayered : NULL;
        EXPECT_EQ(c.nVS2008, vs2008.GetSmartDockingStyle()) << c.bVista << c.bLayered << c.nBits;
        EXPECT_EQ(c.nVS2010, vs2010.GetSmartDockingStyle()) << c.bVista << c.bLayered << c.nBits;
        CQelPVisualManagerVS2012::m_Style = QelVS2012Light;
        EXPECT_EQ(c.nVS2012, vs2012.GetSmartDockingStyle()) << c.bVista << c.bLayered << c.nBits;
        CQelPVisualManagerVS2012::m_Style = QelVS2012Blue;
        EXPECT_EQ(c.nVS2012Blue, vs2012.GetSmartDockingStyle()) << c.bVista << c.bLayered << c.nBits;
        CQelPVisualManagerVS2012::m_Style = QelVS2012Light;
    }
    g_QelGlobalData.bIsVistaPlus = bVista;
    g_QelGlobalData.pfnSetLayeredWindowAttributes = pfnLayered;
}
