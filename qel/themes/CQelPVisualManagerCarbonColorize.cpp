// CQelPVisualManagerCarbon: the colourization. Every working image is
// rewritten in place from its raw image through the DIB sections' pixel
// memory, one pass per image with the library's pixel walker; grey pixels are
// copied as they are. Every working colour is its raw colour under the same
// hue rotation and saturation shift. The brushes, pens and the 2007 edit,
// combo and task colours that follow the working colours are made again
// afterwards.
#include <cmath>

#include "CQelPDrawManager.h"
#include "CQelPVisualManagerCarbon.h"
#include "QelGlobalData.h"
#include "QelImageProcessing.h"
#include "QelNoColor.h"

namespace {

const double kCarbonDegreesPerTurn = 360.0;

// The DIB section behind a bitmap, with pixel memory; FALSE otherwise.
BOOL GetCarbonDibSection(HBITMAP hbm, DIBSECTION& ds) {
    ds = DIBSECTION();
    return hbm != NULL && ::GetObject(hbm, sizeof(ds), &ds) == sizeof(ds) && ds.dsBm.bmBits != NULL;
}

}  // namespace

COLORREF CQelPVisualManagerCarbon::ShiftColor(COLORREF clr, double dblHueShift, double dblSaturationShift) {
    // Shifts that change nothing keep the colour exactly: the HLS round
    // trip would move channels by its rounding.
    if (dblSaturationShift == 0.0 && std::fmod(dblHueShift, kCarbonDegreesPerTurn) == 0.0) return clr;
    double H = 0, S = 0, L = 0;
    CQelPDrawManager::RgbToHls(clr, &H, &S, &L);
    double h = H * kCarbonDegreesPerTurn + dblHueShift;
    h -= kCarbonDegreesPerTurn * std::trunc(h / kCarbonDegreesPerTurn);
    double s = S + dblSaturationShift;
    if (s > 1.0) s = 1.0;
    if (s < 0.0) s = 0.0;
    return CQelPDrawManager::HlsToRgbDegrees(h, L, s);
}

void CQelPVisualManagerCarbon::SetColorization(double dblHueShift, double dblSaturationShift) {
    if (dblHueShift == m_dblHueShift && dblSaturationShift == m_dblSaturationShift) return;
    m_dblHueShift = dblHueShift;
    m_dblSaturationShift = dblSaturationShift;
    ApplyColorization();
}

BOOL CQelPVisualManagerCarbon::ColorizeImage(const XLinkImages& link) {
    if (link.pSource == NULL || link.pDest == NULL) return FALSE;
    HBITMAP hbmSource = link.pSource->GetImageWell();
    if (hbmSource == NULL) return FALSE;
    if (link.pDest->GetImageWell() == NULL) link.pSource->CopyTo(*link.pDest);
    HBITMAP hbmDest = link.pDest->GetImageWell();
    if (hbmDest == NULL) return FALSE;

    // Both pictures must lie in memory the same way; a working strip of
    // another size (another DPI scaling) keeps its pixels. Only 24- and
    // 32-bit pixels hold the three colour bytes the walk rewrites.
    DIBSECTION dsSource, dsDest;
    if (!GetCarbonDibSection(hbmSource, dsSource) || !GetCarbonDibSection(hbmDest, dsDest)) return FALSE;
    const BITMAP& bmSource = dsSource.dsBm;
    const BITMAP& bmDest = dsDest.dsBm;
    if (bmSource.bmWidth != bmDest.bmWidth || bmSource.bmHeight != bmDest.bmHeight ||
        bmSource.bmBitsPixel != bmDest.bmBitsPixel || bmSource.bmWidthBytes != bmDest.bmWidthBytes ||
        (dsSource.dsBmih.biHeight < 0) != (dsDest.dsBmih.biHeight < 0))
        return FALSE;
    if (bmSource.bmBitsPixel != 24 && bmSource.bmBitsPixel != 32) return FALSE;

    const BYTE* pSourceBits = static_cast<const BYTE*>(bmSource.bmBits);
    BYTE* pDestBits = static_cast<BYTE*>(bmDest.bmBits);
    const double dblHue = m_dblHueShift, dblSaturation = m_dblSaturationShift;
    ::GdiFlush();
    return QelForEachDibPixel(hbmDest, [&](BYTE* pDest, int nBytes) {
        // The same pixel of the raw picture: both share one layout.
        const BYTE* pSource = pSourceBits + (pDest - pDestBits);
        const BYTE b = pSource[0], g = pSource[1], r = pSource[2];
        if (r == g && g == b) {
            for (int i = 0; i < nBytes; i++) pDest[i] = pSource[i];
            return;
        }
        const COLORREF clr = ShiftColor(RGB(r, g, b), dblHue, dblSaturation);
        pDest[0] = GetBValue(clr);
        pDest[1] = GetGValue(clr);
        pDest[2] = GetRValue(clr);
        if (nBytes == 4) {
            // Premultiplied alpha stays valid: no channel above the alpha.
            pDest[3] = pSource[3];
            ClampColorToLimit(pDest, pSource[3]);
        }
    });
}

void CQelPVisualManagerCarbon::ApplyColorization() {
    if (m_lstLinkImages.GetSize() == 0 && m_lstLinkColors.GetSize() == 0) return;
    m_nColorizations++;

    for (INT_PTR i = 0; i < m_lstLinkImages.GetSize(); i++) ColorizeImage(m_lstLinkImages[i]);

    for (INT_PTR i = 0; i < m_lstLinkColors.GetSize(); i++) {
        const XLinkColors& link = m_lstLinkColors[i];
        const COLORREF clr = *link.pSource;
        // No colour, and a colour the description did not set, pass as they
        // are: recolouring the unset marker would make it black.
        *link.pDest = (clr == QelNoColor || clr == QelStyleColorUnset)
                          ? clr
                          : ShiftColor(clr, m_dblHueShift, m_dblSaturationShift);
    }

    RebuildDerivedColors();
}

void CQelPVisualManagerCarbon::RebuildDerivedColors() {
    QelGlobalData& gd = g_QelGlobalData;
    auto brush = [](CBrush& br, COLORREF clr) {
        if (clr != QelNoColor && clr != QelStyleColorUnset) MakeSolidBrush(br, clr);
    };
    auto pen = [](CPen& pn, COLORREF clr) {
        if (clr != QelNoColor && clr != QelStyleColorUnset) MakeSolidPen(pn, clr);
    };
    brush(gd.brThemeFace, gd.clrThemeFace);
    brush(gd.brActiveCaption, gd.clrActiveCaption);
    brush(gd.brInactiveCaption, gd.clrInactiveCaption);
    brush(brFloatingBorder, m_clrFloatToolBarBorder);
    brush(m_brDlgBackground, m_clrDlgBackground);
    brush(m_brThemeShadow, m_clrDlgButtonsArea);
    brush(m_brMainClientArea, m_clrMainClientArea);
    brush(m_brMenuLight, m_clrMenuLight);
    brush(m_brMenuRarely, m_clrMenuRarely);
    pen(m_penMenuSeparator1, m_clrMenuSeparator1);
    pen(m_penMenuSeparator2, m_clrMenuSeparator2);
    pen(penMenuItemBorder, clrMenuItemBorder);
    brush(brBarBackground, clrBarBackground);
    brush(brBarBackgroundAlt, clrBarBackground);
    pen(penBottomLine, clrToolBarBottomLine);
    pen(m_penSeparatorDark, m_clrToolBarSeparatorDark);
    pen(m_penSeparatorLight, m_clrToolBarSeparatorLight);

    // The skin's description has no "EDIT", "COMBO" or "TASK": they follow
    // the colourized highlight colours.
    m_clrEditBorder = m_clrEditBorderHighlighted = clrPressedButtonBorder;
    m_clrEditBorderDisabled = gd.clrBtnShadow;
    m_clrEditSelection = gd.clrHilite;
    m_clrComboBorder = m_clrComboBorderPressed = m_clrComboBorderHighlighted = clrPressedButtonBorder;
    m_clrComboBorderDisabled = gd.clrBtnShadow;
    m_clrComboSelection = gd.clrHilite;
    m_ComboBtn.clrStartNormal = clrHighlightGradientDark;
    m_ComboBtn.clrFinishNormal = clrHighlightGradientLight;
    m_ComboBtn.clrStartPressed = clrHighlightDnGradientDark;
    m_ComboBtn.clrFinishPressed = clrHighlightDnGradientLight;
    m_ComboBtn.clrStartHighlighted = clrHighlightCheckedGradientDark;
    m_ComboBtn.clrFinishHighlighted = clrHighlightCheckedGradientLight;
    m_ComboBtn.clrStartDisabled = m_ComboBtn.clrFinishDisabled = gd.clrBtnFace;
    m_ComboBtn.clrBorderNormal = m_ComboBtn.clrBorderPressed = m_ComboBtn.clrBorderHighlighted = clrPressedButtonBorder;
    m_ComboBtn.clrBorderDisabled = gd.clrBtnHilite;
    clrTaskGroupBorder = clrToolBarBottomLine;
    pen(penTaskGroupBorder, clrTaskGroupBorder);
}
