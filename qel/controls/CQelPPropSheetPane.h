// CQelPPropSheetPane: the page pane of a property sheet's outlook look
// (look 1): an outlook bar pane inside the sheet's outlook bar with one large
// button per page, made and filled by the sheet. A click on a page's button
// switches the sheet's page (with the sheet's page transition when one is
// set); the sheet draws the buttons' images itself when it wants to
// (CQelPPropertySheet::OnDrawPageButton) and checks the active page's button.
#pragma once
#include "CQelPOutlookBarPane.h"

class CQelPPropertySheet;

class CQelPPropSheetPane : public CQelPOutlookBarPane {
    DECLARE_DYNAMIC(CQelPPropSheetPane)
public:
    CQelPPropSheetPane();
    ~CQelPPropSheetPane() override;

    // Activates the page of the clicked button; TRUE (no command is sent).
    BOOL OnClickPaneButton(CQelPOutlookButton* pButton) override;
    // The sheet's drawing of the page button's image, FALSE without a sheet.
    BOOL OnDrawButtonImage(CDC* pDC, CQelPOutlookButton* pButton, CQelPToolBarImages* pImages, int iImage,
                           CRect rectImage) override;
    // Scrolls the pane one button at a time until button iButton lies inside
    // the client area (nothing for a button as tall as the pane).
    void EnsureVisible(int iButton);

    CQelPPropertySheet* Sheet;  // the owning sheet, set by the sheet after creation
};
