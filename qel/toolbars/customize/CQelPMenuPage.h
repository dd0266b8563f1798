// CQelPMenuPage: the "菜单" page of the customization sheet. The frame's menu
// bar shows the frame menu chosen here (the default menu or a multi-document
// template's shared menu) and the user edits it on the bar itself; a context
// menu of the context-menu manager opens as a floating popup menu that stays
// open for editing. Every switch of menu and every close of the context popup
// keeps the edits in the menu hash; closing the page shows the bar's former
// menu again. Reset reloads a menu from its resource (or from the manager).
// The page also sets the popup menus' animation and the menu shadows.
#pragma once
#include "CQelPButton.h"
#include "CQelPComboBox.h"
#include "CQelPPropertySheet.h"
#include "CQelPStatic.h"

class CMultiDocTemplate;
class CQelPMenuBar;
class CQelPPopupMenu;
class CQelPToolbarCustomize;

class CQelPMenuPage : public CQelPPropertyPage {
    DECLARE_DYNCREATE(CQelPMenuPage)
public:
    explicit CQelPMenuPage(CFrameWnd* pParentFrame = NULL, BOOL bAutoSet = FALSE);
    ~CQelPMenuPage() override;

    // Called by the menu bar after it reset itself: the entry of the
    // template (NULL: the default menu) becomes selected; without bKeepEdited
    // the bar's current buttons are not stored again. FALSE when no entry has it.
    BOOL SelectMenu(CDocTemplate* pTemplate, BOOL bKeepEdited);
    // The context menu popup tells the page that it goes.
    void OnContextMenuClosed(CQelPPopupMenu* pContextMenu);
    // Stores the open context menu's buttons in the menu hash and remembers
    // where it stands.
    void SaveContextMenu();
    CQelPPopupMenu* GetContextPopup() const { return m_pMenuPopup; }
    CQelPMenuBar* GetMenuBar() const { return m_pMenuBar; }

    // Where the context-menu editor opens (screen coordinates; 100, 100 at start).
    static int m_nContextMenuX;
    static int m_nContextMenuY;

    CQelPStatic m_wndMenuAnimationsLabel;
    CQelPComboBox m_wndMenuAnimations;
    CQelPButton m_wndMenuShadows;
    CStatic m_wndContextFrame;
    CQelPStatic m_wndContextHint;
    CQelPButton m_wndResetMenuButton;
    CQelPStatic m_wndContextMenuCaption;
    CQelPComboBox m_wndContextMenus;
    CQelPStatic m_wndIcon;
    CQelPComboBox m_wndMenuesList;  // item data: the template, NULL for the default menu
    CString m_strMenuDescr;
    CString m_strContextMenuName;
    CString m_strMenuName;
    int m_iMenuAnimationType;
    BOOL m_bMenuShadows;

    afx_msg void OnSelChangeFrameMenu();
    afx_msg void OnResetFrameMenu();
    afx_msg void OnSelChangeContextMenu();
    afx_msg void OnResetContextMenu();
    afx_msg void OnDestroy();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

    CQelPToolbarCustomize* GetCustomizeSheet() const;
    BOOL AskYesNo(const CString& strText);
    // Closes a menu the bar has open and stores its buttons under the menu.
    void StoreMenuBar(HMENU hMenu);

    CQelPMenuBar* m_pMenuBar;      // the bar edited, NULL without one
    HMENU m_hmenuCurr;             // the bar's menu when the page opened
    HMENU m_hmenuSelected;         // the frame menu shown for editing, NULL none
    CQelPPopupMenu* m_pMenuPopup;  // the open context menu, NULL none
    UINT m_uiContextMenuResId;     // its resource id, 0 none
    BOOL m_bIsDefaultMDIMenu;      // the former menu was the default menu
    BOOL m_bAutoSet;               // list the templates' menus
    CFrameWnd* m_pParentFrame;
};
