// Display text of accelerator entries.
#include "CQelPKeyHelper.h"

CQelPKeyHelper::KeyNameSource CQelPKeyHelper::m_pfnKeyNameSource = ::GetKeyNameTextW;

void CQelPKeyHelper::Format(CString& str) const {
    str.Empty();
    if (m_lpAccel == NULL) return;
    const BYTE fVirt = m_lpAccel->fVirt;
    if (fVirt & FCONTROL) str += GetKeyName(VK_CONTROL) + L"+";
    if (fVirt & FSHIFT) str += GetKeyName(VK_SHIFT) + L"+";
    if (fVirt & FALT) str += GetKeyName(VK_MENU) + L"+";
    if (fVirt & FVIRTKEY) {
        if (m_lpAccel->key != 0) str += GetKeyName(m_lpAccel->key);
        return;
    }
    const WCHAR ch = (WCHAR)LOBYTE(m_lpAccel->key);
    // Esc gives no character, and a field still without a key none either.
    if (ch != 0 && ch != VK_ESCAPE) str += ch;
}

CString CQelPKeyHelper::GetKeyName(UINT uiVirtKey) {
    if (uiVirtKey == VK_PAUSE) return L"Pause";
    const UINT uiScan = ::MapVirtualKeyExW(uiVirtKey, MAPVK_VK_TO_VSC, ::GetKeyboardLayout(0));
    LONG lParam = (LONG)((uiScan << 16) | 1);
    // Page keys, arrows, Insert, Delete and the like are the extended keys of
    // the grey block; without bit 24 the layout names their keypad twins.
    if (uiVirtKey >= VK_PRIOR && uiVirtKey <= VK_HELP) lParam |= 1L << 24;
    WCHAR buf[50] = {};
    KeyNameSource pfn = m_pfnKeyNameSource != NULL ? m_pfnKeyNameSource : ::GetKeyNameTextW;
    const int n = pfn(lParam, buf, 50);
    CString name(buf, n > 0 && n < 50 ? n : (int)wcsnlen(buf, 49));
    name.MakeLower();
    for (int i = 0; i < name.GetLength(); ++i) {
        if (::IsCharLowerW(name[i])) {
            WCHAR s[2] = {name[i], 0};
            ::CharUpperW(s);
            name.SetAt(i, s[0]);
            break;
        }
    }
    return name;
}
