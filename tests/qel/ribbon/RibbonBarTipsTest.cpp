// The ribbon bar's tooltips and last command, the direct activation of tabs,
// and its key tip windows: leaving a level destroys them, a level entered
// again shows its tips in new windows where its elements' tips go.
#include <gtest/gtest.h>
#include <set>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonKeyTip.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPToolTipCtrl.h"
#include "RibbonBarKit.h"

namespace {

const UINT kTipsTrackedID = 0x6501;
const UINT kTipsOtherID = 0x6502;

std::set<HWND> KeyTipWindowSet(CQelPRibbonBar& bar) {
    std::set<HWND> windows;
    for (INT_PTR i = 0; i < bar.GetKeyTips().GetSize(); ++i)
        if (bar.GetKeyTips()[i]->GetSafeHwnd() != NULL) windows.insert(bar.GetKeyTips()[i]->GetSafeHwnd());
    return windows;
}

}  // namespace

TEST(RibbonBarLastCommand, OnlyATrackedButtonWithATooltipBecomesTheLastCommand) {
    CQelPRibbonBar bar;
    CQelPRibbonButton tracked(kTipsTrackedID, L"Block");
    tracked.SetToolTipText(L"Block the address");
    CQelPRibbonButton other(kTipsOtherID, L"Allow");
    other.SetToolTipText(L"Allow the address");
    CQelPRibbonButton silent(kTipsTrackedID, L"");

    bar.SetLastCommandFromElement(&tracked);
    EXPECT_EQ(0u, bar.GetLastCommandID()) << "tracking is off";
    bar.EnableCommandTracking(TRUE, L"F1 for help");
    bar.SetLastCommandFromElement(&tracked);
    EXPECT_EQ(kTipsTrackedID, bar.GetLastCommandID()) << "an empty list allows every command";
    bar.GetTrackedCommands().AddTail(kTipsTrackedID);
    bar.SetLastCommandFromElement(&other);
    EXPECT_EQ(0u, bar.GetLastCommandID()) << "not in the list";
    bar.SetLastCommandFromElement(&tracked);
    EXPECT_EQ(kTipsTrackedID, bar.GetLastCommandID());
    bar.SetLastCommandFromElement(&silent);
    EXPECT_EQ(0u, bar.GetLastCommandID()) << "no tooltip text";
    bar.SetLastCommandFromElement(NULL);
    EXPECT_EQ(0u, bar.GetLastCommandID());
}

TEST(RibbonBarToolTip, FillsALibraryTipWithTheDescriptionHintWidthsAndPlace) {
    CQelPRibbonBar bar;
    CQelPRibbonButton button(kTipsTrackedID, L"Block");
    button.SetToolTipText(L"Block the address");
    button.SetDescription(L"Adds the address to the block list.");
    bar.EnableCommandTracking(TRUE, L"Press F1 for help.");
    bar.SetToolTipFixedWidth(210, 320);
    CQelPToolTipCtrl tip;

    bar.FillToolTip(&tip, &button, CPoint(30, 40));
    EXPECT_STREQ(L"Adds the address to the block list.", tip.GetDescription());
    EXPECT_EQ(&button, tip.GetRibbonButton());
    EXPECT_STREQ(L"Press F1 for help.", tip.m_strFooter) << "a tracked command carries the hint";
    EXPECT_EQ(210, tip.m_nFixedWidthRegular);
    EXPECT_EQ(320, tip.m_nFixedWidthWithImage);
    EXPECT_EQ(CPoint(30, 40), tip.m_ptLocation);

    // Descriptions off, tracking off, no location: those parts stay out.
    CQelPToolTipCtrl tip2;
    bar.EnableToolTips(TRUE, FALSE);
    bar.EnableCommandTracking(FALSE);
    bar.FillToolTip(&tip2, &button);
    EXPECT_STREQ(L"", tip2.GetDescription());
    EXPECT_STREQ(L"", tip2.m_strFooter);
    EXPECT_EQ(CPoint(-1, -1), tip2.m_ptLocation);

    // A plain system tooltip is left alone.
    CToolTipCtrl plain;
    bar.FillToolTip(&plain, &button, CPoint(1, 1));
}

TEST(RibbonBarToolTip, TheTipShowsTheButtonsLargeImageElseItsSmallOne) {
    const BOOL bScaling = g_QelGlobalData.bDpiScaling;
    g_QelGlobalData.bDpiScaling = FALSE;
    CQelPRibbonBar bar;
    ImageCategory category;
    CQelPRibbonButton* pLarge = new CQelPRibbonButton(0x9201, L"Block", 0, 1);
    CQelPRibbonButton* pSmall = new CQelPRibbonButton(0x9202, L"Allow", 2);
    CQelPRibbonButton* pNone = new CQelPRibbonButton(0x9203, L"None");
    CQelPRibbonPanel* pPanel = category.AddPanel(L"Panel");
    pPanel->Add(pLarge);
    pPanel->Add(pSmall);
    pPanel->Add(pNone);
    CQelPToolTipCtrl tip;
    tip.AttachRibbonButton(pLarge, NULL);
    EXPECT_EQ(CSize(32, 32), tip.MeasureImage());
    tip.AttachRibbonButton(pSmall, NULL);
    EXPECT_EQ(CSize(16, 16), tip.MeasureImage());
    tip.AttachRibbonButton(pNone, NULL);
    EXPECT_EQ(CSize(0, 0), tip.MeasureImage());
    // The image drawn is the one measured.
    tip.AttachRibbonButton(pLarge, NULL);
    tip.MeasureImage();
    DibCanvas canvas(40, 40);
    canvas.cdc().FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
    EXPECT_TRUE(tip.PaintImage(&canvas.cdc(), CRect(0, 0, 32, 32)));
    EXPECT_EQ(RGB(200, 40, 40), canvas.Pixel(30, 30));
    tip.AttachRibbonButton(NULL, NULL);
    g_QelGlobalData.bDpiScaling = bScaling;
}

TEST(RibbonBarTabs, AStatusBarOrTheFlagActivatesTabsDirectly) {
    CQelPRibbonBar bar;
    EXPECT_FALSE(bar.ActivatesTabsDirectly());
    bar.SetActivatesTabsDirectly(TRUE);
    EXPECT_TRUE(bar.ActivatesTabsDirectly());
    CQelPRibbonStatusBar status;
    EXPECT_TRUE(status.ActivatesTabsDirectly());
}

TEST(RibbonBarKeyTipWindows, LeavingALevelDestroysItsTipWindowsAndEnteringAgainMakesThemAnew) {
    FocusedRibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonCategory* pCategory = host.bar().AddCategory(L"Home");
    pCategory->SetKeys(L"H");
    CQelPRibbonPanel* pPanel = pCategory->AddPanel(L"Rules");
    for (int i = 0; i < 6; ++i) {
        CString strKeys;
        strKeys.Format(L"%c", L'A' + i);
        CQelPRibbonButton* pButton = new CQelPRibbonButton(0x6600 + i, L"Rule");
        pButton->SetKeys(strKeys);
        pPanel->Add(pButton);
    }
    host.bar().MoveWindow(0, 0, 640, 200);  // room for the panel at its full size
    host.bar().RecalcLayout();
    ASSERT_FALSE(pPanel->GetElement(0)->GetRect().IsRectEmpty());

    ASSERT_TRUE(host.bar().EnterKeyTipLevel(pCategory, TRUE));
    const std::set<HWND> first = KeyTipWindowSet(host.bar());
    ASSERT_EQ(6u, first.size());
    host.bar().DeactivateKeyboardFocus(TRUE);
    EXPECT_EQ(0, host.bar().GetKeyTips().GetSize());
    for (HWND hwnd : first) EXPECT_FALSE(::IsWindow(hwnd)) << "destroyed when the level is left";

    ASSERT_TRUE(host.bar().EnterKeyTipLevel(pCategory, TRUE));
    const std::set<HWND> second = KeyTipWindowSet(host.bar());
    EXPECT_EQ(6u, second.size());
    for (INT_PTR i = 0; i < host.bar().GetKeyTips().GetSize(); ++i) {
        CQelPRibbonKeyTip* pTip = host.bar().GetKeyTips()[i];
        if (pTip->GetSafeHwnd() == NULL) continue;  // the panel's own button: no tip while it is not collapsed
        SCOPED_TRACE(i);
        EXPECT_TRUE(pTip->IsWindowVisible());
        // Each window sits where its element's tip goes.
        CClientDC dc(&host.bar());
        CFont* pOldFont = dc.SelectObject(&g_QelGlobalData.fontRegular);
        CRect rect = pTip->GetElement()->GetKeyTipRect(&dc, FALSE);
        dc.SelectObject(pOldFont);
        host.bar().ClientToScreen(rect);
        CRect rectWindow;
        pTip->GetWindowRect(rectWindow);
        EXPECT_EQ(rect.Size(), rectWindow.Size());
        EXPECT_EQ(rect.TopLeft(), rectWindow.TopLeft());
    }

    // Entering the top level removes the category's tips with their windows;
    // the top level's tips go with the bar.
    ASSERT_TRUE(host.bar().EnterKeyTipLevel(NULL, TRUE));
    for (HWND hwnd : second) EXPECT_FALSE(::IsWindow(hwnd)) << "destroyed when another level is entered";
    const std::set<HWND> top = KeyTipWindowSet(host.bar());
    EXPECT_FALSE(top.empty());
    host.bar().DestroyWindow();
    for (HWND hwnd : top) EXPECT_FALSE(::IsWindow(hwnd)) << "destroyed with the bar";
}

TEST(RibbonBarTabRow, IsAPageTabListOfTheShownTabsAndTheirParent) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonCategory* pHome = host.bar().AddCategory(L"Home");
    CQelPRibbonCategory* pHidden = host.bar().AddCategory(L"Hidden");
    CQelPRibbonCategory* pView = host.bar().AddCategory(L"View");
    pHidden->SetVisible(FALSE);
    host.bar().RecalcLayout();
    CQelPRibbonTabRow& row = host.bar().GetTabRow();
    long nCount = 0;
    ASSERT_EQ(S_OK, row.get_accChildCount(&nCount));
    EXPECT_EQ(2, nCount) << "the hidden category's tab is no child";
    EXPECT_EQ(&pHome->GetTab(), row.GetShownTab(1));
    EXPECT_EQ(&pView->GetTab(), row.GetShownTab(2));
    EXPECT_EQ(nullptr, row.GetShownTab(3));

    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    ASSERT_EQ(S_OK, row.GetAccessible()->get_accRole(self, &role));
    EXPECT_EQ(VT_I4, role.vt);
    EXPECT_EQ(ROLE_SYSTEM_PAGETABLIST, role.lVal);

    VARIANT second;
    second.vt = VT_I4;
    second.lVal = 2;
    IDispatch* pChild = NULL;
    ASSERT_EQ(S_OK, row.get_accChild(second, &pChild));
    EXPECT_EQ((IDispatch*)pView->GetTab().GetAccessible(), pChild);
    pChild->Release();
    second.lVal = 3;
    EXPECT_EQ(S_FALSE, row.get_accChild(second, &pChild));
}
