// CQelPTabbedControlBar: re-application of the look's tab settings. No tabbed
// pane exists in the process yet, so there is no pane to update.
#include "CQelPTabbedControlBar.h"

// Archives name this class with the versionable schema 2.
IMPLEMENT_SERIAL(CQelPTabbedControlBar, CWnd, VERSIONABLE_SCHEMA | 2)

int CQelPTabbedControlBar::m_nResetCountForTest = 0;

void CQelPTabbedControlBar::ResetTabs() { m_nResetCountForTest++; }
