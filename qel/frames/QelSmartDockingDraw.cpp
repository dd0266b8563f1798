// Drawing helpers of the smart-docking markers (see the header).
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelSmartDockingDraw.h"

namespace QelSmartDockingDraw {

BOOL LayeredWindowsAvailable() {
    return g_QelGlobalData.pfnUpdateLayeredWindow != NULL && g_QelGlobalData.pfnSetLayeredWindowAttributes != NULL;
}

HBITMAP CreateImage(int cx, int cy, COLORREF clrFill, DWORD** ppBits) {
    *ppBits = NULL;
    if (cx <= 0 || cy <= 0) return NULL;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;  // top-down
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    HBITMAP hbmp = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hbmp == NULL) return NULL;
    *ppBits = (DWORD*)pBits;
    const DWORD dwFill = (GetRValue(clrFill) << 16) | (GetGValue(clrFill) << 8) | GetBValue(clrFill);
    for (int i = 0; i < cx * cy; i++) (*ppBits)[i] = dwFill;
    return hbmp;
}

void KeyToAlpha(DWORD* pBits, int cx, int cy, COLORREF clrTransparent) {
    if (pBits == NULL) return;
    const DWORD dwKey =
        (GetRValue(clrTransparent) << 16) | (GetGValue(clrTransparent) << 8) | GetBValue(clrTransparent);
    for (int i = 0; i < cx * cy; i++) {
        const DWORD rgb = pBits[i] & 0x00FFFFFF;
        pBits[i] = rgb == dwKey ? 0 : (rgb | 0xFF000000);
    }
}

void ScaleAlpha(DWORD* pBits, int cx, int cy, const CRect& rect, BYTE alpha) {
    if (pBits == NULL) return;
    CRect r = rect;
    r.IntersectRect(r, CRect(0, 0, cx, cy));
    for (int y = r.top; y < r.bottom; y++) {
        for (int x = r.left; x < r.right; x++) {
            DWORD& p = pBits[y * cx + x];
            const DWORD a = ((p >> 24) * alpha) / 255;
            const DWORD rr = (((p >> 16) & 0xFF) * alpha) / 255;
            const DWORD gg = (((p >> 8) & 0xFF) * alpha) / 255;
            const DWORD bb = ((p & 0xFF) * alpha) / 255;
            p = (a << 24) | (rr << 16) | (gg << 8) | bb;
        }
    }
}

BOOL PushLayered(CWnd* pWnd, HBITMAP hImage, int cx, int cy, BYTE constantAlpha) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL || hImage == NULL) return FALSE;
    CRect rectWindow;
    pWnd->GetWindowRect(&rectWindow);
    HDC hdcMem = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hdcMem, hImage);
    POINT ptDst = {rectWindow.left, rectWindow.top};
    SIZE size = {cx, cy};
    POINT ptSrc = {0, 0};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, constantAlpha, AC_SRC_ALPHA};
    const BOOL bDone = g_QelGlobalData.UpdateLayeredWindow(pWnd->GetSafeHwnd(), NULL, &ptDst, &size, hdcMem, &ptSrc, 0,
                                                           &blend, ULW_ALPHA);
    ::SelectObject(hdcMem, hOld);
    ::DeleteDC(hdcMem);
    return bDone;
}

void LookColors(COLORREF& clrFill, COLORREF& clrBorder) {
    clrFill = g_QelGlobalData.clrThemeFace;
    clrBorder = g_QelGlobalData.clrThemeShadow;
    CQelPVisualManager::GetInstance()->GetSmartDockingColors(clrFill, clrBorder);
}

}  // namespace QelSmartDockingDraw
