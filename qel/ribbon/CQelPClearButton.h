// CQelPClearButton: the clear button at the right end of a ribbon edit in
// search mode, shown while the edit holds text. A click gives the focus to
// the edit window and empties the text; the look draws its border (hot while
// the edit window has the focus, for glass while the button stands on glass:
// in the caption's quick access toolbar on glass). Its cross image is bitmap 17139, or 17138
// in low colour and high contrast.
#pragma once
#include "CQelPButton.h"

class CQelPRibbonEdit;

class CQelPClearButton : public CQelPButton {
    DECLARE_DYNAMIC(CQelPClearButton)
public:
    explicit CQelPClearButton(CQelPRibbonEdit* pEdit = NULL);
    ~CQelPClearButton() override;

    // The image resource for the display: 17139, or 17138 when high-colour
    // effects are off, below 16 bits per pixel or in high contrast.
    static UINT ImageResourceForDisplay();

    CQelPRibbonEdit* m_pEdit;  // the owner element, or NULL

protected:
    void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) override;
    afx_msg BOOL OnClicked();
    DECLARE_MESSAGE_MAP()
};
