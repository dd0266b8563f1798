// The library's MDI frame window.
#include "CQelPMDIFrameWnd.h"

IMPLEMENT_DYNCREATE(CQelPMDIFrameWnd, CMDIFrameWnd)

CQelPMDIFrameWnd::CQelPMDIFrameWnd() : m_Impl(this) {}

CQelPMDIFrameWnd::~CQelPMDIFrameWnd() {}

// ---- Popup menu hooks ----

BOOL CQelPMDIFrameWnd::ShowPopupMenuHook(CQelPPopupMenu* pMenuPopup) { return m_Impl.OnShowPopupMenu(pMenuPopup); }

BOOL CQelPMDIFrameWnd::ClosePopupMenuHook(CQelPPopupMenu* pMenuPopup) {
    m_Impl.OnClosePopupMenu(pMenuPopup);
    return TRUE;
}

BOOL CQelPMDIFrameWnd::OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage) {
    return m_Impl.OnDrawMenuImage(pDC, pMenuButton, rectImage);
}

// ---- Menu bar ----

BEGIN_MESSAGE_MAP(CQelPMDIFrameWnd, CMDIFrameWnd)
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

void CQelPMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    if (!m_Impl.OnUpdateFrameMenu(hMenuAlt)) CMDIFrameWnd::OnUpdateFrameMenu(hMenuAlt);
}

void CQelPMDIFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    CMDIFrameWnd::OnWindowPosChanged(lpwndpos);
    m_Impl.OnChangeMDIMaximize();
}
