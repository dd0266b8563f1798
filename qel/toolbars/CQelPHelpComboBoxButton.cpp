// The menu bar's help combo box button (see the header).
#include "CQelPHelpComboBoxButton.h"

IMPLEMENT_SERIAL(CQelPHelpComboBoxButton, CQelPToolbarComboBoxButton, VERSIONABLE_SCHEMA | 1)

CQelPHelpComboBoxButton::CQelPHelpComboBoxButton() : CQelPToolbarComboBoxButton(0, -1, CBS_DROPDOWN, 0) {}

CQelPHelpComboBoxButton::CQelPHelpComboBoxButton(UINT uiID, int iWidth, LPCTSTR lpszPrompt)
    : CQelPToolbarComboBoxButton(uiID, -1, CBS_DROPDOWN, iWidth),
      m_strPrompt(lpszPrompt != NULL ? lpszPrompt : _T("")) {}

void CQelPHelpComboBoxButton::Serialize(CArchive& ar) {
    CQelPToolbarComboBoxButton::Serialize(ar);
    if (ar.IsLoading())
        ar >> m_strPrompt;
    else
        ar << m_strPrompt;
}

void CQelPHelpComboBoxButton::CopyFrom(const CQelPToolbarButton& src) {
    CQelPToolbarComboBoxButton::CopyFrom(src);
    const CQelPHelpComboBoxButton* p = DYNAMIC_DOWNCAST(CQelPHelpComboBoxButton, const_cast<CQelPToolbarButton*>(&src));
    if (p != NULL) m_strPrompt = p->m_strPrompt;
}
