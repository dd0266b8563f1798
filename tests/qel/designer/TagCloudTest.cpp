// The tag cloud: font steps from the value range (never past the formats
// that exist), the automatic step sizes, rows that wrap with their insets,
// sorting, keys that wrap from the last label to the first, clicks, tooltips
// and the accessible children.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>
#include <vector>

#include "CQelPTagCloud.h"
#include "CQelPVisualContainer.h"
#include "ObjectsTestSupport.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

using namespace objectstest;

namespace {

typedef ObjectHost<CQelPTagCloud> CloudHost;

CQelPTagCloudElement* Word(CQelPTagCloud& cloud, const wchar_t* label, double value) {
    CQelPTagCloudElement* p = new CQelPTagCloudElement(label, value);
    cloud.Add(p);
    return p;
}

std::vector<int> Steps(const CQelPTagCloud& cloud) {
    std::vector<int> v;
    for (int i = 0; i < cloud.GetCount(); i++) v.push_back(cloud.GetAt(i)->GetStep());
    return v;
}

std::vector<CString> DisplayOrder(const CQelPTagCloud& cloud) {
    std::vector<CString> v;
    for (int i = 0; i < cloud.GetCount(); i++) v.push_back(cloud.GetDisplayedAt(i)->GetLabel());
    return v;
}

VARIANT Child(long n) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = n;
    return v;
}

}  // namespace

TEST(TagCloud, StepsDivideTheValueRangeAndStayWithinTheFormats) {
    struct Case {
        int steps;
        std::vector<double> values;
        std::vector<int> expected;
        int formats;
    } cases[] = {
        {5, {1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 4}, 5},
        {5, {3, 3, 3}, {1, 1, 1}, 5},
        {2, {7, 7}, {1, 1}, 2},
        // One step with equal values: step 1 does not exist, the one format is used.
        {1, {7, 7}, {0, 0}, 1},
        // No step at all still makes one format.
        {0, {1, 5, 9}, {0, 0, 0}, 1},
        {-3, {2, 2}, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        CloudHost host;
        host.object.SetFontSteps(c.steps);
        for (double v : c.values) Word(host.object, L"w", v);
        RecordingGraphicsManager gm;
        host.Draw(gm);
        EXPECT_EQ(c.expected, Steps(host.object)) << c.steps;
        EXPECT_EQ(c.formats, host.object.GetStepFormatCount()) << c.steps;
        EXPECT_EQ((int)c.values.size(), gm.Count("DrawText")) << c.steps;
    }
}

TEST(TagCloud, AutomaticSizesAreFractionsOfTheDoubledRegularFont) {
    CQelPTagCloud cloud;
    LOGFONT lf = {};
    g_QelGlobalData.fontRegular.GetLogFont(&lf);
    const double base = 2.0 * lf.lfHeight;
    EXPECT_EQ(base, cloud.GetTextFormat().GetFontSize());
    EXPECT_EQ(2, cloud.GetTextFormat().GetTextAlignment());
    EXPECT_EQ(2, cloud.GetTextFormat().GetTextVerticalAlignment());
    const double factors[] = {0.6, 0.8, 1.0, 1.2, 1.4};
    ASSERT_EQ(5, cloud.GetStepFormatCount());
    for (int i = 0; i < 5; i++) EXPECT_NEAR(factors[i] * base, cloud.GetStepFormat(i).GetFontSize(), 1e-3) << i;

    // A given step grows the sizes the same way: towards larger characters.
    cloud.SetFontSizeStep(2.0);
    EXPECT_NEAR(base + 4.0, cloud.GetStepFormat(0).GetFontSize(), 1e-3);
    EXPECT_NEAR(base - 4.0, cloud.GetStepFormat(4).GetFontSize(), 1e-3);
}

// Labels are 8 pixels a character and 12 high; each cell adds the insets (5)
// on every side: "abcd" takes 42 x 22.
TEST(TagCloud, RowsWrapWithTheirInsetsAndLabelsBelowTheBottomAreHidden) {
    CloudHost host(CQelPRect(0, 0, 100, 60));
    CQelPTagCloudElement* a = Word(host.object, L"ab", 1);
    CQelPTagCloudElement* b = Word(host.object, L"abcd", 1);
    CQelPTagCloudElement* c = Word(host.object, L"abcd", 1);
    CQelPTagCloudElement* d = Word(host.object, L"ab", 1);
    RecordingGraphicsManager gm;
    host.Draw(gm);
    EXPECT_EQ(CQelPRect(5, 5, 31, 27), a->GetRect());
    EXPECT_EQ(CQelPRect(31, 5, 73, 27), b->GetRect());
    // 73 + 42 passes the right limit 95: a new row.
    EXPECT_EQ(CQelPRect(5, 27, 47, 49), c->GetRect());
    EXPECT_EQ(CQelPRect(47, 27, 73, 49), d->GetRect());

    // A third row would reach below 60: not placed, not drawn, not hit.
    CQelPTagCloudElement* e = Word(host.object, L"abcdefgh", 1);
    RecordingGraphicsManager gm2;
    host.Draw(gm2);
    EXPECT_TRUE(e->GetRect().IsRectEmpty());
    EXPECT_EQ(4, gm2.Count("DrawText"));
    EXPECT_EQ(nullptr, host.object.HitTestElement(CQelPPoint(0, 0)));
    EXPECT_EQ(c, host.object.HitTestElement(CQelPPoint(5, 49)));
}

TEST(TagCloud, LabelWiderThanARowStandsAloneOnItsRow) {
    CloudHost host(CQelPRect(0, 0, 100, 200));
    CQelPTagCloudElement* a = Word(host.object, L"ab", 1);
    CQelPTagCloudElement* wide = Word(host.object, L"a label much wider", 1);
    CQelPTagCloudElement* c = Word(host.object, L"ab", 1);
    host.Layout();
    EXPECT_EQ(CQelPRect(5, 5, 31, 27), a->GetRect());
    EXPECT_EQ(5.0, wide->GetRect().left);
    EXPECT_EQ(27.0, wide->GetRect().top);
    EXPECT_GT(wide->GetRect().right, 100.0);
    EXPECT_EQ(CQelPRect(5, 49, 31, 71), c->GetRect());
}

TEST(TagCloud, SortingByLabelIgnoresCaseAndChangesOnTheNextDrawing) {
    CloudHost host;
    Word(host.object, L"delta", 4);
    Word(host.object, L"Alpha", 9);
    Word(host.object, L"charlie", 1);
    Word(host.object, L"bravo", 9);
    EXPECT_EQ((std::vector<CString>{L"delta", L"Alpha", L"charlie", L"bravo"}), DisplayOrder(host.object));

    host.object.SetSortOrder(CQelPTagCloud::SortByLabel);
    host.Layout();
    EXPECT_EQ((std::vector<CString>{L"Alpha", L"bravo", L"charlie", L"delta"}), DisplayOrder(host.object));

    host.object.SetSortOrder(CQelPTagCloud::SortByValue);
    host.object.SetDescending(TRUE);
    host.Layout();
    // Equal keys: the later one first when descending.
    EXPECT_EQ((std::vector<CString>{L"bravo", L"Alpha", L"delta", L"charlie"}), DisplayOrder(host.object));

    host.object.SetDescending(FALSE);
    Word(host.object, L"echo", 4);
    host.Layout();
    EXPECT_EQ((std::vector<CString>{L"charlie", L"delta", L"echo", L"Alpha", L"bravo"}), DisplayOrder(host.object));
}

TEST(TagCloud, ArrowsWrapBetweenTheFirstAndTheLastLabel) {
    CloudHost host;
    CQelPTagCloudElement* a = Word(host.object, L"a", 1);
    Word(host.object, L"b", 2);
    CQelPTagCloudElement* c = Word(host.object, L"c", 3);
    host.Layout();
    struct Step {
        UINT key;
        CQelPTagCloudElement* expected;
    } steps[] = {{VK_LEFT, c}, {VK_RIGHT, a}, {VK_UP, c}, {VK_DOWN, a}, {VK_HOME, a}, {VK_END, c}, {VK_DOWN, a}};
    EXPECT_FALSE(host.object.OnKeyboardDown(VK_RETURN, 1, 0));
    int n = 0;
    for (const Step& s : steps) {
        const BOOL bMoved = s.expected != host.object.GetFocusedElement();
        EXPECT_EQ(bMoved, host.object.OnKeyboardDown(s.key, 1, 0)) << n;
        EXPECT_EQ(s.expected, host.object.GetFocusedElement()) << n++;
    }
    EXPECT_FALSE(host.object.OnKeyboardDown('X', 1, 0));
    EXPECT_TRUE(host.object.OnKeyboardDown(VK_SPACE, 1, 0));
    EXPECT_EQ(1, host.Posted(QelM_ON_CLICK_TAG_CLOUD));
    EXPECT_EQ((LPARAM)a, host.Last(QelM_ON_CLICK_TAG_CLOUD)->lParam);
}

TEST(TagCloud, AClickIsPressAndReleaseOverTheSameLabel) {
    CloudHost host;
    CQelPTagCloudElement* a = Word(host.object, L"aaaa", 1);
    CQelPTagCloudElement* b = Word(host.object, L"bbbb", 2);
    host.Layout();
    const CQelPPoint ptA = a->GetRect().CenterPoint(), ptB = b->GetRect().CenterPoint();

    host.object.OnMouseMove(ptA);
    EXPECT_EQ(a, host.object.GetHotElement());
    EXPECT_FALSE(host.object.OnMouseDown(0, ptA));
    host.object.OnMouseMove(ptB);
    host.object.OnMouseUp(0, ptB);
    EXPECT_EQ(0, host.Posted(QelM_ON_CLICK_TAG_CLOUD));

    host.object.OnMouseMove(ptB);
    host.object.OnMouseDown(0, ptB);
    host.object.OnMouseUp(0, ptB);
    ASSERT_EQ(1, host.Posted(QelM_ON_CLICK_TAG_CLOUD));
    const MessageRecorder::Entry* e = host.Last(QelM_ON_CLICK_TAG_CLOUD);
    EXPECT_EQ(5u, e->wParam);
    EXPECT_EQ((LPARAM)b, e->lParam);
    EXPECT_EQ(nullptr, host.object.GetPressedElement());
}

namespace {

// A visible window that paints one cloud with a recording manager and keeps
// the colour each paint gave the cloud's labels.
struct PaintedCloud {
    PaintedCloud() {
        HWND hwnd = ::CreateWindowEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 180, 80, frame.Hwnd(), (HMENU)78,
                                     NULL, NULL);
        ::SetProp(hwnd, L"PaintedCloud", (HANDLE)this);
        s_pfnStatic = (WNDPROC)::SetWindowLongPtr(hwnd, GWLP_WNDPROC, (LONG_PTR)Proc);
        owner.Attach(hwnd);
        cloud.SetOwner(&owner);
        cloud.SetRect(CQelPRect(0, 0, 180, 80));
    }
    ~PaintedCloud() {
        HWND hwnd = owner.Detach();
        ::RemoveProp(hwnd, L"PaintedCloud");
        ::DestroyWindow(hwnd);
    }
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        PaintedCloud* self = (PaintedCloud*)::GetProp(hwnd, L"PaintedCloud");
        if (msg != WM_PAINT || self == NULL) return ::CallWindowProc(s_pfnStatic, hwnd, msg, wParam, lParam);
        PAINTSTRUCT ps;
        ::BeginPaint(hwnd, &ps);
        RecordingGraphicsManager gm;
        self->cloud.OnDraw(&gm, self->cloud.GetRect(), 2);
        for (int i = 0; i < gm.Count("DrawText"); i++) self->painted.push_back(gm.Find("DrawText", i)->colors[0]);
        ::EndPaint(hwnd, &ps);
        return 0;
    }
    static WNDPROC s_pfnStatic;
    TestWindow frame{0, true};
    CWnd owner;
    CQelPTagCloud cloud;
    std::vector<COLORREF> painted;
};
WNDPROC PaintedCloud::s_pfnStatic = NULL;

}  // namespace

// The release of a click repaints the label once hot and pressed are gone:
// painted while still highlighted, it would keep the highlight when the next
// move is already off the label (that move changes no hot label and repaints
// nothing).
TEST(TagCloud, AClickedLabelIsRepaintedPlainSoThatNoHighlightStaysBehind) {
    PaintedCloud p;
    CQelPTagCloudElement* a = Word(p.cloud, L"aaaa", 1);
    RecordingGraphicsManager gm;
    p.cloud.OnDraw(&gm, p.cloud.GetRect(), 3);
    const CQelPPoint pt = a->GetRect().CenterPoint();
    FlushEvents();
    p.cloud.OnMouseMove(pt);
    p.cloud.OnMouseDown(0, pt);
    ASSERT_FALSE(p.painted.empty());
    EXPECT_EQ(RGB(70, 130, 180), p.painted.back());  // hot: highlighted
    p.painted.clear();
    p.cloud.OnMouseUp(0, pt);
    p.cloud.OnMouseMove(CQelPPoint(170, 70));
    FlushEvents();
    ASSERT_FALSE(p.painted.empty());
    EXPECT_EQ(RGB(0, 0, 0), p.painted.back());
}

TEST(TagCloud, HotLabelTakesTheHighlightedColourAndTheTooltipNamesItsValue) {
    CloudHost host;
    CQelPTagCloudElement* a = Word(host.object, L"flood", 5);
    Word(host.object, L"calm", 1);
    host.object.SetUnderlineHot(TRUE);
    host.Layout();
    host.object.OnMouseMove(a->GetRect().CenterPoint());
    RecordingGraphicsManager gm;
    host.Draw(gm);
    ASSERT_EQ(2, gm.Count("DrawText"));
    EXPECT_EQ(RGB(70, 130, 180), gm.Find("DrawText", 0)->colors[0]);
    EXPECT_TRUE(gm.Find("DrawText", 0)->underline);
    EXPECT_EQ(RGB(0, 0, 0), gm.Find("DrawText", 1)->colors[0]);
    EXPECT_FALSE(gm.Find("DrawText", 1)->underline);
    EXPECT_EQ(RGB(255, 255, 255), gm.Find("FillRectangle")->colors[0]);

    CString strTip, strDescr;
    EXPECT_TRUE(host.object.OnGetToolTip(a->GetRect().CenterPoint(), strTip, strDescr));
    EXPECT_EQ(L"flood: 5.000000", strTip);
    EXPECT_FALSE(host.object.OnGetToolTip(CQelPPoint(599, 399), strTip, strDescr));

    // Only the dynamic pass draws.
    RecordingGraphicsManager staticPass;
    host.Draw(staticPass, 1);
    EXPECT_TRUE(staticPass.calls.empty());
}

TEST(TagCloud, BoxesAreNarrowedAroundTheTextAndFramed) {
    CloudHost host;
    CQelPTagCloudElement* p = new CQelPTagCloudElement(L"ab", 1, CQelPColor(), CQelPBrush(CQelPColor(RGB(1, 2, 3))),
                                                       CQelPColor(RGB(9, 8, 7)));
    host.object.Add(p);
    RecordingGraphicsManager gm;
    host.Draw(gm);
    // Cell (5, 5)..(31, 27); box half an inset in, text height plus an inset high.
    ASSERT_EQ(2, gm.Count("FillRectangle"));
    EXPECT_EQ((std::vector<double>{7.5, 7.5, 28.5, 24.5}), gm.Find("FillRectangle", 1)->args);
    ASSERT_EQ(1, gm.Count("DrawRectangle"));
    EXPECT_EQ(RGB(9, 8, 7), gm.Find("DrawRectangle")->colors[0]);
    EXPECT_EQ((std::vector<double>{10, 10, 26, 22, 2}), gm.Find("DrawText")->args);
}

TEST(TagCloud, AccessibleChildrenAreTheLabelsInDisplayOrder) {
    CloudHost host;
    Word(host.object, L"zeta", 2.5);
    Word(host.object, L"alpha", 1);
    host.object.SetSortOrder(CQelPTagCloud::SortByLabel);
    host.Layout();

    long count = 0;
    EXPECT_EQ(S_OK, host.object.get_accChildCount(&count));
    EXPECT_EQ(2, count);
    BSTR bstr = NULL;
    EXPECT_EQ(S_OK, host.object.get_accName(Child(0), &bstr));
    EXPECT_STREQ(L"Tag Cloud", bstr);
    ::SysFreeString(bstr);
    EXPECT_EQ(S_OK, host.object.get_accName(Child(1), &bstr));
    EXPECT_STREQ(L"alpha", bstr);
    ::SysFreeString(bstr);
    EXPECT_EQ(S_OK, host.object.get_accValue(Child(2), &bstr));
    EXPECT_STREQ(L"2.500000", bstr);
    ::SysFreeString(bstr);
    EXPECT_EQ(S_FALSE, host.object.get_accName(Child(3), &bstr));

    VARIANT v;
    EXPECT_EQ(S_OK, host.object.get_accRole(Child(0), &v));
    EXPECT_EQ(ROLE_SYSTEM_LIST, v.lVal);
    EXPECT_EQ(S_OK, host.object.get_accRole(Child(1), &v));
    EXPECT_EQ(ROLE_SYSTEM_LISTITEM, v.lVal);
    EXPECT_EQ(S_OK, host.object.get_accState(Child(0), &v));
    EXPECT_EQ(0, v.lVal);
    EXPECT_EQ(S_OK, host.object.get_accState(Child(1), &v));
    EXPECT_EQ(0x300000, v.lVal);
    EXPECT_EQ(S_OK, host.object.get_accDefaultAction(Child(1), &bstr));
    EXPECT_STREQ(L"Open", bstr);
    ::SysFreeString(bstr);

    EXPECT_EQ(S_OK, host.object.accDoDefaultAction(Child(2)));
    EXPECT_EQ(S_FALSE, host.object.accDoDefaultAction(Child(9)));
    ASSERT_EQ(1, host.Posted(QelM_ON_CLICK_TAG_CLOUD));
    EXPECT_EQ((LPARAM)host.object.GetDisplayedAt(1), host.Last(QelM_ON_CLICK_TAG_CLOUD)->lParam);

    POINT pt = {(LONG)host.object.GetDisplayedAt(1)->GetRect().left + 2,
                (LONG)host.object.GetDisplayedAt(1)->GetRect().top + 2};
    ::ClientToScreen(host.owner.GetSafeHwnd(), &pt);
    EXPECT_EQ(S_OK, host.object.accHitTest(pt.x, pt.y, &v));
    EXPECT_EQ(2, v.lVal);
}

TEST(TagCloud, LabelsAreSelectedWhileTheCloudIsSelectedInEditMode) {
    TestWindow owner;
    CQelPVisualContainer container(owner.Wnd());
    container.SetRect(CQelPRect(0, 0, 300, 200));
    CQelPTagCloud* pCloud = new CQelPTagCloud;
    pCloud->SetRect(CQelPRect(0, 0, 300, 200));
    container.Add(pCloud);
    Word(*pCloud, L"a", 1);
    container.SetEditMode(TRUE);
    container.Select(pCloud);
    VARIANT v;
    EXPECT_EQ(S_OK, pCloud->get_accState(Child(1), &v));
    EXPECT_EQ(0x300006, v.lVal);
}

// Emptying the cloud forgets the value range along with the labels: the next
// labels are stepped over their own range, not over one that includes the
// removed values; hot, pressed and focused labels are gone.
TEST(TagCloud, RemoveAllForgetsTheValueRangeAndTheMarkedLabels) {
    CloudHost host;
    Word(host.object, L"a", 1);
    Word(host.object, L"b", 3);
    host.Layout();
    host.object.OnKeyboardDown(VK_HOME, 1, 0);
    ASSERT_NE(nullptr, host.object.GetFocusedElement());
    host.object.SetDirty(FALSE);
    host.object.RemoveAll();
    EXPECT_EQ(0, host.object.GetCount());
    EXPECT_EQ(nullptr, host.object.GetFocusedElement());
    EXPECT_EQ(nullptr, host.object.GetHotElement());
    EXPECT_EQ(nullptr, host.object.GetPressedElement());
    EXPECT_TRUE(host.object.IsDirty());

    Word(host.object, L"c", 10);
    Word(host.object, L"d", 20);
    Word(host.object, L"e", 15);
    host.Layout();
    // Over 10..20 in 5 steps of 2: 10 -> 0, 20 -> 4, 15 -> 2.
    EXPECT_EQ((std::vector<int>{0, 4, 2}), Steps(host.object));
}

// A new scale ratio scales the base format by the vertical ratio, rebuilds
// the step formats from it and scales each inset by its own axis.
TEST(TagCloud, ScaleRatioScalesTheFormatByHeightAndEachInsetByItsAxis) {
    CQelPTagCloud cloud;
    cloud.SetHorzMargin(4);
    cloud.SetVertMargin(6);
    const double base = cloud.GetTextFormat().GetOriginalFontSize();
    ASSERT_NE(0.0, base);
    cloud.SetScaleRatio(CQelPSize(2, 3));
    cloud.SetDirty(FALSE);
    cloud.OnScaleRatioChanged(CQelPSize(1, 1));
    EXPECT_NEAR(3 * base, cloud.GetTextFormat().GetFontSize(), 1e-3);
    EXPECT_NEAR(3 * base, cloud.GetStepFormat(2).GetFontSize(), 1e-3);  // the middle step is the base size
    EXPECT_EQ(8.0, cloud.GetHorzInset());
    EXPECT_EQ(18.0, cloud.GetVertInset());
    EXPECT_EQ(4.0, cloud.GetHorzMargin());
    EXPECT_EQ(6.0, cloud.GetVertMargin());
    EXPECT_TRUE(cloud.IsDirty());
}
