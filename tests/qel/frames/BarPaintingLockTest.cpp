// A bar paints inside the library's image-strip drawing lock while that lock
// is switched on: on WM_PAINT, and when it is printed (WM_PRINT's non-client
// area, WM_PRINTCLIENT's client area).
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPToolBarImages.h"
#include "DockingFixture.h"
#include "MessagePump.h"

namespace bar_painting_lock {

// Whether this thread holds the drawing lock.
BOOL HoldsImagesLock() { return (DWORD)(DWORD_PTR)g_csImages.OwningThread == ::GetCurrentThreadId(); }

// A bar that notes, for each drawing, whether the lock was held.
class LockNotingBar : public FakeBar {
public:
    LockNotingBar() : FakeBar(120, 40) {}
    int nPaints = 0, nPaintsLocked = 0;
    int nNonClient = 0, nNonClientLocked = 0;
    void DoPaint(CDC* pDC) override {
        nPaints++;
        if (HoldsImagesLock()) nPaintsLocked++;
        FakeBar::DoPaint(pDC);
    }
    void DrawNonClient(CDC*) override {
        nNonClient++;
        if (HoldsImagesLock()) nNonClientLocked++;
    }
};

class BarPaintingLock : public ::testing::Test {
protected:
    void SetUp() override {
        bSaved = g_bImagesThreadSafe;
        ASSERT_TRUE(
            host.CreateEx(0, AfxRegisterWndClass(0), L"Host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), NULL, 0));
        ASSERT_TRUE(bar.Make(&host, 4330));
        bar.MoveWindow(0, 0, 120, 40);
        FlushEvents();
        bar.nPaints = bar.nPaintsLocked = bar.nNonClient = bar.nNonClientLocked = 0;
        hdc = ::CreateCompatibleDC(NULL);
    }
    void TearDown() override {
        g_bImagesThreadSafe = bSaved;
        ::DeleteDC(hdc);
        bar.DestroyWindow();
        host.DestroyWindow();
    }
    BOOL bSaved = FALSE;
    CWnd host;
    LockNotingBar bar;
    HDC hdc = NULL;
};

TEST_F(BarPaintingLock, EveryPaintingOfTheBarHoldsTheSwitchedOnLock) {
    g_bImagesThreadSafe = TRUE;
    bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_EQ(1, bar.nPaints) << "WM_PAINT";
    EXPECT_EQ(1, bar.nPaintsLocked) << "WM_PAINT";
    bar.SendMessage(WM_PRINTCLIENT, (WPARAM)hdc, PRF_CLIENT);
    ASSERT_EQ(2, bar.nPaints) << "WM_PRINTCLIENT";
    EXPECT_EQ(2, bar.nPaintsLocked) << "WM_PRINTCLIENT";
    bar.SendMessage(WM_PRINT, (WPARAM)hdc, PRF_NONCLIENT);
    ASSERT_EQ(1, bar.nNonClient) << "WM_PRINT";
    EXPECT_EQ(1, bar.nNonClientLocked) << "WM_PRINT";
    EXPECT_FALSE(HoldsImagesLock()) << "left after each";
}

TEST_F(BarPaintingLock, WithTheLockSwitchedOffNothingTakesIt) {
    g_bImagesThreadSafe = FALSE;
    bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    bar.SendMessage(WM_PRINTCLIENT, (WPARAM)hdc, PRF_CLIENT);
    bar.SendMessage(WM_PRINT, (WPARAM)hdc, PRF_NONCLIENT);
    EXPECT_EQ(2, bar.nPaints);
    EXPECT_EQ(0, bar.nPaintsLocked);
    EXPECT_EQ(1, bar.nNonClient);
    EXPECT_EQ(0, bar.nNonClientLocked);
}

}  // namespace bar_painting_lock
