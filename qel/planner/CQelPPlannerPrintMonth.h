// The print of the month, which the planner control chooses for its month
// view: the view's weeks as rows of day cells under a row of weekday names,
// each cell with its date caption (the month named in the page's first cell
// and on every 1st, the year on 1 January) and one line per appointment;
// appointments over several days run straight across a week row. Saturday
// and Sunday share one column, one above the other, when the weekend is
// compressed. With the week-bar flag a bar down the left names each week's
// first and last dates. A range shorter than two weeks becomes the five
// weeks from the week of the month's 1st; a longer one that is not whole
// weeks is widened to them.
#pragma once
#include "CQelPPlannerPrint.h"

class CQelPPlannerPrintMonth : public CQelPPlannerPrint {
    DECLARE_DYNCREATE(CQelPPlannerPrintMonth)
public:
    CQelPPlannerPrintMonth();
    ~CQelPPlannerPrintMonth() override = default;

    void SetCompressWeekend(BOOL bCompress) override { m_bCompressWeekend = bCompress; }
    BOOL IsCompressWeekend() const override { return m_bCompressWeekend; }
    // Kept for the owner; the drawing does not read it.
    void SetViewOption(BOOL bOption) override { m_bViewOption = bOption; }
    BOOL GetViewOption() const override { return m_bViewOption; }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void AdjustRange(const COleDateTime& date) override;
    // "dddd", then "ddd", for the weekday names.
    void GetCaptionFormats(CStringArray& formats) override;
    // The months of the first and last weeks (a week beside another month's
    // is left out), the second on the header's second line.
    CString GetPageHeaderText() const override;
    // The weekday row over the body, the week bar left of it.
    void AdjustBodyLayout(CDC* pDC, CRect& rectBody) override;
    void AdjustDayRects() override;
    void AdjustAppointments() override;
    // The lines between the cells and the date captions.
    void OnDrawClient(CDC* pDC) override;

    virtual void OnDrawWeekDayCaptions(CDC* pDC, const CRect& rect);
    virtual void OnDrawWeekBar(CDC* pDC, const CRect& rect);

    // The date moved back to the week's first day (1 Sunday .. 7 Saturday;
    // Monday for Sunday when the weekend is compressed).
    COleDateTime GetFirstWeekDay(const COleDateTime& date, int firstWeekDay) const;

    int GetWeekdayCaptionHeight() const { return m_nWeekdayCaptionHeight; }
    int GetWeekBarWidth() const { return m_nWeekBarWidth; }

protected:
    int m_nWeekdayCaptionHeight;
    int m_nWeekBarWidth;  // 0 without the bar
    BOOL m_bViewOption;
    BOOL m_bCompressWeekend;
};
