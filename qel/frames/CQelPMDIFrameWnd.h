// CQelPMDIFrameWnd: the library's MDI frame window. It embeds the frame
// implementation (CQelPFrameImpl), through which the visual manager and the
// docking system reach the frame's ribbon bar and region options.
//
// This build carries the frame, its implementation object and the popup
// menu hooks (show, close, logo, tear-off, menu images); frames and docking
// complete it with the MDI tabs, the docking layout and non-client painting.
#pragma once
#include <afxwin.h>

#include "CQelPFrameImpl.h"

class CQelPPopupMenu;
class CQelPToolBar;
class CQelPToolbarMenuButton;

class CQelPMDIFrameWnd : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CQelPMDIFrameWnd)
public:
    CQelPMDIFrameWnd();
    ~CQelPMDIFrameWnd() override;

    CQelPFrameImpl m_Impl;  // the frame's implementation object

    // ---- Popup menu hooks (the frame implementation does the work) ----
    // Whether a popup menu may open; an accepted menu becomes the active one.
    virtual BOOL ShowPopupMenuHook(CQelPPopupMenu* pMenuPopup);
    // A popup menu is being destroyed.
    virtual BOOL ClosePopupMenuHook(CQelPPopupMenu* pMenuPopup);
    // Draws a menu's logo band; nothing here.
    virtual void DrawMenuLogoHook(CDC* pDC, CQelPPopupMenu* pMenu, const CRect& rectLogo) {}
    // Accepts (TRUE) a toolbar torn off a menu.
    virtual BOOL TearOffMenuHook(CQelPPopupMenu* pMenuPopup, CQelPToolBar* pBar) { return TRUE; }
    // Draws the image of a menu item; FALSE without a ribbon bar.
    virtual BOOL OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage);

    // ---- Menu bar (the frame implementation feeds a registered bar) ----
    // With a menu bar the menu goes to the bar instead of the window.
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;

    // ---- Open popup menus (CQelPFrameImplMenus.cpp) ----
    // The keys of an open popup menu go to it before anything else.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    DECLARE_MESSAGE_MAP()
};
