// The ribbon panel's keyboard inside popups (arrows and wrapping, Enter and
// Space, mnemonics through the keyboard layout, Right into a sub-menu and
// Left back, the accessibility focus event) and the popup of a collapsed
// panel, which opens on the press and shows a copy of the panel.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelVirtualKeyChars.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

const UINT kKeysCutID = 0x5201;
const UINT kKeysCopyID = 0x5202;
const UINT kKeysMoreID = 0x5203;
const UINT kKeysSpecialID = 0x5204;

// No opening animation while a test runs.
class NoMenuAnimation {
public:
    NoMenuAnimation() : was_(CQelPPopupMenu::m_nAnimationType) { CQelPPopupMenu::m_nAnimationType = 0; }
    ~NoMenuAnimation() { CQelPPopupMenu::m_nAnimationType = was_; }

private:
    int was_;
};

// The accessibility events raised through the display record, with their
// child ids.
struct FocusEvents {
    struct Event {
        DWORD event;
        HWND hwnd;
        LONG object;
        LONG child;
    };
    static std::vector<Event>& All() {
        static std::vector<Event> events;
        return events;
    }
    static void WINAPI Record(DWORD event, HWND hwnd, LONG object, LONG child) {
        All().push_back({event, hwnd, object, child});
    }
    void(WINAPI* saved)(DWORD, HWND, LONG, LONG) = g_QelGlobalData.pfnNotifyWinEvent;
    BOOL savedSupport = g_QelGlobalData.bAccessibilitySupport;
    FocusEvents() {
        All().clear();
        g_QelGlobalData.pfnNotifyWinEvent = Record;
        g_QelGlobalData.bAccessibilitySupport = TRUE;
    }
    ~FocusEvents() {
        g_QelGlobalData.pfnNotifyWinEvent = saved;
        g_QelGlobalData.bAccessibilitySupport = savedSupport;
    }
};

// A panel in menu mode with three rows stacked top to bottom.
class MenuRows : public ::testing::Test {
protected:
    void SetUp() override {
        panel_.SetMenuMode(TRUE);
        const LPCTSTR names[3] = {L"&Cut", L"C&opy", L"&Paste"};
        for (int i = 0; i < 3; ++i) {
            rows_[i] = new CQelPRibbonButton(kKeysCutID + i, names[i]);
            rows_[i]->SetRect(CRect(0, 20 * i, 100, 20 * i + 20));
            panel_.Add(rows_[i]);
        }
        panel_.SetRect(CRect(0, 0, 100, 60));
    }
    CQelPRibbonPanel panel_{L"Edit"};
    CQelPRibbonButton* rows_[3] = {};
};

TEST_F(MenuRows, DownMovesRowByRowAndWrapsFromTheLastToTheFirst) {
    EXPECT_TRUE(panel_.OnKey(VK_DOWN));  // nothing highlighted: the first tab stop
    EXPECT_EQ(rows_[0], panel_.GetHighlighted());
    EXPECT_TRUE(panel_.OnKey(VK_DOWN));
    EXPECT_EQ(rows_[1], panel_.GetHighlighted());
    EXPECT_TRUE(rows_[1]->IsFocused());
    EXPECT_FALSE(rows_[0]->IsFocused());
    EXPECT_FALSE(rows_[0]->IsHighlighted());
    EXPECT_TRUE(panel_.OnKey(VK_DOWN));
    EXPECT_EQ(rows_[2], panel_.GetHighlighted());
    EXPECT_TRUE(panel_.OnKey(VK_DOWN));
    EXPECT_EQ(rows_[0], panel_.GetHighlighted());
    EXPECT_TRUE(panel_.OnKey(VK_UP));
    EXPECT_EQ(rows_[2], panel_.GetHighlighted());
}

TEST_F(MenuRows, HomeAndEndReachTheTabStopsOnlyInMenuMode) {
    EXPECT_TRUE(panel_.OnKey(VK_END));
    EXPECT_EQ(rows_[2], panel_.GetHighlighted());
    EXPECT_TRUE(panel_.OnKey(VK_HOME));
    EXPECT_EQ(rows_[0], panel_.GetHighlighted());
    panel_.SetMenuMode(FALSE);
    EXPECT_FALSE(panel_.OnKey(VK_END));
    EXPECT_EQ(rows_[0], panel_.GetHighlighted());
}

TEST_F(MenuRows, UpWithNothingHighlightedTakesTheLastRowAndAnEmptyPanelHandlesNothing) {
    EXPECT_TRUE(panel_.OnKey(VK_UP));
    EXPECT_EQ(rows_[2], panel_.GetHighlighted());
    CQelPRibbonPanel empty(L"Empty");
    empty.SetMenuMode(TRUE);
    EXPECT_FALSE(empty.OnKey(VK_DOWN));
    EXPECT_FALSE(empty.OnKey(VK_RETURN));
}

TEST_F(MenuRows, SearchResultsVisitOnlyTheSearchResultCopies) {
    panel_.SetSearchResults(TRUE);
    rows_[0]->SetSearchResultMode(TRUE);
    rows_[2]->SetSearchResultMode(TRUE);
    panel_.SetFocused(rows_[0]);
    EXPECT_TRUE(panel_.OnKey(VK_DOWN));
    EXPECT_EQ(rows_[2], panel_.GetHighlighted());
    // The last search result does not wrap.
    EXPECT_FALSE(panel_.OnKey(VK_DOWN));
    EXPECT_EQ(rows_[2], panel_.GetHighlighted());
}

TEST_F(MenuRows, SetFocusedMovesFocusAndHighlight) {
    panel_.SetFocused(rows_[1]);
    EXPECT_EQ(rows_[1], panel_.GetHighlighted());
    EXPECT_EQ(rows_[1], panel_.GetFocused());
    panel_.SetFocused(rows_[2]);
    EXPECT_FALSE(rows_[1]->IsFocused());
    EXPECT_FALSE(rows_[1]->IsHighlighted());
    EXPECT_EQ(rows_[2], panel_.GetFocused());
    panel_.SetFocused(NULL);
    EXPECT_EQ(nullptr, panel_.GetFocused());
    EXPECT_EQ(nullptr, panel_.GetHighlighted());
}

TEST(RibbonVirtualKeyChars, LettersStayDigitKeysOfTheNumericPadGiveTheirDigit) {
    EXPECT_TRUE(IsPrintableKey('C'));
    EXPECT_FALSE(IsPrintableKey(VK_F5));
    EXPECT_EQ((UINT)'C', CharFromVirtualKey('C'));
    EXPECT_EQ((UINT)'7', CharFromVirtualKey('7'));
    // The numeric pad gives digits while Num Lock is on.
    BYTE saved[256] = {};
    ASSERT_TRUE(::GetKeyboardState(saved));
    BYTE state[256];
    memcpy(state, saved, sizeof(state));
    state[VK_NUMLOCK] |= 1;
    ASSERT_TRUE(::SetKeyboardState(state));
    const UINT nChar = CharFromVirtualKey(VK_NUMPAD3);
    ::SetKeyboardState(saved);
    EXPECT_EQ((UINT)'3', nChar);
}

// A panel of three buttons on the bar of a visible frame, whose commands go
// to the frame.
class PanelOnBar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host_.IsMade());
        category_ = host_.bar().AddCategory(L"Home");
        panel_ = category_->AddPanel(L"Edit");
        const LPCTSTR names[3] = {L"&Cut", L"C&opy", L"&Paste"};
        for (int i = 0; i < 3; ++i) {
            buttons_[i] = new CQelPRibbonButton(kKeysCutID + i, names[i]);
            panel_->Add(buttons_[i]);
        }
    }
    // Lays the panel out at its full size (or collapsed) on a DC of the bar.
    void LayOut(BOOL bCollapsed) {
        CClientDC dc(&host_.bar());
        CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
        panel_->RecalcWidths(&dc, category_->GetMaxHeight(&dc));
        panel_->SetCollapsed(bCollapsed);
        panel_->Reposition(&dc, CRect(10, 10, 10 + panel_->GetWidth(0) + 8, 10 + category_->GetMaxHeight(&dc)));
        panel_->OnAfterChangeRect(&dc);
        dc.SelectObject(pOld);
    }
    NoMenuAnimation noAnimation_;
    RibbonFrame host_;
    MessageRecorder frameLog_{host_.frame()->GetSafeHwnd()};
    CQelPRibbonCategory* category_ = nullptr;
    CQelPRibbonPanel* panel_ = nullptr;
    CQelPRibbonButton* buttons_[3] = {};
};

TEST_F(PanelOnBar, EnterActivatesTheHighlightedButtonSpaceOnlyWhileItActivates) {
    LayOut(FALSE);
    panel_->SetFocused(buttons_[1]);
    panel_->SetSpaceActivates(FALSE);
    EXPECT_FALSE(panel_->OnKey(VK_SPACE));
    FlushEvents();
    EXPECT_EQ(0, CommandsOf(frameLog_, kKeysCopyID));
    panel_->SetSpaceActivates(TRUE);
    EXPECT_TRUE(panel_->OnKey(VK_SPACE));
    FlushEvents();
    EXPECT_EQ(1, CommandsOf(frameLog_, kKeysCopyID));
    EXPECT_TRUE(panel_->OnKey(VK_RETURN));
    FlushEvents();
    EXPECT_EQ(2, CommandsOf(frameLog_, kKeysCopyID));
    // A disabled button takes the key and does nothing.
    buttons_[1]->SetDisabled(TRUE);
    EXPECT_TRUE(panel_->OnKey(VK_RETURN));
    FlushEvents();
    EXPECT_EQ(2, CommandsOf(frameLog_, kKeysCopyID));
}

TEST_F(PanelOnBar, AMnemonicActivatesItsElementInMenuModeOnly) {
    LayOut(FALSE);
    EXPECT_FALSE(panel_->OnKey('P'));  // not a menu
    panel_->SetMenuMode(TRUE);
    EXPECT_TRUE(panel_->OnKey('P'));
    FlushEvents();
    EXPECT_EQ(1, CommandsOf(frameLog_, kKeysCopyID + 1));
    EXPECT_EQ(buttons_[2], panel_->GetHighlighted());
    EXPECT_TRUE(panel_->OnKey('O'));  // the character after the "&", not the first letter
    FlushEvents();
    EXPECT_EQ(1, CommandsOf(frameLog_, kKeysCopyID));
    EXPECT_FALSE(panel_->OnKey('Z'));
    buttons_[0]->SetDisabled(TRUE);
    EXPECT_FALSE(panel_->OnKey('C'));
    FlushEvents();
    EXPECT_EQ(0, CommandsOf(frameLog_, kKeysCutID));
}

TEST_F(PanelOnBar, ACollapsedPanelOpensItsPopupOnThePressWithACopyAtFullSize) {
    LayOut(TRUE);
    ASSERT_TRUE(panel_->IsCollapsed());
    CQelPRibbonDefaultPanelButton& btn = panel_->GetDefaultButton();
    const CPoint pt = btn.GetRect().CenterPoint();
    panel_->Highlight(TRUE, pt);
    ASSERT_EQ(&btn, panel_->GetHighlighted());
    panel_->OnLButtonDown(pt);
    ASSERT_TRUE(btn.IsDroppedDown());  // before any release
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, btn.GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    ASSERT_NE(nullptr, pMenu->GetSafeHwnd());
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CQelPRibbonPanel* pCopy = pBar->GetPanel();
    ASSERT_NE(nullptr, pCopy);
    EXPECT_NE(panel_, pCopy);
    EXPECT_EQ(panel_, pBar->GetSourcePanel());
    ASSERT_EQ(3, pCopy->GetCount());
    EXPECT_FALSE(pCopy->IsCollapsed());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons_[i], pCopy->GetElement(i)->GetSourceElement());
        EXPECT_FALSE(pCopy->GetElement(i)->GetRect().IsRectEmpty()) << i;
    }
    // The popup opens below the button.
    CRect rectButton = btn.GetRect();
    host_.bar().ClientToScreen(&rectButton);
    CRect rectMenu;
    pMenu->GetWindowRect(rectMenu);
    EXPECT_EQ(rectButton.bottom, rectMenu.top);
    EXPECT_EQ(rectButton.left, rectMenu.left);

    // The keyboard walks the copy; Enter sends the command and closes the popup.
    pMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(pCopy->GetElement(0), pCopy->GetHighlighted());
    pMenu->SendMessage(WM_KEYDOWN, VK_DOWN);  // the small buttons stand in one column
    EXPECT_EQ(pCopy->GetElement(1), pCopy->GetHighlighted());
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    pMenu->SendMessage(WM_KEYDOWN, VK_RETURN);
    PumpUntil([&] { return !::IsWindow(hwndMenu); });
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndMenu));
    EXPECT_EQ(1, CommandsOf(frameLog_, kKeysCopyID));
    EXPECT_FALSE(btn.IsDroppedDown());
}

TEST_F(PanelOnBar, TheKeyTipOfAPanelShownInFullOpensNothing) {
    LayOut(FALSE);
    CQelPRibbonDefaultPanelButton& btn = panel_->GetDefaultButton();
    EXPECT_FALSE(btn.OnKey(FALSE));
    EXPECT_FALSE(btn.IsDroppedDown());
    LayOut(TRUE);
    btn.SetDisabled(TRUE);
    EXPECT_FALSE(btn.OnKey(FALSE));
    EXPECT_FALSE(btn.IsDroppedDown());
    btn.SetDisabled(FALSE);
    EXPECT_FALSE(btn.OnKey(FALSE));  // FALSE, but the popup is open
    ASSERT_TRUE(btn.IsDroppedDown());
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, btn.GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    // The key tip moved into the popup: its first element is highlighted.
    CQelPRibbonPanel* pCopy = pMenu->GetPanelMenuBar()->GetPanel();
    EXPECT_EQ(pCopy->GetElement(0), pCopy->GetHighlighted());
    btn.ClosePopupMenu();
}

// A button on the bar whose menu holds "Cut", "Copy" and "More" ("More" has
// the sub-item "Special").
class MenuKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host_.IsMade());
        button_.AddSubItem(new CQelPRibbonButton(kKeysCutID, L"Cu&t"));
        button_.AddSubItem(new CQelPRibbonButton(kKeysCopyID, L"&Copy"));
        CQelPRibbonButton* pMore = new CQelPRibbonButton(kKeysMoreID, L"&More");
        pMore->AddSubItem(new CQelPRibbonButton(kKeysSpecialID, L"&Special"));
        button_.AddSubItem(pMore);
        button_.SetParentRibbonBar(&host_.bar());
        host_.bar().AddElement(&button_);
        button_.SetRect(CRect(10, 10, 70, 60));
        ASSERT_TRUE(button_.OnShowPopupMenu());
        pMenu_ = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button_.GetPopupMenu());
        ASSERT_NE(nullptr, pMenu_);
        pPanel_ = pMenu_->GetPanelMenuBar()->GetPanel();
    }
    void TearDown() override { button_.ClosePopupMenu(); }
    NoMenuAnimation noAnimation_;
    RibbonFrame host_;
    MessageRecorder frameLog_{host_.frame()->GetSafeHwnd()};
    CQelPRibbonButton button_{0x5200, L"Edit"};
    CQelPRibbonPanelMenu* pMenu_ = nullptr;
    CQelPRibbonPanel* pPanel_ = nullptr;
};

TEST_F(MenuKeys, RightOpensTheSubMenuWithItsFirstRowHighlightedAndLeftClosesIt) {
    pMenu_->SendMessage(WM_KEYDOWN, VK_END);
    CQelPBaseRibbonElement* pMore = pPanel_->GetHighlighted();
    ASSERT_NE(nullptr, pMore);
    ASSERT_EQ(kKeysMoreID, pMore->GetID());
    pMenu_->SendMessage(WM_KEYDOWN, VK_RIGHT);
    ASSERT_TRUE(pMore->IsDroppedDown());
    CQelPRibbonPanelMenu* pSub = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pMore->GetPopupMenu());
    ASSERT_NE(nullptr, pSub);
    CQelPRibbonPanel* pSubPanel = pSub->GetPanelMenuBar()->GetPanel();
    ASSERT_NE(nullptr, pSubPanel->GetHighlighted());
    EXPECT_EQ(kKeysSpecialID, pSubPanel->GetHighlighted()->GetID());
    EXPECT_EQ(pMore, pPanel_->GetHighlighted());  // the opener keeps its row

    const HWND hwndSub = pSub->GetSafeHwnd();
    pSub->SendMessage(WM_KEYDOWN, VK_LEFT);
    PumpUntil([&] { return !::IsWindow(hwndSub); });
    EXPECT_FALSE(::IsWindow(hwndSub));
    EXPECT_TRUE(::IsWindow(pMenu_->GetSafeHwnd()));
}

TEST_F(MenuKeys, AMoveLeavesKeyTipModeOnlyWhenTheTipsShownAreTheMenus) {
    CQelPRibbonBar& bar = host_.bar();
    CQelPRibbonCategory* pHome = bar.AddCategory(L"Home");
    ASSERT_TRUE(bar.EnterKeyTipLevel(pHome));
    ASSERT_EQ(1, bar.GetKeyTipLevel());
    ASSERT_TRUE(::IsWindow(pMenu_->GetSafeHwnd()));
    pMenu_->SendMessage(WM_KEYDOWN, VK_DOWN);
    ASSERT_NE(nullptr, pPanel_->GetHighlighted());
    EXPECT_EQ(1, bar.GetKeyTipLevel()) << "the tips of another level stay";
    EXPECT_EQ(pHome, bar.GetKeyTipParent());
    ASSERT_TRUE(bar.EnterKeyTipLevel(pPanel_));
    pMenu_->SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(-1, bar.GetKeyTipLevel()) << "the menu's own tips go";
}

TEST_F(MenuKeys, LeftFromASubMenuShowingItsTipsGoesBackToTheTipsOfTheMenu) {
    pMenu_->SendMessage(WM_KEYDOWN, VK_END);
    pMenu_->SendMessage(WM_KEYDOWN, VK_RIGHT);
    CQelPBaseRibbonElement* pMore = pPanel_->GetHighlighted();
    ASSERT_NE(nullptr, pMore);
    CQelPRibbonPanelMenu* pSub = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pMore->GetPopupMenu());
    ASSERT_NE(nullptr, pSub);
    CQelPRibbonBar& bar = host_.bar();
    ASSERT_TRUE(bar.EnterKeyTipLevel(pSub->GetPanelMenuBar()->GetPanel()));
    ASSERT_EQ(pPanel_, bar.GetRestoreElement());
    const HWND hwndSub = pSub->GetSafeHwnd();
    CQelPRibbonPanel* pSubPanel = pSub->GetPanelMenuBar()->GetPanel();
    ASSERT_EQ(pSubPanel, bar.GetKeyTipParent());
    ASSERT_EQ(&bar, pSub->GetPanelMenuBar()->GetRibbonBar());
    pSub->SendMessage(WM_KEYDOWN, VK_LEFT);
    EXPECT_EQ(1, bar.GetKeyTipLevel());
    EXPECT_EQ(pPanel_, bar.GetKeyTipParent()) << pSubPanel;
    PumpUntil([&] { return !::IsWindow(hwndSub); });
    EXPECT_FALSE(::IsWindow(hwndSub));
    bar.DeactivateKeyboardFocus(FALSE);
}

TEST_F(MenuKeys, EnterOnARowTheMouseRestsOnStopsItsPendingSubMenu) {
    CQelPRibbonPanelMenuBar* pBar = pMenu_->GetPanelMenuBar();
    CQelPBaseRibbonElement* pMore = pPanel_->FindByID(kKeysMoreID);
    ASSERT_NE(nullptr, pMore);
    const CPoint pt = pMore->GetRect().CenterPoint();
    pBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    ASSERT_EQ(pMore, pBar->GetPendingOpenButton());
    pMenu_->SendMessage(WM_KEYDOWN, VK_RETURN);
    EXPECT_TRUE(pMore->IsDroppedDown());
    EXPECT_EQ(nullptr, pBar->GetPendingOpenButton());
}

TEST_F(MenuKeys, TheBarHearsOfAMoveFromARowsMenuPartToItsCommandPart) {
    button_.ClosePopupMenu();
    // A menu whose row "Split" has the ribbon look: its command and menu parts.
    CQelPRibbonButton other(0x5300, L"Other");
    CQelPRibbonButton* pSplit = new CQelPRibbonButton(0x5301, L"Split");
    pSplit->AddSubItem(new CQelPRibbonButton(0x5302, L"Inner"));
    other.AddSubItem(pSplit);
    pSplit->SetDefaultMenuLook(FALSE);
    other.SetParentRibbonBar(&host_.bar());
    other.SetRect(CRect(80, 10, 140, 60));
    ASSERT_TRUE(other.OnShowPopupMenu());
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, other.GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CQelPRibbonButton* pMore = DYNAMIC_DOWNCAST(CQelPRibbonButton, pBar->GetPanel()->FindByID(0x5301));
    ASSERT_NE(nullptr, pMore);
    pBar->UpdateWindow();  // drawn: the row's parts are placed
    const CRect rectMenu = pMore->GetMenuRect();
    const CRect rectCommand = pMore->GetCommandRect();
    ASSERT_FALSE(rectMenu.IsRectEmpty());
    ASSERT_FALSE(rectCommand.IsRectEmpty());
    auto moveTo = [&](CPoint pt) {
        CPoint ptScreen = pt;
        pBar->ClientToScreen(&ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        pBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    };
    moveTo(rectMenu.CenterPoint());
    pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::OpenSubMenuTimer);
    ASSERT_TRUE(pMore->IsDroppedDown());
    EXPECT_EQ(nullptr, pBar->GetPendingCloseButton());
    moveTo(rectCommand.CenterPoint());
    EXPECT_TRUE(pMore->IsCommandAreaHighlighted());
    // The bar heard of it: the open sub-menu is kept (its closing restored at
    // once) and the row waits to open it again.
    EXPECT_EQ(pMore, pBar->GetPendingOpenButton());
    EXPECT_EQ(nullptr, pBar->GetPendingCloseButton());
    EXPECT_TRUE(pMore->IsDroppedDown());
    other.ClosePopupMenu();
    FlushEvents();
}

TEST_F(MenuKeys, AMnemonicInTheMenuSendsItsCommandAndClosesTheMenuSafely) {
    const HWND hwndMenu = pMenu_->GetSafeHwnd();
    pMenu_->SendMessage(WM_KEYDOWN, 'T');
    PumpUntil([&] { return !::IsWindow(hwndMenu); });
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndMenu));
    EXPECT_EQ(1, CommandsOf(frameLog_, kKeysCutID));
    EXPECT_EQ(0, CommandsOf(frameLog_, kKeysCopyID));
}

TEST_F(MenuKeys, AKeyboardMoveRaisesTheFocusEventWithTheOneBasedChild) {
    FocusEvents events;
    const HWND hwndBar = pMenu_->GetPanelMenuBar()->GetSafeHwnd();
    pMenu_->SendMessage(WM_KEYDOWN, VK_DOWN);
    pMenu_->SendMessage(WM_KEYDOWN, VK_DOWN);
    std::vector<LONG> children;
    for (const FocusEvents::Event& e : FocusEvents::All()) {
        if (e.event != EVENT_OBJECT_FOCUS) continue;
        EXPECT_EQ(hwndBar, e.hwnd);
        EXPECT_EQ(OBJID_CLIENT, e.object);
        children.push_back(e.child);
    }
    EXPECT_EQ((std::vector<LONG>{1, 2}), children);
}

}  // namespace

namespace {

// Strips of one 16 x 16 opaque image of a colour.
void FillColourStrip(CQelPToolBarImages& strip, COLORREF colour) {
    strip.SetImageSize(CSize(16, 16));
    HBITMAP hbmp = OpaqueBitmap(16, 16, [colour](int, int) { return colour; });
    strip.AddImage(hbmp, TRUE);
    ::DeleteObject(hbmp);
}

const COLORREF kStripRed = RGB(200, 40, 40);
const COLORREF kIconBlue = RGB(30, 60, 220);

TEST(RibbonDefaultPanelButtonImage, TheStripsImageComesBeforeTheIconAndACopyDrawsItsSource) {
    CQelPToolBarImages strip, blue;
    FillColourStrip(strip, kStripRed);
    FillColourStrip(blue, kIconBlue);
    HICON hIcon = blue.ExtractIcon(0);
    ASSERT_NE(nullptr, hIcon);

    CQelPRibbonPanel panel(L"Font", hIcon, TRUE);
    CQelPRibbonDefaultPanelButton& btn = panel.GetDefaultButton();
    const CRect rect(0, 0, 40, 40);
    {
        DibCanvas canvas(40, 40);
        btn.DrawImage(&canvas.cdc(), FALSE, rect);  // the icon alone
        EXPECT_EQ(kIconBlue, canvas.Pixel(20, 20));
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(2, 2));  // 16 x 16, centred
    }
    btn.SetImageList(&strip);
    btn.SetImageIndex(0, FALSE);
    {
        DibCanvas canvas(40, 40);
        btn.DrawImage(&canvas.cdc(), FALSE, rect);
        EXPECT_EQ(kStripRed, canvas.Pixel(20, 20));
    }
    CQelPRibbonDefaultPanelButton copy;
    copy.CopyFrom(btn);
    copy.SetSourceElement(&btn);
    copy.SetImageList(NULL);
    {
        DibCanvas canvas(40, 40);
        copy.DrawImage(&canvas.cdc(), FALSE, rect);
        EXPECT_EQ(kStripRed, canvas.Pixel(20, 20));
    }
}

TEST(RibbonDefaultPanelButtonImage, WhereIconsAreDrawnTheImageIsAWhiteSilhouette) {
    CQelPToolBarImages strip;
    FillColourStrip(strip, kStripRed);
    CQelPRibbonBar bar;
    bar.SetIconOptions(CQelPRibbonBar::IconAlways, CQelPRibbonBar::IconByLook, CQelPRibbonBar::IconByLook);
    CQelPRibbonPanel panel(L"Font");
    CQelPRibbonDefaultPanelButton& btn = panel.GetDefaultButton();
    btn.SetImageList(&strip);
    btn.SetImageIndex(0, FALSE);
    btn.SetParentRibbonBar(&bar);
    btn.SetQuickAccessMode(TRUE);
    ASSERT_TRUE(btn.IsDrawImageAsIcon());
    DibCanvas canvas(40, 40, RGB(0, 0, 0));
    btn.DrawImage(&canvas.cdc(), FALSE, CRect(0, 0, 40, 40));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(20, 20));
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(2, 2));
}

}  // namespace
