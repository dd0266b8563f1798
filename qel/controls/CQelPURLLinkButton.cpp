// CQelPURLLinkButton: the link button as the looks see it.
#include "CQelPURLLinkButton.h"

IMPLEMENT_DYNAMIC(CQelPURLLinkButton, CQelPButton)

CQelPURLLinkButton::CQelPURLLinkButton() {}

CQelPURLLinkButton::~CQelPURLLinkButton() {}
