// Visual objects, the visual scroll bar and the visual container: hit codes
// and handles, the scroll bar's geometry, the object list, drawing passes and
// the cached image (recording manager), the scroll layout, Control+wheel
// zoom, and export through the GDI manager (pixels and file signatures).
#include <windows.h>

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "CQelPBaseVisualObject.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPPngImage.h"
#include "CQelPVisualContainer.h"
#include "CQelPVisualScrollBar.h"
#include "DibCanvas.h"
#include "RecordingGraphicsManager.h"
#include "ScratchFolder.h"
#include "VirtualSlots.h"

namespace {

// A visual object that fills its rectangle in one colour and records the
// draw flags of every OnDraw.
class TestObject : public CQelPBaseVisualObject {
public:
    explicit TestObject(const CQelPRect& rect, COLORREF clr = RGB(255, 0, 0), int* pDeleted = nullptr)
        : m_clr(clr), m_pDeleted(pDeleted) {
        m_rect = rect;
    }
    ~TestObject() override {
        if (m_pDeleted) ++*m_pDeleted;
    }
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect&, DWORD dwFlags) override {
        flags.push_back(dwFlags);
        drawnAt.push_back(m_rect);
        pGM->FillRectangle(m_rect, CQelPBrush(CQelPColor(m_clr)));
    }
    double GetValueRange(int) override { return range; }
    std::vector<DWORD> flags;
    std::vector<CQelPRect> drawnAt;
    double range = 0.0;
    COLORREF m_clr;
    int* m_pDeleted;
};

// A class whose run-time class name is that of the diagram layer's connector.
class FakeConnector : public TestObject {
public:
    FakeConnector() : TestObject(CQelPRect(0, 0, 10, 10)) {}
    static CRuntimeClass classCQelPDiagramConnector;
    CRuntimeClass* GetRuntimeClass() const override { return &classCQelPDiagramConnector; }
};
CRuntimeClass FakeConnector::classCQelPDiagramConnector = {
    "CQelPDiagramConnector", sizeof(FakeConnector), 0xFFFF, NULL, RUNTIME_CLASS(CQelPBaseVisualObject), NULL, NULL};

}  // namespace

TEST(BaseVisualObject, SelectedSmallObjectHitsBottomRightHandleAtItsCentre) {
    CQelPVisualContainer container;
    container.SetEditMode(TRUE);
    TestObject* p = new TestObject(CQelPRect(10, 10, 16, 16));
    container.Add(p);
    container.Select(p);
    EXPECT_EQ(8, p->GetHandleCount());
    EXPECT_EQ(QelP_HT_SIZE_BOTTOMRIGHT, p->HitTest(CQelPPoint(13, 13)));
    container.ClearSelection();
    EXPECT_EQ(QelP_HT_MOVE, p->HitTest(CQelPPoint(13, 13)));
    p->SetEditFlags(QelP_EDIT_NO_MOVE);
    EXPECT_EQ(QelP_HT_CLIENT, p->HitTest(CQelPPoint(13, 13)));
    container.SetEditMode(FALSE);
    p->SetEditFlags(0);
    EXPECT_EQ(QelP_HT_CLIENT, p->HitTest(CQelPPoint(13, 13)));
    EXPECT_EQ(QelP_HT_NONE, p->HitTest(CQelPPoint(17, 13)));
}

TEST(BaseVisualObject, EditFlagsRemoveTheirHandles) {
    struct Case {
        DWORD flags;
        std::vector<UINT> absent;
    } cases[] = {
        {QelP_EDIT_NO_SIZE_LEFT, {10, 13, 16}},
        {QelP_EDIT_NO_SIZE_RIGHT, {11, 14, 17}},
        {QelP_EDIT_NO_SIZE_TOP, {12, 13, 14}},
        {QelP_EDIT_NO_SIZE_BOTTOM, {15, 16, 17}},
        {QelP_EDIT_NO_SIZE, {10, 11, 12, 13, 14, 15, 16, 17}},
    };
    for (const Case& c : cases) {
        CQelPVisualContainer container;
        container.SetEditMode(TRUE);
        TestObject* p = new TestObject(CQelPRect(0, 0, 100, 50));
        p->SetEditFlags(c.flags);
        container.Add(p);
        container.Select(p);
        EXPECT_EQ(8 - (int)c.absent.size(), p->GetHandleCount()) << c.flags;
        for (UINT code : c.absent) {
            CQelPRect r;
            EXPECT_FALSE(p->GetHandleRect(code, r)) << c.flags << " " << code;
        }
    }
}

TEST(BaseVisualObject, SelectionOutsideEditModeBuildsNoHandles) {
    CQelPVisualContainer container;
    TestObject* p = new TestObject(CQelPRect(0, 0, 100, 50));
    container.Add(p);
    container.Select(p);
    EXPECT_FALSE(p->IsSelected());
    EXPECT_EQ(0, p->GetHandleCount());
}

// Two hooks follow SetScrollOffset in the object's virtual operations, then
// OnChangeVisualManager; there was one.
TEST(BaseVisualObject, TwoHooksFollowTheScrollOffset) {
    const std::vector<std::ptrdiff_t> slots = {VirtualSlotOf(&CQelPBaseVisualObject::SetScrollOffset),
                                               VirtualSlotOf(&CQelPBaseVisualObject::ReservedObjectQuery),
                                               VirtualSlotOf(&CQelPBaseVisualObject::ReservedObjectHook),
                                               VirtualSlotOf(&CQelPBaseVisualObject::OnChangeVisualManager)};
    EXPECT_TRUE(SlotOrderBreaks(slots).empty());
    EXPECT_EQ(slots[0] + 3, slots[3]);
    TestObject o(CQelPRect(0, 0, 10, 10));
    EXPECT_TRUE(o.ReservedObjectQuery());
    o.ReservedObjectHook();
}

// Without data objects, and with a first value of 0, an object reports no
// value; any other first value is formatted with "%f".
TEST(BaseVisualObject, AccessibleValueIsTheFirstValueAndNoneAtZero) {
    TestObject o(CQelPRect(0, 0, 10, 10));
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR bstr = NULL;
    EXPECT_EQ(S_FALSE, o.get_accValue(self, &bstr));
    o.AddData(new CQelPVisualDataObject(0.0));
    EXPECT_EQ(S_FALSE, o.get_accValue(self, &bstr));
    EXPECT_EQ(nullptr, bstr);
    o.SetValue(-2.5, 0, 0, FALSE);
    ASSERT_EQ(S_OK, o.get_accValue(self, &bstr));
    EXPECT_STREQ(L"-2.500000", bstr);
    ::SysFreeString(bstr);
}

namespace {
// An object whose default action is counted.
class ActingObject : public TestObject {
public:
    ActingObject() : TestObject(CQelPRect(0, 0, 10, 10)) {}
    HRESULT accDoDefaultAction(VARIANT varChild) override {
        children.push_back(varChild.vt == VT_I4 ? varChild.lVal : -100);
        return S_OK;
    }
    std::vector<long> children;
};
}  // namespace

// A screen reader reaches the objects through the container: the default
// action of child n is that of object n - 1, asked of the object itself. The
// container once answered S_FALSE for every child, so no object's action ran.
TEST(VisualContainer, DefaultActionOfAChildIsTheObjects) {
    CQelPVisualContainer container;
    ActingObject* a = new ActingObject;
    ActingObject* b = new ActingObject;
    container.Add(a);
    container.Add(b);
    VARIANT child;
    child.vt = VT_I4;
    child.lVal = 2;
    EXPECT_EQ(S_OK, container.accDoDefaultAction(child));
    EXPECT_TRUE(a->children.empty());
    EXPECT_EQ(std::vector<long>{CHILDID_SELF}, b->children);
    child.lVal = CHILDID_SELF;
    EXPECT_EQ(S_FALSE, container.accDoDefaultAction(child));
    child.lVal = 3;
    EXPECT_EQ(S_FALSE, container.accDoDefaultAction(child));
    EXPECT_EQ(1u, a->children.size() + b->children.size());
}

// An object that takes no input reads as read-only; selected, it reads as
// focused and selected too.
TEST(BaseVisualObject, AccessibleStateFollowsInputAndSelection) {
    CQelPVisualContainer container;
    container.SetEditMode(TRUE);
    TestObject* p = new TestObject(CQelPRect(0, 0, 20, 20));
    container.Add(p);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT state;
    p->SetInteractive(TRUE);
    ASSERT_EQ(S_OK, p->get_accState(self, &state));
    EXPECT_EQ(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE, state.lVal);
    p->SetInteractive(FALSE);
    container.Select(p);
    ASSERT_TRUE(p->IsSelected());
    ASSERT_EQ(S_OK, p->get_accState(self, &state));
    EXPECT_EQ(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSED |
                  STATE_SYSTEM_SELECTED,
              state.lVal);
}

TEST(BaseVisualObject, SetValueOutsideDataFailsAndTimeWithoutRangeStoresAtOnce) {
    TestObject o(CQelPRect(0, 0, 10, 10));
    EXPECT_FALSE(o.SetValue(5.0, 0));
    EXPECT_EQ(0, o.AddData(new CQelPVisualDataObject(1.0)));
    EXPECT_EQ(-1, o.AddData(nullptr));
    o.SetDirty(FALSE);
    EXPECT_TRUE(o.SetValue(7.0, 0, 500));
    EXPECT_EQ(7.0, o.GetValue(0));
    EXPECT_TRUE(o.IsDirty());
    EXPECT_EQ(0.0, o.GetValue(3));
}

TEST(BaseVisualObject, SetRectAtScaleResetsUnscaledRectOutsideScaling) {
    TestObject o(CQelPRect(0, 0, 10, 10));
    o.SetUnscaledRect(CQelPRect(0, 0, 5, 5));
    o.SetRect(CQelPRect(0, 0, 20, 20));
    EXPECT_FALSE(CQelPBaseVisualObject::IsUnscaledSentinel(o.GetUnscaledRect()));
    o.SetScaleRatio(CQelPSize(2, 1));
    o.SetRect(CQelPRect(0, 0, 30, 20));
    EXPECT_TRUE(CQelPBaseVisualObject::IsUnscaledSentinel(o.GetUnscaledRect()));
}

TEST(VisualScrollBar, VerticalBarGeometryThumbAndLimitedStep) {
    CQelPVisualScrollBar bar;
    bar.SetHorizontal(FALSE);
    bar.SetTotal(400);
    bar.SetRect(CQelPRect(0, 0, 17, 200));
    EXPECT_DOUBLE_EQ(16.0, bar.GetFirstButtonRect().Width());
    EXPECT_DOUBLE_EQ(16.0, bar.GetFirstButtonRect().Height());
    EXPECT_DOUBLE_EQ(16.0, bar.GetSecondButtonRect().Height());
    EXPECT_DOUBLE_EQ(167.0, bar.GetTrackLength());
    EXPECT_NEAR(167.0 * 167.0 / 400.0, bar.GetThumbRect().Height(), 1e-9);
    bar.SetPos(390);
    bar.Step(TRUE);
    EXPECT_DOUBLE_EQ(233.0, bar.GetPos());
}

TEST(VisualScrollBar, NothingToScrollGivesAFullTrackThumb) {
    for (double total : {0.0, -5.0, 100.0}) {
        CQelPVisualScrollBar bar;
        bar.SetHorizontal(FALSE);
        bar.SetTotal(total);
        bar.SetRect(CQelPRect(0, 0, 17, 200));
        EXPECT_EQ(bar.GetTrackRect(), bar.GetThumbRect()) << total;
    }
}

TEST(VisualScrollBar, TrackPressPagesTowardsThePoint) {
    CQelPVisualContainer container;
    CQelPVisualScrollBar bar;
    bar.SetOwnerContainer(&container);
    bar.SetHorizontal(FALSE);
    bar.SetTotal(1000);
    bar.SetRect(CQelPRect(0, 0, 17, 200));
    EXPECT_TRUE(bar.OnMouseDown(CQelPPoint(8, 150)));
    EXPECT_DOUBLE_EQ(167.0, bar.GetPos());
    EXPECT_TRUE(bar.OnMouseDown(CQelPPoint(8, 17)));
    EXPECT_DOUBLE_EQ(0.0, bar.GetPos());
    EXPECT_TRUE(bar.OnMouseDown(CQelPPoint(8, 195)));
    EXPECT_TRUE(bar.IsSecondButtonPressed());
    EXPECT_EQ(1002, container.GetAutoRepeatID());
}

TEST(VisualContainer, InsertAtIndices) {
    CQelPVisualContainer container;
    TestObject* a = new TestObject(CQelPRect(0, 0, 10, 10));
    TestObject* b = new TestObject(CQelPRect(0, 0, 10, 10));
    EXPECT_TRUE(container.InsertAt(a, -1));
    EXPECT_TRUE(container.InsertAt(b, -1));
    EXPECT_EQ(b, container.GetAt(1));
    EXPECT_EQ(&container, b->GetContainer());
    FakeConnector* c = new FakeConnector;
    EXPECT_TRUE(container.InsertAt(c, -1));
    EXPECT_EQ(c, container.GetAt(0));
    TestObject d(CQelPRect(0, 0, 10, 10));
    EXPECT_FALSE(container.InsertAt(&d, -2, FALSE));
    EXPECT_FALSE(container.InsertAt(&d, container.GetCount() + 1, FALSE));
    EXPECT_EQ(nullptr, d.GetContainer());
    EXPECT_EQ(3, container.GetCount());
}

TEST(VisualContainer, RemoveAllDeletesOnlyAutoDestroyObjects) {
    int deleted = 0;
    CQelPVisualContainer container;
    container.Add(new TestObject(CQelPRect(0, 0, 10, 10), 0, &deleted), TRUE);
    TestObject kept(CQelPRect(0, 0, 10, 10), 0, &deleted);
    container.Add(&kept, FALSE);
    container.RemoveAll();
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(0, container.GetCount());
    EXPECT_EQ(nullptr, kept.GetContainer());
}

TEST(VisualContainer, TrafficPageShapeFindsItsIndicator) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 634, 406));
    TestObject* p = new TestObject(CQelPRect(0, 0, 517, 17));
    p->SetID(1000);
    container.Add(p);
    EXPECT_EQ(p, container.FindElementById(1000));
    EXPECT_EQ(nullptr, container.FindElementById(1));
    EXPECT_TRUE(container.GetHorzScrollBar().GetRect().IsRectEmpty());
    EXPECT_TRUE(container.GetVertScrollBar().GetRect().IsRectEmpty());
    EXPECT_EQ(p, container.GetObjectAtPoint(CQelPPoint(100, 10)));
    EXPECT_EQ(nullptr, container.GetObjectAtPoint(CQelPPoint(600, 10)));
    // This program links no description 141, and a folder that does not exist
    // takes no file.
    EXPECT_FALSE(container.LoadFromResource(141u));
    EXPECT_FALSE(container.SaveToFile(L"Z:\\no\\such\\folder\\x.xml"));
    EXPECT_EQ(p, container.FindElementById(1000));
}

TEST(VisualContainer, DrawPassesOneThenTwoOrThreeAlone) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 200, 100));
    TestObject* p = new TestObject(CQelPRect(10, 10, 50, 50));
    TestObject* empty = new TestObject(CQelPRect(60, 10, 60, 50));
    container.Add(p);
    container.Add(empty);
    RecordingGraphicsManager gm;
    container.OnDraw(&gm, CQelPRect(0, 0, 200, 100));
    EXPECT_EQ((std::vector<DWORD>{1, 2}), p->flags);
    EXPECT_TRUE(empty->flags.empty());
    EXPECT_TRUE(empty->IsDirty());
    EXPECT_FALSE(p->IsDirty());
    p->flags.clear();
    container.SetTwoPassDraw(FALSE);
    container.OnDraw(&gm, CQelPRect(0, 0, 200, 100));
    EXPECT_EQ((std::vector<DWORD>{3}), p->flags);
    p->flags.clear();
    container.OnDraw(&gm, CQelPRect(100, 0, 200, 100));  // clip misses the object
    EXPECT_TRUE(p->flags.empty());
}

TEST(VisualContainer, CachedImageHoldsPassOneUntilAnObjectIsDirty) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 200, 100));
    TestObject* p = new TestObject(CQelPRect(10, 10, 50, 50));
    container.Add(p);
    container.EnableCacheImage(TRUE);
    RecordingGraphicsManager gm;
    container.OnDraw(&gm, CQelPRect(0, 0, 200, 100));
    EXPECT_EQ((std::vector<DWORD>{1, 2}), p->flags);
    EXPECT_FALSE(container.GetCacheImage().IsNull());
    // The main window got the image and pass 2 only.
    EXPECT_EQ(1, gm.Count("DrawImage"));
    EXPECT_EQ(1, gm.Count("FillRectangle"));

    p->flags.clear();
    RecordingGraphicsManager gm2;
    container.OnDraw(&gm2, CQelPRect(0, 0, 200, 100));
    EXPECT_EQ((std::vector<DWORD>{2}), p->flags);
    EXPECT_EQ(1, gm2.Count("DrawImage"));

    p->flags.clear();
    p->SetDirty(TRUE);
    container.OnDraw(&gm2, CQelPRect(0, 0, 200, 100));
    EXPECT_EQ((std::vector<DWORD>{1, 2}), p->flags);
}

TEST(VisualContainer, ContentReachingTheBarZoneLaysOutAHorizontalBar) {
    ASSERT_EQ(17, ::GetSystemMetrics(SM_CXVSCROLL));
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 634, 406));
    container.Add(new TestObject(CQelPRect(0, 0, 620, 17)));
    EXPECT_TRUE(container.GetHorzScrollBar().GetRect().IsRectEmpty());
    container.EnableScrollBars(TRUE);
    EXPECT_FALSE(container.GetHorzScrollBar().GetRect().IsRectEmpty());
    EXPECT_TRUE(container.GetVertScrollBar().GetRect().IsRectEmpty());
    EXPECT_DOUBLE_EQ(620.0, container.GetContentSize().width);
    // A point on the bar hits nothing even over an object.
    container.Add(new TestObject(CQelPRect(0, 380, 100, 406)));
    const CQelPRect& bar = container.GetHorzScrollBar().GetRect();
    EXPECT_EQ(nullptr, container.GetObjectAtPoint(CQelPPoint(50, (bar.top + bar.bottom) / 2)));
}

TEST(VisualContainer, ScrollOffsetStaysWithinTheContent) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 100, 100));
    container.EnableScrollBars(TRUE);
    TestObject* p = new TestObject(CQelPRect(0, 0, 50, 400));
    container.Add(p);
    CQelPVisualScrollBar& bar = container.GetVertScrollBar();
    ASSERT_FALSE(bar.GetRect().IsRectEmpty());
    for (int i = 0; i < 400; i++) bar.Step(TRUE);
    EXPECT_DOUBLE_EQ(bar.GetTotal() - bar.GetTrackLength(), bar.GetPos());
    EXPECT_DOUBLE_EQ(bar.GetPos(), container.GetScrollOffset().y);
    EXPECT_DOUBLE_EQ(bar.GetPos(), p->GetScrollOffset().y);
    EXPECT_GE(container.GetScrollOffset().y, 0.0);
}

TEST(VisualContainer, LayoutKeepsTheOffsetAndTheBarPositionEqual) {
    // Scrolled to the end, then enlarged: the next step up must move the
    // content from where the bar stands, never above its top.
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 100, 100));
    container.EnableScrollBars(TRUE);
    TestObject* p = new TestObject(CQelPRect(0, 0, 50, 400));
    container.Add(p);
    CQelPVisualScrollBar& bar = container.GetVertScrollBar();
    for (int i = 0; i < 400; i++) bar.Step(TRUE);
    const double end = bar.GetPos();
    ASSERT_GT(end, 300.0);
    container.SetRect(CQelPRect(0, 0, 100, 300));
    EXPECT_DOUBLE_EQ(end, bar.GetPos());
    EXPECT_DOUBLE_EQ(bar.GetPos(), container.GetScrollOffset().y);
    bar.Step(FALSE);
    EXPECT_DOUBLE_EQ(bar.GetTotal() - bar.GetTrackLength(), bar.GetPos());
    EXPECT_DOUBLE_EQ(bar.GetPos(), container.GetScrollOffset().y);
    EXPECT_DOUBLE_EQ(bar.GetPos(), p->GetScrollOffset().y);
}

// A bar takes a press of any button: a right press on the second button
// steps the content as a left one does.
TEST(VisualContainer, ABarButtonStepsOnAPressOfAnyButton) {
    for (int nButton : {0, 1}) {
        SCOPED_TRACE(nButton);
        CQelPVisualContainer container;
        container.SetRect(CQelPRect(0, 0, 100, 100));
        container.EnableScrollBars(TRUE);
        container.Add(new TestObject(CQelPRect(0, 0, 50, 400)));
        CQelPVisualScrollBar& bar = container.GetVertScrollBar();
        const CQelPRect& r = bar.GetSecondButtonRect();
        ASSERT_FALSE(r.IsRectEmpty());
        const CQelPPoint pt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        EXPECT_TRUE(container.OnMouseDown(nButton, pt));
        container.OnMouseUp(nButton, pt);
        EXPECT_GT(bar.GetPos(), 0.0);
        EXPECT_DOUBLE_EQ(bar.GetPos(), container.GetScrollOffset().y);
    }
}

TEST(VisualContainer, ControlWheelZoomStopsAtTheMinimum) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 100, 100));
    container.EnableZoomByControlWheel(TRUE);
    container.SetScale(CQelPSize(0.05, 0.05));
    BYTE keys[256] = {}, saved[256] = {};
    ::GetKeyboardState(saved);
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    EXPECT_TRUE(container.OnMouseWheel(CQelPPoint(10, 10), -120));
    EXPECT_DOUBLE_EQ(0.01, container.GetScale().width);
    EXPECT_TRUE(container.OnMouseWheel(CQelPPoint(10, 10), -120));
    EXPECT_DOUBLE_EQ(0.01, container.GetScale().height);
    ::SetKeyboardState(saved);
}

TEST(VisualContainer, ScaleRescalesObjectsAndRestoresTheirRectangles) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 100, 100));
    TestObject* p = new TestObject(CQelPRect(10, 10, 30, 20));
    container.Add(p);
    p->SetUnscaledRect(CQelPRect(10, 10, 30, 20));
    container.SetScale(CQelPSize(2, 2));
    EXPECT_EQ(CQelPRect(20, 20, 60, 40), p->GetRect());
    container.SetScale(CQelPSize(1, 1));
    EXPECT_EQ(CQelPRect(10, 10, 30, 20), p->GetRect());
}

// --- export through GDI ---------------------------------------------------------

namespace {

struct ExportFixture : ::testing::Test {
    ExportFixture() : manager(NULL, FALSE) {}
    CQelPGraphicsManagerGDI manager;
};

BITMAP BitmapOf(HBITMAP h) {
    ::GdiFlush();
    BITMAP bm = {};
    ::GetObject(h, sizeof(bm), &bm);
    return bm;
}

// The 32-bit value at (x, y) of an exported bitmap read as a top-down
// section: its first row in memory is the picture's top.
uint32_t At(HBITMAP h, int x, int y) {
    BITMAP bm = BitmapOf(h);
    return ((const uint32_t*)bm.bmBits)[y * bm.bmWidth + x];
}

std::string FirstBytes(const std::wstring& path, size_t n) {
    FILE* f = _wfopen(path.c_str(), L"rb");
    if (!f) return std::string();
    std::string s(n, '\0');
    s.resize(fread(&s[0], 1, n, f));
    fclose(f);
    return s;
}

}  // namespace

TEST_F(ExportFixture, EmptyContainerExportsOpaqueWhite) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 100, 50));
    HBITMAP h = container.ExportToBitmap(&manager, FALSE);
    ASSERT_NE(nullptr, h);
    BITMAP bm = BitmapOf(h);
    EXPECT_EQ(100, bm.bmWidth);
    EXPECT_EQ(50, bm.bmHeight);
    EXPECT_EQ(32, bm.bmBitsPixel);
    ASSERT_NE(nullptr, bm.bmBits);
    const uint32_t* px = (const uint32_t*)bm.bmBits;
    for (int i = 0; i < 100 * 50; i++) ASSERT_EQ(0xFFFFFFFFu, px[i]) << i;
    ::DeleteObject(h);
}

TEST_F(ExportFixture, WholeContentCoversTheObjectsAndRestoresTheContainer) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 100, 50));
    container.EnableScrollBars(TRUE);
    TestObject* p = new TestObject(CQelPRect(200, 40, 300, 80), RGB(0, 0, 255));
    container.Add(p);
    container.EnableCacheImage(TRUE);
    container.GetHorzScrollBar().Step(TRUE);
    const CQelPPoint offset = container.GetScrollOffset();
    HBITMAP h = container.ExportToBitmap(&manager, TRUE);
    ASSERT_NE(nullptr, h);
    BITMAP bm = BitmapOf(h);
    EXPECT_EQ(310, bm.bmWidth);
    EXPECT_EQ(90, bm.bmHeight);
    EXPECT_EQ((std::vector<DWORD>{1, 2}), p->flags);
    ASSERT_FALSE(p->drawnAt.empty());
    EXPECT_EQ(CQelPRect(200, 40, 300, 80), p->drawnAt[0]);
    EXPECT_EQ(0xFF0000FFu, At(h, 250, 60));  // the object, opaque blue
    EXPECT_EQ(0xFFFFFFFFu, At(h, 10, 10));
    ::DeleteObject(h);
    EXPECT_EQ(CQelPRect(0, 0, 100, 50), container.GetRect());
    EXPECT_EQ(CQelPRect(200, 40, 300, 80), p->GetRect());
    EXPECT_EQ(offset, container.GetScrollOffset());
    EXPECT_TRUE(container.IsCacheImage());
    EXPECT_TRUE(p->IsDirty());
    h = container.ExportToBitmap(&manager, FALSE);
    EXPECT_EQ(100, BitmapOf(h).bmWidth);
    ::DeleteObject(h);
}

// A fill brush of all-zero components is the empty brush: the export is
// on white as without one.
TEST_F(ExportFixture, AnAllZeroFillBrushExportsOnWhite) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 40, 30));
    container.SetFillBrush(CQelPBrush(CQelPColor(0.0, 0.0, 0.0, 0.0)));
    HBITMAP h = container.ExportToBitmap(&manager, FALSE);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(0xFFFFFFFFu, At(h, 0, 0));
    EXPECT_EQ(0xFFFFFFFFu, At(h, 39, 29));
    ::DeleteObject(h);
}

// Both file kinds hold the picture the right way up.
TEST_F(ExportFixture, ExportedFilesAreUpright) {
    ScratchFolder folder(L"visual-export-upright");
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 40, 30));
    container.Add(new TestObject(CQelPRect(0, 0, 40, 10), RGB(0, 0, 255)));
    for (const wchar_t* name : {L"u.bmp", L"u.png"}) {
        SCOPED_TRACE((const char*)CStringA(name));
        const std::wstring path = folder.File(name);
        ASSERT_TRUE(container.ExportToFile(path.c_str(), &manager));
        CQelPPngImage picture;  // reads both kinds through GDI+
        ASSERT_TRUE(picture.LoadFromFile(path.c_str()));
        HDC hdc = ::CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(hdc, picture.GetSafeHandle());
        EXPECT_EQ(RGB(0, 0, 255), ::GetPixel(hdc, 20, 5));
        EXPECT_EQ(RGB(255, 255, 255), ::GetPixel(hdc, 20, 25));
        ::SelectObject(hdc, hOld);
        ::DeleteDC(hdc);
    }
}

TEST_F(ExportFixture, FileKindFollowsTheExtension) {
    ScratchFolder folder(L"visual-export");
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 100, 50));
    struct Case {
        const wchar_t* name;
        const char* magic;
    } cases[] = {{L"a.png", "\x89PNG"}, {L"b.PNG", "\x89PNG"}, {L"c.Png", "\x89PNG"},
                 {L"d.bmp", "BM"},      {L"e.jpg", "BM"},      {L"f", "BM"}};
    for (const Case& c : cases) {
        const std::wstring path = folder.File(c.name);
        ASSERT_TRUE(container.ExportToFile(path.c_str(), &manager)) << (const char*)CStringA(c.name);
        EXPECT_EQ(std::string(c.magic), FirstBytes(path, strlen(c.magic))) << (const char*)CStringA(c.name);
    }
    EXPECT_FALSE(container.ExportToFile(folder.File(L"g.png").c_str(), NULL));
}

TEST_F(ExportFixture, ObjectInsideTheRectangleIsInThePicture) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 100, 50));
    container.Add(new TestObject(CQelPRect(10, 10, 50, 40), RGB(0, 0, 255)));
    HBITMAP h = container.ExportToBitmap(&manager, FALSE);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(0xFF0000FFu, At(h, 20, 20));
    EXPECT_EQ(0xFFFFFFFFu, At(h, 80, 45));
    ::DeleteObject(h);
}

#include "MessagePump.h"
#include "TestWindow.h"

namespace {

// A data object that tells how its animation was started.
class ProbeData : public CQelPVisualDataObject {
public:
    explicit ProbeData(double dblValue) : CQelPVisualDataObject(dblValue) {}
    double Duration() const { return m_dblDuration; }
    int Transition() const { return m_nTransition; }
};

// A child window that records the part of it each paint covers.
class PaintProbe : public CWnd {
public:
    std::vector<CRect> painted;

protected:
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        painted.push_back(dc.m_ps.rcPaint);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PaintProbe, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// A shown owner window that records its paints.
struct ProbedOwner {
    TestWindow host{0, true};
    PaintProbe wnd;
    ProbedOwner() {
        EXPECT_TRUE(
            wnd.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), host.Wnd(), 1));
        FlushEvents();
        wnd.painted.clear();
    }
    ~ProbedOwner() { wnd.DestroyWindow(); }
};

}  // namespace

// An animated value takes the time per unit of the value range: 500 on a
// range of 100 is five seconds, with no redraw of its own.
TEST(BaseVisualObject, SetValueWithATimeAnimatesOverTheRange) {
    ProbedOwner owner;
    TestObject o(CQelPRect(10, 10, 50, 50));
    o.SetOwner(&owner.wnd);
    o.range = 100.0;
    ProbeData* pData = new ProbeData(1.0);
    o.AddData(pData);
    EXPECT_TRUE(o.SetValue(60.0, 0, 500, TRUE));
    EXPECT_TRUE(pData->IsRunning());
    EXPECT_DOUBLE_EQ(5.0, pData->Duration());
    EXPECT_EQ(QelAnimationCubic, pData->Transition());
    EXPECT_EQ(60.0, o.GetValue(0));
    EXPECT_TRUE(owner.wnd.painted.empty());
    pData->StopAnimation(FALSE);
}

// Redraw paints the object's place in the owner at once, less the scroll
// offset; nothing while automatic redrawing is off.
TEST(BaseVisualObject, RedrawPaintsTheShiftedRectangleAtOnce) {
    ProbedOwner owner;
    TestObject o(CQelPRect(20.7, 30.2, 60.9, 70.5));
    o.SetOwner(&owner.wnd);
    o.SetScrollOffset(CQelPPoint(10, 5));
    o.Redraw();
    ASSERT_EQ(1u, owner.wnd.painted.size());  // painted before Redraw returned
    EXPECT_EQ(CRect(10, 25, 50, 65), owner.wnd.painted[0]);
    o.SetAutoRedraw(FALSE);
    o.Redraw();
    EXPECT_EQ(1u, owner.wnd.painted.size());
}

// Control + wheel tells the owner's owner of a zoom that changed, and only
// then: a turn that the limit stops sends nothing.
TEST(VisualContainer, ControlWheelZoomTellsTheOwnerOnlyOfAChange) {
    ProbedOwner owner;
    MessageRecorder recorder(owner.host.Hwnd());
    CQelPVisualContainer container(&owner.wnd);
    container.SetRect(CQelPRect(0, 0, 100, 100));
    container.EnableZoomByControlWheel(TRUE);
    container.SetScale(CQelPSize(0.05, 0.05));
    BYTE keys[256] = {}, saved[256] = {};
    ::GetKeyboardState(saved);
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    EXPECT_TRUE(container.OnMouseWheel(CQelPPoint(10, 10), -120));
    EXPECT_EQ(1, recorder.Count(QelM_CONTAINER_SCALE_CHANGED));
    EXPECT_TRUE(container.OnMouseWheel(CQelPPoint(10, 10), -120));
    EXPECT_EQ(1, recorder.Count(QelM_CONTAINER_SCALE_CHANGED));
    EXPECT_TRUE(container.OnMouseWheel(CQelPPoint(10, 10), 120));
    EXPECT_NEAR(0.11, container.GetScale().width, 1e-12);
    EXPECT_EQ(2, recorder.Count(QelM_CONTAINER_SCALE_CHANGED));
    ::SetKeyboardState(saved);
}
