// CQelPImageGaugeImpl: shows an image aligned, stretched or clipped inside its
// rectangle (per direction: 0 top/left, 1 centre, 2 bottom/right, 3 stretch;
// the aspect ratio locked or not) and hides it in the flash phase. It draws in
// the dynamic pass by default.
#pragma once
#include "CQelPImage.h"
#include "CQelPStaticGaugeImpl.h"

class CQelPImageGaugeImpl : public CQelPStaticGaugeImpl {
    DECLARE_DYNCREATE(CQelPImageGaugeImpl)
public:
    enum Align { AlignNear = 0, AlignCenter, AlignFar, AlignStretch };

    CQelPImageGaugeImpl(UINT uiImageResID = 0, CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPImageGaugeImpl() {}

    void SetImage(UINT uiResID, BOOL bRedraw = FALSE);
    void SetImage(const CQelPImage& image, BOOL bRedraw = FALSE);
    const CQelPImage& GetImage() const { return image; }
    void SetImageAlign(int nHorz, int nVert, BOOL bLockAspectRatio, BOOL bRedraw = FALSE);
    int GetHorizontalAlign() const { return horizontalAlign; }
    int GetVerticalAlign() const { return verticalAlign; }
    BOOL IsLockAspectRatio() const { return lockAspectRatio; }
    // Where the image goes inside the rectangle and which part of it; FALSE
    // when the image has no size.
    BOOL GetImagePlacement(const CQelPSize& sizeImage, const CQelPRect& rect, CQelPRect& rectDest,
                           CQelPRect& rectSrc) const;

    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    CQelPSize GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl* pParent) override;

protected:
    CQelPImage image;
    int verticalAlign;     // Align
    int horizontalAlign;   // Align
    BOOL lockAspectRatio;  // a stretched direction scales the other one alike
};
