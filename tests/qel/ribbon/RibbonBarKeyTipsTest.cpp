// The ribbon bar's key tips: what the top level shows, entering a
// category's level, two-character tips, keys that never match, an action
// that destroys the bar, and a command run by Alt, a tab key and an element
// key alone.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonKeyTip.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonTab.h"
#include "RibbonBarKit.h"

namespace {

std::vector<CQelPBaseRibbonElement*> TipElements(const CQelPRibbonBar& bar) {
    std::vector<CQelPBaseRibbonElement*> elements;
    for (INT_PTR i = 0; i < bar.GetKeyTips().GetSize(); ++i) elements.push_back(bar.GetKeyTips()[i]->GetElement());
    return elements;
}

class RibbonBarKeyTips : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.IsMade());
        ASSERT_EQ(host.frame()->GetSafeHwnd(), ::GetFocus());
    }
    CQelPRibbonBar& bar() { return host.bar(); }

    FocusedRibbonFrame host;
};

TEST_F(RibbonBarKeyTips, TheTopLevelShowsTheApplicationButtonTheShownTabsAndTheToolbar) {
    KeyedButton appButton(0, L"File", L"F");
    bar().SetApplicationButton(&appButton);
    CQelPRibbonCategory* pHome = bar().AddCategory(L"Home");
    CQelPRibbonCategory* pMasked = bar().AddCategory(L"Masked");
    CQelPRibbonCategory* pHidden = bar().AddCategory(L"Hidden");
    CQelPRibbonCategory* pCustomHidden = bar().AddCategory(L"Customized away");
    CQelPRibbonCategory* pView = bar().AddCategory(L"View");
    pMasked->SetDisplayMask(0x2);
    bar().SetVisibilityMask(0x1);
    pHidden->SetVisible(FALSE);
    pCustomHidden->SetKey(7);
    bar().GetCustomizationData().HideCategory(7);
    KeyedButton save(0x8001, L"Save", L"");
    pHome->AddPanel(L"Clipboard")->Add(new KeyedButton(0x8002, L"Paste", L"V"));
    bar().GetQuickAccessToolbar().AddCommand(&save);

    EXPECT_TRUE(bar().EnterKeyTipLevel(NULL));
    EXPECT_EQ(0, bar().GetKeyTipLevel());
    EXPECT_EQ(bar().GetSafeHwnd(), ::GetFocus());
    const std::vector<CQelPBaseRibbonElement*> expected = {&appButton, &pHome->GetTab(), &pView->GetTab(),
                                                           bar().GetQuickAccessToolbar().GetButton(0),
                                                           bar().GetQuickAccessToolbar().GetCustomizeButton()};
    EXPECT_EQ(expected, TipElements(bar()));
    EXPECT_EQ(L"1", bar().GetQuickAccessToolbar().GetButton(0)->GetKeys());
    // The active category holds the focus mark; minimized, the application button.
    EXPECT_TRUE(pHome->GetTab().IsFocused());
    bar().DeactivateKeyboardFocus(FALSE);
    EXPECT_FALSE(pHome->GetTab().IsFocused());
    bar().SetHideFlags(CQelPRibbonBar::HidePanels);
    EXPECT_TRUE(bar().EnterKeyTipLevel(NULL));
    EXPECT_TRUE(appButton.IsFocused());
    EXPECT_FALSE(pHome->GetTab().IsFocused());
    bar().DeactivateKeyboardFocus(FALSE);
    bar().SetApplicationButton(NULL);
}

TEST_F(RibbonBarKeyTips, ATabKeyActivatesItsCategoryAndEntersItsLevel) {
    CQelPRibbonCategory* pHome = bar().AddCategory(L"Home");
    CQelPRibbonCategory* pInsert = bar().AddCategory(L"Insert");
    pHome->SetKeys(L"H");
    pInsert->SetKeys(L"N");
    KeyedButton* pTable = new KeyedButton(0x8010, L"Table", L"T");
    KeyedButton* pPicture = new KeyedButton(0x8011, L"Picture", L"P");
    CQelPRibbonPanel* pPanel = pInsert->AddPanel(L"Tables");
    pPanel->Add(pTable);
    pPanel->Add(pPicture);
    ASSERT_TRUE(bar().EnterKeyTipLevel(NULL));

    EXPECT_TRUE(bar().ProcessKeyTipKey('N'));
    EXPECT_EQ(pInsert, bar().GetActiveCategory());
    EXPECT_EQ(1, bar().GetKeyTipLevel());
    EXPECT_EQ(pInsert, bar().GetKeyTipParent());
    // The panel's elements, then its collapsed form's button.
    EXPECT_EQ((std::vector<CQelPBaseRibbonElement*>{pTable, pPicture, &pPanel->GetDefaultButton()}),
              TipElements(bar()));

    EXPECT_TRUE(bar().ProcessKeyTipKey('P'));
    EXPECT_EQ(1, pPicture->keyed);
    EXPECT_EQ(0, pTable->keyed);
    // An action that answers FALSE leaves the key tips as they are.
    EXPECT_EQ(1, bar().GetKeyTipLevel());
    // Escape goes back to the top row.
    bar().SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(0, bar().GetKeyTipLevel());
    bar().SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(-1, bar().GetKeyTipLevel());
}

// Key tips of one panel: the elements in order with their keys.
class PanelTips : public RibbonBarKeyTips {
protected:
    std::vector<KeyedButton*> Enter(std::initializer_list<LPCTSTR> keys) {
        CQelPRibbonPanel* pPanel = bar().AddCategory(L"Home")->AddPanel(L"Panel");
        std::vector<KeyedButton*> buttons;
        UINT nID = 0x8100;
        for (LPCTSTR lpszKeys : keys) {
            buttons.push_back(new KeyedButton(nID++, L"Button", lpszKeys));
            pPanel->Add(buttons.back());
        }
        EXPECT_TRUE(bar().EnterKeyTipLevel(pPanel));
        return buttons;
    }
};

TEST_F(PanelTips, TwoCharacterTipsWaitForTheSecondKey) {
    std::vector<KeyedButton*> b = Enter({L"FH", L"FM", L"X"});
    EXPECT_TRUE(bar().ProcessKeyTipKey('F'));
    EXPECT_EQ(L'F', bar().GetPendingKeyTipChar());
    EXPECT_EQ(0, b[0]->keyed + b[1]->keyed);
    // Both two-character tips stay; the X tip, one character, is hidden.
    for (INT_PTR i = 0; i < bar().GetKeyTips().GetSize(); ++i) {
        CQelPRibbonKeyTip* pTip = bar().GetKeyTips()[i];
        if (pTip->GetSafeHwnd() == NULL) continue;
        EXPECT_EQ(pTip->GetElement() != b[2], (BOOL)pTip->IsWindowVisible()) << i;
    }
    EXPECT_TRUE(bar().ProcessKeyTipKey('M'));
    EXPECT_EQ(0, b[0]->keyed);
    EXPECT_EQ(1, b[1]->keyed);
    EXPECT_EQ(0, bar().GetPendingKeyTipChar());
}

TEST_F(PanelTips, AnEarlierOneCharacterTipRunsAtOnce) {
    std::vector<KeyedButton*> b = Enter({L"F", L"FH"});
    EXPECT_TRUE(bar().ProcessKeyTipKey('F'));
    EXPECT_EQ(1, b[0]->keyed);
    EXPECT_EQ(0, b[1]->keyed);
    EXPECT_EQ(0, bar().GetPendingKeyTipChar());
}

TEST_F(PanelTips, DownAndHomeAreNeverKeyTipsAndAnUnknownKeyMatchesNothing) {
    // VK_DOWN and VK_HOME are the codes of '(' and '$'.
    std::vector<KeyedButton*> b = Enter({L"(", L"$", L"q"});
    EXPECT_FALSE(bar().ProcessKeyTipKey(VK_DOWN));
    EXPECT_FALSE(bar().ProcessKeyTipKey(VK_HOME));
    EXPECT_FALSE(bar().ProcessKeyTipKey('Z'));
    EXPECT_EQ(0, b[0]->keyed + b[1]->keyed + b[2]->keyed);
    // A tip's text matches in upper case.
    EXPECT_TRUE(bar().ProcessKeyTipKey('Q'));
    EXPECT_EQ(1, b[2]->keyed);
}

TEST_F(PanelTips, AnActionThatAnswersTrueEndsKeyTipModeAndTheFocusGoesBack) {
    std::vector<KeyedButton*> b = Enter({L"A"});
    b[0]->answer = TRUE;
    EXPECT_TRUE(bar().ProcessKeyTipKey('A'));
    EXPECT_EQ(-1, bar().GetKeyTipLevel());
    EXPECT_EQ(0, bar().GetKeyTips().GetSize());
    EXPECT_EQ(host.frame()->GetSafeHwnd(), ::GetFocus());
}

TEST_F(PanelTips, AnActionThatDestroysTheBarEndsSafely) {
    std::vector<KeyedButton*> b = Enter({L"D"});
    CQelPRibbonBar* pBar = &bar();
    b[0]->action = [pBar]() {
        pBar->DestroyWindow();
        return TRUE;
    };
    EXPECT_TRUE(bar().ProcessKeyTipKey('D'));
    EXPECT_EQ(1, b[0]->keyed);
    EXPECT_EQ(NULL, bar().GetSafeHwnd());
}

TEST_F(RibbonBarKeyTips, AltATabKeyAndAnElementKeyRunACommandWithoutTheMouse) {
    bar().MoveWindow(CRect(0, 0, 600, 140));
    CQelPRibbonCategory* pHome = bar().AddCategory(L"Home");
    CQelPRibbonCategory* pInsert = bar().AddCategory(L"Insert");
    pHome->SetKeys(L"H");
    pInsert->SetKeys(L"N");
    pInsert->AddPanel(L"Tables")->Add(new CQelPRibbonButton(0x8020, L"Table"));
    CQelPRibbonButton* pPicture = new CQelPRibbonButton(0x8021, L"Picture");
    pPicture->SetKeys(L"P");
    pInsert->GetPanel(0)->Add(pPicture);
    bar().RecalcLayout();
    MessageRecorder log(host.frame()->GetSafeHwnd());

    bar().ProcessMenuKey(host.frame(), VK_MENU, 0);
    bar().ProcessMenuKeyUp(host.frame(), VK_MENU, 0);
    ASSERT_EQ(bar().GetSafeHwnd(), ::GetFocus());
    bar().SendMessage(WM_KEYDOWN, 'N', 0);
    ASSERT_EQ(pInsert, bar().GetActiveCategory());
    ASSERT_FALSE(pPicture->GetRect().IsRectEmpty());
    bar().SendMessage(WM_KEYDOWN, 'P', 0);
    FlushEvents();
    EXPECT_EQ(1, CommandsOf(log, 0x8021));
    EXPECT_EQ(0, CommandsOf(log, 0x8020));
    EXPECT_EQ(-1, bar().GetKeyTipLevel());
    EXPECT_EQ(host.frame()->GetSafeHwnd(), ::GetFocus());
}

TEST_F(RibbonBarKeyTips, PrintPreviewShowsItsCategoryAloneAndGivesBackExactlyTheShownOnes) {
    CQelPRibbonCategory* pHome = bar().AddCategory(L"Home");
    CQelPRibbonCategory* pHidden = bar().AddCategory(L"Hidden");
    CQelPRibbonCategory* pView = bar().AddCategory(L"View");
    CQelPRibbonCategory* pMasked = bar().AddCategory(L"Masked");
    CQelPRibbonCategory* pPreview = bar().AddCategory(L"Print Preview");
    pHidden->SetVisible(FALSE);
    pPreview->SetVisible(FALSE);
    pMasked->SetDisplayMask(0x2);
    bar().SetVisibilityMask(0x1);
    bar().SetPrintPreviewCategory(pPreview);
    bar().SetActiveCategory(pView);

    bar().SetPrintPreviewMode(TRUE);
    EXPECT_TRUE(bar().IsPrintPreviewMode());
    EXPECT_EQ(pPreview, bar().GetActiveCategory());
    EXPECT_TRUE(pPreview->IsActive());
    EXPECT_FALSE(pView->IsActive());
    const CQelPRibbonCategory* others[] = {pHome, pHidden, pView};
    for (const CQelPRibbonCategory* p : others) EXPECT_FALSE(p->IsVisible()) << (LPCTSTR)p->GetName();
    // The masked one is not shown, so print preview leaves its flag alone.
    EXPECT_TRUE(pMasked->IsVisible());
    EXPECT_TRUE(pPreview->IsVisible());

    bar().SetPrintPreviewMode(FALSE);
    EXPECT_EQ(pView, bar().GetActiveCategory());
    EXPECT_TRUE(pView->IsActive());
    EXPECT_TRUE(pHome->IsVisible());
    EXPECT_FALSE(pHidden->IsVisible());
    EXPECT_TRUE(pView->IsVisible());
    EXPECT_TRUE(pMasked->IsVisible());
    EXPECT_FALSE(pPreview->IsVisible());

    // Without print preview enabled nothing changes.
    bar().EnablePrintPreview(FALSE);
    bar().SetPrintPreviewMode(TRUE);
    EXPECT_FALSE(bar().IsPrintPreviewMode());
    EXPECT_EQ(pView, bar().GetActiveCategory());
}

}  // namespace
