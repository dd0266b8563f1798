// A ribbon popup's bar lays its panel out only while its layout is not
// suspended.
#include <gtest/gtest.h>

#include "CQelPPopupMenu.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "MessagePump.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

TEST(RibbonPanelMenuBarLayout, ASuspendedLayoutLeavesTheRowsWhereTheyStand) {
    const int nAnimation = CQelPPopupMenu::m_nAnimationType;
    CQelPPopupMenu::m_nAnimationType = 0;
    CFrameWnd* pFrame = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"suspended", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 700, 460)));
    TestRibbonBar bar;
    ASSERT_TRUE(bar.CreateIn(pFrame));
    CQelPRibbonButton button(0x5500, L"Edit");
    button.AddSubItem(new CQelPRibbonButton(0x5501, L"Cut"));
    button.AddSubItem(new CQelPRibbonButton(0x5502, L"Copy"));
    button.SetParentRibbonBar(&bar);
    bar.AddElement(&button);
    button.SetRect(CRect(10, 10, 70, 60));
    ASSERT_TRUE(button.OnShowPopupMenu());
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button.GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CQelPBaseRibbonElement* pRow = pBar->GetPanel()->GetElement(1);
    const CRect rectLaidOut = pRow->GetRect();
    ASSERT_FALSE(rectLaidOut.IsRectEmpty());

    const CRect rectAside(300, 300, 310, 310);
    pRow->SetRect(rectAside);
    pBar->m_bSuppressLayout = TRUE;
    pBar->AdjustLocations();
    EXPECT_EQ(rectAside, pRow->GetRect()) << "suspended: no layout";
    pBar->m_bSuppressLayout = FALSE;
    pBar->AdjustLocations();
    EXPECT_EQ(rectLaidOut, pRow->GetRect());

    button.ClosePopupMenu();
    FlushEvents();
    bar.DestroyWindow();
    pFrame->DestroyWindow();
    CQelPPopupMenu::m_nAnimationType = nAnimation;
}

}  // namespace
