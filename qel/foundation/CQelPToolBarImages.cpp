// Image strips: loading, conversion, variants, resampling, saving and the
// drawing passes. See CQelPToolBarImages.h for the model.
#include "CQelPToolBarImages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "CDibHelper.h"
#include "CQelPDrawManager.h"
#include "CQelPPngImage.h"
#include "CQelPZoomKernel.h"
#include "QelClipboard.h"
#include "QelGlobalData.h"
#include "QelImageLook.h"
#include "QelImageProcessing.h"
#include "QelStartup.h"
#include "QelNoColor.h"

HDC g_hdcImages = NULL;
HDC g_hdcImagesMask = NULL;
HINSTANCE g_hinstMsImg32 = NULL;
QEL_ALPHABLEND g_pfnAlphaBlend = NULL;
QEL_TRANSPARENTBLT g_pfnTransparentBlt = NULL;
BOOL g_bImagesRTL = FALSE;
BOOL g_bImagesThreadSafe = FALSE;
CRITICAL_SECTION g_csImages;

namespace {

const BYTE kDisabledOpacity = 127;  // disabled 32-bit images
const BYTE kFadedOpacity = 150;     // inactive faded images
const BYTE kShadowOpacity = 80;     // shadows of 32-bit images
const DWORD kRopBrushWhereBlack = 0x00B8074A;  // brush where the mask is black
const DWORD kRopBrushWhereWhite = 0x00E20746;  // brush where the mask is white

bool g_bMsImg32Bound = false;

// The drawing lock, made at static start-up in the image strips' slot and
// deleted at exit.
struct ImagesLock {
    ImagesLock() {
        ::InitializeCriticalSection(&g_csImages);
        QelStartupTrace("+g_csImages");
    }
    ~ImagesLock() {
        ::DeleteCriticalSection(&g_csImages);
        QelStartupTrace("-g_csImages");
    }
};
ImagesLock g_imagesLock QEL_STARTUP(QelStartupImageStrips);

void Lock() {
    if (g_bImagesThreadSafe) ::EnterCriticalSection(&g_csImages);
}
void Unlock() {
    if (g_bImagesThreadSafe) ::LeaveCriticalSection(&g_csImages);
}

int BitmapDepth(HBITMAP hbm) {
    BITMAP bm = {};
    if (!hbm || !::GetObjectW(hbm, sizeof(bm), &bm)) return 0;
    return bm.bmBitsPixel;
}

CSize BitmapSize(HBITMAP hbm) {
    BITMAP bm = {};
    if (!hbm || !::GetObjectW(hbm, sizeof(bm), &bm)) return CSize(0, 0);
    return CSize(bm.bmWidth, std::abs(bm.bmHeight));
}

// A 32-bit DIB section with bits in memory, described.
bool Dib32(HBITMAP hbm, DIBSECTION& ds) {
    if (!hbm || ::GetObjectW(hbm, sizeof(ds), &ds) != sizeof(DIBSECTION)) return false;
    return ds.dsBm.bmBits != NULL && ds.dsBm.bmBitsPixel == 32;
}

COLORREF OrFace(COLORREF clr) { return clr == QelNoColor ? g_QelGlobalData.clrBtnFace : clr; }

BOOL ScreenAllowsEffects() { return g_QelGlobalData.nBitsPerPixel > 8 && g_QelGlobalData.bIsWin2000Plus; }

// A DIB section of the given depth (24 or 32 here) and size, bottom-up.
HBITMAP CreateDibOfDepth(int bpp, int w, int h, void** ppBits = NULL) {
    if (bpp == 32) return CQelPDrawManager::CreateBitmap32(CSize(w, h), ppBits);
    return CQelPDrawManager::CreateBitmap24(CSize(w, h), ppBits);
}

// A bitmap to hold bpp-deep images: a DIB section for 24 and 32 bits (so that
// alpha and direct pixel access survive), else a bitmap compatible with the
// screen.
HBITMAP CreateStripBitmap(int bpp, int w, int h) {
    if (bpp >= 24) return CreateDibOfDepth(bpp >= 32 ? 32 : 24, w, h);
    HDC screen = ::GetDC(NULL);
    HBITMAP hbm = ::CreateCompatibleBitmap(screen, w, h);
    ::ReleaseDC(NULL, screen);
    return hbm;
}

// Copies `src` (whole) into `dst` at (x, y).
void BlitBitmap(HBITMAP dst, int x, int y, HBITMAP src, CSize size) {
    HDC d = ::CreateCompatibleDC(NULL), s = ::CreateCompatibleDC(NULL);
    HGDIOBJ od = ::SelectObject(d, dst), os = ::SelectObject(s, src);
    ::BitBlt(d, x, y, size.cx, size.cy, s, 0, 0, SRCCOPY);
    ::SelectObject(d, od);
    ::SelectObject(s, os);
    ::DeleteDC(d);
    ::DeleteDC(s);
    ::GdiFlush();
}

// The directory of the program, with a trailing separator.
CString ProgramDirectory() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(NULL, path, MAX_PATH);
    wchar_t* slash = wcsrchr(path, L'\\');
    if (slash) slash[1] = 0;
    return CString(path);
}

bool EndsWithNoCase(const CString& s, LPCWSTR suffix) {
    int n = (int)wcslen(suffix);
    return s.GetLength() >= n && _wcsicmp((LPCWSTR)s + s.GetLength() - n, suffix) == 0;
}

// The 3-D colour map: bitmap colour -> system colour index.
struct Map3d {
    COLORREF clr;
    int nSysColor;
};
const Map3d kMap3d[] = {{RGB(0, 0, 0), COLOR_BTNTEXT},
                        {RGB(128, 128, 128), COLOR_BTNSHADOW},
                        {RGB(192, 192, 192), COLOR_BTNFACE},
                        {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT}};

COLORREF SwapRB(COLORREF c) { return RGB(GetBValue(c), GetGValue(c), GetRValue(c)); }

// Replaces colours of a bitmap: every pixel for which map answers true gets the
// new colour. DIB sections of 24 and 32 bits are edited in place; any other
// bitmap is replaced by an edited copy compatible with the screen.
template <class MapFn>
BOOL MapBitmapPixels(HBITMAP& hbm, MapFn map) {
    CDibHelper dib;
    if (dib.AttachBitmap(hbm) && dib.BytesPerPixel() >= 3) {
        ::GdiFlush();
        int bpp = dib.BytesPerPixel();
        for (int y = 0; y < dib.Rows(); ++y) {
            BYTE* p = dib.RowAt(y);
            for (int x = 0; x < dib.Width(); ++x, p += bpp) {
                if (bpp == 4 && p[3] == 0) continue;
                COLORREF out;
                if (map(RGB(p[2], p[1], p[0]), out)) p[0] = GetBValue(out), p[1] = GetGValue(out), p[2] = GetRValue(out);
            }
        }
        return TRUE;
    }
    CSize size = BitmapSize(hbm);
    if (size.cx <= 0) return FALSE;
    HDC screen = ::GetDC(NULL);
    HBITMAP copy = ::CreateCompatibleBitmap(screen, size.cx, size.cy);
    ::ReleaseDC(NULL, screen);
    if (!copy) return FALSE;
    BlitBitmap(copy, 0, 0, hbm, size);
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, copy);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) {
            COLORREF out;
            if (map(::GetPixel(hdc, x, y), out)) ::SetPixel(hdc, x, y, out);
        }
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    ::DeleteObject(hbm);
    hbm = copy;
    return TRUE;
}

BOOL MapBitmapTo3dColors(HBITMAP& hbm, BOOL bRgbQuad, COLORREF clrSrc, COLORREF clrDest) {
    if (!hbm) return FALSE;
    if (clrSrc != QelNoColor && clrDest == QelNoColor) return FALSE;
    return MapBitmapPixels(hbm, [&](COLORREF c, COLORREF& out) {
        if (clrSrc != QelNoColor) {
            if (c != clrSrc) return false;
            out = clrDest;
            return true;
        }
        for (const Map3d& m : kMap3d)
            if (c == m.clr) {
                out = g_QelGlobalData.GetSysColor(m.nSysColor);
                if (bRgbQuad) out = SwapRB(out);
                return true;
            }
        return false;
    });
}

// Resamples one image (sw x sh at sx, sy of the source) into the target at
// (tx, ty) with size tw x th, through two kernel tables.
void ResampleOne(const CDibHelper& src, int sx, int sy, int sw, int sh, const CDibHelper& dst, int tx, int ty,
                 int tw, int th, int nFilter) {
    CQelPZoomKernel kx, ky;
    kx.Create(sw, tw, 0, sw, nFilter);
    ky.Create(sh, th, 0, sh, nFilter);
    std::vector<double> tmp((size_t)sh * tw * 4);
    for (int y = 0; y < sh; ++y) {
        const BYTE* row = src.RowAt(sy + y) + sx * 4;
        for (int x = 0; x < tw; ++x) {
            double acc[4] = {0, 0, 0, 0};
            for (const auto& c : kx[x].contributions)
                for (int ch = 0; ch < 4; ++ch) acc[ch] += row[c.nIndex * 4 + ch] * c.dblWeight;
            for (int ch = 0; ch < 4; ++ch) tmp[((size_t)y * tw + x) * 4 + ch] = acc[ch];
        }
    }
    for (int y = 0; y < th; ++y) {
        BYTE* row = dst.RowAt(ty + y) + tx * 4;
        for (int x = 0; x < tw; ++x) {
            double acc[4] = {0, 0, 0, 0};
            for (const auto& c : ky[y].contributions)
                for (int ch = 0; ch < 4; ++ch) acc[ch] += tmp[((size_t)c.nIndex * tw + x) * 4 + ch] * c.dblWeight;
            BYTE* p = row + x * 4;
            for (int ch = 0; ch < 4; ++ch) p[ch] = (BYTE)(acc[ch] < 0 ? 0 : acc[ch] > 255 ? 255 : (int)acc[ch]);
            if (p[3] < 255) ClampColorToLimit(p, p[3]);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Process-wide state

void CQelPToolBarImages::BindMsImg32(BOOL bAgain) {
    if (g_bMsImg32Bound && !bAgain) return;
    g_bMsImg32Bound = true;
    // The module is loaded again before the old reference goes, so that it
    // never unloads in between.
    HINSTANCE hOld = g_hinstMsImg32;
    g_pfnAlphaBlend = NULL;
    g_pfnTransparentBlt = NULL;
    g_hinstMsImg32 = ::LoadLibraryW(L"msimg32.dll");
    if (hOld) ::FreeLibrary(hOld);
    if (!g_hinstMsImg32) return;
    g_pfnAlphaBlend = (QEL_ALPHABLEND)(void*)::GetProcAddress(g_hinstMsImg32, "AlphaBlend");
    if (!g_QelGlobalData.bIsWin9x)
        g_pfnTransparentBlt = (QEL_TRANSPARENTBLT)(void*)::GetProcAddress(g_hinstMsImg32, "TransparentBlt");
}

void CQelPToolBarImages::CleanUp() {
    if (g_hdcImages) ::DeleteDC(g_hdcImages);
    if (g_hdcImagesMask) ::DeleteDC(g_hdcImagesMask);
    g_hdcImages = g_hdcImagesMask = NULL;
    if (g_hinstMsImg32) ::FreeLibrary(g_hinstMsImg32);
    g_hinstMsImg32 = NULL;
    g_pfnAlphaBlend = NULL;
    g_pfnTransparentBlt = NULL;
    g_bMsImg32Bound = false;
}

BOOL CQelPToolBarImages::IsWin98OrLater() { return g_QelGlobalData.bIsWin98Plus; }

// ---------------------------------------------------------------------------
// Object

CQelPToolBarImages::CQelPToolBarImages()
    : m_sizeCell(16, 15),
      m_sizeCellUnscaled(0, 0),
      m_sizePassDest(0, 0),
      m_hbmStrip(NULL),
      m_hbmFaded(NULL),
      m_hbmShadowed(NULL),
      m_hbmGrayed(NULL),
      m_bFromFile(FALSE),
      m_bModified(FALSE),
      m_nCount(0),
      m_bPassStretch(FALSE),
      m_hbmPassOld(NULL),
      m_clrTransparent(QelNoColor),
      m_clrTransparentSaved(QelNoColor),
      m_bFileReadOnly(FALSE),
      m_bBorrowed(FALSE),
      m_clrShadow(g_QelGlobalData.clrBtnShadow),
      m_bPassFaded(FALSE),
      m_nBitsPerPixel(0),
      m_bGrayed(FALSE),
      m_nGrayPercent(0),
      m_nFadePercent(130),
      m_bMap3dColors(TRUE),
      m_bFadeAnyDepth(FALSE),
      m_bPremultiplyCheck(FALSE),
      m_bPassMask(TRUE),
      m_dblScale(1.0),
      m_bGrayScale(FALSE),
      m_dblGrayScaleFactor(1.0),
      m_pLender(NULL) {
    if (!g_hdcImages) g_hdcImages = ::CreateCompatibleDC(NULL);
    if (!g_hdcImagesMask) g_hdcImagesMask = ::CreateCompatibleDC(NULL);
    if (!g_hdcImages || !g_hdcImagesMask) AfxThrowResourceException();
    BindMsImg32();
    Reload();
}

CQelPToolBarImages::~CQelPToolBarImages() {
    if (m_bBorrowed) {
        DetachFromLender();
    } else {
        ReleaseBorrowers();
        DeleteStrip();
    }
    DeleteStateBitmaps();
}

void CQelPToolBarImages::ReleaseBorrowers() {
    // Borrowers of this strip are left empty instead of holding a handle that
    // is about to be deleted.
    for (CQelPToolBarImages* b : m_borrowers) {
        b->m_hbmStrip = NULL;
        b->m_nCount = 0;
        b->m_pLender = NULL;
    }
    m_borrowers.clear();
}

void CQelPToolBarImages::DetachFromLender() {
    if (m_pLender) {
        auto& v = m_pLender->m_borrowers;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    m_pLender = NULL;
}

void CQelPToolBarImages::DeleteStrip() {
    if (m_bBorrowed) {
        DetachFromLender();
        m_hbmStrip = NULL;
        return;
    }
    ReleaseBorrowers();
    if (m_hbmStrip) ::DeleteObject(m_hbmStrip);
    m_hbmStrip = NULL;
}

CSize CQelPToolBarImages::StripSize() const { return BitmapSize(m_hbmStrip); }

int CQelPToolBarImages::UpdateCount() {
    if (!m_hbmStrip || m_sizeCell.cx <= 0) {
        m_nCount = 0;
        return 0;
    }
    m_nCount = StripSize().cx / m_sizeCell.cx;
    return m_nCount;
}

int CQelPToolBarImages::GetResourceOffset(UINT uiResId) const {
    auto it = m_mapResOffset.find(uiResId);
    return it == m_mapResOffset.end() ? -1 : it->second;
}

COLORREF CQelPToolBarImages::SetTransparentColor(COLORREF clrTransparent) {
    COLORREF old = m_clrTransparent;
    if (clrTransparent != old) {
        m_clrTransparent = clrTransparent;
        CreateStateBitmap(0);
        CreateStateBitmap(1);
    }
    return old;
}

void CQelPToolBarImages::DeleteStateBitmaps() {
    if (m_hbmFaded) ::DeleteObject(m_hbmFaded);
    if (m_hbmShadowed) ::DeleteObject(m_hbmShadowed);
    if (m_hbmGrayed) ::DeleteObject(m_hbmGrayed);
    m_hbmFaded = m_hbmShadowed = m_hbmGrayed = NULL;
}

// ---------------------------------------------------------------------------
// Loading

BOOL CQelPToolBarImages::Load(UINT uiResID, HINSTANCE hinstRes, BOOL bAdd) {
    return LoadStr(MAKEINTRESOURCEW(uiResID), hinstRes, bAdd);
}

// Loads one source (PNG resource first, then bitmap resource), premultiplied
// or mapped to the 3-D colours as its depth asks.
BOOL CQelPToolBarImages::LoadBitmapSource(LPCTSTR lpszResourceName, HINSTANCE hinstRes, BOOL bReload,
                                          HBITMAP& hbmp) {
    hbmp = NULL;
    {
        CQelPPngImage png;
        if (png.LoadFromResource(lpszResourceName, hinstRes)) hbmp = (HBITMAP)png.Detach();
    }
    if (!hbmp) {
        UINT flags = LR_CREATEDIBSECTION;
        BOOL map = bReload ? (m_bMap3dColors && !g_QelGlobalData.bIsHighContrastBlack && !g_QelGlobalData.bIsHighContrastWhite)
                           : (m_bMap3dColors && !g_QelGlobalData.bIsHighContrastBlack);
        if (map) flags |= LR_LOADMAP3DCOLORS;
        hbmp = (HBITMAP)::LoadImageW(hinstRes ? hinstRes : AfxGetResourceHandle(), lpszResourceName, IMAGE_BITMAP, 0,
                                     0, flags);
    }
    if (!hbmp) return FALSE;
    int depth = BitmapDepth(hbmp);
    if (depth >= 32)
        PreMultiplyBitmap(hbmp);
    else if ((depth > 8 && m_bMap3dColors) || g_QelGlobalData.bIsHighContrastBlack)
        MapBitmapTo3dColors(hbmp, FALSE, QelNoColor, QelNoColor);
    return TRUE;
}

BOOL CQelPToolBarImages::LoadStr(LPCTSTR lpszResourceName, HINSTANCE hinstRes, BOOL bAdd) {
    if (m_bBorrowed || lpszResourceName == NULL) return FALSE;
    bool isId = IS_INTRESOURCE(lpszResourceName);
    UINT id = isId ? (UINT)(UINT_PTR)lpszResourceName : 0;
    if (!bAdd) {
        DeleteStrip();
        m_lstResId.clear();
        m_lstResInstance.clear();
        m_mapResOffset.clear();
        m_nBitsPerPixel = 0;
    } else if (isId && std::find(m_lstResId.begin(), m_lstResId.end(), id) != m_lstResId.end()) {
        return TRUE;
    }
    HBITMAP hbmp = NULL;
    if (!LoadBitmapSource(lpszResourceName, hinstRes, FALSE, hbmp)) return FALSE;
    int depth = BitmapDepth(hbmp);
    if (bAdd && m_hbmStrip && m_nBitsPerPixel < depth) UpgradeBitDepth(hbmp);
    m_nBitsPerPixel = std::max(m_nBitsPerPixel, depth);
    if (bAdd) {
        if (isId) m_mapResOffset[id] = m_nCount;
        AddImage(hbmp, FALSE);
        if (isId) {
            m_lstResId.push_back(id);
            m_lstResInstance.push_back(hinstRes);
        }
        ::DeleteObject(hbmp);
    } else {
        if (g_bImagesRTL) MirrorBitmap(hbmp, m_sizeCell.cx);
        m_hbmStrip = hbmp;
        // Recorded too, so that Reload can read the strip again.
        if (isId) {
            m_lstResId.push_back(id);
            m_lstResInstance.push_back(hinstRes);
            m_mapResOffset[id] = 0;
        }
    }
    UpdateCount();
    DeleteStateBitmaps();
    return TRUE;
}

BOOL CQelPToolBarImages::LoadFromFile(LPCTSTR lpszPath) {
    if (m_bBorrowed || !lpszPath) return FALSE;
    CString path(lpszPath);  // copied first: the argument may be m_strFile itself
    DeleteStrip();
    if (!wcspbrk(path, L"\\/:")) path = ProgramDirectory() + (LPCWSTR)path;
    HBITMAP hbmp = NULL;
    if (EndsWithNoCase(path, L".png")) {
        CQelPPngImage png;
        if (png.LoadFromFile(path)) hbmp = (HBITMAP)png.Detach();
    } else {
        UINT flags = LR_LOADFROMFILE | LR_CREATEDIBSECTION;
        if (m_bMap3dColors) flags |= LR_LOADMAP3DCOLORS;
        hbmp = (HBITMAP)::LoadImageW(AfxGetInstanceHandle(), path, IMAGE_BITMAP, 0, 0, flags);
    }
    if (!hbmp) return FALSE;
    BITMAP bm = {};
    if (!::GetObjectW(hbmp, sizeof(bm), &bm)) {
        ::DeleteObject(hbmp);
        return FALSE;
    }
    m_bFromFile = TRUE;
    m_strFile = path;
    DWORD attr = ::GetFileAttributesW(path);
    m_bFileReadOnly = attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_READONLY);
    m_nBitsPerPixel = bm.bmBitsPixel;
    if (m_nBitsPerPixel >= 32)
        PreMultiplyBitmap(hbmp);
    else if (m_nBitsPerPixel > 8 && m_bMap3dColors)
        MapBitmapTo3dColors(hbmp, FALSE, QelNoColor, QelNoColor);
    m_hbmStrip = hbmp;
    UpdateCount();
    DeleteStateBitmaps();
    return TRUE;
}

void CQelPToolBarImages::Reload() {
    if (m_bBorrowed) return;
    // Resampling is undone only where the sources can be read again; a strip
    // built from added bitmaps keeps its scaled images and cell size.
    bool reloadable = m_bFromFile || !m_lstResId.empty() || !m_hbmStrip;
    if (m_dblScale != 1.0 && reloadable) {
        m_dblScale = 1.0;
        m_nBitsPerPixel = 0;
        if (m_clrTransparentSaved != QelNoColor) {
            m_clrTransparent = m_clrTransparentSaved;
            m_clrTransparentSaved = QelNoColor;
        }
        m_sizeCell = m_sizeCellUnscaled;
        m_sizeCellUnscaled = CSize(0, 0);
        m_rectLastDraw.SetRectEmpty();
        m_rectSubImage.SetRectEmpty();
    }
    if (m_hbmStrip) {
        if (m_bFromFile) {
            LoadFromFile(m_strFile);
        } else if (!m_lstResId.empty()) {
            DeleteStrip();
            m_nBitsPerPixel = 0;
            m_nCount = 0;
            for (size_t i = 0; i < m_lstResId.size(); ++i) {
                HBITMAP hbmp = NULL;
                if (!LoadBitmapSource(MAKEINTRESOURCEW(m_lstResId[i]), m_lstResInstance[i], TRUE, hbmp)) continue;
                int depth = BitmapDepth(hbmp);
                if (m_hbmStrip && m_nBitsPerPixel < depth) UpgradeBitDepth(hbmp);
                m_nBitsPerPixel = std::max(m_nBitsPerPixel, depth);
                AddImage(hbmp, FALSE);
                ::DeleteObject(hbmp);
            }
            m_bModified = FALSE;
            if (m_bGrayScale) ConvertToGrayScale(m_dblGrayScaleFactor, TRUE);
        }
    }
    UpdateCount();
    // Images added again above were mirrored as they were added; a file is
    // mirrored here.
    if (g_bImagesRTL && m_hbmStrip && m_bFromFile) MirrorBitmap(m_hbmStrip, m_sizeCell.cx);
    DeleteStateBitmaps();
    if (m_bGrayed) GrayImages(m_nGrayPercent);
    m_clrShadow = g_QelGlobalData.clrBtnShadow;
}

int CQelPToolBarImages::AddImage(HBITMAP hbmp, BOOL bSetBitDepth) {
    if (m_bBorrowed || !hbmp) return -1;
    HBITMAP work = hbmp;
    bool ownWork = false;
    if (g_bImagesRTL) {
        work = (HBITMAP)::CopyImage(hbmp, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        if (!work) return -1;
        ownWork = true;
        MirrorBitmap(work, m_sizeCell.cx);
    }
    CSize size = BitmapSize(work);
    if (m_dblScale != 1.0 && size.cy != m_sizeCell.cy) {
        // An unscaled image for a scaled strip: resample it first.
        CQelPToolBarImages tmp;
        tmp.m_sizeCell = m_sizeCellUnscaled;
        tmp.m_hbmStrip = ownWork ? work : CopyBitmap(work);
        tmp.m_nBitsPerPixel = BitmapDepth(tmp.m_hbmStrip);
        tmp.m_clrTransparent = m_clrTransparentSaved;
        tmp.UpdateCount();
        if (tmp.ResampleImages(m_dblScale)) {
            work = tmp.m_hbmStrip;
            tmp.m_hbmStrip = NULL;
            ownWork = true;
        } else {
            work = ownWork ? (tmp.m_hbmStrip = NULL, work) : hbmp;
            if (!ownWork) ::DeleteObject(tmp.m_hbmStrip), tmp.m_hbmStrip = NULL;
        }
        size = BitmapSize(work);
    }
    int depth = BitmapDepth(work);
    if (bSetBitDepth) m_nBitsPerPixel = depth;

    CSize old = StripSize();
    int w = old.cx + size.cx, h = m_hbmStrip ? old.cy : size.cy;
    int bpp = std::max(depth, m_hbmStrip ? BitmapDepth(m_hbmStrip) : 0);
    HBITMAP hNew = CreateStripBitmap(bpp, w, h);
    if (!hNew) {
        if (ownWork) ::DeleteObject(work);
        return -1;
    }
    if (m_hbmStrip) BlitBitmap(hNew, 0, 0, m_hbmStrip, old);
    BlitBitmap(hNew, old.cx, 0, work, size);
    if (ownWork) ::DeleteObject(work);
    DeleteStrip();
    m_hbmStrip = hNew;
    m_bModified = TRUE;
    UpdateCount();
    DeleteStateBitmaps();
    return m_nCount - 1;
}

int CQelPToolBarImages::AddIcon(HICON hIcon, BOOL bAlpha) {
    if (!hIcon || m_bBorrowed) return -1;
    CSize size = m_dblScale != 1.0 ? m_sizeCellUnscaled : m_sizeCell;
    HBITMAP hbm;
    HDC hdc = ::CreateCompatibleDC(NULL);
    if (bAlpha) {
        hbm = CQelPDrawManager::CreateBitmap32(size, NULL);
    } else {
        HDC screen = ::GetDC(NULL);
        hbm = ::CreateCompatibleBitmap(screen, size.cx, size.cy);
        ::ReleaseDC(NULL, screen);
    }
    if (!hbm || !hdc) {
        if (hbm) ::DeleteObject(hbm);
        if (hdc) ::DeleteDC(hdc);
        return -1;
    }
    HGDIOBJ old = ::SelectObject(hdc, hbm);
    if (!bAlpha) {
        RECT r = {0, 0, size.cx, size.cy};
        ::FillRect(hdc, &r, (HBRUSH)g_QelGlobalData.brBtnFace.GetSafeHandle());
    }
    ::DrawStateW(hdc, NULL, NULL, (LPARAM)hIcon, 0, 0, 0, size.cx, size.cy, DST_ICON);
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    if (bAlpha) {
        m_nBitsPerPixel = 32;
        PreMultiplyAlpha(hbm, TRUE);
    }
    int n = AddImage(hbm, FALSE);
    ::DeleteObject(hbm);
    return n;
}

BOOL CQelPToolBarImages::CreateFromImageList(const CImageList& imageList) {
    HIMAGELIST hil = imageList.GetSafeHandle();
    if (!hil || m_bBorrowed) return FALSE;
    Clear();
    if (ImageList_GetImageCount(hil) <= 0) return TRUE;
    IMAGEINFO info = {};
    if (!ImageList_GetImageInfo(hil, 0, &info)) return FALSE;
    m_sizeCell = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    int depth = BitmapDepth(info.hbmImage);
    for (int i = 0; i < ImageList_GetImageCount(hil); ++i) {
        HICON icon = ImageList_GetIcon(hil, i, ILD_NORMAL);
        if (!icon) continue;
        AddIcon(icon, depth == 32);
        ::DestroyIcon(icon);
    }
    return TRUE;
}

BOOL CQelPToolBarImages::UpdateImage(int nIndex, HBITMAP hbmp) {
    if (!m_bFromFile || m_bBorrowed || !m_hbmStrip || !hbmp || nIndex < 0 || nIndex >= m_nCount) return FALSE;
    BlitBitmap(m_hbmStrip, nIndex * m_sizeCell.cx, 0, hbmp, m_sizeCell);
    m_bModified = TRUE;
    DeleteStateBitmaps();
    return TRUE;
}

void CQelPToolBarImages::SetSingleImage(BOOL bUpdateVariants) {
    if (!m_hbmStrip) return;
    m_sizeCell = StripSize();
    m_nCount = 1;
    if (bUpdateVariants) {
        CreateStateBitmap(0);
        CreateStateBitmap(1);
        if (m_hbmGrayed) ::DeleteObject(m_hbmGrayed);
        m_hbmGrayed = NULL;
    }
}

void CQelPToolBarImages::Clear() {
    if (m_bBorrowed) return;
    DeleteStrip();
    DeleteStateBitmaps();
    m_lstResId.clear();
    m_lstResInstance.clear();
    m_mapResOffset.clear();
    m_strFile.Empty();
    m_bFromFile = FALSE;
    m_nCount = 0;
    m_bModified = FALSE;
    m_bGrayed = FALSE;
    m_nGrayPercent = 0;
    m_nBitsPerPixel = 0;
    if (m_dblScale != 1.0) {
        m_sizeCell = m_sizeCellUnscaled;
        m_sizeCellUnscaled = CSize(0, 0);
        m_dblScale = 1.0;
    }
}

HBITMAP CQelPToolBarImages::CopyBitmap(HBITMAP hbmp) {
    if (!hbmp) return NULL;
    BITMAP bm = {};
    if (!::GetObjectW(hbmp, sizeof(bm), &bm)) return NULL;
    HBITMAP copy = CreateStripBitmap(bm.bmBitsPixel, bm.bmWidth, std::abs(bm.bmHeight));
    if (!copy) return NULL;
    DIBSECTION ds = {};
    DIBSECTION dd = {};
    if (Dib32(hbmp, ds) && Dib32(copy, dd)) {
        // Alpha included, rows in the copy's order.
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = bm.bmWidth;
        bi.bmiHeader.biHeight = std::abs(bm.bmHeight);
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        HDC screen = ::GetDC(NULL);
        int lines = ::GetDIBits(screen, hbmp, 0, bi.bmiHeader.biHeight, dd.dsBm.bmBits, &bi, DIB_RGB_COLORS);
        ::ReleaseDC(NULL, screen);
        if (lines == bi.bmiHeader.biHeight) return copy;
    }
    BlitBitmap(copy, 0, 0, hbmp, CSize(bm.bmWidth, std::abs(bm.bmHeight)));
    return copy;
}

BOOL CQelPToolBarImages::CopyTo(CQelPToolBarImages& t) {
    if (t.m_bBorrowed || &t == this) return FALSE;
    if (t.m_hbmStrip) t.Clear();
    if (m_hbmStrip) {
        t.m_hbmStrip = CopyBitmap(m_hbmStrip);
        if (!t.m_hbmStrip) return FALSE;
    }
    t.m_sizeCell = m_sizeCell;
    t.m_sizePassDest = m_sizePassDest;
    t.m_bFromFile = m_bFromFile;
    t.m_strFile = m_strFile;
    t.m_bModified = m_bModified;
    t.m_nCount = m_nCount;
    t.m_clrTransparent = m_clrTransparent;
    t.m_bFileReadOnly = m_bFileReadOnly;
    t.m_clrShadow = m_clrShadow;
    t.m_bPassFaded = m_bPassFaded;
    t.m_nBitsPerPixel = m_nBitsPerPixel;
    t.m_dblScale = m_dblScale;
    t.m_sizeCellUnscaled = m_sizeCellUnscaled;
    t.m_bGrayScale = m_bGrayScale;
    t.m_dblGrayScaleFactor = m_dblGrayScaleFactor;
    for (size_t i = 0; i < m_lstResId.size(); ++i) {
        UINT id = m_lstResId[i];
        t.m_lstResId.push_back(id);
        auto it = m_mapResOffset.find(id);
        if (it != m_mapResOffset.end()) t.m_mapResOffset[id] = it->second;
    }
    t.m_lstResInstance.insert(t.m_lstResInstance.end(), m_lstResInstance.begin(), m_lstResInstance.end());
    return TRUE;
}

void CQelPToolBarImages::CopyTemp(CQelPToolBarImages& t) {
    if (&t == this) return;
    if (t.m_bBorrowed) {
        t.DetachFromLender();
        t.m_hbmStrip = NULL;
        t.m_bBorrowed = FALSE;
    }
    t.Clear();
    t.m_bBorrowed = TRUE;
    t.m_sizeCell = m_sizeCell;
    t.m_sizePassDest = m_sizePassDest;
    t.m_hbmStrip = m_hbmStrip;
    t.m_bFromFile = m_bFromFile;
    t.m_nCount = m_nCount;
    t.m_nBitsPerPixel = m_nBitsPerPixel;
    t.m_bFileReadOnly = TRUE;
    if (m_hbmStrip) {
        // Borrowing from a borrower borrows from its lender.
        CQelPToolBarImages* lender = m_bBorrowed ? m_pLender : this;
        if (lender) {
            t.m_pLender = lender;
            lender->m_borrowers.push_back(&t);
        }
    }
}

// ---------------------------------------------------------------------------
// Conversion

BOOL CQelPToolBarImages::PreMultiplyBitmap(HBITMAP hbmp) { return PreMultiplyAlpha(hbmp, m_bPremultiplyCheck); }

BOOL CQelPToolBarImages::PreMultiplyAlpha(HBITMAP hbmp, BOOL bCheck) {
    DIBSECTION ds = {};
    if (!Dib32(hbmp, ds)) return FALSE;
    ::GdiFlush();
    BYTE* bits = (BYTE*)ds.dsBm.bmBits;
    size_t n = (size_t)ds.dsBm.bmWidth * std::abs(ds.dsBm.bmHeight);
    if (bCheck) {
        bool premultiplied = true;
        for (size_t i = 0; i < n && premultiplied; ++i) {
            BYTE* p = bits + i * 4;
            premultiplied = p[0] <= p[3] && p[1] <= p[3] && p[2] <= p[3];
        }
        if (premultiplied) return TRUE;
    }
    for (size_t i = 0; i < n; ++i) {
        BYTE* p = bits + i * 4;
        int a = p[3];
        for (int c = 0; c < 3; ++c) p[c] = (BYTE)std::min(a, (int)std::floor(p[c] * a / 255.0 + 0.5));
    }
    return TRUE;
}

BOOL CQelPToolBarImages::UnPreMultiplyAlpha(HBITMAP hbmp) {
    DIBSECTION ds = {};
    if (!Dib32(hbmp, ds)) return FALSE;
    ::GdiFlush();
    BYTE* bits = (BYTE*)ds.dsBm.bmBits;
    size_t n = (size_t)ds.dsBm.bmWidth * std::abs(ds.dsBm.bmHeight);
    for (size_t i = 0; i < n; ++i) {
        BYTE* p = bits + i * 4;
        int a = p[3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) p[c] = (BYTE)std::min(255, (int)std::floor(p[c] * 255.0 / a + 0.5));
    }
    return TRUE;
}

BOOL CQelPToolBarImages::MapTo3dColors(BOOL bRgbQuad, COLORREF clrSrc, COLORREF clrDest) {
    if (!m_hbmStrip || m_bBorrowed) return FALSE;
    if (!MapBitmapTo3dColors(m_hbmStrip, bRgbQuad, clrSrc, clrDest)) return FALSE;
    DeleteStateBitmaps();
    return TRUE;
}

COLORREF CQelPToolBarImages::MapToSysColor(COLORREF color, BOOL bUseRGBQUAD) {
    for (const Map3d& m : kMap3d) {
        if ((bUseRGBQUAD ? SwapRB(m.clr) : m.clr) == color) {
            COLORREF c = g_QelGlobalData.GetSysColor(m.nSysColor);
            return bUseRGBQUAD ? SwapRB(c) : c;
        }
    }
    return color;
}

COLORREF CQelPToolBarImages::MapFromSysColor(COLORREF color, BOOL bUseRGBQUAD) {
    for (const Map3d& m : kMap3d) {
        COLORREF sys = g_QelGlobalData.GetSysColor(m.nSysColor);
        if ((bUseRGBQUAD ? SwapRB(sys) : sys) == color) return bUseRGBQUAD ? SwapRB(m.clr) : m.clr;
    }
    return color;
}

BOOL CQelPToolBarImages::ConvertTo32Bits(COLORREF clrTransparent) {
    if (!m_hbmStrip || m_bBorrowed) return FALSE;
    if (m_nBitsPerPixel == 32) return TRUE;
    HBITMAP copy = CQelPDrawManager::CreateBitmap32FromBitmap(
        m_hbmStrip, clrTransparent == QelNoColor ? m_clrTransparent : clrTransparent);
    if (!copy) return FALSE;
    DeleteStrip();
    m_hbmStrip = copy;
    m_clrTransparent = QelNoColor;
    m_nBitsPerPixel = 32;
    DeleteStateBitmaps();
    return TRUE;
}

BOOL CQelPToolBarImages::UpgradeBitDepth(HBITMAP hbmModel) {
    int depth = BitmapDepth(hbmModel);
    if (!m_hbmStrip || depth <= m_nBitsPerPixel) return FALSE;
    if (depth == 32) return ConvertTo32Bits(QelNoColor);
    CSize size = StripSize();
    HBITMAP copy = CreateStripBitmap(depth, size.cx, size.cy);
    if (!copy) return FALSE;
    BlitBitmap(copy, 0, 0, m_hbmStrip, size);
    DeleteStrip();
    m_hbmStrip = copy;
    m_nBitsPerPixel = depth;
    DeleteStateBitmaps();
    return TRUE;
}

void CQelPToolBarImages::RecolorImages(COLORREF clrFrom, COLORREF clrTo, BOOL bKeepLightness) {
    if (!m_hbmStrip || m_bBorrowed) return;
    double Hf, Sf, Lf, Ht, St, Lt;
    CQelPDrawManager::RgbToHls(clrFrom, &Hf, &Sf, &Lf);
    CQelPDrawManager::RgbToHls(clrTo, &Ht, &St, &Lt);
    double dH = Ht - Hf, dS = St - Sf, dL = Lt - Lf;
    bool keep = bKeepLightness && Ht > 0.5;
    auto recolor = [&](COLORREF c, COLORREF& out) {
        double H, S, L;
        CQelPDrawManager::RgbToHls(c, &H, &S, &L);
        if (std::fabs(H - Hf) >= QelHueTolerance) return false;
        double H2 = CQelPDrawManager::FractionalPart(H + dH);
        double S2 = std::min(1.0, std::max(0.0, S + dS));
        double L2 = keep ? L : std::min(1.0, std::max(0.0, L + dL));
        out = CQelPDrawManager::HlsToRgb(H2, L2, S2);
        return true;
    };
    COLORREF transparent = OrFace(m_clrTransparent);
    CDibHelper dib;
    if (dib.AttachBitmap(m_hbmStrip) && dib.BytesPerPixel() >= 3) {
        ::GdiFlush();
        int bpp = dib.BytesPerPixel();
        for (int y = 0; y < dib.Rows(); ++y) {
            BYTE* p = dib.RowAt(y);
            for (int x = 0; x < dib.Width(); ++x, p += bpp) {
                COLORREF out;
                if (bpp == 4) {
                    int a = p[3];
                    if (a == 0) continue;
                    COLORREF c = RGB(p[2] * 255 / a, p[1] * 255 / a, p[0] * 255 / a);
                    if (!recolor(c, out)) continue;
                    p[0] = (BYTE)(GetBValue(out) * a / 255);
                    p[1] = (BYTE)(GetGValue(out) * a / 255);
                    p[2] = (BYTE)(GetRValue(out) * a / 255);
                } else {
                    COLORREF c = RGB(p[2], p[1], p[0]);
                    if (c == transparent || !recolor(c, out)) continue;
                    p[0] = GetBValue(out), p[1] = GetGValue(out), p[2] = GetRValue(out);
                }
            }
        }
    } else {
        MapBitmapPixels(m_hbmStrip, [&](COLORREF c, COLORREF& out) { return c != transparent && recolor(c, out); });
    }
    DeleteStateBitmaps();
}

void CQelPToolBarImages::ConvertToGrayScale(double dblFactor, BOOL bRemember) {
    if (!m_hbmStrip || m_bBorrowed) return;
    GrayBitmap(m_hbmStrip, OrFace(m_clrTransparent), FALSE, dblFactor);
    DeleteStateBitmaps();
    m_bGrayScale = bRemember;
    m_dblGrayScaleFactor = dblFactor;
}

BOOL CQelPToolBarImages::GrayImages(int nPercent) {
    m_bGrayed = TRUE;
    m_nGrayPercent = nPercent;
    if (!m_hbmStrip || m_bBorrowed || !ScreenAllowsEffects()) return TRUE;
    if (nPercent < 1) nPercent = 130;
    CSize size = StripSize();
    uint32_t* bits = NULL;
    HBITMAP dib = CQelPDrawManager::CreateBitmap32(size, (void**)&bits);
    if (!dib) return FALSE;
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), dib);
    HDC src = ::CreateCompatibleDC(NULL);
    HGDIOBJ oldSrc = ::SelectObject(src, m_hbmStrip);
    ::BitBlt(dc.GetSafeHdc(), 0, 0, size.cx, size.cy, src, 0, 0, SRCCOPY);
    ::SelectObject(src, oldSrc);
    ::DeleteDC(src);
    ::GdiFlush();
    if (m_nBitsPerPixel == 32 && g_pfnAlphaBlend) {
        double f = nPercent / 100.0;
        for (int i = 0; i < size.cx * size.cy; ++i) {
            uint32_t px = bits[i];
            int a = px >> 24;
            double H, S, L;
            CQelPDrawManager::RgbToHls(CQelPDrawManager::ColorFromPixel(px), &H, &S, &L);
            COLORREF g = CQelPDrawManager::ScaleColorChannels(CQelPDrawManager::HlsToRgb(H, L, 0), f, f, f);
            bits[i] = ((uint32_t)a << 24) | ((uint32_t)(GetRValue(g) * a / 255) << 16) |
                      ((uint32_t)(GetGValue(g) * a / 255) << 8) | (uint32_t)(GetBValue(g) * a / 255);
        }
    } else {
        CQelPDrawManager dm(dc);
        dm.GrayRect(CRect(0, 0, size.cx, size.cy), nPercent, OrFace(m_clrTransparent));
    }
    ::SelectObject(dc.GetSafeHdc(), old);
    DeleteStrip();
    m_hbmStrip = dib;
    DeleteStateBitmaps();
    return TRUE;
}

void CQelPToolBarImages::ScaleBrightness(double dblFactor) {
    if (!m_hbmStrip || m_bBorrowed) return;
    ScaleBitmapBrightness(m_hbmStrip, OrFace(m_clrTransparent), dblFactor);
    DeleteStateBitmaps();
}

void CQelPToolBarImages::IncreaseBrightness(double dblFactor) { ScaleBrightness(1 + dblFactor); }

BOOL CQelPToolBarImages::MakeWhiteSilhouette() {
    if (!m_hbmStrip || m_bBorrowed || m_nBitsPerPixel != 32 || !ScreenAllowsEffects() || !g_pfnAlphaBlend)
        return TRUE;
    HBITMAP copy = CQelPDrawManager::CreateBitmap32FromBitmap(m_hbmStrip, QelNoColor);
    DIBSECTION ds = {};
    if (!Dib32(copy, ds)) {
        if (copy) ::DeleteObject(copy);
        return FALSE;
    }
    uint32_t* bits = (uint32_t*)ds.dsBm.bmBits;
    for (int i = 0; i < ds.dsBm.bmWidth * std::abs(ds.dsBm.bmHeight); ++i) {
        uint32_t a = bits[i] >> 24;
        if (a == 0) continue;
        COLORREF c = CQelPDrawManager::ColorFromPixel(bits[i]);
        c = RGB(GetRValue(c) * 255 / a, GetGValue(c) * 255 / a, GetBValue(c) * 255 / a);
        double H, S, L;
        CQelPDrawManager::RgbToHls(c, &H, &S, &L);
        bits[i] = L >= 0.87 ? 0 : (a << 24) | (a << 16) | (a << 8) | a;
    }
    DeleteStrip();
    m_hbmStrip = copy;
    DeleteStateBitmaps();
    return TRUE;
}

BOOL CQelPToolBarImages::CreateStateBitmap(int nKind) {
    if (nKind == 2) {
        if (m_hbmGrayed) ::DeleteObject(m_hbmGrayed);
        m_hbmGrayed = NULL;
        if (m_hbmStrip) {
            m_hbmGrayed = CopyBitmap(m_hbmStrip);
            if (m_hbmGrayed)
                GrayBitmap(m_hbmGrayed, OrFace(m_clrTransparent), FALSE, QelImageLook::DisabledImageLuminance());
        }
        return TRUE;
    }
    if (nKind == 0 && !((m_nBitsPerPixel >= 1 && m_nBitsPerPixel <= 4) || (m_bFadeAnyDepth && m_nBitsPerPixel > 0)))
        return FALSE;
    if (nKind != 0 && nKind != 1) return FALSE;
    HBITMAP& target = nKind == 0 ? m_hbmFaded : m_hbmShadowed;
    if (target) ::DeleteObject(target);
    target = NULL;
    if (!m_hbmStrip || !ScreenAllowsEffects()) return TRUE;

    CSize size = StripSize();
    uint32_t* bits = NULL;
    HBITMAP dib = CQelPDrawManager::CreateBitmap32(size, (void**)&bits);
    if (!dib) return FALSE;
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), dib);
    HDC src = ::CreateCompatibleDC(NULL);
    HGDIOBJ oldSrc = ::SelectObject(src, m_hbmStrip);
    ::BitBlt(dc.GetSafeHdc(), 0, 0, size.cx, size.cy, src, 0, 0, SRCCOPY);
    ::SelectObject(src, oldSrc);
    ::DeleteDC(src);
    ::GdiFlush();
    COLORREF transparent = (m_nBitsPerPixel == 32 && g_pfnAlphaBlend) ? QelNoColor : m_clrTransparent;
    transparent = OrFace(transparent);
    if (nKind == 0) {
        CQelPDrawManager dm(dc);
        dm.HighlightRect(CRect(0, 0, size.cx, size.cy), m_nFadePercent, transparent, 0, QelNoColor);
    } else {
        COLORREF shadow = g_QelGlobalData.nBitsPerPixel > 8
                              ? CQelPDrawManager::ScaleColorPercent(QelImageLook::ImageShadowColor(), 67)
                              : g_QelGlobalData.clrBtnShadow;
        uint32_t key = CQelPDrawManager::PixelFromColor(transparent) & 0xFFFFFF;
        uint32_t px = CQelPDrawManager::PixelFromColor(shadow);
        for (int i = 0; i < size.cx * size.cy; ++i)
            if ((bits[i] & 0xFFFFFF) != key) bits[i] = px;
    }
    ::SelectObject(dc.GetSafeHdc(), old);
    target = dib;
    return TRUE;
}

BOOL CQelPToolBarImages::ResampleImages(double dblScale) {
    if (!m_hbmStrip || m_nBitsPerPixel < 24 || dblScale == 0) return FALSE;
    if (dblScale == 1.0 || m_nCount <= 0) return TRUE;
    int w = m_sizeCell.cx, h = m_sizeCell.cy;
    int w2 = (int)(w * dblScale + 0.5), h2 = (int)(h * dblScale + 0.5);
    if (w <= 0 || h <= 0 || w2 <= 0 || h2 <= 0 || (w2 == w && h2 == h)) return TRUE;
    double oldScale = m_dblScale;
    m_dblScale *= dblScale;

    CSize strip = StripSize();
    bool column = m_nCount == 1 && strip.cy > h;
    int count = column ? strip.cy / h : m_nCount;
    HBITMAP src = CQelPDrawManager::CreateBitmap32FromBitmap(m_hbmStrip, m_clrTransparent);
    CDibHelper s;
    if (!src || !s.AttachBitmap(src)) {
        if (src) ::DeleteObject(src);
        m_dblScale = oldScale;
        return FALSE;
    }
    DIBSECTION ds = {};
    ::GetObjectW(src, sizeof(ds), &ds);
    bool topDown = ds.dsBmih.biHeight < 0;
    CSize target = column ? CSize(w2, h2 * count) : CSize(w2 * count, h2);
    HBITMAP dst = CQelPDrawManager::CreateBitmap32(CSize(target.cx, topDown ? -target.cy : target.cy), NULL);
    CDibHelper d;
    if (!dst || !d.AttachBitmap(dst)) {
        if (dst) ::DeleteObject(dst);
        ::DeleteObject(src);
        m_dblScale = oldScale;
        return FALSE;
    }
    ::GdiFlush();
    int filter = dblScale < 1 ? CQelPZoomKernel::FilterLanczos3 : CQelPZoomKernel::FilterMitchell;
    for (int i = 0; i < count; ++i) {
        if (column)
            ResampleOne(s, 0, i * h, w, h, d, 0, i * h2, w2, h2, filter);
        else
            ResampleOne(s, i * w, 0, w, h, d, i * w2, 0, w2, h2, filter);
    }
    ::DeleteObject(src);
    if (m_sizeCellUnscaled == CSize(0, 0)) m_sizeCellUnscaled = m_sizeCell;
    m_sizeCell = CSize(w2, h2);
    m_clrTransparentSaved = m_clrTransparent;
    m_clrTransparent = QelNoColor;
    if (m_bBorrowed) {
        // A borrowed strip only drops its reference and owns the new bitmap.
        DetachFromLender();
        m_bBorrowed = FALSE;
        m_hbmStrip = NULL;
    } else {
        DeleteStrip();
    }
    m_hbmStrip = dst;
    m_nBitsPerPixel = 32;
    if (!column) UpdateCount();
    DeleteStateBitmaps();
    return TRUE;
}

BOOL CQelPToolBarImages::MirrorBitmap(HBITMAP& hbmp, int cxImage) {
    if (!hbmp || cxImage <= 0) return FALSE;
    CSize size = BitmapSize(hbmp);
    DIBSECTION ds = {};
    if (Dib32(hbmp, ds)) {
        CDibHelper dib;
        dib.AttachBitmap(hbmp);
        ::GdiFlush();
        for (int y = 0; y < dib.Rows(); ++y) {
            uint32_t* row = (uint32_t*)dib.RowAt(y);
            for (int x0 = 0; x0 + cxImage <= size.cx; x0 += cxImage)
                for (int j = 0; j < cxImage / 2; ++j) std::swap(row[x0 + j], row[x0 + cxImage - 1 - j]);
        }
        return TRUE;
    }
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, hbmp);
    for (int y = 0; y < size.cy; ++y)
        for (int x0 = 0; x0 + cxImage <= size.cx; x0 += cxImage)
            for (int j = 0; j < cxImage / 2; ++j) {
                COLORREF a = ::GetPixel(hdc, x0 + j, y), b = ::GetPixel(hdc, x0 + cxImage - 1 - j, y);
                ::SetPixel(hdc, x0 + j, y, b);
                ::SetPixel(hdc, x0 + cxImage - 1 - j, y, a);
            }
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    return TRUE;
}

BOOL CQelPToolBarImages::MirrorBitmapVert(HBITMAP& hbmp, int cyImage) {
    if (!hbmp || cyImage <= 0) return FALSE;
    CSize size = BitmapSize(hbmp);
    CDibHelper dib;
    if (dib.AttachBitmap(hbmp) && dib.BytesPerPixel() >= 2) {
        ::GdiFlush();
        std::vector<BYTE> tmp(dib.RowBytes());
        for (int y0 = 0; y0 + cyImage <= size.cy; y0 += cyImage)
            for (int j = 0; j < cyImage / 2; ++j) {
                BYTE* a = dib.RowAt(y0 + j);
                BYTE* b = dib.RowAt(y0 + cyImage - 1 - j);
                memcpy(tmp.data(), a, tmp.size());
                memcpy(a, b, tmp.size());
                memcpy(b, tmp.data(), tmp.size());
            }
        return TRUE;
    }
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, hbmp);
    for (int y0 = 0; y0 + cyImage <= size.cy; y0 += cyImage)
        for (int j = 0; j < cyImage / 2; ++j)
            for (int x = 0; x < size.cx; ++x) {
                COLORREF a = ::GetPixel(hdc, x, y0 + j), b = ::GetPixel(hdc, x, y0 + cyImage - 1 - j);
                ::SetPixel(hdc, x, y0 + j, b);
                ::SetPixel(hdc, x, y0 + cyImage - 1 - j, a);
            }
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    return TRUE;
}

BOOL CQelPToolBarImages::Mirror() {
    if (!m_hbmStrip || m_bBorrowed) return FALSE;
    if (!MirrorBitmap(m_hbmStrip, m_sizeCell.cx)) return FALSE;
    if (m_hbmFaded) MirrorBitmap(m_hbmFaded, m_sizeCell.cx);
    if (m_hbmShadowed) MirrorBitmap(m_hbmShadowed, m_sizeCell.cx);
    return TRUE;
}

BOOL CQelPToolBarImages::MirrorVert() {
    if (!m_hbmStrip || m_bBorrowed) return FALSE;
    if (!MirrorBitmapVert(m_hbmStrip, m_sizeCell.cy)) return FALSE;
    if (m_hbmFaded) MirrorBitmapVert(m_hbmFaded, m_sizeCell.cy);
    if (m_hbmShadowed) MirrorBitmapVert(m_hbmShadowed, m_sizeCell.cy);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Saving and export

HANDLE CQelPToolBarImages::BitmapToDIB(HBITMAP hbmp, DWORD dwCompression) {
    if (!hbmp || dwCompression == BI_BITFIELDS) return NULL;
    BITMAP bm = {};
    if (!::GetObjectW(hbmp, sizeof(bm), &bm)) return NULL;
    WORD bits = (WORD)(bm.bmPlanes * bm.bmBitsPixel);
    if (bits <= 1) bits = 1;
    else if (bits <= 4) bits = 4;
    else if (bits <= 8) bits = 8;
    else if (bits <= 24) bits = 24;
    else bits = 32;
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
    m_bPassFaded = bFadeInactive && m_hbmFaded &&
                   ((m_nBitsPerPixel >= 1 && m_nBitsPerPixel <= 4) || m_bFadeAnyDepth);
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

BOOL CQelPToolBarImages::Draw(CDC* pDC, int x, int y, int iImage, BOOL bHilite, BOOL bDisabled,
                              BOOL bIndeterminate, BOOL bShadow, BOOL bInactive, BYTE alphaSrc, BOOL bIsIgnoreAlpha) {
    if (!pDC || iImage < 0 || iImage >= m_nCount) return FALSE;
    if (bShadow && g_QelGlobalData.nBitsPerPixel <= 8) return TRUE;
    HDC hdcDest = pDC->GetSafeHdc();
    m_rectLastDraw = CRect(x, y, x + m_sizePassDest.cx, y + m_sizePassDest.cy);
    if (m_bPassStretch) bHilite = bIndeterminate = FALSE;

    // Step 3: a faded pass draws non-faded images from the plain strip.
    HGDIOBJ swapped = NULL;
    if (m_bPassFaded && m_nBitsPerPixel < 32 && (!bInactive || bDisabled))
        swapped = ::SelectObject(g_hdcImages, m_hbmStrip);
    // Step 4: AlphaBlend stretches 32-bit strips itself.
    BOOL savedStretch = m_bPassStretch;
    bool alpha32 = m_nBitsPerPixel == 32 && g_pfnAlphaBlend;
    if (alpha32) m_bPassStretch = FALSE;

    COLORREF t = (g_pfnAlphaBlend && (m_nBitsPerPixel == 32 || g_bDrawOnGlass)) ? QelNoColor : m_clrTransparent;
    bool viaPass = (m_bPassStretch || t != QelNoColor) && m_dcPass.GetSafeHdc();
    HDC target = hdcDest;
    int sx0 = x, sy0 = y;
    COLORREF grayTransparent = t;
    if (viaPass) {
        target = m_dcPass.GetSafeHdc();
        sx0 = sy0 = 0;
        RECT cell = {0, 0, m_sizeCell.cx + 2, m_sizeCell.cy + 2};
        if (t == QelNoColor || t == g_QelGlobalData.clrBtnFace) {
            ::FillRect(target, &cell, (HBRUSH)g_QelGlobalData.brBtnFace.GetSafeHandle());
        } else {
            HBRUSH br = ::CreateSolidBrush(t);
            ::FillRect(target, &cell, br);
            ::DeleteObject(br);
        }
        if (bDisabled && g_QelGlobalData.nBitsPerPixel == 16) grayTransparent = ::GetPixel(target, 0, 0);
    }
    // Step 6: the source cell.
    int srcX = iImage * m_sizeCell.cx, srcY = 0, cx = m_sizeCell.cx, cy = m_sizeCell.cy;
    if (!m_rectSubImage.IsRectEmpty()) {
        srcX += m_rectSubImage.left;
        srcY = m_rectSubImage.top;
        cx = m_rectSubImage.Width();
        cy = m_rectSubImage.Height();
    }
    bool gray32 = bDisabled && m_nBitsPerPixel >= 24;
    bool shadow32 = bShadow && alpha32;
    if (gray32) bDisabled = FALSE;
    if (shadow32) bShadow = FALSE;
    BOOL result = TRUE;
    bool done = false;

    // Step 8: plain drawing.
    if (!bHilite && !bDisabled && !bShadow) {
        if (g_pfnAlphaBlend && (m_nBitsPerPixel == 32 || g_bDrawOnGlass)) {
            BYTE opacity = gray32 ? kDisabledOpacity : shadow32 ? kShadowOpacity : alphaSrc;
            if (bInactive && m_bPassFaded) opacity = kFadedOpacity;
            BLENDFUNCTION bf = {AC_SRC_OVER, 0, opacity, (BYTE)(bIsIgnoreAlpha ? 0 : AC_SRC_ALPHA)};
            int dw = alpha32 && savedStretch ? m_sizePassDest.cx : cx;
            int dh = alpha32 && savedStretch ? m_sizePassDest.cy : cy;
            if (m_nBitsPerPixel == 32 && !g_QelGlobalData.bIsWin9x) {
                done = g_pfnAlphaBlend(target, sx0, sy0, dw, dh, g_hdcImages, srcX, srcY, cx, cy, bf) != FALSE;
                if (!done) {
                    int hh = StripSize().cy - srcY;
                    done = g_pfnAlphaBlend(target, sx0, sy0, dw, dh, g_hdcImages, srcX, srcY, cx, hh, bf) != FALSE;
                }
            } else {
                // A cell of lower depth (drawing on glass), or Windows 9x: blend
                // from a 32-bit copy with explicit alpha.
                uint32_t* bits = NULL;
                HBITMAP tmp = CQelPDrawManager::CreateBitmap32(CSize(cx, cy), (void**)&bits);
                if (!tmp) {
                    result = FALSE;
                    done = true;
                } else {
                    HDC tdc = ::CreateCompatibleDC(NULL);
                    HGDIOBJ old = ::SelectObject(tdc, tmp);
                    if (g_QelGlobalData.bIsWin9x) {
                        RECT r = {0, 0, cx, cy};
                        ::FillRect(tdc, &r, (HBRUSH)g_QelGlobalData.brBtnFace.GetSafeHandle());
                    }
                    ::BitBlt(tdc, 0, 0, cx, cy, g_hdcImages, srcX, srcY, SRCCOPY);
                    ::GdiFlush();
                    if (m_nBitsPerPixel < 32) {
                        uint32_t key = CQelPDrawManager::PixelFromColor(m_clrTransparent) & 0xFFFFFF;
                        for (int i = 0; i < cx * cy; ++i) {
                            uint32_t c = bits[i] & 0xFFFFFF;
                            bits[i] = (m_clrTransparent != QelNoColor && c == key) ? 0 : (c | 0xFF000000u);
                        }
                    }
                    done = g_pfnAlphaBlend(target, sx0, sy0, dw, dh, tdc, 0, 0, cx, cy, bf) != FALSE;
                    ::SelectObject(tdc, old);
                    ::DeleteDC(tdc);
                    ::DeleteObject(tmp);
                }
            }
        }
        if (!done) {
            ::BitBlt(target, sx0, sy0, cx, cy, g_hdcImages, srcX, srcY, SRCCOPY);
            if (gray32) {
                CDC* pTarget = CDC::FromHandle(target);
                CQelPDrawManager dm(*pTarget);
                dm.GrayRect(CRect(sx0, sy0, sx0 + cx + 2, sy0 + cy + 2), -1, OrFace(grayTransparent),
                            QelImageLook::DisabledImageColor());
            }
            done = true;
        }
    }
    // Step 9: the cached shadow variant.
    if (!done && bShadow && m_hbmShadowed) {
        HDC sdc = ::CreateCompatibleDC(NULL);
        HGDIOBJ old = ::SelectObject(sdc, m_hbmShadowed);
        ::BitBlt(target, sx0, sy0, cx, cy, sdc, srcX, srcY, SRCCOPY);
        ::SelectObject(sdc, old);
        ::DeleteDC(sdc);
        done = true;
    }
    // Step 10: effects through the monochrome mask.
    if (!done && g_hdcImagesMask && m_bPassMask) {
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
            if (!bDisabled && !bShadow) ::BitBlt(target, sx0, sy0, cx, cy, g_hdcImages, srcX, srcY, SRCCOPY);
            HGDIOBJ old = ::SelectObject(target, g_QelGlobalData.brLight.GetSafeHandle());
            CreateMask(iImage, !bIndeterminate, bDisabled);
            ::SetTextColor(target, RGB(0, 0, 0));
            ::SetBkColor(target, RGB(255, 255, 255));
            ::BitBlt(target, sx0, sy0, cx, cy, g_hdcImagesMask, 0, 0, kRopBrushWhereWhite);
            ::SelectObject(target, old);
        }
    }
    // Step 11: from the pass DC onto the destination.
    if (viaPass) {
        CDC* pPass = CDC::FromHandle(target);
        if (m_bPassStretch)
            BlitTransparent(hdcDest, x, y, cx, cy, pPass, 0, 0, OrFace(t), m_sizePassDest.cx, m_sizePassDest.cy);
        else if (t != QelNoColor)
            BlitTransparent(hdcDest, x, y, cx, cy, pPass, 0, 0, t, -1, -1);
    }
    // Step 12.
    if (swapped) ::SelectObject(g_hdcImages, swapped);
    m_bPassStretch = savedStretch;
    return result;
}

BOOL CQelPToolBarImages::DrawEx(CDC* pDC, CRect rect, int iImageIndex, int horzAlign, int vertAlign, CRect rectSrc,
                                BYTE alphaSrc, BOOL bIsIgnoreAlpha) {
    if (!pDC || !m_hbmStrip) return FALSE;
    if (rectSrc.IsRectEmpty()) rectSrc = CRect(CPoint(0, 0), m_sizeCell);
    if (rectSrc.IsRectEmpty()) return FALSE;
    CRect rectImage(rect.TopLeft(), rectSrc.Size());
    // Horizontal placement, then clipping to rect with the source trimmed alike.
    if (horzAlign >= 0 && horzAlign <= 2) {
        int w = rectSrc.Width();
        if (horzAlign == 1) rectImage.left = rect.left + (rect.Width() - w) / 2;
        if (horzAlign == 2) rectImage.left = rect.right - w;
        rectImage.right = rectImage.left + w;
        if (rectImage.left < rect.left) {
            rectSrc.left += rect.left - rectImage.left;
            rectImage.left = rect.left;
        }
        if (rectImage.right > rect.right) rectImage.right = rect.right;
        rectSrc.right = rectSrc.left + std::max(0, (int)rectImage.Width());
    } else {
        rectImage.left = rect.left;
        rectImage.right = rect.right;
    }
    if (vertAlign >= 0 && vertAlign <= 2) {
        int h = rectSrc.Height();
        if (vertAlign == 1) rectImage.top = rect.top + (rect.Height() - h) / 2;
        if (vertAlign == 2) rectImage.top = rect.bottom - h;
        rectImage.bottom = rectImage.top + h;
        if (rectImage.top < rect.top) {
            rectSrc.top += rect.top - rectImage.top;
            rectImage.top = rect.top;
        }
        if (rectImage.bottom > rect.bottom) rectImage.bottom = rect.bottom;
        rectSrc.bottom = rectSrc.top + std::max(0, (int)rectImage.Height());
    } else {
        rectImage.top = rect.top;
        rectImage.bottom = rect.bottom;
    }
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
            ok = g_pfnAlphaBlend(pDC->GetSafeHdc(), rectImage.left, rectImage.top, rectImage.Width(),
                                 rectImage.Height(), g_hdcImages, sx, rectSrc.top, rectSrc.Width(), rectSrc.Height(),
                                 bf);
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
        if (g_pfnTransparentBlt(hdcDest, nXDest, nYDest, cx, cy, src, nXSrc, nYSrc, nWidth, nHeight,
                                colorTransparent))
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
