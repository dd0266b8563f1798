// CQelPMaskEdit: the library edit with an input mask.
//
// The value has a fixed length: the input template gives one character per
// position, "_" for an input position and anything else for a literal shown
// unchanged; the mask gives the character class of each input position:
//
//   D digit            d digit or space
//   C letter           c letter or space
//   A letter or digit  a letter, digit or space
//   + "+", "-" or space
//   * any printable character
//
// A group is a maximal run of input positions; a run is a maximal stretch of
// a group with one mask character. Typing overwrites one position and jumps
// over literals; Delete and Backspace shift the rest of a run left and pad it
// with the default character; the caret keys move between positions and
// groups. Every change the edit makes by itself (cut, clear, paste, keys it
// handles) is checked against the mask afterwards and undone when it does not
// fit. A rejected key beeps through s_pfnMessageBeep.
//
// A mask and a template of different lengths are refused by SetMask, which
// then leaves the control without a mask.
#pragma once

#include "CQelPEdit.h"

class CQelPMaskEdit : public CQelPEdit {
    DECLARE_DYNAMIC(CQelPMaskEdit)

public:
    CQelPMaskEdit();
    ~CQelPMaskEdit() override;

    // Stores mask, template, default character and valid characters (NULL:
    // any) and makes the value the template; the window text is not changed.
    // FALSE (and no mask) when mask and template differ in length.
    BOOL SetMask(LPCTSTR lpszMask, LPCTSTR lpszInputTemplate, TCHAR chMaskInputTemplate = L'_',
                 LPCTSTR lpszValid = NULL);
    void SetValidChars(LPCTSTR lpszValid = NULL);
    const CString& GetValue() const { return m_strValue; }
    // The characters of the input positions, without the default characters
    // unless bWithDefaultChars is set; the whole value without a mask.
    CString GetMaskedValue(BOOL bWithDefaultChars = TRUE) const;
    // Checks a text and, when it fits, makes it the value.
    BOOL SetValue(LPCTSTR lpszString, BOOL bWithDelimiters = TRUE);
    void EnableGetMaskedCharsOnly(BOOL bEnable = TRUE) { m_bGetMaskedCharsOnly = bEnable; }
    void EnableSetMaskedCharsOnly(BOOL bEnable = TRUE) { m_bSetMaskedCharsOnly = bEnable; }

    virtual BOOL CheckChar(TCHAR chChar, TCHAR chMaskChar) const;
    virtual BOOL IsValidChar(TCHAR chChar, int nPos) const;
    BOOL IsDrawPrompt() override;

    // The group at or after nStart (bForward) or ending at or before it;
    // nBegin -1 and nEnd 0 when there is none.
    void GetGroupBounds(int& nBegin, int& nEnd, int nStart = 0, BOOL bForward = TRUE) const;
    CPoint PosFromChar(UINT nChar);

    // The beep of rejected input (MessageBeep; tests put a recorder here).
    static BOOL(WINAPI* s_pfnMessageBeep)(UINT uType);

protected:
    BOOL HasMask() const { return !m_strMask.IsEmpty(); }
    BOOL HasTemplate() const { return !m_strInputTemplate.IsEmpty(); }
    BOOL IsInputPos(int nPos) const {
        return nPos >= 0 && nPos < m_strInputTemplate.GetLength() && m_strInputTemplate[nPos] == L'_';
    }
    // The end of the run of positions that share the mask character at nPos,
    // inside a group ending at nGroupEnd.
    int RunEnd(int nPos, int nGroupEnd) const;
    void Beep() const { s_pfnMessageBeep((UINT)-1); }
    void Select(int nStart, int nEnd);
    // Replaces the positions [nStart, nEnd) of window and value by the text.
    void ReplaceRange(int nStart, int nEnd, const CString& strText);
    // Sets the window text to the value, past the text checks.
    void ShowValue();
    // After the edit's own processing: the text must fit, else (bRestore)
    // the value and the old selection come back.
    BOOL ValidateAfterDefault(BOOL bRestore, int nOldStart, int nOldEnd);
    // The text the control answers WM_GETTEXT with.
    CString GetAnswerText() const;

    void DoInsertChar(TCHAR ch);
    void DoDeleteOrBackspace(BOOL bBackspace);
    // The caret keys; FALSE for any other key.
    BOOL DoCaretKey(UINT nChar);
    void DoPaste();
    void DoCutOrClear(UINT message);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetFocusReflect();
    DECLARE_MESSAGE_MAP()

    CString m_strValue;           // the full value, literals included
    CString m_strMask;            // one mask character per position
    CString m_strInputTemplate;   // "_" input position, else a literal
    TCHAR m_chMaskInputTemplate;  // stands in an empty input position
    CString m_strValid;           // when set, the only characters allowed
    BOOL m_bGetMaskedCharsOnly;   // WM_GETTEXT answers the input characters only
    BOOL m_bSetMaskedCharsOnly;   // set and pasted texts hold the input characters only
    BOOL m_bInternalUpdate;       // the control changes its own text
    BOOL m_bSettingText;          // WM_SETTEXT is being handled
};
