// Test doubles several frame tests share: a toolbar that takes one mnemonic
// letter and counts the times it is asked, an application that records the
// help requests reaching it, and a command update that records the check it
// is given.
#pragma once
#include <afxwin.h>

#include <vector>

#include "CQelPToolBar.h"

class LetterBar : public CQelPToolBar {
public:
    explicit LetterBar(UINT nLetter) : m_nLetter(nLetter) {}
    BOOL TranslateChar(UINT nChar) override {
        m_nAsked++;
        return nChar == m_nLetter;
    }
    UINT m_nLetter;
    int m_nAsked = 0;
};

class HelpRecordingApp : public CWinApp {
public:
    HelpRecordingApp() : CWinApp(L"HelpRecording") {}
    void WinHelp(DWORD_PTR dwData, UINT) override { m_requests.push_back(dwData); }
    void HtmlHelp(DWORD_PTR dwData, UINT) override { m_requests.push_back(dwData); }
    std::vector<DWORD_PTR> m_requests;
};

class CheckRecorder : public CCmdUI {
public:
    CheckRecorder() {}
    // An update of one command, as a bar's single item.
    explicit CheckRecorder(UINT nID) {
        m_nID = nID;
        m_nIndex = 0;
        m_nIndexMax = 1;
    }
    void Enable(BOOL) override {}
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    void SetText(LPCTSTR) override {}
    int m_nCheck = -1;
};
