// CQelPRibbonContextCaption: the caption of a group of context categories
// (the categories that share its context id), drawn by the ribbon bar in
// the frame caption it replaces, above the tabs of those categories, in the
// context colour the look gives its colour index. A click on it makes the
// first shown category of its context the active one.
#pragma once
#include "CQelPRibbonButton.h"

class CQelPRibbonContextCaption : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonContextCaption)
public:
    CQelPRibbonContextCaption(LPCTSTR lpszName = NULL, UINT uiContextID = 0, int nColor = 0);

    UINT GetContextID() const { return m_uiContextID; }
    // The colour index: 0 none, 1 to 7 red, orange, yellow, green, blue, indigo, violet.
    int GetColor() const { return m_nColor; }
    void SetColor(int nColor) { m_nColor = nColor; }

    CSize GetRegularSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnLButtonUp(CPoint point) override;
    BOOL CanBeAddedToQuickAccessToolbar() const override { return FALSE; }
    BOOL IsNotOnRibbonBar() const override { return FALSE; }

protected:
    UINT m_uiContextID;  // the context id its categories carry
    int m_nColor;        // colour index of the look's context colours
};
