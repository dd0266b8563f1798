// What the day view's drawing tests share: a look that paints the cells and
// the current-time mark in colours of its own (working cells green,
// non-working grey, the mark red) on top of the recording look; a day view
// that logs its paint steps, the marks it draws and the pieces it is asked
// to draw; a planner that makes that view and answers the time-cell hook as
// a test sets it; and the texts a drawing writes, read back from an enhanced
// metafile with their positions.
#pragma once
#include <afxdisp.h>

#include <functional>
#include <string>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewDay.h"
#include "PlannerLocaleScope.h"
#include "PlannerTestDates.h"
#include "PlannerTestOwner.h"
#include "PlannerTestRealViews.h"
#include "QelPlannerClock.h"
#include "RecordingVisualManager.h"

const COLORREF kDayPaintWorking = RGB(0, 200, 0);
const COLORREF kDayPaintNonWorking = RGB(128, 128, 128);
const COLORREF kDayPaintMark = RGB(255, 0, 0);
const COLORREF kDayPaintTimeBar = RGB(240, 240, 200);

// The recording look with cells, the time bar and the mark painted in the
// colours above.
class DayPaintLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(DayPaintLook)
public:
    void OnFillPlannerCell(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bFlag) override {
        RecordingVisualManager::OnFillPlannerCell(pDC, pView, rect, bFlag);
        pDC->FillSolidRect(rect, bFlag ? kDayPaintWorking : kDayPaintNonWorking);
    }
    COLORREF OnFillPlannerTimeBar(CDC* pDC, CQelPPlannerView* pView, CRect rect, COLORREF& clrLine) override {
        RecordingVisualManager::OnFillPlannerTimeBar(pDC, pView, rect, clrLine);
        pDC->FillSolidRect(rect, kDayPaintTimeBar);
        return RGB(0, 0, 0);
    }
    void OnDrawPlannerTimeLine(CDC* pDC, CQelPPlannerView* pView, CRect rect) override {
        RecordingVisualManager::OnDrawPlannerTimeLine(pDC, pView, rect);
        pDC->FillSolidRect(rect, kDayPaintMark);
    }
};

// A day view that logs its paint steps, its marks and the pieces it draws.
class LoggingDayView : public CQelPPlannerViewDay {
public:
    void OnDrawClient(CDC* pDC, const CRect& rect) override {
        steps.push_back("client");
        CQelPPlannerViewDay::OnDrawClient(pDC, rect);
    }
    void OnDrawDurationBars(CDC* pDC) override {
        steps.push_back("duration");
        CQelPPlannerViewDay::OnDrawDurationBars(pDC);
    }
    void OnDrawAllDayArea(CDC* pDC, const CRect& band) override {
        steps.push_back("allday");
        CQelPPlannerViewDay::OnDrawAllDayArea(pDC, band);
    }
    int DrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date) override {
        steps.push_back(rect == m_rectApps ? "grid appointments" : "all-day appointments");
        return CQelPPlannerViewDay::DrawAppointments(pDC, rect, date);
    }
    void OnDrawTimeBar(CDC* pDC, const CRect& rect, BOOL bDrawTimeLine) override {
        steps.push_back("timebar");
        CQelPPlannerViewDay::OnDrawTimeBar(pDC, rect, bDrawTimeLine);
    }
    void DrawUpDownIcons(CDC* pDC) override {
        steps.push_back("icons");
        CQelPPlannerViewDay::DrawUpDownIcons(pDC);
    }
    void OnDrawCaptions(CDC* pDC, const CRect& header) override {
        steps.push_back("captions");
        CQelPPlannerViewDay::OnDrawCaptions(pDC, header);
    }
    void OnDrawTimeLine(CDC* pDC, const CRect& rect) override {
        marks.push_back(rect);
        CQelPPlannerViewDay::OnDrawTimeLine(pDC, rect);
    }
    void DrawAppointment(CDC* pDC, CQelPAppointment* pApp, CQelPAppointmentDrawStruct* pDS) override {
        const CString& text = pApp->GetDescription();
        pieces.push_back(std::string(text.GetString(), text.GetString() + text.GetLength()));
        CQelPPlannerViewDay::DrawAppointment(pDC, pApp, pDS);
    }

    // Leaves the view one day column short of its days, as in the middle of
    // a change of range.
    void DropLastDayColumn() { m_ViewRects.RemoveAt(m_ViewRects.GetSize() - 1); }

    std::vector<std::string> steps;
    std::vector<CRect> marks;
    std::vector<std::string> pieces;
};

// A planner whose day view is a LoggingDayView and whose time-cell hook
// answers through `hook` (0, the default rule, while none is set).
class DayPaintCtrl : public CQelPPlannerManagerCtrl {
public:
    CQelPPlannerView* CreateView(int nType) override {
        if (nType == QelPlannerViewDay) return new LoggingDayView;
        return CQelPPlannerManagerCtrl::CreateView(nType);
    }
    int OnGetTimeCellInfo(UINT nResourceID, const COleDateTime& start, const COleDateTime& end,
                          QelPlannerTimeCellInfo* pInfo) override {
        return hook ? hook(start, end, *pInfo)
                    : CQelPPlannerManagerCtrl::OnGetTimeCellInfo(nResourceID, start, end, pInfo);
    }
    std::function<int(const COleDateTime&, const COleDateTime&, QelPlannerTimeCellInfo&)> hook;
};

// The planner clock at a moment a test sets, for a scope.
using DayPaintClock = SettablePlannerClock;

// A planner under the paint look (or a look derived from it) and a locale,
// with the clock at Tuesday 5 March 2024 14:20 unless the test moves it,
// showing the days given.
struct DayPaintPlanner {
    DayPaintPlanner(const COleDateTime& first, const COleDateTime& last, LCID lcid = 0x0809, int width = 600,
                    int height = 700, CRuntimeClass* pLook = RUNTIME_CLASS(DayPaintLook))
        : look(pLook), locale(lcid), clock(At(2024, 3, 5, 14, 20)) {
        ctrl.SetDrawFlagsFromVisualManager(FALSE);
        ctrl.SetDrawFlags(0);
        ctrl.SetShowScrollBars(FALSE);
        ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &owner, 1);
        ctrl.SetDateInterval(first, last, FALSE);
        ctrl.AdjustLayout(FALSE);
    }
    LoggingDayView& View() { return *static_cast<LoggingDayView*>(ctrl.GetView(QelPlannerViewDay)); }
    CQelPAppointment* Add(const COleDateTime& start, const COleDateTime& finish, const wchar_t* text = L"") {
        CQelPAppointment* pApp = new CQelPAppointment(start, finish, text);
        ctrl.AddAppointment(pApp, TRUE, FALSE);
        return pApp;
    }
    // Lays the view out again after a change of settings or appointments.
    void Relayout() {
        ctrl.QueryAppointments();
        ctrl.AdjustLayout(FALSE);
    }
    // The top of the time grid's row that holds a time of day.
    int RowTop(const COleDateTime& time) { return View().GetDayRect(time).top; }

    RecordingLookScope look;
    PlannerLocaleScope locale;
    DayPaintClock clock;
    PlannerTestOwner owner;
    DayPaintCtrl ctrl;
};

// One text a drawing wrote: the text and its reference point.
struct WrittenText {
    std::wstring text;
    CPoint at;
};

// Runs a drawing into an enhanced-metafile DC and answers the texts it wrote,
// in order (fills, which are text records without characters, left out).
std::vector<WrittenText> TextsWrittenBy(const std::function<void(CDC*)>& draw);
// Whether one of the texts is exactly `text`.
bool HasText(const std::vector<WrittenText>& texts, const wchar_t* text);
// The first text that is exactly `text`, or nullptr.
const WrittenText* FindText(const std::vector<WrittenText>& texts, const wchar_t* text);
