// Child processes of a test: another program of the build (the installer, a
// stand-in of the console) or this test program itself, run again.
//
// This test program runs again as a child for code paths that need a second
// process (values shared across processes), a whole process lifetime (what
// happens before main and after main returns) or that end their process
// (ExitProcess after a message box). A test meant only for the child is
// written as a DISABLED_ test that skips itself unless IsTestChild() holds, so
// that it runs only when a parent asks for it with RunTestInChild; the parent
// answers the child's message boxes with a MessageBoxAnswerer and checks the
// exit code and the boxes.
#pragma once
#include <windows.h>

#include <string>

#include "MessageBoxAnswerer.h"

// A path below the build tree, e.g. BuildPath(L"tools\\sampledlg\\sampledlg.exe").
std::wstring BuildPath(const std::wstring& relative);
// A path below the source tree, e.g. SourcePath(L"resources\\varnhold\\VersionGauge141.xml").
std::wstring SourcePath(const std::wstring& relative);
// `s` in double quotes, for a command line.
std::wstring Quote(const std::wstring& s);

// A started process, terminated on destruction when it is still running.
class ChildProcess {
public:
    // Starts `commandLine` with `directory` as its current directory (this
    // process's when empty). With `answerer` the process starts suspended and
    // runs only once the answerer watches it, so that even its first box is
    // answered.
    ChildProcess(const std::wstring& commandLine, const std::wstring& directory,
                 MessageBoxAnswerer* answerer = nullptr);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return process_ != nullptr; }
    DWORD id() const { return id_; }
    HANDLE handle() const { return process_; }
    bool Running() const;
    // Pumps this thread's messages for up to maxMs while the process runs
    // (terminating it after that) and returns its exit code, or STILL_ACTIVE
    // when it had to be terminated or never started.
    DWORD Wait(DWORD maxMs = 30000);

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

// Runs this program again with `args` appended to its path and
// VARNHOLD_TEST_CHILD=1 in its environment, with `answerer` (if given)
// watching its boxes. Returns the exit code, or -1 when it could not start or
// did not end within `timeoutMs` (it is then terminated).
long RunSelf(const std::wstring& args, DWORD timeoutMs = 60000, MessageBoxAnswerer* answerer = nullptr);

// Runs the one test `test` (disabled tests included) of this program in a
// child process; see RunSelf.
long RunTestInChild(const std::wstring& test, MessageBoxAnswerer& answerer, DWORD timeoutMs = 60000);

// Whether this process was started by RunSelf or RunTestInChild.
bool IsTestChild();
