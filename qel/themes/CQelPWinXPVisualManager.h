// CQelPWinXPVisualManager: the look of theme 0, which draws library elements
// with the running Windows visual style instead of computed colours. It stands on
// the flat XP look: whenever the theme class an element needs is not open
// (visual styles off, a classic or high-contrast scheme, UxTheme missing) the
// element is drawn by the XP look or the plain base look instead.
//
// Every colour refresh re-opens the theme handles, so a change of the
// Windows theme takes effect at the next refresh, and reads the toolbar,
// button and explorer-bar colours of the theme into the display record.
//
// This build carries the colour refresh, the small queries and the popup menu
// background; the themed drawing slots 3-12 of the Windows theme access are
// the ones it inherits. Every other element draws as the XP look draws it until
// its subsystem (toolbars, menus, frames and docking, panes, the ribbon, the
// controls) adds its drawing in the Windows visual style.
#pragma once

#include "CQelPVisualManagerXP.h"

class CQelPWinXPVisualManager : public CQelPVisualManagerXP {
    DECLARE_DYNCREATE(CQelPWinXPVisualManager)

public:
    explicit CQelPWinXPVisualManager(BOOL bTemporary = FALSE);
    virtual ~CQelPWinXPVisualManager();

    // Slot 14: re-opens the themes and reads the theme colours.
    virtual void OnUpdateSystemColors() override;
    // TRUE while the WINDOW class is open.
    virtual BOOL IsWindowsThemeUsed() override;

    // Menus sit on the system menu colour; the gutter is the theme's.
    virtual COLORREF GetMenuBackgroundColor() override;
    virtual BOOL UsesMenuGutter() override;
    // Docking captions are 3 pixels taller only before Windows Vista.
    virtual int GetDockingCaptionExtraHeight() override;
    virtual CSize GetCaptionButtonExtraBorder() override;
    virtual CSize GetButtonExtraBorder() override;

    // Own operation after the XP look's: fills a popup menu's background
    // with the system menu brush.
    virtual void OnFillPopupMenuBackground(CDC* pDC, CRect rect);

    // Colours of the explorer bar's normal group background, -1 when the
    // theme holds none (or no theme is open).
    COLORREF GetGroupFillColor() const { return m_clrGroupFill; }
    COLORREF GetGroupTextColor() const { return m_clrGroupText; }

    // Set when theme 0 is applied; tab windows use the TAB theme class only
    // while it is set. Nothing clears it: it outlives the manager.
    static BOOL s_bThemedTabs;

protected:
    COLORREF m_clrGroupFill;  // EXPLORERBAR part 5 fill colour, -1 when none was read
    COLORREF m_clrGroupText;  // EXPLORERBAR part 5 text colour, -1 when none was read
};
