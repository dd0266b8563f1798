// CQelPRecentDockInfo: where a bar was docked and where it floated last, so
// that it can go back there (a double click, the pane menu's dock item, a
// restored layout). Every control bar carries one; the bar fills it whenever
// it stores its recent dock information and its dock bar reads it when the
// bar docks by method 2 (back to its recent place) or 4 (restoring).
//
// This build carries the fields that fixed bars and dock bars use. The
// records of the containers, tab containers and sibling lists that docking
// panes remember come with the panes and their bar containers.
#pragma once
#include <afxwin.h>

class CQelPDockBar;
class CQelPDockBarRow;

class CQelPRecentDockInfo {
public:
    CQelPRecentDockInfo();

    // Forgets the dock bar and row (the rectangles and indexes stay).
    void Reset();

    CRect m_rectRecentFloatingRect;        // the floating frame's rectangle, screen
    CRect m_rectRecentDockedRect;          // the docked rectangle, dock bar client coordinates
    DWORD m_dwRecentAlignment;             // the alignment the bar was last docked with
    int m_nRecentRowIndex;                 // the index of its row in its dock bar
    CQelPDockBar* m_pRecentDockBar;        // the dock bar it was last docked on, or NULL
    CQelPDockBarRow* m_pRecentDockBarRow;  // the row it was last docked in, or NULL
    HWND m_hRecentMiniFrame;               // the floating frame it was last in, or NULL
};
