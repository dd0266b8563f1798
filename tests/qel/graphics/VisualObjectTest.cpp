// The base visual object on its own: what SetRect asks to be redrawn, what a
// copy takes over, the tracker drawn around a selected object, the cursor of
// each hit code, the owner swap and the small helpers.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPBaseVisualObject.h"
#include "CQelPVisualContainer.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

namespace {

// An object that draws nothing and records its redraw requests.
class RedrawProbe : public CQelPBaseVisualObject {
public:
    explicit RedrawProbe(const CQelPRect& rect) { m_rect = rect; }
    void OnDraw(CQelPGraphicsManager*, const CQelPRect&, DWORD) override {}
    void KeepAfterRemoval() { m_bIsAutoDestroy = FALSE; }
    void Redraw() override { requests.push_back("Redraw"); }
    void RedrawRect(const CQelPRect& rect) override {
        requests.push_back("RedrawRect");
        rectsRedrawn.push_back(rect);
    }
    std::vector<std::string> requests;
    std::vector<CQelPRect> rectsRedrawn;
};

VARIANT Self() {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

}  // namespace

// A changed rectangle with redraw asks for its old place and then the object;
// an unchanged one asks only for the object and keeps the dirty flag; an old
// place of no area is not asked for; no redraw asks for nothing.
TEST(BaseVisualObjectRedraw, SetRectAsksForTheOldPlaceOnlyWhenItMoved) {
    struct Case {
        const char* name;
        CQelPRect before, after;
        BOOL redraw;
        std::vector<std::string> requests;
        BOOL dirtyAfter;
    } cases[] = {
        {"moved", CQelPRect(10, 10, 50, 40), CQelPRect(20, 10, 60, 40), TRUE, {"RedrawRect", "Redraw"}, TRUE},
        {"unchanged", CQelPRect(10, 10, 50, 40), CQelPRect(10, 10, 50, 40), TRUE, {"Redraw"}, FALSE},
        {"from nothing", CQelPRect(0, 0, 0, 0), CQelPRect(20, 10, 60, 40), TRUE, {"Redraw"}, TRUE},
        {"from a line", CQelPRect(10, 10, 10, 40), CQelPRect(20, 10, 60, 40), TRUE, {"Redraw"}, TRUE},
        {"moved quietly", CQelPRect(10, 10, 50, 40), CQelPRect(20, 10, 60, 40), FALSE, {}, TRUE},
    };
    for (const Case& c : cases) {
        RedrawProbe o(c.before);
        o.SetDirty(FALSE);
        o.SetRect(c.after, c.redraw);
        EXPECT_EQ(c.requests, o.requests) << c.name;
        EXPECT_EQ(c.dirtyAfter, o.IsDirty()) << c.name;
        EXPECT_EQ(c.after, o.GetRect()) << c.name;
        if (c.requests.size() == 2) {
            ASSERT_EQ(1u, o.rectsRedrawn.size()) << c.name;
            EXPECT_EQ(c.before, o.rectsRedrawn[0]) << c.name;
        }
    }
}

// A copy takes the id, user value, interactivity, visibility, rectangle,
// auto-destroy, draw option, edit flags, scale and unscaled rectangle, and its
// own copies of the values; the name and the owner stay its own, and it comes
// out dirty, unselected and not hot.
TEST(BaseVisualObjectCopy, CopyFromTakesPlaceAndBehaviourButNotNameOrOwner) {
    TestWindow owner;
    RedrawProbe src(CQelPRect(5, 6, 70, 80));
    src.SetID(42);
    src.SetUserData(777);
    src.SetInteractive(TRUE);
    src.SetVisible(FALSE);
    src.KeepAfterRemoval();
    src.SetDrawOption(1);
    src.SetEditFlags(QelP_EDIT_NO_MOVE | QelP_EDIT_KEEP_ASPECT);
    src.SetScaleRatio(CQelPSize(2, 3));
    src.SetUnscaledRect(CQelPRect(1, 2, 30, 40));
    src.SetName(L"source");
    src.AddData(new CQelPVisualDataObject(12.5));
    src.AddData(new CQelPVisualDataObject(-3.0));

    RedrawProbe dst(CQelPRect(0, 0, 1, 1));
    dst.SetName(L"copy");
    dst.SetOwner(owner.Wnd());
    dst.AddData(new CQelPVisualDataObject(99.0));
    dst.SetDirty(FALSE);
    dst.CopyFrom(src);

    EXPECT_EQ(42, dst.GetID());
    EXPECT_EQ(777, dst.GetUserData());
    EXPECT_TRUE(dst.IsInteractive());
    EXPECT_FALSE(dst.IsVisible());
    EXPECT_FALSE(dst.IsAutoDestroy());
    EXPECT_EQ(1, dst.GetDrawOption());
    EXPECT_EQ((DWORD)(QelP_EDIT_NO_MOVE | QelP_EDIT_KEEP_ASPECT), dst.GetEditFlags());
    EXPECT_EQ(CQelPRect(5, 6, 70, 80), dst.GetRect());
    EXPECT_EQ(2.0, dst.GetScaleRatio().width);
    EXPECT_EQ(3.0, dst.GetScaleRatio().height);
    EXPECT_EQ(CQelPRect(1, 2, 30, 40), dst.GetUnscaledRect());
    EXPECT_TRUE(dst.IsDirty());
    EXPECT_FALSE(dst.IsSelected());
    EXPECT_FALSE(dst.IsHot());

    EXPECT_EQ(CString(L"copy"), dst.GetName());
    EXPECT_EQ(owner.Hwnd(), dst.GetOwner()->GetSafeHwnd());

    ASSERT_EQ(2, dst.GetDataCount());
    EXPECT_EQ(12.5, dst.GetValue(0));
    EXPECT_EQ(-3.0, dst.GetValue(1));
    EXPECT_NE(src.GetData(0), dst.GetData(0));
    EXPECT_EQ(&dst, dst.GetData(0)->GetParentVisual());
    EXPECT_EQ(&dst, dst.GetData(1)->GetParentVisual());
}

// The tracker of a selected object: the track outline, then the handles in
// the hit-test order, corners as circles and edges as squares, each filled
// and outlined at width 1, all shifted by the scroll offset.
TEST(BaseVisualObjectTracker, OutlineThenHandlesCornersRoundEdgesSquare) {
    CQelPVisualContainer container;
    container.SetEditMode(TRUE);
    RedrawProbe* p = new RedrawProbe(CQelPRect(10, 20, 110, 70));
    container.Add(p);
    container.Select(p);
    ASSERT_TRUE(p->IsSelected());
    p->SetScrollOffset(CQelPPoint(5, 5));

    RecordingGraphicsManager gm;
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    p->DrawTracker(&gm, CQelPBrush(CQelPColor(red)), CQelPBrush(CQelPColor(blue)));

    struct Expected {
        const char* name;
        std::vector<double> args;
        COLORREF color;
    } expected[] = {
        {"DrawRectangle", {5, 15, 105, 65, 1}, red},
        // 17 bottom-right at (110, 70)
        {"FillEllipse", {105, 65, 4, 4}, blue},
        {"DrawEllipse", {105, 65, 4, 4, 1}, red},
        // 14 top-right at (110, 20)
        {"FillEllipse", {105, 15, 4, 4}, blue},
        {"DrawEllipse", {105, 15, 4, 4, 1}, red},
        // 11 right at (110, 45)
        {"FillRectangle", {101, 36, 109, 44}, blue},
        {"DrawRectangle", {101, 36, 109, 44, 1}, red},
        // 16 bottom-left at (10, 70)
        {"FillEllipse", {5, 65, 4, 4}, blue},
        {"DrawEllipse", {5, 65, 4, 4, 1}, red},
        // 13 top-left at (10, 20)
        {"FillEllipse", {5, 15, 4, 4}, blue},
        {"DrawEllipse", {5, 15, 4, 4, 1}, red},
        // 10 left at (10, 45)
        {"FillRectangle", {1, 36, 9, 44}, blue},
        {"DrawRectangle", {1, 36, 9, 44, 1}, red},
        // 15 bottom at (60, 70)
        {"FillRectangle", {51, 61, 59, 69}, blue},
        {"DrawRectangle", {51, 61, 59, 69, 1}, red},
        // 12 top at (60, 20)
        {"FillRectangle", {51, 11, 59, 19}, blue},
        {"DrawRectangle", {51, 11, 59, 19, 1}, red},
    };
    ASSERT_EQ(sizeof(expected) / sizeof(expected[0]), gm.calls.size());
    for (size_t i = 0; i < gm.calls.size(); i++) {
        const RecordingGraphicsManager::Call& call = gm.calls[i];
        EXPECT_EQ(expected[i].name, call.name) << i;
        EXPECT_EQ(expected[i].args, call.args) << i;
        ASSERT_EQ(1u, call.colors.size()) << i;
        EXPECT_EQ(expected[i].color, call.colors[0]) << i;
    }

    // Deselected: no tracking rectangle, nothing drawn.
    container.ClearSelection();
    RecordingGraphicsManager none;
    p->DrawTracker(&none, CQelPBrush(CQelPColor(red)), CQelPBrush(CQelPColor(blue)));
    EXPECT_TRUE(none.calls.empty());
}

// The cursor over each part of a selected object in edit mode; inside an
// object that cannot move, or outside, no cursor is set.
TEST(BaseVisualObjectCursor, EachHitCodeSetsItsSystemCursor) {
    CQelPVisualContainer container;
    container.SetEditMode(TRUE);
    RedrawProbe* p = new RedrawProbe(CQelPRect(0, 0, 100, 50));
    container.Add(p);
    container.Select(p);
    struct Case {
        double x, y;
        LPCWSTR cursor;  // NULL: no cursor, FALSE returned
    } cases[] = {
        {50, 25, IDC_SIZEALL}, {0, 25, IDC_SIZEWE},  {100, 25, IDC_SIZEWE},   {50, 0, IDC_SIZENS},
        {50, 50, IDC_SIZENS},  {0, 0, IDC_SIZENWSE}, {100, 50, IDC_SIZENWSE}, {100, 0, IDC_SIZENESW},
        {0, 50, IDC_SIZENESW}, {200, 200, NULL},
    };
    for (const Case& c : cases) {
        ::SetCursor(NULL);
        const BOOL bSet = p->OnSetMouseCursor(CQelPPoint(c.x, c.y));
        EXPECT_EQ(c.cursor != NULL, bSet) << c.x << "," << c.y;
        if (c.cursor != NULL) {
            EXPECT_EQ(::LoadCursor(NULL, c.cursor), ::GetCursor()) << c.x << "," << c.y;
        }
    }
    container.ClearSelection();
    p->SetEditFlags(QelP_EDIT_NO_MOVE);
    EXPECT_FALSE(p->OnSetMouseCursor(CQelPPoint(50, 25)));
}

// SetOwner marks the object dirty even for the same owner and gives back the
// previous one.
TEST(BaseVisualObjectOwner, SetOwnerReturnsThePreviousOwnerAndMarksDirty) {
    TestWindow a, b;
    RedrawProbe o(CQelPRect(0, 0, 10, 10));
    CWnd* pA = a.Wnd();
    CWnd* pB = b.Wnd();
    EXPECT_EQ(nullptr, o.SetOwner(pA));
    o.SetDirty(FALSE);
    EXPECT_EQ(pA, o.SetOwner(pA));
    EXPECT_TRUE(o.IsDirty());
    EXPECT_EQ(pA, o.SetOwner(pB, TRUE));
    EXPECT_EQ(std::vector<std::string>{"Redraw"}, o.requests);
    EXPECT_EQ(pB, o.GetOwner());
}

// Handle boxes, the mean ratio, the unscaled rectangle's sentinel, and the
// accessible role and default action by interactivity.
TEST(BaseVisualObjectHelpers, HandleBoxMeanRatioUnscaledRectRoleAndAction) {
    EXPECT_EQ(CQelPRect(6, 16, 14, 24), CQelPBaseVisualObject::GetSizingHandleRect(10, 20));
    EXPECT_EQ(CQelPRect(-4, -4, 4, 4), CQelPBaseVisualObject::GetSizingHandleRect(CQelPPoint(0, 0)));

    RedrawProbe o(CQelPRect(0, 0, 40, 40));
    o.SetScaleRatio(CQelPSize(2, 1));
    EXPECT_EQ(1.5, o.GetScaleRatioMid());
    o.SetScaleRatio(CQelPSize(0.5, 0.5));
    EXPECT_EQ(0.5, o.GetScaleRatioMid());

    EXPECT_FALSE(o.RestoreUnscaledRect());  // the sentinel of a new object
    EXPECT_EQ(CQelPRect(0, 0, 40, 40), o.GetRect());
    o.SetUnscaledRect(CQelPRect(2, 3, 20, 30));
    EXPECT_TRUE(o.RestoreUnscaledRect());
    EXPECT_EQ(CQelPRect(2, 3, 20, 30), o.GetRect());

    VARIANT role;
    BSTR action = NULL;
    ASSERT_EQ(S_OK, o.get_accRole(Self(), &role));
    EXPECT_EQ(ROLE_SYSTEM_PANE, role.lVal);
    EXPECT_EQ(S_FALSE, o.get_accDefaultAction(Self(), &action));
    o.SetInteractive(TRUE);
    ASSERT_EQ(S_OK, o.get_accRole(Self(), &role));
    EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, role.lVal);
    ASSERT_EQ(S_OK, o.get_accDefaultAction(Self(), &action));
    EXPECT_STREQ(L"Open", action);
    ::SysFreeString(action);
    VARIANT other;
    other.vt = VT_I4;
    other.lVal = 3;
    EXPECT_EQ(S_FALSE, o.get_accRole(other, &role));
    EXPECT_EQ(E_INVALIDARG, o.get_accRole(Self(), NULL));
}
