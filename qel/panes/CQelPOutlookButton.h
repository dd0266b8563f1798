// CQelPOutlookButton: the large shortcut button of an outlook bar pane
// (CQelPOutlookBarPane): an image above a label, centred in the pane's width.
// The label is word-wrapped when it fits the width and drawn on one line with
// an ellipsis when it does not. The button can be dropped only onto an
// outlook bar pane, and its image index stays its own (it registers nothing
// with the command manager).
#pragma once
#include "CQelPToolbarButton.h"

class CQelPOutlookBarPane;

class CQelPOutlookButton : public CQelPToolbarButton {
    DECLARE_SERIAL(CQelPOutlookButton)
public:
    CQelPOutlookButton();
    ~CQelPOutlookButton() override;

    BOOL CanDropOn(CQelPToolBar* pTarget) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    // The vertical size: the image's height + 10 + the wrapped label's
    // height; as wide as the label (at most the default width) or the image + 4.
    CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnParentChanged(CWnd* pWndParent) override;
    void SetImage(int iImage) override;

    BOOL IsWholeText() const { return m_bIsWholeText; }

    CQelPOutlookBarPane* m_pWndParentBar;  // the pane, NULL when the parent is none
    CSize m_sizeImage;                     // copied from the pane before every measuring
    BOOL m_bIsWholeText;                   // the label fits the width: drawn word-wrapped
};
