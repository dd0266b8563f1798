// The masked edit: values, groups and runs, typed characters, Delete and
// Backspace, the caret keys and the text messages (see the header).
#include <algorithm>
#include <wctype.h>

#include "CQelPMaskEdit.h"

IMPLEMENT_DYNAMIC(CQelPMaskEdit, CQelPEdit)

BEGIN_MESSAGE_MAP(CQelPMaskEdit, CQelPEdit)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONUP()
    ON_CONTROL_REFLECT_EX(EN_SETFOCUS, &CQelPMaskEdit::OnSetFocusReflect)
END_MESSAGE_MAP()

BOOL(WINAPI* CQelPMaskEdit::s_pfnMessageBeep)(UINT) = ::MessageBeep;

namespace {
// Holds a flag set for a scope.
class FlagScope {
public:
    explicit FlagScope(BOOL& bFlag) : m_bFlag(bFlag), m_bOld(bFlag) { m_bFlag = TRUE; }
    ~FlagScope() { m_bFlag = m_bOld; }

private:
    BOOL& m_bFlag;
    BOOL m_bOld;
};

BOOL IsKeyDown(int nVirtKey) { return (::GetKeyState(nVirtKey) & 0x8000) != 0; }
}  // namespace

CQelPMaskEdit::CQelPMaskEdit()
    : m_chMaskInputTemplate(L'_'),
      m_bGetMaskedCharsOnly(TRUE),
      m_bSetMaskedCharsOnly(FALSE),
      m_bInternalUpdate(FALSE),
      m_bSettingText(FALSE) {}

CQelPMaskEdit::~CQelPMaskEdit() {}

// ---- Mask and value ---------------------------------------------------------------

BOOL CQelPMaskEdit::SetMask(LPCTSTR lpszMask, LPCTSTR lpszInputTemplate, TCHAR chMaskInputTemplate, LPCTSTR lpszValid) {
    CString strMask = lpszMask == NULL ? L"" : lpszMask;
    CString strTemplate = lpszInputTemplate == NULL ? L"" : lpszInputTemplate;
    // Every operation walks both strings by one position index.
    if (strMask.GetLength() != strTemplate.GetLength()) return FALSE;
    m_strMask = strMask;
    m_strInputTemplate = strTemplate;
    m_chMaskInputTemplate = chMaskInputTemplate;
    m_strValid = lpszValid == NULL ? L"" : lpszValid;
    m_strValue = m_strInputTemplate;
    return TRUE;
}

void CQelPMaskEdit::SetValidChars(LPCTSTR lpszValid) { m_strValid = lpszValid == NULL ? L"" : lpszValid; }

CString CQelPMaskEdit::GetMaskedValue(BOOL bWithDefaultChars) const {
    if (!HasMask()) return m_strValue;
    CString str;
    for (int i = 0; i < m_strInputTemplate.GetLength() && i < m_strValue.GetLength(); i++) {
        if (!IsInputPos(i)) continue;
        if (!bWithDefaultChars && m_strValue[i] == m_chMaskInputTemplate) continue;
        str += m_strValue[i];
    }
    return str;
}

BOOL CQelPMaskEdit::CheckChar(TCHAR ch, TCHAR chMask) const {
    switch (chMask) {
    case L'D': return iswdigit(ch) != 0;
    case L'd': return iswdigit(ch) || iswspace(ch);
    case L'+': return ch == L'+' || ch == L'-' || iswspace(ch);
    case L'C': return iswalpha(ch) != 0;
    case L'c': return iswalpha(ch) || iswspace(ch);
    case L'A': return iswalnum(ch) != 0;
    case L'a': return iswalnum(ch) || iswspace(ch);
    case L'*': return iswprint(ch) != 0;
    default: return FALSE;
    }
}

BOOL CQelPMaskEdit::IsValidChar(TCHAR ch, int nPos) const {
    if (HasMask()) {
        if (!IsInputPos(nPos) || nPos >= m_strMask.GetLength()) return FALSE;
        if (!CheckChar(ch, m_strMask[nPos])) return FALSE;
    }
    return m_strValid.IsEmpty() || m_strValid.Find(ch) >= 0;
}

BOOL CQelPMaskEdit::SetValue(LPCTSTR lpszString, BOOL bWithDelimiters) {
    CString strText = lpszString == NULL ? L"" : lpszString;
    if (HasMask()) {
        int nInputs = 0;
        for (int i = 0; i < m_strInputTemplate.GetLength(); i++) nInputs += IsInputPos(i) ? 1 : 0;
        if (strText.GetLength() > (bWithDelimiters ? m_strInputTemplate.GetLength() : nInputs)) return FALSE;
    }
    if (!m_strValid.IsEmpty()) {
        for (int i = 0; i < strText.GetLength(); i++) {
            if (HasTemplate() && !IsInputPos(i)) continue;
            if (strText[i] != m_chMaskInputTemplate && m_strValid.Find(strText[i]) < 0) return FALSE;
        }
    }
    if (!HasMask()) {
        m_strValue = strText;
        return TRUE;
    }
    CString strNew = m_strInputTemplate;
    for (int k = 0; k < strNew.GetLength(); k++)
        if (IsInputPos(k)) strNew.SetAt(k, m_chMaskInputTemplate);
    int l = 0;
    for (int k = 0; k < m_strInputTemplate.GetLength() && l < strText.GetLength(); k++) {
        if (!IsInputPos(k)) {
            if (bWithDelimiters) {
                if (strText[l] != m_strInputTemplate[k]) return FALSE;
                l++;
            }
            continue;
        }
        if (strText[l] != m_chMaskInputTemplate && !CheckChar(strText[l], m_strMask[k])) return FALSE;
        strNew.SetAt(k, strText[l]);
        l++;
    }
    m_strValue = strNew;
    return TRUE;
}

BOOL CQelPMaskEdit::IsDrawPrompt() { return m_bHasPrompt && ::GetFocus() != m_hWnd && GetMaskedValue(FALSE).IsEmpty(); }

// ---- Groups -----------------------------------------------------------------------

void CQelPMaskEdit::GetGroupBounds(int& nBegin, int& nEnd, int nStart, BOOL bForward) const {
    const int nLength = m_strInputTemplate.GetLength();
    if (!HasTemplate()) {
        nBegin = 0;
        nEnd = m_strValue.GetLength();
        return;
    }
    nBegin = -1;
    nEnd = 0;
    int n = std::max(0, std::min(nStart, nLength));
    if (bForward) {
        while (n > 0 && IsInputPos(n - 1)) n--;
        while (n < nLength && !IsInputPos(n)) n++;
        if (n >= nLength) return;
        nBegin = n;
        while (n < nLength && IsInputPos(n)) n++;
        nEnd = n;
        return;
    }
    while (n < m_strValue.GetLength() && IsInputPos(n)) n++;
    if (n == 0) return;
    while (n > 0 && !IsInputPos(n - 1)) n--;
    if (n == 0) return;
    nEnd = n;
    while (n > 0 && IsInputPos(n - 1)) n--;
    nBegin = n;
}

int CQelPMaskEdit::RunEnd(int nPos, int nGroupEnd) const {
    if (!HasMask() || nPos >= m_strMask.GetLength()) return nGroupEnd;
    int r = nPos;
    while (r < nGroupEnd && r < m_strMask.GetLength() && m_strMask[r] == m_strMask[nPos]) r++;
    return r;
}

CPoint CQelPMaskEdit::PosFromChar(UINT nChar) {
    LRESULT l = SendMessage(EM_POSFROMCHAR, nChar, 0);
    return CPoint((short)LOWORD(l), (short)HIWORD(l));
}

// ---- Window text ------------------------------------------------------------------

void CQelPMaskEdit::Select(int nStart, int nEnd) {
    SendMessage(EM_SETSEL, nStart, nEnd);
    SendMessage(EM_SCROLLCARET);
}

void CQelPMaskEdit::ReplaceRange(int nStart, int nEnd, const CString& strText) {
    FlagScope scope(m_bInternalUpdate);
    SendMessage(EM_SETSEL, nStart, nEnd);
    SendMessage(EM_REPLACESEL, TRUE, (LPARAM)(LPCTSTR)strText);
    m_strValue = m_strValue.Left(nStart) + strText + m_strValue.Mid(nEnd);
}

void CQelPMaskEdit::ShowValue() {
    FlagScope scope(m_bInternalUpdate);
    SetWindowText(m_strValue);
}

BOOL CQelPMaskEdit::ValidateAfterDefault(BOOL bRestore, int nOldStart, int nOldEnd) {
    if (m_bInternalUpdate) return TRUE;
    FlagScope scope(m_bInternalUpdate);
    CString strText;
    GetWindowText(strText);
    BOOL bResult = SetValue(strText, TRUE);
    if (!bResult) {
        Beep();
        if (bRestore) {
            SetWindowText(m_strValue);
            if (nOldStart != -1) Select(nOldStart, nOldEnd);
        }
    }
    return bResult;
}

CString CQelPMaskEdit::GetAnswerText() const { return m_bGetMaskedCharsOnly ? GetMaskedValue(TRUE) : m_strValue; }

LRESULT CQelPMaskEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT: {
        if (m_bSettingText || m_bInternalUpdate) break;
        FlagScope scope(m_bSettingText);
        LPCTSTR lpszText = lParam == 0 ? L"" : (LPCTSTR)lParam;
        if (!SetValue(lpszText, !m_bSetMaskedCharsOnly)) return FALSE;
        if (m_strValue != lpszText) {
            FlagScope internal(m_bInternalUpdate);
            return CQelPEdit::WindowProc(WM_SETTEXT, 0, (LPARAM)(LPCTSTR)m_strValue);
        }
        // The edit sets the text after the flag is cleared: a text that a
        // change notice sets again meanwhile is checked like any other, so
        // the window never shows a text the value does not hold.
        break;
    }
    case WM_GETTEXT: {
        if (m_bInternalUpdate) break;
        // A buffer without room gets nothing, not even the terminator.
        if (wParam == 0 || lParam == 0) return 0;
        CString strText = GetAnswerText();
        int nCopy = std::min(strText.GetLength(), (int)wParam - 1);
        LPTSTR lpszBuffer = (LPTSTR)lParam;
        memcpy(lpszBuffer, (LPCTSTR)strText, nCopy * sizeof(TCHAR));
        lpszBuffer[nCopy] = 0;
        return nCopy;
    }
    case WM_GETTEXTLENGTH:
        if (m_bInternalUpdate) break;
        return GetAnswerText().GetLength();
    case WM_CUT:
    case WM_CLEAR:
        if (m_bInternalUpdate) break;
        DoCutOrClear(message);
        return 0;
    case WM_PASTE:
        if (m_bInternalUpdate) break;
        DoPaste();
        return 0;
    }
    return CQelPEdit::WindowProc(message, wParam, lParam);
}

int CQelPMaskEdit::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPEdit::OnCreate(lpCreateStruct) == -1) return -1;
    ShowValue();
    return 0;
}

BOOL CQelPMaskEdit::OnSetFocusReflect() {
    if (HasMask()) {
        int nBegin, nEnd;
        GetGroupBounds(nBegin, nEnd, 0, TRUE);
        SendMessage(EM_SETSEL, nBegin, nEnd);
    } else {
        SendMessage(EM_SETSEL, 0, -1);
    }
    SendMessage(EM_SCROLLCARET);
    return FALSE;  // the parent sees the notification too
}

void CQelPMaskEdit::OnLButtonUp(UINT nFlags, CPoint point) {
    if (HasMask()) {
        int nStart, nEnd;
        GetSel(nStart, nEnd);
        int nBegin, nGroupEnd;
        GetGroupBounds(nBegin, nGroupEnd, nStart, TRUE);
        if (nBegin < 0) GetGroupBounds(nBegin, nGroupEnd, nStart, FALSE);
        if (nBegin >= 0) {
            int nNewStart = std::min(std::max(nStart, nBegin), nGroupEnd);
            int nNewEnd = std::max(std::min(nEnd, nGroupEnd), nBegin);
            if (nNewStart != nStart || nNewEnd != nEnd) Select(nNewStart, nNewEnd);
        }
    }
    CQelPEdit::OnLButtonUp(nFlags, point);
}

// ---- Typing -----------------------------------------------------------------------

void CQelPMaskEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (GetStyle() & ES_READONLY) {
        CQelPEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    if (iswprint((wint_t)nChar) && !IsKeyDown(VK_CONTROL)) {
        DoInsertChar((TCHAR)nChar);
        return;
    }
    if (nChar == VK_BACK && HasMask()) return;  // WM_KEYDOWN did the work
    int nStart, nEnd;
    GetSel(nStart, nEnd);
    CQelPEdit::OnChar(nChar, nRepCnt, nFlags);
    ValidateAfterDefault(TRUE, nStart, nEnd);
}

void CQelPMaskEdit::DoInsertChar(TCHAR ch) {
    const DWORD dwStyle = GetStyle();
    if (dwStyle & ES_UPPERCASE) ch = (TCHAR)towupper(ch);
    if (dwStyle & ES_LOWERCASE) ch = (TCHAR)towlower(ch);

    int s, e;
    GetSel(s, e);
    int nBegin, nEnd;
    GetGroupBounds(nBegin, nEnd, s, TRUE);
    if (nEnd < s) {
        // The group lies before the selection (none is left after it: it is
        // (-1, 0), and selecting that removes the selection).
        Beep();
        Select(nBegin, nEnd);
        return;
    }
    if (nBegin < 0) {
        // No group at all from the start: there is no position to type into
        // (pulled into the group (-1, 0) the selection would start before
        // the text, and its first position would be read there).
        Beep();
        return;
    }
    if (e < nBegin) {
        s = e = nBegin;
    } else if (s < nBegin || e > nEnd) {
        s = nBegin;
        e = nEnd;
    }

    if (s < e) {
        if (!IsValidChar(ch, s)) {
            Beep();
            return;
        }
        if (!HasTemplate()) {
            const MSG* pMsg = GetCurrentMessage();
            CQelPEdit::OnChar(ch, 1, pMsg != NULL ? (UINT)HIWORD(pMsg->lParam) : 0);
            ValidateAfterDefault(TRUE, s, e);
            return;
        }
        const int nRunEnd = RunEnd(s, nEnd);
        if (e > nRunEnd) {
            Beep();
            Select(s, nRunEnd);
            return;
        }
        CString strRun = CString(ch) + m_strValue.Mid(e, nRunEnd - e) + CString(m_chMaskInputTemplate, e - s - 1);
        ReplaceRange(s, nRunEnd, strRun);
        Select(s + 1, s + 1);
        return;
    }

    if (!HasMask()) {
        if (!IsValidChar(ch, s)) {
            Beep();
            return;
        }
        CQelPEdit::OnChar(ch, 1, 0);
        ValidateAfterDefault(TRUE, s, e);
        return;
    }

    if (s >= nEnd) {
        int nNextBegin = -1, nNextEnd = 0;
        if (s < m_strValue.GetLength() - 1) GetGroupBounds(nNextBegin, nNextEnd, s + 1, TRUE);
        if (nNextBegin <= s) {
            Beep();
            return;
        }
        s = nNextBegin;
        nEnd = nNextEnd;
    }
    if (!IsValidChar(ch, s)) {
        Beep();
        return;
    }
    ReplaceRange(s, s + 1, CString(ch));
    int nCaret = s + 1;
    if (nCaret == nEnd && nEnd < m_strValue.GetLength()) {
        int nNextBegin, nNextEnd;
        GetGroupBounds(nNextBegin, nNextEnd, nEnd + 1, TRUE);
        if (nNextBegin > nEnd) nCaret = nNextBegin;
    }
    Select(nCaret, nCaret);
}

// ---- Delete and Backspace ------------------------------------------------------------

void CQelPMaskEdit::DoDeleteOrBackspace(BOOL bBackspace) {
    int s, e;
    GetSel(s, e);
    int nBegin, nEnd;
    GetGroupBounds(nBegin, nEnd, s, TRUE);

    if (HasMask() && s == 0 && e == m_strValue.GetLength() && e > 0) {
        if (SetValue(L"", !m_bSetMaskedCharsOnly)) ShowValue();
        Select(nBegin, nBegin);
        return;
    }
    if (s < nBegin || s > nEnd || e < nBegin || e > nEnd) {
        Beep();
        Select(nBegin, nEnd);
        return;
    }
    const MSG* pMsg = GetCurrentMessage();
    const UINT nFlags = pMsg != NULL ? (UINT)HIWORD(pMsg->lParam) : 0;
    if (s < e) {
        if (!HasTemplate()) {
            CQelPEdit::OnKeyDown(bBackspace ? VK_BACK : VK_DELETE, 1, nFlags);
            ValidateAfterDefault(TRUE, s, e);
            return;
        }
        const int nRunEnd = RunEnd(s, nEnd);
        if (e > nRunEnd) {
            Beep();
            Select(s, nRunEnd);
            return;
        }
        ReplaceRange(s, nRunEnd, m_strValue.Mid(e, nRunEnd - e) + CString(m_chMaskInputTemplate, e - s));
        Select(s, s);
        return;
    }
    if (!HasMask()) {
        CQelPEdit::OnKeyDown(bBackspace ? VK_BACK : VK_DELETE, 1, nFlags);
        ValidateAfterDefault(TRUE, s, e);
        return;
    }

    int nFrom = s;
    if (bBackspace) {
        if (s == nBegin) {
            int nPrevBegin = -1, nPrevEnd = 0;
            if (s > 1) GetGroupBounds(nPrevBegin, nPrevEnd, s - 1, FALSE);
            if (nPrevBegin < 0) {
                Beep();
                return;
            }
            Select(nPrevEnd, nPrevEnd);
            return;
        }
        nFrom = s - 1;
    } else if (s == nEnd) {
        Beep();
        return;
    }
    const int nRunEnd = RunEnd(nFrom, nEnd);
    for (int k = nFrom; k < nEnd - (nRunEnd - nFrom) && k < m_strValue.GetLength(); k++) {
        if (m_strValue[k] != m_chMaskInputTemplate && !CheckChar(m_strValue[k], m_strMask[k])) {
            Beep();
            return;
        }
    }
    ReplaceRange(nFrom, nRunEnd, m_strValue.Mid(nFrom + 1, nRunEnd - nFrom - 1) + CString(m_chMaskInputTemplate));
    Select(nFrom, nFrom);
}

// ---- Keys -------------------------------------------------------------------------

void CQelPMaskEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    const BOOL bReadOnly = (GetStyle() & ES_READONLY) != 0;
    const BOOL bShift = IsKeyDown(VK_SHIFT);
    const BOOL bCtrl = IsKeyDown(VK_CONTROL);
    switch (nChar) {
    case VK_DELETE:
        if (bReadOnly || bShift) break;
        DoDeleteOrBackspace(FALSE);
        return;
    case VK_BACK:
        if (bReadOnly) break;
        DoDeleteOrBackspace(TRUE);
        return;
    case VK_INSERT:
        // The edit never leaves overwrite typing.
        if (HasMask() && !bCtrl && !bShift && !bReadOnly) return;
        break;
    default:
        if (DoCaretKey(nChar)) return;
        break;
    }
    CQelPEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CQelPMaskEdit::DoCaretKey(UINT nChar) {
    const BOOL bHome = nChar == VK_HOME;
    const BOOL bEndKey = nChar == VK_END;
    const BOOL bBack = nChar == VK_LEFT || nChar == VK_UP;
    const BOOL bNext = nChar == VK_RIGHT || nChar == VK_DOWN;
    if (!(bHome || bEndKey || bBack || bNext)) return FALSE;

    int nFirst, nFirstEnd;
    GetGroupBounds(nFirst, nFirstEnd, 0, TRUE);
    if (nFirst < 0) {
        Beep();
        return TRUE;
    }
    const BOOL bShift = IsKeyDown(VK_SHIFT);
    const BOOL bCtrl = IsKeyDown(VK_CONTROL);
    const int nLength = m_strValue.GetLength();
    int s, e;
    GetSel(s, e);
    int b, en;
    if (bHome || bBack) {
        GetGroupBounds(b, en, s, FALSE);
        if (b < 0) GetGroupBounds(b, en, 0, TRUE);
    } else {
        GetGroupBounds(b, en, e, TRUE);
        if (b < 0) GetGroupBounds(b, en, nLength, FALSE);
    }

    if (bHome) {
        if (bShift && !bCtrl) {
            int nTo = HasMask() ? std::min(e, en) : e;
            SendMessage(EM_SETSEL, nTo, b);  // the caret stands at the begin
            SendMessage(EM_SCROLLCARET);
        } else {
            Select(b, b);
        }
        return TRUE;
    }
    if (bEndKey) {
        if (bShift && !bCtrl)
            Select(HasMask() ? std::max(s, b) : s, en);
        else
            Select(en, en);
        return TRUE;
    }
    if (bCtrl) {
        int nb = b, ne = en;
        if (bBack && s > 1) GetGroupBounds(nb, ne, s - 1, FALSE);
        if (bNext && e < nLength - 1) GetGroupBounds(nb, ne, e + 1, TRUE);
        if (nb < 0 || (nb == s && ne == e)) {
            Beep();
            return TRUE;
        }
        Select(nb, ne);
        return TRUE;
    }
    if (bShift) {
        if (bBack) {
            int nNew = s - 1;
            if (HasMask()) nNew = std::min(std::max(nNew, b), en);
            SendMessage(EM_SETSEL, e, std::max(0, nNew));  // the caret stands at the new start
            SendMessage(EM_SCROLLCARET);
        } else {
            int nNew = e + 1;
            if (HasMask()) nNew = std::max(std::min(nNew, en), b);
            Select(s, std::min(nNew, nLength));
        }
        return TRUE;
    }
    if (bBack) {
        if (s == b) {
            int nPrevBegin = -1, nPrevEnd = 0;
            if (s > 1) GetGroupBounds(nPrevBegin, nPrevEnd, s - 1, FALSE);
            if (nPrevBegin < 0 || nPrevEnd >= s) {
                Beep();
                return TRUE;
            }
            Select(nPrevEnd, nPrevEnd);
        } else {
            int nNew = std::min(std::max(s - 1, b), en);
            Select(nNew, nNew);
        }
        return TRUE;
    }
    if (e == en) {
        int nNextBegin = -1, nNextEnd = 0;
        if (e < nLength - 1) GetGroupBounds(nNextBegin, nNextEnd, e + 1, TRUE);
        if (nNextBegin < 0 || nNextBegin <= e) {
            Beep();
            return TRUE;
        }
        Select(nNextBegin, nNextBegin);
    } else {
        int nNew = std::max(std::min(e + 1, en), b);
        Select(nNew, nNew);
    }
    return TRUE;
}

// ---- Clipboard --------------------------------------------------------------------

void CQelPMaskEdit::DoCutOrClear(UINT message) {
    FlagScope scope(m_bInternalUpdate);
    int s, e;
    GetSel(s, e);
    DefWindowProc(message, 0, 0);
    CString strText;
    GetWindowText(strText);
    if (!SetValue(strText, TRUE)) Beep();
    SetWindowText(m_strValue);
    int nCaret = s;
    if (HasMask()) {
        int nBegin, nEnd;
        GetGroupBounds(nBegin, nEnd, s, TRUE);
        if (nBegin >= 0) nCaret = nBegin;
    }
    Select(nCaret, nCaret);
}

void CQelPMaskEdit::DoPaste() {
    FlagScope scope(m_bInternalUpdate);
    int s, e;
    GetSel(s, e);
    e = std::max(s, e);
    DefWindowProc(WM_PASTE, 0, 0);
    int s2, e2;
    GetSel(s2, e2);
    e2 = std::max(s2, e2);
    CString strWindow;
    GetWindowText(strWindow);
    CString strPasted = strWindow.Mid(s, std::max(0, e2 - s));

    CString strOld = m_bSetMaskedCharsOnly ? GetMaskedValue(TRUE) : m_strValue;
    int p = s;
    if (m_bSetMaskedCharsOnly && HasMask()) {
        for (int i = 0; i < s && i < m_strInputTemplate.GetLength(); i++)
            if (!IsInputPos(i)) p--;
    }
    CString strNew = strOld.Left(p) + strPasted;
    const int nRest = HasMask() ? p + strPasted.GetLength() : p + (e - s);
    if (nRest < strOld.GetLength()) strNew += strOld.Mid(nRest);

    BOOL bOk = SetValue(strNew, !m_bSetMaskedCharsOnly);
    if (!bOk) Beep();
    SetWindowText(m_strValue);
    if (!bOk) {
        Select(s, e);
        return;
    }
    int nCaret = p + strPasted.GetLength();
    if (HasMask()) {
        int nBegin, nEnd;
        GetGroupBounds(nBegin, nEnd, p, TRUE);
        nCaret = nBegin >= 0 ? nBegin : p;
    }
    Select(nCaret, nCaret);
}
