#include "MouseClicks.h"

void ClickScreenAt(POINT pt) {
    ::SetCursorPos(pt.x, pt.y);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, in, sizeof(INPUT));
}

void MoveMouseTo(POINT pt) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    in.mi.dx = (LONG)(((LONGLONG)pt.x * 65536 + 32768) / ::GetSystemMetrics(SM_CXSCREEN));
    in.mi.dy = (LONG)(((LONGLONG)pt.y * 65536 + 32768) / ::GetSystemMetrics(SM_CYSCREEN));
    ::SendInput(1, &in, sizeof(INPUT));
}
