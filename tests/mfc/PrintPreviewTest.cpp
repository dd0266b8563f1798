// Printing and print preview: the print pass record and its page range, the
// views' default printing operations, the preview DC's printer-to-screen
// scaling, and a preview started in a frame, shown, paged and closed. The
// printer is the stand-in of tests/support (a 600-dpi letter page of 5100 x
// 6600 pixels, printable 4800 x 6300 from (150, 150)).
#include <afxpriv.h>

#include <gtest/gtest.h>

#include "DibCanvas.h"
#include "MessagePump.h"
#include "StandInPrinter.h"

namespace {

// A square of one inch at the printable area's top left, in a colour of its
// page; pages beyond m_nLastPage end the pass (0: the base rule decides).
COLORREF PageColor(UINT nPage) { return RGB(20 * nPage, 100, 200); }

class NumberedPagesView : public CView {
    DECLARE_DYNCREATE(NumberedPagesView)
public:
    UINT m_nLastPage = 0;  // the document's last page; 0: its length is not known
    int m_nBegins = 0;
    int m_nEnds = 0;
    std::vector<UINT> m_printed;
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        if (m_nLastPage != 0) pInfo->SetMaxPage(m_nLastPage);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { m_nBegins++; }
    void OnEndPrinting(CDC*, CPrintInfo*) override { m_nEnds++; }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        m_printed.push_back(pInfo->m_nCurPage);
        pDC->FillSolidRect(0, 0, 600, 600, PageColor(pInfo->m_nCurPage));
    }
};
IMPLEMENT_DYNCREATE(NumberedPagesView, CView)

// A frame whose client area is 600 x 400, with a numbered-pages view as its
// first pane; it records the message texts it is given.
class PreviewFrame : public CFrameWnd {
public:
    std::vector<CString> m_messages;

protected:
    afx_msg LRESULT OnSetMessageString(WPARAM, LPARAM lParam) {
        m_messages.push_back(lParam != 0 ? CString((LPCTSTR)lParam) : CString());
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PreviewFrame, CFrameWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, &PreviewFrame::OnSetMessageString)
END_MESSAGE_MAP()

class PreviewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = new PreviewFrame;
        ASSERT_TRUE(frame_->Create(NULL, L"Preview", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100)));
        CRect rect(0, 0, 600, 400);
        ::AdjustWindowRectEx(&rect, frame_->GetStyle(), FALSE, frame_->GetExStyle());
        frame_->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(NumberedPagesView);
        view_ = static_cast<NumberedPagesView*>(frame_->CreateView(&context));
        ASSERT_NE(nullptr, view_);
        frame_->SetActiveView(view_);
        frame_->RecalcLayout();
        frame_->ShowWindow(SW_SHOWNOACTIVATE);
    }
    void TearDown() override {
        if (frame_ != NULL && ::IsWindow(frame_->m_hWnd)) frame_->DestroyWindow();
        FlushEvents();
    }
    // The preview view the frame shows, NULL when none.
    CPreviewView* Preview() const {
        return DYNAMIC_DOWNCAST(CPreviewView,
                                CWnd::FromHandlePermanent(::GetDlgItem(frame_->m_hWnd, AFX_IDW_PANE_FIRST)));
    }
    BOOL StartPreview() { return view_->DoPrintPreview(0, view_, RUNTIME_CLASS(CPreviewView), new CPrintPreviewState); }
    StandInPrinter printer_;
    PreviewFrame* frame_ = NULL;
    NumberedPagesView* view_ = NULL;
};

TEST(PrintInfo, HoldsItsDialogWithAnOpenPageRange) {
    CPrintInfo info;
    ASSERT_NE(nullptr, info.m_pPD);
    EXPECT_EQ(1u, info.GetMinPage());
    EXPECT_EQ(0xFFFFu, info.GetMaxPage()) << "the length of the document is not known";
    EXPECT_FALSE(info.m_bPreview);
    EXPECT_TRUE(info.m_bContinuePrinting);
    EXPECT_EQ(1u, info.m_nCurPage);
    EXPECT_TRUE(info.m_strPageDesc.IsEmpty());
    info.SetMaxPage(7);
    info.SetMinPage(2);
    EXPECT_EQ(7u, info.m_pPD->m_pd.nMaxPage);
    EXPECT_EQ(2u, info.m_pPD->m_pd.nMinPage);
}

TEST(ViewPrinting, ADocumentOfUnknownLengthEndsAfterPageOne) {
    struct Case {
        UINT nMaxPage;
        UINT nPage;
        BOOL bContinue;
    } cases[] = {
        {0xFFFF, 1, TRUE}, {0xFFFF, 2, FALSE}, {0xFFFF, 9, FALSE},
        {5, 2, TRUE},      {5, 5, TRUE},  // a known length is the view's to end
    };
    NumberedPagesView view;
    CDC dc;
    for (const Case& c : cases) {
        CPrintInfo info;
        info.SetMaxPage(c.nMaxPage);
        info.m_nCurPage = c.nPage;
        view.CView::OnPrepareDC(&dc, &info);
        EXPECT_EQ(c.bContinue, info.m_bContinuePrinting) << "maximum " << c.nMaxPage << ", page " << c.nPage;
    }
    view.CView::OnPrepareDC(&dc, NULL);  // the screen: nothing to decide
}

TEST(ViewPrinting, APreviewTakesTheDefaultPrinterAndFailsWithoutOne) {
    StandInPrinter printer;
    NumberedPagesView view;
    CPrintInfo info;
    info.m_bPreview = TRUE;
    ASSERT_TRUE(view.DoPreparePrinting(&info));
    EXPECT_TRUE(printer.IsPrinterDC(info.m_pPD->m_pd.hDC));
    EXPECT_TRUE(view.DoPreparePrinting(&info)) << "a printer chosen already is kept";
    EXPECT_EQ(1, printer.DCsMade());

    printer.SetPresent(false);
    CPrintInfo none;
    none.m_bDirect = TRUE;
    EXPECT_FALSE(view.DoPreparePrinting(&none));
    EXPECT_EQ(nullptr, none.m_pPD->m_pd.hDC);
}

TEST(PreviewDC, PrinterPixelsLandScaledToTheScreenAndClippedToThePage) {
    StandInPrinter printer;
    HDC hPrinter = AfxCreatePrinterDC();
    ASSERT_NE(nullptr, hPrinter);
    DibCanvas canvas(300, 300);
    {
        CPreviewDC dc;
        dc.SetAttribDC(hPrinter);
        dc.SetOutputDC(canvas.dc());
        // 600 printer pixels are an inch: 96 screen pixels at a ratio of 1.
        CPoint pt(600, 1200);
        dc.PrinterDPtoScreenDP(&pt);
        EXPECT_EQ(CPoint(96, 192), pt);
        dc.SetScaleRatio(1, 2);
        pt = CPoint(600, 1200);
        dc.PrinterDPtoScreenDP(&pt);
        EXPECT_EQ(CPoint(48, 96), pt);

        dc.SetTopLeftOffset(CSize(10, 20));
        dc.FillSolidRect(0, 0, 600, 600, RGB(0, 0, 255));
        EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(10, 20));
        EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(57, 67));
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(59, 69)) << "an inch is 48 pixels at 1:2";
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(9, 19));

        // The printable area is 4800 x 6300: 384 x 504 pixels at 1:2 from
        // the offset; nothing lands beyond it.
        dc.ClipToPage();
        dc.FillSolidRect(-600, -600, 10000, 10000, RGB(255, 0, 0));
        EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(10, 20));
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(9, 20));
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(10, 19));

        // A window origin the print view sets holds for the output too.
        canvas.Fill(RGB(255, 255, 255));
        ::SelectClipRgn(canvas.dc(), NULL);
        dc.SetTopLeftOffset(CSize(0, 0));
        dc.SetScaleRatio(1, 1);
        dc.SetMapMode(MM_TEXT);
        dc.SetWindowOrg(-600, -600);  // the origin an inch in
        dc.FillSolidRect(0, 0, 600, 600, RGB(0, 128, 0));
        EXPECT_EQ(RGB(0, 128, 0), canvas.Pixel(96, 96));
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(95, 95));
        EXPECT_EQ(RGB(0, 128, 0), canvas.Pixel(191, 191));
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(193, 193));
    }
    EXPECT_NE(0, ::GetObjectType(hPrinter)) << "the preview DC does not delete the printer's DC";
    EXPECT_NE(0, ::GetObjectType(canvas.dc()));
    ::DeleteDC(hPrinter);
}

TEST_F(PreviewFixture, APreviewTakesTheFramesPaneAndShowsThePages) {
    view_->m_nLastPage = 3;
    ASSERT_TRUE(StartPreview());
    CPreviewView* pPreview = Preview();
    ASSERT_NE(nullptr, pPreview);
    EXPECT_EQ(pPreview, frame_->GetActiveView());
    EXPECT_EQ(AFX_IDW_PANE_SAVE, view_->GetDlgCtrlID()) << "the print view steps aside";
    EXPECT_FALSE(view_->IsWindowVisible());
    HWND hBar = ::GetDlgItem(frame_->m_hWnd, AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(nullptr, hBar);
    EXPECT_EQ(pPreview->m_pToolBar->m_hWnd, hBar);
    EXPECT_EQ(1, view_->m_nBegins);
    EXPECT_TRUE(pPreview->m_pPreviewInfo->m_bPreview);
    ASSERT_FALSE(frame_->m_messages.empty());
    EXPECT_EQ(L"第 1 页", frame_->m_messages.back()) << "the page shown, by line 0 of the page description";

    // One page fits the client area (600 x 400 less the margins) keeping
    // the letter page's proportions.
    const CRect rectPage = pPreview->GetPageRect(0);
    EXPECT_NEAR(rectPage.Height(), 400 - 16, 1);
    EXPECT_NEAR(rectPage.Width() * 6600.0 / 5100.0, rectPage.Height(), 2);
    CRect rectClient;
    pPreview->GetClientRect(&rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    view_->m_printed.clear();  // what the window's own paints printed
    pPreview->OnDraw(&canvas.cdc());
    EXPECT_EQ(std::vector<UINT>{1}, view_->m_printed);
    // The square sits an inch wide from the printing offset (150 pixels).
    const double s = rectPage.Width() / 5100.0;
    const CPoint ptSquare(rectPage.left + (int)((150 + 300) * s), rectPage.top + (int)((150 + 300) * s));
    EXPECT_EQ(PageColor(1), canvas.Pixel(ptSquare.x, ptSquare.y));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(rectPage.left + 2, rectPage.top + 2)) << "the paper outside it";
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(rectPage.right - 3, rectPage.bottom - 3));

    // Two pages side by side, then the next pages; the last one alone.
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(2u, pPreview->GetZoomOutPages());
    EXPECT_EQ(L"第 1-2 页", frame_->m_messages.back());
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(2u, pPreview->GetCurrentPage());
    EXPECT_EQ(L"第 2-3 页", frame_->m_messages.back());
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(2u, pPreview->GetCurrentPage()) << "page 4 does not exist: Next is disabled";
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(L"第 2 页", frame_->m_messages.back());
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(3u, pPreview->GetCurrentPage());
    EXPECT_EQ(L"第 3 页", frame_->m_messages.back());
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(3u, pPreview->GetCurrentPage());
    view_->m_printed.clear();
    pPreview->OnDraw(&canvas.cdc());
    EXPECT_EQ(std::vector<UINT>{3}, view_->m_printed);

    // Closing gives the frame its view back and ends the pass once.
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(nullptr, ::GetDlgItem(frame_->m_hWnd, AFX_IDW_PREVIEW_BAR));
    EXPECT_EQ(AFX_IDW_PANE_FIRST, view_->GetDlgCtrlID());
    EXPECT_TRUE(view_->IsWindowVisible());
    EXPECT_EQ(view_, frame_->GetActiveView());
    EXPECT_EQ(1, view_->m_nEnds);
}

TEST_F(PreviewFixture, ADocumentOfUnknownLengthIsKnownOnceItEnds) {
    ASSERT_TRUE(StartPreview());  // the view sets no maximum page: the base rule ends it after page 1
    CPreviewView* pPreview = Preview();
    ASSERT_NE(nullptr, pPreview);
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
    DibCanvas canvas(600, 400);
    view_->m_printed.clear();
    pPreview->OnDraw(&canvas.cdc());
    EXPECT_EQ(std::vector<UINT>{1}, view_->m_printed);
    EXPECT_EQ(1u, pPreview->m_pPreviewInfo->GetMaxPage());
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(1u, pPreview->GetCurrentPage());
}

TEST_F(PreviewFixture, WithoutAPrinterNoPreviewStartsAndTheFrameStaysAsItWas) {
    printer_.SetPresent(false);
    EXPECT_FALSE(StartPreview());
    EXPECT_EQ(nullptr, Preview());
    EXPECT_EQ(AFX_IDW_PANE_FIRST, view_->GetDlgCtrlID());
    EXPECT_TRUE(view_->IsWindowVisible());
    EXPECT_EQ(nullptr, ::GetDlgItem(frame_->m_hWnd, AFX_IDW_PREVIEW_BAR));
    EXPECT_EQ(0, view_->m_nBegins);
    EXPECT_EQ(0, view_->m_nEnds) << "a pass that never began does not end";
    EXPECT_EQ(view_, frame_->GetActiveView());
}

TEST_F(PreviewFixture, ThePageNumberComesFromItsLineOfThePageDescription) {
    ASSERT_TRUE(StartPreview());
    CPreviewView* pPreview = Preview();
    ASSERT_NE(nullptr, pPreview);
    pPreview->m_pPreviewInfo->m_strPageDesc = L"P%u\nPP%u-%u";
    frame_->m_messages.clear();
    pPreview->OnDisplayPageNumber(4, 1);
    pPreview->OnDisplayPageNumber(4, 2);
    pPreview->m_pPreviewInfo->m_strPageDesc = L"P%u";
    pPreview->OnDisplayPageNumber(4, 2);
    EXPECT_EQ((std::vector<CString>{L"P4", L"PP4-5"}), frame_->m_messages) << "no line 1: nothing shown";
}

}  // namespace
