// CQelPVisualManagerVS2012: list boxes, the caption of edit list boxes,
// combo-box items and the combo box's own text, list and tree colours, the
// popup-window button border and the control colours handed to other
// controls. Style 2 (blue) keeps the rules of the looks below for the list
// and combo rows; everything falls back to them without the flat-colour
// condition.
#include <vector>

#include "CQelPComboBox.h"
#include "CQelPListBox.h"
#include "CQelPPopupWndButton.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

BOOL AllBytesAbove128(COLORREF clr) { return GetRValue(clr) > 128 && GetGValue(clr) > 128 && GetBValue(clr) > 128; }

}  // namespace

// ---------------------------------------------------------------------------
// List boxes, edit list captions and combo-box items (slots 143-147)

COLORREF CQelPVisualManagerVS2012::OnFillListBox(CDC* pDC, CQelPListBox* pListBox, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnFillListBox(pDC, pListBox, rect);
    pDC->FillRect(rect, &m_brControlBack);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect,
                                                     BOOL bIsFocused, BOOL bIsSelected) {
    if (pDC == NULL || !IsFlatColorDisplay() || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bIsFocused, bIsSelected);
    if (pListBox != NULL && !pListBox->IsRegularItem(nIndex)) {
        // A separator is never shown as chosen: the face with a hot frame.
        if (bIsFocused || bIsSelected) {
            pDC->FillSolidRect(rect, g_QelGlobalData.clrThemeFace);
            pDC->Draw3dRect(rect, clrHighlight, clrHighlight);
        }
        return QelNoColor;
    }
    if (bIsSelected) {
        pDC->FillRect(rect, &m_brAccent);
        return RGB(255, 255, 255);
    }
    if (bIsFocused) pDC->FillRect(rect, &brHighlight);
    return QelNoColor;
}

// The caption row of an edit list box: the control face framed in the
// separator colour.
COLORREF CQelPVisualManagerVS2012::OnDrawEditListCaption(CDC* pDC, CQelPEditListBox* pEditListBox, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay() || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::OnDrawEditListCaption(pDC, pEditListBox, rect);
    pDC->FillRect(rect, &m_brControlBack);
    pDC->Draw3dRect(rect, clrSeparator, clrSeparator);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::OnFillComboBoxItem(CDC* pDC, CQelPComboBox* pComboBox, int nIndex, CRect rect,
                                                      BOOL bIsFocused, BOOL bIsSelected) {
    if (pDC == NULL || !IsFlatColorDisplay() || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::OnFillComboBoxItem(pDC, pComboBox, nIndex, rect, bIsFocused, bIsSelected);
    if (bIsSelected) {
        pDC->FillRect(rect, &m_brAccent);
        return RGB(255, 255, 255);
    }
    if (!bIsFocused) {
        pDC->FillRect(rect, &m_brControlBack);
        return g_QelGlobalData.clrThemeText;
    }
    pDC->Draw3dRect(rect, RGB(255, 255, 255), RGB(255, 255, 255));
    return QelNoColor;
}

BOOL CQelPVisualManagerVS2012::OnDrawComboBoxText(CDC* pDC, CQelPComboBox* pComboBox) {
    HWND hWnd = pComboBox != NULL ? pComboBox->GetSafeHwnd() : NULL;
    if (pDC == NULL || hWnd == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::OnDrawComboBoxText(pDC, pComboBox);

    CRect rect;
    ::GetClientRect(hWnd, &rect);
    rect.OffsetRect(4, 0);
    rect.right -= ::GetSystemMetrics(SM_CXVSCROLL);

    const int nSel = (int)::SendMessage(hWnd, CB_GETCURSEL, 0, 0);
    const BOOL bFocused = ::GetFocus() == hWnd || ::IsChild(hWnd, ::GetFocus());
    COLORREF clrText = OnFillComboBoxItem(pDC, pComboBox, nSel, rect, bFocused, bFocused);
    if (nSel == CB_ERR) return TRUE;  // no current item: the field is filled and stays empty

    // The item's text, read by its own length.
    const int nLen = (int)::SendMessage(hWnd, CB_GETLBTEXTLEN, (WPARAM)nSel, 0);
    if (nLen <= 0) return TRUE;
    std::vector<TCHAR> text((size_t)nLen + 1, 0);
    if ((int)::SendMessage(hWnd, CB_GETLBTEXT, (WPARAM)nSel, (LPARAM)text.data()) == CB_ERR) return TRUE;

    if (!::IsWindowEnabled(hWnd)) clrText = m_clrTextDisabled;
    HFONT hFont = (HFONT)::SendMessage(hWnd, WM_GETFONT, 0, 0);
    HGDIOBJ hOldFont = hFont != NULL ? ::SelectObject(pDC->GetSafeHdc(), hFont) : NULL;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(clrText == QelNoColor ? g_QelGlobalData.clrThemeText : clrText);
    ::DrawText(pDC->GetSafeHdc(), text.data(), -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
    if (hOldFont != NULL) ::SelectObject(pDC->GetSafeHdc(), hOldFont);
    return TRUE;
}

// ---------------------------------------------------------------------------
// List controls and trees (slots 148, 150, 151, 153-155)

HBRUSH CQelPVisualManagerVS2012::GetListControlBrush(CQelPListCtrl* pListCtrl) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetListControlBrush(pListCtrl);
    return (HBRUSH)m_brControlBack.GetSafeHandle();
}

COLORREF CQelPVisualManagerVS2012::GetListControlMarkedColor(CQelPListCtrl* pListCtrl) {
    if (!IsFlatColorDisplay() || m_Style != QelVS2012Dark)
        return CQelPVisualManagerVS2010::GetListControlMarkedColor(pListCtrl);
    return g_QelGlobalData.clrThemeLight;
}

COLORREF CQelPVisualManagerVS2012::GetTreeControlFillColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                           BOOL bIsDisabled) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::GetTreeControlFillColor(pTreeCtrl, bIsSelected, bIsFocused, bIsDisabled);
    if (!bIsSelected) return m_clrControlBack;
    if (bIsFocused) return m_clrAccent;
    return IsDarkTheme() ? g_QelGlobalData.clrThemeLight : g_QelGlobalData.clrThemeShadow;
}

COLORREF CQelPVisualManagerVS2012::GetTreeControlTextColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                           BOOL bIsDisabled) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::GetTreeControlTextColor(pTreeCtrl, bIsSelected, bIsFocused, bIsDisabled);
    return bIsSelected && bIsFocused ? RGB(255, 255, 255) : g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::GetListItemBackColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::GetListItemBackColor(pListCtrl, bIsSelected);
    return bIsSelected ? m_clrAccentLight : m_clrControlBack;
}

COLORREF CQelPVisualManagerVS2012::GetListItemTextColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::GetListItemTextColor(pListCtrl, bIsSelected);
    if (!bIsSelected) return g_QelGlobalData.clrThemeText;
    return AllBytesAbove128(m_clrAccentLight) ? RGB(30, 30, 30) : RGB(241, 241, 241);
}

// ---------------------------------------------------------------------------
// Popup-window buttons (slot 241)

void CQelPVisualManagerVS2012::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CQelPPopupWndButton* pButton) {
    if (pDC == NULL || pButton == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawPopupWindowButtonBorder(pDC, rect, pButton);
        return;
    }
    if (pButton->m_bPushed || pButton->m_bHighlighted) pDC->Draw3dRect(rect, m_clrAccent, m_clrAccent);
}

// ---------------------------------------------------------------------------
// Control colours (slots 245-250)

COLORREF CQelPVisualManagerVS2012::GetControlBackColor(CWnd* pWnd) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetControlBackColor(pWnd);
    return m_Style == QelVS2012Dark ? m_clrControlBack : g_QelGlobalData.clrThemeFace;
}

HBRUSH CQelPVisualManagerVS2012::GetControlBackBrush(CWnd* pWnd) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetControlBackBrush(pWnd);
    return (HBRUSH)(m_Style == QelVS2012Dark ? m_brControlBack : m_brEditBack).GetSafeHandle();
}

COLORREF CQelPVisualManagerVS2012::GetControlTextColor(CWnd* pWnd) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetControlTextColor(pWnd);
    return IsDarkTheme() ? RGB(200, 200, 200) : g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::GetControlAltBackColor(CWnd* pWnd) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetControlAltBackColor(pWnd);
    return m_clrControlBack;
}

COLORREF CQelPVisualManagerVS2012::GetControlAltTextColor(CWnd* pWnd) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::GetControlAltTextColor(pWnd);
    return m_clrAccentText;
}

COLORREF CQelPVisualManagerVS2012::GetControlLineColor(CWnd* pWnd) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetControlLineColor(pWnd);
    return g_QelGlobalData.clrThemeDkShadow;
}
