// CQelPToolbarComboBoxButton: the default button the looks draw with.
#include "CQelPToolbarComboBoxButton.h"

IMPLEMENT_DYNAMIC(CQelPToolbarComboBoxButton, CQelPToolbarButton)

CQelPToolbarComboBoxButton::CQelPToolbarComboBoxButton()
    : m_dwStyle(DefaultComboStyle), m_iWidth(DefaultWidth), m_bIsInDialog(FALSE) {}

CQelPToolbarComboBoxButton::~CQelPToolbarComboBoxButton() {}
