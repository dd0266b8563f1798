// CQelPToolbarCustomize: the customization sheet. This build carries what its
// keyboard, user tools and mouse pages and the button dialogs ask of it: the
// frame it customizes, the command catalogue by category (buttons that stand
// for commands, kept by the sheet), the command names, and the hooks an
// application overrides to check key assignments, tool edits and image edits.
// The sheet's own pages, its toolbar and menu handling and customize mode come
// with the customization dialog itself.
#pragma once
#include <afxtempl.h>

#include "CQelPPropertySheet.h"

class CQelPToolbarButton;
class CQelPUserTool;

class CQelPToolbarCustomize : public CQelPPropertySheet {
    DECLARE_DYNAMIC(CQelPToolbarCustomize)
public:
    explicit CQelPToolbarCustomize(CFrameWnd* pWndParentFrame, LPCTSTR lpszCaption = L"自定义");
    ~CQelPToolbarCustomize() override;

    // Catalogue. The sheet keeps a copy of the button under the category and
    // under the all-commands category.
    void AddButton(LPCTSTR lpszCategory, const CQelPToolbarButton& button);
    // The buttons of a category, NULL when there is no such category.
    CObList* GetCategoryButtons(LPCTSTR lpszCategory) const;
    const CString& GetAllCommandsCategory() const { return m_strAllCommands; }

    // Fills the combo with the categories holding at least one command button
    // (bCommandsOnly: id neither 0 nor -1) in the order they were made, then
    // the all-commands category; item data = the category's button list.
    virtual void FillCategoriesComboBox(CComboBox& wndCategory, BOOL bCommandsOnly = TRUE) const;
    // Fills the list with every command of the all-commands category: text =
    // its name, item data = the command id.
    virtual void FillAllCommandsList(CListBox& wndListOfCommands) const;
    // The name of a command in the catalogue (its menu path when it has one),
    // empty when the sheet knows none.
    virtual CString GetCommandName(UINT uiCmd) const;
    // How many buttons of the list bear the text.
    static int CountMatchingNames(const CObList& buttons, LPCTSTR lpszText);

    // Hooks: TRUE lets a key be assigned; the tools page's start and the
    // change of the tool it shows; TRUE lets the tools page be left.
    virtual BOOL OnAssignKey(ACCEL* pAccel) { return TRUE; }
    virtual void OnToolsPageInit() {}
    virtual void OnBeforeToolChange(CQelPUserTool* pSelTool) {}
    virtual void OnAfterToolChange(CQelPUserTool* pSelTool) {}
    virtual BOOL ValidateTools(const CObList& lstTools) { return TRUE; }
    // Runs the image editor on the bitmap; TRUE when the user left it with OK.
    virtual BOOL EditToolbarImage(CWnd* pWndParent, CBitmap& bitmap, int nBitsPerPixel = -1);

    CFrameWnd* GetParentFrame() const { return m_pParentFrame; }

protected:
    struct Category {
        CString name;
        CObList* buttons;
    };
    CFrameWnd* m_pParentFrame;                       // the frame customized
    CString m_strAllCommands;                        // name of the category with every command ("所有命令")
    CArray<Category, const Category&> m_categories;  // in creation order; the lists own their buttons
};
