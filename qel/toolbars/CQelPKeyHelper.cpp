// Display text of accelerator entries.
#include "CQelPKeyHelper.h"

void CQelPKeyHelper::Format(CString& str) const {
    if (m_lpAccel == NULL) return;
    if (!(m_lpAccel->fVirt & FVIRTKEY)) {
        str += (TCHAR)m_lpAccel->key;
        return;
    }
    if (m_lpAccel->fVirt & FCONTROL) str += _T("Ctrl+");
    if (m_lpAccel->fVirt & FSHIFT) str += _T("Shift+");
    if (m_lpAccel->fVirt & FALT) str += _T("Alt+");
    str += GetKeyName(m_lpAccel->key);
}

CString CQelPKeyHelper::GetKeyName(UINT uiVirtKey) {
    CString name;
    if (uiVirtKey >= VK_F1 && uiVirtKey <= VK_F24) {
        name.Format(_T("F%u"), uiVirtKey - VK_F1 + 1);
        return name;
    }
    if ((uiVirtKey >= 'A' && uiVirtKey <= 'Z') || (uiVirtKey >= '0' && uiVirtKey <= '9')) {
        name = (TCHAR)uiVirtKey;
        return name;
    }
    static const struct {
        UINT vk;
        LPCTSTR text;
    } kNames[] = {
        {VK_RETURN, _T("Enter")},   {VK_ESCAPE, _T("Esc")}, {VK_TAB, _T("Tab")},    {VK_SPACE, _T("Space")},
        {VK_BACK, _T("Backspace")}, {VK_DELETE, _T("Del")}, {VK_INSERT, _T("Ins")}, {VK_HOME, _T("Home")},
        {VK_END, _T("End")},        {VK_PRIOR, _T("PgUp")}, {VK_NEXT, _T("PgDn")},  {VK_LEFT, _T("Left")},
        {VK_RIGHT, _T("Right")},    {VK_UP, _T("Up")},      {VK_DOWN, _T("Down")},  {VK_PAUSE, _T("Pause")},
    };
    for (const auto& k : kNames)
        if (k.vk == uiVirtKey) return k.text;
    LONG lParam = (LONG)(::MapVirtualKeyW(uiVirtKey, MAPVK_VK_TO_VSC) << 16);
    TCHAR buf[64] = {};
    if (::GetKeyNameTextW(lParam, buf, 64) > 0) return buf;
    name.Format(_T("0x%02X"), uiVirtKey);
    return name;
}
