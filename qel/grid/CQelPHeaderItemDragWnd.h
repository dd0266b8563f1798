// CQelPHeaderItemDragWnd: the floating image of a header item while it is
// dragged: a borderless top-most pop-up the grid's header drag moves with
// the mouse. A header item shows its column drawn as a group-by box item in
// the group-by box look (image and header alignment, no sort arrow); an item dragged from the
// group-by box or the column chooser shows the column's name in a raised
// frame, S(49) + S(3) wider than the name (group-by box) or as wide as the
// chooser's entries, at least S(20) wider than the name (chooser). Away from
// every drop zone it hides the cursor. The grid destroys its window when the
// drag ends; the object then deletes itself.
#pragma once
#include <afxwin.h>

class CQelPGridCtrl;

class CQelPHeaderItemDragWnd : public CWnd {
public:
    CQelPHeaderItemDragWnd();
    ~CQelPHeaderItemDragWnd() override;

    // Makes the (hidden, disabled) window for the grid's tracked column over
    // the column's header rectangle or, from the group-by box or the
    // chooser, sized for its name. FALSE when no window was made.
    virtual BOOL Create(CQelPGridCtrl* pGrid, int nColumn);

    int GetColumn() const { return m_nColumn; }
    // Kept by the grid's header drag: the mouse is over the header, the
    // group-by box or the column chooser.
    BOOL IsOverDropZone() const { return m_bDropZone; }
    void SetOverDropZone(BOOL bOver) { m_bDropZone = bOver; }

protected:
    void PostNcDestroy() override;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

    CQelPGridCtrl* m_pGrid;  // the grid; NULL until Create
    int m_nColumn;           // the dragged column; -1 until Create
    BOOL m_bDropZone;        // over a drop zone
};
