// CQelPCaptionButtonTracking: the mouse over the caption buttons that a
// window draws in its own non-client area (an owner-drawn dialog or frame
// caption). It works on the window's own state, which it is given: the list
// of its CQelPFrameCaptionButton objects, the hit codes of the hot and of the
// pressed button (0: none) and the rectangle that limits the next non-client
// paint to one button. Only an enabled button becomes hot, and nothing is
// tracked while a popup menu is open; every change repaints the button
// concerned; the window holds the mouse capture while a button is hot or
// pressed.
#pragma once

#include <afxwin.h>

class CQelPFrameCaptionButton;

class CQelPCaptionButtonTracking {
public:
    CQelPCaptionButtonTracking(CWnd* pOwner, const CObList& lstButtons, int& nHot, int& nPressed, CRect& rectInvalid);

    // The button with the hit code, NULL when none.
    CQelPFrameCaptionButton* Find(UINT nHit) const;
    // Repaints the button alone (a non-client paint limited to its rectangle).
    void Redraw(CQelPFrameCaptionButton* pButton);
    // The hot button follows the hit code under the mouse.
    void Track(UINT nHit);
    // The hot button becomes the pressed one.
    void Press();
    // Hot and pressed buttons go back to normal; the capture is released.
    void Release();

private:
    CWnd* m_pOwner;
    const CObList& m_lstButtons;
    int& m_nHot;
    int& m_nPressed;
    CRect& m_rectInvalid;
};
