// The IP list page's queue of connection resets: an address already waiting
// is not queued again, the queue holds at most its capacity (later addresses
// are dropped), the order of arrival is kept, and an address the worker has
// taken may be queued again; on the page, a burst of attacks from the same
// addresses while the worker is busy gives one reset per address.
#include <winsock2.h>

#include <windows.h>

#include <gtest/gtest.h>
#include <vector>

#include "FakeTcpTable.h"
#include "GBIPListDlg.h"
#include "MessagePump.h"
#include "ResetQueue.h"

namespace {

typedef CResetQueue::PushResult Result;
const Result Q = CResetQueue::Queued;
const Result W = CResetQueue::AlreadyWaiting;
const Result F = CResetQueue::Full;

std::vector<DriverIpv4Address> TakeAll(CResetQueue* queue) {
    std::vector<DriverIpv4Address> taken(3, 0xDEADBEEFu);  // replaced, not appended to
    queue->TakeAll(&taken);
    return taken;
}

TEST(ResetQueueTest, DuplicatesTheBoundAndTheOrder) {
    const struct {
        const char* name;
        size_t capacity;
        std::vector<DriverIpv4Address> pushed;
        std::vector<Result> results;  // one per pushed address
        std::vector<DriverIpv4Address> taken;
    } cases[] = {
        {"distinct addresses keep their order", 8, {5, 1, 9, 3}, {Q, Q, Q, Q}, {5, 1, 9, 3}},
        {"a repeated address waits once, at its first place", 8, {7, 2, 7, 7, 2, 4}, {Q, Q, W, W, W, Q}, {7, 2, 4}},
        {"beyond the bound new addresses are dropped", 3, {1, 2, 3, 4, 5}, {Q, Q, Q, F, F}, {1, 2, 3}},
        {"a full queue still knows its waiting addresses", 2, {1, 2, 2, 3, 1}, {Q, Q, W, F, W}, {1, 2}},
        {"a dropped address is not remembered", 1, {1, 2, 2}, {Q, F, F}, {1}},
        {"network-order addresses of every byte value",
         4,
         {0x0100007Fu, 0xFFFFFFFFu, 0x7F000001u, 0xFFFFFFFFu},
         {Q, Q, Q, W},
         {0x0100007Fu, 0xFFFFFFFFu, 0x7F000001u}},
        {"nothing pushed, nothing taken", 4, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CResetQueue queue(c.capacity);
        ASSERT_EQ(c.pushed.size(), c.results.size());
        for (size_t i = 0; i < c.pushed.size(); ++i) EXPECT_EQ(c.results[i], queue.Push(c.pushed[i])) << "push " << i;
        EXPECT_EQ(c.taken.size(), queue.Size());
        EXPECT_EQ(c.taken, TakeAll(&queue));
        EXPECT_EQ(0u, queue.Size());
    }
}

TEST(ResetQueueTest, TheDefaultBoundHoldsAFlood) {
    CResetQueue queue;
    EXPECT_EQ(4096u, queue.Capacity());
    // A flood from 50,000 addresses, each reported twice in a row.
    size_t queued = 0, full = 0, waiting = 0;
    for (DriverIpv4Address a = 1; a <= 50000; ++a) {
        for (int repeat = 0; repeat < 2; ++repeat) {
            switch (queue.Push(a)) {
            case CResetQueue::Queued: ++queued; break;
            case CResetQueue::AlreadyWaiting: ++waiting; break;
            case CResetQueue::Full: ++full; break;
            }
        }
    }
    EXPECT_EQ(4096u, queued);
    EXPECT_EQ(4096u, waiting);
    EXPECT_EQ(2u * (50000u - 4096u), full);
    std::vector<DriverIpv4Address> taken = TakeAll(&queue);
    ASSERT_EQ(4096u, taken.size());
    for (size_t i = 0; i < taken.size(); ++i) ASSERT_EQ(i + 1, taken[i]) << "the first addresses, in order";
}

TEST(ResetQueueTest, TakenAddressesWaitNoMoreAndFreeTheirRoom) {
    CResetQueue queue(2);
    EXPECT_EQ(Q, queue.Push(10));
    EXPECT_EQ(Q, queue.Push(20));
    EXPECT_EQ(F, queue.Push(30));
    EXPECT_EQ((std::vector<DriverIpv4Address>{10, 20}), TakeAll(&queue));
    // The worker is resetting 10 and 20: a new attack from 20 (connections made
    // after the table was read) queues it again, and there is room for 30.
    EXPECT_EQ(Q, queue.Push(20));
    EXPECT_EQ(Q, queue.Push(30));
    EXPECT_EQ(W, queue.Push(20));
    EXPECT_EQ((std::vector<DriverIpv4Address>{20, 30}), TakeAll(&queue));
    EXPECT_TRUE(TakeAll(&queue).empty());
}

// Holds the first table read of the reset worker until the test opens the
// gate; every read then goes on to the fake table. Installed over the fake
// for the scope's life; the gate is opened when the scope ends, so a failing
// test leaves no worker waiting. The two events live as long as the process
// (a worker of a failed test may still be about to wait on them).
class HeldTableRead {
public:
    HeldTableRead() {
        if (entered_ == NULL) entered_ = ::CreateEventW(NULL, TRUE, FALSE, NULL);
        if (gate_ == NULL) gate_ = ::CreateEventW(NULL, TRUE, FALSE, NULL);
        ::ResetEvent(entered_);
        ::ResetEvent(gate_);
        calls_ = 0;
        fake_ = ReplaceTcpTableFunctions(TcpTableFunctions{Get, nullptr});
        ReplaceTcpTableFunctions(TcpTableFunctions{Get, fake_.setTcpEntry});
    }
    ~HeldTableRead() {
        Open();
        ReplaceTcpTableFunctions(fake_);
    }
    bool WaitUntilHeld() { return ::WaitForSingleObject(entered_, 5000) == WAIT_OBJECT_0; }
    void Open() { ::SetEvent(gate_); }

private:
    static DWORD WINAPI Get(PMIB_TCPTABLE table, PULONG size, BOOL sorted) {
        if (::InterlockedIncrement(&calls_) == 1) {
            ::SetEvent(entered_);
            ::WaitForSingleObject(gate_, 10000);
        }
        return fake_.getTcpTable(table, size, sorted);
    }
    static HANDLE entered_;  // set when the first read came
    static HANDLE gate_;     // opened by the test
    static volatile LONG calls_;
    static TcpTableFunctions fake_;  // the fake table's pair
};
HANDLE HeldTableRead::entered_ = NULL;
HANDLE HeldTableRead::gate_ = NULL;
volatile LONG HeldTableRead::calls_ = 0;
TcpTableFunctions HeldTableRead::fake_ = {};

TEST(ResetQueueTest, AttacksWhileTheWorkerIsBusyResetEachAddressOnce) {
    FakeTcpTable table;
    table.SetRows({FakeTcpTable::Row(5, "192.168.0.2", 80, "1.0.0.9", 40001),
                   FakeTcpTable::Row(5, "192.168.0.2", 80, "1.0.0.10", 40002)});
    CGBIPListDlg page;
    HeldTableRead held;  // goes first: a failing test frees the worker before the page joins it
    const DriverIpv4Address first = inet_addr("1.0.0.9"), second = inet_addr("1.0.0.10");
    page.AddEvent(first, 1, 0);
    ASSERT_TRUE(held.WaitUntilHeld());
    // The worker is inside its first reset: a burst from both addresses.
    for (int i = 0; i < 200; ++i) {
        page.AddEvent(first, 1, 0);
        page.AddEvent(second, 5, 0);
    }
    held.Open();
    ASSERT_TRUE(table.WaitForSetEntryCalls(3));
    FlushEvents(50, 300);
    page.StopWorkers();
    std::vector<MIB_TCPROW> cut = table.SetEntryCalls();
    ASSERT_EQ(3u, cut.size());
    EXPECT_EQ(first, cut[0].dwRemoteAddr);   // the reset under way
    EXPECT_EQ(first, cut[1].dwRemoteAddr);   // then the burst, in arrival order,
    EXPECT_EQ(second, cut[2].dwRemoteAddr);  // each address once
}

}  // namespace
