// A grid item: its defaults, value operations, formatting and parsing.
//
// Text of a value, by the value's type:
//   VT_I2 "%d"; VT_I4, VT_INT "%ld"; VT_R4 "%.2f"; VT_R8 "%.2lf";
//   VT_UI1, VT_UI2, VT_UI4, VT_UINT "%u"; VT_I8, VT_UI8 decimal digits;
//   VT_BOOL the grid's TRUE or FALSE text; VT_BSTR the string;
//   VT_CY, VT_DECIMAL the system's conversion to a string in the user's
//   locale (empty when it fails); VT_DATE the date and time in the user's
//   locale; any other type (empty, null, error, VT_I1, objects) no text.
#include <climits>
#include <cwchar>
#include <cwctype>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"

IMPLEMENT_SERIAL(CQelPGridItem, CQelPBaseAccessibleObject, VERSIONABLE_SCHEMA | 1)

CString CQelPGridItem::m_strFormatChar = _T("%c");
CString CQelPGridItem::m_strFormatShort = _T("%d");
CString CQelPGridItem::m_strFormatLong = _T("%ld");
CString CQelPGridItem::m_strFormatUShort = _T("%u");
CString CQelPGridItem::m_strFormatULong = _T("%u");
CString CQelPGridItem::m_strFormatFloat = _T("%.2f");
CString CQelPGridItem::m_strFormatDouble = _T("%.2lf");
CString CQelPGridItem::m_strScanFormatFloat = _T("%f");
CString CQelPGridItem::m_strScanFormatDouble = _T("%lf");

namespace {
// Default size of the drop-down list.
const int GridItemDropDownWidth = 50;
const int GridItemDropDownHeight = 400;
// Begin-edit reason of an edit started again on a value set while editing.
const DWORD GridEditByNewValue = 0x4000;

// The integer at the start of a text as the value parser reads it: blanks,
// an optional sign and the digits up to the first other character (no digit:
// 0). The magnitude saturates when it passes 64 bits.
struct LeadingInteger {
    bool bNegative = false;
    unsigned long long nMagnitude = 0;
    bool bOverflow = false;
};

LeadingInteger ReadLeadingInteger(LPCTSTR lpszText) {
    LeadingInteger value;
    const wchar_t* p = lpszText;
    while (*p != 0 && std::iswspace(*p)) p++;
    if (*p == L'+' || *p == L'-') value.bNegative = *p++ == L'-';
    for (; *p >= L'0' && *p <= L'9'; p++) {
        const unsigned digit = (unsigned)(*p - L'0');
        if (value.nMagnitude > (ULLONG_MAX - digit) / 10) {
            value.bOverflow = true;
            value.nMagnitude = ULLONG_MAX;
        } else if (!value.bOverflow) {
            value.nMagnitude = value.nMagnitude * 10 + digit;
        }
    }
    return value;
}

// The integer as a signed value of the range [nMin, nMax]; false when it
// lies outside.
bool FitSigned(const LeadingInteger& value, long long nMin, long long nMax, long long& nResult) {
    const unsigned long long nLimit =
        value.bNegative ? (unsigned long long)(-(nMin + 1)) + 1 : (unsigned long long)nMax;
    if (value.bOverflow || value.nMagnitude > nLimit) return false;
    if (!value.bNegative)
        nResult = (long long)value.nMagnitude;
    else
        nResult = value.nMagnitude == 0 ? 0 : -(long long)(value.nMagnitude - 1) - 1;
    return true;
}

// The integer as an unsigned value up to nMax; a negative number does not
// fit (minus zero is zero).
bool FitUnsigned(const LeadingInteger& value, unsigned long long nMax, unsigned long long& nResult) {
    if (value.bOverflow || (value.bNegative && value.nMagnitude != 0) || value.nMagnitude > nMax) return false;
    nResult = value.nMagnitude;
    return true;
}

// The value converted by the system to a string; empty when it cannot be.
CString GridVariantText(const VARIANT& var) {
    VARIANT varText;
    ::VariantInit(&varText);
    CString strText;
    if (SUCCEEDED(::VariantChangeTypeEx(&varText, const_cast<VARIANT*>(&var), LOCALE_USER_DEFAULT, 0, VT_BSTR)))
        strText = varText.bstrVal;
    ::VariantClear(&varText);
    return strText;
}
}  // namespace

// ---- Construction ----------------------------------------------------------------

CQelPGridItem::CQelPGridItem()
    : m_bLabelStale(FALSE),
      m_pGridRow(NULL),
      m_dwData(0),
      m_lstOptions(10),
      m_lstOptionData(10),
      m_pWndInPlace(NULL),
      m_pWndCombo(NULL),
      m_pWndSpin(NULL) {
    Init();
    SetDefaultFlags();
}

CQelPGridItem::CQelPGridItem(const COleVariant& varValue, DWORD_PTR dwData, LPCTSTR lpszEditMask,
                             LPCTSTR lpszEditTemplate, LPCTSTR lpszValidChars)
    : m_bLabelStale(FALSE),
      m_pGridRow(NULL),
      m_dwData(dwData),
      m_strEditMask(lpszEditMask != NULL ? lpszEditMask : _T("")),
      m_strEditTempl(lpszEditTemplate != NULL ? lpszEditTemplate : _T("")),
      m_strValidChars(lpszValidChars != NULL ? lpszValidChars : _T("")),
      m_lstOptions(10),
      m_lstOptionData(10),
      m_pWndInPlace(NULL),
      m_pWndCombo(NULL),
      m_pWndSpin(NULL) {
    AfxCheckError(::VariantCopy(&m_varValue, const_cast<COleVariant*>(&varValue)));
    Init();
    SetDefaultFlags();
    m_bLabelStale = TRUE;
    if (m_varValue.vt == VT_BOOL) m_bAllowEdit = FALSE;
}

CQelPGridItem::~CQelPGridItem() {
    DestroyInPlaceControls();
    SetMergedRange(NULL);
}

void CQelPGridItem::Init() {
    // An item that is reset while it edits lets its controls go first.
    DestroyInPlaceControls();
    m_pGridRow = NULL;
    m_nDropDownWidth = GridItemDropDownWidth;
    m_nDropDownHeight = GridItemDropDownHeight;
    m_bInPlaceEdit = FALSE;
    m_Rect.SetRectEmpty();
    m_rectButton.SetRectEmpty();
    m_bButtonIsDown = FALSE;
    m_bSelected = FALSE;
    m_bEnabled = TRUE;
    m_bAllowEdit = TRUE;
    m_bReadOnly = FALSE;
    m_bTextTruncated = FALSE;
    m_nMinValue = 0;
    m_nMaxValue = 0;
    m_nIdColumn = -1;
    m_clrBackground = QelNoColor;
    m_clrText = QelNoColor;
    m_iImage = -1;
    m_nDataBarPercent = -1;
    m_nColorScaleValue = -1;
    m_nStateIconPercent = -1;
    SetMergedRange(NULL);
    m_bLabelStale = FALSE;
}

void CQelPGridItem::SetDefaultFlags() {
    m_dwFlags = (m_varValue.vt == VT_BOOL ? DWORD(QelGridItemHasList) : 0) | QelGridItemVAlignCenter;
}

void CQelPGridItem::DestroyInPlaceControls() {
    const BOOL bHadEditor = m_pWndInPlace != NULL || m_pWndCombo != NULL;
    for (CWnd** ppWnd : {&m_pWndCombo, &m_pWndInPlace, &m_pWndSpin}) {
        if (*ppWnd == NULL) continue;
        if ((*ppWnd)->GetSafeHwnd() != NULL) (*ppWnd)->DestroyWindow();
        delete *ppWnd;
        *ppWnd = NULL;
    }
    // A boolean's options are the grid's true and false texts, put in when
    // its edit opened.
    if (bHadEditor && m_varValue.vt == VT_BOOL) {
        m_lstOptions.RemoveAll();
        m_lstOptionData.RemoveAll();
    }
}

// ---- Identity ------------------------------------------------------------------------

CQelPGridCtrl* CQelPGridItem::GetOwnerList() const { return m_pGridRow != NULL ? m_pGridRow->GetOwnerList() : NULL; }

CQelPGridCellId CQelPGridItem::GetId() const {
    return CQelPGridCellId(m_pGridRow != NULL ? m_pGridRow->GetRowId() : -1, m_nIdColumn);
}

void CQelPGridItem::SetOwnerRow(CQelPGridRow* pRow) {
    m_pGridRow = pRow;
    if (pRow != NULL && pRow->GetLinesNumber() > 1)
        m_dwFlags =
            (m_dwFlags & ~QelGridItemVAlignCenter) | QelGridItemVAlignTop | QelGridItemMultiLine | QelGridItemWordWrap;
}

int CQelPGridItem::GetColumnAlign() {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || m_nIdColumn < 0 || m_nIdColumn >= pGrid->GetColumnCount()) return 0;
    return pGrid->GetColumnAlign(m_nIdColumn);
}

void CQelPGridItem::Select(BOOL bSelect) {
    m_bSelected = bSelect;
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (bSelect && HasButton() && pGrid != NULL && pGrid->GetCurSelItemID() == GetId())
        AdjustButtonRect();
    else
        m_rectButton.SetRectEmpty();
}

void CQelPGridItem::AdjustButtonRect() {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || pGrid->IsReadOnly()) {
        m_rectButton.SetRectEmpty();
        return;
    }
    // The button of a merged block sits at the block's right edge.
    const CRect rectMerged = GetMergedRect();
    m_rectButton = m_pMergedCells != NULL && !rectMerged.IsRectEmpty() ? rectMerged : m_Rect;
    m_rectButton.left = m_rectButton.right - pGrid->GetButtonWidth() + 3;
    m_rectButton.top++;
}

void CQelPGridItem::Redraw() {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL || m_Rect.IsRectEmpty()) return;
    pGrid->InvalidateRect(m_Rect, TRUE);
    if (!pGrid->m_bNoUpdateWindow) pGrid->UpdateWindow();
}

BOOL CQelPGridItem::CanUpdateData() {
    CQelPGridCtrl* pGrid = GetOwnerList();
    return pGrid == NULL || pGrid->m_bUpdateItemData;
}

void CQelPGridItem::NotifyChanged() {
    if (m_pGridRow != NULL) m_pGridRow->OnItemChanged(this, m_pGridRow->GetRowId(), m_nIdColumn);
    m_bLabelStale = TRUE;
}

// ---- Value -------------------------------------------------------------------------------

// A value set while the item is edited replaces the edit: the editor closes
// and opens again on the new value, at the item's top-left corner.
void CQelPGridItem::SetValue(const COleVariant& varValue, BOOL bRedraw) {
    if (m_varValue.vt != VT_EMPTY && m_varValue.vt != varValue.vt) return;
    const BOOL bWasEditing = m_bInPlaceEdit;
    if (bWasEditing) OnEndEdit();
    AfxCheckError(::VariantCopy(&m_varValue, const_cast<COleVariant*>(&varValue)));
    m_bLabelStale = TRUE;
    if (bRedraw) Redraw();
    if (!bWasEditing) return;
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || m_pGridRow == NULL) return;
    pGrid->SetBeginEditReason(GridEditByNewValue);
    CPoint point = m_Rect.TopLeft();
    if (pGrid->EditItem(m_pGridRow, &point))
        pGrid->SetEditSelection(pGrid->GetEditSelectionFlags(this, GridEditByNewValue));
}

void CQelPGridItem::EmptyValue(BOOL bRedraw) {
    if (m_bInPlaceEdit) OnEndEdit();
    AfxCheckError(::VariantClear(&m_varValue));
    m_bLabelStale = TRUE;
    if (bRedraw) Redraw();
}

BOOL CQelPGridItem::AssignValue(const VARIANT& var) {
    VARIANT varConverted;
    ::VariantInit(&varConverted);
    if (FAILED(::VariantChangeType(&varConverted, const_cast<VARIANT*>(&var), 0, m_varValue.vt))) {
        ::VariantClear(&varConverted);
        return FALSE;
    }
    m_varValue.Clear();
    m_varValue.Attach(varConverted);
    m_bLabelStale = TRUE;
    return TRUE;
}

BOOL CQelPGridItem::ResetItem(BOOL bRedraw) {
    EmptyValue(bRedraw);
    m_dwData = 0;
    m_strEditMask.Empty();
    m_strEditTempl.Empty();
    m_strValidChars.Empty();
    m_lstOptions.RemoveAll();
    m_lstOptionData.RemoveAll();
    m_nDropDownWidth = GridItemDropDownWidth;
    m_nDropDownHeight = GridItemDropDownHeight;
    m_bEnabled = TRUE;
    m_bAllowEdit = TRUE;
    m_dwFlags = 0;
    m_nMinValue = 0;
    m_nMaxValue = 0;
    m_clrBackground = QelNoColor;
    m_clrText = QelNoColor;
    m_iImage = -1;
    NotifyChanged();
    return TRUE;
}

// ---- Text ----------------------------------------------------------------------------------

CString CQelPGridItem::GetLabel() {
    if (m_bLabelStale) {
        m_strLabel = FormatItem();
        m_bLabelStale = FALSE;
    }
    return m_strLabel;
}

CString CQelPGridItem::BoolText(BOOL bValue) const {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL) return pGrid->GetBooleanText(bValue);
    return bValue ? _T("True") : _T("False");
}

CString CQelPGridItem::FormatItem() {
    // A covered item of a merged block shows its main item's value.
    if (m_pMergedCells != NULL) {
        CQelPGridItem* pMain = GetMergedMainItem();
        if (pMain != NULL && pMain != this) return pMain->FormatItem();
    }
    CString strText;
    wchar_t szDigits[32] = {};
    switch (m_varValue.vt) {
    case VT_I2: strText.Format(m_strFormatShort, (int)m_varValue.iVal); break;
    case VT_I4:
    case VT_INT: strText.Format(m_strFormatLong, m_varValue.lVal); break;
    case VT_R4: strText.Format(m_strFormatFloat, (double)m_varValue.fltVal); break;
    case VT_R8: strText.Format(m_strFormatDouble, m_varValue.dblVal); break;
    case VT_CY:
    case VT_DECIMAL: strText = GridVariantText(m_varValue); break;
    case VT_DATE: strText = COleDateTime(m_varValue.date).Format(0, LANG_USER_DEFAULT); break;
    case VT_BSTR: strText = m_varValue.bstrVal; break;
    case VT_BOOL: strText = BoolText(m_varValue.boolVal != VARIANT_FALSE); break;
    case VT_UI1: strText.Format(m_strFormatUShort, (unsigned)m_varValue.bVal); break;
    case VT_UI2: strText.Format(m_strFormatUShort, (unsigned)m_varValue.uiVal); break;
    case VT_UI4:
    case VT_UINT: strText.Format(m_strFormatULong, (unsigned)m_varValue.ulVal); break;
    case VT_I8:
        _i64tow(m_varValue.llVal, szDigits, 10);
        strText = szDigits;
        break;
    case VT_UI8:
        _ui64tow(m_varValue.ullVal, szDigits, 10);
        strText = szDigits;
        break;
    default: break;
    }
    return strText;
}

BOOL CQelPGridItem::StoreParsedInteger(const CString& strText) {
    const LeadingInteger value = ReadLeadingInteger(strText);
    long long nSigned = 0;
    unsigned long long nUnsigned = 0;
    switch (m_varValue.vt) {
    case VT_I2:
        if (!FitSigned(value, SHRT_MIN, SHRT_MAX, nSigned)) return FALSE;
        m_varValue.iVal = (SHORT)nSigned;
        return TRUE;
    case VT_I4:
    case VT_INT:
        if (!FitSigned(value, INT_MIN, INT_MAX, nSigned)) return FALSE;
        m_varValue.lVal = (LONG)nSigned;
        return TRUE;
    case VT_I8:
        if (!FitSigned(value, LLONG_MIN, LLONG_MAX, nSigned)) return FALSE;
        m_varValue.llVal = nSigned;
        return TRUE;
    case VT_UI1:
        if (!FitUnsigned(value, UCHAR_MAX, nUnsigned)) return FALSE;
        m_varValue.bVal = (BYTE)nUnsigned;
        return TRUE;
    case VT_UI2:
        if (!FitUnsigned(value, USHRT_MAX, nUnsigned)) return FALSE;
        m_varValue.uiVal = (USHORT)nUnsigned;
        return TRUE;
    case VT_UI4:
    case VT_UINT:
        if (!FitUnsigned(value, UINT_MAX, nUnsigned)) return FALSE;
        m_varValue.ulVal = (ULONG)nUnsigned;
        return TRUE;
    case VT_UI8:
        if (!FitUnsigned(value, ULLONG_MAX, nUnsigned)) return FALSE;
        m_varValue.ullVal = nUnsigned;
        return TRUE;
    default: return FALSE;
    }
}

BOOL CQelPGridItem::StoreConvertedText(const CString& strText) {
    COleVariant varText(strText.IsEmpty() ? CString(_T("0")) : strText);
    VARIANT varConverted;
    ::VariantInit(&varConverted);
    if (FAILED(::VariantChangeType(&varConverted, &varText, 0, m_varValue.vt))) {
        ::VariantClear(&varConverted);
        return FALSE;
    }
    m_varValue.Clear();
    m_varValue.Attach(varConverted);
    return TRUE;
}

BOOL CQelPGridItem::ParseValue(const CString& strText) {
    switch (m_varValue.vt) {
    case VT_R4: {
        float fValue = 0;
        if (!strText.IsEmpty()) swscanf(strText, m_strScanFormatFloat, &fValue);
        m_varValue.fltVal = fValue;
        return TRUE;
    }
    case VT_R8: {
        double dblValue = 0;
        if (!strText.IsEmpty()) swscanf(strText, m_strScanFormatDouble, &dblValue);
        m_varValue.dblVal = dblValue;
        return TRUE;
    }
    case VT_CY:
    case VT_DECIMAL: return StoreConvertedText(strText);
    case VT_BSTR: m_varValue = strText; return TRUE;
    case VT_BOOL: m_varValue.boolVal = strText == BoolText(TRUE) ? VARIANT_TRUE : VARIANT_FALSE; return TRUE;
    default: return StoreParsedInteger(strText);
    }
}
