// CQelPDragFrameImpl: the outline that follows the cursor while a floating
// frame or a bar is dragged in outline mode and shows where it would land:
// an XOR rectangle on the desktop (4 pixels thick where the dragged window
// would float, 3 where it would dock), or a tab-shaped outline over a pane
// that it would join as a tab. Its owner calls Init when a drag starts,
// OnDragMove on every move, FinishDragFrame when the drag ends and ResetState
// after a drop; the dock manager of the dragged window's frame decides where
// it would land (FindDockTargetWhileDragging), this object draws it and
// remembers the result for the owner's drop.
//
// Every outline is drawn twice (XOR): once to show it and once, with the same
// thickness, to take it away before the next one is drawn. Desktop drawing
// goes through DrawRectSink when one is set (tests record the calls there).
//
// A tabbed pane that shows its tabs gets a preview tab instead of a tab
// outline: a placeholder pane (control id -2) joins its tab window until the
// cursor leaves it. While the dock manager's smart-docking markers are shown
// nothing is drawn on the desktop: the place marker shows where the window
// would dock (tab-shaped for a tab outline), nothing shows where it would
// float, and the dragged window hides while a preview tab stands for it.
#pragma once
#include <afxwin.h>

class CQelPBaseControlBar;
class CQelPDockManager;
// The pane that stands in a tab strip for the dragged pane (a docking pane
// with nothing of its own; CQelPDragFrameImpl.cpp).
class CQelPDummyDockingControlBar;

class CQelPDragFrameImpl {
public:
    CQelPDragFrameImpl();
    virtual ~CQelPDragFrameImpl();
    CQelPDragFrameImpl(const CQelPDragFrameImpl&) = delete;
    CQelPDragFrameImpl& operator=(const CQelPDragFrameImpl&) = delete;

    // Binds the object to the dragged window (a mini frame or a control bar)
    // and to the dock manager of its dock site.
    void Init(CWnd* pDraggedWnd);
    // One move of the cursor; bForce draws even within the drag threshold.
    void OnDragMove(BOOL bForce = FALSE);
    // Takes the last outline away; bClear forgets the rectangles and keeps
    // the target as the final one.
    void FinishDragFrame(BOOL bClear = TRUE);
    // The outline of a tab over the pane (bHide: taken away again).
    void DrawTabOutline(CQelPBaseControlBar* pPane, BOOL bHide);
    // A preview tab for the dragged window in a tabbed pane's tab window.
    void InsertTabPlaceholder(CQelPBaseControlBar* pTabbedBar, BOOL bFirst);
    // A preview tab (tabbed pane showing tabs) or a tab outline (other panes).
    void ShowTabPreview(CQelPBaseControlBar* pPane);
    void RemoveTabPreview(CQelPBaseControlBar* pPane = NULL);
    // Draws the new rectangle and takes the old one away (unless bFirst).
    void DrawDragOutline(const CRect& rectOld, const CRect& rectNew, BOOL bFirst, int nNewThickness, int nOldThickness);
    void ResetState();

    CPoint m_ptLast;                        // cursor at the last accepted move (screen)
    CRect m_rectDrag;                       // the floating outline (screen); empty until the first move
    CRect m_rectExpectedDocked;             // where the window would dock (screen); empty: it would float
    CQelPBaseControlBar* m_pFinalTarget;    // the target when the frame was last finished with clearing
    CQelPBaseControlBar* m_pTabTarget;      // the pane that holds the tab outline
    BOOL m_bDockedAsTab;                    // the drag ended while a tab outline was shown
    BOOL m_bDragStarted;                    // the cursor left the drag threshold
    int m_nInsertedTabID;                   // the preview tab's index; 1 for a tab outline; -1: none
    int m_nOldThickness;                    // thickness of the outline last drawn
    CQelPDockManager* m_pDockManager;       // of the dragged window's dock site
    CWnd* m_pDraggedWnd;                    // the mini frame or bar being dragged
    CQelPBaseControlBar* m_pTargetBar;      // the pane under the cursor that the dock manager reported
    BOOL m_bTabOutlineDrawn;                // the last tab outline is on the screen
    CQelPDummyDockingControlBar* m_pDummy;  // owned; made on first need

    // Replaces the desktop drawing of every outline frame (NULL: draw).
    static void (*DrawRectSink)(LPCRECT lpRect, int nThickness, LPCRECT lpRectLast, int nLastThickness);
    // One XOR frame on the desktop (or into the sink), the last one erased.
    static void XorRect(LPCRECT lpRect, int nThickness, LPCRECT lpRectLast, int nLastThickness);

    // The placeholder pane (NULL until a preview tab needed it).
    CWnd* GetPlaceholder() const;
    // A tabbed pane showing its tabs: it takes a preview tab, not an outline.
    static BOOL TakesPlaceholderTab(CQelPBaseControlBar* pTarget);

protected:
    void CreateDummy();
    // The dock manager's smart-docking markers while they are shown, else NULL.
    class CQelPSmartDockingManager* SmartDocking() const;
};
