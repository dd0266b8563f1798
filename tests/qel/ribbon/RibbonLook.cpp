// The recording look of the ribbon tests.
#include "RibbonLook.h"

IMPLEMENT_DYNCREATE(RibbonLook, RecordingVisualManager)
