// CQelPGridFilterPopupMenu: the drop-down of one grid column's value filter.
// Its value list edits the column's record of the grid's value filter
// (QelP_FILTER_COLUMN_INFO) in place, so that a cancelled drop-down leaves
// the record as it was and a confirmed one has changed it before the apply
// command (102 unless the grid was given another) reaches the grid, which
// then filters again. The grid opens it (CQelPGridCtrl::ShowFilterMenu).
#pragma once
#include "CQelPBaseFilterPopupMenu.h"
#include "CQelPGridFilter.h"

class CQelPGridCtrl;

class CQelPGridFilterPopupMenu : public CQelPBaseFilterPopupMenu {
    DECLARE_DYNAMIC(CQelPGridFilterPopupMenu)
public:
    CQelPGridFilterPopupMenu(UINT nApplyCommand, const CStringList& lstValues, QelP_FILTER_COLUMN_INFO* pInfo,
                             CQelPGridCtrl* pGrid);

    BOOL IsSelectAll() const override;
    void SetSelectAll(BOOL bSelectAll) override;
    BOOL IsValueChecked(const CString& strValue) const override;
    void AddCheckedValue(const CString& strValue) override;
    // The apply command goes to the grid.
    BOOL PostFilterCommand(CWnd* pTarget, UINT nCommand) override;

    QelP_FILTER_COLUMN_INFO* GetColumnInfo() const { return m_pInfo; }

protected:
    QelP_FILTER_COLUMN_INFO* m_pInfo;  // the column's record (the grid's filter owns it)
    CQelPGridCtrl* m_pGrid;            // the grid that opened the drop-down
};
