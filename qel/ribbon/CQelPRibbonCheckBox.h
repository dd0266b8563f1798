// CQelPRibbonCheckBox: a ribbon button drawn as a check box glyph followed by
// its text; check state 2 shows the indeterminate glyph. A button whose check
// kind is 1 becomes one when it is copied to the quick access toolbar.
#pragma once
#include "CQelPRibbonButton.h"

class CQelPRibbonCheckBox : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonCheckBox)
public:
    CQelPRibbonCheckBox();
    CQelPRibbonCheckBox(UINT nID, LPCTSTR lpszText);

    CSize GetRegularSize(CDC* pDC) override;
    CSize GetCompactSize(CDC* pDC) override { return GetRegularSize(pDC); }
    CSize GetIntermediateSize(CDC* pDC) override { return GetRegularSize(pDC); }
    BOOL IsImageVisible() const override { return FALSE; }
    BOOL OnDrawMenuImage(CDC* /*pDC*/, CRect /*rect*/) override { return FALSE; }
    BOOL HasTooltipBelow() const override { return FALSE; }
    void OnDraw(CDC* pDC) override;
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;

    // --- operations the check box adds, in slot order -----------------------
    virtual void OnDrawCheckBox(CDC* pDC, CRect rectCheck);
    virtual void OnDrawMarkOnList(CDC* pDC, CRect rectCheck, BOOL bIsSelected, BOOL bHighlighted);

protected:
    // Hot: highlighted or focused, and never while disabled.
    BOOL IsHotForDrawing() const { return (m_bIsHighlighted || m_bIsFocused) && !m_bIsDisabled; }
};
