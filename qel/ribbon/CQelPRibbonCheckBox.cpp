// The ribbon check box and radio button.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPRibbonCheckBox.h"
#include "CQelPVisualManager.h"
#include "QelNoColor.h"
#include "QelTextColorScope.h"

IMPLEMENT_DYNCREATE(CQelPRibbonCheckBox, CQelPRibbonButton)

namespace {
// The focus rectangle of a box drawn on glass.
const COLORREF kGlassFocusColor = RGB(0x7F, 0x7F, 0x7F);
}  // namespace

CQelPRibbonCheckBox::CQelPRibbonCheckBox() {}

CQelPRibbonCheckBox::CQelPRibbonCheckBox(UINT nID, LPCTSTR lpszText) : CQelPRibbonButton(nID, lpszText) {}

CSize CQelPRibbonCheckBox::GetRegularSize(CDC* /*pDC*/) {
    m_szMargin = CSize(2, 3);
    const CSize sizeBox = CQelPVisualManager::GetInstance()->GetCheckBoxSize();
    return CSize(m_sizeExtra.cx + sizeBox.cx + m_sizeTextRight.cx + 2 + 10,
                 m_sizeExtra.cy + std::max<int>((int)m_sizeTextRight.cy, (int)sizeBox.cy + 6));
}

void CQelPRibbonCheckBox::OnDrawCheckBox(CDC* pDC, CRect rectCheck) {
    const BOOL bHot = IsHotForDrawing();
    const BOOL bPressedHot = m_bIsPressed && bHot;
    int nState = 0;
    if (m_bIsChecked == 2)
        nState = 2;
    else if (m_bIsChecked || bPressedHot)
        nState = 1;
    CQelPVisualManager::GetInstance()->OnDrawCheckBoxEx(pDC, rectCheck, nState, bHot, bPressedHot, !m_bIsDisabled);
}

void CQelPRibbonCheckBox::OnDrawMarkOnList(CDC* pDC, CRect rectCheck, BOOL /*bIsSelected*/, BOOL /*bHighlighted*/) {
    CQelPVisualManager::GetInstance()->OnDrawRibbonCheckMark(pDC, rectCheck, m_bIsDisabled);
}

void CQelPRibbonCheckBox::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    if (DrawClassicMenuItem(pDC)) return;
    const CSize sizeBox = CQelPVisualManager::GetInstance()->GetCheckBoxSize();
    CRect rectInner = m_rect;
    rectInner.DeflateRect(m_szMargin);
    CRect rectCheck(CPoint(rectInner.left + 1, rectInner.CenterPoint().y - sizeBox.cx / 2), sizeBox);
    OnDrawCheckBox(pDC, rectCheck);

    CRect rectText = m_rect;
    rectText.left = rectCheck.right + 4;
    {
        // A quick access copy stands on the toolbar's background, not the
        // panel's: it takes the toolbar's disabled text colour.
        CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
        COLORREF clrDisabled = QelNoColor;
        if (m_bIsDisabled)
            clrDisabled = m_bQuickAccessMode ? pLook->GetRibbonQuickAccessToolbarTextColor(TRUE)
                                             : pLook->GetRibbonElementTextColor(this, TRUE);
        QelTextColorScope color(pDC, clrDisabled);
        // Text on glass takes its colour from the call, not from the DC.
        DoDrawText(pDC, m_strText, rectText, DT_SINGLELINE | DT_VCENTER, g_bDrawOnGlass ? clrDisabled : QelNoColor);
    }
    if (m_bIsFocused) {
        CRect rectFocus = rectText;
        rectFocus.OffsetRect(-2, 0);
        rectFocus.DeflateRect(0, 2);
        // An inverting focus rectangle would wipe glass's alpha: a grey one.
        if (g_bDrawOnGlass)
            CQelPDrawManager(*pDC).DrawFocusRect(rectFocus, kGlassFocusColor);
        else
            pDC->DrawFocusRect(rectFocus);
    }
}

void CQelPRibbonCheckBox::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                                       BOOL bHighlighted) {
    BOOL bDisabled = m_bIsDisabled;
    m_bIsDisabled = FALSE;
    CRect rectMark;
    if (rect.Height() < nTextOffset) {
        const int nSide = rect.Height();
        rectMark = CRect(CPoint(rect.left + (nTextOffset - nSide) / 2, rect.top), CSize(nSide, nSide));
    } else {
        rectMark =
            CRect(CPoint(rect.left, rect.top + (rect.Height() - nTextOffset) / 2), CSize(nTextOffset, nTextOffset));
    }
    OnDrawMarkOnList(pDC, rectMark, bIsSelected, bHighlighted);
    CRect rectText = rect;
    rectText.left += nTextOffset + 3;
    rectText.right -= 3;
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    m_bIsDisabled = bDisabled;
}

BOOL CQelPRibbonCheckBox::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPRibbonButton::FillAccessibilityData(pOwner, data);
    data.m_nAccRole = ROLE_SYSTEM_CHECKBUTTON;
    data.m_strAccDefAction = m_bIsChecked ? L"Uncheck" : L"Check";
    return TRUE;
}
