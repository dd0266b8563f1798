// CButtonsTextList: the owner-drawn list of commands on the customization
// sheet's commands page. Each item's data is the catalogue button of its
// command and its text the name to show; the button draws the row in its
// command-list style. Pressing the mouse on the selected item starts an OLE
// drag of a copy of that button towards the toolbars and menus.
#pragma once
#include <afxole.h>

#include "CQelPInternalScrollBarWrapper.h"

class CQelPToolbarButton;

class CButtonsTextList : public TQelPInternalScrollBarWrapperWnd<CListBox> {
    DECLARE_DYNAMIC(CButtonsTextList)
public:
    CButtonsTextList();
    ~CButtonsTextList() override;

    int GetRowHeight() const { return m_iItemHeight; }
    // The library draws the list's scroll bars only with the list-box kind in
    // the global mask and the built-in dialogs themed.
    BOOL IsInternalScrollBarThemed() const override;

protected:
    void PreSubclassWindow() override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    // Runs the drag of the data from the item's rectangle; the effect chosen.
    virtual DROPEFFECT RunDrag(COleDataSource& source, const CRect& rectItem);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    int m_iItemHeight;  // every row is at least this high
};
