// The library's themed tree view (see the header).
#include "CQelPTreeCtrl.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CQelPTreeCtrl, CTreeCtrl)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PRINT, &CQelPTreeCtrl::OnPrint)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CQelPTreeCtrl::OnCustomDraw)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPTreeCtrl::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPTreeCtrl::OnChangeVisualManager)
END_MESSAGE_MAP()

#ifndef TVS_EX_DOUBLEBUFFER
#define TVS_EX_DOUBLEBUFFER 0x0004
#endif
#ifndef TVM_GETEXTENDEDSTYLE
#define TVM_GETEXTENDEDSTYLE (TV_FIRST + 45)
#endif

CQelPTreeCtrl::CQelPTreeCtrl() {}

CQelPTreeCtrl::~CQelPTreeCtrl() {}

// ---- Colours ----------------------------------------------------------------

void CQelPTreeCtrl::UpdateColors() {
    if (GetSafeHwnd() == NULL) return;
    COLORREF clrBk = QelNoColor;
    COLORREF clrText = QelNoColor;
    COLORREF clrLine = CLR_DEFAULT;
    if (m_bVisualManagerStyle) {
        CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
        clrBk = pVM->GetTreeControlFillColor(this, FALSE, FALSE, FALSE);
        clrText = pVM->GetTreeControlTextColor(this, FALSE, FALSE, FALSE);
        clrLine = pVM->GetTreeControlLineColor(this, FALSE, FALSE, FALSE);
    }
    SendMessage(TVM_SETBKCOLOR, 0, (LPARAM)clrBk);
    SendMessage(TVM_SETTEXTCOLOR, 0, (LPARAM)clrText);
    SendMessage(TVM_SETLINECOLOR, 0, (LPARAM)clrLine);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

// ---- Scroll bars ------------------------------------------------------------

BOOL CQelPTreeCtrl::IsInternalScrollBarThemed() const {
    return (g_QelGlobalData.dwThemedScrollBars & QelScrollBarMask_TreeCtrl) != 0 && m_bVisualManagerStyle;
}

BOOL CQelPTreeCtrl::OnThumbTrack(int nBar, int nPos) {
    // The position goes to the system bar; the tree's own thumb-track
    // handling (the message is not consumed) then scrolls to it.
    if (nBar != SB_HORZ) SetScrollPos(SB_VERT, nPos, TRUE);
    return FALSE;
}

BOOL CQelPTreeCtrl::IsScrollInfoChangingMessage(UINT message, WPARAM, LPARAM) {
    if (message == WM_PAINT || message == WM_MOUSEWHEEL) return TRUE;
    if (message >= WM_KEYDOWN && message <= WM_UNICHAR && GetSafeHwnd() != NULL)
        return (DefaultWindowProc(TVM_GETEXTENDEDSTYLE, 0, 0) & TVS_EX_DOUBLEBUFFER) != 0;
    return FALSE;
}

// ---- Creation ---------------------------------------------------------------

void CQelPTreeCtrl::PreSubclassWindow() {
    CTreeCtrl::PreSubclassWindow();
    if (m_bVisualManagerStyle) UpdateColors();
}

int CQelPTreeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CTreeCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    if (m_bVisualManagerStyle) UpdateColors();
    return 0;
}

// ---- Drawing ----------------------------------------------------------------

BOOL CQelPTreeCtrl::OnEraseBkgnd(CDC* pDC) {
    // Trees of the old systems paint no background of their own colour.
    if ((g_QelGlobalData.bIsNT4 || g_QelGlobalData.bIsWin9x) && m_bVisualManagerStyle) {
        COLORREF clrBk = CQelPVisualManager::GetInstance()->GetTreeControlFillColor(this, FALSE, FALSE, FALSE);
        if (clrBk != QelNoColor) {
            CRect rectClient;
            GetClientRect(rectClient);
            CBrush brush(clrBk);
            pDC->FillRect(rectClient, &brush);
            return TRUE;
        }
    }
    return CTreeCtrl::OnEraseBkgnd(pDC);
}

LRESULT CQelPTreeCtrl::OnPrint(WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = Default();
    if (m_bVisualManagerStyle && (lParam & PRF_NONCLIENT) &&
        ((GetStyle() & WS_BORDER) || (GetExStyle() & WS_EX_CLIENTEDGE))) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        rectWindow.OffsetRect(-rectWindow.TopLeft());
        CQelPVisualManager::GetInstance()->OnDrawControlBorder(CDC::FromHandle((HDC)wParam), rectWindow, this, FALSE);
        return 0;
    }
    return lResult;
}

void CQelPTreeCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
    NMTVCUSTOMDRAW* pcd = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    if (pcd == NULL) {
        *pResult = -1;
        return;
    }
    *pResult = 0;
    if (!m_bVisualManagerStyle) return;
    switch (pcd->nmcd.dwDrawStage) {
    case CDDS_PREPAINT: *pResult = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT; break;
    case CDDS_ITEMPREPAINT: {
        BOOL bSelected = FALSE;
        BOOL bFocused = FALSE;
        BOOL bDisabled = FALSE;
        if (!IsWindowEnabled()) {
            bDisabled = TRUE;
        } else {
            HTREEITEM hItem = (HTREEITEM)pcd->nmcd.dwItemSpec;
            UINT nState = GetItemState(hItem, TVIS_SELECTED | TVIS_DROPHILITED);
            if (nState & (TVIS_SELECTED | TVIS_DROPHILITED)) {
                if (::GetFocus() == m_hWnd || (nState & TVIS_DROPHILITED)) {
                    bSelected = bFocused = TRUE;
                } else {
                    bSelected = (GetStyle() & TVS_SHOWSELALWAYS) != 0;
                }
            }
        }
        CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
        COLORREF clrBk = pVM->GetTreeControlFillColor(this, bSelected, bFocused, bDisabled);
        COLORREF clrText = pVM->GetTreeControlTextColor(this, bSelected, bFocused, bDisabled);
        if (clrBk != QelNoColor) pcd->clrTextBk = clrBk;
        if (clrText != QelNoColor) pcd->clrText = clrText;
        break;
    }
    default: break;
    }
}

// ---- Look changes -----------------------------------------------------------

LRESULT CQelPTreeCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    UpdateColors();
    return 0;
}

LRESULT CQelPTreeCtrl::OnChangeVisualManager(WPARAM, LPARAM) {
    UpdateColors();
    return 0;
}
