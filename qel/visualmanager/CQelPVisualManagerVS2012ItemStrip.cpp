// CQelPVisualManagerVS2012, row chart and item strip: the chart's colour
// record and header cell in the look's colours, and, for a strip drawn in the
// look's colours (QelOwnLook), its background, progress, fills by custom-draw
// state and the colours of its texts, arrows and overflow glyph. Without the
// flat colours, or for a control outside the look, the rows of the XP look
// and the base look apply.
#include "CQelPDrawManager.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelOwnLook.h"
#include "QelVisualManagerRecords.h"

namespace {

// The chart's marker for "no colour given".
const COLORREF kVS2012ChartDefaultColor = 0xFF000000;

// A chart or strip with a window whose own look flag is clear keeps the base rules.
BOOL IsOutsideTheLook(CWnd* pWnd) {
    return pWnd != NULL && pWnd->GetSafeHwnd() != NULL && !QelOwnLook::HasVisualManagerStyle(pWnd);
}

}  // namespace

void CQelPVisualManagerVS2012::GetRowChartColors(CWnd* pChart, QelRowChartColors& colors, COLORREF clrBase) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue || IsOutsideTheLook(pChart)) {
        CQelPVisualManagerVS2010::GetRowChartColors(pChart, colors, clrBase);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bDefault = clrBase == kVS2012ChartDefaultColor || clrBase == QelNoColor;
    const BOOL bDark = IsDarkTheme();
    COLORREF* f = colors.clrField;
    f[0] = gd.clrThemeLight;
    f[1] = CQelPDrawManager::MixColorsWeighted(gd.clrThemeFace, gd.clrThemeHilite, 1.0, 1, 1);
    if (bDefault || bDark) {
        f[2] = bDark ? gd.clrThemeLight : CQelPDrawManager::DarkenColor(f[1], 0.05);
    } else {
        f[2] = CQelPDrawManager::SetColorLightness(clrBase, 0.9);
    }
    f[3] = m_clrAccent;
    f[5] = m_clrAccentLight;
    f[6] = bDark ? clrSeparator : CQelPDrawManager::ScaleColorPercent(f[2], 85);
    f[7] = bDark ? clrSeparator : CQelPDrawManager::ScaleColorPercent(f[2], bDefault ? 95 : 85);
    f[8] = gd.clrThemeDkShadow;
    f[9] = m_clrMenuShadowBase;
    f[10] = m_clrAccentHilite;
    f[11] = m_clrAccent;
}

void CQelPVisualManagerVS2012::OnDrawRowChartHeaderCell(CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawRowChartHeaderCell(pChart, pDC, rect, bFlag);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, const_cast<CBrush*>(&gd.brThemeFace));
    CQelPDrawManager dm(*pDC);
    dm.DrawLine(rect.right - 1, rect.top, rect.right - 1, rect.bottom, gd.clrThemeShadow);
    dm.DrawLine(rect.left, rect.bottom - 1, rect.right, rect.bottom - 1, gd.clrThemeShadow);
}

COLORREF CQelPVisualManagerVS2012::OnFillItemStripBackground(CDC* pDC, CWnd* pStrip, CRect rect) {
    const BOOL bLive = pStrip != NULL && ::IsWindow(pStrip->GetSafeHwnd());
    if (!IsFlatColorDisplay() || !bLive || !QelOwnLook::HasVisualManagerStyle(pStrip) ||
        (COLORREF)pStrip->SendMessage(QelM_ITEMSTRIP_GETBKCOLOR) != QelNoColor)
        return CQelPVisualManagerVS2010::OnFillItemStripBackground(pDC, pStrip, rect);
    if (pDC != NULL) pDC->FillRect(rect, &m_brControlBack);
    return pStrip->IsWindowEnabled() ? g_QelGlobalData.clrThemeText : m_clrTextDisabled;
}

void CQelPVisualManagerVS2012::OnDrawItemStripProgress(CDC* pDC, CWnd* pStrip, CRect rectClip, CRect rectProgress,
                                                       COLORREF clrProgress) {
    if (pDC == NULL || !IsFlatColorDisplay() || m_Style == QelVS2012Blue ||
        !QelOwnLook::HasVisualManagerStyle(pStrip)) {
        CQelPVisualManagerVS2010::OnDrawItemStripProgress(pDC, pStrip, rectClip, rectProgress, clrProgress);
        return;
    }
    if (rectProgress.IsRectEmpty()) return;
    const BOOL bDark = m_Style == QelVS2012Dark;
    if (!QelOwnLook::HasAlphaDrawing(pStrip)) {
        pDC->FillRect(rectProgress, bDark ? &m_brAccent : &m_brAccentLight);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rectProgress, bDark ? m_clrAccent : m_clrAccentLight, QelNoColor);
}

// The fill of a marked strip part in the look's colours: pressed for the open
// menu, the highlight for the hot part, clrOtherSide for the other part of a
// hot split item. FALSE when the look's rule does not apply.
BOOL CQelPVisualManagerVS2012::FillStripPartFlat(CDC* pDC, CWnd* pStrip, CRect rect, UINT nState, COLORREF clrFill,
                                                 COLORREF clrOtherSide) {
    if (pDC == NULL || !IsFlatColorDisplay() || clrFill != QelNoColor || !QelOwnLook::HasVisualManagerStyle(pStrip))
        return FALSE;
    COLORREF clr = QelNoColor;
    if ((nState & QelItemStripSelected) != 0) {
        clr = clrHighlightPressed;
    } else if ((nState & QelItemStripHot) != 0) {
        clr = clrHighlight;
    } else if ((nState & QelItemStripOtherSideHot) != 0) {
        clr = clrOtherSide;
    }
    if (clr != QelNoColor) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, clr, QelNoColor);
    }
    return TRUE;
}

// The colour of a strip's text, arrow or overflow glyph in the look's
// colours; QelNoColor when the caller's colour (or the rows below) apply.
COLORREF CQelPVisualManagerVS2012::StripForegroundFlat(CWnd* pStrip, UINT nState, COLORREF clr, BOOL bWhiteSelected) {
    if (!IsFlatColorDisplay() || clr != QelNoColor || !QelOwnLook::HasVisualManagerStyle(pStrip)) return QelNoColor;
    if ((nState & QelItemStripSelected) != 0)
        return (bWhiteSelected && m_Style == QelVS2012Light) ? RGB(255, 255, 255) : g_QelGlobalData.clrThemeText;
    if ((nState & QelItemStripHot) != 0) return m_clrAccentText;
    if ((nState & QelItemStripOtherSideHot) != 0) return g_QelGlobalData.clrThemeText;
    return QelNoColor;
}

void CQelPVisualManagerVS2012::OnFillItemStripItem(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                                   COLORREF clrFill) {
    if (!FillStripPartFlat(pDC, pStrip, rect, nState, clrFill, clrHighlightChecked))
        CQelPVisualManagerVS2010::OnFillItemStripItem(pDC, pStrip, pItem, rect, nState, clrFill);
}

void CQelPVisualManagerVS2012::OnDrawItemStripItemText(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                                       COLORREF clrText) {
    const COLORREF clr = StripForegroundFlat(pStrip, nState, clrText, TRUE);
    if (clr == QelNoColor) {
        CQelPVisualManagerVS2010::OnDrawItemStripItemText(pDC, pStrip, pItem, rect, nState, clrText);
        return;
    }
    CQelPVisualManager::OnDrawItemStripItemText(pDC, pStrip, pItem, rect, nState, clr);
}

void CQelPVisualManagerVS2012::OnFillItemStripArrowButton(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect,
                                                          UINT nState, COLORREF clrFill) {
    if (!FillStripPartFlat(pDC, pStrip, rect, nState, clrFill, clrHighlight))
        CQelPVisualManagerVS2010::OnFillItemStripArrowButton(pDC, pStrip, pItem, rect, nState, clrFill);
}

void CQelPVisualManagerVS2012::OnDrawItemStripArrow(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                                    COLORREF clr) {
    const COLORREF clrArrow = StripForegroundFlat(pStrip, nState, clr, TRUE);
    if (clrArrow == QelNoColor) {
        CQelPVisualManagerVS2010::OnDrawItemStripArrow(pDC, pStrip, pItem, rect, nState, clr);
        return;
    }
    CQelPVisualManager::OnDrawItemStripArrow(pDC, pStrip, pItem, rect, nState, clrArrow);
}

void CQelPVisualManagerVS2012::OnFillItemStripMenuButton(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect,
                                                         UINT nState, COLORREF clrFill) {
    if (!FillStripPartFlat(pDC, pStrip, rect, nState, clrFill, clrHighlightChecked))
        CQelPVisualManager::OnFillItemStripMenuButton(pDC, pStrip, pItem, rect, nState, clrFill);
}

void CQelPVisualManagerVS2012::OnDrawItemStripOverflow(CDC* pDC, CWnd* pStrip, CRect rect, UINT nState, COLORREF clr) {
    const COLORREF clrGlyph = StripForegroundFlat(pStrip, nState, clr, FALSE);
    if (clrGlyph == QelNoColor) {
        CQelPVisualManagerVS2010::OnDrawItemStripOverflow(pDC, pStrip, rect, nState, clr);
        return;
    }
    CQelPVisualManager::OnDrawItemStripOverflow(pDC, pStrip, rect, nState, clrGlyph);
}
