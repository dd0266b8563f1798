// CQelPMDIChildDragWnd: the image that follows the cursor while MDI tabs are
// dragged out of their frame (tear-off): a disabled top-most popup the size
// of the active child's client area plus the tab strip, filled with the face
// colour and framed with the shadow colour. While it moves it highlights the
// library MDI frame under the cursor as the drop target. The object deletes
// itself when its window is destroyed; destroying it un-highlights the
// target.
//
// This build carries the window, its placement and the target search; the
// snapshot of the dragged child and the dragged tabs are not drawn into it.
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

    static HWND ActiveDragWnd;  // the drag window while one exists

    CList<CQelPMDIChildWnd*, CQelPMDIChildWnd*> m_lstChildren;  // the dragged children
    CBitmap m_bmpSnapshot;                                      // the snapshot (empty in this build)
    HWND m_hwndSourceClient;                                    // the source client area
    HWND m_hwndTargetClient;                                    // the drop target frame's client area, or NULL
    CQelPTabWnd* m_pSourceTabWnd;                               // the source tab window

protected:
    void PostNcDestroy() override { delete this; }
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
