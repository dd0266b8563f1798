// afx.h: the core of the project's own class library, compatible in interface
// with the MFC classes the library and the console are written against.
//
// This header brings in everything that has no window: strings (afxstr.h),
// points, sizes and rectangles (afxtypes.h), CObject and run-time classes
// (afxobject.h), exceptions (afxexcept.h), files (afxfile.h), archives
// (afxarchive.h), times (afxtime.h) and the collections (afxcoll.h and
// afxtempl.h). Windows, GDI and the application live in afxwin.h, which
// includes this header; OLE dates and variants in afxdisp.h.
//
// The build is UNICODE: TCHAR is wchar_t and CString is the wide string.
// Everything here may be used during static initialisation: run-time classes
// register themselves into a constant-initialised list, and an empty CString
// points at a constant shared buffer.
#pragma once
#ifndef VARNHOLD_AFX_H
#define VARNHOLD_AFX_H

#ifndef STRICT
#define STRICT
#endif
#include <windows.h>
#include <tchar.h>
#include <oleauto.h>
#include <stddef.h>
#include <string.h>
#include <wchar.h>
#include <new>
#include <algorithm>

// winbase.h maps GetCurrentTime to GetTickCount; here it is CTime/COleDateTime::GetCurrentTime.
#undef GetCurrentTime

#ifndef AFXAPI
#define AFXAPI __stdcall
#endif
#ifndef AFX_CDECL
#define AFX_CDECL __cdecl
#endif
#ifndef AFX_INLINE
#define AFX_INLINE inline
#endif
#ifndef AFX_API
#define AFX_API
#endif
#ifndef AFX_DATA
#define AFX_DATA
#endif
#ifndef AFX_COMDAT
#define AFX_COMDAT
#endif
#ifndef AFX_NOVTABLE
#define AFX_NOVTABLE
#endif

// Diagnostics. The release library checks nothing in ASSERT; VERIFY still
// evaluates its expression. ENSURE throws CInvalidArgException on failure.
#ifndef ASSERT
#define ASSERT(f) ((void)0)
#endif
#define VERIFY(f)                         ((void)(f))
#define ASSERT_VALID(p)                   ((void)0)
#define ASSERT_KINDOF(class_name, object) ((void)0)
#define ASSERT_POINTER(p, type)           ((void)0)
#define ASSERT_NULL_OR_POINTER(p, type)   ((void)0)
#define DEBUG_ONLY(f)                     ((void)0)
#define UNUSED(x)                         ((void)(x))
#define UNUSED_ALWAYS(x)                  ((void)(x))
#define TRACE(...)                        ((void)0)
#define TRACE0(sz)                        ((void)0)
#define TRACE1(sz, p1)                    ((void)0)
#define TRACE2(sz, p1, p2)                ((void)0)
#define TRACE3(sz, p1, p2, p3)            ((void)0)
#define DEBUG_NEW                         new
#define ENSURE(cond) \
    do { \
        if (!(cond)) AfxThrowInvalidArgException(); \
    } while (0)
#define ENSURE_ARG(cond) ENSURE(cond)
#define ENSURE_VALID(p)  ENSURE((p) != NULL)

// Iteration position of lists and maps: an opaque pointer; BEFORE_START_POSITION
// starts a map walk.
struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

[[noreturn]] void AFXAPI AfxThrowInvalidArgException();

// A hook asked before every CObject allocation (bObject TRUE); FALSE makes the
// allocation fail with CMemoryException, as an exhausted heap would.
// AfxSetAllocHook installs it (NULL: none) and returns the previous one.
typedef BOOL(AFXAPI* AFX_ALLOC_HOOK)(size_t nSize, BOOL bObject, LONG lRequestNumber);
AFX_ALLOC_HOOK AFXAPI AfxSetAllocHook(AFX_ALLOC_HOOK pfnAllocHook);

// Module and resource handles. Strings, dialogs, bitmaps and the other
// resources are loaded from the current resource module; both default to the
// program's own module until set (the application sets them at start-up;
// CQelPLocalResource switches the resource module for a scope).
extern HINSTANCE afxCurrentInstanceHandle;
extern HINSTANCE afxCurrentResourceHandle;
HINSTANCE AFXAPI AfxGetInstanceHandle();
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
// The module that holds string resource nID (the current resource module).
HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID);

#include "afxstr.h"
#include "afxtypes.h"
#include "afxobject.h"
#include "afxexcept.h"
#include "afxfile.h"
#include "afxarchive.h"
#include "afxtime.h"
#include "afxcoll.h"
#include "afxtempl.h"

#endif
