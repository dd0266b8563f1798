#include <windows.h>

#include "CQelPDiagramVisualContainer.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPDiagramVisualContainer, CQelPVisualContainer)

BOOL(WINAPI* CQelPDiagramVisualContainer::s_pfnMessageBeep)(UINT) = ::MessageBeep;

static const CQelPPoint kNoPoint(-1, -1, 0);

CQelPDiagramVisualContainer::CQelPDiagramVisualContainer(CWnd* pWndOwner)
    : CQelPVisualContainer(pWndOwner),
      m_mapItems(10),
      m_mapConnectors(10),
      m_nIdCounter(0),
      m_bAnchorDragging(FALSE),
      m_bInplaceEditEnabled(FALSE),
      m_pEditedObject(NULL),
      m_brConnectedFill(CQelPColor(1.0, 0.5490196, 0.0, 1.0), 0.5),
      m_brConnectedOutline(CQelPColor(0.6980392, 0.1333333, 0.1333333, 1.0), 1.0),
      m_bUpdatingConnectors(FALSE) {}

CQelPDiagramVisualContainer::~CQelPDiagramVisualContainer() {
    EndInplaceEdit(FALSE);
    RemoveConnectors();
    m_mapItems.RemoveAll();
    while (!m_lstItemChanged.IsEmpty()) delete m_lstItemChanged.RemoveHead();
}

// --- numbering and lookup -----------------------------------------------------------

void CQelPDiagramVisualContainer::OnAddObject(CQelPBaseVisualObject* pObject) {
    CQelPDiagramVisualObject* pItem = DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, pObject);
    if (pItem == NULL) return;
    CQelPDiagramConnector* pConnector = DYNAMIC_DOWNCAST(CQelPDiagramConnector, pObject);
    CQelPDiagramItemID id = pItem->GetItemID();
    if (id.m_nId == -1) {
        CQelPBaseVisualObject* pItemFound = NULL;
        CQelPDiagramConnector* pConnectorFound = NULL;
        do {
            m_nIdCounter++;
        } while (pConnector != NULL ? m_mapConnectors.Lookup(m_nIdCounter, pConnectorFound)
                                    : m_mapItems.Lookup(m_nIdCounter, pItemFound));
        id = CQelPDiagramItemID(m_nIdCounter, pConnector != NULL);
        pItem->SetItemID(id);
    }
    if (pConnector != NULL) {
        m_mapConnectors.SetAt(id.m_nId, pConnector);
        pConnector->ConnectAnchors(this);
        pConnector->SetRect(pConnector->GetPointsBounds(), FALSE);
    } else {
        m_mapItems.SetAt(id.m_nId, pItem);
    }
}

CQelPBaseVisualObject* CQelPDiagramVisualContainer::FindItem(const CQelPDiagramItemID& id) const {
    if (id.m_bConnector) {
        CQelPDiagramConnector* p = NULL;
        return m_mapConnectors.Lookup(id.m_nId, p) ? p : NULL;
    }
    CQelPBaseVisualObject* p = NULL;
    return m_mapItems.Lookup(id.m_nId, p) ? p : NULL;
}

CQelPDiagramConnector* CQelPDiagramVisualContainer::FindConnector(int nId, BOOL bConnector) const {
    CQelPDiagramConnector* p = NULL;
    if (!bConnector || !m_mapConnectors.Lookup(nId, p)) return NULL;
    return p;
}

CQelPPoint CQelPDiagramVisualContainer::GetAnchorPosition(const CQelPDiagramAnchorPoint& anchor) const {
    if (anchor.IsFree()) return anchor.m_ptNullAnchor;
    CQelPBaseVisualObject* pObject = FindItem(anchor.m_idObject);
    if (pObject == NULL) return anchor.m_ptNullAnchor;
    CQelPPoint pt;
    CQelPDiagramVisualObject* pItem = DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, pObject);
    if (pItem == NULL || !pItem->LookupConnectionPort(anchor.m_nConnectionPort, pt)) {
        const CQelPRect& r = pObject->GetRect();
        pt = CQelPPoint((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0, 0);
    }
    const CQelPPoint& ptShift = pObject->GetDrawOffset();
    return CQelPPoint(pt.x - ptShift.x, pt.y - ptShift.y, pt.z);
}

CQelPDiagramItemID CQelPDiagramVisualContainer::AddDiagramObject(CQelPDiagramVisualObject* pObject, BOOL bAutoDestroy) {
    if (pObject == NULL || !Add(pObject, bAutoDestroy)) return CQelPDiagramItemID();
    return pObject->GetItemID();
}

CQelPDiagramItemID CQelPDiagramVisualContainer::AddObject(CQelPBaseVisualObject* pObject, BOOL bAutoDestroy) {
    if (pObject == NULL || !Add(pObject, bAutoDestroy)) return CQelPDiagramItemID();
    CQelPDiagramVisualObject* pItem = DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, pObject);
    return pItem != NULL ? pItem->GetItemID() : CQelPDiagramItemID();
}

int CQelPDiagramVisualContainer::HitTestAnchors(const CQelPPoint& pt, CQelPDiagramAnchorPoint& anchor,
                                                CQelPDiagramConnector*& pConnector) {
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        CQelPDiagramConnector* p = DYNAMIC_DOWNCAST(CQelPDiagramConnector, m_arObjects[i]);
        if (p == NULL) continue;
        int nIndex = -1;
        const int nCode = p->HitTestAnchor(pt, nIndex);
        if (nIndex >= 0 && nIndex < p->GetPointCount()) {
            anchor = p->GetPoints()[nIndex];
            pConnector = p;
            return nCode;
        }
    }
    anchor = CQelPDiagramAnchorPoint::FromPoint(pt);
    pConnector = NULL;
    return 0;
}

CQelPDiagramAnchorPoint CQelPDiagramVisualContainer::FindDropAnchor(const CQelPPoint& pt, BOOL bSkipSelected,
                                                                    BOOL bSkipConnectors) {
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        CQelPDiagramVisualObject* p = DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, m_arObjects[i]);
        if (p == NULL || (bSkipSelected && p->IsSelected())) continue;
        if (bSkipConnectors && p->IsKindOf(RUNTIME_CLASS(CQelPDiagramConnector))) continue;
        const UINT nPort = p->HitTestConnectionPort(pt);
        if (nPort != 0) return p->GetAnchorForPort(nPort, &pt);
    }
    return CQelPDiagramAnchorPoint::FromPoint(pt);
}

void CQelPDiagramVisualContainer::UpdateConnectors(const CList<CQelPDiagramItemID, CQelPDiagramItemID&>& lstIds,
                                                   BOOL bRedraw) {
    if (m_bUpdatingConnectors) {
        for (POSITION pos = lstIds.GetHeadPosition(); pos != NULL;) {
            CQelPDiagramItemID id = lstIds.GetNext(pos);
            m_lstPendingConnectors.AddTail(id);
        }
        return;
    }
    m_bUpdatingConnectors = TRUE;
    CList<CQelPDiagramItemID, CQelPDiagramItemID&> lstQueue, lstDone;
    for (POSITION pos = lstIds.GetHeadPosition(); pos != NULL;) {
        CQelPDiagramItemID id = lstIds.GetNext(pos);
        lstQueue.AddTail(id);
    }
    while (!lstQueue.IsEmpty()) {
        CQelPDiagramItemID id = lstQueue.RemoveHead();
        if (lstDone.Find(id) != NULL) continue;
        lstDone.AddTail(id);
        CQelPBaseVisualObject* pObject = FindItem(id);
        CQelPDiagramConnector* pConnector = DYNAMIC_DOWNCAST(CQelPDiagramConnector, pObject);
        if (pConnector != NULL)
            pConnector->SetRect(pConnector->GetPointsBounds(), bRedraw);
        else if (pObject != NULL)
            pObject->SetDirty(TRUE, bRedraw);
        lstQueue.AddTail(&m_lstPendingConnectors);
        m_lstPendingConnectors.RemoveAll();
    }
    m_bUpdatingConnectors = FALSE;
}

// --- connection bookkeeping ---------------------------------------------------------------

void CQelPDiagramVisualContainer::ConnectAnchor(const CQelPDiagramAnchorPoint& anchor,
                                                const CQelPDiagramItemID& idConnector, BOOL bConnect) {
    if (anchor.IsFree()) return;
    CQelPDiagramVisualObject* pItem = DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, FindItem(anchor.m_idObject));
    if (pItem == NULL) return;
    if (bConnect)
        pItem->AddIncidentEdge(anchor.m_nConnectionPort, const_cast<CQelPDiagramItemID&>(idConnector));
    else
        pItem->RemoveIncidentEdge(anchor.m_nConnectionPort, idConnector);
}

void CQelPDiagramVisualContainer::DetachItem(const CQelPDiagramItemID& idItem, const CQelPDiagramItemID& idConnector) {
    CQelPDiagramConnector* pConnector = FindConnector(idConnector.m_nId, idConnector.m_bConnector);
    if (pConnector == NULL) return;
    CQelPDiagramAnchorArray& ar = pConnector->m_arPoints;
    CQelPDiagramAnchorArray& arEdit = pConnector->m_arEditPoints;
    for (INT_PTR i = 0; i < ar.GetSize(); i++) {
        if (ar[i].IsFree() || ar[i].m_idObject != idItem) continue;
        CQelPDiagramAnchorPoint anchorFree = CQelPDiagramAnchorPoint::FromPoint(GetAnchorPosition(ar[i]));
        // A selected connector's working copy holds the same tie: it is freed
        // too, so that committing the copy does not tie the end again.
        if (arEdit.GetSize() == ar.GetSize() && arEdit[i] == ar[i]) arEdit[i] = anchorFree;
        ar[i] = anchorFree;
    }
}

BOOL CQelPDiagramVisualContainer::RemoveFromSelection(CQelPBaseVisualObject* pObject) {
    CQelPDiagramVisualObject* pItem = DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, pObject);
    if (pItem != NULL) {
        if (pItem == m_pEditedObject) EndInplaceEdit(FALSE);
        pItem->DisconnectAll(this);
        const CQelPDiagramItemID& id = pItem->GetItemID();
        if (pItem->IsKindOf(RUNTIME_CLASS(CQelPDiagramConnector)))
            m_mapConnectors.RemoveKey(id.m_nId);
        else
            m_mapItems.RemoveKey(id.m_nId);
    }
    return CQelPVisualContainer::RemoveFromSelection(pObject);
}

void CQelPDiagramVisualContainer::RemoveConnectors() {
    for (INT_PTR i = 0; i < m_arObjects.GetSize();) {
        CQelPDiagramConnector* pConnector = DYNAMIC_DOWNCAST(CQelPDiagramConnector, m_arObjects[i]);
        if (pConnector == NULL) {
            i++;
            continue;
        }
        RemoveFromSelection(pConnector);
        m_arObjects.RemoveAt(i);
        if (pConnector->IsAutoDestroy())
            delete pConnector;
        else
            DetachObject(pConnector);
    }
    m_mapConnectors.RemoveAll();
    OnContentChanged();
}

void CQelPDiagramVisualContainer::RemoveAll() {
    EndInplaceEdit(FALSE);
    RemoveConnectors();
    m_mapItems.RemoveAll();
    m_mapConnectors.RemoveAll();
    m_nIdCounter = 0;
    CQelPVisualContainer::RemoveAll();
}

void CQelPDiagramVisualContainer::RedrawItem(const CQelPDiagramItemID& id) {
    if (id.IsNull()) return;
    CQelPBaseVisualObject* p = FindItem(id);
    if (p != NULL) p->Redraw();
}

// --- dragging connector ends ------------------------------------------------------------

BOOL CQelPDiagramVisualContainer::OnMouseDown(int nButton, const CQelPPoint& pt) {
    EndInplaceEdit(TRUE);
    if (m_bIsEditMode && nButton == 0 && !m_bAddNewObjectMode) {
        CQelPDiagramAnchorPoint anchor;
        CQelPDiagramConnector* pConnector = NULL;
        const int nCode = HitTestAnchors(pt, anchor, pConnector);
        if (pConnector != NULL) {
            m_ptMouseDown = pt;
            if (!pConnector->IsSelected()) {
                Select(pConnector, FALSE);
                NotifySelChanged();
            }
            pConnector->BeginAnchorDrag(anchor);
            pConnector->Redraw();
            RedrawItem(anchor.m_idObject);
            m_nTrackMode = nCode;
            m_bAnchorDragging = TRUE;
            m_ptDragStart = pt;
            m_ptDragCurrent = pt;
            Redraw();
            return TRUE;
        }
    }
    return CQelPVisualContainer::OnMouseDown(nButton, pt);
}

BOOL CQelPDiagramVisualContainer::OnMouseMove(const CQelPPoint& pt) {
    if (!m_bAnchorDragging || m_nTrackMode == 0) return CQelPVisualContainer::OnMouseMove(pt);
    MoveDraggedAnchors(pt);
    m_ptDragStart = pt;
    m_ptDragCurrent = pt;
    ::SetCursor(::LoadCursor(NULL, IDC_CROSS));
    Redraw();
    return TRUE;
}

void CQelPDiagramVisualContainer::MoveDraggedAnchors(const CQelPPoint& pt) {
    for (POSITION pos = m_lstSelected.GetHeadPosition(); pos != NULL;) {
        CQelPDiagramConnector* pConnector = DYNAMIC_DOWNCAST(CQelPDiagramConnector, m_lstSelected.GetNext(pos));
        if (pConnector == NULL || pConnector->GetDraggedIndex() < 0) continue;
        const CQelPDiagramAnchorPoint anchorOld = pConnector->GetDraggedPoint();
        const CQelPPoint ptDoc(pt.x + m_ptScrollOffset.x, pt.y + m_ptScrollOffset.y);
        const CQelPDiagramAnchorPoint anchorNew = FindDropAnchor(ptDoc, TRUE, TRUE);
        if (pConnector->MoveDraggedPoint(anchorNew)) {
            RedrawItem(anchorOld.m_idObject);
            RedrawItem(anchorNew.m_idObject);
        }
        pConnector->Redraw();
    }
}

void CQelPDiagramVisualContainer::EndAnchorDrags(BOOL bCommit) {
    CList<CQelPBaseVisualObject*, CQelPBaseVisualObject*> lst;
    lst.AddTail(&m_lstSelected);
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
        CQelPDiagramConnector* pConnector = DYNAMIC_DOWNCAST(CQelPDiagramConnector, lst.GetNext(pos));
        if (pConnector == NULL || pConnector->GetDraggedIndex() < 0) continue;
        pConnector->EndAnchorDrag(bCommit);
        pConnector->Redraw();
    }
}

BOOL CQelPDiagramVisualContainer::OnMouseUp(int nButton, const CQelPPoint& pt) {
    if (!m_bAnchorDragging || m_nTrackMode == 0) return CQelPVisualContainer::OnMouseUp(nButton, pt);
    m_bAnchorDragging = FALSE;
    EndAnchorDrags(TRUE);
    m_ptDragStart = kNoPoint;
    m_ptDragCurrent = kNoPoint;
    m_ptMouseDown = kNoPoint;
    Redraw();
    return TRUE;
}

void CQelPDiagramVisualContainer::OnMouseLeave() {
    EndAnchorDrags(FALSE);
    m_bAnchorDragging = FALSE;
    CQelPVisualContainer::OnMouseLeave();
}

void CQelPDiagramVisualContainer::OnCancelMode() {
    EndAnchorDrags(FALSE);
    m_bAnchorDragging = FALSE;
    EndInplaceEdit(FALSE);
    CQelPVisualContainer::OnCancelMode();
}

BOOL CQelPDiagramVisualContainer::OnMouseWheel(const CQelPPoint& pt, short zDelta) {
    EndInplaceEdit(TRUE);
    return CQelPVisualContainer::OnMouseWheel(pt, zDelta);
}

// --- in-place editing ---------------------------------------------------------------------

BOOL CQelPDiagramVisualContainer::OnMouseDblClk(int nButton, const CQelPPoint& pt) {
    if (!m_bInplaceEditEnabled) return FALSE;
    CQelPBaseVisualObject* pObject = GetObjectAtPoint(pt);
    if (pObject == NULL) return FALSE;
    if (pObject->OnMouseDblClk(nButton, pt)) return TRUE;
    CQelPDiagramVisualObject* pItem = DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, pObject);
    return pItem != NULL ? BeginInplaceEdit(pItem, pt) : FALSE;
}

BOOL CQelPDiagramVisualContainer::BeginInplaceEdit(CQelPDiagramVisualObject* pObject, const CQelPPoint& pt) {
    if (pObject == NULL || !EndInplaceEdit(TRUE)) return FALSE;
    if (!pObject->BeginInplaceEdit(pt)) return FALSE;
    m_pEditedObject = pObject;
    pObject->Redraw();
    if (m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL) ::SetCapture(m_pWndOwner->GetSafeHwnd());
    return TRUE;
}

BOOL CQelPDiagramVisualContainer::EndInplaceEdit(BOOL bApply) {
    CQelPDiagramVisualObject* pObject = m_pEditedObject;
    if (pObject == NULL) return TRUE;
    if (bApply && !(pObject->ValidateInplaceEdit() && pObject->UpdateTextFromInplaceEdit())) return FALSE;
    if (!pObject->EndInplaceEdit()) return FALSE;
    m_pEditedObject = NULL;
    if (m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL && ::GetCapture() == m_pWndOwner->GetSafeHwnd())
        ::ReleaseCapture();
    pObject->Redraw();
    return TRUE;
}

BOOL CQelPDiagramVisualContainer::IsEndEditKey(UINT nChar, UINT, UINT) {
    return nChar == VK_RETURN && !IsKeyDown(VK_SHIFT) && !IsKeyDown(VK_CONTROL);
}

BOOL CQelPDiagramVisualContainer::OnInplaceEditKey(const MSG* pMsg) {
    if (pMsg == NULL) return FALSE;
    if (!IsEndEditKey((UINT)pMsg->wParam, LOWORD(pMsg->lParam), HIWORD(pMsg->lParam))) return FALSE;
    if (EndInplaceEdit(TRUE)) return TRUE;
    s_pfnMessageBeep((UINT)-1);
    return FALSE;
}

BOOL CQelPDiagramVisualContainer::OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar != VK_ESCAPE) return CQelPVisualContainer::OnKeyboardDown(nChar, nRepCnt, nFlags);
    CQelPVisualContainer::OnKeyboardDown(nChar, nRepCnt, nFlags);
    EndInplaceEdit(FALSE);
    return TRUE;
}

// --- notifications --------------------------------------------------------------------------

void CQelPDiagramVisualContainer::OnItemChanged(CQelPDiagramVisualObject* pItem, int nTextCode) {
    if (m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return;
    ItemChangedInfo* pInfo = new ItemChangedInfo;
    pInfo->pObject = pItem;
    pInfo->id = pItem != NULL ? pItem->GetItemID() : CQelPDiagramItemID();
    pInfo->nTextCode = nTextCode;
    pInfo->nReserved = 0;
    m_lstItemChanged.AddTail(pInfo);
    ::PostMessage(m_pWndOwner->GetSafeHwnd(), QelM_DIAGRAM_ITEM_CHANGED, (WPARAM)m_pWndOwner->GetDlgCtrlID(),
                  (LPARAM)pInfo);
}

void CQelPDiagramVisualContainer::OnItemPosSizeChanged(CQelPDiagramVisualObject*, const CRect&) {
    CWnd* pTarget = GetNotifyTarget();
    if (pTarget != NULL) ::SendMessage(pTarget->GetSafeHwnd(), QelM_DIAGRAM_POS_SIZE_CHANGED, (WPARAM)this, 0);
}
