// CQelPBitmapCache: making the cached frames of a renderer and cutting them
// into three parts when they are drawn.
#include "CQelPBitmapCache.h"
#include "CQelPControlRenderer.h"
#include "QelNoColor.h"

HBITMAP(WINAPI* CQelPBitmapCache::s_pfnCreateDIBSection)
(HDC, const BITMAPINFO*, UINT, void**, HANDLE, DWORD) = ::CreateDIBSection;

namespace {

// The alignments of CQelPToolBarImages::DrawEx.
enum { BitmapCacheAlignNear = 0, BitmapCacheAlignFar = 2, BitmapCacheAlignStretch = 3 };

// A bottom-up 32-bit DIB section of `size`, NULL when it or its bits could
// not be made.
HBITMAP CreateBitmapCacheFrame(const CSize& size) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = size.cx;
    bmi.bmiHeader.biHeight = size.cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    bmi.bmiHeader.biSizeImage = (DWORD)(size.cx * size.cy * 4);
    void* pBits = NULL;
    HBITMAP hBitmap = CQelPBitmapCache::s_pfnCreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hBitmap != NULL && pBits == NULL) {
        ::DeleteObject(hBitmap);
        hBitmap = NULL;
    }
    return hBitmap;
}

}  // namespace

// ---------------------------------------------------------------------------
// One entry

CQelPBitmapCache::CBitmapCacheItem::CBitmapCacheItem() : m_bMirror(FALSE) {}

CQelPBitmapCache::CBitmapCacheItem::~CBitmapCacheItem() {}

BOOL CQelPBitmapCache::CBitmapCacheItem::Cache(const CSize& size, CQelPControlRenderer& renderer) {
    m_Images.Clear();
    if (size.cx <= 0 || size.cy <= 0) return FALSE;

    const int nFrames = renderer.GetFrameCount();
    if (nFrames <= 0) return FALSE;

    m_Images.SetImageSize(size);
    if (m_Images.GetTransparentColor() != QelNoColor) {
        m_Images.SetTransparentColor(QelNoColor);
        m_Images.CreateStateBitmap(0);
        m_Images.CreateStateBitmap(1);
    }

    for (int i = 0; i < nFrames; i++) {
        HBITMAP hBitmap = CreateBitmapCacheFrame(size);
        if (hBitmap == NULL) return FALSE;

        CDC dc;
        if (!dc.CreateCompatibleDC(NULL)) {
            ::DeleteObject(hBitmap);
            return FALSE;
        }
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);

        // The frames are drawn unmirrored; the entry remembers the mirror
        // state so that its caps are taken from the matching ends.
        m_bMirror = renderer.IsMirror();
        if (m_bMirror) renderer.Mirror();
        renderer.Draw(&dc, CRect(0, 0, size.cx, size.cy), (UINT)i, 255);
        if (m_bMirror) renderer.Mirror();

        ::SelectObject(dc.GetSafeHdc(), hOld);
        const BOOL bAdded = m_Images.AddImage(hBitmap, TRUE) >= 0;
        ::DeleteObject(hBitmap);
        if (!bAdded) return FALSE;
    }
    return TRUE;
}

void CQelPBitmapCache::CBitmapCacheItem::AddImage(HBITMAP hBitmap) { m_Images.AddImage(hBitmap, TRUE); }

void CQelPBitmapCache::CBitmapCacheItem::Draw(CDC* pDC, CRect rect, int iImageIndex, BYTE alphaSrc) {
    if (pDC == NULL) return;
    const CSize size = m_Images.GetImageSize();
    rect.right = rect.left + size.cx;
    rect.bottom = rect.top + size.cy;
    m_Images.DrawEx(pDC, rect, iImageIndex, BitmapCacheAlignNear, BitmapCacheAlignNear, CRect(0, 0, 0, 0), alphaSrc);
}

void CQelPBitmapCache::CBitmapCacheItem::DrawThreePart(CDC* pDC, CRect rect, CSize sizeSides, int iImageIndex,
                                                       BYTE alphaSrc) {
    if (pDC == NULL || iImageIndex < 0 || iImageIndex >= m_Images.GetCount()) return;
    const CSize size = m_Images.GetImageSize();
    CRect rectSrc(0, 0, size.cx, size.cy);

    if (sizeSides.cx > 0) {
        CRect rectCap =
            m_bMirror ? CRect(size.cx - sizeSides.cx, 0, size.cx, size.cy) : CRect(0, 0, sizeSides.cx, size.cy);
        rectCap.IntersectRect(rectCap, rectSrc);
        if (!rectCap.IsRectEmpty())
            m_Images.DrawEx(pDC, rect, iImageIndex, BitmapCacheAlignNear, BitmapCacheAlignNear, rectCap, alphaSrc);
        if (m_bMirror)
            rectSrc.right -= sizeSides.cx;
        else
            rectSrc.left += sizeSides.cx;
    }

    if (sizeSides.cy > 0) {
        CRect rectCap = m_bMirror ? CRect(rectSrc.left, 0, rectSrc.left + sizeSides.cy, size.cy)
                                  : CRect(rectSrc.right - sizeSides.cy, 0, rectSrc.right, size.cy);
        rectCap.IntersectRect(rectCap, CRect(0, 0, size.cx, size.cy));
        if (!rectCap.IsRectEmpty())
            m_Images.DrawEx(pDC, rect, iImageIndex, BitmapCacheAlignFar, BitmapCacheAlignNear, rectCap, alphaSrc);
        if (m_bMirror)
            rectSrc.left += sizeSides.cy;
        else
            rectSrc.right -= sizeSides.cy;
    }

    if (rectSrc.Width() >= 1) {
        CRect rectMiddle(rect.left + sizeSides.cx, rect.top, rect.right - sizeSides.cy, rect.bottom);
        if (rectMiddle.Width() > 0)
            m_Images.DrawEx(pDC, rectMiddle, iImageIndex, BitmapCacheAlignStretch, BitmapCacheAlignNear, rectSrc,
                            alphaSrc);
    }
}

// ---------------------------------------------------------------------------
// The cache

CQelPBitmapCache::CQelPBitmapCache() {}

CQelPBitmapCache::~CQelPBitmapCache() { Clear(); }

int CQelPBitmapCache::Cache(const CSize& size, CQelPControlRenderer& renderer) {
    if (FindSize(size) >= 0) return -1;

    CBitmapCacheItem* pItem = new CBitmapCacheItem;
    if (!pItem->Cache(size, renderer)) {
        delete pItem;
        return -1;
    }
    m_Sizes.Add(size);
    return (int)m_Cache.Add(pItem);
}

int CQelPBitmapCache::AddCachedSize(int nHeight, CQelPControlRenderer& renderer) {
    return Cache(CSize(renderer.GetParams().m_rectImage.Width(), nHeight), renderer);
}

int CQelPBitmapCache::FindSize(const CSize& size) const {
    for (INT_PTR i = 0; i < m_Sizes.GetSize(); i++)
        if (m_Sizes[i] == size) return (int)i;
    return -1;
}

CQelPBitmapCache::CBitmapCacheItem* CQelPBitmapCache::GetItem(int nIndex) {
    if (nIndex < 0 || nIndex >= m_Cache.GetSize()) return NULL;
    return m_Cache[nIndex];
}

void CQelPBitmapCache::Clear() {
    for (INT_PTR i = 0; i < m_Cache.GetSize(); i++) delete m_Cache[i];
    m_Cache.RemoveAll();
    m_Sizes.RemoveAll();
}
