// CQelPDragRectWnd: the translucent rectangle that shows where a dragged MDI
// tab will land (a group's tab area, or the half of a group that a new group
// takes). A top-most tool window owned by the client area; layered with
// alpha 127 and filled with a light blue when the display allows layered
// windows, else its area is inverted with a pattern brush. The object
// deletes itself when its window is destroyed.
#pragma once
#include <afxwin.h>

class CQelPDragRectWnd : public CWnd {
    DECLARE_DYNAMIC(CQelPDragRectWnd)
public:
    CQelPDragRectWnd() {}
    ~CQelPDragRectWnd() override {}

    // Creates the window at rect (screen), owned by pOwner, shown without
    // activation.
    BOOL Create(const RECT& rect, CWnd* pOwner);
    // Layered drawing is used: the system binds layered windows and the
    // screen has more than 8 bits per pixel.
    static BOOL IsLayered();
    // The colours of the two kinds of drawing.
    static COLORREF GetLayeredColor();
    static COLORREF GetInvertColor();
    // Paints the rectangle: filled with the layered colour on a screen of
    // more than 8 bits per pixel with layered windows, else inverted with a
    // brush of the invert colour.
    static void Draw(CDC* pDC, const CRect& rect);

protected:
    void PostNcDestroy() override { delete this; }
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};
