// The OLE drop target of a month calendar linked to a planner: it hands the
// drag events to the calendar, which highlights the day under the mouse and
// drops the planner's appointments on it through the planner. The calendar
// registers it while it has a window and a linked planner.
#pragma once
#include <afxole.h>

class CQelPCalendar;

class CQelPCalendarDropTarget : public COleDropTarget {
public:
    CQelPCalendarDropTarget() : m_pCalendar(NULL) {}

    // Registers the target on the calendar's window and keeps the calendar.
    BOOL Register(CQelPCalendar* pCalendar);

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // The calendar's drop; a drop the planner took answers the planner's
    // effect for it (a copy for a move it could only partly take).
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;

private:
    CQelPCalendar* m_pCalendar;  // owner calendar, not owned
};
