// CQelPSliderCtrl: the library's slider, a themed track bar. The system keeps
// the model (range, position, page and line size, ticks, selection, keys and
// the scroll notifications); in visual-manager mode the library paints the
// client area (channel, ticks, selection marks, thumb, focus) through the
// look. Optional zoom buttons, a minus before the channel and a plus after
// it, live in the non-client area: a click steps the position by the zoom
// step, holding a button repeats on timer 1, and the keypad + and - step
// while the slider has the focus.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "QelNoColor.h"

class CQelPSliderCtrl : public CSliderCtrl {
    DECLARE_DYNCREATE(CQelPSliderCtrl)

public:
    CQelPSliderCtrl();
    ~CQelPSliderCtrl() override;

    virtual void OnDraw(CDC* pDC);
    virtual void OnDrawNonClient(CDC* pDC);
    virtual void OnDrawChannel(CDC* pDC, BOOL bVert, CRect rect, BOOL bOnGlass);
    virtual void OnDrawThumb(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled, BOOL bVert,
                             BOOL bLeftTop, BOOL bRightBottom, BOOL bOnGlass);
    virtual void OnDrawZoomButton(CDC* pDC, CRect rect, BOOL bZoomOut, BOOL bIsPressed, BOOL bIsHighlighted);
    // One zoom step: down (zoom out) or up, reversed in a right-to-left window.
    virtual void OnZoom(BOOL bZoomOut);

    // nAutoRepeat: milliseconds between repeated steps while a button is held
    // (0: no repeat); nStep: the amount of one step (0 or less: the page size).
    void EnableZoomButtons(BOOL bEnable = TRUE, int nAutoRepeat = 200, int nStep = 0);
    BOOL HasZoomButtons() const { return m_bZoomButtons; }
    // The part of the channel between the selection's start and end, in
    // client coordinates; empty without a window or without a selection.
    CRect GetSelectionRect() const;
    // 0 on the minus button, 1 on the plus button, else -1 (client point).
    int HitTestZoomButton(CPoint point) const;
    // The tick length for the thumb's extent along the cross axis.
    static int TickLength(int nThumbExtent) { return nThumbExtent / 3 >= 3 ? nThumbExtent / 3 : 3; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

public:
    BOOL m_bOnGlass;             // wParam of QelM_ONSETCONTROLAERO
    BOOL m_bVisualManagerStyle;  // wParam of QelM_ONSETCONTROLVMMODE
    BOOL m_bDrawFocus;           // the focused slider draws a focus rectangle (TRUE from the start)
    BOOL m_bIsThumbHighligted;   // the mouse is over the thumb
    BOOL m_bIsThumPressed;       // the left button went down on the thumb
    BOOL m_bTracked;             // a mouse-leave request is active
    int m_nTicFreq;              // last wParam of TBM_SETTICFREQ
    BOOL m_bZoomButtons;
    CRect m_rectZoomPlus;          // second button, client coordinates (outside the client area)
    CRect m_rectZoomMinus;         // first button
    int m_nZoomStep;               // <= 0: the page size
    int m_nZoomButtonSize;         // DPI-scaled
    int m_nAutoRepeat;             // ms between repeated steps, 0 none
    BOOL m_bAutoRepeated;          // the timer stepped during this press
    int m_nZoomButtonPressed;      // button under the cursor during a press, -1 none
    int m_nZoomButtonHighlighted;  // hovered button, -1 none
    int m_nZoomButtonClicked;      // button on which the press began, -1 none
    BOOL m_bFrameChangePending;    // zoom buttons switched before the window existed
    COLORREF m_clrSelection;       // own selection colour, QelNoColor for the look's

protected:
    void PreSubclassWindow() override;
    void RedrawFrame() { RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME); }
    void RedrawClient() { RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }
    // The channel with its axes in order (the system reports a vertical
    // channel transposed).
    CRect GetChannel() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCancelMode();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnSetTicFreq(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRecalcFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
