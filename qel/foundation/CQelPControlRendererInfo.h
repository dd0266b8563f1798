// The parameters of a control renderer: where its image comes from and how it
// is cut into a nine-grid (image rectangle, corner margins, side widths and
// the interior cell).
#pragma once
#include <afxwin.h>

class CQelPControlRendererInfo {
public:
    CQelPControlRendererInfo();
    CQelPControlRendererInfo(UINT uiResID, const CRect& rtImage, const CRect& rtCorners,
                             const CRect& rtSides = CRect(0, 0, 0, 0), const CRect& rtInner = CRect(0, 0, 0, 0));
    CQelPControlRendererInfo(LPCTSTR lpszResID, const CRect& rtImage, const CRect& rtCorners,
                             const CRect& rtSides = CRect(0, 0, 0, 0), const CRect& rtInner = CRect(0, 0, 0, 0));
    CQelPControlRendererInfo(HBITMAP hBitmap, COLORREF clrTransparent, const CRect& rtImage, const CRect& rtCorners,
                             const CRect& rtSides = CRect(0, 0, 0, 0), const CRect& rtInner = CRect(0, 0, 0, 0),
                             BOOL bPreMultiplyCheck = TRUE);

    CQelPControlRendererInfo(const CQelPControlRendererInfo& src) : CQelPControlRendererInfo() { *this = src; }
    CQelPControlRendererInfo& operator=(const CQelPControlRendererInfo& src);

    // A value up to 0xFFFF is an integer id, any other pointer a name; NULL
    // empties the name.
    void SetResourceID(LPCTSTR lpszResID);
    // The name when set, else the id as a resource pointer; NULL for id 0.
    LPCTSTR GetResourceID() const;
    void SetHueColors(COLORREF clrSrc, COLORREF clrDst) { m_clrHueSource = clrSrc, m_clrHueTarget = clrDst; }
    // Turns the rectangles by a quarter (see CQelPControlRenderer::Rotate).
    void Rotate(BOOL bClockwise);

    UINT m_uiResID;             // integer resource of the image
    CString m_strResName;       // named resource (used instead of the id when set)
    HBITMAP m_hBitmap;          // image given directly (not owned)
    CRect m_rectImage;          // one state image within the bitmap
    CRect m_rectCorners;        // corner margins (left, top, right, bottom)
    CRect m_rectSides;          // side widths; empty: the corners
    CRect m_rectInter;          // interior cell relative to the image; empty: image less corners
    COLORREF m_clrTransparent;  // 0xFF000000: none
    BOOL m_bPreMultiplyCheck;   // passed to the image strip
    BOOL m_bMap3dColors;        // passed to the image strip
    COLORREF m_clrHueSource;    // recolour from ... (-1: no)
    COLORREF m_clrHueTarget;    // ... to (-1: no)
};
