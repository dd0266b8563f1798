// CConnectListDlg: the connection list dialog (template 148, "高级连接管理"):
// the server's TCP connections grouped by remote address, with the local port,
// the state, the number of connections of the address and its location; the
// operator cuts the connections of chosen addresses and may black-list them.
// The port protection page creates it hidden at start and keeps it for the
// life of the console; closing it only hides it.
//
// Its monitor thread (MonitorConnections, a worker of the dialog) takes a
// snapshot of the TCP table every 10 seconds into the connection store
// (CListClass), sets the title to the number of connections and, when the
// operator asks for it, black-lists established connections from overseas.
// The list shows the store only when the operator refreshes it. The store's
// locking rules are in CListClass.h: the monitor sets the title after it has
// handed its snapshot over, and the refresh fills the list from a copy.
//
// "处理连接" cuts each chosen address's connections on a short-lived reset
// worker of its own; the dialog keeps them, so that StopWorkers can wait for
// those still at work.
#pragma once
#include <windows.h>

#include <afxwin.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CListClass.h"
#include "CQelPComboBox.h"
#include "CQelPDialog.h"
#include "CQelPListCtrl.h"
#include "WorkerThread.h"

// The block-overseas choice (check box 1075) as the monitor thread reads it:
// written by the UI thread, read at the monitor's next pass; 0 at start.
extern volatile LONG BlockOverseasOption;

class CConnectListDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CConnectListDlg)
public:
    // The parent is not used: the dialog is created with its own Create call.
    explicit CConnectListDlg(CWnd* pParent = NULL);
    ~CConnectListDlg() override;

    // Stops and joins the monitor thread and the reset workers still at
    // work; its owner calls it before the dialog is destroyed.
    void StopWorkers();

    // Counts one connection in the list: a new row for a remote address not
    // listed yet (address, local port, state text, "1", location), else one
    // more on the address's row. Addresses and ports in network order.
    void AddConnectionRow(DWORD state, DWORD localAddress, DWORD localPort, DWORD remoteAddress, DWORD remotePort);
    // Raises column 3 of the row whose column 0 is `address` by one: 0 when
    // there is such a row, 1 when there is none.
    int IncrementConnectionCount(const CString& address);

    CQelPListCtrl m_connectionList;  // 1035: address, port, state, count, location
    CListClass* m_pStore;            // the connection store (owned)
    CQelPComboBox m_actionBox;       // 1031: "断开IP连接" or "阻断IP连接"
    int m_blockOverseas;             // 1075: block overseas addresses
    CString m_searchText;            // 1008: the location keyword of the filter
    CWorkerThread m_monitor;         // the monitor thread
    // The reset workers started by "处理连接" that have not been joined yet.
    std::list<std::unique_ptr<CWorkerThread>> m_resetWorkers;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnRefresh();
    afx_msg void OnApply();
    afx_msg void OnFilter();
    afx_msg void OnBlockOverseas();
    DECLARE_MESSAGE_MAP()

private:
    // The monitor's body: one snapshot per period until the stop request.
    static void MonitorConnections(const CWorkerStop& stop, void* param);
    // One pass of the monitor over the rows of a TCP table.
    void TakeSnapshot(const std::vector<MIB_TCPROW>& table);
    // The row of an address, from the index kept while the list is filled.
    int FindAddressRow(const CString& address);
    // Starts a reset worker for the dotted address `address` (after joining
    // the ones that have ended).
    void StartReset(const std::string& address);
    static void ResetWorkerBody(const CWorkerStop& stop, void* param);

    // Row of each listed address, kept while rows are only appended (from one
    // refresh to the next apply); m_rowIndexValid is false once rows were
    // deleted, and the rows are then searched one by one.
    std::map<std::wstring, int> m_rowOfAddress;
    bool m_rowIndexValid;
};

// Thread routine: cuts every TCP connection whose remote address is the
// dotted text `param`, a copy made with _strdup that the routine owns and
// frees. 1 when the TCP table was read, 0 when not.
DWORD WINAPI ResetTcpConnectionsByText(LPVOID param);
