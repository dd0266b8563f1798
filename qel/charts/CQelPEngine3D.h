// CQelPEngine3D: the rendering engine a chart's 3-D diagram draws every 3-D
// side, polygon and line through; 2-D charts draw their axis lines through it
// too. This class is the software engine as well as the interface: it hands
// each primitive to the graphics manager the chart is painting with, so its
// callers order what they draw back to front (PaintsInOrder).
//
// CQelPEngine3DOpenGL (its own header) derives from it and rasterises with
// a depth buffer instead.
#pragma once
#include <afx.h>

#include "CQelPColor.h"
#include "CQelPPoint.h"
#include "CQelPPointsArray.h"
#include "CQelPRect.h"

class CQelPBrush;
class CQelPGeometry;
class CQelPGraphicsManager;
class CQelPStrokeStyle;

class CQelPEngine3D : public CObject {
    DECLARE_DYNCREATE(CQelPEngine3D)

public:
    enum Kind { KindSoftware = 0, KindOpenGL = 1 };

    CQelPEngine3D();
    virtual ~CQelPEngine3D() {}

    void Serialize(CArchive& ar) override { (void)ar; }

    // Back to the uninitialised state.
    virtual void Release() { m_bInitialized = FALSE; }
    virtual int GetEngineKind() const { return KindSoftware; }
    // TRUE: the callers must draw back to front.
    virtual BOOL PaintsInOrder() const { return TRUE; }
    virtual BOOL Initialize(int nMode);
    virtual void SetWindowMode(int nMode) { (void)nMode; }
    virtual int GetWindowMode() const { return 0; }
    virtual void SetViewport(const CQelPRect& rect, double dblZFrom, double dblZTo);
    virtual void SetClearColor(const CQelPColor& clr) { m_clrClear = clr; }
    // Keeps the manager; an opacity of 0 or more becomes the manager's.
    virtual void BeginDraw(CQelPGraphicsManager* pGM);
    // Forgets the manager: nothing is drawn until the next BeginDraw.
    virtual void EndDraw(const CQelPRect& rect, CQelPGraphicsManager* pGM);
    // The manager's previous antialiasing state; 0 without a manager.
    virtual BOOL EnableAntialiasing(BOOL bEnable);
    virtual void SetNormal(double x, double y, double z) { (void)x, (void)y, (void)z; }
    // 1 when the line went to a manager, 0 without one.
    virtual int DrawLine(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPBrush& brush, double dblWidth = 1.0,
                         const CQelPStrokeStyle* pStrokeStyle = NULL);
    virtual void FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush);
    // GDI fills one closed polygon; other managers fill the rectangles of
    // the polygon's alternate-mode region over the rounded points.
    virtual void FillPolygon(const CQelPPointsArray& arPoints, const CQelPBrush& brush);
    // 1 when there were points to draw, else 0.
    virtual int DrawLines(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double dblWidth = 1.0);
    virtual void DrawQuadrangle(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPPoint& pt3,
                                const CQelPPoint& pt4, const CQelPBrush& brFill, const CQelPBrush& brLine,
                                double dblWidth = 1.0);

    BOOL IsSoftware() const { return GetEngineKind() == KindSoftware; }
    BOOL IsInitialized() const { return m_bInitialized; }
    CQelPGraphicsManager* GetGraphicsManager() const { return m_pGM; }
    const CQelPRect& GetViewport() const { return m_rectViewport; }

    BOOL m_bBlend;    // OpenGL: filled polygons without depth test
    BOOL m_bSurface;  // set by the surface drawing
    BOOL m_bOpaque;   // OpenGL: brush opacity ignored
    BOOL m_bInitialized;
    CQelPRect m_rectViewport;
    CQelPColor m_clrClear;
    double m_dblOpacity;          // -1: none; written by the 3-D drawing path
    int m_nWallFlag;              // set while a wall side is drawn
    CQelPGraphicsManager* m_pGM;  // while drawing; not owned
};

// Kind 1 the OpenGL engine, any other kind the software engine, initialised
// with the mode; an engine that does not start is replaced by a software one.
CQelPEngine3D* CreateEngine3D(int nKind, int nMode);
