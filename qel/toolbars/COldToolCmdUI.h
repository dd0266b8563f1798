// COldToolCmdUI: the command-update object of a toolbar button. Its index is
// the button's position on the bar (m_nIndex) and its other member the bar
// (m_pOther); an update handler enables, checks or renames the button through
// it.
#pragma once
#include <afxwin.h>

class COldToolCmdUI : public CCmdUI {
public:
    // TBBS_DISABLED follows !bOn.
    void Enable(BOOL bOn = TRUE) override;
    // Values above 2 count as 1; 1 checks, 2 makes the button indeterminate;
    // the button becomes a check box (TBBS_CHECKBOX) either way.
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    // The text up to its first tab becomes the button's text when it differs
    // (not while the bar ignores command texts); the bar re-lays out.
    void SetText(LPCTSTR lpszText) override;
};
