// The grid's colours: its colour set and what it makes of it (brushes, pens,
// the scroll bars' colours), the colours the look supplies for what the set
// leaves open, the colours of data bars and colour scales, and the window
// border. Every colour of the set left at QelNoColor is the look's choice.
// Also the two calls of a colour item's palette (CColorPopup), which choose
// the active colour item's colour and close the palette.
#include <algorithm>

#include "CColorPopup.h"
#include "CQelPDrawManager.h"
#include "CQelPGridColorItem.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridRow.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

// Colours of a data bar when neither the set nor the look gives one.
const COLORREF GridDataBarFill = RGB(0xCD, 0xDD, 0xF9);
const COLORREF GridDataBarFrame = RGB(0x9C, 0xBB, 0xF3);

// Colours of the colour scale when the set gives none and the colours do not
// follow the look: low, middle, high.
const COLORREF GridScaleLow = RGB(0xFA, 0x95, 0x96);
const COLORREF GridScaleMiddle = RGB(0xFF, 0xEB, 0x84);
const COLORREF GridScaleHigh = RGB(0x63, 0xBE, 0x7B);

// A solid one-pixel pen of the colour, made anew.
void MakeGridLinePen(CPen& pen, COLORREF clr) {
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 1, clr);
}

// A grid line colour of the set, or the line colour of the system scheme.
COLORREF GridLineColorOrDefault(COLORREF clr) {
    if (clr != QelNoColor) return clr;
    return g_QelGlobalData.IsHighContrastScheme() ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrBtnFace;
}

// The entry of a column in a per-column map, else the entry of -1 (every
// column); NULL when neither holds one.
template <class TValue>
TValue* FindGridColumnEntry(const CMap<int, int, TValue*, TValue*>& map, int nColumn) {
    TValue* pValue = NULL;
    if (map.Lookup(nColumn, pValue) && pValue != NULL) return pValue;
    pValue = NULL;
    return map.Lookup(-1, pValue) ? pValue : NULL;
}

// Stores a per-column entry; NULL removes it.
template <class TValue>
void StoreGridColumnEntry(CMap<int, int, TValue*, TValue*>& map, int nColumn, TValue* pValue) {
    if (pValue == NULL)
        map.RemoveKey(nColumn);
    else
        map.SetAt(nColumn, pValue);
}

}  // namespace

// ---- Brushes and pens -------------------------------------------------------------------------

void CQelPGridCtrl::UpdateColors() {
    CleanUpColors();
    m_clrSortedColumn = CQelPVisualManager::GetInstance()->GetGridSortedColumnColor(this);

    if (m_ColorData.m_clrBackground != QelNoColor) m_brBackground.CreateSolidBrush(m_ColorData.m_clrBackground);
    if (m_ColorData.m_GroupColors.HasFill())
        m_brGroupBackground.CreateSolidBrush(m_ColorData.m_GroupColors.m_clrBackground);
    if (m_ColorData.m_SelColors.HasFill()) m_brSelBackground.CreateSolidBrush(m_ColorData.m_SelColors.m_clrBackground);

    MakeGridLinePen(m_penHLine, GridLineColorOrDefault(m_ColorData.m_clrHorzLine));
    MakeGridLinePen(m_penVLine, GridLineColorOrDefault(m_ColorData.m_clrVertLine));
    const COLORREF clrTree = m_ColorData.m_clrTreeLines != QelNoColor
                                 ? m_ColorData.m_clrTreeLines
                                 : CQelPVisualManager::GetInstance()->GetGridTreeLineColor();
    MakeGridLinePen(m_penTreeLine, clrTree);
    MakeGridLinePen(m_penDrag, g_QelGlobalData.clrBtnText);
}

void CQelPGridCtrl::CleanUpColors() {
    for (CBrush* pBrush : {&m_brBackground, &m_brGroupBackground, &m_brSelBackground})
        if (pBrush->GetSafeHandle() != NULL) pBrush->DeleteObject();
    for (CPen* pPen : {&m_penHLine, &m_penVLine, &m_penTreeLine, &m_penDrag})
        if (pPen->GetSafeHandle() != NULL) pPen->DeleteObject();
}

// ---- The colour set ---------------------------------------------------------------------------

void CQelPGridCtrl::SetColorTheme(const QelP_GRID_COLOR_DATA& theme, BOOL bRedraw, BOOL bCopyByFields) {
    if (bCopyByFields)
        m_ColorData = theme;
    else
        memcpy(&m_ColorData, &theme, sizeof(QelP_GRID_COLOR_DATA));
    UpdateColors();
    m_ColorData.m_bTheme = m_bVisualManagerStyle ? CQelPVisualManager::GetInstance()->GetGridThemeFlag() : FALSE;

    const BOOL bOwnScrollBarColors = theme.m_ScrollBarColors.m_clrFace != QelNoColor;
    for (CQelPScrollBar* pBar : {&m_wndScrollVert, &m_wndScrollHorz}) {
        if (bOwnScrollBarColors) {
            pBar->m_ScrollBarStyle = CQelPScrollBar::ScrollBarStyleCustomColors;
            pBar->m_ColorTheme = theme.m_ScrollBarColors;
            pBar->CalcColorTheme();
        } else {
            pBar->m_ScrollBarStyle = m_nScrollBarStyle;
        }
        if (pBar->GetSafeHwnd() != NULL) pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }

    SetFilterBarColors();
    RefreshAllItems();
    if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

int CQelPGridCtrl::RefreshAllItems() {
    for (POSITION pos = m_lstItems.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pRow = m_lstItems.GetNext(pos);
        for (int i = 0; i < pRow->GetItemCount(); i++)
            if (pRow->GetItem(i) != NULL) pRow->GetItem(i)->OnRefresh();
    }
    return (int)m_lstItems.GetCount();
}

void CQelPGridCtrl::SetVisualManagerColorTheme(BOOL bUseVisualManager, BOOL bRedraw, BOOL bReapplyOnChange,
                                               BOOL bSetScrollBarStyle) {
    QelP_GRID_COLOR_DATA set;
    if (bUseVisualManager) {
        CQelPVisualManager::GetInstance()->GetGridColorTheme(this, set);
        m_bReapplyVisualManagerColors = bReapplyOnChange;
    }
    if (bSetScrollBarStyle)
        m_nScrollBarStyle =
            bUseVisualManager ? CQelPScrollBar::ScrollBarStyleVisualManager : CQelPScrollBar::ScrollBarStyleSystem;
    m_bVisualManagerStyle = bUseVisualManager;
    SetColorTheme(set, bRedraw, FALSE);
}

void CQelPGridCtrl::SetColumnColors(int nColumn, QelP_GRID_COLOR_DATA::ColorData* pColors) {
    StoreGridColumnEntry(m_mapColumnColors, nColumn, pColors);
}

QelP_GRID_COLOR_DATA::ColorData* CQelPGridCtrl::GetColumnColors(int nColumn) const {
    return FindGridColumnEntry(m_mapColumnColors, nColumn);
}

void CQelPGridCtrl::SetColumnIconSet(int nColumn, CQelPGridDataStateIconSet* pIconSet) {
    StoreGridColumnEntry(m_mapIconSets, nColumn, pIconSet);
}

CQelPGridDataStateIconSet* CQelPGridCtrl::GetColumnIconSet(int nColumn) const {
    return FindGridColumnEntry(m_mapIconSets, nColumn);
}

// ---- Colours of parts -------------------------------------------------------------------------

COLORREF CQelPGridCtrl::GetGroupTextColor(BOOL bSelected) const {
    const COLORREF clrLook =
        CQelPVisualManager::GetInstance()->GetGridGroupTextColor(const_cast<CQelPGridCtrl*>(this), bSelected);
    const QelP_GRID_COLOR_DATA::ColorData* pGroup;
    if (m_bFlatGroups || !bSelected)
        pGroup = &m_ColorData.m_GroupColors;
    else if (m_bFocused || !m_ColorData.m_GroupSelInactiveColors.HasFill())
        pGroup = &m_ColorData.m_GroupSelColors;
    else
        pGroup = &m_ColorData.m_GroupSelInactiveColors;
    return pGroup->m_clrText != QelNoColor ? pGroup->m_clrText : clrLook;
}

COLORREF CQelPGridCtrl::OnFillSelectedItem(CDC* pDC, const CRect& rect) {
    const BOOL bNoBorder = !m_bGridLines;
    if (!m_bFocused && m_ColorData.m_SelInactiveColors.Draw(pDC, rect, bNoBorder))
        return m_ColorData.m_SelInactiveColors.m_clrText;
    if (m_ColorData.m_SelColors.Draw(pDC, rect, bNoBorder)) return m_ColorData.m_SelColors.m_clrText;
    if (m_brSelBackground.GetSafeHandle() != NULL) {
        pDC->FillRect(rect, &m_brSelBackground);
        return m_bFocused ? g_QelGlobalData.clrTextHilite : g_QelGlobalData.clrBtnText;
    }
    return CQelPVisualManager::GetInstance()->OnFillGridItem(this, pDC, rect, TRUE, FALSE, FALSE);
}

COLORREF CQelPGridCtrl::GetColorScaleColor(int nValue, BOOL bSelected) const {
    nValue = std::max(0, std::min(nValue, 100));

    COLORREF clrLow = m_ColorData.m_clrScaleLow;
    COLORREF clrMiddle = m_ColorData.m_clrScaleMiddle;
    COLORREF clrHigh = m_ColorData.m_clrScaleHigh;
    if (clrLow == QelNoColor || clrHigh == QelNoColor) {
        if (m_bVisualManagerStyle) {
            CQelPVisualManager::GetInstance()->GetGridColorScaleColors(const_cast<CQelPGridCtrl*>(this), clrLow,
                                                                       clrMiddle, clrHigh);
        } else {
            clrLow = GridScaleLow;
            clrMiddle = GridScaleMiddle;
            clrHigh = GridScaleHigh;
        }
    }
    if (clrMiddle == QelNoColor) clrMiddle = CQelPDrawManager::InterpolateColor(clrLow, clrHigh, 0.5);

    COLORREF clr = nValue >= 50
                       ? CQelPDrawManager::MixColorsWeighted(clrHigh, clrMiddle, 1.0, nValue - 50, 100 - nValue)
                       : CQelPDrawManager::MixColorsWeighted(clrLow, clrMiddle, 1.0, 50 - nValue, nValue);
    if (g_QelGlobalData.bIsHighContrastBlack && !m_bVisualManagerStyle) clr = CQelPDrawManager::DarkenColor(clr, 0.5);
    if (bSelected) clr = CQelPDrawManager::DarkenColor(clr, 0.1);
    return clr;
}

void CQelPGridCtrl::DrawDataBar(CDC* pDC, const CRect& rectBar, int nColumn) {
    const QelP_GRID_COLOR_DATA::ColorData* pColumn = GetColumnColors(nColumn);
    if (pColumn != NULL && pColumn->Draw(pDC, rectBar)) return;
    if (m_ColorData.m_DataBarColors.Draw(pDC, rectBar)) return;
    if (m_bVisualManagerStyle) {
        CQelPVisualManager::GetInstance()->OnFillGridItemSelection(this, pDC, rectBar);
        return;
    }
    CBrush brush(GridDataBarFill);
    pDC->FillRect(rectBar, &brush);
    pDC->Draw3dRect(rectBar, GridDataBarFrame, GridDataBarFrame);
}

// ---- Messages ---------------------------------------------------------------------------------

void CQelPGridCtrl::OnSysColorChange() {
    CQelPWnd::OnSysColorChange();
    if (m_bVisualManagerStyle) {
        PostMessage(QelM_CHANGEVISUALMANAGER);
        return;
    }
    UpdateColors();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CQelPGridCtrl::OnChangeVisualManager(WPARAM, LPARAM) {
    if (m_bVisualManagerStyle && m_bReapplyVisualManagerColors) {
        UpdateColors();
        SetVisualManagerColorTheme(TRUE, TRUE, TRUE, TRUE);
    }
    return 0;
}

void CQelPGridCtrl::OnNcPaint() {
    if ((GetStyle() & WS_BORDER) == 0) return;
    if (m_ColorData.m_clrBorder == QelNoColor) {
        CQelPVisualManager::GetInstance()->OnDrawWindowBorder(this);
        return;
    }
    CWindowDC dc(this);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    DrawOwnBorder(&dc, rectWindow);
}

void CQelPGridCtrl::DrawOwnBorder(CDC* pDC, CRect rectWindow) const {
    // On glass the draw manager draws the frame opaque; elsewhere GDI's
    // frame of two colours does, with one colour.
    for (int nFrame = 0; nFrame < 2; nFrame++) {
        if (g_bDrawOnGlass) {
            CQelPDrawManager dm(*pDC);
            dm.DrawRect(rectWindow, QelNoColor, m_ColorData.m_clrBorder);
        } else {
            pDC->Draw3dRect(rectWindow, m_ColorData.m_clrBorder, m_ColorData.m_clrBorder);
        }
        rectWindow.DeflateRect(1, 1);
    }
}

// ---- The palette of the active colour item ---------------------------------------------------------

void CQelPGridCtrl::SetCurColorItemColor(COLORREF color) {
    CQelPGridColorItem* pItem = DYNAMIC_DOWNCAST(CQelPGridColorItem, GetCurSelItem(GetCurSel()));
    if (pItem == NULL) return;
    const COLORREF clrOld = pItem->GetColor();
    pItem->SetColor(color);
    if (clrOld != color) {
        if (CQelPGridRow* pRow = pItem->GetOwnerRow())
            pRow->OnItemChanged(pItem, pRow->GetRowId(), pItem->GetColumnId());
        pItem->m_strLabel = pItem->FormatItem();
        pItem->m_bLabelStale = FALSE;
    }
    if (pItem->GetInPlaceWnd() != NULL && pItem->GetInPlaceWnd()->GetSafeHwnd() != NULL) pItem->OnUpdateValue();
}

void CQelPGridCtrl::ResetColorItemPopup() {
    CQelPGridColorItem* pItem = DYNAMIC_DOWNCAST(CQelPGridColorItem, GetCurSelItem(GetCurSel()));
    if (pItem == NULL) return;
    pItem->m_pPopup = NULL;
    pItem->m_bButtonIsDown = FALSE;
    pItem->Redraw();
    CWnd* pEdit = pItem->GetInPlaceWnd();
    if (pEdit != NULL && pEdit->GetSafeHwnd() != NULL) pEdit->SetFocus();
}
