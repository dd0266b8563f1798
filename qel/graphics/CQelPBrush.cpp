// CQelPBrush: setters that release the realised brush when what it shows
// changes, comparison and copying.
#include <windows.h>

#include "CQelPBrush.h"
#include "CQelPGraphicsManager.h"

IMPLEMENT_DYNAMIC(CQelPBrush, CQelPGraphicsResource)

CQelPBrush::CQelPBrush()
    : opacity(1.0), gradientType(GradientNone), penWidth(0), penStyle(0), bevelSize(-1), watermark(FALSE) {}

CQelPBrush::CQelPBrush(const CQelPColor& clr, double dblOpacity) : CQelPBrush() {
    color1 = clr;
    opacity = dblOpacity;
}

CQelPBrush::CQelPBrush(const CQelPColor& clr1, const CQelPColor& clr2, int nGradientType, double dblOpacity)
    : CQelPBrush() {
    color1 = clr1;
    color2 = clr2;
    gradientType = nGradientType;
    opacity = dblOpacity;
}

CQelPBrush::CQelPBrush(const CQelPColor& clr, int nGradientType, double dblOpacity)
    : CQelPBrush(clr, CQelPColor(1.0, 1.0, 1.0, 1.0), nGradientType, dblOpacity) {}

CQelPBrush::CQelPBrush(const CQelPBrush& other) : CQelPGraphicsResource(other) { CopyValues(other); }

CQelPBrush::~CQelPBrush() { Destroy(TRUE); }

void CQelPBrush::Destroy(BOOL bDetach) {
    if (CQelPGraphicsManager* pManager = BeginDestroy(bDetach)) pManager->DestroyBrush(*this);
}

void CQelPBrush::SetColors(const CQelPColor& clr1, const CQelPColor& clr2, int nGradientType, double dblOpacity) {
    if (color1 == clr1 && color2 == clr2 && gradientType == nGradientType && opacity == dblOpacity) return;
    if (!image.IsEmpty()) {
        if (color1 == clr1 && color2 == clr2) {
            SetOpacity(dblOpacity);
            return;
        }
        image.Clear();
    }
    ReleaseKeepManager();
    color1 = clr1;
    color2 = clr2;
    gradientType = nGradientType;
    opacity = dblOpacity;
}

void CQelPBrush::SetColor(const CQelPColor& clr, double dblOpacity) {
    SetColors(clr, CQelPColor(), GradientNone, dblOpacity);
}

void CQelPBrush::SetOpacity(double dblOpacity) {
    if (opacity == dblOpacity) return;
    opacity = dblOpacity;
    if (manager != NULL && CQelPGraphicsManager::IsLiveManager(manager)) manager->SetBrushOpacity(*this);
}

void CQelPBrush::SetTextureImage(const CQelPImage& img, const CQelPColor& clr, BOOL bWatermark) {
    if (image.IsEqual(img) && color1 == clr && watermark == bWatermark) return;
    ReleaseKeepManager();
    color1 = clr;
    gradientType = GradientNone;
    color2 = CQelPColor();
    image.CopyFrom(img);
    image.Destroy(TRUE);
    watermark = bWatermark;
}

void CQelPBrush::SetBevelSize(int nSize) { bevelSize = nSize; }

// Lightness changes alter what a realised brush shows (its colours, its alpha
// image, its texture's effect), so the brush is released to be realised anew.
void CQelPBrush::MakeDarker(double dblRatio) {
    ReleaseKeepManager();
    image.MakeDarker(dblRatio);
    color1.MakeDarker(dblRatio);
    color2.MakeDarker(dblRatio);
}

void CQelPBrush::MakeLighter(double dblRatio) {
    ReleaseKeepManager();
    image.MakeLighter(dblRatio);
    color1.MakeLighter(dblRatio);
    color2.MakeLighter(dblRatio);
}

void CQelPBrush::SetLightness(double dblValue) {
    ReleaseKeepManager();
    image.SetLightness(dblValue);
    color1.SetLightness(dblValue);
    color2.SetLightness(dblValue);
}

void CQelPBrush::Empty() {
    // A texture brush whose colour is already empty would keep its realised
    // texture through SetColor: dropping the texture releases it too.
    if (!image.IsEmpty()) ReleaseKeepManager();
    SetColor(CQelPColor(), 1.0);
    image.CopyFrom(CQelPImage());
}

BOOL CQelPBrush::IsEqual(const CQelPBrush& other) const {
    return gradientType == other.gradientType && opacity == other.opacity && color1 == other.color1 &&
           color2 == other.color2 && penWidth == other.penWidth && penStyle == other.penStyle &&
           bevelSize == other.bevelSize && image.IsEqual(other.image) && watermark == other.watermark;
}

std::vector<CQelPBrush::GradientStop> CQelPBrush::GetGradientStops() const {
    switch (gradientType) {
    case GradientNone: return {{0.0, color1}};
    case GradientCenterTopBottom:
    case GradientCenterLeftRight: return {{0.0, color2}, {0.5, color1}, {1.0, color2}};
    case GradientBandLeftRight: return {{0.0, color1}, {0.7, GetBandHighlightColor()}, {1.0, color1}};
    case GradientBandTopBottom: return {{0.0, color1}, {0.3, GetBandHighlightColor()}, {1.0, color1}};
    default: return {{0.0, color2}, {1.0, color1}};
    }
}

CQelPColor CQelPBrush::GetBandHighlightColor() const {
    if ((COLORREF)color2 == RGB(255, 255, 255)) {
        CQelPColor clr = color1;
        clr.MakeLighter(0.5);
        return clr;
    }
    return color2;
}

void CQelPBrush::CopyFrom(const CQelPBrush& other) {
    if (this == &other || IsEqual(other)) return;
    Destroy(TRUE);
    CopyValues(other);
}

void CQelPBrush::CopyValues(const CQelPBrush& other) {
    opacity = other.opacity;
    color1 = other.color1;
    color2 = other.color2;
    gradientType = other.gradientType;
    penWidth = other.penWidth;
    penStyle = other.penStyle;
    bevelSize = other.bevelSize;
    image.CopyFrom(other.image);
    image.Destroy(TRUE);
    watermark = other.watermark;
}
