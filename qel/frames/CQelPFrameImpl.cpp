// CQelPFrameImpl: membership of the process-wide frame list.
#include "CQelPFrameImpl.h"
#include "CQelPPopupMenu.h"

CList<CQelPFrameImpl*, CQelPFrameImpl*> QelAllFrameImpls;

CQelPFrameImpl::CQelPFrameImpl(CWnd* pFrame)
    : m_pFrame(pFrame), m_pRibbonBar(NULL), m_bNoRegion(FALSE), m_pDockManager(NULL), m_bMenuClosedByEscape(FALSE) {
    QelAllFrameImpls.AddTail(this);
}

CQelPFrameImpl::~CQelPFrameImpl() {
    POSITION pos = QelAllFrameImpls.Find(this);
    if (pos != NULL) QelAllFrameImpls.RemoveAt(pos);
}

// ---- Popup menus ----

BOOL CQelPFrameImpl::OnShowPopupMenu(CQelPPopupMenu* pMenuPopup) {
    if (pMenuPopup != NULL) QelActivePopupMenu = pMenuPopup;
    return TRUE;
}

void CQelPFrameImpl::OnClosePopupMenu(CQelPPopupMenu* pMenuPopup) {
    if (pMenuPopup == NULL) return;
    m_bMenuClosedByEscape = pMenuPopup->m_bClosedByEscape;
    if (QelActivePopupMenu == pMenuPopup) QelActivePopupMenu = NULL;
}

BOOL CQelPFrameImpl::OnDrawMenuImage(CDC*, const CQelPToolbarMenuButton*, const CRect&) { return FALSE; }
