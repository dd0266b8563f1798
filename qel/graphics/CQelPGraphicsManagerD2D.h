// CQelPGraphicsManagerD2D: the Direct2D graphics manager.
//
// Draws through a Direct2D DC render target bound to a CDC, lays text out with
// DirectWrite and loads images through the Windows Imaging Component. None of
// them is linked: D2D1.dll and DWrite.dll are loaded by name on first use and
// WIC comes through COM, so a program runs where they are missing and the
// factory falls back to GDI (IsValid FALSE).
//
// This build carries the factories, binding (window and memory DCs), passes,
// the primitives (lines, rectangles, rounded rectangles, ellipses, arcs,
// geometries), solid, linear and radial brushes with their gradient layout,
// opacity scope and shadow offset, axis-aligned and layer clips, rotation,
// text through DirectWrite with a fallback for families it lacks, images from a
// path, a bitmap, an icon and program resources, bevel and texture brushes,
// off-screen managers, image copy and export, image effects, and printing
// DCs: the pass draws into a 32-bit bitmap of a memory DC, which EndDraw
// copies onto the printer DC at the print rectangle's corner.
#pragma once
#include <windows.h>

#include "CQelPGraphicsManager.h"

struct ID2D1Factory;
struct ID2D1DCRenderTarget;
struct ID2D1BitmapRenderTarget;
struct ID2D1RenderTarget;
struct ID2D1Layer;
struct ID2D1Brush;
struct ID2D1LinearGradientBrush;
struct ID2D1Bitmap;
struct ID2D1StrokeStyle;
struct ID2D1Geometry;
struct ID2D1GeometrySink;
class CQelPArcSegment;
struct IDWriteFactory;
struct IWICImagingFactory;
struct IWICBitmapSource;
struct D2D_POINT_2F;
struct D2D_RECT_F;
struct D2D1_ELLIPSE;
struct D2D1_ROUNDED_RECT;

// Horizontal and vertical lines go on pixel centres while set (1 at start).
extern BOOL g_bSnapStraightLines;

class CQelPGraphicsManagerD2D : public CQelPGraphicsManager {
    DECLARE_DYNCREATE(CQelPGraphicsManagerD2D)

public:
    CQelPGraphicsManagerD2D(CDC* pDC = NULL, BOOL bDoubleBuffer = TRUE, CQelPGraphicsManagerParams* pParams = NULL);
    // An off-screen manager drawing the rectangle into the destination image
    // (made by CreateOffScreenManager; no render target of its own until its
    // pass begins).
    CQelPGraphicsManagerD2D(const CQelPRect& rectDest, CQelPImage* pImageDest);
    virtual ~CQelPGraphicsManagerD2D();

    // Loads D2D1.dll and DWrite.dll and creates the factories once; FALSE
    // when Direct2D cannot be had (DirectWrite and WIC are optional).
    static BOOL InitFactories(int nFactoryType = 0, int nWriteFactoryType = 1);
    // Releases the Direct2D, DirectWrite and imaging factories and unloads the
    // Direct2D and DirectWrite modules; harmless when nothing was created.
    static void ReleaseFactories();
    static ID2D1Factory* GetD2DFactory();
    static IDWriteFactory* GetWriteFactory();
    static IWICImagingFactory* GetWICFactory();

    CQelPGraphicsManager* CreateOffScreenManager(const CQelPRect& rect, CQelPImage* pImageDest) override;
    BOOL IsValid() const override;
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
    void SetClipRect(const CQelPRect& rect, int nFlags = RGN_COPY) override;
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
    BOOL SetBrushOpacity(CQelPBrush& brush) override;
    LPVOID CreateImage(CQelPImage& image) override;
    BOOL DestroyImage(CQelPImage& image) override;
    CQelPSize GetImageSize(CQelPImage& image) override;
    BOOL CopyImage(CQelPImage& imageSrc, CQelPImage& imageDest, const CQelPRect& rectSrc) override;
    HBITMAP ExportImageToBitmap(CQelPImage& image) override;
    LPVOID CreateStrokeStyle(CQelPStrokeStyle& style) override;
    BOOL DestroyStrokeStyle(CQelPStrokeStyle& style) override;
    void EnableAntialiasing(BOOL bEnable = TRUE) override;
    BOOL IsAntialiasingEnabled() const override;
    BOOL IsBindDCFailed() const override { return m_bBindDCFailed; }
    BOOL IsDirect2D() const override { return TRUE; }
    void SetRotation(double dblAngle, const CQelPPoint& ptCenter) override;
    void FillSideGeometries(const CQelPBrush& brush, const CQelPGeometry& geometry1,
                            const CQelPGeometry& geometry2) override;

    // The family DirectWrite is asked for: the family itself when the system
    // collection has it, else its FontSubstitutes entry, else the default GUI
    // font's face (or its substitute), else the collection's first family.
    // The text format keeps the family it was given.
    static CString ResolveFontFamily(const CString& strFamily);
    // For tests only: while set, font substitutes are read from this key
    // below HKEY_CURRENT_USER instead of the system's.
    static LPCWSTR s_pszTestSubstitutesKey;

    // For tests only: while set, the DC constructor makes no render target
    // (as when the display cannot give one), so the factory's fallback shows.
    static BOOL s_bTestFailRenderTarget;
    // For tests only: when not S_OK, EndDraw reports this result instead of
    // the target's (Wine never reports a lost device).
    static HRESULT s_hrTestEndDraw;

    // The part of a printing pass's bitmap made opaque before it is copied
    // to the page: the bitmap's size placed at the page rectangle's corner
    // (the copy ignores alpha, so only the opaque bytes of that part change).
    static CRect PrintAlphaRect(CPoint ptPage, CSize sizeBitmap);

    // For tests: the state the clip operations leave.
    BOOL IsAxisClipPushed() const { return m_bAxisClip; }
    BOOL IsLayerPushed() const { return m_pClipLayer != NULL; }
    const CQelPRect& GetAxisClipRect() const { return m_rectClip; }
    ID2D1RenderTarget* GetRenderTarget() const { return m_pRenderTarget; }
    ID2D1DCRenderTarget* GetDCRenderTarget() const { return m_pDCRenderTarget; }

protected:
    // Realises the brush and lays its gradient over the rectangle or line.
    ID2D1Brush* PrepareBrushForRect(const CQelPBrush& brush, const CQelPRect& rect);
    // The rectangle a gradient spans for a geometry: the pass's, else its bounds.
    CQelPRect GradientRectOf(ID2D1Geometry* pGeometry) const;
    ID2D1Brush* PrepareBrushForLine(const CQelPBrush& brush, const CQelPPoint& pt1, const CQelPPoint& pt2);
    ID2D1StrokeStyle* GetStrokeStyleFor(const CQelPStrokeStyle* pStyle, double lineWidth);
    ID2D1Bitmap* CreateD2DBitmapFromHBITMAP(HBITMAP hBitmap, BOOL bIgnoreAlpha);
    ID2D1Bitmap* BitmapFromSource(IWICBitmapSource* pSource, const CQelPSize& sizeDest);
    // Whether the realised resource may be used here (same top parent).
    BOOL IsSameRoot(const CQelPGraphicsResource& res);
    void ReleaseHandles(CQelPGraphicsResource& res);
    // Target coordinates, the shadow offset added while a shadow is drawn.
    D2D_POINT_2F Pt(const CQelPPoint& pt) const;
    // Adds the arc from the point to the sink of an open figure.
    void AddArcToSink(ID2D1GeometrySink* pSink, const CQelPPoint& ptFrom, const CQelPArcSegment& arc) const;
    D2D_RECT_F Rc(const CQelPRect& rect) const;
    D2D1_ELLIPSE El(const CQelPEllipse& ellipse) const;
    D2D1_ROUNDED_RECT RRc(const CQelPRoundedRect& rect) const;
    void LayTopBottom(ID2D1LinearGradientBrush* pBrush, const CQelPRect& rect) const;
    // Drops the memory DC and bitmap of a printing pass.
    void ReleasePrintBuffer();
    // Draws what the bound DC shows inside the bound rectangle as the pass's
    // first picture. Not every DC render target starts from the DC (Wine's
    // starts black), and a pass must only change what it draws.
    void CopyDCIntoTarget();
    void DrawArcPath(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, const CQelPSize& size, BOOL bClockwise,
                     BOOL bLarge, const CQelPBrush& brush, double lineWidth, const CQelPStrokeStyle* pStrokeStyle);

    CDC* m_pDC;
    ID2D1DCRenderTarget* m_pDCRenderTarget;
    ID2D1BitmapRenderTarget* m_pBitmapRenderTarget;
    ID2D1RenderTarget* m_pRenderTarget;
    ID2D1Layer* m_pClipLayer;
    CQelPRect m_rectClip;
    BOOL m_bAxisClip;
    CQelPPolygonGeometry m_geomClip;
    BOOL m_bBindDCFailed;
    // The DC rectangle the render target is bound to, and whether the target
    // is opaque (alpha ignored), so that a pass starts from the DC's picture.
    CRect m_rectBound;
    BOOL m_bOpaqueTarget;
    // A printing DC's pass draws here (the DC render target is bound to the
    // memory DC); EndDraw copies the bitmap to the printer.
    CBitmap m_bmpOffScreen;
    CDC m_dcOffScreen;
    HGDIOBJ m_pOldBitmap;
};
