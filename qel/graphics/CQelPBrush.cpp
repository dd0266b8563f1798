// CQelPBrush: the fill description's setters.
#include "CQelPBrush.h"

void CQelPBrush::SetColors(const CQelPColor& clr1, const CQelPColor& clr2, int nGradientType,
                           double dblOpacity)
{
    m_clr1 = clr1;
    m_clr2 = clr2;
    m_nGradientType = nGradientType;
    m_dblOpacity = dblOpacity;
    m_Image = CQelPImage();
    m_bIsWaterMark = FALSE;
}

void CQelPBrush::SetColor(const CQelPColor& clr, double dblOpacity)
{
    SetColors(clr, CQelPColor(), 0, dblOpacity);
}

void CQelPBrush::SetImage(const CQelPImage& image, const CQelPColor& clr, BOOL bIsWaterMark)
{
    m_clr1 = clr;
    m_clr2 = CQelPColor();
    m_nGradientType = 0;
    m_Image = image;
    m_bIsWaterMark = bIsWaterMark;
}
