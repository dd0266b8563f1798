// A ribbon popup whose sub-menu closes on its timer is made the active menu
// again of the top-level frame, or of the frame that stands in for it.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "MessagePump.h"
#include "TestRibbonBar.h"

namespace {

const UINT kOverrideButtonID = 0x5800;
const UINT kOverrideCutID = 0x5801;
const UINT kOverrideMoreID = 0x5802;
const UINT kOverrideSpecialID = 0x5803;

// A library frame that records the popup menus it is asked to show.
class ShowHookFrame : public CQelPFrameWnd {
public:
    BOOL OnShowPopupMenu(CQelPPopupMenu* pMenuPopup) override {
        shown.push_back(pMenuPopup);
        return TRUE;
    }
    std::vector<CQelPPopupMenu*> shown;
};

CQelPBaseRibbonElement* RowWithID(CQelPRibbonPanelMenuBar* pBar, UINT nID) {
    CQelPRibbonPanel* pPanel = pBar->GetPanel();
    for (int i = 0; i < pPanel->GetCount(); ++i)
        if (pPanel->GetElement(i)->GetID() == nID) return pPanel->GetElement(i);
    return NULL;
}

// The mouse at a client point of the bar: the cursor goes there and the bar hears the move.
void MouseAt(CQelPRibbonPanelMenuBar* pBar, CPoint pt) {
    CPoint ptScreen = pt;
    pBar->ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    pBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
}

TEST(RibbonPanelMenuFrameOverride, AfterTimerTwoTheMenuIsActiveAgainInTheFrameThatStandsIn) {
    const int nAnimation = CQelPPopupMenu::m_nAnimationType;
    CQelPPopupMenu::m_nAnimationType = 0;
    ::SetCursorPos(1, 1);
    CFrameWnd* pFrame = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"override", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 700, 460)));
    ShowHookFrame* pStandIn = new ShowHookFrame;  // deletes itself with its window
    ASSERT_TRUE(pStandIn->Create(NULL, L"stand-in", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    {
        TestRibbonBar bar;
        ASSERT_TRUE(bar.CreateIn(pFrame));
        CQelPRibbonButton button(kOverrideButtonID, L"Edit");
        button.AddSubItem(new CQelPRibbonButton(kOverrideCutID, L"Cut"));
        CQelPRibbonButton* pMoreSource = new CQelPRibbonButton(kOverrideMoreID, L"More");
        pMoreSource->AddSubItem(new CQelPRibbonButton(kOverrideSpecialID, L"Special"));
        button.AddSubItem(pMoreSource);
        button.SetParentRibbonBar(&bar);
        bar.AddElement(&button);
        button.SetRect(CRect(10, 10, 70, 60));
        ASSERT_TRUE(button.OnShowPopupMenu());
        CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button.GetPopupMenu());
        ASSERT_NE(nullptr, pMenu);
        CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
        CQelPRibbonButton* pMore = DYNAMIC_DOWNCAST(CQelPRibbonButton, RowWithID(pBar, kOverrideMoreID));
        CQelPBaseRibbonElement* pCut = RowWithID(pBar, kOverrideCutID);
        ASSERT_NE(nullptr, pMore);
        ASSERT_NE(nullptr, pCut);

        MouseAt(pBar, pMore->GetRect().CenterPoint());
        pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::OpenSubMenuTimer);
        ASSERT_TRUE(pMore->IsDroppedDown());
        MouseAt(pBar, pCut->GetRect().CenterPoint());
        ASSERT_EQ(pMore, pBar->GetPendingCloseButton());

        SetTopLevelFrameOverride(pStandIn);
        pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::CloseSubMenuTimer);
        SetTopLevelFrameOverride(NULL);
        EXPECT_FALSE(pMore->IsDroppedDown());
        ASSERT_EQ(1u, pStandIn->shown.size());
        EXPECT_EQ(pMenu, pStandIn->shown[0]);

        button.ClosePopupMenu();
        FlushEvents();
        bar.DestroyWindow();
    }
    pStandIn->DestroyWindow();
    pFrame->DestroyWindow();
    CQelPPopupMenu::m_nAnimationType = nAnimation;
}

}  // namespace
