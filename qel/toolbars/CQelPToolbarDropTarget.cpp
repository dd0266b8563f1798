// The toolbars' drop target and drop source (see CQelPToolbarDropTarget.h).
#include "CQelPLocalResource.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarDropTarget.h"
#include "QelStartup.h"
#include "qel/QelCustomizeResources.h"

CQelPToolbarDropSource QelToolbarDropSource QEL_STARTUP(QelStartupToolbar);

// ---- Drop target -----------------------------------------------------------------------------

BOOL CQelPToolbarDropTarget::Register(CQelPToolBar* pOwner) {
    m_pOwner = pOwner;
    return COleDropTarget::Register(pOwner);
}

BOOL CQelPToolbarDropTarget::Accepts(COleDataObject* pDataObject) const {
    return QelCustomizeMode != NULL && pDataObject != NULL &&
           pDataObject->IsDataAvailable(CQelPToolbarButton::GetClipboardFormat());
}

DROPEFFECT CQelPToolbarDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    if (m_pOwner == NULL || !Accepts(pDataObject)) return DROPEFFECT_NONE;
    return m_pOwner->OnDragEnter(pDataObject, dwKeyState, point);
}

DROPEFFECT CQelPToolbarDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    if (m_pOwner == NULL || !Accepts(pDataObject)) return DROPEFFECT_NONE;
    return m_pOwner->OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CQelPToolbarDropTarget::OnDropEx(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT,
                                            CPoint point) {
    if (m_pOwner == NULL || !Accepts(pDataObject)) return DROPEFFECT_NONE;
    return m_pOwner->OnDrop(pDataObject, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
}

void CQelPToolbarDropTarget::OnDragLeave(CWnd*) {
    if (m_pOwner != NULL) m_pOwner->OnDragLeave();
}

// ---- Drop source -----------------------------------------------------------------------------

void CQelPToolbarDropSource::LoadCursors() {
    if (m_hcurDelete != NULL) return;
    CQelPLocalResource locRes;
    HINSTANCE hinst = AfxGetResourceHandle();
    m_hcurDelete = ::LoadCursor(hinst, MAKEINTRESOURCE(IDC_QELP_DRAG_DELETE));
    m_hcurMove = ::LoadCursor(hinst, MAKEINTRESOURCE(IDC_QELP_DRAG_MOVE));
    m_hcurCopy = ::LoadCursor(hinst, MAKEINTRESOURCE(IDC_QELP_DRAG_COPY));
}

BOOL CQelPToolbarDropSource::OnBeginDrag(CWnd* pWnd) {
    LoadCursors();
    m_bDragStarted = TRUE;
    return COleDropSource::OnBeginDrag(pWnd);
}

SCODE CQelPToolbarDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
    if (m_bDeleteOnDrop && m_hcurDelete != NULL) ::SetCursor(m_hcurDelete);
    m_bEscapePressed = bEscapePressed;
    return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}

SCODE CQelPToolbarDropSource::GiveFeedback(DROPEFFECT dropEffect) {
    HCURSOR hcur = NULL;
    switch (dropEffect) {
    case DROPEFFECT_COPY: hcur = m_hcurCopy; break;
    case DROPEFFECT_MOVE: hcur = m_hcurMove; break;
    default: hcur = m_hcurDelete; break;
    }
    if (hcur == NULL) return COleDropSource::GiveFeedback(dropEffect);
    ::SetCursor(hcur);
    return S_OK;
}
