// afxwin.h: the window half of the project's own class library: command
// targets and message maps, windows, GDI wrappers, menus, the standard
// controls, the application and thread classes, dialogs and data exchange.
//
// It includes the core (afx.h) and then the headers of the window layer in
// dependency order:
//   afxmsg.h       message-map entries and the ON_... macros
//   afxcmdtarget.h CCmdTarget (command routing) and CCmdUI (update handlers)
//   afxgdi.h       CGdiObject, CPen, CBrush, CFont, CBitmap, CRgn, CPalette,
//                  CMenu
//   afxdc.h        CDC, CPaintDC, CClientDC, CWindowDC
//   afxwnd.h       CWnd with its handle maps and the creation hook
//   afxctrls.h     CButton, CStatic, CEdit, CListBox, CComboBox, CScrollBar
//   afxdialog.h    CDialog, CDataExchange and the DDX_/DDV_ functions
//   afxframe.h     CFrameWnd, CMiniFrameWnd, CMDIFrameWnd, CMDIChildWnd,
//                  CControlBar
//   afxdoc.h       CDocument, CView (and the scroll, form and control
//                  views), the document templates and the document manager
//   afxapp.h       CWinThread, CWinApp, CShellManager and the Afx... helpers
// The common controls are in afxcmn.h, the common dialogs in afxdlgs.h.
#pragma once
#ifndef VARNHOLD_AFXWIN_H
#define VARNHOLD_AFXWIN_H

#include <afx.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <richedit.h>
#include <shlobj.h>
#include <oleacc.h>

// winuser.h names these as macros; here they are CWnd members.
#undef GetNextWindow

// Dialog initialisation data (list and combo box strings), a resource
// named like its dialog template (CWnd::ExecuteDlgInit).
#ifndef RT_DLGINIT
#define RT_DLGINIT MAKEINTRESOURCE(240)
#endif

#ifndef GET_X_LPARAM
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#endif
#ifndef GET_Y_LPARAM
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#endif

// "p ? ... : ..." on a member function's own object: GCC assumes `this` is
// never null and would drop the test that GetSafeHwnd and GetSafeHandle
// promise; the empty asm hides that assumption.
template <class T>
inline const T* AfxSafeThis(const T* p) noexcept {
    __asm__("" : "+r"(p));
    return p;
}

class CWnd;
class CDC;
class CGdiObject;
class CPen;
class CBrush;
class CFont;
class CBitmap;
class CRgn;
class CPalette;
class CMenu;
class CScrollBar;
class CListBox;
class CWinThread;
class CWinApp;
class CDataExchange;

#include "afxmsg.h"
#include "afxcmdtarget.h"
#include "afxgdi.h"
#include "afxdc.h"
#include "afxwnd.h"
#include "afxctrls.h"
#include "afxdialog.h"
#include "afxframe.h"
#include "afxdoc.h"
#include "afxapp.h"

#endif
