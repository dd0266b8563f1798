// CPassUrlDlg: the URL pass page (template 136), one of the main dialog's
// five pages. It keeps the web addresses the driver lets through, each in a
// row of its list, a row of the GreenUrl table and an entry in the driver, and
// the User-Agent pass setting (Setting.use_agent, use_agent_data). The driver
// keeps nothing across starts: the page sends every stored rule and the agent
// setting again when it starts.
//
// A rule is known by its all_url (see PassUrl.h): every list row carries it,
// and deleting the row deletes the table row with that all_url.
#pragma once
#include <afxwin.h>

#include <map>
#include <string>

#include "CQelPDialog.h"
#include "CQelPListCtrl.h"

class CPassUrlDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CPassUrlDlg)

public:
    CPassUrlDlg();
    ~CPassUrlDlg() override;

    // Stops and joins the threads this page runs; the main dialog calls it
    // before any page is destroyed. The page runs none.
    void StopWorkers();

    // Row callbacks of the start-up walks over GreenUrl and Setting, for the
    // page being started. Always 0 (go on).
    static int LoadPassUrlRow(void* user, int columns, char** values, char** names);
    static int LoadAgentSetting(void* user, int columns, char** values, char** names);

    CQelPListCtrl m_passList;  // 1035: host, path, reason, time
    CString m_url;             // 1008: the address to let through
    CString m_reason;          // 1009: why
    CString m_agent;           // 1066: the User-Agent text to let through
    int m_agentPass;           // 1067: the agent pass is on

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnAddUrl();
    afx_msg void OnDeleteUrl();
    afx_msg void OnAgentPass();
    DECLARE_MESSAGE_MAP()

private:
    // Appends a row showing the four texts and carrying `allUrl`.
    void AddRow(const CString& host, const CString& path, const CString& reason, const CString& time,
                const std::string& allUrl);

    std::map<DWORD_PTR, std::string> m_allUrls;  // all_url of each row, by the row's item data
    DWORD_PTR m_nextRowKey;                      // item data of the next row

    static CPassUrlDlg* s_loadingPage;  // the page whose OnInitDialog walks the tables
};
