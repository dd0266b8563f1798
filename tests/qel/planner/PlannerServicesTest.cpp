// What the planner control answers around its views: the accessibility
// interface, the tooltip tools over appointments, the print object chosen
// by the view type, and the hosting document view that receives the
// context menu and the hooks.
#include <afxdisp.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPAppointmentMultiStorage.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerManagerView.h"
#include "CQelPPlannerPrintDay.h"
#include "CQelPPlannerPrintDual.h"
#include "CQelPPlannerPrintMonth.h"
#include "CQelPPlannerPrintWeek.h"
#include "MessagePump.h"
#include "PlannerTestRangeView.h"

namespace {

VARIANT SelfChild() {
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

VARIANT ItemChild(long id) {
    VARIANT v = SelfChild();
    v.lVal = id;
    return v;
}

// A print class that records the steps it is given.
class RecordingPrint : public CQelPPlannerPrint {
    DECLARE_DYNCREATE(RecordingPrint)
public:
    void OnPreparePrinting(CPrintInfo*) override { Steps().push_back("prepare"); }
    void OnBeginPrinting(CDC*, CPrintInfo*, CQelPPlannerManagerCtrl* pPlanner) override {
        Steps().push_back(pPlanner != NULL ? "begin" : "begin without planner");
    }
    void OnPrint(CDC*, CPrintInfo*) override { Steps().push_back("print"); }
    static std::vector<std::string>& Steps() {
        static std::vector<std::string> steps;
        return steps;
    }
};
IMPLEMENT_DYNCREATE(RecordingPrint, CQelPPlannerPrint)

// A hosting document view that records what the control hands it.
class RecordingManagerView : public CQelPPlannerManagerView {
public:
    void OnMouseSelection(COleDateTime start, COleDateTime finish) override { intervals.push_back({start, finish}); }
    int OnControlHook(UINT, const COleDateTime&, const COleDateTime&, QelPlannerTimeCellInfo*) override { return 7; }
    std::vector<std::pair<COleDateTime, COleDateTime>> intervals;
    std::vector<CPoint> menus;   // the points of the WM_CONTEXTMENU received
    std::vector<HWND> menuWnds;  // their window handles

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_CONTEXTMENU) {
            menus.push_back(CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)));
            menuWnds.push_back((HWND)wParam);
            return 0;
        }
        return CQelPPlannerManagerView::WindowProc(msg, wParam, lParam);
    }
};

}  // namespace

TEST(PlannerAccessibility, TheControlIsACalendarNamedAfterItsView) {
    NavigatedPlanner p;
    CQelPPlannerManagerCtrl plain;
    PopupHost host;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1));
    BSTR name = NULL;
    ASSERT_EQ(S_OK, plain.get_accName(SelfChild(), &name));
    EXPECT_EQ(CString(L"Calendar - Day View"), CString(name));
    ::SysFreeString(name);
    VARIANT role, state;
    ASSERT_EQ(S_OK, plain.get_accRole(SelfChild(), &role));
    EXPECT_EQ(VT_I4, role.vt);
    EXPECT_EQ(0x29, role.lVal);
    ASSERT_EQ(S_OK, plain.get_accState(SelfChild(), &state));
    EXPECT_EQ(0x44, state.lVal);
    // NULL out pointers are refused.
    EXPECT_EQ(E_INVALIDARG, plain.get_accName(SelfChild(), NULL));
    EXPECT_EQ(E_INVALIDARG, plain.get_accRole(SelfChild(), NULL));
    EXPECT_EQ(E_INVALIDARG, plain.get_accState(SelfChild(), NULL));
    EXPECT_EQ(E_INVALIDARG, plain.accHitTest(0, 0, NULL));
    long x, y, cx, cy;
    EXPECT_EQ(E_INVALIDARG, plain.accLocation(&x, &y, NULL, &cy, SelfChild()));
    EXPECT_EQ(E_INVALIDARG, plain.accLocation(NULL, &y, &cx, &cy, SelfChild()));
    EXPECT_EQ(E_INVALIDARG, plain.get_accChild(SelfChild(), NULL));
    // The test view has no name: "Calendar" alone.
    ASSERT_EQ(S_OK, p.ctrl.get_accName(SelfChild(), &name));
    EXPECT_EQ(CString(L"Calendar"), CString(name));
    ::SysFreeString(name);
}

TEST(PlannerAccessibility, TheChildIsTheSelectedAppointment) {
    NavigatedPlanner p;
    BSTR name = NULL;
    EXPECT_EQ(S_FALSE, p.ctrl.get_accName(ItemChild(1), &name)) << "nothing selected";
    VARIANT hit;
    ASSERT_EQ(S_OK, p.ctrl.accHitTest(10, 10, &hit));
    EXPECT_EQ(CHILDID_SELF, hit.lVal);
    long x, y, cx, cy;
    EXPECT_EQ(S_OK, p.ctrl.accLocation(&x, &y, &cx, &cy, ItemChild(1)));
    EXPECT_EQ(0, cx);

    p.ctrl.AddAppointment(new CQelPAppointment(At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"x"));
    p.ctrl.SelectAppointment(p.ctrl.GetQueryAppointments()[0], TRUE, FALSE);
    ASSERT_EQ(S_OK, p.ctrl.get_accName(ItemChild(1), &name));
    EXPECT_EQ(CString(L"Appointment"), CString(name));
    ::SysFreeString(name);
    BSTR description = NULL;
    EXPECT_EQ(S_FALSE, p.ctrl.get_accDescription(ItemChild(1), &description));
    EXPECT_EQ(E_NOTIMPL, p.ctrl.accLocation(&x, &y, &cx, &cy, ItemChild(1)));
    CPoint screen(30, 40);
    p.ctrl.ClientToScreen(&screen);
    ASSERT_EQ(S_OK, p.ctrl.accHitTest(screen.x, screen.y, &hit));
    EXPECT_EQ(MAKELONG(30, 40), hit.lVal);
    ASSERT_EQ(S_OK, p.ctrl.accLocation(&x, &y, &cx, &cy, SelfChild()));
    CRect window;
    p.ctrl.GetWindowRect(&window);
    EXPECT_EQ(window.left, x);
    EXPECT_EQ(window.Width(), cx);
}

TEST(PlannerToolTips, OnlyAppointmentsWhoseContentWasCutGetATool) {
    NavigatedPlanner p;
    p.ctrl.AddAppointment(new CQelPAppointment(At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"fits"));
    CQelPAppointment* pApp = p.ctrl.GetQueryAppointments()[0];
    pApp->ResetDraw();
    pApp->SetRectEdit(CRect(10, 40, 200, 60));
    pApp->SetVisibleDraw(TRUE);
    const struct {
        BOOL cut, allPieces, enabled;
        int tools;
    } cases[] = {
        {FALSE, FALSE, TRUE, 0},  // fits: no tool
        {TRUE, FALSE, TRUE, 1},
        {FALSE, TRUE, TRUE, 1},   // every piece asked for
        {TRUE, FALSE, FALSE, 0},  // tooltips off
    };
    for (const auto& c : cases) {
        pApp->SetToolTipNeeded(c.cut);
        p.ctrl.SetToolTipsAllPieces(c.allPieces);
        p.ctrl.EnableToolTips(c.enabled);
        p.ctrl.UpdateToolTips();
        EXPECT_EQ(c.tools, p.ctrl.GetToolCount()) << c.cut << c.allPieces << c.enabled;
        EXPECT_EQ(c.tools, (int)p.ctrl.GetToolTipCtrl()->GetToolCount());
    }
}

// A view adds its own tools (the multi-resource view's cut resource names)
// to its planner control's tooltips; an empty rectangle adds none.
TEST(PlannerToolTips, AViewAddsAToolToItsPlannersTooltips) {
    NavigatedPlanner p;
    p.ctrl.EnableToolTips(TRUE);
    p.ctrl.UpdateToolTips();
    ASSERT_EQ(0, p.ctrl.GetToolCount());
    p.ctrl.GetCurrentView()->AddToolTip(CRect(10, 10, 60, 30));
    EXPECT_EQ(1, p.ctrl.GetToolCount());
    EXPECT_EQ(1, (int)p.ctrl.GetToolTipCtrl()->GetToolCount());
    p.ctrl.GetCurrentView()->AddToolTip(CRect());
    EXPECT_EQ(1, p.ctrl.GetToolCount());
}

TEST(PlannerPrinting, ThePrintClassFollowsTheViewType) {
    const struct {
        int type;
        int days;  // shown days of the day view
        CRuntimeClass* cls;
    } cases[] = {
        {QelPlannerViewDay, 1, RUNTIME_CLASS(CQelPPlannerPrintDay)},
        {QelPlannerViewDay, 3, RUNTIME_CLASS(CQelPPlannerPrintDual)},
        {QelPlannerViewWorkWeek, 5, RUNTIME_CLASS(CQelPPlannerPrintWeek)},
        {QelPlannerViewWeek, 7, RUNTIME_CLASS(CQelPPlannerPrintWeek)},
        {QelPlannerViewMonth, 35, RUNTIME_CLASS(CQelPPlannerPrintMonth)},
        {QelPlannerViewMulti, 1, NULL},
    };
    for (const auto& c : cases) {
        NavigatedPlanner p(c.type == QelPlannerViewMulti);
        p.ctrl.SetType(c.type, FALSE);
        if (c.days > 1 && c.type == QelPlannerViewDay)
            p.ctrl.GetCurrentView()->SetDateInterval(At(2024, 3, 5), At(2024, 3, 4 + c.days));
        CPrintInfo info;
        p.ctrl.OnPreparePrinting(&info);
        if (c.cls == NULL) {
            EXPECT_EQ(nullptr, p.ctrl.GetPrint()) << c.type;
            continue;
        }
        ASSERT_NE(nullptr, p.ctrl.GetPrint()) << c.type;
        EXPECT_EQ(c.cls, p.ctrl.GetPrint()->GetRuntimeClass()) << c.type << " " << c.days;
        p.ctrl.OnEndPrinting(NULL, &info);
        EXPECT_EQ(nullptr, p.ctrl.GetPrint());
    }
}

TEST(PlannerPrinting, AGivenPrintClassTakesTheJobsSteps) {
    NavigatedPlanner p;
    RecordingPrint::Steps().clear();
    CPrintInfo info;
    // Without a prepared job, beginning prepares it first.
    p.ctrl.OnBeginPrinting(NULL, &info, RUNTIME_CLASS(RecordingPrint));
    p.ctrl.OnPrint(NULL, &info);
    EXPECT_EQ((std::vector<std::string>{"prepare", "begin", "print"}), RecordingPrint::Steps());
    p.ctrl.OnEndPrinting(NULL, &info);
    p.ctrl.OnPrint(NULL, &info);
    EXPECT_EQ(3u, RecordingPrint::Steps().size()) << "no print object after the end";
}

TEST(PlannerManagerView, TheHostReceivesTheMenuAndTheHooks) {
    PopupHost host;
    RecordingManagerView* pView = new RecordingManagerView;  // deletes itself with its window
    ASSERT_TRUE(pView->Create(NULL, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, 5));
    CQelPPlannerManagerCtrl& ctrl = pView->GetManagerCtrl();
    ASSERT_NE(nullptr, ctrl.GetSafeHwnd());
    CRect client;
    ctrl.GetClientRect(&client);
    EXPECT_EQ(400, client.Width());

    ctrl.OnSelectTimeInterval(At(2024, 3, 5, 9), At(2024, 3, 5, 10));
    ASSERT_EQ(1u, pView->intervals.size());
    EXPECT_EQ(At(2024, 3, 5, 10), pView->intervals[0].second);
    QelPlannerTimeCellInfo info;
    EXPECT_EQ(7, ctrl.OnGetTimeCellInfo(0, At(2024, 3, 5, 9), At(2024, 3, 5, 10), &info));
    // The view asks through the control and clears the colours first.
    info.clrWorking = RGB(1, 2, 3);
    EXPECT_EQ(7, ctrl.GetCurrentView()->OnGetTimeCellInfo(0, At(2024, 3, 5, 9), At(2024, 3, 5, 10), &info));
    EXPECT_EQ(QelPlannerNoColor, info.clrWorking);

    ctrl.SendMessage(WM_CONTEXTMENU, (WPARAM)ctrl.GetSafeHwnd(), MAKELPARAM(120, 130));
    ASSERT_EQ(1u, pView->menus.size());
    EXPECT_EQ(CPoint(120, 130), pView->menus[0]);
    EXPECT_EQ(ctrl.GetSafeHwnd(), pView->menuWnds[0]);
    // The menu key: the point of the selected time's row in the view.
    ctrl.SendMessage(WM_CONTEXTMENU, (WPARAM)ctrl.GetSafeHwnd(), MAKELPARAM(-1, -1));
    ASSERT_EQ(2u, pView->menus.size());
    CRect day = ctrl.GetCurrentView()->GetDayRect(ctrl.GetSelectionStart());
    day.IntersectRect(day, ctrl.GetCurrentView()->GetRect());
    if (day.IsRectEmpty()) day = ctrl.GetCurrentView()->GetRect();
    ctrl.ClientToScreen(&day);
    EXPECT_EQ(day.TopLeft(), pView->menus[1]);
    pView->DestroyWindow();
}

TEST(PlannerManagerView, WithoutAHostNoMenuIsHandedOn) {
    NavigatedPlanner p;
    p.ctrl.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1));
    QelPlannerTimeCellInfo info;
    EXPECT_EQ(0, p.ctrl.OnGetTimeCellInfo(0, At(2024, 3, 5, 9), At(2024, 3, 5, 10), &info));
}
