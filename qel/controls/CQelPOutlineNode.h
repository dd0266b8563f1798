// CQelPOutlineNode: a block of the source edit control's outline with its
// nested blocks, and QelP_EDIT_OUTLINE_CHANGES, the record of what a tree
// operation took out and put in. Complete as data; the edit control that
// owns the tree derives from CQelPOutlineOwner.
//
// Invariants: Children are in ascending order of Start and owned by the
// node (its destructor deletes them); every child's Parent is the node. A
// node taken out of the tree is not deleted by the tree: it goes to the
// change record's Removed list.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include "CQelPOutlineBaseNode.h"

// What a node needs of the edit control that owns its tree: the flag that
// the tree's changes set and the owner clears after it has redrawn.
class CQelPOutlineOwner {
public:
    CQelPOutlineOwner() : m_bOutlineChanged(FALSE) {}
    virtual ~CQelPOutlineOwner() {}

    BOOL m_bOutlineChanged;  // the outline changed since the owner last drew it
};

struct QelP_EDIT_OUTLINE_CHANGES {
    QelP_EDIT_OUTLINE_CHANGES();
    // Deletes the nodes still listed, per the two flags.
    virtual ~QelP_EDIT_OUTLINE_CHANGES();

    CObList m_lstRemoved;  // CQelPOutlineNode* taken out of the tree
    CObList m_lstAdded;    // CQelPOutlineNode* put into the tree
    int m_nReserved1;      // the owner's (0 in every record the tree makes)
    int m_nReserved2;      // the owner's (0 in every record the tree makes)
    BOOL m_bDeleteRemoved;
    BOOL m_bDeleteAdded;

private:
    QelP_EDIT_OUTLINE_CHANGES(const QelP_EDIT_OUTLINE_CHANGES&) = delete;
    QelP_EDIT_OUTLINE_CHANGES& operator=(const QelP_EDIT_OUTLINE_CHANGES&) = delete;
};

class CQelPOutlineNode : public CQelPOutlineBaseNode {
    DECLARE_SERIAL(CQelPOutlineNode)

public:
    CQelPOutlineNode();
    // A detached copy of a block: no children, no parent, no owner.
    explicit CQelPOutlineNode(const CQelPOutlineBaseNode& src);
    virtual ~CQelPOutlineNode();

    void Serialize(CArchive& ar) override;

    void OnDeleteText(int nFirst, int nLast) override;
    void OnInsertText(int nPos, int nCount) override;
    void SetCollapsed(BOOL bCollapsed) override;

    // Inserts a copy of pSource (see AddNode); returns the new node.
    virtual CQelPOutlineNode* AddBlock(const CQelPOutlineBaseNode* pSource, QelP_EDIT_OUTLINE_CHANGES& changes);
    virtual void SerializeChildren(CArchive& ar);
    // Puts pNode into this subtree at its place by offset: blocks it encloses
    // become its children, a block that encloses it takes it, a block it
    // overlaps partly is removed. Returns pNode.
    virtual CQelPOutlineNode* AddNode(CQelPOutlineNode* pNode, QelP_EDIT_OUTLINE_CHANGES& changes);
    // Takes the child at pos out (into Removed; not deleted) and, unless
    // bKeepChildren, re-inserts its children here. NULL for a NULL pos.
    virtual CQelPOutlineNode* RemoveNode(POSITION pos, QelP_EDIT_OUTLINE_CHANGES& changes, BOOL bKeepChildren);

    CObList m_lstChildren;        // CQelPOutlineNode*, by Start; owned
    CQelPOutlineNode* m_pParent;  // NULL for the root and detached nodes
    CQelPOutlineOwner* m_pOwner;  // NULL when none

private:
    void MarkChanged();
};
