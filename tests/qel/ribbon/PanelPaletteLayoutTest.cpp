// The ribbon panel that shows a gallery's popup: made for the gallery, laid
// out as the gallery's grid by the panel's layout, its menu items' texts
// lined up; the element the mouse leaves is redrawn through the panel.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonUndoButton.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"
#include "DisplayRecordScope.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

const UINT kLayoutGalleryID = 0x5240;

// The gallery's grid of n owner-drawn cells of 16 x 16, laid out on the bar.
void PrepareGallery(CQelPRibbonPaletteButton& gallery, CWnd* pBar, int nItems) {
    gallery.SetOwnerDraw(TRUE);
    gallery.GetImages().SetImageSize(CSize(16, 16));
    gallery.SetItemCount(nItems);
    gallery.SetMenuOnly(TRUE);
    gallery.SetParentRibbonBar(pBar);
    FontDC dc;
    gallery.GetRegularSize(dc.get());
    gallery.SetRect(CRect(10, 10, 70, 60));
    gallery.OnAfterChangeRect(dc.get());
}

std::vector<CQelPBaseRibbonElement*> ElementsOf(CQelPRibbonPanel* pPanel, CRuntimeClass* pClass, BOOL bKind) {
    std::vector<CQelPBaseRibbonElement*> found;
    for (int i = 0; i < pPanel->GetCount(); ++i)
        if ((pPanel->GetElement(i)->IsKindOf(pClass) != FALSE) == (bKind != FALSE))
            found.push_back(pPanel->GetElement(i));
    return found;
}

class PanelOfGallery : public testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        ASSERT_TRUE(host.IsMade());
    }
    DisplayRecordScope display;
    RibbonFrame host;
};

TEST(RibbonPanelForAGallery, ThePanelMadeForAGalleryShowsItsPopup) {
    CQelPRibbonPaletteButton gallery(kLayoutGalleryID, L"g");
    CQelPRibbonPanel panel(&gallery);
    EXPECT_EQ(&gallery, panel.GetPaletteButton());
    EXPECT_TRUE(panel.IsPaletteMode());
    EXPECT_FALSE(panel.IsMenuMode());
    EXPECT_EQ(0, panel.GetCount());
}

TEST_F(PanelOfGallery, ThePanelsLayoutPlacesTheGridAndEmptiesTheOldMenuAreas) {
    CQelPRibbonPaletteButton gallery(kLayoutGalleryID, L"g");
    gallery.AddSubItem(new CQelPRibbonButton(0x5241, L"Above"), -1, TRUE);
    PrepareGallery(gallery, &host.bar(), 4);
    CQelPRibbonPanelMenuBar bar(&gallery);
    CQelPRibbonPanel* pPanel = bar.GetPanel();
    FontDC dc;
    pPanel->Reposition(dc.get(), CRect(0, 0, 32, 0));
    const CRect rectAbove = pPanel->GetPaletteMenuAreaTop();
    ASSERT_FALSE(rectAbove.IsRectEmpty());
    std::vector<CQelPBaseRibbonElement*> cells = ElementsOf(pPanel, RUNTIME_CLASS(CQelPRibbonPaletteIcon), TRUE);
    ASSERT_EQ(4u, cells.size());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CRect(CPoint((i % 2) * 16, rectAbove.bottom + (i / 2) * 16), CSize(16, 16)), cells[i]->GetRect())
            << i;
    EXPECT_TRUE(pPanel->GetCaptionRect().IsRectEmpty());
    EXPECT_EQ(rectAbove.bottom + 32, pPanel->GetRect().bottom) << "the natural height of two rows";
}

// The menu items' texts start after the widest small image among them;
// without any image after the category's small image, else after the
// menu's image column; an undo button's items keep theirs.
TEST_F(PanelOfGallery, TheMenuItemsTextsLineUpAfterTheImageColumn) {
    CSize sizeMenuImage;
    CQelPToolBar::GetMenuImageSize(sizeMenuImage);
    const int cxMenuColumn = 2 * CQelPVisualManager::GetInstance()->GetMenuImageMargin() + sizeMenuImage.cx;
    CQelPRibbonCategory category;
    FillStrip(category.GetSmallImages(), CSize(20, 20), 2);
    struct Case {
        BOOL bUndo, bIcon, bCategory;
        int nOffset;
        const char* what;
    } cases[] = {
        {FALSE, TRUE, TRUE, 16, "the widest small image"},
        {FALSE, FALSE, TRUE, 20, "the category's small image"},
        {FALSE, FALSE, FALSE, cxMenuColumn, "the menu's image column"},
        {TRUE, FALSE, FALSE, 0, "an undo button's items"},
    };
    for (const Case& c : cases) {
        CQelPRibbonPaletteButton plain(kLayoutGalleryID, L"g");
        CQelPRibbonUndoButton undo(kLayoutGalleryID + 1, L"u");
        CQelPRibbonPaletteButton& gallery = c.bUndo ? undo : plain;
        if (c.bCategory) gallery.SetParentCategory(&category);
        gallery.AddSubItem(new CQelPRibbonButton(0x5242, L"Above"), -1, TRUE);
        if (c.bIcon)
            gallery.AddSubItem(new CQelPRibbonButton(0x5243, L"Below", ::LoadIcon(NULL, IDI_APPLICATION)));
        else
            gallery.AddSubItem(new CQelPRibbonButton(0x5243, L"Below"));
        PrepareGallery(gallery, &host.bar(), 4);
        CQelPRibbonPanelMenuBar bar(&gallery);
        CQelPRibbonPanel* pPanel = bar.GetPanel();
        FontDC dc;
        pPanel->RepositionPalette(dc.get(), CRect(0, 0, 120, 0));
        std::vector<CQelPBaseRibbonElement*> rows;
        for (int i = 0; i < pPanel->GetCount(); ++i) {
            const UINT nID = pPanel->GetElement(i)->GetID();
            if (nID == 0x5242 || nID == 0x5243) rows.push_back(pPanel->GetElement(i));
        }
        ASSERT_EQ(2u, rows.size()) << c.what;
        for (CQelPBaseRibbonElement* p : rows) EXPECT_EQ(c.nOffset, p->GetTextLeftOverride()) << c.what;
    }
}

// A panel that keeps the elements it redraws.
class RedrawLog : public CQelPRibbonPanel {
public:
    void RedrawElement(CQelPBaseRibbonElement* pElement) override {
        redrawn.push_back(pElement);
        CQelPRibbonPanel::RedrawElement(pElement);
    }
    std::vector<CQelPBaseRibbonElement*> redrawn;
};

TEST(RibbonPanelHighlight, TheElementTheMouseLeavesIsRedrawnThroughThePanel) {
    RedrawLog panel;
    CQelPRibbonButton* pLeft = new CQelPRibbonButton(0x5250, L"L");
    CQelPRibbonButton* pRight = new CQelPRibbonButton(0x5251, L"R");
    pLeft->SetRect(CRect(0, 0, 30, 20));
    pRight->SetRect(CRect(30, 0, 60, 20));
    panel.Add(pLeft);
    panel.Add(pRight);
    panel.Highlight(TRUE, CPoint(10, 10));
    ASSERT_EQ(pLeft, panel.GetHighlighted());
    panel.redrawn.clear();
    panel.Highlight(TRUE, CPoint(40, 10));
    EXPECT_EQ(pRight, panel.GetHighlighted());
    ASSERT_EQ(1u, panel.redrawn.size());
    EXPECT_EQ(pLeft, panel.redrawn[0]);
}

}  // namespace
