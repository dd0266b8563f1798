// Runs the current test program again as a child process with extra arguments,
// for checks that need a second process (values shared across processes) or a
// whole process lifetime (what happens after main returns).
#pragma once
#include <windows.h>
#include <string>

// Starts this program with `args` appended to its path and waits at most
// `timeoutMs` for it to end. Returns its exit code, or -1 when it could not be
// started or did not end in time (it is then terminated).
int RunSelf(const std::wstring& args, DWORD timeoutMs = 30000);

// A file name in the temporary folder that no other test uses, removed when
// the object goes.
class TempFile {
public:
    explicit TempFile(const wchar_t* tag);
    ~TempFile();
    const std::wstring& path() const { return path_; }
    // The whole file as bytes (empty when it does not exist).
    std::string Read() const;

private:
    std::wstring path_;
};
