// CQelPHeaderCtrl: the colour flags the looks read.
#include "CQelPHeaderCtrl.h"

IMPLEMENT_DYNAMIC(CQelPHeaderCtrl, CHeaderCtrl)

CQelPHeaderCtrl::CQelPHeaderCtrl() : m_bThemeColors(FALSE), m_bSystemColors(FALSE)
{
}

CQelPHeaderCtrl::~CQelPHeaderCtrl()
{
}
