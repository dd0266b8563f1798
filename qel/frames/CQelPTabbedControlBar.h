// CQelPTabbedControlBar: a docking pane whose content is a tab window of
// other panes. ResetTabs re-applies the tab settings of the current look to
// every tabbed pane of the process after a look change.
#pragma once

#include <afxwin.h>

class CQelPTabbedControlBar : public CWnd
{
    DECLARE_SERIAL(CQelPTabbedControlBar)

public:
    static void ResetTabs();
    // How many times the tab settings were re-applied (a look change runs it once).
    static int GetResetCount() { return m_nResetCount; }

protected:
    static int m_nResetCount;
};
