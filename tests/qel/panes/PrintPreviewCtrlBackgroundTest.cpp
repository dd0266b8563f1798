// The print preview control's background and its page notice from painting:
// in backstage mode the parent paints its own background under the control
// (in the parent's coordinates), otherwise the face colour fills it; a page
// count that becomes known while pages are drawn updates the scroll bar (here:
// hides it) and
// tells the parent once. The printer is the stand-in of tests/support.
#include <afxpriv.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPPrintPreviewCtrl.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "StandInPrinter.h"

namespace {

const UINT kBackPageNotify = 733;
const COLORREF kParentLeft = RGB(200, 30, 40);
const COLORREF kParentRight = RGB(30, 40, 200);

// A parent whose background is red left of x = 300 and blue right of it.
class StripedParent : public CWnd {
public:
    StripedParent() {
        CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 900, 900, NULL, NULL);
    }
    ~StripedParent() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
        pDC->FillSolidRect(0, 0, 300, 900, kParentLeft);
        pDC->FillSolidRect(300, 0, 600, 900, kParentRight);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(StripedParent, CWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// Nine pages; while painting, printing the page it is told lowers the
// maximum page, as a view finding its end does.
class EndFindingView : public CView {
public:
    UINT m_nEndsAt = 0;  // the page whose printing sets the maximum page to itself; 0 none
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        pInfo->SetMaxPage(9);
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        pDC->FillSolidRect(0, 0, 600, 600, RGB(20 * pInfo->m_nCurPage, 100, 200));
        if (m_nEndsAt != 0 && pInfo->m_nCurPage == m_nEndsAt) pInfo->SetMaxPage(m_nEndsAt);
    }
};

class DrawnPreviewCtrl : public CQelPPrintPreviewCtrl {
public:
    using CQelPPrintPreviewCtrl::OnDraw;
};

}  // namespace

// The control at (250, 40) of the striped parent, 500 x 700, previewing
// the nine pages.
class PreviewBackgroundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        view_ = new EndFindingView;
        ASSERT_TRUE(view_->Create(NULL, L"view", WS_CHILD, CRect(0, 0, 10, 10), &parent_, 5));
        ASSERT_TRUE(ctrl_.Create(WS_VISIBLE, CRect(250, 40, 750, 740), &parent_, 9));
    }
    void TearDown() override {
        recorder_.reset();
        if (ctrl_.GetSafeHwnd() != NULL) ctrl_.DestroyWindow();
        if (view_->GetSafeHwnd() != NULL) view_->DestroyWindow();  // the view deletes itself
        FlushEvents();
    }
    std::unique_ptr<DibCanvas> Draw() {
        CRect rect;
        ctrl_.GetClientRect(rect);
        auto canvas = std::make_unique<DibCanvas>(rect.Width(), rect.Height(), RGB(1, 2, 3));
        ctrl_.OnDraw(&canvas->cdc());
        return canvas;
    }

    StandInPrinter printer_;
    StripedParent parent_;
    DrawnPreviewCtrl ctrl_;
    EndFindingView* view_ = NULL;
    std::unique_ptr<MessageRecorder> recorder_;
};

TEST_F(PreviewBackgroundFixture, InBackstageModeTheParentPaintsItsBackgroundUnderTheControl) {
    ctrl_.SendMessage(QelM_ONSETCONTROBACKSTAGEMMODE);
    ctrl_.SetPrintView(view_);
    auto canvas = Draw();
    // The top margin: the parent's x 260 and 299 are red, 300 and 700 blue.
    EXPECT_EQ(kParentLeft, canvas->Pixel(10, 2));
    EXPECT_EQ(kParentLeft, canvas->Pixel(49, 2));
    EXPECT_EQ(kParentRight, canvas->Pixel(50, 2));
    EXPECT_EQ(kParentRight, canvas->Pixel(450, 2));
}

TEST_F(PreviewBackgroundFixture, OutsideBackstageModeTheFaceColourFillsTheBackground) {
    ctrl_.SetPrintView(view_);
    auto canvas = Draw();
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, canvas->Pixel(10, 2));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, canvas->Pixel(450, 2));
}

TEST_F(PreviewBackgroundFixture, APageCountFoundWhilePaintingUpdatesTheBarAndTellsTheParentOnce) {
    ctrl_.SetPageNotification(kBackPageNotify);
    ctrl_.SetPrintView(view_);
    ASSERT_EQ(9u, ctrl_.GetMaxPage());
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ASSERT_TRUE(ctrl_.GetScrollInfo(SB_VERT, &si, SIF_ALL));
    ASSERT_EQ(8, si.nMax) << "nine rows of one page";
    ASSERT_NE(0u, ctrl_.GetStyle() & WS_VSCROLL);
    view_->m_nEndsAt = 1;
    recorder_ = std::make_unique<MessageRecorder>(parent_.m_hWnd);
    Draw();
    EXPECT_EQ(1u, ctrl_.GetMaxPage());
    EXPECT_EQ(std::vector<WPARAM>{kBackPageNotify}, recorder_->WParamsOf(WM_COMMAND));
    EXPECT_EQ(0u, ctrl_.GetStyle() & WS_VSCROLL) << "one page: no bar";

    // Painting again with the count unchanged tells nothing more.
    ctrl_.Invalidate();
    Draw();
    EXPECT_EQ(std::vector<WPARAM>{kBackPageNotify}, recorder_->WParamsOf(WM_COMMAND));
}
