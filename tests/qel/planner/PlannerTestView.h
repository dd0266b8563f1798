// A planner view and a planner control for the tests of the view base: the
// view lays its shown days out side by side across the view rectangle (below
// a header of a fixed height), logs the layout steps it is asked for, and lets
// a test set its range, the day rectangles and the answers of the steps a real
// view would compute. The control makes one such view for every view type.
#pragma once
#include <string>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPPlannerViewMonth.h"
#include "CQelPPlannerViewMulti.h"
#include "CQelPPlannerViewWeek.h"
#include "CQelPPlannerViewWorkWeek.h"
#include "QelPlannerDates.h"
#include "TestWindow.h"

// The view class of a view type, which the control requires of its views.
inline CRuntimeClass* PlannerViewClassOf(int nType) {
    switch (nType) {
    case QelPlannerViewDay: return RUNTIME_CLASS(CQelPPlannerViewDay);
    case QelPlannerViewWorkWeek: return RUNTIME_CLASS(CQelPPlannerViewWorkWeek);
    case QelPlannerViewWeek: return RUNTIME_CLASS(CQelPPlannerViewWeek);
    case QelPlannerViewMonth: return RUNTIME_CLASS(CQelPPlannerViewMonth);
    default: return RUNTIME_CLASS(CQelPPlannerViewMulti);
    }
}

class PlannerTestView : public CQelPPlannerView {
public:
    static const int kHeaderHeight = 20;  // the view rectangle starts this far below the client top

    // A test view stands in for the view class of the type it is made for,
    // so that the control takes it (the control never casts its views).
    CRuntimeClass* GetRuntimeClass() const override {
        return posedClass != NULL ? posedClass : CQelPPlannerView::GetRuntimeClass();
    }
    // Makes the view stand in for the view of a type; answers the view.
    template <class TView>
    static TView* PosedAs(TView* pView, int nType) {
        pView->posedClass = PlannerViewClassOf(nType);
        return pView;
    }
    CRuntimeClass* posedClass = NULL;

    COleDateTime CalculateDateStart(const COleDateTime& date) const override { return QelDateOnly(date); }
    void GetCaptionFormatStrings(CStringArray& formats) override {
        for (const CString& f : captionFormats) formats.Add(f);
    }
    void AdjustLayout(BOOL bRedraw = TRUE) override { CQelPPlannerView::AdjustLayout(bRedraw); }
    int AdjustLayout(CDC*, const CRect& rectClient) override {
        m_rectApps = rectClient;
        m_rectApps.top += kHeaderHeight;
        return 0;
    }
    int AdjustRects() override {
        log.push_back("AdjustRects");
        if (fixedRects) {
            for (const CRect& r : dayRects) m_ViewRects.Add(r);
            return 0;
        }
        const int days = GetViewDuration();
        const int width = days > 0 ? m_rectApps.Width() / days : 0;
        for (int i = 0; i < days; i++)
            m_ViewRects.Add(CRect(m_rectApps.left + i * width, m_rectApps.top, m_rectApps.left + (i + 1) * width,
                                  m_rectApps.bottom));
        return 0;
    }
    void AdjustAppointments() override { log.push_back("AdjustAppointments"); }
    void AdjustCaptionFormat(CDC* pDC) override {
        log.push_back("AdjustCaptionFormat");
        CQelPPlannerView::AdjustCaptionFormat(pDC);
    }
    void ClearVisibleUpDownIcons() override {
        log.push_back("ClearVisibleUpDownIcons");
        CQelPPlannerView::ClearVisibleUpDownIcons();
    }
    void SetSelection(const COleDateTime& sel1, const COleDateTime& sel2, BOOL bRedraw = TRUE) override {
        log.push_back("SetSelection");
        CQelPPlannerView::SetSelection(sel1, sel2, bRedraw);
    }
    void OnPaint(CDC* pDC, const CRect& rectClient) override { OnDrawClient(pDC, rectClient); }
    void OnDrawClient(CDC* pDC, const CRect& rect) override { DrawAppointments(pDC, rect, COleDateTime()); }
    BOOL OnKeyDown(UINT, UINT, UINT) override { return FALSE; }
    COleDateTimeSpan GetMinimumSpan() const override { return minimumSpan; }
    DROPEFFECT OnDragScroll(DWORD, CPoint) override { return dragScroll; }
    BOOL IsDrawTimeAsIcons() const override { return timeAsIcons; }
    BOOL IsDrawTimeFinish() const override { return TRUE; }
    int HitTestArea(const CPoint& point) const override {
        return forcedArea >= 0 ? forcedArea : CQelPPlannerView::HitTestArea(point);
    }
    int HitTest(const CPoint& point) const override {
        return forcedHit >= 0 ? forcedHit : CQelPPlannerView::HitTest(point);
    }
    BOOL OnTimer(UINT_PTR nIDEvent) override {
        timers.push_back(nIDEvent);
        return CQelPPlannerView::OnTimer(nIDEvent);
    }
    BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override {
        vscrolls.push_back(nSBCode);
        return CQelPPlannerView::OnVScroll(nSBCode, nPos, pScrollBar);
    }

    // Shows the days from `first` to `last` (no query, no layout).
    void SetRange(const COleDateTime& first, const COleDateTime& last) {
        m_DateStart = QelDateOnly(first);
        m_DateEnd = QelDateOnly(last);
    }
    void SetViewRect(const CRect& rect) { m_rectApps = rect; }
    void SetViewRects(const std::vector<CRect>& rects) {
        m_ViewRects.RemoveAll();
        for (const CRect& r : rects) m_ViewRects.Add(r);
    }
    void SetUpDownRects(const std::vector<CRect>& up, const std::vector<CRect>& down) {
        for (const CRect& r : up) m_UpRects.Add(r);
        for (const CRect& r : down) m_DownRects.Add(r);
    }
    void SetScrollTotal(int total) { m_nScrollTotal = total; }
    void SetCaptureDates(const COleDateTime& start, const COleDateTime& now) {
        m_dtCaptureStart = start;
        m_dtCaptureCurrent = now;
    }
    int RowHeightField() const { return m_nRowHeight; }
    void SetRowHeightField(int height) { m_nRowHeight = height; }

    std::vector<std::string> log;
    std::vector<CString> captionFormats{L"d"};
    bool fixedRects = false;  // AdjustRects takes dayRects as they are
    std::vector<CRect> dayRects;
    COleDateTimeSpan minimumSpan{1, 0, 0, 0};
    DROPEFFECT dragScroll = DROPEFFECT_NONE;
    BOOL timeAsIcons = FALSE;
    int forcedArea = -1;           // HitTestArea's answer when not negative
    int forcedHit = -1;            // HitTest's answer when not negative
    std::vector<UINT> vscrolls;    // the scroll codes OnVScroll received
    std::vector<UINT_PTR> timers;  // the timer ids OnTimer received
};

// A planner control whose views are test views; `views[type]` reads them.
class PlannerTestCtrl : public CQelPPlannerManagerCtrl {
public:
    CQelPPlannerView* CreateView(int nType) override {
        if (nType < 0 || nType >= QelPlannerViewCount) return NULL;
        return PlannerTestView::PosedAs(new PlannerTestView, nType);
    }
    PlannerTestView* TestView(int nType = QelPlannerViewDay) const {
        return static_cast<PlannerTestView*>(GetView(nType));
    }
    PlannerTestView* Current() const { return static_cast<PlannerTestView*>(GetCurrentView()); }
    using CQelPPlannerManagerCtrl::StartMouseCapture;
    // Plays a drag of this control's own appointments with the effect.
    void SetDraggingOut(BOOL bDragging, DROPEFFECT effect) {
        m_bDragDrop = bDragging;
        m_dragEffect = effect;
    }
};

// A test planner created as a visible child of a popup host, drawing with
// its own draw flags (none), showing `days` days from Monday 4 March 2024
// laid out once.
struct PlannerTestWindow {
    explicit PlannerTestWindow(int days = 7) : host(0, 0, 520, 420) {
        ctrl.SetDrawFlagsFromVisualManager(FALSE);
        ctrl.SetDrawFlags(0);
        ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &host, 1);
        ctrl.SetShowScrollBars(FALSE);
        View().SetRange(COleDateTime(2024, 3, 4, 0, 0, 0), COleDateTime(2024, 3, 3 + days, 0, 0, 0));
        ctrl.QueryAppointments();
        ctrl.AdjustLayout(FALSE);
        View().log.clear();
    }
    PlannerTestView& View() { return *ctrl.Current(); }
    // Adds an appointment to the storage and queries the range again.
    CQelPAppointment* Add(const COleDateTime& start, const COleDateTime& finish, const wchar_t* text = L"") {
        CQelPAppointment* pApp = new CQelPAppointment(start, finish, text);
        ctrl.AddAppointment(pApp, TRUE, FALSE);
        return pApp;
    }
    // The point of the window's client area on the screen.
    CPoint ToScreen(CPoint point) const {
        ctrl.ClientToScreen(&point);
        return point;
    }

    PopupHost host;
    PlannerTestCtrl ctrl;
};
