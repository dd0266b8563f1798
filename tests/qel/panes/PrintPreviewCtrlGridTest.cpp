// The print preview control's grid of pages: a zoom below 10 % shows one
// centred page, 10 % and above as many pages as fit within the most columns
// and rows allowed; the current page scrolls the rows by whole rows, a line
// of the vertical bar moves one row and makes its first page current; a
// resize to nothing changes no layout, one to the same size renders nothing
// again, and a refresh starts the pass again. The printer is the stand-in of
// tests/support (600 dpi, page 5100 x 6600 dots): 816 x 1056 pixels at 100 %
// on a 96-dpi screen.
#include <afxpriv.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPPrintPreviewCtrl.h"
#include "MessagePump.h"
#include "StandInPrinter.h"
#include "TestWindow.h"

namespace {

const UINT kGridPageNotify = 711;

// A view of nine numbered pages that counts the ends of its print passes.
class GridPagesView : public CView {
public:
    int m_nEnds = 0;
    void OnDraw(CDC*) override {}
    void OnEndPrinting(CDC*, CPrintInfo*) override { m_nEnds++; }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        pInfo->SetMaxPage(9);
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        pDC->FillSolidRect(0, 0, 600, 600, RGB(20 * pInfo->m_nCurPage, 100, 200));
    }
};

// A control that counts the pages it renders.
class CountingPreviewCtrl : public CQelPPrintPreviewCtrl {
public:
    int m_nRendered = 0;

protected:
    BOOL RenderPage(CDC* pDC, const CRect& rect, UINT nPage) override {
        m_nRendered++;
        return CQelPPrintPreviewCtrl::RenderPage(pDC, rect, nPage);
    }
};

}  // namespace

// The control over a 500 x 700 client area (a page area of 468 x 668 inside
// the margins and spacing) previewing the nine pages.
class PreviewGridFixture : public ::testing::Test {
protected:
    void SetUp() override {
        view_ = new GridPagesView;
        ASSERT_TRUE(view_->Create(NULL, L"view", WS_CHILD, CRect(0, 0, 10, 10), &host_, 5));
        ASSERT_TRUE(ctrl_.Create(WS_VISIBLE, CRect(0, 0, 500, 700), &host_, 9));
        ctrl_.SetPageNotification(kGridPageNotify);
        ctrl_.SetPrintView(view_);
        ASSERT_EQ(9u, ctrl_.GetMaxPage());
        recorder_ = std::make_unique<MessageRecorder>(host_.m_hWnd);
    }
    void TearDown() override {
        recorder_.reset();
        if (ctrl_.GetSafeHwnd() != NULL) ctrl_.DestroyWindow();
        if (view_->GetSafeHwnd() != NULL) view_->DestroyWindow();  // the view deletes itself
        FlushEvents();
    }

    StandInPrinter printer_;
    PopupHost host_{0, 0, 900, 900};
    CountingPreviewCtrl ctrl_;
    GridPagesView* view_ = NULL;
    std::unique_ptr<MessageRecorder> recorder_;
};

// 8 %: a page of 65 x 84 pixels (5100 x 0.08 / 6.25 and 6600 x 0.08 /
// 6.25, truncated), alone and centred in the area however many would fit.
TEST_F(PreviewGridFixture, BelowTenPercentOnePageIsCentred) {
    ctrl_.SetZoom(8);
    EXPECT_EQ(1, ctrl_.GetColumns());
    EXPECT_EQ(1, ctrl_.GetRows());
    const int ox = (468 - 65) / 2, oy = (668 - 84) / 2;
    EXPECT_EQ(CRect(16 + ox, 16 + oy, 16 + ox + 65, 16 + oy + 84), ctrl_.GetPageRect());
}

// 10 %: pages of 81 x 105 pixels; the columns and rows that fit, but no
// more than the most allowed.
TEST_F(PreviewGridFixture, FromTenPercentAsManyPagesAsFitWithinTheMostAllowed) {
    ctrl_.SetZoom(10);
    EXPECT_EQ(CSize(81, 105), ctrl_.GetPageRect().Size());
    const int cxBar = ::GetSystemMetrics(SM_CXVSCROLL);
    // Nine pages are a known range: the vertical bar's width is kept free.
    EXPECT_EQ((468 - cxBar) / (81 + 6), ctrl_.GetColumns());
    EXPECT_EQ(668 / (105 + 6), ctrl_.GetRows());

    ctrl_.SetMaxColumnsRows(3, 2);
    ctrl_.SetZoom(11);
    ctrl_.SetZoom(10);
    EXPECT_EQ(3, ctrl_.GetColumns());
    EXPECT_EQ(2, ctrl_.GetRows());
}

// Three columns and two rows of nine pages: three rows in all, two shown.
TEST_F(PreviewGridFixture, TheCurrentPageAndTheBarMoveTheRowsByWholeRows) {
    ctrl_.SetMaxColumnsRows(3, 2);
    ctrl_.SetZoom(10);
    ASSERT_EQ(3, ctrl_.GetColumns());
    ASSERT_EQ(2, ctrl_.GetRows());
    ASSERT_FALSE(ctrl_.IsPixelScrolling());
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ASSERT_TRUE(ctrl_.GetScrollInfo(SB_VERT, &si, SIF_ALL));
    EXPECT_EQ(0, si.nMin);
    EXPECT_EQ(2, si.nMax);
    EXPECT_EQ(2u, si.nPage);

    // Page 8 lies in the third row: the second and third rows show.
    ctrl_.SetCurrentPage(8, TRUE);
    EXPECT_EQ(1, ctrl_.GetTopRow());
    EXPECT_EQ(4u, ctrl_.GetFirstVisiblePage());
    // Page 2 lies in the first row.
    ctrl_.SetCurrentPage(2, TRUE);
    EXPECT_EQ(0, ctrl_.GetTopRow());
    EXPECT_EQ(1u, ctrl_.GetFirstVisiblePage());

    // A line down: one row, and the row's first page is current.
    recorder_->Clear();
    ctrl_.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0));
    EXPECT_EQ(1, ctrl_.GetTopRow());
    EXPECT_EQ(4u, ctrl_.m_nCurrentPage);
    EXPECT_EQ(std::vector<WPARAM>{kGridPageNotify}, recorder_->WParamsOf(WM_COMMAND));
    // At the last row a further line changes nothing.
    ctrl_.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0));
    EXPECT_EQ(1, ctrl_.GetTopRow());
    EXPECT_EQ(4u, ctrl_.m_nCurrentPage);
    EXPECT_EQ(1, recorder_->Count(WM_COMMAND));
}

// A resize to no width or no height leaves the layout as it was.
TEST_F(PreviewGridFixture, AResizeToNothingIsIgnored) {
    ctrl_.SetZoom(8);
    const CRect rectPage = ctrl_.GetPageRect();
    for (const CSize size : {CSize(0, 700), CSize(500, 0)}) {
        ctrl_.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(rectPage, ctrl_.GetPageRect()) << size.cx << " x " << size.cy;
    }
    ctrl_.SetWindowPos(NULL, 0, 0, 300, 700, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_NE(rectPage, ctrl_.GetPageRect()) << "a real resize lays out again";
}

// A resize that keeps the client size paints from the last rendering; a
// real one renders the pages again.
TEST_F(PreviewGridFixture, AResizeToTheSameSizeRendersNothingAgain) {
    ctrl_.SetZoom(8);
    auto paint = [&] {
        CClientDC dcScreen(NULL);
        CDC dc;
        dc.CreateCompatibleDC(&dcScreen);
        CBitmap bmp;
        bmp.CreateCompatibleBitmap(&dcScreen, 500, 700);
        CBitmap* pOld = dc.SelectObject(&bmp);
        ctrl_.SendMessage(WM_PRINTCLIENT, (WPARAM)dc.GetSafeHdc(), PRF_CLIENT);
        dc.SelectObject(pOld);
    };
    paint();
    ASSERT_GT(ctrl_.m_nRendered, 0);
    const int nAfterFirst = ctrl_.m_nRendered;
    paint();
    EXPECT_EQ(nAfterFirst, ctrl_.m_nRendered) << "painted from the back buffer";
    ctrl_.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(500, 700));
    paint();
    EXPECT_EQ(nAfterFirst, ctrl_.m_nRendered) << "the same size";
    ctrl_.SetWindowPos(NULL, 0, 0, 400, 700, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    paint();
    EXPECT_GT(ctrl_.m_nRendered, nAfterFirst) << "a new size";
}

// A refresh ends the print pass, starts a new one at the current page with
// the pixel offsets back at 0; without a print view it refuses.
TEST_F(PreviewGridFixture, ARefreshStartsAgainAtTheCurrentPageFromTheTopLeft) {
    ctrl_.SetZoom(100);
    ASSERT_TRUE(ctrl_.IsPixelScrolling());
    ctrl_.SetCurrentPage(5, TRUE);
    ctrl_.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0));
    ctrl_.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0));
    ASSERT_EQ(CPoint(1, 1), ctrl_.GetPixelOffset());
    const int nEnds = view_->m_nEnds;
    EXPECT_TRUE(ctrl_.RefreshPreview());
    EXPECT_EQ(nEnds + 1, view_->m_nEnds);
    EXPECT_EQ(CPoint(0, 0), ctrl_.GetPixelOffset());
    EXPECT_EQ(5u, ctrl_.m_nCurrentPage);
    EXPECT_EQ(9u, ctrl_.GetMaxPage());

    CQelPPrintPreviewCtrl idle;
    EXPECT_FALSE(idle.RefreshPreview());
}
