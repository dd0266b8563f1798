// CQelPPopupWndButton: a caption button (Close, Pin, Options) of the
// desktop-alert window.
//
// The button knows its popup window (found from its parent or grandparent),
// where it sits (in the caption or on the content dialog) and which button it
// is, and draws its face and frame with the popup's custom colours or through
// the visual manager.
#pragma once

#include <afxwin.h>

#include "CQelPButton.h"

class CQelPPopupWindow;

class CQelPPopupWndButton : public CQelPButton {
    DECLARE_DYNAMIC(CQelPPopupWndButton)

public:
    CQelPPopupWndButton();
    virtual ~CQelPPopupWndButton();

    // Sets m_pWndPopup, while it is NULL, to the grandparent when that is a
    // popup window, else to the parent when that is one.
    void FindPopupWindow();

    CQelPPopupWindow* m_pWndPopup;  // the popup window the button belongs to
    BOOL m_bIsCaptionButton;        // sits in the caption, not on the content dialog
    BOOL m_bIsCloseButton;          // the Close button
    BOOL m_bIsPinButton;            // the Pin button

protected:
    void OnFillBackground(CDC* pDC, const CRect& rectClient) override;
    void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) override;
    void OnDrawContent(CDC* pDC, CRect rect, UINT uiState) override;
};
