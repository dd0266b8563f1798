// CQelPToolTipCtrl: appearance record and description of a library tooltip.
#include "CQelPToolTipCtrl.h"

IMPLEMENT_DYNCREATE(CQelPToolTipCtrl, CToolTipCtrl)

CQelPToolTipCtrl::CQelPToolTipCtrl() {}

CQelPToolTipCtrl::~CQelPToolTipCtrl() {}

void CQelPToolTipCtrl::SetParams(const QelToolTipParams* pParams) {
    m_Params = pParams != NULL ? *pParams : QelToolTipParams();
}

void CQelPToolTipCtrl::SetDescription(const CString& strDescription) { m_strDescription = strDescription; }
