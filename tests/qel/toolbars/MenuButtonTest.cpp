// The menu button: its list of sub-buttons made from and into menu handles,
// tear-off ids, the archive extension, copies, the split button's click and
// where sub-menus open.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>

#include "ArchiveBytes.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPTearOffManager.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPWorkspace.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "PaintRegionLog.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

// A menu: New, a separator, a checked radio item, a greyed item, the default
// item and a sub-menu of two items.
HMENU SampleMenu() {
    HMENU sub = CreatePopupMenu();
    AppendMenuW(sub, MF_STRING, 301, L"Inner &one");
    AppendMenuW(sub, MF_STRING, 302, L"Inner &two");
    HMENU h = CreatePopupMenu();
    AppendMenuW(h, MF_STRING, 101, L"&New\tCtrl+N");
    AppendMenuW(h, MF_SEPARATOR, 0, NULL);
    AppendMenuW(h, MF_STRING | MF_CHECKED | MFT_RADIOCHECK, 102, L"&Radio");
    AppendMenuW(h, MF_STRING | MF_GRAYED, 103, L"&Grey");
    AppendMenuW(h, MF_STRING, 104, L"&Default");
    AppendMenuW(h, MF_POPUP, (UINT_PTR)sub, L"&More");
    SetMenuDefaultItem(h, 104, FALSE);
    return h;
}

CQelPToolbarMenuButton* Sub(const CQelPToolbarMenuButton& b, int i) {
    POSITION pos = b.GetCommands().FindIndex(i);
    return pos != NULL ? (CQelPToolbarMenuButton*)b.GetCommands().GetAt(pos) : nullptr;
}

class MyItem : public CQelPToolbarMenuButton {
    DECLARE_DYNCREATE(MyItem)
};
IMPLEMENT_DYNCREATE(MyItem, CQelPToolbarMenuButton)

TEST(MenuButton, AMenuSurvivesTheRoundTripWithItsStates) {
    ToolbarTestState state;
    HMENU h = SampleMenu();
    CQelPToolbarMenuButton button(0, h, -1, L"File");
    DestroyMenu(h);
    ASSERT_EQ(6, button.GetCommands().GetCount());
    EXPECT_TRUE(Sub(button, 1)->IsSeparator());
    EXPECT_TRUE(Sub(button, 2)->m_bIsRadio);
    EXPECT_TRUE(Sub(button, 4)->m_bDefault);
    EXPECT_EQ((UINT)-1, Sub(button, 5)->m_nID);
    EXPECT_EQ(2, Sub(button, 5)->GetCommands().GetCount());

    HMENU back = button.CreateMenu();
    ASSERT_NE(nullptr, back);
    ASSERT_EQ(6, GetMenuItemCount(back));
    const struct {
        int pos;
        UINT id;
        const wchar_t* text;
        UINT state;  // the MF_ bits expected among MF_CHECKED | MFT_RADIOCHECK | 0x3
    } rows[] = {{0, 101, L"&New\tCtrl+N", 0},
                {2, 102, L"&Radio", MF_CHECKED | MFT_RADIOCHECK},
                {3, 103, L"&Grey", MF_DISABLED},
                {4, 104, L"&Default", 0}};
    for (const auto& r : rows) {
        wchar_t text[64] = {};
        GetMenuStringW(back, r.pos, text, 64, MF_BYPOSITION);
        EXPECT_EQ(r.id, GetMenuItemID(back, r.pos));
        EXPECT_STREQ(r.text, text);
        MENUITEMINFOW mii = {sizeof(mii), MIIM_STATE | MIIM_FTYPE};
        GetMenuItemInfoW(back, r.pos, TRUE, &mii);
        EXPECT_EQ(r.state & MF_CHECKED, mii.fState & MFS_CHECKED) << r.pos;
        EXPECT_EQ(r.state & MFT_RADIOCHECK, mii.fType & MFT_RADIOCHECK) << r.pos;
        // Grey comes back as MF_DISABLED (0x2), not MF_GRAYED (0x1).
        EXPECT_EQ(r.state & 0x3, GetMenuState(back, r.pos, MF_BYPOSITION) & 0x3) << r.pos;
    }
    MENUITEMINFOW sep = {sizeof(sep), MIIM_STATE | MIIM_FTYPE};
    GetMenuItemInfoW(back, 1, TRUE, &sep);
    EXPECT_EQ((UINT)MFT_SEPARATOR, sep.fType) << "a separator keeps no other flag";
    EXPECT_EQ(0u, sep.fState & (MFS_CHECKED | MFS_DEFAULT));
    EXPECT_EQ(104u, GetMenuDefaultItem(back, FALSE, 0));
    HMENU backSub = GetSubMenu(back, 5);
    ASSERT_NE(nullptr, backSub);
    EXPECT_EQ(302u, GetMenuItemID(backSub, 1));
    DestroyMenu(back);
}

TEST(MenuButton, SubItemsTakeTheParentsClassAndCopiesAreIndependent) {
    ToolbarTestState state;
    HMENU h = SampleMenu();
    MyItem item;
    item.CreateFromMenu(h);
    DestroyMenu(h);
    ASSERT_EQ(6, item.GetCommands().GetCount());
    EXPECT_TRUE(Sub(item, 0)->IsKindOf(RUNTIME_CLASS(MyItem)));
    EXPECT_TRUE(Sub(*Sub(item, 5), 0)->IsKindOf(RUNTIME_CLASS(MyItem))) << "two levels down";

    MyItem copy;
    copy.CopyFrom(item);
    ASSERT_EQ(6, copy.GetCommands().GetCount());
    CQelPToolbarMenuButton* deepCopy = Sub(*Sub(copy, 5), 1);
    CQelPToolbarMenuButton* deepSource = Sub(*Sub(item, 5), 1);
    EXPECT_NE(deepSource, deepCopy);
    EXPECT_TRUE(deepCopy->IsKindOf(RUNTIME_CLASS(MyItem)));
    deepCopy->m_strText = L"changed";
    EXPECT_STREQ(L"Inner &two", deepSource->m_strText);
    EXPECT_TRUE(copy.IsSameCommand(item));
}

TEST(MenuButton, ARealCommandWithoutItemsMakesNoMenuUnlessMenuOnly) {
    ToolbarTestState state;
    CQelPToolbarMenuButton button(500, NULL, -1, L"Open");
    EXPECT_EQ(nullptr, button.CreateMenu());
    button.m_bMenuOnly = TRUE;
    HMENU h = button.CreateMenu();
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(0, GetMenuItemCount(h));
    DestroyMenu(h);
    CQelPToolbarMenuButton invalid(0, (HMENU)(UINT_PTR)0x1234, -1, L"Bad");
    EXPECT_EQ(0, invalid.GetCommands().GetCount()) << "an invalid handle gives an empty list";
}

TEST(MenuButton, TearOffIdsTravelInItemTextsAndKeepTheirUseCounts) {
    ToolbarTestState state;
    CQelPTearOffManager* saved = g_pTearOffMenuManager;
    {
        CQelPTearOffManager manager;
        manager.Initialize(40000, 40010);
        HMENU sub = CreatePopupMenu();
        AppendMenuW(sub, MF_STRING, 301, L"Inner");
        HMENU h = CreatePopupMenu();
        AppendMenuW(h, MF_POPUP, (UINT_PTR)sub,
                    L"\x01"
                    L"40003\x01Tools");
        CQelPToolbarMenuButton button(0, h, -1, L"Top");
        DestroyMenu(h);
        CQelPToolbarMenuButton* item = Sub(button, 0);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(40003u, item->m_uiTearOffBarID);
        EXPECT_STREQ(L"Tools", item->m_strText) << "the prefix leaves the text";
        EXPECT_EQ(1, manager.GetUseCount(40003));
        item->SetTearOff(40003);
        EXPECT_EQ(1, manager.GetUseCount(40003)) << "the same id changes no count";

        HMENU back = button.CreateMenu();
        wchar_t text[64] = {};
        GetMenuStringW(back, 0, text, 64, MF_BYPOSITION);
        EXPECT_STREQ(
            L"\x01"
            L"40003\x01Tools",
            text);
        EXPECT_NE(0u, GetMenuState(back, 0, MF_BYPOSITION) & MF_MENUBARBREAK);
        DestroyMenu(back);
        item->SetTearOff(0);
        EXPECT_EQ(0, manager.GetUseCount(40003));
    }
    g_pTearOffMenuManager = saved;
}

// Writes a button into bytes and reads it into a fresh one.
std::vector<BYTE> Store(CQelPToolbarMenuButton& b) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        b.Serialize(ar);
    }
    const UINT n = (UINT)file.GetLength();
    std::vector<BYTE> bytes(n);
    file.SeekToBegin();
    file.Read(bytes.data(), n);
    return bytes;
}

TEST(MenuButton, PaletteFieldsGoIntoTheArchiveOnlyWhileTheMenuHashWrites) {
    ToolbarTestState state;
    HMENU h = SampleMenu();
    CQelPToolbarMenuButton button(0, h, -1, L"File");
    DestroyMenu(h);
    button.m_bMenuPaletteMode = TRUE;
    button.m_nPaletteRows = 3;
    // Without a workspace the two fields are neither written nor read.
    const std::vector<BYTE> plain = Store(button);

    // The menu hash writes a bar with the button and reads it back whole.
    CQelPToolBar bar;
    TestWindow host;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 77));
    auto* copy = new CQelPToolbarMenuButton;
    copy->CopyFrom(button);
    bar.InsertButton(copy);
    HMENU key = CreateMenu();
    ASSERT_TRUE(QelMenuHash.SaveMenuBar(key, &bar));
    bar.RemoveAllButtons();
    ASSERT_TRUE(QelMenuHash.LoadMenuBar(key, &bar));
    auto* loaded = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(0));
    ASSERT_NE(nullptr, loaded);
    EXPECT_TRUE(loaded->m_bMenuPaletteMode);
    EXPECT_EQ(3, loaded->m_nPaletteRows);
    EXPECT_EQ(6, loaded->GetCommands().GetCount());
    EXPECT_FALSE(QelMenuHash.IsActive());
    QelMenuHash.RemoveMenu(key);
    DestroyMenu(key);

    // The plain archive reads back outside the hash, without palette fields.
    CMemFile file(const_cast<BYTE*>(plain.data()), (UINT)plain.size());
    CArchive ar(&file, CArchive::load);
    CQelPToolbarMenuButton again;
    again.Serialize(ar);
    EXPECT_FALSE(again.m_bMenuPaletteMode);
    EXPECT_EQ(6, again.GetCommands().GetCount());
}

// The workspace's data version decides the palette fields: written and read
// from 6.52 on, except at exactly 7.0, which stores none (it could not read
// them back); a workspace with nothing stored yet (version -1) has none.
TEST(MenuButton, PaletteFieldsFollowTheWorkspacesDataVersion) {
    ToolbarTestState state;
    HMENU h = SampleMenu();
    CQelPToolbarMenuButton button(0, h, -1, L"File");
    DestroyMenu(h);
    button.m_bMenuPaletteMode = TRUE;
    button.m_nPaletteRows = 3;
    const struct {
        int major, minor;
        bool fields;
    } cases[] = {{6, 51, false}, {6, 52, true}, {7, 0, false}, {7, 10, true}, {25, 10, true}, {-1, -1, false}};
    // An archive read back under its own version gives the fields back
    // exactly when they were written, and the items after them whole.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
        CQelPWorkspace ws;
        ws.m_nMajorVersion = c.major;
        ws.m_nMinorVersion = c.minor;
        const std::vector<BYTE> bytes = Store(button);
        CMemFile file(const_cast<BYTE*>(bytes.data()), (UINT)bytes.size());
        CArchive ar(&file, CArchive::load);
        CQelPToolbarMenuButton loaded;
        loaded.Serialize(ar);
        EXPECT_EQ(c.fields, (bool)loaded.m_bMenuPaletteMode);
        EXPECT_EQ(c.fields ? 3 : 1, loaded.m_nPaletteRows);
        EXPECT_EQ(6, loaded.GetCommands().GetCount());
    }
}

// ---- On a bar ---------------------------------------------------------------------------------------

struct BarHost {
    TestWindow wnd{0, true};
    CQelPToolBar bar;
    BarHost() { EXPECT_TRUE(bar.Create(wnd.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5)); }
};

TEST(MenuButton, ASplitButtonOpensOnlyFromItsArrowAndASecondClickCloses) {
    ToolbarTestState state;
    RecordingLookScope look;
    BarHost host;
    HMENU h = SampleMenu();
    host.bar.InsertButton(new CQelPToolbarMenuButton(600, h, -1, L"Split"));
    DestroyMenu(h);
    host.bar.AdjustLayout();
    auto* button = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, host.bar.GetButton(0));
    ASSERT_NE(nullptr, button);
    ASSERT_TRUE(button->m_bDrawDownArrow);
    {
        CClientDC dc(&host.bar);
        button->OnDraw(&dc, button->Rect(), NULL, TRUE, FALSE, FALSE);
    }
    ASSERT_FALSE(button->m_rectArrow.IsRectEmpty()) << "painting places the arrow";

    // The main part: not handled, nothing opens.
    CPoint main = button->Rect().TopLeft() + CSize(2, 2);
    host.bar.ClientToScreen(&main);
    SetCursorPos(main.x, main.y);
    EXPECT_FALSE(button->OnClick(&host.bar, FALSE));
    EXPECT_FALSE(button->IsMenuOpen());

    CPoint arrow = button->m_rectArrow.CenterPoint();
    host.bar.ClientToScreen(&arrow);
    SetCursorPos(arrow.x, arrow.y);
    EXPECT_TRUE(button->OnClick(&host.bar, FALSE));
    ASSERT_TRUE(button->IsMenuOpen());
    EXPECT_TRUE(button->m_bClickedOnMenu);
    HWND hMenu = button->m_pPopupMenu->GetSafeHwnd();
    EXPECT_EQ(6, button->m_pPopupMenu->GetMenuItemCount());
    EXPECT_TRUE(button->OnClick(&host.bar, FALSE)) << "a second click closes";
    EXPECT_FALSE(button->IsMenuOpen());
    EXPECT_FALSE(IsWindow(hMenu));
}

// A popup menu that notes where and in which direction it was asked to open.
class AnchorNotingMenu : public CQelPPopupMenu {
public:
    explicit AnchorNotingMenu(BOOL bRightAlign) { SetRightAlign(bRightAlign); }
    CPoint anchor{-1, -1};
    int direction = -1;
    BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage) override {
        anchor = CPoint(x, y);
        direction = m_iDropDirection;
        return CQelPPopupMenu::Create(pWndParent, x, y, hMenu, bLocked, bOwnMessage);
    }
};

// A menu button whose popup notes its anchor; the popup may be right aligned.
class AnchorButton : public CQelPToolbarMenuButton {
public:
    AnchorButton(HMENU h, BOOL bRightAlign) : CQelPToolbarMenuButton(0, h, -1, L"Menu"), rightAlign(bRightAlign) {}
    BOOL rightAlign;
    AnchorNotingMenu* last = nullptr;
    CQelPPopupMenu* CreatePopupMenu() override { return last = new AnchorNotingMenu(rightAlign); }
};

// Where a bar's menu opens: below the button's bottom-left corner, at its
// top-right corner when asked to, at its bottom-right corner for a right
// aligned menu, and beside the button on a vertical menu bar.
TEST(MenuButton, ABarsMenuOpensAtTheCornerItsKindAsksFor) {
    ToolbarTestState state;
    RecordingLookScope look;
    enum Corner { BottomLeft, TopRightCorner, BottomRight, BesideTop };
    const struct {
        bool menuBar, vertical, openAtCorner, rightAlign;
        Corner corner;
        int direction;
    } cases[] = {
        {false, false, false, false, BottomLeft, 1}, {false, false, true, false, TopRightCorner, 1},
        {false, false, false, true, BottomRight, 1}, {true, false, false, false, BottomLeft, 1},
        {true, true, false, false, BesideTop, 3},    {false, true, false, false, BottomLeft, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "corner " << c.corner << (c.menuBar ? " menu bar" : " toolbar")
                                        << (c.vertical ? " vertical" : ""));
        TestWindow host(0, true);
        std::unique_ptr<CQelPToolBar> bar(c.menuBar ? new CQelPMenuBar : new CQelPToolBar);
        ASSERT_TRUE(bar->Create(host.Wnd(), WS_CHILD | WS_VISIBLE | (c.vertical ? CBRS_LEFT : CBRS_TOP), 5));
        HMENU h = CreatePopupMenu();
        AppendMenuW(h, MF_STRING, 201, L"First");
        auto* button = new AnchorButton(h, c.rightAlign);
        DestroyMenu(h);
        button->m_bOpenAtCorner = c.openAtCorner;
        bar->InsertButton(button);
        button->SetRect(CRect(10, 4, 60, 26));
        ASSERT_TRUE(button->OpenPopupMenu(bar.get()));
        ASSERT_NE(nullptr, button->last);
        CRect b(10, 4, 60, 26);
        bar->ClientToScreen(&b);
        const CPoint expected[] = {CPoint(b.left, b.bottom - 1), CPoint(b.right - 1, b.top),
                                   CPoint(b.right - 1, b.bottom - 1), CPoint(b.right, b.top)};
        EXPECT_EQ(expected[c.corner], button->last->anchor);
        EXPECT_EQ(c.direction, button->last->direction);
        button->OnCancelMode();
        bar->DestroyWindow();
    }
}

TEST(MenuButton, SubMenusOpenBesideTheBarAndToTheLeftOnRightToLeft) {
    ToolbarTestState state;
    RecordingLookScope look;
    look.Set(QelVMSlot_GetMenuPopupOffset, 7);
    for (bool rtl : {false, true}) {
        TestWindow owner;
        HMENU sub = CreatePopupMenu();
        AppendMenuW(sub, MF_STRING, 301, L"Inner");
        HMENU h = CreatePopupMenu();
        AppendMenuW(h, MF_STRING, 201, L"First");
        AppendMenuW(h, MF_POPUP, (UINT_PTR)sub, L"More");
        if (rtl) SetWindowLongW(owner.Hwnd(), GWL_EXSTYLE, GetWindowLongW(owner.Hwnd(), GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
        auto* menu = new CQelPPopupMenu;
        ASSERT_TRUE(menu->Create(owner.Wnd(), 300, 200, h, FALSE, TRUE));
        HWND hwnd = menu->GetSafeHwnd();
        CQelPPopupMenuBar* bar = menu->GetMenuBar();
        auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar->GetButton(1));
        ASSERT_NE(nullptr, item);
        ASSERT_TRUE(item->OpenPopupMenu(bar));
        ASSERT_NE(nullptr, item->m_pPopupMenu);
        CRect rectBar, rectItem = item->Rect();
        bar->GetWindowRect(&rectBar);
        bar->ClientToScreen(&rectItem);
        EXPECT_EQ(rtl ? 4 : 3, item->m_pPopupMenu->m_iDropDirection);
        CRect rectSub;
        item->m_pPopupMenu->GetWindowRect(&rectSub);
        if (!rtl) {
            EXPECT_EQ(rectBar.right + 7, rectSub.left);
        } else {
            EXPECT_LE(rectSub.left, rectBar.left - 7);
        }
        EXPECT_EQ(rectItem.top - 2, rectSub.top);
        DestroyWindow(hwnd);
    }
}

}  // namespace

namespace {

TEST(MenuButton, LeftAndRightReachTheBarsPreviousAndNextMenus) {
    ToolbarTestState state;
    RecordingLookScope look;
    BarHost host;
    for (const wchar_t* title : {L"File", L"Edit"}) {
        HMENU h = CreatePopupMenu();
        AppendMenuW(h, MF_STRING, 900, L"Item");
        host.bar.InsertButton(new CQelPToolbarMenuButton(0, h, -1, title));
        DestroyMenu(h);
    }
    host.bar.AdjustLayout();
    auto* file = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, host.bar.GetButton(0));
    auto* edit = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, host.bar.GetButton(1));
    ASSERT_TRUE(file->OpenPopupMenu(&host.bar));
    file->m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
    file->m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_RIGHT);
    EXPECT_FALSE(file->IsMenuOpen());
    ASSERT_TRUE(edit->IsMenuOpen()) << "Right on an item without a sub-menu: the next menu";
    edit->m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_LEFT);
    EXPECT_FALSE(edit->IsMenuOpen());
    ASSERT_TRUE(file->IsMenuOpen()) << "Left: the previous menu";
    file->OnCancelMode();
}

// A menu opened by a button that stands on no toolbar (nor in a menu) has no
// previous menu to go to: Left closes it.
TEST(MenuButton, LeftClosesTheMenuOfAButtonOnNoToolbar) {
    ToolbarTestState state;
    RecordingLookScope look;
    TestWindow host{0, true};
    HMENU h = CreatePopupMenu();
    AppendMenuW(h, MF_STRING, 900, L"Item");
    CQelPToolbarMenuButton button(0, h, -1, L"Loose");
    DestroyMenu(h);
    button.OnParentChanged(host.Wnd());
    button.SetRect(CRect(0, 0, 40, 22));
    ASSERT_TRUE(button.OpenPopupMenu(host.Wnd()));
    ASSERT_TRUE(button.IsMenuOpen());
    HWND hwndMenu = button.m_pPopupMenu->GetSafeHwnd();
    button.m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_LEFT);
    EXPECT_FALSE(button.IsMenuOpen());
    EXPECT_FALSE(::IsWindow(hwndMenu));
}

// Restoring the default images reaches every item of the menu, sub-menus
// included: an item whose command has a default image takes it, one without
// shows its text instead of an image.
TEST(MenuButton, RestoringDefaultImagesReachesEveryItemOfTheMenu) {
    ToolbarTestState state;
    HMENU h = SampleMenu();
    CQelPToolbarMenuButton button(0, h, -1, L"Menu");
    DestroyMenu(h);
    CQelPToolBar::m_DefaultImages.SetAt(101, 3);
    CQelPToolBar::m_DefaultImages.SetAt(301, 5);
    CQelPToolbarMenuButton* more = Sub(button, 5);
    ASSERT_NE(nullptr, more);
    Sub(button, 0)->SetImage(7);
    Sub(*more, 0)->SetImage(8);
    Sub(*more, 1)->SetImage(9);
    button.RestoreDefaultImage();
    EXPECT_EQ(3, Sub(button, 0)->GetImage());
    EXPECT_EQ(5, Sub(*more, 0)->GetImage());
    EXPECT_FALSE(Sub(*more, 1)->m_bImage) << "no default image";
    EXPECT_TRUE(Sub(*more, 1)->m_bText);
}

// A bar's menu button with its menu open and the menu's sub-menu open.
struct OpenMenuChain {
    BarHost host;
    CQelPToolbarMenuButton* button = nullptr;
    CQelPPopupMenuBar* menuBar = nullptr;
    CQelPPopupMenuBar* subBar = nullptr;
    HWND hMenu = NULL, hSub = NULL;
    OpenMenuChain() {
        HMENU h = SampleMenu();
        host.bar.InsertButton(new CQelPToolbarMenuButton(0, h, -1, L"Menu"));
        DestroyMenu(h);
        host.bar.AdjustLayout();
        button = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, host.bar.GetButton(0));
        if (button == nullptr || !button->OpenPopupMenu(&host.bar)) return;
        hMenu = button->m_pPopupMenu->GetSafeHwnd();
        menuBar = button->m_pPopupMenu->GetMenuBar();
        auto* more = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, menuBar->GetButton(5));
        if (more == nullptr || !more->OpenPopupMenu(menuBar)) return;
        hSub = more->m_pPopupMenu->GetSafeHwnd();
        subBar = more->m_pPopupMenu->GetMenuBar();
    }
    ~OpenMenuChain() {
        if (button != nullptr && button->IsMenuOpen()) button->OnCancelMode();
    }
};

// Before a drag an open menu closes with its sub-menus; the drag may go on.
TEST(MenuButton, BeforeADragItsOpenMenuClosesWithItsSubMenus) {
    ToolbarTestState state;
    RecordingLookScope look;
    OpenMenuChain chain;
    ASSERT_NE(nullptr, chain.subBar);
    EXPECT_TRUE(chain.button->OnBeforeDrag());
    EXPECT_FALSE(IsWindow(chain.hSub));
    EXPECT_FALSE(IsWindow(chain.hMenu));
    EXPECT_FALSE(chain.button->IsMenuOpen());
    EXPECT_TRUE(chain.button->OnBeforeDrag()) << "closed: nothing to close";
}

// An Alt-drag that ends in a menu makes its change part of the bar's menu
// button, even when it ends in a sub-menu.
TEST(MenuButton, AnAltDragDropWritesTheMenuBackIntoTheBarsButton) {
    ToolbarTestState state;
    RecordingLookScope look;
    OpenMenuChain chain;
    ASSERT_NE(nullptr, chain.subBar);
    // The drag took "Grey" off the menu.
    ASSERT_TRUE(chain.menuBar->RemoveButton(3));
    chain.subBar->GetButton(0)->OnAltDragDrop();
    ASSERT_EQ(5, (int)chain.button->GetCommands().GetCount());
    const UINT ids[] = {101, 0, 102, 104, (UINT)-1};
    for (int i = 0; i < 5; i++) EXPECT_EQ(ids[i], Sub(*chain.button, i)->m_nID) << i;
    EXPECT_EQ(2, (int)Sub(*chain.button, 4)->GetCommands().GetCount());
}

// A radio mark repaints the item's image column at once, not the rest of the menu.
TEST(MenuButton, ARadioMarkRepaintsTheItemsImageColumnAtOnce) {
    ToolbarTestState state;
    RecordingLookScope look;
    TestWindow owner;
    HMENU h = CreatePopupMenu();
    AppendMenuW(h, MF_STRING, 201, L"First item with a long text");
    AppendMenuW(h, MF_STRING, 202, L"Second item with a long text");
    auto* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(owner.Wnd(), 300, 200, h, FALSE, TRUE));
    HWND hwnd = menu->GetSafeHwnd();
    CQelPPopupMenuBar* bar = menu->GetMenuBar();
    bar->UpdateWindow();
    auto* first = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar->GetButton(0));
    auto* second = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar->GetButton(1));
    ASSERT_NE(nullptr, second);
    CRect column, otherColumn;
    second->GetImageRect(column);
    first->GetImageRect(otherColumn);
    PaintRegionLog log(bar->GetSafeHwnd());
    second->SetRadio();
    EXPECT_TRUE(second->m_bIsRadio);
    EXPECT_TRUE(log.Painted(column.CenterPoint()));
    EXPECT_FALSE(log.Painted(CPoint(second->Rect().right - 4, second->Rect().CenterPoint().y))) << "the text";
    EXPECT_FALSE(log.Painted(otherColumn.CenterPoint())) << "the other item";
    DestroyWindow(hwnd);
}

// A look that answers a chosen colour variant for the drop-down glyph and
// whether buttons want white content on glass.
int g_glyphVariant = 0;
BOOL g_whiteOnGlass = FALSE;
class GlyphLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(GlyphLook)
public:
    BOOL GetMenuImageDrawState(CQelPToolbarMenuButton*, int, int, BOOL) override { return g_glyphVariant; }
    BOOL HasButtonFrameForState(CQelPToolbarButton*, QelButtonState) override { return g_whiteOnGlass; }
};
IMPLEMENT_DYNCREATE(GlyphLook, RecordingVisualManager)

// The drop-down glyph of a bar's menu button takes the colour variant the
// look answers (white on the glass caption of a maximized frame before
// Windows 7 when the look asks for it); its border is drawn even where the
// bar draws no borders.
TEST(MenuButton, TheDropDownGlyphTakesTheLooksVariantAndTheBorderIsAlwaysDrawn) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(GlyphLook));
    DisplayRecordScope display;
    CFrameWnd* frame = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW | WS_MAXIMIZE));
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
    HMENU h = SampleMenu();
    bar.InsertButton(new CQelPToolbarMenuButton(0, h, -1, L"M"));
    DestroyMenu(h);
    auto* button = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(0));
    ASSERT_TRUE(button->m_bDrawDownArrow);
    const CRect rect(0, 0, 40, 22);
    const COLORREF kWhite = RGB(255, 255, 255);
    auto whiteInArrow = [&](BOOL bOnGlass) {
        DibCanvas canvas(40, 22, RGB(0, 0, 0));
        const BOOL bSaved = g_bDrawOnGlass;
        g_bDrawOnGlass = bOnGlass;
        button->OnDraw(&canvas.cdc(), rect, NULL, TRUE, FALSE, FALSE, TRUE);
        g_bDrawOnGlass = bSaved;
        return canvas.Count(kWhite, button->m_rectArrow);
    };
    g_whiteOnGlass = FALSE;
    g_glyphVariant = CQelPMenuImages::ImageWhite;
    EXPECT_GT(whiteInArrow(FALSE), 0) << "the look's white variant";
    g_glyphVariant = CQelPMenuImages::ImageBlack;
    EXPECT_EQ(0, whiteInArrow(FALSE));
    // On glass, maximized, before Windows 7: white when the look asks for it.
    g_QelGlobalData.bIsWin7Plus = FALSE;
    ASSERT_TRUE(frame->IsZoomed());
    g_whiteOnGlass = TRUE;
    EXPECT_GT(whiteInArrow(TRUE), 0);
    g_QelGlobalData.bIsWin7Plus = TRUE;
    EXPECT_EQ(0, whiteInArrow(TRUE)) << "Windows 7 keeps the variant";
    g_whiteOnGlass = FALSE;

    // Highlighted with the bar's borders off: the border all the same.
    DibCanvas canvas(40, 22);
    look.ClearLog();
    button->OnDraw(&canvas.cdc(), rect, NULL, TRUE, FALSE, TRUE, FALSE);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawButtonBorder));
    bar.DestroyWindow();
    frame->DestroyWindow();
}

TEST(ShowAllButton, IsFiftyPixelsWideAtEveryScale) {
    ToolbarTestState state;
    RecordingLookScope look;
    DisplayRecordScope display;
    CQelPShowAllButton button;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    for (double scale : {1.0, 1.5, 2.0}) {
        display.SetDpiScale(scale);
        EXPECT_EQ(50, button.OnCalculateSize(&dc, CSize(23, 22), TRUE).cx) << scale;
    }
}

}  // namespace
