// CQelPPopupWndButton: a caption button of the desktop-alert popup window.
//
// This header carries only what the visual manager reads of such a button:
// its pushed and highlighted flags. The dialogs-and-controls subsystem
// completes the class (the popup window's close and menu buttons).
#pragma once

#include <afxwin.h>

#include "CQelPButton.h"

class CQelPPopupWndButton : public CQelPButton {
    DECLARE_DYNAMIC(CQelPPopupWndButton)

public:
    CQelPPopupWndButton();
    virtual ~CQelPPopupWndButton();
};
