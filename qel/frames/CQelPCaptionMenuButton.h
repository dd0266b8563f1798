// CQelPCaptionMenuButton: a caption button that opens a popup menu at its
// bottom-right corner and remembers the command chosen there (0 when the
// menu was dismissed). Mini frames use it for their toolbar options. While
// its menu is tracked the button is drawn pushed.
#pragma once
#include "CQelPCaptionButton.h"

class CQelPCaptionMenuButton : public CQelPCaptionButton {
    DECLARE_DYNAMIC(CQelPCaptionMenuButton)
public:
    CQelPCaptionMenuButton();
    explicit CQelPCaptionMenuButton(UINT nHit, BOOL bLeftAlign = FALSE);
    ~CQelPCaptionMenuButton() override;

    // Nothing when hidden; else the look's caption button (no glyph id).
    void OnDraw(CDC* pDC, BOOL bActive, BOOL bHorz = TRUE, BOOL bMaximized = TRUE, BOOL bDisabled = FALSE) override;
    // Tracks the menu at the button's bottom-right corner (screen) for the
    // owner window whose non-client area holds the button; the chosen
    // command lands in m_nMenuResult.
    void ShowMenu(HMENU hMenu, CWnd* pWndOwner);
    // The point ShowMenu opens the menu at, for an owner window at rectWindow.
    CPoint MenuPoint(const CRect& rectWindow) const;

    UINT m_nMenuResult;    // the command chosen in the last menu; 0 when none
    BOOL m_bOSMenu;        // TRUE: the system's TrackPopupMenu; FALSE: the context menu manager when there is one
    BOOL m_bMenuIsActive;  // the menu is being tracked

    // The system menu tracking (tests record the calls).
    static BOOL(WINAPI* s_pfnTrackPopupMenu)(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd,
                                             const RECT* prcRect);
};
