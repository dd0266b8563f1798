// CQelPRibbonContextCaption: the caption of a group of context categories
// (the categories that share its context id), drawn by the ribbon bar in
// the frame caption it replaces, above the tabs of those categories, in the
// context colour the look gives its colour index: the look draws the band
// (CQelPVisualManager::OnDrawRibbonContextCategoryTab with the tab of the
// first category under the caption, the caption's rectangle and colour), and
// the caption's text is written in the colour that answers. The separator
// position is the right edge of that run of tabs (0 while the caption is not
// shown); looks mark the run from the caption's left edge to it. A click on
// it makes the first shown category of its context the active one.
#pragma once
#include "CQelPRibbonButton.h"

class CQelPRibbonTab;

class CQelPRibbonContextCaption : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonContextCaption)
public:
    CQelPRibbonContextCaption(LPCTSTR lpszName = NULL, UINT uiContextID = 0, int nColor = 0);

    UINT GetContextID() const { return m_uiContextID; }
    // The colour index: 0 none, 1 to 7 red, orange, yellow, green, blue, indigo, violet.
    int GetColor() const { return m_nColor; }
    void SetColor(int nColor) { m_nColor = nColor; }
    // The right edge of the run of tabs the caption stands over; 0 while it is not shown.
    int GetRightTabSeparatorPos() const { return m_nRightTabSeparatorPos; }
    void SetRightTabSeparatorPos(int x) { m_nRightTabSeparatorPos = x; }
    // The tab of the first category of the run the caption stands over, or NULL.
    CQelPRibbonTab* GetFirstTab() const;

    CSize GetRegularSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnLButtonUp(CPoint point) override;
    BOOL CanBeAddedToQuickAccessToolbar() const override { return FALSE; }
    BOOL IsNotOnRibbonBar() const override { return FALSE; }

protected:
    UINT m_uiContextID;               // the context id its categories carry
    int m_nColor;                     // colour index of the look's context colours
    int m_nRightTabSeparatorPos = 0;  // right edge of its run of tabs (bar coordinates)
};
