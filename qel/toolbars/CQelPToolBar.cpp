// The library's toolbar: the process-wide toolbar list and the global clean-up.
#include "CQelPToolBar.h"

#include "QelStartup.h"

IMPLEMENT_DYNAMIC(CQelPToolBar, CWnd)

CObList QelAllToolbars QEL_STARTUP(QelStartupToolbar);
CList<UINT, UINT> CQelPToolBar::m_lstUnpermittedCommands QEL_STARTUP(QelStartupToolbar);

void CQelPToolBar::OnGlobalFontsChanged() {}

void CQelPToolBar::OnResetLook() {}

int CQelPToolBar::FindCommandIndex(UINT /*uiCmd*/, int /*iIndexFirst*/) const { return -1; }

BOOL CQelPToolBar::RemoveButton(int /*iIndex*/) { return FALSE; }

void CQelPToolBar::AdjustLayout() {}

CObList& CQelPToolBar::GetAllToolbars() { return QelAllToolbars; }

void CQelPToolBar::ReleaseGlobalImages() {
    // This build keeps no global toolbar images yet.
}

void CQelPToolBar::SetNonPermittedCommands(CList<UINT, UINT>& lstCommands) {
    m_lstUnpermittedCommands.RemoveAll();
    m_lstUnpermittedCommands.AddTail(&lstCommands);
}

BOOL CQelPToolBar::IsCommandPermitted(UINT uiCmd) { return m_lstUnpermittedCommands.Find(uiCmd) == NULL; }
