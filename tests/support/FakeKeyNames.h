// Key names for the accelerator texts (CQelPKeyHelper) as a Windows layout
// spells them, in place of the layout's own for a scope: Wine names keys
// after its X keyboard tables ("Control" where Windows says "Ctrl"). The
// names are given upper-case ("CTRL", "NUM 1"), so the helper's normalising is
// part of what a test sees. Every lParam asked for is recorded.
#pragma once
#include <afxwin.h>

#include <map>
#include <string>
#include <vector>

#include "CQelPKeyHelper.h"

class FakeKeyNames {
public:
    FakeKeyNames() {
        Names() = {{VK_CONTROL, L"CTRL"}, {VK_SHIFT, L"SHIFT"},   {VK_MENU, L"ALT"},     {VK_F2, L"F2"},
                   {VK_F5, L"F5"},        {VK_NUMPAD1, L"NUM 1"}, {VK_DELETE, L"DELETE"}};
        for (UINT c = 'A'; c <= 'Z'; ++c) Names()[c] = std::wstring(1, (wchar_t)c);
        Asked().clear();
        CQelPKeyHelper::m_pfnKeyNameSource = Source;
    }
    ~FakeKeyNames() { CQelPKeyHelper::m_pfnKeyNameSource = ::GetKeyNameTextW; }
    FakeKeyNames(const FakeKeyNames&) = delete;
    FakeKeyNames& operator=(const FakeKeyNames&) = delete;

    // The lParams the helper asked names for, in order.
    static std::vector<LONG>& Asked() {
        static std::vector<LONG> asked;
        return asked;
    }

private:
    static std::map<UINT, std::wstring>& Names() {
        static std::map<UINT, std::wstring> names;
        return names;
    }
    // Finds the key by its scan code, as the layout would.
    static int WINAPI Source(LONG lParam, LPWSTR buf, int cch) {
        Asked().push_back(lParam);
        const UINT scan = (lParam >> 16) & 0xFF;
        for (const auto& n : Names()) {
            if ((::MapVirtualKeyExW(n.first, MAPVK_VK_TO_VSC, ::GetKeyboardLayout(0)) & 0xFF) != scan) continue;
            lstrcpynW(buf, n.second.c_str(), cch);
            return lstrlenW(buf);
        }
        if (cch > 0) buf[0] = 0;
        return 0;
    }
};
