// The ribbon bar's Alt and F10 handling as the frame passes the keys, the
// Alt timer, the minimize toggle and the popup-menu animation guard.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPDisableMenuAnimation.h"
#include "CQelPFrameImpl.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "HeldKeys.h"
#include "QelRegisteredMessages.h"
#include "RibbonBarKit.h"

namespace {

class RibbonBarKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.IsMade());
        bar().AddCategory(L"Home")->SetKeys(L"H");
        ASSERT_EQ(host.frame()->GetSafeHwnd(), ::GetFocus());
    }
    CQelPRibbonBar& bar() { return host.bar(); }
    CFrameWnd* frame() { return host.frame(); }
    HWND focus() const { return ::GetFocus(); }

    FocusedRibbonFrame host;
};

TEST_F(RibbonBarKeys, AltDownAndUpAloneMoveTheFocusToTheBarAndASecondAltUpBack) {
    EXPECT_FALSE(bar().ProcessMenuKey(frame(), VK_MENU, 0));  // not eaten
    EXPECT_TRUE(bar().IsAltTimerArmed());
    EXPECT_TRUE(bar().ProcessMenuKeyUp(frame(), VK_MENU, 0));
    EXPECT_FALSE(bar().IsAltTimerArmed());
    EXPECT_EQ(bar().GetSafeHwnd(), focus());
    EXPECT_EQ(0, bar().GetKeyTipLevel());

    EXPECT_FALSE(bar().ProcessMenuKey(frame(), VK_MENU, 0));
    EXPECT_FALSE(bar().IsAltTimerArmed());  // key tips are shown: no timer
    EXPECT_TRUE(bar().ProcessMenuKeyUp(frame(), VK_MENU, 0));
    EXPECT_EQ(frame()->GetSafeHwnd(), focus());
    EXPECT_EQ(-1, bar().GetKeyTipLevel());
    EXPECT_EQ(0, bar().GetKeyTips().GetSize());
}

TEST_F(RibbonBarKeys, AnyOtherKeyDisarmsTheAltTimer) {
    bar().ProcessMenuKey(frame(), VK_MENU, 0);
    ASSERT_TRUE(bar().IsAltTimerArmed());
    EXPECT_FALSE(bar().ProcessMenuKey(frame(), 'A', 0));
    EXPECT_FALSE(bar().IsAltTimerArmed());
    // The timer is gone with the mark: nothing comes.
    MSG tick;
    EXPECT_FALSE(TakeTimerMessage(bar().GetSafeHwnd(), 100, tick));
    EXPECT_EQ(-1, bar().GetKeyTipLevel());
}

TEST_F(RibbonBarKeys, TheAltTimerShowsTheTopKeyTipsWithoutTakingTheFocus) {
    bar().SetAltDelay(10);
    bar().ProcessMenuKey(frame(), VK_MENU, 0);
    MSG tick;
    ASSERT_TRUE(TakeTimerMessage(bar().GetSafeHwnd(), 2000, tick));
    EXPECT_EQ((WPARAM)CQelPRibbonBar::AltTimer, tick.wParam);
    ::DispatchMessage(&tick);
    EXPECT_EQ(0, bar().GetKeyTipLevel());
    EXPECT_TRUE(bar().IsKeyTipsShownByAlt());
    EXPECT_FALSE(bar().IsAltTimerArmed());
    EXPECT_EQ(frame()->GetSafeHwnd(), focus());
    // Cancel mode drops the tips and the mark.
    bar().SendMessage(WM_CANCELMODE);
    EXPECT_EQ(-1, bar().GetKeyTipLevel());
    EXPECT_FALSE(bar().IsKeyTipsShownByAlt());
}

TEST_F(RibbonBarKeys, F10TogglesTheFocusButNotWithCtrlOrShiftNorOnARepeat) {
    {
        HeldKeys ctrl({VK_CONTROL});
        EXPECT_FALSE(bar().ProcessMenuKey(frame(), VK_F10, 0));
    }
    {
        HeldKeys shift({VK_SHIFT});
        EXPECT_FALSE(bar().ProcessMenuKey(frame(), VK_F10, 0));
    }
    EXPECT_EQ(frame()->GetSafeHwnd(), focus());

    EXPECT_TRUE(bar().ProcessMenuKey(frame(), VK_F10, 0));
    EXPECT_EQ(bar().GetSafeHwnd(), focus());
    // Held down: the repeats keep the focus where it went.
    EXPECT_TRUE(bar().ProcessMenuKey(frame(), VK_F10, 0x40000000));
    EXPECT_EQ(bar().GetSafeHwnd(), focus());
    EXPECT_TRUE(bar().ProcessMenuKey(frame(), VK_F10, 0));
    EXPECT_EQ(frame()->GetSafeHwnd(), focus());
    // Its key up is not the bar's.
    EXPECT_FALSE(bar().ProcessMenuKeyUp(frame(), VK_F10, 0));
}

TEST_F(RibbonBarKeys, TheShownBackstageViewEatsF10AndAlt) {
    bar().OnBackstageViewShow(TRUE);
    EXPECT_TRUE(bar().ProcessMenuKey(frame(), VK_F10, 0));
    EXPECT_TRUE(bar().ProcessMenuKey(frame(), VK_MENU, 0));
    EXPECT_FALSE(bar().IsAltTimerArmed());
    EXPECT_TRUE(bar().ProcessMenuKeyUp(frame(), VK_MENU, 0));
    EXPECT_TRUE(bar().ProcessMenuKeyUp(frame(), VK_F10, 0));
    EXPECT_EQ(frame()->GetSafeHwnd(), focus());
    EXPECT_FALSE(bar().ProcessMenuKey(frame(), 'A', 0));
}

TEST_F(RibbonBarKeys, WithKeyTipsOffOnlyF10IsEatenAndNothingMoves) {
    bar().EnableKeyTips(FALSE);
    EXPECT_TRUE(bar().ProcessMenuKey(frame(), VK_F10, 0));
    EXPECT_FALSE(bar().ProcessMenuKey(frame(), VK_MENU, 0));
    EXPECT_FALSE(bar().IsAltTimerArmed());
    EXPECT_TRUE(bar().ProcessMenuKeyUp(frame(), VK_MENU, 0));
    EXPECT_FALSE(bar().ProcessMenuKeyUp(frame(), 'A', 0));
    EXPECT_EQ(frame()->GetSafeHwnd(), focus());
}

TEST_F(RibbonBarKeys, HideFlagTwoShowsNoKeyTipsAndBlocksTheToggle) {
    bar().SetHideFlags(CQelPRibbonBar::HideAll);
    MessageRecorder log(frame()->GetSafeHwnd());
    EXPECT_FALSE(bar().ProcessMenuKey(frame(), VK_MENU, 0));
    EXPECT_FALSE(bar().IsAltTimerArmed());
    bar().ProcessMenuKeyUp(frame(), VK_MENU, 0);
    EXPECT_EQ(-1, bar().GetKeyTipLevel());
    EXPECT_EQ(0, bar().GetKeyTips().GetSize());
    EXPECT_FALSE(bar().EnterKeyTipLevel(NULL));
    bar().ToggleMinimizeState();
    EXPECT_EQ((DWORD)CQelPRibbonBar::HideAll, bar().GetHideFlags());
    EXPECT_EQ(0, log.Count(QelM_ON_TOGGLE_RIBBON_MINIMIZE_STATE));
}

TEST_F(RibbonBarKeys, TheToggleMinimizesThenRestoresAndTellsTheFrameEachTime) {
    MessageRecorder log(frame()->GetSafeHwnd());
    bar().ToggleMinimizeState();
    EXPECT_EQ((DWORD)CQelPRibbonBar::HidePanels, bar().GetHideFlags());
    bar().ToggleMinimizeState();
    EXPECT_EQ(0u, bar().GetHideFlags());
    EXPECT_EQ((std::vector<WPARAM>{1, 0}), log.WParamsOf(QelM_ON_TOGGLE_RIBBON_MINIMIZE_STATE));
    // Not allowed, or while the backstage view shows: nothing.
    bar().SetMinimizeAllowed(FALSE);
    bar().ToggleMinimizeState();
    bar().SetMinimizeAllowed(TRUE);
    bar().OnBackstageViewShow(TRUE);
    bar().ToggleMinimizeState();
    EXPECT_EQ(0u, bar().GetHideFlags());
    EXPECT_EQ(2, log.Count(QelM_ON_TOGGLE_RIBBON_MINIMIZE_STATE));
}

// A bar of the application's own: it forbids minimizing and records the
// theme switch's look values.
class OwnRulesBar : public CQelPRibbonBar {
public:
    BOOL IsMinimizeAllowed() const override { return FALSE; }
    void SetThemeLook(int nLook, BOOL bRecalc = TRUE) override {
        looks.push_back(nLook);
        CQelPRibbonBar::SetThemeLook(nLook, bRecalc);
    }
    std::vector<int> looks;
};

TEST(RibbonBarOwnRules, ADerivedBarForbidsMinimizingAndHearsTheThemeLook) {
    OwnRulesBar own;
    own.AddCategory(L"Home");
    own.ToggleMinimizeState();
    EXPECT_EQ(0u, own.GetHideFlags()) << "the bar's own answer forbids it";
    CQelPRibbonBar plain;
    plain.AddCategory(L"Home");
    plain.ToggleMinimizeState();
    EXPECT_EQ((DWORD)CQelPRibbonBar::HidePanels, plain.GetHideFlags());

    CQelPRibbonBar* pBar = &own;
    pBar->SetThemeLook(3, FALSE);
    EXPECT_EQ(std::vector<int>{3}, own.looks);
    EXPECT_EQ(3, own.GetThemeLook());
}

// The keys as the frame's message filter sees them.
SHORT WINAPI CtrlHeld(int nKey) { return nKey == VK_CONTROL ? (SHORT)0x8000 : 0; }

TEST_F(RibbonBarKeys, TheFrameHandsAltAndCtrlF1ToItsBar) {
    HWND hwndFrame = frame()->GetSafeHwnd();
    MSG down = {hwndFrame, WM_SYSKEYDOWN, VK_MENU, 0x20380001};
    frame()->PreTranslateMessage(&down);
    EXPECT_TRUE(bar().IsAltTimerArmed());
    MSG up = {hwndFrame, WM_SYSKEYUP, VK_MENU, (LPARAM)0xC0380001};
    EXPECT_TRUE(frame()->PreTranslateMessage(&up));
    EXPECT_EQ(bar().GetSafeHwnd(), focus());
    EXPECT_EQ(0, bar().GetKeyTipLevel());

    MessageRecorder log(hwndFrame);
    auto* pfnSaved = CQelPFrameImpl::s_pfnGetAsyncKeyState;
    CQelPFrameImpl::s_pfnGetAsyncKeyState = &CtrlHeld;
    MSG f1 = {bar().GetSafeHwnd(), WM_KEYDOWN, VK_F1, 0x003B0001};
    const BOOL bTaken = frame()->PreTranslateMessage(&f1);
    CQelPFrameImpl::s_pfnGetAsyncKeyState = pfnSaved;
    EXPECT_TRUE(bTaken);
    EXPECT_TRUE(bar().IsMinimized());
    EXPECT_EQ((std::vector<WPARAM>{1}), log.WParamsOf(QelM_ON_TOGGLE_RIBBON_MINIMIZE_STATE));
}

// --- the animation guard --------------------------------------------------------

class MenuAnimationScope {
public:
    MenuAnimationScope(int nType, BOOL bAnimation, BOOL bFade)
        : type_(CQelPPopupMenu::m_nAnimationType),
          animation_(g_QelGlobalData.bMenuAnimation),
          fade_(g_QelGlobalData.bMenuFadeEffect) {
        CQelPPopupMenu::m_nAnimationType = nType;
        g_QelGlobalData.bMenuAnimation = bAnimation;
        g_QelGlobalData.bMenuFadeEffect = bFade;
    }
    ~MenuAnimationScope() {
        CQelPPopupMenu::m_nAnimationType = type_;
        g_QelGlobalData.bMenuAnimation = animation_;
        g_QelGlobalData.bMenuFadeEffect = fade_;
    }

private:
    int type_;
    BOOL animation_, fade_;
};

TEST(RibbonMenuAnimationGuard, TheSystemDefaultResolvesAndIsWrittenBackResolved) {
    struct Case {
        BOOL bAnimation, bFade;
        int nSaved;
    };
    const Case cases[] = {{FALSE, FALSE, 0}, {FALSE, TRUE, 0}, {TRUE, TRUE, 3}, {TRUE, FALSE, 2}};
    for (const Case& c : cases) {
        MenuAnimationScope scope(999, c.bAnimation, c.bFade);
        {
            CQelPDisableMenuAnimation guard;
            EXPECT_EQ(c.nSaved, guard.GetSavedType());
            EXPECT_EQ(0, CQelPPopupMenu::m_nAnimationType);
        }
        EXPECT_EQ(c.nSaved, CQelPPopupMenu::m_nAnimationType);
    }
}

TEST(RibbonMenuAnimationGuard, NestedGuardsKeepTheAnimationOffUntilTheOuterOneEnds) {
    MenuAnimationScope scope(3, TRUE, TRUE);
    {
        CQelPDisableMenuAnimation outer;
        {
            CQelPDisableMenuAnimation inner;
            EXPECT_EQ(0, inner.GetSavedType());
        }
        EXPECT_EQ(0, CQelPPopupMenu::m_nAnimationType);
    }
    EXPECT_EQ(3, CQelPPopupMenu::m_nAnimationType);
}

}  // namespace
