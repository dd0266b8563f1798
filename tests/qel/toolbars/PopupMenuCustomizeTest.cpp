// The item bar's customization (the drop place and its marker, buttons
// dropped onto a menu, the text and image commands of an item's context
// menu), the bands of rarely used items, status texts, tooltips, the idle
// update of the items, and the popup menu's logo band and hit-test codes.
#include <afxole.h>
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPCommandManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerXP.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "QelMenuPlacement.h"
#include "RecordingVisualManager.h"
#include "ToolbarTestState.h"

namespace {

class Owner : public CWnd {
public:
    std::vector<WPARAM> prompts;
    Owner() { CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP, 0, 0, 10, 10, NULL, NULL); }
    ~Owner() override { DestroyWindow(); }
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        if (m == WM_SETMESSAGESTRING) prompts.push_back(w);
        return CWnd::WindowProc(m, w, l);
    }
};

HMENU Menu(std::initializer_list<std::pair<UINT, const wchar_t*>> items, HMENU sub = NULL) {
    HMENU h = CreatePopupMenu();
    for (const auto& it : items) {
        if (it.second[0] == L'-')
            AppendMenuW(h, MF_SEPARATOR, 0, NULL);
        else if (it.first == 0 && sub != NULL)
            AppendMenuW(h, MF_POPUP, (UINT_PTR)sub, it.second);
        else
            AppendMenuW(h, MF_STRING, it.first, it.second);
    }
    return h;
}

struct Open {
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    HWND hwnd = NULL;
    Open(CWnd* owner, HMENU h) {
        EXPECT_TRUE(menu->Create(owner, 100, 100, h, FALSE, TRUE));
        hwnd = menu->GetSafeHwnd();
    }
    ~Open() {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    CQelPPopupMenuBar* Bar() { return menu->GetMenuBar(); }
};

// OLE data holding one archived button, as a drag over a menu carries it.
struct MenuDragData {
    CQelPToolbarButton button{0x8110, -1, _T("Dragged")};
    COleDataSource source;
    COleDataObject data;
    MenuDragData() {
        EXPECT_TRUE(button.WriteToDataSource(&source));
        data.Attach(source.GetDataObject(TRUE));
    }
};

struct PopupCustomizeModeScope {
    CWnd* saved = QelCustomizeMode;
    explicit PopupCustomizeModeScope(CWnd* p) { QelCustomizeMode = p; }
    ~PopupCustomizeModeScope() { QelCustomizeMode = saved; }
};

TEST(MenuCustomize, TheDropPlaceIsTheNearerEdgeOfTheItemUnderThePoint) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open m(&owner, Menu({{1, L"One"}, {2, L"Two"}, {3, L"Three"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    const CRect r0 = bar->GetButton(0)->Rect(), r1 = bar->GetButton(1)->Rect(), r2 = bar->GetButton(2)->Rect();
    CRect client;
    bar->GetClientRect(&client);
    struct Case {
        int y;
        int index;
        int edge;  // the insertion edge; the marker is 6 high and lifted by 3
    } cases[] = {
        {-20, 0, r0.top},                            // a negative y counts as 0
        {r0.top + 1, 0, r0.top},                     // upper half: before
        {r0.top + r0.Height() / 2, 0, r0.top},       // the middle counts as the top
        {r1.bottom - 1, 2, r1.bottom},               // lower half: after
        {r2.top + 1, 2, r2.top},                     //
        {client.bottom + 40, 3, client.bottom - 6},  // below all: after the last
    };
    for (const Case& c : cases) {
        CRect marker;
        EXPECT_EQ(c.index, bar->FindDropIndex(CPoint(5, c.y), marker)) << c.y;
        EXPECT_EQ(CRect(client.left, c.edge - 3, client.right, c.edge + 3), marker) << c.y;
    }
    // A palette takes no drop.
    bar->m_bPaletteMode = TRUE;
    CRect marker;
    EXPECT_EQ(-1, bar->FindDropIndex(CPoint(5, 5), marker));
    bar->m_bPaletteMode = FALSE;
    // An empty menu: at the top, 6 pixels high.
    bar->RemoveAllButtons();
    EXPECT_EQ(0, bar->FindDropIndex(CPoint(5, 30), marker));
    EXPECT_EQ(CRect(client.left, client.top, client.right, client.top + 6), marker);
}

TEST(MenuCustomize, TheMarkerIsALineWithTwoEndStrokes) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open m(&owner, Menu({{1, L"One"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    // The marker as a drop over the item's lower half places it.
    const CRect item = bar->GetButton(0)->Rect();
    MenuDragData drag;
    ASSERT_EQ(DROPEFFECT_MOVE, bar->OnDragOver(&drag.data, 0, CPoint(5, item.bottom - 1)));
    CRect marker;
    bar->FindDropIndex(CPoint(5, item.bottom - 1), marker);
    DibCanvas canvas(marker.right + 4, marker.bottom + 4, RGB(255, 255, 255));
    bar->DrawDragMarker(&canvas.cdc());
    const COLORREF ink = g_QelGlobalData.clrThemeText;
    const int yMiddle = marker.top + marker.Height() / 2 - 1;
    for (int x = marker.left + 2; x < marker.right - 2; x += 7) {
        EXPECT_EQ(ink, canvas.Pixel(x, yMiddle)) << x;
        EXPECT_EQ(ink, canvas.Pixel(x, yMiddle + 1)) << x;
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(x, marker.top)) << x;
    }
    for (int k = 0; k < 2; k++) {
        EXPECT_EQ(ink, canvas.Pixel(marker.left + k, marker.top + 2));
        EXPECT_EQ(ink, canvas.Pixel(marker.right - 1 - k, marker.top + 2));
    }
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(marker.left + 2, marker.top + 1));
}

TEST(MenuCustomize, AMenuDoesNotTakeTheButtonThatOpensItUnlessCtrlCopiesIt) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open top(&owner, Menu({{0, L"&Sub"}}, Menu({{7, L"Seven"}})));
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, top.Bar()->GetButton(0));
    ASSERT_TRUE(item->OpenPopupMenu(top.Bar()));
    CQelPPopupMenuBar* subBar = item->m_pPopupMenu->GetMenuBar();
    // The owner bar drags the item that opened the sub-menu.
    struct DragAccess : CQelPToolBar {
        static void Set(CQelPToolBar* bar, CQelPToolbarButton* b) { bar->*(&DragAccess::m_pDragButton) = b; }
    };
    MenuDragData drag;
    DragAccess::Set(top.Bar(), item);
    EXPECT_EQ(DROPEFFECT_NONE, subBar->OnDragOver(&drag.data, 0, CPoint(5, 5)));
    EXPECT_EQ(DROPEFFECT_COPY, subBar->OnDragOver(&drag.data, MK_CONTROL, CPoint(5, 5)));
    DragAccess::Set(top.Bar(), NULL);
    EXPECT_EQ(DROPEFFECT_MOVE, subBar->OnDragOver(&drag.data, 0, CPoint(5, 5)));
    // Otherwise the toolbar answers: no button in the data, no drop; a bar
    // that refuses drops takes none either.
    EXPECT_EQ(DROPEFFECT_NONE, subBar->OnDragOver(NULL, 0, CPoint(5, 5)));
    COleDataSource empty;
    empty.CacheGlobalData(CF_TEXT, ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4));
    COleDataObject other;
    other.Attach(empty.GetDataObject(TRUE));
    EXPECT_EQ(DROPEFFECT_NONE, subBar->OnDragOver(&other, 0, CPoint(5, 5)));
    subBar->m_bLocked = TRUE;
    EXPECT_EQ(DROPEFFECT_NONE, subBar->OnDragOver(&drag.data, 0, CPoint(5, 5)));
    subBar->m_bLocked = FALSE;
}

// The commands of a menu button's items, in order; a sub-menu item adds its
// own items in brackets.
std::wstring ItemsOf(const CQelPToolbarMenuButton* button) {
    std::wstring s;
    for (POSITION pos = button->GetCommands().GetHeadPosition(); pos != NULL;) {
        auto* item = (const CQelPToolbarMenuButton*)button->GetCommands().GetNext(pos);
        if (!s.empty()) s += L' ';
        s += std::to_wstring((int)item->m_nID);
        if (item->HasSubMenu()) s += L'(' + ItemsOf(item) + L')';
    }
    return s;
}

// Closing a chain of menus from its outermost one while customizing keeps
// what the user changed in a sub-menu that is still open: the button that
// opened the chain holds the edited items.
TEST(MenuCustomize, ClosingTheChainKeepsTheEditsOfAnOpenSubMenu) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    PopupCustomizeModeScope customize(&owner);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(&owner, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    HMENU top = Menu({{1, L"One"}, {0, L"Sub"}}, Menu({{11, L"A"}, {12, L"B"}}));
    bar.InsertButton(new CQelPToolbarMenuButton(0, top, -1, L"File"));
    DestroyMenu(top);
    auto* button = (CQelPToolbarMenuButton*)bar.GetButton(0);
    ASSERT_EQ(L"1 -1(11 12)", ItemsOf(button));
    ASSERT_TRUE(button->OpenPopupMenu(&bar));
    CQelPPopupMenu* menu = button->m_pPopupMenu;
    ASSERT_NE(nullptr, menu);
    auto* subItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, menu->GetMenuItem(1));
    ASSERT_NE(nullptr, subItem);
    ASSERT_TRUE(subItem->OpenPopupMenu(menu->GetMenuBar()));
    CQelPPopupMenu* subMenu = subItem->m_pPopupMenu;
    ASSERT_NE(nullptr, subMenu);
    const HWND hSub = subMenu->GetSafeHwnd();
    ASSERT_EQ(2, subMenu->GetMenuItemCount());
    ASSERT_TRUE(subMenu->RemoveItem(1));
    menu->DestroyWindow();
    EXPECT_EQ(L"1 -1(11)", ItemsOf(button));
    if (IsWindow(hSub)) DestroyWindow(hSub);
    bar.DestroyWindow();
}

TEST(MenuCustomize, ADroppedButtonBecomesAMenuItemWithALabel) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open m(&owner, Menu({{1, L"One"}}));
    auto drop = [&](CQelPToolbarButton& source) {
        COleDataSource data;
        EXPECT_TRUE(source.WriteToDataSource(&data));
        COleDataObject object;
        object.Attach(data.GetDataObject(TRUE));
        return m.Bar()->CreateDroppedButton(&object);
    };
    GetCommandManager()->SetCommandImage(0x8101, 4);
    CQelPToolbarButton plain(0x8101, 4, _T("Plain"));
    CQelPToolbarButton* pItem = drop(plain);
    ASSERT_NE(nullptr, pItem);
    ASSERT_TRUE(pItem->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButton)));
    EXPECT_EQ(0x8101u, pItem->m_nID);
    EXPECT_EQ(CString(_T("Plain")), pItem->m_strText);
    EXPECT_TRUE(pItem->m_bText);
    EXPECT_TRUE(pItem->m_bImage);
    EXPECT_EQ(4, pItem->GetImage());
    delete pItem;

    // A menu button comes as it is.
    CQelPToolbarMenuButton menuButton(0x8103, NULL, -1, _T("Menu"));
    pItem = drop(menuButton);
    ASSERT_NE(nullptr, pItem);
    EXPECT_EQ(CString(_T("Menu")), pItem->m_strText);
    delete pItem;

    // No label: no item.
    CQelPToolbarButton nameless(0x8104, 1, _T(""));
    EXPECT_EQ(nullptr, drop(nameless));
}

TEST(MenuCustomize, TheTextAndImageCommandsOfAnItem) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open m(&owner, Menu({{0x8201, L"Item"}, {0x8202, L"Other"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    CMenu context;
    context.CreatePopupMenu();
    for (UINT id : {16914u, 16915u, 16916u}) context.AppendMenu(MF_STRING, id, _T("x"));
    // Outside customize mode the menu is the toolbar's business.
    EXPECT_FALSE(bar->PrepareButtonMenu(bar->GetButton(0), &context));

    PopupCustomizeModeScope customize(&owner);
    bar->GetButton(0)->m_bText = FALSE;
    ASSERT_TRUE(bar->PrepareButtonMenu(bar->GetButton(0), &context));
    EXPECT_TRUE(bar->GetButton(0)->m_bText);
    EXPECT_NE(0u, context.GetMenuState(16914, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(0u, context.GetMenuState(16915, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(0u, context.GetMenuState(16916, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_NE(0u, context.GetMenuState(16916, MF_BYCOMMAND) & MF_CHECKED);
    // The toolbar prepares the rest: copying the image of an item without
    // one, and starting a group at the first item, are greyed.
    CMenu full;
    full.CreatePopupMenu();
    for (UINT id : {16910u, 16911u, 16914u, 16915u, 16916u, 16917u}) full.AppendMenu(MF_STRING, id, _T("x"));
    ASSERT_TRUE(bar->PrepareButtonMenu(bar->GetButton(0), &full));
    EXPECT_NE(0u, full.GetMenuState(16911, MF_BYCOMMAND) & MF_GRAYED) << "no image to copy";
    EXPECT_NE(0u, full.GetMenuState(16917, MF_BYCOMMAND) & MF_GRAYED) << "the first item starts no group";
    EXPECT_EQ(0u, full.GetMenuState(16910, MF_BYCOMMAND) & MF_GRAYED) << "a command can be reset";
    full.DestroyMenu();

    // Text only puts the command on the no-image list ...
    struct Select : CQelPToolBar {
        static void Set(CQelPToolBar* b, int i) { b->*(&Select::m_iSelected) = i; }
    };
    Select::Set(bar, 0);
    bar->SendMessage(WM_COMMAND, 16915);
    EXPECT_TRUE(GetCommandManager()->IsCommandWithoutImage(0x8201));
    ASSERT_TRUE(bar->PrepareButtonMenu(bar->GetButton(0), &context));
    EXPECT_NE(0u, context.GetMenuState(16915, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(0u, context.GetMenuState(16916, MF_BYCOMMAND) & MF_CHECKED);
    // ... image and text takes it off with the item's image.
    bar->GetButton(0)->SetImage(3);
    bar->SendMessage(WM_COMMAND, 16916);
    EXPECT_FALSE(GetCommandManager()->IsCommandWithoutImage(0x8201));
    EXPECT_EQ(3, GetCommandManager()->GetCommandImage(0x8201));
    context.DestroyMenu();
}

TEST(MenuCustomize, APaletteRowEndsInASeparatorBandAndChecksRepaintTheImageColumn) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open m(&owner, Menu({{1, L"One"}, {2, L"Two"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    CQelPToolbarButton* first = bar->GetButton(0);
    CRect rect;
    bar->GetSeparatorRect(first, rect, TRUE);
    EXPECT_EQ(first->Rect(), rect);
    bar->m_bPaletteMode = TRUE;
    first->m_bWrap = TRUE;
    CRect client;
    bar->GetClientRect(&client);
    bar->GetSeparatorRect(first, rect, TRUE);
    EXPECT_EQ(CRect(first->Rect().left, first->Rect().bottom, client.right, first->Rect().bottom + 5), rect);
    bar->GetSeparatorRect(first, rect, FALSE);
    EXPECT_EQ(first->Rect(), rect);
    bar->m_bPaletteMode = FALSE;
    first->m_bWrap = FALSE;

    bar->UpdateWindow();
    bar->SetButtonStyle(0, first->m_nStyle | TBBS_CHECKED);
    EXPECT_NE(0u, first->m_nStyle & TBBS_CHECKED);
}

// ---- Rarely used bands ---------------------------------------------------------------------------

class BandLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(BandLook)
public:
    static std::vector<CRect>& Bands() {
        static std::vector<CRect> bands;
        return bands;
    }
    void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) override {
        Bands().push_back(rect);
        RecordingVisualManager::OnHighlightRarelyUsedMenuItems(pDC, rect);
    }
};
IMPLEMENT_DYNCREATE(BandLook, RecordingVisualManager)

TEST(MenuRarelyUsed, BandsRunFromTheSeparatorBeforeRareItemsToTheNextFrequentOne) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(BandLook));
    BandLook::Bands().clear();
    CQelPToolBar::AddAlwaysShownCommand(300);
    for (int i = 0; i < 10; i++) CQelPToolBar::CountCommandUse(100);
    const BOOL savedShowAll = QelShowAllCommands;
    Owner owner;
    HMENU inner = Menu({{100, L"Used"}, {0, L"-"}, {200, L"Rare"}, {300, L"Kept"}, {0, L"-"}, {400, L"Rare2"}});
    Open top(&owner, Menu({{0, L"&Edit"}}, inner));
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, top.Bar()->GetButton(0));
    QelShowAllCommands = TRUE;
    ASSERT_TRUE(item->OpenPopupMenu(top.Bar()));
    CQelPPopupMenuBar* bar = item->m_pPopupMenu->GetMenuBar();
    ASSERT_EQ(6, bar->GetCount());
    DibCanvas canvas(300, 300);
    bar->OnFillBackground(&canvas.cdc());
    ASSERT_EQ(2u, BandLook::Bands().size());
    const CRect sep1 = bar->GetButton(1)->Rect(), kept = bar->GetButton(3)->Rect();
    const CRect sep2 = bar->GetButton(4)->Rect(), last = bar->GetButton(5)->Rect();
    EXPECT_EQ(CRect(sep1.left, sep1.top, sep1.right, kept.top), BandLook::Bands()[0]);
    EXPECT_EQ(CRect(sep2.left, sep2.top, sep2.right, last.bottom), BandLook::Bands()[1]);

    // Without the recently-used option nothing is marked.
    BandLook::Bands().clear();
    QelRecentlyUsedMenus = FALSE;
    bar->OnFillBackground(&canvas.cdc());
    EXPECT_TRUE(BandLook::Bands().empty());
    QelRecentlyUsedMenus = TRUE;
    QelShowAllCommands = savedShowAll;
}

// ---- Status texts, tooltips, idle update ------------------------------------------------------------

TEST(MenuStatus, PromptsOfItemsAndSystemCommands) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open m(&owner, Menu({{1, L"One"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    struct Case {
        UINT id;
        WPARAM prompt;
    } cases[] = {
        {0, 0xE001},      {(UINT)-1, 0xE001}, {(UINT)-20, 0xE001}, {0xF060, 0xEF06},
        {0xF120, 0xEF12}, {0xFF00, 0xEF1F},   {0x8000, 0x8000},
    };
    for (const Case& c : cases) {
        owner.prompts.clear();
        bar->ShowCommandMessageString(c.id);
        ASSERT_EQ(1u, owner.prompts.size()) << c.id;
        EXPECT_EQ(c.prompt, owner.prompts[0]) << c.id;
    }
    // A list shows the idle prompt whatever the item.
    bar->m_bListMode = TRUE;
    owner.prompts.clear();
    bar->ShowCommandMessageString(0x8000);
    ASSERT_EQ(1u, owner.prompts.size());
    EXPECT_EQ((WPARAM)0xE001, owner.prompts[0]);
    bar->m_bListMode = FALSE;
}

TEST(MenuStatus, AnItemsTooltipIsItsCommand) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open m(&owner, Menu({{0x8301, L"One"}, {0x8302, L"Two"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    TOOLINFO ti = {sizeof(ti)};
    const CRect item = bar->GetButton(1)->Rect();
    EXPECT_EQ((INT_PTR)0x8302, bar->OnToolHitTest(item.CenterPoint(), &ti));
    EXPECT_EQ((UINT_PTR)0x8302, ti.uId);
    EXPECT_EQ(bar->GetSafeHwnd(), ti.hwnd);
    EXPECT_EQ(item, CRect(ti.rect));
    TOOLINFO none = {sizeof(none)};
    EXPECT_EQ(-1, bar->OnToolHitTest(CPoint(-50, -50), &none));
}

// A frame that handles only command 11.
class HandlingFrame : public CQelPFrameWnd {
public:
    void OnEleven() {}
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(HandlingFrame, CQelPFrameWnd)
    ON_COMMAND(11, &HandlingFrame::OnEleven)
END_MESSAGE_MAP()

TEST(MenuStatus, TheIdleUpdateDisablesItemsWithoutAHandler) {
    ToolbarTestState state;
    RecordingLookScope look;
    HandlingFrame* frame = new HandlingFrame;
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW));
    {
        Open m(frame, Menu({{11, L"Handled"}, {12, L"Unhandled"}}));
        CQelPPopupMenuBar* bar = m.Bar();
        bar->GetButton(1)->m_nStyle &= ~TBBS_DISABLED;
        bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        EXPECT_FALSE(bar->GetButton(0)->IsDisabled());
        EXPECT_TRUE(bar->GetButton(1)->IsDisabled());
        // A tracked menu leaves its items to the tracker.
        bar->GetButton(1)->m_nStyle &= ~TBBS_DISABLED;
        bar->m_bTrackMode = TRUE;
        bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        EXPECT_FALSE(bar->GetButton(1)->IsDisabled());
    }
    frame->DestroyWindow();
}

// A command target that leaves menu enabling to the application lets items
// without a handler stay enabled, except in the menu of a ribbon element. (A
// menu with a message window is its items' command target: its own
// automatic enable flag decides.)
TEST(MenuStatus, ARibbonElementsMenuDisablesItemsWithoutAHandlerWhateverItsTargetSays) {
    ToolbarTestState state;
    RecordingLookScope look;
    const struct {
        BOOL autoEnable;
        bool ribbon;
        bool disabled;
    } cases[] = {{TRUE, false, true}, {TRUE, true, true}, {FALSE, false, false}, {FALSE, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "automatic enable " << c.autoEnable << (c.ribbon ? ", ribbon" : ""));
        HandlingFrame* frame = new HandlingFrame;  // deletes itself with its window
        ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW));
        CQelPRibbonButton element(0x8400, L"Element");
        {
            Open m(frame, Menu({{11, L"Handled"}, {12, L"Unhandled"}}));
            ASSERT_EQ(m.menu, m.Bar()->GetCommandTarget());
            m.menu->m_bAutoMenuEnable = c.autoEnable;
            if (c.ribbon) m.menu->SetParentRibbonElement(&element);
            CQelPPopupMenuBar* bar = m.Bar();
            bar->GetButton(1)->m_nStyle &= ~TBBS_DISABLED;
            bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            EXPECT_FALSE(bar->GetButton(0)->IsDisabled());
            EXPECT_EQ(c.disabled, !!bar->GetButton(1)->IsDisabled());
        }
        frame->DestroyWindow();
    }
}

// ---- Logo band and hit tests ------------------------------------------------------------------------

class LogoFrame : public CQelPFrameWnd {
public:
    std::vector<CRect> logos;
    void DrawMenuLogoHook(CDC*, CQelPPopupMenu*, const CRect& rect) override { logos.push_back(rect); }
};

TEST(MenuLogo, TheFrameDrawsTheBandAndTheMenuAnswersItsHitCodes) {
    ToolbarTestState state;
    RecordingLookScope look;
    LogoFrame* frame = new LogoFrame;
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW));
    {
        Open m(frame, Menu({{1, L"One"}, {2, L"Two"}}));
        m.menu->SetLogo(20, QelLogoLeft);
        CRect client;
        m.menu->GetClientRect(&client);
        DibCanvas canvas(client.Width(), client.Height());
        frame->logos.clear();
        m.menu->PaintFrame(&canvas.cdc());
        ASSERT_EQ(1u, frame->logos.size());
        const int b = m.menu->GetFrameBorderSize();
        EXPECT_EQ(CRect(b, b, b + b + 20, client.bottom - m.menu->GetShadowDepth() - b), frame->logos[0]);
        // The items stand right of the band.
        CRect bar;
        m.Bar()->GetWindowRect(&bar);
        m.menu->ScreenToClient(&bar);
        EXPECT_GE(bar.left, b + 20);

        CRect screen = client;
        m.menu->ClientToScreen(&screen);
        EXPECT_EQ(CQelPPopupMenu::MENU_HIT_LOGO, m.menu->HitTest(CPoint(screen.left + 5, screen.top + 10)));
        EXPECT_EQ(CQelPPopupMenu::MENU_HIT_BODY, m.menu->HitTest(CPoint(screen.left + 30, screen.top + 10)));
        EXPECT_EQ(CQelPPopupMenu::MENU_HIT_OUTSIDE, m.menu->HitTest(CPoint(screen.left - 5, screen.top + 10)));
        m.menu->m_iShadowSize = 6;
        EXPECT_EQ(CQelPPopupMenu::MENU_HIT_SHADOW_RIGHT, m.menu->HitTest(CPoint(screen.right - 3, screen.top + 10)));
        EXPECT_EQ(CQelPPopupMenu::MENU_HIT_SHADOW_BOTTOM, m.menu->HitTest(CPoint(screen.left + 30, screen.bottom - 3)));
        m.menu->m_iShadowSize = 0;
        m.menu->m_rectTearOffCaption = CRect(30, 0, 60, 8);
        EXPECT_EQ(CQelPPopupMenu::MENU_HIT_TEAROFF_CAPTION, m.menu->HitTest(CPoint(screen.left + 40, screen.top + 4)));
        m.menu->m_rectTearOffCaption.SetRectEmpty();
    }
    frame->DestroyWindow();
}

TEST(MenuLogo, WithoutAFrameTheBandTakesTheFaceColour) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open m(&owner, Menu({{1, L"One"}}));
    m.menu->SetLogo(16, QelLogoLeft);
    CRect client;
    m.menu->GetClientRect(&client);
    DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
    m.menu->PaintFrame(&canvas.cdc());
    const int b = m.menu->GetFrameBorderSize();
    LOGBRUSH face = {};
    g_QelGlobalData.brThemeFace.GetLogBrush(&face);
    EXPECT_EQ(face.lbColor, canvas.Pixel(b + 8, client.Height() / 2));
    EXPECT_NE(face.lbColor, canvas.Pixel(b + b + 16 + 4, client.Height() / 2)) << "the items' area is not the band's";
}

}  // namespace

namespace {

// Counts the WM_PAINT messages a window is sent or dispatched.
struct PaintCounter {
    static HWND& Target() {
        static HWND hwnd = NULL;
        return hwnd;
    }
    static int& Count() {
        static int n = 0;
        return n;
    }
    static LRESULT CALLBACK Hook(int code, WPARAM w, LPARAM l) {
        const CWPSTRUCT* p = reinterpret_cast<const CWPSTRUCT*>(l);
        if (code == HC_ACTION && p->hwnd == Target() && p->message == WM_PAINT) Count()++;
        return CallNextHookEx(NULL, code, w, l);
    }
    HHOOK hook;
    explicit PaintCounter(HWND hwnd) {
        Target() = hwnd;
        Count() = 0;
        hook = SetWindowsHookExW(WH_CALLWNDPROC, Hook, NULL, GetCurrentThreadId());
    }
    ~PaintCounter() { UnhookWindowsHookEx(hook); }
};

TEST(MenuHashLoad, EmptyingAShownItemBarRepaintsItOnceNotOncePerItem) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    HMENU h = CreatePopupMenu();
    for (UINT i = 0; i < 40; i++) AppendMenuW(h, MF_STRING, 0x8400 + i, L"Item");
    Open m(&owner, h);
    CQelPPopupMenuBar* bar = m.Bar();
    bar->UpdateWindow();
    ASSERT_TRUE(bar->IsWindowVisible());
    {
        PaintCounter paints(bar->GetSafeHwnd());
        bar->RemoveAllButtons();
        EXPECT_EQ(0, PaintCounter::Count()) << "nothing is painted while the items go";
        EXPECT_TRUE(bar->IsWindowVisible());
        EXPECT_TRUE(GetUpdateRect(bar->GetSafeHwnd(), NULL, FALSE)) << "one repaint is pending";
        bar->UpdateWindow();
        EXPECT_EQ(1, PaintCounter::Count());
    }
    // A hidden bar stays hidden.
    bar->InsertButton(new CQelPToolbarMenuButton(0x8500, NULL, -1, _T("Back")));
    bar->ShowWindow(SW_HIDE);
    bar->RemoveAllButtons();
    EXPECT_FALSE(bar->IsWindowVisible());
}

}  // namespace

namespace {

// A menu whose items use a font of a given height.
class FontMenu : public CQelPPopupMenu {
public:
    CFont font;
    explicit FontMenu(int height) {
        font.CreateFontW(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
    }
    CFont* GetItemFont() override { return &font; }
};

int CharHeight(CFont* font) {
    CClientDC dc(CWnd::GetDesktopWindow());
    CFont* old = dc.SelectObject(font);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(old);
    return tm.tmHeight;
}

// The item font's rows hold at every call, not only while the bar measures or
// places its items: a list that counted its rows in the toolbar's row height
// between layouts would scroll and page by rows its items do not have.
TEST(MenuMetrics, AnItemFontGivesHigherRowsButNeverLowerOnes) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    int plainRow = 0;
    {
        Open plain(&owner, Menu({{1, L"One"}}));
        plainRow = plain.Bar()->GetRowHeight();
        EXPECT_EQ(-1, plain.Bar()->GetItemHeightOverride());
    }
    FontMenu* big = new FontMenu(40);
    ASSERT_TRUE(big->Create(&owner, 100, 100, Menu({{1, L"One"}}), FALSE, TRUE));
    const int h = CharHeight(&big->font);
    ASSERT_GE(h, 15);
    EXPECT_EQ(h + 5, big->GetMenuBar()->GetItemHeightOverride());
    EXPECT_EQ(std::max(plainRow, h + 5), big->GetMenuBar()->GetRowHeight());
    big->DestroyWindow();

    FontMenu* small = new FontMenu(8);
    ASSERT_TRUE(small->Create(&owner, 100, 100, Menu({{1, L"One"}}), FALSE, TRUE));
    const int hs = CharHeight(&small->font);
    ASSERT_LT(hs, 15);
    EXPECT_EQ(hs + 2, small->GetMenuBar()->GetItemHeightOverride());
    EXPECT_EQ(plainRow, small->GetMenuBar()->GetRowHeight());
    small->DestroyWindow();
}

// The item bar is a toolbar in text-only mode: its rows are as high as the
// menu button height, else the toolbar button height, and never lower than a
// line of text; every item takes a row. Text labels cannot be switched on.
TEST(MenuMetrics, RowsAreTheMenuButtonHeightOrTheButtonHeightAtLeastALineOfText) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    const int text = g_QelGlobalData.nTextHeightHorz;
    const struct {
        CSize menuButton, button;
        int row;
    } cases[] = {
        {CSize(-1, -1), CSize(23, 22), std::max(22, text)},
        {CSize(-1, -1), CSize(40, 35), std::max(35, text)},
        {CSize(60, 30), CSize(23, 22), std::max(30, text)},
        {CSize(-1, -1), CSize(10, 4), text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        CQelPToolBar::SetSizes(c.button, CSize(16, 15));
        CQelPToolBar::m_sizeMenuButton = c.menuButton;
        Open m(&owner, Menu({{1, L"One"}, {2, L"Two"}}));
        CQelPPopupMenuBar* bar = m.Bar();
        EXPECT_EQ(c.row, bar->GetRowHeight());
        EXPECT_EQ(c.row, bar->GetButton(0)->Rect().Height());
        EXPECT_EQ(bar->GetButton(0)->Rect().bottom, bar->GetButton(1)->Rect().top);
        EXPECT_EQ(c.row, m.menu->GetItemHeight());
        bar->EnableTextLabels(TRUE);
        EXPECT_FALSE(bar->AreTextLabels()) << "a text-only bar keeps its labels off";
        EXPECT_TRUE(bar->IsPureMenuButton(bar->GetButton(0)));
    }
    CQelPToolBar::SetSizes(CSize(23, 22), CSize(16, 15));
    CQelPToolBar::m_sizeMenuButton = CSize(-1, -1);
}

// A toolbar that names one command itself.
class NamingBar : public CQelPToolBar {
public:
    BOOL OnSetDefaultButtonText(CQelPToolbarButton* pButton) override {
        if (pButton->m_nID != 77) return FALSE;
        pButton->m_strText = L"From the bar";
        return TRUE;
    }
};

// The default text of an item comes from the toolbar that opened the menu
// first, else from the command's string.
TEST(MenuCustomize, TheDefaultTextOfAnItemIsAskedOfTheOpeningToolbarFirst) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    NamingBar opener;
    ASSERT_TRUE(opener.Create(&owner, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    HMENU h = Menu({{1, L"One"}});
    opener.InsertButton(new CQelPToolbarMenuButton(0, h, -1, L"File"));
    DestroyMenu(h);
    auto* button = (CQelPToolbarMenuButton*)opener.GetButton(0);
    ASSERT_TRUE(button->OpenPopupMenu(&opener));
    CQelPPopupMenuBar* opened = button->m_pPopupMenu->GetMenuBar();
    Open alone(&owner, Menu({{1, L"One"}}));
    const struct {
        bool fromBar;
        UINT id;
        BOOL answer;
        const wchar_t* text;
    } cases[] = {
        {true, 77, TRUE, L"From the bar"}, {true, 30201, TRUE, L"Open"},  {true, 0x9FFE, FALSE, L"old"},
        {false, 77, FALSE, L"old"},        {false, 30201, TRUE, L"Open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CQelPToolbarMenuButton item(c.id, NULL, -1, L"old");
        CQelPPopupMenuBar* bar = c.fromBar ? opened : alone.Bar();
        EXPECT_EQ(c.answer, bar->OnSetDefaultButtonText(&item));
        EXPECT_EQ(CString(c.text), item.m_strText);
    }
    button->OnCancelMode();
    opener.DestroyWindow();
}

// Re-sizing the item bar places its items again and repaints it.
TEST(MenuCustomize, RecalcSizePlacesTheItemsAgain) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open m(&owner, Menu({{1, L"One"}, {2, L"Two"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    const CRect first = bar->GetButton(0)->Rect();
    ASSERT_EQ(0, bar->InsertButton(new CQelPToolbarMenuButton(3, NULL, -1, L"Three"), 0));
    ASSERT_EQ(first, bar->GetButton(1)->Rect()) << "an insertion alone places nothing";
    bar->RecalcSize();
    EXPECT_EQ(first, bar->GetButton(0)->Rect());
    EXPECT_EQ(first.bottom, bar->GetButton(1)->Rect().top);
}

// While customizing, a change of the items re-places the menu window around
// them.
TEST(MenuCustomize, ALayoutWhileCustomizingFitsTheMenuToItsItems) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    for (bool customizing : {true, false}) {
        SCOPED_TRACE(customizing ? "customizing" : "not customizing");
        Open m(&owner, Menu({{1, L"One"}, {2, L"Two"}}));
        PopupCustomizeModeScope customize(customizing ? &owner : NULL);
        CRect before;
        m.menu->GetWindowRect(&before);
        CQelPPopupMenuBar* bar = m.Bar();
        bar->InsertButton(new CQelPToolbarMenuButton(3, NULL, -1, L"A much longer item than the others"));
        bar->AdjustLayout();
        CRect after;
        m.menu->GetWindowRect(&after);
        if (customizing) {
            EXPECT_GT(after.Width(), before.Width());
            EXPECT_GT(after.Height(), before.Height());
        } else {
            EXPECT_EQ(before, after);
        }
    }
}

TEST(MenuMetrics, ALockedRelatedToolbarLendsItsImagesAndTheirSize) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    CQelPToolBar related;
    ASSERT_TRUE(related.Create(&owner, WS_CHILD | CBRS_TOP, 0x7700));
    ASSERT_TRUE(related.LoadToolBar(30100, 0, 0, TRUE));
    Open m(&owner, Menu({{1, L"One"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    EXPECT_EQ(nullptr, bar->GetRelatedLockedImages());
    SIZE menuSize;
    CQelPToolBar::GetMenuImageSize(menuSize);
    EXPECT_EQ(CSize(menuSize), bar->GetItemImageSize());

    bar->m_pRelatedToolbar = &related;
    CQelPToolBarImages* strip = bar->GetRelatedLockedImages();
    ASSERT_NE(nullptr, strip);
    EXPECT_EQ(strip->GetImageSize(), bar->GetItemImageSize());
    // An item with an image draws it from that strip.
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar->GetButton(0));
    ASSERT_NE(nullptr, item);
    item->m_bUserButton = FALSE;
    item->m_iImage = 1;
    item->m_bImage = TRUE;
    auto imageColumn = [&]() {
        DibCanvas canvas(200, 40);
        item->DrawMenuItem(&canvas.cdc(), CRect(0, 0, 200, 30), &CQelPToolBar::GetGlobalImages(), FALSE, FALSE, TRUE,
                           FALSE);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 30; y++)
            for (int x = 0; x < 30; x++) pixels.push_back(canvas.Pixel(x, y));
        return pixels;
    };
    const std::vector<COLORREF> lent = imageColumn();
    EXPECT_GT(std::count_if(lent.begin(), lent.end(), [](COLORREF c) { return c != RGB(255, 255, 255); }), 20);
    bar->m_pRelatedToolbar = NULL;
    EXPECT_NE(lent, imageColumn()) << "the shared strip's image differs";
    bar->m_pRelatedToolbar = NULL;
    related.DestroyWindow();
}

}  // namespace

namespace {

TEST(MenuLookXP, AMenuButtonsFrameExtendsTowardsItsOpenMenu) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open m(&owner, Menu({{1, L"One"}}));
    CRect popup;
    m.menu->GetWindowRect(&popup);
    CQelPVisualManagerXP xp(TRUE);
    CQelPToolbarMenuButton button(0x8600, NULL, -1, _T("Button"));
    const CRect narrow(0, 0, popup.Width() / 2, popup.Height() / 2);  // the menu is wider and higher
    const CRect wide(0, 0, popup.Width() * 2, popup.Height() * 2);    // the menu is narrower and lower
    struct Case {
        int direction;
        CRect rect;
        CRect expected;
    } cases[] = {
        {1, narrow, CRect(0, 0, narrow.right, narrow.bottom + 4)},
        {1, wide, CRect(0, 0, wide.right, wide.bottom + 1)},
        {2, narrow, CRect(0, -4, narrow.right, narrow.bottom)},
        {2, wide, CRect(0, -1, wide.right, wide.bottom)},
        {3, narrow, CRect(0, 0, narrow.right + 4, narrow.bottom)},
        {3, wide, CRect(0, 0, wide.right + 1, wide.bottom)},
        {4, narrow, CRect(-4, 0, narrow.right, narrow.bottom)},
        {4, wide, CRect(-1, 0, wide.right, wide.bottom)},
        {0, narrow, narrow},
    };
    button.m_pPopupMenu = m.menu;
    for (const Case& c : cases) {
        m.menu->m_iDropDirection = c.direction;
        CRect rect = c.rect;
        xp.ExtendMenuButtonRect(&button, rect);
        EXPECT_EQ(c.expected, rect) << c.direction << " " << c.rect.Width();
    }
    // Without an open menu nothing changes.
    button.m_pPopupMenu = NULL;
    CRect rect = narrow;
    xp.ExtendMenuButtonRect(&button, rect);
    EXPECT_EQ(narrow, rect);
}

}  // namespace

namespace {

TEST(MenuItems, TheMenuForwardsItsItemsAndItsAccessibleParents) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open m(&owner, Menu({{1, L"One"}, {2, L"Two"}}));
    CQelPToolbarMenuButton extra(0x8700, NULL, -1, _T("Extra"));
    EXPECT_EQ(2, m.menu->InsertItem(extra));
    EXPECT_EQ(1, m.menu->InsertSeparator(1));
    ASSERT_EQ(4, m.menu->GetMenuItemCount());
    EXPECT_TRUE(m.menu->GetMenuItem(1)->IsSeparator());
    EXPECT_TRUE(m.menu->RemoveItem(1));
    ASSERT_EQ(3, m.menu->GetMenuItemCount());
    EXPECT_EQ(0x8700u, m.menu->GetMenuItem(2)->m_nID);

    // The bar's parent is the menu's client; the menu's is its owner window.
    IDispatch* parent = NULL;
    EXPECT_EQ(S_OK, m.Bar()->get_accParent(&parent));
    ASSERT_NE(nullptr, parent);
    parent->Release();
    EXPECT_EQ(E_INVALIDARG, m.Bar()->get_accParent(NULL));
    parent = NULL;
    EXPECT_EQ(S_OK, m.menu->get_accParent(&parent));
    ASSERT_NE(nullptr, parent);
    parent->Release();

    // A scroll offset moves the items up by whole rows.
    const int top = m.menu->GetMenuItem(1)->Rect().top;
    m.Bar()->SetScrollOffset(1);
    EXPECT_EQ(top - m.Bar()->GetRowHeight(), m.menu->GetMenuItem(1)->Rect().top);
    m.Bar()->SetScrollOffset(0);
    EXPECT_EQ(top, m.menu->GetMenuItem(1)->Rect().top);

    m.menu->RemoveAllItems();
    EXPECT_EQ(0, m.menu->GetMenuItemCount());
}

}  // namespace

namespace {

// The item bar takes the bar style of a top bar with tooltips (its bottom
// border bit included); the whole bar window is its client area.
TEST(MenuItemBar, TakesTheStyleOfATopBarWithTooltipsAndNoFrame) {
    ToolbarTestState state;
    RecordingLookScope look;
    Owner owner;
    Open m(&owner, Menu({{1, L"One"}, {2, L"Two"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    EXPECT_EQ(0x00402838u, (UINT)bar->GetBarStyle());
    CRect client, window;
    bar->GetClientRect(&client);
    bar->GetWindowRect(&window);
    EXPECT_EQ(window.Size(), client.Size());
    EXPECT_EQ(client.bottom - 1, bar->GetButton(1)->Rect().bottom);
}

}  // namespace
