// CQelPTabbedControlBar: re-application of the look's tab settings. No tabbed
// pane exists in the process yet, so there is no pane to update.
#include "CQelPTabbedControlBar.h"

IMPLEMENT_DYNAMIC(CQelPTabbedControlBar, CWnd)

int CQelPTabbedControlBar::m_nResetCount = 0;

void CQelPTabbedControlBar::ResetTabs()
{
    m_nResetCount++;
}
