// Helpers the customization pages and dialogs share.
#pragma once
#include <afxwin.h>

// A string of the library's own resources (empty when it has none).
CString QelCustomizeString(UINT uiId);
// A message of the library's resources with its one "%Ts" (a string of the
// build's character size) replaced by the text.
CString QelCustomizeMessage(UINT uiId, LPCTSTR lpszText);

// A blank bitmap for a user image of the given size and depth: a 32-bit DIB
// section for 32 bits, else a bitmap compatible with the window's DC. FALSE
// when it cannot be made.
BOOL QelCreateUserImageBitmap(CBitmap& bitmap, CSize size, int nBitsPerPixel, CWnd* pWnd);
