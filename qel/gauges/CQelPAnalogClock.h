// CQelPAnalogClock: a circular gauge that shows the local time with hour,
// minute and (optionally) second hands on a closed twelve-hour dial, and
// optionally the day of the month in an embedded numeric indicator.
//
// It keeps itself up to date with a one-second timer that needs no window:
// the timer starts on the first paint (a clock that is never painted never
// starts one). The timer procedure finds its clock through one process-wide
// map from timer id to clock, guarded by a critical section that is never
// held while a clock is updated, so a clock destroyed between two ticks is
// simply not found.
//
// Pointer 0 is the minute hand, 1 the hour hand, 2 the second hand. The time
// shown is the local time plus a settable offset.
#pragma once
#include <afxdisp.h>

#include "CQelPCircularGaugeImpl.h"
#include "CQelPNumericIndicatorImpl.h"

class CQelPAnalogClock : public CQelPCircularGaugeImpl {
    DECLARE_DYNCREATE(CQelPAnalogClock)
public:
    CQelPAnalogClock(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPAnalogClock();

    // FALSE when the hand is already in the asked state.
    BOOL EnableSecondHand(BOOL bEnable = TRUE);
    BOOL IsSecondHand() const { return secondHand; }
    virtual void UpdateTime(BOOL bRedraw);
    // The indicator that shows the day of the month (embedded by the caller).
    void SetDateGauge(CQelPNumericIndicatorImpl* pGauge) { dateGauge = pGauge; }
    CQelPNumericIndicatorImpl* GetDateGauge() const { return dateGauge; }
    // Added to the local time before it is shown.
    void SetTimeOffset(const COleDateTimeSpan& span) { timeOffset = span; }
    const COleDateTimeSpan& GetTimeOffset() const { return timeOffset; }
    UINT GetTimerId() const { return timerId; }
    // The clock the timer id belongs to, or NULL.
    static CQelPAnalogClock* FindByTimer(UINT nTimerId);

    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;

protected:
    static void CALLBACK TimerProc(HWND hwnd, UINT uMsg, UINT_PTR idEvent, DWORD dwTime);
    COleDateTime Now() const;
    void AddSecondHand();

    UINT timerId;                          // running timer, 0 before the first paint
    BOOL secondHand;                       // a second hand is shown
    CQelPNumericIndicatorImpl* dateGauge;  // day-of-month box, not owned here
    COleDateTimeSpan timeOffset;           // added to the current time
};
