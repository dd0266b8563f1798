// The OLE drop target of the planner. It accepts only data that carries the
// planner's clipboard format, hands every drag event to its owner, the planner
// control, and scrolls the control's current view while the mouse rests near
// its edge, for the views that scroll under a drag (the day views). The
// document view that hosts a planner registers a target of its own, which
// comes with that view.
#pragma once
#include <afxole.h>

class CQelPPlannerManagerCtrl;

class CQelPPlannerDropTarget : public COleDropTarget {
public:
    CQelPPlannerDropTarget() : m_pPlanner(NULL) {}

    // Registers the target on the owner's window and keeps the owner.
    BOOL Register(CQelPPlannerManagerCtrl* pPlanner);

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // The owner's drop; a drop it took gives the default effect, or a copy
    // for a move it could only partly take. The effect list is not used.
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    // Scrolls the control's view one step after nScrollDelay and then every
    // nScrollInterval while the mouse stays in the band of nScrollInset
    // pixels along the view's edges; answers DROPEFFECT_SCROLL with the copy
    // (Ctrl held) or move effect then, DROPEFFECT_NONE otherwise.
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

private:
    // The scroll code of a point: ScrollCodeNone outside the rectangle or
    // inside its inner part; else low byte 0 left, 1 right, 0xFF neither, high
    // byte 0 above, 1 below, 0xFF neither.
    static UINT ScrollCodeOf(const CRect& rect, const CPoint& point);

    CQelPPlannerManagerCtrl* m_pPlanner;  // owner control, not owned
};
