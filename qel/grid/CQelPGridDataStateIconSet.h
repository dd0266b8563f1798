// CQelPGridDataStateIconSet: the state icons a column's cells show by their
// values. The grid keeps one per column (not owned) now; the icons, the value
// thresholds and their drawing come with the grid's painting.
#pragma once
#include <afx.h>

class CQelPGridDataStateIconSet : public CObject {};
