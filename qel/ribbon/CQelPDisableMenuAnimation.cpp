// The popup-menu animation switched off for a scope.
#include "CQelPDisableMenuAnimation.h"
#include "CQelPPopupMenu.h"

CQelPDisableMenuAnimation::CQelPDisableMenuAnimation() : m_nSavedType(CQelPPopupMenu::GetAnimationType()) {
    CQelPPopupMenu::m_nAnimationType = 0;
}

CQelPDisableMenuAnimation::~CQelPDisableMenuAnimation() { CQelPPopupMenu::m_nAnimationType = m_nSavedType; }
