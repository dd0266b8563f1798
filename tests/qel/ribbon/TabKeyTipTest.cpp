// The category tab's key tip (its box under the text, activating the
// category) and its accessible neighbours and location.
#include <gtest/gtest.h>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonTab.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

TEST(RibbonTabKeyTip, TheBoxIsCentredUnderTheTextTwoPixelsAboveTheBottom) {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pHome = bar.AddCategory(L"&Home");
    CQelPRibbonTab& tab = pHome->GetTab();
    tab.SetRect(CRect(10, 0, 110, 30));
    FontDC dc;
    const CSize size = tab.GetKeyTipSize(dc.get());
    ASSERT_GT(size.cx, 0);
    // The text is centred in the tab, so the box is centred on x = 60.
    const CRect rect = tab.GetKeyTipRect(dc.get(), FALSE);
    EXPECT_EQ(CRect(60 - size.cx / 2, 28, 60 - size.cx / 2 + size.cx, 28 + size.cy), rect);

    tab.SetRect(CRect(0, 0, 0, 0));
    EXPECT_TRUE(tab.GetKeyTipRect(dc.get(), FALSE).IsRectEmpty());
    CQelPRibbonCategory* pPlain = bar.AddCategory(L"View");  // no keys
    pPlain->GetTab().SetRect(CRect(120, 0, 200, 30));
    EXPECT_TRUE(pPlain->GetTab().GetKeyTipRect(dc.get(), FALSE).IsRectEmpty());
}

TEST(RibbonTabKeyTip, TheKeyActivatesTheCategoryOfAnEnabledTab) {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pHome = bar.AddCategory(L"&Home");
    CQelPRibbonCategory* pView = bar.AddCategory(L"&View");
    ASSERT_EQ(pHome, bar.GetActiveCategory());
    pView->GetTab().SetDisabled(TRUE);
    EXPECT_FALSE(pView->GetTab().OnKey(FALSE));
    EXPECT_EQ(pHome, bar.GetActiveCategory());
    pView->GetTab().SetDisabled(FALSE);
    EXPECT_FALSE(pView->GetTab().OnKey(FALSE));
    EXPECT_EQ(pView, bar.GetActiveCategory());
}

// The key activates the category and enters its key-tip level, unless the
// bar holds the key tips back.
TEST(RibbonTabKeyTip, WhileTheBarHoldsKeyTipsBackTheCategorysLevelIsNotEntered) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonCategory* pHome = host.bar().AddCategory(L"&Home");
    CQelPRibbonCategory* pView = host.bar().AddCategory(L"&View");
    EXPECT_FALSE(host.bar().IsHoldKeyTips()) << "clear from the start";
    host.bar().SetHoldKeyTips(TRUE);
    EXPECT_FALSE(pView->GetTab().OnKey(FALSE));
    EXPECT_EQ(pView, host.bar().GetActiveCategory());
    EXPECT_EQ(nullptr, host.bar().GetKeyTipParent());
    host.bar().SetHoldKeyTips(FALSE);
    EXPECT_FALSE(pHome->GetTab().OnKey(FALSE));
    EXPECT_EQ(pHome, host.bar().GetActiveCategory());
    EXPECT_EQ(pHome, host.bar().GetKeyTipParent());
    host.bar().DeactivateKeyboardFocus(FALSE);
}

TEST(RibbonTabAccessibility, TheNeighboursAreTheTabsOfTheShownCategories) {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pHome = bar.AddCategory(L"Home");
    CQelPRibbonCategory* pHidden = bar.AddCategory(L"Hidden");
    CQelPRibbonCategory* pView = bar.AddCategory(L"View");
    pHidden->SetDisplayMask(0x2);
    bar.SetVisibilityMask(0x1);
    VARIANT end;
    EXPECT_EQ(S_OK, pHome->GetTab().accNavigate(NAVDIR_NEXT, AccChild(CHILDID_SELF), &end));
    ASSERT_EQ(VT_DISPATCH, end.vt);
    EXPECT_EQ((IDispatch*)pView->GetTab().GetAccessible(), end.pdispVal);
    end.pdispVal->Release();
    EXPECT_EQ(S_OK, pView->GetTab().accNavigate(NAVDIR_LEFT, AccChild(CHILDID_SELF), &end));
    ASSERT_EQ(VT_DISPATCH, end.vt);
    EXPECT_EQ((IDispatch*)pHome->GetTab().GetAccessible(), end.pdispVal);
    end.pdispVal->Release();
    EXPECT_EQ(S_FALSE, pHome->GetTab().accNavigate(NAVDIR_PREVIOUS, AccChild(CHILDID_SELF), &end));
    EXPECT_EQ(S_FALSE, pView->GetTab().accNavigate(NAVDIR_RIGHT, AccChild(CHILDID_SELF), &end));
    EXPECT_EQ(S_FALSE, pHome->GetTab().accNavigate(NAVDIR_NEXT, AccChild(1), &end));
    VARIANT text;
    text.vt = VT_BSTR;
    text.bstrVal = NULL;
    EXPECT_EQ(E_INVALIDARG, pHome->GetTab().accNavigate(NAVDIR_NEXT, text, &end));
}

TEST(RibbonTabAccessibility, TheLocationIsTheTabOnTheScreen) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonCategory* pHome = host.bar().AddCategory(L"Home");
    pHome->GetTab().SetRect(CRect(20, 2, 90, 26));
    CRect rect(20, 2, 90, 26);
    host.bar().ClientToScreen(&rect);
    long x = 0, y = 0, cx = 0, cy = 0;
    EXPECT_EQ(S_OK, pHome->GetTab().accLocation(&x, &y, &cx, &cy, AccChild(CHILDID_SELF)));
    EXPECT_EQ(rect, CRect(x, y, x + cx, y + cy));
}

}  // namespace
