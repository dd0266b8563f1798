// Placement of one row into the grid's display list while the grid sorts or
// groups row by row (the one-by-one path of CQelPGridCtrl::BuildGroups):
// sorted placement, grouped placement with the group rows it needs, and the
// expanded state a new group row takes over from the previous grouping.
// Both placements put a row after the rows it compares equal to, so equal
// rows keep the order in which they arrive.
#include <afxwin.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"

namespace {

// The group row of a level above a data row: its parent is the innermost
// group row, each level up one parent further. NULL when the chain is not
// made of group rows made by grouping.
CQelPGridRow* GroupRowOfLevelAbove(CQelPGridRow* pRow, int nGroupCount, int nLevel) {
    CQelPGridRow* pGroup = pRow != NULL ? pRow->GetParent() : NULL;
    for (int j = nGroupCount - 1; j > nLevel && pGroup != NULL; j--) pGroup = pGroup->GetParent();
    return pGroup != NULL && pGroup->IsAutoGroup() ? pGroup : NULL;
}

}  // namespace

void CQelPGridRow::JoinGroup(CQelPGridRow* pGroup) {
    SetParent(pGroup);
    pGroup->m_lstSubItems.AddTail(this);
}

void CQelPGridRow::InsertSorted(CList<CQelPGridRow*, CQelPGridRow*>& lst) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (!HasValueField() && m_bGroup) {
        m_Rect.SetRectEmpty();
        return;
    }
    if (pGrid == NULL) {
        lst.AddTail(this);
        return;
    }
    const CQelPGridColumnsInfo& columns = pGrid->GetColumnsInfo();
    if (columns.IsMultipleSort()) {
        CArray<int, int> arrKeys;
        const int nKeys = pGrid->CollectSortKeys(arrKeys);
        if (nKeys == 0) {
            lst.AddTail(this);
            return;
        }
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
            const POSITION posThis = pos;
            CQelPGridRow* pListRow = lst.GetNext(pos);
            for (int i = 0; i < nKeys; i++) {
                const int nResult = pGrid->CompareRows(pListRow, this, arrKeys[i]);
                if (nResult < 0) break;
                if (nResult > 0) {
                    lst.InsertBefore(posThis, this);
                    return;
                }
            }
        }
    } else {
        const int nKey = columns.GetSortColumn();
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
            const POSITION posThis = pos;
            if (pGrid->CompareRows(lst.GetNext(pos), this, nKey) > 0) {
                lst.InsertBefore(posThis, this);
                return;
            }
        }
    }
    lst.AddTail(this);
}

void CQelPGridRow::InsertGrouped(CList<CQelPGridRow*, CQelPGridRow*>& lst) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (!HasValueField() && m_bGroup) {
        m_Rect.SetRectEmpty();
        return;
    }
    CArray<int, int> arrKeys;
    const int nKeys = pGrid != NULL ? pGrid->CollectSortKeys(arrKeys) : 0;
    if (nKeys == 0) {
        lst.AddTail(this);
        return;
    }
    const int nGroups = pGrid->GetColumnsInfo().GetGroupColumnCount();
    // The first list node whose group keys 0 .. i all equal this row's.
    CArray<POSITION, POSITION> arrMatch;
    arrMatch.SetSize(nGroups);
    for (int i = 0; i < nGroups; i++) arrMatch[i] = NULL;
    auto deepestMatch = [&](int& nLevel) {
        nLevel = -1;
        for (int i = 0; i < nGroups; i++)
            if (arrMatch[i] != NULL) nLevel = i;
        return nLevel >= 0 ? arrMatch[nLevel] : NULL;
    };

    POSITION posGroup = NULL;
    POSITION posInserted = NULL;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL && posInserted == NULL;) {
        const POSITION posThis = pos;
        CQelPGridRow* pListRow = lst.GetNext(pos);
        if (pListRow->IsAutoGroup()) continue;
        for (int i = 0; i < nKeys; i++) {
            const int nResult = i < nGroups ? pGrid->CompareRowsByColumn(pListRow, this, arrKeys[i])
                                            : pGrid->CompareRows(pListRow, this, arrKeys[i]);
            if (nResult == 0) {
                if (i < nGroups && arrMatch[i] == NULL) arrMatch[i] = posThis;
                continue;
            }
            if (nResult < 0) break;
            POSITION posBefore = posThis;
            if (i < nGroups) {
                int nLevel = -1;
                const POSITION posMatch = deepestMatch(nLevel);
                posGroup = AddGroupRows(lst, posBefore, posMatch, nLevel, this);
                posInserted = lst.InsertBefore(posBefore, this);
            } else {
                // Without group columns (a direct call on an ungrouped grid)
                // there is no innermost group: the row is placed by its sort
                // keys alone.
                const POSITION posInnermost = nGroups > 0 ? arrMatch[nGroups - 1] : NULL;
                posGroup = AddGroupRows(lst, posBefore, posInnermost, nGroups - 1, this);
                posInserted = lst.InsertBefore(posThis, this);
            }
            for (int j = 0; j < nGroups; j++)
                if (arrMatch[j] == posThis) arrMatch[j] = posInserted;
            break;
        }
    }
    if (posInserted == NULL) {
        int nLevel = -1;
        const POSITION posMatch = deepestMatch(nLevel);
        POSITION posBefore = NULL;
        posGroup = AddGroupRows(lst, posBefore, posMatch, nLevel, this);
        lst.AddTail(this);
    }
    if (posGroup != NULL && lst.GetAt(posGroup)->IsAutoGroup()) JoinGroup(lst.GetAt(posGroup));
}

POSITION CQelPGridRow::AddGroupRows(CList<CQelPGridRow*, CQelPGridRow*>& lst, POSITION& posBefore,
                                    POSITION posLastMatch, int nLevel, CQelPGridRow* pRow) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL) return NULL;
    const int nGroups = pGrid->GetColumnsInfo().GetGroupColumnCount();

    // The group row of the matched level is the matching row's ancestor at
    // that level, wherever its header lies in the list: a group never gets
    // a second header.
    CQelPGridRow* pGroup = NULL;
    POSITION posGroup = NULL;
    if (posLastMatch != NULL && nLevel >= 0) {
        pGroup = GroupRowOfLevelAbove(lst.GetAt(posLastMatch), nGroups, nLevel);
        if (pGroup != NULL) posGroup = lst.Find(pGroup);
        if (posGroup == NULL) pGroup = NULL;
    }

    // New rows go above the header rows that open the run at posBefore,
    // unless a header continues the group they belong to.
    if (posBefore != NULL) {
        CQelPGridRow* pBeforeRow = lst.GetAt(posBefore);
        for (POSITION posPrev = posBefore;;) {
            lst.GetPrev(posPrev);
            if (posPrev == NULL) break;
            CQelPGridRow* pHeader = lst.GetAt(posPrev);
            if (!pHeader->IsAutoGroup() || !pHeader->IsParentOf(pBeforeRow)) break;
            if (pGroup != NULL && (pHeader == pGroup || pHeader->IsParentOf(pGroup))) break;
            posBefore = posPrev;
        }
    }

    const int nFirst = pGroup != NULL ? nLevel + 1 : 0;
    if (nFirst >= nGroups) return posGroup;
    POSITION posLast = NULL;
    for (int j = nFirst; j < nGroups; j++) {
        posLast = MakeGroupRow(pGrid, lst, posBefore, pRow, j, pGroup);
        pGroup = lst.GetAt(posLast);
    }
    return posLast;
}

POSITION CQelPGridRow::MakeGroupRow(CQelPGridCtrl* pGrid, CList<CQelPGridRow*, CQelPGridRow*>& lst, POSITION posBefore,
                                    CQelPGridRow* pRow, int nLevel, CQelPGridRow* pParentGroup) {
    const CQelPGridColumnsInfo& columns = pGrid->GetColumnsInfo();
    const int nGroups = columns.GetGroupColumnCount();
    const int nColumn = columns.GetGroupColumn(nLevel);
    const int nKey = pGrid->GetRowSortKey(pRow, nColumn);
    CString strCaption;
    if (nKey != -1) {
        strCaption = pGrid->GetGroupCaption(nKey, nColumn);
    } else if (nColumn >= 0 && nColumn < pRow->GetItemCount() && pRow->GetItem(nColumn) != NULL) {
        strCaption = pGrid->GetGroupRowText(nColumn, pRow->GetItem(nColumn));
    }

    CQelPGridRow* pGroupRow = pGrid->CreateTextRow(strCaption);
    pGroupRow->m_dwFlags |= QelGridRowAutoGroup;
    pGroupRow->m_bExpanded = pGroupRow->GetPreviousGroupExpanded(pRow, nGroups - 1 - nLevel);
    pGrid->m_lstAutoGroups.AddTail(pGroupRow);
    const POSITION posNew = posBefore != NULL ? lst.InsertBefore(posBefore, pGroupRow) : lst.AddTail(pGroupRow);
    pGroupRow->SetOwner(pGrid);
    if (pParentGroup != NULL) pGroupRow->JoinGroup(pParentGroup);
    return posNew;
}

BOOL CQelPGridRow::GetPreviousGroupExpanded(CQelPGridRow* pRow, int nLevelsUp) {
    CQelPGridCtrl* pGrid = pRow != NULL ? pRow->m_pWndList : NULL;
    if (pGrid == NULL) return TRUE;
    // The spare group rows keep the rows they headed until the rebuild ends.
    CQelPGridRow* pGroup = NULL;
    for (POSITION pos = pGrid->m_lstSpareRows.GetHeadPosition(); pos != NULL && pGroup == NULL;) {
        CQelPGridRow* pSpare = pGrid->m_lstSpareRows.GetNext(pos);
        if (pSpare->m_lstSubItems.Find(pRow) != NULL) pGroup = pSpare;
    }
    for (int i = 0; i < nLevelsUp && pGroup != NULL; i++) pGroup = pGroup->m_pParent;
    if (pGroup == NULL || !pGroup->IsAutoGroup()) return TRUE;
    return pGroup->m_bExpanded;
}
