// CQelPMenuButton: the library push button with a drop-down arrow that opens
// a menu. The menu is tracked modally (by the system or by the library's
// context menu manager); a chosen command is kept in MenuResult and reported
// to the parent as one BN_CLICKED. In split mode (DefaultClick) only the
// arrow part opens the menu and the rest of the button clicks normally.
// Space, Down and Enter open the menu too.
//
// The fields of the popup-dialog mode (a CQelPDialog shown in a popup
// instead of a menu) are kept, and a second activation closes an open popup
// dialog (ClosePopupDlg); the dialog opens in a dialog popup menu
// (CQelPDlgPopupMenu) below the button.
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
    virtual void ClosePopupDlg(LPCTSTR lpszEditValue, BOOL bOK);
    // The popup that showed the popup dialog is gone.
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
    DECLARE_MESSAGE_MAP()

    int GetArrowWidth() const;
};
