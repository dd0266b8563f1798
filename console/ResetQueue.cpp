// CResetQueue: see ResetQueue.h.
#include "ResetQueue.h"

CResetQueue::CResetQueue(size_t capacity) : m_nCapacity(capacity) {}

CResetQueue::PushResult CResetQueue::Push(DriverIpv4Address address) {
    if (m_waiting.count(address) != 0) return AlreadyWaiting;
    if (m_order.size() >= m_nCapacity) return Full;
    m_waiting.insert(address);
    m_order.push_back(address);
    return Queued;
}

void CResetQueue::TakeAll(std::vector<DriverIpv4Address>* addresses) {
    addresses->assign(m_order.begin(), m_order.end());
    m_order.clear();
    m_waiting.clear();
}
