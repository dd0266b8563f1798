// The container of a Gantt chart's items and of the connections (links)
// between them: the archive of both and the change notifications to a
// window. The base keeps no items: a concrete storage overrides the list
// operations; the base answers "nothing" to each. The queries a Gantt control
// makes of its storage (QueryItems, QueryItemsOf, FindConnection,
// FindConnectionOfType) and the storage's own upkeep (SetItemAt,
// OnStorageReset) take their meaning from the concrete storage.
//
// Archive: the item count (4 bytes), the items in list order as tagged
// objects, the connection count (4 bytes), and per connection four 4-byte
// values: the source index, the target index, the link type and 0. Loading
// empties the storage first and skips a connection whose indexes are out of
// range or equal.
//
// Notifications: QelM_NM_GANTT_STORAGECHANGED (wParam 0, lParam the address
// of a QelGanttStorageChange) goes to the notify window; the record lives on
// the sender's stack, so a window of another thread is sent it with
// SendMessageW (the call returns after the receiver read it), a window of
// the sending thread with SendNotifyMessageW.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <cstddef>

class CQelPGanttItem;

// A link from a source item to a target item, held by a concrete storage.
class CQelPGanttConnection : public CObject {
public:
    CQelPGanttConnection() = default;
    CQelPGanttConnection(CQelPGanttItem* pSource, CQelPGanttItem* pTarget, int nType)
        : m_pSourceItem(pSource), m_pTargetItem(pTarget), m_nLinkType(nType) {}

    CQelPGanttItem* m_pSourceItem = NULL;  // not owned
    CQelPGanttItem* m_pTargetItem = NULL;  // not owned
    int m_nLinkType = 0;                   // the control's link kind
};

typedef CArray<CQelPGanttItem*, CQelPGanttItem*> CQelPGanttItemArray;
typedef CArray<CQelPGanttConnection*, CQelPGanttConnection*> CQelPGanttConnectionArray;

// What a change notification carries.
enum QelGanttChangeAction {
    QelGanttItemsRemoving = 2,  // items are about to be removed
    QelGanttItemsRemoved = 3,   // items were removed
    QelGanttItemsChanged = 4,   // items changed
};

// The change record of QelM_NM_GANTT_STORAGECHANGED: six fields, 32 bits each
// in the 32-bit build (the item is a pointer).
struct QelGanttStorageChange {
    INT32 nAction;          // QelGanttChangeAction
    INT32 nFirst;           // index of the first item concerned
    INT32 nLast;            // index of the last item concerned
    CQelPGanttItem* pItem;  // the item of a one-item notification, else NULL
    UINT32 dwFlags;         // the caller's flags (0 for removals)
    UINT32 dwReserved;      // 0
};
static_assert(offsetof(QelGanttStorageChange, nLast) == 8, "three indexes first");
static_assert(sizeof(void*) != 4 || sizeof(QelGanttStorageChange) == 24, "six 32-bit fields");

class CQelPGanttItemStorageBase : public CObject {
    DECLARE_SERIAL(CQelPGanttItemStorageBase)
public:
    CQelPGanttItemStorageBase() : m_pNotifyWnd(NULL) {}
    ~CQelPGanttItemStorageBase() override = default;

    void Serialize(CArchive& ar) override;

    // ---- the list (virtual operations, in slot order) -----------------------------
    virtual POSITION GetHeadPosition() const { return NULL; }
    virtual POSITION GetTailPosition(int nArgument) const;
    virtual CQelPGanttItem* GetNextItem(POSITION& pos) const;
    virtual CQelPGanttItem* GetPrevItem(POSITION& pos) const;
    virtual BOOL Contains(const CQelPGanttItem* pItem) const;
    virtual int IndexOf(const CQelPGanttItem* pItem) const;
    virtual CQelPGanttItem* GetItem(int nIndex) const;
    virtual int GetCount() const { return 0; }
    virtual void QueryItems(int nArgument, CQelPGanttItemArray& items) const;
    virtual void QueryItemsOf(const CQelPGanttItem* pItem, CQelPGanttItemArray& items) const;
    virtual void GetConnections(CQelPGanttConnectionArray& connections) const;
    // Removes the connections from and to the item; answers how many.
    virtual int RemoveItemConnections(CQelPGanttItem* pItem);
    virtual CQelPGanttConnection* AddConnection(CQelPGanttItem* pSource, CQelPGanttItem* pTarget, int nType);
    virtual CQelPGanttConnection* FindConnection(CQelPGanttItem* pSource, CQelPGanttItem* pTarget) const;
    virtual CQelPGanttConnection* FindConnectionOfType(CQelPGanttItem* pItem, int nType) const;
    // The first item of the list with the id, else NULL.
    virtual CQelPGanttItem* FindItemByID(int nID) const;
    virtual void OnItemChanged(CQelPGanttItem* pItem, DWORD dwFlags);
    virtual void OnItemsChanged(DWORD dwFlags);
    virtual void AddItem(CQelPGanttItem* pItem);
    virtual void InsertItem(int nIndex, CQelPGanttItem* pItem);
    virtual void SetItemAt(int nIndex, CQelPGanttItem* pItem);
    // Takes the item out of the list (it is not deleted).
    virtual void RemoveItem(CQelPGanttItem* pItem);
    virtual void RemoveAt(int nIndex);
    virtual void OnStorageReset();

    // Removes and deletes every item.
    void RemoveAll();
    // Removes and deletes the items first to last, with their connections.
    void RemoveItems(int nFirst, int nLast);

    void SetNotifyWindow(CWnd* pWnd) { m_pNotifyWnd = pWnd; }
    CWnd* GetNotifyWindow() const { return m_pNotifyWnd; }

protected:
    void NotifyRange(int nAction, int nFirst, int nLast, DWORD dwFlags);
    void NotifyItem(int nAction, CQelPGanttItem* pItem, int nIndex, DWORD dwFlags);

private:
    // Delivers a record to the notify window (see the notifications above).
    void SendChange(QelGanttStorageChange& change);

    CWnd* m_pNotifyWnd;  // receiver of the notifications, not owned
};
