// Files and folders for the installer tests: paths into the build tree and
// scratch folders in the prefix's temporary folder (removed with their
// contents). The programs they start are ChildProcess objects (ChildProcess.h).
#pragma once
#include <windows.h>
#include <string>
#include "ChildProcess.h"
#include "MessagePump.h"

// A path below the build tree, e.g. BuildPath(L"dunvex.exe").
std::wstring BuildPath(const std::wstring& relative);
// `s` in double quotes.
std::wstring Quote(const std::wstring& s);
// The whole content of a file, empty when it cannot be read.
std::string ReadFileBytes(const std::wstring& path);
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);
bool CopyFolder(const std::wstring& from, const std::wstring& to);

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
