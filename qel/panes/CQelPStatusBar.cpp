// The status bar: the texts of its panes.
#include "CQelPStatusBar.h"

IMPLEMENT_DYNCREATE(CQelPStatusBar, CQelPControlBar)

CQelPStatusBar::CQelPStatusBar() {}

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
