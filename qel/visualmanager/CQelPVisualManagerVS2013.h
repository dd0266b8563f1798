// CQelPVisualManagerVS2013: the look of themes 22-24, a variant of the VS2012
// look with the same three styles (0 light, 1 dark, 2 blue, the class-wide
// m_Style), accent and overrides, its own theme colours (slot 498) and member
// colours (slot 514) and its own combo-box border (slot 42). It has no
// members of its own.
//
// This class carries its colours, the combo-box border, its menu-image rows
// (62, 63) and its tool-window tabs (97, 98).
#pragma once

#include "CQelPVisualManagerVS2012.h"

class CQelPVisualManagerVS2013 : public CQelPVisualManagerVS2012 {
    DECLARE_DYNCREATE(CQelPVisualManagerVS2013)

public:
    CQelPVisualManagerVS2013();
    virtual ~CQelPVisualManagerVS2013();

    virtual void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                   CQelPToolbarComboBoxButton* pButton) override;
    // Menu images (CQelPVisualManager2013Bars.cpp).
    virtual void OnFillMenuImageRect(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawMenuImageRectBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                           QelButtonState state) override;
    // Tab windows (CQelPVisualManagerVS2013Tabs.cpp): tool-window tabs of a
    // 3-D tab window are flat, the active one in the control background and
    // outlined in the shadow, open towards the content.
    virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) override;
    virtual void UpdateThemeFaceColors() override;
    virtual void ComputeThemeColors() override;

private:
    void DrawDocumentTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd);
};
