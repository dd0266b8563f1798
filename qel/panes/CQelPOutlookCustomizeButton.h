// CQelPOutlookCustomizeButton: the customize button that ends the page
// toolbar of an outlook window in navigation-pane mode
// (CQelPOutlookBarToolBar). It draws a chevron over a down arrow, and its
// menu lists the page icons that did not fit, then the commands that show
// more or fewer large page buttons and open the navigation pane options.
#pragma once
#include "CCustomizeButton.h"

class CQelPOutlookCustomizeButton : public CCustomizeButton {
    DECLARE_DYNCREATE(CQelPOutlookCustomizeButton)
public:
    // The window's commands (CQelPOutlookWnd handles them).
    enum { CmdShowMoreButtons = 61952, CmdShowFewerButtons = 61953, CmdOptions = 61954 };

    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    CQelPPopupMenu* CreatePopupMenu() override;
};
