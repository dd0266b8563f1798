// CQelPMenuButton: the library push button with a drop-down arrow that opens
// a menu or a dialog shown as a popup. The menu is tracked modally (by the
// system or by the library's context menu manager); a chosen command is kept
// in MenuResult and reported to the parent as one BN_CLICKED. In split mode
// (DefaultClick) only the arrow part opens the menu and the rest of the
// button clicks normally. Space, Down and Enter open the menu too.
//
// With a popup dialog class the button opens that CQelPDialog inside a dialog
// popup menu (CQelPDlgPopupMenu) below the button and stays active (pushed,
// with StayPressed) until the dialog closes itself: its OK and Cancel reach
// ClosePopupDlg through the CQelPParentMenuButtonPtr the dialog holds. A
// second activation closes the open popup dialog. A button destroyed while
// its popup is open closes the popup and leaves it no pointer to itself.
//
// SizeToContent(TRUE) only computes the size and leaves the window alone.
#pragma once
#include "CQelPButton.h"

class CQelPDialog;

class CQelPMenuButton : public CQelPButton {
    DECLARE_DYNAMIC(CQelPMenuButton)
public:
    CQelPMenuButton();
    ~CQelPMenuButton() override;

    CSize SizeToContent(BOOL bCalcOnly = FALSE) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    virtual void OnBeforeShowPopupDlg(CQelPDialog* pDlg) {}
    // Closes the open popup dialog (its OK or Cancel, or a second activation)
    // and lets the button pop out.
    virtual void ClosePopupDlg(LPCTSTR lpszEditValue, BOOL bOK);
    // The popup that showed the popup dialog is gone (closed by a click
    // outside as well): the button forgets it and pops out.
    void OnPopupDlgClosed();
    virtual void OnShowMenu();

    // The zone of the arrow: the right part of the client rectangle.
    CRect GetArrowZone() const;

    BOOL m_bRightArrow;
    HMENU m_hMenu;
    UINT m_nMenuResult;
    BOOL m_bStayPressed;
    BOOL m_bOSMenu;
    BOOL m_bDefaultClick;
    BOOL m_bMenuIsActive;
    BOOL m_bClickOnMenu;
    CRuntimeClass* m_pPopupDlgClass;
    UINT m_nPopupDlgTemplate;
    CQelPDialog* m_pPopupDlg;
    BOOL m_bPopupResizable;
    BOOL m_bPopupRightAlign;

protected:
    void OnDrawContent(CDC* pDC, CRect rect, UINT uiState) override;

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    int GetArrowWidth() const;
    // The anchor of the menu or popup in screen coordinates.
    CPoint GetMenuAnchor(BOOL bMirrorForRTL) const;
    void ShowPopupDlg();
    void TrackMenu();
    // Pops the button out (pushed, highlighted and active flags cleared).
    void PopOut();
    // Closes an open popup at once and leaves it no pointer to this button.
    void DetachPopupDlg();
};
