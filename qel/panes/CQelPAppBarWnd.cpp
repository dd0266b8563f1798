// CQelPAppBarWnd: run-time class of the application desktop bar.
#include "CQelPAppBarWnd.h"

IMPLEMENT_DYNAMIC(CQelPAppBarWnd, CWnd)
