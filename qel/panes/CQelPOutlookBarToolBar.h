// CQelPOutlookBarToolBar: the row of page icons at the bottom of an outlook
// window in navigation-pane mode (CQelPOutlookWnd::RebuildPageToolbar fills
// it). Each button stands for a page that has no large page button; a click
// opens the page and tells the frame (QelM_ONCHANGE_ACTIVE_TAB). The buttons
// stand right-aligned, overlapping by 2 pixels, ending in the customize
// button (CQelPOutlookCustomizeButton), which takes the icons that do not
// fit, the last pages first. Its commands and their command-UI go to its
// owner, the outlook window, not to the frame. The bar keeps no state of its
// own in the registry and is listed nowhere.
#pragma once
#include <afxtempl.h>

#include "CQelPToolBar.h"

class CQelPOutlookWnd;

class CQelPOutlookBarToolBar : public CQelPToolBar {
    DECLARE_DYNAMIC(CQelPOutlookBarToolBar)
public:
    CQelPOutlookBarToolBar();

    BOOL IsTabbed() const override { return FALSE; }
    BOOL LoadState(LPCTSTR = NULL, int = -1, UINT = (UINT)-1) override { return TRUE; }
    BOOL SaveState(LPCTSTR = NULL, int = -1, UINT = (UINT)-1) override { return TRUE; }
    // Page icons are check boxes, checked while their page's window is active.
    void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) override;
    BOOL AllowsListing() const override { return FALSE; }
    void AdjustLocations() override;
    // The outlook window places and sizes the bar; a change of its buttons
    // lays them out again inside that place without resizing the bar.
    void AdjustLayout() override;
    // A button's tooltip is its text (the page label).
    BOOL OnUserToolTip(CQelPToolbarButton* pButton, CString& strTTText) const override;
    void ResetLook() override;
    // A page icon opens its page; no command is sent.
    BOOL OnSendCommand(CQelPToolbarButton* pButton) override;
    BOOL IsShownInCustomizeList() const override { return FALSE; }
    // Disabled while the user customizes the toolbars.
    void OnCustomizeModeChanged(BOOL bCustomize) override;

    // The customize button becomes a CQelPOutlookCustomizeButton (a copy).
    void UseOutlookCustomizeButton();

    // The page of a toolbar button (-1 when the button stands for none).
    int GetPageOfButton(int iButton) const;

    CMap<int, int, int, int> m_PageMap;  // toolbar button index -> page index
    CQelPOutlookWnd* m_pOwner;           // the outlook window the bar belongs to

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    DECLARE_MESSAGE_MAP()
};
