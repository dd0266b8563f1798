#include "ChildTest.h"

bool IsTestChild() {
    wchar_t buf[8] = {};
    return GetEnvironmentVariableW(L"VARNHOLD_TEST_CHILD", buf, 8) > 0 && buf[0] == L'1';
}

long RunTestInChild(const std::wstring& test, MessageBoxAnswerer& answerer, DWORD timeoutMs) {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring cmd = L"\"" + std::wstring(exe) + L"\" --gtest_also_run_disabled_tests --gtest_filter=" + test;
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    // The child inherits the environment, so set the marker around the start.
    SetEnvironmentVariableW(L"VARNHOLD_TEST_CHILD", L"1");
    BOOL started = CreateProcessW(exe, &cmd[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                                  &si, &pi);
    SetEnvironmentVariableW(L"VARNHOLD_TEST_CHILD", nullptr);
    if (!started) return -1;
    answerer.Watch(pi.dwProcessId);
    ResumeThread(pi.hThread);
    long code = -1;
    if (WaitForSingleObject(pi.hProcess, timeoutMs) == WAIT_OBJECT_0) {
        DWORD exitCode = 0;
        GetExitCodeProcess(pi.hProcess, &exitCode);
        code = static_cast<long>(exitCode);
    } else {
        TerminateProcess(pi.hProcess, 99);
        WaitForSingleObject(pi.hProcess, 5000);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code;
}
