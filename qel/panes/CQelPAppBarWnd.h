// CQelPAppBarWnd: the application desktop bar window. When it is the main
// window of the application it receives QelM_CHANGEVISUALMANAGER on a look
// change and passes its caption and border to the visual manager's app-bar
// slots 221 and 222.
#pragma once

#include <afxwin.h>

class CQelPAppBarWnd : public CWnd
{
    DECLARE_DYNAMIC(CQelPAppBarWnd)
};
