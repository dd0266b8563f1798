// The week view: the 7 days of a week in two columns of three cells, Saturday
// and Sunday sharing one cell, each cell a caption above a stack of
// appointment lines. A week view never starts on a Sunday: a locale whose
// week starts on Sunday shows Monday to Sunday.
//
// The view keeps its date model (the week around a date, the selection of
// whole days, activation), the seven day cells with a line per appointment
// below each caption, the caption formats and captions, the hit test of the
// captions, scrolling by weeks (the position counts weeks moved), the keys,
// which edges of an appointment the mouse may drag, and the accessible name.
#pragma once
#include "CQelPPlannerView.h"

class CQelPPlannerViewWeek : public CQelPPlannerView {
    DECLARE_DYNCREATE(CQelPPlannerViewWeek)
public:
    CQelPPlannerViewWeek();
    ~CQelPPlannerViewWeek() override = default;

    // The first day of the week that holds the date (Monday for a locale
    // whose week starts on Sunday), at 00:00:00.
    COleDateTime CalculateDateStart(const COleDateTime& date) const override;
    // Whole days, from the earlier day at 00:00:00 to the later at 23:59:59.
    void SetSelection(const COleDateTime& sel1, const COleDateTime& sel2, BOOL bRedraw = TRUE) override;
    void SetDate(const COleDateTime& date) override;
    void SetDrawTimeFinish(BOOL bDraw) override;
    BOOL IsDrawTimeFinish() const override { return m_bDrawTimeFinish; }
    void SetDrawTimeAsIcons(BOOL bDraw) override;
    BOOL IsDrawTimeAsIcons() const override { return m_bDrawTimeAsIcons; }
    void GetCaptionFormatStrings(CStringArray& formats) override;
    using CQelPPlannerView::AdjustLayout;
    int AdjustLayout(CDC* pDC, const CRect& rectClient) override;
    // Six cells in two columns; the weekend cell holds Saturday above Sunday.
    int AdjustRects() override;
    // One line an appointment below each day's caption, in the order of the
    // dragged copies, then the query.
    void AdjustAppointments() override;
    // Page 1, maximum 50, position 25: the position counts weeks moved.
    void AdjustScrollSizes() override;
    // 7 on a day's caption, else the base's codes.
    int HitTestArea(const CPoint& point) const override;
    // The grid and the captions, the appointments, the down icons.
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    // A week a step (ScrollByWeeks).
    BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    // No scrolling through the generic path (a drag's auto-scroll).
    BOOL OnScroll(UINT, UINT, BOOL) override { return FALSE; }
    // Page keys move by weeks; Home and End go to the week's ends; Up and
    // Down move a day, Left and Right to the other column; Shift extends.
    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // A down icon at the bottom-right corner of a day with hidden lines;
    // the week has no up icons.
    BOOL AddUpDownRect(BYTE nType, const CRect& rect) override;
    void OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* pOldView) override;
    // Only the left and right edges, and nothing while read-only.
    BOOL CanCaptureAppointment(int nHit) const override;
    CString GetAccName() const override;

    // The ends of a selection widened to whole days (the later one ends at
    // 23:59:59); the week and month views share the rule.
    static void WidenSelectionToDays(COleDateTime& start, COleDateTime& end);
    // Whether the mouse may drag this edge in the week and month views.
    static BOOL CanCaptureEdge(BOOL bReadOnly, int nHit);

private:
    // The caption of a day: one or two parts by the draw flags.
    void DrawDayCaption(CDC* pDC, const CRect& caption, const COleDateTime& date, COLORREF clr, BOOL bIsToday,
                        BOOL bSelected);
    // An arrow key's new selection end: a day up or down, the other column
    // (three days) left or right.
    COleDateTime GetArrowTarget(UINT nChar) const;

    BOOL m_bDrawTimeFinish;   // appointments show their finish time too
    BOOL m_bDrawTimeAsIcons;  // times drawn as clock icons
};
