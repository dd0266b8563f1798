// CQelPDiagramVisualContainer: the visual container of a diagram. It numbers
// every item and connector from one counter, maps the numbers to the objects,
// keeps the connector ends and the items' incident edges consistent when
// objects are added, moved, changed or removed, lets the user drag a
// connector end onto another item's port in edit mode, runs the in-place
// text editor of the items, and tells its owner window about item changes
// (QelM_DIAGRAM_ITEM_CHANGED, posted with a record of its own per change) and
// item moves (QelM_DIAGRAM_POS_SIZE_CHANGED, sent).
#pragma once
#include <afxtempl.h>

#include "CQelPDiagramConnector.h"
#include "CQelPDiagramVisualObject.h"
#include "CQelPVisualContainer.h"

class CQelPDiagramVisualContainer : public CQelPVisualContainer {
    DECLARE_DYNCREATE(CQelPDiagramVisualContainer)
public:
    // The lParam of QelM_DIAGRAM_ITEM_CHANGED.
    struct ItemChangedInfo {
        CQelPDiagramVisualObject* pObject;
        CQelPDiagramItemID id;
        int nTextCode;
        int nReserved;  // always 0
    };

    CQelPDiagramVisualContainer(CWnd* pWndOwner = NULL);
    virtual ~CQelPDiagramVisualContainer();

    BOOL OnMouseDown(int nButton, const CQelPPoint& pt) override;
    BOOL OnMouseUp(int nButton, const CQelPPoint& pt) override;
    BOOL OnMouseDblClk(int nButton, const CQelPPoint& pt) override;
    BOOL OnMouseMove(const CQelPPoint& pt) override;
    void OnMouseLeave() override;
    BOOL OnMouseWheel(const CQelPPoint& pt, short zDelta) override;
    void OnCancelMode() override;
    BOOL OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void RemoveAll() override;
    BOOL RemoveFromSelection(CQelPBaseVisualObject* pObject) override;
    void OnAddObject(CQelPBaseVisualObject* pObject) override;

    // The object of a "DiagramCustom" element of a designer description; this
    // container makes none.
    virtual CQelPDiagramVisualObject* CreateCustomObject(const CString& strCustomName) { return NULL; }
    virtual void ConnectAnchor(const CQelPDiagramAnchorPoint& anchor, const CQelPDiagramItemID& idConnector,
                               BOOL bConnect);
    virtual void DetachItem(const CQelPDiagramItemID& idItem, const CQelPDiagramItemID& idConnector);
    virtual BOOL BeginInplaceEdit(CQelPDiagramVisualObject* pObject, const CQelPPoint& pt);
    virtual BOOL EndInplaceEdit(BOOL bApply);
    virtual BOOL IsEndEditKey(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual BOOL OnInplaceEditKey(const MSG* pMsg);
    virtual void OnItemChanged(CQelPDiagramVisualObject* pItem, int nTextCode);
    virtual void OnItemPosSizeChanged(CQelPDiagramVisualObject* pItem, const CRect& rectOld);
    virtual void MoveDraggedAnchors(const CQelPPoint& pt);

    CQelPBaseVisualObject* FindItem(const CQelPDiagramItemID& id) const;
    CQelPDiagramConnector* FindConnector(int nId, BOOL bConnector) const;
    CQelPPoint GetAnchorPosition(const CQelPDiagramAnchorPoint& anchor) const;
    CQelPDiagramItemID AddDiagramObject(CQelPDiagramVisualObject* pObject, BOOL bAutoDestroy = TRUE);
    CQelPDiagramItemID AddObject(CQelPBaseVisualObject* pObject, BOOL bAutoDestroy = TRUE);
    int HitTestAnchors(const CQelPPoint& pt, CQelPDiagramAnchorPoint& anchor, CQelPDiagramConnector*& pConnector);
    CQelPDiagramAnchorPoint FindDropAnchor(const CQelPPoint& pt, BOOL bSkipSelected, BOOL bSkipConnectors);
    // Makes the connectors follow their anchors. A call made while one runs
    // queues its ids; they are handled after the running pass, each
    // connector at most once per outer call (so chains follow and cycles end).
    void UpdateConnectors(const CList<CQelPDiagramItemID, CQelPDiagramItemID&>& lstIds, BOOL bRedraw);

    void EnableInplaceEdit(BOOL bEnable = TRUE) { m_bInplaceEditEnabled = bEnable; }
    BOOL IsInplaceEditEnabled() const { return m_bInplaceEditEnabled; }
    CQelPDiagramVisualObject* GetEditedObject() const { return m_pEditedObject; }
    BOOL IsAnchorDragging() const { return m_bAnchorDragging; }
    const CQelPBrush& GetConnectedAnchorFillBrush() const { return m_brConnectedFill; }
    const CQelPBrush& GetConnectedAnchorOutlineBrush() const { return m_brConnectedOutline; }
    int GetItemCount() const { return (int)m_mapItems.GetCount(); }
    int GetConnectorCount() const { return (int)m_mapConnectors.GetCount(); }

    // The beep of a rejected edit (MessageBeep); tests replace it.
    static BOOL(WINAPI* s_pfnMessageBeep)(UINT uType);

protected:
    void RemoveConnectors();
    void EndAnchorDrags(BOOL bCommit);
    void RedrawItem(const CQelPDiagramItemID& id);

    CMap<int, int, CQelPBaseVisualObject*, CQelPBaseVisualObject*> m_mapItems;
    CMap<int, int, CQelPDiagramConnector*, CQelPDiagramConnector*> m_mapConnectors;
    int m_nIdCounter;
    // One record per notification, kept until the container is destroyed: a
    // posted notification handled late still reads its own data.
    CList<ItemChangedInfo*, ItemChangedInfo*> m_lstItemChanged;
    BOOL m_bAnchorDragging;
    BOOL m_bInplaceEditEnabled;
    CQelPDiagramVisualObject* m_pEditedObject;
    CQelPBrush m_brConnectedFill;
    CQelPBrush m_brConnectedOutline;
    // UpdateConnectors: the running pass and the ids queued by nested calls.
    BOOL m_bUpdatingConnectors;
    CList<CQelPDiagramItemID, CQelPDiagramItemID&> m_lstPendingConnectors;
};
