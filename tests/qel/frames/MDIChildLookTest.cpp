// A library MDI child switched to the tabbed look (no system menu) and back
// to the classic look: it covers the MDI client meanwhile, and comes back
// to its own rectangle with the client's sunken edge.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "MDITestFrames.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

CRect InClient(CWnd* pChild, HWND hwndClient) {
    CRect rect;
    pChild->GetWindowRect(&rect);
    ::MapWindowPoints(NULL, hwndClient, (LPPOINT)&rect, 2);
    return rect;
}

}  // namespace

TEST(MDIChildLook, BackToTheClassicLookTheChildTakesItsRectangleAndTheClientItsEdgeBack) {
    MDIFrameHolder<DocumentFrame<>> holder(CRect(0, 0, 800, 600), FALSE);
    ASSERT_TRUE(holder.IsMade());
    const HWND hwndClient = holder->m_hWndMDIClient;
    DocumentChild* pChild = new DocumentChild;
    ASSERT_TRUE(pChild->Create(NULL, L"doc", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(20, 30, 320, 230),
                               holder.get()));
    const CRect rectOwn = InClient(pChild, hwndClient);
    ASSERT_EQ(CSize(300, 200), rectOwn.Size());
    ASSERT_NE(0, ::GetWindowLongPtrW(hwndClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);

    pChild->ModifyStyle(WS_SYSMENU, 0);
    EXPECT_EQ(0, ::GetWindowLongPtrW(hwndClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << "the tabbed look";
    CRect rectClientArea;
    ::GetClientRect(hwndClient, &rectClientArea);
    CRect rectChildClient;
    pChild->GetClientRect(&rectChildClient);
    pChild->ClientToScreen(&rectChildClient);
    ::MapWindowPoints(NULL, hwndClient, (LPPOINT)&rectChildClient, 2);
    EXPECT_EQ(rectClientArea, rectChildClient) << "the child's client area covers the MDI client's";

    pChild->ModifyStyle(0, WS_SYSMENU);
    EXPECT_NE(0, ::GetWindowLongPtrW(hwndClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << "the sunken edge is back";
    EXPECT_EQ(rectOwn, InClient(pChild, hwndClient));
}

namespace {
// A look that records the window regions it is asked to set.
class RegionLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(RegionLook)
public:
    BOOL OnSetWindowRegion(CWnd* pFrame, int cx, int cy) override {
        CRect rectNow;
        pFrame->GetWindowRect(&rectNow);
        Regions().push_back({pFrame->GetSafeHwnd(), CSize(cx, cy), rectNow.Size()});
        return RecordingVisualManager::OnSetWindowRegion(pFrame, cx, cy);
    }
    struct Region {
        HWND hwnd;
        CSize size;     // the size asked for
        CSize sizeNow;  // the window's size at the time
    };
    static std::vector<Region>& Regions() {
        static std::vector<Region> regions;
        return regions;
    }
};
IMPLEMENT_DYNCREATE(RegionLook, RecordingVisualManager)
}  // namespace

// Back in the classic look, a child whose frame the look draws takes the
// look's window region for the size of its own rectangle, before it moves
// back there (the region is not only the one its resizing brings).
TEST(MDIChildLook, BackToTheClassicLookAnOwnerDrawnChildTakesTheLooksRegionForItsRectangle) {
    RecordingLookScope look(RUNTIME_CLASS(RegionLook));
    look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
    look.Set(QelVMSlot_IsOwnerDrawnCaption, TRUE);
    MDIFrameHolder<DocumentFrame<>> holder(CRect(0, 0, 800, 600), FALSE);
    ASSERT_TRUE(holder.IsMade());
    DocumentChild* pChild = new DocumentChild;
    ASSERT_TRUE(pChild->Create(NULL, L"doc", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(20, 30, 320, 230),
                               holder.get()));
    ASSERT_TRUE(pChild->m_Impl.IsOwnerDrawCaption());
    pChild->ModifyStyle(WS_SYSMENU, 0);
    RegionLook::Regions().clear();
    pChild->ModifyStyle(0, WS_SYSMENU);
    bool bAhead = false;
    for (const RegionLook::Region& region : RegionLook::Regions())
        bAhead |=
            region.hwnd == pChild->GetSafeHwnd() && region.size == CSize(300, 200) && region.sizeNow != region.size;
    EXPECT_TRUE(bAhead) << "the look's region for the child's own rectangle, set while it still covers the client";
    EXPECT_EQ(CSize(300, 200), InClient(pChild, holder->m_hWndMDIClient).Size());
}

// A new look repaints the activation of a child whose caption it draws
// (without composition): active for the active child, inactive otherwise.
TEST(MDIChildLook, ANewLookDrawsTheActivationOfAnOwnerDrawnChild) {
    RecordingLookScope look;
    look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
    look.Set(QelVMSlot_IsOwnerDrawnCaption, TRUE);
    const BOOL bCompositionOff = g_QelGlobalData.bCompositionOff;
    g_QelGlobalData.bCompositionOff = TRUE;
    MDIFrameHolder<DocumentFrame<>> holder(CRect(0, 0, 800, 600), FALSE);
    ASSERT_TRUE(holder.IsMade());
    holder->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    DocumentChild* pChild = new DocumentChild;
    ASSERT_TRUE(pChild->Create(NULL, L"doc", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(20, 30, 320, 230),
                               holder.get()));
    holder->MDIActivate(pChild);
    ASSERT_TRUE(pChild->m_Impl.IsOwnerDrawCaption());
    look.ClearLog();
    pChild->SendMessage(QelM_CHANGEVISUALMANAGER);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnNcActivate));
    // Under a look that leaves the caption to the system nothing is drawn.
    look.Set(QelVMSlot_IsOwnerDrawnFrame, FALSE);
    look.ClearLog();
    pChild->SendMessage(QelM_CHANGEVISUALMANAGER);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnNcActivate));
    g_QelGlobalData.bCompositionOff = bCompositionOff;
}

// A maximized child whose look stops drawing its frame keeps its client area
// where it was in the MDI client, each time the look changes.
TEST(MDIChildLook, AMaximizedChildKeepsItsPlaceInTheClientWhenTheLookStopsDrawingIt) {
    RecordingLookScope look;
    look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
    look.Set(QelVMSlot_IsOwnerDrawnCaption, TRUE);
    MDIFrameHolder<DocumentFrame<>> holder(CRect(0, 0, 800, 600), FALSE);
    ASSERT_TRUE(holder.IsMade());
    holder->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    const HWND hwndClient = holder->m_hWndMDIClient;
    DocumentChild* pChild = new DocumentChild;
    ASSERT_TRUE(pChild->Create(NULL, L"doc", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(20, 30, 320, 230),
                               holder.get()));
    holder->MDIMaximize(pChild);
    ASSERT_TRUE(pChild->IsZoomed());
    auto clientInClient = [&]() {
        CRect rect;
        pChild->GetClientRect(&rect);
        pChild->ClientToScreen(&rect);
        ::MapWindowPoints(NULL, hwndClient, (LPPOINT)&rect, 2);
        return rect;
    };
    look.Set(QelVMSlot_IsOwnerDrawnFrame, FALSE);
    look.Set(QelVMSlot_IsOwnerDrawnCaption, FALSE);
    for (int i = 0; i < 2; i++) {
        const CRect rectBefore = clientInClient();
        pChild->SendMessage(QelM_CHANGEVISUALMANAGER);
        EXPECT_TRUE(pChild->IsZoomed()) << i;
        EXPECT_EQ(rectBefore, clientInClient()) << i;
    }
}
