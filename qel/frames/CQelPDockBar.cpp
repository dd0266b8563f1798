// An edge dock bar (see the header).
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"

IMPLEMENT_DYNCREATE(CQelPDockBar, CQelPBaseControlBar)

CQelPDockBar::CQelPDockBar() {}

CQelPDockBar::~CQelPDockBar() {}

int CQelPDockBar::ResizeRowTo(CQelPDockBarRow* pRow, int nNewThickness, BOOL) {
    if (pRow == NULL) return 0;
    return pRow->Resize(nNewThickness - pRow->GetRowHeight());
}
