#include "CQelPGanttItem.h"
#include "CQelPGanttItemStorageBase.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_SERIAL(CQelPGanttItemStorageBase, CObject, 1)

namespace {
// The flags of the change notification after loading: everything changed.
const DWORD kGanttLoadedFlags = 0xFFFFFFFF;
}  // namespace

// ---- the base answers of the list -------------------------------------------------

POSITION CQelPGanttItemStorageBase::GetTailPosition(int) const { return NULL; }

CQelPGanttItem* CQelPGanttItemStorageBase::GetNextItem(POSITION&) const { return NULL; }

CQelPGanttItem* CQelPGanttItemStorageBase::GetPrevItem(POSITION&) const { return NULL; }

BOOL CQelPGanttItemStorageBase::Contains(const CQelPGanttItem*) const { return FALSE; }

int CQelPGanttItemStorageBase::IndexOf(const CQelPGanttItem*) const { return -1; }

CQelPGanttItem* CQelPGanttItemStorageBase::GetItem(int) const { return NULL; }

void CQelPGanttItemStorageBase::QueryItems(int, CQelPGanttItemArray& items) const { items.RemoveAll(); }

void CQelPGanttItemStorageBase::QueryItemsOf(const CQelPGanttItem*, CQelPGanttItemArray& items) const {
    items.RemoveAll();
}

void CQelPGanttItemStorageBase::GetConnections(CQelPGanttConnectionArray& connections) const {
    connections.RemoveAll();
}

int CQelPGanttItemStorageBase::RemoveItemConnections(CQelPGanttItem*) { return 0; }

CQelPGanttConnection* CQelPGanttItemStorageBase::AddConnection(CQelPGanttItem*, CQelPGanttItem*, int) { return NULL; }

CQelPGanttConnection* CQelPGanttItemStorageBase::FindConnection(CQelPGanttItem*, CQelPGanttItem*) const { return NULL; }

CQelPGanttConnection* CQelPGanttItemStorageBase::FindConnectionOfType(CQelPGanttItem*, int) const { return NULL; }

void CQelPGanttItemStorageBase::AddItem(CQelPGanttItem*) {}

void CQelPGanttItemStorageBase::InsertItem(int, CQelPGanttItem*) {}

void CQelPGanttItemStorageBase::SetItemAt(int, CQelPGanttItem*) {}

void CQelPGanttItemStorageBase::RemoveItem(CQelPGanttItem*) {}

void CQelPGanttItemStorageBase::RemoveAt(int) {}

void CQelPGanttItemStorageBase::OnStorageReset() {}

// ---- look-up and notifications ---------------------------------------------------------

CQelPGanttItem* CQelPGanttItemStorageBase::FindItemByID(int nID) const {
    POSITION pos = GetHeadPosition();
    while (pos != NULL) {
        CQelPGanttItem* pItem = GetNextItem(pos);
        if (pItem != NULL && pItem->m_nID == nID) return pItem;
    }
    return NULL;
}

void CQelPGanttItemStorageBase::OnItemChanged(CQelPGanttItem* pItem, DWORD dwFlags) {
    NotifyItem(QelGanttItemsChanged, pItem, IndexOf(pItem), dwFlags);
}

void CQelPGanttItemStorageBase::OnItemsChanged(DWORD dwFlags) {
    const int count = GetCount();
    if (count > 0) NotifyRange(QelGanttItemsChanged, 0, count - 1, dwFlags);
}

void CQelPGanttItemStorageBase::SendChange(QelGanttStorageChange& change) {
    const HWND hWnd = m_pNotifyWnd->GetSafeHwnd();
    if (hWnd == NULL) return;
    // The record is on this stack: only a call that returns after the
    // receiver read it may hand it to another thread.
    if (::GetWindowThreadProcessId(hWnd, NULL) == ::GetCurrentThreadId())
        ::SendNotifyMessageW(hWnd, QelM_NM_GANTT_STORAGECHANGED, 0, (LPARAM)&change);
    else
        ::SendMessageW(hWnd, QelM_NM_GANTT_STORAGECHANGED, 0, (LPARAM)&change);
}

void CQelPGanttItemStorageBase::NotifyRange(int nAction, int nFirst, int nLast, DWORD dwFlags) {
    if (m_pNotifyWnd == NULL) return;
    QelGanttStorageChange change = {nAction, nFirst, nLast, NULL, dwFlags, 0};
    SendChange(change);
}

void CQelPGanttItemStorageBase::NotifyItem(int nAction, CQelPGanttItem* pItem, int nIndex, DWORD dwFlags) {
    if (m_pNotifyWnd == NULL || m_pNotifyWnd->GetSafeHwnd() == NULL) return;
    QelGanttStorageChange change = {nAction, nIndex, nIndex, pItem, dwFlags, 0};
    SendChange(change);
}

// ---- removal -----------------------------------------------------------------------

void CQelPGanttItemStorageBase::RemoveItems(int nFirst, int nLast) {
    int removedConnections = 0;
    if (nFirst == nLast) {
        CQelPGanttItem* pItem = GetItem(nFirst);
        NotifyItem(QelGanttItemsRemoving, pItem, nFirst, 0);
        removedConnections += RemoveItemConnections(pItem);
        RemoveItem(pItem);
        NotifyItem(QelGanttItemsRemoved, pItem, nFirst, 0);
        delete pItem;
    } else {
        NotifyRange(QelGanttItemsRemoving, nFirst, nLast, 0);
        CQelPGanttItemArray removed;
        for (int i = nLast; i >= nFirst; i--) {
            CQelPGanttItem* pItem = GetItem(i);
            removed.Add(pItem);
            removedConnections += RemoveItemConnections(pItem);
            RemoveAt(i);
        }
        NotifyRange(QelGanttItemsRemoved, nFirst, nLast, 0);
        for (INT_PTR i = 0; i < removed.GetSize(); i++) delete removed[i];
    }
    if (removedConnections > 0) OnItemsChanged(0);
}

void CQelPGanttItemStorageBase::RemoveAll() {
    const int count = GetCount();
    if (count > 0) RemoveItems(0, count - 1);
}

// ---- archive --------------------------------------------------------------------------

void CQelPGanttItemStorageBase::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        const int count = GetCount();
        ar << count;
        POSITION pos = GetHeadPosition();
        for (int i = 0; i < count && pos != NULL; i++) ar.WriteObject(GetNextItem(pos));
        CQelPGanttConnectionArray connections;
        GetConnections(connections);
        ar << (int)connections.GetSize();
        for (INT_PTR i = 0; i < connections.GetSize(); i++) {
            const CQelPGanttConnection* pLink = connections[i];
            ar << IndexOf(pLink->m_pSourceItem) << IndexOf(pLink->m_pTargetItem) << pLink->m_nLinkType << 0;
        }
        return;
    }
    RemoveAll();
    int count = 0;
    ar >> count;
    for (int i = 0; i < count; i++) {
        CQelPGanttItem* pItem = static_cast<CQelPGanttItem*>(ar.ReadObject(RUNTIME_CLASS(CQelPGanttItem)));
        if (pItem == NULL) continue;
        pItem->SetStorage(this);
        AddItem(pItem);
    }
    int links = 0;
    ar >> links;
    for (int i = 0; i < links; i++) {
        int source = 0, target = 0, type = 0, unused = 0;
        ar >> source >> target >> type >> unused;
        const int items = GetCount();
        if (source < 0 || source >= items || target < 0 || target >= items || source == target) continue;
        AddConnection(GetItem(source), GetItem(target), type);
    }
    OnItemsChanged(kGanttLoadedFlags);
}
