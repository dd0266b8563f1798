// The stand-in printer (see StandInPrinter.h).
#include "StandInPrinter.h"

namespace {
StandInPrinter* g_standIn = NULL;
}

StandInPrinter::StandInPrinter() : saved_(afxPrinterSeam) {
    g_standIn = this;
    afxPrinterSeam.pfnCreatePrinterDC = &StandInPrinter::CreateDC;
    afxPrinterSeam.pfnDeviceCaps = &StandInPrinter::DeviceCaps;
    afxPrinterSeam.pfnEscape = &StandInPrinter::Escape;
}

StandInPrinter::~StandInPrinter() {
    afxPrinterSeam = saved_;
    g_standIn = NULL;
    for (auto& e : dcs_) ::DeleteObject(e.second);  // fails harmlessly for a DC still alive
}

bool StandInPrinter::IsPrinterDC(HDC hDC) const {
    auto it = dcs_.find(hDC);
    return hDC != NULL && it != dcs_.end() && ::GetCurrentObject(hDC, OBJ_BITMAP) == it->second;
}

HDC StandInPrinter::CreateDC() {
    if (g_standIn == NULL || !g_standIn->present_) return NULL;
    HDC hDC = ::CreateCompatibleDC(NULL);
    if (hDC == NULL) return NULL;
    HBITMAP hMark = ::CreateBitmap(1, 1, 1, 1, NULL);
    ::SelectObject(hDC, hMark);
    g_standIn->dcs_[hDC] = hMark;
    g_standIn->made_++;
    return hDC;
}

BOOL StandInPrinter::DeviceCaps(HDC hDC, int nIndex, int* pnValue) {
    if (g_standIn == NULL || !g_standIn->IsPrinterDC(hDC)) return FALSE;
    switch (nIndex) {
    case LOGPIXELSX:
    case LOGPIXELSY: *pnValue = kDpi; return TRUE;
    case HORZRES: *pnValue = kPrintableWidth; return TRUE;
    case VERTRES: *pnValue = kPrintableHeight; return TRUE;
    case PHYSICALWIDTH: *pnValue = kPhysicalWidth; return TRUE;
    case PHYSICALHEIGHT: *pnValue = kPhysicalHeight; return TRUE;
    case PHYSICALOFFSETX: *pnValue = kOffsetX; return TRUE;
    case PHYSICALOFFSETY: *pnValue = kOffsetY; return TRUE;
    case TECHNOLOGY: *pnValue = DT_RASPRINTER; return TRUE;
    default: return FALSE;  // the memory DC's own answer
    }
}

BOOL StandInPrinter::Escape(HDC hDC, int nEscape, int, LPCSTR, LPVOID lpOutData, int* pnResult) {
    if (g_standIn == NULL || !g_standIn->IsPrinterDC(hDC)) return FALSE;
    POINT* pt = static_cast<POINT*>(lpOutData);
    switch (nEscape) {
    case GETPHYSPAGESIZE:
        if (pt != NULL) *pt = POINT{kPhysicalWidth, kPhysicalHeight};
        *pnResult = 1;
        return TRUE;
    case GETPRINTINGOFFSET:
        if (pt != NULL) *pt = POINT{kOffsetX, kOffsetY};
        *pnResult = 1;
        return TRUE;
    default: *pnResult = 0; return TRUE;  // a printer that knows no other escape
    }
}
