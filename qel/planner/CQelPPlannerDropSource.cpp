#include "CQelPPlannerDropSource.h"

CQelPPlannerDropSource::CQelPPlannerDropSource() : m_hCursorCopy(NULL), m_hCursorMove(NULL) {}

CQelPPlannerDropSource::~CQelPPlannerDropSource() { Reset(); }

BOOL CQelPPlannerDropSource::Reset() {
    m_bDragStarted = FALSE;
    m_dwButtonDrop = 0;
    for (HCURSOR* pCursor : {&m_hCursorCopy, &m_hCursorMove}) {
        if (*pCursor != NULL) ::DestroyCursor(*pCursor);
        *pCursor = NULL;
    }
    return TRUE;
}
