// A scratch key under HKCU\Software\VarnholdTests\<name>, removed with all its
// contents when the sandbox goes. Registry tests only ever run in the test
// prefix that tools/test.sh creates in the build tree.
#pragma once
#include <windows.h>

#include <string>

class RegistrySandbox {
public:
    explicit RegistrySandbox(const std::wstring& name);
    ~RegistrySandbox();
    HKEY key() const { return key_; }
    // The path below HKCU, e.g. L"Software\\VarnholdTests\\store".
    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
    HKEY key_ = nullptr;
};
