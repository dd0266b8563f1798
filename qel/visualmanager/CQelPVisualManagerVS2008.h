// CQelPVisualManagerVS2008: the look of theme 10, derived from the VS2005
// look and the base of the VS2010 look. On Windows Vista and later with the
// explorer-bar visual style (the Vista look) it takes its bar colours from
// that style.
//
// This build carries the look's colour model, its own slots, its small
// queries and the drawing of bars, menus, menu-bar buttons, docking captions
// and the desktop-alert caption: a drawing slot of the base look that it does
// not override draws as the base look draws (a STUB slot draws nothing). The
// auto-hide buttons are drawn too, and the grid takes the look's colours.
// The look's own tab drawing is not built: tabs draw as the looks below.
#pragma once

#include "CQelPVisualManagerVS2005.h"

class CQelPVisualManagerVS2008 : public CQelPVisualManagerVS2005 {
    DECLARE_DYNCREATE(CQelPVisualManagerVS2008)

public:
    CQelPVisualManagerVS2008();
    virtual ~CQelPVisualManagerVS2008();

    virtual void OnUpdateSystemColors() override;
    virtual int GetSmartDockingStyle() override;
    // The border size of a new MDI tab group: 4.
    virtual int GetMDITabsStyle() override;
    virtual CRect GetMenuButtonMargins() override;
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;

    // Bars, menus and the desktop-alert caption (CQelPVisualManagerVS2010Bars.cpp).
    virtual void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea) override;
    virtual COLORREF OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                             CRect rectButtons) override;
    virtual void OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
    virtual void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) override;
    virtual COLORREF OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) override;
    virtual COLORREF OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) override;

    // Auto-hide buttons (CQelPVisualManagerAutoHideButtons.cpp): the visual
    // style's tab item turned towards the frame edge, under the outline.
    virtual void OnDrawAutoHideButtonBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize,
                                            CQelPAutoHideButton* pButton) override;

public:
    BOOL bVistaLook;  // Vista or later, EXPLORERBAR theme open, not the XP fallback
};
