// CQelPScrollBar: the window the looks read.
#include "CQelPScrollBar.h"

IMPLEMENT_DYNAMIC(CQelPScrollBar, CScrollBar)

CQelPScrollBar::CQelPScrollBar() {}

CQelPScrollBar::~CQelPScrollBar() {}
