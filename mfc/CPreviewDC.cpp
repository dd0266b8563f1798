// CPreviewDC.cpp: the device context that draws a printer's page on the
// screen (see afxpriv.h). The printer (attribute DC) keeps the mapping the
// print view sets; the output DC gets the same mapping scaled from printer
// pixels to output pixels, in MM_ANISOTROPIC with integer extents.
#include "afxwinstate.h"
#include <afxpriv.h>

IMPLEMENT_DYNAMIC(CPreviewDC, CDC)

namespace {
// The screen's pixels per inch.
CSize ScreenPixelsPerInch() {
    HDC hdc = ::GetDC(NULL);
    CSize size(::GetDeviceCaps(hdc, LOGPIXELSX), ::GetDeviceCaps(hdc, LOGPIXELSY));
    ::ReleaseDC(NULL, hdc);
    return size;
}

long long GreatestCommonDivisor(long long a, long long b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const long long t = a % b;
        a = b;
        b = t;
    }
    return a == 0 ? 1 : a;
}

// v x num / den rounded to the nearest integer (den > 0).
int ScaleRounded(long long v, long long num, long long den) {
    const long long p = v * num;
    return (int)(p >= 0 ? (p + den / 2) / den : -((-p + den / 2) / den));
}
}  // namespace

CPreviewDC::CPreviewDC()
    : m_nScaleNum(1),
      m_nScaleDen(1),
      m_sizeTopLeft(0, 0),
      m_sizePrinterPPI(96, 96),
      m_sizeScreenPPI(ScreenPixelsPerInch()) {
    m_bPrinting = TRUE;
}

CPreviewDC::~CPreviewDC() {
    m_hDC = NULL;  // neither DC is the preview DC's to delete
    m_hAttribDC = NULL;
}

void CPreviewDC::SetAttribDC(HDC hDC) {
    m_hAttribDC = hDC;
    if (hDC == NULL) return;
    const int cx = AfxGetDeviceCaps(hDC, LOGPIXELSX), cy = AfxGetDeviceCaps(hDC, LOGPIXELSY);
    m_sizePrinterPPI = CSize(cx > 0 ? cx : 96, cy > 0 ? cy : 96);
    MirrorMappingMode();
}

void CPreviewDC::SetOutputDC(HDC hDC) {
    m_hDC = hDC;
    MirrorMappingMode();
}

void CPreviewDC::ReleaseOutputDC() { m_hDC = NULL; }

void CPreviewDC::ReleaseAttribDC() { m_hAttribDC = NULL; }

void CPreviewDC::SetScaleRatio(int nNumerator, int nDenominator) {
    if (nNumerator <= 0 || nDenominator <= 0) return;  // a page of no size keeps the last ratio
    m_nScaleNum = nNumerator;
    m_nScaleDen = nDenominator;
    MirrorMappingMode();
}

void CPreviewDC::SetTopLeftOffset(CSize sizeTopLeft) {
    m_sizeTopLeft = sizeTopLeft;
    MirrorMappingMode();
}

void CPreviewDC::PrinterDPtoScreenDP(LPPOINT lpPoint) const {
    lpPoint->x = ScaleRounded(lpPoint->x, (long long)m_nScaleNum * m_sizeScreenPPI.cx,
                              (long long)m_nScaleDen * m_sizePrinterPPI.cx);
    lpPoint->y = ScaleRounded(lpPoint->y, (long long)m_nScaleNum * m_sizeScreenPPI.cy,
                              (long long)m_nScaleDen * m_sizePrinterPPI.cy);
}

void CPreviewDC::ClipToPage() {
    if (m_hDC == NULL || m_hAttribDC == NULL) return;
    POINT pts[2] = {{0, 0}, {AfxGetDeviceCaps(m_hAttribDC, HORZRES), AfxGetDeviceCaps(m_hAttribDC, VERTRES)}};
    PrinterDPtoScreenDP(&pts[0]);
    PrinterDPtoScreenDP(&pts[1]);
    // Regions are in device pixels, whatever the mapping.
    HRGN hRgn = ::CreateRectRgn(pts[0].x + m_sizeTopLeft.cx, pts[0].y + m_sizeTopLeft.cy, pts[1].x + m_sizeTopLeft.cx,
                                pts[1].y + m_sizeTopLeft.cy);
    ::ExtSelectClipRgn(m_hDC, hRgn, RGN_AND);
    ::DeleteObject(hRgn);
}

void CPreviewDC::MirrorMappingMode() {
    if (m_hDC == NULL || m_hAttribDC == NULL) return;
    POINT ptWinOrg = {0, 0}, ptVpOrg = {0, 0};
    SIZE sizeWinExt = {1, 1}, sizeVpExt = {1, 1};
    ::GetWindowOrgEx(m_hAttribDC, &ptWinOrg);
    ::GetViewportOrgEx(m_hAttribDC, &ptVpOrg);
    ::GetWindowExtEx(m_hAttribDC, &sizeWinExt);
    ::GetViewportExtEx(m_hAttribDC, &sizeVpExt);
    // Output pixels per printer pixel: (num x screen dpi) / (den x printer dpi),
    // reduced so that the extents stay within range.
    long long numX = (long long)m_nScaleNum * m_sizeScreenPPI.cx, denX = (long long)m_nScaleDen * m_sizePrinterPPI.cx;
    long long numY = (long long)m_nScaleNum * m_sizeScreenPPI.cy, denY = (long long)m_nScaleDen * m_sizePrinterPPI.cy;
    long long g = GreatestCommonDivisor(numX, denX);
    numX /= g;
    denX /= g;
    g = GreatestCommonDivisor(numY, denY);
    numY /= g;
    denY /= g;
    ::SetMapMode(m_hDC, MM_ANISOTROPIC);
    ::SetWindowExtEx(m_hDC, (int)(sizeWinExt.cx * denX), (int)(sizeWinExt.cy * denY), NULL);
    ::SetViewportExtEx(m_hDC, (int)(sizeVpExt.cx * numX), (int)(sizeVpExt.cy * numY), NULL);
    ::SetWindowOrgEx(m_hDC, ptWinOrg.x, ptWinOrg.y, NULL);
    ::SetViewportOrgEx(m_hDC, ScaleRounded(ptVpOrg.x, numX, denX) + m_sizeTopLeft.cx,
                       ScaleRounded(ptVpOrg.y, numY, denY) + m_sizeTopLeft.cy, NULL);
}

int CPreviewDC::SetMapMode(int nMapMode) {
    const int nOld = ::SetMapMode(m_hAttribDC, nMapMode);
    MirrorMappingMode();
    return nOld;
}

CPoint CPreviewDC::SetViewportOrg(int x, int y) {
    POINT p = {0, 0};
    ::SetViewportOrgEx(m_hAttribDC, x, y, &p);
    MirrorMappingMode();
    return p;
}

CPoint CPreviewDC::OffsetViewportOrg(int nWidth, int nHeight) {
    POINT p = {0, 0};
    ::OffsetViewportOrgEx(m_hAttribDC, nWidth, nHeight, &p);
    MirrorMappingMode();
    return p;
}

CSize CPreviewDC::SetViewportExt(int cx, int cy) {
    SIZE s = {0, 0};
    ::SetViewportExtEx(m_hAttribDC, cx, cy, &s);
    MirrorMappingMode();
    return s;
}

CPoint CPreviewDC::SetWindowOrg(int x, int y) {
    POINT p = {0, 0};
    ::SetWindowOrgEx(m_hAttribDC, x, y, &p);
    MirrorMappingMode();
    return p;
}

CPoint CPreviewDC::OffsetWindowOrg(int nWidth, int nHeight) {
    POINT p = {0, 0};
    ::OffsetWindowOrgEx(m_hAttribDC, nWidth, nHeight, &p);
    MirrorMappingMode();
    return p;
}

CSize CPreviewDC::SetWindowExt(int cx, int cy) {
    SIZE s = {0, 0};
    ::SetWindowExtEx(m_hAttribDC, cx, cy, &s);
    MirrorMappingMode();
    return s;
}

CFont* CPreviewDC::SelectObject(CFont* pFont) {
    HFONT hFont = (HFONT)pFont->GetSafeHandle();
    HGDIOBJ hOld = m_hAttribDC != NULL ? ::SelectObject(m_hAttribDC, hFont) : NULL;
    if (m_hDC != NULL) {
        HGDIOBJ hOldOutput = ::SelectObject(m_hDC, hFont);
        if (hOld == NULL) hOld = hOldOutput;
    }
    return CFont::FromHandle((HFONT)hOld);
}
