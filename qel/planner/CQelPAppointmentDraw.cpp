// The appointment's draw records (one-piece rectangles and per-day pieces for
// screen and print), its hit test and its draw and print entry points.
#include "CQelPAppointment.h"
#include "CQelPPlannerPrint.h"
#include "CQelPPlannerView.h"
#include "QelPlannerDates.h"

namespace {
const int kEdgeZone = 4;  // pixels of a resize edge

// Whether v lies in [from, from + kEdgeZone] (both ends inclusive).
bool InEdgeZoneFrom(int v, int from) { return v >= from && v <= from + kEdgeZone; }
// Whether v lies in [to - kEdgeZone, to].
bool InEdgeZoneTo(int v, int to) { return v >= to - kEdgeZone && v <= to; }

// The move strip of a piece: from its left edge to its text area's left edge.
bool InMoveStrip(const CRect& piece, const CRect& textArea, const CPoint& point) {
    CRect strip(piece.left, piece.top, textArea.left, piece.bottom);
    return strip.PtInRect(point) != FALSE;
}
}  // namespace

CQelPAppointmentDrawStruct* CQelPAppointment::FindPiece(const CQelPAppointmentDSMap& pieces,
                                                        const COleDateTime& date) const {
    if (QelIsEmptyDate(date) || pieces.IsEmpty()) return NULL;
    return pieces.Find(date);
}

void CQelPAppointment::SetRectPiece(CQelPAppointmentDSMap& pieces, CRect& whole, const CRect& rect,
                                    const COleDateTime& date) {
    if (QelIsEmptyDate(date) || QelIsSameDay(m_dtStart, m_dtFinish)) {
        whole = rect;
        return;
    }
    const BOOL hadPieces = !pieces.IsEmpty();
    const BOOL isStartDay = QelIsSameDay(date, m_dtStart);
    BOOL isFinishDay = QelIsSameDay(date, m_dtFinish);
    CQelPAppointmentDrawStruct* pPiece = NULL;
    const BOOL finishAtMidnight = !m_bAllDay && m_dtFinish.GetHour() == 0 && m_dtFinish.GetMinute() == 0;
    const COleDateTime dayAfter = QelAddDays(date, 1);
    if (finishAtMidnight && (isFinishDay || dayAfter == m_dtFinish) && hadPieces) {
        // The finish day gets no piece of its own: the piece of the day before
        // is stretched to it.
        COleDateTime day = date;
        if (isFinishDay)
            day = QelAddDays(date, -1);
        else
            pieces.Add(date, rect);
        pPiece = pieces.Find(day);
        if (pPiece != NULL) pieces.Add(QelAddDays(day, 1), pPiece->GetRect());
        isFinishDay = TRUE;
    } else {
        if (finishAtMidnight && (isFinishDay || dayAfter == m_dtFinish)) isFinishDay = TRUE;
        pieces.Add(date, rect);
        pPiece = pieces.Find(date);
    }
    if (pPiece == NULL) return;
    DWORD flags = pPiece->GetFlags();
    if (hadPieces) {
        flags = isFinishDay ? (flags | QelDrawStructFinish) : (flags & ~static_cast<DWORD>(QelDrawStructFinish));
    } else {
        if (!isStartDay) flags &= ~static_cast<DWORD>(QelDrawStructStart);
        if (isFinishDay) flags |= QelDrawStructFinish;
    }
    pPiece->SetFlags(flags);
}

void CQelPAppointment::SetRectDraw(const CRect& rect, const COleDateTime& date) {
    SetRectPiece(m_dsDraw, m_rectDraw, rect, date);
}

void CQelPAppointment::SetRectPrint(const CRect& rect, const COleDateTime& date) {
    SetRectPiece(m_dsPrint, m_rectPrint, rect, date);
}

CRect CQelPAppointment::GetRectDraw(const COleDateTime& date) const {
    const CQelPAppointmentDrawStruct* pPiece = FindPiece(m_dsDraw, date);
    return pPiece != NULL ? pPiece->GetRect() : m_rectDraw;
}

CRect CQelPAppointment::GetRectEdit(const COleDateTime& date) const {
    const auto* pPiece = static_cast<const CQelPAppointmentDrawStructEx*>(FindPiece(m_dsDraw, date));
    return pPiece != NULL ? pPiece->GetRectEdit() : m_rectEdit;
}

CRect CQelPAppointment::GetRectEditHitTest(const COleDateTime& date) const {
    const auto* pPiece = static_cast<const CQelPAppointmentDrawStructEx*>(FindPiece(m_dsDraw, date));
    return pPiece != NULL ? pPiece->GetRectEditHitTest() : m_rectEditHitTest;
}

CRect CQelPAppointment::GetRectPrint(const COleDateTime& date) const {
    const CQelPAppointmentDrawStruct* pPiece = FindPiece(m_dsPrint, date);
    return pPiece != NULL ? pPiece->GetRect() : m_rectPrint;
}

BOOL CQelPAppointment::IsVisibleDraw(const COleDateTime& date) const {
    const CQelPAppointmentDrawStruct* pPiece = FindPiece(m_dsDraw, date);
    return pPiece != NULL ? pPiece->IsVisible() : m_bVisibleDraw;
}

BOOL CQelPAppointment::IsVisiblePrint(const COleDateTime& date) const {
    const CQelPAppointmentDrawStruct* pPiece = FindPiece(m_dsPrint, date);
    return pPiece != NULL ? pPiece->IsVisible() : m_bVisiblePrint;
}

BOOL CQelPAppointment::IsToolTipNeeded(const COleDateTime& date) const {
    const auto* pPiece = static_cast<const CQelPAppointmentDrawStructEx*>(FindPiece(m_dsDraw, date));
    return pPiece != NULL ? pPiece->IsToolTipNeeded() : m_bToolTipNeeded;
}

void CQelPAppointment::SetVisibleDraw(BOOL visible, const COleDateTime& date) {
    if (QelIsEmptyDate(date) || m_dsDraw.IsEmpty()) {
        m_bVisibleDraw = visible;
        return;
    }
    if (CQelPAppointmentDrawStruct* pPiece = m_dsDraw.Find(date)) pPiece->SetVisible(visible);
}

void CQelPAppointment::SetVisiblePrint(BOOL visible, const COleDateTime& date) {
    if (QelIsEmptyDate(date) || m_dsPrint.IsEmpty()) {
        m_bVisiblePrint = visible;
        return;
    }
    if (CQelPAppointmentDrawStruct* pPiece = m_dsPrint.Find(date)) pPiece->SetVisible(visible);
}

CRect CQelPAppointment::GetVisibleRectDraw(BOOL first) const {
    const CRect rect = m_dsDraw.GetVisibleRect(first);
    if (rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0 && m_bVisibleDraw) return m_rectDraw;
    return rect;
}

BOOL CQelPAppointment::IsPointInRectDraw(const CPoint& point) const {
    if (!m_dsDraw.IsEmpty()) return m_dsDraw.IsPointInRect(point);
    return m_bVisibleDraw && m_rectDraw.PtInRect(point);
}

BOOL CQelPAppointment::IsPointInRectEditHitTest(const CPoint& point) const {
    if (!m_dsDraw.IsEmpty()) return m_dsDraw.IsPointInRectEditHitTest(point);
    return m_bVisibleDraw && m_rectEditHitTest.PtInRect(point);
}

void CQelPAppointment::AdjustRectEditFromPoint(const CPoint& point) {
    if (m_dsDraw.IsEmpty()) return;
    if (const auto* pPiece = static_cast<const CQelPAppointmentDrawStructEx*>(m_dsDraw.FindByPoint(point)))
        m_rectEdit = pPiece->GetRectEdit();
}

void CQelPAppointment::ResetDraw() {
    m_rectDraw.SetRectEmpty();
    m_rectEdit.SetRectEmpty();
    m_rectEditHitTest.SetRectEmpty();
    m_bVisibleDraw = FALSE;
    m_bToolTipNeeded = FALSE;
    m_dsDraw.Reset();
    m_dsDraw.SetMerge(TRUE);
}

void CQelPAppointment::ResetPrint() {
    m_rectPrint.SetRectEmpty();
    m_bVisiblePrint = FALSE;
    m_dsPrint.Reset();
}

void CQelPAppointment::AdjustRect(CRect& rect, BOOL vertical) const {
    if (IsLong())
        rect.DeflateRect(kEdgeZone, 0);
    else if (vertical)
        rect.DeflateRect(0, kEdgeZone);
}

QelAppointmentHit CQelPAppointment::HitTest(const CPoint& point) const {
    CRect piece;
    CRect textArea;
    if (!m_dsDraw.IsEmpty()) {
        const auto* pPiece = static_cast<const CQelPAppointmentDrawStructEx*>(m_dsDraw.FindByPoint(point));
        if (pPiece == NULL) return QelAppointmentHitNone;
        piece = pPiece->GetRect();
        textArea = pPiece->GetRectEditHitTest();
        const DWORD flags = pPiece->GetFlags();
        if (!IsLong()) {
            if ((flags & QelDrawStructFinish) && InEdgeZoneTo(point.y, piece.bottom)) return QelAppointmentHitBottom;
            if ((flags & QelDrawStructStart) && InEdgeZoneFrom(point.y, piece.top)) return QelAppointmentHitTop;
        } else {
            if ((flags & QelDrawStructFinish) && InEdgeZoneTo(point.x, piece.right)) return QelAppointmentHitRight;
            if ((flags & QelDrawStructStart) && InEdgeZoneFrom(point.x, pPiece->GetRectEdit().left))
                return QelAppointmentHitLeft;
        }
    } else {
        if (!m_bVisibleDraw || !m_rectDraw.PtInRect(point)) return QelAppointmentHitNone;
        piece = m_rectDraw;
        textArea = m_rectEditHitTest;
        if (IsLong()) {
            if (InEdgeZoneFrom(point.x, m_rectEdit.left)) return QelAppointmentHitLeft;
            if (InEdgeZoneTo(point.x, piece.right)) return QelAppointmentHitRight;
        } else {
            if (InEdgeZoneFrom(point.y, piece.top)) return QelAppointmentHitTop;
            if (InEdgeZoneTo(point.y, piece.bottom)) return QelAppointmentHitBottom;
        }
    }
    return InMoveStrip(piece, textArea, point) ? QelAppointmentHitMove : QelAppointmentHitBody;
}

void CQelPAppointment::OnDraw(CDC* pDC, CQelPPlannerView* pView) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pView == NULL) return;
    if (m_dsDraw.IsEmpty()) {
        if (m_rectDraw.IsRectEmpty() || !m_bVisibleDraw) return;
        CQelPAppointmentDrawStructEx whole;
        whole.SetRect(m_rectDraw);
        whole.SetFlags(QelDrawStructWhole);
        whole.SetToolTipNeeded(m_bToolTipNeeded);
        pView->DrawAppointment(pDC, this, &whole);
        m_bToolTipNeeded = whole.IsToolTipNeeded();
        m_rectEdit = whole.GetRectEdit();
        m_rectEditHitTest = whole.GetRectEditHitTest();
        return;
    }
    for (INT_PTR i = 0; i < m_dsDraw.GetCount(); i++) {
        CQelPAppointmentDrawStruct* pPiece = m_dsDraw.GetAt(i).pDS;
        if (pPiece->IsVisible()) pView->DrawAppointment(pDC, this, pPiece);
    }
}

void CQelPAppointment::OnDraw(CDC* pDC, CQelPPlannerView* pView, const COleDateTime& date) {
    if (m_dsDraw.IsEmpty() || QelIsEmptyDate(date)) {
        OnDraw(pDC, pView);
        return;
    }
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pView == NULL) return;
    CQelPAppointmentDrawStruct* pPiece = m_dsDraw.Find(date);
    if (pPiece != NULL && pPiece->IsVisible()) pView->DrawAppointment(pDC, this, pPiece);
}

void CQelPAppointment::OnPrint(CDC* pDC, COLORREF, COLORREF, const CSize&, BOOL) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || m_pPrint == NULL) return;
    if (m_dsPrint.IsEmpty()) {
        if (m_rectPrint.IsRectEmpty() || !m_bVisiblePrint) return;
        CQelPAppointmentDrawStruct whole;
        whole.SetRect(m_rectPrint);
        whole.SetFlags(QelDrawStructWhole);
        m_pPrint->OnDrawAppointment(pDC, this, &whole);
        return;
    }
    for (INT_PTR i = 0; i < m_dsPrint.GetCount(); i++) {
        CQelPAppointmentDrawStruct* pPiece = m_dsPrint.GetAt(i).pDS;
        if (pPiece->IsVisible()) m_pPrint->OnDrawAppointment(pDC, this, pPiece);
    }
}
