// The grid view: made by its run-time class, it makes grid 1 with an empty
// rectangle and sizes it with itself; the focus passes to the grid; nothing
// is erased; a look change reaches the grid only in look mode; a print job
// tells the grid its rows before the print dialog comes up and goes on only
// when the dialog gave a printer; it asks the grid's rows 0 to the last (0 for none), takes the page margins
// off the printer's page, makes the page count the job's last page, prints
// into the page only in print mode and lays the grid out for the screen
// afterwards.
#include <afxpriv.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPGridColumnChooser.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPGridView.h"
#include "DibCanvas.h"
#include "GridTestOwner.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

namespace {

// A grid that records the size it was made with and its colour updates.
class RecordingGrid : public TestGrid {
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        madeSize = CSize(cs.cx, cs.cy);
        return TestGrid::PreCreateWindow(cs);
    }
    void UpdateColors() override {
        colorUpdates++;
        TestGrid::UpdateColors();
    }
    CSize madeSize{-1, -1};
    int colorUpdates = 0;
};

// A view hosting a recording grid whose print calls are recorded.
class RecordingView : public CQelPGridView {
public:
    CQelPGridCtrl* CreateGrid() override { return new RecordingGrid; }
    RecordingGrid* Grid() const { return static_cast<RecordingGrid*>(GetGridCtrl()); }
    std::vector<std::pair<int, int>> rowRanges;
    std::vector<CRect> pageRects;
    int pages = 3;
    bool ended = false;

protected:
    void BeginGridPrinting(CPrintInfo*, int nFirst, int nLast) override { rowRanges.push_back({nFirst, nLast}); }
    CRect GetGridPageMargins(CDC*, CPrintInfo*) override { return CRect(10, 20, 30, 40); }
    int PrepareGridPrintLayout(CDC*, CPrintInfo*) override { return pages; }
    void PrintGridPage(CDC* pDC, CPrintInfo* pInfo) override {
        pageRects.push_back(pInfo->m_rectDraw);
        pDC->FillSolidRect(pInfo->m_rectDraw, RGB(0, 0, 255));
    }
    void EndGridPrinting(CDC*, CPrintInfo*) override { ended = true; }
};

class GridView : public ::testing::Test {
protected:
    void SetUp() override {
        view = new RecordingView;
        ASSERT_TRUE(view->Create(NULL, _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), owner.Wnd(), 5));
    }
    void TearDown() override {
        if (::IsWindow(hView())) view->DestroyWindow();
    }
    HWND hView() const { return view->GetSafeHwnd(); }
    GridOwner owner;
    RecordingView* view = nullptr;  // deletes itself with its window
};

TEST(GridViewClass, IsMadeByItsRunTimeClass) {
    CObject* pObject = RUNTIME_CLASS(CQelPGridView)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CView)));
    EXPECT_EQ(nullptr, static_cast<CQelPGridView*>(pObject)->GetGridCtrl());
    delete pObject;
}

TEST_F(GridView, TheGridIsMadeEmptyThenSizedWithTheView) {
    RecordingGrid* pGrid = view->Grid();
    ASSERT_NE(nullptr, pGrid);
    ASSERT_NE(nullptr, pGrid->GetSafeHwnd());
    EXPECT_EQ(1, pGrid->GetDlgCtrlID());
    EXPECT_EQ(CSize(0, 0), pGrid->madeSize);
    EXPECT_EQ((DWORD)WS_CHILD, pGrid->GetStyle() & WS_CHILD);
    CRect rect;
    pGrid->GetWindowRect(rect);
    EXPECT_EQ(CSize(300, 200), rect.Size());
    view->SetWindowPos(NULL, 0, 0, 160, 90, SWP_NOZORDER | SWP_NOMOVE);
    pGrid->GetWindowRect(rect);
    EXPECT_EQ(CSize(160, 90), rect.Size());
    EXPECT_EQ(1, (int)view->SendMessage(WM_ERASEBKGND, (WPARAM)::GetDC(hView())));
}

TEST_F(GridView, TheFocusGoesToTheGrid) {
    view->SetFocus();
    EXPECT_EQ(view->Grid()->GetSafeHwnd(), ::GetFocus());
}

// The focus moving from the grid to the view that holds it, or to the grid's
// column chooser, keeps the grid's edit open and its focused look.
TEST_F(GridView, TheViewAndTheColumnChooserKeepTheGridsEdit) {
    RecordingGrid* pGrid = view->Grid();
    pGrid->AddColumns(2, 100);
    pGrid->AddRows(2);
    pGrid->AdjustLayout();
    pGrid->ShowColumnChooser(TRUE);
    ASSERT_NE(nullptr, pGrid->GetColumnChooser());
    pGrid->SendMessage(WM_SETFOCUS);
    pGrid->SetCurSel(CQelPGridCellId(0, 1), 0x0A0);
    pGrid->Key(VK_F2);
    ASSERT_TRUE(pGrid->GetCurSel()->IsInPlaceEditing());
    pGrid->SendMessage(WM_KILLFOCUS, (WPARAM)hView());
    EXPECT_TRUE(pGrid->GetCurSel()->IsInPlaceEditing()) << "the view";
    EXPECT_TRUE(pGrid->IsFocused());
    pGrid->SendMessage(WM_KILLFOCUS, (WPARAM)pGrid->GetColumnChooser()->GetSafeHwnd());
    EXPECT_TRUE(pGrid->GetCurSel()->IsInPlaceEditing()) << "the column chooser";
    pGrid->SendMessage(WM_KILLFOCUS, (WPARAM)owner.Hwnd());
    EXPECT_FALSE(pGrid->GetCurSel()->IsInPlaceEditing()) << "another window";
    pGrid->ShowColumnChooser(FALSE);
}

// The focus leaving an edit for the column chooser ends the edit (the
// chooser is no child of the grid) with its value, and the grid keeps its
// focused look as its own focus loss would; for another window it drops it.
TEST_F(GridView, AnEditLeftForTheChooserEndsWhileTheGridKeepsItsFocusedLook) {
    RecordingGrid* pGrid = view->Grid();
    pGrid->AddColumns(2, 100);
    pGrid->AddRows(2);
    pGrid->AdjustLayout();
    pGrid->ShowColumnChooser(TRUE);
    ASSERT_NE(nullptr, pGrid->GetColumnChooser());
    const struct {
        const char* name;
        bool bChooser;
        bool bFocusedLook;
    } cases[] = {{"the column chooser", true, true}, {"another window", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pGrid->SetFocus();
        ASSERT_TRUE(pGrid->IsFocused());
        pGrid->SetCurSel(CQelPGridCellId(0, 1), 0x0A0);
        pGrid->Key(VK_F2);
        CQelPGridItem* pItem = pGrid->GetCurSelItem();
        ASSERT_TRUE(pGrid->GetCurSel()->IsInPlaceEditing());
        ASSERT_EQ(pItem->GetInPlaceWnd()->GetSafeHwnd(), ::GetFocus());
        pItem->GetInPlaceWnd()->SetWindowText(_T("typed"));
        ::SetFocus(c.bChooser ? pGrid->GetColumnChooser()->GetSafeHwnd() : owner.Hwnd());
        EXPECT_FALSE(pGrid->GetCurSel()->IsInPlaceEditing());
        EXPECT_EQ(_T("typed"), pItem->GetLabel());
        EXPECT_EQ(c.bFocusedLook, pGrid->IsFocused() != FALSE);
    }
    pGrid->ShowColumnChooser(FALSE);
}

TEST_F(GridView, ALookChangeReachesTheGridOnlyInLookMode) {
    RecordingGrid* pGrid = view->Grid();
    pGrid->colorUpdates = 0;
    view->SendMessage(QelM_CHANGEVISUALMANAGER);
    EXPECT_EQ(0, pGrid->colorUpdates);
    pGrid->SetVisualManagerColorTheme(TRUE);
    ASSERT_TRUE(pGrid->IsVisualManagerStyle());
    pGrid->colorUpdates = 0;
    view->SendMessage(QelM_CHANGEVISUALMANAGER);
    EXPECT_LT(0, pGrid->colorUpdates);
}

TEST_F(GridView, APrintJobGoesThroughThePageAndLeavesTheScreenLayout) {
    RecordingGrid* pGrid = view->Grid();
    DibCanvas canvas(400, 300);
    CDC dc;
    dc.Attach(canvas.dc());
    CPrintInfo info;
    view->OnBeginPrinting(&dc, &info);
    // No rows: the rows 0 to 0.
    ASSERT_EQ(1u, view->rowRanges.size());
    EXPECT_EQ(std::make_pair(0, 0), view->rowRanges[0]);
    EXPECT_TRUE(pGrid->IsPrinting());
    const int cx = ::GetDeviceCaps(canvas.dc(), HORZRES);
    const int cy = ::GetDeviceCaps(canvas.dc(), VERTRES);
    EXPECT_EQ(CRect(10, 20, cx - 30, cy - 40), info.m_rectDraw);
    EXPECT_EQ(3u, info.GetMaxPage());

    info.m_rectDraw.SetRect(0, 0, 400, 300);
    view->OnPrint(&dc, &info);
    ASSERT_EQ(1u, view->pageRects.size());
    EXPECT_EQ(CRect(10, 20, 370, 260), view->pageRects[0]);
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(10, 20));
    EXPECT_NE(RGB(0, 0, 255), canvas.Pixel(5, 5));

    const int layouts = pGrid->layouts;
    view->OnEndPrinting(&dc, &info);
    EXPECT_TRUE(view->ended);
    EXPECT_FALSE(pGrid->IsPrinting());
    EXPECT_EQ(layouts + 1, pGrid->layouts);
    // Out of print mode a page prints nothing.
    view->OnPrint(&dc, &info);
    EXPECT_EQ(1u, view->pageRects.size());
    dc.Detach();

    // Three rows: rows 0 to 2; no page count keeps the job's last page.
    pGrid->AddRows(3);
    pGrid->AdjustLayout();
    view->pages = 0;
    CPrintInfo second;
    const UINT nMax = second.GetMaxPage();
    CDC dc2;
    dc2.Attach(canvas.dc());
    view->OnBeginPrinting(&dc2, &second);
    EXPECT_EQ(std::make_pair(0, 2), view->rowRanges.back());
    EXPECT_EQ(nMax, second.GetMaxPage());
    view->OnEndPrinting(&dc2, &second);
    dc2.Detach();
}

// The print dialog's stand-in: it records how many row ranges the grid had
// been asked for when the dialog came up, and answers as told.
struct PrintDialogStandIn {
    static INT_PTR AFXAPI Answer(CPrintDialog* pDialog) {
        shown++;
        rangesWhenShown = view->rowRanges.size();
        if (answer == IDOK) pDialog->m_pd.hDC = hPrinter;
        return answer;
    }
    static inline RecordingView* view = nullptr;
    static inline INT_PTR answer = IDCANCEL;
    static inline HDC hPrinter = NULL;
    static inline int shown = 0;
    static inline size_t rangesWhenShown = 0;
};

TEST_F(GridView, PreparingAJobAsksTheRowsThenAnswersWhatThePrintDialogAnswered) {
    view->Grid()->AddRows(4);
    view->Grid()->AdjustLayout();
    PrintDialogStandIn::view = view;
    PrintDialogStandIn::shown = 0;
    afxPrintDialogSeam = &PrintDialogStandIn::Answer;

    // Cancelled: no job, though the grid was told the rows first.
    PrintDialogStandIn::answer = IDCANCEL;
    CPrintInfo cancelled;
    EXPECT_FALSE(view->OnPreparePrinting(&cancelled));
    EXPECT_EQ(1, PrintDialogStandIn::shown);
    EXPECT_EQ(1u, PrintDialogStandIn::rangesWhenShown);
    ASSERT_EQ(1u, view->rowRanges.size());
    EXPECT_EQ(std::make_pair(0, 3), view->rowRanges[0]);

    // Accepted with a printer: the job goes on.
    const HDC hPrinter = ::CreateCompatibleDC(NULL);
    PrintDialogStandIn::answer = IDOK;
    PrintDialogStandIn::hPrinter = hPrinter;
    CPrintInfo accepted;
    EXPECT_TRUE(view->OnPreparePrinting(&accepted));
    EXPECT_EQ(2, PrintDialogStandIn::shown);
    EXPECT_EQ(2u, view->rowRanges.size());
    EXPECT_EQ(hPrinter, accepted.m_pPD->m_pd.hDC);
    accepted.m_pPD->m_pd.hDC = NULL;
    ::DeleteDC(hPrinter);

    // Accepted without a printer: nothing to print on.
    PrintDialogStandIn::hPrinter = NULL;
    CPrintInfo noPrinter;
    EXPECT_FALSE(view->OnPreparePrinting(&noPrinter));
    afxPrintDialogSeam = NULL;
}

// A view that makes no grid.
class GridlessView : public CQelPGridView {
public:
    CQelPGridCtrl* CreateGrid() override { return NULL; }
    void PostNcDestroy() override {}  // the test owns it
};

TEST(GridViewCreation, WithoutAGridTheViewIsNotMade) {
    GridOwner owner;
    GridlessView view;
    EXPECT_FALSE(view.Create(NULL, _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), owner.Wnd(), 5));
    EXPECT_EQ(nullptr, view.GetSafeHwnd());
    EXPECT_EQ(nullptr, view.GetGridCtrl());
}

TEST_F(GridView, TheGridGoesWithTheView) {
    const HWND hGrid = view->Grid()->GetSafeHwnd();
    view->DestroyWindow();
    EXPECT_FALSE(::IsWindow(hGrid));
}

}  // namespace
