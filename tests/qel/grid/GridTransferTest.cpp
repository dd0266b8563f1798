// The grid's own clipboard format: a copy's three formats and its archive
// bytes, a paste at the active item with its one question (Cancel changes
// nothing), refusals while editing or read only, untrusted blocks (short,
// oversized, foreign, repeated objects) refused, a failing second range that
// stops the paste keeping the first, every item placed through LoadRowItem, values and types kept from grid to grid,
// cut, clearing with its question, the rows format inserting and refusing a move into its own block, and the marked
// ranges of a rows move.
#include <afxole.h>

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "AfxBoxRecorder.h"
#include "ArchiveBytes.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPGridSerializeManager.h"
#include "CQelPLocalResource.h"
#include "GridTestOwner.h"
#include "QelRegisteredMessages.h"
#include "qel/QelGridResources.h"

namespace {

const DWORD Click = GRID_SEL_NEW | GRID_SEL_BY_CLICK;
const DWORD CtrlClick = GRID_SEL_ADD | GRID_SEL_BY_CLICK;
const DWORD Drag = GRID_SEL_BY_DRAG | GRID_SEL_EXTEND;

CString LibraryString(UINT nId) {
    CQelPLocalResource localRes;
    CString str;
    str.LoadString(nId);
    return str;
}

// The bytes of a clipboard format, empty when it is not there.
std::vector<BYTE> ClipboardBytes(HWND hwnd, UINT uFormat) {
    std::vector<BYTE> bytes;
    if (!::OpenClipboard(hwnd)) return bytes;
    if (HGLOBAL h = ::GetClipboardData(uFormat)) {
        const BYTE* p = static_cast<const BYTE*>(::GlobalLock(h));
        if (p != NULL) bytes.assign(p, p + ::GlobalSize(h));
        ::GlobalUnlock(h);
    }
    ::CloseClipboard();
    return bytes;
}

// Puts bytes on the clipboard under a format.
bool PutClipboardBytes(HWND hwnd, UINT uFormat, const std::vector<BYTE>& bytes) {
    if (!::OpenClipboard(hwnd)) return false;
    ::EmptyClipboard();
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
    memcpy(::GlobalLock(h), bytes.data(), bytes.size());
    ::GlobalUnlock(h);
    const bool put = ::SetClipboardData(uFormat, h) != NULL;
    ::CloseClipboard();
    return put;
}

int32_t IntAt(const std::vector<BYTE>& bytes, size_t offset) {
    int32_t value = 0;
    if (offset + 4 <= bytes.size()) memcpy(&value, bytes.data() + offset, 4);
    return value;
}

void SetIntAt(std::vector<BYTE>& bytes, size_t offset, int32_t value) { memcpy(bytes.data() + offset, &value, 4); }

// OLE on the thread for the scope (the clipboard's data object needs it).
struct OleScope {
    OleScope() { ::OleInitialize(NULL); }
    ~OleScope() { ::OleUninitialize(); }
};

class GridTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        Fill(grid);
    }
    // Four columns, six rows of texts "r<row>c<column>".
    static void Fill(TestGrid& g) {
        g.AddColumns(4, 80);
        for (int r = 0; r < 6; r++) {
            CQelPGridRow* pRow = g.CreateRow(4);
            for (int c = 0; c < 4; c++) {
                CString str;
                str.Format(_T("r%dc%d"), r, c);
                pRow->GetItem(c)->SetValue(COleVariant(str), FALSE);
            }
            g.AddRow(pRow, FALSE);
        }
        g.AdjustLayout();
    }
    CString Text(TestGrid& g, int r, int c) { return g.GetRow(r)->GetItem(c)->GetLabel(); }
    CString Text(int r, int c) { return Text(grid, r, c); }
    void Select(int r1, int c1, int r2, int c2, DWORD first = Click) {
        grid.SetCurSel(CQelPGridCellId(r1, c1), first, FALSE);
        grid.SetCurSel(CQelPGridCellId(r2, c2), Drag, FALSE);
    }
    std::vector<CString> Column(int c) {
        std::vector<CString> texts;
        for (int r = 0; r < grid.GetRowCount(); r++) texts.push_back(Text(r, c));
        return texts;
    }
    UINT ItemsFormat() { return ::RegisterClipboardFormat(_T("QelPGridCtrlFmt2")); }
    CQelPGridRange OnlyRange() {
        CQelPGridRange range;
        EXPECT_EQ(1, grid.GetSelectionCount());
        grid.GetSelection(0, range);
        return range;
    }

    OleScope ole;
    AfxBoxRecorder boxes;
    GridOwner owner;
    TestGrid grid;
};

TEST_F(GridTransfer, ACopiedBlockOffersThreeFormatsAndPastesItsTopLeftAtTheActiveItem) {
    Select(0, 0, 1, 2);
    ASSERT_TRUE(grid.Copy());
    EXPECT_TRUE(::IsClipboardFormatAvailable(ItemsFormat()));
    EXPECT_TRUE(::IsClipboardFormatAvailable(::RegisterClipboardFormat(_T("HTML Format"))));
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_TRUE(grid.CanPaste());

    grid.SetCurSel(CQelPGridCellId(3, 1), Click, FALSE);
    ASSERT_TRUE(grid.Paste());
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 3; c++) {
            CString expected;
            expected.Format(_T("r%dc%d"), r, c);
            EXPECT_EQ(expected, Text(3 + r, 1 + c)) << r << "," << c;
        }
    EXPECT_EQ(CString(_T("r3c0")), Text(3, 0));
    EXPECT_EQ(CString(_T("r5c1")), Text(5, 1));
    // The pasted block is the selection; one question came before it.
    EXPECT_EQ(CQelPGridRange(1, 3, 3, 4), OnlyRange());
    EXPECT_EQ(1, boxes.count());
    EXPECT_EQ((UINT)MB_OKCANCEL, boxes.lastType() & 0xF);
    EXPECT_EQ(LibraryString(IDS_QELP_GRID_CONFIRM_REPLACE), boxes.last());
    EXPECT_FALSE(boxes.last().IsEmpty());
}

TEST_F(GridTransfer, TheArchiveHoldsTypeOriginsAndEachRangeWithItsData) {
    Select(1, 1, 1, 1);
    Select(3, 2, 4, 3, CtrlClick);
    ASSERT_EQ(2, grid.GetSelectionCount());
    ASSERT_TRUE(grid.Copy());
    const std::vector<BYTE> bytes = ClipboardBytes(grid.GetSafeHwnd(), ItemsFormat());
    ASSERT_GE(bytes.size(), 16u + 2 * 20u);
    EXPECT_EQ(2, IntAt(bytes, 0)) << "items format";
    EXPECT_EQ(1, IntAt(bytes, 4)) << "row origin: the smallest top";
    EXPECT_EQ(1, IntAt(bytes, 8)) << "column origin: the smallest left";
    EXPECT_EQ(2, IntAt(bytes, 12)) << "two ranges";
    // {top, left, rows, columns, S} relative to the origin, then S bytes.
    const int32_t first[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; i++) EXPECT_EQ(first[i], IntAt(bytes, 16 + 4 * i)) << i;
    const int32_t nFirstSize = IntAt(bytes, 32);
    ASSERT_GT(nFirstSize, 0);
    const size_t second = 36 + (size_t)nFirstSize;
    const int32_t expectedSecond[] = {2, 1, 2, 2};
    for (int i = 0; i < 4; i++) EXPECT_EQ(expectedSecond[i], IntAt(bytes, second + 4 * i)) << i;
    const int32_t nSecondSize = IntAt(bytes, second + 16);
    ASSERT_GT(nSecondSize, 0);
    EXPECT_GE(bytes.size(), second + 20 + (size_t)nSecondSize);
    // The first block starts with its row's item count.
    EXPECT_EQ(1, IntAt(bytes, 36));

    // Pasted elsewhere, the two ranges keep their places to each other.
    grid.SetCurSel(CQelPGridCellId(0, 0), Click, FALSE);
    ASSERT_TRUE(grid.Paste());
    EXPECT_EQ(CString(_T("r1c1")), Text(0, 0));
    EXPECT_EQ(CString(_T("r3c2")), Text(2, 1));
    EXPECT_EQ(CString(_T("r4c3")), Text(3, 2));
    EXPECT_EQ(CString(_T("r0c1")), Text(0, 1));
    EXPECT_EQ(2, grid.GetSelectionCount());
}

TEST_F(GridTransfer, CancelToTheQuestionChangesNothing) {
    Select(0, 0, 1, 1);
    ASSERT_TRUE(grid.Copy());
    grid.SetCurSel(CQelPGridCellId(2, 2), Click, FALSE);
    boxes.answerWith(IDCANCEL);
    EXPECT_FALSE(grid.Paste());
    EXPECT_EQ(1, boxes.count());
    EXPECT_EQ(CString(_T("r2c2")), Text(2, 2));
    EXPECT_EQ(CString(_T("r3c3")), Text(3, 3));
    EXPECT_EQ(CQelPGridRange(2, 2, 2, 2), OnlyRange());
}

TEST_F(GridTransfer, PasteIsRefusedReadOnlyWhileEditingOrPastTheGrid) {
    Select(0, 0, 1, 1);
    ASSERT_TRUE(grid.Copy());

    grid.SetCurSel(CQelPGridCellId(5, 0), Click, FALSE);
    EXPECT_FALSE(grid.Paste()) << "the block would pass the last row";
    grid.SetCurSel(CQelPGridCellId(0, 3), Click, FALSE);
    EXPECT_FALSE(grid.Paste()) << "the block would pass the last column";
    EXPECT_EQ(0, boxes.count());

    grid.SetCurSel(CQelPGridCellId(2, 2), Click, FALSE);
    grid.SetReadOnly(TRUE);
    EXPECT_FALSE(grid.CanPaste());
    EXPECT_FALSE(grid.Paste());
    grid.SetReadOnly(FALSE);

    ASSERT_TRUE(grid.EditItem(grid.GetCurSel()));
    ASSERT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_FALSE(grid.Paste());
    grid.EndEditItem(FALSE);
    EXPECT_EQ(0, boxes.count());
    EXPECT_EQ(CString(_T("r2c2")), Text(2, 2));
    EXPECT_EQ(CString(_T("r5c0")), Text(5, 0));
}

TEST_F(GridTransfer, UntrustedBlocksAreRefusedWithoutAChange) {
    Select(0, 0, 1, 1);
    ASSERT_TRUE(grid.Copy());
    const std::vector<BYTE> valid = ClipboardBytes(grid.GetSafeHwnd(), ItemsFormat());
    ASSERT_GE(valid.size(), 36u);
    const size_t nDataSize = (size_t)IntAt(valid, 32);
    const size_t nBlock = 36 + nDataSize;
    ASSERT_LE(nBlock, valid.size());

    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"truncated data", std::vector<BYTE>(valid.begin(), valid.begin() + (nBlock - 3))});
    cases.push_back({"truncated head", std::vector<BYTE>(valid.begin(), valid.begin() + 10)});
    std::vector<BYTE> bytes = valid;
    SetIntAt(bytes, 32, 0x7FFFFFF0);
    cases.push_back({"data size past the block", bytes});
    bytes = valid;
    SetIntAt(bytes, 12, 0x10000000);
    cases.push_back({"range count past the block", bytes});
    bytes = valid;
    SetIntAt(bytes, 12, 0);
    cases.push_back({"no range", bytes});
    bytes = valid;
    SetIntAt(bytes, 24, 1000000);
    cases.push_back({"more rows than the grid", bytes});
    bytes = valid;
    SetIntAt(bytes, 28, -2);
    cases.push_back({"negative column count", bytes});
    bytes = valid;
    SetIntAt(bytes, 0, 1);
    cases.push_back({"rows format", bytes});
    bytes = valid;
    SetIntAt(bytes, 36, 40);
    cases.push_back({"row item count past the columns", bytes});
    bytes = valid;
    for (size_t i = 40; i < nBlock; i++) bytes[i] = 0xFF;
    cases.push_back({"garbage objects", bytes});

    for (const Case& c : cases) {
        ASSERT_TRUE(PutClipboardBytes(grid.GetSafeHwnd(), ItemsFormat(), c.bytes)) << c.name;
        grid.SetCurSel(CQelPGridCellId(3, 2), Click, FALSE);
        EXPECT_FALSE(grid.Paste()) << c.name;
        EXPECT_EQ(CString(_T("r3c2")), Text(3, 2)) << c.name;
        EXPECT_EQ(CString(_T("r4c3")), Text(4, 3)) << c.name;
    }
    EXPECT_EQ(0, boxes.count());
}

// Pasting is a test pass that places nothing, then the real pass: a second
// range that fails the test pass leaves the grid as it was; one that fails
// only in the real pass stops it there, the first range staying pasted.
TEST_F(GridTransfer, AFailingSecondRangeStopsThePasteKeepingTheFirst) {
    Select(0, 0, 0, 0);
    Select(2, 0, 2, 1, CtrlClick);
    ASSERT_TRUE(grid.Copy());
    std::vector<BYTE> bytes = ClipboardBytes(grid.GetSafeHwnd(), ItemsFormat());
    const size_t second = 36 + (size_t)IntAt(bytes, 32);
    ASSERT_EQ(2, IntAt(bytes, second + 12)) << "the second range's two columns";
    // The second range's first row claims three items where two fit.
    SetIntAt(bytes, second + 20, 3);

    ASSERT_TRUE(PutClipboardBytes(grid.GetSafeHwnd(), ItemsFormat(), bytes));
    grid.SetCurSel(CQelPGridCellId(3, 2), Click, FALSE);
    EXPECT_FALSE(grid.Paste());
    EXPECT_EQ(CString(_T("r3c2")), Text(3, 2)) << "the test pass refused it: nothing pasted";

    CSharedFile file(GMEM_MOVEABLE);
    file.Write(bytes.data(), (UINT)bytes.size());
    file.SeekToBegin();
    CQelPGridSerializeManager* pManager = grid.GetSerializeManager();
    ASSERT_TRUE(pManager->SerializeFrom(&file));
    ASSERT_EQ(2, pManager->GetRangeCount());
    EXPECT_FALSE(pManager->Paste(3, 2, FALSE));
    EXPECT_EQ(CString(_T("r0c0")), Text(3, 2)) << "the first range stays pasted";
    EXPECT_EQ(CString(_T("r5c2")), Text(5, 2));
    EXPECT_EQ(CString(_T("r5c3")), Text(5, 3));
}

// A grid that sees every item of a paste through its LoadRowItem and may
// refuse one column in the real pass.
class LoaderGrid : public TestGrid {
public:
    struct Load {
        int nRow, nColumn;
        BOOL bPreview;
    };
    BOOL LoadRowItem(CArchive& ar, CQelPGridRow* pRow, int nColumn, BOOL bPreview) override {
        loads.push_back({pRow->GetRowId(), nColumn, bPreview});
        if (!bPreview && nColumn == nRefusedColumn) {
            delete LoadItem(ar, pRow->GetRowId(), nColumn);
            return FALSE;
        }
        return TestGrid::LoadRowItem(ar, pRow, nColumn, bPreview);
    }
    std::vector<Load> loads;
    int nRefusedColumn = -1;
};

TEST_F(GridTransfer, EveryPastedItemGoesThroughLoadRowItemOnceAPass) {
    LoaderGrid loader;
    ASSERT_TRUE(loader.CreateIn(owner.Wnd(), 400, 300, 9));
    Fill(loader);
    Select(0, 0, 1, 1);
    ASSERT_TRUE(grid.Copy());
    loader.SetCurSel(CQelPGridCellId(3, 1), Click, FALSE);
    ASSERT_TRUE(loader.Paste());
    ASSERT_EQ(8u, loader.loads.size());
    const int expected[4][2] = {{3, 1}, {3, 2}, {4, 1}, {4, 2}};
    for (size_t i = 0; i < 8; i++) {
        EXPECT_EQ(expected[i % 4][0], loader.loads[i].nRow) << i;
        EXPECT_EQ(expected[i % 4][1], loader.loads[i].nColumn) << i;
        EXPECT_EQ(i < 4 ? TRUE : FALSE, loader.loads[i].bPreview) << i;
    }
    EXPECT_EQ(CString(_T("r0c0")), Text(loader, 3, 1));
    EXPECT_EQ(CString(_T("r1c1")), Text(loader, 4, 2));

    // A real pass that the grid refuses in the second range's column keeps
    // the first range and stops.
    loader.loads.clear();
    loader.nRefusedColumn = 3;
    Select(0, 0, 0, 0);
    Select(1, 1, 1, 1, CtrlClick);
    ASSERT_TRUE(grid.Copy());
    loader.SetCurSel(CQelPGridCellId(4, 2), Click, FALSE);
    EXPECT_FALSE(loader.Paste());
    EXPECT_EQ(CString(_T("r0c0")), Text(loader, 4, 2)) << "the first range";
    EXPECT_EQ(CString(_T("r5c3")), Text(loader, 5, 3)) << "the second, refused";
}

// Clearing goes range by range: a range with a locked item stops it, the
// ranges before it staying cleared.
TEST_F(GridTransfer, ClearingStopsAtTheFirstRangeThatCannotBeCleared) {
    grid.GetRow(3)->GetItem(3)->Enable(FALSE);
    Select(0, 0, 0, 0);
    Select(3, 2, 3, 3, CtrlClick);
    EXPECT_FALSE(grid.ClearSelectedItems(FALSE));
    EXPECT_EQ(VT_EMPTY, grid.GetRow(0)->GetItem(0)->GetValue().vt);
    EXPECT_EQ(CString(_T("r3c2")), Text(3, 2));
}

TEST_F(GridTransfer, ValuesAndTypesComeThroughToAnotherGrid) {
    CQelPGridRow* pRow = grid.GetRow(0);
    pRow->ReplaceItem(0, new CQelPGridItem(COleVariant(_T("中文\t\"x\"\r\n"))));
    pRow->ReplaceItem(1, new CQelPGridItem(COleVariant(42L)));
    pRow->ReplaceItem(2, new CQelPGridItem(COleVariant(_T("plain"))));
    grid.AdjustLayout();
    Select(0, 0, 0, 2);
    ASSERT_TRUE(grid.Copy());

    TestGrid other;
    ASSERT_TRUE(other.CreateIn(owner.Wnd(), 300, 200, 8));
    other.AddColumns(3, 80);
    other.AddRows(2);
    other.AdjustLayout();
    other.SetCurSel(CQelPGridCellId(1, 0), Click, FALSE);
    ASSERT_TRUE(other.Paste());
    EXPECT_EQ(0, boxes.count()) << "the target items held no value";
    const COleVariant& text = other.GetRow(1)->GetItem(0)->GetValue();
    ASSERT_EQ(VT_BSTR, text.vt);
    EXPECT_EQ(CString(_T("中文\t\"x\"\r\n")), CString(text.bstrVal));
    const COleVariant& number = other.GetRow(1)->GetItem(1)->GetValue();
    ASSERT_EQ(VT_I4, number.vt);
    EXPECT_EQ(42, number.lVal);
    EXPECT_EQ(CString(_T("plain")), other.GetRow(1)->GetItem(2)->GetLabel());
    EXPECT_EQ(VT_EMPTY, other.GetRow(0)->GetItem(0)->GetValue().vt);
}

TEST_F(GridTransfer, CutEmptiesTheSourceWithoutAQuestionAndClearingAsksOnce) {
    Select(1, 1, 2, 2);
    EXPECT_TRUE(grid.CanCut());
    ASSERT_TRUE(grid.Cut());
    EXPECT_EQ(0, boxes.count());
    EXPECT_EQ(VT_EMPTY, grid.GetRow(1)->GetItem(1)->GetValue().vt);
    EXPECT_EQ(VT_EMPTY, grid.GetRow(2)->GetItem(2)->GetValue().vt);
    EXPECT_EQ(CString(_T("r1c0")), Text(1, 0));
    grid.SetCurSel(CQelPGridCellId(4, 0), Click, FALSE);
    ASSERT_TRUE(grid.Paste());
    EXPECT_EQ(CString(_T("r1c1")), Text(4, 0));
    EXPECT_EQ(CString(_T("r2c2")), Text(5, 1));

    // Clearing two ranges asks once; Cancel leaves both.
    boxes.answerWith(IDCANCEL);
    Select(0, 0, 0, 0);
    Select(3, 3, 3, 3, CtrlClick);
    const int nBefore = boxes.count();
    EXPECT_FALSE(grid.ClearSelectedItems(TRUE));
    EXPECT_EQ(nBefore + 1, boxes.count());
    EXPECT_EQ(LibraryString(IDS_QELP_GRID_CONFIRM_CLEAR), boxes.last());
    EXPECT_EQ(CString(_T("r0c0")), Text(0, 0));
    EXPECT_EQ(CString(_T("r3c3")), Text(3, 3));
    boxes.answerWith(IDOK);
    EXPECT_TRUE(grid.ClearSelectedItems(TRUE));
    EXPECT_EQ(nBefore + 2, boxes.count());
    EXPECT_EQ(VT_EMPTY, grid.GetRow(0)->GetItem(0)->GetValue().vt);
    EXPECT_EQ(VT_EMPTY, grid.GetRow(3)->GetItem(3)->GetValue().vt);
}

TEST_F(GridTransfer, ARangeWithALockedOrMergedItemIsNeitherClearedNorPastedOver) {
    grid.GetRow(3)->GetItem(3)->Enable(FALSE);
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(0, 4, 1, 4)));
    Select(0, 2, 0, 3);
    ASSERT_TRUE(grid.Copy());
    for (int r : {3, 4}) {
        grid.SetCurSel(CQelPGridCellId(r, r == 3 ? 2 : 0), Click, FALSE);
        EXPECT_FALSE(grid.Paste()) << r;
    }
    EXPECT_EQ(CString(_T("r3c2")), Text(3, 2));
    EXPECT_EQ(CString(_T("r4c0")), Text(4, 0));
    Select(3, 2, 3, 3);
    EXPECT_FALSE(grid.ClearSelectedItems(FALSE));
    EXPECT_EQ(CString(_T("r3c2")), Text(3, 2));
}

TEST_F(GridTransfer, TheQueriesFollowTheActiveItemAndTheReadOnlyOption) {
    EXPECT_FALSE(grid.CanCopy());
    EXPECT_FALSE(grid.CanDelete());
    grid.SetCurSel(CQelPGridCellId(1, 1), Click, FALSE);
    EXPECT_TRUE(grid.CanCopy());
    EXPECT_TRUE(grid.CanCut());
    EXPECT_TRUE(grid.CanDelete());
    grid.SetReadOnly(TRUE);
    EXPECT_TRUE(grid.CanCopy());
    EXPECT_FALSE(grid.CanCut());
    EXPECT_FALSE(grid.CanDelete());
    // A cut in a read-only grid copies and then fails to empty the items.
    ASSERT_TRUE(::OpenClipboard(grid.GetSafeHwnd()));
    ::EmptyClipboard();
    ::CloseClipboard();
    EXPECT_FALSE(grid.Cut());
    EXPECT_FALSE(ClipboardBytes(grid.GetSafeHwnd(), grid.GetSerializeManager()->GetClipboardFormat()).empty());
    EXPECT_EQ(CString(_T("r1c1")), Text(1, 1));
}

// A virtual grid's rows live in its cache and go with the cache page: a
// paste into it would report items placed that are then thrown away, so it
// is refused.
TEST_F(GridTransfer, AVirtualGridRefusesAPaste) {
    Select(0, 0, 1, 1);
    ASSERT_TRUE(grid.Copy());
    GridOwner virtualOwner;
    TestGrid virtualGrid;
    ASSERT_TRUE(virtualGrid.CreateIn(virtualOwner.Wnd()));
    virtualGrid.AddColumns(4, 80);
    virtualGrid.EnableVirtualMode(TRUE);
    virtualGrid.SetVirtualRowCount(6);
    virtualGrid.SetCurSel(CQelPGridCellId(2, 1), Click, FALSE);
    EXPECT_FALSE(virtualGrid.CanPaste());
    EXPECT_FALSE(virtualGrid.Paste());
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_FALSE(virtualGrid.PasteFromDataObject(&data, 2, 1, TRUE));
}

TEST_F(GridTransfer, TheRowsFormatInsertsBeforeTheActiveRowAndRefusesAMoveIntoItsOwnBlock) {
    grid.m_bWholeRowSel = TRUE;
    CQelPGridSerializeManager* pManager = grid.GetSerializeManager();
    ASSERT_TRUE(pManager->SetClipboardFormatType(1));
    EXPECT_EQ((CLIPFORMAT)::RegisterClipboardFormat(_T("QelPGridCtrlFmt1")), pManager->GetClipboardFormat());
    EXPECT_FALSE(pManager->SetClipboardFormatType(4));
    EXPECT_EQ(CQelPGridSerializeManager::FormatRows, pManager->GetFormatType());

    grid.SetCurSel(CQelPGridCellId(1, -1), Click, FALSE);
    grid.SetCurSel(CQelPGridCellId(2, -1), Drag, FALSE);
    ASSERT_TRUE(grid.Copy());
    grid.SetCurSel(CQelPGridCellId(4, -1), Click, FALSE);
    ASSERT_TRUE(grid.Paste());
    EXPECT_EQ(0, boxes.count()) << "inserting replaces nothing";
    EXPECT_EQ((std::vector<CString>{_T("r0c0"), _T("r1c0"), _T("r2c0"), _T("r3c0"), _T("r1c0"), _T("r2c0"), _T("r4c0"),
                                    _T("r5c0")}),
              Column(0));
    EXPECT_EQ(CString(_T("r2c3")), Text(5, 3));
    const CQelPGridRange selected = OnlyRange();
    EXPECT_EQ(4, selected.m_nTop);
    EXPECT_EQ(5, selected.m_nBottom);

    // A move of rows 1..3 onto row 2 or 3 lands inside the moved block.
    grid.SetCurSel(CQelPGridCellId(1, -1), Click, FALSE);
    grid.SetCurSel(CQelPGridCellId(3, -1), Drag, FALSE);
    ASSERT_TRUE(pManager->PrepareDataFromSelection());
    EXPECT_FALSE(pManager->PreviewDrop(2, 0, 1, 0, TRUE, FALSE));
    EXPECT_FALSE(pManager->PreviewDrop(3, 0, 1, 0, TRUE, FALSE));
    EXPECT_TRUE(pManager->PreviewDrop(1, 0, 1, 0, TRUE, FALSE)) << "before the block's first row";
    EXPECT_TRUE(pManager->PreviewDrop(6, 0, 1, 0, TRUE, FALSE));
    // Moved below the block, after the row under the cursor.
    ASSERT_TRUE(pManager->Drop(5, 0, 1, 0, TRUE, TRUE));
    EXPECT_EQ((std::vector<CString>{_T("r0c0"), _T("r1c0"), _T("r2c0"), _T("r1c0"), _T("r2c0"), _T("r3c0"), _T("r4c0"),
                                    _T("r5c0")}),
              Column(0));
    EXPECT_EQ(8, grid.GetRowCount());
    pManager->CleanUp();
}

// Whole rows go with all their items: a rows block from a grid that shows
// four columns pastes into a grid of four columns that shows only three,
// every item in its column.
TEST_F(GridTransfer, RowsPasteIntoAGridThatShowsFewerColumns) {
    grid.m_bWholeRowSel = TRUE;
    ASSERT_TRUE(grid.GetSerializeManager()->SetClipboardFormatType(1));
    grid.SetCurSel(CQelPGridCellId(1, -1), Click, FALSE);
    grid.SetCurSel(CQelPGridCellId(2, -1), Drag, FALSE);
    ASSERT_TRUE(grid.Copy());

    TestGrid other;
    ASSERT_TRUE(other.CreateIn(owner.Wnd(), 300, 200, 8));
    Fill(other);
    other.m_bWholeRowSel = TRUE;
    ASSERT_TRUE(other.GetSerializeManager()->SetClipboardFormatType(1));
    other.GetColumnsInfo().SetColumnVisible(3, FALSE);
    other.AdjustLayout();
    ASSERT_EQ(3, other.GetColumnCount(TRUE));
    other.SetCurSel(CQelPGridCellId(0, -1), Click, FALSE);
    ASSERT_TRUE(other.Paste());
    ASSERT_EQ(8, other.GetRowCount());
    EXPECT_EQ(CString(_T("r1c0")), Text(other, 0, 0));
    EXPECT_EQ(CString(_T("r1c3")), Text(other, 0, 3)) << "the hidden column's item comes too";
    EXPECT_EQ(CString(_T("r2c3")), Text(other, 1, 3));
    EXPECT_EQ(CString(_T("r0c0")), Text(other, 2, 0));
}

// An item read into a row in its place leaves the grid without a cached
// active or last item (the selection that follows a paste makes them again),
// and tells the change.
TEST_F(GridTransfer, AnItemReadIntoARowClearsTheCachedActiveAndLastItems) {
    Select(1, 1, 1, 1);
    ASSERT_NE(nullptr, grid.GetCurSelItem());
    const std::vector<BYTE> bytes = StoreBytes([](CArchive& ar) {
        CQelPGridItem item(COleVariant(_T("new")));
        ar.WriteObject(&item);
    });
    CQelPGridRow* pRow = grid.GetRow(1);
    owner.Clear();
    BOOL bLoaded = FALSE;
    LoadBytes(bytes, [&](CArchive& ar) { bLoaded = grid.LoadRowItem(ar, pRow, 1, FALSE); });
    ASSERT_TRUE(bLoaded);
    EXPECT_EQ(CString(_T("new")), Text(1, 1));
    EXPECT_EQ(nullptr, grid.GetCurSelItem());
    EXPECT_EQ(nullptr, grid.m_pLastSelItem);
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_ITEM_CHANGED).size());
}

TEST(GridMarkedRange, InsertionsAndRemovalsShiftTheRangeByTheirPlace) {
    CMarkedGridRange range;
    range.SetRows(5, 3, TRUE);
    EXPECT_EQ(CQelPGridRange(0, 5, 0, 7), static_cast<const CQelPGridRange&>(range));
    EXPECT_EQ(0, range.m_nShift);
    range.OnRowsInserted(5, 2);  // at the top: moves down
    EXPECT_EQ(2, range.m_nShift);
    range.OnRowsInserted(8, 1);  // after the top (now 7): stays
    EXPECT_EQ(2, range.m_nShift);
    range.OnRowsInserted(-1, 4);
    range.OnRowsInserted(0, 0);
    EXPECT_EQ(2, range.m_nShift);
    range.OnRowsRemoved(0, 1);  // before the top: moves up
    EXPECT_EQ(1, range.m_nShift);
    range.OnRowsRemoved(6, 3);  // at the top (5 + 1): stays
    EXPECT_EQ(1, range.m_nShift);

    CMarkedGridRange items;
    items.SetRows(5, 3, FALSE);  // the bottom is the reference
    items.OnRowsRemoved(6, 1);
    EXPECT_EQ(-1, items.m_nShift);
    CMarkedGridRange none;
    none.OnRowsInserted(0, 3);
    none.OnRowsRemoved(0, 3);
    EXPECT_EQ(0, none.m_nShift);
}

}  // namespace
