// WM_PRINT rendering into a DIB (see the header).
#include "PrintRender.h"

void RenderByPrint(HWND hwnd, DibCanvas& canvas, DWORD flags) {
    SendMessageW(hwnd, WM_PRINT, reinterpret_cast<WPARAM>(canvas.dc()), flags);
    GdiFlush();
}
