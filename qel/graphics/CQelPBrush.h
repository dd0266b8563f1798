// CQelPBrush: a device-independent fill: a solid colour, a two-colour gradient
// of one of 18 kinds, or a texture image (optionally a watermark), all with an
// opacity that multiplies the colours' alpha. The GDI back end realises it as a
// solid brush or as a pen (the pen cache says which) and keeps the alpha image
// of transparent and gradient fills in the brush's own image strip.
#pragma once
#include <afxwin.h>

#include <vector>

#include "CQelPColor.h"
#include "CQelPGraphicsResource.h"
#include "CQelPImage.h"
#include "CQelPToolBarImages.h"

class CQelPBrush : public CQelPGraphicsResource {
    DECLARE_DYNAMIC(CQelPBrush)

public:
    enum GradientType {
        GradientNone = 0,
        GradientTopBottom = 1,
        GradientLeftRight = 2,
        GradientDiagonalTopLeft = 3,
        GradientDiagonalTopRight = 4,
        GradientCenterTopBottom = 5,
        GradientCenterLeftRight = 6,
        GradientRadialTop = 7,
        GradientRadialCenter = 8,
        GradientRadialBottom = 9,
        GradientRadialLeft = 10,
        GradientRadialRight = 11,
        GradientRadialTopLeft = 12,
        GradientRadialTopRight = 13,
        GradientRadialBottomLeft = 14,
        GradientRadialBottomRight = 15,
        GradientBevel = 16,
        GradientBandLeftRight = 17,
        GradientBandTopBottom = 18,
    };

    CQelPBrush();
    CQelPBrush(const CQelPColor& clr, double dblOpacity = 1.0);
    CQelPBrush(const CQelPColor& clr1, const CQelPColor& clr2, int nGradientType, double dblOpacity = 1.0);
    // A gradient from the colour to opaque white.
    CQelPBrush(const CQelPColor& clr, int nGradientType, double dblOpacity);
    CQelPBrush(const CQelPBrush& other);
    CQelPBrush& operator=(const CQelPBrush& other) {
        CopyFrom(other);
        return *this;
    }
    virtual ~CQelPBrush();

    void Destroy(BOOL bDetach = TRUE) override;

    // Releases the realised brush unless nothing changes; on a texture brush
    // with unchanged colours only the opacity follows.
    void SetColors(const CQelPColor& clr1, const CQelPColor& clr2, int nGradientType, double dblOpacity);
    void SetColor(const CQelPColor& clr, double dblOpacity = 1.0);
    // A realised brush follows through its manager without being rebuilt.
    void SetOpacity(double dblOpacity);
    // The image as texture with colour 1; colour 2 and the gradient are cleared.
    void SetTextureImage(const CQelPImage& image, const CQelPColor& clr, BOOL bWatermark = FALSE);
    void SetPenCache(int nWidth, int nStyle) {
        penWidth = nWidth;
        penStyle = nStyle;
    }
    void SetBevelSize(int nSize);

    // The same operation on both colours and the texture's effect.
    void MakeDarker(double dblRatio);
    void MakeLighter(double dblRatio);
    void SetLightness(double dblValue);

    // Empty colours, no gradient, opacity 1, no texture.
    void Empty();
    BOOL IsEmpty() const { return color1.IsEmpty() && color2.IsEmpty() && image.IsEmpty(); }
    BOOL IsEqual(const CQelPBrush& other) const;
    void CopyFrom(const CQelPBrush& other);

    const CQelPColor& GetColor() const { return color1; }
    const CQelPColor& GetGradientColor() const { return color2; }
    int GetGradientType() const { return gradientType; }
    // A point of the gradient: its place from 0 to 1 along the gradient and
    // its colour.
    struct GradientStop {
        double pos;
        CQelPColor clr;
    };
    // The stops both back ends lay the gradient with (a solid brush: its one
    // colour).
    std::vector<GradientStop> GetGradientStops() const;
    // The highlight colour of the band gradients: the second colour, or the
    // first one lightened when the second is white.
    CQelPColor GetBandHighlightColor() const;
    double GetOpacity() const { return opacity; }
    int GetPenWidth() const { return penWidth; }
    int GetPenStyle() const { return penStyle; }
    int GetBevelSize() const { return bevelSize; }
    const CQelPImage& GetImage() const { return image; }
    CQelPImage& GetImage() { return image; }
    BOOL IsWaterMark() const { return watermark; }
    // The GDI back end's cache of the texture and of the alpha image.
    CQelPToolBarImages& GetImageList() { return imageList; }

protected:
    // The values of another brush, its handles and GDI cache left alone.
    void CopyValues(const CQelPBrush& other);

    double opacity;                // multiplies the colours' alpha
    CQelPColor color1;             // solid colour, first gradient colour
    CQelPColor color2;             // second gradient colour
    int gradientType;              // GradientType
    int penWidth;                  // width of the realised pen, 0: the handle is a brush
    int penStyle;                  // style of the realised pen
    int bevelSize;                 // bevel of GradientBevel rectangles, -1 automatic
    CQelPToolBarImages imageList;  // GDI cache of the alpha image / texture
    CQelPImage image;              // texture, empty = none
    BOOL watermark;                // the texture is drawn as a watermark
};
