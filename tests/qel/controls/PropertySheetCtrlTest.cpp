// The property sheet as a child control: control-parent style, the page area
// filling the client after a resize, dragging the host by the background,
// accelerators first, and the self-deleting modeless control.
#include <afxdlgs.h>

#include <gtest/gtest.h>

#include "CQelPPropertySheetCtrl.h"
#include "DialogTemplate.h"
#include "MessagePump.h"

namespace {

class CtrlPage : public CQelPPropertyPage {
public:
    explicit CtrlPage(const wchar_t* caption) : tmpl_(caption, 120, 60, WS_CHILD | DS_CONTROL) {
        tmpl_.Add(L"Edit", 1001, L"", WS_BORDER | WS_TABSTOP, 10, 10, 80, 14);
        ConstructIndirect(tmpl_.get(), caption);
    }

private:
    DialogTemplate tmpl_;
};

// A host that records non-client clicks instead of starting a move loop.
class SheetHost : public CWnd {
public:
    int captionClicks = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NCLBUTTONDOWN) {
            if (wParam == HTCAPTION) captionClicks++;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Counts the command an accelerator gives.
class CommandCountingCtrl : public CQelPPropertySheetCtrl {
public:
    int accelCommands = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == 4242) {
            accelCommands++;
            return TRUE;
        }
        return CQelPPropertySheetCtrl::OnCommand(wParam, lParam);
    }
};

bool g_deleted = false;
class TrackedCtrl : public CQelPPropertySheetCtrl {
public:
    ~TrackedCtrl() override { g_deleted = true; }
};

struct SheetCtrlTest : ::testing::Test {
    SheetHost host;
    void SetUp() override {
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 500,
                                  400, NULL, NULL));
    }
    void TearDown() override { host.DestroyWindow(); }
};

TEST_F(SheetCtrlTest, PageAreaFillsTheClientAfterAResize) {
    CtrlPage p0(L"One"), p1(L"Two");
    CQelPPropertySheetCtrl ctrl;
    ctrl.AutoDestroy = FALSE;
    ctrl.AddPage(&p0);
    ctrl.AddPage(&p1);
    ASSERT_TRUE(ctrl.Create(&host, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS));
    EXPECT_TRUE(ctrl.GetExStyle() & WS_EX_CONTROLPARENT);
    ctrl.SetWindowPos(NULL, 10, 10, 300, 200, SWP_NOZORDER);
    FlushEvents();
    CRect rectClient, rectTab, rectPage;
    ctrl.GetClientRect(&rectClient);
    ctrl.GetTabControl()->GetWindowRect(&rectTab);
    ctrl.ScreenToClient(&rectTab);
    EXPECT_EQ(CRect(0, 0, rectClient.Width(), rectClient.Height()), rectTab);
    p0.GetWindowRect(&rectPage);
    ctrl.ScreenToClient(&rectPage);
    EXPECT_EQ(rectClient.Width(), rectPage.Width());
    EXPECT_EQ(rectClient.bottom, rectPage.bottom);

    // Switching tabs refits the arriving page.
    ctrl.SetActivePage(1);
    NMHDR hdr = {ctrl.GetTabControl()->m_hWnd, (UINT_PTR)::GetDlgCtrlID(ctrl.GetTabControl()->m_hWnd), TCN_SELCHANGE};
    ctrl.SendMessage(WM_NOTIFY, hdr.idFrom, (LPARAM)&hdr);
    p1.GetWindowRect(&rectPage);
    ctrl.ScreenToClient(&rectPage);
    EXPECT_EQ(rectClient.Width(), rectPage.Width());
    ctrl.DestroyWindow();
}

// The page area fills the control: the sheet's own OK, Cancel and Apply
// buttons would stand over the page; the control shows none and they take
// no keys.
TEST_F(SheetCtrlTest, TheSheetsOwnButtonsAreHiddenAndDisabled) {
    CtrlPage p0(L"One"), p1(L"Two");
    CQelPPropertySheetCtrl ctrl;
    ctrl.AutoDestroy = FALSE;
    ctrl.AddPage(&p0);
    ctrl.AddPage(&p1);
    ASSERT_TRUE(ctrl.Create(&host, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS));
    ctrl.SetWindowPos(NULL, 10, 10, 400, 300, SWP_NOZORDER);
    ctrl.FitPagesToClient();
    FlushEvents();
    int found = 0;
    for (UINT nID : {(UINT)IDOK, (UINT)IDCANCEL, (UINT)ID_APPLY_NOW}) {
        CWnd* pButton = ctrl.GetDlgItem((int)nID);
        if (pButton == NULL) continue;
        found++;
        EXPECT_FALSE(pButton->IsWindowVisible()) << nID;
        EXPECT_FALSE(pButton->IsWindowEnabled()) << nID;
    }
    EXPECT_EQ(3, found);  // the system made them; the control hides them
    // Nothing visible of the sheet but the tab control and the page.
    for (CWnd* pChild = ctrl.GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT))
        if (pChild->IsWindowVisible())
            EXPECT_TRUE(pChild->m_hWnd == ctrl.GetTabControl()->m_hWnd || pChild->m_hWnd == p0.m_hWnd)
                << ::GetDlgCtrlID(pChild->m_hWnd);
    ctrl.DestroyWindow();
}

TEST_F(SheetCtrlTest, BackgroundDragMovesTheHostOnlyWhenEnabled) {
    CtrlPage p0(L"One");
    CQelPPropertySheetCtrl ctrl;
    ctrl.AutoDestroy = FALSE;
    ctrl.AddPage(&p0);
    ASSERT_TRUE(ctrl.Create(&host, WS_CHILD | WS_VISIBLE));
    ctrl.SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(20, 20));
    EXPECT_EQ(0, host.captionClicks);
    ctrl.Impl.DragClientArea = TRUE;
    ctrl.SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(20, 20));
    EXPECT_EQ(1, host.captionClicks);
    ctrl.DestroyWindow();
}

TEST_F(SheetCtrlTest, AcceleratorsGoFirst) {
    CtrlPage p0(L"One");
    CommandCountingCtrl ctrl;
    ctrl.AutoDestroy = FALSE;
    ctrl.AddPage(&p0);
    ASSERT_TRUE(ctrl.Create(&host, WS_CHILD | WS_VISIBLE));
    ACCEL accel = {FVIRTKEY, VK_F5, 4242};
    HACCEL hAccel = ::CreateAcceleratorTableW(&accel, 1);
    MSG msg = {ctrl.m_hWnd, WM_KEYDOWN, VK_F5, 0};
    ctrl.PreTranslateMessage(&msg);
    EXPECT_EQ(0, ctrl.accelCommands);
    ctrl.Accelerators = hAccel;
    EXPECT_TRUE(ctrl.PreTranslateMessage(&msg));
    EXPECT_EQ(1, ctrl.accelCommands);
    ctrl.DestroyWindow();
    ::DestroyAcceleratorTable(hAccel);
}

TEST_F(SheetCtrlTest, ModelessAutoDestroyingControlDeletesItself) {
    CtrlPage p0(L"One");
    g_deleted = false;
    TrackedCtrl* pCtrl = new TrackedCtrl;
    pCtrl->AddPage(&p0);
    ASSERT_TRUE(pCtrl->Create(&host, WS_CHILD | WS_VISIBLE));
    pCtrl->DestroyWindow();
    EXPECT_TRUE(g_deleted);
}

}  // namespace
