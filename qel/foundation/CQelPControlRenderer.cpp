#include <cmath>
#include <cstdlib>

#include "CQelPControlRenderer.h"
#include "CQelPDrawManager.h"
#include "QelImageProcessing.h"
#include "QelNoColor.h"

IMPLEMENT_DYNCREATE(CQelPControlRenderer, CObject)

namespace {
const COLORREF kNoTransparent = 0xFF000000;
enum { AlignNear = 0, AlignCentre = 1, AlignFar = 2, AlignStretch = 3 };
}  // namespace

CQelPControlRenderer::CQelPControlRenderer() : m_bMirror(FALSE), m_bScaled(FALSE) {}

CQelPControlRenderer::~CQelPControlRenderer() {}

BOOL CQelPControlRenderer::Create(const CQelPControlRendererInfo& params, BOOL bFlipvert) {
    CleanUp();
    m_Params = params;
    LPCTSTR res = m_Params.GetResourceID();
    if (res == NULL && m_Params.m_hBitmap == NULL) return TRUE;

    m_Bitmap.SetImageSize(m_Params.m_rectImage.Size());
    m_Bitmap.SetPreMultiplyAutoCheck(m_Params.m_bPreMultiplyCheck);
    m_Bitmap.SetMapTo3DColors(m_Params.m_bMap3dColors);
    BOOL loaded = m_Params.m_hBitmap ? m_Bitmap.AddImage(m_Params.m_hBitmap, TRUE) >= 0 : m_Bitmap.LoadStr(res);
    if (!loaded) {
        CleanUp();
        return FALSE;
    }
    if (bFlipvert) m_Bitmap.MirrorVert();
    if (m_Params.m_clrTransparent != kNoTransparent && m_Params.m_clrTransparent != m_Bitmap.GetTransparentColor()) {
        m_Bitmap.SetTransparentColor(m_Params.m_clrTransparent);
        m_Bitmap.CreateStateBitmap(0);
        m_Bitmap.CreateStateBitmap(1);
    }
    if (m_Params.m_clrHueSource != QelNoColor && m_Params.m_clrHueTarget != QelNoColor)
        m_Bitmap.RecolorImages(m_Params.m_clrHueSource, m_Params.m_clrHueTarget, TRUE);
    // Right-to-left: the renderer mirrors the strip (the load's mirrored
    // pixels turn back to the image as drawn) and takes every cell from the
    // other side, so that a mirrored device context shows the element the
    // right way round.
    if (CQelPToolBarImages::IsRTL() && m_Bitmap.GetBitsPerPixel() == 32 && m_Bitmap.GetTransparentColor() == QelNoColor)
        Mirror();

    CRect& c = m_Params.m_rectCorners;
    CRect& s = m_Params.m_rectSides;
    CRect& in = m_Params.m_rectInter;
    int w = m_Params.m_rectImage.Width(), h = m_Params.m_rectImage.Height();
    if (s.IsRectNull()) s = c;
    if (in.IsRectEmpty()) in.SetRect(c.left, c.top, w - c.right, h - c.bottom);
    if (bFlipvert) {
        std::swap(c.top, c.bottom);
        std::swap(s.top, s.bottom);
        int top = h - in.bottom, bottom = h - in.top;
        in.top = top, in.bottom = bottom;
    }
    return TRUE;
}

void CQelPControlRenderer::GetStateSource(UINT index, int& nImage, CRect& rectSource) const {
    const CRect& img = m_Params.m_rectImage;
    if (m_Bitmap.GetCount() == 1) {
        nImage = 0;
        rectSource = img;
        rectSource.OffsetRect(0, (int)index * img.Height());
    } else {
        nImage = (int)index;
        rectSource = CRect(0, 0, img.Width(), img.Height());
    }
}

CRect CQelPControlRenderer::MirrorCell(const CRect& cell, const CRect& state) const {
    if (!m_bMirror) return cell;
    return CRect(state.left + (state.right - cell.right), cell.top, state.left + (state.right - cell.left),
                 cell.bottom);
}

void CQelPControlRenderer::DrawFrameParts(CDC* pDC, const CRect& rect, UINT index, BYTE alphaSrc, UINT parts) {
    if (!pDC || !m_Bitmap.IsValid()) return;
    int nImage;
    CRect S;
    GetStateSource(index, nImage, S);
    const CRect& c = m_Params.m_rectCorners;
    const CRect& s = m_Params.m_rectSides;
    CRect inner(rect.left + c.left, rect.top + c.top, rect.right - c.right, rect.bottom - c.bottom);
    bool hasW = inner.Width() > 0, hasH = inner.Height() > 0;
    if (!hasW && !hasH) return;
    auto cell = [&](const CRect& dst, const CRect& src, int h, int v) {
        if (dst.Width() <= 0 || dst.Height() <= 0 || src.Width() <= 0 || src.Height() <= 0) return;
        m_Bitmap.DrawEx(pDC, dst, nImage, h, v, MirrorCell(src, S), alphaSrc);
    };
    if (hasH) {
        if ((parts & PartLeft) && s.left > 0)
            cell(CRect(rect.left, inner.top, rect.left + s.left, inner.bottom),
                 CRect(S.left, S.top + c.top, S.left + s.left, S.bottom - c.bottom), AlignNear, AlignStretch);
        if ((parts & PartRight) && s.right > 0)
            cell(CRect(rect.right - s.right, inner.top, rect.right, inner.bottom),
                 CRect(S.right - s.right, S.top + c.top, S.right, S.bottom - c.bottom), AlignFar, AlignStretch);
    }
    if (hasW) {
        if ((parts & PartTop) && s.top > 0)
            cell(CRect(inner.left, rect.top, inner.right, rect.top + s.top),
                 CRect(S.left + c.left, S.top, S.right - c.right, S.top + s.top), AlignStretch, AlignNear);
        if ((parts & PartBottom) && s.bottom > 0)
            cell(CRect(inner.left, rect.bottom - s.bottom, inner.right, rect.bottom),
                 CRect(S.left + c.left, S.bottom - s.bottom, S.right - c.right, S.bottom), AlignStretch, AlignFar);
    }
    if ((parts & PartTopLeft) && c.left > 0 && c.top > 0)
        cell(rect, CRect(S.left, S.top, S.left + c.left, S.top + c.top), AlignNear, AlignNear);
    if ((parts & PartTopRight) && c.right > 0 && c.top > 0)
        cell(rect, CRect(S.right - c.right, S.top, S.right, S.top + c.top), AlignFar, AlignNear);
    if ((parts & PartBottomLeft) && c.left > 0 && c.bottom > 0)
        cell(rect, CRect(S.left, S.bottom - c.bottom, S.left + c.left, S.bottom), AlignNear, AlignFar);
    if ((parts & PartBottomRight) && c.right > 0 && c.bottom > 0)
        cell(rect, CRect(S.right - c.right, S.bottom - c.bottom, S.right, S.bottom), AlignFar, AlignFar);
}

void CQelPControlRenderer::DrawFrame(CDC* pDC, CRect rect, UINT index, BYTE alphaSrc) {
    DrawFrameParts(pDC, rect, index, alphaSrc, PartAll);
}

void CQelPControlRenderer::FillInterior(CDC* pDC, CRect rect, int horz, int vert, UINT index, BYTE alphaSrc) {
    if (!pDC || !m_Bitmap.IsValid() || m_Params.m_rectInter.IsRectEmpty() || rect.IsRectEmpty()) return;
    int nImage;
    CRect S;
    GetStateSource(index, nImage, S);
    CRect src = m_Params.m_rectInter;
    src.OffsetRect(S.left, S.top);
    m_Bitmap.DrawEx(pDC, rect, nImage, horz, vert, MirrorCell(src, S), alphaSrc);
}

void CQelPControlRenderer::FillInterior(CDC* pDC, CRect rect, UINT index, BYTE alphaSrc) {
    FillInterior(pDC, rect, AlignStretch, AlignStretch, index, alphaSrc);
}

void CQelPControlRenderer::Draw(CDC* pDC, CRect rect, UINT index, BYTE alphaSrc) {
    const CRect& s = m_Params.m_rectSides;
    CRect inside(rect.left + s.left, rect.top + s.top, rect.right - s.right, rect.bottom - s.bottom);
    FillInterior(pDC, inside, AlignStretch, AlignStretch, index, alphaSrc);
    DrawFrame(pDC, rect, index, alphaSrc);
}

void CQelPControlRenderer::OnSysColorChange() {
    if (m_Bitmap.IsValid()) m_Bitmap.Reload();
}

BOOL CQelPControlRenderer::Mirror() {
    BOOL ok = m_Bitmap.Mirror();
    if (ok) m_bMirror = !m_bMirror;
    return ok;
}

void CQelPControlRenderer::Rotate(BOOL bClockWise) {
    if (!m_Bitmap.IsValid()) return;
    HBITMAP rotated = RotateBitmap(m_Bitmap.GetImageWell(), bClockWise);
    if (!rotated) return;
    m_Params.Rotate(bClockWise);
    m_Bitmap.Clear();
    m_Bitmap.SetImageSize(m_Params.m_rectImage.Size());
    m_Bitmap.SetPreMultiplyAutoCheck(m_Params.m_bPreMultiplyCheck);
    m_Bitmap.SetMapTo3DColors(m_Params.m_bMap3dColors);
    if (m_Params.m_clrTransparent != kNoTransparent) m_Bitmap.SetTransparentColor(m_Params.m_clrTransparent);
    m_Bitmap.AddImage(rotated, TRUE);
    ::DeleteObject(rotated);
}

BOOL CQelPControlRenderer::SmoothResize(double dblScale) {
    if (dblScale <= 1.0 || !m_Bitmap.ResampleImages(dblScale)) return FALSE;
    auto scale = [dblScale](CRect& r) {
        int l = QelRoundHalfUp(r.left * dblScale), t = QelRoundHalfUp(r.top * dblScale);
        r.SetRect(l, t, l + QelRoundHalfUp(r.Width() * dblScale), t + QelRoundHalfUp(r.Height() * dblScale));
    };
    scale(m_Params.m_rectImage);
    scale(m_Params.m_rectInter);
    m_bScaled = TRUE;
    return TRUE;
}

int CQelPControlRenderer::GetFrameCount() const {
    const int nCount = m_Bitmap.GetCount();
    if (nCount != 1) return nCount;

    BITMAP bmp = {};
    if (m_Bitmap.GetImageWell() == NULL ||
        ::GetObject(m_Bitmap.GetImageWell(), sizeof(BITMAP), &bmp) != (int)sizeof(BITMAP))
        return 0;
    const int cyImage = m_Params.m_rectImage.Height();
    return cyImage > 0 ? std::abs(bmp.bmHeight) / cyImage : 0;
}

void CQelPControlRenderer::CleanUp() {
    m_Bitmap.Clear();
    m_Bitmap.SetTransparentColor(QelNoColor);
    m_Params = CQelPControlRendererInfo();
    m_bMirror = FALSE;
    m_bScaled = FALSE;
}

BOOL CQelPControlRenderer::CopyFrom(CQelPControlRenderer& target) {
    if (&target == this) return FALSE;
    target.CleanUp();
    if (m_Bitmap.IsValid() && !m_Bitmap.CopyTo(target.m_Bitmap)) return FALSE;
    target.m_Params = m_Params;
    target.m_bMirror = m_bMirror;
    target.m_bScaled = m_bScaled;
    return TRUE;
}
