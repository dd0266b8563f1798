// Points the test application's registry key into a sandbox for the life of
// the scope, so that everything built with the application's registry path
// ("SOFTWARE\<key>\<profile>\<section>\") lands below
// HKCU\Software\VarnholdTests\<name> and is removed afterwards.
#pragma once
#include <afxwin.h>

#include <string>

#include "RegistrySandbox.h"

class AppRegistryScope {
public:
    explicit AppRegistryScope(const std::wstring& name) : sandbox_(name), key_(L"VarnholdTests\\" + name) {
        CWinApp* app = AfxGetApp();
        savedKey_ = app->m_pszRegistryKey;
        savedProfile_ = app->m_pszProfileName;
        app->m_pszRegistryKey = key_.c_str();
        app->m_pszProfileName = L"App";
    }
    ~AppRegistryScope() {
        CWinApp* app = AfxGetApp();
        app->m_pszRegistryKey = savedKey_;
        app->m_pszProfileName = savedProfile_;
    }
    AppRegistryScope(const AppRegistryScope&) = delete;
    AppRegistryScope& operator=(const AppRegistryScope&) = delete;

    // The full path below HKCU of a path relative to the application's key.
    std::wstring Below(const std::wstring& rel) const { return sandbox_.path() + L"\\App\\" + rel; }
    const RegistrySandbox& sandbox() const { return sandbox_; }

private:
    RegistrySandbox sandbox_;
    std::wstring key_;
    LPCTSTR savedKey_;
    LPCTSTR savedProfile_;
};
