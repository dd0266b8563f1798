// CQelPGridFilterListDlg: the value list of a column's filter drop-down, a
// resizable child dialog (template 17295) that the drop-down
// (CQelPBaseFilterPopupMenu) embeds under its menu items. A search edit
// narrows the list; the list's first entry, "(<select-all label>)" or, with a
// search text, "(<label>: '<text>')", ticks or clears every value shown, and
// turns indeterminate when the values are ticked one by one. OK (enabled
// while more than one entry is ticked) writes the ticks back into the
// drop-down's record and sends the drop-down's apply command; Cancel closes
// the drop-down and changes nothing.
#pragma once
#include <afxwin.h>

#include "CQelPButton.h"
#include "CQelPCheckListBox.h"
#include "CQelPDialog.h"
#include "CQelPEdit.h"

class CQelPBaseFilterPopupMenu;

class CQelPGridFilterListDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CQelPGridFilterListDlg)
public:
    // The command OK sends and the values the list shows (copied).
    CQelPGridFilterListDlg(UINT nApplyCommand, const CStringList& lstValues);

    // The list anew from the drop-down's values and the search text.
    virtual void FillList();
    // The popup shows no menu items above the dialog.
    void SetNoMenuItems(BOOL bNoMenuItems) { m_bNoMenuItems = bNoMenuItems; }
    CQelPCheckListBox& GetList() { return m_wndList; }
    CQelPEdit& GetSearchEdit() { return m_wndSearch; }
    const CStringList& GetValues() const { return m_lstValues; }
    UINT GetApplyCommand() const { return m_nApplyCommand; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // Binds the controls (before themed drawing would bind its own objects)
    // and the search text.
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    // The drop-down that embeds the dialog; NULL for any other parent.
    CQelPBaseFilterPopupMenu* GetFilterPopup() const;
    // OK is enabled while more than one entry is ticked.
    void UpdateOkButton();

    afx_msg void OnSearchChange();
    afx_msg void OnCheckChange();
    DECLARE_MESSAGE_MAP()

    CQelPButton m_btnOK;          // OK (IDOK)
    CQelPButton m_btnCancel;      // Cancel (IDCANCEL)
    CQelPEdit m_wndSearch;        // the search edit (17296)
    CQelPCheckListBox m_wndList;  // the values (17297), the select-all entry first
    CString m_strSearch;          // the search edit's text, as last exchanged
    UINT m_nApplyCommand;         // sent on OK
    CStringList m_lstValues;      // the values the list shows, in order
    BOOL m_bNoMenuItems;          // no menu items above: Up and Tab stay in the dialog
    CString m_strSelectAll;       // the select-all label (string 17301)
};
