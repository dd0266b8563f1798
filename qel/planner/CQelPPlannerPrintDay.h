// The print of one day, which the planner control chooses for a day view of
// one day and the dual print takes as its left half: a header with the date
// and weekday, a time scale down the left, an all-day band for all-day and
// multi-day appointments, and time rows in which timed appointments stand
// side by side where they overlap. Rows are an hour each unless the owner
// sets a time scale; the rows that do not fit under the bands are left out
// and the all-day band takes the leftover height. The class lays out the
// range as columns, so a derived print with a wider range gets a row of day
// captions; its own range is always one day.
#pragma once
#include "CQelPPlannerPrint.h"

class CQelPPlannerPrintDay : public CQelPPlannerPrint {
    DECLARE_DYNCREATE(CQelPPlannerPrintDay)
public:
    CQelPPlannerPrintDay();
    ~CQelPPlannerPrintDay() override = default;

    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // The date's day, 00:00:00 to 23:59:59.
    void AdjustRange(const COleDateTime& date) override;
    void GetCaptionFormats(CStringArray& formats) override;
    void AdjustBodyLayout(CDC* pDC, CRect& rectBody) override;
    void AdjustDayRects() override;
    void AdjustAppointments() override;
    // All-day and multi-day appointments are checked against the all-day band.
    void CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFullVisible) override;
    // The date and, two thirds as high, the weekday.
    void OnDrawPageHeader(CDC* pDC) override;
    void OnDrawClient(CDC* pDC) override;
    void OnDrawAppointment(CDC* pDC, CQelPAppointment* pAppointment, CQelPAppointmentDrawStruct* pDS) override;

    virtual void OnDrawDayCaptions(CDC* pDC, const CRect& rect);
    virtual void OnDrawAllDayArea(CDC* pDC, const CRect& rect);
    virtual void OnDrawTimeLine(CDC* pDC, const CRect& rect);
    virtual void OnDrawDurationBars(CDC* pDC);

    // The first printed row counted from midnight, and the printed hours.
    int GetFirstTimeRow() const;
    int GetHoursCount() const;

    // The owner's time scale (CQelPPlannerView::GetTimeDeltaInMinutes): 0,
    // hourly rows, by default.
    int GetTimeScale() const { return m_nTimeScale; }
    void SetTimeScale(int scale) { m_nTimeScale = scale; }

    const CRect& GetTimeScaleRect() const { return m_rectTimeScale; }
    int GetCaptionHeight() const { return m_nCaptionHeight; }
    int GetAllDayHeight() const { return m_nAllDayHeight; }

protected:
    int GetMinutesPerRow() const;

    CRect m_rectTimeScale;
    int m_nCaptionHeight;
    int m_nAllDayHeight;
    int m_nTimeScale;
};
