// CQelPProgressCtrl: the themed replacement of the system progress bar. In
// visual-manager mode it draws itself through the look, with the ribbon's
// progress element as its drawing model; its marquee runs on timer 1001
// (30 ms unless PBM_SETMARQUEE names an interval), and marquee look 2 sweeps
// a gradient band across the bar, and marquee look 1 lets five dots glide in
// from the near edge, gather in the middle and glide out, each driven by an
// animator of the animation manager. It never has a border: the non-client
// area is suppressed.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "CQelPAnimationManager.h"
#include "QelNoColor.h"

class CQelPProgressCtrl;

// One gliding dot of marquee look 1: glides to its place (first phase),
// rests, glides out to the far edge (second phase); the last dot's end
// starts the cycle again.
class CQelPProgressMarqueeObject : public CQelPAnimationManager {
public:
    CQelPProgressMarqueeObject() : m_pOwner(NULL), m_nIndex(-1), m_nPos(-1), m_nEndPos(-1), m_bSecondPhase(FALSE) {}

    void Start(CQelPProgressCtrl* pOwner, int nIndex, int nFrom, int nTo, int nEnd);
    void OnAnimationValueChanged(double dblOldValue, double dblNewValue) override;
    void OnAnimationFinished() override;
    void OnAnimationTick() override;

    CQelPProgressCtrl* m_pOwner;
    int m_nIndex;         // 0..4
    int m_nPos;           // pixels from the left (bottom for vertical bars); 0 or less: not drawn
    int m_nEndPos;        // where the second phase ends
    BOOL m_bSecondPhase;  // the second phase follows the running one
};

class CQelPProgressCtrl : public CProgressCtrl {
    DECLARE_DYNCREATE(CQelPProgressCtrl)

public:
    CQelPProgressCtrl();
    ~CQelPProgressCtrl() override;

    virtual void OnMarqueeAnimationIdle() {}
    virtual void OnDraw(CDC* pDC);

public:
    BOOL m_bOnGlass;                       // drawn on a glass area (QelM_ONSETCONTROLAERO)
    BOOL m_bVisualManagerStyle;            // drawn in the look's colours (QelM_ONSETCONTROLVMMODE)
    int m_nMarqueeStyle;                   // marquee look: 0 ribbon infinite bar, 1 dots, 2 sweeping band
    BOOL m_bMarqueeStarted;                // wParam of the last PBM_SETMARQUEE
    COLORREF m_clrBar;                     // own bar colour, QelNoColor for the look's
    COLORREF m_clrBand;                    // light colour of the band, QelNoColor derived from the bar colour
    int m_nMarqueeStep;                    // 0..100, advanced by timer 1001
    CQelPProgressMarqueeObject m_Dots[5];  // marquee look 1

protected:
    // Own painting: visual-manager mode, or a marquee style with an own look.
    BOOL IsOwnDraw() const;
    void OnSetMarquee(BOOL bOn, UINT nInterval);
    void DrawBand(CDC* pDC, const CRect& rect);
    void DrawDots(CDC* pDC, const CRect& rect);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnSetMarqueeMsg(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
