// CQelPRibbonSlider: the ribbon's slider element. Here it carries its model
// only (command id, width, style: TBS_VERT for a vertical slider); the library
// slider control builds one on the stack to hand to the look's zoom-button
// drawing. The element's place in a ribbon panel (range, position, layout,
// hosting, its own drawing and tracking) comes with the ribbon.
#pragma once

#include <afxwin.h>

#include "CQelPBaseRibbonElement.h"

class CQelPRibbonSlider : public CQelPBaseRibbonElement {
    DECLARE_DYNAMIC(CQelPRibbonSlider)

public:
    CQelPRibbonSlider(UINT nID = 0, int nWidth = 100, DWORD dwStyle = 0);
    ~CQelPRibbonSlider() override;

    // The model's own width by its height; the element's sizing in a panel
    // comes with its part of the ribbon, and so does its drawing.
    CSize GetRegularSize(CDC* /*pDC*/) override { return CSize(m_nWidth, ModelHeight()); }
    void OnDraw(CDC* /*pDC*/) override {}

    int GetWidth() const { return m_nWidth; }
    DWORD GetStyle() const { return m_dwStyle; }
    BOOL IsVert() const { return (m_dwStyle & 2) != 0; }  // TBS_VERT

protected:
    // A slider model carries no height of its own.
    int ModelHeight() const { return 0; }

    int m_nWidth;     // pixels along the slider
    DWORD m_dwStyle;  // track-bar styles
};
