// The visual container in edit mode: selection by click, Control-click and
// rubber band, moving and resizing through the handles, keyboard nudges,
// Control-drag copies, grid snapping and new objects, with the selection and
// move notifications the owner's parent receives, in order. The key state
// comes from a fake through the container's key-state seam.
#include <windows.h>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CQelPBaseVisualObject.h"
#include "CQelPVisualContainer.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

namespace {

std::set<int> g_keysDown;
SHORT WINAPI FakeKeyState(int vk) { return g_keysDown.count(vk) != 0 ? (SHORT)0x8001 : 0; }

class Box : public CQelPBaseVisualObject {
public:
    explicit Box(const CQelPRect& rect = CQelPRect(), DWORD dwFlags = 0, CQelPSize sizeMin = CQelPSize())
        : m_sizeMin(sizeMin) {
        m_rect = rect;
        m_dwEditFlags = dwFlags;
    }
    void OnDraw(CQelPGraphicsManager*, const CQelPRect&, DWORD) override {}
    CQelPSize GetMinSize() const override { return m_sizeMin; }
    CQelPBaseVisualObject* CreateCopy() const override {
        Box* p = new Box;
        p->CopyFrom(*this);
        return p;
    }
    CQelPSize m_sizeMin;
};

// A container that draws new boxes and may refuse them.
class BoxContainer : public CQelPVisualContainer {
public:
    CQelPBaseVisualObject* CreateNewObject(const CQelPPoint&) override { return new Box; }
    BOOL CanAddNewObject(CQelPBaseVisualObject*, const CQelPRect&) override { return accept; }
    BOOL accept = TRUE;
};

struct Pt {
    double x, y;
};

class EditFixture : public ::testing::Test {
public:
    void SetUp() override {
        HWND hwnd = ::CreateWindowEx(0, L"STATIC", L"", WS_CHILD, 0, 0, 400, 300, parent.Hwnd(), NULL, NULL, NULL);
        owner.Attach(hwnd);
        container.SetOwner(&owner);
        container.SetRect(CQelPRect(0, 0, 400, 300));
        container.SetEditMode(TRUE);
        CQelPVisualContainer::s_pfnGetAsyncKeyState = FakeKeyState;
        g_keysDown.clear();
        a = new Box(CQelPRect(10, 10, 50, 40));
        b = new Box(CQelPRect(100, 10, 140, 40));
        container.Add(a);
        container.Add(b);
        recorder = std::make_unique<MessageRecorder>(parent.Hwnd());
    }
    void TearDown() override {
        recorder.reset();
        CQelPVisualContainer::s_pfnGetAsyncKeyState = ::GetAsyncKeyState;
        g_keysDown.clear();
        container.RemoveAll();
        HWND hwnd = owner.Detach();
        ::DestroyWindow(hwnd);
    }
    // The container's notifications in order: "sel", "before", "moved:<changed>".
    std::vector<std::string> Notes() const {
        std::vector<std::string> v;
        for (const auto& e : recorder->entries()) {
            if (e.msg == QelM_CONTAINER_SELCHANGED) v.push_back("sel");
            if (e.msg == QelM_CONTAINER_BEFORE_OBJECT_MOVE) v.push_back("before");
            if (e.msg == QelM_CONTAINER_OBJECT_MOVED) v.push_back("moved:" + std::to_string((int)e.wParam));
        }
        return v;
    }
    void Click(Pt p, bool ctrl = false) { Drag(p, p, ctrl); }
    void Drag(Pt from, Pt to, bool ctrl = false) {
        if (ctrl) g_keysDown.insert(VK_CONTROL);
        container.OnMouseDown(0, CQelPPoint(from.x, from.y));
        container.OnMouseMove(CQelPPoint(to.x, to.y));
        container.OnMouseUp(0, CQelPPoint(to.x, to.y));
        g_keysDown.erase(VK_CONTROL);
    }
    void Key(UINT vk, bool shift = false) {
        if (shift) g_keysDown.insert(VK_SHIFT);
        container.OnKeyboardDown(vk, 1, 0);
        g_keysDown.erase(VK_SHIFT);
    }
    std::vector<CQelPBaseVisualObject*> Selection() const {
        std::vector<CQelPBaseVisualObject*> v;
        for (int i = 0; i < container.GetSelectedCount(); i++) v.push_back(container.GetSelected(i));
        return v;
    }

    TestWindow parent;
    CWnd owner;
    BoxContainer container;
    Box* a = nullptr;
    Box* b = nullptr;
    std::unique_ptr<MessageRecorder> recorder;
};

::testing::AssertionResult RectIs(const CQelPRect& r, double l, double t, double rr, double bb) {
    if (r == CQelPRect(l, t, rr, bb)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

}  // namespace

// Options x gestures: the selection, the rectangle of the first box and the
// notifications, in order.
TEST_F(EditFixture, GesturesByOptions) {
    struct Case {
        const char* name;
        DWORD options;
        std::function<void(EditFixture&)> act;
        std::vector<int> selection;  // 0 = a, 1 = b
        CQelPRect rectA;
        std::vector<std::string> notes;
    } cases[] = {
        {"click",
         0,
         [](EditFixture& f) {
             f.Click({20, 20});
         },
         {0},
         {10, 10, 50, 40},
         {"sel"}},
        {"control-click adds",
         0,
         [](EditFixture& f) {
             f.Click({20, 20});
             f.Click({110, 20}, true);
         },
         {0, 1},
         {10, 10, 50, 40},
         {"sel", "sel"}},
        {"control-click toggles off",
         0,
         [](EditFixture& f) {
             f.Click({20, 20});
             f.Click({20, 20}, true);
         },
         {},
         {10, 10, 50, 40},
         {"sel", "sel"}},
        {"single selection replaces",
         0x1,
         [](EditFixture& f) {
             f.Click({20, 20});
             f.Click({110, 20}, true);
         },
         {1},
         {10, 10, 50, 40},
         {"sel", "sel"}},
        {"band over both",
         0,
         [](EditFixture& f) {
             f.Drag({5, 5}, {150, 50});
         },
         {0, 1},
         {10, 10, 50, 40},
         {"sel"}},
        {"band touching an edge only",
         0,
         [](EditFixture& f) {
             f.Drag({50, 0}, {90, 60});
         },
         {},
         {10, 10, 50, 40},
         {}},
        {"no band with single selection",
         0x1,
         [](EditFixture& f) {
             f.Drag({5, 5}, {150, 50});
         },
         {},
         {10, 10, 50, 40},
         {"sel"}},
        {"drag moves",
         0,
         [](EditFixture& f) {
             f.Drag({20, 20}, {40, 30});
         },
         {0},
         {30, 20, 70, 50},
         {"sel", "before", "moved:1"}},
        {"drag within the threshold",
         0,
         [](EditFixture& f) {
             f.Drag({20, 20}, {23, 22});
         },
         {0},
         {10, 10, 50, 40},
         {"sel"}},
        {"drop above the top",
         0,
         [](EditFixture& f) {
             f.Drag({20, 20}, {20, -25});
         },
         {0},
         {10, -28, 50, 2},
         {"sel", "before", "moved:1"}},
        {"snap on drop",
         0x22,
         [](EditFixture& f) {
             f.Drag({20, 20}, {27, 36});
         },
         {0},
         {20, 30, 60, 60},
         {"sel", "before", "moved:1"}},
        {"snap needs the grid",
         0x20,
         [](EditFixture& f) {
             f.Drag({20, 20}, {27, 36});
         },
         {0},
         {17, 26, 57, 56},
         {"sel", "before", "moved:1"}},
        {"arrows without the option",
         0,
         [](EditFixture& f) {
             f.Click({20, 20});
             f.Key(VK_RIGHT);
         },
         {0},
         {10, 10, 50, 40},
         {"sel"}},
        {"arrow moves",
         0x4,
         [](EditFixture& f) {
             f.Click({20, 20});
             f.Key(VK_RIGHT);
             f.Key(VK_UP);
         },
         {0},
         {11, 9, 51, 39},
         {"sel", "before", "moved:1", "before", "moved:1"}},
        {"shift-arrow resizes",
         0x4,
         [](EditFixture& f) {
             f.Click({20, 20});
             f.Key(VK_DOWN, true);
         },
         {0},
         {10, 10, 50, 41},
         {"sel", "before", "moved:1"}},
        {"click keeps a selection with 0x10",
         0x10,
         [](EditFixture& f) {
             f.Click({20, 20});
             f.Click({110, 20}, true);
             f.Click({20, 20});
         },
         {0, 1},
         {10, 10, 50, 40},
         {"sel", "sel"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        container.ClearSelection();
        a->SetRect(CQelPRect(10, 10, 50, 40));
        recorder->Clear();
        container.SetEditOptions(c.options);
        c.act(*this);
        std::vector<CQelPBaseVisualObject*> expected;
        for (int i : c.selection) expected.push_back(i == 0 ? a : b);
        EXPECT_EQ(expected, Selection());
        EXPECT_TRUE(RectIs(a->GetRect(), c.rectA.left, c.rectA.top, c.rectA.right, c.rectA.bottom));
        EXPECT_EQ(c.notes, Notes());
        EXPECT_FALSE(container.IsDragging());
        EXPECT_EQ(2, container.GetCount());
    }
}

namespace {
// The accessibility events raised through the display record, with support
// on or off for the scope.
struct WinEvents {
    struct Event {
        DWORD event;
        HWND hwnd;
        LONG idObject, idChild;
    };
    static std::vector<Event>& All() {
        static std::vector<Event> events;
        return events;
    }
    static void WINAPI Record(DWORD event, HWND hwnd, LONG idObject, LONG idChild) {
        All().push_back({event, hwnd, idObject, idChild});
    }
    explicit WinEvents(BOOL bSupport) {
        All().clear();
        g_QelGlobalData.pfnNotifyWinEvent = Record;
        g_QelGlobalData.bAccessibilitySupport = bSupport;
    }
    ~WinEvents() {
        g_QelGlobalData.pfnNotifyWinEvent = saved;
        g_QelGlobalData.bAccessibilitySupport = savedSupport;
    }
    void(WINAPI* saved)(DWORD, HWND, LONG, LONG) = g_QelGlobalData.pfnNotifyWinEvent;
    BOOL savedSupport = g_QelGlobalData.bAccessibilitySupport;
};
}  // namespace

// With accessibility support a new selection moves the focus event to the
// first selected object, its child id one above its index; an empty
// selection or no support raises none, the selection message goes anyway.
TEST_F(EditFixture, SelectionMovesTheAccessibleFocusToTheFirstSelectedObject) {
    {
        WinEvents events(TRUE);
        Click({120, 20});
        ASSERT_EQ(1u, WinEvents::All().size());
        const WinEvents::Event& e = WinEvents::All()[0];
        EXPECT_EQ((DWORD)EVENT_OBJECT_FOCUS, e.event);
        EXPECT_EQ(owner.GetSafeHwnd(), e.hwnd);
        EXPECT_EQ(OBJID_CLIENT, e.idObject);
        EXPECT_EQ(2, e.idChild);
        Click({300, 200});
        EXPECT_EQ(1u, WinEvents::All().size());
    }
    {
        WinEvents events(FALSE);
        Click({20, 20});
        EXPECT_TRUE(WinEvents::All().empty());
    }
    EXPECT_EQ((std::vector<std::string>{"sel", "sel", "sel"}), Notes());
}

// A move dragged past the bottom of a container with bars steps the vertical
// bar forward and past the top steps it back; the horizontal bar, which has
// no rectangle, does not move although the drag also leaves the right edge.
TEST_F(EditFixture, AMoveDraggedPastAnEdgeStepsThatEdgesBar) {
    container.Add(new Box(CQelPRect(10, 800, 50, 840)));
    container.EnableScrollBars(TRUE);
    ASSERT_FALSE(container.GetVertScrollBar().GetRect().IsRectEmpty());
    ASSERT_TRUE(container.GetHorzScrollBar().GetRect().IsRectEmpty());
    container.OnMouseDown(0, CQelPPoint(120, 20));
    container.OnMouseMove(CQelPPoint(120, 150));
    EXPECT_EQ(CQelPPoint(0, 0), container.GetScrollOffset());
    container.OnMouseMove(CQelPPoint(450, 320));
    const double y = container.GetScrollOffset().y;
    EXPECT_GT(y, 0.0);
    EXPECT_EQ(0.0, container.GetScrollOffset().x);
    container.OnMouseMove(CQelPPoint(120, -10));
    EXPECT_LT(container.GetScrollOffset().y, y);
    container.OnMouseUp(0, CQelPPoint(120, -10));
}

// The rubber band of a scrolled container selects by content coordinates.
TEST_F(EditFixture, TheBandOfAScrolledContainerSelectsWhatItCoversOnScreen) {
    Box* distant = new Box(CQelPRect(10, 800, 50, 840));
    container.Add(distant);
    container.EnableScrollBars(TRUE);
    CQelPVisualScrollBar& bar = container.GetVertScrollBar();
    for (int i = 0; i < 1000; i++) bar.Step(TRUE);
    const double o = container.GetScrollOffset().y;
    ASSERT_GT(o, 500.0);
    Drag({5, 795 - o}, {60, 845 - o});
    EXPECT_EQ(std::vector<CQelPBaseVisualObject*>{distant}, Selection());
}

// While a band is dragged the container draws it, normalised, filled with the
// light band fill (half opaque) and outlined in the band outline, width 1.
TEST_F(EditFixture, TheBandIsDrawnFilledThenOutlined) {
    container.OnMouseDown(0, CQelPPoint(250, 260));
    container.OnMouseMove(CQelPPoint(200, 200));
    RecordingGraphicsManager gm;
    gm.BeginDraw();
    container.OnDraw(&gm, CQelPRect(0, 0, 400, 300));
    gm.EndDraw();
    container.OnMouseUp(0, CQelPPoint(200, 200));
    const std::vector<double> band = {200, 200, 250, 260};
    int nBand = 0;
    for (size_t i = 0; i + 1 < gm.calls.size(); i++) {
        const RecordingGraphicsManager::Call& fill = gm.calls[i];
        if (fill.name != "FillRectangle" || fill.args != band) continue;
        nBand++;
        EXPECT_EQ(RGB(173, 216, 230), fill.colors[0]);
        EXPECT_EQ(0.5, fill.opacities[0]);
        const RecordingGraphicsManager::Call& outline = gm.calls[i + 1];
        EXPECT_EQ("DrawRectangle", outline.name);
        EXPECT_EQ(std::vector<double>({200, 200, 250, 260, 1}), outline.args);
        EXPECT_EQ(RGB(70, 130, 180), outline.colors[0]);
    }
    EXPECT_EQ(1, nBand);
}

// An owner set on the owner window through the class library takes the
// notifications in place of the window's parent.
TEST_F(EditFixture, NotificationsGoToTheOwnerWindowsClassLibraryOwner) {
    TestWindow mfcOwner;
    MessageRecorder ownerRecorder(mfcOwner.Hwnd());
    owner.SetOwner(mfcOwner.Wnd());
    Click({20, 20});
    owner.SetOwner(NULL);
    EXPECT_EQ(1, ownerRecorder.Count(QelM_CONTAINER_SELCHANGED));
    EXPECT_EQ(0, recorder->Count(QelM_CONTAINER_SELCHANGED));
}

TEST_F(EditFixture, HandleDragsResizeBySide) {
    struct Case {
        UINT code;
        Pt handle;
        CQelPRect expected;
    } cases[] = {
        {10, {10, 25}, {20, 10, 50, 40}}, {11, {50, 25}, {10, 10, 60, 40}}, {12, {30, 10}, {10, 16, 50, 40}},
        {15, {30, 40}, {10, 10, 50, 46}}, {13, {10, 10}, {20, 16, 50, 40}}, {14, {50, 10}, {10, 16, 60, 40}},
        {16, {10, 40}, {20, 10, 50, 46}}, {17, {50, 40}, {10, 10, 60, 46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        container.ClearSelection();
        a->SetRect(CQelPRect(10, 10, 50, 40));
        Click({20, 20});
        ASSERT_EQ((int)c.code, a->HitTest(CQelPPoint(c.handle.x, c.handle.y)));
        recorder->Clear();
        Drag(c.handle, {c.handle.x + 10, c.handle.y + 6});
        EXPECT_EQ(c.code, (UINT)container.GetTrackMode());
        EXPECT_TRUE(RectIs(a->GetRect(), c.expected.left, c.expected.top, c.expected.right, c.expected.bottom));
        EXPECT_EQ((std::vector<std::string>{"before", "moved:1"}), Notes());
    }
}

TEST_F(EditFixture, KeepAspectCornersTakeTheLargerOrTheSmallerStep) {
    a->SetEditFlags(QelP_EDIT_KEEP_ASPECT);
    Click({20, 20});
    Drag({50, 10}, {60, 8});  // handle 14 by (10, -2): dx = 2, dy = -2
    EXPECT_TRUE(RectIs(a->GetRect(), 10, 8, 52, 40));
    a->SetRect(CQelPRect(10, 10, 50, 40));
    Drag({10, 10}, {20, 8});  // handle 13 by (10, -2): (10, 10)
    EXPECT_TRUE(RectIs(a->GetRect(), 20, 20, 50, 40));
}

// With the aspect kept, an edge handle also moves the neighbouring edge: the
// left edge pulls the bottom up by its step, the right edge pushes it down,
// the top edge pulls the right edge in and the bottom edge pushes it out.
TEST_F(EditFixture, KeepAspectEdgesMoveTheNeighbouringEdge) {
    struct Case {
        UINT code;
        Pt handle;
        CQelPRect expected;
    } cases[] = {
        {10, {10, 25}, {20, 10, 50, 30}},
        {11, {50, 25}, {10, 10, 60, 50}},
        {12, {30, 10}, {10, 16, 44, 40}},
        {15, {30, 40}, {10, 10, 56, 46}},
    };
    a->SetEditFlags(QelP_EDIT_KEEP_ASPECT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        container.ClearSelection();
        a->SetRect(CQelPRect(10, 10, 50, 40));
        Click({20, 20});
        ASSERT_EQ((int)c.code, a->HitTest(CQelPPoint(c.handle.x, c.handle.y)));
        Drag(c.handle, {c.handle.x + 10, c.handle.y + 6});
        EXPECT_TRUE(RectIs(a->GetRect(), c.expected.left, c.expected.top, c.expected.right, c.expected.bottom));
    }
}

TEST_F(EditFixture, ShiftArrowsStopAtTheMinimumSize) {
    Box* c = new Box(CQelPRect(200, 100, 220, 130), 0, CQelPSize(20, 20));
    container.Add(c);
    container.SetEditOptions(0x4);
    Click({210, 110});
    Key(VK_RIGHT, true);
    EXPECT_TRUE(RectIs(c->GetRect(), 200, 100, 221, 130));
    Key(VK_LEFT, true);
    EXPECT_TRUE(RectIs(c->GetRect(), 200, 100, 220, 130));
    recorder->Clear();
    Key(VK_LEFT, true);
    EXPECT_TRUE(RectIs(c->GetRect(), 200, 100, 220, 130));
    EXPECT_EQ((std::vector<std::string>{"before", "moved:0"}), Notes());
}

TEST_F(EditFixture, KeysStopAtTheContainerWithOption8) {
    struct KeyBox : Box {
        KeyBox() : Box(CQelPRect(200, 200, 210, 210)) {}
        BOOL OnKeyboardDown(UINT, UINT, UINT) override {
            ++keys;
            return TRUE;
        }
        int keys = 0;
    };
    KeyBox* k = new KeyBox;
    container.Add(k);
    EXPECT_TRUE(container.OnKeyboardDown('A', 1, 0));
    EXPECT_EQ(1, k->keys);
    container.SetEditOptions(0x8);
    EXPECT_TRUE(container.OnKeyboardDown('A', 1, 0));
    EXPECT_EQ(1, k->keys);
}

TEST_F(EditFixture, ControlDragCopiesWithOption10) {
    container.SetEditOptions(0x10);
    Click({20, 20});
    recorder->Clear();
    Drag({20, 20}, {40, 20}, true);
    ASSERT_EQ(3, container.GetCount());
    EXPECT_TRUE(RectIs(a->GetRect(), 10, 10, 50, 40));
    CQelPBaseVisualObject* copy = container.GetAt(2);
    EXPECT_NE(copy, a);
    EXPECT_TRUE(RectIs(copy->GetRect(), 30, 10, 70, 40));
    EXPECT_EQ((std::vector<std::string>{"before", "moved:0"}), Notes());
}

TEST_F(EditFixture, SnapTruncatesStepsAndSendsTiesDown) {
    container.SetEditOptions(0x22);
    CQelPRect r(13, 44, 27, 58);  // left 13, top 44, right 27, bottom 58
    EXPECT_TRUE(container.SnapToGrid(r));
    EXPECT_TRUE(RectIs(r, 10, 40, 24, 54));
    CQelPRect tie(15, 15, 25, 25);
    EXPECT_TRUE(container.SnapToGrid(tie));
    EXPECT_TRUE(RectIs(tie, 10, 10, 20, 20));
    CQelPRect on(20, 30, 40, 50);
    EXPECT_FALSE(container.SnapToGrid(on));
    container.SetEditOptions(0x20);
    CQelPRect off(13, 44, 27, 58);
    EXPECT_FALSE(container.SnapToGrid(off));
}

TEST_F(EditFixture, NewObjectIsDrawnAddedAndSelectedOrRefused) {
    container.SetAddNewObjectMode(TRUE);
    Drag({200, 100}, {260, 150});
    ASSERT_EQ(3, container.GetCount());
    EXPECT_TRUE(RectIs(container.GetAt(2)->GetRect(), 200, 100, 260, 150));
    EXPECT_EQ(container.GetAt(2), container.GetSelected(0));
    EXPECT_FALSE(container.IsAddNewObjectMode());
    EXPECT_EQ((std::vector<std::string>{"sel"}), Notes());

    container.accept = FALSE;
    container.SetAddNewObjectMode(TRUE);
    container.ClearSelection();
    recorder->Clear();
    Drag({300, 100}, {360, 150});
    EXPECT_EQ(3, container.GetCount());
    EXPECT_TRUE(Notes().empty());
}

TEST_F(EditFixture, OutsideEditModeNothingIsSelectedOrMoved) {
    container.SetEditMode(FALSE);
    container.SetEditOptions(0x4 | 0x10);
    Click({20, 20});
    Drag({20, 20}, {60, 60});
    Drag({5, 5}, {150, 50});
    container.OnKeyboardDown(VK_RIGHT, 1, 0);
    EXPECT_EQ(0, container.GetSelectedCount());
    EXPECT_TRUE(RectIs(a->GetRect(), 10, 10, 50, 40));
    EXPECT_TRUE(Notes().empty());
    EXPECT_FALSE(container.IsDragging());
}

TEST_F(EditFixture, RightClickOnEmptySpaceClearsTheSelection) {
    Click({20, 20});
    recorder->Clear();
    EXPECT_FALSE(container.OnMouseDown(1, CQelPPoint(300, 200)));
    EXPECT_EQ(0, container.GetSelectedCount());
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ((std::vector<std::string>{"sel"}), Notes());
}
