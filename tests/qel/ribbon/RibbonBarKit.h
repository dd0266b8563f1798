// What the ribbon bar's tests share: a button whose key tip action the test
// counts (and may choose), and a frame with a bar that has the focus rules
// of a real window: the frame is active and holds the keyboard focus.
#pragma once
#include <afxwin.h>

#include <functional>

#include "CQelPRibbonButton.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

class KeyedButton : public CQelPRibbonButton {
public:
    KeyedButton(UINT nID, LPCTSTR lpszText, LPCTSTR lpszKeys) : CQelPRibbonButton(nID, lpszText) { SetKeys(lpszKeys); }
    BOOL OnKey(BOOL bIsMenuKey) override {
        ++keyed;
        lastMenuKey = bIsMenuKey;
        if (action) return action();
        return answer;
    }
    int keyed = 0;
    BOOL lastMenuKey = FALSE;
    BOOL answer = FALSE;
    std::function<BOOL()> action;
};

// A shown frame with a ribbon bar; the frame is active and has the focus.
class FocusedRibbonFrame : public RibbonFrame {
public:
    FocusedRibbonFrame() {
        if (!IsMade()) return;
        frame()->SetForegroundWindow();
        frame()->SetActiveWindow();
        frame()->SetFocus();
    }
};
