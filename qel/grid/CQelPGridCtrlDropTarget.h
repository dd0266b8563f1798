// CQelPGridCtrlDropTarget: the OLE drop target every grid window registers
// when it is created. It hands drag enter, over, leave, scroll and drop to
// the grid's operations of the same names.
#pragma once
#include <afxole.h>

class CQelPGridCtrl;

class CQelPGridCtrlDropTarget : public COleDropTarget {
public:
    explicit CQelPGridCtrlDropTarget(CQelPGridCtrl* pGrid) : m_pGrid(pGrid) {}

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;
    // TRUE exactly when the grid's drop answers non-zero.
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;

    CQelPGridCtrl* m_pGrid;
};
