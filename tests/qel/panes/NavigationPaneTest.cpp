// The outlook bar in navigation-pane mode: how many large page buttons the
// height allows, the splitter, the page toolbar and its icons, the options
// dialog, the collapsed width and the popup of the collapsed page.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPCheckListBox.h"
#include "CQelPFrameWnd.h"
#include "CQelPMenuImages.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookBarToolBar.h"
#include "CQelPOutlookCustomizeButton.h"
#include "CQelPOutlookOptionsDlg.h"
#include "CQelPOutlookPopupButton.h"
#include "CQelPOutlookPopupWnd.h"
#include "CQelPOutlookWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPShadowWnd.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "MouseClicks.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

// The page buttons' height is the font's; the tests fix it.
struct OutlookTabsHeight : CQelPOutlookWnd {
    static void Set(CQelPOutlookWnd* pWnd, int nHeight) {
        int CQelPBaseTabWnd::*pHeight = &OutlookTabsHeight::m_nTabsHeight;
        pWnd->*pHeight = nHeight;
    }
};

const UINT kNavigationBarId = 0x78;
const int kButtonHeight = 30;
// The page toolbar: 16 px images (no images given) and 12 px.
const int kToolbarHeight = 28;

}  // namespace

// A visible frame holding an outlook bar in navigation-pane mode with pages
// of plain child windows; its outlook window is sized to a layout height.
class NavigationPaneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new CQelPFrameWnd;
        ASSERT_TRUE(frame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 620)));
        // A fixed bar: control-bar style 0.
        const DWORD dwControlBarStyle = 0;
        ASSERT_TRUE(bar.Create(L"Navigation", frame, CRect(0, 0, 200, 500), kNavigationBarId,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT, dwControlBarStyle));
        recorder = std::make_unique<MessageRecorder>(frame->GetSafeHwnd());
        bar.SetNavigationPaneMode(TRUE);
        // The base look's margin of caption bar texts, the splitter's height.
        look.Set(QelVMSlot_GetCaptionBarTextMargin, 8);
    }
    void TearDown() override {
        recorder.reset();
        if (bar.GetSafeHwnd() != NULL) bar.DestroyWindow();
        for (auto& page : pages)
            if (page->GetSafeHwnd() != NULL) page->DestroyWindow();
        if (frame->GetSafeHwnd() != NULL) frame->DestroyWindow();
    }
    CQelPOutlookWnd* Wnd() { return bar.GetOutlookWnd(); }
    // nPages pages; the layout rectangle nLayoutHeight high (the window is 2 px more).
    void Make(int nPages, int nLayoutHeight) {
        for (int i = 0; i < nPages; i++) {
            pages.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(pages.back()->CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), Wnd(), 300 + i));
            CString strLabel;
            strLabel.Format(L"Page %d", i + 1);
            Wnd()->AddTab(pages.back().get(), strLabel, (UINT)-1, FALSE);
        }
        OutlookTabsHeight::Set(Wnd(), kButtonHeight);
        Wnd()->SetWindowPos(NULL, 0, 0, 200, nLayoutHeight + 2, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        Wnd()->RecalcLayout();
    }
    CRect PageButton(int i) {
        CRect rect;
        Wnd()->GetTabRect(i, rect);
        return rect;
    }
    int LargeButtons() {
        int n = 0;
        for (int i = 0; i < Wnd()->GetTabsNum(); i++)
            if (!PageButton(i).IsRectEmpty()) n++;
        return n;
    }

    RecordingLookScope look;
    CQelPFrameWnd* frame = nullptr;
    std::unique_ptr<MessageRecorder> recorder;
    CQelPOutlookBar bar;
    std::vector<std::unique_ptr<CWnd>> pages;
};

// A navigation pane scrolls no page with buttons: asked for them, it keeps
// them hidden.
TEST_F(NavigationPaneFixture, ScrollButtonsStayHiddenInNavigationPaneMode) {
    Make(3, 300);
    ASSERT_TRUE(Wnd()->SetActiveTab(0));
    Wnd()->EnableScrollButtons(TRUE, TRUE, TRUE);
    EXPECT_FALSE(Wnd()->AreScrollButtonsShown());
    EXPECT_FALSE(Wnd()->GetScrollUpButton().IsWindowVisible());
    EXPECT_FALSE(Wnd()->GetScrollDownButton().IsWindowVisible());
}

TEST_F(NavigationPaneFixture, SixPagesInFourHundredPixelsGetAtMostFiveLargeButtons) {
    Make(6, 400);
    // (400 - 30 - 28) / (2 x 30) = 5.
    EXPECT_EQ(5, Wnd()->GetMaxPageButtons());
    EXPECT_EQ(5, LargeButtons());
    EXPECT_FALSE(Wnd()->CanShowMoreButtons());
    EXPECT_TRUE(Wnd()->CanShowFewerButtons());
    // Layout rectangle (1, 1, 199, 401): the toolbar takes the last 28 px,
    // five buttons of 30 px stand above it, the splitter above them.
    const CRect rectSplitter = Wnd()->GetSplitterRect();
    EXPECT_EQ(401 - (5 * kButtonHeight + kToolbarHeight), rectSplitter.bottom);
    EXPECT_EQ(8, rectSplitter.Height());
    for (int i = 0; i < 5; i++) EXPECT_EQ(rectSplitter.bottom + i * kButtonHeight, PageButton(i).top) << i;
    EXPECT_TRUE(PageButton(5).IsRectEmpty()) << "the sixth page is an icon";
    // The caption is at the top, the page area between it and the splitter.
    EXPECT_EQ(Wnd()->GetCaptionRect().bottom, Wnd()->GetPageArea().top);
    EXPECT_EQ(rectSplitter.top, Wnd()->GetPageArea().bottom);
    // The page toolbar: one page icon and the customize button, at the bottom.
    CQelPOutlookBarToolBar& toolbar = Wnd()->GetPageToolbar();
    CRect rectToolbar;
    toolbar.GetWindowRect(rectToolbar);
    Wnd()->ScreenToClient(rectToolbar);
    EXPECT_EQ(CPoint(1, 401 - kToolbarHeight), rectToolbar.TopLeft());
    ASSERT_EQ(2, toolbar.GetCount());
    EXPECT_EQ(5, toolbar.GetPageOfButton(0));
    EXPECT_EQ(L"Page 6", toolbar.GetButton(0)->m_strText);
    EXPECT_TRUE(toolbar.GetButton(1)->IsKindOf(RUNTIME_CLASS(CQelPOutlookCustomizeButton)));
    // Fewer, down to none: every page an icon. The count starts at the six
    // visible pages, so the first step still leaves the five that fit.
    for (int n : {5, 4, 3, 2, 1, 0}) {
        Wnd()->ShowFewerButtons();
        EXPECT_EQ(n, LargeButtons());
    }
    EXPECT_FALSE(Wnd()->CanShowFewerButtons());
    EXPECT_EQ(7, toolbar.GetCount());
    Wnd()->ShowMoreButtons();
    EXPECT_EQ(1, LargeButtons());
}

// The customize menu's items arrive as commands: each takes or gives back one
// large button, as the operations do.
TEST_F(NavigationPaneFixture, TheMenuCommandsShowOneButtonFewerOrMoreEach) {
    Make(6, 400);
    ASSERT_EQ(5, LargeButtons());
    // Six buttons are asked for (one per visible page), five fit: the first
    // step down asks for five.
    Wnd()->SendMessage(WM_COMMAND, MAKEWPARAM(CQelPOutlookCustomizeButton::CmdShowFewerButtons, 0), 0);
    EXPECT_EQ(5, LargeButtons());
    Wnd()->SendMessage(WM_COMMAND, MAKEWPARAM(CQelPOutlookCustomizeButton::CmdShowFewerButtons, 0), 0);
    EXPECT_EQ(4, LargeButtons());
    Wnd()->SendMessage(WM_COMMAND, MAKEWPARAM(CQelPOutlookCustomizeButton::CmdShowMoreButtons, 0), 0);
    EXPECT_EQ(5, LargeButtons());
    EXPECT_FALSE(Wnd()->CanShowMoreButtons());
}

TEST_F(NavigationPaneFixture, DraggingTheSplitterUpTwoAndAHalfButtonsAddsTwo) {
    Make(6, 400);
    for (int i = 0; i < 4; i++) Wnd()->ShowFewerButtons();
    ASSERT_EQ(2, LargeButtons());
    const CRect rectSplitter = Wnd()->GetSplitterRect();
    const CPoint ptDown(50, rectSplitter.CenterPoint().y);
    Wnd()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptDown.x, ptDown.y));
    EXPECT_EQ(Wnd()->GetSafeHwnd(), ::GetCapture()) << rectSplitter.top << " " << rectSplitter.bottom;
    const int yMove = rectSplitter.top - kButtonHeight * 5 / 2;
    Wnd()->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptDown.x, yMove));
    Wnd()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptDown.x, yMove));
    EXPECT_EQ(4, LargeButtons());
    EXPECT_EQ(rectSplitter.bottom - 2 * kButtonHeight, Wnd()->GetSplitterRect().bottom);
    EXPECT_NE(Wnd()->GetSafeHwnd(), ::GetCapture());
}

TEST_F(NavigationPaneFixture, APageIconOpensItsPageAndTellsTheFrame) {
    Make(6, 400);
    ASSERT_TRUE(Wnd()->SetActiveTab(0));
    recorder->Clear();
    CQelPOutlookBarToolBar& toolbar = Wnd()->GetPageToolbar();
    ASSERT_EQ(5, toolbar.GetPageOfButton(0));
    const CRect rectIcon = toolbar.GetButton(0)->Rect();
    ASSERT_FALSE(rectIcon.IsRectEmpty());
    EXPECT_EQ(0u, toolbar.GetButton(0)->m_nStyle & TBBS_DISABLED);
    // The toolbar's click of the icon (its release over the pressed button).
    EXPECT_TRUE(toolbar.OnSendCommand(toolbar.GetButton(0)));
    EXPECT_EQ(5, Wnd()->GetActiveTab());
    EXPECT_EQ(std::vector<WPARAM>{5}, recorder->WParamsOf(QelM_ONCHANGE_ACTIVE_TAB));
    for (const auto& entry : recorder->entries())
        if (entry.msg == QelM_ONCHANGE_ACTIVE_TAB) EXPECT_EQ(0, entry.lParam);
    EXPECT_EQ(0, recorder->Count(WM_COMMAND)) << "the icon sends no command";
    // The active page's icon is a checked check box.
    toolbar.OnUpdateCmdUI(frame, FALSE);
    EXPECT_EQ((UINT)(TBBS_CHECKBOX | TBBS_CHECKED), toolbar.GetButton(0)->m_nStyle & (TBBS_CHECKBOX | TBBS_CHECKED));
}

TEST_F(NavigationPaneFixture, TheBarTakesNoDroppedBarAndItsCaptionFollowsThePage) {
    Make(2, 400);
    CQelPOutlookBar other;
    EXPECT_FALSE(bar.CanAcceptBar(&other));
    EXPECT_TRUE(bar.IsCaptionFollowsTab());
    EXPECT_FALSE(bar.LoadsTabStates());
    EXPECT_FALSE(Wnd()->IsTabDetachable(0));
    bar.SetNavigationPaneMode(FALSE);
    EXPECT_TRUE(bar.LoadsTabStates());
    EXPECT_TRUE(Wnd()->GetSplitterRect().IsRectEmpty());
    EXPECT_TRUE(Wnd()->GetCaptionRect().IsRectEmpty());
}

TEST_F(NavigationPaneFixture, TheOptionsDialogKeepsAPageCheckedAndAppliesOrderAndVisibility) {
    Make(3, 400);
    CQelPOutlookOptionsDlg dlg(*Wnd());
    ASSERT_TRUE(dlg.Create(17004, Wnd()));
    CString strTitle;
    dlg.GetWindowText(strTitle);
    EXPECT_EQ(L"导航窗格选项", strTitle);
    // The template's texts as they stand: the heading over the list and the three buttons.
    CString strText;
    ::GetWindowTextW(::FindWindowExW(dlg.GetSafeHwnd(), NULL, L"Static", NULL), strText.GetBuffer(64), 64);
    strText.ReleaseBuffer();
    EXPECT_EQ(L"按此顺序显示按钮(&B)", strText);
    const struct {
        UINT nID;
        const wchar_t* pszText;
    } buttons[] = {{17025, L"上移(&U)"}, {17026, L"下移(&D)"}, {16613, L"重置(&R)"}};
    for (const auto& button : buttons) {
        ASSERT_NE(nullptr, dlg.GetDlgItem(button.nID)) << button.nID;
        dlg.GetDlgItem(button.nID)->GetWindowText(strText);
        EXPECT_EQ(button.pszText, strText) << button.nID;
    }
    CQelPCheckListBox& list = dlg.GetPageList();
    ASSERT_EQ(3, list.GetCount());
    CWnd* pOK = dlg.GetDlgItem(IDOK);
    // Space on each selected item removes its check mark: none left, no OK.
    for (int i = 0; i < 3; i++) {
        list.SetCurSel(i);
        list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
        EXPECT_EQ(0, list.GetCheck(i)) << i;
        EXPECT_EQ(i < 2, pOK->IsWindowEnabled() != FALSE) << i;
    }
    // Reset: the first order, every page checked.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(16613, BN_CLICKED), (LPARAM)dlg.GetDlgItem(16613)->GetSafeHwnd());
    EXPECT_EQ(3, list.GetCheckCount());
    EXPECT_TRUE(pOK->IsWindowEnabled());
    // Page 1 moves down, page 2 (now first) is hidden; OK applies both.
    list.SetCurSel(0);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(17026, BN_CLICKED), (LPARAM)dlg.GetDlgItem(17026)->GetSafeHwnd());
    EXPECT_EQ(1, list.GetCurSel());
    list.SetCurSel(0);
    list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)pOK->GetSafeHwnd());
    CString strLabel;
    Wnd()->GetTabLabel(0, strLabel);
    EXPECT_EQ(L"Page 2", strLabel);
    EXPECT_FALSE(Wnd()->IsTabVisible(0));
    Wnd()->GetTabLabel(1, strLabel);
    EXPECT_EQ(L"Page 1", strLabel);
    EXPECT_TRUE(Wnd()->IsTabVisible(1));
    if (dlg.GetSafeHwnd() != NULL) dlg.DestroyWindow();
}

// The three items the customize menu ends with, as the menu builds them.
static void ExpectNavigationItemsAtTheEnd(CQelPPopupMenu& menu) {
    const struct {
        UINT id;
        const wchar_t* text;
    } items[] = {{61952, L"显示更多按钮"}, {61953, L"显示更少按钮"}, {61954, L"导航窗格选项..."}};
    const int nCount = menu.GetMenuItemCount();
    ASSERT_GE(nCount, 3);
    for (int i = 0; i < 3; i++) {
        CQelPToolbarButton* pItem = menu.GetMenuItem(nCount - 3 + i);
        ASSERT_NE(nullptr, pItem) << i;
        EXPECT_EQ(items[i].id, pItem->m_nID) << i;
        EXPECT_EQ(CString(items[i].text), pItem->m_strText) << i;
    }
}

TEST_F(NavigationPaneFixture, TheCustomizeMenuListsHiddenIconsThenTheLibrarysThreeItems) {
    Make(6, 400);
    CQelPOutlookBarToolBar& toolbar = Wnd()->GetPageToolbar();
    auto customize = [&]() {
        CQelPToolbarButton* pLast = toolbar.GetButton(toolbar.GetCount() - 1);
        return DYNAMIC_DOWNCAST(CQelPOutlookCustomizeButton, pLast);
    };
    // Every icon fits: the three items alone, no separator before them.
    ASSERT_NE(nullptr, customize());
    {
        std::unique_ptr<CQelPPopupMenu> pMenu(customize()->CreatePopupMenu());
        ASSERT_NE(nullptr, pMenu);
        EXPECT_EQ(3, pMenu->GetMenuItemCount());
        ExpectNavigationItemsAtTheEnd(*pMenu);
    }

    // Six icons in a narrow window: the last pages' icons go to the menu,
    // a separator parts them from the three items.
    for (int i = 0; i < 6; i++) Wnd()->ShowFewerButtons();
    Wnd()->SetWindowPos(NULL, 0, 0, 100, 402, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    Wnd()->RecalcLayout();
    ASSERT_NE(nullptr, customize());
    std::unique_ptr<CQelPPopupMenu> pMenu(customize()->CreatePopupMenu());
    ASSERT_NE(nullptr, pMenu);
    const int nHidden = pMenu->GetMenuItemCount() - 4;
    ASSERT_GE(nHidden, 1);
    ExpectNavigationItemsAtTheEnd(*pMenu);
    EXPECT_TRUE(pMenu->GetMenuItem(nHidden)->IsSeparator());
    // The last page is the first to lose its icon.
    bool bLastPageListed = false;
    for (int i = 0; i < nHidden; i++) {
        EXPECT_FALSE(pMenu->GetMenuItem(i)->IsSeparator()) << i;
        bLastPageListed = bLastPageListed || pMenu->GetMenuItem(i)->m_strText == L"Page 6";
    }
    EXPECT_TRUE(bLastPageListed);
}

TEST_F(NavigationPaneFixture, ACollapsedWindowIsTwentyFivePixelsOrItsImageAndMargins) {
    Make(2, 400);
    EXPECT_EQ(25, Wnd()->GetCollapsedWidth()) << "no images";
    CImageList images;
    ASSERT_TRUE(images.Create(32, 32, ILC_COLOR32, 1, 1));
    ASSERT_TRUE(ImageList_SetImageCount(images.GetSafeHandle(), 1));
    ASSERT_TRUE(Wnd()->SetImageList(images.Detach()));
    EXPECT_EQ(32 + 8, Wnd()->GetCollapsedWidth());
}

TEST_F(NavigationPaneFixture, EscInThePopupOfTheCollapsedPageGivesThePageBack) {
    Make(3, 400);
    ASSERT_TRUE(Wnd()->SetActiveTab(1));
    Wnd()->SetCollapsible(TRUE);
    ASSERT_EQ(2, Wnd()->GetCaptionButtonCount());
    EXPECT_EQ(CQelPOutlookPopupButton::KindCollapse, Wnd()->GetCaptionButton(0)->m_nKind);
    // Narrowed to a strip, the window counts as collapsed; its caption is
    // the active page's label written upwards.
    Wnd()->SetWindowPos(NULL, 0, 0, 25, 402, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    ASSERT_TRUE(Wnd()->IsCollapsed());
    EXPECT_FALSE(pages[1]->IsWindowVisible());
    EXPECT_EQ(L"Page 2", Wnd()->GetCaptionButton(1)->m_strText);
    EXPECT_FALSE(Wnd()->GetCaptionButton(1)->m_rect.IsRectEmpty());

    ASSERT_TRUE(Wnd()->OpenCollapsedPopup());
    EXPECT_TRUE(Wnd()->IsPopupOpen());
    CWnd* pPopupWnd = pages[1]->GetParent();
    CQelPOutlookPopupWnd* pPopup = DYNAMIC_DOWNCAST(CQelPOutlookPopupWnd, pPopupWnd);
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pages[1]->IsWindowVisible());
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    EXPECT_EQ(200, rectPopup.Width()) << "the expanded width";
    // The shadow is a layered window beside the popup, 5 pixels deep, of an
    // image as deep, with corners of 5 by 5.
    if (CQelPShadowWnd* pShadow = pPopup->GetShadow()) {
        EXPECT_TRUE(pShadow->GetExStyle() & WS_EX_LAYERED);
        EXPECT_EQ(5, pShadow->m_nImageDepth);
        EXPECT_EQ(CSize(5, 5), pShadow->m_sizeCorner);
    }
    const HWND hwndPopup = pPopup->GetSafeHwnd();

    MSG msg = {hwndPopup, WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(pPopup->PreTranslateMessage(&msg));
    EXPECT_EQ(Wnd(), pages[1]->GetParent());
    EXPECT_FALSE(pages[1]->IsWindowVisible());
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hwndPopup); }, 2000));
    EXPECT_FALSE(Wnd()->IsPopupOpen());
}

TEST_F(NavigationPaneFixture, AClickOfTheMouseOnAPageIconOpensItsPage) {
    Make(6, 400);
    ASSERT_TRUE(Wnd()->SetActiveTab(0));
    frame->SetForegroundWindow();
    FlushEvents();
    recorder->Clear();
    CQelPOutlookBarToolBar& toolbar = Wnd()->GetPageToolbar();
    ASSERT_EQ(5, toolbar.GetPageOfButton(0));
    // The frame's idle command-UI, and the one of the press itself, leave
    // the icon enabled: its command is the outlook window's.
    frame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    toolbar.UpdateButton(0);
    EXPECT_EQ(0u, toolbar.GetButton(0)->m_nStyle & TBBS_DISABLED);
    CPoint pt = toolbar.GetButton(0)->Rect().CenterPoint();
    toolbar.ClientToScreen(&pt);
    ASSERT_EQ(toolbar.GetSafeHwnd(), ::WindowFromPoint(pt));
    ClickScreenAt(pt);
    EXPECT_TRUE(PumpUntil([&] { return Wnd()->GetActiveTab() == 5; }, 3000));
    FlushEvents();
    EXPECT_EQ(std::vector<WPARAM>{5}, recorder->WParamsOf(QelM_ONCHANGE_ACTIVE_TAB));
    EXPECT_EQ(0, recorder->Count(WM_COMMAND)) << "the icon sends no command";
}

TEST_F(NavigationPaneFixture, ThePageToolbarsCommandsGoToTheOutlookWindow) {
    Make(6, 400);
    EXPECT_EQ(Wnd(), Wnd()->GetPageToolbar().GetCommandTarget());
}

namespace {

// The text and rectangle of a tool of the page buttons' tooltip; FALSE when
// the tooltip has no such tool.
bool CollapseToolOf(CQelPOutlookWnd* pWnd, UINT nId, CString& strText, CRect& rect) {
    CToolTipCtrl* pTip = pWnd->GetTabToolTip();
    if (pTip == NULL || pTip->GetSafeHwnd() == NULL) return false;
    wchar_t text[80] = {};
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    ti.hwnd = pWnd->GetSafeHwnd();
    ti.uId = nId;
    ti.lpszText = text;
    if (!pTip->SendMessage(TTM_GETTOOLINFOW, 0, (LPARAM)&ti)) return false;
    strText = text;
    rect = ti.rect;
    return true;
}

}  // namespace

TEST_F(NavigationPaneFixture, TheCollapseButtonHasATooltipThatSaysWhatAClickDoes) {
    Make(3, 400);
    ASSERT_TRUE(Wnd()->SetActiveTab(1));
    CString strText;
    CRect rectTool;
    // The tool exists from the start, with no rectangle while there is no button.
    ASSERT_TRUE(CollapseToolOf(Wnd(), 32676, strText, rectTool));
    EXPECT_EQ(L"Minimize", strText);
    EXPECT_TRUE(rectTool.IsRectEmpty());
    Wnd()->SetCollapsible(TRUE);
    ASSERT_GE(Wnd()->GetCaptionButtonCount(), 1);
    ASSERT_TRUE(CollapseToolOf(Wnd(), 32676, strText, rectTool));
    EXPECT_EQ(L"Minimize", strText);
    EXPECT_EQ(Wnd()->GetCaptionButton(0)->m_rect, rectTool);
    // Collapsed, the same button expands.
    Wnd()->SetWindowPos(NULL, 0, 0, 25, 402, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    ASSERT_TRUE(Wnd()->IsCollapsed());
    ASSERT_TRUE(CollapseToolOf(Wnd(), 32676, strText, rectTool));
    EXPECT_EQ(L"Expand", strText);
    EXPECT_EQ(Wnd()->GetCaptionButton(0)->m_rect, rectTool);
    // Outside navigation-pane mode the tool has no rectangle.
    Wnd()->SetWindowPos(NULL, 0, 0, 200, 402, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    bar.SetNavigationPaneMode(FALSE);
    ASSERT_TRUE(CollapseToolOf(Wnd(), 32676, strText, rectTool));
    EXPECT_TRUE(rectTool.IsRectEmpty());
}

TEST_F(NavigationPaneFixture, TheTooltipMadeAgainHasThePagesAndTheCollapseTool) {
    Make(3, 400);
    Wnd()->SetCollapsible(TRUE);
    Wnd()->SendMessage(QelM_UPDATETOOLTIPS, 0x0004, 0);
    CToolTipCtrl* pTip = Wnd()->GetTabToolTip();
    ASSERT_NE(nullptr, pTip);
    ASSERT_NE(nullptr, pTip->GetSafeHwnd());
    EXPECT_EQ(4, pTip->GetToolCount()) << "three pages and the collapse button";
    CString strText;
    CRect rectTool;
    ASSERT_TRUE(CollapseToolOf(Wnd(), 32676, strText, rectTool));
    EXPECT_EQ(L"Minimize", strText);
    EXPECT_EQ(Wnd()->GetCaptionButton(0)->m_rect, rectTool) << "laid out again";
    // Another kind of tooltip leaves it alone.
    const HWND hNow = pTip->GetSafeHwnd();
    Wnd()->SendMessage(QelM_UPDATETOOLTIPS, 0x0001, 0);
    EXPECT_EQ(hNow, Wnd()->GetTabToolTip()->GetSafeHwnd());
}

TEST_F(NavigationPaneFixture, PageIconsStandFromTheRightOverlappingAndTheLastPagesGoToTheMenuFirst) {
    Make(6, 400);
    for (int i = 0; i < 6; i++) Wnd()->ShowFewerButtons();
    ASSERT_EQ(0, LargeButtons());
    CQelPOutlookBarToolBar& toolbar = Wnd()->GetPageToolbar();
    ASSERT_EQ(7, toolbar.GetCount());
    CRect rectClient;
    toolbar.GetClientRect(rectClient);
    CRect rectLayout;
    Wnd()->GetClientRect(rectLayout);
    rectLayout.DeflateRect(1, 1);
    // The bar stands where the layout put it: the layout's width, T high at its bottom.
    CRect rectBar;
    toolbar.GetWindowRect(rectBar);
    Wnd()->ScreenToClient(rectBar);
    EXPECT_EQ(CRect(rectLayout.left, rectLayout.bottom - kToolbarHeight, rectLayout.right, rectLayout.bottom), rectBar);
    ASSERT_EQ(rectLayout.Width(), rectClient.Width());
    // No images: 16 x 16 and (10, 14) more, unscaled; the customize button
    // as wide as a button or the menu glyph and 10, whichever is larger.
    const CSize sizeButton(16 + 10, 16 + 14);
    const int cxCustomize = std::max(26, (int)CQelPMenuImages::Size().cx + 10);
    // From the right: the customize button's left at right - width + 2, each
    // next button 2 px over its neighbour, every one from y -1, a button high and 1.
    int xRight = rectClient.right + 2;
    for (int i = 6; i >= 0; i--) {
        const int cx = i == 6 ? cxCustomize : sizeButton.cx;
        EXPECT_EQ(CRect(xRight - cx, -1, xRight, sizeButton.cy), toolbar.GetButton(i)->Rect()) << i;
        xRight = xRight - cx + 2;
    }
    auto* pCustomize = DYNAMIC_DOWNCAST(CQelPOutlookCustomizeButton, toolbar.GetButton(6));
    ASSERT_NE(nullptr, pCustomize);
    EXPECT_EQ(0, (int)pCustomize->GetInvisibleButtons().GetCount());

    // Narrow: (width - customize + 2) / (26 - 2) icons fit; the last pages
    // lose their rectangles and wait in the customize button's list, in order.
    Wnd()->SetWindowPos(NULL, 0, 0, 100, 402, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    Wnd()->RecalcLayout();
    ASSERT_EQ(7, toolbar.GetCount());
    pCustomize = DYNAMIC_DOWNCAST(CQelPOutlookCustomizeButton, toolbar.GetButton(6));
    ASSERT_NE(nullptr, pCustomize);
    toolbar.GetClientRect(rectClient);
    const int nFit = (rectClient.Width() - cxCustomize + 2) / (26 - 2);
    ASSERT_LT(nFit, 6);
    for (int i = 0; i < 6; i++) EXPECT_EQ(i >= nFit, toolbar.GetButton(i)->Rect().IsRectEmpty() != FALSE) << i;
    CObList& hidden = pCustomize->GetInvisibleButtons();
    ASSERT_EQ(6 - nFit, (int)hidden.GetCount());
    int iPage = nFit;
    for (POSITION pos = hidden.GetHeadPosition(); pos != NULL; iPage++) {
        auto* pButton = static_cast<CQelPToolbarButton*>(hidden.GetNext(pos));
        CString strLabel;
        strLabel.Format(L"Page %d", iPage + 1);
        EXPECT_EQ(strLabel, pButton->m_strText);
    }
}

namespace {

// Records the states the customize button asks the look for, and answers a
// white text colour for a pressed button only.
class CustomizeButtonLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(CustomizeButtonLook)
public:
    static std::vector<QelButtonState> fills;
    static std::vector<QelButtonState> texts;
    void OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override {
        fills.push_back(state);
        RecordingVisualManager::OnFillButtonInterior(pDC, pButton, rect, state);
    }
    COLORREF GetToolbarButtonTextColor(CQelPToolbarButton*, QelButtonState state) override {
        texts.push_back(state);
        return state == ButtonsIsPressed ? RGB(255, 255, 255) : RGB(0, 0, 0);
    }
};
IMPLEMENT_DYNCREATE(CustomizeButtonLook, RecordingVisualManager)
std::vector<CQelPVisualManager::QelButtonState> CustomizeButtonLook::fills;
std::vector<CQelPVisualManager::QelButtonState> CustomizeButtonLook::texts;

}  // namespace

// The customize button: its background hot while highlighted or while its
// menu is open; the look's text colour for the pressed, highlighted or
// regular state picks the glyphs' variant; a chevron over a down arrow,
// the pair centred.
TEST(OutlookCustomizeButtonDrawing, AChevronOverAnArrowInTheVariantOfTheLooksTextColour) {
    RecordingLookScope look(RUNTIME_CLASS(CustomizeButtonLook));
    const COLORREF kBack = RGB(0x80, 0x80, 0x80);
    const CRect rect(0, 0, 30, 44);
    const CSize sizeGlyph = CQelPMenuImages::Size();
    // Where the Part puts the pair: centred across, the chevron on top.
    auto expected = [&](int nVariant) {
        auto canvas = std::make_unique<DibCanvas>(rect.Width(), rect.Height(), kBack);
        CRect rectTop(rect.left, rect.top + (rect.Height() - 2 * sizeGlyph.cy) / 2, rect.right, 0);
        rectTop.bottom = rectTop.top + sizeGlyph.cy;
        CQelPMenuImages::DrawCentered(&canvas->cdc(), CQelPMenuImages::IdMoreButtons, rectTop, nVariant);
        rectTop.OffsetRect(0, sizeGlyph.cy);
        CQelPMenuImages::DrawCentered(&canvas->cdc(), CQelPMenuImages::IdArrowDown, rectTop, nVariant);
        return canvas;
    };
    struct Case {
        const char* name;
        BOOL highlighted;
        bool menuOpen;
        CQelPVisualManager::QelButtonState fill;
        CQelPVisualManager::QelButtonState text;
        int variant;
    };
    const Case cases[] = {
        {"regular", FALSE, false, CQelPVisualManager::ButtonsIsRegular, CQelPVisualManager::ButtonsIsRegular,
         CQelPMenuImages::ImageBlack},
        {"highlighted", TRUE, false, CQelPVisualManager::ButtonsIsHighlighted, CQelPVisualManager::ButtonsIsHighlighted,
         CQelPMenuImages::ImageBlack},
        {"menu open", FALSE, true, CQelPVisualManager::ButtonsIsHighlighted, CQelPVisualManager::ButtonsIsPressed,
         CQelPMenuImages::ImageWhite},
    };
    for (const Case& c : cases) {
        CQelPOutlookCustomizeButton button;
        // Only whether a menu is open counts; the pointer is not followed.
        alignas(CQelPPopupMenu) static char menuStandIn[sizeof(CQelPPopupMenu)];
        button.m_pPopupMenu = c.menuOpen ? reinterpret_cast<CQelPPopupMenu*>(menuStandIn) : NULL;
        CustomizeButtonLook::fills.clear();
        CustomizeButtonLook::texts.clear();
        DibCanvas canvas(rect.Width(), rect.Height(), kBack);
        button.OnDraw(&canvas.cdc(), rect, NULL, TRUE, FALSE, c.highlighted, FALSE, FALSE);
        button.m_pPopupMenu = NULL;
        EXPECT_EQ(std::vector<CQelPVisualManager::QelButtonState>{c.fill}, CustomizeButtonLook::fills) << c.name;
        EXPECT_EQ(std::vector<CQelPVisualManager::QelButtonState>{c.text}, CustomizeButtonLook::texts) << c.name;
        EXPECT_TRUE(canvas.SameColors(*expected(c.variant))) << c.name;
        EXPECT_GT(canvas.CountOther(kBack), 0) << c.name;
    }
}

TEST_F(NavigationPaneFixture, TheCollapsedPagesPopupStaysWhileALibraryMenuIsOpen) {
    Make(3, 400);
    ASSERT_TRUE(Wnd()->SetActiveTab(1));
    Wnd()->SetCollapsible(TRUE);
    Wnd()->SetWindowPos(NULL, 0, 0, 25, 402, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    ASSERT_TRUE(Wnd()->IsCollapsed());
    ASSERT_TRUE(Wnd()->OpenCollapsedPopup());
    CQelPOutlookPopupWnd* pPopup = DYNAMIC_DOWNCAST(CQelPOutlookPopupWnd, pages[1]->GetParent());
    ASSERT_NE(nullptr, pPopup);
    const HWND hwndPopup = pPopup->GetSafeHwnd();

    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
    CQelPPopupMenu* pMenu = new CQelPPopupMenu;
    ASSERT_TRUE(pMenu->Create(frame, 100, 100, hMenu, FALSE, TRUE));
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    ASSERT_EQ(pMenu, CQelPPopupMenu::GetActiveMenu());
    // Esc and a cancelled mode leave the page in the popup while the menu is open.
    MSG msg = {hwndPopup, WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(pPopup->PreTranslateMessage(&msg)) << "the key is taken either way";
    pPopup->SendMessage(WM_CANCELMODE);
    FlushEvents();
    EXPECT_EQ(pPopup, pages[1]->GetParent());
    EXPECT_TRUE(::IsWindow(hwndPopup));
    EXPECT_TRUE(Wnd()->IsPopupOpen());

    ::SendMessage(hwndMenu, WM_CLOSE, 0, 0);
    ::DestroyMenu(hMenu);
    ASSERT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu());
    if (::IsWindow(hwndPopup)) {
        EXPECT_TRUE(pPopup->PreTranslateMessage(&msg));
        EXPECT_EQ(Wnd(), pages[1]->GetParent());
    }
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hwndPopup); }, 2000));
}

namespace {

// Unchecks the last page of the options dialog that runs modally on this
// thread and presses OK.
bool g_optionsAnswered = false;
void CALLBACK HideTheLastPageAndPressOK(HWND, UINT, UINT_PTR idTimer, DWORD) {
    HWND hDialog = ::FindWindowW(L"#32770", L"导航窗格选项");
    if (hDialog == NULL || ::GetWindowThreadProcessId(hDialog, NULL) != ::GetCurrentThreadId()) return;
    ::KillTimer(NULL, idTimer);
    g_optionsAnswered = true;
    auto* pList = DYNAMIC_DOWNCAST(CQelPCheckListBox, CWnd::FromHandlePermanent(::GetDlgItem(hDialog, 16923)));
    if (pList != NULL) pList->SetCheck(pList->GetCount() - 1, 0);
    ::PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hDialog, IDOK));
}

}  // namespace

TEST_F(NavigationPaneFixture, TheOptionsCommandRunsTheDialogAndLaysTheWindowOutAfterOK) {
    Make(6, 400);
    CQelPOutlookBarToolBar& toolbar = Wnd()->GetPageToolbar();
    ASSERT_EQ(2, toolbar.GetCount()) << "page 6's icon and the customize button";
    g_optionsAnswered = false;
    const UINT_PTR timer = ::SetTimer(NULL, 0, 50, HideTheLastPageAndPressOK);
    Wnd()->SendMessage(WM_COMMAND, MAKEWPARAM(CQelPOutlookCustomizeButton::CmdOptions, 0), 0);
    ::KillTimer(NULL, timer);
    ASSERT_TRUE(g_optionsAnswered);
    EXPECT_FALSE(Wnd()->IsTabVisible(5));
    // Laid out again: the hidden page has no icon left.
    EXPECT_EQ(1, toolbar.GetCount());
}

TEST_F(NavigationPaneFixture, TheOptionsDialogsMoveButtonsDoubleClickAndTheme) {
    Make(3, 400);
    const BOOL bThemedSaved = g_QelGlobalData.bThemedBuiltInDialogs;
    for (BOOL bThemed : {FALSE, TRUE}) {
        g_QelGlobalData.bThemedBuiltInDialogs = bThemed;
        CQelPOutlookOptionsDlg dlg(*Wnd());
        EXPECT_EQ(bThemed, dlg.IsThemedDrawingEnabled()) << "the library's dialogs follow the global setting";
    }
    g_QelGlobalData.bThemedBuiltInDialogs = bThemedSaved;

    CQelPOutlookOptionsDlg dlg(*Wnd());
    ASSERT_TRUE(dlg.Create(17004, Wnd()));
    CQelPCheckListBox& list = dlg.GetPageList();
    CWnd* pUp = dlg.GetDlgItem(17025);
    CWnd* pDown = dlg.GetDlgItem(17026);
    // The first item is selected: up disabled, down enabled; the last: the reverse.
    EXPECT_EQ(0, list.GetCurSel());
    EXPECT_FALSE(pUp->IsWindowEnabled());
    EXPECT_TRUE(pDown->IsWindowEnabled());
    list.SetCurSel(2);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(16923, LBN_SELCHANGE), (LPARAM)list.GetSafeHwnd());
    EXPECT_TRUE(pUp->IsWindowEnabled());
    EXPECT_FALSE(pDown->IsWindowEnabled());
    // A double click toggles the selected item's mark.
    EXPECT_EQ(1, list.GetCheck(2));
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(16923, LBN_DBLCLK), (LPARAM)list.GetSafeHwnd());
    EXPECT_EQ(0, list.GetCheck(2));
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(16923, LBN_DBLCLK), (LPARAM)list.GetSafeHwnd());
    EXPECT_EQ(1, list.GetCheck(2));
    // Moved up, the item keeps its text, page and mark and stays selected.
    list.SetCheck(2, 0);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(17025, BN_CLICKED), (LPARAM)pUp->GetSafeHwnd());
    EXPECT_EQ(1, list.GetCurSel());
    CString strText;
    list.GetText(1, strText);
    EXPECT_EQ(L"Page 3", strText);
    EXPECT_EQ(2, (int)list.GetItemData(1));
    EXPECT_EQ(0, list.GetCheck(1));
    // The reset button is there for a window of an outlook bar.
    EXPECT_TRUE(dlg.GetDlgItem(16613)->GetStyle() & WS_VISIBLE);
    dlg.DestroyWindow();
}

TEST(OutlookOptionsDialog, AWindowOutsideAnOutlookBarHasNoResetButton) {
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 420)));
    {
        CQelPOutlookWnd wnd;
        ASSERT_TRUE(wnd.Create(CRect(0, 0, 200, 300), frame, 0x91));
        CWnd page;
        ASSERT_TRUE(page.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), &wnd, 300));
        wnd.AddTab(&page, L"Page 1", (UINT)-1, FALSE);
        ASSERT_EQ(nullptr, wnd.GetOutlookBar());
        CQelPOutlookOptionsDlg dlg(wnd);
        ASSERT_TRUE(dlg.Create(17004, &wnd));
        CWnd* pReset = dlg.GetDlgItem(16613);
        EXPECT_FALSE(pReset->IsWindowEnabled());
        EXPECT_FALSE(pReset->GetStyle() & WS_VISIBLE);
        EXPECT_EQ(1, dlg.GetPageList().GetCount());
        dlg.DestroyWindow();
        wnd.DestroyWindow();
    }
    frame->DestroyWindow();
}
