// Dragging MDI tabs and the saved tab layout, the parts not covered with the
// groups themselves: the drop rectangle's colours, the drag cursors, the drag
// image with its snapshot, the group menu's orientation and pane flags, and
// the layout record's field order, pane ids and active tab.
#include <afxwin.h>

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "ArchiveBytes.h"
#include "CQelPDragRectWnd.h"
#include "CQelPMDIChildDragWnd.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPRegistry.h"
#include "CQelPTabWnd.h"
#include "CQelPWorkspace.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MDITestFrames.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

// A view that paints itself green.
class GreenView : public CView {
public:
    void OnDraw(CDC* pDC) override {
        CRect rect;
        GetClientRect(&rect);
        pDC->FillSolidRect(rect, RGB(0, 200, 0));
    }
};

class MDITabDrag : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(holder_.IsMade()); }
    void TearDown() override {
        if (::GetCapture() != NULL) ::ReleaseCapture();
        holder_.Destroy();
    }
    CQelPMainClientAreaWnd& client() { return holder_.client(); }
    CQelPTabWnd* Group(int i) { return holder_.Group(i); }
    // The layout value as stored, its ints from the start.
    std::vector<BYTE> StoredLayout() {
        CQelPRegistry reg(FALSE, TRUE);
        EXPECT_TRUE(reg.Open(CQelPMainClientAreaWnd::GetStateKey(NULL, 0)));
        LPBYTE pData = NULL;
        UINT nBytes = 0;
        EXPECT_TRUE(reg.ReadBinary(L"MDITabsState", &pData, &nBytes));
        std::vector<BYTE> bytes(pData, pData + nBytes);
        delete[] pData;
        return bytes;
    }
    static int IntAt(const std::vector<BYTE>& bytes, size_t offset) {
        int v = 0;
        memcpy(&v, bytes.data() + offset, sizeof(v));
        return v;
    }
    MDIFrameHolder<DocumentFrame<>> holder_{CRect(0, 0, 700, 500)};
    DocumentFrame<>* frame_ = holder_.get();
};

bool Near(int a, int b) { return std::abs(a - b) <= 1; }

}  // namespace

TEST(MDITabDropRect, ALayeredScreenShowsBlueAtAHundredAndFivePercentElseInvertedOrangeAtHalf) {
    DisplayRecordScope display;
    auto savedLayered = g_QelGlobalData.pfnSetLayeredWindowAttributes;
    struct Case {
        int bitsPerPixel;
        bool layered;
        bool filled;  // filled with the blue; else inverted
    } cases[] = {{32, true, true}, {8, true, false}, {32, false, false}};
    for (const Case& c : cases) {
        g_QelGlobalData.nBitsPerPixel = c.bitsPerPixel;
        g_QelGlobalData.pfnSetLayeredWindowAttributes = c.layered ? savedLayered : NULL;
        if (c.layered && savedLayered == NULL) continue;
        DibCanvas canvas(20, 10, RGB(255, 255, 255));
        CQelPDragRectWnd::Draw(&canvas.cdc(), CRect(2, 2, 18, 8));
        const COLORREF clr = canvas.Pixel(10, 5);
        if (c.filled) {
            // RGB(47, 103, 190) at 105 percent.
            EXPECT_TRUE(Near(GetRValue(clr), 49) && Near(GetGValue(clr), 108) && Near(GetBValue(clr), 200))
                << std::hex << clr;
        } else {
            // White inverted by RGB(208, 152, 65) at half: RGB(104, 76, 32) or so.
            EXPECT_TRUE(Near(255 - GetRValue(clr), 104) && Near(255 - GetGValue(clr), 76) &&
                        Near(255 - GetBValue(clr), 32))
                << c.bitsPerPixel << " " << c.layered << " " << std::hex << clr;
        }
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(1, 1)) << "only the rectangle";
    }
    g_QelGlobalData.pfnSetLayeredWindowAttributes = savedLayered;
}

TEST_F(MDITabDrag, TheTabDragSetsTheMoveCursorOverAGroupAndTheNoDropCursorOutside) {
    HCURSOR hMove = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(17047));
    HCURSOR hNoDrop = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(17048));
    ASSERT_NE(nullptr, hMove);
    ASSERT_NE(nullptr, hNoDrop);
    for (HCURSOR hCursor : {hMove, hNoDrop}) {
        ICONINFO info = {};
        ASSERT_TRUE(::GetIconInfo(hCursor, &info));
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(1u, info.xHotspot) << "the arrow's tip";
        EXPECT_EQ(1u, info.yHotspot);
        if (info.hbmMask != NULL) ::DeleteObject(info.hbmMask);
        if (info.hbmColor != NULL) ::DeleteObject(info.hbmColor);
    }
    // Drawn: an arrow over a tabbed page, and over a crossed-out circle.
    struct Probe {
        HCURSOR hCursor;
        int x, y;
        COLORREF expected;
    } probes[] = {
        {hMove, 3, 6, RGB(0, 0, 0)},          // the arrow
        {hMove, 12, 28, RGB(0, 0, 0)},        // the page's edge
        {hMove, 20, 23, RGB(255, 255, 255)},  // the page's inside
        {hMove, 15, 15, RGB(0, 0, 0)},        // the tab's edge
        {hMove, 30, 2, RGB(255, 0, 0)},       // nothing
        {hNoDrop, 21, 22, RGB(0, 0, 0)},      // the bar's middle
        {hNoDrop, 28, 22, RGB(0, 0, 0)},      // the ring
        {hNoDrop, 30, 2, RGB(255, 0, 0)},
    };
    for (const Probe& p : probes) {
        DibCanvas canvas(32, 32, RGB(255, 0, 0));
        ::DrawIconEx(canvas.dc(), 0, 0, p.hCursor, 32, 32, 0, NULL, DI_NORMAL);
        EXPECT_EQ(p.expected, canvas.Pixel(p.x, p.y))
            << (p.hCursor == hMove ? "move " : "no drop ") << p.x << "," << p.y;
    }

    CQelPMDIChildWnd* pA = new CQelPMDIChildWnd;
    ASSERT_TRUE(pA->Create(NULL, L"a", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame_));
    CQelPMDIChildWnd* pB = new CQelPMDIChildWnd;
    ASSERT_TRUE(pB->Create(NULL, L"b", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame_));
    CQelPTabWnd* pGroup = Group(0);
    CRect rect;
    pGroup->GetClientRect(&rect);
    pGroup->SetCapture();
    client().SendMessage(QelM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(rect.right - 10, rect.CenterPoint().y));
    EXPECT_EQ(hMove, ::GetCursor()) << "over a group";
    EXPECT_EQ(hMove, CQelPMainClientAreaWnd::MoveCursor);
    // Outside the client, with nothing torn off: no drop.
    EXPECT_EQ(1, client().SendMessage(QelM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(rect.right + 300, 5)));
    EXPECT_EQ(hNoDrop, ::GetCursor());
    ::ReleaseCapture();
    client().SendMessage(QelM_ON_CANCELTABMOVE);
    EXPECT_TRUE(client().DropRect.IsRectEmpty());
}

TEST_F(MDITabDrag, TheDragImageShowsTheDraggedTabsAboveASnapshotOfTheActiveDocument) {
    client().TearOffEnabled = TRUE;
    CQelPMDIChildWnd* pOther = new CQelPMDIChildWnd;
    ASSERT_TRUE(
        pOther->Create(NULL, L"other", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame_));
    CQelPMDIChildWnd* pChild = new CQelPMDIChildWnd;
    ASSERT_TRUE(
        pChild->Create(NULL, L"green", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame_));
    GreenView* pView = new GreenView;
    ASSERT_TRUE(pView->Create(NULL, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pChild, AFX_IDW_PANE_FIRST));
    pChild->RecalcLayout();
    frame_->MDIActivate(pChild);
    CRect rectChild;
    pChild->GetClientRect(&rectChild);
    CRect rectView;
    pView->GetClientRect(&rectView);
    ASSERT_EQ(rectChild.Size(), rectView.Size()) << "the view fills the child";

    CQelPTabWnd* pGroup = Group(0);
    CRect rect;
    pGroup->GetClientRect(&rect);
    pGroup->SetCapture();
    client().SendMessage(QelM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(rect.right - 10, rect.CenterPoint().y));
    CQelPMDIChildDragWnd* pDrag = client().DragWnd;
    ASSERT_NE(nullptr, pDrag);
    EXPECT_EQ(pDrag->GetSafeHwnd(), CQelPMDIChildDragWnd::ActiveDragWnd);
    EXPECT_EQ(::GetAncestor(client().GetSafeHwnd(), GA_ROOT), ::GetWindow(pDrag->GetSafeHwnd(), GW_OWNER))
        << "owned by the client's frame";
    EXPECT_EQ((DWORD)(WS_EX_TOOLWINDOW | WS_EX_TOPMOST), pDrag->GetExStyle() & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
    EXPECT_EQ((DWORD)(WS_POPUP | WS_DISABLED), pDrag->GetStyle() & (WS_POPUP | WS_DISABLED));
    ASSERT_NE(nullptr, pDrag->m_bmpSnapshot.GetSafeHandle());
    BITMAP bm = {};
    pDrag->m_bmpSnapshot.GetBitmap(&bm);
    EXPECT_EQ(rectChild.Width(), bm.bmWidth);
    EXPECT_EQ(rectChild.Height(), bm.bmHeight);

    CRect rectDrag;
    pDrag->GetClientRect(&rectDrag);
    const int nTabs = pGroup->GetTabsHeight();
    EXPECT_EQ(rectChild.Height() + nTabs, rectDrag.Height());
    DibCanvas canvas(rectDrag.Width(), rectDrag.Height(), RGB(255, 0, 255));
    pDrag->Draw(&canvas.cdc());
    EXPECT_EQ(g_QelGlobalData.clrBtnShadow, canvas.Pixel(0, 0)) << "framed with the shadow colour";
    EXPECT_EQ(g_QelGlobalData.clrBtnShadow, canvas.Pixel(rectDrag.right - 1, rectDrag.bottom - 1));
    EXPECT_EQ(RGB(0, 200, 0), canvas.Pixel(rectDrag.CenterPoint().x, nTabs + rectChild.Height() / 2))
        << "the snapshot of the green view below the tabs";
    EXPECT_EQ(0, canvas.Count(RGB(255, 0, 255))) << "everything painted";
    // The dragged tab is drawn at the left of the strip; beyond it the face.
    CRect rectTab;
    ASSERT_TRUE(pGroup->GetTabRect(pGroup->GetTabFromHwnd(pChild->GetSafeHwnd()), rectTab));
    EXPECT_GT(canvas.CountOther(g_QelGlobalData.clrBtnFace, CRect(1, 1, rectTab.Width(), nTabs)), 0);
    EXPECT_EQ(0, canvas.CountOther(g_QelGlobalData.clrBtnFace,
                                   CRect(rectTab.Width() + 2, 1, rectDrag.right - 1, std::max(2, nTabs - 3))))
        << "only the dragged document's tab";
    EXPECT_EQ(0, canvas.Count(RGB(0, 200, 0), CRect(1, 1, rectDrag.right - 1, nTabs)));
    ::ReleaseCapture();
    client().SendMessage(QelM_ON_CANCELTABMOVE);
    EXPECT_EQ(nullptr, client().DragWnd);
    EXPECT_EQ(nullptr, CQelPMDIChildDragWnd::ActiveDragWnd);
}

TEST_F(MDITabDrag, TheGroupMenuTellsGroupsOneAboveTheOtherAndAHostedPane) {
    DocumentChild* pA = frame_->Make(L"a");
    frame_->Make(L"b");
    DocumentChild* pC = frame_->Make(L"c");
    frame_->MDIActivate(pA);
    CQelPTabWnd* pFirst = Group(0);
    CQelPTabWnd* pLower = AddMDIGroupBeside(client(), pFirst, FALSE);
    ASSERT_NE(nullptr, pLower);
    ASSERT_TRUE(client().MoveTabsToGroup(pFirst, pLower, -1));  // b, c | a
    EXPECT_EQ(2, client().Orientation);
    frame_->MDIActivate(pC);
    EXPECT_EQ(2 | 8, client().GetGroupMenuFlags()) << "one above the other, not the last group";
    // A document that hosts a docking pane may go back to being a pane.
    CWnd pane;
    ASSERT_TRUE(pane.Create(L"STATIC", L"pane", WS_CHILD, CRect(0, 0, 10, 10), pC, 0x1234));
    pC->m_pHostedPane = &pane;
    EXPECT_EQ(2 | 8 | 0x10, client().GetGroupMenuFlags());
    // Not while the frame shows its backstage view; nor is the client a drop place then.
    CWnd backstage;
    ASSERT_TRUE(backstage.Create(L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), frame_, 0x1235));
    frame_->m_Impl.m_pBackstageView = &backstage;
    EXPECT_EQ(2 | 8, client().GetGroupMenuFlags()) << "a backstage view is open";
    client().HighlightAsDropTarget(pC);
    EXPECT_TRUE(client().DropRect.IsRectEmpty()) << "a backstage view is open";
    frame_->m_Impl.m_pBackstageView = NULL;
    backstage.DestroyWindow();
    client().HighlightAsDropTarget(pC);
    EXPECT_FALSE(client().DropRect.IsRectEmpty());
    client().HighlightAsDropTarget(NULL);
    EXPECT_TRUE(client().DropRect.IsRectEmpty());
    pC->m_pHostedPane = NULL;
    frame_->MDIActivate(pA);
    EXPECT_EQ(0 | 4, client().GetGroupMenuFlags());
}

TEST_F(MDITabDrag, TheLayoutStartsWithTheEightOptionsInTheirOwnOrderThenTheClientsFields) {
    AppRegistryScope scope(L"MDITabLayoutOptions");
    frame_->Make(L"a.txt");
    MDITabDefaults& o = client().Options;
    o.Location = 101;
    o.Style = 102;
    o.TabButtonMode = 103;
    o.ShowIcons = 104;
    o.CloseButton = 105;
    o.OwnerToolTips = 106;
    o.AutoColor = 107;
    o.TabListMenu = 108;
    o.TabSwap = 109;
    o.BorderSize = 110;
    ASSERT_TRUE(frame_->SaveMDIState(NULL));
    const std::vector<BYTE> bytes = StoredLayout();
    ASSERT_GE(bytes.size(), 14 * 4u);
    // Positions 1, 2, 5, 4, 7, 8, 9 and 10 of the record's sixteen.
    const int expected[] = {101, 102, 105, 104, 107, 108, 109, 110, 0, 1, 1, client().Orientation, 40, 40};
    for (int i = 0; i < 14; i++) EXPECT_EQ(expected[i], IntAt(bytes, 4 * i)) << "field " << i + 1;
}

TEST_F(MDITabDrag, PlainChildrenWriteTheirPlacementFlagsBeforeItsLength) {
    AppRegistryScope scope(L"MDITabLayoutPlainFields");
    frame_->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    frame_->Make(L"only.txt");
    ASSERT_TRUE(frame_->SaveMDIState(NULL));
    const std::vector<BYTE> bytes = StoredLayout();
    EXPECT_EQ(1, IntAt(bytes, 14 * 4)) << "one child";
    const std::vector<BYTE> name = StoreBytes([](CArchive& ar) { ar << CString(L"only.txt"); });
    auto it = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(bytes.end(), it);
    const size_t at = (it - bytes.begin()) + name.size();
    EXPECT_EQ(0, IntAt(bytes, at)) << "no document object";
    EXPECT_EQ((int)sizeof(WINDOWPLACEMENT), IntAt(bytes, at + 8)) << "the length follows the flags";
    EXPECT_EQ(44, IntAt(bytes, at + 8));
}

TEST_F(MDITabDrag, AnActiveIndexPastTheRestoredTabsSelectsTheLastTab) {
    AppRegistryScope scope(L"MDITabLayoutActivePastEnd");
    frame_->Make(L"a.txt");
    frame_->Make(L"b.txt");
    DocumentChild* pGone = frame_->Make(L"gone.txt");
    frame_->MDIActivate(pGone);
    ASSERT_EQ(2, Group(0)->GetActiveTab());
    ASSERT_TRUE(frame_->SaveMDIState(NULL));
    ASSERT_TRUE(frame_->LoadMDIState(NULL));
    FlushEvents();
    ASSERT_EQ(1, client().Groups.GetCount());
    ASSERT_EQ(2, Group(0)->GetTabsNum()) << "the third document is gone";
    EXPECT_EQ(1, Group(0)->GetActiveTab()) << "the stored index 2 is past the end";
    DocumentChild* pActive = dynamic_cast<DocumentChild*>(frame_->MDIGetActive());
    ASSERT_NE(nullptr, pActive);
    EXPECT_EQ(CString(L"b.txt"), pActive->m_strDocument);
}

TEST_F(MDITabDrag, ALayoutOfAnOlderDataVersionIsReadWithoutPaneIds) {
    AppRegistryScope scope(L"MDITabLayoutOldVersion");
    // A layout with one group holding a.txt, written without pane ids.
    const std::vector<BYTE> bytes = StoreBytes([](CArchive& ar) {
        const int head[] = {1, 3, 1, 0, 0, 0, 1, 2, /* tabs */ 0, /* groups */ 1, 1, 0, 40, 40, /* count */ 1};
        for (int v : head) ar << v;
        ar << 1 << 0 << 1;  // one tab, active 0, the active group
        ar << CString(L"a.txt") << 0 << CString(L"a") << 0 << -1;
        ar << 0 << 0 << 0 << 1 << 2;  // auto colour, no colours, tab list, swap, border
        const RECT rect = {0, 0, 300, 200};
        ar.Write(&rect, sizeof(rect));
    });
    {
        CQelPRegistry reg(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKey(CQelPMainClientAreaWnd::GetStateKey(NULL, 0)));
        ASSERT_TRUE(reg.WriteBinary(L"MDITabsState", const_cast<BYTE*>(bytes.data()), (UINT)bytes.size()));
    }
    struct Case {
        int minor;   // workspace version 9.minor
        BOOL loads;  // the record reads to its end
    } cases[] = {{10, TRUE}, {20, FALSE}};
    for (const Case& c : cases) {
        CQelPWorkspace workspace;
        workspace.m_nMajorVersion = 9;
        workspace.m_nMinorVersion = c.minor;
        frame_->m_opened.clear();
        EXPECT_EQ(c.loads, frame_->LoadMDIState(NULL)) << "9." << c.minor;
        if (c.loads) {
            ASSERT_EQ(1u, frame_->m_opened.size());
            EXPECT_EQ(1, Group(0)->GetTabsNum());
        }
    }
}
