// The backstage print page's printers and papers, read through a fake
// spooler (printers with their states, papers of each device) and through
// Wine's spooler, which has no printer; the DEVNAMES of a printer, the page
// range Print hands on and the print record.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPPrinterSpooler.h"
#include "CQelPRibbonBackstagePagePrint.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonComboGalleryCtrl.h"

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
    int DeviceCapabilities(LPCWSTR, LPCWSTR, WORD fwCapability, LPWSTR pOutput, const DEVMODEW*) override {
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

TEST(BackstagePrinter, WinesSpoolerWithoutPrintersGivesAnEmptyList) {
    CQelPPrinterSpooler::SetCurrent(NULL);
    PrinterArray printers;
    CString strDefault = L"stale";
    PrintPage::EnumeratePrinters(printers, strDefault);
    EXPECT_EQ(0, printers.GetSize());
    EXPECT_TRUE(strDefault.IsEmpty());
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

TEST(BackstagePrinter, WithoutPrintersTheGalleryHoldsOnlyPrintToFile) {
    CQelPPrinterSpooler::SetCurrent(NULL);  // Wine's spooler: no printer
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

}  // namespace
