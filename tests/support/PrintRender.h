// Renders a window into a DibCanvas the way a print or a thumbnail does:
// WM_PRINT with the given flags into the canvas's memory DC, so that a test
// reads the pixels a window (and, with PRF_CHILDREN, its children) paints
// without depending on what is on the screen.
#pragma once
#include <windows.h>

#include "DibCanvas.h"

// Sends WM_PRINT to hwnd with the canvas's DC; PRF_CLIENT | PRF_ERASEBKGND |
// PRF_CHILDREN paints the client area with its background and children.
void RenderByPrint(HWND hwnd, DibCanvas& canvas, DWORD flags = PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
