// The print preview control: creation, its print info, the page layout of a
// zoom mode, counting a document of unknown length, the current page and its
// notifications, scrolling by pixels with the wheel, the page frame, and a
// second view that replaces the first. The printer is the stand-in of
// tests/support (600 dpi, page 5100 x 6600): on a 96-dpi screen a page is
// 816 x 1056 pixels at 100 %.
#include <afxpriv.h>

#include <gtest/gtest.h>

#include "CQelPPrintPreviewCtrl.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "StandInPrinter.h"
#include "TestWindow.h"

namespace {

const UINT kPageNotify = 701;
const UINT kZoomNotify = 702;

// A view printing numbered pages: a square of one inch in its page's
// colour. With m_nLastPage 0 it lets the length open and ends its document
// after page m_nPagesByFlag by the continue flag.
class CtrlPagesView : public CView {
public:
    UINT m_nLastPage = 1;
    UINT m_nPagesByFlag = 0;
    int m_nEnds = 0;
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        if (m_nLastPage != 0) pInfo->SetMaxPage(m_nLastPage);
        return DoPreparePrinting(pInfo);
    }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
        if (m_nPagesByFlag != 0 && pInfo != NULL) pInfo->m_bContinuePrinting = pInfo->m_nCurPage <= m_nPagesByFlag;
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { m_nEnds++; }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        pDC->FillSolidRect(0, 0, 600, 600, RGB(20 * pInfo->m_nCurPage, 100, 200));
    }
};

class TestPreviewCtrl : public CQelPPrintPreviewCtrl {
public:
    HDC PrinterDC() const { return m_dcPrinter.GetSafeHdc(); }
};

// A host window of its own size with a view window (the print view must
// have a window) and the control over a client area of the given size.
class PreviewCtrlFixture : public ::testing::Test {
protected:
    void Make(int cx, int cy, CtrlPagesView* pView, DWORD dwStyle = WS_VISIBLE) {
        viewWindow_ = pView;
        ASSERT_TRUE(pView->Create(NULL, L"view", WS_CHILD, CRect(0, 0, 10, 10), &host_, 5));
        ASSERT_TRUE(ctrl_.Create(dwStyle, CRect(0, 0, cx, cy), &host_, 9));
        recorder_.reset(new MessageRecorder(host_.m_hWnd));
    }
    void TearDown() override {
        recorder_.reset();
        if (ctrl_.GetSafeHwnd() != NULL) ctrl_.DestroyWindow();
        for (CtrlPagesView* p : views_)
            if (p->GetSafeHwnd() != NULL) p->DestroyWindow();  // the view deletes itself
        FlushEvents();
    }
    CtrlPagesView* NewView() {
        views_.push_back(new CtrlPagesView);
        return views_.back();
    }
    std::vector<WPARAM> Commands() const { return recorder_->WParamsOf(WM_COMMAND); }

    StandInPrinter printer_;
    PopupHost host_{0, 0, 900, 900};
    TestPreviewCtrl ctrl_;
    CtrlPagesView* viewWindow_ = NULL;
    std::vector<CtrlPagesView*> views_;
    std::unique_ptr<MessageRecorder> recorder_;
};

TEST_F(PreviewCtrlFixture, ABorderBecomesTheClientEdge) {
    Make(200, 200, NewView(), WS_VISIBLE | WS_BORDER);
    EXPECT_FALSE(ctrl_.GetStyle() & WS_BORDER);
    EXPECT_TRUE(ctrl_.GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(ctrl_.GetStyle() & WS_CHILD);
    wchar_t szClass[128] = {};
    ::GetClassNameW(ctrl_.m_hWnd, szClass, 128);
    EXPECT_EQ(0, wcsncmp(szClass, L"QelPPrintPreviewCtrl", 20)) << szClass;
    EXPECT_EQ(CRect(10, 7, 9, 12), ctrl_.GetShadowExtents());
    EXPECT_EQ(CSize(10, 10), ctrl_.GetPageMargins());
    EXPECT_EQ(CSize(6, 6), ctrl_.GetPageSpacing());
}

TEST(PrintPreviewCtrl, ItsPrintInfoIsThePrintSetupForm) {
    CQelPPrintPreviewCtrl ctrl;
    std::unique_ptr<CPrintInfo> pInfo(ctrl.CreatePrintInfo());
    ASSERT_NE(nullptr, pInfo.get());
    EXPECT_TRUE(pInfo->m_pPD->m_pd.Flags & PD_PRINTSETUP);
    EXPECT_FALSE(pInfo->m_pPD->m_pd.Flags & PD_RETURNDC);
    EXPECT_EQ(0x7009u, pInfo->m_pPD->m_nIDHelp);
}

TEST_F(PreviewCtrlFixture, OnePageFitsAt57PercentInA500By700Client) {
    CtrlPagesView* pView = NewView();
    Make(500, 700, pView);
    ctrl_.SetPrintView(pView);
    EXPECT_NEAR(0.57, ctrl_.m_dScale, 1e-9);
    EXPECT_EQ(CRect(17, 49, 482, 650), ctrl_.GetPageRect());
    EXPECT_EQ(1, ctrl_.GetColumns());
    EXPECT_EQ(1, ctrl_.GetRows());
    EXPECT_TRUE(ctrl_.GetPrintInfo()->m_bPreview);
    EXPECT_EQ(1u, ctrl_.GetMaxPage());
}

TEST_F(PreviewCtrlFixture, ADocumentOfOpenLengthIsCountedOnce) {
    CtrlPagesView* pView = NewView();
    pView->m_nLastPage = 0;
    pView->m_nPagesByFlag = 7;
    Make(500, 700, pView);
    ctrl_.SetPrintView(pView);
    EXPECT_EQ(7u, ctrl_.GetMaxPage());
    // Whole pages, one at a time: the vertical bar pages through seven rows.
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ASSERT_TRUE(ctrl_.GetScrollInfo(SB_VERT, &si, SIF_ALL));
    EXPECT_EQ(0, si.nMin);
    EXPECT_EQ(6, si.nMax);
    EXPECT_EQ(1u, si.nPage);
}

TEST_F(PreviewCtrlFixture, TheCurrentPageStaysInRangeAndIsToldOnlyWhenItChanges) {
    CtrlPagesView* pView = NewView();
    pView->m_nLastPage = 7;
    Make(500, 700, pView);
    ctrl_.SetPageNotification(kPageNotify);
    ctrl_.SetPrintView(pView);
    recorder_->Clear();
    struct Case {
        UINT nAsked;
        UINT nCurrent;
        size_t nNotices;
    } cases[] = {{3, 3, 1}, {3, 3, 1}, {0, 1, 2}, {99, 7, 3}, {7, 7, 3}, {0xFFFFFFFF, 7, 3}};
    for (const Case& c : cases) {
        ctrl_.SetCurrentPage(c.nAsked, TRUE);
        EXPECT_EQ(c.nCurrent, ctrl_.m_nCurrentPage) << c.nAsked;
        EXPECT_EQ(c.nNotices, Commands().size()) << c.nAsked;
    }
    for (WPARAM w : Commands()) EXPECT_EQ(kPageNotify, LOWORD(w));
    EXPECT_EQ(6, ctrl_.GetTopRow()) << "the row of page 7 shows";
}

TEST_F(PreviewCtrlFixture, ZoomIsLimitedAndAPercentageTellsNothing) {
    CtrlPagesView* pView = NewView();
    Make(500, 700, pView);
    ctrl_.SetZoomNotification(kZoomNotify);
    ctrl_.SetPrintView(pView);
    recorder_->Clear();
    ctrl_.SetZoom(150);
    EXPECT_EQ(100, ctrl_.GetZoom());
    EXPECT_NEAR(1.0, ctrl_.m_dScale, 1e-9);
    EXPECT_TRUE(Commands().empty()) << "an explicit percentage sends no zoom notification";
    ctrl_.SetZoom(-5);
    EXPECT_EQ(0, ctrl_.GetZoom());
    EXPECT_EQ(std::vector<WPARAM>{kZoomNotify}, Commands()) << "back to the whole page: the scale changed";
    ctrl_.SetZoom(0);
    EXPECT_EQ(1u, Commands().size());
    // 20 %: 163 x 211 pixels; 468 / 169 columns and 668 / 217 rows.
    ctrl_.SetZoom(20);
    EXPECT_EQ(CSize(163, 211), ctrl_.GetPageRect().Size());
    EXPECT_EQ(2, ctrl_.GetColumns());
    EXPECT_EQ(3, ctrl_.GetRows());
}

TEST_F(PreviewCtrlFixture, AWheelNotchScrollsItsLinesInPixelsAndShiftScrollsAcross) {
    CtrlPagesView* pView = NewView();
    Make(300, 300, pView);
    ctrl_.SetPrintView(pView);
    ctrl_.SetZoom(100);  // 816 x 1056 pixels in a 268 x 268 area
    ASSERT_TRUE(ctrl_.IsPixelScrolling());
    auto saved = QelGlobalData::s_queries.pfnSystemParametersInfo;
    QelGlobalData::s_queries.pfnSystemParametersInfo = [](UINT uiAction, UINT, PVOID pv, UINT) -> BOOL {
        if (uiAction != SPI_GETWHEELSCROLLLINES) return FALSE;
        *static_cast<UINT*>(pv) = 5;
        return TRUE;
    };
    ctrl_.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(-WHEEL_DELTA)), 0);
    EXPECT_EQ(CPoint(0, 5), ctrl_.GetPixelOffset());
    ctrl_.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, WHEEL_DELTA), 0);
    EXPECT_EQ(CPoint(5, 5), ctrl_.GetPixelOffset()) << "forward with Shift moves right";
    // A system that does not answer: three lines.
    QelGlobalData::s_queries.pfnSystemParametersInfo = [](UINT, UINT, PVOID, UINT) -> BOOL { return FALSE; };
    ctrl_.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(-2 * WHEEL_DELTA)), 0);
    EXPECT_EQ(CPoint(5, 11), ctrl_.GetPixelOffset());
    QelGlobalData::s_queries.pfnSystemParametersInfo = saved;
}

TEST_F(PreviewCtrlFixture, WithoutAShadowThePageHasAOnePixelFrameInTheLooksColour) {
    RecordingLookScope look;
    look.Set(447, FALSE);
    look.Set(448, RGB(200, 0, 0));
    CtrlPagesView* pView = NewView();
    Make(500, 700, pView);
    ctrl_.SetPrintView(pView);
    const CRect rectPage = ctrl_.GetPageRect();
    DibCanvas canvas(500, 700, RGB(1, 2, 3));
    ctrl_.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(RGB(200, 0, 0), canvas.Pixel(rectPage.left - 1, rectPage.top + 40));
    EXPECT_EQ(RGB(200, 0, 0), canvas.Pixel(rectPage.right, rectPage.bottom - 40));
    EXPECT_EQ(RGB(200, 0, 0), canvas.Pixel(rectPage.left + 40, rectPage.top - 1));
    EXPECT_NE(RGB(200, 0, 0), canvas.Pixel(rectPage.left - 2, rectPage.top + 40));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(rectPage.left + 2, rectPage.top + 2)) << "the paper";
    // The printed square: an inch from the printing offset, at 0.57 x 96 / 600.
    const double s = rectPage.Width() / 5100.0;
    EXPECT_TRUE(
        NearColor(RGB(20, 100, 200), canvas.Pixel(rectPage.left + (int)(450 * s), rectPage.top + (int)(450 * s)), 8));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, canvas.Pixel(3, 3)) << "the face colour around the pages";
    EXPECT_GT(look.Count(448), 0);
}

TEST_F(PreviewCtrlFixture, WithTheShadowTheCurrentPageGetsTheSecondFrame) {
    RecordingLookScope look;
    look.Set(447, TRUE);
    CtrlPagesView* pView = NewView();
    Make(500, 700, pView);
    ctrl_.SetPrintView(pView);
    const CRect rectPage = ctrl_.GetPageRect();
    DibCanvas canvas(500, 700, RGB(1, 2, 3));
    ctrl_.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    // Image 1 rings the current page with an orange line two pixels wide.
    EXPECT_TRUE(NearColor(RGB(230, 150, 40), canvas.Pixel(rectPage.left - 1, rectPage.top + 100), 4));
    EXPECT_EQ(0, look.Count(448));
}

TEST_F(PreviewCtrlFixture, ASecondViewEndsTheFirstPreviewFirst) {
    CtrlPagesView* pFirst = NewView();
    pFirst->m_nLastPage = 3;
    Make(500, 700, pFirst);
    ctrl_.SetPrintView(pFirst);
    ASSERT_NE(nullptr, ctrl_.PrinterDC());
    CtrlPagesView* pSecond = NewView();
    pSecond->m_nLastPage = 5;
    ASSERT_TRUE(pSecond->Create(NULL, L"second", WS_CHILD, CRect(0, 0, 10, 10), &host_, 6));
    ctrl_.SetPrintView(pSecond);
    EXPECT_EQ(1, pFirst->m_nEnds) << "the first pass ended";
    EXPECT_EQ(0, pSecond->m_nEnds);
    EXPECT_EQ(pSecond, ctrl_.GetPrintView());
    EXPECT_EQ(5u, ctrl_.GetMaxPage());
    EXPECT_EQ(ctrl_.GetPrintInfo()->m_pPD->m_pd.hDC, ctrl_.PrinterDC()) << "the new printer DC is attached";
    EXPECT_TRUE(printer_.IsPrinterDC(ctrl_.PrinterDC()));
    EXPECT_EQ(2, printer_.DCsMade());
    ctrl_.DestroyWindow();
    EXPECT_EQ(1, pSecond->m_nEnds) << "closing ends the pass";
}

TEST_F(PreviewCtrlFixture, AClickMakesAPageCurrentAndADoubleClickReturnsToTheWholePage) {
    CtrlPagesView* pView = NewView();
    pView->m_nLastPage = 6;
    Make(500, 700, pView);
    ctrl_.SetPrintView(pView);
    ctrl_.SetZoom(20);  // 2 columns, 3 rows
    const CRect rectPage = ctrl_.GetPageRect();
    const CPoint ptSecond(rectPage.right + 6 + 10, rectPage.top + 10);
    ctrl_.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(ptSecond.x, ptSecond.y));
    EXPECT_EQ(2u, ctrl_.m_nCurrentPage);
    ctrl_.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(2u, ctrl_.m_nCurrentPage) << "beside the pages: nothing";
    const CPoint ptThird(rectPage.left + 10, rectPage.bottom + 6 + 10);
    ctrl_.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(ptThird.x, ptThird.y));
    EXPECT_EQ(3u, ctrl_.m_nCurrentPage);
    EXPECT_EQ(0, ctrl_.GetZoom());
}

TEST_F(PreviewCtrlFixture, TheLibraryDrawsTheScrollBarsOnlyWithThePreviewBit) {
    Make(100, 100, NewView());
    const DWORD dwSaved = g_QelGlobalData.dwThemedScrollBars;
    g_QelGlobalData.dwThemedScrollBars = 0xFFFF & ~0x20;
    EXPECT_FALSE(ctrl_.IsInternalScrollBarEnabled());
    g_QelGlobalData.dwThemedScrollBars = 0x20;
    EXPECT_TRUE(ctrl_.IsInternalScrollBarEnabled());
    g_QelGlobalData.dwThemedScrollBars = dwSaved;
}

}  // namespace
