// A category tab's accessible neighbours are the tabs beside it in the
// bar's tab row: a category the bar does not show (hidden by print preview,
// by the customization table or by the display mask) has no tab there and
// is stepped over.
#include <gtest/gtest.h>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonTab.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

// The tab that accNavigate answers from the tab itself, or NULL (S_FALSE).
IDispatch* Neighbour(CQelPRibbonTab& tab, long navDir) {
    VARIANT end;
    ::VariantInit(&end);
    const HRESULT hr = tab.accNavigate(navDir, AccChild(0), &end);
    if (hr != S_OK) return NULL;
    EXPECT_EQ(VT_DISPATCH, end.vt);
    IDispatch* p = end.pdispVal;
    if (p != NULL) p->Release();  // the tab keeps its own reference
    return p;
}

// The tab's own accessible object as accNavigate hands it out.
IDispatch* Self(CQelPRibbonTab& tab) { return static_cast<IDispatch*>(tab.GetAccessible()); }

TEST(RibbonTabNeighbours, ATabStepsOverCategoriesTheTabRowDoesNotShow) {
    enum Hiding { PrintPreview, Customization, DisplayMask };
    for (Hiding hiding : {PrintPreview, Customization, DisplayMask}) {
        SCOPED_TRACE(hiding);
        RibbonFrame host;
        ASSERT_TRUE(host.IsMade());
        CQelPRibbonBar& bar = host.bar();
        CQelPRibbonCategory* pHome = bar.AddCategory(L"Home");
        CQelPRibbonCategory* pMiddle = bar.AddCategory(L"Middle");
        CQelPRibbonCategory* pView = bar.AddCategory(L"View");
        pMiddle->SetKey(7);
        switch (hiding) {
        case PrintPreview: pMiddle->SetVisible(FALSE); break;
        case Customization: bar.GetCustomizationData().HideCategory(7); break;
        case DisplayMask: pMiddle->SetDisplayMask(0); break;
        }
        bar.RecalcLayout();
        ASSERT_TRUE(pMiddle->GetTab().GetRect().IsRectEmpty()) << "no tab in the row";
        ASSERT_EQ(2, bar.GetTabRow().GetShownTabCount());

        EXPECT_EQ(Self(pView->GetTab()), Neighbour(pHome->GetTab(), NAVDIR_RIGHT));
        EXPECT_EQ(Self(pView->GetTab()), Neighbour(pHome->GetTab(), NAVDIR_NEXT));
        EXPECT_EQ(Self(pHome->GetTab()), Neighbour(pView->GetTab(), NAVDIR_LEFT));
        EXPECT_EQ(Self(pHome->GetTab()), Neighbour(pView->GetTab(), NAVDIR_PREVIOUS));
        EXPECT_EQ(nullptr, Neighbour(pHome->GetTab(), NAVDIR_LEFT)) << "the first tab";
        EXPECT_EQ(nullptr, Neighbour(pView->GetTab(), NAVDIR_RIGHT)) << "the last tab";
    }
}

}  // namespace
