// CQelPWinXPThemeManager: Windows theme access, the base of every visual
// manager. It binds UxTheme by name at run time, opens one theme handle per
// Windows control class that the library imitates and offers the ten themed
// drawing operations (slots 3-12 of the slot table). Each answers FALSE when
// its handle is not open (no UxTheme, classic look, or no theme for the
// class) and its caller then draws its own plain version, so nothing in the
// library depends on UxTheme being present.
//
// The eight UxTheme entry points come from one process-wide table that every
// manager binds from at construction: UxTheme's own (bound by module name)
// unless a table has been installed with SetThemeEntryPoints, which is how a
// test plays a Windows theme for looks that the theme switch creates.
#pragma once

#include <afxwin.h>

#include <uxtheme.h>

#include "QelVisualManagerSlots.h"

class CQelPControlRenderer;

class CQelPWinXPThemeManager : public CObject {
    DECLARE_DYNAMIC(CQelPWinXPThemeManager)

public:
    CQelPWinXPThemeManager();
    virtual ~CQelPWinXPThemeManager();

    // Slots 3-12.
    QELP_VM_THEME_SLOTS(QELP_VM_DECLARE)

    // Closes every handle, then opens the 22 classes again on the main window
    // (when the entry points are bound); always drops the strip renderer.
    void OpenThemes();
    void CloseThemes();
    void CloseThemeHandle(HTHEME& hTheme);

    // The sort arrow of a header: the themed one (Windows 7 and later) or the
    // shared menu glyph.
    BOOL DrawHeaderSortArrow(CDC* pDC, CRect rect, BOOL bAscending);

    // The module bound at construction, "UxTheme.dll". Tests name a module
    // that does not exist to construct managers with themes absent.
    static LPCTSTR m_lpszUxThemeModule;

    typedef HTHEME(WINAPI* QelOpenThemeData)(HWND, LPCWSTR);
    typedef HRESULT(WINAPI* QelCloseThemeData)(HTHEME);
    typedef HRESULT(WINAPI* QelDrawThemeBackground)(HTHEME, HDC, int, int, const RECT*, const RECT*);
    typedef HRESULT(WINAPI* QelGetThemeColor)(HTHEME, int, int, int, COLORREF*);
    typedef COLORREF(WINAPI* QelGetThemeSysColor)(HTHEME, int);
    typedef HRESULT(WINAPI* QelGetCurrentThemeName)(LPWSTR, int, LPWSTR, int, LPWSTR, int);
    typedef HTHEME(WINAPI* QelGetWindowTheme)(HWND);
    typedef HRESULT(WINAPI* QelGetThemePartSize)(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE*);

    // The table of entry points a manager binds; a NULL entry is an entry
    // point that is absent.
    struct ThemeEntryPoints {
        QelOpenThemeData pfOpenThemeData;
        QelCloseThemeData pfCloseThemeData;
        QelDrawThemeBackground pfDrawThemeBackground;
        QelGetThemeColor pfGetThemeColor;
        QelGetThemeSysColor pfGetThemeSysColor;
        QelGetCurrentThemeName pfGetCurrentThemeName;
        QelGetWindowTheme pfGetWindowTheme;
        QelGetThemePartSize pfGetThemePartSize;
    };
    // Installs the table managers constructed from now on bind from (NULL:
    // UxTheme's own again) and answers the one it replaces. The table must
    // outlive every manager bound from it.
    static const ThemeEntryPoints* SetThemeEntryPoints(const ThemeEntryPoints* pTable);
    static const ThemeEntryPoints* GetThemeEntryPoints() { return s_pThemeEntryPoints; }

    // Shared bodies of the looks that draw with the Windows visual style:
    // each draws when its theme class is open and answers FALSE otherwise,
    // so the look's own fall-back follows.
    // TREEVIEW glyph, opened or closed.
    BOOL DrawThemedExpandingBox(CDC* pDC, CRect rect, BOOL bOpened);
    // The ribbon progress bar over the PROGRESS class, with the element's
    // range and position.
    BOOL DrawThemedRibbonProgress(CDC* pDC, CObject* pProgress, CRect rectProgress, CRect rectChunk,
                                  BOOL bInfiniteMode);
    // The control border frames: a frame in the theme's border colour and
    // one pixel inside a frame in the window colour (drawn for alpha when
    // bOnGlass is set).
    static void DrawControlBorderFrames(CDC* pDC, CRect rect, COLORREF clrBorder, BOOL bOnGlass);

    // The header item of the grid-like controls: HEADER item part, normal
    // state.
    BOOL DrawThemedHeaderItem(CDC* pDC, CRect rect);

protected:
    // Draws one theme part when the handle is open; FALSE otherwise.
    BOOL DrawThemePart(HTHEME hTheme, CDC* pDC, int nPart, int nState, const RECT* pRect, const RECT* pClip = NULL);

protected:
    HTHEME m_hThemeWindow;       // "WINDOW"
    HTHEME m_hThemeToolBar;      // "TOOLBAR"
    HTHEME m_hThemeRebar;        // "REBAR"
    HTHEME m_hThemeButton;       // "BUTTON"
    HTHEME m_hThemeStatusBar;    // "STATUS"
    HTHEME m_hThemeComboBox;     // "COMBOBOX"
    HTHEME m_hThemeProgress;     // "PROGRESS"
    HTHEME m_hThemeHeader;       // "HEADER"
    HTHEME m_hThemeScrollBar;    // "SCROLLBAR"
    HTHEME m_hThemeExplorerBar;  // "EXPLORERBAR"
    HTHEME m_hThemeTree;         // "TREEVIEW"
    HTHEME m_hThemeStartPanel;   // "STARTPANEL"
    HTHEME m_hThemeTaskBand;     // "TASKBAND"
    HTHEME m_hThemeTaskBar;      // "TASKBAR"
    HTHEME m_hThemeTaskDialog;   // "TASKDIALOG"
    HTHEME m_hThemeTextStyle;    // "TEXTSTYLE"
    HTHEME m_hThemeSpin;         // "SPIN"
    HTHEME m_hThemeTab;          // "TAB"
    HTHEME m_hThemeToolTip;      // "TOOLTIP"
    HTHEME m_hThemeTrackBar;     // "TRACKBAR"
    HTHEME m_hThemeMenu;         // "MENU"
    HTHEME m_hThemeNavigation;   // "NAVIGATION"

    HINSTANCE m_hUxTheme;  // the loaded UxTheme module, or NULL (also while bound from an installed table)

    static const ThemeEntryPoints* s_pThemeEntryPoints;  // the installed table, NULL for UxTheme's own

    // Entry points bound by name, NULL when absent.
    QelOpenThemeData m_pfOpenThemeData;
    QelCloseThemeData m_pfCloseThemeData;
    QelDrawThemeBackground m_pfDrawThemeBackground;
    QelGetThemeColor m_pfGetThemeColor;
    QelGetThemeSysColor m_pfGetThemeSysColor;
    QelGetCurrentThemeName m_pfGetCurrentThemeName;
    QelGetWindowTheme m_pfGetWindowTheme;
    QelGetThemePartSize m_pfGetThemePartSize;

    CQelPControlRenderer* m_pStripRenderer;  // slot 3's renderer, built on first use
    BOOL m_bCustomCheckMark;                 // check boxes draw their mark with the draw manager
    double m_dblCheckMarkWidth;              // pen width of that mark
};
