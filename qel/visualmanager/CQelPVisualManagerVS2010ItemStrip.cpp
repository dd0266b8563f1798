// CQelPVisualManagerVS2010, row charts and custom-drawn items: a header cell
// in the light face gradient with separator lines at its right and bottom,
// and the hot and pressed fill of a custom-drawn item of a control drawn in
// the look's colours (its own visual-manager flag), framed in the menu-item
// border. Without the flat colours the looks below apply.
#include "CQelPDrawManager.h"
#include "CQelPVisualManagerVS2010.h"
#include "QelOwnLook.h"

void CQelPVisualManagerVS2010::OnDrawRowChartHeaderCell(CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2008::OnDrawRowChartHeaderCell(pChart, pDC, rect, bFlag);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, clrMenuLight, clrLightFace, TRUE);
    CPen* pOldPen = pDC->SelectObject(&penSeparator);
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
}

// nState is one custom-draw item state: selected (pressed), hot or the
// other side hot. A disabled control shows no highlight at all.
BOOL CQelPVisualManagerVS2010::OnDrawItemStripSplitButton(CDC* pDC, CWnd* pCtrl, CRect rect, UINT nState) {
    if (!IsFlatColorDisplay() || !QelOwnLook::HasVisualManagerStyle(pCtrl))
        return CQelPVisualManagerVS2008::OnDrawItemStripSplitButton(pDC, pCtrl, rect, nState);
    rect.DeflateRect(1, 1);
    if (::IsWindow(pCtrl->GetSafeHwnd()) && !pCtrl->IsWindowEnabled()) return FALSE;
    CBrush* pBrush = NULL;
    if (nState == CDIS_SELECTED) {
        pBrush = &brHighlightDn;
    } else if (nState == CDIS_HOT || nState == CDIS_OTHERSIDEHOT) {
        pBrush = &brHighlight;
    }
    if (pBrush == NULL) return nState != 0;
    if (pDC == NULL) return TRUE;
    OnFillHighlightedArea(pDC, rect, pBrush, NULL);
    pDC->Draw3dRect(rect, clrMenuItemBorder, clrMenuItemBorder);
    return TRUE;
}
