// Entry point of the foundation tests. Besides running the tests it serves two
// child-process modes that the start-up tests use:
//   --qel-messages=<file>       writes "name=value" for every registered message
//   --qel-startup-trace=<file>  runs no tests; after the last static of the
//                               process is gone, writes the start-up trace
//   --qel-cleanup               with the trace: runs the library's clean-up at
//                               the end of main, as an application's exit does
//   --qel-strips                with the trace: makes an image strip in main
//                               (shared DCs, msimg32) and ends the trace with
//                               "strips:released" or "strips:held", the state
//                               of msimg32 after every static is gone
//   --qel-fail-lock=<n>         the n-th start-up lock of the library cannot be
//                               made (as if the system had no memory for it);
//                               the process ends with the code of the
//                               exception that stopped its start-up, or 0
//                               when the start-up got through to main
// The application object (a plain global, like the console's) traces itself,
// so that the trace shows where the application's statics fall relative to the
// library's.

#include <afxwin.h>

#include <cstring>
#include <exception>
#include <string>

#include "CQelPToolBarImages.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "QelStartup.h"
#include "TestProgram.h"

namespace {

wchar_t g_tracePath[MAX_PATH];
bool g_reportStrips = false;

void WriteFileText(const wchar_t* path, const std::string& text) {
    HANDLE h = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(h);
}

// Built before and destroyed after every other static of the process.
struct TraceWriter {
    ~TraceWriter() {
        if (!g_tracePath[0]) return;
        std::string text;
        for (int i = 0; i < QelStartupTraceCount(); ++i) {
            const char* e = QelStartupTraceAt(i);
            text += e ? e : "?";
            text += '\n';
        }
        if (g_reportStrips)
            text += g_hinstMsImg32 == NULL && g_pfnAlphaBlend == NULL ? "strips:released\n" : "strips:held\n";
        WriteFileText(g_tracePath, text);
    }
};
TraceWriter g_traceWriter __attribute__((init_priority(101)));

// --qel-fail-lock: set up before the library's statics are built.
int g_failLock;  // the number of the lock that fails, 0 none
int g_locksMade;

BOOL WINAPI FailNthLock(CRITICAL_SECTION* pLock, DWORD dwSpinCount) {
    if (++g_locksMade != g_failLock) return ::InitializeCriticalSectionAndSpinCount(pLock, dwSpinCount);
    ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
}

// An exception that leaves a static's constructor ends the process here, with
// the SCODE of a COleException as the exit code.
[[noreturn]] void ExitWithStartupException() {
    UINT uCode = 1;
    try {
        std::rethrow_exception(std::current_exception());
    } catch (COleException* e) {
        uCode = (UINT)e->m_sc;
        e->Delete();
    } catch (...) {}
    ::TerminateProcess(::GetCurrentProcess(), uCode);
    std::abort();
}

struct LockFailureSetup {
    LockFailureSetup() {
        const wchar_t* pArg = wcsstr(GetCommandLineW(), L"--qel-fail-lock=");
        if (pArg == nullptr) return;
        g_failLock = _wtoi(pArg + wcslen(L"--qel-fail-lock="));
        QelStartupLockMaker = FailNthLock;
        std::set_terminate(ExitWithStartupException);
    }
};
LockFailureSetup g_lockFailureSetup __attribute__((init_priority(102)));

// The application object, a static of the program like the console's.
class CFoundationTestApp : public CWinApp {
public:
    CFoundationTestApp() : CWinApp(L"QelFoundationTests") { QelStartupTrace("+application"); }
    ~CFoundationTestApp() override { QelStartupTrace("-application"); }
};
CFoundationTestApp g_application;

bool ArgValue(const wchar_t* arg, const wchar_t* prefix, std::wstring& value) {
    size_t n = wcslen(prefix);
    if (wcsncmp(arg, prefix, n) != 0) return false;
    value = arg + n;
    return true;
}

void WriteMessages(const std::wstring& path) {
    std::string text;
#define QEL_WRITE_MESSAGE(id, name) text += #id "=" + std::to_string(id) + "\n";
    QEL_REGISTERED_MESSAGES(QEL_WRITE_MESSAGE)
#undef QEL_WRITE_MESSAGE
    WriteFileText(path.c_str(), text);
}

}  // namespace

int main(int argc, char** argv) {
    int wargc = 0;
    LPWSTR* wargv = CommandLineToArgvW(GetCommandLineW(), &wargc);
    bool traceOnly = false, cleanUp = false;
    for (int i = 1; wargv && i < wargc; ++i) {
        std::wstring value;
        if (ArgValue(wargv[i], L"--qel-messages=", value)) {
            WriteMessages(value);
            return 0;
        }
        if (ArgValue(wargv[i], L"--qel-startup-trace=", value)) {
            wcsncpy(g_tracePath, value.c_str(), MAX_PATH - 1);
            traceOnly = true;
        }
        if (ArgValue(wargv[i], L"--qel-fail-lock=", value)) return 0;
        if (wcscmp(wargv[i], L"--qel-cleanup") == 0) cleanUp = true;
        if (wcscmp(wargv[i], L"--qel-strips") == 0) g_reportStrips = true;
    }
    LocalFree(wargv);
    if (traceOnly) {
        if (g_reportStrips) {
            CQelPToolBarImages strip;  // binds msimg32 and makes the shared DCs
        }
        if (cleanUp) LibraryCleanUp();
        return 0;
    }
    return RunTestProgram(argc, argv);
}
