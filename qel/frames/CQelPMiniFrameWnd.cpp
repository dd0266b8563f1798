// The floating frame of a docked bar.
#include "CQelPMiniFrameWnd.h"

// Archives name this class with the versionable schema 2.
IMPLEMENT_SERIAL(CQelPMiniFrameWnd, CWnd, VERSIONABLE_SCHEMA | 2)

BOOL CQelPMiniFrameWnd::m_bCaptionLookChanged = FALSE;
