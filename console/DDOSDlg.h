// CDDOSDlg: the port protection page (template 135), one of the main
// dialog's five pages. It lists the protected ports with their rules and keeps
// every rule in three places in step: a row of its list, a row of the PortRule
// table and an entry in the driver. The driver keeps nothing across starts, so
// the page sends every stored rule again when it starts (without writing the
// database). It also starts the packet-capture tool and owns the connection
// list dialog, which it creates hidden at start so that the connection monitor
// runs from then on.
//
// Ports outside 1-65535 are refused at input. A stored row outside that range
// (an older database) is listed but never sent to the driver, and deleting it
// removes that very row from the table (the statement names its full value).
#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "CQelPDialog.h"
#include "CQelPListCtrl.h"
#include "PortRuleFlag.h"

class CConnectListDlg;

// The CC level chosen on the port page (CcLevel; 1 at start). Only the port
// page reads and writes it, on the UI thread.
extern int CurrentCcLevel;

class CDDOSDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CDDOSDlg)

public:
    CDDOSDlg();
    ~CDDOSDlg() override;

    // Stops and joins the threads the page runs (the connection monitor of
    // its connection list dialog); the main dialog calls it before any page
    // is destroyed.
    void StopWorkers();

    // The page creates its connection list dialog (hidden, which starts the
    // connection monitor) when it starts, unless told before its creation to
    // leave that to CreateConnectionList: the main dialog makes it once it has
    // first painted.
    void CreateConnectionListLater() { m_bConnectionListLater = true; }
    // Creates the connection list dialog hidden; nothing when it exists.
    void CreateConnectionList();

    // Shows the rule in the list (a new row, or the port's row with its new
    // policy text), writes the database when asked (an UPDATE when the port is
    // listed already, else an INSERT) and sends the rule to the driver when the
    // port is valid. A new row shows `storedTime` (the row's stored add_time,
    // when replaying the table) or the current time.
    void ApplyPortRule(int port, PortRuleFlag flags, bool writeDatabase, const wchar_t* storedTime = NULL);

    // Row callback of the start-up walk over the PortRule table: port (column
    // 0), flag word (column 6) and add_time (column 7) to ApplyPortRule of the
    // page being started, without writing the database. Always 0 (go on).
    static int LoadPortRuleRow(void* user, int columns, char** values, char** names);

    CImageList m_imageList;              // small images of the rule list: icon 140
    CConnectListDlg* m_pConnectListDlg;  // the connection list dialog (owned, hidden until shown), or NULL
    CQelPListCtrl m_ruleList;            // 1017: port, policy text, time
    int m_port;                          // 1046: the port to add (80)
    int m_noWebDefence;                  // 1049 "不防御WEB": forces the CC level to 0
    PortRuleBoxes m_boxes;               // the other rule boxes, one member each
    bool m_bConnectionListLater;         // OnInitDialog leaves the connection list to CreateConnectionList

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnAddRule();
    afx_msg void OnDeleteRule();
    afx_msg void OnCcLow();
    afx_msg void OnCcMedium();
    afx_msg void OnCcHigh();
    afx_msg void OnNoWebDefence();
    afx_msg void OnSecureWebDefence();
    afx_msg void OnStartCapture();
    afx_msg void OnShowConnections();
    DECLARE_MESSAGE_MAP()

private:
    // The row whose column 0 holds `port`, or -1.
    int FindPortRow(int port);
    // After either web box changed: with one of them set the CC radios are
    // disabled and the level is 0; with both cleared the radios are enabled,
    // the low level is checked and chosen.
    void UpdateCcControls();

    static CDDOSDlg* s_loadingPage;  // the page whose OnInitDialog walks the table
    // The updates of stored ports met again during the walk, run once the
    // walk has let go of the table (a write beside the open read would wait
    // for it and be kept as a locked-database fault).
    std::vector<std::string> m_loadUpdates;
};
