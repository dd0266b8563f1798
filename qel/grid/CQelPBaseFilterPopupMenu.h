// CQelPBaseFilterPopupMenu: a popup menu with a value list under its items:
// the drop-down of a column's value filter. It embeds a
// CQelPGridFilterListDlg in a band at its bottom (the logo band, stretched
// to the dialog's height) right of the item bar's image column, grows the
// dialog with itself when the user resizes it, and passes Tab from the items
// into the dialog. What the ticks mean is the derived drop-down's: the base
// keeps the values shown, the apply command and its target, and answers as
// a record that lets every value pass.
#pragma once
#include <afxwin.h>

#include "CQelPGridFilterListDlg.h"
#include "CQelPPopupMenu.h"

class CQelPBaseFilterPopupMenu : public CQelPPopupMenu {
    DECLARE_DYNAMIC(CQelPBaseFilterPopupMenu)
public:
    // The command sent on OK and the values the list shows.
    CQelPBaseFilterPopupMenu(UINT nApplyCommand, const CStringList& lstValues);
    ~CQelPBaseFilterPopupMenu() override;

    // The record the list edits.
    virtual BOOL IsSelectAll() const { return TRUE; }
    // TRUE: every value passes (the values ticked so far are dropped); FALSE:
    // only the values added from now on pass.
    virtual void SetSelectAll(BOOL bSelectAll) {}
    virtual BOOL IsValueChecked(const CString& strValue) const { return FALSE; }
    virtual void AddCheckedValue(const CString& strValue) {}
    // Posts the apply command (WM_COMMAND) to the target; FALSE when the
    // target has no window or the post fails.
    virtual BOOL PostFilterCommand(CWnd* pTarget, UINT nCommand);

    const CStringList& GetValues() const { return m_lstValues; }
    UINT GetApplyCommand() const { return m_nApplyCommand; }
    CWnd* GetMessageTarget() const { return m_pMessageWnd; }
    CQelPGridFilterListDlg& GetListDlg() { return m_wndDlg; }

    // The items, then the dialog below them.
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CQelPGridFilterListDlg m_wndDlg;  // the value list (a child window while the popup lives)
    CStringList m_lstValues;          // the values the list shows, in order
    UINT m_nApplyCommand;             // sent on OK
    int m_nDlgWidth;                  // the dialog area's width: the dialog and the image column
};
