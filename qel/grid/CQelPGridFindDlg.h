// CQelPGridFindDlg: the grid's Find dialog, the system's modeless Find
// dialog remembering the grid that opened it. It adds no message handling:
// the grid answers the dialog's requests ("commdlg_FindReplace"). The object
// deletes itself with its window; its destructor clears the grid's pointer
// to it.
#pragma once
#include <afxdlgs.h>

class CQelPGridCtrl;

class CQelPGridFindDlg : public CFindReplaceDialog {
public:
    explicit CQelPGridFindDlg(CQelPGridCtrl* pGrid = NULL) : m_pGrid(pGrid) {}
    ~CQelPGridFindDlg() override;

    CQelPGridCtrl* m_pGrid;  // the grid that opened the dialog; NULL once that grid is gone
};
