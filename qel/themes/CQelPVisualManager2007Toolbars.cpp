// CQelPVisualManager2007: toolbar, menu-bar and menu buttons, popup menu
// borders and items, toolbar grippers and the themed check box and radio
// button, drawn from the style's "BARS", "MENU" and ribbon button images.
// Outside the bitmap look each operation is the inherited look's.
#include "CCustomizeButton.h"
#include "CQelPColorBar.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuBar.h"
#include "CQelPOutlookBarToolBar.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelToolbarButtonKinds.h"

namespace {

// The platform's toolbar button flags.
const UINT kToolbarChecked = 0x10000;
const UINT kToolbarPressed = 0x20000;
const UINT kToolbarDisabled = 0x40000;

// The state part of a themed check box or radio button frame: 3 disabled,
// 2 pressed and highlighted, 1 highlighted, else 0.
int ThemedCheckStatePart(BOOL bHighlighted, BOOL bEnabled, BOOL bPressed) {
    if (!bEnabled) return 3;
    if (bPressed) return bHighlighted ? 2 : 0;
    return bHighlighted ? 1 : 0;
}

// Mirrors a renderer's images for the duration of a scope while the
// display record lays windows out right to left, so that the right-to-left
// device context shows them as drawn.
class UnmirroredRenderer2007 {
public:
    explicit UnmirroredRenderer2007(CQelPControlRenderer& renderer)
        : m_renderer(renderer), m_bMirrored(g_QelGlobalData.bIsRTL && renderer.Mirror()) {}
    ~UnmirroredRenderer2007() {
        if (m_bMirrored) m_renderer.Mirror();
    }

private:
    CQelPControlRenderer& m_renderer;
    BOOL m_bMirrored;
    UnmirroredRenderer2007(const UnmirroredRenderer2007&) = delete;
    UnmirroredRenderer2007& operator=(const UnmirroredRenderer2007&) = delete;
};

// A themed check glyph: the frame stretched over the rectangle, or at its
// own size centred (cut to the rectangle).
void DrawThemedCheckFrame(CDC* pDC, CQelPControlRenderer& renderer, const CRect& rect, int nImage, BOOL bStretch) {
    UnmirroredRenderer2007 unmirrored(renderer);
    const int nMode = bStretch ? 3 : 1;
    renderer.FillInterior(pDC, rect, nMode, nMode, nImage);
}

// The index of a toolbar button frame (see OnDrawButtonBorder); -1: none.
int ToolbarButtonFrameImage(UINT nStyle, CQelPVisualManager::QelButtonState state) {
    const BOOL bDisabled = (nStyle & kToolbarDisabled) != 0;
    int nImage = -1;
    if ((nStyle & kToolbarChecked) != 0) {
        if (bDisabled)
            nImage = 0;
        else if (state == CQelPVisualManager::ButtonsIsPressed || state == CQelPVisualManager::ButtonsIsHighlighted)
            nImage = 3;
    }
    if (!bDisabled) {
        if ((nStyle & kToolbarPressed) != 0)
            nImage = 2;
        else if (state == CQelPVisualManager::ButtonsIsHighlighted)
            nImage = (nImage < 0 ? 0 : nImage) + 1;
    }
    return nImage;
}

}  // namespace

BOOL CQelPVisualManager2007::DrawThemedCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nCheck, BOOL bEnabled,
                                                BOOL bPressed) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPWinXPThemeManager::DrawThemedCheckBox(pDC, rect, bHighlighted, nCheck, bEnabled, bPressed);
    const int nState = nCheck < 0 ? 0 : nCheck > 2 ? 2 : nCheck;
    // Stretched boxes take the unchecked image and get the mark drawn at
    // their size, so that it stays sharp.
    const BOOL bDrawnMark = m_bScaledCheckBoxes && nState == 1;
    // A box is stretched into a rectangle smaller than its image too; a radio
    // button only when the look stretches its check boxes.
    const CSize sizeImage = m_ctrlRibbonBtnCheck.GetParams().m_rectImage.Size();
    const BOOL bSmaller = rect.Width() < sizeImage.cx || rect.Height() < sizeImage.cy;
    DrawThemedCheckFrame(pDC, m_ctrlRibbonBtnCheck, rect,
                         (bDrawnMark ? 0 : nState) * 4 + ThemedCheckStatePart(bHighlighted, bEnabled, bPressed),
                         m_bScaledCheckBoxes || bSmaller);
    if (bDrawnMark) {
        CRect rectMark = rect;
        rectMark.DeflateRect(rect.Width() / 3, rect.Height() / 3);
        const COLORREF clrMark = bEnabled ? m_RibbonBtnText.clrNormal : g_QelGlobalData.clrGrayedText;
        CQelPDrawManager(*pDC).DrawCheckMark(rectMark, clrMark, (int)(m_dblDrawScale + 0.5));
    }
    return TRUE;
}

BOOL CQelPVisualManager2007::DrawThemedRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked,
                                                   BOOL bEnabled, BOOL bPressed) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPWinXPThemeManager::DrawThemedRadioButton(pDC, rect, bHighlighted, bChecked, bEnabled, bPressed);
    DrawThemedCheckFrame(pDC, m_ctrlRibbonBtnRadio, rect,
                         (bChecked ? 4 : 0) + ThemedCheckStatePart(bHighlighted, bEnabled, bPressed),
                         m_bScaledCheckBoxes);
    return TRUE;
}

void CQelPVisualManager2007::OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                QelButtonState state) {
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL || pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton))) {
        CQelPVisualManager2003::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    if (QelIsCustomizeMode() && !CQelPToolBar::m_bAltCustomizing && !pButton->m_bLocked) return;

    const BOOL bChecked = (pButton->m_nStyle & kToolbarChecked) != 0;
    const BOOL bDisabled = (pButton->m_nStyle & kToolbarDisabled) != 0;
    const BOOL bActive = state == ButtonsIsPressed || state == ButtonsIsHighlighted;
    CWnd* pParent = pButton->GetParentWnd();
    CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pParent);
    CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);

    if (pMenuButton != NULL && pBar != NULL) {
        if (pBar->IsKindOf(RUNTIME_CLASS(CQelPMenuBar))) {
            if (!bActive) return;
            int nImage = 0;
            if (pMenuButton->IsDroppedDown()) {
                ExtendMenuButtonRect(pMenuButton, rect);
                nImage = 1;
            }
            m_ctrlMenuBarBtn.Draw(pDC, rect, nImage);
            return;
        }
        if (pBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) {
            if (bChecked) {
                rect.bottom++;
                m_ctrlMenuItemBack.Draw(pDC, rect, bDisabled ? 1 : 0);
            } else if (bActive) {
                m_ctrlMenuHighlighted[bDisabled ? 1 : 0].Draw(pDC, rect, 0);
            }
            return;
        }
        if (pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar)) && pMenuButton->IsDroppedDown())
            ExtendMenuButtonRect(pMenuButton, rect);
    } else if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar))) {
        if (bDisabled) {
            if (bChecked)
                m_ctrlMenuItemBack.Draw(pDC, rect, 1);
            else
                CQelPVisualManager2003::OnDrawButtonBorder(pDC, pButton, rect, state);
        } else if (state == ButtonsIsHighlighted) {
            m_ctrlMenuHighlighted[0].Draw(pDC, rect, 0);
        } else if (bChecked) {
            m_ctrlMenuItemBack.Draw(pDC, rect, 0);
        } else {
            CQelPVisualManager2003::OnDrawButtonBorder(pDC, pButton, rect, state);
        }
        return;
    } else if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPOutlookBarToolBar))) {
        CQelPVisualManager2003::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }

    const int nImage = ToolbarButtonFrameImage(pButton->m_nStyle, state);
    if (nImage >= 0) m_ctrlToolBarBtn.Draw(pDC, rect, nImage);
}

void CQelPVisualManager2007::OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL || pMenu == NULL) {
        CQelPVisualManager2003::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    if (CQelPRibbonPanelMenuBar* pRibbonBar = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenuBar, pMenu->GetMenuBar())) {
        // A gallery whose size the user may change: the application menu's
        // back, or the popup border without it.
        CQelPRibbonPaletteButton* pGallery = pRibbonBar->GetPaletteButton();
        if (pGallery != NULL && pGallery->IsMenuResizeEnabled()) {
            (m_ctrlRibbonMainPanel.IsValid() ? m_ctrlRibbonMainPanel : m_ctrlPopupBorder).DrawFrame(pDC, rect, 0);
            return;
        }
        // A menu of plain items keeps the menus' border; so does a bar in
        // menu mode other than a gallery's.
        if (!pRibbonBar->IsDefaultMenuLook()) {
            const BOOL bType10 = GetStyleType() == 10;
            if (pRibbonBar->IsMenuBarMode() && m_ctrlRibbonBorderQAT.IsValid()) {
                m_ctrlRibbonBorderQAT.DrawFrame(pDC, rect, 0);
                return;
            }
            // A gallery's menu has a border only in a style of type 10.
            if (pGallery != NULL && pRibbonBar->IsMenuMode()) {
                if (!bType10) return;
                if (m_ctrlRibbonCategoryBack.IsValid()) {
                    m_ctrlRibbonCategoryBack.DrawFrame(pDC, rect, 0);
                    return;
                }
            }
            if (!pRibbonBar->IsMenuMode()) {
                // A minimized ribbon's category shown whole has no border
                // (its border width is 0): a frame would cover its content.
                if (pRibbonBar->GetShownCategory() != NULL) return;
                if (pRibbonBar->IsMiniToolbar() && m_ctrlRibbonBorderFloaty.IsValid()) {
                    m_ctrlRibbonBorderFloaty.DrawFrame(pDC, rect, 0);
                    return;
                }
                // A panel's popup: the category back in a style of type 10,
                // else the panel border; nothing without it.
                CQelPControlRenderer& border = bType10 ? m_ctrlRibbonCategoryBack : m_ctrlRibbonBorderPanel;
                if (border.IsValid()) border.DrawFrame(pDC, rect, 0);
                return;
            }
        }
    }
    // The bar of the highest button up the menu chain: a menu dropped from
    // a toolbar or the menu bar keeps the inherited border.
    CQelPToolbarMenuButton* pOwner = NULL;
    for (CQelPPopupMenu* pLevel = pMenu; pLevel != NULL; pLevel = pLevel->GetParentPopupMenu())
        if (pLevel->GetParentButton() != NULL) pOwner = pLevel->GetParentButton();
    CWnd* pOwnerBar = pOwner != NULL ? pOwner->GetParentWnd() : NULL;
    if (pOwnerBar != NULL && !pOwnerBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) {
        CQelPVisualManager2003::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    m_ctrlPopupBorder.DrawFrame(pDC, rect, 0);
}

void CQelPVisualManager2007::OnDrawFloatingToolbarBorder(CDC* pDC, CQelPBaseToolBar* pToolBar, CRect rectBorder,
                                                         CRect rectBorderSize) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawFloatingToolbarBorder(pDC, pToolBar, rectBorder, rectBorderSize);
        return;
    }
    CBrush* pOldBrush = pDC->SelectObject(&brFloatingBorder);
    pDC->PatBlt(rectBorder.left, rectBorder.top, rectBorderSize.left, rectBorder.Height(), PATCOPY);
    pDC->PatBlt(rectBorder.left, rectBorder.top, rectBorder.Width(), rectBorderSize.top, PATCOPY);
    pDC->PatBlt(rectBorder.right - rectBorderSize.right, rectBorder.top, rectBorderSize.right, rectBorder.Height(),
                PATCOPY);
    pDC->PatBlt(rectBorder.left, rectBorder.bottom - rectBorderSize.bottom, rectBorder.Width(), rectBorderSize.bottom,
                PATCOPY);

    // The inner strips leave the outer colour in their corners.
    rectBorder.DeflateRect(2, 2);
    rectBorderSize.DeflateRect(2, 2);
    pDC->SelectObject(&g_QelGlobalData.brThemeFace);
    if (rectBorderSize.left > 0)
        pDC->PatBlt(rectBorder.left, rectBorder.top + 1, rectBorderSize.left, rectBorder.Height() - 2, PATCOPY);
    if (rectBorderSize.top > 0)
        pDC->PatBlt(rectBorder.left + 1, rectBorder.top, rectBorder.Width() - 2, rectBorderSize.top, PATCOPY);
    if (rectBorderSize.right > 0)
        pDC->PatBlt(rectBorder.right - rectBorderSize.right, rectBorder.top + 1, rectBorderSize.right,
                    rectBorder.Height() - 2, PATCOPY);
    if (rectBorderSize.bottom > 0)
        pDC->PatBlt(rectBorder.left + 1, rectBorder.bottom - rectBorderSize.bottom, rectBorder.Width() - 2,
                    rectBorderSize.bottom, PATCOPY);
    pDC->SelectObject(pOldBrush);
}

void CQelPVisualManager2007::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal,
                                              CQelPBaseControlBar* pBar) {
    const CSize sizeImage = m_ToolBarGripper.GetImageSize();
    // A bar placed in a dialog without the look's mode keeps the 2003 gripper.
    if (!IsBitmapLookActive() || pDC == NULL || m_ToolBarGripper.GetCount() == 0 ||
        (pBar != NULL && pBar->IsDialogControl())) {
        CQelPVisualManager2003::OnDrawBarGripper(pDC, rectGripper, bHorizontal, pBar);
        return;
    }
    // The dots step by the image along the bar: an image without size along
    // it has no step and draws nothing.
    const int nStep = bHorizontal ? sizeImage.cy : sizeImage.cx;
    if (sizeImage.cx <= 0 || sizeImage.cy <= 0 || nStep <= 0) return;
    if (bHorizontal)
        rectGripper.left = rectGripper.right - sizeImage.cx;
    else
        rectGripper.top = rectGripper.bottom - sizeImage.cy;

    CQelPToolBar* pToolBar = DYNAMIC_DOWNCAST(CQelPToolBar, pBar);
    if (pToolBar != NULL) {
        // The bar's current button size: its large-button size while the
        // large-icons option is on.
        const CSize sizeButton = pToolBar->GetButtonSize();
        const CSize sizeBarImage = pToolBar->GetImageSize();
        const int nHalf = bHorizontal ? (sizeButton.cy - sizeBarImage.cy) / 2 : (sizeButton.cx - sizeBarImage.cx) / 2;
        if (nHalf >= 0) {
            if (bHorizontal)
                rectGripper.DeflateRect(0, nHalf);
            else
                rectGripper.DeflateRect(nHalf, 0);
        }
    }

    const int nLength = bHorizontal ? rectGripper.Height() : rectGripper.Width();
    const int nCount = (nLength - nStep) / nStep;
    if (nCount <= 0) return;
    const int nStart = (nLength - nCount * nStep) / 2;
    for (int i = 0; i < nCount; i++) {
        const CPoint pt = bHorizontal ? CPoint(rectGripper.left, rectGripper.top + nStart + i * nStep)
                                      : CPoint(rectGripper.left + nStart + i * nStep, rectGripper.top);
        m_ToolBarGripper.DrawEx(pDC, CRect(pt, sizeImage), 0);
    }
}

void CQelPVisualManager2007::OnDrawMenuCheck(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, BOOL bHighlighted,
                                             BOOL bIsRadio) {
    CQelPToolBarImages& marks = bIsRadio ? m_MenuItemMarkerR : m_MenuItemMarkerC;
    if (!IsBitmapLookActive() || pDC == NULL || marks.GetCount() == 0) {
        CQelPVisualManager::OnDrawMenuCheck(pDC, pButton, rect, bHighlighted, bIsRadio);
        return;
    }
    const CSize sizeImage = marks.GetImageSize();
    const BOOL bDisabled = pButton != NULL && (pButton->m_nStyle & kToolbarDisabled) != 0;
    const int yRow = bDisabled ? sizeImage.cy : 0;
    // The mark must read the same in a right-to-left menu.
    const BOOL bMirrored = g_QelGlobalData.bIsRTL && marks.Mirror();
    marks.DrawEx(pDC, rect, 0, 1, 1, CRect(0, yRow, sizeImage.cx, yRow + sizeImage.cy));
    if (bMirrored) marks.Mirror();
}

void CQelPVisualManager2007::OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect,
                                                 COLORREF& clrText) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManagerXP::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    const BOOL bDisabled = pButton != NULL && (pButton->m_nStyle & kToolbarDisabled) != 0;
    m_ctrlMenuHighlighted[bDisabled ? 1 : 0].Draw(pDC, rect, 0);
}

COLORREF CQelPVisualManager2007::GetHighlightedMenuItemTextColor(CQelPToolbarMenuButton* pButton) {
    if (!IsBitmapLookActive()) return CQelPVisualManagerXP::GetHighlightedMenuItemTextColor(pButton);
    return m_clrMenuTextHighlighted;
}

COLORREF CQelPVisualManager2007::GetMenuItemTextColor(CQelPToolbarMenuButton* pButton, BOOL bHighlighted,
                                                      BOOL bDisabled) {
    if (!IsBitmapLookActive()) return CQelPVisualManager::GetMenuItemTextColor(pButton, bHighlighted, bDisabled);
    return bDisabled ? m_clrMenuTextDisabled : m_clrMenuText;
}

COLORREF CQelPVisualManager2007::GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) {
    if (!IsBitmapLookActive() || pButton == NULL)
        return CQelPVisualManagerXP::GetToolbarButtonTextColor(pButton, state);
    const BOOL bCustomize = QelIsCustomizeMode();
    const BOOL bDisabled = (pButton->m_nStyle & kToolbarDisabled) != 0 || (bCustomize && !pButton->IsCustomizable());
    CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
    const BOOL bHot = state == ButtonsIsPressed || state == ButtonsIsHighlighted ||
                      (pMenuButton != NULL && pMenuButton->IsDroppedDown());
    CWnd* pParent = pButton->GetParentWnd();
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPMenuBar))) {
        if (bCustomize) return m_clrMenuBarBtnText;
        return bDisabled ? m_clrMenuBarBtnTextDisabled : bHot ? m_clrMenuBarBtnTextHighlighted : m_clrMenuBarBtnText;
    }
    return bDisabled ? m_clrToolBarBtnTextDisabled : bHot ? m_clrToolBarBtnTextHighlighted : m_clrToolBarBtnText;
}

COLORREF CQelPVisualManager2007::GetDisabledTextColor() {
    if (!IsBitmapLookActive()) return CQelPVisualManager::GetDisabledTextColor();
    return m_clrToolBarBtnTextDisabled;
}

COLORREF CQelPVisualManager2007::OnDrawMenuLabel(CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) return CQelPVisualManagerXP::OnDrawMenuLabel(pDC, rect);
    CBrush& brush = m_brMenuGroupBack.GetSafeHandle() != NULL ? m_brMenuGroupBack : brBarBackground;
    pDC->FillRect(rect, &brush);
    CRect rectSeparator = rect;
    rectSeparator.top = rectSeparator.bottom - 2;
    DrawSeparator(pDC, rectSeparator, TRUE);
    return m_clrMenuGroupText != QelNoColor ? m_clrMenuGroupText : m_clrMenuText;
}

void CQelPVisualManager2007::OnDrawMenuButtonSeparator(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                       BOOL bHorizontal, BOOL bSplitter) {
    CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
    const BOOL bMenuItem = pMenuButton != NULL && pMenuButton->m_bMenuMode;
    if (!IsBitmapLookActive() || pDC == NULL || (bMenuItem && !m_ctrlMenuButtonBorder.IsValid())) {
        CQelPVisualManager2003::OnDrawMenuButtonSeparator(pDC, pButton, rect, bHorizontal, bSplitter);
        return;
    }
    if (!bMenuItem) {
        // The split line between a bar button's face and its arrow.
        CPen* pOldPen = pDC->SelectObject(&penMenuItemBorder);
        if (bHorizontal) {
            pDC->MoveTo(rect.left, rect.top + 2);
            pDC->LineTo(rect.left, rect.bottom - 2);
        } else {
            pDC->MoveTo(rect.left + 2, rect.top);
            pDC->LineTo(rect.right - 2, rect.top);
        }
        pDC->SelectObject(pOldPen);
        return;
    }
    CRect rectLine(rect.left - 1, rect.top, rect.left + 1, rect.bottom);
    rectLine.DeflateRect(0, 1);
    if (bHorizontal) {
        m_ctrlMenuButtonBorder.Draw(pDC, rectLine, 0);
        return;
    }
    rectLine.DeflateRect(0, 3);
    rectLine.right--;
    const COLORREF clrOldBack = pDC->GetBkColor();
    pDC->FillSolidRect(rectLine, g_QelGlobalData.clrBtnShadow);
    pDC->SetBkColor(clrOldBack);
}

void CQelPVisualManager2007::OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                  QelButtonState state) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnFillButtonInterior(pDC, pButton, rect, state);
        return;
    }
    if (state != ButtonsIsPressed && state != ButtonsIsHighlighted) return;
    if (!bMenuButtonShadow || !QelMenuShadows || QelIsCustomizeMode()) return;
    if (!QelToolbarButtonKinds::IsDroppedMenuButton(pButton) || QelToolbarButtonKinds::IsOnPopupMenuBar(pButton))
        return;
    CQelPToolbarMenuButton* pMenuButton = static_cast<CQelPToolbarMenuButton*>(pButton);
    CQelPPopupMenu* pPopup = pMenuButton->m_pPopupMenu;
    if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL) return;
    if (!pPopup->IsWindowVisible() && !pPopup->m_bShownTemporarily) return;
    if (pPopup->m_bRightAlign || (pPopup->GetExStyle() & WS_EX_LAYOUTRTL) != 0) return;
    ExtendMenuButtonRect(pMenuButton, rect);
    CQelPDrawManager(*pDC).DrawShadow(rect, m_nMenuShadowDepth, 100, 75, NULL, NULL, m_clrMenuShadowBase);
}
