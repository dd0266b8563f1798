// The library tree control: system or look colours by its visual-manager
// style, the custom-draw answers and the states it asks the look for, the
// scroll-bar hooks and the border when printed.
#include <windows.h>

#include <afxcmn.h>
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPTreeCtrl.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

// A look with its own tree colours that keeps the states it was asked for.
class TreeLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(TreeLook)
public:
    struct Ask {
        BOOL selected, focused, disabled;
    };
    static std::vector<Ask> asked;
    COLORREF GetTreeControlFillColor(CQelPTreeCtrl* p, BOOL bSel, BOOL bFocus, BOOL bDisabled) override {
        asked.push_back({bSel, bFocus, bDisabled});
        RecordingVisualManager::GetTreeControlFillColor(p, bSel, bFocus, bDisabled);
        return RGB(10 + bSel, 20 + bFocus, 30 + bDisabled);
    }
    COLORREF GetTreeControlTextColor(CQelPTreeCtrl* p, BOOL bSel, BOOL bFocus, BOOL bDisabled) override {
        RecordingVisualManager::GetTreeControlTextColor(p, bSel, bFocus, bDisabled);
        return RGB(110 + bSel, 120 + bFocus, 130 + bDisabled);
    }
    COLORREF GetTreeControlLineColor(CQelPTreeCtrl* p, BOOL bSel, BOOL bFocus, BOOL bDisabled) override {
        RecordingVisualManager::GetTreeControlLineColor(p, bSel, bFocus, bDisabled);
        return RGB(1, 2, 3);
    }
};
std::vector<TreeLook::Ask> TreeLook::asked;
IMPLEMENT_DYNCREATE(TreeLook, RecordingVisualManager)

struct TreeHost : PopupHost {
    TreeHost() : PopupHost(0, 0, 300, 300) {}
};

// Opens the reflected custom-draw handler to the tests.
class TreeProbe : public CQelPTreeCtrl {
public:
    LRESULT Draw(DWORD stage, HTREEITEM hItem, NMTVCUSTOMDRAW* pcd) {
        pcd->nmcd.hdr.hwndFrom = m_hWnd;
        pcd->nmcd.hdr.code = NM_CUSTOMDRAW;
        pcd->nmcd.dwDrawStage = stage;
        pcd->nmcd.dwItemSpec = (DWORD_PTR)hItem;
        LRESULT result = 12345;
        OnCustomDraw(reinterpret_cast<NMHDR*>(pcd), &result);
        return result;
    }
    LRESULT DrawWithoutRecord() {
        LRESULT result = 0;
        OnCustomDraw(NULL, &result);
        return result;
    }
};

struct TreeFixture {
    TreeHost host;
    TreeProbe tree;
    HTREEITEM item = NULL;   // the item the tests select
    HTREEITEM other = NULL;  // never selected (a focused tree selects its first item)
    explicit TreeFixture(DWORD style = 0, BOOL vm = FALSE) {
        tree.m_bVisualManagerStyle = vm;
        tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | style, CRect(0, 0, 200, 200), &host, 100);
        tree.InsertItem(L"first");
        item = tree.InsertItem(L"项目");
        other = tree.InsertItem(L"other");
    }
};

struct Colors {
    COLORREF bk, text, line;
};
Colors TreeColors(HWND hwnd) {
    return {(COLORREF)::SendMessageW(hwnd, TVM_GETBKCOLOR, 0, 0),
            (COLORREF)::SendMessageW(hwnd, TVM_GETTEXTCOLOR, 0, 0),
            (COLORREF)::SendMessageW(hwnd, TVM_GETLINECOLOR, 0, 0)};
}

}  // namespace

TEST(TreeCtrl, ColorsFollowTheVisualManagerStyle) {
    RecordingLookScope look(RUNTIME_CLASS(TreeLook));
    TreeFixture f;
    HWND hwnd = f.tree.GetSafeHwnd();
    ::SendMessageW(hwnd, TVM_SETBKCOLOR, 0, RGB(200, 0, 0));
    ::SendMessageW(hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    Colors vm = TreeColors(hwnd);
    EXPECT_EQ(RGB(10, 20, 30), vm.bk);
    EXPECT_EQ(RGB(110, 120, 130), vm.text);
    EXPECT_EQ(RGB(1, 2, 3), vm.line);
    ::SendMessageW(hwnd, QelM_ONSETCONTROLVMMODE, FALSE, 0);
    EXPECT_FALSE(f.tree.m_bVisualManagerStyle);
    Colors sys = TreeColors(hwnd);
    EXPECT_EQ(QelNoColor, sys.bk);
    EXPECT_EQ(QelNoColor, sys.text);
    EXPECT_EQ(CLR_DEFAULT, sys.line);
}

TEST(TreeCtrl, CreationAndALookChangeApplyTheLooksColors) {
    RecordingLookScope look(RUNTIME_CLASS(TreeLook));
    TreeFixture f(0, TRUE);
    EXPECT_EQ(RGB(10, 20, 30), TreeColors(f.tree.GetSafeHwnd()).bk) << "applied at creation";
    ::SendMessageW(f.tree.GetSafeHwnd(), TVM_SETBKCOLOR, 0, RGB(200, 0, 0));
    ::SendMessageW(f.tree.GetSafeHwnd(), QelM_CHANGEVISUALMANAGER, 0, 0);
    EXPECT_EQ(RGB(10, 20, 30), TreeColors(f.tree.GetSafeHwnd()).bk);
    // Without a window nothing is asked of the look, even in its style.
    CQelPTreeCtrl unmade;
    unmade.m_bVisualManagerStyle = TRUE;
    look.ClearLog();
    unmade.UpdateColors();
    EXPECT_TRUE(look.Log().empty());
}

TEST(TreeCtrl, PrepaintAnswersAndNothingOutsideTheStyle) {
    RecordingLookScope look(RUNTIME_CLASS(TreeLook));
    TreeFixture plain;
    NMTVCUSTOMDRAW cd = {};
    EXPECT_EQ(0, plain.tree.Draw(CDDS_PREPAINT, NULL, &cd));
    EXPECT_EQ(-1, plain.tree.DrawWithoutRecord());
    TreeFixture themed(0, TRUE);
    EXPECT_EQ(0x30, themed.tree.Draw(CDDS_PREPAINT, NULL, &cd));
    TreeLook::asked.clear();
    cd.clrText = cd.clrTextBk = RGB(7, 7, 7);
    EXPECT_EQ(0, themed.tree.Draw(CDDS_ITEMPREPAINT, themed.item, &cd));
    ASSERT_EQ(1u, TreeLook::asked.size());
    EXPECT_EQ(RGB(10, 20, 30), cd.clrTextBk);
    EXPECT_EQ(RGB(110, 120, 130), cd.clrText);
}

TEST(TreeCtrl, ItemStatesAskedOfTheLook) {
    RecordingLookScope look(RUNTIME_CLASS(TreeLook));
    const struct {
        DWORD style;
        bool select, focus, enabled;
        BOOL selected, focused, disabled;
    } cases[] = {
        {0, false, true, true, FALSE, FALSE, FALSE},                 // not selected
        {0, true, true, true, TRUE, TRUE, FALSE},                    // selected, focused tree
        {0, true, false, true, FALSE, FALSE, FALSE},                 // selected, no focus
        {TVS_SHOWSELALWAYS, true, false, true, TRUE, FALSE, FALSE},  // ... shown always
        {0, true, true, false, FALSE, FALSE, TRUE},                  // disabled tree
    };
    for (const auto& c : cases) {
        TreeFixture f(c.style, TRUE);
        if (c.select) f.tree.SelectItem(f.item);
        if (c.focus)
            f.tree.SetFocus();
        else
            f.host.SetFocus();
        if (!c.enabled) f.tree.EnableWindow(FALSE);
        TreeLook::asked.clear();
        NMTVCUSTOMDRAW cd = {};
        f.tree.Draw(CDDS_ITEMPREPAINT, c.select ? f.item : f.other, &cd);
        ASSERT_EQ(1u, TreeLook::asked.size());
        EXPECT_EQ(c.selected, TreeLook::asked[0].selected)
            << "case style " << c.style << " sel " << c.select << " focus " << c.focus << " enabled " << c.enabled;
        EXPECT_EQ(c.focused, TreeLook::asked[0].focused) << "sel " << c.select << " focus " << c.focus;
        EXPECT_EQ(c.disabled, TreeLook::asked[0].disabled) << "enabled " << c.enabled;
    }
}

TEST(TreeCtrl, ADropHighlightedItemCountsAsSelectedAndFocused) {
    RecordingLookScope look(RUNTIME_CLASS(TreeLook));
    TreeFixture f(0, TRUE);
    f.host.SetFocus();
    f.tree.SetItemState(f.item, TVIS_DROPHILITED, TVIS_DROPHILITED);
    TreeLook::asked.clear();
    NMTVCUSTOMDRAW cd = {};
    f.tree.Draw(CDDS_ITEMPREPAINT, f.item, &cd);
    ASSERT_EQ(1u, TreeLook::asked.size());
    EXPECT_TRUE(TreeLook::asked[0].selected);
    EXPECT_TRUE(TreeLook::asked[0].focused);
}

TEST(TreeCtrl, ScrollBarHooks) {
    TreeFixture f;
    const DWORD savedMask = g_QelGlobalData.dwThemedScrollBars;
    g_QelGlobalData.dwThemedScrollBars = QelScrollBarMask_TreeCtrl;
    EXPECT_FALSE(f.tree.IsInternalScrollBarThemed());
    ::SendMessageW(f.tree.GetSafeHwnd(), QelM_ONSETCONTROLVMMODE, TRUE, 0);
    EXPECT_TRUE(f.tree.IsInternalScrollBarThemed());
    // The global mask decides too: without the tree's bit the system bars stay.
    g_QelGlobalData.dwThemedScrollBars = QelScrollBarMask_ListCtrl;
    EXPECT_FALSE(f.tree.IsInternalScrollBarThemed());
    g_QelGlobalData.dwThemedScrollBars = savedMask;
    EXPECT_TRUE(f.tree.IsScrollInfoChangingMessage(WM_PAINT, 0, 0));
    EXPECT_TRUE(f.tree.IsScrollInfoChangingMessage(WM_MOUSEWHEEL, 0, 0));
    EXPECT_FALSE(f.tree.IsScrollInfoChangingMessage(WM_KEYDOWN, 0, 0)) << "without double buffering";
    EXPECT_FALSE(f.tree.IsScrollInfoChangingMessage(WM_LBUTTONDOWN, 0, 0));
    EXPECT_FALSE(f.tree.IsScrollInfoChangingMessage(TV_FIRST + 45, 0, 0));
}

namespace {

// Wine's tree keeps no TVS_EX_DOUBLEBUFFER: a subclass below the library
// object plays a tree that has it.
LRESULT CALLBACK DoubleBufferedTree(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == TV_FIRST + 45 /* TVM_GETEXTENDEDSTYLE */) return 4 /* TVS_EX_DOUBLEBUFFER */;
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

// In a double-buffered tree the keys from WM_KEYDOWN to WM_UNICHAR change the
// scroll information too.
TEST(TreeCtrl, KeysChangeTheScrollInfoOfADoubleBufferedTree) {
    TreeHost host;
    HWND hwnd = ::CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 200, host.GetSafeHwnd(),
                                  (HMENU)101, NULL, NULL);
    ASSERT_NE(nullptr, hwnd);
    ::SetWindowSubclass(hwnd, DoubleBufferedTree, 0xDB, 0);
    TreeProbe tree;
    tree.SubclassWindow(hwnd);
    for (UINT message : {(UINT)WM_KEYDOWN, (UINT)WM_CHAR, (UINT)WM_UNICHAR})
        EXPECT_TRUE(tree.IsScrollInfoChangingMessage(message, 0, 0)) << message;
    EXPECT_FALSE(tree.IsScrollInfoChangingMessage(WM_LBUTTONDOWN, 0, 0));
    tree.UnsubclassWindow();
    ::RemoveWindowSubclass(hwnd, DoubleBufferedTree, 0xDB);
    ::DestroyWindow(hwnd);
}

TEST(TreeCtrl, PrintDrawsTheBorderThroughTheLookOnlyInItsStyle) {
    RecordingLookScope look(RUNTIME_CLASS(TreeLook));
    const struct {
        DWORD style;
        BOOL vm;
        LPARAM flags;
        int borders;
    } cases[] = {
        {WS_BORDER, TRUE, PRF_NONCLIENT | PRF_CLIENT, 1},
        {WS_BORDER, TRUE, PRF_CLIENT, 0},
        {WS_BORDER, FALSE, PRF_NONCLIENT | PRF_CLIENT, 0},
        {0, TRUE, PRF_NONCLIENT | PRF_CLIENT, 0},
    };
    for (const auto& c : cases) {
        TreeFixture f(c.style, c.vm);
        DibCanvas canvas(220, 220);
        look.ClearLog();
        f.tree.SendMessage(WM_PRINT, (WPARAM)canvas.dc(), c.flags);
        EXPECT_EQ(c.borders, look.Count(QelVMSlot_OnDrawControlBorder)) << "style " << c.style << " vm " << c.vm;
    }
}
