// CQelPMainClientAreaWnd: the MDI client area of a library MDI frame, which
// arranges its MDI children in tab groups (one CQelPTabWnd each). This build
// carries its run-time class: a tab window whose parent is one behaves as an
// MDI tab group (IsMDITabGroup) and sends it the tab group messages
// (QelM_GETDRAGBOUNDS, QelM_ON_DRAGCOMPLETE, QelM_ON_TABGROUPMOUSEMOVE,
// QelM_ON_CANCELTABMOVE, QelM_ON_MOVETABCOMPLETE, QelM_ON_MOVE_TAB, and
// WM_MDIACTIVATE for the tab it activates). Frames and docking complete the
// class with the client area that creates the groups, answers those
// messages and moves tabs between groups.
#pragma once
#include <afxwin.h>

class CQelPMainClientAreaWnd : public CWnd {
    DECLARE_DYNCREATE(CQelPMainClientAreaWnd)
};
