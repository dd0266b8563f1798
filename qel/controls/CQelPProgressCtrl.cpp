// CQelPProgressCtrl: the colour and flags the looks read.
#include "CQelPProgressCtrl.h"

IMPLEMENT_DYNAMIC(CQelPProgressCtrl, CProgressCtrl)

CQelPProgressCtrl::CQelPProgressCtrl() : m_clrBar(QelNoColor), m_bVisualManagerStyle(FALSE), m_bOnGlass(FALSE)
{
}

CQelPProgressCtrl::~CQelPProgressCtrl()
{
}
