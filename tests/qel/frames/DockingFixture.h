// Shared pieces of the docking tests: a fixed-size bar (its size along and
// across the row, a minimum length, an exclusive row), and a library frame
// with its four dock bars. The frame stays hidden: the dock bars and rows go
// by the bars' WS_VISIBLE style, and a hidden top-level window is destroyed
// without waiting for the X server.
#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "CQelPControlBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"

// A bar with a fixed size: length along its row, thickness across.
class FakeBar : public CQelPControlBar {
public:
    FakeBar(int nLength, int nThickness, int nMinLength = 1, BOOL bExclusive = FALSE)
        : m_nLength(nLength), m_nThickness(nThickness), m_nMinLength(nMinLength) {
        m_bExclusiveRow = bExclusive;
        SetDockingMode(1);
    }
    CSize CalcFixedLayout(BOOL, BOOL bHorz) override {
        return bHorz ? CSize(m_nLength, m_nThickness) : CSize(m_nThickness, m_nLength);
    }
    void GetMinSize(CSize& size) const override {
        size = IsHorizontal() ? CSize(m_nMinLength, m_nThickness) : CSize(m_nThickness, m_nMinLength);
    }
    BOOL IsResizable() const override { return FALSE; }
    void OnPressCloseButton() override { m_nClosePressed++; }
    // The full-size rectangle as kept, in the parent's client coordinates.
    CRect FullSizeInParent() const { return m_rectSavedDockedRect; }
    // Makes the window (a visible child of pParent) with the float and close bits.
    BOOL Make(CWnd* pParent, UINT nID, DWORD dwControlBarStyle = QelCBRS_FLOAT | QelCBRS_CLOSE) {
        if (!Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, nID, dwControlBarStyle)) return FALSE;
        SetEnabledAlignment(CBRS_ALIGN_ANY);
        return TRUE;
    }
    int m_nLength, m_nThickness, m_nMinLength;
    int m_nClosePressed = 0;
};

// A hidden library frame with its dock bars, and the bars made in it.
class DockingFrame {
public:
    explicit DockingFrame(BOOL bDockBars = TRUE, CQelPFrameWnd* pFrame = NULL);
    ~DockingFrame();
    DockingFrame(const DockingFrame&) = delete;
    DockingFrame& operator=(const DockingFrame&) = delete;

    CQelPFrameWnd* Frame() const { return frame_; }
    CQelPDockManager& Manager() const { return frame_->m_dockManager; }
    CQelPDockBar* DockBar(DWORD dwAlignment) const { return Manager().FindDockBar(dwAlignment, TRUE); }
    CRect Client() const;
    // Bars dock at every edge and panes may be pinned away to any edge; the
    // frame is shown without activation and laid out.
    void ShowWithAutoHide();

    // A new fixed bar, a child of the frame, not docked.
    FakeBar* NewBar(int nLength, int nThickness, int nMinLength = 1, BOOL bExclusive = FALSE);
    // A new bar docked in a new row at the end of the dock bar.
    FakeBar* DockNewRow(DWORD dwAlignment, int nLength, int nThickness, int nMinLength = 1, BOOL bExclusive = FALSE);
    // Docks a bar at a place given in the dock bar's client coordinates
    // (the row under that point, its along position).
    void DockAt(FakeBar* pBar, DWORD dwAlignment, CPoint ptClient);
    FakeBar* DockNewAt(DWORD dwAlignment, CPoint ptClient, int nLength, int nThickness, int nMinLength = 1,
                       BOOL bExclusive = FALSE);

    // The bar's window in its parent's client coordinates.
    static CRect InParent(CWnd* pBar);
    static int RowCount(CQelPDockBar* pDockBar) { return (int)pDockBar->GetRows().GetCount(); }
    static CQelPDockBarRow* Row(CQelPDockBar* pDockBar, int nIndex);
    // The sum of the visible rows' thicknesses.
    static int VisibleRowsThickness(CQelPDockBar* pDockBar);

private:
    CQelPFrameWnd* frame_;
    std::vector<std::unique_ptr<FakeBar>> bars_;
};
