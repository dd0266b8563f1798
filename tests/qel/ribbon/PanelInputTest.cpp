// The ribbon panel's mouse handling, its accessibility as a group of its
// visible elements, its default button's accessibility, and the user tools
// its width list brings in.
#include <gtest/gtest.h>
#include <memory>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonLaunchButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPUserToolsManager.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

VARIANT Child(long n) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = n;
    return v;
}

// A panel of three buttons side by side in a category of a bar.
class ThreeButtons : public ::testing::Test {
protected:
    void SetUp() override {
        category_ = bar_.AddCategory(L"Home");
        panel_ = category_->AddPanel(L"Clipboard");
        for (int i = 0; i < 3; ++i) {
            buttons_[i] = new CQelPRibbonButton(100 + i, L"B");
            buttons_[i]->SetRect(CRect(10 + 40 * i, 10, 40 + 40 * i, 30));
            panel_->Add(buttons_[i]);
        }
    }
    CQelPRibbonBar bar_;
    CQelPRibbonCategory* category_ = nullptr;
    CQelPRibbonPanel* panel_ = nullptr;
    CQelPRibbonButton* buttons_[3] = {};
};

TEST_F(ThreeButtons, ChildrenAreTheVisibleElementsFromOne) {
    long n = 0;
    EXPECT_EQ(S_OK, panel_->get_accChildCount(&n));
    EXPECT_EQ(3, n);
    buttons_[1]->SetRect(CRect(0, 0, 0, 0));  // not shown
    EXPECT_EQ(S_OK, panel_->get_accChildCount(&n));
    EXPECT_EQ(2, n);

    VARIANT end;
    EXPECT_EQ(S_FALSE, panel_->accNavigate(NAVDIR_PREVIOUS, Child(1), &end));
    EXPECT_EQ(VT_EMPTY, end.vt);
    EXPECT_EQ(S_OK, panel_->accNavigate(NAVDIR_PREVIOUS, Child(2), &end));
    EXPECT_EQ(VT_I4, end.vt);
    EXPECT_EQ(1, end.lVal);
    EXPECT_EQ(S_OK, panel_->accNavigate(NAVDIR_NEXT, Child(1), &end));
    EXPECT_EQ(2, end.lVal);
    EXPECT_EQ(S_FALSE, panel_->accNavigate(NAVDIR_NEXT, Child(2), &end));
    EXPECT_EQ(S_OK, panel_->accNavigate(NAVDIR_LASTCHILD, Child(0), &end));
    EXPECT_EQ(2, end.lVal);
    EXPECT_EQ(S_OK, panel_->accNavigate(NAVDIR_FIRSTCHILD, Child(0), &end));
    EXPECT_EQ(1, end.lVal);
    VARIANT text;
    text.vt = VT_BSTR;
    text.bstrVal = NULL;
    EXPECT_EQ(E_INVALIDARG, panel_->accNavigate(NAVDIR_NEXT, text, &end));
    EXPECT_EQ(E_INVALIDARG, panel_->accDoDefaultAction(text));
    EXPECT_EQ(S_FALSE, panel_->accDoDefaultAction(Child(0)));
    EXPECT_EQ(E_INVALIDARG, panel_->accDoDefaultAction(Child(3)));
}

TEST_F(ThreeButtons, NavigatingFromThePanelReachesItsNeighbours) {
    CQelPRibbonPanel* pNext = category_->AddPanel(L"Font");
    VARIANT end;
    EXPECT_EQ(S_OK, panel_->accNavigate(NAVDIR_NEXT, Child(0), &end));
    ASSERT_EQ(VT_DISPATCH, end.vt);
    EXPECT_EQ((IDispatch*)pNext->GetAccessible(), end.pdispVal);
    end.pdispVal->Release();
    EXPECT_EQ(S_FALSE, panel_->accNavigate(NAVDIR_PREVIOUS, Child(0), &end));
    IDispatch* pParent = NULL;
    EXPECT_EQ(S_OK, panel_->get_accParent(&pParent));
    EXPECT_EQ((IDispatch*)category_->GetAccessible(), pParent);
    pParent->Release();
    CQelPRibbonPanel orphan(L"O");
    EXPECT_EQ(E_INVALIDARG, orphan.get_accParent(&pParent));
}

TEST_F(ThreeButtons, TheOwnDataIsAGroupAndAChildTheElements) {
    QelAccessibilityData data;
    EXPECT_TRUE(panel_->SetAccData(NULL, data));
    EXPECT_EQ(22, data.m_nAccRole);  // ROLE_SYSTEM_TOOLBAR
    EXPECT_EQ(L"Group", data.m_strAccValue);
    EXPECT_EQ(L"Clipboard", data.m_strAccName);
    EXPECT_EQ(0, data.m_nAccHit);
    buttons_[2]->SetText(L"Paste");
    EXPECT_TRUE(panel_->OnSetAccData(3));
    EXPECT_EQ(L"Paste", panel_->m_AccData.m_strAccName);
    EXPECT_FALSE(panel_->OnSetAccData(4));
}

TEST(RibbonPanelDefaultButtonAccessibility, AGroupWhileShownAButtonWhileCollapsed) {
    FontDC dc;
    CQelPRibbonPanel panel(L"Font");
    panel.Add(new CQelPRibbonButton(100, L"Bold"));
    panel.Reposition(dc.get(), CRect(0, 0, 300, 100));
    ASSERT_FALSE(panel.IsCollapsed());
    QelAccessibilityData data;
    panel.GetDefaultButton().FillAccessibilityData(NULL, data);
    EXPECT_EQ(22, data.m_nAccRole);
    EXPECT_EQ(L"group", data.m_strAccValue);
    EXPECT_EQ(0, data.m_nAccHit);
    EXPECT_EQ(L"", data.m_strAccDefAction);
    EXPECT_EQ(panel.GetRect(), data.m_rectAccLocation);
    EXPECT_EQ(L"", panel.GetDefaultButton().GetToolTipText());

    panel.SetCollapsed(TRUE);
    panel.Reposition(dc.get(), CRect(0, 0, 300, 100));
    ASSERT_TRUE(panel.IsCollapsed());
    panel.GetDefaultButton().FillAccessibilityData(NULL, data);
    EXPECT_EQ(58, data.m_nAccRole);  // ROLE_SYSTEM_BUTTONDROPDOWNGRID
    EXPECT_EQ(0x40000000, data.m_nAccHit & 0x40000000);
    EXPECT_EQ(0, data.m_nAccHit & STATE_SYSTEM_PRESSED);
    EXPECT_EQ(L"Open", data.m_strAccDefAction);
    EXPECT_EQ(L"Font", panel.GetDefaultButton().GetToolTipText());
}

// The launch button: placed by its panel (no size of its own there), a
// popup to accessibility, its key tip under it at the panel's right edge,
// and a copy for the quick access toolbar that shows its tooltip as text.
TEST(RibbonLaunchButton, ThePanelPlacesItAndItsCopyTakesTheTooltipAsText) {
    FontDC dc;
    CQelPRibbonPanel panel(L"Font");
    panel.Add(new CQelPRibbonButton(100, L"Bold"));
    CQelPRibbonLaunchButton& launch = panel.GetLaunchButton();
    launch.SetID(300);
    launch.SetToolTipText(L"Font options");
    launch.SetKeys(L"FN");
    EXPECT_NE(CSize(0, 0), launch.GetRegularSize(dc.get())) << "outside a panel the button's own size";
    panel.Reposition(dc.get(), CRect(0, 0, 300, 100));
    ASSERT_EQ(&panel, launch.GetPanel());
    ASSERT_FALSE(launch.GetRect().IsRectEmpty());
    EXPECT_EQ(CSize(0, 0), launch.GetRegularSize(dc.get()));

    QelAccessibilityData data;
    launch.FillAccessibilityData(NULL, data);
    EXPECT_EQ(0x40000000, data.m_nAccHit & 0x40000000) << "STATE_SYSTEM_HASPOPUP";

    const CSize sizeTip = launch.GetKeyTipSize(dc.get());
    ASSERT_NE(CSize(0, 0), sizeTip);
    EXPECT_EQ(CRect(CPoint(panel.GetRect().right - sizeTip.cx, launch.GetRect().bottom), sizeTip),
              launch.GetKeyTipRect(dc.get(), FALSE));

    std::unique_ptr<CQelPBaseRibbonElement> pCopy(launch.CreateCustomCopy());
    ASSERT_NE(nullptr, pCopy);
    EXPECT_EQ(RUNTIME_CLASS(CQelPRibbonButton), pCopy->GetRuntimeClass()) << "a plain button";
    EXPECT_EQ(300u, pCopy->GetID());
    EXPECT_EQ(L"Font options", pCopy->GetText());
    launch.SetText(L"More");
    pCopy.reset(launch.CreateCustomCopy());
    EXPECT_EQ(L"More", pCopy->GetText()) << "a text of its own stays";
}

// A split button (a command part and a menu part) in a panel hosted by a bar.
TEST(RibbonPanelMouse, APressOnTheMenuPartLeavesASplitButtonUnpressedOnTheCommandPartPresses) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonCategory* pCategory = host.bar().AddCategory(L"Home");
    CQelPRibbonPanel* pPanel = pCategory->AddPanel(L"Edit");
    CQelPRibbonButton* pSplit = new CQelPRibbonButton(100, L"Paste");
    pSplit->SetMenu(::CreatePopupMenu(), TRUE);
    pSplit->SetParentRibbonBar(&host.bar());
    pPanel->Add(pSplit);
    {
        CClientDC dc(&host.bar());
        pSplit->SetInitialMode();
        pSplit->OnCalcTextSize(&dc);
        pSplit->SetRect(CRect(CPoint(10, 10), pSplit->GetSize(&dc)));
        pSplit->OnAfterChangeRect(&dc);
    }
    DibCanvas canvas(200, 60);
    pSplit->OnDraw(&canvas.cdc());  // the drawing places the two parts
    const CRect command = pSplit->GetCommandRect();
    const CRect menu = pSplit->GetMenuRect();
    ASSERT_FALSE(command.IsRectEmpty());
    ASSERT_FALSE(menu.IsRectEmpty());
    ASSERT_FALSE(command.PtInRect(menu.CenterPoint()));
    pPanel->SetRect(CRect(0, 0, 200, 60));

    pPanel->Highlight(TRUE, command.CenterPoint());
    EXPECT_EQ(pSplit, pPanel->GetHighlighted());
    EXPECT_EQ(pSplit, pPanel->OnLButtonDown(command.CenterPoint()));
    EXPECT_TRUE(pSplit->IsPressed());
    pPanel->CancelMode();
    EXPECT_FALSE(pSplit->IsPressed());
    EXPECT_EQ(nullptr, pPanel->GetHighlighted());

    pPanel->Highlight(TRUE, menu.CenterPoint());
    pPanel->OnLButtonDown(menu.CenterPoint());
    EXPECT_FALSE(pSplit->IsPressed()) << "the menu part opens the menu";
    pSplit->ClosePopupMenu();
    pPanel->CancelMode();
    ::DestroyMenu(pSplit->GetMenu());
}

TEST(RibbonPanelUserTools, TheWidthListReplacesTheToolButtonsAndForgetsAHighlightedOne) {
    FontDC dc;
    CQelPUserToolsManager tools(0x8000, 0x8010);
    tools.SetToolsEntryCmd(0x7000);
    CQelPUserTool* pTool = tools.CreateNewTool();
    ASSERT_NE(nullptr, pTool);
    pTool->m_strLabel = L"Notepad";
    CQelPRibbonPanel panel(L"Tools");
    panel.Add(new CQelPRibbonButton(0x7000, L"Tools"));
    CQelPRibbonButton* pStale = new CQelPRibbonButton(0x8005, L"stale");
    panel.Add(pStale);
    pStale->SetRect(CRect(0, 0, 30, 20));
    panel.Highlight(TRUE, CPoint(5, 5));
    ASSERT_EQ(pStale, panel.GetHighlighted());

    panel.RecalcWidths(dc.get(), 90);
    EXPECT_EQ(nullptr, panel.GetHighlighted()) << "the deleted element is not kept";
    ASSERT_EQ(2, panel.GetCount());
    EXPECT_EQ(0x7000u, panel.GetElement(0)->GetID());
    EXPECT_EQ(pTool->GetCommandId(), panel.GetElement(1)->GetID());
    EXPECT_EQ(L"Notepad", panel.GetElement(1)->GetText());
    EXPECT_EQ(L"Notepad", panel.GetElement(1)->GetToolTipText());
}

}  // namespace
