// A grid item's in-place editors: the edit (plain or masked), the drop-down
// list and the spin, their rectangles, colours and fonts, taking the edited
// text as the value, and the input that reaches them while the item edits
// (clicks, double clicks, typed characters, the list's selection).
#include <afxcmn.h>

#include <algorithm>

#include "CQelPComboBox.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPMaskEdit.h"
#include "CQelPSpinButtonCtrl.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

// Control ids of the editors in the grid.
const UINT GridEditId = 1;
const UINT GridComboId = 32766;
// The combo's left edge lies this far left of the edit's.
const int GridComboLeftOffset = 4;

// Reasons of an edit start that the items read.
const DWORD GridEditReasonMouse = 0x8000;  // a click started it
// The grid's caret placement that selects the whole text of an edit.
const DWORD GridSelectAllText = 4;
const DWORD GridEditReasonChar = 0x20000;  // a typed character started it
// Caret placements the items ask of the grid: Enter typed into an edit
// while Enter does not go to the editor, and a closed drop-down list.
const DWORD GridEditReasonEnter = 0x10;
const DWORD GridEditReasonListClosed = 0x80000;

// Value types whose text is edited.
BOOL IsTextEditedType(VARTYPE vt, BOOL bWithBool, BOOL bWithCurrency) {
    switch (vt) {
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_BSTR:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT: return TRUE;
    case VT_BOOL: return bWithBool;
    case VT_CY: return bWithCurrency;
    default: return FALSE;
    }
}

// The position of a text in a list, -1 when absent.
int FindEditOption(const CStringList& lst, const CString& strText) {
    int nIndex = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL; nIndex++)
        if (lst.GetNext(pos) == strText) return nIndex;
    return -1;
}

CString EditOptionAt(const CStringList& lst, int nIndex) {
    POSITION pos = lst.FindIndex(nIndex);
    return pos != NULL ? lst.GetAt(pos) : CString();
}

}  // namespace

// ---- Hit test and cursor -------------------------------------------------------------------------

CQelPGridItem* CQelPGridItem::HitTest(CPoint point, int* pnArea) {
    CRect rect = m_Rect;
    rect.right++;
    if (!rect.PtInRect(point)) return NULL;
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL) {
        // A scrolling column slides under the frozen ones.
        const CQelPGridColumnsInfo& columns = pGrid->GetColumnsInfo();
        if (columns.GetFrozenColumns() > 0 && pGrid->GetHorzScrollPos() > 0 && !columns.IsColumnFrozen(m_nIdColumn) &&
            point.x < pGrid->GetListArea().left + columns.GetFrozenWidth())
            return NULL;
    }
    if (pnArea != NULL) *pnArea = 2;
    return this;
}

BOOL CQelPGridItem::OnSetCursor() const {
    if (m_bInPlaceEdit) return FALSE;
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || !pGrid->IsEditable() || !m_bAllowEdit) return FALSE;
    if (pGrid->GetCurSelItem() != this && !pGrid->AllowsClickEdit()) return FALSE;
    if (!IsTextEditedType(m_varValue.vt, FALSE, TRUE)) return FALSE;
    ::SetCursor(::LoadCursor(NULL, IDC_IBEAM));
    return TRUE;
}

// ---- Opening --------------------------------------------------------------------------------------

void CQelPGridItem::AddOption(LPCTSTR lpszOption, DWORD dwData) {
    m_lstOptions.AddTail(lpszOption);
    m_lstOptionData.AddTail(dwData);
}

BOOL CQelPGridItem::OnEdit(LPPOINT) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return FALSE;
    // An item whose text is not edited still opens its drop-down list: a
    // boolean (never edited as text) is changed through it.
    if (!m_bAllowEdit && (m_dwFlags & QelGridItemHasList) == 0) return FALSE;
    if (m_bReadOnly && (pGrid->m_dwBeginEditReason & GridEditReasonChar) != 0 &&
        (m_dwFlags & QelGridItemHasList) == 0 && m_lstOptions.IsEmpty())
        return FALSE;
    // An item without a value asks the grid for one to edit.
    if (m_varValue.vt == VT_EMPTY) {
        CQelPGridRow* pRow = GetOwnerRow();
        if (!pGrid->CreateEditValue(pRow != NULL ? pRow->GetRowId() : -1, m_nIdColumn, this)) return FALSE;
    }

    CRect rectEdit;
    CRect rectSpin;
    AdjustInPlaceEditRect(rectEdit, rectSpin);
    BOOL bDefaultFormat = FALSE;
    m_pWndInPlace = CreateInPlaceEdit(rectEdit, bDefaultFormat);
    // The grid hears of the editor made (NULL when none could be made).
    pGrid->OnInplaceEditCreated(this, m_pWndInPlace);
    if (m_pWndInPlace == NULL) return FALSE;
    if (bDefaultFormat) m_pWndInPlace->SetWindowText(FormatItem());

    if ((m_dwFlags & QelGridItemHasList) != 0) {
        const CRect rectMerged = GetMergedRect();
        CRect rectCombo = m_pMergedCells != NULL && !rectMerged.IsRectEmpty() ? rectMerged : m_Rect;
        rectCombo.left = rectEdit.left - GridComboLeftOffset;
        CQelPComboBox* pCombo = CreateCombo(pGrid, rectCombo);
        m_pWndCombo = pCombo;
        if (pCombo != NULL) {
            SetComboFont();
            CRect rectWindow;
            pCombo->GetWindowRect(rectWindow);
            pGrid->ScreenToClient(rectWindow);
            pCombo->SetWindowPos(NULL, rectWindow.left, rectCombo.bottom + 1 - rectWindow.Height(), -1, -1,
                                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE);
            if (m_varValue.vt == VT_BOOL) {
                AddOption(pGrid->m_strTrue, 1);
                AddOption(pGrid->m_strFalse, 0);
            }
            POSITION posData = m_lstOptionData.GetHeadPosition();
            for (POSITION pos = m_lstOptions.GetHeadPosition(); pos != NULL;) {
                const int nIndex = pCombo->AddString(m_lstOptions.GetNext(pos));
                if (posData != NULL) pCombo->SetItemData(nIndex, m_lstOptionData.GetNext(posData));
            }
        }
    }
    if ((m_dwFlags & QelGridItemHasSpin) != 0) m_pWndSpin = CreateSpinControl(rectSpin);

    SetEditFont();
    m_pWndInPlace->SetFocus();
    m_bInPlaceEdit = TRUE;
    // The owner hears of the edit once its editor is there to be reached,
    // and never of one whose editor could not be made.
    NotifyBeginEdit();
    return TRUE;
}

CWnd* CQelPGridItem::CreateInPlaceEdit(CRect rectEdit, BOOL& bDefaultFormat) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || m_varValue.vt == VT_EMPTY) return NULL;

    CQelPEdit* pEdit = NULL;
    if (!m_strEditMask.IsEmpty() || !m_strEditTempl.IsEmpty() || !m_strValidChars.IsEmpty()) {
        CQelPMaskEdit* pMaskEdit = new CQelPMaskEdit;
        if (!m_strEditMask.IsEmpty() && !m_strEditTempl.IsEmpty())
            pMaskEdit->SetMask(m_strEditMask, m_strEditTempl, L' ');
        if (!m_strValidChars.IsEmpty()) pMaskEdit->SetValidChars(m_strValidChars);
        pMaskEdit->EnableGetMaskedCharsOnly(FALSE);
        pMaskEdit->EnableSetMaskedCharsOnly(FALSE);
        pEdit = pMaskEdit;
    } else {
        pEdit = CreateEditObject();
    }

    const BOOL bReadOnly = !m_bEnabled || !m_bAllowEdit || m_bReadOnly;
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | ES_AUTOVSCROLL;
    if ((m_dwFlags & QelGridItemMultiLine) != 0) dwStyle |= ES_MULTILINE;
    if (!IsTextWrapped()) dwStyle |= ES_AUTOHSCROLL;
    if (bReadOnly) dwStyle |= ES_READONLY;
    const int nAlign = GetColumnAlign();
    if ((nAlign & QelGridAlignCenter) != 0)
        dwStyle |= ES_CENTER;
    else if ((nAlign & QelGridAlignRight) != 0)
        dwStyle |= ES_RIGHT;

    if (!pEdit->Create(dwStyle, rectEdit, pGrid, GridEditId)) {
        delete pEdit;
        return NULL;
    }
    if (m_bReadOnly) pEdit->SendMessage(EM_SETREADONLY, TRUE);
    bDefaultFormat = TRUE;
    return pEdit;
}

CQelPEdit* CQelPGridItem::CreateEditObject() { return new CQelPEdit; }

CQelPComboBox* CQelPGridItem::CreateCombo(CWnd* pWndParent, CRect rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    rect.right = std::max<LONG>(rect.right, rect.left + m_nDropDownWidth);
    rect.bottom = rect.top + m_nDropDownHeight;
    DWORD dwStyle = WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST;
    const BOOL bLook = pGrid != NULL && pGrid->IsVisualManagerStyle();
    if (bLook) dwStyle |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    CQelPComboBox* pCombo = new CQelPComboBox;
    if (!pCombo->Create(dwStyle, rect, pWndParent, GridComboId)) {
        delete pCombo;
        return NULL;
    }
    if (bLook) pCombo->SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    return pCombo;
}

CQelPSpinButtonCtrl* CQelPGridItem::CreateSpinControl(CRect rectSpin) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return NULL;
    CQelPSpinButtonCtrl* pSpin = new CQelPSpinButtonCtrl;
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_NOTHOUSANDS;
    if (!pSpin->Create(dwStyle, rectSpin, pGrid, GridEditId)) {
        delete pSpin;
        return NULL;
    }
    pSpin->SendMessage(UDM_SETBUDDY, (WPARAM)m_pWndInPlace->GetSafeHwnd());
    pSpin->SetWindowPos(NULL, rectSpin.left, rectSpin.top, rectSpin.Width(), rectSpin.Height(),
                        SWP_NOACTIVATE | SWP_NOZORDER);
    if (m_nMinValue != 0 || m_nMinValue != m_nMaxValue) pSpin->SendMessage(UDM_SETRANGE32, m_nMinValue, m_nMaxValue);
    return pSpin;
}

void CQelPGridItem::SetEditFont() {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || m_pWndInPlace == NULL) return;
    m_pWndInPlace->SendMessage(WM_SETFONT, pGrid->SendMessage(WM_GETFONT), TRUE);
}

void CQelPGridItem::SetComboFont() {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || m_pWndCombo == NULL) return;
    HFONT hFont = (HFONT)pGrid->SendMessage(WM_GETFONT);
    if (hFont == NULL) hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    m_pWndCombo->SendMessage(WM_SETFONT, (WPARAM)hFont);
}

void CQelPGridItem::AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    rectSpin.SetRectEmpty();
    rectEdit = m_Rect;
    if (pGrid == NULL) return;
    const CRect& rectList = pGrid->GetListArea();
    // A merged block edits over the whole block, as far as the data area
    // shows it.
    const CRect rectMerged = GetMergedRect();
    if (m_pMergedCells != NULL && !rectMerged.IsRectEmpty()) {
        rectEdit = rectMerged;
        rectEdit.top = std::max(rectEdit.top, rectList.top);
        rectEdit.bottom = std::min(rectEdit.bottom, rectList.bottom);
    }
    rectEdit.left = std::max(rectEdit.left, rectList.left);
    rectEdit.right = std::min(rectEdit.right, rectList.right);
    rectEdit.DeflateRect(0, g_QelGlobalUtils.ScaleByDPI(2));

    CQelPToolBarImages* pImages = pGrid->GetImages();
    if (m_iImage >= 0 && pImages != NULL) rectEdit.left += pImages->GetImageSize().cx;
    rectEdit.left += g_QelGlobalUtils.ScaleByDPI(3) - pGrid->m_nEditLeftMargin;

    if ((m_dwFlags & QelGridItemMultiLine) == 0 && (m_dwFlags & QelGridItemVAlignTop) == 0) {
        if ((m_dwFlags & QelGridItemVAlignBottom) != 0)
            rectEdit.top += 2 * pGrid->m_nEditTopMargin;
        else
            rectEdit.top += pGrid->m_nEditTopMargin;
    }

    if (HasButton()) {
        AdjustButtonRect();
        rectEdit.right = m_rectButton.left - 1;
    } else {
        rectEdit.right += pGrid->m_nEditRightMargin - g_QelGlobalUtils.ScaleByDPI(3);
    }

    if ((m_dwFlags & QelGridItemHasSpin) != 0) {
        rectSpin = m_Rect;
        rectSpin.right = rectEdit.right;
        rectSpin.left = rectSpin.right - pGrid->GetButtonWidth();
        rectSpin.top++;
        rectSpin.DeflateRect(0, 1);
        rectEdit.right = rectSpin.left;
    }
}

// ---- Taking the value and closing ---------------------------------------------------------------

BOOL CQelPGridItem::OnUpdateValue() {
    if (m_pWndInPlace == NULL || m_pWndInPlace->GetSafeHwnd() == NULL) return TRUE;
    CString strText;
    m_pWndInPlace->GetWindowText(strText);
    if (strText == FormatItem()) return TRUE;
    // A block shows its main item's value, so that item takes the text.
    CQelPGridItem* pTarget = MergedSourceItem();
    if (!pTarget->CanUpdateData()) return TRUE;
    const BOOL bParsed = pTarget->ParseValue(strText);
    if (bParsed) pTarget->NotifyChanged();
    return bParsed;
}

BOOL CQelPGridItem::OnEndEdit() {
    m_bInPlaceEdit = FALSE;
    DestroyInPlaceControls();
    NotifyEndEdit();
    return TRUE;
}

void CQelPGridItem::NotifyBeginEdit() {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL) pGrid->OnBeginInplaceEdit(this);
}

void CQelPGridItem::NotifyEndEdit() {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL) pGrid->OnEndInplaceEdit(this);
}

HBRUSH CQelPGridItem::OnCtlColor(CDC* pDC, UINT) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return 0;
    const QelP_GRID_COLOR_DATA& colors = pGrid->GetColorTheme();
    if (colors.m_clrText != QelNoColor) pDC->SetTextColor(colors.m_clrText);
    if (pGrid->m_brBackground.GetSafeHandle() != NULL) {
        if (colors.m_clrBackground != QelNoColor) pDC->SetBkColor(colors.m_clrBackground);
        return (HBRUSH)pGrid->m_brBackground.GetSafeHandle();
    }
    if (IsTextEditedType(m_varValue.vt, TRUE, FALSE) && (!m_bEnabled || !m_bAllowEdit)) {
        pDC->SetBkColor(g_QelGlobalData.clrBtnFace);
        return (HBRUSH)g_QelGlobalData.brBtnFace.GetSafeHandle();
    }
    return 0;
}

// ---- Input while editing --------------------------------------------------------------------------

BOOL CQelPGridItem::OnClickValue(UINT uiMsg, CPoint point) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || m_pWndInPlace == NULL || m_pWndInPlace->GetSafeHwnd() == NULL) return FALSE;
    if (m_pWndSpin != NULL && m_pWndSpin->GetSafeHwnd() != NULL) {
        CRect rectSpin;
        m_pWndSpin->GetClientRect(rectSpin);
        m_pWndSpin->MapWindowPoints(pGrid, rectSpin);
        if (rectSpin.PtInRect(point)) {
            pGrid->MapWindowPoints(m_pWndSpin, &point, 1);
            m_pWndSpin->SendMessage(uiMsg, 0, MAKELPARAM(point.x, point.y));
            return TRUE;
        }
    }
    // A click that started the edit is swallowed only when the grid selects
    // the whole text for such a start; otherwise it places the caret.
    const DWORD dwReason = pGrid->m_dwBeginEditReason;
    if ((dwReason & GridEditReasonMouse) != 0 && pGrid->GetEditSelectionFlags(this, dwReason) == GridSelectAllText)
        return TRUE;
    pGrid->MapWindowPoints(m_pWndInPlace, &point, 1);
    m_pWndInPlace->SendMessage(uiMsg, 0, MAKELPARAM(point.x, point.y));
    return TRUE;
}

void CQelPGridItem::OnClickButton(CPoint) {
    if (m_pWndCombo == NULL || !m_bEnabled || m_pWndInPlace == NULL || m_pWndInPlace->GetSafeHwnd() == NULL) return;
    m_bButtonIsDown = TRUE;
    Redraw();
    CString strText;
    m_pWndInPlace->GetWindowText(strText);
    const int nIndex = (int)m_pWndCombo->SendMessage(CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)(LPCTSTR)strText);
    m_pWndCombo->SendMessage(CB_SETCURSEL, nIndex);
    m_pWndCombo->SetFocus();
    m_pWndCombo->SendMessage(CB_SHOWDROPDOWN, TRUE);
}

void CQelPGridItem::DoClickButton(CPoint point) {
    const CString strBefore = FormatItem();
    {
        // A button that runs a message loop of its own (a dialog it opens)
        // must not free the temporary window objects its callers hold: the
        // click may come from the grid's pre-translation, outside any
        // message handler.
        struct TempMapLock {
            TempMapLock() { AfxLockTempMaps(); }
            ~TempMapLock() { AfxUnlockTempMaps(FALSE); }
        } lock;
        OnClickButton(point);
    }
    if (FormatItem() != strBefore) NotifyChanged();
}

void CQelPGridItem::OnSelectCombo() {
    if (m_pWndCombo == NULL || m_pWndInPlace == NULL) return;
    const int nIndex = (int)m_pWndCombo->SendMessage(CB_GETCURSEL);
    if (nIndex < 0) return;
    CString strText;
    static_cast<CComboBox*>(m_pWndCombo)->GetLBText(nIndex, strText);
    m_pWndInPlace->SetWindowText(strText);
    OnUpdateValue();
}

void CQelPGridItem::OnCloseCombo() {
    m_bButtonIsDown = FALSE;
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL && !m_rectButton.IsRectEmpty())
        pGrid->InvalidateRect(m_rectButton);
    if (m_pWndInPlace != NULL && m_pWndInPlace->GetSafeHwnd() != NULL) {
        m_pWndInPlace->SetFocus();
        // The grid places the caret as after any closed list (a derived
        // grid may place it otherwise).
        if (pGrid != NULL) pGrid->SetEditSelection(pGrid->GetEditSelectionFlags(this, GridEditReasonListClosed));
    }
}

BOOL CQelPGridItem::OnDblClk(CPoint) {
    if (m_pWndInPlace == NULL || m_pWndInPlace->GetSafeHwnd() == NULL) return FALSE;
    if (m_lstOptions.GetCount() > 1 && m_bEnabled) {
        CString strText;
        m_pWndInPlace->GetWindowText(strText);
        const int nFound = FindEditOption(m_lstOptions, strText);
        const int nNext = nFound < 0 ? 0 : (nFound + 1) % (int)m_lstOptions.GetCount();
        m_pWndInPlace->SetWindowText(EditOptionAt(m_lstOptions, nNext));
        OnUpdateValue();
        return nFound >= 0;
    }
    if ((m_dwFlags & QelGridItemHasList) != 0 && m_bEnabled) {
        const CString strBefore = GetLabel();
        OnClickButton(CPoint(-1, -1));
        if (FormatItem() != strBefore) NotifyChanged();
        return TRUE;
    }
    return FALSE;
}

BOOL CQelPGridItem::PushChar(UINT nChar) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || m_pWndInPlace == NULL || m_pWndInPlace->GetSafeHwnd() == NULL) return FALSE;
    if (IsTextEditedType(m_varValue.vt, FALSE, FALSE) && m_bEnabled && m_bAllowEdit && !m_bReadOnly) {
        if (nChar == VK_RETURN && !pGrid->m_bEnterToEdit) {
            pGrid->SetEditSelection(pGrid->GetEditSelectionFlags(this, GridEditReasonEnter));
        } else {
            m_pWndInPlace->SetWindowText(_T(""));
            m_pWndInPlace->SendMessage(WM_CHAR, nChar);
        }
        return TRUE;
    }

    if (!m_bAllowEdit || m_bReadOnly) {
        if (nChar == L' ') {
            OnDblClk(CPoint(-1, -1));
        } else if (!m_lstOptions.IsEmpty()) {
            CString strChar(static_cast<WCHAR>(nChar));
            strChar.MakeUpper();
            CString strText;
            m_pWndInPlace->GetWindowText(strText);
            const int nCount = (int)m_lstOptions.GetCount();
            const int nFound = nCount >= 2 ? FindEditOption(m_lstOptions, strText) : -1;
            // From the option after the current one round to it, else from the first.
            const int nStart = nFound >= 0 ? nFound + 1 : 0;
            const int nSteps = nFound >= 0 ? nCount - 1 : nCount;
            for (int i = 0; i < nSteps; i++) {
                const CString strOption = EditOptionAt(m_lstOptions, (nStart + i) % nCount);
                CString strFirst = strOption.Left(1);
                strFirst.MakeUpper();
                if (!strFirst.IsEmpty() && strFirst == strChar) {
                    m_pWndInPlace->SetWindowText(strOption);
                    OnUpdateValue();
                    break;
                }
            }
        }
    }

    // Anything else ends the edit; the focus goes back to the grid.
    OnEndEdit();
    if (::GetFocus() != pGrid->GetSafeHwnd()) pGrid->SetFocus();
    return FALSE;
}
