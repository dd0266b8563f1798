// StandInPrinter: a printer for tests, installed in the class library's
// printer seam (afxPrinterSeam) for the scope of the object. A Wine prefix
// has no printer, so print passes and previews would stop at their first
// printer DC; the stand-in makes printer DCs over memory DCs and answers for
// them as a 600-dpi printer with a letter page (8.5 x 11 in: 5100 x 6600
// pixels), a printable area of 4800 x 6300 pixels and a printing offset of
// (150, 150). DCs of everything else go to the system.
#pragma once
#include <afxwin.h>

#include <map>

class StandInPrinter {
public:
    static const int kDpi = 600;
    static const int kPhysicalWidth = 5100;
    static const int kPhysicalHeight = 6600;
    static const int kPrintableWidth = 4800;   // HORZRES
    static const int kPrintableHeight = 6300;  // VERTRES
    static const int kOffsetX = 150;           // GETPRINTINGOFFSET
    static const int kOffsetY = 150;

    StandInPrinter();
    ~StandInPrinter();
    StandInPrinter(const StandInPrinter&) = delete;
    StandInPrinter& operator=(const StandInPrinter&) = delete;

    // FALSE plays a machine without a printer: no DC is made.
    void SetPresent(bool bPresent) { present_ = bPresent; }
    // Printer DCs made so far.
    int DCsMade() const { return made_; }
    // A DC the stand-in made and that is still alive (a deleted one's handle
    // may come back as another DC).
    bool IsPrinterDC(HDC hDC) const;

private:
    static HDC CreateDC();
    static BOOL DeviceCaps(HDC hDC, int nIndex, int* pnValue);
    static BOOL Escape(HDC hDC, int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData, int* pnResult);

    AFX_PRINTER_SEAM saved_;
    std::map<HDC, HBITMAP> dcs_;  // each DC holds a bitmap of its own, its mark
    bool present_ = true;
    int made_ = 0;
};
