// A command button of the tasks pane's navigation toolbar (see the header).
#include "CQelPTasksPaneNavigateButton.h"

IMPLEMENT_SERIAL(CQelPTasksPaneNavigateButton, CQelPToolbarButton, 1)

CQelPTasksPaneNavigateButton::CQelPTasksPaneNavigateButton() {
    m_iImage = -1;
    m_bLocked = TRUE;
}

CQelPTasksPaneNavigateButton::CQelPTasksPaneNavigateButton(UINT uiID, int iImage, LPCTSTR lpszText)
    : CQelPToolbarButton(uiID, iImage, lpszText, FALSE, TRUE) {}

CQelPTasksPaneNavigateButton::~CQelPTasksPaneNavigateButton() {}
