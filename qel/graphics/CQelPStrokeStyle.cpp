// CQelPStrokeStyle: construction, comparison with the default and copying.
#include "CQelPStrokeStyle.h"

CQelPStrokeStyle::CQelPStrokeStyle(int nStartCap, int nEndCap, int nDashCap, int nLineJoin,
                                   FLOAT fMiterLimit, int nDashStyle, FLOAT fDashOffset)
    : m_nStartCap(nStartCap), m_nEndCap(nEndCap), m_nDashCap(nDashCap), m_nLineJoin(nLineJoin),
      m_fMiterLimit(fMiterLimit), m_nDashStyle(nDashStyle), m_fDashOffset(fDashOffset)
{
}

BOOL CQelPStrokeStyle::IsEmpty() const
{
    return m_nStartCap == 0 && m_nEndCap == 0 && m_nDashCap == 0 && m_nLineJoin == 0 &&
           m_fMiterLimit == 10.0f && m_nDashStyle == 0 && m_fDashOffset == 0.0f &&
           m_arDashes.GetSize() == 0;
}

void CQelPStrokeStyle::CopyFrom(const CQelPStrokeStyle& other)
{
    if (this == &other)
        return;
    m_nStartCap = other.m_nStartCap;
    m_nEndCap = other.m_nEndCap;
    m_nDashCap = other.m_nDashCap;
    m_nLineJoin = other.m_nLineJoin;
    m_fMiterLimit = other.m_fMiterLimit;
    m_nDashStyle = other.m_nDashStyle;
    m_fDashOffset = other.m_fDashOffset;
    m_arDashes.Copy(other.m_arDashes);
}
