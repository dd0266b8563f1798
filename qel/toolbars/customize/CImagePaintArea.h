// CImagePaintArea: the button image editor's pixel grid (an owner-drawn
// button). It shows every pixel of the bitmap as a cell and edits the bitmap in
// place with the current tool: pencil, flood fill, line, rectangle, ellipse and
// colour pick.
//
// Colours follow the image-strip convention: black, 0x808080, silver and white
// stand for the system's button text, shadow, face and highlight colours. The
// pencil stores a standard colour as its system colour and the grid shows a
// system colour as its standard one, both as COLORREFs (one byte order), so a
// silver pixel reads back as silver whatever the face colour. An image too
// large for the area (cells under one pixel) is refused.
#pragma once
#include <afxwin.h>

class CQelPImageEditDlg;

class CImagePaintArea : public CButton {
public:
    enum Tool { ToolPencil = 0, ToolFill = 1, ToolLine = 2, ToolRectangle = 3, ToolEllipse = 4, ToolPickColor = 5 };

    explicit CImagePaintArea(CQelPImageEditDlg* pParentDlg = NULL);
    ~CImagePaintArea() override;

    // The bitmap to edit (not owned), NULL for none. FALSE, with no bitmap,
    // when its pixels would get cells of less than one pixel.
    BOOL SetBitmap(CBitmap* pBitmap);
    CBitmap* GetBitmap() const { return m_pBitmap; }
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_rgbColor; }
    void SetMode(int iTool) { m_Mode = iTool; }
    int GetMode() const { return m_Mode; }
    CSize GetCellSize() const { return CSize(m_sizeCell.cx, m_sizeCell.cy); }

    // The pixel under a client point, clamped into the image.
    CPoint PixelFromPoint(CPoint point) const;
    // The cell of a pixel as drawn (its grid cell less one on every side).
    CRect PixelRect(CPoint pixel) const;
    // The grid: cell size times the image size from the client's top-left.
    CRect GridRect() const;

    CRect m_rectParentPreviewArea;  // the dialog's preview, invalidated after every change (dialog coordinates)

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void PreSubclassWindow() override;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    // Paints the pixel under the point in the current colour, on screen and
    // in the bitmap.
    void DrawPixel(CPoint point);
    void PaintPixel(CPoint pixel);
    // Draws the line, rectangle or ellipse between the rubber-band's ends on
    // a screen DC (cell centres) or on the bitmap's DC (pixels).
    void DrawFigure(CDC* pDC, const CRect& rectPixels, BOOL bOnBitmap);
    CPoint CellCentre(CPoint pixel) const;
    void InvalidatePreview();
    void RecreateRubberBandPen();

    COLORREF m_rgbColor;              // current drawing colour
    CDC m_memDC;                      // the bitmap is selected into it while drawing
    CSize m_sizeImage;                // of the bitmap (0 without one)
    CBitmap* m_pBitmap;               // edited in place (not owned)
    int m_Mode;                       // current tool
    HCURSOR m_hcurTools[6];           // one per tool (loaded when subclassed)
    CSize m_sizeCell;                 // one pixel on screen
    CQelPImageEditDlg* m_pParentDlg;  // told about picked colours, may be NULL
    CPen m_penDraw;                   // solid, 1 pixel, current colour
    CPen m_penStretch;                // rubber band: width = the smaller cell side, button text colour
    CRect m_rectDraw;  // rubber band: start pixel (left, top), end pixel (right, bottom); empty when none
};
