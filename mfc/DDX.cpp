// DDX.cpp: dialog data exchange and validation. Each DDX_ function moves
// one value between a control and a member in the direction of the
// exchange; a text that does not parse, or a value outside its range, is
// reported with the class library's prompt and fails the exchange
// (CDataExchange::Fail puts the focus on the control and raises
// CUserException, which UpdateData catches).
#include "afxwinstate.h"
#include <cfloat>
#include <cwchar>
#include <cwctype>
#include <climits>
#include <limits>

namespace {
// The class library's prompts.
const wchar_t kParseInt[] = L"\x8BF7\x8F93\x5165\x4E00\x4E2A\x6574\x6570\x3002";         // 请输入一个整数。
const wchar_t kParseUInt[] = L"\x8BF7\x8F93\x5165\x4E00\x4E2A\x6B63\x6574\x6570\x3002";  // 请输入一个正整数。
const wchar_t kParseReal[] = L"\x8BF7\x8F93\x5165\x4E00\x4E2A\x6570\x5B57\x3002";        // 请输入一个数字。
// 请输入一个介于 %1 和 %2 之间的整数。
const wchar_t kIntRange[] =
    L"\x8BF7\x8F93\x5165\x4E00\x4E2A\x4ECB\x4E8E %1 \x548C %2 \x4E4B\x95F4\x7684\x6574\x6570\x3002";
// 请输入一个介于 %1 和 %2 之间的数字。
const wchar_t kRealRange[] =
    L"\x8BF7\x8F93\x5165\x4E00\x4E2A\x4ECB\x4E8E %1 \x548C %2 \x4E4B\x95F4\x7684\x6570\x5B57\x3002";
// 请输入不超过 %1 个字符。
const wchar_t kMaxChars[] = L"\x8BF7\x8F93\x5165\x4E0D\x8D85\x8FC7 %1 \x4E2A\x5B57\x7B26\x3002";

void Prompt(CDataExchange* pDX, const wchar_t* text) {
    AfxShowMessageBox(pDX->m_pDlgWnd->GetSafeHwnd(), text, AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION);
}

// The prompt with %1 and %2 replaced.
void PromptRange(CDataExchange* pDX, const wchar_t* format, const CString& a, const CString& b) {
    CString text(format);
    text.Replace(L"%1", a);
    text.Replace(L"%2", b);
    Prompt(pDX, text);
}

CString ControlText(HWND hWnd) {
    CString s;
    int n = ::GetWindowTextLengthW(hWnd);
    LPWSTR p = s.GetBufferSetLength(n);
    int got = n > 0 ? ::GetWindowTextW(hWnd, p, n + 1) : 0;
    s.ReleaseBuffer(got < 0 ? 0 : got);
    return s;
}

// Sets the text only when it differs (no flicker, no needless EN_CHANGE).
void SetControlText(HWND hWnd, LPCWSTR text) {
    if (ControlText(hWnd) != text) ::SetWindowTextW(hWnd, text);
}

// The text of the selected item of a list box or combo box (its three
// messages given); empty when none is selected.
CString SelectedItemText(HWND hWnd, UINT uiGetCurSel, UINT uiGetTextLen, UINT uiGetText) {
    static_assert(LB_ERR == CB_ERR, "one value marks no selection in both");
    CString text;
    const int nIndex = (int)::SendMessageW(hWnd, uiGetCurSel, 0, 0);
    if (nIndex == LB_ERR) return text;
    const int nLen = (int)::SendMessageW(hWnd, uiGetTextLen, nIndex, 0);
    if (nLen > 0) {
        ::SendMessageW(hWnd, uiGetText, nIndex, (LPARAM)text.GetBufferSetLength(nLen));
        text.ReleaseBuffer();
    }
    return text;
}

// Parses a whole text (blanks around allowed) as an integer of the range
// [minVal, maxVal]; unsigned texts may not carry a minus sign.
bool ParseInteger(const CString& text, bool bSigned, LONGLONG minVal, ULONGLONG maxVal, ULONGLONG& magnitude,
                  bool& negative) {
    const wchar_t* p = text;
    while (iswspace(*p)) ++p;
    negative = false;
    if (*p == L'+' || *p == L'-') {
        negative = (*p == L'-');
        if (negative && !bSigned) return false;
        ++p;
    }
    if (!iswdigit(*p)) return false;
    ULONGLONG v = 0;
    for (; iswdigit(*p); ++p) {
        unsigned d = (unsigned)(*p - L'0');
        if (v > (ULLONG_MAX - d) / 10) return false;  // overflow
        v = v * 10 + d;
    }
    while (iswspace(*p)) ++p;
    if (*p != 0) return false;
    if (negative) {
        if (v == 0)
            negative = false;
        else if (v > (ULONGLONG)(-(minVal + 1)) + 1)
            return false;
    } else if (v > maxVal) {
        return false;
    }
    magnitude = v;
    return true;
}

// An integer of the type's range; a signed type takes a minus sign.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value) {
    const bool bSigned = std::numeric_limits<T>::is_signed;
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        ULONGLONG mag = 0;
        bool neg = false;
        if (!ParseInteger(ControlText(hWnd), bSigned, (LONGLONG)std::numeric_limits<T>::min(),
                          (ULONGLONG)std::numeric_limits<T>::max(), mag, neg)) {
            Prompt(pDX, bSigned ? kParseInt : kParseUInt);
            pDX->Fail();
        }
        value = neg ? (T)(-(LONGLONG)(mag - 1) - 1) : (T)mag;
    } else {
        wchar_t buf[32];
        if (bSigned)
            swprintf(buf, 32, L"%lld", (long long)value);
        else
            swprintf(buf, 32, L"%llu", (unsigned long long)value);
        SetControlText(hWnd, buf);
    }
}

template <class T>
void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, int nDigits) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        CString text = ControlText(hWnd);
        const wchar_t* p = text;
        wchar_t* end = NULL;
        double d = wcstod(p, &end);
        bool ok = end != p;
        if (ok) {
            while (iswspace(*end)) ++end;
            ok = *end == 0;
        }
        // Infinite and NaN results are no numbers a user typed.
        if (!ok || d != d || d > DBL_MAX || d < -DBL_MAX ||
            (sizeof(T) == sizeof(float) && (d > FLT_MAX || d < -FLT_MAX))) {
            Prompt(pDX, kParseReal);
            pDX->Fail();
        }
        value = (T)d;
    } else {
        wchar_t buf[64];
        swprintf(buf, 64, L"%.*g", nDigits, (double)value);
        SetControlText(hWnd, buf);
    }
}

CString Num(LONGLONG v) {
    CString s;
    s.Format(L"%lld", v);
    return s;
}
CString UNum(ULONGLONG v) {
    CString s;
    s.Format(L"%llu", v);
    return s;
}
CString Real(double v, int digits) {
    CString s;
    s.Format(L"%.*g", digits, v);
    return s;
}

void FailRange(CDataExchange* pDX, const wchar_t* format, const CString& a, const CString& b) {
    PromptRange(pDX, format, a, b);
    pDX->Fail();
}

// The bounds as the prompt shows them: integers in full, reals with the
// type's digits.
template <class T>
CString BoundText(T v) {
    if (!std::numeric_limits<T>::is_integer) return Real((double)v, std::numeric_limits<T>::digits10);
    return std::numeric_limits<T>::is_signed ? Num((LONGLONG)v) : UNum((ULONGLONG)v);
}

// A saved value outside [minVal, maxVal] is prompted with the range and fails
// the exchange.
template <class T>
void ValidateRange(CDataExchange* pDX, T value, T minVal, T maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        FailRange(pDX, std::numeric_limits<T>::is_integer ? kIntRange : kRealRange, BoundText(minVal),
                  BoundText(maxVal));
}
}  // namespace

// ---- CDataExchange ------------------------------------------------------------

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_idLastControl(NULL), m_bEditLastControl(FALSE) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    if (hWndCtrl == NULL) AfxThrowNotSupportedException();  // the template lacks the control
    m_idLastControl = hWndCtrl;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND hWndCtrl = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_idLastControl != NULL) {
        ::SetFocus(m_idLastControl);
        if (m_bEditLastControl) ::SendMessageW(m_idLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

// ---- DDX_Text -------------------------------------------------------------------

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        ULONGLONG mag = 0;
        bool neg = false;
        if (!ParseInteger(ControlText(hWnd), false, 0, 255, mag, neg)) FailRange(pDX, kIntRange, L"0", L"255");
        value = (BYTE)mag;
    } else {
        wchar_t buf[8];
        swprintf(buf, 8, L"%u", (unsigned)value);
        SetControlText(hWnd, buf);
    }
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value) { ExchangeInteger(pDX, nIDC, value); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeInteger(pDX, nIDC, value); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value) { ExchangeInteger(pDX, nIDC, value); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, LONGLONG& value) { ExchangeInteger(pDX, nIDC, value); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { ExchangeInteger(pDX, nIDC, value); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) { ExchangeInteger(pDX, nIDC, value); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, ULONGLONG& value) { ExchangeInteger(pDX, nIDC, value); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeReal(pDX, nIDC, value, FLT_DIG); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeReal(pDX, nIDC, value, DBL_DIG); }

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(hWnd);
    else
        SetControlText(hWnd, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, LPTSTR value, int nMaxLen) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (nMaxLen <= 0) return;
    if (pDX->m_bSaveAndValidate) {
        int n = ::GetWindowTextW(hWnd, value, nMaxLen);
        value[n < 0 ? 0 : std::min(n, nMaxLen - 1)] = 0;
    } else {
        SetControlText(hWnd, value);
    }
}

// ---- Buttons, lists, combo boxes, scroll bars --------------------------------------

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = (int)::SendMessageW(hWnd, BM_GETCHECK, 0, 0);
    } else {
        if (value < 0 || value > 2) value = 0;  // only unchecked, checked, indeterminate exist
        ::SendMessageW(hWnd, BM_SETCHECK, (WPARAM)value, 0);
    }
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = -1;
    // The group runs from the first button to the next control with WS_GROUP.
    int iButton = 0;
    do {
        if (::SendMessageW(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageW(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED) value = iButton;
            } else {
                ::SendMessageW(hWnd, BM_SETCHECK, iButton == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            iButton++;
        }
        hWnd = ::GetWindow(hWnd, GW_HWNDNEXT);
    } while (hWnd != NULL && !(::GetWindowLongW(hWnd, GWL_STYLE) & WS_GROUP));
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageW(hWnd, LB_GETCURSEL, 0, 0);
    else
        ::SendMessageW(hWnd, LB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = SelectedItemText(hWnd, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT);
    } else if (::SendMessageW(hWnd, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCWSTR)value) == LB_ERR) {
        ::SendMessageW(hWnd, LB_SETCURSEL, (WPARAM)-1, 0);
    }
}

void AFXAPI DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    if (pDX->m_bSaveAndValidate) {
        DDX_LBString(pDX, nIDC, value);
        return;
    }
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    int i = (int)::SendMessageW(hWnd, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)(LPCWSTR)value);
    ::SendMessageW(hWnd, LB_SETCURSEL, (WPARAM)(i == LB_ERR ? -1 : i), 0);
}

void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageW(hWnd, CB_GETCURSEL, 0, 0);
    else
        ::SendMessageW(hWnd, CB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        if ((::GetWindowLongW(hWnd, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST) {
            value = SelectedItemText(hWnd, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT);
        } else {
            value = ControlText(hWnd);
        }
    } else if (::SendMessageW(hWnd, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCWSTR)value) == CB_ERR) {
        // Not in the list: the edit part shows it (a drop-down list ignores this).
        SetControlText(hWnd, value);
    }
}

void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    if (pDX->m_bSaveAndValidate) {
        DDX_CBString(pDX, nIDC, value);
        return;
    }
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    int i = (int)::SendMessageW(hWnd, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)(LPCWSTR)value);
    if (i == CB_ERR)
        SetControlText(hWnd, value);
    else
        ::SendMessageW(hWnd, CB_SETCURSEL, (WPARAM)i, 0);
}

void AFXAPI DDX_Scroll(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ::GetScrollPos(hWnd, SB_CTL);
    else
        ::SetScrollPos(hWnd, SB_CTL, value, TRUE);
}

void AFXAPI DDX_Slider(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessageW(hWnd, TBM_GETPOS, 0, 0);
    else
        ::SendMessageW(hWnd, TBM_SETPOS, TRUE, value);
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != NULL) return;  // bound on the first exchange
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl)) AfxThrowNotSupportedException();
}

// ---- Validation -----------------------------------------------------------------------

void AFXAPI DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
    ValidateRange<BYTE>(pDX, value, minVal, maxVal);
}
void AFXAPI DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) {
    ValidateRange<short>(pDX, value, minVal, maxVal);
}
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    ValidateRange<int>(pDX, value, minVal, maxVal);
}
void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    ValidateRange<long>(pDX, value, minVal, maxVal);
}
void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    ValidateRange<UINT>(pDX, value, minVal, maxVal);
}
void AFXAPI DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
    ValidateRange<DWORD>(pDX, value, minVal, maxVal);
}
void AFXAPI DDV_MinMaxLongLong(CDataExchange* pDX, LONGLONG value, LONGLONG minVal, LONGLONG maxVal) {
    ValidateRange<LONGLONG>(pDX, value, minVal, maxVal);
}
void AFXAPI DDV_MinMaxULongLong(CDataExchange* pDX, ULONGLONG value, ULONGLONG minVal, ULONGLONG maxVal) {
    ValidateRange<ULONGLONG>(pDX, value, minVal, maxVal);
}
void AFXAPI DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal) {
    ValidateRange<float>(pDX, value, minVal, maxVal);
}
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal) {
    ValidateRange<double>(pDX, value, minVal, maxVal);
}
void AFXAPI DDV_MinMaxSlider(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
    if (!pDX->m_bSaveAndValidate) {
        // Loading: the slider takes the range.
        HWND hWnd = pDX->m_idLastControl;
        if (hWnd != NULL) {
            ::SendMessageW(hWnd, TBM_SETRANGEMIN, FALSE, (LPARAM)minVal);
            ::SendMessageW(hWnd, TBM_SETRANGEMAX, TRUE, (LPARAM)maxVal);
        }
        return;
    }
    ValidateRange<DWORD>(pDX, value, minVal, maxVal);
}
void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars) {
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) FailRange(pDX, kMaxChars, Num(nChars), CString());
    } else if (pDX->m_idLastControl != NULL && pDX->m_bEditLastControl) {
        ::SendMessageW(pDX->m_idLastControl, EM_LIMITTEXT, (WPARAM)nChars, 0);
    }
}
