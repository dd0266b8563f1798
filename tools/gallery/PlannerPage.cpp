// The planner page: a week of a firewall team's appointments, with a daily
// recurring check, a weekly review, an all-day maintenance window and plain
// meetings; three buttons above switch the view between day, week and month.
#include "CQelPAppointment.h"
#include "CQelPButton.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPRecurrence.h"
#include "CQelPRecurrenceRuleDaily.h"
#include "CQelPRecurrenceRuleWeekly.h"
#include "GalleryPage.h"

namespace {

const UINT kDayButton = 0x4001;  // then week and month
const int kButtonBand = 36;
// The Wednesday shown, so that every picture shows the same week.
const COleDateTime kShownDay(2026, 12, 9, 0, 0, 0);

class PlannerPage : public GalleryPageFrame {
public:
    BOOL Build() override;

protected:
    LRESULT Answer(int nQuestion, int nThing) override;
    void LayoutPage(const CRect& rect) override;
    afx_msg void OnView(UINT nID) {
        m_planner.SetType(QelPlannerViewDay + (nID == kDayButton ? 0 : nID == kDayButton + 1 ? 2 : 3));
    }
    DECLARE_MESSAGE_MAP()

private:
    void Add(int nDay, int nHour, int nMinute, int nMinutes, LPCTSTR lpszText, CQelPRecurrenceBaseRule* pRule = NULL);

    CQelPPlannerManagerCtrl m_planner;
    CQelPButton m_buttons[3];
};

BEGIN_MESSAGE_MAP(PlannerPage, GalleryPageFrame)
    ON_COMMAND_RANGE(kDayButton, kDayButton + 2, &PlannerPage::OnView)
END_MESSAGE_MAP()

// An appointment on a day of the shown week (0 Monday), or a series of the
// rule starting there.
void PlannerPage::Add(int nDay, int nHour, int nMinute, int nMinutes, LPCTSTR lpszText,
                      CQelPRecurrenceBaseRule* pRule) {
    const COleDateTime day = kShownDay + COleDateTimeSpan(nDay - 2, 0, 0, 0);
    const COleDateTime start(day.GetYear(), day.GetMonth(), day.GetDay(), nHour, nMinute, 0);
    CQelPAppointment* pApp = new CQelPAppointment(start, start + COleDateTimeSpan(0, 0, nMinutes, 0), lpszText);
    if (pRule != NULL) {
        pRule->SetDateStart(day);
        pRule->SetTimeStart(COleDateTimeSpan(0, nHour, nMinute, 0));
        pRule->SetTimeFinish(COleDateTimeSpan(0, nHour, nMinute, 0) + COleDateTimeSpan(0, 0, nMinutes, 0));
        CQelPRecurrence* pRecurrence = new CQelPRecurrence;
        pRecurrence->SetRule(pRule);
        pApp->SetRecurrence(pRecurrence);
    }
    if (!m_planner.AddAppointment(pApp, FALSE, FALSE)) delete pApp;
}

BOOL PlannerPage::Build() {
    static const LPCTSTR labels[] = {_T("Day"), _T("Week"), _T("Month")};
    for (int i = 0; i < 3; i++)
        if (!m_buttons[i].Create(labels[i], WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 10, 10), this,
                                 kDayButton + i))
            return FALSE;
    if (!m_planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), this, AFX_IDW_PANE_FIRST)) return FALSE;
    m_planner.SetDate(kShownDay, FALSE);

    CQelPRecurrenceRuleDaily daily;  // every working day
    daily.SetType(1);
    daily.SetLimitType(QelRuleLimitNone);
    Add(0, 9, 0, 30, _T("Log review"), &daily);
    CQelPRecurrenceRuleWeekly weekly;  // Tuesdays and Thursdays
    weekly.SetDays(2 | 8);
    weekly.SetSpan(1);
    weekly.SetLimitType(QelRuleLimitNone);
    Add(1, 14, 0, 60, _T("Rule audit"), &weekly);
    Add(2, 11, 0, 90, _T("Driver update plan"));
    Add(3, 10, 30, 45, _T("Call with the hosting team"));
    Add(4, 15, 0, 120, _T("Black list clean-up"));
    // An all-day maintenance window on Friday.
    const COleDateTime friday = kShownDay + COleDateTimeSpan(2, 0, 0, 0);
    CQelPAppointment* pAllDay = new CQelPAppointment(friday, friday, _T("Maintenance window"));
    pAllDay->SetAllDay(TRUE);
    if (!m_planner.AddAppointment(pAllDay, FALSE, FALSE)) delete pAllDay;
    m_planner.SetType(QelPlannerViewWeek, FALSE);
    m_planner.AdjustLayout(FALSE);
    return TRUE;
}

void PlannerPage::LayoutPage(const CRect& rect) {
    if (m_planner.GetSafeHwnd() == NULL) return;
    for (int i = 0; i < 3; i++) m_buttons[i].MoveWindow(8 + i * 88, 6, 80, kButtonBand - 12);
    m_planner.MoveWindow(rect.left, rect.top + kButtonBand, rect.Width(), rect.Height() - kButtonBand);
}

LRESULT PlannerPage::Answer(int nQuestion, int nThing) {
    if (nQuestion == GalleryAskPoint && nThing >= GalleryPlannerDayButton && nThing <= GalleryPlannerMonthButton) {
        CRect rect;
        m_buttons[nThing].GetClientRect(&rect);
        return ScreenPoint(&m_buttons[nThing], rect.CenterPoint());
    }
    if (nQuestion == GalleryAskState && nThing == GalleryPlannerView) return m_planner.GetType();
    return -1;
}

}  // namespace

GalleryPageFrame* NewPlannerPage() { return new PlannerPage; }
