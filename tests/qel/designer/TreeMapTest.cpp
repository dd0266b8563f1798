// The tree map: children in descending order of value, the split by half
// weight with its one-unit separators, slice-and-dice, ranges that weigh
// nothing, the colours of nested groups, drawing, clicks and tooltips.
#include <windows.h>

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPTreeMap.h"
#include "ObjectsTestSupport.h"
#include "QelRegisteredMessages.h"

using namespace objectstest;

namespace {

typedef ObjectHost<CQelPTreeMap> MapHost;

std::vector<double> Values(const CQelPTreeMapGroup& g) {
    std::vector<double> v;
    for (int i = 0; i < g.GetChildCount(); i++) v.push_back(g.GetChild(i)->GetValue());
    return v;
}

CQelPColor Lighter(COLORREF clr, double ratio) {
    CQelPColor c(clr);
    c.MakeLighter(ratio);
    return c;
}

}  // namespace

TEST(TreeMap, ChildrenStayInDescendingOrderAndGroupsSumTheirPositiveValues) {
    CQelPTreeMapGroup group(CQelPBrush(CQelPColor(RGB(200, 0, 0))), L"g", CQelPColor());
    for (double v : {10.0, 60.0, -5.0, 30.0, 60.0}) group.AddChild(new CQelPTreeMapNode(v));
    EXPECT_EQ((std::vector<double>{60, 60, 30, 10, -5}), Values(group));
    EXPECT_EQ(160.0, group.GetValue());
    EXPECT_EQ(100.0, group.GetSum(1, 4));
    group.RemoveAll();
    EXPECT_EQ(0, group.GetChildCount());
    EXPECT_EQ(0.0, group.GetValue());
}

// The caption background is fixed when the group is made: the colour it was
// made with, darkened by 0.1, even after a parent recoloured its fill.
TEST(TreeMap, TheCaptionBrushKeepsTheColourTheGroupWasMadeWith) {
    CQelPTreeMapGroup parent(CQelPBrush(CQelPColor(RGB(0, 0, 200))), L"p", CQelPColor());
    CQelPTreeMapGroup* g = new CQelPTreeMapGroup(CQelPBrush(CQelPColor(RGB(200, 0, 0))), L"g", CQelPColor());
    g->AddChild(new CQelPTreeMapNode(1));
    parent.AddChild(new CQelPTreeMapNode(5));
    parent.AddChild(g);  // second of two: recoloured lighter
    ASSERT_NE(CQelPColor(RGB(200, 0, 0)), g->GetFillBrush().GetColor());
    CQelPColor expected(RGB(200, 0, 0));
    expected.MakeDarker(0.1);
    EXPECT_EQ(expected, g->GetCaptionBrush().GetColor());
    g->SetFillBrush(CQelPBrush(CQelPColor(RGB(0, 200, 0))));
    EXPECT_EQ(expected, g->GetCaptionBrush().GetColor());
    CQelPTreeMapGroup plain;
    EXPECT_TRUE(plain.GetCaptionBrush().IsEmpty());
}

// A group made without a fill, label and format (the tree map's root among
// them) has empty brushes and an empty format: the labels of the top-level
// nodes are drawn in the root's format, leading and top aligned, until the
// application gives the root a format of its own.
TEST(TreeMap, AGroupMadeWithoutArgumentsAndTheRootHaveEmptyBrushesAndFormat) {
    CQelPTreeMapGroup plain;
    CQelPTreeMap map;
    for (const CQelPTreeMapGroup* g : {&plain, &map.GetRoot()}) {
        EXPECT_TRUE(g->GetTextFormat().GetFontFamily().IsEmpty());
        EXPECT_EQ(0.0f, g->GetTextFormat().GetFontSize());
        EXPECT_EQ(0, g->GetTextFormat().GetTextAlignment());
        EXPECT_EQ(0, g->GetTextFormat().GetTextVerticalAlignment());
        EXPECT_TRUE(g->GetCaptionTextBrush().IsEmpty());
        EXPECT_TRUE(g->GetFillBrush().IsEmpty());
    }
    EXPECT_TRUE(map.GetRoot().IsRoot());
    EXPECT_EQ(1.0, map.GetRoot().GetHorzMargin());
    EXPECT_EQ(1.0, map.GetRoot().GetVertMargin());
}

// The root takes its 1-unit margins: content (1, 1)..(401, 201).
TEST(TreeMap, SplitByHalfWeightPutsTheLargestOnTheLeftOfAWideRectangle) {
    MapHost host(CQelPRect(0, 0, 402, 202));
    CQelPTreeMapNode* a = new CQelPTreeMapNode(60, L"a");
    CQelPTreeMapNode* b = new CQelPTreeMapNode(30, L"b");
    CQelPTreeMapNode* c = new CQelPTreeMapNode(10, L"c");
    host.object.AddNode(c);
    host.object.AddNode(a);
    host.object.AddNode(b);
    host.Layout();
    EXPECT_EQ(CQelPRect(1, 1, 241, 201), a->GetRect());
    // The rest, one unit to the right, is taller than wide: sliced downwards.
    EXPECT_EQ(242.0, b->GetRect().left);
    EXPECT_EQ(401.0, b->GetRect().right);
    EXPECT_EQ(1.0, b->GetRect().top);
    EXPECT_EQ(151.0, b->GetRect().bottom);
    EXPECT_EQ(CQelPRect(242, 151, 401, 201), c->GetRect());
    EXPECT_EQ(a, host.object.HitTestNode(CQelPPoint(100, 100)));
    EXPECT_EQ(nullptr, host.object.HitTestNode(CQelPPoint(0, 0)));
}

TEST(TreeMap, SliceAndDiceAlternatesDirectionWithDepth) {
    MapHost host(CQelPRect(0, 0, 102, 52));
    host.object.SetLayoutType(0);
    CQelPTreeMapGroup* g = new CQelPTreeMapGroup(CQelPBrush(CQelPColor(RGB(0, 0, 200))), L"", CQelPColor());
    g->SetMargins(0, 0);
    CQelPTreeMapNode* n1 = new CQelPTreeMapNode(3);
    CQelPTreeMapNode* n2 = new CQelPTreeMapNode(1);
    g->AddChild(n1);
    g->AddChild(n2);
    CQelPTreeMapNode* n3 = new CQelPTreeMapNode(1);
    host.object.AddNode(g);
    host.object.AddNode(n3);
    host.Layout();
    // Root (depth 0) across: g 80 % of 100, n3 the rest; g (depth 1) downwards.
    EXPECT_EQ(CQelPRect(1, 1, 81, 51), g->GetRect());
    EXPECT_EQ(CQelPRect(81, 1, 101, 51), n3->GetRect());
    EXPECT_EQ(CQelPRect(1, 1, 81, 38.5), n1->GetRect());
    EXPECT_EQ(CQelPRect(1, 38.5, 81, 51), n2->GetRect());
}

TEST(TreeMap, RangesThatWeighNothingGiveEmptyRectanglesWithoutDividingByZero) {
    for (int type : {0, 1}) {
        MapHost host(CQelPRect(0, 0, 200, 100));
        host.object.SetLayoutType(type);
        std::vector<CQelPTreeMapNode*> nodes;
        for (double v : {0.0, 0.0, -2.0, 0.0}) {
            nodes.push_back(new CQelPTreeMapNode(v));
            host.object.AddNode(nodes.back());
        }
        RecordingGraphicsManager gm;
        host.Draw(gm);
        for (CQelPTreeMapNode* p : nodes) {
            EXPECT_TRUE(p->GetRect().IsRectEmpty()) << type;
            EXPECT_FALSE(std::isnan(p->GetRect().left)) << type;
        }
        // The background only.
        EXPECT_EQ(1, gm.Count("FillRectangle")) << type;
    }
}

TEST(TreeMap, NestedGroupsLightenTheirChildrenAndTheRootNever) {
    CQelPTreeMap map;
    const COLORREF red = RGB(200, 40, 40);
    CQelPTreeMapGroup* g = new CQelPTreeMapGroup(CQelPBrush(CQelPColor(red)), L"g", CQelPColor());
    for (double v : {3.0, 2.0, 1.0}) g->AddChild(new CQelPTreeMapNode(v));
    for (int i = 0; i < 3; i++)
        EXPECT_EQ((COLORREF)Lighter(red, 0.8 * i / 3), (COLORREF)g->GetChild(i)->GetFillBrush().GetColor()) << i;

    CQelPTreeMapNode* top = new CQelPTreeMapNode(1);
    top->SetFillBrush(CQelPBrush(CQelPColor(RGB(1, 2, 3))));
    map.AddNode(g);
    map.AddNode(top);
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)top->GetFillBrush().GetColor());
    EXPECT_EQ(red, (COLORREF)g->GetFillBrush().GetColor());
}

TEST(TreeMap, DrawsBackgroundCaptionsCellsAndSeparators) {
    MapHost host(CQelPRect(0, 0, 302, 202));
    CQelPTreeMapGroup* g =
        new CQelPTreeMapGroup(CQelPBrush(CQelPColor(RGB(0, 100, 0))), L"grp", CQelPColor(RGB(255, 255, 0)));
    g->AddChild(new CQelPTreeMapNode(1, L"x"));
    g->AddChild(new CQelPTreeMapNode(1, L"y"));
    host.object.AddNode(g);
    RecordingGraphicsManager gm;
    host.Draw(gm);
    const RecordingGraphicsManager::Call* back = gm.Find("FillRectangle", 0);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(RGB(169, 169, 169), back->colors[0]);
    EXPECT_EQ((std::vector<double>{0, 0, 302, 202}), back->args);
    // The caption strip: the group's colour darkened, label height + 10 high.
    const RecordingGraphicsManager::Call* caption = gm.Find("FillRectangle", 1);
    ASSERT_NE(nullptr, caption);
    CQelPColor darker(RGB(0, 100, 0));
    darker.MakeDarker(0.1);
    EXPECT_EQ((COLORREF)darker, caption->colors[0]);
    EXPECT_EQ(22.0, caption->args[3] - caption->args[1]);
    // Caption and labels in black first, then in the caption text colour.
    ASSERT_EQ(6, gm.Count("DrawText"));
    EXPECT_EQ(RGB(0, 0, 0), gm.Find("DrawText", 0)->colors[0]);
    EXPECT_EQ(RGB(255, 255, 0), gm.Find("DrawText", 1)->colors[0]);
    EXPECT_EQ(gm.Find("DrawText", 0)->args[0] - 1.0, gm.Find("DrawText", 1)->args[0]);
    // Separators where a cell's edge is not its group's, in the background colour.
    EXPECT_GT(gm.Count("DrawLine"), 0);
    for (int i = 0; i < gm.Count("DrawLine"); i++) EXPECT_EQ(RGB(169, 169, 169), gm.Find("DrawLine", i)->colors[0]);

    // An empty tree draws nothing at all; the dynamic pass neither.
    MapHost empty;
    RecordingGraphicsManager none;
    empty.Draw(none);
    EXPECT_TRUE(none.calls.empty());
    RecordingGraphicsManager dynamicPass;
    host.object.SetDirty(TRUE, FALSE);
    host.Draw(dynamicPass, 2);
    EXPECT_TRUE(dynamicPass.calls.empty());
}

TEST(TreeMap, LabelsThatDoNotFitAreNotDrawnUnlessTheFormatClips) {
    MapHost host(CQelPRect(0, 0, 42, 42));
    CQelPTreeMapNode* n = new CQelPTreeMapNode(1, L"a label far too long");
    host.object.AddNode(n);
    RecordingGraphicsManager gm;
    host.Draw(gm);
    EXPECT_EQ(0, gm.Count("DrawText"));
    CQelPTextFormat tf = host.object.GetRoot().GetTextFormat();
    tf.SetClipText(TRUE);
    host.object.GetRoot().SetTextFormat(&tf);
    RecordingGraphicsManager clipped;
    host.Draw(clipped);
    EXPECT_EQ(2, clipped.Count("DrawText"));
}

TEST(TreeMap, AClickNeedsPressAndReleaseOverTheSameNodeAndTheTooltipShowsTheValue) {
    MapHost host(CQelPRect(0, 0, 402, 202));
    CQelPTreeMapGroup* g = new CQelPTreeMapGroup(CQelPBrush(CQelPColor(RGB(0, 0, 100))), L"cap", CQelPColor());
    CQelPTreeMapNode* a = new CQelPTreeMapNode(2, L"a");
    CQelPTreeMapNode* b = new CQelPTreeMapNode(1, L"b");
    g->AddChild(a);
    g->AddChild(b);
    host.object.AddNode(g);
    host.Layout();
    const CQelPPoint ptA = a->GetRect().CenterPoint(), ptB = b->GetRect().CenterPoint();

    host.object.OnMouseDown(0, ptA);
    host.object.OnMouseUp(0, ptB);
    EXPECT_EQ(0, host.Posted(QelM_ON_CLICK_TREEMAP_NODE));
    host.object.OnMouseDown(0, ptA);
    host.object.OnMouseLeave();
    host.object.OnMouseUp(0, ptA);
    EXPECT_EQ(0, host.Posted(QelM_ON_CLICK_TREEMAP_NODE));
    host.object.OnMouseDown(1, ptA);
    host.object.OnMouseUp(1, ptA);
    EXPECT_EQ(0, host.Posted(QelM_ON_CLICK_TREEMAP_NODE));
    // The release of another button in between forgets the left press.
    host.object.OnMouseDown(0, ptA);
    host.object.OnMouseUp(1, ptA);
    EXPECT_EQ(nullptr, host.object.GetPressedNode());
    host.object.OnMouseUp(0, ptA);
    EXPECT_EQ(0, host.Posted(QelM_ON_CLICK_TREEMAP_NODE));

    host.object.OnMouseDown(0, ptA);
    host.object.OnMouseUp(0, ptA);
    ASSERT_EQ(1, host.Posted(QelM_ON_CLICK_TREEMAP_NODE));
    EXPECT_EQ(5u, host.Last(QelM_ON_CLICK_TREEMAP_NODE)->wParam);
    EXPECT_EQ((LPARAM)a, host.Last(QelM_ON_CLICK_TREEMAP_NODE)->lParam);

    // A click on the caption reports the group.
    const CQelPPoint ptCaption = g->GetCaptionRect().CenterPoint();
    host.object.OnMouseDown(0, ptCaption);
    host.object.OnMouseUp(0, ptCaption);
    ASSERT_EQ(2, host.Posted(QelM_ON_CLICK_TREEMAP_NODE));
    EXPECT_EQ((LPARAM)g, host.Last(QelM_ON_CLICK_TREEMAP_NODE)->lParam);

    CString strTip, strDescr;
    EXPECT_TRUE(host.object.OnGetToolTip(ptB, strTip, strDescr));
    EXPECT_EQ(L"b: 1.000000", strTip);
    EXPECT_FALSE(host.object.OnGetToolTip(CQelPPoint(0, 0), strTip, strDescr));
}

// A child goes before the first child whose value is less than or equal to
// its own: of equal values the later one comes first.
TEST(TreeMap, AnEqualValueGoesBeforeTheChildrenItEquals) {
    CQelPTreeMapGroup group(CQelPBrush(CQelPColor(RGB(200, 0, 0))), L"g", CQelPColor());
    for (const wchar_t* label : {L"first", L"second", L"third"}) group.AddChild(new CQelPTreeMapNode(5, label));
    group.AddChild(new CQelPTreeMapNode(7, L"big"));
    std::vector<CString> order;
    for (int i = 0; i < group.GetChildCount(); i++) order.push_back(group.GetChild(i)->GetLabel());
    EXPECT_EQ((std::vector<CString>{L"big", L"third", L"second", L"first"}), order);
}

// Groups without margins of their own take those of the nearest ancestor
// that has some; the tree map's group margin cannot go below 0.
TEST(TreeMap, GroupsWithoutMarginsTakeTheNearestAncestorsAndTheRootsStayNonNegative) {
    MapHost host(CQelPRect(0, 0, 400, 200));
    CQelPTreeMapGroup* outer = new CQelPTreeMapGroup(CQelPBrush(CQelPColor(RGB(0, 0, 200))), L"", CQelPColor());
    CQelPTreeMapGroup* inner = new CQelPTreeMapGroup(CQelPBrush(CQelPColor(RGB(0, 200, 0))), L"", CQelPColor());
    outer->SetMargins(3, 4);
    inner->AddChild(new CQelPTreeMapNode(1));
    outer->AddChild(inner);
    host.object.AddNode(outer);

    inner->SetRect(CQelPRect(10, 10, 50, 50));
    EXPECT_EQ(CQelPRect(13, 14, 47, 46), inner->GetRect());  // the outer group's margins
    outer->SetMargins(-1, -1);
    inner->SetRect(CQelPRect(10, 10, 50, 50));
    EXPECT_EQ(CQelPRect(11, 11, 49, 49), inner->GetRect());  // the root's default margins

    host.object.SetGroupMargin(CQelPSize(-2, 5));
    EXPECT_EQ(0.0, host.object.GetRoot().GetHorzMargin());
    EXPECT_EQ(5.0, host.object.GetRoot().GetVertMargin());
    inner->SetRect(CQelPRect(10, 10, 50, 50));
    EXPECT_EQ(CQelPRect(10, 15, 50, 45), inner->GetRect());
}

// A new scale ratio scales the groups' formats by the vertical ratio.
TEST(TreeMap, ScaleRatioScalesTheGroupFormatsByHeight) {
    CQelPTreeMap map;
    CQelPTreeMapGroup* outer = new CQelPTreeMapGroup(CQelPBrush(CQelPColor(RGB(0, 0, 200))), L"o", CQelPColor());
    CQelPTreeMapGroup* inner = new CQelPTreeMapGroup(CQelPBrush(CQelPColor(RGB(0, 200, 0))), L"i", CQelPColor());
    inner->AddChild(new CQelPTreeMapNode(1));
    outer->AddChild(inner);
    map.AddNode(outer);
    const double base = inner->GetTextFormat().GetOriginalFontSize();
    ASSERT_NE(0.0, base);
    map.SetScaleRatio(CQelPSize(2, 3));
    map.OnScaleRatioChanged(CQelPSize(1, 1));
    EXPECT_NEAR(3 * base, outer->GetTextFormat().GetFontSize(), 1e-3);
    EXPECT_NEAR(3 * base, inner->GetTextFormat().GetFontSize(), 1e-3);
}
