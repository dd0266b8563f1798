// The size a ribbon popup's bar asks for: 10 x 10 for a panel with nothing
// to show, and the width stage a toolbar popup is laid out at.
#include <gtest/gtest.h>

#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "QelGlobalData.h"

namespace {

TEST(RibbonPanelMenuBarSize, APanelWithoutWidthStagesAsksForTenByTen) {
    CQelPRibbonPanelMenuBar bar;
    ASSERT_NE(nullptr, bar.GetPanel());
    EXPECT_EQ(0, bar.GetPanel()->GetWidthCount());
    EXPECT_EQ(CSize(10, 10), bar.CalcCurrentSize());
}

TEST(RibbonPanelMenuBarSize, AToolbarPopupTakesTheSecondStageOfThreeUnlessTheWideLayoutIsOff) {
    g_QelGlobalData.bDpiScaling = FALSE;
    CQelPRibbonElementArray arElements;
    for (int i = 0; i < 9; ++i) arElements.Add(new CQelPRibbonButton(0x5600 + i, L"Tool"));
    CQelPRibbonPanelMenuBar bar(NULL, arElements, TRUE);
    CQelPRibbonPanel* pPanel = bar.GetPanel();
    bar.CalcCurrentSize();
    ASSERT_GE(pPanel->GetWidthCount(), 3);
    ASSERT_LT(pPanel->GetWidth(1), pPanel->GetWidth(0));
    const int nMargins = 4 * pPanel->GetMarginX();
    EXPECT_EQ(pPanel->GetWidth(1) + nMargins, pPanel->GetRect().Width());
    bar.SetWideLayoutOff();
    bar.CalcCurrentSize();
    EXPECT_EQ(pPanel->GetWidth(0) + nMargins, pPanel->GetRect().Width());
    for (INT_PTR i = 0; i < arElements.GetSize(); ++i) delete arElements[i];
}

}  // namespace
