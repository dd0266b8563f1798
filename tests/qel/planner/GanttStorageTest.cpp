// The Gantt data model: the item's defaults and archive, the storage's
// archive and its change notifications (a list storage of the test's own
// stands for a concrete one).
#include <afxdisp.h>

#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "ArchiveBytes.h"
#include "CQelPGanttItem.h"
#include "CQelPGanttItemStorageBase.h"
#include "MessagePump.h"
#include "PlannerTestDates.h"
#include "QelRegisteredMessages.h"

// A storage keeping its items in an array and its links in another.
class ListGanttStorage : public CQelPGanttItemStorageBase {
public:
    ~ListGanttStorage() override {
        for (INT_PTR i = 0; i < links.GetSize(); i++) delete links[i];
        for (INT_PTR i = 0; i < items.GetSize(); i++) delete items[i];
    }
    POSITION GetHeadPosition() const override { return items.GetSize() > 0 ? (POSITION)1 : NULL; }
    CQelPGanttItem* GetNextItem(POSITION& pos) const override {
        const INT_PTR index = (INT_PTR)pos - 1;
        pos = index + 1 < items.GetSize() ? (POSITION)(index + 2) : NULL;
        return items[index];
    }
    int IndexOf(const CQelPGanttItem* pItem) const override {
        for (INT_PTR i = 0; i < items.GetSize(); i++)
            if (items[i] == pItem) return (int)i;
        return -1;
    }
    CQelPGanttItem* GetItem(int nIndex) const override {
        return nIndex >= 0 && nIndex < items.GetSize() ? items[nIndex] : NULL;
    }
    int GetCount() const override { return (int)items.GetSize(); }
    void GetConnections(CQelPGanttConnectionArray& connections) const override { connections.Copy(links); }
    int RemoveItemConnections(CQelPGanttItem* pItem) override {
        int removed = 0;
        for (INT_PTR i = links.GetSize() - 1; i >= 0; i--) {
            if (links[i]->m_pSourceItem != pItem && links[i]->m_pTargetItem != pItem) continue;
            delete links[i];
            links.RemoveAt(i);
            removed++;
        }
        return removed;
    }
    CQelPGanttConnection* AddConnection(CQelPGanttItem* pSource, CQelPGanttItem* pTarget, int nType) override {
        CQelPGanttConnection* pLink = new CQelPGanttConnection(pSource, pTarget, nType);
        links.Add(pLink);
        return pLink;
    }
    void AddItem(CQelPGanttItem* pItem) override {
        pItem->SetStorage(this);
        items.Add(pItem);
    }
    void RemoveItem(CQelPGanttItem* pItem) override {
        const int index = IndexOf(pItem);
        if (index >= 0) items.RemoveAt(index);
    }
    void RemoveAt(int nIndex) override { items.RemoveAt(nIndex); }

    CQelPGanttItemArray items;
    CQelPGanttConnectionArray links;
};

namespace {

// A hidden window that copies every change record it receives.
class ChangeSink : public CWnd {
public:
    ChangeSink() { CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, 0, 0, 0, 0, NULL, NULL); }
    ~ChangeSink() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelM_NM_GANTT_STORAGECHANGED) {
            received.push_back(*reinterpret_cast<const QelGanttStorageChange*>(lParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<QelGanttStorageChange> received;
};

CQelPGanttItem* NewGanttItem(int id) {
    CQelPGanttItem* pItem = new CQelPGanttItem;
    pItem->m_nID = id;
    return pItem;
}

void AppendGanttDouble(std::vector<BYTE>& bytes, double value) {
    const BYTE* p = reinterpret_cast<const BYTE*>(&value);
    bytes.insert(bytes.end(), p, p + 8);
}

// A short CString as the archive writes it: the Unicode mark, the length, UTF-16.
void AppendGanttText(std::vector<BYTE>& bytes, const wchar_t* text) {
    for (int b : {0xFF, 0xFE, 0xFF}) bytes.push_back(static_cast<BYTE>(b));
    bytes.push_back(static_cast<BYTE>(wcslen(text)));
    for (const wchar_t* p = text; *p; p++) {
        bytes.push_back(static_cast<BYTE>(*p & 0xFF));
        bytes.push_back(static_cast<BYTE>(*p >> 8));
    }
}

TEST(GanttItem, Defaults) {
    const COleDateTime before = COleDateTime::GetCurrentTime();
    CQelPGanttItem item;
    const COleDateTime after = COleDateTime::GetCurrentTime();
    EXPECT_EQ(1, item.m_nA);
    EXPECT_EQ(1, item.m_nB);
    EXPECT_EQ(0, item.m_nC + item.m_nD + item.m_nE + item.m_nF + item.m_nG + item.m_nID);
    EXPECT_EQ(0.0, item.m_dblValue);
    EXPECT_EQ(0xFF000000u, item.m_clrColor1);
    EXPECT_EQ(0xFF000000u, item.m_clrColor2);
    EXPECT_TRUE(item.m_strText.IsEmpty() && item.m_strText2.IsEmpty());
    EXPECT_TRUE(before <= item.m_dtStart && item.m_dtStart <= after);
    EXPECT_EQ(item.m_dtStart + COleDateTimeSpan(1, 0, 0, 0), item.m_dtFinish);
    EXPECT_EQ(nullptr, item.GetStorage());
}

TEST(GanttItem, ArchiveOrderAndBytes) {
    CQelPGanttItem item;
    item.m_strText = L"T";
    item.m_dtStart = At(2024, 3, 4, 9);
    item.m_dtFinish = At(2024, 3, 5, 17);
    item.m_dblValue = 0.5;
    item.m_nA = 11;
    item.m_nB = 12;
    item.m_nC = 13;
    item.m_nD = 14;
    item.m_nE = 15;
    item.m_nF = 16;
    item.m_nG = 17;
    item.m_strText2 = L"uv";
    item.m_clrColor1 = RGB(1, 2, 3);
    item.m_clrColor2 = RGB(4, 5, 6);
    item.m_nID = 99;

    std::vector<BYTE> expected;
    AppendGanttText(expected, L"T");
    AppendArchiveDate(expected, At(2024, 3, 4, 9));
    AppendArchiveDate(expected, At(2024, 3, 5, 17));
    AppendGanttDouble(expected, 0.5);
    for (DWORD v : {16, 11, 12, 14}) AppendArchiveInt(expected, v);  // F, A, B, D
    AppendGanttText(expected, L"uv");
    for (DWORD v : {(DWORD)RGB(1, 2, 3), (DWORD)RGB(4, 5, 6), (DWORD)15, (DWORD)17, (DWORD)99})
        AppendArchiveInt(expected, v);
    EXPECT_EQ(expected, StoreBytes([&](CArchive& ar) { item.Serialize(ar); }));

    CQelPGanttItem loaded;
    LoadBytes(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(L"T", loaded.m_strText);
    EXPECT_EQ(L"uv", loaded.m_strText2);
    EXPECT_EQ(At(2024, 3, 5, 17), loaded.m_dtFinish);
    EXPECT_EQ(0.5, loaded.m_dblValue);
    EXPECT_EQ(11, loaded.m_nA);
    EXPECT_EQ(14, loaded.m_nD);
    EXPECT_EQ(0, loaded.m_nC);  // not archived
    EXPECT_EQ(17, loaded.m_nG);
    EXPECT_EQ(99, loaded.m_nID);
}

TEST(GanttStorage, ArchiveOfItemsAndConnections) {
    ListGanttStorage storage;
    for (int id : {1, 2, 3}) storage.AddItem(NewGanttItem(id));
    storage.AddConnection(storage.items[0], storage.items[2], 7);
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { storage.Serialize(ar); });

    // The tail: one connection of indexes 0 and 2, type 7, and a 0.
    std::vector<BYTE> tail;
    for (DWORD v : {1u, 0u, 2u, 7u, 0u}) AppendArchiveInt(tail, v);
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(tail, std::vector<BYTE>(bytes.end() - tail.size(), bytes.end()));
    EXPECT_EQ(Bytes({3, 0, 0, 0}), std::vector<BYTE>(bytes.begin(), bytes.begin() + 4));

    ListGanttStorage loaded;
    loaded.AddItem(NewGanttItem(50));  // loading empties the storage first
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(3, loaded.GetCount());
    EXPECT_EQ(3, loaded.items[2]->m_nID);
    EXPECT_EQ(&loaded, loaded.items[0]->GetStorage());
    ASSERT_EQ(1, loaded.links.GetSize());
    EXPECT_EQ(loaded.items[0], loaded.links[0]->m_pSourceItem);
    EXPECT_EQ(loaded.items[2], loaded.links[0]->m_pTargetItem);
    EXPECT_EQ(7, loaded.links[0]->m_nLinkType);
    EXPECT_EQ(loaded.items[1], loaded.FindItemByID(2));
    EXPECT_EQ(nullptr, loaded.FindItemByID(4));
}

TEST(GanttStorage, LoadingSkipsEqualAndOutOfRangeConnections) {
    ListGanttStorage storage;
    for (int id : {1, 2}) storage.AddItem(NewGanttItem(id));
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { storage.Serialize(ar); });
    bytes.resize(bytes.size() - 4);  // the connection count 0
    struct Link {
        int source, target;
        bool kept;
    };
    const Link links[] = {{0, 1, true}, {1, 1, false}, {0, 2, false}, {-1, 0, false}, {1, 0, true}};
    AppendArchiveInt(bytes, sizeof(links) / sizeof(links[0]));
    for (const Link& l : links)
        for (DWORD v : {(DWORD)l.source, (DWORD)l.target, (DWORD)3, (DWORD)123}) AppendArchiveInt(bytes, v);
    ListGanttStorage loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(2, loaded.links.GetSize());
    EXPECT_EQ(loaded.items[0], loaded.links[0]->m_pSourceItem);
    EXPECT_EQ(loaded.items[1], loaded.links[1]->m_pSourceItem);
}

TEST(GanttStorage, RemovingAnItemWithConnectionsSendsTwoThreeThenFourOverAll) {
    ChangeSink sink;
    ListGanttStorage storage;
    for (int id : {1, 2, 3}) storage.AddItem(NewGanttItem(id));
    storage.AddConnection(storage.items[0], storage.items[1], 0);
    storage.SetNotifyWindow(&sink);
    CQelPGanttItem* pSecond = storage.items[1];

    storage.RemoveItems(1, 1);
    ASSERT_EQ(3u, sink.received.size());
    EXPECT_EQ(2, sink.received[0].nAction);
    EXPECT_EQ(1, sink.received[0].nFirst);
    EXPECT_EQ(1, sink.received[0].nLast);
    EXPECT_EQ(pSecond, sink.received[0].pItem);
    EXPECT_EQ(3, sink.received[1].nAction);
    EXPECT_EQ(4, sink.received[2].nAction);
    EXPECT_EQ(0, sink.received[2].nFirst);
    EXPECT_EQ(1, sink.received[2].nLast);  // the two items left
    EXPECT_EQ(nullptr, sink.received[2].pItem);
    EXPECT_EQ(2, storage.GetCount());

    // A range without connections: 2 and 3 over the range, no 4.
    sink.received.clear();
    storage.RemoveAll();
    ASSERT_EQ(2u, sink.received.size());
    EXPECT_EQ(2, sink.received[0].nAction);
    EXPECT_EQ(0, sink.received[0].nFirst);
    EXPECT_EQ(1, sink.received[0].nLast);
    EXPECT_EQ(3, sink.received[1].nAction);
    EXPECT_EQ(0, storage.GetCount());
}

TEST(GanttStorage, AChangedItemNotifiesItsIndexAndFlags) {
    ChangeSink sink;
    ListGanttStorage storage;
    for (int id : {1, 2}) storage.AddItem(NewGanttItem(id));
    storage.SetNotifyWindow(&sink);
    storage.items[1]->NotifyChanged(0x20);
    storage.items[0]->Update();
    ASSERT_EQ(2u, sink.received.size());
    EXPECT_EQ(4, sink.received[0].nAction);
    EXPECT_EQ(1, sink.received[0].nFirst);
    EXPECT_EQ(0x20u, sink.received[0].dwFlags);
    EXPECT_EQ(0u, sink.received[1].dwFlags);
    EXPECT_EQ(storage.items[0], sink.received[1].pItem);
}

TEST(GanttStorage, NoNotifyWindowNothingSent) {
    ListGanttStorage storage;
    for (int id : {1, 2}) storage.AddItem(NewGanttItem(id));
    storage.AddConnection(storage.items[0], storage.items[1], 0);
    storage.RemoveItems(0, 0);  // must not reach any window
    EXPECT_EQ(1, storage.GetCount());
    // The base storage keeps nothing.
    CQelPGanttItemStorageBase base;
    EXPECT_EQ(0, base.GetCount());
    EXPECT_EQ(nullptr, base.GetHeadPosition());
    EXPECT_EQ(-1, base.IndexOf(NULL));
    EXPECT_EQ(nullptr, base.AddConnection(NULL, NULL, 0));
}

TEST(GanttStorage, AWindowOfAnotherThreadReadsTheRecordBeforeTheCallReturns) {
    ChangeSink* pSink = NULL;
    HANDLE ready = ::CreateEvent(NULL, TRUE, FALSE, NULL);
    DWORD threadId = 0;
    std::thread receiver([&] {
        threadId = ::GetCurrentThreadId();
        pSink = new ChangeSink;
        ::SetEvent(ready);
        MSG msg;
        while (::GetMessage(&msg, NULL, 0, 0) > 0) ::DispatchMessage(&msg);
        delete pSink;
    });
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(ready, 5000));
    ListGanttStorage storage;
    for (int id : {1, 2, 3}) storage.AddItem(NewGanttItem(id));
    storage.SetNotifyWindow(pSink);
    storage.RemoveItems(0, 1);
    // Both records were read by the time RemoveItems returned.
    const size_t seen = pSink->received.size();
    std::vector<QelGanttStorageChange> copy = pSink->received;
    ::PostThreadMessage(threadId, WM_QUIT, 0, 0);
    receiver.join();
    ::CloseHandle(ready);
    ASSERT_EQ(2u, seen);
    EXPECT_EQ(2, copy[0].nAction);
    EXPECT_EQ(1, copy[0].nLast);
    EXPECT_EQ(3, copy[1].nAction);
}

}  // namespace
