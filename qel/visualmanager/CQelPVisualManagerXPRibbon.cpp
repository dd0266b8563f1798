// CQelPVisualManagerXP: the ribbon in the flat look: hot, pressed and
// checked elements take the highlight fills and the highlight border (the
// pressed border where the look sets one), ribbon edits sit on the menu
// colour, the application menu on the menu colour with a bar-coloured
// separator column, separators are single lines and colour boxes get grey
// borders. Every derived flat look inherits these rows unless it draws its
// own.
#include "CQelPBaseRibbonElement.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategoryScroll.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonLaunchButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPVisualManagerXP.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// White when the highlight is dark (a channel at most 100), else black.
COLORREF TextOnHighlight(COLORREF clrHighlight) {
    const BOOL bDark =
        GetRValue(clrHighlight) <= 100 || GetGValue(clrHighlight) <= 100 || GetBValue(clrHighlight) <= 100;
    return bDark ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

}  // namespace

// The hot fill under the mouse (else the face), the arrow of the scroll
// direction in the variant of the fill, framed while hot.
void CQelPVisualManagerXP::OnDrawRibbonCategoryScroll(CDC* pDC, CQelPBaseRibbonElement* pScroll) {
    if (pDC == NULL || pScroll == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect rect = pScroll->GetRect();
    const BOOL bHot = pScroll->IsHighlighted();
    if (bHot) {
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
    } else {
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    }
    const int nGlyph = QelBaseLook::RibbonCategoryScrollGlyph(pScroll);
    CQelPMenuImages::DrawCentered(pDC, nGlyph, rect,
                                  CQelPMenuImages::GetStateByColor(bHot ? clrHighlight : gd.clrThemeFace, TRUE));
    if (bHot) FrameHighlight(pDC, rect);
}

// A collapsed panel takes the ribbon background over its caption; a panel
// whose launch button is hot the hot (or pressed) fill, its text white or
// black by the hot highlight as every text on a highlight of this look; a
// highlighted panel is lightened to 105 %; then a double frame.
COLORREF CQelPVisualManagerXP::OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel,
                                                 CRect rectCaption) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || pPanel == NULL) return gd.clrThemeText;
    if (pPanel->IsCollapsed()) return OnFillRibbonBackground(pDC, NULL, rectCaption);
    CQelPRibbonLaunchButton& launch = pPanel->GetLaunchButton();
    if (launch.IsHighlighted()) {
        OnFillHighlightedArea(pDC, rectPanel, launch.IsPressed() ? &brHighlightPressed : &brHighlight, NULL);
        return TextOnHighlight(clrHighlight);
    }
    if (pPanel->IsPanelHighlighted()) {
        CQelPDrawManager dm(*pDC);
        dm.HighlightRect(rectPanel, 105);
    }
    pDC->Draw3dRect(rectPanel, gd.clrThemeHilite, gd.clrThemeHilite);
    rectPanel.OffsetRect(-1, -1);
    pDC->Draw3dRect(rectPanel, gd.clrThemeShadow, gd.clrThemeShadow);
    return gd.clrThemeText;
}

// Menu-panel elements with an image: the hot fill, or the checked fill for
// an enabled checked one with a menu; the answer the grey or theme text.
// Edits: their edit part on the window (hot), face (disabled) or menu
// colour, framed in the shadow. Others: the fill of their state over the
// whole button, or over each part of a split button.
COLORREF CQelPVisualManagerXP::OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || pButton == NULL) return QelNoColor;
    const CRect rect = pButton->GetRect();
    if (pButton->GetMenuPanelMode() != 0 && pButton->HasImage(TRUE)) {
        if (pButton->IsHighlighted()) {
            OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
        } else if (pButton->IsChecked() && !pButton->IsDisabled() && pButton->HasMenu()) {
            OnFillHighlightedArea(pDC, rect, &brHighlightChecked, NULL);
        }
        return pButton->IsDisabled() ? gd.clrGrayedText : gd.clrThemeText;
    }
    if (CQelPRibbonEdit* pEdit = DYNAMIC_DOWNCAST(CQelPRibbonEdit, pButton)) {
        const CRect rectEdit = pEdit->GetEditBoxRect();
        COLORREF clrBack = clrMenuLight;
        if (pEdit->IsDisabled()) {
            clrBack = gd.clrThemeFace;
        } else if (pEdit->IsHighlighted()) {
            clrBack = gd.clrWindow;
        }
        pDC->FillSolidRect(rectEdit, clrBack);
        pDC->Draw3dRect(rectEdit, gd.clrThemeShadow, gd.clrThemeShadow);
        return QelNoColor;
    }
    // The brush of a part by its state, NULL at rest.
    auto stateBrush = [this](BOOL bHot, BOOL bPressed, BOOL bChecked) -> CBrush* {
        if (bPressed) return &brHighlightPressed;
        if (bHot) return &brHighlight;
        return bChecked ? &brHighlightChecked : NULL;
    };
    const BOOL bPressed = pButton->IsPressed() || pButton->IsDroppedDown();
    const CRect rectMenu = pButton->GetMenuRect();
    if (pButton->IsSplit() && pButton->HasMenu() && !rectMenu.IsRectEmpty()) {
        const BOOL bMenuHot = pButton->IsMenuAreaHighlighted() || pButton->IsDroppedDown();
        const BOOL bCommandHot = pButton->IsHighlighted() && !pButton->IsMenuAreaHighlighted();
        if (CBrush* pBrush =
                stateBrush(bCommandHot || pButton->IsDroppedDown(),
                           pButton->IsPressed() && !pButton->IsMenuAreaHighlighted(), pButton->IsChecked()))
            OnFillHighlightedArea(pDC, pButton->GetCommandRect(), pBrush, NULL);
        if (CBrush* pBrush =
                stateBrush(bMenuHot || pButton->IsHighlighted(), pButton->IsDroppedDown(), pButton->IsChecked()))
            OnFillHighlightedArea(pDC, rectMenu, pBrush, NULL);
        return QelNoColor;
    }
    if (CBrush* pBrush = stateBrush(pButton->IsHighlighted(), bPressed, pButton->IsChecked()))
        OnFillHighlightedArea(pDC, rect, pBrush, NULL);
    return QelNoColor;
}

// The hot fill over a highlighted item; the caller's flag is 1.
COLORREF CQelPVisualManagerXP::OnFillRibbonRecentFileButton(CDC* pDC, CQelPBaseRibbonElement* pButton, int& nState) {
    nState = 1;
    if (pDC != NULL && pButton != NULL && pButton->IsHighlighted())
        OnFillHighlightedArea(pDC, pButton->GetRect(), &brHighlight, NULL);
    return QelNoColor;
}

COLORREF CQelPVisualManagerXP::GetRibbonButtonBackColor(CWnd* /*pEditWnd*/, BOOL bHighlighted, BOOL /*bFlag*/,
                                                        BOOL bDisabled) {
    if (bDisabled) return g_QelGlobalData.clrThemeFace;
    return bHighlighted ? g_QelGlobalData.clrWindow : clrMenuLight;
}

// Hot, pressed or checked buttons framed in the highlight border (pressed
// ones in the pressed border where the look has one); split buttons a line
// between their parts.
void CQelPVisualManagerXP::OnDrawRibbonButtonBorder(CDC* pDC, CQelPRibbonButton* pButton) {
    if (pDC == NULL || pButton == NULL || pButton->IsKindOf(RUNTIME_CLASS(CQelPRibbonEdit))) return;
    const BOOL bPressed = pButton->IsPressed() || pButton->IsDroppedDown();
    if (!pButton->IsHighlighted() && !bPressed && !pButton->IsChecked()) return;
    const CRect rect = pButton->GetRect();
    const COLORREF clrFrame =
        bPressed && clrPressedButtonBorder != QelNoColor ? clrPressedButtonBorder : clrHighlightBorder;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clrFrame);
    } else {
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
    }
    const CRect rectMenu = pButton->GetMenuRect();
    if (!pButton->IsSplit() || !pButton->HasMenu() || rectMenu.IsRectEmpty()) return;
    if (rectMenu.top >= pButton->GetCommandRect().bottom) {
        pDC->FillSolidRect(rectMenu.left, rectMenu.top, rectMenu.Width(), 1, clrFrame);
    } else {
        pDC->FillSolidRect(rectMenu.left, rectMenu.top, 1, rectMenu.Height(), clrFrame);
    }
}

void CQelPVisualManagerXP::OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (pDC == NULL || pButton == NULL || !pButton->IsHighlighted()) return;
    FrameHighlight(pDC, pButton->GetRect());
}

void CQelPVisualManagerXP::OnDrawRibbonMenuCheckFrame(CDC* pDC, CQelPBaseRibbonElement* /*pButton*/, CRect rect) {
    if (pDC == NULL) return;
    OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
    FrameHighlight(pDC, rect);
}

void CQelPVisualManagerXP::OnFillRibbonMainPanel(CDC* pDC, CWnd* /*pPanel*/, CRect rect) {
    if (pDC != NULL) pDC->FillRect(rect, &brMenuLight);
}

void CQelPVisualManagerXP::OnDrawRibbonMainPanelSeparator(CDC* pDC, CQelPBaseRibbonElement* /*pSeparator*/,
                                                          CRect rect) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, &brBarBackground);
    pDC->FillSolidRect(rect.left + 2, rect.top, 1, rect.Height(), gd.clrThemeShadow);
    pDC->FillSolidRect(rect.left + 3, rect.top, 1, rect.Height(), gd.clrThemeHilite);
}

// Highlighted boxes only: deflated by 1, the hot (pressed) fill and the
// frame (in the theme text in high contrast); the window text in high
// contrast, else -1.
COLORREF CQelPVisualManagerXP::OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                                         BOOL /*bChecked*/) {
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bHighContrast = gd.IsHighContrastScheme();
    if (pDC != NULL && pCheckBox != NULL && pCheckBox->IsHighlighted()) {
        rect.DeflateRect(1, 1);
        OnFillHighlightedArea(pDC, rect, pCheckBox->IsPressed() ? &brHighlightPressed : &brHighlight, NULL);
        if (bHighContrast) {
            pDC->Draw3dRect(rect, gd.clrThemeText, gd.clrThemeText);
        } else {
            FrameHighlight(pDC, rect);
        }
    }
    return bHighContrast ? gd.clrWindowText : QelNoColor;
}

void CQelPVisualManagerXP::GetRibbonCheckColors(CQelPBaseRibbonElement* /*pElement*/, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (bDisabled) {
        clrFrame = gd.clrThemeShadow;
        clrFill = gd.clrThemeFace;
    } else if (bHighlighted || bPressed) {
        clrFrame = CQelPDrawManager::DarkenColor(clrHighlightBorder, 0.4);
        clrFill = bHighlighted && bPressed ? clrHighlightPressed : clrHighlight;
    } else {
        clrFrame = gd.clrThemeDkShadow;
        clrFill = gd.clrThemeFace;
    }
}

// A vertical line at the middle from the top to bottom - 1.
void CQelPVisualManagerXP::OnDrawRibbonSeparator(CDC* pDC, CQelPBaseRibbonElement* /*pSeparator*/, CRect rect,
                                                 BOOL /*bHorz*/) {
    if (pDC == NULL) return;
    const int x = (rect.left + rect.right) / 2;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawLine(x, rect.top, x, rect.bottom - 1, clrSeparator);
        return;
    }
    CPen* pOldPen = pDC->SelectObject(&penSeparator);
    pDC->MoveTo(x, rect.top);
    pDC->LineTo(x, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
}

// A hot or checked box on the hot fill with its colour 1 pixel in across and
// 2 down; the colour framed in light grey (a single box all round; a palette
// box its sides and the top and bottom lines it is given); then the border
// slot.
void CQelPVisualManagerXP::OnDrawRibbonColorPaletteBox(CDC* pDC, CQelPBaseRibbonElement* pColorButton,
                                                       CQelPRibbonPaletteIcon* pIcon, COLORREF color, CRect rect,
                                                       BOOL bDrawTopEdge, BOOL bDrawBottomEdge, BOOL bIsHighlighted,
                                                       BOOL bIsChecked, BOOL bIsDisabled) {
    if (pDC == NULL) return;
    CRect rectColor = rect;
    if (bIsHighlighted || bIsChecked) {
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
        rectColor.DeflateRect(1, 2);
    }
    if (color != QelNoColor && !bIsDisabled) pDC->FillSolidRect(rectColor, color);
    DrawPaletteBoxEdges(pDC, rectColor, RGB(197, 197, 197), pIcon == NULL || bDrawTopEdge,
                        pIcon == NULL || bDrawBottomEdge);
    OnDrawRibbonColorPaletteBoxBorder(pDC, pColorButton, rect, bIsHighlighted, bIsChecked);
}

void CQelPVisualManagerXP::OnDrawRibbonColorPaletteBoxBorder(CDC* pDC, CQelPBaseRibbonElement* /*pColorButton*/,
                                                             CRect rect, BOOL bIsHighlighted, BOOL bIsChecked) {
    if (pDC == NULL) return;
    if (bIsHighlighted) {
        pDC->Draw3dRect(rect, clrHighlightBorder, clrHighlightBorder);
    } else if (bIsChecked) {
        const COLORREF clr = clrPressedButtonBorder != QelNoColor ? clrPressedButtonBorder : clrHighlightBorder;
        pDC->Draw3dRect(rect, clr, clr);
    }
}
