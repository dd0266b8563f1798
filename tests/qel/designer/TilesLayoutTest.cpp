// The tiles layout: the caption bar and its buttons, column blocks two cells
// wide, single-row mode, where groups start, the vertical layout, the
// accessible navigation list, and scrolling by wheel, scroll buttons and pan
// gestures (every layout pass starts again from position 0).
#include <windows.h>

#include <gtest/gtest.h>
#include <vector>

#include "ObjectsTestSupport.h"

using namespace objectstest;

namespace {

typedef ObjectHost<CQelPWinUITiles> TilesHost;

// Cells of 100 x 80, margins 10: without a caption the view is
// (20, 10)..(580, 390) on a 600 x 400 surface.
class Layout : public ::testing::Test {
protected:
    explicit Layout(const CQelPRect& rect = CQelPRect(0, 0, 600, 400)) : host(rect) {
        host.object.SetSquareSize(CQelPSize(100, 80));
    }
    CQelPWinUITile* Add(int type, int group = 0, const wchar_t* name = L"") {
        CQelPWinUITile* p = new CQelPWinUITile(name, type);
        host.object.AddTile(p, group);
        return p;
    }
    CQelPWinUITilesCaptionButton* Button(const CString& name) {
        CQelPWinUITilesCaptionButton* p = new CQelPWinUITilesCaptionButton;
        p->SetName(name);
        host.object.AddCaptionButton(p);
        return p;
    }
    TilesHost host;
};

CQelPRect Cell(double x, double y, double w = 100, double h = 80) { return CQelPRect(x, y, x + w - 10, y + h - 10); }

}  // namespace

TEST_F(Layout, CaptionTextBetweenTheBackButtonAndTheButtonsOnTheRight) {
    host.object.SetCaption(L"Caption");
    CQelPWinUITilesCaptionButton* b1 = Button(L"Ab");
    CQelPWinUITilesCaptionButton* b2 = Button(L"Cd");
    host.object.ShowNavigationButton(TRUE);
    Add(0);
    host.Layout();
    // 10 + the back button's 34 is the tallest part.
    EXPECT_EQ(CQelPRect(0, 0, 600, 44), host.object.GetCaptionRect());
    EXPECT_EQ(CQelPRect(20, 5, 54, 39), host.object.GetCaptionButton(0)->GetRect());
    EXPECT_EQ(CQelPRect(573, 11, 599, 33), b1->GetRect());
    EXPECT_EQ(CQelPRect(546, 11, 572, 33), b2->GetRect());
    EXPECT_EQ(55.0, host.object.GetCaptionLeftLimit());
    EXPECT_EQ(545.0, host.object.GetCaptionRightLimit());
    EXPECT_EQ(CQelPRect(20, 54, 580, 390), host.object.GetViewRect());

    // The caption text is drawn between the limits, less a margin each side.
    RecordingGraphicsManager gm;
    host.object.OnDraw(&gm, host.object.GetRect(), 3);
    bool found = false;
    for (const RecordingGraphicsManager::Call& c : gm.calls)
        if (c.name == "DrawText" && c.text == L"Caption") {
            EXPECT_EQ((std::vector<double>{65, 0, 535, 44, 7}), c.args);
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(Layout, ButtonsThatDoNotFitAndButtonsWithoutSizeGetNoRectangle) {
    host.object.ShowNavigationButton(TRUE);
    CQelPWinUITilesCaptionButton* empty = Button(L"");
    CQelPWinUITilesCaptionButton* wide = Button(CString(L'x', 80));
    Add(0);
    host.Layout();
    EXPECT_TRUE(empty->GetRect().IsRectEmpty());
    EXPECT_TRUE(wide->GetRect().IsRectEmpty());
    EXPECT_EQ(-2147483648.0, host.object.GetCaptionRightLimit());

    // No caption and no buttons: no caption bar, tiles from the top margin.
    TilesHost bare;
    bare.object.SetSquareSize(CQelPSize(100, 80));
    CQelPWinUITile* t = new CQelPWinUITile(L"", 0);
    bare.object.AddTile(t);
    bare.Layout();
    EXPECT_TRUE(bare.object.GetCaptionRect().IsRectEmpty());
    EXPECT_EQ(Cell(20, 10), t->GetRect());
}

TEST_F(Layout, HorizontalLayoutFillsBlocksTwoCellsWide) {
    CQelPWinUITile* s1 = Add(0);
    CQelPWinUITile* s2 = Add(0);
    CQelPWinUITile* s3 = Add(0);
    CQelPWinUITile* w1 = Add(1);
    CQelPWinUITile* s4 = Add(0);
    CQelPWinUITile* s5 = Add(0);
    CQelPWinUITile* s6 = Add(0);
    CQelPWinUITile* large = Add(2);
    host.Layout();
    EXPECT_EQ(Cell(20, 10), s1->GetRect());
    EXPECT_EQ(Cell(120, 10), s2->GetRect());
    EXPECT_EQ(Cell(20, 90), s3->GetRect());
    // A wide tile after a single square one starts a new row.
    EXPECT_EQ(Cell(20, 170, 200), w1->GetRect());
    // A square tile after a wide one starts at the block's left.
    EXPECT_EQ(Cell(20, 250), s4->GetRect());
    EXPECT_EQ(Cell(120, 250), s5->GetRect());
    // 330 + 80 passes the view's bottom (390): the next block.
    EXPECT_EQ(Cell(220, 10), s6->GetRect());
    EXPECT_EQ(Cell(220, 90, 200, 160), large->GetRect());
    EXPECT_EQ(420.0, host.object.GetContentExtent());
}

TEST_F(Layout, AViewShorterThanTwoRowsPutsEveryTileInOneRow) {
    host.object.SetRect(CQelPRect(0, 0, 600, 150));
    CQelPWinUITile* s1 = Add(0);
    CQelPWinUITile* w1 = Add(1);
    CQelPWinUITile* s2 = Add(0);
    host.Layout();
    EXPECT_EQ(Cell(20, 10), s1->GetRect());
    EXPECT_EQ(Cell(120, 10, 200), w1->GetRect());
    EXPECT_EQ(Cell(320, 10), s2->GetRect());
}

TEST_F(Layout, GroupsStartAfterTheFarthestCellAndTakeTheirCaptions) {
    host.object.SetGroupCaption(0, L"First");
    host.object.SetGroupCaption(1, L"Second");
    CQelPWinUITile* a = Add(0);
    CQelPWinUITile* b = Add(0, 1);
    CQelPWinUITile* c = Add(0, 1);
    host.Layout();
    // Below a caption (12 high) the tiles keep a margin: y = 10 + 12 + 10.
    EXPECT_EQ(Cell(20, 32), a->GetRect());
    EXPECT_EQ(Cell(160, 32), b->GetRect());
    EXPECT_EQ(Cell(260, 32), c->GetRect());
    const CQelPWinUITilesGroupCaption* g0 = host.object.FindGroupCaption(0);
    const CQelPWinUITilesGroupCaption* g1 = host.object.FindGroupCaption(1);
    EXPECT_EQ(CQelPRect(20, 10, 110, 22), g0->GetRect());
    EXPECT_EQ(CQelPRect(160, 10, 350, 22), g1->GetRect());
    EXPECT_EQ(CQelPRect(20, 10, 110, 102), g0->GetGroupRect());
    EXPECT_EQ(CQelPRect(160, 10, 350, 102), g1->GetGroupRect());
}

TEST_F(Layout, TilesOfOneGroupApartInTheDisplayOrderStartABlockEachTime) {
    CQelPWinUITile* x = new CQelPWinUITile(L"", 0);
    x->SetImportance(5);
    host.object.AddTile(x, 0);
    CQelPWinUITile* y = Add(0, 1);
    CQelPWinUITile* z = Add(0, 0);
    // Display order z, y, x: group 0, 1 and 0 again.
    ASSERT_EQ(z, host.object.GetDisplayedTile(0));
    ASSERT_EQ(x, host.object.GetDisplayedTile(2));
    host.Layout();
    EXPECT_EQ(Cell(20, 10), z->GetRect());
    EXPECT_EQ(Cell(160, 10), y->GetRect());
    EXPECT_EQ(Cell(300, 10), x->GetRect());
}

TEST_F(Layout, WhenGroupZeroHasNoTileTheFirstGroupStartsTwoCellsIn) {
    host.object.SetGroupCaption(0, L"Nobody");
    host.object.SetGroupCaption(3, L"Later");
    CQelPWinUITile* a = Add(0, 3);
    host.Layout();
    // B + 2 W0 + 4 mH.
    EXPECT_EQ(Cell(260, 32), a->GetRect());
    EXPECT_TRUE(host.object.FindGroupCaption(0)->GetRect().IsRectEmpty());
    EXPECT_EQ(CQelPRect(260, 10, 350, 22), host.object.FindGroupCaption(3)->GetRect());

    // Vertical: 2 H0 + 4 mV below the first row position.
    host.object.SetHorzLayout(FALSE);
    host.Layout();
    EXPECT_EQ(Cell(20, 32 + 160 + 40 + 22), a->GetRect());
}

TEST_F(Layout, VerticalLayoutWrapsRowsAndGivesLargeTilesTheWideSize) {
    host.object.SetHorzLayout(FALSE);
    std::vector<CQelPWinUITile*> row;
    for (int i = 0; i < 6; i++) row.push_back(Add(0));
    CQelPWinUITile* large = Add(2);
    CQelPWinUITile* other = Add(0, 1);
    host.Layout();
    for (int i = 0; i < 5; i++) EXPECT_EQ(Cell(20 + 100 * i, 10), row[i]->GetRect()) << i;
    EXPECT_EQ(Cell(20, 90), row[5]->GetRect());
    EXPECT_EQ(CQelPSize(200, 80), large->GetSize());
    EXPECT_EQ(Cell(120, 90, 200), large->GetRect());
    // The next group 2 margins below the farthest cell edge (170).
    EXPECT_EQ(Cell(20, 190), other->GetRect());
    EXPECT_EQ(270.0, host.object.GetContentExtent());
}

TEST_F(Layout, InvisibleTilesTakeNoPlaceAndTheNavigationListRunsBackwards) {
    CQelPWinUITilesCaptionButton* b1 = Button(L"b1");
    CQelPWinUITilesCaptionButton* b2 = Button(L"b2");
    host.object.SetGroupCaption(0, L"g0");
    host.object.SetGroupCaption(1, L"g1");
    CQelPWinUITile* t1 = Add(0);
    CQelPWinUITile* hidden = Add(0);
    CQelPWinUITile* t2 = Add(0, 1);
    hidden->SetVisible(FALSE);
    host.Layout();
    EXPECT_TRUE(hidden->GetRect().IsRectEmpty());
    const CQelPWinUIBaseObject* expected[] = {t2, t1, host.object.FindGroupCaption(1), host.object.FindGroupCaption(0),
                                              b2, b1};
    ASSERT_EQ(6, host.object.GetNavigationCount());
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(expected[i], host.object.GetAccChild(i + 1)) << i;
        EXPECT_EQ(i + 1, host.object.GetAccChildIndex(expected[i])) << i;
    }
    EXPECT_EQ(0, host.object.GetAccChildIndex(hidden));
    EXPECT_EQ(nullptr, host.object.GetAccChild(7));

    // Without tiles the pass ends after the caption bar.
    host.object.RemoveAll();
    Button(L"b");
    host.Layout();
    EXPECT_EQ(0, host.object.GetNavigationCount());
}

namespace {

// Twelve square tiles in six columns of two rows on a 400 x 200 surface
// (view (20, 10)..(380, 190)): the content reaches 620, past the width.
class Scrolling : public Layout {
protected:
    Scrolling() : Layout(CQelPRect(0, 0, 400, 200)) {}
    void SetUp() override {
        for (int i = 0; i < 12; i++) tiles.push_back(Add(0));
        host.Layout();
    }
    CQelPVisualScrollBar& Bar() { return host.object.GetScrollBar(); }
    std::vector<CQelPWinUITile*> tiles;
};

}  // namespace

TEST_F(Scrolling, TheBarRunsAlongTheBottomAndTheWheelStepsPerNotch) {
    ASSERT_FALSE(Bar().GetRect().IsRectEmpty());
    EXPECT_TRUE(Bar().IsHorizontal());
    EXPECT_EQ(200.0 - ::GetSystemMetrics(SM_CYHSCROLL) + 0.5, Bar().GetRect().top);
    EXPECT_EQ(100.0, Bar().GetStep());
    EXPECT_EQ(host.object.GetContentExtent(), Bar().GetTotal());
    const double x0 = tiles[0]->GetRect().left;

    EXPECT_TRUE(host.object.OnMouseWheel(CQelPPoint(50, 50), -119));
    EXPECT_EQ(0.0, Bar().GetPos());
    EXPECT_TRUE(host.object.OnMouseWheel(CQelPPoint(50, 50), -240));
    EXPECT_EQ(200.0, Bar().GetPos());
    EXPECT_EQ(x0 - 200.0, tiles[0]->GetRect().left);
    EXPECT_TRUE(host.object.OnMouseWheel(CQelPPoint(50, 50), 120));
    EXPECT_EQ(100.0, Bar().GetPos());
    EXPECT_EQ(x0 - 100.0, tiles[0]->GetRect().left);

    // A layout pass starts again from position 0.
    host.object.SetDirty(TRUE, FALSE);
    host.Layout();
    EXPECT_EQ(0.0, Bar().GetPos());
    EXPECT_EQ(x0, tiles[0]->GetRect().left);

    // The forward button repeats forward.
    host.object.OnAutoRepeat(1002, Bar().GetSecondButtonRect().CenterPoint());
    EXPECT_EQ(100.0, Bar().GetPos());
    host.object.OnAutoRepeat(1001, Bar().GetFirstButtonRect().CenterPoint());
    EXPECT_EQ(0.0, Bar().GetPos());
}

TEST_F(Scrolling, PanMovesTheContentAndReportsWhatItAskedBeyondAnEnd) {
    const double dblMax = Bar().GetTotal() - Bar().GetTrackLength();
    CQelPSize over;
    EXPECT_TRUE(host.object.OnGesturePan(CQelPPoint(300, 50), CQelPPoint(250, 50), over));
    EXPECT_EQ(50.0, Bar().GetPos());
    EXPECT_EQ(CQelPSize(), over);
    // Back past the start: the position stops at 0 and keeps nothing over...
    EXPECT_TRUE(host.object.OnGesturePan(CQelPPoint(250, 50), CQelPPoint(330, 50), over));
    EXPECT_EQ(0.0, Bar().GetPos());
    // ... and a pan at the start reports the excess, positive.
    EXPECT_TRUE(host.object.OnGesturePan(CQelPPoint(250, 50), CQelPPoint(280, 50), over));
    EXPECT_EQ(30.0, over.width);
    // Past the end: negative.
    over = CQelPSize();
    host.object.OnGesturePan(CQelPPoint(900, 50), CQelPPoint(0, 50), over);
    EXPECT_EQ(dblMax, Bar().GetPos());
    over = CQelPSize();
    EXPECT_TRUE(host.object.OnGesturePan(CQelPPoint(300, 50), CQelPPoint(260, 50), over));
    EXPECT_EQ(-40.0, over.width);
    EXPECT_EQ(0.0, over.height);

    CQelPGestureConfig config;
    EXPECT_TRUE(host.object.GetGestureConfig(&config));
    EXPECT_NE(nullptr, config.GetEntry(GID_PAN));
}

TEST_F(Layout, WithoutAScrollBarWheelAndPanAreNotTaken) {
    Add(0);
    host.Layout();
    EXPECT_TRUE(host.object.GetScrollBar().GetRect().IsRectEmpty());
    EXPECT_FALSE(host.object.OnMouseWheel(CQelPPoint(10, 10), -240));
    CQelPSize over;
    EXPECT_FALSE(host.object.OnGesturePan(CQelPPoint(300, 50), CQelPPoint(200, 50), over));
}

TEST_F(Layout, VerticalScrollBarStartsBelowTheCaptionBar) {
    host.object.SetHorzLayout(FALSE);
    host.object.SetCaption(L"Top");
    for (int i = 0; i < 30; i++) Add(0);
    host.Layout();
    const CQelPRect& r = host.object.GetScrollBar().GetRect();
    ASSERT_FALSE(r.IsRectEmpty());
    EXPECT_FALSE(host.object.GetScrollBar().IsHorizontal());
    EXPECT_EQ(600.0 - ::GetSystemMetrics(SM_CXVSCROLL) + 0.5, r.left);
    EXPECT_EQ(22.0 + 0.5, r.top);
    EXPECT_EQ(80.0, host.object.GetScrollBar().GetStep());
}

// A new tile goes before the first tile of a greater group or a greater
// importance, else to the end: groups ascend and, within equal keys, tiles
// keep the order they were added in.
TEST_F(Layout, ANewTileGoesBeforeTheFirstOfAGreaterGroupOrImportance) {
    struct Step {
        const wchar_t* name;
        int group, importance;
    } steps[] = {{L"a", 0, 0}, {L"b", 1, 0}, {L"c", 0, 0}, {L"d", 0, 5}, {L"e", 1, -1}};
    for (const Step& s : steps) {
        CQelPWinUITile* p = new CQelPWinUITile(s.name, 0);
        p->SetImportance(s.importance);
        host.object.AddTile(p, s.group);
    }
    std::vector<CString> order;
    for (int i = 0; i < 5; i++) order.push_back(host.object.GetDisplayedTile(i)->GetName());
    EXPECT_EQ((std::vector<CString>{L"e", L"a", L"c", L"d", L"b"}), order);
}

// A tile counts as fully visible when it lies inside the view along the
// scrolling axis (edges included); one longer than the view only needs its
// near edge inside; a tile without a rectangle never does.
TEST_F(Scrolling, ATileIsFullyVisibleWhenItsSpanAlongTheBarLiesInTheView) {
    tiles[11]->SetVisible(FALSE);
    host.object.SetDirty(TRUE, FALSE);
    host.Layout();
    ASSERT_EQ(Cell(320, 10), tiles[5]->GetRect());
    ASSERT_TRUE(tiles[11]->GetRect().IsRectEmpty());
    CQelPSize over;
    ASSERT_TRUE(host.object.OnGesturePan(CQelPPoint(300, 50), CQelPPoint(270, 50), over));
    ASSERT_EQ(30.0, Bar().GetPos());
    // Columns now start at -10, 90, 190, 290, 390, 490 (view 20..380).
    const struct {
        int tile;
        BOOL visible;
    } cases[] = {
        {0, FALSE},   // -10..80: left before the view
        {1, TRUE},    // 90..180
        {2, FALSE},   // second row of the first column
        {5, TRUE},    // 290..380: right edge on the view's
        {8, FALSE},   // 390..480
        {11, FALSE},  // not laid out
    };
    for (const auto& c : cases) EXPECT_EQ(c.visible, host.object.IsFullyVisible(tiles[c.tile])) << c.tile;
    EXPECT_FALSE(host.object.IsFullyVisible(nullptr));
    // One unit back the fourth column passes the view's right edge.
    ASSERT_TRUE(host.object.OnGesturePan(CQelPPoint(300, 50), CQelPPoint(301, 50), over));
    ASSERT_EQ(29.0, Bar().GetPos());
    EXPECT_FALSE(host.object.IsFullyVisible(tiles[5]));
    EXPECT_TRUE(host.object.IsFullyVisible(tiles[1]));
}

TEST_F(Layout, ATileLongerThanTheViewIsFullyVisibleFromItsNearEdge) {
    // Horizontal: cells of 300, a large tile two cells wide (590) in a view
    // 560 wide.
    host.object.SetSquareSize(CQelPSize(300, 80));
    CQelPWinUITile* large = Add(2);
    host.Layout();
    ASSERT_EQ(Cell(20, 10, 600, 160), large->GetRect());
    EXPECT_TRUE(host.object.IsFullyVisible(large));

    // Vertical: cells 300 high in a view 380 high.
    host.object.SetHorzLayout(FALSE);
    host.object.SetSquareSize(CQelPSize(100, 300));
    host.object.RemoveAll();
    CQelPWinUITile* first = Add(0);
    host.Layout();
    ASSERT_EQ(Cell(20, 10, 100, 300), first->GetRect());
    EXPECT_TRUE(host.object.IsFullyVisible(first));
    host.object.SetSquareSize(CQelPSize(100, 400));
    host.object.SetDirty(TRUE, FALSE);
    host.Layout();
    ASSERT_EQ(Cell(20, 10, 100, 400), first->GetRect());
    EXPECT_TRUE(host.object.IsFullyVisible(first));
}

// Without a host window nothing is scrolled into view.
TEST_F(Scrolling, NothingIsScrolledIntoViewWithoutAHostWindow) {
    ASSERT_FALSE(host.object.IsFullyVisible(tiles[10]));
    host.object.SetOwner(nullptr);
    host.object.EnsureVisible(tiles[10]);
    EXPECT_EQ(0.0, Bar().GetPos());
    EXPECT_FALSE(host.object.IsFullyVisible(tiles[10]));
    host.object.EnsureVisible(nullptr);
    EXPECT_EQ(0.0, Bar().GetPos());
}
