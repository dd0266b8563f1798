// CQelPToolbarButton: one button of a library toolbar or menu.
//
// This header carries only what the base look's property-list push button
// needs to hand a temporary button to the toolbar button border slot: the
// button's style bits. The toolbars-and-menus subsystem completes the class
// (command id, image, text, layout, drawing, customization).
#pragma once

#include <afxwin.h>

class CQelPToolbarButton : public CObject
{
    DECLARE_DYNAMIC(CQelPToolbarButton)

public:
    CQelPToolbarButton();
    virtual ~CQelPToolbarButton();

public:
    UINT m_nStyle;  // TBBS_ style bits (checked 0x10000, pressed 0x20000, disabled 0x40000)
};
