// Where the quick access toolbar stands: on top means in the frame caption
// the bar draws, so a bar that leaves the caption to the frame answers that
// the toolbar is not on top and lays it out below the ribbon.
#include <gtest/gtest.h>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "TestRibbonBar.h"

namespace {

TEST(RibbonQuickAccessPlacement, TheToolbarIsOnTopOnlyInTheCaptionTheBarDraws) {
    struct Case {
        BOOL bReplaceCaption, bPlacedOnTop, bOnTop;
    } cases[] = {{FALSE, FALSE, FALSE}, {FALSE, TRUE, FALSE}, {TRUE, FALSE, FALSE}, {TRUE, TRUE, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "caption " << c.bReplaceCaption << " placed on top " << c.bPlacedOnTop);
        CQelPRibbonBar bar;
        bar.SetReplaceFrameCaption(c.bReplaceCaption);
        bar.SetQuickAccessToolbarOnTop(c.bPlacedOnTop);
        EXPECT_EQ(c.bOnTop, bar.IsQuickAccessToolbarOnTop());
    }
}

TEST(RibbonQuickAccessPlacement, WithoutTheCaptionAToolbarPlacedOnTopStandsBelowTheRibbon) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonBar& bar = host.bar();
    CQelPRibbonCategory* pHome = bar.AddCategory(L"Home");
    CQelPRibbonPanel* pPanel = pHome->AddPanel(L"File");
    pPanel->Add(new CQelPRibbonButton(0x7501, L"Save"));
    pPanel->Add(new CQelPRibbonButton(0x7502, L"Open"));
    CList<UINT, UINT> lst;
    lst.AddTail(0x7501);
    lst.AddTail(0x7502);
    bar.SetQuickAccessCommands(lst);
    bar.SetActiveCategory(pHome);
    bar.SetQuickAccessToolbarOnTop(TRUE);
    bar.RecalcLayout();

    const CRect rectQAT = bar.GetQuickAccessToolbar().GetRect();
    ASSERT_FALSE(rectQAT.IsRectEmpty());
    ASSERT_FALSE(pHome->GetRect().IsRectEmpty());
    EXPECT_GE(rectQAT.top, pHome->GetRect().bottom) << "below the page";
    EXPECT_GE(pHome->GetTab().GetRect().top, 0);
    EXPECT_LT(pHome->GetTab().GetRect().top, rectQAT.top) << "the tabs stand above it";
    EXPECT_EQ(0, bar.GetCaptionHeight()) << "no row of its own above the tabs";
}

}  // namespace
