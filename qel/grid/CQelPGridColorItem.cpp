// A colour item: its colour, the text of a colour and back, its archive
// record and its swatch.
#include <algorithm>
#include <cwchar>

#include "CQelPGridColorItem.h"
#include "CQelPGridCtrl.h"

IMPLEMENT_SERIAL(CQelPGridColorItem, CQelPGridItem, VERSIONABLE_SCHEMA | 1)

namespace {
// Palette columns of a new item.
const int ColorItemPaletteColumns = 5;
}  // namespace

CQelPGridColorItem::CQelPGridColorItem()
    : CQelPGridItem(COleVariant()),
      m_Color(QelNoColor),
      m_ColorAutomatic(RGB(0, 0, 0)),
      m_bStdColorDlg(FALSE),
      m_pPopup(NULL),
      m_nColumnsNumber(ColorItemPaletteColumns),
      m_bShowAutoLabel(FALSE) {
    m_varValue = COleVariant((long)QelNoColor, VT_I4);
    m_dwFlags = QelGridItemHasList | QelGridItemVAlignCenter;
}

void CQelPGridColorItem::SetColor(COLORREF color) {
    m_Color = color;
    switch (m_varValue.vt) {
    case VT_BOOL: m_varValue.boolVal = color != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_I4:
    case VT_ERROR: m_varValue.lVal = (LONG)color; break;
    default: m_varValue = COleVariant((long)color, VT_I4); break;
    }

    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL) {
        CRect rect = m_Rect;
        rect.DeflateRect(0, 1);
        pGrid->InvalidateRect(rect);
        pGrid->UpdateWindow();
    }
    m_bLabelStale = TRUE;
    if (m_pWndInPlace != NULL && m_pWndInPlace->GetSafeHwnd() != NULL) m_pWndInPlace->SetWindowText(GetLabel());
}

void CQelPGridColorItem::SetAutomaticColor(COLORREF color, const CString& strLabel) {
    m_ColorAutomatic = color;
    m_strAutoColor = strLabel;
    m_bLabelStale = TRUE;
}

CString CQelPGridColorItem::FormatItem() {
    CString strText;
    if (m_Color == QelNoColor) {
        if (m_bShowAutoLabel) strText = m_strAutoColor;
        return strText;
    }
    strText.Format(_T("%02x%02x%02x"), GetRValue(m_Color), GetGValue(m_Color), GetBValue(m_Color));
    return strText;
}

BOOL CQelPGridColorItem::ParseValue(const CString& strText) {
    unsigned int nRed = 0, nGreen = 0, nBlue = 0;
    const int nFields = swscanf(strText, L"%2x%2x%2x", &nRed, &nGreen, &nBlue);
    SetColor(nFields < 3 ? QelNoColor : RGB(nRed, nGreen, nBlue));
    return TRUE;
}

void CQelPGridColorItem::WriteToArchive(CArchive& ar) {
    CQelPGridItem::WriteToArchive(ar);
    ar << (DWORD)m_Color << (DWORD)m_ColorAutomatic << m_strAutoColor << (DWORD)m_bStdColorDlg << m_strOtherColor
       << (LONG)m_nColumnsNumber;
}

BOOL CQelPGridColorItem::ReadFromArchive(CArchive& ar, BOOL bTestOnly) {
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    DWORD dwColor = 0, dwAutomatic = 0, dwStdColorDlg = 0;
    CString strAutoColor, strOtherColor;
    LONG nColumns = 0;
    ar >> dwColor >> dwAutomatic >> strAutoColor >> dwStdColorDlg >> strOtherColor >> nColumns;
    if (bTestOnly) return TRUE;

    TakeArchiveRecord(record);
    m_Color = dwColor;
    m_ColorAutomatic = dwAutomatic;
    m_strAutoColor = strAutoColor;
    m_bStdColorDlg = (BOOL)dwStdColorDlg;
    m_strOtherColor = strOtherColor;
    m_nColumnsNumber = nColumns;
    return TRUE;
}

// ---- Drawing ----------------------------------------------------------------------------------

void CQelPGridColorItem::OnDrawValue(CDC* pDC, CRect rect) {
    // The automatic colour is drawn with its label as the text.
    const BOOL bAutomatic = m_Color == QelNoColor;
    if (bAutomatic) {
        m_bShowAutoLabel = TRUE;
        m_bLabelStale = TRUE;
    }
    CRect rectText = rect;
    rectText.left = std::min<LONG>(rect.left + rect.Height(), rect.right);
    CQelPGridItem::OnDrawValue(pDC, rectText);
    if (bAutomatic) {
        m_bShowAutoLabel = FALSE;
        m_bLabelStale = TRUE;
    }

    CRect rectSwatch(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
    rectSwatch.DeflateRect(1, 1);
    rectSwatch.left++;
    rectSwatch.top++;
    if (rectSwatch.IsRectEmpty()) return;
    pDC->FillSolidRect(rectSwatch, bAutomatic ? m_ColorAutomatic : m_Color);
    pDC->Draw3dRect(rectSwatch, RGB(0, 0, 0), RGB(0, 0, 0));
}
