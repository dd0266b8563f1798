// QelGlobalData: the one process-wide record of display state that every
// drawing routine of the library reads: system colours with brushes and pens
// made from them, fifteen fonts derived from the system's non-client metrics,
// Windows version flags, screen depth, DPI scale, work area, text metrics,
// shared metrics and switches, cached cursors and icons, and the entry points
// of UxTheme, USER32 and dwmapi, bound at run time so that the library runs on
// systems that lack them (every user falls back when a pointer is NULL).
//
// There is exactly one instance, g_QelGlobalData, built by the library's static
// start-up (QelStartup.h) after the face-name strings below and before the
// application object, and destroyed at process exit. Visual managers overwrite
// the six theme colours; everything else changes only through the operations
// here, all of which run on the UI thread.
#pragma once
#include <afxwin.h>

#include <dwmapi.h>
#include <shellapi.h>
#include <shobjidl.h>
#include <uxtheme.h>

#include "QelNoColor.h"

// The face names the record's fonts use, built at start-up before the record.
extern const CString QelFaceTahoma;        // "Tahoma"
extern const CString QelFaceSegoeUI;       // "Segoe UI"
extern const CString QelFaceMSSansSerif;   // "MS Sans Serif"
extern const CString QelFaceArial;         // "Arial"
extern const CString QelFaceMarlett;       // "Marlett"
extern const CString QelFaceSegoeUILight;  // "Segoe UI Light"
extern const CString QelFaceWingdings;     // "Wingdings"

// Bits of QelGlobalData::dwThemedScrollBars: the kinds of standard control
// whose scroll bars the library draws (0xFFFF on Windows Vista and later).
enum QelScrollBarMask : DWORD {
    QelScrollBarMask_TreeCtrl = 0x01,
    QelScrollBarMask_ListCtrl = 0x02,
    QelScrollBarMask_ListBox = 0x08,
    QelScrollBarMask_Edit = 0x10,
    QelScrollBarMask_PrintPreview = 0x20,
    QelScrollBarMask_ComboBoxList = 0x80,
    QelScrollBarMask_MDIClient = 0x100
};

struct QelGlobalData {
    QelGlobalData();
    ~QelGlobalData();
    QelGlobalData(const QelGlobalData&) = delete;
    QelGlobalData& operator=(const QelGlobalData&) = delete;

    // --- members, in the order of the library's record -------------------

    BOOL bCjkLocale;  // Vista or later with a Chinese system locale: the menu font's face is kept

    HBRUSH hbrBtnHilite;  // system brush of COLOR_BTNHIGHLIGHT (not owned)
    HBRUSH hbrBtnShadow;  // system brush of COLOR_BTNSHADOW (not owned)
    HBRUSH hbrWindow;     // system brush of COLOR_WINDOW (not owned)

    COLORREF clrBtnFace;
    COLORREF clrBtnShadow;
    COLORREF clrBtnHilite;
    COLORREF clrBtnText;
    COLORREF clrWindowFrame;
    COLORREF clrBtnDkShadow;
    COLORREF clrBtnLight;
    COLORREF clrGrayedText;
    COLORREF clrDisabledText;  // window text lightened by 0.45 above 8 bits per pixel, else clrGrayedText
    COLORREF clrHilite;
    COLORREF clrTextHilite;
    COLORREF clrHotText;
    COLORREF clrHotLinkText;
    COLORREF clrWindowCopy;  // a second copy of COLOR_WINDOW

    // The six theme colours: the system colours at each refresh, then the active look's.
    COLORREF clrThemeFace;
    COLORREF clrThemeShadow;
    COLORREF clrThemeHilite;
    COLORREF clrThemeDkShadow;
    COLORREF clrThemeLight;
    COLORREF clrThemeText;

    COLORREF clrWindow;
    COLORREF clrWindowText;
    COLORREF clrCaptionText;
    COLORREF clrMenuText;
    COLORREF clrActiveCaption;
    COLORREF clrInactiveCaption;
    COLORREF clrActiveCaptionGradient;
    COLORREF clrInactiveCaptionGradient;
    COLORREF clrInactiveCaptionText;
    COLORREF clrActiveBorder;
    COLORREF clrInactiveBorder;

    CBrush brBtnFace;
    CBrush brHilite;
    CBrush brLight;  // the face/highlight mix, or a checkerboard at 8 bits per pixel
    CBrush brBtnDkShadow;
    CBrush brActiveCaption;
    CBrush brInactiveCaption;
    CBrush brWindow;
    CBrush brThemeFace;

    CPen penHilite;
    CPen penThemeFace;
    CPen penThemeShadow;

    HCURSOR hcurToolbar1;  // cursor 0x7904, loaded by toolbars
    HCURSOR hcurToolbar2;  // cursor 0x7905, loaded by toolbars and the grid
    HCURSOR hCursorHand;   // cache of GetHandCursor
    HCURSOR hcurToolbar3;
    HCURSOR hcurMdiTabDrag1;  // cursor 0x4297
    HCURSOR hcurMdiTabDrag2;  // cursor 0x4298
    HCURSOR hcurCalendar;     // cursor 0x42AA
    HCURSOR hcurChart;
    HICON hiconUserToolDefault;  // icon 0x4223
    HICON hiconUserToolLink;     // icon 0x42CC
    HICON hiconRibbonColor;      // icon 0x42D1
    HICON hiconApp;              // IDI_APPLICATION
    int cxSmIcon;
    int cySmIcon;

    CFont fontRegular;
    CFont fontLarge;
    CFont fontHuge;
    CFont fontStatusStyle;
    CFont fontBold;
    CFont fontDefaultGuiBold;
    CFont fontUnderline;
    CFont fontDefaultGuiUnderline;
    CFont fontVert270;
    CFont fontVert90;
    CFont fontSmall;
    CFont fontMedium;
    CFont fontMediumBold;
    CFont fontMarlett;
    CFont fontWingdings;

    BOOL bIsNT4;
    BOOL bIsWin9x;
    BOOL bIsWin2000Plus;
    BOOL bIsXPPlus;
    BOOL bIsVistaPlus;
    BOOL bIsWin7Plus;
    BOOL bIsWin8Plus;
    BOOL bCompositionOff;  // when set, IsDwmCompositionEnabled answers FALSE
    int nBitsPerPixel;
    BOOL bIsRemoteSession;
    BOOL bIsWin98Plus;
    int nDragFrameWidth;         // 4: outline width of a docking pane's drag frame
    int nDragFrameWidthThin;     // 3: its narrower outline
    int nAutoHideButtonSpacing;  // 14
    int nAutoHideBarMargin;      // 4
    int nMaxDockedPanePercent;   // 50: share of the dock area a docking pane may take
    int nMaxToolTipWidth;        // -1: no limit
    BOOL bIsHighContrastBlack;
    BOOL bIsHighContrastWhite;
    BOOL bHighColorEffects;      // gradients and alpha effects allowed
    BOOL bThemedBuiltInDialogs;  // the library's own dialogs in the visual-manager style
    RECT rcWorkArea;             // union of the work areas of all monitors
    BOOL bMenuAnimation;
    BOOL bMenuFadeEffect;
    BOOL bIsRTL;  // the main dialog or property sheet is laid out right to left
    BOOL bAccessibilitySupport;
    BOOL bUpdatingMetrics;
    BOOL bShowKeyboardCues;
    BOOL bSysKeyboardCues;
    BOOL bRibbonMenuTooltips;
    BOOL bRibbonLabelTrim;
    BOOL bUseShadowManager;
    // Control kinds whose own scroll bars the library draws (the QelScrollBarMask
    // bits below); 0 switches internal scroll bars off everywhere.
    DWORD dwThemedScrollBars;

    int nTextHeightHorz;
    int nTextHeightVert;
    int nTextHeightLarge;
    int nTextWidthLarge;
    int nTextMarginsHorz;
    int nTextMarginsVert;
    int nTextWidthHorz;
    int nTextWidthVert;

    double dblDpiScale;  // LOGPIXELSX / 96 (1.0 for 97..105)
    BOOL bDpiScaling;    // sizes are scaled by dblDpiScale

    HMODULE hinstUxTheme;
    HMODULE hinstUser32;
    HMODULE hinstDwmApi;

    // Entry points bound at run time; NULL when absent.
    BOOL(WINAPI* pfnSetLayeredWindowAttributes)(HWND, COLORREF, BYTE, DWORD);
    BOOL(WINAPI* pfnUpdateLayeredWindow)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*, DWORD);
    void(WINAPI* pfnNotifyWinEvent)(DWORD, HWND, LONG, LONG);
    HRESULT(WINAPI* pfnDrawThemeParentBackground)(HWND, HDC, const RECT*);
    HRESULT(WINAPI* pfnDrawThemeTextEx)(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, LPRECT, const DTTOPTS*);
    HRESULT(WINAPI* pfnDrawThemeIcon)(HTHEME, HDC, int, int, LPCRECT, HIMAGELIST, int);
    HPAINTBUFFER(WINAPI* pfnBeginBufferedPaint)(HDC, const RECT*, BP_BUFFERFORMAT, BP_PAINTPARAMS*, HDC*);
    HRESULT(WINAPI* pfnBufferedPaintSetAlpha)(HPAINTBUFFER, const RECT*, BYTE);
    HRESULT(WINAPI* pfnEndBufferedPaint)(HPAINTBUFFER, BOOL);
    HRESULT(WINAPI* pfnDwmExtendFrameIntoClientArea)(HWND, const MARGINS*);
    BOOL(WINAPI* pfnDwmDefWindowProc)(HWND, UINT, WPARAM, LPARAM, LRESULT*);
    HRESULT(WINAPI* pfnDwmIsCompositionEnabled)(BOOL*);
    HRESULT(WINAPI* pfnDwmGetWindowAttribute)(HWND, DWORD, PVOID, DWORD);
    HRESULT(WINAPI* pfnDwmSetWindowAttribute)(HWND, DWORD, LPCVOID, DWORD);
    HRESULT(WINAPI* pfnDwmSetIconicThumbnail)(HWND, HBITMAP, DWORD);
    HRESULT(WINAPI* pfnDwmSetIconicLivePreviewBitmap)(HWND, HBITMAP, POINT*, DWORD);
    HRESULT(WINAPI* pfnDwmInvalidateIconicBitmaps)(HWND);
    BOOL(WINAPI* pfnChangeWindowMessageFilter)(UINT, DWORD);
    HRESULT(WINAPI* pfnSetWindowTheme)(HWND, LPCWSTR, LPCWSTR);
    HRESULT(WINAPI* pfnGetThemeBitmap)(HTHEME, int, int, int, ULONG, HBITMAP*);
    BOOL(WINAPI* pfnGetComboBoxInfo)(HWND, PCOMBOBOXINFO);

    DWORD nComCtlVersion;          // major << 16 | minor; (DWORD)-1 until first asked
    DWORD dwTaskbarAutoHideEdges;  // 1 left, 2 right, 4 top, 8 bottom
    BOOL bTaskbarAutoHideKnown;    // dwTaskbarAutoHideEdges is valid
    ITaskbarList3* pTaskbarList;   // created on demand
    BOOL bComInitialized;          // COM initialised on the library's behalf
    CStringList lstStrings;
    CMapStringToString mapStrings;

    // --- refresh and metrics ----------------------------------------------

    void RefreshSystemColors();
    // Recomputes the DPI scale, recreates the fifteen fonts, updates the text
    // metrics and tells every toolbar.
    void RebuildFonts();
    void UpdateTextMetrics();
    void UpdateSysMetrics();
    void UpdateTaskbarAutoHideEdges();
    double GetRibbonImageScale() const { return bDpiScaling ? dblDpiScale : 1.0; }
    BOOL IsHighContrastScheme() const { return bIsHighContrastWhite || bIsHighContrastBlack; }
    // The record's copy of a system colour; other indices ask the system.
    COLORREF GetSysColor(int nColor) const;
    DWORD GetComCtlVersion();
    BOOL GetNonClientMetrics(NONCLIENTMETRICS& info);
    UINT GetRebarBandInfoSize();
    HCURSOR GetHandCursor();
    // Lines one notch of the mouse wheel scrolls (SPI_GETWHEELSCROLLLINES, asked
    // through the system queries below): nUnanswered (1 by default) when the
    // system does not answer, WHEEL_PAGESCROLL when a notch scrolls a page.
    UINT GetWheelScrollLines(UINT nUnanswered = 1) const;
    // The name of a window class for the prefix, registered on first use;
    // raises CResourceException when it cannot be registered.
    CString RegisterWindowClass(LPCTSTR lpszClassNamePrefix);

    // --- accessibility and run-time binding ---------------------------------

    BOOL EnableAccessibilitySupport(BOOL bEnable = TRUE);
    void NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild);
    BOOL SetDPIAware();
    BOOL Resume();

    // --- forwarders (FALSE, 0, NULL or -1 when the entry point is absent) ----

    BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF crKey, BYTE bAlpha, DWORD dwFlags);
    BOOL UpdateLayeredWindow(HWND hwnd, HDC hdcDst, POINT* pptDst, SIZE* psize, HDC hdcSrc, POINT* pptSrc,
                             COLORREF crKey, BLENDFUNCTION* pblend, DWORD dwFlags);
    void ChangeWindowMessageFilter(UINT message, DWORD dwFlag);
    BOOL DwmExtendFrameIntoClientArea(HWND hWnd, const MARGINS* pMargins);
    LRESULT DwmDefWindowProc(HWND hWnd, UINT message, WPARAM wp, LPARAM lp);
    BOOL IsDwmCompositionEnabled();
    BOOL DwmSetWindowAttribute(HWND hwnd, DWORD dwAttribute, LPCVOID pvAttribute, DWORD cbAttribute);
    BOOL SetNcRenderingPolicy(HWND hwnd, BOOL bEnable);
    BOOL DwmSetIconicThumbnail(HWND hwnd, HBITMAP hbmp, DWORD dwSITFlags);
    BOOL DwmSetIconicLivePreviewBitmap(HWND hwnd, HBITMAP hbmp, POINT* pptClient, DWORD dwSITFlags);
    BOOL DwmInvalidateIconicBitmaps(HWND hwnd);
    HBITMAP GetThemeBitmap(HTHEME hTheme, int iPartId, int iStateId, int iPropId, ULONG dwFlags);
    BOOL GetComboBoxInfo(HWND hwndCombo, PCOMBOBOXINFO pcbi);

    // --- taskbar list (Windows 7 and later) ---------------------------------

    BOOL TaskbarRegisterTab(HWND hwndTab, HWND hwndMDI);
    BOOL TaskbarUnregisterTab(HWND hwndTab);
    BOOL TaskbarSetTabOrder(HWND hwndTab, HWND hwndInsertBefore = NULL);
    BOOL TaskbarSetTabActive(HWND hwndTab, HWND hwndMDI, DWORD dwReserved = 0);
    BOOL TaskbarSetThumbnailClip(HWND hwnd, LPRECT prcClip);
    BOOL TaskbarSetTabProperties(HWND hwndTab, STPFLAG stpFlags);
    ITaskbarList3* GetTaskbarList();
    void ReleaseTaskbarList();

    // --- drawing helpers ------------------------------------------------------

    BOOL DrawTextOnGlass(HTHEME hTheme, CDC* pDC, int iPartId, int iStateId, CString strText, CRect rect, DWORD dwFlags,
                         int nGlowSize = 0, COLORREF clrText = QelNoColor);
    BOOL DrawIconOnGlass(HTHEME hTheme, CDC* pDC, HICON hIcon, CRect rect);
    BOOL PaintParentBackground(CWnd* pWnd, CDC* pDC, LPRECT rectClip = NULL);
    HBITMAP CreateDitherBitmap(HDC hDC);

    // --- clean-up -------------------------------------------------------------

    // Releases what can be released early (some fonts, the bound modules, the
    // taskbar list, COM); harmless to repeat.
    void CleanUp();

    // --- test seams -------------------------------------------------------------

    // The system queries the record's computations read. A NULL entry asks the
    // system; tests put fakes here to produce display conditions (another
    // DPI, 8 bits per pixel, a locale, missing fonts or monitors) and then call
    // the refresh operations.
    struct SystemQueries {
        COLORREF (*pfnSysColor)(int nIndex);           // GetSysColor
        int (*pfnLogPixelsX)();                        // GetDeviceCaps(LOGPIXELSX) of the screen
        int (*pfnBitsPerPixel)();                      // GetDeviceCaps(BITSPIXEL) of the screen
        LCID (*pfnSystemDefaultLCID)();                // GetSystemDefaultLCID
        BOOL (*pfnIsFaceInstalled)(LPCTSTR lpszFace);  // a family of that face exists
        BOOL (*pfnSystemParametersInfo)(UINT, UINT, PVOID, UINT);
        // Fills up to nMax monitor work areas; answers how many monitors there
        // are (more than nMax when they did not all fit), or -1 when the
        // monitors cannot be enumerated.
        int (*pfnMonitorWorkAreas)(RECT* pAreas, int nMax);
        HMODULE (*pfnLoadLibrary)(LPCTSTR lpszModule);                     // binders' LoadLibrary
        UINT_PTR (*pfnAppBarMessage)(DWORD dwMessage, APPBARDATA* pData);  // SHAppBarMessage
    };
    static SystemQueries s_queries;

    // What the binders and the face rule use; exposed for tests.
    static BOOL IsFaceInstalled(LPCTSTR lpszFace);

private:
    void BindUxTheme();
    void BindUser32();
    void BindDwmApi();
    void ReadVersion();
    static COLORREF SysColor(int nIndex);
    int ScreenLogPixelsX() const;
    int ScreenBitsPerPixel() const;
    BOOL SysParams(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni) const;
};

extern QelGlobalData g_QelGlobalData;

// The library's clean-up at application exit: the record's CleanUp, then the
// shared menu, toolbar, command and look resources of the other components.
void LibraryCleanUp();
