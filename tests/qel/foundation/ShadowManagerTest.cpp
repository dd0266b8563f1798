// The shadow manager: side-window geometry, hit tests, rendered side bitmaps
// and following the owner's show state.
#include <cstdint>
#include <gtest/gtest.h>

#include "CDibHelper.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBar.h"
#include "CQelPShadowManager.h"
#include "CQelPShadowSideWnd.h"
#include "MessagePump.h"

namespace {

// A plain top-level window to cast the shadow.
class OwnerWindow {
public:
    OwnerWindow(int x, int y, int w, int h, DWORD style = WS_POPUP | WS_VISIBLE) {
        hwnd = ::CreateWindowExW(0, L"STATIC", L"owner", style, x, y, w, h, NULL, NULL, ::GetModuleHandleW(NULL), NULL);
        FlushEvents();
    }
    ~OwnerWindow() { ::DestroyWindow(hwnd); }
    CWnd* wnd() const { return CWnd::FromHandle(hwnd); }
    HWND hwnd;
};

CRect WindowRect(CQelPShadowSideWnd* w) {
    CRect r;
    ::GetWindowRect(w->GetSafeHwnd(), &r);
    return r;
}

TEST(ShadowManager, SidePlacementAroundTheOwner) {
    const CRect owner(10, 10, 110, 60);
    const CSize size(8, 8);
    EXPECT_EQ(CQelPShadowManager::SidePlacement(0, owner, size), CRect(2, 10, 10, 60));
    EXPECT_EQ(CQelPShadowManager::SidePlacement(1, owner, size), CRect(2, 2, 118, 10));
    EXPECT_EQ(CQelPShadowManager::SidePlacement(2, owner, size), CRect(110, 10, 118, 60));
    EXPECT_EQ(CQelPShadowManager::SidePlacement(3, owner, size), CRect(2, 60, 118, 68));
}

TEST(ShadowManager, HitTests) {
    const CSize s(8, 8);
    const CRect bottom(2, 60, 118, 68), left(2, 10, 10, 110);
    struct {
        int index;
        CRect rect;
        CPoint pt;
        BOOL resizable;
        UINT expected;
    } cases[] = {
        {3, bottom, CPoint(5, 64), TRUE, HTBOTTOMLEFT},    {3, bottom, CPoint(60, 64), TRUE, HTBOTTOM},
        {3, bottom, CPoint(115, 64), TRUE, HTBOTTOMRIGHT}, {3, bottom, CPoint(5, 64), FALSE, HTBORDER},
        {3, bottom, CPoint(5, 70), TRUE, HTNOWHERE},       {1, bottom, CPoint(5, 64), TRUE, HTTOPLEFT},
        {0, left, CPoint(5, 12), TRUE, HTTOPLEFT},         {0, left, CPoint(5, 45), TRUE, HTLEFT},
        {0, left, CPoint(5, 100), TRUE, HTBOTTOMLEFT},     {2, left, CPoint(5, 45), TRUE, HTRIGHT},
        {2, left, CPoint(5, 100), TRUE, HTBOTTOMRIGHT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQelPShadowManager::SideHitTest(c.index, c.rect, c.pt, s, c.resizable), c.expected)
            << c.index << " at " << c.pt.x << "," << c.pt.y;
}

TEST(ShadowManager, CreateClampsAndPlacesTheSideWindows) {
    OwnerWindow owner(10, 10, 100, 50);
    CQelPShadowManager shadow(owner.wnd());
    SIZE size = {8, 8};
    ASSERT_TRUE(shadow.Create(&size, -5, 150));
    EXPECT_EQ(shadow.GetMinTransparency(), 0);
    EXPECT_EQ(shadow.GetMaxTransparency(), 100);
    EXPECT_EQ(shadow.GetShadowSize(), CSize(8, 8));
    EXPECT_TRUE(shadow.GetRenderer().IsValid());
    shadow.Reposition();
    FlushEvents();
    EXPECT_EQ(WindowRect(shadow.GetSideWindow(0)), CRect(2, 10, 10, 60));
    EXPECT_EQ(WindowRect(shadow.GetSideWindow(1)), CRect(2, 2, 118, 10));
    EXPECT_EQ(WindowRect(shadow.GetSideWindow(2)), CRect(110, 10, 118, 60));
    EXPECT_EQ(WindowRect(shadow.GetSideWindow(3)), CRect(2, 60, 118, 68));
    wchar_t cls[64];
    ::GetClassNameW(shadow.GetSideWindow(0)->GetSafeHwnd(), cls, 64);
    EXPECT_STREQ(cls, L"QelPShadowSideWnd");
    EXPECT_EQ((DWORD)::GetWindowLongW(shadow.GetSideWindow(0)->GetSafeHwnd(), GWL_EXSTYLE) & 0x08080080u, 0x08080080u);
    EXPECT_EQ(::GetWindow(shadow.GetSideWindow(2)->GetSafeHwnd(), GW_OWNER), owner.hwnd);
}

TEST(ShadowManager, RenderedSideBitmaps) {
    OwnerWindow owner(40, 40, 100, 50);
    CQelPShadowManager shadow(owner.wnd());
    SIZE size = {8, 8};
    ASSERT_TRUE(shadow.Create(&size));
    shadow.Reposition();
    FlushEvents();
    // The right side: shadow next to the owner (left edge of the window), fading outwards.
    CQelPShadowSideWnd* right = shadow.GetSideWindow(2);
    ASSERT_EQ(right->GetImageSize(), CSize(8, 50));
    CDibHelper d;
    ASSERT_TRUE(d.AttachBitmap(right->GetImage()));
    ::GdiFlush();
    const uint32_t* row = (const uint32_t*)d.RowAt(25);
    EXPECT_GT(row[0] >> 24, row[7] >> 24);
    EXPECT_GT(row[0] >> 24, 0u);
    for (int x = 0; x < 8; ++x) EXPECT_LE(row[x] & 0xFF, row[x] >> 24);  // premultiplied
    // The bottom side is darkest along its top line.
    CQelPShadowSideWnd* bottom = shadow.GetSideWindow(3);
    ASSERT_EQ(bottom->GetImageSize(), CSize(116, 8));
    CDibHelper b;
    ASSERT_TRUE(b.AttachBitmap(bottom->GetImage()));
    EXPECT_GT(((const uint32_t*)b.RowAt(0))[58] >> 24, ((const uint32_t*)b.RowAt(7))[58] >> 24);
}

TEST(ShadowManager, FollowsTheOwnersShowState) {
    OwnerWindow owner(10, 10, 100, 50, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    CQelPShadowManager shadow(owner.wnd());
    ASSERT_TRUE(shadow.Create());
    EXPECT_GT(shadow.GetShadowSize().cx, 0);  // the owner's border
    shadow.Reposition();
    FlushEvents();
    EXPECT_TRUE(::IsWindowVisible(shadow.GetSideWindow(1)->GetSafeHwnd()));
    ::ShowWindow(owner.hwnd, SW_MAXIMIZE);
    FlushEvents();
    shadow.Reposition();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(::IsWindowVisible(shadow.GetSideWindow(i)->GetSafeHwnd())) << i;
    ::ShowWindow(owner.hwnd, SW_RESTORE);
    FlushEvents();
    shadow.Reposition();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(::IsWindowVisible(shadow.GetSideWindow(i)->GetSafeHwnd())) << i;
    shadow.Show(FALSE);
    EXPECT_FALSE(::IsWindowVisible(shadow.GetSideWindow(0)->GetSafeHwnd()));
    shadow.Reposition();  // off: stays hidden
    EXPECT_FALSE(::IsWindowVisible(shadow.GetSideWindow(0)->GetSafeHwnd()));
    shadow.Show(TRUE);
    EXPECT_TRUE(::IsWindowVisible(shadow.GetSideWindow(0)->GetSafeHwnd()));
}

TEST(ShadowManager, ClickStartsResizingTheOwner) {
    OwnerWindow owner(10, 10, 100, 50);
    MessageRecorder recorder(owner.hwnd);
    CQelPShadowManager shadow(owner.wnd());
    SIZE size = {8, 8};
    ASSERT_TRUE(shadow.Create(&size));
    shadow.Reposition();
    FlushEvents();
    recorder.Clear();
    // Near the left end of the bottom window (client point 3, 4 = screen 5, 64).
    ::SendMessageW(shadow.GetSideWindow(3)->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
    FlushEvents();
    bool found = false;
    for (const auto& e : recorder.entries())
        if (e.msg == WM_NCLBUTTONDOWN) {
            found = true;
            EXPECT_EQ(e.wParam, (WPARAM)HTBOTTOMLEFT);
            EXPECT_EQ((short)LOWORD(e.lParam), 5);
            EXPECT_EQ((short)HIWORD(e.lParam), 64);
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(::SendMessageW(shadow.GetSideWindow(3)->GetSafeHwnd(), WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);
}

TEST(ShadowManager, DestructorDestroysTheSideWindows) {
    OwnerWindow owner(10, 10, 100, 50);
    HWND side = NULL;
    {
        CQelPShadowManager shadow(owner.wnd());
        ASSERT_TRUE(shadow.Create());
        side = shadow.GetSideWindow(0)->GetSafeHwnd();
        EXPECT_TRUE(::IsWindow(side));
    }
    EXPECT_FALSE(::IsWindow(side));
}

}  // namespace

#include "QelGlobalData.h"

namespace {

TEST(ShadowManager, NoSideWindowsWithoutLayeredWindows) {
    OwnerWindow owner(10, 10, 100, 50);
    auto saved = g_QelGlobalData.pfnSetLayeredWindowAttributes;
    g_QelGlobalData.pfnSetLayeredWindowAttributes = NULL;
    CQelPShadowManager shadow(owner.wnd());
    EXPECT_FALSE(shadow.Create());
    g_QelGlobalData.pfnSetLayeredWindowAttributes = saved;
    EXPECT_EQ(shadow.GetSideWindow(0), (CQelPShadowSideWnd*)NULL);
    shadow.Reposition();  // harmless without side windows
}

}  // namespace

namespace {

TEST(ShadowManager, ShowingTheShadowAgainReactivatesADialogOwner) {
    // A dialog owner is brought back to the front when its hidden side windows
    // appear again; another kind of owner is left where it is.
    for (bool dialog : {true, false}) {
        HWND owner = ::CreateWindowExW(0, dialog ? L"#32770" : L"STATIC", L"owner", WS_POPUP | WS_VISIBLE | WS_CAPTION,
                                       10, 10, 100, 50, NULL, NULL, ::GetModuleHandleW(NULL), NULL);
        HWND other = ::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE | WS_CAPTION, 200, 200, 50, 50,
                                       NULL, NULL, ::GetModuleHandleW(NULL), NULL);
        FlushEvents();
        {
            CQelPShadowManager shadow(CWnd::FromHandle(owner));
            SIZE size = {6, 6};
            ASSERT_TRUE(shadow.Create(&size));
            shadow.Reposition();
            FlushEvents();
            shadow.Show(FALSE);
            ::SetForegroundWindow(other);
            ::SetActiveWindow(other);
            FlushEvents();
            ASSERT_EQ(::GetActiveWindow(), other);
            shadow.Show(TRUE);
            FlushEvents();
            EXPECT_TRUE(::IsWindowVisible(shadow.GetSideWindow(3)->GetSafeHwnd()));
            EXPECT_EQ(::GetActiveWindow() == owner, dialog) << (dialog ? "dialog" : "plain window");
        }
        ::DestroyWindow(other);
        ::DestroyWindow(owner);
        FlushEvents();
    }
}

}  // namespace

// A frame whose ribbon replaces its caption casts the shadow of a captioned
// window; a hidden ribbon, or one that leaves the caption, does not count.
TEST(ShadowManager, AFrameWhoseRibbonReplacesTheCaptionCastsACaptionedShadow) {
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"ribbon", WS_POPUP | WS_THICKFRAME, CRect(0, 0, 300, 200)));
    CQelPRibbonBar ribbon;
    ribbon.CreateEx(0, AfxRegisterWndClass(0), L"ribbon", WS_CHILD, 0, 0, 300, 40, pFrame->GetSafeHwnd(), NULL);
    ASSERT_EQ(&ribbon, pFrame->m_Impl.m_pRibbonBar);
    const DWORD dwStyle = pFrame->GetStyle();
    ASSERT_NE((DWORD)WS_CAPTION, dwStyle & WS_CAPTION);
    const CSize plain = g_QelGlobalUtils.GetSystemBorders(dwStyle);
    const CSize captioned = g_QelGlobalUtils.GetSystemBorders(dwStyle | WS_CAPTION);
    ASSERT_NE(plain, captioned);

    ASSERT_FALSE(pFrame->m_Impl.IsOwnerDrawCaption()) << "the base look leaves the caption to the system";
    CQelPShadowManager shadow(pFrame);
    const struct {
        BOOL visible, replace;
        CSize expected;
    } cases[] = {{TRUE, TRUE, captioned}, {FALSE, TRUE, plain}, {TRUE, FALSE, plain}};
    for (const auto& c : cases) {
        ribbon.ShowWindow(c.visible ? SW_SHOWNA : SW_HIDE);
        ribbon.SetReplaceFrameCaption(c.replace);
        EXPECT_EQ(c.expected, shadow.GetShadowSize()) << c.visible << c.replace;
    }
    ribbon.DestroyWindow();
    pFrame->DestroyWindow();
}
