// The gallery's popup: where it opens and how wide it is, the grid laid out
// with its menu items and scroll bar, scrolling, a click on an item; the
// colour button's popup (entries, the frame's document colours, other
// colours); the undo button's highlighted count; the gallery control and
// the dialog colour button.
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPColorButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonColorButton.h"
#include "CQelPRibbonColorMenuButton.h"
#include "CQelPRibbonComboGalleryCtrl.h"
#include "CQelPRibbonLabel.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonUndoButton.h"
#include "CQelPRibbonUndoLabel.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "RibbonLook.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

const UINT kPopupGalleryID = 0x5200;
const UINT kPopupPaletteID = 0x5201;
const UINT kPopupColorID = 0x5210;
const UINT kPopupUndoID = 0x5220;
const int kSlotPopupItemCheckBox = 194;

// An owner-drawn gallery of n cells of the size.
void MakePopupCells(CQelPRibbonPaletteButton& gallery, CSize sizeItem, int nItems) {
    gallery.SetOwnerDraw(TRUE);
    gallery.GetImages().SetImageSize(sizeItem);
    gallery.SetItemCount(nItems);
}

// The popup the element (a gallery, or its menu element) dropped down.
CQelPRibbonPanelMenu* GalleryPopupOf(CQelPBaseRibbonElement* pElement) {
    return pElement != NULL ? DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pElement->GetPopupMenu()) : NULL;
}

// The popup's items (copies), in order.
std::vector<CQelPRibbonPaletteIcon*> PopupItemsOf(CQelPRibbonPanel* pPanel) {
    std::vector<CQelPRibbonPaletteIcon*> items;
    for (int i = 0; i < pPanel->GetCount(); ++i) {
        CQelPRibbonPaletteIcon* p = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, pPanel->GetElement(i));
        if (p != NULL) items.push_back(p);
    }
    return items;
}

// A move, press and release at the element's centre, as the mouse gives them.
void ClickInPopup(CQelPRibbonPanelMenuBar* pBar, CQelPBaseRibbonElement* pElement) {
    const CPoint pt = pElement->GetRect().CenterPoint();
    CPoint ptScreen = pt;
    pBar->ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    pBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

// The mouse moved to the client point of the bar: the cursor goes there too,
// since a row that loses the highlight looks where the cursor is.
void MoveInPopup(CQelPRibbonPanelMenuBar* pBar, CPoint pt) {
    CPoint ptScreen = pt;
    pBar->ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    pBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
}

// Whether the scroll bar's arrows are both disabled.
bool PopupArrowsDisabled(CScrollBar& sb) {
    SCROLLBARINFO info = {sizeof(info)};
    if (!::GetScrollBarInfo(sb.GetSafeHwnd(), OBJID_CLIENT, &info)) return !sb.IsWindowEnabled();
    return (info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) != 0 && (info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE) != 0;
}

// Every test starts and ends with no selection kept and no animation.
class GalleryPopup : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        QelPaletteSelectionMap.RemoveAll();
        animation_ = CQelPPopupMenu::m_nAnimationType;
        CQelPPopupMenu::m_nAnimationType = 0;
        ASSERT_TRUE(host_.IsMade());
    }
    void TearDown() override {
        CQelPPopupMenu::m_nAnimationType = animation_;
        QelPaletteSelectionMap.RemoveAll();
    }
    // A gallery on the bar at the rectangle (client coordinates).
    void PutOnBar(CQelPRibbonPaletteButton& gallery, const CRect& rect) {
        gallery.SetParentRibbonBar(&host_.bar());
        FontDC dc;
        gallery.GetRegularSize(dc.get());
        gallery.SetRect(rect);
        gallery.OnAfterChangeRect(dc.get());
    }
    CPoint OnScreen(CPoint pt) {
        host_.bar().ClientToScreen(&pt);
        return pt;
    }
    DisplayRecordScope display_;
    RibbonFrame host_;
    int animation_ = 0;
};

// --- opening, place and width ---------------------------------------------

TEST_F(GalleryPopup, OpensBelowAButtonBesideAQuickAccessCopyAndOverAGalleryInTheRibbon) {
    CQelPRibbonPaletteButton menuOnly(kPopupGalleryID, L"menu only");
    MakePopupCells(menuOnly, CSize(16, 16), 12);
    menuOnly.SetMenuOnly(TRUE);
    PutOnBar(menuOnly, CRect(10, 10, 70, 60));
    ASSERT_TRUE(menuOnly.OnShowPopupMenu());
    CQelPRibbonPanelMenu* pMenu = GalleryPopupOf(&menuOnly);
    ASSERT_NE(nullptr, pMenu);
    EXPECT_TRUE(menuOnly.IsDroppedDown());
    CRect rectWindow;
    pMenu->GetWindowRect(rectWindow);
    EXPECT_EQ(OnScreen(CPoint(10, 60)), rectWindow.TopLeft()) << "the bottom-left of the button";
    menuOnly.ClosePopupMenu();

    menuOnly.SetQuickAccessMode(TRUE);
    ASSERT_TRUE(menuOnly.OnShowPopupMenu());
    GalleryPopupOf(&menuOnly)->GetWindowRect(rectWindow);
    EXPECT_EQ(OnScreen(CPoint(70, 10)), rectWindow.TopLeft()) << "the top-right of a quick access copy";
    menuOnly.ClosePopupMenu();

    CQelPRibbonPaletteButton inRibbon(kPopupGalleryID + 1, L"in the ribbon");
    MakePopupCells(inRibbon, CSize(40, 40), 30);
    PutOnBar(inRibbon, CRect(100, 10, 400, 90));
    ASSERT_FALSE(inRibbon.IsButtonMode());
    CQelPRibbonPaletteIcon* pMenuElement = inRibbon.GetNavElement(QelPaletteNav::Menu);
    ASSERT_TRUE(inRibbon.OnShowPopupMenu());
    ASSERT_NE(nullptr, GalleryPopupOf(pMenuElement)) << "the menu element holds the popup";
    EXPECT_TRUE(pMenuElement->IsDroppedDown());
    GalleryPopupOf(pMenuElement)->GetWindowRect(rectWindow);
    EXPECT_EQ(OnScreen(CPoint(100, 13)), rectWindow.TopLeft()) << "over itself, 3 pixels down";
    pMenuElement->ClosePopupMenu();
}

TEST_F(GalleryPopup, ThePopupIsAsWideAsItsColumnsOfCells) {
    struct Case {
        const char* what;
        CSize item;
        int nMenuColumns;
        int nInitialColumns;
        BOOL bMenuOnly;
        int nWidth;
    } cases[] = {
        {"small cells, no columns set: 10", CSize(16, 16), -1, 0, TRUE, 10 * 16},
        {"small cells, the application's columns", CSize(16, 16), -1, 3, TRUE, 3 * 16},
        {"the popup's own columns", CSize(16, 16), 5, 0, TRUE, 5 * 16},
        {"normal cells of a button: 4 of item + 8", CSize(40, 40), -1, 0, TRUE, 4 * 48},
        {"normal cells in the ribbon: its 6 columns", CSize(40, 40), -1, 0, FALSE, 6 * 48},
        {"normal cells in the ribbon: never below 4", CSize(40, 40), -1, 3, FALSE, 4 * 48},
    };
    for (const Case& c : cases) {
        CQelPRibbonPaletteButton gallery(kPopupGalleryID, L"g");
        MakePopupCells(gallery, c.item, 40);
        gallery.SetMenuOnly(c.bMenuOnly);
        gallery.SetMenuColumns(c.nMenuColumns);
        gallery.SetInitialColumns(c.nInitialColumns);
        gallery.SetInitialMode();
        PutOnBar(gallery, CRect(10, 10, 400, 100));
        FontDC dc;
        EXPECT_EQ(c.nWidth, gallery.GetPopupWidth(dc.get())) << c.what;
    }
}

TEST_F(GalleryPopup, ItemsFlowInRowsAtTheNaturalHeightWithTheScrollBarDisabled) {
    CQelPRibbonPaletteButton gallery(kPopupGalleryID, L"g");
    MakePopupCells(gallery, CSize(16, 16), 12);
    gallery.SetMenuOnly(TRUE);
    gallery.SetMenuColumns(5);
    PutOnBar(gallery, CRect(10, 10, 70, 60));
    ASSERT_TRUE(gallery.OnShowPopupMenu());
    CQelPRibbonPanelMenuBar* pBar = GalleryPopupOf(&gallery)->GetPanelMenuBar();
    CQelPRibbonPanel* pPanel = pBar->GetPanel();
    ASSERT_TRUE(pPanel->IsPaletteMode());
    std::vector<CQelPRibbonPaletteIcon*> items = PopupItemsOf(pPanel);
    ASSERT_EQ(12u, items.size());
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(CRect(CPoint((i % 5) * 16, (i / 5) * 16), CSize(16, 16)), items[i]->GetRect()) << i;
        EXPECT_EQ(gallery.GetItem(i), items[i]->GetSourceElement());
    }
    // Neighbours: item 6 (row 1, column 1) touches on every side, item 11
    // (second of the last row) on the left and the top.
    EXPECT_FALSE(items[6]->IsFirstInRow() || items[6]->IsLastInRow() || items[6]->IsFirstRow() ||
                 items[6]->IsLastRow());
    EXPECT_TRUE(items[11]->IsLastInRow() && items[11]->IsLastRow());
    EXPECT_FALSE(items[11]->IsFirstInRow() || items[11]->IsFirstRow());
    EXPECT_TRUE(items[9]->IsLastRow()) << "nothing under the end of a short last row";

    CRect rectClient;
    pBar->GetClientRect(rectClient);
    EXPECT_EQ(3 * 16, rectClient.Height());
    ASSERT_NE(nullptr, pBar->GetPaletteScrollBar().GetSafeHwnd());
    EXPECT_TRUE(PopupArrowsDisabled(pBar->GetPaletteScrollBar())) << "a natural height keeps it disabled";
    gallery.ClosePopupMenu();
}

// A panel showing a gallery's grid, laid out by hand with a scroll bar of
// a window of the test's.
class PaletteLayout : public GalleryPopup {
protected:
    void SetUp() override {
        GalleryPopup::SetUp();
        MakePopupCells(gallery_, CSize(16, 16), 20);
        gallery_.SetMenuOnly(TRUE);
        PutOnBar(gallery_, CRect(10, 10, 70, 60));
        bar_ = new CQelPRibbonPanelMenuBar(&gallery_);
        ASSERT_TRUE(scroll_.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 10, 10), &host_.bar(), 77));
        bar_->GetPanel()->SetPaletteScrollBar(&scroll_);
    }
    void TearDown() override {
        delete bar_;
        GalleryPopup::TearDown();
    }
    // Lays the grid out bounded at the height, the scroll bar shown.
    void Layout(int cx, int cy) {
        FontDC dc;
        CQelPRibbonPanel* pPanel = bar_->GetPanel();
        pPanel->SetScrollBarShown(TRUE);
        pPanel->RepositionPalette(dc.get(), CRect(0, 0, cx, cy));
        pPanel->SetScrollBarShown(FALSE);
    }
    CQelPRibbonPaletteButton gallery_{kPopupGalleryID, L"g"};
    CQelPRibbonPanelMenuBar* bar_ = nullptr;
    CScrollBar scroll_;
};

TEST_F(PaletteLayout, ABoundedPopupRangesItsScrollBarOrDisablesItWhenAllFits) {
    const int cxScroll = ::GetSystemMetrics(SM_CXVSCROLL);
    // 20 items in 5 columns are 4 rows, 64 pixels; 40 pixels hold 36 of
    // them (the grid ends 4 pixels above the menu items' area).
    Layout(5 * 16 + cxScroll, 40);
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ASSERT_TRUE(scroll_.GetScrollInfo(&si, SIF_ALL));
    EXPECT_EQ(0, si.nMin);
    EXPECT_EQ(64, si.nMax);
    EXPECT_EQ(36u, si.nPage);
    EXPECT_EQ(0, si.nPos);
    EXPECT_FALSE(PopupArrowsDisabled(scroll_));
    CRect rectScroll;
    scroll_.GetWindowRect(rectScroll);
    EXPECT_EQ(cxScroll, rectScroll.Width());

    // Room for all: nothing to scroll.
    Layout(5 * 16 + cxScroll, 200);
    EXPECT_TRUE(PopupArrowsDisabled(scroll_));
}

TEST_F(PaletteLayout, AnItemOutsideTheGridsAreaScrollsIntoItWithTheScrollBar) {
    Layout(5 * 16 + ::GetSystemMetrics(SM_CXVSCROLL), 40);
    CQelPRibbonPanel* pPanel = bar_->GetPanel();
    std::vector<CQelPRibbonPaletteIcon*> items = PopupItemsOf(pPanel);
    ASSERT_EQ(20u, items.size());
    // The last row (48 .. 64) ends at the bottom of the area (40).
    pPanel->EnsureVisible(items[19], TRUE);
    EXPECT_EQ(24, pPanel->GetPaletteScrollPos());
    EXPECT_EQ(40, items[19]->GetRect().bottom);
    EXPECT_EQ(24, scroll_.GetScrollPos());
    // An item already inside stays; the first one scrolls back to the top.
    pPanel->EnsureVisible(items[12], TRUE);
    EXPECT_EQ(24, pPanel->GetPaletteScrollPos());
    pPanel->EnsureVisible(items[0], TRUE);
    EXPECT_EQ(0, pPanel->GetPaletteScrollPos());
    EXPECT_EQ(0, items[0]->GetRect().top);
    EXPECT_EQ(0, scroll_.GetScrollPos());
}

TEST_F(PaletteLayout, ScrollingMovesCaptionsItemsAndCheckBoxesTogether) {
    RibbonLookScope look;
    look.Set(kSlotPopupItemCheckBox, CSize(13, 13));
    delete bar_;
    gallery_.RemoveAll();
    MakePopupCells(gallery_, CSize(40, 40), 0);
    gallery_.AddGroup(L"One", 3);
    gallery_.AddGroup(L"Two", 3);
    gallery_.EnableItemCheckBoxes(TRUE, TRUE, 3);
    bar_ = new CQelPRibbonPanelMenuBar(&gallery_);
    bar_->GetPanel()->SetPaletteScrollBar(&scroll_);
    Layout(3 * 48 + ::GetSystemMetrics(SM_CXVSCROLL), 120);
    CQelPRibbonPanel* pPanel = bar_->GetPanel();
    std::vector<CRect> before;
    std::vector<CRect> boxesBefore;
    for (int i = 0; i < pPanel->GetCount(); ++i) {
        before.push_back(pPanel->GetElement(i)->GetRect());
        CQelPRibbonPaletteIcon* p = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, pPanel->GetElement(i));
        boxesBefore.push_back(p != NULL ? p->GetCheckBoxRect() : CRect());
    }
    ASSERT_TRUE(pPanel->GetElement(0)->IsKindOf(RUNTIME_CLASS(CQelPRibbonLabel)));
    EXPECT_EQ(CString(L"   One"), pPanel->GetElement(0)->GetText());
    ASSERT_FALSE(boxesBefore[1].IsRectEmpty());

    pPanel->ScrollPalette(20, FALSE);
    EXPECT_EQ(20, pPanel->GetPaletteScrollPos());
    for (int i = 0; i < pPanel->GetCount(); ++i) {
        CRect r = before[i];
        r.OffsetRect(0, -20);
        EXPECT_EQ(r, pPanel->GetElement(i)->GetRect()) << i;
        CQelPRibbonPaletteIcon* p = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, pPanel->GetElement(i));
        if (p == NULL) continue;
        CRect box = boxesBefore[i];
        box.OffsetRect(0, -20);
        EXPECT_EQ(box, p->GetCheckBoxRect()) << i;
    }
    pPanel->ScrollPalette(20, FALSE);
    EXPECT_EQ(before[1].top - 20, pPanel->GetElement(1)->GetRect().top) << "already there";
    pPanel->ScrollPalette(5, TRUE);
    EXPECT_EQ(15, pPanel->GetPaletteScrollPos());
    EXPECT_EQ(before[1].top - 15, pPanel->GetElement(1)->GetRect().top);
}

TEST_F(PaletteLayout, UpAndDownScrollByOneItemHeightBeforeTheNextRowIsTaken) {
    // 20 items of 16 pixels in 5 columns: rows at 0, 16, 32 and 48; the grid
    // shows 36 pixels (range 64, page 36: positions 0 .. 28).
    Layout(5 * 16 + ::GetSystemMetrics(SM_CXVSCROLL), 40);
    CQelPRibbonPanel* pPanel = bar_->GetPanel();
    std::vector<CQelPRibbonPaletteIcon*> items = PopupItemsOf(pPanel);
    ASSERT_EQ(20u, items.size());
    pPanel->SetFocused(items[5]);
    struct {
        UINT key;
        int target;  // the item highlighted after the key
        int pos;     // the scroll position after it
    } steps[] = {
        {VK_DOWN, 10, 16},  // row 2 (32 .. 48) lies below 36: one item height
        {VK_DOWN, 15, 28},  // another 16 would pass the range's end (28)
        {VK_UP, 10, 28},    // row 2 is inside (4 .. 20): no scrolling
        {VK_UP, 5, 12},     // row 1 would start above the area: back 16
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(pPanel->OnKey(step.key));
        EXPECT_EQ(items[step.target], pPanel->GetHighlighted()) << step.target;
        EXPECT_EQ(step.pos, pPanel->GetPaletteScrollPos()) << step.target;
        EXPECT_EQ(step.pos, scroll_.GetScrollPos()) << step.target;
        EXPECT_EQ(step.target / 5 * 16 - step.pos, items[step.target]->GetRect().top);
    }
}

TEST_F(GalleryPopup, TheKeyboardStartsAtTheItemsAboveTheCellsThenAtTheCells) {
    struct Case {
        BOOL bItemAbove;
    } cases[] = {{TRUE}, {FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bItemAbove);
        CQelPRibbonPaletteButton gallery(kPopupGalleryID, L"g");
        MakePopupCells(gallery, CSize(16, 16), 4);
        if (c.bItemAbove) gallery.AddSubItem(new CQelPRibbonButton(0x7201, L"Above"), -1, TRUE);
        gallery.AddSubItem(new CQelPRibbonButton(0x7202, L"Below"));
        PutOnBar(gallery, CRect(10, 10, 70, 60));
        CQelPRibbonPanelMenuBar* pBar = new CQelPRibbonPanelMenuBar(&gallery);
        CQelPRibbonPanel* pPanel = pBar->GetPanel();
        {
            FontDC dc;
            pPanel->RepositionPalette(dc.get(), CRect(0, 0, 200, 0));
        }
        CQelPBaseRibbonElement* pFirst = pPanel->GetFirstTabStop();
        CQelPBaseRibbonElement* pLast = pPanel->GetLastTabStop();
        ASSERT_NE(nullptr, pFirst);
        ASSERT_NE(nullptr, pLast);
        if (c.bItemAbove) {
            EXPECT_EQ(0x7201u, pFirst->GetID());
            EXPECT_EQ(0x7201u, pLast->GetID());
        } else {
            const std::vector<CQelPRibbonPaletteIcon*> cells = PopupItemsOf(pPanel);
            ASSERT_EQ(4u, cells.size());
            EXPECT_EQ(cells.front(), pFirst);
            EXPECT_EQ(cells.back(), pLast) << "not the item below the cells";
        }
        delete pBar;
    }
}

TEST_F(GalleryPopup, TheNaturalSizeIsTheWidestOfItsPartsPlusTheScrollBar) {
    CQelPRibbonPaletteButton gallery(kPopupGalleryID, L"g");
    MakePopupCells(gallery, CSize(200, 30), 4);
    gallery.SetMenuOnly(TRUE);
    PutOnBar(gallery, CRect(10, 10, 70, 60));
    CQelPRibbonPanelMenuBar bar(&gallery);
    const CSize size = bar.GetPanel()->GetPaletteMenuSize();
    EXPECT_EQ(::GetSystemMetrics(SM_CXVSCROLL) + 200, size.cx);
    EXPECT_EQ(30, size.cy);
    CQelPRibbonPanel plain;
    EXPECT_EQ(CSize(-1, -1), plain.GetPaletteMenuSize()) << "no gallery";
}

// A resizable gallery popup, dragged by its gripper: the drag's mouse
// messages are posted before the drag starts, as the mouse would give them.
class ResizablePopup : public GalleryPopup {
protected:
    void SetUp() override {
        GalleryPopup::SetUp();
        // 60 items of 16 pixels in 5 columns: 12 rows, 192 pixels.
        MakePopupCells(gallery_, CSize(16, 16), 60);
        gallery_.SetMenuOnly(TRUE);
        gallery_.SetMenuColumns(5);
        gallery_.EnableMenuResize(TRUE);
        PutOnBar(gallery_, CRect(10, 10, 70, 60));
        ASSERT_TRUE(gallery_.OnShowPopupMenu());
        menu_ = GalleryPopupOf(&gallery_);
        ASSERT_NE(nullptr, menu_);
        bar_ = menu_->GetPanelMenuBar();
    }
    void TearDown() override {
        gallery_.ClosePopupMenu();
        GalleryPopup::TearDown();
    }
    // Drags the gripper so that the menu's bottom right lands at the
    // screen point.
    void DragGripperTo(CPoint ptScreen) {
        CPoint ptClient = ptScreen;
        menu_->ScreenToClient(&ptClient);
        menu_->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptClient.x, ptClient.y));
        menu_->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptClient.x, ptClient.y));
        CRect W;
        menu_->GetWindowRect(W);
        menu_->SendMessage(WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, MAKELPARAM(W.right - 2, W.bottom - 2));
    }
    CSize BarClientSize() {
        CRect rect;
        bar_->GetClientRect(rect);
        return rect.Size();
    }
    SCROLLINFO ScrollInfo() {
        SCROLLINFO si = {sizeof(si), SIF_ALL};
        bar_->GetPaletteScrollBar().GetScrollInfo(&si, SIF_ALL);
        return si;
    }
    void Scroll(UINT nCode, int nPos = 0) {
        bar_->SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, nPos), (LPARAM)bar_->GetPaletteScrollBar().GetSafeHwnd());
    }
    CQelPRibbonPaletteButton gallery_{kPopupGalleryID, L"g"};
    CQelPRibbonPanelMenu* menu_ = nullptr;
    CQelPRibbonPanelMenuBar* bar_ = nullptr;
};

TEST_F(ResizablePopup, ItNeverShrinksBelowOneItemBesideTheScrollBar) {
    // The natural size of the grid: the scroll bar and one item across, one
    // item down; the menu adds its borders and gripper around it.
    const CSize sizeNatural(::GetSystemMetrics(SM_CXVSCROLL) + 16, 16);
    CRect W;
    menu_->GetWindowRect(W);
    const CSize sizeOpened = BarClientSize();
    DragGripperTo(W.TopLeft() + CSize(1, 1));
    ASSERT_TRUE(::IsWindow(menu_->GetSafeHwnd()));
    const CSize sizeSmallest = BarClientSize();
    EXPECT_EQ(sizeNatural.cx, sizeSmallest.cx);
    EXPECT_GE(sizeSmallest.cy, sizeNatural.cy);
    EXPECT_LT(sizeSmallest.cy, sizeOpened.cy) << "the drag did shrink the menu";
    // Dragging further in changes nothing.
    menu_->GetWindowRect(W);
    DragGripperTo(W.TopLeft() + CSize(3, 3));
    EXPECT_EQ(sizeSmallest, BarClientSize());
}

// The smallest popup is its minimum: the grid's natural height between the
// borders and the resize bar, not a bar's height more; above the minimum the
// bottom edge stays under the cursor.
TEST_F(ResizablePopup, AtItsSmallestTheGridIsItsNaturalHeightAndTheBottomFollowsTheCursor) {
    const int nNatural = bar_->GetPanel()->GetPaletteMenuSize().cy;
    ASSERT_EQ(16, nNatural) << "one row of 16-pixel items";
    CRect W;
    menu_->GetWindowRect(W);
    DragGripperTo(W.TopLeft() + CSize(1, 1));
    ASSERT_TRUE(::IsWindow(menu_->GetSafeHwnd()));
    EXPECT_EQ(nNatural, BarClientSize().cy);
    CRect rectSmallest;
    menu_->GetWindowRect(rectSmallest);
    const int d = menu_->GetShadowDepth();
    EXPECT_EQ(menu_->m_iMinResizeHeight, rectSmallest.Height() - d) << "the menu's minimum height";

    const int yCursor = rectSmallest.top + 100;
    DragGripperTo(CPoint(rectSmallest.right + 20, yCursor));
    menu_->GetWindowRect(W);
    EXPECT_EQ(yCursor, W.bottom - d) << "the bottom edge under the cursor";
    EXPECT_EQ(nNatural + (100 - (rectSmallest.Height() - d)), BarClientSize().cy);
}

TEST_F(ResizablePopup, TheScrollBarScrollsByRowsPagesAndThumbWithinItsRange) {
    CRect W;
    menu_->GetWindowRect(W);
    const int cyChrome = W.Height() - menu_->GetShadowDepth() - BarClientSize().cy;
    DragGripperTo(CPoint(W.right - 2, W.top + cyChrome + 100));
    // The grid shows the bar's height less 4 (it ends 4 pixels above the
    // bar's bottom) of its 192.
    const int cyBar = BarClientSize().cy;
    ASSERT_GT(cyBar, 92);  // a page down from row 1 reaches the end
    ASSERT_LT(cyBar, 150);
    const int nPage = cyBar - 4;
    SCROLLINFO si = ScrollInfo();
    ASSERT_EQ(192, si.nMax);
    ASSERT_EQ((UINT)nPage, si.nPage);
    const int nMaxPos = 192 - nPage;
    CQelPRibbonPanel* pPanel = bar_->GetPanel();
    std::vector<CQelPRibbonPaletteIcon*> items = PopupItemsOf(pPanel);
    ASSERT_EQ(60u, items.size());
    struct {
        UINT code;
        int thumb;
        int pos;
    } steps[] = {
        {SB_LINEDOWN, 0, 16},             // a row: 16-pixel items use small cells, no 8 pixels more
        {SB_PAGEDOWN, 0, 16 + nPage},     // a page, cut at the end of the range
        {SB_LINEUP, 0, nMaxPos - 16},     //
        {SB_TOP, 0, 0},                   //
        {SB_LINEUP, 0, 0},                // nothing above the top
        {SB_THUMBTRACK, 50, 50},          //
        {SB_THUMBPOSITION, 500, 500},     // a thumb past the end stops there
        {SB_BOTTOM, 0, nMaxPos},          //
        {SB_PAGEUP, 0, nMaxPos - nPage},  //
    };
    for (const auto& step : steps) {
        Scroll(step.code, step.thumb);
        const int pos = std::max(0, std::min(step.pos, nMaxPos));
        EXPECT_EQ(pos, pPanel->GetPaletteScrollPos()) << step.code;
        EXPECT_EQ(pos, ScrollInfo().nPos) << step.code;
        EXPECT_EQ(-pos, items[0]->GetRect().top) << step.code;
        EXPECT_EQ(5 * 16 - pos, items[25]->GetRect().top) << step.code;
    }
}

TEST_F(ResizablePopup, TheWheelMovesTheScrollBarOneRowPerWheelStep) {
    CRect W;
    menu_->GetWindowRect(W);
    const int cyChrome = W.Height() - menu_->GetShadowDepth() - BarClientSize().cy;
    DragGripperTo(CPoint(W.right - 2, W.top + cyChrome + 100));
    ASSERT_EQ(0, ScrollInfo().nPos);
    CQelPRibbonPanel* pPanel = bar_->GetPanel();
    struct {
        short delta;
        int pos;
    } steps[] = {
        {-240, 32},  // two steps down, a 16-pixel row each
        {120, 16},   // one up
        {-60, 16},   // less than a step moves nothing
        {360, 0},    // not above the top
    };
    for (const auto& step : steps) {
        EXPECT_NE(0, menu_->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)step.delta), 0)) << "the menu takes it";
        EXPECT_EQ(step.pos, ScrollInfo().nPos) << step.delta;
        EXPECT_EQ(step.pos, pPanel->GetPaletteScrollPos()) << step.delta;
    }
}

TEST_F(GalleryPopup, AClickOnAnItemSelectsItSendsThePaletteIdAndCloses) {
    MessageRecorder log(host_.frame()->GetSafeHwnd());
    CQelPRibbonPaletteButton gallery(kPopupGalleryID, L"g");
    MakePopupCells(gallery, CSize(16, 16), 12);
    gallery.SetMenuOnly(TRUE);
    gallery.SetPaletteID(kPopupPaletteID);
    PutOnBar(gallery, CRect(10, 10, 70, 60));
    ASSERT_TRUE(gallery.OnShowPopupMenu());
    CQelPRibbonPanelMenu* pMenu = GalleryPopupOf(&gallery);
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    ClickInPopup(pMenu->GetPanelMenuBar(), PopupItemsOf(pMenu->GetPanelMenuBar()->GetPanel())[7]);
    EXPECT_EQ(7, gallery.GetSelectedItem());
    EXPECT_EQ(7, CQelPRibbonPaletteButton::GetSavedSelection(kPopupPaletteID));
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hwndMenu) && CommandsOf(log, kPopupPaletteID) == 1; }));
    EXPECT_EQ(0, CommandsOf(log, kPopupGalleryID));

    // The next popup starts with the kept item checked.
    ASSERT_TRUE(gallery.OnShowPopupMenu());
    EXPECT_TRUE(PopupItemsOf(GalleryPopupOf(&gallery)->GetPanelMenuBar()->GetPanel())[7]->IsChecked());
    gallery.ClosePopupMenu();
}

// --- colour button --------------------------------------------------------

// A frame that answers the document colours request with its own colours
// and records what it was asked.
class DocumentColorsFrame : public CFrameWnd {
public:
    std::vector<COLORREF> colors;
    std::vector<WPARAM> asked;
    BOOL bListWasEmpty = TRUE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelTOOLBAR__GETDOCUMENTCOLORS) {
            asked.push_back(wParam);
            CList<COLORREF, COLORREF>* pList = reinterpret_cast<CList<COLORREF, COLORREF>*>(lParam);
            bListWasEmpty = bListWasEmpty && pList->IsEmpty();
            for (COLORREF c : colors) pList->AddTail(c);
            return 0;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class ColorPopup : public GalleryPopup {
protected:
    void SetUp() override {
        GalleryPopup::SetUp();
        frame_ = new DocumentColorsFrame;
        ASSERT_TRUE(frame_->Create(NULL, L"doc colours", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200)));
        SetTopLevelFrameOverride(frame_);
        button_.SetParentRibbonBar(&host_.bar());
        button_.SetRect(CRect(10, 10, 60, 60));
    }
    void TearDown() override {
        button_.ClosePopupMenu();
        SetTopLevelFrameOverride(NULL);
        frame_->DestroyWindow();  // deletes itself
        CQelPRibbonColorButton::SetColorDialogRunner(NULL);
        GalleryPopup::TearDown();
    }
    CQelPRibbonPanel* OpenPanel() {
        EXPECT_TRUE(button_.OnShowPopupMenu());
        CQelPRibbonPanelMenu* pMenu = GalleryPopupOf(&button_);
        return pMenu != NULL ? pMenu->GetPanelMenuBar()->GetPanel() : NULL;
    }
    DocumentColorsFrame* frame_ = nullptr;
    CQelPRibbonColorButton button_{kPopupColorID, L"Colour", 0, QelNoColor};
};

TEST_F(ColorPopup, TheFramesDocumentColoursFormASecondGroupForThatOpeningOnly) {
    button_.SetDocumentColors(L"Document");
    frame_->colors = {RGB(1, 2, 3), RGB(4, 5, 6)};
    CQelPRibbonPanel* pPanel = OpenPanel();
    ASSERT_NE(nullptr, pPanel);
    ASSERT_EQ(1u, frame_->asked.size());
    EXPECT_EQ((WPARAM)kPopupColorID, frame_->asked[0]);
    EXPECT_TRUE(frame_->bListWasEmpty);
    std::vector<CQelPRibbonPaletteIcon*> items = PopupItemsOf(pPanel);
    ASSERT_EQ(22u, items.size());
    EXPECT_EQ(RGB(4, 5, 6), button_.GetColorByIndex(items[21]->GetIndex()));
    int nCaptions = 0;
    for (int i = 0; i < pPanel->GetCount(); ++i)
        if (pPanel->GetElement(i)->IsKindOf(RUNTIME_CLASS(CQelPRibbonLabel)) &&
            pPanel->GetElement(i)->GetText() == L"   Document")
            ++nCaptions;
    EXPECT_EQ(1, nCaptions);
    EXPECT_EQ(20, button_.GetCount()) << "the group is gone again after opening";
    button_.ClosePopupMenu();

    // Asked again at the next opening; a frame with nothing gives no group.
    frame_->colors.clear();
    pPanel = OpenPanel();
    ASSERT_NE(nullptr, pPanel);
    EXPECT_EQ(2u, frame_->asked.size());
    EXPECT_EQ(20u, PopupItemsOf(pPanel).size());
    EXPECT_EQ(0, button_.GetDocumentColorCount());
}

TEST_F(ColorPopup, TheAutomaticEntryIsCheckedForNoColourAboveTheBoxesOtherColoursBelow) {
    button_.EnableAutomaticButton(L"Automatic", RGB(0, 0, 0));
    button_.EnableOtherButton(L"More colours...");
    CQelPRibbonPanel* pPanel = OpenPanel();
    ASSERT_NE(nullptr, pPanel);
    CQelPRibbonColorMenuButton* pAuto = NULL;
    CQelPRibbonColorMenuButton* pOther = NULL;
    for (int i = 0; i < pPanel->GetCount(); ++i) {
        CQelPRibbonColorMenuButton* p = DYNAMIC_DOWNCAST(CQelPRibbonColorMenuButton, pPanel->GetElement(i));
        if (p == NULL) continue;
        (p->GetKind() == CQelPRibbonColorMenuButton::KindAutomatic ? pAuto : pOther) = p;
    }
    ASSERT_NE(nullptr, pAuto);
    ASSERT_NE(nullptr, pOther);
    EXPECT_TRUE(pAuto->IsChecked());
    EXPECT_EQ(CString(L"Automatic"), pAuto->GetText());
    std::vector<CQelPRibbonPaletteIcon*> items = PopupItemsOf(pPanel);
    ASSERT_EQ(20u, items.size());
    EXPECT_LE(pAuto->GetRect().bottom, items.front()->GetRect().top);
    EXPECT_GE(pOther->GetRect().top, items.back()->GetRect().bottom + 4);
    // Boxes of 22 pixels in 5 columns.
    EXPECT_EQ(CRect(CPoint(22, items.front()->GetRect().top), CSize(22, 22)), items[1]->GetRect());
    EXPECT_EQ(items.front()->GetRect().top + 22, items[5]->GetRect().top);
    button_.ClosePopupMenu();

    button_.SetColor(RGB(255, 0, 0));
    pPanel = OpenPanel();
    ASSERT_NE(nullptr, pPanel);
    for (int i = 0; i < pPanel->GetCount(); ++i) {
        CQelPRibbonColorMenuButton* p = DYNAMIC_DOWNCAST(CQelPRibbonColorMenuButton, pPanel->GetElement(i));
        if (p != NULL && p->GetKind() == CQelPRibbonColorMenuButton::KindAutomatic) {
            EXPECT_FALSE(p->IsChecked());
        }
    }
}

TEST_F(ColorPopup, OtherColoursClosesThePopupAndOkSetsAndSendsTheColour) {
    MessageRecorder log(host_.frame()->GetSafeHwnd());
    button_.EnableOtherButton(L"More colours...");
    static HWND s_hwndMenuAtDialog;
    for (BOOL bOK : {FALSE, TRUE}) {
        CQelPRibbonPanel* pPanel = OpenPanel();
        ASSERT_NE(nullptr, pPanel);
        const HWND hwndMenu = GalleryPopupOf(&button_)->GetSafeHwnd();
        s_hwndMenuAtDialog = hwndMenu;
        CQelPRibbonColorButton::SetColorDialogRunner(
            bOK ? [](COLORREF, CWnd*, COLORREF& clr) {
                EXPECT_FALSE(::IsWindow(s_hwndMenuAtDialog)) << "the popup closed first";
                clr = RGB(7, 8, 9);
                return TRUE;
            }
                : [](COLORREF, CWnd*, COLORREF&) { return FALSE; });
        CQelPBaseRibbonElement* pOther = NULL;
        for (int i = 0; i < pPanel->GetCount(); ++i)
            if (pPanel->GetElement(i)->IsKindOf(RUNTIME_CLASS(CQelPRibbonColorMenuButton)))
                pOther = pPanel->GetElement(i);
        ASSERT_NE(nullptr, pOther);
        ClickInPopup(GalleryPopupOf(&button_)->GetPanelMenuBar(), pOther);
        EXPECT_FALSE(::IsWindow(hwndMenu));
        EXPECT_EQ(bOK ? RGB(7, 8, 9) : QelNoColor, button_.GetColor());
        EXPECT_EQ(bOK ? 1 : 0, CommandsOf(log, kPopupColorID));
    }
}

TEST_F(ColorPopup, InADialogColourButtonANewColourReachesThatControlOnly) {
    CQelPRibbonColorButton other(kPopupColorID, L"Colour", 0, QelNoColor);
    CQelPRibbonPanel* pPanel = host_.bar().AddCategory(L"Home")->AddPanel(L"Font");
    CQelPRibbonColorButton* pOnBar = new CQelPRibbonColorButton(kPopupColorID, L"Colour", 0, RGB(1, 1, 1));
    pPanel->Add(pOnBar);
    CQelPColorButton control;
    ASSERT_TRUE(control.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 40, 20), frame_, 55));
    button_.SetParentControl(&control);
    button_.SetColor(RGB(9, 9, 9));
    EXPECT_EQ(RGB(9, 9, 9), control.GetColor());
    EXPECT_EQ(RGB(1, 1, 1), pOnBar->GetColor()) << "the bar's same-id button keeps its colour";
    button_.SetParentControl(NULL);
}

TEST_F(ColorPopup, BoxesInsideAJoinedRangeLoseTheirInnerEdges) {
    RibbonLookScope look;
    // 20 colours in 5 columns: rows 0-3. Rows 0-1 join, and so does row 3.
    button_.AddJoinedRange(0, 9);
    button_.AddJoinedRange(15, 19);
    CQelPRibbonPanel* pPanel = OpenPanel();
    ASSERT_NE(nullptr, pPanel);
    std::vector<CQelPRibbonPaletteIcon*> items = PopupItemsOf(pPanel);
    ASSERT_EQ(20u, items.size());
    struct {
        int index;
        BOOL top, bottom;
        CRect inset;  // left, top, right, bottom moved inward from the item
    } cases[] = {
        {2, TRUE, FALSE, CRect(2, 1, 2, 0)},   // joined, first row: its top moves down 1
        {7, FALSE, FALSE, CRect(2, 0, 2, 0)},  // joined, inner: no edges, no vertical deflation
        {12, TRUE, TRUE, CRect(2, 0, 2, 1)},   // not joined beside joined ranges: bottom up 1
        {17, FALSE, TRUE, CRect(2, 0, 2, 1)},  // joined, last row: its bottom moves up 1
    };
    DibCanvas canvas(400, 400);
    for (const auto& c : cases) {
        RibbonLook::ColorBoxes().clear();
        items[c.index]->OnDraw(&canvas.cdc());
        ASSERT_EQ(1u, RibbonLook::ColorBoxes().size()) << c.index;
        const ColorBoxRecord& box = RibbonLook::ColorBoxes()[0];
        const CRect r = items[c.index]->GetRect();
        EXPECT_EQ(c.index, box.index);
        EXPECT_EQ(button_.GetColorByIndex(c.index), box.color);
        EXPECT_EQ(c.top, box.topEdge) << c.index;
        EXPECT_EQ(c.bottom, box.bottomEdge) << c.index;
        EXPECT_EQ(CRect(r.left + c.inset.left, r.top + c.inset.top, r.right - c.inset.right, r.bottom - c.inset.bottom),
                  box.rect)
            << c.index;
    }
    button_.ClosePopupMenu();

    // Without joined ranges every box has both edges and is deflated by 2.
    CQelPRibbonColorButton plain(kPopupColorID + 1, L"Colour", 0, QelNoColor);
    plain.SetParentRibbonBar(&host_.bar());
    plain.SetRect(CRect(10, 10, 60, 60));
    ASSERT_TRUE(plain.OnShowPopupMenu());
    items = PopupItemsOf(GalleryPopupOf(&plain)->GetPanelMenuBar()->GetPanel());
    ASSERT_EQ(20u, items.size());
    RibbonLook::ColorBoxes().clear();
    items[7]->OnDraw(&canvas.cdc());
    ASSERT_EQ(1u, RibbonLook::ColorBoxes().size());
    EXPECT_TRUE(RibbonLook::ColorBoxes()[0].topEdge && RibbonLook::ColorBoxes()[0].bottomEdge);
    CRect r = items[7]->GetRect();
    r.DeflateRect(2, 2);
    EXPECT_EQ(r, RibbonLook::ColorBoxes()[0].rect);
    plain.ClosePopupMenu();
}

// --- undo button ----------------------------------------------------------

TEST_F(GalleryPopup, UndoRowsUpToTheOneUnderTheMouseAreChosenAndTheLabelCountsThem) {
    MessageRecorder log(host_.frame()->GetSafeHwnd());
    CQelPRibbonUndoButton undo(kPopupUndoID, L"Undo");
    for (LPCTSTR a : {L"Typing", L"Paste", L"Bold"}) undo.AddUndoAction(a);
    undo.SetParentRibbonBar(&host_.bar());
    undo.SetRect(CRect(10, 10, 60, 60));
    ASSERT_TRUE(undo.OnShowPopupMenu());
    CQelPRibbonPanelMenuBar* pBar = GalleryPopupOf(&undo)->GetPanelMenuBar();
    CQelPRibbonPanel* pPanel = pBar->GetPanel();
    std::vector<CQelPRibbonPaletteIcon*> rows = PopupItemsOf(pPanel);
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ(rows[0]->GetRect().left, rows[1]->GetRect().left) << "one column";
    CQelPRibbonUndoLabel* pLabel = NULL;
    for (int i = 0; i < pPanel->GetCount(); ++i)
        if (pPanel->GetElement(i)->IsKindOf(RUNTIME_CLASS(CQelPRibbonUndoLabel)))
            pLabel = static_cast<CQelPRibbonUndoLabel*>(pPanel->GetElement(i));
    ASSERT_NE(nullptr, pLabel);
    EXPECT_GT(pLabel->GetRect().top, rows[2]->GetRect().top) << "under the rows";

    const CPoint ptRow2 = rows[1]->GetRect().CenterPoint();
    MoveInPopup(pBar, ptRow2);
    EXPECT_EQ(2, undo.GetActionNumber());
    EXPECT_EQ(CString(L"撤消 2 项操作"), pLabel->GetText());
    const CPoint ptRow1 = rows[0]->GetRect().CenterPoint();
    MoveInPopup(pBar, ptRow1);
    EXPECT_EQ(CString(L"撤消 1 项操作"), pLabel->GetText());
    const CPoint ptLabel = pLabel->GetRect().CenterPoint();
    MoveInPopup(pBar, ptLabel);
    EXPECT_EQ(CString(L"取消"), pLabel->GetText()) << "off the rows";

    // A click on the third row sends the command with three actions.
    ClickInPopup(pBar, rows[2]);
    EXPECT_EQ(3, undo.GetActionNumber());
    EXPECT_TRUE(PumpUntil([&] { return CommandsOf(log, kPopupUndoID) == 1; }));
    undo.ClosePopupMenu();
}

// --- gallery control --------------------------------------------------------

class OpenComboGallery : public CQelPRibbonComboGalleryCtrl {
public:
    BOOL DrawsFocus() const { return m_bDrawFocus; }
};

TEST_F(GalleryPopup, TheGalleryControlSplitsDescriptionsAndOpensOneListColumn) {
    OpenComboGallery combo;
    EXPECT_FALSE(combo.DrawsFocus());
    EXPECT_EQ(1, combo.GetGallery().GetMenuColumns());
    EXPECT_TRUE(combo.GetGallery().IsMenuListMode());

    EXPECT_EQ(0, combo.AddItem(L"Plain"));
    EXPECT_EQ(1, combo.AddItem(L"Second"));
    EXPECT_FALSE(combo.HasDescriptions());
    EXPECT_EQ(2, combo.AddItem(L"Letter\n8.5 x 11 in"));
    EXPECT_EQ(3, combo.AddItem(L"Last"));
    EXPECT_TRUE(combo.HasDescriptions());
    const LPCTSTR texts[] = {L"Plain", L"Second", L"Letter", L"Last"};
    const LPCTSTR descriptions[] = {L" ", L" ", L"8.5 x 11 in", L" "};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(nullptr, combo.GetItem(i));
        EXPECT_EQ(CString(texts[i]), combo.GetItem(i)->GetText()) << i;
        EXPECT_EQ(CString(descriptions[i]), combo.GetItem(i)->GetDescription()) << i;
    }

    ASSERT_TRUE(combo.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 210, 40), host_.frame(), 1234));
    EXPECT_EQ(0, combo.SelectItem(2)) << "a new gallery selects its first item";
    EXPECT_EQ(1234u, combo.GetGallery().GetPaletteID()) << "the control id keys the selection";
    EXPECT_EQ(2, CQelPRibbonPaletteButton::GetSavedSelection(1234));

    // It opens through the main frame's ribbon bar, one item per row.
    {
        CWinApp app;
        app.m_pMainWnd = host_.frame();
        combo.OnShowMenu();
        app.m_pMainWnd = NULL;
    }
    CQelPRibbonPanelMenu* pMenu = GalleryPopupOf(&combo.GetGallery());
    ASSERT_NE(nullptr, pMenu);
    std::vector<CQelPRibbonPaletteIcon*> rows = PopupItemsOf(pMenu->GetPanelMenuBar()->GetPanel());
    ASSERT_EQ(4u, rows.size());
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(rows[0]->GetRect().left, rows[i]->GetRect().left);
        EXPECT_EQ(rows[i - 1]->GetRect().bottom, rows[i]->GetRect().top);
    }
    EXPECT_GE(rows[0]->GetRect().Width(), 200) << "at least as wide as the control";
    combo.OnShowMenu();  // a second opening closes it
    EXPECT_EQ(nullptr, combo.GetGallery().GetPopupMenu());
    combo.DestroyWindow();
}

}  // namespace
