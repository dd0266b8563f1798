// CQelPPopupWndButton: the popup window's caption button as the looks see it.
#include "CQelPPopupWndButton.h"

IMPLEMENT_DYNAMIC(CQelPPopupWndButton, CQelPButton)

CQelPPopupWndButton::CQelPPopupWndButton() {}

CQelPPopupWndButton::~CQelPPopupWndButton() {}
