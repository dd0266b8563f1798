// CQelPAppBarWnd: the application desktop bar window. This build carries only
// its run-time class: the theme switch uses it to recognise an app-bar main
// window, which it tells of a look change with QelM_CHANGEVISUALMANAGER. The
// panes subsystem completes the class with the window itself, which answers
// that message and draws its caption and border through the visual manager's
// app-bar slots 221 and 222.
#pragma once

#include <afxwin.h>

class CQelPAppBarWnd : public CWnd {
    DECLARE_DYNAMIC(CQelPAppBarWnd)
};
