// The image gauge: placement of the image and its drawing.
#include <windows.h>

#include <afxwin.h>

#include <oleacc.h>

#include "CQelPImageGaugeImpl.h"
#include "QelGeometryMath.h"

namespace {

// One direction of the placement: the destination span [d0, d1) inside
// [r0, r1) for an extent w, and the source start and extent (in the scaled
// image's units divided by k).
void Place(int nAlign, double r0, double r1, double w, double k, double& d0, double& d1, double& s0, double& sw) {
    d0 = r0;
    d1 = r1;
    switch (nAlign) {
    case 0: d1 = r0 + w; break;
    case 1:
        d0 = r0 + ((r1 - r0) - w) / 2.0;
        d1 = d0 + w;
        break;
    case 2: d0 = r1 - w; break;
    default: return;  // stretched: the whole span, the whole source
    }
    // Cut to the rectangle; the source follows in proportion.
    const double c0 = QelMax(d0, r0), c1 = QelMin(d1, r1);
    if (c0 > d0 || c1 < d1) {
        s0 += (c0 - d0) / k;
        sw = QelMin((c1 - c0) / k, sw - (c0 - d0) / k);
        d0 = c0;
        d1 = c1;
    }
}
}  // namespace

IMPLEMENT_DYNCREATE(CQelPImageGaugeImpl, CQelPStaticGaugeImpl)

CQelPImageGaugeImpl::CQelPImageGaugeImpl(UINT uiImageResID, CQelPVisualContainer* pContainer)
    : CQelPStaticGaugeImpl(pContainer), verticalAlign(0), horizontalAlign(0), lockAspectRatio(TRUE) {
    drawFlags = 2;
    SetImage(uiImageResID, FALSE);
}

void CQelPImageGaugeImpl::SetImage(UINT uiResID, BOOL bRedraw) {
    image.Destroy();
    image.Clear();
    if (uiResID != 0) image.SetResource(uiResID);
    SetDirty(TRUE);
    if (bRedraw) Redraw();
}

void CQelPImageGaugeImpl::SetImage(const CQelPImage& img, BOOL bRedraw) {
    image.Destroy();
    image = img;
    SetDirty(TRUE);
    if (bRedraw) Redraw();
}

void CQelPImageGaugeImpl::SetImageAlign(int nHorz, int nVert, BOOL bLock, BOOL bRedraw) {
    horizontalAlign = nHorz;
    verticalAlign = nVert;
    lockAspectRatio = bLock;
    SetDirty(TRUE);
    if (bRedraw) Redraw();
}

BOOL CQelPImageGaugeImpl::GetImagePlacement(const CQelPSize& sizeImage, const CQelPRect& r, CQelPRect& d,
                                            CQelPRect& src) const {
    if (sizeImage.width <= 0.0 || sizeImage.height <= 0.0) return FALSE;
    const BOOL bScaled = m_sizeScaleRatio.width != 1.0 || m_sizeScaleRatio.height != 1.0;
    double w = sizeImage.width, h = sizeImage.height;
    if (bScaled) {
        w *= m_sizeScaleRatio.width;
        h *= m_sizeScaleRatio.height;
    }
    double sx = 0.0, sy = 0.0, sw = w, sh = h, k = 1.0;
    if (lockAspectRatio) {
        if (horizontalAlign == 3 && verticalAlign != 3)
            k = r.Width() / w;
        else if (verticalAlign == 3 && horizontalAlign != 3)
            k = r.Height() / h;
    }
    w *= k;
    h *= k;
    Place(horizontalAlign, r.left, r.right, w, k, d.left, d.right, sx, sw);
    Place(verticalAlign, r.top, r.bottom, h, k, d.top, d.bottom, sy, sh);
    if (bScaled) {
        sx /= m_sizeScaleRatio.width;
        sw /= m_sizeScaleRatio.width;
        sy /= m_sizeScaleRatio.height;
        sh /= m_sizeScaleRatio.height;
    }
    src = CQelPRect(sx, sy, sx + sw, sy + sh);
    return TRUE;
}

HRESULT CQelPImageGaugeImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    const HRESULT hr = CQelPStaticGaugeImpl::get_accRole(varChild, pvarRole);
    if (hr == S_OK) pvarRole->lVal = ROLE_SYSTEM_GRAPHIC;
    return hr;
}

void CQelPImageGaugeImpl::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect&, DWORD dwFlags) {
    if (pGM == NULL || m_rect.IsRectEmpty() || !m_bIsVisible || (dwFlags & drawFlags) == 0) return;
    const CQelPRect r = GetDrawRect();
    pGM->FillRectangle(r, brFill);
    CQelPRect d, src;
    if (!flashPhase && !image.IsEmpty() && GetImagePlacement(pGM->GetImageSize(image), r, d, src)) {
        if (src.IsRectEmpty() || d.IsRectEmpty())
            pGM->DrawImage(image, CQelPPoint(d.left, d.top), CQelPSize(), opacity, 1, CQelPRect());
        else
            pGM->DrawImage(image, CQelPPoint(d.left, d.top), d.Size(), opacity, 1, src);
    }
    pGM->DrawRectangle(r, brOutline, GetScaleRatioMid());
    SetDirty(FALSE);
}

void CQelPImageGaugeImpl::CopyFrom(const CQelPBaseVisualObject& src) {
    CQelPStaticGaugeImpl::CopyFrom(src);
    const CQelPImageGaugeImpl* p = DYNAMIC_DOWNCAST(CQelPImageGaugeImpl, const_cast<CQelPBaseVisualObject*>(&src));
    if (p == NULL || p == this) return;
    image.Destroy();
    image = p->image;
    horizontalAlign = p->horizontalAlign;
    verticalAlign = p->verticalAlign;
    lockAspectRatio = p->lockAspectRatio;
}

CQelPSize CQelPImageGaugeImpl::GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl*) {
    if (pGM == NULL) return CQelPSize();
    const CQelPSize size = pGM->GetImageSize(image);
    return CQelPSize(size.width * m_sizeScaleRatio.width, size.height * m_sizeScaleRatio.height);
}
