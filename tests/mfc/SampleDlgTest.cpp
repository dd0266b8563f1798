// The sample dialog program starts under Wine, runs its modal dialog through
// the class library's entry point and application object, and ends.
#include <windows.h>
#include <gtest/gtest.h>
#include <string>

namespace {

std::wstring BuildPath(const char* relative) {
    std::wstring path = L"Z:";  // Wine shows the Unix root as drive Z:
    std::string unix = std::string(VARNHOLD_BINARY_DIR) + relative;
    for (char c : unix) path += (c == '/') ? L'\\' : (wchar_t)(unsigned char)c;
    return path;
}

TEST(SampleDialogProgram, StartsAndClosesWithItsDialog) {
    std::wstring exe = BuildPath("/tools/sampledlg/sampledlg.exe");
    ASSERT_NE(GetFileAttributesW(exe.c_str()), INVALID_FILE_ATTRIBUTES);
    std::wstring cmd = L"\"" + exe + L"\" -autoclose";
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessW(NULL, &cmd[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi));
    DWORD wait = WaitForSingleObject(pi.hProcess, 60000);
    if (wait != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 99);
    DWORD code = 12345;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    ASSERT_EQ(wait, (DWORD)WAIT_OBJECT_0) << "the dialog did not close";
    EXPECT_EQ(code, 0u) << "0: OK with the values exchanged both ways; 2: the application object does not know "
                           "itself (name \"sampledlg\", AfxGetApp, AfxGetMainWnd)";
}

}  // namespace
