// Scratch files and folders of a test in the prefix's temporary folder,
// removed when the test is done with them.
#pragma once
#include <windows.h>

#include <string>

// A fresh folder under the temporary directory for one test, made the current
// directory while the test runs (the console opens its files relative to it)
// and removed with its contents afterwards.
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

// A fresh folder "<temp>\varnhold <name> <n>" whose path has spaces, as a
// program folder below "Program Files" has (the installer's paths are tested
// with it); not made the current directory. Removed with its contents.
class SpacedScratchFolder {
public:
    explicit SpacedScratchFolder(const std::wstring& name);
    ~SpacedScratchFolder();
    SpacedScratchFolder(const SpacedScratchFolder&) = delete;
    SpacedScratchFolder& operator=(const SpacedScratchFolder&) = delete;

    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
};

// A file name in the temporary folder that no other test uses, removed when
// the object goes (a child process writes its findings there, for example).
class TempFile {
public:
    explicit TempFile(const wchar_t* tag);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::wstring& path() const { return path_; }
    // The whole file as bytes (empty when it does not exist).
    std::string Read() const;

private:
    std::wstring path_;
};
