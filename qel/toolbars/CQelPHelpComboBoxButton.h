// CQelPHelpComboBoxButton: the help combo box a menu bar may carry at its
// right end: a drop-down combo box button (CBS_DROPDOWN) without an image
// that keeps a prompt text of its own; the prompt travels with copies and
// with the button's archive, after the combo box button's fields.
#pragma once
#include "CQelPToolbarComboBoxButton.h"

class CQelPHelpComboBoxButton : public CQelPToolbarComboBoxButton {
    DECLARE_SERIAL(CQelPHelpComboBoxButton)
public:
    CQelPHelpComboBoxButton();
    CQelPHelpComboBoxButton(UINT uiID, int iWidth, LPCTSTR lpszPrompt);

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CQelPToolbarButton& src) override;

    CString m_strPrompt;  // the prompt text of the help combo
};
