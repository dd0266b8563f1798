// Refuses, while it lives, the creation of this thread's windows whose class
// name starts with a prefix, as a system short of window resources would:
// a CBT hook answers HCBT_CREATEWND with 1. Installed before the class
// library's own creation hook, it runs after it, so the window's object is
// already attached when the creation fails (the library then ends the
// object's window life, PostNcDestroy, within CreateEx). Counts the windows
// it refused.
#pragma once
#include <windows.h>

#include <string>

class CreationRefusal {
public:
    explicit CreationRefusal(LPCWSTR lpszClassPrefix) {
        s_prefix = lpszClassPrefix;
        s_nRefused = 0;
        s_hHook = ::SetWindowsHookExW(WH_CBT, Hook, NULL, ::GetCurrentThreadId());
    }
    ~CreationRefusal() {
        if (s_hHook != NULL) ::UnhookWindowsHookEx(s_hHook);
        s_hHook = NULL;
    }
    CreationRefusal(const CreationRefusal&) = delete;
    CreationRefusal& operator=(const CreationRefusal&) = delete;

    bool Installed() const { return s_hHook != NULL; }
    // The windows refused so far.
    int Refused() const { return s_nRefused; }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam) {
        if (nCode == HCBT_CREATEWND) {
            WCHAR szClass[256] = {};
            ::GetClassNameW((HWND)wParam, szClass, 256);
            if (std::wstring(szClass).compare(0, s_prefix.size(), s_prefix) == 0) {
                s_nRefused++;
                return 1;
            }
        }
        return ::CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
    static inline HHOOK s_hHook = NULL;
    static inline std::wstring s_prefix;
    static inline int s_nRefused = 0;
};
