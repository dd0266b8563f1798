// CQelPGridDataStateIconSet: the state icons a column's cells show by their
// values (an item's state-icon percent picks one image of the strip: count x
// percent / 100). The grid keeps one per column (not owned).
#pragma once
#include <afx.h>

#include "CQelPToolBarImages.h"

class CQelPGridDataStateIconSet : public CObject {
public:
    CQelPToolBarImages m_Images;   // the icons, lowest value first
    BOOL m_bReverseOrder = FALSE;  // the highest value takes the first icon
    BOOL m_bIconOnRight = FALSE;   // the icon sits at the cell's right end
};
