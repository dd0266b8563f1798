// CQelPFrameWnd: what docking panes need of the SDI frame (pane navigation).
#include <afxres.h>

#include "CQelPFrameWnd.h"
#include "CQelPToolBar.h"

BOOL CQelPFrameWnd::OnPaneNavigationCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    const BOOL bAccelerator = HIWORD(wParam) == 1 && lParam == 0;
    if (bAccelerator && m_bNavigatePanes && (nID == ID_NEXT_PANE || nID == ID_PREV_PANE)) {
        // Counted as every accelerator command is.
        CQelPToolBar::CountCommandUse(nID);
        m_Impl.NavigatePanes(nID == ID_PREV_PANE);
        return TRUE;
    }
    return FALSE;
}
