// CQelPRibbonGalleryCtrl: a window that hosts an owner-drawn gallery
// (CQelPRibbonPaletteButton with its parent control set to the window) and
// draws the gallery's items itself. The library makes no such window; an
// application derives from it and draws in DrawGalleryItem.
#pragma once
#include <afxwin.h>

class CQelPRibbonPaletteIcon;

class CQelPRibbonGalleryCtrl : public CWnd {
    DECLARE_DYNCREATE(CQelPRibbonGalleryCtrl)
public:
    CQelPRibbonGalleryCtrl() {}
    // Draws the item of the index (its element may be NULL) in the
    // rectangle; clrText is the colour the item's background fill gave
    // (QelNoColor: none). Draws nothing in the base.
    virtual void DrawGalleryItem(CDC* /*pDC*/, CRect /*rect*/, int /*nIndex*/, CQelPRibbonPaletteIcon* /*pIcon*/,
                                 COLORREF /*clrText*/) {}
};
