// The ribbon panel's drawing parts buttons groups of one row with separators
// when the look asks for them.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonSeparator.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"

// A look that keeps the rectangles it is asked to draw panel separators in,
// with a buttons group border of 5 pixels; it keeps the base look's answer
// on whether separators are drawn at all.
class SeparatorRecordingLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(SeparatorRecordingLook)
public:
    static std::vector<CRect>& Separators() {
        static std::vector<CRect> separators;
        return separators;
    }
    int GetRibbonButtonsGroupBorder() override { return 5; }
    void OnDrawRibbonPanelSeparator(CDC* /*pDC*/, CQelPBaseRibbonElement* /*pElement*/, CRect rect, BOOL /*bFlag1*/,
                                    BOOL /*bFlag2*/) override {
        Separators().push_back(rect);
    }
};
IMPLEMENT_DYNCREATE(SeparatorRecordingLook, CQelPVisualManager)

// The same look answering that separators are drawn.
class PartingLook : public SeparatorRecordingLook {
    DECLARE_DYNCREATE(PartingLook)
public:
    BOOL HasRibbonPanelSeparator() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(PartingLook, SeparatorRecordingLook)

// A look that keeps the rectangles of the bar separators it draws.
class BarSeparatorLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(BarSeparatorLook)
public:
    static std::vector<CRect>& Lines() {
        static std::vector<CRect> lines;
        return lines;
    }
    void OnDrawSeparator(CDC* /*pDC*/, CQelPBaseControlBar* /*pBar*/, CRect rect, BOOL /*bHorizontal*/) override {
        Lines().push_back(rect);
    }
};
IMPLEMENT_DYNCREATE(BarSeparatorLook, CQelPVisualManager)

namespace {

class RibbonPanelSeparators : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = CQelPVisualManager::GetInstance()->GetRuntimeClass();
        SeparatorRecordingLook::Separators().clear();
        panel_.SetRect(CRect(0, 0, 300, 90));
    }
    void TearDown() override { CQelPVisualManager::SetDefaultManager(before_); }

    // A buttons group of two buttons, or of a button and an edit (which
    // cannot end a row), placed at the rectangle in the row.
    CQelPRibbonButtonsGroup* AddGroup(CRect rect, int nRow, BOOL bEndsWithEdit = FALSE) {
        CQelPRibbonButtonsGroup* pGroup = new CQelPRibbonButtonsGroup;
        pGroup->AddButton(new CQelPRibbonButton(nextId_++, L"A"));
        if (bEndsWithEdit)
            pGroup->AddButton(new CQelPRibbonEdit(nextId_++, 40));
        else
            pGroup->AddButton(new CQelPRibbonButton(nextId_++, L"B"));
        Place(pGroup, rect, nRow);
        return pGroup;
    }
    void Place(CQelPBaseRibbonElement* pElement, CRect rect, int nRow) {
        panel_.Add(pElement);
        pElement->SetRect(rect);
        pElement->SetRow(nRow);
    }
    std::vector<CRect> Draw(CRuntimeClass* pLook) {
        CQelPVisualManager::SetDefaultManager(pLook);
        SeparatorRecordingLook::Separators().clear();
        DibCanvas canvas(300, 90);
        panel_.OnDraw(&canvas.cdc());
        return SeparatorRecordingLook::Separators();
    }

    CRuntimeClass* before_ = nullptr;
    CQelPRibbonPanel panel_{L"Font"};
    UINT nextId_ = 4100;
};

// Two groups side by side in row 0 and a third below them in row 1: one
// separator, right of the first group, as wide as the group border and as
// high as the group; the second group is followed by another row and the
// third by nothing.
TEST_F(RibbonPanelSeparators, OneBetweenTwoGroupsOfARowNoneAcrossRowsOrAtTheEnd) {
    AddGroup(CRect(4, 4, 60, 26), 0);
    AddGroup(CRect(66, 4, 130, 26), 0);
    AddGroup(CRect(4, 30, 60, 52), 1);
    const std::vector<CRect> separators = Draw(RUNTIME_CLASS(PartingLook));
    ASSERT_EQ(1u, separators.size());
    EXPECT_EQ(CRect(60, 4, 65, 26), separators[0]);
}

// A look that does not ask for separators (the base look's answer) gets
// none.
TEST_F(RibbonPanelSeparators, NoneWhenTheLookDoesNotAskForThem) {
    AddGroup(CRect(4, 4, 60, 26), 0);
    AddGroup(CRect(66, 4, 130, 26), 0);
    EXPECT_TRUE(Draw(RUNTIME_CLASS(SeparatorRecordingLook)).empty());
}

// Only a shown buttons group that can end a row leaves a separator: not a
// plain button, not a group ending with an edit, not a group without a
// rectangle.
TEST_F(RibbonPanelSeparators, OnlyAShownGroupThatCanEndARowLeavesOne) {
    struct Case {
        const char* name;
        int kind;  // 0 plain button, 1 group ending with an edit, 2 hidden group
    };
    const Case cases[] = {{"plain button", 0}, {"group ending with an edit", 1}, {"hidden group", 2}};
    for (const Case& c : cases) {
        panel_.RemoveAll();
        if (c.kind == 0)
            Place(new CQelPRibbonButton(nextId_++, L"Bold"), CRect(4, 4, 60, 26), 0);
        else if (c.kind == 1)
            AddGroup(CRect(4, 4, 60, 26), 0, TRUE);
        else
            AddGroup(CRect(0, 0, 0, 0), 0);
        AddGroup(CRect(66, 4, 130, 26), 0);
        EXPECT_TRUE(Draw(RUNTIME_CLASS(PartingLook)).empty()) << c.name;
    }
}

TEST(RibbonSeparatorDraw, InTheBackstageViewTheLineEndsAsFarFromTheRightAsItStartsFromTheLeft) {
    CRuntimeClass* pBefore = CQelPVisualManager::GetInstance()->GetRuntimeClass();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(BarSeparatorLook));
    BarSeparatorLook::Lines().clear();
    DibCanvas canvas(300, 200);
    CQelPRibbonBackstageViewPanel panel;
    CQelPRibbonBackstageView view(NULL, &panel);
    CQelPRibbonPanelMenuBar bar((CQelPRibbonButton*)NULL);
    for (CQelPRibbonPanelMenuBar* pHost : {(CQelPRibbonPanelMenuBar*)&view, &bar}) {
        CQelPRibbonSeparator separator(TRUE);
        separator.SetParentMenu(pHost);
        separator.SetRect(CRect(20, 100, 220, 104));
        separator.OnDraw(&canvas.cdc());
        separator.SetParentMenu(NULL);
    }
    ASSERT_EQ(2u, BarSeparatorLook::Lines().size());
    EXPECT_EQ(CRect(20, 102, 200, 103), BarSeparatorLook::Lines()[0]) << "in the backstage view";
    EXPECT_EQ(CRect(20, 102, 220, 103), BarSeparatorLook::Lines()[1]) << "in a menu";
    CQelPVisualManager::SetDefaultManager(pBefore);
}

}  // namespace
