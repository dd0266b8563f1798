// CQelPMDIFrameWnd: commands, first offered to a remembered detached frame,
// then the commands of accelerators (see the header).
#include <afxres.h>
#include <afxwin.h>

#include "CQelPMDIFrameWnd.h"
#include "CQelPToolBar.h"
#include "CQelPUserToolsManager.h"

BOOL CQelPMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (RouteCommandToDetachedFrame(wParam, lParam)) return TRUE;
    // Commands of accelerators (code 1, no control).
    if (HIWORD(wParam) == 1 && lParam == 0) {
        const UINT uiCmd = LOWORD(wParam);
        if (m_Impl.OpenNavigatorByCommand(uiCmd)) return TRUE;
        if (m_bNavigatePanes && (uiCmd == ID_NEXT_PANE || uiCmd == ID_PREV_PANE)) {
            m_Impl.NavigatePanes(uiCmd == ID_PREV_PANE, MDIGetActive());
            return TRUE;
        }
        CQelPToolBar::CountCommandUse(uiCmd);
        if (m_Impl.ProcessKeyboard(VK_ESCAPE)) return TRUE;
        if (g_pUserToolsManager != NULL && g_pUserToolsManager->InvokeTool(uiCmd)) return TRUE;
    }
    if (QelCustomizeMode != NULL) return FALSE;
    return CMDIFrameWnd::OnCommand(wParam, lParam);
}
