// CQelPItemStripItem: see the header.
#include "CQelPItemStripItem.h"

IMPLEMENT_DYNAMIC(CQelPItemStripItem, CObject)
