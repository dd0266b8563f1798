// The ribbon gallery and its item elements: sizes and reduction, the ribbon
// window of the grid and its scrolling, group captions, the process-wide
// selection, same-id galleries, item texts, accessibility, check boxes and
// labels.
#include <functional>
#include <gtest/gtest.h>

#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonComboGalleryCtrl.h"
#include "CQelPRibbonLabel.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "RibbonLook.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

const int kSlotGalleryCheckBox = 194;

// An owner-drawn gallery of n items of the size.
void MakeGalleryCells(CQelPRibbonPaletteButton& gallery, CSize sizeItem, int nItems) {
    gallery.SetOwnerDraw(TRUE);
    gallery.GetImages().SetImageSize(sizeItem);
    gallery.SetItemCount(nItems);
}

// Lays the gallery out in the rectangle (its items made first).
void PlaceGallery(CQelPRibbonPaletteButton& gallery, const CRect& rect) {
    FontDC dc;
    gallery.GetRegularSize(dc.get());
    gallery.SetRect(rect);
    gallery.OnAfterChangeRect(dc.get());
}

// A rectangle that holds nColumns x nRows normal cells (item + 8) of the
// item size, with the navigation column beside them.
CRect GalleryGridRect(const CQelPRibbonPaletteButton& gallery, CSize sizeItem, int nColumns, int nRows) {
    const int cxNav = gallery.GetDropDownImageWidth() + 6;
    return CRect(0, 0, nColumns * (sizeItem.cx + 8) + cxNav, nRows * (sizeItem.cy + 8) + 8);
}

// Every test starts and ends with no selection kept.
class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        QelPaletteSelectionMap.RemoveAll();
    }
    void TearDown() override { QelPaletteSelectionMap.RemoveAll(); }
    DisplayRecordScope display_;
};

// An item of a gallery made by customization puts the bar's gallery of the
// same command on the quick access toolbar, not a copy of the custom one.
TEST_F(Gallery, AnItemOfACustomGalleryAddsTheBarsGalleryOfItsCommand) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonPanel* pPanel = host.bar().AddCategory(L"Home")->AddPanel(L"Styles");
    CQelPRibbonPaletteButton* pGallery = new CQelPRibbonPaletteButton(0x8100, L"Styles");
    MakeGalleryCells(*pGallery, CSize(16, 16), 4);
    pPanel->Add(pGallery);
    CQelPRibbonPaletteButton custom(0x8100, L"Custom");
    MakeGalleryCells(custom, CSize(16, 16), 4);
    custom.SetCustom(TRUE);
    custom.SetParentRibbonBar(&host.bar());
    CQelPRibbonPaletteIcon item(&custom, 1);
    CQelPRibbonQuickAccessToolbar& toolbar = host.bar().GetQuickAccessToolbar();
    const int nBefore = toolbar.GetCount();
    ASSERT_TRUE(item.AddToQuickAccessToolbar(&toolbar));
    ASSERT_EQ(nBefore + 1, toolbar.GetCount());
    CQelPBaseRibbonElement* pAdded = NULL;
    for (int i = 0; i < toolbar.GetCount(); ++i)
        if (toolbar.GetButton(i)->GetID() == 0x8100) pAdded = toolbar.GetButton(i);
    ASSERT_NE(nullptr, pAdded);
    EXPECT_EQ(CString(L"Styles"), pAdded->GetText());
    toolbar.RemoveCommands();
}

// A checked list row with the image-only check is filled plain and only its
// image part is filled and framed checked; in a menu with the gutter the
// row is filled plain and the menu's check mark stands in the gutter.
TEST_F(Gallery, ACheckedListRowChecksItsImageOnlyOrShowsTheMenuCheckInTheGutter) {
    const CRect rectRow(0, 0, 160, 24);
    {
        RibbonLookScope look;
        CQelPRibbonPaletteButton gallery(1, L"g");
        MakeGalleryCells(gallery, CSize(16, 16), 3);
        gallery.SetMenuOnly(TRUE);
        CQelPRibbonPanelMenuBar bar(&gallery);
        gallery.EnableMenuListMode(&bar, TRUE);
        ASSERT_TRUE(gallery.IsMenuListMode());
        CQelPRibbonPaletteIcon row(&gallery, 0);
        row.SetRect(rectRow);
        row.SetChecked(TRUE);
        DibCanvas canvas(200, 40);
        look.ClearLog();
        row.OnDraw(&canvas.cdc());
        const auto& fills = RibbonLook::Fills();
        ASSERT_EQ(2u, fills.size());
        EXPECT_FALSE(fills[0].checked);
        EXPECT_EQ(rectRow, fills[0].rect) << "the whole row, plain";
        EXPECT_TRUE(fills[1].checked);
        const int cxImage = 16 + 2 * row.GetMargins().cx + 2;
        EXPECT_EQ(CRect(0, 0, cxImage, 24), fills[1].rect) << "the image part, checked";
        EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawRibbonButtonBorder)) << "the image part's frame only";
        EXPECT_EQ(rectRow, row.GetRect());
        EXPECT_TRUE(row.IsChecked());
    }
    {
        RibbonLookScope look;
        CQelPRibbonPaletteButton gallery(2, L"g");
        MakeGalleryCells(gallery, CSize(16, 16), 3);
        gallery.SetMenuOnly(TRUE);
        gallery.SetMenuSideBar(TRUE);
        CQelPRibbonPanelMenuBar bar(&gallery);
        gallery.EnableMenuListMode(&bar, FALSE);
        CQelPRibbonPaletteIcon row(&gallery, 0);
        row.SetParentMenu(&bar);
        row.SetRect(rectRow);
        row.SetChecked(TRUE);
        DibCanvas canvas(200, 40);
        look.ClearLog();
        row.OnDraw(&canvas.cdc());
        const auto& fills = RibbonLook::Fills();
        ASSERT_EQ(1u, fills.size());
        EXPECT_FALSE(fills[0].checked) << "the gutter shows the check";
        EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawRibbonMenuCheckFrame));
        EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawMenuCheck));
        EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawRibbonButtonBorder));
        row.SetChecked(FALSE);
        look.ClearLog();
        row.OnDraw(&canvas.cdc());
        EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawMenuCheck)) << "an unchecked row has no mark";
    }
}

// --- sizes and reduction ------------------------------------------------

TEST_F(Gallery, ItemsUpToOneAndAHalfSmallImagesUseSmallCells) {
    ImageCategory category;  // small images 16 x 16, large 32 x 32
    FontDC dc;
    CQelPRibbonPaletteButton small(1, L"g");
    small.SetParentCategory(&category);
    MakeGalleryCells(small, CSize(24, 24), 12);
    const int cxExtra = small.GetDropDownImageWidth() + 12;
    // Rows: max(3, 2 x 32 / 24 = 2) = 3.
    EXPECT_EQ(CSize(6 * 24 + cxExtra, 3 * 24 + 6), small.GetRegularSize(dc.get()));
    EXPECT_TRUE(small.IsSmallIcons());

    CQelPRibbonPaletteButton normal(2, L"g");
    normal.SetParentCategory(&category);
    MakeGalleryCells(normal, CSize(25, 25), 12);
    normal.SetInitialMode();
    EXPECT_EQ(CSize((25 + 8) * 6 + cxExtra, 25 + 18), normal.GetRegularSize(dc.get()));
    EXPECT_FALSE(normal.IsSmallIcons());

    // Small cells of 10 pixels: max(3, 64 / 10 = 6) = 6 rows.
    CQelPRibbonPaletteButton tiny(3, L"g");
    tiny.SetParentCategory(&category);
    MakeGalleryCells(tiny, CSize(10, 10), 12);
    EXPECT_EQ(CSize(6 * 10 + cxExtra, 6 * 10 + 6), tiny.GetRegularSize(dc.get()));
}

TEST_F(Gallery, TheApplicationsColumnsAndACollapsedPanelsThree) {
    FontDC dc;
    CQelPRibbonPaletteButton gallery(1, L"g");
    MakeGalleryCells(gallery, CSize(30, 30), 12);
    gallery.SetInitialColumns(4);
    gallery.SetInitialMode();
    EXPECT_EQ((30 + 8) * 4 + gallery.GetDropDownImageWidth() + 12, gallery.GetRegularSize(dc.get()).cx);

    // In the popup of a collapsed panel: the bar copies the panel, as the
    // panel's popup makes it, and keeps the panel's category; it shows the
    // one panel, not the whole category.
    CQelPRibbonBar ribbon;
    CQelPRibbonPanel* pPanel = ribbon.AddCategory(L"Home")->AddPanel(L"Panel");
    CQelPRibbonPaletteButton* pInPanel = new CQelPRibbonPaletteButton(2, L"g");
    MakeGalleryCells(*pInPanel, CSize(30, 30), 12);
    pInPanel->SetInitialColumns(4);
    pPanel->Add(pInPanel);
    CQelPRibbonPanelMenuBar popup(*pPanel);
    ASSERT_NE(nullptr, popup.GetCategory());
    ASSERT_EQ(nullptr, popup.GetShownCategory());
    CQelPRibbonPaletteButton* pCopy = DYNAMIC_DOWNCAST(CQelPRibbonPaletteButton, popup.GetPanel()->GetElement(0));
    ASSERT_NE(nullptr, pCopy);
    ASSERT_EQ(&popup, pCopy->GetParentMenuBar());
    pCopy->SetInitialMode();
    EXPECT_EQ(3, (pCopy->GetRegularSize(dc.get()), pCopy->GetColumns()));
}

TEST_F(Gallery, ReductionDropsAColumnWhileMoreThanThreeThenCollapsesUntilTheInitialMode) {
    FontDC dc;
    CQelPRibbonPaletteButton gallery(1, L"g");
    MakeGalleryCells(gallery, CSize(30, 30), 12);
    gallery.SetInitialColumns(5);
    gallery.SetInitialMode();
    gallery.GetRegularSize(dc.get());
    ASSERT_EQ(5, gallery.GetColumns());
    const int arColumns[] = {4, 3};
    for (int nColumns : arColumns) {
        ASSERT_TRUE(gallery.CanBeReduced());
        gallery.ReduceSize(dc.get());
        EXPECT_EQ(nColumns, gallery.GetColumns());
        EXPECT_FALSE(gallery.IsCollapsed());
    }
    gallery.ReduceSize(dc.get());
    EXPECT_TRUE(gallery.IsCollapsed());
    EXPECT_TRUE(gallery.IsButtonMode());
    EXPECT_FALSE(gallery.CanBeReduced());

    gallery.SetInitialMode();
    EXPECT_FALSE(gallery.IsCollapsed());
    gallery.GetRegularSize(dc.get());
    EXPECT_EQ(5, gallery.GetColumns());
}

TEST_F(Gallery, MenuOnlyAndCustomGalleriesAreNotReduced) {
    CQelPRibbonPaletteButton menuOnly(1, L"g");
    menuOnly.SetMenuOnly();
    EXPECT_FALSE(menuOnly.CanBeReduced());
    CQelPRibbonPaletteButton custom(2, L"g");
    custom.SetCustom();
    EXPECT_FALSE(custom.CanBeReduced());
}

// --- the ribbon window of the grid --------------------------------------

TEST_F(Gallery, TwentyItemsInRowsOfSixWithTwoShownScrollTwoRows) {
    const CSize sizeItem(30, 30);
    CQelPRibbonPaletteButton gallery(1, L"g");
    MakeGalleryCells(gallery, sizeItem, 20);
    PlaceGallery(gallery, GalleryGridRect(gallery, sizeItem, 6, 2));
    EXPECT_EQ(6, gallery.GetIconsInRow());
    EXPECT_EQ(2, gallery.GetVisibleRows());
    EXPECT_EQ(2, gallery.GetScrollMax());  // 20 / 6 = 3, remainder 2: 4 rows - 2
    // Rows 0 and 1 show, the rest is scrolled out.
    EXPECT_FALSE(gallery.GetItem(11)->GetRect().IsRectEmpty());
    EXPECT_TRUE(gallery.GetItem(12)->GetRect().IsRectEmpty());
    EXPECT_TRUE(gallery.GetItem(0)->IsFirstInRow());
    EXPECT_TRUE(gallery.GetItem(5)->IsLastInRow());
    EXPECT_TRUE(gallery.GetItem(6)->IsLastRow());
    EXPECT_EQ(gallery.GetItem(0)->GetRect().right, gallery.GetItem(1)->GetRect().left);
    EXPECT_EQ(sizeItem.cx + 8, gallery.GetItem(0)->GetRect().Width());
}

// The maximum never goes below 0: a grid that fits its window has nothing
// to scroll, and scrolling down there leaves the first row at 0.
TEST_F(Gallery, FewerItemsThanTheWindowHoldsHaveNothingToScroll) {
    const CSize sizeItem(30, 30);
    CQelPRibbonPaletteButton gallery(1, L"g");
    MakeGalleryCells(gallery, sizeItem, 3);
    PlaceGallery(gallery, GalleryGridRect(gallery, sizeItem, 6, 2));
    EXPECT_EQ(0, gallery.GetScrollMax());
    CQelPRibbonPaletteIcon* pDown = gallery.GetNavElement(QelPaletteNav::ScrollDown);
    ASSERT_NE(nullptr, pDown);
    EXPECT_TRUE(pDown->IsDisabled());
    gallery.OnClickItem(pDown);
    EXPECT_EQ(0, gallery.GetFirstVisibleRow());
    // A click on an item sets no negative first row either.
    gallery.OnClickItem(gallery.GetItem(2));
    EXPECT_EQ(0, gallery.GetFirstVisibleRow());
    EXPECT_FALSE(gallery.GetItem(2)->GetRect().IsRectEmpty());
}

TEST_F(Gallery, TheScrollButtonsAreDisabledAtTheirEnds) {
    const CSize sizeItem(30, 30);
    CQelPRibbonPaletteButton gallery(1, L"g");
    MakeGalleryCells(gallery, sizeItem, 20);
    PlaceGallery(gallery, GalleryGridRect(gallery, sizeItem, 6, 2));
    CQelPRibbonPaletteIcon* pUp = gallery.GetNavElement(QelPaletteNav::ScrollUp);
    CQelPRibbonPaletteIcon* pDown = gallery.GetNavElement(QelPaletteNav::ScrollDown);
    EXPECT_TRUE(pUp->IsDisabled());
    EXPECT_FALSE(pDown->IsDisabled());
    gallery.OnClickItem(pUp);
    EXPECT_EQ(0, gallery.GetFirstVisibleRow());

    gallery.OnClickItem(pDown);
    gallery.OnClickItem(pDown);
    EXPECT_EQ(2, gallery.GetFirstVisibleRow());
    EXPECT_FALSE(pUp->IsDisabled());
    EXPECT_TRUE(pDown->IsDisabled());
    gallery.OnClickItem(pDown);
    EXPECT_EQ(2, gallery.GetFirstVisibleRow());
    // Rows 2 and 3 show now.
    EXPECT_FALSE(gallery.GetItem(12)->GetRect().IsRectEmpty());
    EXPECT_TRUE(gallery.GetItem(11)->GetRect().IsRectEmpty());
}

TEST_F(Gallery, HoldingScrollDownRepeatsToTheLastRowAndStops) {
    const CSize sizeItem(30, 30);
    CQelPRibbonPaletteButton gallery(1, L"g");
    MakeGalleryCells(gallery, sizeItem, 30);  // 5 rows, 2 shown: maximum 3
    PlaceGallery(gallery, GalleryGridRect(gallery, sizeItem, 6, 2));
    CQelPRibbonPaletteIcon* pDown = gallery.GetNavElement(QelPaletteNav::ScrollDown);
    int nDelay = 0;
    EXPECT_TRUE(pDown->IsAutoRepeatMode(nDelay));
    EXPECT_FALSE(gallery.GetItem(0)->IsAutoRepeatMode(nDelay));
    int nRepeats = 0;
    while (pDown->OnAutoRepeat() && nRepeats < 10) ++nRepeats;
    EXPECT_EQ(3, nRepeats);
    EXPECT_EQ(3, gallery.GetFirstVisibleRow());
}

// Scrolls the ribbon window to the row with the scroll buttons.
void ScrollGalleryTo(CQelPRibbonPaletteButton& gallery, int nRow) {
    while (gallery.GetFirstVisibleRow() > nRow) gallery.OnClickItem(gallery.GetNavElement(QelPaletteNav::ScrollUp));
    while (gallery.GetFirstVisibleRow() < nRow) gallery.OnClickItem(gallery.GetNavElement(QelPaletteNav::ScrollDown));
}

TEST_F(Gallery, AClickOnAScrolledOutItemMakesItsRowFirstButNeverPastTheMaximum) {
    const CSize sizeItem(30, 30);
    CQelPRibbonPaletteButton gallery(1, L"g");
    MakeGalleryCells(gallery, sizeItem, 20);  // rows 0..3, maximum 2
    PlaceGallery(gallery, GalleryGridRect(gallery, sizeItem, 6, 2));
    struct {
        int startRow, item, firstRow;
    } cases[] = {{0, 13, 2}, {0, 19, 2}, {2, 0, 0}, {2, 7, 1}, {1, 8, 1}};
    for (const auto& c : cases) {
        ScrollGalleryTo(gallery, c.startRow);
        ASSERT_EQ(c.startRow, gallery.GetFirstVisibleRow());
        gallery.OnClickItem(gallery.GetItem(c.item));
        EXPECT_EQ(c.firstRow, gallery.GetFirstVisibleRow()) << c.item;
        EXPECT_FALSE(gallery.GetItem(c.item)->GetRect().IsRectEmpty()) << c.item;
        EXPECT_EQ(c.item, gallery.GetSelectedItem());
        EXPECT_TRUE(gallery.GetItem(c.item)->IsChecked());
    }
}

TEST_F(Gallery, TheNavigationColumnIsSplitInThirdsFromTheTop) {
    const CSize sizeItem(30, 30);
    CQelPRibbonPaletteButton gallery(1, L"g");
    MakeGalleryCells(gallery, sizeItem, 20);
    const CRect rect = GalleryGridRect(gallery, sizeItem, 6, 2);
    PlaceGallery(gallery, rect);
    CRect inner = rect;
    inner.DeflateRect(1, 3);
    inner.right -= 2;
    const int cxNav = gallery.GetDropDownImageWidth() + 6;
    const int nThird = inner.Height() / 3;
    EXPECT_EQ(CRect(inner.right - cxNav, inner.top, inner.right, inner.top + nThird),
              gallery.GetNavElement(QelPaletteNav::ScrollUp)->GetRect());
    EXPECT_EQ(CRect(inner.right - cxNav, inner.top + nThird, inner.right, inner.top + 2 * nThird),
              gallery.GetNavElement(QelPaletteNav::ScrollDown)->GetRect());
    EXPECT_EQ(CRect(inner.right - cxNav, inner.top + 2 * nThird, inner.right, inner.bottom),
              gallery.GetNavElement(QelPaletteNav::Menu)->GetRect());
}

// --- items, groups and the selection -------------------------------------

TEST_F(Gallery, GroupCaptionsComeBeforeEachGroupsFirstItem) {
    CQelPRibbonPaletteButton gallery(1, L"g");
    MakeGalleryCells(gallery, CSize(30, 30), 0);
    gallery.AddGroup(L"Shapes", 3);
    gallery.AddGroup(L"", 2);
    EXPECT_EQ(5, gallery.GetCount());
    PlaceGallery(gallery, CRect(0, 0, 300, 60));
    const CQelPRibbonElementArray& arIcons = gallery.GetIcons();
    ASSERT_EQ(2 + 5 + 3, arIcons.GetSize());
    const char* kinds = "LIIILIINNN";  // L caption, I item, N navigation
    for (int i = 0; i < 10; ++i) {
        const BOOL bCaption = arIcons[i]->IsKindOf(RUNTIME_CLASS(CQelPRibbonLabel));
        EXPECT_EQ(kinds[i] == 'L', bCaption) << i;
        // A caption is a heading wherever the gallery shows it.
        if (bCaption) EXPECT_TRUE(static_cast<CQelPRibbonLabel*>(arIcons[i])->IsMenuLabelStyle()) << i;
    }
    EXPECT_EQ(CString(L"   Shapes"), arIcons[0]->GetText());
    EXPECT_EQ(CString(L""), arIcons[4]->GetText());
    EXPECT_EQ(3, ((CQelPRibbonPaletteIcon*)arIcons[5])->GetIndex());
    EXPECT_EQ(QelPaletteNav::Menu, ((CQelPRibbonPaletteIcon*)arIcons[9])->GetIndex());
}

TEST_F(Gallery, TheSelectionIsKeptUnderThePaletteIdElseTheCommandId) {
    CQelPRibbonPaletteButton gallery(100, L"g");
    MakeGalleryCells(gallery, CSize(30, 30), 8);
    PlaceGallery(gallery, CRect(0, 0, 300, 60));
    gallery.SelectItem(3);
    EXPECT_EQ(3, CQelPRibbonPaletteButton::GetSavedSelection(100));
    EXPECT_TRUE(gallery.GetItem(3)->IsChecked());
    EXPECT_FALSE(gallery.GetItem(0)->IsChecked());

    CQelPRibbonPaletteButton keyed(101, L"g");
    keyed.SetPaletteID(900);
    MakeGalleryCells(keyed, CSize(30, 30), 8);
    keyed.SelectItem(5);
    EXPECT_EQ(5, CQelPRibbonPaletteButton::GetSavedSelection(900));
    EXPECT_EQ(-1, CQelPRibbonPaletteButton::GetSavedSelection(101));

    // A copy shows the selection; a gallery made later finds it kept.
    CQelPRibbonPaletteButton copy;
    copy.CopyFrom(keyed);
    EXPECT_EQ(5, copy.GetSelectedItem());
    EXPECT_TRUE(copy.GetItem(5)->IsChecked());
    {
        CQelPRibbonPaletteButton later(102, L"g");
        later.SetPaletteID(900);
        EXPECT_EQ(5, CQelPRibbonPaletteButton::GetSavedSelection(later.GetSelectionKey()));
    }
    EXPECT_EQ(5, CQelPRibbonPaletteButton::GetSavedSelection(900)) << "the entry outlives the gallery";
    keyed.RemoveAll();
    EXPECT_EQ(-1, CQelPRibbonPaletteButton::GetSavedSelection(900));
    EXPECT_EQ(0, keyed.GetCount());
}

// Two galleries with one command id on a ribbon bar's panels.
class SameIdGalleries : public Gallery {
protected:
    void SetUp() override {
        Gallery::SetUp();
        ASSERT_TRUE(frame_.IsMade());
        CQelPRibbonCategory* pCategory = frame_.bar().AddCategory(L"Home");
        CQelPRibbonPanel* pPanel = pCategory->AddPanel(L"Styles");
        first_ = new CQelPRibbonPaletteButton(300, L"styles");
        second_ = new CQelPRibbonPaletteButton(300, L"styles");
        for (CQelPRibbonPaletteButton* p : {first_, second_}) {
            MakeGalleryCells(*p, CSize(60, 60), 6);
            pPanel->Add(p);
            PlaceGallery(*p, CRect(0, 0, 250, 80));
        }
    }
    RibbonFrame frame_;
    CQelPRibbonPaletteButton* first_ = nullptr;   // owned by the panel
    CQelPRibbonPaletteButton* second_ = nullptr;  // owned by the panel
};

TEST_F(SameIdGalleries, AClickedItemIsSelectedInEveryGalleryOfTheId) {
    first_->OnClickItem(first_->GetItem(4));
    EXPECT_EQ(4, second_->GetSelectedItem());
    EXPECT_TRUE(second_->GetItem(4)->IsChecked());
    EXPECT_EQ(4, CQelPRibbonPaletteButton::GetSavedSelection(300));
}

TEST_F(SameIdGalleries, SpaceTogglesAnItemsCheckBoxAndTheOtherGalleryFollows) {
    RibbonLookScope look;
    look.Set(kSlotGalleryCheckBox, CSize(13, 13));
    for (CQelPRibbonPaletteButton* p : {first_, second_}) {
        p->EnableItemCheckBoxes(TRUE, TRUE, 3);
        PlaceGallery(*p, CRect(0, 0, 250, 80));
    }
    CQelPRibbonPaletteIcon* pItem = first_->GetItem(1);
    ASSERT_FALSE(pItem->GetCheckBoxRect().IsRectEmpty());
    EXPECT_TRUE(pItem->OnProcessKey(VK_SPACE));
    EXPECT_TRUE(pItem->IsCheckBoxChecked());
    EXPECT_TRUE(second_->GetItem(1)->IsCheckBoxChecked());
    EXPECT_FALSE(second_->GetItem(0)->IsCheckBoxChecked());
    EXPECT_FALSE(pItem->OnProcessKey(VK_RETURN));
    EXPECT_TRUE(pItem->OnProcessKey(VK_SPACE));
    EXPECT_FALSE(second_->GetItem(1)->IsCheckBoxChecked());
}

TEST_F(Gallery, TextAndImageFollowTheSelectionWhenAsked) {
    CQelPRibbonPaletteButton gallery(1, L"g");
    const COLORREF colors[] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};
    gallery.GetImages().SetImageSize(CSize(16, 16));
    for (COLORREF c : colors) {
        HBITMAP hbmp = OpaqueBitmap(16, 16, [c](int, int) { return c; });
        gallery.GetImages().AddImage(hbmp, TRUE);
        ::DeleteObject(hbmp);
    }
    gallery.SetItemToolTip(2, L"Blue\nA blue box\nblue");
    PlaceGallery(gallery, CRect(0, 0, 300, 60));
    gallery.SelectItem(2);
    EXPECT_EQ(CString(L""), gallery.GetDescription()) << "the texts stay without the option";

    gallery.SetTextFollowsSelection();
    gallery.SelectItem(2);
    EXPECT_EQ(CString(L"Blue"), gallery.CQelPBaseRibbonElement::GetToolTipText());
    EXPECT_EQ(CString(L"A blue box"), gallery.GetDescription());

    gallery.SetImageFollowsSelection();
    DibCanvas canvas(40, 40);
    gallery.DrawImage(&canvas.cdc(), TRUE, CRect(4, 4, 20, 20));
    EXPECT_EQ(RGB(0, 0, 200), canvas.Pixel(12, 12));
    gallery.SelectItem(1);
    gallery.DrawImage(&canvas.cdc(), TRUE, CRect(4, 4, 20, 20));
    EXPECT_EQ(RGB(0, 200, 0), canvas.Pixel(12, 12));
}

// --- texts and accessibility --------------------------------------------

TEST_F(Gallery, NavigationTooltipsNameTheRowsShown) {
    const CSize sizeItem(30, 30);
    CQelPRibbonPaletteButton oneRow(1, L"g");
    MakeGalleryCells(oneRow, sizeItem, 18);  // 3 rows, 1 shown
    PlaceGallery(oneRow, GalleryGridRect(oneRow, sizeItem, 6, 1));
    ASSERT_EQ(1, oneRow.GetVisibleRows());
    EXPECT_EQ(CString(L"第 1 行，共 3 行"), oneRow.GetNavElement(QelPaletteNav::ScrollDown)->GetToolTipText());
    EXPECT_EQ(CString(L"更多"), oneRow.GetNavElement(QelPaletteNav::Menu)->GetToolTipText());

    CQelPRibbonPaletteButton twoRows(2, L"g");
    MakeGalleryCells(twoRows, sizeItem, 30);  // 5 rows, 2 shown
    PlaceGallery(twoRows, GalleryGridRect(twoRows, sizeItem, 6, 2));
    EXPECT_EQ(CString(L"第 1-2 行，共 5 行"), twoRows.GetNavElement(QelPaletteNav::ScrollUp)->GetToolTipText());
}

TEST_F(Gallery, ItemTextsComeFromTheTooltipRecord) {
    CQelPRibbonPaletteButton gallery(1, L"g");
    MakeGalleryCells(gallery, CSize(30, 30), 3);
    gallery.SetItemToolTip(0, L"Tip\nDescription\nText");
    gallery.SetItemToolTip(1, L"Only a tip");
    PlaceGallery(gallery, CRect(0, 0, 300, 60));
    EXPECT_EQ(CString(L"Tip"), gallery.GetItem(0)->GetToolTipText());
    EXPECT_EQ(CString(L"Description"), gallery.GetItem(0)->GetDescription());
    EXPECT_EQ(CString(L"Text"), gallery.GetItem(0)->GetItemText());
    EXPECT_EQ(CString(L"Only a tip"), gallery.GetItem(1)->GetItemText()) << "the text falls back to the tooltip";
    EXPECT_EQ(CString(L""), gallery.GetItem(2)->GetToolTipText());
}

TEST_F(Gallery, ItemsAreListItemsAndTheMenuButtonADropDownGrid) {
    CQelPRibbonPaletteButton gallery(1, L"Styles");
    MakeGalleryCells(gallery, CSize(30, 30), 3);
    gallery.SetItemToolTip(1, L"Second");
    PlaceGallery(gallery, CRect(0, 0, 300, 60));

    QelAccessibilityData data;
    CQelPRibbonPaletteIcon* pItem = gallery.GetItem(1);
    pItem->FillAccessibilityData(NULL, data);
    EXPECT_EQ(34, data.m_nAccRole);
    EXPECT_EQ(CString(L"Second"), data.m_strAccName);
    EXPECT_EQ(CString(L"DoubleClick"), data.m_strAccDefAction);
    EXPECT_EQ(0x300000, data.m_nAccHit & 0x300000);
    EXPECT_EQ(0, data.m_nAccHit & 0x16);
    pItem->SetHighlighted(TRUE);
    pItem->SetChecked(TRUE);
    pItem->FillAccessibilityData(NULL, data);
    EXPECT_EQ(0x300000 | 0x6 | 0x10, data.m_nAccHit & (0x300000 | 0x16));

    CQelPRibbonPaletteIcon* pMenu = gallery.GetNavElement(QelPaletteNav::Menu);
    pMenu->FillAccessibilityData(NULL, data);
    EXPECT_EQ(58, data.m_nAccRole);
    EXPECT_EQ(CString(L"Styles"), data.m_strAccName);
    EXPECT_EQ(CString(L"更多"), data.m_strAccValue);
    EXPECT_EQ(0x40000000, data.m_nAccHit & 0x40000000);
    EXPECT_EQ(CString(L"Open"), data.m_strAccDefAction);
    CQelPPopupMenu menu;
    pMenu->SetDroppedDown(&menu);
    pMenu->FillAccessibilityData(NULL, data);
    EXPECT_EQ(CString(L"Close"), data.m_strAccDefAction);
    EXPECT_EQ(8, data.m_nAccHit & 8);
    pMenu->SetDroppedDown(NULL);

    gallery.FillAccessibilityData(NULL, data);
    EXPECT_EQ(58, data.m_nAccRole);
}

// --- check boxes and labels ---------------------------------------------

TEST_F(Gallery, CheckBoxesSitInTheirCornerNudgedTwoPixelsOutward) {
    RibbonLookScope look;
    const CSize b(13, 13);
    look.Set(kSlotGalleryCheckBox, b);
    struct {
        int corner;
        CPoint topLeft;  // in the item deflated by 5: (5, 5, 55, 55) of (0, 0, 60, 60)
    } cases[] = {{0, CPoint(5 - 2, 5)},
                 {1, CPoint(5 - 2, 55 - 13)},
                 {2, CPoint(55 - 13 + 2, 5)},
                 {3, CPoint(55 - 13 + 2, 55 - 13)}};
    for (const auto& c : cases) {
        CQelPRibbonPaletteButton gallery(1, L"g");
        MakeGalleryCells(gallery, CSize(52, 52), 1);
        gallery.EnableItemCheckBoxes(TRUE, TRUE, c.corner);
        PlaceGallery(gallery, CRect(0, 0, 300, 80));
        CQelPRibbonPaletteIcon* pItem = gallery.GetItem(0);
        pItem->SetRect(CRect(0, 0, 60, 60));
        pItem->PlaceCheckBox();
        EXPECT_EQ(CRect(c.topLeft, b), pItem->GetCheckBoxRect()) << c.corner;
    }
    // An item smaller than twice the box plus 4 has none.
    CQelPRibbonPaletteButton gallery(1, L"g");
    MakeGalleryCells(gallery, CSize(52, 52), 1);
    gallery.EnableItemCheckBoxes();
    PlaceGallery(gallery, CRect(0, 0, 300, 80));
    CQelPRibbonPaletteIcon* pItem = gallery.GetItem(0);
    pItem->SetRect(CRect(0, 0, 2 * 13 + 3, 60));
    pItem->PlaceCheckBox();
    EXPECT_TRUE(pItem->GetCheckBoxRect().IsRectEmpty());
    pItem->SetRect(CRect(0, 0, 2 * 13 + 4, 2 * 13 + 4));
    pItem->PlaceCheckBox();
    EXPECT_FALSE(pItem->GetCheckBoxRect().IsRectEmpty());
}

// The topmost and bottommost rows of the canvas holding the colour, in
// the rectangle; (-1, -1) without one.
std::pair<int, int> GalleryRowsOf(const DibCanvas& canvas, COLORREF color, const CRect& rect) {
    int top = -1, bottom = -1;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (canvas.Pixel(x, y) == color) {
                if (top < 0) top = y;
                bottom = y;
            }
    return {top, bottom};
}

TEST_F(Gallery, LabelsLieAtTheTopOrCentredOverTheImage) {
    RibbonLookScope look;
    const COLORREF kLabel = RGB(0, 0, 255);
    std::pair<int, int> rows[2];
    const int positions[] = {0, 1};
    for (int i = 0; i < 2; ++i) {
        CQelPRibbonPaletteButton gallery(1, L"g");
        gallery.GetImages().SetImageSize(CSize(80, 80));
        HBITMAP hbmp = OpaqueBitmap(80, 80, [](int, int) { return RGB(255, 255, 255); });
        gallery.GetImages().AddImage(hbmp, TRUE);
        ::DeleteObject(hbmp);
        gallery.SetItemToolTip(0, L"\n\nLabel");
        gallery.EnableItemLabels(TRUE, positions[i], kLabel);
        PlaceGallery(gallery, CRect(0, 0, 200, 110));
        CQelPRibbonPaletteIcon* pItem = gallery.GetItem(0);
        ASSERT_FALSE(pItem->GetRect().IsRectEmpty());
        DibCanvas canvas(200, 120);
        CFont* pOld = canvas.cdc().SelectObject(&g_QelGlobalData.fontRegular);
        canvas.cdc().SetBkMode(TRANSPARENT);
        pItem->OnDraw(&canvas.cdc());
        canvas.cdc().SelectObject(pOld);
        rows[i] = GalleryRowsOf(canvas, kLabel, pItem->GetRect());
        ASSERT_GE(rows[i].first, 0) << positions[i];
    }
    const int yTopLabelMiddle = (rows[0].first + rows[0].second) / 2;
    const int yCentredMiddle = (rows[1].first + rows[1].second) / 2;
    EXPECT_LT(yTopLabelMiddle + 10, yCentredMiddle);
}

// The gallery's strip keeps its faded and shadow variants while the ribbon
// image scale stays; after a change of the scale the next drawing of the
// gallery rebuilds them (a stale 1 x 1 stand-in shows which).
TEST_F(Gallery, ItsStripsVariantsAreRebuiltWhenTheImageScaleChanged) {
    const CSize sizeItem(30, 30);
    CQelPRibbonPaletteButton gallery(1, L"g");
    FillStrip(gallery.GetImages(), sizeItem, 6);
    PlaceGallery(gallery, GalleryGridRect(gallery, sizeItem, 6, 1));
    ASSERT_FALSE(gallery.IsButtonMode());
    CQelPToolBarImages& strip = gallery.GetImages();
    strip.CreateStateBitmap(1);
    ASSERT_NE(nullptr, strip.GetImageWellShadow());
    auto markStale = [&] {
        ::DeleteObject(strip.m_hbmShadowed);
        strip.m_hbmShadowed = ::CreateBitmap(1, 1, 1, 32, NULL);
    };
    auto shadowWidth = [&] {
        BITMAP bm = {};
        return strip.GetImageWellShadow() != NULL && ::GetObject(strip.GetImageWellShadow(), sizeof(bm), &bm) != 0
                   ? (int)bm.bmWidth
                   : -1;
    };
    DibCanvas canvas(400, 100);
    markStale();
    gallery.OnDraw(&canvas.cdc());
    EXPECT_EQ(1, shadowWidth()) << "the same scale keeps them";
    display_.SetDpiScale(1.5);
    gallery.OnDraw(&canvas.cdc());
    EXPECT_EQ(6 * sizeItem.cx, shadowWidth()) << "rebuilt for 1.5";
    markStale();
    gallery.OnDraw(&canvas.cdc());
    EXPECT_EQ(1, shadowWidth()) << "not at every drawing";
    display_.SetDpiScale(1.0);
    gallery.OnDraw(&canvas.cdc());
    EXPECT_EQ(6 * sizeItem.cx, shadowWidth()) << "rebuilt for 1.0";
}

// The key tip of a gallery shown in the ribbon hangs from the middle of its
// menu button, 3 pixels above the button's bottom; a gallery without a
// rectangle has none. A disabled gallery hits none of its items, and
// enabling or disabling the gallery passes to every item.
TEST_F(Gallery, TheKeyTipHangsFromTheMenuButtonAndADisabledGalleryHitsNothing) {
    const CSize sizeItem(30, 30);
    CQelPRibbonPaletteButton gallery(1, L"g");
    gallery.SetKeys(L"G");
    MakeGalleryCells(gallery, sizeItem, 12);
    PlaceGallery(gallery, GalleryGridRect(gallery, sizeItem, 6, 1));
    FontDC dc;
    const CSize sizeTip = gallery.GetKeyTipSize(dc.get());
    ASSERT_NE(CSize(0, 0), sizeTip);
    const CRect rectMenu = gallery.GetNavElement(QelPaletteNav::Menu)->GetRect();
    ASSERT_FALSE(rectMenu.IsRectEmpty());
    EXPECT_EQ(CRect(CPoint(rectMenu.CenterPoint().x, rectMenu.bottom - 3), sizeTip),
              gallery.GetKeyTipRect(dc.get(), FALSE));

    CQelPRibbonPaletteIcon* pItem = gallery.GetItem(1);
    const CPoint ptItem = pItem->GetRect().CenterPoint();
    EXPECT_EQ(pItem, gallery.HitTest(ptItem));
    gallery.OnEnable(FALSE);
    gallery.SetDisabled(TRUE);
    EXPECT_TRUE(pItem->IsDisabled());
    EXPECT_TRUE(gallery.GetNavElement(QelPaletteNav::Menu)->IsDisabled());
    EXPECT_EQ(nullptr, gallery.HitTest(ptItem));
    gallery.SetDisabled(FALSE);
    gallery.OnEnable(TRUE);
    EXPECT_FALSE(pItem->IsDisabled());
    EXPECT_EQ(pItem, gallery.HitTest(ptItem));

    gallery.SetRect(CRect(0, 0, 0, 0));
    EXPECT_TRUE(gallery.GetKeyTipRect(dc.get(), FALSE).IsRectEmpty());
}

// A copy takes the items, the selection, the palette id and the options,
// and each item's check box state when both have as many elements.
TEST_F(Gallery, ACopyTakesTheItemsSelectionOptionsAndCheckBoxes) {
    const CSize sizeItem(30, 30);
    CQelPRibbonPaletteButton source(1, L"g");
    MakeGalleryCells(source, sizeItem, 5);
    source.EnableItemCheckBoxes(TRUE, FALSE, 1);
    source.SetPaletteID(0x9301);
    source.SetMenuColumns(2);
    source.EnableMenuResize(TRUE, TRUE);
    PlaceGallery(source, GalleryGridRect(source, sizeItem, 6, 1));
    source.SelectItem(3);
    source.SetItemChecked(1, TRUE);

    CQelPRibbonPaletteButton copy(2, L"c");
    copy.CopyFrom(source);
    EXPECT_EQ(5, copy.GetCount());
    EXPECT_EQ(0x9301u, copy.GetPaletteID());
    EXPECT_EQ(3, copy.GetSelectedItem());
    EXPECT_EQ(2, copy.GetMenuColumns());
    EXPECT_TRUE(copy.IsMenuResizeEnabled());
    EXPECT_TRUE(copy.IsMenuResizeVertical());
    EXPECT_TRUE(copy.IsOwnerDraw());
    EXPECT_TRUE(copy.HasItemCheckBoxes());
    EXPECT_FALSE(copy.IsCheckBoxOnImage());
    EXPECT_EQ(1, copy.GetCheckBoxCorner());
    ASSERT_NE(nullptr, copy.GetItem(4)) << "the items are made again";
    EXPECT_TRUE(copy.GetItem(3)->IsChecked());
    EXPECT_FALSE(copy.GetItem(0)->IsChecked());
    EXPECT_TRUE(copy.GetItem(1)->IsCheckBoxChecked());
    EXPECT_FALSE(copy.GetItem(2)->IsCheckBoxChecked());
}

// The gallery control's images: a bitmap cut into images of the given
// width and its height; under a display scale the strip is resized by it
// and its faded and shadow variants are made for that scale.
TEST_F(Gallery, TheGalleryControlsImagesAreResizedByTheDisplayScale) {
    struct {
        double scale;
        CSize image;
    } cases[] = {{1.0, CSize(16, 16)}, {1.5, CSize(24, 24)}};
    for (const auto& c : cases) {
        display_.SetDpiScale(c.scale);
        CQelPRibbonComboGalleryCtrl combo;
        ASSERT_TRUE(combo.SetImages(31201, 16)) << c.scale;
        CQelPToolBarImages& strip = combo.GetGallery().GetImages();
        EXPECT_EQ(4, strip.GetCount()) << c.scale;
        EXPECT_EQ(c.image, strip.GetImageSize()) << c.scale;
        EXPECT_EQ(c.scale, strip.m_dblImageScaleTag) << c.scale;
    }
}

// A gallery with items shows its grid in the ribbon; it is a plain button
// on the quick access toolbar, in a buttons group, as a search result, when
// menu-only, custom or without items (collapsed: see the reduction test).
TEST_F(Gallery, WhenTheGalleryIsAButton) {
    CQelPRibbonButtonsGroup group;
    struct {
        const char* name;
        std::function<void(CQelPRibbonPaletteButton&)> set;
        bool button;
    } cases[] = {
        {"grid", [](CQelPRibbonPaletteButton&) {}, false},
        {"no items", [](CQelPRibbonPaletteButton& g) { g.SetItemCount(0); }, true},
        {"quick access copy", [](CQelPRibbonPaletteButton& g) { g.SetQuickAccessMode(TRUE); }, true},
        {"in a group", [&](CQelPRibbonPaletteButton& g) { g.SetParentGroup(&group); }, true},
        {"search result", [](CQelPRibbonPaletteButton& g) { g.SetSearchResultMode(TRUE); }, true},
        {"menu-only", [](CQelPRibbonPaletteButton& g) { g.SetMenuOnly(TRUE); }, true},
        {"custom", [](CQelPRibbonPaletteButton& g) { g.SetCustom(TRUE); }, true},
    };
    for (const auto& c : cases) {
        CQelPRibbonPaletteButton gallery(1, L"g");
        MakeGalleryCells(gallery, CSize(30, 30), 6);
        c.set(gallery);
        EXPECT_EQ(c.button, gallery.IsButtonMode() != FALSE) << c.name;
    }
}

}  // namespace
