// Image strips: writing them out. Bitmap and PNG files (straight, not
// premultiplied colour), DIBs, image lists, icons, the clipboard and window
// regions.
#include <cmath>

#include "CQelPPngImage.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolBarImagesInternal.h"
#include "QelClipboard.h"

using namespace QelStrip;

// ---------------------------------------------------------------------------
// Saving and export

HANDLE CQelPToolBarImages::BitmapToDIB(HBITMAP hbmp, DWORD dwCompression) {
    if (!hbmp || dwCompression == BI_BITFIELDS) return NULL;
    BITMAP bm = {};
    if (!::GetObjectW(hbmp, sizeof(bm), &bm)) return NULL;
    WORD bits = (WORD)(bm.bmPlanes * bm.bmBitsPixel);
    if (bits <= 1)
        bits = 1;
    else if (bits <= 4)
        bits = 4;
    else if (bits <= 8)
        bits = 8;
    else if (bits <= 24)
        bits = 24;
    else
        bits = 32;
    int colors = bits <= 8 ? (1 << bits) : 0;
    BITMAPINFOHEADER bi = {};
    bi.biSize = sizeof(bi);
    bi.biWidth = bm.bmWidth;
    bi.biHeight = std::abs(bm.bmHeight);
    bi.biPlanes = 1;
    bi.biBitCount = bits;
    bi.biCompression = dwCompression;
    DWORD stride = ((bm.bmWidth * bits + 31) / 32) * 4;
    bi.biSizeImage = stride * bi.biHeight;
    size_t header = sizeof(bi) + colors * sizeof(RGBQUAD);
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE, header + bi.biSizeImage);
    if (!hMem) return NULL;
    BYTE* p = (BYTE*)::GlobalLock(hMem);
    memcpy(p, &bi, sizeof(bi));
    HDC hdc = ::GetDC(NULL);
    HPALETTE oldPal = ::SelectPalette(hdc, (HPALETTE)::GetStockObject(DEFAULT_PALETTE), FALSE);
    ::RealizePalette(hdc);
    int ok = ::GetDIBits(hdc, hbmp, 0, bi.biHeight, p + header, (BITMAPINFO*)p, DIB_RGB_COLORS);
    ::SelectPalette(hdc, oldPal, FALSE);
    ::ReleaseDC(NULL, hdc);
    // Colour table entries that are current 3-D colours go back to the
    // standard ones, so that the file does not depend on the colour scheme.
    RGBQUAD* table = (RGBQUAD*)(p + sizeof(bi));
    for (int i = 0; i < colors; ++i) {
        COLORREF c = RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue);
        COLORREF m = MapFromSysColor(c, FALSE);
        table[i].rgbRed = GetRValue(m), table[i].rgbGreen = GetGValue(m), table[i].rgbBlue = GetBValue(m);
    }
    ::GlobalUnlock(hMem);
    if (!ok) {
        ::GlobalFree(hMem);
        return NULL;
    }
    return hMem;
}

BOOL CQelPToolBarImages::SaveToFile(LPCTSTR lpszPath) {
    if (!m_hbmStrip || m_bFileReadOnly) return FALSE;
    CString path = lpszPath ? CString(lpszPath) : m_strFile;
    if (path.IsEmpty()) return FALSE;
    if (!m_bModified && path.CompareNoCase(m_strFile) == 0) return TRUE;
    if (EndsWithNoCase(path, L".png") && m_nBitsPerPixel >= 24) {
        // The file keeps straight (not premultiplied) colour.
        HBITMAP copy = CopyBitmap(m_hbmStrip);
        if (!copy) return FALSE;
        if (m_nBitsPerPixel == 32) UnPreMultiplyAlpha(copy);
        CQelPPngImage png;
        png.Attach(copy);
        if (!png.SaveToFile(path)) return FALSE;
        m_bModified = FALSE;
        return TRUE;
    }
    // A 32-bit file keeps straight colour too, so that loading it back
    // premultiplies it once.
    HBITMAP straight = m_nBitsPerPixel == 32 ? CopyBitmap(m_hbmStrip) : NULL;
    if (straight) UnPreMultiplyAlpha(straight);
    HANDLE hDib = BitmapToDIB(straight ? straight : m_hbmStrip, BI_RGB);
    if (straight) ::DeleteObject(straight);
    if (!hDib) return FALSE;
    BYTE* p = (BYTE*)::GlobalLock(hDib);
    SIZE_T size = ::GlobalSize(hDib);
    const BITMAPINFOHEADER* bi = (const BITMAPINFOHEADER*)p;
    DWORD colors = bi->biBitCount <= 8 ? (1u << bi->biBitCount) : 0;
    BITMAPFILEHEADER fh = {};
    fh.bfType = 19778;
    fh.bfSize = (DWORD)(size + sizeof(fh));
    fh.bfOffBits = (DWORD)(bi->biSize + colors * sizeof(RGBQUAD) + sizeof(fh));
    BOOL ok = FALSE;
    HANDLE f = ::CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (f != INVALID_HANDLE_VALUE) {
        DWORD n1 = 0, n2 = 0;
        ok = ::WriteFile(f, &fh, sizeof(fh), &n1, NULL) && ::WriteFile(f, p, (DWORD)size, &n2, NULL) &&
             n1 == sizeof(fh) && n2 == size;
        ::CloseHandle(f);
    }
    ::GlobalUnlock(hDib);
    ::GlobalFree(hDib);
    if (ok) m_bModified = FALSE;
    return ok;
}

BOOL CQelPToolBarImages::ExportToImageList(CImageList& imageList) {
    imageList.DeleteImageList();
    if (!m_hbmStrip) return FALSE;
    UINT flags;
    switch (m_nBitsPerPixel) {
    case 8: flags = ILC_COLOR8; break;
    case 16: flags = ILC_COLOR16; break;
    case 24: flags = ILC_COLOR24; break;
    case 32: flags = ILC_COLOR32; break;
    default: flags = ILC_COLOR4; break;
    }
    if (m_nBitsPerPixel != 32) flags |= ILC_MASK;
    if (!imageList.Create(m_sizeCell.cx, m_sizeCell.cy, flags, 0, 0)) return FALSE;
    HBITMAP copy = CopyBitmap(m_hbmStrip);
    if (m_nBitsPerPixel == 32) {
        if (!copy) return FALSE;
        UnPreMultiplyAlpha(copy);
        ImageList_Add(imageList.GetSafeHandle(), copy, NULL);
    } else if (copy) {
        ImageList_AddMasked(imageList.GetSafeHandle(), copy, OrFace(m_clrTransparent));
    } else {
        ImageList_AddMasked(imageList.GetSafeHandle(), m_hbmStrip, OrFace(m_clrTransparent));
    }
    if (copy) ::DeleteObject(copy);
    return TRUE;
}

HICON CQelPToolBarImages::ExtractIcon(int nIndex) {
    if (nIndex < 0 || nIndex >= m_nCount) return NULL;
    CImageList list;
    if (!ExportToImageList(list)) return NULL;
    return ImageList_GetIcon(list.GetSafeHandle(), nIndex, ILD_NORMAL);
}

BOOL CQelPToolBarImages::CopyImageToClipboard(int nIndex) {
    if (nIndex < 0 || nIndex >= m_nCount) return FALSE;
    return QelCopyDrawingToClipboard(m_sizeCell, [this, nIndex](CDC* pDC) {
        QelImagePassState ps;
        if (PrepareDrawImage(ps)) {
            Draw(pDC, 0, 0, nIndex);
            EndDrawImage(ps);
        }
    });
}

HRGN CQelPToolBarImages::CreateRegionFromImage(HBITMAP hbmp, COLORREF clrTransparent) {
    if (!hbmp) return NULL;
    CSize size = BitmapSize(hbmp);
    HRGN rgn = ::CreateRectRgn(0, 0, size.cx, size.cy);
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, hbmp);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (::GetPixel(hdc, x, y) == clrTransparent) {
                HRGN px = ::CreateRectRgn(x, y, x + 1, y + 1);
                ::CombineRgn(rgn, rgn, px, RGN_DIFF);
                ::DeleteObject(px);
            }
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    return rgn;
}
