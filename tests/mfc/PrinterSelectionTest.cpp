// The application's printer: the DEVNAMES and DEVMODE blocks it takes over
// (SelectPrinter) and the copies it hands to a print record
// (GetPrinterDeviceDefaults).
#include <afxdlgs.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>

namespace printer_selection {

// A movable block holding the text (DEVNAMES stand-in: the tests only compare bytes).
HGLOBAL Block(const std::wstring& text) {
    const SIZE_T cb = (text.size() + 1) * sizeof(WCHAR);
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, cb);
    memcpy(::GlobalLock(h), text.c_str(), cb);
    ::GlobalUnlock(h);
    return h;
}

std::wstring Text(HGLOBAL h) {
    if (h == NULL) return L"<none>";
    const WCHAR* p = (const WCHAR*)::GlobalLock(h);
    if (p == NULL) return L"<invalid>";
    std::wstring text(p);
    ::GlobalUnlock(h);
    return text;
}

// A freed block has no size any more.
bool Alive(HGLOBAL h) { return ::GlobalSize(h) != 0; }

TEST(PrinterSelection, TheApplicationTakesTheBlocksAndFreesTheOnesItHeld) {
    CWinApp app(L"printerapp");
    EXPECT_EQ(nullptr, app.m_hDevNames);
    EXPECT_EQ(nullptr, app.m_hDevMode);

    HGLOBAL hNames1 = Block(L"names one"), hMode1 = Block(L"mode one");
    app.SelectPrinter(hNames1, hMode1);
    EXPECT_EQ(hNames1, app.m_hDevNames);
    EXPECT_EQ(hMode1, app.m_hDevMode);

    // The same blocks again: nothing is freed.
    app.SelectPrinter(hNames1, hMode1);
    EXPECT_TRUE(Alive(hNames1));
    EXPECT_TRUE(Alive(hMode1));

    // Other blocks: the old ones are freed.
    HGLOBAL hNames2 = Block(L"names two"), hMode2 = Block(L"mode two");
    app.SelectPrinter(hNames2, hMode2);
    EXPECT_FALSE(Alive(hNames1));
    EXPECT_FALSE(Alive(hMode1));
    EXPECT_EQ(L"names two", Text(app.m_hDevNames));
    EXPECT_EQ(L"mode two", Text(app.m_hDevMode));

    // Without freeing, the caller keeps the old ones.
    HGLOBAL hNames3 = Block(L"names three");
    app.SelectPrinter(hNames3, NULL, FALSE);
    EXPECT_TRUE(Alive(hNames2));
    EXPECT_TRUE(Alive(hMode2));
    EXPECT_EQ(hNames3, app.m_hDevNames);
    EXPECT_EQ(nullptr, app.m_hDevMode);
    ::GlobalFree(hNames2);
    ::GlobalFree(hMode2);
}

TEST(PrinterSelection, APrintRecordGetsCopiesItMayFree) {
    CWinApp app(L"printerapp");
    PRINTDLG pd = {};
    pd.lStructSize = sizeof(pd);
    HGLOBAL hOwnNames = Block(L"record's own");
    pd.hDevNames = hOwnNames;
    EXPECT_FALSE(app.GetPrinterDeviceDefaults(&pd)) << "no printer chosen yet";
    EXPECT_EQ(hOwnNames, pd.hDevNames) << "the record is untouched";
    EXPECT_EQ(nullptr, pd.hDevMode);

    app.SelectPrinter(Block(L"Two Driver|Two|USB1:"), Block(L"Two's DEVMODE"));
    {
        CPrintDialog dlg(FALSE);
        dlg.m_pd.hDevNames = Block(L"dialog's old names");
        ASSERT_TRUE(app.GetPrinterDeviceDefaults(&dlg.m_pd));
        EXPECT_NE(app.m_hDevNames, dlg.m_pd.hDevNames) << "a copy, not the application's block";
        EXPECT_NE(app.m_hDevMode, dlg.m_pd.hDevMode);
        EXPECT_EQ(L"Two Driver|Two|USB1:", Text(dlg.m_pd.hDevNames));
        EXPECT_EQ(L"Two's DEVMODE", Text(dlg.m_pd.hDevMode));
    }  // the dialog frees its copies
    EXPECT_EQ(L"Two Driver|Two|USB1:", Text(app.m_hDevNames)) << "the application's blocks outlive the dialog";
    EXPECT_EQ(L"Two's DEVMODE", Text(app.m_hDevMode));

    // The record's earlier blocks are freed when the copies replace them.
    ASSERT_TRUE(app.GetPrinterDeviceDefaults(&pd));
    EXPECT_FALSE(Alive(hOwnNames));
    EXPECT_EQ(L"Two Driver|Two|USB1:", Text(pd.hDevNames));
    ::GlobalFree(pd.hDevNames);
    ::GlobalFree(pd.hDevMode);
}

TEST(PrinterSelection, TheApplicationFreesItsPrinterWhenItEnds) {
    HGLOBAL hNames = Block(L"names"), hMode = Block(L"mode");
    {
        CWinApp app(L"printerapp");
        app.SelectPrinter(hNames, hMode);
    }
    EXPECT_FALSE(Alive(hNames));
    EXPECT_FALSE(Alive(hMode));
}

}  // namespace printer_selection
