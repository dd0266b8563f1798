#include "CQelPAppointmentDSMap.h"
#include "CQelPAppointmentDrawStructEx.h"
#include "QelPlannerDates.h"

CQelPAppointmentDSMap::~CQelPAppointmentDSMap() { Reset(); }

CQelPAppointmentDrawStruct* CQelPAppointmentDSMap::CreateDrawStruct() const { return new CQelPAppointmentDrawStruct; }

void CQelPAppointmentDSMap::Reset() {
    for (INT_PTR i = 0; i < m_Intervals.GetSize(); i++) delete m_Intervals[i].pDS;
    m_Intervals.RemoveAll();
}

CQelPAppointmentDrawStruct* CQelPAppointmentDSMap::Find(const COleDateTime& date) const {
    for (INT_PTR i = 0; i < m_Intervals.GetSize(); i++) {
        const XDateInterval& interval = m_Intervals[i];
        if ((interval.start < date || interval.start == date) && (date < interval.finish || date == interval.finish))
            return interval.pDS;
    }
    return NULL;
}

BOOL CQelPAppointmentDSMap::CanMergeIntoLast(const COleDateTime& date, const CRect& rect) const {
    if (!m_bMerge || m_Intervals.GetSize() == 0) return FALSE;
    const XDateInterval& last = m_Intervals[m_Intervals.GetSize() - 1];
    if (!(date > last.finish) || QelDayCount(last.finish, date) > 1) return FALSE;
    const CRect& lastRect = last.pDS->GetRect();
    return lastRect.top == rect.top && lastRect.bottom == rect.bottom;
}

void CQelPAppointmentDSMap::Add(const COleDateTime& date, const CRect& rect) {
    DWORD flags = QelDrawStructStart;
    if (m_Intervals.GetSize() > 0) {
        if (CQelPAppointmentDrawStruct* pHolder = Find(date)) {
            pHolder->SetRect(rect);
            return;
        }
        XDateInterval& last = m_Intervals[m_Intervals.GetSize() - 1];
        if (CanMergeIntoLast(date, rect)) {
            CRect merged;
            merged.UnionRect(last.pDS->GetRect(), rect);
            last.pDS->SetRect(merged);
            last.pDS->SetFlags(last.pDS->GetFlags() | QelDrawStructFinish);
            last.finish = date;
            return;
        }
        last.pDS->SetFlags(last.pDS->GetFlags() & ~static_cast<DWORD>(QelDrawStructFinish));
        flags = QelDrawStructFinish;
    }
    XDateInterval interval = {date, date, CreateDrawStruct()};
    interval.pDS->SetFlags(flags);
    interval.pDS->SetRect(rect);
    m_Intervals.Add(interval);
}

CQelPAppointmentDrawStruct* CQelPAppointmentDSMap::FindByPoint(const CPoint& point) const {
    for (INT_PTR i = 0; i < m_Intervals.GetSize(); i++) {
        CQelPAppointmentDrawStruct* pDS = m_Intervals[i].pDS;
        if (pDS->IsVisible() && pDS->GetRect().PtInRect(point)) return pDS;
    }
    return NULL;
}

BOOL CQelPAppointmentDSMap::IsPointInRectEditHitTest(const CPoint& point) const {
    for (INT_PTR i = 0; i < m_Intervals.GetSize(); i++) {
        const CQelPAppointmentDrawStructEx* pDS = dynamic_cast<const CQelPAppointmentDrawStructEx*>(m_Intervals[i].pDS);
        if (pDS != NULL && pDS->IsVisible() && pDS->GetRectEditHitTest().PtInRect(point)) return TRUE;
    }
    return FALSE;
}

CRect CQelPAppointmentDSMap::GetVisibleRect(BOOL first) const {
    const INT_PTR count = m_Intervals.GetSize();
    for (INT_PTR i = 0; i < count; i++) {
        const CQelPAppointmentDrawStruct* pDS = m_Intervals[first ? i : count - 1 - i].pDS;
        if (pDS->IsVisible()) return pDS->GetRect();
    }
    return CRect();
}
