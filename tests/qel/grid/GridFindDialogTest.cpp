// The grid's Find dialog on the system's modeless Find dialog: opened with
// the process-wide last text and flags (one per grid, a second open only
// focuses it), its Find Next reaching the grid as "commdlg_FindReplace" and
// searching, a Replace request that selects nothing and reports no match,
// the memory seeding the next dialog of another grid, and the grid's
// WM_DESTROY closing its dialog.
#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include "CQelPGridFindDlg.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

namespace {

class GridFindDialog : public ::testing::Test {
protected:
    void SetUp() override {
        CQelPGridCtrl::ResetSearchMemory();
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        Fill(grid);
    }
    void TearDown() override {
        for (TestGrid* g : {&grid, &other}) {
            if (g->GetFindDialog() != NULL && g->GetFindDialog()->GetSafeHwnd() != NULL)
                g->GetFindDialog()->DestroyWindow();
        }
        FlushEvents();
        CQelPGridCtrl::ResetSearchMemory();
    }
    // Three columns, four rows "r<row>c<column>"; "needle" in (2, 1).
    static void Fill(TestGrid& g) {
        g.AddColumns(3, 80);
        for (int r = 0; r < 4; r++) {
            CQelPGridRow* pRow = g.CreateRow(3);
            for (int c = 0; c < 3; c++) {
                CString str;
                str.Format(_T("r%dc%d"), r, c);
                if (r == 2 && c == 1) str = _T("needle");
                pRow->GetItem(c)->SetValue(COleVariant(str), FALSE);
            }
            g.AddRow(pRow, FALSE);
        }
        g.AdjustLayout();
    }
    HWND DialogOf(TestGrid& g) { return g.GetFindDialog() != NULL ? g.GetFindDialog()->GetSafeHwnd() : NULL; }
    CString DialogText(HWND hDlg, int nId) {
        WCHAR sz[128] = {};
        ::GetDlgItemTextW(hDlg, nId, sz, 128);
        return sz;
    }
    std::vector<GridOwner::Notice> FindResults() { return owner.NoticesOf(QelM_GRID_FIND_RESULT); }

    GridOwner owner;
    TestGrid grid;
    TestGrid other;
};

TEST_F(GridFindDialog, OpensWithTheLastTextAndFlagsOncePerGrid) {
    CQelPGridCtrl::LastSearchText() = _T("abc");
    CQelPGridCtrl::LastFindFlags() = FR_DOWN | FR_MATCHCASE;
    ASSERT_TRUE(grid.OpenFindDialog(TRUE));
    const HWND hDlg = DialogOf(grid);
    ASSERT_TRUE(::IsWindow(hDlg));
    EXPECT_EQ(CString(_T("abc")), DialogText(hDlg, edt1));
    EXPECT_EQ(BST_CHECKED, ::IsDlgButtonChecked(hDlg, chx2)) << "match case";
    EXPECT_EQ(BST_UNCHECKED, ::IsDlgButtonChecked(hDlg, chx1)) << "whole word";
    EXPECT_EQ(BST_CHECKED, ::IsDlgButtonChecked(hDlg, rad2)) << "down";
    EXPECT_TRUE(grid.GetFindDialog()->IsKindOf(RUNTIME_CLASS(CFindReplaceDialog)));
    EXPECT_EQ(&grid, grid.GetFindDialog()->m_pGrid);

    // A second open keeps the one dialog.
    ASSERT_TRUE(grid.OpenFindDialog(TRUE));
    EXPECT_EQ(hDlg, DialogOf(grid));
    EXPECT_EQ(::GetDlgItem(hDlg, psh1), (HWND)NULL) << "find only: no Replace button";
}

TEST_F(GridFindDialog, FindNextSearchesTheGridAndBecomesTheLastSearch) {
    grid.SetCurSel(CQelPGridCellId(0, 0), GRID_SEL_NEW | GRID_SEL_BY_CLICK, FALSE);
    ASSERT_TRUE(grid.OpenFindDialog(TRUE));
    const HWND hDlg = DialogOf(grid);
    ::SetDlgItemTextW(hDlg, edt1, L"needle");
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hDlg, IDOK));
    FlushEvents();

    EXPECT_EQ(CQelPGridCellId(2, 1), grid.GetCurSelItemID());
    const auto results = FindResults();
    ASSERT_EQ(1u, results.size());
    EXPECT_EQ(2, results[0].find.nRow);
    EXPECT_EQ(1, results[0].find.nColumn);
    EXPECT_EQ(CString(_T("needle")), results[0].findText);
    EXPECT_EQ(CString(_T("needle")), CQelPGridCtrl::LastSearchText());
    EXPECT_NE(0u, CQelPGridCtrl::LastFindFlags() & FR_DOWN);
    EXPECT_EQ(0x10u, CQelPGridCtrl::LastSearchScope());
    EXPECT_TRUE(::IsWindow(hDlg)) << "the dialog stays open";
}

TEST_F(GridFindDialog, AReplaceRequestSelectsNothingAndReportsNoMatch) {
    grid.SetCurSel(CQelPGridCellId(0, 0), GRID_SEL_NEW | GRID_SEL_BY_CLICK, FALSE);
    ASSERT_TRUE(grid.OpenFindDialog(FALSE));
    const HWND hDlg = DialogOf(grid);
    ASSERT_TRUE(::IsWindow(::GetDlgItem(hDlg, psh1))) << "the Replace button";
    ::SetDlgItemTextW(hDlg, edt1, L"needle");
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(psh1, BN_CLICKED), (LPARAM)::GetDlgItem(hDlg, psh1));
    FlushEvents();

    EXPECT_EQ(CQelPGridCellId(0, 0), grid.GetCurSelItemID());
    const auto results = FindResults();
    ASSERT_EQ(1u, results.size());
    EXPECT_EQ(0, results[0].find.nReserved);
    EXPECT_EQ(-1, results[0].find.nRow);
    EXPECT_EQ(-1, results[0].find.nColumn);
    EXPECT_EQ(CString(_T("needle")), results[0].findText);
}

TEST_F(GridFindDialog, TheLastSearchSeedsTheNextDialogOfAnotherGrid) {
    ASSERT_TRUE(grid.OpenFindDialog(TRUE));
    HWND hDlg = DialogOf(grid);
    ::SetDlgItemTextW(hDlg, edt1, L"r3c2");
    ::CheckDlgButton(hDlg, chx1, BST_CHECKED);
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hDlg, IDOK));
    FlushEvents();
    EXPECT_NE(0u, CQelPGridCtrl::LastFindFlags() & FR_WHOLEWORD);

    // Closed by the user: the dialog goes and the grid lets go of it.
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)::GetDlgItem(hDlg, IDCANCEL));
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hDlg));
    EXPECT_EQ(nullptr, grid.GetFindDialog());

    ASSERT_TRUE(other.CreateIn(owner.Wnd(), 300, 200, 8));
    Fill(other);
    ASSERT_TRUE(other.OpenFindDialog(TRUE));
    hDlg = DialogOf(other);
    EXPECT_EQ(CString(_T("r3c2")), DialogText(hDlg, edt1));
    EXPECT_EQ(BST_CHECKED, ::IsDlgButtonChecked(hDlg, chx1));
}

TEST_F(GridFindDialog, TheGridsDestructionClosesItsDialog) {
    ASSERT_TRUE(grid.OpenFindDialog(TRUE));
    const HWND hDlg = DialogOf(grid);
    CQelPGridFindDlg* pDlg = grid.GetFindDialog();
    grid.DestroyWindow();
    EXPECT_EQ(nullptr, grid.GetFindDialog());
    EXPECT_EQ(nullptr, pDlg->m_pGrid) << "the dialog no longer names the grid";
    EXPECT_TRUE(::IsWindow(hDlg)) << "WM_CLOSE is posted, not sent";
    EXPECT_TRUE(PumpUntil([&]() { return !::IsWindow(hDlg); }));
}

// A grid object deleted while its window still exists takes its dialog
// along: the dialog's window goes, and nothing is left naming the grid.
TEST_F(GridFindDialog, AGridDeletedWithItsWindowStandingTakesItsDialogAlong) {
    TestGrid* pGrid = new TestGrid;
    ASSERT_TRUE(pGrid->CreateIn(owner.Wnd(), 300, 200, 9));
    Fill(*pGrid);
    ASSERT_TRUE(pGrid->OpenFindDialog(TRUE));
    const HWND hDlg = DialogOf(*pGrid);
    ASSERT_TRUE(::IsWindow(hDlg));
    delete pGrid;
    EXPECT_FALSE(::IsWindow(hDlg));
    FlushEvents();
}

// The hook before the dialog's window changes the process-wide last text
// itself: the dialog opens with it, and a later search uses it.
TEST_F(GridFindDialog, TheHookChangesTheLastSearchTextItself) {
    class HookGrid : public TestGrid {
    public:
        void OnFindDialogCreated(CString& strText) override { strText = _T("needle"); }
    };
    HookGrid hooked;
    ASSERT_TRUE(hooked.CreateIn(owner.Wnd(), 300, 200, 9));
    Fill(hooked);
    CQelPGridCtrl::LastSearchText() = _T("r0c0");
    ASSERT_TRUE(hooked.OpenFindDialog(TRUE));
    EXPECT_EQ(CString(_T("needle")), CQelPGridCtrl::LastSearchText());
    EXPECT_EQ(CString(_T("needle")), DialogText(hooked.GetFindDialog()->GetSafeHwnd(), edt1));
    hooked.GetFindDialog()->DestroyWindow();
    FlushEvents();
}

TEST_F(GridFindDialog, ARequestWithoutADialogRepeatsTheLastSearch) {
    CQelPGridCtrl::LastSearchText() = _T("needle");
    grid.SetCurSel(CQelPGridCellId(0, 0), GRID_SEL_NEW | GRID_SEL_BY_CLICK, FALSE);
    grid.SendMessage(QelM_FINDREPLACE, 0, 0);
    EXPECT_EQ(CQelPGridCellId(2, 1), grid.GetCurSelItemID());
    // Again from the match: no other cell holds it and the search stops at
    // the grid's end.
    grid.SendMessage(QelM_FINDREPLACE, 0, 0);
    EXPECT_EQ(CQelPGridCellId(2, 1), grid.GetCurSelItemID());
    const auto results = FindResults();
    ASSERT_EQ(2u, results.size());
    EXPECT_EQ(-1, results[1].find.nRow);
}

}  // namespace
