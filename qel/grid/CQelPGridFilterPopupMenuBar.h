// CQelPGridFilterPopupMenuBar: the item bar of a value-filter drop-down
// (CQelPBaseFilterPopupMenu), which embeds it in place of the popup menu's
// own bar. It is a popup menu bar of a class of its own and adds nothing
// else.
#pragma once
#include "CQelPPopupMenuBar.h"

class CQelPGridFilterPopupMenuBar : public CQelPPopupMenuBar {
    DECLARE_SERIAL(CQelPGridFilterPopupMenuBar)
};
