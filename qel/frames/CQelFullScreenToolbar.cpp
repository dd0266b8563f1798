// The restore toolbar of full-screen mode (see the header).
#include "CQelFullScreenToolbar.h"

IMPLEMENT_SERIAL(CQelFullScreenToolbar, CQelPToolBar, VERSIONABLE_SCHEMA | 1)
