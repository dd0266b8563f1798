// The ribbon edit's spin: value changes become the element's text and command.
#include "CQelPButton.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonEditCtrl.h"
#include "CQelPRibbonSpinButtonCtrl.h"

IMPLEMENT_DYNAMIC(CQelPRibbonSpinButtonCtrl, CQelPSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CQelPRibbonSpinButtonCtrl, CQelPSpinButtonCtrl)
    ON_NOTIFY_REFLECT(UDN_DELTAPOS, &CQelPRibbonSpinButtonCtrl::OnDeltapos)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CQelPRibbonSpinButtonCtrl::CQelPRibbonSpinButtonCtrl(CQelPRibbonEdit* pEdit) : m_bQuickAccess(FALSE), m_pEdit(pEdit) {}

CQelPRibbonSpinButtonCtrl::~CQelPRibbonSpinButtonCtrl() {}

void CQelPRibbonSpinButtonCtrl::OnDraw(CDC* pDC) {
    CQelPRibbonBar* pBar = m_pEdit != NULL ? m_pEdit->GetRibbonBar() : NULL;
    if (!m_bQuickAccess || pBar == NULL || !pBar->IsQuickAccessToolbarOnTop()) {
        CQelPSpinButtonCtrl::OnDraw(pDC);
        return;
    }
    CQelPDrawOnGlass glass(pBar->IsTransparentCaption());
    CQelPSpinButtonCtrl::OnDraw(pDC);
}

void CQelPRibbonSpinButtonCtrl::OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    CWnd* pBuddy = GetBuddy();
    if (m_pEdit == NULL || pBuddy == NULL) return;
    CString strText;
    pBuddy->GetWindowText(strText);
    m_pEdit->SetEditText(strText);
    m_pEdit->OnSpin(reinterpret_cast<NMUPDOWN*>(pNMHDR));
    m_pEdit->m_nNotifyReason = CQelPRibbonEdit::ReasonSpin;
    m_pEdit->NotifyCommand(TRUE);
}

void CQelPRibbonSpinButtonCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    CQelPRibbonEditCtrl* pFocused = DYNAMIC_DOWNCAST(CQelPRibbonEditCtrl, CWnd::FromHandlePermanent(::GetFocus()));
    if (pFocused != NULL) pFocused->CommitEditing(GetBuddy());
    CQelPSpinButtonCtrl::OnLButtonDown(nFlags, point);
}
