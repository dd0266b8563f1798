// The buttons a menu bar shows for a maximized MDI child, the way Windows
// does on a standard menu:
//   CQelPToolbarSystemMenuButton  at the left end: the child's small icon; a
//                                 click opens the child's system menu, a double
//                                 click closes the child.
//   CQelPToolbarMenuButtonsButton at the right end: one caption button glyph
//                                 (minimize, restore or close) standing for one
//                                 system command, which the menu bar sends to
//                                 the active child.
// Neither is storable: archives of the bar never hold them and customization
// cannot drag them.
#pragma once
#include "CQelPToolbarMenuButton.h"

class CQelPToolbarSystemMenuButton : public CQelPToolbarMenuButton {
    DECLARE_SERIAL(CQelPToolbarSystemMenuButton)
public:
    CQelPToolbarSystemMenuButton();
    // The items of the system menu become the sub-buttons; a NULL icon takes
    // the application icon.
    CQelPToolbarSystemMenuButton(HMENU hSystemMenu, HICON hIcon);

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CQelPToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnDblClk(CWnd* pWnd) override;
    BOOL IsStorable() const override { return FALSE; }
    void OnCancelMode() override;
    // Only remembers the handle: the system menu is read when the popup opens.
    void CreateFromMenu(HMENU hMenu) override;
    // The popup's menu with the current checked, disabled and greyed states of
    // the system menu's items.
    HMENU CreateMenu() const override;
    // The active MDI child of the popup's frame receives the chosen command.
    void OnAfterCreatePopupMenu() override;
    BOOL CanJoinMenuBorder() const override { return FALSE; }

    // The icon's size on the button: the small icon size, at most the menu
    // button size.
    static CSize GetIconSize();

    HICON m_hIcon;        // drawn on the button (not owned)
    HMENU m_hSystemMenu;  // the child's system menu (not owned)
};

class CQelPToolbarMenuButtonsButton : public CQelPToolbarButton {
    DECLARE_DYNCREATE(CQelPToolbarMenuButtonsButton)
public:
    CQelPToolbarMenuButtonsButton();
    // SC_MINIMIZE, SC_RESTORE or SC_CLOSE.
    explicit CQelPToolbarMenuButtonsButton(UINT uiSysCommand);

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CQelPToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    BOOL OnClick(CWnd* /*pWnd*/, BOOL /*bDelay*/ = TRUE) override { return FALSE; }
    BOOL IsStorable() const override { return FALSE; }
    BOOL HasHotBorder() const override { return FALSE; }

    UINT m_uiSystemCommand;  // 0 after the default constructor
};
