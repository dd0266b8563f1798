// CQelPKeyHelper: the display text of one accelerator entry ("Ctrl+S",
// "Ctrl+Shift+F5", "Alt+Enter"), as the keyboard page, menus, tooltips and the
// keyboard manager show it. Key names come from the keyboard layout
// (GetKeyNameText), normalised to "Ctrl", "Num 1" and the like.
#pragma once
#include <afxwin.h>

class CQelPKeyHelper : public CObject {
public:
    explicit CQelPKeyHelper(LPACCEL lpAccel = NULL) : m_lpAccel(lpAccel) {}
    ~CQelPKeyHelper() override {}

    // The text of the entry, into an emptied str: the modifiers in the order
    // Ctrl, Shift, Alt, each followed by "+", then the key's name (a virtual
    // key) or its character (a character entry; Esc adds nothing). Nothing
    // without an entry.
    void Format(CString& str) const;
    void SetAccelerator(LPACCEL lpAccel) { m_lpAccel = lpAccel; }

    // The name of a virtual key as the text shows it: "Pause" for VK_PAUSE,
    // else the layout's name, lower-cased with its first letter upper-cased.
    static CString GetKeyName(UINT uiVirtKey);

    // Where key names come from: GetKeyNameText by default. The argument is
    // the key message's lParam (scan code << 16 | 1, bit 24 for extended
    // keys); tests put a fixed table in its place.
    typedef int(WINAPI* KeyNameSource)(LONG lParam, LPWSTR lpString, int cchSize);
    static KeyNameSource m_pfnKeyNameSource;

protected:
    LPACCEL m_lpAccel;  // the entry described (not owned, may be NULL)
};
