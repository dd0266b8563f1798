// A fresh folder under the temporary directory for one test, made the current
// directory while the test runs (the console opens its files relative to it)
// and removed with its contents afterwards.
#pragma once
#include <windows.h>
#include <string>

class ScratchFolder {
public:
    explicit ScratchFolder(const std::wstring& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::wstring& path() const { return path_; }
    // Full path of a file in the folder.
    std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }

private:
    std::wstring path_;
    std::wstring previous_;
};
