// CQelPMDIFrameWnd: commands, first offered to a remembered detached frame,
// then the commands of accelerators (see the header).
#include <afxres.h>
#include <afxwin.h>

#include "CQelPMDIFrameWnd.h"
#include "CQelPToolBar.h"

BOOL CQelPMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (RouteCommandToDetachedFrame(wParam, lParam)) return TRUE;
    // F1 over a ribbon command whose tip is shown asks for that command's help.
    if (LOWORD(wParam) == ID_HELP && m_Impl.OnHelpKey()) return TRUE;
    // Commands of accelerators (code 1, no control).
    if (HIWORD(wParam) == 1 && lParam == 0) {
        const UINT uiCmd = LOWORD(wParam);
        if (m_Impl.OpenNavigatorByCommand(uiCmd)) return TRUE;
        if (m_bNavigatePanes && (uiCmd == ID_NEXT_PANE || uiCmd == ID_PREV_PANE)) {
            // Counted as every accelerator command is.
            CQelPToolBar::CountCommandUse(uiCmd);
            m_Impl.NavigatePanes(uiCmd == ID_PREV_PANE, MDIGetActive());
            return TRUE;
        }
        if (m_Impl.ProcessAcceleratorCommand(uiCmd)) return TRUE;
    }
    if (QelCustomizeMode != NULL) return FALSE;
    return CMDIFrameWnd::OnCommand(wParam, lParam);
}
