// The tab window's input: clicks, Ctrl and Shift selection, reordering by
// drag and its report, activation on release, close buttons on tabs, the
// new-tab placeholder, right and middle clicks, renaming in place and the
// tooltip texts.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "HeldKeys.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

// Asks the tab window for the text of one of its tooltip controls.
CString AskTipText(CQelPTabWnd& tab, CToolTipCtrl* pTip, BOOL* pbAnswered = NULL) {
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = pTip->GetSafeHwnd();
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXTW;
    const LRESULT lAnswered = tab.SendMessage(WM_NOTIFY, 1, (LPARAM)&info);
    if (pbAnswered != NULL) *pbAnswered = lAnswered != 0 || info.lpszText != NULL;
    return info.lpszText != NULL ? CString(info.lpszText) : CString();
}

}  // namespace

TEST(TabInput, AClickActivatesAndNotifiesOnce) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    f.parent.notices.clear();
    f.Click(f.InTab(2));
    EXPECT_EQ(2, f.tab.GetActiveTab());
    EXPECT_EQ(1, f.parent.Count(QelM_ON_CHANGING_ACTIVE_TAB));
    EXPECT_EQ(1, f.parent.Count(QelM_ONCHANGE_ACTIVE_TAB));
    EXPECT_EQ(0, f.parent.Count(QelM_ON_MOVE_TAB));
    EXPECT_EQ(nullptr, CWnd::GetCapture());
}

TEST(TabInput, CtrlAndShiftClicksSelectTabs) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(4);
    f.tab.EnableMultipleSelection(TRUE);
    f.parent.notices.clear();
    {
        HeldKeys ctrl({VK_CONTROL});
        f.Click(f.InTab(2));
    }
    EXPECT_EQ(2, f.tab.GetActiveTab());
    CList<int, int> lst;
    ASSERT_EQ(2, f.tab.GetSelectedTabs(lst));
    EXPECT_EQ(0, lst.GetHead());
    EXPECT_EQ(2, lst.GetTail());
    EXPECT_EQ(1, f.parent.Count(QelM_CHANGE_TAB_SELECTION));
    EXPECT_TRUE(f.tab.IsTabSelected(0));
    EXPECT_TRUE(f.tab.IsTabSelected(2));

    // Ctrl-click on the other marked tab, then on the active one: the active
    // tab stays and nothing is selected any more.
    {
        HeldKeys ctrl({VK_CONTROL});
        f.Click(f.InTab(0));
        f.Click(f.InTab(2));
    }
    EXPECT_EQ(2, f.tab.GetActiveTab());
    EXPECT_EQ(0, f.tab.GetSelectedTabsCount());

    // Shift selects the range between the active tab and the clicked one.
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    {
        HeldKeys shift({VK_SHIFT});
        f.Click(f.InTab(3));
    }
    ASSERT_EQ(3, f.tab.GetSelectedTabs(lst));
    EXPECT_EQ(1, lst.GetHead());
    EXPECT_EQ(3, lst.GetTail());
    // A plain click elsewhere clears the selection.
    f.Click(f.InTab(0));
    EXPECT_EQ(0, f.tab.GetSelectedTabsCount());
}

TEST(TabInput, DraggingTheActiveTabOverItsNeighbourSwapsThem) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    CWnd* pFirst = f.tab.GetTabWnd(0);
    const CPoint ptNeighbour = f.InTab(1);
    f.Press(f.InTab(0));
    EXPECT_TRUE(f.tab.IsDragging());
    f.Move(ptNeighbour);
    EXPECT_EQ(pFirst, f.tab.GetTabWnd(1));
    EXPECT_EQ(1, f.tab.GetActiveTab());
    f.parent.notices.clear();
    f.Release(ptNeighbour);
    EXPECT_FALSE(f.tab.IsDragging());
    ASSERT_EQ(1, f.parent.Count(QelM_ON_MOVE_TAB));
    EXPECT_EQ(0u, f.parent.Last(QelM_ON_MOVE_TAB).wParam);
    EXPECT_EQ(1, f.parent.Last(QelM_ON_MOVE_TAB).lParam);
    // Without reordering by drag nothing moves.
    f.tab.m_bEnableTabSwap = FALSE;
    f.Press(f.InTab(1));
    f.Move(f.InTab(2));
    f.Release(f.InTab(2));
    EXPECT_EQ(pFirst, f.tab.GetTabWnd(1));
}

TEST(TabInput, AReleaseWithoutADragReportsNoMove) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    f.Click(f.InTab(0));  // a drag began and ended here
    ASSERT_TRUE(f.tab.SetActiveTab(2));
    f.parent.notices.clear();
    // A press beside the tabs starts no drag; its release reports nothing.
    const CPoint ptBeside(f.TabRect(2).right + 20, f.TabRect(2).CenterPoint().y);
    ASSERT_EQ(-1, f.tab.GetTabFromPoint(const_cast<CPoint&>(ptBeside)));
    f.Click(ptBeside);
    EXPECT_EQ(0, f.parent.Count(QelM_ON_MOVE_TAB));
}

// A tab window that activates tabs on the release, as the outlook window does.
class ReleaseTabWnd : public CQelPTabWnd {
public:
    ReleaseTabWnd() { m_bActivateOnBtnUp = TRUE; }
};

TEST(TabInput, ActivationOnReleaseNeedsTheSameTab) {
    BasicTabFixture<CWnd, ReleaseTabWnd> f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    f.tab.m_bHighLightTabs = TRUE;
    f.Press(f.InTab(1));
    f.Move(f.InTab(2));
    f.Release(f.InTab(2));
    EXPECT_EQ(0, f.tab.GetActiveTab());
    f.Press(f.InTab(2));
    EXPECT_EQ(0, f.tab.GetActiveTab());
    f.Release(f.InTab(2));
    EXPECT_EQ(2, f.tab.GetActiveTab());
    f.tab.SendMessage(WM_CANCELMODE);
}

TEST(TabInput, CloseButtonsCloseOnlyOnARelease) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
    f.AddTabs(2);
    f.tab.SetCloseButtonMode(CQelPTabWnd::CLOSE_ACTIVE);
    MessageRecorder page(f.tab.GetTabWnd(0)->GetSafeHwnd());
    CRect rectClose;
    ASSERT_TRUE(f.tab.GetTabCloseButton(0, rectClose));
    ASSERT_FALSE(rectClose.IsRectEmpty());

    // Pressed, then released outside: nothing is closed, the look is cleared.
    f.Move(rectClose.CenterPoint(), 0);
    f.Press(rectClose.CenterPoint());
    BOOL bPressed = FALSE;
    f.tab.GetTabCloseButton(0, rectClose, NULL, &bPressed);
    EXPECT_TRUE(bPressed);
    f.Release(CPoint(rectClose.left - 10, rectClose.top));
    f.tab.GetTabCloseButton(0, rectClose, NULL, &bPressed);
    EXPECT_FALSE(bPressed);
    EXPECT_EQ(0, page.Count(WM_CLOSE));

    f.Move(rectClose.CenterPoint(), 0);
    f.Press(rectClose.CenterPoint());
    f.Release(rectClose.CenterPoint());
    EXPECT_EQ(1, page.Count(WM_CLOSE));
    EXPECT_EQ(0, f.tab.GetActiveTab());
    f.tab.SendMessage(WM_CANCELMODE);
}

TEST(TabInput, ThePlaceholderAsksForANewTab) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
    f.tab.m_strNewTabLabel = L"+";
    f.AddTabs(2);
    f.tab.EnableNewTab(TRUE);
    f.parent.notices.clear();
    f.Click(f.InTab(2));
    EXPECT_EQ(1, f.parent.Count(QelM_NEW_TAB));
    EXPECT_EQ(0, f.tab.GetActiveTab());
}

TEST(TabInput, RightAndMiddleClicks) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    const CPoint pt = f.InTab(2);
    f.tab.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(0, f.tab.GetActiveTab());
    f.tab.m_bActivateTabOnRightClick = TRUE;
    f.parent.notices.clear();
    f.tab.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(2, f.tab.GetActiveTab());
    EXPECT_EQ(1, f.parent.Count(QelM_ONCHANGE_ACTIVE_TAB));

    MessageRecorder page(f.tab.GetTabWnd(1)->GetSafeHwnd());
    const CPoint pt1 = f.InTab(1);
    f.tab.SendMessage(WM_MBUTTONUP, 0, MAKELPARAM(pt1.x, pt1.y));
    EXPECT_EQ(0, page.Count(WM_CLOSE));
    f.tab.m_bIsMDITabs = TRUE;
    f.tab.SendMessage(WM_MBUTTONUP, 0, MAKELPARAM(pt1.x, pt1.y));
    EXPECT_EQ(1, page.Count(WM_CLOSE));
}

TEST(TabInput, RenamingInPlace) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
    f.AddTabs(2);
    f.tab.EnableInPlaceEdit(TRUE);
    const CPoint pt = f.InTab(0);
    f.tab.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    CEdit* pEdit = f.tab.GetRenameEdit();
    ASSERT_NE(nullptr, pEdit);
    EXPECT_EQ(1, pEdit->GetDlgCtrlID());
    EXPECT_EQ(0, f.tab.GetEditedTab());
    CString strText;
    pEdit->GetWindowText(strText);
    EXPECT_EQ(L"Tab0", strText);
    int nStart = -1, nEnd = -1;
    pEdit->GetSel(nStart, nEnd);
    EXPECT_EQ(0, nStart);
    EXPECT_EQ(4, nEnd);
    EXPECT_EQ(&f.tab, CWnd::GetCapture());

    MSG enter = {pEdit->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
    // An empty text is refused; the edit stays.
    pEdit->SetWindowText(L"");
    EXPECT_TRUE(f.tab.PreTranslateMessage(&enter));
    EXPECT_NE(nullptr, f.tab.GetRenameEdit());
    // The parent refuses the label: it stays, and so does the edit.
    pEdit->SetWindowText(L"Renamed");
    f.parent.replies[QelM_ON_RENAME_TAB] = 1;
    EXPECT_TRUE(f.tab.PreTranslateMessage(&enter));
    ASSERT_NE(nullptr, f.tab.GetRenameEdit());
    CString strLabel;
    f.tab.GetTabLabel(0, strLabel);
    EXPECT_EQ(L"Tab0", strLabel);
    EXPECT_EQ(0u, f.parent.Last(QelM_ON_RENAME_TAB).wParam);
    // Accepted: the label changes and the edit goes.
    f.parent.replies[QelM_ON_RENAME_TAB] = 0;
    EXPECT_TRUE(f.tab.PreTranslateMessage(&enter));
    EXPECT_EQ(nullptr, f.tab.GetRenameEdit());
    f.tab.GetTabLabel(0, strLabel);
    EXPECT_EQ(L"Renamed", strLabel);
    EXPECT_EQ(-1, f.tab.GetEditedTab());
    EXPECT_EQ(nullptr, CWnd::GetCapture());

    // Escape ends an edit without renaming; other keys go to the edit.
    f.tab.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ASSERT_NE(nullptr, f.tab.GetRenameEdit());
    MSG letter = {f.tab.GetRenameEdit()->GetSafeHwnd(), WM_KEYDOWN, 'A', 0};
    EXPECT_FALSE(f.tab.PreTranslateMessage(&letter));
    MSG escape = {f.tab.GetRenameEdit()->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(f.tab.PreTranslateMessage(&escape));
    EXPECT_EQ(nullptr, f.tab.GetRenameEdit());

    // A click outside the edit ends it too.
    f.tab.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ASSERT_NE(nullptr, f.tab.GetRenameEdit());
    MSG click = {f.tab.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0};
    click.pt = CPoint(-1000, -1000);
    EXPECT_TRUE(f.tab.PreTranslateMessage(&click));
    EXPECT_EQ(nullptr, f.tab.GetRenameEdit());
}

TEST(TabInput, TooltipTexts) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
    f.AddTabs(2);
    f.tab.SetCloseButtonMode(CQelPTabWnd::CLOSE_ACTIVE);
    ASSERT_NE(nullptr, f.tab.GetTabToolTip());
    ASSERT_NE(nullptr, f.tab.GetCloseToolTip());

    EXPECT_EQ(L"关闭", AskTipText(f.tab, f.tab.GetCloseToolTip()));

    // Label tips come from the owner when it writes a text.
    f.tab.EnableOwnerToolTips(TRUE);
    f.parent.tooltipText = L"Second document";
    f.CursorTo(f.InTab(1));
    EXPECT_EQ(L"Second document", AskTipText(f.tab, f.tab.GetTabToolTip()));
    const Notice asked = f.parent.Last(QelM_ON_GET_TAB_TOOLTIP);
    ASSERT_NE(0u, asked.msg);
    EXPECT_EQ(1, ((QelPTabToolTipInfo*)asked.lParam)->m_nTabIndex);
    EXPECT_EQ(&f.tab, ((QelPTabToolTipInfo*)asked.lParam)->m_pTabWnd);
    // An empty text gives no tip.
    f.parent.tooltipText.Empty();
    EXPECT_TRUE(AskTipText(f.tab, f.tab.GetTabToolTip()).IsEmpty());

    // Over a close button there is no label tip.
    CRect rectClose;
    f.tab.GetTabCloseButton(0, rectClose);
    f.parent.tooltipText = L"First";
    f.Move(rectClose.CenterPoint(), 0);
    f.CursorTo(rectClose.CenterPoint());
    const int nAsked = f.parent.Count(QelM_ON_GET_TAB_TOOLTIP);
    EXPECT_TRUE(AskTipText(f.tab, f.tab.GetTabToolTip()).IsEmpty());
    EXPECT_EQ(nAsked, f.parent.Count(QelM_ON_GET_TAB_TOOLTIP));
    f.tab.SendMessage(WM_CANCELMODE);
}

TEST(TabInput, ASingleInertTabIgnoresTheMouse) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(1);
    f.tab.m_bSingleTabInert = TRUE;
    f.Press(f.InTab(0));
    EXPECT_FALSE(f.tab.IsDragging());
    f.Release(f.InTab(0));
}

TEST(TabInput, AVetoedClickChangesNothingAndAClickOnTheActiveTabFocusesItsWindow) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    f.parent.replies[QelM_ON_CHANGING_ACTIVE_TAB] = 1;
    f.parent.notices.clear();
    f.Click(f.InTab(2));
    EXPECT_EQ(0, f.tab.GetActiveTab());
    EXPECT_EQ(0, f.parent.Count(QelM_ONCHANGE_ACTIVE_TAB));
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    f.parent.replies[QelM_ON_CHANGING_ACTIVE_TAB] = 0;

    f.tab.SetFocus();
    ::SetFocus(f.parent.GetSafeHwnd());
    f.Click(f.InTab(0));
    EXPECT_EQ(f.tab.GetTabWnd(0)->GetSafeHwnd(), ::GetFocus());
}

// Shift-click below a selection: the range runs from the clicked tab to the
// selection's last tab.
TEST(TabInput, AShiftClickBelowTheSelectionReachesItsLastTab) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(5);
    f.tab.EnableMultipleSelection(TRUE);
    ASSERT_TRUE(f.tab.SetActiveTab(2));
    {
        HeldKeys ctrl({VK_CONTROL});
        f.Click(f.InTab(3));  // marks 2 and 3, 3 active
    }
    ASSERT_EQ(2, f.tab.GetSelectedTabsCount());
    {
        HeldKeys shift({VK_SHIFT});
        f.Click(f.InTab(0));
    }
    for (int i = 0; i < 5; i++) EXPECT_EQ(i <= 3, f.tab.IsTabSelected(i) != FALSE) << i;
    // Without multi-selection a Shift-click is a plain click.
    f.tab.EnableMultipleSelection(FALSE);
    {
        HeldKeys shift({VK_SHIFT});
        f.Click(f.InTab(4));
    }
    EXPECT_EQ(4, f.tab.GetActiveTab());
}

TEST(TabInput, CancelModeEndsTheHotTabTheDragAndTheRenameEdit) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
    f.AddTabs(2);
    f.Press(f.InTab(0));
    ASSERT_TRUE(f.tab.IsDragging());
    f.tab.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(f.tab.IsDragging());
    EXPECT_EQ(-1, f.tab.GetHighlightedTab());

    f.tab.EnableInPlaceEdit(TRUE);
    const CPoint pt = f.InTab(0);
    f.tab.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ASSERT_NE(nullptr, f.tab.GetRenameEdit());
    f.tab.SendMessage(WM_CANCELMODE);
    EXPECT_EQ(nullptr, f.tab.GetRenameEdit());
    EXPECT_EQ(-1, f.tab.GetEditedTab());
    EXPECT_EQ(nullptr, CWnd::GetCapture());
}
