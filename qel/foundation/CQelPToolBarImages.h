// The library's image list: one bitmap (the strip) holding a row of equally
// sized images side by side, addressed by index. Toolbars, menus, buttons and
// the visual managers keep their images in such strips.
//
// Loading prefers a PNG resource over a bitmap resource of the same id; a
// 32-bit strip is always premultiplied (done once, when it is loaded or
// converted). The faded, shadow and grey variants are built on demand and
// dropped whenever the strip changes. Strips can be resampled for the
// display's DPI scale, and Reload undoes that and re-reads every source.
//
// Drawing happens in passes: PrepareDrawImage selects the strip (or one of its
// variants) into a memory DC shared by every strip of the process, Draw puts
// images onto device contexts with state effects, EndDrawImage restores it.
#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include <map>
#include <vector>

#include "QelImagePassState.h"
#include "QelNoColor.h"

typedef BOOL(WINAPI* QEL_ALPHABLEND)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
typedef BOOL(WINAPI* QEL_TRANSPARENTBLT)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);

// Process-wide state shared by every strip.
extern HDC g_hdcImages;                         // holds the strip of the current pass
extern HDC g_hdcImagesMask;                     // holds the monochrome mask of the pass
extern HINSTANCE g_hinstMsImg32;                // msimg32.dll, loaded on first use
extern QEL_ALPHABLEND g_pfnAlphaBlend;          // NULL when absent
extern QEL_TRANSPARENTBLT g_pfnTransparentBlt;  // NULL when absent or on Windows 9x
extern BOOL g_bImagesRTL;                       // right-to-left mode
extern BOOL g_bImagesThreadSafe;                // passes take g_csImages (off by default)
extern CRITICAL_SECTION g_csImages;

// Holds g_csImages for a scope while the lock is switched on: windows that
// paint image strips take it around their painting.
class QelImagesLock {
public:
    QelImagesLock() : m_bHeld(g_bImagesThreadSafe) {
        if (m_bHeld) ::EnterCriticalSection(&g_csImages);
    }
    ~QelImagesLock() {
        if (m_bHeld) ::LeaveCriticalSection(&g_csImages);
    }
    QelImagesLock(const QelImagesLock&) = delete;
    QelImagesLock& operator=(const QelImagesLock&) = delete;

private:
    const BOOL m_bHeld;
};

class CQelPToolBarImages : public CObject {
public:
    CQelPToolBarImages();
    virtual ~CQelPToolBarImages();

    // ---- loading --------------------------------------------------------------
    BOOL Load(UINT uiResID, HINSTANCE hinstRes = NULL, BOOL bAdd = FALSE);
    BOOL LoadStr(LPCTSTR lpszResourceName, HINSTANCE hinstRes = NULL, BOOL bAdd = FALSE);
    BOOL LoadFromFile(LPCTSTR lpszPath);
    void Reload();

    int AddImage(HBITMAP hbmp, BOOL bSetBitDepth = FALSE);
    int AddIcon(HICON hIcon, BOOL bAlpha = FALSE);
    BOOL UpdateImage(int nIndex, HBITMAP hbmp);
    void SetSingleImage(BOOL bUpdateVariants = TRUE);
    void Clear();
    BOOL CopyTo(CQelPToolBarImages& imageList);
    void CopyTemp(CQelPToolBarImages& imagesCopy);
    BOOL CreateFromImageList(const CImageList& imageList);

    // ---- conversion -----------------------------------------------------------
    BOOL ConvertTo32Bits(COLORREF clrTransparent = QelNoColor);
    BOOL UpgradeBitDepth(HBITMAP hbmModel);
    BOOL PreMultiplyBitmap(HBITMAP hbmp);
    static BOOL PreMultiplyAlpha(HBITMAP hbmp, BOOL bCheck = FALSE);
    static BOOL UnPreMultiplyAlpha(HBITMAP hbmp);
    BOOL MapTo3dColors(BOOL bRgbQuad = TRUE, COLORREF clrSrc = QelNoColor, COLORREF clrDest = QelNoColor);
    static COLORREF MapToSysColor(COLORREF color, BOOL bUseRGBQUAD = TRUE);
    static COLORREF MapFromSysColor(COLORREF color, BOOL bUseRGBQUAD = TRUE);
    void RecolorImages(COLORREF clrFrom, COLORREF clrTo, BOOL bKeepLightness = FALSE);
    void ConvertToGrayScale(double dblFactor = 1.0, BOOL bRemember = FALSE);
    BOOL GrayImages(int nPercent);
    void ScaleBrightness(double dblFactor);
    void IncreaseBrightness(double dblFactor);
    BOOL MakeWhiteSilhouette();
    BOOL CreateStateBitmap(int nKind);  // 0 faded, 1 shadow, 2 grey
    // Rebuilds the faded and shadow variants of a strip that holds images
    // when the ribbon image scale is not the one they were built for; TRUE
    // when they were rebuilt.
    BOOL UpdateVariantsForImageScale();
    void DeleteStateBitmaps();
    BOOL ResampleImages(double dblScale);
    BOOL Mirror();
    BOOL MirrorVert();
    static BOOL MirrorBitmap(HBITMAP& hbmp, int cxImage);
    static BOOL MirrorBitmapVert(HBITMAP& hbmp, int cyImage);
    int UpdateCount();

    // ---- saving and export -----------------------------------------------------
    BOOL SaveToFile(LPCTSTR lpszPath = NULL);
    BOOL ExportToImageList(CImageList& imageList);
    HICON ExtractIcon(int nIndex);
    BOOL CopyImageToClipboard(int nIndex);
    static HRGN CreateRegionFromImage(HBITMAP hbmp, COLORREF clrTransparent);
    static HBITMAP CopyBitmap(HBITMAP hbmp);
    static HANDLE BitmapToDIB(HBITMAP hbmp, DWORD dwCompression = BI_RGB);
    static BOOL IsWin98OrLater();

    // ---- drawing passes ----------------------------------------------------------
    BOOL PrepareDrawImage(QelImagePassState& ps, CSize sizeImageDest = CSize(0, 0), BOOL bFadeInactive = FALSE);
    BOOL Draw(CDC* pDC, int x, int y, int iImage, BOOL bHilite = FALSE, BOOL bDisabled = FALSE,
              BOOL bIndeterminate = FALSE, BOOL bShadow = FALSE, BOOL bInactive = FALSE, BYTE alphaSrc = 255,
              BOOL bIsIgnoreAlpha = FALSE);
    void EndDrawImage(QelImagePassState& ps);
    BOOL DrawEx(CDC* pDC, CRect rect, int iImageIndex, int horzAlign = 0, int vertAlign = 0,
                CRect rectSrc = CRect(0, 0, 0, 0), BYTE alphaSrc = 255, BOOL bIsIgnoreAlpha = FALSE);
    void CreateMask(int iImage, BOOL bHilite, BOOL bHiliteShadow);
    static void BlitTransparent(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, CDC* pDcSrc, int nXSrc,
                                int nYSrc, COLORREF colorTransparent, int nWidthDest = -1, int nHeightDest = -1);
    static void FillDitheredRect(CDC* pDC, const CRect& rect);

    // ---- settings and state ---------------------------------------------------------
    static void EnableRTL(BOOL bIsRTL = TRUE) { g_bImagesRTL = bIsRTL; }
    static BOOL IsRTL() { return g_bImagesRTL; }
    // Binds AlphaBlend and TransparentBlt of msimg32.dll once per process;
    // with bAgain (after a power resume) binds them anew.
    static void BindMsImg32(BOOL bAgain = FALSE);
    // Releases the shared DCs and msimg32.dll.
    static void CleanUp();

    void SetImageSize(SIZE sizeImage, BOOL bUpdateCount = FALSE) {
        m_sizeCell = sizeImage;
        if (bUpdateCount) UpdateCount();
    }
    CSize GetImageSize(BOOL bDest = FALSE) const { return bDest ? m_sizePassDest : m_sizeCell; }
    CSize GetImageSizeUnscaled() const { return m_sizeCellUnscaled; }
    COLORREF SetTransparentColor(COLORREF clrTransparent);
    COLORREF GetTransparentColor() const { return m_clrTransparent; }
    int GetCount() const { return m_nCount; }
    int GetResourceOffset(UINT uiResId) const;
    HBITMAP GetImageWell() const { return m_hbmStrip; }
    HBITMAP GetImageWellLight() const { return m_hbmFaded; }
    HBITMAP GetImageWellShadow() const { return m_hbmShadowed; }
    HBITMAP GetImageWellGray() const { return m_hbmGrayed; }
    BOOL IsValid() const { return m_hbmStrip != NULL; }
    BOOL IsScaled() const { return m_dblScale != 1.0; }
    double GetScale() const { return m_dblScale; }
    BOOL IsBorrowed() const { return m_bBorrowed; }
    BOOL IsReadOnly() const { return m_bFileReadOnly; }
    BOOL IsModified() const { return m_bModified; }
    int GetBitsPerPixel() const { return m_nBitsPerPixel; }
    CRect GetLastImageRect() const { return m_rectLastDraw; }
    void SetMapTo3DColors(BOOL bMap) { m_bMap3dColors = bMap; }
    void SetPreMultiplyAutoCheck(BOOL bCheck = TRUE) { m_bPremultiplyCheck = bCheck; }
    void SetLightPercentage(int nPercent) { m_nFadePercent = nPercent; }
    void SetAlwaysLight(BOOL bAlwaysLight = TRUE) { m_bFadeAnyDepth = bAlwaysLight; }
    void SetPassMask(BOOL bMask) { m_bPassMask = bMask; }

protected:
    BOOL LoadBitmapSource(LPCTSTR lpszResourceName, HINSTANCE hinstRes, BOOL bReload, HBITMAP& hbmp);
    void DeleteStrip();
    CSize StripSize() const;

public:
    CSize m_sizeCell;                         // size of one image (after resampling)
    CSize m_sizeCellUnscaled;                 // before the first resampling; 0 x 0 while unscaled
    CSize m_sizePassDest;                     // destination size of the current pass
    HBITMAP m_hbmStrip;                       // the strip
    HBITMAP m_hbmFaded;                       // cached faded variant
    HBITMAP m_hbmShadowed;                    // cached shadow (silhouette) variant
    HBITMAP m_hbmGrayed;                      // cached grey (disabled) variant
    BOOL m_bFromFile;                         // loaded from a file
    CString m_strFile;                        // that file
    BOOL m_bModified;                         // images added or replaced since loading or saving
    int m_nCount;                             // number of images
    std::vector<UINT> m_lstResId;             // ids loaded in add mode, in order
    std::vector<HINSTANCE> m_lstResInstance;  // module of each of those ids
    std::map<UINT, int> m_mapResOffset;       // id -> index of its first image
    BOOL m_bPassStretch;                      // the pass draws at a size other than the cell
    CDC m_dcPass;                             // memory DC of a stretching or keyed pass
    CBitmap m_bmpPass;                        // its bitmap, (cell + 2) in both directions
    HBITMAP m_hbmPassOld;                     // bitmap selected into m_dcPass before
    COLORREF m_clrTransparent;                // colour not drawn (-1: none)
    COLORREF m_clrTransparentSaved;           // m_clrTransparent while the strip is resampled
    BOOL m_bFileReadOnly;                     // read-only source file or borrowed: SaveToFile refuses
    BOOL m_bBorrowed;                         // shares another strip's bitmap (CopyTemp)
    COLORREF m_clrShadow;                     // colour of drawn shadows
    BOOL m_bPassFaded;                        // the pass has the faded variant selected
    int m_nBitsPerPixel;                      // depth of the strip
    BOOL m_bGrayed;                           // GrayImages was applied ...
    int m_nGrayPercent;                       // ... with this percentage
    int m_nFadePercent;                       // lightening percentage of the faded variant
    BOOL m_bMap3dColors;                      // map the standard greys to the 3-D colours
    BOOL m_bFadeAnyDepth;                     // build the faded variant at any depth
    CRect m_rectLastDraw;                     // where the last image of the pass went
    CRect m_rectSubImage;                     // part of the image to draw (DrawEx)
    BOOL m_bPremultiplyCheck;                 // premultiply only bitmaps not premultiplied yet
    BOOL m_bPassMask;                         // a pass creates the monochrome mask
    double m_dblScale;                        // accumulated resampling factor
    BOOL m_bGrayScale;                        // ConvertToGrayScale was applied ...
    double m_dblGrayScaleFactor;              // ... with this factor
    double m_dblImageScaleTag;                // the ribbon image scale the faded and shadow variants were built for

private:
    // Where one Draw call puts its image (see BeginDrawTarget).
    struct DrawTarget {
        HDC hdc;              // the DC the steps draw on: the destination or the pass DC
        CPoint pt;            // the image's place on it
        CRect rectSrc;        // the image's cell in the strip (DrawEx's part of it)
        CSize sizeBlend;      // size AlphaBlend draws at
        COLORREF clrKey;      // colour keyed out, QelNoColor for none
        COLORREF clrGrayKey;  // colour the grey effect leaves alone
        BOOL bViaPass;        // drawn into the pass DC, copied on by EndDrawTarget
    };
    // The steps of Draw, in their order.
    HGDIOBJ SelectPlainStripForActiveImage(BOOL bInactive, BOOL bDisabled);
    DrawTarget BeginDrawTarget(HDC hdcDest, int x, int y, int iImage, BOOL bDisabled, BOOL bBlendStretches);
    BOOL DrawPlainImage(const DrawTarget& t, BYTE opacity, BOOL bIgnoreAlpha, BOOL bGray);
    HBITMAP CopyCellForBlend(const CRect& rectSrc);
    void DrawCachedShadow(const DrawTarget& t);
    void DrawThroughMask(const DrawTarget& t, int iImage, BOOL bHilite, BOOL bDisabled, BOOL bIndeterminate,
                         BOOL bShadow);
    void EndDrawTarget(HDC hdcDest, int x, int y, const DrawTarget& t);

    // The strip whose bitmap a borrowed copy shares, and the borrowed copies
    // of this strip: a source that goes first or changes its bitmap leaves its
    // borrowers empty instead of dangling.
    CQelPToolBarImages* m_pLender;
    std::vector<CQelPToolBarImages*> m_borrowers;
    void ReleaseBorrowers();
    void DetachFromLender();
};
