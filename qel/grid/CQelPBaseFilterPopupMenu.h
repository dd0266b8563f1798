// CQelPBaseFilterPopupMenu: a popup menu with a value list under its items:
// the drop-down of a column's value filter. It embeds a
// CQelPGridFilterListDlg in a band at its bottom (the logo band, stretched
// to the dialog's height) right of the item bar's image column, grows the
// dialog with itself when the user resizes it, and passes Tab from the items
// into the dialog. Its items sit on a bar of their own class
// (CQelPGridFilterPopupMenuBar). What the ticks mean is the derived
// drop-down's: it answers the four record operations.
#pragma once
#include <afxwin.h>

#include "CQelPGridFilterListDlg.h"
#include "CQelPGridFilterPopupMenuBar.h"
#include "CQelPPopupMenu.h"

class CQelPBaseFilterPopupMenu : public CQelPPopupMenu {
    DECLARE_DYNAMIC(CQelPBaseFilterPopupMenu)
public:
    // The command sent on OK and the values the list shows.
    CQelPBaseFilterPopupMenu(UINT nApplyCommand, const CStringList& lstValues);
    ~CQelPBaseFilterPopupMenu() override;

    // The record the list edits, the derived drop-down's.
    virtual BOOL IsSelectAll() const = 0;
    // TRUE: every value passes (the values ticked so far are dropped); FALSE:
    // only the values added from now on pass.
    virtual void SetSelectAll(BOOL bSelectAll) = 0;
    virtual BOOL IsValueChecked(const CString& strValue) const = 0;
    virtual void AddCheckedValue(const CString& strValue) = 0;
    // Posts the apply command (WM_COMMAND) to the target; FALSE when the
    // target has no window or the post fails.
    virtual BOOL PostFilterCommand(CWnd* pTarget, UINT nCommand);

    CWnd* GetMessageTarget() const { return m_pMessageWnd; }
    CQelPGridFilterListDlg& GetListDlg() { return m_wndDlg; }

    // The items, then the dialog below them.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The embedded item bar.
    CQelPPopupMenuBar* GetMenuBar() override { return &m_wndFilterBar; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CQelPGridFilterPopupMenuBar m_wndFilterBar;  // the items
    int m_nDlgWidth;                             // the dialog area's width: the dialog and the image column
    CQelPGridFilterListDlg m_wndDlg;             // the value list (a child window while the popup lives)
};
