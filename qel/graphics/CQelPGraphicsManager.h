// CQelPGraphicsManager: the device-independent drawing interface of visual
// objects (containers, gauges, diagrams, tiles, charts).
//
// An abstract class of 70 virtual operations in a fixed slot order (listed
// below, numbered from 0 with GetRuntimeClass, the destructor and Serialize).
// Two back ends implement the device operations: CQelPGraphicsManagerGDI and
// CQelPGraphicsManagerD2D. The base implements the composite figures once on
// top of the primitives (pies, doughnuts, bevels, arrow heads, check boxes...).
//
// Resource list protocol: a back end that realises a resource calls
// AttachResource, which records the handles and the manager in the resource and
// lists the resource here (an off-screen manager lists in its parent); a
// resource released or destroyed is taken off the list. The back ends'
// destructors call CleanResources, which releases every listed resource.
//
// Passes: BindDC, then BeginDraw, drawing calls, EndDraw. Angles are degrees,
// counter-clockwise, 0 pointing right; screen y grows downward.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBrush.h"
#include "CQelPEllipse.h"
#include "CQelPGeometry.h"
#include "CQelPImage.h"
#include "CQelPPointsArray.h"
#include "CQelPRoundedRect.h"
#include "CQelPStrokeStyle.h"
#include "CQelPTextFormat.h"

class CPrintInfo;

// Optional creation parameters (read by the Direct2D back end).
struct CQelPGraphicsManagerParams {
    CQelPGraphicsManagerParams() : rtType(0), bAlphaModePremultiplied(FALSE), dpiX(0.0f), dpiY(0.0f) {}

    int rtType;                    // D2D1_RENDER_TARGET_TYPE
    BOOL bAlphaModePremultiplied;  // premultiplied alpha instead of ignored alpha
    FLOAT dpiX;                    // 0 = default
    FLOAT dpiY;
};

class CQelPGraphicsManager : public CObject {
    DECLARE_DYNAMIC(CQelPGraphicsManager)

public:
    CQelPGraphicsManager();
    // An off-screen manager drawing the rectangle into the destination image.
    CQelPGraphicsManager(const CQelPRect& rectDest, CQelPImage* pImageDest);
    virtual ~CQelPGraphicsManager();

    // Kinds: 0 default (Direct2D, else GDI with bFallback), 1 GDI, 2 Direct2D.
    static CQelPGraphicsManager* CreateInstance(int nType = 0, BOOL bFallback = TRUE,
                                                CQelPGraphicsManagerParams* pParams = NULL);

    // ---- slots 3..26: back-end primitives -----------------------------------
    virtual CQelPGraphicsManager* CreateOffScreenManager(const CQelPRect& rect, CQelPImage* pImageDest) = 0;
    virtual BOOL IsValid() const = 0;
    virtual void BindDC(CDC* pDC, const CRect& rect) = 0;
    virtual void BindDC(CDC* pDC, BOOL bDoubleBuffer = TRUE) = 0;
    virtual BOOL BeginDraw() = 0;
    virtual void EndDraw() = 0;
    virtual void Clear(const CQelPColor& clr = CQelPColor()) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, const CQelPBrush& brush, double lineWidth = 1.0,
                          const CQelPStrokeStyle* pStrokeStyle = NULL);
    virtual void DrawLine(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPBrush& brush, double lineWidth = 1.0,
                          const CQelPStrokeStyle* pStrokeStyle = NULL) = 0;
    virtual void DrawLines(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double lineWidth = 1.0,
                           const CQelPStrokeStyle* pStrokeStyle = NULL) = 0;
    virtual void DrawScatter(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double dblPointSize) = 0;
    virtual void DrawRectangle(const CQelPRect& rect, const CQelPBrush& brush, double lineWidth = 1.0,
                               const CQelPStrokeStyle* pStrokeStyle = NULL) = 0;
    virtual void FillRectangle(const CQelPRect& rect, const CQelPBrush& brush) = 0;
    virtual void DrawRoundedRectangle(const CQelPRoundedRect& rect, const CQelPBrush& brush, double lineWidth = 1.0,
                                      const CQelPStrokeStyle* pStrokeStyle = NULL) = 0;
    virtual void FillRoundedRectangle(const CQelPRoundedRect& rect, const CQelPBrush& brush) = 0;
    virtual void DrawEllipse(const CQelPEllipse& ellipse, const CQelPBrush& brush, double lineWidth = 1.0,
                             const CQelPStrokeStyle* pStrokeStyle = NULL) = 0;
    virtual void FillEllipse(const CQelPEllipse& ellipse, const CQelPBrush& brush) = 0;
    virtual void DrawArc(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, const CQelPSize& sizeRadius,
                         BOOL bIsClockwise, BOOL bIsLargeArc, const CQelPBrush& brush, double lineWidth = 1.0,
                         const CQelPStrokeStyle* pStrokeStyle = NULL) = 0;
    virtual void DrawArc(const CQelPEllipse& ellipse, double dblStartAngle, double dblFinishAngle, BOOL bIsClockwise,
                         const CQelPBrush& brush, double lineWidth = 1.0,
                         const CQelPStrokeStyle* pStrokeStyle = NULL) = 0;
    virtual void DrawGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush, double lineWidth = 1.0,
                              const CQelPStrokeStyle* pStrokeStyle = NULL) = 0;
    virtual void FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) = 0;
    virtual void DrawImage(const CQelPImage& image, const CQelPPoint& ptOrigin, const CQelPSize& sizeDest = CQelPSize(),
                           double opacity = 1.0, BOOL bInterpolate = TRUE, const CQelPRect& rectSrc = CQelPRect()) = 0;
    virtual void DrawText(const CString& strText, const CQelPRect& rect, const CQelPTextFormat& textFormat,
                          const CQelPBrush& foregroundBrush) = 0;
    virtual CQelPSize GetTextSize(const CString& strText, const CQelPTextFormat& textFormat, double dblWidth = 0.0,
                                  BOOL bIgnoreTextRotation = FALSE) = 0;

    // ---- slots 27..42: composite figures (the base draws them) ----------------
    virtual void DrawPolygon(const CQelPPointsArray& arPoints, const CQelPBrush& brFill, const CQelPBrush& brLine);
    virtual void DrawBeveledRectangle(const CQelPRect& rect, const CQelPBrush& brush, int bevelSize,
                                      BOOL bDrawBorder = FALSE);
    virtual void DrawPie(const CQelPEllipse& ellipse, double dblStartAngle, double dblFinishAngle,
                         const CQelPBrush& brFill, const CQelPBrush& brLine, double dblOffsetFromCenter);
    virtual void Draw3DPie(const CQelPEllipse& ellipse, double dblHeight, double dblStartAngle, double dblFinishAngle,
                           const CQelPBrush& brFill, const CQelPBrush& brSideFill, const CQelPBrush& brLine,
                           double dblOffsetFromCenter, int nDrawingFlags);
    virtual void DrawDoughnut(const CQelPEllipse& ellipse, double dblHolePercent, double dblStartAngle,
                              double dblFinishAngle, const CQelPBrush& brFill, const CQelPBrush& brLine,
                              double dblOffsetFromCenter);
    virtual void Draw3DDoughnut(const CQelPEllipse& ellipse, double dblHolePercent, double dblHeight,
                                double dblStartAngle, double dblFinishAngle, const CQelPBrush& brFill,
                                const CQelPBrush& brSideFill, const CQelPBrush& brLine, double dblOffsetFromCenter,
                                int nDrawingFlags);
    virtual void Draw3DTorus(const CQelPEllipse& ellipse, double dblTubeSize, double dblStartAngle,
                             double dblFinishAngle, const CQelPBrush& brFill, const CQelPBrush& brSideFill,
                             const CQelPBrush& brLine, double dblOffsetFromCenter, int nDrawingFlags);
    virtual void DrawFunnel(const CQelPRect& rect, double dblNeckHeight, double dblNeckWidth, const CQelPBrush& brFill,
                            const CQelPBrush& brLine, double dblSectionTop, double dblSectionBottom);
    virtual void Draw3DFunnel(const CQelPRect& rect, double dblDepth, double dblNeckHeight, double dblNeckWidth,
                              const CQelPBrush& brFill, const CQelPBrush& brLine, double dblSectionTop,
                              double dblSectionBottom, int nFlags, const CQelPBrush& brSideFill);
    virtual void DrawPyramid(const CQelPRect& rect, const CQelPBrush& brFill, const CQelPBrush& brLine,
                             double dblSectionTop, double dblSectionBottom);
    virtual void Draw3DPyramid(const CQelPRect& rect, double dblDepth, const CQelPBrush& brFill,
                               const CQelPBrush& brSideFill, const CQelPBrush& brLine, double dblApexOffset,
                               double dblSectionTop, double dblSectionBottom, BOOL bIsCone,
                               const CQelPBrush& brTopFill);
    virtual void DrawLineEndCap(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, double dblSize,
                                const CQelPBrush& brFill, const CQelPBrush& brLine, double dblAngle, int nCap);
    virtual void DrawArrowHead(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, double dblSize,
                               const CQelPBrush& brFill, const CQelPBrush& brLine, double dblAngle, int nCap);
    virtual void DrawQuadrangle(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPPoint& pt3,
                                const CQelPPoint& pt4, const CQelPBrush& brFill, const CQelPBrush& brLine,
                                double lineWidth = 1.0);
    virtual void DrawCheckBox(const CQelPRect& rect, int nState, const CQelPColor& clrMark, const CQelPBrush& brFill);
    virtual void DrawRadioButton(const CQelPRect& rect, BOOL bChecked, const CQelPColor& clrMark,
                                 const CQelPBrush& brFill);

    // ---- slots 43..47: clipping (modes RGN_AND 1 .. RGN_COPY 5) -------------------
    virtual void SetClipRect(const CQelPRect& rect, int nFlags = RGN_COPY);
    virtual void SetClipEllipse(const CQelPEllipse& ellipse, int nFlags = RGN_COPY);
    virtual void SetClipRoundedRect(const CQelPRoundedRect& rect, int nFlags = RGN_COPY);
    virtual void SetClipArea(const CQelPGeometry& geometry, int nFlags = RGN_COPY) = 0;
    virtual void ReleaseClipArea() = 0;

    // ---- slots 48..65: realisation ---------------------------------------------
    virtual void CombineGeometry(CQelPGeometry& geometryDest, const CQelPGeometry& geometrySrc1,
                                 const CQelPGeometry& geometrySrc2, int nCombineMode) = 0;
    virtual void GetGeometryBoundingRect(const CQelPGeometry& geometry, CQelPRect& rect) = 0;
    virtual LPVOID CreateGeometry(CQelPGeometry& geometry) = 0;
    virtual BOOL DestroyGeometry(CQelPGeometry& geometry) = 0;
    virtual LPVOID CreateTextFormat(CQelPTextFormat& textFormat) = 0;
    virtual BOOL DestroyTextFormat(CQelPTextFormat& textFormat) = 0;
    virtual LPVOID CreateBrush(CQelPBrush& brush) = 0;
    virtual BOOL DestroyBrush(CQelPBrush& brush) = 0;
    virtual BOOL SetBrushOpacity(CQelPBrush& brush) = 0;
    virtual LPVOID CreateImage(CQelPImage& image) = 0;
    virtual BOOL DestroyImage(CQelPImage& image) = 0;
    virtual CQelPSize GetImageSize(CQelPImage& image) = 0;
    virtual BOOL CopyImage(CQelPImage& imageSrc, CQelPImage& imageDest, const CQelPRect& rectSrc) = 0;
    virtual HBITMAP ExportImageToBitmap(CQelPImage& image) = 0;
    virtual LPVOID CreateStrokeStyle(CQelPStrokeStyle& style) = 0;
    virtual BOOL DestroyStrokeStyle(CQelPStrokeStyle& style) = 0;
    virtual void EnableAntialiasing(BOOL bEnable = TRUE) = 0;
    virtual BOOL IsAntialiasingEnabled() const = 0;

    // ---- slots 66..69 ------------------------------------------------------------
    virtual BOOL IsBindDCFailed() const { return FALSE; }
    virtual BOOL IsDirect2D() const { return FALSE; }
    virtual void SetRotation(double dblAngle, const CQelPPoint& ptCenter) { (void)dblAngle, (void)ptCenter; }
    virtual void FillSideGeometries(const CQelPBrush& brush, const CQelPGeometry& geometry1,
                                    const CQelPGeometry& geometry2);

    // ---- resource list protocol ------------------------------------------------------
    // Records the handles and the manager in the resource (an off-screen manager
    // hands over to its parent), takes it off another manager's list and lists
    // it here. All null releases it.
    void AttachResource(CQelPGraphicsResource* pRes, CQelPGraphicsManager* pManager, LPVOID handle,
                        LPVOID handle2 = NULL, LPVOID handle3 = NULL);
    void DetachResource(CQelPGraphicsResource* pRes);
    // Releases every listed resource and empties the list.
    void CleanResources(BOOL bDetach = FALSE);
    // Whether the manager still exists (resources may outlive their manager).
    static BOOL IsLiveManager(const CQelPGraphicsManager* pManager);
    const CList<CQelPGraphicsResource*, CQelPGraphicsResource*>& GetResources() const { return m_lstRes; }

    // Re-tints (colour theme) and shades (effect below 2) the bitmap of the image.
    BOOL ApplyImageEffects(const CQelPImage& image, HBITMAP hBitmap);
    void EnableShadow(BOOL bEnable, const CQelPColor& clrShadow = CQelPColor(), int nTransparencyPercent = 40,
                      int nAngle = 45, int nDistance = 5);
    void EnableShadowOffset(BOOL bEnable, const CQelPPoint& ptOffset = CQelPPoint(2.0, 2.0));
    // The light (lightness 0.97) and dark (darker by 0.1) bevel colours; the
    // bevel width 3.
    double MakeBevelColors(const CQelPColor& clr, CQelPColor& clrLight, CQelPColor& clrDark);

    int GetType() const { return m_nType; }
    int GetSupportedFeatures() const { return m_nSupportedFeatures; }
    CQelPGraphicsManager* GetParent() const { return m_pParent; }
    CQelPGraphicsManager* GetRoot() { return m_pParent != NULL ? m_pParent->GetRoot() : this; }
    BOOL IsOffscreen() const { return m_pImageDest != NULL; }
    void SetDrawScale(double dblScale) { m_dblScale = dblScale; }
    double GetDrawScale() const { return m_dblScale; }

    CList<CQelPGraphicsResource*, CQelPGraphicsResource*> m_lstRes;  // realised here, borrowed
    int m_nSupportedFeatures;         // back-end features (8: torus in 1-degree sections, 0x20: scale)
    int m_nType;                      // 1 GDI, 2 Direct2D, -1 none
    CQelPRect m_rectGradient;         // when not empty, gradients are laid over it
    CQelPImage* m_pImageDest;         // destination of an off-screen manager
    CQelPRect m_rectOffScreen;        // rectangle of an off-screen manager
    CQelPGraphicsManager* m_pParent;  // creator of an off-screen manager
    BOOL m_bAlphaTarget;              // GDI fills go through the alpha image
    double m_dblScale;                // drawing scale, 0 = 1
    CPrintInfo* m_pPrintInfo;         // print pass information, NULL
    BOOL m_bShadow;                   // Direct2D draws displaced shadows while set
    CQelPPoint m_ptShadowOffset;
    CQelPBrush m_brShadow;
    double m_dblOpacity;  // -1 off, else multiplies opacities (Direct2D)
    // Options the chart reads, 0: bit 0 (kFlagInterlacePair1) gives axes the
    // colour theme's first pair of stripe brushes, bit 8 (kFlagNoEllipseRim)
    // leaves out the rim a chart draws inside a filled ellipse. The library
    // sets neither.
    DWORD m_dwFlags;
    static const DWORD kFlagInterlacePair1 = 0x0001;
    static const DWORD kFlagNoEllipseRim = 0x0100;

protected:
    // The slice outline of a doughnut (inner point at a, outer arc a..b, inner
    // arc back), centre already offset.
    void BuildSlice(CQelPComplexGeometry& geometry, const CQelPPoint& ptCenter, double rx, double ry, double hx,
                    double hy, double dblStart, double dblFinish);
    void DrawFlatPieOrDoughnut(const CQelPEllipse& ellipse, double dblHolePercent, double dblStartAngle,
                               double dblFinishAngle, const CQelPBrush& brFill, const CQelPBrush& brLine,
                               double dblOffsetFromCenter);
    void DrawArrowOrCap(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, double dblSize, const CQelPBrush& brFill,
                        const CQelPBrush& brLine, double dblAngle, int nCap, BOOL bArrow);

private:
    void Register();
};
