// CQelPCaptionButtonTracking: mouse tracking of owner-drawn caption buttons
// (see the header).
#include "CQelPCaptionButtonTracking.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPPopupMenu.h"

CQelPCaptionButtonTracking::CQelPCaptionButtonTracking(CWnd* pOwner, const CObList& lstButtons, int& nHot,
                                                       int& nPressed, CRect& rectInvalid)
    : m_pOwner(pOwner), m_lstButtons(lstButtons), m_nHot(nHot), m_nPressed(nPressed), m_rectInvalid(rectInvalid) {}

CQelPFrameCaptionButton* CQelPCaptionButtonTracking::Find(UINT nHit) const {
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != NULL;) {
        CQelPFrameCaptionButton* pButton = (CQelPFrameCaptionButton*)m_lstButtons.GetNext(pos);
        if (pButton->GetHit() == nHit) return pButton;
    }
    return NULL;
}

void CQelPCaptionButtonTracking::Redraw(CQelPFrameCaptionButton* pButton) {
    if (pButton == NULL || m_pOwner == NULL || m_pOwner->GetSafeHwnd() == NULL) return;
    m_rectInvalid = pButton->GetRect();
    m_pOwner->SendMessage(WM_NCPAINT, 0);
    m_rectInvalid.SetRectEmpty();
    m_pOwner->UpdateWindow();
}

void CQelPCaptionButtonTracking::Track(UINT nHit) {
    if (CQelPPopupMenu::GetActiveMenu() != NULL) return;
    CQelPFrameCaptionButton* pButton = Find(nHit);
    const int nNewHot = (pButton != NULL && pButton->m_bEnabled) ? (int)nHit : 0;
    if (nNewHot == m_nHot) return;
    CQelPFrameCaptionButton* pOld = Find((UINT)m_nHot);
    const BOOL bWasHot = m_nHot != 0;
    m_nHot = nNewHot;
    if (pOld != NULL) {
        pOld->m_bHighlighted = FALSE;
        Redraw(pOld);
    }
    if (pButton != NULL && nNewHot != 0) {
        pButton->m_bHighlighted = TRUE;
        Redraw(pButton);
    }
    // A pressed button keeps the capture it took when it first became hot.
    if (m_nPressed != 0) return;
    if (!bWasHot && nNewHot != 0)
        m_pOwner->SetCapture();
    else if (nNewHot == 0 && ::GetCapture() == m_pOwner->GetSafeHwnd())
        ::ReleaseCapture();
}

void CQelPCaptionButtonTracking::Press() {
    CQelPFrameCaptionButton* pButton = Find((UINT)m_nHot);
    if (pButton == NULL) return;
    m_nPressed = m_nHot;
    pButton->m_bPressed = TRUE;
    Redraw(pButton);
}

void CQelPCaptionButtonTracking::Release() {
    CQelPFrameCaptionButton* pHot = Find((UINT)m_nHot);
    CQelPFrameCaptionButton* pPressed = Find((UINT)m_nPressed);
    m_nHot = m_nPressed = 0;
    for (CQelPFrameCaptionButton* p : {pHot, pPressed}) {
        if (p == NULL) continue;
        p->m_bHighlighted = p->m_bPressed = FALSE;
        Redraw(p);
    }
    if (m_pOwner != NULL && ::GetCapture() == m_pOwner->GetSafeHwnd()) ::ReleaseCapture();
}
