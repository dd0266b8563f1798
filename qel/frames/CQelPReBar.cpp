// A rebar control bar (see the header).
#include "CQelPReBar.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPReBar, CQelPControlBar)

CQelPReBar::CQelPReBar() {}

CQelPReBar::~CQelPReBar() {}

BOOL CQelPReBar::Create(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID) {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_COOL_CLASSES};
    ::InitCommonControlsEx(&icc);
    m_dwStyle = dwStyle & CBRS_ALL;
    const DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | dwCtrlStyle | CCS_NODIVIDER | CCS_NOPARENTALIGN;
    return CQelPBaseControlBar::CreateEx(0, REBARCLASSNAME, NULL, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID, 0);
}

BOOL CQelPReBar::AddBar(CWnd* pBar, LPCTSTR lpszText, DWORD dwBandStyle) {
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL || GetSafeHwnd() == NULL) return FALSE;
    REBARBANDINFOW rbbi = {};
    rbbi.cbSize = g_QelGlobalData.GetRebarBandInfoSize();
    rbbi.fMask = RBBIM_CHILD | RBBIM_STYLE | (lpszText != NULL ? RBBIM_TEXT : 0);
    rbbi.fStyle = dwBandStyle;
    rbbi.hwndChild = pBar->GetSafeHwnd();
    rbbi.lpText = const_cast<LPWSTR>(lpszText);
    return (BOOL)SendMessage(RB_INSERTBANDW, (WPARAM)-1, (LPARAM)&rbbi);
}
