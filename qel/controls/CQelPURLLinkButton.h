// CQelPURLLinkButton: the library's hyperlink button.
//
// The visual manager reads nothing of a link but its window (a disabled one
// takes the grey text colour); this header declares the class with its
// button base so that the looks can ask for the window. The
// dialogs-and-controls subsystem completes the class (URL, prefix, tooltip,
// own colours, drawing).
#pragma once

#include <afxwin.h>

#include "CQelPButton.h"

class CQelPURLLinkButton : public CQelPButton {
    DECLARE_DYNAMIC(CQelPURLLinkButton)

public:
    CQelPURLLinkButton();
    virtual ~CQelPURLLinkButton();
};
