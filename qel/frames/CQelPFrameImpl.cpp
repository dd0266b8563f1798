// CQelPFrameImpl: membership of the process-wide frame list.
#include "CQelPFrameImpl.h"
#include "CQelPMenuBar.h"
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
    if (pMenuPopup != NULL) OnShowCustomizeList(pMenuPopup);
    if (pMenuPopup != NULL) QelActivePopupMenu = pMenuPopup;
    OnMenuShown(pMenuPopup);
    return TRUE;
}

void CQelPFrameImpl::OnClosePopupMenu(CQelPPopupMenu* pMenuPopup) {
    if (pMenuPopup == NULL) return;
    m_bMenuClosedByEscape = pMenuPopup->m_bClosedByEscape;
    if (QelActivePopupMenu == pMenuPopup) QelActivePopupMenu = NULL;
    OnMenuClosed(pMenuPopup);
}

BOOL CQelPFrameImpl::OnDrawMenuImage(CDC*, const CQelPToolbarMenuButton*, const CRect&) { return FALSE; }

// ---- Menu bar ----

void CQelPFrameImpl::SetMenuBar(CQelPMenuBar* pMenuBar) {
    m_pMenuBar = pMenuBar;
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pFrame);
    if (pMenuBar == NULL || pFrame == NULL) return;
    HMENU hMenu = pFrame->GetSafeHwnd() != NULL ? ::GetMenu(pFrame->GetSafeHwnd()) : NULL;
    if (hMenu == NULL) hMenu = pFrame->m_hMenuDefault;
    m_hDefaultMenu = hMenu;
    m_nIDDefaultResource = pFrame->m_nIDHelp;
    pMenuBar->OnDefaultMenuLoaded(hMenu);
    pMenuBar->CreateFromMenu(hMenu, TRUE, FALSE);
    if (pFrame->GetSafeHwnd() != NULL) ::SetMenu(pFrame->GetSafeHwnd(), NULL);
    pMenuBar->SetDefaultMenuResId(m_nIDDefaultResource);
}

BOOL CQelPFrameImpl::OnUpdateFrameMenu(HMENU hMenuAlt) {
    CMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, m_pFrame);
    if (m_pMenuBar == NULL || pFrame == NULL) return FALSE;
    if (pFrame->GetSafeHwnd() != NULL && ::GetMenu(pFrame->GetSafeHwnd()) != NULL)
        ::SetMenu(pFrame->GetSafeHwnd(), NULL);
    HMENU hMenu = NULL;
    if (CMDIChildWnd* pChild = pFrame->MDIGetActive()) hMenu = pChild->m_hMenuShared;
    if (hMenu == NULL) hMenu = hMenuAlt;
    if (hMenu == NULL) hMenu = m_hDefaultMenu;
    m_pMenuBar->CreateFromMenu(hMenu, FALSE, FALSE);
    return TRUE;
}

void CQelPFrameImpl::OnChangeMDIMaximize() {
    CMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, m_pFrame);
    if (m_pMenuBar == NULL || pFrame == NULL || m_pMenuBar->GetSafeHwnd() == NULL) return;
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pChild = pFrame->MDIGetActive(&bMaximized);
    m_pMenuBar->SetMaximizeMode(bMaximized, bMaximized ? pChild : NULL, TRUE);
}

CQelPMenuBar* CQelPFrameImpl::CreateAutoMenuBar() {
    if (m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL || ::GetMenu(m_pFrame->GetSafeHwnd()) == NULL ||
        m_pDockManager == NULL || m_pMenuBar != NULL)
        return NULL;
    std::unique_ptr<CQelPMenuBar> pBar(new CQelPMenuBar);
    if (!pBar->Create(m_pFrame, WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_TOP | CBRS_HIDE_INPLACE, 0xE806))
        return NULL;
    pBar->SetControlBarStyle(pBar->GetControlBarStyle() | 0x34);
    m_pAutoMenuBar = std::move(pBar);
    return m_pAutoMenuBar.get();
}
