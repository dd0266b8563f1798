// The planner's document view: every registered planner notification reaches
// its operation and gives the control the answer the operation stands for;
// the edit commands follow the control's availability; a custom control
// class is used only when it is a planner control; the printing steps reach
// the control, and a cancelled print dialog cancels the job.
#include <afxole.h>
#include <afxpriv.h>
#include <afxres.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerView.h"
#include "CQelPPlannerPrint.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"

namespace {

// Records every operation the view is asked for, with its arguments.
class RecordingPlannerView : public CQelPPlannerManagerView {
public:
    std::vector<std::string> calls;
    BOOL answer = TRUE;  // what the BOOL operations answer
    CQelPAppointment* added = NULL;

    void Use(CRuntimeClass* pClass) { m_pCustomControlClass = pClass; }

    void OnAppointmentAdded(CQelPAppointment* pApp) override {
        added = pApp;
        calls.push_back("added");
    }
    LRESULT OnAddAppointment(LPARAM lParam) override {
        calls.push_back("add");
        return CQelPPlannerManagerView::OnAddAppointment(lParam);
    }
    LRESULT OnBeforeUpdateAppointment(LPARAM lParam) override {
        calls.push_back("before update " + std::to_string(lParam));
        return answer ? 0 : -1;
    }
    void OnUpdateAppointment(LPARAM lParam) override { calls.push_back("update " + std::to_string(lParam)); }
    void OnUpdateAllAppointments() override { calls.push_back("update all"); }
    LRESULT OnRemoveAppointment(LPARAM lParam) override {
        calls.push_back("remove " + std::to_string(lParam));
        return answer ? 0 : -1;
    }
    void OnRemoveAllAppointments() override { calls.push_back("remove all"); }
    BOOL OnBeforeSelectAppointment(LPARAM lParam, WPARAM wParam) override {
        calls.push_back("before select " + std::to_string(lParam) + " " + std::to_string(wParam));
        return answer;
    }
    void OnSelectAppointment(LPARAM lParam, WPARAM wParam) override {
        calls.push_back("select " + std::to_string(lParam) + " " + std::to_string(wParam));
    }
    void OnDropAppointments() override { calls.push_back("drop"); }
    void OnDragAppointments(WPARAM wParam) override { calls.push_back("drag " + std::to_string(wParam)); }
    BOOL OnBeginChangeOperation(WPARAM wParam) override {
        calls.push_back("begin " + std::to_string(wParam));
        return answer;
    }
    void OnEndChangeOperation(WPARAM wParam, LPARAM lParam) override {
        calls.push_back("end " + std::to_string(wParam) + " " + std::to_string(lParam));
    }
    void OnPlannerLButtonDblClk(UINT nFlags, int x, int y) override {
        calls.push_back("dblclk " + std::to_string(nFlags) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void OnPlannerKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override {
        calls.push_back("key " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " + std::to_string(nFlags));
    }
    BOOL OnIconUpDownClick(BOOL bUp) override {
        calls.push_back(bUp ? "icon up" : "icon down");
        return answer;
    }
    BOOL OnDayCaptionClick() override {
        calls.push_back("day caption");
        return answer;
    }
    BOOL OnWeekCaptionClick() override {
        calls.push_back("week caption");
        return answer;
    }
    void OnTypeChanged(WPARAM wParam, LPARAM lParam) override {
        calls.push_back("type " + std::to_string(wParam) + " " + std::to_string(lParam));
    }
    void OnDateChanged() override { calls.push_back("date"); }
    void OnResourceIDChanged() override { calls.push_back("resource"); }
};

// A planner control class of an application.
class CustomPlannerCtrl : public CQelPPlannerManagerCtrl {
    DECLARE_DYNCREATE(CustomPlannerCtrl)
};
IMPLEMENT_DYNCREATE(CustomPlannerCtrl, CQelPPlannerManagerCtrl)

// A planner control that counts the time changes it is told of.
class TimeChangeCtrl : public CQelPPlannerManagerCtrl {
    DECLARE_DYNCREATE(TimeChangeCtrl)
public:
    int timeChanges = 0;
    WPARAM lastWParam = 1;
    LPARAM lastLParam = 1;

protected:
    afx_msg LRESULT OnTimeChangeSeen(WPARAM wParam, LPARAM lParam) {
        timeChanges++;
        lastWParam = wParam;
        lastLParam = lParam;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TimeChangeCtrl, CQelPPlannerManagerCtrl)
BEGIN_MESSAGE_MAP(TimeChangeCtrl, CQelPPlannerManagerCtrl)
    ON_MESSAGE(WM_TIMECHANGE, &TimeChangeCtrl::OnTimeChangeSeen)
END_MESSAGE_MAP()

// A class that is not a planner control.
class NotAPlannerCtrl : public CWnd {
    DECLARE_DYNCREATE(NotAPlannerCtrl)
};
IMPLEMENT_DYNCREATE(NotAPlannerCtrl, CWnd)

// A view in a popup host; the view deletes itself with its window.
struct HostedView {
    explicit HostedView(CRuntimeClass* pControlClass = NULL) : host(0, 0, 420, 320) {
        pView = new RecordingPlannerView;
        pView->Use(pControlClass);
        created = pView->Create(NULL, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, 5);
    }
    ~HostedView() {
        if (created) pView->DestroyWindow();
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return pView->SendMessage(message, wParam, lParam);
    }
    PopupHost host;
    RecordingPlannerView* pView;
    BOOL created;
};

// Records what an update handler did.
class StateCmdUI : public CCmdUI {
public:
    int enabled = -1;
    void Enable(BOOL bOn) override {
        enabled = bOn ? 1 : 0;
        m_bEnableChanged = TRUE;
    }
};

int Enabled(CCmdTarget* pTarget, UINT nID) {
    StateCmdUI state;
    state.m_nID = nID;
    state.DoUpdate(pTarget, TRUE);
    return state.enabled;
}

// The print dialog of the pass, as the user answers it.
INT_PTR g_printDialogAnswer = IDCANCEL;
int g_printDialogShown = 0;
INT_PTR AFXAPI AnswerPrintDialog(CPrintDialog* pDialog) {
    g_printDialogShown++;
    if (g_printDialogAnswer == IDOK) pDialog->m_pd.hDC = ::CreateCompatibleDC(NULL);
    return g_printDialogAnswer;
}

struct PrintDialogScope {
    explicit PrintDialogScope(INT_PTR answer) {
        g_printDialogAnswer = answer;
        g_printDialogShown = 0;
        afxPrintDialogSeam = &AnswerPrintDialog;
    }
    ~PrintDialogScope() { afxPrintDialogSeam = NULL; }
};

// A print object that records the steps the control hands it.
class StepPrint : public CQelPPlannerPrint {
    DECLARE_DYNCREATE(StepPrint)
public:
    void OnPreparePrinting(CPrintInfo*) override { Steps().push_back("prepare"); }
    void OnBeginPrinting(CDC*, CPrintInfo*, CQelPPlannerManagerCtrl*) override { Steps().push_back("begin"); }
    void OnPrint(CDC*, CPrintInfo*) override { Steps().push_back("print"); }
    static std::vector<std::string>& Steps() {
        static std::vector<std::string> steps;
        return steps;
    }
};
IMPLEMENT_DYNCREATE(StepPrint, CQelPPlannerPrint)

// Exposes the view's printing steps, which CView keeps protected.
class PrintingView : public RecordingPlannerView {
public:
    using CQelPPlannerManagerView::OnBeginPrinting;
    using CQelPPlannerManagerView::OnEndPrinting;
    using CQelPPlannerManagerView::OnPreparePrinting;
    using CQelPPlannerManagerView::OnPrint;
};

}  // namespace

TEST(PlannerManagerView, EachNotificationReachesItsOperationWithItsAnswer) {
    HostedView v;
    ASSERT_TRUE(v.created);
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* call;
        LRESULT yes;  // the answer when the operation says TRUE
        LRESULT no;   // and when it says FALSE
    } cases[] = {
        {QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT, 0, 11, "before update 11", 0, -1},
        {QelP_PLANNER_UPDATE_APPOINTMENT, 0, 12, "update 12", 0, 0},
        {QelP_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, "update all", 0, 0},
        {QelP_PLANNER_REMOVE_APPOINTMENT, 0, 13, "remove 13", 0, -1},
        {QelP_PLANNER_REMOVE_ALL_APPOINTMENTS, 0, 0, "remove all", 0, 0},
        {QelP_PLANNER_BEFORE_SELECT_APPOINTMENT, 1, 14, "before select 14 1", 0, -1},
        {QelP_PLANNER_SELECT_APPOINTMENT, 0, 15, "select 15 0", 0, 0},
        {QelP_PLANNER_DROP_APPOINTMENTS, 0, 0, "drop", 0, 0},
        {QelP_PLANNER_DRAG_APPOINTMENTS, 2, 0, "drag 2", 0, 0},
        {QelP_PLANNER_BEGIN_CHANGE_OPERATION, 1, 0, "begin 1", 0, -1},
        {QelP_PLANNER_END_CHANGE_OPERATION, 2, 1, "end 2 1", 0, 0},
        {QelP_PLANNER_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(30, 40), "dblclk 1 30 40", 0, 0},
        {QelP_PLANNER_KEYDOWN, VK_DELETE, MAKELPARAM(1, 0x153), "key 46 1 339", 0, 0},
        {QelP_PLANNER_ICONUPDOWN_CLICK, 9, 0, "icon up", 1, 0},
        {QelP_PLANNER_ICONUPDOWN_CLICK, 10, 0, "icon down", 1, 0},
        {QelP_PLANNER_DAYCAPTION_CLICK, 0, 0, "day caption", 1, 0},
        {QelP_PLANNER_WEEKCAPTION_CLICK, 0, 0, "week caption", 1, 0},
        {QelP_PLANNER_TYPE_CHANGED, 1, 3, "type 1 3", 0, 0},
        {QelP_PLANNER_DATE_CHANGED, 0, 0, "date", 0, 0},
        {QelP_PLANNER_RESOURCEID_CHANGED, 0, 0, "resource", 0, 0},
    };
    for (const Case& c : cases) {
        for (BOOL answer : {TRUE, FALSE}) {
            v.pView->answer = answer;
            v.pView->calls.clear();
            EXPECT_EQ(answer ? c.yes : c.no, v.Send(c.message, c.wParam, c.lParam)) << c.call << " " << answer;
            EXPECT_EQ(std::vector<std::string>{c.call}, v.pView->calls);
        }
    }

    CQelPAppointment app(COleDateTime(2024, 3, 4, 9, 0, 0), COleDateTime(2024, 3, 4, 10, 0, 0), L"a");
    v.pView->calls.clear();
    EXPECT_EQ(0, v.Send(QelP_PLANNER_ADD_APPOINTMENT, 0, (LPARAM)&app));
    EXPECT_EQ((std::vector<std::string>{"add", "added"}), v.pView->calls);
    EXPECT_EQ(&app, v.pView->added);
}

TEST(PlannerManagerView, AnAppointmentTheViewRefusesToSelectStaysUnselected) {
    HostedView v;
    ASSERT_TRUE(v.created);
    CQelPPlannerManagerCtrl& ctrl = v.pView->GetManagerCtrl();
    ctrl.AddAppointment(
        new CQelPAppointment(COleDateTime(2024, 3, 4, 9, 0, 0), COleDateTime(2024, 3, 4, 10, 0, 0), L"a"), TRUE, FALSE);
    ctrl.SetDateInterval(COleDateTime(2024, 3, 4, 0, 0, 0), COleDateTime(2024, 3, 4, 0, 0, 0), FALSE);
    ctrl.QueryAppointments();
    ASSERT_EQ(1, ctrl.GetQueryAppointmentsCount());
    v.pView->answer = FALSE;
    ctrl.SelectAppointment(ctrl.GetQueryAppointments()[0], TRUE, FALSE);
    EXPECT_EQ(0, ctrl.GetSelectedAppointmentsCount());
    v.pView->answer = TRUE;
    ctrl.SelectAppointment(ctrl.GetQueryAppointments()[0], TRUE, FALSE);
    EXPECT_EQ(1, ctrl.GetSelectedAppointmentsCount());
}

TEST(PlannerManagerView, EditCommandsAreEnabledOnlyWithAWindowAndTheirAvailability) {
    RecordingPlannerView* pUnmade = new RecordingPlannerView;
    for (UINT id : {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE})
        EXPECT_EQ(0, Enabled(pUnmade, id)) << id << " before the window exists";
    delete pUnmade;

    HostedView v;
    ASSERT_TRUE(v.created);
    CQelPPlannerManagerCtrl& ctrl = v.pView->GetManagerCtrl();
    ::OpenClipboard(NULL);
    ::EmptyClipboard();
    ::CloseClipboard();
    EXPECT_EQ(0, Enabled(v.pView, ID_EDIT_COPY)) << "nothing selected";
    EXPECT_EQ(0, Enabled(v.pView, ID_EDIT_CUT));
    EXPECT_EQ(0, Enabled(v.pView, ID_EDIT_PASTE)) << "nothing on the clipboard";

    ctrl.SetDateInterval(COleDateTime(2024, 3, 4, 0, 0, 0), COleDateTime(2024, 3, 4, 0, 0, 0), FALSE);
    ctrl.AddAppointment(
        new CQelPAppointment(COleDateTime(2024, 3, 4, 9, 0, 0), COleDateTime(2024, 3, 4, 10, 0, 0), L"a"), TRUE, FALSE);
    ctrl.QueryAppointments();
    ASSERT_EQ(1, ctrl.GetQueryAppointmentsCount());
    ctrl.SelectAppointment(ctrl.GetQueryAppointments()[0], TRUE, FALSE);
    EXPECT_EQ(1, Enabled(v.pView, ID_EDIT_COPY));
    EXPECT_EQ(1, Enabled(v.pView, ID_EDIT_CUT));
    v.pView->SendMessage(WM_COMMAND, ID_EDIT_COPY);
    EXPECT_EQ(1, Enabled(v.pView, ID_EDIT_PASTE)) << "the copy is on the clipboard";

    v.pView->SendMessage(WM_COMMAND, ID_EDIT_CUT);
    ctrl.QueryAppointments();
    EXPECT_EQ(0, ctrl.GetQueryAppointmentsCount()) << "cut removed it";
    v.pView->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    ctrl.QueryAppointments();
    EXPECT_EQ(1, ctrl.GetQueryAppointmentsCount()) << "pasted back";
}

TEST(PlannerManagerView, ACustomControlClassServesOnlyWhenItIsAPlannerControl) {
    {
        HostedView v(RUNTIME_CLASS(NotAPlannerCtrl));
        ASSERT_TRUE(v.created);
        CQelPPlannerManagerCtrl& ctrl = v.pView->GetManagerCtrl();
        EXPECT_FALSE(ctrl.IsKindOf(RUNTIME_CLASS(CustomPlannerCtrl)));
        ASSERT_NE(nullptr, ctrl.GetSafeHwnd()) << "the embedded control";
        CRect rect;
        ctrl.GetClientRect(&rect);
        EXPECT_EQ(CSize(400, 300), rect.Size()) << "filling the view";
    }
    HostedView v(RUNTIME_CLASS(CustomPlannerCtrl));
    ASSERT_TRUE(v.created);
    CQelPPlannerManagerCtrl& ctrl = v.pView->GetManagerCtrl();
    EXPECT_TRUE(ctrl.IsKindOf(RUNTIME_CLASS(CustomPlannerCtrl)));
    ASSERT_NE(nullptr, ctrl.GetSafeHwnd());
    EXPECT_EQ(v.pView->m_hWnd, ::GetParent(ctrl.GetSafeHwnd()));
    v.pView->SetWindowPos(NULL, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOMOVE);
    CRect rect;
    ctrl.GetClientRect(&rect);
    EXPECT_EQ(CSize(300, 200), rect.Size()) << "the custom control follows the view's size";
}

TEST(PlannerManagerView, ThePrintingStepsReachTheControlAndACancelledDialogCancels) {
    PopupHost host(0, 0, 420, 320);
    PrintingView* pView = new PrintingView;
    {
        CPrintInfo info;
        PrintDialogScope dialog(IDCANCEL);
        EXPECT_FALSE(pView->OnPreparePrinting(&info)) << "no window: only the platform's preparation";
        EXPECT_EQ(1, g_printDialogShown);
    }
    ASSERT_TRUE(pView->Create(NULL, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, 5));
    CQelPPlannerManagerCtrl& ctrl = pView->GetManagerCtrl();
    {
        CPrintInfo info;
        PrintDialogScope dialog(IDCANCEL);
        EXPECT_FALSE(pView->OnPreparePrinting(&info));
        EXPECT_EQ(1, g_printDialogShown);
        EXPECT_NE(nullptr, ctrl.GetPrint()) << "the control prepared its print of the day view";
    }
    {
        CPrintInfo info;
        PrintDialogScope dialog(IDOK);
        EXPECT_TRUE(pView->OnPreparePrinting(&info));
        EXPECT_NE(nullptr, info.m_pPD->m_pd.hDC);
    }
    // The steps after preparing go to the print object the control keeps.
    StepPrint::Steps().clear();
    CPrintInfo info;
    ctrl.OnPreparePrinting(&info, RUNTIME_CLASS(StepPrint));
    CDC* pDC = CDC::FromHandle(::GetDC(NULL));
    pView->OnBeginPrinting(pDC, &info);
    pView->OnPrint(pDC, &info);
    EXPECT_EQ((std::vector<std::string>{"prepare", "begin", "print"}), StepPrint::Steps());
    pView->OnEndPrinting(pDC, &info);
    EXPECT_EQ(nullptr, ctrl.GetPrint()) << "the job's end drops the print object";
    ::ReleaseDC(NULL, pDC->GetSafeHdc());
    pView->DestroyWindow();
}

// A change of the system time reaches the control with empty arguments; the
// view's hit test is the control's.
TEST(PlannerManagerView, TimeChangesAndHitTestsGoToTheControl) {
    HostedView v(RUNTIME_CLASS(TimeChangeCtrl));
    ASSERT_TRUE(v.created);
    TimeChangeCtrl* pCtrl = DYNAMIC_DOWNCAST(TimeChangeCtrl, &v.pView->GetManagerCtrl());
    ASSERT_NE(nullptr, pCtrl);
    v.Send(WM_TIMECHANGE, 7, 9);
    EXPECT_EQ(1, pCtrl->timeChanges);
    EXPECT_EQ(0u, pCtrl->lastWParam);
    EXPECT_EQ(0, pCtrl->lastLParam);
    const CRect grid = pCtrl->GetCurrentView()->GetRect();
    ASSERT_FALSE(grid.IsRectEmpty());
    const CPoint inGrid = grid.CenterPoint();
    EXPECT_EQ(QelPlannerHitClient, v.pView->HitTest(inGrid));
    EXPECT_EQ(pCtrl->HitTest(CPoint(1, 1)), v.pView->HitTest(CPoint(1, 1)));
}

TEST(PlannerManagerView, TheFocusGoesToTheControl) {
    HostedView v;
    ASSERT_TRUE(v.created);
    v.host.SetFocus();
    v.pView->SetFocus();
    EXPECT_EQ(v.pView->GetManagerCtrl().GetSafeHwnd(), ::GetFocus());
}

// The view registers a planner drop target on its own window, so that
// planner data can be dropped on the view: no other target can be
// registered there while the view lives.
TEST(PlannerManagerView, TheViewsWindowHasAPlannerDropTarget) {
    HostedView v;
    ASSERT_TRUE(v.created);
    COleDropTarget other;
    EXPECT_FALSE(other.Register(v.pView));
    CWnd* pCtrl = &v.pView->GetManagerCtrl();
    EXPECT_FALSE(other.Register(pCtrl)) << "the control's own";
}
