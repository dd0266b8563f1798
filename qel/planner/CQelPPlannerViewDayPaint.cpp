// CQelPPlannerViewDay: painting. The control hands the view a memory DC; the
// view paints the time grid, the duration strips, the all-day area, the time
// bar, the appointments, the up and down icons and the captions in that
// order, asking the current look for every fill and colour and the control's
// time-cell hook for custom cells. The current-time tick repaints the time
// bar alone, on a window DC.
#include <algorithm>
#include <cmath>
#include <functional>

#include "CQelPAppointment.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelPlannerClock.h"
#include "QelPlannerDates.h"

namespace {
const int kDayStripWidth = 6;     // the duration strip of a day column, at 96 DPI
const int kTimeBarInset = 5;      // labels and the mark from the time bar's sides
const int kMinuteColumnMin = 18;  // the least width of the minute labels' column
const int kLargeLabelShift = 5;   // hour lines reach this far right with large labels
const UINT kCellTextFormat = DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS;

BOOL DayPaintIsWeekend(const COleDateTime& date) {
    const int day = date.GetDayOfWeek();  // 1 Sunday .. 7 Saturday
    return day == 1 || day == 7;
}

BOOL DayPaintIsWholeDay(const COleDateTime& a, const COleDateTime& b) {
    const auto at = [](const COleDateTime& d, int h, int m, int s) {
        return d.GetHour() == h && d.GetMinute() == m && d.GetSecond() == s;
    };
    return (at(a, 0, 0, 0) && at(b, 23, 59, 59)) || (at(b, 0, 0, 0) && at(a, 23, 59, 59));
}

void DayPaintLine(CDC* pDC, int x1, int y1, int x2, int y2) {
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// The text of a designator as the time bar shows it: lower case.
CString DayPaintDesignator(BOOL am) {
    CString text = CQelPPlannerView::GetAMPMText(am);
    text.MakeLower();
    return text;
}
}  // namespace

// ---- paint order -----------------------------------------------------------------------

void CQelPPlannerViewDay::OnPaint(CDC* pDC, const CRect& rectClient) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    PaintBelowHeader(pDC);
    if (m_nHeaderHeight != 0)
        OnDrawCaptions(pDC, CRect(m_rectApps.left, rectClient.top, rectClient.right, rectClient.top + m_nHeaderHeight));
    UpdateToolTips();
}

void CQelPPlannerViewDay::PaintBelowHeader(CDC* pDC) {
    OnDrawClient(pDC, m_rectApps);
    OnDrawDurationBars(pDC);
    if (m_nAllDayHeight != 0) {
        const CRect band(m_rectApps.left, m_rectApps.top - m_nAllDayHeight, m_rectApps.right, m_rectApps.top);
        OnDrawAllDayArea(pDC, band);
        CRgn clip;
        clip.CreateRectRgnIndirect(band);
        pDC->SelectClipRgn(&clip);
        DrawAppointments(pDC, band, QelEmptyDate());
        pDC->SelectClipRgn(NULL);
    }
    if (!m_rectTimeBar.IsRectEmpty()) OnDrawTimeBar(pDC, m_rectTimeBar, IsCurrentTimeInView());
    {
        CRgn clip;
        clip.CreateRectRgnIndirect(m_rectApps);
        pDC->SelectClipRgn(&clip);
        DrawAppointments(pDC, m_rectApps, QelEmptyDate());
        pDC->SelectClipRgn(NULL);
    }
    DrawUpDownIcons(pDC);
}

// ---- the time grid -----------------------------------------------------------------------

void CQelPPlannerViewDay::OnDrawClient(CDC* pDC, const CRect& rect) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    // [working][hour line]
    CPen pens[2][2];
    for (int working = 0; working < 2; working++)
        for (int hour = 0; hour < 2; hour++)
            pens[working][hour].CreatePen(PS_SOLID, 0, GetHourLineColor(working == 1, hour == 1));

    DrawAppointmentBackground(pDC, rect, FALSE);
    CBrush selection(pManager->GetPlannerSelectionColor(this));
    CPen separator(PS_SOLID, 0, pManager->GetPlannerSeparatorColor(this));
    CBrush* pOldBrush = pDC->SelectObject(&selection);
    CPen* pOldPen = pDC->SelectObject(&separator);
    pManager->SetPlannerCellState(FALSE, FALSE);

    const BOOL bSelectionVisible = !DayPaintIsWholeDay(m_Selection[0], m_Selection[1]);
    for (int d = 0; d < m_ViewRects.GetSize(); d++) DrawDayRows(pDC, d, pens, selection, bSelectionVisible);

    pDC->SelectObject(&separator);
    const int strip = g_QelGlobalUtils.ScaleByDPI(kDayStripWidth);
    for (int d = 0; d < m_ViewRects.GetSize(); d++) {
        const CRect& day = m_ViewRects[d];
        if (GetDrawFlags() & QelPlannerDrawNoDuration) {
            if (d > 0) DayPaintLine(pDC, day.left, day.top, day.left, day.bottom);
            continue;
        }
        pDC->FillRect(CRect(day.left, day.top, day.left + strip, day.bottom),
                      const_cast<CBrush*>(&g_QelGlobalData.brWindow));
        if (d > 0) DayPaintLine(pDC, day.left, day.top, day.left, day.bottom);
        DayPaintLine(pDC, day.left + strip, day.top, day.left + strip, day.bottom);
    }
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void CQelPPlannerViewDay::DrawDayRows(CDC* pDC, int index, CPen (&pens)[2][2], CBrush& selection,
                                      BOOL bSelectionVisible) {
    const int m = GetMinutesPerRow();
    const int rph = 60 / m;
    const CQelPPlannerManagerCtrl* pPlanner = GetPlanner();
    const int workFirst =
        pPlanner != NULL ? pPlanner->GetFirstWorkingMinute() / m + rph * pPlanner->GetFirstWorkingHour() : 0;
    const int workLast =
        pPlanner != NULL ? pPlanner->GetLastWorkingMinute() / m + rph * pPlanner->GetLastWorkingHour() : 0;
    const int strip = (GetDrawFlags() & QelPlannerDrawNoDuration) ? 0 : g_QelGlobalUtils.ScaleByDPI(kDayStripWidth) + 1;
    DrawColumnRows(pDC, m_ViewRects[index], QelAddDays(QelDateOnly(m_DateStart), index), GetCurrentResourceID(),
                   workFirst, workLast, strip, pens, selection, bSelectionVisible);
}

void CQelPPlannerViewDay::DrawColumnRows(CDC* pDC, const CRect& column, const COleDateTime& date, UINT resource,
                                         int workFirst, int workLast, int strip, CPen (&pens)[2][2], CBrush& selection,
                                         BOOL bSelectionVisible) {
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    const int m = GetMinutesPerRow();
    const int rph = 60 / m;
    const int h = std::max(m_nRowHeight, 1);
    const int first = GetFirstVisibleRow();
    const int last = std::min(first + m_rectApps.Height() / h, rph * 24);
    const BOOL bWeekend = DayPaintIsWeekend(date);
    const COLORREF clrBackground = pManager->GetPlannerBackgroundColor();

    CRect cell = column;
    cell.left += strip;
    cell.bottom = cell.top - 1 + h;

    // The hook answers once for the day's visible span; 0 asks it row by row.
    QelPlannerTimeCellInfo info;
    info.pView = this;
    const int dayCode = OnGetTimeCellInfo(resource, date + COleDateTimeSpan(0, 0, first * m, 0),
                                          date + COleDateTimeSpan(0, 0, last * m - 1, 59), &info);
    for (int r = first; r < last; r++) {
        const COleDateTime rowStart = date + COleDateTimeSpan(0, 0, r * m, 0);
        int code = dayCode;
        if (dayCode == 0) {
            info = QelPlannerTimeCellInfo();
            info.pView = this;
            code = OnGetTimeCellInfo(resource, rowStart, rowStart + COleDateTimeSpan(0, 0, m - 1, 59), &info);
        }
        const BOOL bWorkingRow = r >= workFirst && r < workLast;
        const BOOL bWorking = code == 2 || (code == 3 && bWorkingRow) || (code == 0 && !bWeekend && bWorkingRow);
        if (bSelectionVisible && IsDateInSelection(rowStart)) {
            pDC->FillRect(cell, &selection);
        } else if (bWorking) {
            if (info.clrWorking != QelPlannerNoColor)
                pDC->FillSolidRect(cell, info.clrWorking);
            else
                DrawAppointmentBackground(pDC, cell, TRUE);
        } else if (info.clrNonWorking != QelPlannerNoColor && info.clrNonWorking != clrBackground) {
            pDC->FillSolidRect(cell, info.clrNonWorking);
        }
        if (!info.strText.IsEmpty()) {
            CRect text(cell.left + info.rectMargins.left, cell.top + info.rectMargins.top,
                       cell.right - info.rectMargins.right, cell.bottom - info.rectMargins.bottom);
            const COLORREF clrOld =
                info.clrText != QelPlannerNoColor ? pDC->SetTextColor(info.clrText) : pDC->GetTextColor();
            pDC->DrawText(info.strText, text, kCellTextFormat);
            pDC->SetTextColor(clrOld);
        }
        pDC->SelectObject(&pens[bWorking ? 1 : 0][(r + 1) % rph == 0 ? 1 : 0]);
        DayPaintLine(pDC, cell.left, cell.bottom, cell.right, cell.bottom);
        cell.OffsetRect(0, h);
    }
}

// ---- duration strips and the all-day area ------------------------------------------------

void CQelPPlannerViewDay::OnDrawDurationBars(CDC* pDC) {
    DrawDurationBarsIn(pDC, g_QelGlobalUtils.ScaleByDPI(kDayStripWidth),
                       [this](const CQelPAppointment&, int day, CRect& column) {
                           column = m_ViewRects[day];
                           return TRUE;
                       });
}

void CQelPPlannerViewDay::DrawDurationBarsIn(
    CDC* pDC, int strip, const std::function<BOOL(const CQelPAppointment&, int, CRect&)>& columnOf) {
    if ((GetDrawFlags() & QelPlannerDrawNoDuration) || pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    const int days = (int)m_ViewRects.GetSize();
    if (days == 0 || days != GetViewDuration()) return;
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    const int m = GetMinutesPerRow();
    const int h = std::max(m_nRowHeight, 1);
    const COleDateTime rangeStart = QelDateOnly(m_DateStart);
    const COleDateTime rangeEnd = QelDateOnly(m_DateEnd);
    const CQelPAppointmentArray* lists[2] = {GetQueryAppointments(), m_DragedApps.GetSize() > 0 ? &m_DragedApps : NULL};
    for (const CQelPAppointmentArray* pList : lists) {
        if (pList == NULL) continue;
        for (INT_PTR i = 0; i < pList->GetSize(); i++) {
            CQelPAppointment* pApp = pList->GetAt(i);
            if (pApp == NULL || !pApp->IsLong() || pApp->GetDurationColor() == QelPlannerNoColor) continue;
            if (pList != &m_DragedApps && IsDragDrop() && IsReplacedByDragedCopy(pApp)) continue;
            COleDateTime from = QelDateOnly(pApp->GetStart());
            COleDateTime to = QelDateOnly(pApp->GetFinish());
            const BOOL bClippedStart = from < rangeStart;
            const BOOL bClippedEnd = to > rangeEnd;
            if (bClippedStart) from = rangeStart;
            if (bClippedEnd) to = rangeEnd;
            const int i0 = QelDayCount(rangeStart, from);
            const int n = QelDayCount(from, to);
            if (i0 >= days || n < 0) continue;
            const int i1 = std::min(i0 + n + 1, days);
            CBrush brush(pManager->GetAppointmentColor(this, pApp));
            for (int j = std::max(i0, 0); j < i1; j++) {
                CRect day;
                if (!columnOf(*pApp, j, day)) continue;
                CRect bar(day.left - (j == 0 ? 1 : 0), day.top - 1, day.left + strip + 1,
                          day.top - 1 + GetRowsPerDay() * h);
                bar.DeflateRect(1, 0);
                if (!pApp->IsAllDay()) {
                    // A timed piece measures its hours from midnight, over
                    // the whole day whatever hours the view shows.
                    bar.OffsetRect(0, -GetFirstVisibleRow() * h);
                    bar.bottom = bar.top + 24 * 60 / m * h;
                    const COleDateTime& finish = pApp->GetFinish();
                    const COleDateTime& start = pApp->GetStart();
                    if (j == i1 - 1 && !bClippedEnd)
                        bar.bottom = bar.top + (int)std::lround(h * (finish.GetHour() * 60.0 + finish.GetMinute()) / m);
                    if (j == i0 && !bClippedStart)
                        bar.top += (int)std::lround(h * (start.GetHour() * 60.0 + start.GetMinute()) / m);
                    bar.IntersectRect(bar, day);
                }
                if (!bar.IsRectEmpty()) pDC->FillRect(bar, &brush);
            }
        }
    }
}

void CQelPPlannerViewDay::OnDrawAllDayArea(CDC* pDC, const CRect& rectBand) {
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    pManager->OnFillPlannerHeaderAllDay(pDC, this, rectBand);
    const int days = (int)m_ViewRects.GetSize();
    if (days > 1) {
        CPen separator(PS_SOLID, 0, pManager->GetPlannerSeparatorColor(this));
        CPen* pOldPen = pDC->SelectObject(&separator);
        for (int d = 1; d < days; d++)
            DayPaintLine(pDC, m_ViewRects[d].left, rectBand.top, m_ViewRects[d].left, rectBand.bottom - 1);
        pDC->SelectObject(pOldPen);
    }
    const COleDateTime today = QelPlannerToday();
    for (int d = 0; d < days; d++) {
        const CRect cell(m_ViewRects[d].left, rectBand.top, m_ViewRects[d].right, rectBand.bottom - 1);
        const COleDateTime day = QelAddDays(QelDateOnly(m_DateStart), d);
        pManager->OnDrawPlannerHeaderAllDayItem(pDC, this, cell, IsSameDay(day, today), IsDayFullySelected(d));
    }
}

// ---- appointments and icons ------------------------------------------------------------------

int CQelPPlannerViewDay::DrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date) {
    const CQelPAppointmentArray* pQuery = GetQueryAppointments();
    if ((pQuery == NULL || pQuery->GetSize() == 0) && m_DragedApps.GetSize() == 0) return 0;
    const BOOL bDate = !QelIsEmptyDate(date);
    CRect inGrid;
    const BOOL bGrid = inGrid.IntersectRect(rect, m_rectApps);
    const BOOL bDragHere = IsDragDrop() && GetDragDropEffect() != DROPEFFECT_NONE;
    const int grow = g_QelGlobalUtils.ScaleByDPI(kDayStripWidth) - 1;
    int hidden = 0;
    const CQelPAppointmentArray* lists[2] = {pQuery, m_DragedApps.GetSize() > 0 ? &m_DragedApps : NULL};
    for (const CQelPAppointmentArray* pList : lists) {
        if (pList == NULL) continue;
        const BOOL bPreview = pList == &m_DragedApps;
        CQelPAppointmentArray selected;
        for (INT_PTR i = 0; i < pList->GetSize(); i++) {
            CQelPAppointment* pApp = pList->GetAt(i);
            if (pApp == NULL || (bDate && !IsAppointmentInDate(*pApp, date))) continue;
            if (pApp->IsLong() == bGrid) continue;
            if (pApp->IsSelected() && (bPreview || !bDragHere)) {
                selected.Add(pApp);
                continue;
            }
            if (!bDate || pApp->IsVisibleDraw(date)) {
                if (!pApp->IsSelected()) {
                    pApp->OnDraw(pDC, this, date);
                } else if ((GetDragDropEffect() & DROPEFFECT_COPY) || IsCaptureMatched()) {
                    // The drag leaves the original where it is: shown plainly.
                    pApp->SetSelected(FALSE);
                    pApp->OnDraw(pDC, this, date);
                    pApp->SetSelected(TRUE);
                }
            } else if (!pApp->IsLong()) {
                if (rect.IsRectEmpty())
                    hidden |= QelPlannerHiddenAbove;
                else
                    hidden |= rect.top < pApp->GetRectDraw(date).bottom ? QelPlannerHiddenBelow : QelPlannerHiddenAbove;
            }
        }
        // The selected ones over the others, the last first.
        for (INT_PTR i = selected.GetSize() - 1; i >= 0; i--) {
            CQelPAppointment* pApp = selected[i];
            if (bDate) {
                if (pApp->IsLong()) {
                    if (!pApp->IsVisibleDraw(date)) continue;
                } else {
                    CRect drawn = pApp->GetRectDraw(date);
                    drawn.InflateRect(0, grow);
                    CRect both;
                    if (!pApp->IsSelected() || !both.IntersectRect(drawn, rect)) continue;
                }
            }
            pApp->OnDraw(pDC, this, date);
        }
    }
    return hidden;
}

void CQelPPlannerViewDay::DrawUpDownIcons(CDC* pDC) {
    if ((GetDrawFlags() & QelPlannerDrawNoUpDownIcons) || pDC == NULL || pDC->GetSafeHdc() == NULL ||
        GetPlanner() == NULL)
        return;
    const CSize size = GetPlanner()->GetImageSize();
    if (m_nAllDayHeight < size.cy) return;
    const CArray<CRect, CRect>* sets[2] = {&m_AllDayUpRects, &m_AllDayDownRects};
    for (int image = 0; image < 2; image++) {
        for (INT_PTR i = 0; i < sets[image]->GetSize(); i++) {
            const HICON hIcon = GetPlanner()->GetImageIcon(image);
            if (hIcon == NULL) break;
            const CRect& r = sets[image]->GetAt(i);
            ::DrawIconEx(pDC->GetSafeHdc(), r.left, r.top, hIcon, size.cx, size.cy, 0, NULL, DI_NORMAL);
            ::DestroyIcon(hIcon);
        }
    }
    CQelPPlannerView::DrawUpDownIcons(pDC);
}

// ---- the time bar --------------------------------------------------------------------------

int CQelPPlannerViewDay::GetTimeLineY(int y) const {
    const double rph = 60.0 / GetMinutesPerRow();
    const double hours = m_dtTimeLine.GetMinute() / 60.0 + m_dtTimeLine.GetHour() - GetFirstViewHour();
    return (int)std::lround(y + hours * rph * m_nRowHeight);
}

void CQelPPlannerViewDay::OnDrawTimeLine(CDC* pDC, const CRect& rect) {
    CQelPVisualManager::GetInstance()->OnDrawPlannerTimeLine(pDC, this, rect);
}

void CQelPPlannerViewDay::OnDrawTimeBar(CDC* pDC, const CRect& rect, BOOL bDrawTimeLine) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    const DWORD flags = GetDrawFlags();
    const BOOL bAcross = (flags & QelPlannerDrawTimeLineAcross) != 0;
    COLORREF clrLine = g_QelGlobalData.clrBtnShadow;
    const COLORREF clrText = pManager->OnFillPlannerTimeBar(pDC, this, rect, clrLine);
    CPen pen(PS_SOLID, 0, clrLine);
    CPen* pOldPen = pDC->SelectObject(&pen);
    const COLORREF clrOldText = clrText != QelPlannerNoColor ? pDC->SetTextColor(clrText) : pDC->GetTextColor();

    const int h = std::max(m_nRowHeight, 1);
    const int rph = 60 / GetMinutesPerRow();
    const int top0 = m_nHeaderHeight + m_nAllDayHeight;
    const int y = rect.top + top0 - 1 - m_nScrollOffset * h;
    const HFONT hOldFont = SelectFont(pDC);
    // The large digits: the view's large font, or the normal one at double height.
    CFont doubled;
    HFONT hLarge = GetFont(FALSE, TRUE);
    if (!(flags & QelPlannerDrawNarrowTimeBar)) {
        LOGFONT lf = {};
        ::GetObject(GetFont(), sizeof(lf), &lf);
        lf.lfHeight *= 2;
        if (doubled.CreateFontIndirect(&lf)) hLarge = (HFONT)doubled.GetSafeHandle();
    }

    // The mark lies under the labels unless it crosses the day columns.
    CRect mark;
    BOOL bMark = FALSE;
    if (bDrawTimeLine) {
        const int yNow = GetTimeLineY(y);
        mark.SetRect(rect.left + kTimeBarInset, yNow - (rph <= 1 ? h / 4 : h / 2),
                     bAcross ? m_rectApps.right : rect.right, yNow);
        bMark = yNow >= rect.top + (bAcross ? top0 : 0) && mark.top <= rect.bottom;
        if (bMark && !bAcross) OnDrawTimeLine(pDC, mark);
    }

    DrawHourLabels(pDC, rect, y, top0, hLarge);

    // The band beside the header and the all-day area covers what reached
    // into it.
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
    const int dx = (flags & QelPlannerDrawNarrowTimeBar) ? kLargeLabelShift : 0;
    COLORREF clrTopLine = clrLine;
    pManager->OnFillPlannerTimeBar(pDC, this, CRect(rect.left, rect.top, rect.right, rect.top + top0), clrTopLine);
    DayPaintLine(pDC, rect.left + dx, rect.top + top0 - 1, rect.right + dx - kTimeBarInset, rect.top + top0 - 1);
    DayPaintLine(pDC, rect.right - 1, rect.top, rect.right - 1, rect.bottom);
    pDC->SelectObject(pOldPen);
    pDC->SetTextColor(clrOldText);
    if (bMark && bAcross) OnDrawTimeLine(pDC, mark);
}

void CQelPPlannerViewDay::DrawHourLabels(CDC* pDC, const CRect& rect, int y, int top0, HFONT hLarge) {
    const DWORD flags = GetDrawFlags();
    const BOOL bLargeOnly = (flags & QelPlannerDrawNarrowTimeBar) != 0;
    const int h = std::max(m_nRowHeight, 1);
    const int rph = 60 / GetMinutesPerRow();
    const BOOL b24 = Is24Hours();
    const CString separator = GetTimeSeparator();
    const UINT hourFormat = DT_RIGHT | DT_SINGLELINE | (rph == 1 ? DT_VCENTER : 0);
    const int minW = std::max(kMinuteColumnMin, (int)pDC->GetTextExtent(_T("000")).cx);
    const int dx = bLargeOnly ? kLargeLabelShift : 0;
    BOOL bFirstFullShown = FALSE;
    for (int hh = GetFirstViewHour(); hh <= GetLastViewHour(); hh++) {
        const CRect lab(rect.left + kTimeBarInset, y, rect.right - kTimeBarInset, y + rph * h);
        y = lab.bottom;
        if (lab.bottom < top0) continue;
        if (rph > 2 && !bLargeOnly) {
            for (int k = 1; k < rph; k++) {
                const int yTick = lab.top + k * h;
                if (yTick >= top0) DayPaintLine(pDC, lab.right - minW, yTick, lab.right, yTick);
            }
        }
        DayPaintLine(pDC, lab.left, lab.bottom, lab.right + dx, lab.bottom);
        if (!(lab.top >= top0 || lab.bottom > top0)) continue;
        const BOOL bFull = lab.top >= top0 - 1;
        int shown = hh >= 24 ? hh - 24 : hh;
        if (!b24) shown = shown % 12 == 0 ? 12 : shown % 12;
        const BOOL bMorning = hh % 24 < 12;
        CString text;
        if (rph == 1 && !bLargeOnly) {
            if (!b24 && shown == 12)
                text.Format(_T("12 %s"), (LPCTSTR)DayPaintDesignator(bMorning));
            else
                text.Format(_T("%2d%s00"), shown, (LPCTSTR)separator);
            CRect box = lab;
            pDC->DrawText(text, box, hourFormat);
        } else {
            CRect minutes(lab.right - minW, lab.top, lab.right, lab.top + h);
            if (!b24 && (shown == 12 || (bFull && !bFirstFullShown)))
                text = DayPaintDesignator(bMorning);
            else if (!bLargeOnly)
                text = _T("00");
            if (!text.IsEmpty()) pDC->DrawText(text, minutes, DT_CENTER | DT_SINGLELINE);
            const HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), hLarge);
            text.Format(_T("%d"), shown);
            CRect digits(lab.left, lab.top, lab.right - minW, lab.bottom);
            pDC->DrawText(text, digits, DT_RIGHT | DT_SINGLELINE);
            ::SelectObject(pDC->GetSafeHdc(), hOld);
        }
        if (bFull) bFirstFullShown = TRUE;
    }
}

// ---- captions ---------------------------------------------------------------------------------

void CQelPPlannerViewDay::OnDrawCaptions(CDC* pDC, const CRect& rectHeader) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || m_ViewRects.GetSize() == 0) return;
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    const DWORD flags = GetDrawFlags();
    DrawHeader(pDC, rectHeader, m_ViewRects[0].Width());
    const COleDateTime today = QelPlannerToday();
    const BOOL bBold = (flags & QelPlannerDrawBoldCaptions) != 0;
    const BOOL bLarge = (flags & QelPlannerDrawBigRows) != 0;
    const HFONT hStartFont = SelectFont(pDC, bBold, bLarge);
    for (int d = 0; d < m_ViewRects.GetSize(); d++) {
        const CRect rect(m_ViewRects[d].left, rectHeader.top, m_ViewRects[d].right, rectHeader.bottom);
        const COleDateTime day = QelAddDays(QelDateOnly(m_DateStart), d);
        const BOOL bIsToday = IsSameDay(day, today);
        const BOOL bFirstOfMonth = day.GetDay() == 1;
        const BOOL bSelected = IsDayFullySelected(d);
        HFONT hDayFont = NULL;
        if ((flags & QelPlannerDrawBoldFirstDays) && !bBold && (bIsToday || bFirstOfMonth))
            hDayFont = SelectFont(pDC, TRUE, bLarge);

        if (!(flags & (QelPlannerDrawTallCaptions | QelPlannerDrawTwoLineCaptions))) {
            pManager->SetPlannerCaptionBottom(TRUE);
            const COLORREF clr = DrawCaptionBackground(pDC, rect, bIsToday, bSelected, FALSE);
            DrawCaption(pDC, rect, day, clr, 1, FALSE);
        } else {
            CString text;
            FormatDate(day, text, GetCaptionFormat());
            if (text.Find(_T('\n')) < 0) {
                pManager->SetPlannerCaptionBottom(TRUE);
                const COLORREF clr = DrawCaptionBackground(pDC, rect, bIsToday, bSelected, FALSE);
                DrawCaption(pDC, rect, text, clr, 0, FALSE);
            } else {
                DrawSplitCaption(pDC, rect, text, bIsToday, bFirstOfMonth, bSelected);
            }
        }
        if (hDayFont != NULL) ::SelectObject(pDC->GetSafeHdc(), hDayFont);
    }
    ::SelectObject(pDC->GetSafeHdc(), hStartFont);
}

void CQelPPlannerViewDay::DrawSplitCaption(CDC* pDC, const CRect& rect, const CString& text, BOOL bIsToday,
                                           BOOL bFirstOfMonth, BOOL bSelected) {
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    const DWORD flags = GetDrawFlags();
    const int split = text.Find(_T('\n'));
    const CString first = text.Left(split);
    const CString second = text.Mid(split + 1);
    const HFONT hOldFont = (HFONT)::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT);

    if (!(flags & QelPlannerDrawTwoLineCaptions)) {
        // Two parts in one row.
        pManager->SetPlannerCaptionBottom(TRUE);
        const COLORREF clr = DrawCaptionBackground(pDC, rect, bIsToday, bSelected, FALSE);
        DrawCaption(pDC, rect, first, clr, 0, FALSE);
        if ((flags & QelPlannerDrawBoldFirstDays) && bFirstOfMonth && !bIsToday)
            SelectFont(pDC, FALSE, (flags & QelPlannerDrawBigRows) != 0);
        DrawCaption(pDC, rect, second, clr, 1, FALSE);
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);
        return;
    }

    // Two lines: the first line below, the second above.
    const BOOL bBigFirst = (flags & QelPlannerDrawBigRows) != 0;
    const BOOL bBigSecond = (flags & QelPlannerDrawBigSecondLine) != 0;
    int upperHeight = rect.Height() / 2;
    if (bBigSecond && !bBigFirst)
        upperHeight = rect.Height() * 5 / 9;
    else if (bBigFirst && !bBigSecond)
        upperHeight = rect.Height() * 4 / 9;
    const CRect upper(rect.left, rect.top, rect.right, rect.top + upperHeight);
    const CRect lower(rect.left, upper.bottom, rect.right, rect.bottom);
    // A flat look fills each part on its own, and each line takes the text
    // colour of its part's fill; otherwise one fill gives both.
    COLORREF clrLower;
    COLORREF clrUpper;
    if (!pManager->IsPlannerFlatCaption()) {
        pManager->SetPlannerCaptionBottom(TRUE);
        clrLower = clrUpper = DrawCaptionBackground(pDC, rect, bIsToday, bSelected, FALSE);
    } else {
        pManager->SetPlannerCaptionBottom(FALSE);
        clrLower = DrawCaptionBackground(pDC, lower, bIsToday, bSelected, FALSE);
        pManager->SetPlannerCaptionBottom(TRUE);
        clrUpper = DrawCaptionBackground(pDC, upper, bIsToday, bSelected, FALSE);
    }
    const BOOL bBoldFirst =
        (flags & QelPlannerDrawBoldCaptions) || ((flags & QelPlannerDrawBoldFirstDays) && (bIsToday || bFirstOfMonth));
    SelectFont(pDC, bBoldFirst, bBigFirst);
    DrawCaption(pDC, lower, first, clrLower, 0, FALSE);
    const BOOL bBoldSecond =
        (flags & QelPlannerDrawBoldSecondLine) || ((flags & QelPlannerDrawBoldSecondLineToday) && bIsToday);
    SelectFont(pDC, bBoldSecond, bBigSecond);
    DrawCaption(pDC, upper, second, clrUpper, 0, FALSE);
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

// ---- the current-time tick ---------------------------------------------------------------------

BOOL CQelPPlannerViewDay::OnTimer(UINT_PTR nIDEvent) {
    CQelPPlannerManagerCtrl* pPlanner = GetPlanner();
    if (pPlanner == NULL || pPlanner->GetSafeHwnd() == NULL) return FALSE;
    if (nIDEvent != QelPlannerTimeLineTimerID) return CQelPPlannerView::OnTimer(nIDEvent);
    const BOOL bInView = IsCurrentTimeInView();
    if (!bInView) StopTimeLineTimer(FALSE);
    m_dtTimeLine = QelPlannerNow();
    CDC* pDC = pPlanner->GetDC();
    if (pDC != NULL) {
        if (GetDrawFlags() & QelPlannerDrawTimeLineAcross) {
            pPlanner->DoPaint(pDC);
        } else if (!m_rectTimeBar.IsRectEmpty()) {
            const int oldMode = pDC->SetBkMode(TRANSPARENT);
            OnDrawTimeBar(pDC, m_rectTimeBar, bInView);
            pDC->SetBkMode(oldMode);
        }
        pPlanner->ReleaseDC(pDC);
    }
    return TRUE;
}
