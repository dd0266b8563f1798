// CQelPToolbarMenuButton: the toolbar button that carries a menu. It owns a
// list of sub-buttons, each itself a menu button, describing the items of one
// menu level; an item that has sub-buttons (or the command -1) opens a
// sub-menu. Its role follows the window it stands in:
//   - on a toolbar: a drop-down button (a pure menu button, or a split button
//     whose main part sends its command and whose arrow opens the menu);
//   - on a popup menu bar: a menu item, drawn by DrawMenuItem (image column,
//     label, right-aligned shortcut, sub-menu arrow, check marks, system
//     glyphs, the disabled look and the bold default item).
// A click (or, on a menu item, the menu show delay) opens a CQelPPopupMenu
// filled from the sub-buttons through a menu handle made by CreateMenu; the
// list converts to and from menu handles (CreateFromMenu, CreateMenu), and
// the archive of the base button is extended with the tear-off id, the
// palette fields and the sub-button list.
//
// Command ids: 0 a separator (a menu title on a menu bar), -1 an item that
// opens a sub-menu, -2 a label item; any other value is a command.
//
// On the menu bar a button is a menu title: text only, and an arrow only for
// a title that is also a command (the menu bar has no setting that gives
// every title an arrow).
//
// CQelPShowAllButton, the last item of a short menu that expands it to all
// its commands, is declared at the end.
#pragma once
#include "CQelPToolbarButton.h"

class CQelPBaseRibbonElement;
class CQelPPopupMenu;

// Command ids of menu items that are no command: a submenu and a label.
inline constexpr UINT QelMenuSubMenuId = (UINT)-1;
inline constexpr UINT QelMenuLabelId = (UINT)-2;

class CQelPToolbarMenuButton : public CQelPToolbarButton {
    DECLARE_SERIAL(CQelPToolbarMenuButton)
public:
    CQelPToolbarMenuButton();
    // A button of a command with the items of a menu (NULL or an invalid
    // handle: none), an image (-1: the command manager's) and a text.
    CQelPToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = NULL, BOOL bUserButton = FALSE);
    ~CQelPToolbarMenuButton() override;

    // ---- Operations the class introduces, in the order of its table ----------
    // Opens the popup menu; FALSE when one is open already, when there is no
    // menu to show or when the window cannot be created.
    virtual BOOL OpenPopupMenu(CWnd* pWnd = NULL);
    // Replaces the sub-buttons by the items of a menu (sub-items take this
    // button's own class).
    virtual void CreateFromMenu(HMENU hMenu);
    // A new menu built from the sub-buttons (the caller owns it); NULL for a
    // real command without items that is not menu-only, or when Windows
    // refuses an item.
    virtual HMENU CreateMenu() const;
    // A new, not yet created popup menu object.
    virtual CQelPPopupMenu* CreatePopupMenu();
    virtual void OnAfterCreatePopupMenu() {}
    // TRUE lets a button open a popup that it fills itself without a handle.
    virtual BOOL IsEmptyMenuAllowed() const { return FALSE; }
    virtual BOOL CanJoinMenuBorder() const { return TRUE; }
    // TRUE tells the popup menu bar that the item handled its own click.
    virtual BOOL OnClickMenuItem() { return FALSE; }
    // While this button's menu is open the toolbar does not switch menus.
    virtual BOOL BlocksMenuSwitch() const { return FALSE; }
    // A split menu item (command part and arrow part).
    virtual BOOL HasSplitArrow() const { return FALSE; }
    virtual BOOL IsTearOffMenu() const { return m_uiTearOffBarID != 0; }
    // Stores the tear-off id; the tear-off manager's use counts follow.
    virtual void SetTearOff(UINT uiBarID);

    // ---- Overrides of the button ----------------------------------------------
    void Serialize(CArchive& ar) override;
    void CopyFrom(const CQelPToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    void OnParentChanged(CWnd* pWndParent) override;
    BOOL HasHotBorder() const override { return FALSE; }
    void OnCancelMode() override;
    BOOL OnHelpClick(CWnd* pWnd) override { return OnClick(pWnd, FALSE); }
    int DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    BOOL IsMenuOpen() override { return m_pPopupMenu != NULL; }
    BOOL OnBeforeDrag() const override;
    void OnAltDragDrop() override;
    void RestoreDefaultImage() override;
    BOOL IsSameCommand(const CQelPToolbarButton& other) const override;
    BOOL FillAccessibilityData(CWnd* pParent, QelAccessibilityData& data) override;
    void SetRadio() override;

    // ---- Menu items -------------------------------------------------------------
    // Paints the button as an item of a popup menu bar. With bContentOnly the
    // highlight and the image column's background are left to the caller.
    void DrawMenuItem(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bCustomizeMode = FALSE,
                      BOOL bHighlight = FALSE, BOOL bGrayDisabledButtons = FALSE, BOOL bContentOnly = FALSE);
    // The image column of the item.
    void GetImageRect(CRect& rectImage) const;
    // The text indent and the sub-menu arrow's width of menu items.
    static void GetMenuItemMetrics(int& nTextIndent, int& nArrowWidth);

    const CObList& GetCommands() const { return m_listCommands; }
    // The item has sub-buttons (it opens a sub-menu).
    BOOL HasSubMenu() const { return !m_listCommands.IsEmpty(); }
    BOOL IsDroppedDown() const { return m_pPopupMenu != NULL; }
    BOOL IsMenuOnly() const { return m_bMenuOnly; }
    // The list-mode popup menu that shows this item, or NULL.
    CQelPPopupMenu* GetListPopup() const;

    CObList m_listCommands;        // the sub-buttons in menu order (owned)
    BOOL m_bDrawDownArrow;         // bar: a drop-down arrow; menu: a sub-menu arrow
    BOOL m_bMenuMode;              // the button is an item of a popup menu bar
    CQelPPopupMenu* m_pPopupMenu;  // the open popup menu, NULL while closed
    BOOL m_bDefault;               // the menu's default item (bold)
    BOOL m_bClickedOnMenu;         // the last click opened the menu (arrow part)
    BOOL m_bDelayedPopup;          // the sub-menu waits for the menu show delay to close
    BOOL m_bMenuOnly;              // a command used only as a menu: no command part
    UINT m_uiTearOffBarID;         // command id of the tear-off bar, 0 when none
    BOOL m_bIsRadio;               // the check mark is a radio bullet
    CWnd* m_pWndMessage;           // receives the popup's commands; NULL: the parent menu's
    BOOL m_bMenuPaletteMode;       // the popup shows the items as a palette of images
    int m_nPaletteRows;            // rows of the palette
    BOOL m_bDownGlyph;             // the sub-menu arrow points down
    BOOL m_bOpenAtCorner;          // on a horizontal bar the menu opens at the top-right corner
    CRect m_rectArrow;             // the drop-down arrow on a bar, client coordinates
    CRect m_rectButton;            // the split-arrow part of a split menu item
    // The ribbon element the item stands for (not owned; NULL: none): the
    // ribbon bar draws the item's image with it before looking the command up.
    CQelPBaseRibbonElement* m_pRibbonElement = NULL;

protected:
    void RemoveAllSubButtons();
    // The frame asked to draw the item's image: the active in-place frame,
    // else the bar's top-level frame; the main window without a bar.
    CWnd* GetMenuImageFrame() const;
    // The text of an item as drawn: shortened with "...", mnemonics handled.
    CString PrepareLabel(CDC* pDC, CString strLabel, int cxRoom, BOOL bCustomizeMode) const;
};

// The last item of a menu that hides rarely used commands: a click shows all
// the commands of its menu.
class CQelPShowAllButton : public CQelPToolbarMenuButton {
    DECLARE_DYNCREATE(CQelPShowAllButton)
public:
    CQelPShowAllButton();

    CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    BOOL OpenPopupMenu(CWnd* pWnd = NULL) override;
    int OnToolHitTest(const CWnd* pWnd, TOOLINFO* pTI) override;
};
