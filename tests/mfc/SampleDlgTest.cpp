// The sample dialog program starts under Wine, runs its modal dialog through
// the class library's entry point and application object, and ends.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>

#include "ChildProcess.h"

namespace {

TEST(SampleDialogProgram, StartsAndClosesWithItsDialog) {
    std::wstring exe = BuildPath(L"tools\\sampledlg\\sampledlg.exe");
    ASSERT_NE(GetFileAttributesW(exe.c_str()), INVALID_FILE_ATTRIBUTES);
    ChildProcess dialog(Quote(exe) + L" -autoclose", std::wstring());
    ASSERT_TRUE(dialog.started());
    DWORD code = dialog.Wait(60000);
    ASSERT_NE(code, (DWORD)STILL_ACTIVE) << "the dialog did not close";
    EXPECT_EQ(code, 0u) << "0: OK with the values exchanged both ways; 2: the application object does not know "
                           "itself (name \"sampledlg\", AfxGetApp, AfxGetMainWnd)";
}

}  // namespace
