// The static splitter: its panes are the children numbered by row and
// column, and the rows and columns share the window by their ideal sizes.
#include <afxext.h>
#include <afxhtml.h>
#include <afxwin.h>

#include <gtest/gtest.h>

namespace {

// A hidden top-level window of 300 x 200 client pixels holding the splitter.
class SplitterHost {
public:
    SplitterHost() {
        CString strClass = AfxRegisterWndClass(0);
        CRect rect(0, 0, 300, 200);
        ::AdjustWindowRectEx(&rect, WS_OVERLAPPEDWINDOW, FALSE, 0);
        host_.CreateEx(0, strClass, L"Host", WS_OVERLAPPEDWINDOW, CRect(20, 20, 20 + rect.Width(), 20 + rect.Height()),
                       NULL, 0);
    }
    ~SplitterHost() { host_.DestroyWindow(); }
    CWnd* get() { return &host_; }

private:
    CWnd host_;
};

CRect InParent(CWnd* pWnd) {
    CRect rect;
    pWnd->GetWindowRect(&rect);
    pWnd->GetParent()->ScreenToClient(&rect);
    return rect;
}

}  // namespace

TEST(SplitterWnd, PanesAreNumberedByRowAndColumnAndShareTheWindow) {
    SplitterHost host;
    CSplitterWnd splitter;
    ASSERT_TRUE(splitter.CreateStatic(host.get(), 2, 2));
    EXPECT_EQ(AFX_IDW_PANE_FIRST, (UINT)splitter.GetDlgCtrlID());
    EXPECT_EQ(2, splitter.GetRowCount());
    EXPECT_EQ(2, splitter.GetColumnCount());
    splitter.SetWindowPos(NULL, 0, 0, 300, 200, SWP_NOZORDER);

    ASSERT_TRUE(splitter.CreateView(0, 0, RUNTIME_CLASS(CHtmlView), CSize(100, 80), NULL));
    ASSERT_TRUE(splitter.CreateView(0, 1, RUNTIME_CLASS(CHtmlView), CSize(0, 80), NULL));
    ASSERT_TRUE(splitter.CreateView(1, 0, RUNTIME_CLASS(CHtmlView), CSize(100, 0), NULL));
    ASSERT_TRUE(splitter.CreateView(1, 1, RUNTIME_CLASS(CHtmlView), CSize(0, 0), NULL));
    EXPECT_FALSE(splitter.CreateView(1, 1, RUNTIME_CLASS(CHtmlView), CSize(0, 0), NULL)) << "made already";
    EXPECT_FALSE(splitter.CreateView(2, 0, RUNTIME_CLASS(CHtmlView), CSize(0, 0), NULL)) << "no such row";

    const struct {
        int row, col;
        UINT nID;
        CRect rect;
    } cases[] = {
        {0, 0, 0xE900, {0, 0, 100, 80}},
        {0, 1, 0xE901, {107, 0, 300, 80}},
        {1, 0, 0xE910, {0, 87, 100, 200}},
        {1, 1, 0xE911, {107, 87, 300, 200}},
    };
    for (const auto& c : cases) {
        CWnd* pPane = splitter.GetPane(c.row, c.col);
        ASSERT_NE(nullptr, pPane) << c.row << "," << c.col;
        EXPECT_EQ(c.nID, (UINT)pPane->GetDlgCtrlID());
        EXPECT_EQ((UINT)splitter.IdFromRowCol(c.row, c.col), c.nID);
        EXPECT_TRUE(pPane->IsKindOf(RUNTIME_CLASS(CHtmlView)));
        EXPECT_EQ(c.rect, InParent(pPane)) << c.row << "," << c.col;
        int row = -1, col = -1;
        EXPECT_TRUE(splitter.IsChildPane(pPane, &row, &col));
        EXPECT_EQ(c.row, row);
        EXPECT_EQ(c.col, col);
    }
    EXPECT_FALSE(splitter.IsChildPane(host.get(), NULL, NULL));

    // The window grows: the last row and column take the room.
    splitter.SetWindowPos(NULL, 0, 0, 400, 300, SWP_NOZORDER);
    EXPECT_EQ(CRect(107, 87, 400, 300), InParent(splitter.GetPane(1, 1)));
    int cyCur = 0, cyMin = -1;
    splitter.GetRowInfo(1, cyCur, cyMin);
    EXPECT_EQ(213, cyCur);
    EXPECT_EQ(0, cyMin);
    splitter.DestroyWindow();
}

TEST(SplitterWnd, CountsOutsideOneToSixteenMakeNoWindow) {
    SplitterHost host;
    const struct { int rows, cols; } cases[] = {{0, 1}, {1, 0}, {17, 1}, {1, 17}, {-1, 2}};
    for (const auto& c : cases) {
        CSplitterWnd splitter;
        EXPECT_FALSE(splitter.CreateStatic(host.get(), c.rows, c.cols)) << c.rows << "x" << c.cols;
        EXPECT_EQ(nullptr, splitter.GetSafeHwnd());
        EXPECT_EQ(nullptr, splitter.GetPane(0, 0));
    }
    CSplitterWnd splitter;
    EXPECT_FALSE(splitter.CreateStatic(NULL, 1, 1)) << "no parent";
    EXPECT_TRUE(splitter.CreateStatic(host.get(), 16, 16));
    splitter.DestroyWindow();
}
