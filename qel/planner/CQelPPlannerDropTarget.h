// The OLE drop target of the planner. It accepts only data that carries the
// planner's clipboard format and hands every drag event to its owner: a
// planner control, or the document view that hosts a planner (the view's own
// drag and drop operations, CView::OnDragEnter and its siblings). For an owner
// control it also scrolls the control's current view while the mouse rests
// near its edge, for the views that scroll under a drag (the day views); a
// hosting view never scrolls.
#pragma once
#include <afxole.h>

class CQelPPlannerManagerCtrl;

class CQelPPlannerDropTarget : public COleDropTarget {
public:
    CQelPPlannerDropTarget() : m_pPlanner(NULL), m_pView(NULL) {}

    // Registers the target on the owner's window and keeps the owner (the
    // control or the view; registering one forgets the other).
    BOOL Register(CQelPPlannerManagerCtrl* pPlanner);
    BOOL Register(CView* pView);

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // The owner's drop; a drop it took gives the default effect, or a copy
    // for a move an owner control could only partly take, so that the source
    // keeps the originals the control refused. The effect list is not used.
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
    CView* m_pView;                       // owner hosting view, not owned
};
