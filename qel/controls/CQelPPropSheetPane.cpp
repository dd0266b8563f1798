// CQelPPropSheetPane: a property sheet's page pane (see the header).
#include "CQelPPropSheetPane.h"
#include "CQelPPropertySheet.h"

IMPLEMENT_DYNAMIC(CQelPPropSheetPane, CQelPOutlookBarPane)

CQelPPropSheetPane::CQelPPropSheetPane() : Sheet(NULL) {}

CQelPPropSheetPane::~CQelPPropSheetPane() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
}

BOOL CQelPPropSheetPane::OnClickPaneButton(CQelPOutlookButton* pButton) {
    if (Sheet == NULL || Sheet->GetSafeHwnd() == NULL) return FALSE;
    const int iPage = ButtonToIndex(pButton);
    if (iPage < 0 || iPage == Sheet->GetActiveIndex()) return TRUE;
    if (Sheet->IsPageTransitionAvailable()) {
        Sheet->SetActivePageAnimated(iPage);
        // The page slides in now: the press ends here, not on the next move.
        SendMessage(WM_CANCELMODE);
        return TRUE;
    }
    BeginWaitCursor();
    Sheet->CPropertySheet::SetActivePage(iPage);
    EndWaitCursor();
    return TRUE;
}

BOOL CQelPPropSheetPane::OnDrawButtonImage(CDC* pDC, CQelPOutlookButton* pButton, CQelPToolBarImages* pImages,
                                           int iImage, CRect rectImage) {
    if (Sheet == NULL) return FALSE;
    return Sheet->OnDrawPageButton(pDC, ButtonToIndex(pButton), pImages, iImage, rectImage);
}

void CQelPPropSheetPane::EnsureVisible(int iButton) {
    CQelPToolbarButton* pButton = GetButton(iButton);
    if (pButton == NULL || GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(rectClient);
    if (pButton->Rect().Height() >= rectClient.Height()) return;
    // Each step moves by one button; a step that moves nothing ends the walk.
    while (pButton->Rect().top < rectClient.top) {
        const int iFirst = GetFirstVisibleButton();
        ScrollUp();
        if (GetFirstVisibleButton() == iFirst) break;
    }
    while (pButton->Rect().bottom > rectClient.bottom) {
        const int iFirst = GetFirstVisibleButton();
        ScrollDown();
        if (GetFirstVisibleButton() == iFirst) break;
    }
}
