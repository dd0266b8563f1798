// CQelPToolbarButton: one button of a library toolbar or menu.
//
// This header carries only the type, which the base look's property-list push
// button needs to hand a temporary (combo) button to the toolbar button
// border slot. The toolbars-and-menus subsystem completes the class (style
// bits, command id, image, text, layout, drawing, customization).
#pragma once

#include <afxwin.h>

class CQelPToolbarButton : public CObject
{
    DECLARE_DYNAMIC(CQelPToolbarButton)

public:
    CQelPToolbarButton();
    virtual ~CQelPToolbarButton();
};
