// CQelPTabDropTarget: activation of tabs under a drag, toolbar buttons in
// customization mode (see the header).
#include "CQelPBaseTabWnd.h"
#include "CQelPTabDropTarget.h"
#include "QelTabNeighbours.h"

BOOL CQelPTabDropTarget::Register(CQelPBaseTabWnd* pOwner) {
    m_pOwner = pOwner;
    return COleDropTarget::Register(pOwner);
}

BOOL CQelPTabDropTarget::IsCustomizeButtonDrag(COleDataObject* pDataObject) const {
    return QelTabNeighbours::IsCustomizeMode() && QelTabNeighbours::HasToolbarButtonData(pDataObject);
}

DROPEFFECT CQelPTabDropTarget::OnDragEnter(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                           CPoint point) {
    if (m_pOwner == NULL || !IsCustomizeButtonDrag(pDataObject)) return DROPEFFECT_NONE;
    return m_pOwner->OnDragEnterButton(pDataObject, dwKeyState, point);
}

DROPEFFECT CQelPTabDropTarget::OnDragOver(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    if (m_pOwner == NULL) return DROPEFFECT_NONE;
    if (IsCustomizeButtonDrag(pDataObject)) return m_pOwner->OnDragOverButton(pDataObject, dwKeyState, point);
    const int iTab = m_pOwner->GetTabFromPoint(point);
    if (iTab >= 0 && iTab != m_pOwner->GetActiveTab()) m_pOwner->SetActiveTab(iTab);
    return DROPEFFECT_NONE;
}

DROPEFFECT CQelPTabDropTarget::OnDropEx(CWnd* /*pWnd*/, COleDataObject* pDataObject, DROPEFFECT dropEffect,
                                        DROPEFFECT /*dropList*/, CPoint point) {
    if (m_pOwner == NULL || !IsCustomizeButtonDrag(pDataObject)) return DROPEFFECT_NONE;
    return m_pOwner->OnDropButton(pDataObject, dropEffect, point) ? dropEffect : DROPEFFECT_NONE;
}

void CQelPTabDropTarget::OnDragLeave(CWnd* /*pWnd*/) {
    if (m_pOwner != NULL) m_pOwner->OnDragLeaveButton();
}
