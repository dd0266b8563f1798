// CQelPToolbarCustomize: the modeless "自定义" sheet through which the user
// rearranges the toolbars and menus of a frame. It owns its pages (commands,
// toolbars, user tools, keyboard, menus, mouse, the application's extra pages
// and options, in that order; a page is added only when what it edits
// exists) and the command catalogue: every command the application offers,
// grouped into named categories, each held as a copy of a toolbar button that
// the pages list and the user drags onto bars and menus. A command in several
// categories is also once in the category of every command ("所有命令").
//
// Creating its window switches the frame into customize mode: the frame's
// other child windows are disabled, every toolbar turns to its customize
// behaviour and the frame hears QelTOOLBAR_CUSTOMIZE (TRUE, 0). The window's
// end reverses that, gives the focus back to the frame and deletes the sheet.
// Every change on a page takes effect at once on the live bars, menus and
// managers; the sheet stores nothing. While its window exists it is the
// process-wide QelCustomizeSheet.
//
// The frame's toolbars-menu command never enters the catalogue; an MDI
// frame's windows-dialog command joins the category of its window menu when
// the frame shows that command always.
#pragma once
#include <afxtempl.h>

#include "CQelPButton.h"
#include "CQelPPropertySheet.h"

class CQelPCustomizePage;
class CQelPKeyboardPage;
class CQelPMenuPage;
class CQelPMousePage;
class CQelPOptionsPage;
class CQelPToolBar;
class CQelPToolbarButton;
class CQelPToolbarsPage;
class CQelPToolsPage;
class CQelPUserTool;

// Option bits of the sheet (its constructor's uiFlags).
enum {
    QEL_CUSTOMIZE_MENU_SHADOWS = 0x1,     // the menus page shows its menu-shadow box
    QEL_CUSTOMIZE_TEXT_LABELS = 0x2,      // the toolbars page shows its text-labels box
    QEL_CUSTOMIZE_LOOK_2000 = 0x4,        // the options page offers the look-2000 box (base look only)
    QEL_CUSTOMIZE_MENU_ANIMATIONS = 0x8,  // the menus page shows the menu animations
    QEL_CUSTOMIZE_NOHELP = 0x10,          // no Help button
    QEL_CUSTOMIZE_CONTEXT_HELP = 0x20,    // help per control: F1, the caption's help button, right click
    QEL_CUSTOMIZE_NOTOOLS = 0x80,         // no user tools page
    QEL_CUSTOMIZE_MENU_AMPERS = 0x100,    // command names keep the "&" of their menu texts
    QEL_CUSTOMIZE_NO_LARGE_ICONS = 0x200  // the options page offers no large icons
};

class CQelPToolbarCustomize : public CQelPPropertySheet {
    DECLARE_DYNAMIC(CQelPToolbarCustomize)
public:
    // The sheet of a frame; with bAutoSetFromMenus the commands of the
    // application's menus are gathered at once, each top-level popup a
    // category. pCustomPages: run-time classes of extra pages (or NULL).
    explicit CQelPToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus = FALSE,
                                   UINT uiFlags = QEL_CUSTOMIZE_MENU_SHADOWS | QEL_CUSTOMIZE_TEXT_LABELS |
                                                  QEL_CUSTOMIZE_MENU_ANIMATIONS,
                                   CList<CRuntimeClass*, CRuntimeClass*>* pCustomPages = NULL);
    ~CQelPToolbarCustomize() override;

    // ---- Operations the class introduces, in the order of its table --------
    virtual void FillAllCommandsList(CListBox& wndListOfCommands) const;
    virtual void OnToolsPageInit() {}
    virtual void OnBeforeToolChange(CQelPUserTool* /*pSelTool*/) {}
    virtual void OnAfterToolChange(CQelPUserTool* /*pSelTool*/) {}
    // FALSE keeps the user on the tools page and the sheet open.
    virtual BOOL ValidateTools(const CObList& /*lstTools*/) { return TRUE; }
    // TRUE lets the keyboard page assign the key.
    virtual BOOL OnAssignKey(ACCEL* /*pAccel*/) { return TRUE; }
    // Creates the modeless window and enters customize mode; FALSE when the
    // window cannot be made (customize mode is then not entered and the
    // object stays with the caller).
    virtual BOOL Create();
    // Runs the image editor on the bitmap; TRUE when the user left it with OK.
    virtual BOOL EditToolbarImage(CWnd* pWndParent, CBitmap& bitmap, int nBitsPerPixel = -1);

    // ---- Catalogue -----------------------------------------------------------
    // Adds a copy of the button to the category (before the entry at
    // iInsertAfter when it exists, else at the end) and to the all-commands
    // category; skipped commands, empty names and duplicates add nothing.
    void AddButton(LPCTSTR lpszCategory, const CQelPToolbarButton& button, int iInsertAfter = -1);
    // The commands of a menu tree (popup buttons too with bPopupButtons),
    // into the category, or each top-level popup's own with the auto flag.
    void AddMenuCommands(const CMenu* pMenu, BOOL bPopupButtons, LPCTSTR lpszCategory = NULL,
                         LPCTSTR lpszMenuPath = NULL);
    // One command per user tool (image 0, its label).
    void AddUserToolCommands(LPCTSTR lpszCategory);
    // The shared menus of the multi-document templates, then the frame's
    // default menu (or the menu bar's).
    void AddFrameMenus();
    // Lets the toolbars page offer New, Rename and Delete; before its window exists.
    void EnableUserDefinedToolbars(BOOL bEnable = TRUE);
    // The category names in order (each only when it holds a command unless
    // bAllCategories), then the all-commands category, last even when it
    // does not exist yet; item data = the category's button list (or NULL).
    void FillCategoriesComboBox(CComboBox& wndCategory, BOOL bAllCategories = TRUE) const;
    void FillCategoriesListBox(CListBox& wndCategory, BOOL bAllCategories = TRUE) const;
    // The text of the first all-commands button with the command, NULL when none.
    LPCTSTR GetCommandName(UINT uiCmd) const;
    // The buttons of a category, NULL when there is no such category.
    CObList* GetCategoryButtons(LPCTSTR lpszCategory) const;
    const CString& GetAllCommandsCategory() const { return m_strAllCommands; }
    const CStringList& GetCategoryNames() const { return m_lstCategories; }
    // How many buttons of the list bear exactly the text.
    static int CountMatchingNames(LPCTSTR lpszText, const CObList& buttons);

    // ---- Customize mode --------------------------------------------------------
    // A toolbar was shown or hidden while this sheet is open.
    void OnShowToolbar(CQelPToolBar* pBar, BOOL bShow);
    // Enables or disables the frame's other windows, switches every toolbar
    // and tells the frame (QelTOOLBAR_CUSTOMIZE).
    void SetFrameCustomizeMode(BOOL bCustomize);

    CFrameWnd* GetParentFrame() const { return m_pParentFrame; }
    UINT GetFlags() const { return m_uiFlags; }
    // The pages (the tools page is NULL with QEL_CUSTOMIZE_NOTOOLS).
    CQelPCustomizePage* GetCommandsPage() const { return m_pCustomizePage; }
    CQelPToolbarsPage* GetToolbarsPage() const { return m_pToolbarsPage; }
    CQelPToolsPage* GetToolsPage() const { return m_pToolsPage; }
    CQelPKeyboardPage* GetKeyboardPage() const { return m_pKeyboardPage; }
    CQelPMenuPage* GetMenuPage() const { return m_pMenuPage; }
    CQelPMousePage* GetMousePage() const { return m_pMousePage; }
    CQelPOptionsPage* GetOptionsPage() const { return m_pOptionsPage; }
    const CObList& GetCustomPages() const { return m_lstCustomPages; }

    // The pairs (control id, help context id) of the pages' controls, ended by 0, 0.
    static const DWORD* GetContextHelpIds();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

    // The help calls: the application's WinHelp and the workspace's context
    // help menu.
    virtual void ShowWinHelp(DWORD_PTR dwData, UINT nCmd);
    virtual void ShowContextHelp(CWnd* pWnd, const DWORD* lpdwHelpIDs);
    // Tells the frame that the user asked for help on the active page.
    void SendHelpRequest();

    CMap<CString, LPCTSTR, CObList*, CObList*> m_ButtonsByCategory;  // the catalogue (lists and buttons owned)
    CStringList m_lstCategories;  // names in order of first use, all-commands excluded
    CQelPCustomizePage* m_pCustomizePage;
    CQelPToolbarsPage* m_pToolbarsPage;
    CQelPKeyboardPage* m_pKeyboardPage;
    CQelPMenuPage* m_pMenuPage;
    CQelPMousePage* m_pMousePage;
    CQelPOptionsPage* m_pOptionsPage;
    CQelPToolsPage* m_pToolsPage;  // NULL with QEL_CUSTOMIZE_NOTOOLS
    CObList m_lstCustomPages;      // the extra pages (owned)
    CString m_strAllCommands;      // "所有命令"
    CFrameWnd* m_pParentFrame;     // the frame customized, the sheet's parent
    BOOL m_bAutoSetFromMenus;
    UINT m_uiFlags;
    BOOL m_bMenuAmpersands;           // QEL_CUSTOMIZE_MENU_AMPERS
    UINT m_uiControlbarsMenuEntryID;  // the frame's toolbars-menu command, 0 none
    CQelPButton m_wndHelpButton;      // takes over a Help button that is no library button
    BOOL m_bInCreate;                 // Create is making the window
};

// The customization sheet while its window exists, NULL otherwise.
extern CQelPToolbarCustomize* QelCustomizeSheet;
