// Ids of the ribbon's own resources (ribbon.rc).
#pragma once
#define IDS_QELP_RIBBON_SEPARATOR     17095  // label of a separator row in the customization lists
#define IDB_QELP_RIBBON_EDIT_DROPDOWN 17319  // glyph of a ribbon edit's drop-down part (black on magenta)
