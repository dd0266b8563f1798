// The ribbon panel's layout: caption and height, the column and row
// arrangements, the reductions that make a panel narrower, the collapse to
// its default button, the widths it offers, and its element list.
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "RibbonTestKit.h"

namespace {

// An element of chosen sizes in its three modes; each mode is offered only
// when its size is not empty (regular is the large mode).
class SizedElement : public CQelPBaseRibbonElement {
public:
    SizedElement(CSize regular, CSize intermediate = CSize(0, 0), CSize compact = CSize(0, 0))
        : regular_(regular), intermediate_(intermediate), compact_(compact) {}
    CSize GetRegularSize(CDC*) override { return regular_; }
    CSize GetIntermediateSize(CDC*) override { return intermediate_; }
    CSize GetCompactSize(CDC*) override { return compact_; }
    BOOL HasLargeMode() const override { return intermediate_ != CSize(0, 0); }
    BOOL HasIntermediateMode() const override { return intermediate_ != CSize(0, 0); }
    BOOL HasCompactMode() const override { return compact_ != CSize(0, 0); }
    void OnDraw(CDC*) override {}

private:
    CSize regular_, intermediate_, compact_;
};

// The mode an element was left in: 'R'egular, 'I'ntermediate, 'C'ompact.
char ModeOf(const CQelPBaseRibbonElement* p) { return p->IsCompactMode() ? 'C' : p->IsIntermediateMode() ? 'I' : 'R'; }

std::string ModesOf(const CQelPRibbonPanel& panel) {
    std::string s;
    for (int i = 0; i < panel.GetCount(); ++i) s += ModeOf(panel.GetElement(i));
    return s;
}

// The default button's regular width, which the collapsed panel takes.
int DefaultWidth(CQelPRibbonPanel& panel, CDC* pDC) {
    panel.GetDefaultButton().OnCalcTextSize(pDC);
    return panel.GetDefaultButton().GetRegularSize(pDC).cx;
}

// A panel rectangle whose elements have nAvailHeight pixels: the vertical
// margin (2) and the caption height come off.
CRect PanelRect(CQelPRibbonPanel& panel, CDC* pDC, int nWidth, int nAvailHeight) {
    return CRect(0, 0, nWidth, nAvailHeight + 2 + panel.GetCaptionSize(pDC).cy);
}

TEST(RibbonPanelLayout, AnEmptyPanelTakesTheWiderOfCaptionAndDefaultButton) {
    FontDC dc;
    for (LPCTSTR name : {L"P", L"A panel with a very long caption text"}) {
        CQelPRibbonPanel panel(name);
        const int cw = dc.Extent(name).cx;
        const int dw = DefaultWidth(panel, dc.get());
        panel.Reposition(dc.get(), CRect(0, 0, 300, 90));
        EXPECT_EQ(std::max(cw, dw) + 4, panel.GetFullWidth()) << name;
        EXPECT_FALSE(panel.IsCollapsed());
        panel.RecalcWidths(dc.get(), 90);
        ASSERT_EQ(2, panel.GetWidthCount()) << name;
        EXPECT_EQ(std::max(cw, dw) + 4, panel.GetWidth(0));
        EXPECT_EQ(dw, panel.GetWidth(1)) << "the collapsed width comes last";
    }
}

TEST(RibbonPanelLayout, TheCaptionMakesRoomForALaunchButton) {
    FontDC dc;
    CQelPRibbonPanel panel(L"Font");
    const CSize text = dc.Extent(L"Font");
    EXPECT_EQ(CSize(text.cx, text.cy + 3), panel.GetCaptionSize(dc.get()));
    panel.GetLaunchButton().SetID(300);
    EXPECT_EQ(CSize(text.cx + text.cy + 3 + 1, text.cy + 3), panel.GetCaptionSize(dc.get()));
    panel.SetToolbarMode(TRUE);
    EXPECT_EQ(CSize(0, 0), panel.GetCaptionSize(dc.get()));
}

TEST(RibbonPanelLayout, AToolbarPanelsButtonsAreImagesOnlyLikeQuickAccessCopies) {
    FontDC dc;
    ImageCategory category;
    CQelPRibbonPanel* pPanel = category.AddPanel(L"Tools");
    CQelPRibbonButton* pButton = new CQelPRibbonButton(300, L"Paste special", 0, 0);
    pPanel->Add(pButton);
    // The small image with 3-pixel margins all round, no text, no large image.
    const CSize small = pButton->GetImageSize(TRUE);
    ASSERT_EQ(CSize(16, 16), small);
    pPanel->SetToolbarMode(TRUE);
    pPanel->Reposition(dc.get(), CRect(0, 0, 300, 90));
    pPanel->OnAfterChangeRect(dc.get());
    EXPECT_TRUE(pButton->IsOneRow());
    EXPECT_EQ(small + CSize(6, 6), pButton->GetRect().Size());
    EXPECT_FALSE(pButton->IsLargeImage());

    // Out of toolbar mode the button is large again with its text below.
    pPanel->SetToolbarMode(FALSE);
    pPanel->Reposition(dc.get(), CRect(0, 0, 300, 200));
    ASSERT_FALSE(pPanel->IsCollapsed());
    pPanel->OnAfterChangeRect(dc.get());
    EXPECT_FALSE(pButton->IsOneRow());
    EXPECT_TRUE(pButton->IsLargeImage());
    EXPECT_GT(pButton->GetRect().Height(), 32);
}

TEST(RibbonPanelLayout, TheLaunchButtonIsASquareInTheCaptionCorner) {
    FontDC dc;
    CQelPRibbonPanel panel(L"Font");
    panel.GetLaunchButton().SetID(300);
    panel.Add(new SizedElement(CSize(40, 20)));
    panel.Reposition(dc.get(), PanelRect(panel, dc.get(), 200, 70));
    const int ch = panel.GetCaptionSize(dc.get()).cy;
    CRect r = panel.GetRect();
    r.DeflateRect(1, 1);
    EXPECT_EQ(CRect(r.right - ch, r.bottom - ch + 1, r.right - 1, r.bottom - 1), panel.GetLaunchButton().GetRect());
    CRect caption = panel.GetRect();
    caption.top = caption.bottom - ch - 1;
    EXPECT_EQ(caption, panel.GetCaptionRect());
}

TEST(RibbonPanelLayout, AnElementTallerThanTheRoomCollapsesThePanelInBothModes) {
    FontDC dc;
    for (BOOL bColumns : {TRUE, FALSE}) {
        CQelPRibbonPanel panel(L"Tall");
        panel.SetAlignByColumn(bColumns, TRUE);
        SizedElement* pTall = new SizedElement(CSize(40, 80));
        panel.Add(pTall);
        const int dw = DefaultWidth(panel, dc.get());
        panel.Reposition(dc.get(), PanelRect(panel, dc.get(), 300, 79));
        EXPECT_TRUE(panel.IsCollapsed()) << bColumns;
        EXPECT_TRUE(pTall->GetRect().IsRectEmpty());
        EXPECT_EQ(dw, panel.GetRect().Width());
        EXPECT_EQ(panel.GetRect(), panel.GetDefaultButton().GetRect());
        EXPECT_FALSE(panel.IsShowCaption());

        panel.Reposition(dc.get(), PanelRect(panel, dc.get(), 300, 80));
        EXPECT_FALSE(panel.IsCollapsed()) << bColumns << ": it fits exactly";
        EXPECT_EQ(CSize(40, 80), pTall->GetRect().Size());
    }
}

TEST(RibbonPanelLayout, TheCategoryCollapsesAPanelForOneLayout) {
    FontDC dc;
    CQelPRibbonPanel panel(L"P");
    panel.Add(new SizedElement(CSize(40, 20)));
    panel.SetCollapsed(TRUE);
    panel.Reposition(dc.get(), PanelRect(panel, dc.get(), 300, 70));
    EXPECT_TRUE(panel.IsCollapsed());
    panel.Reposition(dc.get(), PanelRect(panel, dc.get(), 300, 70));
    EXPECT_FALSE(panel.IsCollapsed()) << "the flag is used up by the collapse";
}

TEST(RibbonPanelLayout, TheHeightStacksThreeRowsOfTextOrSmallImages) {
    FontDC dc;
    TEXTMETRIC tm;
    dc->GetTextMetrics(&tm);
    ImageCategory category;  // small images 16 x 16
    const struct {
        int nExtra;
        int nElementHeight;
    } cases[] = {{0, 20}, {5, 20}, {0, 300}};
    for (const auto& c : cases) {
        CQelPRibbonPanel panel(L"P");
        panel.SetParentCategory(&category);
        panel.SetExtraRowHeight(c.nExtra);
        panel.Add(new SizedElement(CSize(40, c.nElementHeight)));
        const int row = std::max<int>(tm.tmHeight, 16) + c.nExtra + 6;
        panel.GetDefaultButton().OnCalcTextSize(dc.get());
        const int nDefault = panel.GetDefaultButton().GetRegularSize(dc.get()).cy;
        const int h = std::max({3 * row, nDefault, c.nElementHeight});
        EXPECT_EQ(h + 2 * 2 + 3, panel.GetHeight(dc.get())) << c.nExtra << " " << c.nElementHeight;
    }
    CQelPRibbonPanel orphan(L"P");  // rows count nothing without a category
    orphan.Add(new SizedElement(CSize(40, 20)));
    orphan.GetDefaultButton().OnCalcTextSize(dc.get());
    EXPECT_EQ(std::max<int>(orphan.GetDefaultButton().GetRegularSize(dc.get()).cy, 20) + 7, orphan.GetHeight(dc.get()));
}

TEST(RibbonPanelLayout, CentredColumnsSplitTwoElementsInThirdsAndOthersInHalves) {
    FontDC dc;
    for (int n : {1, 2, 3}) {
        CQelPRibbonPanel panel(L"P");
        panel.SetCenterColumnVert(TRUE);
        for (int i = 0; i < n; ++i) panel.Add(new SizedElement(CSize(40, 20)));
        const CRect rect = PanelRect(panel, dc.get(), 200, 90);
        panel.Reposition(dc.get(), rect);
        const int ch = panel.GetCaptionSize(dc.get()).cy;
        // Stacked from the top margin, the column ends at 2 + 20 n.
        const int free = rect.bottom - (2 + 20 * n) - 2 - ch;
        ASSERT_GT(free, 0);
        for (int i = 0; i < n; ++i) {
            const int dy = n == 2 ? free * (i + 1) / 3 : free / 2;
            EXPECT_EQ(2 + 20 * i + dy, panel.GetElement(i)->GetRect().top) << n << " elements, #" << i;
        }
    }
}

TEST(RibbonPanelLayout, JustifiedColumnsTakeTheWidestWidth) {
    FontDC dc;
    CQelPRibbonPanel panel(L"P");
    panel.SetJustifyColumns(TRUE);
    panel.Add(new SizedElement(CSize(40, 20)));
    panel.Add(new SizedElement(CSize(60, 20)));
    panel.Reposition(dc.get(), PanelRect(panel, dc.get(), 200, 60));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(60, panel.GetElement(i)->GetRect().Width());
        EXPECT_TRUE(panel.GetElement(i)->IsSameWidth());
    }
}

// Row mode: A, B and C fill the first row; D starts the second. Balancing
// moves the narrowest element of the widest row (C) behind D; the full width
// follows only when it changes by 33 pixels or more.
TEST(RibbonPanelLayout, RowBalancingKeepsTheWidthUnlessItChangesBy33) {
    FontDC dc;
    const struct {
        int nAvail;
        int a, b, c, d;
        int nFullWidth;
    } cases[] = {
        // x after A, B, C: 43, 86, 99 (each adds its width + 4 - 1); full 98.
        // After the move the widest right edge is B's: 4 + 43 + 40 - 4 = 83,
        // 15 away: 98 stays.
        {100, 40, 40, 10, 40, 98},
        // 63, 126, 169: full 168; after the move B's right gives 123, 45 away.
        {170, 60, 60, 40, 60, 123},
    };
    for (const auto& t : cases) {
        CQelPRibbonPanel panel(L"P");
        panel.SetAlignByColumn(FALSE, TRUE);
        SizedElement* pA = new SizedElement(CSize(t.a, 20));
        SizedElement* pB = new SizedElement(CSize(t.b, 20));
        SizedElement* pC = new SizedElement(CSize(t.c, 20));
        SizedElement* pD = new SizedElement(CSize(t.d, 20));
        for (SizedElement* p : {pA, pB, pC, pD}) panel.Add(p);
        panel.Reposition(dc.get(), PanelRect(panel, dc.get(), t.nAvail + 4, 60));
        EXPECT_EQ(2, panel.GetRowCount());
        EXPECT_EQ(t.nFullWidth, panel.GetFullWidth()) << t.nAvail;
        EXPECT_EQ(pD->GetRect().top, pC->GetRect().top) << "C moved to the second row";
        EXPECT_EQ(pD->GetRect().right + 4, pC->GetRect().left);
        EXPECT_EQ(pA->GetRect().top, pB->GetRect().top);
        EXPECT_LT(pA->GetRect().top, pD->GetRect().top);
    }
}

TEST(RibbonPanelLayout, RowsAreSpreadOverTheFreeHeight) {
    FontDC dc;
    CQelPRibbonPanel panel(L"P");
    panel.SetAlignByColumn(FALSE, TRUE);
    panel.SetNoRowBalancing(TRUE);
    SizedElement* pA = new SizedElement(CSize(60, 20));
    SizedElement* pB = new SizedElement(CSize(60, 20));
    panel.Add(pA);
    panel.Add(pB);
    panel.Reposition(dc.get(), PanelRect(panel, dc.get(), 70, 80));
    ASSERT_EQ(2, panel.GetRowCount());
    const int gap = (80 - 2 * 20) / 3;  // 13
    EXPECT_EQ(2 + gap, pA->GetRect().top);
    EXPECT_EQ(2 + 20 + 2 * gap - 1, pB->GetRect().top);
}

TEST(RibbonPanelLayout, OneLargeButtonBelowOneAndAHalfDefaultWidthsOffersTwoWidths) {
    FontDC dc;
    CQelPRibbonPanel probe(L"P");
    const int dw = DefaultWidth(probe, dc.get());
    for (int cx : {dw + 10, dw * 3 / 2}) {
        CQelPRibbonPanel panel(L"P");
        // A large button that could still shrink to a small one.
        panel.Add(new SizedElement(CSize(cx, 60), CSize(cx / 2, 20)));
        panel.RecalcWidths(dc.get(), 60 + 2 + panel.GetCaptionSize(dc.get()).cy);
        ASSERT_EQ(2, panel.GetWidthCount()) << cx;
        EXPECT_EQ(cx, panel.GetWidth(0));
        EXPECT_EQ(dw, panel.GetWidth(1));
    }
    CQelPRibbonPanel wide(L"P");
    wide.Add(new SizedElement(CSize(dw * 4, 60), CSize(dw * 2, 20)));
    wide.RecalcWidths(dc.get(), 60 + 2 + wide.GetCaptionSize(dc.get()).cy);
    ASSERT_EQ(3, wide.GetWidthCount()) << "above one and a half the small form is offered too";
    EXPECT_EQ(dw * 4, wide.GetWidth(0));
    EXPECT_EQ(dw * 2, wide.GetWidth(1));
    EXPECT_EQ(dw, wide.GetWidth(2));
}

TEST(RibbonPanelLayout, ANonCollapsiblePanelOffersNoCollapsedWidth) {
    FontDC dc;
    CQelPRibbonPanel panel(L"P");
    panel.SetNonCollapsible(TRUE);
    panel.Add(new SizedElement(CSize(100, 40)));
    panel.RecalcWidths(dc.get(), 70);
    ASSERT_EQ(1, panel.GetWidthCount());
    EXPECT_EQ(100, panel.GetWidth(0));
    EXPECT_EQ(100, panel.GetMinWidth(dc.get()));
}

// Large elements: regular 30 x 50 (one per column of 60), intermediate
// 20 x 20 and compact 10 x 20 (three per column). A run of three becomes
// intermediate from the end, then that column compact; the first element
// is never reduced alone, and a narrower room collapses the panel.
TEST(RibbonPanelLayout, ReductionsGoFromTheEndRegularToIntermediateToCompact) {
    FontDC dc;
    const struct {
        int nAvail;
        const char* modes;
        BOOL bCollapsed;
    } cases[] = {
        {120, "RRRR", FALSE},                       // 4 x 30
        {119, "RIII", FALSE},                       // 30 + one column of 20
        {50, "RIII", FALSE},  {49, "RCCC", FALSE},  // 30 + 10
        {40, "RCCC", FALSE},  {39, "RCCC", TRUE},
    };
    for (const auto& c : cases) {
        CQelPRibbonPanel panel(L"P");
        for (int i = 0; i < 4; ++i) panel.Add(new SizedElement(CSize(30, 50), CSize(20, 20), CSize(10, 20)));
        panel.Reposition(dc.get(), PanelRect(panel, dc.get(), c.nAvail + 4, 60));
        EXPECT_EQ(c.bCollapsed, panel.IsCollapsed()) << c.nAvail;
        if (!c.bCollapsed) {
            EXPECT_EQ(c.modes, ModesOf(panel)) << c.nAvail;
        }
    }
}

// A reducible element (a gallery) gives up a column before anything else.
class GalleryElement : public SizedElement {
public:
    GalleryElement() : SizedElement(CSize(60, 50)) {}
    CSize GetRegularSize(CDC*) override { return CSize(60 - 20 * reduced_, 50); }
    BOOL CanBeReduced() const override { return reduced_ < 2; }
    void ReduceSize(CDC*) override { ++reduced_; }
    BOOL SetInitialMode(BOOL bOneRow) override {
        reduced_ = 0;
        return SizedElement::SetInitialMode(bOneRow);
    }
    int reduced_ = 0;
};

TEST(RibbonPanelLayout, AGalleryShrinksBeforeTheOtherElements) {
    FontDC dc;
    CQelPRibbonPanel panel(L"P");
    for (int i = 0; i < 3; ++i) panel.Add(new SizedElement(CSize(30, 50), CSize(20, 20), CSize(10, 20)));
    GalleryElement* pGallery = new GalleryElement;
    panel.Add(pGallery);
    // 90 + 60 does not fit in 130; the gallery at 40 does.
    panel.Reposition(dc.get(), PanelRect(panel, dc.get(), 134, 60));
    EXPECT_EQ(1, pGallery->reduced_);
    EXPECT_EQ("RRRR", ModesOf(panel));
    // At 90 the gallery is at its narrowest (20), then the three buttons go.
    panel.Reposition(dc.get(), PanelRect(panel, dc.get(), 94, 60));
    EXPECT_EQ(2, pGallery->reduced_);
    EXPECT_EQ("IIIR", ModesOf(panel));
}

TEST(RibbonPanelLayout, TheWidthListGoesFromWidestToCollapsed) {
    FontDC dc;
    CQelPRibbonPanel panel(L"P");
    for (int i = 0; i < 4; ++i) panel.Add(new SizedElement(CSize(30, 50), CSize(20, 20), CSize(10, 20)));
    const int dw = DefaultWidth(panel, dc.get());
    panel.RecalcWidths(dc.get(), 60 + 2 + panel.GetCaptionSize(dc.get()).cy);
    ASSERT_GE(panel.GetWidthCount(), 2);
    EXPECT_EQ(120, panel.GetWidth(0));
    for (int i = 1; i < panel.GetWidthCount(); ++i) EXPECT_LT(panel.GetWidth(i), panel.GetWidth(i - 1));
    EXPECT_EQ(dw, panel.GetWidth(panel.GetWidthCount() - 1));
    panel.ForceCollapse();
    EXPECT_EQ(panel.GetWidthCount() - 1, panel.GetCurrWidthIndex());
    EXPECT_EQ(dw, panel.GetMinWidth(dc.get()));
}

TEST(RibbonPanelDefaultButton, IdsAreNegativeDistinctAndSkipTheRibbonsOwn) {
    std::set<int> ids;
    for (int i = 0; i < 130; ++i) {
        CQelPRibbonPanel panel(L"P");
        const int id = (int)panel.GetDefaultButton().GetID();
        EXPECT_LT(id, 0);
        EXPECT_FALSE(id >= -109 && id <= -102) << id;
        EXPECT_TRUE(ids.insert(id).second) << id;
    }
}

TEST(RibbonPanelDefaultButton, TakesTheNameAndTheKeysAfterTheLineBreak) {
    CQelPRibbonPanel panel(L"Clipboard\nZC");
    EXPECT_EQ(L"Clipboard", panel.GetName());
    EXPECT_EQ(L"Clipboard", panel.GetDefaultButton().GetText());
    EXPECT_EQ(L"ZC", panel.GetDefaultButton().GetKeys());
    EXPECT_EQ(&panel, panel.GetDefaultButton().GetPanel());
    EXPECT_TRUE(panel.GetDefaultButton().IsDefaultPanelButton());
}

TEST(RibbonPanelElements, InsertChecksTheIndexAndGroupsSwitchToRows) {
    CQelPRibbonCategory category(NULL, L"Home");
    CQelPRibbonPanel* pPanel = category.AddPanel(L"P");
    SizedElement* pFirst = new SizedElement(CSize(10, 10));
    EXPECT_TRUE(pPanel->Insert(pFirst, -1));
    EXPECT_EQ(&category, pFirst->GetParentCategory());
    SizedElement stray(CSize(10, 10));
    EXPECT_FALSE(pPanel->Insert(&stray, 5));
    EXPECT_FALSE(pPanel->Insert(&stray, -2));
    EXPECT_EQ(1, pPanel->GetCount());
    EXPECT_TRUE(pPanel->InsertSeparator(0));
    EXPECT_TRUE(pPanel->GetElement(0)->IsSeparator());
    EXPECT_FALSE(pPanel->InsertSeparator(3));

    EXPECT_TRUE(pPanel->IsAlignByColumn());
    pPanel->Add(new CQelPRibbonButtonsGroup);
    EXPECT_TRUE(pPanel->IsAlignByColumn()) << "one group keeps the columns";
    pPanel->Add(new CQelPRibbonButtonsGroup);
    EXPECT_FALSE(pPanel->IsAlignByColumn()) << "a second group lays the panel out in rows";
    pPanel->RemoveAll();
    EXPECT_EQ(0, pPanel->GetCount());
    EXPECT_TRUE(pPanel->IsAlignByColumn());

    CQelPRibbonPanel locked(L"L");
    locked.SetAlignByColumn(TRUE, TRUE);
    locked.Add(new CQelPRibbonButtonsGroup);
    locked.Add(new CQelPRibbonButtonsGroup);
    EXPECT_TRUE(locked.IsAlignByColumn());
}

TEST(RibbonPanelElements, LookupsReachTheDefaultAndLaunchButtons) {
    CQelPRibbonPanel panel(L"P");
    panel.GetLaunchButton().SetID(300);
    CQelPRibbonButton* pButton = new CQelPRibbonButton(100, L"Cut");
    panel.Add(pButton);
    EXPECT_EQ(pButton, panel.FindByID(100));
    EXPECT_EQ(&panel.GetLaunchButton(), panel.FindByID(300));
    EXPECT_EQ(&panel.GetDefaultButton(), panel.FindByID(panel.GetDefaultButton().GetID()));
    EXPECT_EQ(nullptr, panel.FindByID(101));
    CQelPRibbonElementArray all;
    panel.GetElements(all);
    ASSERT_EQ(3, all.GetSize());
    EXPECT_EQ(pButton, all[0]);
    EXPECT_EQ(&panel.GetLaunchButton(), all[1]);
    EXPECT_EQ(&panel.GetDefaultButton(), all[2]);
    CQelPRibbonElementArray byId;
    panel.GetElementsByID(300, byId);
    ASSERT_EQ(1, byId.GetSize());
    EXPECT_EQ(&panel.GetLaunchButton(), byId[0]);
    EXPECT_EQ(0, panel.GetIndex(pButton));
    EXPECT_EQ(-1, panel.GetIndex(&panel.GetLaunchButton()));
}

}  // namespace
