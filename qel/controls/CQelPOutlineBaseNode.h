// CQelPOutlineBaseNode: one collapsible block of the source edit control's
// outline (a character range with its prefix, collapse state and the text
// shown in its place). Complete as data; the edit control that paints the
// outline is not part of this library.
//
// Archived as Start, End, PrefixLength, Collapsed, Replacement, BlockType,
// Flags, Data; ButtonRect is the owner's screen rectangle and is never
// archived or copied (it is emptied instead).
#pragma once

#include <afx.h>

// Bits of m_dwFlags.
enum { QelOutlineFlag_Collapsible = 0x01 };

class CQelPOutlineBaseNode : public CObject {
    DECLARE_SERIAL(CQelPOutlineBaseNode)

public:
    CQelPOutlineBaseNode();
    // The same fields as CopyFrom; the data word starts at 0.
    CQelPOutlineBaseNode(const CQelPOutlineBaseNode& src);
    virtual ~CQelPOutlineBaseNode();

    void Serialize(CArchive& ar) override;

    virtual CQelPOutlineBaseNode& operator=(const CQelPOutlineBaseNode& src);
    virtual void CopyFrom(const CQelPOutlineBaseNode& src);
    // The base copies no data word: a derived class that owns data copies it.
    virtual void CopyData(DWORD_PTR dwData);
    virtual void DestroyData();
    virtual void SerializeData(CArchive& ar);
    // Moves Start and End by nDelta; returns nDelta.
    virtual int Offset(int nDelta);
    // Range test of [Start, End] against [first, last] (QelRange_*).
    virtual int IsInRange(int nFirst, int nLast) const;
    // Keeps the block in step with the removal of characters first..last.
    virtual void OnDeleteText(int nFirst, int nLast);
    // Keeps the block in step with nCount characters inserted at nPos.
    virtual void OnInsertText(int nPos, int nCount);
    // Stored only for a collapsible block (flag bit 0).
    virtual void SetCollapsed(BOOL bCollapsed);

    // Collapse state of every new block.
    static BOOL m_bDefaultCollapsed;

    int m_nStart;              // offset of the first character; -1 = not set
    int m_nEnd;                // offset of the last character; -1 = not set
    int m_nPrefixLength;       // characters right before m_nStart that belong to the block
    BOOL m_bCollapsed;         // shown collapsed
    CString m_strReplacement;  // shown in place of the collapsed block
    CRect m_rectButton;        // the owner's screen rectangle; not archived, emptied on copy
    int m_nBlockType;          // the owner's block kind
    DWORD m_dwFlags;           // QelOutlineFlag_* bits
    DWORD_PTR m_dwData;        // the owner's data word
};
