// A date-time item: its text in the user's locale, the style of its control,
// its archive record and its editor, the date-time control.
#include <cmath>

#include "CQelPDateTimeCtrl.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridDateTimeItem.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_SERIAL(CQelPGridDateTimeItem, CQelPGridItem, VERSIONABLE_SCHEMA | 1)

namespace {
// Characters of the buffer of each formatted part.
const int DateTimeItemTextSize = 260;
// The control's parts a date-time item decides on.
const DWORD DateTimeItemStateMask = 0x1BF;
// Control id of the editor in the grid.
const UINT DateTimeItemEditId = 1;
// A change smaller than half a second (in days) is not reported.
const double DateTimeItemHalfSecond = 5.787037037037037e-6;
// Month displays of the control: the short name, the full name, the number.
const int DateTimeItemMonthShort = 0;
const int DateTimeItemMonthLong = 1;
const int DateTimeItemMonthNumber = 2;
}  // namespace

CQelPGridDateTimeItem::CQelPGridDateTimeItem() : CQelPGridItem(COleVariant(0.0)), m_dwDisplayFlags(0) {
    m_varValue.vt = VT_DATE;
    m_varValue.date = 0.0;
    m_dwFlags = QelGridItemVAlignCenter;
}

void CQelPGridDateTimeItem::SetDisplayFlags(DWORD dwFlags) {
    m_dwDisplayFlags = dwFlags;
    m_bLabelStale = TRUE;
}

DWORD CQelPGridDateTimeItem::GetControlState() const {
    DWORD dwFlags = m_dwDisplayFlags;
    if ((dwFlags & (QelGridDateShown | QelGridTimeShown)) == 0) dwFlags |= QelGridDateShown | QelGridTimeShown;
    DWORD dwState = 0;
    if (dwFlags & QelGridDateShown) dwState |= CQelPDateTimeCtrl::StateDate | CQelPDateTimeCtrl::StateDropDown;
    if (dwFlags & QelGridTimeShown) {
        dwState |= CQelPDateTimeCtrl::StateTime | CQelPDateTimeCtrl::StateLocaleClock;
        if (dwFlags & QelGridSecondsShown) dwState |= CQelPDateTimeCtrl::StateSeconds;
    }
    return dwState;
}

void CQelPGridDateTimeItem::ApplyStyle(CQelPDateTimeCtrl& ctrl) const {
    ctrl.SetState(GetControlState(), DateTimeItemStateMask);
}

CString CQelPGridDateTimeItem::FormatItem() {
    // A date the system cannot convert gives the texts of the zeroed time.
    SYSTEMTIME st = {};
    ::VariantTimeToSystemTime(m_varValue.vt == VT_DATE ? m_varValue.date : 0.0, &st);

    WCHAR szDate[DateTimeItemTextSize] = {};
    WCHAR szTime[DateTimeItemTextSize] = {};
    ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, NULL, szDate, DateTimeItemTextSize);
    const DWORD dwTimeFlags = (m_dwDisplayFlags & QelGridSecondsShown) ? 0 : TIME_NOSECONDS;
    ::GetTimeFormatW(LOCALE_USER_DEFAULT, dwTimeFlags, &st, NULL, szTime, DateTimeItemTextSize);

    const DWORD dwParts = m_dwDisplayFlags & (QelGridDateShown | QelGridTimeShown);
    if (dwParts == QelGridDateShown) return szDate;
    if (dwParts == QelGridTimeShown) return szTime;
    CString strText = szDate;
    if (szDate[0] != 0 && szTime[0] != 0) strText += L' ';
    return strText + szTime;
}

void CQelPGridDateTimeItem::WriteToArchive(CArchive& ar) {
    CQelPGridItem::WriteToArchive(ar);
    ar << m_dwDisplayFlags;
}

BOOL CQelPGridDateTimeItem::ReadFromArchive(CArchive& ar, BOOL bTestOnly) {
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    DWORD dwDisplayFlags = 0;
    ar >> dwDisplayFlags;
    if (bTestOnly) return TRUE;

    TakeArchiveRecord(record);
    m_dwDisplayFlags = dwDisplayFlags;
    m_bLabelStale = TRUE;
    return TRUE;
}

// ---- The editor -------------------------------------------------------------------------------

int CQelPGridDateTimeItem::MonthDisplayOfFormat(const CString& strShortDate) {
    if (strShortDate.Find(_T("MMMM")) >= 0) return DateTimeItemMonthLong;
    if (strShortDate.Find(_T("MMM")) >= 0) return DateTimeItemMonthShort;
    return DateTimeItemMonthNumber;
}

CWnd* CQelPGridDateTimeItem::CreateInPlaceEdit(CRect rectEdit, BOOL& bDefaultFormat) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    bDefaultFormat = FALSE;
    if (pGrid == NULL) return NULL;
    CQelPDateTimeCtrl* pCtrl = new CQelPDateTimeCtrl;
    pCtrl->SetAutoSize(FALSE);
    CRect rectSpin;
    AdjustInPlaceEditRect(rectEdit, rectSpin);

    WCHAR szFormat[DateTimeItemTextSize] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, szFormat, DateTimeItemTextSize);
    pCtrl->SetMonthFormat(MonthDisplayOfFormat(szFormat));

    if (!pCtrl->Create(_T(""), WS_CHILD | BS_NOTIFY, rectEdit, pGrid, DateTimeItemEditId)) {
        delete pCtrl;
        return NULL;
    }
    pCtrl->SetFont(pGrid->GetFont());
    ApplyStyle(*pCtrl);
    pCtrl->SetDate(m_varValue.vt == VT_DATE ? m_varValue.date : 0.0);
    if (pGrid->IsVisualManagerStyle()) pCtrl->SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    const QelP_GRID_COLOR_DATA& colors = pGrid->GetColorTheme();
    pCtrl->SetTextColor(colors.m_clrText != QelNoColor ? colors.m_clrText : g_QelGlobalData.clrWindowText, FALSE);
    pCtrl->SetBackgroundColor(colors.m_clrBackground != QelNoColor ? colors.m_clrBackground : g_QelGlobalData.clrWindow,
                              FALSE);
    pCtrl->ShowWindow(SW_SHOW);
    return pCtrl;
}

BOOL CQelPGridDateTimeItem::OnUpdateValue() {
    CQelPDateTimeCtrl* pCtrl = DYNAMIC_DOWNCAST(CQelPDateTimeCtrl, m_pWndInPlace);
    if (pCtrl == NULL || pCtrl->GetSafeHwnd() == NULL) return TRUE;
    const DATE dateNew = pCtrl->GetDate().m_dt;
    const DATE dateOld = m_varValue.vt == VT_DATE ? m_varValue.date : 0.0;
    if (!CanUpdateData()) return TRUE;
    m_varValue.Clear();
    m_varValue.vt = VT_DATE;
    m_varValue.date = dateNew;
    m_bLabelStale = TRUE;
    if (std::fabs(dateNew - dateOld) >= DateTimeItemHalfSecond) NotifyChanged();
    return TRUE;
}

BOOL CQelPGridDateTimeItem::PushChar(UINT nChar) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (m_bEnabled && m_bAllowEdit && m_pWndInPlace != NULL && m_pWndInPlace->GetSafeHwnd() != NULL) {
        CString strChar(static_cast<WCHAR>(nChar));
        strChar.MakeUpper();
        m_pWndInPlace->SendMessage(WM_KEYDOWN, strChar[0]);
        return TRUE;
    }
    OnEndEdit();
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL && ::GetCapture() == pGrid->GetSafeHwnd()) ::ReleaseCapture();
    return FALSE;
}

void CQelPGridDateTimeItem::AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin) {
    CQelPGridItem::AdjustInPlaceEditRect(rectEdit, rectSpin);
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL && (m_dwFlags & QelGridItemMultiLine) == 0) {
        if ((m_dwFlags & QelGridItemVAlignTop) != 0)
            rectEdit.bottom -= 2 * pGrid->GetEditTopMargin();
        else if ((m_dwFlags & QelGridItemVAlignBottom) == 0)
            rectEdit.bottom -= pGrid->GetEditTopMargin();
    }
    rectEdit.bottom++;
}
