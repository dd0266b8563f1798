// QelOwnLook: what an item strip or a row chart tells the flat looks about
// itself beyond what its messages answer: whether it is drawn in the look's
// colours (its own visual-manager flag) and whether it paints with alpha.
// Neither control is part of the library; a window that plays one and wants
// the flat looks' colours derives from this as well as from its window
// class, and the looks find it by dynamic_cast. A window without it counts
// as one drawn in the system colours, without alpha.
#pragma once

#include <windows.h>

class CWnd;

class QelOwnLook {
public:
    virtual ~QelOwnLook() {}
    // Drawn in the look's colours (the control's own visual-manager flag).
    virtual BOOL IsVisualManagerStyle() const = 0;
    // Paints into a 32-bit surface whose alpha must stay opaque.
    virtual BOOL IsAlphaDrawing() const = 0;

    // The flags of a window, FALSE for a window that does not carry them.
    static BOOL HasVisualManagerStyle(CWnd* pWnd);
    static BOOL HasAlphaDrawing(CWnd* pWnd);
};
