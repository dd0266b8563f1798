#include <afxwin.h>

#include "CQelPPlannerDropTarget.h"
#include "CQelPPlannerManagerCtrl.h"

namespace {
const UINT kDropScrollLeftOrUp = 0x00;     // a byte of the scroll code: left of, or above, the inner part
const UINT kDropScrollRightOrDown = 0x01;  // right of, or below
const UINT kDropScrollNeither = 0xFF;      // neither
}  // namespace

BOOL CQelPPlannerDropTarget::Register(CQelPPlannerManagerCtrl* pPlanner) {
    m_pPlanner = pPlanner;
    m_pView = NULL;
    return COleDropTarget::Register(pPlanner);
}

BOOL CQelPPlannerDropTarget::Register(CView* pView) {
    m_pPlanner = NULL;
    m_pView = pView;
    return COleDropTarget::Register(pView);
}

DROPEFFECT CQelPPlannerDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                               CPoint point) {
    if (!CQelPPlannerManagerCtrl::IsPlannerDataAvailable(pDataObject)) return DROPEFFECT_NONE;
    (void)pWnd;
    if (m_pPlanner != NULL) return m_pPlanner->OnDragEnter(pDataObject, dwKeyState, point);
    if (m_pView != NULL) return m_pView->OnDragEnter(pDataObject, dwKeyState, point);
    return DROPEFFECT_NONE;
}

DROPEFFECT CQelPPlannerDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    if (!CQelPPlannerManagerCtrl::IsPlannerDataAvailable(pDataObject)) return DROPEFFECT_NONE;
    (void)pWnd;
    if (m_pPlanner != NULL) return m_pPlanner->OnDragOver(pDataObject, dwKeyState, point);
    if (m_pView != NULL) return m_pView->OnDragOver(pDataObject, dwKeyState, point);
    return DROPEFFECT_NONE;
}

DROPEFFECT CQelPPlannerDropTarget::OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                            DROPEFFECT /*dropList*/, CPoint point) {
    if (!CQelPPlannerManagerCtrl::IsPlannerDataAvailable(pDataObject)) return DROPEFFECT_NONE;
    (void)pWnd;
    if (m_pPlanner != NULL)
        return m_pPlanner->OnDrop(pDataObject, dropDefault, point) ? m_pPlanner->GetDropAnswer(dropDefault)
                                                                   : DROPEFFECT_NONE;
    if (m_pView != NULL) return m_pView->OnDrop(pDataObject, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
    return DROPEFFECT_NONE;
}

void CQelPPlannerDropTarget::OnDragLeave(CWnd* pWnd) {
    (void)pWnd;
    if (m_pPlanner != NULL)
        m_pPlanner->OnDragLeave();
    else if (m_pView != NULL)
        m_pView->OnDragLeave();
}

UINT CQelPPlannerDropTarget::ScrollCodeOf(const CRect& rect, const CPoint& point) {
    CRect inner = rect;
    inner.DeflateRect(nScrollInset, nScrollInset);
    if (!rect.PtInRect(point) || inner.PtInRect(point)) return ScrollCodeNone;
    UINT horizontal = kDropScrollNeither;
    if (point.x < inner.left)
        horizontal = kDropScrollLeftOrUp;
    else if (point.x >= inner.right)
        horizontal = kDropScrollRightOrDown;
    UINT vertical = kDropScrollNeither;
    if (point.y < inner.top)
        vertical = kDropScrollLeftOrUp;
    else if (point.y >= inner.bottom)
        vertical = kDropScrollRightOrDown;
    return MAKEWORD(horizontal, vertical);
}

DROPEFFECT CQelPPlannerDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) {
    if (m_pPlanner == NULL) return DROPEFFECT_NONE;
    const DROPEFFECT answer = m_pPlanner->OnDragScroll(dwKeyState, point);
    if (answer != DROPEFFECT_SCROLL) return answer;

    CRect rect;
    m_pPlanner->GetDragScrollRect(rect);
    UINT code = ScrollCodeOf(rect, point);
    if (code != ScrollCodeNone && !m_pPlanner->OnScroll(code, 0, FALSE)) code = ScrollCodeNone;

    if (m_nScrollCode == ScrollCodeNone) {
        if (code == ScrollCodeNone) return DROPEFFECT_NONE;
        // A scroll starts: the owner hears of the drag first, as on entering.
        COleDataObject data;
        LPDATAOBJECT pData = GetDragData();
        if (pData != NULL) {
            pData->AddRef();
            data.Attach(pData, TRUE);
        }
        OnDragEnter(pWnd, &data, dwKeyState, point);
    }
    if (code == ScrollCodeNone) {
        m_nScrollCode = ScrollCodeNone;
        return DROPEFFECT_NONE;
    }

    const DWORD now = GetScrollTickCount();
    if (code != m_nScrollCode) {
        m_dwLastScrollTick = now;
        m_nScrollWait = nScrollDelay;
    }
    if (now - m_dwLastScrollTick > m_nScrollWait) {
        m_pPlanner->OnScroll(code, 0, TRUE);
        m_dwLastScrollTick = now;
        m_nScrollWait = nScrollInterval;
    }
    m_nScrollCode = code;
    return DROPEFFECT_SCROLL | ((dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE);
}
