// Drag and drop of the grid's selected ranges: a press on a selection arms a
// drag, a move of more than 5 pixels starts it (an OLE drag of the grid's own
// clipboard block), and every grid window accepts drops of its format: items
// moved or copied over items, rows inserted before or after the row under the
// pointer. The serialize manager places the data (its preview at every
// drag-over decides the effect); the grid keeps the drag state and the two
// drop marks (a frame where items would land, a line where rows would go).
//
// A drop from another window never clears anything here; a move clears the
// source only when the drag ended in a move and this grid last saw the drag
// with a non-zero effect (a drop on this grid itself moved the data already
// and leaves that effect at 0).
#include <afxole.h>
#include <afxwin.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridCtrlDropTarget.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPGridSerializeManager.h"
#include "QelRegisteredMessages.h"

namespace {

// Distance the pointer moves from the press before a drag starts (pixels,
// fixed, not the system's drag metrics).
const int GridDragStartDistance = 5;

// A brush of every other pixel.
void FillHalftone(CDC* pDC, const CRect& rect) {
    static const WORD s_wPattern[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    HBITMAP hBitmap = ::CreateBitmap(8, 8, 1, 1, s_wPattern);
    HBRUSH hBrush = hBitmap != NULL ? ::CreatePatternBrush(hBitmap) : NULL;
    if (hBrush != NULL) ::FillRect(pDC->GetSafeHdc(), &rect, hBrush);
    if (hBrush != NULL) ::DeleteObject(hBrush);
    if (hBitmap != NULL) ::DeleteObject(hBitmap);
}

}  // namespace

// ---- The drop target --------------------------------------------------------------------------

DROPEFFECT CQelPGridCtrlDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    return m_pGrid != NULL ? m_pGrid->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CQelPGridCtrlDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    return m_pGrid != NULL ? m_pGrid->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

void CQelPGridCtrlDropTarget::OnDragLeave(CWnd*) {
    if (m_pGrid != NULL) m_pGrid->OnDragLeave();
}

DROPEFFECT CQelPGridCtrlDropTarget::OnDragScroll(CWnd*, DWORD dwKeyState, CPoint point) {
    return m_pGrid != NULL ? m_pGrid->OnDragScroll(dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL CQelPGridCtrlDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
    return m_pGrid != NULL && m_pGrid->OnDrop(pDataObject, dropEffect, point);
}

// ---- The seam of the drag loop -------------------------------------------------------------------

CQelPGridCtrl::DragDropFunction& CQelPGridCtrl::DragDropSeam() {
    static DragDropFunction s_pfn = NULL;
    return s_pfn;
}

void CQelPGridCtrl::RegisterDropTarget() {
    if (m_pDropTarget == NULL) m_pDropTarget = new CQelPGridCtrlDropTarget(this);
    if (!m_pDropTarget->IsRegistered()) m_pDropTarget->Register(this);
}

void CQelPGridCtrl::RevokeDropTarget() {
    if (m_pDropTarget != NULL && m_pDropTarget->IsRegistered()) m_pDropTarget->Revoke();
}

// ---- The source side --------------------------------------------------------------------------------

BOOL CQelPGridCtrl::BeginDragItems(CPoint point) {
    m_bDraggingItems = FALSE;
    m_bDragOver = FALSE;
    m_bRowDrag = FALSE;
    m_idDragSource.SetNull();
    m_idDropItem.SetNull();
    m_dropEffect = DROPEFFECT_NONE;
    m_ptDragStart = point;
    m_nDropInsertMode = 2;
    m_bDragPending = TRUE;
    return TRUE;
}

BOOL CQelPGridCtrl::IsDragStartMove(CPoint point) const {
    return m_bDragPending && (abs(point.x - m_ptDragStart.x) > GridDragStartDistance ||
                              abs(point.y - m_ptDragStart.y) > GridDragStartDistance);
}

BOOL CQelPGridCtrl::DoDragItems(CPoint point) {
    if (m_bDraggingItems) return FALSE;
    m_bDragPending = FALSE;
    CQelPGridCellId idSource;
    CRect rectCell;
    CQelPGridRow* pHeaderRow = HitTestRowHeader(m_ptDragStart, &rectCell);
    if (pHeaderRow != NULL) {
        m_bRowDrag = TRUE;
        idSource = CQelPGridCellId(pHeaderRow->GetRowId(), 0);
    } else {
        CQelPGridItem* pItem = NULL;
        HitTest(m_ptDragStart, idSource, pItem);
    }
    if (!idSource.IsValid()) return FALSE;
    m_idDragSource = idSource;
    if (OnBeginDrag(point)) return TRUE;

    CQelPGridSerializeManager* pManager = GetSerializeManager();
    if (pManager == NULL) return FALSE;
    COleDataSource* pSource = new COleDataSource;
    m_bDraggingItems = TRUE;
    BOOL bCleared = FALSE;
    try {
        HGLOBAL hData = NULL;
        if (pManager->PrepareDataFromSelection()) {
            CSharedFile file(GMEM_MOVEABLE, 4096);
            if (pManager->SerializeTo(&file)) hData = file.Detach();
        }
        if (hData == NULL) {
            m_bDraggingItems = FALSE;
            delete pSource;
            return FALSE;
        }
        pSource->CacheGlobalData(pManager->GetClipboardFormat(), hData);
        const DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        const DROPEFFECT result =
            DragDropSeam() != NULL ? DragDropSeam()(pSource, dwEffects) : pSource->DoDragDrop(dwEffects);
        if (result == DROPEFFECT_MOVE && m_dropEffect != DROPEFFECT_NONE) {
            pManager->ClearSourceRanges(FALSE);
            bCleared = TRUE;
        }
    } catch (CException* e) {
        e->Delete();
        m_bDraggingItems = FALSE;
        delete pSource;
        return FALSE;
    }
    EndDragItems();
    pManager->CleanUp();
    if (bCleared && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    delete pSource;
    return TRUE;
}

void CQelPGridCtrl::EndDragItems() {
    m_bDraggingItems = FALSE;
    m_bDragOver = FALSE;
    m_bRowDrag = FALSE;
    m_idDragSource.SetNull();
    m_idDropItem.SetNull();
    m_dropEffect = DROPEFFECT_NONE;
    m_nDropInsertMode = 2;
    m_bDragPending = FALSE;
    m_ptDragStart = CPoint(-1, -1);
    HideDropFrame();
    HideDropLine();
}

// ---- The target side --------------------------------------------------------------------------------

DROPEFFECT CQelPGridCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    m_bDragOver = TRUE;
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CQelPGridCtrl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    if (!OnDragOverItems(pDataObject, dwKeyState, point)) m_dropEffect = DROPEFFECT_NONE;
    if (m_dropEffect == DROPEFFECT_COPY || m_dropEffect == DROPEFFECT_MOVE) {
        UpdateDropFrame();
        UpdateDropLine();
    } else {
        HideDropFrame();
        HideDropLine();
    }
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return m_dropEffect;
}

void CQelPGridCtrl::OnDragLeave() {
    m_bDragOver = FALSE;
    HideDropFrame();
    HideDropLine();
}

BOOL CQelPGridCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
    OnDragLeave();
    const BOOL bDropped = OnDropItems(pDataObject, dropEffect, point);
    EndDragItems();
    return bDropped;
}

DROPEFFECT CQelPGridCtrl::OnDragScroll(DWORD, CPoint point) {
    const int d = m_nRowHeight;
    const CRect& rectList = m_rectList;
    BOOL bScrolled = TRUE;
    if (point.y >= rectList.bottom - d && point.y < rectList.bottom + d) {
        ClearDropFrame();
        SendMessage(WM_VSCROLL, SB_LINEDOWN);
    } else if (point.y <= rectList.top + d && point.y > rectList.top - d) {
        ClearDropFrame();
        SendMessage(WM_VSCROLL, SB_LINEUP);
    } else if (!m_bRowDrag && point.x >= rectList.right - d) {
        ClearDropFrame();
        SendMessage(WM_HSCROLL, SB_LINERIGHT);
    } else if (!m_bRowDrag && point.x - rectList.left - 1 < d) {
        ClearDropFrame();
        SendMessage(WM_HSCROLL, SB_LINELEFT);
    } else {
        bScrolled = FALSE;
    }
    if (bScrolled) {
        UpdateDropFrame();
        UpdateDropLine();
    }
    return DROPEFFECT_NONE;
}

int CQelPGridCtrl::GetDropInsertMode(CPoint point, const CQelPGridCellId&, CQelPGridRow* pRow) {
    CQelPGridSerializeManager* pManager = GetSerializeManager();
    if (pManager == NULL || pManager->GetFormatType() != CQelPGridSerializeManager::FormatRows || pRow == NULL)
        return 2;
    const CRect& rect = pRow->GetRect();
    return point.y > rect.top + (rect.bottom - rect.top) / 2 ? 1 : 0;
}

BOOL CQelPGridCtrl::OnDragOverItems(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    CQelPGridSerializeManager* pManager = GetSerializeManager();
    if (m_bReadOnly || m_bVirtualMode || pManager == NULL || pDataObject == NULL ||
        !pDataObject->IsDataAvailable(pManager->GetClipboardFormat()))
        return FALSE;

    const CQelPGridCellId idOld = m_idDropItem;
    CQelPGridRow* pRow = NULL;
    if (m_bRowDrag) {
        CRect rectCell;
        pRow = HitTestRowHeader(point, &rectCell);
        if (pRow != NULL) m_idDropItem = CQelPGridCellId(pRow->GetRowId(), 0);
    }
    if (pRow == NULL) {
        CQelPGridItem* pItem = NULL;
        pRow = HitTest(point, m_idDropItem, pItem);
    }
    if (m_bRowDrag || m_bWholeRowSel) m_idDropItem.m_nColumn = 0;
    if (pRow == NULL) return FALSE;

    const int nMode = GetDropInsertMode(point, m_idDropItem, pRow);
    const BOOL bCopy = (dwKeyState & MK_CONTROL) != 0;
    if (m_idDropItem == idOld && nMode == m_nDropInsertMode) return TRUE;

    CFile* pFile = pDataObject->GetFileData(pManager->GetClipboardFormat());
    if (pFile == NULL) return FALSE;
    const CQelPGridCellId idSource = m_bDraggingItems ? m_idDragSource : CQelPGridCellId(-1, -1);
    const BOOL bPlaced = pManager->SerializeFrom(pFile) &&
                         pManager->PreviewDrop(m_idDropItem.m_nRow, m_idDropItem.m_nColumn, idSource.m_nRow,
                                               idSource.m_nColumn, !bCopy && m_bDraggingItems, nMode == 1);
    delete pFile;
    if (!bPlaced) return FALSE;
    m_dropEffect = bCopy ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    m_nDropInsertMode = nMode;
    return TRUE;
}

BOOL CQelPGridCtrl::OnDropItems(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint) {
    CQelPGridSerializeManager* pManager = GetSerializeManager();
    if (pManager == NULL || m_bReadOnly || m_bVirtualMode || pDataObject == NULL ||
        !pDataObject->IsDataAvailable(pManager->GetClipboardFormat()) ||
        (dropEffect != DROPEFFECT_COPY && dropEffect != DROPEFFECT_MOVE))
        return FALSE;
    if (GetSafeHwnd() != NULL) {
        InvalidateRect(m_rectSelFrame);
        for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) {
            const CQelPGridRange* pRange = m_lstSel.GetNext(pos);
            if (pRange->IsValid()) InvalidateRect(GetRangeRect(*pRange));
        }
    }
    const CQelPGridCellId idSource = m_bDraggingItems ? m_idDragSource : CQelPGridCellId(-1, -1);
    const BOOL bDropped =
        pManager->Drop(m_idDropItem.m_nRow, m_idDropItem.m_nColumn, idSource.m_nRow, idSource.m_nColumn,
                       dropEffect == DROPEFFECT_MOVE && m_bDraggingItems, m_nDropInsertMode == 1);
    if (!m_bDraggingItems) pManager->CleanUp();
    return bDropped;
}

// ---- The drop marks ----------------------------------------------------------------------------------

void CQelPGridCtrl::ClearDropFrame() { m_rectDropFrame.SetRectEmpty(); }

void CQelPGridCtrl::UpdateDropFrame() {
    CQelPGridSerializeManager* pManager = GetSerializeManager();
    if (pManager == NULL || pManager->GetFormatType() != CQelPGridSerializeManager::FormatItems) return;
    const CQelPGridCellId idSource = m_bDraggingItems ? m_idDragSource : CQelPGridCellId(-1, -1);
    const CQelPGridCellId idOffset = pManager->GetPasteOffset(idSource, m_idDropItem);
    CQelPGridRange bounds;
    if (!pManager->GetRangesBounds(bounds, idOffset)) return;
    const CRect rect = GetRangeRect(bounds);
    if (rect == m_rectDropFrame) return;
    m_rectDropFrame = rect;
    if (GetSafeHwnd() != NULL) InvalidateRect(rect, TRUE);
}

void CQelPGridCtrl::UpdateDropLine() {
    CQelPGridSerializeManager* pManager = GetSerializeManager();
    if (pManager == NULL || pManager->GetFormatType() != CQelPGridSerializeManager::FormatRows) return;
    CRect rect(m_rectList.left, m_rectList.top, m_rectList.right, m_rectList.top + 1);
    CQelPGridRow* pRow = GetRowCount() > 0 ? GetRow(m_idDropItem.m_nRow) : NULL;
    if (pRow != NULL && !pRow->GetRect().IsRectEmpty()) {
        const CRect& rectRow = pRow->GetRect();
        const int y = m_nDropInsertMode == 0 ? rectRow.top : rectRow.bottom;
        rect.SetRect(rectRow.left, y, rectRow.right, y + 1);
    }
    rect.InflateRect(0, 2);
    if (rect == m_rectDropLine) return;
    m_rectDropLine = rect;
    if (GetSafeHwnd() != NULL) InvalidateRect(rect, TRUE);
}

void CQelPGridCtrl::HideDropFrame() {
    if (GetSafeHwnd() != NULL && !m_rectDropFrame.IsRectEmpty()) InvalidateRect(m_rectDropFrame, TRUE);
    m_rectDropFrame.SetRectEmpty();
}

void CQelPGridCtrl::HideDropLine() {
    if (GetSafeHwnd() != NULL && !m_rectDropLine.IsRectEmpty()) InvalidateRect(m_rectDropLine, TRUE);
    m_rectDropLine.SetRectEmpty();
}

void CQelPGridCtrl::OnDrawDropFrame(CDC* pDC) {
    if (m_rectDropFrame.IsRectEmpty()) return;
    SelectListClip(pDC);
    const CRect& r = m_rectDropFrame;
    const int b = 3;
    for (const CRect& band : {CRect(r.left, r.top, r.left + b, r.bottom), CRect(r.right - b, r.top, r.right, r.bottom),
                              CRect(r.left, r.top, r.right, r.top + b), CRect(r.left, r.bottom - b, r.right, r.bottom)})
        FillHalftone(pDC, band);
}

void CQelPGridCtrl::OnDrawDropMarker(CDC* pDC) {
    if (m_rectDropLine.IsRectEmpty()) return;
    CPen* pOldPen = pDC->SelectObject(&m_penDrag);
    const CRect& r = m_rectDropLine;
    for (int i = 0; i < 2; i++) {
        const int y = r.top + r.Height() / 2 - 1 + i;
        pDC->MoveTo(r.left, y);
        pDC->LineTo(r.right, y);
        pDC->MoveTo(r.left + i, r.top + i);
        pDC->LineTo(r.left + i, r.bottom - i);
        pDC->MoveTo(r.right - 1 - i, r.top + i);
        pDC->LineTo(r.right - 1 - i, r.bottom - i);
    }
    pDC->SelectObject(pOldPen);
}
