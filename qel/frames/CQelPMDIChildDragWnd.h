// CQelPMDIChildDragWnd: the image that follows the cursor while MDI tabs are
// dragged out of their frame (tear-off): a disabled top-most popup the size
// of the active child's client area plus the tab strip. It shows the dragged
// documents' tabs side by side (drawn by the visual manager with the source
// tab window's font and colours) and a snapshot of the active child, on the
// face colour, framed with the shadow colour. While it moves it highlights
// the library MDI frame under the cursor as the drop target. The object
// deletes itself when its window is destroyed; destroying it un-highlights
// the target.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CQelPMDIChildWnd;
class CQelPTabWnd;

class CQelPMDIChildDragWnd : public CWnd {
    DECLARE_DYNAMIC(CQelPMDIChildDragWnd)
public:
    CQelPMDIChildDragWnd();
    ~CQelPMDIChildDragWnd() override;

    // FALSE for an empty list or when the source's active child is not a
    // library MDI child.
    virtual BOOL Create(const CList<CQelPMDIChildWnd*, CQelPMDIChildWnd*>& lstChildren, CQelPTabWnd* pTabWnd);
    // Follows the cursor and finds the frame under it.
    void MoveToCursor();
    // Renders the child's document window (as its taskbar preview does),
    // else the child, into the snapshot of the given size.
    BOOL CreateSnapshot(CQelPMDIChildWnd* pChild, CSize size);
    // The window's picture: tabs, snapshot and frame.
    void Draw(CDC* pDC);

    static HWND ActiveDragWnd;  // the drag window while one exists

    CList<CQelPMDIChildWnd*, CQelPMDIChildWnd*> m_lstChildren;  // the dragged children
    CBitmap m_bmpSnapshot;                                      // the active child rendered at the drag's start
    HWND m_hwndSourceClient;                                    // the source client area
    HWND m_hwndTargetClient;                                    // the drop target frame's client area, or NULL
    CQelPTabWnd* m_pSourceTabWnd;                               // the source tab window

protected:
    void PostNcDestroy() override { delete this; }
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
