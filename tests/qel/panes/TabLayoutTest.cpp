// The tab strip's geometry: the strip, the window area and the resize bar,
// tab widths in the styles with and without navigation buttons, the width
// sharing of styles 0, 6 and 9, the tab list mode, close buttons, scrolling,
// the hit test of slanted tabs, and the layout of every tab added. Expected
// widths are measured with the tab window's font, never constants.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

int S(int n) { return g_QelGlobalUtils.ScaleByDPI(n); }

// The width of a label in the tab window's font.
int LabelWidth(CQelPTabWnd& tab, LPCTSTR lpszLabel) {
    CClientDC dc(&tab);
    CFont* pOld = dc.SelectObject(tab.GetTabFont());
    const int cx = dc.GetTextExtent(lpszLabel).cx;
    dc.SelectObject(pOld);
    return cx;
}

// A tab window that counts the layouts of its tabs.
class CountingTabWnd : public CQelPTabWnd {
public:
    int nTabLayouts = 0;
    void LayoutTabs() override {
        nTabLayouts++;
        CQelPTabWnd::LayoutTabs();
    }
};

// The window's client area as its paint draws it.
void PrintTabWnd(CQelPTabWnd& tab, DibCanvas& canvas) {
    tab.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
}

}  // namespace

TEST(TabLayout, StripWindowAreaAndBorderOfA3DStripBelow) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(2);
    const int H = f.tab.GetTabsHeight();
    const int nBorder = f.tab.GetTabBorderSize();
    ASSERT_EQ(2, nBorder);
    const CRect& area = f.tab.GetTabsArea();
    const int nMargin = CQelPVisualManager::GetInstance()->GetTabExtraHeight(&f.tab);
    EXPECT_EQ(CRect(nMargin, 200 - H, 400 - nMargin, 200), area);
    CRect rectWnd;
    f.tab.GetWndArea(rectWnd);
    EXPECT_EQ(CRect(nBorder + 1, nBorder + 1, 400 - nBorder - 1, area.top - nBorder), rectWnd);
    // Tabs stand on the strip, 2 pixels shorter.
    EXPECT_EQ(area.top, f.TabRect(0).top);
    EXPECT_EQ(area.bottom - 2, f.TabRect(0).bottom);

    // On top, the tabs move down by 2 and the window area starts under the strip.
    TabFixture top;
    ASSERT_TRUE(top.Create(0, CQelPBaseTabWnd::LOCATION_TOP));
    top.AddTabs(1);
    EXPECT_EQ(0, top.tab.GetTabsArea().top);
    EXPECT_EQ(2, top.TabRect(0).top);
    top.tab.GetWndArea(rectWnd);
    EXPECT_EQ(top.tab.GetTabsArea().bottom + nBorder, rectWnd.top);
}

TEST(TabLayout, ResizeBarsOfTheTwoModes) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(1);
    EXPECT_TRUE(f.tab.GetResizeBarRect().IsRectEmpty());
    f.tab.SetResizeMode(CQelPTabWnd::RESIZE_VERT);
    EXPECT_EQ(CRect(400 - S(6) + 1, 0, 400, 200), f.tab.GetResizeBarRect());
    EXPECT_LE(f.tab.GetTabsArea().right, 400 - S(6));
    f.tab.SetResizeMode(CQelPTabWnd::RESIZE_HORIZ);
    EXPECT_EQ(CRect(0, 200 - S(6) + 1, 400, 200), f.tab.GetResizeBarRect());
    EXPECT_EQ(200 - S(6), f.tab.GetTabsArea().bottom);
}

TEST(TabLayout, WidthsFollowTheLabelsAndTheStyle) {
    const int nImage = S(CQelPBaseTabWnd::TabImageMargin), nText = S(CQelPBaseTabWnd::TabTextMargin);
    for (int nStyle : {3, 7, 4, 5}) {
        TabFixture f;
        ASSERT_TRUE(f.Create(nStyle, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
        f.tab.AddTab(f.MakePage(101), L"Alpha", (UINT)-1, FALSE);
        f.tab.AddTab(f.MakePage(102), L"Be", (UINT)-1, FALSE);
        const int H = f.tab.GetTabsHeight(), nAreaHeight = f.tab.GetTabsArea().Height();
        // What the style adds to the label and its margins.
        int nExtra = 0;
        if (nStyle == 7) nExtra = H;                         // rounded
        if (nStyle == 4) nExtra = nAreaHeight + 2 * nImage;  // slanted
        if (nStyle == 5) nExtra = nAreaHeight;               // compact slanted
        const int nExpected = LabelWidth(f.tab, L"Be") + 2 * nText + nImage + nExtra;
        EXPECT_EQ(nExpected, f.tab.GetTabFullWidth(1)) << nStyle;
        EXPECT_EQ(nExpected, f.TabRect(1).Width()) << nStyle;
    }
}

TEST(TabLayout, NarrowStripsShareTheWidthInStyleZero) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 240, 200)));
    for (int i = 0; i < 6; i++) f.tab.AddTab(f.MakePage(101 + i), L"A long label", (UINT)-1, FALSE);
    f.tab.SetTabIconOnly(5, TRUE);
    const CRect& area = f.tab.GetTabsArea();
    const int nText = S(CQelPBaseTabWnd::TabTextMargin);
    int nRight = area.left;
    for (int i = 0; i < 6; i++) {
        const CRect rect = f.TabRect(i);
        EXPECT_LT(rect.Width(), f.tab.GetTabFullWidth(0)) << i;
        nRight = std::max(nRight, (int)rect.right);
    }
    EXPECT_LE(nRight, area.right + 6);
    // The icon-only tab keeps the text margins only.
    EXPECT_EQ(2 * nText, f.TabRect(5).Width());

    // So many tabs that the share is below an image: every tab gets the same width.
    TabFixture crowd;
    ASSERT_TRUE(crowd.Create(0, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 60, 200)));
    for (int i = 0; i < 20; i++) crowd.tab.AddTab(crowd.MakePage(101 + i), L"Label", (UINT)-1, FALSE);
    const int nEach = (crowd.tab.GetTabsArea().Width() + 2 * 2) / 20;
    for (int i = 0; i < 20; i++) EXPECT_EQ(nEach, crowd.TabRect(i).Width()) << i;
}

TEST(TabLayout, TheTabListLeavesOutWhatDoesNotFit) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 260, 200)));
    for (int i = 0; i < 8; i++) f.tab.AddTab(f.MakePage(101 + i), L"Document", (UINT)-1, FALSE);
    f.tab.EnableTabListMenu(TRUE);
    EXPECT_TRUE(f.tab.HasMoreTabs());
    EXPECT_FALSE(f.TabRect(0).IsRectEmpty());
    EXPECT_TRUE(f.TabRect(7).IsRectEmpty());
    EXPECT_EQ(0, f.tab.GetTabFullWidth(7));
    // Activating a tab that was left out brings it to the front.
    CWnd* pLast = f.tab.GetTabWnd(7);
    ASSERT_TRUE(f.tab.SetActiveTab(7));
    EXPECT_EQ(0, f.tab.GetActiveTab());
    EXPECT_EQ(pLast, f.tab.GetActiveWnd());
    EXPECT_FALSE(f.TabRect(0).IsRectEmpty());
    // The list button is always enabled and shows the "more" glyph.
    EXPECT_TRUE(f.tab.GetRightButton().IsWindowEnabled());
    EXPECT_EQ(CQelPMenuImages::IdCustomizeArrowDownBold, f.tab.GetRightButton().m_nMenuGlyph);
    // Once everything fits the plain list glyph comes back.
    ::SetWindowPos(f.tab.GetSafeHwnd(), NULL, 0, 0, 2000, 200, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_FALSE(f.tab.HasMoreTabs());
    EXPECT_EQ(CQelPMenuImages::IdArrowDownLarge, f.tab.GetRightButton().m_nMenuGlyph);
}

TEST(TabLayout, CloseButtonsByMode) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
    f.AddTabs(3);
    const int nSize = CQelPMenuImages::Size().cy + 6;

    f.tab.SetCloseButtonMode(CQelPTabWnd::CLOSE_ACTIVE);
    CRect rectClose;
    ASSERT_TRUE(f.tab.GetTabCloseButton(0, rectClose));
    EXPECT_EQ(CSize(nSize, nSize), rectClose.Size());
    EXPECT_TRUE(f.TabRect(0).PtInRect(rectClose.CenterPoint()));
    f.tab.GetTabCloseButton(1, rectClose);
    EXPECT_TRUE(rectClose.IsRectEmpty());
    const int nActiveWidth = f.TabRect(0).Width();

    // Mode 3 reserves the room on every tab but puts the button on the active one.
    f.tab.SetCloseButtonMode(CQelPTabWnd::CLOSE_ALL_HOT);
    EXPECT_EQ(nActiveWidth, f.TabRect(1).Width());
    f.tab.GetTabCloseButton(1, rectClose);
    EXPECT_TRUE(rectClose.IsRectEmpty());
    f.tab.GetTabCloseButton(0, rectClose);
    EXPECT_FALSE(rectClose.IsRectEmpty());

    f.tab.SetCloseButtonMode(CQelPTabWnd::CLOSE_ALL);
    for (int i = 0; i < 3; i++) {
        f.tab.GetTabCloseButton(i, rectClose);
        EXPECT_FALSE(rectClose.IsRectEmpty()) << i;
    }
    // The centered style has none.
    TabFixture dots;
    ASSERT_TRUE(dots.Create(9));
    dots.tab.SetCloseButtonMode(CQelPTabWnd::CLOSE_ALL);
    EXPECT_FALSE(dots.tab.HasTabCloseButtons());
}

TEST(TabLayout, ScrollingByButtonsAndEnsureVisible) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 260, 200)));
    for (int i = 0; i < 8; i++) f.tab.AddTab(f.MakePage(101 + i), L"Document", (UINT)-1, FALSE);
    const CRect area = f.tab.GetTabsArea();
    ASSERT_GT(f.tab.GetMaxScrollOffset(), 0);
    EXPECT_EQ(area.left + f.tab.GetTotalTabsWidth() - area.right, f.tab.GetMaxScrollOffset());
    EXPECT_FALSE(f.tab.GetLeftButton().IsWindowEnabled());
    EXPECT_TRUE(f.tab.GetRightButton().IsWindowEnabled());

    // The right button scrolls by 20 scaled pixels.
    f.tab.SendMessage(WM_COMMAND, BN_CLICKED << 16, (LPARAM)f.tab.GetRightButton().GetSafeHwnd());
    EXPECT_EQ(S(20), f.tab.GetScrollOffset());
    EXPECT_TRUE(f.tab.GetLeftButton().IsWindowEnabled());

    // Activating the last tab scrolls it into view, no further.
    ASSERT_TRUE(f.tab.SetActiveTab(7));
    EXPECT_EQ(area.right, f.TabRect(7).right);
    ASSERT_TRUE(f.tab.SetActiveTab(0));
    EXPECT_EQ(area.left, f.TabRect(0).left);
    EXPECT_EQ(0, f.tab.GetScrollOffset());
}

TEST(TabLayout, SlantedTabsGiveTheirCornerToTheTabBefore) {
    for (int location : {CQelPBaseTabWnd::LOCATION_BOTTOM, CQelPBaseTabWnd::LOCATION_TOP}) {
        TabFixture f;
        ASSERT_TRUE(f.Create(4, location, CRect(0, 0, 560, 200)));
        f.AddTabs(3);
        ASSERT_TRUE(f.tab.SetActiveTab(1));
        const CRect rect = f.TabRect(1);
        const int h = rect.Height();
        const bool bTop = location == CQelPBaseTabWnd::LOCATION_TOP;
        // The corner away from the window area lies over the previous tab.
        const int yFar = bTop ? rect.top + 1 : rect.bottom - 2;
        const int yNear = bTop ? rect.bottom - 2 : rect.top + 1;
        CPoint ptCorner(rect.left + 1, yFar);
        EXPECT_EQ(0, f.tab.GetTabFromPoint(ptCorner)) << location;
        // Near the window area the active tab covers its neighbour.
        CPoint ptNear(rect.left + 1, yNear);
        EXPECT_EQ(1, f.tab.GetTabFromPoint(ptNear)) << location;
        // Right of the slant it is always the active tab.
        CPoint ptRight(rect.left + h + 1, yFar);
        EXPECT_EQ(1, f.tab.GetTabFromPoint(ptRight)) << location;
        CPoint ptOutside(rect.left, f.tab.GetTabsArea().top - 5);
        EXPECT_EQ(-1, f.tab.GetTabFromPoint(ptOutside)) << location;
    }
}

TEST(TabLayout, FlatStripsCollapseWhenTooNarrowOrLow) {
    TabFixture f;
    ASSERT_TRUE(f.Create(1, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 30, 200)));
    f.AddTabs(1);
    const int nBorder = f.tab.GetTabBorderSize();
    // Narrower than its buttons: the area spans the client inside the borders.
    EXPECT_EQ(nBorder + 1, f.tab.GetTabsArea().left);
    EXPECT_EQ(30 - nBorder - 1, f.tab.GetTabsArea().right);

    TabFixture low;
    ASSERT_TRUE(low.Create(1, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 300, 8)));
    low.AddTabs(1);
    EXPECT_EQ(0, low.tab.GetTabsArea().left);
    EXPECT_EQ(0, low.tab.GetTabsArea().right);
    // The buttons take height 0.
    CRect rectButton;
    low.tab.GetLeftButton().GetWindowRect(rectButton);
    EXPECT_EQ(0, rectButton.Height());
}

TEST(TabLayout, ThePointerBandLiesBetweenTheStripAndTheWindowArea) {
    TabFixture f;
    ASSERT_TRUE(f.Create(8));
    f.AddTabs(2);
    int nMargin = 0;
    const int nPointer = f.tab.GetTabTextHeight(nMargin);
    EXPECT_EQ(nPointer, f.tab.GetPointerHeight());
    CRect rectWnd;
    f.tab.GetWndArea(rectWnd);
    EXPECT_EQ(f.tab.GetTabsArea().top - f.tab.GetTabBorderSize() - nPointer, rectWnd.bottom);

    TabFixture plain;
    ASSERT_TRUE(plain.Create(0));
    EXPECT_EQ(0, plain.tab.GetPointerHeight());
}

TEST(TabLayout, CenteredDotsAreCentredSquares) {
    TabFixture f;
    ASSERT_TRUE(f.Create(9, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 400, 200)));
    f.AddTabs(3);
    const CRect& area = f.tab.GetTabsArea();
    EXPECT_EQ(g_QelGlobalData.nTextHeightHorz + 2 * g_QelGlobalData.nTextMarginsHorz +
                  CQelPVisualManager::GetInstance()->GetActiveTabExtraHeight(&f.tab),
              f.tab.GetTabsHeight());
    // The row moves right by half of what the area has beyond the tabs.
    EXPECT_EQ(area.left + (area.Width() - f.tab.GetTotalTabsWidth()) / 2, f.TabRect(0).left);
    EXPECT_LT(f.TabRect(2).right, area.right);
    EXPECT_EQ(area.Height(), f.TabRect(0).Width());
    EXPECT_EQ(area.Height() - 2 - 2 * g_QelGlobalData.nTextMarginsHorz, f.TabRect(0).Height());
}

TEST(TabLayout, HideSingleTabAndHideWithoutTabs) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(1);
    const int H = f.tab.GetTabsHeight();
    ASSERT_GT(H, 0);
    f.tab.SetHideSingleTab(TRUE);
    EXPECT_EQ(0, f.tab.GetTabsHeight());
    EXPECT_EQ(0, f.tab.GetTabBorderSize());
    EXPECT_TRUE(f.TabRect(0).IsRectEmpty());
    f.AddTabs(1);
    EXPECT_EQ(H, f.tab.GetTabsHeight());

    TabFixture empty;
    ASSERT_TRUE(empty.Create(0));
    empty.tab.SetHideNoTabs(TRUE);
    EXPECT_EQ(0, empty.tab.GetTabsHeight());
    // Style 2 keeps its strip for the scroll bar.
    TabFixture shared;
    ASSERT_TRUE(shared.Create(2));
    shared.tab.SetHideNoTabs(TRUE);
    EXPECT_GT(shared.tab.GetTabsHeight(), 0);
}

TEST(TabLayout, TheRenameEditSitsInsideTheTab) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3));
    f.AddTabs(2);
    CRect rect = f.TabRect(0);
    const CRect rectTab = rect;
    f.tab.CalcRectEdit(rect);
    EXPECT_EQ(rectTab.left + 1, rect.left);
    EXPECT_EQ(rectTab.top + 2, rect.top);
    EXPECT_EQ(rectTab.bottom - 2, rect.bottom);

    TabFixture dots;
    ASSERT_TRUE(dots.Create(9));
    dots.AddTabs(1);
    rect = dots.TabRect(0);
    dots.tab.CalcRectEdit(rect);
    EXPECT_TRUE(rect.IsRectEmpty());
}

// Every tab added lays the window out and updates it at once: the strip
// shows the new tab before the message loop runs, each new page sits in the
// window area, and a layout run again changes nothing.
TEST(TabLayout, EveryTabAddedLaysTheWindowOutAndUpdatesIt) {
    for (const int nStyle : {0, 1, 4}) {
        BasicTabFixture<CWnd, CountingTabWnd> f;
        ASSERT_TRUE(f.Create(nStyle, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 300, 200)));
        f.AddTabs(2);
        FlushEvents();
        CRect rectArea;
        f.tab.GetWndArea(rectArea);
        for (int i = 0; i < 30; i++) {
            const int nLayoutsBefore = f.tab.nTabLayouts;
            f.AddTabs(1);
            EXPECT_GT(f.tab.nTabLayouts, nLayoutsBefore) << nStyle << " " << i;
            EXPECT_FALSE(f.tab.GetUpdateRect(NULL, FALSE)) << "painted at once; " << nStyle << " " << i;
            CRect rectPage;
            f.pages.back()->GetWindowRect(rectPage);
            f.tab.ScreenToClient(rectPage);
            EXPECT_EQ(rectArea, rectPage) << nStyle << " " << i;
        }

        // A layout now changes nothing.
        CRect rectClient;
        f.tab.GetClientRect(rectClient);
        DibCanvas first(rectClient.Width(), rectClient.Height()), again(rectClient.Width(), rectClient.Height());
        PrintTabWnd(f.tab, first);
        std::vector<CRect> rects;
        for (int i = 0; i < f.tab.GetTabsNum(); i++) rects.push_back(f.TabRect(i));
        const int nMaxOffset = f.tab.GetMaxScrollOffset();
        const BOOL bRight = f.tab.GetRightButton().IsWindowEnabled();
        f.tab.RecalcLayout();
        PrintTabWnd(f.tab, again);
        EXPECT_TRUE(first.SameColors(again)) << nStyle;
        for (int i = 0; i < f.tab.GetTabsNum(); i++) EXPECT_EQ(rects[i], f.TabRect(i)) << nStyle << " " << i;
        EXPECT_EQ(nMaxOffset, f.tab.GetMaxScrollOffset()) << nStyle;
        EXPECT_EQ(bRight, f.tab.GetRightButton().IsWindowEnabled()) << nStyle;

        // A query right after an add (the new tab scrolled into view) hits
        // the new tab.
        f.AddTabs(1);
        const int nLast = f.tab.GetTabsNum() - 1;
        f.tab.EnsureVisible(nLast);
        const CRect rectLast = f.TabRect(nLast);
        ASSERT_FALSE(rectLast.IsRectEmpty()) << nStyle;
        CPoint pt = rectLast.CenterPoint();
        ASSERT_TRUE(f.tab.GetTabsArea().PtInRect(pt)) << nStyle;
        EXPECT_EQ(nLast, f.tab.GetTabFromPoint(pt)) << nStyle;
    }
}
