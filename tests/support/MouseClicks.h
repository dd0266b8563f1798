// Clicks of the mouse itself: the cursor put on a screen point and a press
// and release of the left button sent through the input queue (SendInput),
// so that they reach whatever window lies there, in this process or another.
#pragma once
#include <windows.h>

void ClickScreenAt(POINT pt);
// The mouse moved onto a screen point through the input queue, so that the
// window there sees the move (and may show a tooltip).
void MoveMouseTo(POINT pt);
