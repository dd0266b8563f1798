// A colour item: its colour, the text of a colour and back, its archive
// record, its swatch, its masked edit and its colour palette.
#include <algorithm>
#include <cwchar>

#include "CColorPopup.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGridColorItem.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridPage.h"
#include "CQelPMaskEdit.h"

IMPLEMENT_SERIAL(CQelPGridColorItem, CQelPGridItem, VERSIONABLE_SCHEMA | 1)

namespace {
// Palette columns of a new item.
const int ColorItemPaletteColumns = 5;
// The colour edit: six hexadecimal digits, blank where none was typed.
const LPCTSTR ColorItemEditMask = _T("AAAAAA");
const LPCTSTR ColorItemEditTemplate = _T("______");
const LPCTSTR ColorItemEditValidChars = _T("01234567890ABCDEFabcdef");
// Child id of the edit in the grid.
const UINT ColorItemEditId = 1;

// The colour of a text of three hexadecimal pairs; QelNoColor for any other.
COLORREF ColorItemColorOfText(const CString& strText) {
    unsigned int nRed = 0, nGreen = 0, nBlue = 0;
    const int nFields = swscanf(strText, L"%2x%2x%2x", &nRed, &nGreen, &nBlue);
    return nFields < 3 ? QelNoColor : RGB(nRed, nGreen, nBlue);
}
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

CQelPGridColorItem::~CQelPGridColorItem() {
    if (m_pPopup != NULL && m_pPopup->GetSafeHwnd() != NULL) {
        m_pPopup->m_wndColorBar.SetOwnerGrid(NULL);
        m_pPopup->SendMessage(WM_CLOSE);
    }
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
    SetColor(ColorItemColorOfText(strText));
    return TRUE;
}

void CQelPGridColorItem::SetColors(const CArray<COLORREF, COLORREF>& colors, int nColumns) {
    m_Colors.Copy(colors);
    m_nColumnsNumber = nColumns;
}

void CQelPGridColorItem::EnableOtherButton(const CString& strLabel, BOOL bStdColorDlg) {
    m_strOtherColor = strLabel;
    m_bStdColorDlg = bStdColorDlg;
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

void CQelPGridColorItem::OutputValueText(CDC* pDC, CRect rect, BOOL bPrint) {
    // The automatic colour is shown with its label as the text.
    const BOOL bAutomatic = m_Color == QelNoColor;
    if (bAutomatic) {
        m_bShowAutoLabel = TRUE;
        m_bLabelStale = TRUE;
    }
    CRect rectText = rect;
    rectText.left = std::min<LONG>(rect.left + rect.Height(), rect.right);
    if (bPrint)
        CQelPGridItem::OnPrintValue(pDC, rectText);
    else
        CQelPGridItem::OnDrawValue(pDC, rectText);
    if (bAutomatic) {
        m_bShowAutoLabel = FALSE;
        m_bLabelStale = TRUE;
    }
}

void CQelPGridColorItem::OnDrawValue(CDC* pDC, CRect rect) {
    const BOOL bAutomatic = m_Color == QelNoColor;
    OutputValueText(pDC, rect, FALSE);
    CRect rectSwatch(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
    rectSwatch.DeflateRect(1, 1);
    rectSwatch.left++;
    rectSwatch.top++;
    if (rectSwatch.IsRectEmpty()) return;
    pDC->FillSolidRect(rectSwatch, bAutomatic ? m_ColorAutomatic : m_Color);
    pDC->Draw3dRect(rectSwatch, RGB(0, 0, 0), RGB(0, 0, 0));
}

void CQelPGridColorItem::OnPrintValue(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return;
    const QelP_GRID_PRINT_INFO& info = pGrid->GetPrintInfo();
    const int nUnit = std::max(info.nHorzScale, 1);
    const BOOL bAutomatic = m_Color == QelNoColor;
    OutputValueText(pDC, rect, TRUE);
    CRect rectSwatch(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
    rectSwatch.DeflateRect(nUnit, nUnit);
    rectSwatch.left += nUnit;
    rectSwatch.top += nUnit;
    CRect rectOnPage;
    if (rectSwatch.IsRectEmpty() || !rectOnPage.IntersectRect(rectSwatch, CRect(info.rectPage))) return;
    CBrush brush(bAutomatic ? m_ColorAutomatic : m_Color);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CPen* pOldPen = pDC->SelectObject(&pGrid->GetVertLinePen());
    pDC->Rectangle(rectSwatch);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

CRect CQelPGridColorItem::GetValueTooltipRect() {
    CRect rect = m_Rect;
    rect.left = std::min<LONG>(rect.left + rect.Height(), rect.right);
    return rect;
}

// ---- Editing ----------------------------------------------------------------------------------

BOOL CQelPGridColorItem::OnEdit(LPPOINT) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return FALSE;
    CRect rectEdit;
    CRect rectSpin;
    AdjustInPlaceEditRect(rectEdit, rectSpin);

    CQelPMaskEdit* pEdit = new CQelPMaskEdit;
    pEdit->SetMask(ColorItemEditMask, ColorItemEditTemplate, L' ');
    pEdit->SetValidChars(ColorItemEditValidChars);
    pEdit->EnableGetMaskedCharsOnly(FALSE);
    pEdit->EnableSetMaskedCharsOnly(FALSE);
    pEdit->SetPromptText(m_strAutoColor, QelNoColor, TRUE);
    DWORD dwStyle = WS_CHILD | WS_VISIBLE;
    if (!m_bEnabled) dwStyle |= ES_READONLY;
    if (!pEdit->Create(dwStyle, rectEdit, pGrid, ColorItemEditId)) {
        delete pEdit;
        return FALSE;
    }
    m_pWndInPlace = pEdit;
    pEdit->SetWindowText(FormatItem());
    SetEditFont();
    pEdit->SetFocus();
    m_bInPlaceEdit = TRUE;
    NotifyBeginEdit();
    return TRUE;
}

void CQelPGridColorItem::AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin) {
    rectSpin.SetRectEmpty();
    rectEdit = m_Rect;
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return;
    rectEdit.right = std::min(rectEdit.right, pGrid->GetListArea().right);
    rectEdit.DeflateRect(0, g_QelGlobalUtils.ScaleByDPI(2));
    rectEdit.left += g_QelGlobalUtils.ScaleByDPI(3) + m_Rect.Height() - pGrid->GetEditLeftMargin();

    if ((m_dwFlags & QelGridItemMultiLine) == 0 && (m_dwFlags & QelGridItemVAlignTop) == 0) {
        if ((m_dwFlags & QelGridItemVAlignBottom) != 0)
            rectEdit.top += 2 * pGrid->GetEditTopMargin();
        else
            rectEdit.top += pGrid->GetEditTopMargin();
    }
    AdjustButtonRect();
    rectEdit.right = m_rectButton.IsRectEmpty() ? rectEdit.right : m_rectButton.left - 1;
}

BOOL CQelPGridColorItem::OnUpdateValue() {
    if (m_pWndInPlace == NULL || m_pWndInPlace->GetSafeHwnd() == NULL) return TRUE;
    CString strText;
    m_pWndInPlace->GetWindowText(strText);
    const COLORREF clrOld = m_Color;
    if (CanUpdateData()) SetColor(ColorItemColorOfText(strText));
    if (m_Color != clrOld) NotifyChanged();
    return TRUE;
}

void CQelPGridColorItem::OnClickButton(CPoint) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL || m_pPopup != NULL) return;
    m_bButtonIsDown = TRUE;
    Redraw();

    CList<COLORREF, COLORREF> lstDocColors;
    m_pPopup = new CColorPopup(m_Colors, m_Color, NULL, NULL, NULL, lstDocColors, m_nColumnsNumber, 0, 0,
                               m_ColorAutomatic, (UINT)-1);
    CQelPColorBar& bar = m_pPopup->m_wndColorBar;
    bar.SetOwnerGrid(pGrid);
    bar.SetBarFont((HFONT)pGrid->SendMessage(WM_GETFONT));
    if (!m_strOtherColor.IsEmpty()) bar.ShowOtherButton(m_strOtherColor, !m_bStdColorDlg, TRUE);
    if (!m_strAutoColor.IsEmpty()) bar.ShowAutomaticButton(m_strAutoColor, m_ColorAutomatic, TRUE);

    CPoint ptOpen(m_Rect.left + 1, m_Rect.bottom + 1);
    pGrid->ClientToScreen(&ptOpen);
    if (!m_pPopup->Create(pGrid, ptOpen.x, ptOpen.y, NULL, FALSE, FALSE)) {
        // A popup whose window was not made stays the item's to delete.
        delete m_pPopup;
        m_pPopup = NULL;
        m_bButtonIsDown = FALSE;
        Redraw();
        return;
    }
    bar.SetFocus();
}

BOOL CQelPGridColorItem::OnKillFocus(CWnd* pNewWnd) {
    if (m_pPopup == NULL) return pNewWnd != NULL;
    // The palette's bar takes the focus inside the popup.
    const HWND hPopup = m_pPopup->GetSafeHwnd();
    const HWND hNew = pNewWnd != NULL ? pNewWnd->GetSafeHwnd() : NULL;
    return hNew == NULL || (hNew != hPopup && !::IsChild(hPopup, hNew));
}
