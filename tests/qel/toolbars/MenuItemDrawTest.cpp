// Menu item drawing: what an item of a popup menu asks of the look and what
// lands in its pixels (labels, shortcuts, shortened texts, ampersands, the
// sub-menu arrow, check marks and the glyphs of system commands), and the
// disabled items of the flat looks.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPContextMenuManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPTabWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

const COLORREF kBack = RGB(255, 255, 255);
const COLORREF kInk = RGB(0, 0, 0);
const CRect kItem(0, 0, 220, 22);

// A look that answers black text and records the check marks it is asked for.
std::vector<BOOL> g_radios;
class MenuLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(MenuLook)
public:
    COLORREF GetMenuItemTextColor(CQelPToolbarMenuButton*, BOOL, BOOL) override {
        Record<COLORREF>(QelVMSlot_GetMenuItemTextColor);
        return kInk;
    }
    COLORREF OnDrawMenuLabel(CDC*, CRect) override {
        Record<COLORREF>(QelVMSlot_OnDrawMenuLabel);
        return kInk;
    }
    void OnDrawMenuCheck(CDC* pDC, CQelPToolbarMenuButton* b, CRect r, BOOL h, BOOL bRadio) override {
        Record<void>(QelVMSlot_OnDrawMenuCheck);
        g_radios.push_back(bRadio);
    }
};
IMPLEMENT_DYNCREATE(MenuLook, RecordingVisualManager)

// An open menu whose items the tests draw into canvases.
struct Items {
    TestWindow owner;
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    HWND hwnd = NULL;
    explicit Items(std::initializer_list<std::pair<UINT, const wchar_t*>> items) {
        HMENU h = CreatePopupMenu();
        for (const auto& it : items) AppendMenuW(h, MF_STRING, it.first, it.second);
        EXPECT_TRUE(menu->Create(owner.Wnd(), 100, 100, h, FALSE, TRUE));
        hwnd = menu->GetSafeHwnd();
    }
    ~Items() {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    CQelPToolbarMenuButton* Item(int i) {
        return DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, menu->GetMenuBar()->GetButton(i));
    }
};

void Draw(CQelPToolbarMenuButton* item, DibCanvas& canvas, BOOL bHighlight = FALSE, BOOL bCustomize = FALSE) {
    canvas.Fill(kBack);
    CDC& dc = canvas.cdc();
    CFont* old = dc.SelectObject(&g_QelGlobalData.fontRegular);
    item->DrawMenuItem(&dc, kItem, NULL, bCustomize, bHighlight);
    dc.SelectObject(old);
}

// The leftmost and rightmost inked columns inside a band of the canvas.
std::pair<int, int> InkSpan(const DibCanvas& c, int x0, int x1) {
    int first = -1, last = -1;
    for (int x = x0; x < x1; x++)
        for (int y = 0; y < c.height(); y++)
            if (c.Pixel(x, y) != kBack) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST(MenuItemDrawing, ALabelDrawsOnlyItsFillAndBoldText) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(MenuLook));
    Items items({{(UINT)-2, L"Section"}});
    DibCanvas canvas(kItem.Width(), kItem.Height());
    look.ClearLog();
    Draw(items.Item(0), canvas);
    EXPECT_EQ(std::vector<int>{QelVMSlot_OnDrawMenuLabel}, look.Log());
    // Bold text inks more than the regular font of the same text.
    DibCanvas regular(kItem.Width(), kItem.Height());
    CDC& dc = regular.cdc();
    dc.SelectObject(&g_QelGlobalData.fontRegular);
    dc.SetBkMode(TRANSPARENT);
    CRect r = kItem;
    r.DeflateRect(3, 0, 3, 2);
    dc.DrawText(L"Section", r, DT_SINGLELINE | DT_VCENTER);
    EXPECT_GT(canvas.CountOther(kBack), regular.CountOther(kBack));
}

TEST(MenuItemDrawing, TheShortcutIsRightAlignedAndTheTextShortenedWhenNotWhole) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(MenuLook));
    Items items({{1, L"Open\tCtrl+O"}, {2, L"Open"}});
    DibCanvas withKey(kItem.Width(), kItem.Height()), plain(kItem.Width(), kItem.Height());
    Draw(items.Item(0), withKey);
    Draw(items.Item(1), plain);
    // The label is the same; the shortcut adds ink at the right, before the arrow column.
    const int glyph = CQelPMenuImages::Size().cx;
    auto right = InkSpan(withKey, kItem.Width() / 2, kItem.Width());
    EXPECT_GT(right.second, kItem.Width() - 3 - 2 * glyph - 4);
    EXPECT_LE(right.second, kItem.Width() - 3 - glyph);
    EXPECT_EQ(-1, InkSpan(plain, kItem.Width() / 2, kItem.Width()).first) << "no shortcut, no ink";

    // Without the whole-text flag "..." is appended even to a label that fits.
    items.Item(1)->m_bWholeText = FALSE;
    DibCanvas dots(kItem.Width(), kItem.Height());
    Draw(items.Item(1), dots);
    EXPECT_GT(InkSpan(dots, 0, kItem.Width()).second, InkSpan(plain, 0, kItem.Width()).second);
}

TEST(MenuItemDrawing, DoubledAmpersandsStayLiteralWhenCuesAreOff) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(MenuLook));
    const BOOL savedCues = g_QelGlobalData.bShowKeyboardCues;
    g_QelGlobalData.bShowKeyboardCues = FALSE;
    Items items({{1, L"A&&B"}, {2, L"A&B"}, {3, L"AB"}});
    DibCanvas pair(kItem.Width(), kItem.Height()), single(kItem.Width(), kItem.Height()),
        bare(kItem.Width(), kItem.Height());
    Draw(items.Item(0), pair);
    Draw(items.Item(1), single);
    Draw(items.Item(2), bare);
    EXPECT_TRUE(single.SameColors(bare)) << "a single ampersand leaves no underline";
    EXPECT_GT(InkSpan(pair, 0, 120).second, InkSpan(bare, 0, 120).second) << "the pair shows an ampersand";
    // In customize mode the underline stays.
    DibCanvas customize(kItem.Width(), kItem.Height());
    Draw(items.Item(1), customize, FALSE, TRUE);
    EXPECT_FALSE(customize.SameColors(bare));
    g_QelGlobalData.bShowKeyboardCues = savedCues;
}

// The Marlett glyph drawn alone at the item's right end.
void DrawGlyph(DibCanvas& c, const wchar_t* glyph) {
    c.Fill(kBack);
    CDC& dc = c.cdc();
    CFont* old = dc.SelectObject(&g_QelGlobalData.fontMarlett);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kInk);
    CRect r = kItem;
    dc.DrawText(glyph, r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    dc.SelectObject(old);
}

TEST(MenuItemDrawing, TheSubMenuArrowIsMarlettFourThreeOrSix) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(MenuLook));
    const int band = 30;
    const CRect arrowBand(kItem.right - band, 0, kItem.right, kItem.bottom);
    struct Case {
        bool rtl;
        bool down;
        const wchar_t* glyph;
    } cases[] = {{false, false, L"4"}, {true, false, L"3"}, {false, true, L"6"}};
    for (const auto& c : cases) {
        Items items({{1, L"x"}});
        CQelPToolbarMenuButton* item = items.Item(0);
        item->m_bDrawDownArrow = TRUE;
        item->m_bDownGlyph = c.down;
        CWnd* bar = items.menu->GetMenuBar();
        if (c.rtl) bar->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
        DibCanvas drawn(kItem.Width(), kItem.Height()), expected(kItem.Width(), kItem.Height());
        Draw(item, drawn);
        DrawGlyph(expected, c.glyph);
        for (int x = arrowBand.left; x < arrowBand.right; x++)
            for (int y = 0; y < kItem.Height(); y++)
                ASSERT_EQ(expected.Pixel(x, y), drawn.Pixel(x, y)) << c.glyph << " at " << x << "," << y;
        if (c.rtl) bar->ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    }
}

TEST(MenuItemDrawing, CheckedItemsWithoutImageGetTheCheckOrTheRadio) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(MenuLook));
    g_radios.clear();
    Items items({{1, L"Check"}, {2, L"Radio"}, {3, L"Plain"}});
    items.Item(0)->m_nStyle |= TBBS_CHECKED;
    items.Item(1)->m_nStyle |= TBBS_CHECKED;
    items.Item(1)->m_bIsRadio = TRUE;
    DibCanvas canvas(kItem.Width(), kItem.Height());
    for (int i = 0; i < 3; i++) Draw(items.Item(i), canvas);
    EXPECT_EQ((std::vector<BOOL>{FALSE, TRUE}), g_radios);
    EXPECT_EQ(2, look.Count(QelVMSlot_OnDrawMenuImageRectBorder)) << "the pressed frame of each checked item";
}

TEST(MenuItemDrawing, SystemCommandsShowTheirGlyphsGreyWhenDisabled) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(MenuLook));
    SIZE sizeImage;
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const struct {
        UINT id;
        int glyph;
    } rows[] = {{SC_MINIMIZE, 3}, {SC_MAXIMIZE, 6}, {SC_CLOSE, 5}, {SC_RESTORE, 4}};
    for (const auto& r : rows) {
        for (BOOL disabled : {FALSE, TRUE}) {
            Items items({{r.id, L"Sys"}});
            CQelPToolbarMenuButton* item = items.Item(0);
            if (disabled) item->m_nStyle |= TBBS_DISABLED;
            DibCanvas drawn(kItem.Width(), kItem.Height()), expected(kItem.Width(), kItem.Height());
            Draw(item, drawn);
            // The recording look has no image margin: the glyph's rectangle is
            // the image column widened by one pixel each way.
            CRect rectGlyph(kItem.left - 1, kItem.top, kItem.left + sizeImage.cx + 1, kItem.bottom);
            expected.Fill(kBack);
            CQelPMenuImages::DrawCentered(&expected.cdc(), r.glyph, rectGlyph,
                                          disabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
            for (int x = 0; x < sizeImage.cx; x++)
                for (int y = 0; y < kItem.Height(); y++)
                    ASSERT_EQ(expected.Pixel(x, y), drawn.Pixel(x, y)) << std::hex << r.id << " disabled " << disabled;
            EXPECT_GT(drawn.CountOther(kBack, CRect(0, 0, sizeImage.cx, kItem.Height())), 0);
        }
    }
}

TEST(MenuItemDrawing, TheDefaultCommandIsBoldAndAnOpenSubMenuHighlights) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(MenuLook));
    Items items({{7, L"Default item"}});
    DibCanvas regular(kItem.Width(), kItem.Height()), bold(kItem.Width(), kItem.Height());
    Draw(items.Item(0), regular);
    items.menu->GetMenuBar()->m_uiDefaultItem = 7;
    Draw(items.Item(0), bold);
    EXPECT_GT(bold.CountOther(kBack), regular.CountOther(kBack));

    // An item whose sub-menu is open is drawn highlighted unless its closing is delayed.
    CQelPToolbarMenuButton* item = items.Item(0);
    CQelPPopupMenu fake;
    item->m_pPopupMenu = &fake;
    look.ClearLog();
    Draw(item, regular);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnHighlightMenuItem));
    item->m_bDelayedPopup = TRUE;
    look.ClearLog();
    Draw(item, regular);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnHighlightMenuItem));
    item->m_pPopupMenu = NULL;
}

// Shows the tab list as a library popup menu and keeps a picture of each
// item, drawn while the menu is open; chooses nothing.
class TabListPictures : public CQelPContextMenuManager {
public:
    std::vector<std::unique_ptr<DibCanvas>> items;
    CQelPContextMenuManager* saved = g_pContextMenuManager;
    TabListPictures() { g_pContextMenuManager = this; }
    ~TabListPictures() override { g_pContextMenuManager = saved; }
    UINT TrackPopupMenu(HMENU hMenu, int, int, CWnd* pWndOwner, BOOL) override {
        CQelPPopupMenu* menu = new CQelPPopupMenu;
        menu->SetAutoDestroy(FALSE);
        if (!menu->Create(pWndOwner, 100, 100, hMenu, FALSE, TRUE)) {
            delete menu;
            return 0;
        }
        for (int i = 0; i < menu->GetMenuItemCount(); i++) {
            auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, menu->GetMenuItem(i));
            if (item == NULL) continue;
            items.push_back(std::make_unique<DibCanvas>(kItem.Width(), kItem.Height()));
            Draw(item, *items.back());
        }
        menu->DestroyWindow();
        return 0;
    }
};

// A 16 x 16 icon of one colour.
HICON SolidIcon(COLORREF color) {
    HBITMAP hColor = OpaqueBitmap(16, 16, [color](int, int) { return color; });
    const BYTE zeros[32] = {};
    HBITMAP hMask = CreateBitmap(16, 16, 1, 1, zeros);
    ICONINFO ii = {TRUE, 0, 0, hMask, hColor};
    HICON hIcon = CreateIconIndirect(&ii);
    DeleteObject(hColor);
    DeleteObject(hMask);
    return hIcon;
}

// A frame that draws the image of the menu items of one command, green.
class ImageFrame : public CQelPFrameWnd {
public:
    UINT drawn = 0;
    BOOL OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pItem, const CRect& rect) override {
        if (pItem->m_nID != drawn) return FALSE;
        pDC->FillSolidRect(rect, RGB(0, 160, 0));
        return TRUE;
    }
};

}  // namespace

// An item whose image its frame draws is marked for it; the mark goes with
// the next drawing the frame leaves alone.
TEST(MenuItemDrawing, AnImageTheFrameDrawsMarksTheItem) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(MenuLook));
    ImageFrame* frame = new ImageFrame;
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW));
    {
        CQelPPopupMenu* menu = new CQelPPopupMenu;
        HMENU h = CreatePopupMenu();
        AppendMenuW(h, MF_STRING, 0x9B01, L"Drawn");
        ASSERT_TRUE(menu->Create(frame, 100, 100, h, FALSE, TRUE));
        const HWND hwnd = menu->GetSafeHwnd();
        CQelPToolbarMenuButton* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, menu->GetMenuItem(0));
        ASSERT_NE(nullptr, item);
        item->m_bImageDrawnByOwner = TRUE;
        DibCanvas canvas(kItem.Width(), kItem.Height());
        Draw(item, canvas);
        EXPECT_FALSE(item->m_bImageDrawnByOwner) << "the frame drew nothing";
        frame->drawn = 0x9B01;
        Draw(item, canvas);
        EXPECT_TRUE(item->m_bImageDrawnByOwner);
        EXPECT_GT(canvas.Count(RGB(0, 160, 0), CRect(0, 0, 30, kItem.Height())), 50);
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    frame->DestroyWindow();
}

// The list of a tab window's tabs draws each document's icon in the image
// column of its item; a tab without an icon shows none.
TEST(MenuItemDrawing, TheTabListShowsTheDocumentsIcons) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(MenuLook));
    const COLORREF kIcon = RGB(200, 30, 40);
    HICON hIcon = SolidIcon(kIcon);
    TestWindow host(0, true);
    CQelPTabWnd tab;
    ASSERT_TRUE(
        tab.Create(CQelPTabWnd::STYLE_3D, CRect(0, 0, 400, 200), host.Wnd(), 1000, CQelPBaseTabWnd::LOCATION_BOTTOM));
    CWnd withIcon, without;
    ASSERT_TRUE(withIcon.Create(NULL, L"With", WS_CHILD, CRect(0, 0, 10, 10), &tab, 1));
    ASSERT_TRUE(without.Create(NULL, L"Without", WS_CHILD, CRect(0, 0, 10, 10), &tab, 2));
    withIcon.SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)hIcon);
    tab.AddTab(&withIcon, L"A document", (UINT)-1, FALSE);
    tab.AddTab(&without, L"B document", (UINT)-1, FALSE);
    {
        TabListPictures pictures;
        tab.ShowTabListMenu(0, 0);
        ASSERT_EQ(2u, pictures.items.size());
        const int cx = CQelPVisualManager::GetInstance()->GetMenuImageMargin() + 16 + 2;
        const CRect column(0, 0, cx, kItem.Height());
        EXPECT_GT(pictures.items[0]->Count(kIcon, column), 100) << "the icon of the first document";
        EXPECT_EQ(0, pictures.items[1]->Count(kIcon, column));
    }
    tab.RemoveAllTabs();
    withIcon.DestroyWindow();
    without.DestroyWindow();
    tab.DestroyWindow();
    DestroyIcon(hIcon);
}

// A disabled item of the flat looks is drawn once, in the look's disabled
// text colour: no copy in the highlight colour beneath it (which on the dark
// styles would light the text up instead of dimming it).
TEST(MenuItemDrawing, ADisabledItemOfTheFlatLooksIsDrawnOnceInTheDisabledColour) {
    const struct {
        const char* what;
        CRuntimeClass* pLook;
        int nStyle;
    } looks[] = {
        {"2016 look, black", RUNTIME_CLASS(CQelPVisualManager2016), Qel2016Black},
        {"2016 look, colourful", RUNTIME_CLASS(CQelPVisualManager2016), Qel2016Colorful},
        {"VS2012 look, dark", RUNTIME_CLASS(CQelPVisualManagerVS2012), QelVS2012Dark},
    };
    const COLORREF kDarkBack = RGB(40, 40, 40);
    for (const auto& l : looks) {
        SCOPED_TRACE(l.what);
        ToolbarTestState state;
        CQelPVisualManager::DestroyInstance();
        if (l.pLook == RUNTIME_CLASS(CQelPVisualManager2016))
            CQelPVisualManager2016::SetStyle(l.nStyle);
        else
            CQelPVisualManagerVS2012::SetStyle(l.nStyle);
        CQelPVisualManager::SetDefaultManager(l.pLook);
        CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
        ASSERT_TRUE(pLook != NULL && pLook->IsKindOf(l.pLook));
        {
            Items items({{0x9C01, L"Save All"}});
            CQelPToolbarMenuButton* pItem = items.Item(0);
            ASSERT_NE(nullptr, pItem);
            pItem->m_nStyle |= TBBS_DISABLED;
            const COLORREF clrDisabled = pLook->GetMenuItemTextColor(pItem, FALSE, TRUE);
            ASSERT_NE(g_QelGlobalData.clrBtnHilite, clrDisabled);
            DibCanvas canvas(kItem.Width(), kItem.Height());
            canvas.Fill(kDarkBack);
            CDC& dc = canvas.cdc();
            CFont* old = dc.SelectObject(&g_QelGlobalData.fontRegular);
            pItem->DrawMenuItem(&dc, kItem, NULL, FALSE, FALSE);
            dc.SelectObject(old);
            EXPECT_GT(canvas.Count(clrDisabled), 0) << "the text in the disabled colour";
            EXPECT_EQ(0, canvas.Count(g_QelGlobalData.clrBtnHilite)) << "an embossed copy";
        }
        CQelPVisualManager::DestroyInstance();
        g_pVisualManagerClass = NULL;
        CQelPVisualManager2016::m_Style2016 = 0;
        CQelPVisualManagerVS2012::m_Style = 0;
        g_QelGlobalData.RefreshSystemColors();
    }
}
