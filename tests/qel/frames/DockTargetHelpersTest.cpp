// The global utilities' docking helpers on their own: which windows can be
// attached as tabs, which can float in a multi-pane frame, the dock manager
// a floating frame leads to, and the target and rectangle found for a pane
// dragged over a multi-pane floating frame.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPBaseTabbedBar.h"
#include "CQelPDockBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "DockingFixture.h"
#include "MultiPaneFixture.h"
#include "PaneFixture.h"

namespace {

// A floating frame that refuses to be attached, whatever its pane says.
class CUnattachableMiniFrame : public CQelPMiniFrameWnd {
    DECLARE_DYNCREATE(CUnattachableMiniFrame)
public:
    BOOL CanBeAttached() const override { return FALSE; }
};
IMPLEMENT_DYNCREATE(CUnattachableMiniFrame, CQelPMiniFrameWnd)

// A pane that floats in the frame class given and may refuse to be a tab.
class HelperPane : public TestPane {
public:
    void UseMiniFrameClass(CRuntimeClass* pClass) { m_pMiniFrameRTC = pClass; }
    BOOL CanBeAttached() const override { return attachable; }
    BOOL attachable = TRUE;
};

class DockHelpers : public MultiPaneFixture<HelperPane> {
protected:
    DockHelpers() : MultiPaneFixture<HelperPane>(0x7A00) {}
};

}  // namespace

// A floating frame answers for itself; a bar for itself; nothing else can be
// attached.
TEST_F(DockHelpers, AFloatingFrameAnswersForItselfWhetherItCanBeAttached) {
    HelperPane* pane = DockedPane(CBRS_ALIGN_LEFT, L"Own", FALSE);
    pane->UseMiniFrameClass(RUNTIME_CLASS(CUnattachableMiniFrame));
    EXPECT_TRUE(g_QelGlobalUtils.CanBeAttached(pane)) << "a docking pane can be a tab";
    ASSERT_TRUE(pane->FloatControlBar(CRect(300, 200, 500, 400), 0, true));
    CQelPMiniFrameWnd* pFrame = pane->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CUnattachableMiniFrame, pFrame));
    EXPECT_FALSE(g_QelGlobalUtils.CanBeAttached(pFrame)) << "the frame's own answer, not its pane's";
    EXPECT_TRUE(g_QelGlobalUtils.CanBeAttached(pane));

    pane->attachable = FALSE;
    EXPECT_FALSE(g_QelGlobalUtils.CanBeAttached(pane));
    FakeBar* bar = frame.DockNewRow(CBRS_ALIGN_TOP, 80, 20);
    EXPECT_FALSE(g_QelGlobalUtils.CanBeAttached(bar)) << "a plain bar cannot be a tab";
    EXPECT_FALSE(g_QelGlobalUtils.CanBeAttached(frame.Frame()));
    EXPECT_FALSE(g_QelGlobalUtils.CanBeAttached(NULL));
}

// Style 0x40 or a place in a multi-pane frame lets a bar float with others;
// a floating frame answers through its bar; a dock bar never does.
TEST_F(DockHelpers, ABarFloatsWithOthersByItsStyleOrItsMultiPaneFrame) {
    HelperPane* multi = DockedPane(CBRS_ALIGN_LEFT, L"Multi", TRUE);
    HelperPane* single = DockedPane(CBRS_ALIGN_RIGHT, L"Single", FALSE);
    EXPECT_TRUE(g_QelGlobalUtils.CanFloatMulti(multi));
    EXPECT_FALSE(g_QelGlobalUtils.CanFloatMulti(single));

    ASSERT_TRUE(single->FloatControlBar(CRect(600, 200, 800, 400), 0, true));
    CQelPMiniFrameWnd* pSingleFrame = single->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pSingleFrame);
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pSingleFrame));
    EXPECT_FALSE(g_QelGlobalUtils.CanFloatMulti(pSingleFrame));

    ASSERT_TRUE(multi->FloatControlBar(CRect(300, 200, 500, 400), 0, true));
    CQelPMiniFrameWnd* pMultiFrame = multi->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pMultiFrame));
    EXPECT_TRUE(g_QelGlobalUtils.CanFloatMulti(pMultiFrame)) << "through its first bar";
    // Without the style, the place in a multi-pane frame still counts.
    multi->SetBarStyle(multi->GetBarStyle() & ~(DWORD)0x40);
    EXPECT_TRUE(g_QelGlobalUtils.CanFloatMulti(multi));
    EXPECT_TRUE(g_QelGlobalUtils.CanFloatMulti(pMultiFrame));

    // A dock bar is no control bar: its style bits do not count.
    CQelPDockBar* pDockBar = frame.DockBar(CBRS_ALIGN_TOP);
    ASSERT_NE(nullptr, pDockBar);
    const DWORD saved = pDockBar->GetBarStyle();
    pDockBar->SetBarStyle(saved | 0x40);
    EXPECT_FALSE(g_QelGlobalUtils.CanFloatMulti(pDockBar));
    pDockBar->SetBarStyle(saved);
    EXPECT_FALSE(g_QelGlobalUtils.CanFloatMulti(frame.Frame()));
    EXPECT_FALSE(g_QelGlobalUtils.CanFloatMulti(NULL));
}

// A floating frame leads to the dock manager of the frame it floats for.
TEST_F(DockHelpers, AFloatingFrameLeadsToItsFramesDockManager) {
    HelperPane* pane = DockedPane(CBRS_ALIGN_LEFT, L"Float", TRUE);
    ASSERT_TRUE(pane->FloatControlBar(CRect(300, 200, 500, 400), 0, true));
    CQelPMiniFrameWnd* pFrame = pane->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pFrame);
    EXPECT_EQ(&frame.Manager(), g_QelGlobalUtils.GetDockManager(pFrame));
    // A mini frame given a dock manager answers with that one.
    CQelPDockManager given;
    CQelPDockManager* pSaved = pFrame->GetGivenDockManager();
    pFrame->SetDockManager(&given);
    EXPECT_EQ(&given, g_QelGlobalUtils.GetDockManager(pFrame));
    pFrame->SetDockManager(pSaved);
}

// Over the tab area of a tabbed pane in a multi-pane floating frame the
// target is that pane as a tab; over its edge the part its split would give
// the dragged pane (its own width, at most half the target's); inside it away
// from the edges, over the dragged pane itself or away from every pane,
// nothing. A control bar meets a floating pane only at the same alignment.
TEST_F(DockHelpers, TheTargetOfAPaneDraggedOverAMultiPaneFrame) {
    std::vector<HelperPane*> tabs;
    CQelPBaseTabbedBar* target = FloatingTabbed(tabs, {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT});
    ASSERT_NE(nullptr, target);
    const DWORD dwTargetAlignment = target->GetCurrentAlignment() & CBRS_ALIGN_ANY;
    ASSERT_NE(0u, dwTargetAlignment);
    HelperPane* dragged = DockedPane(dwTargetAlignment, L"Dragged", TRUE);
    const DWORD dwOther = dwTargetAlignment == CBRS_ALIGN_BOTTOM ? CBRS_ALIGN_TOP : CBRS_ALIGN_BOTTOM;
    HelperPane* otherEdge = DockedPane(dwOther, L"Other", TRUE);
    auto* pMulti = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, target->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pMulti);
    Pump();
    CRect rectTarget, rectTabsTop, rectTabsBottom;
    target->GetWindowRect(&rectTarget);
    target->GetTabArea(rectTabsTop, rectTabsBottom);
    const CRect rectTabs = rectTabsBottom.IsRectEmpty() ? rectTabsTop : rectTabsBottom;
    ASSERT_FALSE(rectTabs.IsRectEmpty());
    const CPoint ptTabs = rectTabs.CenterPoint();
    const CPoint ptLeftEdge(rectTarget.left + 3, rectTarget.top + rectTarget.Height() / 3);
    const CPoint ptInside(rectTarget.CenterPoint().x, rectTarget.top + rectTarget.Height() / 3);
    CQelPBarContainerManager& manager = pMulti->GetContainerManager();

    CQelPDockingControlBar* pFound = NULL;
    DWORD dwAlignment = 0;
    BOOL bTabArea = FALSE, bCaption = TRUE;
    EXPECT_TRUE(g_QelGlobalUtils.FindDockTarget(&manager, ptTabs, pFound, dwAlignment, bTabArea, bCaption));
    EXPECT_EQ(target, pFound);
    EXPECT_TRUE(bTabArea);
    EXPECT_FALSE(bCaption);
    EXPECT_TRUE(g_QelGlobalUtils.FindDockTarget(&manager, ptLeftEdge, pFound, dwAlignment, bTabArea, bCaption));
    EXPECT_EQ(target, pFound);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, dwAlignment & CBRS_ALIGN_ANY);
    EXPECT_FALSE(bTabArea);
    // Inside the pane away from its edges, and outside every pane: no target,
    // yet the search itself answers TRUE.
    EXPECT_TRUE(g_QelGlobalUtils.FindDockTarget(&manager, ptInside, pFound, dwAlignment, bTabArea, bCaption));
    EXPECT_EQ(nullptr, pFound);
    EXPECT_TRUE(g_QelGlobalUtils.FindDockTarget(&manager, CPoint(5, 5), pFound, dwAlignment, bTabArea, bCaption));
    EXPECT_EQ(nullptr, pFound);

    CRect rect(1, 1, 2, 2);
    BOOL bDrawTab = FALSE;
    g_QelGlobalUtils.GetDockingTargetRect(&manager, dragged, ptTabs, rect, dwAlignment, pFound, bDrawTab);
    EXPECT_EQ(target, pFound);
    EXPECT_TRUE(bDrawTab);
    EXPECT_EQ(rectTarget, rect) << "a tab takes the whole pane";

    // At the left edge: the dragged pane's own width when it is narrower
    // than half the target (not below its minimum), at most half.
    CSize sizeMin;
    dragged->GetMinSize(sizeMin);
    const int nNarrow = std::max(40, (int)sizeMin.cx);
    ASSERT_LT(nNarrow, rectTarget.Width() / 2);
    CRect rectDragged;
    dragged->GetWindowRect(&rectDragged);
    dragged->GetParent()->ScreenToClient(&rectDragged);
    dragged->SetWindowPos(NULL, 0, 0, nNarrow, rectDragged.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    g_QelGlobalUtils.GetDockingTargetRect(&manager, dragged, ptLeftEdge, rect, dwAlignment, pFound, bDrawTab);
    EXPECT_EQ(target, pFound);
    EXPECT_FALSE(bDrawTab);
    EXPECT_EQ(CRect(rectTarget.left, rectTarget.top, rectTarget.left + nNarrow, rectTarget.bottom), rect);
    dragged->SetWindowPos(NULL, 0, 0, rectTarget.Width(), rectDragged.Height(),
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    g_QelGlobalUtils.GetDockingTargetRect(&manager, dragged, ptLeftEdge, rect, dwAlignment, pFound, bDrawTab);
    EXPECT_EQ(CRect(rectTarget.left, rectTarget.top, rectTarget.left + rectTarget.Width() / 2, rectTarget.bottom), rect)
        << "at most half the target";

    // A pane of another alignment meets the floating pane nowhere.
    for (CPoint pt : {ptTabs, ptLeftEdge}) {
        g_QelGlobalUtils.GetDockingTargetRect(&manager, otherEdge, pt, rect, dwAlignment, pFound, bDrawTab);
        EXPECT_TRUE(rect.IsRectEmpty());
        EXPECT_EQ(nullptr, pFound);
        EXPECT_FALSE(bDrawTab);
    }

    // A pane that cannot be a tab gets no tab over the tab area.
    dragged->attachable = FALSE;
    g_QelGlobalUtils.GetDockingTargetRect(&manager, dragged, ptTabs, rect, dwAlignment, pFound, bDrawTab);
    EXPECT_FALSE(bDrawTab);
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_EQ(nullptr, pFound);
    dragged->attachable = TRUE;

    // The pane over itself, inside the pane, and a point over no pane.
    for (CPoint pt : {ptInside, CPoint(5, 5)}) {
        g_QelGlobalUtils.GetDockingTargetRect(&manager, dragged, pt, rect, dwAlignment, pFound, bDrawTab);
        EXPECT_TRUE(rect.IsRectEmpty()) << pt.x << "," << pt.y;
        EXPECT_EQ(nullptr, pFound);
        EXPECT_FALSE(bDrawTab);
    }
    g_QelGlobalUtils.GetDockingTargetRect(&manager, target, ptLeftEdge, rect, dwAlignment, pFound, bDrawTab);
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_EQ(nullptr, pFound);
}
