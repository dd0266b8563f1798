// The ribbon key tip window: its window class and styles, its place inside
// the work area, translucency, and elements scrolled out of their menu.
#include <gtest/gtest.h>

#include "CQelPPopupMenu.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonKeyTip.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "MessagePump.h"
#include "PaintRegionLog.h"
#include "RibbonLook.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"
#include "TestWindow.h"

namespace {

const int kSlotTranslucentKeyTips = 438;

TEST(RibbonKeyTip, ARectangleIsMovedInsideTheWorkArea) {
    const CRect work(0, 0, 800, 600);
    struct PlaceCase {
        CRect in, out;
    };
    const PlaceCase cases[] = {
        {CRect(790, 100, 810, 116), CRect(780, 100, 800, 116)},  // past the right edge
        {CRect(-5, 100, 15, 116), CRect(0, 100, 20, 116)},       // left of it
        {CRect(100, 590, 120, 606), CRect(100, 584, 120, 600)},  // below it
        {CRect(100, -8, 120, 8), CRect(100, 0, 120, 16)},        // above it
        {CRect(100, 100, 120, 116), CRect(100, 100, 120, 116)},  // inside
    };
    for (const PlaceCase& c : cases) EXPECT_EQ(c.out, CQelPRibbonKeyTip::KeepInsideWorkArea(c.in, work));
}

TEST(RibbonKeyTip, TheWindowIsATopmostToolPopupOfASavingClass) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton b(100, L"Paste\nV");
    b.SetParentRibbonBar(&host.bar());
    b.SetRect(CRect(20, 20, 100, 42));
    CQelPRibbonKeyTip tip(&b);
    ASSERT_TRUE(tip.Show(TRUE));
    ASSERT_NE(nullptr, tip.GetSafeHwnd());
    EXPECT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(nullptr, tip.GetParent());
    EXPECT_NE(0u, ::GetClassLongPtr(tip.GetSafeHwnd(), GCL_STYLE) & CS_SAVEBITS);
    EXPECT_EQ((ULONG_PTR)(COLOR_BTNFACE + 1), ::GetClassLongPtr(tip.GetSafeHwnd(), GCLP_HBRBACKGROUND));
    EXPECT_EQ((DWORD)WS_POPUP, tip.GetStyle() & (WS_POPUP | WS_CHILD));
    EXPECT_EQ((DWORD)(WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
              tip.GetExStyle() & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_LAYERED));

    CRect expected;
    {
        CClientDC dc(&host.bar());
        CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
        expected = b.GetKeyTipRect(&dc, FALSE);
        dc.SelectObject(pOld);
    }
    host.bar().ClientToScreen(expected);
    CRect rectWindow;
    tip.GetWindowRect(rectWindow);
    EXPECT_EQ(expected, rectWindow);
    EXPECT_EQ(expected, tip.GetScreenRect());

    // Hidden, then shown again where it was.
    tip.Hide();
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_TRUE(tip.Show(FALSE));
    EXPECT_TRUE(tip.IsWindowVisible());
    tip.GetWindowRect(rectWindow);
    EXPECT_EQ(expected, rectWindow);
}

// Hiding a tip over an open popup menu has the menu repaint, at once, the
// part of it the tip covered.
TEST(RibbonKeyTip, HidingATipOverAnOpenMenuRepaintsTheMenuUnderIt) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton b(100, L"Paste\nV");
    b.SetParentRibbonBar(&host.bar());
    b.SetRect(CRect(20, 20, 100, 42));
    CQelPRibbonKeyTip tip(&b);
    ASSERT_TRUE(tip.Show(TRUE));
    const CRect rectTip = tip.GetScreenRect();

    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 1, L"&One wide enough item");
    ::AppendMenuW(hMenu, MF_STRING, 2, L"&Two wide enough item");
    CQelPPopupMenu* pMenu = new CQelPPopupMenu;
    ASSERT_TRUE(pMenu->Create(host.frame(), rectTip.left, rectTip.top, hMenu, FALSE, TRUE));
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    ASSERT_EQ(pMenu, CQelPPopupMenu::GetActiveMenu());
    FlushEvents();
    CRect rectMenu;
    ::GetWindowRect(hwndMenu, rectMenu);
    CRect rectCovered;
    ASSERT_TRUE(rectCovered.IntersectRect(rectTip, rectMenu)) << "the menu must lie under the tip";
    CPoint pt = rectCovered.CenterPoint();
    ::ScreenToClient(hwndMenu, &pt);

    PaintRegionLog paints(hwndMenu);
    tip.Hide();
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_TRUE(paints.Painted(pt));
    if (::IsWindow(hwndMenu)) ::DestroyWindow(hwndMenu);
    ::DestroyMenu(hMenu);
}

TEST(RibbonKeyTip, ATipAtTheScreensRightEdgeStaysInsideTheWorkArea) {
    CRect work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    RibbonFrame host(CRect(work.right - 200, 100, work.right + 400, 400));
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton b(100, L"Paste\nV");
    b.SetParentRibbonBar(&host.bar());
    b.SetRect(CRect(300, 20, 380, 42));
    CQelPRibbonKeyTip tip(&b);
    ASSERT_TRUE(tip.Show(TRUE));
    CRect rectWindow;
    tip.GetWindowRect(rectWindow);
    EXPECT_EQ(work.right, rectWindow.right);
}

TEST(RibbonKeyTip, ADisabledElementsTipIsTranslucentOnlyWhenTheLookAsks) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    for (BOOL bLookAsks : {FALSE, TRUE}) {
        RibbonLookScope look;
        look.Set(kSlotTranslucentKeyTips, bLookAsks);
        CQelPRibbonButton b(100, L"Paste\nV");
        b.SetParentRibbonBar(&host.bar());
        b.SetRect(CRect(20, 20, 100, 42));
        b.SetDisabled(TRUE);
        CQelPRibbonKeyTip tip(&b);
        ASSERT_TRUE(tip.Show(TRUE));
        EXPECT_EQ(bLookAsks, (tip.GetExStyle() & WS_EX_LAYERED) != 0);
        if (bLookAsks) {
            BYTE alpha = 0;
            DWORD flags = 0;
            ASSERT_TRUE(::GetLayeredWindowAttributes(tip.GetSafeHwnd(), NULL, &alpha, &flags));
            EXPECT_EQ(128, alpha);
            EXPECT_NE(0u, flags & LWA_ALPHA);
        }
    }
    // An enabled element is never translucent.
    RibbonLookScope look;
    look.Set(kSlotTranslucentKeyTips, TRUE);
    CQelPRibbonButton enabled(100, L"Paste\nV");
    enabled.SetParentRibbonBar(&host.bar());
    enabled.SetRect(CRect(20, 20, 100, 42));
    CQelPRibbonKeyTip tip(&enabled);
    ASSERT_TRUE(tip.Show(TRUE));
    EXPECT_EQ(0u, tip.GetExStyle() & WS_EX_LAYERED);
}

TEST(RibbonKeyTip, AnElementScrolledOutOfItsMenuGetsNoWindow) {
    PopupHost host;
    CQelPRibbonPanel panel(L"menu");
    panel.SetMenuMode(TRUE);
    CQelPRibbonPanelMenuBar bar(&panel);
    ASSERT_TRUE(
        bar.CWnd::CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &host, 1));
    CQelPRibbonButton b(100, L"&Open");
    b.SetParentMenu(&bar);
    b.SetRect(CRect(0, 120, 200, 142));  // below the bar's client area
    EXPECT_TRUE(b.IsScrolledOut());
    CQelPRibbonKeyTip tip(&b);
    EXPECT_TRUE(tip.Show(TRUE));
    EXPECT_EQ(nullptr, tip.GetSafeHwnd());

    b.SetRect(CRect(0, 20, 200, 42));
    EXPECT_FALSE(b.IsScrolledOut());
    EXPECT_TRUE(tip.Show(TRUE));
    EXPECT_NE(nullptr, tip.GetSafeHwnd());
    b.SetParentMenu(NULL);
    tip.DestroyWindow();
    bar.DestroyWindow();
}

TEST(RibbonKeyTip, WithoutAHostOrKeysThereIsNoTip) {
    CQelPRibbonButton lone(100, L"Paste\nV");
    lone.SetRect(CRect(0, 0, 50, 20));
    CQelPRibbonKeyTip tip(&lone);
    EXPECT_FALSE(tip.Show(TRUE));
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton noKeys(100, L"Paste");
    noKeys.SetParentRibbonBar(&host.bar());
    noKeys.SetRect(CRect(0, 0, 50, 20));
    CQelPRibbonKeyTip none(&noKeys);
    EXPECT_FALSE(none.Show(TRUE));
    EXPECT_EQ(nullptr, none.GetSafeHwnd());
}

TEST(RibbonKeyTip, AnElementAddsATipPerKeySet) {
    CQelPRibbonButton b(100, L"Paste\nV");
    b.SetKeys(L"V", L"M");
    CQelPRibbonKeyTipArray tips;
    b.AddToKeyList(tips);
    EXPECT_EQ(1, tips.GetSize()) << "menu keys without a menu";
    b.SetMenu(::CreatePopupMenu(), TRUE);
    b.AddToKeyList(tips);
    ASSERT_EQ(3, tips.GetSize());
    EXPECT_FALSE(tips[1]->IsMenuKey());
    EXPECT_TRUE(tips[2]->IsMenuKey());
    for (INT_PTR i = 0; i < tips.GetSize(); ++i) delete tips[i];
    ::DestroyMenu(b.GetMenu());
}

}  // namespace
