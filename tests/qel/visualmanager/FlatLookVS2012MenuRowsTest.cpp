// The VS2012 look's rows of menus, caption bars, the command list and toolbar
// button text, drawn by the VS2012 class itself in its light and dark styles:
// caption-bar buttons and their borders, the command list's items, menu item
// highlights, the tear-off caption, the resize bar, menu scroll buttons, the
// rarely-used column, the text colours of toolbar buttons and the docking
// caption's title with its gripper dots, its caption buttons and mini frame
// captions.
#include <algorithm>
#include <string>

#include "CQelPCaptionButton.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

class FlatLookVS2012MenuRows : public FlatLookTest {
protected:
    static CQelPVisualManagerVS2012* InstallVS2012(int nStyle) {
        CQelPVisualManagerVS2012::m_Style = nStyle;
        return static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    }
};

// A toolbar button that draws itself in the look's text colours.
class SelfDrawnButton : public CQelPToolbarButton {
public:
    SelfDrawnButton() : CQelPToolbarButton(100, -1, _T("Own")) {}
    BOOL UsesThemedTextColor() const override { return TRUE; }
};

// Counts the pixels of the one-pixel frame of rect drawn in clr.
int FrameCount(const DibCanvas& canvas, const CRect& rect, COLORREF clr) {
    int n = 0;
    for (int x = rect.left; x < rect.right; x++) {
        n += canvas.Pixel(x, rect.top) == clr;
        n += canvas.Pixel(x, rect.bottom - 1) == clr;
    }
    for (int y = rect.top + 1; y < rect.bottom - 1; y++) {
        n += canvas.Pixel(rect.left, y) == clr;
        n += canvas.Pixel(rect.right - 1, y) == clr;
    }
    return n;
}

int FramePixels(const CRect& rect) { return 2 * rect.Width() + 2 * (rect.Height() - 2); }

}  // namespace

// Caption-bar buttons: a disabled button draws nothing and gives no text
// colour; a pressed or hot button is the highlighted area (slot 490, no
// button) of its brush with black text when all three channels of its colour
// exceed 100, else white; a
// button at rest is filled with the menu-light brush unless it is the last
// (system) button, and takes the theme text.
TEST_F(FlatLookVS2012MenuRows, CaptionBarButtons) {
    for (int nStyle : {0, 1}) {
        Reset();
        CQelPVisualManagerVS2012* pLook = InstallVS2012(nStyle);
        ASSERT_TRUE(pLook != NULL);
        CQelPVisualManagerVS2012& v = *pLook;
        const COLORREF clrText = g_QelGlobalData.clrThemeText;
        const CRect rect(0, 0, 16, 12);
        // Light: the hot colour RGB(254,254,254) takes black, the accent white;
        // dark: the hot colour RGB(81,81,81) and the accent take white.
        const COLORREF clrOnHot = nStyle == 0 ? RGB(0, 0, 0) : RGB(255, 255, 255);
        const COLORREF clrOnPressed = RGB(255, 255, 255);
        const struct {
            const char* name;
            BOOL bPressed, bHighlighted, bDisabled, bLast;
            CBrush* pArea;     // the highlighted area drawn, or NULL
            COLORREF clrFill;  // without an area: kUntouched for nothing drawn
            COLORREF clrReturned;
        } cases[] = {
            {"disabled", TRUE, TRUE, TRUE, FALSE, NULL, kUntouched, QelNoColor},
            {"pressed", TRUE, FALSE, FALSE, FALSE, &v.brHighlightPressed, kUntouched, clrOnPressed},
            {"hot", FALSE, TRUE, FALSE, FALSE, &v.brHighlight, kUntouched, clrOnHot},
            {"at rest", FALSE, FALSE, FALSE, FALSE, NULL, v.clrMenuLight, clrText},
            {"last at rest", FALSE, FALSE, FALSE, TRUE, NULL, kUntouched, clrText},
        };
        for (const auto& c : cases) {
            DibCanvas canvas(16, 12, kUntouched);
            const COLORREF clr = v.OnFillCaptionBarButton(&canvas.cdc(), NULL, rect, c.bPressed, c.bHighlighted,
                                                          c.bDisabled, FALSE, c.bLast);
            EXPECT_RGB(c.clrReturned, clr) << c.name << ", style " << nStyle;
            if (c.clrReturned == QelNoColor) EXPECT_EQ(QelNoColor, clr) << c.name;
            if (c.pArea != NULL) {
                DibCanvas area(16, 12, kUntouched);
                v.OnFillHighlightedArea(&area.cdc(), rect, c.pArea, NULL);
                EXPECT_EQ(0, area.Count(kUntouched)) << c.name;
                EXPECT_TRUE(canvas.SameColors(area)) << c.name << ", style " << nStyle;
            } else {
                EXPECT_EQ(16 * 12, canvas.Count(c.clrFill)) << c.name << ", style " << nStyle;
            }
        }
    }
}

// Caption-bar button borders: a hot, pressed last button is framed in the
// pressed-button border colour; a last button that is not hot has none; every
// other button is framed in the theme's dark shadow.
TEST_F(FlatLookVS2012MenuRows, CaptionBarButtonBorders) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    CQelPVisualManagerVS2012& v = *pLook;
    const COLORREF clrDk = g_QelGlobalData.clrThemeDkShadow;
    ASSERT_NE(clrDk, v.clrPressedButtonBorder);
    const CRect rect(2, 2, 18, 14);
    const struct {
        const char* name;
        BOOL bPressed, bHighlighted, bLast;
        COLORREF clrFrame;  // kUntouched: no frame
    } cases[] = {
        {"hot pressed last", TRUE, TRUE, TRUE, v.clrPressedButtonBorder},
        {"hot last", FALSE, TRUE, TRUE, clrDk},
        {"last at rest", FALSE, FALSE, TRUE, kUntouched},
        {"pressed last, not hot", TRUE, FALSE, TRUE, kUntouched},
        {"hot pressed", TRUE, TRUE, FALSE, clrDk},
        {"at rest", FALSE, FALSE, FALSE, clrDk},
    };
    for (const auto& c : cases) {
        DibCanvas canvas(20, 16, kUntouched);
        v.OnDrawCaptionBarButtonBorder(&canvas.cdc(), NULL, rect, c.bPressed, c.bHighlighted, FALSE, FALSE, c.bLast);
        if (c.clrFrame == kUntouched) {
            EXPECT_EQ(20 * 16, canvas.Count(kUntouched)) << c.name;
        } else {
            EXPECT_EQ(FramePixels(rect), FrameCount(canvas, rect, c.clrFrame)) << c.name;
            EXPECT_EQ(20 * 16 - FramePixels(rect), canvas.Count(kUntouched)) << c.name;
        }
    }
}

// The caption bar's own background: the menu-light brush framed in the menu
// border; a bar border (no bar of its own colour) in the theme face.
TEST_F(FlatLookVS2012MenuRows, CaptionBarBackground) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    CQelPVisualManagerVS2012& v = *pLook;
    ASSERT_NE(v.clrMenuLight, v.clrMenuBorder);
    DibCanvas canvas(20, 10, kUntouched);
    v.OnDrawCaptionBarBackground(&canvas.cdc(), NULL, CRect(0, 0, 20, 10));
    EXPECT_EQ(FramePixels(CRect(0, 0, 20, 10)), canvas.Count(v.clrMenuBorder));
    EXPECT_EQ(18 * 8, canvas.Count(v.clrMenuLight));
}

// The command list's items: the rectangle starts at the left edge; a
// selected item is the accent framed in white with white text (in the blue
// style the highlight framed in its border, theme text); other items take the
// control background and the theme text.
TEST_F(FlatLookVS2012MenuRows, CommandListItems) {
    for (int nStyle : {0, 1, 2}) {
        Reset();
        CQelPVisualManagerVS2012* pLook = InstallVS2012(nStyle);
        ASSERT_TRUE(pLook != NULL);
        CQelPVisualManagerVS2012& v = *pLook;
        const COLORREF clrText = g_QelGlobalData.clrThemeText;
        const CRect rect(5, 0, 20, 10), rectDrawn(0, 0, 20, 10);
        {
            DibCanvas canvas(20, 10, kUntouched);
            EXPECT_RGB(clrText, v.OnDrawButtonsListItem(&canvas.cdc(), rect, FALSE)) << "style " << nStyle;
            EXPECT_EQ(200, canvas.Count(v.m_clrControlBack)) << "style " << nStyle;
        }
        DibCanvas canvas(20, 10, kUntouched);
        const COLORREF clr = v.OnDrawButtonsListItem(&canvas.cdc(), rect, TRUE);
        const COLORREF clrFill = nStyle == 2 ? v.clrHighlight : CQelPVisualManagerVS2012::m_clrAccent;
        const COLORREF clrFrame = nStyle == 2 ? v.clrHighlightBorder : RGB(255, 255, 255);
        EXPECT_RGB(nStyle == 2 ? clrText : RGB(255, 255, 255), clr) << "style " << nStyle;
        EXPECT_EQ(FramePixels(rectDrawn), FrameCount(canvas, rectDrawn, clrFrame)) << "style " << nStyle;
        EXPECT_EQ(18 * 8, canvas.Count(clrFill)) << "style " << nStyle;
    }
}

// Menu item highlight: a disabled item is only framed in the separator
// colour, one pixel in from the left and right; another item is filled with
// the menu-item hot colour two pixels in. The text takes the highlighted
// menu text colour.
TEST_F(FlatLookVS2012MenuRows, MenuItemHighlight) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    CQelPVisualManagerVS2012& v = *pLook;
    CQelPToolbarMenuButton item(200, NULL, -1, _T("Open"));
    const CRect rect(0, 0, 30, 12);
    {
        DibCanvas canvas(30, 12, kUntouched);
        COLORREF clrText = QelNoColor;
        v.OnHighlightMenuItem(&canvas.cdc(), &item, rect, clrText);
        EXPECT_EQ(26 * 12, canvas.Count(v.clrHighlight));
        EXPECT_RGB(kUntouched, canvas.Pixel(1, 5));
        EXPECT_RGB(v.clrHighlight, canvas.Pixel(2, 5));
        EXPECT_RGB(kUntouched, canvas.Pixel(28, 5));
        EXPECT_RGB(v.GetHighlightedMenuItemTextColor(&item), clrText);
    }
    item.m_nStyle |= TBBS_DISABLED;
    DibCanvas canvas(30, 12, kUntouched);
    COLORREF clrText = QelNoColor;
    v.OnHighlightMenuItem(&canvas.cdc(), &item, rect, clrText);
    const CRect rectFrame(1, 0, 29, 12);
    EXPECT_EQ(FramePixels(rectFrame), FrameCount(canvas, rectFrame, v.clrSeparatorOverride));
    EXPECT_EQ(30 * 12 - FramePixels(rectFrame), canvas.Count(kUntouched));
}

// The tear-off caption: the bar face, then seven dots in cells as wide as the
// height less 2, the first three cells left of the centre; in the accent when
// active, else in the theme text.
TEST_F(FlatLookVS2012MenuRows, TearOffCaptionDots) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    CQelPVisualManagerVS2012& v = *pLook;
    const int nCell = 12 - g_QelGlobalUtils.ScaleByDPI(2);
    for (BOOL bActive : {TRUE, FALSE}) {
        DibCanvas canvas(100, 12, kUntouched);
        v.OnDrawTearOffCaption(&canvas.cdc(), CRect(0, 0, 100, 12), bActive);
        const COLORREF clrDot = bActive ? CQelPVisualManagerVS2012::m_clrAccent : g_QelGlobalData.clrThemeText;
        EXPECT_EQ(0, canvas.Count(kUntouched));
        // The centre of each cell carries a dot; between two cells the face shows.
        const int xFirst = 50 - 3 * nCell;
        for (int i = 0; i < 7; i++) {
            EXPECT_RGB(clrDot, canvas.Pixel(xFirst + i * nCell + nCell / 2, 6)) << "dot " << i << " active " << bActive;
        }
        EXPECT_NE(clrDot, canvas.Pixel(xFirst - 2, 6));
        EXPECT_NE(clrDot, canvas.Pixel(xFirst + 7 * nCell + 1, 6));
        EXPECT_NE(clrDot, canvas.Pixel(xFirst + nCell / 2, 1)) << "dots are inset from the top";
    }
}

// The resize bar of a resizable menu is the theme face; menu scroll buttons
// reach one pixel above their rectangle and are the hot colour when hot,
// else the theme face.
TEST_F(FlatLookVS2012MenuRows, ResizeBarAndScrollButtons) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    CQelPVisualManagerVS2012& v = *pLook;
    const COLORREF clrFace = g_QelGlobalData.clrThemeFace;
    {
        DibCanvas canvas(40, 10, kUntouched);
        v.OnDrawMenuResizeBar(&canvas.cdc(), CRect(0, 0, 40, 10), 0);
        EXPECT_EQ(0, canvas.Count(kUntouched));
        EXPECT_GT(canvas.Count(clrFace), 40 * 10 / 2);
    }
    for (BOOL bHot : {FALSE, TRUE}) {
        DibCanvas canvas(40, 14, kUntouched);
        v.OnDrawMenuScrollButton(&canvas.cdc(), CRect(0, 2, 40, 14), TRUE, bHot, FALSE, FALSE);
        const COLORREF clrBack = bHot ? v.clrHighlight : clrFace;
        EXPECT_RGB(kUntouched, canvas.Pixel(0, 0));
        EXPECT_RGB(clrBack, canvas.Pixel(0, 1)) << "one pixel above";
        EXPECT_RGB(clrBack, canvas.Pixel(39, 13));
        EXPECT_EQ(40, canvas.Count(kUntouched));
    }
}

// The rarely-used items' column starts one pixel left of the rectangle and is
// as wide as the image column (image width, two image margins and 2).
TEST_F(FlatLookVS2012MenuRows, RarelyUsedColumn) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    CQelPVisualManagerVS2012& v = *pLook;
    CSize sizeImage(0, 0);
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int nWidth = sizeImage.cx + 2 * v.GetMenuImageMargin() + 2;
    DibCanvas canvas(80, 10, kUntouched);
    v.OnHighlightRarelyUsedMenuItems(&canvas.cdc(), CRect(5, 0, 60, 10));
    EXPECT_EQ(nWidth * 10, canvas.Count(v.clrHighlight));
    EXPECT_RGB(v.clrHighlight, canvas.Pixel(4, 5));
    EXPECT_RGB(kUntouched, canvas.Pixel(3, 5));
    EXPECT_RGB(v.clrHighlight, canvas.Pixel(4 + nWidth - 1, 5));
    EXPECT_RGB(kUntouched, canvas.Pixel(4 + nWidth, 5));
}

// Toolbar button text: disabled in the disabled text; a pressed or checked
// button in the theme hilite (dark: the theme text); an indeterminate button
// in the accent text; a button that draws itself in the accent text when
// pressed (state 1) and the accent hilite when hot (state 2), the dark style
// one step lighter.
TEST_F(FlatLookVS2012MenuRows, ToolbarButtonText) {
    for (int nStyle : {0, 1}) {
        Reset();
        CQelPVisualManagerVS2012* pLook = InstallVS2012(nStyle);
        ASSERT_TRUE(pLook != NULL);
        CQelPVisualManagerVS2012& v = *pLook;
        const QelGlobalData& gd = g_QelGlobalData;
        const BOOL bDark = nStyle == 1;
        CQelPToolbarButton plain(100, -1, _T("Plain")), disabled(101, -1, _T("Off")), checked(102, -1, _T("On"));
        CQelPToolbarButton pressed(103, -1, _T("Down")), indeterminate(104, -1, _T("Mixed"));
        disabled.m_nStyle |= TBBS_DISABLED;
        checked.m_nStyle |= TBBS_CHECKED;
        pressed.m_nStyle |= TBBS_PRESSED;
        indeterminate.m_nStyle |= TBBS_INDETERMINATE;
        SelfDrawnButton own, ownDisabled;
        ownDisabled.m_nStyle |= TBBS_DISABLED;
        const struct {
            const char* name;
            CQelPToolbarButton* pButton;
            CQelPVisualManager::QelButtonState state;
            COLORREF expected;
        } cases[] = {
            {"plain", &plain, CQelPVisualManager::ButtonsIsRegular, gd.clrThemeText},
            {"plain hot", &plain, CQelPVisualManager::ButtonsIsHighlighted, gd.clrThemeText},
            {"disabled", &disabled, CQelPVisualManager::ButtonsIsHighlighted, v.m_clrTextDisabled},
            {"checked", &checked, CQelPVisualManager::ButtonsIsRegular, bDark ? gd.clrThemeText : gd.clrThemeHilite},
            {"pressed", &pressed, CQelPVisualManager::ButtonsIsPressed, bDark ? gd.clrThemeText : gd.clrThemeHilite},
            {"indeterminate", &indeterminate, CQelPVisualManager::ButtonsIsRegular, v.m_clrAccentText},
            {"own at rest", &own, CQelPVisualManager::ButtonsIsRegular, gd.clrThemeText},
            {"own state 1", &own, CQelPVisualManager::ButtonsIsPressed, bDark ? v.m_clrAccentLight : v.m_clrAccentText},
            {"own state 2", &own, CQelPVisualManager::ButtonsIsHighlighted,
             bDark ? v.m_clrAccentText : v.m_clrAccentHilite},
            {"own disabled", &ownDisabled, CQelPVisualManager::ButtonsIsHighlighted, v.m_clrTextDisabled},
        };
        for (const auto& c : cases)
            EXPECT_RGB(c.expected, v.GetToolbarButtonTextColor(c.pButton, c.state)) << c.name << ", style " << nStyle;
    }
}

// The docking caption's title: the text, then, unless in the blue style or
// with less than 11 pixels to spare, the dotted gripper in the space right of
// it (half a text height away): dark dots on the face for an inactive
// caption, the light accent on the accent for an active one; the look's
// gripper colours are put back afterwards.
TEST_F(FlatLookVS2012MenuRows, DockingCaptionTitleWithGripperDots) {
    for (int nStyle : {0, 1, 2}) {
        Reset();
        CQelPVisualManagerVS2012* pLook = InstallVS2012(nStyle);
        ASSERT_TRUE(pLook != NULL);
        CQelPVisualManagerVS2012& v = *pLook;
        const COLORREF clrDots = v.m_clrGripperDots, clrBack = v.m_clrGripperBack;
        for (BOOL bActive : {FALSE, TRUE}) {
            SCOPED_TRACE("style " + std::to_string(nStyle) + (bActive ? " active" : " inactive"));
            const COLORREF clrDot =
                bActive ? (nStyle == 1 ? v.m_clrAccentText : v.m_clrAccentLight) : v.m_clrGripperDots;
            const COLORREF clrOn = bActive ? CQelPVisualManagerVS2012::m_clrAccent : v.m_clrGripperBack;
            DibCanvas canvas(200, 20, kUntouched);
            canvas.cdc().SetBkMode(TRANSPARENT);
            canvas.cdc().SetTextColor(RGB(5, 5, 5));
            v.OnDrawCaptionText(&canvas.cdc(), NULL, bActive, _T("Ab"), CRect(0, 0, 200, 20));
            EXPECT_GT(canvas.Count(RGB(5, 5, 5)), 0) << "the title";
            const CRect rectRight(60, 0, 200, 20);
            if (nStyle == 2) {
                EXPECT_EQ(140 * 20, canvas.Count(kUntouched, rectRight)) << "no gripper in the blue style";
            } else {
                EXPECT_GT(canvas.Count(clrDot, rectRight), 0);
                EXPECT_GT(canvas.Count(clrOn, rectRight), canvas.Count(clrDot, rectRight));
            }
            EXPECT_RGB(clrDots, v.m_clrGripperDots);
            EXPECT_RGB(clrBack, v.m_clrGripperBack);

            // Too little room right of the text: the title only.
            DibCanvas narrow(40, 20, kUntouched);
            narrow.cdc().SetBkMode(TRANSPARENT);
            narrow.cdc().SetTextColor(RGB(5, 5, 5));
            const CString strTitle = _T("Abcdef");
            const CSize sizeText = narrow.cdc().GetTextExtent(strTitle);
            const int cxRoom = 10 + sizeText.cx + sizeText.cy / 2;
            v.OnDrawCaptionText(&narrow.cdc(), NULL, bActive, strTitle, CRect(0, 0, std::min(cxRoom, 40), 20));
            EXPECT_EQ(0, narrow.Count(clrDot));
        }
    }
}

// Docking caption buttons: a focused button that is lit is the accent text
// (the light accent in the dark style) on an active caption and the accent on
// an inactive one; a button that is lit but not focused, or focused but
// disabled, the light accent (the accent text in the dark style) on an active
// caption and the hot colour on an inactive one; a button at rest is not
// filled, nor is one whose menu is open while the mouse is elsewhere (lit
// means pushed or under the mouse).
TEST_F(FlatLookVS2012MenuRows, DockingCaptionButtonFills) {
    for (int nStyle : {0, 1}) {
        Reset();
        CQelPVisualManagerVS2012* pLook = InstallVS2012(nStyle);
        ASSERT_TRUE(pLook != NULL);
        CQelPVisualManagerVS2012& v = *pLook;
        const BOOL bDark = nStyle == 1;
        const COLORREF clrLitActive = bDark ? v.m_clrAccentLight : v.m_clrAccentText;
        const COLORREF clrOtherActive = bDark ? v.m_clrAccentText : v.m_clrAccentLight;
        const struct {
            const char* name;
            BOOL bPushed, bFocused, bDropped, bDisabled, bActive;
            COLORREF clrFill;
        } cases[] = {
            {"focused, lit, active", FALSE, TRUE, FALSE, FALSE, TRUE, clrLitActive},
            {"focused, lit, inactive", FALSE, TRUE, FALSE, FALSE, FALSE, CQelPVisualManagerVS2012::m_clrAccent},
            {"pushed, active", TRUE, FALSE, FALSE, FALSE, TRUE, clrOtherActive},
            {"pushed, inactive", TRUE, FALSE, FALSE, FALSE, FALSE, v.clrHighlight},
            {"focused, disabled, active", FALSE, TRUE, FALSE, TRUE, TRUE, clrOtherActive},
            {"at rest", FALSE, FALSE, FALSE, FALSE, TRUE, kUntouched},
            {"menu open, mouse elsewhere", FALSE, FALSE, TRUE, FALSE, TRUE, kUntouched},
        };
        for (const auto& c : cases) {
            CQelPCaptionButton button(HTMAXBUTTON);
            button.m_bPushed = c.bPushed;
            button.m_bFocused = c.bFocused;
            button.m_bDroppedDown = c.bDropped;
            const CRect rect = button.GetRect();
            ASSERT_FALSE(rect.IsRectEmpty());
            DibCanvas canvas(rect.right + 2, rect.bottom + 2, kUntouched);
            v.OnDrawCaptionButton(&canvas.cdc(), &button, c.bActive, TRUE, FALSE, c.bDisabled, -1);
            EXPECT_RGB(c.clrFill, canvas.Pixel(rect.left, rect.top)) << c.name << ", style " << nStyle;
            EXPECT_RGB(c.clrFill, canvas.Pixel(rect.right - 1, rect.bottom - 1)) << c.name << ", style " << nStyle;
            EXPECT_RGB(kUntouched, canvas.Pixel(rect.right, rect.bottom)) << c.name;
        }
    }
}

// Mini frame captions: an active frame (not holding a toolbar) is the accent
// with white text; an inactive one the theme face with the theme text.
TEST_F(FlatLookVS2012MenuRows, MiniFrameCaption) {
    for (int nStyle : {0, 1}) {
        Reset();
        CQelPVisualManagerVS2012* pLook = InstallVS2012(nStyle);
        ASSERT_TRUE(pLook != NULL);
        CQelPVisualManagerVS2012& v = *pLook;
        DibCanvas active(30, 12, kUntouched), inactive(30, 12, kUntouched);
        EXPECT_RGB(RGB(255, 255, 255), v.OnFillMiniFrameCaption(&active.cdc(), CRect(0, 0, 30, 12), NULL, TRUE));
        EXPECT_EQ(30 * 12, active.Count(CQelPVisualManagerVS2012::m_clrAccent)) << "style " << nStyle;
        EXPECT_RGB(g_QelGlobalData.clrThemeText,
                   v.OnFillMiniFrameCaption(&inactive.cdc(), CRect(0, 0, 30, 12), NULL, FALSE));
        EXPECT_EQ(30 * 12, inactive.Count(g_QelGlobalData.clrThemeFace)) << "style " << nStyle;
    }
}
