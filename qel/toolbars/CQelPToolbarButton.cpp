// CQelPToolbarButton: the style bits of a toolbar button.
#include "CQelPToolbarButton.h"

IMPLEMENT_DYNAMIC(CQelPToolbarButton, CObject)

CQelPToolbarButton::CQelPToolbarButton()
{
}

CQelPToolbarButton::~CQelPToolbarButton()
{
}
