// The status bar: the texts of its panes and the backstage view's mark.
#include "CQelPStatusBar.h"

IMPLEMENT_DYNCREATE(CQelPStatusBar, CQelPControlBar)

CQelPStatusBar::CQelPStatusBar() : m_bTemporarilyHidden(FALSE), m_bShowWhenBack(FALSE) {}

CQelPStatusBar::~CQelPStatusBar() {}

BOOL CQelPStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate) {
    if (nIndex < 0) return FALSE;
    if (lpszNewText == NULL || *lpszNewText == 0)
        m_mapPaneTexts.RemoveKey(nIndex);
    else
        m_mapPaneTexts[nIndex] = lpszNewText;
    if (bUpdate && GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
    return TRUE;
}

CString CQelPStatusBar::GetPaneText(int nIndex) const {
    CString strText;
    m_mapPaneTexts.Lookup(nIndex, strText);
    return strText;
}

BOOL CQelPStatusBar::GetExtendedArea(CRect& rect) const {
    rect.SetRectEmpty();
    return FALSE;
}

BOOL CQelPStatusBar::IsVisible() const { return m_bTemporarilyHidden ? m_bShowWhenBack : CQelPControlBar::IsVisible(); }

void CQelPStatusBar::ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate) {
    // Hidden by the backstage view: the request is kept and applied when the
    // view gives the bar back.
    if (m_bTemporarilyHidden) {
        m_bShowWhenBack = bShow;
        return;
    }
    CQelPControlBar::ShowControlBar(bShow, bDelay, bActivate);
}
