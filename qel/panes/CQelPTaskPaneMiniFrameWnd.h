// CQelPTaskPaneMiniFrameWnd: the floating frame of a tasks pane
// (CQelPTasksPane). Besides the mini frame's own caption buttons it carries
// the pane's navigation: Back (hit code 23) and Forward (24) at the
// caption's left, and the pages menu button (25), shown while the hosted
// pane has several pages and no navigation toolbar of its own. Back and
// Forward show disabled at the ends of the pane's history. Its border is 3
// pixels on every side.
#pragma once
#include "CQelPMiniFrameWnd.h"

class CQelPTasksPane;

class CQelPTaskPaneMiniFrameWnd : public CQelPMiniFrameWnd {
    DECLARE_SERIAL(CQelPTaskPaneMiniFrameWnd)
public:
    CQelPTaskPaneMiniFrameWnd();
    ~CQelPTaskPaneMiniFrameWnd() override;

    // The mini frame's buttons for the flags, then Back, Forward and the
    // pages button whatever the flags say; the stored flags gain 0x70.
    void SetCaptionButtons(DWORD dwButtons) override;
    void CalcBorderSize(CRect& rectBorderSize) const override;
    // Every button draws itself in the inactive caption's look; disabled
    // buttons show disabled.
    void DrawCaptionButtons(CDC* pDC) override;
    // Back, Forward and the pages menu act on the hosted pane; then the mini
    // frame's own handling.
    UINT OnPressButtons(UINT nHit) override;
    // An existing button of the hit code is kept; 23 and 24 are left-aligned
    // plain buttons, 25 a menu button; a new button goes to the head of the list.
    void AddButton(UINT nHit) override;
    // The mini frame's tracking, suspended while the pages menu is shown.
    void TrackCaptionButtons(CPoint point) override;
    void StopTrackingCaptionButtons() override;

    // The hosted tasks pane, or NULL.
    CQelPTasksPane* GetTasksPane() const;

    BOOL m_bMenuOpen;  // the pages menu of button 25 is shown

protected:
    afx_msg void OnNcPaint();
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
