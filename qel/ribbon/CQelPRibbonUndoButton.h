// CQelPRibbonUndoButton: a split button for multi-level undo. Its button
// part undoes one action; its grid is a one-column, menu-only gallery of
// text rows (the recorded actions in the application's order) with a label
// (CQelPRibbonUndoLabel) under them. Rows are as wide as the widest text
// plus 10, measured once; a new action list keeps that width until
// ResetItemSize.
//
// Opening the list measures the rows (unless measured) and forgets the last
// count; moving down the rows highlights every row from the top to the one
// under the mouse and rewrites the label ("撤消 %d 项操作", "撤消 1 项操作", or
// "取消" off the rows); a click on a row sends the command with that count,
// a click on the label closes the list without one.
#pragma once
#include "CQelPRibbonPaletteButton.h"

class CQelPRibbonUndoButton : public CQelPRibbonPaletteButton {
    DECLARE_DYNCREATE(CQelPRibbonUndoButton)
public:
    CQelPRibbonUndoButton(UINT nID = 0, LPCTSTR lpszText = NULL, int nSmallImageIndex = -1, int nLargeImageIndex = -1);

    // The action list (the application keeps the item count equal to it).
    void AddUndoAction(LPCTSTR lpszLabel);
    void CleanUpUndoList();
    int GetActionCount() const { return (int)m_arLabels.GetSize(); }
    // The actions chosen by the last click on a row; -1 after the button part.
    int GetActionNumber() const { return m_nActionNumber; }
    // The next opening measures the rows again.
    void ResetItemSize() { m_sizeItem = CSize(0, 0); }
    // The label text for a number of actions: "取消" for 0, else the count.
    CString LabelText(int nActions) const;
    // Measures the rows on the parent window's DC in its font, unless measured.
    void MeasureActions();

    void EnableMenuListMode(CQelPRibbonPanelMenuBar* pMenuBar, BOOL bImageOnlyCheck) override;
    CSize GetItemImageSize() const override { return m_sizeItem; }
    BOOL OnClickMenuElement(CQelPBaseRibbonElement* pElement, CQelPRibbonPanelMenuBar* pMenuBar) override;
    void DrawItem(CDC* pDC, CRect rect, int nIndex, CQelPRibbonPaletteIcon* pIcon, COLORREF clrText) override;
    BOOL HasMenu() const override { return TRUE; }
    BOOL OnShowPopupMenu() override;
    void NotifyHighlightListItem(int nIndex) override;
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void OnClick(CPoint point) override;

protected:
    CString m_strCancel;      // the label with nothing chosen
    CString m_strUndoOne;     // ... with one action
    CString m_strUndoFmt;     // ... with more (%d)
    int m_nActionNumber;      // rows chosen (index + 1); -1: the button part
    CStringArray m_arLabels;  // the actions, one per row
    CSize m_sizeItem;         // measured row; 0 x 0: measure at the next opening
};
