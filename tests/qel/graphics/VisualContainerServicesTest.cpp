// The visual container's services around its objects: the accessible tree,
// the bounds of the content, the grid and border it draws, moving its
// rectangle, the display option, scrolling and the mouse leaving.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPBaseVisualObject.h"
#include "CQelPVisualContainer.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

namespace {

// An object that draws nothing and records the calls the container makes.
class Probe : public CQelPBaseVisualObject {
public:
    explicit Probe(const CQelPRect& rect) { m_rect = rect; }
    void OnDraw(CQelPGraphicsManager*, const CQelPRect&, DWORD) override {}
    void SetDisplayOption(int nOption) override {
        displayCalls++;
        CQelPBaseVisualObject::SetDisplayOption(nOption);
    }
    void OnMouseLeave() override { leaves++; }
    void MakeHot() { m_bIsHot = TRUE; }
    int displayCalls = 0;
    int leaves = 0;
};

VARIANT Child(long id) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

CString Take(BSTR b) {
    CString s(b);
    ::SysFreeString(b);
    return s;
}

}  // namespace

// The container is child 0 of its own tree, a grouping named after its
// owner; child n is object n - 1 answering for itself; ids beyond the list
// answer S_FALSE.
TEST(VisualContainerAccessible, ContainerIsAGroupAndChildrenAnswerForThemselves) {
    TestWindow owner;
    CQelPVisualContainer container(owner.Wnd());
    Probe* a = new Probe(CQelPRect(0, 0, 10, 10));
    Probe* b = new Probe(CQelPRect(20, 0, 30, 10));
    b->SetInteractive(TRUE);
    b->SetName(L"second");
    container.Add(a);
    container.Add(b);

    long count = 0;
    ASSERT_EQ(S_OK, container.get_accChildCount(&count));
    EXPECT_EQ(2, count);

    BSTR bstr = NULL;
    ::SetWindowTextW(owner.Hwnd(), L"");
    ASSERT_EQ(S_OK, container.get_accName(Child(CHILDID_SELF), &bstr));
    EXPECT_EQ(CString(L"Visual Container"), Take(bstr));
    ::SetWindowTextW(owner.Hwnd(), L"Traffic");
    ASSERT_EQ(S_OK, container.get_accName(Child(CHILDID_SELF), &bstr));
    EXPECT_EQ(CString(L"Traffic"), Take(bstr));
    ASSERT_EQ(S_OK, container.get_accName(Child(2), &bstr));
    EXPECT_EQ(CString(L"second"), Take(bstr));

    ASSERT_EQ(S_OK, container.get_accDescription(Child(CHILDID_SELF), &bstr));
    EXPECT_EQ(CString(L"WinUITiles Table"), Take(bstr));
    EXPECT_EQ(S_FALSE, container.get_accValue(Child(CHILDID_SELF), &bstr));
    EXPECT_EQ(S_FALSE, container.get_accDefaultAction(Child(CHILDID_SELF), &bstr));

    VARIANT v;
    ASSERT_EQ(S_OK, container.get_accRole(Child(CHILDID_SELF), &v));
    EXPECT_EQ(ROLE_SYSTEM_GROUPING, v.lVal);
    ASSERT_EQ(S_OK, container.get_accState(Child(CHILDID_SELF), &v));
    EXPECT_EQ(0, v.lVal);
    ASSERT_EQ(S_OK, container.get_accRole(Child(1), &v));
    EXPECT_EQ(ROLE_SYSTEM_PANE, v.lVal);
    ASSERT_EQ(S_OK, container.get_accRole(Child(2), &v));
    EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, v.lVal);
    EXPECT_EQ(S_FALSE, container.get_accRole(Child(3), &v));

    CQelPVisualContainer alone;
    ASSERT_EQ(S_OK, alone.get_accName(Child(CHILDID_SELF), &bstr));
    EXPECT_EQ(CString(), Take(bstr));
}

// A screen point over an object gives its 1-based child id, elsewhere the
// container; taking the selection of a child selects that object alone.
TEST(VisualContainerAccessible, HitTestGivesChildIdsAndSelectTakesOneObject) {
    TestWindow owner;
    CQelPVisualContainer container(owner.Wnd());
    container.SetEditMode(TRUE);
    Probe* a = new Probe(CQelPRect(0, 0, 10, 10));
    Probe* b = new Probe(CQelPRect(20, 0, 30, 10));
    container.Add(a);
    container.Add(b);

    POINT inB = {25, 5}, outside = {50, 50};
    ::ClientToScreen(owner.Hwnd(), &inB);
    ::ClientToScreen(owner.Hwnd(), &outside);
    VARIANT v;
    ASSERT_EQ(S_OK, container.accHitTest(inB.x, inB.y, &v));
    EXPECT_EQ(2, v.lVal);
    ASSERT_EQ(S_OK, container.accHitTest(outside.x, outside.y, &v));
    EXPECT_EQ(CHILDID_SELF, v.lVal);

    ASSERT_EQ(S_OK, container.accSelect(SELFLAG_TAKESELECTION, Child(1)));
    EXPECT_TRUE(a->IsSelected());
    ASSERT_EQ(S_OK, container.accSelect(SELFLAG_TAKEFOCUS, Child(2)));
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());
    EXPECT_EQ(1, container.GetSelectedCount());
    EXPECT_EQ(S_FALSE, container.accSelect(SELFLAG_TAKESELECTION, Child(3)));
}

// Without an owner window there is no client area to hit: the container
// answers S_FALSE and names no child, as for its other window requests.
TEST(VisualContainerAccessible, NoOwnerWindowAnswersNothing) {
    CQelPVisualContainer container;
    container.Add(new Probe(CQelPRect(0, 0, 10, 10)));
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = 7;
    EXPECT_EQ(S_FALSE, container.accHitTest(5, 5, &v));
    EXPECT_EQ(VT_EMPTY, v.vt);
    long x = 0, y = 0, cx = 0, cy = 0;
    EXPECT_EQ(S_FALSE, container.accLocation(&x, &y, &cx, &cy, Child(0)));
    IDispatch* pParent = NULL;
    EXPECT_EQ(S_FALSE, container.get_accParent(&pParent));
    EXPECT_EQ(NULL, pParent);
}

// The bounds start from the first proper rectangle met (improper ones
// replace the bounds while they are not proper yet) and then unite proper
// rectangles only.
TEST(VisualContainerBounds, BoundsUniteProperRectanglesFromTheFirstProperOne) {
    struct Case {
        const char* name;
        std::vector<CQelPRect> rects;
        int hidden;  // index of an invisible object, -1 none
        BOOL visibleOnly;
        CQelPRect bounds;
    } cases[] = {
        {"empty first",
         {CQelPRect(0, 0, 0, 0), CQelPRect(10, 10, 20, 20), CQelPRect(5, 30, 8, 40)},
         -1,
         FALSE,
         CQelPRect(5, 10, 20, 40)},
        {"line ignored", {CQelPRect(10, 10, 20, 20), CQelPRect(30, 30, 30, 50)}, -1, FALSE, CQelPRect(10, 10, 20, 20)},
        {"flipped ignored",
         {CQelPRect(10, 10, 20, 20), CQelPRect(40, 40, 30, 30)},
         -1,
         FALSE,
         CQelPRect(10, 10, 20, 20)},
        {"flipped replaced", {CQelPRect(40, 40, 30, 30), CQelPRect(0, 0, 5, 5)}, -1, FALSE, CQelPRect(0, 0, 5, 5)},
        {"hidden skipped", {CQelPRect(10, 10, 20, 20), CQelPRect(30, 30, 40, 40)}, 0, TRUE, CQelPRect(30, 30, 40, 40)},
        {"hidden counted", {CQelPRect(10, 10, 20, 20), CQelPRect(30, 30, 40, 40)}, 0, FALSE, CQelPRect(10, 10, 40, 40)},
        {"no objects", {}, -1, FALSE, CQelPRect(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        CQelPVisualContainer container;
        for (size_t i = 0; i < c.rects.size(); i++) {
            Probe* p = new Probe(c.rects[i]);
            if ((int)i == c.hidden) p->SetVisible(FALSE);
            container.Add(p);
        }
        EXPECT_EQ(c.bounds, container.GetObjectsBounds(c.visibleOnly)) << c.name;
    }
}

// The edit-mode grid: lines of the mean zoom's width strictly inside the
// rectangle, or dots of that radius on every cell corner including the far
// edges; nothing outside edit mode or without the grid option.
TEST(VisualContainerGrid, LinesInsideAndDotsOnEveryCorner) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 30, 20), FALSE);
    container.SetGrid(CQelPSize(10, 10), FALSE);
    {
        RecordingGraphicsManager gm;
        container.OnFillBackground(&gm);  // not in edit mode
        EXPECT_EQ(0, gm.Count("DrawLine"));
    }
    container.SetEditMode(TRUE);
    {
        RecordingGraphicsManager gm;
        container.OnFillBackground(&gm);  // no grid option
        EXPECT_EQ(0, gm.Count("DrawLine"));
    }
    container.SetEditOptions(0x2);
    {
        RecordingGraphicsManager gm;
        container.OnFillBackground(&gm);
        ASSERT_EQ(3, gm.Count("DrawLine"));
        EXPECT_EQ((std::vector<double>{10, 0, 10, 20, 1}), gm.Find("DrawLine", 0)->args);
        EXPECT_EQ((std::vector<double>{20, 0, 20, 20, 1}), gm.Find("DrawLine", 1)->args);
        EXPECT_EQ((std::vector<double>{0, 10, 30, 10, 1}), gm.Find("DrawLine", 2)->args);
        EXPECT_EQ(RGB(245, 245, 245), gm.Find("DrawLine")->colors[0]);
    }
    container.SetGrid(CQelPSize(10, 10), TRUE);
    {
        RecordingGraphicsManager gm;
        container.OnFillBackground(&gm);
        ASSERT_EQ(12, gm.Count("FillEllipse"));  // x 0, 10, 20, 30 by y 0, 10, 20
        EXPECT_EQ((std::vector<double>{0, 0, 1, 1}), gm.Find("FillEllipse", 0)->args);
        EXPECT_EQ((std::vector<double>{0, 10, 1, 1}), gm.Find("FillEllipse", 1)->args);
        EXPECT_EQ((std::vector<double>{30, 20, 1, 1}), gm.Find("FillEllipse", 11)->args);
        EXPECT_EQ(RGB(100, 149, 237), gm.Find("FillEllipse")->colors[0]);
    }
}

// The border: an opaque outline alone; a translucent one is drawn again in
// a solid colour only when a scroll bar is laid out (the fill's colour first,
// then the outline's, then white); nothing when hosted with scroll bars.
TEST(VisualContainerOutline, TranslucentBorderIsRedrawnSolidOnlyBesideScrollBars) {
    const CQelPColor red(RGB(255, 0, 0)), blue(RGB(0, 0, 255));
    struct Case {
        const char* name;
        BOOL outline;
        double outlineOpacity;
        BOOL fill;
        BOOL bars;
        std::vector<COLORREF> colors;  // of each DrawRectangle
        std::vector<double> opacities;
    } cases[] = {
        {"opaque", TRUE, 1.0, TRUE, TRUE, {RGB(255, 0, 0)}, {1.0}},
        {"translucent, no bars", TRUE, 0.5, TRUE, FALSE, {RGB(255, 0, 0)}, {0.5}},
        {"translucent, bars", TRUE, 0.5, TRUE, TRUE, {RGB(255, 0, 0), RGB(0, 0, 255)}, {0.5, 1.0}},
        {"translucent, bars, no fill", TRUE, 0.5, FALSE, TRUE, {RGB(255, 0, 0), RGB(255, 0, 0)}, {0.5, 1.0}},
        {"none, bars", FALSE, 1.0, FALSE, TRUE, {RGB(255, 255, 255)}, {1.0}},
        {"none, no bars", FALSE, 1.0, TRUE, FALSE, {}, {}},
    };
    for (const Case& c : cases) {
        CQelPVisualContainer container;
        container.SetRect(CQelPRect(10, 10, 110, 60), FALSE);
        if (c.outline) container.SetOutlineBrush(CQelPBrush(red, c.outlineOpacity));
        if (c.fill) container.SetFillBrush(CQelPBrush(blue));
        container.Add(new Probe(CQelPRect(0, 0, 300, 300)));
        container.EnableScrollBars(c.bars);
        ASSERT_EQ(c.bars, !container.GetVertScrollBar().GetRect().IsRectEmpty()) << c.name;

        RecordingGraphicsManager gm;
        gm.SetType(1);
        container.OnDrawOutline(&gm);
        ASSERT_EQ((int)c.colors.size(), gm.Count("DrawRectangle")) << c.name;
        for (size_t i = 0; i < c.colors.size(); i++) {
            const RecordingGraphicsManager::Call* call = gm.Find("DrawRectangle", (int)i);
            EXPECT_EQ((std::vector<double>{10, 10, 110, 60, 1}), call->args) << c.name;
            EXPECT_EQ(c.colors[i], call->colors[0]) << c.name << " " << i;
            EXPECT_EQ(c.opacities[i], call->opacities[0]) << c.name << " " << i;
        }
    }
    CQelPVisualContainer hosted;
    hosted.SetRect(CQelPRect(10, 10, 110, 60), FALSE);
    hosted.SetOutlineBrush(CQelPBrush(red));
    hosted.SetHosted(TRUE);
    hosted.EnableScrollBars(TRUE);
    RecordingGraphicsManager gm;
    hosted.OnDrawOutline(&gm);
    EXPECT_EQ(0, gm.Count("DrawRectangle"));
}

// Moving the rectangle carries the objects by the move of its corner, or by
// the new corner itself when there was no rectangle before; without
// moveObjects they stay.
TEST(VisualContainerRect, ObjectsFollowTheCornerOrTheNewCornerFromNothing) {
    CQelPVisualContainer container;
    Probe* p = new Probe(CQelPRect(1, 2, 11, 12));
    container.Add(p);
    container.SetRect(CQelPRect(5, 7, 105, 107), TRUE);
    EXPECT_EQ(CQelPRect(6, 9, 16, 19), p->GetRect());
    container.SetRect(CQelPRect(15, 17, 115, 117), TRUE);
    EXPECT_EQ(CQelPRect(16, 19, 26, 29), p->GetRect());
    container.SetRect(CQelPRect(0, 0, 50, 50), FALSE);
    EXPECT_EQ(CQelPRect(16, 19, 26, 29), p->GetRect());
    EXPECT_EQ(CQelPRect(0, 0, 50, 50), container.GetRect());
}

// The container hands its display option to the objects' members directly,
// without their own setter.
TEST(VisualContainerDisplayOption, StoredInEveryObjectWithoutItsSetter) {
    CQelPVisualContainer container;
    Probe* a = new Probe(CQelPRect(0, 0, 10, 10));
    Probe* b = new Probe(CQelPRect(0, 0, 10, 10));
    container.Add(a);
    container.Add(b);
    container.SetDisplayOption(0);
    EXPECT_EQ(0, a->GetDisplayOption());
    EXPECT_EQ(0, b->GetDisplayOption());
    EXPECT_EQ(0, a->displayCalls + b->displayCalls);
}

// A scroll of the vertical bar moves the y offset, of the horizontal bar the
// x offset; every object takes the offset and becomes dirty.
TEST(VisualContainerScroll, BarScrollMovesItsAxisAndMarksObjectsDirty) {
    CQelPVisualContainer container;
    Probe* p = new Probe(CQelPRect(0, 0, 10, 10));
    container.Add(p);
    p->SetDirty(FALSE);
    container.OnScroll(&container.GetVertScrollBar(), 15);
    EXPECT_EQ(CQelPPoint(0, 15), container.GetScrollOffset());
    EXPECT_EQ(CQelPPoint(0, 15), p->GetScrollOffset());
    EXPECT_TRUE(p->IsDirty());
    container.OnScroll(&container.GetHorzScrollBar(), 7);
    container.OnScroll(&container.GetVertScrollBar(), -5);
    EXPECT_EQ(CQelPPoint(7, 10), p->GetScrollOffset());
}

// The mouse leaving the container takes the hot mark from hot objects only,
// each told once.
TEST(VisualContainerMouse, LeavingClearsHotObjectsOnly) {
    CQelPVisualContainer container;
    Probe* hot = new Probe(CQelPRect(0, 0, 10, 10));
    Probe* cold = new Probe(CQelPRect(20, 0, 30, 10));
    container.Add(hot);
    container.Add(cold);
    hot->MakeHot();
    container.OnMouseLeave();
    EXPECT_FALSE(hot->IsHot());
    EXPECT_EQ(1, hot->leaves);
    EXPECT_EQ(0, cold->leaves);
    container.OnMouseLeave();
    EXPECT_EQ(1, hot->leaves);
}
