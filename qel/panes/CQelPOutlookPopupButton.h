// CQelPOutlookPopupButton: a button in the caption of an outlook window in
// navigation-pane mode that may collapse (CQelPOutlookWnd). Kind 0 collapses
// and expands the window (a menu glyph); kind 1 is the vertical caption of
// the collapsed window, which opens the active page in a popup (its text).
// The outlook window lays the buttons out, draws them and tracks the mouse
// over them.
#pragma once
#include <afxwin.h>

class CQelPOutlookWnd;

class CQelPOutlookPopupButton : public CObject {
public:
    enum { KindCollapse = 0, KindCaption = 1 };

    CQelPOutlookPopupButton(CQelPOutlookWnd* pWnd, int nKind)
        : m_pWnd(pWnd),
          m_bPressed(FALSE),
          m_bHot(FALSE),
          m_bEnabled(FALSE),
          m_nKind(nKind),
          m_rect(0, 0, 0, 0),
          m_nGlyph(-1) {}

    CQelPOutlookWnd* m_pWnd;  // the window that holds the button
    BOOL m_bPressed;
    BOOL m_bHot;
    BOOL m_bEnabled;    // drawn as enabled
    int m_nKind;        // KindCollapse or KindCaption
    CRect m_rect;       // client coordinates of the window; empty while not shown
    CString m_strText;  // the vertical caption (KindCaption)
    int m_nGlyph;       // menu glyph drawn in the button; -1 draws the text
};
