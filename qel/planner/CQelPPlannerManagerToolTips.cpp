// CQelPPlannerManagerCtrl: the tooltip tools over appointments whose drawing
// cut their text (their texts come from the view when shown), the context
// menu handed to a hosting document view, and the hooks forwarded to it.
#include "CQelPAppointment.h"
#include "CQelPAppointmentDrawStructEx.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerManagerView.h"
#include "CQelPPlannerView.h"
#include "CQelPTooltipManager.h"

namespace {
// The text of the tool being shown; the tooltip reads it after the handler returns.
CString g_plannerToolTipText;
}  // namespace

// ---- tooltips ----------------------------------------------------------------------

void CQelPPlannerManagerCtrl::AddToolTip(const CRect& rect) {
    if (m_pToolTip == NULL || m_pToolTip->GetSafeHwnd() == NULL || rect.IsRectEmpty()) return;
    m_nToolCount++;
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rect, m_nToolCount);
}

void CQelPPlannerManagerCtrl::ClearToolTips() {
    if (m_nToolCount == 0 || m_pToolTip == NULL) return;
    if (m_pToolTip->GetSafeHwnd() != NULL)
        for (int id = 1; id <= m_nToolCount; id++) m_pToolTip->DelTool(this, id);
    m_nToolCount = 0;
}

void CQelPPlannerManagerCtrl::AddAppointmentToolTips(CQelPAppointment* pApp) {
    if (pApp == NULL) return;
    const BOOL bDayLike = IsDayLikeType(m_nType);
    const CQelPAppointmentDSExMap& pieces = pApp->GetDrawPieces();
    if (pieces.IsEmpty()) {
        if (!pApp->IsVisibleDraw() || !(m_bToolTipsAllPieces || pApp->IsToolTipNeeded())) return;
        CRect rect = pApp->GetRectEdit();
        pApp->AdjustRect(rect, bDayLike);
        AddToolTip(rect);
        return;
    }
    for (INT_PTR i = 0; i < pieces.GetCount(); i++) {
        const auto* pPiece = static_cast<const CQelPAppointmentDrawStructEx*>(pieces.GetAt(i).pDS);
        if (pPiece == NULL || !pPiece->IsVisible() || !(m_bToolTipsAllPieces || pPiece->IsToolTipNeeded())) continue;
        CRect rect = pPiece->GetRectEditHitTest();
        pApp->AdjustRect(rect, bDayLike);
        AddToolTip(rect);
    }
}

void CQelPPlannerManagerCtrl::UpdateToolTips() {
    ClearToolTips();
    if (!m_bToolTipsEnabled) return;
    if (m_pCurrentView != NULL) m_pCurrentView->AddToolTips();
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++)
        if (m_arQueryApps[i] != NULL) AddAppointmentToolTips(m_arQueryApps[i]);
}

BOOL CQelPPlannerManagerCtrl::OnToolTipText(UINT /*id*/, NMHDR* pNMH, LRESULT* /*pResult*/) {
    if (!m_bToolTipsEnabled || m_nToolCount == 0 || pNMH == NULL || m_pToolTip == NULL ||
        pNMH->hwndFrom != m_pToolTip->GetSafeHwnd() || m_pCurrentView == NULL)
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const CString text = m_pCurrentView->GetToolTipText(point);
    if (text.IsEmpty()) return FALSE;
    g_plannerToolTipText = text;
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>((LPCWSTR)g_plannerToolTipText);
    m_pToolTip->SetFont(GetFont(), FALSE);
    return TRUE;
}

LRESULT CQelPPlannerManagerCtrl::OnUpdateToolTipsMessage(WPARAM wParam, LPARAM /*lParam*/) {
    if (m_pToolTip == NULL || m_pToolTip->GetSafeHwnd() == NULL || !(wParam & QelTooltipPlanner)) return 0;
    ClearToolTips();
    CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipPlanner);
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) UpdateToolTips();
    return 0;
}

BOOL CQelPPlannerManagerCtrl::PreTranslateMessage(MSG* pMsg) {
    if (m_nToolCount > 0 && m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->SendMessage(TTM_RELAYEVENT, 0, (LPARAM)pMsg);
    return CQelPWnd::PreTranslateMessage(pMsg);
}

// ---- the hosting document view ----------------------------------------------------------

CQelPPlannerManagerView* CQelPPlannerManagerCtrl::GetManagerView() const {
    CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : NULL;
    return pParent != NULL ? DYNAMIC_DOWNCAST(CQelPPlannerManagerView, pParent) : NULL;
}

CPoint CQelPPlannerManagerCtrl::GetKeyboardMenuPoint() const {
    const CRect viewRect = m_pCurrentView->GetRect();
    CRect rect;
    if (CQelPAppointment* pApp = GetSelectedAppointment()) {
        rect.IntersectRect(pApp->GetRectDraw(), viewRect);
        if (rect.IsRectEmpty()) rect = pApp->GetRectDraw();
    }
    if (rect.IsRectEmpty()) {
        const COleDateTime& start = m_pCurrentView->GetSelectionStart();
        const COleDateTime& end = m_pCurrentView->GetSelectionEnd();
        rect.IntersectRect(m_pCurrentView->GetDayRect(start < end ? start : end), viewRect);
        if (rect.IsRectEmpty()) rect = viewRect;
    }
    CPoint point(-1, -1);
    if (!rect.IsRectNull()) {
        ClientToScreen(&rect);
        point = rect.TopLeft();
    }
    return point;
}

void CQelPPlannerManagerCtrl::OnContextMenu(CWnd* pWnd, CPoint point) {
    CQelPPlannerManagerView* pView = GetManagerView();
    if (pView == NULL) return;
    // The menu key gives (-1, -1): the menu goes to the selection instead.
    if (point.x == -1 && point.y == -1 && m_pCurrentView != NULL) point = GetKeyboardMenuPoint();
    pView->SendMessage(WM_CONTEXTMENU, (WPARAM)(pWnd != NULL ? pWnd->GetSafeHwnd() : NULL),
                       MAKELPARAM(point.x, point.y));
}

int CQelPPlannerManagerCtrl::OnGetTimeCellInfo(UINT nResourceID, const COleDateTime& start, const COleDateTime& end,
                                               QelPlannerTimeCellInfo* pInfo) {
    CQelPPlannerManagerView* pView = GetManagerView();
    return pView != NULL ? pView->OnControlHook(nResourceID, start, end, pInfo) : 0;
}

void CQelPPlannerManagerCtrl::OnGetWeekNumberText(const COleDateTime&, const COleDateTime&, CString&) {}

void CQelPPlannerManagerCtrl::OnSelectTimeInterval(COleDateTime start, COleDateTime finish) {
    if (CQelPPlannerManagerView* pView = GetManagerView()) pView->OnMouseSelection(start, finish);
}
