// The floating frame of a tasks pane.
#include "CQelPTaskPaneMiniFrameWnd.h"

IMPLEMENT_SERIAL(CQelPTaskPaneMiniFrameWnd, CQelPMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

CQelPTaskPaneMiniFrameWnd::CQelPTaskPaneMiniFrameWnd() {}

CQelPTaskPaneMiniFrameWnd::~CQelPTaskPaneMiniFrameWnd() {}
