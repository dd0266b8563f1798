// CQelPPlannerViewMulti: the resource columns and the current resource.
#include "CQelPAppointmentMultiStorage.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewMulti.h"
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
}  // namespace

CQelPPlannerViewMulti::XResource::XResource() : m_nID(0), m_bCaptionTruncated(FALSE) {}

CQelPPlannerViewMulti::~CQelPPlannerViewMulti() { RemoveAllResources(); }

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
    CQelPAppointmentMultiStorage* pRecords = DYNAMIC_DOWNCAST(CQelPAppointmentMultiStorage, pStorage);
    for (INT_PTR i = 0; i < count; i++) {
        XResource& column = *m_Resources[i];
        if (column.m_nID != ids[i]) {
            column.m_nID = ids[i];
            bChanged = TRUE;
        }
        const CQelPAppointmentMultiStorage::XResource* pRecord =
            pRecords != NULL ? pRecords->GetResource(ids[i]) : NULL;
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

void CQelPPlannerViewMulti::AdjustRects() {
    CQelPPlannerViewDay::AdjustRects();
    if (m_Resources.GetSize() == 0) UpdateResources();
    const int n = (int)m_Resources.GetSize();
    for (int k = 0; k < n; k++) {
        m_Resources[k]->m_bCaptionTruncated = FALSE;
        m_Resources[k]->m_DayColumns.SetSize(m_ViewRects.GetSize());
    }
    if (n == 0) return;
    for (int day = 0; day < m_ViewRects.GetSize(); day++) {
        const CRect& r = m_ViewRects[day];
        const int w = CQelPGraphicsManagerGDI::RoundToInt((double)r.Width() / n);
        for (int k = 0; k < n; k++) {
            CRect column(r.left + k * w, r.top, r.left + (k + 1) * w, r.bottom);
            if (k == n - 1) column.right = r.right;
            m_Resources[k]->m_DayColumns[day] = column;
        }
    }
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
    r.top += ((date.GetHour() * 60 + date.GetMinute()) / GetMinutesPerRow() - m_nScrollOffset) * m_nRowHeight;
    r.bottom = r.top + m_nRowHeight;
    return r;
}

CString CQelPPlannerViewMulti::GetAccName() const {
    const CString name = CQelPPlannerViewDay::GetAccName();
    const CQelPPlannerManagerCtrl* pPlanner = GetPlanner();
    CQelPAppointmentMultiStorage* pStorage =
        pPlanner != NULL ? DYNAMIC_DOWNCAST(CQelPAppointmentMultiStorage, pPlanner->GetStorage()) : NULL;
    const CQelPAppointmentMultiStorage::XResource* pRecord =
        pStorage != NULL ? pStorage->GetResource(m_nCurrentResourceID) : NULL;
    if (pRecord == NULL || pRecord->GetDescription().IsEmpty()) return name;
    return pRecord->GetDescription() + L". " + name;
}
