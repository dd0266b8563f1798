// CQelPRibbonEditCtrl: the rich edit window (plain-text mode) that a ribbon
// edit element (CQelPRibbonEdit) shows over its edit box. It takes the
// keyboard while the element is edited and keeps the element right:
//   - the element's text follows every change of the window's text;
//   - getting the focus starts the editing and remembers the text, losing
//     it ends the editing and, unless Enter or Escape already handled the
//     edit, sends the element's command with the leaving reason;
//   - Enter confirms (the command with the Enter reason), Escape restores
//     the remembered text; neither then sends a leaving command;
//   - clipboard keys, Tab and the navigation keys of a drop-down edit are
//     routed between the window, the element and its open popup menu;
//   - an empty, idle, enabled window paints the element's prompt text;
//   - on glass (the caption's quick access toolbar or a tab row on glass)
//     the painted window is made opaque.
// The window is created and destroyed by its element.
#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "QelAccessibilityData.h"

class CQelPRibbonEdit;
class CQelPPopupMenu;

class CQelPRibbonEditCtrl : public CRichEditCtrl {
    DECLARE_DYNAMIC(CQelPRibbonEditCtrl)
public:
    explicit CQelPRibbonEditCtrl(CQelPRibbonEdit& edit);
    ~CQelPRibbonEditCtrl() override;

    CQelPRibbonEdit& GetOwnerRibbonEdit() const { return m_edit; }
    // The key and mouse routing (see the header comment).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The window is drawn hot: its element is highlighted, dropped down or
    // focused, or the mouse is over the window.
    BOOL IsHot() const;
    // Ends the editing as losing the focus to that window would (a spin
    // takes the typed text first this way).
    void CommitEditing(CWnd* pNewFocus) {
        // Sent, not called: the kill-focus handling ends in the default
        // window procedure, which must see this message and not the one the
        // caller is handling.
        SendMessage(WM_KILLFOCUS, (WPARAM)(pNewFocus != NULL ? pNewFocus->GetSafeHwnd() : NULL));
    }

    // Accessibility of the window itself: an editable text named as its element.
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) override;

    BOOL m_bTracked;        // a TME_LEAVE request is active
    BOOL m_bIsHighlighted;  // the mouse is over the window (hot)
    BOOL m_bIsContextMenu;  // the window's context menu is shown
    CString m_strOldText;   // the text when the window got the focus

protected:
    // The steps of WM_KEYDOWN; each TRUE when it consumed the key.
    BOOL OnClipboardKey(UINT nChar);
    BOOL OnEnterKey();
    BOOL OnEscapeKey();
    BOOL OnNavigationKey(UINT nChar);
    BOOL OnAutoCompleteKey(UINT nChar);
    BOOL OnLButtonDownMsg(MSG* pMsg);
    BOOL OnMouseMoveMsg(MSG* pMsg);
    // The owner's popup menu is open.
    BOOL IsOwnerMenuOpen() const;
    // The current popup menu shows a ribbon panel.
    static BOOL IsRibbonPanelMenu(CQelPPopupMenu* pMenu);
    // The window inside the popup panel menu that shows the owner.
    BOOL IsInOwnersMenu(CWnd* pWnd) const;
    // Moves the focus to the parent frame without a leaving command.
    void LeaveToFrame();
    // A text of the owner's accessibility record for the window itself;
    // S_FALSE for other children and for an empty text.
    HRESULT OwnerAccString(VARIANT varChild, BSTR* pbstr, CString QelAccessibilityData::*pField);

    BOOL OnChange();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    // The client area of a window on glass becomes opaque after painting.
    void MakeOpaqueOnGlass(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnMouseLeave();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CQelPRibbonEdit& m_edit;  // the owner element, which outlives the window
};
