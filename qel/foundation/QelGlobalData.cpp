// The process-wide display record (see QelGlobalData.h): construction at
// static start-up, the colour, font and metrics refreshes, the run-time
// binders of UxTheme, USER32 and dwmapi, their forwarders, and clean-up.
#include <windows.h>

#include <afxolestate.h>

#include <commctrl.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPGestureManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPKeyboardManager.h"
#include "CQelPLocalResource.h"
#include "CQelPMenuImages.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager.h"
#include "QelFoundationNeighbours.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "QelStartup.h"

// The face names first, then the record: the record's constructor builds
// fonts with these names.
const CString QelFaceTahoma QEL_STARTUP(QelStartupDisplayRecord + 1)(_T("Tahoma"));
const CString QelFaceSegoeUI QEL_STARTUP(QelStartupDisplayRecord + 1)(_T("Segoe UI"));
const CString QelFaceMSSansSerif QEL_STARTUP(QelStartupDisplayRecord + 1)(_T("MS Sans Serif"));
const CString QelFaceArial QEL_STARTUP(QelStartupDisplayRecord + 1)(_T("Arial"));
const CString QelFaceMarlett QEL_STARTUP(QelStartupDisplayRecord + 1)(_T("Marlett"));
const CString QelFaceSegoeUILight QEL_STARTUP(QelStartupDisplayRecord + 1)(_T("Segoe UI Light"));
const CString QelFaceWingdings QEL_STARTUP(QelStartupDisplayRecord + 1)(_T("Wingdings"));

namespace {

// Marks in the start-up trace where the face names were built and destroyed.
struct FaceNamesTrace {
    FaceNamesTrace() { QelStartupTrace("+faces"); }
    ~FaceNamesTrace() { QelStartupTrace("-faces"); }
};
FaceNamesTrace g_faceNamesTrace QEL_STARTUP(QelStartupDisplayRecord + 1);

}  // namespace

QelGlobalData g_QelGlobalData QEL_STARTUP(QelStartupDisplayRecord + 1);

QelGlobalData::SystemQueries QelGlobalData::s_queries;

namespace {

const double kDisabledTextLighten = 0.45;

// FALSE while the record is being built at static start-up: the glyph strips
// and the toolbar list it tells about changes are built after it, and no glyph
// or toolbar can exist yet.
bool g_bRecordBuilt = false;

// A screen device context for one query.
class ScreenDC {
public:
    ScreenDC() : m_hdc(::GetDC(NULL)) {}
    ~ScreenDC() { ::ReleaseDC(NULL, m_hdc); }
    operator HDC() const { return m_hdc; }

private:
    HDC m_hdc;
};

// --- fonts ---------------------------------------------------------------------

int CALLBACK FaceEnumProc(const LOGFONT* plf, const TEXTMETRIC*, DWORD, LPARAM lParam) {
    LPCTSTR lpszWanted = reinterpret_cast<LPCTSTR>(lParam);
    // Stop (0) at the first family of that name.
    return lstrcmpi(plf->lfFaceName, lpszWanted) == 0 ? 0 : 1;
}

// The sign of `reference` applied to the magnitude `value`.
LONG WithSign(LONG value, LONG reference) { return reference < 0 ? -value : value; }

// Regular font height from the menu font's: |h| < 13 gives 11, else |h| - 1,
// the sign of h kept.
LONG RegularFontHeight(LONG h) {
    LONG a = h < 0 ? -h : h;
    return WithSign(a < 13 ? 11 : a - 1, h);
}

// Text metrics of a font on the screen: height and widest character, with the
// margin of its size (2 below 15 pixels, else 5).
void FontMetrics(HDC hdc, CFont& font, int& nHeight, int& nWidth, int& nMargin) {
    HGDIOBJ hOld =
        ::SelectObject(hdc, font.GetSafeHandle() ? font.GetSafeHandle() : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC tm = {};
    ::GetTextMetrics(hdc, &tm);
    ::SelectObject(hdc, hOld);
    nMargin = tm.tmHeight < 15 ? 2 : 5;
    nHeight = tm.tmHeight + nMargin;
    nWidth = tm.tmMaxCharWidth + nMargin;
}

// --- work area ---------------------------------------------------------------------

struct WorkAreaCollector {
    RECT* pAreas;
    int nMax;
    int nCount;
};

// Counts every monitor whose information is known; the first nMax areas are kept.
BOOL CALLBACK WorkAreaProc(HMONITOR hMonitor, HDC, LPRECT, LPARAM lParam) {
    WorkAreaCollector* pCollector = reinterpret_cast<WorkAreaCollector*>(lParam);
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    if (!::GetMonitorInfo(hMonitor, &mi)) return TRUE;
    if (pCollector->nCount < pCollector->nMax) pCollector->pAreas[pCollector->nCount] = mi.rcWork;
    pCollector->nCount++;
    return TRUE;
}

int SystemMonitorWorkAreas(RECT* pAreas, int nMax) {
    WorkAreaCollector collector = {pAreas, nMax, 0};
    if (!::EnumDisplayMonitors(NULL, NULL, WorkAreaProc, reinterpret_cast<LPARAM>(&collector))) return -1;
    return collector.nCount;
}

// Loads a module for the binders, through the test seam when one is set.
HMODULE LoadModule(LPCTSTR lpszModule) {
    return QelGlobalData::s_queries.pfnLoadLibrary ? QelGlobalData::s_queries.pfnLoadLibrary(lpszModule)
                                                   : ::LoadLibrary(lpszModule);
}

template <class T>
void Bind(HMODULE hModule, T& pfn, const char* lpszName) {
    pfn = hModule ? reinterpret_cast<T>(::GetProcAddress(hModule, lpszName)) : NULL;
}

void DeleteIfHeld(CGdiObject& obj) {
    if (obj.GetSafeHandle()) obj.DeleteObject();
}

void ReleaseModule(HMODULE& hModule) {
    if (hModule) ::FreeLibrary(hModule);
    hModule = NULL;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction and destruction

QelGlobalData::QelGlobalData()
    : bCjkLocale(FALSE),
      hbrBtnHilite(NULL),
      hbrBtnShadow(NULL),
      hbrWindow(NULL),
      rcWorkArea(),
      lstStrings(10),
      mapStrings(10) {
    // Every plain member starts from zero; the steps below give the real values.
    clrBtnFace = clrBtnShadow = clrBtnHilite = clrBtnText = clrWindowFrame = clrBtnDkShadow = clrBtnLight = 0;
    clrGrayedText = clrDisabledText = clrHilite = clrTextHilite = clrHotText = clrHotLinkText = clrWindowCopy = 0;
    clrThemeFace = clrThemeShadow = clrThemeHilite = clrThemeDkShadow = clrThemeLight = clrThemeText = 0;
    clrWindow = clrWindowText = clrCaptionText = clrMenuText = clrActiveCaption = clrInactiveCaption = 0;
    clrActiveCaptionGradient = clrInactiveCaptionGradient = clrInactiveCaptionText = 0;
    clrActiveBorder = clrInactiveBorder = 0;
    cxSmIcon = cySmIcon = 0;
    nTextHeightHorz = nTextHeightVert = nTextHeightLarge = nTextWidthLarge = 0;
    nTextMarginsHorz = nTextMarginsVert = nTextWidthHorz = nTextWidthVert = 0;
    bMenuAnimation = bMenuFadeEffect = FALSE;
    bShowKeyboardCues = bSysKeyboardCues = FALSE;
    nBitsPerPixel = 0;
    dblDpiScale = 1.0;
    hinstUxTheme = hinstUser32 = hinstDwmApi = NULL;
    pfnSetLayeredWindowAttributes = NULL;
    pfnUpdateLayeredWindow = NULL;
    pfnNotifyWinEvent = NULL;
    pfnDrawThemeParentBackground = NULL;
    pfnDrawThemeTextEx = NULL;
    pfnDrawThemeIcon = NULL;
    pfnBeginBufferedPaint = NULL;
    pfnBufferedPaintSetAlpha = NULL;
    pfnEndBufferedPaint = NULL;
    pfnDwmExtendFrameIntoClientArea = NULL;
    pfnDwmDefWindowProc = NULL;
    pfnDwmIsCompositionEnabled = NULL;
    pfnDwmGetWindowAttribute = NULL;
    pfnDwmSetWindowAttribute = NULL;
    pfnDwmSetIconicThumbnail = NULL;
    pfnDwmSetIconicLivePreviewBitmap = NULL;
    pfnDwmInvalidateIconicBitmaps = NULL;
    pfnChangeWindowMessageFilter = NULL;
    pfnSetWindowTheme = NULL;
    pfnGetThemeBitmap = NULL;
    pfnGetComboBoxInfo = NULL;

    ReadVersion();

    bCompositionOff = FALSE;
    bTaskbarAutoHideKnown = FALSE;
    dwTaskbarAutoHideEdges = 0;
    bDpiScaling = TRUE;

    RefreshSystemColors();
    BindUxTheme();
    BindUser32();
    BindDwmApi();

    hcurToolbar1 = hcurToolbar2 = hCursorHand = hcurToolbar3 = NULL;
    hcurMdiTabDrag1 = hcurMdiTabDrag2 = hcurCalendar = hcurChart = NULL;
    hiconUserToolDefault = hiconUserToolLink = hiconRibbonColor = hiconApp = NULL;

    bCjkLocale = FALSE;
    if (bIsVistaPlus) {
        LCID lcid = s_queries.pfnSystemDefaultLCID ? s_queries.pfnSystemDefaultLCID() : ::GetSystemDefaultLCID();
        bCjkLocale = lcid == 0x0404 || lcid == 0x0804 || lcid == 0x0C04 || lcid == 0x1004 || lcid == 0x1404;
    }

    bUpdatingMetrics = FALSE;
    RebuildFonts();
    UpdateSysMetrics();

    bIsRTL = FALSE;
    nDragFrameWidth = 4;
    nDragFrameWidthThin = 3;
    nAutoHideButtonSpacing = 14;
    nAutoHideBarMargin = 4;
    nMaxDockedPanePercent = 50;
    nMaxToolTipWidth = -1;
    // The high-contrast flags take their values at the next colour refresh,
    // which the first visual manager performs.
    bIsHighContrastBlack = FALSE;
    bIsHighContrastWhite = FALSE;
    bHighColorEffects = TRUE;
    bThemedBuiltInDialogs = FALSE;
    bAccessibilitySupport = FALSE;
    pfnNotifyWinEvent = NULL;
    EnableAccessibilitySupport(TRUE);

    nComCtlVersion = static_cast<DWORD>(-1);
    pTaskbarList = NULL;
    bComInitialized = FALSE;
    bRibbonMenuTooltips = TRUE;
    bRibbonLabelTrim = TRUE;
    bUseShadowManager = !bIsWin9x && !bIsNT4;
    dwThemedScrollBars = bIsVistaPlus ? 0xFFFF : 0;

    g_bRecordBuilt = true;
    QelStartupTrace("+QelGlobalData");
}

QelGlobalData::~QelGlobalData() {
    QelStartupTrace("-QelGlobalData");
    CleanUp();
}

void QelGlobalData::ReadVersion() {
    OSVERSIONINFOW osvi = {};
    osvi.dwOSVersionInfoSize = sizeof(osvi);  // 276
    static_assert(sizeof(OSVERSIONINFOW) == 276, "the version record the system expects");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ::GetVersionExW(&osvi);
#pragma GCC diagnostic pop
    const DWORD major = osvi.dwMajorVersion, minor = osvi.dwMinorVersion;
    const BOOL bNT = osvi.dwPlatformId == VER_PLATFORM_WIN32_NT;
    bIsNT4 = bNT && major < 5;
    bIsWin9x = osvi.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    bIsWin98Plus = (major > 4 || (major == 4 && minor != 0)) && !bIsNT4;
    bIsWin2000Plus = major > 4 && bNT;
    bIsXPPlus = major > 5 || (major == 5 && minor != 0);
    bIsVistaPlus = major > 5;
    bIsWin7Plus = major > 6 || (major == 6 && minor != 0);
    bIsWin8Plus = major > 6 || (major == 6 && minor > 1);
    bIsRemoteSession = bIsWin2000Plus ? ::GetSystemMetrics(SM_REMOTESESSION) : FALSE;
}

// ---------------------------------------------------------------------------
// System queries (with their test seams)

COLORREF QelGlobalData::SysColor(int nIndex) {
    return s_queries.pfnSysColor ? s_queries.pfnSysColor(nIndex) : ::GetSysColor(nIndex);
}

int QelGlobalData::ScreenLogPixelsX() const {
    if (s_queries.pfnLogPixelsX) return s_queries.pfnLogPixelsX();
    ScreenDC dc;
    return ::GetDeviceCaps(dc, LOGPIXELSX);
}

int QelGlobalData::ScreenBitsPerPixel() const {
    if (s_queries.pfnBitsPerPixel) return s_queries.pfnBitsPerPixel();
    ScreenDC dc;
    return ::GetDeviceCaps(dc, BITSPIXEL);
}

BOOL QelGlobalData::SysParams(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni) const {
    if (s_queries.pfnSystemParametersInfo)
        return s_queries.pfnSystemParametersInfo(uiAction, uiParam, pvParam, fWinIni);
    return ::SystemParametersInfo(uiAction, uiParam, pvParam, fWinIni);
}

UINT QelGlobalData::GetWheelScrollLines(UINT nUnanswered) const {
    UINT nLines = 0;
    if (!SysParams(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0)) return nUnanswered;
    return nLines;
}

BOOL QelGlobalData::IsFaceInstalled(LPCTSTR lpszFace) {
    if (s_queries.pfnIsFaceInstalled) return s_queries.pfnIsFaceInstalled(lpszFace);
    ScreenDC dc;
    // The enumeration answers 0 when the callback stopped it at a match.
    return ::EnumFontFamilies(dc, NULL, FaceEnumProc, reinterpret_cast<LPARAM>(lpszFace)) == 0;
}

// ---------------------------------------------------------------------------
// Colours

void QelGlobalData::RefreshSystemColors() {
    bIsHighContrastBlack = SysColor(COLOR_3DLIGHT) == RGB(255, 255, 255) && SysColor(COLOR_BTNFACE) == 0;
    bIsHighContrastWhite = SysColor(COLOR_3DDKSHADOW) == 0 && SysColor(COLOR_BTNFACE) == RGB(255, 255, 255);

    nBitsPerPixel = ScreenBitsPerPixel();

    clrThemeFace = clrBtnFace = SysColor(COLOR_BTNFACE);
    clrThemeShadow = clrBtnShadow = SysColor(COLOR_BTNSHADOW);
    clrThemeDkShadow = clrBtnDkShadow = SysColor(COLOR_3DDKSHADOW);
    clrThemeLight = clrBtnLight = SysColor(COLOR_3DLIGHT);
    clrThemeHilite = clrBtnHilite = SysColor(COLOR_BTNHIGHLIGHT);
    clrThemeText = clrBtnText = SysColor(COLOR_BTNTEXT);
    clrGrayedText = SysColor(COLOR_GRAYTEXT);
    clrWindowFrame = SysColor(COLOR_WINDOWFRAME);
    clrHilite = SysColor(COLOR_HIGHLIGHT);
    clrTextHilite = SysColor(COLOR_HIGHLIGHTTEXT);
    clrWindowCopy = clrWindow = SysColor(COLOR_WINDOW);
    clrWindowText = SysColor(COLOR_WINDOWTEXT);

    clrDisabledText =
        nBitsPerPixel < 9 ? clrGrayedText : CQelPDrawManager::LightenColor(clrWindowText, kDisabledTextLighten, FALSE);

    clrCaptionText = SysColor(COLOR_CAPTIONTEXT);
    clrMenuText = SysColor(COLOR_MENUTEXT);
    clrActiveCaption = SysColor(COLOR_ACTIVECAPTION);
    clrInactiveCaption = SysColor(COLOR_INACTIVECAPTION);
    if (bIsNT4 || bIsWin9x) {
        clrActiveCaptionGradient = clrActiveCaption;
        clrInactiveCaptionGradient = clrInactiveCaption;
    } else {
        clrActiveCaptionGradient = SysColor(COLOR_GRADIENTACTIVECAPTION);
        clrInactiveCaptionGradient = SysColor(COLOR_GRADIENTINACTIVECAPTION);
    }
    clrActiveBorder = SysColor(COLOR_ACTIVEBORDER);
    clrInactiveBorder = SysColor(COLOR_INACTIVEBORDER);
    clrInactiveCaptionText = SysColor(COLOR_INACTIVECAPTIONTEXT);

    if (bIsHighContrastBlack) {
        clrHotText = clrWindowText;
        clrHotLinkText = clrWindowText;
    } else if (bIsWin2000Plus) {
        clrHotText = SysColor(COLOR_HOTLIGHT);
        clrHotLinkText = RGB(0, 0, 255);
    } else {
        clrHotText = RGB(0, 0, 255);
        clrHotLinkText = RGB(255, 0, 255);
    }

    hbrBtnShadow = ::GetSysColorBrush(COLOR_BTNSHADOW);
    hbrBtnHilite = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    hbrWindow = ::GetSysColorBrush(COLOR_WINDOW);

    struct SolidBrush {
        CBrush& brush;
        COLORREF color;
    };
    const SolidBrush brushes[] = {
        {brBtnFace, clrBtnFace},
        {brThemeFace, clrThemeFace},
        {brActiveCaption, clrActiveCaption},
        {brInactiveCaption, clrInactiveCaption},
        {brHilite, clrHilite},
        {brBtnDkShadow, clrBtnDkShadow},
        {brWindow, clrWindow},
    };
    for (const SolidBrush& b : brushes) {
        DeleteIfHeld(b.brush);
        b.brush.CreateSolidBrush(b.color);
    }
    struct SolidPen {
        CPen& pen;
        COLORREF color;
    };
    const SolidPen pens[] = {{penHilite, clrHilite}, {penThemeFace, clrThemeFace}, {penThemeShadow, clrThemeShadow}};
    for (const SolidPen& p : pens) {
        DeleteIfHeld(p.pen);
        p.pen.CreatePen(PS_SOLID, 1, p.color);
    }

    DeleteIfHeld(brLight);
    if (nBitsPerPixel > 8) {
        // Each channel half way from the face to the highlight, truncated toward zero.
        auto mix = [](int face, int hilite) { return static_cast<BYTE>(face + (hilite - face) / 2); };
        brLight.CreateSolidBrush(RGB(mix(GetRValue(clrBtnFace), GetRValue(clrBtnHilite)),
                                     mix(GetGValue(clrBtnFace), GetGValue(clrBtnHilite)),
                                     mix(GetBValue(clrBtnFace), GetBValue(clrBtnHilite))));
    } else {
        ScreenDC dc;
        HBITMAP hbmDither = CreateDitherBitmap(dc);
        if (hbmDither) {
            CBitmap bmp;
            bmp.Attach(hbmDither);
            brLight.CreatePatternBrush(&bmp);
        }
    }

    if (g_bRecordBuilt) CQelPMenuImages::CleanUp(FALSE);
    QelFoundationNeighbours::MarkMiniFrameCaptionsChanged();
}

COLORREF QelGlobalData::GetSysColor(int nColor) const {
    switch (nColor) {
    case COLOR_ACTIVECAPTION: return clrActiveCaption;
    case COLOR_INACTIVECAPTION: return clrInactiveCaption;
    case COLOR_WINDOW: return clrWindow;
    case COLOR_WINDOWFRAME: return clrWindowFrame;
    case COLOR_MENUTEXT: return clrMenuText;
    case COLOR_WINDOWTEXT: return clrWindowText;
    case COLOR_CAPTIONTEXT: return clrCaptionText;
    case COLOR_ACTIVEBORDER: return clrActiveBorder;
    case COLOR_INACTIVEBORDER: return clrInactiveBorder;
    case COLOR_HIGHLIGHT: return clrHilite;
    case COLOR_HIGHLIGHTTEXT: return clrTextHilite;
    case COLOR_BTNFACE: return clrBtnFace;
    case COLOR_BTNSHADOW: return clrBtnShadow;
    case COLOR_GRAYTEXT: return clrGrayedText;
    case COLOR_BTNTEXT: return clrBtnText;
    case COLOR_INACTIVECAPTIONTEXT: return clrInactiveCaptionText;
    case COLOR_BTNHIGHLIGHT: return clrBtnHilite;
    case COLOR_3DDKSHADOW: return clrBtnDkShadow;
    case COLOR_3DLIGHT: return clrBtnLight;
    default: return SysColor(nColor);
    }
}

HBITMAP QelGlobalData::CreateDitherBitmap(HDC hDC) {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = 8;
    info.header.biHeight = 8;
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    const COLORREF palette[2] = {clrBtnFace, SysColor(COLOR_BTNHIGHLIGHT)};
    for (int i = 0; i < 2; ++i) {
        info.colors[i].rgbRed = GetRValue(palette[i]);
        info.colors[i].rgbGreen = GetGValue(palette[i]);
        info.colors[i].rgbBlue = GetBValue(palette[i]);
    }
    // Rows are padded to 32 bits: 0xAA and 0x55 alternate (a checkerboard).
    DWORD bits[8];
    for (int row = 0; row < 8; ++row) bits[row] = (row % 2 == 0) ? 0xAA : 0x55;
    return ::CreateDIBitmap(hDC, &info.header, CBM_INIT, bits, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
}

// ---------------------------------------------------------------------------
// Fonts

void QelGlobalData::RebuildFonts() {
    // Single-precision division, kept as a double: 106 dpi gives 1.1041666269...
    dblDpiScale = static_cast<double>(static_cast<float>(ScreenLogPixelsX()) / 96.0f);
    if (dblDpiScale > 1.0 && dblDpiScale < 1.1) dblDpiScale = 1.0;

    CWinThread* pThread = AfxGetThread();
    if (pThread && pThread->m_pMainWnd && ::IsWindow(pThread->m_pMainWnd->GetSafeHwnd()) && QelM_ONSETRIBBONIMAGESCALE)
        pThread->m_pMainWnd->SendMessage(QelM_ONSETRIBBONIMAGESCALE, 0, reinterpret_cast<LPARAM>(&dblDpiScale));

    CFont* const fonts[] = {&fontRegular,    &fontLarge,          &fontHuge,      &fontStatusStyle,
                            &fontBold,       &fontDefaultGuiBold, &fontUnderline, &fontDefaultGuiUnderline,
                            &fontVert270,    &fontVert90,         &fontSmall,     &fontMedium,
                            &fontMediumBold, &fontMarlett,        &fontWingdings};
    for (CFont* pFont : fonts) DeleteIfHeld(*pFont);

    NONCLIENTMETRICS info;
    GetNonClientMetrics(info);
    const LOGFONT& menu = info.lfMenuFont;

    LOGFONT lf = {};
    lf.lfWeight = menu.lfWeight;
    lf.lfItalic = menu.lfItalic;
    {
        ScreenDC dc;
        lf.lfCharSet = static_cast<BYTE>(::GetTextCharsetInfo(dc, NULL, 0));
    }
    lstrcpyn(lf.lfFaceName, menu.lfFaceName, LF_FACESIZE);
    lf.lfHeight = RegularFontHeight(menu.lfHeight);

    if (!bCjkLocale && menu.lfCharSet <= 2) {
        if (IsFaceInstalled(QelFaceSegoeUI)) {
            lstrcpyn(lf.lfFaceName, QelFaceSegoeUI, LF_FACESIZE);
            lf.lfQuality = CLEARTYPE_QUALITY;
        } else if (IsFaceInstalled(QelFaceTahoma)) {
            lstrcpyn(lf.lfFaceName, QelFaceTahoma, LF_FACESIZE);
        } else {
            lstrcpyn(lf.lfFaceName, QelFaceMSSansSerif, LF_FACESIZE);
        }
    }

    const LONG regular = lf.lfHeight;
    const LONG r = regular < 0 ? -regular : regular;

    fontRegular.CreateFontIndirect(&lf);

    LOGFONT small = lf;
    small.lfHeight = WithSign(static_cast<LONG>((r + 1) * 2.0 / 3.0), regular);
    fontSmall.CreateFontIndirect(&small);

    LOGFONT large = lf;
    large.lfHeight = WithSign(static_cast<LONG>((r + 2) * 3 * 0.5), regular);
    fontLarge.CreateFontIndirect(&large);

    LOGFONT huge = lf;
    huge.lfHeight = WithSign((r + 2) * 3, regular);
    if (IsFaceInstalled(QelFaceSegoeUILight)) lstrcpyn(huge.lfFaceName, QelFaceSegoeUILight, LF_FACESIZE);
    fontHuge.CreateFontIndirect(&huge);

    LOGFONT medium = lf;
    medium.lfHeight = WithSign(r * 5 / 4, regular);
    fontMedium.CreateFontIndirect(&medium);
    medium.lfWeight = FW_BOLD;
    fontMediumBold.CreateFontIndirect(&medium);

    NONCLIENTMETRICS info2;
    GetNonClientMetrics(info2);
    LOGFONT status = lf;
    status.lfWeight = info2.lfStatusFont.lfWeight;
    status.lfItalic = info2.lfStatusFont.lfItalic;
    fontStatusStyle.CreateFontIndirect(&status);

    LOGFONT underline = lf;
    underline.lfWeight = menu.lfWeight;
    underline.lfItalic = menu.lfItalic;
    underline.lfUnderline = TRUE;
    fontUnderline.CreateFontIndirect(&underline);

    LOGFONT bold = lf;
    bold.lfWeight = FW_BOLD;
    bold.lfUnderline = FALSE;
    fontBold.CreateFontIndirect(&bold);

    LOGFONT symbol = lf;
    symbol.lfHeight = ::GetSystemMetrics(SM_CYMENUCHECK) - 1;
    symbol.lfCharSet = SYMBOL_CHARSET;
    symbol.lfWeight = 0;
    lstrcpyn(symbol.lfFaceName, QelFaceMarlett, LF_FACESIZE);
    fontMarlett.CreateFontIndirect(&symbol);
    lstrcpyn(symbol.lfFaceName, QelFaceWingdings, LF_FACESIZE);
    fontWingdings.CreateFontIndirect(&symbol);

    LOGFONT gui = {};
    if (::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(gui), &gui) != 0) {
        LOGFONT vert = gui;
        vert.lfHeight = menu.lfHeight;
        vert.lfWeight = menu.lfWeight;
        vert.lfItalic = menu.lfItalic;
        lstrcpyn(vert.lfFaceName, QelFaceArial, LF_FACESIZE);
        vert.lfEscapement = 2700;
        vert.lfOrientation = 900;
        fontVert270.CreateFontIndirect(&vert);
        vert.lfEscapement = 900;
        vert.lfOrientation = 900;
        fontVert90.CreateFontIndirect(&vert);

        LOGFONT guiUnderline = gui;
        guiUnderline.lfUnderline = TRUE;
        fontDefaultGuiUnderline.CreateFontIndirect(&guiUnderline);
        LOGFONT guiBold = gui;
        guiBold.lfWeight = FW_BOLD;
        fontDefaultGuiBold.CreateFontIndirect(&guiBold);
    }

    UpdateTextMetrics();

    if (!g_bRecordBuilt) return;
    QelFoundationNeighbours::NotifyToolbarsFontsChanged();
}

void QelGlobalData::UpdateTextMetrics() {
    ScreenDC dc;
    FontMetrics(dc, fontRegular, nTextHeightHorz, nTextWidthHorz, nTextMarginsHorz);
    FontMetrics(dc, fontVert270, nTextHeightVert, nTextWidthVert, nTextMarginsVert);
    int nHeight = 0, nWidth = 0, nMargin = 0;
    FontMetrics(dc, fontLarge, nHeight, nWidth, nMargin);
    nTextHeightLarge = nHeight - nMargin + nTextMarginsHorz;
    nTextWidthLarge = nWidth - nMargin + nTextMarginsHorz;
}

// ---------------------------------------------------------------------------
// Metrics

void QelGlobalData::UpdateSysMetrics() {
    bUpdatingMetrics = TRUE;
    bTaskbarAutoHideKnown = FALSE;

    cxSmIcon = ::GetSystemMetrics(SM_CXSMICON);
    cySmIcon = ::GetSystemMetrics(SM_CYSMICON);

    // The union of every monitor's work area, always containing (0, 0). The
    // query answers how many monitors there are; when they do not fit it is
    // asked again with room for all.
    auto query = [](RECT* pAreas, int nMax) {
        return s_queries.pfnMonitorWorkAreas ? s_queries.pfnMonitorWorkAreas(pAreas, nMax)
                                             : SystemMonitorWorkAreas(pAreas, nMax);
    };
    std::vector<RECT> areas(16);
    int nAreas = query(areas.data(), (int)areas.size());
    if (nAreas > (int)areas.size()) {
        areas.resize(nAreas);
        nAreas = std::min(query(areas.data(), (int)areas.size()), (int)areas.size());
    }
    RECT work = {0, 0, 0, 0};
    if (nAreas >= 0) {
        for (int i = 0; i < nAreas; ++i) {
            work.left = std::min(work.left, areas[i].left);
            work.top = std::min(work.top, areas[i].top);
            work.right = std::max(work.right, areas[i].right);
            work.bottom = std::max(work.bottom, areas[i].bottom);
        }
    } else {
        SysParams(SPI_GETWORKAREA, 0, &work, 0);
    }
    rcWorkArea = work;

    hiconApp = ::LoadIcon(NULL, IDI_APPLICATION);

    bMenuAnimation = FALSE;
    bMenuFadeEffect = FALSE;
    if (!bIsRemoteSession && bIsWin2000Plus) {
        SysParams(SPI_GETMENUANIMATION, 0, &bMenuAnimation, 0);
        if (bMenuAnimation) SysParams(SPI_GETMENUFADE, 0, &bMenuFadeEffect, 0);
    }

    if (bIsWin9x) {
        bSysKeyboardCues = TRUE;
    } else {
        BOOL bCues = FALSE;
        SysParams(SPI_GETKEYBOARDCUES, 0, &bCues, 0);
        bSysKeyboardCues = bCues;
    }
    bShowKeyboardCues = bSysKeyboardCues;

    bUpdatingMetrics = FALSE;
}

void QelGlobalData::UpdateTaskbarAutoHideEdges() {
    dwTaskbarAutoHideEdges = 0;
    if (bIsWin9x || bIsNT4) return;
    const struct {
        UINT edge;
        DWORD flag;
    } edges[] = {{ABE_BOTTOM, 8}, {ABE_TOP, 4}, {ABE_LEFT, 1}, {ABE_RIGHT, 2}};
    for (const auto& e : edges) {
        APPBARDATA abd = {};
        abd.cbSize = sizeof(abd);
        abd.uEdge = e.edge;
        const UINT_PTR hBar = s_queries.pfnAppBarMessage ? s_queries.pfnAppBarMessage(ABM_GETAUTOHIDEBAR, &abd)
                                                         : ::SHAppBarMessage(ABM_GETAUTOHIDEBAR, &abd);
        if (hBar) dwTaskbarAutoHideEdges |= e.flag;
    }
}

DWORD QelGlobalData::GetComCtlVersion() {
    if (nComCtlVersion != static_cast<DWORD>(-1)) return nComCtlVersion;
    nComCtlVersion = 0x40000;
    HMODULE hComCtl = ::GetModuleHandle(_T("COMCTL32"));
    DLLGETVERSIONPROC pfnGetVersion =
        hComCtl ? reinterpret_cast<DLLGETVERSIONPROC>(::GetProcAddress(hComCtl, "DllGetVersion")) : NULL;
    if (pfnGetVersion) {
        DLLVERSIONINFO dvi = {};
        dvi.cbSize = sizeof(dvi);  // 20
        if (SUCCEEDED(pfnGetVersion(&dvi))) nComCtlVersion = MAKELONG(dvi.dwMinorVersion, dvi.dwMajorVersion);
    }
    return nComCtlVersion;
}

BOOL QelGlobalData::GetNonClientMetrics(NONCLIENTMETRICS& info) {
    ZeroMemory(&info, sizeof(info));
    // The structure grew by the padded-border field in common controls 6.1.
    static_assert(sizeof(NONCLIENTMETRICS) == 504, "NONCLIENTMETRICSW with iPaddedBorderWidth");
    info.cbSize = GetComCtlVersion() < 0x60001 ? 500 : 504;
    return SysParams(SPI_GETNONCLIENTMETRICS, info.cbSize, &info, 0);
}

UINT QelGlobalData::GetRebarBandInfoSize() { return GetComCtlVersion() < 0x60001 ? 80 : 100; }

HCURSOR QelGlobalData::GetHandCursor() {
    if (!hCursorHand) {
        if (bIsNT4 || bIsWin9x) {
            CQelPLocalResource locRes;
            hCursorHand = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(0x4217));
        } else {
            hCursorHand = ::LoadCursor(NULL, IDC_HAND);
        }
    }
    return hCursorHand;
}

CString QelGlobalData::RegisterWindowClass(LPCTSTR lpszClassNamePrefix) {
    HINSTANCE hInst = AfxGetInstanceHandle();
    const UINT uiClassStyle = CS_DBLCLKS;
    HCURSOR hCursor = ::LoadCursor(NULL, IDC_ARROW);
    HBRUSH hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);

    // Handles are formatted as their low 32 bits, so that 32- and 64-bit
    // builds give the same names.
    CString strClassName;
    strClassName.Format(_T("%s:%x:%x:%x:%x"), lpszClassNamePrefix, static_cast<UINT>(reinterpret_cast<UINT_PTR>(hInst)),
                        uiClassStyle, static_cast<UINT>(reinterpret_cast<UINT_PTR>(hCursor)),
                        static_cast<UINT>(reinterpret_cast<UINT_PTR>(hbrBackground)));

    WNDCLASS wndcls = {};
    if (!::GetClassInfo(hInst, strClassName, &wndcls)) {
        wndcls.style = uiClassStyle;
        wndcls.lpfnWndProc = ::DefWindowProc;
        wndcls.hInstance = hInst;
        wndcls.hCursor = hCursor;
        wndcls.hbrBackground = hbrBackground;
        wndcls.lpszClassName = strClassName;
        if (!::RegisterClass(&wndcls)) AfxThrowResourceException();
    }
    return strClassName;
}

// ---------------------------------------------------------------------------
// Run-time binding

void QelGlobalData::BindUxTheme() {
    hinstUxTheme = LoadModule(_T("UxTheme.dll"));
    Bind(hinstUxTheme, pfnDrawThemeParentBackground, "DrawThemeParentBackground");
    Bind(hinstUxTheme, pfnDrawThemeTextEx, "DrawThemeTextEx");
    Bind(hinstUxTheme, pfnDrawThemeIcon, "DrawThemeIcon");
    Bind(hinstUxTheme, pfnBeginBufferedPaint, "BeginBufferedPaint");
    Bind(hinstUxTheme, pfnBufferedPaintSetAlpha, "BufferedPaintSetAlpha");
    Bind(hinstUxTheme, pfnEndBufferedPaint, "EndBufferedPaint");
    Bind(hinstUxTheme, pfnSetWindowTheme, "SetWindowTheme");
    Bind(hinstUxTheme, pfnGetThemeBitmap, "GetThemeBitmap");
}

void QelGlobalData::BindUser32() {
    pfnSetLayeredWindowAttributes = NULL;
    pfnUpdateLayeredWindow = NULL;
    hinstUser32 = LoadModule(_T("USER32.DLL"));
    Bind(hinstUser32, pfnChangeWindowMessageFilter, "ChangeWindowMessageFilter");
    if (bIsWin98Plus) {
        Bind(hinstUser32, pfnSetLayeredWindowAttributes, "SetLayeredWindowAttributes");
        Bind(hinstUser32, pfnUpdateLayeredWindow, "UpdateLayeredWindow");
    }
    Bind(hinstUser32, pfnGetComboBoxInfo, "GetComboBoxInfo");
}

void QelGlobalData::BindDwmApi() {
    hinstDwmApi = LoadModule(_T("dwmapi.dll"));
    Bind(hinstDwmApi, pfnDwmExtendFrameIntoClientArea, "DwmExtendFrameIntoClientArea");
    Bind(hinstDwmApi, pfnDwmDefWindowProc, "DwmDefWindowProc");
    Bind(hinstDwmApi, pfnDwmIsCompositionEnabled, "DwmIsCompositionEnabled");
    Bind(hinstDwmApi, pfnDwmSetIconicThumbnail, "DwmSetIconicThumbnail");
    Bind(hinstDwmApi, pfnDwmGetWindowAttribute, "DwmGetWindowAttribute");
    Bind(hinstDwmApi, pfnDwmSetWindowAttribute, "DwmSetWindowAttribute");
    Bind(hinstDwmApi, pfnDwmSetIconicLivePreviewBitmap, "DwmSetIconicLivePreviewBitmap");
    Bind(hinstDwmApi, pfnDwmInvalidateIconicBitmaps, "DwmInvalidateIconicBitmaps");
}

BOOL QelGlobalData::EnableAccessibilitySupport(BOOL bEnable) {
    if (!bIsWin2000Plus) return FALSE;
    if (bEnable) {
        if (!hinstUser32) {
            pfnNotifyWinEvent = NULL;
            return FALSE;
        }
        Bind(hinstUser32, pfnNotifyWinEvent, "NotifyWinEvent");
    }
    bAccessibilitySupport = bEnable;
    return TRUE;
}

void QelGlobalData::NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild) {
    if (pfnNotifyWinEvent) pfnNotifyWinEvent(event, hwnd, idObject, idChild);
}

BOOL QelGlobalData::SetDPIAware() {
    if (!hinstUser32) return FALSE;
    typedef BOOL(WINAPI * SetThreadDpiAwarenessContextFn)(HANDLE);
    typedef BOOL(WINAPI * IsValidDpiAwarenessContextFn)(HANDLE);
    typedef BOOL(WINAPI * SetProcessDPIAwareFn)();
    SetThreadDpiAwarenessContextFn pfnSetThreadContext = NULL;
    IsValidDpiAwarenessContextFn pfnIsValidContext = NULL;
    SetProcessDPIAwareFn pfnSetProcessAware = NULL;
    Bind(hinstUser32, pfnSetThreadContext, "SetThreadDpiAwarenessContext");
    Bind(hinstUser32, pfnIsValidContext, "IsValidDpiAwarenessContext");
    Bind(hinstUser32, pfnSetProcessAware, "SetProcessDPIAware");

    // Per-monitor awareness (context -3) for this thread where the system has it.
    HANDLE hPerMonitor = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3));
    BOOL bResult = FALSE;
    if (pfnSetThreadContext && pfnIsValidContext && pfnIsValidContext(hPerMonitor)) {
        pfnSetThreadContext(hPerMonitor);
        bResult = TRUE;
    } else if (pfnSetProcessAware) {
        bResult = pfnSetProcessAware();
    }
    if (bResult) {
        RefreshSystemColors();
        RebuildFonts();
        UpdateSysMetrics();
    }
    return bResult;
}

BOOL QelGlobalData::Resume() {
    hiconApp = ::LoadIcon(NULL, IDI_APPLICATION);

    // The modules are loaded again; the references the previous binding took
    // are released afterwards, so that a resume leaves no extra reference
    // behind and the modules never unload in between.
    HMODULE hOldModules[] = {hinstUxTheme, hinstUser32, hinstDwmApi};
    BindUxTheme();
    BindUser32();
    BindDwmApi();
    for (HMODULE& hOld : hOldModules) ReleaseModule(hOld);

    if (bAccessibilitySupport) {
        pfnNotifyWinEvent = NULL;
        EnableAccessibilitySupport(TRUE);
    }

    // The image strips' alpha-blending entry points, only when they were bound:
    // strips that never drew with alpha have not loaded msimg32 yet.
    if (g_pfnAlphaBlend) {
        HINSTANCE hOldMsImg32 = g_hinstMsImg32;
        g_hinstMsImg32 = ::LoadLibrary(_T("msimg32.dll"));
        Bind(g_hinstMsImg32, g_pfnAlphaBlend, "AlphaBlend");
        if (!bIsWin9x) Bind(g_hinstMsImg32, g_pfnTransparentBlt, "TransparentBlt");
        ReleaseModule(hOldMsImg32);
    }

    // The active look is re-created with the Office looks' styles it had.
    QelFoundationNeighbours::RecreateActiveLook();

    // The gesture and panning-feedback entry points are bound again as well.
    g_gestureManager.BindUser32();
    g_gestureManager.BindUxTheme();
    return TRUE;
}

// ---------------------------------------------------------------------------
// Forwarders

BOOL QelGlobalData::SetLayeredWindowAttributes(HWND hwnd, COLORREF crKey, BYTE bAlpha, DWORD dwFlags) {
    return pfnSetLayeredWindowAttributes ? pfnSetLayeredWindowAttributes(hwnd, crKey, bAlpha, dwFlags) : FALSE;
}

BOOL QelGlobalData::UpdateLayeredWindow(HWND hwnd, HDC hdcDst, POINT* pptDst, SIZE* psize, HDC hdcSrc, POINT* pptSrc,
                                        COLORREF crKey, BLENDFUNCTION* pblend, DWORD dwFlags) {
    return pfnUpdateLayeredWindow
               ? pfnUpdateLayeredWindow(hwnd, hdcDst, pptDst, psize, hdcSrc, pptSrc, crKey, pblend, dwFlags)
               : FALSE;
}

void QelGlobalData::ChangeWindowMessageFilter(UINT message, DWORD dwFlag) {
    if (pfnChangeWindowMessageFilter) pfnChangeWindowMessageFilter(message, dwFlag);
}

BOOL QelGlobalData::DwmExtendFrameIntoClientArea(HWND hWnd, const MARGINS* pMargins) {
    return pfnDwmExtendFrameIntoClientArea && pfnDwmExtendFrameIntoClientArea(hWnd, pMargins) == S_OK;
}

LRESULT QelGlobalData::DwmDefWindowProc(HWND hWnd, UINT message, WPARAM wp, LPARAM lp) {
    if (!pfnDwmDefWindowProc) return -1;
    LRESULT lResult = 0;
    pfnDwmDefWindowProc(hWnd, message, wp, lp, &lResult);
    return lResult;
}

BOOL QelGlobalData::IsDwmCompositionEnabled() {
    if (!pfnDwmIsCompositionEnabled || bCompositionOff) return FALSE;
    BOOL bEnabled = FALSE;
    pfnDwmIsCompositionEnabled(&bEnabled);
    return bEnabled;
}

BOOL QelGlobalData::DwmSetWindowAttribute(HWND hwnd, DWORD dwAttribute, LPCVOID pvAttribute, DWORD cbAttribute) {
    return pfnDwmSetWindowAttribute && pfnDwmSetWindowAttribute(hwnd, dwAttribute, pvAttribute, cbAttribute) == S_OK;
}

BOOL QelGlobalData::SetNcRenderingPolicy(HWND hwnd, BOOL bEnable) {
    DWORD dwPolicy = bEnable ? DWMNCRP_ENABLED : DWMNCRP_DISABLED;
    return DwmSetWindowAttribute(hwnd, DWMWA_NCRENDERING_POLICY, &dwPolicy, sizeof(dwPolicy));
}

BOOL QelGlobalData::DwmSetIconicThumbnail(HWND hwnd, HBITMAP hbmp, DWORD dwSITFlags) {
    return pfnDwmSetIconicThumbnail && pfnDwmSetIconicThumbnail(hwnd, hbmp, dwSITFlags) == S_OK;
}

BOOL QelGlobalData::DwmSetIconicLivePreviewBitmap(HWND hwnd, HBITMAP hbmp, POINT* pptClient, DWORD dwSITFlags) {
    return pfnDwmSetIconicLivePreviewBitmap &&
           pfnDwmSetIconicLivePreviewBitmap(hwnd, hbmp, pptClient, dwSITFlags) == S_OK;
}

BOOL QelGlobalData::DwmInvalidateIconicBitmaps(HWND hwnd) {
    return pfnDwmInvalidateIconicBitmaps && pfnDwmInvalidateIconicBitmaps(hwnd) == S_OK;
}

HBITMAP QelGlobalData::GetThemeBitmap(HTHEME hTheme, int iPartId, int iStateId, int iPropId, ULONG dwFlags) {
    if (!pfnGetThemeBitmap || !hTheme) return NULL;
    HBITMAP hBitmap = NULL;
    return pfnGetThemeBitmap(hTheme, iPartId, iStateId, iPropId, dwFlags, &hBitmap) == S_OK ? hBitmap : NULL;
}

BOOL QelGlobalData::GetComboBoxInfo(HWND hwndCombo, PCOMBOBOXINFO pcbi) {
    return pfnGetComboBoxInfo ? pfnGetComboBoxInfo(hwndCombo, pcbi) : FALSE;
}

// ---------------------------------------------------------------------------
// Taskbar list

ITaskbarList3* QelGlobalData::GetTaskbarList() {
    if (pTaskbarList || !bIsWin7Plus) return pTaskbarList;
    // Only once the application has initialised OLE on this thread through
    // the class library (a thread in some other apartment is not enough).
    if (!AfxOleIsInitialized()) return NULL;
    if (!bComInitialized) {
        if (FAILED(::CoInitialize(NULL))) return pTaskbarList;
        bComInitialized = TRUE;
    }
    if (FAILED(::CoCreateInstance(CLSID_TaskbarList, NULL, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                  reinterpret_cast<void**>(&pTaskbarList))))
        pTaskbarList = NULL;
    return pTaskbarList;
}

void QelGlobalData::ReleaseTaskbarList() {
    if (pTaskbarList) pTaskbarList->Release();
    pTaskbarList = NULL;
}

BOOL QelGlobalData::TaskbarRegisterTab(HWND hwndTab, HWND hwndMDI) {
    ITaskbarList3* p = GetTaskbarList();
    return p && SUCCEEDED(p->RegisterTab(hwndTab, hwndMDI));
}

BOOL QelGlobalData::TaskbarUnregisterTab(HWND hwndTab) {
    ITaskbarList3* p = GetTaskbarList();
    return p && SUCCEEDED(p->UnregisterTab(hwndTab));
}

BOOL QelGlobalData::TaskbarSetTabOrder(HWND hwndTab, HWND hwndInsertBefore) {
    ITaskbarList3* p = GetTaskbarList();
    return p && SUCCEEDED(p->SetTabOrder(hwndTab, hwndInsertBefore));
}

BOOL QelGlobalData::TaskbarSetTabActive(HWND hwndTab, HWND hwndMDI, DWORD dwReserved) {
    ITaskbarList3* p = GetTaskbarList();
    return p && SUCCEEDED(p->SetTabActive(hwndTab, hwndMDI, dwReserved));
}

BOOL QelGlobalData::TaskbarSetThumbnailClip(HWND hwnd, LPRECT prcClip) {
    ITaskbarList3* p = GetTaskbarList();
    return p && SUCCEEDED(p->SetThumbnailClip(hwnd, prcClip));
}

BOOL QelGlobalData::TaskbarSetTabProperties(HWND hwndTab, STPFLAG stpFlags) {
    ITaskbarList3* p = GetTaskbarList();
    if (!p) return FALSE;
    ITaskbarList4* p4 = NULL;
    if (FAILED(p->QueryInterface(IID_ITaskbarList4, reinterpret_cast<void**>(&p4))) || !p4) return FALSE;
    HRESULT hr = p4->SetTabProperties(hwndTab, stpFlags);
    p4->Release();
    return SUCCEEDED(hr);
}

// ---------------------------------------------------------------------------
// Drawing helpers

BOOL QelGlobalData::DrawTextOnGlass(HTHEME hTheme, CDC* pDC, int iPartId, int iStateId, CString strText, CRect rect,
                                    DWORD dwFlags, int nGlowSize, COLORREF clrText) {
    if (hTheme && pfnDrawThemeTextEx && IsDwmCompositionEnabled()) {
        DTTOPTS opts = {};
        opts.dwSize = sizeof(opts);  // 64 bytes in a 32-bit process, 72 in a 64-bit one
        opts.dwFlags = DTT_COMPOSITED;
        if (nGlowSize >= 1) {
            opts.dwFlags |= DTT_GLOWSIZE;
            opts.iGlowSize = nGlowSize;
        }
        if (clrText != static_cast<COLORREF>(-1)) {
            opts.dwFlags |= DTT_TEXTCOLOR;
            opts.crText = clrText;
        }
        pfnDrawThemeTextEx(hTheme, pDC->GetSafeHdc(), iPartId, iStateId, strText, -1, dwFlags, &rect, &opts);
        return TRUE;
    }
    pDC->DrawText(strText, rect, dwFlags);
    return FALSE;
}

BOOL QelGlobalData::DrawIconOnGlass(HTHEME hTheme, CDC* pDC, HICON hIcon, CRect rect) {
    if (hTheme && pfnDrawThemeIcon && IsDwmCompositionEnabled()) {
        HIMAGELIST hImages = ImageList_Create(rect.Width(), rect.Height(), ILC_COLOR32 | ILC_MASK, 1, 1);
        if (hImages) {
            ImageList_ReplaceIcon(hImages, -1, hIcon);
            pfnDrawThemeIcon(hTheme, pDC->GetSafeHdc(), 0, 0, &rect, hImages, 0);
            ImageList_Destroy(hImages);
        }
        return TRUE;
    }
    pDC->DrawState(rect.TopLeft(), rect.Size(), hIcon, DSS_NORMAL, static_cast<HBRUSH>(NULL));
    return FALSE;
}

BOOL QelGlobalData::PaintParentBackground(CWnd* pWnd, CDC* pDC, LPRECT rectClip) {
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd()) || !pDC) return FALSE;
    CWnd* pParent = pWnd->GetParent();

    CRgn rgnClip;
    if (rectClip) {
        rgnClip.CreateRectRgnIndirect(rectClip);
        pDC->SelectClipRgn(&rgnClip);
    }

    BOOL bResult = FALSE;
    BOOL bDone = FALSE;
    if (pfnDrawThemeParentBackground && !QelIsKindOfName(pParent, "CQelPDialogBar")) {
        if (pfnDrawThemeParentBackground(pWnd->GetSafeHwnd(), pDC->GetSafeHdc(), rectClip) == S_OK) {
            bResult = TRUE;
            bDone = TRUE;
        }
    }
    if (!bDone && pParent) {
        CPoint pt(0, 0);
        pWnd->MapWindowPoints(pParent, &pt, 1);
        pt = pDC->OffsetWindowOrg(pt.x, pt.y);
        bResult = static_cast<BOOL>(pParent->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(pDC->GetSafeHdc())));
        pDC->SetWindowOrg(pt.x, pt.y);
    }

    if (rectClip) pDC->SelectClipRgn(NULL);
    return bResult;
}

// ---------------------------------------------------------------------------
// Clean-up

void QelGlobalData::CleanUp() {
    DeleteIfHeld(brLight);
    CFont* const fonts[] = {&fontRegular, &fontBold, &fontUnderline, &fontVert270, &fontVert90, &fontStatusStyle};
    for (CFont* pFont : fonts) DeleteIfHeld(*pFont);

    ReleaseModule(hinstUxTheme);
    ReleaseModule(hinstUser32);
    ReleaseModule(hinstDwmApi);
    // Nothing may call into the freed modules any more.
    pfnDrawThemeParentBackground = NULL;
    pfnDrawThemeTextEx = NULL;
    pfnDrawThemeIcon = NULL;
    pfnBeginBufferedPaint = NULL;
    pfnBufferedPaintSetAlpha = NULL;
    pfnEndBufferedPaint = NULL;
    pfnSetWindowTheme = NULL;
    pfnGetThemeBitmap = NULL;
    pfnDwmExtendFrameIntoClientArea = NULL;
    pfnDwmDefWindowProc = NULL;
    pfnDwmIsCompositionEnabled = NULL;
    pfnDwmGetWindowAttribute = NULL;
    pfnDwmSetWindowAttribute = NULL;
    pfnDwmSetIconicThumbnail = NULL;
    pfnDwmSetIconicLivePreviewBitmap = NULL;
    pfnDwmInvalidateIconicBitmaps = NULL;
    pfnChangeWindowMessageFilter = NULL;
    pfnGetComboBoxInfo = NULL;

    lstStrings.RemoveAll();
    mapStrings.RemoveAll();

    pfnSetLayeredWindowAttributes = NULL;
    pfnUpdateLayeredWindow = NULL;
    pfnNotifyWinEvent = NULL;

    ReleaseTaskbarList();
    QelFoundationNeighbours::ReleaseGraphicsFactories();

    if (bComInitialized) {
        ::CoUninitialize();
        bComInitialized = FALSE;
    }
}

void LibraryCleanUp() {
    g_QelGlobalData.CleanUp();
    QelFoundationNeighbours::ReleaseToolbarState();
    CQelPMenuImages::CleanUp(TRUE);
    QelFoundationNeighbours::ClearCommandManager();
    CQelPKeyboardManager::FreeCachedAccelerators();
    CQelPVisualManager::DestroyInstance(TRUE);
    QelFoundationNeighbours::ReleaseLookStyleResources();
    // Last: the strips' shared DCs and msimg32.
    CQelPToolBarImages::CleanUp();
}
