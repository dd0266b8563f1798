// Image strips: the process-wide drawing state, the object's life (borrowed
// strips included) and the helpers its other sources share. The class's work
// is split by kind: CQelPToolBarImagesLoad.cpp builds strips (resources, files,
// added images, copies), CQelPToolBarImagesConvert.cpp changes their pixels and
// size, CQelPToolBarImagesSave.cpp writes them out, CQelPToolBarImagesDraw.cpp
// draws them in passes. See CQelPToolBarImages.h for the model.
#include <cmath>

#include "CQelPDrawManager.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolBarImagesInternal.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelStartup.h"

HDC g_hdcImages = NULL;
HDC g_hdcImagesMask = NULL;
HINSTANCE g_hinstMsImg32 = NULL;
QEL_ALPHABLEND g_pfnAlphaBlend = NULL;
QEL_TRANSPARENTBLT g_pfnTransparentBlt = NULL;
BOOL g_bImagesRTL = FALSE;
BOOL g_bImagesThreadSafe = FALSE;
CRITICAL_SECTION g_csImages;

namespace {

bool g_bMsImg32Bound = false;

// The drawing lock, made at static start-up in the image strips' slot and
// deleted at exit. At exit the strips' shared DCs and msimg32 go with it, also
// when the application never ran the library's clean-up.
struct ImagesLock {
    ImagesLock() {
        // A lock that cannot be made ends the start-up with the system's reason.
        QelInitStartupLock(&g_csImages);
        QelStartupTrace("+g_csImages");
    }
    ~ImagesLock() {
        CQelPToolBarImages::CleanUp();
        ::DeleteCriticalSection(&g_csImages);
        QelStartupTrace("-g_csImages");
    }
};
ImagesLock g_imagesLock QEL_STARTUP(QelStartupImageStrips);

}  // namespace

namespace QelStrip {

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

// A DIB section of the given depth (24 or 32 here) and size, bottom-up.
HBITMAP CreateDibOfDepth(int bpp, int w, int h, void** ppBits) {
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

}  // namespace QelStrip

using namespace QelStrip;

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
      m_dblImageScaleTag(1.0),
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

BOOL CQelPToolBarImages::UpdateVariantsForImageScale() {
    const double dblScale = g_QelGlobalData.GetRibbonImageScale();
    if (m_nCount <= 0 || dblScale == m_dblImageScaleTag) return FALSE;
    CreateStateBitmap(0);
    CreateStateBitmap(1);
    m_dblImageScaleTag = dblScale;
    return TRUE;
}

void CQelPToolBarImages::DeleteStateBitmaps() {
    if (m_hbmFaded) ::DeleteObject(m_hbmFaded);
    if (m_hbmShadowed) ::DeleteObject(m_hbmShadowed);
    if (m_hbmGrayed) ::DeleteObject(m_hbmGrayed);
    m_hbmFaded = m_hbmShadowed = m_hbmGrayed = NULL;
}
