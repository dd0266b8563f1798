// A gallery laid out in a ribbon bar and the bar's tooltip: every new layout
// of the gallery's items (a new rectangle, a scroll, a selection scrolled
// into view) has the tip the bar shows ask for its text again.
#include <afxcmn.h>

#include <gtest/gtest.h>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "DisplayRecordScope.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

const UINT kTipGalleryID = 0x5380;

// A tooltip window that counts the requests to show the current tip anew.
class UpdateCountingTip : public CToolTipCtrl {
public:
    int updates = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == TTM_UPDATE) ++updates;
        return CToolTipCtrl::WindowProc(message, wParam, lParam);
    }
};

class GalleryBarTip : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        QelPaletteSelectionMap.RemoveAll();
        ASSERT_TRUE(host_.IsMade());
        ASSERT_TRUE(tip_.Create(&host_.bar()));
        host_.bar().SetToolTipCtrl(&tip_);
        CQelPRibbonCategory* pHome = host_.bar().AddCategory(L"Home");
        CQelPRibbonPanel* pPanel = pHome->AddPanel(L"Styles");
        gallery_ = new CQelPRibbonPaletteButton(kTipGalleryID, L"Styles");
        // 30 owner-drawn cells of 20 x 20: more rows than the ribbon shows.
        gallery_->SetOwnerDraw(TRUE);
        gallery_->GetImages().SetImageSize(CSize(20, 20));
        gallery_->SetItemCount(30);
        pPanel->Add(gallery_);
        host_.bar().SetActiveCategory(pHome);
    }
    void TearDown() override {
        host_.bar().SetToolTipCtrl(NULL);
        tip_.DestroyWindow();
        QelPaletteSelectionMap.RemoveAll();
    }
    // The gallery laid out in the rectangle of the bar, as its panel does.
    void PlaceOnBar(CQelPRibbonPaletteButton& gallery, const CRect& rect) {
        FontDC dc;
        gallery.GetRegularSize(dc.get());
        gallery.SetRect(rect);
        gallery.OnAfterChangeRect(dc.get());
    }
    DisplayRecordScope display_;
    RibbonFrame host_;
    UpdateCountingTip tip_;
    CQelPRibbonPaletteButton* gallery_ = nullptr;  // owned by the panel
};

TEST_F(GalleryBarTip, EveryNewLayoutOfTheItemsRefreshesTheBarsTip) {
    ASSERT_NE(nullptr, gallery_->GetRibbonBar());
    int nBefore = tip_.updates;
    PlaceOnBar(*gallery_, CRect(10, 10, 210, 80));
    ASSERT_FALSE(gallery_->IsButtonMode());
    ASSERT_GT(gallery_->GetIconsInRow(), 0);
    ASSERT_GT(gallery_->GetScrollMax(), 0);
    EXPECT_GT(tip_.updates, nBefore) << "a new rectangle";

    // A click on the scroll-down button shows the next row: the tip over it
    // names another row range now.
    CQelPRibbonPaletteIcon* pDown = gallery_->GetNavElement(QelPaletteNav::ScrollDown);
    ASSERT_NE(nullptr, pDown);
    nBefore = tip_.updates;
    gallery_->OnClickItem(pDown);
    EXPECT_EQ(1, gallery_->GetFirstVisibleRow());
    EXPECT_GT(tip_.updates, nBefore) << "scrolled down";

    CQelPRibbonPaletteIcon* pUp = gallery_->GetNavElement(QelPaletteNav::ScrollUp);
    nBefore = tip_.updates;
    gallery_->OnClickItem(pUp);
    EXPECT_EQ(0, gallery_->GetFirstVisibleRow());
    EXPECT_GT(tip_.updates, nBefore) << "scrolled up";

    // A selection scrolled into view from outside the ribbon window.
    nBefore = tip_.updates;
    gallery_->OnClickItem(gallery_->GetItem(29));
    EXPECT_EQ(gallery_->GetScrollMax(), gallery_->GetFirstVisibleRow());
    EXPECT_GT(tip_.updates, nBefore) << "a scrolled-out item selected";
}

// A gallery outside any ribbon bar lays its items out without a tip.
TEST_F(GalleryBarTip, AGalleryWithoutABarLaysOutWithoutATip) {
    CQelPRibbonPaletteButton gallery(kTipGalleryID + 1, L"loose");
    gallery.SetOwnerDraw(TRUE);
    gallery.GetImages().SetImageSize(CSize(20, 20));
    gallery.SetItemCount(30);
    const int nBefore = tip_.updates;
    PlaceOnBar(gallery, CRect(10, 10, 210, 80));
    gallery.OnClickItem(gallery.GetNavElement(QelPaletteNav::ScrollDown));
    EXPECT_EQ(1, gallery.GetFirstVisibleRow());
    EXPECT_EQ(nBefore, tip_.updates);
}

}  // namespace
