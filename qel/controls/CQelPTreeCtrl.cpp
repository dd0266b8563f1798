// CQelPTreeCtrl: the window the looks read.
#include "CQelPTreeCtrl.h"

IMPLEMENT_DYNAMIC(CQelPTreeCtrl, CTreeCtrl)

CQelPTreeCtrl::CQelPTreeCtrl() {}

CQelPTreeCtrl::~CQelPTreeCtrl() {}
