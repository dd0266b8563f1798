// The planner control's operations on appointments and the notifications
// they send its owner: sent or posted, in which order, with which arguments,
// and what each veto keeps unchanged.
#include <afxdisp.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <string.h>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPAppointmentMultiStorage.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPPlannerManagerCtrl.h"
#include "MessagePump.h"
#include "PlannerTestDates.h"
#include "PlannerTestOwner.h"
#include "PlannerTestSeries.h"
#include "PlannerTestView.h"

namespace {

// A planner child of a recording owner, showing Monday 4 to Sunday 10 March 2024.
struct OwnedPlanner {
    OwnedPlanner() {
        ctrl.SetDrawFlagsFromVisualManager(FALSE);
        ctrl.SetDrawFlags(0);
        ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &owner, 1);
        ctrl.SetShowScrollBars(FALSE);
        ctrl.Current()->SetRange(At(2024, 3, 4), At(2024, 3, 10));
        ctrl.QueryAppointments();
        ctrl.AdjustLayout(FALSE);
        FlushEvents();
        owner.notes.clear();
    }
    // Adds with notifications off, so that the owner's record starts clean.
    CQelPAppointment* AddQuietly(CQelPAppointment* pApp) {
        ctrl.SetNotifyParent(FALSE);
        ctrl.AddAppointment(pApp, TRUE, FALSE);
        ctrl.SetNotifyParent(TRUE);
        return pApp;
    }
    CQelPAppointment* AddQuietly(const COleDateTime& start, const COleDateTime& finish) {
        return AddQuietly(new CQelPAppointment(start, finish, L"Item"));
    }
    // The queried appointment that starts at the date.
    CQelPAppointment* Queried(const COleDateTime& start) {
        CQelPAppointmentArray& query = ctrl.GetQueryAppointments();
        for (INT_PTR i = 0; i < query.GetSize(); i++)
            if (query[i] != NULL && query[i]->GetStart() == start) return query[i];
        return NULL;
    }

    PlannerTestOwner owner;
    PlannerTestCtrl ctrl;
};

TEST(PlannerNotifications, TheTwentyNamesAreRegistered) {
    const struct {
        const UINT* id;
        const wchar_t* name;
    } names[] = {
        {&QelP_PLANNER_ADD_APPOINTMENT, L"QelP_PLANNER_ADD_APPOINTMENT"},
        {&QelP_PLANNER_BEFORE_SELECT_APPOINTMENT, L"QelP_PLANNER_BEFORE_SELECT_APPOINTMENT"},
        {&QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT, L"QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT"},
        {&QelP_PLANNER_BEGIN_CHANGE_OPERATION, L"QelP_PLANNER_BEGIN_CHANGE_OPERATION"},
        {&QelP_PLANNER_DATE_CHANGED, L"QelP_PLANNER_DATE_CHANGED"},
        {&QelP_PLANNER_DAYCAPTION_CLICK, L"QelP_PLANNER_DAYCAPTION_CLICK"},
        {&QelP_PLANNER_DRAG_APPOINTMENTS, L"QelP_PLANNER_DRAG_APPOINTMENTS"},
        {&QelP_PLANNER_DROP_APPOINTMENTS, L"QelP_PLANNER_DROP_APPOINTMENTS"},
        {&QelP_PLANNER_END_CHANGE_OPERATION, L"QelP_PLANNER_END_CHANGE_OPERATION"},
        {&QelP_PLANNER_ICONUPDOWN_CLICK, L"QelP_PLANNER_ICONUPDOWN_CLICK"},
        {&QelP_PLANNER_KEYDOWN, L"QelP_PLANNER_KEYDOWN"},
        {&QelP_PLANNER_LBUTTONDBLCLK, L"QelP_PLANNER_LBUTTONDBLCLK"},
        {&QelP_PLANNER_REMOVE_ALL_APPOINTMENTS, L"QelP_PLANNER_REMOVE_ALL_APPOINTMENTS"},
        {&QelP_PLANNER_REMOVE_APPOINTMENT, L"QelP_PLANNER_REMOVE_APPOINTMENT"},
        {&QelP_PLANNER_RESOURCEID_CHANGED, L"QelP_PLANNER_RESOURCEID_CHANGED"},
        {&QelP_PLANNER_SELECT_APPOINTMENT, L"QelP_PLANNER_SELECT_APPOINTMENT"},
        {&QelP_PLANNER_TYPE_CHANGED, L"QelP_PLANNER_TYPE_CHANGED"},
        {&QelP_PLANNER_UPDATED_ALL_APPOINTMENTS, L"QelP_PLANNER_UPDATED_ALL_APPOINTMENTS"},
        {&QelP_PLANNER_UPDATE_APPOINTMENT, L"QelP_PLANNER_UPDATE_APPOINTMENT"},
        {&QelP_PLANNER_WEEKCAPTION_CLICK, L"QelP_PLANNER_WEEKCAPTION_CLICK"},
    };
    for (const auto& n : names) {
        EXPECT_NE(0u, *n.id) << n.name;
        EXPECT_EQ(::RegisterWindowMessageW(n.name), *n.id) << n.name;
    }
}

TEST(PlannerNotifications, AnAdditionIsAskedFirstAndCanBeRefused) {
    OwnedPlanner p;
    CQelPAppointment* pRefused = new CQelPAppointment(At(2024, 3, 5, 10), At(2024, 3, 5, 11), L"No");
    p.owner.replies[QelP_PLANNER_ADD_APPOINTMENT] = -1;
    EXPECT_FALSE(p.ctrl.AddAppointment(pRefused));
    EXPECT_TRUE(p.ctrl.GetStorage()->IsEmpty());
    ASSERT_EQ(1u, p.owner.notes.size());
    EXPECT_EQ(QelP_PLANNER_ADD_APPOINTMENT, p.owner.notes[0].msg);
    EXPECT_EQ((LPARAM)pRefused, p.owner.notes[0].lParam);
    delete pRefused;  // a refused appointment stays the caller's

    // Any other reply lets it in, and nothing follows the addition.
    p.owner.replies[QelP_PLANNER_ADD_APPOINTMENT] = 1;
    p.owner.notes.clear();
    EXPECT_TRUE(p.ctrl.AddAppointment(new CQelPAppointment(At(2024, 3, 5, 10), At(2024, 3, 5, 11), L"Yes")));
    FlushEvents();
    ASSERT_EQ(1u, p.owner.notes.size());
    EXPECT_EQ(1, p.ctrl.GetQueryAppointmentsCount());
}

TEST(PlannerNotifications, AnUpdateIsAskedSentAndThenPostedToAll) {
    OwnedPlanner p;
    CQelPAppointment* pApp = p.AddQuietly(At(2024, 3, 5, 10), At(2024, 3, 5, 11));
    const COleDateTime old = pApp->GetStart();
    pApp->SetInterval(At(2024, 3, 6, 10), At(2024, 3, 6, 11));
    EXPECT_TRUE(p.ctrl.UpdateAppointment(pApp, old, FALSE, FALSE));
    ASSERT_EQ(2u, p.owner.notes.size());  // the posted one comes later
    EXPECT_EQ(QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT, p.owner.notes[0].msg);
    EXPECT_EQ((LPARAM)pApp, p.owner.notes[0].lParam);
    EXPECT_EQ(QelP_PLANNER_UPDATE_APPOINTMENT, p.owner.notes[1].msg);
    EXPECT_EQ((LPARAM)pApp, p.owner.notes[1].lParam);
    FlushEvents();
    ASSERT_EQ(3u, p.owner.notes.size());
    EXPECT_EQ(QelP_PLANNER_UPDATED_ALL_APPOINTMENTS, p.owner.notes[2].msg);

    // -1 refuses the update: the storage keeps the appointment where it was filed.
    p.owner.notes.clear();
    p.owner.replies[QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT] = -1;
    const COleDateTime filed = pApp->GetStart();
    pApp->SetInterval(At(2024, 3, 7, 10), At(2024, 3, 7, 11));
    EXPECT_FALSE(p.ctrl.UpdateAppointment(pApp, filed, TRUE, FALSE));
    FlushEvents();
    ASSERT_EQ(1u, p.owner.notes.size());
    EXPECT_EQ(QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT, p.owner.notes[0].msg);
}

TEST(PlannerNotifications, AnUpdatedOccurrenceIsReportedWithoutAPointerWhenRequeried) {
    OwnedPlanner p;
    p.AddQuietly(NewDailyMaster(At(2024, 3, 4), 9, 10));
    const struct {
        BOOL bQuery;
        bool pointer;
    } cases[] = {{FALSE, true}, {TRUE, false}};
    for (const auto& c : cases) {
        CQelPAppointment* pOccurrence = p.Queried(At(2024, 3, 6, 9));
        ASSERT_NE(nullptr, pOccurrence);
        ASSERT_TRUE(pOccurrence->IsRecurrenceClone());
        p.owner.notes.clear();
        EXPECT_TRUE(p.ctrl.UpdateAppointment(pOccurrence, pOccurrence->GetStart(), c.bQuery, FALSE));
        const auto updates = p.owner.Of(QelP_PLANNER_UPDATE_APPOINTMENT);
        ASSERT_EQ(1u, updates.size());
        if (c.pointer)
            EXPECT_EQ((LPARAM)pOccurrence, updates[0].lParam);
        else
            EXPECT_EQ(0, updates[0].lParam);
        FlushEvents();
    }
}

TEST(PlannerNotifications, SelectionChangesAreAskedAndReported) {
    OwnedPlanner p;
    CQelPAppointment* pApp = p.AddQuietly(At(2024, 3, 5, 10), At(2024, 3, 5, 11));
    p.ctrl.SelectAppointment(pApp, TRUE, FALSE);
    ASSERT_EQ(2u, p.owner.notes.size());
    EXPECT_EQ(QelP_PLANNER_BEFORE_SELECT_APPOINTMENT, p.owner.notes[0].msg);
    EXPECT_EQ(TRUE, (BOOL)p.owner.notes[0].wParam);
    EXPECT_EQ(QelP_PLANNER_SELECT_APPOINTMENT, p.owner.notes[1].msg);
    EXPECT_EQ((LPARAM)pApp, p.owner.notes[1].lParam);
    EXPECT_TRUE(pApp->IsSelected());

    // Selecting it again, or deselecting one that is not selected, says nothing.
    p.owner.notes.clear();
    p.ctrl.SelectAppointment(pApp, TRUE, FALSE);
    EXPECT_TRUE(p.owner.notes.empty());
    CQelPAppointment* pOther = p.AddQuietly(At(2024, 3, 6, 10), At(2024, 3, 6, 11));
    p.owner.notes.clear();
    p.ctrl.SelectAppointment(pOther, FALSE, FALSE);
    EXPECT_TRUE(p.owner.notes.empty());

    // A non-zero answer before the change vetoes it.
    p.owner.replies[QelP_PLANNER_BEFORE_SELECT_APPOINTMENT] = 5;
    p.ctrl.SelectAppointment(pOther, TRUE, FALSE);
    EXPECT_FALSE(pOther->IsSelected());
    EXPECT_EQ(0, p.ctrl.GetSelectedAppointmentsCount());
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_SELECT_APPOINTMENT));
}

TEST(PlannerNotifications, ClearingTheSelectionReportsEachLastSelectedFirst) {
    OwnedPlanner p;
    CQelPAppointment* apps[3];
    for (int i = 0; i < 3; i++) apps[i] = p.AddQuietly(At(2024, 3, 5 + i, 10), At(2024, 3, 5 + i, 11));
    p.ctrl.SetNotifyParent(FALSE);
    for (CQelPAppointment* pApp : apps) p.ctrl.SelectAppointment(pApp, TRUE, FALSE);
    p.ctrl.SetNotifyParent(TRUE);
    p.owner.replies[QelP_PLANNER_BEFORE_SELECT_APPOINTMENT] = 1;  // nothing may be asked
    p.ctrl.ClearAppointmentSelection(FALSE);
    ASSERT_EQ(3u, p.owner.notes.size());
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(QelP_PLANNER_SELECT_APPOINTMENT, p.owner.notes[i].msg);
        EXPECT_EQ(FALSE, (BOOL)p.owner.notes[i].wParam);
        EXPECT_EQ((LPARAM)apps[2 - i], p.owner.notes[i].lParam) << i;
        EXPECT_FALSE(apps[i]->IsSelected());
    }
}

TEST(PlannerNotifications, AnOwnerNotHandlingTheMessagesVetoesNothing) {
    PopupHost plainOwner;
    PlannerTestCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &plainOwner, 1));
    ctrl.Current()->SetRange(At(2024, 3, 4), At(2024, 3, 10));
    CQelPAppointment* pApp = new CQelPAppointment(At(2024, 3, 5, 10), At(2024, 3, 5, 11), L"");
    EXPECT_TRUE(ctrl.AddAppointment(pApp, TRUE, FALSE));
    CQelPAppointment* pQueried = ctrl.GetQueryAppointments()[0];
    ctrl.SelectAppointment(pQueried, TRUE, FALSE);
    EXPECT_EQ(1, ctrl.GetSelectedAppointmentsCount());
    EXPECT_TRUE(ctrl.BeginChangeOperation(QelPlannerOperationCut));
    ctrl.EndChangeOperation(TRUE);
    ctrl.RemoveSelectedAppointments(TRUE, FALSE);
    EXPECT_TRUE(ctrl.GetStorage()->IsEmpty());
    FlushEvents();
}

TEST(PlannerNotifications, AnOccurrenceAnsweredOneRemovesItsSeriesOnce) {
    OwnedPlanner p;
    p.AddQuietly(NewDailyMaster(At(2024, 3, 4), 9, 10, 7));
    CQelPAppointment* pTuesday = p.Queried(At(2024, 3, 5, 9));
    CQelPAppointment* pWednesday = p.Queried(At(2024, 3, 6, 9));
    ASSERT_NE(nullptr, pTuesday);
    ASSERT_NE(nullptr, pWednesday);
    p.ctrl.SetNotifyParent(FALSE);
    p.ctrl.SelectAppointment(pTuesday, TRUE, FALSE);
    p.ctrl.SelectAppointment(pWednesday, TRUE, FALSE);
    p.ctrl.SetNotifyParent(TRUE);
    p.owner.replies[QelP_PLANNER_REMOVE_APPOINTMENT] = 1;
    p.ctrl.RemoveSelectedAppointments(TRUE, FALSE);
    ASSERT_EQ(1, p.owner.Count(QelP_PLANNER_REMOVE_APPOINTMENT));
    EXPECT_EQ((LPARAM)pTuesday, p.owner.Of(QelP_PLANNER_REMOVE_APPOINTMENT)[0].lParam);
    EXPECT_EQ(nullptr, p.ctrl.GetStorage()->GetRecurrence(7));
    EXPECT_EQ(0, p.ctrl.GetQueryAppointmentsCount());
    EXPECT_EQ(0, p.ctrl.GetSelectedAppointmentsCount());
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_SELECT_APPOINTMENT));  // removals are not deselected one by one
}

// Fault avoided: without a re-query, the occurrences of a series removed
// whole stayed in the queried list (and on screen) after the series was
// gone, the selected ones and the others alike.
TEST(PlannerNotifications, ASeriesRemovedWithoutARequeryLeavesNoOccurrenceQueried) {
    OwnedPlanner p;
    p.AddQuietly(NewDailyMaster(At(2024, 3, 4), 9, 10, 7));
    p.AddQuietly(At(2024, 3, 5, 14), At(2024, 3, 5, 15));
    ASSERT_NE(nullptr, p.Queried(At(2024, 3, 4, 9))) << "an occurrence that stays unselected";
    p.ctrl.SetNotifyParent(FALSE);
    p.ctrl.SelectAppointment(p.Queried(At(2024, 3, 5, 9)), TRUE, FALSE);
    p.ctrl.SelectAppointment(p.Queried(At(2024, 3, 6, 9)), TRUE, FALSE);
    p.ctrl.SetNotifyParent(TRUE);
    p.owner.replies[QelP_PLANNER_REMOVE_APPOINTMENT] = 1;
    p.ctrl.RemoveSelectedAppointments(FALSE, FALSE);
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_REMOVE_APPOINTMENT));
    EXPECT_EQ(nullptr, p.ctrl.GetStorage()->GetRecurrence(7));
    std::vector<CQelPAppointment*> left;
    for (INT_PTR i = 0; i < p.ctrl.GetQueryAppointments().GetSize(); i++)
        if (p.ctrl.GetQueryAppointments()[i] != NULL) left.push_back(p.ctrl.GetQueryAppointments()[i]);
    ASSERT_EQ(1u, left.size());
    EXPECT_EQ(DateText(At(2024, 3, 5, 14)), DateText(left[0]->GetStart()));
    EXPECT_EQ(0, p.ctrl.GetSelectedAppointmentsCount());
}

TEST(PlannerNotifications, ARemovalAnsweredMinusOneKeepsThatAppointment) {
    OwnedPlanner p;
    p.AddQuietly(At(2024, 3, 5, 10), At(2024, 3, 5, 11));
    p.AddQuietly(At(2024, 3, 6, 10), At(2024, 3, 6, 11));
    CQelPAppointment* pKept = p.Queried(At(2024, 3, 5, 10));
    CQelPAppointment* pGone = p.Queried(At(2024, 3, 6, 10));
    p.ctrl.SetNotifyParent(FALSE);
    p.ctrl.SelectAppointment(pKept, TRUE, FALSE);
    p.ctrl.SelectAppointment(pGone, TRUE, FALSE);
    p.ctrl.SetNotifyParent(TRUE);
    p.owner.answer = [pKept](UINT msg, WPARAM, LPARAM lParam) -> LRESULT {
        return msg == QelP_PLANNER_REMOVE_APPOINTMENT && lParam == (LPARAM)pKept ? -1 : 0;
    };
    p.ctrl.RemoveSelectedAppointments(TRUE, FALSE);
    EXPECT_EQ(2, p.owner.Count(QelP_PLANNER_REMOVE_APPOINTMENT));
    ASSERT_EQ(1, p.ctrl.GetQueryAppointmentsCount());
    EXPECT_EQ(DateText(At(2024, 3, 5, 10)), DateText(p.ctrl.GetQueryAppointments()[0]->GetStart()));
}

TEST(PlannerNotifications, RemovalsWithoutAQueryLeaveEmptyEntriesThatWalkersSkip) {
    OwnedPlanner p;
    p.AddQuietly(At(2024, 3, 5, 10), At(2024, 3, 5, 11));
    p.AddQuietly(At(2024, 3, 6, 10), At(2024, 3, 6, 11));
    CQelPAppointment* pFirst = p.Queried(At(2024, 3, 5, 10));
    CQelPAppointment* pSecond = p.Queried(At(2024, 3, 6, 10));
    CQelPAppointmentList kept;
    kept.AddTail(pSecond);
    p.ctrl.SelectAppointment(pFirst, TRUE, FALSE);
    p.ctrl.RemoveSelectedAppointments(FALSE, FALSE);
    CQelPAppointmentArray& query = p.ctrl.GetQueryAppointments();
    ASSERT_EQ(2, query.GetSize());
    EXPECT_EQ(nullptr, query[0]);
    // Every operation that walks the array steps over the empty entry.
    p.ctrl.RestoreAppointmentSelection(kept, TRUE);
    EXPECT_EQ(1, p.ctrl.GetSelectedAppointmentsCount());
    EXPECT_TRUE(p.ctrl.UpdateAppointment(pSecond, pSecond->GetStart(), FALSE, TRUE));
    EXPECT_FALSE(p.ctrl.EnsureVisible(pFirst, TRUE));
    p.ctrl.AdjustLayout(TRUE);
    p.ctrl.UpdateWindow();
    p.ctrl.ClearQuery();
    EXPECT_EQ(0, p.ctrl.GetQueryAppointmentsCount());
    FlushEvents();
}

TEST(PlannerNotifications, RemovingEverythingIsReportedOnlyWhenSomethingWent) {
    OwnedPlanner p;
    EXPECT_TRUE(p.ctrl.RemoveAllAppointments(FALSE));
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_REMOVE_ALL_APPOINTMENTS));
    p.AddQuietly(At(2024, 3, 5, 10), At(2024, 3, 5, 11));
    bool emptyWhenTold = false;
    CQelPAppointmentBaseStorage* pStorage = p.ctrl.GetStorage();
    p.owner.answer = [&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == QelP_PLANNER_REMOVE_ALL_APPOINTMENTS) emptyWhenTold = pStorage->IsEmpty() != FALSE;
        return 0;
    };
    EXPECT_TRUE(p.ctrl.RemoveAllAppointments(FALSE));
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_REMOVE_ALL_APPOINTMENTS));
    EXPECT_TRUE(emptyWhenTold);
    EXPECT_EQ(0, p.ctrl.GetQueryAppointmentsCount());
}

TEST(PlannerNotifications, ChangeOperationsDoNotNestAndTheirEndIsPosted) {
    OwnedPlanner p;
    EXPECT_TRUE(p.ctrl.BeginChangeOperation(QelPlannerOperationPaste));
    ASSERT_EQ(1u, p.owner.notes.size());
    EXPECT_EQ(QelP_PLANNER_BEGIN_CHANGE_OPERATION, p.owner.notes[0].msg);
    EXPECT_EQ(2u, p.owner.notes[0].wParam);
    EXPECT_FALSE(p.ctrl.BeginChangeOperation(QelPlannerOperationCut));
    EXPECT_FALSE(p.ctrl.BeginChangeOperation(QelPlannerOperationPaste));
    EXPECT_EQ(1u, p.owner.notes.size());
    EXPECT_EQ(QelPlannerOperationPaste, p.ctrl.GetChangeOperation());

    p.ctrl.EndChangeOperation(TRUE);
    EXPECT_EQ(QelPlannerOperationNone, p.ctrl.GetChangeOperation());
    EXPECT_EQ(1u, p.owner.notes.size());  // posted, not sent
    FlushEvents();
    const auto ends = p.owner.Of(QelP_PLANNER_END_CHANGE_OPERATION);
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(2u, ends[0].wParam);
    EXPECT_EQ(TRUE, ends[0].lParam);

    // An end without a running operation says nothing.
    p.ctrl.EndChangeOperation(FALSE);
    FlushEvents();
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_END_CHANGE_OPERATION));
}

TEST(PlannerNotifications, AnOwnerCanRefuseAChangeOperation) {
    OwnedPlanner p;
    p.owner.replies[QelP_PLANNER_BEGIN_CHANGE_OPERATION] = 1;
    EXPECT_FALSE(p.ctrl.BeginChangeOperation(QelPlannerOperationDrop));
    EXPECT_EQ(QelPlannerOperationNone, p.ctrl.GetChangeOperation());
    p.ctrl.EndChangeOperation(TRUE);
    FlushEvents();
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_END_CHANGE_OPERATION));
}

TEST(PlannerNotifications, AChangeOperationBegunWithNotificationsOffRunsSilently) {
    OwnedPlanner p;
    p.owner.replies[QelP_PLANNER_BEGIN_CHANGE_OPERATION] = 1;  // would refuse, were it asked
    p.ctrl.SetNotifyParent(FALSE);
    EXPECT_TRUE(p.ctrl.BeginChangeOperation(QelPlannerOperationCut));
    EXPECT_EQ(QelPlannerOperationCut, p.ctrl.GetChangeOperation());
    p.ctrl.EndChangeOperation(TRUE);
    EXPECT_EQ(QelPlannerOperationNone, p.ctrl.GetChangeOperation());
    FlushEvents();
    EXPECT_TRUE(p.owner.notes.empty());
}

TEST(PlannerNotifications, ANotifyWindowTakesThePlaceOfTheParent) {
    OwnedPlanner p;
    PlannerTestOwner other;
    p.ctrl.SetNotifyWnd(&other);
    CQelPAppointment* pApp = p.AddQuietly(At(2024, 3, 5, 10), At(2024, 3, 5, 11));
    p.ctrl.SelectAppointment(pApp, TRUE, FALSE);
    EXPECT_TRUE(p.owner.notes.empty());
    EXPECT_EQ(1, other.Count(QelP_PLANNER_SELECT_APPOINTMENT));
    p.ctrl.SetNotifyWnd(NULL);
}

TEST(PlannerNotifications, ARefusedInPlaceEditPutsTheTextAndExceptionBack) {
    OwnedPlanner p;
    p.AddQuietly(NewDailyMaster(At(2024, 3, 4), 9, 10, 3, L"Standup"));
    CQelPAppointment* pOccurrence = p.Queried(At(2024, 3, 5, 9));
    ASSERT_NE(nullptr, pOccurrence);
    p.ctrl.SelectAppointment(pOccurrence, TRUE, FALSE);
    pOccurrence->SetRectEdit(CRect(10, 30, 200, 50));
    ASSERT_TRUE(pOccurrence->BeginEdit(&p.ctrl));
    pOccurrence->GetEditControl()->SetWindowText(L"Moved standup");
    p.owner.replies[QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT] = -1;
    p.owner.notes.clear();
    pOccurrence->EndEdit(FALSE);
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT));
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_UPDATE_APPOINTMENT));
    EXPECT_EQ(L"Standup", pOccurrence->GetDescription());
    EXPECT_FALSE(pOccurrence->IsRecurrenceException());
}

TEST(PlannerNotifications, TheEditorIsMultiLineWhenTallerThanARow) {
    const struct {
        int height;
        DWORD expected;
        DWORD absent;
    } cases[] = {
        {40, ES_MULTILINE | ES_AUTOVSCROLL, ES_AUTOHSCROLL},
        {20, ES_AUTOHSCROLL, ES_MULTILINE},
    };
    for (const auto& c : cases) {
        OwnedPlanner p;
        p.ctrl.Current()->SetRowHeightField(20);
        CQelPAppointment* pApp = p.AddQuietly(At(2024, 3, 5, 10), At(2024, 3, 5, 11));
        p.ctrl.SelectAppointment(pApp, TRUE, FALSE);
        pApp->SetRectEdit(CRect(10, 30, 200, 30 + c.height));
        ASSERT_TRUE(pApp->BeginEdit(&p.ctrl));
        const DWORD style = pApp->GetEditControl()->GetStyle();
        EXPECT_EQ(c.expected, style & c.expected) << c.height;
        EXPECT_EQ(0u, style & c.absent) << c.height;
        pApp->EndEdit(TRUE);
    }
}

// An addition or a removal lays the whole view out again (AdjustRects runs)
// only for an all-day or multi-day appointment in the day, work-week and
// multi-resource views, whose header holds such appointments; otherwise only
// the appointments are placed again.
TEST(PlannerNotifications, ALongAppointmentChangesTheWholeLayoutOfTheDayViewsOnly) {
    const struct {
        int type;
        int kind;  // 0 short, 1 all-day, 2 over three days
        bool whole;
    } cases[] = {
        {QelPlannerViewDay, 0, false},     {QelPlannerViewDay, 1, true},    {QelPlannerViewDay, 2, true},
        {QelPlannerViewWorkWeek, 2, true}, {QelPlannerViewMulti, 1, true},  {QelPlannerViewWeek, 1, false},
        {QelPlannerViewWeek, 2, false},    {QelPlannerViewMonth, 2, false}, {QelPlannerViewMonth, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind);
        PlannerTestWindow w;
        w.ctrl.SetType(c.type, FALSE);
        w.View().SetRange(At(2024, 3, 4), At(2024, 3, 10));
        w.ctrl.QueryAppointments();
        CQelPAppointment* pApp =
            new CQelPAppointment(At(2024, 3, 5, 10), At(2024, 3, c.kind == 2 ? 7 : 5, 11), L"Item");
        if (c.kind == 1) pApp->SetAllDay(TRUE);
        w.View().log.clear();
        ASSERT_TRUE(w.ctrl.AddAppointment(pApp, TRUE, TRUE));
        auto count = [&](const char* step) { return std::count(w.View().log.begin(), w.View().log.end(), step); };
        EXPECT_EQ(c.whole ? 1 : 0, count("AdjustRects"));
        EXPECT_EQ(1, count("AdjustAppointments"));

        ASSERT_EQ(1, w.ctrl.GetQueryAppointmentsCount());
        w.ctrl.SelectAppointment(w.ctrl.GetQueryAppointments()[0], TRUE, FALSE);
        w.View().log.clear();
        w.ctrl.RemoveSelectedAppointments(TRUE, TRUE);
        EXPECT_TRUE(w.ctrl.GetStorage()->IsEmpty());
        EXPECT_EQ(c.whole ? 1 : 0, count("AdjustRects"));
        EXPECT_EQ(1, count("AdjustAppointments"));
    }
}

// A storage that takes an occurrence in, as the library's storage does when
// it files one as an exception of its series, and destroys the object it was
// handed. The object's memory stays, filled with 0xFF, until the storage
// goes: a caller that reads the object afterwards reads an all-day flag that
// is set, where it would otherwise read freed memory.
class OccurrenceTakingStorage : public CQelPAppointmentStorage {
    DECLARE_DYNCREATE(OccurrenceTakingStorage)
public:
    ~OccurrenceTakingStorage() override {
        for (void* p : taken_) CObject::operator delete(p);
    }
    BOOL Add(CQelPAppointment* pApp) override {
        if (pApp == NULL || !pApp->IsRecurrenceClone()) return CQelPAppointmentStorage::Add(pApp);
        pApp->~CQelPAppointment();
        memset(static_cast<void*>(pApp), 0xFF, sizeof(CQelPAppointment));
        taken_.push_back(pApp);
        return TRUE;
    }

private:
    std::vector<void*> taken_;
};
IMPLEMENT_DYNCREATE(OccurrenceTakingStorage, CQelPAppointmentStorage)

// A storage that refuses every removal.
class KeepingStorage : public CQelPAppointmentStorage {
    DECLARE_DYNCREATE(KeepingStorage)
public:
    BOOL Remove(CQelPAppointment*) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(KeepingStorage, CQelPAppointmentStorage)

// Fault avoided: an appointment the storage refused to remove left the
// queried list all the same, so the view showed it gone while it was kept.
TEST(PlannerNotifications, AnAppointmentTheStorageKeepsStaysQueried) {
    OwnedPlanner p;
    p.ctrl.SetStorageRTC(RUNTIME_CLASS(KeepingStorage));
    CQelPAppointment* pApp = p.AddQuietly(At(2024, 3, 5, 10), At(2024, 3, 5, 11));
    ASSERT_EQ(pApp, p.Queried(At(2024, 3, 5, 10)));
    p.ctrl.SelectAppointment(pApp, TRUE, FALSE);
    p.ctrl.RemoveSelectedAppointments(FALSE, FALSE);
    EXPECT_EQ(pApp, p.Queried(At(2024, 3, 5, 10)));
    EXPECT_EQ(0, p.ctrl.GetSelectedAppointmentsCount());
}

// Fault avoided: the layout work after an addition was decided from the
// appointment after the storage had deleted it (every occurrence added, for
// one when an occurrence is dragged to another day). A timed occurrence in
// the day view only places the appointments again.
TEST(PlannerNotifications, AnAddedOccurrenceIsNotReadAfterTheStorageTookIt) {
    PlannerTestWindow w;
    w.ctrl.SetStorageRTC(RUNTIME_CLASS(OccurrenceTakingStorage));
    ASSERT_EQ(QelPlannerViewDay, w.ctrl.GetType());
    w.ctrl.AddAppointment(NewDailyMaster(At(2024, 3, 4), 9, 10, 7), TRUE, FALSE);
    CQelPAppointment* pOccurrence =
        CQelPAppointment::CreateRecurrenceClone(w.ctrl.GetStorage()->GetRecurrence(7), At(2024, 3, 5));
    ASSERT_NE(nullptr, pOccurrence);
    pOccurrence->SetInterval(At(2024, 3, 6, 9), At(2024, 3, 6, 10));
    ASSERT_FALSE(pOccurrence->IsLong());
    w.View().log.clear();
    EXPECT_TRUE(w.ctrl.AddAppointment(pOccurrence, FALSE, TRUE));
    auto count = [&](const char* step) { return std::count(w.View().log.begin(), w.View().log.end(), step); };
    EXPECT_EQ(0, count("AdjustRects"));
    EXPECT_EQ(1, count("AdjustAppointments"));
}

// An addition without a resource goes to the current resource; one that
// names its resource keeps it.
TEST(PlannerNotifications, AnAdditionWithoutAResourceTakesTheCurrentOne) {
    PopupHost host;
    PlannerTestCtrl ctrl;
    ctrl.SetStorageRTC(RUNTIME_CLASS(CQelPAppointmentMultiStorage));
    ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1));
    CQelPAppointmentMultiStorage* pStorage = DYNAMIC_DOWNCAST(CQelPAppointmentMultiStorage, ctrl.GetStorage());
    ASSERT_NE(nullptr, pStorage);
    for (UINT id : {1u, 2u}) pStorage->AddResource(id, new CQelPAppointmentStorage, NULL);
    ASSERT_TRUE(ctrl.SetCurrentResourceID(2, FALSE));
    ASSERT_EQ(2u, ctrl.GetCurrentResourceID());
    CQelPAppointment* pPlain = new CQelPAppointment(At(2024, 3, 5, 10), At(2024, 3, 5, 11), L"");
    ASSERT_TRUE(ctrl.AddAppointment(pPlain, FALSE, FALSE));
    EXPECT_EQ(2u, pPlain->GetResourceID());
    CQelPAppointment* pNamed = new CQelPAppointment(At(2024, 3, 5, 12), At(2024, 3, 5, 13), L"");
    pNamed->SetResourceID(1);
    ASSERT_TRUE(ctrl.AddAppointment(pNamed, FALSE, FALSE));
    EXPECT_EQ(1u, pNamed->GetResourceID());
}

}  // namespace

// The editor takes the planner's font; an edit that keeps the text asks and
// reports nothing, a changed text is asked for and reported once.
TEST(PlannerNotifications, AnInPlaceEditIsReportedOnlyWhenTheTextChanged) {
    OwnedPlanner p;
    CQelPAppointment* pApp = p.AddQuietly(At(2024, 3, 5, 10), At(2024, 3, 5, 11));
    p.ctrl.SelectAppointment(pApp, TRUE, FALSE);
    pApp->SetRectEdit(CRect(10, 30, 200, 50));
    FlushEvents();
    p.owner.notes.clear();
    ASSERT_TRUE(pApp->BeginEdit(&p.ctrl));
    const LRESULT font = p.ctrl.SendMessage(WM_GETFONT);
    ASSERT_NE(0, font);
    EXPECT_EQ(font, pApp->GetEditControl()->SendMessage(WM_GETFONT));
    EXPECT_TRUE(pApp->EndEdit(FALSE));
    FlushEvents();
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT));
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_UPDATE_APPOINTMENT));

    ASSERT_TRUE(pApp->BeginEdit(&p.ctrl));
    pApp->GetEditControl()->SetWindowText(L"Renamed");
    EXPECT_TRUE(pApp->EndEdit(FALSE));
    EXPECT_EQ(L"Renamed", pApp->GetDescription());
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT));
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_UPDATE_APPOINTMENT));
    EXPECT_EQ(p.ctrl.GetSafeHwnd(), ::GetFocus()) << "the planner takes the focus back";
}
