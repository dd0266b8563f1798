#include <windows.h>

#include "ChildProcess.h"
#include "MessagePump.h"

namespace {

const wchar_t kChildMarker[] = L"VARNHOLD_TEST_CHILD";

std::wstring ThisProgram() {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    return exe;
}

// A Unix folder as a Windows path: Wine shows the Unix root as drive Z:.
std::wstring WindowsFolder(const char* unix) {
    std::wstring root = L"Z:";
    for (const char* p = unix; *p; ++p) root += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
    return root;
}

}  // namespace

// The only source that knows the two trees' folders (tests/CMakeLists.txt).
std::wstring BuildPath(const std::wstring& relative) { return WindowsFolder(VARNHOLD_BINARY_DIR) + L"\\" + relative; }

std::wstring SourcePath(const std::wstring& relative) { return WindowsFolder(VARNHOLD_SOURCE_DIR) + L"\\" + relative; }

std::wstring Quote(const std::wstring& s) { return L"\"" + s + L"\""; }

ChildProcess::ChildProcess(const std::wstring& commandLine, const std::wstring& directory,
                           MessageBoxAnswerer* answerer) {
    std::wstring cmd = commandLine;
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    // Wine now and then refuses a process start on a loaded machine and takes
    // the same start a moment later: up to three tries.
    BOOL bStarted = FALSE;
    for (int nTry = 0; nTry < 3 && !bStarted; nTry++) {
        if (nTry > 0) FlushEvents(100, 300);
        bStarted = CreateProcessW(nullptr, &cmd[0], nullptr, nullptr, FALSE, answerer ? CREATE_SUSPENDED : 0, nullptr,
                                  directory.empty() ? nullptr : directory.c_str(), &si, &pi);
    }
    if (!bStarted) return;
    if (answerer) {
        answerer->Watch(pi.dwProcessId);
        ResumeThread(pi.hThread);
    }
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    id_ = pi.dwProcessId;
}

ChildProcess::~ChildProcess() {
    if (!process_) return;
    if (Running()) {
        TerminateProcess(process_, 99);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

bool ChildProcess::Running() const { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

DWORD ChildProcess::Wait(DWORD maxMs) {
    if (!process_) return STILL_ACTIVE;
    if (!PumpUntil([&] { return !Running(); }, maxMs)) {
        TerminateProcess(process_, 99);
        WaitForSingleObject(process_, 5000);
        return STILL_ACTIVE;
    }
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_, &code);
    return code;
}

long RunSelf(const std::wstring& args, DWORD timeoutMs, MessageBoxAnswerer* answerer) {
    std::wstring exe = ThisProgram();
    // The child inherits the environment, so the marker is set around the start.
    SetEnvironmentVariableW(kChildMarker, L"1");
    ChildProcess child(L"\"" + exe + L"\" " + args, std::wstring(), answerer);
    SetEnvironmentVariableW(kChildMarker, nullptr);
    if (!child.started()) return -1;
    if (!PumpUntil([&] { return !child.Running(); }, timeoutMs)) return -1;  // terminated by the destructor
    DWORD code = 0;
    if (!GetExitCodeProcess(child.handle(), &code)) return -1;
    return static_cast<long>(code);
}

long RunTestInChild(const std::wstring& test, MessageBoxAnswerer& answerer, DWORD timeoutMs) {
    return RunSelf(L"--gtest_also_run_disabled_tests --gtest_filter=" + test, timeoutMs, &answerer);
}

bool IsTestChild() {
    wchar_t buf[8] = {};
    return GetEnvironmentVariableW(kChildMarker, buf, 8) > 0 && buf[0] == L'1';
}
