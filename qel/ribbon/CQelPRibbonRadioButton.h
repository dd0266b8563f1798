// CQelPRibbonRadioButton: a ribbon check box drawn with a radio glyph; a
// button whose check kind is 2 becomes one when it is copied to the quick
// access toolbar.
#pragma once
#include "CQelPRibbonCheckBox.h"

class CQelPRibbonRadioButton : public CQelPRibbonCheckBox {
    DECLARE_DYNCREATE(CQelPRibbonRadioButton)
public:
    CQelPRibbonRadioButton();
    CQelPRibbonRadioButton(UINT nID, LPCTSTR lpszText);

    void OnDrawCheckBox(CDC* pDC, CRect rectCheck) override;
    void OnDrawMarkOnList(CDC* pDC, CRect rectCheck, BOOL bIsSelected, BOOL bHighlighted) override;
    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;
};
