// CQelPCustomizePage: the "命令" page of the customization sheet. The user
// picks a category and sees its commands, each drawn with its image and
// name, with the selected command's description below; dragging a command
// out of the list puts a copy of its button onto a toolbar or menu.
#pragma once
#include "CButtonsTextList.h"
#include "CQelPListBox.h"
#include "CQelPPropertySheet.h"

class CQelPToolbarButton;
class CQelPToolbarCustomize;

class CQelPCustomizePage : public CQelPPropertyPage {
    DECLARE_DYNCREATE(CQelPCustomizePage)
public:
    CQelPCustomizePage();
    ~CQelPCustomizePage() override;

    void SetAllCommandsCategory(LPCTSTR lpszCategory) { m_strAllCommandsCategory = lpszCategory; }
    // Shows the description of the command (none for NULL).
    void ShowCommandDescription(CQelPToolbarButton* pButton);
    CQelPToolbarButton* GetSelectedCommand() const { return m_pSelButton; }

    CQelPListBox m_wndCategory;      // item data: the category's button list
    CButtonsTextList m_wndCommands;  // item data: the catalogue's button
    CString m_strButtonDescription;

    afx_msg void OnSelChangeCategory();
    afx_msg void OnSelChangeCommand();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    CQelPToolbarCustomize* GetCustomizeSheet() const;
    DECLARE_MESSAGE_MAP()

    CQelPToolbarButton* m_pSelButton;  // the command described, NULL when none
    CString m_strAllCommandsCategory;
};
