// CQelPGraphicsManager: construction, the factory, the resource list protocol,
// shadows, image effects and the clip wrappers. The composite figures are in
// CQelPGraphicsManagerComposites.cpp.
#include <windows.h>

#include <cmath>
#include <set>

#include "CQelPGraphicsManager.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPGraphicsManagerGDI.h"
#include "QelColorLookupTable.h"
#include "QelImageProcessing.h"
#include "QelNoColor.h"

IMPLEMENT_DYNAMIC(CQelPGraphicsManager, CObject)

namespace {

// Every manager that exists. A released resource keeps naming the manager that
// last realised it; this register lets it find out that the manager is gone.
// Never freed: managers may be destroyed during static destruction.
std::set<const CQelPGraphicsManager*>& LiveManagers() {
    static std::set<const CQelPGraphicsManager*>* pSet = new std::set<const CQelPGraphicsManager*>;
    return *pSet;
}

}  // namespace

CQelPGraphicsManager::CQelPGraphicsManager()
    : m_lstRes(10),
      m_nSupportedFeatures(0),
      m_nType(-1),
      m_pImageDest(NULL),
      m_pParent(NULL),
      m_bAlphaTarget(TRUE),
      m_dblScale(0.0),
      m_pPrintInfo(NULL),
      m_bShadow(FALSE),
      m_ptShadowOffset(2.0, 2.0, 0.0),
      m_dblOpacity(-1.0),
      m_dwFlags(0) {
    Register();
}

CQelPGraphicsManager::CQelPGraphicsManager(const CQelPRect& rectDest, CQelPImage* pImageDest) : CQelPGraphicsManager() {
    m_rectOffScreen = rectDest;
    m_pImageDest = pImageDest;
}

CQelPGraphicsManager::~CQelPGraphicsManager() {
    // From here on the back end is gone: resources still naming this manager
    // (the shadow brush among them) must not call into it.
    LiveManagers().erase(this);
    m_lstRes.RemoveAll();
}

void CQelPGraphicsManager::Register() { LiveManagers().insert(this); }

BOOL CQelPGraphicsManager::IsLiveManager(const CQelPGraphicsManager* pManager) {
    return pManager != NULL && LiveManagers().count(pManager) != 0;
}

CQelPGraphicsManager* CQelPGraphicsManager::CreateInstance(int nType, BOOL bFallback,
                                                           CQelPGraphicsManagerParams* pParams) {
    if (nType < 0 || nType > 2) return NULL;
    // An allocation that fails gives null, as an unknown kind does.
    try {
        if (nType == 0 || nType == 2) {
            CQelPGraphicsManager* pD2D = new CQelPGraphicsManagerD2D(NULL, TRUE, pParams);
            if (pD2D->IsValid()) return pD2D;
            delete pD2D;
            if (!bFallback) return NULL;
        }
        return new CQelPGraphicsManagerGDI(NULL, TRUE, pParams);
    } catch (CMemoryException* e) {
        e->Delete();
        return NULL;
    }
}

// ---- resource list ---------------------------------------------------------------

void CQelPGraphicsManager::AttachResource(CQelPGraphicsResource* pRes, CQelPGraphicsManager* pManager, LPVOID handle,
                                          LPVOID handle2, LPVOID handle3) {
    if (pRes == NULL) return;
    while (pManager != NULL && pManager->m_pParent != NULL) pManager = pManager->m_pParent;

    CQelPGraphicsManager* pOld = pRes->manager;
    if (pOld != NULL && pOld != pManager && IsLiveManager(pOld)) pOld->DetachResource(pRes);

    pRes->handle = handle;
    pRes->handle2 = handle2;
    pRes->handle3 = handle3;
    pRes->manager = pManager;

    if (pManager != NULL && !pRes->notListed && pManager->m_lstRes.Find(pRes) == NULL) pManager->m_lstRes.AddTail(pRes);
}

void CQelPGraphicsManager::DetachResource(CQelPGraphicsResource* pRes) {
    if (pRes == NULL || pRes->notListed) return;
    POSITION pos = m_lstRes.Find(pRes);
    if (pos != NULL) m_lstRes.RemoveAt(pos);
}

void CQelPGraphicsManager::CleanResources(BOOL bDetach) {
    POSITION pos = m_lstRes.GetHeadPosition();
    while (pos != NULL) {
        // Take the next entry first: the release removes the current one.
        CQelPGraphicsResource* pRes = m_lstRes.GetNext(pos);
        pRes->Destroy(bDetach);
    }
    m_lstRes.RemoveAll();
}

// ---- image effects and shadows -------------------------------------------------------

BOOL CQelPGraphicsManager::ApplyImageEffects(const CQelPImage& image, HBITMAP hBitmap) {
    if (image.IsEmpty() || hBitmap == NULL) return FALSE;
    BOOL bResult = FALSE;
    const CQelPColor& clrTheme = image.GetColorTheme();
    if (!clrTheme.IsEmpty()) {
        QelColorLookupTable table;
        table.Colorize((COLORREF)clrTheme, (int)(clrTheme.a * 100.0));
        if (!MapBitmapColors(hBitmap, QelNoColor, image.IsIgnoreAlpha(), table, TRUE)) return FALSE;
        bResult = TRUE;
    }
    const double effect = image.GetEffect();
    if (effect != 1.0 && effect < 2.0) return ShadeBitmap(hBitmap, QelNoColor, image.IsIgnoreAlpha(), effect);
    return bResult;
}

void CQelPGraphicsManager::EnableShadow(BOOL bEnable, const CQelPColor& clrShadow, int nTransparencyPercent, int nAngle,
                                        int nDistance) {
    m_bShadow = bEnable;
    if (!bEnable) return;
    CQelPBrush brush(clrShadow, (100 - nTransparencyPercent) * 0.01);
    if (!brush.IsEqual(m_brShadow)) m_brShadow.CopyFrom(brush);
    const double dblAngle = nAngle * 3.141592653589793 / 180.0;
    m_ptShadowOffset.x = std::cos(dblAngle) * nDistance;
    m_ptShadowOffset.y = -(std::sin(dblAngle) * nDistance);
}

void CQelPGraphicsManager::EnableShadowOffset(BOOL bEnable, const CQelPPoint& ptOffset) {
    m_bShadow = bEnable;
    if (!bEnable) return;
    m_ptShadowOffset = ptOffset;
    if (m_brShadow.IsEmpty()) m_brShadow.SetColor(CQelPColor(RGB(169, 169, 169)), 0.3);
}

// ---- slots with base bodies -------------------------------------------------------

void CQelPGraphicsManager::DrawLine(double x1, double y1, double x2, double y2, const CQelPBrush& brush,
                                    double lineWidth, const CQelPStrokeStyle* pStrokeStyle) {
    DrawLine(CQelPPoint(x1, y1), CQelPPoint(x2, y2), brush, lineWidth, pStrokeStyle);
}

void CQelPGraphicsManager::SetClipRect(const CQelPRect& rect, int nFlags) {
    CQelPRectangleGeometry geometry(rect);
    SetClipArea(geometry, nFlags);
}

void CQelPGraphicsManager::SetClipEllipse(const CQelPEllipse& ellipse, int nFlags) {
    CQelPEllipseGeometry geometry(ellipse);
    SetClipArea(geometry, nFlags);
}

void CQelPGraphicsManager::SetClipRoundedRect(const CQelPRoundedRect& rect, int nFlags) {
    CQelPRoundedRectangleGeometry geometry(rect);
    SetClipArea(geometry, nFlags);
}
