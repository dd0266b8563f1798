// CQelPHeaderItemDropWnd: the drop marker of a header drag: two red arrows,
// one above the header pointing down and one below it pointing up, S(9)
// wide, S(9) each, the header's height apart. The window is a pop-up whose
// region is the two arrows; the grid shows it centred on the marker's point
// and destroys it when the drag ends, after which it deletes itself.
#pragma once
#include <afxwin.h>

class CQelPHeaderItemDropWnd : public CWnd {
public:
    CQelPHeaderItemDropWnd();
    ~CQelPHeaderItemDropWnd() override;

    // Makes the hidden window (S(9) x header height + 2 S(9)) and its arrow
    // region. FALSE when no window was made.
    virtual BOOL Create(int nHeaderHeight);
    // Centres the window on a screen point, top-most and shown without
    // activation.
    void ShowAt(int x, int y);

protected:
    void PostNcDestroy() override;
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
