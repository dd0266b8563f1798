// Where the frames keep the user's work out of harm: a maximized owner-drawn
// frame on a screen whose taskbar hides itself stays maximized; a click
// inside an open drop-down list reaches the list; the dock bar of an edge is
// never its auto-hide strip, and a replacement already listed is not listed
// twice; a floating frame dragged over a docked pane finds that pane under
// itself; a saved layout with an item of no known kind is refused as
// damaged, and a pane it places that kept no state of its own is shown; a
// plain control bar never offers to become a tabbed document; a
// menu the application refuses does not stay the shown menu; a pane docked
// while hidden leaves the focus where it is; an MDI frame destroyed without
// being closed takes its document panes back first.
#include <afxwin.h>

#include <algorithm>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "CQelPAutoHideDockBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockManager.h"
#include "CQelPDropDownList.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPSlider.h"
#include "DockingFixture.h"
#include "ListUnderEditFixture.h"
#include "MessagePump.h"
#include "PaneFixture.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TaskbarEdgesScope.h"
#include "TestWindow.h"

namespace frame_guards {

// A look that paints the frame and its caption itself.
class OwnerDrawnLook {
public:
    OwnerDrawnLook() {
        look_.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
        look_.Set(QelVMSlot_IsOwnerDrawnCaption, TRUE);
        look_.Set(QelVMSlot_GetNcButtonSize, CSize(20, 18));
    }

private:
    RecordingLookScope look_;
};

// A library frame made under the current look; it deletes itself.
class Frame {
public:
    explicit Frame(DWORD dwExStyle = 0) {
        frame_->Create(NULL, L"Guards", WS_OVERLAPPEDWINDOW, CRect(50, 50, 450, 350), NULL, NULL, dwExStyle);
        hwnd_ = frame_->GetSafeHwnd();
    }
    ~Frame() {
        if (::IsWindow(hwnd_)) frame_->DestroyWindow();
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    CQelPFrameWnd* operator->() const { return frame_; }
    CQelPFrameImpl& impl() const { return frame_->m_Impl; }
    bool IsMade() const { return ::IsWindow(hwnd_) != FALSE; }

private:
    CQelPFrameWnd* frame_ = new CQelPFrameWnd;
    HWND hwnd_ = NULL;
};

// Maximizing an owner-drawn frame, and sizing it while maximized, leaves it
// maximized over the work area less two pixels per auto-hidden taskbar edge
// (putting the frame back to its normal size on each size change would undo
// every maximize at once).
TEST(FrameGuards, AMaximizedOwnerDrawnFrameStaysMaximizedOverAScreenWithAnAutoHiddenTaskbar) {
    const DWORD edges[] = {8, 4, 2, 1, 9};
    for (DWORD dwEdges : edges) {
        OwnerDrawnLook look;
        TaskbarEdgesScope taskbar(dwEdges);
        Frame frame;
        ASSERT_TRUE(frame.IsMade()) << dwEdges;
        ASSERT_TRUE(frame.impl().IsOwnerDrawCaption()) << dwEdges;
        CRect rectArea;
        ASSERT_TRUE(frame.impl().GetMaximizedArea(rectArea)) << dwEdges;
        frame->ShowWindow(SW_SHOWMAXIMIZED);
        FlushEvents();
        EXPECT_TRUE(frame->IsZoomed()) << dwEdges << ": maximizing keeps the frame maximized";
        CRect rectWindow;
        frame->GetWindowRect(&rectWindow);
        EXPECT_EQ(rectArea, rectWindow) << dwEdges;
        // A size change of the maximized frame keeps it maximized, in its area.
        frame->SetWindowPos(NULL, 0, 0, rectArea.Width() - 40, rectArea.Height() - 40,
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        FlushEvents();
        EXPECT_TRUE(frame->IsZoomed()) << dwEdges << ": a size change keeps the frame maximized";
        frame->GetWindowRect(&rectWindow);
        EXPECT_LE(rectWindow.Width(), rectArea.Width()) << dwEdges;
        EXPECT_LE(rectWindow.Height(), rectArea.Height()) << dwEdges;
        frame->ShowWindow(SW_HIDE);
    }
}

using frame_lists::ListUnderEdit;

// The press and release of a click on an entry of an open list go on to the
// list, which is still open for them, and the click chooses that entry.
TEST(FrameGuards, AClickOnAnEntryOfAnOpenListReachesTheOpenListAndChoosesTheEntry) {
    RecordingLookScope look;
    ListUnderEdit w;
    ASSERT_TRUE(w.IsMade());
    ASSERT_EQ(w.List(), CQelPPopupMenu::GetActiveMenu()->GetSafeHwnd()) << "the open list is the shown menu";
    CRect rectItem;
    w.Items()->GetItemRect(1, &rectItem);
    ASSERT_FALSE(rectItem.IsRectEmpty());
    const CPoint pt = rectItem.CenterPoint();
    w.Items()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_FALSE(w.Offer(WM_LBUTTONDOWN, MK_LBUTTON, pt)) << "the press goes on to the list";
    ASSERT_TRUE(w.ListOpen()) << "the list is still open for the press";
    w.Items()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    if (w.ListOpen()) {
        EXPECT_FALSE(w.Offer(WM_LBUTTONUP, 0, pt)) << "the release goes on to the list";
        if (w.ListOpen()) w.Items()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }
    FlushEvents();
    EXPECT_EQ(1, w.Chosen()) << "the click chose the entry under it";
    EXPECT_FALSE(w.ListOpen()) << "the choice closes the list";
}

// The dock bar looked up for an edge, from the outside or from the inside,
// is the toolbar dock bar of that edge, never the auto-hide strip there,
// whichever the frame enabled first.
TEST(FrameGuards, TheDockBarOfAnEdgeIsNeverItsAutoHideStrip) {
    const DWORD alignments[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM};
    for (BOOL bStripsFirst : {FALSE, TRUE}) {
        DockingFrame f(!bStripsFirst);
        CQelPDockManager& m = f.Manager();
        m.EnabledDockAlignment = CBRS_ALIGN_ANY;
        m.EnableAutoHidePanes(CBRS_ALIGN_ANY);
        if (bStripsFirst) f.Frame()->EnableDocking(CBRS_ALIGN_ANY);
        f.Frame()->RecalcLayout();
        for (DWORD dwAlignment : alignments) {
            ASSERT_NE(nullptr, m.FindAutoHideDockBar(dwAlignment)) << bStripsFirst << " " << dwAlignment;
            for (BOOL bOuter : {TRUE, FALSE}) {
                CQelPDockBar* pDockBar = m.FindDockBar(dwAlignment, bOuter);
                ASSERT_NE(nullptr, pDockBar) << bStripsFirst << " " << dwAlignment << " " << bOuter;
                EXPECT_FALSE(pDockBar->IsKindOf(RUNTIME_CLASS(CQelPAutoHideDockBar)))
                    << "strips first: " << bStripsFirst << ", edge " << dwAlignment << ", outer " << bOuter;
                EXPECT_EQ(dwAlignment, pDockBar->GetCurrentAlignment());
            }
        }
    }
}

// While a floating frame is dragged with the outline (no docking markers) it
// lies under the cursor itself: the docked pane beneath it is still the
// target, and the outline is that pane's share for the dragged window. (Were
// the dragged frame's bar left in the hit test, the frame under the cursor
// would answer with the dragged pane itself, and no pane beneath it could
// ever be docked onto.)
TEST(FrameGuards, AFloatingFrameDraggedOverADockedPaneFindsThePaneBeneathIt) {
    DockingFrame frame(TRUE);
    frame.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
    frame.Frame()->SetWindowPos(NULL, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOACTIVATE);
    frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    frame.Frame()->RecalcLayout();
    TestPane docked, dragged;
    ASSERT_TRUE(docked.Make(frame.Frame(), 611, CRect(0, 0, 320, 300)));
    ASSERT_TRUE(docked.DockToFrameWindow(CBRS_ALIGN_LEFT));
    ASSERT_TRUE(dragged.Make(frame.Frame(), 612, CRect(0, 0, 90, 200)));
    ASSERT_TRUE(dragged.DockToFrameWindow(CBRS_ALIGN_LEFT));
    frame.Frame()->RecalcLayout();
    ASSERT_NE(nullptr, docked.GetDefaultSlider());
    CRect rectDocked;
    docked.GetWindowRect(&rectDocked);
    // The cursor on the docked pane's right edge strip; the floating frame
    // carries the dragged pane right under it.
    const CPoint pt(rectDocked.right - 3, rectDocked.CenterPoint().y);
    ASSERT_TRUE(dragged.FloatControlBar(CRect(pt.x - 45, pt.y - 100, pt.x + 45, pt.y + 100), 0, true));
    CQelPMiniFrameWnd* pFloating = dragged.GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pFloating);
    pFloating->ShowWindow(SW_SHOWNOACTIVATE);
    ASSERT_TRUE(pFloating->IsWindowVisible());
    CRect rectFloating;
    pFloating->GetWindowRect(&rectFloating);
    ASSERT_TRUE(rectFloating.PtInRect(pt)) << "the dragged frame lies under the cursor";
    CRect rectDragged;
    dragged.GetWindowRect(&rectDragged);
    ASSERT_TRUE(rectDragged.PtInRect(pt)) << "the dragged pane itself lies under the cursor";
    CRect rect;
    BOOL bDrawTab = TRUE;
    CQelPDockingControlBar* pTarget = NULL;
    EXPECT_TRUE(frame.Manager().FindDockTargetWhileDragging(pFloating, pt, rect, bDrawTab, &pTarget));
    EXPECT_EQ(&docked, pTarget);
    const int nCut = std::min((int)rectDocked.Width() / 2, (int)rectDragged.Width());
    EXPECT_EQ(CRect(rectDocked.right - nCut, rectDocked.top, rectDocked.right, rectDocked.bottom), rect);
}

// A saved docking layout whose docked-pane section holds an item kind other
// than a pane (1) or a group (0) cannot be read on: the load fails and
// leaves no group of it behind, even when the bytes after the kind would
// read as a group's record.
TEST(FrameGuards, ALayoutWithAnItemOfNoKnownKindFailsToLoad) {
    for (int nKind : {2, 7, -1}) {
        DockingFrame frame(TRUE);
        frame.ShowWithAutoHide();
        CQelPDockManager& m = frame.Manager();
        auto sliders = [&m]() {
            int n = 0;
            for (POSITION pos = m.Bars.GetHeadPosition(); pos != NULL;)
                if (m.Bars.GetNext(pos)->IsKindOf(RUNTIME_CLASS(CQelPSlider))) n++;
            return n;
        };
        const int nSliders = sliders();
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            // No tabbed panes; one item of the docked section, of that kind,
            // followed by what a plain group's slider would write (alignment,
            // visibility, id, step, rectangle, shown, style, width, not a
            // default slider, offsets); then empty remaining sections.
            ar << (int)0 << (int)1 << nKind;
            ar << (DWORD)CBRS_ALIGN_LEFT << (DWORD)1 << (int)0x7F11 << (int)1;
            ar << (int)0 << (int)0 << (int)4 << (int)100;
            ar << (int)1 << (DWORD)(WS_CHILD | WS_VISIBLE) << (int)4 << (int)0 << (int)0 << (int)0;
            ar << (int)0 << (int)0 << (int)0;
        }
        file.SeekToBegin();
        bool bRaised = false;
        {
            CArchive ar(&file, CArchive::load);
            try {
                m.Serialize(ar);
            } catch (CArchiveException* e) {
                bRaised = true;
                e->Delete();
            }
        }
        EXPECT_TRUE(bRaised) << nKind << ": the damaged layout is reported";
        EXPECT_EQ(nSliders, sliders()) << nKind;
    }
}

// Notes whether a window, while it is destroyed along with others, was
// ever a hidden child of a given window.
class HiddenUnder {
public:
    HiddenUnder(HWND hwnd, HWND hwndParent) : hwnd_(hwnd), hwndParent_(hwndParent) {
        ::SetWindowSubclass(hwnd_, Proc, 1, (DWORD_PTR)this);
    }
    ~HiddenUnder() {
        if (::IsWindow(hwnd_)) ::RemoveWindowSubclass(hwnd_, Proc, 1);
    }
    HiddenUnder(const HiddenUnder&) = delete;
    HiddenUnder& operator=(const HiddenUnder&) = delete;
    bool Seen() const { return seen_; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
        HiddenUnder* self = (HiddenUnder*)data;
        if (::GetParent(hwnd) == self->hwndParent_ && (::GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) == 0)
            self->seen_ = true;
        if (msg == WM_NCDESTROY) ::RemoveWindowSubclass(hwnd, Proc, 1);
        return ::DefSubclassProc(hwnd, msg, wParam, lParam);
    }
    HWND hwnd_, hwndParent_;
    bool seen_ = false;
};

// A hidden MDI frame that docks at every edge and allows panes to become
// tabbed documents; NULL when it cannot be made.
CQelPMDIFrameWnd* NewDocumentsFrame() {
    CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
    if (!pFrame->Create(NULL, L"Documents", WS_OVERLAPPEDWINDOW, CRect(30, 30, 830, 630))) return NULL;
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    pFrame->EnableTabbedDocuments(TRUE);
    return pFrame;
}

// An MDI frame destroyed without WM_CLOSE is not closing: the pane its
// document hosts goes back, hidden, to the frame before the document goes,
// as when any document goes; closing the frame first leaves the pane with its
// document.
TEST(FrameGuards, AnMDIFrameDestroyedWithoutClosingTakesItsDocumentPaneBackFirst) {
    for (bool bClose : {false, true}) {
        CQelPMDIFrameWnd* pFrame = NewDocumentsFrame();
        ASSERT_NE(nullptr, pFrame);
        const HWND hwndFrame = pFrame->GetSafeHwnd();
        pFrame->ShowWindow(SW_SHOWNOACTIVATE);
        pFrame->RecalcLayout();
        TestPane pane;
        ASSERT_TRUE(pane.Make(pFrame, 0x7311, CRect(0, 0, 150, 250)));
        ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
        pane.ConvertToTabbedDocument(TRUE);
        CQelPMDIChildWnd* pChild = pane.GetHostingDocument();
        ASSERT_NE(nullptr, pChild) << bClose;
        HiddenUnder seen(pane.GetSafeHwnd(), hwndFrame);
        if (bClose) {
            // The frame's close: its closing flag is up while its windows go.
            pFrame->SendMessage(WM_CLOSE);
            if (::IsWindow(hwndFrame)) pFrame->DestroyWindow();
        } else {
            pFrame->DestroyWindow();
        }
        FlushEvents();
        EXPECT_FALSE(::IsWindow(hwndFrame)) << bClose;
        EXPECT_FALSE(::IsWindow(pane.m_hWnd)) << bClose << ": the pane goes with the frame";
        if (bClose)
            EXPECT_FALSE(seen.Seen()) << "a closing frame leaves the pane with its document";
        else
            EXPECT_TRUE(seen.Seen()) << "the pane went back, hidden, to the frame first";
        pane.m_hWnd = NULL;
    }
}

// In an MDI frame that allows tabbed documents only a docking pane can
// become one: a plain control bar answers no (its conversion does nothing),
// so its pane menu greys the item.
TEST(FrameGuards, OnlyADockingPaneMayBecomeATabbedDocument) {
    CQelPMDIFrameWnd* pFrame = NewDocumentsFrame();
    ASSERT_NE(nullptr, pFrame);
    const HWND hwndFrame = pFrame->GetSafeHwnd();
    pFrame->RecalcLayout();
    {
        TestPane pane;
        ASSERT_TRUE(pane.Make(pFrame, 0x7321, CRect(0, 0, 150, 250)));
        ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
        EXPECT_TRUE(pane.CanBeTabbedDocument()) << "a docking pane may";
        FakeBar bar(100, 24);
        ASSERT_TRUE(bar.Make(pFrame, 0x7322));
        pFrame->m_dockManager.FindDockBar(CBRS_ALIGN_TOP, TRUE)->DockControlBar(&bar, 0);
        ASSERT_EQ(pFrame, bar.GetDockSiteFrameWnd());
        EXPECT_FALSE(bar.CanBeTabbedDocument()) << "a plain control bar may not";
        const BOOL bTabbed = bar.IsTabbedDocument();
        bar.ConvertToTabbedDocument(TRUE);
        EXPECT_EQ(bTabbed, bar.IsTabbedDocument()) << "its conversion does nothing";
        bar.DestroyWindow();
    }
    if (::IsWindow(hwndFrame)) pFrame->DestroyWindow();
}

// Frames whose application refuses every popup menu.
class RefusingFrame : public CQelPFrameWnd {
public:
    BOOL OnShowPopupMenu(CQelPPopupMenu*) override { return FALSE; }
};
class RefusingMDIFrame : public CQelPMDIFrameWnd {
public:
    BOOL OnShowPopupMenu(CQelPPopupMenu*) override { return FALSE; }
};

// Opens a popup menu in a frame; whether it opened.
bool OpenMenuIn(CWnd* pFrame) {
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
    CQelPPopupMenu* pMenu = new CQelPPopupMenu;
    const bool bOpened = pMenu->Create(pFrame, 100, 100, hMenu, FALSE, TRUE) != FALSE;
    if (bOpened) pMenu->SendMessage(WM_CLOSE);
    ::DestroyMenu(hMenu);
    return bOpened;
}

// A popup menu the application's hook refuses never opens, so it is not the
// shown menu afterwards: the frame's dock bars still offer their context
// menu, as they do while no menu is shown.
TEST(FrameGuards, AMenuTheApplicationRefusesDoesNotStayTheShownMenu) {
    RecordingLookScope look;
    {
        DockingFrame f(TRUE, new RefusingFrame);
        MainWindowScope main(f.Frame());
        f.Manager().BarsMenuEnabled = FALSE;
        ASSERT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu());
        EXPECT_FALSE(OpenMenuIn(f.Frame()));
        EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu()) << "SDI frame";
        CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
        ASSERT_NE(nullptr, pDockBar);
        MessageRecorder own(f.Frame()->GetSafeHwnd());
        pDockBar->SendMessage(WM_CONTEXTMENU, (WPARAM)pDockBar->GetSafeHwnd(), MAKELPARAM(50, 50));
        EXPECT_EQ(1, own.Count(QelTOOLBAR_POPUPMENU)) << "the dock bar still offers its context menu";
    }
    {
        RefusingMDIFrame* pMain = new RefusingMDIFrame;
        ASSERT_TRUE(pMain->Create(NULL, L"Main", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 480)));
        CQelPMDIFrameWnd* pDetached = new CQelPMDIFrameWnd;
        pDetached->m_bIsDetached = TRUE;
        ASSERT_TRUE(pDetached->Create(NULL, L"Detached", WS_OVERLAPPEDWINDOW, CRect(80, 80, 680, 520)));
        {
            MainWindowScope main(pMain);
            EXPECT_FALSE(OpenMenuIn(pMain));
            EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu()) << "MDI frame";
            EXPECT_FALSE(OpenMenuIn(pDetached)) << "the main frame decides for a detached frame";
            EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu()) << "detached MDI frame";
        }
        pDetached->DestroyWindow();
        pMain->DestroyWindow();
    }
}

// A bar taken out of the dock manager's list in favour of a replacement that
// is listed already leaves the replacement listed once: a second entry
// would be laid out twice and stay behind when the replacement goes.
TEST(FrameGuards, AReplacementAlreadyListedIsListedOnce) {
    DockingFrame f;
    CQelPDockManager& m = f.Manager();
    FakeBar* pOld = f.NewBar(40, 20);
    FakeBar* pNew = f.NewBar(40, 20);
    m.AddControlBar(pOld);
    m.AddControlBar(pNew);
    auto count = [&m](CObject* p) {
        int n = 0;
        for (POSITION pos = m.Bars.GetHeadPosition(); pos != NULL;)
            if (m.Bars.GetNext(pos) == p) n++;
        return n;
    };
    ASSERT_EQ(1, count(pNew));
    m.RemoveBarFromDockList(pOld, FALSE, FALSE, FALSE, pNew);
    EXPECT_EQ(0, count(pOld));
    EXPECT_EQ(1, count(pNew)) << "listed once";
    m.RemoveBarFromDockList(pNew, FALSE, FALSE, FALSE, NULL);
    EXPECT_EQ(0, count(pNew)) << "nothing stays behind";
    // A replacement not listed yet takes the removed bar's place.
    FakeBar* pThird = f.NewBar(40, 20);
    m.AddControlBar(pOld);
    m.RemoveBarFromDockList(pOld, FALSE, FALSE, FALSE, pThird);
    EXPECT_EQ(1, count(pThird));
    EXPECT_EQ(0, count(pOld));
}

// A pane docked while hidden does not take the keyboard focus: a hidden
// window with the focus would swallow the user's keys. Shown, it takes it.
TEST(FrameGuards, OnlyAVisiblePaneTakesTheFocusWhenItDocks) {
    for (bool bVisible : {false, true}) {
        DockingFrame f(TRUE);
        f.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        f.Frame()->ShowWindow(SW_SHOW);
        f.Frame()->SetForegroundWindow();
        f.Frame()->RecalcLayout();
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(300, 300, 400, 324), f.Frame(), 0x7331));
        edit.SetFocus();
        ASSERT_EQ(edit.GetSafeHwnd(), ::GetFocus()) << bVisible;
        TestPane pane;
        ASSERT_TRUE(pane.Make(f.Frame(), 0x7332, CRect(0, 0, 150, 250), TRUE,
                              WS_CHILD | (bVisible ? WS_VISIBLE : 0) | CBRS_LEFT));
        ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT)) << bVisible;
        if (bVisible)
            EXPECT_EQ(pane.GetSafeHwnd(), ::GetFocus()) << "a shown pane takes the focus as it docks";
        else
            EXPECT_EQ(edit.GetSafeHwnd(), ::GetFocus()) << "a hidden pane leaves the focus where it was";
        pane.DestroyWindow();
        edit.DestroyWindow();
        f.Frame()->ShowWindow(SW_HIDE);
    }
}

// A frame whose panes 821 and 822 stand docked at one edge.
class TwoPaneFrame {
public:
    explicit TwoPaneFrame(DWORD dwAlignment) : frame_(TRUE) {
        frame_.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame_.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame_.Frame()->RecalcLayout();
        for (UINT nID : {821u, 822u}) {
            TestPane& p = nID == 821 ? a_ : b_;
            made_ = made_ && p.Make(frame_.Frame(), nID, CRect(0, 0, 150, 200)) && p.DockToFrameWindow(dwAlignment);
        }
        frame_.Frame()->RecalcLayout();
    }
    ~TwoPaneFrame() {
        CQelPDockManager::RestoringLayout = FALSE;
        CQelPDockManager::LayoutSuspended = FALSE;
    }
    TwoPaneFrame(const TwoPaneFrame&) = delete;
    TwoPaneFrame& operator=(const TwoPaneFrame&) = delete;
    bool IsMade() const { return made_; }
    CQelPDockManager& Manager() { return frame_.Manager(); }
    TestPane& A() { return a_; }
    TestPane& B() { return b_; }

private:
    DockingFrame frame_;
    TestPane a_, b_;
    bool made_ = true;
};

// A docking layout read into a frame whose panes loaded no state of their
// own (no saved bar state, or none read yet) shows the panes it places: their
// recent visibility was never read, and taken as it stands it would hide
// every pane of the layout.
TEST(FrameGuards, APaneTheLayoutPlacesWithoutStateOfItsOwnIsShown) {
    CMemFile file;
    {
        TwoPaneFrame saved(CBRS_ALIGN_LEFT);
        ASSERT_TRUE(saved.IsMade());
        CArchive ar(&file, CArchive::store);
        saved.Manager().Serialize(ar);
    }
    file.SeekToBegin();
    TwoPaneFrame loaded(CBRS_ALIGN_RIGHT);
    ASSERT_TRUE(loaded.IsMade());
    ASSERT_FALSE(loaded.A().IsRestoredFromRegistry());
    ASSERT_FALSE(loaded.A().GetRecentVisibleState()) << "no visibility was read for the pane";
    {
        CArchive ar(&file, CArchive::load);
        loaded.Manager().Serialize(ar);
    }
    ASSERT_FALSE(loaded.Manager().LoadedBars.IsEmpty());
    loaded.Manager().ApplyLoadedState();
    EXPECT_TRUE(loaded.A().IsWindowVisible());
    EXPECT_TRUE(loaded.B().IsWindowVisible());
}

}  // namespace frame_guards
