// Line colour marker (see the header).
#include "CQelPLineColorMarker.h"
#include "QelNoColor.h"

IMPLEMENT_SERIAL(CQelPLineColorMarker, CQelPEditMarker, 1)

CQelPLineColorMarker::CQelPLineColorMarker()
    : m_clrColor1(QelNoColor), m_clrColor2(QelNoColor), m_nLineCount(0), m_bFullLine(FALSE) {
    m_dwType = QelEditMarker_LineColor;
}

CQelPLineColorMarker::~CQelPLineColorMarker() {}

void CQelPLineColorMarker::CopyFrom(const CQelPLineColorMarker& src) {
    CQelPEditMarker::CopyFrom(src);
    m_clrColor1 = src.m_clrColor1;
    m_clrColor2 = src.m_clrColor2;
    m_nLineCount = src.m_nLineCount;
    m_bFullLine = src.m_bFullLine;
}

BOOL CQelPLineColorMarker::IsInLineRange(int nFirst, int nLast) const {
    return QelRangeTest(m_nLine, m_nLine + m_nLineCount, nFirst, nLast);
}

void CQelPLineColorMarker::OnDeleteLines(int nFirst, int nLast) {
    int nEnd = m_nLine + m_nLineCount;
    if (nLast < m_nLine || nFirst > nEnd) return;    // before or after the marker
    if (nFirst <= m_nLine && nLast >= nEnd) return;  // covers it wholly
    if (nFirst > m_nLine && nLast >= nEnd) {         // the tail
        m_nLineCount = nFirst - m_nLine - 1;
    } else if (nFirst <= m_nLine) {  // the head
        m_nLineCount = nEnd - nLast - 1;
        m_nLine = nFirst;
    } else {  // inside
        m_nLineCount = nFirst + m_nLineCount - nLast - 1;
    }
}
