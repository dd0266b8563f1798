// A check item: its states, toggling, archive record, drawing and clicks.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPGridCheckItem.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridPage.h"
#include "CQelPMenuImages.h"

IMPLEMENT_SERIAL(CQelPGridCheckItem, CQelPGridItem, VERSIONABLE_SCHEMA | 1)

namespace {
// States of a three-state box.
const int CheckItemStateCount = 3;
const int CheckItemStateSet = 1;

// Fills a rectangle with a brush of every other pixel (rows 0xAA and 0x55
// alternating), in the DC's text and background colours.
void FillChecker(CDC* pDC, const CRect& rect) {
    static const WORD s_wRows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    HBITMAP hBitmap = ::CreateBitmap(8, 8, 1, 1, s_wRows);
    HBRUSH hBrush = hBitmap != NULL ? ::CreatePatternBrush(hBitmap) : NULL;
    if (hBrush != NULL) ::FillRect(pDC->GetSafeHdc(), &rect, hBrush);
    if (hBrush != NULL) ::DeleteObject(hBrush);
    if (hBitmap != NULL) ::DeleteObject(hBitmap);
}
}  // namespace

CQelPGridCheckItem::CQelPGridCheckItem() : CQelPGridItem(COleVariant((short)VARIANT_FALSE, VT_BOOL)) {
    m_dwFlags &= ~QelGridItemHasList;
    m_bThreeState = FALSE;
    m_bAllowEdit = FALSE;
}

int CQelPGridCheckItem::GetState() const {
    if (m_varValue.vt == VT_BOOL) return m_varValue.boolVal != VARIANT_FALSE ? 1 : 0;
    if (m_varValue.vt == VT_I4) return m_varValue.lVal;
    return 0;
}

COleVariant CQelPGridCheckItem::StateValue(int nState) const {
    if (m_bThreeState) return COleVariant((long)(nState >= 0 && nState < CheckItemStateCount ? nState : 0), VT_I4);
    return COleVariant((short)(nState == 1 ? VARIANT_TRUE : VARIANT_FALSE), VT_BOOL);
}

void CQelPGridCheckItem::SetState(int nState, BOOL bRedraw) {
    SetValue(StateValue(nState), bRedraw);
    NotifyChanged();
}

BOOL CQelPGridCheckItem::Toggle() {
    if (!m_bEnabled || m_bReadOnly) return FALSE;
    if (m_bThreeState)
        SetState((GetState() + 1) % CheckItemStateCount, TRUE);
    else
        SetState(GetState() == 1 ? 0 : 1, TRUE);
    return TRUE;
}

void CQelPGridCheckItem::SetThreeState(BOOL bThreeState) {
    if (m_bThreeState == bThreeState) return;
    const int nState = GetState();
    m_bThreeState = bThreeState;
    // The value changes its type, which SetValue refuses: it is replaced.
    m_varValue = StateValue(nState);
    m_bLabelStale = TRUE;
}

void CQelPGridCheckItem::ConvertValueToMode() {
    const bool bBoolean = m_varValue.vt == VT_BOOL;
    if (bBoolean != !m_bThreeState) m_varValue = StateValue(GetState());
}

void CQelPGridCheckItem::WriteToArchive(CArchive& ar) {
    CQelPGridItem::WriteToArchive(ar);
    ar << m_strCheckLabel << (DWORD)m_bThreeState;
}

BOOL CQelPGridCheckItem::ReadFromArchive(CArchive& ar, BOOL bTestOnly) {
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    CString strLabel;
    DWORD dwThreeState = 0;
    ar >> strLabel >> dwThreeState;
    if (bTestOnly) return TRUE;

    TakeArchiveRecord(record);
    m_strCheckLabel = strLabel;
    m_bThreeState = (BOOL)dwThreeState;
    ConvertValueToMode();
    return TRUE;
}

// ---- Drawing and input ------------------------------------------------------------------------

void CQelPGridCheckItem::OnDrawValue(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return;
    const COLORREF clrText = OnFillBackground(pDC, rect);
    const COLORREF clrOld = clrText != QelNoColor ? pDC->SetTextColor(clrText) : QelNoColor;
    const BOOL bLabel = !m_strCheckLabel.IsEmpty();
    const int nVertAlign = (m_dwFlags & QelGridItemVAlignMask) != 0 ? (int)(m_dwFlags & QelGridItemVAlignMask)
                                                                    : (int)QelGridItemVAlignCenter;
    const int nHorzCentred = 2;
    const int nHorzLeft = 0;
    CRect rectBox = rect;
    pGrid->DrawCheckBox(pDC, rectBox, GetState(), FALSE, FALSE, m_bEnabled, bLabel ? nHorzLeft : nHorzCentred,
                        nVertAlign);
    if (bLabel) {
        CRect rectLabel = rect;
        rectLabel.left = rectBox.right + g_QelGlobalUtils.ScaleByDPI(4);
        OnDrawImage(pDC, rectLabel);
        rectLabel.DeflateRect(0, g_QelGlobalUtils.ScaleByDPI(2));
        // In a merged block the label sits as the main item's flags say.
        const DWORD dwTextFlags = MergedSourceItem()->GetFlags();
        UINT uiFormat = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
        if ((dwTextFlags & QelGridItemVAlignBottom) != 0)
            uiFormat |= DT_BOTTOM;
        else if ((dwTextFlags & QelGridItemVAlignTop) == 0)
            uiFormat |= DT_VCENTER;
        m_bTextTruncated = pGrid->DrawItemText(pDC, m_strCheckLabel, rectLabel, uiFormat);
    }
    if (clrOld != QelNoColor) pDC->SetTextColor(clrOld);
}

void CQelPGridCheckItem::OnPrintValue(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    const int nState = GetState();
    if (pGrid == NULL || nState == 0) return;
    const QelP_GRID_PRINT_INFO& info = pGrid->GetPrintInfo();
    const int nUnit = std::max(info.nHorzScale, 1);
    CRect rectBox(rect.left, rect.top, rect.left + pGrid->GetPrintExpandBoxSize(), rect.bottom);
    rectBox.DeflateRect(nUnit, nUnit);
    rectBox.left += nUnit;
    rectBox.top += nUnit;
    rectBox.IntersectRect(rectBox, CRect(info.rectPage));
    if (rectBox.IsRectEmpty()) return;

    if (nState == CheckItemStateSet) {
        CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdCheck, rectBox, CQelPMenuImages::ImageBlack,
                                      rectBox.Size());
        return;
    }
    rectBox.DeflateRect(2 * nUnit, 2 * nUnit);
    if (rectBox.IsRectEmpty()) return;
    FillChecker(pDC, rectBox);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(rectBox);
    if (pOldBrush != NULL) pDC->SelectObject(pOldBrush);
}

BOOL CQelPGridCheckItem::OnClickValue(UINT uiMsg, CPoint point) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    const BOOL bPress = uiMsg == WM_LBUTTONDOWN || uiMsg == WM_RBUTTONDOWN;
    if (pGrid != NULL && bPress && m_pWndInPlace == NULL && !pGrid->IsReadOnly() && !m_bReadOnly) {
        if (m_strCheckLabel.IsEmpty()) return Toggle();
        // With a label only the box toggles: the cell's first button width.
        const CRect rectBox(m_Rect.left, m_Rect.top, m_Rect.left + pGrid->GetButtonWidth(), m_Rect.bottom);
        if (rectBox.PtInRect(point)) return Toggle();
    }
    return CQelPGridItem::OnClickValue(uiMsg, point);
}

BOOL CQelPGridCheckItem::PushChar(UINT nChar) { return nChar == L' ' && Toggle(); }

CString CQelPGridCheckItem::GetValueTooltip() { return m_bTextTruncated ? m_strCheckLabel : CString(); }

CRect CQelPGridCheckItem::GetValueTooltipRect() {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (m_strCheckLabel.IsEmpty() || pGrid == NULL) return CQelPGridItem::GetValueTooltipRect();
    CRect rect = m_Rect;
    rect.left = std::min<LONG>(rect.left + pGrid->GetButtonWidth(), rect.right);
    return rect;
}
