// CQelPOutlookSrcrollButton: the small scroll button an outlook window
// (CQelPOutlookWnd) shows at the right end of a page button when its owner
// asks for page scrolling (the tool box does). A library button whose face
// and frame are the look's outlook scroll-button drawing; it adds no state.
#pragma once
#include "CQelPButton.h"

class CQelPOutlookSrcrollButton : public CQelPButton {
    DECLARE_DYNCREATE(CQelPOutlookSrcrollButton)
public:
    CQelPOutlookSrcrollButton();

    // The look's scroll-button fill in the current hot and pushed state.
    void OnFillBackground(CDC* pDC, const CRect& rectClient) override;
    // The look's scroll-button frame; the rectangle shrinks inside it.
    void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) override;
};
