// Image strips: the drawing passes. PrepareDrawImage selects the strip (or a
// variant) into the shared memory DC, Draw puts one image with its state
// effects, DrawEx aligns and clips a part of one, EndDrawImage restores the
// DCs; BlitTransparent is the colour-keyed copy the passes use.
#include <algorithm>
#include <cstdint>

#include "CQelPDrawManager.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolBarImagesInternal.h"
#include "QelGlobalData.h"
#include "QelImageLook.h"
#include "QelImageProcessing.h"
#include "QelNoColor.h"

using namespace QelStrip;

namespace {

const BYTE kDisabledOpacity = 127;             // disabled 32-bit images
const BYTE kFadedOpacity = 150;                // inactive faded images
const BYTE kShadowOpacity = 80;                // shadows of 32-bit images
const DWORD kRopBrushWhereBlack = 0x00B8074A;  // brush where the mask is black
const DWORD kRopBrushWhereWhite = 0x00E20746;  // brush where the mask is white

void Lock() {
    if (g_bImagesThreadSafe) ::EnterCriticalSection(&g_csImages);
}
void Unlock() {
    if (g_bImagesThreadSafe) ::LeaveCriticalSection(&g_csImages);
}

// DrawEx's placement along one axis: the source span [srcLo, srcHi) goes to
// the start (align 0), the middle (1) or the end (2) of [lo, hi), clipped to
// it with the source trimmed alike; any other align stretches it over the
// whole of [lo, hi).
void PlaceOnAxis(int align, LONG lo, LONG hi, LONG& imageLo, LONG& imageHi, LONG& srcLo, LONG& srcHi) {
    if (align < 0 || align > 2) {
        imageLo = lo;
        imageHi = hi;
        return;
    }
    LONG n = srcHi - srcLo;
    imageLo = align == 1 ? lo + ((hi - lo) - n) / 2 : align == 2 ? hi - n : lo;
    imageHi = imageLo + n;
    if (imageLo < lo) {
        srcLo += lo - imageLo;
        imageLo = lo;
    }
    if (imageHi > hi) imageHi = hi;
    srcHi = srcLo + std::max<LONG>(0, imageHi - imageLo);
}

}  // namespace

// ---------------------------------------------------------------------------
// Drawing passes

BOOL CQelPToolBarImages::PrepareDrawImage(QelImagePassState& ps, CSize sizeImageDest, BOOL bFadeInactive) {
    if (!m_hbmStrip || m_nCount == 0) return FALSE;
    Lock();
    if (bFadeInactive && m_nBitsPerPixel < 32 && !m_hbmFaded) CreateStateBitmap(0);
    if (ps.bUseGrayed && !m_hbmGrayed) CreateStateBitmap(2);
    if (m_nBitsPerPixel < 32 && !m_hbmShadowed && QelImageLook::ImageShadowOnHighlight() &&
        !g_QelGlobalData.bIsHighContrastBlack && !g_QelGlobalData.bIsHighContrastWhite)
        CreateStateBitmap(1);

    m_bPassStretch = FALSE;
    m_bPassFaded = bFadeInactive && m_hbmFaded && ((m_nBitsPerPixel >= 1 && m_nBitsPerPixel <= 4) || m_bFadeAnyDepth);
    HBITMAP sel = m_hbmStrip;
    if (ps.bUseGrayed && m_hbmGrayed)
        sel = m_hbmGrayed;
    else if (m_bPassFaded && m_nBitsPerPixel < 32)
        sel = m_hbmFaded;
    ps.hbmImageOld = (HBITMAP)::SelectObject(g_hdcImages, sel);
    if (!ps.hbmImageOld) {
        Unlock();
        return FALSE;
    }
    if (m_bPassMask) {
        ps.hbmMask = ::CreateBitmap(m_sizeCell.cx + 2, m_sizeCell.cy + 2, 1, 1, NULL);
        ps.hbmMaskOld = ps.hbmMask ? (HBITMAP)::SelectObject(g_hdcImagesMask, ps.hbmMask) : NULL;
        if (!ps.hbmMaskOld) {
            if (ps.hbmMask) ::DeleteObject(ps.hbmMask);
            ps.hbmMask = NULL;
            ::SelectObject(g_hdcImages, ps.hbmImageOld);
            Unlock();
            return FALSE;
        }
    }
    m_sizePassDest = (sizeImageDest.cx > 0 && sizeImageDest.cy > 0) ? sizeImageDest : m_sizeCell;
    COLORREF t = (m_nBitsPerPixel == 32 && g_pfnAlphaBlend) ? QelNoColor : m_clrTransparent;
    if (m_sizePassDest == m_sizeCell && t == QelNoColor) return TRUE;
    m_bPassStretch = m_sizePassDest != m_sizeCell;
    m_dcPass.DeleteDC();
    m_bmpPass.DeleteObject();
    m_dcPass.CreateCompatibleDC(NULL);
    HDC screen = ::GetDC(NULL);
    m_bmpPass.Attach(::CreateCompatibleBitmap(screen, m_sizeCell.cx + 2, m_sizeCell.cy + 2));
    ::ReleaseDC(NULL, screen);
    m_hbmPassOld = (HBITMAP)::SelectObject(m_dcPass.GetSafeHdc(), m_bmpPass.GetSafeHandle());
    return TRUE;
}

void CQelPToolBarImages::EndDrawImage(QelImagePassState& ps) {
    if (m_bPassMask && ps.hbmMask) {
        ::SelectObject(g_hdcImagesMask, ps.hbmMaskOld);
        ::DeleteObject(ps.hbmMask);
        ps.hbmMask = NULL;
    }
    if (ps.hbmImageOld) ::SelectObject(g_hdcImages, ps.hbmImageOld);
    ps.hbmImageOld = NULL;
    m_sizePassDest = CSize(0, 0);
    m_rectLastDraw.SetRectEmpty();
    if (m_dcPass.GetSafeHdc()) {
        ::SelectObject(m_dcPass.GetSafeHdc(), m_hbmPassOld);
        m_bmpPass.DeleteObject();
        m_dcPass.DeleteDC();
    }
    m_hbmPassOld = NULL;
    m_bPassStretch = FALSE;
    m_bPassFaded = FALSE;
    Unlock();
}

void CQelPToolBarImages::CreateMask(int iImage, BOOL bHilite, BOOL bHiliteShadow) {
    int cx = m_sizeCell.cx + 2, cy = m_sizeCell.cy + 2;
    ::PatBlt(g_hdcImagesMask, 0, 0, cx, cy, WHITENESS);
    COLORREF t = (m_nBitsPerPixel == 32 && g_pfnAlphaBlend) ? QelNoColor : m_clrTransparent;
    ::SetBkColor(g_hdcImages, OrFace(t));
    int sx = iImage * m_sizeCell.cx;
    ::BitBlt(g_hdcImagesMask, 0, 0, m_sizeCell.cx, m_sizeCell.cy, g_hdcImages, sx, 0, SRCCOPY);
    if (bHilite) {
        ::SetBkColor(g_hdcImages, g_QelGlobalData.clrBtnHilite);
        ::BitBlt(g_hdcImagesMask, 0, 0, m_sizeCell.cx, m_sizeCell.cy, g_hdcImages, sx, 0, SRCPAINT);
        if (bHiliteShadow)
            ::BitBlt(g_hdcImagesMask, 1, 1, m_sizeCell.cx + 1, m_sizeCell.cy + 1, g_hdcImagesMask, 0, 0, SRCAND);
    }
}

BOOL CQelPToolBarImages::Draw(CDC* pDC, int x, int y, int iImage, BOOL bHilite, BOOL bDisabled, BOOL bIndeterminate,
                              BOOL bShadow, BOOL bInactive, BYTE alphaSrc, BOOL bIsIgnoreAlpha) {
    if (!pDC || iImage < 0 || iImage >= m_nCount) return FALSE;
    if (bShadow && g_QelGlobalData.nBitsPerPixel <= 8) return TRUE;
    HDC hdcDest = pDC->GetSafeHdc();
    m_rectLastDraw = CRect(x, y, x + m_sizePassDest.cx, y + m_sizePassDest.cy);
    if (m_bPassStretch) bHilite = bIndeterminate = FALSE;

    HGDIOBJ swapped = SelectPlainStripForActiveImage(bInactive, bDisabled);
    // AlphaBlend stretches 32-bit strips itself; the pass DC is not needed for that.
    BOOL savedStretch = m_bPassStretch;
    bool alpha32 = m_nBitsPerPixel == 32 && g_pfnAlphaBlend;
    if (alpha32) m_bPassStretch = FALSE;
    DrawTarget target = BeginDrawTarget(hdcDest, x, y, iImage, bDisabled, alpha32 && savedStretch);

    // Deep images are greyed (blended at a lower opacity, or greyed after the
    // copy) and 32-bit ones shadowed (blended) without the mask.
    bool gray32 = bDisabled && m_nBitsPerPixel >= 24;
    bool shadow32 = bShadow && alpha32;
    if (gray32) bDisabled = FALSE;
    if (shadow32) bShadow = FALSE;
    BOOL result = TRUE;
    if (!bHilite && !bDisabled && !bShadow) {
        BYTE opacity = gray32 ? kDisabledOpacity : shadow32 ? kShadowOpacity : alphaSrc;
        if (bInactive && m_bPassFaded) opacity = kFadedOpacity;
        result = DrawPlainImage(target, opacity, bIsIgnoreAlpha, gray32);
    } else if (bShadow && m_hbmShadowed) {
        DrawCachedShadow(target);
    } else if (g_hdcImagesMask && m_bPassMask) {
        DrawThroughMask(target, iImage, bHilite, bDisabled, bIndeterminate, bShadow);
    }
    EndDrawTarget(hdcDest, x, y, target);

    if (swapped) ::SelectObject(g_hdcImages, swapped);
    m_bPassStretch = savedStretch;
    return result;
}

// A faded pass draws the images that are not inactive (and the disabled ones)
// from the plain strip: selects it for this image and answers what to select
// back, NULL when nothing changed.
HGDIOBJ CQelPToolBarImages::SelectPlainStripForActiveImage(BOOL bInactive, BOOL bDisabled) {
    if (m_bPassFaded && m_nBitsPerPixel < 32 && (!bInactive || bDisabled))
        return ::SelectObject(g_hdcImages, m_hbmStrip);
    return NULL;
}

// Where the steps of Draw put the image: straight onto the destination, or
// into the pass DC (filled with the key colour) when the pass stretches or a
// colour is keyed out; and which cell of the strip they take.
CQelPToolBarImages::DrawTarget CQelPToolBarImages::BeginDrawTarget(HDC hdcDest, int x, int y, int iImage,
                                                                   BOOL bDisabled, BOOL bBlendStretches) {
    DrawTarget t;
    t.clrKey = (g_pfnAlphaBlend && (m_nBitsPerPixel == 32 || g_bDrawOnGlass)) ? QelNoColor : m_clrTransparent;
    t.clrGrayKey = t.clrKey;
    t.bViaPass = (m_bPassStretch || t.clrKey != QelNoColor) && m_dcPass.GetSafeHdc();
    t.hdc = hdcDest;
    t.pt = CPoint(x, y);
    if (t.bViaPass) {
        t.hdc = m_dcPass.GetSafeHdc();
        t.pt = CPoint(0, 0);
        RECT cell = {0, 0, m_sizeCell.cx + 2, m_sizeCell.cy + 2};
        if (t.clrKey == QelNoColor || t.clrKey == g_QelGlobalData.clrBtnFace) {
            ::FillRect(t.hdc, &cell, (HBRUSH)g_QelGlobalData.brBtnFace.GetSafeHandle());
        } else {
            HBRUSH br = ::CreateSolidBrush(t.clrKey);
            ::FillRect(t.hdc, &cell, br);
            ::DeleteObject(br);
        }
        if (bDisabled && g_QelGlobalData.nBitsPerPixel == 16) t.clrGrayKey = ::GetPixel(t.hdc, 0, 0);
    }
    t.rectSrc = CRect(CPoint(iImage * m_sizeCell.cx, 0), m_sizeCell);
    if (!m_rectSubImage.IsRectEmpty()) {
        t.rectSrc.OffsetRect(m_rectSubImage.left, m_rectSubImage.top);
        t.rectSrc.right = t.rectSrc.left + m_rectSubImage.Width();
        t.rectSrc.bottom = t.rectSrc.top + m_rectSubImage.Height();
    }
    t.sizeBlend = bBlendStretches ? m_sizePassDest : t.rectSrc.Size();
    return t;
}

// The image without effects: blended where AlphaBlend applies (32-bit strips,
// or any strip on glass), else copied, and greyed after the copy when asked.
// FALSE only when the blend's working copy could not be made.
BOOL CQelPToolBarImages::DrawPlainImage(const DrawTarget& t, BYTE opacity, BOOL bIgnoreAlpha, BOOL bGray) {
    const CRect& src = t.rectSrc;
    if (g_pfnAlphaBlend && (m_nBitsPerPixel == 32 || g_bDrawOnGlass)) {
        BLENDFUNCTION bf = {AC_SRC_OVER, 0, opacity, (BYTE)(bIgnoreAlpha ? 0 : AC_SRC_ALPHA)};
        int dw = t.sizeBlend.cx, dh = t.sizeBlend.cy;
        if (m_nBitsPerPixel == 32 && !g_QelGlobalData.bIsWin9x) {
            if (g_pfnAlphaBlend(t.hdc, t.pt.x, t.pt.y, dw, dh, g_hdcImages, src.left, src.top, src.Width(),
                                src.Height(), bf))
                return TRUE;
            // A cell reaching below the strip: blend what there is of it.
            int hh = StripSize().cy - src.top;
            if (g_pfnAlphaBlend(t.hdc, t.pt.x, t.pt.y, dw, dh, g_hdcImages, src.left, src.top, src.Width(), hh, bf))
                return TRUE;
        } else {
            // A cell of lower depth (drawing on glass), or Windows 9x: blend
            // from a 32-bit copy with explicit alpha.
            HBITMAP tmp = CopyCellForBlend(src);
            if (!tmp) return FALSE;
            HDC tdc = ::CreateCompatibleDC(NULL);
            HGDIOBJ old = ::SelectObject(tdc, tmp);
            BOOL blended = g_pfnAlphaBlend(t.hdc, t.pt.x, t.pt.y, dw, dh, tdc, 0, 0, src.Width(), src.Height(), bf);
            ::SelectObject(tdc, old);
            ::DeleteDC(tdc);
            ::DeleteObject(tmp);
            if (blended) return TRUE;
        }
    }
    ::BitBlt(t.hdc, t.pt.x, t.pt.y, src.Width(), src.Height(), g_hdcImages, src.left, src.top, SRCCOPY);
    if (bGray) {
        CQelPDrawManager dm(*CDC::FromHandle(t.hdc));
        dm.GrayRect(CRect(t.pt, CSize(src.Width() + 2, src.Height() + 2)), -1, OrFace(t.clrGrayKey),
                    QelImageLook::DisabledImageColor());
    }
    return TRUE;
}

// A 32-bit copy of one cell of the selected strip with explicit alpha: opaque,
// but for the strip's transparent colour (fully transparent). On Windows 9x the
// copy starts from the button face. NULL when it cannot be made.
HBITMAP CQelPToolBarImages::CopyCellForBlend(const CRect& rectSrc) {
    int cx = rectSrc.Width(), cy = rectSrc.Height();
    HBITMAP tmp = CQelPDrawManager::CreateBitmap32(CSize(cx, cy), NULL);
    if (!tmp) return NULL;
    HDC tdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(tdc, tmp);
    if (g_QelGlobalData.bIsWin9x) {
        RECT r = {0, 0, cx, cy};
        ::FillRect(tdc, &r, (HBRUSH)g_QelGlobalData.brBtnFace.GetSafeHandle());
    }
    ::BitBlt(tdc, 0, 0, cx, cy, g_hdcImages, rectSrc.left, rectSrc.top, SRCCOPY);
    ::SelectObject(tdc, old);
    ::DeleteDC(tdc);
    if (m_nBitsPerPixel < 32) MakeOpaqueExceptKey(tmp, m_clrTransparent);
    return tmp;
}

// The cached shadow variant's cell, copied as it is.
void CQelPToolBarImages::DrawCachedShadow(const DrawTarget& t) {
    HDC sdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(sdc, m_hbmShadowed);
    ::BitBlt(t.hdc, t.pt.x, t.pt.y, t.rectSrc.Width(), t.rectSrc.Height(), sdc, t.rectSrc.left, t.rectSrc.top, SRCCOPY);
    ::SelectObject(sdc, old);
    ::DeleteDC(sdc);
}

// The effects of images of up to 24 bits, painted with brushes through the
// monochrome mask of the image: disabled (embossed or flat), indeterminate and
// shadow in the shadow brush, then highlighted and indeterminate in the light
// brush.
void CQelPToolBarImages::DrawThroughMask(const DrawTarget& t, int iImage, BOOL bHilite, BOOL bDisabled,
                                         BOOL bIndeterminate, BOOL bShadow) {
    HDC target = t.hdc;
    int sx0 = t.pt.x, sy0 = t.pt.y, cx = t.rectSrc.Width(), cy = t.rectSrc.Height();
    if (bDisabled || bIndeterminate || bShadow) {
        CreateMask(iImage, TRUE, FALSE);
        ::SetTextColor(target, bShadow ? m_clrShadow : RGB(0, 0, 0));
        ::SetBkColor(target, RGB(255, 255, 255));
        if (bDisabled && QelImageLook::EmbossDisabledImages()) {
            HGDIOBJ old = ::SelectObject(target, g_QelGlobalData.hbrBtnHilite);
            ::BitBlt(target, sx0 + 1, sy0 + 1, cx + 2, cy + 2, g_hdcImagesMask, 0, 0, kRopBrushWhereBlack);
            ::SelectObject(target, old);
        }
        HGDIOBJ old = ::SelectObject(target, g_QelGlobalData.hbrBtnShadow);
        ::BitBlt(target, sx0, sy0, cx + 2, cy + 2, g_hdcImagesMask, 0, 0, kRopBrushWhereBlack);
        ::SelectObject(target, old);
    }
    if (bHilite || bIndeterminate) {
        // A plain highlighted image is copied first; a greyed, indeterminate or
        // shadow silhouette painted above stays as it is.
        if (!bDisabled && !bShadow && !bIndeterminate)
            ::BitBlt(target, sx0, sy0, cx, cy, g_hdcImages, t.rectSrc.left, t.rectSrc.top, SRCCOPY);
        HGDIOBJ old = ::SelectObject(target, g_QelGlobalData.brLight.GetSafeHandle());
        CreateMask(iImage, !bIndeterminate, bDisabled);
        ::SetTextColor(target, RGB(0, 0, 0));
        ::SetBkColor(target, RGB(255, 255, 255));
        ::BitBlt(target, sx0, sy0, cx, cy, g_hdcImagesMask, 0, 0, kRopBrushWhereWhite);
        ::SelectObject(target, old);
    }
}

// An image drawn into the pass DC goes onto the destination: stretched to the
// pass size, or keyed, or both.
void CQelPToolBarImages::EndDrawTarget(HDC hdcDest, int x, int y, const DrawTarget& t) {
    if (!t.bViaPass) return;
    CDC* pPass = CDC::FromHandle(t.hdc);
    int cx = t.rectSrc.Width(), cy = t.rectSrc.Height();
    if (m_bPassStretch)
        BlitTransparent(hdcDest, x, y, cx, cy, pPass, 0, 0, OrFace(t.clrKey), m_sizePassDest.cx, m_sizePassDest.cy);
    else if (t.clrKey != QelNoColor)
        BlitTransparent(hdcDest, x, y, cx, cy, pPass, 0, 0, t.clrKey, -1, -1);
}

BOOL CQelPToolBarImages::DrawEx(CDC* pDC, CRect rect, int iImageIndex, int horzAlign, int vertAlign, CRect rectSrc,
                                BYTE alphaSrc, BOOL bIsIgnoreAlpha) {
    if (!pDC || !m_hbmStrip) return FALSE;
    if (rectSrc.IsRectEmpty()) rectSrc = CRect(CPoint(0, 0), m_sizeCell);
    if (rectSrc.IsRectEmpty()) return FALSE;
    CRect rectImage;
    PlaceOnAxis(horzAlign, rect.left, rect.right, rectImage.left, rectImage.right, rectSrc.left, rectSrc.right);
    PlaceOnAxis(vertAlign, rect.top, rect.bottom, rectImage.top, rectImage.bottom, rectSrc.top, rectSrc.bottom);
    if (rectImage.IsRectEmpty() || rectSrc.IsRectEmpty()) return FALSE;
    if (iImageIndex < 0 || iImageIndex >= m_nCount) return FALSE;

    if (!g_QelGlobalData.bIsWin9x) {
        Lock();
        HGDIOBJ old = ::SelectObject(g_hdcImages, m_hbmStrip);
        BOOL ok = FALSE;
        int sx = iImageIndex * m_sizeCell.cx + rectSrc.left;
        if (g_pfnAlphaBlend && (m_nBitsPerPixel == 32 || alphaSrc < 255)) {
            BYTE flags = (BYTE)((bIsIgnoreAlpha || m_nBitsPerPixel < 32) ? 0 : AC_SRC_ALPHA);
            BLENDFUNCTION bf = {AC_SRC_OVER, 0, alphaSrc, flags};
            ok =
                g_pfnAlphaBlend(pDC->GetSafeHdc(), rectImage.left, rectImage.top, rectImage.Width(), rectImage.Height(),
                                g_hdcImages, sx, rectSrc.top, rectSrc.Width(), rectSrc.Height(), bf);
        } else if (m_clrTransparent == QelNoColor) {
            ok = ::StretchBlt(pDC->GetSafeHdc(), rectImage.left, rectImage.top, rectImage.Width(), rectImage.Height(),
                              g_hdcImages, sx, rectSrc.top, rectSrc.Width(), rectSrc.Height(), SRCCOPY);
        }
        ::SelectObject(g_hdcImages, old);
        Unlock();
        if (ok) return TRUE;
    }
    BOOL savedMask = m_bPassMask;
    m_bPassMask = FALSE;
    QelImagePassState ps;
    BOOL result = FALSE;
    if (PrepareDrawImage(ps, rectImage.Size())) {
        m_rectSubImage = rectSrc;
        result = Draw(pDC, rectImage.left, rectImage.top, iImageIndex, FALSE, FALSE, FALSE, FALSE, FALSE, alphaSrc,
                      bIsIgnoreAlpha);
        m_rectSubImage.SetRectEmpty();
        EndDrawImage(ps);
    }
    m_bPassMask = savedMask;
    return result;
}

void CQelPToolBarImages::BlitTransparent(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, CDC* pDcSrc,
                                         int nXSrc, int nYSrc, COLORREF colorTransparent, int nWidthDest,
                                         int nHeightDest) {
    if (!pDcSrc) return;
    HDC src = pDcSrc->GetSafeHdc();
    int cx = nWidthDest == -1 ? nWidth : nWidthDest;
    int cy = nHeightDest == -1 ? nHeight : nHeightDest;
    BindMsImg32();
    if (g_pfnTransparentBlt && !g_bImagesRTL && !g_QelGlobalData.bIsWin9x) {
        if (g_pfnTransparentBlt(hdcDest, nXDest, nYDest, cx, cy, src, nXSrc, nYSrc, nWidth, nHeight, colorTransparent))
            return;
    }
    HDC colorDC = ::CreateCompatibleDC(hdcDest), maskDC = ::CreateCompatibleDC(hdcDest);
    HBITMAP colorBmp = ::CreateCompatibleBitmap(hdcDest, cx, cy);
    HBITMAP maskBmp = ::CreateBitmap(cx, cy, 1, 1, NULL);
    if (colorDC && maskDC && colorBmp && maskBmp) {
        HGDIOBJ oc = ::SelectObject(colorDC, colorBmp), om = ::SelectObject(maskDC, maskBmp);
        if (cx == nWidth && cy == nHeight)
            ::BitBlt(colorDC, 0, 0, cx, cy, src, nXSrc, nYSrc, SRCCOPY);
        else
            ::StretchBlt(colorDC, 0, 0, cx, cy, src, nXSrc, nYSrc, nWidth, nHeight, SRCCOPY);
        ::SetBkColor(colorDC, colorTransparent);
        ::BitBlt(maskDC, 0, 0, cx, cy, colorDC, 0, 0, SRCCOPY);
        ::SetBkColor(colorDC, RGB(0, 0, 0));
        ::SetTextColor(colorDC, RGB(255, 255, 255));
        ::BitBlt(colorDC, 0, 0, cx, cy, maskDC, 0, 0, SRCAND);
        COLORREF oldBk = ::SetBkColor(hdcDest, RGB(255, 255, 255));
        COLORREF oldText = ::SetTextColor(hdcDest, RGB(0, 0, 0));
        ::BitBlt(hdcDest, nXDest, nYDest, cx, cy, maskDC, 0, 0, SRCAND);
        ::BitBlt(hdcDest, nXDest, nYDest, cx, cy, colorDC, 0, 0, SRCPAINT);
        ::SetBkColor(hdcDest, oldBk);
        ::SetTextColor(hdcDest, oldText);
        ::SelectObject(colorDC, oc);
        ::SelectObject(maskDC, om);
    }
    if (colorBmp) ::DeleteObject(colorBmp);
    if (maskBmp) ::DeleteObject(maskBmp);
    if (colorDC) ::DeleteDC(colorDC);
    if (maskDC) ::DeleteDC(maskDC);
}

void CQelPToolBarImages::FillDitheredRect(CDC* pDC, const CRect& rect) {
    if (!pDC) return;
    HBRUSH br = (HBRUSH)g_QelGlobalData.brLight.GetSafeHandle();
    if (g_bDrawOnGlass) {
        LOGBRUSH lb = {};
        ::GetObjectW(br, sizeof(lb), &lb);
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, lb.lbColor, QelNoColor);
        return;
    }
    ::FillRect(pDC->GetSafeHdc(), &rect, br);
}
