// CUpdateDlg: the update dialog (template 146, "更新检测"). The main dialog
// creates the object in its constructor and the window, modeless and without
// a parent, once its pages exist. The window starts hidden at the bottom
// right of the screen and runs the update thread: a check at once and then
// every 6 hours (UpdateCheck.h) until a newer rule version is found, which
// the dialog then announces with its release notes. "开始更新" starts the
// updater and ends the console at once (its notification icon removed
// first); "下次提醒" and closing hide the dialog and end the
// checks for this run.
#pragma once
#include <afxwin.h>

#include "CQelPDialog.h"
#include "WorkerThread.h"

class CUpdateDlg;
// The update dialog once its window exists; the update thread reaches it here.
extern CUpdateDlg* g_pUpdateDlg;

// How "开始更新" ends the process (ExitProcess); tests replace it.
extern void(WINAPI* g_pfnExitProcessForUpdate)(UINT);

class CUpdateDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CUpdateDlg)
public:
    CUpdateDlg();
    ~CUpdateDlg() override;

    // Stops and joins the update thread; the main dialog calls it before it
    // destroys anything.
    void StopWorkers();
    // Whether the update thread is running (tests wait on it).
    bool IsChecking() const { return m_updateThread.IsRunning(); }

    // Fills the dialog with a found rule version and its release notes (as in
    // update.ini, "\r\n" still written as four characters) and shows it.
    void Announce(unsigned version, const CString& notes);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnStartUpdate();
    afx_msg void OnRemindLater();
    afx_msg void OnClose();
    afx_msg LRESULT OnRuleUpdateFound(WPARAM version, LPARAM notes);
    DECLARE_MESSAGE_MAP()

private:
    static void UpdateThread(const CWorkerStop& stop, void* param);

    CWorkerThread m_updateThread;
    CString m_strReleaseNotes;  // edit 1008
};
