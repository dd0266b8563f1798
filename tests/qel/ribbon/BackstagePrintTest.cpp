// The backstage print page's printers and papers, read through a fake
// spooler (printers with their states, papers of each device) and through
// the system's spooler; the DEVNAMES of a printer, the page range Print
// hands on and the print record.
#include <afxdlgs.h>

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "CQelPPrintPreviewCtrl.h"
#include "CQelPPrinterSpooler.h"
#include "CQelPRibbonBackstagePagePrint.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonComboGalleryCtrl.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"

namespace {

typedef CQelPRibbonBackstagePagePrint PrintPage;
typedef CArray<PrintPage::XPrinterInfo, const PrintPage::XPrinterInfo&> PrinterArray;
typedef CArray<PrintPage::XPaperInfo, const PrintPage::XPaperInfo&> PaperArray;

CString Text(UINT nID) {
    CString str;
    str.LoadString(nID);
    return str;
}

struct FakePrinter {
    std::wstring server, name, port, driver;
    DWORD attributes, status;
};

struct FakePaper {
    WORD id;
    std::wstring name;  // up to 64 characters
    POINT size;
};

class FakeSpooler : public CQelPPrinterSpooler {
public:
    std::vector<FakePrinter> printers;
    std::wstring defaultPrinter;
    std::vector<FakePaper> papers;  // of every device
    BOOL papersWithoutSizes = FALSE;

    BOOL EnumPrinters(DWORD, DWORD dwLevel, LPBYTE pBuf, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned) override {
        if (dwLevel != 2) return FALSE;
        DWORD cb = (DWORD)(printers.size() * sizeof(PRINTER_INFO_2W));
        for (const FakePrinter& p : printers)
            cb += (DWORD)((p.server.size() + p.name.size() + p.port.size() + p.driver.size() + 4) * sizeof(WCHAR));
        *pcbNeeded = cb;
        *pcReturned = 0;
        if (pBuf == NULL || cbBuf < cb) {
            ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        memset(pBuf, 0, cbBuf);
        PRINTER_INFO_2W* pInfo = (PRINTER_INFO_2W*)pBuf;
        WCHAR* pText = (WCHAR*)(pBuf + printers.size() * sizeof(PRINTER_INFO_2W));
        auto put = [&pText](const std::wstring& s) {
            LPWSTR p = pText;
            wcscpy(p, s.c_str());
            pText += s.size() + 1;
            return p;
        };
        for (size_t i = 0; i < printers.size(); ++i) {
            pInfo[i].pServerName = printers[i].server.empty() ? NULL : put(printers[i].server);
            pInfo[i].pPrinterName = put(printers[i].name);
            pInfo[i].pPortName = put(printers[i].port);
            pInfo[i].pDriverName = put(printers[i].driver);
            pInfo[i].Attributes = printers[i].attributes;
            pInfo[i].Status = printers[i].status;
        }
        *pcReturned = (DWORD)printers.size();
        return TRUE;
    }
    BOOL GetDefaultPrinter(LPWSTR pszBuffer, LPDWORD pcch) override {
        if (defaultPrinter.empty()) {
            ::SetLastError(ERROR_FILE_NOT_FOUND);
            return FALSE;
        }
        if (pszBuffer == NULL || *pcch < defaultPrinter.size() + 1) {
            *pcch = (DWORD)defaultPrinter.size() + 1;
            ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        wcscpy(pszBuffer, defaultPrinter.c_str());
        return TRUE;
    }
    // Papers of one device, in place of `papers`.
    std::map<std::wstring, std::vector<FakePaper>> devicePapers;
    // A printer's own DEVMODE: its paper and orientation.
    std::map<std::wstring, short> defaultPaper;
    // What the properties dialog answers, and the orientation it chooses.
    LONG dialogAnswer = IDCANCEL;
    int merges = 0;  // DEVMODEs merged (DM_IN_BUFFER | DM_OUT_BUFFER without a prompt)
    HWND dialogOwner = NULL;

    BOOL OpenPrinter(LPCWSTR lpszName, HANDLE* phPrinter) override {
        for (size_t i = 0; i < printers.size(); ++i)
            if (printers[i].name == lpszName) {
                *phPrinter = (HANDLE)(INT_PTR)(i + 1);
                return TRUE;
            }
        *phPrinter = NULL;
        return FALSE;
    }
    BOOL ClosePrinter(HANDLE) override { return TRUE; }
    LONG DocumentProperties(HWND hWnd, HANDLE hPrinter, LPCWSTR lpszDevice, DEVMODEW* pOut, DEVMODEW* pIn,
                            DWORD fMode) override {
        if (hPrinter == NULL) return -1;
        if (fMode == 0) return (LONG)sizeof(DEVMODEW);
        if ((fMode & DM_IN_PROMPT) != 0) {
            dialogOwner = hWnd;
            if (pOut != NULL && pIn != NULL) *pOut = *pIn;
            if (pOut != NULL) pOut->dmOrientation = DMORIENT_LANDSCAPE;  // what the user chose
            return dialogAnswer;
        }
        if (pIn == NULL && pOut != NULL) {
            *pOut = DevMode(defaultPaper.count(lpszDevice) ? defaultPaper[lpszDevice] : DMPAPER_LETTER);
            wcsncpy(pOut->dmDeviceName, lpszDevice, CCHDEVICENAME - 1);
            return IDOK;
        }
        ++merges;
        if (pOut != NULL && pIn != NULL && pOut != pIn) *pOut = *pIn;
        return IDOK;
    }
    static DEVMODEW DevMode(short nPaper) {
        DEVMODEW dm = {};
        dm.dmSize = sizeof(dm);
        dm.dmFields = DM_COPIES | DM_COLLATE | DM_ORIENTATION | DM_PAPERSIZE;
        dm.dmCopies = 1;
        dm.dmCollate = DMCOLLATE_TRUE;
        dm.dmOrientation = DMORIENT_PORTRAIT;
        dm.dmPaperSize = nPaper;
        return dm;
    }

    int DeviceCapabilities(LPCWSTR lpszDevice, LPCWSTR, WORD fwCapability, LPWSTR pOutput, const DEVMODEW*) override {
        const std::vector<FakePaper>& papers = devicePapers.count(lpszDevice) ? devicePapers[lpszDevice] : this->papers;
        const int n = (int)papers.size();
        if (fwCapability == DC_PAPERSIZE && papersWithoutSizes) return 0;
        if (pOutput == NULL) return n;
        for (int i = 0; i < n; ++i) {
            if (fwCapability == DC_PAPERS) ((WORD*)pOutput)[i] = papers[i].id;
            if (fwCapability == DC_PAPERSIZE) ((POINT*)pOutput)[i] = papers[i].size;
            if (fwCapability == DC_PAPERNAMES) {
                // 64 characters each; a name of 64 has no terminator.
                WCHAR* pName = pOutput + i * 64;
                for (int c = 0; c < 64; ++c) pName[c] = c < (int)papers[i].name.size() ? papers[i].name[c] : 0;
            }
        }
        return n;
    }
};

class BackstagePrint : public ::testing::Test {
protected:
    void SetUp() override { CQelPPrinterSpooler::SetCurrent(&spooler_); }
    void TearDown() override { CQelPPrinterSpooler::SetCurrent(NULL); }
    FakeSpooler spooler_;
};

TEST(BackstagePrinter, TheStateJoinsTheTextsOfItsBitsInTheirOrder) {
    struct {
        DWORD status, attributes;
        std::vector<UINT> texts;
    } cases[] = {
        {0, 0, {17186}},                               // ready
        {0, PRINTER_ATTRIBUTE_WORK_OFFLINE, {17195}},  // offline
        {PRINTER_STATUS_BUSY, 0, {17187}},             //
        {PRINTER_STATUS_PAUSED | PRINTER_STATUS_BUSY, 0, {17187, 17202}},
        {PRINTER_STATUS_PAPER_JAM | PRINTER_STATUS_OFFLINE | PRINTER_STATUS_ERROR, 0, {17189, 17195, 17199}},
        {PRINTER_STATUS_POWER_SAVE | PRINTER_STATUS_DOOR_OPEN, PRINTER_ATTRIBUTE_WORK_OFFLINE, {17188, 17211}},
        {0x2000000, 0, {17212}},  // a bit without a text
    };
    for (const auto& c : cases) {
        PrintPage::XPrinterInfo printer;
        printer.dwStatus = c.status;
        printer.dwAttributes = c.attributes;
        CString strExpected;
        for (UINT nID : c.texts) {
            ASSERT_FALSE(Text(nID).IsEmpty()) << nID;
            if (!strExpected.IsEmpty()) strExpected += L"; ";
            strExpected += Text(nID);
        }
        EXPECT_EQ(strExpected, printer.GetStatusText()) << std::hex << c.status;
    }
    // Every bit has its own text.
    for (UINT nID = 17187; nID <= 17211; ++nID) EXPECT_FALSE(Text(nID).IsEmpty()) << nID;
}

TEST(BackstagePrinter, AServersPrinterIsNamedWithItsServer) {
    PrintPage::XPrinterInfo local;
    local.strPrinterName = L"Laser";
    local.dwStatus = PRINTER_STATUS_PRINTING;
    EXPECT_EQ(CString(L"Laser\n") + Text(17204), local.GetDescription());

    PrintPage::XPrinterInfo remote;
    remote.strServerName = L"\\\\print01";
    remote.strPrinterName = L"\\\\print01\\Floor 3";
    CString strExpected;
    strExpected.Format(Text(17175), L"Floor 3", L"print01");
    EXPECT_EQ(strExpected + L"\n" + Text(17186), remote.GetDescription());
}

TEST(BackstagePrinter, ItsIconCountsFaxNetworkAndDefault) {
    struct {
        DWORD attributes;
        const wchar_t* name;
        int image;
    } cases[] = {
        {0, L"a", 0},
        {PRINTER_ATTRIBUTE_DEFAULT, L"a", 1},
        {0, L"Main", 1},  // the default printer's name
        {PRINTER_ATTRIBUTE_NETWORK, L"a", 2},
        {PRINTER_ATTRIBUTE_NETWORK, L"Main", 3},
        {PRINTER_ATTRIBUTE_FAX, L"a", 4},
        {PRINTER_ATTRIBUTE_FAX | PRINTER_ATTRIBUTE_DEFAULT, L"a", 5},
        {PRINTER_ATTRIBUTE_FAX | PRINTER_ATTRIBUTE_NETWORK, L"a", 6},
        {PRINTER_ATTRIBUTE_FAX | PRINTER_ATTRIBUTE_NETWORK | PRINTER_ATTRIBUTE_DEFAULT, L"a", 7},
    };
    for (const auto& c : cases) {
        PrintPage::XPrinterInfo printer;
        printer.strPrinterName = c.name;
        printer.dwAttributes = c.attributes;
        EXPECT_EQ(c.image, PrintPage::GetPrinterImage(printer, L"Main")) << c.attributes << " " << c.name;
    }
}

TEST_F(BackstagePrint, PrintersComeInTheSpoolersOrderWithTheDefaultOnesName) {
    spooler_.printers = {{L"", L"Laser", L"LPT1:", L"Laser Driver", PRINTER_ATTRIBUTE_LOCAL, 0},
                         {L"\\\\srv", L"\\\\srv\\Fax", L"srv:", L"Fax Driver", PRINTER_ATTRIBUTE_FAX, 0x80}};
    spooler_.defaultPrinter = L"\\\\srv\\Fax";
    PrinterArray printers;
    CString strDefault;
    PrintPage::EnumeratePrinters(printers, strDefault);
    ASSERT_EQ(2, printers.GetSize());
    EXPECT_EQ(CString(L"Laser"), printers[0].strPrinterName);
    EXPECT_EQ(CString(L"LPT1:"), printers[0].strPortName);
    EXPECT_EQ(CString(L"Laser Driver"), printers[0].strDriverName);
    EXPECT_TRUE(printers[0].strServerName.IsEmpty());
    EXPECT_EQ(CString(L"\\\\srv"), printers[1].strServerName);
    EXPECT_EQ((DWORD)0x80, printers[1].dwStatus);
    EXPECT_EQ(CString(L"\\\\srv\\Fax"), strDefault);
    EXPECT_EQ(5, PrintPage::GetPrinterImage(printers[1], strDefault));

    // No default printer: no name.
    spooler_.defaultPrinter.clear();
    PrintPage::EnumeratePrinters(printers, strDefault);
    EXPECT_EQ(2, printers.GetSize());
    EXPECT_TRUE(strDefault.IsEmpty());
}

TEST(BackstagePrinter, TheSystemSpoolerGivesItsPrintersAndDefault) {
    CQelPPrinterSpooler::SetCurrent(NULL);
    // What the system's spooler lists, asked directly.
    DWORD cbNeeded = 0, nCount = 0;
    ::EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_NETWORK, NULL, 2, NULL, 0, &cbNeeded,
                    &nCount);
    std::vector<BYTE> buffer(cbNeeded + 1);
    nCount = 0;
    if (cbNeeded > 0)
        ::EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_NETWORK, NULL, 2, buffer.data(),
                        cbNeeded, &cbNeeded, &nCount);
    WCHAR szDefault[512] = L"";
    DWORD cchDefault = 512;
    if (!::GetDefaultPrinterW(szDefault, &cchDefault)) szDefault[0] = 0;

    PrinterArray printers;
    CString strDefault = L"stale";
    PrintPage::EnumeratePrinters(printers, strDefault);
    ASSERT_EQ((INT_PTR)nCount, printers.GetSize());
    const PRINTER_INFO_2W* pInfo = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    for (DWORD i = 0; i < nCount; ++i) EXPECT_EQ(CString(pInfo[i].pPrinterName), printers[i].strPrinterName);
    EXPECT_EQ(CString(szDefault), strDefault) << "a stale name is not kept";
}

TEST_F(BackstagePrint, TheGalleryListsThePrintersThenPrintToFileAndSelectsTheCurrentOne) {
    spooler_.printers = {{L"", L"Laser", L"LPT1:", L"Drv", 0, 0}, {L"", L"Ink", L"USB1:", L"Drv", 0, 0}};
    PrinterArray printers;
    CString strDefault;
    PrintPage::EnumeratePrinters(printers, strDefault);
    CQelPRibbonComboGalleryCtrl gallery;
    EXPECT_EQ(1, PrintPage::FillPrinterGallery(gallery, printers, strDefault, L"Ink", L"USB1:"));
    ASSERT_EQ(2, gallery.GetCount());
    EXPECT_EQ(1, gallery.GetSelectedItem());
    const CQelPRibbonElementArray& entries = gallery.GetGallery().GetSubItems();
    ASSERT_EQ(1, entries.GetSize());
    EXPECT_EQ(17158u, entries[0]->GetID());
    EXPECT_EQ(Text(17179), entries[0]->GetText());

    // A device on another port is not that printer: the first is selected.
    EXPECT_EQ(-1, PrintPage::FillPrinterGallery(gallery, printers, strDefault, L"Ink", L"LPT1:"));
    EXPECT_EQ(0, gallery.GetSelectedItem());
    EXPECT_EQ(1, gallery.GetGallery().GetSubItems().GetSize()) << "filled anew";
}

TEST_F(BackstagePrint, WithoutPrintersTheGalleryHoldsOnlyPrintToFile) {
    PrinterArray printers;
    CString strDefault;
    PrintPage::EnumeratePrinters(printers, strDefault);
    ASSERT_EQ(0, printers.GetSize());
    CQelPRibbonComboGalleryCtrl gallery;
    EXPECT_EQ(-1, PrintPage::FillPrinterGallery(gallery, printers, strDefault, L"", L""));
    EXPECT_EQ(0, gallery.GetCount());
    EXPECT_EQ(-1, gallery.GetSelectedItem()) << "no first printer to apply";
    const CQelPRibbonElementArray& entries = gallery.GetGallery().GetSubItems();
    ASSERT_EQ(1, entries.GetSize());
    EXPECT_EQ(17158u, entries[0]->GetID());
}

TEST(BackstagePrinter, ItsDevNamesHoldTheDriverAtOffset4ThenDeviceAndPort) {
    PrintPage::XPrinterInfo printer;
    printer.strDriverName = L"Drv";
    printer.strPrinterName = L"Laser 2";
    printer.strPortName = L"LPT1:";
    HGLOBAL hDevNames = PrintPage::CreateDevNames(printer);
    ASSERT_NE(nullptr, hDevNames);
    const DEVNAMES* p = (const DEVNAMES*)::GlobalLock(hDevNames);
    EXPECT_EQ(4, p->wDriverOffset);
    EXPECT_EQ(4 + 4, p->wDeviceOffset);
    EXPECT_EQ(4 + 4 + 8, p->wOutputOffset);
    EXPECT_EQ(0, p->wDefault);
    const WCHAR* pText = (const WCHAR*)p;
    EXPECT_STREQ(L"Drv", pText + p->wDriverOffset);
    EXPECT_STREQ(L"Laser 2", pText + p->wDeviceOffset);
    EXPECT_STREQ(L"LPT1:", pText + p->wOutputOffset);
    ::GlobalUnlock(hDevNames);
    ::GlobalFree(hDevNames);
}

TEST_F(BackstagePrint, PapersWithNamesOfAtMost64CharactersAndTheirSizes) {
    const std::wstring long64(64, L'x');
    spooler_.papers = {{DMPAPER_LETTER, L"Letter", {2159, 2794}},
                       {DMPAPER_A4, L"A4", {2100, 2970}},
                       {DMPAPER_USER, L"", {100, 100}},  // no name: left out
                       {DMPAPER_A5, long64, {1480, 2100}},
                       {DMPAPER_B5, L"B5", {1820, 2570}}};
    PaperArray papers;
    PrintPage::EnumeratePapers(L"Laser", L"LPT1:", NULL, papers);
    ASSERT_EQ(4, papers.GetSize());
    EXPECT_EQ(DMPAPER_LETTER, papers[0].nPaper);
    EXPECT_EQ(CString(L"Letter"), papers[0].strName);
    EXPECT_EQ(2100, papers[1].nWidth);
    EXPECT_EQ(2970, papers[1].nHeight);
    EXPECT_EQ(CString(long64.c_str()), papers[2].strName) << "the whole 64 characters, no more";
    EXPECT_EQ(CString(L"B5"), papers[3].strName) << "the next name starts after them";
    CString strSize;
    strSize.Format(Text(17176), 21.0, 29.7);
    EXPECT_EQ(CString(L"A4\n") + strSize, papers[1].GetDescription());

    // A device that gives no sizes: names alone.
    spooler_.papersWithoutSizes = TRUE;
    PrintPage::EnumeratePapers(L"Laser", L"LPT1:", NULL, papers);
    ASSERT_EQ(4, papers.GetSize());
    EXPECT_EQ(-1, papers[1].nWidth);
    EXPECT_EQ(CString(L"A4"), papers[1].GetDescription());
}

TEST_F(BackstagePrint, ASecondPrinterWithA4KeepsA4) {
    spooler_.papers = {{DMPAPER_LETTER, L"Letter", {2159, 2794}}, {DMPAPER_A4, L"A4", {2100, 2970}}};
    PaperArray first;
    PrintPage::EnumeratePapers(L"One", L"LPT1:", NULL, first);
    const short nKept = first[PrintPage::FindPaper(first, DMPAPER_A4)].nPaper;
    spooler_.papers = {
        {DMPAPER_A3, L"A3", {2970, 4200}}, {DMPAPER_A5, L"A5", {1480, 2100}}, {DMPAPER_A4, L"A4", {2100, 2970}}};
    PaperArray second;
    PrintPage::EnumeratePapers(L"Two", L"LPT2:", NULL, second);
    EXPECT_EQ(2, PrintPage::FindPaper(second, nKept));
    EXPECT_EQ(-1, PrintPage::FindPaper(second, DMPAPER_LETTER));
}

TEST(BackstagePrinter, PapersWithTheirOwnImage) {
    struct {
        short paper;
        int image;
    } cases[] = {{DMPAPER_LETTER, 1},    {DMPAPER_TABLOID, 2}, {DMPAPER_LEGAL, 3},
                 {DMPAPER_EXECUTIVE, 4}, {DMPAPER_A3, 5},      {DMPAPER_A4, 6},
                 {DMPAPER_A5, 7},        {DMPAPER_B5, 0},      {DMPAPER_LETTERSMALL, 0}};
    for (const auto& c : cases) EXPECT_EQ(c.image, PrintPage::GetPaperImage(c.paper)) << c.paper;
}

TEST(BackstagePrinter, ThePageRangeSetsPagesAndFlags) {
    const WORD kNone = 0;
    struct {
        DWORD flagsBefore;
        int range, current, from, to;
        DWORD flagsAfter;
        WORD first, last;
    } cases[] = {
        {PD_SELECTION | PD_PAGENUMS, 0, 4, 2, 3, 0, kNone, kNone},         // all pages
        {PD_PAGENUMS, 1, 4, 2, 3, PD_SELECTION, kNone, kNone},             // the selection
        {0, 2, 4, 2, 3, PD_PAGENUMS, 4, 4},                                // the current page
        {PD_SELECTION, 3, 4, 2, 5, PD_PAGENUMS, 2, 5},                     // a custom range
        {0, 3, 4, 6, 0xFFFF, PD_PAGENUMS, 6, 6},                           // no "to": the from page alone
        {PD_NOSELECTION, 1, 4, 2, 3, PD_NOSELECTION | PD_PAGENUMS, 4, 4},  // no selection entry: current
        {PD_NOSELECTION, 2, 4, 2, 3, PD_NOSELECTION | PD_PAGENUMS, 2, 3},  // ... custom
    };
    for (const auto& c : cases) {
        PRINTDLG pd = {};
        pd.Flags = c.flagsBefore;
        PrintPage::ApplyPageRange(pd, c.range, c.current, c.from, c.to);
        EXPECT_EQ(c.flagsAfter, pd.Flags) << c.range;
        EXPECT_EQ(c.first, pd.nFromPage) << c.range;
        EXPECT_EQ(c.last, pd.nToPage) << c.range;
    }
}

TEST(BackstagePrinter, ThePrintRecordKeepsTheFlagsOfPrintingOnly) {
    PRINTDLG pd = {};
    pd.Flags = PD_PAGENUMS | PD_COLLATE | PD_PRINTTOFILE | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    pd.nFromPage = 2;
    pd.nToPage = 7;
    pd.nCopies = 3;
    CQelPPrintInfo& info = CQelPPrintInfo::Get();
    info.Reset();
    EXPECT_FALSE(info.m_bValid);
    info.Set(pd);
    EXPECT_TRUE(info.m_bValid);
    EXPECT_EQ((DWORD)(PD_PAGENUMS | PD_COLLATE | PD_PRINTTOFILE), info.m_dwFlags);
    EXPECT_EQ((DWORD)0x33, CQelPPrintInfo::kFlagsMask);
    EXPECT_EQ(2, info.m_nFromPage);
    EXPECT_EQ(7, info.m_nToPage);
    EXPECT_EQ(3, info.m_nCopies);
    info.Reset();
}

TEST(BackstagePrinter, ItsListImagesAre32PixelsWideOnePerEntry) {
    // The Print button's image, then the lists' strips: collation and
    // orientation two entries, the page range four, the paper eight
    // (any other paper, then letter .. A5).
    struct {
        UINT id;
        int images;
    } cases[] = {{17149, 1}, {17150, 2}, {17152, 2}, {17153, 4}, {17154, 8}};
    for (const auto& c : cases) {
        HBITMAP hbmp = (HBITMAP)::LoadImageW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(c.id), IMAGE_BITMAP, 0, 0,
                                             LR_CREATEDIBSECTION);
        ASSERT_NE(nullptr, hbmp) << c.id;
        BITMAP bmp = {};
        ::GetObject(hbmp, sizeof(bmp), &bmp);
        EXPECT_EQ(32 * c.images, bmp.bmWidth) << c.id;
        EXPECT_EQ(32, bmp.bmHeight) << c.id;
        EXPECT_EQ(32, bmp.bmBitsPixel) << c.id << ": with alpha";
        ::DeleteObject(hbmp);
    }
    // The page's templates.
    for (UINT nID : {17174u, 17230u})
        EXPECT_NE(nullptr, ::FindResourceW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(nID), RT_DIALOG)) << nID;
}

// --- the page ---------------------------------------------------------------------------

// A view for the page to preview; it draws nothing.
class PreviewedView : public CView {
public:
    void OnDraw(CDC*) override {}
};

// What the print pass of the fake preview gives: the document's pages.
struct PassSetup {
    CPrintInfo* pInfo = nullptr;  // the print information the pass uses (the fixture's)
    WORD minPage = 1, maxPage = 5;
    int prepared = 0;  // times the pass was prepared
};
PassSetup g_pass;

// The preview control without a printer: its print pass takes the fixture's
// print information and a memory DC for the printer, and lays out A4 pages
// of a 300-dpi printer.
class FakePreview : public CQelPPrintPreviewCtrl {
public:
    void SetPrintView(CView* pView, CPrintInfo*) override {
        m_pPrintView = pView;
        m_pPrintInfo = g_pass.pInfo;
        m_bOwnsPrintInfo = FALSE;
        if (m_pPrintInfo != NULL) PreparePreview();
    }
    // The background as the control fills it.
    void Fill(CDC* pDC, const CRect& rect) { FillBackground(pDC, rect); }
    BOOL PreparePreview() override {
        ++g_pass.prepared;
        PRINTDLG& pd = m_pPrintInfo->m_pPD->m_pd;
        if (pd.hDC == NULL) pd.hDC = ::CreateCompatibleDC(NULL);
        pd.nMinPage = g_pass.minPage;
        pd.nMaxPage = g_pass.maxPage;
        m_sizePhysical = CSize(2480, 3508);
        m_sizePrinterPPI = CSize(300, 300);
        m_dRatioX = m_dRatioY = 300.0 / 96.0;
        if (m_nCurrentPage < g_pass.minPage) m_nCurrentPage = g_pass.minPage;
        RecalcLayout(FALSE);
        return TRUE;
    }
    void EndPreview() override {}
};

// The print page previewing the fixture's view with the fake preview.
class TestPrintPage : public CQelPRibbonBackstagePagePrint {
public:
    CView* view = nullptr;
    CQelPPrintPreviewCtrl* CreatePreviewCtrl() override { return new FakePreview; }
    CView* FindPrintView() override { return view; }
    using CQelPRibbonBackstagePagePrint::FillPapers;
    using CQelPRibbonBackstagePagePrint::m_wndCaption1;
};

HGLOBAL DevModeHandle(const DEVMODEW& dm) {
    HGLOBAL h = ::GlobalAlloc(GHND, sizeof(DEVMODEW));
    *(DEVMODEW*)::GlobalLock(h) = dm;
    ::GlobalUnlock(h);
    return h;
}

struct DevModeLock {
    explicit DevModeLock(HGLOBAL h) : h_(h), dm((DEVMODEW*)::GlobalLock(h)) {}
    ~DevModeLock() { ::GlobalUnlock(h_); }
    HGLOBAL h_;
    DEVMODEW* dm;
};

class PrintPageTest : public BackstagePrint {
protected:
    void SetUp() override {
        BackstagePrint::SetUp();
        g_QelGlobalData.bDpiScaling = FALSE;
        g_pass = PassSetup();
        g_pass.pInfo = &info_;
        ASSERT_TRUE(host_.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                   CRect(0, 0, 1000, 720), NULL, 0));
        view_ = new PreviewedView;  // deletes itself with its window
        ASSERT_TRUE(view_->Create(NULL, L"view", WS_CHILD, CRect(0, 0, 100, 100), &host_, 1));
        page_.view = view_;
        spooler_.printers = {{L"", L"One", L"LPT1:", L"One Driver", PRINTER_ATTRIBUTE_LOCAL, 0},
                             {L"", L"Two", L"USB1:", L"Two Driver", PRINTER_ATTRIBUTE_NETWORK, PRINTER_STATUS_PAUSED}};
        spooler_.devicePapers[L"One"] = {{DMPAPER_LETTER, L"Letter", {2159, 2794}}, {DMPAPER_A4, L"A4", {2100, 2970}}};
        spooler_.devicePapers[L"Two"] = {
            {DMPAPER_A3, L"A3", {2970, 4200}}, {DMPAPER_A5, L"A5", {1480, 2100}}, {DMPAPER_A4, L"A4", {2100, 2970}}};
        spooler_.defaultPaper[L"Two"] = DMPAPER_A5;
        // The document prints on "One", A4, landscape, 3 copies, not collated.
        DEVMODEW dm = FakeSpooler::DevMode(DMPAPER_A4);
        dm.dmOrientation = DMORIENT_LANDSCAPE;
        dm.dmCopies = 3;
        dm.dmCollate = DMCOLLATE_FALSE;
        PRINTDLG& pd = info_.m_pPD->m_pd;
        pd.hDevMode = DevModeHandle(dm);
        pd.hDevNames = PrintPage::CreateDevNames(Printer(0));
        CQelPPrintInfo::Get().Reset();
    }
    void TearDown() override {
        if (page_.GetSafeHwnd() != NULL) page_.DestroyWindow();
        if (::IsWindow(host_.GetSafeHwnd())) host_.DestroyWindow();
        CQelPPrintInfo::Get().Reset();
        BackstagePrint::TearDown();
    }
    PrintPage::XPrinterInfo Printer(size_t i) {
        PrintPage::XPrinterInfo printer;
        printer.strPrinterName = spooler_.printers[i].name.c_str();
        printer.strPortName = spooler_.printers[i].port.c_str();
        printer.strDriverName = spooler_.printers[i].driver.c_str();
        return printer;
    }
    void Make(int nMaxZoom = 200) {
        page_.SetMaxZoom(nMaxZoom);
        ASSERT_TRUE(page_.Create(17174, &host_));
    }
    PRINTDLG& pd() { return info_.m_pPD->m_pd; }
    void Command(UINT nID) { page_.SendMessage(WM_COMMAND, nID, 0); }
    CString ItemText(UINT nID) {
        CString str;
        page_.GetDlgItemText(nID, str);
        return str;
    }
    BOOL Enabled(UINT nID) { return page_.GetDlgItem(nID)->IsWindowEnabled(); }

    CWinApp app_{L"printpage"};  // a printer is chosen for an application
    CPrintInfo info_;
    CWnd host_;
    PreviewedView* view_ = nullptr;
    TestPrintPage page_;
};

TEST_F(PrintPageTest, ItLoadsTheDocumentsPrinterAndSettings) {
    Make();
    ASSERT_NE(nullptr, page_.GetPreviewCtrl());
    EXPECT_EQ(17168, page_.GetPreviewCtrl()->GetDlgCtrlID());
    EXPECT_EQ((DWORD)(WS_CHILD | WS_TABSTOP | WS_VISIBLE),
              page_.GetPreviewCtrl()->GetStyle() & (WS_CHILD | WS_TABSTOP | WS_VISIBLE | WS_POPUP));
    EXPECT_EQ(nullptr, page_.GetDlgItem(17171)) << "the placeholder gives way to the preview";

    EXPECT_EQ(2, page_.m_wndPrinter.GetCount());
    EXPECT_EQ(0, page_.m_wndPrinter.GetSelectedItem()) << "the DEVNAMES' printer";
    ASSERT_EQ(1, page_.m_wndPrinter.GetGallery().GetSubItems().GetSize());
    EXPECT_EQ(17158u, page_.m_wndPrinter.GetGallery().GetSubItems()[0]->GetID());
    EXPECT_EQ(1, page_.m_wndPaper.GetSelectedItem()) << "A4";
    EXPECT_EQ(1, page_.m_wndOrientation.GetSelectedItem()) << "landscape";
    EXPECT_EQ(1, page_.m_wndCollate.GetSelectedItem()) << "not collated";
    EXPECT_EQ(CString(L"3"), ItemText(17156));
    EXPECT_TRUE(Enabled(17156)) << "the DEVMODE keeps copies";
    EXPECT_TRUE(Enabled(58116));
    EXPECT_EQ(0, spooler_.merges) << "loading writes nothing";

    // The copies spin's range, and the zoom slider's from 10 to the largest zoom.
    DWORD range = (DWORD)page_.m_wndCopiesSpin.SendMessage(UDM_GETRANGE);
    EXPECT_EQ(0x1270Fu, range);
    EXPECT_EQ(10, page_.m_wndZoomSlider.GetRangeMin());
    EXPECT_EQ(200, page_.m_wndZoomSlider.GetRangeMax());
    EXPECT_EQ(200, page_.GetPreviewCtrl()->GetMaxZoom());

    // All pages, then (no selection entry) the current page and a custom range.
    EXPECT_EQ(3, page_.m_wndPageRange.GetCount());
    EXPECT_EQ(0, page_.m_wndPageRange.GetSelectedItem());
    EXPECT_TRUE(Enabled(17164));
    EXPECT_EQ(CString(L"1"), ItemText(17164));
    EXPECT_EQ(CString(L""), ItemText(17166)) << "to the last page: not given";
}

// The preview takes the page dialog's background brush and fills its
// background with it once the brush is made.
TEST_F(PrintPageTest, ThePreviewTakesTheDialogsBackgroundBrush) {
    Make();
    ASSERT_NE(nullptr, page_.GetPreviewCtrl());
    FakePreview* pFake = static_cast<FakePreview*>(page_.GetPreviewCtrl());
    EXPECT_EQ(&page_.BackgroundBrush, pFake->GetBackgroundBrush());
    page_.SetBackgroundColor(RGB(10, 20, 30), FALSE);
    DibCanvas canvas(20, 20, RGB(255, 255, 255));
    pFake->Fill(&canvas.cdc(), CRect(0, 0, 20, 20));
    EXPECT_EQ(RGB(10, 20, 30), canvas.Pixel(5, 5));
}

// A paper to keep that the chosen printer lacks gives way to the DEVMODE's
// paper before the first one.
TEST_F(PrintPageTest, APaperThePrinterLacksGivesWayToTheDevModesPaper) {
    Make();
    ASSERT_EQ(1, page_.m_wndPaper.GetSelectedItem()) << "A4, the DEVMODE's";
    page_.FillPapers(DMPAPER_A3);  // "One" has Letter and A4
    EXPECT_EQ(1, page_.m_wndPaper.GetSelectedItem()) << "A4, not the first paper";
    page_.FillPapers(DMPAPER_LETTER);
    EXPECT_EQ(0, page_.m_wndPaper.GetSelectedItem());
}

TEST_F(PrintPageTest, ChoicesGoIntoTheDevModeAtOnceAndThePreviewFollows) {
    Make();
    const int prepared = g_pass.prepared;
    page_.m_wndOrientation.SelectItem(0);
    Command(17162);
    {
        DevModeLock lock(pd().hDevMode);
        EXPECT_EQ(DMORIENT_PORTRAIT, lock.dm->dmOrientation);
    }
    EXPECT_EQ(1, spooler_.merges) << "the driver merged the DEVMODE";
    EXPECT_EQ(prepared + 1, g_pass.prepared) << "the preview is prepared again";

    page_.m_wndPaper.SelectItem(0);
    Command(17167);
    page_.SetDlgItemText(17156, L"7");
    page_.m_wndCollate.SelectItem(0);
    Command(17155);
    EXPECT_EQ(prepared + 2, g_pass.prepared) << "collation does not touch the preview";
    {
        DevModeLock lock(pd().hDevMode);
        EXPECT_EQ(DMPAPER_LETTER, lock.dm->dmPaperSize);
        EXPECT_EQ(7, lock.dm->dmCopies);
        EXPECT_EQ(DMCOLLATE_TRUE, lock.dm->dmCollate);
    }
    EXPECT_EQ(1, pd().nCopies) << "the DEVMODE keeps the copies";
    EXPECT_EQ(0u, pd().Flags & PD_COLLATE);
}

TEST_F(PrintPageTest, WithoutDevModeCopiesTheDialogRecordKeepsCopiesAndCollation) {
    pd().Flags &= ~PD_USEDEVMODECOPIESANDCOLLATE;
    pd().nCopies = 2;
    pd().Flags |= PD_COLLATE;
    Make();
    EXPECT_EQ(CString(L"2"), ItemText(17156));
    EXPECT_EQ(0, page_.m_wndCollate.GetSelectedItem()) << "collated";
    page_.SetDlgItemText(17156, L"5");
    page_.m_wndCollate.SelectItem(1);
    Command(17155);
    EXPECT_EQ(5, pd().nCopies);
    EXPECT_EQ(0u, pd().Flags & PD_COLLATE);
    DevModeLock lock(pd().hDevMode);
    EXPECT_EQ(1, lock.dm->dmCopies);
}

TEST_F(PrintPageTest, AnotherPrinterGetsItsOwnDevNamesAndKeepsA4) {
    Make();
    page_.m_wndPrinter.SelectItem(1);
    Command(17169);
    const DEVNAMES* pNames = (const DEVNAMES*)::GlobalLock(pd().hDevNames);
    ASSERT_NE(nullptr, pNames);
    EXPECT_EQ(4, pNames->wDriverOffset) << "four WORDs, then the driver";
    EXPECT_STREQ(L"Two Driver", (const WCHAR*)pNames + pNames->wDriverOffset);
    EXPECT_STREQ(L"Two", (const WCHAR*)pNames + pNames->wDeviceOffset);
    EXPECT_STREQ(L"USB1:", (const WCHAR*)pNames + pNames->wOutputOffset);
    EXPECT_EQ(0, pNames->wDefault);
    ::GlobalUnlock(pd().hDevNames);
    EXPECT_EQ(CString(L"Two"), page_.GetPrinterName());

    ASSERT_EQ(3, page_.GetPapers().GetSize()) << "the second printer's papers";
    EXPECT_EQ(2, page_.m_wndPaper.GetSelectedItem()) << "A4 kept, though the printer's own paper is A5";
    DevModeLock lock(pd().hDevMode);
    EXPECT_EQ(DMPAPER_A4, lock.dm->dmPaperSize);
    EXPECT_EQ(DMORIENT_LANDSCAPE, lock.dm->dmOrientation) << "the page's choices go to the new printer";
    EXPECT_STREQ(L"Two", lock.dm->dmDeviceName);
}

TEST_F(PrintPageTest, AChosenPrinterBecomesTheApplicationsWithThePagesSettings) {
    Make();
    EXPECT_EQ(nullptr, app_.m_hDevNames) << "loading the document's own printer tells the application nothing";
    page_.m_wndPrinter.SelectItem(1);
    Command(17169);
    ASSERT_NE(nullptr, app_.m_hDevNames);
    ASSERT_NE(nullptr, app_.m_hDevMode);
    EXPECT_NE(pd().hDevNames, app_.m_hDevNames) << "the application keeps blocks of its own";
    EXPECT_NE(pd().hDevMode, app_.m_hDevMode);
    {
        const DEVNAMES* pNames = (const DEVNAMES*)::GlobalLock(app_.m_hDevNames);
        ASSERT_NE(nullptr, pNames);
        EXPECT_EQ(4, pNames->wDriverOffset);
        EXPECT_STREQ(L"Two Driver", (const WCHAR*)pNames + pNames->wDriverOffset);
        EXPECT_STREQ(L"Two", (const WCHAR*)pNames + pNames->wDeviceOffset);
        EXPECT_STREQ(L"USB1:", (const WCHAR*)pNames + pNames->wOutputOffset);
        ::GlobalUnlock(app_.m_hDevNames);
        DevModeLock lock(app_.m_hDevMode);
        EXPECT_STREQ(L"Two", lock.dm->dmDeviceName);
        EXPECT_EQ(DMPAPER_A4, lock.dm->dmPaperSize) << "the page's paper, not the printer's A5";
        EXPECT_EQ(DMORIENT_LANDSCAPE, lock.dm->dmOrientation);
    }

    // Back to the first printer: the application's earlier blocks are freed.
    HGLOBAL hOldNames = app_.m_hDevNames;
    page_.m_wndPrinter.SelectItem(0);
    Command(17169);
    EXPECT_NE(hOldNames, app_.m_hDevNames);
    EXPECT_EQ(0u, ::GlobalSize(hOldNames));
    CPrintDialog dlg(FALSE);
    ASSERT_TRUE(app_.GetPrinterDeviceDefaults(&dlg.m_pd));
    EXPECT_EQ(CString(L"One"), dlg.GetDeviceName()) << "later print records start from the chosen printer";

    // Choosing the printer already shown changes nothing.
    HGLOBAL hNames = app_.m_hDevNames;
    Command(17169);
    EXPECT_EQ(hNames, app_.m_hDevNames);
}

TEST_F(PrintPageTest, APrinterNotInTheDevNamesMakesTheFirstOneApplied) {
    ::GlobalFree(pd().hDevNames);
    PrintPage::XPrinterInfo gone;
    gone.strPrinterName = L"Gone";
    gone.strPortName = L"LPT9:";
    gone.strDriverName = L"Gone Driver";
    pd().hDevNames = PrintPage::CreateDevNames(gone);
    Make();
    EXPECT_EQ(0, page_.m_wndPrinter.GetSelectedItem());
    EXPECT_EQ(CString(L"One"), page_.GetPrinterName());
}

TEST_F(PrintPageTest, WithoutPrintersOnlyPrintToFileAndNothingApplied) {
    spooler_.printers.clear();
    Make();
    EXPECT_EQ(0, page_.m_wndPrinter.GetCount());
    EXPECT_EQ(-1, page_.m_wndPrinter.GetSelectedItem());
    ASSERT_EQ(1, page_.m_wndPrinter.GetGallery().GetSubItems().GetSize());
    EXPECT_EQ(17158u, page_.m_wndPrinter.GetGallery().GetSubItems()[0]->GetID());
    EXPECT_EQ(Text(17179), page_.m_wndPrinter.GetGallery().GetSubItems()[0]->GetText());
    EXPECT_EQ(CString(L"One"), page_.GetPrinterName()) << "no printer applied";
    for (UINT nID : {17170u, 17155u, 17162u, 17167u}) EXPECT_FALSE(Enabled(nID)) << nID;

    // Print to file toggles the flag.
    Command(17158);
    EXPECT_EQ((DWORD)PD_PRINTTOFILE, pd().Flags & PD_PRINTTOFILE);
    Command(17158);
    EXPECT_EQ(0u, pd().Flags & PD_PRINTTOFILE);
}

TEST_F(PrintPageTest, WithoutAViewThereIsNoPreviewAndNothingToPrint) {
    page_.view = nullptr;
    Make();
    EXPECT_EQ(nullptr, page_.GetPreviewCtrl());
    EXPECT_FALSE(Enabled(58116));
    for (UINT nID : {17169u, 17170u, 17163u, 17164u, 17166u, 17155u, 17162u, 17167u, 58114u, 58115u, 17165u, 17173u,
                     17172u, 17156u})
        EXPECT_FALSE(Enabled(nID)) << nID;
    EXPECT_EQ(CString(L""), ItemText(17165));
    EXPECT_EQ(CString(L""), ItemText(17172));
    Command(58116);
    EXPECT_FALSE(CQelPPrintInfo::Get().m_bValid);
}

TEST_F(PrintPageTest, AOnePageDocumentHasNoCurrentPageOrCustomEntries) {
    g_pass.maxPage = 1;
    pd().Flags &= ~PD_NOSELECTION;
    Make();
    EXPECT_EQ(2, page_.m_wndPageRange.GetCount()) << "all pages and the selection";
    EXPECT_FALSE(Enabled(17164));
    EXPECT_FALSE(Enabled(17166));
}

TEST_F(PrintPageTest, PrintStoresACustomRangeWithoutAToPageAsTheFromPageAlone) {
    Make();
    page_.m_wndPageRange.SelectItem(2);  // the custom range (no selection entry)
    page_.SetDlgItemText(17164, L"3");
    page_.SetDlgItemText(17166, L"");
    pd().Flags |= PD_PRINTTOFILE;
    Command(58116);
    const CQelPPrintInfo& info = CQelPPrintInfo::Get();
    ASSERT_TRUE(info.m_bValid);
    EXPECT_EQ((DWORD)(PD_PAGENUMS | PD_PRINTTOFILE), info.m_dwFlags) << "masked with 0x33";
    EXPECT_EQ(3, info.m_nFromPage);
    EXPECT_EQ(3, info.m_nToPage);
    EXPECT_EQ(1, info.m_nCopies) << "the DEVMODE keeps the copies";

    // The page going away sends the print command to the view.
    MessageRecorder log(view_->GetSafeHwnd());
    page_.DestroyWindow();
    FlushEvents();
    EXPECT_EQ(std::vector<WPARAM>{57607}, log.WParamsOf(WM_COMMAND));
}

TEST_F(PrintPageTest, WithoutPrintTheViewGetsNoPrintCommand) {
    Make();
    MessageRecorder log(view_->GetSafeHwnd());
    page_.DestroyWindow();
    FlushEvents();
    EXPECT_EQ(0, log.Count(WM_COMMAND));
}

TEST_F(PrintPageTest, TheCurrentPagePrintsAloneAndTheSelectionByItsFlag) {
    pd().Flags &= ~PD_NOSELECTION;
    Make();
    ASSERT_EQ(4, page_.m_wndPageRange.GetCount());
    Command(58114);  // the next page: the second
    page_.m_wndPageRange.SelectItem(2);
    Command(58116);
    EXPECT_EQ((DWORD)PD_PAGENUMS, CQelPPrintInfo::Get().m_dwFlags);
    EXPECT_EQ(2, CQelPPrintInfo::Get().m_nFromPage);
    EXPECT_EQ(2, CQelPPrintInfo::Get().m_nToPage);
    page_.m_wndPageRange.SelectItem(1);
    Command(58116);
    EXPECT_EQ((DWORD)PD_SELECTION, CQelPPrintInfo::Get().m_dwFlags);
}

TEST_F(PrintPageTest, PageButtonsAndNumberFollowThePreview) {
    Make();
    EXPECT_EQ(CString(L"1"), ItemText(17165));
    EXPECT_FALSE(Enabled(58115)) << "no page before the first";
    EXPECT_TRUE(Enabled(58114));
    for (int i = 0; i < 4; ++i) Command(58114);
    EXPECT_EQ(CString(L"5"), ItemText(17165));
    EXPECT_TRUE(Enabled(58115));
    EXPECT_FALSE(Enabled(58114)) << "the last page";
    Command(58115);
    EXPECT_EQ(CString(L"4"), ItemText(17165));
}

TEST_F(PrintPageTest, TheZoomSliderZoomsThePreviewAndReadsInPercent) {
    Make(400);
    page_.m_wndZoomSlider.SetPos(150);
    page_.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 150), (LPARAM)page_.m_wndZoomSlider.GetSafeHwnd());
    EXPECT_EQ(150, page_.GetPreviewCtrl()->GetZoom());
    EXPECT_EQ(CString(L"150 %"), ItemText(17172));
}

TEST_F(PrintPageTest, ThePropertiesDialogChangesTheSettingsOnlyOnOK) {
    Make();
    page_.m_wndOrientation.SelectItem(0);
    Command(17162);
    const int prepared = g_pass.prepared;
    spooler_.dialogAnswer = IDCANCEL;
    Command(17170);
    EXPECT_EQ(host_.GetSafeHwnd(), spooler_.dialogOwner) << "the page's parent owns the dialog";
    {
        DevModeLock lock(pd().hDevMode);
        EXPECT_EQ(DMORIENT_PORTRAIT, lock.dm->dmOrientation) << "cancelled: as it was";
    }
    EXPECT_EQ(0, page_.m_wndOrientation.GetSelectedItem());
    EXPECT_EQ(prepared, g_pass.prepared);
    spooler_.dialogAnswer = IDOK;
    Command(17170);
    DevModeLock lock(pd().hDevMode);
    EXPECT_EQ(DMORIENT_LANDSCAPE, lock.dm->dmOrientation);
    EXPECT_EQ(1, page_.m_wndOrientation.GetSelectedItem()) << "the controls load the dialog's choice";
    EXPECT_EQ(prepared + 1, g_pass.prepared);
}

}  // namespace
