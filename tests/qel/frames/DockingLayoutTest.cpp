// The saved docking layout: a frame's groups and tabbed panes go through the
// workspace into "DockingCBAndSliders" and come back in a frame whose panes
// stand elsewhere; unknown ids, damaged values, a tab record of a pane the
// frame lacks, the document-pane section and the auto-hide record.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPAutoHideDockBar.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPRegistry.h"
#include "CQelPSlider.h"
#include "CQelPTabWnd.h"
#include "CQelPWorkspace.h"
#include "PaneFixture.h"

namespace {

// A hidden top-level window to hold a tab window.
class TestWindowHost {
public:
    TestWindowHost() { wnd_.CreateEx(0, AfxRegisterWndClass(0), L"Host", WS_POPUP, CRect(0, 0, 300, 200), NULL, 0); }
    ~TestWindowHost() { wnd_.DestroyWindow(); }
    CWnd* get() { return &wnd_; }

private:
    CWnd wnd_;
};

// A frame with panes 801.. (titles P801..), each docked on its own at an edge.
// Panes 801.. in lSharing may share a floating frame (multi-pane frames);
// every edge has an auto-hide strip.
class LayoutFrame {
public:
    explicit LayoutFrame(int nPanes, std::vector<DWORD> alignments = {}, std::vector<UINT> lSharing = {})
        : frame_(new CQelPFrameWnd) {
        frame_->Create(NULL, L"Layout", WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 640));
        frame_->EnableDocking(CBRS_ALIGN_ANY);
        frame_->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame_->m_dockManager.EnableAutoHidePanes(CBRS_ALIGN_ANY);
        frame_->ShowWindow(SW_SHOWNOACTIVATE);
        frame_->RecalcLayout();
        for (int i = 0; i < nPanes; i++) {
            panes_.push_back(std::make_unique<TestPane>());
            TestPane* p = panes_.back().get();
            CString strTitle;
            strTitle.Format(L"P%d", 801 + i);
            const BOOL bSharing = std::find(lSharing.begin(), lSharing.end(), (UINT)(801 + i)) != lSharing.end();
            p->Make(frame_, 801 + i, CRect(0, 0, 180, 220), TRUE,
                    WS_CHILD | WS_VISIBLE | CBRS_LEFT | (bSharing ? CBRS_FLOAT_MULTI : 0));
            p->SetWindowText(strTitle);
            const DWORD dwAlignment = i < (int)alignments.size() ? alignments[i] : CBRS_ALIGN_TOP;
            p->DockToFrameWindow(dwAlignment);
        }
    }
    ~LayoutFrame() {
        CQelPDockManager::RestoringLayout = FALSE;
        CQelPDockManager::LayoutSuspended = FALSE;
        if (frame_->GetSafeHwnd() != NULL) frame_->DestroyWindow();
    }
    CQelPFrameWnd* get() const { return frame_; }
    CQelPDockManager& Manager() const { return frame_->m_dockManager; }
    TestPane* Pane(UINT nID) const {
        for (const auto& p : panes_)
            if ((UINT)p->GetDlgCtrlID() == nID) return p.get();
        return NULL;
    }
    // Drops pane nDropped onto pane nTarget.
    CQelPBaseTabbedBar* Join(UINT nTarget, UINT nDropped) {
        CQelPDockingControlBar* pTabbed = NULL;
        Pane(nDropped)->AttachToTabWnd(Pane(nTarget), 0, TRUE, &pTabbed);
        return DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbed);
    }
    // The tab ids of the tabbed pane holding a pane, in tab order.
    std::vector<int> TabsAround(UINT nID) const {
        std::vector<int> ids;
        CQelPBaseTabbedBar* pTabbed = Pane(nID)->GetParentTabbedBar();
        if (pTabbed == NULL) return ids;
        for (int i = 0; i < pTabbed->GetTabCount(); i++) ids.push_back(pTabbed->GetTabPane(i)->GetDlgCtrlID());
        return ids;
    }
    int CountListed(CRuntimeClass* pRTC) const {
        int n = 0;
        for (POSITION pos = Manager().Bars.GetHeadPosition(); pos != NULL;)
            if (Manager().Bars.GetNext(pos)->IsKindOf(pRTC)) n++;
        return n;
    }

private:
    CQelPFrameWnd* frame_;
    std::vector<std::unique_ptr<TestPane>> panes_;
};

void PumpLayoutMessages() {
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

// The saved frame: tabs 802, 801 at the left; tabs 803, 804 at the right.
void SaveTwoTabbedPanes(CQelPWorkspace& workspace) {
    LayoutFrame saved(4, {CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_RIGHT});
    saved.Pane(801)->UndockControlBar(FALSE);
    ASSERT_NE(nullptr, saved.Join(802, 801));
    saved.Pane(804)->UndockControlBar(FALSE);
    ASSERT_NE(nullptr, saved.Join(803, 804));
    ASSERT_EQ((std::vector<int>{802, 801}), saved.TabsAround(801));
    ASSERT_TRUE(workspace.SaveFrameState(saved.get()));
}

TEST(DockingLayout, TabbedPanesComeBackThroughTheWorkspaceWithSideAndTabOrder) {
    AppRegistryScope registry(L"DockingLayoutRoundTrip");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    SaveTwoTabbedPanes(workspace);
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    ASSERT_TRUE(pReg->Open(workspace.GetRegSectionPath() + L"QelPDockManager-0"));
    EXPECT_TRUE(pReg->ValueExists(L"DockingCBAndSliders"));

    // Every pane of the new frame stands alone at the top.
    LayoutFrame loaded(4);
    ASSERT_TRUE(workspace.LoadFrameState(loaded.get()));
    EXPECT_EQ((std::vector<int>{802, 801}), loaded.TabsAround(801));
    EXPECT_EQ((std::vector<int>{803, 804}), loaded.TabsAround(803));
    CQelPBaseTabbedBar* pLeft = loaded.Pane(801)->GetParentTabbedBar();
    CQelPBaseTabbedBar* pRight = loaded.Pane(804)->GetParentTabbedBar();
    ASSERT_NE(nullptr, pLeft);
    ASSERT_NE(nullptr, pRight);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, pLeft->GetCurrentAlignment());
    EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, pRight->GetCurrentAlignment());
    EXPECT_TRUE(pLeft->IsWindowVisible());
    EXPECT_TRUE(pRight->IsWindowVisible());
    ASSERT_NE(nullptr, pLeft->GetDefaultSlider());
    BOOL bLeft = FALSE;
    EXPECT_NE(nullptr, pLeft->GetDefaultSlider()->FindContainer(pLeft, bLeft));
    EXPECT_NE(nullptr, loaded.Manager().Bars.Find(pLeft));
    EXPECT_NE(nullptr, loaded.Manager().Bars.Find(pRight));
    // The left group lies at the frame's left edge, the right one at its right edge.
    CRect rectClient, rectLeft, rectRight;
    loaded.get()->GetClientRect(&rectClient);
    loaded.get()->ClientToScreen(&rectClient);
    pLeft->GetWindowRect(&rectLeft);
    pRight->GetWindowRect(&rectRight);
    EXPECT_EQ(rectClient.left, rectLeft.left);
    EXPECT_EQ(rectClient.right, rectRight.right);
    EXPECT_FALSE(loaded.Manager().LoadFailed);
}

TEST(DockingLayout, PanesTheFrameNoLongerHasAreDropped) {
    AppRegistryScope registry(L"DockingLayoutUnknown");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    SaveTwoTabbedPanes(workspace);
    // Without 804 the right tabbed pane keeps 803 alone.
    LayoutFrame loaded(3);
    ASSERT_TRUE(loaded.Manager().LoadState(workspace.GetRegSectionPath(), 0));
    loaded.Manager().ApplyLoadedState();
    EXPECT_EQ((std::vector<int>{802, 801}), loaded.TabsAround(801));
    EXPECT_EQ((std::vector<int>{803}), loaded.TabsAround(803));
}

// A pane that the layout lists as docked and that is pinned away in the
// frame reading it leaves auto-hide mode as it is read.
TEST(DockingLayout, ADockedPaneOfTheLayoutLeavesAutoHideModeAsItIsRead) {
    AppRegistryScope registry(L"DockingLayoutUnpin");
    CQelPWorkspace workspace;
    {
        LayoutFrame saved(1, {CBRS_ALIGN_LEFT});
        ASSERT_TRUE(saved.Manager().SaveState(workspace.GetRegSectionPath(), 0));
    }
    LayoutFrame loaded(1, {CBRS_ALIGN_LEFT});
    TestPane* p = loaded.Pane(801);
    p->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE);
    ASSERT_TRUE(p->IsAutoHideMode());
    ASSERT_TRUE(loaded.Manager().LoadState(workspace.GetRegSectionPath(), 0));
    EXPECT_FALSE(p->IsAutoHideMode());
    loaded.Manager().ApplyLoadedState();
    EXPECT_FALSE(p->IsAutoHideMode());
    EXPECT_TRUE(p->IsWindowVisible());
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, p->GetCurrentAlignment());
}

// A pane widened at its edge comes back at its stored width.
TEST(DockingLayout, AWidenedPaneComesBackAtItsStoredWidth) {
    AppRegistryScope registry(L"DockingLayoutWidth");
    CQelPWorkspace workspace;
    int nSavedWidth = 0;
    {
        LayoutFrame saved(1, {CBRS_ALIGN_LEFT});
        CQelPSlider* pSlider = saved.Pane(801)->GetDefaultSlider();
        ASSERT_NE(nullptr, pSlider);
        CSize offset(60, 0);
        pSlider->MoveSlider(offset);
        CRect rect;
        saved.Pane(801)->GetWindowRect(&rect);
        nSavedWidth = rect.Width();
        ASSERT_TRUE(saved.Manager().SaveState(workspace.GetRegSectionPath(), 0));
    }
    LayoutFrame loaded(1, {CBRS_ALIGN_LEFT});
    CRect rect;
    loaded.Pane(801)->GetWindowRect(&rect);
    ASSERT_NE(nSavedWidth, rect.Width());
    ASSERT_TRUE(loaded.Manager().LoadState(workspace.GetRegSectionPath(), 0));
    loaded.Manager().ApplyLoadedState();
    loaded.Pane(801)->GetWindowRect(&rect);
    EXPECT_EQ(nSavedWidth, rect.Width());
}

TEST(DockingLayout, ATruncatedValueUndoesTheNewSlidersAndBlocksTheApply) {
    AppRegistryScope registry(L"DockingLayoutTruncated");
    CQelPWorkspace workspace;
    SaveTwoTabbedPanes(workspace);
    const CString strKey = workspace.GetRegSectionPath() + L"QelPDockManager-0";
    {
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(pReg->Open(strKey));
        LPBYTE pData = NULL;
        UINT nSize = 0;
        ASSERT_TRUE(pReg->ReadBinary(L"DockingCBAndSliders", &pData, &nSize));
        ASSERT_GT(nSize, 40u);
        // Cut inside the second group's record.
        ASSERT_TRUE(pReg->WriteBinary(L"DockingCBAndSliders", pData, nSize - 30));
        delete[] pData;
    }
    LayoutFrame loaded(4);
    const int nSliders = loaded.CountListed(RUNTIME_CLASS(CQelPSlider));
    EXPECT_FALSE(loaded.Manager().LoadState(workspace.GetRegSectionPath(), 0));
    EXPECT_TRUE(loaded.Manager().LoadFailed);
    EXPECT_TRUE(loaded.Manager().LoadedBars.IsEmpty());
    loaded.Manager().ApplyLoadedState();
    EXPECT_EQ(nSliders, loaded.CountListed(RUNTIME_CLASS(CQelPSlider)));
    EXPECT_EQ(nullptr, loaded.Pane(801)->GetParentTabbedBar());
    EXPECT_FALSE(loaded.Pane(801)->IsTabbed());
}

TEST(DockingLayout, AMissingValueIsNoLayout) {
    AppRegistryScope registry(L"DockingLayoutMissing");
    LayoutFrame frame(1);
    EXPECT_FALSE(frame.Manager().LoadState(NULL, 0));
    EXPECT_FALSE(frame.Manager().LoadFailed);
}

// An archive with one tab record of pane 999 in section 1, then the other sections.
void WriteArchiveWithUnknownTabRecord(CMemFile& file, int nDocumentPaneID) {
    CArchive ar(&file, CArchive::store);
    ar << (int)1 << (int)999;
    {
        TestWindowHost host;
        CQelPTabWnd tabs;
        tabs.Create(0, CRect(0, 0, 200, 100), host.get(), 1);
        CWnd a, b;
        a.Create(L"STATIC", L"a", WS_CHILD, CRect(0, 0, 5, 5), &tabs, 11);
        b.Create(L"STATIC", L"b", WS_CHILD, CRect(0, 0, 5, 5), &tabs, 12);
        tabs.m_bAutoDestroyWindow = FALSE;
        tabs.AddTab(&a, L"A", (UINT)-1, FALSE);
        tabs.AddTab(&b, L"B", (UINT)-1, FALSE);
        tabs.Serialize(ar);
        tabs.RemoveAllTabs();
    }
    ar << (int)0 << (int)0 << (int)0;
    ar << (int)1 << (int)nDocumentPaneID;
}

TEST(DockingLayout, ATabRecordOfAPaneTheFrameLacksIsSkippedInStep) {
    CQelPWorkspace workspace;  // a stored state of data version 0x90200
    workspace.m_nMajorVersion = 9;
    workspace.m_nMinorVersion = 20;
    ASSERT_EQ(0x90200, workspace.GetDataVersion());
    LayoutFrame frame(2);
    CMemFile file;
    WriteArchiveWithUnknownTabRecord(file, 802);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    EXPECT_NO_THROW(frame.Manager().Serialize(ar));
    EXPECT_TRUE(frame.Manager().LoadedTabbedBars.IsEmpty());
    // The reader reached the last section: pane 802 is a document pane now.
    EXPECT_NE(nullptr, frame.Manager().DocumentPanes.Find(frame.Pane(802)->GetSafeHwnd()));
    EXPECT_FALSE(frame.Pane(802)->IsWindowVisible());
}

TEST(DockingLayout, AnOlderDataVersionLeavesTheDocumentPanesUnread) {
    CQelPWorkspace workspace;
    workspace.m_nMajorVersion = 9;
    workspace.m_nMinorVersion = 0;
    ASSERT_LT(workspace.GetDataVersion(), 0x90200);
    LayoutFrame frame(2);
    CMemFile file;
    WriteArchiveWithUnknownTabRecord(file, 802);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    frame.Manager().Serialize(ar);
    EXPECT_TRUE(frame.Manager().DocumentPanes.IsEmpty());
    EXPECT_TRUE(frame.Pane(802)->IsWindowVisible());
}

// Without a workspace, and before the workspace read a stored version, the
// document panes' section is not read either.
TEST(DockingLayout, WithoutAStoredDataVersionTheDocumentPanesAreLeftUnread) {
    for (const bool bWorkspace : {false, true}) {
        std::unique_ptr<CQelPWorkspace> pWorkspace;
        if (bWorkspace) {
            pWorkspace.reset(new CQelPWorkspace);
            ASSERT_EQ(-1, pWorkspace->GetDataVersion());
        } else {
            ASSERT_EQ(nullptr, GetWorkspace());
        }
        LayoutFrame frame(2);
        CMemFile file;
        WriteArchiveWithUnknownTabRecord(file, 802);
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        EXPECT_NO_THROW(frame.Manager().Serialize(ar));
        EXPECT_TRUE(frame.Manager().DocumentPanes.IsEmpty()) << (bWorkspace ? "no version read" : "no workspace");
        EXPECT_TRUE(frame.Pane(802)->IsWindowVisible());
    }
}

// Before the layout is stored every floating frame forgets a bar that is no
// longer valid (here a pane that lost its id): the frame, left without a
// bar, is not written.
TEST(DockingLayout, AFloatingFrameForgetsABarThatIsNoLongerValidBeforeTheLayoutIsStored) {
    LayoutFrame frame(2);
    TestPane* p = frame.Pane(801);
    ASSERT_TRUE(p->FloatControlBar(CRect(300, 200, 500, 420), 0, true));
    CQelPMiniFrameWnd* pMini = p->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pMini);
    ASSERT_EQ(p, pMini->GetControlBar());
    p->SetDlgCtrlID(-1);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        frame.Manager().Serialize(ar);
    }
    EXPECT_EQ(nullptr, pMini->GetControlBar()) << "the frame forgot the bar";
    const ULONGLONG nLength = file.GetLength();
    BYTE* pBytes = file.Detach();
    const std::string bytes((const char*)pBytes, (size_t)nLength);
    free(pBytes);
    EXPECT_EQ(std::string::npos, bytes.find("CQelPMiniFrameWnd")) << "no floating frame record";
    p->SetDlgCtrlID(801);
}

TEST(DockingLayout, AnAutoHideRecordReadsBackWhatItWrote) {
    QelP_AUTOHIDEBAR_SAVE_INFO info;
    info.m_nBarID = 805;
    info.m_dwBarAlignment = CBRS_ALIGN_BOTTOM;
    info.m_bIsVisible = TRUE;
    info.m_rectBar = CRect(10, 20, 310, 120);
    info.m_bLastInGroup = FALSE;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        info.Serialize(ar);
    }
    // id, alignment, visible, count 0, 16 bytes, three flags.
    EXPECT_EQ(4u * 4 + 16 + 3 * 4, (UINT)file.GetLength());
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    QelP_AUTOHIDEBAR_SAVE_INFO back;
    back.Serialize(ar);
    EXPECT_EQ(805, back.m_nBarID);
    EXPECT_EQ((DWORD)CBRS_ALIGN_BOTTOM, back.m_dwBarAlignment);
    EXPECT_EQ(CRect(10, 20, 310, 120), back.m_rectBar);
    EXPECT_TRUE(back.m_bFirstInGroup);
    EXPECT_FALSE(back.m_bLastInGroup);
    EXPECT_TRUE(back.m_bActiveInGroup);
}

TEST(DockingLayout, AShortAutoHideRectangleRaisesEndOfFile) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << (int)805 << (int)0x1000 << (int)1 << (int)0 << (int)7;
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    QelP_AUTOHIDEBAR_SAVE_INFO back;
    try {
        back.Serialize(ar);
        FAIL() << "no exception";
    } catch (CArchiveException* e) {
        EXPECT_EQ(CArchiveException::endOfFile, e->m_cause);
        e->Delete();
    }
}

// The saved frame: tabs 801, 802 at the left, 803 floating, 804 pinned away
// at the right edge.
struct MixedLayout {
    CRect rectFloating;    // 803's floating frame
    CRect rectAutoHidden;  // 804's window
};
MixedLayout SaveMixedLayout(CQelPWorkspace& workspace) {
    MixedLayout saved;
    LayoutFrame frame(4, {CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT});
    frame.Pane(802)->UndockControlBar(FALSE);
    EXPECT_NE(nullptr, frame.Join(801, 802));
    EXPECT_TRUE(frame.Pane(803)->FloatControlBar(CRect(300, 200, 520, 460), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = frame.Pane(803)->GetParentMiniFrame(TRUE);
    EXPECT_NE(nullptr, pMiniFrame);
    if (pMiniFrame != NULL) pMiniFrame->GetWindowRect(&saved.rectFloating);
    EXPECT_NE(nullptr, frame.Pane(804)->SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, NULL, FALSE));
    frame.Pane(804)->GetWindowRect(&saved.rectAutoHidden);
    EXPECT_TRUE(workspace.SaveFrameState(frame.get()));
    PumpLayoutMessages();
    return saved;
}

TEST(DockingLayout, FloatingAutoHiddenAndTabbedPanesComeBackWithPlaceSideRectangleAndTabOrder) {
    AppRegistryScope registry(L"DockingLayoutMixed");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    const MixedLayout saved = SaveMixedLayout(workspace);
    ASSERT_FALSE(saved.rectFloating.IsRectEmpty());

    // Every pane of the new frame stands alone at the top.
    LayoutFrame loaded(4);
    ASSERT_TRUE(workspace.LoadFrameState(loaded.get()));
    PumpLayoutMessages();
    EXPECT_FALSE(loaded.Manager().LoadFailed);

    // Tab order and side.
    EXPECT_EQ((std::vector<int>{801, 802}), loaded.TabsAround(801));
    CQelPBaseTabbedBar* pTabbed = loaded.Pane(801)->GetParentTabbedBar();
    ASSERT_NE(nullptr, pTabbed);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, pTabbed->GetCurrentAlignment());

    // The floating pane in its own frame at the saved rectangle, shown.
    CQelPMiniFrameWnd* pMiniFrame = loaded.Pane(803)->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pMiniFrame);
    CRect rect;
    pMiniFrame->GetWindowRect(&rect);
    EXPECT_EQ(saved.rectFloating, rect);
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    EXPECT_TRUE(loaded.Pane(803)->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(nullptr, loaded.Manager().Bars.Find(loaded.Pane(803)));
    EXPECT_EQ(nullptr, loaded.Pane(803)->GetDefaultSlider());
    EXPECT_EQ(1, loaded.Manager().MiniFrames.GetCount());

    // The pinned-away pane on the right strip with its rectangle.
    TestPane* p = loaded.Pane(804);
    EXPECT_TRUE(p->IsAutoHideMode());
    EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, p->GetCurrentAlignment());
    ASSERT_NE(nullptr, p->GetAutoHideToolBar());
    EXPECT_EQ((CQelPDockBar*)loaded.Manager().FindAutoHideDockBar(CBRS_ALIGN_RIGHT),
              p->GetAutoHideToolBar()->GetParentDockBar());
    EXPECT_FALSE(p->GetStyle() & WS_VISIBLE);
    p->GetWindowRect(&rect);
    EXPECT_EQ(saved.rectAutoHidden.Size(), rect.Size());
    // Sliding out brings the pane back over the frame at its width.
    p->Slide(TRUE, TRUE);
    for (int i = 0; i < 100 && p->IsSliding(); i++) p->SendMessage(WM_TIMER, CQelPDockingControlBar::SlideOutTimerId);
    EXPECT_TRUE(p->GetStyle() & WS_VISIBLE);
    p->GetWindowRect(&rect);
    EXPECT_EQ(saved.rectAutoHidden.Width(), rect.Width());
}

TEST(DockingLayout, AGroupPinnedAwayKeepsItsGroupFlags) {
    AppRegistryScope registry(L"DockingLayoutAutoHideGroup");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    {
        LayoutFrame frame(3, {CBRS_ALIGN_BOTTOM});
        for (UINT nID : {802u, 803u}) {
            frame.Pane(nID)->UndockControlBar(FALSE);
            ASSERT_NE(nullptr, frame.Join(801, nID));
        }
        CQelPBaseTabbedBar* pTabbed = frame.Pane(801)->GetParentTabbedBar();
        ASSERT_NE(nullptr, pTabbed);
        pTabbed->GetTabWindow()->SetActiveTab(1);
        pTabbed->SetAutoHideMode(TRUE, CBRS_ALIGN_BOTTOM, NULL, FALSE);
        ASSERT_TRUE(frame.Pane(802)->IsAutoHideMode());
        ASSERT_TRUE(workspace.SaveFrameState(frame.get()));
        PumpLayoutMessages();
    }
    LayoutFrame loaded(3);
    ASSERT_TRUE(workspace.LoadFrameState(loaded.get()));
    PumpLayoutMessages();
    CQelPAutoHideDockBar* pStrip = loaded.Manager().FindAutoHideDockBar(CBRS_ALIGN_BOTTOM);
    ASSERT_NE(nullptr, pStrip);
    for (int i = 0; i < 3; i++) {
        TestPane* p = loaded.Pane(801 + i);
        ASSERT_TRUE(p->IsAutoHideMode()) << i;
        CQelPAutoHideToolBar* pToolBar = p->GetAutoHideToolBar();
        ASSERT_NE(nullptr, pToolBar) << i;
        EXPECT_EQ((CQelPDockBar*)pStrip, pToolBar->GetParentDockBar()) << i;
        EXPECT_EQ(i == 0, pToolBar->m_bFirstInGroup) << i;
        EXPECT_EQ(i == 2, pToolBar->m_bLastInGroup) << i;
        EXPECT_EQ(i == 1, pToolBar->m_bActiveInGroup) << i;
    }
    // Unpinning one gives the group back as one tabbed pane.
    loaded.Pane(803)->SetAutoHideMode(FALSE, CBRS_ALIGN_BOTTOM);
    EXPECT_EQ((std::vector<int>{801, 802, 803}), loaded.TabsAround(802));
}

TEST(DockingLayout, AMultiPaneFrameComesBackWithItsTabbedPane) {
    AppRegistryScope registry(L"DockingLayoutMulti");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    CRect rectSaved;
    {
        LayoutFrame frame(2, {CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT}, {801, 802});
        ASSERT_TRUE(frame.Pane(801)->FloatControlBar(CRect(280, 180, 520, 480), 0, true));
        ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, frame.Pane(801)->GetParentMiniFrame(TRUE)));
        frame.Pane(802)->UndockControlBar(FALSE);
        ASSERT_NE(nullptr, frame.Join(801, 802));
        ASSERT_EQ((std::vector<int>{801, 802}), frame.TabsAround(801));
        frame.Pane(801)->GetParentMiniFrame(TRUE)->GetWindowRect(&rectSaved);
        ASSERT_TRUE(workspace.SaveFrameState(frame.get()));
        PumpLayoutMessages();
    }
    LayoutFrame loaded(2, {CBRS_ALIGN_RIGHT, CBRS_ALIGN_RIGHT}, {801, 802});
    ASSERT_TRUE(workspace.LoadFrameState(loaded.get()));
    PumpLayoutMessages();
    EXPECT_EQ((std::vector<int>{801, 802}), loaded.TabsAround(801));
    CQelPBaseTabbedBar* pTabbed = loaded.Pane(801)->GetParentTabbedBar();
    ASSERT_NE(nullptr, pTabbed);
    CQelPMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pTabbed->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pFrame);
    CRect rect;
    pFrame->GetWindowRect(&rect);
    EXPECT_EQ(rectSaved, rect);
    EXPECT_TRUE(pTabbed->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(nullptr, loaded.Pane(801)->GetDefaultSlider());
    EXPECT_EQ(nullptr, loaded.Manager().Bars.Find(loaded.Pane(802)));
    EXPECT_EQ(1, loaded.Manager().MiniFrames.GetCount());
}

// A loaded multi-pane frame applies its part of the layout itself: asked
// directly, its tabbed pane takes back the panes it held as tabs (the two
// panes are docked in the reading frame) and shows the first one.
TEST(DockingLayout, ALoadedMultiPaneFrameTakesItsTabsBackItself) {
    AppRegistryScope registry(L"DockingLayoutMultiDirect");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    {
        LayoutFrame frame(2, {CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT}, {801, 802});
        ASSERT_TRUE(frame.Pane(801)->FloatControlBar(CRect(280, 180, 520, 480), 0, true));
        frame.Pane(802)->UndockControlBar(FALSE);
        ASSERT_NE(nullptr, frame.Join(801, 802));
        ASSERT_TRUE(workspace.SaveFrameState(frame.get()));
        PumpLayoutMessages();
    }
    LayoutFrame loaded(2, {CBRS_ALIGN_RIGHT, CBRS_ALIGN_RIGHT}, {801, 802});
    ASSERT_TRUE(loaded.Manager().LoadState(workspace.GetRegSectionPath(), 0));
    ASSERT_EQ(1, loaded.Manager().LoadedMiniFrames.GetCount());
    CQelPMultiMiniFrameWnd* pFrame =
        DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, loaded.Manager().LoadedMiniFrames.GetHead());
    ASSERT_NE(nullptr, pFrame);
    pFrame->ApplyLoadedState(&loaded.Manager());
    PumpLayoutMessages();
    EXPECT_EQ((std::vector<int>{801, 802}), loaded.TabsAround(801));
    CQelPBaseTabbedBar* pTabbed = loaded.Pane(801)->GetParentTabbedBar();
    ASSERT_NE(nullptr, pTabbed);
    EXPECT_EQ(pFrame, pTabbed->GetParentMiniFrame(TRUE));
    EXPECT_EQ(0, pTabbed->GetTabWindow()->GetActiveTab());
    EXPECT_EQ(nullptr, loaded.Pane(801)->GetDefaultSlider()) << "the docked pane left its place";
    EXPECT_EQ(nullptr, loaded.Pane(802)->GetDefaultSlider());
}

// A floating frame's tabbed pane whose tabs the reading frame no longer has
// leaves the frame and goes; the frame keeps its other pane.
TEST(DockingLayout, AFloatingFramesTabbedPaneWithAllItsTabsMissingGoes) {
    AppRegistryScope registry(L"DockingLayoutMultiTabsMissing");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    {
        LayoutFrame frame(3, {CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT}, {801, 802, 803});
        ASSERT_TRUE(frame.Pane(801)->FloatControlBar(CRect(280, 180, 520, 480), 0, true));
        CQelPMultiMiniFrameWnd* pFrame =
            DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, frame.Pane(801)->GetParentMiniFrame(TRUE));
        ASSERT_NE(nullptr, pFrame);
        ASSERT_TRUE(frame.Pane(802)->FloatControlBar(CRect(600, 180, 760, 400), 0, true));
        CRect rect;
        frame.Pane(801)->GetWindowRect(&rect);
        ::SetCursorPos(rect.right - 4, rect.CenterPoint().y);
        ASSERT_FALSE(pFrame->DockBarAtCursor(frame.Pane(802)));
        PumpLayoutMessages();
        frame.Pane(803)->UndockControlBar(FALSE);
        ASSERT_NE(nullptr, frame.Join(802, 803));
        ASSERT_EQ(2, pFrame->HasBar());
        ASSERT_EQ(pFrame, frame.Pane(803)->GetParentMiniFrame(TRUE));
        ASSERT_TRUE(workspace.SaveFrameState(frame.get()));
        PumpLayoutMessages();
    }
    LayoutFrame loaded(1, {CBRS_ALIGN_RIGHT}, {801});
    ASSERT_TRUE(workspace.LoadFrameState(loaded.get()));
    PumpLayoutMessages();
    CQelPMultiMiniFrameWnd* pFrame =
        DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, loaded.Pane(801)->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pFrame);
    EXPECT_EQ(1, pFrame->HasBar());
    EXPECT_TRUE(pFrame->GetContainerManager().ListsBar(loaded.Pane(801)));
    int nTabbed = 0;
    for (CWnd* pChild = pFrame->GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetNextWindow())
        if (DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, CWnd::FromHandlePermanent(pChild->GetSafeHwnd())) != NULL) nTabbed++;
    EXPECT_EQ(0, nTabbed);
    EXPECT_EQ(1, loaded.Manager().MiniFrames.GetCount());
}

TEST(DockingLayout, FloatingAndAutoHiddenPanesTheFrameLacksAreDropped) {
    AppRegistryScope registry(L"DockingLayoutMixedUnknown");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    SaveMixedLayout(workspace);
    // Without 803 and 804: no floating frame stays, nothing is pinned away.
    LayoutFrame loaded(2);
    ASSERT_TRUE(workspace.LoadFrameState(loaded.get()));
    PumpLayoutMessages();
    EXPECT_EQ((std::vector<int>{801, 802}), loaded.TabsAround(801));
    EXPECT_EQ(0, loaded.Manager().MiniFrames.GetCount());
    EXPECT_TRUE(loaded.Manager().AutoHideBars.IsEmpty());
    EXPECT_EQ(1, loaded.Manager().LoadedAutoHideBars.GetCount());
    EXPECT_EQ(nullptr, loaded.Manager().LoadedAutoHideBars.GetHead().m_pSavedBar);
}

TEST(DockingLayout, ATruncatedValueLeavesNoLoadedFloatingFrame) {
    AppRegistryScope registry(L"DockingLayoutMixedTruncated");
    CQelPWorkspace workspace;
    SaveMixedLayout(workspace);
    const CString strKey = workspace.GetRegSectionPath() + L"QelPDockManager-0";
    {
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(pReg->Open(strKey));
        LPBYTE pData = NULL;
        UINT nSize = 0;
        ASSERT_TRUE(pReg->ReadBinary(L"DockingCBAndSliders", &pData, &nSize));
        // Cut inside the auto-hide record, after the floating frame: the
        // record's rectangle and flags (28 bytes) and section 5 (8 bytes).
        ASSERT_TRUE(pReg->WriteBinary(L"DockingCBAndSliders", pData, nSize - 8 - 20));
        delete[] pData;
    }
    LayoutFrame loaded(4);
    const int nSliders = loaded.CountListed(RUNTIME_CLASS(CQelPSlider));
    EXPECT_FALSE(loaded.Manager().LoadState(workspace.GetRegSectionPath(), 0));
    EXPECT_TRUE(loaded.Manager().LoadFailed);
    EXPECT_TRUE(loaded.Manager().LoadedMiniFrames.IsEmpty());
    PumpLayoutMessages();
    EXPECT_EQ(0, loaded.Manager().MiniFrames.GetCount());
    loaded.Manager().ApplyLoadedState();
    PumpLayoutMessages();
    EXPECT_EQ(nSliders, loaded.CountListed(RUNTIME_CLASS(CQelPSlider)));
    EXPECT_EQ(nullptr, loaded.Pane(803)->GetParentMiniFrame(TRUE));
    EXPECT_FALSE(loaded.Pane(804)->IsAutoHideMode());
}

}  // namespace
