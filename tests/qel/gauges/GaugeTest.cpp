// The gauge base (ranges, values, tracking messages, keys), the static
// element's press and click, the frame's drawing and the text indicator's
// brushes, drawing, scrolling and measuring.
#include <windows.h>

#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPStaticGaugeImpl.h"
#include "CQelPTextGaugeImpl.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

namespace {

// A top-level window that answers the gauge notifications as a test asks and
// records what arrives (message, wParam, lParam, the record's value), with a
// child window that stands for the gauge's owner window.
class NotifyTarget {
public:
    struct Entry {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        double value;
        CQelPPoint point;
    };
    NotifyTarget() {
        static bool registered = false;
        if (!registered) {
            WNDCLASSW wc = {};
            wc.lpfnWndProc = &NotifyTarget::Proc;
            wc.hInstance = ::GetModuleHandleW(NULL);
            wc.lpszClassName = L"GaugeNotifyTarget";
            ::RegisterClassW(&wc);
            registered = true;
        }
        hwnd = ::CreateWindowW(L"GaugeNotifyTarget", L"", WS_OVERLAPPED, 0, 0, 300, 200, NULL, NULL,
                               ::GetModuleHandleW(NULL), NULL);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, (LONG_PTR)this);
        child = ::CreateWindowW(L"STATIC", L"", WS_CHILD, 0, 0, 200, 100, hwnd, NULL, NULL, NULL);
        owner.Attach(child);
    }
    ~NotifyTarget() {
        owner.Detach();
        ::DestroyWindow(hwnd);
    }
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
        NotifyTarget* self = (NotifyTarget*)::GetWindowLongPtrW(h, GWLP_USERDATA);
        if (self != NULL && msg >= 0xC000) {
            Entry e = {msg, wParam, lParam, 0.0, CQelPPoint()};
            if (lParam != 0 && msg != QelM_ON_GAUGE_CLICK && msg != QelM_ON_GAUGE_SCROLL_FINISHED) {
                QelGaugeTrackData* p = (QelGaugeTrackData*)lParam;
                e.value = p->value;
                e.point = p->point;
                auto it = self->rewrite.find(msg);
                if (it != self->rewrite.end()) p->value = it->second;
            }
            self->entries.push_back(e);
            auto a = self->answers.find(msg);
            return a != self->answers.end() ? a->second : 0;
        }
        return ::DefWindowProcW(h, msg, wParam, lParam);
    }
    int Count(UINT msg) const {
        int n = 0;
        for (const Entry& e : entries) n += e.msg == msg;
        return n;
    }
    const Entry* Last(UINT msg) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->msg == msg) return &*it;
        return nullptr;
    }
    HWND hwnd;
    HWND child;
    CWnd owner;
    std::map<UINT, LRESULT> answers;
    std::map<UINT, double> rewrite;
    std::vector<Entry> entries;
};

// A gauge with one scale and one pointer whose value is the x coordinate of
// a point (inside 0..200 when pressed).
class LineGauge : public CQelPGaugeImpl {
public:
    LineGauge() {
        CQelPGaugeScaleObject* p = new CQelPGaugeScaleObject;
        p->owner = this;
        scales.Add(p);
        AddData(new CQelPGaugeDataObject);
    }
    void OnDraw(CQelPGraphicsManager*, const CQelPRect&, DWORD) override {}
    CQelPSize GetEmbeddedSize(CQelPGraphicsManager*, const CQelPGaugeImpl*) override { return CQelPSize(); }
    BOOL HitTestValue(const CQelPPoint& pt, double& dblValue, int, BOOL bCheckInside) override {
        if (bCheckInside && (pt.x < 0 || pt.x > 200)) return FALSE;
        dblValue = pt.x;
        return TRUE;
    }
    void AddPointer(double v) {
        CQelPGaugeDataObject* p = new CQelPGaugeDataObject(v);
        AddData(p);
    }
    void AddLineScale() {
        CQelPGaugeScaleObject* p = new CQelPGaugeScaleObject;
        p->owner = this;
        scales.Add(p);
    }
};

// A text indicator whose scroll offset and content size a test sets.
class TestText : public CQelPTextGaugeImpl {
public:
    TestText() : CQelPTextGaugeImpl(L"Scrolling text", CQelPColor(RGB(255, 0, 0))) {}
    void SetScrollOffsetForTest(double d, BOOL bHorizontal = TRUE) {
        scrollOffset = d;
        scrollHorizontal = bHorizontal;
    }
    void SetFlashPhaseForTest(BOOL b) { flashPhase = b; }
    BOOL IsRepeatPassForTest() const { return isScrollRepeat; }
    CQelPSize GetContentSize(CQelPGraphicsManager* pGM) override {
        return contentWidth > 0 ? CQelPSize(contentWidth, 10) : CQelPTextGaugeImpl::GetContentSize(pGM);
    }
    double contentWidth = 0;
};

// The accessibility events raised through the display record, with support
// on for the scope (events of the object itself only).
struct WinEvents {
    static std::vector<std::pair<DWORD, HWND>>& All() {
        static std::vector<std::pair<DWORD, HWND>> events;
        return events;
    }
    static void WINAPI Record(DWORD event, HWND hwnd, LONG idObject, LONG idChild) {
        if (idObject == OBJID_CLIENT && idChild == CHILDID_SELF) All().push_back({event, hwnd});
    }
    WinEvents() {
        All().clear();
        g_QelGlobalData.pfnNotifyWinEvent = Record;
        g_QelGlobalData.bAccessibilitySupport = TRUE;
    }
    ~WinEvents() {
        g_QelGlobalData.pfnNotifyWinEvent = saved;
        g_QelGlobalData.bAccessibilitySupport = savedSupport;
    }
    void(WINAPI* saved)(DWORD, HWND, LONG, LONG) = g_QelGlobalData.pfnNotifyWinEvent;
    BOOL savedSupport = g_QelGlobalData.bAccessibilitySupport;
};

// Whether an animation still has its start delay ahead of it (timer mode).
struct DelayPeek : CQelPAnimationManager {
    static BOOL Pending(const CQelPAnimationManager& m) { return m.*(&DelayPeek::m_bDelayPending); }
};

}  // namespace

TEST(GaugeBase, SetValueStaysInsideTheScaleAndSetRangePullsPointersIn) {
    LineGauge g;
    EXPECT_TRUE(g.SetValue(40.0));
    EXPECT_FALSE(g.SetValue(150.0));
    EXPECT_EQ(40.0, g.GetValue(0));
    EXPECT_FALSE(g.SetValue(10.0, 3));
    g.SetRange(0, 200);
    EXPECT_TRUE(g.SetValue(150.0));

    LineGauge h;
    h.SetRange(0, 200);
    h.SetValue(20.0);
    h.AddPointer(120.0);
    h.SetRange(50, 100, 0);
    EXPECT_EQ(50.0, h.GetValue(0));
    EXPECT_EQ(100.0, h.GetValue(1));
    h.SetRange(1, 2, 5);  // a bad index changes nothing
    EXPECT_EQ(50.0, h.GetScaleStart());
    EXPECT_EQ(-1.0, h.GetScaleTickMarkSize(TRUE, 4));
    h.SetScaleStepAbs(-3.0);
    EXPECT_EQ(3.0, h.GetScaleStep());
}

// The accessible name is the object's name, else its tool-tip text; the tip
// pair answers only when the tip is set.
TEST(GaugeBase, NameFallsBackToTheToolTipWhichAnswersOnlyWhenSet) {
    LineGauge g;
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = NULL;
    EXPECT_EQ(S_FALSE, g.get_accName(self, &name));
    CString tip, descr;
    EXPECT_FALSE(g.OnGetToolTip(CQelPPoint(5, 5), tip, descr));

    g.SetToolTip(L"Speed", L"Metres a second");
    ASSERT_EQ(S_OK, g.get_accName(self, &name));
    EXPECT_STREQ(L"Speed", name);
    ::SysFreeString(name);
    EXPECT_TRUE(g.OnGetToolTip(CQelPPoint(5, 5), tip, descr));
    EXPECT_EQ(L"Speed", tip);
    EXPECT_EQ(L"Metres a second", descr);

    g.SetName(L"Fan");
    ASSERT_EQ(S_OK, g.get_accName(self, &name));
    EXPECT_STREQ(L"Fan", name);
    ::SysFreeString(name);
    VARIANT other = self;
    other.lVal = 1;
    EXPECT_EQ(S_FALSE, g.get_accName(other, &name));
}

// A bad index removes nothing; a removed scale leaves the pointer's index as
// it was. A gauge without data objects takes no press.
TEST(GaugeBase, RemovingAScaleKeepsPointerIndicesAndNoDataTakesNoPress) {
    NotifyTarget target;
    LineGauge g;
    g.SetInteractive(TRUE);
    g.SetOwner(&target.owner);
    g.AddLineScale();
    ((CQelPGaugeDataObject*)g.GetData(0))->scaleIndex = 1;
    EXPECT_FALSE(g.RemoveScale(2));
    EXPECT_FALSE(g.RemoveScale(-1));
    EXPECT_EQ(2, g.GetScalesCount());
    EXPECT_TRUE(g.RemoveScale(0));
    EXPECT_EQ(1, g.GetScalesCount());
    EXPECT_EQ(1, ((CQelPGaugeDataObject*)g.GetData(0))->scaleIndex);

    g.RemoveAllData();
    EXPECT_FALSE(g.OnMouseDown(0, CQelPPoint(50, 5)));
    EXPECT_FALSE(g.IsCaptured());
    EXPECT_EQ(0, target.Count(QelM_ON_GAUGE_START_TRACK));
    g.SetOwner(NULL);
}

TEST(GaugeBase, StartAnsweredNonZeroKeepsTheValueAndTrackAnswerRewritesIt) {
    NotifyTarget target;
    LineGauge g;
    g.SetID(7);
    g.SetInteractive(TRUE);
    g.SetOwner(&target.owner);
    g.SetValue(10.0);

    target.answers[QelM_ON_GAUGE_START_TRACK] = 1;
    EXPECT_TRUE(g.OnMouseDown(0, CQelPPoint(60, 5)));
    EXPECT_EQ(10.0, g.GetValue(0));
    EXPECT_TRUE(g.IsCaptured());
    const NotifyTarget::Entry* start = target.Last(QelM_ON_GAUGE_START_TRACK);
    ASSERT_NE(nullptr, start);
    EXPECT_EQ(7u, start->wParam);
    EXPECT_EQ(60.0, start->value);

    target.answers[QelM_ON_GAUGE_TRACK] = 1;
    target.rewrite[QelM_ON_GAUGE_TRACK] = 33.0;
    g.OnMouseMove(CQelPPoint(80, 5));
    EXPECT_EQ(33.0, g.GetValue(0));

    target.answers.erase(QelM_ON_GAUGE_TRACK);
    g.OnMouseMove(CQelPPoint(90, 5));
    EXPECT_EQ(90.0, g.GetValue(0));
    g.OnMouseMove(CQelPPoint(500, 5));  // clamped before it is sent
    EXPECT_EQ(100.0, target.Last(QelM_ON_GAUGE_TRACK)->value);

    g.OnMouseUp(0, CQelPPoint(70, 5));
    EXPECT_EQ(1, target.Count(QelM_ON_GAUGE_FINISH_TRACK));
    EXPECT_EQ(70.0, g.GetValue(0));
    EXPECT_FALSE(g.IsCaptured());

    // A press outside the values starts nothing.
    EXPECT_FALSE(g.OnMouseDown(0, CQelPPoint(300, 5)));
    EXPECT_FALSE(g.IsCaptured());
    g.SetOwner(NULL);
}

TEST(GaugeBase, CancelIsSentWithoutTrackingAndCarriesNoRecord) {
    NotifyTarget target;
    LineGauge g;
    g.SetOwner(&target.owner);
    g.SetInteractive(TRUE);
    g.OnCancelMode();
    ASSERT_EQ(1, target.Count(QelM_ON_GAUGE_CANCEL_TRACK));
    EXPECT_EQ(0, target.Last(QelM_ON_GAUGE_CANCEL_TRACK)->lParam);
    g.SetOwner(NULL);
}

TEST(GaugeBase, AGaugeThatCannotBeTrackedSendsNoCancel) {
    NotifyTarget target;
    LineGauge g;
    g.SetOwner(&target.owner);
    ASSERT_FALSE(g.IsInteractive());
    g.OnCancelMode();
    EXPECT_EQ(0, target.Count(QelM_ON_GAUGE_CANCEL_TRACK));
    g.SetOwner(NULL);
}

// SetRange keeps a pointer inside the new range at the nearer end; on a
// reversed scale (start above finish) the range still runs from the lower
// end to the higher one, so a value inside it stays where it is.
TEST(GaugeBase, SetRangeClampsToTheNearerEndOnEitherDirection) {
    const struct {
        double start, finish, value, expected;
    } cases[] = {
        {50, 100, 20, 50},  {50, 100, 120, 100}, {50, 100, 70, 70},  // normal scale
        {100, 0, 150, 100}, {100, 0, -5, 0},     {100, 0, 50, 50},   // reversed scale
        {100, 0, 100, 100}, {100, 0, 0, 0},                          // its two ends
    };
    for (const auto& c : cases) {
        LineGauge g;
        g.AddPointer(c.value);
        g.SetRange(c.start, c.finish, 0);
        EXPECT_EQ(c.expected, g.GetValue(1)) << c.start << ".." << c.finish << " value " << c.value;
        EXPECT_EQ(c.start, g.GetScaleStart());
        EXPECT_EQ(c.finish, g.GetScaleFinish());
    }
}

TEST(GaugeBase, KeysOnAReversedScale) {
    NotifyTarget target;
    LineGauge g;
    g.SetInteractive(TRUE);
    g.SetOwner(&target.owner);
    g.SetRange(100, 0);
    struct Case {
        UINT key;
        BOOL result;
        double value;
    } cases[] = {{VK_HOME, TRUE, 100}, {VK_RIGHT, FALSE, 100}, {VK_LEFT, TRUE, 95}, {VK_END, TRUE, 0},
                 {VK_LEFT, FALSE, 0},  {VK_ADD, TRUE, 5},      {'A', FALSE, 5}};
    for (const Case& k : cases) {
        EXPECT_EQ(k.result, g.OnKeyboardDown(k.key, 1, 0)) << k.key;
        EXPECT_EQ(k.value, g.GetValue(0)) << k.key;
    }
    const NotifyTarget::Entry* e = target.Last(QelM_ON_GAUGE_FINISH_TRACK);
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(CQelPPoint(-1, -1), e->point);
    g.SetInteractive(FALSE);
    EXPECT_FALSE(g.OnKeyboardDown(VK_HOME, 1, 0));
    g.SetOwner(NULL);
}

TEST(GaugeBase, RangesForLabels) {
    LineGauge g;
    CQelPBrush red(CQelPColor(RGB(255, 0, 0))), blue(CQelPColor(RGB(0, 0, 255)));
    g.AddColoredRange(0, 50, CQelPBrush(), CQelPBrush());
    g.AddColoredRange(60, 20, CQelPBrush(), CQelPBrush(), 0, 0, 0, 0, red);
    g.AddColoredRange(10, 90, CQelPBrush(), CQelPBrush(), 0, 0, 0, 0, blue);
    EXPECT_EQ(g.GetColoredRange(1), g.FindColoredRangeForValue(30, 0, 1));
    EXPECT_EQ(g.GetColoredRange(0), g.FindColoredRangeForValue(30, 0, 0));
    EXPECT_EQ(nullptr, g.FindColoredRangeForValue(30, 0, 2));
    RecordingGraphicsManager gm;
    g.OnDrawTickMarkTextLabel(&gm, CQelPTextFormat(), CQelPRect(0, 0, 10, 10), L"30", 30, 0, CQelPBrush());
    ASSERT_EQ(1, gm.Count("DrawText"));
    EXPECT_EQ(RGB(255, 0, 0), gm.Find("DrawText")->colors[0]);
}

// Every release of a press clicks, wherever it is released (the element is
// captured while pressed, so the release reaches it); a release without a
// press and a cancelled press do not.
TEST(StaticGauge, ClickPostsTwiceForEveryPressReleased) {
    NotifyTarget target;
    MessageRecorder childRec(target.child);
    CQelPTextGaugeImpl g(L"x", CQelPColor(RGB(0, 0, 0)));
    g.SetID(12);
    g.SetRect(CQelPRect(0, 0, 100, 20));
    g.SetInteractive(TRUE);
    g.SetOwner(&target.owner);

    EXPECT_TRUE(g.OnMouseDown(0, CQelPPoint(30, 7)));
    EXPECT_TRUE(g.IsCaptured());
    g.OnMouseUp(0, CQelPPoint(30, 7));
    EXPECT_FALSE(g.IsCaptured());
    FlushEvents();
    ASSERT_EQ(1, childRec.Count(QelM_ON_GAUGE_CLICK));
    ASSERT_EQ(1, target.Count(QelM_ON_GAUGE_CLICK));
    EXPECT_EQ((LPARAM)((7 << 16) | 30), target.Last(QelM_ON_GAUGE_CLICK)->lParam);
    EXPECT_EQ(12u, target.Last(QelM_ON_GAUGE_CLICK)->wParam);

    // Released outside: a click at the release point.
    g.OnMouseDown(0, CQelPPoint(30, 7));
    g.OnMouseUp(0, CQelPPoint(300, 70));
    EXPECT_FALSE(g.IsCaptured());
    FlushEvents();
    ASSERT_EQ(2, childRec.Count(QelM_ON_GAUGE_CLICK));
    ASSERT_EQ(2, target.Count(QelM_ON_GAUGE_CLICK));
    EXPECT_EQ((LPARAM)((70 << 16) | 300), target.Last(QelM_ON_GAUGE_CLICK)->lParam);

    // Released without a press, pressed and cancelled: nothing more.
    g.OnMouseUp(0, CQelPPoint(30, 7));
    g.OnMouseDown(0, CQelPPoint(30, 7));
    g.OnCancelMode();
    EXPECT_FALSE(g.IsCaptured());
    g.OnMouseUp(0, CQelPPoint(30, 7));
    FlushEvents();
    EXPECT_EQ(2, childRec.Count(QelM_ON_GAUGE_CLICK));
    EXPECT_EQ(2, target.Count(QelM_ON_GAUGE_CLICK));
    g.SetOwner(NULL);
}

// Every value a user sets by press, drag, release or key raises the value
// change event for the owner window; a click on an interactive element
// raises its state change and then its focus.
TEST(GaugeBase, UserChangesRaiseTheAccessibilityEvents) {
    NotifyTarget target;
    LineGauge g;
    g.SetInteractive(TRUE);
    g.SetOwner(&target.owner);
    {
        WinEvents events;
        ASSERT_TRUE(g.OnMouseDown(0, CQelPPoint(20, 5)));
        g.OnMouseMove(CQelPPoint(30, 5));
        g.OnMouseUp(0, CQelPPoint(40, 5));
        ASSERT_TRUE(g.OnKeyboardDown(VK_RIGHT, 1, 0));
        const std::vector<std::pair<DWORD, HWND>> expected(4, {(DWORD)EVENT_OBJECT_VALUECHANGE, target.child});
        EXPECT_EQ(expected, WinEvents::All());
    }
    g.SetOwner(NULL);

    CQelPTextGaugeImpl t(L"x", CQelPColor(RGB(0, 0, 0)));
    t.SetRect(CQelPRect(0, 0, 100, 20));
    t.SetOwner(&target.owner);
    {
        WinEvents events;
        t.OnClick(CQelPPoint(5, 5));  // not interactive: no event
        t.SetInteractive(TRUE);
        t.OnClick(CQelPPoint(5, 5));
        const std::vector<std::pair<DWORD, HWND>> expected = {{(DWORD)EVENT_OBJECT_STATECHANGE, target.child},
                                                              {(DWORD)EVENT_OBJECT_FOCUS, target.child}};
        EXPECT_EQ(expected, WinEvents::All());
    }
    // The hand cursor over an interactive element.
    EXPECT_TRUE(t.OnSetMouseCursor(CQelPPoint(5, 5)));
    EXPECT_EQ(g_QelGlobalData.GetHandCursor(), ::GetCursor());
    t.SetOwner(NULL);
    FlushEvents();
}

TEST(StaticFrame, RadiusAndWidthFollowTheScaleRatio) {
    CQelPStaticFrameImpl f;
    f.SetRect(CQelPRect(0, 0, 100, 50));
    f.SetScaleRatio(CQelPSize(1.5, 1.5));
    f.SetCornerRadius(4);
    f.SetFrameSize(2);
    RecordingGraphicsManager gm;
    f.OnDraw(&gm, CQelPRect(), 1);
    const RecordingGraphicsManager::Call* fill = gm.Find("FillRoundedRectangle");
    const RecordingGraphicsManager::Call* draw = gm.Find("DrawRoundedRectangle");
    ASSERT_NE(nullptr, fill);
    ASSERT_NE(nullptr, draw);
    EXPECT_EQ(6.0, fill->args[4]);
    EXPECT_EQ(6.0, fill->args[5]);
    EXPECT_EQ(6.0, draw->args[5]);
    EXPECT_EQ(3.0, draw->args[6]);
    EXPECT_EQ(RGB(0, 0, 0), draw->colors[0]);
    EXPECT_FALSE(f.IsDirty());
    // On GDI (type 1, as the recording manager plays) the outline is drawn
    // again inside, one scale ratio in; Direct2D (type 2) draws it once.
    ASSERT_EQ(2, gm.Count("DrawRoundedRectangle"));
    const RecordingGraphicsManager::Call* inner = gm.Find("DrawRoundedRectangle", 1);
    EXPECT_EQ(std::vector<double>({1.5, 1.5, 98.5, 48.5, 6, 6, 3}),
              std::vector<double>(inner->args.begin(), inner->args.begin() + 7));
    RecordingGraphicsManager d2d;
    d2d.SetType(2);
    f.OnDraw(&d2d, CQelPRect(), 1);
    EXPECT_EQ(1, d2d.Count("DrawRoundedRectangle"));

    RecordingGraphicsManager none;
    f.OnDraw(&none, CQelPRect(), 2);  // the frame draws in the static pass only
    EXPECT_EQ(0u, none.calls.size());
    EXPECT_EQ(CQelPSize(100, 100), f.GetEmbeddedSize(NULL, NULL));
}

TEST(TextGauge, BrushesFormatAndDefaults) {
    CQelPTextGaugeImpl red(L"abc", CQelPColor(1.0, 0.0, 0.0, 1.0));
    EXPECT_EQ(2u, red.GetDrawFlags());
    EXPECT_EQ(RGB(255, 0, 0), (COLORREF)red.GetTextBrush().GetColor());
    CQelPColor lighterRed(1.0, 0.0, 0.0, 1.0), lighterGrey(RGB(128, 128, 128));
    lighterRed.MakeLighter(0.6);
    lighterGrey.MakeLighter(0.3);
    EXPECT_EQ((COLORREF)lighterRed, (COLORREF)red.GetTextHighlightedBrush().GetColor());
    CQelPTextGaugeImpl grey(NULL, CQelPColor(RGB(128, 128, 128)));
    EXPECT_EQ(L"", grey.GetGaugeText());
    EXPECT_EQ((COLORREF)lighterGrey, (COLORREF)grey.GetTextHighlightedBrush().GetColor());
    EXPECT_FALSE(red.GetTextFormat().GetFontFamily().IsEmpty());
    EXPECT_EQ(2, red.GetTextFormat().GetTextAlignment());
    EXPECT_EQ(2, red.GetTextFormat().GetTextVerticalAlignment());

    CQelPBrush gradient(CQelPColor(RGB(0, 0, 0)), CQelPColor(RGB(105, 105, 105)), 8);
    red.SetGaugeText(L"t", gradient, FALSE);
    red.SetGaugeText(L"u", CQelPColor(), FALSE);
    EXPECT_EQ(8, red.GetTextBrush().GetGradientType());
    red.SetGaugeText(L"v", CQelPBrush(), FALSE);
    EXPECT_TRUE(red.GetTextBrush().IsEmpty());

    CQelPTextGaugeImpl* dyn = (CQelPTextGaugeImpl*)RUNTIME_CLASS(CQelPTextGaugeImpl)->CreateObject();
    ASSERT_NE(nullptr, dyn);
    EXPECT_EQ(RGB(0, 0, 0), (COLORREF)dyn->GetTextBrush().GetColor());
    EXPECT_EQ(1.0, dyn->GetTextBrush().GetColor().a);
    EXPECT_EQ(nullptr, dyn->GetContainer());
    delete dyn;

    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = NULL;
    CQelPTextGaugeImpl named(L"the text", CQelPColor());
    EXPECT_EQ(S_OK, named.get_accName(self, &name));
    EXPECT_STREQ(L"the text", name);
    ::SysFreeString(name);
    VARIANT role;
    EXPECT_EQ(S_OK, named.get_accRole(self, &role));
    EXPECT_EQ(ROLE_SYSTEM_STATICTEXT, role.lVal);
}

TEST(TextGauge, DrawOrderPassesAndFlashBrush) {
    CQelPTextGaugeImpl g(L"abc", CQelPColor(1.0, 0.0, 0.0, 1.0));
    g.SetRect(CQelPRect(0, 0, 100, 20));
    g.SetFillBrush(CQelPBrush(CQelPColor(RGB(0, 0, 255))));
    RecordingGraphicsManager gm;
    g.OnDraw(&gm, CQelPRect(), 2);
    std::vector<std::string> names = gm.Names();
    std::vector<std::string> drawn;
    for (const std::string& n : names)
        if (n == "FillRectangle" || n == "DrawText" || n == "DrawRectangle") drawn.push_back(n);
    EXPECT_EQ((std::vector<std::string>{"FillRectangle", "DrawText", "DrawRectangle"}), drawn);
    EXPECT_EQ(RGB(255, 0, 0), gm.Find("DrawText")->colors[0]);
    EXPECT_EQ(1.0, gm.Find("DrawRectangle")->args[4]);
    EXPECT_FALSE(g.IsDirty());

    // In the flash phase the text takes the highlighted brush: a fully
    // saturated red lightened by 0.6.
    TestText flashing;
    flashing.SetRect(CQelPRect(0, 0, 100, 20));
    flashing.SetFlashPhaseForTest(TRUE);
    CQelPBrush lighter(CQelPColor(RGB(255, 0, 0)));
    lighter.MakeLighter(0.6);
    ASSERT_NE(RGB(255, 0, 0), (COLORREF)lighter.GetColor());
    RecordingGraphicsManager flashed;
    flashing.OnDraw(&flashed, CQelPRect(), 2);
    ASSERT_NE(nullptr, flashed.Find("DrawText"));
    EXPECT_EQ((COLORREF)lighter.GetColor(), flashed.Find("DrawText")->colors[0]);
    flashing.SetFlashPhaseForTest(FALSE);
    RecordingGraphicsManager steady;
    flashing.OnDraw(&steady, CQelPRect(), 2);
    EXPECT_EQ(RGB(255, 0, 0), steady.Find("DrawText")->colors[0]);

    struct Case {
        DWORD pass;
        const wchar_t* text;
        CQelPRect rect;
        BOOL visible;
    } nothing[] = {{1, L"abc", CQelPRect(0, 0, 100, 20), TRUE},
                   {2, L"", CQelPRect(0, 0, 100, 20), TRUE},
                   {2, L"abc", CQelPRect(0, 0, 0, 20), TRUE},
                   {2, L"abc", CQelPRect(0, 0, 100, 20), FALSE}};
    for (const Case& k : nothing) {
        CQelPTextGaugeImpl t(k.text, CQelPColor(RGB(1, 2, 3)));
        t.SetRect(k.rect);
        t.SetVisible(k.visible);
        RecordingGraphicsManager rec;
        t.OnDraw(&rec, CQelPRect(), k.pass);
        EXPECT_EQ(0, rec.Count("DrawText")) << k.pass;
    }
}

TEST(TextGauge, ScrolledTextIsShiftedAndClippedAndTheFlagComesBack) {
    TestText g;
    g.SetRect(CQelPRect(0, 0, 100, 20));
    CQelPTextFormat tf(L"Liberation Sans", -12.0f);
    tf.SetClipText(TRUE);
    g.SetTextFormat(tf);
    g.SetScrollOffsetForTest(20);
    RecordingGraphicsManager gm;
    g.OnDraw(&gm, CQelPRect(), 2);
    const RecordingGraphicsManager::Call* text = gm.Find("DrawText");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(-20.0, text->args[0]);
    EXPECT_EQ(80.0, text->args[2]);
    const RecordingGraphicsManager::Call* clip = gm.Find("SetClipArea");
    ASSERT_NE(nullptr, clip);
    EXPECT_EQ(RGN_COPY, clip->mode);
    EXPECT_EQ(1, gm.Count("ReleaseClipArea"));
    EXPECT_TRUE(g.GetTextFormat().IsClipText());
}

TEST(TextGauge, ScrolledTextKeepsThePaintsClipOnGdi) {
    TestText g;
    g.SetRect(CQelPRect(10, 10, 60, 30));
    g.SetScrollOffsetForTest(20);
    DibCanvas canvas(100, 100);
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    gm.SetClipRect(CQelPRect(0, 0, 50, 100));
    g.OnDraw(&gm, CQelPRect(0, 0, 100, 100), 2);
    gm.FillRectangle(CQelPRect(0, 50, 100, 100), CQelPBrush(CQelPColor(RGB(0, 0, 255))));
    gm.EndDraw();
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(10, 70));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(80, 70));
    for (int y = 0; y < 50; y++)
        for (int x = 50; x < 100; x++) ASSERT_EQ(RGB(255, 255, 255), canvas.Pixel(x, y)) << x << "," << y;
}

TEST(TextGauge, MeasuringKeepsTheManagersBinding) {
    TestText g;
    g.SetRect(CQelPRect(0, 0, 100, 20));
    CQelPGraphicsManagerGDI unbound(NULL, FALSE);
    EXPECT_GT(g.GetContentSize(&unbound).width, 0.0);
    EXPECT_EQ(nullptr, unbound.GetDrawDC());
    EXPECT_EQ(0.0, unbound.GetTextSize(L"x", g.GetTextFormat()).width);  // left unbound

    DibCanvas canvas(40, 40);
    CQelPGraphicsManagerGDI bound(NULL, FALSE);
    bound.BindDC(&canvas.cdc(), FALSE);
    EXPECT_GT(g.GetContentSize(&bound).width, 0.0);
    ASSERT_TRUE(bound.BeginDraw());
    bound.FillRectangle(CQelPRect(0, 0, 40, 40), CQelPBrush(CQelPColor(RGB(0, 255, 0))));
    bound.EndDraw();
    EXPECT_EQ(RGB(0, 255, 0), canvas.Pixel(20, 20));
}

TEST(TextGauge, ExactFitDoesNotScroll) {
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 200, 50), parent.Wnd(), 100));
    ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
    TestText* g = new TestText;
    g->SetRect(CQelPRect(0, 0, 100, 20));
    ctrl.GetVisualContainer()->Add(g);
    g->contentWidth = 100;
    EXPECT_FALSE(g->StartScroll(1.0));
    g->contentWidth = 160;
    EXPECT_TRUE(g->StartScroll(0.05));
    EXPECT_EQ(CQelPStaticGaugeImpl::StateScrolling, g->GetAnimationState());
    g->StopScroll(TRUE);
    EXPECT_EQ(0.0, g->GetScrollOffset());
    EXPECT_EQ(CQelPStaticGaugeImpl::StateNone, g->GetAnimationState());
    ctrl.DestroyWindow();
}

TEST(StaticGauge, FlashingTogglesThePhaseUntilStopped) {
    CQelPTextGaugeImpl g(L"x", CQelPColor(RGB(255, 0, 0)));
    g.StartFlashing(20);
    EXPECT_EQ(CQelPStaticGaugeImpl::StateFlashing, g.GetAnimationState());
    EXPECT_TRUE(PumpUntil([&] { return g.IsFlashPhase() == TRUE; }, 2000));
    EXPECT_TRUE(PumpUntil([&] { return g.IsFlashPhase() == FALSE; }, 2000));
    g.StopFlashing();
    EXPECT_EQ(CQelPStaticGaugeImpl::StateNone, g.GetAnimationState());
    EXPECT_FALSE(g.IsFlashPhase());
    g.StartFlashing(0);
    EXPECT_EQ(CQelPStaticGaugeImpl::StateNone, g.GetAnimationState());
}

// A new owner leaves the flashing as it runs: same phase, no restart.
TEST(StaticGauge, SetOwnerKeepsTheFlashingAsItRuns) {
    TestWindow owner;
    TestText g;
    g.StartFlashing(600000);
    ASSERT_EQ(CQelPStaticGaugeImpl::StateFlashing, g.GetAnimationState());
    g.SetFlashPhaseForTest(TRUE);
    g.SetOwner(owner.Wnd(), FALSE);
    EXPECT_EQ(CQelPStaticGaugeImpl::StateFlashing, g.GetAnimationState());
    EXPECT_TRUE(g.IsFlashPhase());
    g.SetOwner(NULL, FALSE);
    g.StopFlashing();
}

TEST(StaticGauge, AScrollPassEndsWithTheFinishedMessageButAStopPostsNone) {
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 200, 50), parent.Wnd(), 100));
    ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
    MessageRecorder ctrlRec(ctrl.GetSafeHwnd());
    MessageRecorder parentRec(parent.Hwnd());
    TestText* g = new TestText;
    g->SetRect(CQelPRect(0, 0, 100, 20));
    g->SetID(5);
    ctrl.GetVisualContainer()->Add(g);
    g->contentWidth = 140;
    ASSERT_TRUE(g->StartScroll(0.05, 0.0, TRUE, 0, 0));
    EXPECT_TRUE(PumpUntil([&] { return ctrlRec.Count(QelM_ON_GAUGE_SCROLL_FINISHED) > 0; }, 3000));
    FlushEvents();
    EXPECT_NEAR(40.0, g->GetScrollOffset(), 1e-9);
    EXPECT_EQ(1, parentRec.Count(QelM_ON_GAUGE_SCROLL_FINISHED));
    EXPECT_EQ(CQelPStaticGaugeImpl::StateNone, g->GetAnimationState());

    g->StopScroll(TRUE);
    ASSERT_TRUE(g->StartScroll(0.2, 0.0, TRUE, 0, 0));
    g->StopScroll(FALSE);
    FlushEvents(100);
    EXPECT_EQ(1, ctrlRec.Count(QelM_ON_GAUGE_SCROLL_FINISHED));
    ctrl.DestroyWindow();
}

// With the repeat flag a pass that ran out to the distance runs back to 0
// and out again, and no pass posts the finished message; with the pause flag
// the mouse over the element stops the scroll where it is and leaving it
// goes on from there.
TEST(StaticGauge, ARepeatedScrollRunsBackAndAPausedOneGoesOnWhereItStopped) {
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 200, 50), parent.Wnd(), 100));
    ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
    MessageRecorder ctrlRec(ctrl.GetSafeHwnd());
    TestText* g = new TestText;
    g->SetRect(CQelPRect(0, 0, 100, 20));
    ctrl.GetVisualContainer()->Add(g);
    g->contentWidth = 140;
    ASSERT_TRUE(g->StartScroll(0.05, 0.0, TRUE, CQelPStaticGaugeImpl::ScrollRepeat, 0));
    EXPECT_TRUE(PumpUntil([&] { return g->GetScrollOffset() >= 40.0 - 1e-9; }, 3000));
    EXPECT_TRUE(PumpUntil([&] { return g->GetScrollOffset() <= 1e-9; }, 3000)) << "the second pass did not run back";
    EXPECT_EQ(CQelPStaticGaugeImpl::StateScrolling, g->GetAnimationState());
    g->StopScroll(TRUE);
    FlushEvents(50);
    EXPECT_EQ(0, ctrlRec.Count(QelM_ON_GAUGE_SCROLL_FINISHED));

    ASSERT_TRUE(g->StartScroll(2.0, 0.0, TRUE, CQelPStaticGaugeImpl::ScrollPauseOnHover, 0));
    ASSERT_TRUE(PumpUntil([&] { return g->GetScrollOffset() > 0.0; }, 3000));
    g->OnMouseMove(CQelPPoint(10, 10));
    EXPECT_EQ(CQelPStaticGaugeImpl::StateNone, g->GetAnimationState());
    const double paused = g->GetScrollOffset();
    EXPECT_GT(paused, 0.0);
    EXPECT_LT(paused, 40.0);
    FlushEvents(50);
    EXPECT_EQ(paused, g->GetScrollOffset());
    g->OnMouseLeave();
    EXPECT_EQ(CQelPStaticGaugeImpl::StateScrolling, g->GetAnimationState());
    EXPECT_TRUE(PumpUntil([&] { return g->GetScrollOffset() > paused; }, 3000));
    g->StopScroll(TRUE);
    ctrl.DestroyWindow();
}

// With the repeat flag the first pass starts at once and every later pass
// waits the delay first.
TEST(StaticGauge, OnlyTheRepeatedPassesWaitTheScrollDelay) {
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 200, 50), parent.Wnd(), 100));
    ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
    TestText* g = new TestText;
    g->SetRect(CQelPRect(0, 0, 100, 20));
    ctrl.GetVisualContainer()->Add(g);
    g->contentWidth = 140;
    ASSERT_TRUE(g->StartScroll(0.05, 600.0, TRUE, CQelPStaticGaugeImpl::ScrollRepeat, 0));
    EXPECT_FALSE(DelayPeek::Pending(*g->GetData(0)));
    ASSERT_TRUE(PumpUntil([&] { return g->IsRepeatPassForTest(); }, 3000));
    EXPECT_NEAR(40.0, g->GetScrollOffset(), 1e-9);
    EXPECT_EQ(CQelPStaticGaugeImpl::StateScrolling, g->GetAnimationState());
    EXPECT_TRUE(DelayPeek::Pending(*g->GetData(0)));
    g->StopScroll(TRUE);
    ctrl.DestroyWindow();
}

TEST(StaticGauge, ThePressedElementGetsTheReleaseThroughTheControl) {
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 400, 200), parent.Wnd(), 100));
    ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
    CQelPTextGaugeImpl* g = new CQelPTextGaugeImpl(L"click", CQelPColor(RGB(0, 0, 0)));
    g->SetRect(CQelPRect(0, 0, 100, 20));
    g->SetInteractive(TRUE);
    g->SetID(3);
    ctrl.GetVisualContainer()->Add(g);
    CQelPStaticFrameImpl* other = new CQelPStaticFrameImpl;
    other->SetRect(CQelPRect(200, 0, 300, 100));
    other->SetInteractive(TRUE);
    ctrl.GetVisualContainer()->Add(other);
    MessageRecorder ctrlRec(ctrl.GetSafeHwnd());
    auto send = [&](UINT msg, WPARAM wParam, int x, int y) {
        MSG m = {ctrl.GetSafeHwnd(), msg, wParam, MAKELPARAM(x, y)};
        return ctrl.PreTranslateMessage(&m);
    };

    // Released over another element: the pressed one gets the release and
    // clicks there; the other is never pressed.
    send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 7);
    EXPECT_TRUE(g->IsCaptured());
    EXPECT_TRUE(ctrl.IsCaptured());
    send(WM_MOUSEMOVE, MK_LBUTTON, 250, 50);
    send(WM_LBUTTONUP, 0, 250, 50);
    EXPECT_FALSE(g->IsCaptured());
    EXPECT_FALSE(other->IsPressed());
    FlushEvents();
    EXPECT_EQ(1, ctrlRec.Count(QelM_ON_GAUGE_CLICK));

    send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 7);
    send(WM_LBUTTONUP, 0, 31, 8);
    FlushEvents();
    ASSERT_EQ(2, ctrlRec.Count(QelM_ON_GAUGE_CLICK));
    std::vector<LPARAM> points;
    for (const MessageRecorder::Entry& e : ctrlRec.entries())
        if (e.msg == QelM_ON_GAUGE_CLICK) {
            points.push_back(e.lParam);
            EXPECT_EQ(3u, (UINT)e.wParam);
        }
    EXPECT_EQ((std::vector<LPARAM>{(LPARAM)((50 << 16) | 250), (LPARAM)((8 << 16) | 31)}), points);
    ctrl.DestroyWindow();
}

TEST(TextGauge, ScaleRatioScalesTheFormatAndNameComesFirst) {
    CQelPTextGaugeImpl g(L"text", CQelPColor(RGB(0, 0, 0)));
    g.SetTextFormat(CQelPTextFormat(L"Liberation Sans", -10.0f));
    g.SetDirty(FALSE);
    g.SetScaleRatio(CQelPSize(2.0, 1.0));
    g.OnScaleRatioChanged(CQelPSize(1.0, 1.0));
    EXPECT_EQ(-15.0f, g.GetTextFormat().GetFontSize());
    EXPECT_TRUE(g.IsDirty());

    g.SetName(L"name");
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = NULL;
    EXPECT_EQ(S_OK, g.get_accName(self, &name));
    EXPECT_STREQ(L"name", name);
    ::SysFreeString(name);
    VARIANT child;
    child.vt = VT_I4;
    child.lVal = 1;
    EXPECT_EQ(S_FALSE, g.get_accName(child, &name));
}
