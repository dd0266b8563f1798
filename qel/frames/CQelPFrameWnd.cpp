// The library's SDI frame window.
#include "CQelPFrameWnd.h"

IMPLEMENT_DYNCREATE(CQelPFrameWnd, CFrameWnd)

CQelPFrameWnd::CQelPFrameWnd() : m_Impl(this) {}

CQelPFrameWnd::~CQelPFrameWnd() {}

// ---- Popup menu hooks ----

BOOL CQelPFrameWnd::ShowPopupMenuHook(CQelPPopupMenu* pMenuPopup) { return m_Impl.OnShowPopupMenu(pMenuPopup); }

BOOL CQelPFrameWnd::ClosePopupMenuHook(CQelPPopupMenu* pMenuPopup) {
    m_Impl.OnClosePopupMenu(pMenuPopup);
    return TRUE;
}

BOOL CQelPFrameWnd::OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage) {
    return m_Impl.OnDrawMenuImage(pDC, pMenuButton, rectImage);
}
