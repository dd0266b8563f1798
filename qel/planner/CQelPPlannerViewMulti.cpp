// CQelPPlannerViewMulti: the resource columns, the current resource, the
// placement per resource, the painting of the sub-columns and names, and the
// hit testing and tooltips of the names' row.
#include <algorithm>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPAppointmentBaseMultiStorage.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewMulti.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelPlannerClock.h"
#include "QelPlannerDates.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPPlannerViewMulti, CQelPPlannerViewDay)

namespace {
// Equal within half a second with the same status (the working hours of a
// resource column against its record).
BOOL MultiViewSameTime(const COleDateTime& a, const COleDateTime& b) {
    const double kHalfSecond = 5.787037037037037e-6;
    return a.GetStatus() == b.GetStatus() && (a.m_dt - b.m_dt < kHalfSecond && b.m_dt - a.m_dt < kHalfSecond);
}

// The duration strip of a sub-column and the cells' offset from its left
// edge: fixed pixels, not scaled with the display.
const int kResourceStripWidth = 6;

void MultiViewLine(CDC* pDC, int x1, int y1, int x2, int y2) {
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// Whether the selection runs from a midnight to 23:59:59 (whole days).
BOOL MultiViewIsWholeDays(const COleDateTime& a, const COleDateTime& b) {
    const auto at = [](const COleDateTime& d, int h, int m, int s) {
        return d.GetHour() == h && d.GetMinute() == m && d.GetSecond() == s;
    };
    return (at(a, 0, 0, 0) && at(b, 23, 59, 59)) || (at(b, 0, 0, 0) && at(a, 23, 59, 59));
}
}  // namespace

CQelPPlannerViewMulti::XResource::XResource() : m_nID(0), m_bCaptionTruncated(FALSE) {}

CQelPPlannerViewMulti::~CQelPPlannerViewMulti() {
    StopTimeLineTimer(FALSE);
    RemoveAllResources();
}

void CQelPPlannerViewMulti::RemoveAllResources() {
    for (int i = 0; i < m_Resources.GetSize(); i++) delete m_Resources[i];
    m_Resources.RemoveAll();
}

int CQelPPlannerViewMulti::GetResourceIndex(UINT id) const {
    for (int i = 0; i < m_Resources.GetSize(); i++)
        if (m_Resources[i]->m_nID == id) return i;
    return -1;
}

BOOL CQelPPlannerViewMulti::SetCurrentResourceID(UINT id, BOOL bRedraw, BOOL bNotify) {
    if (id == m_nCurrentResourceID) return TRUE;
    m_nCurrentResourceID = id;
    CQelPPlannerManagerCtrl* pPlanner = GetPlanner();
    if (pPlanner == NULL || pPlanner->GetSafeHwnd() == NULL) return TRUE;
    if (bRedraw) pPlanner->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    // Told to the parent itself, not to the control's notify window.
    if (bNotify && pPlanner->IsNotifyParent() && pPlanner->GetParent() != NULL)
        pPlanner->GetParent()->SendMessage(QelP_PLANNER_RESOURCEID_CHANGED, 0, 0);
    return TRUE;
}

int CQelPPlannerViewMulti::UpdateResources() {
    CQelPPlannerManagerCtrl* pPlanner = GetPlanner();
    if (pPlanner == NULL) return FALSE;
    CQelPAppointmentBaseMultiStorage* pStorage =
        DYNAMIC_DOWNCAST(CQelPAppointmentBaseMultiStorage, pPlanner->GetStorage());
    if (pStorage == NULL) return FALSE;
    CArray<UINT, UINT> ids;
    pStorage->GetResourceIDs(ids);

    BOOL bChanged = FALSE;
    const INT_PTR count = ids.GetSize();
    if (count != m_Resources.GetSize()) {
        for (INT_PTR i = count; i < m_Resources.GetSize(); i++) delete m_Resources[i];
        const INT_PTR old = m_Resources.GetSize();
        m_Resources.SetSize(count);
        for (INT_PTR i = old; i < count; i++) m_Resources[i] = new XResource;
        bChanged = TRUE;
    }
    for (INT_PTR i = 0; i < count; i++) {
        XResource& column = *m_Resources[i];
        if (column.m_nID != ids[i]) {
            column.m_nID = ids[i];
            bChanged = TRUE;
        }
        const CQelPAppointmentBaseMultiStorage::XResource* pRecord = pStorage->GetResource(ids[i]);
        if (pRecord == NULL) continue;
        const CString description = pRecord->GetDescription();
        if (description != column.m_strDescription) {
            column.m_strDescription = description;
            bChanged = TRUE;
        }
        const COleDateTime start = pRecord->GetWorkStart();
        const COleDateTime end = pRecord->GetWorkEnd();
        if (!MultiViewSameTime(start, column.m_WorkStart)) {
            column.m_WorkStart = start;
            bChanged = TRUE;
        }
        if (!MultiViewSameTime(end, column.m_WorkEnd)) {
            column.m_WorkEnd = end;
            bChanged = TRUE;
        }
    }
    return bChanged;
}

int CQelPPlannerViewMulti::AdjustRects() {
    CQelPPlannerViewDay::AdjustRects();
    if (m_Resources.GetSize() == 0) UpdateResources();
    const int n = (int)m_Resources.GetSize();
    for (int k = 0; k < n; k++) {
        m_Resources[k]->m_bCaptionTruncated = FALSE;
        m_Resources[k]->m_DayColumns.SetSize(m_ViewRects.GetSize());
    }
    if (n == 0) return 0;
    for (int day = 0; day < m_ViewRects.GetSize(); day++) {
        const CRect& r = m_ViewRects[day];
        const int w = CQelPGraphicsManagerGDI::RoundToInt((double)r.Width() / n);
        for (int k = 0; k < n; k++) {
            CRect column(r.left + k * w, r.top, r.left + (k + 1) * w, r.bottom);
            if (k == n - 1) column.right = r.right;
            m_Resources[k]->m_DayColumns[day] = column;
        }
    }
    return 0;
}

CRect CQelPPlannerViewMulti::GetDayRect(const COleDateTime& date) const {
    if (date < m_DateStart || date > m_DateEnd) return CRect();
    const int index = GetResourceIndex(m_nCurrentResourceID);
    if (index < 0) return CRect();
    const int days = GetViewDuration();
    if (m_ViewRects.GetSize() != days) return CRect();
    const int day = QelDayCount(m_DateStart, QelDateOnly(date));
    const CArray<CRect, CRect>& columns = m_Resources[index]->m_DayColumns;
    if (day < 0 || day >= days || day >= columns.GetSize()) return CRect();
    CRect r = columns[day];
    // Rows count from the first shown one, as the placement counts them.
    r.top += ((date.GetHour() * 60 + date.GetMinute()) / GetMinutesPerRow() - GetFirstVisibleRow()) * m_nRowHeight;
    r.bottom = r.top + m_nRowHeight;
    return r;
}

CString CQelPPlannerViewMulti::GetAccName() const {
    const CString name = CQelPPlannerViewDay::GetAccName();
    const CQelPPlannerManagerCtrl* pPlanner = GetPlanner();
    CQelPAppointmentBaseMultiStorage* pStorage =
        pPlanner != NULL ? DYNAMIC_DOWNCAST(CQelPAppointmentBaseMultiStorage, pPlanner->GetStorage()) : NULL;
    const CQelPAppointmentBaseMultiStorage::XResource* pRecord =
        pStorage != NULL ? pStorage->GetResource(m_nCurrentResourceID) : NULL;
    if (pRecord == NULL || pRecord->GetDescription().IsEmpty()) return name;
    return pRecord->GetDescription() + L". " + name;
}

// ---- layout ------------------------------------------------------------------------------

void CQelPPlannerViewMulti::FindResourceRun(const CQelPAppointmentArray* pList, UINT id, INT_PTR& from, INT_PTR& to) {
    from = to = 0;
    if (pList == NULL) return;
    const INT_PTR count = pList->GetSize();
    while (from < count && (pList->GetAt(from) == NULL || pList->GetAt(from)->GetResourceID() != id)) from++;
    to = from;
    while (to < count && pList->GetAt(to) != NULL && pList->GetAt(to)->GetResourceID() == id) to++;
}

int CQelPPlannerViewMulti::AdjustLayout(CDC* /*pDC*/, const CRect& rectClient) {
    int allDayRows = 1;
    if (m_Resources.GetSize() == 0) {
        allDayRows = GetAllDayRowCount();
    } else {
        const CQelPAppointmentArray* pQuery = GetQueryAppointments();
        const CQelPAppointmentArray* pDraged = IsDragedIncluded() ? &m_DragedApps : NULL;
        for (INT_PTR k = 0; k < m_Resources.GetSize(); k++) {
            INT_PTR q0, q1, d0, d1;
            FindResourceRun(pQuery, m_Resources[k]->m_nID, q0, q1);
            FindResourceRun(pDraged, m_Resources[k]->m_nID, d0, d1);
            allDayRows = std::max(allDayRows, CountAllDayRows(pQuery, q0, q1, pDraged, d0, d1));
        }
    }
    AdjustDayLayout(rectClient, allDayRows, 1);
    return 0;
}

void CQelPPlannerViewMulti::AdjustAppointments() {
    if (m_Resources.GetSize() == 0) {
        CQelPPlannerViewDay::AdjustAppointments();
        return;
    }
    const CQelPAppointmentArray* pQuery = GetQueryAppointments();
    const CQelPAppointmentArray* lists[2] = {pQuery, IsDragedIncluded() ? &m_DragedApps : NULL};
    const BOOL bEmpty = (pQuery == NULL || pQuery->GetSize() == 0) && lists[1] == NULL;
    const int days = GetViewDuration();
    if (bEmpty || days <= 0 || m_ViewRects.GetSize() != days) {
        ClearVisibleUpDownIcons();
        return;
    }
    for (const CQelPAppointmentArray* pList : lists) {
        if (pList == NULL) continue;
        for (INT_PTR i = 0; i < pList->GetSize(); i++) {
            CQelPAppointment* pApp = pList->GetAt(i);
            if (pApp == NULL) continue;
            pApp->ResetDraw();
            // Each day's piece lies in the resource's own sub-column: pieces
            // of consecutive days are not joined across the other resources.
            pApp->GetDrawPieces().SetMerge(FALSE);
        }
    }

    const int h = m_nRowHeight;
    const int offset = GetFirstVisibleRow() * h;
    const int allDayTop = m_nHeaderHeight - (h + 2) * m_nHeaderScrollOffset + 1;
    const int pitch = h + 2;
    const BOOL bBump = (GetDrawFlags() & QelPlannerDrawNoDuration) != 0;
    for (INT_PTR k = 0; k < m_Resources.GetSize(); k++) {
        const XResource& resource = *m_Resources[k];
        INT_PTR from[2], to[2];
        for (int l = 0; l < 2; l++) FindResourceRun(lists[l], resource.m_nID, from[l], to[l]);
        for (int d = 0; d < days && d < resource.m_DayColumns.GetSize(); d++) {
            const COleDateTime date = QelAddDays(m_DateStart, d);
            const CRect& sub = resource.m_DayColumns[d];
            CRect col = sub;
            col.top -= offset;
            if (bBump && d > 0) col.left += 1;
            std::vector<CQelPAppointment*> timed, allDay;
            for (int l = 0; l < 2; l++) {
                for (INT_PTR i = from[l]; i < to[l]; i++) {
                    CQelPAppointment* pApp = lists[l]->GetAt(i);
                    if (!IsAppointmentInDate(*pApp, date)) continue;
                    (IsAllDayClass(*pApp) ? allDay : timed).push_back(pApp);
                }
            }
            PlaceTimedInColumn(timed, date, col);
            // The all-day rows of this resource and day: each in the highest
            // row no earlier one takes.
            std::vector<int> taken;
            for (CQelPAppointment* pApp : allDay) {
                int row = 0;
                while (std::find(taken.begin(), taken.end(), row) != taken.end()) row++;
                taken.push_back(row);
                const int top = allDayTop + row * pitch;
                pApp->SetRectDraw(CRect(sub.left, top, sub.right, top + h), date);
            }
        }
    }

    for (int d = 0; d < days; d++) CheckVisibleAppointments(QelAddDays(m_DateStart, d), m_rectApps, FALSE);
    CheckVisibleUpDownIcons(FALSE);
    SetUpdateToolTips();
}

void CQelPPlannerViewMulti::AdjustCaptionFormat(CDC* pDC) {
    CQelPPlannerViewDay::AdjustCaptionFormat(pDC);
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    for (INT_PTR k = 0; k < m_Resources.GetSize(); k++) {
        XResource& resource = *m_Resources[k];
        if (resource.m_DayColumns.GetSize() == 0) continue;
        const int width = pDC->GetTextExtent(resource.m_strDescription).cx;
        const BOOL bTruncated = width + 2 >= resource.m_DayColumns[0].Width();
        if (bTruncated != resource.m_bCaptionTruncated) {
            resource.m_bCaptionTruncated = bTruncated;
            SetUpdateToolTips();
        }
    }
}

// ---- hit testing and tooltips ------------------------------------------------------------

int CQelPPlannerViewMulti::HitTestArea(const CPoint& point) const {
    const int hit = CQelPPlannerViewDay::HitTestArea(point);
    if (hit == QelPlannerHitHeader && point.y >= m_nHeaderHeight / 2 && point.y < m_nHeaderHeight)
        return QelPlannerHitResourceCaption;
    return hit;
}

UINT CQelPPlannerViewMulti::GetResourceFromPoint(const CPoint& point) const {
    if (point.y < m_nHeaderHeight / 2) return m_nCurrentResourceID;
    for (INT_PTR k = 0; k < m_Resources.GetSize(); k++) {
        const CArray<CRect, CRect>& columns = m_Resources[k]->m_DayColumns;
        for (INT_PTR d = 0; d < columns.GetSize(); d++)
            if (point.x >= columns[d].left && point.x < columns[d].right) return m_Resources[k]->m_nID;
    }
    return m_nCurrentResourceID;
}

void CQelPPlannerViewMulti::AddToolTips() {
    for (INT_PTR k = 0; k < m_Resources.GetSize(); k++) {
        const XResource& resource = *m_Resources[k];
        if (!resource.m_bCaptionTruncated) continue;
        for (INT_PTR d = 0; d < resource.m_DayColumns.GetSize(); d++) {
            const CRect& sub = resource.m_DayColumns[d];
            AddToolTip(CRect(sub.left, m_nHeaderHeight / 2, sub.right, m_nHeaderHeight));
        }
    }
}

CString CQelPPlannerViewMulti::GetToolTipText(const CPoint& point) const {
    if (HitTestArea(point) == QelPlannerHitResourceCaption) {
        const UINT id = GetResourceFromPoint(point);
        const int index = id != 0 ? GetResourceIndex(id) : -1;
        if (index >= 0) return m_Resources[index]->m_strDescription;
    }
    return CQelPPlannerViewDay::GetToolTipText(point);
}

// ---- painting ----------------------------------------------------------------------------

void CQelPPlannerViewMulti::OnPaint(CDC* pDC, const CRect& rectClient) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    PaintBelowHeader(pDC);
    if (m_nHeaderHeight != 0) {
        const int split = rectClient.top + m_nHeaderHeight - m_nRowHeight;
        OnDrawCaptions(pDC, CRect(m_rectApps.left, rectClient.top, rectClient.right, split));
        OnDrawResourceCaptions(pDC, CRect(m_rectApps.left, split, rectClient.right, split + m_nRowHeight));
    }
    UpdateToolTips();
}

void CQelPPlannerViewMulti::OnDrawClient(CDC* pDC, const CRect& rect) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    if (m_Resources.GetSize() == 0) {
        CQelPPlannerViewDay::OnDrawClient(pDC, rect);
        return;
    }
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    CPen pens[2][2];  // [working][hour line]
    for (int working = 0; working < 2; working++)
        for (int hour = 0; hour < 2; hour++)
            pens[working][hour].CreatePen(PS_SOLID, 0, GetHourLineColor(working == 1, hour == 1));

    DrawAppointmentBackground(pDC, rect, FALSE);
    CBrush selection(pManager->GetPlannerSelectionColor(this));
    CPen separator(PS_SOLID, 0, pManager->GetPlannerSeparatorColor(this));
    CBrush* pOldBrush = pDC->SelectObject(&selection);
    CPen* pOldPen = pDC->SelectObject(&separator);
    pManager->SetPlannerCellState(FALSE, FALSE);

    const int m = GetMinutesPerRow();
    const int rph = 60 / m;
    const CQelPPlannerManagerCtrl* pPlanner = GetPlanner();
    // Without hours of its own a resource takes the control's, never the
    // current resource's.
    const int defaultFirst =
        pPlanner != NULL ? pPlanner->GetFirstWorkingMinute(TRUE) / m + rph * pPlanner->GetFirstWorkingHour(TRUE) : 0;
    const int defaultLast =
        pPlanner != NULL ? pPlanner->GetLastWorkingMinute(TRUE) / m + rph * pPlanner->GetLastWorkingHour(TRUE) : 0;
    const BOOL bNoDuration = (GetDrawFlags() & QelPlannerDrawNoDuration) != 0;
    const int strip = bNoDuration ? 0 : kResourceStripWidth + 1;
    const BOOL bSelectionVisible = !MultiViewIsWholeDays(m_Selection[0], m_Selection[1]);
    const int days = (int)m_ViewRects.GetSize();

    for (INT_PTR k = 0; k < m_Resources.GetSize(); k++) {
        const XResource& resource = *m_Resources[k];
        int workFirst = defaultFirst;
        int workLast = defaultLast;
        if (resource.m_WorkStart.GetStatus() == COleDateTime::valid &&
            resource.m_WorkEnd.GetStatus() == COleDateTime::valid && resource.m_WorkEnd > resource.m_WorkStart) {
            workFirst = resource.m_WorkStart.GetHour() * rph + resource.m_WorkStart.GetMinute() / m;
            workLast = resource.m_WorkEnd.GetHour() * rph + resource.m_WorkEnd.GetMinute() / m;
        }
        const BOOL bCurrent = resource.m_nID == m_nCurrentResourceID;
        for (int d = 0; d < days && d < resource.m_DayColumns.GetSize(); d++)
            DrawColumnRows(pDC, resource.m_DayColumns[d], QelAddDays(QelDateOnly(m_DateStart), d), resource.m_nID,
                           workFirst, workLast, strip, pens, selection, bSelectionVisible && bCurrent);
    }

    pDC->SelectObject(&separator);
    for (int d = 0; d < days; d++) {
        for (INT_PTR k = 0; k < m_Resources.GetSize(); k++) {
            if (d >= m_Resources[k]->m_DayColumns.GetSize()) continue;
            const CRect& sub = m_Resources[k]->m_DayColumns[d];
            const BOOL bFirst = d == 0 && k == 0;
            if (!bNoDuration)
                pDC->FillRect(CRect(sub.left, sub.top, sub.left + kResourceStripWidth, sub.bottom),
                              const_cast<CBrush*>(&g_QelGlobalData.brWindow));
            if (!bFirst) MultiViewLine(pDC, sub.left, sub.top, sub.left, sub.bottom);
            if (!bNoDuration)
                MultiViewLine(pDC, sub.left + kResourceStripWidth, sub.top, sub.left + kResourceStripWidth, sub.bottom);
        }
    }
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void CQelPPlannerViewMulti::OnDrawAllDayArea(CDC* pDC, const CRect& rectBand) {
    if (m_Resources.GetSize() == 0) {
        CQelPPlannerViewDay::OnDrawAllDayArea(pDC, rectBand);
        return;
    }
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    pManager->OnFillPlannerHeaderAllDay(pDC, this, rectBand);
    const int days = (int)m_ViewRects.GetSize();
    const INT_PTR count = m_Resources.GetSize();
    if (days * count > 1) {
        CPen separator(PS_SOLID, 0, pManager->GetPlannerSeparatorColor(this));
        CPen* pOldPen = pDC->SelectObject(&separator);
        for (int d = 0; d < days; d++) {
            if (d > 0) MultiViewLine(pDC, m_ViewRects[d].left, rectBand.top, m_ViewRects[d].left, rectBand.bottom - 1);
            for (INT_PTR k = 1; k < count; k++) {
                if (d >= m_Resources[k]->m_DayColumns.GetSize()) continue;
                const int x = m_Resources[k]->m_DayColumns[d].left;
                MultiViewLine(pDC, x, rectBand.top, x, rectBand.bottom - 1);
            }
        }
        pDC->SelectObject(pOldPen);
    }
    const COleDateTime today = QelPlannerToday();
    int todayIndex = -1;
    for (int d = 0; d < days; d++) {
        const COleDateTime day = QelAddDays(QelDateOnly(m_DateStart), d);
        if (IsSameDay(day, today)) todayIndex = d;
        for (INT_PTR k = 0; k < count; k++) {
            if (d >= m_Resources[k]->m_DayColumns.GetSize()) continue;
            const CRect& sub = m_Resources[k]->m_DayColumns[d];
            const BOOL bSelected = IsDayFullySelected(d) && m_Resources[k]->m_nID == m_nCurrentResourceID;
            pManager->OnDrawPlannerHeaderAllDayItem(
                pDC, this, CRect(sub.left, rectBand.top, sub.right, rectBand.bottom - 1), FALSE, bSelected);
        }
    }
    if (todayIndex >= 0) {
        const CRect& day = m_ViewRects[todayIndex];
        pManager->OnDrawPlannerHeaderAllDayItem(
            pDC, this, CRect(day.left, rectBand.top, day.right, rectBand.bottom - 1), TRUE, FALSE);
    }
}

void CQelPPlannerViewMulti::OnDrawDurationBars(CDC* pDC) {
    if (m_Resources.GetSize() == 0) {
        CQelPPlannerViewDay::OnDrawDurationBars(pDC);
        return;
    }
    DrawDurationBarsIn(pDC, kResourceStripWidth, [this](const CQelPAppointment& app, int day, CRect& column) {
        const int index = GetResourceIndex(app.GetResourceID());
        if (index < 0 || day >= m_Resources[index]->m_DayColumns.GetSize()) return FALSE;
        column = m_Resources[index]->m_DayColumns[day];
        return TRUE;
    });
}

void CQelPPlannerViewMulti::OnDrawResourceCaptions(CDC* pDC, const CRect& rect) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    const HFONT hOldFont = (GetDrawFlags() & QelPlannerDrawBoldCaptions) ? SelectFont(pDC, TRUE, FALSE) : NULL;
    for (int d = 0; d < m_ViewRects.GetSize(); d++) {
        const CRect strip(m_ViewRects[d].left, rect.top, m_ViewRects[d].right, rect.bottom);
        const int first = m_Resources.GetSize() > 0 && d < m_Resources[0]->m_DayColumns.GetSize()
                              ? m_Resources[0]->m_DayColumns[d].Width()
                              : strip.Width();
        DrawHeader(pDC, strip, first);
        for (INT_PTR k = 0; k < m_Resources.GetSize(); k++) {
            const XResource& resource = *m_Resources[k];
            if (d >= resource.m_DayColumns.GetSize()) continue;
            const CRect cell(resource.m_DayColumns[d].left, strip.top, resource.m_DayColumns[d].right, strip.bottom);
            pManager->SetPlannerCaptionBottom(TRUE);
            const COLORREF clr = DrawCaptionBackground(pDC, cell, FALSE, FALSE, FALSE);
            DrawCaption(pDC, cell, resource.m_strDescription, clr, resource.m_bCaptionTruncated ? DT_LEFT : DT_CENTER,
                        FALSE);
        }
    }
    if (hOldFont != NULL) ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}
