// The button image editor's pixel grid.
#include <algorithm>

#include "CImagePaintArea.h"
#include "CQelPImageEditDlg.h"
#include "CQelPLocalResource.h"
#include "CQelPToolBarImages.h"
#include "QelGlobalData.h"

BEGIN_MESSAGE_MAP(CImagePaintArea, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
// Cursor resources of the tools, in tool order.
const UINT kToolCursors[6] = {16144, 16142, 16143, 16140, 16141, 16145};
}  // namespace

CImagePaintArea::CImagePaintArea(CQelPImageEditDlg* pParentDlg)
    : m_rectParentPreviewArea(0, 0, 0, 0),
      m_rgbColor(RGB(0, 0, 0)),
      m_sizeImage(0, 0),
      m_pBitmap(NULL),
      m_Mode(ToolPencil),
      m_hcurTools(),
      m_sizeCell(0, 0),
      m_pParentDlg(pParentDlg),
      m_rectDraw(0, 0, 0, 0) {
    m_memDC.CreateCompatibleDC(NULL);
    m_penDraw.CreatePen(PS_SOLID, 1, m_rgbColor);
}

CImagePaintArea::~CImagePaintArea() {
    for (HCURSOR& h : m_hcurTools)
        if (h != NULL) ::DestroyCursor(h);
}

void CImagePaintArea::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    CQelPLocalResource scope;
    for (int i = 0; i < 6; ++i)
        if (m_hcurTools[i] == NULL)
            m_hcurTools[i] = (HCURSOR)::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCE(kToolCursors[i]),
                                                   IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE);
}

BOOL CImagePaintArea::SetBitmap(CBitmap* pBitmap) {
    m_pBitmap = NULL;
    m_sizeImage = CSize(0, 0);
    m_sizeCell = CSize(0, 0);
    m_rectDraw.SetRectEmpty();
    BITMAP bmp = {};
    if (pBitmap != NULL && pBitmap->GetSafeHandle() != NULL && pBitmap->GetBitmap(&bmp) && bmp.bmWidth > 0 &&
        bmp.bmHeight > 0) {
        CRect rectClient(0, 0, 0, 0);
        if (GetSafeHwnd() != NULL) GetClientRect(&rectClient);
        const CSize cell((rectClient.Width() - 2) / bmp.bmWidth, (rectClient.Height() - 2) / bmp.bmHeight);
        // Cells of no pixel would show nothing and divide by zero.
        if (cell.cx < 1 || cell.cy < 1) return FALSE;
        m_pBitmap = pBitmap;
        m_sizeImage = CSize(bmp.bmWidth, bmp.bmHeight);
        m_sizeCell = cell;
    }
    RecreateRubberBandPen();
    if (GetSafeHwnd() != NULL) Invalidate();
    return pBitmap == NULL || m_pBitmap != NULL;
}

void CImagePaintArea::RecreateRubberBandPen() {
    m_penStretch.DeleteObject();
    m_penStretch.CreatePen(PS_SOLID, std::max(1L, std::min(m_sizeCell.cx, m_sizeCell.cy)), g_QelGlobalData.clrBtnText);
}

void CImagePaintArea::SetColor(COLORREF color) {
    m_rgbColor = color;
    m_penDraw.DeleteObject();
    m_penDraw.CreatePen(PS_SOLID, 1, m_rgbColor);
}

CRect CImagePaintArea::GridRect() const {
    return CRect(0, 0, m_sizeCell.cx * m_sizeImage.cx, m_sizeCell.cy * m_sizeImage.cy);
}

CPoint CImagePaintArea::PixelFromPoint(CPoint point) const {
    if (m_sizeCell.cx <= 0 || m_sizeCell.cy <= 0) return CPoint(0, 0);
    const int x = (point.x - 1) / m_sizeCell.cx;
    const int y = (point.y - 1) / m_sizeCell.cy;
    return CPoint(std::min(std::max(x, 0), (int)m_sizeImage.cx - 1), std::min(std::max(y, 0), (int)m_sizeImage.cy - 1));
}

CRect CImagePaintArea::PixelRect(CPoint pixel) const {
    CRect rect(1 + pixel.x * m_sizeCell.cx, 1 + pixel.y * m_sizeCell.cy, 0, 0);
    rect.right = rect.left + m_sizeCell.cx;
    rect.bottom = rect.top + m_sizeCell.cy;
    rect.DeflateRect(1, 1);
    return rect;
}

CPoint CImagePaintArea::CellCentre(CPoint pixel) const {
    return CPoint(1 + pixel.x * m_sizeCell.cx + m_sizeCell.cx / 2, 1 + pixel.y * m_sizeCell.cy + m_sizeCell.cy / 2);
}

void CImagePaintArea::InvalidatePreview() {
    CWnd* pParent = GetParent();
    if (pParent != NULL && !m_rectParentPreviewArea.IsRectEmpty()) pParent->InvalidateRect(m_rectParentPreviewArea);
}

BOOL CImagePaintArea::OnEraseBkgnd(CDC*) { return TRUE; }

void CImagePaintArea::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect rectClient = lpDIS->rcItem;
    if (!g_QelGlobalData.PaintParentBackground(this, pDC, NULL)) pDC->FillRect(rectClient, &g_QelGlobalData.brBtnFace);

    CRect rectFrame = rectClient;
    rectFrame.DeflateRect(1, 1);
    rectFrame.right = rectFrame.left + m_sizeCell.cx * m_sizeImage.cx + 1;
    rectFrame.bottom = rectFrame.top + m_sizeCell.cy * m_sizeImage.cy + 1;
    pDC->Draw3dRect(rectFrame, g_QelGlobalData.clrBtnShadow, g_QelGlobalData.clrBtnLight);
    if (m_sizeCell.cx <= 0 || m_sizeCell.cy <= 0) return;

    CPen penGrid(PS_SOLID, 1, RGB(128, 128, 128));
    CPen* pOldPen = pDC->SelectObject(&penGrid);
    for (int x = rectFrame.left + m_sizeCell.cx; x <= rectFrame.right - m_sizeCell.cx; x += m_sizeCell.cx) {
        pDC->MoveTo(x, rectFrame.top + 1);
        pDC->LineTo(x, rectFrame.bottom - 1);
    }
    for (int y = rectFrame.top + m_sizeCell.cy; y <= rectFrame.bottom - m_sizeCell.cy; y += m_sizeCell.cy) {
        pDC->MoveTo(rectFrame.left + 1, y);
        pDC->LineTo(rectFrame.right - 1, y);
    }
    pDC->SelectObject(pOldPen);

    if (m_pBitmap == NULL) return;
    CBitmap* pOldBitmap = m_memDC.SelectObject(m_pBitmap);
    for (int x = 0; x < m_sizeImage.cx; ++x) {
        for (int y = 0; y < m_sizeImage.cy; ++y) {
            const COLORREF color = m_memDC.GetPixel(x, y);
            if (color == CLR_INVALID) continue;
            pDC->FillSolidRect(PixelRect(CPoint(x, y)), CQelPToolBarImages::MapFromSysColor(color, FALSE));
        }
    }
    m_memDC.SelectObject(pOldBitmap);
}

void CImagePaintArea::DrawPixel(CPoint point) { PaintPixel(PixelFromPoint(point)); }

void CImagePaintArea::PaintPixel(CPoint pixel) {
    if (m_pBitmap == NULL) return;
    {
        CClientDC dc(this);
        dc.FillSolidRect(PixelRect(pixel), m_rgbColor);
    }
    CBitmap* pOldBitmap = m_memDC.SelectObject(m_pBitmap);
    m_memDC.SetPixel(pixel.x, pixel.y, CQelPToolBarImages::MapToSysColor(m_rgbColor, FALSE));
    m_memDC.SelectObject(pOldBitmap);
    InvalidatePreview();
}

void CImagePaintArea::DrawFigure(CDC* pDC, const CRect& rectPixels, BOOL bOnBitmap) {
    const CPoint from = bOnBitmap ? rectPixels.TopLeft() : CellCentre(rectPixels.TopLeft());
    const CPoint to = bOnBitmap ? rectPixels.BottomRight() : CellCentre(rectPixels.BottomRight());
    switch (m_Mode) {
    case ToolLine:
        pDC->MoveTo(from);
        pDC->LineTo(to);
        break;
    case ToolRectangle: pDC->Rectangle(CRect(from, to)); break;
    case ToolEllipse: pDC->Ellipse(CRect(from, to)); break;
    }
}

void CImagePaintArea::OnLButtonDown(UINT nFlags, CPoint point) {
    CButton::OnLButtonDown(nFlags, point);
    CRect rectGrid = GridRect();
    rectGrid.DeflateRect(1, 1);
    if (m_pBitmap == NULL || !rectGrid.PtInRect(point)) return;
    switch (m_Mode) {
    case ToolPencil: DrawPixel(point); break;
    case ToolLine:
    case ToolRectangle:
    case ToolEllipse: {
        const CPoint pixel = PixelFromPoint(point);
        m_rectDraw = CRect(pixel, pixel);
        break;
    }
    }
    SetCapture();
}

void CImagePaintArea::OnMouseMove(UINT nFlags, CPoint point) {
    CButton::OnMouseMove(nFlags, point);
    if ((nFlags & MK_LBUTTON) == 0 || GetCapture() != this || m_pBitmap == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    point.x = std::min(std::max(point.x, rectClient.left), rectClient.right - 1);
    point.y = std::min(std::max(point.y, rectClient.top), rectClient.bottom - 1);
    if (m_Mode == ToolPencil) {
        DrawPixel(point);
        return;
    }
    if (m_Mode != ToolLine && m_Mode != ToolRectangle && m_Mode != ToolEllipse) return;

    CClientDC dc(this);
    CRgn rgnClip;
    rgnClip.CreateRectRgnIndirect(GridRect());
    dc.SelectClipRgn(&rgnClip);
    CPen* pOldPen = dc.SelectObject(&m_penStretch);
    CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
    const int nOldRop = dc.SetROP2(R2_NOT);
    if (m_rectDraw.TopLeft() != m_rectDraw.BottomRight()) DrawFigure(&dc, m_rectDraw, FALSE);
    const CPoint pixel = PixelFromPoint(point);
    m_rectDraw.right = pixel.x;
    m_rectDraw.bottom = pixel.y;
    if (m_rectDraw.TopLeft() != m_rectDraw.BottomRight()) DrawFigure(&dc, m_rectDraw, FALSE);
    dc.SetROP2(nOldRop);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
    dc.SelectClipRgn(NULL);
}

void CImagePaintArea::OnLButtonUp(UINT nFlags, CPoint point) {
    CButton::OnLButtonUp(nFlags, point);
    if (GetCapture() == this) ::ReleaseCapture();
    if (m_pBitmap == NULL) return;

    CRect rectPixels = m_rectDraw;
    if (m_Mode == ToolRectangle || m_Mode == ToolEllipse) {
        // The outline includes its end pixels.
        if (rectPixels.top != rectPixels.bottom)
            (rectPixels.bottom > rectPixels.top ? rectPixels.bottom : rectPixels.top)++;
        if (rectPixels.left != rectPixels.right)
            (rectPixels.right > rectPixels.left ? rectPixels.right : rectPixels.left)++;
    }
    const CPoint pixel = PixelFromPoint(point);
    BOOL bRedraw = FALSE;
    switch (m_Mode) {
    case ToolPencil: DrawPixel(point); break;
    case ToolFill: {
        CBitmap* pOldBitmap = m_memDC.SelectObject(m_pBitmap);
        CBrush brush(m_rgbColor);
        CBrush* pOldBrush = m_memDC.SelectObject(&brush);
        m_memDC.ExtFloodFill(pixel.x, pixel.y, m_memDC.GetPixel(pixel.x, pixel.y), FLOODFILLSURFACE);
        m_memDC.SelectObject(pOldBrush);
        m_memDC.SelectObject(pOldBitmap);
        bRedraw = TRUE;
        break;
    }
    case ToolLine:
        if (m_rectDraw.TopLeft() != m_rectDraw.BottomRight()) {
            CBitmap* pOldBitmap = m_memDC.SelectObject(m_pBitmap);
            CPen* pOldPen = m_memDC.SelectObject(&m_penDraw);
            DrawFigure(&m_memDC, m_rectDraw, TRUE);
            m_memDC.SelectObject(pOldPen);
            m_memDC.SelectObject(pOldBitmap);
            // LineTo leaves its end out.
            PaintPixel(m_rectDraw.BottomRight());
        } else {
            DrawPixel(point);
        }
        bRedraw = TRUE;
        break;
    case ToolRectangle:
    case ToolEllipse:
        if (m_rectDraw.TopLeft() == m_rectDraw.BottomRight()) {
            PaintPixel(m_rectDraw.TopLeft());
        } else {
            CBitmap* pOldBitmap = m_memDC.SelectObject(m_pBitmap);
            CPen* pOldPen = m_memDC.SelectObject(&m_penDraw);
            CGdiObject* pOldBrush = m_memDC.SelectStockObject(NULL_BRUSH);
            CRect rectFigure = rectPixels;
            rectFigure.NormalizeRect();
            if (m_Mode == ToolRectangle)
                m_memDC.Rectangle(rectFigure);
            else
                m_memDC.Ellipse(rectFigure);
            m_memDC.SelectObject(pOldBrush);
            m_memDC.SelectObject(pOldPen);
            m_memDC.SelectObject(pOldBitmap);
        }
        bRedraw = TRUE;
        break;
    case ToolPickColor: {
        CBitmap* pOldBitmap = m_memDC.SelectObject(m_pBitmap);
        const COLORREF color = m_memDC.GetPixel(pixel.x, pixel.y);
        m_memDC.SelectObject(pOldBitmap);
        if (m_pParentDlg != NULL) {
            m_pParentDlg->OnPickColor(color);
        } else {
            SetColor(color);
            m_Mode = ToolPencil;
        }
        break;
    }
    }
    if (bRedraw) {
        RedrawWindow();
        InvalidatePreview();
    }
    m_rectDraw.SetRectEmpty();
}

BOOL CImagePaintArea::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (m_pBitmap != NULL && GridRect().PtInRect(point) && m_Mode >= 0 && m_Mode < 6 && m_hcurTools[m_Mode] != NULL) {
        ::SetCursor(m_hcurTools[m_Mode]);
        return TRUE;
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}
