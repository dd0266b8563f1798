// Files, folders and child processes for the installer tests: paths into the
// build tree, scratch folders in the prefix's temporary folder (removed with
// their contents), and child processes that are never left running.
#pragma once
#include <windows.h>
#include <string>
#include "TestWindows.h"

// A path below the build tree, e.g. BuildPath(L"dunvex.exe").
std::wstring BuildPath(const std::wstring& relative);
// `s` in double quotes.
std::wstring Quote(const std::wstring& s);
// The whole content of a file, empty when it cannot be read.
std::string ReadFileBytes(const std::wstring& path);
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);
bool CopyFolder(const std::wstring& from, const std::wstring& to);

// Polls `done` (pumping this thread's messages) until it holds or maxMs pass.
template <class Pred>
bool WaitFor(Pred done, DWORD maxMs = 15000) { return PumpUntil(done, maxMs); }

// A fresh folder "<temp>\varnhold <name> <n>" (with spaces), deleted with its
// contents on destruction.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::wstring& name);
    ~ScratchFolder();
    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
};

// A started process; terminated on destruction when it is still running.
class ChildProcess {
public:
    ChildProcess(const std::wstring& commandLine, const std::wstring& directory);
    ~ChildProcess();
    bool started() const { return process_ != nullptr; }
    DWORD id() const { return id_; }
    HANDLE handle() const { return process_; }
    bool Running() const;
    // Waits up to maxMs (terminating the process after that) and returns its
    // exit code, or STILL_ACTIVE when it had to be terminated.
    DWORD Wait(DWORD maxMs = 30000);

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};
