// The ribbon radio button.
#include "CQelPRibbonRadioButton.h"
#include "CQelPVisualManager.h"

IMPLEMENT_DYNCREATE(CQelPRibbonRadioButton, CQelPRibbonCheckBox)

CQelPRibbonRadioButton::CQelPRibbonRadioButton() {}

CQelPRibbonRadioButton::CQelPRibbonRadioButton(UINT nID, LPCTSTR lpszText) : CQelPRibbonCheckBox(nID, lpszText) {}

void CQelPRibbonRadioButton::OnDrawCheckBox(CDC* pDC, CRect rectCheck) {
    const BOOL bHot = IsHotForDrawing();
    const BOOL bPressedHot = m_bIsPressed && bHot;
    CQelPVisualManager::GetInstance()->OnDrawRadioButton(pDC, rectCheck, m_bIsChecked || bPressedHot, bHot, bPressedHot,
                                                         !m_bIsDisabled);
}

void CQelPRibbonRadioButton::OnDrawMarkOnList(CDC* pDC, CRect rectCheck, BOOL /*bIsSelected*/, BOOL /*bHighlighted*/) {
    CQelPVisualManager::GetInstance()->OnDrawRibbonRadioMark(pDC, rectCheck, m_bIsDisabled);
}

BOOL CQelPRibbonRadioButton::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPRibbonCheckBox::FillAccessibilityData(pOwner, data);
    data.m_nAccRole = ROLE_SYSTEM_RADIOBUTTON;
    return TRUE;
}
