// A control renderer whose nine-grid image is a generated soft blot; it paints
// only the parts a drop shadow shows (right and bottom, or left and bottom in
// right-to-left mode).
#pragma once
#include "CQelPControlRenderer.h"

class CQelPShadowRenderer : public CQelPControlRenderer {
    DECLARE_DYNCREATE(CQelPShadowRenderer)

public:
    CQelPShadowRenderer();

    // Always FALSE: a shadow renderer is made only by CreateShadow.
    BOOL Create(const CQelPControlRendererInfo& params, BOOL bFlipvert = FALSE) override;
    void Draw(CDC* pDC, CRect rect, UINT index = 0, BYTE alphaSrc = 255) override;
    void DrawFrame(CDC* pDC, CRect rect, UINT index = 0, BYTE alphaSrc = 255) override;
    void OnSysColorChange() override {}
    BOOL CopyFrom(CQelPControlRenderer& target) override;

    virtual BOOL CreateShadow(int nDepth, COLORREF clrBase, int iMinTransparency = 0, int iMaxTransparency = 100,
                              BOOL bMirror = FALSE, double dblSharpness = 1.0, double dblColorFactor = 1.0);

    int GetDepth() const { return m_nDepth; }

protected:
    int m_nDepth;            // shadow depth in pixels
    COLORREF m_clrBase;      // colour of the blot (-1: the display record's theme face)
    int m_iMinTransparency;  // percent at the outer edge
    int m_iMaxTransparency;  // percent at the inner edge
};
