// The connection store: see CListClass.h.
#include <windows.h>

#include <utility>

#include "CListClass.h"

namespace {

class StoreLock {
public:
    explicit StoreLock(CRITICAL_SECTION* lock) : lock_(lock) { EnterCriticalSection(lock_); }
    ~StoreLock() { LeaveCriticalSection(lock_); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    CRITICAL_SECTION* lock_;
};

}  // namespace

CListClass::CListClass() { InitializeCriticalSection(&m_lock); }

CListClass::~CListClass() { DeleteCriticalSection(&m_lock); }

void CListClass::ReplaceRows(std::vector<MIB_TCPROW> rows) {
    // The old rows are freed after the lock is released.
    {
        StoreLock hold(&m_lock);
        m_rows.swap(rows);
    }
}

void CListClass::RemoveAll() {
    std::vector<MIB_TCPROW> old;
    {
        StoreLock hold(&m_lock);
        m_rows.swap(old);
    }
}

std::vector<MIB_TCPROW> CListClass::CopyRows() const {
    StoreLock hold(&m_lock);
    return m_rows;
}

int CListClass::GetCount() const {
    StoreLock hold(&m_lock);
    return static_cast<int>(m_rows.size());
}
