// CQelPTabbedControlBar: a docking pane whose content is a tab window of
// other panes. This build carries its run-time class (archives name it) and
// ResetTabs, which the theme switch calls after a look change; no tabbed pane
// exists yet, so ResetTabs only counts its calls for the tests. Frames and
// docking complete the class with the pane, and ResetTabs then re-applies the
// tab settings of the current look to every tabbed pane of the process.
#pragma once

#include <afxwin.h>

class CQelPTabbedControlBar : public CWnd {
    DECLARE_SERIAL(CQelPTabbedControlBar)

public:
    static void ResetTabs();
    // For tests: how many times ResetTabs ran (a look change runs it once).
    static int GetResetCountForTest() { return m_nResetCountForTest; }

protected:
    static int m_nResetCountForTest;  // calls of ResetTabs, read by tests only
};
