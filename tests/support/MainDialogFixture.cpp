// MainDialogFixture: see MainDialogFixture.h.
#include <afxwin.h>

#include "ConsoleDatabase.h"
#include "MainDialogFixture.h"
#include "SampleDatabase.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

namespace {

std::vector<NotifyIconCall> g_notifyCalls;

}  // namespace

BOOL WINAPI MainDialogFixture::RecordNotifyIcon(DWORD message, PNOTIFYICONDATAW data) {
    NotifyIconCall call = {message, {}};
    if (data != nullptr) call.record = *data;
    g_notifyCalls.push_back(call);
    return TRUE;
}

const std::vector<NotifyIconCall>& MainDialogFixture::NotifyCalls() { return g_notifyCalls; }

void MainDialogFixture::SetUp() {
    DriverFixture::SetUp();
    if (HasFatalFailure()) return;
    folder_.reset(new ScratchFolder(L"console"));
    std::string error;
    ASSERT_TRUE(WriteSampleFiles(folder_->path(), &error)) << error;
    seams_.reset(new ConsoleSeamsScope);
    Seams().notifyIcon = &RecordNotifyIcon;
    g_notifyCalls.clear();
}

void MainDialogFixture::TearDown() {
    DestroyMainDialog();
    seams_.reset();
    folder_.reset();
    DriverFixture::TearDown();
}

void MainDialogFixture::SetSetting(const char* column, const char* value) { SetSettingValue(column, value); }

CvarnholdDlg* MainDialogFixture::CreateMainDialog(bool waitForStartupTraffic, bool finishStart) {
    EXPECT_EQ(nullptr, dialog_);
    dialog_ = new CvarnholdDlg;
    mainWindow_.reset(new MainWindowScope(dialog_));
    EXPECT_TRUE(dialog_->Create(IDD_VARNHOLD_DIALOG, nullptr));
    EXPECT_NE(nullptr, dialog_->GetSafeHwnd());
    // The hidden dialog does not paint: what its first paint would start
    // runs here.
    if (finishStart) dialog_->FinishStart();
    // The start-up traffic is complete: the stored lists are sent too.
    if (waitForStartupTraffic) {
        EXPECT_TRUE(dialog_->m_ipListPage.WaitForStoredListsSent(30000));
    }
    return dialog_;
}

void MainDialogFixture::DestroyMainDialog() {
    if (dialog_ == nullptr) return;
    // The destruction of the application's main window ends the thread's
    // message loop (WM_QUIT); the test's thread goes on, so the dialog stops
    // being the main window first.
    mainWindow_.reset();
    if (dialog_->GetSafeHwnd() != nullptr) dialog_->DestroyWindow();
    delete dialog_;
    dialog_ = nullptr;
}
