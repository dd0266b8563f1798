// CQelPMousePage: the "鼠标" page of the customization sheet. For each view the
// application registered with the mouse manager, the command a double click in
// that view runs, or none. Every choice goes into the mouse manager at once.
#pragma once
#include "CQelPListBox.h"
#include "CQelPListCtrl.h"
#include "CQelPPropertySheet.h"
#include "CQelPStatic.h"

class CQelPMousePage : public CQelPPropertyPage {
    DECLARE_DYNCREATE(CQelPMousePage)
public:
    CQelPMousePage();
    ~CQelPMousePage() override;

    int m_iCurrViewId;         // view whose setting is shown, -1 until one is selected
    CImageList m_ViewsImages;  // one icon per view that has one
    CQelPListCtrl m_wndListOfViews;
    CQelPListBox m_wndListOfCommands;
    CQelPStatic m_wndCommandDescription;
    CString m_strCommandDescription;

    afx_msg void OnViewChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnNoDoubleClick();
    afx_msg void OnUseDoubleClick();
    afx_msg void OnSelChangeCommand();

    // Enables the commands and the description; disabling also clears the
    // selection and the description.
    void EnableCommandControls(BOOL bEnable = TRUE);
    // Shows the command selected at the top of the list with its
    // description; FALSE when the list does not hold it.
    BOOL SelectCommand(UINT uiCmd);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    CString DescriptionOf(UINT uiCmd) const;
    DECLARE_MESSAGE_MAP()
};
