// CListClass: the connection store. It holds the rows of the latest TCP table
// snapshot that the connection monitor kept (see ConnectionSnapshot.h), for
// the connection list dialog's refresh to show.
//
// Locking rules: every access to the rows holds the store's critical section,
// and nothing else happens while it is held: no window message, no driver
// call, no location lookup. The monitor computes a snapshot without the lock
// and only swaps it in under it; the refresh copies the rows under the lock
// and fills the list after releasing it. So no thread ever waits for the lock
// while the holder waits for that thread.
#pragma once
#include <windows.h>

#include <iphlpapi.h>
#include <vector>

class CConnectListDlg;

class CListClass {
public:
    CListClass();
    virtual ~CListClass();
    CListClass(const CListClass&) = delete;
    CListClass& operator=(const CListClass&) = delete;

    // Replaces the stored rows by a snapshot's.
    void ReplaceRows(std::vector<MIB_TCPROW> rows);
    // Removes every stored row.
    void RemoveAll();
    // A copy of the stored rows, in their order.
    std::vector<MIB_TCPROW> CopyRows() const;
    int GetCount() const;

    // Adds every stored row to the dialog's list, from the last stored row to
    // the first (the list is filled after the lock is released).
    void FillConnectionList(CConnectListDlg* dialog) const;

private:
    mutable CRITICAL_SECTION m_lock;  // guards m_rows
    std::vector<MIB_TCPROW> m_rows;   // the latest snapshot, in table order
};
