// The ribbon's customization lookups: panel keys, hidden categories and
// panels, names, and the panel order.
#include <gtest/gtest.h>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCustomizationData.h"
#include "CQelPRibbonPanel.h"
#include "RibbonTestKit.h"

namespace {

class Customization : public ::testing::Test {
protected:
    void SetUp() override {
        pCategory = bar.AddCategory(L"Home");
        pCategory->SetKey(3);
    }
    CQelPRibbonPanel* Panel(LPCTSTR lpszName, int nKey) {
        CQelPRibbonPanel* pPanel = pCategory->AddPanel(lpszName);
        pPanel->SetKey(nKey);
        return pPanel;
    }
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory = NULL;
    CQelPRibbonCustomizationData data;
};

TEST_F(Customization, APanelKeyIsMakelongOfTheCategoryKeyAndThePanelKey) {
    EXPECT_EQ((int)MAKELONG(3, 5), CQelPRibbonCustomizationData::GetPanelKey(Panel(L"A", 5)));
    EXPECT_EQ(0x00050003, CQelPRibbonCustomizationData::GetPanelKey(pCategory->GetPanel(0)));
    EXPECT_EQ(-1, CQelPRibbonCustomizationData::GetPanelKey(Panel(L"No key", 0)));
    EXPECT_EQ(-1, CQelPRibbonCustomizationData::GetPanelKey(Panel(L"Negative", -4)));
    pCategory->SetKey(-1);
    EXPECT_EQ(-1, CQelPRibbonCustomizationData::GetPanelKey(pCategory->GetPanel(0)));
    pCategory->SetKey(0);
    EXPECT_EQ((int)MAKELONG(0, 5), CQelPRibbonCustomizationData::GetPanelKey(pCategory->GetPanel(0)));
    EXPECT_EQ(-1, CQelPRibbonCustomizationData::GetPanelKey(NULL));
}

TEST_F(Customization, KeysAtOrBelowZeroAreNeverHidden) {
    CQelPRibbonPanel* pKeyed = Panel(L"Keyed", 2);
    CQelPRibbonPanel* pPlain = Panel(L"Plain", 0);
    data.HideCategory(3);
    data.HidePanel(MAKELONG(3, 2));
    data.HidePanel(-1);
    EXPECT_TRUE(data.IsCategoryHidden(pCategory));
    EXPECT_TRUE(data.IsPanelHidden(pKeyed));
    EXPECT_FALSE(data.IsPanelHidden(pPlain));
    EXPECT_EQ(-1, data.GetPanelIndex(pPlain));
    pCategory->SetKey(0);
    data.HideCategory(0);
    EXPECT_FALSE(data.IsCategoryHidden(pCategory));
    data.HideCategory(0, FALSE);
    pCategory->SetKey(3);
    data.HideCategory(3, FALSE);
    EXPECT_FALSE(data.IsCategoryHidden(pCategory));
}

TEST_F(Customization, SortingPositionsTwoZeroAndHiddenGivesZeroTwoHidden) {
    CQelPRibbonPanel* pA = Panel(L"A", 1);
    CQelPRibbonPanel* pB = Panel(L"B", 2);
    CQelPRibbonPanel* pC = Panel(L"C", 3);
    data.SetPanelIndex(MAKELONG(3, 1), 2);
    data.SetPanelIndex(MAKELONG(3, 2), 0);
    data.SetPanelIndex(MAKELONG(3, 3), CQelPRibbonCustomizationData::HiddenPanelIndex);
    CArray<CQelPRibbonPanel*, CQelPRibbonPanel*> source, result;
    source.Add(pA);
    source.Add(pB);
    source.Add(pC);
    data.SortPanels(source, result);
    ASSERT_EQ(3, result.GetSize());
    EXPECT_EQ(pB, result[0]);
    EXPECT_EQ(pA, result[1]);
    EXPECT_EQ(pC, result[2]);
}

TEST_F(Customization, UnplacedPanelsArePlacedInSourceOrderHiddenOnesLastAndKeylessOnesFirst) {
    CQelPRibbonPanel* pA = Panel(L"A", 1);
    CQelPRibbonPanel* pHidden = Panel(L"Hidden", 2);
    CQelPRibbonPanel* pKeyless = Panel(L"Keyless", 0);
    CQelPRibbonPanel* pD = Panel(L"D", 4);
    data.HidePanel(MAKELONG(3, 2));
    CArray<CQelPRibbonPanel*, CQelPRibbonPanel*> source, result;
    source.Add(pA);
    source.Add(pHidden);
    source.Add(pKeyless);
    source.Add(pD);
    data.SortPanels(source, result);
    EXPECT_EQ(0, data.GetPanelIndex(pA));
    EXPECT_EQ(9999, data.GetPanelIndex(pHidden));
    EXPECT_EQ(-1, data.GetPanelIndex(pKeyless));
    EXPECT_EQ(1, data.GetPanelIndex(pD));
    ASSERT_EQ(4, result.GetSize());
    EXPECT_EQ(pKeyless, result[0]);
    EXPECT_EQ(pA, result[1]);
    EXPECT_EQ(pD, result[2]);
    EXPECT_EQ(pHidden, result[3]);
    source.RemoveAll();
    data.SortPanels(source, result);
    EXPECT_EQ(0, result.GetSize());
}

TEST_F(Customization, NamesComeFromCustomRecordsThenTheMaps) {
    CQelPRibbonPanel* pPanel = Panel(L"Font", 1);
    CString strName;
    EXPECT_FALSE(data.GetPanelName(pPanel, strName));
    data.SetPanelName(MAKELONG(3, 1), L"Letters");
    ASSERT_TRUE(data.GetPanelName(pPanel, strName));
    EXPECT_EQ(L"Letters", strName);
    // A custom panel's record wins over the map.
    pPanel->SetCustom(TRUE);
    data.AddCustomPanel(MAKELONG(3, 1), L"My letters");
    ASSERT_TRUE(data.GetPanelName(pPanel, strName));
    EXPECT_EQ(L"My letters", strName);
    // In a custom category only that category's record counts.
    pCategory->SetCustom(TRUE);
    EXPECT_EQ(NULL, data.FindPanelRecord(pPanel));
    CQelPRibbonCustomizationData::CategoryRecord* pRecord = data.AddCustomCategory(3);
    CQelPRibbonCustomizationData::PanelRecord record;
    record.nKey = MAKELONG(3, 1);
    record.strName = L"Category's own";
    pRecord->arPanels.Add(record);
    ASSERT_TRUE(data.GetPanelName(pPanel, strName));
    EXPECT_EQ(L"Category's own", strName);

    EXPECT_FALSE(data.GetCategoryName(pCategory, strName));
    data.SetCategoryName(3, L"Start");
    ASSERT_TRUE(data.GetCategoryName(pCategory, strName));
    EXPECT_EQ(L"Start", strName);
    data.AddCategoryNameRecord(3, L"Begin");
    ASSERT_TRUE(data.GetCategoryName(pCategory, strName));
    EXPECT_EQ(L"Begin", strName);
    pCategory->SetKey(0);
    EXPECT_FALSE(data.GetCategoryName(pCategory, strName));
}

TEST_F(Customization, TheBarsTablePlacesHidesAndNamesThePanelsOfItsPages) {
    CQelPRibbonPanel* pA = Panel(L"A", 1);
    CQelPRibbonPanel* pB = Panel(L"B", 2);
    CQelPRibbonPanel* pC = Panel(L"C", 3);
    CQelPRibbonCustomizationData& table = bar.GetCustomizationData();
    FontDC dc;
    pCategory->SetRect(CRect(0, 0, 1000, 100));
    // An empty table keeps the stored order.
    pCategory->RecalcLayout(dc.get());
    EXPECT_LT(pA->GetRect().left, pB->GetRect().left);
    EXPECT_LT(pB->GetRect().left, pC->GetRect().left);

    table.RemoveAll();
    table.SetPanelIndex(MAKELONG(3, 1), 2);
    table.SetPanelIndex(MAKELONG(3, 2), 0);
    table.SetPanelIndex(MAKELONG(3, 3), 1);
    table.HidePanel(MAKELONG(3, 3));
    table.SetPanelName(MAKELONG(3, 2), L"Bee");
    table.SetCategoryName(3, L"Start");
    bar.ResetAndRelayout();
    pCategory->RecalcLayout(dc.get());
    EXPECT_TRUE(pC->GetRect().IsRectEmpty());
    ASSERT_FALSE(pA->GetRect().IsRectEmpty());
    EXPECT_LT(pB->GetRect().left, pA->GetRect().left);
    EXPECT_EQ(L"Bee", pB->GetDisplayName());
    EXPECT_EQ(L"A", pA->GetDisplayName());
    EXPECT_EQ(L"Start", pCategory->GetDisplayName());

    // A hidden active page gives way to the first page shown.
    CQelPRibbonCategory* pView = bar.AddCategory(L"View");
    ASSERT_EQ(pCategory, bar.GetActiveCategory());
    table.HideCategory(3);
    bar.ResetAndRelayout();
    EXPECT_EQ(pView, bar.GetActiveCategory());
    EXPECT_TRUE(pView->IsActive());
    EXPECT_FALSE(pCategory->IsActive());
}

}  // namespace
