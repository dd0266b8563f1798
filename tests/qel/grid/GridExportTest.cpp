// The grid's HTML and text exports and the clipboard blocks made of them:
// the exact table of a one-item range, escaping of texts and column names,
// the colour styles, CSV and tab-separated text whose every text reads back
// (checked by a reader of its own), display order of rows and columns,
// excluded columns, a long export appended to a text with rows filtered out
// (exactly its rows, however its room was estimated), a grouped grid's last
// rows, a virtual grid exported
// whole through its cache, and CF_HTML blocks whose offsets point at the
// right bytes whatever their digit counts.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "MessagePump.h"
#include "QelNoColor.h"

namespace {

using Lines = std::vector<CString>;

// Reads separated text back: fields split at the separator outside quotes,
// records at CRLF outside quotes, "" inside quotes one quote.
std::vector<std::vector<CString>> ReadSeparated(const CString& strText, const CString& strSeparator) {
    std::vector<std::vector<CString>> records(1);
    CString strField;
    bool quoted = false;
    bool wasQuoted = false;
    for (int i = 0; i < strText.GetLength(); i++) {
        const WCHAR c = strText[i];
        if (quoted) {
            if (c == L'"' && i + 1 < strText.GetLength() && strText[i + 1] == L'"') {
                strField += L'"';
                i++;
            } else if (c == L'"') {
                quoted = false;
            } else {
                strField += c;
            }
        } else if (c == L'"' && strField.IsEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (strText.Mid(i, strSeparator.GetLength()) == strSeparator) {
            records.back().push_back(strField);
            strField.Empty();
            wasQuoted = false;
            i += strSeparator.GetLength() - 1;
        } else if (c == L'\r' && i + 1 < strText.GetLength() && strText[i + 1] == L'\n') {
            records.back().push_back(strField);
            strField.Empty();
            wasQuoted = false;
            records.emplace_back();
            i++;
        } else {
            strField += c;
        }
    }
    records.back().push_back(strField);
    return records;
}

class GridExport : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(grid.CreateIn(owner.Wnd())); }
    // Columns named as given; rows of texts, one a row.
    void Fill(const std::vector<CString>& names, const std::vector<std::vector<CString>>& rows) {
        for (const CString& name : names) grid.InsertColumn(grid.GetColumnCount(), name, 80);
        for (const auto& texts : rows) {
            CQelPGridRow* pRow = grid.CreateRow((int)names.size());
            for (size_t i = 0; i < texts.size(); i++) pRow->GetItem((int)i)->SetValue(COleVariant(texts[i]), FALSE);
            grid.AddRow(pRow, FALSE);
        }
        grid.AdjustLayout();
    }
    CString Html(const CQelPGridRange& range, DWORD flags = 0) {
        CString str;
        grid.ExportRangeToHTML(str, range, flags);
        return str;
    }
    CString Text(const CQelPGridRange& range, DWORD flags) {
        CString str;
        grid.ExportRangeToText(str, range, flags);
        return str;
    }
    CString WholeText(DWORD flags) {
        CString str;
        grid.ExportToText(str, flags);
        return str;
    }
    GridOwner owner;
    TestGrid grid;
};

CString Joined(const Lines& lines) {
    CString str;
    for (const CString& line : lines) str += line + _T("\r\n");
    return str;
}

TEST_F(GridExport, OneItemIsAWholeTableWithItsEscapedText) {
    Fill({_T("name")}, {{_T("a<b")}});
    EXPECT_EQ(Joined({_T("<TABLE BORDER=1>"), _T(" <TR>"), _T("  <TH>name</TH>"), _T("</TR>"), _T(" <TR>"),
                      _T("  <TD>a&lt;b</TD>"), _T(" </TR>"), _T("</TABLE>")}),
              Html(CQelPGridRange(0, 0, 0, 0)));
}

TEST_F(GridExport, TextsAndNamesAreEscapedAndAnEmptyItemIsOneEntity) {
    Fill({_T("a&b"), _T("c")}, {{_T(""), _T("<script>")}, {_T("x&y"), _T("&nbsp;")}});
    const CString html = Html(CQelPGridRange(0, 0, 1, 1));
    EXPECT_NE(-1, html.Find(_T("  <TH>a&amp;b</TH>\r\n")));
    EXPECT_NE(-1, html.Find(_T("  <TD>&nbsp;</TD>\r\n  <TD>&lt;script&gt;</TD>\r\n")));
    // A text that looks like an entity stays text.
    EXPECT_NE(-1, html.Find(_T("  <TD>x&amp;y</TD>\r\n  <TD>&amp;nbsp;</TD>\r\n")));
    EXPECT_EQ(-1, html.Find(_T("<script>")));
}

// One row goes out whole, by item index: hidden columns too, no styles;
// a row without items adds nothing.
TEST_F(GridExport, OneRowIsEveryItemByIndex) {
    Fill({_T("n0"), _T("n1"), _T("n2")}, {{_T("a"), _T("b<"), _T("c")}});
    ASSERT_TRUE(grid.GetColumnsInfo().SetColumnVisible(1, FALSE));
    grid.GetColumnsInfo().MoveColumn(2, 0);
    grid.AdjustLayout();
    grid.GetRow(0)->GetItem(0)->SetTextColor(RGB(255, 0, 0));
    CString out = _T("before\r\n");
    grid.ExportRowToHTML(grid.GetRow(0), out, 0x300);
    EXPECT_EQ(_T("before\r\n") +
                  Joined({_T(" <TR>"), _T("  <TD>a</TD>"), _T("  <TD>b&lt;</TD>"), _T("  <TD>c</TD>"), _T(" </TR>")}),
              out);
    CQelPGridRow empty;
    grid.ExportRowToHTML(&empty, out, 0);
    grid.ExportRowToHTML(NULL, out, 0);
    EXPECT_EQ(_T("before\r\n") +
                  Joined({_T(" <TR>"), _T("  <TD>a</TD>"), _T("  <TD>b&lt;</TD>"), _T("  <TD>c</TD>"), _T(" </TR>")}),
              out);
}

TEST_F(GridExport, OwnColoursBecomeStylesOnlyWithTheirFlags) {
    Fill({_T("n")}, {{_T("v")}});
    CQelPGridItem* pItem = grid.GetRow(0)->GetItem(0);
    pItem->SetTextColor(RGB(255, 0, 0));
    pItem->SetBackgroundColor(RGB(0, 0x80, 0xFF));
    const struct {
        DWORD flags;
        LPCTSTR cell;
    } cases[] = {
        {0x000, _T("  <TD>v</TD>")},
        {0x100, _T("  <TD style=\"color:#ff0000;\">v</TD>")},
        {0x200, _T("  <TD style=\"background-color:#0080ff;\">v</TD>")},
        {0x300, _T("  <TD style=\"color:#ff0000;background-color:#0080ff;\">v</TD>")},
    };
    for (const auto& c : cases)
        EXPECT_NE(-1, Html(CQelPGridRange(0, 0, 0, 0), c.flags).Find(CString(c.cell) + _T("\r\n"))) << c.flags;
    pItem->SetTextColor(QelNoColor);
    EXPECT_NE(-1, Html(CQelPGridRange(0, 0, 0, 0), 0x100).Find(_T("  <TD>v</TD>")));
}

TEST_F(GridExport, TextFlagsGiveSeparatorsQuotingAndNames) {
    Fill({_T("n1"), _T("n;2")}, {{_T("a;b"), _T("plain")}, {_T("say \"hi\""), _T("c,d")}});
    const CQelPGridRange all(0, 0, 1, 1);
    const struct {
        DWORD flags;
        LPCTSTR text;
    } cases[] = {
        {0x1001, _T("n1;\"n;2\"\r\n\"a;b\";plain\r\n\"say \"\"hi\"\"\";\"c,d\"")},
        {0x0001, _T("\"a;b\";plain\r\n\"say \"\"hi\"\"\";\"c,d\"")},
        {0x0002, _T("a;b\tplain\r\n\"say \"\"hi\"\"\"\tc,d")},
        {0x1002, _T("n1\tn;2\r\na;b\tplain\r\n\"say \"\"hi\"\"\"\tc,d")},
        {0x0000, _T("a;bplain\r\nsay \"hi\"c,d")},
    };
    for (const auto& c : cases) EXPECT_EQ(CString(c.text), Text(all, c.flags)) << std::hex << c.flags;
}

// A grid without rows still exports its columns: the table with its
// header row, and the line of column names.
TEST_F(GridExport, AGridWithoutRowsExportsItsHeader) {
    Fill({_T("n1"), _T("n2")}, {});
    CString html;
    grid.ExportToHTML(html, 0);
    EXPECT_EQ(Joined({_T("<TABLE BORDER=1>"), _T(" <TR>"), _T("  <TH>n1</TH>"), _T("  <TH>n2</TH>"), _T("</TR>"),
                      _T("</TABLE>")}),
              html);
    EXPECT_EQ(CString(_T("n1;n2")), WholeText(0x1001));
    EXPECT_EQ(CString(_T("")), WholeText(0x0001)) << "no names asked for: nothing";
}

// Every row of the range keeps its line, empty rows included (first, inside
// and last; one column, so an empty row is an empty line): the text reads
// back as as many records as the range has rows, each in its place.
TEST_F(GridExport, EmptyRowsKeepTheirLines) {
    Fill({_T("A")}, {{_T("")}, {_T("a")}, {_T("")}, {_T("b")}, {_T("")}});
    const CQelPGridRange all(0, 0, 0, 4);
    EXPECT_EQ(CString(_T("\r\na\r\n\r\nb\r\n")), Text(all, 0x0002));
    EXPECT_EQ(CString(_T("A\r\n\r\na\r\n\r\nb\r\n")), Text(all, 0x1002));
    const auto records = ReadSeparated(Text(all, 0x0001), _T(";"));
    ASSERT_EQ(5u, records.size());
    EXPECT_EQ(CString(_T("a")), records[1][0]);
    EXPECT_EQ(CString(_T("b")), records[3][0]);
}

TEST_F(GridExport, EveryTextReadsBackFromCsvAndTabText) {
    const std::vector<CString> texts = {_T("中文\t\"x\"\r\n"), _T("plain"),      _T("a;b"),        _T(""),
                                        _T("tab\there"),       _T("line\nfeed"), _T("\"quoted\""), _T("semi|pipe")};
    std::vector<std::vector<CString>> rows;
    for (const CString& t : texts) rows.push_back({t, _T("x")});
    Fill({_T("A"), _T("B")}, rows);
    for (const CString& separator : {CString(_T(";")), CString(_T("|"))}) {
        grid.SetExportSeparatorText(separator);
        const auto records = ReadSeparated(WholeText(0x1), separator);
        ASSERT_EQ(texts.size(), records.size()) << separator;
        for (size_t i = 0; i < texts.size(); i++)
            EXPECT_EQ((std::vector<CString>{texts[i], _T("x")}), records[i]) << separator << " " << i;
    }
    const auto records = ReadSeparated(WholeText(0x2), _T("\t"));
    ASSERT_EQ(texts.size(), records.size());
    for (size_t i = 0; i < texts.size(); i++) EXPECT_EQ((std::vector<CString>{texts[i], _T("x")}), records[i]) << i;
}

TEST_F(GridExport, RowsAndColumnsGoInDisplayOrderWithoutExcludedColumns) {
    Fill({_T("A"), _T("B"), _T("C")}, {{_T("2"), _T("b2"), _T("c2")}, {_T("1"), _T("b1"), _T("c1")}});
    ASSERT_TRUE(grid.GetColumnsInfo().MoveColumn(0, 2));
    int order[3] = {};
    grid.GetColumnOrderArray(order, 3);
    ASSERT_EQ((std::vector<int>{2, 0, 1}), std::vector<int>(order, order + 3));
    grid.SetSortColumn(0, TRUE);
    grid.AdjustLayout();
    // The range's two columns in either order give the same span.
    EXPECT_EQ(CString(_T("C;A;B\r\nc1;1;b1\r\nc2;2;b2")), Text(CQelPGridRange(1, 0, 2, 1), 0x1001));
    EXPECT_EQ(CString(_T("c1;1\r\nc2;2")), Text(CQelPGridRange(0, 0, 2, 1), 0x1));
    grid.ExcludeColumnFromExport(0);
    EXPECT_EQ(CString(_T("C;B\r\nc1;b1\r\nc2;b2")), WholeText(0x1001));
    EXPECT_EQ(-1, Html(CQelPGridRange(1, 0, 2, 1)).Find(_T("<TH>A</TH>")));
}

// Rows whose second text is "hide" are filtered out.
BOOL CALLBACK HideMarkedRows(CQelPGridRow* pRow, LPARAM) {
    return pRow->GetItemCount() > 1 && pRow->GetItem(1)->FormatItem() == _T("hide");
}

TEST_F(GridExport, ALongExportAppendedToATextWritesExactlyItsShownRows) {
    // 700 rows, longer and longer, every third one filtered out: the output
    // passes the points where it makes room for the rows to come.
    std::vector<std::vector<CString>> rows;
    CString strExpectedText = _T("before");
    CString strExpectedHtml = _T("before<TABLE BORDER=1>\r\n <TR>\r\n  <TH>A</TH>\r\n  <TH>B</TH>\r\n</TR>\r\n");
    for (int i = 0; i < 700; i++) {
        CString strText;
        strText.Format(_T("r%d-%s"), i, (LPCTSTR)CString(_T('w'), i / 7));
        const bool hidden = i % 3 == 1;
        rows.push_back({strText, hidden ? _T("hide") : _T("keep")});
        if (hidden) continue;
        strExpectedText += _T("\r\n") + strText + _T(";keep");
        strExpectedHtml += _T(" <TR>\r\n  <TD>") + strText + _T("</TD>\r\n  <TD>keep</TD>\r\n </TR>\r\n");
    }
    strExpectedHtml += _T("</TABLE>\r\n");
    Fill({_T("A"), _T("B")}, rows);
    grid.EnableColumnFilter(TRUE, HideMarkedRows, 0);
    grid.AdjustLayout();

    CString strText = _T("before");
    grid.ExportToText(strText, 0x1);
    EXPECT_EQ(strExpectedText, strText);
    CString strHtml = _T("before");
    grid.ExportToHTML(strHtml, 0);
    EXPECT_EQ(strExpectedHtml, strHtml);
}

TEST_F(GridExport, AGroupedGridExportsItsLastRowsToo) {
    Fill({_T("G"), _T("V")}, {{_T("b"), _T("1")}, {_T("a"), _T("2")}, {_T("b"), _T("3")}});
    grid.InsertGroupColumn(0, 0);
    grid.AdjustLayout();
    const CString text = WholeText(0x1);
    EXPECT_EQ(CString(_T("a;2\r\nb;1\r\nb;3")), text);
    CString html;
    grid.ExportToHTML(html, 0);
    EXPECT_NE(-1, html.Find(_T("<TD>3</TD>")));
}

// Only rows shown take part: the rows under a collapsed row are left out of
// the HTML and the text, as rows the filter hides are; expanded, they come.
TEST_F(GridExport, RowsUnderACollapsedRowAreLeftOut) {
    Fill({_T("K"), _T("V")}, {{_T("top"), _T("0")}});
    CQelPGridRow* pParent = grid.CreateRow(2);
    pParent->GetItem(0)->SetValue(COleVariant(_T("parent")), FALSE);
    pParent->AllowSubItems();
    grid.AddRow(pParent, FALSE);
    for (LPCTSTR name : {_T("child1"), _T("child2")}) {
        CQelPGridRow* pChild = grid.CreateRow(2);
        pChild->GetItem(0)->SetValue(COleVariant(name), FALSE);
        pParent->AddSubItem(pChild, FALSE);
    }
    grid.AdjustLayout();
    ASSERT_EQ(CString(_T("top;0\r\nparent;\r\nchild1;\r\nchild2;")), WholeText(0x1));
    pParent->Expand(FALSE);
    EXPECT_EQ(CString(_T("top;0\r\nparent;")), WholeText(0x1));
    CString html;
    grid.ExportToHTML(html, 0);
    EXPECT_NE(-1, html.Find(_T("parent")));
    EXPECT_EQ(-1, html.Find(_T("child1")));
    EXPECT_EQ(-1, html.Find(_T("child2")));
}

TEST_F(GridExport, AVirtualGridExportsEveryRowHoldingNoMoreThanTheCache) {
    grid.AddColumns(2);
    owner.answer = [](QelP_GRID_VIRTUAL_DATA& data) -> LRESULT {
        if (data.nColumn < 0) return TRUE;
        data.varValue.vt = VT_I4;
        data.varValue.lVal = data.nRow * 10 + data.nColumn;
        return TRUE;
    };
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(2000);
    const CString text = WholeText(0x1);
    const auto records = ReadSeparated(text, _T(";"));
    ASSERT_EQ(2000u, records.size());
    EXPECT_EQ((std::vector<CString>{_T("0"), _T("1")}), records.front());
    EXPECT_EQ((std::vector<CString>{_T("19990"), _T("19991")}), records.back());
    EXPECT_LE(grid.GetCache().GetRowCount(), 5 * 150);
}

// The offsets a CF_HTML header states, by name.
int HeaderOffset(const std::string& block, const char* name) {
    const size_t at = block.find(std::string(name) + ":");
    if (at == std::string::npos) return -1;
    return atoi(block.c_str() + at + strlen(name) + 1);
}

void ExpectHTMLBlockPointsRight(const std::string& block, const std::string& fragment) {
    const int startHTML = HeaderOffset(block, "StartHTML");
    const int endHTML = HeaderOffset(block, "EndHTML");
    const int startFragment = HeaderOffset(block, "StartFragment");
    const int endFragment = HeaderOffset(block, "EndFragment");
    EXPECT_EQ(0u, block.find("Version:0.9\r\n"));
    EXPECT_EQ(block.find("<HTML>"), (size_t)startHTML);
    EXPECT_EQ("<HTML>", block.substr(startHTML, 6));
    EXPECT_EQ("<!--StartFragment -->\r\n", block.substr(startFragment - 23, 23));
    EXPECT_EQ(fragment, block.substr(startFragment, endFragment - startFragment));
    EXPECT_EQ("<!--EndFragment", block.substr(endFragment, 15));
    EXPECT_EQ(block.size(), (size_t)endHTML);
    EXPECT_EQ("</HTML>\r\n", block.substr(endHTML - 9));
}

TEST_F(GridExport, TheHTMLBlockOffsetsPointAtTheirBytes) {
    const CStringA abc = CQelPGridCtrl::MakeClipboardHTML(_T("abc"), 3);
    const std::string block((LPCSTR)abc, abc.GetLength());
    EXPECT_EQ(76, HeaderOffset(block, "StartHTML"));
    EXPECT_EQ(157, HeaderOffset(block, "EndHTML"));
    EXPECT_EQ(115, HeaderOffset(block, "StartFragment"));
    EXPECT_EQ(118, HeaderOffset(block, "EndFragment"));
    ExpectHTMLBlockPointsRight(block, "abc");

    // Around an end offset of 1,000 the header grows by a digit.
    for (int size : {844, 845, 846, 847}) {
        const CString fragment(_T('x'), size);
        const CStringA made = CQelPGridCtrl::MakeClipboardHTML(fragment, size);
        ExpectHTMLBlockPointsRight(std::string((LPCSTR)made, made.GetLength()), std::string(size, 'x'));
    }
    // Offsets count UTF-8 bytes.
    const CStringA chinese = CQelPGridCtrl::MakeClipboardHTML(_T("中文"), 2);
    ExpectHTMLBlockPointsRight(std::string((LPCSTR)chinese, chinese.GetLength()), "\xE4\xB8\xAD\xE6\x96\x87");
}

TEST_F(GridExport, CopyAsHTMLAndAsTextPutTheSelectionOnTheClipboard) {
    Fill({_T("A"), _T("B")}, {{_T("1"), _T("x;y")}, {_T("2"), _T("z")}});
    grid.SetCurSel(CQelPGridCellId(0, 0), 0x0A0);
    grid.SetCurSel(CQelPGridCellId(1, 1), 0x140);
    auto clipboardText = [&]() {
        CString str;
        if (!::OpenClipboard(grid.GetSafeHwnd())) return str;
        if (HGLOBAL h = ::GetClipboardData(CF_UNICODETEXT)) {
            str = (LPCWSTR)::GlobalLock(h);
            ::GlobalUnlock(h);
        }
        ::CloseClipboard();
        return str;
    };
    ASSERT_TRUE(grid.CopyAsText());
    EXPECT_EQ(CString(_T("A;B\r\n1;\"x;y\"\r\n2;z")), clipboardText());
    ASSERT_TRUE(grid.CopyAsHTML());
    EXPECT_TRUE(::IsClipboardFormatAvailable(::RegisterClipboardFormat(_T("HTML Format"))));
    CString html;
    grid.ExportRangeToHTML(html, CQelPGridRange(0, 0, 1, 1), 0x300);
    EXPECT_EQ(html, clipboardText());
}

TEST_F(GridExport, AMergedBlockIsOneCellWithItsSpansAndTheItemsItCoversWriteNothing) {
    Fill({_T("a"), _T("b"), _T("c")}, {{_T("x"), _T("y"), _T("z")}, {_T("u"), _T("v"), _T("w")}});
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(0, 0, 1, 1)));
    EXPECT_EQ(Joined({_T("<TABLE BORDER=1>"), _T(" <TR>"), _T("  <TH>a</TH>"), _T("  <TH>b</TH>"), _T("  <TH>c</TH>"),
                      _T("</TR>"), _T(" <TR>"), _T("  <TD colspan=\"2\" rowspan=\"2\">x</TD>"), _T("  <TD>z</TD>"),
                      _T(" </TR>"), _T(" <TR>"), _T("  <TD>w</TD>"), _T(" </TR>"), _T("</TABLE>")}),
              Html(CQelPGridRange(0, 0, 2, 1)));
    // An excluded column of the block does not count in its span; a row
    // whose items the block covers writes no row at all.
    grid.ExcludeColumnFromExport(1);
    grid.ExcludeColumnFromExport(2);
    EXPECT_EQ(Joined({_T("<TABLE BORDER=1>"), _T(" <TR>"), _T("  <TH>a</TH>"), _T("</TR>"), _T(" <TR>"),
                      _T("  <TD rowspan=\"2\">x</TD>"), _T(" </TR>"), _T("</TABLE>")}),
              Html(CQelPGridRange(0, 0, 2, 1)));
}

}  // namespace
