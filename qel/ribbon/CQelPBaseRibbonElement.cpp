// The base of the ribbon's elements.
#include "CQelPBaseRibbonElement.h"

IMPLEMENT_DYNAMIC(CQelPBaseRibbonElement, CObject)
