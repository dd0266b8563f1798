// The static resize layout: anchors, their normalisation, moves by
// percentages of the growth, the minimum size, and one deferred batch with the
// flags that keep z-order and activation.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPFormView.h"
#include "CQelPStaticLayout.h"
#include "TestWindow.h"

namespace {

std::string Str(const CRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// A parent window with its children, laid out by a static layout.
struct LayoutFixture {
    TestWindow host{0, true};
    CWnd owner;
    CQelPStaticLayout layout;
    LayoutFixture(int cx = 300, int cy = 200) {
        owner.Attach(
            CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, cx, cy, host.Hwnd(), NULL, NULL, NULL));
        EXPECT_TRUE(layout.Create(&owner));
    }
    ~LayoutFixture() {
        HWND h = owner.Detach();
        DestroyWindow(h);
    }
    HWND Child(UINT id, const wchar_t* cls, DWORD style, int x, int y, int cx, int cy) {
        return CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, owner.GetSafeHwnd(),
                               (HMENU)(UINT_PTR)id, NULL, NULL);
    }
    void Resize(int cx, int cy) {
        owner.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
        layout.AdjustLayout();
    }
    CRect RectOf(HWND h) {
        CRect r;
        GetWindowRect(h, &r);
        owner.ScreenToClient(&r);
        return r;
    }
};

TEST(StaticLayout, GrowthMovesAnchoredControlsByTheirPercentages) {
    const struct {
        int moveType, sizeType;
        POINT moveRatio, sizeRatio;
        int growX, growY;
        CRect expected;  // from (10, 10, 60, 30)
    } cases[] = {
        {3, 0, {100, 100}, {100, 100}, 40, 30, CRect(50, 40, 100, 60)},
        {0, 3, {100, 100}, {100, 100}, 40, 30, CRect(10, 10, 100, 60)},
        {3, 0, {50, 50}, {100, 100}, 3, 3, CRect(11, 11, 61, 31)},  // 1.5 truncated
        {1, 0, {100, 100}, {100, 100}, 40, 30, CRect(50, 10, 100, 30)},
        {0, 0, {100, 100}, {100, 100}, 40, 30, CRect(10, 10, 60, 30)},
    };
    for (const auto& c : cases) {
        LayoutFixture f;
        HWND button = f.Child(1, L"Button", 0, 10, 10, 50, 20);
        f.layout.SetMinSize(CSize(300, 200));
        ASSERT_TRUE(f.layout.AddAnchor(1, c.moveType, c.sizeType, c.moveRatio, c.sizeRatio));
        f.Resize(300 + c.growX, 200 + c.growY);
        EXPECT_EQ(Str(c.expected), Str(f.RectOf(button))) << "move " << c.moveType << " size " << c.sizeType;
    }
}

TEST(StaticLayout, AnchorsAreNormalised) {
    LayoutFixture f;
    HWND a = f.Child(1, L"Button", 0, 10, 10, 50, 20);
    HWND b = f.Child(2, L"Button", 0, 10, 40, 50, 20);
    HWND dropDown = f.Child(3, L"ComboBox", CBS_DROPDOWN, 10, 70, 80, 100);
    HWND dropDown2 = f.Child(4, L"ComboBox", CBS_DROPDOWN, 100, 70, 80, 100);
    HWND dropList = f.Child(5, L"ComboBox", CBS_DROPDOWNLIST, 190, 70, 80, 100);
    ASSERT_TRUE(f.layout.AddAnchor(a, 1, 0, CPoint(100, 100), CPoint(100, 100)));
    ASSERT_TRUE(f.layout.AddAnchor(b, 3, 0, CPoint(0, 100), CPoint(100, 100)));
    ASSERT_TRUE(f.layout.AddAnchor(dropDown, 0, 3));
    ASSERT_TRUE(f.layout.AddAnchor(dropDown2, 0, 2));
    ASSERT_TRUE(f.layout.AddAnchor(dropList, 0, 3));
    const struct {
        HWND hwnd;
        int moveType, sizeType;
        LONG moveX, moveY;
    } expected[] = {
        {a, 1, 0, 100, 0},           {b, 2, 0, 0, 100},          {dropDown, 0, 1, 100, 100},
        {dropDown2, 0, 0, 100, 100}, {dropList, 0, 3, 100, 100},
    };
    for (const auto& e : expected) {
        CQelPStaticLayout::XWndItem item;
        ASSERT_TRUE(f.layout.FindItem(e.hwnd, item));
        EXPECT_EQ(e.moveType, item.MoveType);
        EXPECT_EQ(e.sizeType, item.SizeType);
        EXPECT_EQ(e.moveX, item.MoveRatio.x);
        EXPECT_EQ(e.moveY, item.MoveRatio.y);
    }
}

TEST(StaticLayout, ASecondAnchorOfTheSameControlIsRefusedAndTheFirstStays) {
    LayoutFixture f;
    HWND button = f.Child(1, L"Button", 0, 10, 10, 50, 20);
    f.layout.SetMinSize(CSize(300, 200));
    EXPECT_TRUE(f.layout.AddAnchor(1, 3, 0));
    EXPECT_FALSE(f.layout.AddAnchor(1, 0, 3));
    f.Resize(340, 230);
    EXPECT_EQ(Str(CRect(50, 40, 100, 60)), Str(f.RectOf(button)));
}

TEST(StaticLayout, RefusesWhatIsNotAChildOfTheOwner) {
    LayoutFixture f;
    TestWindow stranger;
    EXPECT_FALSE(f.layout.AddAnchor(stranger.Hwnd(), 3, 0));
    EXPECT_FALSE(f.layout.AddAnchor(99u, 3, 0)) << "a missing id";
    CQelPStaticLayout unbound;
    EXPECT_FALSE(unbound.AddAnchor(1u, 3, 0)) << "before Create";
    EXPECT_FALSE(unbound.Create(NULL));
}

TEST(StaticLayout, ShrinkingBelowTheMinimumLeavesControlsAtTheMinimumPositions) {
    LayoutFixture f;
    HWND button = f.Child(1, L"Button", 0, 200, 150, 50, 20);
    f.layout.SetMinSize(CSize(300, 200));
    ASSERT_TRUE(f.layout.AddAnchor(1, 3, 0));
    f.Resize(100, 80);
    EXPECT_EQ(Str(CRect(200, 150, 250, 170)), Str(f.RectOf(button)));
}

// Records the window-position flags a child receives.
struct PosSpy {
    HWND hwnd;
    std::vector<UINT> flags;
    explicit PosSpy(HWND h) : hwnd(h) { SetWindowSubclass(h, Proc, 0x7A11, (DWORD_PTR)this); }
    ~PosSpy() { RemoveWindowSubclass(hwnd, Proc, 0x7A11); }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == WM_WINDOWPOSCHANGING) reinterpret_cast<PosSpy*>(ref)->flags.push_back(((WINDOWPOS*)l)->flags);
        return DefSubclassProc(h, m, w, l);
    }
};

TEST(StaticLayout, MovesGoInOneBatchWithTheKeepFlagsAndUnchangedControlsStayOut) {
    LayoutFixture f;
    HWND moving = f.Child(1, L"Button", 0, 10, 10, 50, 20);
    HWND still = f.Child(2, L"Button", 0, 10, 40, 50, 20);
    f.layout.SetMinSize(CSize(300, 200));
    ASSERT_TRUE(f.layout.AddAnchor(1, 3, 0));
    ASSERT_TRUE(f.layout.AddAnchor(2, 0, 0));
    PosSpy spyMoving(moving), spyStill(still);
    f.Resize(320, 210);
    ASSERT_EQ(1u, spyMoving.flags.size());
    const UINT keep = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOOWNERZORDER;  // 0x314
    EXPECT_EQ(keep, spyMoving.flags[0] & keep);
    EXPECT_EQ((UINT)SWP_NOSIZE, spyMoving.flags[0] & SWP_NOSIZE) << "a move-only anchor keeps the size";
    EXPECT_TRUE(spyStill.flags.empty()) << "a control the anchors do not change is left out";
}

TEST(StaticLayout, NoAnchorsMeansNoWindowPositionCalls) {
    LayoutFixture f;
    HWND child = f.Child(1, L"Button", 0, 10, 10, 50, 20);
    PosSpy spy(child);
    f.Resize(350, 250);
    EXPECT_TRUE(spy.flags.empty());
}

TEST(StaticLayout, AnEmptyContainerKeepsNoRecordAndCalculatesNothing) {
    TestWindow host{0, true};
    CWnd owner;
    owner.Attach(CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 0, 0, host.Hwnd(), NULL, NULL, NULL));
    HWND child = CreateWindowExW(0, L"Button", L"", WS_CHILD, 0, 0, 10, 10, owner.GetSafeHwnd(), (HMENU)1, NULL, NULL);
    CQelPStaticLayout layout;
    ASSERT_TRUE(layout.Create(&owner));
    EXPECT_TRUE(layout.AddAnchor(child, 3, 3)) << "answered TRUE although nothing is kept";
    CQelPStaticLayout::XWndItem item;
    EXPECT_FALSE(layout.FindItem(child, item));
    item.Hwnd = child;
    CRect rect;
    EXPECT_EQ((UINT)(SWP_NOSIZE | SWP_NOMOVE), layout.CalcItemRect(item, rect));
    DestroyWindow(owner.Detach());
}

TEST(StaticLayout, ADestroyedChildIsSkipped) {
    LayoutFixture f;
    HWND gone = f.Child(1, L"Button", 0, 10, 10, 50, 20);
    HWND stays = f.Child(2, L"Button", 0, 10, 40, 50, 20);
    f.layout.SetMinSize(CSize(300, 200));
    ASSERT_TRUE(f.layout.AddAnchor(gone, 3, 0));
    ASSERT_TRUE(f.layout.AddAnchor(stays, 3, 0));
    DestroyWindow(gone);
    f.Resize(310, 205);
    EXPECT_EQ(Str(CRect(20, 45, 70, 65)), Str(f.RectOf(stays)));
}

}  // namespace

#include "CQelPDialog.h"
#include "DialogTemplate.h"

namespace {

// A resizable library dialog whose button keeps its distance to the corner.
class LaidOutDialog : public CQelPDialog {
public:
    BOOL OnInitDialog() override {
        BOOL b = CQelPDialog::OnInitDialog();
        if (CQelPStaticLayout* pLayout = DYNAMIC_DOWNCAST(CQelPStaticLayout, GetLayout()))
            anchored = pLayout->AddAnchor(IDOK, 3, 0);
        return b;
    }
    BOOL anchored = FALSE;
};

// A form view's controls are laid out over its scrolled content: the
// container starts at minus the scroll position and is larger by it.
TEST(StaticLayout, AFormViewsContainerFollowsItsScrollPosition) {
    TestWindow host{0, true};
    CQelPFormView* pView = new CQelPFormView((UINT)0);  // deleted with its window
    ASSERT_TRUE(pView->SubclassWindow(
        CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 150, host.Hwnd(), NULL, NULL, NULL)));
    pView->SetScrollSizes(MM_TEXT, CSize(600, 500));
    pView->ScrollToPosition(CPoint(30, 40));
    ASSERT_EQ(30, pView->GetScrollPos(SB_HORZ));
    ASSERT_EQ(40, pView->GetScrollPos(SB_VERT));
    CQelPStaticLayout layout;
    ASSERT_TRUE(layout.Create(pView));
    CRect client, container;
    pView->GetClientRect(client);
    layout.GetHostWndRect(container);
    EXPECT_EQ(CRect(-30, -40, client.right, client.bottom), container) << Str(container);
    pView->DestroyWindow();
}

TEST(StaticLayout, ALibraryDialogGetsTheStaticLayoutWhenNoClassIsNamed) {
    DialogTemplate t(L"laid out", 200, 120, WS_POPUP | WS_CAPTION);
    t.Add(L"Button", IDOK, L"OK", WS_TABSTOP, 140, 100, 50, 14);
    LaidOutDialog dlg;
    dlg.EnableLayout(TRUE);
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPStaticLayout, dlg.GetLayout()));
    EXPECT_TRUE(dlg.anchored);
    CRect before, after, window;
    dlg.GetDlgItem(IDOK)->GetWindowRect(&before);
    dlg.ScreenToClient(&before);
    dlg.GetWindowRect(&window);
    dlg.SetWindowPos(NULL, 0, 0, window.Width() + 40, window.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
    dlg.GetDlgItem(IDOK)->GetWindowRect(&after);
    dlg.ScreenToClient(&after);
    EXPECT_EQ(Str(before + CPoint(40, 30)), Str(after));
    dlg.DestroyWindow();
}

TEST(StaticLayout, ALaidOutTopLevelDialogBecomesResizableWithItsSizeAsTheMinimumAndAGrip) {
    DialogTemplate t(L"laid out", 200, 120, WS_POPUP | WS_CAPTION | DS_MODALFRAME);
    t.Add(L"Button", IDOK, L"OK", WS_TABSTOP, 140, 100, 50, 14);
    LaidOutDialog dlg;
    dlg.EnableLayout(TRUE);
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    EXPECT_NE(0u, dlg.GetStyle() & WS_THICKFRAME);
    EXPECT_EQ(0u, dlg.GetStyle() & DS_MODALFRAME);
    CRect window, client;
    dlg.GetWindowRect(&window);
    dlg.GetClientRect(&client);
    EXPECT_EQ(window.Width(), dlg.Impl.MinMaxInfo.ptMinTrackSize.x);
    EXPECT_EQ(window.Height(), dlg.Impl.MinMaxInfo.ptMinTrackSize.y);
    EXPECT_EQ(client.Size(), dlg.GetLayout()->GetMinSize());
    dlg.Impl.AdjustControlsLayout();
    const CRect grip(client.right - ::GetSystemMetrics(SM_CXVSCROLL), client.bottom - ::GetSystemMetrics(SM_CYHSCROLL),
                     client.right, client.bottom);
    EXPECT_EQ(Str(grip), Str(dlg.Impl.SizeGripRect)) << "the grip takes the bottom-right corner";
    dlg.Impl.ShowSizeGrip = FALSE;
    dlg.Impl.AdjustControlsLayout();
    EXPECT_TRUE(dlg.Impl.SizeGripRect.IsRectEmpty());

    // A child dialog keeps its frame and shows no grip.
    DialogTemplate c(L"child", 100, 60, WS_CHILD);
    LaidOutDialog child;
    child.EnableLayout(TRUE);
    ASSERT_TRUE(child.CreateIndirect(c.get(), &dlg));
    EXPECT_EQ(0u, child.GetStyle() & WS_THICKFRAME);
    EXPECT_FALSE(child.Impl.ShowSizeGrip);
    child.Impl.AdjustControlsLayout();
    EXPECT_TRUE(child.Impl.SizeGripRect.IsRectEmpty());
    child.DestroyWindow();
    dlg.DestroyWindow();
}

}  // namespace
