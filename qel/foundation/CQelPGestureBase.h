// CQelPGestureBase: the mix-in of every library window that turns each
// WM_GESTURE message into one of the virtual handlers below, keeping the
// previous point and arguments between the messages of one gesture.
// ProcessGestureEvent answers TRUE when the message goes on to default
// processing and FALSE when a handler consumed it.
#pragma once
#include <afxwin.h>

class CQelPGestureBase {
public:
    CQelPGestureBase();
    virtual ~CQelPGestureBase();

    virtual void OnGestureBegin() {}
    virtual void OnGestureEnd() {}
    virtual BOOL OnGestureZoom(CPoint ptCenter, double dblZoomFactor) { return FALSE; }
    virtual BOOL OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) { return FALSE; }
    virtual BOOL OnGestureRotate(CPoint ptCenter, double dblAngle) { return FALSE; }
    virtual BOOL OnGestureTwoFingerTap(CPoint ptCenter) { return FALSE; }
    virtual BOOL OnGesturePressAndTap(CPoint ptPress, long lDelta) { return FALSE; }

    BOOL ProcessGestureEvent(CWnd* pWnd, WPARAM wParam, LPARAM lParam);

protected:
    GESTUREINFO* m_pGestureInfo;  // the last gesture record, NULL until the first
    CPoint m_ptGestureFrom;       // previous location (client), (-1, -1) after an end
    ULONGLONG m_ulGestureArg;     // previous arguments, 0 after an end
};
