// The ribbon label.
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonLabel.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelTextColorScope.h"

IMPLEMENT_DYNCREATE(CQelPRibbonLabel, CQelPRibbonButton)

namespace {

// Widths a multi-line label tries, in pixels.
const int kLabelWrapStart = 10;
const int kLabelWrapStep = 10;
const int kLabelWrapLast = 190;

}  // namespace

CQelPRibbonLabel::CQelPRibbonLabel() : m_bIsMenuLabelStyle(FALSE) {}

CQelPRibbonLabel::CQelPRibbonLabel(LPCTSTR lpszText, BOOL bIsMultiLine) : m_bIsMenuLabelStyle(FALSE) {
    m_strText = lpszText;
    m_bIsAlwaysLarge = bIsMultiLine;
}

void CQelPRibbonLabel::CopyFrom(const CQelPBaseRibbonElement& s) {
    CQelPRibbonButton::CopyFrom(s);
    const CQelPRibbonLabel* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonLabel, &s);
    if (pSrc != NULL) m_bIsMenuLabelStyle = pSrc->m_bIsMenuLabelStyle;
}

CFont* CQelPRibbonLabel::BoldFont() {
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, GetParentWnd());
    return pBar != NULL && pBar->GetSafeHwnd() != NULL ? pBar->GetBoldFont() : &g_QelGlobalData.fontBold;
}

void CQelPRibbonLabel::OnCalcTextSize(CDC* pDC) {
    if (pDC == NULL) return;
    if (IsHeading()) {
        CFont* pOldFont = pDC->SelectObject(BoldFont());
        CQelPRibbonButton::OnCalcTextSize(pDC);
        pDC->SelectObject(pOldFont);
        return;
    }
    if (!m_bIsAlwaysLarge) {
        CQelPRibbonButton::OnCalcTextSize(pDC);
        return;
    }
    // The first width whose wrapped text is at most twice the large image
    // high and no wider than the width.
    const CSize sizeImage = m_pParent != NULL ? m_pParent->GetImageSize(TRUE) : CSize(0, 0);
    if (sizeImage == CSize(0, 0)) {
        CQelPRibbonButton::OnCalcTextSize(pDC);
        return;
    }
    CSize sizeText(0, 0);
    for (int cx = kLabelWrapStart; cx <= kLabelWrapLast; cx += kLabelWrapStep) {
        CRect rectText(0, 0, cx, 10000);
        int cy = pDC->DrawText(m_strText, rectText, DT_CALCRECT | DT_WORDBREAK);
        sizeText = CSize(cx, cy);
        if (cy <= 2 * sizeImage.cy && rectText.Width() <= cx) break;
    }
    m_sizeTextRight = sizeText;
}

CSize CQelPRibbonLabel::GetRegularSize(CDC* pDC) {
    m_szMargin = IsHeading() ? CSize(3, 3) : CSize(2, 4);
    OnCalcTextSize(pDC);
    return CSize(m_sizeTextRight.cx + 2 * m_szMargin.cx, m_sizeTextRight.cy + 2 * m_szMargin.cy + m_sizeExtra.cy);
}

void CQelPRibbonLabel::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    CRect rectText = m_rect;
    rectText.DeflateRect(m_szMargin.cx, 0);
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    QelTextColorScope color(pDC, QelNoColor);
    CFont* pOldFont = NULL;
    UINT uiFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (IsHeading()) {
        color.Set(pLook->OnDrawMenuLabel(pDC, m_rect));
        rectText.bottom -= 2;
        pOldFont = pDC->SelectObject(BoldFont());
    } else {
        color.Set(pLook->OnDrawRibbonLabel(pDC, this, m_rect));
    }
    if (!IsHeading() && m_bIsAlwaysLarge) {
        uiFormat = DT_WORDBREAK | DT_NOPREFIX;
        CRect rectCalc(0, 0, rectText.Width(), 10000);
        int cy = pDC->DrawText(m_strText, rectCalc, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        int nLeftOver = rectText.Height() - cy;
        if (nLeftOver > 0) rectText.DeflateRect(0, nLeftOver / 2);
    }
    DoDrawText(pDC, m_strText, rectText, uiFormat);
    if (pOldFont != NULL) pDC->SelectObject(pOldFont);
}

BOOL CQelPRibbonLabel::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPBaseRibbonElement::FillAccessibilityData(pOwner, data);
    data.m_nAccRole = ROLE_SYSTEM_STATICTEXT;
    data.m_nAccHit = 0;
    data.m_strAccDefAction.Empty();
    return TRUE;
}
