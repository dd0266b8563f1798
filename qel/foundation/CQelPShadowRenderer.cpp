#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPShadowRenderer.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

IMPLEMENT_DYNCREATE(CQelPShadowRenderer, CQelPControlRenderer)

CQelPShadowRenderer::CQelPShadowRenderer()
    : m_nDepth(0), m_clrBase(0), m_iMinTransparency(0), m_iMaxTransparency(100) {}

BOOL CQelPShadowRenderer::Create(const CQelPControlRendererInfo&, BOOL) { return FALSE; }

BOOL CQelPShadowRenderer::CreateShadow(int nDepth, COLORREF clrBase, int iMinTransparency, int iMaxTransparency,
                                       BOOL bMirror, double dblSharpness, double dblColorFactor) {
    if (m_Bitmap.IsValid() && nDepth == m_nDepth && clrBase == m_clrBase && iMinTransparency == m_iMinTransparency &&
        iMaxTransparency == m_iMaxTransparency)
        return TRUE;
    CleanUp();
    if (nDepth == 0 || iMaxTransparency == 0) return FALSE;
    m_nDepth = nDepth;
    m_clrBase = clrBase;
    m_iMinTransparency = iMinTransparency;
    m_iMaxTransparency = iMaxTransparency;
    if (clrBase == QelNoColor) clrBase = g_QelGlobalData.clrThemeFace;

    HBITMAP blot = CQelPDrawManager::CreateShadowBitmap(nDepth, clrBase, iMinTransparency, iMaxTransparency,
                                                        dblSharpness, dblColorFactor);
    if (!blot) return FALSE;
    // The nine-grid follows the blot, which is at least 7 x 7: for depths
    // below 3 the margins are 3 so that the image is the whole blot.
    int m = std::max(nDepth, 3);
    m_Params.m_rectImage.SetRect(0, 0, 2 * m + 1, 2 * m + 1);
    m_Params.m_rectCorners.SetRect(m, m, m, m);
    m_Params.m_rectSides.SetRect(m, m, m, m);
    m_Params.m_rectInter.SetRect(m, m, m + 1, m + 1);
    m_Bitmap.SetImageSize(m_Params.m_rectImage.Size());
    m_Bitmap.SetPreMultiplyAutoCheck(m_Params.m_bPreMultiplyCheck);
    m_Bitmap.SetMapTo3DColors(m_Params.m_bMap3dColors);
    m_Bitmap.AddImage(blot, TRUE);
    ::DeleteObject(blot);
    if (bMirror && CQelPToolBarImages::IsRTL() && m_Bitmap.IsValid()) Mirror();
    return m_Bitmap.GetCount() == 1;
}

void CQelPShadowRenderer::Draw(CDC* pDC, CRect rect, UINT index, BYTE alphaSrc) {
    if (alphaSrc >= 128) {
        const CRect& s = m_Params.m_rectSides;
        CRect corner;
        if (CQelPToolBarImages::IsRTL() && !m_bMirror)
            corner.SetRect(rect.left + s.left, rect.bottom - 2 * s.bottom, rect.left + 2 * s.left,
                           rect.bottom - s.bottom);
        else
            corner.SetRect(rect.right - 2 * s.right, rect.bottom - 2 * s.bottom, rect.right - s.right,
                           rect.bottom - s.bottom);
        FillInterior(pDC, corner, index, alphaSrc);
    }
    DrawFrame(pDC, rect, index, alphaSrc);
}

void CQelPShadowRenderer::DrawFrame(CDC* pDC, CRect rect, UINT index, BYTE alphaSrc) {
    UINT parts = PartBottom | PartBottomLeft | PartBottomRight;
    if (CQelPToolBarImages::IsRTL() && !m_bMirror)
        parts |= PartLeft | PartTopLeft;
    else
        parts |= PartRight | PartTopRight;
    DrawFrameParts(pDC, rect, index, alphaSrc, parts);
}

BOOL CQelPShadowRenderer::CopyFrom(CQelPControlRenderer& target) {
    if (!CQelPControlRenderer::CopyFrom(target)) return FALSE;
    CQelPShadowRenderer* shadow = dynamic_cast<CQelPShadowRenderer*>(&target);
    if (!shadow) return FALSE;
    shadow->m_nDepth = m_nDepth;
    shadow->m_clrBase = m_clrBase;
    shadow->m_iMinTransparency = m_iMinTransparency;
    shadow->m_iMaxTransparency = m_iMaxTransparency;
    return TRUE;
}
