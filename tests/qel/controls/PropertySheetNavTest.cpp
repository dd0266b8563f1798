// The property sheet's tree navigation: categories and pages in the tree,
// the way back to a category's last page, a refused page, single expansion
// and the images the tree asks for; the navigation width computed from the
// captions; page images from a PNG with alpha or a masked bitmap; the tree's
// themed frame; the glass header of the wizard look; forwarded messages.
#include <afxdlgs.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPPropertySheet.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

const UINT kTreeId = 101;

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

TEST(QelPropertySheetNavTest, ChildSheetKeepsItsSize) {
    TestWindow host(0, true);
    CRect sizes[2];
    for (int look : {0, 2}) {
        NavPage a(L"One"), b(L"Two");
        CQelPPropertySheet sheet(L"Child");
        sheet.SetLook(look, -1);
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        ASSERT_TRUE(sheet.Create(host.Wnd(), WS_CHILD | WS_VISIBLE));
        sheet.GetWindowRect(&sizes[look == 2]);
        if (look == 2) {
            // The page fills the client right of the navigation.
            CRect rectClient, rectPage;
            sheet.GetClientRect(&rectClient);
            a.GetWindowRect(&rectPage);
            sheet.ScreenToClient(&rectPage);
            EXPECT_EQ(sheet.NavigationWidth, rectPage.left);
            EXPECT_EQ(rectClient.right, rectPage.right);
        }
        sheet.DestroyWindow();
    }
    EXPECT_EQ(sizes[0].Size(), sizes[1].Size());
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
        ASSERT_TRUE(sheet.SetIconsList(30102, 16, (COLORREF)-1, c.autoScale)) << c.scale;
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

}  // namespace
