// CQelPPropertySheetCtrl.cpp: the property sheet as a child control.
#include "CQelPPropertySheetCtrl.h"

IMPLEMENT_DYNAMIC(CQelPPropertySheetCtrl, CQelPPropertySheet)

BEGIN_MESSAGE_MAP(CQelPPropertySheetCtrl, CQelPPropertySheet)
    ON_WM_SIZE()
    ON_WM_NCLBUTTONDOWN()
END_MESSAGE_MAP()

CQelPPropertySheetCtrl::CQelPPropertySheetCtrl()
    : CQelPPropertySheet(_T(""), NULL, 0),
      AutoDestroy(TRUE),
      Accelerators(NULL),
      Shown(FALSE),
      NavigationListSize(0, 0),
      Resizable(FALSE) {}

CQelPPropertySheetCtrl::CQelPPropertySheetCtrl(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CQelPPropertySheet(pszCaption, pParentWnd, iSelectPage),
      AutoDestroy(TRUE),
      Accelerators(NULL),
      Shown(FALSE),
      NavigationListSize(0, 0),
      Resizable(FALSE) {}

CQelPPropertySheetCtrl::~CQelPPropertySheetCtrl() {}

int CQelPPropertySheetCtrl::GetListHeightReserve() const {
    if (!Resizable || m_hWnd == NULL || NavigationListSize.cy <= 0) return 0;
    return NavigationListSize.cy > InitialClientSize.cy ? NavigationListSize.cy - InitialClientSize.cy : 0;
}

BOOL CQelPPropertySheetCtrl::OnInitDialog() {
    BOOL bResult = CQelPPropertySheet::OnInitDialog();
    // Dialog navigation of the host enters the pages.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    DrawNavigationFrame = FALSE;
    // The page area fills the whole client, so the system's OK, Cancel,
    // Apply and Help buttons would stand over the pages; a sheet inside
    // another window has none of its own (the host has its buttons). They
    // are hidden and disabled, so Enter and Esc do not end the sheet either.
    static const UINT kSheetButtons[] = {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP};
    if ((GetStyle() & WS_CHILD) && !(m_psh.dwFlags & PSH_WIZARD)) {
        for (UINT nID : kSheetButtons) {
            CWnd* pButton = GetDlgItem((int)nID);
            if (pButton == NULL) continue;
            pButton->ShowWindow(SW_HIDE);
            pButton->EnableWindow(FALSE);
        }
    }
    FitPagesToClient();
    return bResult;
}

void CQelPPropertySheetCtrl::FitPagesToClient() {
    // The page area: the library tab window (without its navigation
    // buttons) when there is one, else the sheet's tab control.
    CWnd* pArea = GetTabControl();
    if (TabWnd.GetSafeHwnd() != NULL) {
        TabWnd.ShowNavButtons(FALSE);
        pArea = &TabWnd;
    }
    if (pArea == NULL || pArea->m_hWnd == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    pArea->SetWindowPos(NULL, 0, 0, rectClient.Width(), rectClient.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    for (int i = 0; i < (int)m_pages.GetSize(); ++i) {
        CPropertyPage* pPage = GetPage(i);
        if (pPage->m_hWnd == NULL) continue;
        CRect rectPage;
        pPage->GetWindowRect(&rectPage);
        pArea->ScreenToClient(&rectPage);
        pPage->SetWindowPos(NULL, rectPage.left, rectPage.top, rectClient.Width(), rectClient.Height() - rectPage.top,
                            SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPPropertySheetCtrl::OnSize(UINT nType, int cx, int cy) {
    // One repaint at the end instead of one per moved window.
    SendMessage(WM_SETREDRAW, FALSE);
    CQelPPropertySheet::OnSize(nType, cx, cy);
    FitPagesToClient();
    if (TabWnd.GetSafeHwnd() != NULL && GetActivePage() != NULL) OnActivatePage(GetActivePage());
    CQelPPropertyPage* pActive = DYNAMIC_DOWNCAST(CQelPPropertyPage, GetActivePage());
    if (pActive != NULL && pActive->m_hWnd != NULL) pActive->AdjustControlsLayout();
    SendMessage(WM_SETREDRAW, TRUE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
}

BOOL CQelPPropertySheetCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
    CTabCtrl* pTab = GetTabControl();
    if (pHdr->code == TCN_SELCHANGE && pTab != NULL && pHdr->hwndFrom == pTab->m_hWnd) {
        // The system places the arriving page by its own geometry: refit
        // once it is there.
        BOOL bResult = CQelPPropertySheet::OnNotify(wParam, lParam, pResult);
        if (!bResult) *pResult = Default();
        FitPagesToClient();
        return TRUE;
    }
    return CQelPPropertySheet::OnNotify(wParam, lParam, pResult);
}

void CQelPPropertySheetCtrl::OnNcLButtonDown(UINT nHitTest, CPoint point) {
    if (Impl.DragClientArea && nHitTest == HTCAPTION && GetParent() != NULL) {
        // The host moves, not the control.
        GetParent()->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
        return;
    }
    Default();
}

BOOL CQelPPropertySheetCtrl::PreTranslateMessage(MSG* pMsg) {
    if (Accelerators != NULL && ::TranslateAcceleratorW(m_hWnd, Accelerators, pMsg)) return TRUE;
    return CQelPPropertySheet::PreTranslateMessage(pMsg);
}

void CQelPPropertySheetCtrl::PostNcDestroy() {
    CQelPPropertySheet::PostNcDestroy();
    if (m_bModeless && AutoDestroy) delete this;
}
