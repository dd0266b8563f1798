// Copying a small drawing (an image of a strip, a tool's icon) to the
// clipboard as a bitmap, the way the library's copy commands do it: the
// drawing is made on the button face, handed to the clipboard for the main
// window, and a failure is told to the user with the library's messages.
#pragma once
#include <afxwin.h>

#include <functional>

// Draws size.cx x size.cy pixels with draw (on a button-face background) into
// a screen-compatible bitmap and puts it on the clipboard, which owns it from
// then on. On failure the bitmap is deleted, the user is told ("can't copy"
// or, after an exception, the internal-error message) and the answer is FALSE.
BOOL QelCopyDrawingToClipboard(CSize size, const std::function<void(CDC* pDC)>& draw);
