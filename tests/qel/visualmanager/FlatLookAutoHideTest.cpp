// Auto-hide buttons from the 2003 look to the console's theme 25: the strip
// of the VS2012 line, the VS2010 dark buttons, the VS2008 themed tab item, the
// VS2005 cut-corner outline and the 2003 gradient, each with its fallback,
// drawn for buttons on every frame edge; and the class-wide button options
// that the looks' constructors set.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CQelPAutoHideButton.h"
#include "CQelPDrawManager.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2005.h"
#include "CQelPVisualManagerVS2008.h"
#include "CQelPVisualManagerVS2010.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelLookStyles.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

// A button placed on a strip along one frame edge, idle or active.
class Button : public CQelPAutoHideButton {
public:
    Button(DWORD dwAlignment, BOOL bActive, CRect rect = CRect(0, 0, 0, 0)) {
        m_dwAlignment = dwAlignment;
        m_bActive = bActive;
        m_rect = rect;
        m_bVisible = TRUE;
    }
};

struct Edge {
    DWORD dwAlignment;
    const char* pszName;
};

const Edge kEdges[] = {
    {CBRS_ALIGN_LEFT, "left"}, {CBRS_ALIGN_TOP, "top"}, {CBRS_ALIGN_RIGHT, "right"}, {CBRS_ALIGN_BOTTOM, "bottom"}};

BOOL IsSideways(DWORD dwAlignment) { return dwAlignment == CBRS_ALIGN_LEFT || dwAlignment == CBRS_ALIGN_RIGHT; }

// A button's rectangle: long along its edge.
CRect ButtonRect(DWORD dwAlignment) { return IsSideways(dwAlignment) ? CRect(0, 0, 24, 60) : CRect(0, 0, 60, 24); }

// The strip of the VS2012 line inside a button rectangle: 6 pixels along the
// edge the button touches, 3 pixels shorter at each end.
CRect StripRect(DWORD dwAlignment, const CRect& rect) {
    switch (dwAlignment) {
    case CBRS_ALIGN_LEFT: return CRect(rect.left, rect.top + 3, rect.left + 6, rect.bottom - 3);
    case CBRS_ALIGN_TOP: return CRect(rect.left + 3, rect.top, rect.right - 3, rect.top + 6);
    case CBRS_ALIGN_RIGHT: return CRect(rect.right - 6, rect.top + 3, rect.right, rect.bottom - 3);
    default: return CRect(rect.left + 3, rect.bottom - 6, rect.right - 3, rect.bottom);
    }
}

// Two drawings of one button leave the same pixels.
template <class DrawA, class DrawB>
void ExpectSameDrawing(const CRect& rect, DrawA drawA, DrawB drawB, const char* pszCase) {
    DibCanvas a(rect.Width(), rect.Height(), kUntouched), b(rect.Width(), rect.Height(), kUntouched);
    drawA(&a.cdc());
    drawB(&b.cdc());
    EXPECT_TRUE(a.SameColors(b)) << pszCase;
    EXPECT_GT(a.CountOther(kUntouched), 0) << pszCase << ": something is drawn";
}

// The made-up TAB theme of SpyTabLook: the tab item painted red in its upper
// half and blue in its lower half (its foot), so that a test sees where the
// foot went; the states asked are recorded.
std::vector<int> g_tabStates;

HRESULT WINAPI PaintTabItem(HTHEME, HDC hdc, int nPart, int nState, const RECT* pRect, const RECT*) {
    g_tabStates.push_back(nPart * 10 + nState);
    CRect rect(pRect);
    CRect rectUpper(rect.left, rect.top, rect.right, rect.top + rect.Height() / 2);
    CRect rectLower(rect.left, rectUpper.bottom, rect.right, rect.bottom);
    HBRUSH hRed = ::CreateSolidBrush(RGB(255, 0, 0)), hBlue = ::CreateSolidBrush(RGB(0, 0, 255));
    ::FillRect(hdc, &rectUpper, hRed);
    ::FillRect(hdc, &rectLower, hBlue);
    ::DeleteObject(hRed);
    ::DeleteObject(hBlue);
    return S_OK;
}

class SpyTabLook : public CQelPVisualManagerVS2008 {
public:
    SpyTabLook() {
        CloseThemes();
        m_hThemeTab = (HTHEME)(UINT_PTR)0x7401;
        m_pfDrawThemeBackground = PaintTabItem;
        g_tabStates.clear();
    }
    ~SpyTabLook() override { m_hThemeTab = NULL; }
};

}  // namespace

class FlatLookAutoHide : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        m_bSavedRounded = CQelPVisualManagerVS2005::bRoundedAutoHideButtons;
    }
    void TearDown() override {
        CQelPVisualManagerVS2005::bRoundedAutoHideButtons = m_bSavedRounded;
        FlatLookTest::TearDown();
    }
    BOOL m_bSavedRounded = FALSE;
};

// ---------------------------------------------------------------------------
// The button and the class-wide options

TEST_F(FlatLookAutoHide, ANewButtonIsHiddenInactiveAndOnNoEdge) {
    CQelPAutoHideButton button;
    EXPECT_FALSE(button.IsActive());
    EXPECT_FALSE(button.IsButtonVisible());
    EXPECT_EQ(0u, button.GetAlignment());
    EXPECT_EQ(CRect(0, 0, 0, 0), button.GetRect());
    button.ShowButton(TRUE);
    EXPECT_TRUE(button.IsButtonVisible());
    EXPECT_EQ(1, CQelPAutoHideButton::m_nBorderSize);

    for (const Edge& e : kEdges) {
        Button placed(e.dwAlignment | CBRS_FLOATING, FALSE);
        EXPECT_EQ(e.dwAlignment, placed.GetAlignment()) << e.pszName;
        EXPECT_EQ(!IsSideways(e.dwAlignment), placed.IsHorizontal() != FALSE) << e.pszName;
    }
}

// Every look's constructor puts a group's buttons over one another; the VS2005
// line and the looks built on it (the console's theme 25 among them) place
// them side by side.
TEST_F(FlatLookAutoHide, TheLooksSetTheOverlappedButtonOption) {
    struct Case {
        CRuntimeClass* pClass;
        BOOL bOverlapped;
    };
    const Case cases[] = {
        {RUNTIME_CLASS(CQelPVisualManagerXP), TRUE},   {RUNTIME_CLASS(CQelPVisualManagerVS2005), FALSE},
        {RUNTIME_CLASS(CQelPVisualManager2003), TRUE}, {RUNTIME_CLASS(CQelPVisualManager2016), FALSE},
        {RUNTIME_CLASS(CQelPVisualManager), TRUE},     {RUNTIME_CLASS(CQelPVisualManagerVS2010), FALSE},
    };
    for (const Case& c : cases) {
        CQelPAutoHideButton::m_bOverlappedStyle = !c.bOverlapped;
        ASSERT_TRUE(Install(c.pClass) != NULL);
        EXPECT_EQ(c.bOverlapped, CQelPAutoHideButton::m_bOverlappedStyle) << c.pClass->m_lpszClassName;
        CQelPVisualManager::DestroyInstance();
    }
    SelectTheme2016(0);
    EXPECT_FALSE(CQelPAutoHideButton::m_bOverlappedStyle);
}

// ---------------------------------------------------------------------------
// Theme 25

TEST_F(FlatLookAutoHide, Theme25StripsLieAlongTheFrameEdge) {
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    ASSERT_TRUE(pLook != NULL);
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8);
    for (const Edge& e : kEdges) {
        for (BOOL bActive : {FALSE, TRUE}) {
            SCOPED_TRACE(std::string(e.pszName) + (bActive ? ", active" : ", idle"));
            const CRect rect = ButtonRect(e.dwAlignment);
            Button button(e.dwAlignment, bActive, rect);
            DibCanvas canvas(rect.Width(), rect.Height(), kUntouched);
            pLook->OnDrawAutoHideButtonBorder(&canvas.cdc(), rect, CRect(1, 1, 1, 0), &button);
            const CRect rectStrip = StripRect(e.dwAlignment, rect);
            const COLORREF clrStrip = bActive ? RGB(197, 197, 197) : RGB(213, 213, 213);
            EXPECT_EQ(rectStrip.Width() * rectStrip.Height(), canvas.Count(clrStrip, rectStrip));
            EXPECT_EQ(rect.Width() * rect.Height() - rectStrip.Width() * rectStrip.Height(), canvas.Count(kUntouched))
                << "nothing but the strip is drawn";

            EXPECT_RGB(bActive ? RGB(13, 100, 200) : RGB(70, 70, 70), pLook->GetAutoHideButtonTextColor(&button));
        }
    }
    EXPECT_FALSE(pLook->QueryAutoHideLook());
    EXPECT_EQ(8, pLook->GetAutoHideButtonMargin()) << "room for the strip";
}

// At 8 bits per pixel and under high contrast the strip gives way to the
// VS2010 and VS2008 drawing, which leave the VS2005 outline in the base
// look's border colour; the text takes the XP look's colour.
TEST_F(FlatLookAutoHide, Theme25FallsBackToTheOutlineAtLowColourAndHighContrast) {
    struct Display {
        int nBits;
        BOOL bHighContrast;
        const char* pszName;
    };
    for (const Display& d : {Display{8, FALSE, "8 bpp"}, Display{32, TRUE, "high contrast"}}) {
        ScopedDisplay display(d.nBits, d.bHighContrast);
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        ASSERT_TRUE(pLook != NULL);
        for (const Edge& e : kEdges) {
            const CRect rect = ButtonRect(e.dwAlignment);
            Button button(e.dwAlignment, TRUE, rect);
            const std::string strCase = std::string(d.pszName) + ", " + e.pszName;
            ExpectSameDrawing(
                rect, [&](CDC* pDC) { pLook->OnDrawAutoHideButtonBorder(pDC, rect, CRect(1, 1, 1, 0), &button); },
                [&](CDC* pDC) {
                    pLook->CQelPVisualManagerVS2005::OnDrawAutoHideButtonBorder(pDC, rect, CRect(1, 1, 1, 0), &button);
                },
                strCase.c_str());
            DibCanvas canvas(rect.Width(), rect.Height(), kUntouched);
            pLook->OnDrawAutoHideButtonBorder(&canvas.cdc(), rect, CRect(1, 1, 1, 0), &button);
            EXPECT_GT(canvas.Count(g_QelGlobalData.clrThemeShadow), 0) << strCase;
        }
        Button button(CBRS_ALIGN_LEFT, TRUE);
        EXPECT_RGB(pLook->CQelPVisualManagerXP::GetAutoHideButtonTextColor(&button),
                   pLook->GetAutoHideButtonTextColor(&button));
        EXPECT_RGB(g_QelGlobalData.clrThemeShadow, pLook->GetAutoHideButtonBorderColor(&button));
        CQelPVisualManager::DestroyInstance();
    }
}

// ---------------------------------------------------------------------------
// VS2012 and 2013

// The VS2012 strip is the workspace colour, the accent text colour's strip
// for an active button; the blue style draws the VS2010 buttons.
TEST_F(FlatLookAutoHide, VS2012StripsAndTheBlueStyle) {
    auto* pLook = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    for (BOOL bActive : {FALSE, TRUE}) {
        const CRect rect = ButtonRect(CBRS_ALIGN_RIGHT);
        Button button(CBRS_ALIGN_RIGHT, bActive, rect);
        DibCanvas canvas(rect.Width(), rect.Height(), kUntouched);
        pLook->OnDrawAutoHideButtonBorder(&canvas.cdc(), rect, CRect(1, 1, 0, 1), &button);
        const CRect rectStrip(18, 3, 24, 57);
        const COLORREF clr = bActive ? pLook->m_clrWorkspaceActive : pLook->m_clrWorkspace;
        EXPECT_EQ(6 * 54, canvas.Count(clr, rectStrip)) << "a right-docked button has its strip on its right side";
        EXPECT_RGB(kUntouched, canvas.Pixel(10, 30));
        EXPECT_RGB(bActive ? pLook->m_clrAccentText : g_QelGlobalData.clrThemeText,
                   pLook->GetAutoHideButtonTextColor(&button));
    }
    EXPECT_EQ(8, pLook->GetAutoHideButtonMargin());

    CQelPVisualManagerVS2012::SetStyle(QelVS2012Blue);
    for (const Edge& e : kEdges) {
        const CRect rect = ButtonRect(e.dwAlignment);
        Button button(e.dwAlignment, TRUE, rect);
        ExpectSameDrawing(
            rect, [&](CDC* pDC) { pLook->OnDrawAutoHideButtonBorder(pDC, rect, CRect(1, 1, 1, 1), &button); },
            [&](CDC* pDC) {
                pLook->CQelPVisualManagerVS2010::OnDrawAutoHideButtonBorder(pDC, rect, CRect(1, 1, 1, 1), &button);
            },
            e.pszName);
        EXPECT_RGB(RGB(255, 255, 255), pLook->GetAutoHideButtonTextColor(&button));
    }
}

namespace {

// The contrast ratio of two colours (relative luminance of sRGB, as the
// readability guidelines for text define it): 1 for equal colours, 21 for
// black on white.
double LabelContrastRatio(COLORREF a, COLORREF b) {
    auto luminance = [](COLORREF c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// An idle button of a dark look (theme 17, the VS2012 dark style, and theme
// 28, the 2016 black style) lies on the look's face, under its light label:
// the label reads at a contrast of at least 4.5:1. The light style keeps the
// older looks' gradient under its dark label.
TEST_F(FlatLookAutoHide, ADarkLookFillsItsButtonsWithTheFaceUnderALightLabel) {
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8);
    struct Case {
        const char* pszTheme;
        int nStyle2016;  // -1: the VS2012 look itself
        int nStyleVS2012;
        COLORREF clrFace;
        COLORREF clrText;
    } cases[] = {
        {"theme 17", -1, QelVS2012Dark, RGB(45, 45, 48), RGB(241, 241, 241)},
        {"theme 28", 3, 0, RGB(54, 54, 54), RGB(233, 233, 233)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTheme);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012* pLook = NULL;
        if (c.nStyle2016 < 0) {
            CQelPVisualManagerVS2012::m_Style = c.nStyleVS2012;
            pLook = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
        } else {
            pLook = SelectTheme2016(c.nStyle2016);
        }
        ASSERT_TRUE(pLook != NULL);
        const CRect rect = ButtonRect(CBRS_ALIGN_RIGHT);
        Button button(CBRS_ALIGN_RIGHT, FALSE, rect);
        DibCanvas canvas(rect.Width(), rect.Height(), kUntouched);
        pLook->OnFillAutoHideButton(&canvas.cdc(), rect, &button);
        pLook->OnDrawAutoHideButtonBorder(&canvas.cdc(), rect, CRect(1, 1, 0, 1), &button);
        EXPECT_RGB(c.clrFace, canvas.Pixel(8, 30)) << "under the label";
        const COLORREF clrText = pLook->GetAutoHideButtonTextColor(&button);
        EXPECT_RGB(c.clrText, clrText);
        EXPECT_GE(LabelContrastRatio(clrText, canvas.Pixel(8, 30)), 4.5);
    }

    CQelPVisualManager::DestroyInstance();
    CQelPVisualManagerVS2012::m_Style = QelVS2012Light;
    auto* pLight = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    const CRect rect = ButtonRect(CBRS_ALIGN_RIGHT);
    Button button(CBRS_ALIGN_RIGHT, FALSE, rect);
    ExpectSameDrawing(
        rect, [&](CDC* pDC) { pLight->OnFillAutoHideButton(pDC, rect, &button); },
        [&](CDC* pDC) { pLight->CQelPVisualManagerVS2010::OnFillAutoHideButton(pDC, rect, &button); }, "light style");
}

// The 2013 strip takes the pressed colour for an active button and the
// separator colour otherwise; the look's own workspace colours do not count.
TEST_F(FlatLookAutoHide, The2013StripInThePressedAndSeparatorColours) {
    auto* pLook = static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
    ASSERT_TRUE(pLook != NULL);
    for (BOOL bActive : {FALSE, TRUE}) {
        Button button(CBRS_ALIGN_BOTTOM, bActive);
        DibCanvas canvas(10, 10, kUntouched);
        pLook->OnFillAutoHideStrip(&canvas.cdc(), CRect(2, 2, 8, 8), &button);
        EXPECT_EQ(36, canvas.Count(bActive ? pLook->clrHighlightPressed : pLook->clrSeparator));
        EXPECT_EQ(64, canvas.Count(kUntouched));
    }
    DibCanvas canvas(10, 10, kUntouched);
    pLook->OnFillAutoHideStrip(&canvas.cdc(), CRect(0, 0, 10, 10), NULL);
    EXPECT_EQ(100, canvas.Count(pLook->clrSeparator)) << "no button counts as idle";
}

// With the VS2005 class-wide option the VS2012 line answers slot 206 TRUE and
// outlines its buttons with the cut corners of the VS2005 look.
TEST_F(FlatLookAutoHide, TheRoundedOptionGivesTheCutCornerOutline) {
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    ASSERT_TRUE(pLook != NULL);
    LPPOINT pPoints = NULL;
    EXPECT_EQ(4, pLook->GetAutoHideButtonOutline(CRect(0, 0, 60, 24), CBRS_ALIGN_TOP, pPoints));
    delete[] pPoints;

    CQelPVisualManagerVS2005::bRoundedAutoHideButtons = TRUE;
    EXPECT_TRUE(pLook->QueryAutoHideLook());
    pPoints = NULL;
    ASSERT_EQ(6, pLook->GetAutoHideButtonOutline(CRect(0, 0, 60, 24), CBRS_ALIGN_TOP, pPoints));
    LPPOINT pExpected = NULL;
    ASSERT_EQ(
        6, pLook->CQelPVisualManagerVS2005::GetAutoHideButtonOutline(CRect(0, 0, 60, 24), CBRS_ALIGN_TOP, pExpected));
    for (int i = 0; i < 6; i++) EXPECT_EQ(CPoint(pExpected[i]), CPoint(pPoints[i])) << i;
    delete[] pPoints;
    delete[] pExpected;
}

// ---------------------------------------------------------------------------
// VS2010

// An idle button is filled dark inside its outline; an active one runs the
// inactive-tab gradient, light first on the left and bottom edges, dark
// first on the others; the outline is light grey around an active button.
TEST_F(FlatLookAutoHide, VS2010ButtonsAndTheirGradientDirection) {
    ScopedDisplay display(32, FALSE);
    auto* pLook = static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    ASSERT_TRUE(pLook != NULL);
    for (const Edge& e : kEdges) {
        SCOPED_TRACE(e.pszName);
        const CRect rect = ButtonRect(e.dwAlignment);
        CRect rectDrawn = rect;
        if (IsSideways(e.dwAlignment))
            rectDrawn.bottom--;
        else
            rectDrawn.right--;

        Button idle(e.dwAlignment, FALSE, rect);
        DibCanvas canvasIdle(rect.Width(), rect.Height(), kUntouched);
        pLook->OnDrawAutoHideButtonBorder(&canvasIdle.cdc(), rect, CRect(1, 1, 1, 1), &idle);
        EXPECT_RGB(RGB(75, 94, 129), canvasIdle.Pixel(rect.Width() / 2, rect.Height() / 2));
        EXPECT_GT(canvasIdle.Count(RGB(54, 78, 111)), 0) << "the outline";
        EXPECT_EQ(0, canvasIdle.Count(RGB(209, 209, 209)));

        Button active(e.dwAlignment, TRUE, rect);
        DibCanvas canvasActive(rect.Width(), rect.Height(), kUntouched);
        pLook->OnDrawAutoHideButtonBorder(&canvasActive.cdc(), rect, CRect(1, 1, 1, 1), &active);
        EXPECT_GT(canvasActive.Count(RGB(209, 209, 209)), 0) << "the outline";
        const BOOL bLightFirst = e.dwAlignment == CBRS_ALIGN_LEFT || e.dwAlignment == CBRS_ALIGN_BOTTOM;
        DibCanvas gradient(rect.Width(), rect.Height(), kUntouched);
        CQelPDrawManager(gradient.cdc())
            .FillGradient(rectDrawn,
                          bLightFirst ? pLook->clrInactiveTabGradientLight : pLook->clrInactiveTabGradientDark,
                          bLightFirst ? pLook->clrInactiveTabGradientDark : pLook->clrInactiveTabGradientLight,
                          !IsSideways(e.dwAlignment));
        // Away from the outline the button shows the gradient.
        CRect rectInner = rectDrawn;
        rectInner.DeflateRect(3, 3);
        int nOther = 0;
        for (int y = rectInner.top; y < rectInner.bottom; y++)
            for (int x = rectInner.left; x < rectInner.right; x++)
                nOther += gradient.Pixel(x, y) != canvasActive.Pixel(x, y);
        EXPECT_EQ(0, nOther);
        EXPECT_RGB(RGB(255, 255, 255), pLook->GetAutoHideButtonTextColor(&active));
    }
}

// ---------------------------------------------------------------------------
// VS2008

// With the TAB visual style the tab item is drawn with its foot towards the
// frame edge (turned for the side edges, mirrored for the top), in state 2
// for an active button, and the outline follows.
TEST_F(FlatLookAutoHide, VS2008TurnsTheThemedTabItemTowardsTheFrameEdge) {
    ScopedDisplay display(32, FALSE);
    SpyTabLook look;
    struct Case {
        DWORD dwAlignment;
        CPoint ptFoot, ptTop;  // a pixel of the tab's foot and one of its top
    };
    const Case cases[] = {{CBRS_ALIGN_LEFT, CPoint(5, 30), CPoint(18, 30)},
                          {CBRS_ALIGN_RIGHT, CPoint(18, 30), CPoint(5, 30)},
                          {CBRS_ALIGN_TOP, CPoint(30, 5), CPoint(30, 18)},
                          {CBRS_ALIGN_BOTTOM, CPoint(30, 18), CPoint(30, 5)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dwAlignment);
        for (BOOL bActive : {FALSE, TRUE}) {
            g_tabStates.clear();
            const CRect rect = ButtonRect(c.dwAlignment);
            Button button(c.dwAlignment, bActive, rect);
            DibCanvas canvas(rect.Width(), rect.Height(), kUntouched);
            look.OnDrawAutoHideButtonBorder(&canvas.cdc(), rect, CRect(1, 1, 1, 1), &button);
            ASSERT_EQ(1u, g_tabStates.size());
            EXPECT_EQ(10 + (bActive ? 2 : 1), g_tabStates[0]) << "part 1, state by activity";
            EXPECT_RGB(RGB(0, 0, 255), canvas.Pixel(c.ptFoot.x, c.ptFoot.y));
            EXPECT_RGB(RGB(255, 0, 0), canvas.Pixel(c.ptTop.x, c.ptTop.y));
            EXPECT_GT(canvas.Count(look.GetAutoHideButtonBorderColor(&button)), 0) << "the outline";
        }
    }

    // At low colour only the outline is drawn.
    ScopedDisplay lowColour(8, FALSE);
    g_tabStates.clear();
    const CRect rect = ButtonRect(CBRS_ALIGN_LEFT);
    Button button(CBRS_ALIGN_LEFT, TRUE, rect);
    ExpectSameDrawing(
        rect, [&](CDC* pDC) { look.OnDrawAutoHideButtonBorder(pDC, rect, CRect(0, 1, 1, 1), &button); },
        [&](CDC* pDC) {
            look.CQelPVisualManagerVS2005::OnDrawAutoHideButtonBorder(pDC, rect, CRect(0, 1, 1, 1), &button);
        },
        "8 bpp");
    EXPECT_TRUE(g_tabStates.empty());
}

// ---------------------------------------------------------------------------
// VS2005 and 2003

// The VS2005 fill stays inside the cut-corner outline and gives the caller's
// clip region back; the border is that outline in the border colour.
TEST_F(FlatLookAutoHide, VS2005FillsInsideItsOutlineAndKeepsTheCallersClip) {
    auto* pLook = static_cast<CQelPVisualManagerVS2005*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2005)));
    ASSERT_TRUE(pLook != NULL);
    EXPECT_FALSE(pLook->QueryAutoHideLook());
    const CRect rect(0, 0, 60, 24);
    Button button(CBRS_ALIGN_TOP, FALSE, rect);

    DibCanvas canvas(60, 24, kUntouched);
    CDC& dc = canvas.cdc();
    dc.IntersectClipRect(CRect(0, 0, 50, 24));
    pLook->OnFillAutoHideButton(&dc, rect, &button);
    CRect rectClip;
    dc.GetClipBox(&rectClip);
    EXPECT_EQ(CRect(0, 0, 50, 24), rectClip) << "the caller's clip is back";
    dc.SelectClipRgn(NULL);
    // A top button has its cut corners on its top edge (mirrored outline):
    // the corner pixels stay; the middle is filled; nothing right of the clip.
    EXPECT_RGB(kUntouched, canvas.Pixel(0, 0));
    EXPECT_NE(Rgb(kUntouched), Rgb(canvas.Pixel(25, 12)));
    EXPECT_EQ(10 * 24, canvas.Count(kUntouched, CRect(50, 0, 60, 24)));

    DibCanvas border(60, 24, kUntouched);
    pLook->OnDrawAutoHideButtonBorder(&border.cdc(), rect, CRect(1, 0, 1, 1), &button);
    EXPECT_GT(border.Count(g_QelGlobalData.clrThemeShadow), 0);
    EXPECT_EQ(0, border.CountOther(kUntouched) - border.Count(g_QelGlobalData.clrThemeShadow));
}

// The 2003 button is a gradient across it, in the highlight colours when it
// is active; at low colour it is the base look's face fill. Its border is the
// base look's strips.
TEST_F(FlatLookAutoHide, The2003GradientAndItsFallback) {
    ScopedDisplay display(32, FALSE);
    auto* pLook = static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    for (const Edge& e : kEdges) {
        for (BOOL bActive : {FALSE, TRUE}) {
            const CRect rect = ButtonRect(e.dwAlignment);
            Button button(e.dwAlignment, bActive, rect);
            ExpectSameDrawing(
                rect, [&](CDC* pDC) { pLook->OnFillAutoHideButton(pDC, rect, &button); },
                [&](CDC* pDC) {
                    CQelPDrawManager(*pDC).FillGradient(
                        rect, bActive ? pLook->clrHighlightGradientLight : pLook->clrBarGradientLight,
                        bActive ? pLook->clrHighlightGradientDark : pLook->clrBarGradientDark,
                        !IsSideways(e.dwAlignment));
                },
                e.pszName);
            ExpectSameDrawing(
                rect, [&](CDC* pDC) { pLook->OnDrawAutoHideButtonBorder(pDC, rect, CRect(1, 0, 1, 1), &button); },
                [&](CDC* pDC) {
                    pLook->CQelPVisualManager::OnDrawAutoHideButtonBorder(pDC, rect, CRect(1, 0, 1, 1), &button);
                },
                e.pszName);
        }
    }
    CQelPVisualManager::DestroyInstance();

    ScopedDisplay lowColour(8, FALSE);
    pLook = static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    Button button(CBRS_ALIGN_LEFT, TRUE);
    DibCanvas canvas(10, 10, kUntouched);
    pLook->OnFillAutoHideButton(&canvas.cdc(), CRect(0, 0, 10, 10), &button);
    EXPECT_EQ(100, canvas.Count(BrushColor(g_QelGlobalData.brThemeFace)));
}
