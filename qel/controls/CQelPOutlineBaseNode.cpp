// Outline block (see the header).
#include <algorithm>

#include "CQelPEditMarker.h"
#include "CQelPOutlineBaseNode.h"

IMPLEMENT_SERIAL(CQelPOutlineBaseNode, CObject, 1)

BOOL CQelPOutlineBaseNode::m_bDefaultCollapsed = FALSE;

CQelPOutlineBaseNode::CQelPOutlineBaseNode()
    : m_nStart(-1),
      m_nEnd(-1),
      m_nPrefixLength(0),
      m_bCollapsed(m_bDefaultCollapsed),
      m_strReplacement(L"..."),
      m_rectButton(0, 0, 0, 0),
      m_nBlockType(-2),
      m_dwFlags(QelOutlineFlag_Collapsible),
      m_dwData(0) {}

CQelPOutlineBaseNode::CQelPOutlineBaseNode(const CQelPOutlineBaseNode& src) : CQelPOutlineBaseNode() {
    m_nStart = src.m_nStart;
    m_nEnd = src.m_nEnd;
    m_nPrefixLength = src.m_nPrefixLength;
    m_bCollapsed = src.m_bCollapsed;
    m_strReplacement = src.m_strReplacement;
    m_nBlockType = src.m_nBlockType;
    m_dwFlags = src.m_dwFlags;
    // A constructor reaches only this class's CopyData, which copies nothing.
}

CQelPOutlineBaseNode::~CQelPOutlineBaseNode() {}

void CQelPOutlineBaseNode::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nStart << m_nEnd << m_nPrefixLength << m_bCollapsed << m_strReplacement << m_nBlockType << m_dwFlags;
    } else {
        m_rectButton.SetRectEmpty();
        ar >> m_nStart >> m_nEnd >> m_nPrefixLength >> m_bCollapsed >> m_strReplacement >> m_nBlockType >> m_dwFlags;
    }
    SerializeData(ar);
}

CQelPOutlineBaseNode& CQelPOutlineBaseNode::operator=(const CQelPOutlineBaseNode& src) {
    CopyFrom(src);
    return *this;
}

void CQelPOutlineBaseNode::CopyFrom(const CQelPOutlineBaseNode& src) {
    m_nStart = src.m_nStart;
    m_nEnd = src.m_nEnd;
    m_nPrefixLength = src.m_nPrefixLength;
    m_bCollapsed = src.m_bCollapsed;
    m_strReplacement = src.m_strReplacement;
    m_rectButton.SetRectEmpty();
    m_nBlockType = src.m_nBlockType;
    m_dwFlags = src.m_dwFlags;
    CopyData(src.m_dwData);
}

void CQelPOutlineBaseNode::CopyData(DWORD_PTR) {}

void CQelPOutlineBaseNode::DestroyData() { m_dwData = 0; }

void CQelPOutlineBaseNode::SerializeData(CArchive& ar) {
    // The data word keeps its 32-bit archive form on 64-bit builds too.
    if (ar.IsStoring()) {
        ar << (DWORD)m_dwData;
    } else {
        DWORD dw = 0;
        ar >> dw;
        m_dwData = dw;
    }
}

int CQelPOutlineBaseNode::Offset(int nDelta) {
    m_nStart += nDelta;
    m_nEnd += nDelta;
    return nDelta;
}

int CQelPOutlineBaseNode::IsInRange(int nFirst, int nLast) const {
    return QelRangeTest(m_nStart, m_nEnd, nFirst, nLast);
}

void CQelPOutlineBaseNode::OnDeleteText(int nFirst, int nLast) {
    if ((m_nStart == -1 && m_nEnd == -1) || m_nEnd < nFirst) return;
    if (m_nStart > nLast) {
        // The node follows the deletion: keep what survives of its prefix,
        // then move it back by the deleted length.
        int nPrefixStart = m_nStart - m_nPrefixLength;
        if (nPrefixStart > nLast) {
            // the prefix lies after the deletion too
        } else if (nFirst < nPrefixStart) {
            m_nPrefixLength = m_nStart - nLast;
        } else {
            m_nPrefixLength = std::max(0, m_nPrefixLength + nFirst - nLast);
        }
        Offset(nFirst - nLast);
        return;
    }
    if (m_nStart >= nFirst && m_nEnd <= nLast) return;  // wholly deleted: the owner removes it
    int nLength = nLast - nFirst;
    if (m_nStart < nFirst && m_nEnd <= nLast) {
        m_nEnd = nFirst - 1;
    } else if (m_nStart < nFirst) {
        m_nEnd -= nLength;
    } else {
        m_nStart = nFirst;
        m_nEnd -= nLength;
    }
}

void CQelPOutlineBaseNode::OnInsertText(int nPos, int nCount) {
    if ((m_nStart == -1 && m_nEnd == -1) || m_nEnd < nPos) return;
    if (nPos <= m_nStart) {
        if (m_nStart - m_nPrefixLength < nPos) m_nPrefixLength += nCount;
        Offset(nCount);
    } else {
        m_nEnd += nCount;
    }
}

void CQelPOutlineBaseNode::SetCollapsed(BOOL bCollapsed) {
    if (m_dwFlags & QelOutlineFlag_Collapsible) m_bCollapsed = bCollapsed;
}
