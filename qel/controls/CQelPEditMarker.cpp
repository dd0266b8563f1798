// The base marker of the source edit control (see the header).
#include "CQelPEditMarker.h"

IMPLEMENT_SERIAL(CQelPEditMarker, CObject, 1)

int QelRangeTest(int nStart, int nEnd, int nFirst, int nLast) {
    if (nEnd < nFirst || nLast < nStart) return QelRange_Outside;
    if (nStart >= nFirst && nEnd <= nLast) return QelRange_Inside;
    return QelRange_Partly;
}

CQelPEditMarker::CQelPEditMarker() : m_nLine(-1), m_dwType((DWORD)-1), m_dwParam(0), m_dwData(0) {}

CQelPEditMarker::~CQelPEditMarker() {}

void CQelPEditMarker::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nLine << m_dwType << m_dwParam;
    } else {
        ar >> m_nLine >> m_dwType >> m_dwParam;
    }
    SerializeData(ar);
}

CQelPEditMarker& CQelPEditMarker::operator=(const CQelPEditMarker& src) {
    CopyFrom(src);
    return *this;
}

void CQelPEditMarker::CopyFrom(const CQelPEditMarker& src) {
    m_nLine = src.m_nLine;
    m_dwType = src.m_dwType;
    m_dwParam = src.m_dwParam;
    CopyData(src.m_dwData);
}

BOOL CQelPEditMarker::IsInLineRange(int nFirst, int nLast) const { return m_nLine >= nFirst && m_nLine <= nLast; }

int CQelPEditMarker::IsInOffsetRange(int, int) const { return QelRange_Outside; }

void CQelPEditMarker::OnDeleteLines(int, int) {}

void CQelPEditMarker::OnDeleteText(int, int) {}

BOOL CQelPEditMarker::CompareData(DWORD_PTR dwData) const { return dwData == m_dwData; }

void CQelPEditMarker::CopyData(DWORD_PTR) {}

void CQelPEditMarker::DestroyData() {}

void CQelPEditMarker::SerializeData(CArchive& ar) {
    // The data word keeps its 32-bit archive form on 64-bit builds too.
    if (ar.IsStoring()) {
        ar << (DWORD)m_dwData;
    } else {
        DWORD dw = 0;
        ar >> dw;
        m_dwData = dw;
    }
}
