// The floating frame of a docked bar.
#include "CQelPMiniFrameWnd.h"

IMPLEMENT_DYNAMIC(CQelPMiniFrameWnd, CWnd)

BOOL CQelPMiniFrameWnd::m_bCaptionLookChanged = FALSE;
