// afxolestate.h: whether the class library has started OLE on a thread. The
// library's own components that need OLE (the taskbar list) are made only on a
// thread where the application started it through AfxOleInit; they never start
// COM on a thread of their own accord.
#pragma once
#ifndef VARNHOLD_AFXOLESTATE_H
#define VARNHOLD_AFXOLESTATE_H

#include <windows.h>

// Whether AfxOleInit has started OLE on the calling thread.
BOOL WINAPI AfxOleIsInitialized();

#endif
