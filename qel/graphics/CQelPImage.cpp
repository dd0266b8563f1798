// CQelPImage: the image description's setters.
#include "CQelPImage.h"

#include <algorithm>

CQelPImage::CQelPImage()
    : m_uiResID(0), m_dblEffect(1.0), m_bMap3D(FALSE)
{
}

void CQelPImage::MakeDarker(double dblRatio)
{
    m_dblEffect = std::max(0.0, std::min(1.0, dblRatio));
}

void CQelPImage::MakeLighter(double dblRatio)
{
    m_dblEffect = std::max(1.0, std::min(2.0, 1.0 + dblRatio));
}

void CQelPImage::SetLightness(double dblValue)
{
    m_dblEffect = std::max(2.0, std::min(3.0, 2.0 + dblValue));
}

void CQelPImage::SetResource(UINT uiResID, LPCTSTR lpszResType)
{
    m_uiResID = uiResID;
    m_strResType = lpszResType != NULL ? lpszResType : _T("");
}
