// The archive records of grid items and rows, the item identifiers'
// comparison and the rectangle of a range of items.
#include <gtest/gtest.h>
#include <memory>

#include "ArchiveBytes.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPWorkspace.h"
#include "GridTestOwner.h"

namespace {

// An item whose protected fields the tests set and read.
class OpenItem : public CQelPGridItem {
public:
    using CQelPGridItem::CQelPGridItem;
    using CQelPGridItem::m_bLabelStale;
    using CQelPGridItem::m_clrBackground;
    using CQelPGridItem::m_clrText;
    using CQelPGridItem::m_iImage;
    using CQelPGridItem::m_lstOptionData;
    using CQelPGridItem::m_lstOptions;
    using CQelPGridItem::m_nColorScaleValue;
    using CQelPGridItem::m_nDataBarPercent;
    using CQelPGridItem::m_nDropDownHeight;
    using CQelPGridItem::m_nDropDownWidth;
    using CQelPGridItem::m_nMaxValue;
    using CQelPGridItem::m_nMinValue;
    using CQelPGridItem::m_nStateIconPercent;
    using CQelPGridItem::m_Rect;
    using CQelPGridItem::m_rectButton;
    using CQelPGridItem::m_strEditMask;
    using CQelPGridItem::m_strEditTempl;
    using CQelPGridItem::m_strValidChars;
};

class OpenRow : public CQelPGridRow {
public:
    using CQelPGridRow::CQelPGridRow;
    using CQelPGridRow::m_bGroup;
    using CQelPGridRow::m_dwFlags;
    using CQelPGridRow::m_Rect;
};

// An item with a value of every stored field set to something other than its default.
void FillItem(OpenItem& item) {
    item.m_strEditMask = L"DDD";
    item.m_strEditTempl = L"___";
    item.m_strValidChars = L"0123456789";
    item.m_lstOptions.AddTail(L"apple");
    item.m_lstOptions.AddTail(L"香蕉");
    item.m_lstOptionData.AddTail(7);
    item.m_lstOptionData.AddTail(0xFFFFFFFF);
    item.m_lstOptionData.AddTail(9);
    item.m_nDropDownWidth = 120;
    item.m_nDropDownHeight = 240;
    item.Enable(FALSE);
    item.AllowEdit(FALSE);
    item.SetFlags(0x612);
    item.m_nMinValue = -5;
    item.m_nMaxValue = 500;
    item.m_clrBackground = RGB(1, 2, 3);
    item.m_clrText = RGB(4, 5, 6);
    item.m_iImage = 3;
}

std::vector<CString> Options(OpenItem& item) {
    std::vector<CString> out;
    for (POSITION pos = item.m_lstOptions.GetHeadPosition(); pos != NULL;)
        out.push_back(item.m_lstOptions.GetNext(pos));
    return out;
}

std::vector<DWORD> OptionData(OpenItem& item) {
    std::vector<DWORD> out;
    for (POSITION pos = item.m_lstOptionData.GetHeadPosition(); pos != NULL;)
        out.push_back(item.m_lstOptionData.GetNext(pos));
    return out;
}

std::vector<BYTE> StoreItem(CQelPGridItem& item) {
    return StoreBytes([&](CArchive& ar) { item.WriteToArchive(ar); });
}

// ---- Items -------------------------------------------------------------------------------------

TEST(GridItemArchive, AStoredItemReadsBackWithEveryStoredField) {
    OpenItem source(COleVariant((long)1234), 0x5566);
    FillItem(source);
    const std::vector<BYTE> bytes = StoreItem(source);

    OpenItem target(COleVariant((long)0));
    target.SetReadOnly(TRUE);
    target.m_nDataBarPercent = 40;
    target.m_nColorScaleValue = 50;
    target.m_nStateIconPercent = 60;
    LoadBytes(bytes, [&](CArchive& ar) { EXPECT_TRUE(target.ReadFromArchive(ar)); });

    EXPECT_EQ(VT_I4, target.GetValue().vt);
    EXPECT_EQ(1234, target.GetValue().lVal);
    EXPECT_EQ(0x5566u, target.GetData());
    EXPECT_EQ(L"DDD", target.m_strEditMask);
    EXPECT_EQ(L"___", target.m_strEditTempl);
    EXPECT_EQ(L"0123456789", target.m_strValidChars);
    EXPECT_EQ((std::vector<CString>{L"apple", L"香蕉"}), Options(target));
    EXPECT_EQ((std::vector<DWORD>{7, 0xFFFFFFFF, 9}), OptionData(target));
    EXPECT_EQ(120, target.m_nDropDownWidth);
    EXPECT_EQ(240, target.m_nDropDownHeight);
    EXPECT_FALSE(target.IsEnabled());
    EXPECT_FALSE(target.IsAllowEdit());
    EXPECT_EQ(0x612u, target.GetFlags());
    EXPECT_EQ(-5, target.m_nMinValue);
    EXPECT_EQ(500, target.m_nMaxValue);
    EXPECT_EQ(RGB(1, 2, 3), target.m_clrBackground);
    EXPECT_EQ(RGB(4, 5, 6), target.m_clrText);
    EXPECT_EQ(3, target.m_iImage);
    // Not part of the record.
    EXPECT_TRUE(target.IsReadOnly());
    EXPECT_EQ(40, target.m_nDataBarPercent);
    EXPECT_EQ(50, target.m_nColorScaleValue);
    EXPECT_EQ(60, target.m_nStateIconPercent);
}

TEST(GridItemArchive, TheRecordsLayoutAfterTheValue) {
    OpenItem item(COleVariant((long)7), 0x11223344);
    const std::vector<BYTE> bytes = StoreItem(item);
    // The value's form takes its type (WORD) and its 4 bytes; then the user
    // data, three empty wide strings (0xFF, 0xFFFE and a zero count: 4 bytes
    // each), two zero counts, the drop-down block and eight values:
    // 6 + 4 + 12 + 8 + 8 + 32.
    ASSERT_EQ(70u, bytes.size());
    EXPECT_EQ((std::vector<BYTE>{0x44, 0x33, 0x22, 0x11}), std::vector<BYTE>(bytes.begin() + 6, bytes.begin() + 10));
    EXPECT_EQ((std::vector<BYTE>{50, 0, 0, 0, 0x90, 0x01, 0, 0}),
              std::vector<BYTE>(bytes.begin() + 30, bytes.begin() + 38))
        << "drop-down width 50 and height 400";
    EXPECT_EQ((std::vector<BYTE>{0x20, 0, 0, 0}), std::vector<BYTE>(bytes.begin() + 46, bytes.begin() + 50))
        << "flags: vertically centred";
    EXPECT_EQ((std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0xFF}), std::vector<BYTE>(bytes.end() - 4, bytes.end()))
        << "no image";
}

TEST(GridItemArchive, ATestOnlyReadChangesNothing) {
    OpenItem source(COleVariant(L"text"), 9);
    FillItem(source);
    const std::vector<BYTE> bytes = StoreItem(source);

    OpenItem target(COleVariant((long)5), 1);
    LoadBytes(bytes, [&](CArchive& ar) { EXPECT_TRUE(target.ReadFromArchive(ar, TRUE)); });
    EXPECT_EQ(VT_I4, target.GetValue().vt);
    EXPECT_EQ(5, target.GetValue().lVal);
    EXPECT_EQ(1u, target.GetData());
    EXPECT_TRUE(Options(target).empty());
    EXPECT_EQ(50, target.m_nDropDownWidth);
    EXPECT_EQ(0x20u, target.GetFlags());
    EXPECT_TRUE(target.IsEnabled());
}

TEST(GridItemArchive, ATruncatedRecordThrowsEndOfFileAndChangesNothing) {
    OpenItem source(COleVariant(L"text"), 9);
    FillItem(source);
    std::vector<BYTE> bytes = StoreItem(source);
    for (size_t cut : {bytes.size() - 1, bytes.size() - 20, (size_t)3}) {
        OpenItem target(COleVariant((long)5), 1);
        int cause = -1;
        try {
            LoadBytes(std::vector<BYTE>(bytes.begin(), bytes.begin() + cut),
                      [&](CArchive& ar) { target.ReadFromArchive(ar); });
        } catch (CArchiveException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(CArchiveException::endOfFile, cause) << cut;
        EXPECT_EQ(5, target.GetValue().lVal) << cut;
        EXPECT_EQ(1u, target.GetData()) << cut;
        EXPECT_TRUE(target.m_strEditMask.IsEmpty()) << cut;
        EXPECT_TRUE(Options(target).empty()) << cut;
        EXPECT_EQ(0x20u, target.GetFlags()) << cut;
    }
}

TEST(GridItemArchive, ItemsComeBackByClassName) {
    OpenItem source(COleVariant(L"值"), 3);
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) {
        CQelPGridItem plain(COleVariant(L"值"), 3);
        ar.WriteObject(&plain);
    });
    LoadBytes(bytes, [&](CArchive& ar) {
        std::unique_ptr<CObject> pObject(ar.ReadObject(RUNTIME_CLASS(CQelPGridItem)));
        ASSERT_NE(nullptr, pObject);
        EXPECT_STREQ("CQelPGridItem", pObject->GetRuntimeClass()->m_lpszClassName);
        CQelPGridItem* pItem = static_cast<CQelPGridItem*>(pObject.get());
        EXPECT_EQ(VT_BSTR, pItem->GetValue().vt);
        EXPECT_STREQ(L"值", pItem->GetValue().bstrVal);
        EXPECT_EQ(3u, pItem->GetData());
    });
}

// ---- Rows ----------------------------------------------------------------------------------------

// The workspace of the process for a scope, with a data version read.
class WorkspaceVersionScope {
public:
    WorkspaceVersionScope(int nMajor, int nMinor) {
        workspace_.m_nMajorVersion = nMajor;
        workspace_.m_nMinorVersion = nMinor;
    }

private:
    CQelPWorkspace workspace_;
};

TEST(GridRowArchive, TheLineCountIsStoredFromDataVersion0x18001On) {
    const struct {
        const char* name;
        int major;  // 0: no workspace
        int minor;
        size_t size;
        int lines;  // of the row read back
    } cases[] = {
        {"no workspace", 0, 0, 20, 1},
        {"version 1.8 (0x10800)", 1, 8, 20, 1},
        {"version 2.0 (0x20000)", 2, 0, 24, 3},
        {"version 25.10", 25, 10, 24, 3},
    };
    for (const auto& c : cases) {
        std::unique_ptr<WorkspaceVersionScope> scope;
        if (c.major != 0) scope.reset(new WorkspaceVersionScope(c.major, c.minor));
        ASSERT_EQ(c.major == 0, GetWorkspace() == nullptr) << c.name;

        OpenRow source(0, 0xABCD);
        source.SetLinesNumber(3);
        source.Enable(FALSE);
        source.m_dwFlags = 0x100;
        const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { source.WriteToArchive(ar); });
        EXPECT_EQ(c.size, bytes.size()) << c.name;

        OpenRow target(0);
        LoadBytes(bytes, [&](CArchive& ar) { EXPECT_TRUE(target.ReadFromArchive(ar)); });
        EXPECT_EQ(c.lines, target.GetLinesNumber()) << c.name;
        EXPECT_EQ(0xABCDu, target.GetData()) << c.name;
        EXPECT_FALSE(target.IsEnabled()) << c.name;
        EXPECT_TRUE(target.IsAllowEdit()) << c.name;
        EXPECT_FALSE(target.IsGroup()) << c.name;
        EXPECT_EQ(0x100u, target.GetFlags()) << c.name;
    }
}

TEST(GridRowArchive, AGroupRowReadsBackAsAGroupRow) {
    OpenRow source(CString(L"g"), 4);
    source.AllowEdit(FALSE);
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { ar.WriteObject(&source); });
    LoadBytes(bytes, [&](CArchive& ar) {
        std::unique_ptr<CObject> pObject(ar.ReadObject(RUNTIME_CLASS(CQelPGridRow)));
        ASSERT_NE(nullptr, pObject);
        EXPECT_STREQ("CQelPGridRow", pObject->GetRuntimeClass()->m_lpszClassName);
        CQelPGridRow* pRow = static_cast<CQelPGridRow*>(pObject.get());
        EXPECT_TRUE(pRow->IsGroup());
        EXPECT_FALSE(pRow->IsAllowEdit());
        EXPECT_EQ(4u, pRow->GetData());
        EXPECT_EQ(L"Group", pRow->GetName());
    });
}

TEST(GridRowArchive, TestOnlyAndTruncatedReadsChangeNothing) {
    OpenRow source(CString(L"g"), 4);
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { source.WriteToArchive(ar); });

    OpenRow target(0, 9);
    LoadBytes(bytes, [&](CArchive& ar) { EXPECT_TRUE(target.ReadFromArchive(ar, TRUE)); });
    EXPECT_FALSE(target.IsGroup());
    EXPECT_EQ(9u, target.GetData());

    int cause = -1;
    try {
        LoadBytes(std::vector<BYTE>(bytes.begin(), bytes.end() - 2), [&](CArchive& ar) { target.ReadFromArchive(ar); });
    } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(CArchiveException::endOfFile, cause);
    EXPECT_FALSE(target.IsGroup());
    EXPECT_EQ(9u, target.GetData());
}

// ---- Row texts ---------------------------------------------------------------------------------

TEST(GridRowText, ItemsJoinedNoItemsAndNames) {
    OpenRow row(0);
    row.AddItem(new CQelPGridItem(COleVariant(L"a")));
    row.AddItem(new CQelPGridItem(COleVariant(L"b")));
    EXPECT_EQ(L"a, b", row.GetRowText());
    EXPECT_EQ(L"", row.GetName());

    OpenRow empty(0);
    EXPECT_EQ(L"There is no items in this row.", empty.GetRowText());

    OpenRow group(CString(L"ignored"));
    EXPECT_EQ(L"Group", group.GetName());
}

// ---- Identifiers ---------------------------------------------------------------------------------

TEST(GridCellId, EqualOnlyWithTheSameRowAndColumn) {
    EXPECT_TRUE(CQelPGridCellId(3, 2) == CQelPGridCellId(3, 2));
    EXPECT_FALSE(CQelPGridCellId(3, 2) != CQelPGridCellId(3, 2));
    EXPECT_TRUE(CQelPGridCellId(3, 2) != CQelPGridCellId(2, 3));
    EXPECT_FALSE(CQelPGridCellId(3, 2) == CQelPGridCellId(2, 3));
}

// ---- Range rectangles ------------------------------------------------------------------------------

struct RangeGrid {
    GridOwner owner;
    TestGrid grid;
    RangeGrid() {
        grid.CreateIn(owner.Wnd());
        grid.AddColumns(3);
        grid.AddRows(4);
        grid.AdjustLayout();
    }
    CQelPGridRow* Row(int nId) { return grid.GetRow(nId); }
};

TEST(GridRangeRect, MissingRowsGiveAnEmptyRectangle) {
    RangeGrid g;
    EXPECT_TRUE(g.grid.GetRangeRect(CQelPGridRange(0, 10, 2, 12)).IsRectEmpty());
    EXPECT_TRUE(g.grid.GetRangeRect(CQelPGridRange(0, -1, 2, -1)).IsRectEmpty());
}

TEST(GridRangeRect, OneItemGivesItsRectangleAndButton) {
    RangeGrid g;
    OpenItem* pItem = static_cast<OpenItem*>(g.Row(1)->GetItem(1));
    const CRect rectItem = pItem->GetRect();
    ASSERT_FALSE(rectItem.IsRectEmpty());
    EXPECT_EQ(rectItem, g.grid.GetRangeRect(CQelPGridRange(1, 1, 1, 1), FALSE));

    // A button reaching past the item widens the rectangle.
    pItem->m_rectButton = CRect(rectItem.right - 10, rectItem.top, rectItem.right + 15, rectItem.bottom);
    CRect rectExpected = rectItem;
    rectExpected.right += 15;
    EXPECT_EQ(rectExpected, g.grid.GetRangeRect(CQelPGridRange(1, 1, 1, 1), FALSE));
}

TEST(GridRangeRect, CornersSpanTheRange) {
    RangeGrid g;
    const CRect rectTopLeft = g.Row(0)->GetItem(0)->GetRect();
    const CRect rectBottomRight = g.Row(3)->GetItem(2)->GetRect();
    EXPECT_EQ(CRect(rectTopLeft.left, rectTopLeft.top, rectBottomRight.right, rectBottomRight.bottom),
              g.grid.GetRangeRect(CQelPGridRange(2, 3, 0, 0), FALSE));
}

// With the row parts an item row adds the band left of its items where its
// row marker is drawn (the extra left offset plus its level's indent) while
// the row-marker option is on; without the option only its items count.
TEST(GridRangeRect, WithRowPartsAnItemRowAddsItsMarkerBand) {
    RangeGrid g;
    ASSERT_GT(g.grid.GetRowIndent(), 0);
    CQelPGridRow* pRow = g.Row(1);
    const CRect rectItem = pRow->GetItem(1)->GetRect();
    CRect rectBand = pRow->GetRect();
    rectBand.right = rectBand.left + g.grid.GetRowIndent();
    ASSERT_LT(rectBand.right, rectItem.left);
    CRect rectExpected;
    rectExpected.UnionRect(rectItem, rectBand);
    g.grid.m_bRowMarker = TRUE;
    EXPECT_EQ(rectExpected, g.grid.GetRangeRect(CQelPGridRange(1, 1, 1, 1), TRUE));
    g.grid.m_bRowMarker = FALSE;
    EXPECT_EQ(rectItem, g.grid.GetRangeRect(CQelPGridRange(1, 1, 1, 1), TRUE));
}

// In virtual mode only rows held by the cache count: a range of rows never
// asked for covers nothing.
TEST(GridRangeRect, InVirtualModeRowsOutsideTheCacheGiveNothing) {
    RangeGrid g;
    g.grid.EnableVirtualMode(TRUE);
    g.grid.SetVirtualRowCount(500);
    EXPECT_EQ(nullptr, g.grid.m_CachedItems.GetRow(300));
    EXPECT_TRUE(g.grid.GetRangeRect(CQelPGridRange(0, 300, 2, 310)).IsRectEmpty());
}

TEST(GridRangeRect, AGroupRowCornerCoversTheWholeRow) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(3);
    grid.AddRows(1);
    grid.AddRow(grid.CreateTextRow(L"group"), FALSE);
    grid.AdjustLayout();
    CQelPGridRow* pGroup = grid.GetRow(1);
    ASSERT_TRUE(pGroup->IsGroup());
    const CRect rectItem = grid.GetRow(0)->GetItem(1)->GetRect();
    CRect rectExpected;
    rectExpected.UnionRect(rectItem, pGroup->GetRect());
    EXPECT_EQ(rectExpected, grid.GetRangeRect(CQelPGridRange(1, 0, 1, 1)));
    EXPECT_EQ(pGroup->GetRect(), grid.GetRangeRect(CQelPGridRange(1, 1, 1, 1)));
}

}  // namespace
