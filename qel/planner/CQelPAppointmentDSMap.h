// The per-day pieces of an appointment: one piece per run of consecutive days,
// in the order they were added. With merge on (the default) a day that follows
// the last piece and has the same top and bottom joins that piece. The map owns
// its pieces. Print pieces are plain draw structs; the screen map
// (CQelPAppointmentDSExMap) makes CQelPAppointmentDrawStructEx pieces.
#pragma once
#include <afxdisp.h>
#include <afxtempl.h>

#include "CQelPAppointmentDrawStruct.h"

class CQelPAppointmentDSMap {
public:
    // The days one piece covers.
    struct XDateInterval {
        COleDateTime start;               // first day
        COleDateTime finish;              // last day
        CQelPAppointmentDrawStruct* pDS;  // the piece, owned by the map
    };

    CQelPAppointmentDSMap() : m_bMerge(TRUE) {}
    virtual ~CQelPAppointmentDSMap();
    CQelPAppointmentDSMap(const CQelPAppointmentDSMap&) = delete;
    CQelPAppointmentDSMap& operator=(const CQelPAppointmentDSMap&) = delete;

    // Adds the day to the pieces and gives the piece that holds it the rectangle.
    virtual void Add(const COleDateTime& date, const CRect& rect);
    virtual CQelPAppointmentDrawStruct* CreateDrawStruct() const;

    // Deletes every piece.
    void Reset();
    BOOL IsEmpty() const { return m_Intervals.GetSize() == 0; }
    INT_PTR GetCount() const { return m_Intervals.GetSize(); }
    const XDateInterval& GetAt(INT_PTR index) const { return m_Intervals[index]; }
    // Moves the last day of a piece (the day view ends a piece that stops at
    // midnight on the day before).
    void SetFinishAt(INT_PTR index, const COleDateTime& date) { m_Intervals[index].finish = date; }

    // The first piece whose days hold the date, or NULL.
    CQelPAppointmentDrawStruct* Find(const COleDateTime& date) const;
    // The first visible piece whose rectangle holds the point, or NULL.
    CQelPAppointmentDrawStruct* FindByPoint(const CPoint& point) const;
    BOOL IsPointInRect(const CPoint& point) const { return FindByPoint(point) != NULL; }
    // Whether a visible screen piece's text area holds the point.
    BOOL IsPointInRectEditHitTest(const CPoint& point) const;
    // The rectangle of the first (or last) visible piece; empty when none is.
    CRect GetVisibleRect(BOOL first) const;

    void SetMerge(BOOL merge) { m_bMerge = merge; }
    BOOL IsMerge() const { return m_bMerge; }

private:
    // Whether the last piece can take the day with the rectangle.
    BOOL CanMergeIntoLast(const COleDateTime& date, const CRect& rect) const;

    CArray<XDateInterval, const XDateInterval&> m_Intervals;  // the pieces, in order of adding
    BOOL m_bMerge;                                            // consecutive days join one piece
};
