// Synchronization objects: a critical section shared by threads, events,
// mutexes, semaphores and the scope lock.
#include <afxmt.h>

#include <gtest/gtest.h>
#include <process.h>

namespace {

struct Shared {
    CCriticalSection cs;
    long counter = 0;
};

unsigned __stdcall AddMany(void* p) {
    Shared* s = static_cast<Shared*>(p);
    for (int i = 0; i < 20000; ++i) {
        CSingleLock lock(&s->cs, TRUE);
        long v = s->counter;
        s->counter = v + 1;
    }
    return 0;
}

TEST(CCriticalSection, SerialisesThreads) {
    Shared s;
    HANDLE threads[4];
    for (auto& t : threads) t = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, AddMany, &s, 0, nullptr));
    WaitForMultipleObjects(4, threads, TRUE, INFINITE);
    for (auto t : threads) CloseHandle(t);
    EXPECT_EQ(80000, s.counter);
}

TEST(CSyncObjects, EventMutexSemaphore) {
    CEvent manual(FALSE, TRUE);
    EXPECT_FALSE(manual.Lock(0));
    manual.SetEvent();
    EXPECT_TRUE(manual.Lock(0));
    EXPECT_TRUE(manual.Lock(0));  // manual reset stays signalled
    manual.ResetEvent();
    EXPECT_FALSE(manual.Lock(0));

    CMutex mutex;
    {
        CSingleLock lock(&mutex, TRUE);
        EXPECT_TRUE(lock.IsLocked());
    }
    EXPECT_TRUE(mutex.Lock(0));
    EXPECT_TRUE(mutex.Unlock());

    CSemaphore sem(2, 2);
    EXPECT_TRUE(sem.Lock(0));
    EXPECT_TRUE(sem.Lock(0));
    EXPECT_FALSE(sem.Lock(0));
    LONG prev = -1;
    EXPECT_TRUE(sem.Unlock(2, &prev));
    EXPECT_EQ(0, prev);
}

}  // namespace
