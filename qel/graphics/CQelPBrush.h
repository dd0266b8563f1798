// CQelPBrush: a device-independent fill: one colour (gradient type 0) or a
// two-colour gradient of one of 18 kinds, an opacity, and optionally an image
// drawn as texture or watermark.
#pragma once

#include <afx.h>

#include "CQelPColor.h"
#include "CQelPImage.h"

class CQelPBrush
{
public:
    CQelPBrush() : m_nGradientType(0), m_dblOpacity(1.0), m_bIsWaterMark(FALSE) {}

    // Both colours empty and no image.
    BOOL IsEmpty() const { return m_clr1.IsEmpty() && m_clr2.IsEmpty() && m_Image.IsEmpty(); }

    // A two-colour gradient; the image is dropped.
    void SetColors(const CQelPColor& clr1, const CQelPColor& clr2, int nGradientType, double dblOpacity);
    // A solid colour (gradient type 0).
    void SetColor(const CQelPColor& clr, double dblOpacity);
    // The image with colour 1; colour 2 and the gradient type are cleared.
    void SetImage(const CQelPImage& image, const CQelPColor& clr, BOOL bIsWaterMark);

    const CQelPColor& GetColor() const { return m_clr1; }
    const CQelPColor& GetGradientColor() const { return m_clr2; }
    int GetGradientType() const { return m_nGradientType; }
    double GetOpacity() const { return m_dblOpacity; }
    const CQelPImage& GetImage() const { return m_Image; }
    BOOL IsWaterMark() const { return m_bIsWaterMark; }

protected:
    CQelPColor m_clr1;     // colour 1
    CQelPColor m_clr2;     // colour 2 of a gradient
    int m_nGradientType;   // 0 solid, 1..18 gradient kinds
    double m_dblOpacity;   // 0..1
    CQelPImage m_Image;    // texture image, empty = none
    BOOL m_bIsWaterMark;   // the image is a watermark
};
