#include "DialogAnswerer.h"
#include <algorithm>
#include <memory>

namespace {

// The message text of a message box: its static with id 0xFFFF, or else the
// longest static text of the dialog.
std::wstring DialogText(HWND dialog) {
    wchar_t buf[1024] = {};
    if (GetDlgItemTextW(dialog, 0xFFFF, buf, 1024) > 0) return buf;
    std::wstring best;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[32] = {};
        GetClassNameW(child, cls, 32);
        if (lstrcmpiW(cls, L"Static") != 0) continue;
        buf[0] = 0;
        GetWindowTextW(child, buf, 1024);
        if (wcslen(buf) > best.size()) best = buf;
    }
    return best;
}

struct EnumContext {
    DWORD pid;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectDialogs(HWND hwnd, LPARAM lp) {
    auto* ctx = reinterpret_cast<EnumContext*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != ctx->pid || !IsWindowVisible(hwnd)) return TRUE;
    wchar_t cls[16] = {};
    GetClassNameW(hwnd, cls, 16);
    if (lstrcmpW(cls, L"#32770") == 0) ctx->found.push_back(hwnd);
    return TRUE;
}

}  // namespace

DialogAnswerer::DialogAnswerer(int buttonId, DWORD pid)
    : buttonId_(buttonId), pid_(pid ? pid : GetCurrentProcessId()) {
    stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, ThreadProc, this, 0, nullptr);
}

DialogAnswerer::~DialogAnswerer() {
    SetEvent(stop_);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(stop_);
}

DWORD WINAPI DialogAnswerer::ThreadProc(void* self) {
    auto* me = static_cast<DialogAnswerer*>(self);
    while (WaitForSingleObject(me->stop_, 20) == WAIT_TIMEOUT) me->Scan();
    return 0;
}

void DialogAnswerer::Scan() {
    EnumContext ctx{pid_, {}};
    EnumWindows(CollectDialogs, reinterpret_cast<LPARAM>(&ctx));
    for (HWND dialog : ctx.found) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (std::find(answered_.begin(), answered_.end(), dialog) != answered_.end()) {
                // Still open: press again (the first click may have come too early).
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(buttonId_, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(dialog, buttonId_)));
                continue;
            }
        }
        Seen seen;
        wchar_t caption[256] = {};
        GetWindowTextW(dialog, caption, 256);
        seen.caption = caption;
        seen.text = DialogText(dialog);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            answered_.push_back(dialog);
            seen_.push_back(seen);
        }
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(buttonId_, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, buttonId_)));
    }
}

std::vector<DialogAnswerer::Seen> DialogAnswerer::seen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
}

bool DialogAnswerer::WaitForCount(size_t count, DWORD ms) const {
    DWORD start = GetTickCount();
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (seen_.size() >= count) return true;
        }
        if (GetTickCount() - start > ms) return false;
        Sleep(10);
    }
}

bool IsTestChild() {
    wchar_t buf[8] = {};
    return GetEnvironmentVariableW(L"VARNHOLD_TEST_CHILD", buf, 8) > 0 && buf[0] == L'1';
}

long RunSelfAsChild(const std::wstring& test, int buttonId, std::vector<DialogAnswerer::Seen>* dialogs,
                    DWORD ms) {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring cmd = L"\"" + std::wstring(exe) + L"\" --gtest_also_run_disabled_tests --gtest_filter=" + test;
    SetEnvironmentVariableW(L"VARNHOLD_TEST_CHILD", L"1");
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    BOOL started = CreateProcessW(exe, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
    SetEnvironmentVariableW(L"VARNHOLD_TEST_CHILD", nullptr);
    if (!started) return -1;
    long code = -1;
    {
        DialogAnswerer answerer(buttonId, pi.dwProcessId);
        if (WaitForSingleObject(pi.hProcess, ms) == WAIT_OBJECT_0) {
            DWORD exitCode = 0;
            GetExitCodeProcess(pi.hProcess, &exitCode);
            code = static_cast<long>(exitCode);
        } else {
            TerminateProcess(pi.hProcess, 99);
            WaitForSingleObject(pi.hProcess, 5000);
        }
        if (dialogs) *dialogs = answerer.seen();
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code;
}
