// The ribbon category's accessibility as a group of its visible panels (a
// hidden panel shifts no child id), and the grey images of its disabled
// elements.
#include <gtest/gtest.h>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

// A category of the bar of a visible frame with the panels A, B (hidden by
// the bar's mask) and C side by side.
class CategoryGroup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host_.IsMade());
        category_ = host_.bar().AddCategory(L"Home");
        a_ = category_->AddPanel(L"A");
        b_ = category_->AddPanel(L"B");
        c_ = category_->AddPanel(L"C");
        b_->SetDisplayMask(0x2);
        host_.bar().SetVisibilityMask(0x1);
        category_->SetRect(CRect(0, 20, 400, 120));
        a_->SetRect(CRect(10, 30, 90, 110));
        c_->SetRect(CRect(100, 30, 190, 110));
    }
    RibbonFrame host_;
    CQelPRibbonCategory* category_ = nullptr;
    CQelPRibbonPanel *a_ = nullptr, *b_ = nullptr, *c_ = nullptr;
};

TEST_F(CategoryGroup, ChildrenAreTheVisiblePanelsFromOne) {
    IDispatch* pChild = NULL;
    EXPECT_EQ(S_OK, category_->get_accChild(AccChild(2), &pChild));
    EXPECT_EQ((IDispatch*)c_->GetAccessible(), pChild);  // B is hidden: C is the second child
    pChild->Release();
    EXPECT_EQ(S_FALSE, category_->get_accChild(AccChild(3), &pChild));
    EXPECT_EQ(nullptr, pChild);
    EXPECT_EQ(E_INVALIDARG, category_->get_accChild(AccChild(1), NULL));

    BSTR name = NULL;
    EXPECT_EQ(S_OK, category_->get_accName(AccChild(2), &name));
    EXPECT_STREQ(L"C", name);
    ::SysFreeString(name);
    EXPECT_EQ(S_OK, category_->get_accName(AccChild(0), &name));
    EXPECT_STREQ(L"Home", name);
    ::SysFreeString(name);
}

TEST_F(CategoryGroup, NavigationWalksTheVisiblePanels) {
    VARIANT end;
    EXPECT_EQ(S_OK, category_->accNavigate(NAVDIR_NEXT, AccChild(1), &end));
    EXPECT_EQ(VT_I4, end.vt);
    EXPECT_EQ(2, end.lVal);
    EXPECT_EQ(S_FALSE, category_->accNavigate(NAVDIR_RIGHT, AccChild(2), &end));
    EXPECT_EQ(S_OK, category_->accNavigate(NAVDIR_PREVIOUS, AccChild(2), &end));
    EXPECT_EQ(1, end.lVal);
    EXPECT_EQ(S_FALSE, category_->accNavigate(NAVDIR_LEFT, AccChild(1), &end));
    EXPECT_EQ(VT_EMPTY, end.vt);
    EXPECT_EQ(S_OK, category_->accNavigate(NAVDIR_FIRSTCHILD, AccChild(0), &end));
    EXPECT_EQ(1, end.lVal);
    EXPECT_EQ(S_OK, category_->accNavigate(NAVDIR_LASTCHILD, AccChild(0), &end));
    EXPECT_EQ(2, end.lVal);
    VARIANT text;
    text.vt = VT_BSTR;
    text.bstrVal = NULL;
    EXPECT_EQ(E_INVALIDARG, category_->accNavigate(NAVDIR_NEXT, text, &end));
}

// From the category itself, Left and Previous step back to the last element
// on the right of the bar's tab row; without such elements to the tab row.
TEST_F(CategoryGroup, BackFromTheCategoryIsTheLastTabRowElement) {
    // No elements on the tab row: the tab row itself, the tabs' parent.
    VARIANT end;
    ASSERT_EQ(S_OK, category_->accNavigate(NAVDIR_LEFT, AccChild(0), &end));
    ASSERT_EQ(VT_DISPATCH, end.vt);
    EXPECT_EQ((IDispatch*)host_.bar().GetTabRow().GetAccessible(), end.pdispVal);
    end.pdispVal->Release();
    IDispatch* pParent = NULL;
    ASSERT_EQ(S_OK, category_->GetTab().get_accParent(&pParent));
    EXPECT_EQ((IDispatch*)host_.bar().GetTabRow().GetAccessible(), pParent);
    pParent->Release();
    CQelPRibbonButton* pFirst = new CQelPRibbonButton(701, L"Help");
    CQelPRibbonButton* pLast = new CQelPRibbonButton(702, L"Options");
    host_.bar().GetTabElements().AddButton(pFirst);
    host_.bar().GetTabElements().AddButton(pLast);
    for (long navDir : {NAVDIR_LEFT, NAVDIR_PREVIOUS}) {
        ASSERT_EQ(S_OK, category_->accNavigate(navDir, AccChild(0), &end));
        ASSERT_EQ(VT_DISPATCH, end.vt);
        EXPECT_EQ((IDispatch*)pLast->GetAccessible(), end.pdispVal);
        end.pdispVal->Release();
    }
    // Forward from the category itself stays with its children's rules.
    EXPECT_EQ(S_FALSE, category_->accNavigate(NAVDIR_RIGHT, AccChild(0), &end));
}

// The tab row's elements walk their group: back from the first one is the
// bar's tab row, forward from the last one the active category; only from
// the element itself, and only for elements of the tab row.
TEST_F(CategoryGroup, TabRowElementsWalkTheirGroupBackToTheTabRow) {
    CQelPRibbonButton* pFirst = new CQelPRibbonButton(701, L"Help");
    CQelPRibbonButton* pLast = new CQelPRibbonButton(702, L"Options");
    host_.bar().GetTabElements().AddButton(pFirst);
    host_.bar().GetTabElements().AddButton(pLast);
    VARIANT end;
    EXPECT_EQ(S_FALSE, pLast->accNavigate(NAVDIR_PREVIOUS, AccChild(0), &end)) << "not marked as a tab-row element";
    pFirst->SetTabElement(TRUE);
    pLast->SetTabElement(TRUE);
    struct Step {
        CQelPRibbonButton* pFrom;
        long navDir;
        IDispatch* pTo;  // NULL: no neighbour
    };
    const Step steps[] = {
        {pLast, NAVDIR_LEFT, pFirst->GetAccessible()},
        {pLast, NAVDIR_PREVIOUS, pFirst->GetAccessible()},
        {pFirst, NAVDIR_RIGHT, pLast->GetAccessible()},
        {pFirst, NAVDIR_NEXT, pLast->GetAccessible()},
        {pFirst, NAVDIR_LEFT, host_.bar().GetTabRow().GetAccessible()},
        {pFirst, NAVDIR_PREVIOUS, host_.bar().GetTabRow().GetAccessible()},
        {pLast, NAVDIR_NEXT, category_->GetAccessible()},
        {pLast, NAVDIR_RIGHT, category_->GetAccessible()},
        {pLast, NAVDIR_FIRSTCHILD, NULL},
    };
    for (const Step& step : steps) {
        const HRESULT hr = step.pFrom->accNavigate(step.navDir, AccChild(0), &end);
        if (step.pTo == NULL) {
            EXPECT_EQ(S_FALSE, hr) << step.navDir;
            EXPECT_EQ(VT_EMPTY, end.vt);
            continue;
        }
        ASSERT_EQ(S_OK, hr) << step.navDir;
        ASSERT_EQ(VT_DISPATCH, end.vt);
        EXPECT_EQ(step.pTo, end.pdispVal) << step.navDir;
        end.pdispVal->Release();
    }
    EXPECT_EQ(S_FALSE, pLast->accNavigate(NAVDIR_PREVIOUS, AccChild(1), &end)) << "a child start";
    VARIANT text;
    text.vt = VT_BSTR;
    text.bstrVal = NULL;
    EXPECT_EQ(E_INVALIDARG, pLast->accNavigate(NAVDIR_PREVIOUS, text, &end));
}

TEST_F(CategoryGroup, TheLocationsAreOnTheScreenAndTheHitTestFindsAPanel) {
    CRect rectC = c_->GetRect();
    host_.bar().ClientToScreen(&rectC);
    long x = 0, y = 0, cx = 0, cy = 0;
    EXPECT_EQ(S_OK, category_->accLocation(&x, &y, &cx, &cy, AccChild(2)));
    EXPECT_EQ(CRect(x, y, x + cx, y + cy), rectC);
    CRect rectPage = category_->GetRect();
    host_.bar().ClientToScreen(&rectPage);
    EXPECT_EQ(S_OK, category_->accLocation(&x, &y, &cx, &cy, AccChild(0)));
    EXPECT_EQ(CRect(x, y, x + cx, y + cy), rectPage);

    VARIANT hit;
    const CPoint inC = rectC.CenterPoint();
    EXPECT_EQ(S_OK, category_->accHitTest(inC.x, inC.y, &hit));
    ASSERT_EQ(VT_DISPATCH, hit.vt);
    EXPECT_EQ((IDispatch*)c_->GetAccessible(), hit.pdispVal);
    hit.pdispVal->Release();
    EXPECT_EQ(S_FALSE, category_->accHitTest(rectPage.right - 5, rectPage.bottom - 5, &hit));
    EXPECT_EQ(VT_I4, hit.vt);
    EXPECT_EQ(0, hit.lVal);

    IDispatch* pParent = NULL;
    EXPECT_EQ(S_OK, category_->get_accParent(&pParent));
    ASSERT_NE(nullptr, pParent);
    pParent->Release();
    CQelPRibbonCategory orphan;
    EXPECT_EQ(S_FALSE, orphan.get_accParent(&pParent));
}

TEST_F(CategoryGroup, APanelFindsAndPlacesItsElementsOnTheScreen) {
    CQelPRibbonButton* pCut = new CQelPRibbonButton(0x6601, L"Cut");
    CQelPRibbonButton* pCopy = new CQelPRibbonButton(0x6602, L"Copy");
    a_->Add(pCut);
    a_->Add(pCopy);
    pCut->SetRect(CRect(12, 32, 88, 52));
    pCopy->SetRect(CRect(12, 54, 88, 74));
    CRect rectCopy = pCopy->GetRect();
    host_.bar().ClientToScreen(&rectCopy);

    VARIANT hit;
    const CPoint inCopy = rectCopy.CenterPoint();
    EXPECT_EQ(S_OK, a_->accHitTest(inCopy.x, inCopy.y, &hit));
    ASSERT_EQ(VT_I4, hit.vt);
    EXPECT_EQ(2, hit.lVal);
    BSTR name = NULL;
    EXPECT_EQ(S_OK, a_->get_accName(AccChild(2), &name));
    EXPECT_STREQ(L"Copy", name);
    ::SysFreeString(name);
    CRect rectA = a_->GetRect();
    host_.bar().ClientToScreen(&rectA);
    EXPECT_EQ(S_FALSE, a_->accHitTest(rectA.left + 2, rectA.bottom - 2, &hit)) << "no element there";
    EXPECT_EQ(VT_I4, hit.vt);
    EXPECT_EQ(0, hit.lVal);
    EXPECT_EQ(E_INVALIDARG, a_->accHitTest(inCopy.x, inCopy.y, NULL));

    long x = 0, y = 0, cx = 0, cy = 0;
    EXPECT_EQ(S_OK, a_->accLocation(&x, &y, &cx, &cy, AccChild(2)));
    EXPECT_EQ(rectCopy, CRect(x, y, x + cx, y + cy));
    EXPECT_EQ(S_OK, a_->accLocation(&x, &y, &cx, &cy, AccChild(0)));
    EXPECT_EQ(rectA, CRect(x, y, x + cx, y + cy));
    EXPECT_EQ(E_INVALIDARG, a_->accLocation(&x, &y, &cx, &cy, AccChild(3)));
}

TEST(RibbonCategoryImages, ADisabledElementDrawsGreyWhileTheBarAsksForAlternateImages) {
    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, L"Home");
    FillStrip(category.GetSmallImages(), CSize(16, 16), 1);  // RGB(200, 40, 40)
    const CRect rect(0, 0, 16, 16);
    {
        DibCanvas canvas(16, 16);
        category.DrawImage(&canvas.cdc(), rect, 0, FALSE, FALSE);
        EXPECT_EQ(RGB(200, 40, 40), canvas.Pixel(8, 8));
    }
    COLORREF plainDisabled = 0;
    {
        DibCanvas canvas(16, 16);
        category.DrawImage(&canvas.cdc(), rect, 0, FALSE, TRUE);
        plainDisabled = canvas.Pixel(8, 8);
    }
    bar.SetAlternateImages(TRUE);
    {
        DibCanvas canvas(16, 16);
        category.DrawImage(&canvas.cdc(), rect, 0, FALSE, TRUE);
        // The luminance of (200, 40, 40): 0.299 x 200 + 0.587 x 40 + 0.114 x 40.
        const COLORREF c = canvas.Pixel(8, 8);
        EXPECT_TRUE(NearColor(RGB(88, 88, 88), c, 2)) << std::hex << c;
        EXPECT_NE(plainDisabled, c) << "the grey copy, not the strip's disabled look";
    }
    {
        // An enabled element keeps its colours.
        DibCanvas canvas(16, 16);
        category.DrawImage(&canvas.cdc(), rect, 0, FALSE, FALSE);
        EXPECT_EQ(RGB(200, 40, 40), canvas.Pixel(8, 8));
    }
}

}  // namespace
