// CQelPSpinButtonCtrl: the window the looks read.
#include "CQelPSpinButtonCtrl.h"

IMPLEMENT_DYNAMIC(CQelPSpinButtonCtrl, CSpinButtonCtrl)

CQelPSpinButtonCtrl::CQelPSpinButtonCtrl() {}

CQelPSpinButtonCtrl::~CQelPSpinButtonCtrl() {}
