// CQelPControlBarImpl: the non-client area of a bar that embeds it (the
// toolbar does): the size of the borders and the gripper around the client
// area (from the bar's CalcInsideRect), and their painting through the visual
// manager (border, background, gripper), or the parent's background under a
// bar with transparent borders.
#pragma once
#include <afxwin.h>

class CQelPControlBar;

class CQelPControlBarImpl {
public:
    explicit CQelPControlBarImpl(CQelPControlBar* pBar);
    virtual ~CQelPControlBarImpl();
    CQelPControlBarImpl(const CQelPControlBarImpl&) = delete;
    CQelPControlBarImpl& operator=(const CQelPControlBarImpl&) = delete;

    // WM_NCCALCSIZE: the client rectangle loses the bar's insets.
    void CalcNcSize(NCCALCSIZE_PARAMS* lpncsp);
    // WM_NCPAINT: hRgnUpdate is the message's update region (or 1 for all).
    void DrawNcArea(HRGN hRgnUpdate = (HRGN)1);
    // Flips a region given in window coordinates about the middle of a
    // window nWidth wide (the coordinates of a right-to-left window's DC).
    static void MirrorRegion(CRgn& rgn, int nWidth);
    // Border, background and gripper into a DC whose origin is the bar
    // window's top-left corner; the client area is left alone.
    void PaintNcArea(CDC* pDC);
    // WM_PRINT: the non-client area (PRF_NONCLIENT) and the client area
    // (PRF_CLIENT, PRF_ERASEBKGND, by WM_PRINTCLIENT) into a DC whose origin
    // is the window's top-left corner.
    void Print(CDC* pDC, DWORD dwFlags);
    // The gripper rectangle in window coordinates, empty when the bar has no
    // gripper (no CBRS_GRIPPER, or a floating bar).
    CRect GetGripperRect() const;

protected:
    CQelPControlBar* m_pBar;  // the owning bar
};
