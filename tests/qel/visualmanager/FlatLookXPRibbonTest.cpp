// The XP look's ribbon: buttons filled and framed by state in the highlight
// colours, ribbon edits on the menu colour, check colours, separators, the
// application menu's fill and colour boxes.
#include "CQelPDrawManager.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCheckBox.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPVisualManagerXP.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"

using namespace flatlook;

namespace {

const COLORREF kXPBack = RGB(1, 2, 3);

class XPRibbonButton : public CQelPRibbonButton {
public:
    XPRibbonButton() : CQelPRibbonButton(1, _T("")) {}
    using CQelPBaseRibbonElement::m_bIsChecked;
    using CQelPBaseRibbonElement::m_bIsHighlighted;
    using CQelPBaseRibbonElement::m_bIsPressed;
};

class XPRibbonLook : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        m_pLook = static_cast<CQelPVisualManagerXP*>(Install(RUNTIME_CLASS(CQelPVisualManagerXP)));
        ASSERT_TRUE(m_pLook != NULL);
    }
    CQelPVisualManagerXP* m_pLook = NULL;
};

}  // namespace

// Hot, pressed and checked buttons take the hot, pressed and checked fills
// and the highlight border; a button at rest is left as it is.
TEST_F(XPRibbonLook, ButtonsByState) {
    XPRibbonButton button;
    button.SetRect(CRect(0, 0, 12, 12));
    struct Case {
        BOOL bHighlighted, bPressed, bChecked;
        COLORREF clrFill;
        bool bFramed;
    } cases[] = {
        {FALSE, FALSE, FALSE, kXPBack, false},
        {TRUE, FALSE, FALSE, m_pLook->clrHighlight, true},
        {TRUE, TRUE, FALSE, m_pLook->clrHighlightPressed, true},
        {FALSE, FALSE, TRUE, m_pLook->clrHighlightChecked, true},
    };
    for (const Case& c : cases) {
        button.m_bIsHighlighted = c.bHighlighted;
        button.m_bIsPressed = c.bPressed;
        button.m_bIsChecked = c.bChecked;
        DibCanvas canvas(12, 12, kXPBack);
        EXPECT_RGB(QelNoColor, m_pLook->OnFillRibbonButton(&canvas.cdc(), &button));
        m_pLook->OnDrawRibbonButtonBorder(&canvas.cdc(), &button);
        EXPECT_RGB(c.clrFill, canvas.Pixel(6, 6)) << c.bHighlighted << c.bPressed << c.bChecked;
        const COLORREF clrBorder = c.bPressed && m_pLook->clrPressedButtonBorder != QelNoColor
                                       ? m_pLook->clrPressedButtonBorder
                                       : m_pLook->clrHighlightBorder;
        EXPECT_RGB(c.bFramed ? clrBorder : kXPBack, canvas.Pixel(0, 6)) << c.bHighlighted << c.bPressed << c.bChecked;
    }
}

TEST_F(XPRibbonLook, EditWindowBackgrounds) {
    EXPECT_RGB(g_QelGlobalData.clrThemeFace, m_pLook->GetRibbonButtonBackColor(NULL, TRUE, FALSE, TRUE));
    EXPECT_RGB(g_QelGlobalData.clrWindow, m_pLook->GetRibbonButtonBackColor(NULL, TRUE, FALSE, FALSE));
    EXPECT_RGB(m_pLook->clrMenuLight, m_pLook->GetRibbonButtonBackColor(NULL, FALSE, FALSE, FALSE));
}

// Zoom and slider colours: idle the dark shadow on the face, hot the
// highlight border darkened by 0.4 on the hot fill (pressed fill when both),
// disabled the shadow.
TEST_F(XPRibbonLook, CheckColoursByState) {
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF clrFrame = QelNoColor, clrFill = QelNoColor;
    m_pLook->GetRibbonCheckColors(NULL, FALSE, FALSE, FALSE, clrFrame, clrFill);
    EXPECT_RGB(gd.clrThemeDkShadow, clrFrame);
    EXPECT_RGB(gd.clrThemeFace, clrFill);
    m_pLook->GetRibbonCheckColors(NULL, TRUE, FALSE, FALSE, clrFrame, clrFill);
    EXPECT_RGB(CQelPDrawManager::DarkenColor(m_pLook->clrHighlightBorder, 0.4), clrFrame);
    EXPECT_RGB(m_pLook->clrHighlight, clrFill);
    m_pLook->GetRibbonCheckColors(NULL, TRUE, TRUE, FALSE, clrFrame, clrFill);
    EXPECT_RGB(m_pLook->clrHighlightPressed, clrFill);
    m_pLook->GetRibbonCheckColors(NULL, TRUE, TRUE, TRUE, clrFrame, clrFill);
    EXPECT_RGB(gd.clrThemeShadow, clrFrame);
}

// A separator: one line at the middle from the top to bottom - 1.
TEST_F(XPRibbonLook, SeparatorIsOneLine) {
    DibCanvas canvas(11, 10, kXPBack);
    m_pLook->OnDrawRibbonSeparator(&canvas.cdc(), NULL, CRect(0, 0, 11, 10), FALSE);
    EXPECT_RGB(m_pLook->clrSeparator, canvas.Pixel(5, 0));
    EXPECT_RGB(m_pLook->clrSeparator, canvas.Pixel(5, 8));
    EXPECT_RGB(kXPBack, canvas.Pixel(5, 9));
    EXPECT_RGB(kXPBack, canvas.Pixel(4, 5));
}

// The application menu on the menu colour; its separator column on the bar
// background with an edge 2 pixels in.
TEST_F(XPRibbonLook, ApplicationMenu) {
    DibCanvas canvas(20, 10, kXPBack);
    m_pLook->OnFillRibbonMainPanel(&canvas.cdc(), NULL, CRect(0, 0, 10, 10));
    EXPECT_RGB(m_pLook->clrMenuLight, canvas.Pixel(5, 5));
    m_pLook->OnDrawRibbonMainPanelSeparator(&canvas.cdc(), NULL, CRect(10, 0, 20, 10));
    EXPECT_RGB(m_pLook->clrBarBackground, canvas.Pixel(11, 5));
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, canvas.Pixel(12, 5));
    EXPECT_RGB(g_QelGlobalData.clrThemeHilite, canvas.Pixel(13, 5));
}

// Colour boxes framed in (197,197,197); a hot one on the hot fill, its
// colour 1 pixel in across and 2 down, framed in the highlight border.
TEST_F(XPRibbonLook, ColourBoxes) {
    const COLORREF clrRed = RGB(200, 0, 0);
    DibCanvas plain(20, 20, kXPBack);
    m_pLook->OnDrawRibbonColorPaletteBox(&plain.cdc(), NULL, NULL, clrRed, CRect(0, 0, 20, 20), TRUE, TRUE, FALSE,
                                         FALSE, FALSE);
    EXPECT_RGB(RGB(197, 197, 197), plain.Pixel(0, 10));
    EXPECT_RGB(clrRed, plain.Pixel(10, 10));
    DibCanvas hot(20, 20, kXPBack);
    m_pLook->OnDrawRibbonColorPaletteBox(&hot.cdc(), NULL, NULL, clrRed, CRect(0, 0, 20, 20), TRUE, TRUE, TRUE, FALSE,
                                         FALSE);
    EXPECT_RGB(m_pLook->clrHighlightBorder, hot.Pixel(0, 10));
    EXPECT_RGB(RGB(197, 197, 197), hot.Pixel(1, 10));
    EXPECT_RGB(RGB(197, 197, 197), hot.Pixel(10, 2));
    EXPECT_RGB(m_pLook->clrHighlight, hot.Pixel(10, 1));
}

// A box inside a joined range of a palette keeps its sides but draws only
// the top and bottom lines it is given, so the boxes of a shade column run
// into each other; a box without a palette item is framed all round.
TEST_F(XPRibbonLook, JoinedPaletteBoxesLeaveOutTheirInnerEdges) {
    const COLORREF clrRed = RGB(200, 0, 0);
    CQelPRibbonPaletteIcon icon;
    DibCanvas inner(20, 20, kXPBack);
    m_pLook->OnDrawRibbonColorPaletteBox(&inner.cdc(), NULL, &icon, clrRed, CRect(0, 0, 20, 20), FALSE, FALSE, FALSE,
                                         FALSE, FALSE);
    EXPECT_RGB(RGB(197, 197, 197), inner.Pixel(0, 10));
    EXPECT_RGB(RGB(197, 197, 197), inner.Pixel(19, 10));
    EXPECT_RGB(clrRed, inner.Pixel(10, 0)) << "no top line";
    EXPECT_RGB(clrRed, inner.Pixel(10, 19)) << "no bottom line";
    DibCanvas first(20, 20, kXPBack);
    m_pLook->OnDrawRibbonColorPaletteBox(&first.cdc(), NULL, &icon, clrRed, CRect(0, 0, 20, 20), TRUE, FALSE, FALSE,
                                         FALSE, FALSE);
    EXPECT_RGB(RGB(197, 197, 197), first.Pixel(10, 0));
    EXPECT_RGB(clrRed, first.Pixel(10, 19));
    DibCanvas single(20, 20, kXPBack);
    m_pLook->OnDrawRibbonColorPaletteBox(&single.cdc(), NULL, NULL, clrRed, CRect(0, 0, 20, 20), FALSE, FALSE, FALSE,
                                         FALSE, FALSE);
    EXPECT_RGB(RGB(197, 197, 197), single.Pixel(10, 0));
    EXPECT_RGB(RGB(197, 197, 197), single.Pixel(10, 19));
}

// A highlighted check box: one pixel in, the hot fill and the frame; the
// answer -1 (the window text in high contrast).
TEST_F(XPRibbonLook, CheckBoxFrame) {
    CQelPRibbonCheckBox box(5, _T("Box"));
    box.SetHighlighted(TRUE);
    DibCanvas canvas(12, 12, kXPBack);
    EXPECT_RGB(QelNoColor, m_pLook->OnDrawRibbonCheckBoxFrame(&canvas.cdc(), &box, CRect(0, 0, 12, 12), FALSE));
    EXPECT_RGB(kXPBack, canvas.Pixel(0, 6));
    EXPECT_RGB(m_pLook->clrHighlightBorder, canvas.Pixel(1, 6));
    EXPECT_RGB(m_pLook->clrHighlight, canvas.Pixel(6, 6));
}
