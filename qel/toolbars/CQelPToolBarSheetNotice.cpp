// The toolbar tells the open customization sheet when it is shown or hidden
// in customize mode, so that the sheet's toolbars page keeps its check marks.
#include "CQelPToolBar.h"
#include "CQelPToolbarCustomize.h"

void CQelPToolBar::OnShowWindow(BOOL bShow, UINT nStatus) {
    CQelPBaseToolBar::OnShowWindow(bShow, nStatus);
    if (QelCustomizeMode && !m_bLocked && QelCustomizeSheet != NULL) QelCustomizeSheet->OnShowToolbar(this, bShow);
}
