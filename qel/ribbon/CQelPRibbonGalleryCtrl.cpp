// The window class that hosts owner-drawn galleries.
#include "CQelPRibbonGalleryCtrl.h"

IMPLEMENT_DYNCREATE(CQelPRibbonGalleryCtrl, CWnd)
