// The outlook window: where its page buttons and page area lie, the page
// areas it reports for docking, a page change on the release over the
// pressed page button, the single-page cases, the scroll buttons, and the
// page changes that are refused, vetoed or move the focus.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPMenuImages.h"
#include "CQelPOutlookWnd.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

// An outlook window whose page buttons are of a fixed height.
class FixedHeightOutlookWnd : public CQelPOutlookWnd {
public:
    void SetPageButtonHeight(int nHeight) { m_nTabsHeight = nHeight; }
};

// An outlook window of the given height in a visible host, with pages of
// plain child windows.
class OutlookWndFixture : public ::testing::Test {
protected:
    OutlookWndFixture() : host(0, true), recorder(host.Hwnd()) {}
    void TearDown() override {
        if (wnd.GetSafeHwnd() != NULL) wnd.DestroyWindow();
        for (auto& page : pages)
            if (page->GetSafeHwnd() != NULL) page->DestroyWindow();
    }
    void Make(int nPages, int cy, int nButtonHeight = 24) {
        ASSERT_TRUE(wnd.Create(CRect(0, 0, 150, cy), host.Wnd(), 101));
        wnd.SetPageButtonHeight(nButtonHeight);
        for (int i = 0; i < nPages; i++) {
            pages.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(pages.back()->CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), &wnd, 200 + i));
            CString strLabel;
            strLabel.Format(L"Page %d", i + 1);
            wnd.AddTab(pages.back().get(), strLabel, (UINT)-1, FALSE);
        }
        wnd.RecalcLayout();
    }
    CRect PageButton(int i) {
        CRect rect;
        wnd.GetTabRect(i, rect);
        return rect;
    }
    void Click(CPoint ptDown, CPoint ptUp) {
        wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptDown.x, ptDown.y));
        wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptDown.x, ptDown.y));
        wnd.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptUp.x, ptUp.y));
        wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptUp.x, ptUp.y));
    }

    RecordingLookScope look;
    TestWindow host;
    MessageRecorder recorder;
    FixedHeightOutlookWnd wnd;
    std::vector<std::unique_ptr<CWnd>> pages;
};

TEST_F(OutlookWndFixture, ThreePagesTheSecondActiveInTwoHundredPixels) {
    Make(3, 200);
    ASSERT_TRUE(wnd.SetActiveTab(1));
    // Layout rectangle (1, 1, 149, 199); buttons of height 24 from its top,
    // the third one at the bottom after the page area.
    EXPECT_EQ(1, PageButton(0).top);
    EXPECT_EQ(25, PageButton(1).top);
    EXPECT_EQ(176, PageButton(2).top);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(24, PageButton(i).Height()) << i;
        EXPECT_EQ(CRect(1, 0, 150, 0).left, PageButton(i).left) << i;
        EXPECT_EQ(150, PageButton(i).right) << "layout right + 1";
    }
    EXPECT_EQ(49, wnd.GetPageArea().top);
    EXPECT_EQ(175, wnd.GetPageArea().bottom);

    // The active page's window fills the page area; the others are hidden.
    CRect rectPage;
    pages[1]->GetWindowRect(rectPage);
    wnd.ScreenToClient(rectPage);
    EXPECT_EQ(wnd.GetPageArea(), rectPage);
    EXPECT_TRUE(pages[1]->IsWindowVisible());
    EXPECT_FALSE(pages[0]->IsWindowVisible());
    EXPECT_FALSE(pages[2]->IsWindowVisible());
}

TEST_F(OutlookWndFixture, ThePageAreasForDockingAreTheButtonsAboveAndBelow) {
    Make(3, 200);
    ASSERT_TRUE(wnd.SetActiveTab(1));
    CRect rectTop, rectBottom;
    wnd.GetTabArea(rectTop, rectBottom);
    wnd.ScreenToClient(rectTop);
    wnd.ScreenToClient(rectBottom);
    EXPECT_EQ(CRect(1, 1, 150, 49), rectTop);
    EXPECT_EQ(CRect(1, 176, 150, 200), rectBottom);
    EXPECT_TRUE(wnd.IsPtInTabArea(CPoint(20, 30)));
    EXPECT_FALSE(wnd.IsPtInTabArea(CPoint(20, 100)));
    EXPECT_EQ(nullptr, wnd.FindTargetWnd(CPoint(20, 30)));
    EXPECT_EQ(CWnd::FromHandle(host.Hwnd()), wnd.FindTargetWnd(CPoint(20, 100)));
}

TEST_F(OutlookWndFixture, APageChangesOnTheReleaseOverThePressedButton) {
    Make(3, 200);
    ASSERT_TRUE(wnd.SetActiveTab(0));
    recorder.Clear();

    // Pressed on the third page's button, released on the second's: nothing.
    Click(PageButton(2).CenterPoint(), PageButton(1).CenterPoint());
    EXPECT_EQ(0, wnd.GetActiveTab());
    // Released where it was pressed: the page opens and the owner hears of it.
    Click(PageButton(2).CenterPoint(), PageButton(2).CenterPoint());
    EXPECT_EQ(2, wnd.GetActiveTab());
    EXPECT_EQ(std::vector<WPARAM>{2}, recorder.WParamsOf(QelM_ONCHANGE_ACTIVE_TAB));
    // The active page's button again: nothing changes.
    Click(PageButton(2).CenterPoint(), PageButton(2).CenterPoint());
    EXPECT_EQ(2, wnd.GetActiveTab());
    EXPECT_EQ(1, recorder.Count(QelM_ONCHANGE_ACTIVE_TAB));
}

TEST_F(OutlookWndFixture, OneVisiblePageWithHiddenSingleButtonFillsTheLayout) {
    wnd.SetHideSingleTab(TRUE);
    Make(1, 120);
    ASSERT_TRUE(wnd.SetActiveTab(0));
    EXPECT_TRUE(PageButton(0).IsRectEmpty());
    EXPECT_EQ(CRect(1, 1, 149, 119), wnd.GetPageArea());
}

TEST_F(OutlookWndFixture, ScrollButtonsSitOnTheActiveAndTheNextPageButton) {
    Make(3, 200);
    ASSERT_TRUE(wnd.SetActiveTab(0));
    wnd.EnableScrollButtons(TRUE, FALSE, TRUE);
    ASSERT_TRUE(wnd.AreScrollButtonsShown());
    auto rectOf = [&](CWnd& button) {
        CRect rect;
        button.GetWindowRect(rect);
        wnd.ScreenToClient(rect);
        return rect;
    };
    // The square at the right end of each of the two buttons, which lose it.
    EXPECT_EQ(CRect(126, 1, 150, 25), rectOf(wnd.GetScrollUpButton()));
    EXPECT_EQ(126, PageButton(0).right);
    EXPECT_EQ(CRect(126, 152, 150, 176), rectOf(wnd.GetScrollDownButton()));
    EXPECT_EQ(126, PageButton(1).right);
    EXPECT_EQ(150, PageButton(2).right);
    EXPECT_FALSE(wnd.GetScrollUpButton().IsWindowEnabled());
    EXPECT_TRUE(wnd.GetScrollDownButton().IsWindowEnabled());

    // The last page active: the down button moves to the bottom-right square.
    ASSERT_TRUE(wnd.SetActiveTab(2));
    EXPECT_EQ(CRect(126, 176, 150, 200), rectOf(wnd.GetScrollDownButton()));
    EXPECT_EQ(199 - 24, wnd.GetPageArea().bottom);

    wnd.EnableScrollButtons(FALSE);
    EXPECT_FALSE(wnd.GetScrollUpButton().IsWindowVisible());
    EXPECT_FALSE(wnd.GetScrollDownButton().IsWindowVisible());
}

// Each scroll button's glyph takes the colour state the look gives for its
// enabled state: the greyed one while disabled.
TEST_F(OutlookWndFixture, ScrollButtonGlyphsTakeTheLooksStateForTheirEnabledState) {
    Make(3, 200);
    ASSERT_TRUE(wnd.SetActiveTab(0));
    wnd.EnableScrollButtons(TRUE, FALSE, TRUE);
    EXPECT_EQ(CQelPMenuImages::IdArrowUpLarge, wnd.GetScrollUpButton().m_nMenuGlyph);
    EXPECT_EQ(1, wnd.GetScrollUpButton().m_nMenuGlyphColor);
    EXPECT_EQ(CQelPMenuImages::IdArrowDownLarge, wnd.GetScrollDownButton().m_nMenuGlyph);
    EXPECT_EQ(0, wnd.GetScrollDownButton().m_nMenuGlyphColor);
    wnd.EnableScrollButtons(TRUE, TRUE, FALSE);
    EXPECT_EQ(0, wnd.GetScrollUpButton().m_nMenuGlyphColor);
    EXPECT_EQ(1, wnd.GetScrollDownButton().m_nMenuGlyphColor);
}

TEST_F(OutlookWndFixture, MinusOneStandsForThePressedPage) {
    Make(3, 200);
    ASSERT_TRUE(wnd.SetActiveTab(1));
    const CPoint pt = PageButton(2).CenterPoint();
    wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(2, wnd.ResolveTabIndex(-1));
    EXPECT_EQ(0, wnd.ResolveTabIndex(0));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

// A window of one page that keeps its single button inert: the button is
// neither filled nor framed by the look and shows no hand cursor; with the
// option off the same button is filled, framed and shows the hand.
TEST_F(OutlookWndFixture, ASingleInertPageButtonIsNotFilledAndShowsNoHand) {
    Make(1, 120);
    ASSERT_TRUE(wnd.SetActiveTab(0));
    ASSERT_FALSE(PageButton(0).IsRectEmpty());
    CPoint ptButton = PageButton(0).CenterPoint();
    wnd.ClientToScreen(&ptButton);
    ::SetCursorPos(ptButton.x, ptButton.y);
    const HCURSOR hHand = g_QelGlobalData.GetHandCursor();
    for (BOOL bInert : {TRUE, FALSE}) {
        SCOPED_TRACE(bInert ? "inert" : "active");
        wnd.m_bSingleTabInert = bInert;
        look.ClearLog();
        DibCanvas canvas(150, 120);
        wnd.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        const int nFills = look.Count(QelVMSlot_OnFillOutlookScrollButton);
        const int nBorders = look.Count(QelVMSlot_OnDrawOutlookScrollButtonBorder);
        EXPECT_EQ(bInert ? 0 : 1, nFills);
        EXPECT_EQ(bInert ? 0 : 1, nBorders);
        ::SetCursor(NULL);
        wnd.SendMessage(WM_SETCURSOR, (WPARAM)wnd.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        if (bInert)
            EXPECT_NE(hHand, ::GetCursor());
        else
            EXPECT_EQ(hHand, ::GetCursor());
    }
}

// A page change refuses an index outside the pages and a change its parent
// vetoes; a granted change from an active page gives the new page's window
// the keyboard focus; a change of the pages forgets the number of large
// buttons chosen for the navigation pane.
TEST_F(OutlookWndFixture, APageChangeIsRefusedOutOfRangeOrVetoedAndFocusesTheNewPage) {
    Make(3, 200);
    ASSERT_TRUE(wnd.SetActiveTab(0));
    EXPECT_FALSE(wnd.SetActiveTab(3));
    EXPECT_FALSE(wnd.SetActiveTab(-2));
    EXPECT_EQ(0, wnd.GetActiveTab());
    EXPECT_TRUE(wnd.SetActiveTab(0)) << "the active page again: nothing to do";

    // The parent answers the changing notice with a veto.
    class Vetoing : public CWnd {
    public:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == QelM_ON_CHANGING_ACTIVE_TAB) return TRUE;
            return CWnd::WindowProc(message, wParam, lParam);
        }
    } vetoing;
    ASSERT_TRUE(vetoing.SubclassWindow(host.Hwnd()));
    EXPECT_FALSE(wnd.SetActiveTab(2));
    EXPECT_EQ(0, wnd.GetActiveTab());
    EXPECT_TRUE(pages[0]->IsWindowVisible());
    vetoing.UnsubclassWindow();

    ASSERT_TRUE(wnd.SetActiveTab(2));
    EXPECT_EQ(pages[2]->GetSafeHwnd(), ::GetFocus());
    EXPECT_FALSE(pages[0]->IsWindowVisible());

    wnd.SetVisiblePageButtons(2);
    wnd.OnChangeTabs();
    EXPECT_EQ(-1, wnd.GetVisiblePageButtons());
}
