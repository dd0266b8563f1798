// The property sheet's tree navigation: categories and pages in the tree,
// the way back to a category's last page, a refused page, single expansion
// and the images the tree asks for; the list navigation: rows under group
// captions, clicks and keys that switch pages, a refused page, the list's
// font, row-high page headers and the page image drawn under the list; the navigation width computed from the
// captions; page images from a PNG with alpha or a masked bitmap; the tree's
// themed frame; the glass header of the wizard look; the outlook look's page
// buttons; forwarded messages; the
// library tab window of looks 3, 7, 8 and the themed look 0.
#include <afxdlgs.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPOutlookButton.h"
#include "CQelPPropertySheet.h"
#include "CQelPPropertySheetCtrl.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

const UINT kTreeId = 101;
const UINT kListId = 103;

class NavPage : public CQelPPropertyPage {
public:
    explicit NavPage(const wchar_t* caption) : tmpl_(caption, 150, 80, WS_CHILD | DS_CONTROL) {
        tmpl_.Add(L"Edit", 1001, L"", WS_BORDER | WS_TABSTOP, 10, 10, 80, 14);
        ConstructIndirect(tmpl_.get(), caption);
    }
    BOOL keep = FALSE;  // the page refuses to be left, as after a failed validation
    BOOL OnKillActive() override {
        if (keep) return FALSE;
        return CQelPPropertyPage::OnKillActive();
    }

private:
    DialogTemplate tmpl_;
};

// Categories: "Net" with the sub-category "Ports" (p0, p1), "Rules" (p2, p3).
struct TreeSheet {
    NavPage p0{L"Port list"}, p1{L"Port rules"}, p2{L"White list"}, p3{L"Black list"};
    CQelPPropertySheet sheet{L"Settings"};
    CQelPPropSheetCategory* net = nullptr;
    CQelPPropSheetCategory* ports = nullptr;
    CQelPPropSheetCategory* rules = nullptr;

    explicit TreeSheet(bool themed = false) {
        sheet.SetLook(2);
        if (themed) sheet.EnableThemedDrawing(TRUE);
        net = sheet.AddCategory(L"Net", 0, 1);
        ports = sheet.AddCategory(L"Ports", 0, 1, net);
        rules = sheet.AddCategory(L"Rules", 0, 1);
        sheet.AddPageToCategory(ports, &p0);
        sheet.AddPageToCategory(ports, &p1);
        sheet.AddPageToCategory(rules, &p2);
        sheet.AddPageToCategory(rules, &p3);
        p0.Image = 10;
        p0.SelectedImage = 11;
    }
    ~TreeSheet() {
        if (sheet.GetSafeHwnd() != NULL) sheet.DestroyWindow();
    }
    CTreeCtrl& Tree() { return sheet.Tree; }
    void Select(HTREEITEM item) {
        sheet.Tree.SelectItem(item);
        FlushEvents();
    }
};

TEST(QelPropertySheetNavTest, TreeHoldsCategoriesAndPagesInOrder) {
    TreeSheet t;
    ASSERT_TRUE(t.sheet.Create());
    ASSERT_NE(nullptr, t.sheet.GetDlgItem(kTreeId));
    EXPECT_EQ(t.Tree().m_hWnd, t.sheet.GetDlgItem(kTreeId)->m_hWnd);
    EXPECT_EQ(7u, t.Tree().GetCount());  // three categories, four pages
    HTREEITEM root = t.Tree().GetRootItem();
    EXPECT_EQ(t.net->TreeItem, root);
    EXPECT_EQ(t.rules->TreeItem, t.Tree().GetNextSiblingItem(root));
    EXPECT_EQ(t.ports->TreeItem, t.Tree().GetChildItem(t.net->TreeItem));
    EXPECT_EQ(t.p0.TreeItem, t.Tree().GetChildItem(t.ports->TreeItem));
    EXPECT_EQ(t.p1.TreeItem, t.Tree().GetNextSiblingItem(t.p0.TreeItem));
    EXPECT_EQ(L"White list", t.Tree().GetItemText(t.p2.TreeItem));
    EXPECT_EQ((DWORD_PTR)(CObject*)&t.p3, t.Tree().GetItemData(t.p3.TreeItem));
    // The first page is shown right of the tree, and its item is selected.
    CRect rectTree, rectPage;
    t.Tree().GetWindowRect(&rectTree);
    t.p0.GetWindowRect(&rectPage);
    EXPECT_LE(rectTree.right, rectPage.left);
    EXPECT_EQ(t.p0.TreeItem, t.Tree().GetSelectedItem());
}

TEST(QelPropertySheetNavTest, CategoryShowsRememberedPageOrFirstPageOfFirstLeaf) {
    TreeSheet t;
    ASSERT_TRUE(t.sheet.Create());
    t.Select(t.rules->TreeItem);  // no history: its first page
    EXPECT_EQ(2, t.sheet.GetActiveIndex());
    t.Select(t.p3.TreeItem);
    EXPECT_EQ(3, t.sheet.GetActiveIndex());
    EXPECT_EQ(t.p3.TreeItem, t.rules->LastSelectedItem);
    t.Select(t.p1.TreeItem);
    EXPECT_EQ(1, t.sheet.GetActiveIndex());
    EXPECT_EQ(t.ports->TreeItem, t.net->LastSelectedItem);  // the way down from the top
    t.Select(t.rules->TreeItem);                            // remembered: the last page chosen there
    EXPECT_EQ(3, t.sheet.GetActiveIndex());
    t.Select(t.net->TreeItem);  // through the sub-category to its page
    EXPECT_EQ(1, t.sheet.GetActiveIndex());
    EXPECT_TRUE(t.Tree().GetItemState(t.rules->TreeItem, TVIS_EXPANDED) & TVIS_EXPANDED);  // no single expansion
}

TEST(QelPropertySheetNavTest, NewCategoryWithoutHistoryDescendsToFirstLeaf) {
    TreeSheet t;
    t.sheet.SetActivePage(2);
    ASSERT_TRUE(t.sheet.Create());
    EXPECT_EQ(2, t.sheet.GetActiveIndex());
    t.Select(t.net->TreeItem);
    EXPECT_EQ(0, t.sheet.GetActiveIndex());
}

TEST(QelPropertySheetNavTest, RefusedChangeSendsTheSelectionBack) {
    TreeSheet t;
    ASSERT_TRUE(t.sheet.Create());
    t.p0.keep = TRUE;
    t.Select(t.p2.TreeItem);
    EXPECT_EQ(0, t.sheet.GetActiveIndex());
    EXPECT_EQ(t.p0.TreeItem, t.Tree().GetSelectedItem());
    EXPECT_EQ(NULL, t.rules->LastSelectedItem);
    t.p0.keep = FALSE;
    t.Select(t.p2.TreeItem);
    EXPECT_EQ(2, t.sheet.GetActiveIndex());
}

TEST(QelPropertySheetNavTest, SingleExpansionCollapsesTheOldCategory) {
    struct Restore {
        ~Restore() { CQelPPropertySheet::TreeSingleExpand = FALSE; }
    } restore;
    CQelPPropertySheet::TreeSingleExpand = TRUE;
    TreeSheet t;
    ASSERT_TRUE(t.sheet.Create());
    EXPECT_EQ(0u, t.Tree().GetStyle() & (TVS_HASBUTTONS | TVS_HASLINES));
    t.Select(t.p3.TreeItem);
    EXPECT_TRUE(t.Tree().GetItemState(t.rules->TreeItem, TVIS_EXPANDED) & TVIS_EXPANDED);
    t.Select(t.p0.TreeItem);
    EXPECT_FALSE(t.Tree().GetItemState(t.rules->TreeItem, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_TRUE(t.Tree().GetItemState(t.ports->TreeItem, TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST(QelPropertySheetNavTest, DisplayInfoGivesActiveAndExpandedImages) {
    TreeSheet t;
    t.p1.Image = 20;
    t.p1.SelectedImage = 21;
    t.rules->Image = 5;
    t.rules->ExpandedImage = 6;
    ASSERT_TRUE(t.sheet.Create());
    auto ask = [&](HTREEITEM item, LPARAM data) {
        NMTVDISPINFOW info = {};
        info.hdr.hwndFrom = t.Tree().m_hWnd;
        info.hdr.idFrom = kTreeId;
        info.hdr.code = TVN_GETDISPINFOW;
        info.item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        info.item.hItem = item;
        info.item.lParam = data;
        info.item.iImage = info.item.iSelectedImage = -7;
        t.sheet.SendMessage(WM_NOTIFY, kTreeId, (LPARAM)&info);
        EXPECT_EQ(info.item.iImage, info.item.iSelectedImage);
        return info.item.iImage;
    };
    EXPECT_EQ(11, ask(t.p0.TreeItem, (LPARAM)(CObject*)&t.p0));  // active
    EXPECT_EQ(20, ask(t.p1.TreeItem, (LPARAM)(CObject*)&t.p1));
    t.Tree().Expand(t.rules->TreeItem, TVE_COLLAPSE);
    EXPECT_EQ(5, ask(t.rules->TreeItem, (LPARAM)(CObject*)t.rules));
    t.Tree().Expand(t.rules->TreeItem, TVE_EXPAND);
    EXPECT_EQ(6, ask(t.rules->TreeItem, (LPARAM)(CObject*)t.rules));
}

TEST(QelPropertySheetNavTest, PageChosenElsewhereSelectsItsItem) {
    TreeSheet t;
    ASSERT_TRUE(t.sheet.Create());
    t.sheet.SetActivePage(3);
    FlushEvents();
    EXPECT_EQ(3, t.sheet.GetActiveIndex());
    EXPECT_EQ(t.p3.TreeItem, t.Tree().GetSelectedItem());
}

TEST(QelPropertySheetNavTest, ComputedWidthIsTheLongestCaptionWithTheTreeMargins) {
    NavPage a(L"Short"), b(L"A much longer caption here");
    CQelPPropertySheet plain(L"Plain");
    plain.AddPage(&a);
    plain.AddPage(&b);
    ASSERT_TRUE(plain.Create());
    CRect rectPlain;
    plain.GetWindowRect(&rectPlain);
    plain.DestroyWindow();

    NavPage c(L"Short"), d(L"A much longer caption here");
    CQelPPropertySheet sheet(L"Tree");
    sheet.SetLook(2, -1);
    sheet.AddPage(&c);
    sheet.AddPage(&d);
    ASSERT_TRUE(sheet.Create());
    CClientDC dc(&sheet);
    CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
    int text = dc.GetTextExtent(L"A much longer caption here").cx;
    dc.SelectObject(pOld);
    int expected = text + g_QelGlobalUtils.ScaleByDPI(50) + 2 * g_QelGlobalUtils.ScaleByDPI(10);
    EXPECT_EQ(expected, sheet.NavigationWidth);
    CRect rectSheet;
    sheet.GetWindowRect(&rectSheet);
    EXPECT_EQ(rectPlain.Width() + expected, rectSheet.Width());  // grown before the pages are placed
    CRect rectTree, rectPage;
    sheet.Tree.GetWindowRect(&rectTree);
    c.GetWindowRect(&rectPage);
    EXPECT_EQ(expected - 2, rectTree.Width());
    EXPECT_GE(rectPage.left, rectTree.right);
    sheet.DestroyWindow();
}

// A child sheet keeps its size with a navigation beside the pages; a child
// sheet whose navigation is not made (look 1) shows its pages where look 0
// does, not shifted right by a navigation width.
TEST(QelPropertySheetNavTest, ChildSheetKeepsItsSize) {
    TestWindow host(0, true);
    CRect sizes[3], pages[3];
    for (int look : {0, 1, 2}) {
        NavPage a(L"One"), b(L"Two");
        CQelPPropertySheet sheet(L"Child");
        sheet.SetLook(look, -1);
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        ASSERT_TRUE(sheet.Create(host.Wnd(), WS_CHILD | WS_VISIBLE));
        sheet.GetWindowRect(&sizes[look]);
        if (look == 1 || look == 2) {
            // The page fills the client right of the navigation.
            CRect rectClient, rectPage;
            sheet.GetClientRect(&rectClient);
            a.GetWindowRect(&rectPage);
            sheet.ScreenToClient(&rectPage);
            EXPECT_EQ(sheet.NavigationWidth, rectPage.left) << look;
            EXPECT_EQ(rectClient.right, rectPage.right) << look;
        }
        sheet.SetActivePage(1);
        b.GetWindowRect(&pages[look]);
        sheet.ScreenToClient(&pages[look]);
        // So does the page shown next.
        if (look == 1 || look == 2) EXPECT_EQ(sheet.NavigationWidth, pages[look].left) << look;
        sheet.DestroyWindow();
    }
    EXPECT_EQ(sizes[0].Size(), sizes[2].Size());
    EXPECT_EQ(sizes[0].Size(), sizes[1].Size());
}

// The outlook look puts its outlook bar left of the pages: the sheet grows
// by the navigation width, the page images go to the bar's pane instead of
// the tabs, and the tab control still switches pages.
TEST(QelPropertySheetNavTest, TheOutlookLookPutsItsBarBesideThePagesOfThePlainSize) {
    struct Shape {
        CSize window;
        CRect page;
        CRect second;  // the second page, shown by its tab
    };
    auto shapeOf = [](CQelPPropertySheet& sheet, CPropertyPage& page) {
        Shape shape;
        CRect rect;
        sheet.GetWindowRect(&rect);
        shape.window = rect.Size();
        page.GetWindowRect(&shape.page);
        sheet.ScreenToClient(&shape.page);
        return shape;
    };
    Shape plain;
    {
        NavPage a(L"One"), b(L"Two");
        CQelPPropertySheet sheet(L"Plain");
        ASSERT_TRUE(sheet.SetIconsList(30103, 16, RGB(255, 0, 255), FALSE));
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        ASSERT_TRUE(sheet.Create());
        plain = shapeOf(sheet, a);
        sheet.SetActivePage(1);
        plain.second = shapeOf(sheet, b).page;
        sheet.DestroyWindow();
    }
    struct Case {
        int look;
        bool themed;
    } cases[] = {{1, false}, {1, true}};
    for (const Case& c : cases) {
        NavPage a(L"One"), b(L"Two");
        CQelPPropertySheet sheet(L"Sheet");
        sheet.SetLook(c.look, 120);
        if (c.themed) sheet.EnableThemedDrawing(TRUE);
        ASSERT_TRUE(sheet.SetIconsList(30103, 16, RGB(255, 0, 255), FALSE));
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        ASSERT_TRUE(sheet.Create()) << c.look;
        CTabCtrl* pTab = sheet.GetTabControl();
        ASSERT_NE(nullptr, pTab) << c.look;
        // Beside the pages stands the outlook bar; the page images are its
        // pane's, not the tabs'.
        EXPECT_EQ(c.themed, !pTab->IsWindowVisible()) << c.look;
        EXPECT_EQ(2, pTab->GetItemCount()) << c.look;
        EXPECT_EQ(nullptr, (HIMAGELIST)pTab->SendMessage(TCM_GETIMAGELIST)) << c.look;
        EXPECT_EQ(&sheet.OutlookBar, sheet.GetNavigationWnd()) << c.look;
        EXPECT_EQ(120, sheet.GetNavigationWidth()) << c.look;
        EXPECT_EQ(2, sheet.PagePane.GetCount()) << c.look;
        // The sheet grows by the bar, which stands left of the page from the
        // top to the tab control's bottom, inset by 1 px (3 px at the bottom
        // in the themed look).
        Shape shape = shapeOf(sheet, a);
        EXPECT_EQ(plain.window.cx + 120, shape.window.cx) << c.look << " " << c.themed;
        CRect rectBar, rectTab;
        sheet.OutlookBar.GetWindowRect(&rectBar);
        sheet.ScreenToClient(&rectBar);
        pTab->GetWindowRect(&rectTab);
        sheet.ScreenToClient(&rectTab);
        EXPECT_EQ(CRect(1, 1, 119, rectTab.bottom - (c.themed ? 3 : 1)), rectBar) << c.themed;
        EXPECT_LE(rectBar.right, shape.page.left) << c.look << " " << c.themed;

        pTab->SetCurSel(1);
        NMHDR nm = {pTab->GetSafeHwnd(), (UINT_PTR)pTab->GetDlgCtrlID(), (UINT)TCN_SELCHANGE};
        sheet.SendMessage(WM_NOTIFY, nm.idFrom, (LPARAM)&nm);
        FlushEvents();
        EXPECT_EQ(1, sheet.GetActiveIndex()) << c.look;
        ASSERT_NE(nullptr, b.GetSafeHwnd()) << c.look;
        EXPECT_TRUE(b.IsWindowVisible()) << c.look;
        EXPECT_EQ(shape.page, shapeOf(sheet, b).page) << c.look << " " << c.themed;
        sheet.DestroyWindow();
    }
}

// A page button of the outlook look switches to its page (its own page's
// button changes nothing); a page shown another way checks its button.
TEST(QelPropertySheetNavTest, PagePaneButtonsSwitchPagesAndFollowThePageShown) {
    NavPage a(L"One"), b(L"Two"), c(L"Three");
    CQelPPropertySheet sheet(L"Sheet");
    sheet.SetLook(1, 120);
    ASSERT_TRUE(sheet.SetIconsList(30103, 16, RGB(255, 0, 255), FALSE));
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.AddPage(&c);
    ASSERT_TRUE(sheet.Create());
    FlushEvents();
    ASSERT_EQ(3, sheet.PagePane.GetCount());
    auto button = [&](int i) { return (CQelPOutlookButton*)sheet.PagePane.GetButton(i); };
    auto checked = [&](int i) { return (sheet.PagePane.GetButton(i)->m_nStyle & TBBS_CHECKED) != 0; };

    EXPECT_TRUE(sheet.PagePane.OnClickPaneButton(button(2)));
    EXPECT_EQ(2, sheet.GetActiveIndex());
    EXPECT_TRUE(c.IsWindowVisible());
    c.keep = TRUE;  // were the page left, it would refuse
    EXPECT_TRUE(sheet.PagePane.OnClickPaneButton(button(2)));
    EXPECT_EQ(2, sheet.GetActiveIndex());
    c.keep = FALSE;

    sheet.SetActivePage(0);
    FlushEvents();
    EXPECT_TRUE(checked(0));
    EXPECT_FALSE(checked(2));
    sheet.DestroyWindow();
}

struct DpiScope {
    double scale = g_QelGlobalData.dblDpiScale;
    BOOL scaling = g_QelGlobalData.bDpiScaling;
    ~DpiScope() {
        g_QelGlobalData.dblDpiScale = scale;
        g_QelGlobalData.bDpiScaling = scaling;
    }
};

TEST(QelPropertySheetNavTest, IconsFromPngWithAlphaScaleWithTheDpi) {
    DpiScope dpi;
    struct Case {
        double scale;
        BOOL autoScale;
        int size;
    } cases[] = {{1.5, TRUE, 24}, {1.5, FALSE, 16}, {1.0, TRUE, 16}};
    for (const Case& c : cases) {
        g_QelGlobalData.dblDpiScale = c.scale;
        g_QelGlobalData.bDpiScaling = c.scale != 1.0;
        CQelPPropertySheet sheet(L"s");
        ASSERT_TRUE(sheet.SetIconsList(30102, 16, QelNoColor, c.autoScale)) << c.scale;
        EXPECT_TRUE(sheet.AlphaImages);
        int cx = 0, cy = 0;
        ASSERT_TRUE(ImageList_GetIconSize(sheet.Images.GetSafeHandle(), &cx, &cy));
        EXPECT_EQ(c.size, cx) << c.scale << " " << c.autoScale;
        EXPECT_EQ(c.size, cy) << c.scale << " " << c.autoScale;
        EXPECT_EQ(2, sheet.Images.GetImageCount());
    }
}

TEST(QelPropertySheetNavTest, IconsFromBitmapWithTransparentColourAreMasked) {
    CQelPPropertySheet sheet(L"s");
    ASSERT_TRUE(sheet.SetIconsList(30103, 16, RGB(255, 0, 255), TRUE));
    EXPECT_FALSE(sheet.AlphaImages);
    EXPECT_EQ(2, sheet.Images.GetImageCount());
    IMAGEINFO info = {};
    ASSERT_TRUE(ImageList_GetImageInfo(sheet.Images.GetSafeHandle(), 0, &info));
    EXPECT_NE(nullptr, info.hbmMask);
    // The magenta corner is transparent, the red square is not.
    DibCanvas canvas(16, 16, RGB(1, 2, 3));
    ImageList_Draw(sheet.Images.GetSafeHandle(), 0, canvas.dc(), 0, 0, ILD_TRANSPARENT);
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(0, 0));
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(8, 8));
    EXPECT_FALSE(sheet.SetIconsList(30999, 16, RGB(255, 0, 255), TRUE));  // no such resource
}

TEST(QelPropertySheetNavTest, ThemedTreeGetsTheShadowFrame) {
    RecordingLookScope look;
    look.Set(QelVMSlot_OnFillDialogBackground, TRUE);
    TreeSheet t(true);
    ASSERT_TRUE(t.sheet.Create());
    EXPECT_TRUE(t.sheet.DrawNavigationFrame);
    EXPECT_FALSE(t.sheet.GetTabControl()->IsWindowVisible());
    CRect rectClient, rectTree;
    t.sheet.GetClientRect(&rectClient);
    t.Tree().GetWindowRect(&rectTree);
    t.sheet.ScreenToClient(&rectTree);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    t.sheet.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc(), 0);
    COLORREF shadow = g_QelGlobalData.clrThemeShadow;
    EXPECT_EQ(shadow, canvas.Pixel(rectTree.left - 1, rectTree.CenterPoint().y));
    EXPECT_EQ(shadow, canvas.Pixel(rectTree.right, rectTree.CenterPoint().y));
    EXPECT_EQ(shadow, canvas.Pixel(rectTree.CenterPoint().x, rectTree.top - 1));
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(rectTree.right + 2, rectTree.CenterPoint().y));
}

// Desktop composition as the tests want it, and the frame extension recorded.
struct GlassScope {
    decltype(g_QelGlobalData.pfnDwmIsCompositionEnabled) savedEnabled = g_QelGlobalData.pfnDwmIsCompositionEnabled;
    decltype(g_QelGlobalData.pfnDwmExtendFrameIntoClientArea) savedExtend =
        g_QelGlobalData.pfnDwmExtendFrameIntoClientArea;
    BOOL savedOff = g_QelGlobalData.bCompositionOff;
    static MARGINS& Margins() {
        static MARGINS m;
        return m;
    }
    static int& Calls() {
        static int n;
        return n;
    }
    static HRESULT WINAPI Enabled(BOOL* p) {
        *p = TRUE;
        return S_OK;
    }
    static HRESULT WINAPI Extend(HWND, const MARGINS* m) {
        Margins() = *m;
        Calls()++;
        return S_OK;
    }
    GlassScope() {
        g_QelGlobalData.pfnDwmIsCompositionEnabled = Enabled;
        g_QelGlobalData.pfnDwmExtendFrameIntoClientArea = Extend;
        g_QelGlobalData.bCompositionOff = FALSE;
        Calls() = 0;
    }
    ~GlassScope() {
        g_QelGlobalData.pfnDwmIsCompositionEnabled = savedEnabled;
        g_QelGlobalData.pfnDwmExtendFrameIntoClientArea = savedExtend;
        g_QelGlobalData.bCompositionOff = savedOff;
    }
};

TEST(QelPropertySheetNavTest, WizardHeaderGoesOnGlassWhenCompositionIsOn) {
    struct Case {
        BOOL lookSaysComposition;
        BOOL allow;
        bool glass;
    } cases[] = {{TRUE, TRUE, true}, {TRUE, FALSE, false}, {FALSE, TRUE, false}};
    for (const Case& c : cases) {
        RecordingLookScope look;
        look.Set(QelVMSlot_IsDwmCompositionEnabled, c.lookSaysComposition);
        GlassScope glass;
        NavPage p0(L"One"), p1(L"Two");
        CQelPPropertySheet sheet(L"Wizard");
        sheet.SetLook(6, 100, c.allow, TRUE);
        sheet.AddPage(&p0);
        sheet.AddPage(&p1);
        ASSERT_TRUE(sheet.Create());
        EXPECT_EQ(c.glass, sheet.HeaderOnGlass != FALSE) << c.allow;
        EXPECT_EQ(c.glass ? 1 : 0, GlassScope::Calls());
        if (c.glass) {
            EXPECT_EQ(sheet.HeaderHeight, GlassScope::Margins().cyTopHeight);
            EXPECT_EQ(0, GlassScope::Margins().cyBottomHeight);
            EXPECT_TRUE(sheet.BackButton.m_bOnGlass);
            // The band is black, which the compositor shows as glass, with no separator.
            CRect rectClient;
            sheet.GetClientRect(&rectClient);
            DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
            sheet.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc(), 0);
            EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(rectClient.Width() / 2, sheet.HeaderHeight / 2));
            EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(rectClient.Width() / 2, sheet.HeaderHeight));
        }
        sheet.DestroyWindow();
    }
}

TEST(QelPropertySheetNavTest, ChildSheetWithBorderLetsTheLookDrawIt) {
    RecordingLookScope look;
    TestWindow host(0, true);
    NavPage p0(L"One");
    CQelPPropertySheet sheet(L"Child");
    sheet.EnableThemedDrawing(TRUE);
    sheet.AddPage(&p0);
    ASSERT_TRUE(sheet.Create(host.Wnd(), WS_CHILD | WS_VISIBLE));
    // A child dialog loses the caption bits of its template, the border with
    // them: the host gives the border afterwards.
    sheet.ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
    ASSERT_TRUE(sheet.GetStyle() & WS_BORDER);
    ASSERT_TRUE(sheet.GetStyle() & WS_CHILD);
    ASSERT_TRUE(sheet.IsThemedDrawing());
    look.ClearLog();
    sheet.SendMessage(WM_NCPAINT, 1, 0);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawWindowBorder));
    sheet.ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
    look.ClearLog();
    sheet.SendMessage(WM_NCPAINT, 1, 0);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawWindowBorder));
    sheet.DestroyWindow();
}

TEST(QelPropertySheetNavTest, BackstageMessageReachesThePages) {
    NavPage p0(L"One"), p1(L"Two");
    CQelPPropertySheet sheet(L"Sheet");
    sheet.EnableThemedDrawing(TRUE);
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    ASSERT_TRUE(sheet.Create());
    sheet.DrawNavigationFrame = TRUE;
    EXPECT_EQ(0, sheet.SendMessage(QelM_ONSETCONTROBACKSTAGEMMODE));
    EXPECT_TRUE(sheet.BackstageMode);
    EXPECT_FALSE(sheet.DrawNavigationFrame);
    EXPECT_TRUE(p0.Impl.BackstageMode);
    EXPECT_TRUE(p1.Impl.BackstageMode);
    sheet.DestroyWindow();
}

TEST(QelPropertySheetNavTest, PageAddedLaterJoinsTheTree) {
    TreeSheet t;
    ASSERT_TRUE(t.sheet.Create());
    NavPage late(L"Late page");
    t.sheet.AddPage(&late);
    ASSERT_NE(nullptr, late.TreeItem);
    EXPECT_EQ(8u, t.Tree().GetCount());
    EXPECT_EQ(L"Late page", t.Tree().GetItemText(late.TreeItem));
    EXPECT_EQ(NULL, t.Tree().GetParentItem(late.TreeItem));
    t.Select(late.TreeItem);
    EXPECT_EQ(4, t.sheet.GetActiveIndex());
}

TEST(QelPropertySheetNavTest, RemovedTreePageLeavesNoWayBackToIt) {
    TreeSheet t;
    ASSERT_TRUE(t.sheet.Create());
    t.Select(t.p3.TreeItem);
    t.Select(t.p0.TreeItem);
    ASSERT_EQ(t.p3.TreeItem, t.rules->LastSelectedItem);
    EXPECT_TRUE(t.sheet.OnRemoveTreePage(&t.p3));
    EXPECT_EQ(nullptr, t.p3.TreeItem);
    EXPECT_EQ(nullptr, t.rules->LastSelectedItem);
    EXPECT_EQ(nullptr, t.rules->Pages.Find(&t.p3));
    EXPECT_EQ(6u, t.Tree().GetCount());
    t.Select(t.rules->TreeItem);  // back to its first page
    EXPECT_EQ(2, t.sheet.GetActiveIndex());
    EXPECT_FALSE(t.sheet.OnRemoveTreePage(NULL));
}

// Records the caption clicks it gets instead of starting a move loop.
class DragSheet : public CQelPPropertySheet {
public:
    DragSheet() : CQelPPropertySheet(L"Drag") {}
    int captionClicks = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
            captionClicks++;
            return 0;
        }
        return CQelPPropertySheet::WindowProc(message, wParam, lParam);
    }
};

TEST(QelPropertySheetNavTest, ClickOnFreeTreeAreaDragsTheSheet) {
    NavPage p0(L"One"), p1(L"Two");
    DragSheet sheet;
    sheet.SetLook(2);
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    ASSERT_TRUE(sheet.Create());
    CRect rectItem, rectTree;
    ASSERT_TRUE(sheet.Tree.GetItemRect(p0.TreeItem, &rectItem, TRUE));
    sheet.Tree.GetClientRect(&rectTree);
    CPoint free(rectTree.left + 2, rectTree.bottom - 3);
    ASSERT_EQ(nullptr, sheet.Tree.HitTest(free));
    ASSERT_EQ(p0.TreeItem, sheet.Tree.HitTest(rectItem.CenterPoint()));
    sheet.Impl.DragClientArea = TRUE;
    MSG msg = {sheet.Tree.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(free.x, free.y)};
    EXPECT_TRUE(sheet.PreTranslateMessage(&msg));
    EXPECT_EQ(1, sheet.captionClicks);
    sheet.DestroyWindow();
}

TEST(QelPropertySheetNavTest, ClickOnEmptyPageBackgroundDragsTheSheetOnlyWhenEnabled) {
    NavPage p0(L"One");
    DragSheet sheet;
    sheet.AddPage(&p0);
    ASSERT_TRUE(sheet.Create());
    p0.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    p0.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(0, sheet.captionClicks) << "off by default";
    sheet.Impl.DragClientArea = TRUE;
    p0.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    p0.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(1, sheet.captionClicks);
    sheet.DestroyWindow();
}

// Four pages under two groups, a page with its own icon and a plain page.
struct ListSheet {
    NavPage p0{L"Port list"}, p1{L"Port rules"}, p2{L"White list"}, p3{L"Black list"};
    CQelPPropertySheet sheet{L"Settings"};

    explicit ListSheet(bool themed = false, int width = 100) {
        sheet.SetLook(4, width);
        if (themed) sheet.EnableThemedDrawing(TRUE);
        sheet.AddPageGroup(L"Ports");
        sheet.AddPage(&p0);
        sheet.AddPage(&p1);
        sheet.AddPageGroup(L"Rules");
        sheet.AddPage(&p2);
        sheet.AddPage(&p3);
    }
    ~ListSheet() {
        if (sheet.GetSafeHwnd() != NULL) sheet.DestroyWindow();
    }
    CQelPListBox& List() { return sheet.List; }
    CPoint RowCenter(int row) {
        CRect rect;
        List().GetItemRect(row, &rect);
        return rect.CenterPoint();
    }
    void Click(int row) {
        CPoint pt = RowCenter(row);
        List().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        List().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        FlushEvents();
    }
    void Key(UINT vk) {
        List().SendMessage(WM_KEYDOWN, vk, 0);
        List().SendMessage(WM_KEYUP, vk, 0xC0000000);
        FlushEvents();
    }
};

TEST(QelPropertySheetNavTest, ListHoldsGroupCaptionsBeforeTheirPages) {
    ListSheet t;
    HICON icon = LoadIcon(NULL, IDI_INFORMATION);
    t.p3.Icon = CopyIcon(icon);
    ASSERT_TRUE(t.sheet.Create());
    ASSERT_NE(nullptr, t.sheet.GetDlgItem(kListId));
    EXPECT_EQ(t.List().m_hWnd, t.sheet.GetDlgItem(kListId)->m_hWnd);
    EXPECT_TRUE(t.List().m_bPropSheetNavigator);
    DWORD style = t.List().GetStyle();
    EXPECT_EQ((DWORD)(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT),
              style & (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT));
    EXPECT_TRUE(t.List().GetExStyle() & WS_EX_CLIENTEDGE);

    struct Row {
        const wchar_t* text;
        bool caption;
        CPropertyPage* page;
        int image;
    } rows[] = {{L"Ports", true, nullptr, -1}, {L"Port list", false, &t.p0, 0},  {L"Port rules", false, &t.p1, 1},
                {L"Rules", true, nullptr, -1}, {L"White list", false, &t.p2, 2}, {L"Black list", false, &t.p3, -1}};
    ASSERT_EQ(6, t.List().GetCount());
    for (int i = 0; i < 6; ++i) {
        CString text;
        t.List().GetText(i, text);
        EXPECT_EQ(rows[i].text, text) << i;
        EXPECT_EQ(rows[i].caption, !!t.List().IsCaptionItem(i)) << i;
        EXPECT_EQ((DWORD_PTR)(CObject*)rows[i].page, t.List().GetItemData(i)) << i;
        if (!rows[i].caption) EXPECT_EQ(rows[i].image, t.List().GetItemImage(i)) << i;
        EXPECT_EQ(i, rows[i].page != nullptr ? t.sheet.FindListItem(rows[i].page) : i) << i;
    }
    EXPECT_NE(nullptr, t.List().GetItemIcon(5));  // the page's own icon, not an image
    EXPECT_EQ(1, t.List().GetCurSel());           // the active page's row
    EXPECT_EQ(-1, t.sheet.FindListItem(NULL));

    // The list and the pages lie side by side.
    CRect rectList, rectPage;
    t.List().GetWindowRect(&rectList);
    t.p0.GetWindowRect(&rectPage);
    EXPECT_EQ(98, rectList.Width());
    EXPECT_GE(rectPage.left, rectList.right);
}

TEST(QelPropertySheetNavTest, ListClicksAndKeysSwitchPages) {
    ListSheet t;
    ASSERT_TRUE(t.sheet.Create());
    t.Click(4);
    EXPECT_EQ(2, t.sheet.GetActiveIndex());
    EXPECT_EQ(4, t.List().GetCurSel());
    t.Key(VK_DOWN);
    EXPECT_EQ(3, t.sheet.GetActiveIndex());
    EXPECT_EQ(5, t.List().GetCurSel());
    t.Key(VK_HOME);  // lands on the first caption and moves off it
    EXPECT_EQ(0, t.sheet.GetActiveIndex());
    EXPECT_EQ(1, t.List().GetCurSel());
    t.Click(3);  // a caption row changes no page
    EXPECT_EQ(0, t.sheet.GetActiveIndex());
    // A page chosen elsewhere moves the selection to its row.
    t.sheet.SetActivePage(1);
    FlushEvents();
    EXPECT_EQ(2, t.List().GetCurSel());
}

TEST(QelPropertySheetNavTest, RefusedListChangeKeepsTheActiveRow) {
    ListSheet t;
    ASSERT_TRUE(t.sheet.Create());
    t.p0.keep = TRUE;
    t.Click(5);
    EXPECT_EQ(0, t.sheet.GetActiveIndex());
    EXPECT_EQ(1, t.List().GetCurSel());
    t.Key(VK_DOWN);
    EXPECT_EQ(0, t.sheet.GetActiveIndex());
    EXPECT_EQ(1, t.List().GetCurSel());
    t.p0.keep = FALSE;
    t.Click(5);
    EXPECT_EQ(3, t.sheet.GetActiveIndex());
    EXPECT_EQ(5, t.List().GetCurSel());
}

TEST(QelPropertySheetNavTest, PageAddedLaterJoinsTheList) {
    ListSheet t;
    ASSERT_TRUE(t.sheet.Create());
    t.sheet.AddPageGroup(L"Late");
    NavPage late(L"Late page");
    t.sheet.AddPage(&late);
    ASSERT_EQ(8, t.List().GetCount());
    EXPECT_TRUE(t.List().IsCaptionItem(6));
    EXPECT_EQ(7, t.sheet.FindListItem(&late));
    EXPECT_EQ(4, t.List().GetItemImage(7));
    t.Click(7);
    EXPECT_EQ(4, t.sheet.GetActiveIndex());
}

TEST(QelPropertySheetNavTest, ComputedListWidthAddsTheImagesAndMeasuresCaptions) {
    const int g = g_QelGlobalUtils.ScaleByDPI(10);
    struct Case {
        const wchar_t* group;  // a group caption, measured with the large font
    } cases[] = {{L"G"}, {L"A group caption much longer than any page caption of the sheet"}};
    for (const Case& c : cases) {
        NavPage a(L"Short"), b(L"A longer page caption");
        CQelPPropertySheet sheet(L"List");
        sheet.SetLook(4, -1);
        CImageList images;
        ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24, 2, 0));
        sheet.SetIconsList(images.GetSafeHandle(), FALSE);
        sheet.AddPageGroup(c.group);
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        ASSERT_TRUE(sheet.Create());
        CClientDC dc(&sheet);
        CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
        int text = dc.GetTextExtent(L"A longer page caption").cx + 16 + g;
        dc.SelectObject(&g_QelGlobalData.fontLarge);
        int caption = dc.GetTextExtent(c.group).cx;
        dc.SelectObject(pOld);
        EXPECT_EQ(std::max(text, caption) + 2 * g, sheet.NavigationWidth) << c.group;
        CRect rectList;
        sheet.List.GetWindowRect(&rectList);
        EXPECT_EQ(sheet.NavigationWidth - 2, rectList.Width());
        sheet.DestroyWindow();
    }
}

TEST(QelPropertySheetNavTest, ListTakesTheEnlargedFontWhenTheLookAsks) {
    RecordingLookScope look;
    for (BOOL asks : {FALSE, TRUE}) {
        look.Set(QelVMSlot_UsesPropertySheetCustomFont, asks);
        ListSheet t(true);
        ASSERT_TRUE(t.sheet.Create());
        HFONT listFont = (HFONT)t.List().SendMessage(WM_GETFONT);
        if (!asks) {
            EXPECT_EQ(NULL, t.sheet.NavigationFont.GetSafeHandle());
            continue;
        }
        ASSERT_NE(nullptr, t.sheet.NavigationFont.GetSafeHandle());
        EXPECT_EQ((HFONT)t.sheet.NavigationFont.GetSafeHandle(), listFont);
        LOGFONTW regular = {}, enlarged = {};
        g_QelGlobalData.fontRegular.GetLogFont(&regular);
        t.sheet.NavigationFont.GetLogFont(&enlarged);
        EXPECT_EQ((LONG)(regular.lfHeight * 1.25), enlarged.lfHeight);
        // Without visual-manager mode the list goes back to its default font.
        t.sheet.Impl.ThemedDrawing = FALSE;
        t.sheet.UpdateNavigationFont();
        EXPECT_EQ(NULL, t.sheet.NavigationFont.GetSafeHandle());
    }
}

TEST(QelPropertySheetNavTest, PageHeaderAsTallAsAListRow) {
    ListSheet t;
    t.sheet.PageHeaderIsListItem = TRUE;
    ASSERT_TRUE(t.sheet.Create());
    EXPECT_GT(t.sheet.PageHeaderHeight, 0);
    EXPECT_EQ(t.List().GetItemHeight(0), t.sheet.PageHeaderHeight);
}

TEST(QelPropertySheetNavTest, BackstageListShowsThePageImageUnderIt) {
    ListSheet t;
    ASSERT_TRUE(t.sheet.Create());
    t.sheet.SendMessage(QelM_ONSETCONTROBACKSTAGEMMODE);
    EXPECT_TRUE(t.List().m_bBackstageMode);

    // A red image whose rectangle starts left of the page, under the list.
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 16));
    DibCanvas red(16, 16, RGB(255, 0, 0));
    HBITMAP hbmp = (HBITMAP)CopyImage(red.bitmap(), IMAGE_BITMAP, 16, 16, LR_CREATEDIBSECTION);
    ASSERT_NE(nullptr, hbmp);
    ASSERT_EQ(0, strip.AddImage(hbmp));
    DeleteObject(hbmp);
    CRect rectList, rectPage;
    t.List().GetWindowRect(&rectList);
    t.p0.GetWindowRect(&rectPage);
    CRect rectImage(rectList.left + 5 - rectPage.left, 5, rectList.left + 21 - rectPage.left, 21);
    t.p0.BackgroundImageRect = rectImage;
    t.p0.BackgroundImages = &strip;

    CRect rectClient;
    t.List().GetClientRect(&rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    t.sheet.DrawPageImageOnList(CDC::FromHandle(canvas.dc()), &t.List());
    CRect mapped = rectImage;
    t.p0.MapWindowPoints(&t.List(), &mapped);
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(mapped.left + 8, mapped.top + 8));
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(mapped.right + 4, mapped.top + 8));

    // No image on the active page: nothing is drawn.
    t.p0.BackgroundImages = nullptr;
    DibCanvas empty(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    t.sheet.DrawPageImageOnList(CDC::FromHandle(empty.dc()), &t.List());
    EXPECT_EQ(RGB(1, 2, 3), empty.Pixel(mapped.left + 8, mapped.top + 8));
}

TEST(QelPropertySheetNavTest, ClickBelowTheListRowsDragsTheSheet) {
    NavPage p0(L"One"), p1(L"Two");
    DragSheet sheet;
    sheet.SetLook(4);
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    ASSERT_TRUE(sheet.Create());
    CRect rectList;
    sheet.List.GetClientRect(&rectList);
    CPoint free(rectList.left + 2, rectList.bottom - 3);
    ASSERT_LT(sheet.List.HitTest(free), 0);
    sheet.Impl.DragClientArea = TRUE;
    MSG msg = {sheet.List.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(free.x, free.y)};
    EXPECT_TRUE(sheet.PreTranslateMessage(&msg));
    EXPECT_EQ(1, sheet.captionClicks);
    CRect rectRow;
    sheet.List.GetItemRect(0, &rectRow);
    MSG onRow = {sheet.List.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM(rectRow.CenterPoint().x, rectRow.CenterPoint().y)};
    sheet.PreTranslateMessage(&onRow);  // a click on a row selects it, it moves nothing
    EXPECT_EQ(1, sheet.captionClicks);
    sheet.DestroyWindow();
}

TEST(QelPropertySheetNavTest, ListSitsLeftOfThePagesByTheLook) {
    struct Case {
        bool themed;
        bool backstage;
        int left;         // list left in the sheet's client area
        int bottomInset;  // list bottom above the tab control's bottom
    } cases[] = {{false, false, 1, 1}, {true, false, 1, 2}, {true, true, 1 + g_QelGlobalUtils.ScaleByDPI(10), 2}};
    for (const Case& c : cases) {
        ListSheet t(c.themed);
        t.sheet.BackstageMode = c.backstage;
        ASSERT_TRUE(t.sheet.Create());
        EXPECT_EQ(c.backstage, !!t.List().m_bBackstageMode);
        EXPECT_EQ(c.themed && !c.backstage, !!t.sheet.DrawNavigationFrame);
        CRect rectList, rectTab;
        t.List().GetWindowRect(&rectList);
        t.sheet.ScreenToClient(&rectList);
        t.sheet.GetTabControl()->GetWindowRect(&rectTab);
        t.sheet.ScreenToClient(&rectTab);
        EXPECT_EQ(c.left, rectList.left) << c.themed << c.backstage;
        EXPECT_EQ(1, rectList.top);
        EXPECT_EQ(t.sheet.NavigationWidth - 1, rectList.right);
        EXPECT_EQ(rectTab.bottom - c.bottomInset, rectList.bottom) << c.themed << c.backstage;
    }
}

TEST(QelPropertySheetNavTest, BackstageListPaintsThePageImageBelowItsRows) {
    NavPage only(L"Only page");
    CQelPPropertySheet sheet(L"Backstage");
    sheet.SetLook(4);
    sheet.EnableThemedDrawing(TRUE);
    sheet.BackstageMode = TRUE;
    sheet.AddPage(&only);
    ASSERT_TRUE(sheet.Create());
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 16));
    DibCanvas green(16, 16, RGB(0, 200, 0));
    HBITMAP hbmp = (HBITMAP)CopyImage(green.bitmap(), IMAGE_BITMAP, 16, 16, LR_CREATEDIBSECTION);
    ASSERT_NE(nullptr, hbmp);
    ASSERT_EQ(0, strip.AddImage(hbmp));
    DeleteObject(hbmp);
    // The image lies under the list, below its only row.
    CRect rectClient;
    sheet.List.GetClientRect(&rectClient);
    CRect rectImage(8, rectClient.bottom - 24, 24, rectClient.bottom - 8);
    sheet.List.MapWindowPoints(&only, &rectImage);
    only.BackgroundImageRect = rectImage;
    only.BackgroundImages = &strip;
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    sheet.List.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(RGB(0, 200, 0), canvas.Pixel(16, rectClient.bottom - 16));
    only.BackgroundImages = nullptr;
    sheet.DestroyWindow();
}

}  // namespace

// ---- The library tab window ------------------------------------------------------------------

namespace {

// A sheet of two or three pages with page images, in a look.
struct TabLookSheet {
    NavPage a{L"One"}, b{L"Two"}, c{L"Three"};
    CQelPPropertySheet sheet{L"Sheet"};
    TabLookSheet(int nLook, bool bThemed, bool bFlat = false) {
        sheet.SetLook(nLook, 120);
        if (bThemed) sheet.EnableThemedDrawing(TRUE);
        sheet.UseTabStyleFlat = bFlat;
        sheet.SetIconsList(30103, 16, RGB(255, 0, 255), FALSE);
        sheet.AddPage(&a);
        sheet.AddPage(&b);
    }
    ~TabLookSheet() {
        if (sheet.GetSafeHwnd() != NULL) sheet.DestroyWindow();
    }
    // Page i's rectangle in the sheet's client coordinates.
    CRect PageRect(CPropertyPage& page) {
        CRect rect;
        page.GetWindowRect(&rect);
        sheet.ScreenToClient(&rect);
        return rect;
    }
    // The tab window's window area in the sheet's client coordinates.
    CRect PageArea() {
        CRect rect;
        sheet.TabWnd.GetWndArea(rect);
        sheet.TabWnd.MapWindowPoints(&sheet, &rect);
        return rect;
    }
};

}  // namespace

TEST(QelPropertySheetNavTest, TabLooksReplaceTheTabControlByTheTabWindow) {
    struct Case {
        int look;
        bool themed;
        bool flat;
        int style;  // -1: no tab window
        int location;
    } cases[] = {
        {0, false, false, -1, 0},
        {0, true, false, CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP},
        {0, true, true, CQelPTabWnd::STYLE_3D_SCROLLED, CQelPBaseTabWnd::LOCATION_TOP},
        {3, false, false, CQelPTabWnd::STYLE_3D_ONENOTE, CQelPBaseTabWnd::LOCATION_TOP},
        {3, true, false, CQelPTabWnd::STYLE_3D_ONENOTE, CQelPBaseTabWnd::LOCATION_TOP},
        {7, true, false, CQelPTabWnd::STYLE_POINTER, CQelPBaseTabWnd::LOCATION_TOP},
        {8, true, false, CQelPTabWnd::STYLE_CENTERED, CQelPBaseTabWnd::LOCATION_BOTTOM},
    };
    for (const Case& c : cases) {
        TabLookSheet t(c.look, c.themed, c.flat);
        ASSERT_TRUE(t.sheet.Create()) << c.look;
        CTabCtrl* pTab = t.sheet.GetTabControl();
        ASSERT_NE(nullptr, pTab);
        if (c.style < 0) {
            EXPECT_EQ(nullptr, t.sheet.TabWnd.GetSafeHwnd()) << c.look;
            EXPECT_TRUE(pTab->IsWindowVisible()) << c.look;
            continue;
        }
        CQelPPropSheetTab& tab = t.sheet.TabWnd;
        ASSERT_NE(nullptr, tab.GetSafeHwnd()) << c.look;
        EXPECT_EQ(102, tab.GetDlgCtrlID());
        EXPECT_EQ(c.style, tab.GetTabStyle()) << c.look;
        EXPECT_EQ(c.location, tab.GetLocation()) << c.look;
        EXPECT_FALSE(pTab->IsWindowVisible()) << c.look;
        EXPECT_EQ(0u, pTab->GetStyle() & WS_TABSTOP) << c.look;
        // The sheet's options: a property sheet's strip, pages placed by the sheet.
        EXPECT_TRUE(tab.m_bPropSheetTabs);
        EXPECT_TRUE(tab.m_bThemedSheetTabs);
        EXPECT_FALSE(tab.m_bAutoDestroyWindow);
        EXPECT_FALSE(tab.m_bAutoSizeWindow);
        EXPECT_FALSE(tab.m_bTrackHover);
        EXPECT_EQ(c.look == 8, tab.m_bHandCursor == TRUE) << c.look;
        // Outside visual-manager mode the strip has the dialog look.
        EXPECT_EQ(!c.themed, tab.IsDialogControl() == TRUE) << c.look;
        // Every page on a tab with its label and image.
        ASSERT_EQ(2, tab.GetTabsNum()) << c.look;
        CString strLabel;
        tab.GetTabLabel(1, strLabel);
        EXPECT_EQ(L"Two", strLabel);
        EXPECT_EQ(1u, tab.GetTabIcon(1));
        EXPECT_EQ(&t.b, tab.GetTabWnd(1));
        EXPECT_EQ(0, tab.GetActiveTab());
        // The active page fills the tab window's window area.
        EXPECT_EQ(t.PageArea(), t.PageRect(t.a)) << c.look;
        EXPECT_EQ(0, t.sheet.GetNavigationWidth());
        EXPECT_EQ(nullptr, t.sheet.GetNavigationWnd());
    }
}

TEST(QelPropertySheetNavTest, TheTabWindowAndTheSheetSwitchPagesTogether) {
    TabLookSheet t(3, true);
    ASSERT_TRUE(t.sheet.Create());
    CQelPPropSheetTab& tab = t.sheet.TabWnd;
    // A click on a tab switches the page and places it in the window area.
    CRect rectTab;
    tab.GetTabRect(1, rectTab);
    tab.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rectTab.CenterPoint().x, rectTab.CenterPoint().y));
    tab.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rectTab.CenterPoint().x, rectTab.CenterPoint().y));
    EXPECT_EQ(1, t.sheet.GetActiveIndex());
    EXPECT_EQ(1, tab.GetActiveTab());
    ASSERT_NE(nullptr, t.b.GetSafeHwnd());
    EXPECT_TRUE(t.b.IsWindowVisible());
    EXPECT_FALSE(t.a.IsWindowVisible());
    EXPECT_EQ(t.PageArea(), t.PageRect(t.b));
    // A page activated by the program: the tab follows.
    t.sheet.SetActivePage(0);
    EXPECT_EQ(0, tab.GetActiveTab());
    EXPECT_EQ(t.PageArea(), t.PageRect(t.a));
    // A refused page change keeps both where they are.
    t.a.keep = TRUE;
    EXPECT_FALSE(tab.SetActiveTab(1));
    EXPECT_EQ(0, t.sheet.GetActiveIndex());
    EXPECT_EQ(0, tab.GetActiveTab());
    t.a.keep = FALSE;
    // A page added later gets its tab.
    t.sheet.AddPage(&t.c);
    EXPECT_EQ(3, tab.GetTabsNum());
    EXPECT_EQ(&t.c, tab.GetTabWnd(2));
}

TEST(QelPropertySheetNavTest, ThePointerLookGrowsTheSheetByThePointerBand) {
    TabLookSheet plain(3, true);
    ASSERT_TRUE(plain.sheet.Create());
    TabLookSheet pointer(7, true);
    ASSERT_TRUE(pointer.sheet.Create());
    const int nPointer = pointer.sheet.TabWnd.GetPointerHeight();
    ASSERT_GT(nPointer, 0);
    CRect rectPlain, rectPointer;
    plain.sheet.GetWindowRect(&rectPlain);
    pointer.sheet.GetWindowRect(&rectPointer);
    EXPECT_EQ(rectPlain.Height() + nPointer, rectPointer.Height());
    // The buttons keep their distance from the bottom.
    CRect rectClient, rectOk;
    pointer.sheet.GetClientRect(&rectClient);
    pointer.sheet.GetDlgItem(IDOK)->GetWindowRect(&rectOk);
    pointer.sheet.ScreenToClient(&rectOk);
    EXPECT_EQ(rectClient.bottom - g_QelGlobalUtils.ScaleByDPI(5), rectOk.bottom);
}

// A child sheet grows by the pointer band as a top-level one does, so the
// taller tab window and its page area still end inside the sheet.
TEST(QelPropertySheetNavTest, AChildSheetGrowsByThePointerBandToo) {
    TestWindow host(0, true);
    TabLookSheet plain(3, true);
    ASSERT_TRUE(plain.sheet.Create(host.Wnd(), WS_CHILD | WS_VISIBLE));
    TabLookSheet pointer(7, true);
    ASSERT_TRUE(pointer.sheet.Create(host.Wnd(), WS_CHILD | WS_VISIBLE));
    const int nPointer = pointer.sheet.TabWnd.GetPointerHeight();
    ASSERT_GT(nPointer, 0);
    CRect rectPlain, rectPointer;
    plain.sheet.GetWindowRect(&rectPlain);
    pointer.sheet.GetWindowRect(&rectPointer);
    EXPECT_EQ(rectPlain.Height() + nPointer, rectPointer.Height());
    CRect rectClient, rectTab;
    pointer.sheet.GetClientRect(&rectClient);
    pointer.sheet.TabWnd.GetWindowRect(&rectTab);
    pointer.sheet.ScreenToClient(&rectTab);
    EXPECT_LE(rectTab.bottom, rectClient.bottom) << "the page area is not cut off";
    CRect rectPage = pointer.PageRect(pointer.a);
    EXPECT_LE(rectPage.bottom, rectClient.bottom);
}

TEST(QelPropertySheetNavTest, ATabWithATransitionEffectAnimates) {
    TabLookSheet t(0, true);
    t.sheet.SetPageTransitionEffect(CQelPPageTransitionManager::EffectSlide, 200);
    ASSERT_TRUE(t.sheet.Create());
    ASSERT_NE(nullptr, t.sheet.TabWnd.GetSafeHwnd());
    EXPECT_TRUE(t.sheet.TabWnd.SetActiveTab(1));
    EXPECT_EQ(1, t.sheet.PendingPage);
    PumpUntil([&] { return t.sheet.PendingPage == -1; });
    EXPECT_EQ(1, t.sheet.GetActiveIndex());
    EXPECT_EQ(1, t.sheet.TabWnd.GetActiveTab());
}

TEST(QelPropertySheetNavTest, ThePageIconsGoOnTheTabs) {
    TabLookSheet t(3, true);
    t.b.Icon = ::LoadIcon(NULL, IDI_APPLICATION);
    ASSERT_TRUE(t.sheet.Create());
    EXPECT_NE(nullptr, t.sheet.TabWnd.GetTabHicon(1));
    EXPECT_EQ(nullptr, t.sheet.TabWnd.GetTabHicon(0));
}

TEST(QelPropertySheetNavTest, TheSheetControlFillsItselfWithTheTabWindow) {
    TestWindow host(0, true);
    ::SetWindowPos(host.Hwnd(), NULL, 0, 0, 420, 320, SWP_NOZORDER | SWP_NOMOVE);
    NavPage a(L"One"), b(L"Two");
    CQelPPropertySheetCtrl* pCtrl = new CQelPPropertySheetCtrl(L"");
    pCtrl->EnableThemedDrawing(TRUE);
    pCtrl->SetLook(3, 100);
    pCtrl->AddPage(&a);
    pCtrl->AddPage(&b);
    ASSERT_TRUE(pCtrl->Create(CWnd::FromHandle(host.Hwnd()), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS));
    pCtrl->SetWindowPos(NULL, 0, 0, 300, 220, SWP_NOZORDER);
    CQelPPropSheetTab& tab = pCtrl->TabWnd;
    ASSERT_NE(nullptr, tab.GetSafeHwnd());
    CRect rectTab, rectClient;
    tab.GetWindowRect(&rectTab);
    pCtrl->ScreenToClient(&rectTab);
    pCtrl->GetClientRect(&rectClient);
    EXPECT_EQ(rectClient, rectTab);
    // Its navigation buttons stay hidden.
    CRect rectLeft;
    tab.GetLeftButton().GetWindowRect(&rectLeft);
    EXPECT_TRUE(rectLeft.IsRectEmpty());
    // The active page is in the window area.
    CRect rectArea, rectPage;
    tab.GetWndArea(rectArea);
    tab.MapWindowPoints(pCtrl, &rectArea);
    a.GetWindowRect(&rectPage);
    pCtrl->ScreenToClient(&rectPage);
    EXPECT_EQ(rectArea, rectPage);
    pCtrl->DestroyWindow();  // deletes itself
}
