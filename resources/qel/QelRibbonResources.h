// Ids of the ribbon's own resources (ribbon.rc).
#pragma once
#define IDS_QELP_RIBBON_SEPARATOR 17095  // label of a separator row in the customization lists
