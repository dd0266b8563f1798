// CQelPPropSheetTab: the library tab window of a property sheet (looks 3, 7
// and 8, and look 0 in visual-manager mode). A tab stands for a page; a tab
// chosen in the strip switches the sheet's page (with the sheet's page
// transition when one is set) and the page is placed in the strip's window
// area, since the sheet, not the tab window, places its pages. The strip is
// framed in the system button colours while the sheet does not draw through
// the visual manager.
#pragma once
#include "CQelPTabWnd.h"

class CQelPPropertySheet;

class CQelPPropSheetTab : public CQelPTabWnd {
    DECLARE_DYNAMIC(CQelPPropSheetTab)
public:
    CQelPPropSheetTab();
    ~CQelPPropSheetTab() override;

    // Activates page iTab of the sheet, then the tab, then places the page.
    BOOL SetActiveTab(int iTab) override;
    // The page follows a changed strip height.
    void OnFontChanged() override;

    CQelPPropertySheet* Sheet;  // the owning sheet, set by the sheet after creation
};
