// CQelPToolbarsPage: the "工具栏" page of the customization sheet: the frame's
// toolbars with a check box each (checked = shown), and Reset, Reset All,
// New, Rename, Delete and the text-labels option for the selected one. The
// list is built when the page starts; later show and hide changes reach it
// through ShowToolbar. New, Rename and Delete need the sheet's user-defined
// toolbars; the frame creates (QelTOOLBAR_CREATE) and deletes
// (QelTOOLBAR_DELETE) the bars.
#pragma once
#include "CQelPButton.h"
#include "CQelPCheckListBox.h"
#include "CQelPPropertySheet.h"

class CQelPToolBar;
class CQelPToolbarCustomize;

class CQelPToolbarsPage : public CQelPPropertyPage {
    DECLARE_DYNCREATE(CQelPToolbarsPage)
public:
    explicit CQelPToolbarsPage(CFrameWnd* pParentFrame = NULL);
    ~CQelPToolbarsPage() override;

    void EnableUserDefinedToolbars(BOOL bEnable) { m_bUserDefinedToolbars = bEnable; }
    // The toolbar's entry takes the check (when the page's window exists).
    void ShowToolbar(CQelPToolBar* pToolBar, BOOL bShow);
    CQelPToolBar* GetSelectedToolbar() const { return m_pSelectedToolbar; }

    CQelPButton m_wndTextLabels;
    CQelPButton m_bntRenameToolbar;
    CQelPButton m_btnNewToolbar;
    CQelPButton m_btnDelete;
    CQelPButton m_btnReset;
    CQelPCheckListBox m_wndToolbarList;  // item data: the toolbar
    BOOL m_bTextLabels;

    afx_msg void OnSelChangeToolbar();
    afx_msg void OnDblClkToolbar();
    afx_msg void OnReset();
    afx_msg void OnResetAll();
    afx_msg void OnNew();
    afx_msg void OnRename();
    afx_msg void OnDelete();
    afx_msg void OnTextLabels();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    CQelPToolbarCustomize* GetCustomizeSheet() const;
    // Asks a Yes/No question (themed when the page is); TRUE for Yes.
    BOOL AskYesNo(const CString& strText);
    // Runs the name dialog with the name; TRUE with the new name on OK.
    virtual BOOL AskToolbarName(CString& strName);
    // Whether the bar belongs on the page.
    BOOL IsListed(CQelPToolBar* pToolBar) const;

    CQelPToolBar* m_pSelectedToolbar;  // NULL when none
    BOOL m_bUserDefinedToolbars;
    CFrameWnd* m_pParentFrame;
};
