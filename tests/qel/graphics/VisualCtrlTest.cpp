// The visual container control: creation and its window class, sizing of an
// empty container, painting through an injected GDI manager (by
// WM_PRINTCLIENT into a DIB) and through the kind-0 Direct2D manager, mouse
// and keyboard input through PreTranslateMessage, tooltips, gestures (called
// directly: Wine makes no touch input), accessibility, the layered surface
// and printing through a recording printer.
#include <windows.h>

#include <afxdlgs.h>
#include <afxdoc.h>

#include <cstdint>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <string>
#include <vector>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPDrawManager.h"
#include "CQelPGestureManager.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPPopupDlg.h"
#include "CQelPPopupWindow.h"
#include "CQelPTooltipManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

// The style bit of a popup control that follows its owner's activation.
#define MFS_SYNCACTIVE_FOR_TEST 0x100L

namespace {

// An object that fills its rectangle black, takes presses and keeps the
// mouse while pressed; it records what reaches it.
class InkObject : public CQelPBaseVisualObject {
public:
    explicit InkObject(const CQelPRect& rect) { m_rect = rect; }
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect&, DWORD dwFlags) override {
        if (dwFlags & 1) pGM->FillRectangle(m_rect, CQelPBrush(CQelPColor(ink)));
    }
    COLORREF ink = RGB(0, 0, 0);
    BOOL OnMouseDown(int, const CQelPPoint&) override {
        pressed = TRUE;
        downs++;
        return TRUE;
    }
    void OnMouseUp(int, const CQelPPoint& pt) override {
        pressed = FALSE;
        ups++;
        lastUp = pt;
    }
    void OnMouseMove(const CQelPPoint& pt) override {
        moves++;
        lastMove = pt;
    }
    void OnCancelMode() override {
        pressed = FALSE;
        cancels++;
    }
    BOOL IsCaptured() const override { return pressed; }
    BOOL OnKeyboardDown(UINT nChar, UINT, UINT) override { return nChar == VK_ESCAPE && eatEscape; }
    BOOL OnGetToolTip(const CQelPPoint&, CString& strTip, CString& strDescr) override {
        strTip = tip;
        strDescr = descr;
        return !tip.IsEmpty();
    }
    BOOL OnGestureZoom(const CQelPPoint& pt, double dblFactor) override {
        lastGesture = pt;
        zoom = dblFactor;
        return TRUE;
    }
    BOOL pressed = FALSE, eatEscape = FALSE;
    int downs = 0, ups = 0, moves = 0, cancels = 0;
    CQelPPoint lastUp, lastMove, lastGesture;
    double zoom = 0.0;
    CString tip, descr;
};

struct CtrlFixture : ::testing::Test {
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    void SetUp() override {
        ASSERT_TRUE(ctrl.Create(CRect(0, 0, 634, 406), parent.Wnd(), 100));
        ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
    }
    void TearDown() override {
        if (ctrl.GetSafeHwnd()) ctrl.DestroyWindow();
    }
    BOOL Translate(UINT msg, WPARAM wParam, int x, int y, HWND hwnd = NULL) {
        MSG m = {hwnd ? hwnd : ctrl.GetSafeHwnd(), msg, wParam, MAKELPARAM(x, y)};
        return ctrl.PreTranslateMessage(&m);
    }
};

}  // namespace

TEST_F(CtrlFixture, CreateRegistersItsClassAndSizesTheContainer) {
    wchar_t cls[256] = {};
    ::GetClassNameW(ctrl.GetSafeHwnd(), cls, 256);
    EXPECT_EQ(0, wcsncmp(cls, L"QelPVisualCtrl", 14)) << cls;
    const LONG style = ::GetWindowLong(ctrl.GetSafeHwnd(), GWL_STYLE);
    EXPECT_EQ((LONG)(WS_CLIPCHILDREN | WS_CLIPSIBLINGS), style & (WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
    EXPECT_EQ(CQelPRect(0, 0, 634, 406), ctrl.GetVisualContainer()->GetRect());
    EXPECT_TRUE(ctrl.GetVisualContainer()->IsHosted());
    EXPECT_EQ(&ctrl, ctrl.GetVisualContainer()->GetOwner());
    EXPECT_STREQ("CQelPVisualCtrl", ctrl.GetRuntimeClass()->m_pBaseClass->m_lpszClassName);
}

namespace {
// A container control that notes the creation parameter of its WM_CREATE.
class ContextNotingCtrl : public CQelPVisualContainerCtrl {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CREATE) createParams = reinterpret_cast<LPCREATESTRUCT>(lParam)->lpCreateParams;
        return CQelPVisualContainerCtrl::WindowProc(message, wParam, lParam);
    }
    void* createParams = reinterpret_cast<void*>(1);
};
}  // namespace

// Create takes a creation context and hands it to the window's creation, as
// a frame or view creating the control expects; it took none before.
TEST(VisualCtrl, CreateHandsItsContextToTheWindowCreation) {
    TestWindow parent;
    CCreateContext context;
    ContextNotingCtrl withContext;
    ASSERT_TRUE(withContext.Create(CRect(0, 0, 50, 40), parent.Wnd(), 101, WS_CHILD | WS_VISIBLE, &context));
    EXPECT_EQ(&context, withContext.createParams);
    ContextNotingCtrl without;
    ASSERT_TRUE(without.Create(CRect(0, 0, 50, 40), parent.Wnd(), 102));
    EXPECT_EQ(nullptr, without.createParams);
    withContext.DestroyWindow();
    without.DestroyWindow();
}

TEST_F(CtrlFixture, ConsoleShapePaintsInkOnlyInsideTheObject) {
    InkObject* p = new InkObject(CQelPRect(0, 0, 517, 17));
    p->SetID(1000);
    ctrl.GetVisualContainer()->Add(p);
    DibCanvas canvas(634, 406, RGB(255, 0, 255));
    ::SendMessage(ctrl.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(10, 8));
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(516, 16));
    EXPECT_EQ(clrWindow, canvas.Pixel(517, 8));
    EXPECT_EQ(clrWindow, canvas.Pixel(10, 17));
    EXPECT_EQ(clrWindow, canvas.Pixel(600, 300));
    EXPECT_FALSE(p->IsDirty());
}

TEST_F(CtrlFixture, PressOutsideTheContainerIsNotForwarded) {
    ctrl.GetVisualContainer()->SetRect(CQelPRect(0, 0, 300, 200));
    InkObject* p = new InkObject(CQelPRect(0, 0, 300, 200));
    ctrl.GetVisualContainer()->Add(p);
    EXPECT_FALSE(Translate(WM_LBUTTONDOWN, MK_LBUTTON, 400, 300));
    EXPECT_EQ(0, p->downs);
    EXPECT_FALSE(ctrl.IsCaptured());

    EXPECT_TRUE(Translate(WM_LBUTTONDOWN, MK_LBUTTON, 50, 50));
    EXPECT_EQ(1, p->downs);
    EXPECT_TRUE(ctrl.IsCaptured());
    EXPECT_EQ(ctrl.GetSafeHwnd(), ::GetCapture());
    Translate(WM_MOUSEMOVE, MK_LBUTTON, 400, 300);
    EXPECT_EQ(1, p->moves);
    EXPECT_EQ(CQelPPoint(400, 300), p->lastMove);
    Translate(WM_LBUTTONUP, 0, 420, 310);
    EXPECT_EQ(1, p->ups);
    EXPECT_FALSE(ctrl.IsCaptured());

    EXPECT_TRUE(Translate(WM_LBUTTONDOWN, MK_LBUTTON, 50, 50));
    Translate(WM_CANCELMODE, 0, 0, 0);
    EXPECT_FALSE(ctrl.IsCaptured());
    EXPECT_EQ(1, p->cancels);
    EXPECT_EQ(NULL, ::GetCapture());
}

TEST_F(CtrlFixture, ChildWindowMovesArriveInClientCoordinates) {
    InkObject* p = new InkObject(CQelPRect(0, 0, 634, 406));
    ctrl.GetVisualContainer()->Add(p);
    HWND child =
        ::CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 100, 50, 80, 30, ctrl.GetSafeHwnd(), NULL, NULL, NULL);
    ASSERT_NE(nullptr, child);
    Translate(WM_MOUSEMOVE, 0, 5, 6, child);
    EXPECT_EQ(CQelPPoint(105, 56), p->lastMove);
    ::DestroyWindow(child);
}

// Leave tracking goes through the library's timer (a window timer named by
// the flags, TME_LEAVE): the first move starts it, later moves leave it
// alone, and WM_MOUSELEAVE ends it so that the next move starts it again.
TEST_F(CtrlFixture, TheFirstMoveStartsTheLibrarysLeaveTimerOnce) {
    InkObject* p = new InkObject(CQelPRect(0, 0, 634, 406));
    ctrl.GetVisualContainer()->Add(p);
    const HWND hwnd = ctrl.GetSafeHwnd();
    Translate(WM_MOUSEMOVE, 0, 10, 10);
    EXPECT_TRUE(::KillTimer(hwnd, TME_LEAVE));
    Translate(WM_MOUSEMOVE, 0, 12, 10);
    EXPECT_FALSE(::KillTimer(hwnd, TME_LEAVE));
    ::SendMessage(hwnd, WM_MOUSELEAVE, 0, 0);
    Translate(WM_MOUSEMOVE, 0, 14, 10);
    EXPECT_TRUE(::KillTimer(hwnd, TME_LEAVE));
    EXPECT_EQ(3, p->moves);
}

TEST_F(CtrlFixture, EscapeIsEatenOnlyWhenHandled) {
    InkObject* p = new InkObject(CQelPRect(0, 0, 100, 100));
    ctrl.GetVisualContainer()->Add(p);
    MSG m = {ctrl.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 1};
    EXPECT_FALSE(ctrl.PreTranslateMessage(&m));
    p->eatEscape = TRUE;
    EXPECT_TRUE(ctrl.PreTranslateMessage(&m));
}

TEST_F(CtrlFixture, ScrollBarsTakeTheirMarginsFromTheClientArea) {
    CQelPVisualContainer* c = ctrl.GetVisualContainer();
    c->Add(new InkObject(CQelPRect(0, 0, 300, 1000)));
    c->EnableScrollBars(TRUE);
    CRect rect;
    ctrl.GetClientRect(&rect);
    // Left and top 1; right the bar (SM_CXVSCROLL) plus 2.
    EXPECT_EQ(634 - 1 - (::GetSystemMetrics(SM_CXVSCROLL) + 2), rect.Width());
    EXPECT_EQ(406 - 2, rect.Height());
}

// The plain window messages: the hit test is the client or the border,
// enabling reaches every object's display option, a posted redraw with a
// non-zero value marks the content dirty, a new size becomes the container's
// rectangle, and a set dialog code answers WM_GETDLGCODE.
TEST_F(CtrlFixture, WindowMessagesReachTheContainer) {
    InkObject* p = new InkObject(CQelPRect(0, 0, 50, 50));
    ctrl.GetVisualContainer()->Add(p);
    const HWND hwnd = ctrl.GetSafeHwnd();

    POINT inside = {10, 10};
    ::ClientToScreen(hwnd, &inside);
    EXPECT_EQ(HTCLIENT, ::SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)));
    POINT outside = {700, 500};
    ::ClientToScreen(hwnd, &outside);
    EXPECT_EQ(HTBORDER, ::SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(outside.x, outside.y)));

    ::EnableWindow(hwnd, FALSE);
    EXPECT_EQ(0, p->GetDisplayOption());
    ::EnableWindow(hwnd, TRUE);
    EXPECT_EQ(1, p->GetDisplayOption());

    ctrl.GetVisualContainer()->SetDirty(FALSE);
    EXPECT_EQ(0, ::SendMessage(hwnd, QelM_POSTREDRAW, 0, 0));
    EXPECT_FALSE(ctrl.GetVisualContainer()->IsDirty());
    // The control's parent is hidden, so no paint follows to clean it again.
    ASSERT_FALSE(::IsWindowVisible(hwnd));
    EXPECT_EQ(0, ::SendMessage(hwnd, QelM_POSTREDRAW, 1, 0));
    EXPECT_TRUE(p->IsDirty());

    ::SetWindowPos(hwnd, NULL, 0, 0, 300, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(CQelPRect(0, 0, 300, 150), ctrl.GetVisualContainer()->GetRect());

    ctrl.m_nDlgCode = DLGC_WANTARROWS | DLGC_WANTCHARS;
    EXPECT_EQ(DLGC_WANTARROWS | DLGC_WANTCHARS, (UINT)::SendMessage(hwnd, WM_GETDLGCODE, 0, 0));
}

namespace {
class FocusCtrl : public CQelPVisualContainerCtrl {
public:
    BOOL HasFocus() const { return m_bHasFocus; }
};
}  // namespace

TEST(VisualCtrl, TheFocusIsRecordedAsItComesAndGoes) {
    TestWindow parent;
    FocusCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 100, 50), parent.Wnd(), 100));
    EXPECT_FALSE(ctrl.HasFocus());
    ::SendMessage(ctrl.GetSafeHwnd(), WM_SETFOCUS, 0, 0);
    EXPECT_TRUE(ctrl.HasFocus());
    ::SendMessage(ctrl.GetSafeHwnd(), WM_KILLFOCUS, 0, 0);
    EXPECT_FALSE(ctrl.HasFocus());
    ctrl.DestroyWindow();
}

TEST(VisualCtrl, DialogItemGainsNotify) {
    TestWindow parent;
    HWND item = ::CreateWindowW(L"STATIC", L"", WS_CHILD, 0, 0, 200, 100, parent.Hwnd(), (HMENU)7, NULL, NULL);
    ASSERT_NE(nullptr, item);
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.SubclassWindow(item));
    EXPECT_NE(0, ::GetWindowLong(item, GWL_STYLE) & SS_NOTIFY);
    EXPECT_EQ(CQelPRect(0, 0, 200, 100), ctrl.GetVisualContainer()->GetRect());
    ctrl.DestroyWindow();
}

namespace {
// A container control that counts the after-create hook.
class CountingCtrl : public CQelPVisualContainerCtrl {
public:
    void OnAfterCreateWindow() override {
        afterCreate++;
        CQelPVisualContainerCtrl::OnAfterCreateWindow();
    }
    int afterCreate = 0;
};
}  // namespace

// However the window comes about (Create, any CreateEx of the class library,
// or a dialog item subclassed after the fact) the after-create hook runs once.
TEST(VisualCtrl, TheAfterCreateHookRunsOnceOnEveryPath) {
    TestWindow parent;
    {
        CountingCtrl ctrl;
        ASSERT_TRUE(ctrl.Create(CRect(0, 0, 100, 50), parent.Wnd(), 100));
        EXPECT_EQ(1, ctrl.afterCreate) << "Create";
        ctrl.DestroyWindow();
    }
    {
        CountingCtrl ctrl;
        ASSERT_TRUE(ctrl.CreateEx(0, g_QelGlobalData.RegisterWindowClass(L"QelPVisualCtrl"), L"", WS_CHILD | WS_VISIBLE,
                                  CRect(0, 0, 100, 50), parent.Wnd(), 101));
        EXPECT_EQ(1, ctrl.afterCreate) << "CreateEx";
        EXPECT_NE(0, ctrl.GetStyle() & SS_NOTIFY);
        ctrl.DestroyWindow();
    }
    {
        HWND item = ::CreateWindowW(L"STATIC", L"", WS_CHILD, 0, 0, 100, 50, parent.Hwnd(), (HMENU)7, NULL, NULL);
        ASSERT_NE(nullptr, item);
        CountingCtrl ctrl;
        ASSERT_TRUE(ctrl.SubclassWindow(item));
        EXPECT_EQ(1, ctrl.afterCreate) << "subclassed";
        ctrl.DestroyWindow();
    }
}

// --- painting ----------------------------------------------------------------

TEST(VisualCtrl, KindZeroManagerIsDirect2DAndPutsItsInkInsideTheObject) {
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 634, 406), parent.Wnd(), 100));
    InkObject* p = new InkObject(CQelPRect(0, 0, 517, 17));
    p->ink = RGB(255, 0, 0);
    p->SetID(1000);
    ctrl.GetVisualContainer()->Add(p);
    DibCanvas canvas(634, 406, RGB(255, 0, 255));
    ::SendMessage(ctrl.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    ASSERT_NE(nullptr, ctrl.GetGraphicsManager());
    EXPECT_TRUE(ctrl.GetGraphicsManager()->IsDirect2D());
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(10, 8));
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(516, 16));
    // Around the object the window colour laid down before the pass shows,
    // not the render target's own start (black under Wine).
    const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(clrWindow, canvas.Pixel(517, 8));
    EXPECT_EQ(clrWindow, canvas.Pixel(10, 17));
    EXPECT_EQ(clrWindow, canvas.Pixel(600, 300));
    EXPECT_EQ(clrWindow, canvas.Pixel(633, 405));
    ctrl.DestroyWindow();
}

TEST(VisualCtrl, DirtyPaintDrawsAllAndCleanPaintClipsToTheUpdateBox) {
    TestWindow parent(0, true);
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 300, 200), parent.Wnd(), 100));
    RecordingGraphicsManager* pGM = new RecordingGraphicsManager;
    ctrl.SetGraphicsManager(pGM);
    ctrl.GetVisualContainer()->Add(new InkObject(CQelPRect(0, 0, 300, 200)));
    ctrl.GetVisualContainer()->SetDirty(TRUE);
    ctrl.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(0, pGM->Count("SetClipArea"));
    EXPECT_EQ(1, pGM->Count("FillRectangle"));
    EXPECT_FALSE(ctrl.GetVisualContainer()->IsDirty());

    pGM->calls.clear();
    CRect rectPart(10, 20, 60, 50);
    ctrl.RedrawWindow(&rectPart, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    const RecordingGraphicsManager::Call* pClip = pGM->Find("SetClipArea");
    ASSERT_NE(nullptr, pClip);
    EXPECT_EQ(RGN_COPY, pClip->mode);
    EXPECT_EQ("CQelPRectangleGeometry", pClip->geometry);
    EXPECT_EQ(std::vector<double>({10, 20, 60, 50}), pClip->args);
    EXPECT_EQ(1, pGM->Count("ReleaseClipArea"));
    ctrl.DestroyWindow();
}

// The control's scale reaches a manager only when the manager scales by
// itself (feature 0x20) and the scale is positive.
TEST_F(CtrlFixture, APositiveScaleGoesToAManagerThatScalesByItself) {
    struct Case {
        double scale;
        int features;
        double drawScale;
    } cases[] = {{2.0, 0x20, 2.0}, {2.0, 0x8, 0.0}, {-1.0, 0x20, 0.0}, {0.0, 0x20, 0.0}};
    for (const Case& c : cases) {
        RecordingGraphicsManager* pGM = new RecordingGraphicsManager;
        pGM->SetFeatures(c.features);
        pGM->SetDrawScale(0.0);
        ctrl.SetGraphicsManager(pGM);
        ctrl.m_dblScale = c.scale;
        DibCanvas canvas(634, 406);
        ::SendMessage(ctrl.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        EXPECT_EQ(1, pGM->Count("BeginDraw")) << c.scale << " " << c.features;
        EXPECT_EQ(c.drawScale, pGM->GetDrawScale()) << c.scale << " " << c.features;
    }
}

// A container without a rectangle is sized to the client area by the first
// paint, and its objects are drawn in that pass.
TEST_F(CtrlFixture, PaintGivesAContainerWithoutARectangleTheClientArea) {
    CQelPVisualContainer* c = ctrl.GetVisualContainer();
    c->SetRect(CQelPRect(), FALSE);
    ASSERT_TRUE(c->GetRect().IsRectEmpty());
    InkObject* p = new InkObject(CQelPRect(0, 0, 20, 20));
    c->Add(p);
    DibCanvas canvas(634, 406, RGB(255, 0, 255));
    ::SendMessage(ctrl.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(CQelPRect(0, 0, 634, 406), c->GetRect());
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(10, 10));
}

// While one control paints, a WM_PRINTCLIENT to any control does nothing:
// an object that asks another control for its picture in the middle of a
// paint gets an untouched DC.
TEST_F(CtrlFixture, PrintClientDuringAPaintDoesNothing) {
    struct NestedPrinter : InkObject {
        NestedPrinter() : InkObject(CQelPRect(0, 0, 50, 50)) {}
        void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& clip, DWORD dwFlags) override {
            paintingSeen = CQelPBaseVisualCtrl::IsPainting();
            ::SendMessage(other, WM_PRINTCLIENT, (WPARAM)hdcNested, PRF_CLIENT);
            InkObject::OnDraw(pGM, clip, dwFlags);
        }
        HWND other = NULL;
        HDC hdcNested = NULL;
        BOOL paintingSeen = FALSE;
    };
    CQelPVisualContainerCtrl second;
    ASSERT_TRUE(second.Create(CRect(0, 0, 40, 40), parent.Wnd(), 101));
    second.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
    second.GetVisualContainer()->Add(new InkObject(CQelPRect(0, 0, 40, 40)));

    DibCanvas nested(40, 40, RGB(255, 0, 255));
    NestedPrinter* p = new NestedPrinter;
    p->other = second.GetSafeHwnd();
    p->hdcNested = nested.dc();
    ctrl.GetVisualContainer()->Add(p);
    DibCanvas canvas(634, 406, RGB(255, 0, 255));
    ::SendMessage(ctrl.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_TRUE(p->paintingSeen);
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(10, 10));
    EXPECT_EQ(RGB(255, 0, 255), nested.Pixel(20, 20));
    EXPECT_FALSE(CQelPBaseVisualCtrl::IsPainting());

    // Outside a paint the same request draws.
    ::SendMessage(second.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)nested.dc(), PRF_CLIENT);
    EXPECT_EQ(RGB(0, 0, 0), nested.Pixel(20, 20));
    second.DestroyWindow();
}

TEST_F(CtrlFixture, PrintOfTheFrameDrawsTheScrollBarsIntoTheGivenDC) {
    CQelPVisualContainer* c = ctrl.GetVisualContainer();
    c->Add(new InkObject(CQelPRect(0, 0, 300, 1000)));
    c->EnableScrollBars(TRUE);
    DibCanvas canvas(634, 406, RGB(255, 0, 255));
    ::SendMessage(ctrl.GetSafeHwnd(), WM_PRINT, (WPARAM)canvas.dc(), PRF_NONCLIENT);
    // The vertical bar lies in the right margin; the client area is left alone.
    EXPECT_NE(RGB(255, 0, 255), canvas.Pixel(634 - 9, 200));
    EXPECT_EQ(RGB(255, 0, 255), canvas.Pixel(300, 200));
}

// --- layered surface -----------------------------------------------------------

namespace {

struct LayeredCall {
    HWND hwnd;
    SIZE size;
    BLENDFUNCTION blend;
    DWORD flags;
    COLORREF inkAt10;  // the source's pixel at (10, 10)
    bool topDown;      // the source's first row in memory is the picture's top
};
std::vector<LayeredCall> g_layeredCalls;

BOOL WINAPI RecordLayered(HWND hwnd, HDC, POINT*, SIZE* psize, HDC hdcSrc, POINT*, COLORREF, BLENDFUNCTION* pblend,
                          DWORD dwFlags) {
    // The picture is inked red at its top left: in a top-down section that is
    // near the start of the bits, not near their end.
    BITMAP bm = {};
    ::GetObject(::GetCurrentObject(hdcSrc, OBJ_BITMAP), sizeof(bm), &bm);
    ::GdiFlush();
    bool topDown = false;
    if (bm.bmBits != NULL && bm.bmBitsPixel == 32 && bm.bmHeight > 20 && bm.bmWidth > 10) {
        const uint32_t* px = (const uint32_t*)bm.bmBits;
        topDown = (px[10 * bm.bmWidth + 10] & 0xFFFFFF) == 0xFF0000 &&
                  (px[(bm.bmHeight - 11) * bm.bmWidth + 10] & 0xFFFFFF) != 0xFF0000;
    }
    g_layeredCalls.push_back({hwnd, *psize, *pblend, dwFlags, ::GetPixel(hdcSrc, 10, 10), topDown});
    return TRUE;
}

// Replaces the system's UpdateLayeredWindow for a scope.
struct LayeredRecorder {
    LayeredRecorder() : saved(g_QelGlobalData.pfnUpdateLayeredWindow) {
        g_layeredCalls.clear();
        g_QelGlobalData.pfnUpdateLayeredWindow = RecordLayered;
    }
    ~LayeredRecorder() { g_QelGlobalData.pfnUpdateLayeredWindow = saved; }
    decltype(g_QelGlobalData.pfnUpdateLayeredWindow) saved;
};

}  // namespace

TEST_F(CtrlFixture, LayeredRedrawHandsTheObjectsPictureToTheLayeredWindow) {
    LayeredRecorder recorder;
    InkObject* pInk = new InkObject(CQelPRect(0, 0, 100, 100));
    pInk->ink = RGB(255, 0, 0);
    ctrl.GetVisualContainer()->Add(pInk);
    ctrl.RedrawLayered();
    ASSERT_EQ(1u, g_layeredCalls.size());
    EXPECT_EQ(ctrl.GetSafeHwnd(), g_layeredCalls[0].hwnd);
    EXPECT_EQ(634, g_layeredCalls[0].size.cx);
    EXPECT_EQ(406, g_layeredCalls[0].size.cy);
    EXPECT_EQ((DWORD)ULW_ALPHA, g_layeredCalls[0].flags);
    EXPECT_EQ(255, g_layeredCalls[0].blend.SourceConstantAlpha);
    EXPECT_EQ(AC_SRC_ALPHA, g_layeredCalls[0].blend.AlphaFormat);
    EXPECT_EQ(RGB(255, 0, 0), g_layeredCalls[0].inkAt10);
    EXPECT_TRUE(g_layeredCalls[0].topDown);

    ctrl.m_nLayeredAlphaOverride = 128;
    ctrl.RedrawLayered();
    ASSERT_EQ(2u, g_layeredCalls.size());
    EXPECT_EQ(128, g_layeredCalls[1].blend.SourceConstantAlpha);
}

TEST_F(CtrlFixture, ObjectsOfALayeredControlRedrawTheSurfaceInsteadOfInvalidating) {
    LayeredRecorder recorder;
    InkObject* p = new InkObject(CQelPRect(0, 0, 100, 100));
    ctrl.GetVisualContainer()->Add(p);
    g_layeredCalls.clear();
    ctrl.ModifyStyleEx(0, WS_EX_LAYERED);
    p->Redraw();
    ctrl.GetVisualContainer()->Redraw();
    EXPECT_EQ(2u, g_layeredCalls.size());
}

TEST(VisualCtrl, LayeredControlDrawsNothingUntilItHasAnArea) {
    LayeredRecorder recorder;
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 0, 0), parent.Wnd(), 100));
    ctrl.RedrawLayered();
    EXPECT_TRUE(g_layeredCalls.empty());
    EXPECT_EQ(nullptr, ctrl.GetToolTip());
    ctrl.SetWindowPos(NULL, 0, 0, 50, 40, SWP_NOZORDER | SWP_NOMOVE);
    ctrl.RedrawLayered();
    ASSERT_EQ(1u, g_layeredCalls.size());
    EXPECT_NE(nullptr, ctrl.GetGraphicsManager());
    ctrl.DestroyWindow();
}

// When Direct2D gives no target the layered control's own manager is a GDI one,
// which starts unmarked: the control marks it as drawing for an alpha target.
TEST(VisualCtrl, LayeredControlMarksItsOwnGdiManagerForAnAlphaTarget) {
    LayeredRecorder recorder;
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 50, 40), parent.Wnd(), 100));
    CQelPGraphicsManagerD2D::s_bTestFailRenderTarget = TRUE;
    ctrl.RedrawLayered();
    CQelPGraphicsManagerD2D::s_bTestFailRenderTarget = FALSE;
    CQelPGraphicsManager* pGM = ctrl.GetGraphicsManager();
    ASSERT_NE(nullptr, pGM);
    EXPECT_EQ(1, pGM->GetType());
    EXPECT_TRUE(pGM->m_bAlphaTarget);
    EXPECT_EQ(1u, g_layeredCalls.size());
    ctrl.DestroyWindow();
}

// --- tooltips -----------------------------------------------------------------

namespace {

// Sends the tooltip's text request as the control would get it; the text
// given back, or nullptr when the request was not answered.
const wchar_t* RequestTip(CQelPBaseVisualCtrl& ctrl, LRESULT* pResult = nullptr) {
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = ctrl.GetToolTip()->GetSafeHwnd();
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXTW;
    const LRESULT lr = ::SendMessage(ctrl.GetSafeHwnd(), WM_NOTIFY, 1, (LPARAM)&info);
    if (pResult != nullptr) *pResult = lr;
    return lr ? info.lpszText : nullptr;
}

}  // namespace

TEST(VisualCtrl, TooltipAsksTheObjectUnderTheCursorAndSkipsARepeatAfterAChange) {
    TestWindow parent(0, true);
    CQelPVisualContainerCtrl ctrl;
    ctrl.m_bToolTipsEnabled = TRUE;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 200, 100), parent.Wnd(), 100));
    ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
    ASSERT_NE(nullptr, ctrl.GetToolTip());
    ASSERT_NE(nullptr, ctrl.GetToolTip()->GetSafeHwnd());
    InkObject* p = new InkObject(CQelPRect(0, 0, 200, 100));
    ctrl.GetVisualContainer()->Add(p);
    POINT pt = {50, 40};
    ctrl.ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);

    EXPECT_EQ(nullptr, RequestTip(ctrl));  // the object has no tip
    p->tip = L"Bytes";
    p->descr = L"per second";
    const wchar_t* pText = RequestTip(ctrl);
    ASSERT_NE(nullptr, pText);
    EXPECT_STREQ(L"Bytes", pText);

    // A move finds another pair: the tip changes; when the object then gives
    // the pair just shown again, the request is not answered.
    p->tip = L"Packets";
    p->descr = L"per second";
    MSG m = {ctrl.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(50, 40)};
    ctrl.PreTranslateMessage(&m);
    p->tip = L"Bytes";
    EXPECT_EQ(nullptr, RequestTip(ctrl));
    p->tip = L"Packets";
    pText = RequestTip(ctrl);
    ASSERT_NE(nullptr, pText);
    EXPECT_STREQ(L"Packets", pText);
    ctrl.DestroyWindow();
}

TEST(VisualCtrl, TooltipUpdateOfItsKindMakesTheControlAgain) {
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    ctrl.m_bToolTipsEnabled = TRUE;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 200, 100), parent.Wnd(), 100));
    const HWND hwndOld = ctrl.GetToolTip()->GetSafeHwnd();
    ASSERT_NE(nullptr, hwndOld);
    ::SendMessage(ctrl.GetSafeHwnd(), QelM_UPDATETOOLTIPS, QelTooltipToolbar, 0);
    EXPECT_EQ(hwndOld, ctrl.GetToolTip()->GetSafeHwnd());
    ::SendMessage(ctrl.GetSafeHwnd(), QelM_UPDATETOOLTIPS, QelTooltipButton, 0);
    ASSERT_NE(nullptr, ctrl.GetToolTip());
    EXPECT_NE(nullptr, ctrl.GetToolTip()->GetSafeHwnd());
    EXPECT_FALSE(::IsWindow(hwndOld));
    EXPECT_EQ(1, (int)ctrl.GetToolTip()->GetToolCount());
    ctrl.DestroyWindow();
    EXPECT_EQ(nullptr, ctrl.GetToolTip());
}

// --- popup control ---------------------------------------------------------------

TEST(VisualCtrl, PopupControlFollowsFloatStatusAndDeletesItself) {
    TestWindow owner;
    CQelPVisualContainerCtrl* pPopup = new CQelPVisualContainerCtrl;
    pPopup->m_bIsPopup = TRUE;
    ASSERT_TRUE(pPopup->CreateEx(0, g_QelGlobalData.RegisterWindowClass(L"QelPVisualCtrl"), L"",
                                 WS_POPUP | MFS_SYNCACTIVE_FOR_TEST, CRect(0, 0, 60, 40), owner.Wnd(), 0));
    const HWND hwnd = pPopup->GetSafeHwnd();
    // A synchronised popup says so.
    EXPECT_EQ(1, ::SendMessage(hwnd, WM_FLOATSTATUS, FS_SYNCACTIVE, 0));
    EXPECT_EQ(0, ::SendMessage(hwnd, WM_FLOATSTATUS, FS_SHOW, 0));
    EXPECT_TRUE(::IsWindowVisible(hwnd));
    ::SendMessage(hwnd, WM_FLOATSTATUS, FS_HIDE | FS_DISABLE, 0);
    EXPECT_FALSE(::IsWindowVisible(hwnd));
    EXPECT_FALSE(::IsWindowEnabled(hwnd));
    // Leaving the application closes it; the object goes with its window.
    ::SendMessage(hwnd, WM_ACTIVATEAPP, FALSE, 0);
    MSG msg;
    while (::PeekMessage(&msg, hwnd, 0, 0, PM_REMOVE)) ::DispatchMessage(&msg);
    EXPECT_FALSE(::IsWindow(hwnd));
}

// --- gestures and accessibility ------------------------------------------------

TEST_F(CtrlFixture, GesturesReachTheObjectUnderTheirPointOnly) {
    ctrl.GetVisualContainer()->SetRect(CQelPRect(0, 0, 300, 200));
    InkObject* p = new InkObject(CQelPRect(0, 0, 300, 200));
    ctrl.GetVisualContainer()->Add(p);
    CQelPGestureBase& gestures = ctrl;
    EXPECT_TRUE(gestures.OnGestureZoom(CPoint(40, 30), 1.5));
    EXPECT_EQ(CQelPPoint(40, 30), p->lastGesture);
    EXPECT_EQ(1.5, p->zoom);
    EXPECT_FALSE(gestures.OnGestureZoom(CPoint(400, 300), 2.0));
    EXPECT_EQ(1.5, p->zoom);
    EXPECT_FALSE(gestures.OnGestureRotate(CPoint(40, 30), 90.0));
}

TEST_F(CtrlFixture, PanScrollsTheContainerAndReportsThePartBeyondTheStart) {
    CQelPVisualContainer* c = ctrl.GetVisualContainer();
    c->Add(new InkObject(CQelPRect(0, 0, 300, 1000)));
    c->EnableScrollBars(TRUE);
    ASSERT_FALSE(c->GetVertScrollBar().GetRect().IsRectEmpty());
    CQelPGestureBase& gestures = ctrl;
    CSize sizeOver(0, 0);
    // Pulling down at the top: nothing to scroll, the pull is over-pan.
    EXPECT_TRUE(gestures.OnGesturePan(CPoint(50, 50), CPoint(50, 90), sizeOver));
    EXPECT_EQ(40, sizeOver.cy);
    EXPECT_EQ(0.0, c->GetScrollOffset().y);
    sizeOver = CSize(0, 0);
    EXPECT_TRUE(gestures.OnGesturePan(CPoint(50, 100), CPoint(50, 60), sizeOver));
    EXPECT_EQ(0, sizeOver.cy);
    EXPECT_EQ(40.0, c->GetScrollOffset().y);
}

namespace {

std::vector<HWND> g_gestureWindows;
std::vector<DWORD> g_gestureWants;  // want bits of the rotate entry

BOOL WINAPI RecordGestureConfig(HWND hwnd, DWORD, UINT cIDs, PGESTURECONFIG pConfig, UINT) {
    g_gestureWindows.push_back(hwnd);
    for (UINT i = 0; i < cIDs; i++)
        if (pConfig[i].dwID == GID_ROTATE) g_gestureWants.push_back(pConfig[i].dwWant);
    return TRUE;
}

// Replaces the system's SetGestureConfig for a scope.
struct GestureConfigRecorder {
    GestureConfigRecorder() : saved(g_gestureManager.m_pfnSetGestureConfig) {
        g_gestureWindows.clear();
        g_gestureWants.clear();
        g_gestureManager.m_pfnSetGestureConfig = RecordGestureConfig;
    }
    ~GestureConfigRecorder() { g_gestureManager.m_pfnSetGestureConfig = saved; }
    CQelPGestureManager::SetGestureConfigFn saved;
};

// An object that wants rotation.
class RotatingObject : public InkObject {
public:
    RotatingObject() : InkObject(CQelPRect(0, 0, 50, 50)) {}
    BOOL GetGestureConfig(CQelPGestureConfig* pConfig) override {
        pConfig->AllowRotate(TRUE);
        return TRUE;
    }
};

}  // namespace

// A container that wants rotation, made by the control from its class.
class RotatingContainer : public CQelPVisualContainer {
    DECLARE_DYNCREATE(RotatingContainer)
public:
    BOOL GetGestureConfig(CQelPGestureConfig* pConfig) override {
        pConfig->AllowRotate(TRUE);
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(RotatingContainer, CQelPVisualContainer)

TEST(VisualCtrl, GestureWishesOfTheContainerAndOfAnObjectGoToTheOwnerWindow) {
    GestureConfigRecorder recorder;
    TestWindow parent;
    CQelPVisualContainerCtrl plain;
    ASSERT_TRUE(plain.Create(CRect(0, 0, 100, 100), parent.Wnd(), 100));
    EXPECT_TRUE(g_gestureWindows.empty());  // the plain container wants the defaults

    CQelPVisualContainerCtrl ctrl;
    ctrl.m_pContainerRTC = RUNTIME_CLASS(RotatingContainer);
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 100, 100), parent.Wnd(), 101));
    ASSERT_EQ(1u, g_gestureWindows.size());
    EXPECT_EQ(ctrl.GetSafeHwnd(), g_gestureWindows[0]);
    EXPECT_EQ((DWORD)GC_ROTATE, g_gestureWants[0] & GC_ROTATE);

    RotatingObject* p = new RotatingObject;
    plain.GetVisualContainer()->Add(p);
    p->ApplyGestureConfig();
    ASSERT_EQ(2u, g_gestureWindows.size());
    EXPECT_EQ(plain.GetSafeHwnd(), g_gestureWindows[1]);
    plain.DestroyWindow();
    ctrl.DestroyWindow();
}

// A container that records what the control hands on to it.
class RecordingContainer : public CQelPVisualContainer {
    DECLARE_DYNCREATE(RecordingContainer)
public:
    void OnHostedControlNotify(UINT nID) override { hosted.push_back(nID); }
    void OnChangeVisualManager() override { lookChanges++; }
    BOOL OnKeyboardDown(UINT nChar, UINT, UINT) override {
        keys.push_back("down " + std::to_string(nChar));
        return nChar == VK_RIGHT;
    }
    BOOL OnKeyboardUp(UINT nChar, UINT, UINT) override {
        keys.push_back("up " + std::to_string(nChar));
        return TRUE;
    }
    BOOL OnMouseDblClk(int nButton, const CQelPPoint& pt) override {
        doubles.push_back(nButton);
        lastDouble = pt;
        return TRUE;
    }
    std::vector<UINT> hosted;
    int lookChanges = 0;
    std::vector<std::string> keys;
    std::vector<int> doubles;
    CQelPPoint lastDouble;
};
IMPLEMENT_DYNCREATE(RecordingContainer, CQelPVisualContainer)

// Keys through the window procedure, double clicks inside the container, a
// hosted control's notification -101 and a change of look all reach the
// container; a key it takes gets no default processing.
TEST(VisualCtrl, KeysDoubleClicksHostedNotesAndLookChangesReachTheContainer) {
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    ctrl.m_pContainerRTC = RUNTIME_CLASS(RecordingContainer);
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 200, 100), parent.Wnd(), 100));
    RecordingContainer* c = DYNAMIC_DOWNCAST(RecordingContainer, ctrl.GetVisualContainer());
    ASSERT_NE(nullptr, c);
    c->SetRect(CQelPRect(0, 0, 150, 100), FALSE);
    const HWND hwnd = ctrl.GetSafeHwnd();

    EXPECT_EQ(0, ::SendMessage(hwnd, WM_KEYDOWN, VK_RIGHT, 1));
    ::SendMessage(hwnd, WM_KEYDOWN, 'A', 1);
    ::SendMessage(hwnd, WM_KEYUP, VK_RIGHT, 1);
    EXPECT_EQ((std::vector<std::string>{"down 39", "down 65", "up 39"}), c->keys);

    MSG m = {hwnd, WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(40, 30)};
    ctrl.PreTranslateMessage(&m);
    m.lParam = MAKELPARAM(180, 30);  // right of the container
    ctrl.PreTranslateMessage(&m);
    EXPECT_EQ(std::vector<int>{1}, c->doubles);
    EXPECT_EQ(CQelPPoint(40, 30), c->lastDouble);

    HWND child = ::CreateWindowW(L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, hwnd, (HMENU)77, NULL, NULL);
    NMHDR nm = {child, 77, (UINT)-101};
    EXPECT_EQ(0, ::SendMessage(hwnd, WM_NOTIFY, 77, (LPARAM)&nm));
    EXPECT_EQ(std::vector<UINT>{77}, c->hosted);
    ::DestroyWindow(child);

    EXPECT_EQ(0, ::SendMessage(hwnd, QelM_CHANGEVISUALMANAGER, 0, 0));
    EXPECT_EQ(1, c->lookChanges);
    ctrl.DestroyWindow();
}

TEST_F(CtrlFixture, AccessibleObjectIsTheContainerWhenSupportIsOn) {
    // LresultFromObject marshals through COM, which the program has set up.
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(NULL)));
    const BOOL bSaved = g_QelGlobalData.bAccessibilitySupport;
    g_QelGlobalData.bAccessibilitySupport = FALSE;
    EXPECT_EQ(0, ::SendMessage(ctrl.GetSafeHwnd(), WM_GETOBJECT, 0, (LPARAM)OBJID_CLIENT));
    g_QelGlobalData.bAccessibilitySupport = TRUE;
    EXPECT_EQ(0, ::SendMessage(ctrl.GetSafeHwnd(), WM_GETOBJECT, 0, (LPARAM)OBJID_WINDOW));
    const LRESULT lr = ::SendMessage(ctrl.GetSafeHwnd(), WM_GETOBJECT, 0, (LPARAM)OBJID_CLIENT);
    g_QelGlobalData.bAccessibilitySupport = bSaved;
    ASSERT_GT(lr, 0);
    IAccessible* pAcc = nullptr;
    ASSERT_EQ(S_OK, ::ObjectFromLresult(lr, QEL_IID_IAccessible, 0, (void**)&pAcc));
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    ::VariantInit(&role);
    EXPECT_EQ(S_OK, pAcc->get_accRole(self, &role));
    EXPECT_EQ(ROLE_SYSTEM_GROUPING, role.lVal);
    pAcc->Release();
    ::CoUninitialize();
}

// --- printing -----------------------------------------------------------------

namespace {

// A printer for DoPrint: an enhanced metafile as the page, every document
// call recorded (and answered as set).
class RecordingPrinter : public CQelPVisualPrintTarget {
public:
    explicit RecordingPrinter(int nPage) : page(nPage) {}
    ~RecordingPrinter() override {
        if (hemf != NULL) ::DeleteEnhMetaFile(hemf);
    }
    BOOL ChoosePrinter(CDC& dc, CWnd*) override {
        calls.push_back("ChoosePrinter");
        if (cancel) return FALSE;
        HDC hdcRef = ::GetDC(NULL);
        // The frame (0.01 mm) of exactly the page's pixels of the reference.
        RECT frame = {0, 0, ::MulDiv(page, ::GetDeviceCaps(hdcRef, HORZSIZE) * 100, ::GetDeviceCaps(hdcRef, HORZRES)),
                      ::MulDiv(page, ::GetDeviceCaps(hdcRef, VERTSIZE) * 100, ::GetDeviceCaps(hdcRef, VERTRES))};
        HDC hdc = ::CreateEnhMetaFileW(hdcRef, NULL, &frame, NULL);
        ::ReleaseDC(NULL, hdcRef);
        return dc.Attach(hdc);
    }
    CSize GetPageSize(CDC&) override { return CSize(page, page); }
    int StartDoc(CDC& dc, LPCTSTR) override {
        calls.push_back(dc.IsPrinting() ? "StartDoc" : "StartDoc(not printing)");
        return startDoc;
    }
    int StartPage(CDC&) override { return Record("StartPage", 1); }
    int EndPage(CDC&) override { return Record("EndPage", endPage); }
    int EndDoc(CDC&) override { return Record("EndDoc", 1); }
    int AbortDoc(CDC&) override { return Record("AbortDoc", 1); }
    void ReleasePrinter(CDC& dc) override {
        calls.push_back("ReleasePrinter");
        hemf = ::CloseEnhMetaFile(dc.Detach());
    }
    // The recorded page played into a canvas of the page's size.
    void Play(DibCanvas& canvas) const {
        RECT rect = {0, 0, page, page};
        ::PlayEnhMetaFile(canvas.dc(), hemf, &rect);
        ::GdiFlush();
    }
    std::string Joined() const {
        std::string s;
        for (const std::string& c : calls) s += (s.empty() ? "" : " ") + c;
        return s;
    }

    int page;
    BOOL cancel = FALSE;
    int startDoc = 1, endPage = 1;
    std::vector<std::string> calls;
    HENHMETAFILE hemf = NULL;

private:
    int Record(const char* name, int result) {
        calls.push_back(name);
        return result;
    }
};

// A GDI manager whose binding always fails.
class FailingBindManager : public CQelPGraphicsManagerGDI {
public:
    FailingBindManager() : CQelPGraphicsManagerGDI(NULL, FALSE) {}
    BOOL IsBindDCFailed() const override { return TRUE; }
};

struct PrintFixture : ::testing::Test {
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    InkObject* object = nullptr;
    void SetUp() override {
        ASSERT_TRUE(ctrl.Create(CRect(0, 0, 200, 100), parent.Wnd(), 100));
        ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
        object = new InkObject(CQelPRect(0, 0, 200, 100));
        ctrl.GetVisualContainer()->Add(object);
    }
    void TearDown() override {
        if (ctrl.GetSafeHwnd()) ctrl.DestroyWindow();
    }
};

}  // namespace

TEST_F(PrintFixture, WideObjectFillsThePageWidthAndHalfItsHeightOnOnePage) {
    RecordingPrinter printer(400);
    ctrl.m_pPrintTarget = &printer;
    EXPECT_TRUE(ctrl.DoPrint());
    EXPECT_EQ("ChoosePrinter StartDoc StartPage EndPage EndDoc ReleasePrinter", printer.Joined());
    ASSERT_NE(nullptr, printer.hemf);
    DibCanvas page(400, 400, RGB(255, 0, 255));
    printer.Play(page);
    EXPECT_EQ(RGB(0, 0, 0), page.Pixel(5, 5));
    EXPECT_EQ(RGB(0, 0, 0), page.Pixel(394, 194));
    EXPECT_EQ(RGB(0, 0, 0), page.Pixel(200, 100));
    EXPECT_EQ(RGB(255, 0, 255), page.Pixel(200, 300));
    // The container, its object and its scale are as before.
    EXPECT_EQ(CQelPRect(0, 0, 200, 100), ctrl.GetVisualContainer()->GetRect());
    EXPECT_EQ(CQelPRect(0, 0, 200, 100), object->GetRect());
    EXPECT_EQ(CQelPSize(1, 1), ctrl.GetVisualContainer()->GetScale());
    EXPECT_TRUE(object->IsDirty());
}

namespace {

// A control that shows one object of its own instead of its container.
class SingleObjectCtrl : public CQelPVisualContainerCtrl {
public:
    CObject* GetVisualObject() override { return &object; }
    InkObject object{CQelPRect(0, 0, 120, 60)};
};

}  // namespace

TEST(VisualCtrl, PrintOfASingleObjectScalesItForThePageAndPutsItBack) {
    TestWindow parent;
    SingleObjectCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 200, 100), parent.Wnd(), 100));
    ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
    RecordingPrinter printer(240);
    ctrl.m_pPrintTarget = &printer;
    EXPECT_TRUE(ctrl.DoPrint());
    DibCanvas page(240, 240, RGB(255, 0, 255));
    printer.Play(page);
    EXPECT_EQ(RGB(0, 0, 0), page.Pixel(5, 5));
    EXPECT_EQ(RGB(0, 0, 0), page.Pixel(234, 114));
    EXPECT_EQ(RGB(255, 0, 255), page.Pixel(120, 180));
    EXPECT_EQ(CQelPRect(0, 0, 120, 60), ctrl.object.GetRect());
    EXPECT_EQ(CQelPSize(1, 1), ctrl.object.GetScaleRatio());
    EXPECT_TRUE(ctrl.object.IsDirty());
    ctrl.DestroyWindow();
}

TEST_F(PrintFixture, FailedBindingWritesOutOfMemoryOnThePage) {
    ctrl.SetGraphicsManager(new FailingBindManager);
    RecordingPrinter printer(400);
    ctrl.m_pPrintTarget = &printer;
    EXPECT_TRUE(ctrl.DoPrint());
    DibCanvas page(400, 400, RGB(255, 0, 255));
    printer.Play(page);
    int ink = 0;
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 150; x++)
            if (page.Pixel(x, y) == RGB(0, 0, 0)) ink++;
    EXPECT_GT(ink, 20);
    // White around the text, not the object's fill.
    EXPECT_EQ(RGB(255, 255, 255), page.Pixel(300, 150));
}

// An empty container or an empty page gives no scale for the page: the
// document is abandoned and nothing is reported printed.
TEST_F(PrintFixture, AnEmptyObjectOrPageAbandonsTheDocument) {
    struct Case {
        CQelPRect container;
        int page;
    } cases[] = {{CQelPRect(0, 0, 0, 100), 400}, {CQelPRect(0, 0, 200, 0), 400}, {CQelPRect(0, 0, 200, 100), 0}};
    for (const Case& c : cases) {
        ctrl.GetVisualContainer()->SetRect(c.container, FALSE);
        RecordingPrinter printer(c.page);
        ctrl.m_pPrintTarget = &printer;
        EXPECT_FALSE(ctrl.DoPrint()) << c.page;
        EXPECT_EQ("ChoosePrinter StartDoc StartPage AbortDoc ReleasePrinter", printer.Joined()) << c.page;
        EXPECT_EQ(c.container, ctrl.GetVisualContainer()->GetRect());
        EXPECT_EQ(CQelPSize(1, 1), ctrl.GetVisualContainer()->GetScale());
    }
}

TEST_F(PrintFixture, CancelledDialogAndRefusedDocumentPrintNothing) {
    RecordingPrinter cancelled(400);
    cancelled.cancel = TRUE;
    ctrl.m_pPrintTarget = &cancelled;
    EXPECT_FALSE(ctrl.DoPrint());
    EXPECT_EQ("ChoosePrinter", cancelled.Joined());

    RecordingPrinter refused(400);
    refused.startDoc = 0;
    ctrl.m_pPrintTarget = &refused;
    EXPECT_FALSE(ctrl.DoPrint());
    EXPECT_EQ("ChoosePrinter StartDoc AbortDoc ReleasePrinter", refused.Joined());

    RecordingPrinter failedPage(400);
    failedPage.endPage = -1;
    ctrl.m_pPrintTarget = &failedPage;
    EXPECT_FALSE(ctrl.DoPrint());
    EXPECT_EQ("ChoosePrinter StartDoc StartPage EndPage AbortDoc ReleasePrinter", failedPage.Joined());
}

TEST_F(PrintFixture, CallersPrintingDCThroughDirect2DGetsThePictureAtThePageCorner) {
    ctrl.SetGraphicsManager(new CQelPGraphicsManagerD2D());
    DibCanvas page(300, 300, RGB(255, 0, 255));
    CDC& dc = page.cdc();
    dc.m_bPrinting = TRUE;
    CPrintInfo info;
    info.m_rectDraw.SetRect(10, 20, 210, 220);
    const BOOL bPrinted = ctrl.DoPrint(&dc, &info);
    dc.m_bPrinting = FALSE;
    ::GdiFlush();
    EXPECT_TRUE(bPrinted);
    EXPECT_EQ(RGB(0, 0, 0), page.Pixel(15, 25));
    EXPECT_EQ(RGB(0, 0, 0), page.Pixel(205, 115));
    // The pass covers the page rectangle, cleared to the window colour.
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), page.Pixel(100, 125));
    EXPECT_EQ(RGB(255, 0, 255), page.Pixel(5, 25));
    EXPECT_EQ(RGB(255, 0, 255), page.Pixel(250, 250));
    EXPECT_EQ(nullptr, ctrl.GetGraphicsManager()->m_pPrintInfo);
    EXPECT_EQ(CQelPRect(0, 0, 200, 100), object->GetRect());
}

// --- popup tips ---------------------------------------------------------------

namespace {
CString PopupTipText(CQelPBaseVisualCtrl& ctrl) {
    CString s;
    if (ctrl.GetPopupTip() != NULL && ctrl.GetPopupTip()->GetContentDialog() != NULL)
        ctrl.GetPopupTip()->GetContentDialog()->m_wndText.GetWindowText(s);
    return s;
}
CPoint PopupTipPos(CQelPBaseVisualCtrl& ctrl) {
    CRect rect;
    ctrl.GetPopupTip()->GetWindowRect(rect);
    return rect.TopLeft();
}
}  // namespace

TEST_F(CtrlFixture, PopupTipsFollowTheMouseChangeTheirTextAndGo) {
    InkObject* p = new InkObject(CQelPRect(0, 0, 300, 200));
    ctrl.GetVisualContainer()->Add(p);
    ctrl.m_bPopupTips = TRUE;
    p->tip = L"Bytes";
    p->descr = L"per second";
    ::SetCursorPos(200, 150);
    Translate(WM_MOUSEMOVE, 0, 50, 50);
    ASSERT_NE(nullptr, ctrl.GetPopupTip());
    CQelPPopupWindow* pPopup = ctrl.GetPopupTip();
    const HWND hwndPopup = pPopup->GetSafeHwnd();
    EXPECT_TRUE(::IsWindowVisible(hwndPopup));
    EXPECT_EQ(L"Bytes\r\n\r\nper second", PopupTipText(ctrl));
    EXPECT_EQ(CPoint(220, 170), PopupTipPos(ctrl)) << "cursor plus 20, 20";
    EXPECT_EQ(7, pPopup->CornerRadius);
    EXPECT_TRUE(pPopup->HasShadow);
    EXPECT_EQ(240, pPopup->Transparency);
    EXPECT_EQ(0, pPopup->AutoCloseTime);
    EXPECT_EQ(nullptr, pPopup->m_btnClose.GetSafeHwnd());
    EXPECT_EQ(&ctrl, pPopup->GetOwner());

    // The same pair: the popup follows the cursor.
    ::SetCursorPos(260, 180);
    Translate(WM_MOUSEMOVE, 0, 60, 60);
    EXPECT_EQ(hwndPopup, ctrl.GetPopupTip()->GetSafeHwnd());
    EXPECT_EQ(CPoint(280, 200), PopupTipPos(ctrl));
    // Another pair: the same window gets the new text.
    p->tip = L"Packets";
    p->descr.Empty();
    Translate(WM_MOUSEMOVE, 0, 61, 60);
    EXPECT_EQ(hwndPopup, ctrl.GetPopupTip()->GetSafeHwnd());
    EXPECT_EQ(L"Packets", PopupTipText(ctrl));
    // No tip: the popup goes.
    p->tip.Empty();
    Translate(WM_MOUSEMOVE, 0, 62, 60);
    EXPECT_EQ(nullptr, ctrl.GetPopupTip());
    EXPECT_FALSE(::IsWindow(hwndPopup));

    // A press, the mouse leaving, a close by the popup itself and the
    // control's end each take the tip away.
    const int ways = 4;
    for (int way = 0; way < ways; way++) {
        p->tip = way % 2 ? L"A" : L"B";
        Translate(WM_MOUSEMOVE, 0, 70 + way, 60);
        ASSERT_NE(nullptr, ctrl.GetPopupTip()) << way;
        const HWND hwnd = ctrl.GetPopupTip()->GetSafeHwnd();
        if (way == 0) Translate(WM_LBUTTONDOWN, MK_LBUTTON, 70, 60);
        if (way == 1) ctrl.SendMessage(WM_MOUSELEAVE);
        if (way == 2) ::SendMessageW(hwnd, WM_CLOSE, 0, 0);
        if (way == 3) ctrl.DestroyWindow();
        EXPECT_EQ(nullptr, ctrl.GetPopupTip()) << way;
        EXPECT_FALSE(::IsWindow(hwnd)) << way;
        if (way == 0) Translate(WM_LBUTTONUP, 0, 70, 60);
    }
}

TEST_F(CtrlFixture, APopupTipWithACalloutSetsItsTailAndLiftsItsBorder) {
    // A high-contrast display keeps the system's colours: play one without.
    DisplayRecordScope display;
    g_QelGlobalData.bIsHighContrastBlack = g_QelGlobalData.bIsHighContrastWhite = FALSE;
    InkObject* p = new InkObject(CQelPRect(0, 0, 300, 200));
    ctrl.GetVisualContainer()->Add(p);
    ctrl.m_bPopupTips = TRUE;
    ctrl.m_PopupTipParams.nRoundedCorners = 0;
    ctrl.m_PopupTipParams.nShadow = 0;
    ctrl.m_PopupTipParams.clrFill = RGB(250, 250, 230);
    ctrl.m_PopupTipParams.clrText = RGB(0, 0, 0);
    ctrl.m_PopupTipParams.clrBorder = RGB(10, 10, 10);
    ctrl.m_PopupTipParams.nCalloutSide = QelPopupTail_TopLeft;
    ctrl.m_PopupTipParams.nCalloutSize = 12;
    p->tip = L"Callout";
    ::SetCursorPos(300, 200);
    Translate(WM_MOUSEMOVE, 0, 50, 50);
    CQelPPopupWindow* pPopup = ctrl.GetPopupTip();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(0, pPopup->CornerRadius);
    EXPECT_FALSE(pPopup->HasShadow);
    EXPECT_EQ(QelPopupTail_TopLeft, pPopup->GetTailKind());
    EXPECT_EQ(12, pPopup->GetTailSize());
    EXPECT_EQ(20, pPopup->m_nTailOffset);
    // A new tip is made at the cursor plus (20, 20); the popup places its
    // tail from there.
    CPoint expected(320, 220);
    pPopup->AdjustPositionForTail(expected, 20);
    EXPECT_EQ(expected, PopupTipPos(ctrl));
    // Following the cursor, the tail tip stands at the cursor itself.
    ::SetCursorPos(310, 205);
    Translate(WM_MOUSEMOVE, 0, 60, 55);
    ASSERT_EQ(pPopup, ctrl.GetPopupTip());
    CPoint follow(310, 205);
    pPopup->AdjustPositionForTail(follow, 20);
    EXPECT_EQ(follow, PopupTipPos(ctrl));
    EXPECT_EQ(CQelPDrawManager::LightenColor(RGB(10, 10, 10), 0.4), pPopup->m_Colors.clrBorder);
    EXPECT_EQ(RGB(250, 250, 230), pPopup->m_Colors.clrFill);
}

#include "CQelPVisualManager.h"

namespace {
// A look whose tooltips have colours of their own.
class TipColorsLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(TipColorsLook)
public:
    BOOL GetToolTipInfo(QelToolTipParams& params, UINT) override {
        params.clrFill = RGB(1, 2, 3);
        params.clrText = RGB(4, 5, 6);
        params.clrBorder = RGB(200, 200, 200);
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(TipColorsLook, CQelPVisualManager)
}  // namespace

// Popup tip colours left at -1, which the object under the cursor does not
// give, are the current look's; a callout tip then lifts that border. They
// stayed -1 before, so the popup fell back to its defaults whatever the look,
// and a callout's border was never set off from its fill.
TEST_F(CtrlFixture, PopupTipColoursLeftUnsetAreTheLooks) {
    DisplayRecordScope display;
    g_QelGlobalData.bIsHighContrastBlack = g_QelGlobalData.bIsHighContrastWhite = FALSE;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(TipColorsLook));
    InkObject* p = new InkObject(CQelPRect(0, 0, 300, 200));
    ctrl.GetVisualContainer()->Add(p);
    ctrl.m_bPopupTips = TRUE;
    ctrl.m_PopupTipParams.clrText = RGB(0, 0, 255);
    ctrl.m_PopupTipParams.nCalloutSide = QelPopupTail_TopLeft;
    p->tip = L"Look";
    ::SetCursorPos(300, 200);
    Translate(WM_MOUSEMOVE, 0, 50, 50);
    CQelPPopupWindow* pPopup = ctrl.GetPopupTip();
    CQelPVisualManager::SetDefaultManager(NULL);
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(RGB(1, 2, 3), pPopup->m_Colors.clrFill);
    EXPECT_EQ(RGB(0, 0, 255), pPopup->m_Colors.clrText);
    EXPECT_EQ(CQelPDrawManager::DarkenColor(RGB(200, 200, 200), 0.4), pPopup->m_Colors.clrBorder);
}

#include "AfxBoxRecorder.h"
#include "ClipboardHolder.h"
#include "MessagePump.h"

namespace {

// An object that records the passes it is drawn in.
class PassObject : public CQelPBaseVisualObject {
public:
    explicit PassObject(const CQelPRect& rect) { m_rect = rect; }
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect&, DWORD dwFlags) override {
        passes.push_back(dwFlags);
        if (dwFlags & 1) pGM->FillRectangle(m_rect, CQelPBrush(CQelPColor(RGB(0, 0, 255))));
    }
    std::vector<DWORD> passes;
};

CSize ClipboardBitmapSize() {
    CSize size(0, 0);
    if (!::OpenClipboard(NULL)) return size;
    HBITMAP bmp = (HBITMAP)::GetClipboardData(CF_BITMAP);
    BITMAP info = {};
    if (bmp != NULL && ::GetObjectW(bmp, sizeof(info), &info)) size = CSize(info.bmWidth, info.bmHeight);
    ::CloseClipboard();
    return size;
}

}  // namespace

// The control's copy commands put the picture of the container, or of its
// whole content, on the clipboard as a bitmap. The window is not painted
// while the export draws through the control's own manager; only a copy of
// the whole content, which scrolls the picture, repaints it afterwards.
TEST(VisualCtrl, CopiesPutThePictureOnTheClipboardWithoutPaintingMidway) {
    TestWindow parent{0, true};
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 200, 100), parent.Wnd(), 100));
    ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
    CQelPVisualContainer* pContainer = ctrl.GetVisualContainer();
    pContainer->EnableScrollBars(TRUE);
    PassObject* p = new PassObject(CQelPRect(150, 60, 300, 140));
    pContainer->Add(p);
    ctrl.UpdateWindow();
    FlushEvents();
    ASSERT_FALSE(p->passes.empty());  // the window is shown and painted

    p->passes.clear();
    {
        AfxBoxRecorder boxes;
        ASSERT_TRUE(ctrl.CopyToClipboard());
        EXPECT_EQ(0, boxes.count());
    }
    EXPECT_EQ((std::vector<DWORD>{1, 2}), p->passes);
    const CQelPRect rect = pContainer->GetRect();
    EXPECT_EQ(CSize((int)rect.Width(), (int)rect.Height()), ClipboardBitmapSize());

    p->passes.clear();
    ASSERT_TRUE(ctrl.CopyContentToClipboard());
    EXPECT_EQ((std::vector<DWORD>{1, 2, 1, 2}), p->passes);  // the picture, then the repaint
    EXPECT_EQ(CSize(310, 150), ClipboardBitmapSize());

    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.holding());
        AfxBoxRecorder boxes;
        EXPECT_FALSE(ctrl.CopyToClipboard());
        EXPECT_EQ(1, boxes.count());
    }
    ctrl.DestroyWindow();
}

#include "CQelPPopupMenu.h"

// While a library popup menu is open the wheel is not the control's; a press
// that the container takes closes the menu first.
TEST_F(CtrlFixture, AnOpenLibraryMenuKeepsTheWheelAndClosesOnAPressTheObjectTakes) {
    CQelPVisualContainer* c = ctrl.GetVisualContainer();
    InkObject* p = new InkObject(CQelPRect(0, 0, 300, 1000));
    c->Add(p);
    c->EnableScrollBars(TRUE);  // the wheel scrolls the container
    CPoint screen(20, 20);
    ctrl.ClientToScreen(&screen);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 100, L"item");
    // Tracked, as the context-menu manager opens a menu for a window that is
    // no library frame or dialog: only such a menu is the active one.
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    menu->SetTrackMode(TRUE);
    ASSERT_TRUE(menu->Create(parent.Wnd(), 600, 400, hMenu, FALSE, TRUE));
    const HWND hwndMenu = menu->GetSafeHwnd();
    ASSERT_EQ(menu, CQelPPopupMenu::GetActiveMenu());
    EXPECT_FALSE(Translate(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), screen.x, screen.y));
    EXPECT_EQ(0, c->GetScrollOffset().y);
    EXPECT_TRUE(::IsWindow(hwndMenu));

    EXPECT_TRUE(Translate(WM_LBUTTONDOWN, MK_LBUTTON, 20, 20));
    EXPECT_FALSE(::IsWindow(hwndMenu));
    EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu());
    Translate(WM_LBUTTONUP, 0, 20, 20);
    EXPECT_TRUE(Translate(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), screen.x, screen.y));
    EXPECT_GT(c->GetScrollOffset().y, 0);
}

// A press on a scroll button of the frame repeats on timer 1002 (the second
// button) every 200 ms while the cursor stays on the button; the release
// ends it.
TEST_F(CtrlFixture, AHeldScrollButtonRepeatsOnItsTimerWhileTheCursorStaysOnIt) {
    CQelPVisualContainer* c = ctrl.GetVisualContainer();
    c->Add(new InkObject(CQelPRect(0, 0, 300, 1000)));
    c->EnableScrollBars(TRUE);
    const CQelPRect button = c->GetVertScrollBar().GetSecondButtonRect();
    ASSERT_FALSE(button.IsRectEmpty());
    CRect rectWindow;
    ctrl.GetWindowRect(&rectWindow);
    const CPoint onButton(rectWindow.left + (int)((button.left + button.right) / 2),
                          rectWindow.top + (int)((button.top + button.bottom) / 2));
    ::SetCursorPos(onButton.x, onButton.y);
    const DWORD start = ::GetTickCount();
    ctrl.SendMessage(WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(onButton.x, onButton.y));
    EXPECT_TRUE(ctrl.IsCaptured());
    EXPECT_EQ(1002, c->GetAutoRepeatID());
    const double pos = c->GetVertScrollBar().GetPos();
    EXPECT_GT(pos, 0.0);  // the press itself steps

    MSG tick = {};
    ASSERT_TRUE(TakeTimerMessage(ctrl.GetSafeHwnd(), 2000, tick));
    EXPECT_EQ(1002u, tick.wParam);
    EXPECT_GE(::GetTickCount() - start, 150u);
    EXPECT_TRUE(ctrl.PreTranslateMessage(&tick));  // on the button: one more step
    EXPECT_GT(c->GetVertScrollBar().GetPos(), pos);
    const double stepped = c->GetVertScrollBar().GetPos();
    ::SetCursorPos(rectWindow.left + 5, rectWindow.top + 5);
    EXPECT_FALSE(ctrl.PreTranslateMessage(&tick));  // off it: left to the window
    EXPECT_EQ(stepped, c->GetVertScrollBar().GetPos());

    Translate(WM_LBUTTONUP, 0, 5, 5);
    EXPECT_FALSE(ctrl.IsCaptured());
    EXPECT_FALSE(TakeTimerMessage(ctrl.GetSafeHwnd(), 500, tick));
}
