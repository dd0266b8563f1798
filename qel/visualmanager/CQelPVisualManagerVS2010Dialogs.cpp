// CQelPVisualManagerVS2010: dialog controls - combo boxes and their drop
// buttons, the control border, the dialog background, group boxes,
// separator lines, expanding boxes, property-list groups and the property
// sheet's header band. The 2016 look of the console still draws its group
// boxes, separators, dialog backgrounds, expanding boxes and sheet header
// bands here. Without the flat-colour condition every operation
// draws as the looks below.
//
// The edit border (slot 45) follows the toolbar edit box's flat option
// (CQelPToolbarEditBoxButton::m_bFlat): without it the XP look's.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPGroup.h"
#include "CQelPMenuImages.h"
#include "CQelPStatic.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarEditBoxButton.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPWnd.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {
const int kSheetSingleSeparatorVS2010 = 2;  // separator kind: one shadow line under the header band
}  // namespace

void CQelPVisualManagerVS2010::OnErasePropertySheetBackground(CDC* pDC, CQelPPropertySheet* pSheet, CRect rect,
                                                              int& nSeparatorKind) {
    CQelPVisualManagerVS2008::OnErasePropertySheetBackground(pDC, pSheet, rect, nSeparatorKind);
    nSeparatorKind = kSheetSingleSeparatorVS2010;
}

// ---------------------------------------------------------------------------
// Combo boxes and the control border (slots 41-43, 200)

void CQelPVisualManagerVS2010::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                     BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    // A hot, dropped or flat button takes the 2003 drawing.
    if (pDC == NULL || !IsFlatColorDisplay() || bIsDropped || bIsHighlighted || (pButton != NULL && pButton->m_bFlat)) {
        CQelPVisualManagerVS2008::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    // No background of its own: the arrow on the combo box's fill.
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect,
                                  bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
}

void CQelPVisualManagerVS2010::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                 BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2008::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    rect.DeflateRect(1, 1);
    const COLORREF clr = bDisabled                        ? clrEditBorderDisabled
                         : (bIsDropped || bIsHighlighted) ? clrMenuItemBorder
                                                          : clrEditBorder;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clr);
    } else
        pDC->Draw3dRect(rect, clr, clr);
}

void CQelPVisualManagerVS2010::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                                CQelPToolbarEditBoxButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay() || !CQelPToolbarEditBoxButton::m_bFlat) {
        CQelPVisualManagerVS2008::OnDrawEditBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
        return;
    }
    const COLORREF clr = bDisabled ? clrEditBorderDisabled : bIsHighlighted ? clrMenuItemBorder : clrEditBorder;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clr);
    } else
        pDC->Draw3dRect(rect, clr, clr);
}

UINT CQelPVisualManagerVS2010::OnFillCustomDrawItem(CDC* pDC, CWnd* pControl, CRect rect, UINT nState) {
    const CQelPWnd* pLibraryControl = DYNAMIC_DOWNCAST(CQelPWnd, pControl);
    if (pDC == NULL || !IsFlatColorDisplay() || pLibraryControl == NULL || !pLibraryControl->IsVisualManagerStyle())
        return CQelPVisualManagerVS2008::OnFillCustomDrawItem(pDC, pControl, rect, nState);
    rect.DeflateRect(1, 1);
    if (pControl->GetSafeHwnd() != NULL && !pControl->IsWindowEnabled()) return 0;
    CBrush* pBrush = NULL;
    if (nState == 1)
        pBrush = &brHighlightDn;
    else if (nState == 64 || nState == 2048)
        pBrush = &brHighlight;
    else
        return nState;
    OnFillHighlightedArea(pDC, rect, pBrush, NULL);
    pDC->Draw3dRect(rect, clrMenuItemBorder, clrMenuItemBorder);
    return nState;
}

void CQelPVisualManagerVS2010::OnFillComboBox(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                              BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManager::OnFillComboBox(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    const COLORREF clr = bDisabled ? clrComboFillDisabled : clrComboFill;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, clr, QelNoColor);
    } else
        pDC->FillSolidRect(rect, clr);
}

void CQelPVisualManagerVS2010::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) {
    if (pDC == NULL || !IsFlatColorDisplay() || m_hThemeComboBox != NULL) {
        CQelPVisualManagerVS2008::OnDrawControlBorder(pDC, rect, pWnd, bOnGlass);
        return;
    }
    if (bOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clrSeparator);
        return;
    }
    pDC->Draw3dRect(rect, clrSeparator, clrSeparator);
    rect.DeflateRect(1, 1);
    const COLORREF clrWindow = g_QelGlobalData.clrWindow;
    pDC->Draw3dRect(rect, clrWindow, clrWindow);
}

// ---------------------------------------------------------------------------
// Dialog background, group boxes and separator lines (slots 336, 461, 463)

BOOL CQelPVisualManagerVS2010::OnFillDialogBackground(CDC* pDC, CWnd* pDlg, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay() || brDialogBack.GetSafeHandle() == NULL)
        return CQelPVisualManagerVS2008::OnFillDialogBackground(pDC, pDlg, rect);
    CBrush* pBrush = GetDlgBackBrush(pDlg);
    if (pBrush != NULL) pDC->FillRect(rect, pBrush);
    return TRUE;
}

void CQelPVisualManagerVS2010::OnDrawGroup(CDC* pDC, CQelPGroup* pGroup, CRect rect, CString strCaption) {
    if (pDC == NULL || !IsFlatColorDisplay() || (pGroup != NULL && pGroup->m_bOnGlass)) {
        CQelPVisualManagerVS2008::OnDrawGroup(pDC, pGroup, rect, strCaption);
        return;
    }
    SIZE sizeText = {0, 0};
    ::GetTextExtentPoint32W(pDC->GetSafeHdc(), strCaption, strCaption.GetLength(), &sizeText);
    const int e = sizeText.cy / 2;
    int yFrame = rect.top + e;
    const BOOL bEmpty = sizeText.cx == 0 && sizeText.cy == 0;
    if (bEmpty) {
        // Room for half a text line stays above the frame.
        SIZE sizeA = {0, 0};
        ::GetTextExtentPoint32W(pDC->GetSafeHdc(), L"A", 1, &sizeA);
        yFrame += sizeA.cy / 2;
    }

    CRect rectCaption(rect.left + e, rect.top, rect.left + e + sizeText.cx + e, rect.top + sizeText.cy);
    if (!bEmpty) pDC->ExcludeClipRect(rectCaption);

    CPen* pOldPen = pDC->SelectObject(&penSeparator);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(CRect(rect.left, yFrame, rect.right, rect.bottom), CPoint(6, 6));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);

    if (bEmpty) return;
    pDC->SelectClipRgn(NULL);
    pDC->DrawText(strCaption, &rectCaption, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
}

void CQelPVisualManagerVS2010::OnDrawSeparatorLine(CDC* pDC, CWnd* pWndStatic, CRect rect, BOOL bHorz) {
    CQelPStatic* pStatic = DYNAMIC_DOWNCAST(CQelPStatic, pWndStatic);
    if (pDC == NULL || !IsFlatColorDisplay() || pStatic == NULL) return;
    if (pStatic->m_bBackstageMode && UsesWhiteDialogBackground())
        pDC->FillRect(rect, CBrush::FromHandle((HBRUSH)::GetStockObject(WHITE_BRUSH)));
    else
        pDC->FillRect(rect, &brDialogBack);
    CQelPDrawManager dm(*pDC);
    if (bHorz) {
        const int y = (rect.top + rect.bottom) / 2;
        dm.DrawLine(rect.left, y, rect.right, y, clrSeparator);
    } else {
        const int x = (rect.left + rect.right) / 2;
        dm.DrawLine(x, rect.top, x, rect.bottom, clrSeparator);
    }
}

// ---------------------------------------------------------------------------
// Expanding boxes and property-list groups (slots 169, 172)

void CQelPVisualManagerVS2010::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2008::OnDrawExpandingBox(pDC, rect, bIsOpened, clrBox);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF clr = clrBox;
    if (clr == gd.clrThemeText)
        clr = gd.clrThemeDkShadow;
    else if (clr == gd.clrBtnText)
        clr = gd.clrBtnDkShadow;

    const int s = std::min(rect.Width(), rect.Height());
    CRect rectBox;
    rectBox.left = (rect.left + rect.right) / 2 - s / 2;
    rectBox.top = (rect.top + rect.bottom) / 2 - s / 2;
    rectBox.right = rectBox.left + s;
    rectBox.bottom = rectBox.top + s;
    rectBox.DeflateRect(1, 1);
    CQelPDrawManager dm(*pDC);

    if (bIsOpened) {
        rectBox.right--;
        rectBox.bottom--;
        // A filled right triangle: its right angle at the bottom right.
        const POINT pts[3] = {
            {rectBox.left, rectBox.bottom}, {rectBox.right, rectBox.bottom}, {rectBox.right, rectBox.top}};
        CRgn rgnTriangle;
        if (!rgnTriangle.CreatePolygonRgn(const_cast<POINT*>(pts), 3, WINDING)) return;
        CRect rectClip;
        const int nClip = pDC->GetClipBox(&rectClip);
        if (nClip != NULLREGION && nClip != ERROR && !rectClip.IsRectEmpty()) {
            CRect rectMeet;
            if (!rectMeet.IntersectRect(rectClip, rectBox)) return;
            const int nSaved = pDC->SaveDC();
            pDC->SelectClipRgn(&rgnTriangle, RGN_AND);
            dm.DrawRect(rectBox, clr, QelNoColor);
            pDC->RestoreDC(nSaved);
        } else {
            pDC->SelectClipRgn(&rgnTriangle);
            dm.DrawRect(rectBox, clr, QelNoColor);
            pDC->SelectClipRgn(NULL);
        }
        return;
    }

    // An outlined triangle pointing along the reading direction.
    if ((rectBox.bottom - rectBox.top) % 2 == 0) rectBox.bottom--;
    const int h = rectBox.bottom - rectBox.top;
    rectBox.right = rectBox.left + h * 5 / 7;
    rectBox.OffsetRect(h / 7, 0);
    const BOOL bRTL = gd.bIsRTL;
    if ((rectBox.right - rectBox.left) % 2 == 0) {
        if (bRTL)
            rectBox.left++;
        else
            rectBox.right--;
    }
    const int l = rectBox.left, t = rectBox.top, r = rectBox.right, b = rectBox.bottom, m = (t + b) / 2;
    if (!bRTL) {
        dm.DrawLineAntiAliased(l, t, r, m, clr);
        dm.DrawLineAntiAliased(r, m, l, b, clr);
        dm.DrawLineAntiAliased(l, b, l, t, clr);
    } else {
        dm.DrawLineAntiAliased(r, t, l, m, clr);
        dm.DrawLineAntiAliased(l, m, r, b, clr);
        dm.DrawLineAntiAliased(r, b, r, t, clr);
    }
}

void CQelPVisualManagerVS2010::OnFillPropListGroup(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay() || !QelPropListFollowsLook(pPropList)) {
        CQelPVisualManagerVS2008::OnFillPropListGroup(pDC, pPropList, rect);
        return;
    }
    pDC->FillRect(rect, &brToolBarGradientLight);
}
