// Small helpers shared by the designer's own visual objects (tag cloud, tree
// map, tiles): the regular font as a LOGFONT, the window that receives an
// object's notifications, the immediate repaint of a part of the host, and
// the overlap test of a part with the clip rectangle.
#pragma once
#include <afxwin.h>

#include "CQelPRect.h"

namespace QelDesignerObjects {

// The LOGFONT of the display record's regular font (all zero without one).
LOGFONT RegularLogFont();

// The window that an object hosted in pHost notifies: the host's owner
// window, else its parent; NULL without a host window or such a target.
HWND NotifyTarget(CWnd* pHost);

// Repaints the rectangle (edges truncated to integers) of the host window at
// once (RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); nothing for an empty
// rectangle or without a host window.
void RepaintNow(CWnd* pHost, const CQelPRect& rect);

// TRUE when the two rectangles overlap by more than an edge, in x and in y.
BOOL Overlaps(const CQelPRect& r1, const CQelPRect& r2);

// TRUE when the host is a live window.
inline BOOL IsLive(CWnd* pHost) { return pHost != NULL && pHost->GetSafeHwnd() != NULL; }

}  // namespace QelDesignerObjects
