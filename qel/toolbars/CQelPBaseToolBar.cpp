// The base of the library's toolbars (see the header).
#include "CQelPBaseToolBar.h"

IMPLEMENT_DYNAMIC(CQelPBaseToolBar, CQelPControlBar)

BEGIN_MESSAGE_MAP(CQelPBaseToolBar, CQelPControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CQelPBaseToolBar::CQelPBaseToolBar() {}

CQelPBaseToolBar::~CQelPBaseToolBar() {}

void CQelPBaseToolBar::OnSize(UINT nType, int cx, int cy) {
    CQelPControlBar::OnSize(nType, cx, cy);
    // A bar whose width changed along its row repaints whole: its buttons
    // moved and the chevron may have come or gone.
    if (cx != m_rectVirtual.Width()) {
        m_rectVirtual.right = m_rectVirtual.left + cx;
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}
