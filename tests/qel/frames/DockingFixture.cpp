// Shared pieces of the docking tests (see the header).
#include "DockingFixture.h"

DockingFrame::DockingFrame(BOOL bDockBars, CQelPFrameWnd* pFrame)
    : frame_(pFrame != NULL ? pFrame : new CQelPFrameWnd) {
    frame_->Create(NULL, L"Docking", WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 640));
    if (bDockBars) frame_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->RecalcLayout();
}

DockingFrame::~DockingFrame() {
    CQelPDockManager::RestoringLayout = FALSE;
    CQelPDockManager::LayoutSuspended = FALSE;
    if (frame_->GetSafeHwnd() != NULL) frame_->DestroyWindow();  // the frame deletes itself
    bars_.clear();
}

CRect DockingFrame::Client() const {
    CRect rect;
    frame_->GetClientRect(&rect);
    return rect;
}

void DockingFrame::ShowWithAutoHide() {
    Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
    Manager().EnableAutoHidePanes(CBRS_ALIGN_ANY);
    frame_->ShowWindow(SW_SHOWNOACTIVATE);
    frame_->RecalcLayout();
}

FakeBar* DockingFrame::NewBar(int nLength, int nThickness, int nMinLength, BOOL bExclusive) {
    bars_.push_back(std::make_unique<FakeBar>(nLength, nThickness, nMinLength, bExclusive));
    FakeBar* pBar = bars_.back().get();
    pBar->Make(frame_, 100 + (UINT)bars_.size());
    return pBar;
}

FakeBar* DockingFrame::DockNewRow(DWORD dwAlignment, int nLength, int nThickness, int nMinLength, BOOL bExclusive) {
    FakeBar* pBar = NewBar(nLength, nThickness, nMinLength, bExclusive);
    Manager().AttachBarToDockSite(pBar, DockBar(dwAlignment)->GetDockBarID(), NULL);
    return pBar;
}

void DockingFrame::DockAt(FakeBar* pBar, DWORD dwAlignment, CPoint ptClient) {
    CQelPDockBar* pDockBar = DockBar(dwAlignment);
    const CSize size = pBar->CalcFixedLayout(FALSE, pDockBar->IsHorizontal());
    CRect rect(ptClient, size);
    pDockBar->ClientToScreen(&rect);
    Manager().AttachBarToDockSite(pBar, pDockBar->GetDockBarID(), &rect);
}

FakeBar* DockingFrame::DockNewAt(DWORD dwAlignment, CPoint ptClient, int nLength, int nThickness, int nMinLength,
                                 BOOL bExclusive) {
    FakeBar* pBar = NewBar(nLength, nThickness, nMinLength, bExclusive);
    DockAt(pBar, dwAlignment, ptClient);
    return pBar;
}

CRect DockingFrame::InParent(CWnd* pBar) {
    CRect rect;
    pBar->GetWindowRect(&rect);
    pBar->GetParent()->ScreenToClient(&rect);
    return rect;
}

CQelPDockBarRow* DockingFrame::Row(CQelPDockBar* pDockBar, int nIndex) {
    POSITION pos = pDockBar->GetRows().FindIndex(nIndex);
    return pos != NULL ? (CQelPDockBarRow*)pDockBar->GetRows().GetAt(pos) : NULL;
}

int DockingFrame::VisibleRowsThickness(CQelPDockBar* pDockBar) {
    int nSum = 0;
    for (POSITION pos = pDockBar->GetRows().GetHeadPosition(); pos != NULL;) {
        CQelPDockBarRow* pRow = (CQelPDockBarRow*)pDockBar->GetRows().GetNext(pos);
        if (pRow->IsVisible()) nSum += pRow->GetRowHeight();
    }
    return nSum;
}
