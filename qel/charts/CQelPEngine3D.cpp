#include <windows.h>

#include <math.h>
#include <vector>

#include "CQelPBrush.h"
#include "CQelPEngine3D.h"
#include "CQelPEngine3DOpenGL.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManager.h"

IMPLEMENT_DYNCREATE(CQelPEngine3D, CObject)

CQelPEngine3D::CQelPEngine3D()
    : m_bBlend(FALSE),
      m_bSurface(FALSE),
      m_bOpaque(FALSE),
      m_bInitialized(FALSE),
      m_clrClear(0.0, 0.0, 0.0, 0.0),
      m_dblOpacity(-1.0),
      m_nWallFlag(0),
      m_pGM(NULL) {}

BOOL CQelPEngine3D::Initialize(int nMode) {
    (void)nMode;
    m_bInitialized = TRUE;
    return TRUE;
}

void CQelPEngine3D::SetViewport(const CQelPRect& rect, double dblZFrom, double dblZTo) {
    (void)dblZFrom, (void)dblZTo;
    m_rectViewport = rect;
}

void CQelPEngine3D::BeginDraw(CQelPGraphicsManager* pGM) {
    m_pGM = pGM;
    if (m_pGM != NULL && m_dblOpacity >= 0.0) m_pGM->m_dblOpacity = m_dblOpacity;
}

void CQelPEngine3D::EndDraw(const CQelPRect& rect, CQelPGraphicsManager* pGM) {
    (void)rect, (void)pGM;
    m_pGM = NULL;
}

BOOL CQelPEngine3D::EnableAntialiasing(BOOL bEnable) {
    if (m_pGM == NULL) return FALSE;
    const BOOL bOld = m_pGM->IsAntialiasingEnabled();
    m_pGM->EnableAntialiasing(bEnable);
    return bOld;
}

int CQelPEngine3D::DrawLine(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPBrush& brush, double dblWidth,
                            const CQelPStrokeStyle* pStrokeStyle) {
    if (m_pGM == NULL) return 0;
    m_pGM->DrawLine(CQelPPoint(pt1.x, pt1.y), CQelPPoint(pt2.x, pt2.y), brush, dblWidth, pStrokeStyle);
    return 1;
}

void CQelPEngine3D::FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) {
    if (m_pGM != NULL) m_pGM->FillGeometry(geometry, brush);
}

void CQelPEngine3D::FillPolygon(const CQelPPointsArray& arPoints, const CQelPBrush& brush) {
    const int nCount = (int)arPoints.GetSize();
    if (m_pGM == NULL || nCount == 0) return;
    if (m_pGM->GetType() == 1) {
        CQelPPolygonGeometry geometry(arPoints, TRUE);
        geometry.SetNotListed(TRUE);
        m_pGM->FillGeometry(geometry, brush);
        return;
    }
    // Managers that combine no geometries get the polygon as the rectangles
    // of its region.
    std::vector<POINT> points(nCount);
    for (int i = 0; i < nCount; ++i) {
        points[i].x = (LONG)floor(arPoints[i].x + 0.5);
        points[i].y = (LONG)floor(arPoints[i].y + 0.5);
    }
    HRGN hRgn = CreatePolygonRgn(points.data(), nCount, ALTERNATE);
    if (hRgn == NULL) return;
    const DWORD dwSize = GetRegionData(hRgn, 0, NULL);
    if (dwSize >= sizeof(RGNDATAHEADER)) {
        std::vector<BYTE> buffer(dwSize);
        RGNDATA* pData = reinterpret_cast<RGNDATA*>(buffer.data());
        if (GetRegionData(hRgn, dwSize, pData) == dwSize) {
            const RECT* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
            const DWORD dwRects = (dwSize - sizeof(RGNDATAHEADER)) / sizeof(RECT);
            for (DWORD i = 0; i < pData->rdh.nCount && i < dwRects; ++i)
                m_pGM->FillRectangle(CQelPRect(pRects[i]), brush);
        }
    }
    DeleteObject(hRgn);
}

int CQelPEngine3D::DrawLines(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double dblWidth) {
    if (m_pGM == NULL || arPoints.GetSize() == 0) return 0;
    m_pGM->DrawLines(arPoints, brush, dblWidth);
    return 1;
}

void CQelPEngine3D::DrawQuadrangle(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPPoint& pt3,
                                   const CQelPPoint& pt4, const CQelPBrush& brFill, const CQelPBrush& brLine,
                                   double dblWidth) {
    if (m_pGM != NULL) m_pGM->DrawQuadrangle(pt1, pt2, pt3, pt4, brFill, brLine, dblWidth);
}

CQelPEngine3D* CreateEngine3D(int nKind, int nMode) {
    CQelPEngine3D* pEngine = nKind == CQelPEngine3D::KindOpenGL ? new CQelPEngine3DOpenGL : new CQelPEngine3D;
    if (pEngine->Initialize(nMode)) return pEngine;
    delete pEngine;
    pEngine = new CQelPEngine3D;
    pEngine->Initialize(nMode);
    return pEngine;
}
