// The status bar.
#include "CQelPStatusBar.h"

IMPLEMENT_DYNCREATE(CQelPStatusBar, CQelPControlBar)

CQelPStatusBar::CQelPStatusBar() {}

CQelPStatusBar::~CQelPStatusBar() {}
