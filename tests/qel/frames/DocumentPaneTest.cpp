// Document panes: a docking pane shown as a tabbed document of a library MDI
// frame goes back to wait, hidden, with the frame's dock manager when its
// document closes and becomes a document again when shown; the bars menu
// lists such panes after the others; a destroyed pane leaves no entry (and
// no document) pointing at it; the docking layout saves the waiting panes
// and takes them out of any place on loading. And where the pane menu offers
// the tabbed-document item.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

#include "CQelPBaseTabbedBar.h"
#include "CQelPContextMenuManager.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPWorkspace.h"
#include "MessagePump.h"
#include "PaneFixture.h"
#include "QelThemeTable.h"

namespace {

const UINT kCustomize = 0x7F00;

// A library MDI frame that docks panes, allows tabbed documents and offers
// the bars menu; the panes made in it go after it.
class DocumentPanesTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = NewFrame();
        ASSERT_NE(nullptr, frame);
    }
    void TearDown() override {
        for (HWND hwnd : detached)
            if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
        for (CQelPMDIFrameWnd* p : frames)
            if (::IsWindow(p->GetSafeHwnd())) p->DestroyWindow();
        CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;
        CQelPMDIFrameWnd::s_hwndActiveDetached = NULL;
    }
    CQelPMDIFrameWnd* NewFrame() {
        CQelPMDIFrameWnd* p = new CQelPMDIFrameWnd;
        if (!p->Create(NULL, L"Documents", WS_OVERLAPPEDWINDOW, CRect(30, 30, 830, 630))) return NULL;
        frames.push_back(p);
        p->EnableDocking(CBRS_ALIGN_ANY);
        p->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
        p->m_dockManager.EnableAutoHidePanes(CBRS_ALIGN_ANY);
        p->m_dockManager.EnableBarsMenu(TRUE, kCustomize, L"Customize...");
        p->EnableTabbedDocuments(TRUE);
        p->ShowWindow(SW_SHOWNOACTIVATE);
        p->RecalcLayout();
        return p;
    }
    // A pane of the frame, docked at the edge (0: not docked).
    TestPane* NewPane(CQelPMDIFrameWnd* pFrame, UINT nID, LPCTSTR lpszTitle, DWORD dwAlignment = CBRS_ALIGN_LEFT) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        if (!p->Make(pFrame, nID, CRect(0, 0, 150, 250))) return NULL;
        p->SetWindowText(lpszTitle);
        if (dwAlignment != 0) p->DockToFrameWindow(dwAlignment);
        return p;
    }
    TestPane* NewPane(UINT nID, LPCTSTR lpszTitle, DWORD dwAlignment = CBRS_ALIGN_LEFT) {
        return NewPane(frame, nID, lpszTitle, dwAlignment);
    }
    // The pane as a tabbed document, its document closed again.
    static void CloseDocumentOf(TestPane* p) {
        if (CQelPMDIChildWnd* pChild = p->GetHostingDocument()) pChild->SendMessage(WM_CLOSE);
    }
    static std::vector<HWND> Waiting(CQelPMDIFrameWnd* pFrame) {
        std::vector<HWND> result;
        for (POSITION pos = pFrame->m_dockManager.DocumentPanes.GetHeadPosition(); pos != NULL;)
            result.push_back(pFrame->m_dockManager.DocumentPanes.GetNext(pos));
        return result;
    }
    std::vector<HWND> Waiting() const { return Waiting(frame); }
    // The texts of the bars menu ("-" for a separator) and its command ids.
    std::vector<CString> BarsMenu(std::vector<UINT>* pIds = NULL, BOOL bToolbarsOnly = FALSE) {
        CMenu menu;
        menu.CreatePopupMenu();
        frame->m_dockManager.BuildBarsMenu(menu, bToolbarsOnly);
        std::vector<CString> texts;
        for (int i = 0; i < (int)menu.GetMenuItemCount(); i++) {
            CString strText;
            menu.GetMenuString(i, strText, MF_BYPOSITION);
            texts.push_back(menu.GetMenuItemID(i) == 0 ? CString(L"-") : strText);
            if (pIds != NULL) pIds->push_back(menu.GetMenuItemID(i));
        }
        menu.DestroyMenu();
        return texts;
    }
    // A command of a freshly built bars menu.
    BOOL ChooseFromBarsMenu(UINT nID) {
        BarsMenu();
        return frame->m_dockManager.RouteBarCommand(nID, CN_COMMAND, NULL, NULL);
    }

    CQelPMDIFrameWnd* frame = NULL;
    std::vector<CQelPMDIFrameWnd*> frames;
    std::vector<HWND> detached;
    std::vector<std::unique_ptr<TestPane>> panes;
};

TEST_F(DocumentPanesTest, APaneWhoseDocumentClosesWaitsHiddenAndComesBackAsADocumentWhenShown) {
    TestPane* p = NewPane(0x7301, L"Output");
    p->ConvertToTabbedDocument(TRUE);
    CQelPMDIChildWnd* pChild = p->GetHostingDocument();
    ASSERT_NE(nullptr, pChild);
    EXPECT_TRUE(Waiting().empty());

    const HWND hChild = pChild->GetSafeHwnd();
    pChild->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hChild));
    ASSERT_TRUE(::IsWindow(p->GetSafeHwnd())) << "the pane is not lost with its document";
    EXPECT_EQ(frame, p->GetParent());
    EXPECT_FALSE(p->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(p->IsTabbedDocument());
    EXPECT_EQ(nullptr, p->GetHostingDocument());
    EXPECT_EQ(std::vector<HWND>{p->GetSafeHwnd()}, Waiting());
    EXPECT_EQ(nullptr, frame->m_dockManager.Bars.Find(p)) << "it is no docked pane";

    // Shown, it is a document again and waits no more.
    p->ShowControlBar(TRUE, FALSE, TRUE);
    pChild = p->GetHostingDocument();
    ASSERT_NE(nullptr, pChild);
    EXPECT_TRUE(p->IsWindowVisible());
    EXPECT_TRUE(p->IsTabbedDocument());
    EXPECT_TRUE(Waiting().empty());
    // Showing it again keeps it in that document.
    p->ShowControlBar(TRUE, FALSE, TRUE);
    EXPECT_EQ(pChild, p->GetHostingDocument());

    // Hidden, its document closes and it waits again, once.
    const HWND hAgain = pChild->GetSafeHwnd();
    p->ShowControlBar(FALSE, FALSE, FALSE);
    EXPECT_FALSE(::IsWindow(hAgain));
    EXPECT_EQ(frame, p->GetParent());
    EXPECT_EQ(std::vector<HWND>{p->GetSafeHwnd()}, Waiting());
    p->ShowControlBar(FALSE, FALSE, FALSE);
    EXPECT_EQ(std::vector<HWND>{p->GetSafeHwnd()}, Waiting());
}

TEST_F(DocumentPanesTest, APaneWhoseDocumentWasTornOffWaitsInItsOwnFrameWhenTheDetachedFrameCloses) {
    frame->m_wndClientArea.TearOffEnabled = TRUE;
    frame->EnableMDITabbedGroups(TRUE, MDITabDefaults());
    TestPane* p = NewPane(0x7301, L"Output");
    p->ConvertToTabbedDocument(TRUE);
    CQelPMDIChildWnd* pChild = p->GetHostingDocument();
    ASSERT_NE(nullptr, pChild);
    CQelPMDIFrameWnd* pDetached = frame->CreateDetachedFrame(pChild, CRect(720, 10, 1100, 400));
    ASSERT_NE(nullptr, pDetached);
    const HWND hDetached = pDetached->GetSafeHwnd();
    detached.push_back(hDetached);
    ASSERT_EQ(pChild, p->GetHostingDocument());
    ASSERT_EQ(pDetached, pChild->GetMDIFrame());

    pDetached->SendMessage(WM_CLOSE);
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hDetached));
    ASSERT_TRUE(::IsWindow(p->GetSafeHwnd())) << "the pane is not lost with the detached frame";
    EXPECT_EQ(frame, p->GetParent());
    EXPECT_EQ(std::vector<HWND>{p->GetSafeHwnd()}, Waiting());
}

TEST_F(DocumentPanesTest, APaneGivenBackFromItsDocumentIsAPaneAgainAndDoesNotWait) {
    TestPane* p = NewPane(0x7301, L"Output");
    p->ConvertToTabbedDocument(TRUE);
    CQelPMDIChildWnd* pChild = p->GetHostingDocument();
    ASSERT_NE(nullptr, pChild);
    const HWND hChild = pChild->GetSafeHwnd();
    EXPECT_TRUE(frame->TabbedDocumentToControlBar(pChild));
    EXPECT_FALSE(::IsWindow(hChild));
    EXPECT_FALSE(p->IsTabbedDocument());
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(DocumentPanesTest, ADestroyedPaneLeavesNoEntryAndNoDocumentPointingAtIt) {
    // One waits, one is hosted.
    TestPane* waiting = NewPane(0x7301, L"Output");
    waiting->ConvertToTabbedDocument(TRUE);
    CloseDocumentOf(waiting);
    TestPane* hosted = NewPane(0x7302, L"Tasks", CBRS_ALIGN_RIGHT);
    hosted->ConvertToTabbedDocument(TRUE);
    CQelPMDIChildWnd* pChild = hosted->GetHostingDocument();
    ASSERT_NE(nullptr, pChild);
    ASSERT_EQ(1u, Waiting().size());

    waiting->DestroyWindow();
    EXPECT_TRUE(Waiting().empty());

    const HWND hChild = pChild->GetSafeHwnd();
    hosted->DestroyWindow();
    EXPECT_EQ(nullptr, pChild->GetHostedPane());
    // Its document closes after the destruction; nothing is handed back.
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(hChild); }));
    EXPECT_TRUE(Waiting().empty());
    std::vector<UINT> ids;
    EXPECT_EQ((std::vector<CString>{L"Customize..."}), BarsMenu(&ids));
}

TEST_F(DocumentPanesTest, TheBarsMenuListsHostedThenWaitingPanesAfterTheOthersAndShowsOrClosesTheirDocuments) {
    NewPane(0x7301, L"Docked");
    TestPane* hosted = NewPane(0x7302, L"Hosted", CBRS_ALIGN_RIGHT);
    TestPane* waiting = NewPane(0x7303, L"Waiting", CBRS_ALIGN_BOTTOM);
    waiting->ConvertToTabbedDocument(TRUE);
    CloseDocumentOf(waiting);
    hosted->ConvertToTabbedDocument(TRUE);
    ASSERT_NE(nullptr, hosted->GetHostingDocument());

    std::vector<UINT> ids;
    EXPECT_EQ((std::vector<CString>{L"Docked", L"Hosted", L"Waiting", L"-", L"Customize..."}), BarsMenu(&ids));
    EXPECT_EQ((std::vector<UINT>{0x7301, 0x7302, 0x7303, 0, kCustomize}), ids);
    EXPECT_EQ((std::vector<CString>{L"Customize..."}), BarsMenu(NULL, TRUE)) << "toolbars only";

    // The hosted pane's command closes its document: it waits behind the other.
    EXPECT_TRUE(ChooseFromBarsMenu(0x7302));
    EXPECT_EQ(nullptr, hosted->GetHostingDocument());
    EXPECT_EQ((std::vector<HWND>{waiting->GetSafeHwnd(), hosted->GetSafeHwnd()}), Waiting());
    EXPECT_EQ((std::vector<CString>{L"Docked", L"Waiting", L"Hosted", L"-", L"Customize..."}), BarsMenu());
    // A waiting pane's command makes it a document again.
    EXPECT_TRUE(ChooseFromBarsMenu(0x7303));
    EXPECT_NE(nullptr, waiting->GetHostingDocument());
    EXPECT_TRUE(waiting->IsWindowVisible());
    EXPECT_EQ(std::vector<HWND>{hosted->GetSafeHwnd()}, Waiting());

    // With only document panes the menu still keeps them apart from the customize item.
    panes[0]->DestroyWindow();
    EXPECT_EQ((std::vector<CString>{L"Waiting", L"Hosted", L"-", L"Customize..."}), BarsMenu());
}

// A pane without the close style is listed too while it is a tabbed
// document or waits as one: the bars menu is how a waiting pane is shown
// again, whatever its style.
TEST_F(DocumentPanesTest, TheBarsMenuListsDocumentPanesWithoutTheCloseStyle) {
    TestPane* hosted = NewPane(0x7302, L"Hosted", CBRS_ALIGN_RIGHT);
    TestPane* waiting = NewPane(0x7303, L"Waiting", CBRS_ALIGN_BOTTOM);
    for (TestPane* p : {hosted, waiting}) p->SetControlBarStyle(p->GetControlBarStyle() & ~QelCBRS_CLOSE);
    ASSERT_FALSE(waiting->CanBeClosed());
    EXPECT_EQ((std::vector<CString>{L"Customize..."}), BarsMenu()) << "docked, they are not listed";
    waiting->ConvertToTabbedDocument(TRUE);
    CloseDocumentOf(waiting);
    ASSERT_EQ(std::vector<HWND>{waiting->GetSafeHwnd()}, Waiting());
    hosted->ConvertToTabbedDocument(TRUE);
    ASSERT_NE(nullptr, hosted->GetHostingDocument());
    EXPECT_EQ((std::vector<CString>{L"Hosted", L"Waiting", L"-", L"Customize..."}), BarsMenu());
    // The waiting pane's command makes it a document again.
    EXPECT_TRUE(ChooseFromBarsMenu(0x7303));
    EXPECT_NE(nullptr, waiting->GetHostingDocument());
}

TEST_F(DocumentPanesTest, TheBarsMenuListsTheTabsOfATabbedPaneInsteadOfThePane) {
    TestPane* first = NewPane(0x7301, L"Output");
    TestPane* second = NewPane(0x7302, L"Tasks", 0);
    CQelPDockingControlBar* pTabbed = NULL;
    ASSERT_NE(nullptr, second->AttachToTabWnd(first, 0, TRUE, &pTabbed));
    ASSERT_NE(nullptr, pTabbed);
    pTabbed->SetWindowText(L"Tabbed");
    NewPane(0x7303, L"Docked", CBRS_ALIGN_RIGHT);
    std::vector<UINT> ids;
    EXPECT_EQ((std::vector<CString>{L"Output", L"Tasks", L"Docked", L"-", L"Customize..."}), BarsMenu(&ids));
    EXPECT_EQ((std::vector<UINT>{0x7301, 0x7302, 0x7303, 0, kCustomize}), ids);
    // A tab's command shows or hides that tab.
    EXPECT_TRUE(ChooseFromBarsMenu(0x7302));
    EXPECT_FALSE(second->IsVisible());
    EXPECT_TRUE(first->IsVisible());
}

// The last ints of a stored archive.
std::vector<int> TailInts(CMemFile& file, int nCount) {
    const ULONGLONG nLength = file.GetLength();
    std::vector<int> result((size_t)nCount);
    file.Seek((LONGLONG)nLength - nCount * 4, CFile::begin);
    file.Read(result.data(), (UINT)(nCount * 4));
    return result;
}

// A layout archive with nothing but the document panes' section.
void WriteDocumentPanes(CMemFile& file, const std::vector<int>& ids) {
    CArchive ar(&file, CArchive::store);
    ar << (int)0 << (int)0 << (int)0 << (int)0;
    ar << (int)ids.size();
    for (int nID : ids) ar << nID;
}

TEST_F(DocumentPanesTest, TheLayoutSavesTheWaitingPanesByIdAndAWindowThatIsNoPaneAsMinusOne) {
    TestPane* p = NewPane(0x7301, L"Output");
    p->ConvertToTabbedDocument(TRUE);
    CloseDocumentOf(p);
    frame->m_dockManager.AddDocumentPane(NULL);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        frame->m_dockManager.Serialize(ar);
    }
    EXPECT_EQ((std::vector<int>{2, 0x7301, -1}), TailInts(file, 3));
}

TEST_F(DocumentPanesTest, ALoadedLayoutTakesAWaitingPaneOutOfWhereverItIs) {
    CQelPWorkspace workspace;  // a stored state of data version 0x90200
    workspace.m_nMajorVersion = 9;
    workspace.m_nMinorVersion = 20;
    enum Place { Docked, Floating, AutoHidden };
    const struct {
        Place place;
        const char* name;
    } cases[] = {{Docked, "docked"}, {Floating, "floating"}, {AutoHidden, "auto-hidden"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPMDIFrameWnd* pFrame = NewFrame();
        ASSERT_NE(nullptr, pFrame);
        TestPane* p = NewPane(pFrame, 0x7301, L"Output");
        NewPane(pFrame, 0x7302, L"Tasks", CBRS_ALIGN_RIGHT);
        HWND hMiniFrame = NULL;
        switch (c.place) {
        case Docked: break;
        case Floating:
            ASSERT_TRUE(p->FloatControlBar(CRect(200, 150, 400, 450), 0, true));
            ASSERT_NE(nullptr, p->GetParentMiniFrame(TRUE));
            hMiniFrame = p->GetParentMiniFrame(TRUE)->GetSafeHwnd();
            break;
        case AutoHidden: ASSERT_NE(nullptr, p->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE)); break;
        }
        CMemFile file;
        WriteDocumentPanes(file, {0x7399, -1, 0x7301});
        file.SeekToBegin();
        {
            CArchive ar(&file, CArchive::load);
            EXPECT_NO_THROW(pFrame->m_dockManager.Serialize(ar));
        }
        EXPECT_EQ(std::vector<HWND>{p->GetSafeHwnd()}, Waiting(pFrame)) << "unknown ids are passed over";
        EXPECT_EQ(pFrame, p->GetParent());
        EXPECT_FALSE(p->GetStyle() & WS_VISIBLE);
        EXPECT_TRUE(p->IsTabbedDocument());
        EXPECT_FALSE(p->IsAutoHideMode());
        EXPECT_EQ(nullptr, p->GetDefaultSlider());
        EXPECT_EQ(nullptr, pFrame->m_dockManager.Bars.Find(p));
        FlushEvents();
        if (hMiniFrame != NULL) {
            EXPECT_FALSE(::IsWindow(hMiniFrame)) << "the emptied floating frame went";
        }
        // Shown, it becomes a document of that frame.
        p->ShowControlBar(TRUE, FALSE, TRUE);
        CQelPMDIChildWnd* pChild = p->GetHostingDocument();
        ASSERT_NE(nullptr, pChild);
        EXPECT_EQ(pFrame, pChild->GetMDIFrame());
        EXPECT_TRUE(Waiting(pFrame).empty());
    }
}

// ---- Where a pane may become a tabbed document ----

// A context menu manager that records the menu it is asked to track and
// answers a chosen command.
class DocumentPaneMenus : public CQelPContextMenuManager {
public:
    DocumentPaneMenus() : saved_(g_pContextMenuManager) { g_pContextMenuManager = this; }
    ~DocumentPaneMenus() override { g_pContextMenuManager = saved_; }
    UINT TrackPopupMenu(HMENU hMenu, int, int, CWnd*, BOOL) override {
        states.clear();
        for (int i = 0; i < ::GetMenuItemCount(hMenu); i++)
            states[(int)::GetMenuItemID(hMenu, i)] = ::GetMenuState(hMenu, i, MF_BYPOSITION);
        return (UINT)nAnswer;
    }
    BOOL Greyed(int nCmd) const { return (states.at(nCmd) & MF_GRAYED) != 0; }
    BOOL Checked(int nCmd) const { return (states.at(nCmd) & MF_CHECKED) != 0; }
    std::map<int, UINT> states;
    int nAnswer = 0;

private:
    CQelPContextMenuManager* saved_;
};

const int kCmdFloat = -102, kCmdDock = -103, kCmdTabbedDocument = -106;

TEST_F(DocumentPanesTest, APaneMayBeATabbedDocumentOnlyInAnMDIFrameThatAllowsItAndNotWhileAutoHidden) {
    DocumentPaneMenus menus;
    TestPane* p = NewPane(0x7301, L"Output");
    ASSERT_TRUE(p->CanBeTabbedDocument());
    ASSERT_TRUE(p->OnShowControlBarMenu(CPoint(10, 10)));
    EXPECT_FALSE(menus.Greyed(kCmdTabbedDocument));
    EXPECT_FALSE(menus.Checked(kCmdTabbedDocument));

    frame->EnableTabbedDocuments(FALSE);
    EXPECT_FALSE(p->CanBeTabbedDocument());
    ASSERT_TRUE(p->OnShowControlBarMenu(CPoint(10, 10)));
    EXPECT_TRUE(menus.Greyed(kCmdTabbedDocument));
    frame->EnableTabbedDocuments(TRUE);

    ASSERT_NE(nullptr, p->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE));
    EXPECT_FALSE(p->CanBeTabbedDocument());
    ASSERT_TRUE(p->OnShowControlBarMenu(CPoint(10, 10)));
    EXPECT_TRUE(menus.Greyed(kCmdTabbedDocument));
    p->SetAutoHideMode(FALSE, CBRS_ALIGN_LEFT);
    EXPECT_TRUE(p->CanBeTabbedDocument());

    // A frame that is no MDI frame has no documents for panes.
    CQelPFrameWnd* pSdi = new CQelPFrameWnd;
    ASSERT_TRUE(pSdi->Create(NULL, L"Single", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 480)));
    pSdi->EnableDocking(CBRS_ALIGN_ANY);
    pSdi->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    TestPane single;
    ASSERT_TRUE(single.Make(pSdi, 0x7310, CRect(0, 0, 150, 250)));
    ASSERT_TRUE(single.DockToFrameWindow(CBRS_ALIGN_LEFT));
    EXPECT_FALSE(single.CanBeTabbedDocument());
    ASSERT_TRUE(single.OnShowControlBarMenu(CPoint(10, 10)));
    EXPECT_TRUE(menus.Greyed(kCmdTabbedDocument));
    pSdi->DestroyWindow();
}

TEST_F(DocumentPanesTest, ThePaneMenuMakesAPaneADocumentAndItsCheckedItemGivesThePaneBack) {
    DocumentPaneMenus menus;
    TestPane* p = NewPane(0x7301, L"Output");
    menus.nAnswer = kCmdTabbedDocument;
    ASSERT_TRUE(p->OnShowControlBarMenu(CPoint(10, 10)));
    CQelPMDIChildWnd* pChild = p->GetHostingDocument();
    ASSERT_NE(nullptr, pChild);

    // As a document the item is checked, float and dock are out.
    const HWND hChild = pChild->GetSafeHwnd();
    ASSERT_TRUE(p->OnShowControlBarMenu(CPoint(10, 10)));
    EXPECT_TRUE(menus.Checked(kCmdTabbedDocument));
    EXPECT_FALSE(menus.Greyed(kCmdTabbedDocument));
    EXPECT_TRUE(menus.Greyed(kCmdFloat));
    EXPECT_TRUE(menus.Greyed(kCmdDock));
    // Chosen there, the document gives the pane back.
    EXPECT_FALSE(::IsWindow(hChild));
    EXPECT_FALSE(p->IsTabbedDocument());
    EXPECT_EQ(nullptr, p->GetHostingDocument());
    EXPECT_TRUE(Waiting().empty());
}

// Dragged in smart mode over the documents of an MDI frame with tabs, a
// floating pane's frame shows the central group with its centre marker;
// released on that marker the pane becomes a tabbed document and its emptied
// frame goes.
TEST_F(DocumentPanesTest, APaneDroppedOnTheCentreMarkerOverTheDocumentsBecomesATabbedDocument) {
    const int savedMode = CQelPDockManager::GetDockingMode();
    const int savedStyle = CQelPDockManager::GetSmartDockingStyle();
    CQelPDockManager::SetDockingMode(QelDockingSmart, 1);
    frame->EnableMDITabs(TRUE);
    frame->RecalcLayout();
    TestPane* p = NewPane(601, L"Floating");
    ASSERT_NE(nullptr, p);
    ASSERT_TRUE(p->FloatControlBar(CRect(420, 200, 620, 460), 0, true));
    CQelPMiniFrameWnd* pMini = p->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pMini);
    const HWND hwndMini = pMini->GetSafeHwnd();
    auto send = [pMini](UINT message, CPoint pt) {
        ::SetCursorPos(pt.x, pt.y);
        pMini->ScreenToClient(&pt);
        pMini->SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    };
    CRect rectMini;
    pMini->GetWindowRect(&rectMini);
    CPoint pt(rectMini.left + 40, rectMini.top + 8);
    send(WM_LBUTTONDOWN, pt);
    send(WM_MOUSEMOVE, pt + CSize(12, 6));
    CQelPDockManager& manager = frame->m_dockManager;
    const CRect rectInner = manager.ScreenRect(manager.InnerDockRect);
    send(WM_MOUSEMOVE, rectInner.CenterPoint());
    CQelPSmartDockingManager* pSmart = manager.GetSmartDockingManagerPermanent();
    ASSERT_NE(nullptr, pSmart);
    const CPoint ptCentre = PointOnCentralMarker(pSmart, QelSDCentralCentre);
    send(WM_MOUSEMOVE, ptCentre);
    EXPECT_EQ(QelSDCentralCentre, pSmart->GetHighlightedMarker());
    send(WM_LBUTTONUP, ptCentre);
    PumpUntil([&] { return !::IsWindow(hwndMini); });
    EXPECT_TRUE(p->IsTabbedDocument());
    EXPECT_NE(nullptr, p->GetHostingDocument());
    EXPECT_FALSE(::IsWindow(hwndMini));
    if (::GetCapture() != NULL) ::ReleaseCapture();
    CQelPDockManager::SetDockingMode(QelDockingSmart, savedStyle);
    if (savedMode != QelDockingSmartStored) CQelPDockManager::SetDockingMode(savedMode);
}

}  // namespace
