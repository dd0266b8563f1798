// The floating frame of a docked bar.
#include "CQelPBaseControlBar.h"
#include "CQelPMiniFrameWnd.h"

// Archives name this class with the versionable schema 2.
IMPLEMENT_SERIAL(CQelPMiniFrameWnd, CWnd, VERSIONABLE_SCHEMA | 2)

BOOL CQelPMiniFrameWnd::m_bCaptionLookChanged = FALSE;

CQelPBaseControlBar* CQelPMiniFrameWnd::GetControlBar() const {
    if (GetSafeHwnd() == NULL) return NULL;
    for (HWND hwnd = ::GetWindow(m_hWnd, GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
        CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, CWnd::FromHandlePermanent(hwnd));
        if (pBar != NULL) return pBar;
    }
    return NULL;
}
