// The backstage print page: its printers and papers through the spooler,
// their descriptions, the DEVNAMES of a printer, the page range and the
// process-wide print record; the page's controls, its live preview, the
// settings it writes into the DEVMODE and its commands.
#include <afxpriv.h>

#include <algorithm>
#include <shellapi.h>
#include <vector>

#include "CQelPMDIFrameWnd.h"
#include "CQelPPrintPreviewCtrl.h"
#include "CQelPPrinterSpooler.h"
#include "CQelPRibbonBackstagePagePrint.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonComboGalleryCtrl.h"
#include "CQelPStaticLayout.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "qel/QelRibbonResources.h"

IMPLEMENT_DYNCREATE(CQelPRibbonBackstagePagePrint, CQelPDialog)

namespace {

// The print page's template.
const UINT kPrintPageTemplate = 17174;
// The printers listed: local ones, connections and network ones.
const DWORD kEnumPrinterFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_NETWORK;
// A paper name of DC_PAPERNAMES is at most this long.
const int kPaperNameLength = 64;

// The page's controls.
const UINT kIdPrint = 58116, kIdPrevPage = 58115, kIdNextPage = 58114;
const UINT kIdCaption1 = 17161, kIdCaption2 = 17160, kIdCaption3 = 17159;
const UINT kIdCopies = 17156, kIdCopiesSpin = 17157;
const UINT kIdPrinter = 17169, kIdPrinterProperties = 17170;
const UINT kIdPageRange = 17163, kIdPageFrom = 17164, kIdPageTo = 17166;
const UINT kIdCollate = 17155, kIdOrientation = 17162, kIdPaper = 17167;
const UINT kIdPreview = 17168, kIdPageNumber = 17165, kIdZoomNumber = 17172, kIdZoomSlider = 17173;
// The preview control's style: a child and a tab stop.
const DWORD kPrintPreviewStyle = WS_CHILD | WS_TABSTOP;
// The copies spin's range for UDM_SETRANGE: 9999 in the low word, 1 in the high word.
const LPARAM kCopiesRange = MAKELONG(9999, 1);
const int kPrintMinZoom = 10;
// The largest page number the edits take.
const int kPrintMaxEditPage = 32767;
// The shared menu glyphs of the page buttons: an arrow left and right.
const int kGlyphPrevPage = 21;
const int kGlyphNextPage = 20;
// The gallery images are 32 pixels wide.
const int kPrintGalleryImageWidth = 32;

// The printer icons: imageres.dll's for the first five states (where the
// system has it), shell32.dll's for all eight.
const int kImageresIcons[] = {51, 49, 53, 50, 76};
const int kShellIcons[] = {17, 168, 140, 169, 196, 197, 199, 198};

// The wait cursor while it lives.
class PrintPageWaitCursor {
public:
    PrintPageWaitCursor() : m_hOld(::SetCursor(::LoadCursor(NULL, IDC_WAIT))) {}
    ~PrintPageWaitCursor() { ::SetCursor(m_hOld); }
    PrintPageWaitCursor(const PrintPageWaitCursor&) = delete;
    PrintPageWaitCursor& operator=(const PrintPageWaitCursor&) = delete;

private:
    HCURSOR m_hOld;
};

// A DEVNAMES block's driver, device and output.
struct DevNamesText {
    CString strDriver, strDevice, strOutput;
};

BOOL ReadDevNames(HGLOBAL hDevNames, DevNamesText& names) {
    if (hDevNames == NULL) return FALSE;
    const DEVNAMES* pDevNames = (const DEVNAMES*)::GlobalLock(hDevNames);
    if (pDevNames == NULL) return FALSE;
    const WCHAR* pText = (const WCHAR*)pDevNames;
    names.strDriver = pText + pDevNames->wDriverOffset;
    names.strDevice = pText + pDevNames->wDeviceOffset;
    names.strOutput = pText + pDevNames->wOutputOffset;
    ::GlobalUnlock(hDevNames);
    return TRUE;
}

// The printer's own DEVMODE from the spooler (NULL when it cannot be had).
HGLOBAL CreateDefaultDevMode(const CString& strPrinter) {
    CQelPPrinterSpooler& spooler = CQelPPrinterSpooler::GetCurrent();
    HANDLE hPrinter = NULL;
    if (!spooler.OpenPrinter(strPrinter, &hPrinter) || hPrinter == NULL) return NULL;
    HGLOBAL hDevMode = NULL;
    const LONG cb = spooler.DocumentProperties(NULL, hPrinter, strPrinter, NULL, NULL, 0);
    if (cb >= (LONG)sizeof(DEVMODEW)) {
        hDevMode = ::GlobalAlloc(GHND, (SIZE_T)cb);
        DEVMODEW* pDevMode = hDevMode != NULL ? (DEVMODEW*)::GlobalLock(hDevMode) : NULL;
        const BOOL bOK = pDevMode != NULL &&
                         spooler.DocumentProperties(NULL, hPrinter, strPrinter, pDevMode, NULL, DM_OUT_BUFFER) == IDOK;
        if (pDevMode != NULL) ::GlobalUnlock(hDevMode);
        if (!bOK && hDevMode != NULL) {
            ::GlobalFree(hDevMode);
            hDevMode = NULL;
        }
    }
    spooler.ClosePrinter(hPrinter);
    return hDevMode;
}

// The status bits in the order of their texts (17187 on).
const DWORD kStatusBits[] = {
    PRINTER_STATUS_BUSY,          PRINTER_STATUS_DOOR_OPEN,        PRINTER_STATUS_ERROR,
    PRINTER_STATUS_INITIALIZING,  PRINTER_STATUS_IO_ACTIVE,        PRINTER_STATUS_MANUAL_FEED,
    PRINTER_STATUS_NO_TONER,      PRINTER_STATUS_NOT_AVAILABLE,    PRINTER_STATUS_OFFLINE,
    PRINTER_STATUS_OUT_OF_MEMORY, PRINTER_STATUS_OUTPUT_BIN_FULL,  PRINTER_STATUS_PAGE_PUNT,
    PRINTER_STATUS_PAPER_JAM,     PRINTER_STATUS_PAPER_OUT,        PRINTER_STATUS_PAPER_PROBLEM,
    PRINTER_STATUS_PAUSED,        PRINTER_STATUS_PENDING_DELETION, PRINTER_STATUS_PRINTING,
    PRINTER_STATUS_PROCESSING,    PRINTER_STATUS_TONER_LOW,        PRINTER_STATUS_USER_INTERVENTION,
    PRINTER_STATUS_WAITING,       PRINTER_STATUS_WARMING_UP,       PRINTER_STATUS_SERVER_UNKNOWN,
    PRINTER_STATUS_POWER_SAVE};
static_assert(sizeof(kStatusBits) / sizeof(kStatusBits[0]) == 17211 - IDS_QELP_BACKSTAGE_STATUS_FIRST + 1,
              "one text per status bit");

// The papers that have their own image in the paper gallery, in image order.
const short kPaperImages[] = {DMPAPER_LETTER, DMPAPER_TABLOID, DMPAPER_LEGAL, DMPAPER_EXECUTIVE,
                              DMPAPER_A3,     DMPAPER_A4,      DMPAPER_A5};

// A movable copy of a global memory block (NULL for none or without memory).
HGLOBAL CopyGlobalBlock(HGLOBAL hSource) {
    if (hSource == NULL) return NULL;
    const SIZE_T cb = ::GlobalSize(hSource);
    const void* pSource = cb != 0 ? ::GlobalLock(hSource) : NULL;
    if (pSource == NULL) return NULL;
    HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, cb);
    if (void* pCopy = hCopy != NULL ? ::GlobalLock(hCopy) : NULL) {
        memcpy(pCopy, pSource, cb);
        ::GlobalUnlock(hCopy);
    } else if (hCopy != NULL) {
        ::GlobalFree(hCopy);
        hCopy = NULL;
    }
    ::GlobalUnlock(hSource);
    return hCopy;
}

CString LoadText(UINT nID) {
    CString str;
    str.LoadString(nID);
    return str;
}

}  // namespace

BEGIN_MESSAGE_MAP(CQelPRibbonBackstagePagePrint, CQelPDialog)
    ON_COMMAND(kIdNextPage, &CQelPRibbonBackstagePagePrint::OnNextPage)
    ON_COMMAND(kIdPrevPage, &CQelPRibbonBackstagePagePrint::OnPrevPage)
    ON_COMMAND(kIdPrint, &CQelPRibbonBackstagePagePrint::OnPrint)
    ON_COMMAND(kIdPageNumber, &CQelPRibbonBackstagePagePrint::OnPageChanged)
    ON_COMMAND(kIdZoomNumber, &CQelPRibbonBackstagePagePrint::OnZoomChanged)
    ON_COMMAND(kIdPrinter, &CQelPRibbonBackstagePagePrint::OnSelectPrinter)
    ON_COMMAND(kIdPrinterProperties, &CQelPRibbonBackstagePagePrint::OnPrinterProperties)
    ON_COMMAND(kIdCollate, &CQelPRibbonBackstagePagePrint::OnSelectCollate)
    ON_COMMAND(kIdOrientation, &CQelPRibbonBackstagePagePrint::OnSelectPageSetup)
    ON_COMMAND(kIdPaper, &CQelPRibbonBackstagePagePrint::OnSelectPageSetup)
    ON_COMMAND(kPrintToFileCommand, &CQelPRibbonBackstagePagePrint::OnPrintToFile)
    ON_UPDATE_COMMAND_UI(kPrintToFileCommand, &CQelPRibbonBackstagePagePrint::OnUpdatePrintToFile)
    ON_COMMAND(kIdPageRange, &CQelPRibbonBackstagePagePrint::OnSelectPageRange)
    ON_WM_HSCROLL()
    ON_WM_SETTINGCHANGE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// --- the print record ----------------------------------------------------------------------

CQelPPrintInfo& CQelPPrintInfo::Get() {
    static CQelPPrintInfo s_info;
    return s_info;
}

void CQelPPrintInfo::Set(const PRINTDLG& pd) {
    m_dwFlags = pd.Flags & kFlagsMask;
    m_nFromPage = pd.nFromPage;
    m_nToPage = pd.nToPage;
    m_nCopies = pd.nCopies;
    m_bValid = TRUE;
}

// --- printers and papers ---------------------------------------------------------------------

CQelPRibbonBackstagePagePrint::CQelPRibbonBackstagePagePrint(UINT nIDTemplate, CWnd* pParent)
    : CQelPDialog(nIDTemplate != 0 ? nIDTemplate : kPrintPageTemplate, pParent) {
    UseLibraryResources = TRUE;
    EnableLayout(TRUE, RUNTIME_CLASS(CQelPStaticLayout), FALSE);
}

CString CQelPRibbonBackstagePagePrint::XPrinterInfo::GetStatusText() const {
    if (dwStatus == 0)
        return LoadText((dwAttributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) != 0 ? IDS_QELP_BACKSTAGE_OFFLINE
                                                                             : IDS_QELP_BACKSTAGE_READY);
    CString strText;
    for (int i = 0; i < (int)(sizeof(kStatusBits) / sizeof(kStatusBits[0])); ++i) {
        if ((dwStatus & kStatusBits[i]) == 0) continue;
        const CString strBit = LoadText(IDS_QELP_BACKSTAGE_STATUS_FIRST + i);
        if (strBit.IsEmpty()) continue;
        if (!strText.IsEmpty()) strText += L"; ";
        strText += strBit;
    }
    return strText.IsEmpty() ? LoadText(IDS_QELP_BACKSTAGE_STATUS_UNKNOWN) : strText;
}

CString CQelPRibbonBackstagePagePrint::XPrinterInfo::GetDescription() const {
    CString strDescription = strPrinterName;
    if (!strServerName.IsEmpty()) {
        // "\\server\printer": the printer's name after the server's part.
        CString strServer = strServerName;
        if (strServer.Left(2) == L"\\\\") strServer = strServer.Mid(2);
        CString strPrinter = strPrinterName;
        const CString strPrefix = strServerName + L"\\";
        if (strPrinter.GetLength() > strPrefix.GetLength() &&
            strPrinter.Left(strPrefix.GetLength()).CompareNoCase(strPrefix) == 0)
            strPrinter = strPrinter.Mid(strPrefix.GetLength());
        strDescription.Format(LoadText(IDS_QELP_BACKSTAGE_PRINTER_ON_SERVER), (LPCTSTR)strPrinter, (LPCTSTR)strServer);
    }
    return strDescription + L"\n" + GetStatusText();
}

CString CQelPRibbonBackstagePagePrint::XPaperInfo::GetDescription() const {
    if (nWidth < 0 || nHeight < 0) return strName;
    CString strSize;
    strSize.Format(LoadText(IDS_QELP_BACKSTAGE_PAPER_SIZE), nWidth / 100.0, nHeight / 100.0);
    return strName + L"\n" + strSize;
}

void CQelPRibbonBackstagePagePrint::EnumeratePrinters(CArray<XPrinterInfo, const XPrinterInfo&>& arPrinters,
                                                      CString& strDefault) {
    arPrinters.RemoveAll();
    strDefault.Empty();
    CQelPPrinterSpooler& spooler = CQelPPrinterSpooler::GetCurrent();

    DWORD cbNeeded = 0, nCount = 0;
    spooler.EnumPrinters(kEnumPrinterFlags, 2, NULL, 0, &cbNeeded, &nCount);
    if (cbNeeded > 0) {
        std::vector<BYTE> buffer(cbNeeded);
        nCount = 0;
        if (spooler.EnumPrinters(kEnumPrinterFlags, 2, buffer.data(), cbNeeded, &cbNeeded, &nCount)) {
            const PRINTER_INFO_2W* pInfo = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
            for (DWORD i = 0; i < nCount; ++i) {
                XPrinterInfo printer;
                printer.strServerName = pInfo[i].pServerName != NULL ? pInfo[i].pServerName : L"";
                printer.strPrinterName = pInfo[i].pPrinterName != NULL ? pInfo[i].pPrinterName : L"";
                printer.strPortName = pInfo[i].pPortName != NULL ? pInfo[i].pPortName : L"";
                printer.strDriverName = pInfo[i].pDriverName != NULL ? pInfo[i].pDriverName : L"";
                printer.dwAttributes = pInfo[i].Attributes;
                printer.dwStatus = pInfo[i].Status;
                arPrinters.Add(printer);
            }
        }
    }

    // The default printer: its length first; none for a failure with
    // ERROR_FILE_NOT_FOUND (2) or a length of 0.
    DWORD cchDefault = 0;
    ::SetLastError(ERROR_SUCCESS);
    spooler.GetDefaultPrinter(NULL, &cchDefault);
    if (::GetLastError() == ERROR_FILE_NOT_FOUND || cchDefault == 0) return;
    std::vector<WCHAR> name(cchDefault + 1, 0);
    DWORD cch = cchDefault + 1;
    if (spooler.GetDefaultPrinter(name.data(), &cch)) strDefault = name.data();
}

int CQelPRibbonBackstagePagePrint::GetPrinterImage(const XPrinterInfo& printer, const CString& strDefault) {
    int nImage = 0;
    if ((printer.dwAttributes & PRINTER_ATTRIBUTE_FAX) != 0) nImage += 4;
    if ((printer.dwAttributes & PRINTER_ATTRIBUTE_NETWORK) != 0) nImage += 2;
    if ((printer.dwAttributes & PRINTER_ATTRIBUTE_DEFAULT) != 0 ||
        (!strDefault.IsEmpty() && printer.strPrinterName == strDefault))
        nImage += 1;
    return nImage;
}

int CQelPRibbonBackstagePagePrint::FillPrinterGallery(CQelPRibbonComboGalleryCtrl& gallery,
                                                      const CArray<XPrinterInfo, const XPrinterInfo&>& arPrinters,
                                                      const CString& strDefault, LPCTSTR lpszDevice,
                                                      LPCTSTR lpszOutput) {
    gallery.RemoveAll();
    const CString strDevice = lpszDevice != NULL ? lpszDevice : L"";
    const CString strOutput = lpszOutput != NULL ? lpszOutput : L"";
    int nMatch = -1;
    for (INT_PTR i = 0; i < arPrinters.GetSize(); ++i) {
        const XPrinterInfo& printer = arPrinters[i];
        gallery.AddItem(printer.GetDescription(), GetPrinterImage(printer, strDefault));
        if (nMatch < 0 && printer.strPrinterName == strDevice && printer.strPortName == strOutput) nMatch = (int)i;
    }
    gallery.AddSubItem(kPrintToFileCommand, LoadText(IDS_QELP_BACKSTAGE_PRINT_TO_FILE));
    // With no printer nothing is selected: there is no first one to apply.
    if (arPrinters.GetSize() > 0) gallery.SelectItem(nMatch >= 0 ? nMatch : 0);
    return nMatch;
}

HGLOBAL CQelPRibbonBackstagePagePrint::CreateDevNames(const XPrinterInfo& printer) {
    const int cchDriver = printer.strDriverName.GetLength() + 1;
    const int cchDevice = printer.strPrinterName.GetLength() + 1;
    const int cchPort = printer.strPortName.GetLength() + 1;
    const SIZE_T cb = sizeof(DEVNAMES) + (SIZE_T)(cchDriver + cchDevice + cchPort) * sizeof(WCHAR);
    HGLOBAL hDevNames = ::GlobalAlloc(GHND, cb);
    if (hDevNames == NULL) return NULL;
    DEVNAMES* pDevNames = (DEVNAMES*)::GlobalLock(hDevNames);
    // Offsets in characters from the block's start: four WORDs, then the strings.
    const WORD nFirst = (WORD)(sizeof(DEVNAMES) / sizeof(WCHAR));
    pDevNames->wDriverOffset = nFirst;
    pDevNames->wDeviceOffset = (WORD)(nFirst + cchDriver);
    pDevNames->wOutputOffset = (WORD)(nFirst + cchDriver + cchDevice);
    pDevNames->wDefault = 0;
    WCHAR* pText = (WCHAR*)pDevNames;
    wcscpy_s(pText + pDevNames->wDriverOffset, cchDriver, printer.strDriverName);
    wcscpy_s(pText + pDevNames->wDeviceOffset, cchDevice, printer.strPrinterName);
    wcscpy_s(pText + pDevNames->wOutputOffset, cchPort, printer.strPortName);
    ::GlobalUnlock(hDevNames);
    return hDevNames;
}

void CQelPRibbonBackstagePagePrint::EnumeratePapers(LPCWSTR lpszDevice, LPCWSTR lpszPort, const DEVMODEW* pDevMode,
                                                    CArray<XPaperInfo, const XPaperInfo&>& arPapers) {
    arPapers.RemoveAll();
    if (lpszDevice == NULL || lpszPort == NULL) return;
    CQelPPrinterSpooler& spooler = CQelPPrinterSpooler::GetCurrent();
    const int nPapers = spooler.DeviceCapabilities(lpszDevice, lpszPort, DC_PAPERS, NULL, pDevMode);
    if (nPapers <= 0) return;
    std::vector<WORD> ids(nPapers);
    if (spooler.DeviceCapabilities(lpszDevice, lpszPort, DC_PAPERS, (LPWSTR)ids.data(), pDevMode) <= 0) return;
    const int nSizes = std::max(0, spooler.DeviceCapabilities(lpszDevice, lpszPort, DC_PAPERSIZE, NULL, pDevMode));
    std::vector<POINT> sizes(nSizes);
    if (nSizes > 0 &&
        spooler.DeviceCapabilities(lpszDevice, lpszPort, DC_PAPERSIZE, (LPWSTR)sizes.data(), pDevMode) <= 0)
        sizes.clear();
    const int nNames = std::max(0, spooler.DeviceCapabilities(lpszDevice, lpszPort, DC_PAPERNAMES, NULL, pDevMode));
    std::vector<WCHAR> names((size_t)nNames * kPaperNameLength, 0);
    if (nNames > 0 && spooler.DeviceCapabilities(lpszDevice, lpszPort, DC_PAPERNAMES, names.data(), pDevMode) <= 0)
        names.clear();
    const int nNamesRead = (int)(names.size() / kPaperNameLength);

    for (int i = 0; i < nPapers && i < nNamesRead; ++i) {
        // A name that fills its 64 characters has no terminator.
        CString strName(names.data() + (size_t)i * kPaperNameLength,
                        (int)wcsnlen(names.data() + (size_t)i * kPaperNameLength, kPaperNameLength));
        if (strName.IsEmpty()) continue;
        XPaperInfo paper;
        paper.nPaper = (short)ids[i];
        paper.strName = strName;
        if (i < (int)sizes.size()) {
            paper.nWidth = sizes[i].x;
            paper.nHeight = sizes[i].y;
        }
        arPapers.Add(paper);
    }
}

int CQelPRibbonBackstagePagePrint::GetPaperImage(short nPaper) {
    for (int i = 0; i < (int)(sizeof(kPaperImages) / sizeof(kPaperImages[0])); ++i)
        if (kPaperImages[i] == nPaper) return i + 1;
    return 0;
}

int CQelPRibbonBackstagePagePrint::FindPaper(const CArray<XPaperInfo, const XPaperInfo&>& arPapers, short nPaper) {
    for (INT_PTR i = 0; i < arPapers.GetSize(); ++i)
        if (arPapers[i].nPaper == nPaper) return (int)i;
    return -1;
}

void CQelPRibbonBackstagePagePrint::ApplyPageRange(PRINTDLG& pd, int nRange, int nCurrentPage, int nFrom, int nTo) {
    if (nRange != 0 && (pd.Flags & PD_NOSELECTION) != 0) ++nRange;
    switch (nRange) {
    case 1:
        pd.Flags |= PD_SELECTION;
        pd.Flags &= ~PD_PAGENUMS;
        break;
    case 2:
    case 3:
        pd.nFromPage = (WORD)(nRange == 2 ? nCurrentPage : nFrom);
        pd.nToPage = (WORD)(nRange == 2 ? nCurrentPage : (nTo == kNoPage ? nFrom : nTo));
        pd.Flags |= PD_PAGENUMS;
        pd.Flags &= ~PD_SELECTION;
        break;
    default: pd.Flags &= ~(PD_SELECTION | PD_PAGENUMS); break;
    }
}

// --- the page ---------------------------------------------------------------------------

CQelPRibbonBackstagePagePrint::~CQelPRibbonBackstagePagePrint() { delete m_pWndPreview; }

CPrintInfo* CQelPRibbonBackstagePagePrint::GetPrintInfo() const {
    return m_pWndPreview != NULL ? m_pWndPreview->GetPrintInfo() : NULL;
}

PRINTDLG* CQelPRibbonBackstagePagePrint::GetPrintDlg(BOOL bHandles) const {
    CPrintInfo* pInfo = GetPrintInfo();
    if (pInfo == NULL || pInfo->m_pPD == NULL) return NULL;
    PRINTDLG* pPD = &pInfo->m_pPD->m_pd;
    if (bHandles && (pPD->hDevMode == NULL || pPD->hDevNames == NULL)) return NULL;
    return pPD;
}

CString CQelPRibbonBackstagePagePrint::GetPrinterName() const {
    PRINTDLG* pPD = GetPrintDlg(FALSE);
    DevNamesText names;
    if (pPD == NULL || !ReadDevNames(pPD->hDevNames, names)) return CString();
    return names.strDevice;
}

HANDLE CQelPRibbonBackstagePagePrint::OpenPrinter(LPCTSTR lpszPrinterName) const {
    CString strName = lpszPrinterName != NULL ? lpszPrinterName : L"";
    if (strName.IsEmpty()) strName = GetPrinterName();
    if (strName.IsEmpty()) return NULL;
    HANDLE hPrinter = NULL;
    if (!CQelPPrinterSpooler::GetCurrent().OpenPrinter(strName, &hPrinter)) return NULL;
    return hPrinter;
}

void CQelPRibbonBackstagePagePrint::SetCopies(int nCopies, BOOL bEnable) {
    m_nCopies = std::max(1, nCopies);
    PRINTDLG* pPD = GetPrintDlg(FALSE);
    const BOOL bEnableControls = pPD != NULL && (bEnable || (pPD->Flags & PD_USEDEVMODECOPIESANDCOLLATE) == 0);
    if (m_wndCopies.GetSafeHwnd() != NULL) m_wndCopies.EnableWindow(bEnableControls);
    if (m_wndCopiesSpin.GetSafeHwnd() != NULL) m_wndCopiesSpin.EnableWindow(bEnableControls);
    if (GetSafeHwnd() != NULL) UpdateData(FALSE);
}

int CQelPRibbonBackstagePagePrint::GetCopies() {
    if (GetSafeHwnd() != NULL) UpdateData(TRUE);
    return m_nCopies;
}

void CQelPRibbonBackstagePagePrint::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    // A page made from another template binds the controls it has.
    const struct {
        UINT nID;
        CWnd* pWnd;
    } controls[] = {{kIdCaption1, &m_wndCaption1},       {kIdCaption2, &m_wndCaption2},
                    {kIdCaption3, &m_wndCaption3},       {kIdPrint, &m_btnPrint},
                    {kIdCopies, &m_wndCopies},           {kIdCopiesSpin, &m_wndCopiesSpin},
                    {kIdPrinter, &m_wndPrinter},         {kIdPrinterProperties, &m_btnPrinterProperties},
                    {kIdPageRange, &m_wndPageRange},     {kIdPageFrom, &m_wndPageFrom},
                    {kIdPageTo, &m_wndPageTo},           {kIdCollate, &m_wndCollate},
                    {kIdOrientation, &m_wndOrientation}, {kIdPaper, &m_wndPaper},
                    {kIdPrevPage, &m_btnPrevPage},       {kIdPageNumber, &m_wndPageNumber},
                    {kIdNextPage, &m_btnNextPage},       {kIdZoomNumber, &m_wndZoomNumber},
                    {kIdZoomSlider, &m_wndZoomSlider}};
    for (const auto& control : controls)
        if (::GetDlgItem(GetSafeHwnd(), control.nID) != NULL) DDX_Control(pDX, control.nID, *control.pWnd);

    if (m_wndCopies.GetSafeHwnd() == NULL) return;
    DDX_Text(pDX, kIdCopies, m_nCopies);
    DDV_MinMaxInt(pDX, m_nCopies, 1, 9999);
    PRINTDLG* pPD = GetPrintDlg(FALSE);
    if (pPD == NULL || m_wndPageFrom.GetSafeHwnd() == NULL || m_wndPageTo.GetSafeHwnd() == NULL) return;
    const int nMin = pPD->nMinPage;
    const int nMax = std::min((int)pPD->nMaxPage, kPrintMaxEditPage);
    DDX_Text(pDX, kIdPageFrom, m_nPageFrom);
    DDV_MinMaxInt(pDX, m_nPageFrom, nMin, nMax);
    if (pDX->m_bSaveAndValidate) {
        CString strTo;
        GetDlgItemText(kIdPageTo, strTo);
        strTo.Trim();
        if (strTo.IsEmpty()) {
            m_nPageTo = kNoPage;
        } else {
            DDX_Text(pDX, kIdPageTo, m_nPageTo);
            DDV_MinMaxInt(pDX, m_nPageTo, nMin, nMax);
        }
    } else if (m_nPageTo == kNoPage) {
        SetDlgItemText(kIdPageTo, L"");
    } else {
        DDX_Text(pDX, kIdPageTo, m_nPageTo);
    }
}

CView* CQelPRibbonBackstagePagePrint::FindPrintView() {
    // A detached MDI frame that the main frame's commands serve (remembered,
    // else the one activated last) holds the document the user works on.
    CFrameWnd* pFrame = CQelPMDIFrameWnd::GetDetachedOrMDIFrame();
    if (pFrame == NULL) pFrame = DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
    if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd())) return NULL;
    CFrameWnd* pActive = pFrame->GetActiveFrame();
    CView* pView = pActive != NULL ? pActive->GetActiveView() : NULL;
    return pView != NULL ? pView : pFrame->GetActiveView();
}

CQelPPrintPreviewCtrl* CQelPRibbonBackstagePagePrint::CreatePreviewCtrl() {
    return DYNAMIC_DOWNCAST(CQelPPrintPreviewCtrl, RUNTIME_CLASS(CQelPPrintPreviewCtrl)->CreateObject());
}

void CQelPRibbonBackstagePagePrint::ResetPrintInfo() { CQelPPrintInfo::Get().Reset(); }

void CQelPRibbonBackstagePagePrint::SetCaptionFonts() {
    const COLORREF clrText = CQelPVisualManager::GetInstance()->GetBackstageCaptionTextColor();
    CQelPStatic* captions[] = {&m_wndCaption1, &m_wndCaption2, &m_wndCaption3};
    for (CQelPStatic* pCaption : captions) {
        if (pCaption->GetSafeHwnd() == NULL) continue;
        pCaption->SetFont(&g_QelGlobalData.fontLarge);
        pCaption->m_clrText = clrText;
    }
}

BOOL CQelPRibbonBackstagePagePrint::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    SetCaptionFonts();
    // On glass the system's static would leave its own background under the
    // zoom text: the library static paints the page's background and the text.
    if (CQelPVisualManager::GetInstance()->IsDwmCompositionEnabled() && m_wndZoomNumber.GetSafeHwnd() != NULL)
        m_wndZoomNumber.m_bVisualManagerStyle = TRUE;

    CView* pView = FindPrintView();
    // The placeholder gives the preview its place.
    CRect rectPreview(0, 0, 0, 0);
    if (CWnd* pPlace = GetDlgItem(IDC_QELP_BACKSTAGE_PREVIEW_PLACE)) {
        pPlace->GetWindowRect(rectPreview);
        ScreenToClient(rectPreview);
        pPlace->DestroyWindow();
    }
    if (pView != NULL) {
        m_pWndPreview = CreatePreviewCtrl();
        if (m_pWndPreview != NULL && !m_pWndPreview->Create(kPrintPreviewStyle, rectPreview, this, kIdPreview)) {
            delete m_pWndPreview;
            m_pWndPreview = NULL;
        }
        if (m_pWndPreview != NULL) {
            m_pWndPreview->SetBackgroundBrush(&BackgroundBrush);
            m_pWndPreview->SetVisualManagerStyle(IsThemedDrawingEnabled());
            m_pWndPreview->SetMaxZoom(m_nMaxZoom);
            m_pWndPreview->SetPageNotification(kIdPageNumber);
            m_pWndPreview->SetZoomNotification(kIdZoomNumber);
            ResetPrintInfo();
            m_pWndPreview->SetPrintView(pView);
            // The preview runs when the view's print pass got a printer.
            CPrintInfo* pInfo = m_pWndPreview->GetPrintInfo();
            const BOOL bAttached = m_pWndPreview->GetPrintView() == pView && pInfo != NULL && pInfo->m_pPD != NULL &&
                                   pInfo->m_pPD->m_pd.hDC != NULL;
            if (bAttached) {
                m_pWndPreview->SetWindowPos(NULL, rectPreview.left, rectPreview.top, rectPreview.Width(),
                                            rectPreview.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
            } else {
                m_pWndPreview->DestroyWindow();
                delete m_pWndPreview;
                m_pWndPreview = NULL;
            }
        }
    }

    InitControls();

    if (CQelPStaticLayout* pLayout = DYNAMIC_DOWNCAST(CQelPStaticLayout, GetLayout())) {
        typedef CQelPStaticLayout L;
        pLayout->AddAnchor(IDC_QELP_BACKSTAGE_PREVIEW_PLACE, L::MoveNone, L::SizeVert);
        if (m_pWndPreview != NULL) pLayout->AddAnchor(m_pWndPreview->GetSafeHwnd(), L::MoveNone, L::SizeBoth);
        pLayout->AddAnchor(kIdPrevPage, L::MoveVert, L::SizeNone);
        pLayout->AddAnchor(kIdPageNumber, L::MoveVert, L::SizeNone);
        pLayout->AddAnchor(kIdNextPage, L::MoveVert, L::SizeNone);
        pLayout->AddAnchor(kIdZoomNumber, L::MoveBoth, L::SizeNone);
        pLayout->AddAnchor(kIdZoomSlider, L::MoveBoth, L::SizeNone);
    }

    if (GetPrintDlg(TRUE) == NULL) {
        m_btnPrint.EnableWindow(FALSE);
        SetCopies(m_nCopies, FALSE);
    }
    UpdatePageNumber();
    UpdateZoomNumber();
    return TRUE;
}

void CQelPRibbonBackstagePagePrint::InitControls() {
    m_btnPrint.LoadButtonBitmap(IDB_QELP_BACKSTAGE_PRINT);
    m_btnPrint.ScaleImagesToDpi();
    m_btnPrint.m_bTopImage = TRUE;
    m_btnPrint.m_bDrawFocus = FALSE;
    m_wndCopiesSpin.SendMessage(UDM_SETRANGE, 0, kCopiesRange);
    m_btnPrinterProperties.m_bDrawFocus = FALSE;
    const int nGlyphVariant = g_QelGlobalData.bIsHighContrastWhite ? 1 : 2;
    m_btnPrevPage.SetWindowText(L"");
    m_btnPrevPage.SetMenuGlyph(kGlyphPrevPage, 0, -1, nGlyphVariant);
    m_btnNextPage.SetWindowText(L"");
    m_btnNextPage.SetMenuGlyph(kGlyphNextPage, 0, -1, nGlyphVariant);
    m_wndZoomSlider.SetRange(kPrintMinZoom, std::max(kPrintMinZoom, m_nMaxZoom));
    m_wndZoomSlider.SetPos(kPrintMinZoom);

    PRINTDLG* pPD = GetPrintDlg(TRUE);
    if (pPD == NULL) {
        CWnd* controls[] = {&m_wndPrinter, &m_btnPrinterProperties, &m_wndPageRange,   &m_wndPageFrom,
                            &m_wndPageTo,  &m_wndCollate,           &m_wndOrientation, &m_wndPaper};
        for (CWnd* pWnd : controls) pWnd->EnableWindow(FALSE);
        return;
    }

    m_wndPageRange.SetImages(IDB_QELP_BACKSTAGE_PAGE_RANGE, kPrintGalleryImageWidth);
    m_wndPageRange.AddItem(LoadText(IDS_QELP_BACKSTAGE_ALL_PAGES), 0);
    int nRange = 0;
    if ((pPD->Flags & PD_NOSELECTION) == 0) {
        const int nItem = m_wndPageRange.AddItem(LoadText(IDS_QELP_BACKSTAGE_SELECTION), 1);
        if ((pPD->Flags & PD_SELECTION) != 0) nRange = nItem;
    }
    if ((pPD->Flags & PD_NOPAGENUMS) != 0 || pPD->nMinPage == pPD->nMaxPage) {
        m_wndPageFrom.EnableWindow(FALSE);
        m_wndPageTo.EnableWindow(FALSE);
    } else {
        m_wndPageRange.AddItem(LoadText(IDS_QELP_BACKSTAGE_CURRENT_PAGE), 2);
        const int nItem = m_wndPageRange.AddItem(LoadText(IDS_QELP_BACKSTAGE_CUSTOM_RANGE), 3);
        if ((pPD->Flags & PD_PAGENUMS) != 0) nRange = nItem;
    }
    m_wndPageRange.SelectItem(nRange);

    m_wndCollate.SetImages(IDB_QELP_BACKSTAGE_COLLATE, kPrintGalleryImageWidth);
    m_wndCollate.AddItem(LoadText(IDS_QELP_BACKSTAGE_COLLATED), 0);
    m_wndCollate.AddItem(LoadText(IDS_QELP_BACKSTAGE_UNCOLLATED), 1);
    m_wndOrientation.SetImages(IDB_QELP_BACKSTAGE_ORIENTATION, kPrintGalleryImageWidth);
    m_wndOrientation.AddItem(LoadText(IDS_QELP_BACKSTAGE_PORTRAIT), 0);
    m_wndOrientation.AddItem(LoadText(IDS_QELP_BACKSTAGE_LANDSCAPE), 1);

    // A page number outside the document's pages starts at its first page.
    m_nPageFrom = pPD->nFromPage;
    if (m_nPageFrom < pPD->nMinPage || m_nPageFrom > pPD->nMaxPage) m_nPageFrom = pPD->nMinPage;
    m_nPageTo = pPD->nToPage;
    if (m_nPageTo != kNoPage && (m_nPageTo < pPD->nMinPage || m_nPageTo > pPD->nMaxPage)) m_nPageTo = kNoPage;
    UpdateData(FALSE);

    LoadPrinterImages();
    FillPrinters();
}

void CQelPRibbonBackstagePagePrint::LoadPrinterImages() {
    m_PrinterImages.Clear();
    const CSize sizeIcon(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
    m_PrinterImages.SetImageSize(sizeIcon);
    WCHAR szSystem[MAX_PATH] = {0};
    ::GetSystemDirectoryW(szSystem, MAX_PATH);
    const CString strImageres = CString(szSystem) + L"\\imageres.dll";
    const CString strShell = CString(szSystem) + L"\\shell32.dll";
    const BOOL bImageres = ::GetFileAttributesW(strImageres) != INVALID_FILE_ATTRIBUTES;
    // The library's own printer drawing stands in for an icon the system lacks.
    HICON hFallback = NULL;
    for (int i = 0; i < kPrinterImages; ++i) {
        HICON hIcon = NULL;
        const BOOL bFromImageres = bImageres && i < (int)(sizeof(kImageresIcons) / sizeof(kImageresIcons[0]));
        ::ExtractIconExW(bFromImageres ? strImageres : strShell, -(bFromImageres ? kImageresIcons[i] : kShellIcons[i]),
                         &hIcon, NULL, 1);
        if (hIcon == NULL) {
            if (hFallback == NULL) {
                CQelPToolBarImages print;
                print.SetImageSize(sizeIcon);
                if (print.Load(IDB_QELP_BACKSTAGE_PRINT)) hFallback = print.ExtractIcon(0);
            }
            hIcon = hFallback != NULL ? ::CopyIcon(hFallback) : NULL;
        }
        if (hIcon == NULL) continue;
        m_PrinterImages.AddIcon(hIcon, TRUE);
        ::DestroyIcon(hIcon);
    }
    if (hFallback != NULL) ::DestroyIcon(hFallback);
}

void CQelPRibbonBackstagePagePrint::FillPrinters() {
    PRINTDLG* pPD = GetPrintDlg(TRUE);
    if (pPD == NULL) return;
    CString strDefault;
    EnumeratePrinters(m_arPrinters, strDefault);
    DevNamesText names;
    ReadDevNames(pPD->hDevNames, names);
    const int nMatch = FillPrinterGallery(m_wndPrinter, m_arPrinters, strDefault, names.strDevice, names.strOutput);
    m_PrinterImages.CopyTo(m_wndPrinter.GetGallery().GetImages());
    if (m_arPrinters.GetSize() == 0) {
        // Print-to-file alone: no printer to apply, nothing that needs one.
        CWnd* controls[] = {&m_btnPrinterProperties, &m_wndCollate, &m_wndOrientation, &m_wndPaper};
        for (CWnd* pWnd : controls) pWnd->EnableWindow(FALSE);
        SetCopies(m_nCopies, FALSE);
        return;
    }
    if (nMatch < 0) {
        ApplyPrinter(0);
        return;
    }
    FillPapers();
    SyncSettings(FALSE, FALSE);
}

void CQelPRibbonBackstagePagePrint::FillPapers(short nKeepPaper) {
    m_wndPaper.SetImages(IDB_QELP_BACKSTAGE_PAPER, kPrintGalleryImageWidth);
    m_arPapers.RemoveAll();
    PRINTDLG* pPD = GetPrintDlg(TRUE);
    if (pPD == NULL) return;
    DevNamesText names;
    if (!ReadDevNames(pPD->hDevNames, names)) return;
    const DEVMODEW* pDevMode = (const DEVMODEW*)::GlobalLock(pPD->hDevMode);
    if (pDevMode == NULL) return;
    const short nDevModePaper = pDevMode->dmPaperSize;
    if (nKeepPaper == 0) nKeepPaper = nDevModePaper;
    EnumeratePapers(names.strDevice, names.strOutput, pDevMode, m_arPapers);
    ::GlobalUnlock(pPD->hDevMode);
    for (INT_PTR i = 0; i < m_arPapers.GetSize(); ++i)
        m_wndPaper.AddItem(m_arPapers[i].GetDescription(), GetPaperImage(m_arPapers[i].nPaper));
    if (m_arPapers.GetSize() == 0) return;
    // A paper to keep that the printer lacks gives way to the DEVMODE's.
    int nFound = FindPaper(m_arPapers, nKeepPaper);
    if (nFound < 0) nFound = FindPaper(m_arPapers, nDevModePaper);
    m_wndPaper.SelectItem(std::max(0, nFound));
}

void CQelPRibbonBackstagePagePrint::ApplyPrinter(int nIndex) {
    PRINTDLG* pPD = GetPrintDlg(FALSE);
    if (pPD == NULL || AfxGetApp() == NULL || nIndex < 0 || nIndex >= m_arPrinters.GetSize()) return;
    const XPrinterInfo& printer = m_arPrinters[nIndex];
    DevNamesText names;
    if (ReadDevNames(pPD->hDevNames, names) && names.strDriver == printer.strDriverName &&
        names.strDevice == printer.strPrinterName && names.strOutput == printer.strPortName)
        return;
    HGLOBAL hDevNames = CreateDevNames(printer);
    if (hDevNames == NULL) return;
    // The printer's own defaults; the page's choices go into them below.
    HGLOBAL hDevMode = CreateDefaultDevMode(printer.strPrinterName);
    const BOOL bHadPapers = m_arPapers.GetSize() > 0;
    if (pPD->hDevNames != NULL) ::GlobalFree(pPD->hDevNames);
    pPD->hDevNames = hDevNames;
    if (pPD->hDevMode != NULL) ::GlobalFree(pPD->hDevMode);
    pPD->hDevMode = hDevMode;
    SyncSettings(TRUE, FALSE);
    FillPapers();
    SyncSettings(FALSE, bHadPapers);
    // The application's printer becomes this one, with the page's settings:
    // it takes copies (the print record keeps its own blocks) and frees the
    // blocks it held.
    HGLOBAL hAppNames = CopyGlobalBlock(pPD->hDevNames);
    if (hAppNames != NULL) AfxGetApp()->SelectPrinter(hAppNames, CopyGlobalBlock(pPD->hDevMode), TRUE);
}

void CQelPRibbonBackstagePagePrint::SyncSettings(BOOL bSave, BOOL bUpdatePreview) {
    PRINTDLG* pPD = GetPrintDlg(TRUE);
    if (pPD == NULL) return;
    DEVMODEW* pDevMode = (DEVMODEW*)::GlobalLock(pPD->hDevMode);
    if (pDevMode == NULL) return;
    const BOOL bDevModeCopies = (pPD->Flags & PD_USEDEVMODECOPIESANDCOLLATE) != 0;
    if (bSave) {
        const int nCopies = GetCopies();
        const BOOL bCollate = m_wndCollate.GetSelectedItem() == 0;
        if (bDevModeCopies) {
            if ((pDevMode->dmFields & DM_COPIES) != 0) pDevMode->dmCopies = (short)nCopies;
            if ((pDevMode->dmFields & DM_COLLATE) != 0)
                pDevMode->dmCollate = (short)(bCollate ? DMCOLLATE_TRUE : DMCOLLATE_FALSE);
        } else {
            pPD->nCopies = (WORD)nCopies;
            if ((pDevMode->dmFields & DM_COPIES) != 0) pDevMode->dmCopies = 1;
            if (bCollate)
                pPD->Flags |= PD_COLLATE;
            else
                pPD->Flags &= ~PD_COLLATE;
        }
        if ((pDevMode->dmFields & DM_ORIENTATION) != 0)
            pDevMode->dmOrientation =
                (short)(m_wndOrientation.GetSelectedItem() != 0 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
        const int nPaper = m_wndPaper.GetSelectedItem();
        if (nPaper >= 0 && nPaper < m_arPapers.GetSize()) pDevMode->dmPaperSize = m_arPapers[nPaper].nPaper;
        // The driver merges the choices; a printer that cannot be opened keeps them as written.
        const CString strPrinter = GetPrinterName();
        HANDLE hPrinter = OpenPrinter(strPrinter);
        if (hPrinter != NULL) {
            CQelPPrinterSpooler& spooler = CQelPPrinterSpooler::GetCurrent();
            spooler.DocumentProperties(NULL, hPrinter, strPrinter, pDevMode, pDevMode, DM_IN_BUFFER | DM_OUT_BUFFER);
            spooler.ClosePrinter(hPrinter);
        }
        if (bDevModeCopies) {
            pPD->nCopies = 1;
            pPD->Flags &= ~PD_COLLATE;
        }
    } else {
        if (bDevModeCopies) {
            SetCopies(pDevMode->dmCopies, (pDevMode->dmFields & DM_COPIES) != 0);
            m_wndCollate.SelectItem(pDevMode->dmCollate != DMCOLLATE_TRUE ? 1 : 0);
            m_wndCollate.EnableWindow((pDevMode->dmFields & DM_COLLATE) != 0);
        } else {
            SetCopies(pPD->nCopies, TRUE);
            m_wndCollate.SelectItem((pPD->Flags & PD_COLLATE) == 0 ? 1 : 0);
            m_wndCollate.EnableWindow(TRUE);
        }
        m_wndOrientation.SelectItem(pDevMode->dmOrientation != DMORIENT_PORTRAIT ? 1 : 0);
        m_wndOrientation.EnableWindow((pDevMode->dmFields & DM_ORIENTATION) != 0);
        const int nPaper = FindPaper(m_arPapers, pDevMode->dmPaperSize);
        if (nPaper >= 0) m_wndPaper.SelectItem(nPaper);
    }
    ::GlobalUnlock(pPD->hDevMode);
    if (bUpdatePreview && m_pWndPreview != NULL && m_pWndPreview->GetSafeHwnd() != NULL)
        m_pWndPreview->RefreshPreview();
}

BOOL CQelPRibbonBackstagePagePrint::PreparePrint() {
    PRINTDLG* pPD = GetPrintDlg(FALSE);
    if (m_pWndPreview == NULL || m_pWndPreview->GetSafeHwnd() == NULL || pPD == NULL) return FALSE;
    if (!UpdateData(TRUE)) return FALSE;
    SyncSettings(TRUE, FALSE);
    ApplyPageRange(*pPD, std::max(0, m_wndPageRange.GetSelectedItem()), (int)m_pWndPreview->m_nCurrentPage, m_nPageFrom,
                   m_nPageTo);
    m_pPrintView = m_pWndPreview->GetPrintView();
    CQelPPrintInfo::Get().Set(*pPD);
    return TRUE;
}

// --- commands -------------------------------------------------------------------------

void CQelPRibbonBackstagePagePrint::OnPrint() {
    if (!PreparePrint()) return;
    for (CWnd* pWnd = GetParent(); pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, pWnd) == NULL) continue;
        pWnd->PostMessage(WM_CLOSE);
        break;
    }
}

void CQelPRibbonBackstagePagePrint::OnNextPage() {
    if (m_pWndPreview != NULL) m_pWndPreview->SetCurrentPage(m_pWndPreview->m_nCurrentPage + 1, TRUE);
}

void CQelPRibbonBackstagePagePrint::OnPrevPage() {
    if (m_pWndPreview != NULL && m_pWndPreview->m_nCurrentPage > 0)
        m_pWndPreview->SetCurrentPage(m_pWndPreview->m_nCurrentPage - 1, TRUE);
}

void CQelPRibbonBackstagePagePrint::OnPageChanged() { UpdatePageNumber(); }

void CQelPRibbonBackstagePagePrint::OnZoomChanged() { UpdateZoomNumber(); }

void CQelPRibbonBackstagePagePrint::UpdatePageNumber() {
    if (m_pWndPreview == NULL || m_pWndPreview->GetSafeHwnd() == NULL) {
        m_btnPrevPage.EnableWindow(FALSE);
        m_btnNextPage.EnableWindow(FALSE);
        m_wndPageNumber.SetWindowText(L"");
        m_wndPageNumber.EnableWindow(FALSE);
        return;
    }
    CString strFormat;
    if (CPrintInfo* pInfo = GetPrintInfo()) strFormat = pInfo->m_strPageDesc;
    const int nBreak = strFormat.Find(L'\n');
    if (nBreak >= 0) strFormat = strFormat.Left(nBreak);
    if (strFormat.IsEmpty()) strFormat = L"%d";
    const UINT nPage = m_pWndPreview->m_nCurrentPage;
    CString strText;
    strText.Format(strFormat, nPage);
    m_wndPageNumber.SetWindowText(strText);
    m_wndPageNumber.EnableWindow(TRUE);
    m_btnPrevPage.EnableWindow(nPage > m_pWndPreview->GetMinPage());
    m_btnNextPage.EnableWindow(nPage < m_pWndPreview->GetMaxPage());
}

void CQelPRibbonBackstagePagePrint::UpdateZoomNumber() {
    if (m_pWndPreview == NULL || m_pWndPreview->GetSafeHwnd() == NULL) {
        m_wndZoomNumber.SetWindowText(L"");
        m_wndZoomNumber.EnableWindow(FALSE);
        m_wndZoomSlider.EnableWindow(FALSE);
        return;
    }
    const int nPercent = (int)(m_pWndPreview->m_dScale * 100);
    m_wndZoomSlider.SetPos(nPercent);
    CString strText;
    strText.Format(L"%d %%", nPercent);
    m_wndZoomNumber.SetWindowText(strText);
}

void CQelPRibbonBackstagePagePrint::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (m_pWndPreview == NULL || m_pWndPreview->GetSafeHwnd() == NULL || pScrollBar == NULL ||
        pScrollBar->GetSafeHwnd() != m_wndZoomSlider.GetSafeHwnd()) {
        CQelPDialog::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    const int nPercent = m_wndZoomSlider.GetPos();
    m_pWndPreview->SetZoom(nPercent, TRUE);
    CString strText;
    strText.Format(L"%d %%", nPercent);
    m_wndZoomNumber.SetWindowText(strText);
}

void CQelPRibbonBackstagePagePrint::OnSelectPrinter() {
    const int nSel = m_wndPrinter.GetSelectedItem();
    if (nSel < 0 || nSel >= m_arPrinters.GetSize()) return;
    ApplyPrinter(nSel);
}

void CQelPRibbonBackstagePagePrint::OnPrinterProperties() {
    PrintPageWaitCursor wait;
    PRINTDLG* pPD = GetPrintDlg(TRUE);
    if (pPD == NULL || m_wndPrinter.GetSelectedItem() < 0) return;
    SyncSettings(TRUE, FALSE);
    const CString strPrinter = GetPrinterName();
    HANDLE hPrinter = OpenPrinter(strPrinter);
    if (hPrinter == NULL) return;
    CQelPPrinterSpooler& spooler = CQelPPrinterSpooler::GetCurrent();
    // The dialog works on a copy: a cancelled or failed dialog leaves the settings as they were.
    const SIZE_T cb = ::GlobalSize(pPD->hDevMode);
    std::vector<BYTE> copy(cb);
    LONG nResult = IDCANCEL;
    if (DEVMODEW* pDevMode = (DEVMODEW*)::GlobalLock(pPD->hDevMode)) {
        memcpy(copy.data(), pDevMode, cb);
        CWnd* pParent = GetParent();
        nResult =
            spooler.DocumentProperties(pParent != NULL ? pParent->GetSafeHwnd() : NULL, hPrinter, strPrinter,
                                       (DEVMODEW*)copy.data(), pDevMode, DM_IN_PROMPT | DM_IN_BUFFER | DM_OUT_BUFFER);
        if (nResult == IDOK) memcpy(pDevMode, copy.data(), cb);
        ::GlobalUnlock(pPD->hDevMode);
    }
    spooler.ClosePrinter(hPrinter);
    if (nResult == IDOK) SyncSettings(FALSE, TRUE);
}

void CQelPRibbonBackstagePagePrint::OnSelectCollate() { SyncSettings(TRUE, FALSE); }

void CQelPRibbonBackstagePagePrint::OnSelectPageSetup() { SyncSettings(TRUE, TRUE); }

void CQelPRibbonBackstagePagePrint::OnPrintToFile() {
    if (PRINTDLG* pPD = GetPrintDlg(FALSE)) pPD->Flags ^= PD_PRINTTOFILE;
}

void CQelPRibbonBackstagePagePrint::OnUpdatePrintToFile(CCmdUI* pCmdUI) {
    PRINTDLG* pPD = GetPrintDlg(FALSE);
    pCmdUI->Enable(pPD != NULL);
    pCmdUI->SetCheck(pPD != NULL && (pPD->Flags & PD_PRINTTOFILE) != 0);
}

void CQelPRibbonBackstagePagePrint::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
    SetCaptionFonts();
    CQelPDialog::OnSettingChange(uFlags, lpszSection);
}

void CQelPRibbonBackstagePagePrint::OnDestroy() {
    if (m_pWndPreview != NULL) {
        if (m_pWndPreview->GetSafeHwnd() != NULL) m_pWndPreview->DestroyWindow();
        delete m_pWndPreview;
        m_pWndPreview = NULL;
    }
    // The view prints with what Print stored.
    if (m_pPrintView != NULL && ::IsWindow(m_pPrintView->GetSafeHwnd()))
        m_pPrintView->PostMessage(WM_COMMAND, ID_FILE_PRINT);
    CQelPDialog::OnDestroy();
}
