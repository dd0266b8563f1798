// CQelPKeyHelper: the display text of one accelerator entry ("Ctrl+S",
// "Shift+F2", "Alt+Enter"), as menus, tooltips and the keyboard manager show it.
#pragma once
#include <afxwin.h>

class CQelPKeyHelper {
public:
    explicit CQelPKeyHelper(LPACCEL lpAccel) : m_lpAccel(lpAccel) {}
    // Appends the text of the entry to str.
    void Format(CString& str) const;

protected:
    // The name of a virtual key: F-keys and letters by rule, others from the
    // keyboard layout.
    static CString GetKeyName(UINT uiVirtKey);

    LPACCEL m_lpAccel;  // the entry described (not owned)
};
