// CQelPToolbarMenuButton: a button that opens a popup menu, and every item of
// a popup menu. An item whose command is -1 opens its sub-menu (the HMENU it
// was made from) as a CQelPPopupMenu to its right; the open menu is kept in
// m_pPopupMenu until that menu's window goes.
//
// This build carries the menu items of popup menus: text with shortcut,
// check and radio marks, the sub-menu arrow, drawing through the visual
// manager's menu operations, and opening the sub-menu. Images in menus,
// palette mode, split arrows, tear-off, the archive format and toolbar menu
// buttons come with the toolbars subsystem.
#pragma once
#include "CQelPToolbarButton.h"

class CQelPPopupMenu;

class CQelPToolbarMenuButton : public CQelPToolbarButton {
    DECLARE_SERIAL(CQelPToolbarMenuButton)
public:
    CQelPToolbarMenuButton();
    // hMenu: the sub-menu the item opens (not owned), or NULL.
    CQelPToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = NULL);
    ~CQelPToolbarMenuButton() override;

    void CopyFrom(const CQelPToolbarButton& src) override;
    CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    // The sub-menu this button opened is open.
    BOOL IsMenuOpen() override { return IsDroppedDown(); }
    // Closes the sub-menu that this button opened (one level).
    void OnCancelMode() override;

    // A new, empty popup menu object for the sub-menu.
    virtual CQelPPopupMenu* CreatePopupMenu();
    // Opens the sub-menu to the right of the button; FALSE without one or
    // when the menu cannot be created.
    virtual BOOL OpenPopupMenu(CWnd* pWnd = NULL);
    BOOL HasSubMenu() const { return m_hMenu != NULL && ::IsMenu(m_hMenu); }
    BOOL IsDroppedDown() const { return m_pPopupMenu != NULL; }
    // The list-mode popup menu that shows this item, or NULL.
    CQelPPopupMenu* GetListPopup() const;

    HMENU m_hMenu;                 // the sub-menu (not owned)
    CQelPPopupMenu* m_pPopupMenu;  // the open sub-menu, NULL when closed
    BOOL m_bIsRadio;               // the check mark is a radio dot
    BOOL m_bDefault;               // the menu's default item (bold)

    // The bar the button's menu tears off into (0: the menu cannot be torn off).
    UINT m_uiTearOffBarID = 0;
    void SetTearOff(UINT uiBarID) { m_uiTearOffBarID = uiBarID; }
    BOOL IsTearOffMenu() const { return m_uiTearOffBarID != 0; }
    // The button opens a popup of its own without a menu handle (colour, calendar).
    virtual BOOL IsEmptyMenuAllowed() const { return FALSE; }
};
