// The planner control's clipboard commands, the drag of selected
// appointments out of it and the drops onto it: the block and text put on
// the clipboard, where pasted copies land, broken data, a busy clipboard, a
// storage that fails, and moves between planners through a scripted
// drag-and-drop loop (Wine has no mouse to run the system's).
#include <afxdisp.h>
#include <afxole.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AfxBoxRecorder.h"
#include "CQelPAppointment.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPPlannerManagerCtrl.h"
#include "ClipboardHolder.h"
#include "MessagePump.h"
#include "PlannerTestCalendar.h"
#include "PlannerTestRangeView.h"
#include "PlannerTestRealViews.h"
#include "PlannerTestSeries.h"
#include "QelPlannerDragDrop.h"
#include "QelRegisteredMessages.h"

namespace {

// A storage that fails every addition with the memory exception.
class ThrowingStorage : public CQelPAppointmentStorage {
    DECLARE_DYNCREATE(ThrowingStorage)
public:
    BOOL Add(CQelPAppointment*) override { AfxThrowMemoryException(); }
};
IMPLEMENT_DYNCREATE(ThrowingStorage, CQelPAppointmentStorage)

// A storage whose additions fail with the memory exception once armed.
class ArmedThrowingStorage : public CQelPAppointmentStorage {
    DECLARE_DYNCREATE(ArmedThrowingStorage)
public:
    BOOL Add(CQelPAppointment* pApp) override {
        if (armed) AfxThrowMemoryException();
        return CQelPAppointmentStorage::Add(pApp);
    }
    bool armed = false;
};
IMPLEMENT_DYNCREATE(ArmedThrowingStorage, CQelPAppointmentStorage)

// An appointment whose clipboard text cannot be made (memory runs out).
class TextlessAppointment : public CQelPAppointment {
    DECLARE_SERIAL(TextlessAppointment)
public:
    TextlessAppointment() = default;
    TextlessAppointment(const COleDateTime& start, const COleDateTime& finish)
        : CQelPAppointment(start, finish, L"x") {}
    CString GetClipboardText() const override { AfxThrowMemoryException(); }
};
IMPLEMENT_SERIAL(TextlessAppointment, CQelPAppointment, VERSIONABLE_SCHEMA | 1)

// Runs a drop and answers whether it failed with a class-library exception.
template <class TDrop>
bool DropFails(TDrop drop) {
    try {
        drop();
    } catch (CException* e) {
        e->Delete();
        return true;
    }
    return false;
}

// The appointments of the planner's storage between two dates, in start order.
std::vector<CQelPAppointment*> Stored(CQelPPlannerManagerCtrl& ctrl, const COleDateTime& from, const COleDateTime& to) {
    CQelPAppointmentArray ar;
    ctrl.QueryAppointments(ar, from, to);
    CQelPAppointment::SortAppointments(ar, ar.GetSize());
    return std::vector<CQelPAppointment*>(ar.GetData(), ar.GetData() + ar.GetSize());
}

// Adds appointments to a planner and selects them all.
void AddSelected(NavigatedPlanner& p, const std::vector<std::pair<COleDateTime, COleDateTime>>& times,
                 const std::vector<const wchar_t*>& texts) {
    for (size_t i = 0; i < times.size(); i++)
        p.ctrl.AddAppointment(new CQelPAppointment(times[i].first, times[i].second, texts[i]), TRUE, FALSE);
    for (INT_PTR i = 0; i < p.ctrl.GetQueryAppointments().GetSize(); i++)
        p.ctrl.SelectAppointment(p.ctrl.GetQueryAppointments()[i], TRUE, FALSE);
}

// The bytes of one clipboard format, empty when it is absent.
std::vector<BYTE> ClipboardBytes(UINT format) {
    std::vector<BYTE> bytes;
    if (!::OpenClipboard(NULL)) return bytes;
    if (HGLOBAL h = ::GetClipboardData(format)) {
        const BYTE* p = static_cast<const BYTE*>(::GlobalLock(h));
        if (p != NULL) bytes.assign(p, p + ::GlobalSize(h));
        ::GlobalUnlock(h);
    }
    ::CloseClipboard();
    return bytes;
}

CString ClipboardText() {
    CString text;
    if (!::OpenClipboard(NULL)) return text;
    if (HGLOBAL h = ::GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<LPCWSTR>(::GlobalLock(h));
        ::GlobalUnlock(h);
    }
    ::CloseClipboard();
    return text;
}

// Puts bytes on the clipboard under one format (and nothing else).
void PutOnClipboard(UINT format, const void* bytes, SIZE_T size) {
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, size);
    memcpy(::GlobalLock(h), bytes, size);
    ::GlobalUnlock(h);
    ::SetClipboardData(format, h);
    ::CloseClipboard();
}

// The drag-and-drop loop of the tests: drops the dragged data on a target
// planner at a point with an effect, and answers the target's answer.
struct ScriptedDrop {
    static CQelPPlannerManagerCtrl*& Target() {
        static CQelPPlannerManagerCtrl* target = nullptr;
        return target;
    }
    static CPoint& Point() {
        static CPoint point;
        return point;
    }
    static DROPEFFECT& Effect() {
        static DROPEFFECT effect = DROPEFFECT_MOVE;
        return effect;
    }
    static DWORD& Allowed() {
        static DWORD allowed = 0;
        return allowed;
    }
    static DROPEFFECT Run(COleDataSource* pSource, DWORD dwEffects, COleDropSource*) {
        Allowed() = dwEffects;
        if (Target() == nullptr) return DROPEFFECT_NONE;
        COleDataObject data;
        data.Attach(pSource->GetDataObject(TRUE), TRUE);
        Target()->OnDragEnter(&data, Effect() == DROPEFFECT_COPY ? MK_CONTROL : 0, Point());
        if (!Target()->OnDrop(&data, Effect(), Point())) return DROPEFFECT_NONE;
        return Target()->GetDropAnswer(Effect());
    }

    explicit ScriptedDrop(CQelPPlannerManagerCtrl* target, CPoint point, DROPEFFECT effect)
        : previous_(QelSetPlannerDragDropRunner(Run)) {
        Target() = target;
        Point() = point;
        Effect() = effect;
    }
    ~ScriptedDrop() {
        QelSetPlannerDragDropRunner(previous_);
        Target() = nullptr;
    }

private:
    QelPlannerDragDropRunner previous_;
};

// Holds the mouse on the selected appointments of a planner and moves it
// far enough with the left button down to start the drag.
void DragSelection(NavigatedPlanner& p) {
    p.ctrl.Range()->dragAllowed = true;
    CPoint start(100, 150);
    CPoint screen = start;
    p.ctrl.ClientToScreen(&screen);
    ASSERT_TRUE(::SetCursorPos(screen.x, screen.y));
    p.ctrl.StartMouseCapture();
    const int distance = 4 * ::GetSystemMetrics(SM_CXDRAG);
    p.ctrl.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.x + distance, start.y));
}

}  // namespace

TEST(PlannerClipboard, CopyPutsTheBlockTheDescriptionsAndOwnerDisplay) {
    NavigatedPlanner p;
    AddSelected(p,
                {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)},
                 {At(2024, 3, 5, 11), At(2024, 3, 5, 12)},
                 {At(2024, 3, 5, 13), At(2024, 3, 5, 14)}},
                {L"Standup", L"", L"Review"});
    ASSERT_EQ(3, p.ctrl.GetSelectedAppointmentsCount());
    ASSERT_TRUE(p.ctrl.CanCopy());
    ASSERT_TRUE(p.ctrl.Copy());
    EXPECT_EQ(CString(L"Standup\r\nReview"), ClipboardText());
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_OWNERDISPLAY));
    const std::vector<BYTE> block = ClipboardBytes(CQelPPlannerManagerCtrl::GetClipboardFormat());
    ASSERT_GE(block.size(), 4u);
    // WriteCount: the count as 16 bits; then the first object's new-class tag.
    EXPECT_EQ(3, block[0] | block[1] << 8);
    EXPECT_EQ(0xFFFF, block[2] | block[3] << 8);
    // The block reads back as three appointments.
    CMemFile file(const_cast<BYTE*>(block.data()), (UINT)block.size());
    CQelPAppointmentArray ar;
    ASSERT_TRUE(p.ctrl.LoadAppointments(&file, ar, QelPlannerViewDay, COleDateTime()));
    EXPECT_EQ(3, (int)ar.GetSize());
    for (INT_PTR i = 0; i < ar.GetSize(); i++) delete ar[i];
}

TEST(PlannerClipboard, CopyWithoutASelectionLeavesTheClipboard) {
    NavigatedPlanner p;
    const wchar_t text[] = L"kept";
    PutOnClipboard(CF_UNICODETEXT, text, sizeof(text));
    EXPECT_FALSE(p.ctrl.CanCopy());
    EXPECT_FALSE(p.ctrl.Copy());
    EXPECT_EQ(CString(L"kept"), ClipboardText());
}

TEST(PlannerClipboard, PasteMovesTheBlockOntoTheTarget) {
    const struct {
        int type;
        COleDateTime target;
        COleDateTime firstStart, secondStart;
    } cases[] = {
        // Day view: 09:45 cut to 09:00 goes to 14:30, everything 5 h 30 min later.
        {QelPlannerViewDay, At(2024, 3, 6, 14, 30), At(2024, 3, 6, 15, 15), At(2024, 3, 6, 16, 30)},
        // Month view: the earliest day goes to the target day, the times stay.
        {QelPlannerViewMonth, At(2024, 3, 20), At(2024, 3, 20, 9, 45), At(2024, 3, 20, 11)},
    };
    for (const auto& c : cases) {
        NavigatedPlanner p;
        AddSelected(p, {{At(2024, 3, 5, 9, 45), At(2024, 3, 5, 10, 30)}, {At(2024, 3, 5, 11), At(2024, 3, 5, 12)}},
                    {L"a", L"b"});
        ASSERT_TRUE(p.ctrl.Copy());
        p.ctrl.SetType(c.type, FALSE);
        p.owner.notes.clear();
        ASSERT_TRUE(p.ctrl.CanPaste());
        EXPECT_TRUE(p.ctrl.Paste(c.target)) << c.type;
        const auto pasted = Stored(p.ctrl, QelDateOnly(c.target), QelDateOnly(c.target) + kLastSecond);
        ASSERT_EQ(2u, pasted.size()) << c.type;
        EXPECT_EQ(DateText(c.firstStart), DateText(pasted[0]->GetStart())) << c.type;
        EXPECT_EQ(DateText(c.secondStart), DateText(pasted[1]->GetStart())) << c.type;
        EXPECT_EQ(2, p.owner.Count(QelP_PLANNER_ADD_APPOINTMENT));
        const auto begins = p.owner.Of(QelP_PLANNER_BEGIN_CHANGE_OPERATION);
        ASSERT_EQ(1u, begins.size());
        EXPECT_EQ((WPARAM)QelPlannerOperationPaste, begins[0].wParam);
        EXPECT_EQ(0, p.ctrl.GetChangeOperation());
        // The originals stay where they were.
        EXPECT_EQ(2u, Stored(p.ctrl, At(2024, 3, 5), At(2024, 3, 5) + kLastSecond).size());
    }
}

TEST(PlannerClipboard, ACorruptBlockPastesNothing) {
    NavigatedPlanner p;
    const BYTE garbage[] = {2, 0, 0x7F, 0x80, 9, 9, 9};
    PutOnClipboard(CQelPPlannerManagerCtrl::GetClipboardFormat(), garbage, sizeof(garbage));
    EXPECT_FALSE(p.ctrl.Paste(At(2024, 3, 5, 10)));
    EXPECT_TRUE(Stored(p.ctrl, At(2024, 1, 1), At(2024, 12, 31)).empty());
    EXPECT_EQ(0, p.ctrl.GetChangeOperation());
    FlushEvents();
    const auto ends = p.owner.Of(QelP_PLANNER_END_CHANGE_OPERATION);
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0, ends[0].lParam);
}

TEST(PlannerClipboard, AStorageThatFailsShowsTheErrorAndEndsThePaste) {
    NavigatedPlanner source;
    AddSelected(source, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"x"});
    ASSERT_TRUE(source.ctrl.Copy());
    NavigatedPlanner p;
    p.ctrl.SetStorageRTC(RUNTIME_CLASS(ThrowingStorage));
    AfxBoxRecorder boxes;
    EXPECT_FALSE(p.ctrl.Paste(At(2024, 3, 6, 9)));
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ(CString(L"工具栏内部错误。请与应用程序供应商联系。"), boxes.last());
    EXPECT_EQ(0, p.ctrl.GetChangeOperation());
}

TEST(PlannerClipboard, ABusyClipboardCopiesAndPastesNothing) {
    NavigatedPlanner p;
    AddSelected(p, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"x"});
    ASSERT_TRUE(p.ctrl.Copy());
    ClipboardHolder holder;
    ASSERT_TRUE(holder.holding());
    EXPECT_FALSE(p.ctrl.Copy());
    EXPECT_FALSE(p.ctrl.Paste(At(2024, 3, 6, 9)));
    EXPECT_EQ(0, p.ctrl.GetChangeOperation());
    EXPECT_EQ(1u, Stored(p.ctrl, At(2024, 1, 1), At(2024, 12, 31)).size());
}

// Fault avoided: a copy that failed after opening the clipboard left it
// open, and no other program could use the clipboard any more.
TEST(PlannerClipboard, AFailingCopyClosesTheClipboard) {
    NavigatedPlanner p;
    p.ctrl.AddAppointment(new TextlessAppointment(At(2024, 3, 5, 9), At(2024, 3, 5, 10)), TRUE, FALSE);
    ASSERT_EQ(1, p.ctrl.GetQueryAppointmentsCount());
    p.ctrl.SelectAppointment(p.ctrl.GetQueryAppointments()[0], TRUE, FALSE);
    AfxBoxRecorder boxes;
    EXPECT_FALSE(p.ctrl.Copy());
    EXPECT_EQ(1, boxes.count());
    {
        ClipboardHolder holder;
        EXPECT_TRUE(holder.holding()) << "another program can open the clipboard";
    }
    ::CloseClipboard();  // when the copy left it open
}

TEST(PlannerClipboard, CutRemovesWhatItCopied) {
    NavigatedPlanner p;
    AddSelected(p, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"x"});
    EXPECT_TRUE(p.ctrl.Cut());
    EXPECT_TRUE(Stored(p.ctrl, At(2024, 1, 1), At(2024, 12, 31)).empty());
    EXPECT_EQ(CString(L"x"), ClipboardText());
    p.ctrl.SetReadOnly(TRUE);
    EXPECT_FALSE(p.ctrl.CanPaste());
}

TEST(PlannerDrop, AMoveToAnotherPlannerRemovesTheOriginals) {
    NavigatedPlanner source;
    NavigatedPlanner target;
    AddSelected(source, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}, {At(2024, 3, 5, 11), At(2024, 3, 5, 12)}},
                {L"a", L"b"});
    target.ctrl.GetCurrentView()->SetDate(At(2024, 3, 7));
    ScriptedDrop drop(&target.ctrl, CPoint(100, 150), DROPEFFECT_MOVE);
    DragSelection(source);
    EXPECT_EQ((DWORD)(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_SCROLL), ScriptedDrop::Allowed());
    EXPECT_TRUE(Stored(source.ctrl, At(2024, 3, 5), At(2024, 3, 5) + kLastSecond).empty());
    const auto dropped = Stored(target.ctrl, At(2024, 3, 7), At(2024, 3, 7) + kLastSecond);
    ASSERT_EQ(2u, dropped.size());
    // The test view answers whole days under a point: the earliest start, cut
    // to its hour, lands at the day's start, the second two hours later.
    EXPECT_EQ(DateText(At(2024, 3, 7)), DateText(dropped[0]->GetStart()));
    EXPECT_EQ(DateText(At(2024, 3, 7, 2)), DateText(dropped[1]->GetStart()));
    const auto drags = source.owner.Of(QelP_PLANNER_DRAG_APPOINTMENTS);
    ASSERT_EQ(1u, drags.size());
    EXPECT_EQ((WPARAM)DROPEFFECT_MOVE, drags[0].wParam);
    EXPECT_EQ(1, target.owner.Count(QelP_PLANNER_DROP_APPOINTMENTS));
    EXPECT_EQ(0, source.ctrl.GetChangeOperation());
    EXPECT_EQ(0, target.ctrl.GetChangeOperation());
}

TEST(PlannerDrop, AnOwnerVetoingOneAdditionKeepsBothOriginals) {
    NavigatedPlanner source;
    NavigatedPlanner target;
    AddSelected(source, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}, {At(2024, 3, 5, 11), At(2024, 3, 5, 12)}},
                {L"a", L"b"});
    int additions = 0;
    target.owner.answer = [&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        return msg == QelP_PLANNER_ADD_APPOINTMENT && ++additions == 2 ? -1 : 0;
    };
    ScriptedDrop drop(&target.ctrl, CPoint(100, 150), DROPEFFECT_MOVE);
    DragSelection(source);
    EXPECT_EQ(2u, Stored(source.ctrl, At(2024, 3, 5), At(2024, 3, 5) + kLastSecond).size());
    EXPECT_EQ(1u, Stored(target.ctrl, At(2024, 1, 1), At(2024, 12, 31)).size());
    const auto drags = source.owner.Of(QelP_PLANNER_DRAG_APPOINTMENTS);
    ASSERT_EQ(1u, drags.size());
    EXPECT_EQ((WPARAM)DROPEFFECT_COPY, drags[0].wParam);
}

TEST(PlannerDrop, ADropOnItsStartWithoutCtrlDoesNothing) {
    NavigatedPlanner p;
    AddSelected(p, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    ScriptedDrop drop(&p.ctrl, CPoint(100, 150), DROPEFFECT_MOVE);
    DragSelection(p);
    const auto stored = Stored(p.ctrl, At(2024, 1, 1), At(2024, 12, 31));
    ASSERT_EQ(1u, stored.size());
    EXPECT_EQ(DateText(At(2024, 3, 5, 9)), DateText(stored[0]->GetStart()));
    // Only the drag's own operation ran.
    const auto begins = p.owner.Of(QelP_PLANNER_BEGIN_CHANGE_OPERATION);
    ASSERT_EQ(1u, begins.size());
    EXPECT_EQ((WPARAM)QelPlannerOperationDragOut, begins[0].wParam);
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_DRAG_APPOINTMENTS));
}

// A move inside one planner moves the stored appointment by the distance
// the mouse carried it, and tells the owner of the move as an update, not
// as an addition and a removal; the drop's own operation is announced
// inside the drag's.
TEST(PlannerDrop, AMoveInsideThePlannerIsReportedAsAnUpdate) {
    NavigatedPlanner p;
    p.ctrl.SetType(QelPlannerViewWeek, FALSE);
    ASSERT_EQ(DateText(At(2024, 3, 4)), DateText(p.ctrl.GetDateStart()));
    AddSelected(p, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    const CRect& from = p.ctrl.GetCurrentView()->GetViewRects()[1];
    const CRect& to = p.ctrl.GetCurrentView()->GetViewRects()[3];
    ASSERT_LT(from.left, 100);
    ASSERT_LT(100, from.right) << "the drag starts on Tuesday";
    p.owner.notes.clear();
    ScriptedDrop drop(&p.ctrl, CPoint(to.CenterPoint().x, 150), DROPEFFECT_MOVE);
    DragSelection(p);
    FlushEvents();

    const auto stored = Stored(p.ctrl, At(2024, 1, 1), At(2024, 12, 31));
    ASSERT_EQ(1u, stored.size());
    EXPECT_EQ(DateText(At(2024, 3, 7, 9)), DateText(stored[0]->GetStart())) << "two days later";
    EXPECT_EQ(DateText(At(2024, 3, 7, 10)), DateText(stored[0]->GetFinish()));
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_ADD_APPOINTMENT));
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_REMOVE_APPOINTMENT));
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT));
    const auto updates = p.owner.Of(QelP_PLANNER_UPDATE_APPOINTMENT);
    ASSERT_EQ(1u, updates.size());
    EXPECT_EQ((LPARAM)stored[0], updates[0].lParam);
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_DROP_APPOINTMENTS));
    const auto begins = p.owner.Of(QelP_PLANNER_BEGIN_CHANGE_OPERATION);
    ASSERT_EQ(2u, begins.size());
    EXPECT_EQ((WPARAM)QelPlannerOperationDragOut, begins[0].wParam);
    EXPECT_EQ((WPARAM)QelPlannerOperationDrop, begins[1].wParam);
    const auto ends = p.owner.Of(QelP_PLANNER_END_CHANGE_OPERATION);
    ASSERT_EQ(2u, ends.size());
    EXPECT_EQ((WPARAM)QelPlannerOperationDrop, ends[0].wParam);
    EXPECT_EQ(TRUE, (BOOL)ends[0].lParam);
    EXPECT_EQ((WPARAM)QelPlannerOperationDragOut, ends[1].wParam);
    const auto drags = p.owner.Of(QelP_PLANNER_DRAG_APPOINTMENTS);
    ASSERT_EQ(1u, drags.size());
    EXPECT_EQ((WPARAM)DROPEFFECT_MOVE, drags[0].wParam);
    EXPECT_EQ(0, p.ctrl.GetChangeOperation());
}

// An occurrence dragged to another day of its own planner is filed as an
// exception of its series (the storage deletes the dropped copy): it shows
// on its new day, its old day has none, and the series' other days keep
// theirs.
TEST(PlannerDrop, AnOccurrenceMovedInsideThePlannerBecomesAnExceptionOnItsNewDay) {
    NavigatedPlanner p;
    p.ctrl.SetType(QelPlannerViewWeek, FALSE);
    p.ctrl.AddAppointment(NewDailyMaster(At(2024, 3, 4), 9, 10, 7), TRUE, FALSE);
    CQelPAppointment* pTuesday = NULL;
    for (INT_PTR i = 0; i < p.ctrl.GetQueryAppointments().GetSize(); i++)
        if (p.ctrl.GetQueryAppointments()[i]->GetStart() == At(2024, 3, 5, 9))
            pTuesday = p.ctrl.GetQueryAppointments()[i];
    ASSERT_NE(nullptr, pTuesday);
    p.ctrl.SelectAppointment(pTuesday, TRUE, FALSE);
    const CRect& to = p.ctrl.GetCurrentView()->GetViewRects()[3];
    ScriptedDrop drop(&p.ctrl, CPoint(to.CenterPoint().x, 150), DROPEFFECT_MOVE);
    DragSelection(p);
    FlushEvents();

    EXPECT_TRUE(Stored(p.ctrl, At(2024, 3, 5), At(2024, 3, 5) + kLastSecond).empty());
    OwnedAppointments thursday;
    p.ctrl.QueryAppointments(thursday.items, At(2024, 3, 7), At(2024, 3, 7) + kLastSecond);
    ASSERT_EQ(2, thursday.items.GetSize()) << "its own and the moved one";
    int moved = 0;
    for (INT_PTR i = 0; i < thursday.items.GetSize(); i++) {
        EXPECT_EQ(DateText(At(2024, 3, 7, 9)), DateText(thursday.items[i]->GetStart()));
        if (thursday.items[i]->GetRecurrenceDate() == At(2024, 3, 5)) {
            moved++;
            EXPECT_TRUE(thursday.items[i]->IsRecurrenceException());
        }
    }
    EXPECT_EQ(1, moved);
    OwnedAppointments wednesday;
    p.ctrl.QueryAppointments(wednesday.items, At(2024, 3, 6), At(2024, 3, 6) + kLastSecond);
    EXPECT_EQ(1, wednesday.items.GetSize());
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_DROP_APPOINTMENTS));
    EXPECT_EQ(0, p.ctrl.GetChangeOperation());
}

// An owner that refuses the drop inside its planner keeps the appointment
// where it was; the drag then ends without a drop.
TEST(PlannerDrop, AMoveInsideThePlannerTheOwnerRefusesLeavesTheAppointment) {
    NavigatedPlanner p;
    p.ctrl.SetType(QelPlannerViewWeek, FALSE);
    AddSelected(p, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    const CRect& to = p.ctrl.GetCurrentView()->GetViewRects()[3];
    p.owner.answer = [](UINT msg, WPARAM wParam, LPARAM) -> LRESULT {
        return msg == QelP_PLANNER_BEGIN_CHANGE_OPERATION && wParam == QelPlannerOperationDrop ? 1 : 0;
    };
    p.owner.notes.clear();
    ScriptedDrop drop(&p.ctrl, CPoint(to.CenterPoint().x, 150), DROPEFFECT_MOVE);
    DragSelection(p);
    FlushEvents();
    const auto stored = Stored(p.ctrl, At(2024, 1, 1), At(2024, 12, 31));
    ASSERT_EQ(1u, stored.size());
    EXPECT_EQ(DateText(At(2024, 3, 5, 9)), DateText(stored[0]->GetStart()));
    EXPECT_EQ(2, p.owner.Count(QelP_PLANNER_BEGIN_CHANGE_OPERATION)) << "the drop was asked for";
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_DRAG_APPOINTMENTS));
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_DROP_APPOINTMENTS));
    EXPECT_EQ(0, p.ctrl.GetChangeOperation());
}

TEST(PlannerDrop, ATimedAppointmentDroppedOnTheAllDayAreaBecomesAllDay) {
    NavigatedPlanner source;
    NavigatedPlanner target;
    AddSelected(source, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    target.ctrl.Range()->forcedArea = QelPlannerHitAllDay;
    ScriptedDrop drop(&target.ctrl, CPoint(100, 150), DROPEFFECT_COPY);
    DragSelection(source);
    const auto dropped = Stored(target.ctrl, At(2024, 1, 1), At(2024, 12, 31));
    ASSERT_EQ(1u, dropped.size());
    EXPECT_TRUE(dropped[0]->IsAllDay());
    EXPECT_EQ(DateText(At(2024, 3, 5)), DateText(dropped[0]->GetStart()));
    EXPECT_EQ(1u, Stored(source.ctrl, At(2024, 1, 1), At(2024, 12, 31)).size()) << "a copy keeps the original";
}

TEST(PlannerDrop, AReadOnlyPlannerRefusesDrops) {
    NavigatedPlanner source;
    NavigatedPlanner target;
    AddSelected(source, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    target.ctrl.SetReadOnly(TRUE);
    ScriptedDrop drop(&target.ctrl, CPoint(100, 150), DROPEFFECT_MOVE);
    DragSelection(source);
    EXPECT_TRUE(Stored(target.ctrl, At(2024, 1, 1), At(2024, 12, 31)).empty());
    EXPECT_EQ(1u, Stored(source.ctrl, At(2024, 1, 1), At(2024, 12, 31)).size());
    EXPECT_EQ(0, source.owner.Count(QelP_PLANNER_DRAG_APPOINTMENTS));
}

// A block that holds no appointment drops nothing: the planner keeps its
// date, its query and its selection, and the drop's change operation ends.
TEST(PlannerDrop, ABlockWithoutAppointmentsLeavesDateAndSelection) {
    NavigatedPlanner target;
    AddSelected(target, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"kept"});
    ASSERT_EQ(1, target.ctrl.GetSelectedAppointmentsCount());
    target.owner.notes.clear();
    const BYTE emptyBlock[] = {0, 0};  // a count of no appointments
    COleDataSource source;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(emptyBlock));
    memcpy(::GlobalLock(h), emptyBlock, sizeof(emptyBlock));
    ::GlobalUnlock(h);
    source.CacheGlobalData((CLIPFORMAT)CQelPPlannerManagerCtrl::GetClipboardFormat(), h);
    COleDataObject object;
    object.Attach(source.GetDataObject(TRUE), TRUE);

    EXPECT_FALSE(target.ctrl.DropAppointments(&object, DROPEFFECT_COPY, At(2024, 3, 12)));
    EXPECT_EQ(DateText(At(2024, 3, 5)), DateText(target.ctrl.GetDate()));
    EXPECT_EQ(1, target.ctrl.GetSelectedAppointmentsCount());
    EXPECT_EQ(1, target.ctrl.GetQueryAppointmentsCount());
    EXPECT_EQ(0, target.owner.Count(QelP_PLANNER_SELECT_APPOINTMENT));
    EXPECT_EQ(0, target.ctrl.GetChangeOperation());
    FlushEvents();
}

// A drop on a date that the owner refuses adds nothing and lays the view
// out again, as a refused drop at a point does.
TEST(PlannerDrop, ARefusedDropOnADateAddsNothingAndLaysTheViewOut) {
    NavigatedPlanner source;
    NavigatedPlanner target;
    AddSelected(source, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    PlannerDragData data(source.ctrl);
    ASSERT_TRUE(data.saved);
    target.owner.answer = [](UINT msg, WPARAM, LPARAM) -> LRESULT {
        return msg == QelP_PLANNER_BEGIN_CHANGE_OPERATION ? 1 : 0;
    };
    target.ctrl.Range()->log.clear();
    EXPECT_FALSE(target.ctrl.DropAppointments(&data.object, DROPEFFECT_COPY, At(2024, 3, 12)));
    EXPECT_TRUE(Stored(target.ctrl, At(2024, 1, 1), At(2024, 12, 31)).empty());
    EXPECT_EQ(DateText(At(2024, 3, 5)), DateText(target.ctrl.GetDate()));
    const auto& log = target.ctrl.Range()->log;
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), std::string("AdjustRects")));
    EXPECT_EQ(0, target.ctrl.GetChangeOperation());
}

// Fault avoided: a drop failing with anything but an OLE exception left its
// change operation running, and every later cut, paste, drag and drop was
// refused. The failure still reaches the caller.
TEST(PlannerDrop, AFailingDropFromElsewhereEndsItsChangeOperation) {
    NavigatedPlanner source;
    AddSelected(source, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    PlannerDragData data(source.ctrl);
    ASSERT_TRUE(data.saved);
    NavigatedPlanner target;
    target.ctrl.SetStorageRTC(RUNTIME_CLASS(ThrowingStorage));
    EXPECT_TRUE(DropFails([&] { target.ctrl.DropAppointments(&data.object, DROPEFFECT_COPY, At(2024, 3, 12)); }));
    EXPECT_EQ(0, target.ctrl.GetChangeOperation());
    FlushEvents();
    const auto ends = target.owner.Of(QelP_PLANNER_END_CHANGE_OPERATION);
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ((WPARAM)QelPlannerOperationDrop, ends[0].wParam);
    EXPECT_EQ(FALSE, (BOOL)ends[0].lParam);
    EXPECT_TRUE(target.ctrl.BeginChangeOperation(QelPlannerOperationPaste));
    target.ctrl.EndChangeOperation(FALSE);
}

// Fault avoided: a move inside the planner that failed with anything but an
// OLE exception left the planner's notifications switched off for good.
TEST(PlannerDrop, AFailingMoveInsideThePlannerSwitchesNotificationsBackOn) {
    NavigatedPlanner p;
    p.ctrl.SetStorageRTC(RUNTIME_CLASS(ArmedThrowingStorage));
    AddSelected(p, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    PlannerDragData data(p.ctrl);
    ASSERT_TRUE(data.saved);
    static_cast<ArmedThrowingStorage*>(p.ctrl.GetStorage())->armed = true;
    p.owner.notes.clear();
    p.ctrl.SetDraggingOut(TRUE, DROPEFFECT_MOVE);
    EXPECT_TRUE(DropFails([&] { p.ctrl.DropAppointments(&data.object, DROPEFFECT_MOVE, At(2024, 3, 7)); }));
    p.ctrl.SetDraggingOut(FALSE, DROPEFFECT_NONE);
    EXPECT_TRUE(p.ctrl.IsNotifyParent());
    const auto ends = p.owner.Of(QelP_PLANNER_END_CHANGE_OPERATION);
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ((WPARAM)QelPlannerOperationDrop, ends[0].wParam);
    EXPECT_EQ(FALSE, (BOOL)ends[0].lParam);
}

TEST(PlannerDrop, ADropOnADateKeepsTheTimesOfTheBlock) {
    NavigatedPlanner source;
    NavigatedPlanner target;
    AddSelected(source, {{At(2024, 3, 5, 22), At(2024, 3, 6, 1)}}, {L"late"});
    PlannerDragData data(source.ctrl);
    ASSERT_TRUE(data.saved);
    EXPECT_TRUE(target.ctrl.DropAppointments(&data.object, DROPEFFECT_COPY, At(2024, 3, 12)));
    const auto dropped = Stored(target.ctrl, At(2024, 1, 1), At(2024, 12, 31));
    ASSERT_EQ(1u, dropped.size());
    EXPECT_EQ(DateText(At(2024, 3, 12, 22)), DateText(dropped[0]->GetStart()));
    EXPECT_EQ(DateText(At(2024, 3, 13, 1)), DateText(dropped[0]->GetFinish()));
    EXPECT_EQ(DateText(At(2024, 3, 12)), DateText(target.ctrl.GetDate()));
}

// A drop on a date into a day view selects the time of the last copy it
// added, its finish one second short (a zero-length one reaching over one
// row). The day shown is the date dropped on, so the selection stays.
TEST(PlannerDrop, ADropOnADateIntoTheDayViewSelectsTheTimeOfTheLastCopy) {
    const struct {
        COleDateTime start, finish;
        bool zeroLength;
    } cases[] = {
        {At(2024, 3, 5, 9), At(2024, 3, 5, 10), false},
        {At(2024, 3, 5, 9), At(2024, 3, 5, 9), true},
    };
    for (const auto& c : cases) {
        NavigatedPlanner source;
        RealViewsPlanner target;
        ASSERT_TRUE(target.created);
        ASSERT_EQ(QelPlannerViewDay, target.ctrl.GetType());
        ASSERT_EQ(DateText(At(2024, 3, 5)), DateText(target.ctrl.GetDate()));
        AddSelected(source, {{c.start, c.finish}}, {L"meeting"});
        PlannerDragData data(source.ctrl);
        ASSERT_TRUE(data.saved);
        ASSERT_TRUE(target.ctrl.DropAppointments(&data.object, DROPEFFECT_COPY, At(2024, 3, 5)));
        COleDateTime finish = c.finish;
        if (c.zeroLength) finish += target.View()->GetMinimumSpan();
        finish -= COleDateTimeSpan(0, 0, 0, 1);
        EXPECT_EQ(DateText(At(2024, 3, 5, 9)), DateText(target.ctrl.GetSelectionStart())) << c.zeroLength;
        EXPECT_EQ(DateText(finish), DateText(target.ctrl.GetSelectionEnd())) << c.zeroLength;
    }
}

namespace {

// A drag-and-drop loop that passes the dragged data twice over one point of
// a planner and records the answers and what the planner's view did each time.
struct RestingDrag {
    struct Pass {
        DROPEFFECT effect;
        size_t viewCalls;  // entries the pass added to the view's log
    };
    static CQelPPlannerManagerCtrl*& Target() {
        static CQelPPlannerManagerCtrl* target = nullptr;
        return target;
    }
    static std::vector<Pass>& Passes() {
        static std::vector<Pass> passes;
        return passes;
    }
    static DROPEFFECT Run(COleDataSource* pSource, DWORD, COleDropSource*) {
        COleDataObject data;
        data.Attach(pSource->GetDataObject(TRUE), TRUE);
        auto* view = static_cast<RangeTestView*>(Target()->GetCurrentView());
        const CPoint point(100, 150);
        for (int i = 0; i < 2; i++) {
            const size_t before = view->log.size();
            const DROPEFFECT effect =
                i == 0 ? Target()->OnDragEnter(&data, 0, point) : Target()->OnDragOver(&data, 0, point);
            Passes().push_back({effect, view->log.size() - before});
        }
        Target()->OnDragLeave();
        return DROPEFFECT_NONE;
    }
    explicit RestingDrag(CQelPPlannerManagerCtrl* target) : previous_(QelSetPlannerDragDropRunner(Run)) {
        Target() = target;
        Passes().clear();
    }
    ~RestingDrag() {
        QelSetPlannerDragDropRunner(previous_);
        Target() = nullptr;
    }

private:
    QelPlannerDragDropRunner previous_;
};

}  // namespace

TEST(PlannerDrop, OurOwnDragRestingOnOnePlaceKeepsItsAnswerAndPicture) {
    NavigatedPlanner p;
    AddSelected(p, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    RestingDrag drag(&p.ctrl);
    DragSelection(p);
    const auto& passes = RestingDrag::Passes();
    ASSERT_EQ(2u, passes.size());
    EXPECT_EQ(DROPEFFECT_MOVE, passes[0].effect);
    EXPECT_GT(passes[0].viewCalls, 0u) << "the first pass places the preview";
    EXPECT_EQ(DROPEFFECT_MOVE, passes[1].effect);
    EXPECT_EQ(0u, passes[1].viewCalls) << "nothing is laid out again";
}

TEST(PlannerDrop, AnotherPlannersDragRestingOnOnePlaceIsLaidOutAgain) {
    NavigatedPlanner source;
    NavigatedPlanner target;
    AddSelected(source, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    RestingDrag drag(&target.ctrl);
    DragSelection(source);
    const auto& passes = RestingDrag::Passes();
    ASSERT_EQ(2u, passes.size());
    EXPECT_EQ(DROPEFFECT_MOVE, passes[1].effect);
    auto* view = target.ctrl.Range();
    EXPECT_GT(passes[1].viewCalls, 0u);
    const std::vector<std::string> calls(view->log.end() - (long)passes[1].viewCalls, view->log.end());
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), std::string("AdjustRects")))
        << "the whole view, not only its appointments, is laid out";
}

// A drag that leaves the control takes its copies along; the view is placed
// and drawn again only when it showed some.
TEST(PlannerDrop, ADragLeavingTheControlLaysOutOnlyWhenItShowedCopies) {
    NavigatedPlanner source;
    NavigatedPlanner target;
    AddSelected(source, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    PlannerDragData data(source.ctrl);
    ASSERT_TRUE(data.saved);
    auto* view = target.ctrl.Range();
    const auto count = [&](const char* call) { return std::count(view->log.begin(), view->log.end(), call); };

    view->log.clear();
    target.ctrl.OnDragLeave();
    EXPECT_EQ(0, count("AdjustAppointments")) << "nothing was shown";

    EXPECT_NE(DROPEFFECT_NONE, target.ctrl.OnDragOver(&data.object, 0, CPoint(100, 150)));
    ASSERT_GT(view->GetDragedAppointments().GetSize(), 0);
    view->log.clear();
    target.ctrl.OnDragLeave();
    EXPECT_EQ(0, view->GetDragedAppointments().GetSize());
    EXPECT_EQ(1, count("AdjustAppointments"));
    EXPECT_EQ(DROPEFFECT_NONE, target.ctrl.GetDragDropEffect());
}

// ---- the linked calendar's drops -------------------------------------------------------

TEST(PlannerCalendarDrop, ALinkedCalendarRegistersItsDropTarget) {
    LinkedCalendar l;
    EXPECT_TRUE(l.calendar.GetDropTarget().IsRegistered());
    l.p.ctrl.SetCalendar(NULL);
    EXPECT_FALSE(l.calendar.GetDropTarget().IsRegistered());
    // Linked before it has a window, the calendar registers when it is made.
    CQelPCalendar later;
    l.p.ctrl.SetCalendar(&later);
    EXPECT_FALSE(later.GetDropTarget().IsRegistered());
    later.Create(WS_CHILD | WS_VISIBLE, CRect(0, 210, 260, 400), &l.p.owner, 3);
    EXPECT_TRUE(later.GetDropTarget().IsRegistered());
}

TEST(PlannerCalendarDrop, ADragOverADayHighlightsItsCell) {
    LinkedCalendar l;
    AddSelected(l.p, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    PlannerDragData data(l.p.ctrl);
    ASSERT_TRUE(data.saved);
    CRect cell;
    ASSERT_TRUE(l.calendar.GetDayRect(At(2024, 3, 12), cell));

    EXPECT_EQ(DROPEFFECT_MOVE, l.calendar.OnDragEnter(&data.object, 0, cell.CenterPoint()));
    EXPECT_EQ(cell, l.calendar.m_rectDragHighlight);
    EXPECT_EQ(DROPEFFECT_COPY, l.calendar.OnDragOver(&data.object, MK_CONTROL, cell.CenterPoint()));
    EXPECT_EQ(cell, l.calendar.m_rectDragHighlight);

    // Off the days (the title row) nothing is highlighted and nothing taken.
    EXPECT_EQ(DROPEFFECT_NONE, l.calendar.OnDragOver(&data.object, 0, CPoint(cell.left, 2)));
    EXPECT_TRUE(l.calendar.m_rectDragHighlight.IsRectEmpty());

    l.calendar.OnDragOver(&data.object, 0, cell.CenterPoint());
    l.calendar.OnDragLeave();
    EXPECT_TRUE(l.calendar.m_rectDragHighlight.IsRectEmpty());
}

TEST(PlannerCalendarDrop, AGreyDayOfAnotherMonthTakesNoDrop) {
    LinkedCalendar l;
    AddSelected(l.p, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    PlannerDragData data(l.p.ctrl);
    // The cell before 1 March in its row holds 29 February, shown grey in March.
    CRect first;
    ASSERT_TRUE(l.calendar.GetDayRect(At(2024, 3, 1), first));
    const CPoint grey(first.left - first.Width() / 2, first.CenterPoint().y);
    int where = 0;
    ASSERT_EQ(DateText(At(2024, 2, 29)), DateText(l.calendar.HitTestDay(grey, &where)));
    ASSERT_NE(0, where);
    EXPECT_EQ(DROPEFFECT_NONE, l.calendar.OnDragOver(&data.object, 0, grey));
    EXPECT_TRUE(l.calendar.m_rectDragHighlight.IsRectEmpty());
    EXPECT_FALSE(l.calendar.OnDrop(&data.object, DROPEFFECT_COPY, grey));
    EXPECT_EQ(1u, Stored(l.p.ctrl, At(2024, 1, 1), At(2024, 12, 31)).size());
}

TEST(PlannerCalendarDrop, TheCalendarRefusesWhatThePlannerWouldRefuse) {
    LinkedCalendar l;
    AddSelected(l.p, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    PlannerDragData data(l.p.ctrl);
    const CPoint day = l.DayPoint(At(2024, 3, 12));

    // Data that is not the planner's.
    COleDataSource other;
    other.CacheGlobalData(CF_TEXT, ::GlobalAlloc(GMEM_MOVEABLE, 4));
    COleDataObject text;
    text.Attach(other.GetDataObject(TRUE), TRUE);
    EXPECT_EQ(DROPEFFECT_NONE, l.calendar.OnDragOver(&text, 0, day));

    // A link is neither a copy nor a move.
    EXPECT_FALSE(l.calendar.OnDrop(&data.object, DROPEFFECT_LINK, day));

    // A read-only planner.
    l.p.ctrl.SetReadOnly(TRUE);
    EXPECT_EQ(DROPEFFECT_NONE, l.calendar.OnDragOver(&data.object, 0, day));
    EXPECT_FALSE(l.calendar.OnDrop(&data.object, DROPEFFECT_COPY, day));
    l.p.ctrl.SetReadOnly(FALSE);

    // Unlinked.
    l.p.ctrl.SetCalendar(NULL);
    EXPECT_EQ(DROPEFFECT_NONE, l.calendar.OnDragOver(&data.object, 0, day));
    EXPECT_FALSE(l.calendar.OnDrop(&data.object, DROPEFFECT_COPY, day));
    EXPECT_EQ(1u, Stored(l.p.ctrl, At(2024, 1, 1), At(2024, 12, 31)).size());
}

TEST(PlannerCalendarDrop, ABlockDroppedOnACalendarDayKeepsItsTimesThere) {
    LinkedCalendar l;
    NavigatedPlanner source;
    AddSelected(source, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}, {At(2024, 3, 5, 22), At(2024, 3, 6, 1)}},
                {L"early", L"late"});
    PlannerDragData data(source.ctrl);
    // Through the calendar's OLE target, as the system's loop calls it.
    CPoint screen = l.DayPoint(At(2024, 3, 12));
    l.calendar.ClientToScreen(&screen);
    IDropTarget* target = l.calendar.GetDropTarget().GetDropTarget();
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, target->DragEnter(data.object.GetIDataObject(FALSE), 0, {screen.x, screen.y}, &effect));
    EXPECT_EQ((DWORD)DROPEFFECT_MOVE, effect);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, target->Drop(data.object.GetIDataObject(FALSE), 0, {screen.x, screen.y}, &effect));
    EXPECT_EQ((DWORD)DROPEFFECT_MOVE, effect);
    EXPECT_TRUE(l.calendar.m_rectDragHighlight.IsRectEmpty());

    const auto dropped = Stored(l.p.ctrl, At(2024, 1, 1), At(2024, 12, 31));
    ASSERT_EQ(2u, dropped.size());
    EXPECT_EQ(DateText(At(2024, 3, 12, 9)), DateText(dropped[0]->GetStart()));
    EXPECT_EQ(DateText(At(2024, 3, 12, 22)), DateText(dropped[1]->GetStart()));
    EXPECT_EQ(DateText(At(2024, 3, 13, 1)), DateText(dropped[1]->GetFinish()));
    // The planner shows the day, and the calendar selects it.
    EXPECT_EQ(DateText(At(2024, 3, 12)), DateText(l.p.ctrl.GetDate()));
    const auto selected = l.Selected();
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(DateText(At(2024, 3, 12)), DateText(selected.front()));
    EXPECT_EQ(1, l.p.owner.Count(QelP_PLANNER_DROP_APPOINTMENTS));
}

namespace {

// The drag-and-drop loop of a planner dragging onto its own linked calendar:
// drops at a day with the move effect through the calendar's OLE target.
struct CalendarDrop {
    static CQelPCalendar*& Calendar() {
        static CQelPCalendar* calendar = nullptr;
        return calendar;
    }
    static CPoint& Screen() {
        static CPoint screen;
        return screen;
    }
    static DROPEFFECT Run(COleDataSource* pSource, DWORD dwEffects, COleDropSource*) {
        IDataObject* data = pSource->GetDataObject(FALSE);
        IDropTarget* target = Calendar()->GetDropTarget().GetDropTarget();
        DWORD effect = dwEffects;
        target->DragEnter(data, 0, {Screen().x, Screen().y}, &effect);
        effect = dwEffects;
        target->Drop(data, 0, {Screen().x, Screen().y}, &effect);
        return effect;
    }
    CalendarDrop(CQelPCalendar* calendar, CPoint screen) : previous_(QelSetPlannerDragDropRunner(Run)) {
        Calendar() = calendar;
        Screen() = screen;
    }
    ~CalendarDrop() {
        QelSetPlannerDragDropRunner(previous_);
        Calendar() = nullptr;
    }

private:
    QelPlannerDragDropRunner previous_;
};

}  // namespace

TEST(PlannerCalendarDrop, AMoveOntoTheLinkedCalendarMovesTheAppointmentsToThatDay) {
    LinkedCalendar l;
    AddSelected(l.p, {{At(2024, 3, 5, 9), At(2024, 3, 5, 10)}}, {L"a"});
    CPoint screen = l.DayPoint(At(2024, 3, 14));
    l.calendar.ClientToScreen(&screen);
    CalendarDrop drop(&l.calendar, screen);
    DragSelection(l.p);
    const auto stored = Stored(l.p.ctrl, At(2024, 1, 1), At(2024, 12, 31));
    ASSERT_EQ(1u, stored.size()) << "moved, not copied";
    EXPECT_EQ(DateText(At(2024, 3, 14, 9)), DateText(stored[0]->GetStart()));
    const auto drags = l.p.owner.Of(QelP_PLANNER_DRAG_APPOINTMENTS);
    ASSERT_EQ(1u, drags.size());
    EXPECT_EQ((WPARAM)DROPEFFECT_MOVE, drags[0].wParam);
    EXPECT_EQ(0, l.p.ctrl.GetChangeOperation());
}
