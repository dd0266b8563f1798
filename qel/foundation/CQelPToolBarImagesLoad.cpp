// Image strips: building them. Resources (PNG first, then bitmap), files,
// added bitmaps and icons, image lists, and copies (deep, or borrowed from
// another strip); Reload reads every recorded source again.
#include <algorithm>
#include <cmath>

#include "CQelPDrawManager.h"
#include "CQelPPngImage.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolBarImagesInternal.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

using namespace QelStrip;

// ---------------------------------------------------------------------------
// Loading

BOOL CQelPToolBarImages::Load(UINT uiResID, HINSTANCE hinstRes, BOOL bAdd) {
    return LoadStr(MAKEINTRESOURCEW(uiResID), hinstRes, bAdd);
}

// Loads one source (PNG resource first, then bitmap resource), premultiplied
// or mapped to the 3-D colours as its depth asks.
BOOL CQelPToolBarImages::LoadBitmapSource(LPCTSTR lpszResourceName, HINSTANCE hinstRes, BOOL bReload, HBITMAP& hbmp) {
    hbmp = NULL;
    {
        CQelPPngImage png;
        if (png.LoadFromResource(lpszResourceName, hinstRes)) hbmp = (HBITMAP)png.Detach();
    }
    if (!hbmp) {
        UINT flags = LR_CREATEDIBSECTION;
        BOOL map =
            bReload ? (m_bMap3dColors && !g_QelGlobalData.bIsHighContrastBlack && !g_QelGlobalData.bIsHighContrastWhite)
                    : (m_bMap3dColors && !g_QelGlobalData.bIsHighContrastBlack);
        if (map) flags |= LR_LOADMAP3DCOLORS;
        hbmp = (HBITMAP)::LoadImageW(hinstRes ? hinstRes : AfxGetResourceHandle(), lpszResourceName, IMAGE_BITMAP, 0, 0,
                                     flags);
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
    if (!LoadBitmapSource(lpszResourceName, hinstRes, FALSE, hbmp)) {
        // A failed replacing load leaves an empty strip, without the old
        // strip's count or variants.
        if (!bAdd) {
            UpdateCount();
            DeleteStateBitmaps();
        }
        return FALSE;
    }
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
    BITMAP bm = {};
    if (hbmp && !::GetObjectW(hbmp, sizeof(bm), &bm)) {
        ::DeleteObject(hbmp);
        hbmp = NULL;
    }
    if (!hbmp) {
        // The old strip is gone: so are its count and variants.
        UpdateCount();
        DeleteStateBitmaps();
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
    // A strip resampled to and fro (by 2, then by 0.5) is back at scale 1 but
    // still 32-bit without its transparent colour: the unscaled cell size
    // tells that it was resampled.
    bool reloadable = m_bFromFile || !m_lstResId.empty() || !m_hbmStrip;
    bool resampled = m_dblScale != 1.0 || m_sizeCellUnscaled != CSize(0, 0);
    if (resampled && reloadable) {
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
        }
        // Grey by luminance is applied again whichever source was read.
        if (m_bGrayScale) ConvertToGrayScale(m_dblGrayScaleFactor, TRUE);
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
    // The strip takes the list's depth, so that exporting it again keeps
    // the colours (the icons are drawn on the face unless the list is 32-bit).
    int depth = BitmapDepth(info.hbmImage);
    m_nBitsPerPixel = depth;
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

namespace {
// The system's copy of a bitmap as a DIB section (CopyImage).
HBITMAP CopyAsDibSection(HBITMAP hbmp) { return (HBITMAP)::CopyImage(hbmp, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION); }
}  // namespace

BOOL CQelPToolBarImages::CopyTo(CQelPToolBarImages& t) {
    if (t.m_bBorrowed || &t == this) return FALSE;
    if (t.m_hbmStrip) t.Clear();
    if (m_hbmStrip && !g_QelGlobalData.bIsVistaPlus) {
        // Before Vista the system copies the strip and its faded and shadow
        // variants, each as a DIB section.
        t.m_hbmStrip = CopyAsDibSection(m_hbmStrip);
        if (!t.m_hbmStrip) return FALSE;
        if (m_hbmFaded) t.m_hbmFaded = CopyAsDibSection(m_hbmFaded);
        if (m_hbmShadowed) t.m_hbmShadowed = CopyAsDibSection(m_hbmShadowed);
    } else if (m_hbmStrip) {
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
    // A resampled strip keeps its transparent colour here for Reload; a
    // copy without it would reload without the colour.
    t.m_clrTransparentSaved = m_clrTransparentSaved;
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
