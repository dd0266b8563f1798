// The frame window last activated in the process. The library's frames
// record themselves here whenever they are activated
// (CQelPFrameImpl::OnFrameActivate); the VS2010 look lines up the colour
// ramp of its pattern background with this frame, so that the windows of a
// frame and the windows floating beside it show one ramp.
#pragma once
#include <afxwin.h>

// The frame last activated; NULL when no frame was activated yet or that
// frame's window has been destroyed since.
CWnd* QelLastActiveFrame();

// Records pFrame as the frame last activated; NULL forgets the record.
void QelSetLastActiveFrame(CWnd* pFrame);
