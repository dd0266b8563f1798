// PNG decoding and encoding on GDI+ (started once per process, on first use).
#include <windows.h>

#include <cstring>
#include <gdiplus.h>
#include <objidl.h>
#include <vector>

#include "CQelPPngImage.h"

namespace {

// Starts GDI+ once; it stays up for the life of the process.
bool GdiplusReady() {
    static bool ready = [] {
        Gdiplus::GdiplusStartupInput input;
        ULONG_PTR token = 0;
        return Gdiplus::GdiplusStartup(&token, &input, NULL) == Gdiplus::Ok;
    }();
    return ready;
}

bool PngEncoder(CLSID* clsid) {
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
    std::vector<BYTE> buf(size);
    Gdiplus::ImageCodecInfo* codecs = (Gdiplus::ImageCodecInfo*)buf.data();
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < count; ++i)
        if (codecs[i].MimeType && wcscmp(codecs[i].MimeType, L"image/png") == 0) {
            *clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

// A bottom-up DIB section of the decoded image at the image's own depth:
// 32-bit straight BGRA when it has alpha, 1, 4 or 8 bits with the image's
// palette for a palette image, else 24-bit.
HBITMAP DibFromGdiplus(Gdiplus::Bitmap& image) {
    if (image.GetLastStatus() != Gdiplus::Ok) return NULL;
    UINT w = image.GetWidth(), h = image.GetHeight();
    if (w == 0 || h == 0) return NULL;
    const Gdiplus::PixelFormat format = image.GetPixelFormat();
    const bool indexedFormat = Gdiplus::IsIndexedPixelFormat(format);
    // A palette image's transparency is in its palette: some entry below
    // full alpha (the image flag may also be set for an opaque palette).
    std::vector<BYTE> paletteBytes;
    Gdiplus::ColorPalette* pPalette = NULL;
    if (indexedFormat) {
        const INT nPaletteSize = image.GetPaletteSize();
        if (nPaletteSize > 0) {
            paletteBytes.resize(nPaletteSize);
            pPalette = (Gdiplus::ColorPalette*)paletteBytes.data();
            if (image.GetPalette(pPalette, nPaletteSize) != Gdiplus::Ok || pPalette->Count == 0 ||
                pPalette->Count > (1u << Gdiplus::GetPixelFormatSize(format)))
                pPalette = NULL;
        }
    }
    bool alpha;
    if (pPalette != NULL) {
        alpha = false;
        for (UINT i = 0; i < pPalette->Count; i++)
            if ((pPalette->Entries[i] >> 24) != 0xFF) alpha = true;
    } else {
        alpha = Gdiplus::IsAlphaPixelFormat(format) || (image.GetFlags() & Gdiplus::ImageFlagsHasAlpha) != 0;
    }
    const bool indexed = !alpha && pPalette != NULL;
    int bpp = alpha ? 32 : indexed ? (int)Gdiplus::GetPixelFormatSize(format) : 24;
    Gdiplus::PixelFormat lockFormat = alpha ? PixelFormat32bppARGB : indexed ? format : PixelFormat24bppRGB;
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    BITMAPINFO& bi = *(BITMAPINFO*)info.data();
    if (indexed) {
        for (UINT i = 0; i < pPalette->Count; i++) {
            const Gdiplus::ARGB argb = pPalette->Entries[i];
            bi.bmiColors[i].rgbRed = (BYTE)(argb >> 16);
            bi.bmiColors[i].rgbGreen = (BYTE)(argb >> 8);
            bi.bmiColors[i].rgbBlue = (BYTE)argb;
        }
        bi.bmiHeader.biClrUsed = pPalette->Count;
    }
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = (LONG)w;
    bi.bmiHeader.biHeight = (LONG)h;  // bottom-up, like every DIB of the library
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = (WORD)bpp;
    bi.bmiHeader.biCompression = BI_RGB;
    BYTE* bits = NULL;
    HBITMAP hbm = ::CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, (void**)&bits, NULL, 0);
    if (!hbm) return NULL;
    Gdiplus::BitmapData data = {};
    data.Width = w;
    data.Height = h;
    INT stride = (INT)(((w * bpp + 31) / 32) * 4);
    data.Stride = -stride;  // top row last in memory
    data.PixelFormat = lockFormat;
    data.Scan0 = bits + (size_t)(h - 1) * stride;
    Gdiplus::Rect rect(0, 0, (INT)w, (INT)h);
    if (image.LockBits(&rect, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, data.PixelFormat,
                       &data) != Gdiplus::Ok) {
        ::DeleteObject(hbm);
        return NULL;
    }
    image.UnlockBits(&data);
    return hbm;
}

}  // namespace

BOOL CQelPPngImage::Load(UINT uiResID, HINSTANCE hinstRes) {
    return LoadFromResource(MAKEINTRESOURCEW(uiResID), hinstRes);
}

BOOL CQelPPngImage::LoadFromResource(LPCTSTR lpszResourceName, HINSTANCE hinstRes) {
    if (!lpszResourceName) return FALSE;
    if (!hinstRes) hinstRes = AfxGetResourceHandle();
    HRSRC hRsrc = ::FindResourceW(hinstRes, lpszResourceName, ResourceType());
    if (!hRsrc) return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hinstRes, hRsrc);
    if (!hGlobal) return FALSE;
    LPBYTE bytes = (LPBYTE)::LockResource(hGlobal);
    if (!bytes) {
        ::FreeResource(hGlobal);
        return FALSE;
    }
    BOOL ok = LoadFromBuffer(bytes, ::SizeofResource(hinstRes, hRsrc));
    ::FreeResource(hGlobal);
    return ok;
}

BOOL CQelPPngImage::LoadFromBuffer(LPBYTE lpBuffer, UINT uiSize) {
    if (!lpBuffer || uiSize == 0 || !GdiplusReady()) return FALSE;
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE, uiSize);
    if (!hMem) return FALSE;
    void* p = ::GlobalLock(hMem);
    memcpy(p, lpBuffer, uiSize);
    ::GlobalUnlock(hMem);
    IStream* stream = NULL;
    HBITMAP hbm = NULL;
    if (SUCCEEDED(::CreateStreamOnHGlobal(hMem, FALSE, &stream))) {
        {
            Gdiplus::Bitmap image(stream, FALSE);
            hbm = DibFromGdiplus(image);
        }
        stream->Release();
    }
    ::GlobalFree(hMem);
    if (!hbm) return FALSE;
    DeleteObject();
    Attach(hbm);
    return TRUE;
}

BOOL CQelPPngImage::LoadFromFile(LPCTSTR lpszPath) {
    if (!lpszPath || !GdiplusReady()) return FALSE;
    HBITMAP hbm = NULL;
    {
        Gdiplus::Bitmap image(lpszPath, FALSE);
        hbm = DibFromGdiplus(image);
    }
    if (!hbm) return FALSE;
    DeleteObject();
    Attach(hbm);
    return TRUE;
}

BOOL CQelPPngImage::SaveToFile(LPCTSTR lpszPath) {
    if (!lpszPath) return FALSE;
    CFile file;
    if (!file.Open(lpszPath, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone)) return FALSE;
    return Save(file);
}

BOOL CQelPPngImage::Save(CFile& file) {
    BYTE* bytes = NULL;
    DWORD size = SaveToBuffer(bytes);
    if (size == 0) return FALSE;
    BOOL ok = TRUE;
    try {
        file.Write(bytes, size);
    } catch (CFileException* e) {
        e->Delete();
        ok = FALSE;
    }
    delete[] bytes;
    return ok;
}

namespace {
// The bytes of one row of a DIB of this width and depth (rows are DWORD aligned).
int DibRowBytes(int nWidth, int nBits) { return ((nWidth * nBits + 31) / 32) * 4; }

// The rows of a 24- or 32-bit bitmap, top row first.
BOOL ReadRowsTopFirst(HBITMAP hbm, int nWidth, int nHeight, int nBits, std::vector<BYTE>& rows) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = nWidth;
    bi.bmiHeader.biHeight = -nHeight;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = (WORD)nBits;
    bi.bmiHeader.biCompression = BI_RGB;
    rows.assign((size_t)DibRowBytes(nWidth, nBits) * nHeight, 0);
    ::GdiFlush();
    HDC hdc = ::GetDC(NULL);
    const int nRead = ::GetDIBits(hdc, hbm, 0, (UINT)nHeight, rows.data(), &bi, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, hdc);
    return nRead == nHeight;
}
}  // namespace

DWORD CQelPPngImage::SaveToBuffer(BYTE*& lpBuffer) {
    lpBuffer = NULL;
    HBITMAP hbm = (HBITMAP)GetSafeHandle();
    if (!hbm || !GdiplusReady()) return 0;
    CLSID clsid;
    if (!PngEncoder(&clsid)) return 0;
    DIBSECTION ds = {};
    int n = ::GetObjectW(hbm, sizeof(ds), &ds);
    if (n == 0) return 0;

    Gdiplus::Bitmap* image = NULL;
    std::vector<BYTE> rows;
    const int nBits = ds.dsBm.bmBitsPixel;
    if (n == sizeof(DIBSECTION) && ds.dsBm.bmBits && (nBits == 32 || nBits == 24)) {
        // From the bits, so that a 32-bit bitmap keeps its alpha. GetDIBits
        // gives the rows top first whatever the section's own row order (the
        // sign of the height that GetObject reports cannot tell it).
        const int w = ds.dsBm.bmWidth, h = ds.dsBm.bmHeight < 0 ? -ds.dsBm.bmHeight : ds.dsBm.bmHeight;
        if (!ReadRowsTopFirst(hbm, w, h, nBits, rows)) return 0;
        image = new Gdiplus::Bitmap(w, h, DibRowBytes(w, nBits),
                                    nBits == 32 ? PixelFormat32bppARGB : PixelFormat24bppRGB, rows.data());
    } else {
        image = Gdiplus::Bitmap::FromHBITMAP(hbm, NULL);
    }
    if (!image) return 0;
    DWORD result = 0;
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 0);
    IStream* stream = NULL;
    if (hMem && SUCCEEDED(::CreateStreamOnHGlobal(hMem, FALSE, &stream))) {
        if (image->GetLastStatus() == Gdiplus::Ok && image->Save(stream, &clsid, NULL) == Gdiplus::Ok) {
            STATSTG st = {};
            LARGE_INTEGER zero = {};
            if (SUCCEEDED(stream->Stat(&st, STATFLAG_NONAME)) && st.cbSize.QuadPart > 0 &&
                SUCCEEDED(stream->Seek(zero, STREAM_SEEK_SET, NULL))) {
                DWORD size = (DWORD)st.cbSize.QuadPart;
                BYTE* buf = new BYTE[size];
                ULONG read = 0;
                if (SUCCEEDED(stream->Read(buf, size, &read)) && read == size) {
                    lpBuffer = buf;
                    result = size;
                } else {
                    delete[] buf;
                }
            }
        }
        stream->Release();
    }
    if (hMem) ::GlobalFree(hMem);
    delete image;
    return result;
}
