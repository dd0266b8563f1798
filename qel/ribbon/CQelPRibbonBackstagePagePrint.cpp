// The backstage print page: its printers and papers through the spooler,
// their descriptions, the DEVNAMES of a printer, the page range and the
// process-wide print record.
#include <algorithm>
#include <vector>

#include "CQelPPrinterSpooler.h"
#include "CQelPRibbonBackstagePagePrint.h"
#include "CQelPRibbonComboGalleryCtrl.h"
#include "qel/QelRibbonResources.h"

IMPLEMENT_DYNCREATE(CQelPRibbonBackstagePagePrint, CQelPDialog)

namespace {

// The print page's template.
const UINT kPrintPageTemplate = 17174;
// The printers listed: local ones, connections and network ones.
const DWORD kEnumPrinterFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_NETWORK;
// A paper name of DC_PAPERNAMES is at most this long.
const int kPaperNameLength = 64;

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

CString LoadText(UINT nID) {
    CString str;
    str.LoadString(nID);
    return str;
}

}  // namespace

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
    : CQelPDialog(nIDTemplate != 0 ? nIDTemplate : kPrintPageTemplate, pParent) {}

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
