// The chevron and quick customize: the chevron's size and its menu of hidden
// buttons, the "添加或删除按钮" sub-menu, the per-toolbar lists the frame
// implementation fills, and the list items' clicks.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "AfxBoxRecorder.h"
#include "CCustomizeButton.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPKeyboardManager.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "FakeKeyNames.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

// Commands a window receives (posted ones too, once pumped).
struct Commands {
    HWND hwnd;
    std::vector<WPARAM> got;
    explicit Commands(HWND h) : hwnd(h) { SetWindowSubclass(hwnd, Proc, 11, (DWORD_PTR)this); }
    ~Commands() { RemoveWindowSubclass(hwnd, Proc, 11); }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == WM_COMMAND) ((Commands*)ref)->got.push_back(w);
        return DefSubclassProc(h, m, w, l);
    }
};

// A bar with a chevron in a visible host: buttons 0x9A01.. (locked images).
struct ChevronBar {
    TestWindow host{0, true};
    Commands log{host.Hwnd()};
    CQelPToolBar bar;
    explicit ChevronBar(int nButtons = 4, int iCustomizeCmd = 0x9AFF) {
        EXPECT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
        for (int i = 0; i < nButtons; i++) bar.InsertButton(new CQelPToolbarButton(0x9A01 + i, i, NULL, FALSE, TRUE));
        bar.EnableCustomizeButton(TRUE, iCustomizeCmd, _T("自定义..."), FALSE);
        bar.SetWindowPos(NULL, 0, 0, 400, 30, SWP_NOZORDER);
        bar.AdjustLocations();
    }
    CCustomizeButton* Chevron() { return bar.GetCustomizeButton(); }
    // The chevron's hidden list, as a layout would leave it.
    void Hide(std::vector<int> indexes) {
        Chevron()->m_lstInvisibleButtons.RemoveAll();
        for (int i : indexes) Chevron()->m_lstInvisibleButtons.AddTail(bar.GetButton(i));
    }
};

std::vector<CString> Texts(CQelPPopupMenu& menu) {
    std::vector<CString> texts;
    for (int i = 0; i < menu.GetMenuItemCount(); i++)
        texts.push_back(menu.GetMenuItem(i)->IsSeparator() ? CString(_T("-")) : menu.GetMenuItem(i)->m_strText);
    return texts;
}

TEST(Chevron, ItsSizeFollowsTheGlyphsTheMarginAndLargeIcons) {
    ToolbarTestState state;
    ChevronBar b;
    CCustomizeButton* pChevron = b.Chevron();
    pChevron->m_strCustomizeText.Empty();
    const int m = CQelPVisualManager::GetInstance()->GetCustomizeButtonMargin();
    const CSize g = CQelPMenuImages::Size();
    CClientDC dc(&b.bar);
    EXPECT_EQ(CSize(g.cx + 2 * m, 22), pChevron->OnCalculateSize(&dc, CSize(23, 22), TRUE));
    EXPECT_EQ(CString(L"工具栏选项"), pChevron->m_strCustomizeText);
    EXPECT_EQ(CSize(23, g.cy + 2 * m), pChevron->OnCalculateSize(&dc, CSize(23, 22), FALSE));
    CQelPToolBar::LargeIcons = TRUE;
    EXPECT_EQ(CSize(2 * g.cx + 2 * m, 22), pChevron->OnCalculateSize(&dc, CSize(23, 22), TRUE));
    CQelPToolBar::LargeIcons = FALSE;
    pChevron->m_bIsEmpty = TRUE;
    EXPECT_EQ(CSize(0, 0), pChevron->OnCalculateSize(&dc, CSize(23, 22), TRUE));
}

TEST(Chevron, ShowsNoTextAndDrawsNothingAsAMenuItem) {
    ToolbarTestState state;
    ChevronBar b;
    CCustomizeButton* pChevron = b.Chevron();
    b.Hide({2, 3});
    pChevron->m_bText = TRUE;
    pChevron->OnParentChanged(&b.bar);
    EXPECT_FALSE(pChevron->m_bText) << "a chevron shows no text on its bar";

    // On its bar it draws its glyphs; as an item of a menu nothing at all.
    const CRect rect(0, 0, 24, 22);
    DibCanvas onBar(24, 22, RGB(255, 0, 255)), asItem(24, 22, RGB(255, 0, 255));
    DibCanvas untouched(24, 22, RGB(255, 0, 255));
    pChevron->OnDraw(&onBar.cdc(), rect, NULL, TRUE, FALSE, FALSE, TRUE, TRUE);
    EXPECT_FALSE(onBar.SameColors(untouched));
    pChevron->m_bMenuMode = TRUE;
    pChevron->OnDraw(&asItem.cdc(), rect, NULL, TRUE, FALSE, TRUE, TRUE, TRUE);
    EXPECT_TRUE(asItem.SameColors(untouched));
    pChevron->m_bMenuMode = FALSE;
}

TEST(Chevron, TheMenuOfABarWithItsOwnImagesUsesThatBarsImageSize) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
    // The image editor's palette, locked, its images 20 x 19.
    ASSERT_TRUE(bar.LoadToolBar(16138, 30101, 0, TRUE, 30102, 0, 30100));
    ASSERT_TRUE(bar.IsLocked());
    bar.SetLockedSizes(CSize(26, 25), CSize(20, 19));
    bar.EnableCustomizeButton(TRUE, 0x9AFF, _T("自定义..."), FALSE);
    CCustomizeButton* pChevron = bar.GetCustomizeButton();
    ASSERT_NE(nullptr, pChevron);
    pChevron->m_lstInvisibleButtons.RemoveAll();
    pChevron->m_lstInvisibleButtons.AddTail(bar.GetButton(1));
    SIZE sizeMenuImage;
    CQelPToolBar::GetMenuImageSize(sizeMenuImage);
    const CSize sizeLocked = bar.GetImageSize();
    ASSERT_NE(CSize(sizeMenuImage), sizeLocked) << "the test needs two different sizes";

    CQelPPopupMenu* pMenu = pChevron->CreatePopupMenu();
    ASSERT_NE(nullptr, pMenu);
    EXPECT_EQ(sizeLocked, pMenu->GetMenuBar()->GetItemImageSize());
    delete pMenu;

    // A bar with the shared images leaves the menu with the menu image size.
    ChevronBar plain;
    plain.Hide({1});
    pMenu = plain.Chevron()->CreatePopupMenu();
    ASSERT_NE(nullptr, pMenu);
    EXPECT_EQ(CSize(sizeMenuImage), pMenu->GetMenuBar()->GetItemImageSize());
    delete pMenu;
}

TEST(Chevron, ItsMenuListsTheHiddenButtonsWithoutLeadingOrTrailingSeparators) {
    ToolbarTestState state;
    ChevronBar b(6, 0);
    b.bar.GetButton(1)->m_strText = _T("甲");
    b.bar.GetButton(2)->m_strText = _T("乙");
    b.bar.GetButton(4)->m_strText = _T("丙");
    b.bar.InsertSeparator(1);  // 0 A, 1 sep, 2 甲, 3 乙, 4 B, 5 丙, 6 C
    b.bar.InsertSeparator(5);  // ..., 5 sep, 6 丙, 7 C
    // (separator, 甲, 乙, separator, 丙, a trailing separator)
    b.Hide({1, 2, 3, 5, 6});
    b.Chevron()->m_lstInvisibleButtons.AddTail(b.bar.GetButton(5));
    std::unique_ptr<CQelPPopupMenu> pMenu(b.Chevron()->CreatePopupMenu());
    ASSERT_NE(nullptr, pMenu.get());
    EXPECT_EQ(std::vector<CString>({L"甲", L"乙", L"-", L"丙"}), Texts(*pMenu));
    EXPECT_TRUE(pMenu->GetMenuItem(0)->m_bText);
    EXPECT_TRUE(pMenu->m_bRightAlign);

    // Choosing 乙 (item 1) runs its command: the index skips the left-out separator.
    EXPECT_TRUE(b.Chevron()->OnClickHiddenItem(pMenu->GetMenuBar(), pMenu->GetMenuItem(1)));
    FlushEvents();
    EXPECT_EQ(std::vector<WPARAM>({b.bar.GetButton(3)->m_nID}), b.log.got);
    EXPECT_EQ(1, CQelPToolBar::GetCommandUseCount(b.bar.GetButton(3)->m_nID));
    // An item that is no hidden button, or an item of another bar.
    CQelPToolbarMenuButton stranger(0x9B00, NULL, -1, _T("x"));
    EXPECT_FALSE(b.Chevron()->OnClickHiddenItem(pMenu->GetMenuBar(), &stranger));
}

TEST(Chevron, NoMenuInCustomizeModeOrDuringAnAltDrag) {
    ToolbarTestState state;
    ChevronBar b;
    b.Hide({1});
    CWnd sheet;
    QelCustomizeMode = &sheet;
    EXPECT_EQ(nullptr, b.Chevron()->CreatePopupMenu());
    QelCustomizeMode = NULL;
    CQelPToolBar::m_bAltCustomizing = TRUE;
    EXPECT_EQ(nullptr, b.Chevron()->CreatePopupMenu());
    CQelPToolBar::m_bAltCustomizing = FALSE;
    std::unique_ptr<CQelPPopupMenu> pMenu(b.Chevron()->CreatePopupMenu());
    ASSERT_NE(nullptr, pMenu.get());
    // The hidden button, a separator and the customize item.
    ASSERT_EQ(3, pMenu->GetMenuItemCount());
    EXPECT_EQ(0x9AFFu, pMenu->GetMenuItem(2)->m_nID);
    EXPECT_EQ(CString(L"自定义..."), pMenu->GetMenuItem(2)->m_strText);
}

TEST(Chevron, QuickCustomizeOffersOneListPerBarNamedByItsText) {
    ToolbarTestState state;
    ChevronBar b;
    b.bar.m_bQuickCustomize = TRUE;
    b.bar.SetWindowText(_T("   "));
    QelRecentlyUsedMenus = TRUE;
    CQelPPopupMenu* pMenu = b.Chevron()->CreatePopupMenu();
    ASSERT_NE(nullptr, pMenu);
    ASSERT_EQ(1, pMenu->GetMenuItemCount());
    CQelPToolbarMenuButton* pAddRemove = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pMenu->GetMenuItem(0));
    ASSERT_NE(nullptr, pAddRemove);
    EXPECT_EQ(CString(L"添加或删除按钮(&A)"), pAddRemove->m_strText);
    EXPECT_TRUE(pAddRemove->m_bDownGlyph);
    EXPECT_EQ(1, pMenu->m_nMenuKind);
    EXPECT_TRUE(pMenu->IsQuickCustomize());
    EXPECT_FALSE(QelRecentlyUsedMenus) << "off while the menu is open";
    // The bar's list (named "<无标题>", its first item the bar's id), then the customize item.
    const CObList& lists = pAddRemove->GetCommands();
    ASSERT_EQ(2, lists.GetCount());
    CQelPToolbarMenuButton* pList = (CQelPToolbarMenuButton*)lists.GetHead();
    EXPECT_EQ(CString(L"<无标题>"), pList->m_strText);
    ASSERT_EQ(1, pList->GetCommands().GetCount());
    EXPECT_EQ(CString(L"7"), ((CQelPToolbarButton*)pList->GetCommands().GetHead())->m_strText);
    EXPECT_EQ(0x9AFFu, ((CQelPToolbarButton*)lists.GetTail())->m_nID);
    // Closing the menu gives the option back.
    ASSERT_TRUE(pMenu->Create(&b.bar, 100, 100, NULL));
    pMenu->DestroyWindow();
    EXPECT_TRUE(QelRecentlyUsedMenus);
}

// The list of a bar as the frame implementation fills it.
struct BarList {
    ChevronBar b;
    CQelPFrameImpl impl{NULL};
    CQelPPopupMenu menu;
    BarList() {
        EXPECT_TRUE(b.bar.LoadToolBar(30100));  // 30201, 30202, separator, 30203
        b.bar.EnableCustomizeButton(TRUE, 0x9AFF, _T("自定义..."), TRUE);
        b.bar.AdjustLocations();
    }
    void Fill() { impl.FillCustomizeList(&menu, &b.bar); }
    CQelPCustomizeMenuButton* Item(int i) { return DYNAMIC_DOWNCAST(CQelPCustomizeMenuButton, menu.GetMenuItem(i)); }
};

TEST(QuickCustomize, TheListHasOneCheckedItemPerButtonThenTheResetItem) {
    ToolbarTestState state;
    BarList l;
    l.b.bar.GetButton(1)->m_bVisible = FALSE;
    l.b.bar.InsertButton(new CQelPToolbarButton((UINT)-1, -1, _T("子菜单"), FALSE, TRUE), 0);
    l.Fill();
    EXPECT_EQ(&l.b.bar, CQelPCustomizeMenuButton::GetTargetToolbar());
    EXPECT_EQ(0, l.menu.m_nMenuKind);
    // -1 (as -20), 30201, 30202 (hidden), 30203, a separator, the reset item.
    ASSERT_EQ(6, l.menu.GetMenuItemCount());
    const UINT ids[] = {(UINT)-20, 30201, 30202, 30203};
    const int indexes[] = {0, 1, 2, 4};
    const BOOL checked[] = {TRUE, TRUE, FALSE, TRUE};
    for (int i = 0; i < 4; i++) {
        ASSERT_NE(nullptr, l.Item(i)) << i;
        EXPECT_EQ(ids[i], l.Item(i)->m_nID) << i;
        EXPECT_EQ(indexes[i], l.Item(i)->GetItemIndex()) << i;
        EXPECT_EQ(checked[i], l.Item(i)->IsChecked()) << i;
        EXPECT_TRUE(l.Item(i)->IsOnToolbar()) << i;
    }
    EXPECT_EQ(CString(L"Open"), l.Item(1)->m_strText) << "the command's name when the button has no text";
    EXPECT_TRUE(l.menu.GetMenuItem(4)->IsSeparator());
    ASSERT_NE(nullptr, l.Item(5));
    EXPECT_TRUE(l.Item(5)->IsResetItem());
    EXPECT_EQ((UINT)-20, l.Item(5)->m_nID);
    EXPECT_EQ(CString(L"重置工具栏(&R)"), l.Item(5)->m_strText);
    EXPECT_FALSE(l.Item(5)->IsChecked());
    EXPECT_TRUE(l.Item(5)->IsEnabled());
}

// A look that records where list items are highlighted and how their check
// frames are bordered.
std::vector<int> g_highlightLefts;
std::vector<UINT> g_borderStyles;
class ListLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(ListLook)
public:
    void OnHighlightMenuItem(CDC*, CQelPToolbarMenuButton*, CRect rect, COLORREF&) override {
        Record<void>(QelVMSlot_OnHighlightMenuItem);
        g_highlightLefts.push_back(rect.left);
    }
    void OnDrawMenuImageRectBorder(CDC*, CQelPToolbarButton* pButton, CRect, QelButtonState) override {
        Record<void>(QelVMSlot_OnDrawMenuImageRectBorder);
        g_borderStyles.push_back(pButton->m_nStyle);
    }
};
IMPLEMENT_DYNCREATE(ListLook, RecordingVisualManager)

TEST(QuickCustomize, ItemsHighlightAndFrameTheirChecksAsTheLookAsks) {
    ToolbarTestState state;
    BarList l;
    l.Fill();
    CQelPCustomizeMenuButton* pItem = l.Item(0);  // 30201, shown: checked
    ASSERT_NE(nullptr, pItem);
    ASSERT_TRUE(pItem->IsChecked());
    // (The recording look's image margin is 0.)
    SIZE sizeImage;
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const CRect rect(10, 0, 210, 22);
    DibCanvas canvas(220, 22);
    const struct {
        BOOL bWholeItem, bFrameHidden, bMarkChecked;
        int highlightLeft;  // where the highlight starts
        int borders;        // check frames bordered
        UINT markBit;       // the style bit the border sees
    } cases[] = {
        {FALSE, FALSE, FALSE, 10 + 2 + 2 * (int)sizeImage.cx, 1, 0},
        {TRUE, FALSE, FALSE, 10 + 2, 1, 0},
        {FALSE, FALSE, TRUE, 10 + 2 + 2 * (int)sizeImage.cx, 1, 0x800000},
        {FALSE, TRUE, TRUE, 10 + 2 + 2 * (int)sizeImage.cx, 0, 0},
    };
    for (const auto& c : cases) {
        RecordingLookScope look(RUNTIME_CLASS(ListLook));
        look.Set(QelVMSlot_GetMenuItemFlag, c.bWholeItem);
        look.Set(QelVMSlot_QueryMenuButtonLook, c.bFrameHidden);
        look.Look()->m_bFrameAllCheckedButtons = c.bMarkChecked;
        g_highlightLefts.clear();
        g_borderStyles.clear();
        pItem->OnDraw(&canvas.cdc(), rect, NULL, TRUE, FALSE, TRUE, FALSE, FALSE);
        ASSERT_EQ(1u, g_highlightLefts.size());
        EXPECT_EQ(c.highlightLeft, g_highlightLefts[0]) << c.bWholeItem;
        ASSERT_EQ((size_t)c.borders, g_borderStyles.size()) << c.bFrameHidden;
        if (c.borders > 0) {
            EXPECT_EQ(c.markBit, g_borderStyles[0] & 0x800000u);
            EXPECT_NE(0u, g_borderStyles[0] & TBBS_CHECKED);
        }
        EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawMenuCheck)) << "the check itself is always drawn";
    }
}

TEST(QuickCustomize, AListItemShowsItsCommandsShortcutAfterATab) {
    ToolbarTestState state;
    FakeKeyNames keyNames;  // the names a Windows layout gives
    CQelPKeyboardManager manager;
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200)));
    ACCEL accel = {FCONTROL | FVIRTKEY, 'S', 30202};
    CQelPKeyboardManager::SetFrameAccelerators(pFrame, CreateAcceleratorTableW(&accel, 1));
    {
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
        CQelPCustomizeMenuButton item(30202, NULL, -1, _T("Save\tOld"), FALSE);
        item.OnParentChanged(&bar);
        item.m_bMenuMode = TRUE;
        CClientDC dc(&bar);
        const CSize sizeFirst = item.OnCalculateSize(&dc, CSize(20, 20), TRUE);
        EXPECT_EQ(CString(_T("Save\tCtrl+S")), item.m_strText);
        // Measured again, the label keeps one shortcut.
        EXPECT_EQ(sizeFirst, item.OnCalculateSize(&dc, CSize(20, 20), TRUE));
        EXPECT_EQ(CString(_T("Save\tCtrl+S")), item.m_strText);
        // The width counts the text with its shortcut column: a command
        // without a shortcut is measured with the tab all the same.
        CQelPCustomizeMenuButton plain(30203, NULL, -1, _T("Open"), FALSE);
        plain.OnParentChanged(&bar);
        plain.m_bMenuMode = TRUE;
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        SIZE sizeMenuButton;
        CQelPToolBar::GetMenuButtonSize(sizeMenuButton);
        const int nMargin = CQelPVisualManager::GetInstance()->GetMenuImageMargin();
        EXPECT_EQ(5 * tm.tmAveCharWidth + 2 * sizeMenuButton.cx + 3 * nMargin + 50,
                  plain.OnCalculateSize(&dc, CSize(20, 20), TRUE).cx);
        EXPECT_EQ(CString(_T("Open")), plain.m_strText) << "no shortcut shown";
        // Outside a menu no shortcut is added.
        CQelPCustomizeMenuButton onBar(30202, NULL, -1, _T("Save"), FALSE);
        onBar.OnParentChanged(&bar);
        onBar.m_bMenuMode = FALSE;
        onBar.OnCalculateSize(&dc, CSize(20, 20), TRUE);
        EXPECT_EQ(CString(_T("Save")), onBar.m_strText);
    }
    HACCEL h = CQelPKeyboardManager::GetFrameAccelerators(pFrame);
    CQelPKeyboardManager::SetFrameAccelerators(pFrame, NULL);
    DestroyAcceleratorTable(h);
    pFrame->DestroyWindow();
}

TEST(QuickCustomize, ACheckedItemHidesItsButtonAndTheSeparatorBehindIt) {
    ToolbarTestState state;
    BarList l;
    l.Fill();
    CQelPCustomizeMenuButton* pItem = l.Item(1);  // 30202, a separator behind it
    ASSERT_TRUE(pItem->IsChecked());
    EXPECT_TRUE(pItem->OnClickMenuItem()) << "the menu stays open";
    EXPECT_FALSE(l.b.bar.GetButton(1)->IsVisible());
    EXPECT_FALSE(l.b.bar.GetButton(2)->IsVisible());
    EXPECT_FALSE(pItem->IsChecked());
    EXPECT_TRUE(pItem->OnClickMenuItem());
    EXPECT_TRUE(l.b.bar.GetButton(1)->IsVisible());
    EXPECT_TRUE(l.b.bar.GetButton(2)->IsVisible());
    EXPECT_TRUE(pItem->IsChecked());
}

TEST(QuickCustomize, AnOriginalButtonComesBackAtItsPlaceAndShiftsTheItemsBehindIt) {
    ToolbarTestState state;
    BarList l;
    l.b.bar.RemoveButton(1);  // 30202 goes: 30201, separator, 30203, chevron
    l.Fill();
    // 30201, 30203, 30202 (an original item, index 1), separator, reset.
    ASSERT_EQ(5, l.menu.GetMenuItemCount());
    CQelPCustomizeMenuButton* pOriginal = l.Item(2);
    ASSERT_NE(nullptr, pOriginal);
    EXPECT_EQ(30202u, pOriginal->m_nID);
    EXPECT_FALSE(pOriginal->IsOnToolbar());
    EXPECT_FALSE(pOriginal->IsChecked());
    EXPECT_EQ(1, pOriginal->GetItemIndex());
    EXPECT_EQ(2, l.Item(1)->GetItemIndex());

    EXPECT_TRUE(pOriginal->OnClickMenuItem());
    EXPECT_EQ(30202u, l.b.bar.GetButton(1)->m_nID);
    EXPECT_TRUE(pOriginal->IsOnToolbar());
    EXPECT_TRUE(pOriginal->IsChecked());
    EXPECT_EQ(1, pOriginal->GetItemIndex());
    EXPECT_EQ(3, l.Item(1)->GetItemIndex()) << "30203 moved one place on";
    EXPECT_EQ(0, l.Item(0)->GetItemIndex());

    // A bar that refuses the button: the item stays unchecked, the bar as it was.
    l.b.bar.RemoveButton(1);
    l.Fill();
    CList<UINT, UINT> refused;
    refused.AddTail(30202);
    CQelPToolBar::SetNonPermittedCommands(refused);
    const int nCount = l.b.bar.GetCount();
    EXPECT_TRUE(l.Item(2)->OnClickMenuItem());
    EXPECT_EQ(nCount, l.b.bar.GetCount());
    EXPECT_FALSE(l.Item(2)->IsOnToolbar());
    EXPECT_FALSE(l.Item(2)->IsChecked());
}

// A button without text is listed by the name the customization catalogue
// gives its command (the frame's menu text, without its ampersand and
// shortcut); a command the catalogue does not know by its string's text.
TEST(QuickCustomize, AButtonWithoutTextIsListedByItsCatalogueName) {
    ToolbarTestState state;
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW));
    HMENU hFile = CreatePopupMenu();
    AppendMenuW(hFile, MF_STRING, 30201, L"打开文档(&O)\tCtrl+O");
    HMENU hMenu = CreateMenu();
    AppendMenuW(hMenu, MF_POPUP, (UINT_PTR)hFile, L"文件(&F)");
    frame->m_hMenuDefault = hMenu;
    {
        BarList l;
        CQelPFrameImpl impl(frame);
        impl.FillCustomizeList(&l.menu, &l.b.bar);
        ASSERT_NE(nullptr, l.Item(0));
        EXPECT_EQ(CString(L"打开文档(O)"), l.Item(0)->m_strText);
        ASSERT_NE(nullptr, l.Item(1));
        EXPECT_EQ(CString(L"S&ave && close"), l.Item(1)->m_strText) << "not in the catalogue";
    }
    frame->m_hMenuDefault = NULL;
    DestroyMenu(hMenu);
    frame->DestroyWindow();
}

// The separator before the reset item follows the bar's own buttons: a bar
// whose buttons are all gone lists its original buttons, then the reset item.
TEST(QuickCustomize, WithoutButtonsOnTheBarNoSeparatorPrecedesTheResetItem) {
    ToolbarTestState state;
    BarList l;
    while (l.b.bar.GetCount() > 1) l.b.bar.RemoveButton(0);
    ASSERT_EQ(l.b.bar.GetCustomizeButton(), l.b.bar.GetButton(0));
    l.Fill();
    // 30201, 30202, 30203 as original items, then the reset item.
    ASSERT_EQ(4, l.menu.GetMenuItemCount());
    for (int i = 0; i < 3; i++) {
        ASSERT_NE(nullptr, l.Item(i)) << i;
        EXPECT_FALSE(l.Item(i)->IsOnToolbar()) << i;
    }
    ASSERT_NE(nullptr, l.Item(3));
    EXPECT_TRUE(l.Item(3)->IsResetItem());
}

TEST(QuickCustomize, TheResetItemAsksTheBarsResetPrompt) {
    ToolbarTestState state;
    BarList l;
    l.Fill();
    CQelPCustomizeMenuButton* pReset = l.Item(l.menu.GetMenuItemCount() - 1);
    ASSERT_TRUE(pReset->IsResetItem());
    AfxBoxRecorder boxes;
    boxes.answerWith(IDCANCEL);
    EXPECT_FALSE(pReset->OnClickMenuItem());
    EXPECT_TRUE(PumpUntil([&] { return boxes.count() == 1; }));
}

TEST(QuickCustomize, TheItemsTargetIsClearedWhenTheBarGoes) {
    ToolbarTestState state;
    CQelPFrameImpl impl(NULL);
    CQelPPopupMenu menu;
    {
        ChevronBar b;
        impl.FillCustomizeList(&menu, &b.bar);
        EXPECT_EQ(&b.bar, CQelPCustomizeMenuButton::GetTargetToolbar());
    }
    EXPECT_EQ(nullptr, CQelPCustomizeMenuButton::GetTargetToolbar());
    // An item clicked afterwards does nothing.
    CQelPCustomizeMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPCustomizeMenuButton, menu.GetMenuItem(0));
    ASSERT_NE(nullptr, pItem);
    EXPECT_TRUE(pItem->OnClickMenuItem());
}

}  // namespace
