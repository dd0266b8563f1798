// What the print preview reads of the ribbon: the category's element lookup
// by command id, the bar's active category and print-preview mode, and the
// status bar's list lookup.
#include <gtest/gtest.h>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonStatusBar.h"

namespace {

TEST(RibbonCategoryLookup, FindsTheCommandInThePanelsAndOnlyAskedForTheHiddenElements) {
    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, L"Preview");
    CQelPRibbonPanel* pFirst = category.AddPanel(L"One");
    CQelPRibbonPanel* pSecond = category.AddPanel(L"Two");
    CQelPRibbonButton* pHidden = new CQelPRibbonButton(0xE301, L"hidden");
    category.AddHidden(pHidden);
    CQelPRibbonButton* pCustom = new CQelPRibbonButton(0xE301, L"custom");
    CQelPRibbonButton* pCollapsed = new CQelPRibbonButton(0xE301, L"in a collapsed panel");  // no rectangle
    pFirst->Add(pCustom);
    pFirst->Add(pCollapsed);
    pCustom->SetRect(CRect(0, 0, 20, 20));
    pCustom->SetCustom(TRUE);
    pSecond->GetLaunchButton().SetID(0xE302);
    pSecond->GetDefaultButton().SetID(0xE303);

    struct Case {
        BOOL bVisibleOnly;
        BOOL bNonCustom;
        CQelPBaseRibbonElement* pExpected;
    } cases[] = {
        {TRUE, TRUE, pCollapsed},  // the customization's copy is passed over, the unplaced one found
        {TRUE, FALSE, pCustom},    // the customization's counts
        {FALSE, FALSE, pHidden},   // the hidden elements first
        {FALSE, TRUE, pHidden},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.pExpected, category.FindByID(0xE301, c.bVisibleOnly, c.bNonCustom))
            << c.bVisibleOnly << c.bNonCustom;
    EXPECT_EQ(&pSecond->GetLaunchButton(), category.FindByID(0xE302, TRUE, TRUE));
    EXPECT_EQ(&pSecond->GetDefaultButton(), category.FindByID(0xE303, TRUE, TRUE));
    EXPECT_EQ(nullptr, category.FindByID(0xE304, FALSE, FALSE));
    CQelPRibbonCategory empty(&bar, L"Empty");
    EXPECT_EQ(nullptr, empty.FindByID(0xE301));
}

TEST(RibbonBarPreview, PrintPreviewEnabledHasItsCategoryWhichTheModeShowsAlone) {
    CQelPRibbonBar bar;
    EXPECT_EQ(nullptr, bar.GetActiveCategory());
    EXPECT_FALSE(bar.IsPrintPreviewMode());
    CQelPRibbonCategory* pHome = bar.AddCategory(L"Home");
    EXPECT_EQ(pHome, bar.GetActiveCategory());
    // Print preview is enabled from the start: starting its mode gives the
    // bar its category (hidden until then), shown alone and active, also
    // through repeated switches.
    for (int i = 0; i < 2; i++) {
        bar.SetPrintPreviewMode(TRUE);
        EXPECT_TRUE(bar.IsPrintPreviewMode());
        CQelPRibbonCategory* pPreview = bar.GetPrintPreviewCategory();
        ASSERT_NE(nullptr, pPreview);
        EXPECT_NE(pHome, pPreview);
        EXPECT_EQ(CString(L"打印预览"), pPreview->GetName()) << "the print preview command's tip";
        EXPECT_EQ(pPreview, bar.GetActiveCategory());
        EXPECT_TRUE(pPreview->IsVisible());
        EXPECT_FALSE(pHome->IsVisible());
    }
    for (int i = 0; i < 2; i++) {
        bar.SetPrintPreviewMode(FALSE);
        EXPECT_FALSE(bar.IsPrintPreviewMode());
        EXPECT_EQ(pHome, bar.GetActiveCategory());
        EXPECT_TRUE(pHome->IsVisible());
        EXPECT_FALSE(bar.GetPrintPreviewCategory()->IsVisible());
    }
    EXPECT_EQ(2, bar.GetCategoryCount()) << "one print preview category";

    // Enabling print preview makes the category at once, hidden.
    CQelPRibbonBar other;
    CQelPRibbonCategory* pFirst = other.AddCategory(L"Home");
    other.EnablePrintPreview(TRUE);
    ASSERT_NE(nullptr, other.GetPrintPreviewCategory());
    EXPECT_FALSE(other.GetPrintPreviewCategory()->IsVisible());
    EXPECT_EQ(pFirst, other.GetActiveCategory());
}

// With a print preview category, a second switch on still goes back to the
// category active before the preview, and a switch off outside the mode
// keeps the active category.
TEST(RibbonBarPreview, RepeatedSwitchesGoBackToTheCategoryBeforeThePreview) {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pHome = bar.AddCategory(L"Home");
    CQelPRibbonCategory* pPreview = bar.AddCategory(L"Print Preview");
    bar.SetPrintPreviewCategory(pPreview);
    bar.SetActiveCategory(pHome);
    bar.SetPrintPreviewMode(FALSE);
    EXPECT_EQ(pHome, bar.GetActiveCategory());
    bar.SetPrintPreviewMode(TRUE);
    bar.SetPrintPreviewMode(TRUE);
    EXPECT_EQ(pPreview, bar.GetActiveCategory());
    bar.SetPrintPreviewMode(FALSE);
    EXPECT_EQ(pHome, bar.GetActiveCategory());
    EXPECT_TRUE(pHome->IsVisible());
}

// A status bar with a list filled as the ribbon fills it.
class ListingStatusBar : public CQelPRibbonStatusBar {
public:
    void List(CQelPBaseRibbonElement* pElement) { m_arListedElements.Add(pElement); }
};

TEST(RibbonStatusBar, AnElementIsListedOnlyAsItself) {
    ListingStatusBar bar;
    CQelPRibbonButton first(1, L"first"), second(2, L"second"), copy(1, L"first");
    EXPECT_FALSE(bar.IsListedElement(&first)) << "an empty list";
    EXPECT_FALSE(bar.IsListedElement(NULL));
    bar.List(&first);
    bar.List(&second);
    EXPECT_TRUE(bar.IsListedElement(&first));
    EXPECT_TRUE(bar.IsListedElement(&second));
    EXPECT_FALSE(bar.IsListedElement(&copy)) << "the same command, another object";
    EXPECT_TRUE(bar.IsKindOf(RUNTIME_CLASS(CQelPRibbonBar)));
}

}  // namespace
