// The library SDI frame's docking side: the first pane takes what the bars
// leave, the view-bar commands toggle their bars, sizing re-lays out the
// dock bars.
#include <afxres.h>
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPTabbedControlBar.h"
#include "DialogTemplate.h"
#include "DockingFixture.h"
#include "FrameTestDoubles.h"

namespace {

TEST(FrameDocking, TheFirstPaneFillsWhatTheBarsLeave) {
    DockingFrame f;
    CWnd pane;
    ASSERT_TRUE(pane.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), f.Frame(),
                            AFX_IDW_PANE_FIRST));
    f.DockNewRow(CBRS_ALIGN_TOP, 200, 28);
    f.DockNewRow(CBRS_ALIGN_LEFT, 100, 40);
    FakeBar* status = f.NewBar(0, 20);
    status->SetBarAlignment(CBRS_ALIGN_BOTTOM);
    f.Frame()->AddControlBar(status);
    f.Frame()->RecalcLayout();
    const CRect client = f.Client();
    const CRect expected(client.left + 40, client.top + 28, client.right, client.bottom - 20);
    EXPECT_EQ(expected, f.Manager().InnerDockRect);
    EXPECT_EQ(expected, DockingFrame::InParent(&pane));
    EXPECT_NE(0u, pane.GetStyle() & WS_CLIPSIBLINGS);
    // The frame grows: the pane follows.
    f.Frame()->SetWindowPos(NULL, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const CRect grown = f.Client();
    EXPECT_EQ(CRect(grown.left + 40, grown.top + 28, grown.right, grown.bottom - 20), DockingFrame::InParent(&pane));
    EXPECT_EQ(CRect(grown.left, grown.top, grown.right, grown.top + 28),
              DockingFrame::InParent(f.DockBar(CBRS_ALIGN_TOP)));
    pane.DestroyWindow();
}

TEST(FrameDocking, ViewToolbarTogglesTheBarWithThatId) {
    DockingFrame f;
    FakeBar* toolbar = f.DockNewRow(CBRS_ALIGN_TOP, 200, 28);
    toolbar->SetDlgCtrlID(ID_VIEW_TOOLBAR);
    CheckRecorder ui;
    ui.m_nID = ID_VIEW_TOOLBAR;
    ui.DoUpdate(f.Frame(), FALSE);
    EXPECT_EQ(1, ui.m_nCheck);
    f.Frame()->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(toolbar->IsVisible());
    EXPECT_EQ(0, f.DockBar(CBRS_ALIGN_TOP)->GetThickness());
    EXPECT_EQ(f.Client().top, f.Manager().InnerDockRect.top);
    ui.DoUpdate(f.Frame(), FALSE);
    EXPECT_EQ(0, ui.m_nCheck);
    f.Frame()->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_TRUE(toolbar->IsVisible());
    EXPECT_EQ(28, f.DockBar(CBRS_ALIGN_TOP)->GetThickness());
    EXPECT_EQ(f.Client().top + 28, f.Manager().InnerDockRect.top);
    // Without a bar of that id the command is not the frame's.
    EXPECT_FALSE(f.Frame()->OnCmdMsg(ID_VIEW_STATUS_BAR, CN_COMMAND, NULL, NULL));
}

TEST(FrameDocking, GetDockManagerFindsTheFramesManagerAndMarksADialogProgram) {
    DockingFrame f;
    EXPECT_EQ(&f.Manager(), g_QelGlobalUtils.GetDockManager(f.Frame()));
    EXPECT_EQ(f.Frame(), f.Manager().GetDockSiteFrameWnd());
    EXPECT_EQ(nullptr, g_QelGlobalUtils.GetDockManager(NULL));
    EXPECT_EQ(nullptr, g_QelGlobalUtils.GetDockManager(f.DockBar(CBRS_ALIGN_TOP))) << "a bar is no frame";

    DialogTemplate t(L"Main", 100, 60, WS_POPUP);
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t.get(), NULL));
    CWinThread* pThread = AfxGetThread();
    CWnd* pSavedMain = pThread->m_pMainWnd;
    const BOOL bSavedDialogApp = g_QelGlobalUtils.bIsDialogApp;
    g_QelGlobalUtils.bIsDialogApp = FALSE;
    EXPECT_EQ(nullptr, g_QelGlobalUtils.GetDockManager(&dialog));
    EXPECT_FALSE(g_QelGlobalUtils.bIsDialogApp) << "not the main window";
    pThread->m_pMainWnd = &dialog;
    EXPECT_EQ(nullptr, g_QelGlobalUtils.GetDockManager(&dialog));
    EXPECT_TRUE(g_QelGlobalUtils.bIsDialogApp);
    g_QelGlobalUtils.bIsDialogApp = bSavedDialogApp;
    pThread->m_pMainWnd = pSavedMain;
    dialog.DestroyWindow();
}

TEST(FrameDocking, ForceAdjustLayoutLaysTheFrameOutAgain) {
    DockingFrame f;
    FakeBar* status = f.NewBar(0, 20);
    status->SetBarAlignment(CBRS_ALIGN_BOTTOM);
    f.Frame()->AddControlBar(status);
    f.Frame()->RecalcLayout();
    const CRect client = f.Client();
    EXPECT_EQ(client.bottom - 20, f.Manager().InnerDockRect.bottom);
    status->m_nThickness = 30;
    // With the tabs at the bottom only a forced request does anything; with
    // the tabs on top an unforced one lays the frame out too.
    g_QelGlobalUtils.ForceAdjustLayout(&f.Manager(), FALSE, TRUE);
    EXPECT_EQ(client.bottom - 20, f.Manager().InnerDockRect.bottom);
    g_QelGlobalUtils.ForceAdjustLayout(&f.Manager(), TRUE, TRUE);
    EXPECT_EQ(client.bottom - 30, f.Manager().InnerDockRect.bottom);
    status->m_nThickness = 40;
    const BOOL bSavedLocation = CQelPTabbedControlBar::TabLocation;
    CQelPTabbedControlBar::TabLocation = TRUE;
    g_QelGlobalUtils.ForceAdjustLayout(&f.Manager(), FALSE, TRUE);
    CQelPTabbedControlBar::TabLocation = bSavedLocation;
    EXPECT_EQ(client.bottom - 40, f.Manager().InnerDockRect.bottom);
    EXPECT_EQ(client, f.Client()) << "the frame is back at its size";
    EXPECT_FALSE(g_QelGlobalUtils.bFrameMaximized);
}

}  // namespace
