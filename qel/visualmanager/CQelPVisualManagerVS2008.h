// CQelPVisualManagerVS2008: the look of theme 10, derived from the VS2005
// look and the base of the VS2010 look. On Windows Vista and later with the
// explorer-bar visual style (the Vista look) it takes its bar colours from
// that style.
//
// This build carries the look's colour model, its own slots, its small
// queries and the drawing of bars, menus, menu-bar buttons, docking captions
// and the desktop-alert caption: a drawing slot of the base look that it does
// not override draws as the base look draws (a STUB slot draws nothing). The
// auto-hide buttons and tab windows are drawn too, and the grid takes the
// look's colours.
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
    // Tabs follow the mouse; MDI tab pages have no border of their own.
    virtual BOOL IsTabHoverTracked() override;
    // Tab windows (CQelPVisualManagerVS2008Tabs.cpp): sloped strips in the
    // bar gradient stretched over the frame, tabs of the TAB visual style.
    virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTabSeparator(CDC* pDC, CWnd* pWndOwner, BOOL bVertical, CRect rect, CBrush* pbrBack,
                                    CPen* pPen) override;
    virtual void GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                   COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                   COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) override;
    virtual BOOL OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual BOOL QueryMDITabsOption() override;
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

protected:
    // The bar gradient over an area of a window, stretched over the frame;
    // the caller's clip region is given back.
    void FillWithBarGradient(CDC* pDC, CWnd* pWnd, const CRect& rect);
    void DrawThemedTab(CDC* pDC, CRect rect, int iTab, BOOL bIsActive, BOOL bHot, CQelPBaseTabWnd* pTabWnd);
    void DrawMirroredThemePart(CDC* pDC, int nPart, int nState, const CRect& rect);

public:
    BOOL bVistaLook;  // Vista or later, EXPLORERBAR theme open, not the XP fallback
};
