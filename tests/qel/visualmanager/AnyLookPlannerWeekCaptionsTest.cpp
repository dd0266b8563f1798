// A planner control made after the look tests have come and gone: its week
// view, made the current view, picks one of its caption formats and writes
// each day's caption with it, as GetDateFormatW writes that day.
#include <afxdisp.h>

#include <gtest/gtest.h>

#include "BaseLookFixture.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "QelPlannerDates.h"
#include "QelPlannerLocale.h"
#include "TestWindow.h"

namespace {

// The day as the system writes it in `format` under the planner's locale.
CString SystemDateText(const COleDateTime& date, const CString& format) {
    SYSTEMTIME st = {};
    if (!date.GetAsSystemTime(st)) return CString();
    WCHAR buffer[260] = {};
    if (GetDateFormatW(QelPlannerLocale(), 0, &st, format, buffer, 260) == 0) return CString();
    return CString(buffer);
}

class PlannerWeekCaptions : public baselook::BaseLookTest {};

TEST_F(PlannerWeekCaptions, WeekViewMadeCurrentWritesEachDayInItsChosenFormat) {
    PopupHost host(0, 0, 720, 420);
    CQelPPlannerManagerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 400), &host, 1));
    CQelPPlannerView* pWeek = ctrl.GetView(QelPlannerViewWeek);
    ASSERT_NE(nullptr, pWeek);
    pWeek->OnActivate(&ctrl, NULL);

    CStringArray formats;
    pWeek->GetCaptionFormatStrings(formats);
    ASSERT_GT(formats.GetSize(), 0);
    BOOL known = FALSE;
    for (INT_PTR i = 0; i < formats.GetSize(); i++) known = known || formats[i] == pWeek->GetCaptionFormat();
    EXPECT_TRUE(known) << "caption format: " << CStringA(pWeek->GetCaptionFormat()).GetString();

    for (int day = 0; day < 7; day++) {
        const COleDateTime date = QelAddDays(pWeek->GetDateStart(), day);
        CString text;
        pWeek->FormatDate(date, text, pWeek->GetCaptionFormat());
        EXPECT_FALSE(text.IsEmpty()) << "day " << day;
        EXPECT_EQ(SystemDateText(date, pWeek->GetCaptionFormat()), text) << "day " << day;
    }
}

}  // namespace
