// CQelPTasksPaneNavigateButton: a plain command button of a tasks pane's
// navigation toolbar (Home, Close, and Back and Forward without history
// lists). It keeps the images of the toolbar's own strip.
#pragma once
#include "CQelPToolbarButton.h"

class CQelPTasksPaneNavigateButton : public CQelPToolbarButton {
    DECLARE_SERIAL(CQelPTasksPaneNavigateButton)
public:
    // No command, no image, locked.
    CQelPTasksPaneNavigateButton();
    // A locked button of a command with an image of the toolbar's strip.
    CQelPTasksPaneNavigateButton(UINT uiID, int iImage, LPCTSTR lpszText = NULL);
    ~CQelPTasksPaneNavigateButton() override;
};
