#include "RegistrySandbox.h"

RegistrySandbox::RegistrySandbox(const std::wstring& name) : path_(L"Software\\VarnholdTests\\" + name) {
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
    RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr);
}

RegistrySandbox::~RegistrySandbox() {
    if (key_) RegCloseKey(key_);
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
    // The common parent goes with the last sandbox (a key with subkeys stays).
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\VarnholdTests");
}
