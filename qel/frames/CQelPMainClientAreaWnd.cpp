// CQelPMainClientAreaWnd: the MDI client area's run-time class (see the header).
#include "CQelPMainClientAreaWnd.h"

IMPLEMENT_DYNCREATE(CQelPMainClientAreaWnd, CWnd)
