// CQelPToolbarComboBoxButton: the default button the looks draw with.
#include "CQelPToolbarComboBoxButton.h"

IMPLEMENT_DYNAMIC(CQelPToolbarComboBoxButton, CQelPToolbarButton)

CQelPToolbarComboBoxButton::CQelPToolbarComboBoxButton()
    : m_dwStyle(DefaultComboStyle), m_iWidth(DefaultWidth), m_bIsInDialog(FALSE) {}

CQelPToolbarComboBoxButton::~CQelPToolbarComboBoxButton() {}

int CQelPToolbarComboBoxButton::AddItem(LPCTSTR lpszItem, DWORD_PTR dwData) {
    m_lstItems.Add(lpszItem);
    return (int)m_lstItemData.Add(dwData);
}
