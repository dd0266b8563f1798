// Stand-in for the system's "硬件安装" prompt, which Wine never shows. It is a
// "#32770" dialog with the button "仍然继续(&C)" that dunvex presses while a
// driver install runs. Every answer is appended as one line to a record file,
// so that a test can see whether the prompt was answered and how:
//   hwprompt.exe [record file] [timeout in ms]
// The record file defaults to "hwprompt.log" in the current directory. Lines:
//   "continue" - "仍然继续(&C)" was pressed (exit code 0)
//   "stop"     - "停止安装(&S)" was pressed or the box was closed (exit code 1)
//   "timeout"  - nobody answered in time (exit code 2; default 30000 ms), so
//                that an install whose prompt is never answered cannot hang.
#include <windows.h>

#include <shellapi.h>
#include <string>

#include "hwprompt.h"

namespace {

const UINT_PTR kTimeoutTimer = 1;

std::wstring g_recordPath = L"hwprompt.log";
UINT g_timeoutMs = 30000;
// Set by the first answer: clicks still queued while the box closes are not
// answers of their own.
bool g_answered = false;

// Appends one line to the record file (created when missing).
void Record(const char* line) {
    if (g_answered) return;
    g_answered = true;
    HANDLE f = CreateFileW(g_recordPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(f, line, static_cast<DWORD>(lstrlenA(line)), &written, nullptr);
    WriteFile(f, "\r\n", 2, &written, nullptr);
    CloseHandle(f);
}

INT_PTR CALLBACK PromptProc(HWND dlg, UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG: SetTimer(dlg, kTimeoutTimer, g_timeoutMs, nullptr); return TRUE;
    case WM_TIMER:
        if (wp == kTimeoutTimer) {
            KillTimer(dlg, kTimeoutTimer);
            Record("timeout");
            EndDialog(dlg, 2);
        }
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wp) != BN_CLICKED) break;
        if (LOWORD(wp) == IDC_HW_CONTINUE) {
            Record("continue");
            EndDialog(dlg, 0);
        } else if (LOWORD(wp) == IDC_HW_STOP || LOWORD(wp) == IDCANCEL) {
            Record("stop");
            EndDialog(dlg, 1);
        }
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv) {
        if (argc > 1 && argv[1][0]) g_recordPath = argv[1];
        if (argc > 2) g_timeoutMs = static_cast<UINT>(wcstoul(argv[2], nullptr, 10));
        LocalFree(argv);
    }
    if (g_timeoutMs == 0) g_timeoutMs = 30000;
    INT_PTR result = DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_HWPROMPT), nullptr, PromptProc, 0);
    return result < 0 ? 3 : static_cast<int>(result);
}
