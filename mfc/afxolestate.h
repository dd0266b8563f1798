// afxolestate.h: whether the class library has started OLE on a thread. The
// library's own components that need OLE (the taskbar list) wait for the
// application to start it through AfxOleInit rather than start COM themselves.
#pragma once
#ifndef VARNHOLD_AFXOLESTATE_H
#define VARNHOLD_AFXOLESTATE_H

#include <windows.h>

// Whether AfxOleInit has started OLE on the calling thread.
BOOL WINAPI AfxOleIsInitialized();

#endif
