// CQelPRibbonSeparator: a line between ribbon elements: vertical in panels
// and the quick access toolbar, horizontal in menus (a separator added to a
// menu button turns horizontal). It is no tab stop and carries no command;
// in customization lists it is a row of its own label.
#pragma once
#include "CQelPBaseRibbonElement.h"

class CQelPRibbonSeparator : public CQelPBaseRibbonElement {
    DECLARE_DYNCREATE(CQelPRibbonSeparator)
public:
    explicit CQelPRibbonSeparator(BOOL bIsHoriz = FALSE);

    BOOL IsHorizontal() const { return m_bIsHoriz; }

    CSize GetRegularSize(CDC* pDC) override;
    BOOL IsSeparator() const override { return TRUE; }
    BOOL IsTabStop() const override { return FALSE; }
    BOOL CanBeAddedToQuickAccessToolbar() const override { return TRUE; }
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void OnAddedToMenuButton(CQelPRibbonButton* /*pButton*/) override { m_bIsHoriz = TRUE; }
    int AddToListBox(CListBox* pListBox, BOOL bDeep) override;
    CQelPGridRow* AddToGrid(CQelPGridCtrl* /*pGrid*/, CQelPGridRow* /*pParentRow*/) override { return NULL; }
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    void OnDraw(CDC* pDC) override;

protected:
    BOOL m_bIsHoriz;  // a line across a menu
};
