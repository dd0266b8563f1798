// CQelPButtonMB: a push button of the library's message box. A button that
// takes the focus makes itself the box's default (DM_SETDEFID to the parent),
// so the focused button always shows as the default one.
#pragma once

#include <afxwin.h>

#include "CQelPButton.h"

class CQelPButtonMB : public CQelPButton {
    DECLARE_DYNCREATE(CQelPButtonMB)

public:
    CQelPButtonMB();
    virtual ~CQelPButtonMB();

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()
};
