// The ribbon category: its name and keys, the width stage of each panel
// (collapse order, most stages left, all collapsed), the scroll buttons and
// scrolling, the keyboard walk among its elements, the tab, the bar's
// categories and minimized state.
#include <ctime>
#include <gtest/gtest.h>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCategoryScroll.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonTab.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "HeldKeys.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "QelVisualManagerSlots.h"
#include "RecordingVisualManager.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

// An element of a fixed size that can be neither reduced nor compacted.
class FixedElement : public CQelPBaseRibbonElement {
public:
    explicit FixedElement(CSize size, BOOL bTabStop = TRUE) : size_(size), tabStop_(bTabStop) {}
    CSize GetRegularSize(CDC*) override { return size_; }
    BOOL HasIntermediateMode() const override { return FALSE; }
    BOOL IsTabStop() const override { return tabStop_; }
    void OnDraw(CDC*) override {}

private:
    CSize size_;
    BOOL tabStop_;
};

// A panel of one fixed element: two widths, its own and the collapsed one.
CQelPRibbonPanel* AddFixedPanel(CQelPRibbonCategory& category, int cx) {
    CQelPRibbonPanel* pPanel = category.AddPanel(L"P");
    pPanel->Add(new FixedElement(CSize(cx, 20)));
    return pPanel;
}

// A panel of three large elements that shrink (regular 70 x 60, then a
// column of three intermediate 60 x 20): widths 210, 60 and the collapsed
// width (the compact column, 50, is never tried: 60 - 16 leaves 40).
CQelPRibbonPanel* AddShrinkingPanel(CQelPRibbonCategory& category) {
    CQelPRibbonPanel* pPanel = category.AddPanel(L"S");
    for (int i = 0; i < 3; ++i) {
        class Shrinking : public CQelPBaseRibbonElement {
        public:
            CSize GetRegularSize(CDC*) override { return CSize(70, 60); }
            CSize GetIntermediateSize(CDC*) override { return CSize(60, 20); }
            CSize GetCompactSize(CDC*) override { return CSize(50, 20); }
            BOOL HasLargeMode() const override { return TRUE; }
            BOOL HasCompactMode() const override { return TRUE; }
            void OnDraw(CDC*) override {}
        };
        pPanel->Add(new Shrinking);
    }
    return pPanel;
}

// The width a panel takes in the page at its stage: the stage width, its
// margins and the spacing (2) before it.
int Taken(const CQelPRibbonPanel* p, int nStage) { return 2 + p->GetWidth(nStage) + 2 * 4; }

// Lays the category out in a page of that width (its side margins, 4 each,
// come off).
void LayOut(CQelPRibbonCategory& category, CDC* pDC, int nAvail) {
    category.SetRect(CRect(0, 0, nAvail + 8, 110));
    category.RecalcLayout(pDC);
}

TEST(RibbonCategory, TheNameMarksTheTabsKeys) {
    CQelPRibbonCategory category(NULL, L"&Home");
    EXPECT_EQ(L"Home", category.GetName());
    EXPECT_EQ(L"H", category.GetKeys());
    CQelPRibbonCategory view(NULL, L"View\nW");
    EXPECT_EQ(L"View", view.GetName());
    EXPECT_EQ(L"W", view.GetKeys());
    EXPECT_EQ(L"Home", category.GetTab().GetText());
    EXPECT_EQ(&category, category.GetTab().GetParentCategory());
    EXPECT_TRUE(category.GetScrollLeft().IsLeftScroll());
    EXPECT_FALSE(category.GetScrollRight().IsLeftScroll());
}

TEST(RibbonCategory, TheCollapseOrderCollapsesTheThirdPanelFirst) {
    FontDC dc;
    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, L"Home");
    CQelPRibbonPanel* p0 = AddShrinkingPanel(category);
    CQelPRibbonPanel* p1 = AddFixedPanel(category, 100);
    CQelPRibbonPanel* p2 = AddFixedPanel(category, 100);
    CArray<int, int> order;
    for (int i : {2, -1, 0}) order.Add(i);
    category.SetCollapseOrder(order);
    LayOut(category, dc.get(), 1000);  // widths computed, everything fits
    ASSERT_EQ(3, p0->GetWidthCount());
    EXPECT_EQ(210, p0->GetWidth(0));
    EXPECT_EQ(60, p0->GetWidth(1));
    ASSERT_EQ(2, p2->GetWidthCount());
    const int full = Taken(p0, 0) + Taken(p1, 0) + Taken(p2, 0);
    EXPECT_FALSE(p2->IsCollapsed());

    // One pixel short: the third panel collapses, the others stay whole.
    LayOut(category, dc.get(), full - 1);
    EXPECT_TRUE(p2->IsCollapsed());
    EXPECT_FALSE(p1->IsCollapsed());
    EXPECT_EQ(0, p0->GetCurrWidthIndex());

    // Shorter than that: then the first panel gives up one stage.
    const int withThirdCollapsed = Taken(p0, 0) + Taken(p1, 0) + Taken(p2, 1);
    LayOut(category, dc.get(), withThirdCollapsed - 1);
    EXPECT_TRUE(p2->IsCollapsed());
    EXPECT_EQ(1, p0->GetCurrWidthIndex());
    EXPECT_FALSE(p1->IsCollapsed());
}

TEST(RibbonCategory, TheImageSizeIsOfTheLargeListWhenAskedForLarge) {
    CQelPRibbonCategory category;
    EXPECT_EQ(CSize(0, 0), category.GetImageSize(TRUE)) << "no images";
    FillStrip(category.GetSmallImages(), CSize(16, 15), 2);
    FillStrip(category.GetLargeImages(), CSize(32, 30), 2);
    EXPECT_EQ(CSize(32, 30), category.GetImageSize(TRUE));
    EXPECT_EQ(CSize(16, 15), category.GetImageSize(FALSE));
}

// A panel of one large button and a column of three small ones with text
// (images 16 x 15, as toolbar strips have them), in a page of its natural
// height with room to spare: the panel takes its widest stage, and in it the
// small buttons keep their text. The widths are measured in the height the
// panels are given in the page.
TEST(RibbonCategory, SmallButtonsKeepTheirTextInTheWidestStageOfAPageOfItsOwnHeight) {
    FontDC dc;
    CQelPRibbonCategory category(NULL, L"Home");
    FillStrip(category.GetSmallImages(), CSize(16, 15), 4);
    FillStrip(category.GetLargeImages(), CSize(32, 30), 4);
    CQelPRibbonPanel* pPanel = category.AddPanel(L"Clipboard");
    pPanel->Add(new CQelPRibbonButton(0x6101, L"Paste", 0, 0));
    pPanel->Add(new CQelPRibbonButton(0x6102, L"Cut", 1));
    pPanel->Add(new CQelPRibbonButton(0x6103, L"Copy", 2));
    pPanel->Add(new CQelPRibbonButton(0x6104, L"Find", 3));
    category.SetRect(CRect(0, 0, 800, category.GetMaxHeight(dc.get())));
    category.RecalcLayout(dc.get());
    ASSERT_FALSE(pPanel->IsCollapsed());
    EXPECT_EQ(0, pPanel->GetCurrWidthIndex()) << "the page has room for the widest stage";
    for (int i = 1; i < 4; ++i) {
        CQelPBaseRibbonElement* pButton = pPanel->GetElement(i);
        EXPECT_TRUE(pButton->IsIntermediateMode()) << i;
        EXPECT_FALSE(pButton->IsCompactMode()) << i << ": the button shows its image only";
        EXPECT_GT(pButton->GetRect().Width(), 16 + dc.Extent(pButton->GetText()).cx) << i;
    }
}

TEST(RibbonCategory, OnEqualStagesLeftTheLaterPanelShrinks) {
    FontDC dc;
    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, L"Home");
    CQelPRibbonPanel* p0 = AddFixedPanel(category, 100);
    CQelPRibbonPanel* p1 = AddFixedPanel(category, 100);
    LayOut(category, dc.get(), 1000);
    LayOut(category, dc.get(), Taken(p0, 0) + Taken(p1, 0) - 1);
    EXPECT_FALSE(p0->IsCollapsed());
    EXPECT_TRUE(p1->IsCollapsed());
    EXPECT_TRUE(category.GetScrollRight().GetRect().IsRectEmpty());
}

TEST(RibbonCategory, WhenTheMinimumWidthsDoNotFitAllCollapseAndTheRightButtonShows) {
    FontDC dc;
    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, L"Home");
    CQelPRibbonPanel* panels[3];
    for (CQelPRibbonPanel*& p : panels) p = AddFixedPanel(category, 100);
    LayOut(category, dc.get(), 1000);
    const int dw = panels[0]->GetMinWidth(dc.get());
    const int nMin = 2 + 3 * (2 + dw);
    LayOut(category, dc.get(), nMin);  // the available width equals the minimum
    for (CQelPRibbonPanel* p : panels) EXPECT_TRUE(p->IsCollapsed());
    EXPECT_EQ(nMin, category.GetMinWidth());
    // The page is 8 wider than the available width; the buttons are 13 wide.
    const int w13 = 13;
    const CRect page = category.GetRect();
    const BOOL bRight = page.Width() - 8 - 2 * w13 < nMin;
    ASSERT_TRUE(bRight);
    EXPECT_EQ(CRect(page.right - w13, page.top, page.right, page.bottom), category.GetScrollRight().GetRect());
    EXPECT_TRUE(category.GetScrollLeft().GetRect().IsRectEmpty());

    LayOut(category, dc.get(), nMin + 2 * w13 + 1);
    for (CQelPRibbonPanel* p : panels) EXPECT_TRUE(p->IsCollapsed());
    EXPECT_TRUE(category.GetScrollRight().GetRect().IsRectEmpty()) << "all collapsed, they fit";
}

// A tooltip window that counts the tips popped.
class ScrollPopCountingTip : public CToolTipCtrl {
public:
    int pops = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == TTM_POP) ++pops;
        return CToolTipCtrl::WindowProc(message, wParam, lParam);
    }
};

// A popup's bar whose tooltip the test gives it.
class TipMenuBar : public CQelPRibbonPanelMenuBar {
public:
    explicit TipMenuBar(CToolTipCtrl* pTip) { m_pToolTip = pTip; }
    ~TipMenuBar() override { m_pToolTip = NULL; }
};

// A scroll button of a category shown in a popup pops the popup's tip when
// the mouse comes over it or leaves it.
TEST(RibbonCategory, AScrollButtonInAPopupPopsThePopupsTip) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    ScrollPopCountingTip tip;
    ASSERT_TRUE(tip.Create(host.frame()));
    {
        TipMenuBar menuBar(&tip);
        CQelPRibbonCategoryScroll scroll;
        scroll.SetParentMenu(&menuBar);
        scroll.SetRect(CRect(0, 0, 13, 80));
        scroll.OnMouseMove(CPoint(5, 40));
        EXPECT_TRUE(scroll.IsHighlighted());
        EXPECT_EQ(1, tip.pops);
        scroll.OnMouseMove(CPoint(6, 40));
        EXPECT_EQ(1, tip.pops) << "no change";
        scroll.OnMouseMove(CPoint(50, 40));
        EXPECT_FALSE(scroll.IsHighlighted());
        EXPECT_EQ(2, tip.pops);
    }
    tip.DestroyWindow();
}

TEST(RibbonCategory, ScrollingMovesThePanels50PixelsWithinTheScrollableRange) {
    FontDC dc;
    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, L"Home");
    CQelPRibbonPanel* panels[6];
    for (CQelPRibbonPanel*& p : panels) p = AddFixedPanel(category, 100);
    LayOut(category, dc.get(), 1000);
    const int dw = panels[0]->GetMinWidth(dc.get());
    const int nMin = 2 + 6 * (2 + dw);
    LayOut(category, dc.get(), nMin - 100);
    ASSERT_FALSE(category.GetScrollRight().GetRect().IsRectEmpty());
    const int left = panels[1]->GetRect().left;
    EXPECT_FALSE(category.OnScrollHorz(TRUE)) << "already at the start";
    EXPECT_TRUE(category.OnScrollHorz(FALSE));
    EXPECT_EQ(50, category.GetScrollOffset());
    EXPECT_EQ(left - 50, panels[1]->GetRect().left);
    EXPECT_FALSE(category.GetScrollLeft().GetRect().IsRectEmpty());
    // The offset stops where the right button goes: min - (page - 8 - 26).
    const int nMaxOffset = nMin - (category.GetRect().Width() - 8 - 26);
    while (category.OnScrollHorz(FALSE)) {}
    EXPECT_EQ(nMaxOffset, category.GetScrollOffset());
    EXPECT_TRUE(category.GetScrollRight().GetRect().IsRectEmpty());
    EXPECT_FALSE(category.OnScrollHorz(FALSE)) << "no change";
    EXPECT_TRUE(category.OnScrollHorz(TRUE, 10));
    EXPECT_EQ(nMaxOffset - 10, category.GetScrollOffset());
    EXPECT_TRUE(category.GetScrollLeft().OnAutoRepeat());
    EXPECT_EQ(std::max(0, nMaxOffset - 60), category.GetScrollOffset());
}

// Keeping an element visible: an element cut at the right edge scrolls in
// to 4 pixels inside it; a scrolled-out panel's element scrolls its panel
// in by default steps, to the right or back to the left.
TEST(RibbonCategory, EnsureVisibleScrollsACutElementInAndAScrolledOutPanelBack) {
    FontDC dc;
    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, L"Home");
    CQelPRibbonPanel* panels[6];
    for (CQelPRibbonPanel*& p : panels) p = AddFixedPanel(category, 100);
    LayOut(category, dc.get(), 1000);
    const int dw = panels[0]->GetMinWidth(dc.get());
    const int nMin = 2 + 6 * (2 + dw);
    LayOut(category, dc.get(), nMin - 100);
    const CRect rect = category.GetRect();
    ASSERT_EQ(0, category.GetScrollOffset());

    // Every panel is collapsed: the first default button that is shown but
    // cut at the right edge.
    CQelPBaseRibbonElement* pCut = NULL;
    for (CQelPRibbonPanel* p : panels) {
        const CRect r = p->GetDefaultButton().GetRect();
        if (!r.IsRectEmpty() && r.right > rect.right + 2) {
            pCut = &p->GetDefaultButton();
            break;
        }
    }
    ASSERT_NE(nullptr, pCut);
    const int nShift = pCut->GetRect().right - (rect.right - 4);
    category.EnsureVisible(pCut);
    EXPECT_EQ(nShift, category.GetScrollOffset());
    EXPECT_EQ(rect.right - 4, pCut->GetRect().right);

    // The last panel, scrolled out (its element, in a collapsed panel, has
    // no rectangle): the panel is shown, ending inside the page.
    while (category.OnScrollHorz(TRUE)) {}
    CQelPBaseRibbonElement* pLast = panels[5]->GetElement(0);
    ASSERT_TRUE(pLast->GetRect().IsRectEmpty());
    category.EnsureVisible(pLast);
    EXPECT_FALSE(panels[5]->GetRect().IsRectEmpty());
    EXPECT_LE(panels[5]->GetRect().right, rect.right - 4);
    EXPECT_GT(category.GetScrollOffset(), 0);

    // Back to the first panel, scrolled out at the left.
    CQelPBaseRibbonElement* pFirst = panels[0]->GetElement(0);
    ASSERT_TRUE(pFirst->GetRect().IsRectEmpty());
    category.EnsureVisible(pFirst);
    EXPECT_FALSE(panels[0]->GetRect().IsRectEmpty());
    EXPECT_GE(panels[0]->GetRect().left, rect.left + 4);
}

// Elements side by side for the keyboard: three tab stops in a page.
class FocusWalk : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            elements_[i] = new FixedElement(CSize(30, 20));
            elements_[i]->SetRect(CRect(10 + 40 * i, 10, 40 + 40 * i, 30));
            ar_.Add(elements_[i]);
        }
    }
    void TearDown() override {
        for (CQelPBaseRibbonElement* p : elements_) delete p;
    }
    CQelPBaseRibbonElement* Next(UINT nChar, int nFrom, BOOL bLeft, BOOL bRight, int& nResult) {
        return CQelPRibbonBar::FindNextFocusElement(nChar, ar_, CRect(0, 0, 200, 100), elements_[nFrom], bLeft, bRight,
                                                    nResult);
    }
    CQelPBaseRibbonElement* elements_[3];
    CQelPRibbonElementArray ar_;
};

TEST_F(FocusWalk, TabWrapsWithoutScrollButtonsAndAsksToScrollWithThem) {
    int r = 7;
    EXPECT_EQ(elements_[1], Next(VK_TAB, 0, FALSE, FALSE, r));
    EXPECT_EQ(0, r);
    EXPECT_EQ(elements_[0], Next(VK_TAB, 2, FALSE, FALSE, r)) << "wraps";
    EXPECT_EQ(nullptr, Next(VK_TAB, 2, FALSE, TRUE, r));
    EXPECT_EQ(1, r);
    EXPECT_EQ(nullptr, Next(VK_TAB, 2, TRUE, FALSE, r));
    EXPECT_EQ(-2, r);
    HeldKeys shift({VK_SHIFT});
    EXPECT_EQ(elements_[2], Next(VK_TAB, 0, FALSE, FALSE, r)) << "Shift+Tab wraps back";
    EXPECT_EQ(nullptr, Next(VK_TAB, 0, TRUE, FALSE, r));
    EXPECT_EQ(-1, r);
    EXPECT_EQ(nullptr, Next(VK_TAB, 0, FALSE, TRUE, r));
    EXPECT_EQ(2, r);
}

TEST_F(FocusWalk, TabSkipsElementsThatAreNoTabStopsAndTabsFromATab) {
    delete elements_[1];
    elements_[1] = new FixedElement(CSize(30, 20), FALSE);
    elements_[1]->SetRect(CRect(50, 10, 80, 30));
    ar_[1] = elements_[1];
    int r = 0;
    EXPECT_EQ(elements_[2], Next(VK_TAB, 0, FALSE, FALSE, r));

    CQelPRibbonCategory one(NULL, L"One"), two(NULL, L"Two");
    one.GetTab().SetRect(CRect(0, 0, 40, 10));
    two.GetTab().SetRect(CRect(40, 0, 80, 10));
    CQelPRibbonElementArray ar;
    ar.Add(&one.GetTab());
    ar.Add(&two.GetTab());
    ar.Add(elements_[0]);
    EXPECT_EQ(elements_[0],
              CQelPRibbonBar::FindNextFocusElement(VK_TAB, ar, CRect(0, 0, 200, 100), &one.GetTab(), FALSE, FALSE, r));
}

TEST_F(FocusWalk, ArrowsProbeBesideAboveAndBelow) {
    int r = 0;
    EXPECT_EQ(elements_[2], Next(VK_RIGHT, 1, FALSE, FALSE, r));
    EXPECT_EQ(elements_[0], Next(VK_LEFT, 1, FALSE, FALSE, r));
    EXPECT_EQ(elements_[0], Next(VK_RIGHT, 2, FALSE, FALSE, r)) << "wraps to the left bound";
    EXPECT_EQ(nullptr, Next(VK_RIGHT, 2, FALSE, TRUE, r));
    EXPECT_EQ(1, r);
    EXPECT_EQ(nullptr, Next(VK_LEFT, 0, TRUE, FALSE, r));
    EXPECT_EQ(-1, r);
    EXPECT_EQ(nullptr, Next(VK_LEFT, 0, FALSE, TRUE, r));
    EXPECT_EQ(2, r);
    // An element below, found 5 pixels at a time from the centre outwards.
    FixedElement below(CSize(20, 20));
    below.SetRect(CRect(100, 60, 120, 80));
    ar_.Add(&below);
    EXPECT_EQ(&below, Next(VK_DOWN, 1, FALSE, FALSE, r));
    // Up from its centre (110) meets the third element (90 .. 120) first.
    EXPECT_EQ(elements_[2],
              CQelPRibbonBar::FindNextFocusElement(VK_UP, ar_, CRect(0, 0, 200, 100), &below, FALSE, FALSE, r));
    EXPECT_EQ(nullptr, Next(VK_UP, 1, FALSE, FALSE, r)) << "nothing above";
    ar_.RemoveAt(3);
}

TEST_F(FocusWalk, AnEditingElementKeepsTheArrowsAndAStrangerFindsNothing) {
    class Editing : public FixedElement {
    public:
        Editing() : FixedElement(CSize(30, 20)) {}
        BOOL IsEditing() const override { return TRUE; }
    } editing;
    editing.SetRect(CRect(10, 40, 40, 60));
    ar_.Add(&editing);
    int r = 0;
    for (UINT key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN})
        EXPECT_EQ(nullptr,
                  CQelPRibbonBar::FindNextFocusElement(key, ar_, CRect(0, 0, 200, 100), &editing, FALSE, FALSE, r));
    EXPECT_NE(nullptr,
              CQelPRibbonBar::FindNextFocusElement(VK_TAB, ar_, CRect(0, 0, 200, 100), &editing, FALSE, FALSE, r));
    ar_.RemoveAt(3);
    FixedElement stranger(CSize(10, 10));
    EXPECT_EQ(nullptr,
              CQelPRibbonBar::FindNextFocusElement(VK_TAB, ar_, CRect(0, 0, 200, 100), &stranger, FALSE, FALSE, r));
    EXPECT_EQ(elements_[1], CQelPRibbonBar::ElementAtPoint(CPoint(55, 15), ar_));
    EXPECT_EQ(nullptr, CQelPRibbonBar::ElementAtPoint(CPoint(45, 15), ar_));
}

TEST(RibbonCategory, TabAndArrowsMoveTheFocusAmongItsElements) {
    FontDC dc;
    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, L"Home");
    CQelPRibbonPanel* p0 = AddFixedPanel(category, 40);
    CQelPRibbonPanel* p1 = AddFixedPanel(category, 40);
    LayOut(category, dc.get(), 1000);
    CQelPBaseRibbonElement* e0 = p0->GetElement(0);
    CQelPBaseRibbonElement* e1 = p1->GetElement(0);
    EXPECT_TRUE(category.OnKey(VK_TAB));
    EXPECT_TRUE(e0->IsFocused()) << "the first tab stop without a focused element";
    EXPECT_TRUE(category.OnKey(VK_RIGHT));
    EXPECT_FALSE(e0->IsFocused());
    EXPECT_TRUE(e1->IsFocused());
    EXPECT_TRUE(category.OnKey(VK_TAB));
    EXPECT_TRUE(e0->IsFocused()) << "Tab wraps without scroll buttons";
    EXPECT_FALSE(category.OnKey(VK_F5));
}

TEST(RibbonCategory, ChildrenAreTheVisiblePanels) {
    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, L"Home");
    category.AddPanel(L"A");
    category.AddPanel(L"B")->SetDisplayMask(0x2);
    category.AddPanel(L"C");
    bar.SetVisibilityMask(0x1);
    long n = 0;
    EXPECT_EQ(S_OK, category.get_accChildCount(&n));
    EXPECT_EQ(2, n);
    EXPECT_EQ(E_INVALIDARG, category.get_accChildCount(NULL));
    QelAccessibilityData data;
    category.FillAccessibilityData(data);
    EXPECT_EQ(22, data.m_nAccRole);
    EXPECT_EQ(L"Group", data.m_strAccValue);
    EXPECT_EQ(L"Home", data.m_strAccName);
}

TEST(RibbonBarCategories, TheFirstIsActiveAndSameIdElementsComeFromThePanels) {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pHome = bar.AddCategory(L"Home");
    CQelPRibbonCategory* pView = bar.AddCategory(L"View");
    EXPECT_EQ(2, bar.GetCategoryCount());
    EXPECT_EQ(pView, bar.GetCategory(1));
    EXPECT_EQ(nullptr, bar.GetCategory(2));
    EXPECT_EQ(1, bar.GetCategoryIndex(pView));
    EXPECT_EQ(pHome, bar.GetActiveCategory());
    EXPECT_TRUE(pHome->IsActive());
    bar.SetActiveCategory(pView);
    EXPECT_FALSE(pHome->IsActive());
    EXPECT_TRUE(pView->IsActive());

    CQelPRibbonButton* a = new CQelPRibbonButton(100, L"a");
    CQelPRibbonButton* b = new CQelPRibbonButton(100, L"b");
    CQelPRibbonButton* hidden = new CQelPRibbonButton(100, L"hidden");
    pHome->AddPanel(L"P")->Add(a);
    pView->AddPanel(L"Q")->Add(b);
    pView->AddHidden(hidden);
    CQelPRibbonElementArray arr;
    arr.Add(NULL);
    bar.GetElementsByID(100, arr);
    ASSERT_EQ(3, arr.GetSize());
    EXPECT_EQ(a, arr[0]);
    EXPECT_EQ(b, arr[1]);
    EXPECT_EQ(hidden, arr[2]);
}

clock_t g_nFakeClock = 0;
clock_t FakeClock() { return g_nFakeClock; }

class ClockScope {
public:
    ClockScope() { CQelPRibbonTab::SetClock(&FakeClock); }
    ~ClockScope() { CQelPRibbonTab::SetClock(NULL); }
};

TEST(RibbonTab, ADoubleClickRightAfterTheActivationDoesNothingLaterItToggles) {
    ClockScope clock;
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    MessageRecorder frameLog(host.frame()->GetSafeHwnd());
    g_nFakeClock = 1000;
    CQelPRibbonCategory* pHome = host.bar().AddCategory(L"Home");
    CQelPRibbonCategory* pView = host.bar().AddCategory(L"View");
    pView->GetTab().OnLButtonDown(CPoint(0, 0));
    EXPECT_TRUE(pView->IsActive());
    const clock_t dbl = (clock_t)((long long)::GetDoubleClickTime() * CLOCKS_PER_SEC / 1000);
    g_nFakeClock = 1000 + dbl - 1;
    pView->GetTab().OnLButtonDblClk(CPoint(0, 0));
    EXPECT_FALSE(host.bar().IsMinimized());
    EXPECT_EQ(0, frameLog.Count(QelM_ON_TOGGLE_RIBBON_MINIMIZE_STATE));

    g_nFakeClock = 1000 + dbl;
    pView->GetTab().OnLButtonDblClk(CPoint(0, 0));
    EXPECT_TRUE(host.bar().IsMinimized());
    pView->GetTab().OnLButtonDblClk(CPoint(0, 0));
    EXPECT_FALSE(host.bar().IsMinimized());
    const std::vector<WPARAM> toggles = frameLog.WParamsOf(QelM_ON_TOGGLE_RIBBON_MINIMIZE_STATE);
    ASSERT_EQ(2u, toggles.size());
    EXPECT_EQ(1u, toggles[0]);
    EXPECT_EQ(0u, toggles[1]);

    pHome->GetTab().OnLButtonDblClk(CPoint(0, 0));
    EXPECT_FALSE(host.bar().IsMinimized()) << "only the active category's tab";
    host.bar().SetMinimizeAllowed(FALSE);
    pView->GetTab().OnLButtonDblClk(CPoint(0, 0));
    EXPECT_FALSE(host.bar().IsMinimized());
}

TEST(RibbonTab, AccessibilityOfANormalAndAMinimizedRibbon) {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pHome = bar.AddCategory(L"Home\nH");
    CQelPRibbonCategory* pView = bar.AddCategory(L"View");
    QelAccessibilityData data;
    pHome->GetTab().FillAccessibilityData(NULL, data);
    EXPECT_EQ(37, data.m_nAccRole);  // ROLE_SYSTEM_PAGETAB
    EXPECT_EQ(0x300000 | 2, data.m_nAccHit) << "selectable, focusable, selected";
    EXPECT_EQ(L"Switch", data.m_strAccDefAction);
    EXPECT_EQ(L"Home", data.m_strAccName);
    EXPECT_EQ(L"Alt, H", data.m_strAccKeys);
    pView->GetTab().FillAccessibilityData(NULL, data);
    EXPECT_EQ(0x300000, data.m_nAccHit);
    pView->GetTab().SetFocusedFlag(TRUE);
    pView->GetTab().FillAccessibilityData(NULL, data);
    EXPECT_EQ(0x300000 | 4, data.m_nAccHit);
    pView->GetTab().SetFocusedFlag(FALSE);

    bar.SetHideFlags(CQelPRibbonBar::HidePanels);
    pHome->GetTab().FillAccessibilityData(NULL, data);
    EXPECT_EQ(0x40300000, data.m_nAccHit);
    EXPECT_EQ(L"Open", data.m_strAccDefAction);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR action = NULL;
    EXPECT_EQ(S_OK, pHome->GetTab().get_accDefaultAction(self, &action));
    EXPECT_EQ(CString(L"Open"), CString(action));
    ::SysFreeString(action);
    self.lVal = 1;
    EXPECT_EQ(S_FALSE, pHome->GetTab().get_accDefaultAction(self, &action));
}

TEST(RibbonTab, ShowsTheNameAsTooltipOnlyWhenAsked) {
    CQelPRibbonCategory category(NULL, L"Ho&me");
    EXPECT_EQ(L"", category.GetTab().GetToolTipText());
    category.GetTab().SetShowToolTip(TRUE);
    EXPECT_EQ(L"Home", category.GetTab().GetToolTipText());
    EXPECT_EQ(CSize(0, 0), category.GetTab().GetRegularSize(NULL));
}

// --- the stacked page, scaled images and copies ---------------------------------

// A vertical category of three panels in a page 140 wide (132 between its
// side margins): a shrinking panel (stages 210, 60, collapsed), a panel
// 100 wide and one 150 wide.
class StackedCategory : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        category_.SetVertical(TRUE);
        shrinking_ = AddShrinkingPanel(category_);
        narrow_ = AddFixedPanel(category_, 100);
        wide_ = AddFixedPanel(category_, 150);
    }
    void LayOutIn(int cy) {
        category_.SetRect(CRect(0, 0, 140, cy));
        category_.RecalcLayout(dc_.get());
    }
    DisplayRecordScope display_;
    FontDC dc_;
    CQelPRibbonBar bar_;
    CQelPRibbonCategory category_{&bar_, L"Home"};
    CQelPRibbonPanel* shrinking_ = nullptr;
    CQelPRibbonPanel* narrow_ = nullptr;
    CQelPRibbonPanel* wide_ = nullptr;
};

TEST_F(StackedCategory, PanelsStackAtTheirWidestFittingStageAcrossThePage) {
    EXPECT_TRUE(category_.GetScrollLeft().IsVertical());
    EXPECT_TRUE(category_.GetScrollRight().IsVertical());
    LayOutIn(1000);
    // 210 + 8 does not fit in 132, 60 + 8 does; 150 + 8 does not either,
    // but its next stage is the collapsed one: stage 0.
    EXPECT_EQ(1, shrinking_->GetCurrWidthIndex());
    EXPECT_EQ(0, narrow_->GetCurrWidthIndex());
    EXPECT_EQ(0, wide_->GetCurrWidthIndex());
    // From the top margin (2 x 3) down, each panel its height + 16 high, 8
    // apart, all from 4 to 136.
    int y = 6;
    for (CQelPRibbonPanel* p : {shrinking_, narrow_, wide_}) {
        const int cy = p->GetHeight(dc_.get()) + 16;
        EXPECT_EQ(CRect(4, y, 136, y + cy), p->GetRect());
        y += cy + 8;
    }
    EXPECT_FALSE(shrinking_->IsCollapsed());
    EXPECT_EQ(y + 16 - 6, category_.GetTotalHeight());
    EXPECT_TRUE(category_.GetScrollLeft().GetRect().IsRectEmpty());
    EXPECT_TRUE(category_.GetScrollRight().GetRect().IsRectEmpty()) << "all of it fits";
    EXPECT_FALSE(category_.OnScrollVert(FALSE)) << "nothing to scroll";
    EXPECT_FALSE(category_.OnScrollHorz(FALSE)) << "a stacked page does not scroll sideways";
}

TEST_F(StackedCategory, APageLowerThanItsPanelsScrollsUpAndDownWithinTheContent) {
    LayOutIn(1000);
    const int nTotal = category_.GetTotalHeight();
    const int cyPage = nTotal - 70;
    LayOutIn(cyPage);
    ASSERT_EQ(nTotal, category_.GetTotalHeight());
    // The down button while 0 + page - 2 x 16 < total; no up button at 0.
    EXPECT_EQ(CRect(0, cyPage - 16, 140, cyPage), category_.GetScrollRight().GetRect());
    EXPECT_TRUE(category_.GetScrollLeft().GetRect().IsRectEmpty());
    const int top1 = narrow_->GetRect().top;

    EXPECT_FALSE(category_.OnScrollVert(TRUE)) << "already at the top";
    EXPECT_TRUE(category_.OnScrollVert(FALSE));
    EXPECT_EQ(50, category_.GetScrollOffset());
    EXPECT_EQ(top1 - 50, narrow_->GetRect().top);
    EXPECT_EQ(CRect(0, 0, 140, 16), category_.GetScrollLeft().GetRect());
    EXPECT_EQ(nTotal, category_.GetTotalHeight()) << "scrolling keeps the content's height";
    // It stops at the content height less the page height (70).
    EXPECT_TRUE(category_.GetScrollRight().OnAutoRepeat());
    EXPECT_EQ(70, category_.GetScrollOffset());
    EXPECT_TRUE(category_.GetScrollRight().GetRect().IsRectEmpty());
    EXPECT_FALSE(category_.OnScrollVert(FALSE));
    EXPECT_TRUE(category_.GetScrollLeft().OnAutoRepeat());
    EXPECT_EQ(20, category_.GetScrollOffset());

    // A side-by-side category does not scroll up or down.
    CQelPRibbonCategory flat(&bar_, L"View");
    AddFixedPanel(flat, 100);
    flat.SetRect(CRect(0, 0, 50, 100));
    flat.RecalcLayout(dc_.get());
    EXPECT_FALSE(flat.OnScrollVert(FALSE));
}

// A 16 x 16 image of one colour, added to the list.
void AddSolidImage(CQelPToolBarImages& images, COLORREF color) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = 16;
    bmi.bmiHeader.biHeight = 16;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hbmp = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    ASSERT_NE(nullptr, hbmp);
    DWORD* p = (DWORD*)pBits;
    for (int i = 0; i < 16 * 16; ++i)
        p[i] = 0xFF000000 | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    images.SetImageSize(CSize(16, 16));
    images.AddImage(hbmp, TRUE);
    ::DeleteObject(hbmp);
}

TEST(RibbonCategory, ImagesDrawResizedByTheRibbonImageScale) {
    DisplayRecordScope display;
    CQelPRibbonCategory category(NULL, L"Home");
    AddSolidImage(category.GetSmallImages(), RGB(200, 0, 0));
    ASSERT_EQ(1, category.GetImageCount(TRUE));
    // Resampling may shade the red by a step or two.
    auto red = [](COLORREF c) { return GetRValue(c) >= 190 && GetGValue(c) <= 10 && GetBValue(c) <= 10; };
    struct {
        double scale;
        bool redAt9;  // 11 pixels left of (or above) the centre of a 40-pixel box
    } cases[] = {{1.0, false}, {1.5, true}};
    for (const auto& c : cases) {
        display.SetDpiScale(c.scale);
        DibCanvas canvas(40, 40);
        category.DrawImage(&canvas.cdc(), CRect(0, 0, 40, 40), 0, FALSE);
        EXPECT_TRUE(red(canvas.Pixel(20, 20))) << c.scale;
        EXPECT_EQ(c.redAt9, red(canvas.Pixel(9, 20))) << c.scale;
        EXPECT_EQ(c.redAt9, red(canvas.Pixel(20, 9))) << c.scale;
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(7, 20)) << c.scale << ": 24 pixels at 1.5";
    }
    EXPECT_EQ(CSize(16, 16), category.GetImageSize(FALSE)) << "the plain list keeps its size";
}

TEST(RibbonCategory, ACopyHasItsOwnPanelsElementsAndImages) {
    FontDC dc;
    CQelPRibbonBar bar;
    CQelPRibbonCategory source(&bar, L"&Home");
    CQelPRibbonPanel* pPanel = source.AddPanel(L"One");
    pPanel->Add(new CQelPRibbonButton(501, L"Cut"));
    AddFixedPanel(source, 60);
    CQelPBaseRibbonElement* pHidden = new CQelPRibbonButton(502, L"Paste");
    source.AddHidden(pHidden);
    CArray<int, int> order;
    order.Add(1);
    source.SetCollapseOrder(order);
    source.SetKey(7);
    source.SetDisplayMask(0x4);
    source.SetContextColor(3);
    source.SetVertical(TRUE);
    AddSolidImage(source.GetSmallImages(), RGB(0, 0, 200));

    CQelPRibbonCategory copy;
    copy.CopyFrom(source);
    EXPECT_EQ(L"Home", copy.GetName());
    EXPECT_EQ(L"H", copy.GetKeys());
    EXPECT_EQ(L"Home", copy.GetTab().GetText());
    EXPECT_EQ(7, copy.GetKey());
    EXPECT_EQ(0x4u, copy.GetDisplayMask());
    EXPECT_EQ(3, copy.GetContextColor());
    EXPECT_TRUE(copy.IsVertical());
    EXPECT_TRUE(copy.GetScrollRight().IsVertical());
    EXPECT_EQ(&bar, copy.GetParentRibbonBar());
    ASSERT_EQ(2, copy.GetPanelCount());
    EXPECT_NE(pPanel, copy.GetPanel(0));
    EXPECT_EQ(&copy, copy.GetPanel(0)->GetParentCategory());
    CQelPBaseRibbonElement* pFound = copy.FindByID(501, FALSE);
    ASSERT_NE(nullptr, pFound);
    EXPECT_NE(pPanel->GetElement(0), pFound);
    EXPECT_EQ(pPanel->GetElement(0), pFound->GetSourceElement());
    EXPECT_EQ(&copy, pFound->GetParentCategory());
    CQelPBaseRibbonElement* pHiddenCopy = copy.FindByID(502, FALSE);
    ASSERT_NE(nullptr, pHiddenCopy);
    EXPECT_NE(pHidden, pHiddenCopy);
    EXPECT_EQ(1, copy.GetImageCount(TRUE));

    // The copy lays out by itself; the source keeps its panels.
    copy.SetRect(CRect(0, 0, 140, 400));
    copy.RecalcLayout(dc.get());
    EXPECT_FALSE(copy.GetPanel(0)->GetRect().IsRectEmpty());
    EXPECT_TRUE(source.GetPanel(0)->GetRect().IsRectEmpty());
    // Copying again replaces what the copy held.
    copy.CopyFrom(source);
    EXPECT_EQ(2, copy.GetPanelCount());
}

// --- the look's margins, the focus walk over a gallery, activation ----------------

}  // namespace

// A look with its own top margin of a page (and of tab texts) and its own
// space between panels.
class CategoryMarginLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(CategoryMarginLook)
public:
    static inline int margin = 3;
    static inline int spacing = 2;
    int GetRibbonCategoryTopMargin() override { return margin; }
    int GetRibbonPanelSpacing(CQelPRibbonCategory*) override { return spacing; }
};
IMPLEMENT_DYNCREATE(CategoryMarginLook, RecordingVisualManager)

namespace {

TEST(RibbonCategory, TheLooksTopMarginAndPanelSpacingPlaceThePanels) {
    RecordingLookScope look(RUNTIME_CLASS(CategoryMarginLook));
    CategoryMarginLook::margin = 7;
    CategoryMarginLook::spacing = 5;
    FontDC dc;
    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, L"Home");
    CQelPRibbonPanel* p0 = AddFixedPanel(category, 40);
    CQelPRibbonPanel* p1 = AddFixedPanel(category, 40);
    LayOut(category, dc.get(), 1000);  // the page (0, 0, 1008, 110)
    EXPECT_EQ(4, p0->GetRect().left);
    EXPECT_EQ(7, p0->GetRect().top) << "the look's margin above";
    EXPECT_EQ(106, p0->GetRect().bottom) << "4 below";
    EXPECT_EQ(p0->GetRect().right + 5, p1->GetRect().left);
    // The page's height: the tallest panel, the name's line, the margin and 4.
    const int cyName = dc.get()->GetTextExtent(L"Home").cy;
    EXPECT_EQ(std::max(p0->GetHeight(dc.get()), p1->GetHeight(dc.get())) + cyName + 7 + 4,
              category.GetMaxHeight(dc.get()));
    // Stacked panels start twice the margin down.
    CQelPRibbonCategory stacked(&bar, L"View");
    stacked.SetVertical(TRUE);
    CQelPRibbonPanel* s0 = AddFixedPanel(stacked, 40);
    stacked.SetRect(CRect(0, 0, 140, 1000));
    stacked.RecalcLayout(dc.get());
    EXPECT_EQ(14, s0->GetRect().top);
    CategoryMarginLook::margin = 3;
    CategoryMarginLook::spacing = 2;
}

// The tab's text is centred in the tab below the look's top margin: ten
// more pixels of margin lower it by five.
TEST(RibbonTab, TheTextStandsBelowTheLooksTopMargin) {
    RecordingLookScope look(RUNTIME_CLASS(CategoryMarginLook));
    CQelPRibbonCategory category(NULL, L"Home");
    category.GetTab().SetRect(CRect(0, 0, 80, 40));
    auto firstInkRow = [&](int nMargin) {
        CategoryMarginLook::margin = nMargin;
        DibCanvas canvas(80, 40);
        CFont* pOld = canvas.cdc().SelectObject(&g_QelGlobalData.fontRegular);
        canvas.cdc().SetBkMode(TRANSPARENT);
        canvas.cdc().SetTextColor(RGB(0, 0, 0));
        category.GetTab().OnDraw(&canvas.cdc());
        canvas.cdc().SelectObject(pOld);
        for (int y = 0; y < 40; ++y)
            if (canvas.CountOther(RGB(255, 255, 255), CRect(0, y, 80, y + 1)) > 0) return y;
        return -1;
    };
    const int nAt3 = firstInkRow(3);
    ASSERT_GT(nAt3, 0);
    EXPECT_EQ(nAt3 + 5, firstInkRow(13));
    CategoryMarginLook::margin = 3;
}

// Tab moves the focus over a gallery shown in the page as over one element
// (the bar marks the collection); elsewhere the gallery's shown elements
// are its items.
TEST(RibbonCategory, TabWalksOverAGalleryShownInThePageAsOneStop) {
    DisplayRecordScope display;
    g_QelGlobalData.bDpiScaling = FALSE;
    FontDC dc;
    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, L"Home");
    CQelPRibbonPanel* p0 = AddFixedPanel(category, 40);
    CQelPRibbonPaletteButton* pGallery = new CQelPRibbonPaletteButton(0x9201, L"g");
    pGallery->SetOwnerDraw(TRUE);
    pGallery->GetImages().SetImageSize(CSize(30, 30));
    pGallery->SetItemCount(6);
    category.AddPanel(L"G")->Add(pGallery);
    CQelPRibbonPanel* p2 = AddFixedPanel(category, 40);
    LayOut(category, dc.get(), 1000);
    ASSERT_FALSE(pGallery->IsButtonMode());
    ASSERT_FALSE(pGallery->GetItem(0)->GetRect().IsRectEmpty());
    CQelPRibbonElementArray shown;
    pGallery->GetVisibleElements(shown);
    EXPECT_EQ(6 + 3, shown.GetSize()) << "the items and the three navigation buttons";

    EXPECT_TRUE(category.OnKey(VK_TAB));
    EXPECT_TRUE(p0->GetElement(0)->IsFocused());
    EXPECT_TRUE(category.OnKey(VK_TAB));
    EXPECT_TRUE(pGallery->IsFocused());
    EXPECT_FALSE(pGallery->GetItem(0)->IsFocused());
    EXPECT_TRUE(category.OnKey(VK_TAB));
    EXPECT_TRUE(p2->GetElement(0)->IsFocused()) << "past the gallery in one step";
    EXPECT_FALSE(bar.IsCollectingKeyTips()) << "the mark lasts only while the elements are collected";
}

// A frame that counts its layouts.
class LayoutCountingFrame : public CQelPFrameWnd {
public:
    void RecalcLayout(BOOL bNotify = TRUE) override {
        ++layouts;
        CQelPFrameWnd::RecalcLayout(bNotify);
    }
    int layouts = 0;
};

// A category that becomes active or inactive changes its active mark only:
// the frame is not laid out again in the middle of the switch (that left
// every panel of a frame's ribbon collapsed), and a minimized bar stays
// minimized.
TEST(RibbonCategory, ActivationChangesTheActiveMarkAndLeavesTheFramesLayoutAlone) {
    RecordingLookScope look;
    LayoutCountingFrame* pFrame = new LayoutCountingFrame;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"layouts", WS_OVERLAPPEDWINDOW, CRect(40, 40, 700, 400)));
    const HWND hFrame = pFrame->GetSafeHwnd();
    {
        TestRibbonBar bar;
        ASSERT_TRUE(bar.CreateIn(pFrame));
        CQelPRibbonCategory* pView = bar.AddCategory(L"View");
        bar.AddCategory(L"Home");
        pView->SetActive(FALSE);
        ASSERT_FALSE(pView->IsActive());

        int nBefore = pFrame->layouts;
        pView->SetActive(TRUE);
        EXPECT_TRUE(pView->IsActive());
        EXPECT_EQ(nBefore, pFrame->layouts);
        EXPECT_FALSE(bar.IsMinimized());

        bar.SetHideFlags(CQelPRibbonBar::HidePanels);
        nBefore = pFrame->layouts;
        pView->SetActive(FALSE);
        EXPECT_FALSE(pView->IsActive());
        EXPECT_TRUE(bar.IsMinimized());
        EXPECT_EQ(nBefore, pFrame->layouts);
        bar.DestroyWindow();
    }
    if (::IsWindow(hFrame)) pFrame->DestroyWindow();
}

// After its layout a page that shows a scroll button is drawn again; a page
// whose panels all fit is left alone.
TEST(RibbonCategory, APageWithAScrollButtonIsDrawnAgainAfterItsLayout) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    FontDC dc;
    CQelPRibbonCategory* pCategory = host.bar().AddCategory(L"Wide");
    for (int i = 0; i < 3; ++i) AddFixedPanel(*pCategory, 150);
    struct {
        int cx;
        bool scrolls;
    } cases[] = {{590, false}, {80, true}};
    for (const auto& c : cases) {
        host.bar().ValidateRect(NULL);
        pCategory->SetRect(CRect(0, 40, c.cx, 140));
        pCategory->RecalcLayout(dc.get());
        EXPECT_EQ(c.scrolls, !pCategory->GetScrollRight().GetRect().IsRectEmpty()) << c.cx;
        CRect rectUpdate;
        EXPECT_EQ(c.scrolls, host.bar().GetUpdateRect(rectUpdate) != FALSE) << c.cx;
        if (c.scrolls) EXPECT_EQ(CRect(0, 40, c.cx, 140), rectUpdate);
    }
}

// The first and last elements of a page: the ends of its first and last
// panels, a collapsed panel's default button; the page scrolls to them.
TEST(RibbonCategory, TheFirstAndLastElementsScrollThePageToItsEnds) {
    FontDC dc;
    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, L"Home");
    CQelPRibbonPanel* panels[3];
    for (CQelPRibbonPanel*& p : panels) p = AddFixedPanel(category, 150);
    category.SetRect(CRect(0, 0, 1000, 110));
    category.RecalcLayout(dc.get());
    EXPECT_EQ(panels[0]->GetElement(0), category.GetFirstElement());
    EXPECT_EQ(panels[2]->GetElement(0), category.GetLastElement());

    category.SetRect(CRect(0, 0, 80, 110));  // every panel collapsed, and still too wide
    category.RecalcLayout(dc.get());
    ASSERT_TRUE(panels[0]->IsCollapsed());
    ASSERT_FALSE(category.GetScrollRight().GetRect().IsRectEmpty());
    EXPECT_EQ(&panels[2]->GetDefaultButton(), category.GetLastElement());
    EXPECT_TRUE(category.GetScrollRight().GetRect().IsRectEmpty()) << "scrolled to the right end";
    EXPECT_GT(category.GetScrollOffset(), 0);
    EXPECT_EQ(&panels[0]->GetDefaultButton(), category.GetFirstElement());
    EXPECT_EQ(0, category.GetScrollOffset()) << "scrolled back to the start";
}

// The category's images are drawn with the button face as their transparent
// colour: the parts of an image in that colour leave the background.
TEST(RibbonCategory, TheButtonFaceOfAnImageIsTransparent) {
    DisplayRecordScope display;
    g_QelGlobalData.bDpiScaling = FALSE;
    CQelPRibbonCategory category(NULL, L"Home");
    HBITMAP hbmp = SolidBitmap24(16, 16, g_QelGlobalData.clrBtnFace);
    ASSERT_NE(nullptr, hbmp);
    {
        CDC dcImage;
        dcImage.CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(dcImage.GetSafeHdc(), hbmp);
        dcImage.FillSolidRect(8, 0, 8, 16, RGB(200, 0, 0));
        ::SelectObject(dcImage.GetSafeHdc(), hOld);
    }
    category.GetSmallImages().SetImageSize(CSize(16, 16));
    category.GetSmallImages().AddImage(hbmp, TRUE);
    ::DeleteObject(hbmp);
    DibCanvas canvas(16, 16, RGB(0, 0, 255));
    category.DrawImage(&canvas.cdc(), CRect(0, 0, 16, 16), 0, FALSE);
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(3, 8)) << "the button face is not drawn";
    EXPECT_EQ(RGB(200, 0, 0), canvas.Pixel(12, 8));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, category.GetSmallImages().GetTransparentColor());
}

}  // namespace
