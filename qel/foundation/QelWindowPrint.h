// WM_PRINT for windows that draw their own non-client area and so answer the
// message themselves: after their own border or caption, the client area and
// the children are printed the way the system would, at their places.
#pragma once
#include <afxwin.h>

#include <functional>

// Prints the window's client area and shown children into a DC whose origin
// is the window's top left:
//   - PRF_ERASEBKGND: WM_ERASEBKGND, then PRF_CLIENT: beforeClient (when
//     given, with the client rectangle) and WM_PRINTCLIENT, both at the client
//     area's place and clipped to it;
//   - PRF_CHILDREN: each shown child, bottom of the z-order first, sent
//     WM_PRINT with the same flags at its place, clipped to the client area.
// The DC's origin and clip region are left as they were.
void QelPrintClientAndChildren(CWnd* pWnd, CDC* pDC, LPARAM lParam,
                               const std::function<void(CDC* pDC, const CRect& rectClient)>& beforeClient = nullptr);
