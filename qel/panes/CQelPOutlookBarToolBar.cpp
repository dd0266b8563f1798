// The page toolbar of a navigation pane (see the header).
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPOutlookBarToolBar.h"
#include "CQelPOutlookCustomizeButton.h"
#include "CQelPOutlookWnd.h"
#include "CQelPTabInfo.h"
#include "CQelPToolbarButton.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPOutlookBarToolBar, CQelPToolBar)

BEGIN_MESSAGE_MAP(CQelPOutlookBarToolBar, CQelPToolBar)
    ON_WM_SETCURSOR()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

namespace {

// A page icon is its image and this much more; neighbours overlap by 2 px.
const int kPageIconExtraWidth = 10;
const int kPageIconExtraHeight = 14;
const int kPageIconOverlap = 2;

}  // namespace

CQelPOutlookBarToolBar::CQelPOutlookBarToolBar() : m_PageMap(10), m_pOwner(NULL) {
    m_bLocked = TRUE;
    // The icons' commands (61955 on) and the customize menu's (61952 to
    // 61954) belong to the outlook window that owns the bar: routed through
    // the frame, which has no handler for them, the frame's command-UI would
    // disable every icon as it is pressed, and the press would be refused.
    m_bRouteThroughFrame = FALSE;
}

BOOL CQelPOutlookBarToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (HitTest(point) >= 0) {
        ::SetCursor(g_QelGlobalData.GetHandCursor());
        return TRUE;
    }
    return CQelPToolBar::OnSetCursor(pWnd, nHitTest, message);
}

// The whole window is client area, painted by the bar.
void CQelPOutlookBarToolBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {}
void CQelPOutlookBarToolBar::OnNcPaint() {}

void CQelPOutlookBarToolBar::UseOutlookCustomizeButton() {
    if (m_pCustomizeBtn == NULL || m_pCustomizeBtn->IsKindOf(RUNTIME_CLASS(CQelPOutlookCustomizeButton))) return;
    CQelPOutlookCustomizeButton* pNew = new CQelPOutlookCustomizeButton;
    pNew->CopyFrom(*m_pCustomizeBtn);
    if (POSITION pos = m_Buttons.Find(m_pCustomizeBtn)) m_Buttons.RemoveAt(pos);
    delete m_pCustomizeBtn;
    m_pCustomizeBtn = NULL;
    if (InsertButton(pNew) >= 0) m_pCustomizeBtn = pNew;
}

int CQelPOutlookBarToolBar::GetPageOfButton(int iButton) const {
    int iPage = -1;
    return m_PageMap.Lookup(iButton, iPage) ? iPage : -1;
}

BOOL CQelPOutlookBarToolBar::OnUserToolTip(CQelPToolbarButton* pButton, CString& strTTText) const {
    if (pButton == NULL) return FALSE;
    strTTText = pButton->m_strText;
    return TRUE;
}

void CQelPOutlookBarToolBar::ResetLook() {
    CQelPToolBar::ResetLook();
    if (m_pOwner == NULL || m_pOwner->GetSafeHwnd() == NULL) return;
    m_pOwner->RecalcLayout();
    m_pOwner->RebuildPageToolbar();
}

void CQelPOutlookBarToolBar::OnCustomizeModeChanged(BOOL bCustomize) {
    CQelPToolBar::OnCustomizeModeChanged(bCustomize);
    if (GetSafeHwnd() != NULL) EnableWindow(!bCustomize);
}

BOOL CQelPOutlookBarToolBar::OnSendCommand(CQelPToolbarButton* pButton) {
    const int iButton = ButtonToIndex(pButton);
    const int iPage = GetPageOfButton(iButton);
    if (iPage < 0 || m_pOwner == NULL) return FALSE;
    if (m_pOwner->SetActiveTab(iPage))
        if (CFrameWnd* pFrame = m_pOwner->GetParentFrame())
            pFrame->SendMessage(QelM_ONCHANGE_ACTIVE_TAB, (WPARAM)iPage, 0);
    return TRUE;
}

void CQelPOutlookBarToolBar::OnUpdateCmdUI(CWnd*, BOOL) {
    if (m_pOwner == NULL) return;
    CWnd* pActive = m_pOwner->GetActiveWnd();
    for (POSITION pos = m_PageMap.GetStartPosition(); pos != NULL;) {
        int iButton = 0, iPage = 0;
        m_PageMap.GetNextAssoc(pos, iButton, iPage);
        CQelPToolbarButton* pButton = GetButton(iButton);
        if (pButton == NULL) continue;
        UINT nStyle = (pButton->m_nStyle & ~(TBBS_CHECKED | TBBS_INDETERMINATE)) | TBBS_CHECKBOX;
        if (pActive != NULL && m_pOwner->GetTabWnd(iPage) == pActive) nStyle |= TBBS_CHECKED;
        if (nStyle != pButton->m_nStyle) {
            pButton->m_nStyle = nStyle;
            InvalidateButton(iButton);
        }
    }
}

void CQelPOutlookBarToolBar::AdjustLayout() {
    if (m_bSuppressLayout || GetSafeHwnd() == NULL) return;
    AdjustLocations();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPOutlookBarToolBar::AdjustLocations() {
    if (GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(rectClient);

    CSize sizeImage = m_sizeImageLocked;
    if (sizeImage.cx <= 0 || sizeImage.cy <= 0) sizeImage = GetImageSize();
    if (sizeImage.cx <= 0 || sizeImage.cy <= 0) sizeImage = CSize(16, 16);
    CSize sizeButton(sizeImage.cx + kPageIconExtraWidth, sizeImage.cy + kPageIconExtraHeight);
    if (m_bScaledSizes) {
        const double dScale = g_QelGlobalData.GetRibbonImageScale();
        sizeButton = CSize((int)(sizeButton.cx * dScale + 0.5), (int)(sizeButton.cy * dScale + 0.5));
    }
    CCustomizeButton* pCustomize = m_pCustomizeBtn;
    const int cxCustomize =
        pCustomize != NULL ? std::max((int)sizeButton.cx, (int)CQelPMenuImages::Size().cx + kPageIconExtraWidth) : 0;
    if (pCustomize != NULL) pCustomize->GetInvisibleButtons().RemoveAll();

    // As many page icons as fit beside the customize button, the first pages first.
    const int nFit = std::max(
        0, (rectClient.Width() - cxCustomize + kPageIconOverlap) / std::max(1, (int)sizeButton.cx - kPageIconOverlap));
    const int yTop = rectClient.top - g_QelGlobalUtils.ScaleByDPI(1);
    int xRight = rectClient.right + kPageIconOverlap;
    for (int i = GetCount() - 1; i >= 0; i--) {
        CQelPToolbarButton* pButton = GetButton(i);
        const BOOL bCustomize = pButton == pCustomize;
        if (!bCustomize && i >= nFit) {
            pButton->SetRect(CRect(0, 0, 0, 0));
            if (pCustomize != NULL) pCustomize->GetInvisibleButtons().AddHead(pButton);
            continue;
        }
        const int cx = bCustomize ? cxCustomize : sizeButton.cx;
        pButton->SetRect(CRect(xRight - cx, yTop, xRight, yTop + sizeButton.cy + 1));
        xRight = xRight - cx + kPageIconOverlap;
    }
    UpdateTooltips();
}
