// CQelPMenuBar: the frame's menu bar, a toolbar that shows the frame's
// current menu as one row of text buttons (a menu button per popup item, a
// plain button per command item, a separator per separator) and takes the
// place of the frame's window menu. Every menu handle it shows (the frame's
// default menu and the shared menu of every multi-document template) keeps a
// layout of its own in the menu hash: switching menus saves the layout being
// left before the next one is loaded or built, so a customization of one
// menu never shows in another.
//
// While an MDI child is maximized the bar shows the child's system-menu icon
// first and its minimize, restore and close buttons last (before the
// chevron), right-aligned one pixel apart; it can carry a help combo box
// before them. It writes every menu's layout below the section "QelMenuBar"
// (key "%sQelToolBar-<id><owner in hex>", owner the template's resource id,
// 0 for the default menu), rebuilds a menu whose resource changed and tells
// its owner with QelTOOLBAR_RESETMENU, resets all menus to the resources,
// and re-opens a menu with all its commands on a double click or after
// resting on it. The library frames create it, register it and feed it
// their menus.
//
// While the bar is customized nothing can be dropped before the maximized
// child's icon, among its buttons or after the help combo, and a bar in
// hidden mode stays shown.
#pragma once
#include "CQelPToolBar.h"

class CQelPFrameImpl;
class CQelPMenuPage;
class CQelPToolbarComboBoxButton;
class CQelPToolbarMenuButton;

class CQelPMenuBar : public CQelPToolBar {
    DECLARE_SERIAL(CQelPMenuBar)
public:
    CQelPMenuBar();
    ~CQelPMenuBar() override;

    // ---- Operations the class introduces, in the order of its table --------------------------------
    // Shows a menu: the layout of the menu being left goes to the hash, the
    // new menu's comes from it or is built from the menu. The shown menu
    // again changes nothing outside customization unless bForceUpdate (in
    // maximize mode the mode is left off for the caller's next
    // SetMaximizeMode). A NULL menu is stored and leaves the buttons.
    virtual void CreateFromMenu(HMENU hMenu, BOOL bDefaultMenu = FALSE, BOOL bForceUpdate = FALSE);
    // Adds (a maximized child given) or removes the MDI child's buttons.
    virtual void SetMaximizeMode(BOOL bMax, CWnd* pWnd = NULL, BOOL bRecalcLayout = TRUE);
    // Puts the MDI child's buttons back after a temporary switch-off.
    virtual void RestoreMaximizeMode(BOOL bRecalcLayout);
    // One original item per top-level item of the menu resource (with the
    // workspace's resource tracking); FALSE with the list left empty when
    // there is no workspace, no tracking, id 0 or no such resource.
    virtual BOOL BuildOriginalItems(UINT uiMenuResID);
    // Called after the default menu was loaded again from the resources.
    virtual void OnDefaultMenuLoaded(HMENU /*hMenu*/) {}

    // ---- Control bar and toolbar overrides ---------------------------------------------------------
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL CanBeClosed() const override { return FALSE; }
    // Every menu's layout below "QelMenuBar". LoadState answers TRUE (a menu
    // without a usable layout is rebuilt from the menu); SaveState answers
    // FALSE when a menu's layout could not be written.
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    int GetAvailableExpandSize() const override;
    // The frame's menu of bars never offers the menu bar.
    BOOL AllowsListing() const override { return FALSE; }
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = 0xE806) override;
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(1, 1, 1, 1),
                  UINT nID = 0xE806) override;
    void ResetImages() override;
    int GetRowHeight() const override;
    int GetColumnWidth() const override;
    BOOL AllowsExtraButtonSize() const override { return FALSE; }
    BOOL AllowsTextLabels() const override { return FALSE; }
    BOOL CanBeRestored() const override { return TRUE; }
    // Every menu back to its resource.
    void RestoreOriginalState() override;
    BOOL OnSetDefaultButtonText(CQelPToolbarButton* pButton) override;
    void AdjustLocations() override;
    virtual BOOL CanRemainHidden() const { return m_bHiddenMode; }
    void OnChangeHot(int iHot) override;
    CSize CalcLayout(DWORD dwMode, int nLength = -1) override;
    // The toolbar's drop position kept off the maximized child's buttons and
    // before the help combo.
    int FindDropIndex(CPoint point, CRect& rectDrag) const override;
    // Hidden mode is suspended while the bar is customized.
    void OnCustomizeModeChanged(BOOL bCustomize) override;
    // The MDI buttons send their system command to the active MDI child.
    BOOL OnSendCommand(CQelPToolbarButton* pButton) override;
    // Buttons of this bar are text-only menu titles.
    virtual BOOL IsPureMenuButton(CQelPToolbarButton* pButton) const;
    int CalcMaxButtonHeight() override;

    // ---- Other operations ---------------------------------------------------------------------------
    void SetDefaultMenuResId(UINT uiResId) { m_uiDefMenuResId = uiResId; }
    UINT GetDefaultMenuResId() const { return m_uiDefMenuResId; }
    HMENU GetMenu() const { return m_hMenu; }
    HMENU GetDefaultMenu() const { return m_hDefaultMenu; }
    BOOL IsMaximizeMode() const { return m_bMaximizeMode; }
    int GetSystemButtonsCount() const { return m_nSystemButtonsCnt; }
    // A help combo box (id, width, prompt) at the bar's end from the next build on; id 0 removes none.
    void EnableHelpCombobox(UINT uiID, LPCTSTR lpszPrompt = NULL, int nComboBoxWidth = 150);
    // Every menu title draws a drop-down arrow, not only a title that is a
    // command with a menu of its own; off after construction. The titles on
    // the bar take the setting at once.
    void SetMenuTitleArrows(BOOL bArrows);
    BOOL HasMenuTitleArrows() const { return m_bMenuTitleArrows; }
    CQelPToolbarComboBoxButton* GetHelpComboButton() const;
    // Where the popup of a button of a floating multi-row bar opens: 4 first
    // of its row, 3 ends its row, 2 inside the first row, 1 inside a later
    // row; -1 on a docked or one-row bar or for a foreign button.
    int GetFloatPopupDirection(CQelPToolbarMenuButton* pButton);
    static CFont* GetMenuFont(BOOL bHorz = TRUE);
    // The text of the first item with the command, depth-first; FALSE for a
    // NULL menu, id 0 or -1, or when no item has it.
    static BOOL FindMenuStringById(HMENU hMenu, UINT uiMenuID, CString& strText);
    void SetHiddenMode(BOOL bHide = TRUE);
    void HideIfShownTemporarily();
    void AccNotifyFocus();
    static void SetRecentlyUsedMenus(BOOL bOn);
    static BOOL IsRecentlyUsedMenus();
    static void SetShowAllCommands(BOOL bShowAllCommands);
    static BOOL IsShowAllCommands();

    // ---- The customization sheet's menus page ----------------------------------------------------
    // The menus page registers itself while it is open (NULL: none); after a
    // reset the bar has it select the menu the bar shows.
    void SetMenuPage(CQelPMenuPage* pPage) { m_pMenuPage = pPage; }
    CQelPMenuPage* GetMenuPage() const { return m_pMenuPage; }

    // The class of the buttons made for popup items.
    CRuntimeClass* m_pMenuButtonRTC;
    BOOL m_bShownTemporarily;  // the frame showed the hidden bar for keyboard use

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnCancelMode();
    DECLARE_MESSAGE_MAP()

    // The implementation object of a library frame parent, else NULL.
    CQelPFrameImpl* GetFrameImpl() const;
    // The MDI frame that the bar belongs to, NULL when the parent is not one.
    CMDIFrameWnd* GetMDIFrame() const;
    // Index one past the last menu button (the MDI buttons and the chevron follow).
    int GetMenuButtonsEnd() const;
    // The system-menu and MDI buttons of a child, from the stored system menu.
    void AddMDIButtons(CWnd* pChild, BOOL bCount);
    void CalcSysButtonSize();
    // The has-images flag from the buttons other than the MDI ones.
    void UpdateHasImages();
    BOOL HasHelpCombo() const;
    void AddHelpCombo();
    BOOL IsMenuOpen() const;
    // The layouts of the template menus and the default menu (owner id 0)
    // in turn, as (menu, owner id) pairs; answers the number of templates.
    INT_PTR GetMenuLayouts(CArray<HMENU, HMENU>& menus, CArray<UINT, UINT>& ids) const;
    // The end of LoadState and SaveState: maximize mode back, the size
    // updated (SaveState), the frame's layout after a successful load, the
    // bar laid out again.
    void RestoreAfterState(BOOL bMaximize, BOOL bLoaded, BOOL bUpdateSize = FALSE);

    BOOL m_bHandleDocMenus;       // LoadState and SaveState also handle the templates' menus
    BOOL m_bClearHashOnClose;     // the destructor drops the shown menu's hash entry
    CWnd* m_pParentWnd;           // the parent passed to Create (the MDI frame)
    BOOL m_bMaximizeMode;         // the MDI child's buttons are shown
    BOOL m_bHiddenMode;           // the bar is shown only temporarily
    BOOL m_bHiddenModeSuspended;  // hidden mode is off for the customization under way
    HMENU m_hMenu;                // the shown menu
    HMENU m_hDefaultMenu;         // the frame's default menu
    HMENU m_hSysMenu;             // the maximized child's system menu, NULL without a system-menu button
    HICON m_hSysIcon;             // the maximized child's small icon
    UINT m_uiDefMenuResId;        // resource id of the default menu
    int m_nSystemButtonsCnt;      // MDI buttons at the end (0 to 3)
    int m_nSystemButtonsCntMax;   // the count when maximize mode was last left
    BOOL m_bHaveButtons;          // some non-MDI button shows an image
    CSize m_szSystemButton;       // size of one MDI button
    UINT m_uiHelpComboID;         // the help combo's command, 0 none
    int m_nHelpComboWidth;
    CString m_strHelpComboPrompt;
    CQelPMenuPage* m_pMenuPage = NULL;  // the open menus page of the customization sheet
    BOOL m_bMenuTitleArrows = FALSE;    // every menu title draws a drop-down arrow
};
