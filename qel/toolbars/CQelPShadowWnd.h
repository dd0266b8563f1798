// CQelPShadowWnd: a separate layered, non-activating tool window that follows
// its owner window and shows a soft drop shadow with per-pixel alpha.
//
// The popup menus of ribbon elements and the ribbon mini toolbar use it in
// place of the shadow they would draw themselves; the outlook bar's pop-out
// window uses it with rounded corners, and the desktop-alert window with its
// rounded corners, its body inset and the outline of its pointer triangle
// kept out of the shadow.
#pragma once
#include <afxwin.h>

#include "CQelPShadowRenderer.h"

class CQelPShadowWnd : public CMiniFrameWnd {
public:
    // nDepth: offset of the shadow from the owner; nImageDepth: depth of the
    // shadow image (0: nDepth); sizeCorner: ellipse of the owner's rounded
    // corners ((0, 0) square); pInset: how far each side of the shadow lies
    // inside the owner's window rectangle (NULL none).
    CQelPShadowWnd(CWnd* pOwner, int nDepth, int nImageDepth = 0, CSize sizeCorner = CSize(0, 0),
                   const CRect* pInset = NULL);
    ~CQelPShadowWnd() override;

    // Creates the (hidden) shadow window; FALSE, and no window, without
    // layered windows or at 8 bits per pixel or fewer.
    virtual BOOL Create();
    // Renders the shadow image into the layered window.
    void Repaint();
    // Moves the window behind its owner and shows it.
    void Reposition();
    // A shape of the owner (a polygon in its window coordinates) that the
    // shadow must not cover.
    void SetShadowRegion(const POINT* pPoints, int nCount);
    // Constant alpha of the shadow; repaints when it changes.
    void SetTransparency(BYTE bAlpha);

    CWnd* m_pOwner;      // casts the shadow (not owned)
    int m_nDepth;        // offset from the owner in pixels
    int m_nImageDepth;   // depth of the generated shadow image
    CSize m_sizeCorner;  // owner's corner ellipse
    CRect m_rectInset;   // inset of each side inside the owner's rectangle
    BOOL m_bRTL;         // the owner is laid out right to left
    BYTE m_bAlpha;       // constant alpha applied when drawing
    CRgn m_rgnExclude;   // shape of the owner the shadow leaves free
    CQelPShadowRenderer m_Shadow;

protected:
    void PostNcDestroy() override;
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
