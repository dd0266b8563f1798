// CQelPGroup: the on-glass flag the looks read.
#include "CQelPGroup.h"

IMPLEMENT_DYNAMIC(CQelPGroup, CButton)

CQelPGroup::CQelPGroup() : m_bOnGlass(FALSE)
{
}

CQelPGroup::~CQelPGroup()
{
}
