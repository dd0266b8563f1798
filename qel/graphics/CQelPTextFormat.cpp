// CQelPTextFormat: construction of a text format.
#include "CQelPTextFormat.h"

CQelPTextFormat::CQelPTextFormat()
    : m_fSize(0.0f), m_nWeight(0), m_nStyle(0), m_nAlignHorz(0), m_nAlignVert(0),
      m_bWordWrap(FALSE), m_bClipText(FALSE), m_bUnderline(FALSE), m_bStrikethrough(FALSE),
      m_dblAngle(0.0), m_bAngleSet(FALSE), m_bDPIScale(FALSE)
{
}

CQelPTextFormat::CQelPTextFormat(const CString& strFamily, FLOAT fSize, int nWeight, int nStyle,
                                 LPCTSTR lpszLocale, BOOL bDPIScale)
    : CQelPTextFormat()
{
    m_strFamily = strFamily;
    m_fSize = fSize;
    m_bDPIScale = bDPIScale;
    m_nWeight = nWeight;
    m_nStyle = nStyle;
    m_strLocale = lpszLocale != NULL ? lpszLocale : _T("");
}
