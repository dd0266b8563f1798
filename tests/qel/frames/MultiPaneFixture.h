// A docking frame whose panes float in multi-pane frames and can be made into
// tabbed panes, docked or floating: the fixture of the tests that move panes
// between tabbed panes and floating frames.
#pragma once
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "PaneFixture.h"

template <class TPane>
class MultiPaneFixture : public ::testing::Test {
protected:
    // Pane nFirstId + 1, + 2, ... in creation order.
    explicit MultiPaneFixture(UINT nFirstId) : frame(TRUE), nFirstId_(nFirstId) {}
    void SetUp() override {
        frame.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
    }
    void TearDown() override {
        if (CWnd* pCapture = CWnd::GetCapture()) pCapture->SendMessage(WM_CANCELMODE);
        ::ReleaseCapture();
        Pump();
    }
    static void Pump() {
        MSG msg;
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    }
    // A new pane of the frame, not docked; with bMulti it floats in multi-pane frames.
    TPane* NewPane(LPCTSTR lpszTitle, BOOL bMulti = TRUE) {
        panes.push_back(std::make_unique<TPane>());
        TPane* p = panes.back().get();
        p->Make(frame.Frame(), nFirstId_ + (UINT)panes.size(), CRect(0, 0, 200, 300), TRUE,
                WS_CHILD | WS_VISIBLE | CBRS_LEFT | (bMulti ? CBRS_FLOAT_MULTI : 0));
        p->SetWindowText(lpszTitle);
        return p;
    }
    // A pane docked at an edge.
    TPane* DockedPane(DWORD dwAlignment, LPCTSTR lpszTitle, BOOL bMulti = TRUE) {
        TPane* p = NewPane(lpszTitle, bMulti);
        p->DockToFrameWindow(dwAlignment);
        return p;
    }
    // A pane floating alone in a frame of several panes at rect.
    TPane* FloatingPane(LPCTSTR lpszTitle, const CRect& rect) {
        TPane* p = DockedPane(CBRS_ALIGN_TOP, lpszTitle);
        if (!p->FloatControlBar(rect, 0, true)) return NULL;
        return p;
    }
    // The frame of several panes the pane floats in, NULL when none.
    static CQelPMultiMiniFrameWnd* FrameOf(CWnd* pPane) {
        CQelPDockingControlBar* p = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pPane);
        return p != NULL ? DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, p->GetParentMiniFrame(TRUE)) : NULL;
    }
    // A tabbed pane made inside a multi-pane floating frame: the first pane
    // floats, the others were docked at the given edges and join it.
    CQelPBaseTabbedBar* FloatingTabbed(std::vector<TPane*>& tabs, std::vector<DWORD> edges) {
        for (size_t i = 0; i < edges.size(); i++) {
            CString strTitle;
            strTitle.Format(L"Tab%d", (int)i);
            tabs.push_back(DockedPane(edges[i], strTitle));
        }
        if (!tabs[0]->FloatControlBar(CRect(300, 200, 560, 480), 0, true)) return NULL;
        CQelPDockingControlBar* pTabbed = NULL;
        for (size_t i = 1; i < tabs.size(); i++) {
            // As a drag does, the pane remembers its docked place first.
            tabs[i]->StoreRecentDockInfo();
            tabs[i]->UndockControlBar(FALSE);
            if (tabs[i]->AttachToTabWnd(tabs[0], 0, TRUE, i == 1 ? &pTabbed : NULL) == NULL) return NULL;
        }
        return DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbed);
    }

    DockingFrame frame;
    std::vector<std::unique_ptr<TPane>> panes;

private:
    UINT nFirstId_;
};
