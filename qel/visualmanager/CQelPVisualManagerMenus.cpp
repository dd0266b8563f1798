// CQelPVisualManager, menus area (slots 23, 24, 28, 46-49, 55-61, 64-66, 129,
// 130): pop-up menu borders and shadows, menu labels, tear-off captions, the
// resize bar and gripper of resizable menus, menu scroll buttons, menu item
// highlighting and text colours, check marks and separators, and the items
// of the customization command list.
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

using namespace QelBaseLook;

void CQelPVisualManager::OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* /*pMenu*/, CRect rect) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    pDC->Draw3dRect(rect, gd.clrThemeLight, gd.clrThemeDkShadow);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
}

void CQelPVisualManager::OnDrawMenuShadow(CDC* pDC, const RECT& rectMenu, const RECT& /*rectExclude*/, int nShadowDepth,
                                          int nMinBrightness, int nMaxBrightness, CBitmap* pBmpSaveBottom,
                                          CBitmap* pBmpSaveRight, BOOL bRightToLeft) {
    if (pDC == NULL) return;
    CQelPDrawManager dm(*pDC);
    dm.DrawShadow(rectMenu, nShadowDepth, nMinBrightness, nMaxBrightness, pBmpSaveBottom, pBmpSaveRight, QelNoColor,
                  !bRightToLeft);
}

COLORREF CQelPVisualManager::OnDrawMenuLabel(CDC* pDC, CRect rect) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) {
        pDC->FillRect(rect, &gd.brBtnFace);
        CRect rectLine = rect;
        rectLine.top = rectLine.bottom - 2;
        pDC->Draw3dRect(rectLine, gd.clrBtnShadow, gd.clrBtnHilite);
    }
    return gd.clrBtnText;
}

void CQelPVisualManager::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, &gd.brThemeFace);
    rect.DeflateRect(2, g_QelGlobalUtils.ScaleByDPI(1));
    pDC->FillSolidRect(rect, bIsActive ? gd.clrActiveCaption : gd.clrInactiveCaption);
}

void CQelPVisualManager::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) {
    if (pDC == NULL) return;
    pDC->FillSolidRect(rect, g_QelGlobalData.clrInactiveCaption);
    OnDrawResizeGripper(pDC, rect, nResizeFlags, g_QelGlobalData.clrInactiveCaptionText);
}

// Corner grippers (nType 1 and 3) are a grid of cells in the square at the
// right end, one cell left out, clipped to the rectangle (on a scaled screen
// the cells, scaled once more, would reach past it over the menu beside the
// gripper); other types are 7 dots a height apart around the centre, whatever
// the rectangle's width (the outer dots of a narrow rectangle fall outside
// it). A rectangle too small for a cell or a dot gets nothing, and the
// caller's clip region comes back.
void CQelPVisualManager::OnDrawResizeGripper(CDC* pDC, CRect rect, int nType, COLORREF clrGripper) {
    if (pDC == NULL || rect.IsRectEmpty()) return;
    ScopedClipRegion clip(pDC);
    if (nType == 1 || nType == 3) pDC->IntersectClipRect(rect);
    CQelPDrawManager dm(*pDC);

    const int nInset = g_QelGlobalUtils.ScaleByDPI(2);
    rect.DeflateRect(nInset, nInset);

    if (nType == 1 || nType == 3) {
        rect.left = rect.right - rect.Height();
        const int cx = g_QelGlobalUtils.ScaleByDPI(rect.Width() / 2);
        const int cy = g_QelGlobalUtils.ScaleByDPI(rect.Height() / 2);
        if (cx <= 2 || cy <= 2) return;  // no room for an inset cell
        for (int nRow = 0, y = rect.top; y < rect.bottom; nRow++, y += cy) {
            for (int nCol = 0, x = rect.left; x < rect.right; nCol++, x += cx) {
                const BOOL bLeftOut = nCol == 0 && nRow == (nType == 1 ? 0 : 1);
                if (!bLeftOut) dm.DrawRect(CRect(x + 1, y + 1, x + cx - 1, y + cy - 1), clrGripper, QelNoColor);
            }
        }
        return;
    }

    const int h = rect.Height();
    if (h <= 3) return;  // no room for a dot
    const int c = (rect.left + rect.right) / 2;
    for (int i = -3; i <= 3; i++) {
        const int x = c + i * h;
        dm.DrawRect(CRect(x + 1, rect.top + 2, x + h - 2, rect.bottom - 1), clrGripper, QelNoColor);
    }
}

void CQelPVisualManager::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlighted,
                                                BOOL /*bIsPressed*/, BOOL /*bIsDisabled*/) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    CRect rectFill = rect;
    rectFill.top -= 2;
    pDC->FillRect(rectFill, &gd.brThemeFace);
    CQelPMenuImages::DrawCentered(pDC, bIsScrollDown ? CQelPMenuImages::IdArrowDown : CQelPMenuImages::IdArrowUp, rect);
    if (bIsHighlighted) pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
}

void CQelPVisualManager::OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* /*pButton*/, CRect rect,
                                             COLORREF& /*clrText*/) {
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brHilite);
}

COLORREF CQelPVisualManager::GetHighlightedMenuItemTextColor(CQelPToolbarMenuButton* pButton) {
    const BOOL bDisabled = pButton != NULL && (pButton->m_nStyle & TBBS_DISABLED) != 0;
    return bDisabled ? g_QelGlobalData.clrGrayedText : g_QelGlobalData.clrTextHilite;
}

BOOL CQelPVisualManager::UsesMenuGutter() { return FALSE; }

COLORREF CQelPVisualManager::GetMenuItemTextColor(CQelPToolbarMenuButton* /*pButton*/, BOOL bHighlighted,
                                                  BOOL bDisabled) {
    QelGlobalData& gd = g_QelGlobalData;
    if (bHighlighted) return bDisabled ? gd.clrBtnFace : gd.clrTextHilite;
    return bDisabled ? gd.clrGrayedText : gd.clrWindowText;
}

COLORREF CQelPVisualManager::GetMenuBackgroundColor() { return g_QelGlobalData.clrThemeFace; }

BOOL CQelPVisualManager::GetMenuImageDrawState(CQelPToolbarMenuButton* /*pButton*/, int /*nValue1*/, int /*nValue2*/,
                                               BOOL bDisabled) {
    return bDisabled ? TRUE : FALSE;
}

void CQelPVisualManager::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) {
    if (pDC == NULL) return;
    CQelPDrawManager dm(*pDC);
    dm.HighlightRect(rect, -1, QelNoColor, 0, QelNoColor);
    pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeHilite);
}

void CQelPVisualManager::OnDrawMenuCheck(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, BOOL /*bHighlighted*/,
                                         BOOL bIsRadio) {
    if (pDC == NULL) return;
    const BOOL bDisabled = pButton != NULL && (pButton->m_nStyle & TBBS_DISABLED) != 0;
    CQelPMenuImages::DrawCentered(pDC, bIsRadio ? CQelPMenuImages::IdRadio : CQelPMenuImages::IdCheck, rect,
                                  bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
}

// A 2-pixel etched line at the rectangle's left edge.
void CQelPVisualManager::OnDrawMenuButtonSeparator(CDC* pDC, CQelPToolbarButton* /*pButton*/, CRect rect,
                                                   BOOL bHorizontal, BOOL /*bSplitter*/) {
    if (pDC == NULL) return;
    const int nShorten = bHorizontal ? 1 : 4;
    const CRect rectLine(rect.left - 1, rect.top + nShorten, rect.left + 1, rect.bottom - nShorten);
    pDC->Draw3dRect(rectLine, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeHilite);
}

BOOL CQelPVisualManager::QueryMenuButtonLook() { return FALSE; }

// A selected item is filled with the highlight and framed by inverting a
// one-pixel frame just inside it (with the DC's current brush); each frame
// pixel is inverted once.
COLORREF CQelPVisualManager::OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) {
    QelGlobalData& gd = g_QelGlobalData;
    if (!bIsSelected) {
        if (pDC != NULL) pDC->FillRect(rect, &gd.brThemeFace);
        return gd.clrThemeText;
    }
    if (pDC != NULL) {
        pDC->FillRect(rect, &gd.brHilite);
        rect.DeflateRect(1, 1);
        rect.right--;
        rect.bottom--;
        const int w = rect.Width(), h = rect.Height();
        if (w > 0 && h > 0) {
            pDC->PatBlt(rect.left, rect.top, w, 1, PATINVERT);
            if (h > 1) {
                pDC->PatBlt(rect.left, rect.top + 1, 1, h - 1, PATINVERT);
                if (w > 1) pDC->PatBlt(rect.right - 1, rect.top + 1, 1, h - 1, PATINVERT);
                if (w > 2) pDC->PatBlt(rect.left + 1, rect.bottom - 1, w - 2, 1, PATINVERT);
            }
        }
    }
    return gd.clrTextHilite;
}

// The sub-menu arrow in a cell of the glyph's width at the right end, with an
// etched line left of the cell.
void CQelPVisualManager::OnDrawCommandListMenuArrow(CDC* pDC, CRect rect, BOOL bIsSelected) {
    if (pDC == NULL) return;
    const CSize sizeGlyph = CQelPMenuImages::Size();
    CRect rectCell = rect;
    rectCell.left = rectCell.right - sizeGlyph.cx;
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowRightLarge, rectCell,
                                  bIsSelected ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageBlack);
    const CRect rectLine(rectCell.left - 3, rect.top + 2, rectCell.left - 1, rect.bottom - 2);
    pDC->Draw3dRect(rectLine, g_QelGlobalData.clrBtnShadow, g_QelGlobalData.clrBtnHilite);
}
