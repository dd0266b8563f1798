// The global-utilities object and its free helpers (see CQelPGlobalUtils.h).
#include "CQelPGlobalUtils.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPToolBarImages.h"
#include "QelFoundationNeighbours.h"
#include "QelGlobalData.h"
#include "QelImageProcessing.h"
#include "QelStartup.h"

CQelPGlobalUtils g_QelGlobalUtils QEL_STARTUP(QelStartupGlobalUtils);

BOOL CQelPGlobalUtils::bNoPaddedBorder = FALSE;

namespace {

CWnd* g_pTopLevelFrameOverride = NULL;

const UINT kMouseLeavePeriod = 100;  // ms between the mouse-leave checks

#ifndef WM_GETTITLEBARINFOEX
#define WM_GETTITLEBARINFOEX 0x033F
#endif

// Whether the DPI scale applies at all.
BOOL IsScaling() { return g_QelGlobalData.bDpiScaling && g_QelGlobalData.dblDpiScale != 1.0; }

BOOL VariantFromText(VARIANT& var, LPCTSTR lpszText) {
    CString text(lpszText && *lpszText ? lpszText : _T("0"));
    ::VariantInit(&var);
    var.vt = VT_BSTR;
    var.bstrVal = ::SysAllocString(text);
    return var.bstrVal != NULL;
}

BOOL TextFromVariant(CString& strValue, VARIANT& var) {
    VARIANT text;
    ::VariantInit(&text);
    if (FAILED(::VariantChangeType(&text, &var, 0, VT_BSTR))) return FALSE;
    strValue = text.bstrVal;
    ::VariantClear(&text);
    return TRUE;
}

}  // namespace

CQelPGlobalUtils::CQelPGlobalUtils()
    : bIsDialogApp(FALSE), bUseCursorMonitor(FALSE), bMiniFrameOwner(FALSE), bFrameMaximized(FALSE) {
    bNoPaddedBorder = FALSE;
    QelStartupTrace("+CQelPGlobalUtils");
}

CQelPGlobalUtils::~CQelPGlobalUtils() { QelStartupTrace("-CQelPGlobalUtils"); }

// ---------------------------------------------------------------------------
// Scaling

int CQelPGlobalUtils::ScaleByDPI(int nValue) const {
    if (!IsScaling()) return nValue;
    return static_cast<int>(nValue * g_QelGlobalData.dblDpiScale + 0.5);
}

CSize CQelPGlobalUtils::ScaleSizeByDPI(int cx, int cy) const { return CSize(ScaleByDPI(cx), ScaleByDPI(cy)); }

float CQelPGlobalUtils::ScaleFloatByDPI(float fValue) const {
    if (!IsScaling()) return fValue;
    return static_cast<float>(fValue * g_QelGlobalData.dblDpiScale);
}

double CQelPGlobalUtils::ScaleDoubleByDPI(double dblValue) const {
    if (!IsScaling()) return dblValue;
    return dblValue * g_QelGlobalData.dblDpiScale;
}

CSize CQelPGlobalUtils::ScaleImagesByDPI(CQelPToolBarImages& images) const {
    if (IsScaling() && !images.IsScaled()) images.ResampleImages(g_QelGlobalData.dblDpiScale);
    return images.GetImageSize();
}

// ---------------------------------------------------------------------------
// Screen and windows

namespace {
CRect WorkAreaOfMonitor(HMONITOR hMonitor) {
    CRect rect;
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &mi))
        rect = mi.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}
}  // namespace

CRect CQelPGlobalUtils::GetWorkAreaAt(CPoint pt) {
    return WorkAreaOfMonitor(::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST));
}

CRect CQelPGlobalUtils::GetWorkAreaOf(HWND hWnd) {
    return WorkAreaOfMonitor(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST));
}

void CQelPGlobalUtils::AdjustRectToWorkArea(CRect& rect, CRect* pRectDelta) {
    CPoint pt = rect.TopLeft();
    if (bUseCursorMonitor) ::GetCursorPos(&pt);

    const CRect work = GetWorkAreaAt(pt);

    const int l = pRectDelta ? pRectDelta->left : 0;
    const int t = pRectDelta ? pRectDelta->top : 0;
    const int r = pRectDelta ? pRectDelta->right : 0;
    const int b = pRectDelta ? pRectDelta->bottom : 0;

    if (rect.right <= work.left + l) rect.OffsetRect(work.left + l - rect.right, 0);
    if (rect.left >= work.right - r) rect.OffsetRect(work.right - r - rect.left, 0);
    if (rect.top >= work.bottom - b) rect.OffsetRect(0, work.bottom - b - rect.top);
    if (rect.bottom < work.top + t) rect.OffsetRect(0, work.top + t - rect.bottom);
}

CSize CQelPGlobalUtils::GetSystemBorders(DWORD dwStyle) const {
    const BOOL bCaption = (dwStyle & WS_CAPTION) == WS_CAPTION;
    const BOOL bMinimized = (dwStyle & WS_MINIMIZE) != 0;
    const int nPadded = ::GetSystemMetrics(SM_CXPADDEDBORDER);
    CSize size(0, 0);
    if (dwStyle & WS_THICKFRAME) {
        if (dwStyle & (WS_CHILD | WS_MINIMIZE)) {
            size = CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
        } else {
            size = CSize(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
            if (!bCaption) size -= CSize(::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
            if (size.cx != 0 && size.cy != 0 && !bMinimized) size += CSize(nPadded, nPadded);
        }
    } else if (dwStyle & (WS_CAPTION | WS_BORDER | DS_MODALFRAME)) {
        size = CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
        if (bCaption && !bNoPaddedBorder && !bMinimized)
            size += CSize(nPadded + ::GetSystemMetrics(SM_CXBORDER), nPadded + ::GetSystemMetrics(SM_CYBORDER));
    }
    return size;
}

CSize CQelPGlobalUtils::GetWindowBorders(CWnd* pWnd) const {
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd())) return CSize(0, 0);
    DWORD dwStyle = pWnd->GetStyle();
    if (QelIsKindOfName(pWnd, "CQelPMDIChildWnd")) dwStyle &= ~WS_CHILD;
    if (QelFoundationNeighbours::FrameDrawsCreatedCaption(pWnd) || QelFoundationNeighbours::DialogHadCaption(pWnd))
        dwStyle |= WS_CAPTION;
    return GetSystemBorders(dwStyle);
}

CSize CQelPGlobalUtils::GetCaptionButtonSize(CWnd* pWnd, UINT nSysCommand) const {
    NONCLIENTMETRICS ncm;
    g_QelGlobalData.GetNonClientMetrics(ncm);
    CSize size(ncm.iCaptionWidth, ncm.iCaptionHeight);
    if (g_QelGlobalData.bIsVistaPlus && pWnd && ::IsWindow(pWnd->GetSafeHwnd())) {
        TITLEBARINFOEX info = {};
        info.cbSize = sizeof(info);  // 140
        pWnd->SendMessage(WM_GETTITLEBARINFOEX, 0, reinterpret_cast<LPARAM>(&info));
        // Entries of rgrect: 2 minimize, 3 maximize, 5 close.
        const int nIndex = nSysCommand == SC_MINIMIZE ? 2 : nSysCommand == SC_MAXIMIZE ? 3 : 5;
        CRect rect(info.rgrect[nIndex]);
        if (!rect.IsRectEmpty()) size = rect.Size();
    }
    return size;
}

CSize CQelPGlobalUtils::GetIconSize(HICON hIcon) const {
    if (!hIcon) return CSize(0, 0);
    ICONINFO info = {};
    if (!::GetIconInfo(hIcon, &info)) return CSize(0, 0);
    BITMAP bmp = {};
    CSize size(0, 0);
    if (info.hbmColor && ::GetObject(info.hbmColor, sizeof(bmp), &bmp)) size = CSize(bmp.bmWidth, bmp.bmHeight);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
    return size;
}

HICON CQelPGlobalUtils::GetWndIcon(CWnd* pWnd, BOOL* pbDestroyIcon, BOOL bDontUseDefault) {
    if (pbDestroyIcon) *pbDestroyIcon = FALSE;
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd())) return NULL;
    HWND hwnd = pWnd->GetSafeHwnd();

    HICON hIcon = reinterpret_cast<HICON>(::SendMessage(hwnd, WM_GETICON, ICON_SMALL, 0));
    if (hIcon) return hIcon;

    HICON hBig = reinterpret_cast<HICON>(::SendMessage(hwnd, WM_GETICON, ICON_BIG, 0));
    if (hBig) {
        // Scaled to the small-icon size; the caller destroys the copy.
        const int cx = ::GetSystemMetrics(SM_CXSMICON), cy = ::GetSystemMetrics(SM_CYSMICON);
        HIMAGELIST hImages = ImageList_Create(cx, cy, ILC_COLOR32 | ILC_MASK, 1, 1);
        if (hImages) {
            ImageList_ReplaceIcon(hImages, -1, hBig);
            hIcon = ImageList_GetIcon(hImages, 0, ILD_NORMAL);
            ImageList_Destroy(hImages);
        }
        if (hIcon) {
            if (pbDestroyIcon) *pbDestroyIcon = TRUE;
            return hIcon;
        }
    }

    hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hwnd, GCLP_HICONSM));
    if (!hIcon) hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hwnd, GCLP_HICON));
    if (!hIcon && !bDontUseDefault &&
        (QelIsKindOfName(pWnd, "CQelPFrameWnd") || QelIsKindOfName(pWnd, "CQelPMDIFrameWnd")))
        hIcon = g_QelGlobalData.hiconApp;
    return hIcon;
}

HICON CQelPGlobalUtils::GrayIcon(HICON hIcon) const {
    if (!hIcon) return NULL;
    // An icon with a 32-bit colour bitmap keeps its alpha channel.
    BOOL bAlpha = FALSE;
    ICONINFO info = {};
    if (::GetIconInfo(hIcon, &info)) {
        BITMAP bmp = {};
        if (info.hbmColor && ::GetObject(info.hbmColor, sizeof(bmp), &bmp)) bAlpha = bmp.bmBitsPixel == 32;
        if (info.hbmColor) ::DeleteObject(info.hbmColor);
        if (info.hbmMask) ::DeleteObject(info.hbmMask);
    }
    CQelPToolBarImages images;
    images.SetImageSize(GetIconSize(hIcon));
    if (images.AddIcon(hIcon, bAlpha) < 0) return NULL;
    images.ConvertToGrayScale(1.0);
    return images.ExtractIcon(0);
}

void CQelPGlobalUtils::EnableWindowShadow(CWnd* pWnd, BOOL bEnable) {
    if (!g_QelGlobalData.bIsVistaPlus || !pWnd || !::IsWindow(pWnd->GetSafeHwnd())) return;
    HWND hwnd = pWnd->GetSafeHwnd();
    const ULONG_PTR style = ::GetClassLongPtr(hwnd, GCL_STYLE);
    const BOOL bHasShadow = (style & CS_DROPSHADOW) != 0;
    if (bHasShadow == (bEnable != FALSE)) return;
    ::SetClassLongPtr(hwnd, GCL_STYLE, bEnable ? (style | CS_DROPSHADOW) : (style & ~CS_DROPSHADOW));
    if (::IsWindowVisible(hwnd)) {
        const int nShow = ::IsZoomed(hwnd) ? SW_SHOWMAXIMIZED : ::IsIconic(hwnd) ? SW_SHOWMINIMIZED : SW_SHOW;
        ::ShowWindow(hwnd, SW_HIDE);
        ::ShowWindow(hwnd, nShow);
        ::SetWindowPos(hwnd, NULL, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
        if (pWnd == AfxGetMainWnd()) pWnd->BringWindowToTop();
    }
}

BOOL CQelPGlobalUtils::CreateWindowSnapshot(CBitmap& bmpSnapshot, CWnd* pWnd) {
    if (!pWnd) pWnd = AfxGetMainWnd();
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd())) return FALSE;
    if (bmpSnapshot.GetSafeHandle()) bmpSnapshot.DeleteObject();

    CRect rect;
    pWnd->GetWindowRect(rect);
    const int cx = rect.Width(), cy = rect.Height();
    if (cx <= 0 || cy <= 0) return FALSE;

    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;  // top-down
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pvBits = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pvBits, NULL, 0);
    if (!hBitmap || !pvBits) {
        if (hBitmap) ::DeleteObject(hBitmap);
        return FALSE;
    }

    HDC hdcMem = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOld = hdcMem ? ::SelectObject(hdcMem, hBitmap) : NULL;
    if (!hOld) {
        if (hdcMem) ::DeleteDC(hdcMem);
        ::DeleteObject(hBitmap);
        return FALSE;
    }
    RECT rcFill = {0, 0, cx, cy};
    ::FillRect(hdcMem, &rcFill, static_cast<HBRUSH>(g_QelGlobalData.brWindow.GetSafeHandle()));
    pWnd->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(hdcMem),
                      PRF_CHECKVISIBLE | PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    // GDI's drawing leaves the alpha bytes alone; the snapshot is opaque.
    QelForEachDibPixel32(hBitmap, [](uint32_t& px) { px |= 0xFF000000u; });
    ::SelectObject(hdcMem, hOld);
    ::DeleteDC(hdcMem);

    bmpSnapshot.Attach(hBitmap);
    return TRUE;
}

void CQelPGlobalUtils::MoveChildren(CObList& lstWindows, CWnd* pNewParent, BOOL bVisibleOnly) {
    if (!pNewParent) return;
    for (POSITION pos = lstWindows.GetHeadPosition(); pos != NULL;) {
        CWnd* pWnd = static_cast<CWnd*>(lstWindows.GetNext(pos));
        if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd())) continue;
        if (bVisibleOnly && !pWnd->IsWindowVisible()) continue;
        if (QelIsKindOfName(pWnd, "CQelPSlider")) {
            pWnd->SetParent(pNewParent);
            continue;
        }
        pWnd->ShowWindow(SW_HIDE);
        pWnd->SetParent(pNewParent);
        CRect rect;
        pWnd->GetWindowRect(rect);
        pNewParent->ScreenToClient(rect);
        pWnd->SetWindowPos(NULL, -rect.Width(), -rect.Height(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pWnd->ShowWindow(SW_SHOW);
    }
}

void CQelPGlobalUtils::NotifyReleasedCapture(CWnd* pWnd) {
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd())) return;
    HWND hwndParent = ::GetParent(pWnd->GetSafeHwnd());
    if (!hwndParent) return;
    NMHDR nmh = {};
    nmh.hwndFrom = pWnd->GetSafeHwnd();
    nmh.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(nmh.hwndFrom));
    nmh.code = NM_RELEASEDCAPTURE;
    ::SendMessage(hwndParent, WM_NOTIFY, nmh.idFrom, reinterpret_cast<LPARAM>(&nmh));
}

BOOL CQelPGlobalUtils::ProcessMouseWheel(WPARAM wParam, LPARAM lParam) {
    POINT pt;
    ::GetCursorPos(&pt);
    HWND hwndUnder = ::WindowFromPoint(pt);
    // Only windows of the library (with a window object of their own) are routed.
    if (!hwndUnder || !CWnd::FromHandlePermanent(hwndUnder)) return FALSE;

    HWND hwndTarget = hwndUnder;
    HWND hwndFocus = ::GetFocus();
    if (hwndFocus) {
        TCHAR szClass[64] = {};
        ::GetClassName(hwndFocus, szClass, 64);
        if ((lstrcmpi(szClass, _T("COMBOBOX")) == 0 || lstrcmpi(szClass, _T("ComboBoxEx32")) == 0) &&
            ::SendMessage(hwndFocus, CB_GETDROPPEDSTATE, 0, 0))
            hwndTarget = hwndFocus;
        // A dropped-down calendar pages with the wheel wherever the cursor is.
        if (QelFoundationNeighbours::IsPopupCalendar(CWnd::FromHandlePermanent(hwndFocus))) hwndTarget = hwndFocus;
    }
    ::SendMessage(hwndTarget, WM_MOUSEWHEEL, wParam, lParam);
    return TRUE;
}

void CQelPGlobalUtils::RotateRect(CRect& rect, int nAngle) const {
    const CRect r = rect;
    switch (nAngle) {
    case 90: rect.SetRect(r.bottom, r.left, r.top, r.right); break;
    case 180: rect.SetRect(r.left, r.bottom, r.right, r.top); break;
    case 270:
    case -90: rect.SetRect(r.top, r.right, r.bottom, r.left); break;
    default: break;
    }
}

CRuntimeClass* CQelPGlobalUtils::RuntimeClassFromName(LPCTSTR lpszClassName) const {
    return lpszClassName ? CRuntimeClass::FromName(lpszClassName) : NULL;
}

// ---------------------------------------------------------------------------
// Conversions

BOOL CQelPGlobalUtils::StringToCurrency(CURRENCY& value, LPCTSTR lpszText) const {
    VARIANT var;
    if (!VariantFromText(var, lpszText)) return FALSE;
    BOOL bResult = SUCCEEDED(::VariantChangeType(&var, &var, 0, VT_CY));
    if (bResult) value = var.cyVal;
    ::VariantClear(&var);
    return bResult;
}

BOOL CQelPGlobalUtils::StringToDecimal(DECIMAL& value, LPCTSTR lpszText) const {
    VARIANT var;
    if (!VariantFromText(var, lpszText)) return FALSE;
    BOOL bResult = SUCCEEDED(::VariantChangeType(&var, &var, 0, VT_DECIMAL));
    if (bResult) value = var.decVal;
    ::VariantClear(&var);
    return bResult;
}

BOOL CQelPGlobalUtils::CurrencyToString(CString& strValue, const CURRENCY& value) const {
    VARIANT var;
    ::VariantInit(&var);
    var.vt = VT_CY;
    var.cyVal = value;
    return TextFromVariant(strValue, var);
}

BOOL CQelPGlobalUtils::DecimalToString(CString& strValue, const DECIMAL& value) const {
    VARIANT var;
    ::VariantInit(&var);
    var.decVal = value;  // overlays the whole variant: the type goes in after it
    var.vt = VT_DECIMAL;
    return TextFromVariant(strValue, var);
}

// ---------------------------------------------------------------------------
// Free helpers

BOOL QelIsKindOfName(const CObject* pObj, const char* lpszClassName) {
    return QelDerivesFromClassNamed(pObj ? pObj->GetRuntimeClass() : NULL, lpszClassName);
}

BOOL QelDerivesFromClassNamed(const CRuntimeClass* pClass, const char* lpszClassName) {
    for (; pClass; pClass = pClass->m_pBaseClass)
        if (lstrcmpA(pClass->m_lpszClassName, lpszClassName) == 0) return TRUE;
    return FALSE;
}

CWnd* FindParentFrame(CWnd* pWnd) {
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd())) return NULL;
    CWnd* pCurrent = pWnd;
    for (;;) {
        pCurrent = QelIsKindOfName(pCurrent, "CQelPMiniFrameWnd") ? pCurrent->GetOwner() : pCurrent->GetParent();
        if (!pCurrent) return NULL;
        if (QelIsKindOfName(pCurrent, "CFrameWnd")) return pCurrent;
    }
}

CWnd* GetTopLevelFrameOrOverride(CWnd* pWnd) {
    if (g_pTopLevelFrameOverride) return g_pTopLevelFrameOverride;
    return pWnd ? pWnd->GetTopLevelFrame() : NULL;
}

void SetTopLevelFrameOverride(CWnd* pWnd) { g_pTopLevelFrameOverride = pWnd; }

void CALLBACK QelMouseLeaveTimerProc(HWND hwnd, UINT, UINT_PTR idEvent, DWORD) {
    POINT pt;
    ::GetCursorPos(&pt);
    RECT rect;
    ::GetWindowRect(hwnd, &rect);
    if (!::PtInRect(&rect, pt) || ::WindowFromPoint(pt) != hwnd) {
        ::KillTimer(hwnd, idEvent);
        ::PostMessage(hwnd, WM_MOUSELEAVE, 0, 0);
    }
}

BOOL TrackMouseLeaveTimer(LPTRACKMOUSEEVENT lpEventTrack) {
    if (!lpEventTrack || lpEventTrack->cbSize < 16) return FALSE;
    if (!::IsWindow(lpEventTrack->hwndTrack) || !(lpEventTrack->dwFlags & TME_LEAVE)) return FALSE;
    return ::SetTimer(lpEventTrack->hwndTrack, lpEventTrack->dwFlags, kMouseLeavePeriod, QelMouseLeaveTimerProc) != 0;
}

// ---- Docking -------------------------------------------------------------------------------------

CQelPDockManager* CQelPGlobalUtils::GetDockManager(CWnd* pWnd) {
    while (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        if (CQelPDockManager* pManager = QelFoundationNeighbours::OwnDockManager(pWnd)) return pManager;
        if (pWnd->IsKindOf(RUNTIME_CLASS(CDialog)) || QelIsKindOfName(pWnd, "CPropertySheet")) {
            CWnd* pMain = AfxGetMainWnd();
            if (pMain != NULL && pMain->GetSafeHwnd() == pWnd->GetSafeHwnd()) bIsDialogApp = TRUE;
            return NULL;
        }
        if (!QelIsKindOfName(pWnd, "CQelPMiniFrameWnd")) return NULL;
        // A mini frame answers with the dock manager it was given, else the
        // walk goes on to its parent (or owner).
        if (CQelPDockManager* pGiven = QelFoundationNeighbours::MiniFrameGivenDockManager(pWnd)) return pGiven;
        pWnd = bMiniFrameOwner ? pWnd->GetOwner() : pWnd->GetParent();
    }
    return NULL;
}

BOOL CQelPGlobalUtils::GetDockAlignmentAtPoint(CPoint point, CWnd* pBar, int nSensitivity,
                                               CQelPDockManager* pDockManager, BOOL bOuterEdge, DWORD& dwAlignment,
                                               DWORD dwEnabledAlignment, LPCRECT lpRect) const {
    // ---- Smart docking: the highlighted marker names the edge ----
    DWORD dwMarkerAlignment = 0;
    if (GetSmartDockingAlignment(pBar, pDockManager, bOuterEdge, dwMarkerAlignment)) {
        if (dwMarkerAlignment == 0) return FALSE;
        dwAlignment = dwMarkerAlignment;
        return TRUE;
    }
    // ----
    CRect rect;
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL)
        pBar->GetWindowRect(&rect);
    else if (lpRect != NULL)
        rect = *lpRect;
    else
        return FALSE;
    int nCaption = 0, nBottomTabs = 0;
    if (pBar != NULL) QelFoundationNeighbours::DockingPaneEdges(pBar, nCaption, nBottomTabs);
    const int s = nSensitivity;
    struct Strip {
        DWORD dwAlignment;
        CRect rect;
    };
    Strip strips[4];
    if (bOuterEdge) {
        strips[0] = {CBRS_ALIGN_TOP, CRect(rect.left, rect.top - s, rect.right, rect.top)};
        strips[1] = {CBRS_ALIGN_LEFT, CRect(rect.left - s, rect.top, rect.left, rect.bottom)};
        strips[2] = {CBRS_ALIGN_BOTTOM, CRect(rect.left, rect.bottom, rect.right, rect.bottom + s)};
        strips[3] = {CBRS_ALIGN_RIGHT, CRect(rect.right, rect.top, rect.right + s, rect.bottom)};
    } else {
        strips[0] = {CBRS_ALIGN_TOP, CRect(rect.left, rect.top - s, rect.right, rect.top + s + nCaption)};
        strips[1] = {CBRS_ALIGN_LEFT, CRect(rect.left - s, rect.top, rect.left + s, rect.bottom)};
        strips[2] = {CBRS_ALIGN_BOTTOM, CRect(rect.left, rect.bottom - s - nBottomTabs, rect.right, rect.bottom + s)};
        strips[3] = {CBRS_ALIGN_RIGHT, CRect(rect.right - s, rect.top, rect.right + s, rect.bottom)};
    }
    for (const Strip& strip : strips) {
        if ((dwEnabledAlignment & strip.dwAlignment) && strip.rect.PtInRect(point)) {
            dwAlignment = strip.dwAlignment;
            return TRUE;
        }
    }
    return FALSE;
}

void CQelPGlobalUtils::ForceAdjustLayout(CQelPDockManager* pDockManager, BOOL bForce, BOOL bRedraw, BOOL bFrameChange) {
    // An unforced request runs only while tabbed panes put their tabs on top.
    if (pDockManager == NULL || (!bForce && !CQelPTabbedControlBar::TabLocation)) return;
    CWnd* pFrame = QelFoundationNeighbours::DockSiteOf(pDockManager);
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
    if (!pFrame->IsWindowVisible() && !bRedraw) return;
    const BOOL bLibraryFrame = QelIsKindOfName(pFrame, "CQelPFrameWnd") || QelIsKindOfName(pFrame, "CQelPMDIFrameWnd");
    if (bLibraryFrame) bFrameMaximized = (pFrame->GetStyle() & WS_MAXIMIZE) != 0;
    CRect rect;
    pFrame->GetWindowRect(&rect);
    const UINT nFlags = SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE;
    pFrame->SetRedraw(FALSE);
    pFrame->SetWindowPos(NULL, 0, 0, rect.Width() + 1, rect.Height() + 1, nFlags);
    pFrame->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), nFlags);
    pFrame->SetRedraw(TRUE);
    if (bFrameChange) pFrame->SetWindowPos(NULL, 0, 0, 0, 0, nFlags | SWP_NOSIZE | SWP_FRAMECHANGED);
    pFrame->RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
    bFrameMaximized = FALSE;
}
