// CQelPSmartDockingMarker: one smart-docking marker (numbers as in
// CQelPSmartDockingManager.h) with its images, its shape (the bitmap less its
// transparent colour) and, for the four side markers, its own top-most popup
// window CQelPMarkerBmpWnd. The markers of the central group derive from it
// and are drawn into the group's window instead (CQelPSDCentralGroup.h).
//
// The window is a layered one where the system offers layered windows (keyed
// on the transparent colour, or drawn with per-pixel alpha for the alpha
// styles), else a window shaped by the marker's region.
#pragma once
#include <afxwin.h>

#include "CQelPToolBarImages.h"

class CQelPSmartDockingParams;

class CQelPMarkerBmpWnd : public CWnd {
public:
    CQelPMarkerBmpWnd();
    ~CQelPMarkerBmpWnd() override;

    // A popup over pOwner at the region's box (screen); hrgn (kept by the
    // caller) becomes the window region when given.
    BOOL Create(const CRect& rect, HBITMAP hBitmap, HRGN hrgn, CWnd* pOwner, BOOL bDefaultImage, BOOL bVertShadow);
    // The bitmap shown (the window does not own it).
    void SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const { return m_hBitmap; }
    void SetHighlighted(BOOL bHighlighted);
    BOOL IsHighlighted() const { return m_bHighlighted; }
    // In alpha mode: the bitmap (and for the outlined style an outline) goes
    // to the window with UpdateLayeredWindow, at 255 highlighted, else 192.
    void UpdateLayered();
    COLORREF GetBorderColor() const { return m_clrBorder; }
    // Paints the marker (bitmap, and for the plain library images its frame
    // and shadow) at the origin of a device context.
    void Paint(CDC& dc);

    // Marker frame when highlighted and the marker shadow's two lines.
    static constexpr COLORREF HighlightFrameColor = RGB(0x41, 0x70, 0xCA);
    static constexpr COLORREF ShadowColor1 = RGB(0xC6, 0xC6, 0xC6);
    static constexpr COLORREF ShadowColor2 = RGB(0xCE, 0xCE, 0xCE);
    static constexpr COLORREF OutlineColor = RGB(0x63, 0x68, 0x71);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()

    HBITMAP m_hBitmap;     // shown bitmap (not owned)
    BOOL m_bDefaultImage;  // the library's own images
    BOOL m_bHighlighted;
    COLORREF m_clrBorder;  // second smart-docking colour of the look; -1 before Create
    BOOL m_bVertShadow;    // top and bottom markers: the shadow runs down the left edge
};

class CQelPSmartDockingMarker : public CObject {
    DECLARE_DYNCREATE(CQelPSmartDockingMarker)
public:
    CQelPSmartDockingMarker();
    ~CQelPSmartDockingMarker() override;

    virtual void Create(int nMarker, CWnd* pOwner);
    virtual void Destroy();
    virtual void Show(BOOL bShow = TRUE);
    // Places a side marker 16 pixels inside an edge of the rectangle (screen).
    virtual void Reposition(CRect rectOuter);
    virtual void Highlight(BOOL bHighlight = TRUE);
    virtual BOOL ContainsPoint(CPoint point);
    virtual void LoadImages(CQelPSmartDockingParams& params);

    int GetMarkerNumber() const { return m_nMarker; }
    BOOL IsHighlighted() const { return m_bHighlighted; }
    BOOL IsLayered() const { return m_bLayered; }
    BOOL IsDefaultImage() const { return m_bDefaultImage; }
    CSize GetSize() const { return CSize(m_cx, m_cy); }
    int GetImageInset() const { return m_nImageInset; }
    CQelPMarkerBmpWnd& GetWindow() { return m_wndBmp; }
    CQelPToolBarImages& GetImages() { return m_Image; }
    CQelPToolBarImages& GetHighlightImages() { return m_ImageHot; }
    HRGN GetRegion() const { return (HRGN)m_Rgn.GetSafeHandle(); }

    // The side index of a marker number: 0 left, 1 right, 2 top, 3 bottom, 4 centre.
    static int SideOf(int nMarker);
    // Distance of a side marker from its edge: 16.
    static constexpr int EdgeInset = 16;

protected:
    // The faded variant of the normal bitmap (the normal one when none).
    HBITMAP FadedBitmap() const;

    int m_nMarker;                  // marker number, -1 before Create
    CQelPMarkerBmpWnd m_wndBmp;     // the window of a side marker
    CQelPToolBarImages m_Image;     // normal bitmap
    CQelPToolBarImages m_ImageHot;  // highlight bitmap, empty when none
    CRgn m_Rgn;                     // the normal bitmap less its transparent colour
    int m_cx;                       // region box, -1 before Create
    int m_cy;
    int m_nImageInset;  // 3 for the library images of the opacity style
    BOOL m_bHighlighted;
    BOOL m_bLayered;       // layered window: hit tests use m_Rgn
    BOOL m_bDefaultImage;  // no custom normal image for the side
};
