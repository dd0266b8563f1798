// Runs the console's main dialog modeless inside the test's own process, as
// the program would show it: with the simulated driver loaded (a
// DriverFixture), a scratch current directory holding the sample database
// "korl7.sqlite" and location file "IPList.dll", and the notification-area
// call recorded instead of reaching the shell. Only the console's test
// program links the console's dialog templates, so only it can use this.
//
// A test may change the stored settings (SetSetting) or the seams before it
// creates the dialog; TearDown destroys the dialog (which stops and joins its
// workers) and restores the seams.
#pragma once
#include <windows.h>

#include <memory>
#include <shellapi.h>
#include <string>
#include <vector>

#include "ConsoleSeams.h"
#include "ScratchFolder.h"
#include "SimulatedDriver.h"
#include "TestWindow.h"

class CvarnholdDlg;

// The main dialog's captions: stopped, protecting and filtering.
inline constexpr wchar_t kStoppedCaption[] = L"TavrikZumbrel服务器防火墙Marlo(轻端) - 未启动";
inline constexpr wchar_t kProtectingCaption[] = L"TavrikZumbrel服务器防火墙Marlo(轻端) - 已启动(防护)";
inline constexpr wchar_t kFilteringCaption[] = L"TavrikZumbrel服务器防火墙Marlo(轻端) - 已启动(过滤)";

// One call of the notification-area function.
struct NotifyIconCall {
    DWORD message;           // NIM_ADD, NIM_MODIFY, NIM_DELETE
    NOTIFYICONDATAW record;  // the record as the call got it
};

class MainDialogFixture : public DriverFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores a value in the sample database's Setting row (before the
    // dialog reads it).
    void SetSetting(const char* column, const char* value);
    // Creates the main dialog modeless (hidden, as the modal loop would
    // create it before showing it) as the application's main window, runs
    // the start-up work that follows the first paint (FinishStart) unless
    // told not to and, unless told not to, waits until its start-up traffic
    // is complete (the IP list page sends the stored lists on a worker);
    // fails the test when it cannot.
    CvarnholdDlg* CreateMainDialog(bool waitForStartupTraffic = true, bool finishStart = true);
    // Destroys and deletes the dialog (nothing when there is none).
    void DestroyMainDialog();
    CvarnholdDlg* dialog() const { return dialog_; }

    // The notification-area calls since SetUp.
    static const std::vector<NotifyIconCall>& NotifyCalls();

    std::unique_ptr<ScratchFolder> folder_;

private:
    static BOOL WINAPI RecordNotifyIcon(DWORD message, PNOTIFYICONDATAW data);

    std::unique_ptr<ConsoleSeamsScope> seams_;
    CvarnholdDlg* dialog_ = nullptr;
    std::unique_ptr<MainWindowScope> mainWindow_;  // the dialog is the main window, as in the program
};
