// The visual container control: creation and its window class, sizing of an
// empty container, painting through an injected GDI manager (by
// WM_PRINTCLIENT into a DIB), and mouse and keyboard input through
// PreTranslateMessage.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"
#include "TestWindow.h"

namespace {

// An object that fills its rectangle black, takes presses and keeps the
// mouse while pressed; it records what reaches it.
class InkObject : public CQelPBaseVisualObject {
public:
    explicit InkObject(const CQelPRect& rect) { m_rect = rect; }
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect&, DWORD dwFlags) override {
        if (dwFlags & 1) pGM->FillRectangle(m_rect, CQelPBrush(CQelPColor(0.0, 0.0, 0.0)));
    }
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
    BOOL pressed = FALSE, eatEscape = FALSE;
    int downs = 0, ups = 0, moves = 0, cancels = 0;
    CQelPPoint lastUp, lastMove;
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
