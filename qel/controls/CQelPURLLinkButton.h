// CQelPURLLinkButton: a borderless, transparent button that looks like a
// hyperlink: its text in the link colour (the hover colour under the mouse),
// an underlined copy of its font and the hand cursor. A click opens its URL
// (or, without one, its caption) with the URL prefix in front through the
// shell; in command mode it acts as an ordinary button and leaves the click
// to its parent. The rest (mouse tracking, focus, painting into a memory DC)
// is the library button's.
#pragma once

#include <afxwin.h>

#include <shellapi.h>

#include "CQelPButton.h"

class CQelPURLLinkButton : public CQelPButton {
    DECLARE_DYNAMIC(CQelPURLLinkButton)

public:
    CQelPURLLinkButton();
    ~CQelPURLLinkButton() override;

    void SetLinkColors(COLORREF clrLink, COLORREF clrHover) {
        m_clrLink = clrLink;
        m_clrHover = clrHover;
    }
    // Resizes the button around its text (grown by 3 pixels on every side),
    // keeping the centres asked for; answers the new size.
    virtual CSize FitToText(BOOL bVCenter = FALSE, BOOL bHCenter = FALSE);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The shell call that opens a link; a test points it at a recorder.
    typedef HINSTANCE(WINAPI* ShellExecuteFn)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    static ShellExecuteFn m_pfnShellExecute;

public:
    BOOL m_bMultilineText;  // the caption is word-wrapped
    BOOL m_bAlwaysUnderlineText;
    BOOL m_bDefaultClickProcess;  // command mode: the parent gets the click, nothing opens
    CString m_strURL;             // empty: the window text is the URL
    CString m_strPrefix;          // put in front of the URL when it opens
    COLORREF m_clrLink;           // QelNoColor: the look's
    COLORREF m_clrHover;          // QelNoColor: the look's

protected:
    void OnDrawFocusRect(CDC* pDC, const CRect& rectClient) override;
    void OnDrawContent(CDC* pDC, CRect rect, UINT uiState) override;
    void OnFontChanged() override;
    // The underlined font to draw with: the button's own, else the library's.
    CFont* GetUnderlineFont();

    afx_msg BOOL OnClicked();
    DECLARE_MESSAGE_MAP()

    CFont m_fontUnderline;  // the button's own font, underlined; empty without an own font
};
