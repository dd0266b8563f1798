// The value-filter drop-down's item bar: its run-time class.
#include "CQelPGridFilterPopupMenuBar.h"

IMPLEMENT_SERIAL(CQelPGridFilterPopupMenuBar, CQelPPopupMenuBar, 1)
