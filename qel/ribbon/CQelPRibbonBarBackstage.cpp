// The ribbon bar's backstage view: opening it over the frame, and what the
// view reports back for the caption's drawing.
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "QelGlobalData.h"

namespace {
// The backstage view panel of the category, or NULL.
CQelPRibbonBackstageViewPanel* BackstagePanelOf(const CQelPRibbonCategory* pCategory) {
    if (pCategory == NULL || pCategory->GetPanelCount() == 0) return NULL;
    return DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewPanel, pCategory->GetPanel(0));
}

// A library frame in full-screen mode leaves it.
void LeaveFullScreen(CFrameWnd* pFrame) {
    if (CQelPFrameWnd* pSDI = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame)) {
        if (pSDI->IsFullScreen()) pSDI->ShowFullScreen();
    } else if (CQelPMDIFrameWnd* pMDI = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame)) {
        if (pMDI->IsFullScreen()) pMDI->ShowFullScreen();
    }
}
}  // namespace

CQelPRibbonCategory* CQelPRibbonBar::GetBackstageCategory() const {
    return BackstagePanelOf(m_pSecondAppCategory) != NULL ? m_pSecondAppCategory : NULL;
}

CFont* CQelPRibbonBar::GetBackstageFont() {
    CFont* pFont = GetSafeHwnd() != NULL ? GetFont() : NULL;
    return pFont != NULL ? pFont : &g_QelGlobalData.fontRegular;
}

BOOL CQelPRibbonBar::ShowBackstageView() {
    CQelPRibbonBackstageViewPanel* pPanel = BackstagePanelOf(GetBackstageCategory());
    if (pPanel == NULL || GetSafeHwnd() == NULL || m_bBackstageOpen) return FALSE;
    if (!OnBeforeShowBackstageView()) return FALSE;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL) LeaveFullScreen(pFrame);

    m_bBackstageOpen = TRUE;
    pPanel->SetApplicationButton(m_pMainButton);
    CQelPRibbonBackstageView* pView = new CQelPRibbonBackstageView(this, pPanel);
    if (!pView->Create()) {
        // A window that was never made leaves the object to us.
        if (pView->GetSafeHwnd() == NULL) delete pView;
        m_bBackstageOpen = FALSE;
        return FALSE;
    }
    // The frame places the view over its client area below the caption.
    CQelPFrameImpl* pImpl = pFrame != NULL ? CQelPFrameImpl::FromFrame(pFrame) : NULL;
    if (pImpl != NULL) {
        CRect rect;
        pView->GetBackstageRect(rect);
        pImpl->PlaceBackstageView(rect);
    }
    return TRUE;
}

void CQelPRibbonBar::SetBackstageHorzOffset(int nOffset) {
    if (m_nBackstageHorzOffset == nOffset) return;
    m_nBackstageHorzOffset = nOffset;
    if (GetSafeHwnd() == NULL) return;
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL && !g_QelGlobalData.IsDwmCompositionEnabled())
        pFrame->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CQelPRibbonBar::SetBackstageHorzScrollBar(BOOL bShown) {
    if (m_bBackstageHorzScrollBar == bShown) return;
    m_bBackstageHorzScrollBar = bShown;
    if (GetSafeHwnd() == NULL) return;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL && !g_QelGlobalData.IsDwmCompositionEnabled())
        pFrame->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

int CQelPRibbonBar::GetBackstageCommandsWidth() const {
    CQelPRibbonBackstageViewPanel* pPanel = BackstagePanelOf(GetBackstageCategory());
    if (pPanel == NULL) return 0;
    return m_bBackstageOpen ? m_nBackstageCommandsWidth : pPanel->GetCommandsFrame().Width();
}
