// afxwinstate.h: per-thread state of the window layer, private to the
// library's sources.
//
// Handle maps are per thread, as windows are: a window's messages arrive on
// the thread that created it, and that thread's permanent map finds its
// object. Temporary wrappers (FromHandle of a handle nobody owns) live in
// the temporary maps of the thread that asked for them until the thread's
// message loop frees them at idle time.
#pragma once
#include <afxwin.h>
#include "afxmem.h"

struct AfxWinThreadState {
    CAfxHashMap<HWND, CWnd*> permanentWnd;  // attached windows
    CAfxHashMap<HWND, CWnd*> tempWnd;       // FromHandle of unattached windows
    CAfxHashMap<HDC, CDC*> tempDC;
    CAfxHashMap<HGDIOBJ, CGdiObject*> tempGdi;
    CAfxHashMap<HMENU, CMenu*> tempMenu;
    HHOOK hHookCbt = NULL;             // creation hook while a CWnd is being created
    CWnd* pWndInit = NULL;             // the CWnd the hook attaches
    CWnd* pWndCreating = NULL;         // the CWnd whose PreSubclassWindow the hook runs
    MSG lastMsg = {};                  // message being handled (Default)
    int nDispatchDepth = 0;            // nesting of AfxCallWndProc
    int nTempMapLock = 0;              // AfxLockTempMaps held; the temporary objects stay
    CWinThread* pThread = NULL;        // CWinThread object of this thread
    HWND hLockoutNotifyWindow = NULL;  // UpdateData runs here: its control notifications wait
};

// The calling thread's state (created on first use).
AfxWinThreadState* AfxGetWinThreadState();
// Frees the calling thread's state when nothing refers to it any more (no
// attached window objects, no temporary objects); called as a class-library
// thread ends.
void AfxTermWinThreadState();
// How many thread states exist (for tests of their release).
LONG AfxWinThreadStateCount();

// Guards the permanent maps: they are read by their own thread on every
// message, but a window object may be detached from another thread.
void AfxLockHandleMaps();
void AfxUnlockHandleMaps();

// After a creation that made no window: when the creation hook had attached
// the object to the window and the window then died without WM_NCDESTROY (a
// CBT hook further down the chain refused it), the object lets go of the
// dead handle as a destroyed window's object does; TRUE when it had to. The
// caller then ends the object's life as on any other failed creation.
BOOL AFXAPI AfxReleaseRefusedWindow(CWnd* pWnd);

// Offers (message, wParam, lParam) to the object of the child window as a
// reflected notification.
BOOL AfxReflectToChild(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

// Registered message that runs UpdateData on the window's own thread.
UINT AfxUpdateDataMessage();

// Frees temporary objects when no message is being dispatched on this
// thread (a handler up the stack may still hold a temporary pointer) and no
// temporary-map lock is held.
void AfxDeleteTempMapsIfIdle();
