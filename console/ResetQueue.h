// CResetQueue: the addresses whose TCP connections the IP list page's reset
// worker is still to reset, oldest first. Attack events can come faster than
// the worker reads the TCP table (a flood from many addresses, or the same
// address reported again and again), so the queue is bounded two ways:
// - an address already waiting is not queued a second time (one reset of it
//   covers every event that came while it waited);
// - at most `capacity` addresses wait; beyond that a new address is dropped.
// Dropping loses nothing the operator needs: the event is still logged and the
// driver still blocks the address; only the extra connection reset is
// skipped. Once the worker has taken an address, it counts as waiting no more
// and a later event queues it again (connections made after the worker read
// the table are reset then).
//
// Not locked: the page guards it with its event lock.
#pragma once
#include <cstddef>
#include <deque>
#include <unordered_set>
#include <vector>

#include "DriverRecords.h"

class CResetQueue {
public:
    // Addresses that may wait at once unless another bound is given.
    static const size_t DefaultCapacity = 4096;

    // What Push did with an address.
    enum PushResult {
        Queued,          // appended at the end
        AlreadyWaiting,  // the address was waiting: nothing changed
        Full,            // `capacity` addresses wait: the address was dropped
    };

    explicit CResetQueue(size_t capacity = DefaultCapacity);

    PushResult Push(DriverIpv4Address address);
    // Moves every waiting address, oldest first, into `*addresses` (whose
    // earlier contents are replaced) and empties the queue.
    void TakeAll(std::vector<DriverIpv4Address>* addresses);

    size_t Size() const { return m_order.size(); }
    size_t Capacity() const { return m_nCapacity; }

private:
    size_t m_nCapacity;                               // most addresses waiting at once
    std::deque<DriverIpv4Address> m_order;            // waiting addresses, oldest first
    std::unordered_set<DriverIpv4Address> m_waiting;  // the same addresses, for the duplicate check
};
