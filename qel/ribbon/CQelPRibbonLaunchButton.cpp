// The launch button in the corner of a panel's caption (see the header).
#include "CQelPRibbonLaunchButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPVisualManager.h"

IMPLEMENT_DYNCREATE(CQelPRibbonLaunchButton, CQelPRibbonButton)

CQelPRibbonLaunchButton::CQelPRibbonLaunchButton() : m_pPanel(NULL) {}

CQelPRibbonLaunchButton::~CQelPRibbonLaunchButton() {}

BOOL CQelPRibbonLaunchButton::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPRibbonButton::FillAccessibilityData(pOwner, data);
    data.m_nAccHit |= STATE_SYSTEM_HASPOPUP;
    return TRUE;
}

CSize CQelPRibbonLaunchButton::GetRegularSize(CDC* pDC) {
    return m_pPanel != NULL ? CSize(0, 0) : CQelPRibbonButton::GetRegularSize(pDC);
}

void CQelPRibbonLaunchButton::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty() || IsHidden()) return;
    if (m_pPanel != NULL)
        CQelPVisualManager::GetInstance()->OnDrawRibbonLaunchButton(pDC, this, m_pPanel);
    else
        CQelPRibbonButton::OnDraw(pDC);
}

CQelPBaseRibbonElement* CQelPRibbonLaunchButton::CreateCustomCopy() {
    CQelPRibbonButton* pCopy = new CQelPRibbonButton;
    pCopy->CopyFrom(*this);
    if (pCopy->GetText().IsEmpty()) pCopy->SetText(GetToolTipText());
    return pCopy;
}

CRect CQelPRibbonLaunchButton::GetKeyTipRect(CDC* pDC, BOOL bIsMenu) {
    if (m_pPanel == NULL) return CQelPRibbonButton::GetKeyTipRect(pDC, bIsMenu);
    const CSize size = GetKeyTipSize(pDC);
    if (size == CSize(0, 0) || m_rect.IsRectEmpty()) return CRect(0, 0, 0, 0);
    const int nRight = m_pPanel->GetRect().right;
    return CRect(CPoint(nRight - size.cx, m_rect.bottom), size);
}

void CQelPRibbonLaunchButton::OnClick(CPoint point) {
    if (m_pParentMenu != NULL) {
        m_pParentMenu->OnClickElement(this, point);
        return;
    }
    NotifyCommand(FALSE);
}
