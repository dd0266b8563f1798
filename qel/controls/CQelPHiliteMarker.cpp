// Highlight marker (see the header).
#include "CQelPHiliteMarker.h"
#include "QelNoColor.h"

IMPLEMENT_SERIAL(CQelPHiliteMarker, CQelPEditMarker, 1)

CQelPHiliteMarker::CQelPHiliteMarker()
    : m_nStartOffset(-1), m_nEndOffset(-1), m_clrColor1(QelNoColor), m_clrColor2(QelNoColor) {
    m_dwType = QelEditMarker_Hilite;
}

CQelPHiliteMarker::~CQelPHiliteMarker() {}

void CQelPHiliteMarker::Serialize(CArchive& ar) {
    CQelPEditMarker::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nStartOffset << m_nEndOffset;
    } else {
        ar >> m_nStartOffset >> m_nEndOffset;
    }
}

void CQelPHiliteMarker::CopyFrom(const CQelPHiliteMarker& src) {
    CQelPEditMarker::CopyFrom(src);
    m_nStartOffset = src.m_nStartOffset;
    m_nEndOffset = src.m_nEndOffset;
    m_clrColor1 = src.m_clrColor1;
    m_clrColor2 = src.m_clrColor2;
}

BOOL CQelPHiliteMarker::IsInLineRange(int, int) const { return FALSE; }

int CQelPHiliteMarker::IsInOffsetRange(int nFirst, int nLast) const {
    return QelRangeTest(m_nStartOffset, m_nEndOffset, nFirst, nLast);
}

void CQelPHiliteMarker::OnDeleteText(int nFirst, int nLast) {
    if (nLast < m_nStartOffset || nFirst > m_nEndOffset) return;    // before or after
    if (nFirst <= m_nStartOffset && nLast >= m_nEndOffset) return;  // covers it wholly
    if (nFirst > m_nStartOffset && nLast < m_nEndOffset) return;    // strictly inside
    if (nFirst > m_nStartOffset) {
        m_nEndOffset = nLast;  // starts inside, covers the end
    } else {
        m_nStartOffset = nFirst;  // covers the start, ends inside
    }
}
