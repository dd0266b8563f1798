// The window layer's per-thread state (handle maps, temporary objects) is
// released when a class-library thread ends, unless a window object still
// names it.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "afxwinstate.h"

namespace {

// Runs fn on a class-library thread and waits for the thread to end.
void RunOnThread(AFX_THREADPROC fn, LPVOID param) {
    CWinThread* pThread = AfxBeginThread(fn, param, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, (CWinThread*)NULL);
    pThread->m_bAutoDelete = FALSE;  // kept to wait for it
    pThread->ResumeThread();
    ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, 10000), WAIT_OBJECT_0);
    delete pThread;
}

UINT AFX_CDECL UsesTemporaryObjects(LPVOID) {
    // A temporary window, DC and GDI object: the thread's maps fill.
    CWnd* pDesktop = CWnd::FromHandle(::GetDesktopWindow());
    CDC* pDC = CDC::FromHandle(::CreateCompatibleDC(NULL));
    CGdiObject::FromHandle(::GetStockObject(BLACK_PEN));
    ::DeleteDC(pDC->Detach());
    return pDesktop != NULL ? 0 : 1;
}

UINT AFX_CDECL LeavesAWindowAttached(LPVOID p) {
    CWnd* pWnd = static_cast<CWnd*>(p);
    pWnd->CreateEx(0, AfxRegisterWndClass(0), L"left behind", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0);
    return 0;
}

TEST(AfxWinThreadState, ReleasedWhenAClassLibraryThreadEnds) {
    AfxGetWinThreadState();  // this thread's own
    const LONG before = AfxWinThreadStateCount();
    for (int i = 0; i < 20; ++i) RunOnThread(UsesTemporaryObjects, NULL);
    EXPECT_EQ(AfxWinThreadStateCount(), before);
}

TEST(AfxWinThreadState, KeptWhileAWindowObjectNamesIt) {
    const LONG before = AfxWinThreadStateCount();
    CWnd left;
    RunOnThread(LeavesAWindowAttached, &left);
    ASSERT_NE(left.m_hWnd, (HWND)NULL);
    EXPECT_EQ(AfxWinThreadStateCount(), before + 1);
    // The object can still leave the ended thread's map safely.
    left.Detach();
    EXPECT_EQ(left.m_hWnd, (HWND)NULL);
}

}  // namespace

namespace {

// The temporary-map lock keeps the thread's temporary objects through the
// idle time of a loop run under it; the last unlock lets them go (when no
// message is being dispatched), and not before.
TEST(AfxTempMapLock, KeepsTheTemporaryObjectsUntilTheLastUnlock) {
    AfxWinThreadState* st = AfxGetWinThreadState();
    ASSERT_EQ(0, st->nDispatchDepth);
    const HWND hDesktop = ::GetDesktopWindow();
    CWnd::FromHandle(hDesktop);
    ASSERT_EQ(1u, st->tempWnd.count(hDesktop));
    AfxLockTempMaps();
    AfxLockTempMaps();
    AfxDeleteTempMapsIfIdle();
    EXPECT_EQ(1u, st->tempWnd.count(hDesktop)) << "locked";
    EXPECT_FALSE(AfxUnlockTempMaps());
    AfxDeleteTempMapsIfIdle();
    EXPECT_EQ(1u, st->tempWnd.count(hDesktop)) << "one lock left";
    EXPECT_TRUE(AfxUnlockTempMaps(FALSE));
    EXPECT_EQ(1u, st->tempWnd.count(hDesktop)) << "the last unlock without deleting";
    AfxLockTempMaps();
    EXPECT_TRUE(AfxUnlockTempMaps());
    EXPECT_EQ(0u, st->tempWnd.count(hDesktop)) << "the last unlock deletes";
    EXPECT_FALSE(AfxUnlockTempMaps(FALSE)) << "no lock to drop: nothing reached zero";
}

}  // namespace
