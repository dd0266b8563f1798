// The desktop-alert window's geometry and colours: tail placement, the
// tail triangle and body inset for every tail kind, the window region they
// make, the tail size limits, the caption band and the custom colours.
#include <windows.h>

#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPopupWindow.h"
#include "CQelPPopupWndButton.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"

namespace {

const int W = 200, H = 100, T = 10;

void Shape(CQelPPopupWindow& popup, int tail, int corner = 0) {
    popup.SetTail(tail, T, 0);
    popup.m_nFullWidth = W;
    popup.m_nFullHeight = H;
    popup.CornerRadius = corner;
}

}  // namespace

TEST(PopupWindow, EveryTailPlacesTheWindowAndShapesItsTriangle) {
    const int a = 4;
    const CPoint anchor(500, 400);
    // Region points (d = 0) of a square window (e = 1).
    const struct {
        int tail;
        CPoint pos;
        POINT pts[3];
        CRect inset;
    } cases[] = {
        {0, {500, 400}, {{0, 0}, {0, 0}, {0, 0}}, {0, 0, 0, 0}},
        {1, {504, 350}, {{T, H / 2 - T}, {0, H / 2}, {T, H / 2 + T}}, {T, 0, 0, 0}},
        {2, {296, 350}, {{W - T - 1, H / 2 - T}, {W, H / 2}, {W - T - 1, H / 2 + T}}, {0, 0, T + 1, 0}},
        {3, {490, 404}, {{T, T}, {T, -1}, {2 * T, T}}, {0, T, 0, 0}},
        {4, {400, 404}, {{W / 2 - T, T}, {W / 2, -1}, {W / 2 + T, T}}, {0, T, 0, 0}},
        {5, {310, 404}, {{W - T, T}, {W - T, -1}, {W - 2 * T - 1, T}}, {0, T, 0, 0}},
        {6, {490, 296}, {{T, H - T - 1}, {T, H}, {2 * T, H - T - 1}}, {0, 0, 0, T + 1}},
        {7, {400, 296}, {{W / 2 - T, H - T - 1}, {W / 2, H}, {W / 2 + T, H - T - 1}}, {0, 0, 0, T + 1}},
        {8, {310, 296}, {{W - T, H - T - 1}, {W - T, H}, {W - 2 * T - 1, H - T - 1}}, {0, 0, 0, T + 1}},
    };
    for (const auto& c : cases) {
        CQelPPopupWindow popup;
        Shape(popup, c.tail);
        CPoint pt = anchor;
        popup.AdjustPositionForTail(pt, a);
        EXPECT_EQ(c.pos, pt) << "tail " << c.tail;
        CRect inset;
        POINT pts[3];
        popup.GetTailGeometry(inset, pts, FALSE);
        EXPECT_EQ(c.inset, inset) << "tail " << c.tail;
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(c.pts[i].x, pts[i].x) << "tail " << c.tail << " point " << i;
            EXPECT_EQ(c.pts[i].y, pts[i].y) << "tail " << c.tail << " point " << i;
        }
        // The outline's tip lies one pixel inside the region's.
        POINT outline[3];
        popup.GetTailGeometry(inset, outline, TRUE);
        if (c.tail == 2) {
            EXPECT_EQ(W - 1, outline[1].x);
        } else if (c.tail >= 3 && c.tail <= 5) {
            EXPECT_EQ(0, outline[1].y) << "tail " << c.tail;
        } else if (c.tail >= 6) {
            EXPECT_EQ(H - 1, outline[1].y) << "tail " << c.tail;
        }
    }
}

TEST(PopupWindow, RoundedCornersDropTheExtraInsetPixel) {
    CQelPPopupWindow popup;
    Shape(popup, 7, 6);
    CRect inset;
    POINT pts[3];
    popup.GetTailGeometry(inset, pts, FALSE);
    EXPECT_EQ(T, inset.bottom);
}

TEST(PopupWindow, TheRegionIsTheBodyAndTheTail) {
    const struct {
        int tail, corner;
        CPoint inside, outside;
    } cases[] = {
        {4, 0, {W / 2, 2}, {5, 5}},          // top-centre tail: its tip area is in, the corner beside it out
        {1, 0, {3, H / 2}, {3, 5}},          // left tail
        {7, 0, {W / 2, H - 3}, {5, H - 3}},  // bottom-centre tail
        {0, 12, {W / 2, H / 2}, {0, 0}},     // rounded corners without a tail
    };
    for (const auto& c : cases) {
        CQelPPopupWindow popup;
        Shape(popup, c.tail, c.corner);
        ASSERT_TRUE(popup.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, 0, 0, W, H, NULL, 0));
        int left = popup.ApplyWindowRegion();
        EXPECT_EQ(c.tail == 1 ? T : 0, left);
        HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(ERROR, ::GetWindowRgn(popup.GetSafeHwnd(), hRgn)) << "tail " << c.tail;
        EXPECT_TRUE(::PtInRegion(hRgn, c.inside.x, c.inside.y)) << "tail " << c.tail;
        EXPECT_FALSE(::PtInRegion(hRgn, c.outside.x, c.outside.y)) << "tail " << c.tail;
        ::DeleteObject(hRgn);
        popup.DestroyWindow();
    }
    CQelPPopupWindow plain;
    Shape(plain, 0, 0);
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, 0, 0, W, H, NULL, 0));
    EXPECT_EQ(0, plain.ApplyWindowRegion());
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(ERROR, ::GetWindowRgn(plain.GetSafeHwnd(), hRgn)) << "a square window without tail keeps no region";
    ::DeleteObject(hRgn);
    plain.DestroyWindow();
}

TEST(PopupWindow, TailSizeLimitsAndSetTail) {
    CQelPPopupWindow popup;
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(15), popup.GetTailSize());
    popup.SetTail(3, 0, 5);
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(15), popup.GetTailSize()) << "size 0 keeps the size";
    EXPECT_EQ(5, popup.m_nTailOffset);
    popup.SetTail(3, 3, 0);
    popup.ClampTailSize();
    EXPECT_EQ(7, popup.GetTailSize());
    int caption = ::GetSystemMetrics(SM_CYCAPTION);
    popup.SetTail(3, caption + 1, 0);
    popup.ClampTailSize();
    EXPECT_EQ(caption, popup.GetTailSize());
}

TEST(PopupWindow, CaptionHeightAndBand) {
    CQelPPopupWindow popup;
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(7), popup.GetCaptionHeight());
    popup.SmallCaption = FALSE;
    int full = popup.GetCaptionHeight();
    EXPECT_GE(full, g_QelGlobalUtils.ScaleByDPI(8) + g_QelGlobalData.nTextHeightHorz);
    popup.SmallCaption = TRUE;
    Shape(popup, 4);
    ASSERT_TRUE(popup.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, 0, 0, W, H, NULL, 0));
    CRect rect;
    popup.GetCaptionRect(rect);
    EXPECT_EQ(CRect(1, 1 + T, W - 1, 1 + T + popup.GetCaptionHeight()), rect) << "under a top tail";
    popup.SetTail(1, T, 0);
    popup.GetCaptionRect(rect);
    EXPECT_EQ(CRect(1 + T, 1, W - 1, 1 + popup.GetCaptionHeight()), rect) << "beside a left tail";
    popup.DestroyWindow();
}

TEST(PopupWindow, CustomColorsAndTheDerivedPressedColor) {
    const struct { COLORREF fill; } cases[] = {{RGB(20, 20, 40)}, {RGB(240, 240, 200)}};
    for (const auto& c : cases) {
        CQelPPopupWindow popup;
        QelPopupWindowColors colors;
        colors.clrFill = c.fill;
        colors.clrText = RGB(1, 2, 3);
        popup.SetCustomColors(colors);
        if (g_QelGlobalData.IsHighContrastScheme()) continue;
        EXPECT_TRUE(popup.HasCustomColors());
        COLORREF expected = CQelPDrawManager::IsDarkColor(c.fill) ? CQelPDrawManager::LightenColor(c.fill, 3.0, FALSE)
                                                                  : CQelPDrawManager::DarkenColor(c.fill, 0.1, FALSE);
        EXPECT_EQ(expected, popup.m_Colors.clrPressedButton);
        EXPECT_NE(c.fill, popup.m_Colors.clrPressedButton);
    }
    CQelPPopupWindow popup;
    QelPopupWindowColors colors;
    colors.clrFill = RGB(1, 1, 1);
    popup.SetCustomColors(colors);  // no text colour: all off
    EXPECT_FALSE(popup.HasCustomColors());
    EXPECT_EQ(QelNoColor, popup.m_Colors.clrFill);
}

// ---- Animation, timers and closing ------------------------------------------

namespace {

clock_t testNow = 0;
clock_t TestClock() { return testNow; }

// Drives the popup's clock for a scope.
struct PopupClockScope {
    clock_t (*saved)();
    PopupClockScope() : saved(CQelPPopupWindow::ClockFunction) {
        testNow = 1000;
        CQelPPopupWindow::ClockFunction = TestClock;
    }
    ~PopupClockScope() { CQelPPopupWindow::ClockFunction = saved; }
};

// Receives the popup's close notifications.
class Owner : public CWnd {
public:
    int closes = 0;
    LPARAM lastPopup = 0;
    WPARAM lastW = 99;
    Owner() { CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP, 0, 0, 10, 10, NULL, 0); }
    ~Owner() override {
        if (GetSafeHwnd()) DestroyWindow();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelM_ON_CLOSEPOPUPWINDOW) {
            closes++;
            lastW = wParam;
            lastPopup = lParam;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A popup object that counts its deletions.
class CountedPopup : public CQelPPopupWindow {
public:
    static int deleted;
    ~CountedPopup() override { deleted++; }
};
int CountedPopup::deleted = 0;

// A built popup: a window of the object's own, deleting itself at the end.
CountedPopup* MakePopup(Owner* pOwner, int type, BYTE transparency = 255) {
    CountedPopup* p = new CountedPopup;
    p->m_pWndOwner = pOwner;
    p->AnimationType = type;
    p->Transparency = transparency;
    p->m_nFullWidth = 200;
    p->m_nFullHeight = 100;
    p->CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, 1000, 700, 200,
                100, NULL, 0);
    p->m_bAutoDelete = TRUE;
    return p;
}

// One animation step AnimationSpeed after the last.
void Tick(CQelPPopupWindow* p) {
    testNow += p->AnimationSpeed;
    p->OnAnimationTick();
}

}  // namespace

TEST(PopupWindow, FadeShowTakes21TicksAndFadeHideClosesAfter10) {
    PopupClockScope clock;
    Owner owner;
    int deletedBefore = CountedPopup::deleted;
    CountedPopup* p = MakePopup(&owner, CQelPPopupWindow::AnimationFade);
    HWND hwnd = p->GetSafeHwnd();
    if (g_QelGlobalData.nBitsPerPixel <= 8) GTEST_SKIP() << "fading needs more than 8 bits";
    p->Animate(TRUE);
    EXPECT_FALSE(p->m_bShown);
    int ticks = 0;
    while (!p->m_bShown && ticks < 100) {
        Tick(p);
        ticks++;
    }
    EXPECT_EQ(21, ticks);
    EXPECT_EQ(105, p->m_nFadePercent);
    p->Animate(FALSE);
    ticks = 0;
    while (::IsWindow(hwnd) && ticks < 100) {
        Tick(p);
        ticks++;
    }
    EXPECT_EQ(10, ticks);
    EXPECT_EQ(1, owner.closes);
    EXPECT_EQ(0u, owner.lastW);
    EXPECT_EQ(deletedBefore + 1, CountedPopup::deleted) << "the object deletes itself once";
}

TEST(PopupWindow, MouseOverAHidingWindowRestoresItsFullSize) {
    PopupClockScope clock;
    Owner owner;
    CountedPopup* p = MakePopup(&owner, CQelPPopupWindow::AnimationSlide);
    p->Animate(FALSE);
    Tick(p);
    Tick(p);
    EXPECT_EQ(80, p->m_nCurrHeight);
    CRect rect;
    p->GetWindowRect(rect);
    EXPECT_EQ(80, rect.Height());
    p->m_bMouseOver = TRUE;
    Tick(p);
    EXPECT_TRUE(p->m_bShown);
    EXPECT_EQ(100, p->m_nCurrHeight);
    p->GetWindowRect(rect);
    EXPECT_EQ(100, rect.Height()) << "back at full size";
    EXPECT_EQ(0, owner.closes);
    // An auto-close tick does nothing while the mouse is over the window.
    p->OnAutoCloseTick();
    EXPECT_TRUE(p->m_bShown);
    p->SendMessage(WM_CLOSE);
    EXPECT_EQ(1, owner.closes);
}

// A hide whose step comes to n = 0 at full size meets the finish test at
// once, in hiding as in showing: the animation ends there, the window stays
// fully shown and the auto-close timer runs again (it starts the next hide).
// A tick without a whole step moves no edge of a showing window, and the next
// tick counts from it. A fade steps on every tick, and the mouse over the
// window finishes on any tick.
TEST(PopupWindow, ATickWithoutAWholeStepMovesNoEdgeAndEndsAHideAtFullSize) {
    PopupClockScope clock;
    Owner owner;
    for (int type : {CQelPPopupWindow::AnimationUnfold, CQelPPopupWindow::AnimationSlide}) {
        CountedPopup* h = MakePopup(&owner, type);
        h->Animate(FALSE);
        testNow += h->AnimationSpeed / 3;
        h->OnAnimationTick();
        EXPECT_TRUE(h->m_bShown) << "the hide ends at full size, type " << type;
        EXPECT_EQ(200, h->m_nCurrWidth);
        EXPECT_EQ(100, h->m_nCurrHeight);
        EXPECT_TRUE(::IsWindow(h->GetSafeHwnd()));
        EXPECT_EQ(0, owner.closes);
        EXPECT_TRUE(::KillTimer(h->GetSafeHwnd(), 1)) << "the auto-close timer runs again";
        h->SendMessage(WM_CLOSE);
        owner.closes = 0;
    }

    CountedPopup* p = MakePopup(&owner, CQelPPopupWindow::AnimationUnfold);
    p->Animate(TRUE);
    const int nStart = p->m_nCurrWidth;
    ASSERT_EQ(p->m_nStepX, nStart);
    testNow += p->AnimationSpeed / 3;
    p->OnAnimationTick();
    EXPECT_EQ(nStart, p->m_nCurrWidth);
    testNow += p->AnimationSpeed / 3;
    p->OnAnimationTick();
    EXPECT_EQ(nStart, p->m_nCurrWidth) << "a third of a step since the tick before: no step";
    testNow += p->AnimationSpeed;
    p->OnAnimationTick();
    EXPECT_EQ(nStart + p->m_nStepX, p->m_nCurrWidth) << "one whole step since the tick before";
    p->m_bMouseOver = TRUE;
    testNow += p->AnimationSpeed / 3;
    p->OnAnimationTick();
    EXPECT_TRUE(p->m_bShown) << "the mouse over the window finishes the animation at full size";
    EXPECT_EQ(200, p->m_nCurrWidth);
    p->SendMessage(WM_CLOSE);

    CountedPopup* f = MakePopup(&owner, CQelPPopupWindow::AnimationFade);
    f->Animate(TRUE);
    const int nBefore = f->m_nFadePercent;
    testNow += f->AnimationSpeed / 3;
    f->OnAnimationTick();
    EXPECT_EQ(nBefore + f->m_nFadeStep, f->m_nFadePercent) << "one fade step per tick";
    f->SendMessage(WM_CLOSE);
}

TEST(PopupWindow, TwoPopupsKeepTheirOwnStepTimes) {
    PopupClockScope clock;
    Owner owner;
    CountedPopup* a = MakePopup(&owner, CQelPPopupWindow::AnimationSlide);
    CountedPopup* b = MakePopup(&owner, CQelPPopupWindow::AnimationSlide);
    a->Animate(TRUE);
    b->Animate(TRUE);
    testNow += 2 * a->AnimationSpeed;
    a->OnAnimationTick();
    b->OnAnimationTick();
    EXPECT_EQ(30, a->m_nCurrHeight);
    EXPECT_EQ(30, b->m_nCurrHeight) << "a's step does not shorten b's";
    a->SendMessage(WM_CLOSE);
    b->SendMessage(WM_CLOSE);
    EXPECT_EQ(2, owner.closes);
}

TEST(PopupWindow, NoAnimationShowsAndClosesAtOnce) {
    PopupClockScope clock;
    const struct {
        int type;
        BOOL remote;
        int bpp;
    } cases[] = {{CQelPPopupWindow::AnimationNone, FALSE, 32},
                 {CQelPPopupWindow::AnimationSlide, TRUE, 32},
                 {CQelPPopupWindow::AnimationFade, FALSE, 8}};
    for (const auto& c : cases) {
        Owner owner;
        BOOL savedRemote = g_QelGlobalData.bIsRemoteSession;
        int savedBpp = g_QelGlobalData.nBitsPerPixel;
        g_QelGlobalData.bIsRemoteSession = c.remote;
        g_QelGlobalData.nBitsPerPixel = c.bpp;
        CountedPopup* p = MakePopup(&owner, c.type);
        HWND hwnd = p->GetSafeHwnd();
        p->Animate(TRUE);
        EXPECT_TRUE(p->m_bShown) << "type " << c.type;
        p->Animate(FALSE);
        EXPECT_FALSE(::IsWindow(hwnd)) << "type " << c.type;
        EXPECT_EQ(1, owner.closes);
        g_QelGlobalData.bIsRemoteSession = savedRemote;
        g_QelGlobalData.nBitsPerPixel = savedBpp;
    }
}

TEST(PopupWindow, SystemAnimationFollowsTheMenuSettings) {
    const struct {
        BOOL anim, fade;
        int type;
    } cases[] = {{FALSE, TRUE, 0}, {TRUE, TRUE, 3}, {TRUE, FALSE, 2}};
    BOOL savedAnim = g_QelGlobalData.bMenuAnimation, savedFade = g_QelGlobalData.bMenuFadeEffect;
    for (const auto& c : cases) {
        CQelPPopupWindow popup;
        popup.AnimationType = CQelPPopupWindow::AnimationSystem;
        g_QelGlobalData.bMenuAnimation = c.anim;
        g_QelGlobalData.bMenuFadeEffect = c.fade;
        EXPECT_EQ(c.type, popup.GetEffectiveAnimationType());
    }
    g_QelGlobalData.bMenuAnimation = savedAnim;
    g_QelGlobalData.bMenuFadeEffect = savedFade;
}

TEST(PopupWindow, TranslucentAwayFromTheMouseAndOpaqueOverIt) {
    if (g_QelGlobalData.pfnSetLayeredWindowAttributes == NULL || g_QelGlobalData.nBitsPerPixel <= 8)
        GTEST_SKIP() << "no layered windows";
    PopupClockScope clock;
    Owner owner;
    CountedPopup* p = MakePopup(&owner, CQelPPopupWindow::AnimationNone, 128);
    ::SetCursorPos(5, 5);
    p->Animate(TRUE);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(p->GetExStyle() & WS_EX_LAYERED);
    ASSERT_TRUE(::GetLayeredWindowAttributes(p->GetSafeHwnd(), NULL, &alpha, &flags));
    EXPECT_EQ(128, alpha);
    CRect rect;
    p->GetWindowRect(rect);
    ::SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
    p->OnMouseWatchTick();
    EXPECT_TRUE(p->m_bMouseOver);
    ::GetLayeredWindowAttributes(p->GetSafeHwnd(), NULL, &alpha, &flags);
    EXPECT_EQ(255, alpha);
    ::SetCursorPos(5, 5);
    p->SendMessage(WM_CLOSE);

    CountedPopup* opaque = MakePopup(&owner, CQelPPopupWindow::AnimationNone, 255);
    opaque->Animate(TRUE);
    EXPECT_FALSE(opaque->GetExStyle() & WS_EX_LAYERED) << "255 never layers";
    opaque->SendMessage(WM_CLOSE);
}

TEST(PopupWindow, ADragMovesTheWindowAndKeepsItOnTheWorkArea) {
    Owner owner;
    CountedPopup* p = MakePopup(&owner, CQelPPopupWindow::AnimationNone);
    CRect work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    p->SetWindowPos(NULL, work.left + 100, work.top + 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    p->Animate(TRUE);
    ::SetCursorPos(work.left + 150, work.top + 150);
    p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
    EXPECT_TRUE(p->m_bDragging);
    ::SetCursorPos(work.left + 170, work.top + 140);
    p->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    CRect rect;
    p->GetWindowRect(rect);
    EXPECT_EQ(CPoint(work.left + 120, work.top + 90), rect.TopLeft());
    // A step past the work area's left and top edges is held at them.
    ::SetCursorPos(work.left + 10, work.top + 10);
    p->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    p->GetWindowRect(rect);
    EXPECT_EQ(work.TopLeft(), rect.TopLeft());
    p->SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_FALSE(p->m_bDragging);
    EXPECT_EQ(work.TopLeft(), p->m_ptLastPos);
    p->SendMessage(WM_CLOSE);
}

TEST(PopupWindow, AButtonFindsItsPopupFromItsParentOrGrandparent) {
    CQelPPopupWindow popup;
    ASSERT_TRUE(popup.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, 0, 0, 100, 100, NULL, 0));
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 50, 50), &popup, 1));
    CQelPPopupWndButton onCaption, onDialog;
    onCaption.Create(L"Close", WS_CHILD, CRect(0, 0, 10, 10), &popup, 2);
    onDialog.Create(L"Pin", WS_CHILD, CRect(0, 0, 10, 10), &dialog, 3);
    onCaption.FindPopupWindow();
    onDialog.FindPopupWindow();
    EXPECT_EQ(&popup, onCaption.m_pWndPopup);
    EXPECT_EQ(&popup, onDialog.m_pWndPopup);
    CQelPPopupWndButton stray;
    TestWindow host;
    stray.Create(L"x", WS_CHILD, CRect(0, 0, 10, 10), host.Wnd(), 4);
    stray.FindPopupWindow();
    EXPECT_EQ(nullptr, stray.m_pWndPopup);
    stray.DestroyWindow();
    popup.DestroyWindow();
}

TEST(PopupWindow, PinTogglesItsGlyphAndStopsAutoClosingAndCloseCloses) {
    PopupClockScope clock;
    Owner owner;
    CountedPopup* p = MakePopup(&owner, CQelPPopupWindow::AnimationNone);
    HWND hwnd = p->GetSafeHwnd();
    p->m_btnPin.Create(L"Pin", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), p, (UINT)-1);
    p->m_btnPin.SetMenuGlyph(CQelPPopupWindow::GlyphPin);
    p->m_btnClose.Create(L"Close", WS_CHILD | WS_VISIBLE, CRect(10, 0, 20, 10), p, (UINT)-1);
    p->Animate(TRUE);
    p->SendMessage(WM_COMMAND, MAKEWPARAM(0xFFFF, BN_CLICKED), (LPARAM)p->m_btnPin.GetSafeHwnd());
    EXPECT_TRUE(p->IsPinned);
    EXPECT_EQ(16, p->m_btnPin.m_nMenuGlyph);
    p->OnAutoCloseTick();
    EXPECT_TRUE(::IsWindow(hwnd)) << "a pinned window does not hide";
    p->SendMessage(WM_COMMAND, MAKEWPARAM(0xFFFF, BN_CLICKED), (LPARAM)p->m_btnPin.GetSafeHwnd());
    EXPECT_FALSE(p->IsPinned);
    EXPECT_EQ(15, p->m_btnPin.m_nMenuGlyph);
    p->SendMessage(WM_COMMAND, MAKEWPARAM(0xFFFF, BN_CLICKED), (LPARAM)p->m_btnClose.GetSafeHwnd());
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(1, owner.closes);
}
