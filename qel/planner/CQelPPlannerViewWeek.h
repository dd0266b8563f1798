// The week view: the 7 days of a week in two columns of three cells, Saturday
// and Sunday sharing one cell, each cell a caption above a stack of
// appointment lines. A week view never starts on a Sunday: a locale whose
// week starts on Sunday shows Monday to Sunday.
//
// This build carries the view's date model (the week around a date, the
// selection of whole days, activation), the seven day cells, the caption
// formats, which edges of an appointment the mouse may drag, and the
// accessible name. The placement and drawing of appointments, the day
// captions, the hit test of the captions, the keyboard and scrolling by weeks
// belong to the week view's own subsystem, which completes this class.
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
    void AdjustLayout(CDC* pDC, const CRect& rectClient) override;
    // Six cells in two columns; the weekend cell holds Saturday above Sunday.
    void AdjustRects() override;
    void AdjustAppointments() override;
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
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
    BOOL m_bDrawTimeFinish;   // appointments show their finish time too
    BOOL m_bDrawTimeAsIcons;  // times drawn as clock icons
};
