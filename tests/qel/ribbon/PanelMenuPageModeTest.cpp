// A ribbon popup's bar in page mode: a click on an element sends its
// command and closes nothing.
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

const UINT kPageButtonID = 0x5700;
const UINT kPageCutID = 0x5701;
const UINT kPageCopyID = 0x5702;

TEST(RibbonPanelMenuBarPageMode, AClickInPageModeSendsTheCommandAndClosesNothing) {
    const int nAnimation = CQelPPopupMenu::m_nAnimationType;
    CQelPPopupMenu::m_nAnimationType = 0;
    {
        RibbonFrame host;
        ASSERT_TRUE(host.IsMade());
        MessageRecorder frameLog(host.frame()->GetSafeHwnd());
        CQelPRibbonButton button(kPageButtonID, L"Edit");
        button.AddSubItem(new CQelPRibbonButton(kPageCutID, L"Cut"));
        button.AddSubItem(new CQelPRibbonButton(kPageCopyID, L"Copy"));
        button.SetParentRibbonBar(&host.bar());
        host.bar().AddElement(&button);
        button.SetRect(CRect(10, 10, 70, 60));
        ASSERT_TRUE(button.OnShowPopupMenu());
        CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button.GetPopupMenu());
        ASSERT_NE(nullptr, pMenu);
        const HWND hwndMenu = pMenu->GetSafeHwnd();
        CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
        CQelPBaseRibbonElement* pCopy = pBar->GetPanel()->GetElement(1);
        ASSERT_EQ(kPageCopyID, pCopy->GetID());

        pBar->SetPageMode(TRUE);
        pBar->OnClickElement(pCopy, pCopy->GetRect().CenterPoint());
        FlushEvents();
        EXPECT_TRUE(::IsWindow(hwndMenu)) << "nothing closes in page mode";
        EXPECT_EQ(1, CommandsOf(frameLog, kPageCopyID));
        pBar->SetPageMode(FALSE);
        button.ClosePopupMenu();
        FlushEvents();
    }
    CQelPPopupMenu::m_nAnimationType = nAnimation;
}

}  // namespace
