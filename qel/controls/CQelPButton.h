// CQelPButton: the library's push button, check box and radio button.
//
// This header carries only what the visual manager reads of a button: its
// pushed, highlighted and checked flags, the default-button query (with the
// flag it answers from) and the painting of the parent's background under it. The
// dialogs-and-controls subsystem completes the class (drawing, mouse
// tracking, images, check styles).
#pragma once

#include <afxwin.h>

class CQelPButton : public CButton
{
    DECLARE_DYNAMIC(CQelPButton)

public:
    CQelPButton();
    virtual ~CQelPButton();

    // The default-button flag. With bCheckFocus the flag is dropped while
    // another library button holds the focus (that one shows as default).
    virtual BOOL IsDefaultButton(BOOL bCheckFocus = TRUE) const;
    // Paints the parent window's background under the button (before a
    // themed part with transparent edges is drawn over it).
    virtual void OnDrawParentBackground(CDC* pDC, CRect rectClient);
    // Pushed with the mouse still over the button.
    BOOL IsPressed() const { return m_bPushed && m_bHighlighted; }

public:
    BOOL m_bPushed;         // the mouse button went down on it and is still down
    BOOL m_bHighlighted;    // the mouse is over it
    BOOL m_bChecked;        // its check state is set
    BOOL m_bDefaultButton;  // the dialog's default push button
};
