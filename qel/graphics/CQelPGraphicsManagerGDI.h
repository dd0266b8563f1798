// CQelPGraphicsManagerGDI: the GDI back end of the graphics manager, the
// fallback wherever Direct2D is missing.
//
// It draws on a CDC with plain GDI and, for anti-aliased thin lines, filled
// ellipses and alpha-blended fills, through the draw manager. A window pass is
// double-buffered through CQelPMemDC; an off-screen manager draws into a 32-bit
// bitmap that becomes its destination CQelPImage at EndDraw. Resources are
// realised as GDI objects: brushes as a solid HBRUSH or an HPEN (the brush's
// pen cache tells which), text formats as HFONT, geometries as HRGN, images as
// an owned CQelPToolBarImages strip; stroke styles only pick the pen style.
// GDI cannot blend, so gradients come from the draw manager and transparent
// fills from a 32-bit alpha image kept in the brush's own strip.
//
// State: unbound, bound (BindDC), drawing (between a BeginDraw that returned
// TRUE and EndDraw: exactly then the draw manager and the drawing DC exist).
// Primitives outside a pass do nothing.
#pragma once
#include <windows.h>

#include "CQelPDrawManager.h"
#include "CQelPGraphicsManager.h"
#include "CQelPMemDC.h"

// The object as a const T* when it is of class T (or derived), else NULL.
inline const CObject* QelObjectOfClass(const CObject* p, const CRuntimeClass* pClass) {
    return p != NULL && p->IsKindOf(pClass) ? p : NULL;
}
#define QEL_KIND_OF(T, p) static_cast<const T*>(QelObjectOfClass((p), RUNTIME_CLASS(T)))

class CQelPGraphicsManagerGDI : public CQelPGraphicsManager {
    DECLARE_DYNCREATE(CQelPGraphicsManagerGDI)

public:
    CQelPGraphicsManagerGDI(CDC* pDC = NULL, BOOL bDoubleBuffer = TRUE, CQelPGraphicsManagerParams* pParams = NULL);
    // An off-screen manager for CreateOffScreenManager (not bound, not begun).
    CQelPGraphicsManagerGDI(const CQelPRect& rectDest, CQelPImage* pImageDest);
    virtual ~CQelPGraphicsManagerGDI();

    // Process-wide: transparent colours and gradients are blended from the
    // brush's alpha image. Returns the value stored.
    static BOOL EnableTransparency(BOOL bEnable = TRUE);
    static BOOL IsTransparencyEnabled() { return m_bTransparency; }

    CQelPGraphicsManager* CreateOffScreenManager(const CQelPRect& rect, CQelPImage* pImageDest) override;
    BOOL IsValid() const override { return TRUE; }
    void BindDC(CDC* pDC, const CRect& rect) override;
    void BindDC(CDC* pDC, BOOL bDoubleBuffer = TRUE) override;
    BOOL BeginDraw() override;
    void EndDraw() override;
    void Clear(const CQelPColor& clr = CQelPColor()) override;
    using CQelPGraphicsManager::DrawLine;
    void DrawLine(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPBrush& brush, double lineWidth = 1.0,
                  const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void DrawLines(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double lineWidth = 1.0,
                   const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void DrawScatter(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double dblPointSize) override;
    void DrawRectangle(const CQelPRect& rect, const CQelPBrush& brush, double lineWidth = 1.0,
                       const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void FillRectangle(const CQelPRect& rect, const CQelPBrush& brush) override;
    void DrawRoundedRectangle(const CQelPRoundedRect& rect, const CQelPBrush& brush, double lineWidth = 1.0,
                              const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void FillRoundedRectangle(const CQelPRoundedRect& rect, const CQelPBrush& brush) override;
    void DrawEllipse(const CQelPEllipse& ellipse, const CQelPBrush& brush, double lineWidth = 1.0,
                     const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void FillEllipse(const CQelPEllipse& ellipse, const CQelPBrush& brush) override;
    void DrawArc(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, const CQelPSize& sizeRadius, BOOL bIsClockwise,
                 BOOL bIsLargeArc, const CQelPBrush& brush, double lineWidth = 1.0,
                 const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void DrawArc(const CQelPEllipse& ellipse, double dblStartAngle, double dblFinishAngle, BOOL bIsClockwise,
                 const CQelPBrush& brush, double lineWidth = 1.0, const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void DrawGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush, double lineWidth = 1.0,
                      const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) override;
    void DrawImage(const CQelPImage& image, const CQelPPoint& ptOrigin, const CQelPSize& sizeDest = CQelPSize(),
                   double opacity = 1.0, BOOL bInterpolate = TRUE, const CQelPRect& rectSrc = CQelPRect()) override;
    void DrawText(const CString& strText, const CQelPRect& rect, const CQelPTextFormat& textFormat,
                  const CQelPBrush& foregroundBrush) override;
    CQelPSize GetTextSize(const CString& strText, const CQelPTextFormat& textFormat, double dblWidth = 0.0,
                          BOOL bIgnoreTextRotation = FALSE) override;
    void SetClipArea(const CQelPGeometry& geometry, int nFlags = RGN_COPY) override;
    void ReleaseClipArea() override;
    void CombineGeometry(CQelPGeometry& geometryDest, const CQelPGeometry& geometrySrc1,
                         const CQelPGeometry& geometrySrc2, int nCombineMode) override;
    void GetGeometryBoundingRect(const CQelPGeometry& geometry, CQelPRect& rect) override;
    LPVOID CreateGeometry(CQelPGeometry& geometry) override;
    BOOL DestroyGeometry(CQelPGeometry& geometry) override;
    LPVOID CreateTextFormat(CQelPTextFormat& textFormat) override;
    BOOL DestroyTextFormat(CQelPTextFormat& textFormat) override;
    LPVOID CreateBrush(CQelPBrush& brush) override;
    BOOL DestroyBrush(CQelPBrush& brush) override;
    BOOL SetBrushOpacity(CQelPBrush&) override { return TRUE; }
    LPVOID CreateImage(CQelPImage& image) override;
    BOOL DestroyImage(CQelPImage& image) override;
    CQelPSize GetImageSize(CQelPImage& image) override;
    BOOL CopyImage(CQelPImage& imageSrc, CQelPImage& imageDest, const CQelPRect& rectSrc) override;
    HBITMAP ExportImageToBitmap(CQelPImage&) override { return NULL; }
    LPVOID CreateStrokeStyle(CQelPStrokeStyle&) override { return NULL; }
    BOOL DestroyStrokeStyle(CQelPStrokeStyle&) override { return FALSE; }
    void EnableAntialiasing(BOOL bEnable = TRUE) override { m_bAntialiasing = bEnable; }
    BOOL IsAntialiasingEnabled() const override { return m_bAntialiasing; }

    // The DC the current pass draws into (NULL outside a pass).
    CDC* GetDrawDC() const { return m_pDrawDC; }
    // Halves round up: (int)(x - 0.5), plus one when x minus that is 0.5 or more.
    static int RoundToInt(double x);
    // The brush as a pen of the rounded width and the stroke style's dash style.
    HPEN GetPen(const CQelPBrush& brush, const CQelPStrokeStyle* pStrokeStyle, double lineWidth);
    // PS_SOLID, or PS_DASH .. PS_DASHDOTDOT for dash styles 1 .. 4.
    static int PenStyleOf(const CQelPStrokeStyle* pStrokeStyle);

protected:
    // Whether the resource belongs to another kind of manager (not usable here).
    static BOOL IsForeign(const CQelPGraphicsResource& res);
    BOOL InPass() const { return m_pDM != NULL && m_pDrawDC != NULL; }
    // Cuts the segment to the part that lies in the pass's clip box grown by
    // dblMargin; FALSE when nothing of it does. A start cut away moves back to
    // a whole number of dash periods from the old start, so dashes keep their
    // places. Rasterising an unclipped segment costs its full length: the
    // antialiased line asks for a bitmap of its bounds.
    BOOL ClipToVisible(CQelPPoint& pt1, CQelPPoint& pt2, double dblMargin) const;
    UINT GetDrawTextFlags(const CQelPTextFormat& textFormat, const CString& strText) const;
    void DoFillRect(const CRect& rect, const CQelPBrush& brush);
    BOOL FillRectTransparent(const CRect& rect, CQelPBrush& brush);
    BOOL PrepareTransparentBrushImage(CQelPBrush& brush);
    BOOL ResizeImageList(CQelPToolBarImages& images, const CQelPSize& size);
    // Fills a shape through a clip of the geometry.
    void FillClipped(const CQelPGeometry& geometry, const CRect& rectFill, const CQelPBrush& brush);
    void FillBevelShape(BOOL bEllipse, const CQelPRoundedRect& shape, const CQelPBrush& brush);

    CDC* m_pDC;                // the bound DC (not owned)
    CDC* m_pDrawDC;            // DC of the current pass: buffer, off-screen or m_pDC
    CQelPMemDC* m_pMemDC;      // buffer of a double-buffered window pass (owned)
    CQelPDrawManager* m_pDM;   // painter over m_pDrawDC during a pass (owned)
    BOOL m_bDoubleBuffer;      // window DC, double buffering asked, not printing
    CBitmap m_bmpOffScreen;    // 32-bit bitmap of an off-screen pass
    HGDIOBJ m_pOldBitmap;      // bitmap selected in the off-screen DC before (a handle:
                               // a temporary CGdiObject wrapper may not outlive the pass)
    CDC m_dcOffScreen;         // memory DC of an off-screen pass
    BOOL m_bAntialiasing;      // thin lines, arcs and outlines through the draw manager
    BOOL m_bAxisLineShortcut;  // horizontal and vertical thin lines with a plain pen

    static BOOL m_bTransparency;
};
