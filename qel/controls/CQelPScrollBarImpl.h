// CQelPScrollBarImpl: the engine of one library-drawn scroll bar. It lays out
// the two arrow buttons, the track and the thumb, hit-tests them, tracks the
// mouse (capture, the 1111 delay and 2222 repeat timers, the thumb drag),
// sends the scroll notifications and fixes the painting order; the drawing
// itself goes through three virtual operations that its holder answers.
//
// Two holders exist: CQelPScrollBar (a scroll-bar control, SB_CTL, client
// coordinates, notifications to the parent) and the internal-bar wrapper of
// standard controls (SB_HORZ / SB_VERT, coordinates relative to the window
// rectangle, notifications to the window itself with lParam NULL).
#pragma once

#include <afxwin.h>

class CQelPScrollBar;

class CQelPScrollBarImpl {
public:
    // Part codes: hot part, pressed part and hit-test results.
    enum Part {
        PartNone = 0,
        PartFirstButton = 1,   // left or top arrow
        PartSecondButton = 2,  // right or bottom arrow
        PartThumb = 3,
        PartPageBefore = 4,  // page area before the thumb
        PartPageAfter = 5,   // page area after the thumb
        PartTrack = 6        // track of a bar that shows no thumb
    };
    enum {
        DelayTimerId = 1111,   // first repeat of a held button
        RepeatTimerId = 2222,  // every further repeat
        DelayTimerMs = 100,
        RepeatTimerMs = 50,
        SnapBackDistance = 150  // pixels across the bar that end a thumb drag's hold
    };

    CQelPScrollBarImpl(BOOL bInternal = TRUE, BOOL bHorz = FALSE);
    virtual ~CQelPScrollBarImpl();

    // Drawing of the parts (the engine's own answers go to the visual manager).
    virtual void OnDrawThumb(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled);
    virtual void OnDrawButton(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                              BOOL bDisabled);
    virtual void OnFillBackground(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                                  BOOL bDisabled);
    // The control that holds the engine, NULL for an internal bar.
    virtual CQelPScrollBar* GetScrollBar() { return NULL; }

    // Part under a point: screen coordinates for a control, window-relative
    // coordinates for an internal bar.
    int HitTest(CWnd* pWnd, CPoint point);
    CRect GetThumbRect(BOOL bEnabled, const SCROLLINFO& si) const;
    void DoPaint(CDC* pDC, BOOL bEnabled, const SCROLLINFO& si, CPoint ptOffset);

    // Mouse input; points are client coordinates for a control and
    // window-relative for an internal bar.
    void OnLButtonDown(CWnd* pWnd, CPoint point);
    void OnLButtonDblClk(CWnd* pWnd, CPoint point) { OnLButtonDown(pWnd, point); }
    void OnLButtonUp(CWnd* pWnd, CPoint point);
    void OnMouseMove(CWnd* pWnd, BOOL bLButtonDown, CPoint point);
    void OnMouseLeave(CWnd* pWnd);
    // Ends tracking; the point is in screen coordinates for a control.
    void OnCancelMode(CWnd* pWnd, CPoint point);
    BOOL OnTimer(CWnd* pWnd, UINT_PTR nIDEvent);
    // One line or page notification for the pressed part (only while it is hot).
    BOOL DoScroll(CWnd* pWnd);
    void Redraw(CWnd* pWnd);

    // Scroll position of a thumb whose start lies nOffset pixels after the
    // start of its travel (nTravelStart .. nTravelEnd).
    static int GetPosFromThumb(int nOffset, int nTravelStart, int nTravelEnd, const SCROLLINFO& si);

    // The bar constant of the system scroll functions.
    int GetBarType() const { return m_bInternal ? (m_bHorz ? SB_HORZ : SB_VERT) : SB_CTL; }
    BOOL IsPressed() const { return m_nPressed != PartNone; }
    BOOL HasTimer(UINT_PTR nIDEvent) const {
        return nIDEvent != 0 &&
               ((m_nDelayTimer != 0 && nIDEvent == DelayTimerId) || (m_nRepeatTimer != 0 && nIDEvent == RepeatTimerId));
    }

public:
    BOOL m_bInternal;            // one of a window's own bars (SB_HORZ / SB_VERT), not a control
    CRect m_rectBar;             // client coordinates (control) or window-relative (internal)
    BOOL m_bHorz;                // horizontal bar
    int m_nHot;                  // part under the mouse
    int m_nPressed;              // part held down; PartThumb while dragging
    CRect m_rectDragThumb;       // thumb drawn during a drag
    CRect m_rectDragThumbStart;  // thumb when the drag began
    CPoint m_ptDragStart;        // mouse when the drag began
    int m_nTrackPos;             // position the drag has reached, -1 none
    BOOL m_bTracking;            // a mouse-leave request is armed
    UINT m_nDisabledArrows;      // ESB_DISABLE_LTUP / ESB_DISABLE_RTDN; both hide the thumb
    UINT_PTR m_nDelayTimer;      // non-zero while timer 1111 runs
    UINT_PTR m_nRepeatTimer;     // non-zero while timer 2222 runs
    HWND m_hWndPrevCapture;      // held the capture before the press; gets it back
    BOOL m_bSetPosOnRelease;     // the end of a drag moves the system position itself

protected:
    // Buttons and track of the bar rectangle (after ptOffset).
    void GetLayout(const CRect& rectBar, CRect& rectFirst, CRect& rectSecond, CRect& rectTrack) const;
    int HitTestLocal(CWnd* pWnd, CPoint point);
    void EndTracking(CWnd* pWnd, CPoint point);
    BOOL ReadScrollInfo(CWnd* pWnd, SCROLLINFO& si) const;
    // Sends WM_HSCROLL / WM_VSCROLL to the target; FALSE when there is none.
    BOOL SendScroll(CWnd* pWnd, int nCode, int nPos = 0);
    BOOL HasTarget(CWnd* pWnd) const;
    int ButtonMetric() const;
    void KillTimers(CWnd* pWnd);
};
