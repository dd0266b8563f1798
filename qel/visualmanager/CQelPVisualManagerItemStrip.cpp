// CQelPVisualManager, row chart and item strip (slots 313-327): the colour
// record, rows, cells and header of a row chart, and the background,
// progress, item and arrow-button fills, texts, arrows and overflow glyph
// of an item strip. Neither control is part of the library; a control that
// draws one through the look passes its window and its item records.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPItemStripItem.h"
#include "CQelPRowChartHeaderCell.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"
#include "QelVisualManagerRecords.h"

namespace {

// The chart's marker for "no colour given": the window colour stands for it.
const COLORREF kRowChartDefaultColor = 0xFF000000;

// The states in which an item strip marks an item.
BOOL IsMarkedStripState(UINT nState) {
    return (nState & (QelItemStripSelected | QelItemStripHot | QelItemStripOtherSideHot)) != 0;
}

// A colour of -1 given to a strip slot: the highlight text colour on a
// marked item, the window text colour otherwise.
COLORREF StripForeground(COLORREF clr, UINT nState) {
    if (clr != QelNoColor) return clr;
    return ::GetSysColor(IsMarkedStripState(nState) ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
}

// Fills a marked item strip part: the highlight (or the colour given) as a
// frame in high contrast, else solid. Nothing for an unmarked part.
void FillMarkedStripPart(CDC* pDC, CRect rect, UINT nState, COLORREF clrFill) {
    if (pDC == NULL || !IsMarkedStripState(nState)) return;
    const COLORREF clr = clrFill != QelNoColor ? clrFill : ::GetSysColor(COLOR_HIGHLIGHT);
    if (g_QelGlobalData.IsHighContrastScheme()) {
        CBrush brFrame(clr);
        pDC->FrameRect(rect, &brFrame);
    } else {
        pDC->FillSolidRect(rect, clr);
    }
}

}  // namespace

// ---- Row chart ------------------------------------------------------------------------------------

void MakeTooltipColors(COLORREF clrBase, QelRowChartColors& colors) {
    double H = 0, S = 0, L = 0;
    CQelPDrawManager::RgbToHls(clrBase, &H, &S, &L);
    const double dblLight = std::max(L, 0.85);
    const COLORREF clrLight = CQelPDrawManager::HlsToRgb(H, dblLight, S);
    COLORREF* f = colors.clrField;
    f[1] = clrLight;
    f[2] = CQelPDrawManager::HlsToRgb(H, dblLight - 0.05, S);
    f[3] = CQelPDrawManager::HlsToRgb(H, dblLight - 0.5, S);
    f[5] = CQelPDrawManager::HlsToRgb(H, dblLight - 0.2, S);
    // The fractions are the single-precision values of 0.85 and 0.8.
    f[8] = CQelPDrawManager::InterpolateColor(clrLight, RGB(0, 0, 0), (double)0.85f);
    f[6] = CQelPDrawManager::InterpolateColor(clrLight, RGB(192, 192, 192), 0.75);
    f[7] = CQelPDrawManager::InterpolateColor(clrLight, RGB(64, 64, 64), 0.75);
    f[9] = CQelPDrawManager::InterpolateColor(clrLight, RGB(32, 32, 32), (double)0.8f);
}

// The tooltip colour derivation of the base colour (the window colour for
// the chart's default), then the base look's own fields over it: only the
// third (the alternate rows) and the ninth keep the derived colours. The
// fifth is left as the caller set it.
void CQelPVisualManager::GetRowChartColors(CWnd* /*pChart*/, QelRowChartColors& colors, COLORREF clrBase) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (clrBase == kRowChartDefaultColor || clrBase == QelNoColor) clrBase = gd.clrWindow;
    MakeTooltipColors(clrBase, colors);
    COLORREF* f = colors.clrField;
    f[0] = f[1] = gd.clrWindow;
    f[3] = RGB(0, 0, 255);
    f[5] = RGB(0, 255, 0);
    f[6] = gd.clrThemeShadow;
    f[7] = gd.clrThemeLight;
    f[9] = m_clrMenuShadowBase;
    f[10] = f[11] = gd.clrHilite;
}

void CQelPVisualManager::OnFillRowChartBackground(CWnd* /*pChart*/, CDC* pDC, const CRect& rect, COLORREF clr) {
    if (pDC != NULL) pDC->FillSolidRect(rect, clr);
}

void CQelPVisualManager::OnFillRowChartRow(CWnd* /*pChart*/, CDC* pDC, CObject* /*pItem*/, const CRect& rect,
                                           QelRowChartColors& colors, BOOL bAlternate) {
    if (pDC != NULL) pDC->FillSolidRect(rect, colors.clrField[bAlternate ? 2 : 1]);
}

void CQelPVisualManager::OnDrawRowChartHeaderCell(CWnd* /*pChart*/, CDC* pDC, const CRect& rect, BOOL /*bFlag*/) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, const_cast<CBrush*>(&gd.brThemeFace));
    pDC->Draw3dRect(rect, gd.clrBtnHilite, gd.clrBtnDkShadow);
}

void CQelPVisualManager::OnDrawRowChartHeaderText(CWnd* pChart, CDC* pDC, CObject* pCell, CString strText, BOOL bHot) {
    CQelPRowChartHeaderCell* pHeaderCell = DYNAMIC_DOWNCAST(CQelPRowChartHeaderCell, pCell);
    if (pDC == NULL || pHeaderCell == NULL) return;
    CRect rectText = pHeaderCell->m_rect;
    rectText.left += 1;
    rectText.top += 2;
    rectText.right -= 2;
    rectText.bottom -= 2;
    if (!rectText.IntersectRect(rectText, pHeaderCell->m_rectClip)) return;

    CFont* pFont = NULL;
    if (pChart != NULL && pChart->GetSafeHwnd() != NULL) {
        HFONT hFont = (HFONT)pChart->SendMessage(WM_GETFONT);
        if (hFont != NULL) pFont = CFont::FromHandle(hFont);
    }
    if (pFont == NULL) pFont = const_cast<CFont*>(&g_QelGlobalData.fontRegular);
    CFont* pOldFont = pDC->SelectObject(pFont);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetLinkTextColor(bHot));
    pDC->DrawText(strText, rectText, pHeaderCell->m_nFormat | DT_VCENTER | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
}

COLORREF CQelPVisualManager::GetLinkTextColor(BOOL bHot) {
    return bHot ? g_QelGlobalData.clrHotText : g_QelGlobalData.clrThemeText;
}

void CQelPVisualManager::OnFillRowChartCell(CWnd* /*pChart*/, CDC* pDC, const CRect& rect, COLORREF clr,
                                            int /*nValue1*/, int /*nValue2*/) {
    if (pDC != NULL) pDC->FillSolidRect(rect, clr);
}

// ---- Item strip --------------------------------------------------------------------------------------

// Only a live strip is asked for its colour: a strip without a window (or
// whose window is gone) is drawn as one without a colour of its own, enabled.
COLORREF CQelPVisualManager::OnFillItemStripBackground(CDC* pDC, CWnd* pStrip, CRect rect) {
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bLive = pStrip != NULL && ::IsWindow(pStrip->GetSafeHwnd());
    const COLORREF clrBack = bLive ? (COLORREF)pStrip->SendMessage(QelM_ITEMSTRIP_GETBKCOLOR) : QelNoColor;
    if (pDC != NULL) {
        if (clrBack == QelNoColor) {
            pDC->FillRect(rect, const_cast<CBrush*>(&gd.brWindow));
        } else {
            CBrush brBack(clrBack);
            pDC->FillRect(rect, &brBack);
        }
    }
    return (!bLive || pStrip->IsWindowEnabled()) ? gd.clrWindowText : gd.clrGrayedText;
}

void CQelPVisualManager::OnDrawItemStripProgress(CDC* pDC, CWnd* /*pStrip*/, CRect rectClip, CRect rectProgress,
                                                 COLORREF /*clrProgress*/) {
    if (pDC == NULL) return;
    if (m_hThemeProgress != NULL) {
        const BOOL bVista = g_QelGlobalData.bIsVistaPlus;
        if (!bVista) rectProgress.DeflateRect(0, 1);
        DrawThemePart(m_hThemeProgress, pDC, PP_CHUNK, bVista ? 1 : 0, &rectProgress, &rectClip);
        return;
    }
    pDC->FillRect(rectProgress, const_cast<CBrush*>(&g_QelGlobalData.brHilite));
}

void CQelPVisualManager::OnFillItemStripItem(CDC* pDC, CWnd* /*pStrip*/, CObject* /*pItem*/, CRect rect, UINT nState,
                                             COLORREF clrFill) {
    rect.right--;
    FillMarkedStripPart(pDC, rect, nState, clrFill);
}

void CQelPVisualManager::OnDrawItemStripItemText(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                                 COLORREF clrText) {
    CQelPItemStripItem* pStripItem = DYNAMIC_DOWNCAST(CQelPItemStripItem, pItem);
    if (pDC == NULL || pStripItem == NULL) return;
    rect.DeflateRect(2, 0);
    if ((nState & QelItemStripSelected) != 0) {
        rect.left++;
        rect.top += 2;
    }
    const BOOL bEnabled = pStrip == NULL || !::IsWindow(pStrip->GetSafeHwnd()) || pStrip->IsWindowEnabled();
    const COLORREF clr = bEnabled ? StripForeground(clrText, nState) : g_QelGlobalData.clrGrayedText;
    const COLORREF clrOld = pDC->SetTextColor(clr);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(pStripItem->m_strText, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

void CQelPVisualManager::OnFillItemStripArrowButton(CDC* pDC, CWnd* /*pStrip*/, CObject* /*pItem*/, CRect rect,
                                                    UINT nState, COLORREF clrFill) {
    rect.left++;
    FillMarkedStripPart(pDC, rect, nState, clrFill);
}

// A downward triangle while the item's menu is open, else one pointing right.
void CQelPVisualManager::OnDrawItemStripArrow(CDC* pDC, CWnd* /*pStrip*/, CObject* /*pItem*/, CRect rect, UINT nState,
                                              COLORREF clr) {
    if (pDC == NULL) return;
    const int d = g_QelGlobalUtils.ScaleByDPI(3);
    const int x = (rect.left + rect.right) / 2 + 1;
    const int y = (rect.top + rect.bottom) / 2;
    POINT pts[3];
    if ((nState & QelItemStripSelected) != 0) {
        pts[0] = {x - d, y};
        pts[1] = {x + d, y};
        pts[2] = {x, y + d};
    } else {
        pts[0] = {x + 1 - d, y - d};
        pts[1] = {x + 1 - d, y + d};
        pts[2] = {(rect.left + rect.right) / 2 + 2, y};
    }
    const COLORREF clrArrow = StripForeground(clr, nState);
    CPen pen(PS_SOLID, 1, clrArrow);
    CBrush brush(clrArrow);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->Polygon(pts, 3);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CQelPVisualManager::OnFillItemStripMenuButton(CDC* pDC, CWnd* /*pStrip*/, CObject* /*pItem*/, CRect rect,
                                                   UINT nState, COLORREF clrFill) {
    if (pDC == NULL || (nState & (QelItemStripSelected | QelItemStripHot)) == 0) return;
    pDC->FillSolidRect(rect, clrFill != QelNoColor ? clrFill : ::GetSysColor(COLOR_HIGHLIGHT));
}

// Two double-stroked chevrons pointing left.
void CQelPVisualManager::OnDrawItemStripOverflow(CDC* pDC, CWnd* /*pStrip*/, CRect rect, UINT nState, COLORREF clr) {
    if (pDC == NULL) return;
    int x = (rect.left + rect.right) / 2;
    int y = (rect.top + rect.bottom) / 2;
    if ((nState & QelItemStripSelected) != 0) {
        x++;
        y++;
    }
    CPen pen(PS_SOLID, 1, StripForeground(clr, nState));
    CPen* pOldPen = pDC->SelectObject(&pen);
    for (int dx : {-2, -1, 2, 3}) DrawSmallTick(pDC, x + dx, y);
    pDC->SelectObject(pOldPen);
}
