// CQelTabButton: a navigation button of a tab window's strip (scroll left,
// right, to the first and last tab, the tab list, close). The visual manager
// paints it as a tab-strip button: its fill and border hooks ask the tab
// slots, and the glyph colour follows the parent tab window's choice.
#pragma once
#include "CQelPButton.h"

class CQelTabButton : public CQelPButton {
    DECLARE_DYNCREATE(CQelTabButton)
public:
    CQelTabButton() {}

    // Shows the button pushed (and hot) or released, repainted at once.
    void SetPushed(BOOL bPushed = TRUE);

    void OnFillBackground(CDC* pDC, const CRect& rectClient) override;
    void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) override;
};
