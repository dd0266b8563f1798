// CQelPVisualManager, combo box, edit, header and list area (slots 41-45,
// 136-156, 217-220, 483): the drop-down button, border, field and text colour
// of combo boxes, the border of toolbar edit boxes, header backgrounds,
// borders and sort marks, list box and combo item fills, the colours of list
// and tree controls, clear buttons, the background brush and text colour of
// edits, spin buttons and the face of an edit's browse button. On glass (the
// draw manager's draw-on-glass flag) fills and frames go through
// CQelPDrawManager::DrawRect so that they carry alpha.
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPEditListBox.h"
#include "CQelPHeaderCtrl.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

using namespace QelBaseLook;

namespace {

// A header draws in the system button colours when it asks for them or does
// not ask for the theme colours; a missing header takes the theme colours.
BOOL HeaderUsesSystemColors(const CQelPHeaderCtrl* pCtrl) {
    return pCtrl != NULL && (pCtrl->m_bSystemColors || !pCtrl->m_bThemeColors);
}

// One glyph of the shared menu glyphs centred in a rectangle, grey when disabled.
void DrawArrowGlyph(CDC* pDC, int nGlyph, const CRect& rect, BOOL bDisabled) {
    CQelPMenuImages::DrawCentered(pDC, nGlyph, rect,
                                  bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
}

}  // namespace

// ---------------------------------------------------------------------------
// Combo boxes and edits

void CQelPVisualManager::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                               BOOL bIsHighlighted, CQelPToolbarComboBoxButton* /*pButton*/) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrOldText = pDC->GetTextColor();

    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, gd.clrThemeFace, gd.clrThemeHilite);
        if (bIsDropped) {
            rect.OffsetRect(1, 1);
            dm.DrawRect(rect, QelNoColor, gd.clrThemeShadow);
        } else if (bIsHighlighted) {
            dm.DrawRect(rect, QelNoColor, gd.clrThemeShadow);
        }
    } else {
        pDC->FillRect(rect, &gd.brThemeFace);
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeHilite);
        if (bIsDropped) {
            rect.OffsetRect(1, 1);
            pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
        } else if (bIsHighlighted || gd.IsHighContrastScheme()) {
            pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
        }
    }

    DrawArrowGlyph(pDC, CQelPMenuImages::IdArrowDown, rect, bDisabled);
    pDC->SetTextColor(clrOldText);
}

void CQelPVisualManager::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bIsDropped,
                                           BOOL bIsHighlighted, CQelPToolbarComboBoxButton* /*pButton*/) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || !(bIsHighlighted || bIsDropped || gd.IsHighContrastScheme())) return;
    if (m_bMenuFlatLook) rect.DeflateRect(1, 1);
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, gd.clrThemeDkShadow);
    } else if (m_bMenuFlatLook) {
        pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeDkShadow);
    } else {
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
    }
}

void CQelPVisualManager::OnFillComboBox(CDC* pDC, CRect rect, BOOL bDisabled, BOOL /*bIsDropped*/,
                                        BOOL /*bIsHighlighted*/, CQelPToolbarComboBoxButton* /*pButton*/) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    if (!bDisabled) {
        if (g_bDrawOnGlass) {
            CQelPDrawManager dm(*pDC);
            dm.DrawRect(rect, gd.clrWindow, QelNoColor);
        } else {
            pDC->FillRect(rect, &gd.brWindow);
        }
        return;
    }
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, gd.clrBtnFace, gd.clrThemeHilite);
    } else {
        pDC->FillRect(rect, &gd.brBtnFace);
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeHilite);
    }
}

COLORREF CQelPVisualManager::GetComboTextColor(CQelPToolbarComboBoxButton* /*pButton*/, BOOL bDisabled,
                                               BOOL /*bIsDropped*/, BOOL /*bIsHighlighted*/) {
    return bDisabled ? g_QelGlobalData.clrGrayedText : g_QelGlobalData.clrWindowText;
}

void CQelPVisualManager::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bIsHighlighted,
                                          CQelPToolbarEditBoxButton* /*pButton*/) {
    if (pDC != NULL && bIsHighlighted) pDC->DrawEdge(rect, EDGE_SUNKEN, BF_RECT);
}

void CQelPVisualManager::OnDrawClearButtonBorder(CDC* pDC, CQelPButton* pButton, CRect rect) {
    if (pDC == NULL) return;
    pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
    rect.DeflateRect(1, 1);
    const BOOL bPressed = pButton != NULL && pButton->IsPressed();
    pDC->DrawEdge(rect, bPressed ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
}

CBrush* CQelPVisualManager::GetEditBackgroundBrush(CWnd* pWnd) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return &gd.brWindow;
    const BOOL bReadOnly = (pWnd->GetStyle() & ES_READONLY) != 0;
    if (!bReadOnly && pWnd->IsWindowEnabled()) return &gd.brWindow;
    return GetDlgBackBrush(pWnd->GetParent());
}

COLORREF CQelPVisualManager::GetEditTextColor(CWnd* /*pWnd*/) { return g_QelGlobalData.clrWindowText; }

// The two buttons of a spin control: a horizontal spin is split at
// right - width / 2 (first button on the right), a vertical one into a top
// half ending at bottom - height / 2 and a bottom half starting one pixel
// below it, so the two never share a row.
void CQelPVisualManager::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                           CQelPSpinButtonCtrl* /*pSpinCtrl*/) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    rect.DeflateRect(1, 1);

    CRect rectButtons[2] = {rect, rect};
    if (bHorizontal) {
        const int xSplit = rect.right - rect.Width() / 2;
        rectButtons[0].left = xSplit;
        rectButtons[1].right = xSplit;
    } else {
        const int ySplit = rect.bottom - rect.Height() / 2;
        rectButtons[0].bottom = ySplit;
        rectButtons[1].top = ySplit + 1;
    }

    const BOOL bOnGlass = g_bDrawOnGlass;
    CQelPDrawManager dm(*pDC);
    if (bOnGlass) {
        dm.DrawRect(rect, gd.clrThemeFace, gd.clrThemeHilite);
    } else {
        pDC->FillRect(rect, &gd.brThemeFace);
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeHilite);
    }

    const int nPressed = (nState & 3) - 1;  // 0 first, 1 second, else none
    const BOOL bDisabled = (nState & 0x10) != 0;
    const int nGlyphs[2] = {bHorizontal ? CQelPMenuImages::IdArrowRight : CQelPMenuImages::IdArrowUp,
                            bHorizontal ? CQelPMenuImages::IdArrowLeft : CQelPMenuImages::IdArrowDown};
    for (int i = 0; i < 2; i++) {
        const BOOL bPressed = i == nPressed;
        if (bOnGlass)
            dm.DrawRect(rectButtons[i], QelNoColor, bPressed ? gd.clrThemeShadow : gd.clrThemeHilite);
        else if (bPressed)
            pDC->Draw3dRect(rectButtons[i], gd.clrThemeShadow, gd.clrThemeHilite);
        else
            pDC->Draw3dRect(rectButtons[i], gd.clrThemeHilite, gd.clrThemeShadow);
        DrawArrowGlyph(pDC, nGlyphs[i], rectButtons[i], bDisabled);
    }
}

// ---------------------------------------------------------------------------
// Headers

COLORREF CQelPVisualManager::GetHeaderCtrlTextColor(CQelPHeaderCtrl* /*pCtrl*/, BOOL /*bIsPressed*/,
                                                    BOOL /*bIsHighlighted*/) {
    return QelNoColor;
}

void CQelPVisualManager::OnFillHeaderCtrlBackground(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect rect) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    pDC->FillRect(rect, HeaderUsesSystemColors(pCtrl) ? &gd.brBtnFace : &gd.brThemeFace);
}

void CQelPVisualManager::OnDrawHeaderCtrlBorder(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                BOOL /*bIsHighlighted*/) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    if (pCtrl != NULL && pCtrl->GetSafeHwnd() != NULL && (pCtrl->GetStyle() & HDS_FILTERBAR) != 0)
        pDC->FillRect(rect, &gd.brBtnFace);

    const BOOL bSystem = HeaderUsesSystemColors(pCtrl);
    if (bIsPressed) {
        const COLORREF clrFrame = bSystem ? gd.clrBtnShadow : gd.clrThemeShadow;
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
        rect.left++;
        rect.top++;
    } else if (bSystem) {
        pDC->Draw3dRect(rect, gd.clrBtnHilite, gd.clrBtnShadow);
    } else {
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
    }
}

void CQelPVisualManager::OnDrawHeaderCtrlSortArrow(CQelPHeaderCtrl* /*pCtrl*/, CDC* pDC, CRect rect, BOOL bIsUp) {
    if (pDC != NULL) DrawHeaderSortArrow(pDC, rect, bIsUp);
}

// ---------------------------------------------------------------------------
// List boxes, combo box items, list and tree controls

int CQelPVisualManager::GetListBoxItemExtraHeight(CQelPListBox* /*pListBox*/) { return 0; }

BOOL CQelPVisualManager::IsListBoxItemOwnerDrawn(CQelPListBox* /*pListBox*/) { return TRUE; }

COLORREF CQelPVisualManager::GetListBoxItemTextColor(CQelPListBox* /*pListBox*/, int /*nItem*/) { return QelNoColor; }

COLORREF CQelPVisualManager::OnFillListBox(CDC* pDC, CQelPListBox* /*pListBox*/, CRect rect) {
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brWindow);
    return g_QelGlobalData.clrWindowText;
}

COLORREF CQelPVisualManager::OnFillListBoxItem(CDC* pDC, CQelPListBox* /*pListBox*/, int /*nIndex*/, CRect rect,
                                               BOOL bIsFocused, BOOL bIsSelected) {
    if (pDC == NULL) return QelNoColor;
    COLORREF clrText = QelNoColor;
    if (bIsSelected) {
        pDC->FillRect(rect, &g_QelGlobalData.brHilite);
        clrText = g_QelGlobalData.clrTextHilite;
    }
    if (bIsFocused) pDC->DrawFocusRect(rect);
    return clrText;
}

COLORREF CQelPVisualManager::OnDrawEditListCaption(CDC* pDC, CQelPEditListBox* pEditListBox, CRect rect) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) {
        CWnd* pParent = pEditListBox != NULL && pEditListBox->GetSafeHwnd() != NULL ? pEditListBox->GetParent() : NULL;
        FillWithBrush(pDC, rect, GetDlgBackBrush(pParent));
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
    }
    return gd.clrThemeText;
}

COLORREF CQelPVisualManager::OnFillComboBoxItem(CDC* pDC, CQelPComboBox* /*pComboBox*/, int /*nIndex*/, CRect rect,
                                                BOOL bIsFocused, BOOL bIsSelected) {
    QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrText = bIsSelected ? gd.clrTextHilite : gd.clrWindowText;
    if (pDC == NULL) return clrText;
    pDC->FillRect(rect, bIsSelected ? &gd.brHilite : &gd.brWindow);
    if (bIsFocused) pDC->DrawFocusRect(rect);
    return clrText;
}

BOOL CQelPVisualManager::OnDrawComboBoxText(CDC* /*pDC*/, CQelPComboBox* /*pComboBox*/) { return FALSE; }

HBRUSH CQelPVisualManager::GetListControlBrush(CQelPListCtrl* /*pListCtrl*/) {
    return (HBRUSH)g_QelGlobalData.brWindow.GetSafeHandle();
}

COLORREF CQelPVisualManager::GetListControlTextColor(CQelPListCtrl* /*pListCtrl*/) {
    return g_QelGlobalData.clrWindowText;
}

// The marked (sorted) column: the list's background darkened to 97 %.
COLORREF CQelPVisualManager::GetListControlMarkedColor(CQelPListCtrl* pListCtrl) {
    LOGBRUSH lb = {};
    HBRUSH hBrush = GetListControlBrush(pListCtrl);
    if (hBrush == NULL || ::GetObject(hBrush, sizeof(lb), &lb) == 0) return QelNoColor;
    return CQelPDrawManager::ScaleColorChannels(lb.lbColor, 0.97, 0.97, 0.97);
}

COLORREF CQelPVisualManager::GetTreeControlFillColor(CQelPTreeCtrl* /*pTreeCtrl*/, BOOL /*bIsSelected*/,
                                                     BOOL /*bIsFocused*/, BOOL /*bIsDisabled*/) {
    return QelNoColor;
}

// 0xFF000000: the tree keeps its own line colour.
COLORREF CQelPVisualManager::GetTreeControlLineColor(CQelPTreeCtrl* /*pTreeCtrl*/, BOOL /*bIsSelected*/,
                                                     BOOL /*bIsFocused*/, BOOL /*bIsDisabled*/) {
    return 0xFF000000;
}

COLORREF CQelPVisualManager::GetTreeControlTextColor(CQelPTreeCtrl* /*pTreeCtrl*/, BOOL /*bIsSelected*/,
                                                     BOOL /*bIsFocused*/, BOOL /*bIsDisabled*/) {
    return QelNoColor;
}

COLORREF CQelPVisualManager::GetListItemBackColor(CQelPListCtrl* /*pListCtrl*/, BOOL bIsSelected) {
    return ::GetSysColor(bIsSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
}

COLORREF CQelPVisualManager::GetListItemTextColor(CQelPListCtrl* /*pListCtrl*/, BOOL bIsSelected) {
    return ::GetSysColor(bIsSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
}

BOOL CQelPVisualManager::OnDrawListItemPart(int, int, int, int, int, int, int, int) { return FALSE; }

// The base face of an edit's browse button: the button face, sunken while
// pressed and raised while hot; the edit then draws its image or label.
BOOL CQelPVisualManager::OnDrawBrowseButton(CDC* pDC, CRect rect, CQelPEdit* /*pEdit*/, int nState,
                                            COLORREF& /*clrText*/) {
    if (pDC == NULL) return FALSE;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->FillSolidRect(rect, gd.clrBtnFace);
    if (nState == 1)
        pDC->Draw3dRect(rect, gd.clrBtnShadow, gd.clrBtnHilite);
    else if (nState == 2)
        pDC->Draw3dRect(rect, gd.clrBtnHilite, gd.clrBtnShadow);
    return TRUE;
}
