// One piece of an appointment as a view or a print pass placed it: where it is
// drawn, whether it holds the appointment's start and finish, and whether it
// is visible. Screen pieces are CQelPAppointmentDrawStructEx.
#pragma once
#include <afxwin.h>

// Flags of a piece.
enum QelDrawStructFlags : DWORD {
    QelDrawStructStart = 1,   // the piece holds the appointment's start
    QelDrawStructFinish = 2,  // the piece holds its finish
    QelDrawStructWhole = 3,   // both: the whole appointment
};

class CQelPAppointmentDrawStruct {
public:
    CQelPAppointmentDrawStruct() : m_Flags(0), m_bVisible(FALSE) {}
    virtual ~CQelPAppointmentDrawStruct() = default;

    // Empties the rectangle and clears the flags and visibility.
    virtual void Reset();

    void SetRect(const CRect& rect) { m_Rect = rect; }
    const CRect& GetRect() const { return m_Rect; }
    void SetFlags(DWORD flags) { m_Flags = flags; }
    DWORD GetFlags() const { return m_Flags; }
    void SetVisible(BOOL visible) { m_bVisible = visible; }
    BOOL IsVisible() const { return m_bVisible; }

private:
    CRect m_Rect;     // where the piece is drawn
    DWORD m_Flags;    // QelDrawStructFlags
    BOOL m_bVisible;  // drawn and hit-tested
};
