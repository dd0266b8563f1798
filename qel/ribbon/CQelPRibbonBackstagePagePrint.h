// CQelPRibbonBackstagePagePrint: the dialog of the backstage view's print
// page (template 17174). What it carries: the printers and papers it
// offers, read through the print spooler (CQelPPrinterSpooler) into
// XPrinterInfo and XPaperInfo records with their descriptions and state
// icons; the DEVNAMES block of a chosen printer; the page range that Print
// hands on; and the process-wide print record CQelPPrintInfo.
//
// Not built: the dialog's controls and their data exchange, the live
// preview (the print preview control, CQelPPrintPreviewCtrl, is not joined),
// writing the choices into the DEVMODE, and the commands; the templates
// 17174 and 17230 are not in the resources either.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <commdlg.h>

#include "CQelPDialog.h"

class CQelPRibbonComboGalleryCtrl;

// What the print page chose for the application's print handler (which gets
// the print command the page posts): the PRINTDLG flags PD_SELECTION,
// PD_PAGENUMS, PD_COLLATE and PD_PRINTTOFILE, the pages and the copies.
class CQelPPrintInfo {
public:
    virtual ~CQelPPrintInfo() {}
    static CQelPPrintInfo& Get();
    // Takes the flags (masked), pages and copies of the PRINTDLG; valid.
    void Set(const PRINTDLG& pd);
    void Reset() { m_bValid = FALSE; }

    static constexpr DWORD kFlagsMask = PD_SELECTION | PD_PAGENUMS | PD_COLLATE | PD_PRINTTOFILE;
    DWORD m_dwFlags = 0;
    WORD m_nFromPage = 0;
    WORD m_nToPage = 0;
    WORD m_nCopies = 0;
    BOOL m_bValid = FALSE;
};

class CQelPRibbonBackstagePagePrint : public CQelPDialog {
    DECLARE_DYNCREATE(CQelPRibbonBackstagePagePrint)
public:
    explicit CQelPRibbonBackstagePagePrint(UINT nIDTemplate = 0, CWnd* pParent = NULL);

    // The largest zoom in percent (the backstage page that makes the dialog
    // hands its own over).
    void SetMaxZoom(int nZoom) { m_nMaxZoom = nZoom; }
    int GetMaxZoom() const { return m_nMaxZoom; }

    // A printer as the spooler lists it (PRINTER_INFO_2).
    struct XPrinterInfo {
        CString strServerName;
        CString strPrinterName;
        CString strPortName;
        CString strDriverName;
        DWORD dwAttributes = 0;
        DWORD dwStatus = 0;
        // The printer's name (a server's printer: its name on the server and
        // the server, string 17175), a line break and its state.
        CString GetDescription() const;
        // Every set status bit's text, joined by "; "; string 17212 when no
        // set bit has one; without a status "offline" (17195) for a printer
        // that works offline, else "ready" (17186).
        CString GetStatusText() const;
    };

    // A paper size of a printer.
    struct XPaperInfo {
        short nPaper = 0;  // DMPAPER_ value
        CString strName;
        int nWidth = -1;  // tenths of a millimetre; -1 unknown
        int nHeight = -1;
        // The name; with a known size a line break and the size in
        // centimetres (string 17176).
        CString GetDescription() const;
    };

    // The spooler's printers (local, connections and network), and the
    // default printer's name (empty without one).
    static void EnumeratePrinters(CArray<XPrinterInfo, const XPrinterInfo&>& arPrinters, CString& strDefault);
    // The printer's icon among the eight: 4 for a fax, 2 more for a network
    // printer, 1 more for the default one.
    static int GetPrinterImage(const XPrinterInfo& printer, const CString& strDefault);
    // Fills the printer gallery: an item per printer (its description and
    // icon), then the print-to-file entry (command 17158) below them. The
    // printer whose name and port are the device and output is selected and
    // its index answered; without one the first printer is selected and -1
    // answered (the page then applies it); without printers nothing is
    // selected and -1 answered.
    static int FillPrinterGallery(CQelPRibbonComboGalleryCtrl& gallery,
                                  const CArray<XPrinterInfo, const XPrinterInfo&>& arPrinters,
                                  const CString& strDefault, LPCTSTR lpszDevice, LPCTSTR lpszOutput);
    // A DEVNAMES block for the printer: the driver at offset 4, then the
    // device and the port; not the default printer. The caller frees it.
    static HGLOBAL CreateDevNames(const XPrinterInfo& printer);
    // The papers of the device that have a name (names of at most 64
    // characters), with their sizes where the device gives them.
    static void EnumeratePapers(LPCWSTR lpszDevice, LPCWSTR lpszPort, const DEVMODEW* pDevMode,
                                CArray<XPaperInfo, const XPaperInfo&>& arPapers);
    // The paper gallery's image of a paper: 1 .. 7 for letter, tabloid,
    // legal, executive, A3, A4 and A5, else 0.
    static int GetPaperImage(short nPaper);
    // The index of the paper with the id, -1 when there is none.
    static int FindPaper(const CArray<XPaperInfo, const XPaperInfo&>& arPapers, short nPaper);
    // The range the page prints: nRange 0 all pages, then (without the
    // selection entry, PD_NOSELECTION, the entries move up by one) 1 the
    // selection, 2 the current page, 3 from nFrom to nTo (0xFFFF: to not
    // given, the from page alone). Sets the PRINTDLG's pages and flags.
    static void ApplyPageRange(PRINTDLG& pd, int nRange, int nCurrentPage, int nFrom, int nTo);

    // The number of printer icons.
    static constexpr int kPrinterImages = 8;
    // The print-to-file entry of the printer gallery.
    static constexpr UINT kPrintToFileCommand = 17158;
    // "Not given" of the to-page number.
    static constexpr int kNoPage = 0xFFFF;

protected:
    int m_nMaxZoom = 100;  // largest zoom in percent
};
