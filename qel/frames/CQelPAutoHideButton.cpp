// CQelPAutoHideButton: the states of an auto-hide button (see the header).
#include "CQelPAutoHideButton.h"

IMPLEMENT_DYNCREATE(CQelPAutoHideButton, CObject)

int CQelPAutoHideButton::m_nBorderSize = 1;
BOOL CQelPAutoHideButton::m_bOverlappedStyle = TRUE;

CQelPAutoHideButton::CQelPAutoHideButton()
    : m_rect(0, 0, 0, 0), m_dwAlignment(0), m_bVisible(FALSE), m_bActive(FALSE) {}

CQelPAutoHideButton::~CQelPAutoHideButton() {}
