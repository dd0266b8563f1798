// CQelPVisualManagerVS2005: the look of theme 4, derived from the 2003 look
// and the base of the VS2008 look. It keeps the 2003 colour model but mixes
// the blue and olive Windows schemes the default way and then retunes a few
// colours per scheme; auto-hide buttons and tabs get a cut-corner outline,
// built by the one operation it adds (slot 499).
//
// This build carries the look's colour model, its own slots, its small
// queries and the drawing of toolbar separators, docking captions, caption
// buttons, toolbar mini-frame captions, auto-hide buttons, the tab strip,
// plain tabs, tab frame colours and the toolbox frame: a drawing slot of the
// base look that it does not override draws as the base look draws (a STUB
// slot draws nothing).
#pragma once

#include "CQelPVisualManager2003.h"

class CQelPVisualManagerVS2005 : public CQelPVisualManager2003 {
    DECLARE_DYNCREATE(CQelPVisualManagerVS2005)

public:
    CQelPVisualManagerVS2005();
    virtual ~CQelPVisualManagerVS2005();

    virtual void OnUpdateSystemColors() override;
    virtual int GetDockingCaptionExtraHeight() override;
    // The border size of a new MDI tab group: 1.
    virtual int GetMDITabsStyle() override;
    // Tabbed panes' tab windows take tab style 3; the outlook window has no
    // border of its own.
    virtual int GetDockingTabStyle() override;
    virtual BOOL HasOutlookWndBorder() override;
    // Tab windows and the toolbox frame (CQelPVisualManagerVS2005Tabs.cpp).
    virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) override;
    virtual void GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                   COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                   COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) override;
    virtual void OnDrawTasksPaneBorder(CDC* pDC, const RECT* pRect) override;
    // Property-list groups take the base look's colour, not the XP one.
    virtual COLORREF GetPropListGroupColor(QelPropertyList* pPropList) override;
    // The grid's colour set is the XP look's, not the 2003 one.
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;
    // Slot 490 (CQelPVisualManagerHighlightedAreas.cpp).
    virtual void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CQelPToolbarButton* pButton) override;

    // Bars, docking captions and mini frames (CQelPVisualManagerVS2010Bars.cpp).
    virtual void OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    virtual COLORREF OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                             CRect rectButtons) override;
    virtual void OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal,
                                     BOOL bMaximized, BOOL bDisabled, int nImageId) override;
    virtual COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd, BOOL bActive) override;

    // Auto-hide buttons (CQelPVisualManagerAutoHideButtons.cpp): the cut-corner
    // outline filled with the toolbar gradient and drawn in the border colour.
    virtual BOOL QueryAutoHideLook() override;
    virtual void OnFillAutoHideButton(CDC* pDC, CRect rect, CQelPAutoHideButton* pButton) override;
    virtual void OnDrawAutoHideButtonBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize,
                                            CQelPAutoHideButton* pButton) override;

    // Own slot 499: the outline of an auto-hide button lying at the side given
    // by the 0xF000 bits of dwAlignment (0x1000 left, 0x2000 top, 0x4000
    // right, 0x8000 bottom). Returns the number of points and hands over a
    // new[] array of them, which the caller deletes.
    virtual int GetAutoHideButtonOutline(CRect rect, DWORD dwAlignment, LPPOINT& pPoints);

    // Class-wide: a group's auto-hide buttons lie over one another with the
    // cut-corner outline (the answer of slot 206); FALSE at start.
    static BOOL bRoundedAutoHideButtons;

public:
    COLORREF clrComboBorder;     // COMBOBOX theme border colour, -1 when unavailable
    CPen penComboBorder;         // pen of clrComboBorder (only when that is not -1)
    CBrush brMenuButtonDropped;  // a dropped-down menu button
    CBrush brMenuItemPressed;    // a pressed menu item
    int nVS2005ColorScheme;      // the scheme asked at the last colour rebuild

    // The same brushes under the flat looks' names.
    CBrush& m_brHighlightFill = brMenuButtonDropped;
    CBrush& m_brHighlightFill2 = brMenuItemPressed;
};
