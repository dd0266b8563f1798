// CQelPPlannerDropSource: the planner's drag source (see the header).
#include "CQelPPlannerDropSource.h"

CQelPPlannerDropSource::CQelPPlannerDropSource() : m_bEscapePressed(FALSE), m_hCursorMove(NULL), m_hCursorCopy(NULL) {}

CQelPPlannerDropSource::~CQelPPlannerDropSource() { Reset(); }

SCODE CQelPPlannerDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
    m_bEscapePressed = bEscapePressed;
    return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}

SCODE CQelPPlannerDropSource::GiveFeedback(DROPEFFECT dropEffect) {
    HCURSOR hCursor = NULL;
    if (dropEffect == DROPEFFECT_COPY)
        hCursor = m_hCursorCopy;
    else if (dropEffect == DROPEFFECT_MOVE)
        hCursor = m_hCursorMove;
    if (hCursor == NULL) return COleDropSource::GiveFeedback(dropEffect);
    ::SetCursor(hCursor);
    return S_OK;
}

BOOL CQelPPlannerDropSource::OnBeginDrag(CWnd* pWnd) {
    m_bDragStarted = COleDropSource::OnBeginDrag(pWnd);
    return m_bDragStarted;
}

BOOL CQelPPlannerDropSource::Reset() {
    m_bEscapePressed = FALSE;
    m_bDragStarted = FALSE;
    for (HCURSOR* pCursor : {&m_hCursorCopy, &m_hCursorMove}) {
        if (*pCursor != NULL) ::DestroyCursor(*pCursor);
        *pCursor = NULL;
    }
    return TRUE;
}
