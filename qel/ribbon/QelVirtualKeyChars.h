// The keyboard-layout mapping that menu-mode mnemonics go through: a key
// that gives a character in the current layout is matched by the character
// the keyboard manager derives from it (numeric-pad digits through the
// layout, letters and Alt keys as their key code, others upper-cased).
#pragma once
#include <afxwin.h>

#include "CQelPKeyboardManager.h"

// TRUE when the key gives at least one character in the current thread's
// keyboard layout.
inline BOOL IsPrintableKey(UINT nChar) { return CQelPKeyboardManager::IsKeyPrintable(nChar); }

// The character a mnemonic is matched against for the key.
inline UINT CharFromVirtualKey(UINT nChar) { return CQelPKeyboardManager::GetUpperCaseKey(nChar); }
