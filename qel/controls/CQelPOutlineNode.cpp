// Outline tree node and change record (see the header).
#include "CQelPEditMarker.h"
#include "CQelPOutlineNode.h"

IMPLEMENT_SERIAL(CQelPOutlineNode, CQelPOutlineBaseNode, 1)

namespace {
void DeleteListed(CObList& list) {
    while (!list.IsEmpty()) delete list.RemoveHead();
}
}  // namespace

QelP_EDIT_OUTLINE_CHANGES::QelP_EDIT_OUTLINE_CHANGES()
    : m_lstRemoved(10),
      m_lstAdded(10),
      m_nReserved1(0),
      m_nReserved2(0),
      m_bDeleteRemoved(FALSE),
      m_bDeleteAdded(FALSE) {}

QelP_EDIT_OUTLINE_CHANGES::~QelP_EDIT_OUTLINE_CHANGES() {
    if (m_bDeleteAdded) DeleteListed(m_lstAdded);
    if (m_bDeleteRemoved) DeleteListed(m_lstRemoved);
}

CQelPOutlineNode::CQelPOutlineNode() : m_lstChildren(10), m_pParent(NULL), m_pOwner(NULL) {}

CQelPOutlineNode::CQelPOutlineNode(const CQelPOutlineBaseNode& src)
    : CQelPOutlineBaseNode(src), m_lstChildren(10), m_pParent(NULL), m_pOwner(NULL) {}

CQelPOutlineNode::~CQelPOutlineNode() {
    DeleteListed(m_lstChildren);
    m_pParent = NULL;
    DestroyData();
}

void CQelPOutlineNode::MarkChanged() {
    if (m_pOwner != NULL) m_pOwner->m_bOutlineChanged = TRUE;
}

void CQelPOutlineNode::Serialize(CArchive& ar) {
    CQelPOutlineBaseNode::Serialize(ar);
    SerializeChildren(ar);
}

void CQelPOutlineNode::SerializeChildren(CArchive& ar) {
    if (ar.IsStoring()) {
        m_lstChildren.Serialize(ar);
        return;
    }
    DeleteListed(m_lstChildren);
    // What was read before an archive error stays listed, so this node's
    // destructor frees it.
    m_lstChildren.Serialize(ar);
    for (POSITION pos = m_lstChildren.GetHeadPosition(); pos != NULL;) {
        CObject* pObject = m_lstChildren.GetNext(pos);
        if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CQelPOutlineNode)))
            AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    }
    for (POSITION pos = m_lstChildren.GetHeadPosition(); pos != NULL;)
        static_cast<CQelPOutlineNode*>(m_lstChildren.GetNext(pos))->m_pParent = this;
}

void CQelPOutlineNode::OnDeleteText(int nFirst, int nLast) {
    CQelPOutlineBaseNode::OnDeleteText(nFirst, nLast);
    for (POSITION pos = m_lstChildren.GetHeadPosition(); pos != NULL;)
        static_cast<CQelPOutlineNode*>(m_lstChildren.GetNext(pos))->OnDeleteText(nFirst, nLast);
}

void CQelPOutlineNode::OnInsertText(int nPos, int nCount) {
    CQelPOutlineBaseNode::OnInsertText(nPos, nCount);
    for (POSITION pos = m_lstChildren.GetHeadPosition(); pos != NULL;)
        static_cast<CQelPOutlineNode*>(m_lstChildren.GetNext(pos))->OnInsertText(nPos, nCount);
}

void CQelPOutlineNode::SetCollapsed(BOOL bCollapsed) {
    if (!(m_dwFlags & QelOutlineFlag_Collapsible)) return;
    CQelPOutlineBaseNode::SetCollapsed(bCollapsed);
    MarkChanged();
}

CQelPOutlineNode* CQelPOutlineNode::AddBlock(const CQelPOutlineBaseNode* pSource, QelP_EDIT_OUTLINE_CHANGES& changes) {
    if (pSource == NULL) return NULL;
    return AddNode(new CQelPOutlineNode(*pSource), changes);
}

CQelPOutlineNode* CQelPOutlineNode::AddNode(CQelPOutlineNode* pNode, QelP_EDIT_OUTLINE_CHANGES& changes) {
    if (pNode == NULL) return NULL;
    pNode->m_pOwner = m_pOwner;
    POSITION pos = m_lstChildren.GetHeadPosition();
    while (pos != NULL) {
        POSITION posChild = pos;
        CQelPOutlineNode* pChild = static_cast<CQelPOutlineNode*>(m_lstChildren.GetNext(pos));
        if (pNode->m_nEnd < pChild->m_nStart) {
            m_lstChildren.InsertBefore(posChild, pNode);
            pNode->m_pParent = this;
            changes.m_lstAdded.AddTail(pNode);
            break;
        }
        if (pChild->IsInRange(pNode->m_nStart, pNode->m_nEnd) == QelRange_Inside) {
            // pNode encloses the child: the child moves into it.
            m_lstChildren.RemoveAt(posChild);
            pChild->m_pParent = NULL;
            POSITION posAdded = changes.m_lstAdded.Find(pChild);
            if (posAdded != NULL) changes.m_lstAdded.RemoveAt(posAdded);
            QelP_EDIT_OUTLINE_CHANGES inner;
            pNode->AddNode(pChild, inner);
            changes.m_lstRemoved.AddTail(&inner.m_lstRemoved);
            inner.m_lstRemoved.RemoveAll();
            inner.m_lstAdded.RemoveAll();
            continue;
        }
        if (pNode->IsInRange(pChild->m_nStart, pChild->m_nEnd) == QelRange_Inside) {
            pChild->AddNode(pNode, changes);
            break;
        }
        if (pChild->IsInRange(pNode->m_nStart, pNode->m_nEnd) == QelRange_Partly) {
            // A partial overlap: the child gives way and its children come here.
            RemoveNode(posChild, changes, FALSE);
            pos = m_lstChildren.GetHeadPosition();
        }
    }
    if (pNode->m_pParent == NULL) {
        m_lstChildren.AddTail(pNode);
        pNode->m_pParent = this;
        changes.m_lstAdded.AddTail(pNode);
    }
    MarkChanged();
    return pNode;
}

CQelPOutlineNode* CQelPOutlineNode::RemoveNode(POSITION pos, QelP_EDIT_OUTLINE_CHANGES& changes, BOOL bKeepChildren) {
    if (pos == NULL) return NULL;
    CQelPOutlineNode* pNode = static_cast<CQelPOutlineNode*>(m_lstChildren.GetAt(pos));
    m_lstChildren.RemoveAt(pos);
    changes.m_lstRemoved.AddTail(pNode);
    if (!bKeepChildren) {
        while (!pNode->m_lstChildren.IsEmpty()) {
            CQelPOutlineNode* pChild = static_cast<CQelPOutlineNode*>(pNode->m_lstChildren.RemoveHead());
            pChild->m_pParent = NULL;
            AddNode(pChild, changes);
        }
    }
    pNode->m_pParent = NULL;
    MarkChanged();
    return pNode;
}
