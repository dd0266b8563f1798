// The tiles surface's input: hit testing in its order, clicks and the
// messages they post, views opened in place of the tiles (in a surface hosted
// by its own control, which paints), Tab, Home, End and the arrows, dragging
// tiles to reorder them, tooltips and the accessible children with the focus
// event (through the display record's event entry).
#include <windows.h>

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <oleacc.h>
#include <vector>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPPopupMenu.h"
#include "ObjectsTestSupport.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

using namespace objectstest;

namespace {

typedef ObjectHost<CQelPWinUITiles> TilesHost;

VARIANT TileChild(long n) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = n;
    return v;
}

// Cells of 100 x 80 under a caption bar of two buttons (32 high): the view
// starts at y = 42. Group 0: t0 (20, 42), t1 (120, 42), t2 (20, 122); group 1
// with the clickable caption "G1" (260, 42)..: t3 (260, 64), t4 (360, 64).
class Surface : public ::testing::Test {
protected:
    void SetUp() override {
        T().SetSquareSize(CQelPSize(100, 80));
        b1 = Button(L"b1", 11);
        b2 = Button(L"b2", 12);
        g1 = T().SetGroupCaption(1, L"G1", CQelPColor(), TRUE);
        for (int i = 0; i < 5; i++) {
            CString name;
            name.Format(L"t%d", i);
            t[i] = new CQelPWinUITile(name, 0);
            T().AddTile(t[i], i < 3 ? 0 : 1);
        }
        host.Layout();
    }
    CQelPWinUITiles& T() { return host.object; }
    CQelPWinUITilesCaptionButton* Button(const wchar_t* name, UINT id) {
        CQelPWinUITilesCaptionButton* p = new CQelPWinUITilesCaptionButton(id);
        p->SetName(name);
        T().AddCaptionButton(p);
        return p;
    }
    CQelPPoint Centre(const CQelPWinUIBaseObject* p) { return p->GetRect().CenterPoint(); }
    void Click(const CQelPPoint& pt) {
        T().OnMouseMove(pt);
        T().OnMouseDown(0, pt);
        T().OnMouseUp(0, pt);
    }
    BOOL Key(UINT vk) { return T().OnKeyboardDown(vk, 1, 0); }

    TilesHost host;
    CQelPWinUITilesCaptionButton* b1 = nullptr;
    CQelPWinUITilesCaptionButton* b2 = nullptr;
    CQelPWinUITilesGroupCaption* g1 = nullptr;
    CQelPWinUITile* t[5] = {};
};

// The focus events raised through the display record's entry.
struct FocusEvent {
    DWORD event;
    HWND hwnd;
    LONG idObject;
    LONG idChild;
};
std::vector<FocusEvent>& FocusEvents() {
    static std::vector<FocusEvent> events;
    return events;
}
void WINAPI RecordWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild) {
    FocusEvents().push_back({event, hwnd, idObject, idChild});
}

class EventSeam {
public:
    EventSeam() : saved_(g_QelGlobalData.pfnNotifyWinEvent) {
        g_QelGlobalData.pfnNotifyWinEvent = RecordWinEvent;
        FocusEvents().clear();
    }
    ~EventSeam() { g_QelGlobalData.pfnNotifyWinEvent = saved_; }

private:
    void(WINAPI* saved_)(DWORD, HWND, LONG, LONG);
};

}  // namespace

TEST_F(Surface, HitTestingGoesScrollBarButtonsCaptionGroupCaptionsTiles) {
    EXPECT_EQ(CQelPRect(20, 42, 110, 112), t[0]->GetRect());
    EXPECT_EQ(CQelPRect(260, 64, 350, 134), t[3]->GetRect());
    EXPECT_EQ(b1, T().HitTestElement(Centre(b1)));
    EXPECT_EQ(nullptr, T().HitTestElement(CQelPPoint(300, 16)));  // the caption bar
    EXPECT_EQ(g1, T().HitTestElement(Centre(g1)));
    EXPECT_EQ(t[3], T().HitTestElement(Centre(t[3])));
    EXPECT_EQ(t[3], T().HitTestElement(CQelPPoint(260, 64)));     // edges included
    EXPECT_EQ(nullptr, T().HitTestElement(CQelPPoint(115, 50)));  // between cells

    // A caption that is not clickable is never hit.
    g1->SetClickable(FALSE);
    EXPECT_EQ(nullptr, T().HitTestElement(Centre(g1)));
    T().OnMouseMove(Centre(g1));
    EXPECT_EQ(nullptr, T().GetHotObject());

    // A tile under the scroll bar is not hit there.
    for (int i = 0; i < 10; i++) T().AddTile(new CQelPWinUITile(L"x", 0), 2);
    host.Layout();
    const CQelPRect& bar = T().GetScrollBar().GetRect();
    ASSERT_FALSE(bar.IsRectEmpty());
    EXPECT_EQ(nullptr, T().HitTestElement(bar.CenterPoint()));
}

TEST_F(Surface, ClicksPostTheirMessagesOnlyForPressAndReleaseOverTheSameElement) {
    struct Case {
        CQelPWinUIBaseObject* element;
        UINT message;
    } cases[] = {
        {t[1], QelM_ON_CLICK_WINUI_UI_TILE},
        {g1, QelM_ON_CLICK_WINUI_GROUP_CAPTION},
        {b2, QelM_ON_CLICK_WINUI_CAPTION_BUTTON},
    };
    for (const Case& c : cases) {
        Click(Centre(c.element));
        ASSERT_EQ(1, host.Posted(c.message));
        const MessageRecorder::Entry* e = host.Last(c.message);
        EXPECT_EQ(5u, e->wParam);
        EXPECT_EQ((LPARAM)c.element, e->lParam);
        host.recorder.Clear();
    }
    // A tile clicked takes the focus.
    EXPECT_EQ(t[1], T().GetFocusedObject());

    // Moving off before the release reports nothing.
    T().OnMouseMove(Centre(t[0]));
    T().OnMouseDown(0, Centre(t[0]));
    T().OnMouseMove(Centre(t[2]));
    T().OnMouseUp(0, Centre(t[2]));
    EXPECT_EQ(0, host.Posted(QelM_ON_CLICK_WINUI_UI_TILE));
    // Nor does the right button.
    T().OnMouseDown(1, Centre(t[2]));
    T().OnMouseUp(1, Centre(t[2]));
    EXPECT_EQ(0, host.Posted(QelM_ON_CLICK_WINUI_UI_TILE));

    // The back button without a view: its own message, lParam 0.
    T().ShowNavigationButton(TRUE);
    host.Layout();
    CQelPWinUIBaseObject* pBack = T().GetCaptionButton(0);
    Click(Centre(pBack));
    ASSERT_EQ(1, host.Posted(QelM_ON_CLICK_WINUI_NAV_BACK_BUTTON));
    EXPECT_EQ(0, host.Last(QelM_ON_CLICK_WINUI_NAV_BACK_BUTTON)->lParam);
}

TEST_F(Surface, WithoutAHostWindowNothingIsClicked) {
    T().SetOwner(NULL);
    EXPECT_FALSE(T().OnClickObject(t[0]));
    EXPECT_EQ(nullptr, T().GetFocusedObject());
    // Nor located or hit on the screen.
    long x = 0, y = 0, cx = 0, cy = 0;
    EXPECT_EQ(S_FALSE, T().accLocation(&x, &y, &cx, &cy, TileChild(0)));
    EXPECT_EQ(S_FALSE, T().accLocation(&x, &y, &cx, &cy, TileChild(1)));
    VARIANT v;
    EXPECT_EQ(S_FALSE, T().accHitTest(0, 0, &v));
    T().SetOwner(&host.owner);
    EXPECT_TRUE(T().OnClickObject(t[0]));
    EXPECT_FALSE(T().OnClickObject(nullptr));
}

TEST_F(Surface, TooltipsShowTheTextOrTheNameBesideADescription) {
    CString tip, descr;
    EXPECT_FALSE(T().OnGetToolTip(Centre(t[0]), tip, descr));
    t[0]->SetToolTip(L"Tip");
    EXPECT_TRUE(T().OnGetToolTip(Centre(t[0]), tip, descr));
    EXPECT_EQ(L"Tip", tip);
    EXPECT_EQ(L"", descr);
    t[1]->SetToolTipDescription(L"More");
    EXPECT_TRUE(T().OnGetToolTip(Centre(t[1]), tip, descr));
    EXPECT_EQ(L"t1", tip);
    EXPECT_EQ(L"More", descr);
    EXPECT_FALSE(T().OnGetToolTip(CQelPPoint(590, 390), tip, descr));
}

TEST_F(Surface, TabWalksTilesCaptionsAndButtonsBothWays) {
    struct Step {
        bool shift;
        CQelPWinUIBaseObject* expected;
    } steps[] = {
        {false, t[0]},              // nothing focused: the first tile
        {false, g1},                // the next group's clickable caption
        {false, t[3]},              // the caption's first tile
        {false, b2},                // no caption of group 2: the last button
        {false, b1},                // the previous button
        {false, g1},                // before the first button: the first caption
        {true, t[0]},               // Shift from a caption: the group before
        {true, b1},                 // no caption of group 0: the first button
        {true, b2},                 // the next button
        {true, g1},                 // after the last button: the first caption
        {false, t[3]}, {true, g1},  // Shift from a tile: its own group's caption
    };
    int n = 0;
    for (const Step& s : steps) {
        objectstest::KeysDown().clear();
        if (s.shift) objectstest::KeysDown().insert(VK_SHIFT);
        EXPECT_TRUE(Key(VK_TAB)) << n;
        EXPECT_EQ(s.expected, T().GetFocusedObject()) << n++;
    }
    objectstest::KeysDown().clear();
    // Without buttons and captions, Tab from a tile has nowhere to go.
    T().RemoveAll();
    T().AddTile(new CQelPWinUITile(L"only", 0));
    host.Layout();
    EXPECT_TRUE(Key(VK_TAB));
    EXPECT_FALSE(Key(VK_TAB));
}

TEST_F(Surface, HomeEndAndArrowsMoveBetweenTiles) {
    struct Step {
        UINT key;
        CQelPWinUIBaseObject* expected;
    } steps[] = {
        {VK_RIGHT, t[0]},  // nothing focused: the first tile
        {VK_RIGHT, t[1]}, {VK_RIGHT, t[3]}, {VK_RIGHT, t[4]}, {VK_LEFT, t[3]}, {VK_LEFT, t[1]},
        {VK_HOME, t[0]},  {VK_DOWN, t[2]},  {VK_UP, t[0]},    {VK_END, t[4]},
    };
    int n = 0;
    for (const Step& s : steps) {
        EXPECT_TRUE(Key(s.key)) << n;
        EXPECT_EQ(s.expected, T().GetFocusedObject()) << n++;
    }
    // Nothing further right, nothing below: the focus stays.
    EXPECT_FALSE(Key(VK_RIGHT));
    EXPECT_FALSE(Key(VK_DOWN));
    EXPECT_EQ(t[4], T().GetFocusedObject());
    EXPECT_FALSE(Key('A'));

    EXPECT_TRUE(Key(VK_RETURN));
    ASSERT_EQ(1, host.Posted(QelM_ON_CLICK_WINUI_UI_TILE));
    EXPECT_EQ((LPARAM)t[4], host.Last(QelM_ON_CLICK_WINUI_UI_TILE)->lParam);
    T().SetFocusedObject(nullptr);
    EXPECT_FALSE(Key(VK_SPACE));
}

// Large (20, 10)..(210, 160) and a square tile (260, 10)..(350, 80) of the
// next group: only a probe from the large tile's upper row meets it.
TEST_F(Surface, ALargeTileProbesFromItsUpperRow) {
    T().RemoveAll();
    CQelPWinUITile* large = new CQelPWinUITile(L"L", CQelPWinUITile::Large);
    T().AddTile(large, 0);
    CQelPWinUITile* right = new CQelPWinUITile(L"R", 0);
    T().AddTile(right, 1);
    host.Layout();
    ASSERT_EQ(CQelPRect(20, 10, 210, 160), large->GetRect());
    ASSERT_EQ(CQelPRect(260, 10, 350, 80), right->GetRect());
    T().SetFocusedObject(large);
    EXPECT_TRUE(Key(VK_RIGHT));
    EXPECT_EQ(right, T().GetFocusedObject());
    EXPECT_TRUE(Key(VK_LEFT));
    EXPECT_EQ(large, T().GetFocusedObject());
}

TEST_F(Surface, DroppingATileNearAnotherPutsItBeforeOrAfterAndInThatGroup) {
    T().EnableTilesDragAndDrop(TRUE);
    // Grab t0 10 in from its corner and drop with its corner at (270, 70):
    // nearest is t3 (260, 64); its centre 315 is right of t3's (305).
    EXPECT_TRUE(T().OnMouseDown(0, CQelPPoint(30, 52)));
    EXPECT_TRUE(T().IsDragging());
    EXPECT_TRUE(T().IsCaptured());
    T().OnMouseMove(CQelPPoint(280, 80));
    EXPECT_TRUE(T().IsDraggedOut());
    EXPECT_EQ(CQelPPoint(270, 70), T().GetDragPosition());
    // Keys wait for the drag.
    EXPECT_FALSE(Key(VK_HOME));
    T().OnMouseUp(0, CQelPPoint(280, 80));
    EXPECT_FALSE(T().IsDragging());
    EXPECT_EQ(1, t[0]->GetGroup());
    const CQelPWinUITile* order1[] = {t[1], t[2], t[3], t[0], t[4]};
    for (int i = 0; i < 5; i++) EXPECT_EQ(order1[i], T().GetDisplayedTile(i)) << i;
    // The tile list keeps its order; a move is no click.
    EXPECT_EQ(t[0], T().GetTile(0));
    EXPECT_EQ(0, host.Posted(QelM_ON_CLICK_WINUI_UI_TILE));

    // Back in front of t1: the corner at (15, 45), its centre (60) left of t1's.
    host.Layout();
    const CQelPPoint grab = t[0]->GetRect().TopLeft();
    T().OnMouseDown(0, CQelPPoint(grab.x + 5, grab.y + 5));
    T().OnMouseMove(CQelPPoint(20, 50));
    T().OnMouseUp(0, CQelPPoint(20, 50));
    EXPECT_EQ(t[0], T().GetDisplayedTile(0));
    EXPECT_EQ(0, t[0]->GetGroup());
}

TEST_F(Surface, ADragThatNeverLeftItsTileIsAClickAndEscapeCancelsADrag) {
    T().EnableTilesDragAndDrop(TRUE);
    host.Layout();
    T().OnMouseMove(Centre(t[1]));
    T().OnMouseDown(0, Centre(t[1]));
    T().OnMouseMove(CQelPPoint(Centre(t[1]).x + 3, Centre(t[1]).y + 3));
    T().OnMouseUp(0, CQelPPoint(Centre(t[1]).x + 3, Centre(t[1]).y + 3));
    ASSERT_EQ(1, host.Posted(QelM_ON_CLICK_WINUI_UI_TILE));
    EXPECT_EQ((LPARAM)t[1], host.Last(QelM_ON_CLICK_WINUI_UI_TILE)->lParam);
    EXPECT_EQ(t[1], T().GetDisplayedTile(1));

    T().OnMouseDown(0, Centre(t[0]));
    T().OnMouseMove(CQelPPoint(400, 100));
    EXPECT_FALSE(Key(VK_ESCAPE));
    EXPECT_FALSE(T().IsDragging());
    T().OnMouseUp(0, CQelPPoint(400, 100));
    EXPECT_EQ(t[0], T().GetDisplayedTile(0));
    EXPECT_EQ(0, t[0]->GetGroup());
}

TEST_F(Surface, AccessibleChildrenAnswerForTheirElements) {
    host.owner.SetWindowText(L"");
    BSTR bstr = NULL;
    EXPECT_EQ(S_OK, T().get_accName(TileChild(0), &bstr));
    EXPECT_STREQ(L"WinUITiles", bstr);
    ::SysFreeString(bstr);
    T().SetCaption(L"Start");
    EXPECT_EQ(S_OK, T().get_accName(TileChild(0), &bstr));
    EXPECT_STREQ(L"Start", bstr);
    ::SysFreeString(bstr);
    EXPECT_EQ(S_OK, T().get_accDescription(TileChild(0), &bstr));
    EXPECT_STREQ(L"WinUITiles Table", bstr);
    ::SysFreeString(bstr);

    VARIANT v;
    EXPECT_EQ(S_OK, T().get_accRole(TileChild(0), &v));
    EXPECT_EQ(24, v.lVal);
    long count = 0;
    EXPECT_EQ(S_OK, T().get_accChildCount(&count));
    EXPECT_EQ(8, count);  // five tiles, one caption, two buttons
    const int nTile = T().GetAccChildIndex(t[3]);
    EXPECT_EQ(2, nTile);  // tiles from the last to the first
    EXPECT_EQ(6, T().GetAccChildIndex(g1));
    EXPECT_EQ(S_OK, T().get_accRole(TileChild(nTile), &v));
    EXPECT_EQ(43, v.lVal);
    EXPECT_EQ(S_OK, T().get_accRole(TileChild(6), &v));
    EXPECT_EQ(20, v.lVal);
    EXPECT_EQ(S_OK, T().get_accName(TileChild(nTile), &bstr));
    EXPECT_STREQ(L"t3", bstr);
    ::SysFreeString(bstr);
    EXPECT_EQ(S_FALSE, T().get_accValue(TileChild(nTile), &bstr));
    t[3]->SetBadgeNumber(12);
    EXPECT_EQ(S_OK, T().get_accValue(TileChild(nTile), &bstr));
    EXPECT_STREQ(L"12", bstr);
    ::SysFreeString(bstr);
    t[3]->SetText(L"body");
    EXPECT_EQ(S_OK, T().get_accDescription(TileChild(nTile), &bstr));
    EXPECT_STREQ(L"body", bstr);
    ::SysFreeString(bstr);
    EXPECT_EQ(S_OK, T().get_accDefaultAction(TileChild(nTile), &bstr));
    EXPECT_STREQ(L"Open", bstr);
    ::SysFreeString(bstr);
    EXPECT_EQ(S_OK, T().get_accState(TileChild(0), &v));
    EXPECT_EQ(0, v.lVal);
    EXPECT_EQ(S_OK, T().get_accState(TileChild(nTile), &v));
    EXPECT_EQ(0x300000, v.lVal);

    // Out of range and wrong kinds of ids.
    EXPECT_EQ(S_FALSE, T().get_accName(TileChild(99), &bstr));
    VARIANT bad;
    bad.vt = VT_BSTR;
    bad.bstrVal = NULL;
    EXPECT_EQ(E_INVALIDARG, T().get_accName(bad, &bstr));
    EXPECT_EQ(E_INVALIDARG, T().get_accChildCount(NULL));
    IDispatch* pDisp = NULL;
    EXPECT_EQ(S_FALSE, T().get_accChild(TileChild(1), &pDisp));
    EXPECT_EQ(nullptr, pDisp);

    // Location and hit test in screen coordinates.
    long x = 0, y = 0, cx = 0, cy = 0;
    EXPECT_EQ(S_OK, T().accLocation(&x, &y, &cx, &cy, TileChild(nTile)));
    POINT pt = {260, 64};
    ::ClientToScreen(host.owner.GetSafeHwnd(), &pt);
    EXPECT_EQ(pt.x, x);
    EXPECT_EQ(pt.y, y);
    EXPECT_EQ(90, cx);
    EXPECT_EQ(70, cy);

    // Selecting takes the focus; the default action clicks.
    {
        EventSeam seam;
        EXPECT_EQ(S_FALSE, T().accSelect(SELFLAG_ADDSELECTION, TileChild(nTile)));
        EXPECT_EQ(S_OK, T().accSelect(SELFLAG_TAKEFOCUS, TileChild(nTile)));
        EXPECT_EQ(t[3], T().GetFocusedObject());
        ASSERT_EQ(1u, FocusEvents().size());
        EXPECT_EQ((DWORD)EVENT_OBJECT_FOCUS, FocusEvents()[0].event);
        EXPECT_EQ(host.owner.GetSafeHwnd(), FocusEvents()[0].hwnd);
        EXPECT_EQ(OBJID_CLIENT, FocusEvents()[0].idObject);
        EXPECT_EQ(nTile, FocusEvents()[0].idChild);
        // The same object again raises nothing.
        T().SetFocusedObject(t[3]);
        EXPECT_EQ(1u, FocusEvents().size());
    }
    EXPECT_EQ(S_OK, T().get_accState(TileChild(nTile), &v));
    EXPECT_EQ(0x300006, v.lVal);
    EXPECT_EQ(S_OK, T().accDoDefaultAction(TileChild(nTile)));
    EXPECT_EQ(1, host.Posted(QelM_ON_CLICK_WINUI_UI_TILE));
    EXPECT_EQ(S_FALSE, T().accDoDefaultAction(TileChild(0)));
}

TEST_F(Surface, GroupCaptionsAreMadeUpdatedAndRemoved) {
    EXPECT_EQ(nullptr, T().SetGroupCaption(7, NULL));
    EXPECT_TRUE(T().IsDirty());
    CQelPWinUITilesGroupCaption* p = T().SetGroupCaption(1, L"Renamed", CQelPColor(RGB(1, 2, 3)), FALSE);
    EXPECT_EQ(g1, p);
    EXPECT_EQ(L"Renamed", p->GetName());
    EXPECT_FALSE(p->IsClickable());
    T().SetFocusedObject(p);
    EXPECT_EQ(nullptr, T().SetGroupCaption(1, NULL));
    EXPECT_EQ(nullptr, T().FindGroupCaption(1));
    EXPECT_EQ(nullptr, T().GetFocusedObject());
    EXPECT_EQ(0, T().GetGroupCaptionCount());
}

// ---------------------------------------------------------------------------
// A surface in its own control, which paints it (views need a painting host).

namespace {

class InControl : public ::testing::Test {
protected:
    void SetUp() override {
        parent.reset(new TestWindow(0, true));
        recorder.reset(new MessageRecorder(parent->Hwnd()));
        ctrl.SetGraphicsManager(new RecordingGraphicsManager);
        ASSERT_TRUE(ctrl.Create(CRect(0, 0, 400, 200), parent->Wnd(), 50, WS_CHILD | WS_VISIBLE));
        T().SetID(9);
        T().SetSquareSize(CQelPSize(100, 80));
        T().SetCaption(L"Home");
        for (int i = 0; i < 12; i++) {
            tiles.push_back(new CQelPWinUITile(L"t", 0));
            T().AddTile(tiles.back());
        }
        Paint();
    }
    void TearDown() override {
        if (ctrl.GetSafeHwnd() != NULL) ctrl.DestroyWindow();
    }
    CQelPWinUITiles& T() { return *ctrl.GetTiles(); }
    void Paint() { ::RedrawWindow(ctrl.GetSafeHwnd(), NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW); }
    int Count(UINT msg) { return recorder->Count(msg); }
    const MessageRecorder::Entry* Last(UINT msg) {
        const MessageRecorder::Entry* p = nullptr;
        for (const MessageRecorder::Entry& e : recorder->entries())
            if (e.msg == msg) p = &e;
        return p;
    }

    std::unique_ptr<TestWindow> parent;
    std::unique_ptr<MessageRecorder> recorder;
    CQelPWinUITilesCtrl ctrl;
    std::vector<CQelPWinUITile*> tiles;
};

}  // namespace

TEST_F(InControl, TheControlLaysOutOnPaintAndWantsAllKeysOnceItHasCaptionButtons) {
    EXPECT_EQ(CQelPRect(0, 0, 400, 200), T().GetRect());
    EXPECT_FALSE(tiles[0]->GetRect().IsRectEmpty());
    EXPECT_NE(DLGC_WANTALLKEYS, (UINT)::SendMessage(ctrl.GetSafeHwnd(), WM_GETDLGCODE, 0, 0));
    T().AddCaptionButton(new CQelPWinUITilesCaptionButton(3));
    EXPECT_EQ(DLGC_WANTALLKEYS, (UINT)::SendMessage(ctrl.GetSafeHwnd(), WM_GETDLGCODE, 0, 0));
}

// Scrolling into view lays the surface out again (position 0) and then steps
// the bar forward only as far as needed; a fully visible tile stays put.
TEST_F(InControl, EnsureVisibleStepsForwardFromTheStartUntilTheTileShows) {
    CQelPVisualScrollBar& bar = T().GetScrollBar();
    const double step = bar.GetStep();
    ASSERT_GT(step, 0.0);
    CQelPWinUITile* last = tiles.back();
    ASSERT_FALSE(T().IsFullyVisible(last));

    T().EnsureVisible(last);
    EXPECT_TRUE(T().IsFullyVisible(last));
    const double pos = bar.GetPos();
    EXPECT_GT(pos, 0.0);
    // Whole steps, the last one stopping at the end of the bar ...
    const double before = std::ceil(pos / step) * step - step;
    EXPECT_TRUE(pos == before + step || pos == bar.GetTotal() - bar.GetTrackLength()) << pos;
    // ... and one step less would not have shown it.
    EXPECT_GT(last->GetRect().right + (pos - before), T().GetViewRect().right);

    // The first tile: the layout pass alone brings it back.
    T().EnsureVisible(tiles[0]);
    EXPECT_EQ(0.0, bar.GetPos());
    EXPECT_TRUE(T().IsFullyVisible(tiles[0]));

    // One step on, a tile shown both there and at the start is left alone.
    T().OnMouseWheel(CQelPPoint(50, 100), -120);
    ASSERT_EQ(step, bar.GetPos());
    CQelPWinUITile* shown = nullptr;
    for (CQelPWinUITile* p : tiles)
        if (T().IsFullyVisible(p) && p->GetRect().right + step <= T().GetViewRect().right) shown = p;
    ASSERT_NE(nullptr, shown);
    T().EnsureVisible(shown);
    EXPECT_EQ(step, bar.GetPos());
}

// The caption bar does not scroll: moving the focus onto one of its buttons,
// or bringing it back to one when a view closes, leaves the tiles where the
// user scrolled them.
TEST_F(InControl, FocusOnACaptionButtonLeavesTheTilesWhereTheyAre) {
    CQelPWinUITilesCaptionButton* b1 = new CQelPWinUITilesCaptionButton(1);
    b1->SetName(L"b1");
    T().AddCaptionButton(b1);
    CQelPWinUITilesCaptionButton* b2 = new CQelPWinUITilesCaptionButton(2);
    b2->SetName(L"b2");
    b2->SetView(RUNTIME_CLASS(CQelPVisualContainerCtrl));
    T().AddCaptionButton(b2);
    Paint();
    CQelPVisualScrollBar& bar = T().GetScrollBar();
    const double step = bar.GetStep();
    ASSERT_GT(step, 0.0);
    ASSERT_GT(bar.GetTotal() - bar.GetTrackLength(), step);
    T().OnMouseWheel(CQelPPoint(50, 100), -120);
    ASSERT_EQ(step, bar.GetPos());

    CQelPWinUITiles::s_pfnGetAsyncKeyState = FakeKeyState;
    KeysDown().clear();
    T().SetFocusedObject(b2);
    EXPECT_TRUE(T().OnKeyboardDown(VK_TAB, 1, 0));
    EXPECT_EQ(b1, T().GetFocusedObject());
    EXPECT_EQ(step, bar.GetPos());
    CQelPWinUITiles::s_pfnGetAsyncKeyState = ::GetAsyncKeyState;

    // A view opened from the focused button: closing it gives the focus back
    // to the button and the tiles start from the beginning, as every layout
    // pass does.
    T().SetFocusedObject(b2);
    EXPECT_TRUE(T().OnClickObject(b2));
    ASSERT_NE(nullptr, T().GetViewWindow());
    T().CloseView();
    EXPECT_EQ(b2, T().GetFocusedObject());
    EXPECT_EQ(0.0, bar.GetPos());
}

TEST_F(InControl, AViewTakesThePlaceOfTheTilesAndClosingItReturnsTheFocusIntoView) {
    CQelPWinUITile* last = tiles.back();
    last->SetView(RUNTIME_CLASS(CQelPVisualContainerCtrl), 0, L"Detail");
    ASSERT_FALSE(T().IsFullyVisible(last));
    EXPECT_TRUE(T().OnClickObject(last));

    CWnd* pView = T().GetViewWindow();
    ASSERT_NE(nullptr, pView);
    ASSERT_TRUE(::IsWindow(pView->GetSafeHwnd()));
    EXPECT_EQ(ctrl.GetSafeHwnd(), ::GetParent(pView->GetSafeHwnd()));
    EXPECT_EQ(1, ::GetDlgCtrlID(pView->GetSafeHwnd()));
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CQelPVisualContainerCtrl)));
    EXPECT_EQ(last, T().GetViewOwner());
    for (CQelPWinUITile* p : tiles) EXPECT_FALSE(p->IsVisible());
    EXPECT_EQ(L"Detail", T().GetCaption());
    ASSERT_TRUE(T().IsNavigationButtonShown());
    EXPECT_EQ(L"后退", T().GetCaptionButton(0)->GetName());
    ASSERT_EQ(1, Count(QelM_ON_CREATE_WINUI_VIEW));
    EXPECT_EQ(0u, Last(QelM_ON_CREATE_WINUI_VIEW)->wParam);
    EXPECT_EQ((LPARAM)pView, Last(QelM_ON_CREATE_WINUI_VIEW)->lParam);
    EXPECT_EQ(0, Count(QelM_ON_CLICK_WINUI_UI_TILE));
    // The layout puts the view over the view rectangle.
    Paint();
    CRect rectView;
    pView->GetWindowRect(&rectView);
    ctrl.ScreenToClient(&rectView);
    EXPECT_EQ((CRect)T().GetViewRect(), rectView);
    long count = 0;
    T().get_accChildCount(&count);
    EXPECT_EQ(T().GetNavigationCount() + 1, count);

    // The same element again changes nothing.
    T().OpenView(last);
    EXPECT_EQ(pView, T().GetViewWindow());
    EXPECT_EQ(1, Count(QelM_ON_CREATE_WINUI_VIEW));

    // The back button closes the view.
    const HWND hwndView = pView->GetSafeHwnd();
    EXPECT_TRUE(T().OnClickObject(T().GetCaptionButton(0)));
    EXPECT_FALSE(::IsWindow(hwndView));
    EXPECT_EQ(nullptr, T().GetViewWindow());
    ASSERT_EQ(1, Count(QelM_ON_CLOSE_WINUI_VIEW));
    EXPECT_EQ(0, Last(QelM_ON_CLOSE_WINUI_VIEW)->lParam);
    EXPECT_EQ(L"Home", T().GetCaption());
    EXPECT_FALSE(T().IsNavigationButtonShown());
    EXPECT_EQ(0, T().GetCaptionButtonCount());
    EXPECT_EQ(last, T().GetFocusedObject());
    for (CQelPWinUITile* p : tiles) EXPECT_TRUE(p->IsVisible());
    EXPECT_TRUE(T().IsFullyVisible(last));
    EXPECT_GT(T().GetScrollBar().GetPos(), 0.0);
}

TEST_F(InControl, OpeningAnotherViewReplacesTheOpenOne) {
    tiles[0]->SetView(RUNTIME_CLASS(CQelPVisualContainerCtrl));
    tiles[1]->SetView(RUNTIME_CLASS(CQelPVisualContainerCtrl));
    T().OpenView(tiles[0]);
    const HWND hwndFirst = T().GetViewWindow()->GetSafeHwnd();
    T().OpenView(tiles[1]);
    EXPECT_FALSE(::IsWindow(hwndFirst));
    EXPECT_EQ(tiles[1], T().GetViewOwner());
    EXPECT_EQ(2, Count(QelM_ON_CREATE_WINUI_VIEW));
    EXPECT_EQ(1, T().GetCaptionButtonCount());

    // A view class that is no window makes no view: the open one closes and
    // the tiles show again.
    const HWND hwndSecond = T().GetViewWindow()->GetSafeHwnd();
    tiles[2]->SetView(RUNTIME_CLASS(CQelPWinUITile));
    T().OpenView(tiles[2]);
    EXPECT_EQ(nullptr, T().GetViewWindow());
    EXPECT_EQ(nullptr, T().GetViewOwner());
    EXPECT_FALSE(::IsWindow(hwndSecond));
    EXPECT_EQ(1, Count(QelM_ON_CLOSE_WINUI_VIEW));
    EXPECT_EQ(L"Home", T().GetCaption());
    EXPECT_EQ(0, T().GetCaptionButtonCount());
    for (CQelPWinUITile* p : tiles) EXPECT_TRUE(p->IsVisible());

    // Emptying the surface while a view is open takes the view's title away
    // with the view and its back button, and tells the owner the view is gone.
    T().OpenView(tiles[0]);
    ASSERT_NE(nullptr, T().GetViewWindow());
    ASSERT_EQ(L"t", T().GetCaption());
    const HWND hwndThird = T().GetViewWindow()->GetSafeHwnd();
    T().RemoveAll();
    EXPECT_EQ(0, T().GetTileCount());
    EXPECT_EQ(nullptr, T().GetViewWindow());
    EXPECT_FALSE(::IsWindow(hwndThird));
    EXPECT_EQ(nullptr, T().GetViewOwner());
    EXPECT_FALSE(T().IsNavigationButtonShown());
    EXPECT_EQ(L"Home", T().GetCaption());
    ASSERT_EQ(2, Count(QelM_ON_CLOSE_WINUI_VIEW));
    EXPECT_EQ(0, Last(QelM_ON_CLOSE_WINUI_VIEW)->lParam);
    // With no view open there is nothing to tell.
    T().RemoveAll();
    EXPECT_EQ(2, Count(QelM_ON_CLOSE_WINUI_VIEW));
}

TEST_F(Surface, LeavingOrCancellingForgetsTheHotAndPressedElements) {
    T().OnMouseMove(Centre(t[1]));
    T().OnMouseDown(0, Centre(t[1]));
    ASSERT_EQ(t[1], T().GetHotObject());
    ASSERT_EQ(t[1], T().GetPressedObject());
    T().OnMouseLeave();
    EXPECT_EQ(nullptr, T().GetHotObject());
    EXPECT_EQ(nullptr, T().GetPressedObject());

    T().OnMouseMove(Centre(t[2]));
    T().OnMouseDown(0, Centre(t[2]));
    T().OnCancelMode();
    EXPECT_EQ(nullptr, T().GetHotObject());
    EXPECT_EQ(nullptr, T().GetPressedObject());
    T().OnMouseUp(0, Centre(t[2]));  // the press was cancelled: no click
    EXPECT_EQ(0, host.Posted(QelM_ON_CLICK_WINUI_UI_TILE));

    // The hand over an element; elsewhere the base cursor handling.
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    EXPECT_TRUE(T().OnSetMouseCursor(Centre(t[0])));
    EXPECT_EQ(g_QelGlobalData.GetHandCursor(), ::GetCursor());
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    T().OnSetMouseCursor(CQelPPoint(T().GetRect().right - 2, T().GetCaptionRect().bottom + 1));
    EXPECT_NE(g_QelGlobalData.GetHandCursor(), ::GetCursor());
}

// While a library popup menu is shown the surface neither presses, lights
// nor explains its elements, and leaves the cursor to the base handling.
TEST_F(Surface, WhileAPopupMenuIsShownTheMouseAndTooltipsAreLeftAlone) {
    t[0]->SetToolTip(L"Tip");
    struct MenuScope {
        CQelPPopupMenu menu;
        CQelPPopupMenu* saved = QelActivePopupMenu;
        MenuScope() { QelActivePopupMenu = &menu; }
        ~MenuScope() { QelActivePopupMenu = saved; }
    };
    CString tip, descr;
    {
        MenuScope scope;
        T().OnMouseMove(Centre(t[0]));
        EXPECT_EQ(nullptr, T().GetHotObject());
        EXPECT_FALSE(T().OnMouseDown(0, Centre(t[0])));
        EXPECT_EQ(nullptr, T().GetPressedObject());
        EXPECT_FALSE(T().OnGetToolTip(Centre(t[0]), tip, descr));
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        T().OnSetMouseCursor(Centre(t[0]));
        EXPECT_NE(g_QelGlobalData.GetHandCursor(), ::GetCursor());
    }
    // Without the menu the same moves take effect.
    T().OnMouseMove(Centre(t[0]));
    EXPECT_EQ(t[0], T().GetHotObject());
    T().OnMouseDown(0, Centre(t[0]));
    EXPECT_EQ(t[0], T().GetPressedObject());
    EXPECT_TRUE(T().OnGetToolTip(Centre(t[0]), tip, descr));
    EXPECT_TRUE(T().OnSetMouseCursor(Centre(t[0])));
    EXPECT_EQ(g_QelGlobalData.GetHandCursor(), ::GetCursor());
}

TEST_F(Surface, ScaleRatioScalesTheTileFormatsMarginsCellAndCornersOnly) {
    typedef CQelPWinUITiles W;
    double before[W::FormatCount];
    for (int i = 0; i < W::FormatCount; i++) before[i] = T().GetTextFormat((W::TextFormat)i).GetFontSize();
    T().SetScaleRatio(CQelPSize(2, 1.5));
    T().SetDirty(FALSE);
    T().OnScaleRatioChanged(CQelPSize(1, 1));
    EXPECT_TRUE(T().IsDirty());
    EXPECT_EQ(20.0, T().GetHorzMargin());
    EXPECT_EQ(15.0, T().GetVertMargin());
    EXPECT_EQ(CQelPSize(200, 120), T().GetSquareSize());
    EXPECT_EQ(CQelPSize(100, 80), T().GetSquareSizeUnscaled());
    EXPECT_EQ(40.0, T().GetCornerRadius());
    for (int i = 0; i < W::FormatCount; i++) {
        const bool tileFormat = i >= W::FormatTileHeader;
        const double expected = tileFormat ? (float)(before[i] * 1.5) : before[i];
        EXPECT_NEAR(expected, T().GetTextFormat((W::TextFormat)i).GetFontSize(), 1e-3) << i;
    }
}
