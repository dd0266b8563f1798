// Paints a skinned element from one image cut into a nine-grid: four corners,
// four side strips and an interior, stretched to any target rectangle. Several
// states are either separate images of the strip or, when the strip holds one
// image, stacked vertically in it.
#pragma once
#include <afxwin.h>

#include "CQelPControlRendererInfo.h"
#include "CQelPToolBarImages.h"

class CQelPControlRenderer : public CObject {
    DECLARE_DYNCREATE(CQelPControlRenderer)

public:
    CQelPControlRenderer();
    virtual ~CQelPControlRenderer();

    virtual BOOL Create(const CQelPControlRendererInfo& params, BOOL bFlipvert = FALSE);
    virtual void Draw(CDC* pDC, CRect rect, UINT index = 0, BYTE alphaSrc = 255);
    virtual void DrawFrame(CDC* pDC, CRect rect, UINT index = 0, BYTE alphaSrc = 255);
    // Modes: 0 left/top, 1 centre, 2 right/bottom, 3 stretch.
    virtual void FillInterior(CDC* pDC, CRect rect, int horz, int vert, UINT index = 0, BYTE alphaSrc = 255);
    virtual void FillInterior(CDC* pDC, CRect rect, UINT index = 0, BYTE alphaSrc = 255);
    virtual void OnSysColorChange();
    virtual BOOL Mirror();
    virtual void Rotate(BOOL bClockWise);
    virtual void CleanUp();
    // Gives `target` a copy of this renderer's strip, parameters and mirror state.
    virtual BOOL CopyFrom(CQelPControlRenderer& target);

    BOOL SmoothResize(double dblScale);
    // The frames the renderer holds: the strip's image count, or, for one
    // image, how many image rectangles are stacked in its bitmap (0 when the
    // bitmap cannot be read or the image rectangle has no height).
    int GetFrameCount() const;

    const CQelPControlRendererInfo& GetParams() const { return m_Params; }
    // Sets the corner and side margins the drawing uses; a caller that
    // changes them for one drawing puts them back.
    void SetMargins(const CRect& rectCorners, const CRect& rectSides) {
        m_Params.m_rectCorners = rectCorners;
        m_Params.m_rectSides = rectSides;
    }
    CQelPToolBarImages& GetImages() { return m_Bitmap; }
    BOOL IsValid() const { return m_Bitmap.IsValid(); }
    BOOL IsMirror() const { return m_bMirror; }
    BOOL IsScaled() const { return m_bScaled; }

protected:
    // Parts of the frame.
    enum {
        PartLeft = 0x01,
        PartRight = 0x02,
        PartTop = 0x04,
        PartBottom = 0x08,
        PartTopLeft = 0x10,
        PartTopRight = 0x20,
        PartBottomLeft = 0x40,
        PartBottomRight = 0x80,
        PartAll = 0xFF
    };
    void DrawFrameParts(CDC* pDC, const CRect& rect, UINT index, BYTE alphaSrc, UINT parts);
    // The strip image and the source rectangle of one state.
    void GetStateSource(UINT index, int& nImage, CRect& rectSource) const;
    // A source cell taken from the opposite side of the state when mirrored.
    CRect MirrorCell(const CRect& cell, const CRect& state) const;

    CQelPToolBarImages m_Bitmap;        // the loaded strip
    CQelPControlRendererInfo m_Params;  // the parameters in use
    BOOL m_bMirror;                     // mirrored an odd number of times
    BOOL m_bScaled;                     // SmoothResize was applied
};
