// CQelPRibbonBackstagePagePrint: the dialog of the backstage view's print
// page (template 17174). Left: the Print button and the copies, the printer
// gallery (every printer the print spooler, CQelPPrinterSpooler, lists with
// its state and icon, then print-to-file) with a link to the printer's
// properties, the page range, collation, orientation and paper. Right: a
// live preview (CQelPPrintPreviewCtrl) of the active view with the page
// buttons, the page number and a zoom slider. Every choice is written into
// the printer's DEVMODE at once and the preview follows it. Print stores
// the range, copies and flags in the process-wide print record
// CQelPPrintInfo and closes the backstage view; when the page is destroyed
// the print command (57607) goes to the previewed view.
//
// A printer chosen in the gallery gets a DEVNAMES block of its own and its
// default DEVMODE from the spooler in the print information, and becomes the
// application's printer: CWinApp::SelectPrinter takes copies of both blocks,
// with the page's settings as they stand after the choice.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <commdlg.h>

#include "CQelPButton.h"
#include "CQelPDialog.h"
#include "CQelPEdit.h"
#include "CQelPRibbonComboGalleryCtrl.h"
#include "CQelPSliderCtrl.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPStatic.h"
#include "CQelPToolBarImages.h"
#include "CQelPURLLinkButton.h"

class CPrintInfo;
class CQelPPrintPreviewCtrl;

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
    ~CQelPRibbonBackstagePagePrint() override;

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

    // The printer of the print information's DEVNAMES (empty without one).
    CString GetPrinterName() const;
    // Opens the printer (empty: the current one); NULL when it cannot.
    HANDLE OpenPrinter(LPCTSTR lpszPrinterName = NULL) const;
    // The copies (at least 1); the copies controls are enabled with a print
    // dialog record when bEnable or the driver does not keep the copies.
    void SetCopies(int nCopies, BOOL bEnable);
    // The copies as the edit holds them.
    int GetCopies();
    // The print information of the preview (NULL without a preview).
    CPrintInfo* GetPrintInfo() const;
    CQelPPrintPreviewCtrl* GetPreviewCtrl() const { return m_pWndPreview; }
    const CArray<XPrinterInfo, const XPrinterInfo&>& GetPrinters() const { return m_arPrinters; }
    const CArray<XPaperInfo, const XPaperInfo&>& GetPapers() const { return m_arPapers; }

    // The controls, reachable for an application's own settings.
    CQelPButton m_btnPrint;                        // 58116
    CQelPEdit m_wndCopies;                         // 17156
    CQelPSpinButtonCtrl m_wndCopiesSpin;           // 17157
    CQelPRibbonComboGalleryCtrl m_wndPrinter;      // 17169
    CQelPURLLinkButton m_btnPrinterProperties;     // 17170
    CQelPRibbonComboGalleryCtrl m_wndPageRange;    // 17163
    CQelPEdit m_wndPageFrom;                       // 17164
    CQelPEdit m_wndPageTo;                         // 17166
    CQelPRibbonComboGalleryCtrl m_wndCollate;      // 17155
    CQelPRibbonComboGalleryCtrl m_wndOrientation;  // 17162
    CQelPRibbonComboGalleryCtrl m_wndPaper;        // 17167
    CQelPButton m_btnPrevPage;                     // 58115
    CQelPStatic m_wndPageNumber;                   // 17165
    CQelPButton m_btnNextPage;                     // 58114
    CQelPStatic m_wndZoomNumber;                   // 17172
    CQelPSliderCtrl m_wndZoomSlider;               // 17173

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The controls' images, ranges and lists.
    virtual void InitControls();
    // The three section captions in the large font and the backstage text colour.
    virtual void SetCaptionFonts();
    // Writes the controls into the DEVMODE (bSave) or loads them from it;
    // with bUpdatePreview the preview is prepared again.
    virtual void SyncSettings(BOOL bSave, BOOL bUpdatePreview);
    // A new preview control (an application may give its own class).
    virtual CQelPPrintPreviewCtrl* CreatePreviewCtrl();
    // The print record is not valid until Print.
    virtual void ResetPrintInfo();
    // The chosen range, copies and flags into the print record; FALSE when
    // there is nothing to print or the controls hold bad values.
    virtual BOOL PreparePrint();
    // The view to preview: the active view of the detached MDI frame the
    // main frame serves (remembered, else activated last), else of the main
    // frame (or of its active MDI child); NULL without one.
    virtual CView* FindPrintView();

    // The print dialog record of the preview (NULL without one, or without
    // DEVMODE and DEVNAMES when bHandles).
    PRINTDLG* GetPrintDlg(BOOL bHandles = TRUE) const;
    void LoadPrinterImages();
    void FillPrinters();
    // Fills the paper gallery, selecting nKeepPaper (0: the DEVMODE's); a
    // paper the printer lacks gives way to the DEVMODE's, then to the first.
    void FillPapers(short nKeepPaper = 0);
    void ApplyPrinter(int nIndex);
    void UpdatePageNumber();
    void UpdateZoomNumber();

    CQelPStatic m_wndCaption1;                    // 17161
    CQelPStatic m_wndCaption2;                    // 17160
    CQelPStatic m_wndCaption3;                    // 17159
    CQelPPrintPreviewCtrl* m_pWndPreview = NULL;  // 17168, owned
    CQelPToolBarImages m_PrinterImages;           // the eight printer icons
    CArray<XPrinterInfo, const XPrinterInfo&> m_arPrinters;
    CArray<XPaperInfo, const XPaperInfo&> m_arPapers;
    int m_nCopies = 1;
    int m_nPageFrom = 1;
    int m_nPageTo = kNoPage;
    CWnd* m_pPrintView = NULL;  // gets the print command when the page goes
    int m_nMaxZoom = 100;       // largest zoom in percent

    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnPrint();
    afx_msg void OnPageChanged();
    afx_msg void OnZoomChanged();
    afx_msg void OnSelectPrinter();
    afx_msg void OnPrinterProperties();
    afx_msg void OnSelectCollate();
    afx_msg void OnSelectPageSetup();
    afx_msg void OnPrintToFile();
    afx_msg void OnUpdatePrintToFile(CCmdUI* pCmdUI);
    afx_msg void OnSelectPageRange() {}
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
