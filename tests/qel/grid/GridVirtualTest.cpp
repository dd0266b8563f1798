// Virtual mode: the page cache, the data requests to the callback or the
// owner, and the rows and items made from their answers.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPGridCache.h"
#include "CQelPGridCheckItem.h"
#include "CQelPGridItem.h"
#include "CQelPGridRange.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "QelRegisteredMessages.h"

namespace {

// A row that counts its deletions.
class CountedRow : public CQelPGridRow {
public:
    ~CountedRow() override { s_nDeleted++; }
    static int s_nDeleted;
};
int CountedRow::s_nDeleted = 0;

struct PageSpan {
    int nFirst;
    int nCount;
    bool operator==(const PageSpan& o) const { return nFirst == o.nFirst && nCount == o.nCount; }
};
std::ostream& operator<<(std::ostream& os, const PageSpan& p) {
    return os << "[" << p.nFirst << "+" << p.nCount << "]";
}

// The pages of the cache, front first.
std::vector<PageSpan> Pages(const CQelPGridCache& cache) {
    std::vector<PageSpan> spans;
    for (POSITION pos = cache.GetPages().GetHeadPosition(); pos != NULL;) {
        const CQelPGridCachePageInfo& page = cache.GetPages().GetNext(pos);
        spans.push_back({page.nFirst, page.nCount});
    }
    return spans;
}

struct CacheCase {
    const char* name;
    std::vector<int> requests;
    std::vector<PageSpan> pages;  // front first
};

TEST(GridCache, PagesMadeForRequests) {
    std::vector<int> firstPage;
    for (int i = 0; i <= 150; i++) firstPage.push_back(i);
    const CacheCase cases[] = {
        {"rows in order", firstPage, {{150, 150}, {0, 150}}},
        {"back from a page", {1000, 900}, {{850, 150}, {1000, 150}}},
        {"just before a page", {1000, 999}, {{850, 150}, {1000, 150}}},
        {"first request starts the page", {10}, {{10, 150}}},
        {"between two pages", {1000, 700, 900}, {{850, 150}, {700, 150}, {1000, 150}}},
    };
    for (const CacheCase& c : cases) {
        CQelPGridCache cache;
        for (int nIndex : c.requests) ASSERT_TRUE(cache.SetRow(nIndex, new CQelPGridRow)) << c.name;
        EXPECT_EQ(c.pages, Pages(cache)) << c.name;
        for (int nIndex : c.requests) EXPECT_NE(nullptr, cache.GetRow(nIndex)) << c.name << " " << nIndex;
    }
}

TEST(GridCache, SixFarRowsLeaveFivePagesAndFreeTheFirst) {
    CountedRow::s_nDeleted = 0;
    CQelPGridCache cache;
    for (int i = 0; i < 6; i++) ASSERT_TRUE(cache.SetRow(i * 10000, new CountedRow));
    EXPECT_EQ(5u, Pages(cache).size());
    EXPECT_EQ(1, CountedRow::s_nDeleted);
    EXPECT_EQ(nullptr, cache.GetRow(0));
    for (int i = 1; i < 6; i++) EXPECT_NE(nullptr, cache.GetRow(i * 10000));
    cache.Clear();
    EXPECT_EQ(6, CountedRow::s_nDeleted);
}

TEST(GridCache, NegativeIndexesAreRefusedAndUnknownOnesAnswerNothing) {
    CQelPGridCache cache;
    CQelPGridRow row;
    EXPECT_FALSE(cache.SetRow(-1, &row));
    EXPECT_EQ(nullptr, cache.GetRow(5));
    EXPECT_EQ(150, cache.m_nPageSize);
    EXPECT_EQ(5, cache.m_nMaxPages);
}

// A virtual grid of three columns and 100,000 rows whose owner answers.
class GridVirtual : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(3);
        owner.answer = [this](QelP_GRID_VIRTUAL_DATA& data) -> LRESULT { return Answer(data); };
        grid.EnableVirtualMode(TRUE);
        grid.SetVirtualRowCount(100000);
        owner.Clear();
    }
    LRESULT Answer(QelP_GRID_VIRTUAL_DATA& data) {
        if (data.nColumn < 0) {
            data.dwData = 1000 + data.nRow;
            return TRUE;
        }
        data.varValue.vt = VT_I4;
        data.varValue.lVal = data.nRow * 10 + data.nColumn;
        return TRUE;
    }
    GridOwner owner;
    TestGrid grid;
};

TEST_F(GridVirtual, TheOwnerIsAskedForTheRowThenEachItem) {
    CQelPGridRow* pRow = grid.GetRow(42);
    ASSERT_NE(nullptr, pRow);
    const auto requests = owner.Requests();
    ASSERT_EQ(4u, requests.size());
    for (size_t i = 0; i < requests.size(); i++) {
        EXPECT_EQ(42, requests[i].nRow);
        EXPECT_EQ((int)i - 1, requests[i].nColumn);
        EXPECT_EQ(-1, requests[i].nImage);
        EXPECT_EQ(0u, requests[i].dwData);
        EXPECT_EQ(QelNoColor, requests[i].clrBack);
        EXPECT_EQ(QelNoColor, requests[i].clrText);
        EXPECT_EQ(VT_EMPTY, requests[i].varValue.vt);
    }
    const auto notices = owner.NoticesOf(WM_NOTIFY);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(grid.GetSafeHwnd(), notices[0].hdr.hwndFrom);
    EXPECT_EQ(7u, notices[0].hdr.idFrom);
    EXPECT_EQ((UINT)-177, notices[0].hdr.code);
    EXPECT_EQ(7u, notices[0].wParam);

    EXPECT_EQ(42, pRow->GetRowId());
    EXPECT_EQ((DWORD_PTR)1042, pRow->GetData());
    ASSERT_EQ(3, pRow->GetItemCount());
    EXPECT_EQ(CString(_T("421")), pRow->GetItem(1)->GetLabel());
    // A second look-up comes from the cache.
    owner.Clear();
    EXPECT_EQ(pRow, grid.GetRow(42));
    EXPECT_TRUE(owner.Requests().empty());
}

// A row made for an index inside a selected range has the range's items
// selected, and only those.
TEST_F(GridVirtual, ARowMadeInsideASelectedRangeComesSelected) {
    grid.m_lstSel.AddTail(new CQelPGridRange(0, 50, 1, 60));
    CQelPGridRow* pRow = grid.GetRow(55);
    ASSERT_NE(nullptr, pRow);
    ASSERT_EQ(3, pRow->GetItemCount());
    EXPECT_TRUE(pRow->GetItem(0)->IsSelected());
    EXPECT_TRUE(pRow->GetItem(1)->IsSelected());
    EXPECT_FALSE(pRow->GetItem(2)->IsSelected());
    CQelPGridRow* pOutside = grid.GetRow(70);
    ASSERT_NE(nullptr, pOutside);
    EXPECT_FALSE(pOutside->GetItem(0)->IsSelected());
    while (!grid.m_lstSel.IsEmpty()) delete grid.m_lstSel.RemoveHead();
}

TEST_F(GridVirtual, AnUnansweredRowGivesNoRow) {
    owner.answer = [](QelP_GRID_VIRTUAL_DATA&) -> LRESULT { return FALSE; };
    EXPECT_EQ(nullptr, grid.GetRow(3));
    EXPECT_EQ(0, grid.GetCache().GetRowCount());
}

TEST_F(GridVirtual, RowsOutsideTheCountAreNone) {
    EXPECT_EQ(nullptr, grid.GetRow(-1));
    EXPECT_EQ(nullptr, grid.GetRow(100000));
    EXPECT_TRUE(owner.Requests().empty());
}

TEST_F(GridVirtual, ItemsTakeOnlyPlainValuesAndTheRestOfTheAnswer) {
    owner.answer = [](QelP_GRID_VIRTUAL_DATA& data) -> LRESULT {
        if (data.nColumn == 0) {
            data.varValue.vt = VT_DISPATCH;
            data.varValue.pdispVal = NULL;
        } else if (data.nColumn == 1) {
            data.varValue.vt = VT_I4;
            data.varValue.lVal = 77;
            data.clrBack = RGB(1, 2, 3);
            data.clrText = RGB(4, 5, 6);
            data.nImage = 9;
            data.dwData = 0xABC;
        }
        return TRUE;
    };
    CQelPGridRow* pRow = grid.GetRow(5);
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ(VT_EMPTY, pRow->GetItem(0)->GetValue().vt);
    EXPECT_EQ(VT_I4, pRow->GetItem(1)->GetValue().vt);
    EXPECT_EQ(77, pRow->GetItem(1)->GetValue().lVal);
    EXPECT_EQ(RGB(1, 2, 3), pRow->GetItem(1)->GetBackgroundColor());
    EXPECT_EQ(RGB(4, 5, 6), pRow->GetItem(1)->GetTextColor());
    EXPECT_EQ(9, pRow->GetItem(1)->GetImage());
    EXPECT_EQ((DWORD_PTR)0xABC, pRow->GetItem(1)->GetData());
    EXPECT_EQ(1, pRow->GetItem(1)->GetColumnId());
}

// Each request has its record of its own: an owner that asks for another
// row while it answers would otherwise find its request overwritten by the
// inner one, and the outer row would take the inner row's values.
TEST_F(GridVirtual, AnOwnerThatAsksForAnotherRowKeepsItsOwnRequest) {
    int nOuterRowSeen = -1, nOuterColumnSeen = -2;
    CQelPGridRow* pNested = NULL;
    owner.answer = [&](QelP_GRID_VIRTUAL_DATA& data) -> LRESULT {
        if (data.nRow == 5 && data.nColumn == 0 && pNested == NULL) {
            pNested = grid.GetRow(700);
            nOuterRowSeen = data.nRow;
            nOuterColumnSeen = data.nColumn;
        }
        return Answer(data);
    };
    CQelPGridRow* pRow = grid.GetRow(5);
    ASSERT_NE(nullptr, pRow);
    ASSERT_NE(nullptr, pNested);
    EXPECT_EQ(5, nOuterRowSeen);
    EXPECT_EQ(0, nOuterColumnSeen);
    EXPECT_EQ(50, pRow->GetItem(0)->GetValue().lVal);
    EXPECT_EQ(51, pRow->GetItem(1)->GetValue().lVal);
    EXPECT_EQ(7000, pNested->GetItem(0)->GetValue().lVal);
    EXPECT_EQ(pNested, grid.GetRow(700));
}

// The row data callback answers in place of the owner.
BOOL CALLBACK AnswerFromCallback(QelP_GRID_VIRTUAL_DATA* pData, LPARAM lParam) {
    if (pData->nColumn >= 0) {
        pData->varValue.vt = VT_BSTR;
        pData->varValue.bstrVal = ::SysAllocString(reinterpret_cast<LPCWSTR>(lParam));
    }
    return TRUE;
}

TEST_F(GridVirtual, TheCallbackAnswersInsteadOfTheOwner) {
    static const wchar_t szText[] = L"from callback";
    grid.EnableVirtualMode(TRUE, AnswerFromCallback, reinterpret_cast<LPARAM>(szText));
    grid.SetVirtualRowCount(10);
    owner.Clear();
    CQelPGridRow* pRow = grid.GetRow(3);
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ(CString(szText), pRow->GetItem(2)->GetLabel());
    EXPECT_TRUE(owner.Requests().empty());
}

// The active row's page counts like any other: a virtual grid looks its
// active row up by index, so the row is made again when it is asked for.
TEST_F(GridVirtual, TheActiveRowsPageGoesLikeAnyOtherAndComesBack) {
    ASSERT_NE(nullptr, grid.GetRow(10));
    grid.SetCurSel(CQelPGridCellId(10, 1), GRID_SEL_NEW | GRID_SEL_BY_CLICK, FALSE);
    ASSERT_EQ(CQelPGridCellId(10, 1), grid.GetCurSelItemID());
    for (int i = 1; i <= 6; i++) ASSERT_NE(nullptr, grid.GetRow(i * 10000));
    EXPECT_EQ(5u, Pages(grid.GetCache()).size());
    EXPECT_EQ(nullptr, grid.m_CachedItems.GetRow(10));
    EXPECT_EQ(nullptr, grid.GetCurSel());
    CQelPGridRow* pAgain = grid.GetRow(10);
    ASSERT_NE(nullptr, pAgain);
    EXPECT_EQ(pAgain, grid.GetCurSel());
    EXPECT_EQ(5u, Pages(grid.GetCache()).size());
}

TEST_F(GridVirtual, PagingAMillionRowsKeepsAtMostFivePages) {
    grid.SetVirtualRowCount(1000000);
    for (int i = 0; i < 1000000; i += 997) ASSERT_NE(nullptr, grid.GetRow(i));
    EXPECT_LE(grid.GetCache().GetRowCount(), 750);
    EXPECT_LE(Pages(grid.GetCache()).size(), 5u);
}

TEST_F(GridVirtual, ASmallerCountFreesTheRowsPastTheEnd) {
    for (int nIndex : {5, 100, 140, 3000}) ASSERT_NE(nullptr, grid.GetRow(nIndex));
    grid.m_idActive = CQelPGridCellId(140, 0);
    grid.SetVirtualRowCount(120);
    EXPECT_EQ(120, grid.GetVirtualRowCount());
    EXPECT_EQ(2, grid.GetCache().GetRowCount());
    EXPECT_EQ(nullptr, grid.GetRow(140));
    EXPECT_EQ(-1, grid.m_idActive.m_nRow);  // the active row was past the end
    EXPECT_NE(nullptr, grid.m_CachedItems.GetRow(100));
}

// Keys edit a virtual grid's active item as any other: F2 opens its edit
// with its text, a typed character opens it with that character.
TEST_F(GridVirtual, F2AndATypedCharacterEditTheActiveItem) {
    ASSERT_NE(nullptr, grid.GetRow(3));
    grid.SetCurSel(CQelPGridCellId(3, 1), GRID_SEL_NEW | GRID_SEL_BY_CLICK);
    owner.Clear();
    grid.Key(VK_F2);
    CQelPGridRow* pRow = grid.GetCurSel();
    ASSERT_NE(nullptr, pRow);
    ASSERT_TRUE(pRow->IsInPlaceEditing());
    CWnd* pEdit = grid.GetCurSelItem()->GetInPlaceWnd();
    ASSERT_NE(nullptr, pEdit);
    CString strText;
    pEdit->GetWindowText(strText);
    EXPECT_EQ(_T("31"), strText);
    const auto begins = owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT);
    ASSERT_EQ(1u, begins.size());
    EXPECT_EQ(0x400u, begins[0].item.dwReason);
    EXPECT_EQ(3, begins[0].item.nRow);
    EXPECT_EQ(1, begins[0].item.nColumn);
    ASSERT_TRUE(grid.EndEditItem(FALSE));

    grid.SendMessage(WM_CHAR, '7');
    ASSERT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    grid.GetCurSelItem()->GetInPlaceWnd()->GetWindowText(strText);
    EXPECT_EQ(_T("7"), strText);
    grid.EndEditItem(FALSE);
}

// A virtual grid whose last column holds check items (the owner answers
// them with booleans).
class CheckColumnGrid : public TestGrid {
public:
    CQelPGridItem* CreateItem(int nRow, int nColumn) override {
        if (nColumn != 2) return TestGrid::CreateItem(nRow, nColumn);
        return new CQelPGridCheckItem;
    }
};

TEST(GridVirtualCheck, TheBlankTogglesTheActiveCheckItem) {
    GridOwner owner;
    CheckColumnGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(3);
    owner.answer = [](QelP_GRID_VIRTUAL_DATA& data) -> LRESULT {
        if (data.nColumn == 2) {
            data.varValue.vt = VT_BOOL;
            data.varValue.boolVal = VARIANT_FALSE;
        }
        return TRUE;
    };
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(10);
    ASSERT_NE(nullptr, grid.GetRow(4));
    grid.SetCurSel(CQelPGridCellId(4, 2), GRID_SEL_NEW | GRID_SEL_BY_CLICK);
    CQelPGridCheckItem* pCheck = DYNAMIC_DOWNCAST(CQelPGridCheckItem, grid.GetCurSelItem());
    ASSERT_NE(nullptr, pCheck);
    ASSERT_EQ(0, pCheck->GetState());
    grid.SendMessage(WM_CHAR, ' ');
    EXPECT_EQ(1, pCheck->GetState());
    grid.SendMessage(WM_CHAR, ' ');
    EXPECT_EQ(0, pCheck->GetState());
}

TEST_F(GridVirtual, SwitchingTheModeOffDropsTheRows) {
    ASSERT_NE(nullptr, grid.GetRow(1));
    grid.EnableVirtualMode(FALSE);
    EXPECT_FALSE(grid.IsVirtualMode());
    EXPECT_EQ(0, grid.GetCache().GetRowCount());
    EXPECT_EQ(nullptr, grid.GetRow(1));
    EXPECT_EQ(0, grid.GetVisibleRowCount(FALSE));
}

}  // namespace
