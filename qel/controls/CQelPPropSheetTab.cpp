// CQelPPropSheetTab: a property sheet's library tab window (see the header).
#include "CQelPPropSheetTab.h"
#include "CQelPPropertySheet.h"

IMPLEMENT_DYNAMIC(CQelPPropSheetTab, CQelPTabWnd)

CQelPPropSheetTab::CQelPPropSheetTab() : Sheet(NULL) { m_bPropSheetTabs = TRUE; }

CQelPPropSheetTab::~CQelPPropSheetTab() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
}

BOOL CQelPPropSheetTab::SetActiveTab(int iTab) {
    if (Sheet == NULL || Sheet->GetSafeHwnd() == NULL) return CQelPTabWnd::SetActiveTab(iTab);
    if (iTab != Sheet->GetActiveIndex()) {
        if (Sheet->IsPageTransitionAvailable()) return Sheet->SetActivePageAnimated(iTab);
        BeginWaitCursor();
        const BOOL bActivated = Sheet->CPropertySheet::SetActivePage(iTab);
        EndWaitCursor();
        if (!bActivated) return FALSE;
    }
    CQelPTabWnd::SetActiveTab(iTab);

    if (iTab < 0 || iTab >= Sheet->GetPageCount()) return TRUE;
    CPropertyPage* pPage = Sheet->GetPage(iTab);
    if (pPage->GetSafeHwnd() != NULL) {
        CRect rectPages;
        GetWndArea(rectPages);
        MapWindowPoints(Sheet, rectPages);
        pPage->SetWindowPos(NULL, rectPages.left, rectPages.top, rectPages.Width(), rectPages.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}

void CQelPPropSheetTab::OnFontChanged() { SetActiveTab(GetActiveTab()); }
