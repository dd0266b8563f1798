// Copy, cut and paste in the grid's own clipboard format (with HTML and text
// beside it), and the clearing and deleting of selected items and rows.
//
// A paste reads the clipboard's block and first makes a test pass that
// places nothing (every target item must exist; the data must be sound);
// the real pass then checks every target (each item must be enabled and
// editable and lie outside merged blocks; one question before replacing
// values) and loads the items into their places through LoadRowItem, range
// by range. Clearing empties the selected ranges one after the other, one
// question for all, and stops at the first range that cannot be emptied.
#include <afxole.h>
#include <afxwin.h>

#include <algorithm>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPGridSerializeManager.h"
#include "CQelPLocalResource.h"
#include "qel/QelGridResources.h"

namespace {

// The library's question of that id, answered OK.
BOOL AskOkCancel(UINT nId) {
    CString strText;
    {
        CQelPLocalResource localRes;
        if (!strText.LoadString(nId)) strText.Empty();
    }
    return AfxMessageBox(strText, MB_OKCANCEL) == IDOK;
}

}  // namespace

// ---- The transfer object ------------------------------------------------------------------------

CQelPGridSerializeManager* CQelPGridCtrl::CreateSerializeManager() { return new CQelPGridSerializeManager(this); }

CQelPGridSerializeManager* CQelPGridCtrl::GetSerializeManager() {
    if (m_pSerializeManager == NULL) m_pSerializeManager = CreateSerializeManager();
    return m_pSerializeManager;
}

CQelPGridRow* CQelPGridCtrl::GetRowAtIndex(int nIndex) {
    if (m_bVirtualMode || nIndex < 0 || nIndex >= m_lstItems.GetCount()) return NULL;
    return m_lstItems.GetAt(m_lstItems.FindIndex(nIndex));
}

// ---- Queries ------------------------------------------------------------------------------------------

BOOL CQelPGridCtrl::CanCopy() { return GetSerializeManager() != NULL && m_idActive.IsValid(); }

BOOL CQelPGridCtrl::CanCut() { return CanCopy() && !m_bReadOnly; }

BOOL CQelPGridCtrl::CanPaste() {
    CQelPGridSerializeManager* pManager = GetSerializeManager();
    return pManager != NULL && !m_bReadOnly && !m_bVirtualMode &&
           ::IsClipboardFormatAvailable(pManager->GetClipboardFormat());
}

BOOL CQelPGridCtrl::CanDelete() { return !m_bReadOnly && m_idActive.IsValid(); }

BOOL CQelPGridCtrl::CanDelete() const { return !m_bReadOnly && m_idActive.IsValid(); }

// ---- Copy ---------------------------------------------------------------------------------------------

BOOL CQelPGridCtrl::Copy(DWORD dwFlags) {
    if (!CanCopy()) return FALSE;
    if (dwFlags == (DWORD)-1) dwFlags = m_dwCopyFormat | QelGridExportHTML | QelGridExportTab;
    CQelPGridRange range;
    if (!GetSelection(GetSelectionCount() - 1, range)) return FALSE;

    CString strHTML;
    CString strText;
    const BOOL bHTML = (dwFlags & QelGridExportHTML) != 0;
    const BOOL bText = (dwFlags & (QelGridExportCSV | QelGridExportTab)) != 0;
    if (bHTML) {
        ExportRangeToHTML(strHTML, range, dwFlags);
        if (strHTML.IsEmpty()) return FALSE;
    }
    if (bText) {
        ExportRangeToText(strText, range, dwFlags);
        if (strText.IsEmpty()) return FALSE;
    }
    if (GetSafeHwnd() == NULL || !::OpenClipboard(GetSafeHwnd())) return FALSE;
    ::EmptyClipboard();
    BOOL bDone = TRUE;
    if (bHTML) bDone = CopyHTMLToClipboard(strHTML, strHTML.GetLength()) != NULL;
    if (bDone && bText)
        bDone = CopyTextToClipboard(strText, strText.GetLength()) != NULL;
    else if (bDone && bHTML)
        bDone = CopyTextToClipboard(strHTML, strHTML.GetLength()) != NULL;
    if (bDone) bDone = CopyToInternalFormat(FALSE) != NULL;
    ::CloseClipboard();
    return bDone;
}

HGLOBAL CQelPGridCtrl::CopyToInternalFormat(BOOL bCut) {
    m_bCutPending = bCut;
    CQelPGridSerializeManager* pManager = GetSerializeManager();
    if (pManager == NULL || !pManager->PrepareDataFromSelection()) return NULL;
    HGLOBAL hData = NULL;
    {
        CSharedFile file(GMEM_MOVEABLE, 4096);
        if (pManager->SerializeTo(&file)) hData = file.Detach();
    }
    pManager->CleanUp();
    if (hData == NULL) return NULL;
    if (::SetClipboardData(pManager->GetClipboardFormat(), hData) == NULL) {
        ::GlobalFree(hData);
        return NULL;
    }
    return hData;
}

BOOL CQelPGridCtrl::Cut(DWORD dwFlags) {
    if (!Copy(dwFlags)) return FALSE;
    CQelPGridSerializeManager* pManager = GetSerializeManager();
    if (pManager != NULL && pManager->GetFormatType() == CQelPGridSerializeManager::FormatRows)
        return DeleteSelectedRows();
    return ClearSelectedItems(FALSE);
}

// ---- Paste ---------------------------------------------------------------------------------------------

BOOL CQelPGridCtrl::Paste() {
    CQelPGridRow* pActive = GetCurSel();
    if (m_bReadOnly || m_bVirtualMode || (pActive != NULL && pActive->IsInPlaceEditing())) return FALSE;
    COleDataObject dataObject;
    if (!dataObject.AttachClipboard()) return FALSE;
    CQelPGridCellId idTarget = GetCurSelItemID();
    if (idTarget.m_nRow < 0) idTarget.m_nRow = 0;
    if (idTarget.m_nColumn < 0 || m_bWholeRowSel) idTarget.m_nColumn = 0;
    return PasteFromDataObject(&dataObject, idTarget.m_nRow, idTarget.m_nColumn, TRUE);
}

BOOL CQelPGridCtrl::PasteFromDataObject(COleDataObject* pDataObject, int nRow, int nColumn, BOOL bUpdate) {
    CQelPGridSerializeManager* pManager = GetSerializeManager();
    if (pManager == NULL || pDataObject == NULL || m_bReadOnly || m_bVirtualMode ||
        !pDataObject->IsDataAvailable(pManager->GetClipboardFormat()))
        return FALSE;

    const CRect rectOldFrame = m_rectSelFrame;
    CList<CQelPGridRange, const CQelPGridRange&> lstOldRanges;
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) lstOldRanges.AddTail(*m_lstSel.GetNext(pos));

    CFile* pFile = pDataObject->GetFileData(pManager->GetClipboardFormat());
    if (pFile == NULL) return FALSE;
    BOOL bPasted = pManager->SerializeFrom(pFile) && pManager->PreviewPaste(nRow, nColumn, m_bCutPending);
    delete pFile;
    if (bPasted) bPasted = pManager->Paste(nRow, nColumn, m_bCutPending);

    if (GetSafeHwnd() != NULL) {
        InvalidateRect(rectOldFrame);
        for (POSITION pos = lstOldRanges.GetHeadPosition(); pos != NULL;) {
            const CQelPGridRange& range = lstOldRanges.GetNext(pos);
            if (range.IsValid()) InvalidateRect(GetRangeRect(range));
        }
        if (bUpdate) UpdateWindow();
    }
    return bPasted;
}

// ---- Clearing and deleting -------------------------------------------------------------------------------

BOOL CQelPGridCtrl::ForEachCellInRange(const CQelPGridRange& range, const std::function<BOOL(CQelPGridItem*)>& onItem) {
    CArray<int, int> arrColumns;
    ForEachColumnInRange(range, [&](int nColumn) { arrColumns.Add(nColumn); });
    for (int nRow = std::min(range.m_nTop, range.m_nBottom); nRow <= std::max(range.m_nTop, range.m_nBottom); nRow++) {
        CQelPGridRow* pRow = GetRow(nRow);
        if (pRow == NULL) continue;
        for (INT_PTR i = 0; i < arrColumns.GetSize(); i++) {
            CQelPGridItem* pItem = arrColumns[i] < pRow->GetItemCount() ? pRow->GetItem(arrColumns[i]) : NULL;
            if (pItem != NULL && !onItem(pItem)) return FALSE;
        }
    }
    return TRUE;
}

BOOL CQelPGridCtrl::CanClearRange(const CQelPGridRange& range, BOOL bAsk, BOOL* pbAnswered, BOOL bPasteQuestion) {
    if (!range.IsValid()) return FALSE;
    // Items of merged blocks are never emptied or replaced one by one.
    if (!m_bVirtualMode &&
        !ForEachCellInRange(range, [](CQelPGridItem* pItem) { return pItem->GetMergedRange() == NULL; }))
        return FALSE;
    BOOL bAnswered = pbAnswered != NULL ? *pbAnswered : FALSE;
    const BOOL bAll = ForEachCellInRange(range, [&](CQelPGridItem* pItem) {
        if (!pItem->IsEnabled() || !pItem->IsAllowEdit() || pItem->IsReadOnly()) return FALSE;
        if (bAsk && !bAnswered && pItem->GetValue().vt != VT_EMPTY) {
            bAnswered = TRUE;
            return bPasteQuestion ? ConfirmReplaceItems(pItem) : ConfirmClearItems(pItem);
        }
        return TRUE;
    });
    if (pbAnswered != NULL) *pbAnswered = bAnswered;
    return bAll;
}

BOOL CQelPGridCtrl::ClearRange(const CQelPGridRange& range, BOOL bUpdate, BOOL bAsk, BOOL* pbAnswered) {
    if (!CanClearRange(range, bAsk, pbAnswered, FALSE)) return FALSE;
    const BOOL bWindow = GetSafeHwnd() != NULL;
    const BOOL bCleared = ForEachCellInRange(range, [&](CQelPGridItem* pItem) {
        if (bWindow) InvalidateRect(pItem->GetRect());
        return pItem->ResetItem(FALSE);
    });
    if (bUpdate && bWindow) UpdateWindow();
    return bCleared;
}

BOOL CQelPGridCtrl::ClearSelectedItems(BOOL bAsk) {
    CQelPGridRow* pActive = GetCurSel();
    if (m_bReadOnly || (pActive != NULL && pActive->IsInPlaceEditing())) return FALSE;
    // Range after range (one question for all); the first range that cannot
    // be emptied stops the clearing.
    BOOL bAnswered = FALSE;
    BOOL bCleared = !m_lstSel.IsEmpty();
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL && bCleared;)
        bCleared = ClearRange(*m_lstSel.GetNext(pos), FALSE, bAsk, &bAnswered);
    if (GetSafeHwnd() != NULL) UpdateWindow();
    return bCleared;
}

BOOL CQelPGridCtrl::DeleteSelectedRows() {
    CQelPGridRow* pActive = GetCurSel();
    if (GetSerializeManager() == NULL || m_bReadOnly || (pActive != NULL && pActive->IsInPlaceEditing())) return FALSE;
    return RemoveSelectedRows(TRUE) > 0;
}

int CQelPGridCtrl::RemoveSelectedRows(BOOL bRelayout) {
    if (m_bVirtualMode || !NormalizeSelectionRanges()) return 0;
    CList<CQelPGridRow*, CQelPGridRow*> lstRows;
    std::function<void(CQelPGridRow*)> collect = [&](CQelPGridRow* pRow) {
        if (pRow == NULL || lstRows.Find(pRow) != NULL) return;
        lstRows.AddTail(pRow);
        for (int i = 0; i < pRow->GetSubItemsCount(FALSE); i++) collect(pRow->GetSubItem(i));
    };
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) {
        const CQelPGridRange* pRange = m_lstSel.GetNext(pos);
        for (int nRow = pRange->m_nTop; nRow <= pRange->m_nBottom; nRow++) collect(GetRow(nRow));
    }
    CList<POSITION, POSITION> lstPositions;
    const int nRemoved = RemoveRows(lstPositions, lstRows);
    if (nRemoved > 0) {
        m_bRebuildTerminalItems = TRUE;
        if (bRelayout && GetSafeHwnd() != NULL) AdjustLayout();
    }
    return nRemoved;
}

BOOL CQelPGridCtrl::ConfirmClearItems(CQelPGridItem*) { return AskOkCancel(IDS_QELP_GRID_CONFIRM_CLEAR); }

BOOL CQelPGridCtrl::ConfirmReplaceItems(CQelPGridItem*) { return AskOkCancel(IDS_QELP_GRID_CONFIRM_REPLACE); }

// ---- Loaders --------------------------------------------------------------------------------------------

CQelPGridItem* CQelPGridCtrl::LoadItem(CArchive& ar, int nRowId, int nColumn) {
    CQelPGridItem* pItem = static_cast<CQelPGridItem*>(ar.ReadObject(RUNTIME_CLASS(CQelPGridItem)));
    if (pItem == NULL) return NULL;
    if (!pItem->OnCreate(nRowId, nColumn)) {
        delete pItem;
        return NULL;
    }
    pItem->m_bLabelStale = TRUE;
    return pItem;
}

BOOL CQelPGridCtrl::LoadRowItem(CArchive& ar, CQelPGridRow* pRow, int nColumn, BOOL bPreview) {
    if (pRow == NULL) return FALSE;
    CQelPGridItem* pItem = LoadItem(ar, pRow->GetRowId(), nColumn);
    if (pItem == NULL) return FALSE;
    const BOOL bAllowed = pRow->CanReplaceItem(nColumn, pItem);
    if (bPreview || !bAllowed) {
        delete pItem;
        return bAllowed;
    }
    if (!pRow->ReplaceItem(nColumn, pItem, FALSE, FALSE)) {
        delete pItem;
        return FALSE;
    }
    // The selection made after the items are placed caches them again.
    m_pSelItem = NULL;
    m_pLastSelItem = NULL;
    pItem->NotifyChanged();
    if (GetSafeHwnd() != NULL) InvalidateRect(pItem->GetRect());
    return TRUE;
}

CQelPGridRow* CQelPGridCtrl::LoadRow(CArchive& ar, int nRowId) {
    CQelPGridRow* pRow = static_cast<CQelPGridRow*>(ar.ReadObject(RUNTIME_CLASS(CQelPGridRow)));
    if (pRow != NULL) pRow->m_nIdRow = nRowId;
    return pRow;
}

BOOL CQelPGridCtrl::LoadNewRowItem(CArchive& ar, CQelPGridRow* pRow, int nColumn, BOOL) {
    if (pRow == NULL) return FALSE;
    CQelPGridItem* pItem = LoadItem(ar, pRow->GetRowId(), nColumn);
    if (pItem == NULL) return FALSE;
    // A second reference to an item the block placed already.
    if (pItem->GetOwnerRow() != NULL) return FALSE;
    if (nColumn != pRow->GetItemCount()) {
        delete pItem;
        return FALSE;
    }
    pRow->AddItem(pItem);
    return TRUE;
}
