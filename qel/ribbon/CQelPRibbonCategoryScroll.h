// CQelPRibbonCategoryScroll: one of the two buttons that scroll a category's
// panels when they do not fit (the left one also serves as "up" in a
// vertical category). It repeats while pressed.
#pragma once
#include <afxwin.h>

#include "CQelPRibbonButton.h"

class CQelPRibbonCategoryScroll : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonCategoryScroll)
public:
    CQelPRibbonCategoryScroll();
    ~CQelPRibbonCategoryScroll() override;

    BOOL IsAutoRepeatMode(int& /*nDelay*/) const override { return TRUE; }
    // One scroll step of the category; TRUE when its offset changed.
    BOOL OnAutoRepeat() override;
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    void OnMouseMove(CPoint point) override;
    void OnClick(CPoint /*point*/) override { OnAutoRepeat(); }

    BOOL IsLeftScroll() const { return m_bIsLeft; }
    void SetLeftScroll(BOOL bSet = TRUE) { m_bIsLeft = bSet; }
    BOOL IsVertical() const { return m_bIsVert; }
    void SetVertical(BOOL bSet = TRUE) { m_bIsVert = bSet; }

protected:
    BOOL m_bIsLeft;  // the left (or upper) button
    BOOL m_bIsVert;  // the category scrolls vertically
};
